/*
 * Builds the details page of one formulation entry from a snapshot of the series. The position
 * lives in the contextual settings and not in this class, so title, action bar, rows and clicks
 * each take it from there and pass it to getResultElement, which replaces m_result and
 * m_pResultList. A forward or backward key runs step, which moves the position first and then
 * makes rows, title and number again. m_idItemIndex links the rows to the clicks: it holds the row
 * of the identification block from the last build.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_FormulationResultSampleDetailsPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_FormulationResultSampleDetailsPresenter.cpp";
// The qualified class name, which is also the context tr() uses in this class. The shared state
// texts are given it because they are made outside the class.
constexpr const char* kContext = "HMI::SCR_FormulationResultSampleDetailsPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;

constexpr int kFullTextPage = 111;
// Compared with the kind of an entry; step passes over entries of this kind.
constexpr int32_t kTareEntry = 3;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// The caller hands in its own line and name, because __LINE__ in here would log the same place for
// every caller.
void LogEnd(int line, const char* function) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, "fun: %s, line: %d, iter == m_pResultList->end()", function, line);
}

}  // namespace

SCR_FormulationResultSampleDetailsPresenter_C::SCR_FormulationResultSampleDetailsPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

// Both members are cleared first, so on every early return m_pResultList is null, and without
// balance access entries() is 0 as well. Code that uses entries() or m_result after this call
// works on the snapshot read here, not on an earlier one.
const ADP_FormulationSamples_ST* SCR_FormulationResultSampleDetailsPresenter_C::getResultElement(int position) {
  m_result = BALApplicationResult{};
  m_pResultList = nullptr;
  if (!balanceAccessReady("getResultElement")) return nullptr;
  // Formulation's result whatever application is selected: another one gives an empty record.
  (void)m_balanceAccess->GetApplicationResult(m_result, APP_TYPE_FORMULATION);
  m_pResultList = static_cast<const ADP_FormulationSamples_ST*>(m_result.sampleList);
  if (m_pResultList == nullptr) {
    // A null list is normal for a series without entries; it is logged only when the counts say
    // there should be some.
    if (entries() > 0)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pResultList is null, function: %s", "getResultElement");
    return nullptr;
  }
  // The list holds components and tare entries together, so the bound is the sum of both: 3
  // components and 2 tares give the positions 0 to 4.
  return ResultSeries::SampleAt(m_pResultList, static_cast<uint16_t>(entries()), position);
}

void SCR_FormulationResultSampleDetailsPresenter_C::initializeData() {
  if (!settingAccessReady("initializeData")) return;
  if (!balanceAccessReady("initializeData")) return;
  // The base is set up first; the read of position 0 after it only fills the snapshot, and the
  // entry it returns is not needed.
  SCR_SettingBasePresenter_C::initializeData();
  (void)getResultElement(0);
}

// ---------------------------------------------------------------- state texts

QString SCR_FormulationResultSampleDetailsPresenter_C::convertResultStateToString(int state) const {
  return ResultSeries::ResultStateText(kContext, state);
}
QString SCR_FormulationResultSampleDetailsPresenter_C::convertLevelStateToString(int state) const {
  return ResultSeries::LevelStateText(kContext, state);
}
QString SCR_FormulationResultSampleDetailsPresenter_C::convertSmallestNetWeightStateToString(int state) const {
  return ResultSeries::SmallestNetWeightStateText(kContext, state);
}
QString SCR_FormulationResultSampleDetailsPresenter_C::convertToleranceStateToString(int state) const {
  return ResultSeries::ToleranceStateText(kContext, state, "Undefined");
}

// ---------------------------------------------------------------- bars

void SCR_FormulationResultSampleDetailsPresenter_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; the overview below may have left its own
  Data()->set_titleBarTopIcon(Icon("list_numbered_samples_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_FormulationResultSampleDetailsPresenter_C::setContentTitle() {
  const ADP_FormulationSamples_ST* entry = getResultElement(Context()->resultDetailsCurrentIndex());
  // Without an entry the title already shown is left as it is.
  if (entry == nullptr) {
    LogEnd(__LINE__, "setContentTitle");
    return;
  }
  // Number and sample ID, parted by a blank: number 3 with the ID "Salt" gives "3 Salt", and an
  // empty ID gives just "3".
  QString title = QString::number(entry->number);
  const QString name = ResultSeries::Text(entry->sampleId);
  if (!name.isEmpty()) title += QLatin1Char(' ') + name;
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

void SCR_FormulationResultSampleDetailsPresenter_C::setActionBar() {
  // This read also refreshes m_result, whose sampleCount becomes the total below, so it has to
  // come before that use even though the entry may be null.
  const ADP_FormulationSamples_ST* entry = getResultElement(Context()->resultDetailsCurrentIndex());
  if (!balanceAccessReady("setActionBar")) return;
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconSource(Icon("left_action_center_32_s"));
  data->set_ActionBarTwoCenter22IconSource(Icon("right_action_center_33_s"));
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BackButton, QML_ActionBarCenter_E_ThreeIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  // The components only: the tare entries are no steps of the count.
  if (entry != nullptr && data->actionBarCenterTopNumber() != entry->number)
    data->setActionBarCenterTopNumber(entry->number);
  // With 3 components and 2 tares the total is 3, although entries() is 5.
  if (data->actionBarCenterTopTotalNum() != m_result.sampleCount)
    data->setActionBarCenterTopTotalNum(m_result.sampleCount);
  data->set_saveButtonActive(true);
}

// ---------------------------------------------------------------- the list

void SCR_FormulationResultSampleDetailsPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  // The rows go into the container of the current tab, looked up again there, and not directly
  // into the argument.
  setDetailsInfo_Belsora();
}

void SCR_FormulationResultSampleDetailsPresenter_C::setDetailsInfo_Belsora() {
  // Reset before any return, so that a row index from an earlier entry cannot open the full text
  // when this one has no identifications.
  m_idItemIndex = 0;
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  const int position = Context()->resultDetailsCurrentIndex();
  const ADP_FormulationSamples_ST* entry = getResultElement(position);
  if (position > entries()) return;
  if (entry == nullptr) {
    LogEnd(__LINE__, "setDetailsInfo_Belsora");
    return;
  }
  removeAllItems(container);
  createPanelItemTop(container, State_AN);
  // Counts the rows only; top, bottom and dividers take no number. Optional rows raise it only
  // when they are made, so the numbers have no gaps.
  int index = 0;
  // State 1 alone shows as not OK; every other value takes the OK branch.
  if (entry->resultState == 1) {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("Not OK"),
                                        "message_critical_header_bright", true, State_AN);
  } else {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("OK"),
                                        "message_confirmation_header_bright", false, State_AN);
  }
  createPanelItemDividerTop(container, State_AN);

  const auto lines = ResultSeries::SampleIdLines(entry->ids);
  if (!lines.empty()) {
    const bool wide = ResultSeries::NeedsFullText(lines);
    // The result state has already taken row 0, so the index is at least 1 here and 0 can mean
    // that there is no identification block.
    m_idItemIndex = index;
    createContentPanelMultilineItem(container, index++, ResultSeries::LabelValueList(lines), wide ? State_AE : State_AN,
                                    !wide);
  }
  createPanelItemDividerBottom(container, State_AN);

  const bool net = entry->netValid != 0;
  const bool tare = entry->tareValid != 0;
  const bool gross = entry->grossValid != 0;
  if (net)
    createPanelItemCenter(container, index++, tr("Net weight"), ResultSeries::Text(entry->netText), false, State_AN);
  if (tare)
    createPanelItemCenter(container, index++, tr("Tare weight"), ResultSeries::Text(entry->tareText), false, State_AN);
  // Gross weight gets a row in both branches; the flags only choose its form. An entry with net
  // and gross but no tare takes the second form.
  if (net && tare && gross) {
    createPanelItemCenter(container, index++, tr("Gross weight"), ResultSeries::Text(entry->grossText), false,
                          State_AN);
  } else {
    createPanelItemLabelValueCenterHeight2(container, index++, tr("Gross weight"), ResultSeries::Text(entry->grossText),
                                           State_AN, false);
  }
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, index++, tr("Time stamp"),
                                         GUI_ScreenUtility_C::formatClockString(entry->clock), State_AN, false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  // The flag is true when level control is on and the state is anything but 2. With level control
  // off it stays false, whatever the state.
  createPanelItemCenter(container, index++, tr("Level state"), convertLevelStateToString(entry->levelState),
                        entry->levelControl != 0 && entry->levelState != 2, State_AN);
  // States outside 0 to 2 add no row and use up no index; state 2 alone sets the flag.
  if (entry->smallestNetState >= 0 && entry->smallestNetState <= 2) {
    createPanelItemCenterValueAutoWrapNarrow(container, index++, tr("Smallest net weight state"),
                                             convertSmallestNetWeightStateToString(entry->smallestNetState),
                                             entry->smallestNetState == 2, State_AN);
  }
  createPanelItemBottom(container, State_AN);
}

// ---------------------------------------------------------------- clicks and keys

void SCR_FormulationResultSampleDetailsPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  const int position = Context()->resultDetailsCurrentIndex();
  // Read again so that a tap on an entry the series no longer has does nothing.
  const ADP_FormulationSamples_ST* entry = getResultElement(position);
  if (entry == nullptr) return;
  if (m_idItemIndex != 0 && itemIndex == m_idItemIndex)
    GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
}

// Moves the shared position by at least one entry and on past tare entries, then shows the entry
// found there. Only the sign of by counts, not its size.
void SCR_FormulationResultSampleDetailsPresenter_C::step(int by) {
  (void)getResultElement(0);
  // The read above is there for its snapshot, which gives this total and the list that isComponent
  // looks into.
  const int total = entries();
  int p = Context()->resultDetailsCurrentIndex();
  // Looks into the snapshot already read instead of calling getResultElement, so one walk stays on
  // one list and its total remains valid.
  auto isComponent = [this](int at) {
    const ADP_FormulationSamples_ST* e = ResultSeries::SampleAt(m_pResultList, static_cast<uint16_t>(entries()), at);
    return e != nullptr && e->kind != kTareEntry;
  };
  // With component, tare, tare, component at 0 to 3, a step forward from 0 passes 1 and 2 and
  // stops at 3. On the last entry nothing happens, and an empty series returns here too, since 0
  // is not below -1.
  if (by > 0) {
    if (p >= total - 1) return;
    do {
      ++p;
    } while (p < total - 1 && !isComponent(p));
  } else {
    // The same walk downwards: from 3 in that example back to 0. At position 0 nothing happens.
    if (p < 1) return;
    do {
      --p;
    } while (p > 0 && !isComponent(p));
  }
  // Stored before the rows and the title are made, because both read the position from the
  // contextual settings; stored later, they would show the old entry.
  if (Context()->resultDetailsCurrentIndex() != p) Context()->set_resultDetailsCurrentIndex(p);
  createContentItems(tabContainer(getCurrentTabIndex()), getCurrentTabIndex());
  setContentTitle();
  const ADP_FormulationSamples_ST* entry = getResultElement(p);
  // setActionBar is not run on a step, so the number is set here; the total is left alone.
  if (entry != nullptr) Data()->setActionBarCenterTopNumber(entry->number);
}

void SCR_FormulationResultSampleDetailsPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_PageForward:
    case QML_KeyEvent_E_Regular_PageBackward:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (!balanceAccessReady("handleKeyEvent")) return;
      step(key == QML_KeyEvent_E_Regular_PageForward ? 1 : -1);
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

void SCR_FormulationResultSampleDetailsPresenter_C::BackButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
