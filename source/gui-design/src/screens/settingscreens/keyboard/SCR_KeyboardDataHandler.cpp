/*
 * Carries keyboard state and key events between QML and the presenters. The property setters are
 * generated from one list and signal QML on a change. Key entries coming from QML look up the
 * presenter of the current screen at the time of the call and hand the key on, so no presenter
 * pointer outlives a screen change. The current page number decides which set-up signal and which
 * suggestion-bar timer signal goes out.
 */
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

#include <initializer_list>
#include <utility>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_DataProperty.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/keyboard/SCR_KeyboardDataHandler.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

// Both ends of a range belong to it: with {223, 224} and {229, 234}, page 224 matches the first,
// while 225 lies in the gap and gives false.
bool InPages(int page, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [first, last] : ranges) {
    if (page >= first && page <= last) return true;
  }
  return false;
}

// The user and password pages.
bool IsPasswordPage(int page) { return InPages(page, {{223, 224}, {229, 234}, {237, 239}, {241, 241}, {465, 466}}); }

int CurrentPage() { return GUI_ScreenManager_C::Instance()->getCurrentScreenID(); }

}  // namespace

SCR_KeyboardDataHandler_C* SCR_KeyboardDataHandler_C::Instance() {
  // A heap object behind a static pointer, built on the first call; no destructor runs for it at
  // exit.
  static SCR_KeyboardDataHandler_C* const instance = new SCR_KeyboardDataHandler_C;
  return instance;
}

// An equal value returns before the signal, which keeps a QML binding that writes back from
// looping. The value is stored before the emit, so a slot that reads the property finds the new
// one.
#define SCR_KBD_DEFINE_SETTER(type, name, init, signal)           \
  void SCR_KeyboardDataHandler_C::set_##name(const type& value) { \
    SCR_ASSERT_OWN_THREAD();                                      \
    if (SameValue<type>(m_##name, value)) return;                 \
    m_##name = value;                                             \
    emit signal();                                                \
  }
SCR_KEYBOARD_PROPERTIES(SCR_KBD_DEFINE_SETTER)
#undef SCR_KBD_DEFINE_SETTER

SCR_RegularBasePresenter_C* SCR_KeyboardDataHandler_C::currentRegularPresenter(const char* function) {
  // A missing presenter and one of another type both give null here, so callers have a single case
  // to test and drop the key.
  auto* presenter =
      dynamic_cast<SCR_RegularBasePresenter_C*>(GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
  if (presenter == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return presenter;
}

void SCR_KeyboardDataHandler_C::setAlphaInputBlinking(bool blink) { emit alphaInputBlinking(blink); }

void SCR_KeyboardDataHandler_C::setNumberInputBlinking(bool blink, const QString& subValue) {
  set_numberKeyBoardInputSubValue(subValue);
  emit numberInputBlinking(blink);
}

void SCR_KeyboardDataHandler_C::setupScreen() {
  set_latinInputSuggestionBarVisible(false);
  const int page = CurrentPage();
  // The page groups do not overlap, so the order of the tests does not matter. Page 230 falls in
  // 229 to 234 and gets the user name layout; page 240 falls between two ranges and gets the
  // general one.
  if (page == 197 || page == 245 || page == 252 || page == 462) {
    emit specialKeyboardSetup();
  } else if (IsPasswordPage(page)) {
    emit usernameAlphaKeyboardSetup();
  } else if (page == 283) {
    emit balanceIDAlphaKeyboardSetup();
  } else {
    emit alphaKeyboardSetup();
  }
}

// The grouping differs from setupScreen: of the four special pages just 245 has its own timer,
// while 197, 252 and 462 share the general one with page 283.
void SCR_KeyboardDataHandler_C::emitScreenTimer(bool start) {
  const int page = CurrentPage();
  if (IsPasswordPage(page)) {
    emit passWordAlphaKeyboardScreenTimer(start);
  } else if (page == 245) {
    emit specialAlphaKeyboardScreenTimer(start);
  } else if (page >= 299 && page <= 302) {
    emit timeServerAlphaKeyboardScreenTimer(start);
  } else {
    emit alphaKeyBoardScreenTimer(start);
  }
}

void SCR_KeyboardDataHandler_C::onKeyBoardNumberKeyPressed(int key) {
  // QML sends the character code as an int: 48 reaches the presenter as the character 0.
  if (auto* presenter = currentRegularPresenter("onKeyBoardNumberKeyPressed"))
    presenter->numberKeyHandle(QChar(static_cast<char16_t>(key)));
}

void SCR_KeyboardDataHandler_C::onKeyBoardAlphaKeyPressed(QChar character) {
  if (auto* presenter = currentRegularPresenter("onKeyBoardAlphaKeyPressed")) presenter->alphaKeyHandle(character);
}

void SCR_KeyboardDataHandler_C::onInputBarKeyPressed(int key) {
  if (auto* presenter = currentRegularPresenter("onInputBarKeyPressed")) presenter->inputBarKeyHandle(key);
}

void SCR_KeyboardDataHandler_C::onKeyBoardSelectionPress(const QString& text) {
  if (auto* presenter = currentRegularPresenter("onKeyBoardSelectionPress")) presenter->selectionKeyHandle(text);
}

void SCR_KeyboardDataHandler_C::alphaKeyboardtabItemClicked(int index) {
  // A click on the tab already shown ends here, before the presenter hears of it. For another tab
  // the index is stored first, so the presenter reads the new one.
  if (index == m_alphaKeyBoardTabIndex) return;
  set_alphaKeyBoardTabIndex(index);
  if (auto* presenter = currentRegularPresenter("alphaKeyboardtabItemClicked"))
    presenter->handleTabItemClick(static_cast<QML_KeyEvent_E>(index));
}

void SCR_KeyboardDataHandler_C::numberKeyboardtabItemClicked(int index) {
  if (index == m_numberKeyBoardTabIndex) return;
  set_numberKeyBoardTabIndex(index);
  if (auto* presenter = currentRegularPresenter("numberKeyboardtabItemClicked"))
    presenter->handleTabItemClick(static_cast<QML_KeyEvent_E>(index));
}

void SCR_KeyboardDataHandler_C::onKeyBoardAlphaKeyLongPressed(QChar character) {
  // A long press types nothing by itself; a character reaches the presenter when one is picked
  // from the bar.
  emit latinSuggestionBarLayoutSetup(character);
}

void SCR_KeyboardDataHandler_C::onLatinInputSuggestionVisibleChanged(bool visible) {
  set_latinInputSuggestionBarVisible(visible);
  if (visible) emitScreenTimer(true);
}

void SCR_KeyboardDataHandler_C::onInputSuggestionLatinKeyPressed(QChar character) {
  // The bar is hidden and its timer stopped before the presenter lookup, so both happen even when
  // the current screen takes no keys.
  set_latinInputSuggestionBarVisible(false);
  emitScreenTimer(false);
  if (auto* presenter = currentRegularPresenter("onInputSuggestionLatinKeyPressed"))
    presenter->alphaKeyHandle(character);
}

}  // namespace HMI
