#pragma once
// The reference screen of piece counting (pages 42 and 43): the operator places the
// reference pieces, presses OK, and the screen stores the average piece weight of a
// stable weight within the accepted reference range in the application settings
// snapshot of its level, which it then commits. Editors for the number of pieces and
// the average weight open from its title. Cancel drops the level.
// GUI thread only; created by the page factory, deleted by the screen manager.

#include <QString>
#include <cstdint>

#include "screens/workscreens/targetcapture/SCR_CaptureWorkPresenter.h"
#include "weighing/WP_WeighingTypes.h"

namespace HMI {

class SCR_PieceCountingReferenceWorkPresenter_C : public SCR_CaptureWorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_PieceCountingReferenceWorkPresenter_C(int page);
  ~SCR_PieceCountingReferenceWorkPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateWaitingForStabilityState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWeightValue() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void updateWorkCoachText() override;

 protected:
  bool captureAllowed() const override;

 private:
  // 1 on page 43, 2 on page 42.
  unsigned char level() const;
  // The snapshot of the screen's level, checked as each use needs it.
  SCR_ApplicationSettingSnapshot_C* usableSnapshot(const char* function) const;
  void capture();
  void commit();

  float m_maxWeight{0};
  float m_minReferenceWeight{0};
  Utilities::WP_UNIT_tUnit m_pieceWeightUnit{0};
  double m_unitFactor{1.0};
  QString m_lastCapturedText;
  bool m_isPieceWeightEmpty{false};
  uint16_t m_referencePieces{0};
  uint16_t m_approvalRestriction{0};
  bool m_isWeightZero{true};
  QString m_unitText;
};

}  // namespace HMI
