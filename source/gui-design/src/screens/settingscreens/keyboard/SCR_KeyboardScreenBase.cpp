/*
 * Drives the action bar and save button of the keyboard screens through tables of setter pointers,
 * so one template serves five keyboard kinds. The constructor of a base passes in its table, and
 * the template writes through it to the shared KeyBoardData object. setActionBar chooses the
 * buttons from the snapshot state and the screen's level, and valueChanged stores the value before
 * it refreshes them. Both finish by working out the save button anew.
 */
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/keyboard/SCR_KeyboardScreenBase.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

// The entries follow the member order of the struct: top, center, bottom color, bottom, save
// button. The first four have the same type, so two swapped entries would still compile and write
// the wrong property. Screens keep a reference to their table, which is why the tables have static
// storage.
constexpr SCR_KeyboardBarProperties_ST kAlphaBar{
    &K::set_AlphaKeyboardActionBarTopType, &K::set_AlphaKeyboardActionBarCenterType,
    &K::set_AlphaKeyboardActionBarBottomColor, &K::set_AlphaKeyboardActionBarBottomType,
    &K::set_AlphaKeyboardSaveButtonActive};
constexpr SCR_KeyboardBarProperties_ST kIPBar{
    &K::set_IPKeyboardActionBarTopType, &K::set_IPKeyboardActionBarCenterType, &K::set_IPKeyboardActionBarBottomColor,
    &K::set_IPKeyboardActionBarBottomType, &K::set_IPKeyboardSaveButtonActive};
constexpr SCR_KeyboardBarProperties_ST kTimeServerBar{
    &K::set_TimeServerNameKeyboardActionBarTopType, &K::set_TimeServerNameKeyboardActionBarCenterType,
    &K::set_TimeServerNameKeyboardActionBarBottomColor, &K::set_TimeServerNameKeyboardActionBarBottomType,
    &K::set_TimeServerNameKeyboardSaveButtonActive};
constexpr SCR_KeyboardBarProperties_ST kNumberBar{
    &K::set_NumberKeyboardActionBarTopType, &K::set_NumberKeyboardActionBarCenterType,
    &K::set_NumberKeyboardActionBarBottomColor, &K::set_NumberKeyboardActionBarBottomType,
    &K::set_NumberKeyboardSaveButtonActive};
constexpr SCR_KeyboardBarProperties_ST kLanguageBar{
    &K::set_LanguageKeyboardActionBarTopType, &K::set_LanguageKeyboardActionBarCenterType,
    &K::set_LanguageKeyboardActionBarBottomColor, &K::set_LanguageKeyboardActionBarBottomType,
    &K::set_LanguageKeyboardSaveButtonActive};

K* Data() { return K::Instance(); }

}  // namespace

const SCR_KeyboardBarProperties_ST& SCR_AlphaKeyboardBar() { return kAlphaBar; }

// ---------------------------------------------------------------- the shared rules

template <typename Base>
void SCR_KeyboardScreen_T<Base>::setBar(int top, int bottomColor, int bottom) {
  // Keyboard bars show no center icon, so callers choose the other three parts only. The setters
  // skip equal values, so writing the same bar twice signals QML once at most.
  K* data = Data();
  (data->*m_bar.top)(top);
  (data->*m_bar.center)(GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
  (data->*m_bar.bottomColor)(bottomColor);
  (data->*m_bar.bottom)(bottom);
}

// The screen's own check comes first: when it fails, the button is inactive whatever
// m_othersValueValid says. The names need this-> because Base is a template parameter and its
// members are not found by plain lookup.
template <typename Base>
void SCR_KeyboardScreen_T<Base>::updateKeyboardSaveButton() {
  (Data()->*m_bar.saveActive)(this->checkCurrentValueValid() ? this->m_othersValueValid : false);
}

template <typename Base>
void SCR_KeyboardScreen_T<Base>::setActionBar() {
  // Leaves before the reset, so without a snapshot the bar keeps what it showed.
  if (this->m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  resetActionBar();
  if (this->m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    // For an unmodified snapshot the two halves are chosen separately: the screen level sets the
    // top, the lowest-level test sets the bottom. A screen on level 2 that is the lowest gets the
    // back button above a blue confirm.
    const int top = this->m_screenLevel == 1 ? GUI_QMLDefinitions_C::QML_ActionBarTop_E_CloseBackButton
                                             : GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton;
    if (this->getLowestLevel()) {
      setBar(top, GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_BlueButton,
             GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueConfirm);
    } else {
      setBar(top, GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton,
             GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
    }
  }
  updateKeyboardSaveButton();
}

// Goes by the snapshot level from the manager, not by m_screenLevel. Level 1 gives the green
// confirm even on a lowest-level screen; from level 2 on, the lowest level gives the blue confirm
// and the others the green OK.
template <typename Base>
void SCR_KeyboardScreen_T<Base>::showSaveMenu() {
  const unsigned char level = SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel();
  // Level 0 writes nothing: the bar stays as it was, or as resetActionBar left it when called from
  // setActionBar.
  if (level == 0) return;
  const int top = GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton;
  if (level == 1) {
    setBar(top, GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton,
           GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm);
  } else if (this->getLowestLevel()) {
    setBar(top, GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_BlueButton,
           GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueConfirm);
  } else {
    setBar(top, GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton,
           GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  }
}

template <typename Base>
void SCR_KeyboardScreen_T<Base>::valueChanged() {
  // Stored first, so that the level and the validity below are read with the new value in the
  // snapshot. The save menu follows without asking isModified and without a reset.
  this->saveInSnapshot();
  showSaveMenu();
  updateKeyboardSaveButton();
}

// The member bodies are in this source file, so a keyboard screen on a third base needs its own
// line here or it fails to link.
template class SCR_KeyboardScreen_T<SCR_SettingBasePresenter_C>;
template class SCR_KeyboardScreen_T<SCR_ContextualSettingPresenter_C>;

// ---------------------------------------------------------------- the five bases

SCR_AlphaKeyboardBase_C::SCR_AlphaKeyboardBase_C(int page, unsigned char level, SettingsType_E type)
    : SCR_KeyboardScreen_T(kAlphaBar, page, level, type, false) {}

// Passing through 0 makes the setter see a change, so QML is signalled again even when the bar
// ends with the same nonzero type as before.
void SCR_AlphaKeyboardBase_C::resetActionBar() { Data()->set_AlphaKeyboardActionBarBottomType(0); }

SCR_IPKeyboardBase_C::SCR_IPKeyboardBase_C(int page, unsigned char level, SettingsType_E type)
    : SCR_KeyboardScreen_T(kIPBar, page, level, type, false) {}

SCR_TimeServerNameKeyboardBase_C::SCR_TimeServerNameKeyboardBase_C(int page, unsigned char level, SettingsType_E type)
    : SCR_KeyboardScreen_T(kTimeServerBar, page, level, type, false) {}

SCR_NumberKeyboardBase_C::SCR_NumberKeyboardBase_C(int page, unsigned char level, SettingsType_E type)
    : SCR_KeyboardScreen_T(kNumberBar, page, level, type) {}

SCR_NumberKeyboardBase_C::SCR_NumberKeyboardBase_C(int page, unsigned char level)
    : SCR_KeyboardScreen_T(kNumberBar, page, level) {}

SCR_NumberKeyboardBase_C::SCR_NumberKeyboardBase_C(int page) : SCR_KeyboardScreen_T(kNumberBar, page) {}

// KeyBoardData outlives the screens, so key switches set by an earlier number screen would still
// be on. A derived screen must call this before switching on its own keys, or they are turned off
// again.
void SCR_NumberKeyboardBase_C::initializeData() {
  SCR_ContextualSettingPresenter_C::initializeData();
  K* data = Data();
  data->set_numberKeyBoardWithCapture(false);
  data->set_numberKeyBoardWithPlusMinus(false);
  data->set_numberKeyBoardWithDot(false);
  // The number keyboards do not override resetActionBar, so their bottom type is cleared once here
  // and not at every setActionBar.
  data->set_NumberKeyboardActionBarBottomType(0);
}

SCR_LanguageKeyboardBase_C::SCR_LanguageKeyboardBase_C(int page, unsigned char level, SettingsType_E type)
    : SCR_KeyboardScreen_T(kLanguageBar, page, level, type) {}

SCR_LanguageKeyboardBase_C::SCR_LanguageKeyboardBase_C(int page, unsigned char level)
    : SCR_KeyboardScreen_T(kLanguageBar, page, level) {}

SCR_LanguageKeyboardBase_C::SCR_LanguageKeyboardBase_C(int page) : SCR_KeyboardScreen_T(kLanguageBar, page) {}

}  // namespace HMI
