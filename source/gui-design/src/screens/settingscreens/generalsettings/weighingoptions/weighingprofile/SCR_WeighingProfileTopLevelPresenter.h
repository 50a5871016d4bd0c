#pragma once
// The weighing profile editor (page 306, snapshot level 2): the three profiles as three
// tabs over one list, profiles 2 and 3 with an on/off switch, each item opening the
// screen of its value. A profile whose calibration certificate the service host command
// stored keeps its metrological items locked; a click on a locked item is refused
// again here. Confirm hands the edits down to the weighing options and tells which
// changed profiles wait for a measurement in progress. GUI thread only.

#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

enum WeighingProfileItemType_E : int {
  WeighingProfileItem_Name = 0,
  WeighingProfileItem_Indicator = 1,
  WeighingProfileItem_Calibration = 2,
  WeighingProfileItem_Environment = 3,
  WeighingProfileItem_WeighingMode = 4,
  WeighingProfileItem_ValueRelease = 5,
  WeighingProfileItem_Readability = 6,
  WeighingProfileItem_ZeroDrift = 7,
  WeighingProfileItem_SmallestNetWeight = 8,
};

enum CalibrationInfoItemType_E : int {
  CalibrationInfoItem_Id = 0,
  CalibrationInfoItem_Date = 1,
  CalibrationInfoItem_NextDate = 2,
};

class SCR_WeighingProfileTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingProfileTopLevelPresenter_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;

  void updateGenericContentData();
  void updateGenericContentItemValue();
  void updateZeroDriftState(int item);

  int profile() const { return static_cast<int>(getCurrentTabIndex()) - QML_KeyEvent_E_Regular_Tab1; }
  bool certificateLocked() const { return m_locked; }
  QString valueText(int item) const { return m_values.value(item); }
  QString calibrationText(int item) const { return m_calibration.value(item); }

 private:
  // Reads user data 40063; false, the flags kept, when it cannot be read.
  bool readServiceFlags();
  bool lockOf(int profile) const;
  bool readabilitySelectable() const;
  // A click on an item the shown profile does not let the user change.
  bool refused(int item) const;
  void applyItemStates();
  QML_ControlState_E lockedState() const { return m_locked ? State_AN : State_AE; }

  QObject* m_profileContainer{nullptr};
  bool m_recordOnly{false};
  QMap<int, QString> m_values;
  QMap<int, QString> m_calibration;
  bool m_activated{true};
  bool m_zeroDrift{false};
  bool m_zeroDriftSwitchable{false};
  bool m_smallestOn{false};
  bool m_tagOn{false};
  bool m_calibrationOn{false};
  int32_t m_tagColour{0};
  std::string m_tagText;
  std::array<uint8_t, 6> m_serviceFlags{};
  bool m_locked{false};
};

}  // namespace HMI
