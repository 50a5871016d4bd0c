/*
 * Shows a read-only help text for an input field and returns to the page it came from.
 * initializeData() has to run first: it takes the title and text from the keyboard data handler
 * and notes the action bar's top type, which setupScreen() then overwrites and the destructor puts
 * back. Home, back and confirm all end in close(), as there is nothing to save.
 */
#include "screens/settingscreens/keyboard/SCR_InputControlMorePresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace HMI {
namespace {
constexpr int kCalibrationIdPage = 455;
constexpr int kCalibrationIdKeyboard = 316;
constexpr int kCalibrationIdShortcutKeyboard = 317;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
}  // namespace

SCR_InputControlMorePresenter_C::SCR_InputControlMorePresenter_C(int page) : SCR_OwnTitlePresenter_C(page) {}

SCR_InputControlMorePresenter_C::~SCR_InputControlMorePresenter_C() {
  // Without initializeData() before it, this would write the member's initial 0.
  Data()->SetActionBarTopTypeChanged(m_savedActionBarTopType);
}

void SCR_InputControlMorePresenter_C::initializeData() {
  auto* keys = SCR_KeyboardDataHandler_C::Instance();
  m_text = keys->inputControlMoreString();
  m_title = keys->inputControlMoreScreenCenterTitleStr();
  // Read before setActionBar() sets the back button type; read later, it would be this page's own
  // type and the opening page's would be lost.
  m_savedActionBarTopType = Data()->GetActionBarTopTypeChanged();
}

void SCR_InputControlMorePresenter_C::setupScreen() {
  setContentTitle();
  setActionBar();
  setTitleBar();
}

void SCR_InputControlMorePresenter_C::setContentTitle() { showContentTitle(m_title); }

void SCR_InputControlMorePresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
  data->set_saveButtonActive(true);
}

void SCR_InputControlMorePresenter_C::setTitleBar() { showTitleBar("more_header_dark"); }

void SCR_InputControlMorePresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  createMultiLinePureTextItem(container, m_text, 0);
}

void SCR_InputControlMorePresenter_C::close() {
  auto* screens = GUI_ScreenManager_C::Instance();
  if (getScreenId() == kCalibrationIdPage) {
    // The flag is read only now, not when the page opens, so the data handler has to keep it
    // unchanged while this page is shown.
    const bool shortcut = SCR_KeyboardDataHandler_C::Instance()->inputControlMoreFromShortcut();
    screens->showScreen(shortcut ? kCalibrationIdShortcutKeyboard : kCalibrationIdKeyboard, false);
    return;
  }
  screens->goToPreviousScreen();
}

void SCR_InputControlMorePresenter_C::handleHomeKey() { close(); }
void SCR_InputControlMorePresenter_C::BackButtonHandler() { close(); }
void SCR_InputControlMorePresenter_C::ConfirmButtonHandler() { close(); }

}  // namespace HMI
