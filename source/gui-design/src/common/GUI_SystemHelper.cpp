#include "common/GUI_SystemHelper.h"

#include <chrono>
#include <string>
#include <thread>

#include "balance/system/device/SYS_DeviceManager.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace HMI {
namespace {
constexpr const char* kSrc = "source/gui-design/src/common/GUI_SystemHelper";
constexpr const char* kBundleName = "bundle.raucb";
}  // namespace

void GUI_SystemHelper_C::DiableMDIAndFixSpeed() {
  (void)Utilities::CmdProcess("ifconfig eth0 192.168.2.16", false);  // logged by CmdProcess
  std::this_thread::sleep_for(std::chrono::seconds(2));
  (void)Utilities::CmdProcess("ethtool -s eth0 autoneg off speed 100 mdix off duplex full", false);
}

void GUI_SystemHelper_C::UpgradeSoftware() {
  std::string stick;
  std::string bundle;
  if (!BalanceBusiness::SYS_DeviceManager_C::Instance()->getUSBStoragePath(stick) || stick.empty() ||
      !Utilities::join_name(stick, kBundleName, bundle)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "No USB stick: %s is not there",
                                 kBundleName);
    return;
  }
  const std::string file = BalanceInterface::IMP_DiskPath(bundle);
  if (!Utilities::is_file(file)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s is not there", file);
    return;
  }
  // The path is the stick's: one quoted word for the shell.
  if (Utilities::CmdProcess("rauc install -d " + Utilities::shell_quote(file), false)) {
    Utilities::Reboot();
    return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Installing %s failed, no reboot", file);
}

}  // namespace HMI
