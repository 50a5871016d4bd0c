#pragma once
// The intermediate result of differential weighing (page 527): the detail panel of the
// sample under measurement, opened from its work screen; a tap on an identification
// opens its editor, or its full text when the entry counts numbers.
// GUI thread; owned by the screen manager. Every operation reads a fresh copy of the
// sample under measurement.

#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingIntermediateResultPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingIntermediateResultPresenter_C(int page);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int row) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void ConfirmButtonHandler() override;

  QString convertLevelStateToString(int state) const;
  QString convertSmallestNetWeightStateToString(int state) const;
};

}  // namespace HMI
