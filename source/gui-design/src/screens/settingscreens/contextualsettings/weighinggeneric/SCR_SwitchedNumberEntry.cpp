/*
 * Edits one number as text under an on/off switch and shows on the number keyboard whether it fits
 * its range. m_text is the value and m_validator holds its own copy, so each edit passes through
 * the validator and is then taken over into m_text. setLimits() has to run before any key is
 * handled, because typing and deleting use m_validator without a null test.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SwitchedNumberEntry.h"

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace HMI {

namespace {

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
// The stored value text holds at most this many characters.
constexpr qsizetype kMaxStoredText = 14;

}  // namespace

SCR_SwitchedNumberEntryBase_C::SCR_SwitchedNumberEntryBase_C(int page, unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level) {}

SCR_SwitchedNumberEntryBase_C::SCR_SwitchedNumberEntryBase_C(int page, unsigned char level, SettingsType_E type)
    : SCR_NumberKeyboardBase_C(page, level, type) {}

SCR_SwitchedNumberEntryBase_C::~SCR_SwitchedNumberEntryBase_C() = default;

bool SCR_SwitchedNumberEntryBase_C::checkCurrentValueValid() {
  if (!m_contentOn) return true;
  if (m_text.isEmpty()) return false;
  bool ok = false;
  const double value = m_text.toDouble(&ok);
  return ok && Utilities::UTL_CompGE(value, m_lower) && Utilities::UTL_CompLE(value, m_upper);
}

void SCR_SwitchedNumberEntryBase_C::setLimits(QString lower, QString upper, NumKeyBoardRangeType_E kind) {
  GUI_ScreenUtility_C::DeleteSpace(lower, upper);
  // Built after the blanks are dropped, so limits "0 " and "50 " give the hint "0...50".
  m_hint = lower + QStringLiteral("...") + upper;
  m_lower = lower.toDouble();
  m_upper = upper.toDouble();
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(lower, upper, m_text, 0, kind);
  } else {
    m_validator->updateLowerUpperLimit(lower, upper, m_text);
  }
}

void SCR_SwitchedNumberEntryBase_C::showValidation() {
  auto* keys = Keys();
  if (checkCurrentValueValid()) {
    keys->set_numberKeyBoardInputValidationStatus(true);
    // An empty text gets here only when switched off: it counts as valid, yet the range is still
    // shown.
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? m_hint : QString());
  } else {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_hint);
  }
}

void SCR_SwitchedNumberEntryBase_C::showSwitchState() {
  notifyToChangeState();
  valueChanged();
  Keys()->set_numberKeyBoardIsActive(m_contentOn);
  Keys()->set_numberKeyBoardIsNumberActive(m_contentOn);
  showValidation();
}

void SCR_SwitchedNumberEntryBase_C::typeKey(QChar key) {
  // The length is tested first, so a refused 15th character never reaches the validator and both
  // texts stay equal.
  QString shown;
  // A text the store would cut is refused like one out of range.
  if (m_text.size() >= kMaxStoredText || !m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  auto* keys = Keys();
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_SwitchedNumberEntryBase_C::deleteLast(bool checkRange) {
  QString shown;
  m_validator->DelOneCharacterWithoutCheck(shown);
  m_text = m_validator->getCurrentValue();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // With limits 10...100, deleting the 2 of "12" leaves "1": refused by the range check, accepted
  // when only emptiness counts. Deleting is not blocked, as a shorter text may be a step towards a
  // valid one.
  const bool valid = checkRange ? checkCurrentValueValid() : !m_text.isEmpty();
  keys->set_numberKeyBoardInputValidationStatus(valid);
  keys->set_numberKeyBoardInputSubValue(valid ? QString() : m_hint);
  valueChanged();
}

void SCR_SwitchedNumberEntryBase_C::deleteAll() {
  m_validator->DelAllCharacters();
  m_text.clear();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  valueChanged();
  keys->set_numberKeyBoardInputValidationStatus(false);
  keys->set_numberKeyBoardInputSubValue(m_hint);
}

}  // namespace HMI
