#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingTickList.h"

#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingTickList.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

}  // namespace

void SCR_DifferentialWeighingTickListBase_C::scrollAfter(QObject* container, Page_Action_E action,
                                                         double nonePosition) {
  switch (action) {
    case Page_Action_E::Page_Action_None:
      setScrollbarItemPosition(container, nonePosition);
      break;
    case Page_Action_E::Page_Action_Next:
      setScrollBar();
      setScrollbarItemPosition(container, 0.0);
      break;
    case Page_Action_E::Page_Action_Previous: {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Page_Action_Previous, scrollbar position: %f",
                        m_previousPagePosition);
      setScrollBar();
      const bool within = m_previousPagePosition >= 0.0 && m_previousPagePosition <= 1.0;
      setScrollbarItemPosition(container, within ? 1.0 - m_previousPagePosition : ResultSeries::kPreviousPagePosition);
      break;
    }
  }
}

void SCR_DifferentialWeighingTickListBase_C::contentItemClicked(int /*tab*/, int itemIndex) {
  int position = -1;
  switch (m_pager.itemAt(itemIndex, position)) {
    case ResultSeries::Pager::Item::Previous:
      if (!m_pager.PreviousPage()) return;
      m_previousPagePosition = ResultSeries::kPreviousPageMemory;
      updateCurrentPageContent(Page_Action_E::Page_Action_Previous);
      return;
    case ResultSeries::Pager::Item::Next:
      if (!m_pager.NextPage()) return;
      updateCurrentPageContent(Page_Action_E::Page_Action_Next);
      return;
    default:
      return;  // a row is chosen by its check box
  }
}

}  // namespace HMI
