#pragma once
// The two count pages of the routine-test settings on the range entry: the number of
// weighings of the repeatability test (4 to 20; page 121 below page 120, page 122 from
// the work screen at level 1) and the failure handling of the running test (page 140:
// a switch and the number of failed tests, 1 to 9, after which the balance is
// blocked). Both edit the routine-test snapshot; Confirm is refused while the count is
// out of range, so a prefix such as "1" for 10 to 19 is never handed down.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"

namespace HMI {

class SCR_TestSettingSnapshot_C;

class SCR_RepetitionsSettingPresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_RepetitionsSettingPresenter_C(int page = 121, unsigned char level = 2);

  void setContentTitle() override;
  unsigned char repetitions() const { return m_repetitions; }

 protected:
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
  void textChanged() override;

 private:
  unsigned char m_repetitions{10};
};

class SCR_FailureHandlingSettingPresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_FailureHandlingSettingPresenter_C(int page = 140);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  unsigned char times() const { return m_times; }

 protected:
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
  void textChanged() override;

 private:
  void activateKeys(bool on);

  unsigned char m_times{0};
};

}  // namespace HMI
