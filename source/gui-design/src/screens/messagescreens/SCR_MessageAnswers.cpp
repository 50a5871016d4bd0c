// What the keys of a shown message do: chosen by the highest visible level, its answer
// record and its serial. Nothing is registered by the raising screen; every follow-up
// lives here. GUI thread only.

#include <QTimer>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "GUI_StubPresenters.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/usercommands/CHT_BuildConstants.h"
#include "balance/usercommands/CHT_BundleName.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/balanceinfoscreens/SCR_ServiceInformationPresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_AppResultOverviewPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewSearchedPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleResetAreaPresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDoverviewAreaSinglePresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_SeriesTotalsOverviewPresenters.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/differentialweighing/SCR_DifferentialWeighingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_CaptureModeSelectionPresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDetailsPresenters.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralSwitchPresenters.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSettingPresenter.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_HostServiceSettingPresenters.h"
#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenancePresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_UserLoginPresenter.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserResetPasswordPresenters.h"
#include "screens/settingscreens/usermanagement/SCR_UserSettingsPresenters.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_Message;
using Info = MsgScreenActionInfo_ST;
using AppType = BalanceBusiness::APP_ApplicationType_E;
using AppEvent = BalanceBusiness::APP_OperationEvent_E;
// The path is a literal, so the logged path does not change with the directory the build runs in.
// It is passed with __LINE__, so a handler's name reaches the log only where the message text
// carries it.
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_MessageAnswers.cpp";

// In an answer record a page of 1 means that no page follows. NoPage gives 0 the same meaning, so
// a follow-up page must have another number.
constexpr int kNoPage = 1;
// HandleGreenConfirmKey and HandleCancelKey treat page 2 of a middle-level record as a marker and
// go through the activity selection helpers below. Other handlers make no such test and would hand
// 2 to Show as an ordinary page.
constexpr int kActivitySelection = 2;
constexpr int kDisabledButton = 3;
// Ids of user data items for ReadItem. The readers below know the layouts by raw offset: the block
// reason is the 32-bit value at byte 4, the transfer mode is byte 1, the adjustment setting is
// byte 0 and the adjustment record is tested at byte 188. A change of layout has to be followed
// here by hand.
constexpr uint16_t kBlockRecord = 50224;
constexpr uint16_t kTransferItem = 60241;
constexpr uint16_t kAdjustmentSetting = 61156;
constexpr uint16_t kAdjustmentRecord = 61116;
constexpr int kHostCommandChannel = 4;
constexpr int kPublishBusyPage = 500;
constexpr int kMaintenancePage = 362;
constexpr int kNotificationsListPage = 361;
constexpr int kSystemErrorInterrupt = 153;
constexpr int kSystemErrorDetail = 134;
constexpr int kSoftwareChanged = 217;
constexpr int kSampleReset = 226;
// The one error code whose two stored values are passed on when the error is raised again; other
// codes get 0 and 0. contentItemClicked uses the same code to choose between the two detail
// screens.
constexpr unsigned kErrorCodeWithValues = 250;
constexpr auto kStateBlocked = static_cast<BalanceBusiness::SYS_SystemState_E>(6);

// The casts are unchecked: whatever number a record or a call site holds goes to the business
// layer as it is.
AppEvent Event(int event) { return static_cast<AppEvent>(event); }
AppType App(uint32_t application) { return static_cast<AppType>(application); }

// Page 0 is the empty fallback page: a record that leaves it zeroed opens nothing.
bool NoPage(int page) { return page == kNoPage || page == 0; }

// The instance is dereferenced without a test, so the presenter must exist before an answer runs.
// The answers are reached from its own key handlers.
SCR_MessagePresenter_C& Messages() { return *SCR_MessagePresenter_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_NotificationDataHandler_C* Notify() { return SCR_NotificationDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
// Looked up again on each use and not cached. The result may be null, so test it before calling
// through it; with no interface the step is skipped.
BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

// Returns 0 when the application model is missing, and callers cannot tell that from application
// 0. OpenActivitySelectionForTests, for example, then counts it among the applications up to 28.
uint32_t CurrentApplication() {
  const auto* apps = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return apps != nullptr ? apps->getCurrentApplication() : 0;
}
int CurrentPage() { return Screens()->getCurrentScreenID(); }

// The presenter of the current page when it is of class P; otherwise the failure is
// logged with the handler's name.
template <typename P>
P* Current(const char* handler) {
  // The page under a message may not be the one an answer expects, so the class is tested at run
  // time. A missing presenter and one of another class both give null and the same log line;
  // callers then leave out the page's part of the answer.
  auto* presenter = dynamic_cast<P*>(Screens()->getCurrentScreenPresenter());
  if (presenter == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", handler);
  return presenter;
}

void Show(int page, bool keep) { Screens()->showScreen(page, keep); }

void Execute(uint32_t application, int event) {
  if (auto* balance = Balance()) balance->ExecuteProcessing(App(application), Event(event));
}
// This overload names no application, so the choice of the one that gets the event is left to the
// business layer. Use Execute when the record or the handler knows which application is meant.
void ExecuteRunning(int event) {
  if (auto* balance = Balance()) balance->ExecuteProcessing(Event(event));
}
void Enforce(uint32_t application, int mode) {
  if (auto* balance = Balance())
    balance->EnforceExecuteApplication(App(application), static_cast<BalanceBusiness::APP_StartMode_E>(mode));
}

// The process type is an output the call requires and is dropped here. A missing interface counts
// as no ongoing process, so OpenActivitySelection goes ahead and HandleBackToOngoingKey shows
// nothing.
bool OngoingProcess() {
  auto* balance = Balance();
  BalanceInterface::OngoingProcessType_E process{};
  return balance != nullptr && balance->GetOngoingProcessInfo(process);
}

// User data item id, read into a zeroed record; false when it cannot be read.
bool ReadItem(uint16_t id, BalanceBusiness::BALTypes& item) {
  // The record is zeroed before the read because some callers ignore the result. After a failed
  // read they then work with zeros, such as block reason 0 or an adjustment setting that is not
  // internal, and not with leftover stack contents.
  item = BalanceBusiness::BALTypes{};
  auto* settings = Settings();
  return settings != nullptr && settings->GetUserSettingData(id, item) != 0;
}

uint32_t U32At(const BalanceBusiness::BALTypes& item, size_t offset) {
  uint32_t value = 0;
  // Copied with memcpy because the offset need not be aligned for a 32-bit read through a pointer.
  // The bytes are taken in the processor's own order, and offset + 4 must stay within item.bytes,
  // which is not checked.
  std::memcpy(&value, item.bytes + offset, sizeof value);
  return value;
}

// The block notification of the reason the block record holds, after the scheduler list
// is emptied.
void BlockByStoredReason() {
  Notify()->clearSchedulerList();
  BalanceBusiness::BALTypes record{};
  (void)ReadItem(kBlockRecord, record);
  // The result of the read is ignored on purpose of the zeroed record: when the item cannot be
  // read, reason 0 is handed over and the notification call is still made.
  Notify()->handleBlockBalance(static_cast<BalanceInterface::BalanceBlockReason_E>(U32At(record, 4)));
}

void ShowRoutineTestRetry(uint32_t application) {
  // The three applications are the ones mayRun puts under the test right. Application 30, for
  // example, opens page 457; any other number opens nothing, and the message has already been
  // hidden by the caller.
  switch (application) {
    case 29:
      Show(456, false);
      break;
    case 30:
      Show(457, false);
      break;
    case 31:
      Show(458, false);
      break;
    default:
      break;
  }
}

void TabForTests() {
  auto* area = SCR_ActivityAreaDataHandler_C::Instance();
  // The tab depends on the user's right to run the tests: 23 with it, 21 without. Both callers run
  // this after asking for the activity selection, so the tab is chosen on the screen just opened.
  area->tabItemClicked(GUI_UserManagement_C::Instance()->canRunRountineAndOtherTests() ? 23 : 21);
}

// The activity selection opened by a green confirm.
void OpenActivitySelection() {
  // A running process or unsaved parameter changes keep the user where they are.
  // HandleGreenConfirmKey has already hidden the message, so in that case the key does no more
  // than close it and empty the scheduler list.
  if (OngoingProcess() || SCR_SnapshotManager_C::Instance()->isSnapshotDataModified()) return;
  SCR_ActivityAreaDataHandler_C::Instance()->set_isLogoutShow(GUI_UserManagement_C::Instance()->isActived());
  // The notifications list is left first, so that the selection opens over the screen beneath the
  // list and not over the list itself.
  if (CurrentPage() == kNotificationsListPage) Screens()->goToPreviousScreen();
  Screens()->showActivitySelectionScreen();
  TabForTests();
}

// The activity selection for the tests opened by a Cancel.
void OpenActivitySelectionForTests() {
  constexpr uint32_t kLastApplication = 28;
  constexpr uint32_t kSelectionApplication = 55;
  // Applications 0 to 28 are switched to 55 before the selection opens; higher numbers stay
  // active. Application 7, for example, is replaced by 55, while a test such as 30 or an
  // adjustment such as 40 is left alone.
  if (CurrentApplication() <= kLastApplication) {
    if (auto* balance = Balance()) balance->ActiveApplication(App(kSelectionApplication));
  }
  // A true result ends the answer here: the selection is not opened a second time and no tab is
  // chosen.
  if (SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen()) return;
  Screens()->showActivitySelectionScreen();
  TabForTests();
}

// The system error kept by the maintenance data raised again (serials 134 and 153).
void RaiseSavedSystemError() {
  // Works from the saved record alone, not from the message now shown, so it can be called after
  // the message has been hidden. With code 250 both stored values go along; with code 12, for
  // example, the screen gets 0, 0 and 12.
  const auto& saved = Maintenance()->savedSystemErrorMessage();
  const auto code = static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(saved.errorCode);
  if (saved.errorCode == kErrorCodeWithValues)
    Messages().showSystemErrorInterruptScreen(saved.errorValue1, saved.errorValue2, code);
  else
    Messages().showSystemErrorInterruptScreen(0, 0, code);
}

void KeepSystemErrorForMaintenance(int serial) {
  const auto& messages = Messages();
  // The serial is stored in two places with different readers. HandleGreenConfirmKey and
  // HandleBackKey test messageScreenSerialNumber to decide whether the error comes back, and
  // RaiseSavedSystemError then takes code and values from the saved record.
  Maintenance()->set_messageScreenSerialNumber(serial);
  Maintenance()->setSavedSystemErrorMessage({true, serial, messages.getSystemErrorSource(),
                                             messages.getSystemErrorEvent(),
                                             static_cast<uint32_t>(messages.getSystemErrorCode())});
}

// --- serial tables -----------------------------------------------------------------------------

using Answer = void (*)(const Info&);
// The lambdas in the tables capture nothing, so they convert to plain function pointers and a row
// holds no state. An answer gets its record from the caller's local copy, which stays valid after
// the message is hidden.
struct SerialAnswer {
  int serial;
  Answer answer;
};

template <size_t N>
const SerialAnswer* Find(const std::array<SerialAnswer, N>& table, int serial) {
  // The first row with the serial wins, so a second row for the same serial in one table would
  // never be reached. Null sends the caller to its generic answer; a serial may have rows in
  // several tables, since level and key choose the table.
  for (const auto& row : table) {
    if (row.serial == serial) return &row;
  }
  return nullptr;
}

void Hide() { Messages().hide(); }

// The message is already hidden and info is the caller's copy. A non-zero confirmAction leads to
// the record's page, except that 219 raises the block notification of the stored reason. With
// confirmAction 0, confirmParam 1 reopens a test: application 29 gives page 456.
void GenericMiddleConfirm(const Info& info) {
  if (info.confirmAction != 0) {
    if (NoPage(info.confirmPage)) return;
    if (info.confirmPage == 219) {
      BlockByStoredReason();
      return;
    }
    Show(info.confirmPage, info.confirmPageKeep);
  } else if (info.confirmParam == 1) {
    ShowRoutineTestRetry(info.applicationType);
  }
}

// Serial 200 expects the presenter of the confirm page and 201 the one of the reset page; with
// neither current, nothing follows. On a blocked balance the work screen is not entered here: the
// user gets a warning chosen by the right to block. HandleUnblockKey has the branches that enter
// the work screen from these pages.
void ConfirmUserResetPassword(const Info& info) {
  Hide();
  SCR_UserResetPasswordBase_C* presenter = nullptr;
  if (info.msgScreenSerialNumber == 200)
    presenter = Current<SCR_UserResetPasswordConfirmPresenter_C>("HandleConfirmKey");
  else
    presenter = Current<SCR_UserResetPasswordPresenter_C>("HandleConfirmKey");
  if (presenter == nullptr) return;
  auto* balance = Balance();
  // Without the access interface the balance counts as not blocked and the work screen is entered.
  if (balance != nullptr && balance->GetCurrentBalanceState() == kStateBlocked) {
    const std::string name = SCR_UserManagerDataHandler_C::Instance()->userName().toStdString();
    if (GUI_UserManagement_C::Instance()->canBlockBalance(name))
      Messages().showUnblockBalanceWarningScreen();
    else
      Messages().showBalanceIsBlockedWarningScreen();
    return;
  }
  presenter->enterWorkScreen();
}

// The size must match the number of rows in this and the other tables. A spare element would be
// filled with serial 0 and a null answer, which Find could return and the caller would call. A row
// that merely hides, such as 203, still matters: a top-level serial without a row also sends event
// 2 to the running application.
const std::array<SerialAnswer, 4> kTopConfirm{{
    {145,
     [](const Info&) {
       Hide();
       // The parameter snapshots are dropped before the home screen is asked for, and power saving
       // comes last. HandleCancelKey has the counterpart for 145, which resets power saving and
       // leaves the snapshots alone.
       SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
       Screens()->goToHomeScreen();
       if (auto* balance = Balance()) balance->enterPowerSaveModeByKey();
     }},
    {146,
     [](const Info&) {
       Hide();
       if (auto* balance = Balance()) balance->resetPowerSaveMode();
     }},
    {26,
     [](const Info&) {
       Hide();
       Screens()->showLevelingAidScreen();
     }},
    {203, [](const Info&) { Hide(); }},
}};

// A middle-level serial without a row is hidden and goes to GenericMiddleConfirm. The row for 147
// does not hide anything itself, because HandleProductionSoftwareUpdate begins by hiding all
// levels.
const std::array<SerialAnswer, 9> kMiddleConfirm{{
    {164,
     [](const Info&) {
       Hide();
       if (auto* balance = Balance()) balance->resetPowerSaveMode();
     }},
    {157,
     [](const Info&) {
       Hide();
       SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
       Show(172, true);
     }},
    {45,
     [](const Info&) {
       Hide();
       // Opens page 219 directly. The same page number in a record handled by GenericMiddleConfirm
       // raises the block notification of the stored reason instead.
       Show(219, true);
     }},
    {5,
     [](const Info& info) {
       Hide();
       // The event goes to the application named in the record, which need not be the current one
       // when the key is pressed.
       Execute(info.applicationType, 2);
     }},
    {6,
     [](const Info& info) {
       Hide();
       Execute(info.applicationType, 2);
     }},
    {147, [](const Info&) { Messages().HandleProductionSoftwareUpdate(); }},
    {200, ConfirmUserResetPassword},
    {201, ConfirmUserResetPassword},
    {202,
     [](const Info&) {
       Hide();
       Show(460, false);
     }},
}};

void GenericBottomConfirm(const Info& info) {
  const int serial = info.msgScreenSerialNumber;
  if (info.confirmAction != 0) {
    // Parameters are saved before the page is looked at, so serials 20 and 22 save them even when
    // no page follows.
    if (serial == 20 || serial == 22) SCR_SnapshotManager_C::Instance()->saveCurrentParameterData();
    if (NoPage(info.confirmPage)) {
      // The parameter is tested before the serial, so a record with confirmParam 18 sends event 34
      // whatever its serial is. Serial 216 with another parameter sends event 38 and then marks
      // the delete key as pressed.
      if (info.confirmParam == 18) {
        Execute(CurrentApplication(), 34);
      } else if (serial == 158 || serial == 216) {
        Execute(CurrentApplication(), 38);
        auto* work = SCR_WorkScreenDataHandler_C::Instance();
        if (!work->backWeighingDeleteKeyPressed()) work->set_backWeighingDeleteKeyPressed(true);
      } else if (serial == 120 && info.applicationType == 0) {
        if (auto* presenter = Current<SCR_ResultIDoverviewAreaSinglePresenter_C>("HandleConfirmKey"))
          presenter->sampleIDreset();
      }
      return;
    }
    // Page 243 is not opened here: it tells that the question came from the Ethernet settings,
    // whose presenter continues the work. Page 172 is handled alike for deleting a device, with
    // confirmParam naming the kind of device.
    if (info.confirmPage == 243) {
      if (auto* presenter = Current<SCR_EthernetTopLevelPresenter_C>("HandleConfirmKey"))
        presenter->InterfaceInUserConfirm();
      return;
    }
    if (info.confirmPage == 172) {
      Messages().HandleConfirmForDeleteDevice(info.confirmParam);
      return;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "otherScreenId:%d", info.confirmPage);
    Show(info.confirmPage, info.confirmPageKeep);
  } else if (info.confirmParam == 1) {
    ShowRoutineTestRetry(info.applicationType);
  }
}

void ConfirmDiscardAndShow(const Info& info) {
  Hide();
  // Set before the page is opened, so that a page reading the answer while it loads finds it in
  // place. The flag is set even when the record names no page.
  Maintenance()->setConfirmToDiscardChanges(true);
  if (!NoPage(info.confirmPage)) Show(info.confirmPage, info.confirmPageKeep);
}

void LeaveAndShow(const Info& info) {
  Hide();
  if (auto* balance = Balance()) balance->EnableLeaveSoftwareAndBackUp();
  SCR_SoftwareAndBackupLeft();
  if (!NoPage(info.confirmPage)) Show(info.confirmPage, info.confirmPageKeep);
}

void RestoreAndRestart(const Info&) {
  Hide();
  // The status is restored before the restart is requested, since code after that request cannot
  // count on running. Without the access interface the status is restored but no restart follows.
  GUI_ScreenUtility_C::RestoreAppStatus();
  if (auto* balance = Balance()) balance->restartBalance(false);
}

// Bottom rows after the current application is known (227 and 228 come before).
const std::array<SerialAnswer, 20> kBottomConfirm{{
    {72,
     [](const Info& info) {
       Hide();
       // The record's page is not opened. It selects which service page has to be current for its
       // switch to be turned off.
       Messages().HandleConfirmForServiceInUse(info.confirmPage);
     }},
    {162,
     [](const Info&) {
       Hide();
       Screens()->goToPreviousScreen();
     }},
    {81, LeaveAndShow},
    {165, LeaveAndShow},
    {166,
     [](const Info&) {
       Hide();
       // On the maintenance page the answer ends with hiding the question; neither the discard
       // flag nor the processing message is set.
       if (CurrentPage() == kMaintenancePage) return;
       Maintenance()->setConfirmToDiscardChanges(true);
       Messages().showCancelSaveProcessing();
       auto* settings = Settings();
       // True only for storage type 1 with its file server not connected. The processing message
       // is then closed after 1 second; in the other cases, a missing settings interface among
       // them, it may stay for 180 seconds.
       const bool shareDown = Maintenance()->getStorageType() == 1 && settings != nullptr &&
                              !settings->checkFileServerStateIsConnected(false, true, false);
       // The message presenter is the timer's context object, so the callback is dropped if the
       // presenter is destroyed before the time is up.
       QTimer::singleShot(shareDown ? 1000 : 180000, &Messages(),
                          [] { Messages().closeCancelSaveProcessingMessage(); });
     }},
    {167,
     [](const Info&) {
       SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "--Confirm update touch warning message screen!");
       Hide();
       if (auto* presenter = Current<SCR_MaintenancePresenter_C>("HandleConfirmKey"))
         presenter->busyForTouchscreenUpdate();
     }},
    {70,
     [](const Info&) {
       Hide();
       // The Ethernet and Bluetooth settings act on it; the base does nothing.
       if (auto* ethernet = dynamic_cast<SCR_EthernetTopLevelPresenter_C*>(Screens()->getCurrentScreenPresenter()))
         ethernet->InterfaceInUserConfirm();
       else if (auto* presenter = Current<SCR_SettingBasePresenter_C>("HandleConfirmKey"))
         presenter->InterfaceInUserConfirm();
     }},
    {121,
     [](const Info&) {
       Hide();
       // Read before event 27 is sent, because the event may change the current application. The
       // test for 26 has to concern the application that received the event.
       const uint32_t application = CurrentApplication();
       Execute(application, 27);
       if (application == 26) Show(449, true);
     }},
    {210,
     [](const Info&) {
       Hide();
       SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Cancel publishing...");
       if (auto* balance = Balance()) balance->CancelLongtermPublishing();
     }},
    {131, [](const Info&) { Hide(); }},
    {71,
     [](const Info&) {
       Hide();
       if (auto* balance = Balance()) balance->setPive3Connection(false);
     }},
    {82, ConfirmDiscardAndShow},
    {137, ConfirmDiscardAndShow},
    {94, RestoreAndRestart},
    {95, RestoreAndRestart},
    {105,
     [](const Info&) {
       Hide();
       if (auto* presenter = Current<SCR_UserManagementUserTopLevelPresenter_C>("HandleConfirmKey"))
         presenter->deleteSeletedUser();
     }},
    {kSampleReset,
     [](const Info&) {
       // The question stays open when its page is not current.
       auto* presenter = Current<SCR_DifferentialWeighingSampleResetAreaPresenter_C>("HandleConfirmKey");
       // Unlike most rows, this one does not hide the message first: without its presenter or
       // without the right, it returns with the question still shown.
       if (presenter == nullptr) return;
       // The right may have gone while the question was open: nothing is reset.
       if (!GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
         SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "reset samples refused, no right, function: %s",
                           "HandleConfirmKey");
         return;
       }
       // The numbers are copied into a list while the question is still open. The page's own
       // cancel handler runs after the reset request, and hiding comes last. Without the access
       // interface no request is made, but the page and the question are closed all the same.
       const auto& numbers = Messages().getResetSampleNumbers();
       if (auto* balance = Balance()) balance->ResetSamples(std::list<unsigned short>(numbers.begin(), numbers.end()));
       presenter->CancelButtonHandler();
       Hide();
     }},
    {126, [](const Info& info) { Messages().HandlePublishProblemConfirm(info, "HandleConfirmKey"); }},
    {227,
     [](const Info&) {
       // Serials 227 and 228 have rows for both Confirm and Cancel, because the page beneath has
       // to be told of either answer.
       Hide();
       if (auto* presenter = Current<SCR_CaptureModeSelectionPresenter_C>("HandleConfirmKey"))
         presenter->confirmDeactiveMeasurementSeries();
     }},
    {228,
     [](const Info&) {
       Hide();
       if (auto* presenter = Current<SCR_ApplicationSettingTopLevelPresenter_C>("HandleConfirmKey"))
         presenter->confirmDeactiveContinousMode();
     }},
}};

// The green key has its own table, so a serial here may act differently under HandleConfirmKey. A
// bottom-level serial without a row opens the record's page, if it has one.
const std::array<SerialAnswer, 4> kBottomGreen{{
    {156,
     [](const Info&) {
       Hide();
       Execute(CurrentApplication(), 43);
       Show(452, true);
     }},
    {219,
     [](const Info&) {
       Hide();
       Execute(CurrentApplication(), 33);
       Show(522, true);
     }},
    {212,
     [](const Info&) {
       Hide();
       // The green key passes true and the Cancel row of 212 passes false, so both answers reach
       // the page. Serial 213 has no Cancel row and falls to the generic Cancel.
       if (auto* presenter = Current<SCR_DifferentialWeighingSettingPresenter_C>("HandleGreenConfirmKey"))
         presenter->turnOnSpillCorrection(true);
     }},
    {213,
     [](const Info&) {
       Hide();
       if (auto* presenter = Current<SCR_AutomaticZeroPresenter_C>("HandleGreenConfirmKey"))
         presenter->turnOnAutomaticZero();
     }},
}};

const std::array<SerialAnswer, 8> kBottomCancel{{
    {162, [](const Info&) { Hide(); }},
    {167,
     [](const Info&) {
       SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "--Cancel update touch screen!");
       Hide();
     }},
    {121,
     [](const Info&) {
       Hide();
       // Event 2 is sent to application 0, not to the current one, while the Confirm row of the
       // same serial sends event 27 to the current application.
       Execute(0, 2);
     }},
    {166,
     [](const Info&) {
       Hide();
       Maintenance()->setConfirmToDiscardChanges(false);
     }},
    {227,
     [](const Info&) {
       Hide();
       if (auto* presenter = Current<SCR_CaptureModeSelectionPresenter_C>("HandleCancelKey"))
         presenter->cancelDeactiveMeasurementSeries();
     }},
    {228,
     [](const Info&) {
       Hide();
       if (auto* presenter = Current<SCR_ApplicationSettingTopLevelPresenter_C>("HandleCancelKey"))
         presenter->cancelDeactiveContinousMode();
     }},
    {70,
     [](const Info& info) {
       Hide();
       // Opens whatever page the record names. The generic Cancel would turn pages 288 and 289
       // into a restore on the current presenter, which this row bypasses.
       if (!NoPage(info.cancelPage)) Show(info.cancelPage, info.cancelPageKeep);
     }},
    {212,
     [](const Info&) {
       Hide();
       if (auto* presenter = Current<SCR_DifferentialWeighingSettingPresenter_C>("HandleCancelKey"))
         presenter->turnOnSpillCorrection(false);
     }},
}};

// --- the key table ------------------------------------------------------------------------------

using KeyHandler = void (SCR_MessagePresenter_C::*)();
// The key is the number actionBarKeyEvent receives. A null handler marks a known key that does
// nothing, as opposed to an unknown key, which is logged.
struct KeyRow {
  int key;
  KeyHandler handler;
};

}  // namespace

// A key outside this table (the Home key among them) answers nothing.
namespace {
// Rows are found by their key and not by their position, so their order is free; 19 stands beside
// 0 because both confirm. The size has to match the rows, as a spare element would carry key 0 and
// a null handler.
const std::array<KeyRow, 31> kKeys{{
    {0, &SCR_MessagePresenter_C::HandleConfirmKey},
    {19, &SCR_MessagePresenter_C::HandleConfirmKey},
    {1, &SCR_MessagePresenter_C::HandleGreenConfirmKey},
    {2, &SCR_MessagePresenter_C::HandleConfirmDiscardKey},
    {3, &SCR_MessagePresenter_C::HandleConfirmCancelTest},
    {4, &SCR_MessagePresenter_C::HandleTriggerConfirmCancel},
    {5, &SCR_MessagePresenter_C::HandleConfirmDeleteResult},
    {6, &SCR_MessagePresenter_C::HandleCancelKey},
    {7, &SCR_MessagePresenter_C::HandleBackKey},
    {8, &SCR_MessagePresenter_C::HandleBackToOngoingKey},
    {9, &SCR_MessagePresenter_C::showSchedulerGroupList},
    {10, &SCR_MessagePresenter_C::HandleStartKey},
    {11, &SCR_MessagePresenter_C::HandleRetryKey},
    {12, &SCR_MessagePresenter_C::HandleWeightKey},
    {13, &SCR_MessagePresenter_C::HandleWeightsKey},
    {14, &SCR_MessagePresenter_C::HandleProfilesKey},
    {15, &SCR_MessagePresenter_C::HandleServiceKey},
    {16, &SCR_MessagePresenter_C::HandleOutLevelKey},
    {17, &SCR_MessagePresenter_C::HandleBlockKey},
    {18, &SCR_MessagePresenter_C::HandleManualBlockKey},
    {20, &SCR_MessagePresenter_C::HandleUnblockKey},
    {21, &SCR_MessagePresenter_C::HandleCancelProcessKey},
    {22, &SCR_MessagePresenter_C::HandleResetBalanceKey},
    {23, &SCR_MessagePresenter_C::HandleSoftwareUpdateRestore},
    {24, &SCR_MessagePresenter_C::HandleConfirmCancelDensity},
    {25, &SCR_MessagePresenter_C::HandleConfirmCancelDynamic},
    {26, &SCR_MessagePresenter_C::HandleConfirmCancelFillUp},
    {27, nullptr},  // Connect
    {28, &SCR_MessagePresenter_C::HandleRestartBalanceKey},
    {29, &SCR_MessagePresenter_C::HandleAddSamplesKey},
    {30, &SCR_MessagePresenter_C::HandleAddBackWeighingsKey},
}};
}  // namespace

void SCR_MessagePresenter_C::actionBarKeyEvent(int key) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "SCR_MessagePresenter_C::actionBarKeyEvent, event: %d",
                    key);
  // Tested here for all keys at once. The handlers take the record of highestVisible(), which
  // needs a shown message to give a meaningful level.
  if (!isVisible()) {
    // A late or double tap: the bottom level's record is stale by now.
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "message key %d ignored: no message is shown", key);
    return;
  }
  for (const KeyRow& row : kKeys) {
    if (row.key != key) continue;
    // Returns without the warning below even for a null handler, so key 27 stays silent while a
    // key such as 31 is logged as having no answer.
    if (row.handler != nullptr) (this->*row.handler)();
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "message key %d has no answer", key);
}

// --- rights -------------------------------------------------------------------------------------

bool SCR_MessagePresenter_C::keyAllowed(const char* key, bool right) const {
  // Call it before hide(), because the button state is read from the level that is highest at that
  // moment. State and right are checked at the press, since either may have changed after the
  // message was raised. A disabled button refuses even a user with the right, and the log then
  // names the button as the reason.
  const int level = highestVisible();
  const bool disabled =
      Notify()->levelProperty(level, "MessageScreenActionBarBottomIconState").toInt() == kDisabledButton;
  if (right && !disabled) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s refused: %s", key,
                    disabled ? "the button is disabled" : "no access right");
  return false;
}

bool SCR_MessagePresenter_C::mayRun(uint32_t application) {
  auto* users = GUI_UserManagement_C::Instance();
  // Adjustments 40 and 41 share one right, the tests 29 to 31 another; other numbers are asked for
  // one by one. Application 30 thus needs the test right, and 7 needs the right to run application
  // 7.
  if (application == 40 || application == 41) return users->canRunAdjustments();
  if (application >= 29 && application <= 31) return users->canRunRountineAndOtherTests();
  return users->canRunApplication(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
}

// --- the handlers --------------------------------------------------------------------------------

void SCR_MessagePresenter_C::HandleConfirmKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                    "m_isTopVisible: %d m_isMiddleVisible: %d m_isBottomVisible: %d, Top msgScreenSerialNumber: %d, "
                    "Middle msgScreenSerialNumber: %d, Bottom msgScreenSerialNumber: %d",
                    m_visible[0], m_visible[1], m_visible[2], m_actionInfo[0].msgScreenSerialNumber,
                    m_actionInfo[1].msgScreenSerialNumber, m_actionInfo[2].msgScreenSerialNumber);
  const int level = highestVisible();
  // A copy and not a reference, because the answer hides the message and may raise another one
  // that refills the slot. Rows and generic answers go on reading the old record after that.
  const Info info = m_actionInfo[level];
  if (level == kMsgLevelTop) {
    if (const auto* row = Find(kTopConfirm, info.msgScreenSerialNumber)) {
      row->answer(info);
      return;
    }
    // A top-level serial without a row means event 2 for the running application. A new top-level
    // message that should merely close on Confirm therefore needs a row of its own.
    ExecuteRunning(2);
    hide();
  } else if (level == kMsgLevelMiddle) {
    if (const auto* row = Find(kMiddleConfirm, info.msgScreenSerialNumber)) {
      row->answer(info);
      return;
    }
    // Hidden before the generic answer runs, because that answer can raise a new message and a
    // later hide() could close the new one instead.
    hide();
    GenericMiddleConfirm(info);
  } else {
    if (const auto* row = Find(kBottomConfirm, info.msgScreenSerialNumber)) {
      row->answer(info);
      return;
    }
    hide();
    GenericBottomConfirm(info);
  }
}

void SCR_MessagePresenter_C::HandleGreenConfirmKey() {
  const int level = highestVisible();
  const Info info = m_actionInfo[level];
  if (level == kMsgLevelTop) {
    const int serial = info.msgScreenSerialNumber;
    hideAll();
    // The serial kept by the maintenance data goes before the one of this message: with 153 kept,
    // the saved error is raised again whatever the top message was. Only without it does serial
    // 217 keep the booted slot, and a failure there is logged but not shown.
    if (Maintenance()->messageScreenSerialNumber() == kSystemErrorInterrupt) {
      RaiseSavedSystemError();
    } else if (serial == kSoftwareChanged) {
      if (!BalanceInterface::IMP_MaintenanceUpdateSom_C::KeepBootedSlot())
        SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "the booted slot was not written");
    }
  } else if (level == kMsgLevelMiddle) {
    // The scheduler list is emptied even when the record names no page and the key does nothing
    // more than close the message.
    Notify()->clearSchedulerList();
    hide();
    if (NoPage(info.confirmPage)) return;
    if (info.confirmPage == kActivitySelection)
      OpenActivitySelection();
    else
      Show(info.confirmPage, info.confirmPageKeep);
  } else {
    if (const auto* row = Find(kBottomGreen, info.msgScreenSerialNumber)) {
      row->answer(info);
      return;
    }
    hide();
    if (!NoPage(info.confirmPage)) Show(info.confirmPage, info.confirmPageKeep);
  }
}

void SCR_MessagePresenter_C::HandleConfirmDiscardKey() {
  // Reads the bottom level's record without asking which level is highest, so the key belongs on
  // bottom-level messages.
  const Info info = m_actionInfo[kMsgLevelBottom];
  hide();
  switch (info.msgScreenSerialNumber) {
    case 204:
      Execute(CurrentApplication(), 37);
      break;
    case 205:
      SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArrayWithReset();
      Screens()->goToHomeScreen();
      break;
    case 124:
      // At step 1 the leveling adjustment step is not given up. Page 407 is opened in either case.
      if (SCR_RegularScreenDataHandler_C::Instance()->levelingAdjustmentStep() != 1)
        SCR_LevelingAdjustmentPresenter_C::giveupLevelingAdjustmentStep();
      Show(407, false);
      break;
    default:
      // Changed parameters are discarded before the page is left. A record without a page leads
      // back to the previous screen here, while most other handlers then stay on the current one.
      SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
      if (NoPage(info.confirmPage))
        Screens()->goToPreviousScreen();
      else
        Show(info.confirmPage, info.confirmPageKeep);
      break;
  }
}

void SCR_MessagePresenter_C::HandleConfirmDeleteResult() {
  hide();
  const int page = CurrentPage();
  // The page number decides which class is expected, so on page 101 nothing but the formulation
  // presenter will do. Any page other than 101 and 102 needs the general result presenter; if the
  // class does not fit, the failure is logged and no result is deleted.
  if (page == 101) {
    if (auto* presenter = Current<SCR_FormulationResultOverviewPresenter_C>("HandleConfirmDeleteResult"))
      presenter->deleteLastResultItem();
  } else if (page == 102) {
    if (auto* presenter = Current<SCR_TotalingResultOverviewPresenter_C>("HandleConfirmDeleteResult"))
      presenter->deleteLastResultItem();
  } else if (auto* presenter = Current<SCR_AppResultOverviewPresenter_C>("HandleConfirmDeleteResult")) {
    presenter->deleteLastResultItem();
  }
}

void SCR_MessagePresenter_C::HandleCancelKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                    "HandleCancelKey,m_isTopVisible:%d, m_isMiddleVisible:%d ", m_visible[0], m_visible[1]);
  const int level = highestVisible();
  const Info info = m_actionInfo[level];
  const int serial = info.msgScreenSerialNumber;
  if (level == kMsgLevelTop) {
    // At the top level Cancel never opens a page: the record's cancel page is ignored. Apart from
    // 145, the one side effect is that application 40 has its procedure state cleared.
    if (serial == 145) {
      if (auto* balance = Balance()) balance->resetPowerSaveMode();
    } else if (CurrentApplication() == 40) {
      SCR_WorkScreenDataHandler_C::Instance()->setProcedureState(false);
    }
    hide();
    return;
  }
  if (level == kMsgLevelMiddle) {
    Notify()->clearSchedulerList();
    hide();
    // Serial 46 goes to page 219 whatever its record says, and 129 just closes. Both are settled
    // before the record's cancel page is looked at.
    if (serial == 46) {
      Show(219, true);
      return;
    }
    if (serial == 129) return;
    // Needs serial 211, a work page beneath and a test-due icon in the list. When all three hold,
    // the selection for the tests opens even if the record names no cancel page.
    const bool testDue =
        serial == 211 && GUI_ScreenManager_C::isWorkScreen(CurrentPage()) && Notify()->hasTestDueIconInNotifyList();
    if (testDue || info.cancelPage == kActivitySelection)
      OpenActivitySelectionForTests();
    else if (!NoPage(info.cancelPage))
      Show(info.cancelPage, info.cancelPageKeep);
    return;
  }
  if (const auto* row = Find(kBottomCancel, serial)) {
    row->answer(info);
    return;
  }
  hide();
  if (NoPage(info.cancelPage)) return;
  // Pages 289 and 288 are not opened: they mark questions asked by those settings pages, where
  // Cancel puts the former values back through the current presenter.
  if (info.cancelPage == 289) {
    if (auto* presenter = Current<SCR_GeneralUserManagementPresenter_C>("HandleCancelKey"))
      presenter->restoreUserManagementInfo();
  } else if (info.cancelPage == 288) {
    if (auto* presenter = Current<SCR_GeneralCommunicationPresenter_C>("HandleCancelKey"))
      presenter->restoreCommunicationInfo();
  } else {
    Show(info.cancelPage, info.cancelPageKeep);
  }
}

void SCR_MessagePresenter_C::HandleBackKey() {
  const int level = highestVisible();
  const Info info = m_actionInfo[level];
  hide();
  if (level == kMsgLevelTop) {
    // Back raises the saved error for either 134 or 153, so leaving a detail screen returns to the
    // error. The green key does so for 153 alone.
    const int kept = Maintenance()->messageScreenSerialNumber();
    if (kept == kSystemErrorDetail || kept == kSystemErrorInterrupt) RaiseSavedSystemError();
  } else if (level == kMsgLevelBottom) {
    // Back opens the confirm page of a bottom-level record when its confirmAction is 2; with
    // another action it just closes. At the middle level it closes the message and does nothing
    // else.
    if (info.confirmAction == 2 && !NoPage(info.confirmPage)) Show(info.confirmPage, info.confirmPageKeep);
  }
}

void SCR_MessagePresenter_C::HandleStartKey() {
  const int level = highestVisible();
  const Info info = m_actionInfo[level];
  // The check comes before anything is hidden, so a refused press leaves the message on screen. It
  // uses the record's application, also for confirmParam 16, which starts the leveling adjustment
  // instead.
  if (!keyAllowed("Start", mayRun(info.applicationType))) return;
  if (level == kMsgLevelTop) {
    hideAll();
    Enforce(info.applicationType, 4);
  } else if (level == kMsgLevelMiddle) {
    Notify()->clearSchedulerList();
    hide();
    Enforce(info.applicationType, 4);
  } else {
    hide();
    if (info.confirmParam == 16) {
      // The screen is opened before the adjustment is started, so that the adjustment finds its
      // screen in place.
      Screens()->showLevelingAdjustmentScreen();
      SCR_LevelingAdjustmentPresenter_C::startLevelingAdjustment();
    } else {
      Enforce(info.applicationType, 4);
    }
  }
}

void SCR_MessagePresenter_C::HandleRetryKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                    "Current message screen level:m_isTopVisible(%d)m_isMiddleVisible(%d)m_isBottomVisible(%d)",
                    m_visible[0], m_visible[1], m_visible[2]);
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Current message screen SerialNumber:%d",
                    m_actionInfo[kMsgLevelMiddle].msgScreenSerialNumber);
  const int level = highestVisible();
  const uint32_t application = m_actionInfo[level].applicationType;
  if (!keyAllowed("Retry", mayRun(application))) return;
  // Runs before the message is hidden because handleAdjRetry reads m_visible and the bottom record
  // to decide what to start. Hiding first would make it choose as if no message were shown.
  handleAdjRetry(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
  if (level == kMsgLevelTop)
    hideAll();
  else
    hide();
}

void SCR_MessagePresenter_C::handleAdjRetry(BalanceBusiness::APP_ApplicationType_E application) {
  auto* balance = Balance();
  // A missing interface counts as a balance that is not approved. The adjustment setting likewise
  // counts as not internal when it cannot be read, because the record stays zeroed.
  const bool approved = balance != nullptr && balance->isApprovedBalance();
  BalanceBusiness::BALTypes setting{};
  (void)ReadItem(kAdjustmentSetting, setting);
  const bool internal = setting.bytes[0] == 1;
  const auto type = static_cast<uint32_t>(application);
  if (type == 40) {
    // Application 41 is used only if the balance is not approved and the setting is internal. An
    // approved balance retries 40 even with setting byte 1, and so does one that is not approved
    // with setting byte 0.
    Enforce(!approved && internal ? 41 : 40, 3);
  } else if (type == 41) {
    BalanceBusiness::BALTypes record{};
    (void)ReadItem(kAdjustmentRecord, record);
    constexpr size_t kTriggeredByte = 188;
    // With byte 188 at zero the retry runs in mode 3, as 41 for an approved balance or an internal
    // setting, otherwise as 40. With any other value the shown level decides: top or bottom give
    // 41 in mode 5, the middle does so only for an internal setting and falls back to 40 in mode
    // 3. With no level shown nothing starts.
    if (record.bytes[kTriggeredByte] == 0) {
      if (approved || internal)
        Enforce(41, 3);
      else
        Enforce(40, 3);
    } else if (m_visible[kMsgLevelTop] || m_visible[kMsgLevelBottom]) {
      Enforce(41, 5);
    } else if (m_visible[kMsgLevelMiddle]) {
      if (internal)
        Enforce(41, 5);
      else
        Enforce(40, 3);
    }
  } else {
    // Pairs of a bottom record's confirmParam and the page to open. A confirmParam of 20, for
    // example, opens page 366 and nothing is started from here; 9 matches no pair, so the
    // application itself is started in mode 4.
    static constexpr std::pair<int, int> kJobPages[] = {{7, 375}, {8, 364}, {20, 366}, {22, 379}, {23, 369}};
    if (m_visible[kMsgLevelBottom]) {
      for (const auto& [job, page] : kJobPages) {
        if (m_actionInfo[kMsgLevelBottom].confirmParam == job) {
          Screens()->showNewScreen(page, false);
          return;
        }
      }
    }
    Enforce(type, 4);
  }
}

void SCR_MessagePresenter_C::HandleCancelProcessKey() {
  const int level = highestVisible();
  const Info info = m_actionInfo[level];
  const int serial = info.msgScreenSerialNumber;
  if (level == kMsgLevelTop) {
    // Cancelling at serial 61 takes two steps: nothing is stopped yet, a second question takes the
    // place of this one. Other top-level serials return without hiding anything.
    if (serial == 61) {
      hide();
      showConfirmCancelTriggerAdjustmentMessageScreen();
    }
    return;
  }
  // The bottom level's 126 answers as 125, 127, 128 and 139 do.
  if (level == kMsgLevelBottom && (serial == 125 || serial == 126 || serial == 127 || serial == 128 || serial == 139))
    HandlePublishProblemConfirm(info, "HandleCancelProcessKey");
}

void SCR_MessagePresenter_C::HandlePublishProblemConfirm(const MsgScreenActionInfo_ST& info, const char* handler) {
  hide();
  // CleanError gets this variable, and the cancel at the end casts the record's value anew, so the
  // cancel keeps the record's channel whatever happens to the variable.
  auto type = static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(info.publishLogicalType);
  bool cleaned = GUI_ScreenUtility_C::CleanError(type);
  if (info.publishLogicalType == kHostCommandChannel) {
    BalanceBusiness::BALTypes transfer{};
    // On channel 4 a non-zero byte 1 overrides the result, so no problem event is triggered
    // although the error may have been cleaned. If the item cannot be read, the result stands.
    if (ReadItem(kTransferItem, transfer) && transfer.bytes[1] != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                        "If logical_type is QZKVEL and ContinuousMode, no TriggerPublishProblemEvent");
      cleaned = false;
    }
  }
  const int page = CurrentPage();
  const bool work = GUI_ScreenManager_C::isWorkScreen(page);
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s currentScreenId:%d isWorkScreen:%d", handler, page,
                    work);
  // The trigger is part of the condition and runs last: it is called only after a cleaned error
  // and only on page 500 or a work page. Moving it forward would send the event from other pages
  // too.
  if (cleaned && (page == kPublishBusyPage || work) && !GUI_ScreenUtility_C::TriggerPublishProblemEvent())
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Trigger publish error handling event failed.");
  // Done on every path, whether or not the error was cleaned or the event was sent.
  if (auto* balance = Balance())
    balance->CancelPublishByLogicalType(static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(info.publishLogicalType));
}

void SCR_MessagePresenter_C::HandleResetBalanceKey() {
  auto* data = Notify();
  // The reset restarts the balance: a second press while it runs does nothing.
  if (data->resetButtonClicked()) return;
  data->set_resetButtonClicked(true);
  auto* balance = Balance();
  // The flag is taken back only when the reset could not be requested, so that the user can press
  // again. After an accepted request it stays set.
  if (balance == nullptr || !balance->ResetBalance()) data->set_resetButtonClicked(false);
}

void SCR_MessagePresenter_C::HandleRestartBalanceKey() {
  // The message is not hidden, so it stays up while the restart is carried out. Unlike
  // RestoreAndRestart, this path does not restore the application status first.
  if (auto* balance = Balance()) balance->restartBalance(false);
}

void SCR_MessagePresenter_C::HandleSoftwareUpdateRestore() {
  if (auto* balance = Balance()) balance->restoreBalance();
}

void SCR_MessagePresenter_C::HandleConfirmCancelTest() {
  hide();
  ExecuteRunning(2);
}

void SCR_MessagePresenter_C::HandleTriggerConfirmCancel() {
  hide();
  // The event takes the trigger's own entry point and not ExecuteProcessing, which
  // HandleConfirmCancelTest uses for the same event 2.
  if (auto* balance = Balance()) balance->onTriggerExecuteEvent(Event(2));
}

void SCR_MessagePresenter_C::HandleConfirmCancelDensity() {
  hide();
  // The application is named outright, 7 here and 4 and 3 in the next two handlers, so event 2
  // reaches it even if another application has become current.
  Execute(7, 2);
}

void SCR_MessagePresenter_C::HandleConfirmCancelDynamic() {
  hide();
  Execute(4, 2);
}

void SCR_MessagePresenter_C::HandleConfirmCancelFillUp() {
  hide();
  Execute(3, 2);
}

void SCR_MessagePresenter_C::HandleBackToOngoingKey() {
  hide();
  // Asked again at the press, since the process may have ended while the question was open; the
  // processing message is then not shown.
  if (OngoingProcess()) showAutomaticInternalCalIsProcessing();
}

void SCR_MessagePresenter_C::HandleWeightKey() {
  // Takes the middle level's record whichever level is highest, and copies it before hide() can
  // touch it.
  const Info middle = m_actionInfo[kMsgLevelMiddle];
  hide();
  if (!NoPage(middle.confirmPage)) Show(middle.confirmPage, middle.confirmPageKeep);
}

void SCR_MessagePresenter_C::HandleWeightsKey() {
  hide();
  Show(340, true);
}

void SCR_MessagePresenter_C::HandleProfilesKey() {
  hide();
  auto* regular = SCR_RegularScreenDataHandler_C::Instance();
  // The upper tab index is set before page 319 is requested, so the page can start with the right
  // profile. The tab click follows once the page has been asked for.
  regular->set_tabIndexOfUpperScreen(m_weighingProfileIndex);
  Show(319, false);
  regular->tabItemClicked(23);
}

void SCR_MessagePresenter_C::HandleServiceKey() {
  const int serial = getMsgScreenSerialNumber();
  if (serial == kSystemErrorDetail || serial == kSystemErrorInterrupt) {
    // The error is stored while the message is still up, before all levels are hidden, so that
    // Green confirm or Back can raise it again later. For serials other than 134, 153 and 217
    // nothing is stored or hidden.
    KeepSystemErrorForMaintenance(serial);
    hideAll();
  } else if (serial == kSoftwareChanged) {
    Maintenance()->set_messageScreenSerialNumber(serial);
    // Saved with zeros because 217 carries no error code. RaiseSavedSystemError is not reached
    // through this serial, as its callers test for 134 and 153.
    Maintenance()->setSavedSystemErrorMessage({true, serial, 0, 0, 0});
    hideAll();
  }
  Screens()->setServiceInfoScreenIsVisible(true);
  SCR_ServiceInformationPresenter_C::Instance()->initialBalanceInfoContent();
  if (auto* balance = Balance()) balance->ShowPopUpScreen(static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(1));
  // Emitted last, so that whoever reacts to the signal finds the flag set and the contact content
  // already filled.
  emit Screens()->serviceContactScreenVisibleChanged(true);
}

void SCR_MessagePresenter_C::HandleOutLevelKey() {
  hide();
  Screens()->showLevelingAidScreen();
}

void SCR_MessagePresenter_C::HandleBlockKey() {
  // Hidden before the block notification is raised; the other way round, hide() could close the
  // new notification.
  hide();
  BlockByStoredReason();
}

void SCR_MessagePresenter_C::HandleManualBlockKey() {
  if (!keyAllowed("ManualBlock", GUI_UserManagement_C::Instance()->canBlockBalance())) return;
  hide();
  // Passes the fixed reason 1 and does not read the block record, in contrast to HandleBlockKey.
  Notify()->handleBlockBalance(static_cast<BalanceInterface::BalanceBlockReason_E>(1));
}

void SCR_MessagePresenter_C::HandleUnblockKey() {
  const std::string name = SCR_UserManagerDataHandler_C::Instance()->userName().toStdString();
  // The right is asked for the user name held by the user manager data, while the manual block
  // asks without a name. A refusal leaves the message shown.
  if (!keyAllowed("Unblock", GUI_UserManagement_C::Instance()->canBlockBalance(name))) return;
  hide();
  const int page = CurrentPage();
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "actionBarKeyEvent,eScreen:%d", page);
  // The page tells which class holds the entry. Pages other than 460 and 461 must show the login
  // presenter, or the failure is logged and the work screen is not entered.
  if (page == 460) {
    if (auto* presenter = Current<SCR_UserResetPasswordPresenter_C>("actionBarKeyEvent")) presenter->enterWorkScreen();
  } else if (page == 461) {
    if (auto* presenter = Current<SCR_UserResetPasswordConfirmPresenter_C>("actionBarKeyEvent"))
      presenter->enterWorkScreen();
  } else if (auto* presenter = Current<SCR_UserLoginPresenter_C>("actionBarKeyEvent")) {
    presenter->enterWorkScreen();
  }
}

void SCR_MessagePresenter_C::HandleAddSamplesKey() {
  hide();
  Show(529, false);
}

void SCR_MessagePresenter_C::HandleAddBackWeighingsKey() {
  // One copy of the count serves both the request and the page's update. The request goes out
  // first so that the page refreshes after it, and the message is hidden last. Pages other than
  // 520 and 526 are not refreshed.
  const uint16_t count = m_backWeighingSample;
  if (auto* balance = Balance()) balance->AddBackWeighings(count);
  const int page = CurrentPage();
  if (page == 520) {
    if (auto* presenter = Current<SCR_DifferentialWeighingResultOverviewPresenter_C>("actionBarKeyEvent"))
      presenter->updateSampleStatusAndSubtitle();
  } else if (page == 526) {
    if (auto* presenter = Current<SCR_DifferentialWeighingResultOverviewSearchedPresenter_C>("actionBarKeyEvent"))
      presenter->updateSampleStatusAndInfo(count);
  }
  hide();
}

void SCR_MessagePresenter_C::HandleConfirmForServiceInUse(int page) {
  constexpr const char* kHandler = "HandleConfirmForServiceInUse";
  // The number names the settings page that asked, and it is not opened. The caller has already
  // hidden the message, so an unknown number has no further effect.
  switch (page) {
    case 198:
      if (auto* presenter = Current<SCR_QZKVELServiceSettingPresenter_C>(kHandler))
        presenter->handleContentTitleSwitchOff();
      break;
    case 200:
      if (auto* presenter = Current<SCR_FileServiceSettingPresenter_C>(kHandler))
        presenter->handleContentTitleSwitchOff();
      break;
    case 201:
      if (auto* presenter = Current<SCR_TrovanelleServiceSettingPresenter_C>(kHandler))
        presenter->handleContentTitleSwitchOff();
      break;
    case 203:
      if (auto* presenter = Current<SCR_DropToCursorServiceSettingPresenter_C>(kHandler))
        presenter->handleContentTitleSwitchOff();
      break;
    default:
      break;
  }
}

void SCR_MessagePresenter_C::HandleConfirmForDeleteDevice(int page) {
  constexpr const char* kHandler = "HandleConfirmForDeleteDevice";
  // Despite its name, the value is the record's confirmParam, a kind of device from 10 to 14, and
  // not a page. Value 12, for example, expects the barcode reader's page to be current.
  switch (page) {
    case 10:
      if (auto* presenter = Current<SCR_PrintersDetailsSettingPresenter_C>(kHandler)) presenter->handleConfirmDelete();
      break;
    case 11:
      if (auto* presenter = Current<SCR_USBStorageDetailsSettingPresenter_C>(kHandler))
        presenter->handleConfirmDelete();
      break;
    case 12:
      if (auto* presenter = Current<SCR_BarcodeReaderDetailsSettingPresenter_C>(kHandler))
        presenter->handleConfirmDelete();
      break;
    case 13:
      if (auto* presenter = Current<SCR_FootSwitchDetailsSettingPresenter_C>(kHandler))
        presenter->handleConfirmDelete();
      break;
    case 14:
      if (auto* presenter = Current<SCR_SecondDisplayDetailsSettingPresenter_C>(kHandler))
        presenter->handleConfirmDelete();
      break;
    default:
      break;
  }
}

// --- the production software update ---------------------------------------------------------

bool SCR_MessagePresenter_C::checkVersionSameOrNot(std::string fileName) {
  const auto bundle = BalanceBusiness::CHT_ProductionBundleVersion(fileName);
  const auto program = BalanceBusiness::CHT_ParseVersion(BalanceBusiness::kCHT_ApplicationVersion);
  // Both versions are tested before they are dereferenced. If either cannot be parsed the answer
  // is false, and the caller takes that as a different version and goes on with the update.
  const bool same = bundle && program && *bundle == *program;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "bundle %s is %sthe program's version", fileName.c_str(),
                    same ? "" : "not ");
  return same;
}

void SCR_MessagePresenter_C::HandleProductionSoftwareUpdate() {
  // All levels are hidden first, because each way out of this method except a failed start ends
  // with a message of its own.
  hideAll();
  auto* settings = Settings();
  auto* balance = Balance();
  // A missing interface is answered with the same notice as a missing storage device.
  if (settings == nullptr || balance == nullptr || !settings->isExistUSBStorage()) {
    showProductionSoftwareUpdateWaning(QStringLiteral("请连接USB存储设备。\nPlease connect a USB storage device."), 1);
    return;
  }
  std::vector<std::string> names;
  if (!balance->getUpdateFileNameList(names)) {
    showProductionSoftwareUpdateWaning(QStringLiteral("没有检测到升级文件。\nNo upgrade file was detected."), 1);
    return;
  }
  std::vector<std::string> matching;
  for (const auto& name : names) {
    // A name counts only if a production version can be read from it. Exactly one must remain: of
    // three files with two matching, the user is told of multiple files; with one matching, its
    // version is compared next.
    if (BalanceBusiness::CHT_ProductionBundleVersion(name)) matching.push_back(name);
  }
  if (matching.empty()) {
    showProductionSoftwareUpdateWaning(
        QStringLiteral("没有检测到 BELSORA 的升级文件。\nNo upgrade file for BELSORA was detected."), 1);
    return;
  }
  if (matching.size() > 1) {
    showProductionSoftwareUpdateWaning(QStringLiteral("检测到多个升级文件。\nMultiple upgrade files were detected."),
                                       1);
    return;
  }
  if (checkVersionSameOrNot(matching.front())) {
    showProductionSoftwareUpdateWaning(
        QStringLiteral(
            "当前版本与升级文件版本一致。\nCurrent software version is the same as the update software version."),
        1);
    return;
  }
  showProductionSoftwareUpdateProcessing();
  // The processing message and the trigger pause are in place before the update is initialised, so
  // triggers are already paused when it starts. Start is called only if Init accepts the file.
  balance->SetTriggerPause(true);
  auto* update = BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance();
  if (update->Init(matching.front(), 0)) update->Start(true);
}

// --- rows of the system-error message --------------------------------------------------------

void SCR_MessagePresenter_C::contentItemClicked(int itemIndex) {
  // Rows are answered for serial 153 alone; taps on the rows of other messages are ignored.
  if (getMsgScreenSerialNumber() != kSystemErrorInterrupt) return;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, itemIndex: %d", "contentItemClicked",
                    itemIndex);
  if (itemIndex == 0) {
    auto* settings = Settings();
    // Without a storage device the tap is just logged and the error message stays. The check must
    // come before hide(), or the message would be gone with no page to follow.
    if (settings == nullptr || !settings->isExistUSBStorage()) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, no usb storage.", "contentItemClicked");
      return;
    }
    hide();
    Maintenance()->set_isFromMessageScreenEnter(true);
    // Both the entry flag and the kept error are stored before page 546 is requested, so the page
    // can read them while loading and the error can be raised again afterwards.
    KeepSystemErrorForMaintenance(kSystemErrorInterrupt);
    Show(546, false);
  } else if (itemIndex == 1) {
    // Keeping the serial lets HandleBackKey bring the error back from the detail screen. Code 250
    // shows the detail built from source and event; another code shows the detail of the code
    // itself.
    Maintenance()->set_messageScreenSerialNumber(kSystemErrorInterrupt);
    if (static_cast<unsigned>(m_systemErrorCode) == kErrorCodeWithValues)
      showSystemErrorCommonDetailScreen(m_systemErrorSource, m_systemErrorEvent);
    else
      showSystemErrorCodeDetailScreen(m_systemErrorCode);
  }
}

}  // namespace HMI
