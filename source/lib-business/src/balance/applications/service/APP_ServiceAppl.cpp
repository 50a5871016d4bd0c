#include "balance/applications/service/APP_ServiceAppl.h"

#include <cstring>
#include <utility>

#include "balance/applications/applicationbase/APP_TimerPool.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/service/APP_ServiceAppl";
constexpr uint16_t kServiceProfile = 60036;
constexpr uint32_t kGrams = 0;
constexpr size_t kMinWeightOn = 3;

// The states of a service test.
constexpr int32_t kRequested = 0;
constexpr int32_t kRunning = 1;
constexpr int32_t kWaitingForVerdict = 3;

// The test statuses.
constexpr uint32_t kStatusRetry = 0;
constexpr uint32_t kStatusRequested = 1;
constexpr uint32_t kStatusEndedByScreen = 2;
constexpr uint32_t kStatusRunning = 3;
constexpr uint32_t kStatusPassed = 4;
constexpr uint32_t kStatusFailed = 5;
constexpr uint32_t kStatusCancelled = 6;
constexpr uint32_t kStatusTimedOut = 7;

bool InServiceMode() {
  return PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) == Utilities::WP_OPERATING_SERVICE;
}

BalanceInterface::IMP_AppProcessingNotifier_C* Screens() {
  return BalanceInterface::IMP_AppProcessingNotifier_C::Instance();
}
}  // namespace

APP_ServiceAppl_C::APP_ServiceAppl_C() = default;

APP_ServiceAppl_C::~APP_ServiceAppl_C() {
  ReturnTimers();
  Entry entry(*this);
  m_test = ServiceTest_ST{};
}

void APP_ServiceAppl_C::Release() {
  ReturnTimers();
  APP_UserApplBase_C::Release();
}

void APP_ServiceAppl_C::ReturnTimers() {
  PlatformCore::SYS_Timer_C* idle = nullptr;
  PlatformCore::SYS_Timer_C* test = nullptr;
  {
    Entry entry(*this);
    m_released = true;
    idle = std::exchange(m_idleTimer, nullptr);
    test = std::exchange(m_testTimer, nullptr);
  }
  // Without the lock: a timer callback under way may be waiting for it.
  APP_TimerPool_C::Instance().Return(idle);
  APP_TimerPool_C::Instance().Return(test);
}

// --- start and profile ----------------------------------------------------------------------

void APP_ServiceAppl_C::Init(APP_StartMode_E mode) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "!!!!Start APP_Service");
  StartIdleTimer();
  APP_UserApplBase_C::Init(mode);
}

void APP_ServiceAppl_C::StartIdleTimer() {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return;
  if (m_idleTimer == nullptr) m_idleTimer = APP_TimerPool_C::Instance().Acquire(this);
  m_idleTimer->Start(kServiceIdleTimeMs, false);
}

void APP_ServiceAppl_C::ActiveWeighingOption() { ApplyServiceProfile(); }

void APP_ServiceAppl_C::ApplyServiceProfile() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  (void)ActivateUnit(1, kGrams, "ActiveWeighingOption");
  // Entry 0 of the service profile; its defaults when nothing is stored yet.
  CFG_Tolerance_Profile_ST profile{};
  const auto read = SYS_MemStorageMngr_C::Instance()->ReadEntries(kServiceProfile, profile.bytes, 0, 1);
  if (read != SYS_MemStorageMngr_C::Result::kDone && read != SYS_MemStorageMngr_C::Result::kDefault) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "the service profile could not be read, the module keeps its parameters");
    return;
  }
  m_profile = profile;
  m_minWeightOn = m_profile.bytes[kMinWeightOn] != 0;
  StoreProfileParameters(m_profile);
  StoreProfileMinimumWeight(m_profile);
}

void APP_ServiceAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t /*index*/) {
  Entry entry(*this);
  if (HaveBeenDestructed() || id != kServiceProfile) return;
  ActiveWeighingOption();
}

// --- service tests --------------------------------------------------------------------------

bool APP_ServiceAppl_C::StartServiceTest(const ServiceTest_ST& test) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return false;
  // A test already active makes this application report a process of its own.
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
  if (BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind) || m_testState != kNoTest)
    return false;
  m_testTimeout = static_cast<uint32_t>(PlatformCore::WP_BalanceMngr_C::Instance()->GetStepControlTimeout()) * 1000u;
  m_test = test;
  m_testState = kRequested;
  const ServiceTest_ST started = m_test;
  Defer([started] { Screens()->On_ServiceTest(started); });
  if (m_testTimer == nullptr) m_testTimer = APP_TimerPool_C::Instance().Acquire(this);
  m_testTimer->Start(m_testTimeout, false);
  return true;
}

void APP_ServiceAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // An event whose condition does not hold does nothing and is not the base's either.
  switch (static_cast<uint32_t>(event)) {
    case 1:
      if (m_testState != kNoTest) EndTest(kStatusCancelled);
      break;
    case 5:
      if (m_testState == kWaitingForVerdict) EndTest(kStatusFailed);
      break;
    case 7:
      if (m_testState == kRunning) {
        m_testState = kWaitingForVerdict;
        StartTestTimer();
      }
      break;
    case 13:
      if (m_testState != kRunning) {
        m_testState = kRunning;
        m_test.state = kStatusRunning;
        NotifyStateChanged();
        StartTestTimer();
      }
      break;
    case 14:
      if (m_testState == kWaitingForVerdict) EndTest(kStatusPassed);
      break;
    case 25:
      if (m_testState == kWaitingForVerdict) {
        m_testState = kNoTest;
        m_test.state = kStatusRetry;
        NotifyStateChanged();
        ServiceTest_ST again = m_test;
        again.state = kStatusRequested;
        if (!StartServiceTest(again))
          Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                                       "the service test could not start again");
      }
      break;
    case 26:
      EndTest(kStatusEndedByScreen);
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

void APP_ServiceAppl_C::EndTest(uint32_t status) {
  m_testState = kNoTest;
  m_test.state = status;
  NotifyStateChanged();
  if (m_testTimer != nullptr) m_testTimer->Stop();
}

void APP_ServiceAppl_C::NotifyStateChanged() {
  const ServiceTest_ST test = m_test;
  Defer([test] { Screens()->On_ServiceTestStateChanged(test); });
}

void APP_ServiceAppl_C::StartTestTimer() {
  // Before the first test there is no timer to start.
  if (m_testTimer != nullptr) m_testTimer->Start(m_testTimeout, false);
}

bool APP_ServiceAppl_C::IsProcessing() {
  Entry entry(*this);
  return m_testState != kNoTest;
}

// --- timers ---------------------------------------------------------------------------------

void APP_ServiceAppl_C::RestartServiceIdleTimer() {
  if (!InServiceMode()) return;
  Entry entry(*this);
  if (m_idleTimer != nullptr && m_idleTimer->IsRunning()) m_idleTimer->Start(kServiceIdleTimeMs, false);
}

void APP_ServiceAppl_C::RestartServiceTestIdleTimer() {
  Entry entry(*this);
  if (m_testTimer != nullptr && m_testTimer->IsRunning()) m_testTimer->Start(m_testTimeout, false);
}

void APP_ServiceAppl_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  bool leaveServiceMode = false;
  {
    Entry entry(*this);
    if (HaveBeenDestructed() || m_released || timer == nullptr) return;
    if (timer == m_idleTimer) {
      leaveServiceMode = InServiceMode();
    } else if (timer == m_testTimer && m_testState != kNoTest) {
      // A late expiry after the test ended (its stop raced the tick) changes nothing.
      EndTest(kStatusTimedOut);
    }
  }
  // It restarts the balance: after the lock is released.
  if (leaveServiceMode) SYS_System_C::Instance()->exitServiceMode();
}

// --- read-outs ------------------------------------------------------------------------------

int32_t APP_ServiceAppl_C::GetServiceTestState() {
  Entry entry(*this);
  return m_testState;
}

ServiceTest_ST APP_ServiceAppl_C::GetCurrentServiceTest() {
  Entry entry(*this);
  return m_test;
}

uint32_t APP_ServiceAppl_C::GetServiceTestTimeout() {
  Entry entry(*this);
  return m_testTimeout;
}

}  // namespace BalanceBusiness
