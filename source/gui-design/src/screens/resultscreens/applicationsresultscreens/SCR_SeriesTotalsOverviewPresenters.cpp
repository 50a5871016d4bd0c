#include "screens/resultscreens/applicationsresultscreens/SCR_SeriesTotalsOverviewPresenters.h"

#include <algorithm>
#include <cstring>
#include <memory>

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
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_SeriesTotalsOverviewPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using namespace BalanceBusiness;

constexpr int kStateActive = 0;
constexpr int kStateInactive = 3;
constexpr int32_t kTareEntry = 3;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

const char* ResultTag(int32_t state) {
  switch (state) {
    case 0:
      return "content_bar_tag_ok";
    case 1:
      return "content_bar_tag_no";
    default:
      return "content_bar_tag_ex";
  }
}

void SetCenter(int center) {
  if (Data()->GetActionBarCenterTypeChanged() != center) Data()->SetActionBarCenterTypeChanged(center);
}

// The count header of a summary: " sample" for fewer than two.
QString CountHeader(uint16_t count, const QString& one, const QString& many) {
  return QString::number(count) + (count < 2 ? one : many);
}

}  // namespace

SCR_SeriesTotalsOverviewBase_C::SCR_SeriesTotalsOverviewBase_C(int page, APP_ApplicationType_E type,
                                                               uint16_t idSettings)
    : SCR_ResultOverviewPagesBase_C(page), m_type(type), m_idSettings(idSettings) {}

SCR_SeriesTotalsOverviewBase_C::~SCR_SeriesTotalsOverviewBase_C() {
  m_result = BALApplicationResult{};
  m_idsData = APP_AppIdentificationsData_ST{};
  if (m_seriesSaved) Context()->set_isSeriesOn(m_savedSeriesOn);
}

// ---------------------------------------------------------------- opening

void SCR_SeriesTotalsOverviewBase_C::clearList() {
  m_pager.Clear();
  m_selectedIndex = 0;
}

void SCR_SeriesTotalsOverviewBase_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  if (!balanceAccessReady("initializeData")) return;
  m_detailsIndex = static_cast<uint16_t>(std::max(0, Context()->resultDetailsCurrentIndex()));
  // Only what opening found: later shows see the flag this page forced on.
  if (!m_seriesSaved) {
    m_savedSeriesOn = Context()->isSeriesOn();
    m_seriesSaved = true;
  }
  (void)m_balanceAccess->GetApplicationResult(m_result, m_type);  // another type: an empty record
  if (!acceptable(m_result, "initializeData")) return;
  if (entriesOf(m_result) == 0) {
    clearList();
    return;
  }
  updateResultList();
  if (m_scrollToEnd) {
    m_pager.ShowLastPage();
  } else {
    m_pager.ShowPageOf(m_detailsIndex);  // a shorter series clamps to its last page
  }
}

void SCR_SeriesTotalsOverviewBase_C::updateResultList() {
  if (m_result.sampleList == nullptr && m_result.samples == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "updateResultList");
    return;
  }
  m_pager.SetItems(static_cast<uint16_t>(entriesOf(m_result)));
  if (Context()->resultSampleItemsNumber() != m_pager.items()) Context()->set_resultSampleItemsNumber(m_pager.items());
  afterListUpdate();
}

void SCR_SeriesTotalsOverviewBase_C::setupScreen() {
  SCR_SettingBasePresenter_C::setupScreen();
  if (!balanceAccessReady("setupScreen")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  auto settings = std::make_unique<BALTypes>();
  if (!m_balanceAccess->GetAPPGeneralSettingData(*settings)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", "setupScreen");
    return;
  }
  // The identifications view applies its rules for a running series.
  if (!Context()->isSeriesOn()) Context()->set_isSeriesOn(true);
  setCurrentTabIndex(static_cast<QML_KeyEvent_E>(Data()->getTabIndex()));
  if (idsOn() && getCurrentTabIndex() == QML_KeyEvent_E_Regular_Tab3) {
    Context()->set_idsResultTab(true);
    setResultsIDsContentItems();
  } else {
    Context()->set_idsResultTab(false);
  }
}

// ---------------------------------------------------------------- tabs and bars

SCR_SeriesTotalsOverviewBase_C::Tab SCR_SeriesTotalsOverviewBase_C::tabOf(int tab) const {
  switch (tab) {
    case QML_KeyEvent_E_Regular_Tab1:
      return Tab::Samples;
    case QML_KeyEvent_E_Regular_Tab2:
      return Tab::Summary;
    case QML_KeyEvent_E_Regular_Tab3:
      return idsOn() ? Tab::Ids : Tab::None;
    default:
      return Tab::None;
  }
}

void SCR_SeriesTotalsOverviewBase_C::setTabIndex() {
  if (!balanceAccessReady("setTabIndex")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_tabItem1Text(tr("Samples"));
  data->set_tabItem1Icon(Icon("list_numbered_samples_tab"));
  data->set_tabItem2Text(tr("Summary"));
  data->set_tabItem2Icon(Icon("result_summary_tab"));
  if (idsOn()) {
    data->set_tabItem3Text(tr("IDs"));
    data->set_tabItem3Icon(Icon("generic_ID_tab"));
  }
  data->set_tabItemNumber(idsOn() ? 3 : 2);
}

void SCR_SeriesTotalsOverviewBase_C::setContentTitle() {
  if (!balanceAccessReady("setContentTitle")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  QString tab;
  switch (data->getTabIndex()) {
    case QML_KeyEvent_E_Regular_Tab1:
      tab = tr("Samples");
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      tab = tr("Summary");
      break;
    default:
      tab = tr("Identifications");
      break;
  }
  const QString title = tr("Results") + QStringLiteral(" - ") + tab;
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

bool SCR_SeriesTotalsOverviewBase_C::publishOffered() const { return m_settingAccess->IsPublishIconShowInScreen(); }

bool SCR_SeriesTotalsOverviewBase_C::mayDelete(const char* function) {
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "no right to delete results, function: %s", function);
  return false;
}

void SCR_SeriesTotalsOverviewBase_C::setActionBar() {
  if (!balanceAccessReady("setActionBar")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  BALApplicationResult fresh{};
  (void)m_balanceAccess->GetApplicationResult(fresh, m_type);
  auto* data = Data();
  m_summaryPublish = false;
  ResultSeries::SetActionBar(QML_ActionBarTop_E_CloseBackButton, data->GetActionBarCenterTypeChanged(),
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  switch (data->getTabIndex()) {
    case QML_KeyEvent_E_Regular_Tab1:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "==>QML_KeyEvent_E_Regular_Tab1");
      setActionBarIcons(fresh);
      break;
    case QML_KeyEvent_E_Regular_Tab2: {
      if (!settingAccessReady("setActionBar")) return;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "==>QML_KeyEvent_E_Regular_Tab2");
      m_deleteMode = false;
      if (!publishOffered()) {
        SetCenter(QML_ActionBarCenter_E_NoneIconCenter);
        break;
      }
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "==>PublishIconShow========================");
      data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
      if (entriesOf(fresh) != 0 && m_settingAccess->isMultiWeighingPublishEnable()) {
        m_summaryPublish = true;
        data->set_ActionBarOneCenterIconState(kStateActive);
      } else {
        data->set_ActionBarOneCenterIconState(kStateInactive);
      }
      SetCenter(summaryPublishCenter());
      break;
    }
    default:
      m_deleteMode = false;
      SetCenter(QML_ActionBarCenter_E_NoneIconCenter);
      break;
  }
  data->set_saveButtonActive(true);
}

// ---------------------------------------------------------------- content

void SCR_SeriesTotalsOverviewBase_C::showTab(QML_KeyEvent_E tab) {
  switch (tabOf(tab)) {
    case Tab::Samples:
      Context()->set_idsResultTab(false);
      createSampleContentItems(Page_Action_E::Page_Action_None);
      break;
    case Tab::Summary:
      Context()->set_idsResultTab(false);
      createSummaryContentItems();
      break;
    case Tab::Ids:
      Context()->set_idsResultTab(true);
      setResultsIDsContentItems();
      break;
    case Tab::None:
      break;
  }
}

void SCR_SeriesTotalsOverviewBase_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab4) return;
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createContentItems");
    return;
  }
  for (int t = QML_KeyEvent_E_Regular_Tab1; t <= QML_KeyEvent_E_Regular_Tab4; ++t)
    SCR_RegularBasePresenter_C::createContentItems(container, static_cast<QML_KeyEvent_E>(t));
  if (Data()->getTabIndex() != getCurrentTabIndex()) Data()->setTabIndex(getCurrentTabIndex());
  if (!balanceAccessReady("createContentItems")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  showTab(getCurrentTabIndex());
}

void SCR_SeriesTotalsOverviewBase_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (Data()->getTabIndex() != tab) Data()->setTabIndex(tab);
  setContentTitle();
  setActionBar();
  if (!balanceAccessReady("handleTabItemClick")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  setCurrentTabIndex(static_cast<QML_KeyEvent_E>(Data()->getTabIndex()));
  showTab(getCurrentTabIndex());
}

void SCR_SeriesTotalsOverviewBase_C::createSampleContentItems(Page_Action_E action) {
  QObject* container = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  if (container == nullptr) return;
  removeAllItems(container);
  if (m_pager.items() == 0 || entriesOf(m_result) == 0) {
    createPureTitleTextItem(container, tr("No results."));
    Data()->set_ActionBarTwoCenter21IconState(kStateInactive);
    return;
  }
  if (m_result.sampleList == nullptr && m_result.samples == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "createSampleContentItems");
    return;
  }
  // The page is clamped to the snapshot the list was counted from.
  m_pager.SetItems(static_cast<uint16_t>(entriesOf(m_result)));
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "currentPageStartIndex:%d", m_pager.firstSample());
  createEntryItems(container);
  setScrollPosition(action);
}

void SCR_SeriesTotalsOverviewBase_C::createSummaryContentItems() {
  if (!balanceAccessReady("createSummaryContentItems")) return;
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  BALApplicationResult fresh{};
  (void)m_balanceAccess->GetApplicationResult(fresh, m_type);
  if (!acceptable(fresh, "createSummaryContentItems")) return;
  if (entriesOf(fresh) == 0) {
    createPureTitleTextItem(container, tr("No results."));
    return;
  }
  createSummaryItems(container, fresh);
}

void SCR_SeriesTotalsOverviewBase_C::setResultsIDsContentItems() {
  if (!balanceAccessReady("setResultsIDsContentItems")) return;
  if (!settingAccessReady("setResultsIDsContentItems")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);
  auto buffer = std::make_unique<BALTypes>();
  (void)m_settingAccess->GetUserSettingData(m_idSettings, *buffer);  // unread: a cleared record
  APP_AppIdentificationsData_ST settings{};
  std::memcpy(&settings, buffer->bytes, sizeof settings);
  m_idsUnchanged = ResultSeries::ShowNextIds(m_idsData, settings, m_pager.items());
}

// ---------------------------------------------------------------- clicks and keys

void SCR_SeriesTotalsOverviewBase_C::contentItemClicked(int tab, int itemIndex) {
  if (!chooseSample(tab, itemIndex)) return;
  Screens()->showScreen(detailsPage(), true);
}

void SCR_SeriesTotalsOverviewBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (m_summaryPublish) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "summary print!");
        if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->PrintActivityResult(CurrentApplication());
      } else if (m_deleteMode) {
        if (mayDelete("handleKeyEvent")) SCR_MessagePresenter_C::Instance()->showDeleteResultItemButtonWarning();
      } else if (balanceAccessReady("handleKeyEvent")) {
        (void)m_balanceAccess->PrintActivityResult(CurrentApplication());  // its start comes back as event 132
      }
      return;
    case QML_KeyEvent_E_ActionBarCenter21:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->PrintActivityResult(CurrentApplication());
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

void SCR_SeriesTotalsOverviewBase_C::deleteLastResultItem() {
  if (!balanceAccessReady("deleteLastResultItem")) return;
  if (!mayDelete("deleteLastResultItem")) return;
  (void)m_balanceAccess->deleteLastSample();  // a tare entry last: the application keeps it
  (void)m_balanceAccess->GetApplicationResult(m_result, m_type);
  if (!acceptable(m_result, "deleteLastResultItem")) return;
  Data()->set_ActionBarTwoCenter21IconState(kStateInactive);
  const int entries = entriesOf(m_result);
  if (entries != 0) {
    updateResultList();
    m_pager.LastSampleRemoved(static_cast<uint16_t>(entries));
  } else {
    clearList();
  }
  setActionBar();
  if (getCurrentTabIndex() == QML_KeyEvent_E_Regular_Tab1) createSampleContentItems(Page_Action_E::Page_Action_None);
}

// ---------------------------------------------------------------- formulation

SCR_FormulationResultOverviewPresenter_C::SCR_FormulationResultOverviewPresenter_C(int page)
    : SCR_SeriesTotalsOverviewBase_C(page, APP_TYPE_FORMULATION, 61304) {}

int SCR_FormulationResultOverviewPresenter_C::entriesOf(const BALApplicationResult& result) const {
  return result.sampleCount + result.tareCount;
}

bool SCR_FormulationResultOverviewPresenter_C::acceptable(const BALApplicationResult& result,
                                                          const char* function) const {
  if (result.sampleCount <= kMaxComponents) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "function: %s, line: %d, samplecount: %d", function, __LINE__,
                    static_cast<int>(result.sampleCount));
  return false;
}

int SCR_FormulationResultOverviewPresenter_C::summaryPublishCenter() const {
  return QML_ActionBarCenter_E_OneIconCenter;
}

void SCR_FormulationResultOverviewPresenter_C::createEntryItems(QObject* container) {
  const auto* list = static_cast<const ADP_FormulationSamples_ST*>(m_result.sampleList);
  const auto count = static_cast<uint16_t>(entriesOf(m_result));
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  const int first = m_pager.firstSample();
  for (int i = first; i < first + ResultSeries::kPageSize; ++i) {
    const ADP_FormulationSamples_ST* entry = ResultSeries::SampleAt(list, count, i);
    if (entry == nullptr || i >= m_pager.items()) return;  // the list ended early
    const QString number = QString::number(entry->number);
    const QString value = ResultSeries::Text(entry->displayText);
    if (entry->kind == kTareEntry) {
      // Read like the others, but never opened: no icons, not clickable.
      createResultTagWithIDValueNewItem(container, listIndex++, "", number, tr("T"), QString(), value, "", State_AN);
      continue;
    }
    static const char* const kTags[] = {QT_TR_NOOP("N"), QT_TR_NOOP("G"), QT_TR_NOOP("F")};
    const QString tag = entry->kind >= 0 && entry->kind < 3 ? tr(kTags[entry->kind]) : QString();
    createResultTagWithIDValueNewItem(container, listIndex++, ResultTag(entry->resultState), number, tag,
                                      ResultSeries::Text(entry->sampleId), value, "drill_down_header", State_AE);
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
}

void SCR_FormulationResultOverviewPresenter_C::createSummaryItems(QObject* container,
                                                                  const BALApplicationResult& result) {
  createPanelItemTop(container, State_AN);
  createPanelItemCenterHeight2(container, 0, CountHeader(result.sampleCount, tr(" sample"), tr(" samples")), "",
                               State_AN);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  if (result.tareCount != 0) {
    createPanelItemCenter(container, 1, tr("Net total"), ResultSeries::Text(result.sum), false, State_AN);
    createPanelItemCenter(container, 2, tr("Tare total"), ResultSeries::Text(result.tareTotal), false, State_AN);
    createPanelItemCenter(container, 3, tr("Gross total"), ResultSeries::Text(result.grossTotal), false, State_AN);
  } else {
    createPanelItemLabelValueCenterHeight2(container, 1, tr("Gross total"), ResultSeries::Text(result.grossTotal),
                                           State_AN, false);
  }
  createPanelItemBottom(container, State_AN);
}

void SCR_FormulationResultOverviewPresenter_C::setActionBarIcons(const BALApplicationResult& result) {
  if (!acceptable(result, "setActionBarIcons")) return;
  const bool entries = entriesOf(result) != 0;
  bool lastIsTare = false;
  if (entries && result.tareCount != 0) {
    const auto* list = static_cast<const ADP_FormulationSamples_ST*>(result.sampleList);
    if (list == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "setActionBarIcons");
      return;
    }
    lastIsTare = list[entriesOf(result) - 1].kind == kTareEntry;
  }
  if (!settingAccessReady("setActionBarIcons")) return;
  auto* data = Data();
  const bool offered = publishOffered();
  const int publishState = entries && m_settingAccess->isMultiWeighingPublishEnable() ? kStateActive : kStateInactive;
  m_deleteMode = false;
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
    // The last result can only be deleted while the newest entry is a component.
    const int deleteState = entries && !lastIsTare ? kStateActive : kStateInactive;
    if (offered) {
      center = QML_ActionBarCenter_E_TwoIconCenter;
      data->set_ActionBarTwoCenter22IconSource(Icon("list_numbered_delete_action_center_21"));
      data->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
      data->set_ActionBarTwoCenter22IconState(deleteState);
      data->set_ActionBarTwoCenter21IconState(publishState);
    } else {
      center = QML_ActionBarCenter_E_OneIconCenter;
      data->set_ActionBarOneCenterIconSource(Icon("list_numbered_delete_action_center_21"));
      data->set_ActionBarOneCenterIconState(deleteState);
      m_deleteMode = true;
    }
  } else if (offered) {
    center = QML_ActionBarCenter_E_OneIconCenter;
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_21"));
    data->set_ActionBarOneCenterIconState(publishState);
  }
  SetCenter(center);
}

// ---------------------------------------------------------------- totaling

SCR_TotalingResultOverviewPresenter_C::SCR_TotalingResultOverviewPresenter_C(int page)
    : SCR_SeriesTotalsOverviewBase_C(page, APP_TYPE_TOTALING, 61307) {}

void SCR_TotalingResultOverviewPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (!balanceAccessReady("handleKeyEvent")) return;
  SCR_SeriesTotalsOverviewBase_C::handleKeyEvent(key);
}

int SCR_TotalingResultOverviewPresenter_C::summaryPublishCenter() const {
  return QML_ActionBarCenter_E_PureOneIconCenter;
}

void SCR_TotalingResultOverviewPresenter_C::afterListUpdate() {
  m_anySampleTared = false;
  for (int i = 0; i < m_pager.items(); ++i) {
    const ADP_ApplicationSamples_ST* sample = ResultSeries::SampleAt(m_result, i);
    if (sample == nullptr) break;
    if (sample->netFlag != 0) {
      m_anySampleTared = true;
      break;
    }
  }
}

void SCR_TotalingResultOverviewPresenter_C::createEntryItems(QObject* container) {
  int listIndex = 0;
  if (m_pager.hasPreviousItem())
    createLeftIconLabelNewItem(container, listIndex++, "up_header", tr("Show previous items"), State_AE);
  const int first = m_pager.firstSample();
  for (int i = first; i < first + ResultSeries::kPageSize; ++i) {
    const ADP_ApplicationSamples_ST* sample = ResultSeries::SampleAt(m_result, i);
    if (sample == nullptr || i >= m_pager.items()) return;  // the list ended early
    createResultTagWithIDValueNewItem(container, listIndex++, ResultTag(sample->resultState), QString::number(i + 1),
                                      sample->netFlag != 0 ? tr("N") : tr("G"), ResultSeries::Text(sample->designation),
                                      ResultSeries::Text(sample->displayText), "drill_down_header", State_AE);
  }
  if (m_pager.hasNextItem())
    createLeftIconLabelNewItem(container, listIndex, "down_header", tr("Show next items"), State_AE);
}

void SCR_TotalingResultOverviewPresenter_C::createSummaryItems(QObject* container, const BALApplicationResult& result) {
  createPanelItemTop(container, State_AN);
  createPanelItemCenterHeight2(container, 0, CountHeader(result.sampleCount, tr(" sample"), tr(" samples")), "",
                               State_AN);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, 1, m_anySampleTared ? tr("Net total") : tr("Gross total"),
                                         ResultSeries::Text(result.sum), State_AN, false);
  createPanelItemBottom(container, State_AN);
}

void SCR_TotalingResultOverviewPresenter_C::setActionBarIcons(const BALApplicationResult& result) {
  if (!settingAccessReady("setActionBarIcons")) return;
  setDeleteAndPublishIcons(result.sampleCount != 0);
}

}  // namespace HMI
