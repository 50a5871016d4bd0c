/*
 * Cuts the logger's prefix off log lines, so that a search sees the message alone; LogMessages
 * passes each line of a text through LogMessageOf.
 */
#include "LogMessages.h"

namespace TestSupport {

std::string_view LogMessageOf(std::string_view line) {
  size_t start = 0;
  if (line.substr(0, 6) == "Error:") start = 6;  // a line whose format failed
  if (line.substr(start, 4) != "DB [") return line;
  size_t pos = line.find(']', start);
  // The first search starts past the space behind ']'; the three spaces found end the stamp, the
  // level and file:line.
  for (int field = 0; field < 3 && pos != std::string_view::npos; ++field) pos = line.find(' ', pos + 2);
  return pos == std::string_view::npos ? std::string_view() : line.substr(pos + 1);
}

std::string LogMessages(std::string_view text) {
  std::string messages;
  messages.reserve(text.size());
  for (size_t begin = 0; begin < text.size();) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    messages += LogMessageOf(text.substr(begin, end - begin));
    messages += '\n';
    begin = end + 1;
  }
  return messages;
}

}  // namespace TestSupport
