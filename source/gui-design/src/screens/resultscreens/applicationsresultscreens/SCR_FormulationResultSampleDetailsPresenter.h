#pragma once
// The details of one entry of the formulation series (page 107), stepped from component
// to component past the tare entries; the stepper counts components and shows the
// entry's own number. A tap on an identification block too wide for the list opens the
// full text (page 111).
// GUI thread; owned by the screen manager. Every lookup reads a fresh snapshot of the
// series and walks it bounded by its own count: a position the series no longer has
// finds nothing.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_FormulationResultSampleDetailsPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_FormulationResultSampleDetailsPresenter_C(int page);

  void initializeData() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void BackButtonHandler() override;

  void setDetailsInfo() { setDetailsInfo_Belsora(); }
  void setDetailsInfo_Belsora();
  // The entry at the zero-based position of a fresh snapshot; null when the list is
  // shorter (or missing, logged).
  const BalanceBusiness::ADP_FormulationSamples_ST* getResultElement(int position);

  QString convertResultStateToString(int state) const;
  QString convertLevelStateToString(int state) const;
  QString convertSmallestNetWeightStateToString(int state) const;
  QString convertToleranceStateToString(int state) const;

  int idItemIndex() const { return m_idItemIndex; }

 private:
  int entries() const { return m_result.sampleCount + m_result.tareCount; }
  void step(int by);

  BalanceBusiness::BALApplicationResult m_result{};
  const BalanceBusiness::ADP_FormulationSamples_ST* m_pResultList{nullptr};
  int m_idItemIndex{0};
};

}  // namespace HMI
