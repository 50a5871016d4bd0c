#pragma once
// Page 68: the weight capture mode of the running application, one radio item per mode
// the application offers (formulation and density: stable and immediate; basic weighing
// also continuous, with its interval, which opens page 550). Edits the application
// snapshot at level 2. Continuous and the measurement series exclude each other:
// choosing continuous while the series is on asks first (message 227), and the
// confirmed choice switches the series off in the same write. GUI thread only.

#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_CaptureModeSelectionPresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  using Mode = BalanceBusiness::APP_CaptureMode_E;

  explicit SCR_CaptureModeSelectionPresenter_C(int page);
  SCR_CaptureModeSelectionPresenter_C(int page, unsigned char level);

  void initializeData() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
  void contentRadioClicked(int itemIndex) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  // The answers of message 227.
  void confirmDeactiveMeasurementSeries();
  void cancelDeactiveMeasurementSeries();

  Mode selectedMode() const { return m_selectedMode; }
  // Whether the application offers the mode on this page.
  static bool offered(uint32_t application, int mode);

 private:
  SCR_ContextualSettingSnapshot_C* captureSnapshot(const char* function) const;
  void select(Mode mode);

  Mode m_selectedMode{BalanceBusiness::APP_CAPTURE_MODE_STABLE};
};

}  // namespace HMI
