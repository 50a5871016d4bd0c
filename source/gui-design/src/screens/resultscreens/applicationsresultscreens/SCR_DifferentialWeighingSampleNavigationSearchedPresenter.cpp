/*
 * Shows which not-completed samples match the stored search text and starts the one tapped.
 * initializeData runs the search and hands the hits to the base class, which draws them and
 * reports a tap through handleContinueMeasurement. The same class serves several page numbers, and
 * m_screenId decides whether a centre button leads back to the keyboard and where the finish key
 * goes. The search text lives in the shared context handler, so finishing and starting a sample
 * both clear it.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationSearchedPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kUncompletedSamples = 1;  // the search page of the not-completed samples
constexpr int kFromSearchPage = 524;
constexpr int kFromWorkScreenBarcodePage = 542;
constexpr int kNavigationPage = 528;
constexpr int kSearchByIdPage = 525;
constexpr int kSearchByNumberPage = 523;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

}  // namespace

SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::
    SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C(int page)
    : SCR_DifferentialWeighingSampleNavigationBase_C(page) {}

const char* SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::source() const { return kSrc; }

QString SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::emptyText() const {
  return tr("No search results.");
}

// The order matters: the identification must be read before the search, because isSampleIDEnabled
// is one of its arguments, and the uncompleted list must be refreshed before it is searched.
void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::initializeData() {
  if (!balanceAccessReady("initializeData")) return;
  m_idsData = BalanceBusiness::APP_AppIdentificationsData_ST{};
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: no identification
  m_searchText = Context()->resultSampleSearchValue();
  // The search looks in the application's list of the samples not completed, which this
  // read brings up to date.
  BalanceBusiness::BALApplicationResult uncompleted{};
  (void)m_balanceAccess->GetUncompleteResult(uncompleted);
  BalanceBusiness::BALSearchResult found{};
  (void)m_balanceAccess->GetSearchResult(
      static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(kUncompletedSamples), isSampleIDEnabled(),
      m_searchText.toStdString(), found);
  // These three counts feed the title, while the rows are copied by found.count further down.
  m_foundCount = found.total;
  m_foundByNumberCount = found.byNumber;
  m_foundByIdCount = found.byId;
  m_processState = found.applicationState;
  // With 0 the base class also finds no current row to scroll to, so the results open at the top.
  m_currentSampleNumber = 0;  // no sample is drawn as the current one
  m_clickedIndex = 0;
  m_entries.clear();
  m_pager.Clear();
  // No hits is a normal outcome and ends quietly with the empty text; hits without a list are
  // logged as a failure.
  if (m_foundCount == 0) return;
  if (found.list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "initializeData");
    return;
  }
  takeEntries(found.list, found.count);
}

void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::setTitleBar() { showTitleBar("search_header_dark"); }

void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::setContentTitle() {
  // The subline type is chosen only when something was found; without hits the title is of the
  // normal type.
  set_ContentTitleType(m_foundCount != 0 ? QML_ContentTitleType_E_WithSublineLeft : QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(tr("Search for:") + QStringLiteral(" \"") + m_searchText + QLatin1Char('"'));
  // The number passed to tr fills %n and lets a translation choose its plural form. Three number
  // hits and one ID hit read "Found in: 3 sample number(s) | 1 sample ID(s)" where no translation
  // applies.
  QString sub = tr("Found in: %n sample number(s)", nullptr, m_foundByNumberCount);
  if (isSampleIDEnabled()) sub += QStringLiteral(" | ") + tr("%n sample ID(s)", nullptr, m_foundByIdCount);
  auto* data = Data();
  if (data->contentTitleType() != ContentTitleType()) data->setContentTitleType(ContentTitleType());
  if (data->contentTitleMainText() != ContentTitleMainText()) data->setContentTitleMainText(ContentTitleMainText());
  if (data->contentTitleSubText() != sub) data->setContentTitleSubText(sub);
  // This page has no title control, so a search key left in the shared handler by the navigation
  // page is removed.
  if (data->contentTitleControl1Type() != 0) data->setContentTitleControl1Type(0);
}

void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::setActionBar() {
  auto* data = Data();
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  if (m_screenId == kFromSearchPage) {
    center = QML_ActionBarCenter_E_OneIconCenter;
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
    data->set_ActionBarOneCenterIconState(State_AE);
  } else {
    // The icon state is shared as well, so it is set to State_IN on the pages without the centre
    // button instead of keeping an earlier value.
    data->set_ActionBarOneCenterIconState(State_IN);
  }
  ResultSeries::SetActionBar(QML_ActionBarTop_E_NoneIconTop, center, QML_ActionBarBottomColor_E_GreenButton,
                             QML_ActionBarBottom_E_GreenFinish);
  data->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Only page 524 shows the centre button back to the search keyboard.
  if (key == QML_KeyEvent_E_ActionBarCenter1 && m_screenId == kFromSearchPage) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    // Same choice of keyboard as on the navigation page. The search text is not cleared on this
    // way out, so it stays stored in the context handler.
    if (isSampleIDEnabled()) {
      Screens()->showScreen(kSearchByIdPage, true);
    } else {
      Screens()->showScreen(kSearchByNumberPage, false);
    }
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);  // logs the key itself
}

// The text is cleared before leaving because the context handler outlives the page and would keep
// the finished search.
void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::ConfirmButtonHandler() {
  Context()->set_resultSampleSearchValue(QString());
  if (m_screenId == kFromWorkScreenBarcodePage) {
    Screens()->goToWorkScreen();
  } else {
    Screens()->showScreen(kNavigationPage, true);
  }
}

void SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C::handleContinueMeasurement() {
  // m_listPresent becomes true only when takeEntries was given a list, so this stops a start when
  // no results were ever copied.
  if (!m_listPresent) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", "handleContinueMeasurement");
    return;
  }
  if (m_clickedIndex >= m_entries.size() || !balanceAccessReady("handleContinueMeasurement")) return;
  (void)m_balanceAccess->StartByIndex(m_entries[m_clickedIndex].number, true);  // the application reports its state
  // Starting a sample ends the search just as the finish key does, so the text is cleared here
  // too.
  Context()->set_resultSampleSearchValue(QString());
  Screens()->goToWorkScreen();
}

}  // namespace HMI
