// Basic weighing's title bar (identification items, left and right buttons) and action
// bar (left button, centre buttons, right button with its greying rule).

#include <QCoreApplication>
#include <cstring>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Draws the title bar and the action bar from m_appState, m_ids and m_settings, so a refresh of
// those members has to come before these updates. Most bar updates first ask whether a balance
// procedure runs and leave the bar as it is when that cannot be told. The right button is drawn in
// two steps: a table by state picks button and look, then a greying rule may override the look by
// weight status, levelling and automatic tare. The centre buttons are collected in parallel lists
// for text, key, state and clickability and then shown together.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/weighing/SCR_WeighingWorkPresenterBars.cpp";
// The same context as in the main presenter source, so a text used in both, such as "Place tare
// container", needs only one translation.
constexpr const char* kContext = "HMI::SCR_WeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;

constexpr uint16_t kPresetTareItem = 61200;
constexpr uint16_t kQuickAdjustmentItem = 61156;
constexpr int kSampleEntry = 3;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
QString Bounded(const char* text, size_t size) { return SCR_BoundedText(text, size); }

// Also holds 15, the taring or zeroing state, which the presenter's capture test leaves out; title
// items and the balance menu are therefore locked during it too.
bool Busy(uint32_t state) { return state == 3 || state == 4 || state == 7 || state == 14 || state == 15; }
bool In(uint32_t state, std::initializer_list<uint32_t> states) {
  for (const uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}
// Statuses that give no weight to capture: under- and overload and no weight.
bool NoWeight(uint32_t status) { return (status >= 1 && status <= 4) || status == 7; }
// Under- and overload and a weight not yet valid.
bool Disturbing(uint32_t status) { return (status >= 1 && status <= 4) || status == 8; }

int LevelFor(qsizetype buttons) { return SCR_WorkCenterLevel(buttons); }

}  // namespace

// ---------------------------------------------------------------- title centre

int SCR_WeighingWorkPresenter_C::shownItems(SCR_WorkTitleCenterInfo_ST* items, int capacity, bool busy) const {
  const int count = SCR_WorkTitleItems(
      m_ids, Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Not defined")), items, capacity);
  // Only the look is decided here; which items appear, and in which order, is already settled by
  // the call above. At most capacity items are filled, so the array must hold that many.
  for (int i = 0; i < count; ++i) {
    auto& item = items[i];
    if (item.counter) {
      // A counter gets this state whether or not the balance is busy.
      item.currentState = State_AN;
    } else if (item.entry == kSampleEntry) {
      item.currentState = busy ? State_AN : State_AE;
    } else {
      // A task item also waits for m_oneSecondReached, the sample item does not: idle and before
      // that second, the sample gets State_AE and a task State_AN.
      item.currentState = busy || !m_oneSecondReached ? State_AN : State_AE;
    }
  }
  return count;
}

void SCR_WeighingWorkPresenter_C::updateWorkTitle() {
  // The secondary unit takes one of the two places in the title centre, so with it on only one
  // identification item is shown instead of two.
  if (m_settings.SecondaryUnitOnOff) {
    updateWorkTitleWithInfoUnit();
  } else {
    updateWorkTitleWithoutInfoUnit();
  }
}

namespace {
// Both title layouts fill their left place through this function; the right place of the two-item
// layout is filled separately and needs the same fields.
void ShowLeft(SCR_WorkScreenDataHandler_C* work, const SCR_WorkTitleCenterInfo_ST& item) {
  work->set_workTitleLeftLabel(item.label);
  work->set_workTitleLeftValue(item.value);
  work->set_workTitleCenterLeftCurrentState(item.currentState);
  work->set_workTitleCenterLeftKeyEvent(item.keyEvent);
  work->set_workTitleLeftValueNotDefine(item.valueNotDefined);
}
}  // namespace

void SCR_WeighingWorkPresenter_C::updateWorkTitleWithoutInfoUnit() {
  auto* work = data();
  // Two places, matching the capacity passed to both calls of shownItems().
  SCR_WorkTitleCenterInfo_ST items[2];
  // Which items show does not depend on the busy test; their states do.
  if (shownItems(items, 2, false) == 0) {
    // Returns before the procedure is asked for, so an empty title is shown even when the
    // load-cell state cannot be read.
    work->set_workTitleCenterType(Work_Title_Center_Empty);
    return;
  }
  const auto procedure = balanceProcedureRunning("updateWorkTitleWithoutInfoUnit");
  if (!procedure) return;
  // Fills the items a second time, now with their real states. In state 4, for example, each shown
  // item becomes State_AN.
  const int count = shownItems(items, 2, *procedure || Busy(appState()));
  ShowLeft(work, items[0]);
  // The fields of the right place are not reset here; the centre type alone selects the one-item
  // layout.
  if (count == 1) {
    work->set_workTitleCenterType(Work_Title_Center_RefMain_1);
    return;
  }
  work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
  work->set_workTitleRightLabel(items[1].label);
  work->set_workTitleRightValue(items[1].value);
  work->set_workTitleCenterRightCurrentState(items[1].currentState);
  work->set_workTitleCenterRightKeyEvent(items[1].keyEvent);
  work->set_workTitleRightValueNotDefine(items[1].valueNotDefined);
  work->set_workTitleRightValueAlignmentRight(false);
}

void SCR_WeighingWorkPresenter_C::updateWorkTitleWithInfoUnit() {
  auto* work = data();
  const auto procedure = balanceProcedureRunning("updateWorkTitleWithInfoUnit");
  if (!procedure) return;
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  // Without a current weight there is no secondary value to show, so the title stays as it was.
  if (weights == nullptr || !weights->GetCurrentWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateWorkTitleWithInfoUnit");
    return;
  }
  SCR_WorkTitleCenterInfo_ST item;
  // A capacity of 1 is what makes a single struct enough here.
  if (shownItems(&item, 1, *procedure || Busy(appState())) == 0) {
    work->set_workTitleCenterType(Work_Title_Center_InfoUnitOnly);  // the base keeps its value current
    return;
  }
  work->set_workTitleCenterType(Work_Title_Center_LeftRefAndInfoUnit);
  ShowLeft(work, item);
  // Joins value and unit with one space, so "12.5" and "oz" give "12.5 oz".
  work->set_workTitleInfoUnitValue(Bounded(record.secondValue, sizeof record.secondValue) + QLatin1Char(' ') +
                                   Bounded(record.secondUnit, sizeof record.secondUnit));
}

// ---------------------------------------------------------------- title buttons

void SCR_WeighingWorkPresenter_C::updateWorkTitleLeftButton() {
  // titleButtonState() is virtual, so a derived screen can pass another state without overriding
  // this method. By default 13 counts as 0 and 14 as 4.
  showTitleLeftButton(QStringLiteral("qrc:///icons/weighing_header"), titleButtonState());
}

void SCR_WeighingWorkPresenter_C::updateWorkTitleRightButton() {
  // The series switch is read anew here, while the identifications come from the last refresh in
  // m_ids.
  const auto settings = currentApplicationSettings("updateWorkTitleRightButton");
  if (settings) showTitleRightButton(settings->MeasurementSeriesOn, m_ids, titleButtonState());
}

// ---------------------------------------------------------------- action bar, left

void SCR_WeighingWorkPresenter_C::updateActionBarLeftButton() { showActionBarLeftButton(appState()); }

void SCR_WeighingWorkPresenter_C::showActionBarLeftButton(uint32_t state) {
  const auto procedure = balanceProcedureRunning("updateActionBarLeftButton");
  if (!procedure) return;
  if (!m_settings.MeasurementSeriesOn) {
    // Without a series the left button is the balance menu in each state: usable in 0 or 13 when
    // no procedure runs, greyed in 4 or 15.
    const bool usable = !*procedure && !Busy(state);
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(usable ? State_AE : State_IN, usable);
    return;
  }
  const bool mayStop = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
  // Without the right to stop, the place gets no key at all, so there is no button to press in the
  // rows below.
  const int stop = mayStop ? QML_KeyEvent_E_WorkActionBarLeftStopButton : QML_KeyEvent_E_None;
  if (In(state, {0, 9})) {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(*procedure ? State_IN : State_AE, !*procedure);
  } else if (In(state, {6, 10, 11, 12, 16})) {
    updateWeighingActionBarLeftButton(stop);
    // The look is State_AE with and without the right; clickability is what follows the right.
    updateWeighingActionBarLeftButtonState(State_AE, mayStop);
  } else if (In(state, {7, 8})) {
    updateWeighingActionBarLeftButton(stop);
    // In 7 and 8 the stop button stays visible but greyed. Without a stop button the empty place
    // keeps State_AE, as in the group above.
    updateWeighingActionBarLeftButtonState(mayStop ? State_IN : State_AE, false);
  } else if (state == 15) {
    // Only the look changes, so the button shown before taring or zeroing stays in place. A state
    // not listed here, such as 3, changes nothing.
    updateWeighingActionBarLeftButtonState(State_IN, false);
  }
}

// ---------------------------------------------------------------- action bar, right

void SCR_WeighingWorkPresenter_C::updateActionBarRightButton() {
  const uint32_t state = appState();
  const bool series = m_settings.MeasurementSeriesOn;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButton, seriesIsOn:%d, state:%d",
                    series ? 1 : 0, static_cast<int>(state));
  if (!series) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Is communication block: %d, state: %d",
                      publishingBlocked() ? 1 : 0, static_cast<int>(state));
  }
  // Passes the raw state, because the table below has its own rows for 13 and 14.
  showActionBarRightButton(state);
}

void SCR_WeighingWorkPresenter_C::showActionBarRightButton(uint32_t state) {
  const auto procedure = balanceProcedureRunning("updateActionBarRightButton");
  if (!procedure) return;
  const bool series = m_settings.MeasurementSeriesOn;
  // A pending automatic tare blocks here only while the setting is on as well; the greying rule
  // looks at the pending tare alone.
  const bool tareBlock = autoTarePending() && m_settings.AutomaticTareOnOff;
  // The button, then its state; with the rule the greying rule may still grey it.
  const auto show = [this](int key, int shownState, bool clickable, bool rule) {
    if (key != 0) updateWeighingActionBarRightButton(key);
    updateWeighingActionBarRightButtonState(shownState, clickable);
    // Has to run last, since it overrides the look that was just set.
    if (rule) updateActionBarRightButtonState();
  };
  // A button that is not usable skips the rule, because the rule ends by setting State_AE and
  // clickable and could bring the button back to life.
  const auto usableIf = [&show](int key, bool usable) {
    if (usable) {
      show(key, State_AE, true, true);
    } else {
      show(key, State_IN, false, false);
    }
  };
  // Matches the test for key 0 in show(): the icon stays and only its look changes.
  constexpr int kUnchanged = 0;
  if (series) {
    switch (state) {
      case 0:
        usableIf(QML_KeyEvent_E_Start, !*procedure);
        break;
      case 3:
        show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_AE, true, false);
        break;
      case 6:
      case 11:
        // In state 11, for example, a blocking automatic tare shows Add greyed, and without one
        // the rule still decides.
        usableIf(QML_KeyEvent_E_WorkActionBarRightAddButton, !tareBlock);
        break;
      case 7:
        show(QML_KeyEvent_E_WorkActionBarRightAddBusyButton, State_AE, false, false);
        break;
      case 8:
      case 12:
      case 16:
        // Drawn without the rule, which would make Add clickable again in state 8 once weight and
        // level are good.
        show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_IN, false, false);
        break;
      case 9:
        usableIf(QML_KeyEvent_E_WorkActionBarRightContinueButton, !*procedure);
        break;
      case 10:
        show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_AE, true, true);
        break;
      case 15:
        show(kUnchanged, State_IN, false, false);
        break;
      default:
        break;
    }
    return;
  }
  // Blocked publishing wins over each state of single weighing and leaves the place without a
  // button.
  if (publishingBlocked()) {
    show(QML_KeyEvent_E_None, State_IN, false, false);
    return;
  }
  switch (state) {
    case 0:
    case 13:
      // Single publishing must be enabled, no procedure may run and no automatic tare may block;
      // if one of these fails, Publish is shown greyed.
      usableIf(QML_KeyEvent_E_Publish, !*procedure && m_isSinglePublishEnabled && !tareBlock);
      break;
    case 3:
    case 4:
    case 14:
      show(QML_KeyEvent_E_BusyPublish, State_AE, false, false);
      break;
    case 7:
      show(QML_KeyEvent_E_BusyPublish, State_AE, false, true);
      break;
    case 11:
      // The tare block is not tested here, but the rule that follows still greys Publish while an
      // automatic tare is pending.
      usableIf(QML_KeyEvent_E_Publish, !*procedure && m_isSinglePublishEnabled);
      break;
    case 12:
      show(QML_KeyEvent_E_Publish, State_IN, false, false);
      break;
    case 15:
      show(kUnchanged, State_IN, false, false);
      break;
    default:
      break;
  }
}

void SCR_WeighingWorkPresenter_C::updateActionBarRightButtonState() {
  // Nothing to grey without an icon, and with m_procedureState above 1 the look is left as it is.
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState > 1) return;
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "updateActionBarRightButtonState,RightIconType:%d, m_weightStatus:%d, state:%d", m_rightIconType,
                    static_cast<int>(m_weightStatus), static_cast<int>(appState()));
  // A busy publish icon keeps the look the state table gave it. The checks that follow run in
  // order, and the first that applies decides.
  if (m_rightIconType == ActionBarBilateral_PublishBusy) return;
  if (m_rightIconType == ActionBarBilateral_Add && (autoTarePending() || appState() == 16)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (m_rightIconType == ActionBarBilateral_Publish && (!m_isSinglePublishEnabled || autoTarePending())) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  // Reached only when neither the storage limit nor a pending tare has already greyed the button.
  if (NoWeight(m_weightStatus)) {
    // A running series capture keeps its look.
    updateWeighingActionBarRightButtonState(appState() == 7 ? State_AE : State_IN, false);
    return;
  }
  // Refreshed first, so that m_levelingStatus is current when the level restriction is tested.
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  if (isLevelRestrictionActive()) {
    updateWeighingActionBarRightButtonState(State_IN, false);
  } else if (appState() != 12) {
    // Not done in state 12, where the sample has to be removed first: a good weight must not make
    // the button usable again.
    updateWeighingActionBarRightButtonState(State_AE, true);
  }
}

void SCR_WeighingWorkPresenter_C::updateAutoTareState() {
  showApplicationAutoTareState(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Place tare container")));
}

// ---------------------------------------------------------------- action bar, centre

void SCR_WeighingWorkPresenter_C::updateActionBarCenterButton() {
  const auto procedure = balanceProcedureRunning("updateActionBarCenterButton");
  if (!procedure) return;
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state));
  clearWeighingActionBarCenterButtons();
  if (m_settings.MeasurementSeriesOn) {
    // A series state without a row of its own, such as 0 or 9, gets the general centre buttons.
    if (!showSeriesCenterButtons(state)) updateWorkActionBarCenterButton();
    return;
  }
  if (m_settings.continuousCapture()) {
    // Taring or zeroing only disables the buttons; other states rebuild them for continuous
    // capture.
    if (state == 15) {
      disableWeighingActionBarCenterButtons();
    } else {
      updateCenterButtonInContinuousMode();
    }
    return;
  }
  if (In(state, {3, 4, 15})) {
    disableWeighingActionBarCenterButtons();
  } else {
    updateWorkActionBarCenterButton();
  }
}

bool SCR_WeighingWorkPresenter_C::showSeriesCenterButtons(uint32_t state) {
  const QString pause = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Pause"));
  const QString complete = Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Complete"));
  // Keys, texts, states and clickable flags are matched by position, so Pause has to come first in
  // each list.
  const QList<int> seriesKeys = {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_Complete};
  if (In(state, {6, 8, 10, 11, 12})) {
    setCenterButtons({pause, complete}, seriesKeys, {State_AE, State_AE}, {true, true});
    // Appended after Pause and Complete and before the buttons are shown, so that it becomes part
    // of the same row.
    appendPresetTareButton();
    showCenterButtons();
  } else if (state == 7) {
    // The delayed cancel button stays over the refreshes of a running capture.
    if (isCancelKeyInCenterButtons()) return true;
    setCenterButtons({pause, complete}, seriesKeys, {State_IN, State_IN}, {false, false});
    appendPresetTareButton();
    showCenterButtons();
  } else if (state == 15) {
    disableWeighingActionBarCenterButtons();
  } else if (state == 16) {
    // At the storage limit Pause and Complete stay usable, but no preset-tare button is added.
    setCenterButtons({pause, complete}, seriesKeys, {State_AE, State_AE}, {true, true});
    showCenterButtons();
  } else {
    // Nothing has been drawn at this point, so the caller can fill the centre itself.
    return false;
  }
  return true;
}

void SCR_WeighingWorkPresenter_C::updateCenterButtonInContinuousMode() {
  if (!m_settings.continuousCapture()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "It is not in continuous mode, function: %s",
                      "updateCenterButtonInContinuousMode");
    return;
  }
  if (!settingAccessReady("updateCenterButtonInContinuousMode")) return;
  // Either sign is enough: a balance procedure under way or a capture that was noted as running.
  const bool running = data()->getProcedureState() || m_isCaptureRunning;
  // Leaves the cancel button in place while something can still be cancelled; a rebuild would
  // replace it.
  if (isCancelKeyInCenterButtons() && running) return;
  clearWeighingActionBarCenterButtons();
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kQuickAdjustmentItem, *m_record);  // unreadable: no adjustment
  // The first byte selects the button: 0 gives none, 1 the internal adjustment and any other value
  // the external one. The zeroed buffer makes a failed read count as 0.
  const uint8_t adjustment = m_record->bytes[0];
  const bool disturbed = Disturbing(m_weightStatus) || isLevelRestrictionActive() || running;
  const int startState = disturbed ? State_IN : State_AE;
  const uint32_t state = appState();
  if (adjustment != 0 && GUI_UserManagement_C::Instance()->canRunAdjustments()) {
    // Each button appends one entry to all four lists; leaving one out would shift the looks and
    // keys of the buttons after it.
    m_centerButtonTexts.append(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Adjust")));
    m_centerButtonKeyIds.append(adjustment == 1 ? QML_KeyEvent_E_QuickAdjustmentInternal
                                                : QML_KeyEvent_E_QuickAdjustmentExternal);
    m_centerButtonStates.append(startState);
    m_centerButtonClickables.append(startState == State_AE);
  }
  if (m_isPresetTareOn) {
    // Preset tare is greyed by the same disturbances as the other buttons and also by m_tareMode
    // 1.
    const int presetState = disturbed || m_tareMode == 1 ? State_IN : State_AE;
    m_centerButtonTexts.append(m_presetTareText);
    m_centerButtonKeyIds.append(QML_KeyEvent_E_PresetTare);
    m_centerButtonStates.append(presetState);
    m_centerButtonClickables.append(presetState == State_AE);
  }
  if (!publishingBlocked()) {
    // States 0 and 4 offer Start; the others, such as 13 and 14, offer Stop.
    if (state == 0 || state == 4) {
      m_centerButtonTexts.append(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Start capturing")));
      m_centerButtonKeyIds.append(QML_KeyEvent_E_Start_Capturing);
      m_centerButtonStates.append(startState);
      m_centerButtonClickables.append(startState == State_AE);
    } else {
      m_centerButtonTexts.append(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WeighingWorkPresenter_C", "Stop capturing")));
      m_centerButtonKeyIds.append(QML_KeyEvent_E_Stop_Capturing);
      // Stop does not look at the disturbances: during an overload or a running capture it stays
      // usable, and only state 15 greys it.
      m_centerButtonStates.append(state == 15 ? State_IN : State_AE);
      m_centerButtonClickables.append(state != 15);
    }
  }
  // With no adjustment, no preset tare and publishing blocked, one empty entry with key 0 that
  // cannot be clicked fills the centre at level 0.
  if (m_centerButtonKeyIds.isEmpty()) {
    setCenterButtons({QString()}, {0}, {State_AE}, {false});
    updateWeighingActionBarCenterButtons(Work_Action_Level_0, m_centerButtonTexts, m_centerButtonKeyIds, {QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_0, m_centerButtonStates, m_centerButtonClickables);
    return;
  }
  // The level follows from the number of buttons collected, at most three here: adjustment, preset
  // tare and Start or Stop.
  const int level = LevelFor(m_centerButtonKeyIds.size());
  updateWeighingActionBarCenterButtons(level, m_centerButtonTexts, m_centerButtonKeyIds, {QString()});
  updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

int SCR_WeighingWorkPresenter_C::EvalatePresetTareButtonStatus() {
  const uint32_t state = appState();
  // Any one condition is enough to grey the button. For example, state 7 greys it even with a
  // valid weight and a level balance.
  if (isLevelRestrictionActive() || Disturbing(m_weightStatus) || m_tareMode == 1 || m_isCaptureRunning ||
      In(state, {3, 4, 7, 15}))
    return State_IN;
  return State_AE;
}

// Hands over the shared record buffer, so its earlier contents must not be relied on afterwards;
// m_settings is a decoded copy and is not affected.
void SCR_WeighingWorkPresenter_C::updatePresetTareInfo() { readPresetTare(kPresetTareItem, *m_record); }

}  // namespace HMI
