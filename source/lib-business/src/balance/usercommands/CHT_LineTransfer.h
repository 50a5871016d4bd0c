#pragma once
// The line-transfer framing of texts over a host connection: a header line with
// status F, one G line per text line in double quotes, and an H trailer with the
// MD5 digest of what was transferred. What the header and the G lines carry and the
// case of the digest are the command's; this only frames and sends the lines
// through the command's own reply functions, on the command's thread.

#include <string>
#include <string_view>

namespace SecurityCore {
class CMD_CommandBase_C;
}

namespace BalanceBusiness {

class CHT_LineTransfer_C {
 public:
  explicit CHT_LineTransfer_C(SecurityCore::CMD_CommandBase_C& command) : m_command(command) {}

  // "<word> F<fields>", fields starting with its own blank(s).
  void Header(std::string_view fields);
  // "<word> G <prefix>\"<text>\"": prefix is empty or ends with a blank.
  void Line(std::string_view prefix, std::string_view text);
  // "<word> H<fields>".
  void Trailer(std::string_view fields);

  // The MD5 digest of data as 32 hexadecimal digits; empty for empty data.
  [[nodiscard]] static std::string Digest(std::string_view data, bool upperCase);

 private:
  void Send(char status, std::string_view fields);

  SecurityCore::CMD_CommandBase_C& m_command;
};

}  // namespace BalanceBusiness
