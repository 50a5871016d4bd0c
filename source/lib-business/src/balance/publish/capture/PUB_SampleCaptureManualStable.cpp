#include "balance/publish/capture/PUB_SampleCaptureManualStable.h"

#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"

namespace BalanceBusiness {

PUB_SampleCaptureManualStable_C::~PUB_SampleCaptureManualStable_C() {
  // Before the members go: no expiry and no weight may reach this object any more.
  StopAndWait();
  Unsubscribe();
}

void PUB_SampleCaptureManualStable_C::Init() {
  PUB_SampleCaptureManualAll_C::Init();
  std::lock_guard<std::mutex> lock(m_stateMutex);
  if (!m_timer) m_timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
}

void PUB_SampleCaptureManualStable_C::Release() {
  m_released.store(true);
  StopAndWait();
  Unsubscribe();
}

void PUB_SampleCaptureManualStable_C::StopAndWait() {
  std::unique_lock<std::mutex> lock(m_stateMutex);
  m_armed.store(false);
  StopTimerLocked();
  if (std::this_thread::get_id() == m_timerThread && m_inTimer) return;  // from inside our own expiry
  m_timerDone.wait(lock, [this] { return m_staleExpiries == 0 && !m_inTimer; });
}

void PUB_SampleCaptureManualStable_C::StartTimerLocked() {
  StopTimerLocked();
  if (!m_timer) return;
  const unsigned seconds = ADP_SystemParameter_I::GetWeightRecordingTimeoutData();
  m_timer->Start(seconds * 1000u, false);
  m_timerStarted = true;
}

void PUB_SampleCaptureManualStable_C::StopTimerLocked() {
  if (!m_timerStarted) return;
  m_timerStarted = false;
  // false: the start has expired and its On_Timer is on its way.
  if (!m_timer->Cancel()) ++m_staleExpiries;
}

void PUB_SampleCaptureManualStable_C::Arm() {
  std::lock_guard<std::mutex> lock(m_stateMutex);
  if (m_released.load()) return;
  Info(__LINE__, "Start to publish weight, manual stable");
  StopTimerLocked();
  m_armed.store(true);
  StartTimerLocked();
}

void PUB_SampleCaptureManualStable_C::On_Printing() {
  if (m_released.load()) return;
  KeyReport(K_PROCESS_BEGIN);
  Arm();
}

void PUB_SampleCaptureManualStable_C::On_AddSampling() {
  if (m_released.load()) return;
  Arm();
}

void PUB_SampleCaptureManualStable_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_armed.load()) return;
    StopTimerLocked();
    m_armed.store(false);
  }
  Info(__LINE__, "publish weight, manual stable");
  PublishWeight(weight);
}

void PUB_SampleCaptureManualStable_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!IsOutOfRange(weight)) return;
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_armed.load()) return;
    StopTimerLocked();
    m_armed.store(false);
  }
  Info(__LINE__, "Publish weight, out of range");
  PublishWeight(weight);
  SamplingTimeout();
  Event(kEventSamplingTimeout);
}

void PUB_SampleCaptureManualStable_C::On_Timer(const PlatformCore::SYS_Timer_C*) {
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_staleExpiries > 0) {
      --m_staleExpiries;
      m_timerDone.notify_all();
      return;
    }
    m_timerStarted = false;
    if (!m_armed.load()) return;
    m_armed.store(false);
    m_inTimer = true;
    m_timerThread = std::this_thread::get_id();
  }
  // The application may drop this mode from inside its time-out: the last owner then
  // goes here, on the scheduler thread, after the expiry has ended.
  const std::shared_ptr<PUB_SampleCaptureManualStable_C> self = weak_from_this().lock();
  SamplingTimeout();
  Event(kEventSamplingTimeout);
  KeyReport(K_PROCESS_NOT_DONE);
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_inTimer = false;
    m_timerThread = std::thread::id();
    m_timerDone.notify_all();
  }
}

void PUB_SampleCaptureManualStable_C::CancelPrinting() {
  if (m_released.load()) return;
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    StopTimerLocked();
    m_armed.store(false);
  }
  Event(kEventCaptured);
  KeyReport(K_PROCESS_NOT_DONE);
}

void PUB_SampleCaptureManualStable_C::StopPrintSeries() {
  std::lock_guard<std::mutex> lock(m_stateMutex);
  StopTimerLocked();
  m_armed.store(false);
}

}  // namespace BalanceBusiness
