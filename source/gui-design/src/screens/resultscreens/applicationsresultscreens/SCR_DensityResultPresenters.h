#pragma once
// The two density detail pages over one detail list: page 434 shows the determination
// just finished (the running application's current sample) with its print button and
// green finish, and follows the application's state away from its result; page 106
// shows one stored sample of the series, stepped sample by sample.
// GUI thread; owned by the screen manager. Page 106 reads a fresh snapshot of the series
// for every build: a position the series no longer has builds nothing.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

// The detail list of a density sample and the state texts; no page of its own.
class SCR_DensityResultDetailsBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DensityResultDetailsBase_C(int page);

  QString convertResultStateToString(int state) const;
  QString convertLevelStateToString(int state) const;
  QString convertSmallestNetWeightStateToString(int state) const;

 protected:
  // The list from the result row on; the identification block, when built, at list
  // index 1. dividerAlways: the block's closing divider also without a block.
  // Returns whether the block was built.
  bool buildDensityList(QObject* container, const BalanceBusiness::ADP_DensitySamples_ST& sample, bool dividerAlways);

 private:
  void addStep(QObject* container, int& index, const QString& title, const BalanceBusiness::ADP_DensityStep_ST& step);
};

// Page 434: the determination just finished.
class SCR_DensityDetailedResultPresenter_C : public SCR_DensityResultDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityDetailedResultPresenter_C(int page);

  void initializeData() override;
  void createGenericContentItems(QObject* container) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void ConfirmButtonHandler() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void handleCustomEvent(int code) override;
  void contentItemClicked(int tab, int itemIndex) override;

 private:
  BalanceBusiness::APP_DensityData_ST m_settings{};
};

// Page 106: one stored sample of the series.
class SCR_DensityResultSampleDetailsPresenter_C : public SCR_DensityResultDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityResultSampleDetailsPresenter_C(int page);

  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void BackButtonHandler() override;

  void setDetailsInfo();
  int idItemIndex() const { return m_idItemIndex; }

 private:
  void step(int by);

  int m_idItemIndex{0};
};

}  // namespace HMI
