/*
 * Holds one identification text while it is edited and mirrors it to the keyboard's data handler.
 * prepareKeyboard loads the text into the checker and the input bar; alphaKeyHandle and
 * inputBarKeyHandle then change it, copy the checker's result back to m_text and end in
 * valueChanged. The key handlers need the checker, so prepareKeyboard has to run before the first
 * key; until then they log a line and do nothing. Typing and deleting also need the right to
 * configure applications, while cancelling and opening the full text do not.
 */
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationTextKeyboard.h"

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/idformatconfiguration/"
    "SCR_IdentificationTextKeyboard.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;

constexpr unsigned char kLevel = 3;
constexpr int kFullTextPage = 454;
constexpr int kDel = 1;
constexpr int kFastDel = 2;

K* Keys() { return K::Instance(); }

}  // namespace

SCR_IdentificationTextKeyboardBase_C::SCR_IdentificationTextKeyboardBase_C(int page, int shortest, int longest,
                                                                           uint16_t fieldBytes)
    : SCR_AlphaKeyboardBase_C(page, kLevel, SettingsType_E_Application),
      m_shortest(shortest),
      m_longest(longest),
      m_fieldBytes(fieldBytes) {
  setLowestLevel(true);
}

SCR_IdentificationTextKeyboardBase_C::~SCR_IdentificationTextKeyboardBase_C() = default;

SCR_ApplicationSettingSnapshot_C* SCR_IdentificationTextKeyboardBase_C::identificationSnapshot(
    const char* function) const {
  // Null is an expected state after Cancel, because handleKeyEvent drops the pointer; callers have
  // to test the result.
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

bool SCR_IdentificationTextKeyboardBase_C::mayConfigure(const char* function) const {
  if (GUI_UserManagement_C::Instance()->canConfigureApplications()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s refused: the user lacks the right", function);
  return false;
}

bool SCR_IdentificationTextKeyboardBase_C::keyboardReady(const char* function) const {
  if (m_alphaKeyboard) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", function);
  return false;
}

void SCR_IdentificationTextKeyboardBase_C::prepareKeyboard() {
  // The checker is kept once it exists, so its limits stay those of the first call; a later call
  // only reloads the text through setCurrentValue.
  if (!m_alphaKeyboard)
    m_alphaKeyboard = std::make_unique<SCR_AlphaKeyboard_C>(static_cast<uint16_t>(m_shortest), m_fieldBytes, m_text);
  m_alphaKeyboard->setCurrentValue(m_text);
  auto* keys = Keys();
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  // Without a snapshot the changed mark keeps its earlier state.
  if (m_pCurrentSnapshot != nullptr) keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
}

void SCR_IdentificationTextKeyboardBase_C::showRange() {
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->set_alphaKeyBoardInputSubValue(rangeHint());
}

void SCR_IdentificationTextKeyboardBase_C::alphaKeyHandle(QChar key) {
  if (!keyboardReady("alphaKeyHandle")) return;
  if (!mayConfigure("alphaKeyHandle")) return;
  auto* keys = Keys();
  QString shown;
  // The character count is tested on a temporary text before the checker sees the key. With
  // m_longest 25 and 25 characters typed, one more letter counts 26, the || stops there and the
  // checker stays in step with m_text. Below that limit AddOneCharacter can still refuse the key.
  if (SCR_AlphaKeyboard_C::Characters(m_text + key) > m_longest || !m_alphaKeyboard->AddOneCharacter(key, shown)) {
    showRange();
    keys->setAlphaInputBlinking(true);
    return;
  }
  // Only the checker's own result becomes the text; a refused key has returned above and leaves
  // m_text as it was.
  m_text = shown;
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_IdentificationTextKeyboardBase_C::inputBarKeyHandle(int key) {
  if (!keyboardReady("inputBarKeyHandle")) return;
  // Other keys leave before the rights check, so they cause no refusal line in the log.
  if (key != kDel && key != kFastDel) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  bool valid = true;
  if (key == kDel) {
    QString shown;
    valid = m_alphaKeyboard->DelOneCharacter(shown);
  } else {
    m_alphaKeyboard->DelAllCharacters();
    // Clearing reports no result, so validity follows from the empty text: with a shortest of 0 it
    // is valid, with a shortest of 1 the range is shown.
    valid = m_shortest == 0;
  }
  // Read back for both kinds of delete and whatever the result was, since a text that is now too
  // short is still the one to show and edit further.
  m_text = m_alphaKeyboard->getCurrentValue();
  auto* keys = Keys();
  if (valid) {
    keys->set_alphaKeyBoardInputValidationStatus(true);
    keys->set_alphaKeyBoardInputSubValue(QString());
  } else if (m_shortest > 0) {
    showRange();
  } else {
    // Only an empty text refuses a delete where empty is allowed.
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "ID can be empty. Delete error should not happen!");
  }
  keys->set_alphaKeyboardInputHeadValue(m_text);
  valueChanged();
}

void SCR_IdentificationTextKeyboardBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // The level's data is discarded and the pointer dropped before the screen changes, so a later
  // identificationSnapshot call gets null instead of an object whose edits were given up.
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    m_pCurrentSnapshot = nullptr;
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // The title and the text are handed over before the page is shown. The text is m_text, so the
  // page gets what is being typed now.
  if (key == QML_KeyEvent_E_InputControlMore) {
    Keys()->set_inputControlMoreScreenCenterTitleStr(fullTextTitle());
    Keys()->set_inputControlMoreString(m_text);
    GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

}  // namespace HMI
