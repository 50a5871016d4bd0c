// Differential weighing's title bar (sample count and sequence, the sample with an
// identification and its difference, the two buttons) and action bar (left button,
// centre buttons, right button and the rules that grey them).

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "balanceinterface/UI_SettingAccess.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/applications/differentialweighing/SCR_DifferentialWeighingWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/differentialweighing/"
    "SCR_DifferentialWeighingWorkPresenterBars.cpp";
// Every lookup through Translate uses this context. It must stay equal to the context written in
// the QT_TRANSLATE_NOOP marks, because the translation files store the texts under that literal.
// With a different name the lookup would find nothing and the screen would show the source text.
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr uint16_t kPresetTareItem = 61207;
// Index of the sample ID in m_ids.entries. The tasks lie before it at 0 to 2, and updateWorkTitle
// relies on this split when it searches the tasks and picks a shortcut key.
constexpr int kSampleEntry = 3;
// Limit for the "Add sample" button: with 199 samples it is active, with 200 it is greyed.
constexpr int kMaxSamples = 200;
// kBlocked and kFree are the states of the title's centre items. The buttons take State_IN and
// State_AE instead, so the two pairs must not be mixed.
constexpr int kBlocked = 1;
constexpr int kFree = 0;

// The text arrives as a variable, which Qt's extraction tool cannot follow. A new text therefore
// needs a QT_TRANSLATE_NOOP mark at the call, or it will be missing from the translation files.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

bool In(int value, std::initializer_list<int> values) {
  for (const int v : values) {
    if (v == value) return true;
  }
  return false;
}
// Under- and overload and no weight.
bool NoWeight(uint32_t status) { return (status >= 1 && status <= 4) || status == 7; }

}  // namespace

// ---------------------------------------------------------------- title buttons

void SCR_DifferentialWeighingWorkPresenter_C::updateWorkTitleLeftButton() {
  auto* work = data();
  work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/differential_weighing_header"));
  // The settings mark appears only for users who may configure applications; the empty string
  // takes it away again after a change of user.
  work->set_workTitleLeftButtonBottomIcon(GUI_UserManagement_C::Instance()->canConfigureApplications()
                                              ? QStringLiteral("qrc:///icons/settings_modifier_header")
                                              : QString());
  // The conditional operator binds more weakly than ||, so either a running procedure or sample
  // state 11 is enough to grey the button.
  work->set_workTitleLeftButtonState(isInBalanceProcedure() || sampleState() == 11 ? State_IN : State_AE);
}

// The right button greys under the same two conditions as the left one, but the user's rights play
// no part here.
void SCR_DifferentialWeighingWorkPresenter_C::updateWorkTitleRightButton() {
  auto* work = data();
  work->set_workTitleRightButtonIcon(QStringLiteral("qrc:///icons/results_header"));
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(1);
  work->set_workTitleRightButtonState(isInBalanceProcedure() || sampleState() == 11 ? State_IN : State_AE);
}

// ---------------------------------------------------------------- title centre

QString SCR_DifferentialWeighingWorkPresenter_C::getDeltaValue() const {
  // Builds the text from a sign, an optional round number and the value. With three back weighings
  // and round 2 it reads "δ 2 = " followed by diffStr; with round 0 it reads "δ 1 = ---".
  QString text = QStringLiteral("\u03b4 ");
  // The number appears from two back weighings on. Round 0 means no difference yet, so the maximum
  // shows it as round 1, the one that comes first.
  if (m_state.backWeighings >= 2) text += QString::number(std::max<int>(1, m_state.differenceRound));
  text += QStringLiteral(" = ");
  if (m_state.differenceRound == 0) return text + QStringLiteral("---");
  // sizeof gives the length of the text field only while diffStr is an array member; for a pointer
  // it would give the pointer's size.
  return text + SCR_BoundedText(m_state.diffStr, sizeof m_state.diffStr);
}

// Fills the title by application state: the completion text in 2 and 5, sample count and sequence
// in 0 and 7, otherwise identification, sample number and difference. The general item states
// follow, and the weight rules come last because they override them.
void SCR_DifferentialWeighingWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  const uint32_t state = appState();
  // State 0 has its own title without an identification, so this flag affects what is shown only
  // in state 4.
  const bool beforeStart = state == 0 || state == 4;
  // Which identification the title shows: the sample ID first, then the tasks.
  int shown = -1;
  const auto& sample = m_ids.entries[kSampleEntry];
  // In state 4 an active sample ID counts only with a time stamp. Without one the search goes on
  // to the tasks, so a sample ID still to be entered does not hide a usable task.
  if (sample.active != 0 && (!beforeStart || sample.timeStampDefault != 0)) {
    shown = kSampleEntry;
  } else {
    // The search ends at the first match, so the task with the lowest index is shown. If none
    // fits, shown stays -1 and the title has no identification.
    for (int i = 0; i < 3 && shown < 0; ++i) {
      const auto& task = m_ids.entries[i];
      // A task with a time stamp is passed over, and in state 4 so is a task with a prompt.
      if (task.active != 0 && task.type != 0 && task.timeStampDefault == 0 && (!beforeStart || task.prompt == 0))
        shown = i;
    }
  }
  const bool procedure = isInBalanceProcedure();
  work->set_backWeighingDiffValueCalculated(sampleState() == 29);
  const QString sampleNumber = QString::number(m_state.sampleNumber);
  if (state == 2 || state == 5) {
    work->set_workTitleCenterType(Work_Title_Center_Text_Icon);
    work->set_workTitleButtonIcon(QStringLiteral("qrc:///icons/accept_header_dn"));
    // Both places take the configured count, since all samples are done in these states: five
    // samples give "Samples completed (5/5)".
    work->set_workTitleLeftLabel(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Samples completed (%1/%2)"))
            .arg(m_settings.Samples)
            .arg(m_settings.Samples));
    work->set_workTitleCenterKeyEvent(QML_KeyEvent_E_Samples_Complete);
  } else if (state == 0 || state == 7) {
    work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
    // The count goes in as the %n argument, which lets the translation choose the singular or
    // plural form. The helper above has no such argument, so the call is written out.
    work->set_workTitleLeftValue(QCoreApplication::translate("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                                             "%n sample(s)", nullptr, m_settings.Samples));
    // The labels are emptied because the identification title uses the same fields and its texts
    // would otherwise remain.
    work->set_workTitleLeftLabel(QString());
    work->set_workTitleLeftValueNotDefine(false);
    work->set_workTitleRightLabel(QString());
    work->set_workTitleRightValue(
        m_settings.sampleBySample()
            ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Sample by sample"))
            : Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Initial weights first")));
    work->set_workTitleRightValueNotDefine(false);
    work->set_workTitleRightValueAlignmentRight(false);
    work->set_workTitleCenterLeftKeyEvent(QML_KeyEvent_E_SampleNumber_Shortcut);
    work->set_workTitleCenterRightKeyEvent(QML_KeyEvent_E_WeighingSequence_Shortcut);
  } else {
    if (shown >= 0) {
      const auto& entry = m_ids.entries[shown];
      const QString value = SCR_BoundedText(entry.value, sizeof entry.value);
      work->set_workTitleCenterType(Work_Title_Center_Item_ID_Value);
      work->set_workTitleLeftLabel(SCR_BoundedText(entry.label, sizeof entry.label));
      // A sample ID with a time stamp is shown as it is, even when empty, and its item is blocked.
      // All other identifications can show "Not defined" and get a shortcut key.
      if (shown == kSampleEntry && entry.timeStampDefault != 0) {
        work->set_workTitleLeftValue(value);
        work->set_workTitleLeftValueNotDefine(false);
        work->set_workTitleCenterMidCurrentState(kBlocked);
      } else {
        const bool empty = value.isEmpty();
        work->set_workTitleLeftValue(
            empty ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Not defined"))
                  : value);
        work->set_workTitleLeftValueNotDefine(empty);
        // Without a procedure the item is freed only once m_oneSecondReached is set. Until then
        // neither branch runs and the item keeps its former state.
        if (procedure) {
          work->set_workTitleCenterMidCurrentState(kBlocked);
        } else if (m_oneSecondReached) {
          work->set_workTitleCenterMidCurrentState(kFree);
        }
        // The array covers task indices 0 to 2. The sample entry has index 3, so it must be sorted
        // out before the array is indexed, or the read would go past the end.
        constexpr int kTaskKeys[] = {QML_KeyEvent_E_ID1shortcut, QML_KeyEvent_E_ID2shortcut,
                                     QML_KeyEvent_E_ID3shortcut};
        work->set_workTitleCenterMidKeyEvent(shown == kSampleEntry ? QML_KeyEvent_E_SampleIDShortcut
                                                                   : kTaskKeys[shown]);
      }
    } else {
      work->set_workTitleCenterType(Work_Title_Center_Item_With_Value);
      // The left item opens the sample navigation; it carries no text of the start's.
      work->set_workTitleLeftLabel(QString());
      work->set_workTitleLeftValue(QString());
    }
    // These keys and the right item are the same with and without an identification; the choice
    // above changes only the left and middle parts.
    work->set_workTitleCenterLeftKeyEvent(QML_KeyEvent_E_Sample_Navigation);
    work->set_workTitleCenterRightKeyEvent(QML_KeyEvent_E_IntermediateResult);
    work->set_workTitleRightLabel(sampleNumber);
    work->set_workTitleRightValue(getDeltaValue());
    work->set_workTitleRightValueNotDefine(false);
    work->set_workTitleRightValueAlignmentRight(true);
  }
  // Starting values for both items. They have to be set before the weight rules, because some of
  // those rules only add a block and otherwise leave the values as they are.
  work->set_workTitleCenterLeftCurrentState(procedure ? kBlocked : kFree);
  work->set_workTitleCenterRightCurrentState(procedure ? kBlocked : kFree);
  updateWorkTitleStateForWeightStatus();
}

// The first matching rule decides and returns: sample state 29, then 11 and 12, then the user's
// rights, and last the weight status. A changed order would let, for instance, a valid weight free
// items that the user may not open.
void SCR_DifferentialWeighingWorkPresenter_C::updateWorkTitleStateForWeightStatus() {
  auto* work = data();
  const int s = sampleState();
  const uint32_t state = appState();
  // Adds a block and frees nothing. It applies to the two title types whose left item opens the
  // sample navigation, so the sample count shown in states 0 and 7 is not affected by the level.
  const auto levelRule = [this, work] {
    const int type = work->workTitleCenterType();
    if ((type == Work_Title_Center_Item_ID_Value || type == Work_Title_Center_Item_With_Value) &&
        outOfLevelRestricted())
      work->set_workTitleCenterLeftCurrentState(kBlocked);
  };
  if (s == 29) {
    // The result item is free in this state whatever the weight or level, and even if
    // updateWorkTitle has just blocked it for a procedure.
    work->set_workTitleCenterRightCurrentState(kFree);
    work->set_workTitleCenterLeftCurrentState(NoWeight(m_weightStatus) || outOfLevelRestricted() ? kBlocked : kFree);
    return;
  }
  if (s == 11 || s == 12) {
    work->set_workTitleCenterLeftCurrentState(kBlocked);
    work->set_workTitleCenterMidCurrentState(kBlocked);
    work->set_workTitleCenterRightCurrentState(kBlocked);
    return;
  }
  // In states 0 and 7 both items are shortcuts to settings, so they are blocked for users who may
  // not configure applications.
  if ((state == 0 || state == 7) && !GUI_UserManagement_C::Instance()->canConfigureApplications()) {
    work->set_workTitleCenterLeftCurrentState(kBlocked);
    work->set_workTitleCenterRightCurrentState(kBlocked);
    return;
  }
  if (NoWeight(m_weightStatus)) {
    // In state 0 the settings stay reachable without a valid weight. Weight status 2 in state 3,
    // by contrast, blocks both items.
    const int item = state == 0 ? kFree : kBlocked;
    work->set_workTitleCenterLeftCurrentState(item);
    work->set_workTitleCenterRightCurrentState(item);
  } else if (m_weightStatus == 5 || m_weightStatus == 6) {
    if (isInBalanceProcedure()) {
      work->set_workTitleCenterLeftCurrentState(kBlocked);
      work->set_workTitleCenterRightCurrentState(kBlocked);
    } else {
      work->set_workTitleCenterLeftCurrentState(kFree);
      work->set_workTitleCenterRightCurrentState(kFree);
      // The level rule must run after both items are freed; in the other order its block on the
      // left item would be lost.
      levelRule();
    }
  } else {
    // For the remaining weight statuses the items keep the states they had, apart from a block by
    // the level.
    levelRule();
  }
}

// ---------------------------------------------------------------- preset tare

void SCR_DifferentialWeighingWorkPresenter_C::updatePresetTareInfo() {
  // The record is a buffer for this call alone; nothing here reads it afterwards.
  BalanceBusiness::BALTypes record;
  readPresetTare(kPresetTareItem, record);
}

// ---------------------------------------------------------------- action bar, right

void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarRightButton() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButton, state: %d, sampleState: %d",
                    static_cast<int>(appState()), sampleState());
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarRightButton");
  // The result is empty when the procedure status could not be read. The button then stays as it
  // was, instead of being opened on a guess.
  if (!procedure) return;
  // Shows the key as active first and then lets the weight and level rule grey it. The order
  // matters because that rule may return without a change, which leaves the button active.
  const auto open = [this](int key) {
    updateWeighingActionBarRightButton(key);
    updateWeighingActionBarRightButtonState(State_AE, true);
    updateActionBarRightButtonState();
  };
  switch (appState()) {
    case 0:
    case 1:
    case 2: {
      const int key = appState() == 0 ? QML_KeyEvent_E_Start : QML_KeyEvent_E_WorkActionBarRightContinueButton;
      if (!*procedure) {
        open(key);
      } else {
        // During a procedure the key stays visible but greyed. The weight rule is not called,
        // since it can also set a button active.
        updateWeighingActionBarRightButton(key);
        updateWeighingActionBarRightButtonState(State_IN, false);
      }
      break;
    }
    case 3:
      updateActionBarRightButtonInProcess(sampleState());
      break;
    case 5:
      open(QML_KeyEvent_E_Green_Complete);
      break;
    case 7:
      // Only the state changes; the key on the button remains the one shown before.
      updateWeighingActionBarRightButtonState(State_IN, false);
      break;
    default:
      break;
  }
}

// Chooses key and state from the sample state, the weighing sequence and the capture mode. Sample
// state 18 in manual mode gives an active "Confirm" when weighing sample by sample; with initial
// weights first and automatic capture it gives a greyed "Next".
void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarRightButtonInProcess(int sample) {
  const bool manual = !isAutoCaptureMode();
  const bool bySample = m_settings.sampleBySample();
  // The last argument asks for the weight and level rule. It is set for usable buttons only,
  // because the rule would make a greyed or busy button clickable.
  const auto show = [this](int key, int state, bool clickable, bool check) {
    updateWeighingActionBarRightButton(key);
    updateWeighingActionBarRightButtonState(state, clickable);
    if (check) updateActionBarRightButtonState();
  };
  // For steps the user ends by hand. With automatic capture the key stays visible but greyed.
  const auto manualOnly = [&](int key) {
    if (manual) {
      show(key, State_AE, true, true);
    } else {
      show(key, State_IN, false, false);
    }
  };
  if (In(sample, {3, 7, 15, 20, 25})) {
    show(QML_KeyEvent_E_Green_Confirm, State_AE, true, true);
  } else if (In(sample, {8, 16, 21, 26})) {
    // The busy key looks active but takes no press, so a value being captured cannot be confirmed
    // twice.
    show(QML_KeyEvent_E_GreenOkBusy_Confirm, State_AE, false, false);
  } else if (sample == 10) {
    if (bySample) {
      show(QML_KeyEvent_E_Green_Confirm, State_IN, false, false);
    } else {
      manualOnly(QML_KeyEvent_E_Green_Next);
    }
  } else if (sample == 13) {
    // Unlike sample states 18, 23 and 28, this one opens the button in automatic capture too.
    show(bySample ? QML_KeyEvent_E_Green_Confirm : QML_KeyEvent_E_Green_Next, State_AE, true, true);
  } else if (In(sample, {18, 23, 28})) {
    manualOnly(bySample ? QML_KeyEvent_E_Green_Confirm : QML_KeyEvent_E_Green_Next);
  } else if (sample == 29) {
    manualOnly(QML_KeyEvent_E_Green_Next);
  } else {
    // Sample states not listed above show a greyed "Confirm", so a new state stays closed until it
    // is given a rule here.
    show(QML_KeyEvent_E_Green_Confirm, State_IN, false, false);
  }
}

// Changes the state of the button and leaves its key alone. It can open the button as well as grey
// it, so it must not be called for a button that is to stay greyed for another reason.
void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarRightButtonState() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButtonState, state: %d, sampleState: %d",
                    static_cast<int>(appState()), sampleState());
  // Without an icon there is nothing to rate, and a procedure state above 1 keeps the button as it
  // is.
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState > 1) return;
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  if (!isCheckWeightStatus()) return;
  if (NoWeight(m_weightStatus) || outOfLevelRestricted()) {
    updateWeighingActionBarRightButtonState(State_IN, false);
  } else {
    updateWeighingActionBarRightButtonState(State_AE, true);
  }
}

// ---------------------------------------------------------------- action bar, left

void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarLeftButton() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarLeftButton, state: %d",
                    static_cast<int>(appState()));
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarLeftButton");
  if (!procedure) return;
  const uint32_t state = appState();
  if (state <= 2) {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    // State and clickability change together: a running procedure makes the menu button both grey
    // and dead.
    updateWeighingActionBarLeftButtonState(*procedure ? State_IN : State_AE, !*procedure);
  } else if (state == 7) {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(State_IN, false);
  } else if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
    // The stop button needs the right to exclude or overwrite results; users without it get an
    // empty place that takes no press.
    const bool busy = isInBalanceProcedure();
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_WorkActionBarLeftStopButton);
    updateWeighingActionBarLeftButtonState(busy ? State_IN : State_AE, !busy);
  } else {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
    updateWeighingActionBarLeftButtonState(State_AE, false);
  }
}

// ---------------------------------------------------------------- action bar, centre

void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarCenterButton() {
  const int s = sampleState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton, state: %d, currentSampleState: %d",
                    static_cast<int>(appState()), s);
  // The delayed cancel button stays over the refreshes of a running procedure.
  if (isInBalanceProcedure() && isCancelKeyInCenterButtons()) return;
  clearWeighingActionBarCenterButtons();
  const int tareState = m_tareMode == 1 ? State_IN : State_AE;
  int pauseState = s == 11 ? State_IN : State_AE;
  // With a preset tare, its key is usable up to sample state 7; from 8 on it is greyed whatever
  // the tare mode. The result is kept in a member because the weight and level rules below use it
  // again.
  if (!m_isPresetTareOn || s <= 7) {
    m_presetTareState = tareState;
    if (m_isPresetTareOn) pauseState = State_AE;
  } else {
    m_presetTareState = State_IN;
  }
  const int addState = m_settings.Samples >= kMaxSamples ? State_IN : State_AE;
  const QString pause = Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Pause"));
  const QString addSample = Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Add sample"));
  auto* work = data();
  switch (appState()) {
    case 0:
      updateWorkActionBarCenterButton();
      work->set_backWeighingDeleteKeyPressed(false);
      break;
    case 1:
    case 2:
      updateWorkActionBarCenterButton();
      // The only button here is the preset tare, and from sample state 10 on it is greyed. The
      // size is tested before the first key is read.
      if (m_isPresetTareOn && s >= 10 && work->weighingActionButtonCenterLevel() == Work_Action_Level_1 &&
          m_centerButtonKeyIds.size() == 1 && m_centerButtonKeyIds[0] == QML_KeyEvent_E_PresetTare) {
        m_centerButtonStates = {State_IN};
        m_centerButtonClickables = {false};
        updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, m_centerButtonStates, m_centerButtonClickables);
      }
      break;
    case 5:
      if (m_isPresetTareOn) {
        // The four lists run in parallel: entry i of each one describes button i, so a button must
        // be added to all of them at the same place.
        setCenterButtons({pause, m_presetTareText, addSample},
                         {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_PresetTare, QML_KeyEvent_E_AddSample},
                         {State_AE, m_presetTareState, addState},
                         {true, m_presetTareState == State_AE, addState == State_AE});
      } else {
        setCenterButtons({pause, addSample}, {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_AddSample},
                         {State_AE, addState}, {true, addState == State_AE});
      }
      showCenterButtons();
      break;
    case 7:
      disableWeighingActionBarCenterButtons();
      break;
    default: {
      QList<QString> texts = {pause,
                              Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Complete"))};
      QList<int> keys = {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_Complete};
      QList<int> states = {pauseState, State_AE};
      QList<bool> clickables = {pauseState == State_AE, true};
      // The preset tare has to follow "Pause" and "Complete" directly, because
      // updateActionBarCenterButtonForWeightStatus looks for it at index 2.
      if (m_isPresetTareOn) {
        texts.append(m_presetTareText);
        keys.append(QML_KeyEvent_E_PresetTare);
        states.append(m_presetTareState);
        clickables.append(m_presetTareState == State_AE);
      }
      if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
        // There is a value to delete only after a completed step; until then the button is shown
        // greyed.
        const bool deletable = m_state.stepCompleted != 0;
        texts.append(Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Delete last value")));
        keys.append(QML_KeyEvent_E_DeleteLastValue);
        states.append(deletable ? State_AE : State_IN);
        clickables.append(deletable);
      }
      setCenterButtons(texts, keys, states, clickables);
      showCenterButtons();
      break;
    }
  }
  // Weight comes first, then level, and a running procedure has the last word: it disables
  // whatever the two rules have opened.
  updateActionBarCenterButtonForWeightStatus();
  updateActionBarCenterButtonForLevelStatus();
  if (isInBalanceProcedure()) disableWeighingActionBarCenterButtons();
}

void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarCenterButtonForWeightStatus() {
  if (isInBalanceProcedure() && isCancelKeyInCenterButtons()) return;
  const int level = data()->weighingActionButtonCenterLevel();
  // The sizes are tested before index 2 is read. In state 5 the preset tare lies at index 1, so
  // this rule leaves that button row alone.
  if (level < Work_Action_Level_3 || m_centerButtonKeyIds.size() < 3 ||
      m_centerButtonKeyIds[2] != QML_KeyEvent_E_PresetTare || m_centerButtonStates.size() < 3 ||
      m_centerButtonClickables.size() < 3)
    return;
  if (NoWeight(m_weightStatus)) {
    m_centerButtonStates[2] = State_IN;
    m_centerButtonClickables[2] = false;
  } else if (m_weightStatus == 5) {
    // Status 5 gives back the state worked out when the buttons were built, so a tare greyed for
    // its own reasons is not opened by a valid weight.
    m_centerButtonStates[2] = m_presetTareState;
    m_centerButtonClickables[2] = m_presetTareState == State_AE;
  } else {
    return;
  }
  // The lists are members that later calls read again; this call passes the changed entries on to
  // the screen.
  updateWeighingActionBarCenterButtonsState(level, m_centerButtonStates, m_centerButtonClickables);
}

void SCR_DifferentialWeighingWorkPresenter_C::updateActionBarCenterButtonForLevelStatus() {
  if (!settingAccessReady("updateActionBarCenterButtonForLevelStatus")) return;
  // In these statuses the weight rule has already set the buttons, and the level must not rate
  // them again.
  if (m_weightStatus >= 1 && m_weightStatus <= 4) return;
  const int level = data()->weighingActionButtonCenterLevel();
  const qsizetype n = m_centerButtonKeyIds.size();
  // Each key needs its state and its clickability; with shorter lists the buttons are left as they
  // are.
  if (m_centerButtonStates.size() < n || m_centerButtonClickables.size() < n) return;
  const bool restricted = outOfLevelRestricted();
  rateCenterButtonsForLevel(level, restricted, m_presetTareState);
}

}  // namespace HMI
