#pragma once
// One identification of one differential weighing sample in full length (pages 534 the
// sample ID, 535 to 537 task IDs 1 to 3): the sample the opener names
// (clickIDFromWhichResultScreen: 1 a sample of the series, 2 a found sample, 3 the sample
// under measurement), titled with the label of the current identification settings.
// GUI thread; owned by the screen manager. Every build reads a fresh snapshot; a
// position the list no longer has shows no value.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingIDFullTextAreaPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingIDFullTextAreaPresenter_C(int page);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;

  void createResultIDContentItems();
  void createSearchedResultIDContentItems();
  void createIntermediateResultIDContentItems();
  bool isSampleIDEnabled() const;

 private:
  // The identification entry of this page: 3 the sample ID, 0 to 2 the task IDs; -1 for
  // a page that shows none.
  int entry() const;
  void buildPanel(const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sample);

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  QString m_searchText;
  QObject* m_container{nullptr};
};

}  // namespace HMI
