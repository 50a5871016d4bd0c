#pragma once
// The samples a search from the reset list found (page 533), each with a check box;
// finish hands the ticked numbers back to the reset list, which adds them to its choice.
// GUI thread; owned by the screen manager.

#include <QList>
#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingSampleResetSearchedPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  explicit SCR_DifferentialWeighingSampleResetSearchedPresenter_C(int page);
  ~SCR_DifferentialWeighingSampleResetSearchedPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void contentNestCheckBoxClicked(int itemIndex, bool checked) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;

  void updateCurrentPageContent(Page_Action_E action);
  bool isSampleIDEnabled() const;

  const QList<int>& tickedNumbers() const { return m_ticked; }
  const ResultSeries::Pager& pager() const { return m_pager; }

 private:
  const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sampleAt(int position) const;

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  BalanceBusiness::BALSearchResult m_searchResult{};
  QString m_searchText;
  ResultSeries::Pager m_pager;
  double m_previousPagePosition{0.0};
  QList<int> m_ticked;  // in tick order
};

}  // namespace HMI
