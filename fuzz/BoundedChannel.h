#pragma once
// The channel manager of the command fuzzers: every text the command core would send
// must stay within a bound (a reply buffer plus what a command may add), else the
// fuzzer stops on it.
#include <cstddef>
#include <string>

#include "command/CMD_ChannelManager.h"

namespace FuzzSupport {

template <size_t Limit>
class BoundedChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string& line) override { check(line); }
  void SendCommandData(int, const std::string& text) override { check(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { check(text); }

 private:
  static void check(const std::string& text) {
    if (text.size() > Limit) __builtin_trap();
  }
};

}  // namespace FuzzSupport
