/*
 * Drives three separate service pages: the choice of the approved mode, the wait for a touch
 * firmware update, and a test screen that steps through the weighing action bar's layouts. The
 * approval choice stays in its presenter until OK stores it. The update page starts a worker that
 * calls the update, waits a settle time and raises balance event 84; the page leaves for the menu
 * when that event comes back to it. The test screen works from the pressed key alone, writing the
 * next layout to the work screen's data handler, and event 84 sends it to the menu too.
 */
#include "screens/settingscreens/maintenance/SCR_MaintenanceServicePages.h"

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/maintenance/SCR_MaintenanceServicePages.cpp";
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kMenuPage = 362;
constexpr int kServiceMode = 2;
// Raised by the update page's own worker but also for other busy pages, so the number alone does
// not tell whose end it is.
constexpr BalanceEvent_E kBusyEnd = 84;
constexpr std::chrono::milliseconds kSettle{9000};

// Copied into m_settle when an update page is constructed, so a change reaches only pages built
// afterwards.
std::atomic<long long> g_settleMs{kSettle.count()};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_WorkScreenDataHandler_C* Work() { return SCR_WorkScreenDataHandler_C::Instance(); }

// Gives pages 388 and 480 the same service header and sets the action bar parts to 0, replacing
// what an earlier page left in the shared data handler.
void ServiceTitles(const QString& title) {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("service_header_dark")));
  data->set_titleBarTopBottomIcon(QString());
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomColorChanged(0);
  data->SetActionBarBottomTypeChanged(0);
}

}  // namespace

// ---------------------------------------------------------------- page 371

SCR_ApprovedModeSelectionPresenter_C::SCR_ApprovedModeSelectionPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Maintenance) {}

void SCR_ApprovedModeSelectionPresenter_C::setContentTitle() { showContentTitle(tr("Approved mode")); }

void SCR_ApprovedModeSelectionPresenter_C::setTitleBar() { showTitleBar("approved_mode_header_dark"); }

// m_changed keeps the X button when the bar is set again after a change; a fixed Back button here
// would hide that a choice is pending.
void SCR_ApprovedModeSelectionPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(m_changed ? QML_ActionBarTop_E_BlueXButton : QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(true);
}

// Tabs outside Tab1 to Tab4 have no content here and are dropped before the base class sees them.
void SCR_ApprovedModeSelectionPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab4) return;
  SCR_OwnTitlePresenter_C::createContentItems(container, tab);
}

void SCR_ApprovedModeSelectionPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  // The selection starts from the balance's present state and reads inactive without balance
  // access. contentItemClicked() compares with the item numbers 0 and 1 used below, so the two
  // places must change together.
  m_selectedMode = m_balanceAccess != nullptr && m_balanceAccess->isApprovedBalance();
  createLeftIconValueRightRadioNewItem(container, 0, "approved_mode_header", tr("Active"), m_selectedMode, State_AE);
  createLeftIconValueRightRadioNewItem(container, 1, "approved_mode_OFF_header", tr("Inactive"), !m_selectedMode,
                                       State_AE);
}

void SCR_ApprovedModeSelectionPresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  // Only a click on the other radio item counts. With the mode active, item 1 passes and
  // m_selectedMode becomes 1 == 0, so false; item 0, or a number beyond 1, leaves everything as it
  // was.
  const bool changes = (item == 0 && !m_selectedMode) || (item == 1 && m_selectedMode);
  if (!changes) return;
  m_selectedMode = item == 0;
  // Stays set when the user clicks back to the first choice, so the X button remains as well.
  // Nothing is stored yet; that waits for OK.
  m_changed = true;
  Data()->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
}

void SCR_ApprovedModeSelectionPresenter_C::ConfirmButtonHandler() {
  // Only a technician switches the approval: service mode or the service tool.
  const bool serviceMode = m_settingAccess != nullptr && m_settingAccess->GetOperatingMode() == kServiceMode;
  // Each check is false when its access object is null, so with neither object the change is
  // refused. Both are read at the press, as the tool may have been disconnected since the page
  // opened.
  const bool tool = m_balanceAccess != nullptr && m_balanceAccess->getPive3Connection();
  if (!serviceMode && !tool) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, neither service mode nor the service tool, refused",
                      "ConfirmButtonHandler");
    // The page stays open with the selection kept.
    return;
  }
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->setApprovedMode(m_selectedMode);  // a failed store is logged
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

// Writes nothing to the balance; the pending choice is left to the message screen's question.
void SCR_ApprovedModeSelectionPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
}

// ---------------------------------------------------------------- page 388

SCR_TouchscreenUpdateBusyPagePresenter_C::SCR_TouchscreenUpdateBusyPagePresenter_C(int page)
    : SCR_RegularBasePresenter_C(page),
      PlatformCore::runnable("TouchscreenUpdate"),
      m_thread(this),
      m_settle(g_settleMs.load()) {}

// Ends the worker before the members it uses go away. m_stopping cuts the settle wait short, but
// not an update call already running; once that call returns, the wait finds the flag set and ends
// at once.
SCR_TouchscreenUpdateBusyPagePresenter_C::~SCR_TouchscreenUpdateBusyPagePresenter_C() {
  if (m_thread.IsStarted()) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Set under the mutex, so the worker cannot find the flag false and then miss the
      // notification just before it goes to sleep.
      m_stopping = true;
    }
    m_wake.notify_all();
    (void)m_thread.Stop();  // waits for the update call under way
  }
  // Also covers a page that closes without its event 84, as after a failed thread start.
  Data()->set_busyIndicatorStop(true);
}

void SCR_TouchscreenUpdateBusyPagePresenter_C::SetSettleTimeForTest(std::chrono::milliseconds wait) {
  // 50 ms gives 50; 0 or a negative value brings back the default of 9000, so a test can undo its
  // own setting.
  g_settleMs = wait.count() > 0 ? wait.count() : kSettle.count();
}

void SCR_TouchscreenUpdateBusyPagePresenter_C::initializeData() {
  auto* data = Data();
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorText(tr("Touch screen updating, please wait..."));
  // A repeated initialisation refreshes the indicator and its text but must not start a second
  // update.
  if (m_thread.IsStarted()) return;
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  if (!m_thread.Start(attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the update thread did not start", m_name.c_str());
    // Without a worker, no end event of this page would come and it would stay busy, so it goes
    // back to the menu here.
    GUI_ScreenManager_C::Instance()->showScreen(kMenuPage, true);
  }
}

void SCR_TouchscreenUpdateBusyPagePresenter_C::setupScreen() { ServiceTitles(tr("Touch screen updating")); }

// Body of the worker thread. It leaves the indicator and the screen alone and only raises the
// event; handleBalanceEvent() does the rest.
int SCR_TouchscreenUpdateBusyPagePresenter_C::run(void* /*argument*/) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--Touch screen updating, do action.");
  // An exception is logged and the settle wait still follows, so a failed update also ends the
  // page instead of leaving it busy.
  try {
    if (m_settingAccess != nullptr) (void)m_settingAccess->UpdateTouchFirmware();  // answers 1; the wait follows
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the update failed", m_name.c_str());
  }
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    // wait_for() returns the predicate's value: true means the page is closing, so no event is
    // raised; false means the settle time ran out. The predicate also covers spurious wake-ups and
    // a stop requested before the wait began.
    if (m_wake.wait_for(lock, m_settle, [this] { return m_stopping; })) return 1;
  }
  // Must be set before the event is raised: handleBalanceEvent() ignores event 84 while this is
  // false, and the event may be handled before this function goes on.
  m_raisedEnd = true;
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kBusyEnd);
  return 1;
}

void SCR_TouchscreenUpdateBusyPagePresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (event != kBusyEnd) {
    SCR_RegularBasePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (!m_raisedEnd.load()) return;  // another busy page's
  Data()->set_busyIndicatorStop(true);
  GUI_ScreenManager_C::Instance()->showScreen(kMenuPage, true);
}

// ---------------------------------------------------------------- page 480

SCR_TestScreenPresenter_C::SCR_TestScreenPresenter_C(int page) : SCR_RegularBasePresenter_C(page) {}

// The opening layout is the one after Stop, but without the Adjust button in the centre.
void SCR_TestScreenPresenter_C::initializeData() {
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu, true);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_Start, State_AE, true);
  updateWeighingActionBarCenterButtons(Work_Action_Level_0, {}, {});
}

void SCR_TestScreenPresenter_C::setupScreen() { ServiceTitles(tr("Touch screen updating")); }

// Knows the menu and stop keys; another key returns before a setter runs and leaves the button as
// it was. active drives both the look and the touch area, which the right button takes separately.
void SCR_TestScreenPresenter_C::updateWeighingActionBarLeftButton(int keyId, bool active) {
  auto* work = Work();
  const QString background = QStringLiteral("qrc:///skins/work_action_left_home");
  if (keyId == QML_KeyEvent_E_BalanceMenu) {
    work->set_weighingActionButtonLIconSrc(QStringLiteral("qrc:///icons/menu_home"));
    work->set_weighingActionButtonLText(tr("Menu"));
  } else if (keyId == QML_KeyEvent_E_WorkActionBarLeftStopButton) {
    work->set_weighingActionButtonLIconSrc(QStringLiteral("qrc:///icons/delete_workaction"));
    work->set_weighingActionButtonLText(tr("Stop"));
  } else {
    return;
  }
  work->set_weighingActionButtonLBackgroundSrc(background);
  work->set_weighingActionButtonLKeyId(keyId);
  work->set_weighingActionButtonLState(active ? State_AE : State_IN);
  work->set_weighingActionButtonLMouseAreaEnable(active);
}

// Looks the key up in a fixed table and changes nothing when it is not there. state and enable are
// separate so that key 86 can be in the active state while it takes no touch, as during a busy
// Add.
void SCR_TestScreenPresenter_C::updateWeighingActionBarRightButton(int keyId, int state, bool enable) {
  struct Button {
    int key;
    const char* icon;
    const char* text;
  };
  // The texts are only marked for translation here and go through tr() at each use; translated in
  // this table, which is built once, they would keep the language of the first call. Keys 70 and
  // 86 share the text Add, so only the icon changes when the button turns busy.
  static const Button kButtons[] = {
      {1, "start_workaction_green", QT_TR_NOOP("Start")},
      {3, "printer_workaction_green", QT_TR_NOOP("Publish")},
      {70, "plus_workaction_green", QT_TR_NOOP("Add")},
      {71, "continue_workaction_green", QT_TR_NOOP("Continue")},
      {85, "accept_action_bottom_green", QT_TR_NOOP("Finish")},
      {86, "busy_indicator_32_01_workaction_green", QT_TR_NOOP("Add")},
      {89, "accept_workaction", QT_TR_NOOP("Ok")},
      {90, "accept_action_bottom_green", QT_TR_NOOP("Ok")},
      {91, "printer_action_bottom_green", QT_TR_NOOP("Complete")},
      {92, "accept_action_bottom_green", QT_TR_NOOP("Save")},
      {93, "busy_indicator_32_01_workaction_green", QT_TR_NOOP("Ok")},
      {94, "busy_indicator_32_01_workaction_green", QT_TR_NOOP("Publish")},
  };
  for (const Button& button : kButtons) {
    if (button.key != keyId) continue;
    auto* work = Work();
    work->set_weighingActionButtonRBackgroundSrc(keyId == 89 ? QStringLiteral("qrc:///skins/work_action_right")
                                                             : QStringLiteral("qrc:///skins/work_action_right_green"));
    work->set_weighingActionButtonRIconSrc(QStringLiteral("qrc:///icons/") + QString::fromUtf8(button.icon));
    work->set_weighingActionButtonRText(tr(button.text));
    work->set_weighingActionButtonRKeyId(keyId);
    work->set_weighingActionButtonRState(state);
    work->set_weighingActionButtonRMouseAreaEnable(enable);
    return;
  }
}

QString SCR_TestScreenPresenter_C::getWeighingActionBarCenterIconSrc(int keyId) {
  switch (keyId) {
    case 0:
      return QStringLiteral("qrc:///icons/cancel_workaction");
    case 2:
      return QStringLiteral("qrc:///icons/weight_adjustment_internal_workaction");
    case 64:
      return QStringLiteral("qrc:///icons/weight_adjustment_external_workaction");
    case 65:
      return QStringLiteral("qrc:///icons/tare_preset_workaction");
    case 79:
      return QStringLiteral("qrc:///icons/pause_workaction");
    case 80:
      return QStringLiteral("qrc:///icons/printer_workaction");
    case 83:
      return QStringLiteral("qrc:///icons/result_delete_workaction");
    // Also taken by 255, the filler for a position without a key, so that its old icon is cleared.
    default:
      return QString();
  }
}

namespace {

// The four centre buttons' setters, by position.
struct CenterSetters {
  // The types must match the handler's setters exactly, const references included, since pointers
  // to member functions do not convert. Background, icon and text share one type, so the compiler
  // would not notice them swapped.
  void (SCR_WorkScreenDataHandler_C::*background)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*icon)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*text)(const QString&);
  void (SCR_WorkScreenDataHandler_C::*key)(const int&);
  void (SCR_WorkScreenDataHandler_C::*state)(const int&);
  void (SCR_WorkScreenDataHandler_C::*enable)(const bool&);
};
// Pastes the button number into the setter names: 2 gives set_weighingActionButtonC2BackgroundSrc.
// The order must follow the fields of CenterSetters, which are filled by position.
#define SCR_TEST_CENTER(n)                                                          \
  CenterSetters {                                                                   \
    &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##BackgroundSrc,      \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##IconSrc,        \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##Text,           \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##KeyId,          \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##State,          \
        &SCR_WorkScreenDataHandler_C::set_weighingActionButtonC##n##MouseAreaEnable \
  }
// Index 0 is button C1. The four entries match the longest list CenterBackgrounds() returns; a
// level with more buttons would read past the end.
const CenterSetters kCenter[4] = {SCR_TEST_CENTER(1), SCR_TEST_CENTER(2), SCR_TEST_CENTER(3), SCR_TEST_CENTER(4)};
#undef SCR_TEST_CENTER

// The shown buttons and their backgrounds of a centre level; none for an unknown level.
QStringList CenterBackgrounds(int level) {
  // The length of the list is the number of buttons shown, and both centre functions loop by it.
  // At level 3 the outer two share a skin and the middle one has its own. Level 0 has no case and
  // takes the default.
  switch (level) {
    case GUI_QMLDefinitions_C::Work_Action_Level_1:
      return {QStringLiteral("qrc:///skins/work_action_center_1")};
    case GUI_QMLDefinitions_C::Work_Action_Level_2:
      return {QStringLiteral("qrc:///skins/work_action_center_2"), QStringLiteral("qrc:///skins/work_action_center_2")};
    case GUI_QMLDefinitions_C::Work_Action_Level_3:
      return {QStringLiteral("qrc:///skins/work_action_center_3lr"),
              QStringLiteral("qrc:///skins/work_action_center_3c"),
              QStringLiteral("qrc:///skins/work_action_center_3lr")};
    case GUI_QMLDefinitions_C::Work_Action_Level_4:
      return QStringList(4, QStringLiteral("qrc:///skins/work_action_center_4"));
    default:
      return {};
  }
}

}  // namespace

// Leaves the buttons' state and touch area alone, so updateWeighingActionBarCenterButtonsState()
// has to follow or earlier values remain. Level 2 with keys 79 and 80 gives C1 the pause icon and
// C2 the printer icon, while C3 and C4 keep their old content.
void SCR_TestScreenPresenter_C::updateWeighingActionBarCenterButtons(int level, const QStringList& texts,
                                                                     const QList<int>& keyIds) {
  auto* work = Work();
  const QStringList backgrounds = CenterBackgrounds(level);
  if (backgrounds.isEmpty()) {
    // An unknown level is published as level 0 instead of being passed on.
    work->set_weighingActionButtonCenterLevel(Work_Action_Level_0);
    work->set_weighingActionButtonC1MouseAreaEnable(false);
    return;
  }
  work->set_weighingActionButtonCenterLevel(level);
  for (qsizetype i = 0; i < backgrounds.size(); ++i) {
    const CenterSetters& set = kCenter[i];
    // Short lists are allowed: a position without a key gets 255 and no icon, one without a text
    // an empty string. Extra entries are ignored.
    const int key = i < keyIds.size() ? keyIds[i] : 255;
    (work->*set.background)(backgrounds[i]);
    (work->*set.icon)(getWeighingActionBarCenterIconSrc(key));
    (work->*set.text)(i < texts.size() ? texts[i] : QString());
    (work->*set.key)(key);
  }
}

// Positions missing from the lists become active and touchable. For level 0 or an unknown level,
// shown is 0 and nothing is written.
void SCR_TestScreenPresenter_C::updateWeighingActionBarCenterButtonsState(int level, const QList<int>& states,
                                                                          const QList<bool>& enables) {
  const qsizetype shown = CenterBackgrounds(level).size();
  auto* work = Work();
  for (qsizetype i = 0; i < shown; ++i) {
    (work->*kCenter[i].state)(i < states.size() ? states[i] : State_AE);
    (work->*kCenter[i].enable)(i < enables.size() ? enables[i] : true);
  }
}

// Layout of a running test. With false the same buttons stay in place but turn inactive and take
// no touch. The right button is left to the caller, which puts 70 or 86 there.
void SCR_TestScreenPresenter_C::playing(bool active) {
  const int state = active ? State_AE : State_IN;
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_WorkActionBarLeftStopButton, active);
  updateWeighingActionBarCenterButtons(Work_Action_Level_2, {tr("Pause"), tr("Complete")}, {79, 80});
  updateWeighingActionBarCenterButtonsState(Work_Action_Level_2, {state, state}, {active, active});
}

void SCR_TestScreenPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleKeyEvent, event: %d", static_cast<int>(key));
  auto* work = Work();
  // The keys form a small cycle: 1 shows the running layout with Add (70) on the right, 70 turns
  // it busy (86), 79 puts Continue (71) there, and 71 leads back to the running layout.
  switch (static_cast<int>(key)) {
    case 0:   // Cancel
    case 1:   // Start
    case 71:  // Continue
      playing(true);
      updateWeighingActionBarRightButton(70, State_AE, true);
      work->set_isBusying(false);
      return;
    case 69:  // Stop
      updateWeighingActionBarLeftButton(QML_KeyEvent_E_BalanceMenu, true);
      updateWeighingActionBarRightButton(1, State_AE, true);
      updateWeighingActionBarCenterButtons(Work_Action_Level_1, {tr("Adjust")}, {2});
      updateWeighingActionBarCenterButtonsState(Work_Action_Level_1, {State_AE}, {true});
      work->set_isBusying(false);
      return;
    case 70:  // Add: busy, every button off until Home or event 84
      playing(false);
      updateWeighingActionBarRightButton(86, State_AE, false);
      work->set_isBusying(true);
      return;
    case 79:  // Pause
      // Only the right button changes; Stop and the centre buttons stay as playing() left them.
      updateWeighingActionBarRightButton(71, State_AE, true);
      work->set_isBusying(false);
      return;
    case QML_KeyEvent_E_Home:
      handleHomeKey();
      return;
    default:
      return;
  }
}

void SCR_TestScreenPresenter_C::handleHomeKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleHomeKey");
  GUI_ScreenManager_C::Instance()->goToHomeScreen();
}

void SCR_TestScreenPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent EVENT:%d", static_cast<int>(event));
  // Unlike the update page, this one does not check who raised the event: any event 84 closes it.
  if (event == kBusyEnd) {
    Data()->set_busyIndicatorStop(true);
    GUI_ScreenManager_C::Instance()->showScreen(kMenuPage, true);
    return;
  }
  SCR_RegularBasePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
