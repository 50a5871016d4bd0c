#include "balance/publish/capture/PUB_SampleCaptureManualAll.h"

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_SampleCaptureManualAll";
std::atomic<PUB_CaptureSinks_I*> g_sinks{nullptr};
}  // namespace

PUB_SampleCaptureManualAll_C::~PUB_SampleCaptureManualAll_C() { Unsubscribe(); }

void PUB_SampleCaptureManualAll_C::SetSinks(PUB_CaptureSinks_I* sinks) { g_sinks.store(sinks); }

void PUB_SampleCaptureManualAll_C::Init() {
  {
    std::lock_guard<std::mutex> lock(m_subscriptionMutex);
    if (!m_subscribed && !m_released.load()) {
      SYS_WeightMngr_C::Instance()->Subscribe(this);
      m_subscribed = true;
    }
  }
  m_active.store(false);
}

void PUB_SampleCaptureManualAll_C::Release() {
  m_released.store(true);
  Unsubscribe();
}

void PUB_SampleCaptureManualAll_C::Unsubscribe() {
  std::lock_guard<std::mutex> lock(m_subscriptionMutex);
  if (!m_subscribed) return;
  // Returns once a delivery to this object on the weight thread has ended.
  SYS_WeightMngr_C::Instance()->Unsubscribe(this);
  m_subscribed = false;
}

void PUB_SampleCaptureManualAll_C::SetActiveFlag(bool on) { m_active.store(on); }

void PUB_SampleCaptureManualAll_C::On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) {
  if (!waiting) return;
  if (PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight)) {
    On_AnyWeightUpdate(weight);
  } else {
    On_WeightUpdate(weight);
  }
}

void PUB_SampleCaptureManualAll_C::On_Printing() {
  if (m_released.load()) return;
  const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastWeight();
  Info(__LINE__, "Publish weight, manual all");
  KeyReport(K_PROCESS_BEGIN);
  PublishWeight(last);
}

void PUB_SampleCaptureManualAll_C::CancelPrinting() {
  if (m_released.load()) return;
  KeyReport(K_PROCESS_NOT_DONE);
}

bool PUB_SampleCaptureManualAll_C::CanPublishWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!ADP_SystemParameter_I::IsApproved()) return true;
  // Both in the definition unit; the record holds grams.
  const double factor =
      PlatformCore::WP_WeighingUnit_I::GetUnitFactor(PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit());
  const double gross = weight.grossWeight * factor;
  const double limit = -0.5 * PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  return !Utilities::UTL_CompLE(gross, limit);
}

void PUB_SampleCaptureManualAll_C::PublishWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!CanPublishWeight(weight)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "Approval balance don't allow to publish out negative weight");
    return;
  }
  std::lock_guard<std::mutex> lock(m_captureMutex);
  m_captured = weight;
  ++m_captures;
}

void PUB_SampleCaptureManualAll_C::PrintingWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  PUB_FormatUnion record;
  record.normalWeight.level = static_cast<uint8_t>(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() != 0 ? 1 : 0);
  record.normalWeight.weight = weight;
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_CONTINUOUS_WEIGHT, record);
}

uint32_t PUB_SampleCaptureManualAll_C::GetCaptureCount() const {
  std::lock_guard<std::mutex> lock(m_captureMutex);
  return m_captures;
}

Utilities::WP_WEIGHT_tWeight PUB_SampleCaptureManualAll_C::GetCapturedWeight() const {
  std::lock_guard<std::mutex> lock(m_captureMutex);
  return m_captured;
}

bool PUB_SampleCaptureManualAll_C::IsOutOfRange(const Utilities::WP_WEIGHT_tWeight& weight) {
  const uint32_t status = weight.status;
  return status >= 1 && status <= 4;
}

void PUB_SampleCaptureManualAll_C::KeyReport(int32_t process) {
  if (PUB_CaptureSinks_I* sinks = g_sinks.load()) return sinks->KeyReport(process);
  SYS_KeyControlMngr_C::GetInstance()->On_FunctionProcess(process, K_FUNCTION_PRINT, 5);
}

void PUB_SampleCaptureManualAll_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

void PUB_SampleCaptureManualAll_C::SamplingTimeout() {
  if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication()) application->onSamplingTimeout();
}

void PUB_SampleCaptureManualAll_C::Info(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, "%s", text);
}

}  // namespace BalanceBusiness
