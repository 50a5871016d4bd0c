#pragma once
// Standby: until the sleep mode is built, leaving standby is only recorded
// ("SleepMode::ExitStandBy" to the call recorder) and changes no state.

namespace BalanceBusiness {

class SYS_SleepMode_C {
 public:
  static SYS_SleepMode_C* Instance();
  void ExitStandBy();

 private:
  SYS_SleepMode_C() = default;
};

}  // namespace BalanceBusiness
