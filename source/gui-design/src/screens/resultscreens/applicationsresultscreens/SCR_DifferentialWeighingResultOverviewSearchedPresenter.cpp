/*
 * Shows the samples that match a search text as pages of rows and lets the user open, start or
 * continue one of them. initializeData reads the identifications first, runs the search with them
 * and sets up the pager; the title and the rows are then built from that stored result. Taps
 * arrive as item indexes of the drawn list, which the pager turns back into positions in the found
 * list. The search text and the details index live in the shared contextual data handler, so they
 * pass between this screen, the search pages and the details page.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewSearchedPresenter.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingResultOverviewSearchedPresenter_C";
// Translation context of the row texts. It has to equal the context string used in kRowTexts of
// the rows helper, otherwise Qt finds no translation and shows the source text.
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using Sample = ADP_DifferentialWeighingSample_ST;

constexpr uint16_t kDifferentialSettings = 61112;
constexpr int kAllSamples = 0;
// On this page the centre icon is left out and a tap opens page 545 instead of 532.
constexpr int kBarcodePage = 544;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

}  // namespace

SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C(
    int page)
    : SCR_OwnTitlePresenter_C(page) {
  // The index is shared with other screens, so it is reset here; initializeData reads it later and
  // would otherwise start at a place left over from another list.
  Context()->set_resultDetailsCurrentIndex(0);
}

SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::
    ~SCR_DifferentialWeighingResultOverviewSearchedPresenter_C() {
  // The action bar type is shared data that outlives this presenter. Without the reset, the centre
  // icon chosen in setActionBar would remain set after the screen is gone.
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
}

// Decides four things together: whether the search includes sample IDs, whether the subtitle
// counts them, whether nameless rows show a placeholder, and which page the centre key opens.
bool SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

// Replaces the stored result with a new search for m_searchText. The list pointer of the earlier
// result must not be used after this call.
bool SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::search(const char* function) {
  if (!balanceAccessReady(function)) return false;
  // Starting from a fresh result keeps earlier hits from surviving a call that fills nothing in.
  m_searchResult = BALSearchResult{};
  (void)m_balanceAccess->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(kAllSamples),
                                         isSampleIDEnabled(), m_searchText.toStdString(), m_searchResult);
  // True means only that the balance access was ready; the outcome of the search itself has to be
  // read from m_searchResult.
  return true;
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::initializeData() {
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  // A negative index becomes 0 before the cast; -1 would otherwise turn into 65535.
  m_detailsIndex = static_cast<uint16_t>(std::max(0, Context()->resultDetailsCurrentIndex()));
  // The text and the identifications must both be in place before search runs, because it takes
  // them from the members and not from parameters.
  m_searchText = Context()->resultSampleSearchValue();
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: no identification
  (void)search("initializeData");
  auto parameters = std::make_unique<BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kDifferentialSettings, *parameters);  // unread: all off
  // The setting arrives as a plain byte buffer, so the flag is found by its offset in the struct.
  // Any non-zero byte counts as on.
  m_tareContainer = parameters->bytes[offsetof(APP_DifferentialWeighingData_ST, tareContainer)] != 0;
  // An empty result is a normal outcome: the cleared pager makes createGenericContentItems show
  // the "No search results." line.
  if (m_searchResult.total == 0) {
    m_pager.Clear();
    m_clickedIndex = 0;
    return;
  }
  if (m_searchResult.list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "initializeData");
    return;
  }
  m_pager.SetItems(static_cast<uint16_t>(m_searchResult.count));
  m_pager.ShowPageOf(m_detailsIndex);
}

// The content title uses m_searchText and m_searchResult, so initializeData has to run before this
// for the title to match the search.
void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::setupScreen() {
  SCR_RegularBasePresenter_C::setTabIndex();
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::setTitleBar() { showTitleBar("search_header_dark"); }

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::setContentTitle() {
  const bool found = m_searchResult.total != 0;
  set_ContentTitleType(found ? QML_ContentTitleType_E_WithSublineLeft : QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(tr("Search for:") + QStringLiteral(" \"") + m_searchText + QLatin1Char('"'));
  // With the text 12, three hits by number and one by ID, the untranslated subtitle reads "Found
  // in: 3 sample number(s) | 1 sample ID(s)". The second part is dropped when sample IDs are not
  // in use.
  QString sub = tr("Found in: %n sample number(s)", nullptr, m_searchResult.byNumber);
  if (isSampleIDEnabled()) sub += QStringLiteral(" | ") + tr("%n sample ID(s)", nullptr, m_searchResult.byId);
  auto* data = Data();
  // The title is held twice, in this presenter and in the shared data handler. Each shared value
  // is written only when it differs, so repeated calls with the same title set nothing.
  if (data->contentTitleType() != ContentTitleType()) data->setContentTitleType(ContentTitleType());
  if (data->contentTitleMainText() != ContentTitleMainText()) data->setContentTitleMainText(ContentTitleMainText());
  if (data->contentTitleSubText() != sub) data->setContentTitleSubText(sub);
  if (data->contentTitleControl1Type() != 0) data->setContentTitleControl1Type(0);
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::setActionBar() {
  auto* data = Data();
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  if (m_screenId == kBarcodePage) {
    data->set_ActionBarOneCenterIconState(State_IN);
  } else {
    center = QML_ActionBarCenter_E_OneIconCenter;
    data->set_ActionBarOneCenterIconSource(Icon("back_action_center_1"));
    data->set_ActionBarOneCenterIconState(State_AE);
  }
  ResultSeries::SetActionBar(QML_ActionBarTop_E_NoneIconTop, center, QML_ActionBarBottomColor_E_GreenButton,
                             QML_ActionBarBottom_E_GreenFinish);
  data->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The container passed in serves only the empty case; otherwise updateCurrentPageContent looks
  // up the container of the current tab itself.
  if (m_pager.items() == 0) {
    removeAllItems(container);
    createPureTitleTextItem(container, tr("No search results."));
    return;
  }
  updateCurrentPageContent(Page_Action_E::Page_Action_None);
}

// Rebuilds the whole page: an optional "previous" row, the samples, an optional "next" row. The
// pager translates taps by this same layout, so a row added here without changing the pager would
// make taps hit the wrong sample.
void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::updateCurrentPageContent(Page_Action_E action) {
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  if (m_pager.items() == 0 || m_searchResult.total == 0) {
    createPureTitleTextItem(container, tr("No search results."));
    return;
  }
  const auto* list = static_cast<const Sample*>(m_searchResult.list);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "updateCurrentPageContent");
    return;
  }
  m_pager.SetItems(static_cast<uint16_t>(m_searchResult.count));
  bool haveWeight = false;
  // The control state depends on the balance and not on a sample, so it is read once for all rows
  // of the page. Without setting access the icons are drawn in State_IN.
  const int control =
      m_settingAccess != nullptr ? DifferentialRows::CurrentControlState(*m_settingAccess, haveWeight) : State_IN;
  if (!haveWeight)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_WorkPresenter_C::synchronizeStatus, info == nullptr");
  const DifferentialRows::Series series{.processState = m_searchResult.applicationState,
                                        .currentSampleNumber = 0,
                                        .sampleTypeIdActive = isSampleIDEnabled(),
                                        .tareContainer = m_tareContainer,
                                        .highlightCurrent = false};
  int listIndex = 0;
  // With this row present the first sample is item 1, without it item 0; listIndex carries the
  // shift on to the following rows.
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  const int first = m_pager.firstSample();
  const int count = m_pager.samplesOnPage();
  const auto found = static_cast<uint16_t>(m_searchResult.count);
  for (int i = first; i < first + count; ++i) {
    const Sample* sample = ResultSeries::SampleAt(list, found, i);
    // No sample at this position ends the page early and keeps the rows already made.
    if (sample == nullptr) break;
    const auto row = DifferentialRows::Compose(kContext, *sample, i, series);
    createResultWithTagMainSublineRightIconControlItem(container, listIndex++, row.tagBar, row.number, row.letter,
                                                       row.main, row.sub, false, row.icon, State_AE,
                                                       static_cast<QML_ControlState_E>(control));
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
  switch (action) {
    case Page_Action_E::Page_Action_None:
      // Scrolls only if the details index differs from the row last tapped. After a tap on
      // position 4, an index read back as 6 scrolls to 6, while 4 leaves the scrollbar alone.
      if (m_clickedIndex != m_detailsIndex)
        setScrollbarItemPosition(container, ResultSeries::Pager::DetailsPosition(m_detailsIndex, count));
      break;
    case Page_Action_E::Page_Action_Next:
    case Page_Action_E::Page_Action_Previous:
      ResultSeries::ScrollAfterPageChange(*this, container, action == Page_Action_E::Page_Action_Next,
                                          m_previousPagePosition);
      break;
  }
  // Both are used up by one build. Later rebuilds compare 0 with 0 and do not scroll again.
  m_clickedIndex = 0;
  m_detailsIndex = 0;
}

// Returns null for the paging rows and for items without a found sample, so callers need just one
// check. position is the zero-based place in the found list, not the sample number.
const Sample* SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::sampleAtItem(int itemIndex,
                                                                                      int& position) const {
  if (m_pager.itemAt(itemIndex, position) != ResultSeries::Pager::Item::Sample) return nullptr;
  return ResultSeries::SampleAt(static_cast<const Sample*>(m_searchResult.list),
                                static_cast<uint16_t>(m_searchResult.count), position);
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  int position = -1;
  const auto item = m_pager.itemAt(itemIndex, position);
  // Paging rows are dealt with first: TurnPage moves the pager and the callback redraws the page.
  // The scroll position it works with is used again by ScrollAfterPageChange.
  if (ResultSeries::TurnPage(m_pager, item, m_previousPagePosition, [this](bool next) {
        updateCurrentPageContent(next ? Page_Action_E::Page_Action_Next : Page_Action_E::Page_Action_Previous);
      }))
    return;
  if (item != ResultSeries::Pager::Item::Sample) return;
  // The tapped position is kept here for the later scroll decision and also shared as the index
  // for the details page; both must be set before the screen changes.
  m_clickedIndex = static_cast<uint16_t>(position);
  Context()->set_resultDetailsCurrentIndex(position);
  Screens()->showScreen(m_screenId == kBarcodePage ? 545 : 532, true);
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::contentNestIconClicked(int itemIndex) {
  if (!balanceAccessReady("contentNestIconClicked")) return;
  int position = -1;
  const Sample* sample = sampleAtItem(itemIndex, position);
  if (sample == nullptr) return;
  // A completed sample is not started directly. The message gets its count of final weighings and
  // its number, and an added weighing comes back through updateSampleStatusAndInfo.
  if (sample->state == DifferentialRows::kSampleCompleted) {
    SCR_MessagePresenter_C::Instance()->showDifferentialWeighingSampleCompletedScreen(sample->finalCount,
                                                                                      sample->number);
    return;
  }
  (void)m_balanceAccess->StartByIndex(sample->number, true);  // the application reports its new state
  // The search ends once a sample is started, so its text is cleared before leaving for the work
  // screen.
  Context()->set_resultSampleSearchValue(QString());
  Screens()->goToWorkScreen();
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    if (isSampleIDEnabled()) {
      Screens()->showScreen(525, true);
    } else {
      Screens()->showScreen(523, false);
    }
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);  // logs the key itself
}

void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::ConfirmButtonHandler() {
  // Same way out as LeaveSearch takes for the result overview: the text is cleared and the scroll
  // request set before page 520 is shown.
  Context()->set_resultSampleSearchValue(QString());
  Context()->set_resultScrollToCurrentSample(true);
  Screens()->showScreen(520, true);
}

// Searches again, because the stored result still has the values from before the weighing, and
// then refreshes the one row of the sample instead of rebuilding the page.
void SCR_DifferentialWeighingResultOverviewSearchedPresenter_C::updateSampleStatusAndInfo(unsigned short sampleNumber) {
  if (!search("updateSampleStatusAndInfo")) return;
  const auto* list = static_cast<const Sample*>(m_searchResult.list);
  if (list == nullptr) return;
  const auto found = static_cast<uint16_t>(m_searchResult.count);
  m_pager.SetItems(found);
  int position = -1;
  for (int i = 0; i < found; ++i) {
    // Found samples can have gaps in their numbers, so the row is looked up by number; sample 7
    // may well be at position 0.
    if (list[i].number == sampleNumber) {
      position = i;
      break;
    }
  }
  if (position < 0) return;
  // Only a row on the page shown is this sample's; another page's index names another row.
  if (position < m_pager.firstSample() || position >= m_pager.firstSample() + m_pager.samplesOnPage()) return;
  const Sample& sample = list[position];
  // Turns the found position into a list item. If the page starts at position 10 and its first
  // sample is item 1, position 12 becomes item 1 + 2 = 3.
  const int index = m_pager.firstSampleListIndex() + (position - m_pager.firstSample());
  QString name = ResultSeries::Text(sample.sampleId);
  const QStringList mainline{name, DifferentialRows::DifferenceLine(sample, m_searchResult.applicationState)};
  QStringList subline;
  const QString label = DifferentialRows::FinalStepLabel(kContext, sample);
  // The label is empty unless progress is 2 to 4; the line then holds just the weight text.
  if (label.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Measurement step should not be tare or initial weight.");
  } else {
    subline << label;
  }
  subline << ResultSeries::Text(sample.lastWeightText);
  const uint32_t state = m_searchResult.applicationState;
  const char* icon = state == 1 || state == 2 ? "continue_header" : "weight_capture_header";
  updateListItemRightControlIcon(tabContainer(getCurrentTabIndex()), index, icon, mainline, subline);
}

}  // namespace HMI
