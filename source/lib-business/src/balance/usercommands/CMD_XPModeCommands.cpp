/*
 * Handles the host commands that restart the balance or switch it between user and service
 * operation. The XP0600 write has the longest path: it stops the weight stream and the RPC link,
 * waits, stores the module mode, starts the matching application, sets the operating mode, waits
 * again, settles the stored mode, replies and restarts the balance. The other handlers mainly hand
 * over to IMP_BalanceAccess_C. The replaceable wait function is shared state with its own mutex.
 */
#include "balance/usercommands/CMD_XPModeCommands.h"

#include <mutex>
#include <string>
#include <thread>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using namespace std::chrono_literals;
using BalanceInterface::IMP_BalanceAccess_C;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "CMD_XPModeCommands.cpp";
constexpr uint16_t kModuleMode = 11008;
constexpr uint32_t kServiceApplication = 28;
constexpr uint32_t kServiceToolUserMode = 53;
constexpr uint32_t kWeighing = 0;
constexpr auto kHostStart = static_cast<BalanceBusiness::APP_StartMode_E>(10);
constexpr int kReadBacks = 11;

std::mutex g_waitMutex;
CMD_XP0600_C::Wait g_wait;

// The function is copied under the lock and called after it is released, so SetWait is not blocked
// for the length of a pause and the function may call SetWait itself.
void Pause(std::chrono::milliseconds time) {
  CMD_XP0600_C::Wait wait;
  {
    std::lock_guard<std::mutex> lock(g_waitMutex);
    wait = g_wait;
  }
  if (wait) {
    wait(time);
  } else {
    std::this_thread::sleep_for(time);
  }
}

int32_t OperatingMode() { return PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false); }

}  // namespace

int CMD_XP0400_C::QueryData() {
  IMP_BalanceAccess_C::Instance()->restartApplication();
  return CMD_REPLY_NONE;
}

int CMD_XP0400_C::WriteData() { return CMD_REPLY_L; }

void CMD_XP0600_C::SetWait(Wait wait) {
  std::lock_guard<std::mutex> lock(g_waitMutex);
  g_wait = std::move(wait);
}

int CMD_XP0600_C::QueryData() {
  uint32_t type = kWeighing;
  auto* application = SYS_BusinessPorts::Application();
  // The type goes back to weighing when no running type is reported, so the answer is then 0
  // whatever the call may have written.
  if (application == nullptr || !application->GetRunningType(type)) type = kWeighing;
  const bool service = type == kServiceApplication || type == kServiceToolUserMode;
  FormatString(service ? "XP0600 A  1" : "XP0600 A  0");
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

// The order of the steps matters: the link goes down before the mode is stored, and the reply
// leaves before the restart is asked for. A parameter that does not parse returns before anything
// is stopped, so such a command changes nothing.
int CMD_XP0600_C::WriteData() {
  alignas(8) uint16_t mode = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n1", &mode) != 0) return CMD_REPLY_L;
  auto* setup = PlatformCore::RPCSetup::Instance();
  setup->GetWeighingVukoProxy().StopMainWeightStream();
  (void)setup->Stop();
  Pause(2s);
  auto* access = IMP_BalanceAccess_C::Instance();
  auto* states = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  // Parameter 1 selects service mode, stored as 2; any other parsed number selects user mode,
  // stored as 0.
  const uint16_t moduleMode = mode == 1 ? 2 : 0;
  (void)PlatformCore::WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(kModuleMode, &moduleMode);
  if (mode == 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XP0600: switching to service mode.");
    access->EnforceExecuteApplication(static_cast<IMP_BalanceAccess_C::AppType>(kServiceApplication), kHostStart);
    states->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  } else {
    if (MAN_PIVEConnection_C::Instance()->GetPive3Connection()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XP0600: switching to user mode (Pive connected).");
      access->EnforceExecuteApplication(static_cast<IMP_BalanceAccess_C::AppType>(kServiceToolUserMode), kHostStart);
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XP0600: switching to user mode (no Pive connected).");
      access->EnforceExecuteApplication(static_cast<IMP_BalanceAccess_C::AppType>(kWeighing), kHostStart);
    }
    states->SetOperatingMode(Utilities::WP_OPERATING_USER);
  }
  Pause(2s);
  // The link is stopped, so these end at once; the restart below synchronises.
  uint16_t value = moduleMode;
  // Makes at most 11 attempts, and none while the link is not registered. Without a successful
  // read, value keeps moduleMode, so for parameter 1 the store below repeats the 2.
  for (int attempt = 0; attempt < kReadBacks && setup->IsRegistered(); ++attempt) {
    uint16_t read = 0;
    if (PlatformCore::WP_BalanceMngr_C::Instance()->GetWeighingModuleCommandValue(kModuleMode, read)) {
      value = read;
      break;
    }
  }
  (void)PlatformCore::WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(kModuleMode, &value);
  std::string serial;
  // An unreadable serial number is sent as empty text, and a long one is cut to 19 characters.
  if (!ADP_BalanceInfo_I::GetSerialNumber(serial)) serial.clear();
  if (serial.size() > 19) serial.resize(19);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XP0600: sending I4.");
  ReplyI4(serial.c_str());
  ReplyCommandEOL();
  // The next start reads the module's new mode over a running link.
  access->restartBalance(false);
  return CMD_REPLY_NONE;
}

int CMD_XP0700_C::QueryData() { return CMD_REPLY_NONE; }

int CMD_XP0700_C::WriteData() {
  // In production mode this formats the partition of a connected cooling driver and does not
  // restart; in other modes it only restarts the balance.
  if (OperatingMode() == Utilities::WP_OPERATING_PRODUCTION) {
    auto* cooling = PlatformCore::device::DEV_CoolingDriver_C::Instance();
    if (cooling->isConnected()) (void)cooling->formatPartition();
  } else {
    IMP_BalanceAccess_C::Instance()->restartBalance(false);
  }
  return CMD_REPLY_NONE;
}

int CMD_XP0701_C::QueryData() { return IMP_BalanceAccess_C::Instance()->ResetBalance() ? CMD_REPLY_NONE : CMD_REPLY_E; }

int CMD_XP0701_C::WriteData() { return CMD_REPLY_L; }

}  // namespace BalanceBusiness
