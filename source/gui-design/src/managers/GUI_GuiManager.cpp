#include "managers/GUI_GuiManager.h"

#include <QByteArray>
#include <QEvent>
#include <QQmlApplicationEngine>
#include <algorithm>
#include <array>
#include <string>

#include "balanceinterface/IMP_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/managers/GUI_GuiManager.cpp";

constexpr int kFirstCode = 1000;
constexpr int kEulaCode = 1128;
constexpr int kDazudorezTextCode = 3669;
constexpr int kSupportFilePage = 364;

// The text-entry pages that take typed characters from here.
bool IsTypingPage(int page) {
  static constexpr std::array kSingle{78,  86,  88,  89,  96,  97,  98,  223, 229, 230, 234, 237, 241, 245,
                                      252, 283, 307, 309, 316, 317, 325, 331, 332, 339, 345, 351, 352, 358};
  if ((page >= 91 && page <= 94) || (page >= 462 && page <= 465) || (page >= 538 && page <= 541)) return true;
  return std::find(kSingle.begin(), kSingle.end(), page) != kSingle.end();
}

}  // namespace

GUI_GuiManager_C* GUI_GuiManager_C::Instance() {
  static GUI_GuiManager_C* instance = new GUI_GuiManager_C;
  return instance;
}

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
  const int type = static_cast<int>(event->type());
  // Qt's own events (queued calls, deferred deletion, timers) all lie below the codes.
  if (type < kFirstCode) return QObject::event(event);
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
    const std::string text = BalanceInterface::IMP_BalanceAccess_C::Instance()->getDazudorezInput();
    SCR_KeyboardDataHandler_C::Instance()->onKeyBoardSelectionPress(QString::fromLatin1(text.data(), text.size()));
    for (const char byte : text) (void)HandleExternalKeyboardEvent(QChar::fromLatin1(byte));
    return true;
  }
  auto* overlay = SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance();
  if (overlay->getVisible()) {
    overlay->processCustomEvent(type);
  } else {
    presenter->processCustomEvent(type);
  }
  return QObject::event(event);
}

void GUI_GuiManager_C::handleTerminalBarKeyPressed(int key) {
  GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  access->restartPive3IdleTimer();
  access->restartServiceIdleTimer();
}

void GUI_GuiManager_C::handleQtApplicationKeyPressed() {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  access->SetInteractionDone();
  access->restartPive3IdleTimer();
  access->restartServiceIdleTimer();
}

bool GUI_GuiManager_C::HandleExternalKeyboardEvent(QChar character) {
  if (!IsTypingPage(GUI_ScreenManager_C::Instance()->getCurrentScreenID())) return false;
  SCR_KeyboardDataHandler_C::Instance()->onKeyBoardAlphaKeyPressed(character);
  return true;
}

}  // namespace HMI
