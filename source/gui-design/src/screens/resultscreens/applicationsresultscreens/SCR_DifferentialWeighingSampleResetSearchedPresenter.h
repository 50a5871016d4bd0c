#pragma once
// The samples a search from the reset list found (page 533), each with a check box;
// finish hands the ticked numbers back to the reset list, which adds them to its choice.
// GUI thread; owned by the screen manager.

#include <QList>
#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingTickList.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"

namespace HMI {

class SCR_DifferentialWeighingSampleResetSearchedPresenter_C : public SCR_DifferentialWeighingTickListBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSampleResetSearchedPresenter_C(int page);
  ~SCR_DifferentialWeighingSampleResetSearchedPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentNestCheckBoxClicked(int itemIndex, bool checked) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;

  void updateCurrentPageContent(Page_Action_E action) override;
  bool isSampleIDEnabled() const;

  const QList<int>& tickedNumbers() const { return m_ticked; }

 private:
  const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sampleAt(int position) const;

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  BalanceBusiness::BALSearchResult m_searchResult{};
  QString m_searchText;
  QList<int> m_ticked;  // in tick order
};

}  // namespace HMI
