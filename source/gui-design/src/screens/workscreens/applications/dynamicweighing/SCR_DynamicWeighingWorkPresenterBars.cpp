// Dynamic weighing's title bar (the measurement time, the information unit or an
// identification, the two title buttons) and action bar (left button, centre buttons,
// right button with its rule, the preset-tare button).

#include <QCoreApplication>
#include <initializer_list>
#include <optional>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/applications/dynamicweighing/SCR_DynamicWeighingWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/dynamicweighing/"
    "SCR_DynamicWeighingWorkPresenterBars.cpp";
// Qt finds a translation by context and source text together, so this string has to stay identical
// to the context literal inside the QT_TRANSLATE_NOOP marks below. If the two differ, the lookup
// fails and the untranslated English text is shown.
constexpr const char* kContext = "HMI::SCR_DynamicWeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kPresetTareItem = 61204;
// Serves both as an index into m_ids.entries and as the value compared with the entry number of a
// title item, so the two numberings have to agree.
constexpr int kSampleEntry = 3;

// Takes a variable, which Qt's extraction tool cannot read; callers therefore wrap their literals
// in QT_TRANSLATE_NOOP so that the texts reach the translation files.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

bool In(uint32_t state, std::initializer_list<uint32_t> states) {
  for (const uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}

// Whether a balance procedure runs; empty without the load-cell state (no log line).
std::optional<bool> ProcedureRunning() {
  BalanceBusiness::SYS_LoadCellState_ST state{};
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  if (cells == nullptr || !cells->Get_CurrentOperatingStateData(state)) return std::nullopt;
  // Types 0 and 1 both count as no procedure; 2 is the first value that blocks.
  return state.procedureType > 1;
}

// False without a weighing model or when the read fails; the record is then not to be used, and
// the caller leaves the last shown value standing.
bool ReadWeight(BalanceBusiness::APP_WeighingInfo_ST& record) {
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  return weights != nullptr && weights->GetCurrentWeight(record);
}

}  // namespace

// ---------------------------------------------------------------- title centre

void SCR_DynamicWeighingWorkPresenter_C::updateWorkTitle() {
  // An unknown load-cell state counts as no procedure here, so the title is still refreshed. The
  // button methods treat the same case differently: they return and leave their buttons as they
  // were.
  const bool isBlocked = blocked(ProcedureRunning().value_or(false));
  if (m_settings.SecondaryUnitOnOff) {
    updateWorkTitleWithInfoUnit(isBlocked);
  } else {
    updateWorkTitleWithoutInfoUnit(isBlocked);
  }
}

void SCR_DynamicWeighingWorkPresenter_C::updateWorkTitleWithInfoUnit(bool isBlocked) {
  auto* work = data();
  work->set_workTitleCenterType(Work_Title_Center_LeftRefAndInfoUnit);
  BalanceBusiness::APP_WeighingInfo_ST record;
  if (ReadWeight(record)) {
    work->set_workTitleInfoUnitValue(SCR_BoundedText(record.secondValue, sizeof record.secondValue) + QLatin1Char(' ') +
                                     SCR_BoundedText(record.secondUnit, sizeof record.secondUnit));
  }
  setWorkTitleLeft(isBlocked);
}

void SCR_DynamicWeighingWorkPresenter_C::updateWorkTitleWithoutInfoUnit(bool isBlocked) {
  auto* work = data();
  SCR_WorkTitleCenterInfo_ST item;
  const QString notDefined = Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Not defined"));
  // Asks for at most one item, since the centre has room for a single identification beside the
  // time. With none, the time takes the centre alone; the left part is written on both paths.
  if (SCR_WorkTitleItems(m_ids, notDefined, &item, 1) == 0) {
    work->set_workTitleCenterType(Work_Title_Center_RefMain_1);
    setWorkTitleLeft(isBlocked);
    return;
  }
  work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
  // State 4 has to be added here because blocked() covers state 2 and procedures, not 4. In state
  // 4 without a procedure isBlocked is false, yet the identification is closed.
  const bool closed = isBlocked || appState() == 4;
  // The sample's own identification is open at once unless it is a counter, while the others also
  // wait for m_oneSecondReached. A counter stays closed in every state.
  if (item.entry == kSampleEntry) {
    item.currentState = item.counter || closed ? State_AN : State_AE;
  } else {
    item.currentState = closed || !m_oneSecondReached ? State_AN : State_AE;
  }
  if (item.label.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "some thing is wrong, should at least one work title item if code come here.");
  } else {
    work->set_workTitleRightLabel(item.label);
    work->set_workTitleRightValue(item.value);
    work->set_workTitleCenterRightCurrentState(item.currentState);
    work->set_workTitleCenterRightKeyEvent(item.keyEvent);
    work->set_workTitleRightValueNotDefine(item.valueNotDefined);
    work->set_workTitleRightValueAlignmentRight(false);
  }
  setWorkTitleLeft(isBlocked);
}

void SCR_DynamicWeighingWorkPresenter_C::setWorkTitleLeft(bool isBlocked) {
  const uint16_t countdown = m_dynamicWeighingState.countdown;
  // A countdown of 0 means that no time is running, so the configured duration is shown instead.
  // With a duration of 20, a countdown of 7 gives "7 seconds" and a countdown of 0 gives "20
  // seconds" again.
  const unsigned n = countdown != 0 ? countdown : m_settings.DynamicWeighingMeasureDuration;
  // 0 and 1 take the singular: "0 second", "1 second", "20 seconds".
  const QString unit = n <= 1 ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "second"))
                              : Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "seconds"));
  auto* work = data();
  work->set_workTitleLeftValue(QString::number(n) + QLatin1Char(' ') + unit);
  work->set_workTitleLeftLabel(QString());
  work->set_workTitleCenterLeftKeyEvent(QML_KeyEvent_E_WorkTileBarCenterLeft);
  work->set_workTitleLeftValueNotDefine(false);
  // The measurement time can be changed only while the screen waits for the start.
  const uint32_t state = appState();
  // State 3 counts as waiting only when it resumes to state 1. Entered from 7 or 8, it keeps the
  // time closed, because a series is then already past its first start.
  const bool open = !isBlocked && (state == 1 || (state == 3 && previousState() == 1));
  work->set_workTitleCenterLeftCurrentState(open ? State_AE : State_AN);
}

// Sets the states directly, without asking for the application state or a procedure; the next
// updateWorkTitle computes the left one anew. An active sample entry leaves the left item as it
// is, while the right one opens in either case.
void SCR_DynamicWeighingWorkPresenter_C::updateWorkTitleStateAfterPublish() {
  auto* work = data();
  if (m_ids.entries[kSampleEntry].active == 0) work->set_workTitleCenterLeftCurrentState(State_AE);
  work->set_workTitleCenterRightCurrentState(State_AE);
}

// ---------------------------------------------------------------- title buttons

void SCR_DynamicWeighingWorkPresenter_C::updateWorkTitleLeftButton() {
  auto* work = data();
  work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/dynamic_weighing_header"));
  const uint32_t state = appState();
  if (In(state, {1, 2, 3, 7, 8, 11})) {
    const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleLeftButton");
    if (!procedure) return;
    // The lower icon marks that settings can be reached, so it needs both a workflow that has not
    // started and a user who may configure. It is removed again in the last branch; state 9 keeps
    // the icon already there.
    if (!work->getIsWorkflowStart() && GUI_UserManagement_C::Instance()->canConfigureApplications())
      work->set_workTitleLeftButtonBottomIcon(QStringLiteral("qrc:///icons/settings_modifier_header"));
    work->set_workTitleLeftButtonState(*procedure ? State_IN : State_AE);
  } else if (state == 9) {
    work->set_workTitleLeftButtonState(State_IN);
  } else {
    work->set_workTitleLeftButtonState(State_AN);
    work->set_workTitleLeftButtonBottomIcon(QString());
  }
}

void SCR_DynamicWeighingWorkPresenter_C::updateWorkTitleRightButton() {
  auto* work = data();
  const uint32_t state = appState();
  // Refreshing this button is also the point where a ready result leaves the screen, so calling
  // this method can change the view. States 5 and 10 return before any icon or state of the button
  // is written.
  if (state == kStateResult) {
    handOverResult(true, true, [this] { showResult(); });
    return;
  }
  if (state == kStateOutOfRange) {
    // The workflow flags are reset before the balance access is tested, so the workflow counts as
    // ended even when no message can be shown.
    work->setIsWorkflowStart(false);
    work->set_dynamicWeighingWorkFlowIsInProdure(false);
    if (m_balanceAccess == nullptr) return;
    BalanceBusiness::BALApplicationResult result{};
    // Unread, the result is empty.
    (void)m_balanceAccess->GetApplicationResult(
        result, static_cast<BalanceBusiness::APP_ApplicationType_E>(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING));
    // The flag is true while the series holds no sample yet; a result that could not be read has a
    // sampleCount of 0 and is reported the same way.
    SCR_MessagePresenter_C::Instance()->showWeighingWithIDOutOfRangeConfirm(result.sampleCount == 0);
    return;
  }
  const bool identified = SCR_TitleIdentified(m_ids);
  // Without a series and without an identification the button would have nothing to open, so it is
  // emptied. With both, the results icon wins over the identification icon.
  if (!m_settings.MeasurementSeriesOn && !identified) {
    work->set_workTitleRightButtonIcon(QString());
    work->set_workTitleRightButtonBottomIcon(QString());
    work->set_workTitleRightButtonStyle(0);
    work->set_workTitleRightButtonState(State_AN);
    return;
  }
  work->set_workTitleRightButtonIcon(m_settings.MeasurementSeriesOn ? QStringLiteral("qrc:///icons/results_header")
                                                                    : QStringLiteral("qrc:///icons/generic_ID_header"));
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(1);
  if (In(state, {1, 3, 7, 8, 11})) {
    const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleRightButton");
    if (procedure) work->set_workTitleRightButtonState(*procedure ? State_IN : State_AE);
  } else if (In(state, {2, 4, 9})) {
    work->set_workTitleRightButtonState(State_IN);
  } else {
    work->set_workTitleRightButtonState(State_AN);
  }
}

// ---------------------------------------------------------------- action bar, left

void SCR_DynamicWeighingWorkPresenter_C::updateActionBarLeftButton() {
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarLeftButton");
  if (!procedure) return;
  const bool running = *procedure;
  const bool series = m_settings.MeasurementSeriesOn;
  const bool mayStop = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
  const auto row = [this](int key, int shown, bool clickable) {
    updateWeighingActionBarLeftButtonState(shown, clickable);
    updateWeighingActionBarLeftButton(key);
  };
  // The balance menu, closed while a procedure runs; without series the centre follows.
  const auto menu = [&] {
    // With a procedure running the centre is left alone; otherwise, without a series, it is
    // refreshed together with the menu.
    if (running) {
      row(QML_KeyEvent_E_BalanceMenu, State_IN, false);
      return;
    }
    row(QML_KeyEvent_E_BalanceMenu, State_AE, true);
    if (!series) updateWorkActionBarCenterButton();
  };
  // Stop only for whoever may exclude or overwrite results; otherwise no button.
  const auto stop = [&](int shown, bool clickable) {
    if (mayStop) {
      row(QML_KeyEvent_E_WorkActionBarLeftStopButton, shown, clickable);
    } else {
      row(QML_KeyEvent_E_None, State_AE, false);
    }
  };
  const uint32_t state = appState();
  switch (state) {
    case 2:
    case 4:
      row(QML_KeyEvent_E_None, State_IN, false);
      return;
    case 1:
    case 7:
      menu();
      return;
    case 8:
    case 11:
      if (!series) {
        menu();
      } else if (running) {
        stop(State_IN, false);
      } else {
        stop(State_AE, true);
      }
      return;
    case 9:
      // State 9 keeps the button that belongs to the state it resumes to: with a series, 7 shows
      // the balance menu and 8 shows Stop. Any other resume state leaves the button unchanged.
      if (!series || In(previousState(), {1, 7})) {
        row(QML_KeyEvent_E_BalanceMenu, State_IN, false);
      } else if (In(previousState(), {3, 8, 11})) {
        stop(State_IN, true);
      }
      return;
    default:
      // Covers 3, 5, 6 and 10. During a series the button keeps what the previous state gave it.
      if (!series) menu();
      return;
  }
}

// ---------------------------------------------------------------- action bar, centre

void SCR_DynamicWeighingWorkPresenter_C::updateActionBarCenterButton() {
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                      "updateActionBarCenterButton");
    return;
  }
  // Clearing comes before the switch so that states 3, 5 and unknown ones end with an empty
  // centre, and no buttons of the previous state remain beside the new ones.
  clearWeighingActionBarCenterButtons();
  const uint32_t state = appState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "SCR_DynamicWeighingWorkPresenter_C::updateActionBarCenterButton state: %d",
                    static_cast<int>(state));
  switch (state) {
    case 1:
    case 7:
      updateWorkActionBarCenterButton();
      break;
    case 2:
    case 4:
      setCenterButtons({Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Cancel"))},
                       {QML_KeyEvent_E_Cancel}, {State_AE}, {true});
      showCenterButtons();
      break;
    case 3:
    case 5:
      break;
    case 8:
    case 11:
      updateValuePanelStatus();
      // The four lists are parallel: the second text, "Complete", belongs to the second key, state
      // and clickable flag. They must keep equal length and order. The preset-tare button is
      // appended after this call and before the buttons are shown.
      setCenterButtons({Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Pause")),
                        Translate(QT_TRANSLATE_NOOP("HMI::SCR_DynamicWeighingWorkPresenter_C", "Complete"))},
                       {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_Complete}, {State_AE, State_AE}, {true, true});
      appendPresetTareButton();
      showCenterButtons();
      break;
    case 9:
      disableWeighingActionBarCenterButtons();
      break;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                        "SCR_DynamicWeighingWorkPresenter_C::updateActionBarCenterButton unknow state: %d",
                        static_cast<int>(state));
      break;
  }
}

int SCR_DynamicWeighingWorkPresenter_C::EvalatePresetTareButtonStatus() {
  const bool disturbed = (m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 8;
  // One condition is enough to close the button: weight status 3 (overload) does so in each state,
  // and state 9 does so even with a valid weight.
  if (isLevelRestrictionActive() || disturbed || m_tareMode == 1 || m_isCaptureRunning || appState() == 9)
    return State_IN;
  return State_AE;
}

void SCR_DynamicWeighingWorkPresenter_C::updateValuePanelStatus() {
  switch (m_weightStatus) {
    case 1:
    case 2:
      data()->setValuePanelWeightStatus(WeightStates_E_Underload);
      break;
    case 3:
    case 4:
      data()->setValuePanelWeightStatus(WeightStates_E_Overload);
      break;
    case 8:
      data()->setValuePanelWeightStatus(WeightStates_E_NotAvailable);
      break;
    default:
      break;  // the live weight decides
  }
}

void SCR_DynamicWeighingWorkPresenter_C::updatePresetTareInfo() { readPresetTare(kPresetTareItem, *m_record); }

// ---------------------------------------------------------------- action bar, right

void SCR_DynamicWeighingWorkPresenter_C::updateActionBarRightButton() {
  const auto procedure = ProcedureRunning();
  if (!procedure) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "SCR_DynamicWeighingWorkPresenter_C::updateActionBarRightButton nullptr == state");
    return;
  }
  // Blocks only when the tare is pending and the setting is on. With the setting off, a pending
  // tare passes this test, but updateActionBarRightButtonState checks the pending tare alone and
  // still closes Start or Continue.
  const bool tareBlock = SCR_AutoTarePending() && m_settings.AutomaticTareOnOff;
  const auto show = [this](int key, int shown, bool clickable) {
    updateWeighingActionBarRightButtonState(shown, clickable);
    updateWeighingActionBarRightButton(key);
  };
  const uint32_t state = appState();
  switch (state) {
    case 1:
    case 8: {
      const bool noWeight = m_weightStatus >= 1 && m_weightStatus <= 4;
      if (*procedure || tareBlock || noWeight) {
        show(QML_KeyEvent_E_Start, State_IN, false);
        return;
      }
      show(QML_KeyEvent_E_Start, State_AE, true);
      // Has to follow show(), which sets State_AE: the button is opened first and then closed
      // again if the rule finds a reason, such as weight status 7 or an active level restriction.
      // In reverse order show() would overwrite that verdict.
      updateActionBarRightButtonState();
      if (!m_settings.MeasurementSeriesOn) updateWorkActionBarCenterButton();
      return;
    }
    case 7:
      if (*procedure || tareBlock) {
        show(QML_KeyEvent_E_WorkActionBarRightContinueButton, State_IN, false);
        return;
      }
      show(QML_KeyEvent_E_WorkActionBarRightContinueButton, State_AE, true);
      updateActionBarRightButtonState();
      return;
    case 2:
    case 4:
    case 5:
    case 6:
      show(QML_KeyEvent_E_None, State_IN, false);
      return;
    case 3:
      return;
    case 9:
    case 11:
      // The key stays visible but closed, chosen by the resume state: 7 gives Continue, anything
      // else Start.
      show(previousState() == 7 ? QML_KeyEvent_E_WorkActionBarRightContinueButton : QML_KeyEvent_E_Start, State_IN,
           false);
      return;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        "SCR_DynamicWeighingWorkPresenter_C::updateActionBarRightButton, unknow state: %d",
                        static_cast<int>(state));
      return;
  }
}

void SCR_DynamicWeighingWorkPresenter_C::updateActionBarRightButtonState() {
  // Returning during a procedure preserves the closed state set by updateActionBarRightButton;
  // going on could reach the last line and open the button in the middle of the procedure.
  if (m_rightIconType == ActionBarBilateral_None || ProcedureRunning().value_or(false)) return;
  const auto closed = [this] { updateWeighingActionBarRightButtonState(State_IN, false); };
  const bool start = m_rightIconType == ActionBarBilateral_Start;
  if (start || m_rightIconType == ActionBarBilateral_Continue) {
    if (SCR_AutoTarePending()) {
      closed();
      return;
    }
    // A full series takes no further sample, so Start stays closed in state 11 even when the
    // weight and level conditions are met.
    if (start && appState() == kStateSeriesFull) {
      closed();
      return;
    }
  }
  // Under- and overload and no weight: nothing to measure.
  if ((m_weightStatus >= 1 && m_weightStatus <= 4) || m_weightStatus == 7) {
    closed();
    return;
  }
  if (isLevelRestrictionActive()) {
    closed();
    return;
  }
  updateWeighingActionBarRightButtonState(State_AE, true);
}

}  // namespace HMI
