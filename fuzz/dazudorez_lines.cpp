// Feeds arbitrary lines of the Dazudorez-compatible sets through the platform manager
// (ESC, word length, word table, power state) and the business manager (parameter
// shortening, balance ID and lot ID parsing, the reply forms), replies going to a
// counting channel. The balance stays out of the work screen, so no action reaches
// the weighing module.
//
// Input: byte 0 picks the set (22 or 16), the power state and the connection; the
// rest are lines separated by LF.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BoundedChannel.h"
#include "QuietLog.h"
#include "balance/system/command/SYS_SARTCommandMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using CountingChannel = FuzzSupport::BoundedChannel<255>;

CountingChannel g_channel;

void setUp() {
  static const bool done = [] {
    auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
    core->Init();
    core->InstallCommandChannelHandler(&g_channel);
    BalanceBusiness::SYS_SARTCommandMngr_C::Instance()->Init();
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    return true;
  }();
  (void)done;
}

constexpr PlatformCore::ADP_PowerState_E kPower[] = {PlatformCore::ADP_POWER_BY_LINE, PlatformCore::ADP_POWER_STANDBY,
                                                     PlatformCore::ADP_POWER_STARTUP, PlatformCore::ADP_POWER_SHUTDOWN};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUp();
  if (size == 0) return 0;
  const auto set =
      (data[0] & 1) != 0 ? PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16 : PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22;
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(kPower[(data[0] >> 1) & 3]);
  const int connection = (data[0] >> 3) % 14;
  auto* platform = PlatformCore::CMD_DazudorezCommandMngr_C::Instance();
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t start = 0;
  while (start <= input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    // Lines reach the managers without their NUL bytes, as the framing delivers them.
    const std::string line = input.substr(start, end - start);
    (void)platform->ProcessCommand(connection, line.c_str(), set);
    start = end + 1;
  }
  return 0;
}
