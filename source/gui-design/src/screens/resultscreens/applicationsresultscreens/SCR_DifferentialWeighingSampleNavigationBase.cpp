/*
 * Draws the list of not-completed samples for the navigation pages and turns a tap on a row into a
 * list index. A derived page fills m_entries and m_pager through takeEntries, after which
 * setupScreen and createGenericContentItems show the titles and rows. The pager decides which
 * samples are drawn and whether page-turning rows surround them, and contentItemClicked asks the
 * same pager what a tapped row was. A page-turning row redraws the list; a sample row sets
 * m_clickedIndex and calls the derived handleContinueMeasurement.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationBase.h"

#include <cstring>

#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_DifferentialWeighingSampleNavigationBase_C::SCR_DifferentialWeighingSampleNavigationBase_C(int page)
    : SCR_OwnTitlePresenter_C(page) {}

// The data handler is a shared instance that outlives the page, so the title and action bar
// settings made for this page are taken back here.
SCR_DifferentialWeighingSampleNavigationBase_C::~SCR_DifferentialWeighingSampleNavigationBase_C() {
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  // No later page with one title control should inherit the search key.
  if (Data()->contentTitleControl1Type() == QML_ContentTitleControlType_E_Search)
    Data()->setContentTitleControl1Type(0);
}

bool SCR_DifferentialWeighingSampleNavigationBase_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

// Replaces the copy and the pager's item count. A null list returns before SetItems, so the caller
// clears the pager first, as the derived initializeData methods do.
void SCR_DifferentialWeighingSampleNavigationBase_C::takeEntries(const void* list, uint32_t count) {
  m_entries.clear();
  m_listPresent = list != nullptr;
  if (list == nullptr) return;
  const auto* entries = static_cast<const BalanceBusiness::APP_DifferentialUncompleted_ST*>(list);
  m_entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const auto& e = entries[i];
    // strnlen stops at the array's size, so an ID that fills sampleId without a closing zero is
    // still read within its bounds.
    m_entries.push_back(
        Entry{.number = e.number,
              .name = QString::fromUtf8(e.sampleId, static_cast<qsizetype>(::strnlen(e.sampleId, sizeof e.sampleId))),
              .finalWeighingCount = e.backWeighings,
              .navigationStep = e.progress});
  }
  m_pager.SetItems(static_cast<uint16_t>(m_entries.size()));
}

// Step 2 is numbered only if there are several final weighings: a count of 1 gives "Final weight",
// a count of 3 gives "Final weight 1". An unknown step gives an empty label.
QString SCR_DifferentialWeighingSampleNavigationBase_C::StepLabel(const Entry& entry) const {
  switch (entry.navigationStep) {
    case 0:
      return tr("Tare weight");
    case 1:
      return tr("Initial weight");
    case 2:
      if (entry.finalWeighingCount < 2) return tr("Final weight");
      return tr("Final weight %1").arg(1);
    case 3:
      return tr("Final weight %1").arg(2);
    case 4:
      return tr("Final weight %1").arg(3);
    default:
      return QString();
  }
}

// initializeData has to run before this, since the derived titles show counts that it reads.
void SCR_DifferentialWeighingSampleNavigationBase_C::setupScreen() {
  SCR_RegularBasePresenter_C::setTabIndex();
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_DifferentialWeighingSampleNavigationBase_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(source(), __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  if (m_entries.empty()) {
    removeAllItems(container);
    createPureTitleTextItem(container, emptyText());
    return;
  }
  updateCurrentPageContent(Page_Action_E::Page_Action_None);
}

void SCR_DifferentialWeighingSampleNavigationBase_C::updateCurrentPageContent(Page_Action_E action) {
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  if (m_entries.empty()) {
    createPureTitleTextItem(container, emptyText());
    return;
  }
  // Rows are numbered in the order in which itemAt later resolves a tap: the previous row if there
  // is one, the samples, then the next row.
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  if (!m_listPresent) {
    SYS_DEBUG_Message(source(), __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s",
                      "updateCurrentPageContent");
    return;
  }
  const bool ids = isSampleIDEnabled();
  const char* icon = m_processState == 1 || m_processState == 2 ? "continue_header" : "weight_capture_header";
  const int first = m_pager.firstSample();
  const int count = m_pager.samplesOnPage();
  int current = 0;
  for (int i = first; i < first + count && i < static_cast<int>(m_entries.size()); ++i) {
    const Entry& entry = m_entries[static_cast<size_t>(i)];
    const QString step = StepLabel(entry);
    const QString name = entry.name.isEmpty() ? QStringLiteral("---") : entry.name;
    const bool isCurrent = m_currentSampleNumber != 0 && entry.number == m_currentSampleNumber;
    if (isCurrent) current = i - first;
    createTwoLabelsValueRightIconItem(container, listIndex++, QString::number(entry.number), ids ? name : step,
                                      ids ? step : QString(), icon, isCurrent, State_AE);
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
  switch (action) {
    case Page_Action_E::Page_Action_None:
      // Aims one row above the current sample. Index 57 on a page starting at 50 gives current 7,
      // so 6 / 52 with 50 samples shown, about 0.12. A current of 0, which also stands when no row
      // is current, scrolls to the top.
      setScrollbarItemPosition(container, current != 0 ? (current - 1) / static_cast<double>(count + 2) : 0.0);
      break;
    case Page_Action_E::Page_Action_Next:
    case Page_Action_E::Page_Action_Previous:
      ResultSeries::ScrollAfterPageChange(*this, container, action == Page_Action_E::Page_Action_Next,
                                          m_previousPagePosition);
      break;
  }
  m_clickedIndex = 0;
}

void SCR_DifferentialWeighingSampleNavigationBase_C::contentItemClicked(int /*tab*/, int itemIndex) {
  int position = -1;
  const auto item = m_pager.itemAt(itemIndex, position);
  // A true result means the row turned the page; the callback has redrawn the list and no sample
  // may be started.
  if (ResultSeries::TurnPage(m_pager, item, m_previousPagePosition, [this](bool next) {
        updateCurrentPageContent(next ? Page_Action_E::Page_Action_Next : Page_Action_E::Page_Action_Previous);
      }))
    return;
  if (item != ResultSeries::Pager::Item::Sample) return;
  // The position counts through the whole list, not the page, because the handlers use it to index
  // m_entries.
  m_clickedIndex = static_cast<uint16_t>(position);
  handleContinueMeasurement();
}

}  // namespace HMI
