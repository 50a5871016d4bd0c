/*
 * Shows a series on tabs for samples, statistics and identifications, and lets the user print it,
 * delete its last sample or open a sample's details. initializeData reads the series into m_result
 * and gives m_pager its size; sample rows are drawn from that snapshot, while the statistics and
 * the action bar read a fresh copy. tabCount and tabOf answer from the flags readIdsAndSettings
 * loaded last, so the tab order follows the settings. The selected tab is kept both here and in
 * the shared regular-screen data handler, and the two are brought into line whenever content is
 * built or a valid tab is clicked.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_AppResultOverviewPresenter.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using ResultSeries::CurrentApplication;
constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_AppResultOverviewPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using namespace BalanceBusiness;

constexpr int kCheckWeighingOverview = 100;
constexpr int kStateInactive = 3;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// Gate for counting the list and for taking clicks: with a type not named here the pager keeps its
// old count and clicks on items do nothing.
bool ShowsThisList(APP_ApplicationType_E type) {
  switch (type) {
    case APP_TYPE_WEIGHING:
    case APP_TYPE_PIECE_COUNTING:
    case APP_TYPE_DYNAMIC_WEIGHING:
    case APP_TYPE_CHECK_WEIGHING:
    case APP_TYPE_TOTALING:
    case APP_TYPE_DENSITY:
    case APP_TYPE_BACK_WEIGHING:
      return true;
    default:
      return false;
  }
}

// Exclusion wins over the result state: an excluded sample with state 0 gets the "ex" tag, not
// "ok". States other than 0 and 1 get the "ex" tag as well.
const char* ResultTag(const ADP_ApplicationSamples_ST& sample) {
  if (sample.excluded != 0) return "content_bar_tag_ex";
  switch (sample.resultState) {
    case 0:
      return "content_bar_tag_ok";
    case 1:
      return "content_bar_tag_no";
    default:
      return "content_bar_tag_ex";
  }
}

// States 1 and 3 show the ok icon only if at least one of the three tolerance flags is set; state
// 1 with all three off gives the undefined icon. States beyond 0 to 3 count as not ok.
const char* ToleranceIcon(const ADP_ApplicationSamples_ST& sample) {
  const auto& tt = sample.targetTolerance;
  switch (sample.toleranceState) {
    case 1:
    case 3:
      return tt.toleranceSymmetric || tt.toleranceUpperOn || tt.toleranceLowOn ? "check_ok_header"
                                                                               : "check_undefined_header";
    case 0:
    case 2:
      return "check_undefined_header";
    default:
      return "check_nok_header";
  }
}

}  // namespace

SCR_AppResultOverviewPresenter_C::SCR_AppResultOverviewPresenter_C(int page) : SCR_ResultOverviewPagesBase_C(page) {}

SCR_AppResultOverviewPresenter_C::~SCR_AppResultOverviewPresenter_C() {
  m_result = BALApplicationResult{};
  // The centre type is kept in the shared data handler and outlives this object. It is reset here
  // because setActionBar takes its centre from there, and a page opened later would otherwise find
  // this page's icons.
  if (Data()->GetActionBarCenterTypeChanged() != QML_ActionBarCenter_E_NoneIconCenter)
    Data()->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
}

// ---------------------------------------------------------------- opening

void SCR_AppResultOverviewPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (!balanceAccessReady("initializeData")) return;
  // A negative index is raised to 0 before it is narrowed; -1 would otherwise turn into 65535 and
  // point far behind the series.
  m_detailsIndex = static_cast<uint16_t>(std::max(0, Context()->resultDetailsCurrentIndex()));
  m_appType = CurrentApplication();
  (void)m_balanceAccess->GetApplicationResult(m_result, m_appType);  // another type: an empty record
  // An empty series has no page to show, so pager and selection are reset and the paging below is
  // skipped.
  if (m_result.sampleCount == 0) {
    m_pager.Clear();
    m_selectedIndex = 0;
    return;
  }
  // The list is counted first, because the pager needs the number of items before it can find a
  // page.
  updateResultList();
  if (m_scrollToEnd) {
    m_pager.ShowLastPage();
  } else {
    // The position may be older than the series: a shorter one clamps to its last page.
    m_pager.ShowPageOf(m_detailsIndex);
  }
}

bool SCR_AppResultOverviewPresenter_C::readIdsAndSettings(const char* function) {
  if (!balanceAccessReady(function)) return false;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: the last ones stay
  auto settings = std::make_unique<BALTypes>();
  // When this read fails, the two flags keep their earlier values, and the callers return before
  // they build anything from them.
  if (!m_balanceAccess->GetAPPGeneralSettingData(*settings)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", function);
    return false;
  }
  APP_GeneralSetting_ST general{};
  // The settings arrive as raw bytes, and the general settings are taken from the start of the
  // buffer. The copy fills a properly typed record, so the buffer itself is never read as one.
  std::memcpy(&general, settings->bytes, sizeof general);
  m_seriesOn = general.measurementSeriesOn != 0;
  m_statisticsOn = general.statisticsOn != 0;
  return true;
}

void SCR_AppResultOverviewPresenter_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  if (!readIdsAndSettings("setupScreen")) return;
  Context()->set_isSeriesOn(m_seriesOn);
  // Takes over the tab held by the shared handler. This has to happen before tabOf is asked below,
  // which goes by the current tab index.
  setCurrentTabIndex(static_cast<QML_KeyEvent_E>(Data()->getTabIndex()));
  // The flag is written on both paths because it lives in the shared context: left alone, it could
  // still be true from an earlier visit to the identifications.
  if (tabCount() > 1 && tabOf(getCurrentTabIndex()) == Tab::Ids) {
    Context()->set_idsResultTab(true);
    setResultsIDsContentItems();
  } else {
    Context()->set_idsResultTab(false);
  }
}

void SCR_AppResultOverviewPresenter_C::updateResultList() {
  if (!ShowsThisList(m_appType)) return;
  // A series keeps its records either in samples or, for applications with their own record type,
  // in sampleList. Only when both are null is there no list, and then the pager keeps its old
  // count.
  if (m_result.samples == nullptr && m_result.sampleList == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "updateResultList");
    return;
  }
  // The snapshot's count is its list's size.
  m_pager.SetItems(m_result.sampleCount);
  Context()->set_resultSampleItemsNumber(m_pager.items());
}

// ---------------------------------------------------------------- tabs and bars

int SCR_AppResultOverviewPresenter_C::tabCount() const { return 1 + (statisticsOn() ? 1 : 0) + (idsOn() ? 1 : 0); }

// Maps a tab key to its content, which depends on the tabs in use. With statistics and IDs on,
// Tab2 is Statistics and Tab3 is Ids; with statistics off, Tab2 is Ids. If there is just one tab,
// every key means Samples. Keys that match nothing else come out as Ids, so a caller that builds
// content from a clicked key has to check its range first.
SCR_AppResultOverviewPresenter_C::Tab SCR_AppResultOverviewPresenter_C::tabOf(QML_KeyEvent_E tab) const {
  if (tabCount() == 1 || tab == QML_KeyEvent_E_Regular_Tab1) return Tab::Samples;
  if (statisticsOn() && tab == QML_KeyEvent_E_Regular_Tab2) return Tab::Statistics;
  return Tab::Ids;
}

void SCR_AppResultOverviewPresenter_C::setTabIndex() {
  if (!readIdsAndSettings("setTabIndex")) return;
  auto* data = Data();
  // The number drops to 0 while texts and icons change and gets its real value last, so no tab is
  // counted before its label is in place.
  data->set_tabItemNumber(0);
  const int count = tabCount();
  if (count > 1) {
    data->set_tabItem1Text(tr("Samples"));
    data->set_tabItem1Icon(Icon("list_numbered_samples_tab"));
    if (statisticsOn()) {
      data->set_tabItem2Text(tr("Statistics"));
      data->set_tabItem2Icon(Icon("statistics_tab"));
    }
    // The IDs move to the third place when statistics holds the second. This order has to match
    // tabOf, or a tab would open the content of another.
    if (idsOn() && statisticsOn()) {
      data->set_tabItem3Text(tr("IDs"));
      data->set_tabItem3Icon(Icon("generic_ID_tab"));
    } else if (idsOn()) {
      data->set_tabItem2Text(tr("IDs"));
      data->set_tabItem2Icon(Icon("generic_ID_tab"));
    }
  }
  data->set_tabItemNumber(count);
}

void SCR_AppResultOverviewPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  QString tab;
  // The tab comes from the shared handler, so a caller that switches tabs has to store the new
  // index there before it asks for the title.
  switch (tabOf(static_cast<QML_KeyEvent_E>(data->getTabIndex()))) {
    case Tab::Samples:
      tab = tr("Samples");
      break;
    case Tab::Statistics:
      tab = tr("Statistics");
      break;
    case Tab::Ids:
      tab = tr("Identifications");
      break;
  }
  const QString title = tr("Results") + QStringLiteral(" - ") + tab;
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

void SCR_AppResultOverviewPresenter_C::setActionBar() {
  if (!readIdsAndSettings("setActionBar")) return;
  // Read into a local record on purpose of the paging: m_result stays the snapshot that the pager
  // and the rows on screen were counted from, while the icons follow the present state of the
  // series.
  BALApplicationResult fresh{};
  (void)m_balanceAccess->GetApplicationResult(fresh, CurrentApplication());
  auto* data = Data();
  const bool ids = tabCount() > 1 && tabOf(static_cast<QML_KeyEvent_E>(data->getTabIndex())) == Tab::Ids;
  // The centre of the other tabs is set by the icons below.
  ResultSeries::SetActionBar(QML_ActionBarTop_E_CloseBackButton,
                             ids ? QML_ActionBarCenter_E_NoneIconCenter : data->GetActionBarCenterTypeChanged(),
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  if (!ids) setActionBarIcons(fresh.sampleCount != 0);
  data->set_saveButtonActive(true);
}

void SCR_AppResultOverviewPresenter_C::setActionBarIcons(bool hasResults) {
  if (!settingAccessReady("setActionBarIcons")) return;
  setDeleteAndPublishIcons(hasResults);
}

// ---------------------------------------------------------------- content

void SCR_AppResultOverviewPresenter_C::buildTab(Tab tab) {
  switch (tab) {
    case Tab::Samples:
      createSampleContentItems(Page_Action_E::Page_Action_None);
      break;
    case Tab::Statistics:
      createStatisticsContentItems();
      break;
    case Tab::Ids:
      setResultsIDsContentItems();
      break;
  }
}

void SCR_AppResultOverviewPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  // The tab argument is only checked for its range. What gets built at the end is the tab in
  // getCurrentTabIndex, which is also written back to the shared handler when the two differ.
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab4) return;
  if (!balanceAccessReady("createContentItems")) return;
  for (int t = QML_KeyEvent_E_Regular_Tab1; t <= QML_KeyEvent_E_Regular_Tab4; ++t)
    SCR_RegularBasePresenter_C::createContentItems(container, static_cast<QML_KeyEvent_E>(t));
  if (Data()->getTabIndex() != getCurrentTabIndex()) Data()->setTabIndex(getCurrentTabIndex());
  if (!readIdsAndSettings("createContentItems")) return;
  buildTab(tabOf(getCurrentTabIndex()));
}

void SCR_AppResultOverviewPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (!balanceAccessReady("handleTabItemClick")) return;
  // Stored first because setContentTitle and setActionBar read the tab from the shared handler;
  // called earlier, they would still describe the tab being left.
  if (Data()->getTabIndex() != tab) Data()->setTabIndex(tab);
  setContentTitle();
  setActionBar();
  if (!readIdsAndSettings("handleTabItemClick")) return;
  // Accepts only keys of tabs that exist now: with two tabs, Tab1 and Tab2 pass and Tab3 is
  // dropped. The current tab is changed only after this check.
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab1 + tabCount() - 1) return;
  setCurrentTabIndex(static_cast<QML_KeyEvent_E>(Data()->getTabIndex()));
  const Tab shown = tabOf(getCurrentTabIndex());
  Context()->set_idsResultTab(shown == Tab::Ids);
  buildTab(shown);
}

void SCR_AppResultOverviewPresenter_C::createSampleContentItems(Page_Action_E action) {
  QObject* container = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  if (container == nullptr) return;
  removeAllItems(container);
  // Both counts are checked, as the pager may have been cleared or never filled although the
  // snapshot holds samples. The message then replaces the list, and the first of the two centre
  // icons is set inactive.
  if (m_pager.items() == 0 || m_result.sampleCount == 0) {
    createPureTitleTextItem(container, tr("No results."));
    Data()->set_ActionBarTwoCenter21IconState(kStateInactive);
    return;
  }
  switch (m_appType) {
    case APP_TYPE_WEIGHING:
    case APP_TYPE_PIECE_COUNTING:
    case APP_TYPE_DYNAMIC_WEIGHING:
    case APP_TYPE_CHECK_WEIGHING:
      createApplicationSampleContentItems(container);
      break;
    case APP_TYPE_DENSITY:
      createDensitySampleContentItems(container);
      break;
    case APP_TYPE_BACK_WEIGHING:
      createBackWeighingSampleContentItems(container);
      break;
    default:
      return;
  }
  // Comes last, since a scroll position only makes sense once the rows exist.
  setScrollPosition(action);
}

void SCR_AppResultOverviewPresenter_C::createApplicationSampleContentItems(QObject* container) {
  if (m_result.samples == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s",
                      "createApplicationSampleContentItems");
    return;
  }
  // The page is clamped to the snapshot the list was counted from.
  m_pager.SetItems(m_result.sampleCount);
  // Counts rows on screen, not samples. On a later page the "previous" row takes 0 and the first
  // sample gets 1; on the first page the first sample itself gets 0.
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  // The extra tolerance icon depends on the page that is open, not on the application type.
  const bool checkWeighing = m_screenId == kCheckWeighingOverview;
  const int first = m_pager.firstSample();
  for (int i = first; i < first + ResultSeries::kPageSize; ++i) {
    const ADP_ApplicationSamples_ST* sample = ResultSeries::SampleAt(m_result, i);
    // The last page may be only partly filled, so the loop ends at the first index behind the
    // series. Returning also skips the "next" row, which has no place on a last page.
    if (sample == nullptr || i >= m_pager.items()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "i: %d >= m_itemNumber: %d", i, m_pager.items());
      return;
    }
    // Numbers run through the whole series and start at 1: the sample at index 0 is shown as 1,
    // whichever page it is on.
    const QString number = QString::number(i + 1);
    const QString name = ResultSeries::Text(sample->designation);
    const QString value = ResultSeries::Text(sample->displayText);
    if (checkWeighing) {
      createResultWithIDValueRightTwoIconsNewItem(container, listIndex++, ResultTag(*sample), number, name, value,
                                                  ToleranceIcon(*sample), "drill_down_header", State_AE);
    } else {
      createResultWithIDValueNewItem(container, listIndex++, ResultTag(*sample), number, name, value,
                                     "drill_down_header", State_AE);
    }
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
}

template <typename Sample, typename Row>
void SCR_AppResultOverviewPresenter_C::createOwnSampleItems(QObject* container, const char* function, Row row) {
  // sampleList carries no type, so this cast is unchecked: Sample has to be the record type of the
  // application that filled the list. createSampleContentItems ensures the match by choosing the
  // caller from m_appType.
  const auto* list = static_cast<const Sample*>(m_result.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", function);
    return;
  }
  m_pager.SetItems(m_result.sampleCount);
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  const int first = m_pager.firstSample();
  for (int i = first; i < first + ResultSeries::kPageSize; ++i) {
    const Sample* sample = ResultSeries::SampleAt(list, m_result.sampleCount, i);
    if (sample == nullptr || i >= m_pager.items()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "i: %d >= m_itemNumber: %d", i, m_pager.items());
      return;
    }
    // The row callback gets the position on screen and the index in the series separately, because
    // they differ as soon as a "previous" row or a later page is shown.
    row(listIndex++, i, *sample);
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
}

void SCR_AppResultOverviewPresenter_C::createDensitySampleContentItems(QObject* container) {
  createOwnSampleItems<ADP_DensitySamples_ST>(
      container, "createDensitySampleContentItems", [&](int index, int i, const ADP_DensitySamples_ST& s) {
        // Follows the same order as ResultTag, but reads the density record, which is a different
        // type.
        const char* tag = s.excluded != 0      ? "content_bar_tag_ex"
                          : s.resultState == 0 ? "content_bar_tag_ok"
                          : s.resultState == 1 ? "content_bar_tag_no"
                                               : "content_bar_tag_ex";
        createResultWithIDValueNewItem(container, index, tag, QString::number(i + 1), ResultSeries::Text(s.sampleId),
                                       ResultSeries::Text(s.densityCopy), "drill_down_header", State_AE);
      });
}

void SCR_AppResultOverviewPresenter_C::createBackWeighingSampleContentItems(QObject* container) {
  createOwnSampleItems<ADP_BackWeighingSamples_ST>(
      container, "createBackWeighingSampleContentItems", [&](int index, int i, const ADP_BackWeighingSamples_ST& s) {
        // Validity is asked first, so a sample without a valid difference is tagged undefined even
        // if it is excluded. Unlike the other lists, any result state except 0 gives the "no" tag
        // here.
        const char* tag = s.differenceValid == 0 ? "content_bar_tag_undefined"
                          : s.excluded != 0      ? "content_bar_tag_ex"
                          : s.resultState == 0   ? "content_bar_tag_ok"
                                                 : "content_bar_tag_no";
        // An empty text is shown as three dashes, so the row reads "δ = ---" and does not end
        // after the equals sign.
        const QString difference = ResultSeries::Text(s.differenceText);
        createResultWithIDValueNewItem(
            container, index, tag, QString::number(i + 1), ResultSeries::Text(s.designation),
            QStringLiteral("δ = ") + (difference.isEmpty() ? QStringLiteral("---") : difference), "drill_down_header",
            State_AE);
      });
}

void SCR_AppResultOverviewPresenter_C::createStatisticsContentItems() {
  if (!balanceAccessReady("createStatisticsContentItems")) return;
  // Statistics are drawn into the container of the current tab, so that has to be set before this
  // is called.
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  // The figures come from a fresh read and may therefore cover more or fewer samples than the
  // snapshot behind the sample list.
  BALApplicationResult fresh{};
  (void)m_balanceAccess->GetApplicationResult(fresh, CurrentApplication());
  if (fresh.statisticsCount == 0) {
    createPureTitleTextItem(container, tr("No results."));
    return;
  }
  const bool back = m_appType == APP_TYPE_BACK_WEIGHING;
  const bool one = fresh.statisticsCount == 1;
  // The leading blank belongs to the translated word, as it is joined straight to the number: a
  // back weighing count of 3 gives "3 differences", a count of 1 gives "1 difference".
  const QString word = back ? (one ? tr(" difference") : tr(" differences")) : (one ? tr(" sample") : tr(" samples"));
  const QString average = ResultSeries::Text(fresh.mean);
  // A mean that starts with a blank is treated as having no value and appears as dashes in the
  // heading. The "Average x" row below shows the text as it was read.
  const QString mean =
      QStringLiteral("x̅ = ") + (average.startsWith(QLatin1Char(' ')) ? QStringLiteral("---") : average);
  createPanelItemTop(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, 0, QString::number(fresh.statisticsCount) + word, mean, State_AN,
                                         false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  const bool density = m_appType == APP_TYPE_DENSITY;
  // Index 0 is taken by the heading panel, so the rows start at 1 and each call to row moves on by
  // one.
  int index = 1;
  auto row = [&](const QString& label, const QString& value) {
    createPanelItemCenter(container, index++, label, value, false, State_AN);
  };
  row(tr("Count"), QString::number(fresh.statisticsCount));
  // Density has no sum row. The rows after it close up: Minimum gets index 2 there and index 3
  // otherwise.
  if (!density) row(tr("Sum"), ResultSeries::Text(fresh.sum));
  row(tr("Minimum"), ResultSeries::Text(fresh.minimum));
  row(tr("Maximum"), ResultSeries::Text(fresh.maximum));
  row(tr("Range"), ResultSeries::Text(fresh.range));
  row(tr("Average x"), average);
  row(tr("Standard deviation"), ResultSeries::Text(fresh.deviation));
  row(tr("Rel. standard deviation"), ResultSeries::Text(fresh.relativeDeviation));
  createPanelItemBottom(container, State_AN);
}

void SCR_AppResultOverviewPresenter_C::setResultsIDsContentItems() {
  if (!balanceAccessReady("setResultsIDsContentItems")) return;
  if (!settingAccessReady("setResultsIDsContentItems")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  const uint16_t item = APP_UserApplBase_C::IdentificationItem(m_appType);
  // An item of 0 means there is no identification record to read for this application, so nothing
  // is drawn.
  if (item == 0) return;
  auto buffer = std::make_unique<BALTypes>();
  (void)m_settingAccess->GetUserSettingData(item, *buffer);  // unread: a cleared record
  APP_AppIdentificationsData_ST settings{};
  std::memcpy(&settings, buffer->bytes, sizeof settings);
  // The item count comes from the pager, so it belongs to the snapshot and not to a fresh read of
  // the series.
  m_idsUnchanged = ResultSeries::ShowNextIds(m_idsData, settings, m_pager.items());
}

// ---------------------------------------------------------------- clicks and keys

void SCR_AppResultOverviewPresenter_C::contentItemClicked(int tab, int itemIndex) {
  if (!ShowsThisList(m_appType)) return;
  // When the click does not lead to a sample, chooseSample returns false and no details page is
  // opened.
  if (!chooseSample(tab, itemIndex)) return;
  int details = 104;
  // The screen is asked before the application type: on page 100 the details are page 105 whatever
  // type is held. Elsewhere density leads to 106, back weighing to 451 and the remaining types to
  // 104.
  if (m_screenId == kCheckWeighingOverview) {
    details = 105;
  } else if (m_appType == APP_TYPE_DENSITY) {
    details = 106;
  } else if (m_appType == APP_TYPE_BACK_WEIGHING) {
    details = 451;
  }
  Screens()->showScreen(details, true);
}

bool SCR_AppResultOverviewPresenter_C::mayDelete(const char* function) const {
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "no right to delete results, function: %s", function);
  return false;
}

void SCR_AppResultOverviewPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    // Cancel is logged and ends here; it does not reach the base class as the keys in the default
    // branch do.
    case QML_KeyEvent_E_Regular_Cancel:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      // A single centre button serves two purposes, and m_deleteMode tells which one is active.
      // Deleting only brings up the warning here; the sample is removed in deleteLastResultItem
      // once the message is answered.
      if (m_deleteMode) {
        if (mayDelete("handleKeyEvent")) SCR_MessagePresenter_C::Instance()->showDeleteResultItemButtonWarning();
      } else if (balanceAccessReady("handleKeyEvent")) {
        (void)m_balanceAccess->PrintActivityResult(m_appType);  // its start comes back as event 132
      }
      return;
    // With two centre buttons each purpose has its own key, so m_deleteMode is not asked: this one
    // prints and the next one deletes.
    case QML_KeyEvent_E_ActionBarCenter21:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->PrintActivityResult(m_appType);
      return;
    case QML_KeyEvent_E_ActionBarCenter22:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (mayDelete("handleKeyEvent")) SCR_MessagePresenter_C::Instance()->showDeleteResultItemButtonWarning();
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

void SCR_AppResultOverviewPresenter_C::deleteLastResultItem() {
  if (!balanceAccessReady("deleteLastResultItem")) return;
  if (!mayDelete("deleteLastResultItem")) return;
  (void)m_balanceAccess->deleteLastSample();  // nothing to delete: the series stays as it is
  (void)m_balanceAccess->GetApplicationResult(m_result, CurrentApplication());
  Data()->set_ActionBarTwoCenter21IconState(kStateInactive);
  // The snapshot has just been read again. The new count goes into the pager before
  // LastSampleRemoved adjusts the position, and a series that is now empty resets pager and
  // selection as on opening.
  if (m_result.sampleCount != 0) {
    updateResultList();
    m_pager.LastSampleRemoved(m_result.sampleCount);
  } else {
    m_pager.Clear();
    m_selectedIndex = 0;
  }
  // Brings the buttons into line with the remaining samples and also reloads the settings flags,
  // on which the tabOf calls below depend.
  setActionBar();
  // The identifications do not change with the series.
  if (tabOf(getCurrentTabIndex()) != Tab::Ids) buildTab(tabOf(getCurrentTabIndex()));
}

}  // namespace HMI
