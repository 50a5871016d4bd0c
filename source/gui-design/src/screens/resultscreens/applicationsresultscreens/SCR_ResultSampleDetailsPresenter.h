#pragma once
// Every stored detail of one sample of the running series (pages 104 and 105, check
// weighing's with a coloured tolerance header), stepped sample by sample; a tap on an
// identification block too wide for the list opens the full text (page 111).
// GUI thread; owned by the screen manager. Every build reads a fresh snapshot of the
// series: a position the series no longer has (cleared or shortened meanwhile) builds
// nothing.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_ResultSampleDetailsPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultSampleDetailsPresenter_C(int page);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void BackButtonHandler() override;

  void setDetailsInfo();

  QString convertResultStateToString(int state) const;
  QString convertLevelStateToString(int state) const;
  QString convertSmallestNetWeightStateToString(int state) const;
  QString convertToleranceStateToString(int state) const;

  int idItemIndex() const { return m_idItemIndex; }

 private:
  // The check-weighing header of page 105.
  void addToleranceHeader(QObject* container, const BalanceBusiness::ADP_ApplicationSamples_ST& sample);
  // false when the list stops (logged).
  bool addPieceCountingLines(QObject* container, const BalanceBusiness::ADP_ApplicationSamples_ST& sample, int& index);
  bool addToleranceLines(QObject* container, const BalanceBusiness::ADP_ApplicationSamples_ST& sample, int& index);
  void step(int by);

  int m_idItemIndex{0};
};

}  // namespace HMI
