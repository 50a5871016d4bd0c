#pragma once
// Start time 1, 2 or 3 of the automatic adjustment schedule (pages 165 to 167, level
// 3): an hour and minute picker in the balance's time format; every step stores the
// time, in 24-hour form, into the level-3 snapshot. The time's switch is page 163's.
// GUI thread only.

#include "screens/picker/SCR_TimePicker.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_AutomaticAdjustmentTimeSettingPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AutomaticAdjustmentTimeSettingPresenter_C(int page);

  void setupScreen() override;
  void setTabIndex() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;
  void saveInSnapshot() override;

  void setupTimePicker();
  int timeNumber() const { return m_timeNumber; }
  const SCR_TimePicker_C& picker() const { return m_picker; }

 private:
  void showPicker();

  int m_timeNumber;
  SCR_TimePicker_C m_picker;
};

}  // namespace HMI
