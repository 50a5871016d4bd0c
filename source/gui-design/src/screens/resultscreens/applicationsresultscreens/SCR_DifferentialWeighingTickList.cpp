/*
 * Turns the pages of a tick list: a click on a page row has the derived class make the list again,
 * and scrollAfter, which that class can call, places the scrollbar. Both use
 * m_previousPagePosition.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingTickList.h"

namespace HMI {

void SCR_DifferentialWeighingTickListBase_C::scrollAfter(QObject* container, Page_Action_E action,
                                                         double nonePosition) {
  switch (action) {
    case Page_Action_E::Page_Action_None:
      setScrollbarItemPosition(container, nonePosition);
      break;
    case Page_Action_E::Page_Action_Next:
    case Page_Action_E::Page_Action_Previous:
      ResultSeries::ScrollAfterPageChange(*this, container, action == Page_Action_E::Page_Action_Next,
                                          m_previousPagePosition);
      break;
  }
}

void SCR_DifferentialWeighingTickListBase_C::contentItemClicked(int /*tab*/, int itemIndex) {
  // itemAt needs a variable for the position, but its value is not used here.
  int position = -1;
  // A row is chosen by its check box.
  (void)ResultSeries::TurnPage(m_pager, m_pager.itemAt(itemIndex, position), m_previousPagePosition, [this](bool next) {
    updateCurrentPageContent(next ? Page_Action_E::Page_Action_Next : Page_Action_E::Page_Action_Previous);
  });
}

}  // namespace HMI
