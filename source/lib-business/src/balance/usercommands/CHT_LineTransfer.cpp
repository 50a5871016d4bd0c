/*
 * Frames texts as single reply lines and hands them to the command held by reference, which
 * therefore has to outlive this object. Header, Line and Trailer differ just in status letter and
 * quoting and all end in Send, while Digest touches no connection.
 */
#include "balance/usercommands/CHT_LineTransfer.h"

#include <cctype>

#include "command/CMD_CommandBase.h"
#include "common/UTL_MD5.h"

namespace BalanceBusiness {

void CHT_LineTransfer_C::Header(std::string_view fields) { Send('F', fields); }

void CHT_LineTransfer_C::Line(std::string_view prefix, std::string_view text) {
  std::string fields;
  // The 3 covers the leading blank and the two quotes.
  fields.reserve(prefix.size() + text.size() + 3);
  fields += ' ';
  fields += prefix;
  fields += '"';
  fields += text;
  fields += '"';
  Send('G', fields);
}

void CHT_LineTransfer_C::Trailer(std::string_view fields) { Send('H', fields); }

std::string CHT_LineTransfer_C::Digest(std::string_view data, bool upperCase) {
  std::string digest;
  if (data.empty()) return digest;
  // The checksum reads up to a NUL: the data goes in as its own terminated copy.
  const std::string text(data);
  if (Utilities::UTL_CalculateChecksum(text.c_str(), digest) != 1) return {};
  if (upperCase)
    for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return digest;
}

// A null command name gives an empty word, so the line then starts with the blank.
void CHT_LineTransfer_C::Send(char status, std::string_view fields) {
  const char* word = m_command.GetCommandName();
  std::string line(word != nullptr ? word : "");
  line += ' ';
  line += status;
  line += fields;
  m_command.ReplyCommandStringEOL(line.c_str());
}

}  // namespace BalanceBusiness
