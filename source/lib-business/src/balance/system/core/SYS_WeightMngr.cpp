/*
 * Takes each weight from the platform, keeps a copy of it, and passes it to the business observers
 * with its stable or moving state and their range checks. The platform calls On_AnyWeightUpdate,
 * which stores the copies and triggers the observer list; HandleObserverTrigger then picks the
 * callbacks for one observer. Weights are dropped until Init has run and again after Release.
 * Range properties may be replaced while a delivery is running, so the old ones are kept until it
 * ends.
 */
#include "balance/system/core/SYS_WeightMngr.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_WeightMngr";
// Narrows the range at both ends, so that a value equal to a limit apart from rounding counts as
// outside.
constexpr double kRangeTolerance = 1e-8;

void Fail(int line, const char* format, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, format, function);
}
}  // namespace

SYS_WeightMngr_C* SYS_WeightMngr_C::Instance() {
  // Never destroyed: the platform's weight thread may still deliver at exit.
  static SYS_WeightMngr_C* const instance = new SYS_WeightMngr_C();
  return instance;
}

void SYS_WeightMngr_C::Init() {
  // Held throughout, so that Init and Release on different threads cannot interleave.
  std::lock_guard<std::mutex> life(m_lifeMutex);
  if (m_initialised.load()) return;
  {
    std::lock_guard<std::mutex> lock(m_copyMutex);
    m_lastWeight = Utilities::WP_WEIGHT_tWeight{};
    m_lastStableWeight = Utilities::WP_WEIGHT_tWeight{};
    // Until a stable weight arrives, GetLastStableWeight returns this record, which its status 5
    // and stable 2 set apart from the all-zero one.
    m_lastStableWeight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    m_lastStableWeight.stable = 2;
  }
  {
    std::lock_guard<std::mutex> lock(m_propsMutex);
    // Lets Retire store up to eight pointers during a delivery without allocating. Release swaps
    // the vector away, so each Init reserves anew.
    m_retired.reserve(8);
  }
  // Set before subscribing, because On_AnyWeightUpdate discards weights while the flag is false.
  m_initialised.store(true);
  PlatformCore::WP_WeightMngr_C::Instance()->Subscribe(this);
}

void SYS_WeightMngr_C::Release() {
  std::lock_guard<std::mutex> life(m_lifeMutex);
  if (!m_initialised.load()) return;
  // Waits for a delivery in progress on the weight thread.
  PlatformCore::WP_WeightMngr_C::Instance()->Unsubscribe(this);
  // Cleared only after the platform has let go, so a delivery still running finishes as normal.
  m_initialised.store(false);
  std::vector<Utilities::UTL_ObserverPropsBase_C*> retired;
  {
    std::lock_guard<std::mutex> lock(m_propsMutex);
    retired.swap(m_retired);
  }
  for (auto* properties : retired) delete properties;
}

void SYS_WeightMngr_C::Subscribe(SYS_WeightObserver_I* observer) {
  if (observer != nullptr) SubscribeImpl(observer);
}

void SYS_WeightMngr_C::Unsubscribe(SYS_WeightObserver_I* observer) {
  if (observer == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(m_propsMutex);
    Utilities::UTL_ObserverPropsBase_C* properties = GetObserverProperties(observer);
    // The pointer is detached from the observer before it is retired, so no later delivery can
    // pick it up.
    if (properties != nullptr && SetObserverProperties(observer, nullptr)) Retire(properties);
  }
  // Without the properties lock: the wait may be for a callback that changes a range.
  UnsubscribeImpl(observer);
}

bool SYS_WeightMngr_C::StartRangeChecking(SYS_WeightObserver_I* observer, Utilities::WP_WEIGHT_tValSelection selection,
                                          double min, double max) {
  // Written as a negation so that NaN limits are refused along with equal or reversed ones.
  if (observer == nullptr || !(min < max)) return false;
  std::lock_guard<std::mutex> lock(m_propsMutex);
  if (!IsSubscribed(observer)) return false;
  Utilities::UTL_ObserverPropsBase_C* old = GetObserverProperties(observer);
  auto* range = new SYS_WeightObserverProps_C(selection, min, max);
  if (!SetObserverProperties(observer, range)) {
    // The observer did not take the new range, so it is still owned here; the old one stays in
    // force.
    delete range;
    return false;
  }
  if (old != nullptr) Retire(old);
  return true;
}

bool SYS_WeightMngr_C::StartRangeCheckingByDelta(SYS_WeightObserver_I* observer,
                                                 Utilities::WP_WEIGHT_tValSelection selection, double centre,
                                                 double delta) {
  // Centre 100 and delta 0.5 give 99.5 to 100.5. A delta of 0 or below gives min not below max and
  // is refused.
  return StartRangeChecking(observer, selection, centre - delta, centre + delta);
}

bool SYS_WeightMngr_C::StopRangeChecking(SYS_WeightObserver_I* observer) {
  if (observer == nullptr) return false;
  std::lock_guard<std::mutex> lock(m_propsMutex);
  if (!IsSubscribed(observer)) return false;
  Utilities::UTL_ObserverPropsBase_C* old = GetObserverProperties(observer);
  if (!SetObserverProperties(observer, nullptr)) return false;
  if (old != nullptr) Retire(old);
  // Also true when the observer had no range to stop.
  return true;
}

void SYS_WeightMngr_C::Retire(Utilities::UTL_ObserverPropsBase_C* properties) {
  // m_propsMutex held. A delivery may have read the pointer before the change.
  if (m_delivering) {
    m_retired.push_back(properties);
  } else {
    delete properties;
  }
}

Utilities::WP_WEIGHT_tWeight SYS_WeightMngr_C::GetLastWeight() {
  // The flag decides, so a call after Release is logged and gets the zero record too.
  if (!m_initialised.load()) {
    Fail(__LINE__, "m_pLastWeight is null, function: %s", "GetLastWeight");
    return {};
  }
  std::lock_guard<std::mutex> lock(m_copyMutex);
  return m_lastWeight;
}

Utilities::WP_WEIGHT_tWeight SYS_WeightMngr_C::GetLastStableWeight() {
  if (!m_initialised.load()) {
    Fail(__LINE__, "m_pLastStableWeight is null, function: %s", "GetLastStableWeight");
    return {};
  }
  std::lock_guard<std::mutex> lock(m_copyMutex);
  return m_lastStableWeight;
}

void SYS_WeightMngr_C::On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) {
  if (!m_initialised.load()) return;
  // The observers are handed the address of this member. It is written on the weight thread only,
  // so they read it without a lock.
  m_delivered = weight;
  // Read once per weight, so that all observers of this delivery see the same waiting state.
  m_autoTareWaiting = PlatformCore::WP_WeightMngr_C::Instance()->GetAutoTareStatus();
  m_deliveredStable = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&m_delivered);
  {
    std::lock_guard<std::mutex> lock(m_copyMutex);
    // Updated during an automatic-tare wait as well, whereas the last stable weight then stays as
    // it was.
    m_lastWeight = m_delivered;
    // Before the observers, so that one reading it in On_StableWeight sees this one.
    if (!m_autoTareWaiting && m_deliveredStable) m_lastStableWeight = m_delivered;
  }
  {
    std::lock_guard<std::mutex> lock(m_propsMutex);
    // Must be set before Trigger reads any properties: from here on Retire keeps replaced ranges
    // instead of deleting them. The lock is released again so that callbacks can change ranges
    // themselves.
    m_delivering = true;
  }
  Trigger(&m_delivered);
  std::lock_guard<std::mutex> lock(m_propsMutex);
  m_delivering = false;
  // Trigger has returned, so no callback can still be using a retired range.
  for (auto* properties : m_retired) delete properties;
  m_retired.clear();  // keeps its capacity
}

// Runs once per observer and weight. The order is fixed: any weight, then the waiting state, then
// stable or moving, then the range. During an automatic-tare wait the last two are left out.
void SYS_WeightMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) {
  auto* target = dynamic_cast<SYS_WeightObserver_I*>(observer);
  if (target == nullptr) {
    Fail(__LINE__, "pObserver is null, function: %s", "HandleObserverTrigger");
    return;
  }
  const auto& weight = *static_cast<const Utilities::WP_WEIGHT_tWeight*>(data);
  target->On_AnyWeightUpdate(weight);
  if (m_autoTareWaiting) {
    target->On_WaitingAutoTare(weight, true);
    return;
  }
  target->On_WaitingAutoTare(weight, false);
  if (m_deliveredStable) {
    target->On_StableWeight(weight);
  } else {
    target->On_WeightUpdate(weight);
  }
  if (properties == nullptr) return;
  // This is the range read before the callbacks above. If one of them replaced it, this weight is
  // still checked against the old range, which the retired list keeps alive.
  const auto* range = dynamic_cast<const SYS_WeightObserverProps_C*>(properties);
  if (range == nullptr) {
    Fail(__LINE__, "dynamic_cast result is null, function: %s", "HandleObserverTrigger");
    return;
  }
  if (OutsideOfRange(weight, *range)) target->On_WeightOutsideOfRange();
}

bool SYS_WeightMngr_C::OutsideOfRange(const Utilities::WP_WEIGHT_tWeight& weight,
                                      const SYS_WeightObserverProps_C& range) {
  const uint32_t status = weight.status;
  // Status 1 to 4 counts as outside whatever the value is.
  if (status >= 1 && status <= 4) return true;
  // Stays 0 for a selection above 2, and that 0 is then compared with the limits.
  double grams = 0;
  const auto selection = range.GetSelection();
  if (selection <= 2) {
    Utilities::WP_WEIGHT_tRoundedWeight rounded{};
    PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, 0, selection);
    grams = rounded.value;
  }
  // The limits themselves are outside: with 99.5 to 100.5, a weight of 99.5 is reported and 99.6
  // is not.
  return grams <= range.GetMinWeight() + kRangeTolerance || grams >= range.GetMaxWeight() - kRangeTolerance;
}

}  // namespace BalanceBusiness
