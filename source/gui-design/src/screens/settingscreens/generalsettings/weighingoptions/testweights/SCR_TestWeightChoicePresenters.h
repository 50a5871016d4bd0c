#pragma once
// The choice screens of the test-weight catalogue: the minimum class of a new combined
// weight (the adding step 326/346), the class of a single weight or the minimum class
// of a combined one (336/356), the nominal unit of a single weight (the adding list
// 328/348 and the editing list 334/354), and the next calibration date (337/357, and
// page 338 from the calibration reminder, which applies the catalogue at level 1 and
// only with the quality-management right). GUI thread only.

#include <QObject>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/picker/SCR_DatePicker.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_AddMiniWeightClassPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AddMiniWeightClassPresenter_C(int page);
  SCR_AddMiniWeightClassPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void BackwardStepperClicked() override;
  void showSaveMenu() override {}
  bool calculateValidSimpleWeight(int32_t minimum);

 private:
  int m_slot{0};
  int32_t m_class{4};
};

class SCR_EditTestWeightClassPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightClassPresenter_C(int page);
  SCR_EditTestWeightClassPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  // True when a combined weight holding the slot refuses the selected class (told).
  bool handleUsedInCombinedWeight();
  bool calculateValidSimpleWeight(int32_t minimum);

 private:
  int m_slot{0};
  bool m_single{true};
  int32_t m_selected{4};
  int32_t m_initial{4};
};

// The units g, kg, mg and μg as far as the balance offers them for its first unit.
class SCR_TestWeightUnitBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  SCR_TestWeightUnitBase_C(int page, unsigned char level, const char* titleIcon);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;

 private:
  const char* m_titleIcon;
  int m_slot{0};
  uint32_t m_unit{0};
  std::vector<BalanceInterface::WeightUnits_ST> m_units;
};

class SCR_AddTestWeightNominalUnitPresenter_C : public SCR_TestWeightUnitBase_C {
  Q_OBJECT

 public:
  explicit SCR_AddTestWeightNominalUnitPresenter_C(int page);
  SCR_AddTestWeightNominalUnitPresenter_C(int page, unsigned char level);
};

class SCR_EditTestWeightNominalUnitPresenter_C : public SCR_TestWeightUnitBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightNominalUnitPresenter_C(int page);
  SCR_EditTestWeightNominalUnitPresenter_C(int page, unsigned char level);
};

class SCR_EditTestWeightCalibrationDatePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_EditTestWeightCalibrationDatePresenter_C(int page);
  SCR_EditTestWeightCalibrationDatePresenter_C(int page, unsigned char level);
  // isPickerChineseUnit goes back to false.
  ~SCR_EditTestWeightCalibrationDatePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void handlePickerKeyClicked(QML_PickerIndex_E column, QML_PickerKey_E key) override;
  void contentTitleOnOffSwitch(bool on) override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;
  void BackButtonHandler() override;
  void CancelButtonHandler() override;
  void setupDatePicker(SCR_DatePicker_C* picker);

 protected:
  void leaveAfterSave() override;

 private:
  bool fromReminder() const { return screenLevel() < 2; }
  void leave();
  void showPicker();

  int m_slot{0};
  SCR_DatePicker_C m_picker;
};

}  // namespace HMI
