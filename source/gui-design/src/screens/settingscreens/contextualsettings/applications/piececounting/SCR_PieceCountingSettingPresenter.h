#pragma once
// The settings of piece counting, page 412: its Main tab holds the reference panel (how
// the reference was obtained, the reference piece count and average weight) and the
// target and tolerances counted in pieces. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

namespace HMI {

class SCR_PieceCountingSettingPresenter_C : public SCR_ApplicationSettingTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_PieceCountingSettingPresenter_C(int page = 412);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setTitleBar() override;
  void setTargetTolContentItem() override;
  void handleMainSettingItemClick(int item) override;
  void createContainContent_Main() override;

  int referenceMode() const { return m_pieceAverageWeightMode; }
  unsigned short referencePieces() const { return m_picNum; }
  QString referenceWeight() const { return m_pieceAverageWeight; }

 private:
  void setMainContentItems();
  QString piecesOrPercent(double value, bool percent) const;

  int m_pieceAverageWeightMode{0};
  unsigned short m_picNum{0};
  QString m_pieceAverageWeight;
};

}  // namespace HMI
