#pragma once
// The dynamic weighing values below its settings page 439: the measuring duration in
// whole seconds, 3 to 120 (440 below the settings, 441 from the work screen's key,
// applied at once), and the sample tare switch (443), written to the level at once.
// The start mode page is a choice page (SCR_ApplicationChoicePresenter.h). GUI thread
// only.

#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_DynamicMeasureDurationPresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_DynamicMeasureDurationPresenter_C(int page = 440, unsigned char level = 2);
  void setContentTitle() override;

 protected:
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
};

class SCR_DynamicSampleTarePresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DynamicSampleTarePresenter_C(int page = 443);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void createGenericContentItems(QObject* container) override;
  void ConfirmButtonHandler() override;
};

}  // namespace HMI
