#pragma once
// The user interface's side of the weighing-information record.

namespace BalanceBusiness {
struct APP_WeighingInfo_ST;
}

namespace BalanceInterface {

class IMP_WeightNotifier_C {
 public:
  static IMP_WeightNotifier_C* Instance();
  void UpdateWeightInfo(const BalanceBusiness::APP_WeighingInfo_ST& info);

 private:
  IMP_WeightNotifier_C() = default;
};

}  // namespace BalanceInterface
