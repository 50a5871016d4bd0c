#include "weighing/WP_BalanceMngr_C.h"

#include <mutex>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_BalanceMngr_C";
std::mutex g_instanceMutex;
WP_BalanceMngr_C* g_instance = nullptr;
std::atomic<WP_BalanceProcedures_I*> g_procedures{nullptr};

// The module's answer to a zero or tare start: 1-4 as they are; a value it does not
// define is a refusal, never an acceptance. 3 when there was no answer.
int ProcedureResult(const std::optional<int32_t>& reply) {
  if (!reply) return 3;
  return (*reply >= 1 && *reply <= 4) ? *reply : 0;
}
}  // namespace

WP_BalanceMngr_C* WP_BalanceMngr_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new WP_BalanceMngr_C();
  return g_instance;
}

void WP_BalanceMngr_C::Destroy() {
  WP_BalanceMngr_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    doomed = g_instance;
  }
  delete doomed;
}

WP_BalanceMngr_C::~WP_BalanceMngr_C() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == this) g_instance = nullptr;
}

void WP_BalanceMngr_C::SetProcedures(WP_BalanceProcedures_I* procedures) { g_procedures.store(procedures); }

void WP_BalanceMngr_C::BalanceStateHandler(uint16_t word) {
  const int32_t kind = word >> 8;
  const uint16_t value = word & 0xFF;
  m_lastEvent.store(kind);
  m_lastValue.store(value);
  if (kind <= 6) m_fields[kind].store(value);
  Trigger(nullptr);
}

void WP_BalanceMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                             const Utilities::UTL_ObserverPropsBase_C*, const void*) {
  auto* target = dynamic_cast<WP_BalanceStateObserver_I*>(observer);
  if (target == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "HandleObserverTrigger");
    return;
  }
  const int32_t kind = m_lastEvent.load();
  if (kind > 6) return;
  const int32_t value = m_fields[kind].load();
  switch (kind) {
    case 0:
      target->On_SystemOperatingModeChanged(value);
      break;
    case 1:
      target->On_LFTModeChanged(value);
      break;
    case 2:
      target->On_BalanceOperatingStateChanged(value);
      break;
    case 3:
      target->On_BalanceJustificationModeChanged(value);
      break;
    case 4:
      target->On_BalanceAdjustmentProcessingStateChanged(value);
      break;
    case 5:
      target->On_BalanceWeightRequestStateChanged(value);
      break;
    case 6:
      target->On_BalanceWeightStateChanged(value);
      break;
    default:
      break;
  }
}

int WP_BalanceMngr_C::DoWeighing() {
  if (auto* p = g_procedures.load()) p->Clear();
  return 0;
}

int WP_BalanceMngr_C::DoZero() {
  auto* p = g_procedures.load();
  return ProcedureResult(p ? p->StartZero() : std::nullopt);
}

int WP_BalanceMngr_C::DoTare() {
  auto* p = g_procedures.load();
  return ProcedureResult(p ? p->StartTare() : std::nullopt);
}

}  // namespace PlatformCore
