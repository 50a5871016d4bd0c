#pragma once
// Every weight the running application processes, to the user interface. The hot
// path: the record goes by reference and a delivery allocates nothing.

#include "balanceinterface/IMP_ObserverList.h"
#include "balanceinterface/UI_Observers.h"

namespace BalanceInterface {

class IMP_WeightNotifier_C {
 public:
  static IMP_WeightNotifier_C* Instance();
  virtual ~IMP_WeightNotifier_C() = default;

  bool SubscribeWeightList(UI_WeightObserver_I* observer);
  bool UnSubscribeWeightList(UI_WeightObserver_I* observer);
  bool SetWeightObserver(UI_WeightObserver_I* observer) { return SubscribeWeightList(observer); }
  bool ClearWeightObserver(UI_WeightObserver_I* observer) { return UnSubscribeWeightList(observer); }

  void UpdateWeightInfo(const BalanceBusiness::APP_WeighingInfo_ST& info);

 private:
  IMP_WeightNotifier_C() = default;
  IMP_ObserverList<UI_WeightObserver_I> m_observers;
};

}  // namespace BalanceInterface
