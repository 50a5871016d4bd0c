#pragma once
// The messages of log lines. A line carries "DB [tid] stamp LEVEL file:line " before its
// message: the thread id (the process id on the main thread), the clock and the source
// line are numbers that hold a short code or count by chance, so a test that looks for
// one, or makes sure one is absent, searches the messages alone.

#include <string>
#include <string_view>

namespace TestSupport {

// The message of one log line (a line the logger did not write is its own message).
std::string_view LogMessageOf(std::string_view line);
// Every line of a console or log text reduced to its message, each ending in a line feed.
std::string LogMessages(std::string_view text);

}  // namespace TestSupport
