// Service mode's title values, bar, status bar, procedure displays, keys and events.

#include "screens/workscreens/applications/service/SCR_ServiceWorkPresenter.h"

#include <QCoreApplication>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/applications/service/SCR_ModeScreens.h"
#include "screens/workscreens/applications/service/SCR_ServiceProcedureDisplays.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Feeds the service-mode work screen from three sources: weight updates write dead load and cell
// temperature into the title, balance events switch the connection display, and load-cell states
// are routed to a procedure display. initializeData comes first, because it reads the connection
// flag and the production zero that the bars and the dead load text rely on. After that, events
// 135 and 136 keep the flag current and redraw both bars. While m_procedureState is above idle,
// weight updates leave the title values alone. Keys, events and adjustment methods not treated
// here go on to SCR_WorkPresenter_C.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/service/SCR_ServiceWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_ServiceWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr uint32_t kServiceApplication = 28;
constexpr int kServiceBalanceMenuPage = 22;
// Values of m_procedureState: anything above kIdle counts as a running procedure, and in
// kAdjusting the Cancel key asks for confirmation first.
constexpr int kIdle = 1;
constexpr int kAdjusting = 4;
constexpr int kPiveConnectedIcon = 121;
constexpr int kPiveDisconnectedIcon = 122;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

// Fills the caller's record with the current weight. False, with a log entry, means either no
// weighing model or no current weight; callers then return early, so the title keeps its last
// value.
bool Weight(BalanceBusiness::APP_WeighingInfo_ST& record, const char* function) {
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights != nullptr && weights->GetCurrentWeight(record)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", function);
  return false;
}

}  // namespace

void SCR_ServiceWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  // Both accesses are checked before either is used, so if one is missing the flag and the zero
  // keep what they had: false and 0 on a new presenter.
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  m_isPiveConnected = m_balanceAccess->getPive3Connection();
  // Read here and nowhere else in this class: every dead load text until the next initializeData
  // is worked out against this value.
  m_productionZero = m_balanceAccess->GetCurrentProductionZero();
  // The peripherals answer through their drivers; a refusal changes nothing on the screen.
  (void)m_settingAccess->SetGlimbarOnOff(true);
  (void)m_settingAccess->SetGlimbarBrightness(5);
  (void)m_balanceAccess->ShowSolidGlimbar(static_cast<BalanceBusiness::GlimbarType>(0));
}

void SCR_ServiceWorkPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  // Without a weight the title and bar are still built here, so that the exit button is there even
  // when the load cell delivers nothing. The status bar below needs no weight and is refreshed in
  // either case.
  if (!m_bHaveBeenDestructed && !SCR_HasWeight()) updateAppState();
  updateStatusBar();
}

void SCR_ServiceWorkPresenter_C::updateAppState() {
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
  updateWorkTitle();
  updateWorkCoachText();
  updateWorkActionBar();
}

void SCR_ServiceWorkPresenter_C::updateWorkTitleLeftButton() {
  data()->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/service_header"));
}

void SCR_ServiceWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  work->set_workTitleCenterType(Work_Title_Center_RefMain_2);
  work->set_minAndE(QString());
  work->set_workTitleLeftLabel(QStringLiteral("Dead load"));
  work->set_workTitleRightLabel(QStringLiteral("Temperature"));
}

void SCR_ServiceWorkPresenter_C::updateWorkCoachText() {
  data()->setCoachingText(QString(), CoachingTextLayer_E_Application);
}

void SCR_ServiceWorkPresenter_C::updateStatusBar() {
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  // Both icons are written each time with opposite flags, so exactly one is on. Connected gives
  // 121 on and 122 off; writing just one would leave the other standing after a change.
  notifications->saveNotificationIconType(kPiveDisconnectedIcon, !m_isPiveConnected);
  notifications->saveNotificationIconType(kPiveConnectedIcon, m_isPiveConnected);
  data()->set_statusInfoBarType(m_isPiveConnected ? StatusInfoBar_PiveConnected : StatusInfoBar_PiveDisconnected);
}

void SCR_ServiceWorkPresenter_C::updateWorkActionBar() {
  if (!balanceAccessReady("updateWorkActionBar")) return;
  // The bar follows the connection events, not this reading; it is logged to see them differ.
  const bool read = m_balanceAccess->getPive3Connection();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateWorkActionBar: connection status %d, %d", read ? 1 : 0,
                    m_isPiveConnected ? 1 : 0);
  // The number of centre buttons changes with the connection, two while connected and one
  // otherwise, so the old ones go before the new level is filled.
  clearWeighingActionBarCenterButtons();
  const QString exit = Translate(QT_TRANSLATE_NOOP("HMI::SCR_ServiceWorkPresenter_C", "Exit service mode"));
  if (m_isPiveConnected) {
    const QString disconnect = Translate(QT_TRANSLATE_NOOP("HMI::SCR_ServiceWorkPresenter_C", "Disconnect PIVE"));
    // The lists run in parallel: text, key and state at one index belong to the same button. Exit
    // stays at index 0 in both levels; a button added here needs an entry in every list.
    updateWeighingActionBarCenterButtons(Work_Action_Level_2, {exit, disconnect},
                                         {QML_KeyEvent_E_ServiceModeExit, QML_KeyEvent_E_DisConnectPive3},
                                         {QString(), QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_2, {State_AE, State_AE}, {true, true});
  } else {
    updateWeighingActionBarCenterButtons(Work_Action_Level_1, {exit}, {QML_KeyEvent_E_ServiceModeExit}, {QString()});
    updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
  }
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  // Enables the menu again after updateWeightValue has set it to State_IN during a procedure; the
  // idle path there does not touch this button.
  updateWeighingActionBarLeftButtonState(State_AE, true);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
  updateWeighingActionBarRightButtonState(State_IN, false);
}

void SCR_ServiceWorkPresenter_C::updateWeightValue() {
  if (m_procedureState > kIdle) {
    // The values hold while a procedure runs (0: none reported yet), and the menu waits
    // for its end.
    updateWeighingActionBarLeftButtonState(State_IN, true);
    return;
  }
  // The two title values below fetch their own weight record, so one may fail and keep its old
  // text while the other is renewed.
  SCR_WorkPresenter_C::updateWeightValue();
  updateTemperatureValue();
  updateDeadloadValue();
}

void SCR_ServiceWorkPresenter_C::updateTemperatureValue() {
  BalanceBusiness::APP_WeighingInfo_ST record{};
  if (!Weight(record, "updateTemperatureValue")) return;
  // The member holds the bare number text; the unit is added just for the title. The temperature
  // comes from platformValue2, the dead load from platformValue1 of the same kind of record.
  m_temperatureText = SCR_CellTemperatureText(record.platformValue2);
  data()->set_workTitleRightValue(m_temperatureText + QStringLiteral(" °C"));
}

void SCR_ServiceWorkPresenter_C::updateDeadloadValue() {
  BalanceBusiness::APP_WeighingInfo_ST record{};
  if (!Weight(record, "updateDeadloadValue") || !balanceAccessReady("updateDeadloadValue")) return;
  m_deadLoadText = SCR_DeadLoadText(*m_balanceAccess, record.platformValue1, m_productionZero);
  data()->set_workTitleLeftValue(m_deadLoadText + QStringLiteral(" g"));
}

// ---------------------------------------------------------------- procedures

void SCR_ServiceWorkPresenter_C::updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateAdjustmentState");
    return;
  }
  // Selects the display by adjustment method. Method 34, for example, goes to
  // updateService3pExtLinearizationState, which shows ExternalLinearization3. Method 0 leaves the
  // screen as it is and does not reach the base either.
  switch (static_cast<uint32_t>(state->adjustMethod)) {
    case 0:
      return;
    case 2:
      updateUserExtSensitivityState(state);
      return;
    case 30:
      updateServiceExtSensitivityState(state);
      return;
    case 34:
      updateService3pExtLinearizationState(state);
      return;
    case 35:
      updateService5pExtLinearizationState(state);
      return;
    case 44:
    // Methods 44 and 56 share one internal sensitivity display.
    case 56:
      updateServiceIntSensitivityState(state);
      return;
    case 58:
      updateService3pIntLinearizationState(state);
      return;
    case 60:
      updateServiceStandardCalibrationState(state);
      return;
    default:
      SCR_WorkPresenter_C::updateAdjustmentState(state);
      return;
  }
}

// Generates one method per procedure, differing just in the enumerator passed on. The null check
// is repeated because these methods are public and can be called without updateAdjustmentState. A
// new display needs its declaration in the class, a line below and a case in the switch above.
#define SCR_SERVICE_DISPLAY(operation, display)                                                     \
  void SCR_ServiceWorkPresenter_C::operation(const BalanceBusiness::SYS_LoadCellState_ST* state) {  \
    if (state != nullptr) SCR_ShowServiceProcedure(*data(), SCR_ServiceDisplay_E::display, *state); \
  }
SCR_SERVICE_DISPLAY(updateUserExtSensitivityState, UserExternalSensitivity)
SCR_SERVICE_DISPLAY(updateServiceExtSensitivityState, ExternalSensitivity)
SCR_SERVICE_DISPLAY(updateService3pExtLinearizationState, ExternalLinearization3)
SCR_SERVICE_DISPLAY(updateService5pExtLinearizationState, ExternalLinearization5)
SCR_SERVICE_DISPLAY(updateServiceIntSensitivityState, InternalSensitivity)
SCR_SERVICE_DISPLAY(updateService3pIntLinearizationState, InternalLinearization3)
SCR_SERVICE_DISPLAY(updateServiceStandardCalibrationState, StandardCalibration)
#undef SCR_SERVICE_DISPLAY

// ---------------------------------------------------------------- keys and events

void SCR_ServiceWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // Checked ahead of the switch, so without balance access no key has an effect, not even those
  // that would go to the base.
  if (!balanceAccessReady("handleKeyEvent")) return;
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      // In state 4 the confirmation screen comes first and nothing is cancelled here; in any other
      // state, 3 for instance, the cancel event is sent at once.
      if (m_procedureState == kAdjusting) {
        SCR_MessagePresenter_C::Instance()->showConfirmCancelAdjustmentMessageScreen(false);
      } else {
        (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_OperationEvent_E_Cancel);  // queued
      }
      return;
    case QML_KeyEvent_E_BalanceMenu:
      GUI_ScreenManager_C::Instance()->showScreen(kServiceBalanceMenuPage, false);
      return;
    case QML_KeyEvent_E_ServiceModeExit:
      (void)m_balanceAccess->exitServiceMode();  // the business layer changes the page and reports failures
      return;
    case QML_KeyEvent_E_DisConnectPive3:
      // Nothing is disconnected yet: the flag and the bars change when event 136 arrives.
      SCR_MessagePresenter_C::Instance()->showConfirmDisconnectPiveMessageScreen();
      return;
    // Taken here without effect so that the base does not act on it.
    case QML_KeyEvent_E_WorkTitleRightButton:
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_ServiceWorkPresenter_C::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_ServiceTest) {
    // The event counts as handled even when balance access is missing; the base does not see it.
    if (balanceAccessReady("handleCustomEvent")) SCR_ShowRequestedServiceTest(*m_balanceAccess, kServiceApplication);
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_ServiceWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* work = data();
  switch (event) {
    case 30:
      updateLevelingState(true);
      return;
    case 31:
    case 645:
    case 646:
    case 647:
      updateLevelingState(false);
      return;
    case 135:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent: BAL_EVENT_PIVE3_CONNECTED");
      // The flag must be set before the two updates, since both read it to choose their contents.
      // The same holds for event 136.
      m_isPiveConnected = true;
      updateWorkActionBar();
      updateStatusBar();
      return;
    case 136:
      m_isPiveConnected = false;
      updateWorkActionBar();
      updateStatusBar();
      return;
    case 143:
      work->setValuePanelWeightStatus(3);
      work->setCoachingText(QStringLiteral("Sluvor test ongoing, please wait..."), CoachingTextLayer_E_Application);
      SCR_MessagePresenter_C::Instance()->showSluvorTestMessageScreen();
      return;
    case 144:
      // Takes back what event 143 set up: a new panel status, the waiting text cleared from the
      // same layer, and the message screen hidden.
      work->setValuePanelWeightStatus(4);
      work->setCoachingText(QString(), CoachingTextLayer_E_Application);
      SCR_MessagePresenter_C::Instance()->hide();
      return;
    default:
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
  }
}

}  // namespace HMI
