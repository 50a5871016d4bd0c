#pragma once
// What the differential-weighing lists of samples with a check box each (the reset list
// and the samples its search found) share: the pages of the list, the rows that open the
// previous and the next page, and the scroll position such a page change leaves. A row
// itself is chosen by its check box. No page of its own; GUI thread; owned by the screen
// manager.

#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingTickListBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  using SCR_OwnTitlePresenter_C::SCR_OwnTitlePresenter_C;

  void contentItemClicked(int tab, int itemIndex) override;
  // The list's page made again, scrolled as the action leaves it.
  virtual void updateCurrentPageContent(Page_Action_E action) = 0;

  const ResultSeries::Pager& pager() const { return m_pager; }

 protected:
  // The scroll position of the page just made; nonePosition where no page was changed.
  void scrollAfter(QObject* container, Page_Action_E action, double nonePosition);

  ResultSeries::Pager m_pager;
  double m_previousPagePosition{0.0};
};

}  // namespace HMI
