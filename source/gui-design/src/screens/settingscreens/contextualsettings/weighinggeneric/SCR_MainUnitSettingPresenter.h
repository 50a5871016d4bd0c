#pragma once
// The main unit of the running application: page 57 below its settings top level
// (level 2), page 58 from the work screen (level 1). GUI thread only.

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_UnitSelectionPresenter.h"

namespace HMI {

class SCR_MainUnitSettingPresenter_C : public SCR_UnitSelectionPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_MainUnitSettingPresenter_C(int page);
  SCR_MainUnitSettingPresenter_C(int page, unsigned char level);

  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

}  // namespace HMI
