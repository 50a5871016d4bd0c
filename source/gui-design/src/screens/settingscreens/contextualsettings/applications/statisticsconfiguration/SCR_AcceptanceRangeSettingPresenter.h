#pragma once
// Page 75: the acceptance range of the measurement series' statistics, a whole
// percentage from 1 to 100 under the on/off switch of the content title, edited on the
// application snapshot at level 2 below the settings top level (lowest level). Every
// accepted key and switch change is written through; switched on, an empty range is
// never confirmed. GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SwitchedNumberEntry.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_AcceptanceRangeSettingPresenter_C : public SCR_SwitchedNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_AcceptanceRangeSettingPresenter_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  bool switchedOn() const { return m_contentOn; }

 private:
  SCR_ContextualSettingSnapshot_C* rangeSnapshot(const char* function) const;
};

}  // namespace HMI
