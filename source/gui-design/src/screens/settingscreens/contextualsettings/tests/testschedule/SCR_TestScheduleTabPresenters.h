#pragma once
// The Time and Notification tabs of the routine-test schedule: the start time on a time
// picker (page 153) and the reminder lead time in hours on the number keyboard (page
// 154), each on the level-2 copy that page 149 opened. Neither is kept on the stack: the
// tabs replace each other, and Confirm, Cancel and Back lead to the test's settings top
// level. Confirm is refused while the copy has no usable reminder (page 154: while its
// text is empty or out of range), so no schedule without a reminder is handed down.
// GUI thread only.

#include <QString>
#include <cstdint>
#include <memory>

#include "screens/picker/SCR_TimePicker.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_TestSettingSnapshot_C;

class SCR_TestScheduleTimeSettingPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TestScheduleTimeSettingPresenter_C(int page = 153);

  void setupScreen() override;
  void setupTimePicker();
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  const SCR_TimePicker_C& picker() const { return m_picker; }

 protected:
  void leaveAfterSave() override;

 private:
  SCR_TestSettingSnapshot_C* snapshot(const char* function) const;
  void showPicker();

  SCR_TimePicker_C m_picker;
  uint16_t m_reminder{0};
};

class SCR_TestScheduleReminderSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_TestScheduleReminderSettingPresenter_C(int page = 154);
  ~SCR_TestScheduleReminderSettingPresenter_C() override;

  void setupScreen() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  QString text() const { return m_text; }
  unsigned value() const { return m_value; }
  int upperLimit() const { return m_upper; }
  QString rangeHint() const { return m_hint; }

 protected:
  void leaveAfterSave() override;

 private:
  SCR_TestSettingSnapshot_C* snapshot(const char* function) const;
  void readValue();

  QString m_text;
  unsigned m_value{0};
  int m_upper{0};  // kept when the frequency has no limit of its own
  QString m_hint;
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
