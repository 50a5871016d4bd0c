/*
 * Lists the not-completed samples of the running weighing and starts the one tapped.
 * initializeData reads the result and the identification settings, copies the list into the base
 * class and opens the page holding the current sample; the title and the base class's drawing then
 * work from those members. A tap comes back from the base class through handleContinueMeasurement,
 * which starts the sample and goes to the work screen. The search key leads to a keyboard chosen
 * by whether sample IDs are in use.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationPresenter.h"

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
    "SCR_DifferentialWeighingSampleNavigationPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kSearchFromNavigation = 0;
constexpr int kSearchByIdPage = 525;
constexpr int kSearchByNumberPage = 523;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

}  // namespace

SCR_DifferentialWeighingSampleNavigationPresenter_C::SCR_DifferentialWeighingSampleNavigationPresenter_C(int page)
    : SCR_DifferentialWeighingSampleNavigationBase_C(page) {}

const char* SCR_DifferentialWeighingSampleNavigationPresenter_C::source() const { return kSrc; }

QString SCR_DifferentialWeighingSampleNavigationPresenter_C::emptyText() const { return tr("No entries."); }

// Without balance access the method returns at once and leaves the members as they were. Otherwise
// entries and pager are emptied before the count is tested, so a read that lists nothing shows the
// empty text.
void SCR_DifferentialWeighingSampleNavigationPresenter_C::initializeData() {
  if (!balanceAccessReady("initializeData")) return;
  BalanceBusiness::BALApplicationResult result{};
  (void)m_balanceAccess->GetUncompleteResult(result);  // none running: nothing listed
  // Reset before the read, so that a failed read cannot leave an earlier identification in force
  // for isSampleIDEnabled.
  m_idsData = BalanceBusiness::APP_AppIdentificationsData_ST{};
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: no identification
  m_uncompletedCount = result.finishedCount;
  m_sampleTotal = result.sampleCount;
  m_processState = result.applicationState;
  m_currentSampleNumber = result.currentSample;
  m_clickedIndex = 0;
  m_entries.clear();
  m_pager.Clear();
  if (m_uncompletedCount == 0) return;
  if (result.sampleList == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "initializeData");
    return;
  }
  // The application rebuilds that list on its next read: the page keeps its own copy.
  takeEntries(result.sampleList, m_uncompletedCount);
  // A current sample not listed opens the first page rather than one past the last.
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i].number == m_currentSampleNumber) {
      // ShowPageOf takes the index in the list, not the sample number, as completed samples leave
      // gaps. If sample 61 is the entry at index 55, the second page of 50 opens.
      m_pager.ShowPageOf(static_cast<int>(i));
      break;
    }
  }
}

void SCR_DifferentialWeighingSampleNavigationPresenter_C::setTitleBar() {
  showTitleBar("result_not_measured_header_dark");
}

void SCR_DifferentialWeighingSampleNavigationPresenter_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_WithSublineOneControl);
  set_ContentTitleMainText(
      tr("Samples – Not completed (%1/%2)").arg(QString::number(m_uncompletedCount), QString::number(m_sampleTotal)));
  // States 1 and 2 must stay the same pair as in the base class's updateCurrentPageContent, which
  // picks the row icon by them; otherwise title and icons would disagree.
  const QString sub =
      m_processState == 1 || m_processState == 2 ? tr("Continue with measurement") : tr("Proceed to measurement");
  auto* data = Data();
  // The data handler is shared between pages, so each value is compared first and written only
  // where it differs.
  if (data->contentTitleType() != ContentTitleType()) data->setContentTitleType(ContentTitleType());
  if (data->contentTitleMainText() != ContentTitleMainText()) data->setContentTitleMainText(ContentTitleMainText());
  if (data->contentTitleSubText() != sub) data->setContentTitleSubText(sub);
  if (data->contentTitleControl1Type() != QML_ContentTitleControlType_E_Search)
    data->setContentTitleControl1Type(QML_ContentTitleControlType_E_Search);
}

void SCR_DifferentialWeighingSampleNavigationPresenter_C::setActionBar() {
  ResultSeries::SetActionBar(QML_ActionBarTop_E_CloseBackButton, QML_ActionBarCenter_E_NoneIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  Data()->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingSampleNavigationPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Search) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    // The origin is stored before the search page opens. This page writes 0, the reset page writes
    // 2.
    Context()->set_searchFromWhichResultScreen(kSearchFromNavigation);
    if (isSampleIDEnabled()) {
      Screens()->showScreen(kSearchByIdPage, true);
    } else {
      Screens()->showScreen(kSearchByNumberPage, false);
    }
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);  // logs the key itself
}

// Leaves without starting a sample; only a tap on a row does that.
void SCR_DifferentialWeighingSampleNavigationPresenter_C::ConfirmButtonHandler() { Screens()->goToPreviousScreen(); }

void SCR_DifferentialWeighingSampleNavigationPresenter_C::handleContinueMeasurement() {
  // The index is tested before the access. An empty list is covered too, since index 0 is not
  // below size 0.
  if (m_clickedIndex >= m_entries.size() || !balanceAccessReady("handleContinueMeasurement")) return;
  (void)m_balanceAccess->StartByIndex(m_entries[m_clickedIndex].number, true);  // the application reports its state
  // StartByIndex is given the sample's number, not its place in the list: a tap on index 2 holding
  // sample 7 passes 7.
  Screens()->goToWorkScreen();
}

}  // namespace HMI
