/*
 * Builds the detail list of one back-weighing sample and runs the pages that show it. A sample
 * reaches the builder by two routes: the current-sample pages copy it out of the balance's
 * single-sample record, while the stored-sample page looks it up in a freshly fetched series
 * record at the position held by the contextual-setting handler. That position is shared state: a
 * tap on a current-sample page and paging on the stored one both write it. Titles and action bar
 * go into one shared screen data handler. The settings are loaded in initializeData and must be
 * there before setActionBar reads them.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_BackWeighingResultPresenters.h"

#include <cstring>
#include <memory>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_BackWeighingResultPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;

constexpr int kFullTextPage = 111;
// Index 0 belongs to the result line, so the identification block lands at 1. This holds only
// while exactly one indexed item is created ahead of the block in buildBackWeighingList.
constexpr int kIdBlockIndex = 1;
// Key of the settings record whose bytes initializeData copies into an APP_BackWeighingData_ST;
// key and struct have to be changed together.
constexpr uint16_t kBackWeighingSettings = 61111;
// The two application states in which a current-sample page may stay open; handleCustomEvent
// leaves for the work screen on any other.
constexpr uint32_t kFinalResultState = 17;
constexpr uint32_t kFurtherResultState = 20;
// Operation event sent on confirmation, cast to APP_OperationEvent_E at the call.
constexpr uint32_t kFinish = 7;
constexpr uint32_t kStorageFull = 123;
// States of the print icon: with publishing not enabled the icon is still shown, but inactive.
constexpr int kStateActive = 0;
constexpr int kStateInactive = 3;
const QString kDashes = QStringLiteral("---");

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

// The stored sample at the position, or null (logged with the function when the record
// has no list) when the position is not below the count.
const ADP_BackWeighingSamples_ST* StoredSampleAt(const BALApplicationResult& result, int position, const char* nullText,
                                                 const char* function) {
  // Range comes before the pointer check, so an empty series returns null without a log entry, and
  // the failure message is kept for a record that counts samples but has no list. With a count of
  // 3, positions 0 to 2 pass while -1 and 3 do not.
  if (position < 0 || position >= result.sampleCount) return nullptr;
  const auto* list = static_cast<const ADP_BackWeighingSamples_ST*>(result.sampleList);
  if (list == nullptr) {
    // nullText serves as the format string and function is its one argument, so each caller's text
    // needs exactly one %s.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, nullText, function);
    return nullptr;
  }
  return ResultSeries::SampleAt(list, result.sampleCount, position);
}

}  // namespace

// ---------------------------------------------------------------- the list

SCR_BackWeighingResultDetailsBase_C::SCR_BackWeighingResultDetailsBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

// Values other than 0 and 1 give an empty text here, whereas the result line in
// buildBackWeighingList picks its own text and reads "OK" for everything but 1.
QString SCR_BackWeighingResultDetailsBase_C::convertResultStateToString(int state) const {
  switch (state) {
    case 0:
      return tr("OK");
    case 1:
      return tr("Not OK");
    default:
      return {};
  }
}

// 0 and 1 share one text, and 2 is the one good state; addStep relies on the same split when it
// tests for a state other than 2.
QString SCR_BackWeighingResultDetailsBase_C::convertLevelStateToString(int state) const {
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

// The known values 0 to 2 are the same range addStep tests before it adds the line, so the empty
// default text does not reach the list.
QString SCR_BackWeighingResultDetailsBase_C::convertSmallestNetWeightStateToString(int state) const {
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

// Numbers the indexed items through one running index, handed by reference to addDifferences and
// addStep so that the count goes on across them. Dividers, bars and the panel's top and bottom
// take no index. Taps come back as these indices, so an item inserted near the top shifts what a
// tap means.
bool SCR_BackWeighingResultDetailsBase_C::buildBackWeighingList(QObject* container,
                                                                const ADP_BackWeighingSamples_ST& sample,
                                                                ListForm form) {
  createPanelItemTop(container, State_AN);
  int index = 0;
  // One weighed step is enough. With the initial weight done and the final one open, the result
  // line shows the state, while the open step can still get its own dashes in addStep.
  const bool measured = sample.initialWeight.done != 0 || sample.finalWeight.done != 0;
  // Exclusion outranks the rest: an excluded sample with result state 1 reads as excluded, not as
  // "Not OK". Whichever branch runs adds exactly one item, which is what keeps the identification
  // block at index 1.
  if (sample.excluded != 0) {
    createPanelItemCenterHeight2(container, index++, tr("Excluded from statistics"), "message_excluded_header_bright",
                                 State_AN);
  } else if (form.dashes && !measured) {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), kDashes, "", false, State_AN);
  } else if (sample.resultState == 1) {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("Not OK"),
                                        "message_critical_header_bright", true, State_AN);
  } else {
    createPanelItemCenterIconLabelValue(container, index++, tr("Result state"), tr("OK"),
                                        "message_confirmation_header_bright", false, State_AN);
  }
  createPanelItemDividerTop(container, State_AN);

  bool block = false;
  if (form.idBlock) {
    const auto lines = ResultSeries::SampleIdLines(sample.ids);
    // A sample without identifications gets no block, and index 1 then goes to the first
    // difference line. The return value lets the caller tell the two layouts apart.
    if (!lines.empty()) {
      // One flag sets both the item's state argument and its last argument, so the two stay
      // opposite: text too long for the block gets State_AE and false, shorter text State_AN and
      // true.
      const bool wide = ResultSeries::NeedsFullText(lines);
      createContentPanelMultilineItem(container, index++, ResultSeries::LabelValueList(lines),
                                      wide ? State_AE : State_AN, !wide);
      block = true;
    }
  }
  createPanelItemDividerBottom(container, State_AN);

  addDifferences(container, index, sample);
  // Decides two things at once: whether the tare line appears, and whether both steps below are
  // labelled net or gross.
  const bool net = sample.tareValid != 0;
  if (net) {
    createPanelItemDividerTop(container, State_AN);
    createPanelItemDividerBottom(container, State_AN);
    createPanelItemLabelValueCenterHeight2(container, index++, tr("Tare weight"), ResultSeries::Text(sample.tareText),
                                           State_AN, false);
  }
  addStep(container, index, tr("Initial weight"), sample.initialWeight, net, form.dashes);
  addStep(container, index, tr("Final weight"), sample.finalWeight, net, form.dashes);
  createPanelItemBottom(container, State_AN);
  return block;
}

// Lists the difference in each form the sample holds as valid. Takes one index for the tall single
// line, otherwise one for each valid form.
void SCR_BackWeighingResultDetailsBase_C::addDifferences(QObject* container, int& index,
                                                         const ADP_BackWeighingSamples_ST& sample) {
  struct Form {
    bool set;
    QString text;
  };
  // The order of the entries is the order on screen, and the plain weight difference has to stay
  // first because the test below asks for forms[0] by position. Texts are fetched for invalid
  // entries too, but those are skipped later.
  const Form forms[] = {
      {sample.differenceValid != 0, ResultSeries::Text(sample.differenceValueText)},
      {sample.percent.valid != 0, ResultSeries::Text(sample.percent.text)},
      {sample.absolutePercent.valid != 0, ResultSeries::Text(sample.absolutePercent.text) + QStringLiteral(" Abs.")},
      {sample.atroMoisture.valid != 0, ResultSeries::Text(sample.atroMoisture.text) + QStringLiteral("AM")},
      {sample.atroDry.valid != 0, ResultSeries::Text(sample.atroDry.text) + QStringLiteral("AD")},
  };
  int shown = 0;
  for (const auto& form : forms) shown += form.set ? 1 : 0;
  // The tall line is for no valid form, which reads "---" whatever the list form says, or for the
  // plain difference alone. If only the percentage is valid, shown is 1 but forms[0] is not set,
  // so the loop below draws it as a normal line.
  if (shown == 0 || (shown == 1 && forms[0].set)) {
    createPanelItemLabelValueCenterHeight2(container, index++, tr("Difference"), shown == 0 ? kDashes : forms[0].text,
                                           State_AN, false);
    return;
  }
  // The label goes to the first valid form, not to the first entry. With percent and atroDry
  // valid, the percentage stands beside "Difference" and the AD value follows under a blank label.
  bool first = true;
  for (const auto& form : forms) {
    if (!form.set) continue;
    createPanelItemCenter(container, index++, first ? tr("Difference") : QStringLiteral(" "), form.text, false,
                          State_AN);
    first = false;
  }
}

// Adds one weighing as its own section: title, weight, time stamp, level state and, where known,
// the smallest net weight state. It uses five indices, or four when that last line is left out.
void SCR_BackWeighingResultDetailsBase_C::addStep(QObject* container, int& index, const QString& title,
                                                  const ADP_BackWeighingStep_ST& step, bool net, bool dashes) {
  createPanelItemBottomBarGe(container, State_AN);
  createContentTitleSectionItem(container, index++, title, QString(), "", State_AN);
  createPanelItemTopBarGe(container, State_AN);
  // Both conditions count: in a list form without dashes, a step that is not done still gets its
  // clock and states written out.
  const bool unmeasured = dashes && step.done == 0;
  QString weight = ResultSeries::Text(step.text);
  // The weight goes by its text, not by the done flag. A step not yet done that already carries a
  // text shows that text, while its time stamp reads "---".
  if (dashes && weight.isEmpty()) weight = kDashes;
  // The flag changes the label alone; the value is the step's one text in either case.
  createPanelItemLabelValueCenterHeight2(container, index++, net ? tr("Net weight") : tr("Gross weight"), weight,
                                         State_AN, false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, index++, tr("Time stamp"),
                                         unmeasured ? kDashes : GUI_ScreenUtility_C::formatClockString(step.clock),
                                         State_AN, false);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  // Leaves before the states are converted. A level state of 0 converts to "Out of level", so a
  // zeroed step that has not been weighed would otherwise be reported as a bad weighing. Both
  // state lines are still added, with dashes.
  if (unmeasured) {
    createPanelItemCenter(container, index++, tr("Level state"), kDashes, false, State_AN);
    createPanelItemCenterValueAutoWrapNarrow(container, index++, tr("Smallest net weight state"), kDashes, false,
                                             State_AN);
    return;
  }
  // The levelling option of the capture: set, an out-of-level weight counts against it.
  createPanelItemCenter(container, index++, tr("Level state"), convertLevelStateToString(step.levelState),
                        step.levelOption != 0 && step.levelState != 2, State_AN);
  // Any other value adds no line, so the section then ends with the level state. Of the three
  // shown values, 2 alone sets the highlighting argument.
  if (step.brevoltState >= 0 && step.brevoltState <= 2) {
    createPanelItemCenterValueAutoWrapNarrow(container, index++, tr("Smallest net weight state"),
                                             convertSmallestNetWeightStateToString(step.brevoltState),
                                             step.brevoltState == 2, State_AN);
  }
}

// ---------------------------------------------------------------- pages 449, 450, 452

SCR_BackWeighingCurrentSampleBase_C::SCR_BackWeighingCurrentSampleBase_C(int page, bool intermediate, bool idBlock,
                                                                         bool dashes)
    : SCR_BackWeighingResultDetailsBase_C(page), m_intermediate(intermediate), m_form{idBlock, dashes} {}

// Without setting access nothing runs, the base initialisation included. The settings are cleared
// before the read, so a failed read leaves zeroes rather than values from an earlier visit, and
// setActionBar then takes the measurement series as off.
void SCR_BackWeighingCurrentSampleBase_C::initializeData() {
  if (!settingAccessReady("initializeData")) return;
  SCR_BackWeighingResultDetailsBase_C::initializeData();
  m_settings = APP_BackWeighingData_ST{};
  auto buffer = std::make_unique<BALTypes>();
  // A non-zero return means the buffer was filled. The settings are taken as raw bytes from its
  // front, so the struct's layout must match the stored record and it must stay plain data.
  if (m_settingAccess->GetUserSettingData(kBackWeighingSettings, *buffer) != 0)
    std::memcpy(static_cast<void*>(&m_settings), buffer->bytes, sizeof m_settings);
}

void SCR_BackWeighingCurrentSampleBase_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; a page below may have left its own
  // The icon follows the page number and the title text follows m_intermediate. Page 452 therefore
  // combines the "not measured" icon with the title "Back weighing".
  const bool final = m_screenId == 449;
  Data()->set_titleBarTopIcon(Icon(final ? "back_weighing_header_dark" : "result_not_measured_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_BackWeighingCurrentSampleBase_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  const QString title = m_intermediate ? tr("Intermediate result") : tr("Back weighing");
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

// Runs again from handleBalanceEvent whenever a publishing event asks for it, so each call works
// out the whole bar anew from the setting access and m_settings.
void SCR_BackWeighingCurrentSampleBase_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  // With the series on, a finished sample is published with the series; the
  // intermediate result is printed on its own either way.
  const bool seriesAllows = m_intermediate || m_settings.general.measurementSeriesOn == 0;
  // With the series on, a completed sample gets no print icon even if publishing is configured to
  // show, while the intermediate page still gets one. Whether publishing is enabled decides the
  // icon's state, not its presence.
  if (m_settingAccess->IsPublishIconShowInScreen() && seriesAllows) {
    center = QML_ActionBarCenter_E_PureOneIconCenter;
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_1"));
    data->set_ActionBarOneCenterIconState(m_settingAccess->isMultiWeighingPublishEnable() ? kStateActive
                                                                                          : kStateInactive);
  }
  data->set_saveButtonActive(true);
  // The buttons match ConfirmButtonHandler, which tests the same flag: the intermediate result can
  // be closed or acknowledged, the others offer only the finish.
  ResultSeries::SetActionBar(m_intermediate ? QML_ActionBarTop_E_CloseBackButton : QML_ActionBarTop_E_NoneIconTop,
                             center, QML_ActionBarBottomColor_E_GreenButton,
                             m_intermediate ? QML_ActionBarBottom_E_GreenOk : QML_ActionBarBottom_E_GreenFinish);
}

// On page 449 the entry is logged ahead of the checks and the end after the build, so an entry
// without its end in the log means one of the checks returned early.
void SCR_BackWeighingCurrentSampleBase_C::createGenericContentItems(QObject* container) {
  if (m_screenId == 449)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "----------------------------- enter createGenericContentItems: ");
  if (container == nullptr) return;
  if (!balanceAccessReady("createGenericContentItems")) return;
  // make_unique zero-fills the record, so the copy below reads defined bytes even if the fetch
  // delivers nothing. In a form with dashes, such a record has neither step done and its result
  // line reads "---".
  auto single = std::make_unique<BALSingleSampleResult>();
  (void)m_balanceAccess->GetSingleSampleResult(*single);  // none: a zeroed record
  auto sample = std::make_unique<ADP_BackWeighingSamples_ST>();
  // The record is generic: its leading bytes are taken as a back-weighing sample with no check of
  // the type, so the page depends on the application having stored that kind of sample there.
  std::memcpy(static_cast<void*>(sample.get()), single->bytes, sizeof *sample);
  // Clears first because the build only appends; a second call on the same container would
  // otherwise put a second list below the first.
  removeAllItems(container);
  (void)buildBackWeighingList(container, *sample, m_form);
  if (m_screenId == 449)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----------------------------- end createGenericContentItems: ");
}

// The intermediate page simply closes and sends the application nothing. The other pages only send
// the finish event and do not navigate here; leaving is up to handleCustomEvent once the state has
// changed.
void SCR_BackWeighingCurrentSampleBase_C::ConfirmButtonHandler() {
  if (m_intermediate) {
    Screens()->goToWorkScreen();
    return;
  }
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  // The application's state change that follows moves the screens on.
  (void)m_balanceAccess->ExecuteProcessing(APP_TYPE_BACK_WEIGHING, static_cast<APP_OperationEvent_E>(kFinish));
}

// Home is swallowed on these pages, the intermediate one included, and does not reach the base
// handler. The print key asks the balance for the intermediate or the finished result according to
// m_intermediate; other keys go on to the base.
void SCR_BackWeighingCurrentSampleBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Home:
      return;  // the sample waits for its finish
    case QML_KeyEvent_E_ActionBarCenter1:
      if (!balanceAccessReady("handleKeyEvent")) return;
      if (m_intermediate) {
        (void)m_balanceAccess->PrintInterMediateResult(APP_TYPE_BACK_WEIGHING);
      } else {
        (void)m_balanceAccess->PrintActivityResult(APP_TYPE_BACK_WEIGHING);
      }
      return;
    default:
      SCR_BackWeighingResultDetailsBase_C::handleKeyEvent(key);
      return;
  }
}

void SCR_BackWeighingCurrentSampleBase_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent:%d", static_cast<int>(event));
  // Publishing events come first and end the handling. The callback redraws the action bar, since
  // such an event can change whether the print icon is active.
  if (ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); })) return;
  if (event == kStorageFull) {
    SCR_MessagePresenter_C::Instance()->showWeighingStoragelimitreachedWarning(true);
    return;
  }
  SCR_BasePresenter_C::handleBalanceEvent(event);
}

// The message says only that something changed; the state itself is read from the application
// state model. States 17 and 20 keep the page, while 18, for example, leads to the work screen.
// The local record starts at zero, which is neither of the two.
void SCR_BackWeighingCurrentSampleBase_C::handleCustomEvent(int code) {
  if (code != UpdateMessage_E_BackWeighing) {
    SCR_BasePresenter_C::handleCustomEvent(code);
    return;
  }
  APP_BackWeighingStateData_ST state{};
  GUI_ModelManager_C::Instance()->GetAppStateModel()->getBackWeighingProcessInfoData(state);
  if (state.state != kFinalResultState && state.state != kFurtherResultState) Screens()->goToWorkScreen();
}

// The position is stored on a tap on any item, not just on the block. It is zero-based: with 4
// samples in the series it becomes 3.
void SCR_BackWeighingCurrentSampleBase_C::contentItemClicked(int /*tab*/, int itemIndex) {
  if (!balanceAccessReady("contentItemClicked")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  // The sample just measured; an empty series leaves the position alone, and page 111
  // then shows the sample in progress.
  if (result.sampleCount > 0) Context()->set_resultDetailsCurrentIndex(result.sampleCount - 1);
  if (itemIndex == kIdBlockIndex) Screens()->showScreen(kFullTextPage, false);
}

// ---------------------------------------------------------------- page 451

SCR_BackWeighingResultSampleDetailsPresenter_C::SCR_BackWeighingResultSampleDetailsPresenter_C(int page)
    : SCR_BackWeighingResultDetailsBase_C(page) {}

// Adds just the access check: without the setting access the base initialisation is skipped.
void SCR_BackWeighingResultSampleDetailsPresenter_C::initializeData() {
  if (!settingAccessReady("initializeData")) return;
  SCR_BackWeighingResultDetailsBase_C::initializeData();
}

void SCR_BackWeighingResultSampleDetailsPresenter_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; the overview below may have left its own
  Data()->set_titleBarTopIcon(Icon("list_numbered_samples_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Position is zero-based and the title one-based: position 2 gives "3" followed by the sample's
// designation. A position outside the series shows the bare number, and a series without a list
// leaves the previous title standing.
void SCR_BackWeighingResultSampleDetailsPresenter_C::setContentTitle() {
  if (!balanceAccessReady("setContentTitle")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  const int position = Context()->resultDetailsCurrentIndex();
  QString title = QString::number(position + 1);
  if (position >= 0 && position < result.sampleCount) {
    const auto* sample = StoredSampleAt(result, position, "resultList is null, function: %s", "setContentTitle");
    if (sample == nullptr) return;
    title += QLatin1Char(' ') + ResultSeries::Text(sample->designation);
  }
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

// Both arrows are set even at the ends of the series, where step refuses to move. The counter
// shows position plus one over the count, so position 2 of 5 samples reads 3 and 5.
void SCR_BackWeighingResultSampleDetailsPresenter_C::setActionBar() {
  if (!balanceAccessReady("setActionBar")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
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

// The list is filled after the base has run. setDetailsInfo looks its container up through the
// current tab and does not use the one passed in here.
void SCR_BackWeighingResultSampleDetailsPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  setDetailsInfo();
}

void SCR_BackWeighingResultSampleDetailsPresenter_C::setDetailsInfo() {
  if (!balanceAccessReady("setDetailsInfo")) return;
  QObject* container = tabContainer(getCurrentTabIndex());
  // Reset ahead of the container and sample checks, so a build that stops at either leaves no
  // index from the previous sample for a tap to match.
  m_idItemIndex = 0;
  if (container == nullptr) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  // Below the count only: a position equal to it is past the list's last sample.
  const auto* sample = StoredSampleAt(result, Context()->resultDetailsCurrentIndex(),
                                      "pResultList is null, function: %s", "setDetailsInfo");
  // Returning before removeAllItems leaves the container as it was when the position is no longer
  // in the series.
  if (sample == nullptr) return;
  removeAllItems(container);
  if (buildBackWeighingList(container, *sample, {true, true})) m_idItemIndex = kIdBlockIndex;
}

void SCR_BackWeighingResultSampleDetailsPresenter_C::contentItemClicked(int /*tab*/, int itemIndex) {
  if (!balanceAccessReady("contentItemClicked")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  // The sample's contents are not read; the lookup only makes sure the position still exists
  // before page 111 is opened for it.
  const auto* sample = StoredSampleAt(result, Context()->resultDetailsCurrentIndex(),
                                      "pResultList is null, function: %s", "contentItemClicked");
  if (sample == nullptr) return;
  // 0 stands for "no block built". Without that test, a tap on item 0, the result line, would
  // match the reset index.
  if (m_idItemIndex != 0 && itemIndex == m_idItemIndex) Screens()->showScreen(kFullTextPage, false);
}

// Moves without wrapping round: with 5 samples, +1 at position 4 and -1 at position 0 both do
// nothing, and an empty series refuses every step. It uses m_balanceAccess without a check, so the
// caller has to make sure it is ready.
void SCR_BackWeighingResultSampleDetailsPresenter_C::step(int by) {
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  const int next = Context()->resultDetailsCurrentIndex() + by;
  if (next < 0 || next >= result.sampleCount) return;
  // Stored before the redraw, because the list and the title both read the position back from the
  // shared handler.
  Context()->set_resultDetailsCurrentIndex(next);
  createContentItems(tabContainer(getCurrentTabIndex()), getCurrentTabIndex());
  setContentTitle();
  // Only the sample number is brought up to date here; the total is written in setActionBar.
  Data()->setActionBarCenterTopNumber(next + 1);
}

// Paging is the one case that needs the balance. Other keys reach the base without the check, so
// they do not depend on it here.
void SCR_BackWeighingResultSampleDetailsPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_PageForward:
    case QML_KeyEvent_E_Regular_PageBackward:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      if (!balanceAccessReady("handleKeyEvent")) return;
      step(key == QML_KeyEvent_E_Regular_PageForward ? 1 : -1);
      return;
    default:
      SCR_BackWeighingResultDetailsBase_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

void SCR_BackWeighingResultSampleDetailsPresenter_C::BackButtonHandler() { Screens()->goToPreviousScreen(); }

}  // namespace HMI
