// The dynamic weighing result view: the frozen result, its title, publication and the
// keys and events that finish it.

#include "screens/workscreens/applications/dynamicweighing/SCR_DynamicWeighingWorkPresenter_ResultView.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Shows the finished result of a dynamic weighing and waits for it to be published or finished.
// Each update cycle first reads the state record and the settings into members, then fills the
// value panel, has the screen refreshed, and decides by the state number whether to go back to
// page 30. Finishing only sends an operation to the business application; the view moves on when
// the answer arrives as a custom event. Display flags live in the handler behind data(), and
// m_record is one scratch buffer that several methods overwrite.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/dynamicweighing/"
    "SCR_DynamicWeighingWorkPresenter_ResultView.cpp";
constexpr const char* kContext = "HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// Passed with the finish operations and the print request; the operation sent from setupScreen
// goes out without it.
constexpr auto kApplication = static_cast<BalanceBusiness::APP_ApplicationType_E>(4);
constexpr uint16_t kSettingsItem = 61107;
constexpr uint16_t kPresetTareItem = 61204;
constexpr int kWorkPage = 30;
constexpr int kSampleEntry = 3;
constexpr int kLayer1 = CoachingTextLayer_E_Application;

// Numbers handed to ExecuteProcessing after a cast to APP_OperationEvent_E. The three finish
// values go through finish(), kClearWaiting does not.
enum Operation : uint32_t {
  kFinish = 7,
  kFinishAndTare = 23,
  kFinishAndZero = 24,
  kClearWaiting = 42,
};

// The context must equal the one written in the QT_TRANSLATE_NOOP calls, because Qt looks a text
// up by context and source text together; with a different context the source text comes back
// untranslated.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// The record counts only when this returns true. It is false without a weighing model as well as
// when GetCurrentWeight fails, and callers then skip what depends on the record.
bool ReadWeight(BalanceBusiness::APP_WeighingInfo_ST& record) {
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  return weights != nullptr && weights->GetCurrentWeight(record);
}

// A result text of the business application: its value and, after the last blank, its
// unit when it carries one.
struct ResultText {
  QString value;
  QString unit;
};
// Cuts at the last blank, so "12.345 g" gives the value "12.345" and the unit "g", while "12.345"
// alone gives an empty unit. Empty text yields two empty strings.
ResultText SplitResult(const char* text, size_t size) {
  const QString whole = SCR_BoundedText(text, size).trimmed();
  const qsizetype blank = whole.lastIndexOf(QLatin1Char(' '));
  // lastIndexOf gives -1 when there is no blank. Trimming has already removed leading blanks, so 0
  // cannot name a separator either.
  if (blank <= 0) return {whole, QString()};
  return {whole.left(blank).trimmed(), whole.mid(blank + 1)};
}

}  // namespace

// The flags are written to data() before any state has been read, so the view starts with no
// publication, capture or started work flow shown.
SCR_DynamicWeighingWorkPresenter_ResultView_C::SCR_DynamicWeighingWorkPresenter_ResultView_C(int page)
    : SCR_WorkPresenter_C(page), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  auto* work = data();
  work->set_isTareOnOff(false);
  work->setIsWorkflowStart(false);
  work->set_dynamicWeighingPublishIsInProdure(false);
  work->set_isCaptureWeight(false);
  work->setActionCenterLevel(1);
  work->setActionCenterButton(
      1, GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_workaction")), QString(), QString(),
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C", "Publish")),
      QML_KeyEvent_E_Publish);
  // Finish acts from the start; only a running publication closes it.
  work->set_actionBarRightButtonState(State_AE);
}

// m_bHaveBeenDestructed goes first: update methods that test it return at once if a call still
// reaches them while flags and state are being reset. The publication flag is cleared here in case
// the view goes before event 133 has done so.
SCR_DynamicWeighingWorkPresenter_ResultView_C::~SCR_DynamicWeighingWorkPresenter_ResultView_C() {
  m_bHaveBeenDestructed = true;
  data()->set_dynamicWeighingPublishIsInProdure(false);
  data()->set_dynamicWeighingResultViewBrevoltText(false);
  m_dynamicWeighingState = {};
  m_ids = {};
}

// Zeroes the scratch record and reads it anew, so a failed read leaves no settings of an earlier
// call behind. Whatever another method had put into m_record is lost after this call.
std::optional<SCR_GeneralSettingView_ST> SCR_DynamicWeighingWorkPresenter_ResultView_C::generalSettings(
    const char* function) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  if (m_balanceAccess == nullptr || !m_balanceAccess->GetAPPGeneralSettingData(*m_record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", function);
    return std::nullopt;
  }
  return SCR_GeneralSettingView_ST::FromRecord(*m_record);
}

// ---------------------------------------------------------------- life cycle

void SCR_DynamicWeighingWorkPresenter_ResultView_C::initializeData() {
  // The base runs first so that the flags set below have the last word.
  SCR_WorkPresenter_C::initializeData();
  auto* work = data();
  work->set_isMainUnitEditable(false);
  work->set_dynamicWeighingResultViewBrevoltText(true);
  // The measurement has ended: the status bar shows no running one (a publication
  // started here sets it again).
  work->set_dynamicWeighingWorkFlowIsInProdure(false);
  // Here the settings serve only as a check that an application record can be read; without one
  // the communication flag keeps its earlier value.
  if (!generalSettings("initializeData")) return;
  if (m_settingAccess != nullptr)
    SCR_QuickSettingsDataHandler_C::Instance()->set_generalCommunicationIsActive(
        m_settingAccess->IsCommunicationActive());
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::setupScreen() {
  if (m_bHaveBeenDestructed) return;
  SCR_WorkPresenter_C::setupScreen();
  // The returned result is ignored and a missing balance access skips only this step, so the net
  // status and the calculation icon are handled in either case.
  if (m_balanceAccess != nullptr)
    (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kClearWaiting));
  setLeftValuePanel_NetStatus();
  data()->setCalculationIconStatus(true);  // the value is a calculated one
}

// Either a tare or a preset tare makes the value net: tared 0 with presetTare 1 sets the status, 0
// and 0 clears it. Without a readable weight the status stays as it was.
void SCR_DynamicWeighingWorkPresenter_ResultView_C::setLeftValuePanel_NetStatus() {
  BalanceBusiness::APP_WeighingInfo_ST record;
  if (!ReadWeight(record)) return;
  data()->setNetStatus(record.tared != 0 || record.presetTare != 0);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::getAppStateData() {
  // Cleared first, so that without a state model the view works with state 0 and empty texts
  // rather than the previous data. State 0 does not count as left in runUpdateCycle.
  m_dynamicWeighingState = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getDynamicProcessInfoData(m_dynamicWeighingState);
  // Copied before the settings check, so the identifications follow the state even when the
  // settings cannot be read; m_settings then keeps its last values.
  m_ids = m_dynamicWeighingState.ids;
  if (!settingAccessReady("getAppStateData")) return;
  // Zeroed before the read, because the record may still hold the general settings of the last
  // generalSettings call, which a failed read could leave in place.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = SCR_GeneralSettingView_ST::FromRecord(*m_record);
}

// ---------------------------------------------------------------- update cycle

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateAppState() {
  if (m_bHaveBeenDestructed) return;
  runUpdateCycle(false);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateAppState_showScreen() {
  if (m_bHaveBeenDestructed) return;
  runUpdateCycle(true);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::runUpdateCycle(bool atOnce) {
  // Must come first: the result text and the state test below use what it stores.
  getAppStateData();
  auto* work = data();
  BalanceBusiness::APP_WeighingInfo_ST record;
  // One weight record serves both the decimals and the fallback unit, so the two belong to the
  // same reading.
  const bool weighed = ReadWeight(record);
  if (weighed) work->set_mainWeightValueDP(static_cast<int>(record.mainDecimals));
  // The value panel shows the result, not the live weight. The business application's
  // text carries its unit; without one the live unit stands beside it.
  const ResultText result = SplitResult(m_dynamicWeighingState.mainText, sizeof m_dynamicWeighingState.mainText);
  work->setLastWeightValue(result.value);
  // Three cases for the unit: "5.20 g" shows g from the text, "5.20" takes mainUnit of the live
  // weight, and with no readable weight either, the unit already shown stays.
  if (!result.unit.isEmpty()) {
    work->setLastWeightUnit(result.unit);
  } else if (weighed) {
    work->setLastWeightUnit(SCR_BoundedText(record.mainUnit, sizeof record.mainUnit));
  }
  refreshScreen();
  const uint32_t state = appState();
  if (!atOnce)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "SCR_DynamicWeighingWorkPresenter_ResultView_C::updateAppState, state: %d",
                      static_cast<int>(state));
  // The result has been left: back to the work screen.
  const bool left = state == 1 || state == 8 || state == 11;
  // State 8 hands over left as true, state 7 as false. The page change is passed as a callback
  // rather than made here.
  handOverResult(left, atOnce, [this] { showResult(); });
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::showResult() { Screens()->showScreen(kWorkPage, true); }

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkFlowStatus() {
  // When the settings cannot be read, the title state and the two inactive flags keep their values
  // along with the series flag.
  const auto general = generalSettings("updateWorkFlowStatus");
  if (!general) return;
  auto* work = data();
  work->set_workTitleCenterLeftCurrentState(State_AN);
  work->set_isNeedInactiveFlyin(true);
  work->set_isNeedInactiveContextualsetting(true);
  SCR_ContextualSettingDataHandler_C::Instance()->set_isSeriesOn(general->MeasurementSeriesOn);
}

// ---------------------------------------------------------------- weight

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWeightValue() {
  if (m_bHaveBeenDestructed) return;
  // GUI thread only: a lock here would guard nothing and deadlock a re-entrant call.
  if (!generalSettings("updateWeightValue")) return;
  // The base method is left out and the stable status fixed at true, because the panel holds a
  // frozen result and not a live reading.
  data()->setStableStatus(true);
  updateActionBarCenterButton();
  updateWorkTitleRightButton();
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateValuePanelWeightStatus(WeightStatus status, bool) {
  // Under- and overload leave the result readable.
  const bool outOfRange = status >= 1 && status <= 4;
  SCR_WorkPresenter_C::updateValuePanelWeightStatus(outOfRange ? 5 : status, false);
}

// ---------------------------------------------------------------- title

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkTitle() {
  if (m_bHaveBeenDestructed) return;
  auto* work = data();
  // The title has three layouts, tried in this order: the info value with its unit, no item at
  // all, and one identification as label and value. Each path ends in setWorkTitleLeft, so "End
  // result" stands on the left in all of them.
  if (m_settings.SecondaryUnitOnOff) {
    work->set_workTitleCenterType(Work_Title_Center_LeftRefAndInfoUnit);
    const ResultText info = SplitResult(m_dynamicWeighingState.infoText, sizeof m_dynamicWeighingState.infoText);
    // The unit in the text wins over the live record's second unit, and the weight is read only
    // when the text has none. With neither, the value stands alone without a trailing blank.
    QString unit = info.unit;
    BalanceBusiness::APP_WeighingInfo_ST record;
    if (unit.isEmpty() && ReadWeight(record)) unit = SCR_BoundedText(record.secondUnit, sizeof record.secondUnit);
    work->set_workTitleInfoUnitValue(unit.isEmpty() ? info.value : info.value + QLatin1Char(' ') + unit);
    setWorkTitleLeft();
    return;
  }
  SCR_WorkTitleCenterInfo_ST item;
  const QString notDefined =
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C", "Not defined"));
  // Room for one item is offered, so at most one is shown beside the end result however many
  // identifications are active.
  if (SCR_WorkTitleItems(m_ids, notDefined, &item, 1) == 0) {
    work->set_workTitleCenterType(Work_Title_Center_RefMain_1);
    setWorkTitleLeft();
    return;
  }
  work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
  // A counted sample identification without a value is "Not defined" here as well.
  if (item.value.isEmpty()) {
    item.value = notDefined;
    item.valueNotDefined = true;
  }
  // An item without a label is logged and the right side keeps its earlier content; the left side
  // is still written below.
  if (item.label.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "some thing is wrong, should at least one work title item if code come here.");
  } else {
    work->set_workTitleRightLabel(item.label);
    work->set_workTitleRightValue(item.value);
    work->set_workTitleCenterRightCurrentState(State_AN);
    work->set_workTitleCenterRightKeyEvent(item.keyEvent);
    work->set_workTitleRightValueNotDefine(item.valueNotDefined);
    work->set_workTitleRightValueAlignmentRight(false);
  }
  setWorkTitleLeft();
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::setWorkTitleLeft() {
  auto* work = data();
  // The label is emptied and the not-defined mark cleared along with the text, so nothing from an
  // earlier title stays beside it.
  work->set_workTitleLeftLabel(QString());
  work->set_workTitleLeftValue(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C", "End result")));
  work->set_workTitleCenterLeftCurrentState(State_AN);
  work->set_workTitleLeftValueNotDefine(false);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkTitleStateAfterPublish() {
  auto* work = data();
  // The left side changes only when the sample entry is inactive, the right side in both cases.
  // m_ids is the copy taken by the last getAppStateData.
  if (m_ids.entries[kSampleEntry].active == 0) work->set_workTitleCenterLeftCurrentState(State_AE);
  work->set_workTitleCenterRightCurrentState(State_AE);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkTitleLeftButton() {
  if (m_bHaveBeenDestructed) return;
  data()->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/dynamic_weighing_header"));
  data()->set_workTitleLeftButtonBottomIcon(QString());
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkTitleRightButton() {
  if (m_bHaveBeenDestructed) return;
  const auto general = generalSettings("updateWorkTitleRightButton");
  if (!general) return;
  auto* work = data();
  const bool identified = SCR_AnyIdentificationActive(m_ids);
  // The series flag comes from the record just read, the identifications from the last state read.
  // The button is emptied only when both are off; with both on, the series icon wins over the
  // identification icon.
  if (!general->MeasurementSeriesOn && !identified) {
    work->set_workTitleRightButtonIcon(QString());
    work->set_workTitleRightButtonBottomIcon(QString());
    work->set_workTitleRightButtonStyle(0);
    work->set_workTitleRightButtonState(State_AN);
    return;
  }
  work->set_workTitleRightButtonIcon(general->MeasurementSeriesOn ? QStringLiteral("qrc:///icons/results_header")
                                                                  : QStringLiteral("qrc:///icons/generic_ID_header"));
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(0);
  work->set_workTitleRightButtonState(State_IN);
}

// ---------------------------------------------------------------- action bar and coaching

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateActionBarLeftButton() {
  if (m_bHaveBeenDestructed) return;
  data()->set_actionBarLeftButtonState(State_IN);  // the balance menu stays closed
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateActionBarCenterButton() {
  if (m_bHaveBeenDestructed) return;
  // Follows m_isSinglePublishEnabled, the same flag that decides in handleBalanceEvent whether
  // events 132 and 133 are shown.
  data()->set_actionCenterButtonState1(m_isSinglePublishEnabled ? State_AE : State_IN);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateActionBarRightButtonState() {
  if (m_bHaveBeenDestructed) return;
  data()->set_actionBarRightButtonState(State_AE);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updatePresetTareInfo() {
  // Hands over the shared scratch record as the buffer, so nothing may count on earlier bytes in
  // m_record across this call.
  readPresetTare(kPresetTareItem, *m_record);
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkCoachText() {
  // An empty text is written when no sample is placed, which takes the prompt off the application
  // layer once the sample has been removed.
  const bool placed = m_dynamicWeighingState.samplePlaced != 0;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_DynamicWeighingWorkPresenter_ResultView_C::updateWorkCoachText isSamplePlaced: %d",
                    placed ? 1 : 0);
  data()->setCoachingText(placed ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_ResultView_C",
                                                               "Remove sample to finish and tare"))
                                 : QString(),
                          kLayer1);
}

// ---------------------------------------------------------------- publishing, keys, events

void SCR_DynamicWeighingWorkPresenter_ResultView_C::startPublish() {
  // A value here also proves that m_balanceAccess is set, since generalSettings returns nothing
  // for a null one. The print call below relies on that.
  const auto general = generalSettings("startPublish");
  if (!general) return;
  // A series publishes its result when it is completed.
  if (general->MeasurementSeriesOn) return;
  (void)m_balanceAccess->PrintActivityResult(kApplication);  // its progress comes as events 132 and 133
}

// The function argument serves only the log line, to tell which key or event asked. Nothing on the
// screen changes here; the way back to page 30 runs through a later update cycle.
void SCR_DynamicWeighingWorkPresenter_ResultView_C::finish(uint32_t event, const char* function) {
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", function);
    return;
  }
  // The next state comes back through custom event 1123.
  (void)m_balanceAccess->ExecuteProcessing(kApplication, static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_DynamicWeighingWorkPresenter_ResultView_C::handleKeyEvent key: %d", static_cast<int>(key));
  // Tare and Zero do not reach the base: here they finish the result with operation 23 or 24, and
  // GreenFinish sends 7.
  switch (key) {
    case QML_KeyEvent_E_Publish:
      startPublish();
      return;
    case QML_KeyEvent_E_Tare:
      finish(kFinishAndTare, "handleTareButton");
      return;
    case QML_KeyEvent_E_Zero:
      finish(kFinishAndZero, "handleZeroButton");
      return;
    case QML_KeyEvent_E_GreenFinish:
      finish(kFinish, "handleFinishButton");
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::handleCustomEvent(int type) {
  switch (type) {
    case UpdateMessage_E_LoadCellState:
    case UpdateMessage_E_OperatingState:
      return;  // this view shows no balance procedure
    // The answer to a finish operation arrives here, and the cycle runs with atOnce true, in
    // contrast to updateAppState.
    case UpdateMessage_E_Dynamic:
      updateAppState_showScreen();
      return;
    default:
      SCR_WorkPresenter_C::handleCustomEvent(type);
      return;
  }
}

bool SCR_DynamicWeighingWorkPresenter_ResultView_C::finishingBlocked() const {
  // Either screen lying over the result holds back events 659 to 661, so such an event cannot end
  // the result hidden behind it.
  return SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible() ||
         SCR_MessagePresenter_C::Instance()->isVisible();
}

void SCR_DynamicWeighingWorkPresenter_ResultView_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* work = data();
  switch (static_cast<uint32_t>(event)) {
    // Tare and zero are passed to the screen manager as key presses, while 661 calls finish
    // directly. A blocked event is dropped, not kept for later.
    case 659:
      if (!finishingBlocked()) Screens()->onGlobalKeyPress(QML_KeyEvent_E_Tare);
      return;
    case 660:
      if (!finishingBlocked()) Screens()->onGlobalKeyPress(QML_KeyEvent_E_Zero);
      return;
    case 661:
      if (!finishingBlocked()) finish(kFinish, "handleBalanceEvent");
      return;
    // Start of a publication; event 133 takes back both flags and the signalled status. Without
    // m_isSinglePublishEnabled the two events are swallowed and do not reach the base either.
    case 132:
      if (!m_isSinglePublishEnabled) return;
      work->set_dynamicWeighingWorkFlowIsInProdure(true);
      work->set_dynamicWeighingPublishIsInProdure(true);
      emit work->publishSampleStatusChanged(true);
      return;
    // The signal goes out before the publication flag is cleared, so a directly connected slot
    // that reads the flag still finds it set.
    case 133:
      if (!m_isSinglePublishEnabled) return;
      work->set_dynamicWeighingWorkFlowIsInProdure(false);
      emit work->publishSampleStatusChanged(false);
      work->set_dynamicWeighingPublishIsInProdure(false);
      return;
    case 69:
      // The base runs first, so the stable status and the buttons set by updateWeightValue are the
      // ones that remain.
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      updateWeightValue();
      return;
    default:
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
  }
}

}  // namespace HMI
