/*
 * Gives the user interface one entry point to the business side: applications, settings,
 * adjustment, power and login modes, publishing, updates, restart and reset. Most methods find the
 * manager or the current application, check that it exists and hand the call on. Key events and
 * print jobs go through the business message queue and are handled later, while many other calls
 * work directly on the caller's thread. Reset, restart and restore follow a fixed order of steps
 * and use exchangeable system actions for what touches the device. State kept here is small:
 * pop-up bits, the key press count, the reset hooks and a pending preset tare.
 */
#include "balanceinterface/IMP_BalanceAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/applications/service/APP_ServiceAppl.h"
#include "balance/applications/tests/APP_RoutineTestBase.h"
#include "balance/applications/tests/APP_RoutineTestRecords.h"
#include "balance/maintenance/MAN_FileHandle.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_SARTCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_DataMigration.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/system/standby/SYS_PowerSavingMode.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/usercommands/CHT_ServiceTestCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_AdjustmentResult.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "balanceinterface/IMP_ResolutionText.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_ParameterCommands.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "utilities/PLX_SubmoduleBase.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceInterface {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_BalanceAccess";

// The manager behind the operation is not running (before the start-up or after the end).
bool NotStarted(int line, const char* function) {
  // Logs under the caller's own line and name. The result is false every time, so a caller can
  // report and fail in one return statement.
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "function: %s, manager not initialised",
                               function);
  return false;
}

// Room for a formatted weight including its terminator.
constexpr size_t kWeightTextSize = 24;
constexpr uint16_t kKeyPressItem = 11016;
// This many key presses are only counted in memory, which spares the storage a write for each
// press.
constexpr uint32_t kKeyPressBatch = 30;
// Status of a read that found nothing stored yet. The key counter treats it as a count of zero and
// not as an error.
constexpr int kNoStoredValue = 10;
// The preset-tare record (24 bytes): flag, unit (32 bits), the value as text in the
// record's last 16 bytes.
constexpr size_t kPresetTareFlag = 0;
constexpr size_t kPresetTareUnit = 4;
constexpr size_t kPresetTareText = 8;
constexpr size_t kPresetTareTextSize = 16;
// Longest command word that a service test reply may repeat.
constexpr size_t kServiceTestNameMax = 12;
// Weighing parameters of the module's block.
constexpr uint16_t kProductionZero = 308;
constexpr uint16_t kExternalWeightRange = 324;  // lower and upper limit in grams, two floats
constexpr uint16_t kApprovalBrackets = 335;
constexpr uint16_t kApprovedMode = 610;

// User data calls report success as 1, unlike the storage and module calls in this file, where 0
// means success.
bool StoreEulaAccepted(bool accepted) {
  constexpr uint16_t kEulaItem = 60127;
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  value->bytes[0] = accepted ? 1 : 0;
  return BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(kEulaItem, value.get()) == 1;
}

// Empty when no application is active. Callers keep the pointer in a local variable, so the object
// stays alive until their call is finished even if the application is switched meanwhile.
std::shared_ptr<BalanceBusiness::APP_UserApplBase_C> Current() {
  return BalanceBusiness::APP_ApplicationManager_C::Instance()->CurrentApplication();
}

// Packs two numbers into one message parameter: type 4 with event 7 becomes 0x00040007. The mask
// keeps a large second number from spilling into the type.
uint32_t TypeAndLow16(uint32_t type, uint32_t low) { return (type << 16) | (low & 0xFFFFu); }

// Only queues the message. True says that the queue took it, not that the work is done.
bool Post(uint32_t type, uint32_t parameter) {
  return BalanceBusiness::SYS_BalanceExecute_C::Instance()->PushMessgeQueue(type, parameter);
}

// The screens speak business units; the platform has its own numbers for some.
bool PlatformUnit(uint32_t unit, uint32_t& platform, const char* function) {
  // The platform number may be used only after a true result; callers return a neutral value such
  // as an empty text or 0 otherwise.
  if (BalanceBusiness::ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "function: %s, unit %u has no platform unit",
                               function, unit);
  return false;
}

// Links an application type to the user data items that hold its pause setting and its preset
// tare. Item 0 means that the application has no such setting.
struct AppItems {
  uint32_t type;
  uint16_t pause;
  uint16_t presetTare;
};
constexpr AppItems kAppItems[] = {
    {0, 51400, 61200}, {1, 51402, 61202},  {3, 51404, 0},      {4, 51405, 61204},  {7, 51403, 0},
    {9, 51408, 61207}, {11, 51401, 61201}, {19, 51407, 61206}, {26, 51406, 61205},
};

// A preset tare of the setting asked of the module that no weight has shown since. The
// module takes its requests in order but reports them only with its next weight: until
// then the last weight says nothing of the ask, and a clear decided on it alone would
// leave a preset tare switched on and off again quickly in place.
class PendingPresetTare final : public BalanceBusiness::SYS_WeightObserver_I {
 public:
  // One object for the whole program, since the question of a pending tare concerns the one
  // weighing module.
  static PendingPresetTare& Instance() {
    // Never destroyed: the weight thread may still deliver at exit.
    static PendingPresetTare* const instance = new PendingPresetTare();
    return *instance;
  }
  // Before the request goes out, so that no weight showing it can come before.
  void Asked() {
    // Subscribes on the first request and never again, however many threads ask. Programs that
    // never use a preset tare get no extra weight observer.
    std::call_once(m_subscribed, [this] { BalanceBusiness::SYS_WeightMngr_C::Instance()->Subscribe(this); });
    m_pending.store(true);
  }
  // Called before a clear goes to the module, so that the earlier request no longer counts as
  // being on its way.
  void Cleared() { m_pending.store(false); }
  bool IsPending() const { return m_pending.load(); }
  // Platform weight thread. From the first weight with a preset tare on, the weights tell
  // what the module holds: a tare weighed over it later is the user's and stays.
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override {
    // Weights with another tare mode leave the mark set, because they may have been measured
    // before the module worked on the request.
    if (weight.tareMode == kPresetTareKind) m_pending.store(false);
  }

  static constexpr uint32_t kPresetTareKind = 2;  // the weight's tare mode of a preset tare

 private:
  PendingPresetTare() = default;
  std::once_flag m_subscribed;
  // Atomic because the weight thread resets it while other threads set and read it without a lock.
  std::atomic<bool> m_pending{false};
};

// 0 for an application without a pause setting as well as for an unknown type.
uint16_t PauseItem(uint32_t type) {
  for (const auto& row : kAppItems)
    if (row.type == type) return row.pause;
  return 0;
}

// The steps of a restart as the real device carries them out. They sit behind an interface so that
// a simulation or a test can install harmless ones in their place.
class DeviceActions_C final : public IMP_BalanceAccess_C::SystemActions_I {
 public:
  // Blocks the calling thread for the whole time.
  void Wait(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
  bool SwitchOffWeighingModule() override {
    // The module object exists for this one action only and is gone when the method returns.
    PlatformCore::utilities::PLX_SubModuleBase module("/dev/ttymxc2", "gpiochip0", 1);
    if (!module.Init())
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "weighing module line not opened");
    // Switching off is tried even if opening the line failed, and its result is what the caller
    // gets.
    return module.SwitchOffModule();
  }
  // Queued to the loop's thread when called from another one.
  void ExitEventLoop(int code) override { QCoreApplication::exit(code); }
  // Records the update information and asks for the restart itself.
  bool SwitchRootfsPartition() override { return IMP_MaintenanceUpdate_C::Instance()->SwitchRootfsPartition(); }
};

// The databases that a restore replaces. The copy of each is expected beside it under the same
// name with .bak added.
constexpr const char* kRestoredDatabases[] = {"/mnt/data/app-data/balance.db", "/mnt/data/app-data/history.db"};
}  // namespace

IMP_BalanceAccess_C* IMP_BalanceAccess_C::Instance() {
  static IMP_BalanceAccess_C instance;
  return &instance;
}

// Asks the load cell first and the application second, so a running tare or zero is reported even
// while an application is busy. When nothing runs, the result is false and kind says that there is
// no process.
bool IMP_BalanceAccess_C::GetOngoingProcessInfo(OngoingProcessType_E& kind) {
  BalanceBusiness::SYS_CallRecorder::Record("GetOngoingProcessInfo");
  kind = ONGOING_PROCESS_NONE;
  BalanceBusiness::SYS_LoadCellState_ST state{};
  if (!BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->GetCurrentLoadCellState(state))
    return GetProcessingApplication(kind);
  // A procedure type that is not listed says nothing the caller could show, so the application is
  // asked instead.
  switch (state.procedureType) {
    case 2:
      kind = ONGOING_PROCESS_TARE;
      return true;
    case 3:
      kind = ONGOING_PROCESS_ZERO;
      return true;
    case 5:
      kind = ONGOING_PROCESS_INITIAL_ZERO;
      return true;
    case 6:
      kind = ONGOING_PROCESS_WAITING_FOR_STABILITY;
      return true;
    case 4:
      // Method 2 is the external adjustment and methods 43 and 44 are internal ones. Any other
      // method is reported as an adjustment without saying which.
      kind = state.adjustMethod == 2                                ? ONGOING_PROCESS_EXTERNAL_ADJUSTMENT
             : state.adjustMethod == 43 || state.adjustMethod == 44 ? ONGOING_PROCESS_INTERNAL_ADJUSTMENT
                                                                    : ONGOING_PROCESS_ADJUSTMENT;
      return true;
    default:
      return GetProcessingApplication(kind);
  }
}

// Writes kind only together with a true result; the caller has set it to no process beforehand.
bool IMP_BalanceAccess_C::GetProcessingApplication(OngoingProcessType_E& kind) {
  // The triggered adjustment runs beside the current application.
  if (auto* trigger = BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
      trigger != nullptr && trigger->checkIsInAutoTrigger()) {
    kind = ONGOING_PROCESS_INTERNAL_ADJUSTMENT;
    return true;
  }
  // The port can be missing, and an application that is loaded but idle does not count as a
  // process.
  BalanceBusiness::SYS_ApplicationPort_I* application = BalanceBusiness::SYS_BusinessPorts::Application();
  uint32_t type = 0;
  if (application == nullptr || !application->GetRunningType(type) || !application->IsProcessing()) return false;
  switch (type) {
    case 29:
      kind = ONGOING_PROCESS_SENSITIVITY_TEST;
      break;
    case 30:
      kind = ONGOING_PROCESS_REPEATABILITY_TEST;
      break;
    case 31:
      kind = ONGOING_PROCESS_ECCENTRICITY_TEST;
      break;
    case 40:
      kind = ONGOING_PROCESS_EXTERNAL_ADJUSTMENT;
      break;
    // Two application types are shown to the user as the same internal adjustment.
    case 33:
    case 41:
      kind = ONGOING_PROCESS_INTERNAL_ADJUSTMENT;
      break;
    default:
      kind = ONGOING_PROCESS_WAITING_FOR_STABILITY;  // 9: every other application
      break;
  }
  return true;
}

std::string IMP_BalanceAccess_C::getDazudorezInput() {
  return BalanceBusiness::SYS_SARTCommandMngr_C::Instance()->GetInputText();
}

void IMP_BalanceAccess_C::StoreDazudorezInput(const std::string& text) {
  BalanceBusiness::SYS_SARTCommandMngr_C::Instance()->SetInputText(text);
}

// Every key press: the adjustment countdown, standby and automatic logout start over.
void IMP_BalanceAccess_C::SetInteractionDone() {
  BalanceBusiness::SYS_CallRecorder::Record("SetInteractionDone");
  // Each manager is looked up on its own, so one that is not running does not keep the others from
  // hearing of the key press.
  if (auto* trigger = BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing()) trigger->DoInterAction();
  if (auto* sleep = BalanceBusiness::SYS_SleepMode_C::Existing()) sleep->DoInterAction();
  if (auto* logout = BalanceBusiness::SYS_LogoutMode_C::Existing()) logout->DoInterAction();
}

void IMP_BalanceAccess_C::restartPive3IdleTimer() {
  BalanceBusiness::SYS_CallRecorder::Record("restartPive3IdleTimer");
  BalanceBusiness::MAN_PIVEConnection_C::Instance()->RestartPive3IdleTimer();
}

// Every key press in service mode: the service application's two hours start over.
void IMP_BalanceAccess_C::restartServiceIdleTimer() {
  BalanceBusiness::SYS_CallRecorder::Record("restartServiceIdleTimer");
  if (PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) != Utilities::WP_OPERATING_SERVICE)
    return;
  // Being in service mode is not enough: during a switch another application may be the current
  // one.
  const auto application = BalanceBusiness::APP_ApplicationManager_C::Instance()->CurrentApplication();
  // The pointer keeps the object in memory, but the application may already have shut itself down.
  // That is checked before its type is asked.
  if (!application || application->HaveBeenDestructed() ||
      application->GetApplicationType() != BalanceBusiness::APP_TYPE_SERVICE)
    return;
  // The plain pointer is good only as long as the shared pointer above is held, so it must not be
  // stored.
  auto* service = dynamic_cast<BalanceBusiness::APP_ServiceAppl_C*>(application.get());
  if (service == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "restartServiceIdleTimer");
    return;
  }
  service->RestartServiceIdleTimer();
}

// Accepts 1 to 12 visible ASCII characters: "T1" passes, while "T 1" fails because a space is 0x20
// and the lowest code allowed is 0x21. strnlen copes with a field that has no terminator. On
// failure name is left untouched.
bool IMP_BalanceAccess_C::ServiceTestCommandName(const BalanceBusiness::ServiceTest_ST& test, std::string& name) {
  const size_t length = strnlen(test.command, sizeof test.command);
  if (length == 0 || length > kServiceTestNameMax) return false;
  for (size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(test.command[i]);
    if (c < 0x21 || c > 0x7E) return false;
  }
  name.assign(test.command, length);
  return true;
}

void IMP_BalanceAccess_C::OnServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) {
  BalanceBusiness::SYS_CallRecorder::Record("OnServiceTestStateChanged", test.state);
  // The name came from a host: only a plain command word is echoed back.
  std::string name;
  // The name serves only as a gate here; the reply itself is built from the whole test record.
  if (!ServiceTestCommandName(test, name)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "service test with an unusable command name, state %u: no reply", test.state);
    return;
  }
  // The host that started the test hears of it on the connection it used.
  const std::string line = BalanceBusiness::CHT_ServiceTestStateLine(test);
  // An empty line means that this state has nothing to report to the host.
  if (!line.empty()) {
    SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(static_cast<int>(test.channel),
                                                                           line.c_str());
  }
}

// Keeps one bit for each of the types 0 to 3 and reports a pop-up as long as any bit is set. With
// types 0 and 2 shown the flags are 5; hiding type 0 leaves 4 and the report stays on, and hiding
// type 2 gives 0 and ends it. Showing the same type twice still needs only one hide.
bool IMP_BalanceAccess_C::ChangePopUp(int32_t type, bool shown) {
  if (type < 0 || type > 3) return false;
  // The range check above has to come first, since a larger type would be shifted out of the eight
  // bits and a negative shift is undefined.
  const auto bit = static_cast<uint8_t>(1u << type);
  const uint8_t flags =
      shown ? (m_popUps.fetch_or(bit) | bit) : (m_popUps.fetch_and(static_cast<uint8_t>(~bit)) & ~bit);
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetPopupScreenFlag(flags != 0);
  return true;
}

// An atomic value shared between whoever draws the second display and whoever asks about it; no
// other data depends on it.
void IMP_BalanceAccess_C::SetSecondDisplayNoData(bool noData) { m_secondDisplayNoData.store(noData); }

bool IMP_BalanceAccess_C::GetSecondDisplayNoData() { return m_secondDisplayNoData.load(); }

// Not yet backed by their business services.

bool IMP_BalanceAccess_C::ExecuteProcessing(AppType type, AppEvent event) {
  // The event is dropped unless the application it was meant for is still the current one, so a
  // late key of a screen just left does not reach its successor. True means that the type matched;
  // whether the event has been worked on can be learned from the processing mark.
  auto application = Current();
  if (!application || application->GetApplicationType() != type) return false;
  (void)Post(BalanceBusiness::SYS_BalanceExecute_C::kKeyEvent, TypeAndLow16(type, event));
  return true;
}

// Without a type the event goes to whichever application is current now. Its type is packed in at
// this moment, not when the message is handled.
bool IMP_BalanceAccess_C::ExecuteProcessing(AppEvent event) {
  auto application = Current();
  if (!application) return false;
  (void)Post(BalanceBusiness::SYS_BalanceExecute_C::kKeyEvent, TypeAndLow16(application->GetApplicationType(), event));
  return true;
}

// The mark is the number of messages posted so far. Taken right after ExecuteProcessing it covers
// that event, and IsProcessingMarkHandled then tells when the queue has got that far.
uint64_t IMP_BalanceAccess_C::GetProcessingMark() {
  return BalanceBusiness::SYS_BalanceExecute_C::Instance()->PostedCount();
}

bool IMP_BalanceAccess_C::IsProcessingMarkHandled(uint64_t mark) {
  return BalanceBusiness::SYS_BalanceExecute_C::Instance()->IsHandled(mark);
}

// Activates directly on the caller's thread, whereas EnforceExecuteApplication leaves the switch
// to the message queue.
bool IMP_BalanceAccess_C::ActiveApplication(AppType type) {
  BalanceBusiness::APP_ApplicationManager_C::Instance()->ActivateApplication(type, BalanceBusiness::APP_START_NORMAL);
  return true;
}

// Leaves the current application by activating the type that stands for none.
bool IMP_BalanceAccess_C::ActiveNoneApplication() {
  BalanceBusiness::APP_ApplicationManager_C::Instance()->ActivateApplication(BalanceBusiness::APP_TYPE_NONE,
                                                                             BalanceBusiness::APP_START_NORMAL);
  return true;
}

// Restarts, the reset and the enforced applications of the service commands: the call
// recorder gets them until the system actions behind them are built. The reset reports
// what the reset handler says; without one it is not done.
bool IMP_BalanceAccess_C::EnforceExecuteApplication(AppType type, BalanceBusiness::APP_StartMode_E mode) {
  // The start mode travels in the lower half of the message parameter, next to the application
  // type.
  BalanceBusiness::SYS_CallRecorder::Record("EnforceExecuteApplication", static_cast<uint32_t>(type),
                                            static_cast<uint32_t>(mode));
  (void)Post(BalanceBusiness::SYS_BalanceExecute_C::kActivateApplication, TypeAndLow16(type, mode));
  return true;
}

// Writes the value of a number of digits in the given unit, with no more decimals than that step
// needs. For a unit with 4 decimals and 10 digits, 4 - 1 leaves 3 decimals; a base resolution of
// 0.0001 with factor 1 then gives 0.001.
uint32_t IMP_BalanceAccess_C::BuildResolutionString(unsigned short digits, Unit unit, char* out, unsigned int length) {
  using PlatformCore::WP_WeighingUnit_I;
  if (out == nullptr || length == 0) return 0;
  // Ends the text first, so a unit without platform number leaves an empty string and not whatever
  // the buffer held.
  out[0] = '\0';
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "BuildResolutionString")) return 0;
  constexpr uint32_t kReciprocalUnit = 29;
  int32_t decimals = WP_WeighingUnit_I::GetUnitDP(platform) - (digits != 0 ? UTL_MATH_ilog10(digits) : 0);
  // A coarse unit can go below zero: 0 decimals with 10 digits would give -1.
  if (decimals < 0) decimals = 0;
  const double steps = digits * WP_WeighingUnit_I::GetBaseResolution();
  double value = steps * WP_WeighingUnit_I::GetUnitFactor(platform);
  // This unit runs the other way round, so its factor is divided by the weight instead of
  // multiplied. Zero steps give 0 and avoid the division.
  if (platform == kReciprocalUnit) value = steps != 0 ? WP_WeighingUnit_I::GetUnitFactor(platform) / steps : 0;
  return UTL_FORMAT_Double(out, decimals, length, value);
}

// The same as a free function, for callers that work without the access class.
uint32_t IMP_BuildResolutionString(unsigned short digits, uint32_t unit, char* buffer, unsigned int size) {
  return IMP_BalanceAccess_C::Instance()->BuildResolutionString(digits, unit, buffer, size);
}

bool IMP_BalanceAccess_C::GetE(double& e) { return BalanceBusiness::ADP_SystemParameter_I::GetE(e); }

// Returns an empty text for a unit without platform number. The length is bounded by the buffer,
// so the result is sound even if the conversion filled it to the last character.
std::string IMP_BalanceAccess_C::WeightToString(double value, Unit unit, bool flag) {
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "WeightToString")) return {};
  char buffer[kWeightTextSize] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(value, buffer, platform, sizeof buffer, flag);
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

// The type of the third argument selects the overload: bool above, unsigned short here. A plain
// int fits both equally well and does not compile, so callers have to pass the exact type.
std::string IMP_BalanceAccess_C::WeightToString(double value, Unit unit, unsigned short range) {
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "WeightToString")) return {};
  char buffer[kWeightTextSize] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(value, buffer, platform, sizeof buffer, range);
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

// The result tells the unit of the resolution and e, true for grams and false for milligrams; it
// does not tell whether the texts were filled. Balances with up to 2 decimals use grams.
bool IMP_BalanceAccess_C::BuildBalanceInfoString(char* minLoad, char* maxLoad, char* resolution, char* e,
                                                 unsigned int length, unsigned short range) {
  using BalanceBusiness::ADP_WeighingParameter_I;
  using PlatformCore::WP_WeighingUnit_I;
  const int32_t dp = WP_WeighingUnit_I::GetDefinitionDP();
  const bool inGrams = dp <= 2;
  if (minLoad == nullptr || maxLoad == nullptr || resolution == nullptr || e == nullptr || length == 0) return inGrams;
  // The maximum load is shown as a whole number; the conversion cuts the fraction off, so 220.5
  // becomes 220.
  double max = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeMaxLoad(max);
  (void)UTL_FORMAT_Long(maxLoad, static_cast<int32_t>(max), length);
  const Utilities::WP_UNIT_tTDParams td = WP_WeighingUnit_I::GetUnitTDParams();
  // A range beyond the table counts as 0 steps instead of reading past its end.
  const uint16_t steps = range < std::size(td.steps) ? td.steps[range] : 0;
  // The resolution and e are shown in grams, or in milligrams for finer balances.
  const Unit unit = inGrams ? 0 : 3;
  (void)BuildResolutionString(steps, unit, resolution, length);
  double interval = 0;
  // Without e neither e nor the minimum load can be shown, so both texts are emptied. The maximum
  // load and the resolution are already written and stay.
  if (!BalanceBusiness::ADP_SystemParameter_I::GetE(interval)) {
    e[0] = '\0';
    minLoad[0] = '\0';
    return inGrams;
  }
  // In milligrams the decimals shrink by three as the number grows by a thousand: with 4 decimals,
  // 0.001 g becomes 1.0 mg. This branch has at least 3 decimals, so the subtraction cannot go
  // below zero.
  if (inGrams)
    (void)UTL_FORMAT_Double(e, dp, length, interval);
  else
    (void)UTL_FORMAT_Double(e, dp - 3, length, interval * 1000);
  double min = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeMinLoad(min, range);
  (void)UTL_FORMAT_Double(minLoad, dp, length, min);
  return inGrams;
}

bool IMP_BalanceAccess_C::GetBalanceWeightRange(double& low, double& high) {
  (void)BalanceBusiness::ADP_WeighingParameter_I::GetWtRangeUpperLimit(high, 0);
  return BalanceBusiness::ADP_WeighingParameter_I::GetWtRangeLowerLimit(low, 0);
}

IMP_BalanceAccess_C::AppType IMP_BalanceAccess_C::GetLastRealApplication() {
  return BalanceBusiness::APP_ApplicationManager_C::Instance()->GetLastRealApplication();
}

IMP_BalanceAccess_C::AppType IMP_BalanceAccess_C::GetLastActiveApplication() {
  return BalanceBusiness::APP_ApplicationManager_C::Instance()->GetLastActiveApplication();
}

// True says only that there was an application to ask; what it answered is dropped. Several of the
// forwarding methods below work in the same way.
bool IMP_BalanceAccess_C::GetDueTestWeightIndex(char* index, Utilities::SYS_Date_ST* date) {
  auto application = Current();
  if (!application) return false;
  (void)application->getDueTextWeightInfo(index, date);
  return true;
}

unsigned char IMP_BalanceAccess_C::CheckTestWeightIsDue(BalanceBusiness::BALArrayTypes testWeight) {
  // The entry is the stored test-weight record, raw bytes at its fixed offsets.
  return BalanceBusiness::APP_ApplicationManager_C::Instance()->checkTestWeightIsDue(
      *reinterpret_cast<const BalanceBusiness::CFG_Test_Weight_ST*>(testWeight.bytes));
}

// The record is cleared first, so a caller who ignores a false result sees zeros and not the
// values of an earlier test.
bool IMP_BalanceAccess_C::GetTestResult(BalanceBusiness::BALRoutineTestResult& result) {
  std::memset(result.bytes, 0, sizeof result.bytes);
  // The cast gives an empty pointer both when no application runs and when the current one is not
  // a routine test, so one check covers both.
  const auto test = std::dynamic_pointer_cast<BalanceBusiness::APP_RoutineTestBase_C>(Current());
  if (!test) return false;
  // Copied under the test's lock: its threads write the record while it runs.
  test->CopyResult(result.bytes);
  return true;
}

bool IMP_BalanceAccess_C::GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  return ReadCurrentAdjustmentResult(result);
}

bool IMP_BalanceAccess_C::GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  return ReadTriggeredAdjustmentResult(result);
}

bool IMP_BalanceAccess_C::onUserManagementOnOff() {
  auto application = Current();
  if (!application) return false;
  application->onUserManagementOnOff();
  return true;
}

// Reset before the application is looked up, so a false result comes with an empty record.
bool IMP_BalanceAccess_C::GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) {
  result = BalanceBusiness::BALSingleSampleResult{};
  auto application = Current();
  if (!application) return false;
  return application->getSingleSampleResult(result);
}

// Only differential weighing can have an incomplete result; for any other application the record
// stays reset and the answer is false.
bool IMP_BalanceAccess_C::GetUncompleteResult(BalanceBusiness::BALApplicationResult& result) {
  result = BalanceBusiness::BALApplicationResult{};
  const auto application = std::dynamic_pointer_cast<BalanceBusiness::APP_DifferentialWeighingAppl_C>(Current());
  return application && application->getUncompleteResult(result);
}

bool IMP_BalanceAccess_C::getStatisticMinMaxValue(char* min, char* max) {
  auto application = Current();
  if (!application) return false;
  (void)application->getStatisticMinMaxValue(min, max);
  return true;
}

// If another application than the expected one is running, the result stays reset and the mismatch
// is logged. The answer is still true, because it stands for a running application and not for a
// filled record.
bool IMP_BalanceAccess_C::GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) {
  result = BalanceBusiness::BALApplicationResult{};
  auto application = Current();
  if (!application) return false;
  const AppType running = application->GetApplicationType();
  if (running == type) {
    (void)application->getApplicationResult(result);
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "function: %s, line: %d, GetType: %d, iCurrentAppID: %d", "GetApplicationResult",
                                 __LINE__, static_cast<int>(running), static_cast<int>(type));
  }
  return true;
}

// Goes straight to the automatic adjustment and not through the message queue, which would deliver
// the event to the current application.
bool IMP_BalanceAccess_C::onTriggerExecuteEvent(AppEvent event) {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  if (trigger == nullptr) return false;
  trigger->onExecuteProcessingEvent(static_cast<uint32_t>(event));
  return true;
}

bool IMP_BalanceAccess_C::GetAdjustmentTestWeights(
    std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights) {
  auto application = Current();
  if (!application) return false;
  (void)application->getAdjustmentTestWeights(weights);
  return true;
}

bool IMP_BalanceAccess_C::GetAdjustmentTestWeightRange(char* low, char* high) {
  auto application = Current();
  if (!application) return false;
  (void)application->getAdjustmentTestWeightRange(low, high);  // an unreadable range leaves both empty
  return true;
}

bool IMP_BalanceAccess_C::GetSupportTestWeights(char* nominal, Unit unit, Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass,
                                                std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights,
                                                int count) {
  auto application = Current();
  if (!application) return false;
  (void)application->getSupportTestWeights(nominal, unit, static_cast<uint32_t>(weightClass), weights, count);
  return true;
}

// Opens a pair with ExitTargetCaptureMode. Each call acts on the application that is current at
// that moment, so a switch in between would send the exit to another one.
bool IMP_BalanceAccess_C::ChangeToTargetCaptureMode(Unit unit, unsigned short range) {
  auto application = Current();
  if (!application) return false;
  application->EnterTargetCaptureMode(unit, range);
  return true;
}

bool IMP_BalanceAccess_C::ExitTargetCaptureMode() {
  auto application = Current();
  if (!application) return false;
  application->ExitTargetCaptureMode();
  return true;
}

// 0.0 marks a unit without platform number, so a caller that divides by the factor has to check
// it.
double IMP_BalanceAccess_C::GetUnitFactor(Unit unit) {
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "GetUnitFactor")) return 0.0;
  return PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
}

// Here too 0.0 stands for an unknown unit; a range is passed on unchecked.
double IMP_BalanceAccess_C::GetUnitRangeResolution(Unit unit, unsigned short range) {
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "GetUnitRangeResolution")) return 0.0;
  return PlatformCore::WP_WeighingUnit_I::GetUnitRangeResolution(platform, range);
}

bool IMP_BalanceAccess_C::GetTargetTolerancesInfo(BalanceBusiness::APP_TargetTolerancesInfo_ST& info) {
  auto application = Current();
  if (!application) return false;
  info = application->GetTargetTolerancesInfo();
  return true;
}

// The caller's record is untouched when no application runs; unlike the result methods above,
// nothing is reset here.
bool IMP_BalanceAccess_C::GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) {
  auto application = Current();
  if (!application) return false;
  application->GetGeneralSettingData(settings);
  return true;
}

bool IMP_BalanceAccess_C::GetSelectedWeighingProfileSettingData(BalanceBusiness::CFG_Tolerance_Profile_ST& profile) {
  auto application = Current();
  if (!application) return false;
  profile = application->GetWeighingProfileSettingData();
  return true;
}

// The scheduler exists only once the reminders have been started, and until then the answer is
// false. The same holds for the other reminder queries.
bool IMP_BalanceAccess_C::getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type,
                                           BalanceBusiness::CFG_TestRetry_ST& info) {
  BalanceBusiness::SYS_ReminderScheduler_C* scheduler = BalanceBusiness::SYS_ReminderScheduler_C::Existing();
  return scheduler != nullptr && scheduler->GetRetryInfo(static_cast<uint32_t>(type), info);
}

bool IMP_BalanceAccess_C::getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& info) {
  BalanceBusiness::SYS_ReminderScheduler_C* scheduler = BalanceBusiness::SYS_ReminderScheduler_C::Existing();
  return scheduler != nullptr && scheduler->GetAdjustmentRetryInfo(info);
}

// Fetches the one entry at index from the stored list of test weights, so the caller does not have
// to read the whole list.
int IMP_BalanceAccess_C::getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) {
  constexpr uint16_t kTestWeights = 60031;
  return IMP_SettingAccess_C::Instance()->GetSettingDataByOffset(kTestWeights, &entry, index, 1);
}

bool IMP_BalanceAccess_C::GetNextDueInfo(BalanceBusiness::CFG_RoutineTestType_E type, Utilities::SYS_Clock_ST& due,
                                         unsigned short& remaining) {
  BalanceBusiness::SYS_ReminderScheduler_C* scheduler = BalanceBusiness::SYS_ReminderScheduler_C::Existing();
  return scheduler != nullptr && scheduler->GetNextDueInfo(static_cast<uint32_t>(type), due, remaining);
}

// The hours are the difference between two counters in seconds: 10800 in total and 3600 at the
// last service give 7200 seconds, so 2 hours. The result depends on the total counter alone; an
// unreadable due date is replaced by a fixed early one.
bool IMP_BalanceAccess_C::GetServiceDueInfo(ServiceDueInfo_ST& info) {
  using BalanceBusiness::ADP_SystemParameter_I;
  if (!ADP_SystemParameter_I::GetNextServiceDueDate(info.nextDue)) info.nextDue = Utilities::SYS_Date_ST{1, 1, 1970};
  // Both counters count seconds; without a last-service snapshot the time counts from 0.
  uint32_t atLastService = 0;
  uint32_t total = 0;
  (void)ADP_SystemParameter_I::GetOperatingHoursSinceLastService(atLastService);
  const bool ok = ADP_SystemParameter_I::GetTotalOperatingHours(total);
  // A total below the snapshot would wrap round to a huge number in unsigned arithmetic, so it
  // counts as 0 hours.
  info.hours = ok && total >= atLastService ? (total - atLastService) / 3600 : 0;
  return ok;
}

bool IMP_BalanceAccess_C::GetAutoShutOffIsEnabled() {
  return BalanceBusiness::ADP_SystemParameter_I::IsMenuShutoffEnabled();
}

bool IMP_BalanceAccess_C::GetLastServiceDate(Utilities::SYS_Date_ST& date) {
  return BalanceBusiness::ADP_SystemParameter_I::GetLastServiceDate(date);
}

bool IMP_BalanceAccess_C::GetIdForPositionAndFeet(short& id) {
  return BalanceBusiness::ADP_BalanceInfo_I::GetIdForPositionAndFeet(id);
}

bool IMP_BalanceAccess_C::GetLevelingBoardInstallAngle(short& angle) {
  return BalanceBusiness::ADP_BalanceInfo_I::GetLevelingBoardInstallAngle(angle);
}

// Cleared first, so that a failed read leaves empty contact data. The answer is the storage
// status, where 0 means success.
int IMP_BalanceAccess_C::GetServiceSupportContact(SecurityCore::CMD_XM1015_ST& contact) {
  constexpr uint16_t kContactItem = 11015;
  std::memset(&contact, 0, sizeof contact);
  return PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(kContactItem, &contact, sizeof contact, nullptr);
}

bool IMP_BalanceAccess_C::ShowSolidGlimbar(BalanceBusiness::GlimbarType colour) {
  BalanceBusiness::SYS_PeripheralMngr_C::Instance()->ShowSolidLight(static_cast<uint32_t>(colour));
  return true;
}

uint32_t IMP_BalanceAccess_C::GetServiceCounter() {
  return BalanceBusiness::ADP_WeighingParameter_I::GetServiceCounter();
}

// The block is read only if the module has reported the parameter; until then the production zero
// counts as 0.0.
double IMP_BalanceAccess_C::GetCurrentProductionZero() {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  return Parameters::IsParameterValid(kProductionZero) ? Parameters::Read<double>(kProductionZero) : 0.0;
}

// Login and logout are both carried out by the logout manager. False means that it is not running
// yet or no longer.
bool IMP_BalanceAccess_C::LogIn(std::string user) {
  BalanceBusiness::SYS_LogoutMode_C* logout = BalanceBusiness::SYS_LogoutMode_C::Existing();
  if (!logout) return NotStarted(__LINE__, "LogIn");
  logout->EnterLogin(user);
  return true;
}

bool IMP_BalanceAccess_C::LogOut() {
  BalanceBusiness::SYS_LogoutMode_C* logout = BalanceBusiness::SYS_LogoutMode_C::Existing();
  if (!logout) return NotStarted(__LINE__, "LogOut");
  logout->EnterLogout(false);
  return true;
}

// An empty name is passed on like any other; it is only left out of the log.
bool IMP_BalanceAccess_C::SetCurrentUserName(std::string user) {
  if (!user.empty())
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "SetCurrentUserName, file: %s, function: %s, line: %d, userName: %s", kSrc,
                                 "SetCurrentUserName", __LINE__, user);
  BalanceBusiness::SYS_System_C::SetCurrentUserName(user);
  return true;
}

bool IMP_BalanceAccess_C::BlockBalance(BalanceBlockReason_E reason) {
  BalanceBusiness::SYS_System_C::Instance()->BlockBalance(static_cast<uint32_t>(reason));
  return true;
}

bool IMP_BalanceAccess_C::SaveBlockBalanceReason(BalanceBlockReason_E reason) {
  return BalanceBusiness::SYS_System_C::SaveBlockBalanceReason(static_cast<uint32_t>(reason));
}

bool IMP_BalanceAccess_C::UnblockBalance(std::string user) {
  BalanceBusiness::SYS_System_C::Instance()->UnblockBalance(user);
  return true;
}

BalanceBusiness::SYS_SystemState_E IMP_BalanceAccess_C::GetCurrentBalanceState() {
  return BalanceBusiness::SYS_StateMachine_C::Instance()->GetSystemState();
}

bool IMP_BalanceAccess_C::SetLevelingIsDone() {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  if (trigger == nullptr) return false;
  trigger->SetLevelingIsDone();
  return true;
}

bool IMP_BalanceAccess_C::SetTriggerPause(bool pause) {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  if (trigger == nullptr) return false;
  trigger->setPauseTrigger(pause);
  return true;
}

uint32_t IMP_BalanceAccess_C::getInteradjustmentTriggerType() {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  return trigger != nullptr ? trigger->getTriggerType() : 0;
}

uint32_t IMP_BalanceAccess_C::getInteradjustmentStartType() {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  return trigger != nullptr ? trigger->getStartType() : 0;
}

// The time is packed into a single number for the caller. 0 also stands for a trigger that does
// not exist.
uint32_t IMP_BalanceAccess_C::getInteradjustmentTriggerTimer() {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  return trigger != nullptr ? PackTriggerTime(trigger->getTriggerTimeValue()) : 0;
}

// The answer is false before the trigger exists, so callers need no check of their own.
bool IMP_BalanceAccess_C::checkIsAutoAdjustmentDoing() {
  BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger =
      BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Existing();
  return trigger != nullptr && trigger->checkIsInAutoTrigger();
}

bool IMP_BalanceAccess_C::initializeCapture(BalanceBusiness::APP_CaptureMode_E mode) {
  BalanceBusiness::PUB_CaptureManage_C::Instance()->initializeCaptureMode(mode);
  return true;
}

bool IMP_BalanceAccess_C::releaseCapture() {
  BalanceBusiness::PUB_CaptureManage_C::Instance()->releaseCaptureMode();
  return true;
}

// Only the listed application types may start a capture this way. The type just admits the
// request; the capture itself starts in the current application.
bool IMP_BalanceAccess_C::StartCapture(AppType type) {
  switch (static_cast<uint32_t>(type)) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 11:
    case 12:
    case 13:
    case 27:
      break;
    default:
      return false;
  }
  auto application = Current();
  if (!application) return false;
  application->startCapture(true);
  return true;
}

// The check for an application comes first and skips the call when there is none. The methods for
// samples and back weighings below are built alike.
bool IMP_BalanceAccess_C::StartByIndex(unsigned short index, bool start) {
  auto application = Current();
  return application && application->startByIndex(index, start);
}

bool IMP_BalanceAccess_C::AddBackWeighings(unsigned short count) {
  auto application = Current();
  return application && application->addBackWeighings(count);
}

// Needs the differential weighing application itself, because setting identifications by index
// belongs to that class and not to the common base.
bool IMP_BalanceAccess_C::SetIdsInfoByIndex(BalanceBusiness::APP_AppIdentificationsData_ST& ids, unsigned short index) {
  const auto application = std::dynamic_pointer_cast<BalanceBusiness::APP_DifferentialWeighingAppl_C>(Current());
  return application && application->setIdsInfoByIndex(ids, index);
}

unsigned short IMP_BalanceAccess_C::GetAddBackWeighingsSampleCount() {
  auto application = Current();
  return application ? application->getAddBackWeighingsSampleCount() : 0;
}

bool IMP_BalanceAccess_C::AddSamples(unsigned char count) {
  auto application = Current();
  return application && application->addSamples(count);
}

// The list is rebuilt element by element because the application's interface names its own integer
// type.
bool IMP_BalanceAccess_C::ResetSamples(std::list<unsigned short> samples) {
  auto application = Current();
  return application && application->resetSamples(std::list<uint16_t>(samples.begin(), samples.end()));
}

bool IMP_BalanceAccess_C::GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool next,
                                          std::string text, BalanceBusiness::BALSearchResult& result) {
  // Only differential weighing searches its samples; any other record stays untouched.
  const auto application = std::dynamic_pointer_cast<BalanceBusiness::APP_DifferentialWeighingAppl_C>(Current());
  if (!application) return false;
  return application->getSearchResult(static_cast<int32_t>(page), next, text, result);
}

bool IMP_BalanceAccess_C::CancelCapture() {
  BalanceBusiness::PUB_CaptureManage_C::Instance()->cancelCapture();
  return true;
}

bool IMP_BalanceAccess_C::enterServiceMode() {
  BalanceBusiness::SYS_System_C::Instance()->enterServiceMode();
  return true;
}

bool IMP_BalanceAccess_C::exitServiceMode() {
  BalanceBusiness::SYS_System_C::Instance()->exitServiceMode();
  return true;
}

// The key-control manager hears of the sleep function before and after standby.
bool IMP_BalanceAccess_C::enterSleepMode() {
  constexpr int32_t kSleepFunction = 9;
  BalanceBusiness::SYS_SleepMode_C* sleep = BalanceBusiness::SYS_SleepMode_C::Existing();
  // This check stands before the first message to the key-control manager, so that it never hears
  // of a sleep that does not follow.
  if (!sleep) return NotStarted(__LINE__, "enterSleepMode");
  auto* keys = BalanceBusiness::SYS_KeyControlMngr_C::GetInstance();
  // The first argument marks the phase: 0 before standby and 1 once EnterStandBy has returned.
  // Both calls are needed, or the manager would see a function that begins and does not end.
  keys->On_FunctionProcess(0, kSleepFunction, -1);
  sleep->EnterStandBy(false);
  keys->On_FunctionProcess(1, kSleepFunction, -1);
  return true;
}

bool IMP_BalanceAccess_C::exitSleepMode() {
  BalanceBusiness::SYS_SleepMode_C* sleep = BalanceBusiness::SYS_SleepMode_C::Existing();
  if (!sleep) return NotStarted(__LINE__, "exitSleepMode");
  sleep->ExitStandBy();
  return true;
}

bool IMP_BalanceAccess_C::enterPowerSaveMode() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "enter PowerSaveMode");
  // Unlike the sleep and login methods, a missing power saving manager is not logged as such; the
  // caller sees only the false result.
  BalanceBusiness::SYS_PowerSavingMode_C* saving = BalanceBusiness::SYS_PowerSavingMode_C::Existing();
  if (!saving) return false;
  saving->EnterPowerSave();
  return true;
}

// Differs from enterPowerSaveMode in the manager's operation, which is told that a key was the
// cause.
bool IMP_BalanceAccess_C::enterPowerSaveModeByKey() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "enter PowerSaveMode");
  BalanceBusiness::SYS_PowerSavingMode_C* saving = BalanceBusiness::SYS_PowerSavingMode_C::Existing();
  if (!saving) return false;
  saving->EnterPowerSaveByKey();
  return true;
}

bool IMP_BalanceAccess_C::exitPowerSaveMode() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "exit PowerSaveMode");
  BalanceBusiness::SYS_PowerSavingMode_C* saving = BalanceBusiness::SYS_PowerSavingMode_C::Existing();
  if (!saving) return false;
  saving->ExitPowerSave();
  return true;
}

bool IMP_BalanceAccess_C::resetPowerSaveMode() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "reset PowerSaveMode");
  BalanceBusiness::SYS_PowerSavingMode_C* saving = BalanceBusiness::SYS_PowerSavingMode_C::Existing();
  if (!saving) return false;
  saving->ResetPowerSaveMode();
  return true;
}

// Stops only the timed start of power saving. EnableTimingPowerSaveMode has to follow, or the
// balance no longer goes into it by itself.
bool IMP_BalanceAccess_C::DisableTimingPowerSaveMode() {
  BalanceBusiness::SYS_PowerSavingMode_C* saving = BalanceBusiness::SYS_PowerSavingMode_C::Existing();
  if (!saving) return false;
  saving->DisableTimingSaveMode();
  return true;
}

bool IMP_BalanceAccess_C::EnableTimingPowerSaveMode() {
  BalanceBusiness::SYS_PowerSavingMode_C* saving = BalanceBusiness::SYS_PowerSavingMode_C::Existing();
  if (!saving) return false;
  saving->EnableTimingSaveMode();
  return true;
}

bool IMP_BalanceAccess_C::getPive3Connection() {
  return BalanceBusiness::MAN_PIVEConnection_C::Instance()->GetPive3Connection();
}

bool IMP_BalanceAccess_C::setPive3Connection(bool connected) {
  return BalanceBusiness::MAN_PIVEConnection_C::Instance()->SetPive3Connection(connected);
}

// A step of a self-test's screens: the running test's time-out starts over.
void IMP_BalanceAccess_C::restartServiceTestIdleTimer() {
  // Accepts more application types than restartServiceIdleTimer and does not ask for the operating
  // mode, since self-tests run in production and in the service tool's user mode as well.
  BalanceBusiness::SYS_CallRecorder::Record("restartServiceTestIdleTimer");
  const auto application = BalanceBusiness::APP_ApplicationManager_C::Instance()->CurrentApplication();
  if (!application || application->HaveBeenDestructed()) return;
  const auto type = application->GetApplicationType();
  if (type != BalanceBusiness::APP_TYPE_SERVICE && type != BalanceBusiness::APP_TYPE_PRODUCTION &&
      type != BalanceBusiness::APP_TYPE_SERVICE_TOOL_USER_MODE)
    return;
  auto* service = dynamic_cast<BalanceBusiness::APP_ServiceAppl_C*>(application.get());
  // The type number promises this class. Should the two ever disagree, the failure is logged and
  // the null pointer is not used.
  if (service == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "restartServiceTestIdleTimer");
    return;
  }
  service->RestartServiceTestIdleTimer();
}

// The limits are always copied out of the block; the result says whether the module
// has reported them.
bool IMP_BalanceAccess_C::getExternalAdjustmentWeightRange(float& low, float& high) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  // The two floats lie one behind the other in the parameter block: the lower limit at byte 0 and
  // the upper one at byte 4.
  low = Parameters::Read<float>(kExternalWeightRange, 0xFFFF, 0);
  high = Parameters::Read<float>(kExternalWeightRange, 0xFFFF, sizeof(float));
  return Parameters::IsParameterValid(kExternalWeightRange);
}

bool IMP_BalanceAccess_C::copyFile(std::string source, std::string destination) {
  return BalanceBusiness::MAN_FileHandle_C::Instance()->copyFile(source, destination);
}

bool IMP_BalanceAccess_C::cancelCurrentHandlingFile() {
  return BalanceBusiness::MAN_FileHandle_C::Instance()->cancelCurrentHandlingFile();
}

bool IMP_BalanceAccess_C::isApprovedBalance() { return BalanceBusiness::ADP_SystemParameter_I::IsApproved(); }

// Printing is only queued here; the message thread does the publishing. True therefore does not
// say that anything has been printed.
bool IMP_BalanceAccess_C::PrintActivityResult(AppType type) {
  return Post(BalanceBusiness::SYS_BalanceExecute_C::kPublishResult, static_cast<uint32_t>(type));
}

bool IMP_BalanceAccess_C::CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  BalanceBusiness::PUB_PublishManage_C::Instance()->CancelPublishByLogicalType(type);
  return true;
}

bool IMP_BalanceAccess_C::CancelLongtermPublishing() {
  BalanceBusiness::PUB_PublishManage_C::Instance()->CancelPublish();
  return true;
}

bool IMP_BalanceAccess_C::PrintInterMediateResult(AppType type) {
  return Post(BalanceBusiness::SYS_BalanceExecute_C::kPublishIntermediate, static_cast<uint32_t>(type));
}

// The filter has to be stored before the message is posted, because the message carries only the
// kind of history. There is one shared filter, so a second request made before the first is
// handled replaces it for both.
bool IMP_BalanceAccess_C::PrintHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                                       BalanceBusiness::CFG_HistoryFilter_ST filter) {
  BalanceBusiness::UTL_DataOwner_C::Instance()->UpdateHistoryFilterInfo(filter);
  return Post(BalanceBusiness::SYS_BalanceExecute_C::kPublishHistory, static_cast<uint32_t>(kind));
}

bool IMP_BalanceAccess_C::PrintContextualSetting(AppType type) {
  return Post(BalanceBusiness::SYS_BalanceExecute_C::kPublishContextualSetting, static_cast<uint32_t>(type));
}

bool IMP_BalanceAccess_C::PrintMainSetting(AppType type) {
  return Post(BalanceBusiness::SYS_BalanceExecute_C::kPublishSettings, static_cast<uint32_t>(type));
}

bool IMP_BalanceAccess_C::PrintUserManagerment(AppType type) {
  return Post(BalanceBusiness::SYS_BalanceExecute_C::kPublishUserManagement, static_cast<uint32_t>(type));
}

// Stores the approval in the module and then makes the running program follow. If the balance is
// already in the wanted state, nothing is written and no state change is announced.
bool IMP_BalanceAccess_C::setApprovedMode(bool approved) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  if (isApprovedBalance() == approved) return true;
  const uint8_t value = approved ? 1 : 0;
  const int status = Parameters::Instance()->StoreSimpleParameter(kApprovedMode, &value);
  // The program's own state changes only after the module has accepted the setting, so both stay
  // in step when storing fails.
  if (status != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Set approved mode failed! status = %d",
                                 status);
    return false;
  }
  // The legal-for-trade mode the module would report for the new approval.
  uint16_t code = approved ? 261 : 256;
  // With known brackets the code is 3 times the setting plus 255: setting 1 gives 258, 2 gives 261
  // and 6 gives 273. A setting outside 1 to 6, or no approval, gives 256. Unknown brackets keep
  // the default chosen above, which for an approved balance equals setting 2.
  if (Parameters::IsParameterValid(kApprovalBrackets)) {
    const uint16_t brackets = Parameters::Read<uint16_t>(kApprovalBrackets);
    code = approved && brackets >= 1 && brackets <= 6 ? static_cast<uint16_t>(brackets * 3 + 255) : 256;
  }
  // Announces the new mode at once instead of waiting for the module to report it.
  PlatformCore::WP_WeighingMngr_C::Instance()->HandleBalanceStateChange(code);
  return true;
}

uint32_t IMP_BalanceAccess_C::getBalanceLFTMode() {
  return static_cast<uint32_t>(BalanceBusiness::ADP_SystemParameter_I::GetLFTMode());
}

uint16_t IMP_BalanceAccess_C::getApprovalBracketsSettings() {
  return PlatformCore::WP_DataParameterMngr_C::Read<uint16_t>(kApprovalBrackets);
}

// Pairs with LeaveWorkScreen; the flag is kept by the data owner, where business code can read it.
bool IMP_BalanceAccess_C::BackToWorkScreen() {
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  return true;
}

bool IMP_BalanceAccess_C::LeaveWorkScreen() {
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
  return true;
}

bool IMP_BalanceAccess_C::ShowPopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) {
  return ChangePopUp(static_cast<int32_t>(type), true);
}

bool IMP_BalanceAccess_C::HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) {
  return ChangePopUp(static_cast<int32_t>(type), false);
}

// The channels go again after an hour without a connection.
bool IMP_BalanceAccess_C::EnablePiveConnectionChannel() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Enable PIVE connnection channels");
  // The channels are opened before their idle timer starts, so the time runs from the moment they
  // can be used.
  BalanceBusiness::SYS_DeviceManager_C::Instance()->EnablePiveConnectionChannel();
  BalanceBusiness::MAN_PIVEConnection_C::Instance()->StartPIVEChannelIdelTimer();
  return true;
}

bool IMP_BalanceAccess_C::DisablePiveConnectionChannel() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Disable PIVE connnection channels");
  BalanceBusiness::SYS_DeviceManager_C::Instance()->DisablePiveConnectionChannel();
  return true;
}

// Resets the balance to an empty state. An installed handler replaces the whole procedure;
// otherwise the user partitions are erased, the module is told to erase its own, and the module
// and the program are ended for a restart. True means that the restart is under way.
bool IMP_BalanceAccess_C::ResetBalance() {
  using namespace std::chrono_literals;
  BalanceBusiness::SYS_CallRecorder::Record("ResetBalance");
  ResetHandler handler;
  std::shared_ptr<SystemActions_I> actions;
  {
    // Handler and actions are copied under the lock and used after its release. The handler may
    // therefore call SetResetHandler itself, which would deadlock on this mutex if it were still
    // held.
    std::lock_guard<std::mutex> lock(m_resetMutex);
    handler = m_resetHandler;
    actions = m_actions;
  }
  if (handler) return handler();
  // Without system actions the restart could not follow, so nothing is erased either.
  if (!actions) return false;
  // The log entry below is written after the erase, and for a failed one too.
  const int erased = PlatformCore::DEV_NVMemoryStorage_I::EraseUserPartitions();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "ResetBalance result = %d", erased);
  (void)BalanceBusiness::UTL_HistoryMngr_C::Instance()->StoreResetBalanceLog();
  // A failed erase ends the procedure here: the module keeps its data and the balance keeps
  // running.
  if (erased != 0) return false;
  // The module forgets its own user data too; nothing comes back from it.
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().EraseUserPartitions();
  // Leaves the module time to work on the erase request before its power goes.
  actions->Wait(2s);
  // The module goes away next: no error for that.
  BalanceBusiness::SYS_ErrorHandler_C::Instance()->SuspendExceptionProcessing(true);
  // A module that stays on is only logged, because after the erase the restart has to happen in
  // any case.
  if (!actions->SwitchOffWeighingModule())
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "weighing module not switched off");
  actions->ExitEventLoop(1);
  return true;
}

// Only makes the object; it has no effect until it is handed to SetSystemActions.
std::shared_ptr<IMP_BalanceAccess_C::SystemActions_I> IMP_BalanceAccess_C::DeviceActions() {
  return std::make_shared<DeviceActions_C>();
}

// Replaces the actions for later calls. A restart already running holds its own pointer and
// finishes with the old ones.
void IMP_BalanceAccess_C::SetSystemActions(std::shared_ptr<SystemActions_I> actions) {
  std::lock_guard<std::mutex> lock(m_resetMutex);
  m_actions = std::move(actions);
}

// Returns a shared pointer and not a reference, so the object survives a replacement during the
// long waits of a restart.
std::shared_ptr<IMP_BalanceAccess_C::SystemActions_I> IMP_BalanceAccess_C::Actions() {
  std::lock_guard<std::mutex> lock(m_resetMutex);
  return m_actions;
}

void IMP_BalanceAccess_C::SetResetHandler(ResetHandler handler) {
  std::lock_guard<std::mutex> lock(m_resetMutex);
  m_resetHandler = std::move(handler);
}

// The history manager reports success as 1; any other number becomes false.
bool IMP_BalanceAccess_C::ClearHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Clear history %d", static_cast<int>(kind));
  return BalanceBusiness::UTL_HistoryMngr_C::Instance()->ClearHistory(static_cast<uint32_t>(kind)) == 1;
}

bool IMP_BalanceAccess_C::SwUpdateDataHandling() {
  return BalanceBusiness::SYS_DataMigration_C::Instance()->dataMigrationProcess() != 0;
}

bool IMP_BalanceAccess_C::RestoreLastApplicationAfterQuickAdjustment() {
  BalanceBusiness::APP_ApplicationManager_C::Instance()->RestoreLastApplicationAfterQuickAdjustment();
  return true;
}

// Collects into a list of its own, so a failed read leaves the caller's list as it was.
bool IMP_BalanceAccess_C::getUpdateFileNameList(std::vector<std::string>& names) {
  std::vector<std::string> found;
  if (!IMP_MaintenanceUpdateSom_C::Instance()->GetUpdateFileNameList(found)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "--Get update file name list fail!");
    return false;
  }
  names = std::move(found);
  return true;
}

// Looks for an update bundle on a USB stick: SN, eight digits, up to two capital letters, the
// product word and three groups of digits for the version. The pattern is static because building
// a regular expression is costly. name is written only when a match is found.
bool IMP_BalanceAccess_C::FindLastSwUpgradeFileFromUsbStorage(std::string& name) {
  static const std::regex kBundle(R"(^SN\d{8}[A-Z]{0,2}_Zelvo_V(\d*)[.](\d*)[.](\d*).raucb)");
  if (!IMP_SettingAccess_C::Instance()->isExistUSBStorage()) return false;
  std::vector<std::string> names;
  if (!getUpdateFileNameList(names)) return false;
  for (const auto& candidate : names) {
    // The whole name has to match, so a bundle name with further text behind it is skipped. The
    // first match in the order of the list is returned, without comparing versions.
    if (!std::regex_match(candidate, kBundle)) continue;
    name = candidate;
    return true;
  }
  return false;
}

bool IMP_BalanceAccess_C::getVersionSubFromBundle(std::string& weighing, std::string& leveling, std::string& cooling) {
  if (IMP_MaintenanceUpdateSom_C::Instance()->GetVersionSubFromBundle(weighing, leveling, cooling)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "--Get submodule version information fail!");
  return false;
}

bool IMP_BalanceAccess_C::getVersionAPPFromBundle(std::string& version) {
  if (IMP_MaintenanceUpdateSom_C::Instance()->GetVersionAPPFromBundle(version)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "--Failed to get version of application!");
  return false;
}

// Both jobs start only on a bundle Init took: after a failed Init (event 616 raised)
// the client still holds the bundle of an earlier one.
bool IMP_BalanceAccess_C::startUpgradeDowngradeProcess(std::string& name) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Selected updgrade or downgrade filename = %s", name);
  // Automatic adjustment is paused before the bundle is opened, so that none starts while the
  // update is running.
  BalanceBusiness::SYS_PendingCalls::setPauseTrigger(true);
  auto* update = IMP_MaintenanceUpdateSom_C::Instance();
  // True starts the installation, whereas startAnalyzeBundleProcess passes false to have the
  // bundle only examined. This method returns true in either case; the caller learns of a refused
  // bundle through the event.
  if (update->Init(name, IMP_MaintenanceUpdateSom_C::kNoChannel)) update->Start(true);
  return true;
}

bool IMP_BalanceAccess_C::startAnalyzeBundleProcess(std::string& name) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Selected updgrade or downgrade filename to prase= %s", name);
  // The trigger is not paused here, since examining a bundle leaves the running software as it is.
  auto* update = IMP_MaintenanceUpdateSom_C::Instance();
  if (update->Init(name, IMP_MaintenanceUpdateSom_C::kNoChannel)) update->Start(false);
  return true;
}

bool IMP_BalanceAccess_C::isDowngradePackage(std::string& name) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "adjust file is donwgrade package = %s",
                               name);
  return true;
}

bool IMP_BalanceAccess_C::checkUpgradeTestPrecondition() {
  return IMP_MaintenanceUpdateSom_C::checkSwUpgradeTestPrecondition();
}

// Ends the program after switching off the weighing module, so that both start afresh. Without
// system actions the request is only recorded, and that counts as success.
bool IMP_BalanceAccess_C::restartBalance(bool longDelay) {
  using namespace std::chrono_literals;
  BalanceBusiness::SYS_CallRecorder::Record("restartBalance", longDelay ? 1 : 0);
  std::shared_ptr<SystemActions_I> actions = Actions();
  if (!actions) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Restart balance.");
  // The module disappears on purpose in a moment; without this the loss would be treated as an
  // error.
  BalanceBusiness::SYS_ErrorHandler_C::Instance()->SuspendExceptionProcessing(true);
  // Waits 2000 ms or 100 ms, so that what was started before the restart can still finish.
  actions->Wait(longDelay ? std::chrono::milliseconds(2s) : 100ms);
  // The module goes first because nothing may run here any more once the event loop has ended.
  if (!actions->SwitchOffWeighingModule())
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "weighing module not switched off");
  actions->ExitEventLoop(1);
  return true;
}

// Leaves the weighing module on and ends only the program. The exit code tells whoever started the
// program what is wanted: 0 restarts the application, 1 the balance, and 2 is the restart for
// power saving.
bool IMP_BalanceAccess_C::restartApplication() {
  BalanceBusiness::SYS_CallRecorder::Record("restartApplication");
  std::shared_ptr<SystemActions_I> actions = Actions();
  if (!actions) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Restart application.");
  actions->ExitEventLoop(0);
  return true;
}

bool IMP_BalanceAccess_C::restartBalance_PowerSave() {
  BalanceBusiness::SYS_CallRecorder::Record("restartBalance_PowerSave");
  std::shared_ptr<SystemActions_I> actions = Actions();
  // As with the other restarts, the call is merely recorded and reported as done when no actions
  // are installed.
  if (!actions) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Restart application, restartBalance_PowerSave");
  actions->ExitEventLoop(2);
  return true;
}

// Goes back to the other software partition and to the saved databases, then restarts. The
// partition switch comes first because it is the only step that can still be refused with
// everything left as it was.
bool IMP_BalanceAccess_C::restoreBalance() {
  constexpr BalanceEvent_E kRestoreFailed = 633;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Restore balance.");
  std::shared_ptr<SystemActions_I> actions = Actions();
  if (!actions || !actions->SwitchRootfsPartition()) {
    // The balance keeps running on its current software and data.
    IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kRestoreFailed);
    return false;
  }
  // Nothing may write into the databases once their copies are on the way: the
  // business message thread ends what it has queued (the write-behind of user data
  // and the activity log among it) and stops; what is changed later stays unwritten,
  // as the balance restarts on the copies. Called on that thread itself, the
  // messages after this one find the databases closed.
  auto* messages = BalanceBusiness::SYS_BalanceExecute_C::Instance();
  // Draining and stopping the queue from its own thread would mean waiting for itself, so both are
  // skipped there.
  if (!messages->IsMessageThread()) {
    // An undrained queue is only logged: the partition is already switched, and the restore has to
    // go on.
    if (!messages->Flush())
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "restore: message queue not drained");
    messages->Uninit();
  }
  // The copies replace the databases only once these are closed, and no journal of
  // the running ones is left to be replayed into the copies. Closing them under the
  // storage's own lock keeps any other thread's late write out of the files, where
  // ending the whole storage would pull it from under that thread.
  for (const char* database : kRestoredDatabases) {
    // The list holds device paths; root_path places them below the directory this installation
    // uses as its root.
    const std::string path = Utilities::root_path(database);
    if (!PlatformCore::DEV_NVMemoryStorage_I::CloseDataBase(path))
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "restore: %s not closed", path);
    for (const char* journal : {"-journal", "-wal", "-shm"}) (void)::unlink((path + journal).c_str());
    // Renaming within one directory replaces the database in a single step, so there is no moment
    // with half a file. If the copy is missing, the present database stays in place and the
    // failure is logged.
    if (std::rename((path + ".bak").c_str(), path.c_str()) != 0)
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "restore of %s failed: %s", path,
                                   std::strerror(errno));
  }
  // The short delay is enough here because the databases are already closed.
  return restartBalance(false);
}

bool IMP_BalanceAccess_C::exportBalanceLog() {
  // The balance's own clock, as every other date it writes: in a sandbox it runs apart
  // from the machine's.
  Utilities::SYS_Clock_ST now{};
  (void)BalanceBusiness::SYS_ClockSource_C::GetActualClock(now);
  // The folder is named after the second of the export, so exports made at different times do not
  // mix on the stick.
  char folder[64] = {};
  (void)std::snprintf(folder, sizeof folder, "%04d-%02d-%02d-%02d-%02d-%02d", now.date.year, now.date.month,
                      now.date.day, now.time.hour, now.time.minute, now.time.second);
  const std::string logs = Utilities::getLogFilePath();
  // Having no log directory means that there is nothing to export, which counts as success. A
  // missing stick or a folder that cannot be made gives false.
  if (!Utilities::is_directory(logs)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Not exist %s", logs);
    return true;
  }
  std::string stick;
  if (!BalanceBusiness::SYS_DeviceManager_C::Instance()->getUSBStoragePath(stick) || stick.empty()) return false;
  // The device manager names the mount point by its device path.
  const std::string target = Utilities::root_path(stick) + "/" + folder;
  // An existing folder of that name is used again, so a second export within the same second does
  // not fail.
  if (!Utilities::is_directory(target) && ::mkdir(target.c_str(), 0755) != 0) return false;
  Utilities::sync();
  std::vector<std::string> names;
  if (!Utilities::getFileNameList(logs, "log", names)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "get file name list error %s", logs);
    return true;
  }
  for (const std::string& name : names) {
    // A file that cannot be copied is logged and the rest still follow. The result stays true, so
    // only the log tells of a gap.
    if (!Utilities::copy(logs + "/" + name, target + "/" + name))
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "copy file name error %s", name);
  }
  return true;
}

bool IMP_BalanceAccess_C::setSampleIdPromptValue(BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  auto application = Current();
  if (!application) return false;
  application->setPromptInfo(ids);
  return true;
}

bool IMP_BalanceAccess_C::setSampleIdShortCut(BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  auto application = Current();
  // The application is checked before anything is logged, so the entry below appears only for a
  // short cut that is really passed on. The values may fill their 801 characters without a
  // terminator, which is why the length is bounded.
  if (!application) return false;
  // The sample ID is the last entry, the first task ID the first one.
  const auto text = [](const char(&value)[801]) { return std::string(value, strnlen(value, sizeof value)); };
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "setSampleIdShortCut, SampleId defaultValue:%s , task1 defaultValue:%s",
                               text(ids.entries[3].value), text(ids.entries[0].value));
  application->setIdentificationsInfo(ids);
  return true;
}

// Returns a copy, so the caller can change it freely; it takes effect only when handed back
// through one of the setters above.
bool IMP_BalanceAccess_C::getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  auto application = Current();
  if (!application) return false;
  ids = application->GetSampleIdData();
  return true;
}

bool IMP_BalanceAccess_C::deleteLastSample() {
  auto application = Current();
  if (!application) return false;
  application->DeleteLastSample();
  return true;
}

// Takes the unit from bytes 4 to 7 and the number from the text that starts at byte 8, so "12.5"
// gives 12.5. The buffer is one character longer than the field, which guarantees a terminator
// even when all 16 are used. The flag is not looked at; that is up to the caller.
bool IMP_BalanceAccess_C::ParsePresetTare(const BalanceBusiness::BALTypes& record, uint32_t& unit, double& value) {
  std::memcpy(&unit, record.bytes + kPresetTareUnit, sizeof unit);
  // The value is a text field of its own: never read past it, NUL or not.
  char text[kPresetTareTextSize + 1] = {};
  std::memcpy(text, record.bytes + kPresetTareText, kPresetTareTextSize);
  const char* cursor = text;
  return Utilities::UTL_PARSE_Double(&cursor, &value) != 0;
}

// Sends the stored preset tare of the current application to the weighing module. Each check that
// fails, from a missing application to an unknown unit, returns false before the module is asked,
// so its present tare stays.
bool IMP_BalanceAccess_C::ActiveCurrentPresetTareValue() {
  auto application = Current();
  if (!application) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Fail to load current application! Can't set preset tare value.");
    return false;
  }
  const uint16_t item = PresetTareItem(application->GetApplicationType());
  if (item == 0) return false;
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  if (!BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataOrDefault(item, *value, length)) return false;
  // A preset tare that is switched off must not be sent, even though its value may still be
  // stored.
  if (value->bytes[kPresetTareFlag] == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Preset tare value must be on.");
    return false;
  }
  uint32_t unit = 0;
  double amount = 0;
  if (!ParsePresetTare(*value, unit, amount)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "preset tare value is no number");
    return false;
  }
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "ActiveCurrentPresetTareValue")) return false;
  // The setting may be in any unit of the screens, but the module is given grams.
  const double grams = PlatformCore::WP_WeightMngr_C::ConvertGramWeightFromUnitValue(amount, platform);
  PendingPresetTare::Instance().Asked();
  return PlatformCore::WP_BalanceMngr_C::Instance()->SetPresetTareValue(true, grams) == 0;
}

// The pending mark is dropped before the request, so a later look at the setting does not clear a
// second time on account of the old request.
bool IMP_BalanceAccess_C::ClearPresetTareValue() {
  PendingPresetTare::Instance().Cleared();
  return PlatformCore::WP_BalanceMngr_C::Instance()->SetPresetTareValue(false, 0.0) == 0;
}

// 0 means that the application has no preset tare, whether its table row says so or its type is
// not in the table.
uint16_t IMP_BalanceAccess_C::PresetTareItem(uint32_t applicationType) {
  for (const auto& row : kAppItems)
    if (row.type == applicationType) return row.presetTare;
  return 0;
}

// Brings the module in line with the preset tare setting after it may have changed. Switched on,
// the value is sent again; switched off, it is cleared only if the module holds a preset tare or
// is about to.
bool IMP_BalanceAccess_C::FollowPresetTareSetting() {
  auto application = Current();
  if (!application) return false;
  const uint16_t item = PresetTareItem(application->GetApplicationType());
  // An application without a preset tare has nothing to follow, which counts as success.
  if (item == 0) return true;
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  if (!BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataOrDefault(item, *value, length)) return false;
  if (value->bytes[kPresetTareFlag] != 0) return ActiveCurrentPresetTareValue();
  // The module's clear takes whatever tare it holds: a weighed tare is left alone, but
  // only when no preset tare asked is still on its way. The ask is read first: a weight
  // that ends it is the last weight by then.
  const bool pending = PendingPresetTare::Instance().IsPending();
  // Nothing pending and a last weight with another tare mode means that the tare was weighed by
  // the user, so it stays. With a request pending the last weight proves nothing, and the clear is
  // sent whatever its mode is.
  if (!pending &&
      BalanceBusiness::SYS_WeightMngr_C::Instance()->GetLastWeight().tareMode != PendingPresetTare::kPresetTareKind)
    return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "preset tare off: cleared at the module");
  return ClearPresetTareValue();
}

// Counts in memory and adds to the stored total only with the 31st press: with 100 stored, presses
// 1 to 30 write nothing, and the next one writes 131 and starts again at 0. Presses not yet
// written are lost when the program ends.
bool IMP_BalanceAccess_C::IncreaseNumberKeyPress() {
  if (++m_keyPresses <= kKeyPressBatch) return true;
  uint32_t stored = 0;
  const int read = PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(kKeyPressItem, &stored, 0, "m99999999");
  // With nothing stored yet the total starts at 0. Any other failure ends here without writing,
  // since a write would replace the true total by a small number.
  if (read == kNoStoredValue) {
    stored = 0;
  } else if (read != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to read count from data library on time! Error state is %d", read);
    return false;
  }
  const uint32_t total = stored + m_keyPresses;
  const int written = PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(kKeyPressItem, &total, 0, "m0");
  // The count in memory is kept after a failed write, so the next press tries again with 32 and no
  // press is lost.
  if (written != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to store switch on time! Error state is %d", written);
    return false;
  }
  // Set back only after a successful write, or the same presses would be missing from the total.
  m_keyPresses = 0;
  return true;
}

bool IMP_BalanceAccess_C::GetInclinationControlBehavior(unsigned short& behavior) {
  uint16_t stored = 0;
  (void)BalanceBusiness::ADP_WeighingParameter_I::GetDefaultLevelControlSettings(stored);
  // Only the values 0 to 2 are known behaviours; anything else in the storage falls back to 0.
  behavior = stored <= 2 ? stored : 0;
  return true;
}

// Sets a flag at the data owner that stays until EndLevelCenterAdjustment is called, so each way
// out of the adjustment has to call it.
bool IMP_BalanceAccess_C::StartLevelCenterAdjustment() {
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetLevelCenterAdjustmentState(true);
  return true;
}

bool IMP_BalanceAccess_C::EndLevelCenterAdjustment() {
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetLevelCenterAdjustmentState(false);
  return true;
}

// The setting is byte 0 of the item. An application without a pause setting, or a setting that
// cannot be read, shows no icon.
bool IMP_BalanceAccess_C::isApplicationShowPauseIcon(AppType type) {
  const uint16_t item = PauseItem(type);
  if (item == 0) return false;
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  if (!BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataOrDefault(item, *value, length)) return false;
  return value->bytes[0] != 0;
}

BalanceBusiness::SYS_GeneralErrorCode_E IMP_BalanceAccess_C::GetLastFatalError() const {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetLastErrorCode();
}

// Gives the same error as the overload above and adds its two details.
BalanceBusiness::SYS_GeneralErrorCode_E IMP_BalanceAccess_C::GetLastFatalError(unsigned int& detail1,
                                                                               unsigned int& detail2) const {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetLastErrorCode(detail1, detail2);
}

bool IMP_BalanceAccess_C::IsCriticalErrorOccured() const {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->IsInterruptiveErrorOccured();
}

uint32_t IMP_BalanceAccess_C::GetFatalErrorCurrentEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code) const {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetErrorCurrentEvent(code);
}

bool IMP_BalanceAccess_C::GetSpecifiedErrorSourceEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code,
                                                       unsigned int& source, unsigned int& event) const {
  return BalanceBusiness::SYS_ErrorHandler_C::Instance()->GetGeneralErrorDetail(static_cast<uint32_t>(code), source,
                                                                                event);
}

// An unknown unit and a negative number of decimals both give 0; a direct conversion to unsigned
// would turn -1 into 65535.
unsigned short IMP_BalanceAccess_C::GetUnitDP(Unit unit) {
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform, "GetUnitDP")) return 0;
  const int32_t dp = PlatformCore::WP_WeighingUnit_I::GetUnitDP(platform);
  return dp > 0 ? static_cast<unsigned short>(dp) : 0;
}

// Undoes DisableAutoLogout. False means that the logout manager is not running, so there was
// nothing to switch.
bool IMP_BalanceAccess_C::EnableAutoLogout() {
  BalanceBusiness::SYS_CallRecorder::Record("EnableAutoLogout");
  BalanceBusiness::SYS_LogoutMode_C* manager = BalanceBusiness::SYS_LogoutMode_C::Existing();
  if (!manager) return false;
  manager->EnableAutoLogout();
  return true;
}

bool IMP_BalanceAccess_C::DisableAutoLogout() {
  BalanceBusiness::SYS_CallRecorder::Record("DisableAutoLogout");
  BalanceBusiness::SYS_LogoutMode_C* manager = BalanceBusiness::SYS_LogoutMode_C::Existing();
  if (!manager) return false;
  manager->DisableAutoLogout();
  return true;
}

// Has to be followed by EnableAutoSleep, or the balance no longer falls asleep by itself.
bool IMP_BalanceAccess_C::DisableAutoSleep() {
  BalanceBusiness::SYS_CallRecorder::Record("DisableAutoSleep");
  BalanceBusiness::SYS_SleepMode_C* manager = BalanceBusiness::SYS_SleepMode_C::Existing();
  if (!manager) return false;
  manager->DisableAutoSleep();
  return true;
}

bool IMP_BalanceAccess_C::EnableAutoSleep() {
  BalanceBusiness::SYS_CallRecorder::Record("EnableAutoSleep");
  BalanceBusiness::SYS_SleepMode_C* manager = BalanceBusiness::SYS_SleepMode_C::Existing();
  if (!manager) return false;
  manager->EnableAutoSleep();
  return true;
}

bool IMP_BalanceAccess_C::SetStableBeeperFlag(bool on) {
  auto application = Current();
  if (!application) return false;
  application->SetStableBeeperFlag(on);
  return true;
}

// The start-up goes on even if the consent could not be stored; the failure is only logged, so
// that a storage problem does not keep the user out.
bool IMP_BalanceAccess_C::EULAAccepted() {
  if (!StoreEulaAccepted(true))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Fail to storage eula data after user confirm.");
  BalanceBusiness::SYS_System_C::Instance()->StartupAfterEULA();
  return true;
}

// Asks the device manager about the channel itself, whereas getPive3Connection asks the connection
// manager about the connection.
bool IMP_BalanceAccess_C::getPive3ConnectionChannelStatus() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "get pive3 connection channel status");
  return BalanceBusiness::SYS_DeviceManager_C::Instance()->getPive3ConnectionChannelStatus();
}

// The agreement is asked for again at the next start.
bool IMP_BalanceAccess_C::EULAReset() { return StoreEulaAccepted(false); }

bool IMP_BalanceAccess_C::quitPlymouth() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "IMP_BalanceAccess_C::quitPlymouth.");
  Utilities::QuitPlymouth();
  return true;
}

bool IMP_BalanceAccess_C::isUSBDeviceNodeTypeMemoryStickConnected() {
  return BalanceBusiness::SYS_DeviceManager_C::Instance()->isUSBDeviceNodeTypeMemoryStickConnected();
}

bool IMP_BalanceAccess_C::GetPublishInfo(PublishInfo_ST& info) {
  BalanceBusiness::PUB_PublishManage_C::Instance()->GetPublishInfo(info);
  return true;
}

// A long software, backup or restore job runs without a timer cutting in; while the
// service tool is connected the timers stay off when the job ends.
bool IMP_BalanceAccess_C::EnableLeaveSoftwareAndBackUp() {
  constexpr uint32_t kToolConnected = 1;
  // The early return leaves the timers and the trigger paused and still counts as success.
  if (BalanceBusiness::MAN_PIVEConnection_C::Instance()->GetPive3Status() == kToolConnected) return true;
  (void)EnableAutoLogout();
  (void)EnableAutoSleep();
  (void)EnableTimingPowerSaveMode();
  (void)SetTriggerPause(false);
  return true;
}

// Counterpart of EnableLeaveSoftwareAndBackUp and to be called before the job starts. Each result
// is dropped, because a manager that is not running has no timer that could cut in, and the others
// still have to be stopped.
bool IMP_BalanceAccess_C::DisableEnterSoftwareAndBackUp() {
  (void)DisableAutoLogout();
  (void)DisableAutoSleep();
  (void)DisableTimingPowerSaveMode();
  (void)SetTriggerPause(true);
  return true;
}

}  // namespace BalanceInterface
