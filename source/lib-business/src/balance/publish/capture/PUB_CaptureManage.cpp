#include "balance/publish/capture/PUB_CaptureManage.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_CaptureManage";

void Info(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, "%s", text);
}
}  // namespace

PUB_CaptureManage_C* PUB_CaptureManage_C::Instance() {
  // Never destroyed: the business-layer end releases the capture object.
  static PUB_CaptureManage_C* const instance = new PUB_CaptureManage_C();
  return instance;
}

void PUB_CaptureManage_C::Init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_mode = APP_CAPTURE_MODE_NONE;
}

void PUB_CaptureManage_C::UnknownMode(int line, uint32_t mode) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "Error: unknow capture mode %d",
                               static_cast<int>(mode));
}

std::shared_ptr<PUB_SampleCaptureManualAll_C> PUB_CaptureManage_C::CurrentLocked() const {
  if (m_manualAll) return m_manualAll;
  if (m_manualStable) return m_manualStable;
  if (m_autoStable) return m_autoStable;
  return nullptr;
}

void PUB_CaptureManage_C::initializeCaptureMode(APP_CaptureMode_E mode) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (mode == m_mode) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "same capture mode %d, ignore it.",
                                   static_cast<int>(mode));
      return;
    }
  }
  releaseCaptureMode();
  std::shared_ptr<PUB_SampleCaptureManualAll_C> created;
  switch (mode) {
    case APP_CAPTURE_MODE_IMMEDIATE:
      created = std::make_shared<PUB_SampleCaptureManualAll_C>();
      break;
    case APP_CAPTURE_MODE_STABLE:
      created = std::make_shared<PUB_SampleCaptureManualStable_C>();
      break;
    case APP_CAPTURE_MODE_AUTO_STABLE:
    case APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO:
      created = std::make_shared<PUB_SampleCaptureAutoStable_C>(mode == APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO);
      break;
    default:
      UnknownMode(__LINE__, mode);
      return;
  }
  created->Init();
  Held displaced;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A change from another thread may have stored its object meanwhile: it goes.
    displaced = TakeLocked();
    if (mode == APP_CAPTURE_MODE_IMMEDIATE) {
      m_manualAll = created;
    } else if (mode == APP_CAPTURE_MODE_STABLE) {
      m_manualStable = std::static_pointer_cast<PUB_SampleCaptureManualStable_C>(created);
    } else {
      m_autoStable = std::static_pointer_cast<PUB_SampleCaptureAutoStable_C>(created);
    }
    m_mode = mode;
  }
  ReleaseHeld(displaced);
}

PUB_CaptureManage_C::Held PUB_CaptureManage_C::TakeLocked() {
  Held held;
  held.manualAll.swap(m_manualAll);
  held.manualStable.swap(m_manualStable);
  held.autoStable.swap(m_autoStable);
  return held;
}

void PUB_CaptureManage_C::ReleaseHeld(Held& held) {
  // Without the lock: a release waits for a weight delivery or an expiry under way,
  // and that expiry may itself call the manager.
  if (held.manualAll) {
    held.manualAll->Release();
    Info(__LINE__, "realse capture manual all");
  }
  if (held.manualStable) {
    held.manualStable->Release();
    Info(__LINE__, "realse capture manual stable");
  }
  if (held.autoStable) {
    held.autoStable->Release();
    Info(__LINE__, "realse capture auto stable");
  }
}

void PUB_CaptureManage_C::releaseCaptureMode() {
  Held held;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    held = TakeLocked();
    m_mode = APP_CAPTURE_MODE_NONE;
  }
  ReleaseHeld(held);
}

void PUB_CaptureManage_C::startCapture() {
  std::shared_ptr<PUB_SampleCaptureManualAll_C> current;
  APP_CaptureMode_E mode{};
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    current = CurrentLocked();
    mode = m_mode;
  }
  if (!current) return UnknownMode(__LINE__, mode);
  current->On_Printing();
}

void PUB_CaptureManage_C::addSampling() {
  std::shared_ptr<PUB_SampleCaptureManualAll_C> current;
  APP_CaptureMode_E mode{};
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    current = CurrentLocked();
    mode = m_mode;
  }
  if (!current) return UnknownMode(__LINE__, mode);
  current->On_AddSampling();
}

void PUB_CaptureManage_C::cancelCapture() {
  std::shared_ptr<PUB_SampleCaptureManualAll_C> current;
  APP_CaptureMode_E mode{};
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    current = CurrentLocked();
    mode = m_mode;
  }
  if (!current) return UnknownMode(__LINE__, mode);
  current->CancelPrinting();
}

void PUB_CaptureManage_C::EnableSendSingleWeight(APP_CaptureMode_E mode) {
  std::shared_ptr<PUB_SampleCaptureManualAll_C> target;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (mode == APP_CAPTURE_MODE_IMMEDIATE) {
      target = m_manualAll;
    } else if (mode == APP_CAPTURE_MODE_STABLE) {
      target = m_manualStable;
    } else if (mode == APP_CAPTURE_MODE_AUTO_STABLE || mode == APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO) {
      target = m_autoStable;
    }
  }
  if (!target) return UnknownMode(__LINE__, mode);
  target->SetActiveFlag(true);
}

void PUB_CaptureManage_C::DisableSendSingleWeight() {
  std::shared_ptr<PUB_SampleCaptureManualAll_C> current;
  APP_CaptureMode_E mode{};
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    current = CurrentLocked();
    mode = m_mode;
  }
  if (!current) return UnknownMode(__LINE__, mode);
  current->SetActiveFlag(false);
}

APP_CaptureMode_E PUB_CaptureManage_C::GetCaptureMode() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mode;
}

std::shared_ptr<PUB_SampleCaptureManualAll_C> PUB_CaptureManage_C::GetCaptureObject() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return CurrentLocked();
}

}  // namespace BalanceBusiness
