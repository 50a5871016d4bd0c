#pragma once
// The question before a running series is finished (page 103; formulation and totaling
// derive their pages 108 and 109): how many samples it holds, whether and how its results
// can still be published, the publish button, and the green "Complete" that sends the
// application its finish event.
// GUI thread; owned by the screen manager.

#include <QString>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_ResultIDshowCompleteSeriesPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultIDshowCompleteSeriesPresenter_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

  BalanceBusiness::APP_ApplicationType_E appType() const { return m_appType; }

 protected:
  // Reads the series of type (the result record) and builds the three texts with the
  // page's no-device sentence; false when an access interface is missing (logged).
  bool readSeries(BalanceBusiness::APP_ApplicationType_E type, const QString& noDeviceSentence);

  BalanceBusiness::BALApplicationResult m_result{};
  BalanceBusiness::APP_ApplicationType_E m_appType{BalanceBusiness::APP_TYPE_NONE};
  QString m_completeText;
  QString m_noDeviceText;
  QString m_deletedText;
};

}  // namespace HMI
