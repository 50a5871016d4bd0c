/*
 * Searches for the text kept in the contextual settings, lists the samples found with a check box
 * each, and collects the ticked sample numbers until confirm passes them on. initializeData has to
 * come first: it reads the identification data, runs the search and sizes the pager, and the
 * title, the rows and the clicks then work on that stored result. updateCurrentPageContent draws
 * the rows the pager allows, and a click is turned back into a sample through the same pager. The
 * back icon reopens a search keyboard, with the search text left in place for it.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleResetSearchedPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingSampleResetSearchedPresenter_C";
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using Sample = ADP_DifferentialWeighingSample_ST;

constexpr int kStoredSamples = 2;  // the search page of the reset list
constexpr int kResetPage = 530;
constexpr int kSearchByIdPage = 525;
constexpr int kSearchByNumberPage = 523;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Only a sample not yet started is untagged here.
const char* TagBar(const Sample& sample, const char* composed) {
  // The order decides: a sample with progress 0 is untagged even if excluded, and exclusion beats
  // the result state, so excluded 1 with resultState 0 gives the "ex" tag, not "ok". A result
  // state other than 0 or 1 keeps the tag the row was composed with.
  if (sample.progress == 0) return "content_bar_tag_undefined";
  if (sample.excluded != 0) return "content_bar_tag_ex";
  if (sample.resultState == 0) return "content_bar_tag_ok";
  if (sample.resultState == 1) return "content_bar_tag_no";
  return composed;
}

}  // namespace

SCR_DifferentialWeighingSampleResetSearchedPresenter_C::SCR_DifferentialWeighingSampleResetSearchedPresenter_C(int page)
    : SCR_DifferentialWeighingTickListBase_C(page) {
  // A hand-over that page 530 never took is not this search's.
  Context()->set_resultResetSearchScreenSelectedSample(QList<int>());
}

// The centre icon type sits in the shared data handler, which outlives this page, so the back icon
// is taken off here. It is written only if it differs.
SCR_DifferentialWeighingSampleResetSearchedPresenter_C::~SCR_DifferentialWeighingSampleResetSearchedPresenter_C() {
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
}

bool SCR_DifferentialWeighingSampleResetSearchedPresenter_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

// The count goes along with the list so that the position can be checked against it; both callers
// take null as no sample there.
const Sample* SCR_DifferentialWeighingSampleResetSearchedPresenter_C::sampleAt(int position) const {
  return ResultSeries::SampleAt(static_cast<const Sample*>(m_searchResult.list),
                                static_cast<uint16_t>(m_searchResult.count), position);
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::initializeData() {
  if (!balanceAccessReady("initializeData")) return;
  // Cleared before the read so that a failed read cannot leave identifications of an earlier call.
  // The read must precede the search, which takes isSampleIDEnabled as an argument.
  m_idsData = APP_AppIdentificationsData_ST{};
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: no identification
  m_searchText = Context()->resultSampleSearchValue();
  m_searchResult = BALSearchResult{};
  (void)m_balanceAccess->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(kStoredSamples),
                                         isSampleIDEnabled(), m_searchText.toStdString(), m_searchResult);
  // A search without hits is a normal outcome: the cleared pager makes the drawing methods show
  // "No search results."
  if (m_searchResult.total == 0) {
    m_pager.Clear();
    return;
  }
  if (m_searchResult.list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "initializeData");
    return;
  }
  // The pager is sized by count, the same number that bounds sampleAt, while total only tells
  // whether there was a hit.
  m_pager.SetItems(static_cast<uint16_t>(m_searchResult.count));
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::setupScreen() {
  SCR_RegularBasePresenter_C::setTabIndex();
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::setTitleBar() { showTitleBar("search_header_dark"); }

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::setContentTitle() {
  // The type with a subline is used only when there are hits to count.
  set_ContentTitleType(m_searchResult.total != 0 ? QML_ContentTitleType_E_WithSublineLeft
                                                 : QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(tr("Search for:") + QStringLiteral(" \"") + m_searchText + QLatin1Char('"'));
  // With 3 hits by number and 1 by ID the untranslated subline reads "Found in: 3 sample number(s)
  // | 1 sample ID(s)"; the part after the bar is left out when sample IDs are off.
  QString sub = tr("Found in: %n sample number(s)", nullptr, m_searchResult.byNumber);
  if (isSampleIDEnabled()) sub += QStringLiteral(" | ") + tr("%n sample ID(s)", nullptr, m_searchResult.byId);
  auto* data = Data();
  // Each shared title value is compared first, so a repeated call with the same result writes
  // nothing.
  if (data->contentTitleType() != ContentTitleType()) data->setContentTitleType(ContentTitleType());
  if (data->contentTitleMainText() != ContentTitleMainText()) data->setContentTitleMainText(ContentTitleMainText());
  if (data->contentTitleSubText() != sub) data->setContentTitleSubText(sub);
  if (data->contentTitleControl1Type() != 0) data->setContentTitleControl1Type(0);
}

// The one centre icon means back; its press arrives in handleKeyEvent as ActionBarCenter1. The
// finish button is active from the start, as confirming without a tick is allowed and hands over
// an empty list.
void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::setActionBar() {
  auto* data = Data();
  data->set_ActionBarOneCenterIconSource(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  data->set_ActionBarOneCenterIconState(State_AE);
  ResultSeries::SetActionBar(QML_ActionBarTop_E_NoneIconTop, QML_ActionBarCenter_E_OneIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenFinish);
  data->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The empty case is settled on the container passed in; otherwise updateCurrentPageContent looks
  // up the container of the current tab itself.
  if (m_pager.items() == 0) {
    removeAllItems(container);
    createPureTitleTextItem(container, tr("No search results."));
    return;
  }
  updateCurrentPageContent(Page_Action_E::Page_Action_None);
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::updateCurrentPageContent(Page_Action_E action) {
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  // The old rows go first, since the new ones are numbered from 0 again.
  removeAllItems(container);
  if (m_pager.items() == 0) {
    createPureTitleTextItem(container, tr("No search results."));
    return;
  }
  // Counts every entry, not just samples: with "Show previous items" at index 0 the first sample
  // sits at index 1. contentNestCheckBoxClicked relies on the pager to undo this shift.
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  if (m_searchResult.list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "updateCurrentPageContent");
    return;
  }
  // The rows are composed without a current sample, so none is highlighted, and without a tare
  // container; only the state and the sample ID setting come from the search.
  const DifferentialRows::Series series{.processState = m_searchResult.applicationState,
                                        .currentSampleNumber = 0,
                                        .sampleTypeIdActive = isSampleIDEnabled(),
                                        .tareContainer = false,
                                        .highlightCurrent = false};
  const int first = m_pager.firstSample();
  const int count = m_pager.samplesOnPage();
  for (int i = first; i < first + count; ++i) {
    const Sample* sample = sampleAt(i);
    if (sample == nullptr) break;
    const auto row = DifferentialRows::Compose(kContext, *sample, i, series);
    // A sample can be ticked once its container tare or its initial weighing is there. With both
    // at 0 the row is still listed, but its check box gets State_IN.
    const bool tickable = sample->containerTare != 0 || sample->initial.done != 0;
    createLeftIconTagMainSublineCheckboxControlItem(container, listIndex++, TagBar(*sample, row.tagBar), row.number,
                                                    row.letter, row.main, row.sub, false, false,
                                                    tickable ? State_AE : State_IN);
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
  scrollAfter(container, action, 0.0);
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::contentNestCheckBoxClicked(int itemIndex, bool checked) {
  int position = -1;
  // Clicks on the previous and next entries are no samples and are dropped here.
  if (m_pager.itemAt(itemIndex, position) != ResultSeries::Pager::Item::Sample) return;
  const Sample* sample = sampleAt(position);
  if (sample == nullptr) return;
  // The sample number is kept, not the position, because page 530 gets numbers and a position
  // means something only within this search result. Ticking 7, then 3, then unticking 7 leaves
  // just 3.
  if (checked) {
    m_ticked.append(sample->number);
  } else {
    m_ticked.removeOne(sample->number);
  }
}

void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    // The keyboard has to fit the search just made: the one for text when sample IDs are in use,
    // otherwise the one for numbers.
    if (isSampleIDEnabled()) {
      Screens()->showScreen(kSearchByIdPage, true);
    } else {
      Screens()->showScreen(kSearchByNumberPage, false);
    }
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);  // logs the key itself
}

// The ticks must be in the shared settings before page 530 is shown, as that page takes them from
// there. The search text is emptied so that the next search starts blank.
void SCR_DifferentialWeighingSampleResetSearchedPresenter_C::ConfirmButtonHandler() {
  Context()->set_resultSampleSearchValue(QString());
  Context()->set_resultResetSearchScreenSelectedSample(m_ticked);
  Screens()->showScreen(kResetPage, true);
}

}  // namespace HMI
