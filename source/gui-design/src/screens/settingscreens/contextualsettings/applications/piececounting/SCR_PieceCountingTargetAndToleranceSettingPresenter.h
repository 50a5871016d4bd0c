#pragma once
// The target and tolerances of piece counting, all counted in pieces: page 419 below
// its settings (level 2), page 420 from its work screen (level 1). The target is a whole
// number of pieces; its limits come from the weighing range and the reference average
// piece weight. Without a usable average no target can be valid. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceEditor.h"

namespace HMI {

class SCR_PieceCountingTargetAndToleranceSettingPresenter_C : public SCR_TargetToleranceEditor_C {
  Q_OBJECT

 public:
  explicit SCR_PieceCountingTargetAndToleranceSettingPresenter_C(int page = 419, unsigned char level = 2);

  void handleKeyEvent(QML_KeyEvent_E key) override;

  // A real number as whole pieces: truncated toward zero, clamped to 32 bits first
  // (not a number gives 0).
  static int wholePieces(double value);

  int minPieces() const { return m_minPcs; }
  int maxPieces() const { return m_maxPcs; }
  double averageWeight() const { return m_averageWeight; }

 protected:
  void readTargetLimits() override;
  QString quantityText(double stored) override;
  QString limitText(double stored) override;
  bool typedToStored(double typed, double& stored) override;
  QString quantityUnitText() override;
  double targetValue(double stored) override;
  bool targetsAllowed() const override { return m_averageKnown; }
  bool withDot(bool targetTab, bool byPercent) const override { return !targetTab && byPercent; }

 private:
  int m_minPcs{0};
  int m_maxPcs{0};
  double m_averageWeight{0};
  bool m_averageKnown{false};
};

}  // namespace HMI
