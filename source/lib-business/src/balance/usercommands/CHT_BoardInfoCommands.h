#pragma once
// Board and device information commands of the XM group: the boards' tag records
// (XM1025), 32 stored service texts (XM1027), the cooling controller setting
// (XM1065), the user-management switches (XM1087) and a percentage setting (XM1112).

#include <chrono>
#include <string>
#include <vector>

#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

// One request to the cooling board on its own serial line: open, set the line,
// send the request with CR LF, wait (poll) for the answer line until limit after
// the request, close. The answer comes without its CR LF; false on any failure.
bool CHT_CoolingBoardExchange(const std::string& request, std::string& answer,
                              std::chrono::milliseconds limit = std::chrono::milliseconds(500));

// Adds bytes of the cooling board's answer as they come; true once the line is
// complete (a CR LF came), with the line before it. A line longer than the board
// sends is refused (false, nothing pending).
bool CHT_CoolingAnswerAdd(std::string& pending, const char* data, size_t size, std::string& line);

// The tag text in the cooling board's answer line: an "XM1024 A" answer loses its
// word, status and the quotes around the text; any other answer is kept.
[[nodiscard]] std::string CHT_CoolingBoardTags(const std::string& answer);

// The tag lines of one board: "XM1025 B|A <index> "<tag>" <number> "<value>"", the
// last one marked A when last is set. A text without a readable record gives one
// line with empty fields.
[[nodiscard]] std::vector<std::string> CHT_BoardTagLines(unsigned int index, const std::string& tags, bool last);

class CHT_CmdXM1025_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdXM1025_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;

 private:
  void ReplyBoardInfoByTag(unsigned int index, const std::string& tags, bool isLast);
  void ReplyCoolingBoardInfoByTag(unsigned int index, bool isLast);
};

class CHT_CmdXM1027_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1027_C() : CMD_CommandBase_C("XM1027") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1065_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1065_C() : CMD_CommandBase_C("XM1065") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1087_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1087_C() : CMD_CommandBase_C("XM1087") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1112_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1112_C() : CMD_CommandBase_C("XM1112") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
