#include "balanceinterface/IMP_WeightNotifier.h"

#include "system/SYS_Debug.h"

namespace BalanceInterface {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_WeightNotifier";

void NullObserver(int line, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "pointer is null, function: %s", function);
}
}  // namespace

IMP_WeightNotifier_C* IMP_WeightNotifier_C::Instance() {
  static auto* const instance = new IMP_WeightNotifier_C;  // never destroyed: business threads outlive main
  return instance;
}

bool IMP_WeightNotifier_C::SubscribeWeightList(UI_WeightObserver_I* observer) {
  if (observer == nullptr) {
    NullObserver(__LINE__, __func__);
    return false;
  }
  return m_observers.Add(observer);
}

bool IMP_WeightNotifier_C::UnSubscribeWeightList(UI_WeightObserver_I* observer) {
  if (observer == nullptr) {
    NullObserver(__LINE__, __func__);
    return false;
  }
  return m_observers.Remove(observer);
}

void IMP_WeightNotifier_C::UpdateWeightInfo(const BalanceBusiness::APP_WeighingInfo_ST& info) {
  m_observers.ForEach([&info](UI_WeightObserver_I& observer) { observer.On_WeightUpdate(info); });
}

}  // namespace BalanceInterface
