/*
 * Lets the user tick samples whose measured weights are to be reset and passes the choice to a
 * confirmation message. initializeData reads the series, the identification and the tare setting,
 * then merges numbers handed over through the context handler into m_selected. Drawing and ticking
 * both go through m_pager and sampleAt to reach the series in m_resultData, while m_selected keeps
 * the choice apart from the rows, so ticks survive turning a page. The title count and the OK key
 * follow the size of m_selected.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleResetAreaPresenter.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingSampleResetAreaPresenter_C";
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using Sample = ADP_DifferentialWeighingSample_ST;

constexpr uint16_t kDifferentialSettings = 61112;
constexpr int kSearchFromReset = 2;
constexpr int kSearchByIdPage = 525;
constexpr int kSearchByNumberPage = 523;
// Has to equal the pager's page length, because updateCurrentPageContent uses it to turn a sample
// number into a row on its page.
constexpr int kPageSize = 50;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// In these states no sample is treated as the one being worked on: the list opens on its first
// page and at the top.
bool Paused(uint32_t state) { return state == 0 || state == 2 || state == 5; }

}  // namespace

SCR_DifferentialWeighingSampleResetAreaPresenter_C::SCR_DifferentialWeighingSampleResetAreaPresenter_C(int page)
    : SCR_DifferentialWeighingTickListBase_C(page) {}

// Title control and action bar live in the shared data handler, so this page's settings are
// withdrawn before the next page shows its own.
SCR_DifferentialWeighingSampleResetAreaPresenter_C::~SCR_DifferentialWeighingSampleResetAreaPresenter_C() {
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  if (Data()->contentTitleControl1Type() == QML_ContentTitleControlType_E_Search)
    Data()->setContentTitleControl1Type(0);
}

bool SCR_DifferentialWeighingSampleResetAreaPresenter_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

// Keeps m_selected free of duplicates: both places that add an entry ask here first. An entry
// added twice would count twice in the title and survive a single untick.
bool SCR_DifferentialWeighingSampleResetAreaPresenter_C::isChosen(uint16_t number) const {
  for (const auto& info : m_selected)
    if (info.sampleNumber == number) return true;
  return false;
}

// Looks up by place in the series, counted from 0. The callers treat a null result as no such
// sample and stop.
const Sample* SCR_DifferentialWeighingSampleResetAreaPresenter_C::sampleAt(int position) const {
  return ResultSeries::SampleAt(static_cast<const Sample*>(m_resultData.sampleList), m_resultData.sampleCount,
                                position);
}

// Looks up by the sample's own number, which is what the context handler passes on, and gives null
// if the series does not hold it.
const Sample* SCR_DifferentialWeighingSampleResetAreaPresenter_C::sampleByNumber(int number) const {
  const auto* list = static_cast<const Sample*>(m_resultData.sampleList);
  if (list == nullptr) return nullptr;
  for (uint16_t i = 0; i < m_resultData.sampleCount; ++i)
    if (list[i].number == number) return &list[i];
  return nullptr;
}

// Needs both accesses; if either is not ready, nothing is read and the members stay as they were.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::initializeData() {
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  (void)m_balanceAccess->GetApplicationResult(m_resultData, APP_TYPE_DIFFERENTIAL_WEIGHING);  // else empty
  m_idsData = APP_AppIdentificationsData_ST{};
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: no identification
  auto parameters = std::make_unique<BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kDifferentialSettings, *parameters);  // unread: all off
  // The settings arrive as raw bytes, so the flag is found by its offset in the settings
  // structure. Nonzero means that a tare container is used.
  m_tareContainer = parameters->bytes[offsetof(APP_DifferentialWeighingData_ST, tareContainer)] != 0;
  // Must follow the three reads above, since the texts of the merged samples depend on the series,
  // the identification and the tare flag. It comes before the early returns so that handed numbers
  // are used up even when the series is empty.
  updateSelectedSampleList();
  if (m_resultData.sampleCount == 0) {
    m_pager.Clear();
    return;
  }
  if (m_resultData.sampleList == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "initializeData");
    return;
  }
  m_pager.SetItems(m_resultData.sampleCount);
  const uint16_t current = m_resultData.currentSample;
  if (Paused(m_resultData.applicationState) || current == 0) {
    m_pager.ShowPageOf(0);
  } else {
    // Sample numbers start at 1 and list positions at 0: current sample 120 gives position 119,
    // which is on the third page of 50.
    m_pager.ShowPageOf(current - 1);
  }
}

// Adds to the existing selection rather than replacing it, so samples ticked before a search stay
// ticked.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::updateSelectedSampleList() {
  const QList<int> handed = Context()->resultResetSearchScreenSelectedSample();
  for (const int number : handed) {
    // The range is tested before the cast to 16 bits. Without it 70000 would wrap to 4464 and
    // select a sample nobody chose.
    if (number <= 0 || number > 0xffff || isChosen(static_cast<uint16_t>(number))) continue;
    // A number the series no longer holds is dropped rather than filled from elsewhere.
    const Sample* sample = sampleByNumber(number);
    if (sample == nullptr) continue;
    DifferentialWeighingSampleResetInfo_ST info;
    fillSelectedSampleInfo(*sample, info);
    m_selected.push_back(info);
  }
  // The list is emptied once taken over, or the next initializeData would bring back samples
  // unticked since then.
  if (!handed.isEmpty()) Context()->set_resultResetSearchScreenSelectedSample(QList<int>());
}

// Builds the texts kept with a selected sample. They are a snapshot, so the confirmation needs no
// further look into the series.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::fillSelectedSampleInfo(
    const Sample& sample, DifferentialWeighingSampleResetInfo_ST& info) const {
  info.sampleNumber = sample.number;
  info.sampleIdText =
      QString::fromUtf8(sample.sampleId, static_cast<qsizetype>(::strnlen(sample.sampleId, sizeof sample.sampleId)));
  // The dashes stand for a missing ID only while IDs are in use; otherwise the text stays empty.
  if (info.sampleIdText.isEmpty() && isSampleIDEnabled()) info.sampleIdText = QStringLiteral("---");
  const bool tare = m_tareContainer;
  info.measuredValuesText.clear();
  // The text names the weighings up to the sample's progress. Progress 3 gives "Tare, Initial,
  // Final 1/2" with a tare container and "Initial, Final 1/2" without one.
  switch (sample.progress) {
    case 0:
      info.measuredValuesText = tr("Tare");
      break;
    case 1:
      info.measuredValuesText = tare ? tr("Tare, Initial") : tr("Initial");
      break;
    case 2:
      // A single final weighing needs no number, so "Final" is used; with any other count the
      // first one is named "Final 1".
      if (sample.finalCount == 1) {
        info.measuredValuesText = tare ? tr("Tare, Initial, Final") : tr("Initial, Final");
      } else {
        info.measuredValuesText = tare ? tr("Tare, Initial, Final 1") : tr("Initial, Final 1");
      }
      break;
    case 3:
      info.measuredValuesText = tare ? tr("Tare, Initial, Final 1/2") : tr("Initial, Final 1/2");
      break;
    case 4:
      info.measuredValuesText = tare ? tr("Tare, Initial, Final 1/2/3") : tr("Initial, Final 1/2/3");
      break;
    // An unknown progress leaves the text empty, as it was cleared above.
    default:
      break;
  }
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::setupScreen() {
  SCR_RegularBasePresenter_C::setTabIndex();
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::setTitleBar() { showTitleBar("results_reset_header_dark"); }

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_WithSublineOneControl);
  set_ContentTitleMainText(tr("Reset all measured weight values"));
  auto* data = Data();
  if (data->contentTitleType() != ContentTitleType()) data->setContentTitleType(ContentTitleType());
  if (data->contentTitleMainText() != ContentTitleMainText()) data->setContentTitleMainText(ContentTitleMainText());
  if (data->contentTitleControl1Type() != QML_ContentTitleControlType_E_Search)
    data->setContentTitleControl1Type(QML_ContentTitleControlType_E_Search);
  updateContentTitle();
}

// Separate from setContentTitle so that a tick can refresh the count without setting the whole
// title again.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::updateContentTitle() {
  const QString sub =
      tr("%1/%2 samples selected").arg(QString::number(m_selected.size()), QString::number(m_resultData.sampleCount));
  if (Data()->contentTitleSubText() != sub) Data()->setContentTitleSubText(sub);
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::setActionBar() {
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_NoneIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  // With nothing selected the OK key is inactive; contentNestCheckBoxClicked repeats this after
  // each change.
  Data()->set_saveButtonActive(!m_selected.empty());
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (m_pager.items() == 0) {
    removeAllItems(container);
    createPureTitleTextItem(container, tr("No entries."));
    return;
  }
  updateCurrentPageContent(Page_Action_E::Page_Action_None);
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::updateCurrentPageContent(Page_Action_E action) {
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  if (m_pager.items() == 0) {
    createPureTitleTextItem(container, tr("No entries."));
    return;
  }
  // The row order must match what itemAt assumes when a box is ticked: previous row, samples, next
  // row. A further row in between would shift ticks to the wrong sample.
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  const auto* list = static_cast<const Sample*>(m_resultData.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "updateCurrentPageContent");
    return;
  }
  const uint32_t state = m_resultData.applicationState;
  const uint16_t current = m_resultData.currentSample;
  // Holds what is the same for the whole series, so Compose needs only the sample and its position
  // for each row.
  const DifferentialRows::Series series{.processState = state,
                                        .currentSampleNumber = current,
                                        .sampleTypeIdActive = isSampleIDEnabled(),
                                        .tareContainer = m_tareContainer,
                                        .highlightCurrent = true};
  const int first = m_pager.firstSample();
  const int count = m_pager.samplesOnPage();
  for (int i = first; i < first + count; ++i) {
    const Sample* sample = sampleAt(i);
    if (sample == nullptr) break;
    const auto row = DifferentialRows::Compose(kContext, *sample, i, series);
    // A box can be ticked only if the sample has a container tare or a finished initial weighing;
    // an untouched sample has nothing to reset.
    const bool tickable = sample->containerTare != 0 || sample->initial.done != 0;
    createLeftIconTagMainSublineCheckboxControlItem(container, listIndex++, row.tagBar, row.number, row.letter,
                                                    row.main, row.sub, row.isCurrent, isChosen(sample->number),
                                                    tickable ? State_AE : State_IN);
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
  double position = 0.0;
  // Aims one row above the current sample: number 60 gives 58 % 50 = 8, so 8 / 52 on a full page.
  // The first sample of a page is left out and stays at 0.0; otherwise number 51 would give 49 and
  // scroll to the end, and number 1 a negative value.
  if (!Paused(state) && current != 0 && (current - 1) % kPageSize != 0)
    position = static_cast<double>((current - 2) % kPageSize) / (count + 2);
  scrollAfter(container, action, position);
}

// Changes only the selection, the count and the OK key. The rows are not redrawn, so the list
// keeps its scroll position.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::contentNestCheckBoxClicked(int itemIndex, bool checked) {
  int position = -1;
  // The row index includes a possible previous row, so the pager translates it; page-turning rows
  // are ignored.
  if (m_pager.itemAt(itemIndex, position) != ResultSeries::Pager::Item::Sample) return;
  const Sample* sample = sampleAt(position);
  if (sample == nullptr) return;
  if (checked) {
    if (!isChosen(sample->number)) {
      DifferentialWeighingSampleResetInfo_ST info;
      fillSelectedSampleInfo(*sample, info);
      m_selected.push_back(info);
    }
  } else {
    for (auto it = m_selected.begin(); it != m_selected.end(); ++it) {
      if (it->sampleNumber == sample->number) {
        m_selected.erase(it);
        // erase invalidates the iterator, so the loop has to end here. One removal is enough
        // because numbers are unique in the selection.
        break;
      }
    }
  }
  updateContentTitle();
  Data()->set_saveButtonActive(!m_selected.empty());
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Search) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    // Marks this page as the origin of the search, with 2 where the navigation page writes 0.
    Context()->set_searchFromWhichResultScreen(kSearchFromReset);
    if (isSampleIDEnabled()) {
      Screens()->showScreen(kSearchByIdPage, true);
    } else {
      Screens()->showScreen(kSearchByNumberPage, false);
    }
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);  // logs the key itself
}

void SCR_DifferentialWeighingSampleResetAreaPresenter_C::ConfirmButtonHandler() {
  // Repeats the condition of the OK key, so an empty choice never reaches the confirmation.
  if (m_selected.empty()) return;
  // The right may have gone while the page was open.
  if (!GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "no right to reset samples, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  // Nothing is reset in this method: the message receives its own copy of the selection and asks
  // the user first.
  SCR_MessagePresenter_C::Instance()->showDifferentialWeighingResetConfirm(
      std::list<DifferentialWeighingSampleResetInfo_ST>(m_selected.begin(), m_selected.end()));
}

// The scroll request is stored before the change of screen, so it is already set when the previous
// screen comes up.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::CancelButtonHandler() {
  Context()->set_resultScrollToCurrentSample(true);
  Screens()->goToPreviousScreen();
}

// Leaves the page the same way as cancel, with the same scroll request; the samples themselves are
// not touched here.
void SCR_DifferentialWeighingSampleResetAreaPresenter_C::resetSeletedSamples() { CancelButtonHandler(); }

}  // namespace HMI
