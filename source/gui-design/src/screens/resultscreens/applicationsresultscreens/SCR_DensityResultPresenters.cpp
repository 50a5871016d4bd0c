/*
 * Builds the detail list of one density determination and runs the two pages that show it. The
 * result page copies the sample from the balance's single-sample record and closes when the
 * application leaves its result state. The details page fetches the series anew for each build and
 * picks the sample at the position in the contextual-setting handler, which its paging moves. Both
 * pages write titles and action bar into one shared screen data handler. On the result page
 * initializeData has to come first, because the title and the print icon depend on the settings it
 * loads.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DensityResultPresenters.h"

#include <cstring>
#include <memory>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_DensityResultPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;

constexpr int kFullTextPage = 111;
// Follows from the build order: the result line takes index 0 and the identification block, if
// there is one, comes next. Another indexed item ahead of it would break the tap handling of both
// pages.
constexpr int kIdBlockIndex = 1;
// Names the record that initializeData reads into an APP_DensityData_ST; the copy is by bytes, so
// the key and the struct belong together.
constexpr uint16_t kDensitySettings = 61109;
// The one application state in which the result page stays open; see handleCustomEvent.
constexpr uint32_t kResultState = 11;
constexpr uint32_t kFinish = 7;
// Values for the print icon's state: active when publishing is enabled, inactive when the icon is
// shown but publishing is not.
constexpr int kStateActive = 0;
constexpr int kStateInactive = 3;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// A tare was active: the net is the step's weight.
QString StepWeight(const ADP_DensityStep_ST& step) {
  // Chosen for each step by itself, so with a tare active only in liquid, the air line shows the
  // gross and the liquid line the net.
  return ResultSeries::Text(step.tarePresent != 0 ? step.netText : step.grossText);
}

// The flag lives in the shared data handler and outlasts the page object's calls: initializeData
// clears it and a tap on the result page sets it before page 111 can open.
void SetShowSingleIdFullText(bool on) {
  if (Data()->isShowSingleIDFullText() != on) Data()->set_isShowSingleIDFullText(on);
}

}  // namespace

// ---------------------------------------------------------------- the list

SCR_DensityResultDetailsBase_C::SCR_DensityResultDetailsBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

// Unknown values give an empty text. The result line of the list does not use this mapping: there
// everything but 1 reads "OK".
QString SCR_DensityResultDetailsBase_C::convertResultStateToString(int state) const {
  switch (state) {
    case 0:
      return tr("OK");
    case 1:
      return tr("Not OK");
    default:
      return {};
  }
}

// State 2 alone counts as level; 0 and 1 read the same, in line with the test in addStep.
QString SCR_DensityResultDetailsBase_C::convertLevelStateToString(int state) const {
  switch (state) {
    case 0:
    case 1:
      return tr("Out of level");
    case 2:
      return tr("OK");
    default:
      return {};
  }
}

// Covers 0 to 2, the range addStep lets through, so its empty default does not show up in the
// list.
QString SCR_DensityResultDetailsBase_C::convertSmallestNetWeightStateToString(int state) const {
  switch (state) {
    case 0:
      return tr("Not defined");
    case 1:
      return tr("OK");
    case 2:
      return tr("Below smallest net weight");
    default:
      return {};
  }
}

// Appends the whole list and tells the caller whether the identification block was built, in which
// case it sits at index 1. All indexed items share one counter, which addStep continues by
// reference; dividers and bars do not count. Nothing is cleared here, so the callers empty the
// container first.
bool SCR_DensityResultDetailsBase_C::buildDensityList(QObject* container, const ADP_DensitySamples_ST& sample,
                                                      bool dividerAlways) {
  int index = 0;
  // Exclusion is tested first and hides the result state: an excluded sample with state 1 shows
  // only the exclusion line. One item is added in every case, so what follows starts at index 1.
  if (sample.excluded != 0) {
    createPanelItemCenterHeight2(container, index++, tr("Excluded from statistics"), "message_excluded_header_bright",
                                 State_AN);
  } else if (sample.resultState == 1) {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("Not OK"),
                                        "message_critical_header_bright", true, State_AN);
  } else {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("OK"),
                                        "message_confirmation_header_bright", false, State_AN);
  }
  createPanelItemDividerTop(container, State_AN);

  const auto lines = ResultSeries::SampleIdLines(sample.ids);
  const bool block = !lines.empty();
  if (block) {
    // Long identifications switch both the item state and the last argument together, so the two
    // must be kept in step.
    const bool wide = ResultSeries::NeedsFullText(lines);
    createContentPanelMultilineItem(container, index++, ResultSeries::LabelValueList(lines), wide ? State_AE : State_AN,
                                    !wide);
  }
  // Without a block, the caller decides on the lower divider: the details page asks for it in any
  // case, the result page leaves it out.
  if (block || dividerAlways) createPanelItemDividerBottom(container, State_AN);

  // Captures index by reference, so each summary line takes the next number and the step sections
  // carry on from there.
  auto line = [&](const QString& label, const QString& value) {
    createPanelItemCenter(container, index++, label, value, false, State_AN);
  };
  line(tr("Density"), ResultSeries::Text(sample.density));
  line(tr("Weight in air"), StepWeight(sample.inAir));
  line(tr("Weight in liquid"), StepWeight(sample.inLiquid));
  line(tr("Sample volume"), ResultSeries::Text(sample.volume));
  // Distilled water is the program's own name for it, a user's liquid the name typed.
  const QString liquid = ResultSeries::Text(sample.liquidName);
  // The comparison uses the program's fixed name and only the displayed text is translated, so the
  // match does not depend on the interface language. A user's liquid typed exactly like the fixed
  // name would also read "Distilled water".
  line(tr("Auxiliary liquid name"),
       liquid == QLatin1String(APP_DensityAppl_C::kWaterName) ? tr("Distilled water") : liquid);
  line(tr("Temperature"), ResultSeries::Text(sample.temperature));
  line(tr("Auxiliary liquid density"), ResultSeries::Text(sample.liquidDensity));

  // The same two steps as in the summary above, now with their separate weights, time stamp and
  // states.
  addStep(container, index, tr("Weight in air"), sample.inAir);
  addStep(container, index, tr("Weight in liquid"), sample.inLiquid);
  createPanelItemBottom(container, State_AN);
  return block;
}

// Adds one weighing as a section under its own title. The number of indices used varies with the
// tare lines and with the last state line, so later code cannot assume fixed positions.
void SCR_DensityResultDetailsBase_C::addStep(QObject* container, int& index, const QString& title,
                                             const ADP_DensityStep_ST& step) {
  createPanelItemBottomBarGe(container, State_AN);
  createContentTitleSectionItem(container, index++, title, QString(), "", State_AN);
  createPanelItemTopBarGe(container, State_AN);
  // Two independent flags: one says a net weight applies, the other that there is a tare text to
  // show. A step can have either without the other.
  const bool net = step.tarePresent != 0;
  const bool tare = step.tareTextPresent != 0;
  if (net)
    createPanelItemCenter(container, index++, tr("Net weight"), ResultSeries::Text(step.netText), false, State_AN);
  if (tare)
    createPanelItemCenter(container, index++, tr("Tare weight"), ResultSeries::Text(step.tareText), false, State_AN);
  // The gross weight is shown in all cases, and the flags only choose its layout. With both set
  // there are three normal lines, net, tare and gross; with neither, a single tall gross line;
  // with just the tare text, tare and gross.
  if (net || tare) {
    createPanelItemCenter(container, index++, tr("Gross weight"), ResultSeries::Text(step.grossText), false, State_AN);
  } else {
    createPanelItemLabelValueCenterHeight2(container, index++, tr("Gross weight"), ResultSeries::Text(step.grossText),
                                           State_AN, false);
  }
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, index++, tr("Time stamp"),
                                         GUI_ScreenUtility_C::formatClockString(step.clock), State_AN, false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  // 2 and 3: the levelling restriction was on at capture.
  const bool levelControl = step.levelHardware >= 2;
  // The state text appears regardless of the restriction; only the highlighting argument depends
  // on it. Level state 0 reads "Out of level" in both cases, but with levelHardware 1 the argument
  // is false and with 2 it is true.
  createPanelItemCenter(container, index++, tr("Level state"), convertLevelStateToString(step.levelState),
                        levelControl && step.levelState != 2, State_AN);
  // A value outside the range adds no line at all, rather than a label with an empty value. State
  // 2, below the smallest net weight, sets the highlighting argument.
  if (step.brevoltState >= 0 && step.brevoltState <= 2) {
    createPanelItemCenterValueAutoWrapNarrow(container, index++, tr("Smallest net weight state"),
                                             convertSmallestNetWeightStateToString(step.brevoltState),
                                             step.brevoltState == 2, State_AN);
  }
}

// ---------------------------------------------------------------- page 434

SCR_DensityDetailedResultPresenter_C::SCR_DensityDetailedResultPresenter_C(int page)
    : SCR_DensityResultDetailsBase_C(page) {}

// Clears the full-text flag a previous tap may have left set, then loads the settings. They are
// zeroed before the read, so if it fails the page takes the series as off and shows the title
// "Density solid".
void SCR_DensityDetailedResultPresenter_C::initializeData() {
  if (!settingAccessReady("initializeData")) return;
  SetShowSingleIdFullText(false);
  SCR_DensityResultDetailsBase_C::initializeData();
  m_settings = APP_DensityData_ST{};
  auto buffer = std::make_unique<BALTypes>();
  // Zero means nothing was read, and the copy is skipped. Otherwise the leading bytes become the
  // struct as they are, which ties its layout to the stored record.
  if (m_settingAccess->GetUserSettingData(kDensitySettings, *buffer) != 0)
    std::memcpy(static_cast<void*>(&m_settings), buffer->bytes, sizeof m_settings);
}

void SCR_DensityDetailedResultPresenter_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; a page below may have left its own
  Data()->set_titleBarTopIcon(Icon("density_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Needs the settings from initializeData: any determination type other than 0 is titled as a
// liquid.
void SCR_DensityDetailedResultPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  const QString title = m_settings.determinationType != 0 ? tr("Density liquid") : tr("Density solid");
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

void SCR_DensityDetailedResultPresenter_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  // With the series on, the result is published with the series.
  if (m_settingAccess->IsPublishIconShowInScreen() && m_settings.general.measurementSeriesOn == 0) {
    // Reaching this point settles only that the icon appears. Whether it is active is a separate
    // question to the setting access, asked again each time a publishing event redraws the bar.
    center = QML_ActionBarCenter_E_PureOneIconCenter;
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
    data->set_ActionBarOneCenterIconState(m_settingAccess->isMultiWeighingPublishEnable() ? kStateActive
                                                                                          : kStateInactive);
  }
  data->set_saveButtonActive(true);
  ResultSeries::SetActionBar(QML_ActionBarTop_E_NoneIconTop, center, QML_ActionBarBottomColor_E_GreenButton,
                             QML_ActionBarBottom_E_GreenFinish);
}

// Fetches the current record on each call instead of keeping a sample in the page, so a rebuild
// shows what the balance holds at that moment.
void SCR_DensityDetailedResultPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  if (!balanceAccessReady("createGenericContentItems")) return;
  auto single = std::make_unique<BALSingleSampleResult>();
  (void)m_balanceAccess->GetSingleSampleResult(*single);  // none: a zeroed record
  auto sample = std::make_unique<ADP_DensitySamples_ST>();
  // The generic record's first bytes are read as a density sample without a type check. The record
  // was zero-filled when created, so with no result the copy still reads defined values.
  std::memcpy(static_cast<void*>(sample.get()), single->bytes, sizeof *sample);
  // Built anew on every show: the QML hands a fresh container, but never twice in one.
  removeAllItems(container);
  (void)buildDensityList(container, *sample, false);
}

// Only requests the finish and ignores the return value. If the application stays in its result
// state, the page stays open too.
void SCR_DensityDetailedResultPresenter_C::ConfirmButtonHandler() {
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  // The application's state change that follows closes the page.
  (void)m_balanceAccess->ExecuteProcessing(APP_TYPE_DENSITY, static_cast<APP_OperationEvent_E>(kFinish));
}

// Home stops here and does not reach the base handler. The print key is used up as well, even when
// the balance access is not ready and nothing is printed.
void SCR_DensityDetailedResultPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Home:
      return;  // the result waits for its finish
    case QML_KeyEvent_E_ActionBarCenter1:
      if (balanceAccessReady("handleKeyEvent")) (void)m_balanceAccess->PrintActivityResult(APP_TYPE_DENSITY);
      return;
    default:
      SCR_DensityResultDetailsBase_C::handleKeyEvent(key);
      return;
  }
}

// Publishing events are taken out first and redraw the action bar through the callback; what they
// do not claim goes straight to SCR_BasePresenter_C.
void SCR_DensityDetailedResultPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent:%d", static_cast<int>(event));
  if (!ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); }))
    SCR_BasePresenter_C::handleBalanceEvent(event);
}

// The message carries no state of its own, so the state is fetched from the application state
// model. With state 11 the page stays; with any other, 12 for example, or the initial 0 if nothing
// is filled in, it gives way to the work screen.
void SCR_DensityDetailedResultPresenter_C::handleCustomEvent(int code) {
  if (code != UpdateMessage_E_Density) {
    SCR_BasePresenter_C::handleCustomEvent(code);
    return;
  }
  APP_DensityStateData_ST state{};
  GUI_ModelManager_C::Instance()->GetAppStateModel()->getDensityProcessInfoData(state);
  if (state.state != kResultState) GUI_ScreenManager_C::Instance()->goToWorkScreen();
}

void SCR_DensityDetailedResultPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "contentItemClicked,itemIndex:%d", itemIndex);
  // Page 111 then shows the identifications of the determination just finished.
  SetShowSingleIdFullText(true);
  // The flag above is set for a tap on any item, but only the item at index 1 opens the page.
  if (itemIndex == kIdBlockIndex) GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
}

// ---------------------------------------------------------------- page 106

SCR_DensityResultSampleDetailsPresenter_C::SCR_DensityResultSampleDetailsPresenter_C(int page)
    : SCR_DensityResultDetailsBase_C(page) {}

namespace {

// The stored sample at the position, or null (logged with the function when the record
// has no list) when the position is not below the count.
const ADP_DensitySamples_ST* DensitySampleAt(const BALApplicationResult& result, int position, const char* nullText,
                                             const char* function) {
  // Checked ahead of the list pointer so that an empty series is a quiet null and not a logged
  // failure. A position equal to the count is already outside: with 2 samples, 0 and 1 are valid.
  if (position < 0 || position >= result.sampleCount) return nullptr;
  const auto* list = static_cast<const ADP_DensitySamples_ST*>(result.sampleList);
  if (list == nullptr) {
    // The caller's text is the format string and takes the function name for its single %s.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, nullText, function);
    return nullptr;
  }
  return ResultSeries::SampleAt(list, result.sampleCount, position);
}

}  // namespace

void SCR_DensityResultSampleDetailsPresenter_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; the overview below may have left its own
  Data()->set_titleBarTopIcon(Icon("list_numbered_samples_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Shows the one-based number and the sample's identification, so position 0 starts with "1".
// Outside the series the number stands alone; if the record counts samples but has no list, the
// method returns and the earlier title remains.
void SCR_DensityResultSampleDetailsPresenter_C::setContentTitle() {
  if (!balanceAccessReady("setContentTitle")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DENSITY);
  const int position = Context()->resultDetailsCurrentIndex();
  QString title = QString::number(position + 1);
  if (position >= 0 && position < result.sampleCount) {
    const auto* sample = DensitySampleAt(result, position, "resultList is null, function: %s", "setContentTitle");
    if (sample == nullptr) return;
    title += QLatin1Char(' ') + ResultSeries::Text(sample->sampleId);
  }
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

// The counter needs the series only for its total; the number comes from the shared position plus
// one. The arrows are set without regard to the ends of the series, because step itself rejects a
// move past them.
void SCR_DensityResultSampleDetailsPresenter_C::setActionBar() {
  if (!balanceAccessReady("setActionBar")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DENSITY);
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconSource(Icon("left_action_center_32_s"));
  data->set_ActionBarTwoCenter22IconSource(Icon("right_action_center_33_s"));
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BackButton, QML_ActionBarCenter_E_ThreeIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  const int number = Context()->resultDetailsCurrentIndex() + 1;
  if (data->actionBarCenterTopNumber() != number) data->setActionBarCenterTopNumber(number);
  if (data->actionBarCenterTopTotalNum() != result.sampleCount) data->setActionBarCenterTopTotalNum(result.sampleCount);
  data->set_saveButtonActive(true);
}

// The base runs first and the list is added afterwards. The container argument goes to the base
// alone; setDetailsInfo finds its own through the current tab.
void SCR_DensityResultSampleDetailsPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  setDetailsInfo();
}

void SCR_DensityResultSampleDetailsPresenter_C::setDetailsInfo() {
  if (!balanceAccessReady("setDetailsInfo")) return;
  QObject* container = tabContainer(getCurrentTabIndex());
  // Back to "no block" before the container and sample checks, so an early return there cannot
  // leave the previous sample's index valid for taps.
  m_idItemIndex = 0;
  if (container == nullptr) return;
  // The snapshot stays alive while this build runs, whatever the application does.
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DENSITY);
  const auto* sample = DensitySampleAt(result, Context()->resultDetailsCurrentIndex(),
                                       "pResultList is null, function: %s", "setDetailsInfo");
  // Comes before the container is emptied: if the position has dropped out of the series, the
  // items already there stay.
  if (sample == nullptr) return;
  removeAllItems(container);
  // true keeps the divider under the result line even for a sample without identifications. The
  // index is recorded only when the block was really built.
  if (buildDensityList(container, *sample, true)) m_idItemIndex = kIdBlockIndex;
}

void SCR_DensityResultSampleDetailsPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  if (!balanceAccessReady("contentItemClicked")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DENSITY);
  // Looked up only to confirm that the position still has a sample; the full-text page gets no
  // argument for it.
  const auto* sample = DensitySampleAt(result, Context()->resultDetailsCurrentIndex(),
                                       "pResultList is null, function: %s", "contentItemClicked");
  if (sample == nullptr) return;
  // The first test keeps the reset value 0 from matching a tap on the result line, which has index
  // 0.
  if (m_idItemIndex != 0 && itemIndex == m_idItemIndex)
    GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
}

// Paging stops at both ends: with 3 samples, position 2 plus 1 gives 3 and is refused, as is 0
// minus 1. handleKeyEvent has checked the balance access beforehand; step itself uses the pointer
// unchecked.
void SCR_DensityResultSampleDetailsPresenter_C::step(int by) {
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DENSITY);
  const int next = Context()->resultDetailsCurrentIndex() + by;
  if (next < 0 || next >= result.sampleCount) return;
  // Has to precede the rebuild, since both the list and the title take the position from the
  // shared handler rather than from a parameter.
  Context()->set_resultDetailsCurrentIndex(next);
  createContentItems(tabContainer(getCurrentTabIndex()), getCurrentTabIndex());
  setContentTitle();
  // next is zero-based, the counter one-based. The total is left as setActionBar last wrote it.
  Data()->setActionBarCenterTopNumber(next + 1);
}

void SCR_DensityResultSampleDetailsPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Without the balance no key works, back included.
  if (!balanceAccessReady("handleKeyEvent")) return;
  switch (key) {
    case QML_KeyEvent_E_Regular_PageForward:
    case QML_KeyEvent_E_Regular_PageBackward:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      // Only the two paging keys get here, so anything but forward means one sample back.
      step(key == QML_KeyEvent_E_Regular_PageForward ? 1 : -1);
      return;
    default:
      SCR_DensityResultDetailsBase_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

void SCR_DensityResultSampleDetailsPresenter_C::BackButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
