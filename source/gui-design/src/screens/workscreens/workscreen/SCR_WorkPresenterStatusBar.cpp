// The status-information bar of the work presenter: the notification list reduced to
// the bar's state, the levelling notifications kept up to date, and the message or
// list that a touch on the bar opens.

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/workscreen/SCR_WorkPresenterStatusBar.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// The markers are entries of the notification list and also the bounds of its groups: below 30 is
// an error, 31 to 59 a warning, 61 to 119 information. So 26 counts as an error, 40 as a warning
// and 79 as information.
constexpr int kMarkerErrors = 30;
constexpr int kMarkerWarnings = 60;
constexpr int kMarkerInformation = 120;
// The numbers 6 to 8 all lie below 30, so the bar shows each of them as an error, whatever its
// name here says. Only 79 falls into the information group.
constexpr int kLevelingWarning = 6;
constexpr int kLevelingError = 7;
constexpr int kOutOfLevel = 8;
constexpr int kLevelingInformation = 79;
constexpr int kNotificationListPage = 361;
constexpr int kStatusDetailsFromWork = 359;
constexpr int kStatusDetailsElsewhere = 360;
constexpr uint16_t kBlockRecord = 50224;
// Byte offset of the clock in the record that kBlockRecord selects; it must match the layout in
// which the record is stored.
constexpr size_t kBlockClock = 98;
constexpr uint32_t kServiceApplication = 28;
constexpr uint32_t kServiceToolApplication = 53;

bool IsMarker(int type) { return type == kMarkerErrors || type == kMarkerWarnings || type == kMarkerInformation; }

// The balance events after which the notifications may have changed.
bool ChangesNotifications(uint32_t event) {
  // Both ends of each range count: 61 is in, 62 is out. The last two ranges leave a gap at 643,
  // which does not refresh the bar.
  return (event >= 27 && event <= 61) || (event >= 111 && event <= 120) || (event >= 135 && event <= 140) ||
         (event >= 500 && event <= 509) || (event >= 600 && event <= 609) || (event >= 640 && event <= 642) ||
         (event >= 644 && event <= 649);
}

SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
SCR_NotificationDataHandler_C* Notifications() { return SCR_NotificationDataHandler_C::Instance(); }

}  // namespace

// Refills the list in the order of the notification handler. For the two service applications it
// keeps just the markers and the types above 120: 40 is dropped, 60 and 123 stay. Keeping the
// markers matters, because the callers count on them.
void SCR_WorkPresenter_C::updateIconList(std::list<int>& list) {
  list.clear();
  const uint32_t application = currentApplication();
  const bool connectionsOnly = application == kServiceToolApplication || application == kServiceApplication;
  for (const int type : Notifications()->getNotificationIconList()) {
    if (connectionsOnly && !IsMarker(type) && type <= kMarkerInformation) continue;
    list.push_back(type);
  }
}

// Besides returning the state of the bar, this refreshes m_notificationIcons.
int SCR_WorkPresenter_C::toLocalStatusInfoBarIcon() {
  updateIconList(m_notificationIcons);
  // Three entries are the markers themselves, so a list needs at least four to hold a
  // notification.
  if (m_notificationIcons.size() < 4) return StatusInfoBar_Normal;
  bool error = false;
  bool warning = false;
  bool information = false;
  int connection = StatusInfoBar_Normal;
  // Walks from back to front, so for connections the entry nearest the front is written last and
  // wins: with 122 ahead of 124 the result is that of 122. For the three flags the direction makes
  // no difference.
  for (auto it = m_notificationIcons.rbegin(); it != m_notificationIcons.rend(); ++it) {
    const int type = *it;
    if (IsMarker(type)) continue;
    if (type < kMarkerErrors) {
      error = true;
    } else if (type < kMarkerWarnings) {
      warning = true;
    } else if (type < kMarkerInformation) {
      information = true;
    } else if (type <= 126) {
      // Markers are skipped above, so the type is 121 to 126 here and the offset 0 to 5. The bar
      // states from StatusInfoBar_PiveConnected on must therefore stay six consecutive values in
      // the same order as the types.
      connection = StatusInfoBar_PiveConnected + (type - 121);
    } else {
      connection = StatusInfoBar_Normal;
    }
  }
  // The gravest group wins; a connection state shows when there is no error, warning or
  // information.
  if (error) return StatusInfoBar_Error;
  if (warning) return StatusInfoBar_Warn;
  if (information) return StatusInfoBar_Info;
  return connection;
}

void SCR_WorkPresenter_C::updateStatusInfoBar(BalanceInterface::BalanceEvent_E event) {
  // Other events leave the bar alone and spare the rebuilding of the list.
  if (ChangesNotifications(event)) m_workScreen->set_statusInfoBarType(toLocalStatusInfoBarIcon());
}

void SCR_WorkPresenter_C::updateSystemNotification() {
  if (m_bHaveBeenDestructed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "SCR_WorkPresenter_C::updateSystemNotification, m_bHaveBeenDestructed is true.");
    return;
  }
  // Comes first, because the bar state below is worked out from the list that this call brings up
  // to date.
  updateOutLevelNotifcationList();
  m_workScreen->set_statusInfoBarType(toLocalStatusInfoBarIcon());
}

// Writes all four levelling types on both paths, setting or clearing each, so that no entry from
// an earlier status or setting is left in the list.
void SCR_WorkPresenter_C::updateOutLevelNotifcationList() {
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "SCR_WorkPresenter_C::updateOutLevelNotifcationList, nullptr == m_settingAccess.");
    return;
  }
  if (m_bHaveBeenDestructed) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "SCR_WorkPresenter_C::updateOutLevelNotifcationList, m_bHaveBeenDestructed is true.");
    return;
  }
  auto* notifications = Notifications();
  if (m_settingAccess->GetLevelingHardwareStatus() != 0) {
    m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
    updateLevelingState(m_levelingStatus);
    // With a nonzero hardware status this is the one levelling entry that can appear: the
    // restriction must be on and the balance not level.
    notifications->saveNotificationIconType(kOutOfLevel, m_isLevelRestrictionOn && !m_levelingStatus);
    notifications->saveNotificationIconType(kLevelingInformation, false);
    notifications->saveNotificationIconType(kLevelingWarning, false);
    notifications->saveNotificationIconType(kLevelingError, false);
    return;
  }
  // With hardware status 0 the balance is treated as not level, without asking for the levelling
  // status.
  m_levelingStatus = false;
  updateLevelingState(false);
  notifications->saveNotificationIconType(kOutOfLevel, false);
  const bool enforced = m_isLevelRestrictionOn && m_isLevelRestrictionEnforced;
  const bool onOnly = m_isLevelRestrictionOn && !m_isLevelRestrictionEnforced;
  // Exactly one of the three is set: restriction off gives 79, on but not enforced gives 6, on and
  // enforced gives 7. An enforced flag without the restriction still gives 79.
  notifications->saveNotificationIconType(kLevelingInformation, !m_isLevelRestrictionOn);
  notifications->saveNotificationIconType(kLevelingWarning, onOnly);
  notifications->saveNotificationIconType(kLevelingError, enforced);
}

void SCR_WorkPresenter_C::handleStatusInfoBarNotifcation() {
  if (!settingAccessReady("handleStatusInfoBarNotifcation")) return;
  if (m_settingAccess->GetOperatingMode() == 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, " No status info notification in production mode.");
    return;
  }
  // Read afresh on the touch, as the list may have changed since the bar was last drawn.
  updateIconList(m_notificationIcons);
  if (m_notificationIcons.size() <= 3) return;
  auto* messages = Messages();
  auto* notifications = Notifications();
  // Four entries are the three markers and one notification, which opens its own message. With
  // more, the marker value 120 stands in as the type and leads to the list below, as does a single
  // connection type such as 123.
  const int type = m_notificationIcons.size() == 4 ? notifications->getSingleNotificationIcon() : kMarkerInformation;
  if (type >= kMarkerInformation) {
    // Noted before the page is opened, so that the origin is already known when it appears.
    notifications->set_notifyListFromWorkScreen(GUI_ScreenManager_C::isWorkScreen(m_screenId));
    GUI_ScreenManager_C::Instance()->showScreen(kNotificationListPage, true);
    return;
  }
  // The clock at which the balance was blocked.
  const auto blockClock = [this] {
    // Runs just for the blocked messages, types 3 to 5 and 15; the other types do not read the
    // record.
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    (void)m_settingAccess->GetUserSettingData(kBlockRecord, *record);  // unread: a zero clock
    Utilities::SYS_Clock_ST clock{};
    // Copied byte by byte, since the clock at this offset need not be aligned for its type.
    std::memcpy(&clock, record->bytes + kBlockClock, sizeof clock);
    return clock;
  };
  // The tables are indexed by the type minus the first type of its range, and their lengths must
  // match the ranges tested below. Type 19 takes kErrors17[2], code 6; type 45 takes kErrors42[3],
  // code 204. Widening a range without adding an entry would read past the table.
  static constexpr uint32_t kTests[] = {29, 30, 31};
  static constexpr uint32_t kErrors17[] = {4, 5, 6, 7, 9, 16, 17};
  static constexpr uint32_t kErrors42[] = {100, 102, 203, 204, 101, 103, 201};
  constexpr int kNoticeAction = 3;
  const auto error = [](uint32_t code) { return static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(code); };
  if (type >= 0 && type <= 2) {
    messages->showTestFailMessageScreen(kTests[type], 1, 3, 1);
  } else if (type >= 3 && type <= 5) {
    // Uses the same table as the failed tests, three types higher: types 1 and 4 both stand for
    // test 30.
    messages->showTestBlockedMessageScreen(kTests[type - 3], blockClock(), true);
  } else if (type == kLevelingWarning) {
    messages->showLevelNotificationWarningMessageScreen(kNoticeAction);
  } else if (type == kLevelingError) {
    messages->showLevelNotificationErrorMessageScreen(kNoticeAction);
  } else if (type == kOutOfLevel) {
    messages->showBalanceOutLevelNotificationMessageScreen(kNoticeAction);
  } else if (type >= 10 && type <= 12) {
    // The message takes a position from 0 to 2, so type 11 passes 1. The ranges from 34, 37 and 66
    // are reduced in the same way.
    messages->showCalibrationDueBlockedMessageScreen(static_cast<unsigned char>(type - 10), kNoticeAction);
  } else if (type == 13) {
    messages->showInternalAdjustmentFailMessageScreen(1);
  } else if (type == 14) {
    messages->showExternalAdjustmentFailMessageScreen(1);
  } else if (type == 15) {
    messages->showTestBlockedMessageScreen(41, blockClock(), false);
  } else if (type == 16) {
    messages->showBalanceBlockedManually();
  } else if (type >= 17 && type <= 23) {
    messages->showGeneralErrorScreen(error(kErrors17[type - 17]), kNoticeAction, true);
  } else if (type == 24 || type == 25) {
    messages->showGeneralErrorScreen(error(type == 24 ? 104 : 105), kNoticeAction, false);
  } else if (type == 26) {
    messages->showGeneralErrorScreen(error(202), 1, true);
  } else if (type >= 31 && type <= 33) {
    // The scheduler messages get the type itself, not its position in the range.
    messages->showSchedulerDueMessageScreen(type, kNoticeAction);
  } else if (type >= 34 && type <= 36) {
    messages->showCalibrationDueWillBlockMessageScreen(static_cast<unsigned char>(type - 34));
  } else if (type >= 37 && type <= 39) {
    messages->showCalibrationExpiredMessageScreen(static_cast<unsigned char>(type - 37), kNoticeAction);
  } else if (type == 40) {
    messages->showAdjustmentDueNoticeMessageScreen(kNoticeAction);
  } else if (type == 41) {
    messages->showTimeSynchronizationFail_DueNoticeMessageScreen(kNoticeAction);
  } else if (type >= 42 && type <= 48) {
    messages->showGeneralErrorScreen(error(kErrors42[type - 42]), kNoticeAction, false);
  } else if (type == 49) {
    messages->showGeneralErrorScreen(error(106), 1, true);
  } else if (type == 61) {
    messages->showNextServiceDueMessageScreen(false);
  } else if (type == 62) {
    messages->showServiceIntervalReachedMessageScreen(false);
  } else if (type >= 63 && type <= 65) {
    messages->showSchedulerReminderMessageScreen(type, kNoticeAction);
  } else if (type >= 66 && type <= 68) {
    messages->showCalibrationReminderMessageScreen(static_cast<unsigned char>(type - 66), false);
  } else if (type >= 69 && type <= 78) {
    // Ten types give the positions 0 to 9; type 72 passes 3.
    messages->showTestWeightReminderMessageScreen(static_cast<unsigned char>(type - 69), false);
  } else if (type == kLevelingInformation) {
    messages->showLevelNotificationInfoMessageScreen(kNoticeAction);
  } else if (type == 80) {
    // A type without a branch, such as 9 or 27, opens nothing.
    messages->showEulaReminderMessageScreen(false);
  }
}

void SCR_WorkPresenter_C::showStatusNotificationsDetailsScreen() {
  // While a capture is under way the touch is logged and dropped, so no page covers the work
  // screen.
  if (m_captureStarted) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_captureStarted, function: %s",
                      "showStatusNotificationsDetailsScreen");
    return;
  }
  GUI_ScreenManager_C::Instance()->showScreen(
      GUI_ScreenManager_C::isWorkScreen(m_screenId) ? kStatusDetailsFromWork : kStatusDetailsElsewhere, true);
}

void SCR_WorkPresenter_C::showPostponedSystemNotifications() { Notifications()->handlePostponedMessage(); }

void SCR_WorkPresenter_C::handleTestDue() {
  const bool applicationPage = (m_screenId >= 24 && m_screenId <= 31) || m_screenId == 511;
  // The page test comes first, so the notification list is not searched on other pages.
  if (!applicationPage || !Notifications()->hasTestDueIconInNotifyList()) return;
  GUI_ScreenManager_C::Instance()->showActivitySelectionScreen();
  // The selection screen is opened before its tab is chosen. A user who may not run these tests
  // lands on the first tab instead of the third.
  SCR_ActivityAreaDataHandler_C::Instance()->tabItemClicked(
      GUI_UserManagement_C::Instance()->canRunRountineAndOtherTests() ? QML_KeyEvent_E_Regular_Tab3
                                                                      : QML_KeyEvent_E_Regular_Tab1);
}

}  // namespace HMI
