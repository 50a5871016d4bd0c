#include "screens/messagescreens/SCR_NotificationDataHandler.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_DeviceUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_NotificationDataHandler.cpp";
constexpr int kErrorMarker = 30;
constexpr int kInformationMarker = 60;
constexpr int kServiceMarker = 120;
constexpr int kServiceApplication = 28;
constexpr int kProductionApplication = 53;

constexpr int kSchedulerHeader = 60;
constexpr int kNoApplication = 55;
constexpr int kLoginPage = 219;
constexpr int kDynamicResultPage = 32;
constexpr int kServiceInUserModePage = 54;
constexpr int kServiceWorkPage = 45;
constexpr uint32_t kStateNone = 0;
constexpr uint32_t kStateBlocked = 6;
constexpr uint32_t kStateLoggedOut = 7;
constexpr int kTestsTab = 23;
constexpr int kApplicationsTab = 21;
constexpr int kOutOfLevelIcon = 8;
constexpr int kLevelingWarningIcon = 6;
constexpr int kLevelingErrorIcon = 7;
constexpr int kLevelingInfoIcon = 79;
constexpr int kFromNotifications = 4;
constexpr int kFromScheduler = 2;
constexpr uint16_t kBlockOnExpiryItem = 60124;
constexpr uint16_t kBlockRecordItem = 50224;

bool IsMarker(int type) { return type == kErrorMarker || type == kInformationMarker || type == kServiceMarker; }
bool InRange(int type, int first, int last) { return type >= first && type <= last; }

void Record(const std::string& name) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::" + name);
}
void Record(const char* name, int64_t arg) {
  BalanceBusiness::SYS_CallRecorder::Record((std::string("SCR_NotificationDataHandler_C::") + name).c_str(), arg);
}

SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_ActivityAreaDataHandler_C* ActivityArea() { return SCR_ActivityAreaDataHandler_C::Instance(); }
bool UserManagementActive() { return GUI_UserManagement_C::Instance()->isActived(); }
int CurrentPage() { return Screens()->getCurrentScreenID(); }
bool WorkScreenCurrent() { return GUI_ScreenManager_C::isWorkScreen(CurrentPage()); }

BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

uint32_t BalanceState() {
  auto* balance = Balance();
  return balance != nullptr ? static_cast<uint32_t>(balance->GetCurrentBalanceState()) : kStateNone;
}

// The first four bytes of a user data item; zeros when it cannot be read.
std::array<uint8_t, 4> ItemHead(uint16_t id) {
  std::array<uint8_t, 4> head{};
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr) return head;
  auto item = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(item->bytes, 0, sizeof item->bytes);
  if (settings->GetUserSettingData(id, *item) == 0) return head;
  std::memcpy(head.data(), item->bytes, head.size());
  return head;
}

// The due test of a reminder and the reminder of a due test: 31/63, 32/64, 33/65.
int DueOfReminder(int reminder) { return reminder == 64 ? 32 : (reminder == 65 ? 33 : 31); }
int ReminderOfDue(int due) { return due == 32 ? 64 : (due == 33 ? 65 : 63); }

// The icon of a general error code; -1 for a code without one.
int GeneralErrorIcon(uint32_t code) {
  static constexpr std::pair<uint32_t, int> kIcons[] = {
      {4, 17},   {5, 18},   {6, 19},   {7, 20},   {9, 21},   {16, 22},  {17, 23},  {100, 42}, {101, 46},
      {102, 43}, {103, 47}, {104, 24}, {105, 25}, {106, 49}, {201, 48}, {202, 26}, {203, 44}, {204, 45},
  };
  for (const auto& [error, icon] : kIcons) {
    if (error == code) return icon;
  }
  return -1;
}

template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}

// Byte by byte, so a list of other length or any differing entry counts as a change.
template <>
bool Same(const QList<bool>& a, const QList<bool>& b) {
  return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.constData(), b.constData(), a.size()) == 0);
}

uint32_t CurrentApplication() {
  auto* models = GUI_ModelManager_C::Instance();
  auto* appSwitch = models != nullptr ? models->GetAppSwitchModel() : nullptr;
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : 0;
}

QByteArray LevelName(int level, const char* middleName) {
  const QByteArray name(middleName);
  switch (level) {
    case 0:
      return "TopLevel" + name;
    case 1:
      return name;
    case 2:
      // The bottom level's label and value lists have names of their own.
      if (name == "MessageLabelTextList") return "BottomLabelTextList";
      if (name == "MessageValueTextList") return "BottomValueTextList";
      return "BottomLevel" + name;
    default:
      return {};
  }
}

}  // namespace

SCR_NotificationDataHandler_C* SCR_NotificationDataHandler_C::Instance() {
  static SCR_NotificationDataHandler_C* instance = new SCR_NotificationDataHandler_C;
  return instance;
}

SCR_NotificationDataHandler_C::SCR_NotificationDataHandler_C() = default;

#define SCR_NOTIFY_DEFINE_WRITE(name, type, level)                    \
  void SCR_NotificationDataHandler_C::set_##name(const type& value) { \
    if (Same<type>(m_##name, value)) return;                          \
    m_##name = value;                                                 \
    emit name##Changed();                                             \
  }
SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DEFINE_WRITE)
#undef SCR_NOTIFY_DEFINE_WRITE

bool SCR_NotificationDataHandler_C::setLevelProperty(int level, const char* middleName, const QVariant& value) {
  const QByteArray name = LevelName(level, middleName);
  if (name.isEmpty() || metaObject()->indexOfProperty(name.constData()) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NotifyScreenData has no property %s on level %d",
                      middleName, level);
    return false;
  }
  return setProperty(name.constData(), value);
}

QVariant SCR_NotificationDataHandler_C::levelProperty(int level, const char* middleName) const {
  const QByteArray name = LevelName(level, middleName);
  return name.isEmpty() ? QVariant() : property(name.constData());
}

// --- notification icons ------------------------------------------------------------------

void SCR_NotificationDataHandler_C::saveNotificationIconType(int type, bool add) {
  if (add) {
    if (m_notificationIcons.contains(type)) return;
    qsizetype at = -1;
    if (type < kErrorMarker) {
      at = 0;
    } else if (type < kInformationMarker) {
      at = m_notificationIcons.indexOf(kErrorMarker) + 1;
    } else if (type < kServiceMarker) {
      at = m_notificationIcons.indexOf(kInformationMarker) + 1;
    } else {
      const qsizetype marker = m_notificationIcons.indexOf(kServiceMarker);
      if (marker >= 0) at = marker + 1;
    }
    if (at >= 0) {
      m_notificationIcons.insert(at, type);
      if (type < kServiceMarker)
        GUI_DeviceUtility_C::Instance()->beepOnFeedback();
      else
        GUI_DeviceUtility_C::Instance()->beepOnKey();
    }
  } else if (!IsMarker(type)) {
    m_notificationIcons.removeOne(type);
  }
  updateStatusLight();
}

void SCR_NotificationDataHandler_C::updateStatusLight() {
  auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance();
  auto* settings = provider->GetSettingAccessIface();
  const uint32_t mode = settings != nullptr ? settings->GetOperatingMode() : 0;
  if (mode == 1 || mode == 2 || CurrentApplication() == kProductionApplication) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                      " No status info notification in service/production mode.");
    return;
  }
  int kind = 2;
  for (int type : m_notificationIcons) {
    if (type == kErrorMarker || type == kInformationMarker) continue;
    kind = type < kErrorMarker ? 0 : (type < kInformationMarker ? 1 : 2);
    break;
  }
  if (auto* balance = provider->GetBalanceAccessIface())
    balance->ShowSolidGlimbar(static_cast<BalanceBusiness::GlimbarType>(kind));
}

int SCR_NotificationDataHandler_C::getSingleNotificationIcon() const {
  const uint32_t application = CurrentApplication();
  if (application == kServiceApplication || application == kProductionApplication) {
    for (int type : m_notificationIcons) {
      if (type > kServiceMarker) return type;
    }
    return kErrorMarker;
  }
  if (m_notificationIcons.size() != 4) return kErrorMarker;
  for (int type : m_notificationIcons) {
    if (!IsMarker(type)) return type;
  }
  return kErrorMarker;
}

bool SCR_NotificationDataHandler_C::hasTestDueIconInNotifyList() const {
  return std::any_of(m_notificationIcons.begin(), m_notificationIcons.end(),
                     [](int type) { return type >= 31 && type <= 33; });
}

// --- the scheduler list ----------------------------------------------------------------------

void SCR_NotificationDataHandler_C::saveSchedulerIconType(int type, bool add) {
  Record("saveSchedulerIconType " + std::to_string(type) + (add ? " 1" : " 0"));
  schedulerIcon(type, add);
}

void SCR_NotificationDataHandler_C::schedulerIcon(int type, bool add) {
  if (add) {
    if (type < kErrorMarker || m_schedulerIcons.contains(type)) return;
    const qsizetype at = type < kInformationMarker ? 0 : m_schedulerIcons.indexOf(kSchedulerHeader) + 1;
    m_schedulerIcons.insert(at, type);
  } else if (type != kErrorMarker && type != kSchedulerHeader) {
    m_schedulerIcons.removeOne(type);
  }
}

bool SCR_NotificationDataHandler_C::AddSchedulerItem(int type) {
  schedulerIcon(type, true);
  return m_schedulerIcons.size() > 2;
}

void SCR_NotificationDataHandler_C::clearSchedulerList() {
  Record("clearSchedulerList");
  m_schedulerIcons = {kSchedulerHeader};
}

void SCR_NotificationDataHandler_C::removeEverywhere(int type) {
  saveNotificationIconType(type, false);
  schedulerIcon(type, false);
}

void SCR_NotificationDataHandler_C::schedulerListItemClicked(int type) {
  auto* messages = Messages();
  messages->hide();
  // The type comes from QML: only an item the list holds opens its message.
  if (IsMarker(type) || !m_schedulerIcons.contains(type)) return;
  if (InRange(type, 31, 33)) {
    messages->showSchedulerDueMessageScreen(type, kFromScheduler);
  } else if (InRange(type, 34, 36)) {
    messages->showCalibrationDueWillBlockMessageScreen(static_cast<unsigned char>(type - 34));
  } else if (InRange(type, 37, 39)) {
    messages->showCalibrationExpiredMessageScreen(static_cast<unsigned char>(type - 37), kFromScheduler);
  } else if (InRange(type, 63, 65)) {
    messages->showSchedulerReminderMessageScreen(type, kFromScheduler);
  }
}

// --- lookups ---------------------------------------------------------------------------------

int SCR_NotificationDataHandler_C::getTestFailiureAppId(int type) {
  switch (type) {
    case 0:
    case 31:
    case 63:
      return 29;
    case 1:
    case 32:
    case 64:
      return 30;
    case 2:
    case 33:
    case 65:
      return 31;
    default:
      return kNoApplication;
  }
}

int SCR_NotificationDataHandler_C::GetSchedulerIcon(uint32_t application, bool due) {
  switch (application) {
    case 29:
      return due ? 31 : 63;
    case 30:
      return due ? 32 : 64;
    case 31:
      return due ? 33 : 65;
    default:
      return 31;
  }
}

int SCR_NotificationDataHandler_C::GetTestWeightIcon(BalanceInterface::BalanceEvent_E event) {
  if (event >= 600 && event <= 609) return static_cast<int>(event) - 531;
  if (event >= 500 && event <= 509) return static_cast<int>(event) - 431;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "appType = %d is wrong.", static_cast<int>(event));
  return 69;
}

bool SCR_NotificationDataHandler_C::isMainWorkScreen(int page) { return InRange(page, 24, 31) || page == 511; }

// --- tests due and due soon ------------------------------------------------------------------

void SCR_NotificationDataHandler_C::updateTestDue() {
  const bool due = hasTestDueIconInNotifyList();
  auto* area = ActivityArea();
  area->set_testDue(due);
  if (due) area->set_isLogoutShow(UserManagementActive());
}

void SCR_NotificationDataHandler_C::handleSchedulerDue(int type) {
  Record("handleSchedulerDue", type);
  saveNotificationIconType(type, true);
  ActivityArea()->set_testDue(true);
  ActivityArea()->set_isLogoutShow(UserManagementActive());
  removeEverywhere(ReminderOfDue(type));
  const bool several = AddSchedulerItem(type);
  // Away from a work screen the postponed replay shows it.
  if (!WorkScreenCurrent()) return;
  if (several) {
    Messages()->showSchedulerGroupList();
    return;
  }
  const uint32_t state = BalanceState();
  if (UserManagementActive() && (state == kStateNone || state == kStateLoggedOut || state == kStateBlocked)) return;
  Messages()->showSchedulerDueMessageScreen(type, kFromNotifications);
}

void SCR_NotificationDataHandler_C::handleSchedulerReminder(int type) {
  Record("handleSchedulerReminder", type);
  saveNotificationIconType(type, true);
  removeEverywhere(DueOfReminder(type));
  updateTestDue();
  const bool several = AddSchedulerItem(type);
  if (!WorkScreenCurrent()) return;
  if (several)
    Messages()->showSchedulerGroupList();
  else
    Messages()->showSchedulerReminderMessageScreen(type, 0);
}

void SCR_NotificationDataHandler_C::handleSchedulerOK(uint32_t application) {
  Record("handleSchedulerOK", application);
  std::array<int, 2> gone{31, -1};
  if (application == 29) gone = {63, 31};
  if (application == 30) gone = {64, 32};
  if (application == 31) gone = {65, 33};
  for (const int type : gone) {
    if (type >= 0) saveNotificationIconType(type, false);
  }
  updateTestDue();
  for (const int type : gone) {
    if (type >= 0) schedulerIcon(type, false);
  }
}

// --- weighing profiles -----------------------------------------------------------------------

void SCR_NotificationDataHandler_C::handleWeighingProfileDue(int type) {
  Record("handleWeighingProfileDue", type);
  if (!InRange(type, 37, 39)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "handleWeighingProfileDue: no profile of icon %d",
                      type);
    return;
  }
  const int profile = type - 37;
  const bool blockOnExpiry = UserManagementActive() && ItemHead(kBlockOnExpiryItem)[0] != 0;
  const auto block = ItemHead(kBlockRecordItem);
  uint32_t blocked = 0;
  std::memcpy(&blocked, block.data(), sizeof blocked);
  saveNotificationIconType(type, true);
  saveNotificationIconType(10 + profile, false);
  saveNotificationIconType(66 + profile, false);
  if (blocked != 0) {
    schedulerIcon(34 + profile, false);
    schedulerIcon(type, false);
    return;
  }
  bool several = false;
  if (blockOnExpiry) {
    if (auto* balance = Balance())
      (void)balance->SaveBlockBalanceReason(static_cast<BalanceInterface::BalanceBlockReason_E>(6 + profile));
    schedulerIcon(type, false);
    schedulerIcon(66 + profile, false);
    several = AddSchedulerItem(34 + profile);
  } else {
    schedulerIcon(34 + profile, false);
    schedulerIcon(66 + profile, false);
    several = AddSchedulerItem(type);
  }
  if (!WorkScreenCurrent()) return;
  if (several)
    Messages()->showSchedulerGroupList();
  else if (blockOnExpiry)
    Messages()->showCalibrationDueWillBlockMessageScreen(static_cast<unsigned char>(profile));
  else
    Messages()->showCalibrationExpiredMessageScreen(static_cast<unsigned char>(profile), 0);
}

void SCR_NotificationDataHandler_C::handleWeighingProfileReminder(int type) {
  Record("handleWeighingProfileReminder", type);
  const int profile = type - 66;
  saveNotificationIconType(type, true);
  saveNotificationIconType(37 + profile, false);
  saveNotificationIconType(10 + profile, false);
  schedulerIcon(37 + profile, false);
}

void SCR_NotificationDataHandler_C::handleWeighingProfileOK(int type) {
  Record("handleWeighingProfileOK", type);
  const int profile = type - 66;
  // The profile is in order: its reminder goes with the expired and blocked icons.
  saveNotificationIconType(type, false);
  saveNotificationIconType(37 + profile, false);
  saveNotificationIconType(10 + profile, false);
  schedulerIcon(37 + profile, false);
}

// --- blocking --------------------------------------------------------------------------------

void SCR_NotificationDataHandler_C::handleBlockBalance(BalanceInterface::BalanceBlockReason_E reason) {
  Record("handleBlockBalance", static_cast<int64_t>(reason));
  auto* login = SCR_UserManagerDataHandler_C::Instance();
  login->set_userName(QString());
  login->set_passWord(QString());
  login->set_userLoginButtonState(false);
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                      "handleBlockBalance");
    return;
  }
  (void)balance->BlockBalance(reason);  // the business layer reports the block as an event
  const int why = static_cast<int>(reason);
  if (why == 1) {
    saveNotificationIconType(16, true);
  } else if (why == 2) {
    saveNotificationIconType(15, true);
    saveNotificationIconType(13, false);
  } else if (InRange(why, 3, 5)) {
    // Sensitivity, repeatability, eccentricity: blocked, failed, due and due-soon icons.
    const int test = why - 3;
    saveNotificationIconType(why, true);
    for (const int type : {test, 31 + test, 63 + test}) saveNotificationIconType(type, false);
  } else if (InRange(why, 6, 8)) {
    const int profile = why - 6;
    saveNotificationIconType(10 + profile, true);
    for (const int type : {37 + profile, 66 + profile}) saveNotificationIconType(type, false);
  }
}

void SCR_NotificationDataHandler_C::handleUnBlockBalanceDone() {
  Record("handleUnBlockBalanceDone");
  saveNotificationIconType(16, false);
  static constexpr std::pair<int, int> kReplaced[] = {{10, 37}, {11, 38}, {12, 39}, {3, 0}, {4, 1}, {5, 2}, {15, 13}};
  for (const auto& [blocked, unblocked] : kReplaced) {
    if (!m_notificationIcons.contains(blocked)) continue;
    saveNotificationIconType(blocked, false);
    saveNotificationIconType(unblocked, true);
  }
}

// --- general errors --------------------------------------------------------------------------

void SCR_NotificationDataHandler_C::handleGeneralError(bool show) {
  Record("handleGeneralError", show ? 1 : 0);
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                      "handleGeneralError");
    return;
  }
  unsigned first = 0;
  unsigned second = 0;
  const auto code = balance->GetLastFatalError(first, second);
  const bool present = second != 0;
  const int icon = GeneralErrorIcon(static_cast<uint32_t>(code));
  if (icon >= 0) saveNotificationIconType(icon, present);
  auto* messages = Messages();
  if (messages->isCritrcalErrorMessageShow()) {
    // The core forgets the critical message when its level closes, so a later error shows again.
    if (!present) messages->hide();
    return;
  }
  if (show && present) {
    if (static_cast<uint32_t>(code) == 7)
      messages->showRestartErrorScreen(code, kFromNotifications, true);
    else
      messages->showGeneralErrorScreen(code, kFromNotifications, true);
  } else if (static_cast<uint32_t>(code) == 103) {
    messages->showGeneralErrorScreen(code, kFromNotifications, false);
  }
}

// --- levelling -------------------------------------------------------------------------------

namespace {

bool LevelingMessageMayShow() {
  const int page = CurrentPage();
  return GUI_ScreenManager_C::isWorkScreen(page) || page == kLoginPage;
}

}  // namespace

void SCR_NotificationDataHandler_C::handleLevelingOutOfCircle() {
  Record("handleLevelingOutOfCircle");
  outOfCircle();
}

void SCR_NotificationDataHandler_C::outOfCircle() {
  saveNotificationIconType(kOutOfLevelIcon, true);
  if (LevelingMessageMayShow() || CurrentPage() == kDynamicResultPage) {
    m_outOfLevelPostponed = false;
    Messages()->showBalanceOutLevelNotificationMessageScreen(kFromNotifications);
  } else {
    m_outOfLevelPostponed = true;
  }
}

void SCR_NotificationDataHandler_C::handleLevelingInCircle() {
  Record("handleLevelingInCircle");
  inCircle();
}

void SCR_NotificationDataHandler_C::inCircle() {
  m_outOfLevelPostponed = false;
  saveNotificationIconType(kOutOfLevelIcon, false);
  if (Messages()->isOutOfLevelingMessageShow()) Messages()->hide();
}

void SCR_NotificationDataHandler_C::handleLevelingReminderOff() {
  Record("handleLevelingReminderOff");
  m_outOfLevelPostponed = false;
  saveNotificationIconType(kOutOfLevelIcon, false);
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareStatusInfo() {
  Record("handleLevelingHardwareStatusInfo");
  saveNotificationIconType(kOutOfLevelIcon, false);
  saveNotificationIconType(kLevelingInfoIcon, true);
  saveNotificationIconType(kLevelingWarningIcon, false);
  saveNotificationIconType(kLevelingErrorIcon, false);
  m_outOfLevelPostponed = false;
  m_levelingHardwarePostponed = !LevelingMessageMayShow();
  m_postponedLevelingIcon = kLevelingInfoIcon;
}

void SCR_NotificationDataHandler_C::levelingHardwareProblem(int icon) {
  const int other = icon == kLevelingErrorIcon ? kLevelingWarningIcon : kLevelingErrorIcon;
  saveNotificationIconType(kOutOfLevelIcon, false);
  saveNotificationIconType(kLevelingInfoIcon, false);
  saveNotificationIconType(icon, true);
  saveNotificationIconType(other, false);
  if (LevelingMessageMayShow()) {
    m_outOfLevelPostponed = false;
    m_levelingHardwarePostponed = false;
    showLevelingHardwareMessage(icon);
  } else {
    m_levelingHardwarePostponed = true;
    m_postponedLevelingIcon = icon;
    m_outOfLevelPostponed = false;
  }
}

void SCR_NotificationDataHandler_C::showLevelingHardwareMessage(int icon) {
  if (icon == kLevelingErrorIcon)
    Messages()->showLevelNotificationErrorMessageScreen(kFromNotifications);
  else if (icon == kLevelingWarningIcon)
    Messages()->showLevelNotificationWarningMessageScreen(kFromNotifications);
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareWarning() {
  Record("handleLevelingHardwareWarning");
  levelingHardwareProblem(kLevelingWarningIcon);
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareError() {
  Record("handleLevelingHardwareError");
  levelingHardwareProblem(kLevelingErrorIcon);
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareOK(bool levelled) {
  Record("handleLevelingHardwareOK", levelled ? 1 : 0);
  for (const int type : {kLevelingInfoIcon, kLevelingWarningIcon, kLevelingErrorIcon})
    saveNotificationIconType(type, false);
  m_levelingHardwarePostponed = false;
  if (levelled)
    inCircle();
  else
    outOfCircle();
}

// --- test weights and the automatic adjustment -------------------------------------------------

void SCR_NotificationDataHandler_C::handleTestWeightReminder(BalanceInterface::BalanceEvent_E event) {
  Record("handleTestWeightReminder", event);
  saveNotificationIconType(GetTestWeightIcon(event), true);
}

void SCR_NotificationDataHandler_C::handleTestWeightOK(BalanceInterface::BalanceEvent_E event) {
  Record("handleTestWeightOK", event);
  saveNotificationIconType(GetTestWeightIcon(event), false);
}

void SCR_NotificationDataHandler_C::handleAutomaticAdjustmentDue(int type) {
  Record("handleAutomaticAdjustmentDue", type);
  saveNotificationIconType(type, true);
}

// --- start-up, login and logout ----------------------------------------------------------------

void SCR_NotificationDataHandler_C::openTestsOrPostpone(int page) {
  if (!hasTestDueIconInNotifyList()) {
    m_testDuePostponed = false;
    return;
  }
  if (!isMainWorkScreen(page)) {
    m_testDuePostponed = true;
    return;
  }
  m_testDuePostponed = false;
  Screens()->showActivitySelectionScreen();
  ActivityArea()->tabItemClicked(GUI_UserManagement_C::Instance()->canRunRountineAndOtherTests() ? kTestsTab
                                                                                                 : kApplicationsTab);
}

void SCR_NotificationDataHandler_C::handleBalanceStartupDone() {
  Record("handleBalanceStartupDone");
  if (UserManagementActive()) return;  // the login replays them
  openTestsOrPostpone(CurrentPage());
}

void SCR_NotificationDataHandler_C::handleUserLogin() {
  Record("handleUserLogin");
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Event Handle: >User Login.");
  openTestsOrPostpone(CurrentPage());
  if (!hasTestDueIconInNotifyList()) ActivityArea()->set_testDue(false);
}

void SCR_NotificationDataHandler_C::handleUserLogout() {
  Record("handleUserLogout");
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Event Handle: >User Logout.");
  m_testDuePostponed = false;
}

// --- the postponed replay ----------------------------------------------------------------------

void SCR_NotificationDataHandler_C::handlePostponedMessage() {
  Record("handlePostponedMessage");
  const int page = CurrentPage();
  const bool serviceApplication = page == kServiceInUserModePage || page == kServiceWorkPage;
  auto* messages = Messages();
  if (m_outOfLevelPostponed) {
    m_outOfLevelPostponed = false;
    if (!serviceApplication) messages->showBalanceOutLevelNotificationMessageScreen(kFromNotifications);
  }
  // The levelling hardware's warning or error comes back like the out-of-level message.
  if (m_levelingHardwarePostponed) {
    m_levelingHardwarePostponed = false;
    if (!serviceApplication) showLevelingHardwareMessage(m_postponedLevelingIcon);
  }
  if (page == kLoginPage || BalanceState() == kStateLoggedOut) return;
  const QList<int> items = m_schedulerIcons;
  if (items.size() > 2) {
    messages->showSchedulerGroupList();
    return;
  }
  if (items.size() == 2) {
    const int type = items[0] != kSchedulerHeader ? items[0] : items[1];
    if (InRange(type, 31, 33)) {
      m_testDuePostponed = false;
      messages->showSchedulerDueMessageScreen(type, kFromNotifications);
      return;
    }
    if (InRange(type, 34, 36)) {
      messages->showCalibrationDueWillBlockMessageScreen(static_cast<unsigned char>(type - 34));
      return;
    }
    if (InRange(type, 37, 39)) {
      messages->showCalibrationExpiredMessageScreen(static_cast<unsigned char>(type - 37), 0);
      return;
    }
    if (InRange(type, 63, 65)) {
      messages->showSchedulerReminderMessageScreen(type, 0);
      return;
    }
  }
  if (!hasTestDueIconInNotifyList()) {
    m_testDuePostponed = false;
  } else if (m_testDuePostponed) {
    openTestsOrPostpone(page);
  }
}

}  // namespace HMI
