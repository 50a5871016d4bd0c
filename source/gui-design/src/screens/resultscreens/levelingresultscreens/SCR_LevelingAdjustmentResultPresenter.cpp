/*
 * Builds a read-only result page and logs the adjustment as a side effect of building it. The
 * first createGenericContentItems call goes through takeAndRecord, which fills m_userName and
 * m_clock and writes the history entry; the rows are then made from those two members. Later
 * builds reuse them, and the confirm button leads on to the maintenance page.
 */
#include "screens/resultscreens/levelingresultscreens/SCR_LevelingAdjustmentResultPresenter.h"

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "time/SYS_TimeManager_C.h"

namespace HMI {

namespace {

using K = GUI_QMLDefinitions_C;
constexpr uint32_t kServiceMode = 2;
constexpr int kMaintenancePage = 362;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_LevelingAdjustmentResultPresenter_C::SCR_LevelingAdjustmentResultPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page) {}

void SCR_LevelingAdjustmentResultPresenter_C::initializeData() { SCR_SettingBasePresenter_C::initializeData(); }

void SCR_LevelingAdjustmentResultPresenter_C::setContentTitle() { showContentTitle(tr("Level center adjustment")); }

void SCR_LevelingAdjustmentResultPresenter_C::setTitleBar() { showTitleBar("leveling_adjustment_header_dark"); }

void SCR_LevelingAdjustmentResultPresenter_C::setActionBar() {
  // The action bar has no top or centre icon, so the green finish button at the bottom is the one
  // it offers.
  ResultSeries::SetActionBar(K::QML_ActionBarTop_E_NoneIconTop, K::QML_ActionBarCenter_E_NoneIconCenter,
                             K::QML_ActionBarBottomColor_E_GreenButton, K::QML_ActionBarBottom_E_GreenFinish);
  Data()->set_saveButtonActive(true);
}

void SCR_LevelingAdjustmentResultPresenter_C::ConfirmButtonHandler() {
  GUI_ScreenManager_C::Instance()->showScreen(kMaintenancePage, true);
}

// m_taken is set before anything is read, so a second call returns at once and leaves the name,
// the clock and the log as they are.
void SCR_LevelingAdjustmentResultPresenter_C::takeAndRecord() {
  if (m_taken) return;
  m_taken = true;
  // In service mode the name is fixed and user management is not asked. Without a setting access
  // the mode cannot be read, and the current user is taken instead.
  if (m_settingAccess != nullptr && m_settingAccess->GetOperatingMode() == kServiceMode) {
    m_userName = "Service";
  } else if (!GUI_UserManagement_C::Instance()->getCurrentUser(m_userName)) {
    m_userName = "---";
  }
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(m_clock);  // an invalid clock reads 2020-01-01
  // This check comes after the name and the clock are filled, so the page has both to show even
  // when no setting access is there to write the entry.
  if (!settingAccessReady("createGenericContentItems")) return;
  (void)m_settingAccess->RecordLevelSensorAdjustmentPerformedHistory(m_userName, m_clock);
}

void SCR_LevelingAdjustmentResultPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  // Must run before the rows are created, since they read m_userName and m_clock; on the first
  // build both are still unset here.
  takeAndRecord();
  // Rows of an earlier build are dropped first, otherwise a rebuild would add a second set below
  // them.
  removeAllItems(container);
  createPanelItemTop(container, K::State_AN);
  createPanelItemCenter(container, 0, tr("User name"), QString::fromStdString(m_userName), false, K::State_AN);
  createPanelItemCenter(container, 1, tr("Date/Time"), GUI_ScreenUtility_C::formatClockString(m_clock), false,
                        K::State_AN);
  createPanelItemCenterValueAutoWrapNarrow(container, 2, tr("Action"), tr("Level center adjustment done"), false,
                                           K::State_AN);
  createPanelItemDividerTop(container, K::State_AN);
}

}  // namespace HMI
