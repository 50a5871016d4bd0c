#pragma once
// Automatic zero of the running application: the threshold typed on page 69 with the
// on/off switch in its content title (level 2, below the settings top level), bounded
// by one display step and the top of the weighing range in its unit, and its unit
// chosen on page 70 (level 3), where a change drops the threshold. In differential
// weighing automatic zero and spill correction exclude each other: switching on asks
// first (message 213). GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SwitchedNumberEntry.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_AutomaticZeroPresenter_C : public SCR_SwitchedNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_AutomaticZeroPresenter_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  // The confirmation of message 213: automatic zero on, spill correction off.
  void turnOnAutomaticZero();

 private:
  SCR_ApplicationSettingSnapshot_C* zeroSnapshot(const char* function) const;
};

// The unit list of the threshold: the main unit's selection of the business layer.
class SCR_AutomaticZeroUnitPresenter_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AutomaticZeroUnitPresenter_C(int page);

  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

}  // namespace HMI
