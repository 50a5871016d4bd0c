#pragma once
// The check threshold of check weighing (page 438): a whole percentage of the target,
// 1 to 100, with its own switch. Every key and switch writes the snapshot at once; a
// threshold that is on needs a value before Confirm saves. GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_CheckWeighingThresholdSettingPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_CheckWeighingThresholdSettingPresenter_C(int page = 438, unsigned char level = 2);
  ~SCR_CheckWeighingThresholdSettingPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // 1 while the threshold is on without a value: the base's Confirm then saves nothing.
  int checkAllValuesValid() override;

  QString valueText() const { return m_valueText; }

 private:
  SCR_ContextualSettingSnapshot_C* snapshot(const char* function) const;
  bool hasKeyboard(const char* function) const;
  void showRangeHint(bool valid);

  std::unique_ptr<SCR_NumberKeyboard_C> m_valueKeyboard;
  int m_storedValue{1};
  bool m_storedEmpty{false};
  QString m_valueText;
};

}  // namespace HMI
