#pragma once
// The power-saving pages: 285, the switch and the working days on level 2 of the
// general copy, and 286 and 287, the "Start work" and "End work" times on level 3 in a
// time picker shown in the clock's 12- or 24-hour form and kept in 24-hour form.
// With the switch on, page 285 needs a working day and two different times.
// GUI thread only; 286 and 287 are not kept on the stack.

#include <QPointer>
#include <QString>

#include "screens/picker/SCR_TimePicker.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_GeneralPowerSaveModePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  static constexpr unsigned char kAllDays = 127;

  explicit SCR_GeneralPowerSaveModePresenter_C(int page = 285);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleSelectAllClicked(int section, QML_SelectAllState_E state) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  bool checkCurrentValueValid() override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;

  // "Working days (n)" with the number of days of mask.
  static QString sectionTitleText(unsigned char mask);
  static QML_SelectAllState_E selectAllState(unsigned char mask);
  unsigned char mask() const { return m_mask; }
  bool isOn() const { return m_contentOn; }

 private:
  // Toggles the day of list item item (3 for Monday to 9 for Sunday).
  void updatePreferredDaysNumber(int item);
  // The section text and the select-all box of item 2 from the mask.
  void updateSelectAllControlState();

  QPointer<QObject> m_container;
  unsigned char m_mask{0};
};

class SCR_GeneralPowerSaveTimePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  // 286 edits the start time, 287 the end time.
  explicit SCR_GeneralPowerSaveTimePresenter_C(int page);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;

  void setupTimePicker();
  const SCR_TimePicker_C& picker() const { return m_picker; }
  bool editsStart() const { return m_start; }

 private:
  const bool m_start;
  SCR_TimePicker_C m_picker;
};

}  // namespace HMI
