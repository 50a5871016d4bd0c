#pragma once
// The samples of the running differential weighing not yet completed (page 528, the
// work screen's navigation key): a tap makes the sample current and goes back to the
// work screen to continue with it; the search key opens the search keyboards.
// GUI thread; owned by the screen manager.

#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationBase.h"

namespace HMI {

class SCR_DifferentialWeighingSampleNavigationPresenter_C : public SCR_DifferentialWeighingSampleNavigationBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSampleNavigationPresenter_C(int page);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;

 protected:
  void handleContinueMeasurement() override;
  QString emptyText() const override;
  const char* source() const override;

 private:
  uint16_t m_uncompletedCount{0};
  uint16_t m_sampleTotal{0};
};

}  // namespace HMI
