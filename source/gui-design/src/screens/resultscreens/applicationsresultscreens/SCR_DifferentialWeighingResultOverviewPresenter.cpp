/*
 * Drives a tabbed result screen for a series of weighed samples: a paged sample list, statistics
 * of the differences and the identifications of the next sample. initializeData copies the series
 * into m_resultData, which the tabs, titles and icons then read; updateSampleStatusAndSubtitle
 * takes a new copy when a sample has changed. readSettings refreshes the flags that decide which
 * tabs exist, so the methods that depend on the tab layout call it first. The shown tab is kept
 * both in the base class and in the shared data handler, and the two have to agree before titles
 * or bars are built. Taps go through the pager, which turns a list position into a sample or a
 * page turn.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultOverviewPresenter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingResultOverviewPresenter_C";
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingResultOverviewPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using namespace BalanceBusiness;
using Sample = ADP_DifferentialWeighingSample_ST;

// Both numbers select a record for GetUserSettingData: this one supplies the tareContainer flag in
// readSettings, the next one the identification settings of the IDs tab.
constexpr uint16_t kDifferentialSettings = 61112;
constexpr uint16_t kDifferentialIds = 61308;
constexpr int kDetailsPage = 521;
constexpr int kSearchByNumberPage = 523;
constexpr int kSearchByIdPage = 525;
constexpr int kResetPage = 530;
constexpr int kSearchFromOverview = 1;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// In these states the list has no current sample to go to, so initializeData shows the first page
// and setScrollPosition stays at the top.
bool AllDone(uint32_t state) { return state == 0 || state == 2 || state == 5; }

void LogKey(int key) { SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", key); }

}  // namespace

// Resets the shared details index to the first sample, so an index left there by an earlier screen
// does not choose the page that initializeData opens.
SCR_DifferentialWeighingResultOverviewPresenter_C::SCR_DifferentialWeighingResultOverviewPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {
  Context()->set_resultDetailsCurrentIndex(0);
}

// The centre icons live in the shared data handler and outlast this object, so they are taken down
// here; otherwise the next screen could start with them.
SCR_DifferentialWeighingResultOverviewPresenter_C::~SCR_DifferentialWeighingResultOverviewPresenter_C() {
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  // No later page with one title control should inherit the search key.
  if (Data()->contentTitleControl1Type() == QML_ContentTitleControlType_E_Search)
    Data()->setContentTitleControl1Type(0);
}

// ---------------------------------------------------------------- opening

void SCR_DifferentialWeighingResultOverviewPresenter_C::initializeData() {
  // Fills the snapshot before anything is derived from it: first the result, then the settings,
  // then the pager. With no samples the pager is cleared and the page selection is skipped.
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  // The index is signed in the context but unsigned here. Without the clamp, -1 would become 65535
  // instead of the first sample.
  m_detailsIndex = static_cast<uint16_t>(std::max(0, Context()->resultDetailsCurrentIndex()));
  (void)m_balanceAccess->GetApplicationResult(m_resultData, APP_TYPE_DIFFERENTIAL_WEIGHING);  // else empty
  (void)readSettings("initializeData");
  // In states 2 and 5 the number moves on by one: with current sample 4 the context gets 5, in
  // other states it stays 4.
  const uint32_t state = m_resultData.applicationState;
  // The identifications panel titles the next sample's defaults with this number.
  Context()->set_differentialWeighingCurrentSample(m_resultData.currentSample + (state == 2 || state == 5 ? 1 : 0));
  if (m_resultData.sampleCount == 0) {
    m_pager.Clear();
    m_clickedIndex = 0;
    return;
  }
  // The pager must know the number of samples before a page is chosen, because the page is clamped
  // against that number.
  updateResultList();
  // The flag is only read here. setScrollPosition needs it again to place the scroll bar within
  // the page and clears it there. Sample numbers start at 1 and pager indices at 0, so current
  // sample 7 asks for the page holding index 6.
  if (Context()->resultScrollToCurrentSample()) {
    // A current number of 0 or beyond the series names no page: the pager clamps it.
    m_pager.ShowPageOf(AllDone(state) ? 0 : static_cast<int>(m_resultData.currentSample) - 1);
  } else {
    m_pager.ShowPageOf(m_detailsIndex);
  }
}

// Refreshes m_idsData, m_tareContainer and m_statisticsOn together. It returns false when an
// interface is not ready or the general settings can't be read; in the second case m_statisticsOn
// keeps its last value while the other two may already be new. Callers that lay out tabs stop on
// false.
bool SCR_DifferentialWeighingResultOverviewPresenter_C::readSettings(const char* function) {
  if (!balanceAccessReady(function) || !settingAccessReady(function)) return false;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: the last ones stay
  auto parameters = std::make_unique<BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kDifferentialSettings, *parameters);  // unread: all off
  // The setting arrives as raw bytes and the flag is picked out by its offset in the record type,
  // so this depends on the bytes having exactly that struct's layout.
  m_tareContainer = parameters->bytes[offsetof(APP_DifferentialWeighingData_ST, tareContainer)] != 0;
  auto general = std::make_unique<BALTypes>();
  if (!m_balanceAccess->GetAPPGeneralSettingData(*general)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", function);
    return false;
  }
  m_statisticsOn = general->bytes[offsetof(APP_GeneralSetting_ST, statisticsOn)] != 0;
  return true;
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::updateResultList() {
  // Without a list the pager and the published item count stay as they were, so a page from the
  // previous read remains selected.
  if (m_resultData.sampleList == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "updateResultList");
    return;
  }
  // The snapshot's count is its list's size; the page shown is clamped into it.
  m_pager.SetItems(m_resultData.sampleCount);
  Context()->set_resultSampleItemsNumber(m_pager.items());
}

// The base class sets up first, then the tab is taken over from the shared data handler. The
// identifications are filled in right here when their tab is showing; for the other tabs only the
// context flag is cleared.
void SCR_DifferentialWeighingResultOverviewPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  if (!readSettings("setupScreen")) return;
  setCurrentTabIndex(static_cast<QML_KeyEvent_E>(Data()->getTabIndex()));
  if (tabCount() > 1 && tabOf(getCurrentTabIndex()) == Tab::Ids) {
    Context()->set_idsResultTab(true);
    setResultsIDsContentItems();
  } else {
    Context()->set_idsResultTab(false);
  }
}

// ---------------------------------------------------------------- tabs and bars

int SCR_DifferentialWeighingResultOverviewPresenter_C::tabCount() const {
  // The sample tab is always there, the other two are optional. With statistics off and
  // identifications in use this gives 1 + 0 + 1 = 2, and the second tab is then the
  // identifications.
  return 1 + (statisticsOn() ? 1 : 0) + (DifferentialRows::IdsInUse(m_idsData) ? 1 : 0);
}

// The second tab has no fixed meaning: it is Statistics when statistics are on, otherwise Ids.
// Whatever matches neither test also comes out as Ids, even when no identifications are in use, so
// callers that act on Ids compare with tabCount() first.
SCR_DifferentialWeighingResultOverviewPresenter_C::Tab SCR_DifferentialWeighingResultOverviewPresenter_C::tabOf(
    QML_KeyEvent_E tab) const {
  if (tab == QML_KeyEvent_E_Regular_Tab1) return Tab::Samples;
  if (statisticsOn() && tab == QML_KeyEvent_E_Regular_Tab2) return Tab::Statistics;
  return Tab::Ids;
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::setTabIndex() {
  if (!readSettings("setTabIndex")) return;
  auto* data = Data();
  // The number of tabs drops to 0 while texts and icons change and gets its real value last, so
  // the tab bar is not announced with labels of the previous layout. With a single tab no labels
  // are written at all.
  data->set_tabItemNumber(0);
  const int count = tabCount();
  if (count > 1) {
    data->set_tabItem1Text(tr("Samples"));
    data->set_tabItem1Icon(Icon("list_numbered_samples_tab"));
    if (statisticsOn()) {
      data->set_tabItem2Text(tr("Statistics"));
      data->set_tabItem2Icon(Icon("statistics_tab"));
    }
    if (DifferentialRows::IdsInUse(m_idsData)) {
      // The identifications move up to the second place when statistics are off; this has to stay
      // in step with tabOf, or a tap would open content that doesn't match its label.
      if (statisticsOn()) {
        data->set_tabItem3Text(tr("IDs"));
        data->set_tabItem3Icon(Icon("generic_ID_tab"));
      } else {
        data->set_tabItem2Text(tr("IDs"));
        data->set_tabItem2Icon(Icon("generic_ID_tab"));
      }
    }
  }
  data->set_tabItemNumber(count);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::setContentTitle() {
  if (!readSettings("setContentTitle")) return;
  auto* data = Data();
  // The tab comes from the shared data handler and not from the base class, so handleTabItemClick
  // must store the new tab there before calling this.
  const Tab tab = tabOf(static_cast<QML_KeyEvent_E>(data->getTabIndex()));
  QString name = tr("Identifications");
  if (tab == Tab::Samples) name = tr("Samples");
  if (tab == Tab::Statistics) name = tr("Statistics");
  // Only the sample list gets the title type with a subline, which holds the progress text, for
  // example "3/10 completed". Each property is compared before it is written, so an unchanged
  // title causes no update.
  const int type = tab == Tab::Samples ? QML_ContentTitleType_E_WithSublineOneControl : QML_ContentTitleType_E_Normal;
  if (data->contentTitleType() != type) data->setContentTitleType(type);
  const QString title = tr("Results") + QStringLiteral(" - ") + name;
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
  const QString sub = QString::number(m_resultData.finishedCount) + QLatin1Char('/') +
                      QString::number(m_resultData.sampleCount) + tr(" completed");
  if (data->contentTitleSubText() != sub) data->setContentTitleSubText(sub);
  if (data->contentTitleControl1Type() != QML_ContentTitleControlType_E_Search)
    data->setContentTitleControl1Type(QML_ContentTitleControlType_E_Search);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::setTitleBar() {
  Data()->set_titleBarTopIcon(Icon("results_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Reset is offered once the series holds something to lose: one sample with a container tare or a
// finished initial weighing is enough. State 0, a missing list and an empty list all give false.
bool SCR_DifferentialWeighingResultOverviewPresenter_C::isSampleResetActive() const {
  if (m_resultData.applicationState == 0) return false;
  const auto* list = static_cast<const Sample*>(m_resultData.sampleList);
  if (list == nullptr) return false;
  for (uint16_t i = 0; i < m_resultData.sampleCount; ++i) {
    if (list[i].containerTare != 0 || list[i].initial.done != 0) return true;
  }
  return false;
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::setActionBar() {
  if (!readSettings("setActionBar")) return;
  // The identifications tab has no centre icons. For the other tabs the present centre type is
  // passed through at first, and setActionBarIcons then replaces it if rights or settings call for
  // a different one.
  const bool ids = tabCount() > 1 && tabOf(static_cast<QML_KeyEvent_E>(Data()->getTabIndex())) == Tab::Ids;
  ResultSeries::SetActionBar(QML_ActionBarTop_E_CloseBackButton,
                             ids ? QML_ActionBarCenter_E_NoneIconCenter : Data()->GetActionBarCenterTypeChanged(),
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  if (!ids) setActionBarIcons(isSampleResetActive());
  Data()->set_saveButtonActive(true);
}

// Chooses the centre icons from two conditions: the right to overwrite results brings the reset
// icon, the publish setting brings the printer icon. Both give two icons, one gives a single icon,
// neither gives none. An icon that is shown but can't be used now is set to State_IN rather than
// removed.
void SCR_DifferentialWeighingResultOverviewPresenter_C::setActionBarIcons(bool resetPossible) {
  if (!settingAccessReady("setActionBarIcons")) return;
  auto* data = Data();
  const bool publishShown = m_settingAccess->IsPublishIconShowInScreen();
  // Publishing needs the setting and a started application; in state 0 the printer icon is
  // inactive.
  const int publishState =
      m_settingAccess->isMultiWeighingPublishEnable() && m_resultData.applicationState != 0 ? State_AE : State_IN;
  const int resetState = resetPossible ? State_AE : State_IN;
  // A single centre icon sends the same key whether it shows reset or the printer. This flag
  // records which one it is, and handleKeyEvent relies on it, so it must be set again with every
  // choice of icons.
  m_centerIconIsReset = false;
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
    if (publishShown) {
      center = QML_ActionBarCenter_E_PureTwoIconCenter;
      data->set_ActionBarTwoCenter22IconSource(Icon("results_reset_action_center_22"));
      data->set_ActionBarTwoCenter22IconState(resetState);
      data->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
      data->set_ActionBarTwoCenter21IconState(publishState);
    } else {
      center = QML_ActionBarCenter_E_PureOneIconCenter;
      data->set_ActionBarOneCenterIconSource(Icon("results_reset_action_center_22"));
      data->set_ActionBarOneCenterIconState(resetState);
      m_centerIconIsReset = true;
    }
  } else if (publishShown) {
    center = QML_ActionBarCenter_E_PureOneIconCenter;
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_21"));
    data->set_ActionBarOneCenterIconState(publishState);
  }
  // The type is switched after sources and states are in place, so the new icon arrangement
  // doesn't come up with old contents.
  if (data->GetActionBarCenterTypeChanged() != center) data->SetActionBarCenterTypeChanged(center);
}

// ---------------------------------------------------------------- content

void SCR_DifferentialWeighingResultOverviewPresenter_C::buildTab(Tab tab) {
  switch (tab) {
    case Tab::Samples:
      createApplicationSampleContentItems(Page_Action_E::Page_Action_None);
      break;
    case Tab::Statistics:
      createStatisticsContentItems();
      break;
    case Tab::Ids:
      setResultsIDsContentItems();
      break;
  }
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab4) return;
  if (!balanceAccessReady("createContentItems")) return;
  // The base class step runs for all four tabs whichever one was passed in; afterwards only the
  // current tab is filled. The loop counts on the four tab keys being consecutive.
  for (int t = QML_KeyEvent_E_Regular_Tab1; t <= QML_KeyEvent_E_Regular_Tab4; ++t)
    SCR_RegularBasePresenter_C::createContentItems(container, static_cast<QML_KeyEvent_E>(t));
  if (Data()->getTabIndex() != getCurrentTabIndex()) Data()->setTabIndex(getCurrentTabIndex());
  if (!readSettings("createContentItems")) return;
  // A remembered tab may no longer exist after a settings change. With one tab left, the second
  // tab gives 1 >= 1 and nothing is built; without this test tabOf would report it as Ids.
  if (getCurrentTabIndex() - QML_KeyEvent_E_Regular_Tab1 >= tabCount()) return;
  buildTab(tabOf(getCurrentTabIndex()));
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (!balanceAccessReady("handleTabItemClick")) return;
  // The order matters: setContentTitle and setActionBar both read the tab from the data handler,
  // so it has to be stored before they run.
  if (Data()->getTabIndex() != tab) Data()->setTabIndex(tab);
  setContentTitle();
  setActionBar();
  if (!readSettings("handleTabItemClick")) return;
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab1 + tabCount() - 1) return;
  setCurrentTabIndex(tab);
  const Tab shown = tabOf(tab);
  Context()->set_idsResultTab(shown == Tab::Ids);
  buildTab(shown);
}

// Rebuilds the sample list for the pager's current page: an optional row leading back, the
// samples, an optional row leading on, then the scroll position. The action tells
// setScrollPosition whether this is a fresh build or a page turn.
void SCR_DifferentialWeighingResultOverviewPresenter_C::createApplicationSampleContentItems(Page_Action_E action) {
  QObject* container = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  if (container == nullptr) return;
  removeAllItems(container);
  if (m_pager.items() == 0 || m_resultData.sampleCount == 0) {
    createPureTitleTextItem(container, tr("No results."));
    Data()->set_ActionBarTwoCenter21IconState(State_IN);
    return;
  }
  const auto* list = static_cast<const Sample*>(m_resultData.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s",
                      "createApplicationSampleContentItems");
    return;
  }
  m_pager.SetItems(m_resultData.sampleCount);
  bool haveWeight = false;
  // Determined once per build and applied to the right icon of every row, so all icons on the page
  // agree.
  const int control = DifferentialRows::CurrentControlState(*m_settingAccess, haveWeight);
  // Before the first weight record the whole list is shown, its icons inactive.
  if (!haveWeight)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SCR_WorkPresenter_C::synchronizeStatus, info == nullptr");
  const DifferentialRows::Series series{.processState = m_resultData.applicationState,
                                        .currentSampleNumber = m_resultData.currentSample,
                                        .sampleTypeIdActive = DifferentialRows::HasSampleTypeId(m_idsData),
                                        .tareContainer = m_tareContainer,
                                        .highlightCurrent = true};
  // Counts every row, including the one for previous items. A tap reports this list index and
  // m_pager.itemAt has to translate it back, so rows added here must match what the pager expects.
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  const int first = m_pager.firstSample();
  const int count = m_pager.samplesOnPage();
  for (int i = first; i < first + count; ++i) {
    const Sample* sample = ResultSeries::SampleAt(list, m_resultData.sampleCount, i);
    // A page reaching past the snapshot ends the list early instead of reading beyond the array.
    if (sample == nullptr) break;
    const auto row = DifferentialRows::Compose(kContext, *sample, i, series);
    createResultWithTagMainSublineRightIconControlItem(container, listIndex++, row.tagBar, row.number, row.letter,
                                                       row.main, row.sub, row.isCurrent, row.icon, State_AE,
                                                       static_cast<QML_ControlState_E>(control));
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
  setScrollPosition(action, count);
}

// Places the scroll bar after a build. A fresh build follows the current sample if that was
// requested, otherwise the sample whose details were last chosen; a page turn uses the position
// noted in contentItemClicked.
void SCR_DifferentialWeighingResultOverviewPresenter_C::setScrollPosition(Page_Action_E action, int samplesOnPage) {
  QObject* container = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  switch (action) {
    case Page_Action_E::Page_Action_None:
      if (Context()->resultScrollToCurrentSample()) {
        const int current = m_resultData.currentSample;
        double position = 0.0;
        // Aims a little before the current sample so that its predecessor is visible too. With
        // current sample 5, ten samples on the page and a page size of at least ten: (5 - 2) / (10
        // + 2) = 0.25. The first sample of a page stays at 0, because its predecessor is on the
        // page before.
        if (!AllDone(m_resultData.applicationState) && current >= 2 && (current - 1) % ResultSeries::kPageSize != 0)
          position = static_cast<double>((current - 2) % ResultSeries::kPageSize) / (samplesOnPage + 2);
        setScrollbarItemPosition(container, position);
        // The request is used up here, so later rebuilds don't jump back to the current sample.
        Context()->set_resultScrollToCurrentSample(false);
      } else if (m_clickedIndex != m_detailsIndex) {
        setScrollbarItemPosition(container, ResultSeries::Pager::DetailsPosition(m_detailsIndex, samplesOnPage));
      }
      break;
    case Page_Action_E::Page_Action_Next:
    case Page_Action_E::Page_Action_Previous:
      ResultSeries::ScrollAfterPageChange(*this, container, action == Page_Action_E::Page_Action_Next,
                                          m_previousPagePosition);
      break;
  }
  // Both indices are spent after one build. As they are then equal, the next fresh build leaves
  // the scroll bar alone unless a new request has been made.
  m_clickedIndex = 0;
  m_detailsIndex = 0;
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::createStatisticsContentItems() {
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  const BALApplicationResult& r = m_resultData;
  // With no differences counted there are no figures to show, so the panel is replaced by a single
  // line of text.
  if (r.statisticsCount == 0) {
    createPureTitleTextItem(container, tr("No results."));
    return;
  }
  const QString average = ResultSeries::Text(r.mean);
  // A text beginning with a space is taken as a mean without a value, and the heading shows dashes
  // for it. The "Average x" row below still uses the text unchanged.
  const QString mean =
      QStringLiteral("x̅ = ") + (average.startsWith(QLatin1Char(' ')) ? QStringLiteral("---") : average);
  const QString word = r.statisticsCount == 1 ? tr(" difference") : tr(" differences");
  createPanelItemTop(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, 0, QString::number(r.statisticsCount) + word, mean, State_AN,
                                         false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  // Index 0 belongs to the heading with count and mean, so the rows start at 1 and the lambda
  // moves the index on by itself; rows can be added or reordered without renumbering.
  int index = 1;
  auto row = [&](const QString& label, const QString& value) {
    createPanelItemCenter(container, index++, label, value, false, State_AN);
  };
  row(tr("Count"), QString::number(r.statisticsCount));
  row(tr("Sum"), ResultSeries::Text(r.sum));
  row(tr("Minimum"), ResultSeries::Text(r.minimum));
  row(tr("Maximum"), ResultSeries::Text(r.maximum));
  row(tr("Range"), ResultSeries::Text(r.range));
  row(tr("Average x"), average);
  row(tr("Standard deviation"), ResultSeries::Text(r.deviation));
  row(tr("Rel. standard deviation"), ResultSeries::Text(r.relativeDeviation));
  createPanelItemBottom(container, State_AN);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::setResultsIDsContentItems() {
  if (!settingAccessReady("setResultsIDsContentItems")) return;
  auto buffer = std::make_unique<BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kDifferentialIds, *buffer);  // unread: a cleared record
  APP_AppIdentificationsData_ST settings{};
  // Copies the raw bytes into the typed record instead of casting the pointer, which avoids
  // alignment and aliasing trouble.
  std::memcpy(&settings, buffer->bytes, sizeof settings);
  // The result tells whether the identifications are unchanged; handleHomeKey uses it to decide if
  // leaving needs a confirmation.
  m_idsUnchanged = ResultSeries::ShowNextIds(m_idsData, settings, m_pager.items());
}

// ---------------------------------------------------------------- taps, keys and events

const ADP_DifferentialWeighingSample_ST* SCR_DifferentialWeighingResultOverviewPresenter_C::sampleAtItem(
    int itemIndex, const char* function) const {
  int global = -1;
  // The rows for turning pages are list items too but have no sample, so an index on one of them
  // ends here with null.
  if (m_pager.itemAt(itemIndex, global) != ResultSeries::Pager::Item::Sample) return nullptr;
  const auto* list = static_cast<const Sample*>(m_resultData.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", function);
    return nullptr;
  }
  return ResultSeries::SampleAt(list, m_resultData.sampleCount, global);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::contentItemClicked(int tab, int itemIndex) {
  if (tab != QML_KeyEvent_E_Regular_Tab1) {
    // Outside the sample tab the row number selects the page directly: row 2 opens page 93, and
    // rows outside 0 to 3 do nothing.
    static constexpr int kEditors[] = {91, 92, 93, 94};
    if (itemIndex >= 0 && itemIndex < 4) Screens()->showScreen(kEditors[itemIndex], true);
    return;
  }
  int global = -1;
  const auto item = m_pager.itemAt(itemIndex, global);
  // A tap on a page row is finished here: TurnPage reports it as handled, and the callback
  // rebuilds the list with the matching action. Other taps carry on to the sample check below.
  if (ResultSeries::TurnPage(m_pager, item, m_previousPagePosition, [this](bool next) {
        createApplicationSampleContentItems(next ? Page_Action_E::Page_Action_Next
                                                 : Page_Action_E::Page_Action_Previous);
      }))
    return;
  if (item != ResultSeries::Pager::Item::Sample) return;
  m_clickedIndex = static_cast<uint16_t>(global);
  // The details page gets the index within the whole series, not the row on the page.
  // initializeData reads the same value to choose the page to show.
  Context()->set_resultDetailsCurrentIndex(global);
  Context()->set_resultDetailsCurrentTab(QML_KeyEvent_E_Regular_Tab1);
  Screens()->showScreen(kDetailsPage, true);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::contentNestIconClicked(int itemIndex) {
  if (!balanceAccessReady("contentNestIconClicked")) return;
  const Sample* sample = sampleAtItem(itemIndex, "contentNestIconClicked");
  if (sample == nullptr) return;
  // A completed sample isn't started from here; a message opens instead, and its answer comes back
  // through updateSampleStatusAndSubtitle.
  if (sample->state == DifferentialRows::kSampleCompleted) {
    SCR_MessagePresenter_C::Instance()->showDifferentialWeighingSampleCompletedScreen(sample->finalCount,
                                                                                      sample->number);
    return;
  }
  (void)m_balanceAccess->StartByIndex(sample->number, true);  // the application reports its new state
  Screens()->goToWorkScreen();
}

bool SCR_DifferentialWeighingResultOverviewPresenter_C::mayReset() const {
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "no right to reset samples, function: %s", "handleKeyEvent");
  return false;
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::openReset() {
  if (mayReset()) Screens()->showScreen(kResetPage, true);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    // Cancel is logged and goes no further: the base class does not get to see it.
    case QML_KeyEvent_E_Regular_Cancel:
      LogKey(key);
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      LogKey(key);
      if (!balanceAccessReady("handleKeyEvent")) return;
      // The meaning of the single centre icon was settled by setActionBarIcons, the last time the
      // bar was built.
      if (m_centerIconIsReset) {
        openReset();
      } else {
        (void)m_balanceAccess->PrintActivityResult(APP_TYPE_DIFFERENTIAL_WEIGHING);  // its start comes as event 132
      }
      return;
    // The next two keys come from the arrangement with two icons, where printer and reset each
    // have their own key and m_centerIconIsReset isn't needed.
    case QML_KeyEvent_E_ActionBarCenter21:
      LogKey(key);
      if (balanceAccessReady("handleKeyEvent"))
        (void)m_balanceAccess->PrintActivityResult(APP_TYPE_DIFFERENTIAL_WEIGHING);
      return;
    case QML_KeyEvent_E_ActionBarCenter22:
      LogKey(key);
      openReset();
      return;
    case QML_KeyEvent_E_Search:
      LogKey(key);
      // Stored before the page opens so that the search can tell which screen it was called from.
      Context()->set_searchFromWhichResultScreen(kSearchFromOverview);
      // With a sample type identification in use the search goes by identification, otherwise by
      // sample number.
      if (DifferentialRows::HasSampleTypeId(m_idsData)) {
        Screens()->showScreen(kSearchByIdPage, true);
      } else {
        Screens()->showScreen(kSearchByNumberPage, false);
      }
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::ConfirmButtonHandler() {
  Context()->discardTaskIDTempData();
  Screens()->goToWorkScreen();
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::handleHomeKey() {
  Context()->discardTaskIDTempData();
  // The flag starts as true and changes only when the identifications are shown, so a visit that
  // never opened that tab leaves without a question.
  if (m_idsUnchanged) {
    Screens()->goToWorkScreen();
  } else {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
  }
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // Events about publishing can change the printer icon, so the action bar is rebuilt for them;
  // the base class receives only the events the helper did not handle.
  if (!ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); }))
    SCR_SettingBasePresenter_C::handleBalanceEvent(event);
}

void SCR_DifferentialWeighingResultOverviewPresenter_C::updateSampleStatusAndSubtitle() {
  if (!balanceAccessReady("updateSampleStatusAndSubtitle")) return;
  (void)m_balanceAccess->GetApplicationResult(m_resultData, APP_TYPE_DIFFERENTIAL_WEIGHING);
  // The pager takes the new count before the list is built from it, and the scroll bar follows
  // once the rows exist. The settings are not read again here, so tabs and tare option stay as
  // they were.
  updateResultList();
  createApplicationSampleContentItems(Page_Action_E::Page_Action_None);
  setScrollBar();
  const QString sub = QString::number(m_resultData.finishedCount) + QLatin1Char('/') +
                      QString::number(m_resultData.sampleCount) + tr(" completed");
  if (Data()->contentTitleSubText() != sub) Data()->setContentTitleSubText(sub);
}

}  // namespace HMI
