/*
 * Opens and closes the activity area: initializeData tells the business layer, refills the tiles
 * and shows the area, and the destructor takes the two announcements back. Tile contents and the
 * selected tab live in SCR_ActivityAreaDataHandler_C; this presenter only triggers them.
 */
#include "screens/specialscreens/activityareascreens/SCR_ActivitySelectionAreaPresenter.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/specialscreens/activityareascreens/SCR_ActivitySelectionAreaPresenter.cpp";
// One constant for showing and hiding, so both calls name the same pop-up.
constexpr auto kActivitySelectionPopUp = static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(3);
constexpr int kTestsTab = 23;

}  // namespace

SCR_ActivitySelectionAreaPresenter_C::~SCR_ActivitySelectionAreaPresenter_C() {
  SCR_ActivityAreaDataHandler_C::Instance()->set_showAppSelectionScreen(false);
  // The interface pointer can still be null if it never became available while the presenter
  // lived.
  if (m_balanceAccess != nullptr)
    (void)m_balanceAccess->HidePopUpScreen(kActivitySelectionPopUp);  // best effort at exit
}

void SCR_ActivitySelectionAreaPresenter_C::initializeData() {
  // Without the balance interface the area still opens; only the capture release and the pop-up
  // report are skipped.
  if (balanceAccessReady("initializeData")) {
    (void)m_balanceAccess->releaseCapture();  // nothing to undo without a capture
    (void)m_balanceAccess->ShowPopUpScreen(kActivitySelectionPopUp);
  }
  auto* area = SCR_ActivityAreaDataHandler_C::Instance();
  // The refill comes before the show flag, so the area appears with tiles that match the current
  // user's rights.
  area->UpdateAllApps();
  area->set_showAppSelectionScreen(true);
  auto* regular = SCR_RegularScreenDataHandler_C::Instance();
  if (!regular->IsShowFlyin()) {
    regular->set_IsShowFlyin(true);
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                      "SCR_ActivitySelectionAreaPresenter_C::initializeData(), line: %d", __LINE__);
  }
}

void SCR_ActivitySelectionAreaPresenter_C::handleHomeKey() {
  // For tests of the key routing that watch where Home goes.
  if (BalanceBusiness::SYS_CallRecorder::IsSet())
    BalanceBusiness::SYS_CallRecorder::Record("SCR_ActivitySelectionAreaPresenter_C::handleHomeKey");
  if (SCR_NotificationDataHandler_C::Instance()->hasTestDueIconInNotifyList()) {
    // While a test is due, Home never leaves the area: a user with test rights gets the tests tab,
    // any other user sees no change.
    if (GUI_UserManagement_C::Instance()->canRunRountineAndOtherTests())
      SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(kTestsTab);
    return;
  }
  GUI_ScreenManager_C::Instance()->goToHomeScreen();
}

}  // namespace HMI
