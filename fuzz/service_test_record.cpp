// Service-test records as a host command leaves them (a command name that may be
// long, unterminated or full of control bytes, any channel, any state) through the
// balance access's answer: no crash, and whatever reaches the host is one line made
// of a plain command word of at most 12 characters and a short status.
//
// Input: the 8 bytes of the command name, then the channel and the state (32 bits each,
// missing bytes zero).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "balance/applications/APP_StateData.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"

namespace {

class CheckingChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override { std::abort(); }
  void SendCommandData(int, const std::string&) override { std::abort(); }
  void SendCommandDataAndEOL(int, const std::string& text) override {
    const size_t blank = text.find(' ');
    if (blank == 0 || blank == std::string::npos || blank > 12) std::abort();
    for (const char c : text)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) std::abort();
    const std::string status = text.substr(blank);
    if (status != " I" && status != " B" && status != " A" && status != " E 1" && status != " E 2" && status != " E 3")
      std::abort();
  }
};

CheckingChannel g_channel;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(&g_channel);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BalanceBusiness::ServiceTest_ST test{};
  unsigned char bytes[sizeof test.command + 8] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  std::memcpy(test.command, bytes, sizeof test.command);
  std::memcpy(&test.channel, bytes + sizeof test.command, 4);
  std::memcpy(&test.state, bytes + sizeof test.command + 4, 4);
  BalanceInterface::IMP_BalanceAccess_C::Instance()->OnServiceTestStateChanged(test);
  std::string name;
  if (BalanceInterface::IMP_BalanceAccess_C::ServiceTestCommandName(test, name) && (name.empty() || name.size() > 12))
    std::abort();
  return 0;
}
