/*
 * Brings the business layer up and down around the platform process and decides which system state
 * the balance enters. Initialize passes this object to the platform; On_BusinessLayer_Init then
 * prepares the managers and On_BusinessLayer_Startup starts a worker thread. The worker's run
 * waits for submodule updates to finish, then calls Startup, which picks Block, Logout or Startup;
 * On_StartupFinished later picks Working, Error or the licence agreement. Item 50224 carries a
 * block across restarts and links the block and unblock methods with Startup. Shutting down goes
 * through TearDown, which ends the worker before releasing any manager.
 */
#include "balance/system/core/SYS_System.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "balance/applications/APP_SettingsDefaults.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/maintenance/MAN_FileHandle.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/publish/export/PUB_FileServerProxy.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"
#include "balance/publish/printer/PUB_PrinterProxy.h"
#include "balance/publish/transfer/PUB_DropToCursorProxy.h"
#include "balance/publish/transfer/PUB_QZKVELProxy.h"
#include "balance/publish/transfer/PUB_TrovanelleProxy.h"
#include "balance/qz-rpc-server/RPC_ServiceLink.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_FootSwitchCommandMngr.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/command/SYS_SARTCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MaintenancePort.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/standby/SYS_BacklightTimeMngr.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/system/standby/SYS_PowerSavingMode.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "balance/system/startup/SYS_StartupManager.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/system/time/SYS_NetworkTime.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_UpdateSubmodule.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_System";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kGeneralSettings = 60027;
constexpr uint16_t kAgreement = 60127;
constexpr uint16_t kBlockRecord = 50224;
constexpr uint16_t kSwitchOnTime = 40007;
// Byte positions inside item 50224: byte 0 is the blocked flag, the reason takes bytes 4 to 7, the
// name field bytes 8 to 96, and the time starts at byte 98.
constexpr size_t kBlockReason = 4;
constexpr size_t kBlockUser = 8;
constexpr size_t kBlockUserSize = 89;
constexpr size_t kBlockTime = 98;
// One less than the 89-byte name field, which leaves room for the terminator.
constexpr size_t kUserNameMax = 88;
constexpr uint32_t kActivitySwitchOn = 24;

// A classification of the reports still queued never takes longer unless the error
// handler hangs; the start-up then goes on rather than wait for ever.
constexpr std::chrono::milliseconds kClassifyLimit{10000};

// The buffer is zeroed first because several callers ignore the result: whatever the data owner
// leaves unfilled then reads as 0, which those callers take as off, not blocked or not agreed.
bool ReadItem(uint16_t id, BALTypes& value) {
  uint32_t length = 0;
  std::memset(value.bytes, 0, sizeof value.bytes);
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, value, length);
}

void ChangeState(SYS_SystemState_E state) { (void)SYS_StateMachine_C::Instance()->ChangeSystemState(state); }

SYS_ErrorHandler_C* Errors() { return SYS_ErrorHandler_C::Instance(); }

bool CriticalOrFatal() {
  const auto status = Errors()->GetStatus();
  return status == SYS_ERROR_HANDLER_CRITICAL || status == SYS_ERROR_HANDLER_FATAL;
}

// Clearing the whole field before the copy removes the rest of a longer earlier name and supplies
// the terminator. A name of 100 bytes is stored as its first 88, with the field's last byte left
// at 0.
void PutName(uint8_t* at, const std::string& name) {
  std::memset(at, 0, kBlockUserSize);
  std::memcpy(at, name.data(), std::min(name.size(), kUserNameMax));
}

// Reads the record, changes it and writes it back, so the bytes not set here (1 to 3, 97 and those
// after the time) keep their stored values. The flag and the reason are independent: a clear flag
// with a non-zero reason is a valid combination that Startup acts on.
bool StoreBlockRecord(bool blocked, uint32_t reason, const std::string& user, const Utilities::SYS_Clock_ST& time) {
  auto record = std::make_unique<BALTypes>();
  (void)ReadItem(kBlockRecord, *record);
  record->bytes[0] = blocked ? 1 : 0;
  std::memcpy(record->bytes + kBlockReason, &reason, sizeof reason);
  PutName(record->bytes + kBlockUser, user);
  std::memcpy(record->bytes + kBlockTime, &time, sizeof time);
  return UTL_DataOwner_C::Instance()->SetUserData(kBlockRecord, record.get()) == 1;
}

// The clock source's status is dropped; the value starts zeroed so that the result is defined even
// if the source fills in nothing.
Utilities::SYS_Clock_ST Now() {
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);
  return now;
}

uint16_t StoreSwitchOnTime(const Utilities::SYS_Clock_ST& clock) {
  return SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(kSwitchOnTime, &clock, sizeof clock, nullptr);
}

// The routine tests' retry records, by type, with the setting that reloads their count.
struct RetryReset {
  uint16_t retry;
  uint16_t settings;
  // Position of the one-byte retry count within the settings item, for example byte 285 of item
  // 61113 for retry record 51701.
  size_t offset;
};
constexpr RetryReset kRetryResets[] = {{51701, 61113, 285}, {51705, 61115, 221}, {51703, 61114, 217}};
constexpr uint16_t kAdjustmentRetry = 51706;

// Called when the balance is unblocked, to give the tests that blocked it their retries back. The
// results of the writes are ignored, so a record that can't be stored doesn't stop the others.
void ResetRetries() {
  auto* store = UTL_DataOwner_C::Instance();
  for (const RetryReset& reset : kRetryResets) {
    CFG_TestRetry_ST retry{};
    // Only a record that both needs a retry and is marked as blocking is reset; the rest keep
    // their current count.
    if (!store->GetUserDataAs(reset.retry, retry) || retry.retryNeeded == 0 || retry.blocking == 0) continue;
    auto settings = std::make_unique<BALTypes>();
    (void)ReadItem(reset.settings, *settings);
    // The count comes from the settings as they are now, not as they were when the test failed, so
    // a limit changed in between takes effect here.
    retry.retriesLeft = settings->bytes[reset.offset];
    retry.countingBegun = 0;
    (void)store->SetUserDataAs(reset.retry, retry);
  }
  // The adjustment record consults no settings item: its first flag byte goes back to the fixed
  // value 5, and only if that byte and flags[2] are both non-zero.
  CFG_AdjustmentRetry_ST adjustment{};
  if (store->GetUserDataAs(kAdjustmentRetry, adjustment) && adjustment.flags[0] != 0 && adjustment.flags[2] != 0) {
    adjustment.flags[0] = 5;
    (void)store->SetUserDataAs(kAdjustmentRetry, adjustment);
  }
}

// The channels of the publish manager that are built so far.
PUB_PublishManage_C::ProxyPtr MakeProxy(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  // Each call creates a new proxy. A device type that is not listed falls through to the null
  // pointer at the end, so a new channel needs its own line here.
  if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return std::make_shared<PUB_PrinterProxy_C>();
  if (type == PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE) return std::make_shared<PUB_USBStorageProxy_C>();
  if (type == PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE) return std::make_shared<PUB_FileServerProxy_C>();
  if (type == PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR) return std::make_shared<PUB_DropToCursorProxy_C>();
  if (type == PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND) return std::make_shared<PUB_QZKVELProxy_C>();
  if (type == PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT) return std::make_shared<PUB_TrovanelleProxy_C>();
  return nullptr;
}

// The settings and history printouts, and the automatic adjustment's result print, that
// the execute thread starts go to the publish manager and the adjustment trigger.
class PublishManagerPort final : public SYS_PublishPort_I {
 public:
  void PublishSettingData(uint32_t kind) override {
    PUB_PublishManage_C::Instance()->PublishSettingData(static_cast<PUB_PublishType_E>(kind));
  }
  void PublishHistoryData(uint32_t kind, const CFG_HistoryFilter_ST& filter) override {
    PUB_PublishManage_C::Instance()->PublishHistoryData(static_cast<PUB_PublishType_E>(kind), &filter);
  }
  // Here the number is a logical device type, unlike in the two methods above, where it is a
  // publish type.
  bool isAvailable(uint32_t kind) override {
    return PUB_PublishManage_C::Instance()->isAvailable(static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(kind));
  }
  // The export proxies keep their folders themselves; nothing asks the port for one.
  std::string GetResultFolder(uint32_t) override { return {}; }
};

class AdjustmentTriggerPort final : public SYS_AdjustmentTriggerPort_I {
 public:
  void printResult() override { (void)SYS_InternalAdjustmentTrigger_C::Instance()->printResult(); }
};

// These have static storage because On_BusinessLayer_Init registers their bare addresses with
// SYS_BusinessPorts; they must outlive that registration, which TearDown withdraws.
PublishManagerPort g_publishPort;
AdjustmentTriggerPort g_adjustmentTriggerPort;
}  // namespace

SYS_System_C::SYS_System_C() : PlatformCore::runnable("balance system main thread") {}

// The object is allocated once and not deleted here, so the pointers that the platform, the worker
// thread and the load cell link hold to it are not cut short by static destruction at exit.
SYS_System_C* SYS_System_C::Instance() {
  static SYS_System_C* instance = new SYS_System_C;
  return instance;
}

// The mode steers the whole start: 1 skips the initial zero, 1 and 2 go straight to Working
// without the error and agreement checks, and only 0 can start in Block or Logout.
uint32_t SYS_System_C::OperatingMode() {
  return static_cast<uint32_t>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

void SYS_System_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

// The writer replaces StoreSwitchOnTime in Startup and must return 0 for success. The member has
// no lock, so it has to be set before the worker thread starts.
void SYS_System_C::SetSwitchOnWriter(SwitchOnWriter writer) { m_switchOnWriter = std::move(writer); }

bool SYS_System_C::Initialize() {
  SYS_CallRecorder::Record("SYS_System_C::Initialize");
  // StopWorker leaves this flag set; without the reset, a second Initialize after an Uninitialize
  // would never get its worker started.
  m_stopping.store(false);
  // Before the first reader of the settings items: the managers created below.
  APP_SettingsDefaults::Install();
  SYS_MaintenancePort::Get().synchronizeVersionSubmodule(3, true);
  return PlatformCore::PLX_Process_C::Instance()->Init(this);  // the platform logs its own failures
}

void SYS_System_C::Uninitialize() {
  auto* process = PlatformCore::PLX_Process_C::Instance();
  // The worker first: it may still be starting managers that go below.
  StopWorker();
  BalanceInterface::IMP_UpdateSubmodule_C::Release();  // joins a module download
  process->DisableQZRPC();
  // The platform closes the storage, the exception mailbox and the timers before it
  // calls back: the managers that use them end here, while they still exist.
  TearDown();
  // The platform calls On_BusinessLayer_Uninit from here. Its TearDown finds m_initialised already
  // cleared and returns early, so the managers are not released twice.
  process->Uninit();
}

// False both when no worker exists and when it has run to its end. A finished thread object stays
// in m_thread until StopWorker takes it.
bool SYS_System_C::IsWorkerRunning() {
  std::lock_guard<std::mutex> lock(m_threadMutex);
  return m_thread && m_thread->GetState() != PlatformCore::COR_Thread_C::kFinished;
}

// Setting the flag before taking the lock closes the race with On_BusinessLayer_Startup: a start
// that gets the lock later sees the flag, and one that got it earlier has left its thread here to
// be taken. Calling this again is harmless, as m_thread is then empty. It must not run on the
// worker itself, which would wait for its own end.
void SYS_System_C::StopWorker() {
  m_stopping.store(true);
  std::unique_ptr<PlatformCore::COR_Thread_C> thread;
  {
    std::lock_guard<std::mutex> lock(m_threadMutex);
    thread = std::move(m_thread);
    // The pair -1 and 0 stands for no worker.
    m_workerStartedWith = {-1, 0};
  }
  // Joined outside the lock, so that IsWorkerRunning and WorkerStartedWith don't have to wait for
  // the worker to finish.
  if (thread) (void)thread->Stop();  // joins
}

void SYS_System_C::On_BusinessLayer_Init() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "-----Business layer initalization process is started!-----");
  // TearDown releases the managers only while this is set, so it is set before the first of them
  // is touched.
  m_initialised.store(true);
  auto* errors = Errors();
  errors->Init();
  errors->Startup();
  // Processing stays suspended from here until Startup resumes it on the worker, once the
  // connections and devices are up.
  errors->SuspendExceptionProcessing(false);
  SYS_MemStorageMngr_C::Instance()->Init();
  UTL_HistoryMngr_C::Instance()->Init();
  UTL_Usage_C::Instance()->Init();
  SYS_KVELCommandMngr_C::Instance()->Init();
  SYS_SARTCommandMngr_C::Instance()->Init();
  SYS_FootSwitchCommandMngr_C::Instance()->Init();
  SYS_ConnectionMngr_C::Instance()->Init();
  // The factory comes before Init so that it is already in place for any proxy the manager asks
  // for.
  PUB_PublishManage_C::SetProxyFactory(MakeProxy);
  PUB_PublishManage_C::Instance()->Init();
  PUB_CaptureManage_C::Instance()->Init();
  // Before the device manager: its PC-software service starts the server.
  RPC_ServiceLink::Install();
  SYS_DeviceManager_C::Instance()->Init();
  SYS_ELevelingMngr_C::Instance()->Init();
  SYS_PeripheralMngr_C::Instance()->Init();
  SYS_TrovanelleNetMngr_C::Instance()->Init();
  (void)SYS_StartupManager_C::Instance();
  // From here on, code that knows only the ports reaches the application, publish and adjustment
  // objects. TearDown sets all three back to null.
  SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
  SYS_BusinessPorts::SetPublish(&g_publishPort);
  SYS_BusinessPorts::SetAdjustmentTrigger(&g_adjustmentTriggerPort);
  (void)APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING, [] { return std::make_shared<APP_WeighingAppl_C>(); });
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "-----Business layer initalization process is ended!-----");
}

// The two maintenance calls run on the calling thread, before the worker exists; the rest of the
// start happens in run.
void SYS_System_C::On_BusinessLayer_Startup() {
  if (m_stopping.load()) return;
  auto& maintenance = SYS_MaintenancePort::Get();
  maintenance.synchronizeVersionCoolingmodule(3);
  maintenance.UpdateSubModulesUpgradeState();
  std::lock_guard<std::mutex> lock(m_threadMutex);
  // The stop flag is checked a second time, now under the lock, because StopWorker may have run
  // during the maintenance calls. An existing thread, even a finished one, prevents a second
  // start.
  if (m_thread || m_stopping.load()) return;
  auto thread = std::make_unique<PlatformCore::COR_Thread_C>();
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  // On failure the local pointer destroys the thread object and m_thread stays empty, so a later
  // call can try again.
  if (!thread->Start(this, attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "balance system main thread not started");
    return;
  }
  m_thread = std::move(thread);
  m_workerStartedWith = {static_cast<int>(attributes.priority), attributes.loopInterval};
}

std::pair<int, uint32_t> SYS_System_C::WorkerStartedWith() {
  std::lock_guard<std::mutex> lock(m_threadMutex);
  return m_workerStartedWith;
}

// Returning 0 keeps the worker looping while a submodule update is in progress. 1 is returned
// after a completed start or a stop request, and 2 when update result 8 or 11, or a data
// migration, leaves the business layer unstarted.
int SYS_System_C::run(void*) {
  if (m_stopping.load()) return 1;
  auto& maintenance = SYS_MaintenancePort::Get();
  const uint32_t update = maintenance.UpdateSubModule();
  if (update == 8 || update == 11) return 2;
  // Both the update and the migration must report that there is nothing to do before any manager
  // below is initialised.
  if (update != SYS_MaintenancePort::kNothingToDo) return 0;
  if (maintenance.UpdateDataMigration() != SYS_MaintenancePort::kNothingToDo) return 2;
  if (m_stopping.load()) return 1;

  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "startup business layer!");
  SYS_BalanceProcedureMngr_C::Instance()->Init();
  SYS_BalanceExecute_C::Instance()->Init();
  (void)UTL_DataOwner_C::Instance()->Init();
  SYS_WeightMngr_C::Instance()->Init();
  SYS_CurrentUser_C::SetOperatingMode(OperatingMode());

  // A zeroing that can't be started is only logged; the start goes on without it.
  if (OperatingMode() != 1) {
    if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteInitialZero(nullptr))
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "starting init zero!");
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Fail to execute init zero!");
  }
  std::string info;
  if (ADP_BalanceInfo_I::GetLevelingProductionInfo(info, 259, false) && !info.empty())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Cache leveling info - %s.", info);
  // The string is reused, so it is emptied to keep the levelling text from being logged as cooling
  // information.
  info.clear();
  if (ADP_BalanceInfo_I::GetCoolingProcudtionInformation(info, 259, false) && !info.empty())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Cache cooling info - %s.", info);
  // Last chance to leave before connections and devices are brought up; Startup looks at the flag
  // only once more, after the reminder scheduler.
  if (m_stopping.load()) return 1;
  Startup();
  return 1;
}

// Runs on the worker thread. The first state is chosen last, after the devices, the stored
// switch-on time, the standby modes and the reminders, since the choice sets the rest of the
// system going.
void SYS_System_C::Startup() {
  SYS_ConnectionMngr_C::Instance()->StartUp();
  SYS_DeviceManager_C::Instance()->StartUp();
  PlatformCore::device::DEV_NetworkOperation_C::Instance()->StartUp();
  SYS_NetworkTime_C::Instance()->Init();

  // Read once and used for the stored time, the activity log and the message, so that all three
  // agree.
  const Utilities::SYS_Clock_ST now = Now();
  const uint16_t status = m_switchOnWriter ? m_switchOnWriter(now) : StoreSwitchOnTime(now);
  if (status != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Failed to store switch on time! Error state is %d",
                      static_cast<int>(status));
  auto record = std::make_unique<CFG_Activitylog_ST>();
  record->type = kActivitySwitchOn;
  // Stamped with the clock just read: after a failed write 40007 still holds the
  // previous start's time.
  (void)UTL_HistoryMngr_C::Instance()->StoreActivityLog(*record, now);
  SYS_DEBUG_Message(
      kSrc, __LINE__, SYS_DEBUG_RECD, "Balance stores system switch on time[%.4d-%.2d-%.2d %.2d:%.2d:%.2d]",
      static_cast<int>(now.date.year), static_cast<int>(now.date.month), static_cast<int>(now.date.day),
      static_cast<int>(now.time.hour), static_cast<int>(now.time.minute), static_cast<int>(now.time.second));

  // Must come before WaitUntilClassified below: reports can't be classified while processing is
  // suspended, and the wait would run to its ten-second limit.
  Errors()->ResumeExceptionProcessing();
  SYS_SleepMode_C::Instance()->Init();
  SYS_PowerSavingMode_C::Instance()->Init();
  SYS_LogoutMode_C::Instance()->Init();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "startup business layer!");
  SYS_ReminderScheduler_C::Instance()->Init();
  if (m_stopping.load()) return;

  // What the platform reported during its start (the module link, the databases) is
  // classified before the first state: a critical error then leads to Error, and Block
  // or Logout does not clear a status that arrives only afterwards.
  if (!Errors()->WaitUntilClassified(kClassifyLimit))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "error reports not classified in time");

  // A stored block counts only in mode 0 with user management on; in other cases the record is
  // left as it is and the balance starts normally.
  if (OperatingMode() == 0 && isUserManagementActived()) {
    auto block = std::make_unique<BALTypes>();
    (void)ReadItem(kBlockRecord, *block);
    uint32_t reason = 0;
    std::memcpy(&reason, block->bytes + kBlockReason, sizeof reason);
    // A set flag means the balance was switched off while blocked, so the stored reason and time
    // are kept. A clear flag with a reason comes from SaveBlockBalanceReason and becomes a new
    // block with the present time. For example, saving reason 3 stores flag 0 and reason 3; the
    // next start blocks with 3 and sets the flag, and the start after that takes the first branch.
    if (block->bytes[0] != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "startup business layer, change to block state.");
      BlockBalance();
    } else if (reason != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "startup business layer, change to block state.");
      BlockBalance(reason);
    } else {
      Event(kEventStartup);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "startup business layer, change to logout state.");
      ChangeState(SYS_STATE_LOGOUT);
    }
    return;
  }
  Event(kEventStartup);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "startup business layer, change to startup state.");
  ChangeState(SYS_STATE_STARTUP);
  // The block and logout paths return before this point; after a logout start, LogIn sets it
  // instead.
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
}

// Picks the state that follows the start-up checks. Modes 1 and 2 go to Working regardless of
// errors, a critical or fatal status leads to Error, and otherwise the licence agreement decides.
void SYS_System_C::On_StartupFinished() {
  const uint32_t mode = OperatingMode();
  // The checks' own reports (the module's start-up error) count before the choice.
  if (mode != 1 && mode != 2 && !Errors()->WaitUntilClassified(kClassifyLimit))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "error reports not classified in time");
  if (mode == 1 || mode == 2) {
    ChangeState(SYS_STATE_WORKING);
    (void)PlatformCore::WP_BalanceMngr_C::Instance()->DoWeighing();
    (void)BalanceInterface::IMP_SettingAccess_C::Instance()->SetWeighingChamberLightBrightness(60);
    SYS_DeviceManager_C::Instance()->StartupFinishedEnableChannel();
  } else if (CriticalOrFatal()) {
    // A fatal status (an unknown exception once processing resumed, the module's
    // start-up error) has sent the error thread to Error already: never Working over it.
    (void)SYS_StateMachine_C::Instance()->ChangeSystemStateUnlessIn(SYS_STATE_ERROR);
    SYS_PeripheralMngr_C::Instance()->ShowSolidLight(0);
  } else {
    auto agreement = std::make_unique<BALTypes>();
    (void)ReadItem(kAgreement, *agreement);
    // An agreement item that can't be read also ends up here, because ReadItem leaves zeros: the
    // agreement is then shown again rather than skipped. StartupAfterEULA continues from that
    // state to Working.
    if (agreement->bytes[0] == 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s",
                        "startup business layer, change to end user license agreement state.");
      ChangeState(SYS_STATE_EULA);
    } else {
      ChangeState(SYS_STATE_WORKING);
    }
    SYS_PeripheralMngr_C::Instance()->StopOscillatingLight();
  }
  // Registered only after the state is chosen, so connection changes before this raise no event
  // from OnConnectStatusChanged. TearDown removes the observer again.
  if (auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance()) link->SetSluvorObserver(this);
}

void SYS_System_C::StartupAfterEULA() { ChangeState(SYS_STATE_WORKING); }

void SYS_System_C::OnConnectStatusChanged(bool connected) { Event(connected ? kEventSluvorOn : kEventSluvorOff); }

void SYS_System_C::LogIn(const std::string& name) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "SetCurrentUserName, LogIn, function: %s, line: %d, userName: %s",
                    __func__, __LINE__, name);
  SetCurrentUserName(name);
  // A login passes through the Startup state again, so Working is reached by way of the start-up
  // checks and not directly from here.
  ChangeState(Errors()->GetStatus() == SYS_ERROR_HANDLER_CRITICAL ? SYS_STATE_ERROR : SYS_STATE_STARTUP);
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
}

// The name is cleared before the state changes, so anything that reacts to the Logout state or to
// the event already finds no current user.
void SYS_System_C::LogOut() {
  SYS_CurrentUser_C::SetCurrentUserName(std::string());
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "SetCurrentUserName, LogOutfunction: %s", "LogOut");
  ChangeState(SYS_STATE_LOGOUT);
  Event(kEventLoggedOut);
}

// An empty name means that nobody is logged in and is set without a log entry. Longer names are
// cut to the 88 bytes that the stored name fields can hold, so the current name still matches its
// stored form.
void SYS_System_C::SetCurrentUserName(const std::string& name) {
  if (!name.empty())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "SetCurrentUserName, function: %s, line: %d, userName: %s",
                      __func__, __LINE__, name);
  SYS_CurrentUser_C::SetCurrentUserName(name.substr(0, kUserNameMax));
}

std::string SYS_System_C::GetCurrentUserName() {
  return SYS_CurrentUser_C::GetCurrentUserName().substr(0, kUserNameMax);
}

// Byte 13 of item 60027 is userManagementOn in CFG_GeneralSettings_ST. If the item can't be read,
// user management counts as off.
bool SYS_System_C::isUserManagementActived() {
  auto value = std::make_unique<BALTypes>();
  return ReadItem(kGeneralSettings, *value) && value->bytes[13] != 0;
}

// Makes a new block: stores the record, adds a history entry and enters the Block state. The
// user's name is recorded only for kBlockByUser; with any other reason the name field is left
// empty.
void SYS_System_C::BlockBalance(uint32_t reason) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "BlockBalance, reason = %d", static_cast<int>(reason));
  const Utilities::SYS_Clock_ST now = Now();
  {
    std::lock_guard<std::mutex> lock(m_blockMutex);
    m_blockTime = now;
  }
  (void)StoreBlockRecord(true, reason, reason == kBlockByUser ? GetCurrentUserName() : std::string(), now);
  (void)UTL_HistoryMngr_C::Instance()->StoreBalanceBlockedHistory(reason);
  // Cleared only after the record is stored, because the record takes its name from the current
  // user.
  SYS_CurrentUser_C::SetCurrentUserName(std::string());
  Event(kEventStartup);
  ChangeState(SYS_STATE_BLOCK);
}

// Restores a block that is already stored, at start-up. It writes neither the record nor the
// history, so one block gives one history entry however often the balance is restarted.
void SYS_System_C::BlockBalance() {
  SYS_CurrentUser_C::SetCurrentUserName(std::string());
  auto block = std::make_unique<BALTypes>();
  (void)ReadItem(kBlockRecord, *block);
  {
    std::lock_guard<std::mutex> lock(m_blockMutex);
    // Takes over the stored time, so GetBalanceBlockTime reports when the block began and not when
    // the balance was switched on.
    std::memcpy(&m_blockTime, block->bytes + kBlockTime, sizeof m_blockTime);
  }
  Event(kEventStartup);
  ChangeState(SYS_STATE_BLOCK);
}

// Leaves the current state alone and stores the reason with the flag clear; the block itself
// happens at the next start, in Startup's second branch.
bool SYS_System_C::SaveBlockBalanceReason(uint32_t reason) {
  SYS_CallRecorder::Record("SaveBlockBalanceReason", reason);
  return StoreBlockRecord(false, reason, GetCurrentUserName(), Now());
}

// 0 means either that no reason is stored or that the record could not be read.
uint32_t SYS_System_C::GetBlockBalanceReason() {
  auto record = std::make_unique<BALTypes>();
  if (!ReadItem(kBlockRecord, *record)) return 0;
  uint32_t reason = 0;
  std::memcpy(&reason, record->bytes + kBlockReason, sizeof reason);
  return reason;
}

// The history entry with reason 0 marks the end of the block. Clearing the record matters as much
// as the state change: with the old flag or reason still stored, the next start would block again.
// The event comes last, when the record and the retry counts have been dealt with.
void SYS_System_C::UnblockBalance(const std::string& name) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "SetCurrentUserName, UnblockBalance, function: %s, line: %d, userName: %s", __func__, __LINE__,
                    name);
  SetCurrentUserName(name);
  (void)UTL_HistoryMngr_C::Instance()->StoreBalanceBlockedHistory(0);
  ChangeState(SYS_STATE_STARTUP);
  (void)StoreBlockRecord(false, 0, std::string(), Now());
  ResetRetries();
  Event(kEventUnblocked);
}

// Copied under the lock because a block may be set on another thread. The time stays that of the
// last block even after unblocking, as UnblockBalance changes only the stored record.
void SYS_System_C::GetBalanceBlockTime(Utilities::SYS_Clock_ST& clock) {
  std::lock_guard<std::mutex> lock(m_blockMutex);
  clock = m_blockTime;
}

void SYS_System_C::DisableQZRPC() { PlatformCore::PLX_Process_C::Instance()->DisableQZRPC(); }

// After Uninitialize this TearDown has nothing left to release; if the platform shuts down without
// it, the full release happens here.
void SYS_System_C::On_BusinessLayer_Uninit() {
  TearDown();
  // The platform has stopped its timer scheduler by now: the reminders' timers go with
  // nothing left to race (deleting one while the scheduler ticks it is a race).
  SYS_ReminderScheduler_C::Uninit();
  SYS_InternalAdjustmentTrigger_C::Uninit();
  SYS_BacklightTimeMngr_C::Uninit();
  SYS_LogoutMode_C::Uninit();
  SYS_SleepMode_C::Uninit();
  SYS_PowerSavingMode_C::Uninit();
  SYS_NetworkTime_C::Uninit();
}

void SYS_System_C::TearDown() {
  // The worker may still loop on the submodule update: it ends before anything goes.
  StopWorker();
  // The exchange lets only one caller through, even if two arrive together, and makes a call
  // without a preceding On_BusinessLayer_Init harmless.
  if (!m_initialised.exchange(false)) return;
  if (auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance()) link->SetSluvorObserver(nullptr);
  // While the device manager and the RPC library's threads still run: the server's
  // node ends on them. A service reset the PC's loss queued runs before the device
  // manager goes (without a server it starts nothing).
  RPC_ServiceLink::Shutdown();
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  SYS_TrovanelleNetMngr_C::Instance()->Uninit();
  SYS_PeripheralMngr_C::Instance()->Uninit();
  SYS_ELevelingMngr_C::Uninit();
  SYS_StartupManager_C::Destroy();
  SYS_StateMachine_C::Instance()->Release();
  APP_ApplicationManager_C::Instance()->Reset();
  SYS_BalanceProcedureMngr_C::Instance()->Release();
  SYS_WeightMngr_C::Instance()->Release();
  // Withdrawn before the device, capture and publish managers go, so that callers using the ports
  // are no longer led to objects being released.
  SYS_BusinessPorts::SetApplication(nullptr);
  SYS_BusinessPorts::SetPublish(nullptr);
  SYS_BusinessPorts::SetAdjustmentTrigger(nullptr);
  SYS_DeviceManager_C::DestroyInstance();
  PUB_CaptureManage_C::Instance()->Release();
  PUB_PublishManage_C::Instance()->Release();
  PUB_PublishManage_C::SetProxyFactory({});
  SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
  SYS_ConnectionMngr_C::DestroyInstance();
  SYS_SARTCommandMngr_C::Instance()->Release();
  MAN_PIVEConnection_C::Instance()->Release();
  MAN_FileHandle_C::Instance()->Release();
  SYS_KVELCommandMngr_C::Instance()->Release();
  SYS_FootSwitchCommandMngr_C::Instance()->Release();
  (void)SYS_BalanceExecute_C::Instance()->Flush();
  // The flush above runs what the releases have queued since the first flush; only then can the
  // executor itself end.
  SYS_BalanceExecute_C::Instance()->Uninit();
  UTL_Usage_C::Instance()->Release();
  UTL_HistoryMngr_C::Instance()->Release();
  // First to be started in On_BusinessLayer_Init and last to go, so the error handler is present
  // during all the releases above.
  SYS_ErrorHandler_C::Uninit();
}

}  // namespace BalanceBusiness
