#include "screens/messagescreens/SCR_SystemNotificationsListPresenter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_SystemNotificationsListPresenter.cpp";

constexpr const char* kCritical = "message_critical_header";
constexpr const char* kWarning = "message_warning_header";
constexpr const char* kInformation = "message_information_header";
constexpr const char* kDrillDown = "drill_down_header";
constexpr int kMarkers[] = {30, 60, 120};
constexpr int kServiceUserModePage = 54;
constexpr int kServiceModePage = 45;
constexpr uint16_t kBlockRecord = 50224;
constexpr size_t kBlockClock = 98;
constexpr int kBackKey = 1;  // ReminderActionTopType_E: the message gets a Back key
constexpr int kListPage = 361;

struct Row {
  int first, last;
  const char* label;
  const char* left;
  const char* right;
};

// Types without a row here have an empty label and no icons.
constexpr Row kRows[] = {
    {0, 0, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test failed - Sensitivity"), kCritical,
     kDrillDown},
    {1, 1, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test failed - Repeatability"), kCritical,
     kDrillDown},
    {2, 2, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test failed - Eccentricity"), kCritical,
     kDrillDown},
    {3, 5, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test failed - Balance blocked"), kCritical,
     kDrillDown},
    {6, 7, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Leveling status unknown"), kCritical,
     kDrillDown},
    {8, 8, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Balance out of level"), kCritical,
     kDrillDown},
    {9, 9, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "User blocked"), kCritical, kDrillDown},
    {10, 12, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Calibration due - Balance blocked"),
     kCritical, nullptr},
    {13, 13, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Adjustment failed - Internal"),
     kCritical, kDrillDown},
    {14, 14, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Adjustment failed - External"),
     kCritical, kDrillDown},
    {15, 15, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Adjustment failed - Balance blocked"),
     kCritical, kDrillDown},
    {16, 16, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Balance blocked"), kCritical,
     kDrillDown},
    {17, 17, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error 4 - EEPROM error"), kCritical,
     kDrillDown},
    {18, 18, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error 5 - Wrong cell data"), kCritical,
     kDrillDown},
    {19, 19, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error 6 - No standard calibration"),
     kCritical, kDrillDown},
    {20, 20, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error 7 - Program memory defect"),
     kCritical, kDrillDown},
    {21, 21, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error 9 - Temperature sensor defect"),
     kCritical, kDrillDown},
    {22, 22, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Load cell brand defect"),
     kCritical, kDrillDown},
    {23, 23, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Wrong type data set"), kCritical,
     kDrillDown},
    {24, 24, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Auth"), kCritical, kDrillDown},
    {25, 25, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - RPC"), kCritical, kDrillDown},
    {26, 26, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Wrong user data"), kCritical,
     kDrillDown},
    {31, 31, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test due - Sensitivity"), kWarning,
     kDrillDown},
    {32, 32, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test due - Repeatability"), kWarning,
     kDrillDown},
    {33, 33, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test due - Eccentricity"), kWarning,
     kDrillDown},
    {37, 39, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Balance calibration due"), kWarning,
     kDrillDown},
    {40, 40, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Adjustment due - Internal"), kWarning,
     kDrillDown},
    {41, 41, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Time synchronization failed"), kWarning,
     kDrillDown},
    {42, 42, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Memory full"), kWarning,
     kDrillDown},
    {43, 45, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - NVMEM"), kWarning, kDrillDown},
    {46, 46, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - NVRAM"), kWarning, kDrillDown},
    {47, 47, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Date and time lost"), kWarning,
     kDrillDown},
    {48, 48, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Error - Draft shield"), kWarning,
     kDrillDown},
    {49, 49, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Unexpected startup problem"), kWarning,
     kDrillDown},
    {61, 62, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Service due"), kInformation, kDrillDown},
    {63, 63, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test due soon - Sensitivity"),
     kInformation, kDrillDown},
    {64, 64, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test due soon - Repeatability"),
     kInformation, kDrillDown},
    {65, 65, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test due soon - Eccentricity"),
     kInformation, kDrillDown},
    {66, 68, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Balance calibration due soon"),
     kInformation, kDrillDown},
    {69, 78, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Test weight need to be calibrated"),
     kInformation, kDrillDown},
    {79, 79, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Leveling status unknown"), kInformation,
     kDrillDown},
    {80, 80, QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "License agreement (EULA)"), kInformation,
     kDrillDown},
};

const Row* RowOf(int type) {
  for (const Row& row : kRows) {
    if (type >= row.first && type <= row.last) return &row;
  }
  return nullptr;
}

// The general errors: type, code, critical.
struct GeneralError {
  int type;
  uint32_t code;
  bool critical;
};
constexpr GeneralError kGeneralErrors[] = {
    {17, 4, true},    {18, 5, true},    {19, 6, true},    {20, 7, true},    {21, 9, true},    {22, 16, true},
    {23, 17, true},   {24, 104, true},  {25, 105, true},  {26, 202, false}, {42, 100, false}, {43, 102, false},
    {44, 203, false}, {45, 204, false}, {46, 101, false}, {47, 103, false}, {48, 201, false}, {49, 106, false},
};

struct Indicator {
  int type;
  const char* label;  // a product name, not translated
  const char* value;
  const char* icon;
  bool mainAndSubLine;
};
constexpr Indicator kIndicators[] = {
    {121, "PIVE", QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Connected"),
     "pive_connection_header", false},
    {122, "PIVE", QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Disconnected"),
     "pive_connection_broken_header", false},
    {123, "Vosh", QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Connected"), "vosh_header", true},
    {124, "Vosh", QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Disconnected"), "vosh_header",
     true},
    {125, "Trovanelle Balance", QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Connected"),
     "remote_client_connection_green_header", true},
    {126, "Trovanelle Balance", QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Disconnected"),
     "remote_client_connection_broken_red_header", true},
};

QString Translated(const char* text) {
  return QCoreApplication::translate("HMI::SCR_SystemNotificationsListPresenter_C", text);
}

bool IsMarker(int type) { return type == kMarkers[0] || type == kMarkers[1] || type == kMarkers[2]; }

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

Utilities::SYS_Clock_ST BlockClock() {
  Utilities::SYS_Clock_ST clock{};
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr) return clock;
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  if (settings->GetUserSettingData(kBlockRecord, *record) != 0)
    std::memcpy(&clock, record->bytes + kBlockClock, sizeof clock);
  return clock;  // unread: a zero clock
}

template <class Record>
uint32_t StateWord(void (GUI_AppStateModel_C::*read)(Record&)) {
  auto* model = GUI_ModelManager_C::Instance()->GetAppStateModel();
  if (model == nullptr) return 0;
  Record record{};
  (model->*read)(record);
  uint32_t state = 0;
  std::memcpy(&state, &record, sizeof state);
  return state;
}

}  // namespace

int SCR_SystemNotificationsListPresenter_C::TransferScreenFor(int current) {
  const auto* switched = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  const uint32_t application = switched != nullptr ? switched->getCurrentApplication() : 55;
  switch (application) {
    case 4: {
      const uint32_t state = StateWord(&GUI_AppStateModel_C::getDynamicProcessInfoData);
      if (state == 5) return 32;
      if (state == 1 || state == 8 || state == 11) return 30;
      return current;
    }
    case 7:
      return StateWord(&GUI_AppStateModel_C::getDensityProcessInfoData) == 11 ? 434 : current;
    case 29:
      return StateWord(&GUI_AppStateModel_C::getCurrentSensitivityStateData) == 18 ? 116 : current;
    case 30:
      return StateWord(&GUI_AppStateModel_C::getCurrentRepeatStateData) == 18 ? 118 : current;
    case 31:
      return StateWord(&GUI_AppStateModel_C::getCurrentEccentricityStateData) == 18 ? 123 : current;
    case 40:
      return StateWord(&GUI_AppStateModel_C::getExternalAdjustmentStateData) == 12 ? 158 : current;
    case 41: {
      const uint32_t state = StateWord(&GUI_AppStateModel_C::getInternalAdjustmentStateData);
      if (state == 12) return 156;
      if (state == 11) return 159;
      return current;
    }
    default:
      return 1;
  }
}

void SCR_SystemNotificationsListPresenter_C::LeaveToWorkScreen(int& transferPage) {
  transferPage = TransferScreenFor(transferPage);
  const int page = transferPage;
  if (page == 1)
    GUI_ScreenManager_C::Instance()->goToWorkScreen();
  else
    GUI_ScreenManager_C::Instance()->showScreen(page, true);
}

void SCR_SystemNotificationsListPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  updateIconList(m_iconList);
}

void SCR_SystemNotificationsListPresenter_C::setupScreen() {
  setTabIndex();
  setContentTitle();
  setActionBar();
  setTitleBar();
}

void SCR_SystemNotificationsListPresenter_C::updateIconList(QList<int>& icons) {
  const QList<int> all = SCR_NotificationDataHandler_C::Instance()->getNotificationIconList();
  icons.clear();
  const int last = GUI_ScreenManager_C::Instance()->getLastScreenID();
  const bool indicatorsOnly = last == kServiceUserModePage || last == kServiceModePage;
  for (const int type : all) {
    if (!indicatorsOnly || IsMarker(type) || type > 120) icons.append(type);
  }
}

void SCR_SystemNotificationsListPresenter_C::setContentTitle() {
  const qsizetype count = std::max<qsizetype>(m_iconList.size() - 3, 0);
  Data()->setContentTitleType(0);
  Data()->setContentTitleMainText(
      Translated(QT_TRANSLATE_NOOP("HMI::SCR_SystemNotificationsListPresenter_C", "Notifications (%1)")).arg(count));
}

void SCR_SystemNotificationsListPresenter_C::setTitleBar() {
  Data()->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("notifications_header_dark")));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_SystemNotificationsListPresenter_C::setActionBar() { SetCloseAndOkActionBar(); }

void SCR_SystemNotificationsListPresenter_C::SetCloseAndOkActionBar() {
  Data()->SetActionBarTopTypeChanged(QML_ActionBarTop_E_CloseBackButton);
  Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  Data()->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  Data()->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  Data()->set_saveButtonActive(true);
}

void SCR_SystemNotificationsListPresenter_C::createGenericContentItems(QObject* container) {
  m_container = container;
  removeAllItems(container);
  createSystemNotificationsItems();
}

int SCR_SystemNotificationsListPresenter_C::updateSystemStateWhenVisible() {
  if (m_container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "m_container is null pointer, there must be something wrong.");
    return 0;
  }
  updateSystemNotificationsList();
  return 1;
}

void SCR_SystemNotificationsListPresenter_C::updateSystemNotificationsList() {
  removeAllItems(m_container);
  updateIconList(m_iconList);
  createSystemNotificationsItems();
  setContentTitle();
}

void SCR_SystemNotificationsListPresenter_C::createSystemNotificationsItems() {
  if (m_container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "m_container is null pointer, there must be something wrong.");
    return;
  }
  for (const int type : m_iconList) {
    if (IsMarker(type)) continue;
    if (type > 120) {
      createIndicatorItem(type);
      continue;
    }
    createLeftIconLabelRightIconNewItem(m_container, type, getItemLeftIcon(type), getItemLable(type),
                                        getItemRightIcon(type), true, State_AE);
  }
}

void SCR_SystemNotificationsListPresenter_C::createIndicatorItem(int type) {
  for (const Indicator& indicator : kIndicators) {
    if (indicator.type != type) continue;
    const QString label = QString::fromLatin1(indicator.label);
    if (indicator.mainAndSubLine)
      createLeftIconMainlineSublineNewItem(m_container, type, indicator.icon, label, Translated(indicator.value),
                                           State_AN);
    else
      createLeftIconLabelValueNewItem(m_container, type, indicator.icon, label, Translated(indicator.value), State_AN);
    return;
  }
}

QString SCR_SystemNotificationsListPresenter_C::getItemLable(int type) {
  const Row* row = RowOf(type);
  return row != nullptr ? Translated(row->label) : QString();
}

const char* SCR_SystemNotificationsListPresenter_C::getItemLeftIcon(int type) {
  const Row* row = RowOf(type);
  return row != nullptr ? row->left : nullptr;
}

const char* SCR_SystemNotificationsListPresenter_C::getItemRightIcon(int type) {
  const Row* row = RowOf(type);
  return row != nullptr ? row->right : nullptr;
}

void SCR_SystemNotificationsListPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                    "contentItemClicked", tab, itemIndex);
  const int type = itemIndex;
  // Only a row the list shows opens its message.
  if (IsMarker(type) || !m_iconList.contains(type)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "contentItemClicked: type %d is not listed", type);
    return;
  }
  auto* messages = SCR_MessagePresenter_C::Instance();
  static constexpr uint32_t kTests[] = {29, 30, 31};
  if (type >= 0 && type <= 2) {
    messages->showTestFailMessageScreen(kTests[type], 1, 3, kListPage);
  } else if (type >= 3 && type <= 5) {
    messages->showTestBlockedMessageScreen(kTests[type - 3], BlockClock(), false);
  } else if (type == 6) {
    messages->showLevelNotificationWarningMessageScreen(kBackKey);
  } else if (type == 7) {
    messages->showLevelNotificationErrorMessageScreen(kBackKey);
  } else if (type == 8) {
    messages->showBalanceOutLevelNotificationMessageScreen(kBackKey);
  } else if (type >= 10 && type <= 12) {
    messages->showCalibrationDueBlockedMessageScreen(static_cast<unsigned char>(type - 10), kBackKey);
  } else if (type == 13) {
    messages->showInternalAdjustmentFailMessageScreen(kListPage);
  } else if (type == 14) {
    messages->showExternalAdjustmentFailMessageScreen(kListPage);
  } else if (type == 15) {
    messages->showTestBlockedMessageScreen(41, BlockClock(), false);
  } else if (type == 16) {
    messages->showBalanceBlockedManually();
  } else if (type >= 31 && type <= 33) {
    messages->showSchedulerDueMessageScreen(type, kBackKey);
  } else if (type >= 37 && type <= 39) {
    messages->showCalibrationExpiredMessageScreen(static_cast<unsigned char>(type - 37), kBackKey);
  } else if (type == 40) {
    messages->showAdjustmentDueNoticeMessageScreen(kBackKey);
  } else if (type == 41) {
    messages->showTimeSynchronizationFail_DueNoticeMessageScreen(kBackKey);
  } else if (type == 61 || type == 62) {
    messages->showNextServiceDueMessageScreen(true);
  } else if (type >= 63 && type <= 65) {
    messages->showSchedulerReminderMessageScreen(type, kBackKey);
  } else if (type >= 66 && type <= 68) {
    messages->showCalibrationReminderMessageScreen(static_cast<unsigned char>(type - 66), true);
  } else if (type >= 69 && type <= 78) {
    messages->showTestWeightReminderMessageScreen(static_cast<unsigned char>(type - 69), true);
  } else if (type == 79) {
    messages->showLevelNotificationInfoMessageScreen(kBackKey);
  } else if (type == 80) {
    messages->showEulaReminderMessageScreen(true);
  } else {
    for (const GeneralError& error : kGeneralErrors) {
      if (error.type == type)
        messages->showGeneralErrorScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(error.code), kBackKey,
                                         error.critical);
    }
  }
}

void SCR_SystemNotificationsListPresenter_C::BackButtonHandler() {
  if (!SCR_NotificationDataHandler_C::Instance()->notifyListFromWorkScreen()) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  LeaveToWorkScreen(m_transferPage);
}

void SCR_SystemNotificationsListPresenter_C::ConfirmButtonHandler() { BackButtonHandler(); }

}  // namespace HMI
