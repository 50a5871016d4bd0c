#include "balance/publish/capture/PUB_SampleCaptureAutoStable.h"

#include <cmath>

#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/utils/UTL_Weight.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {

PUB_SampleCaptureAutoStable_C::~PUB_SampleCaptureAutoStable_C() {
  // Before the members go.
  Unsubscribe();
}

void PUB_SampleCaptureAutoStable_C::Init() {
  PUB_SampleCaptureManualAll_C::Init();
  const Utilities::WP_WEIGHT_tWeight raw = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight();
  const double reference = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&raw) ? Converted(raw) : 0.0;
  std::lock_guard<std::mutex> lock(m_stateMutex);
  m_reference = reference;
}

double PUB_SampleCaptureAutoStable_C::GetReference() {
  std::lock_guard<std::mutex> lock(m_stateMutex);
  return m_reference;
}

double PUB_SampleCaptureAutoStable_C::Converted(const Utilities::WP_WEIGHT_tWeight& weight) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, static_cast<Utilities::WP_UNIT_tUnit>(0),
                                                           static_cast<Utilities::WP_WEIGHT_tValSelection>(1));
  return rounded.value;
}

bool PUB_SampleCaptureAutoStable_C::IsZero(double converted) {
  return std::fabs(converted) < 3.1 * ADP_SystemParameter_I::GetD(0);
}

void PUB_SampleCaptureAutoStable_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  bool armed = false;
  bool captured = false;
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_released.load()) return;
    if (!IsOutOfRange(weight)) {
      if (!m_armed.load() && UTL_Weight_C::HandleDynamicWeightForApp(weight, m_reference)) {
        m_armed.store(true);
        armed = true;
      }
      m_outOfRange.store(false);
    } else if (!m_outOfRange.load()) {
      m_reference = Converted(weight);
      m_outOfRange.store(true);
      captured = true;
    }
  }
  if (armed) {
    KeyReport(K_PROCESS_BEGIN);
    Event(kEventCapturing);
  }
  if (captured) {
    Info(__LINE__, "Publish weight, Auto stable, out of range");
    PublishWeight(weight);
    Event(kEventCaptured);
  }
}

void PUB_SampleCaptureAutoStable_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  const double converted = Converted(weight);
  const bool keep = m_zeroIncluded || !IsZero(converted);
  const char* line = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_released.load()) return;
    if (m_armed.load()) {
      if (keep) line = "Publish weight, Auto stable, auto print";
      m_reference = converted;
      m_armed.store(false);
    } else if (UTL_Weight_C::HandleDynamicWeightForApp(weight, m_reference)) {
      if (keep) line = "Publish weight, Auto stable";
      m_reference = converted;
    }
    m_outOfRange.store(false);
  }
  if (line == nullptr) return;
  Info(__LINE__, line);
  PublishWeight(weight);
  Event(kEventCaptured);
}

void PUB_SampleCaptureAutoStable_C::On_Printing() {
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_released.load()) return;
    m_armed.store(true);
  }
  Info(__LINE__, "Start to publish weight, auto stable");
  KeyReport(K_PROCESS_BEGIN);
  Event(kEventCapturing);
}

void PUB_SampleCaptureAutoStable_C::CancelPrinting() {
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_released.load()) return;
    m_armed.store(false);
  }
  Event(kEventCaptured);
  KeyReport(K_PROCESS_NOT_DONE);
}

}  // namespace BalanceBusiness
