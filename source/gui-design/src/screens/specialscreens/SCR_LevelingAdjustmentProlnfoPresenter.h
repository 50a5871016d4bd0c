#pragma once
// Page 407: what the level-centre adjustment does, before the operator starts it (the
// maintenance function "Level center adjustment"). Start opens the adjustment page of
// the balance's variant and starts it; Back returns to the maintenance screen.
// GUI thread; owned by the screen manager.

#include "screens/basescreen/SCR_BasePresenter.h"

namespace HMI {

class SCR_LevelingAdjustmentProlnfoPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_LevelingAdjustmentProlnfoPresenter_C(int page) : SCR_BasePresenter_C(page) {}

  void setupScreen() override;
  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override { SCR_BasePresenter_C::handleHomeKey(); }
};

}  // namespace HMI
