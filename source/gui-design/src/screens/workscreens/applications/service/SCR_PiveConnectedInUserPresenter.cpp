// The service-tool screen's title, bar, translated internal-sensitivity display, keys
// and events.

#include "screens/workscreens/applications/service/SCR_PiveConnectedInUserPresenter.h"

#include <QCoreApplication>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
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

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/service/SCR_PiveConnectedInUserPresenter.cpp";
// Must stay identical to the context string in the QT_TRANSLATE_NOOP marks, because Qt looks a
// text up by context and source together. With a mismatch the lookup finds nothing and the English
// source text is shown.
constexpr const char* kContext = "HMI::SCR_PiveConnectedInUserPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr uint32_t kServiceToolApplication = 53;
constexpr int kServiceBalanceMenuPage = 22;
constexpr int kInitialZeroFailed = 7;
constexpr int kServiceDueIcon = 61;
constexpr int kPiveConnectedIcon = 121;
constexpr int kPiveDisconnectedIcon = 122;

// The internal sensitivity's texts as this screen translates them (its display reads
// them from the procedure table by the same source texts).
[[maybe_unused]] constexpr const char* kDisplayTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Adjustment ongoing, please wait..."),
    QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Step 1/5"),
    QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Step 2/5"),
    QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Step 3/5"),
    QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Step 4/5"),
    QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Step 5/5"),
};

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

}  // namespace

void SCR_PiveConnectedInUserPresenter_C::initializeData() {
  // The base is initialised first. The checks then guard the two pointers used below: if either
  // access is not ready, none of the three light calls is made, so the light is not left half
  // configured.
  SCR_WorkPresenter_C::initializeData();
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  // The peripherals answer through their drivers; a refusal changes nothing on the screen.
  (void)m_settingAccess->SetGlimbarOnOff(true);
  (void)m_settingAccess->SetGlimbarBrightness(5);
  (void)m_balanceAccess->ShowSolidGlimbar(static_cast<BalanceBusiness::GlimbarType>(0));
}

void SCR_PiveConnectedInUserPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  // With no weight held yet, the title and bar are built here. The flag is tested after the base's
  // set-up, so nothing is written once the presenter is marked as destructed.
  if (!m_bHaveBeenDestructed && !SCR_HasWeight()) updateAppState();
}

// Also the way back from a procedure: the inherited updateBalanceState calls this on each idle
// report, after clearing the procedure display. Whatever a display overwrites, such as the left
// icon, the title type and the coaching text, therefore has to be written again by these five
// calls.
void SCR_PiveConnectedInUserPresenter_C::updateAppState() {
  updateWorkTitleLeftButton();
  updateWorkTitleRightButton();
  updateWorkTitle();
  updateWorkCoachText();
  updateWorkActionBar();
}

// A procedure display puts its own weight icon on this button, so the user icon is set on every
// rebuild and not just once.
void SCR_PiveConnectedInUserPresenter_C::updateWorkTitleLeftButton() {
  data()->set_workTitleLeftButtonIcon(QStringLiteral("qrc:///icons/user_header"));
  data()->set_workTitleLeftButtonBottomIcon(QString());
}

void SCR_PiveConnectedInUserPresenter_C::updateWorkTitle() {
  auto* work = data();
  work->clearInitStatus();  // the next Initialize builds the range texts again
  work->set_workTitleLeftValue(QString());
  work->set_workTitleLeftLabel(QString());
  work->set_workTitleCenterType(Work_Title_Center_RefMain_1);
  work->set_workTitleRightValue(QString());
  work->set_workTitleCenterLeftCurrentState(State_AN);
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  // The two icons exclude each other: the disconnected one is saved as off before the connected
  // one is saved as on. Balance event 136 later turns the connected one off.
  notifications->saveNotificationIconType(kPiveDisconnectedIcon, false);
  notifications->saveNotificationIconType(kPiveConnectedIcon, true);
  work->set_statusInfoBarType(StatusInfoBar_PiveConnected);
}

void SCR_PiveConnectedInUserPresenter_C::updateWorkCoachText() {
  auto* work = data();
  // Two text layers are in use. The application layer is emptied first because the procedure
  // display and the event 143 text are written there; the procedure layer then carries the
  // failed-zero message or nothing.
  work->setCoachingText(QString(), CoachingTextLayer_E_Application);
  if (static_cast<int>(m_weightStatus) == kInitialZeroFailed) {
    work->setCoachingText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Init zero has failed!")),
        CoachingTextLayer_E_Procedure);
    // Returning here keeps the failure text, since the lines below would empty the same layer.
    return;
  }
  work->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
  updateAutoTareState();
}

// The old centre buttons are removed before the new one is added. The lists are parallel, one
// entry per button: text, key and an empty icon string here, state and enabled flag in the next
// call. A second button needs an entry in each of them.
void SCR_PiveConnectedInUserPresenter_C::updateWorkActionBar() {
  clearWeighingActionBarCenterButtons();
  updateWeighingActionBarCenterButtons(
      Work_Action_Level_1, {Translate(QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C", "Disconnect PIVE"))},
      {QML_KeyEvent_E_DisConnectPive3}, {QString()});
  updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu);
  updateWeighingActionBarLeftButtonState(State_AE, true);
  // The right button gets no key and is disabled, so disconnecting and the balance menu are the
  // actions this bar offers.
  updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
  updateWeighingActionBarRightButtonState(State_IN, false);
}

void SCR_PiveConnectedInUserPresenter_C::updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateAdjustmentState");
    return;
  }
  // Set on every report, whereas the block below runs only when the procedure type differs from
  // the stored one.
  data()->setShowCancel(true);
  // m_procedureState is shared with the inherited updateBalanceState. If that method has already
  // stored this type, the comparison is equal and the action level is not reset a second time.
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    data()->setProcedureState(true);
    data()->setActionCenterLevel(Work_Action_Level_0);
  }
  // Only method 44 takes the display translated in this screen's context. Other methods go to the
  // base with the same record, after the cancel and level settings above have been made.
  if (static_cast<uint32_t>(state->adjustMethod) == 44) {
    updateUserIntSensitivityState(state);
    return;
  }
  SCR_WorkPresenter_C::updateAdjustmentState(state);
}

void SCR_PiveConnectedInUserPresenter_C::updateUserIntSensitivityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  // Passing kContext is what makes the display translate its texts; without it they would appear
  // in fixed English. A null record is ignored, as the method can be called directly.
  if (state != nullptr) SCR_ShowServiceProcedure(*data(), SCR_ServiceDisplay_E::InternalSensitivity, *state, kContext);
}

// ---------------------------------------------------------------- keys and events

void SCR_PiveConnectedInUserPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Home:
      return;  // the screen manager comes back here from home; nothing to leave for
    case QML_KeyEvent_E_BalanceMenu:
      // Opens page 22, the service balance menu.
      GUI_ScreenManager_C::Instance()->showScreen(kServiceBalanceMenuPage, false);
      return;
    case QML_KeyEvent_E_DisConnectPive3:
      // The key only asks for confirmation; nothing is disconnected in this method.
      SCR_MessagePresenter_C::Instance()->showConfirmDisconnectPiveMessageScreen();
      return;
    default:
      // Keys without a case above keep the base's behaviour, unlike balance events, whose default
      // case drops them.
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_PiveConnectedInUserPresenter_C::handleCustomEvent(int type) {
  // Balance events travel as custom events offset by a base value, with both ends of the range
  // included: base + 143 becomes event 143, and base + 1000 is the last one taken. They are
  // handled here and not passed to the base's handler.
  if (type >= UpdateMessage_E_BalanceEventBase && type <= UpdateMessage_E_BalanceEventBase + 1000) {
    handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(type - UpdateMessage_E_BalanceEventBase));
    return;
  }
  if (type == UpdateMessage_E_ServiceTest) {
    // The access is dereferenced in the call, so it is checked first. The event counts as handled
    // even when the access is not ready.
    if (balanceAccessReady("handleCustomEvent"))
      SCR_ShowRequestedServiceTest(*m_balanceAccess, kServiceToolApplication);
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_PiveConnectedInUserPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* work = data();
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  switch (event) {
    case 30:
      updateLevelingState(true);
      return;
    case 31:
    // These three codes end the levelling state in the same way as 31; event 30 starts it.
    case 645:
    case 646:
    case 647:
      updateLevelingState(false);
      return;
    case 36:
      notifications->saveNotificationIconType(kServiceDueIcon, false);
      return;
    case 55:
      // Events 55, 58 and 61 differ only in the number passed on: 66, 67 and 68.
      notifications->handleWeighingProfileOK(66);
      return;
    case 58:
      notifications->handleWeighingProfileOK(67);
      return;
    case 61:
      notifications->handleWeighingProfileOK(68);
      return;
    case 136:
      // Undoes the connected icon set by updateWorkTitle and refreshes the notification at once,
      // without waiting for the next rebuild.
      notifications->saveNotificationIconType(kPiveConnectedIcon, false);
      updateSystemNotification();
      return;
    case 143:
      // Events 143 and 144 form a pair. The first sets panel status 3, a text in the application
      // layer and a message screen; the second sets status 4, empties that layer and hides the
      // message. A change to one side needs its counterpart in the other.
      work->setValuePanelWeightStatus(3);
      work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PiveConnectedInUserPresenter_C",
                                                        "Sluvor test ongoing, please wait...")),
                            CoachingTextLayer_E_Application);
      SCR_MessagePresenter_C::Instance()->showSluvorTestMessageScreen();
      return;
    case 144:
      work->setValuePanelWeightStatus(4);
      work->setCoachingText(QString(), CoachingTextLayer_E_Application);
      SCR_MessagePresenter_C::Instance()->hide();
      return;
    case 657:
      SCR_MessagePresenter_C::Instance()->showProductionSoftwareUpdateProcessing();
      return;
    default:
      return;  // the base's reactions (publishing, other reminders) are not this screen's
  }
}

}  // namespace HMI
