/*
 * Edits an IPv4 address as four text segments for the number keyboard. Each key goes first to a
 * checker that holds its own copy of the digits; the result is read back into m_segments and
 * published to the keyboard data handler, the singleton that QML displays. The cursor is kept only
 * in that handler, so it is read afresh and range-checked for every key. Until load() has created
 * the checker, keys are ignored.
 */
#include "screens/settingscreens/keyboard/SCR_IPSegmentEditor.h"

#include <utility>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace HMI {

namespace {

using K = SCR_KeyboardDataHandler_C;
constexpr int kSegments = 4;
constexpr int kLast = kSegments - 1;
constexpr int kDigits = 3;

K* Keys() { return K::Instance(); }

}  // namespace

SCR_IPSegmentEditor_C::SCR_IPSegmentEditor_C(QString lower, QString upper)
    : m_lower(std::move(lower)), m_upper(std::move(upper)) {}

SCR_IPSegmentEditor_C::~SCR_IPSegmentEditor_C() = default;

void SCR_IPSegmentEditor_C::load(const QStringList& parts, bool replace, int minParts) {
  // Missing parts become empty segments and parts beyond the fourth are dropped.
  for (int i = 0; i < kSegments; ++i) m_segments[i] = i < parts.size() ? parts[i] : QString();
  auto* keys = Keys();
  const bool filled = anyFilled();
  keys->set_numberKeyBoardInputValidationStatus(filled);
  // The range hint stays until enough parts are given: two parts with minParts 4 count as valid
  // input but still show the hint.
  keys->set_numberKeyBoardInputSubValue(filled && parts.size() >= minParts ? QString() : rangeHint());
  // With replace false an existing checker is kept and is not handed the new parts, although
  // m_segments is refilled either way.
  if (replace || !m_checker)
    m_checker = std::make_unique<SCR_IPKeyboard_C>(m_lower, m_upper, m_segments[0], m_segments[1], m_segments[2],
                                                   m_segments[3]);
}

void SCR_IPSegmentEditor_C::publishSegment(int index) const {
  auto* keys = Keys();
  switch (index) {
    case 0:
      keys->set_ipKeyBoardInputfirstSectionIp(m_segments[0]);
      break;
    case 1:
      keys->set_ipKeyBoardInputsecondSectionIp(m_segments[1]);
      break;
    case 2:
      keys->set_ipKeyBoardInputthirdSectionIp(m_segments[2]);
      break;
    case 3:
      keys->set_ipKeyBoardInputfouthSectionIp(m_segments[3]);
      break;
    default:
      break;
  }
}

void SCR_IPSegmentEditor_C::publish() const {
  for (int i = 0; i < kSegments; ++i) publishSegment(i);
  Keys()->set_numberKeyBoardIsActive(true);
  Keys()->set_numberKeyBoardIsNumberActive(true);
}

// Moves the cursor and both tab keys together, so the left tab is off in segment 0 and the right
// one in segment 3. An index outside 0 to 3 changes nothing.
void SCR_IPSegmentEditor_C::setCursor(int segment) {
  if (segment < 0 || segment > kLast) return;
  auto* keys = Keys();
  keys->set_sectionOFip(segment);
  keys->set_tabLeftState(segment > 0);
  keys->set_tabRightState(segment < kLast);
}

int SCR_IPSegmentEditor_C::cursor() {
  const int segment = Keys()->sectionOFip();
  // The master copy is QML's to write too: anything outside the segments is the first.
  return segment >= 0 && segment <= kLast ? segment : 0;
}

QString SCR_IPSegmentEditor_C::segment(int index) const {
  return index >= 0 && index < kSegments ? m_segments[index] : QString();
}

QString SCR_IPSegmentEditor_C::address() const {
  // Empty segments are joined as they are, so "10" alone gives "10..."; test complete() first when
  // a full address is needed.
  return m_segments[0] + u'.' + m_segments[1] + u'.' + m_segments[2] + u'.' + m_segments[3];
}

bool SCR_IPSegmentEditor_C::complete() const {
  for (const auto& s : m_segments)
    if (s.isEmpty()) return false;
  return true;
}

bool SCR_IPSegmentEditor_C::anyFilled() const {
  for (const auto& s : m_segments)
    if (!s.isEmpty()) return true;
  return false;
}

void SCR_IPSegmentEditor_C::resetTitle() const {
  Keys()->set_IPKeyboardContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
}

void SCR_IPSegmentEditor_C::updateHint() const {
  auto* keys = Keys();
  if (!anyFilled()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(blinkHint());
    return;
  }
  if (!m_segments[cursor()].isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(true);
    keys->set_numberKeyBoardInputSubValue(QString());
  } else {
    // Other segments are filled but the current one is empty: only the hint blinks, and the
    // validation status keeps its last value.
    keys->setNumberInputBlinking(true, blinkHint());
  }
}

SCR_IPSegmentEditor_C::Result SCR_IPSegmentEditor_C::numberKey(QChar key) {
  if (!m_checker) return Result::Ignored;
  const int at = cursor();
  // The checker works on its own current segment, so it must be pointed at the cursor before any
  // digit is added.
  m_checker->setCurrentIPsegment(at);
  if (key == QChar(GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabLeft)) {
    if (at > 0) setCursor(at - 1);
    updateHint();
    return Result::Changed;
  }
  if (key == QChar(GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabRight)) {
    if (at < kLast) setCursor(at + 1);
    updateHint();
    return Result::Changed;
  }
  resetTitle();
  QString shown;
  // Only digits: the checker would take a "." or a sign, which no segment holds.
  const bool accepted = key.isDigit() && key.unicode() < 0x80 && m_checker->AddOneCharacter(key, shown);
  // Read back even after a refusal. A segment of three digits passes the cursor on, so "192" in
  // segment 0 leads to segment 1, while "10" waits for the tab key.
  m_segments[at] = m_checker->getIPsegment(at);
  if (m_segments[at].size() >= kDigits && at < kLast) setCursor(at + 1);
  if (!accepted) {
    Keys()->setNumberInputBlinking(true, blinkHint());
    return Result::Ignored;
  }
  // Uses the segment that was typed into, as the cursor may have moved on by now; updateHint()
  // then judges the new one.
  publishSegment(at);
  updateHint();
  return Result::Changed;
}

SCR_IPSegmentEditor_C::Result SCR_IPSegmentEditor_C::inputBarKey(int key) {
  if (!m_checker) return Result::Ignored;
  auto* keys = Keys();
  if (key == GUI_QMLDefinitions_C::QML_InputBarKey_E_Del) {
    resetTitle();
    // Set before updateHint(), which turns it off again only when all segments are empty.
    keys->set_numberKeyBoardInputValidationStatus(true);
    const int at = cursor();
    m_checker->setCurrentIPsegment(at);
    QString shown;
    m_checker->DelOneCharacterWithoutCheck(shown);
    m_segments[at] = m_checker->getIPsegment(at);
    publishSegment(at);
    // Deleting the last digit, or deleting in an empty segment, steps back: with "10" and "5",
    // removing the "5" puts the cursor on "10".
    if (m_segments[at].isEmpty() && at > 0) setCursor(at - 1);
    updateHint();
    return Result::Changed;
  }
  if (key == GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel) {
    resetTitle();
    // The checker and m_segments are cleared together, or the next key would bring back digits the
    // display no longer shows.
    m_checker->DelAllCharacters();
    for (auto& s : m_segments) s.clear();
    for (int i = 0; i < kSegments; ++i) publishSegment(i);
    setCursor(0);
    updateHint();
    return Result::Changed;
  }
  return Result::Ignored;
}

}  // namespace HMI
