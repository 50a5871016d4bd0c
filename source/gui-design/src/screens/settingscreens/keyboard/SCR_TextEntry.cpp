/*
 * Edits the text of an alpha keyboard screen and shows each result on KeyBoardData. The text is
 * held twice, in m_text and in the validator, and the key handling keeps the two in step. start
 * creates the validator, which add and erase use without a null check, so a screen calls start
 * first and can ask ready before passing on a key.
 */
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

#include "common/GUI_QMLDefinitions.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/keyboard/SCR_TextEntry.cpp";

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

}  // namespace

SCR_TextEntry_C::SCR_TextEntry_C(int shortest, int longest, uint8_t fieldBytes)
    : m_shortest(shortest), m_longest(longest), m_fieldBytes(fieldBytes) {}

void SCR_TextEntry_C::start(const QString& text, bool modified, const QString& hint) {
  m_text = text;
  m_hint = hint;
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  // Built on the first start and kept for later ones, so the current text has to be set on it
  // every time.
  if (!m_validator) m_validator = std::make_unique<SCR_AlphaKeyboard_C>(m_shortest, m_fieldBytes, m_text);
  m_validator->setCurrentValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(modified);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  // Comes last, so that a slot answering the layout signal reads the properties set above.
  keys->setupScreen();
}

bool SCR_TextEntry_C::valid() const {
  const int characters = SCR_AlphaKeyboard_C::Characters(m_text);
  return characters >= m_shortest && characters <= m_longest;
}

bool SCR_TextEntry_C::ready(const char* function) const {
  if (m_validator) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_validator is null, function: %s",
                               function);
  return false;
}

void SCR_TextEntry_C::refuse() {
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->set_alphaKeyBoardInputSubValue(m_hint);
}

bool SCR_TextEntry_C::add(QChar key) {
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  QString shown;
  // The character limit is tested first, so a key beyond it never reaches the validator and both
  // copies stay unchanged. With a longest count of 8 and eight characters typed, a ninth gives 9 >
  // 8 and is refused.
  if (SCR_AlphaKeyboard_C::Characters(m_text + key) > m_longest || !m_validator->AddOneCharacter(key, shown)) {
    refuse();
    keys->setAlphaInputBlinking(true);
    return false;
  }
  m_text = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  return true;
}

void SCR_TextEntry_C::erase(int key) {
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  if (key == kDel) {
    keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    m_validator->DelOneCharacter(shown);
    m_text = m_validator->getCurrentValue();
    // A deletion can drop below the shortest count: with a shortest of 4, going from four
    // characters to three marks the text invalid and shows the hint.
    if (valid()) {
      keys->set_alphaKeyBoardInputSubValue(QString());
    } else {
      refuse();
    }
  } else {
    // Any key other than 1 clears the text, so callers filter with isEraseKey first.
    m_validator->DelAllCharacters();
    m_text.clear();
    refuse();
  }
  keys->set_alphaKeyboardInputHeadValue(m_text);
}

}  // namespace HMI
