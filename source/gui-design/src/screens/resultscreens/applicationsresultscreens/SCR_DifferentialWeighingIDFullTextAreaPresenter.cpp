/*
 * Shows a single identification of a differential weighing sample as a label and a wrapped value.
 * The page number picks the entry, and the origin held by the contextual data handler picks where
 * the sample is read from. initializeData has to run first: the title, the sample type test and
 * the search all use the settings and search text it stores. createContentItems then runs one of
 * three readers, and each hands the sample it finds to buildPanel. Nothing is edited, so Back and
 * Confirm both just leave.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingIDFullTextAreaPresenter.h"

#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingIDFullTextAreaPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using Sample = ADP_DifferentialWeighingSample_ST;

// Passed as the search page when the found samples are read again, so the search covers the whole
// series.
constexpr int kAllSamples = 0;

SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }

}  // namespace

SCR_DifferentialWeighingIDFullTextAreaPresenter_C::SCR_DifferentialWeighingIDFullTextAreaPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page) {}

// Maps the page to an index into ids.entries, where the task IDs come before the sample ID: page
// 535 gives 0, 537 gives 2 and 534 gives 3. Callers must test for -1 before they index.
int SCR_DifferentialWeighingIDFullTextAreaPresenter_C::entry() const {
  switch (m_screenId) {
    case 534:
      return 3;
    case 535:
    case 536:
    case 537:
      return m_screenId - 535;
    default:
      return -1;
  }
}

bool SCR_DifferentialWeighingIDFullTextAreaPresenter_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::initializeData() {
  // Without the balance access the settings and the search text keep their earlier values; on a
  // new presenter these are a zeroed record and no text.
  if (!balanceAccessReady("initializeData")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: empty labels
  m_searchText = Context()->resultSampleSearchValue();
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::setTitleBar() {
  showTitleBar("list_numbered_samples_header_dark");
}

// The label of the current identification settings, not of the sample shown.
void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::setContentTitle() {
  const int e = entry();
  showContentTitle(e < 0 ? QString() : ResultSeries::Text(m_idsData.entries[e].label));
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::setActionBar() {
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BackButton, QML_ActionBarCenter_E_NoneIconCenter,
                             QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm);
  SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::BackButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::ConfirmButtonHandler() { BackButtonHandler(); }

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createContentItems");
    return;
  }
  // The base builds first. m_container must be set before a reader runs, because buildPanel draws
  // into it and takes no container of its own.
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  m_container = container;
  switch (Context()->clickIDFromWhichResultScreen()) {
    case 1:
      createResultIDContentItems();
      return;
    case 2:
      createSearchedResultIDContentItems();
      return;
    case 3:
      createIntermediateResultIDContentItems();
      return;
    default:
      return;
  }
}

// Emptying the container first lets a second build replace the first. The top and bottom pieces
// are drawn in every case, so a null sample or a page without an entry gives a panel with no value
// row.
void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::buildPanel(const Sample* sample) {
  removeAllItems(m_container);
  createPanelItemTop(m_container, State_AN);
  const int e = entry();
  if (sample != nullptr && e >= 0) {
    const auto& id = sample->ids.entries[e];
    createPanelItemCenterValueAutoWrap(m_container, 0, ResultSeries::Text(id.label), ResultSeries::Text(id.value),
                                       false, State_AN);
  }
  createPanelItemBottom(m_container, State_AN);
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::createResultIDContentItems() {
  if (!balanceAccessReady("createResultIDContentItems")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DIFFERENTIAL_WEIGHING);  // else empty
  const int position = Context()->resultDetailsCurrentIndex();
  // Valid positions run from 0 to sampleCount - 1: with 3 samples, position 3 returns here. An
  // empty result has count 0 and returns for every position, before buildPanel touches the
  // container.
  if (position < 0 || position >= result.sampleCount) return;
  // The list is untyped. The cast holds because the result was requested for
  // APP_TYPE_DIFFERENTIAL_WEIGHING.
  const auto* list = static_cast<const Sample*>(result.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "createResultIDContentItems");
    return;
  }
  buildPanel(&list[position]);
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::createSearchedResultIDContentItems() {
  if (!balanceAccessReady("createSearchedResultIDContentItems")) return;
  BALSearchResult found{};
  (void)m_balanceAccess->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(kAllSamples),
                                         isSampleIDEnabled(), m_searchText.toStdString(), found);
  // The position is an index into the search result, not a sample number. It fits only if the
  // search is repeated with the same text, which is why initializeData keeps m_searchText.
  const int position = Context()->resultDetailsCurrentIndex();
  if (position < 0 || position >= static_cast<int>(found.count)) return;
  const auto* list = static_cast<const Sample*>(found.list);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "createSearchedResultIDContentItems");
    return;
  }
  buildPanel(&list[position]);
}

void SCR_DifferentialWeighingIDFullTextAreaPresenter_C::createIntermediateResultIDContentItems() {
  if (!balanceAccessReady("createIntermediateResultIDContentItems")) return;
  BALSingleSampleResult single{};
  (void)m_balanceAccess->GetSingleSampleResult(single);  // none running: a zeroed sample
  Sample sample{};
  // The result carries the sample as raw bytes; copying them into a real Sample gives access to
  // its fields. It relies on single.bytes holding at least sizeof sample bytes in the layout of
  // Sample.
  std::memcpy(static_cast<void*>(&sample), single.bytes, sizeof sample);
  buildPanel(&sample);
}

}  // namespace HMI
