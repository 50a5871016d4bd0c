// Density's title bar (the auxiliary liquid with its temperature and density, or the
// step of the determination; the two title buttons) and action bar (left button,
// centre buttons, right button with its rule).

#include <QCoreApplication>
#include <initializer_list>

#include "balanceinterface/UI_SettingAccess.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/applications/density/SCR_DensityWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Passed to the log calls and to SCR_BalanceProcedureRunning, so a message names this source and,
// with the function name beside it, the bar update it came from.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/density/SCR_DensityWorkPresenterBars.cpp";
// Must stay equal to the context literal inside the QT_TRANSLATE_NOOP calls below. The extraction
// tool files the texts under that literal and Translate looks them up under this one; if they
// differ, Qt finds no translation and returns the English source text.
constexpr const char* kContext = "HMI::SCR_DensityWorkPresenter_C";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

// Linear search over a short list, used to treat several state numbers as one group. An empty list
// gives false.
bool In(uint32_t state, std::initializer_list<uint32_t> states) {
  for (const uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}

// Fixed point with "." in every language.
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

// ---------------------------------------------------------------- title centre

void SCR_DensityWorkPresenter_C::updateWorkTitle() {
  // The result may be empty, which is different from "no procedure running". Without an answer the
  // whole title stays as it was, because the press states below depend on it.
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitle");
  if (!procedure) return;
  auto* work = data();
  const uint32_t state = appState();
  // These four states show the liquid rather than a step. Both title buttons test the same group,
  // so a state added here has to be considered there too.
  if (In(state, {0, 12, 13, 15})) {
    work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
    work->set_workTitleLeftLabel(QString());
    work->set_workTitleCenterLeftKeyEvent(QML_KeyEvent_E_AuxiliaryLiquid_Shortcut);
    work->set_workTitleLeftValueNotDefine(false);
    // For type 1 the name comes from the translations and the temperature is the value that can be
    // pressed, for example 20 shown as "20.0 °C". The right label is cleared because the other
    // branch puts its temperature there.
    if (m_settings.DensityAuxiliaryLiquidType == 1) {
      work->set_workTitleLeftValue(Translate(QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Distilled water")));
      work->set_workTitleRightLabel(QString());
      work->set_workTitleRightValue(Fixed(m_settings.DensityTemperature, 1) + QStringLiteral(" \u00b0C"));
      work->set_workTitleCenterRightKeyEvent(QML_KeyEvent_E_Temperature_Shortcut);
    } else {
      // For other types the stored name is shown untranslated. The temperature moves to the right
      // label and the density becomes the value with five decimals, so 0.7893 reads "0.78930
      // g/cm3". A press on the right side therefore sends the density key instead of the
      // temperature key.
      work->set_workTitleLeftValue(m_settings.DensityAuxiliaryLiquidName);
      work->set_workTitleRightLabel(Fixed(m_settings.DensityCustomTemperature, 1) + QStringLiteral(" \u00b0C"));
      work->set_workTitleRightValue(Fixed(m_settings.DensityCustomAuxiliaryLiquidDensity, 5) +
                                    QStringLiteral(" g/cm3"));
      work->set_workTitleCenterRightKeyEvent(QML_KeyEvent_E_AuxiliaryLiquidDensity_Shortcut);
    }
    // The items can be pressed in state 0 with no procedure running. States 12, 13 and 15 show the
    // same texts with State_AN, so the liquid can be read but not edited from the title.
    const int itemState = state == 0 && !*procedure ? State_AE : State_AN;
    work->set_workTitleCenterLeftCurrentState(itemState);
    work->set_workTitleCenterRightCurrentState(itemState);
  } else if (In(state, {1, 2, 3, 4, 5, 6, 7, 8})) {
    // States 1 and 2 give step 1/3, 3 to 5 give 2/3, and 6 to 8 give 3/3. The chain relies on the
    // branch condition having limited state to 1 to 8. QT_TRANSLATE_NOOP leaves the plain literal
    // here; the translation happens later in Translate(step).
    const char* step = state <= 2   ? QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "1/3 - Preparation")
                       : state <= 5 ? QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "2/3 - Weight in air")
                                    : QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "3/3 - Weight in liquid");
    work->set_workTitleCenterType(Work_Title_Center_RefMain_1);
    // The labels and the right value may still hold the liquid's temperature and density from the
    // previous state, so they are emptied before the step is shown.
    work->set_workTitleLeftLabel(QString());
    work->set_workTitleRightLabel(QString());
    work->set_workTitleRightValue(QString());
    work->set_workTitleLeftValue(Translate(step));
    work->set_workTitleCenterLeftCurrentState(State_AN);
    work->set_workTitleLeftButtonBottomIcon(QString());
  } else if (state == 14) {
    // State 14 changes the press states and nothing else. It returns before the common lines at
    // the end, so texts, type and alignment stay as the previous state left them.
    work->set_workTitleCenterLeftCurrentState(State_AN);
    work->set_workTitleCenterRightCurrentState(State_AN);
    return;
  } else {
    return;  // 9, 10, 11: as it was
  }
  // Reached after the liquid texts or the step text were written; it resets the two right-value
  // flags for both layouts.
  work->set_workTitleRightValueAlignmentRight(false);
  work->set_workTitleRightValueNotDefine(false);
}

// ---------------------------------------------------------------- title buttons

void SCR_DensityWorkPresenter_C::updateWorkTitleLeftButton() {
  auto* work = data();
  work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/density_header"));
  // The settings mark needs both conditions: no work flow started and a user who may configure
  // applications. The button state further down does not look at this right.
  work->set_workTitleLeftButtonBottomIcon(!work->getIsWorkflowStart() &&
                                                  GUI_UserManagement_C::Instance()->canConfigureApplications()
                                              ? QStringLiteral("qrc:///icons/settings_modifier_header")
                                              : QString());
  const uint32_t state = appState();
  if (In(state, {0, 12, 13, 15})) {
    const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleLeftButton");
    // With an empty answer the icons above are already updated, but the button keeps its earlier
    // state.
    if (procedure) work->set_workTitleLeftButtonState(*procedure ? State_IN : State_AE);
  } else if (In(state, {5, 8, 14})) {
    work->set_workTitleLeftButtonState(State_IN);
  } else {
    work->set_workTitleLeftButtonState(State_AN);
  }
}

// The series setting wins over an identification: with both present the results icon is shown.
// With neither, the icon, style and state are all cleared, so nothing of an earlier
// determination's button stays.
void SCR_DensityWorkPresenter_C::updateWorkTitleRightButton() {
  auto* work = data();
  const bool identified = SCR_TitleIdentified(m_nextIdentifications);
  if (m_settings.MeasurementSeriesOn) {
    work->set_workTitleRightButtonIcon(QStringLiteral("qrc:///icons/results_header"));
  } else if (identified) {
    work->set_workTitleRightButtonIcon(QStringLiteral("qrc:///icons/generic_ID_header"));
  } else {
    work->set_workTitleRightButtonIcon(QString());
    work->set_workTitleRightButtonBottomIcon(QString());
    work->set_workTitleRightButtonStyle(0);
    work->set_workTitleRightButtonState(State_AN);
    return;
  }
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(1);
  // Outside the four resting states the button stays visible but inactive, and the balance
  // procedure need not be asked.
  if (!In(appState(), {0, 12, 13, 15})) {
    work->set_workTitleRightButtonState(State_IN);
    return;
  }
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleRightButton");
  if (procedure) work->set_workTitleRightButtonState(*procedure ? State_IN : State_AE);
}

// ---------------------------------------------------------------- action bar, left

void SCR_DensityWorkPresenter_C::updateActionBarLeftButton() {
  // Asked before the state is looked at, so an empty answer leaves the left button unchanged in
  // every state, including those that do not use the flag.
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarLeftButton");
  if (!procedure) return;
  const uint32_t state = appState();
  // The states not named in this chain, 2 to 10, leave the left button as it was.
  if (In(state, {0, 13})) {
    updateWeighingActionBarLeftButtonState(*procedure ? State_IN : State_AE, !*procedure);
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  } else if (In(state, {1, 11})) {
    updateWeighingActionBarLeftButtonState(State_IN, false);
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
  } else if (In(state, {12, 15})) {
    // Stopping needs the right to exclude results. Without it the clickable flag is false and the
    // key is QML_KeyEvent_E_None, so the button carries no stop key.
    const bool mayStop = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
    updateWeighingActionBarLeftButtonState(State_AE, mayStop);
    updateWeighingActionBarLeftButton(mayStop ? QML_KeyEvent_E_WorkActionBarLeftStopButton : QML_KeyEvent_E_None);
  } else if (state == 14) {
    updateWeighingActionBarLeftButtonState(State_IN, false);
  }
}

// ---------------------------------------------------------------- action bar, centre

void SCR_DensityWorkPresenter_C::updateActionBarCenterButton() {
  // Clearing comes first because some states add nothing afterwards: state 10 matches no branch
  // below and ends up without centre buttons.
  clearWeighingActionBarCenterButtons();
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state));
  // The lists run in parallel, one index for one button, so all of them need the same length. The
  // presenter's own copy is set first, then the bar receives texts and keys, and last the states
  // for the same level.
  const auto show = [this](int level, const QList<QString>& texts, const QList<int>& keys, const QList<int>& states,
                           const QList<bool>& clickables) {
    setCenterButtons(texts, keys, states, clickables);
    updateWeighingActionBarCenterButtons(level, texts, keys, {QString()});
    updateWeighingActionBarCenterButtonsState(level, states, clickables);
  };
  // In states 0 and 13 the work presenter base supplies the centre buttons.
  if (In(state, {0, 13})) {
    updateWorkActionBarCenterButton();
  } else if (In(state, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})) {
    show(Work_Action_Level_1, {Translate(QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Cancel"))},
         {QML_KeyEvent_E_Cancel}, {State_AE}, {true});
  } else if (In(state, {12, 15})) {
    show(Work_Action_Level_2,
         {Translate(QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Pause")),
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_DensityWorkPresenter_C", "Complete"))},
         {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_Complete}, {State_AE, State_AE}, {true, true});
  } else if (state == 14) {
    // State 14 disables the centre buttons after the clear above and adds no new ones.
    disableWeighingActionBarCenterButtons();
  }
}

// ---------------------------------------------------------------- action bar, right

void SCR_DensityWorkPresenter_C::updateActionBarRightButton() {
  const uint32_t state = appState();
  // The state, then the button; with the rule the greying rule may still grey it.
  const auto show = [this](int key, int shownState, bool clickable, bool rule) {
    // The rule has to run after the button is set: updateActionBarRightButtonState looks at
    // m_rightIconType and returns at once when there is no icon.
    updateWeighingActionBarRightButtonState(shownState, clickable);
    if (key != 0) updateWeighingActionBarRightButton(key);
    if (rule) updateActionBarRightButtonState();
  };
  // Key 0 tells the lambda to leave the button itself alone and change its state alone, as state
  // 14 does.
  constexpr int kUnchanged = 0;
  switch (state) {
    case 0:
    case 12: {
      const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarRightButton");
      if (!procedure) return;
      if (!settingAccessReady("updateActionBarRightButton")) return;
      // The level status is read again right before the restriction is tested, so the decision
      // does not rest on the value from an earlier refresh.
      m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
      if (isLevelRestrictionActive() || *procedure) {
        show(QML_KeyEvent_E_Start, State_IN, false, false);
      } else {
        // Shown enabled first; the rule may then grey it for the present weight status or level.
        // In the branch above the button is already grey, so the rule is left out, as it could
        // enable it again.
        show(QML_KeyEvent_E_Start, State_AE, true, true);
      }
      break;
    }
    // In 1, 4 and 7 the green button can accept the step. In the five states below it is shown but
    // inactive.
    case 1:
    case 4:
    case 7:
      show(QML_KeyEvent_E_Green_Confirm, State_AE, true, true);
      break;
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
      show(QML_KeyEvent_E_Green_Confirm, State_IN, false, false);
      break;
    case 13:
      show(QML_KeyEvent_E_WorkActionBarRightContinueButton, State_AE, true, true);
      break;
    case 14:
      show(kUnchanged, State_IN, false, false);
      break;
    case 15:
      show(QML_KeyEvent_E_Start, State_IN, false, false);
      break;
    default:  // 9, 10, 11
      break;
  }
}

void SCR_DensityWorkPresenter_C::updateActionBarRightButtonState() {
  // Without a right button there is nothing to grey, and with a procedure state above 1 the button
  // keeps the state it has.
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState > 1) return;
  const uint32_t state = appState();
  // The start button of state 15 stays grey whatever the weight status is. This must come before
  // the last line, which would enable it, since 15 is not in that line's list.
  if (m_rightIconType == ActionBarBilateral_Start && state == 15) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  // These weight statuses grey the button in whichever state the determination is, before the
  // level is even read.
  if ((m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 7) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  // The list repeats the states in which updateActionBarRightButton shows the confirm button
  // inactive. Without it a mere change of weight status would enable the button in the middle of a
  // step.
  const bool usable = !In(state, {2, 3, 5, 6, 8}) && !isLevelRestrictionActive();
  updateWeighingActionBarRightButtonState(usable ? State_AE : State_IN, usable);
}

}  // namespace HMI
