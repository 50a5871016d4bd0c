#pragma once
// The calibration certificate of one weighing profile as one editor of three tabs: the
// certificate's switch and ID (pages 316 and 317) and its calibration and next
// calibration dates (318 and 319). Pages 316 and 318 work on snapshot level 3 below the
// profile editor; 317 and 319, opened from a calibration message, work on level 1,
// apply on Confirm (only with the quality-management right) and end on the work
// screen. A tab touch replaces the page. GUI thread only.

#include <QString>

#include "screens/picker/SCR_DatePicker.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

namespace HMI {

class SCR_WeighingProfileCalibrationIDPresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_WeighingProfileCalibrationIDPresenter_C(int page, unsigned char level);
  explicit SCR_WeighingProfileCalibrationIDPresenter_C(int page);

  void setTabIndex() override;
  void setContentTitle() override;
  void setupScreen() override;
  void contentTitleOnOffSwitch(bool on) override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  bool checkCurrentValueValid() override;
  // An ID the switch asks for and that is missing is not confirmed.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;
  void BackButtonHandler() override;

  QString text() const { return m_entry.text(); }
  bool switchedOn() const { return m_on; }

 protected:
  void leaveAfterSave() override;

 private:
  bool fromMessage() const { return screenLevel() < 2; }
  void leave();

  int m_profile{0};
  bool m_on{false};
  bool m_started{false};
  SCR_TextEntry_C m_entry;
};

class SCR_WeighingProfileCalibrationDatePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  SCR_WeighingProfileCalibrationDatePresenter_C(int page, unsigned char level);
  explicit SCR_WeighingProfileCalibrationDatePresenter_C(int page);
  // isPickerChineseUnit goes back to false.
  ~SCR_WeighingProfileCalibrationDatePresenter_C() override;

  void setTabIndex() override;
  void setContentTitle() override;
  void setupScreen() override;
  void setupDatePicker(SCR_DatePicker_C* picker);
  void handlePickerKeyClicked(QML_PickerIndex_E column, QML_PickerKey_E key) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setActionBar() override;
  void saveInSnapshot() override;
  int checkAllValuesValid() override;
  void ConfirmButtonHandler() override;
  void BackButtonHandler() override;

  QML_KeyEvent_E tab() const { return m_tab; }
  const SCR_DatePicker_C& picker(QML_KeyEvent_E tab) const { return tab == m_nextTab ? m_next : m_date; }

 protected:
  void leaveAfterSave() override;

 private:
  bool fromMessage() const { return screenLevel() < 2; }
  SCR_DatePicker_C* currentPicker() { return m_tab == m_nextTab ? &m_next : &m_date; }
  void showPicker();

  static constexpr QML_KeyEvent_E m_nextTab = QML_KeyEvent_E_Regular_Tab3;
  SCR_DatePicker_C m_date;
  SCR_DatePicker_C m_next;
  QML_KeyEvent_E m_tab{QML_KeyEvent_E_Regular_Tab2};
  int m_profile{0};
  QString m_id;
};

}  // namespace HMI
