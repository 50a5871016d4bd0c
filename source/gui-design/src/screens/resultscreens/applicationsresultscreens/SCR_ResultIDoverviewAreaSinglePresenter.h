#pragma once
// The identification overview (page 90), shown by a work screen whose application runs
// without a series: the identifications of the next sample with the values being
// edited, each opening its editor (pages 91 to 94), the reset of the sample ID's counter
// to its configured default, and Confirm, which commits the values that changed.
// ContextSettingData carries the rows and the values being edited; Home and Confirm
// empty those, Back keeps them.
// GUI thread; owned by the screen manager.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_ResultIDoverviewAreaSinglePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultIDoverviewAreaSinglePresenter_C(int page = 90);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleHomeKey() override;
  void ConfirmButtonHandler() override;

  // The sample ID a counter reset gives.
  QString counterCaculater(QString text);
  // The answer of the reset question: the counter's default is committed at once.
  void sampleIDreset();

 private:
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_settings{};
  QString m_tempSample;
  QString m_tempTask[3];
};

}  // namespace HMI
