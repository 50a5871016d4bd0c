#pragma once
// The samples a search found (page 526 from the search screens, 544 from a barcode read
// on the result overview), in the rows of the result overview: a tap opens the found
// sample's details, its right icon starts or continues it, finish returns to the
// overview at the current sample.
// GUI thread; owned by the screen manager. The search result it holds is a snapshot; an
// update after a back-weighing searches again.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingResultOverviewSearchedPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  explicit SCR_DifferentialWeighingResultOverviewSearchedPresenter_C(int page);
  ~SCR_DifferentialWeighingResultOverviewSearchedPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void contentNestIconClicked(int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;

  void updateCurrentPageContent(Page_Action_E action);
  // The answer of the sample-completed message after a back-weighing was added.
  void updateSampleStatusAndInfo(unsigned short sampleNumber);
  bool isSampleIDEnabled() const;

  const ResultSeries::Pager& pager() const { return m_pager; }

 private:
  bool search(const char* function);
  const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sampleAtItem(int itemIndex, int& position) const;

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  QString m_searchText;
  BalanceBusiness::BALSearchResult m_searchResult{};
  bool m_tareContainer{false};
  ResultSeries::Pager m_pager;
  uint16_t m_detailsIndex{0};
  uint16_t m_clickedIndex{0};
  double m_previousPagePosition{0.0};
};

}  // namespace HMI
