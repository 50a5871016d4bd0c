// Feeds arbitrary host command lines through the command core with the platform's
// command list, the real common command manager (platform command objects) and the
// real business command manager (before and after hooks, business factory).
//
// Input: byte 0 picks the rights word, the standby state, the work screen and the
// service-mode answer; byte 1 the connection (ids outside 0 to 11 included); the
// rest are lines separated by LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BoundedChannel.h"
#include "QuietLog.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace SecurityCore;

using CountingChannel = FuzzSupport::BoundedChannel<255 + 4096>;

class Environment : public BalanceBusiness::SYS_KVELCommandEnvironment_I {
 public:
  bool IsInWorkScreen() override { return workScreen; }
  int CheckEnterServiceAvailable() override { return reason; }
  int CheckExitServiceAvailable() override { return reason; }
  bool workScreen{true};
  int reason{0};
};

constexpr uint16_t kMasks[] = {0, 0x3C1, 0x341, 0x2C1, 0x241, 0x040, 0x001, 0xFFFF};

CountingChannel g_channel;
Environment g_environment;

void setUp() {
  static const bool done = [] {
    auto* core = CMD_CommandMngr_C::Instance();
    core->Init();
    core->InstallCommandChannelHandler(&g_channel);
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
    auto* business = BalanceBusiness::SYS_KVELCommandMngr_C::Instance();
    business->Init();
    business->SetEnvironment(&g_environment);
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  // The clock and network commands reach system services over the bus: a bus that is
  // not there keeps every such call off the machine's own.
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/belsora-fuzz-bus", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUp();
  if (size < 2) return 0;
  auto* core = CMD_CommandMngr_C::Instance();
  const uint8_t state = data[0];
  CMD_Reset_AccessRight();
  CMD_EnableAccessRight(kMasks[state & 7]);
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState((state & 8) ? PlatformCore::ADP_POWER_STANDBY
                                                                              : PlatformCore::ADP_POWER_STARTUP);
  g_environment.workScreen = (state & 16) == 0;
  g_environment.reason = (state >> 5) & 7;
  const int connection = static_cast<int>(data[1] % 16) - 2;  // -2 to 13

  std::string line;
  for (size_t i = 2; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      (void)core->ProcessCommand(connection, line.c_str(), CMD_COMMANDSET_KVEL);
      if (!CMD_IsValidConnection(connection)) break;
      line.clear();
    } else {
      line.push_back(static_cast<char>(data[i]));
    }
  }
  for (int id = 0; id < CMD_CONNECTION_COUNT; ++id) core->ConnectionClosed(id);
  return 0;
}
