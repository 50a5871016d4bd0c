#pragma once
// The sleep screen. Stands in until the sleep screen is built: it stays hidden, and
// showing, hiding and refreshing it are recorded. GUI thread; never destroyed.

namespace HMI {

class SCR_SleepModePresenter_C {
 public:
  static SCR_SleepModePresenter_C* Instance();

  void show();
  void hide();
  void updateDateTime();

 private:
  SCR_SleepModePresenter_C() = default;
};

}  // namespace HMI
