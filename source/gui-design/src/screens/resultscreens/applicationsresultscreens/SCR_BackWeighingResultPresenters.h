#pragma once
// The back-weighing result pages over one detail list: page 449 shows the sample just
// completed, pages 450 (intermediate result) and 452 (the measurement completed early)
// the sample in progress, each following the application's state away from its result;
// page 451 shows one stored sample of the series, stepped sample by sample.
// GUI thread; owned by the screen manager. Every build reads a fresh record: a position
// the series no longer has builds nothing.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

// The detail list of a back-weighing sample and the state texts; no page of its own.
class SCR_BackWeighingResultDetailsBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BackWeighingResultDetailsBase_C(int page);

  QString convertResultStateToString(int state) const;
  QString convertLevelStateToString(int state) const;
  QString convertSmallestNetWeightStateToString(int state) const;

 protected:
  struct ListForm {
    bool idBlock;  // the sample's identifications at list index 1
    bool dashes;   // an unmeasured step and an empty weight read "---"
  };
  // The whole list from the panel top on; true when the identification block was built.
  bool buildBackWeighingList(QObject* container, const BalanceBusiness::ADP_BackWeighingSamples_ST& sample,
                             ListForm form);

 private:
  void addDifferences(QObject* container, int& index, const BalanceBusiness::ADP_BackWeighingSamples_ST& sample);
  void addStep(QObject* container, int& index, const QString& title,
               const BalanceBusiness::ADP_BackWeighingStep_ST& step, bool net, bool dashes);
};

// What pages 449, 450 and 452 share: the sample in the application's hands, the print
// button, the green button, the state that closes them and the events they take.
class SCR_BackWeighingCurrentSampleBase_C : public SCR_BackWeighingResultDetailsBase_C {
  Q_OBJECT

 public:
  SCR_BackWeighingCurrentSampleBase_C(int page, bool intermediate, bool idBlock, bool dashes);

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
  bool m_intermediate;
  ListForm m_form;
  BalanceBusiness::APP_BackWeighingData_ST m_settings{};
};

// Page 449: the sample just completed.
class SCR_BackWeighingFinalResultPresenter_C : public SCR_BackWeighingCurrentSampleBase_C {
  Q_OBJECT

 public:
  explicit SCR_BackWeighingFinalResultPresenter_C(int page)
      : SCR_BackWeighingCurrentSampleBase_C(page, false, true, false) {}
};

// Pages 450 (mode 1, the intermediate result) and 452 (mode 2, completed early).
class SCR_BackWeighingIntermediateResultPresenter_C : public SCR_BackWeighingCurrentSampleBase_C {
  Q_OBJECT

 public:
  SCR_BackWeighingIntermediateResultPresenter_C(int page, int mode)
      : SCR_BackWeighingCurrentSampleBase_C(page, mode == 1, mode != 1, true), m_mode(mode) {}

  int mode() const { return m_mode; }

 private:
  int m_mode;
};

// Page 451: one stored sample of the series.
class SCR_BackWeighingResultSampleDetailsPresenter_C : public SCR_BackWeighingResultDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_BackWeighingResultSampleDetailsPresenter_C(int page);

  void initializeData() override;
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
