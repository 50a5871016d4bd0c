#pragma once
// The editors of one identification of one stored differential weighing sample (pages
// 538 the sample ID, 539 to 541 task IDs 1 to 3): the sample the opener names
// (clickIDFromWhichResultScreen: 1 a sample of the series, 2 a found sample, 3 the sample
// under measurement) is copied on opening, its text edited and its identifications
// stored back with SetIdsInfoByIndex. One editor in code; the members differ by their
// entry, the sample ID's uniqueness test and task ID 1's plain Back. A store the business
// layer refuses keeps the page and the text; an opening that finds no sample holds
// sample number 0 and stores nothing. GUI thread; owned by the screen manager.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_DifferentialWeighingIdEditorPresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  // entry: ResultIds::kSample or kTask1 to kTask3.
  SCR_DifferentialWeighingIdEditorPresenter_C(int page, int entry);
  ~SCR_DifferentialWeighingIdEditorPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;

  bool isSampleIDEnabled() const;
  void initializeResultData();
  void initializeSearchedResultData();
  void initializeIntermediateResultData();

  int entry() const { return m_entry; }
  QString currentText() const { return m_text; }
  bool changed() const { return m_changed; }
  bool duplicate() const { return m_duplicate; }
  // 0 while no sample is loaded.
  uint32_t sampleNumber() const { return m_sampleNumber; }

 protected:
  // The sample ID editor's test; false for the task IDs.
  virtual bool isDuplicate() { return false; }
  bool unique() const { return m_entry == ResultIds::kSample; }

  const int m_entry;
  QString m_text;
  bool m_duplicate{false};
  QString m_duplicateText;
  uint32_t m_sampleNumber{0};

 private:
  void load(const BalanceBusiness::ADP_DifferentialWeighingSample_ST& sample);
  void setPendingValue(const QString& value) const;
  QString label() const;
  void afterKey();

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_sampleIds{};
  QString m_searchText;
  std::unique_ptr<ResultIds::SCR_IdentificationKeyboard_C> m_validator;
  bool m_changed{false};
};

// Page 538.
class SCR_DifferentialWeighingSampleIDSettingPresenter_C : public SCR_DifferentialWeighingIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSampleIDSettingPresenter_C(int page = 538);

  // true: another stored sample of the series carries the typed sample ID.
  bool isSampleIDAlreadyExists();
  // The active sample IDs of the series in list order, the edited sample left out.
  QStringList getDifferentialWeighingAlreadyUsedSampleIDvalue();

 protected:
  bool isDuplicate() override { return isSampleIDAlreadyExists(); }
};

// Page 539: Back leaves at once, as Cancel does.
class SCR_DifferentialWeighingTaskID1SettingPresenter_C : public SCR_DifferentialWeighingIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingTaskID1SettingPresenter_C(int page = 539);

  void BackButtonHandler() override;
};

// Page 540.
class SCR_DifferentialWeighingTaskID2SettingPresenter_C : public SCR_DifferentialWeighingIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingTaskID2SettingPresenter_C(int page = 540);
};

// Page 541.
class SCR_DifferentialWeighingTaskID3SettingPresenter_C : public SCR_DifferentialWeighingIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingTaskID3SettingPresenter_C(int page = 541);
};

}  // namespace HMI
