#include "balance/system/reminders/SYS_ReminderScheduler.h"

#include <algorithm>
#include <cstring>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/reminders/SYS_ReminderScheduler";
// due, notice, clear of routine tests 0, 1, 2.
constexpr uint32_t kTestEvents[kRoutineTestTypes * 3] = {45, 44, 46, 51, 50, 52, 48, 47, 49};
constexpr uint16_t kCalibrationReminderOn = 60122;
constexpr uint16_t kLevelingRestriction = 60123;
constexpr uint16_t kCalibrationExpired = 60124;
constexpr uint16_t kServiceReminderOn = 60120;
constexpr uint16_t kAdjustmentSettings = 61116;
constexpr uint16_t kTriggerSettings = 61156;

std::mutex g_instanceMutex;
SYS_ReminderScheduler_C* g_instance = nullptr;

void TriggerUpdate(uint16_t id) {
  SYS_InternalAdjustmentTrigger_C::Instance()->UpdateContextualSetting(id);
}

bool Relevant(uint16_t id) {
  switch (id) {
    case kServiceReminderOn:
    case kCalibrationReminderOn:
    case kLevelingRestriction:
    case kCalibrationExpired:
    case 61113:
    case 61114:
    case 61115:
    case kAdjustmentSettings:
    case kTriggerSettings:
      return true;
    default:
      return false;
  }
}
}  // namespace

SYS_ReminderScheduler_C* SYS_ReminderScheduler_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new SYS_ReminderScheduler_C();
  return g_instance;
}

SYS_ReminderScheduler_C* SYS_ReminderScheduler_C::Existing() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  return g_instance;
}

void SYS_ReminderScheduler_C::Uninit() {
  SYS_ReminderScheduler_C* scheduler = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    scheduler = g_instance;
    g_instance = nullptr;
  }
  delete scheduler;
}

SYS_ReminderScheduler_C::~SYS_ReminderScheduler_C() {
  if (m_subscribed) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  if (m_timer) m_timer->Stop();
}

void SYS_ReminderScheduler_C::Init() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_initialised.load() || m_subscribed) return;
    m_subscribed = true;
  }
  SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  Run([this] {
    m_timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
    m_timer->Start(kHeldBackMs, true);
    m_heldBack.clear();
    m_service = std::make_unique<SYS_ServiceReminder_C>(Host());
    m_service->Init();
    for (uint32_t type = 0; type < kRoutineTestTypes; ++type) {
      m_tests[type] = std::make_unique<SYS_TestReminder_C>(Host(), type);
      m_tests[type]->Init();
    }
    m_adjustment = std::make_unique<SYS_AdjustmentReminder_C>();
    m_adjustment->Init();
    Later([] { SYS_InternalAdjustmentTrigger_C::Instance()->Init(); });
    InitTestWeightsAndProfilesLocked(CalibrationReminderFlag());
    m_newDay = std::make_unique<SYS_NewDayReminder_C>(Host());
    m_newDay->UpdateContextualSetting();
    m_initialised.store(true);
  });
}

void SYS_ReminderScheduler_C::InitTestWeightsAndProfilesLocked(bool flag) {
  for (uint8_t n = 0; n < kTestWeights; ++n) {
    if (!m_testWeights[n]) m_testWeights[n] = std::make_unique<SYS_TestWeightsReminder_C>(Host(), n);
    m_testWeights[n]->Init(flag);
  }
  for (uint8_t n = 0; n < kProfiles; ++n) {
    if (!m_profiles[n]) m_profiles[n] = std::make_unique<SYS_CalibrationReminder_C>(Host(), n);
    m_profiles[n]->Init(flag);
  }
}

bool SYS_ReminderScheduler_C::CalibrationReminderFlag() {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kCalibrationReminderOn, *value, len) && value->bytes[0] != 0;
}

void SYS_ReminderScheduler_C::Run(const std::function<void()>& work) {
  const bool ongoing = isProcessOngoing();
  std::vector<std::function<void()>> later;
  bool heldBack = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ongoing = ongoing;
    m_later = &later;
    m_heldBackInPass = false;
    work();
    heldBack = m_heldBackInPass;
    m_later = nullptr;
    RefreshDueFlagsLocked();
  }
  for (const auto& action : later) action();
  // The application's slot may have ended what was running (a paused series, say).
  if (heldBack && !isProcessOngoing()) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_initialised.load()) FlushHeldBackLocked();
  }
}

void SYS_ReminderScheduler_C::RefreshDueFlagsLocked() {
  for (uint32_t type = 0; type < kRoutineTestTypes; ++type)
    m_due[type].store(m_tests[type] != nullptr && m_tests[type]->IsTestDue());
}

void SYS_ReminderScheduler_C::Later(std::function<void()> action) {
  if (m_later != nullptr) {
    m_later->push_back(std::move(action));
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Reminder call outside a pass dropped");
  }
}

bool SYS_ReminderScheduler_C::Now(Utilities::SYS_Clock_ST& clock) {
  if (SYS_ClockSource_C::GetActualClock(clock)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Reminders cannot read the clock");
  return false;
}

void SYS_ReminderScheduler_C::RunTick(const std::function<void()>& tick) {
  if (!m_initialised.load()) return;
  Run(tick);
}

void SYS_ReminderScheduler_C::RaiseLocked(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

void SYS_ReminderScheduler_C::ScheduleEventLocked(uint32_t type, uint32_t event) {
  if (type >= kRoutineTestTypes) return;
  switch (event) {
    case SCHEDULE_EVENT_NOTICE:
      RaiseLocked(kTestEvents[type * 3 + event]);
      return;
    case SCHEDULE_EVENT_CLEAR: {
      const uint32_t number = kTestEvents[type * 3 + event];
      // The clear takes back the due event held for the same test.
      const uint32_t due = kTestEvents[type * 3 + SCHEDULE_EVENT_DUE];
      auto it = std::find(m_heldBack.begin(), m_heldBack.end(), due);
      if (it != m_heldBack.end()) m_heldBack.erase(it);
      RaiseLocked(number);
      return;
    }
    case SCHEDULE_EVENT_DUE: {
      const uint32_t number = kTestEvents[type * 3 + event];
      Later([] {
        if (SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application()) application->HandleScheduleDue();
      });
      if (m_ongoing) {
        if (std::find(m_heldBack.begin(), m_heldBack.end(), number) == m_heldBack.end()) m_heldBack.push_back(number);
        m_heldBackInPass = true;
      } else {
        RaiseLocked(number);
      }
      return;
    }
    default:
      return;
  }
}

void SYS_ReminderScheduler_C::FlushHeldBackLocked() {
  for (uint32_t event : m_heldBack) RaiseLocked(event);
  m_heldBack.clear();
}

void SYS_ReminderScheduler_C::On_Timer(const PlatformCore::SYS_Timer_C*) {
  RunTick([this] {
    if (!m_ongoing) FlushHeldBackLocked();
  });
}

void SYS_ReminderScheduler_C::On_ScheduleEvent(uint32_t type, uint32_t event) {
  Run([&] { ScheduleEventLocked(type, event); });
}

void SYS_ReminderScheduler_C::On_WeighingProfileEvent(uint32_t index, uint32_t event) {
  if (index >= kProfiles || event > SCHEDULE_EVENT_CLEAR) return;
  static constexpr uint32_t kEvents[3] = {54, 53, 55};
  Run([&] { RaiseLocked(kEvents[event] + 3u * index); });
}

void SYS_ReminderScheduler_C::On_TestWeightEvent(uint32_t index, uint32_t event) {
  if (index >= kTestWeights) return;
  Run([&] { RaiseLocked((event == SCHEDULE_EVENT_CLEAR ? 500u : 600u) + index); });
}

void SYS_ReminderScheduler_C::RoutineTestDone(uint32_t type) {
  SYS_CallRecorder::Record("RoutineTestDone", type);
  if (type >= kRoutineTestTypes) return;
  RunTick([&] { m_tests[type]->RoutineTestDone(); });
}

bool SYS_ReminderScheduler_C::GetNextDueInfo(uint32_t type, Utilities::SYS_Clock_ST& clock, uint16_t& hours) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialised.load() || type >= kRoutineTestTypes) return false;
  return m_tests[type]->GetNextDueInfo(clock, hours);
}

bool SYS_ReminderScheduler_C::GetRetryInfo(uint32_t type, CFG_TestRetry_ST& retry) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialised.load() || type >= kRoutineTestTypes) return false;
  m_tests[type]->GetRetryInfo(retry);
  return true;
}

void SYS_ReminderScheduler_C::SetRetryInfo(uint32_t type, const CFG_TestRetry_ST& retry) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialised.load() || type >= kRoutineTestTypes) return;
  m_tests[type]->SetRetryInfo(retry);
}

bool SYS_ReminderScheduler_C::GetAdjustmentRetryInfo(CFG_AdjustmentRetry_ST& retry) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialised.load()) return false;
  m_adjustment->GetRetryInfo(retry);
  return true;
}

void SYS_ReminderScheduler_C::SetAdjustmentRetryInfo(const CFG_AdjustmentRetry_ST& retry) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_initialised.load()) return;
  m_adjustment->SetRetryInfo(retry);
}

bool SYS_ReminderScheduler_C::IsTestDue(uint32_t type) const {
  return type < kRoutineTestTypes && m_initialised.load() && m_due[type].load();
}

void SYS_ReminderScheduler_C::HandleDateTimeChange() {
  RunTick([this] {
    const bool flag = CalibrationReminderFlag();
    m_service->Init();
    for (auto& test : m_tests) test->Init();
    for (auto& profile : m_profiles) profile->Init(flag);
    for (auto& weight : m_testWeights) weight->Init(flag);
    Later([] { TriggerUpdate(0); });
    for (uint32_t type : {0u, 2u, 1u}) m_tests[type]->UpdateContextualSetting();
    m_newDay->UpdateContextualSetting();
  });
}

void SYS_ReminderScheduler_C::ResetServiceReminder() {
  RunTick([this] { m_service->Init(); });
}

bool SYS_ReminderScheduler_C::CheckIsNewDay() {
  bool newDay = false;
  RunTick([&] { newDay = m_newDay->CheckIsNewDay(); });
  return newDay;
}

bool SYS_ReminderScheduler_C::isProcessOngoing() {
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
  return BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind);
}

std::vector<uint32_t> SYS_ReminderScheduler_C::HeldBackEvents() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_heldBack;
}

void SYS_ReminderScheduler_C::On_NVDataChange(uint16_t id) {
  if (!Relevant(id)) return;
  RunTick([&] {
    switch (id) {
      case kServiceReminderOn:
        m_service->UpdateContextualSetting();
        break;
      case kCalibrationReminderOn: {
        const bool flag = CalibrationReminderFlag();
        for (uint8_t n = 0; n < kProfiles; ++n) {
          if (!m_profiles[n]) m_profiles[n] = std::make_unique<SYS_CalibrationReminder_C>(Host(), n);
          m_profiles[n]->UpdateContextualSetting(flag);
        }
        for (uint8_t n = 0; n < kTestWeights; ++n) {
          if (!m_testWeights[n]) m_testWeights[n] = std::make_unique<SYS_TestWeightsReminder_C>(Host(), n);
          m_testWeights[n]->UpdateContextualSetting(flag);
        }
        break;
      }
      case kLevelingRestriction:
        Later([] { TriggerUpdate(kLevelingRestriction); });
        break;
      case kCalibrationExpired: {
        const bool flag = CalibrationReminderFlag();
        for (auto& profile : m_profiles) profile->UpdateContextualSetting(flag);
        break;
      }
      case 61113:
      case 61114:
      case 61115:
        m_tests[id - 61113u]->UpdateContextualSetting();
        break;
      case kAdjustmentSettings:
        m_adjustment->UpdateContextualSetting();
        Later([] { TriggerUpdate(kAdjustmentSettings); });
        break;
      case kTriggerSettings:
        Later([] { TriggerUpdate(kTriggerSettings); });
        break;
      default:
        break;
    }
  });
}

void SYS_ReminderScheduler_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  if (id == UTL_DataOwner_C::kTestWeights && index < kTestWeights) {
    RunTick([&] { m_testWeights[index]->UpdateContextualSetting(CalibrationReminderFlag()); });
  } else if (id == UTL_DataOwner_C::kProfiles && index < kProfiles) {
    RunTick([&] { m_profiles[index]->UpdateContextualSetting(CalibrationReminderFlag()); });
  }
}

}  // namespace BalanceBusiness
