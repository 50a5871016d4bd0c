// Dispatch time of one host command line through the command core with the platform's
// command list and the real common and business command managers: a platform word
// (its object made, run and replied), a business word and an unknown word. Replies go
// to a channel that drops them.

#include <chrono>
#include <cstdio>
#include <string>

#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "system/SYS_Debug.h"

namespace {

class DroppingChannel final : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override { ++sent; }
  void SendCommandData(int, const std::string&) override { ++sent; }
  void SendCommandDataAndEOL(int, const std::string&) override { ++sent; }
  unsigned long sent{0};
};

double NanosecondsPerLine(const char* line, int rounds) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  for (int i = 0; i < rounds / 10; ++i) (void)core->ProcessCommand(1, line);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) (void)core->ProcessCommand(1, line);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::nano>(elapsed).count() / rounds;
}

}  // namespace

int main() {
  Utilities::SYS_DEBUG_SetSilent(true);
  DroppingChannel channel;
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->Init();
  core->InstallCommandChannelHandler(&channel);
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
  BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Init();
  SecurityCore::CMD_EnableAccessRight(0x341);

  constexpr int kRounds = 200000;
  std::printf("kvel dispatch, %d lines each\n", kRounds);
  for (const auto& [what, line] :
       {std::pair{"platform word XD1", "XD1"}, std::pair{"platform list I0", "I0"}, std::pair{"business word C", "C"},
        std::pair{"unknown word", "NOPE"}, std::pair{"last list word ZZ141", "ZZ141"}}) {
    const int rounds = std::string(line) == "I0" ? kRounds / 20 : kRounds;
    std::printf("  %-22s %9.0f ns per line\n", what, NanosecondsPerLine(line, rounds));
  }
  BalanceBusiness::SYS_KVELCommandMngr_C::Instance()->Release();
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->Release();
  core->InstallCommandChannelHandler(nullptr);
  std::printf("  (%lu replies sent)\n", channel.sent);
  return 0;
}
