#include "balance/applications/applicationbase/APP_ApplicationManager.h"

#include <cmath>
#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "device/storage/DEV_StorageTypes.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/applicationbase/APP_ApplicationManager";
constexpr uint16_t kLastRealApplication = 61000;
constexpr uint16_t kApplicationCounters = 31008;
constexpr uint16_t kAdjustmentStrategy = 61156;
constexpr uint32_t kCounterCount = 32;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, int value) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, value);
}

int OperatingMode(bool wait) {
  return static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(wait));
}

void Switched(APP_ApplicationType_E type) {
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_ApplicationSwitched(type);
}

// The module's preset tare follows the running application's stored one whenever that
// is written (its settings saved, a host command, an import).
class PresetTareWatch final : public SYS_NVDataObserver_I {
 public:
  void On_NVDataChange(uint16_t id) override {
    const auto running = APP_ApplicationManager_C::Instance()->CurrentApplication();
    if (!running || BalanceInterface::IMP_BalanceAccess_C::PresetTareItem(running->GetApplicationType()) != id) return;
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->FollowPresetTareSetting();
  }
};

PresetTareWatch& PresetTare() {
  static PresetTareWatch watch;
  return watch;
}

void TellPcSoftware(APP_ApplicationType_E type) {
  auto* net = SYS_TrovanelleNetMngr_C::Instance();
  if (net->IsNodeConnected()) (void)net->ChangeApplication(type);
}

// The running application to the business message thread and the procedures.
class ApplicationPort final : public SYS_ApplicationPort_I {
 public:
  bool GetRunningType(uint32_t& type) override {
    auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
    if (!application) return false;
    type = application->GetApplicationType();
    return true;
  }
  void ExecuteProcessingEvent(uint32_t event) override {
    if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication())
      application->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event));
  }
  bool PrintResults() override {
    auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
    if (!application) return false;
    application->PrintResults();
    return true;
  }
  bool PrintInterMediate() override {
    auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
    if (!application) return false;
    application->PrintInterMediate();
    return true;
  }
  void HandleScheduleDue() override {
    if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication()) application->HandleScheduleDue();
  }
  void On_TestWeightsDue(uint8_t index) override {
    if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication())
      application->On_TestWeightsDue(index);
  }
  bool IsProcessing() override {
    auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
    return application && application->IsProcessing();
  }
  void PublishFinish() override {
    if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication()) application->PublishFinish();
  }
  void Init(uint32_t startMode) override {
    if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication())
      application->Init(static_cast<APP_StartMode_E>(startMode));
  }
  void setCommandId(int connection, const std::string& word) override {
    if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication())
      application->setCommandId(connection, word);
  }
  bool ActivateApplication(uint32_t type, uint32_t mode) override {
    APP_ApplicationManager_C::Instance()->ActivateApplication(static_cast<APP_ApplicationType_E>(type),
                                                              static_cast<APP_StartMode_E>(mode));
    return true;
  }
  void RestoreLastApplication() override {
    APP_ApplicationManager_C::Instance()->RestoreLastApplicationAfterQuickAdjustment();
  }
};
}  // namespace

APP_ApplicationManager_C* APP_ApplicationManager_C::Instance() {
  // Never destroyed: applications may still be released from other threads at exit.
  static APP_ApplicationManager_C* const instance = new APP_ApplicationManager_C();
  return instance;
}

SYS_ApplicationPort_I& APP_ApplicationManager_C::Port() {
  static ApplicationPort port;
  return port;
}

bool APP_ApplicationManager_C::IsRealApplication(uint32_t type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
    case 19:
    case 26:
      return true;
    default:
      return false;
  }
}

std::shared_ptr<APP_UserApplBase_C> APP_ApplicationManager_C::CurrentApplication() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pCurrentApp;
}

std::shared_ptr<APP_UserApplBase_C> APP_ApplicationManager_C::GetCurrentApplication() {
  auto application = CurrentApplication();
  if (!application)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_pCurrentApp is null, function: %s",
                                 "GetCurrentApplication");
  return application;
}

APP_ApplicationType_E APP_ApplicationManager_C::GetActiveApplicationType() {
  auto application = CurrentApplication();
  if (!application || application->IsSuspended()) return APP_TYPE_NONE;
  return application->GetApplicationType();
}

void APP_ApplicationManager_C::Destroy() {
  std::shared_ptr<APP_UserApplBase_C> doomed;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    doomed.swap(m_pCurrentApp);
  }
  if (!doomed) return;
  // Suspends: leaves the weight and user-data lists, waiting for a delivery under way.
  doomed->Release();
  doomed.reset();  // deleted here, or by the last thread still holding it
  Switched(APP_TYPE_NONE);
}

void APP_ApplicationManager_C::DestroyCurrentApplication() { Destroy(); }

std::shared_ptr<APP_UserApplBase_C> APP_ApplicationManager_C::CreateApplication(APP_ApplicationType_E type) {
  auto running = CurrentApplication();
  if (running && running->GetApplicationType() == type) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Fail to create application!. function: %s, line: %d, applicationType: %d",
                                 "CreateApplication", __LINE__, static_cast<int>(type));
    return nullptr;
  }
  // Built outside the mutex: a constructor may ask the manager.
  auto created = APP_ApplicationProvider_C::CreateApplication(type);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pCurrentApp = created;
  }
  if (!created)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Fail to create application!. function: %s, line: %d, applicationType: %d",
                                 "CreateApplication", __LINE__, static_cast<int>(type));
  return created;
}

void APP_ApplicationManager_C::WriteLastReal(APP_ApplicationType_E type) {
  BALTypes value{};
  value.bytes[0] = static_cast<uint8_t>(type);
  // The store's cache keeps what the user last chose; only the storage follows.
  (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kLastRealApplication, &value, true);
}

void APP_ApplicationManager_C::ActivateApplication(const APP_ApplicationType_E& requested, APP_StartMode_E mode) {
  const APP_ApplicationType_E type = requested;  // the caller's reference may name a field we change
  if (auto running = CurrentApplication()) {
    if (mode == APP_START_QUICK_1 || mode == APP_START_QUICK_2) {
      const APP_ApplicationType_E runningType = running->GetApplicationType();
      if (runningType == type) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "same application,not proceed");
        return;
      }
      m_lastActive.store(runningType);
    }
    running.reset();
    Destroy();
  }
  if (type == APP_TYPE_NONE) return;
  auto created = CreateApplication(type);
  if (!created) {
    LoadLastActiveApplication();
  } else {
    RaiseApplicationCounter(type);
    if (OperatingMode(false) == 0 && IsRealApplication(type)) {
      m_lastReal.store(type);
      WriteLastReal(type);
    }
    created->Init(mode);
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->FollowPresetTareSetting();
    Switched(type);
    TellPcSoftware(type);
  }
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
}

void APP_ApplicationManager_C::Load(bool powerOn) {
  Destroy();
  const int mode = OperatingMode(true);
  APP_ApplicationType_E type = APP_TYPE_WEIGHING;
  if (mode == 1) {
    type = APP_TYPE_PRODUCTION;
  } else if (mode == 2) {
    type = APP_TYPE_SERVICE;
  } else if (mode == 0 && !(powerOn && ADP_SystemParameter_I::IsApproved())) {
    BALTypes value{};
    // A failed read leaves the item's default in the buffer.
    if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kLastRealApplication, &value) != 1)
      (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(kLastRealApplication, &value);
    const uint32_t stored = value.bytes[0];
    type = stored <= 26 && IsRealApplication(stored) ? static_cast<APP_ApplicationType_E>(stored) : APP_TYPE_WEIGHING;
    // 2, 12 and 13 count as real but have no class: basic weighing rather than nothing.
    if (type == 2 || type == 12 || type == 13) type = APP_TYPE_WEIGHING;
  }
  auto created = CreateApplication(type);
  if (!created) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL,
        powerOn ? "APP_ApplicationManager_C::LoadPowerOnApplication, m_pCurrentApp = nullptr, "
                  "applicationToBeActivated: %d"
                : "APP_ApplicationManager_C::LoadLastActiveApplication, m_pCurrentApp = nullptr, "
                  "applicationToBeActivated: %d",
        static_cast<int>(type));
    return;
  }
  m_lastReal.store(type);
  RaiseApplicationCounter(type);
  if (powerOn && mode == 0 && IsRealApplication(type)) WriteLastReal(type);
  created->Init(APP_START_NORMAL);
  (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->FollowPresetTareSetting();
  Switched(type);
  if (!powerOn) TellPcSoftware(type);
}

void APP_ApplicationManager_C::LoadPowerOnApplication() {
  m_powerOn.store(false);
  Load(true);
}

void APP_ApplicationManager_C::LoadLastActiveApplication() { Load(false); }

void APP_ApplicationManager_C::RestoreLastApplicationAfterQuickAdjustment() {
  const APP_ApplicationType_E taken = m_lastActive.exchange(APP_TYPE_NONE);
  ActivateApplication(taken, APP_START_NORMAL);
}

void APP_ApplicationManager_C::RaiseApplicationCounter(const APP_ApplicationType_E& type) {
  uint32_t counters[kCounterCount] = {};
  auto* storage = SYS_MemStorageMngr_C::Instance();
  uint16_t status = storage->ReadNVSystemData(kApplicationCounters, counters, sizeof counters, nullptr);
  // Counters never written yet start from zero; any other failure leaves them alone.
  if (status == PlatformCore::NVMEM_ERR_NOT_FOUND) {
    std::memset(counters, 0, sizeof counters);
    status = 0;
  }
  if (status != 0) Log(__LINE__, Utilities::SYS_DEBUG_WARN, "Failed to load XU1008, status is %d", status);
  if (type <= 26 && status == 0) {
    ++counters[type];
    (void)storage->WriteNVSystemData(kApplicationCounters, counters, sizeof counters, nullptr);
  }
  UTL_Usage_C::Instance()->CollectApplicationUsage(type);
}

bool APP_ApplicationManager_C::checkWeightClassIsValid(uint32_t required, uint32_t weightClass) {
  if (required == 0) return weightClass == 0;
  if (required <= 7) return weightClass > 0 && weightClass <= required;
  if (required <= 17) return weightClass > 7 && weightClass <= required;
  return false;
}

bool APP_ApplicationManager_C::checkCalibrationIsDue(bool enabled, Utilities::SYS_Date_ST due) {
  if (!enabled) return false;
  auto* times = PlatformCore::SYS_TimeManager_C::Instance();
  Utilities::SYS_Clock_ST now{};
  (void)times->GetActualClock(now);
  return times->DateToDays(&due) < times->DateToDays(&now.date);
}

uint8_t APP_ApplicationManager_C::checkTestWeightIsDue(const CFG_Test_Weight_ST& testWeight) {
  const APP_TestWeightView weight(static_cast<const void*>(&testWeight));
  if (!weight.InUse()) return APP_TestWeightView::kNone;
  if (weight.IsSingle())
    return checkCalibrationIsDue(weight.CalibrationCheckOn(), weight.CalibrationDate()) ? weight.Index()
                                                                                        : APP_TestWeightView::kNone;
  const uint16_t mask = weight.MemberMask();
  auto entry = std::make_unique<BALArrayTypes>();
  for (uint8_t i = 0; i < APP_TestWeightView::kCount; ++i) {
    if ((mask & (1u << i)) == 0) continue;
    uint32_t length = 0;
    *entry = BALArrayTypes{};
    if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(APP_TestWeightView::kItem, entry.get(), length, i, 1) != 1)
      continue;
    const APP_TestWeightView member(*entry);
    if (member.InUse() && member.IsSingle() &&
        checkCalibrationIsDue(member.CalibrationCheckOn(), member.CalibrationDate()))
      return i;
  }
  return APP_TestWeightView::kNone;
}

bool APP_ApplicationManager_C::isLastAdjustmentSuccess() {
  auto* histories = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  (void)histories->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, info);
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  for (uint32_t n = 1; n <= info.count; ++n) {
    if (histories->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ADJUSTMENT, static_cast<uint16_t>(n)) != 1)
      continue;
    const uint32_t code = UTL_AdjustmentResultCode(record->adjustment);
    if (code == 0 || code == 1) return true;
    if (code == 2) return false;
  }
  return false;
}

bool APP_ApplicationManager_C::isRoutineTestAllPass() {
  auto* histories = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  (void)histories->GetHistoryInfo(CFG_HISTORY_ROUTINE_TEST, info);
  if (info.count == 0) return true;
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  bool found[3] = {false, false, false};
  bool failed = false;
  for (uint32_t n = 1; n <= info.count && !(found[0] && found[1] && found[2]); ++n) {
    if (histories->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ROUTINE_TEST, static_cast<uint16_t>(n)) != 1)
      continue;
    const uint32_t kind = record->routineTest.testType;
    if (kind > 2 || found[kind]) continue;
    const uint32_t code = UTL_RoutineTestResultCode(record->routineTest);
    if (code == 0 || code == 1) {
      found[kind] = true;
    } else if (code == 2 || code == 4) {
      found[kind] = true;
      failed = true;
    }
  }
  return !failed;
}

bool APP_ApplicationManager_C::isRoutineTestNoDue() {
  // Asked on every weight: the schedule's answers are atomics. Without a schedule nothing is due.
  const SYS_ReminderScheduler_C* schedule = SYS_ReminderScheduler_C::Existing();
  if (schedule == nullptr) return true;
  return !schedule->IsTestDue(0) && !schedule->IsTestDue(2) && !schedule->IsTestDue(1);
}

bool APP_ApplicationManager_C::isAdjustmentStrategyNone() {
  BALTypes value{};
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kAdjustmentStrategy, value, length);
  return value.bytes[0] == 0;
}

uint32_t APP_ApplicationManager_C::getCreationDecimalLen(double value) {
  const double v = std::fabs(value);
  // At or above 0.1 (tolerantly): three decimals.
  if (v >= 0.1 - 1e-12) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "getCreationDecimalLen decimallen = %d", 3);
    return 3;
  }
  double upper = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(upper, 0);
  const int magnitude = upper > 0 ? static_cast<int>(std::floor(std::log10(upper))) : 0;
  const int places = ADP_SystemParameter_I::GetBalanceDecimalPlaces();
  const int len = places + magnitude - 1;
  for (int n = 3; n <= places + magnitude; ++n) {
    const double threshold = std::pow(10.0, -(n - 1));
    if (v >= threshold * (1 - 1e-9)) {
      const int chosen = n < len ? n : len;
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "getCreationDecimalLen significantLen = %d", chosen);
      return static_cast<uint32_t>(chosen < 0 ? 0 : chosen);
    }
  }
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "getCreationDecimalLen decimallen = %d", len);
  return static_cast<uint32_t>(len < 0 ? 0 : len);
}

void APP_ApplicationManager_C::Resume() {
  std::lock_guard<std::mutex> lock(m_suspendMutex);
  UTL_Suspendable_C::Resume();
}

void APP_ApplicationManager_C::Suspend() {
  std::lock_guard<std::mutex> lock(m_suspendMutex);
  UTL_Suspendable_C::Suspend();
}

void APP_ApplicationManager_C::On_Suspend() {
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(&PresetTare());
  if (auto application = CurrentApplication()) application->Suspend();
}

void APP_ApplicationManager_C::On_Resume() {
  SYS_MemStorageMngr_C::Instance()->Subscribe(&PresetTare());
  if (auto application = CurrentApplication()) {
    application->Resume();
  } else if (m_powerOn.load()) {
    LoadPowerOnApplication();
  } else {
    LoadLastActiveApplication();
  }
}

void APP_ApplicationManager_C::Reset() {
  Destroy();
  std::lock_guard<std::mutex> lock(m_suspendMutex);
  while (!IsSuspended()) UTL_Suspendable_C::Suspend();
  m_lastReal.store(APP_TYPE_WEIGHING);
  m_lastActive.store(APP_TYPE_NONE);
  m_powerOn.store(true);
}

}  // namespace BalanceBusiness
