/*
 * Routes events posted by other threads to the page on display, on the GUI thread, and reports key
 * activity to the balance. An event passes through a fixed series of tests in event(): Qt's own
 * range, the licence switch, the presence of a presenter, a visible system error, text input, and
 * last the overlay or the page. The page is looked up at delivery, so an event posted for one page
 * can reach its successor.
 */
#include "managers/GUI_GuiManager.h"

#include <QByteArray>
#include <QEvent>
#include <QQmlApplicationEngine>
#include <string>

#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_HandOver.h"
#include "common/GUI_TextEntryPages.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/managers/GUI_GuiManager.cpp";

constexpr int kFirstCode = 1000;
constexpr int kEulaCode = 1128;
constexpr int kDazudorezTextCode = 3669;
constexpr int kSupportFilePage = 364;

// May return null, so each caller tests the pointer before using it.
BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

}  // namespace

GUI_GuiManager_C* GUI_GuiManager_C::Instance() {
  static GUI_GuiManager_C* instance = new GUI_GuiManager_C;
  return instance;
}

// Without an engine nothing is started, neither the user management nor the activity area.
void GUI_GuiManager_C::Initialize(GUI_QtApplication_C& application, QQmlApplicationEngine* engine) {
  if (engine == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Gui manager create fail because engine is null.");
    return;
  }
  GUI_UserManagement_C::Instance()->Init();
  SCR_ActivityAreaDataHandler_C::Instance()->Initialize();
  GUI_TranslatorManager_C::Instance()->Initialize(application, engine);
}

bool GUI_GuiManager_C::event(QEvent* event) {
  GUI_HandOverAcquire(event);  // the codes are posted by the models' threads
  const int type = static_cast<int>(event->type());
  // Qt's own events (queued calls, deferred deletion, timers) all lie below the codes.
  if (type < kFirstCode) return QObject::event(event);
  // Handled ahead of the presenter and system error tests, so the licence page can open while no
  // page is showing or an error is visible.
  if (type == kEulaCode) {
    GUI_ScreenManager_C::Instance()->handleEULASwitch();
    return true;
  }
  SCR_BasePresenter_C* presenter = GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter();
  if (presenter == nullptr) return false;
  // A support file being written keeps its events under a system error, so it can finish.
  if (SCR_MessagePresenter_C::Instance()->isSystemErrorVisible() && presenter->getScreenId() != kSupportFilePage) {
    return false;
  }
  if (type == kDazudorezTextCode) {
    auto* balance = Balance();
    // With no balance access the text is empty: the selection is still reported, but no character
    // follows.
    const std::string text = balance != nullptr ? balance->getDazudorezInput() : std::string();
    // The size is passed explicitly, so a zero byte inside the text does not cut it short. Latin-1
    // maps each byte to one character: "12" is reported once as a whole, then as '1' and '2'.
    SCR_KeyboardDataHandler_C::Instance()->onKeyBoardSelectionPress(QString::fromLatin1(text.data(), text.size()));
    for (const char byte : text) (void)HandleExternalKeyboardEvent(QChar::fromLatin1(byte));
    return true;
  }
  auto* overlay = SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance();
  // While the overlay is visible it takes the event in place of the page beneath, so the two do
  // not both react to one code.
  if (overlay->getVisible()) {
    overlay->processCustomEvent(type);
  } else {
    presenter->processCustomEvent(type);
  }
  return QObject::event(event);
}

// The key is forwarded first, and the idle timers restart even when the screen manager ignores it.
void GUI_GuiManager_C::handleTerminalBarKeyPressed(int key) {
  GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
  if (auto* access = Balance()) {
    access->restartPive3IdleTimer();
    access->restartServiceIdleTimer();
  }
}

void GUI_GuiManager_C::handleQtApplicationKeyPressed() {
  if (auto* access = Balance()) {
    access->SetInteractionDone();
    access->restartPive3IdleTimer();
    access->restartServiceIdleTimer();
  }
}

// Returns whether the character was accepted; on a page that is not for typing it is dropped.
bool GUI_GuiManager_C::HandleExternalKeyboardEvent(QChar character) {
  if (!GUI_IsTypingPage(GUI_ScreenManager_C::Instance()->getCurrentScreenID())) return false;
  SCR_KeyboardDataHandler_C::Instance()->onKeyBoardAlphaKeyPressed(character);
  return true;
}

}  // namespace HMI
