/*
 * Watches balance events while the start-up page is shown and switches to the installation page
 * when an update or a data migration begins. Progress goes to the shared
 * SCR_MaintenanceDataHandler before the page is requested, so the new page finds its state already
 * set.
 */
#include "screens/specialscreens/SCR_StartupPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {
namespace {
constexpr const char* kSrc = "SCR_StartupPresenter.cpp";
constexpr int kInstallationPage = 385;
}  // namespace

void SCR_StartupPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  using Utilities::SYS_DEBUG_Message;
  using Utilities::SYS_DEBUG_WARN;
  auto* maintenance = SCR_MaintenanceDataHandler::Instance();
  switch (static_cast<int>(event)) {
    case 69:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------software update device list------");
      // Only logged: the return skips both the page change and the base class.
      return;
    case 617:
    case 621:
    case 625:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------software update submodule %d stating------",
                        static_cast<int>(event));
      maintenance->set_systemUpdateState(2);
      maintenance->set_subSysUpdateState(1);
      break;
    case 630:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------software update data migration %d stating------",
                        static_cast<int>(event));
      // Migration sets the same system state as the submodule events, but moves the subsystem
      // state to 2 and also marks the migration as 1.
      maintenance->set_systemUpdateState(2);
      maintenance->set_subSysUpdateState(2);
      maintenance->set_migrationDataState(1);
      break;
    default:
      SCR_BasePresenter_C::handleBalanceEvent(event);
      return;
  }
  // Reached only through the break of a starting event; flags from an earlier installation are
  // reset before the page opens.
  maintenance->set_IsSoftwareUpdateInstallationCompeleted(false);
  maintenance->set_IsSoftwareMainSystemOnly(false);
  GUI_ScreenManager_C::Instance()->showScreen(kInstallationPage, false);
}

}  // namespace HMI
