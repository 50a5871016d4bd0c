#pragma once
// The secondary unit ("Info weight") of the running application, with its on/off
// switch in the content title: page 59 below its settings top level (level 2), page 60
// from the work screen (level 1). Switched off, every unit is shown inactive and takes
// no click. GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"

namespace HMI {

class SCR_SecondaryUnitSettingPresenter_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SecondaryUnitSettingPresenter_C(int page);
  SCR_SecondaryUnitSettingPresenter_C(int page, unsigned char level);

  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
  void contentTitleOnOffSwitch(bool isOn) override;

  bool switchOn() const { return m_contentOn; }

 protected:
  bool itemsOperable() const override { return m_contentOn; }
};

}  // namespace HMI
