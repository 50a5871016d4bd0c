// Formulation's title bar (one identification, the running total or the fill-up, the
// two title buttons) and action bar (left button, centre buttons, right button with
// its rule).

#include <QCoreApplication>
#include <initializer_list>

#include "balanceinterface/UI_SettingAccess.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/applications/formulation/SCR_FormulationWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/formulation/SCR_FormulationWorkPresenterBars.cpp";
constexpr const char* kContext = "HMI::SCR_FormulationWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;


QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

bool In(uint32_t state, std::initializer_list<uint32_t> states) {
  for (const uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}

// Under- and overload.
bool Loaded(uint32_t status) { return status >= 1 && status <= 4; }

}  // namespace

// ---------------------------------------------------------------- title centre

void SCR_FormulationWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  const uint32_t state = formulationState();
  const bool filling = fillUp();
  // "Σ = " is a symbol, the same in every language.
  const QString total = QStringLiteral("\u03a3 = ") +
                        SCR_BoundedText(m_formulationState.netTotalText, sizeof m_formulationState.netTotalText);
  const QString fillUpLabel = Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Fill up weight"));
  const QString fillUpValue = SCR_BoundedText(m_formulationState.fillUpText, sizeof m_formulationState.fillUpText);
  SCR_WorkTitleCenterInfo_ST item;
  const bool identified =
      SCR_WorkTitleItems(m_nextIdentifications,
                         Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Not defined")), &item,
                         1) == 1;
  if (!identified) {
    work->set_workTitleCenterType(Work_Title_Center_WeightOnly_ValueRight);
    if (filling) {
      work->set_workTitleCenterLabel(fillUpLabel);
      work->set_workTitleCenterValue(fillUpValue);
      work->setFillupWeightInTitleBar(true);
    } else {
      work->setFillupWeightInTitleBar(false);
      work->set_workTitleCenterLabel(QString());
      work->set_workTitleCenterValue(total);
    }
    work->set_workTitleCenterCurrentState(State_AN);
    return;
  }
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitle");
  if (!procedure) return;
  work->set_workTitleCenterType(Work_Title_Center_LeftRightLableValue);
  work->set_workTitleLeftLabel(item.label);
  work->set_workTitleLeftValue(item.value);
  work->set_workTitleLeftValueNotDefine(item.valueNotDefined);
  if (item.counter) {
    // The counter counts by itself: shown, never edited; its key stays.
    work->set_workTitleCenterLeftCurrentState(State_AN);
  } else {
    if (*procedure || state == 2 || state == 8) {
      work->set_workTitleCenterLeftCurrentState(State_AN);
    } else if (m_oneSecondReached && state != 0) {
      work->set_workTitleCenterLeftCurrentState(State_AE);
    }
    work->set_workTitleCenterLeftKeyEvent(item.keyEvent);
  }
  if (filling) {
    work->set_workTitleRightLabel(fillUpLabel);
    work->set_workTitleRightValue(fillUpValue);
    work->setFillupWeightInTitleBar(true);
  } else {
    work->setFillupWeightInTitleBar(false);
    work->set_workTitleRightLabel(QString());
    work->set_workTitleRightValue(total);
  }
  work->set_workTitleCenterRightCurrentState(State_AN);
  work->set_workTitleRightValueAlignmentRight(true);
  work->set_workTitleRightValueNotDefine(false);
}

// ---------------------------------------------------------------- title buttons

void SCR_FormulationWorkPresenter_C::updateWorkTitleLeftButton() {
  auto* work = data();
  if (fillUp()) {
    work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/fill_up_header"));
    work->set_workTitleLeftButtonBottomIcon(QString());
    work->set_workTitleLeftButtonState(State_AN);
    return;
  }
  work->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/formulation_header"));
  work->set_workTitleLeftButtonBottomIcon(GUI_UserManagement_C::Instance()->canConfigureApplications()
                                              ? QStringLiteral("qrc:///icons/settings_modifier_header")
                                              : QString());
  const uint32_t state = formulationState();
  if (state == 2 || state == 8) {
    work->set_workTitleLeftButtonState(State_IN);
    return;
  }
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleLeftButton");
  if (!procedure) return;
  work->set_workTitleLeftButtonState(*procedure ? State_IN : State_AE);
}

void SCR_FormulationWorkPresenter_C::updateWorkTitleRightButton() {
  auto* work = data();
  work->set_workTitleRightButtonIcon(QStringLiteral("qrc:///icons/results_header"));
  work->set_workTitleRightButtonBottomIcon(QString());
  work->set_workTitleRightButtonStyle(1);
  if (In(formulationState(), {2, 5, 8})) {
    work->set_workTitleRightButtonState(State_IN);
    return;
  }
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateWorkTitleRightButton");
  if (!procedure) return;
  work->set_workTitleRightButtonState(*procedure ? State_IN : State_AE);
}

// ---------------------------------------------------------------- action bar, left

void SCR_FormulationWorkPresenter_C::updateActionBarLeftButton() {
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarLeftButton");
  if (!procedure) return;
  const uint32_t state = formulationState();
  if (In(state, {0, 7})) {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
    updateWeighingActionBarLeftButtonState(*procedure ? State_IN : State_AE, !*procedure);
  } else if (In(state, {1, 6, 9})) {
    const bool mayStop = GUI_UserManagement_C::Instance()->canExclueOverwriteResults();
    updateWeighingActionBarLeftButton(mayStop ? QML_KeyEvent_E_WorkActionBarLeftStopButton : QML_KeyEvent_E_None);
    updateWeighingActionBarLeftButtonState(State_AE, mayStop);
  } else if (In(state, {2, 8})) {
    updateWeighingActionBarLeftButtonState(State_IN, false);
  } else if (In(state, {3, 4, 5})) {
    updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
    updateWeighingActionBarLeftButtonState(State_IN, false);
  }
}

// ---------------------------------------------------------------- action bar, centre

void SCR_FormulationWorkPresenter_C::updateActionBarCenterButton() {
  if (!settingAccessReady("updateActionBarCenterButton")) return;
  clearWeighingActionBarCenterButtons();
  const uint32_t state = formulationState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarCenterButton,%d", static_cast<int>(state));
  auto* work = data();
  const QList<QString> texts = {Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Pause")),
                                Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Complete")),
                                Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Fill up"))};
  const QList<int> keys = {QML_KeyEvent_E_PauseApplication, QML_KeyEvent_E_Complete, QML_KeyEvent_E_FillUp};
  const auto show = [&](int level, const QList<QString>& t, const QList<int>& k, const QList<int>& states,
                        const QList<bool>& clickables) {
    setCenterButtons(t, k, states, clickables);
    updateWeighingActionBarCenterButtons(level, t, k, {QString()});
    updateWeighingActionBarCenterButtonsState(level, states, clickables);
  };
  switch (state) {
    case 0:
    case 7:
      updateWorkActionBarCenterButton();
      work->set_isSampleStorageLimitReached(false);
      break;
    case 1:
    case 6: {
      const bool loaded = Loaded(m_weightStatus);
      show(Work_Action_Level_3, texts, keys, {State_AE, State_AE, loaded ? State_IN : State_AE}, {true, true, !loaded});
      updateActionBarCenterButtonForWeightStatus();
      work->set_isSampleStorageLimitReached(false);
      break;
    }
    case 2:
      // The delayed cancel button stays while the capture runs.
      if (!isCancelKeyInCenterButtons()) {
        show(Work_Action_Level_3, texts, keys, {State_IN, State_IN, State_IN}, {false, false, false});
        work->set_isSampleStorageLimitReached(false);
      }
      break;
    case 3:
    case 4:
    case 5:
      show(Work_Action_Level_1, {Translate(QT_TRANSLATE_NOOP("HMI::SCR_FormulationWorkPresenter_C", "Cancel"))},
           {QML_KeyEvent_E_Cancel}, {State_AE}, {true});
      work->set_isSampleStorageLimitReached(false);
      break;
    case 8:
      disableWeighingActionBarCenterButtons();
      break;
    case 9:
      // Storage set first: the weight-status rule keeps Fill up closed while it is.
      work->set_isSampleStorageLimitReached(true);
      show(Work_Action_Level_3, texts, keys, {State_AE, State_AE, State_IN}, {true, true, false});
      updateActionBarCenterButtonForWeightStatus();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- action bar, right

void SCR_FormulationWorkPresenter_C::updateActionBarRightButton() {
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "updateActionBarRightButton");
  if (!procedure) return;
  const uint32_t state = formulationState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButton,state:%d", static_cast<int>(state));
  // The state first, then the button; with the rule the greying rule may still grey it.
  const auto show = [this](int key, int shownState, bool clickable, bool rule) {
    updateWeighingActionBarRightButtonState(shownState, clickable);
    if (key != 0) updateWeighingActionBarRightButton(key);
    if (rule) updateActionBarRightButtonState();
  };
  const auto usableIdle = [&](int key) {
    if (*procedure) {
      show(key, State_IN, false, false);
    } else {
      show(key, State_AE, true, true);
    }
  };
  switch (state) {
    case 0:
      usableIdle(QML_KeyEvent_E_Start);
      break;
    case 1:
    case 6:
      show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_AE, true, true);
      break;
    case 2:
      show(QML_KeyEvent_E_WorkActionBarRightAddBusyButton, State_AE, false, false);
      break;
    case 3:
    case 5:
      show(QML_KeyEvent_E_Green_Confirm, State_IN, false, false);
      break;
    case 4:
      show(QML_KeyEvent_E_Green_Confirm, State_AE, true, true);
      break;
    case 7:
      usableIdle(QML_KeyEvent_E_WorkActionBarRightContinueButton);
      break;
    case 8:
      show(0, State_IN, false, false);
      break;
    case 9:
      show(QML_KeyEvent_E_WorkActionBarRightAddButton, State_IN, false, false);
      break;
    default:
      break;
  }
}

void SCR_FormulationWorkPresenter_C::updateActionBarRightButtonState() {
  const uint32_t state = formulationState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateActionBarRightButtonState, updateAppState=%d",
                    static_cast<int>(state));
  if (m_rightIconType == ActionBarBilateral_None || m_procedureState > 1) return;
  if (!settingAccessReady("updateActionBarRightButtonState")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "updateActionBarRightButtonState, RightIconType=%d, m_weightStatus:%d", m_rightIconType,
                    static_cast<int>(m_weightStatus));
  if (m_rightIconType == ActionBarBilateral_Add && (SCR_AutoTarePending() || state == 9)) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (Loaded(m_weightStatus) || m_weightStatus == 7) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  if (isLevelRestrictionActive()) {
    updateWeighingActionBarRightButtonState(State_IN, false);
    return;
  }
  if (state != 3) updateWeighingActionBarRightButtonState(State_AE, true);
}

}  // namespace HMI
