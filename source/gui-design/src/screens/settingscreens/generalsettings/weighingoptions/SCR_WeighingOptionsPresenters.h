#pragma once
// The weighing options: the top level (page 304, snapshot level 1), which lists the
// profiles, the test weights, the levelling warning and the three reminder switches and
// applies them on Confirm, and the levelling restriction (page 305, one level down).
// Items the screen shows as not selectable are refused again at the click, and the
// commit asks for the general-settings right once more. GUI thread only.

#include <QString>
#include <cstdint>

#include "balance/system/core/SYS_SettingsRecords.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_WeighingOptionsTopLevelPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WeighingOptionsTopLevelPresenter_C(int page);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;
  void updateCheckboxStatus(int item);
  QString toLocalStringOnOff(bool on) const;

 private:
  void readFlags();
  // The built-in level-control behaviour; 0 when it cannot be read.
  static unsigned short levelControl();

  QObject* m_container{nullptr};
  uint8_t m_calibrationReminder{0};
  uint8_t m_calibrationExpired{0};
  uint8_t m_serviceReminder{0};
  uint8_t m_userManagement{0};
};

class SCR_WeighingOptionsOutLevelRestriPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_WeighingOptionsOutLevelRestriPresenter_C(int page, unsigned char level);
  explicit SCR_WeighingOptionsOutLevelRestriPresenter_C(int page);

  void setupScreen() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool on) override;
  void saveInSnapshot() override;

  BalanceBusiness::CFG_LevelingRestrictions_ST restriction() const { return m_restriction; }

 private:
  BalanceBusiness::CFG_LevelingRestrictions_ST m_restriction{};
};

}  // namespace HMI
