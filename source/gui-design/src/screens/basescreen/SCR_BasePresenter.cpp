#include "screens/basescreen/SCR_BasePresenter.h"

#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/messagescreens/SCR_SleepModePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/basescreen/SCR_BasePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kDefaultWorkPage = 24;
constexpr int kTargetCapturePage = 36;
constexpr int kProductionWorkPage = 38;
constexpr int kAutoTriggerPage = 40;
constexpr int kServiceWorkPage = 45;
constexpr int kServiceInUserModePage = 54;
constexpr int kDynamicResultPage = 32;
constexpr int kTriggeredAdjustmentResultPage = 157;
constexpr int kTriggeredAsFoundFailurePage = 160;

constexpr uint32_t kFatalErrorWithSource = 250;
constexpr uint32_t kServiceTestFinished = 7;
constexpr uint32_t kKeyControlStartType = 6;
constexpr uint32_t kTriggeredAdjustmentDone = 12;
constexpr uint32_t kTriggeredAsFoundDone = 11;
constexpr uint32_t kAdjustmentError = 2;
constexpr BalanceInterface::BalanceEvent_E kPublishProblemEvent = 134;
constexpr BalanceBusiness::APP_ApplicationType_E kServiceApplication = BalanceBusiness::APP_TYPE_SERVICE;
constexpr auto kServiceTestDone = static_cast<BalanceBusiness::APP_OperationEvent_E>(26);
constexpr int kLogoutKeepsSerialA = 61;
constexpr int kLogoutKeepsSerialB = 217;

constexpr uint16_t kBlockReasonItem = 50224;
constexpr uint16_t kBalanceSettingsItem = 60023;
constexpr size_t kBalanceLanguage = 12;
constexpr uint16_t kLevelRecordItem = 60123;

// Balance events and the messages and pages their reactions look at.
constexpr int kDelayedReactionMs = 200;
constexpr int kPublishBusyPage = 500;
constexpr int kSoftwareInstallPage = 385;
constexpr int kMaintenanceTopPage = 362;
constexpr int kPrinterProblemSerial = 127;
constexpr int kPublishRetrySerial = 128;
constexpr int kFileServerRetrySerial = 220;
constexpr int kPowerSavingKeptSerial = 61;
constexpr int kProductionUpdateSerial = 148;
constexpr int kUsbStorageLogicalType = 2;
// The production update's stick request, in Chinese and in English, as the business
// layer words it.
constexpr const char kConnectUsbStorage[] = "请连接USB存储设备。\nPlease connect a USB storage device.";
constexpr uint16_t kAdjustmentFailSettingItem = 61156;

// The work page of each application 1 to 41; 0 marks those without one of their own.
constexpr std::array<int, 41> kWorkPages = [] {
  std::array<int, 41> pages{};
  auto set = [&](uint32_t application, int page) { pages[application - 1] = page; };
  set(1, 25);
  set(3, 29);
  set(4, 30);
  set(7, 27);
  set(9, 511);
  set(11, 26);
  set(19, 28);
  set(26, 31);
  set(29, 35);
  set(30, 33);
  set(31, 34);
  set(40, 41);
  set(41, 39);
  return pages;
}();

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
SCR_NotificationDataHandler_C* Notifications() { return SCR_NotificationDataHandler_C::Instance(); }

// A user data item read whole; zeros when it cannot be read.
std::unique_ptr<BalanceBusiness::BALTypes> ReadItem(BalanceInterface::UI_SettingAccess_I& settings, uint16_t id) {
  auto item = std::make_unique<BalanceBusiness::BALTypes>();
  (void)settings.GetUserSettingData(id, *item);  // an unreadable item reads as zeros
  return item;
}

uint32_t U32At(const BalanceBusiness::BALTypes& item, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, item.bytes + offset, sizeof value);
  return value;
}

}  // namespace

SCR_BasePresenter_C::SCR_BasePresenter_C(int page) : GUI_QMLDefinitions_C(nullptr), m_screenId(page) {
  auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance();
  m_balanceAccess = provider->GetBalanceAccessIface();
  m_settingAccess = provider->GetSettingAccessIface();
}

SCR_BasePresenter_C::~SCR_BasePresenter_C() {
  m_balanceAccess = nullptr;
  m_settingAccess = nullptr;
  m_containerObject = nullptr;
}

bool SCR_BasePresenter_C::balanceAccessReady(const char* function) const {
  if (m_balanceAccess != nullptr) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", function);
  return false;
}

bool SCR_BasePresenter_C::settingAccessReady(const char* function) const {
  if (m_settingAccess != nullptr) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", function);
  return false;
}

// ---------------------------------------------------------------- entries

void SCR_BasePresenter_C::handleQMLKeyPress(QML_KeyEvent_E key) {
  if (!balanceAccessReady("handleQMLKeyPress")) return;
  handleKeyEvent(key);
}

void SCR_BasePresenter_C::processCustomEvent(int type) {
  if (!balanceAccessReady("processCustomEvent")) return;
  handleCustomEvent(type);
}

// ---------------------------------------------------------------- keys

void SCR_BasePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (!balanceAccessReady("handleKeyEvent")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Home:
      handleHomeKey();
      return;
    case QML_KeyEvent_E_Regular_WeightCapture:
      Screens()->showScreen(kTargetCapturePage, false);
      return;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "pressed key is %d, see GUI_TypeDefinitions_C for detail.",
                        static_cast<int>(key));
      return;
  }
}

void SCR_BasePresenter_C::handleHomeKey() {
  if (!balanceAccessReady("handleHomeKey")) return;
  Screens()->goToHomeScreen();
}

// ---------------------------------------------------------------- balance events

namespace {

using Event = BalanceInterface::BalanceEvent_E;

struct IconChange {
  int icon{-1};  // -1: none
  bool on{false};
};
constexpr IconChange Set(int icon) { return {icon, true}; }
constexpr IconChange Clear(int icon) { return {icon, false}; }

using Reaction = void (*)(SCR_BasePresenter_C& screen, Event event);

// One row of the screen-independent reactions: events first to last change the icons in
// order, then react, then, when asked, the screen updates what it shows.
struct BalanceEventRow {
  Event first;
  Event last;
  std::array<IconChange, 3> icons{};
  Reaction react{nullptr};
  bool updateAfter{false};
};

}  // namespace

void SCR_BasePresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (!settingAccessReady("handleBalanceEvent") || !balanceAccessReady("handleBalanceEvent")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  const uint32_t mode = m_settingAccess->GetOperatingMode();
  if (mode == 1 || mode == 2) return;  // production and service modes
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent of basePresent, event:%d",
                    static_cast<int>(event));
  using S = SCR_BasePresenter_C;
  static constexpr BalanceEventRow kRows[] = {
      {30, 30, {}, [](S&, Event) { Notifications()->handleLevelingInCircle(); }, true},
      {31, 31, {}, [](S& s, Event) { s.outOfLevel(); }, true},
      {34, 34, {Set(61)}},
      {35, 35, {Set(62)}},
      {36, 36, {Clear(61)}},
      {37, 37, {Clear(62)}},
      {38, 38, {Set(0)}},
      {39, 39, {Set(2)}},
      {40, 40, {Set(1)}},
      {41, 41, {Clear(0)}},
      {42, 42, {Clear(2)}},
      {43, 43, {Clear(1)}},
      {44, 44, {}, [](S&, Event) { Notifications()->handleSchedulerReminder(63); }},
      {45, 45, {}, [](S&, Event) { Notifications()->handleSchedulerDue(31); }},
      {46, 46, {}, [](S&, Event) { Notifications()->handleSchedulerOK(29); }},
      {47, 47, {}, [](S&, Event) { Notifications()->handleSchedulerReminder(64); }},
      {48, 48, {}, [](S&, Event) { Notifications()->handleSchedulerDue(32); }},
      {49, 49, {}, [](S&, Event) { Notifications()->handleSchedulerOK(30); }},
      {50, 50, {}, [](S&, Event) { Notifications()->handleSchedulerReminder(65); }},
      {51, 51, {}, [](S&, Event) { Notifications()->handleSchedulerDue(33); }},
      {52, 52, {}, [](S&, Event) { Notifications()->handleSchedulerOK(31); }},
      {53, 53, {}, [](S&, Event) { Notifications()->handleWeighingProfileReminder(66); }},
      {54, 54, {}, [](S&, Event) { Notifications()->handleWeighingProfileDue(37); }},
      {55, 55, {}, [](S&, Event) { Notifications()->handleWeighingProfileOK(66); }},
      {56, 56, {}, [](S&, Event) { Notifications()->handleWeighingProfileReminder(67); }},
      {57, 57, {}, [](S&, Event) { Notifications()->handleWeighingProfileDue(38); }},
      {58, 58, {}, [](S&, Event) { Notifications()->handleWeighingProfileOK(67); }},
      {59, 59, {}, [](S&, Event) { Notifications()->handleWeighingProfileReminder(68); }},
      {60, 60, {}, [](S&, Event) { Notifications()->handleWeighingProfileDue(39); }},
      {61, 61, {}, [](S&, Event) { Notifications()->handleWeighingProfileOK(68); }},
      {68, 68, {}, [](S&, Event) { Notifications()->handleLevelingReminderOff(); }},
      {70,
       73,
       {},
       [](S&, Event e) {
         static constexpr int kDeviceTypes[] = {1, 2, 3, 5};
         Messages()->showPlugAlreadyDeviceMessageScreen(
             static_cast<BalanceBusiness::CFG_DeviceType_E>(kDeviceTypes[e - 70]));
       }},
      {74, 74, {}, [](S&, Event) { Messages()->showDeviceNotRecognizedMessageScreen(); }},
      {77, 78, {}, [](S& s, Event) { s.printerReconnected(); }},
      {79, 79, {}, [](S&, Event) { Messages()->showPublishProblemPrintSpecificGenericProblem(); }},
      {81, 81, {}, [](S& s, Event) { s.connectionRestored(); }},
      {83,
       83,
       {},
       [](S& s, Event) {
         auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
         if (devices != nullptr && devices->isBluetoothPrinterConnected()) s.printerReconnected();
       }},
      {88, 88, {}, [](S& s, Event) { s.connectionRestored(); }},
      {89, 89, {}, [](S& s, Event) { s.memoryStickInserted(); }},
      {101,
       101,
       {},
       [](S& s, Event) {
         Messages()->showPublishExportProblemWriteProtected(
             static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(0), s.m_screenId);
       }},
      {104,
       104,
       {},
       [](S& s, Event) {
         if (!GUI_ScreenManager_C::isMaintenanceScreen(s.m_screenId))
           Messages()->showPublishProblemExportSpecificNotEnoughFreeMemory();
       }},
      {105, 107, {}, [](S&, Event) { Messages()->showFileServerVerifyProblemMessageScreen(6); }},
      {111, 111, {Set(13), Clear(14)}},
      {112, 112, {Clear(13), Clear(14), Clear(15)}},
      {113, 113, {}, [](S&, Event) { Notifications()->handleAutomaticAdjustmentDue(40); }},
      {114, 114, {}, [](S& s, Event) { s.handleKORBStart(); }},
      {115, 115, {Clear(40)}},
      {116, 116, {Clear(40), Clear(13), Clear(14)}, [](S& s, Event) { s.handleKORBFinish(); }},
      {117, 117, {}, [](S& s, Event) { s.handleKORBFinish(); }},
      {118, 118, {Set(15), Clear(16), Clear(13)}},
      {119, 119, {Set(14), Clear(13)}},
      {120, 120, {Clear(13), Clear(14), Clear(15)}},
      {121, 121, {}, [](S&, Event) { Messages()->showLevelingAdjustmentCannotStartWarning(); }},
      {126, 126, {}, [](S& s, Event) { s.languageChanged(); }},
      {127, 127, {}, [](S&, Event) { SCR_SleepModePresenter_C::Instance()->updateDateTime(); }},
      // The indicators follow a moment later, on this presenter: a deleted one drops them.
      {132, 132, {}, [](S& s, Event) { QTimer::singleShot(kDelayedReactionMs, &s, &S::start_publishStatusChanged); }},
      {133, 133, {}, [](S& s, Event) { QTimer::singleShot(kDelayedReactionMs, &s, &S::stop_publishStatusChanged); }},
      {134, 134, {}, [](S& s, Event) { s.publishingProblem(); }},
      {135, 135, {Clear(122), Set(121)}},
      {136, 136, {Clear(121)}},
      {137, 137, {Clear(124), Set(123)}},
      {138, 138, {Set(124), Clear(123)}},
      {139, 139, {Clear(126), Set(125)}},
      {140, 140, {Set(126), Clear(125)}},
      {141, 141, {Clear(126), Clear(125)}},
      {142, 142, {}, [](S& s, Event) { s.connectionRestored(); }},
      {500, 509, {}, [](S&, Event e) { Notifications()->handleTestWeightOK(e); }},
      {600, 609, {}, [](S&, Event e) { Notifications()->handleTestWeightReminder(e); }},
      {611, 611, {}, [](S&, Event) { SCR_RegularScreenDataHandler_C::Instance()->set_isKmodeEnable(true); }},
      {612, 612, {}, [](S&, Event) { SCR_RegularScreenDataHandler_C::Instance()->set_isKmodeEnable(false); }},
      {614, 614, {}, [](S& s, Event) { s.updateFailNotifcationList(); }},
      {638, 638, {}, [](S&, Event) { Notifications()->handleUserLogin(); }},
      {639,
       639,
       {},
       [](S&, Event) {
         Notifications()->handleUserLogout();
         if (SCR_LevelingAdjustmentPresenter_C::isOngoing())
           SCR_LevelingAdjustmentPresenter_C::giveupLevelingAdjustmentStep();
       }},
      {640, 640, {}, [](S&, Event) { Notifications()->handleGeneralError(false); }, true},
      {641, 641, {}, [](S&, Event) { Notifications()->handleGeneralError(true); }, true},
      {644, 644, {}, [](S&, Event) { Notifications()->handleLevelingHardwareOK(false); }, true},
      {645, 645, {}, [](S&, Event) { Notifications()->handleLevelingHardwareStatusInfo(); }, true},
      {646, 646, {}, [](S&, Event) { Notifications()->handleLevelingHardwareWarning(); }, true},
      {647, 647, {}, [](S&, Event) { Notifications()->handleLevelingHardwareError(); }, true},
      {648, 648, {Set(41)}},
      {649, 649, {Clear(41)}},
      {654, 654, {}, [](S& s, Event) { s.powerSavingStart(); }},
      {657, 657, {}, [](S&, Event) { Messages()->showProductionSoftwareUpdateProcessing(); }},
      {658, 658, {}, [](S& s, Event) { s.usbDeviceRemoved(); }},
      {662, 662, {}, [](S&, Event) { Messages()->showCheckStartPowerSavingModeScreen(); }},
      {663,
       663,
       {},
       [](S&, Event) {
         Messages()->hide();
         Messages()->showCheckStartPowerSavingModeFailedConfirmScreen();
       }},
  };
  const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                 [event](const BalanceEventRow& r) { return event >= r.first && event <= r.last; });
  if (row == std::end(kRows)) return;
  for (const IconChange& change : row->icons) {
    if (change.icon >= 0) Notifications()->saveNotificationIconType(change.icon, change.on);
  }
  if (row->react != nullptr) row->react(*this, event);
  if (row->updateAfter) (void)updateSystemStateWhenVisible();
}

void SCR_BasePresenter_C::outOfLevel() {
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  if (m_settingAccess->GetUserSettingData(kLevelRecordItem, *record) != 0 && record->bytes[0] != 0)
    Notifications()->handleLevelingOutOfCircle();
}

void SCR_BasePresenter_C::languageChanged() {
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  // A zeroed record would switch to whichever language is number 0.
  if (m_settingAccess->GetUserSettingData(kBalanceSettingsItem, *record) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "handleBalanceEvent: balance settings %d unreadable, language kept",
                      static_cast<int>(kBalanceSettingsItem));
    return;
  }
  GUI_TranslatorManager_C::Instance()->updateLanguage(
      static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(U32At(*record, kBalanceLanguage)));
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
}

void SCR_BasePresenter_C::printerReconnected() {
  auto* messages = Messages();
  if (!messages->isVisible() || messages->getMsgScreenSerialNumber() != kPrinterProblemSerial) return;
  messages->hide();
  if (GUI_ScreenManager_C::isWorkScreen(m_screenId) || m_screenId == kPublishBusyPage)
    (void)GUI_ScreenUtility_C::TriggerPublishProblemEvent();  // raises the problem again when it remains
}

void SCR_BasePresenter_C::connectionRestored() {
  (void)m_settingAccess->setContinusModeStart(GUI_ScreenManager_C::isWorkScreen(m_screenId));
  auto* messages = Messages();
  if (!messages->isVisible()) return;
  const int serial = messages->getMsgScreenSerialNumber();
  const auto type = static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(messages->getMsgScreenPublishLogicalType());
  const bool retry = serial == kPublishRetrySerial ||
                     (serial == kFileServerRetrySerial && !GUI_ScreenManager_C::isMaintenanceScreen(m_screenId));
  if (retry) {
    messages->hide();
    (void)GUI_ScreenUtility_C::RetryTriggerPublishProblemEvent(type);
    (void)GUI_ScreenUtility_C::TriggerPublishProblemEvent();
  } else if (serial == kPrinterProblemSerial) {
    messages->hide();
    (void)GUI_ScreenUtility_C::TriggerPublishProblemEvent();
  }
}

void SCR_BasePresenter_C::memoryStickInserted() {
  auto* messages = Messages();
  if (!messages->isVisible()) return;
  const int serial = messages->getMsgScreenSerialNumber();
  const int32_t type = messages->getMsgScreenPublishLogicalType();
  if (serial == 139 || serial == 125 || (serial == 126 && type == kUsbStorageLogicalType)) {
    if (!m_balanceAccess->isUSBDeviceNodeTypeMemoryStickConnected()) return;
    messages->hide();
    (void)GUI_ScreenUtility_C::RetryTriggerPublishProblemEvent(
        static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(type));
    (void)GUI_ScreenUtility_C::TriggerPublishProblemEvent();
  } else if (serial == 81 || serial == 165) {
    messages->hide();
  }
}

void SCR_BasePresenter_C::publishingProblem() {
  auto type = PlatformCore::QZ_DEVICE_LOGICAL_NONE;
  auto code = PlatformCore::QZ_PUBLISH_ERROR_NONE;
  if (!GUI_ScreenUtility_C::CheckErrorCode(type, code)) return;
  using Storage = BalanceBusiness::CFG_ImportExportStorageType_E;
  using Logical = PlatformCore::QZ_DEVICE_LogicalType_E;
  auto* messages = Messages();
  switch (static_cast<int>(code)) {
    case 1:
      messages->showPublishProblemPrintSpecificGenericProblem();
      break;
    case 2:
      messages->showPublishProblemExportSpecificGenericProblem(static_cast<Storage>(0), static_cast<Logical>(2));
      break;
    case 3:
      messages->showPublishExportProblemWriteProtected(static_cast<Storage>(0), m_screenId);
      break;
    case 4:
      QTimer::singleShot(kDelayedReactionMs, this, &SCR_BasePresenter_C::check_publishProblem);
      break;
    case 5:
      if (!GUI_ScreenManager_C::isMaintenanceScreen(m_screenId))
        messages->showPublishProblemExportSpecificNotEnoughFreeMemory();
      break;
    case 6:
      messages->showPublishProblemTransferSpecificGenericProblem(static_cast<Storage>(5), static_cast<Logical>(3));
      break;
    case 7:
      messages->showPublishProblemTransferSpecificGenericProblem(static_cast<Storage>(3), static_cast<Logical>(4));
      break;
    case 8:
      messages->showPublishProblemExportSpecificGenericProblem(static_cast<Storage>(1), static_cast<Logical>(5));
      break;
    case 9:
      messages->showPublishProblemTransferSpecificGenericProblem(static_cast<Storage>(4), static_cast<Logical>(6));
      break;
    default:
      break;
  }
}

void SCR_BasePresenter_C::powerSavingStart() {
  auto* maintenance = SCR_MaintenanceDataHandler::Instance();
  if (m_screenId == kSoftwareInstallPage &&
      (maintenance->systemUpdateState() == 1 || maintenance->subSysUpdateState() == 1)) {
    (void)m_balanceAccess->resetPowerSaveMode();
    return;
  }
  const auto state = static_cast<uint32_t>(m_balanceAccess->GetCurrentBalanceState());
  if (state == 0 || state == 1 || state == 5) {
    (void)m_balanceAccess->resetPowerSaveMode();
    return;
  }
  auto* messages = Messages();
  if (messages->getMsgScreenSerialNumber() == kPowerSavingKeptSerial) return;
  if (SCR_SnapshotManager_C::Instance()->isSnapshotDataModified()) {
    messages->showPowerSavingModeForbideByUnsaveDataScreen();
    return;
  }
  BalanceInterface::OngoingProcessType_E process{};
  if (m_balanceAccess->GetOngoingProcessInfo(process)) {
    messages->showPowerSavingModeForbideByOngoingProcessScreen(process);
    return;
  }
  (void)m_balanceAccess->enterPowerSaveMode();
}

void SCR_BasePresenter_C::usbDeviceRemoved() {
  auto* messages = Messages();
  if (messages->getMsgScreenSerialNumber() == kProductionUpdateSerial) {
    messages->showProductionSoftwareUpdateWaning(QString::fromUtf8(kConnectUsbStorage), 2);
    return;
  }
  const bool storagePage = m_screenId == 468 || (m_screenId >= 363 && m_screenId <= 380);
  if (!storagePage || static_cast<int>(SCR_MaintenanceDataHandler::Instance()->getStorageType()) != 0) return;
  Screens()->showScreen(kMaintenanceTopPage, false);
  (void)m_balanceAccess->EnableAutoLogout();
  (void)m_balanceAccess->EnableAutoSleep();
  (void)m_balanceAccess->EnableTimingPowerSaveMode();
  (void)m_balanceAccess->SetTriggerPause(false);
}

// ---------------------------------------------------------------- numbered events

void SCR_BasePresenter_C::handleCustomEvent(int type) {
  if (!balanceAccessReady("handleCustomEvent") || !settingAccessReady("handleCustomEvent")) return;
  const uint32_t mode = m_settingAccess->GetOperatingMode();
  // Production mode handles only the weight, the application switch, the service test
  // and the balance events 615 to 637.
  if (mode == 1 && type != UpdateMessage_E_Weight && type != UpdateMessage_E_ApplicationSwitched &&
      type != UpdateMessage_E_ServiceTest && !(type >= 3615 && type <= 3637)) {
    return;
  }
  switch (type) {
    case UpdateMessage_E_ErrorState: {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, " handle fatal system error");
      unsigned int source = 0;
      unsigned int event = 0;
      const BalanceBusiness::SYS_GeneralErrorCode_E code = m_balanceAccess->GetLastFatalError(source, event);
      const bool firstBoot = Screens()->isFirstBootBalance();
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "errorCode: %d  errorEvent: %d isFirstBootBalance: %d",
                        static_cast<int>(code), static_cast<int>(event), firstBoot ? 1 : 0);
      // The splash would hide the message.
      if (firstBoot) (void)m_balanceAccess->quitPlymouth();
      if (code == kFatalErrorWithSource) {
        Messages()->showSystemErrorInterruptScreen(source, event, code);
      } else {
        Messages()->showSystemErrorInterruptScreen(0, 0, code);
      }
      break;
    }
    case UpdateMessage_E_ApplicationSwitched:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "MSG_APPSwitch");
      Screens()->handleApplicationSwitch();
      break;
    case UpdateMessage_E_OperatingState:
      setBalanceProcedureState();
      break;
    case UpdateMessage_E_TriggerInternalAdjustment:
      handleInternalAdjustmentStateChange();
      break;
    case UpdateMessage_E_ServiceTest:
      handleServiceTestState(mode);
      break;
    case UpdateMessage_E_NextSampleId:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "MSG_NextSampleIdDataUpdate");
      break;
    case UpdateMessage_E_LogoutState:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "MSG_Logout, currentScreenId: %d",
                        Screens()->getCurrentScreenID());
      handleUserLogout();
      break;
    case UpdateMessage_E_BlockState:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "MSG_Block");
      handleUserLogout();
      break;
    case UpdateMessage_E_BlockModeReason2:
      Messages()->showEnterServiceModeFailedByNoAccessRightMessageScreen();
      break;
    case UpdateMessage_E_BlockModeReason35:
      Messages()->showEnterServiceModeFailedByOngoingWorkMessageScreen();
      break;
    case UpdateMessage_E_BlockPiveReason2:
      Messages()->showPiveConnectionFailByNoAccessRightMessageScreen();
      break;
    case UpdateMessage_E_BlockPiveReason35:
      Messages()->showPiveConnectionFailByOngoingWorkMessageScreen();
      break;
    case UpdateMessage_E_StandbyState:
      SCR_SleepModePresenter_C::Instance()->show();
      break;
    case UpdateMessage_E_ExitSleepMode:
      SCR_SleepModePresenter_C::Instance()->hide();
      break;
    default:
      if (type >= UpdateMessage_E_BalanceEventBase && type <= UpdateMessage_E_BalanceEventBase + 1000) {
        handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(type - UpdateMessage_E_BalanceEventBase));
      }
      break;
  }
  if (Screens()->isFirstBootBalance() && BalanceInterface::IMP_MaintenanceUpdateSom_C::isBootChanged()) {
    Messages()->showSoftwareChangedScreen();
  }
}

void SCR_BasePresenter_C::handleServiceTestState(uint32_t operatingMode) {
  BalanceBusiness::ServiceTest_ST test{};
  if (auto* model = GUI_ModelManager_C::Instance()->GetAppStateModel()) model->getServiceTestStateData(test);
  if (test.state == kServiceTestFinished) {
    if (operatingMode == 2) {
      Screens()->showScreen(kServiceWorkPage, true);
      return;
    }
    if (operatingMode == 1) {
      Screens()->showScreen(kProductionWorkPage, true);
      return;
    }
    if (operatingMode == 0 && m_balanceAccess->getPive3Connection()) {
      Screens()->showScreen(kServiceInUserModePage, true);
      return;
    }
  }
  (void)m_balanceAccess->ExecuteProcessing(kServiceApplication, kServiceTestDone);  // the outcome comes as events
}

void SCR_BasePresenter_C::setBalanceProcedureState() {
  if (!settingAccessReady("setBalanceProcedureState")) return;
  GUI_LoadCellStateModel_C* model = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  if (model == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is empty ptr!!!");
    return;
  }
  const int state = static_cast<int>(model->Get_CurrentOperatingStateData().procedureType);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "There has a balance procedure %d is ongoing, but work screen isn't showing!", state);
  auto* work = SCR_WorkScreenDataHandler_C::Instance();
  if (state == 1) {
    m_procedureState = 1;
    work->set_isCaptureWeight(false);
    work->setProcedureState(false);
  } else if (state >= 2 && state <= 5) {
    if (state == m_procedureState) return;
    m_procedureState = state;
    work->set_isCaptureWeight(false);
    work->setProcedureState(true);
  } else if (state == 6) {
    if (m_procedureState == 6) return;
    m_procedureState = 6;
    work->set_isCaptureWeight(true);
    work->setProcedureState(true);
  }
}

void SCR_BasePresenter_C::handleInternalAdjustmentStateChange() {
  if (!balanceAccessReady("handleInternalAdjustmentStateChange")) return;
  if (m_balanceAccess->getInteradjustmentStartType() == kKeyControlStartType || m_screenId == kAutoTriggerPage ||
      GUI_ScreenManager_C::isWorkScreen(m_screenId)) {
    return;
  }
  BalanceBusiness::APP_AdjustmentStateData_ST state{};
  if (auto* model = GUI_ModelManager_C::Instance()->GetAppStateModel())
    model->getTriggerInternalAdjustmentStateData(state);
  BalanceBusiness::BALAdjustmentResult result{};
  (void)m_balanceAccess->GetTriggerInternalAdjustmentResult(result);  // an unread result is no error
  int pending = 0;
  if (result.result == kAdjustmentError && state.state == kTriggeredAdjustmentDone) {
    pending = kTriggeredAdjustmentResultPage;
  } else if (result.result == kAdjustmentError && state.state == kTriggeredAsFoundDone) {
    pending = kTriggeredAsFoundFailurePage;
  }
  if (pending != 0) Messages()->hideAutomaticInternalCalIsProcessing();
  Screens()->setPendingScreenId(pending);
}

// ---------------------------------------------------------------- shared operations

int SCR_BasePresenter_C::ConvertApplicationIdToWorkScreenID(uint32_t application) {
  if (application < 1 || application > kWorkPages.size()) return kDefaultWorkPage;
  const int page = kWorkPages[application - 1];
  return page != 0 ? page : kDefaultWorkPage;
}

void SCR_BasePresenter_C::start_publishStatusChanged() {
  SCR_RegularScreenDataHandler_C::Instance()->setPublishStatus(true);
}

void SCR_BasePresenter_C::stop_publishStatusChanged() {
  SCR_RegularScreenDataHandler_C::Instance()->setPublishStatus(false);
}

void SCR_BasePresenter_C::check_publishProblem() {
  SCR_BasePresenter_C* current = Screens()->getCurrentScreenPresenter();
  if (current != nullptr && current->getScreenId() == kDynamicResultPage) {
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kPublishProblemEvent);
  }
}

void SCR_BasePresenter_C::handleKORBStart() {
  auto* screens = Screens();
  if (Messages()->isVisible()) Messages()->hideAll();
  if (screens->getServiceInfoScreenIsVisible()) screens->hideServiceInfoScreen();
  if (SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible()) {
    SCR_LevelingAidPresenter_C::Instance()->hideScreen();
  }
  if (SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen()) screens->hideActivitySelectionScreen();
  if (GUI_ScreenManager_C::isWorkScreen(screens->getCurrentScreenID())) {
    screens->showScreen(kAutoTriggerPage, true);
  } else {
    Messages()->showAutomaticInternalCalIsProcessing();
  }
}

void SCR_BasePresenter_C::handleKORBFinish() {
  Messages()->hideAutomaticInternalCalIsProcessing();
  Screens()->setPendingScreenId(0);
  if (!balanceAccessReady("handleKORBFinish")) return;
  if (m_balanceAccess->getInteradjustmentStartType() == kKeyControlStartType) return;
  if (m_screenId != kAutoTriggerPage) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKORBFinish: no screen switch is needed, screen id: %d",
                      m_screenId);
    return;
  }
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  const uint32_t application = appSwitch != nullptr ? appSwitch->getCurrentApplication() : 0;
  Screens()->showScreen(ConvertApplicationIdToWorkScreenID(application), true);
}

void SCR_BasePresenter_C::handleUserLogout() {
  if (!balanceAccessReady("handleUserLogout")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleUserLogout");
  auto* messages = Messages();
  const int serial = static_cast<int>(messages->getMsgScreenSerialNumber());
  if (serial != kLogoutKeepsSerialA && serial != kLogoutKeepsSerialB) messages->hideAll();
  auto* overlay = SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance();
  if (overlay->getVisible()) overlay->hide();
  SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArrayWithReset();
  auto* login = SCR_UserManagerDataHandler_C::Instance();
  login->set_userName(QString());
  login->set_passWord(QString());
  login->clearSecrets();
  login->set_userLoginButtonState(false);
  SCR_LoginGuard_C::Instance().dropResetGrant();
  auto* users = GUI_UserManagement_C::Instance();
  users->InitCurrentUser();
  GUI_TranslatorManager_C::Instance()->updateLanguage(users->getLanguage());
  SCR_WorkScreenDataHandler_C::Instance()->set_isNeedInactiveFlyin(true);
  Screens()->showLogoutScreen();
}

// ---------------------------------------------------------------- notification icons

void SCR_BasePresenter_C::updateTestFailIcon(uint32_t testType, int icon, const char* function) {
  if (!balanceAccessReady(function) || !settingAccessReady(function)) return;
  BalanceBusiness::CFG_TestRetry_ST retry{};
  (void)m_balanceAccess->getTestRetryInfo(static_cast<BalanceBusiness::CFG_RoutineTestType_E>(testType), retry);
  Notifications()->saveNotificationIconType(icon, retry.retryNeeded != 0);
}

void SCR_BasePresenter_C::updateSensitivityTestFailInNotifcationList() {
  updateTestFailIcon(BalanceBusiness::CFG_SENSITIVITY_TEST, 0, "updateSensitivityTestFailInNotifcationList");
}

void SCR_BasePresenter_C::updateRepeatabilityTestFailInNotifcationList() {
  updateTestFailIcon(BalanceBusiness::CFG_REPEATABILITY_TEST, 1, "updateRepeatabilityTestFailInNotifcationList");
}

void SCR_BasePresenter_C::updateEccentricityTestFailInNotifcationList() {
  updateTestFailIcon(BalanceBusiness::CFG_ECCENTRICITY_TEST, 2, "updateEccentricityTestFailInNotifcationList");
}

void SCR_BasePresenter_C::updateAdjustmentFailInNotifcationList() {
  constexpr const char* kFunction = "updateAdjustmentFailInNotifcationList";
  if (!balanceAccessReady(kFunction) || !settingAccessReady(kFunction)) return;
  constexpr int kExternalIcon = 14;
  constexpr int kInternalIcon = 13;
  BalanceBusiness::CFG_AdjustmentRetry_ST retry{};
  (void)m_balanceAccess->getAdjustmentRetryInfo(retry);
  auto* notifications = Notifications();
  if (retry.flags[1] == 0 || ReadItem(*m_settingAccess, kAdjustmentFailSettingItem)->bytes[0] == 0) {
    notifications->saveNotificationIconType(kExternalIcon, false);
    notifications->saveNotificationIconType(kInternalIcon, false);
    return;
  }
  if (retry.word == 1) {
    notifications->saveNotificationIconType(kExternalIcon, true);
  } else if (retry.word == 0) {
    notifications->saveNotificationIconType(kInternalIcon, true);
  }
}

void SCR_BasePresenter_C::updateFailNotifcationList() {
  constexpr const char* kFunction = "updateFailNotifcationList";
  if (!balanceAccessReady(kFunction) || !settingAccessReady(kFunction)) return;
  const uint32_t reason = U32At(*ReadItem(*m_settingAccess, kBlockReasonItem), 4);
  struct Row {
    int icon;  // -1: none
    bool adjustment, sensitivity, repeatability, eccentricity;
  };
  static constexpr Row kRows[] = {
      {-1, true, true, true, true},  // any other reason
      {16, true, true, true, true}, {15, false, true, true, true}, {3, true, false, true, true},
      {4, true, true, false, true}, {5, true, true, true, false},
  };
  const Row& row = kRows[reason >= 1 && reason <= 5 ? reason : 0];
  if (row.icon >= 0) Notifications()->saveNotificationIconType(row.icon, true);
  if (row.adjustment) updateAdjustmentFailInNotifcationList();
  if (row.sensitivity) updateSensitivityTestFailInNotifcationList();
  if (row.repeatability) updateRepeatabilityTestFailInNotifcationList();
  if (row.eccentricity) updateEccentricityTestFailInNotifcationList();
}

}  // namespace HMI
