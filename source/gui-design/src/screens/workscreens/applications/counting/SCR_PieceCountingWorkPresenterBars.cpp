// Piece counting's title bar (reference, info unit or identification, left and right
// buttons) and action bar (left button, centre buttons, right button with its rule).

#include <QCoreApplication>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/applications/counting/SCR_PieceCountingWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Maps piece counting's state number, the loaded settings and the running-procedure flag onto the
// title and action bars. The update methods mostly read appState() and m_settings as they stand,
// so both must be refreshed before a redraw. Where the procedure flag is needed and cannot be
// read, the method returns and leaves the last display in place. The action bar methods branch
// first on measurement series against single counts, because the same state number asks for
// different buttons in each. The right button is built in steps: key, then state, then the greying
// rule, which may still overrule the state.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/counting/SCR_PieceCountingWorkPresenterBars.cpp";
// Must stay identical to the context literal in the QT_TRANSLATE_NOOP calls below. If the two
// differ, the lookup finds no entry and the English source text is shown.
constexpr const char* kContext = "HMI::SCR_PieceCountingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr uint16_t kPresetTareItem = 61202;
// Used both as an index into m_ids.entries and as a value compared with item.entry, so the two
// numberings have to agree.
constexpr int kSampleEntry = 3;
// Exclusive upper bound for unit numbers: 21 passes the check in updateWorkTitle, 22 is rejected.
constexpr uint32_t kUnitNames = 22;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

bool In(uint32_t state, std::initializer_list<uint32_t> states) {
  for (const uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}
// States that close the left button of a single count and the preset tare button. State 4 belongs
// here, while the series branch of the left button has no case for it.
bool CaptureOrProcedure(uint32_t state) { return In(state, {3, 4, 7, 15}); }
// Under- and overload and a weight not yet valid.
bool Disturbing(uint32_t status) { return (status >= 1 && status <= 4) || status == 8; }

}  // namespace

// ---------------------------------------------------------------- title centre

void SCR_PieceCountingWorkPresenter_C::updateWorkTitle() {
  // The check comes before the number is cast to a Unit for the name lookup. It ends the whole
  // refresh, even when the piece weight is empty and no unit would be shown, so the old title
  // stays.
  if (m_settings.PieceWeightUnit >= kUnitNames) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "updateWorkTitle",
                      static_cast<int>(m_settings.PieceWeightUnit));
    return;
  }
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitle");
  if (!procedure) return;
  auto* work = data();
  const QString notDefined = Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Not defined"));
  // Before a reference exists there is no piece weight to show, only its unit: the
  // reference screen reads "Not defined" then, and so does the title.
  const QString reference = m_settings.PieceWeightEmpty
                                ? notDefined
                                : m_settings.PieceWeight + QLatin1Char(' ') +
                                      GUI_ScreenUtility_C::getWeightUnitString(
                                          static_cast<GUI_ScreenUtility_C::Unit>(m_settings.PieceWeightUnit));
  // There is room for one identification. The fields of item are used further down only after the
  // call has returned 1.
  SCR_WorkTitleCenterInfo_ST item;
  const bool identified = SCR_WorkTitleItems(m_ids, notDefined, &item, 1) == 1;
  const bool isBusy = busy(*procedure);
  // The info unit has priority over an identification: with both present, the right side shows the
  // weight in the secondary unit. With neither, the reference stands alone.
  work->set_workTitleCenterType(m_settings.SecondaryUnitOnOff ? Work_Title_Center_LeftRefAndInfoUnit
                                : identified                  ? Work_Title_Center_LeftRightLableValue
                                                              : Work_Title_Center_RefMain_1);
  work->set_workTitleLeftLabel(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Reference")));
  work->set_workTitleLeftValue(reference);
  work->set_workTitleCenterLeftKeyEvent(QML_KeyEvent_E_ReferenceWeight_Shortcut);
  work->set_workTitleLeftValueNotDefine(m_settings.PieceWeightEmpty);
  // If neither branch applies, that is not busy but the second has not yet passed, the state is
  // deliberately not written and the earlier one stays until a later refresh.
  if (isBusy || work->isNeedInactiveContextualsetting()) {
    work->set_workTitleCenterLeftCurrentState(State_AN);
  } else if (m_oneSecondReached) {
    work->set_workTitleCenterLeftCurrentState(State_AE);
  }
  if (m_settings.SecondaryUnitOnOff) {
    work->set_workTitleInfoUnitValue(
        work->getLastWeightValue() + QLatin1Char(' ') +
        GUI_ScreenUtility_C::getWeightUnitString(static_cast<GUI_ScreenUtility_C::Unit>(m_settings.SecondaryUnit)));
    // The info unit occupies the right side, so the identification fields below must not be
    // written over it.
    return;
  }
  if (!identified) return;
  work->set_workTitleRightValueAlignmentRight(false);
  work->set_workTitleRightLabel(item.label);
  work->set_workTitleRightValue(item.value);
  work->set_workTitleRightValueNotDefine(item.valueNotDefined);
  // A counter gets State_AN whatever the application state is, and leaves before a key event is
  // assigned.
  if (item.counter) {
    work->set_workTitleCenterRightCurrentState(State_AN);
    return;
  }
  work->set_workTitleCenterRightKeyEvent(item.keyEvent);
  // The sample and task 1 stay open while a single count publishes; tasks 2 and 3 do not.
  const bool closed = item.entry == kSampleEntry || item.entry == 0 ? *procedure || In(appState(), {3, 7, 15}) : isBusy;
  // For example, the sample entry (3) in state 4 without a running procedure is not closed, but in
  // state 7 it is. Entries other than 3 and 0 follow busy() instead.
  if (closed) {
    work->set_workTitleCenterRightCurrentState(State_AN);
  } else if (m_oneSecondReached) {
    work->set_workTitleCenterRightCurrentState(State_AE);
  }
}

// Reopens the title directly after a publish, without waiting for m_oneSecondReached as
// updateWorkTitle does. The right side is left alone while the sample identification is active.
void SCR_PieceCountingWorkPresenter_C::updateWorkTitleStateAfterPublish() {
  auto* work = data();
  if (m_ids.entries[kSampleEntry].active == 0) work->set_workTitleCenterRightCurrentState(State_AE);
  work->set_workTitleCenterLeftCurrentState(State_AE);
}

// ---------------------------------------------------------------- title buttons

void SCR_PieceCountingWorkPresenter_C::updateWorkTitleLeftButton() {
  showTitleLeftButton(QStringLiteral("qrc:///icons/counting_header"), appState());
}

void SCR_PieceCountingWorkPresenter_C::updateWorkTitleRightButton() {
  // Works from the settings returned by this call, not from m_settings. Without a result the
  // button keeps its last look.
  const auto settings = currentApplicationSettings("updateWorkTitleRightButton");
  if (settings) showTitleRightButton(settings->MeasurementSeriesOn, m_ids, appState());
}

// ---------------------------------------------------------------- action bar, left

void SCR_PieceCountingWorkPresenter_C::updateActionBarLeftButton() {
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarLeftButton");
  if (!procedure) return;
  const uint32_t state = appState();
  if (!m_settings.MeasurementSeriesOn) {
    // In state 11 with no procedure running the menu button is usable; in state 4, or during a
    // procedure, it is shown inactive and cannot be pressed.
    const bool usable = !*procedure && !CaptureOrProcedure(state);
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(usable ? State_AE : State_IN, usable);
    return;
  }
  // The user's right to exclude results decides whether a stop key is offered at all. Without it
  // the key is None, and the states below are chosen so that it cannot be clicked.
  const bool mayStop = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
  const int stop = mayStop ? QML_KeyEvent_E_WorkActionBarLeftStopButton : QML_KeyEvent_E_None;
  if (In(state, {0, 9})) {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(*procedure ? State_IN : State_AE, !*procedure);
  } else if (In(state, {3, 15})) {
    // No key is set here, so whichever button was shown before remains and is just made inactive.
    updateWeighingActionBarLeftButtonState(State_IN, false);
  } else if (In(state, {6, 10, 11, 12, 16})) {
    updateWeighingActionBarLeftButton(stop);
    updateWeighingActionBarLeftButtonState(State_AE, mayStop);
  } else if (In(state, {7, 8})) {
    updateWeighingActionBarLeftButton(stop);
    // Never clickable while in states 7 and 8. A user who may stop sees the stop button inactive;
    // for others there is no key to grey.
    updateWeighingActionBarLeftButtonState(mayStop ? State_IN : State_AE, false);
  }
}

// ---------------------------------------------------------------- action bar, right

void SCR_PieceCountingWorkPresenter_C::updateActionBarRightButton() {
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarRightButton");
  if (!procedure) return;
  const uint32_t state = appState();
  // A pending automatic tare blocks the button only while the automatic tare setting is on.
  const bool tareBlock = SCR_AutoTarePending() && m_settings.AutomaticTareOnOff;
  // The button, then its state; with the rule the greying rule may still grey it.
  const auto show = [this](int key, int shownState, bool clickable, bool rule) {
    // Key 0 (kUnchanged) keeps the button already shown, which is how states 3 and 15 grey it
    // without replacing it.
    if (key != 0) updateWeighingActionBarRightButton(key);
    updateWeighingActionBarRightButtonState(shownState, clickable);
    // Has to come last: setting the plain state after the rule would undo its greying.
    if (rule) updateActionBarRightButtonState();
  };
  // The greying rule is skipped for an unusable button, as that is inactive already. With
  // tareBlock set in state 6, the add button appears as State_IN and not clickable.
  const auto usableIf = [&show](int key, bool usable) {
    if (usable) {
      show(key, State_AE, true, true);
    } else {
      show(key, State_IN, false, false);
    }
  };
  constexpr int kUnchanged = 0;
  if (m_settings.MeasurementSeriesOn) {
    switch (state) {
      case 0:
        usableIf(QML_KeyEvent_E_Start, !*procedure);
        break;
      case 3:
      case 15:
        show(kUnchanged, State_IN, false, false);
        break;
      case 6:
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButton, state:%d",
                          static_cast<int>(state));
        usableIf(QML_KeyEvent_E_WorkActionBarRightAddButton, !tareBlock);
        break;
      case 11:
        usableIf(QML_KeyEvent_E_WorkActionBarRightAddButton, !tareBlock);
        break;
      case 7:
        // The busy button is drawn with State_AE but does not accept clicks, so a running capture
        // cannot be started twice from here.
        show(QML_KeyEvent_E_WorkActionBarRightAddBusyButton, State_AE, false, false);
        break;
      case 8:
      case 12:
      case 16:
        show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_IN, false, false);
        break;
      case 9:
        usableIf(QML_KeyEvent_E_WorkActionBarRightContinueButton, !*procedure);
        break;
      case 10:
        // Unlike states 6 and 11, a pending tare does not block adding here; the greying rule
        // still applies.
        show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_AE, true, true);
        break;
      default:
        break;
    }
    return;
  }
  // Applies to single counts in every state, before the state is looked at. The series branch
  // above has already returned.
  if (m_isPublishIconHidden) {
    show(QML_KeyEvent_E_None, State_IN, false, false);
    return;
  }
  switch (state) {
    case 0:
      // State 0 needs all three conditions. State 11 drops the tare condition, so a finished count
      // can be published while a tare is pending.
      usableIf(QML_KeyEvent_E_Publish, !*procedure && m_isSinglePublishEnabled && !tareBlock);
      break;
    case 3:
    case 4:
      show(QML_KeyEvent_E_BusyPublish, State_AE, false, false);
      break;
    case 7:
      show(QML_KeyEvent_E_BusyPublish, State_AE, false, true);
      break;
    case 11:
      usableIf(QML_KeyEvent_E_Publish, !*procedure && m_isSinglePublishEnabled);
      break;
    case 15:
      show(kUnchanged, State_IN, false, false);
      break;
    default:
      break;
  }
}

void SCR_PieceCountingWorkPresenter_C::updateActionBarRightButtonState() {
  // With no right icon, a started work flow or a procedure state above 1, the state set by the
  // caller stands.
  if (m_rightIconType == ActionBarBilateral_None || data()->getIsWorkflowStart() || m_procedureState > 1) return;
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "updateActionBarRightButtonState,RightIconType:%d, m_weightStatus:%d, state:%d", m_rightIconType,
                    static_cast<int>(m_weightStatus), static_cast<int>(appState()));
  // Placed after the log line, so the busy case is still traced, but the device rule never changes
  // a busy button.
  if (m_rightIconType == ActionBarBilateral_PublishBusy) return;
  applyRightButtonDeviceRule(appState(), {12});
}

void SCR_PieceCountingWorkPresenter_C::updateAutoTareState() {
  showApplicationAutoTareState(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Place tare container")));
}

// ---------------------------------------------------------------- action bar, centre

void SCR_PieceCountingWorkPresenter_C::updateActionBarCenterButton() {
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state));
  // The centre is rebuilt from nothing on each refresh, since the branches below differ in how
  // many buttons they add.
  clearWeighingActionBarCenterButtons();
  if (!m_settings.MeasurementSeriesOn) {
    if (In(state, {3, 4, 15})) {
      disableWeighingActionBarCenterButtons();
    } else {
      updateWorkActionBarCenterButton();
    }
    return;
  }
  // The delayed cancel button stays over the refreshes of a running capture.
  if (state == 7 && isCancelKeyInCenterButtons()) return;
  if (state == 3) return;
  const QString pause = Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Pause"));
  const QString complete = Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingWorkPresenter_C", "Complete"));
  // Runs parallel to the text, state and clickable lists passed with it: position 0 is Pause and
  // position 1 is Complete in all four.
  const QList<int> seriesKeys = {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_Complete};
  if (In(state, {6, 8, 10, 11, 12})) {
    setCenterButtons({pause, complete}, seriesKeys, {State_AE, State_AE}, {true, true});
    appendPresetTareButton();
    showCenterButtons();
  } else if (state == 7) {
    // Pause and Complete keep their positions during a capture, but neither reacts.
    setCenterButtons({pause, complete}, seriesKeys, {State_IN, State_IN}, {false, false});
    appendPresetTareButton();
    showCenterButtons();
  } else if (In(state, {1, 2, 15})) {
    disableWeighingActionBarCenterButtons();
  } else if (state == 16) {
    // Same as the ready states above, except that no preset tare button is appended.
    setCenterButtons({pause, complete}, seriesKeys, {State_AE, State_AE}, {true, true});
    showCenterButtons();
  } else {
    updateWorkActionBarCenterButton();
  }
}

int SCR_PieceCountingWorkPresenter_C::EvalatePresetTareButtonStatus() {
  // One true condition is enough to close the button. Weight status 3 or 8 does so, while status 5
  // by itself does not.
  if (isLevelRestrictionActive() || Disturbing(m_weightStatus) || m_tareMode == 1 || m_isCaptureRunning ||
      CaptureOrProcedure(appState()))
    return State_IN;
  return State_AE;
}

// Uses the shared m_record as its read buffer, so nothing may rely on that record's contents
// across this call.
void SCR_PieceCountingWorkPresenter_C::updatePresetTareInfo() { readPresetTare(kPresetTareItem, *m_record); }

}  // namespace HMI
