#pragma once
// The capture screens: a target weight (page 36) or a preset tare (page 37) taken from
// a stable weight on the pan into the settings snapshot of the screen that opened it;
// piece counting's preset tare in the info unit (page 422) is the same screen with the
// differences its presenter below names. The opener commits or drops the snapshot.
// GUI thread only; created by the page factory, deleted by the screen manager.

#include <QString>

#include "screens/workscreens/targetcapture/SCR_CaptureWorkPresenter.h"
#include "weighing/WP_WeighingTypes.h"

namespace HMI {

class SCR_TargetCaptureWorkPresenter_C : public SCR_CaptureWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TargetCaptureWorkPresenter_C(int page);
  ~SCR_TargetCaptureWorkPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateWaitingForStabilityState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWeightValue() override;
  void updateWorkCoachText() override;

 protected:
  // The preset tare: pages 37 and 422.
  bool isPresetTare() const;
  // Page 422: piece counting's preset tare in the info unit.
  bool isInfoUnitPresetTare() const;
  void showRangeState();
  void capture(const BalanceBusiness::SYS_LoadCellState_ST& state);

  double m_upperLimit{0};
  double m_lowerLimit{0};
  Utilities::WP_UNIT_tUnit m_captureUnit{0};
  double m_unitFactor{1.0};
};

// Page 422: the preset tare of piece counting in the info unit; registered, opened by no
// screen.
class SCR_PieceCountingPresetTareCaptureWorkPresenter_C : public SCR_TargetCaptureWorkPresenter_C {
  Q_OBJECT

 public:
  using SCR_TargetCaptureWorkPresenter_C::SCR_TargetCaptureWorkPresenter_C;
};

// Page 421: piece counting's target, in pieces, taken from the last stable weight.
class SCR_PieceCountingTargetCaptureWorkPresenter_C : public SCR_CaptureWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_PieceCountingTargetCaptureWorkPresenter_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void setIgnoreApprovalBracketsFlag() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateWaitingForStabilityState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkCoachText() override;
};

}  // namespace HMI
