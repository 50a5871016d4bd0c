/*
 * Decides key by key whether an on-screen keyboard may change the text being edited. A key is
 * first turned into a candidate text, and only a candidate that passes the checks replaces the
 * stored one. Deleting works the other way round: the shortened text is kept even when the check
 * then refuses it. The number and IP checkers build their candidates by one shared rule and can
 * accept a text below the lower limit if more digits could bring it into the range.
 */
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/keyboard/SCR_KeyboardBase.cpp";
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// Strips blanks at the end only. The lengths of the limits set how much can be typed, so "100  "
// left as it is would allow five characters instead of three.
QString TrimmedRight(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == u' ') --end;
  return text.left(end);
}

// Position of the "." or the whole length.
qsizetype IntegerPartLength(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  return dot < 0 ? text.size() : dot;
}

qsizetype DecimalDigits(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  return dot < 0 ? 0 : text.size() - dot - 1;
}

// The part from the "." on with the "." read as the digit 1 (".005" gives 1005); 0
// when that does not read as a 64-bit integer.
int64_t FractionKey(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  if (dot < 0) return 0;
  bool ok = false;
  // The leading 1 keeps zeros after the point significant: .05 gives 105 and .5 gives 15. Up to 18
  // decimals fit into 64 bits; with 19 the number overflows and the result is 0.
  const qlonglong key = (QStringLiteral("1") + text.mid(dot + 1)).toLongLong(&ok);
  return ok ? key : 0;
}

// Unreadable texts read 0.
double ReadDouble(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

int64_t ReadInteger(const QString& text) {
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok);
  return ok ? value : 0;
}

// An integer limit given with decimals ("10.5" while the lower limit has none) keeps
// the integers inside it instead of reading 0.
int64_t ReadIntegerLimit(const QString& text, bool isLower) {
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok);
  if (ok) return value;
  const double number = text.toDouble(&ok);
  if (!ok || !std::isfinite(number)) return 0;
  // Rounds into the range: an upper limit of "10.5" becomes 10, a lower one 11. The clamps that
  // follow are needed because casting a double beyond the 64-bit range is undefined.
  const double whole = isLower ? std::ceil(number) : std::floor(number);
  if (whole >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (whole <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

bool IsNumberDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A zero written with more than a lone "0" ("0.00", "-0.0", "00"): the text of a
// default value, not digits the user typed.
QString OpeningZero(const QString& value) {
  const QString digits = value.startsWith(u'-') ? value.mid(1) : value;
  // A lone "0" or "-0" gives an empty result, as SCR_NumberKeyCandidate() already replaces those
  // by the next digit.
  if (digits.size() < 2 || digits.count(u'.') > 1) return {};
  bool zeroDigit = false;
  for (const QChar c : digits) {
    if (c == u'0') {
      zeroDigit = true;
    } else if (c != u'.') {
      return {};
    }
  }
  return zeroDigit ? value : QString();
}

}  // namespace

// ---------------------------------------------------------------- base

QString SCR_KeyboardBase_C::WithoutLastCharacter(const QString& text) {
  qsizetype size = text.size();
  if (size == 0) return text;
  if (size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate())
    return text.left(size - 2);
  return text.left(size - 1);
}

bool SCR_KeyboardBase_C::AddOneCharacter(QChar /*key*/, QString& /*shown*/) { return true; }

bool SCR_KeyboardBase_C::DelOneCharacter(QString& shown) {
  if (m_currentValue.isEmpty()) {
    shown.clear();
    return false;
  }
  // The shorter text stays even when the check refuses it, so the user can pass through invalid
  // states, such as a text below its minimum length, to reach a valid one.
  m_currentValue = WithoutLastCharacter(m_currentValue);
  const bool valid = checkSyntaxValid(m_currentValue);
  shown = m_currentValue;
  return valid;
}

void SCR_KeyboardBase_C::DelOneCharacterWithoutCheck(QString& shown) {
  m_currentValue = WithoutLastCharacter(m_currentValue);
  shown = m_currentValue;
}

void SCR_KeyboardBase_C::DelAllCharacters() { m_currentValue.clear(); }

// ---------------------------------------------------------------- text keyboards

SCR_AlphaKeyboard_C::SCR_AlphaKeyboard_C(uint16_t minLength, uint16_t maxLength, const QString& value)
    : SCR_KeyboardBase_C(value), m_minLength(minLength), m_maxLength(maxLength) {}

// Counts from the UTF-16 units without converting: "aé€" takes 1 + 2 + 3 = 6 bytes. A lone low
// surrogate falls into the last case and counts 3.
int SCR_AlphaKeyboard_C::StoredBytes(const QString& text) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit)) {
      // A pair, or a lone high surrogate that keeps room for its partner.
      bytes += 4;
      if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    } else if (unit < 0x80) {
      bytes += 1;
    } else if (unit < 0x800) {
      bytes += 2;
    } else {
      bytes += 3;
    }
  }
  return bytes;
}

int SCR_AlphaKeyboard_C::Characters(const QString& text) {
  int characters = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    ++characters;
  }
  return characters;
}

bool SCR_AlphaKeyboard_C::AddOneCharacter(QChar key, QString& shown) {
  // A key is a single UTF-16 unit, so a surrogate pair arrives as two keys. The first half already
  // counts four bytes and the second adds none: with a maximum of 5, "a" plus the first half makes
  // 5, and the second half still fits.
  const QString candidate = m_currentValue + key;
  // A key that would pass the maximum is refused: a stored text is never cut.
  const bool accepted = StoredBytes(candidate) <= m_maxLength;
  if (accepted) m_currentValue = candidate;
  shown = m_currentValue;
  return accepted;
}

bool SCR_AlphaKeyboard_C::checkSyntaxValid(QString text) {
  return Characters(text) >= m_minLength && StoredBytes(text) <= m_maxLength;
}

// ---------------------------------------------------------------- number keys

bool SCR_NumberKeyCandidate(const QString& value, QChar key, QString& candidate, bool& keyKnown) {
  // Tells the two refusals apart: after a second "." the callers hand back the unchanged text,
  // after an unknown key they leave shown untouched.
  keyKnown = true;
  if (key == u'~') {
    candidate = value.startsWith(u'-') ? value.mid(1) : QStringLiteral("-") + value;
    return true;
  }
  if (key == u'.') {
    if (value.contains(u'.')) return false;
    if (value.isEmpty()) {
      candidate = QStringLiteral("0.");
    } else if (value == QStringLiteral("-")) {
      candidate = QStringLiteral("-0.");
    } else {
      candidate = value + key;
    }
    return true;
  }
  if (IsNumberDigit(key)) {
    // A lone zero is replaced, not extended: "5" on "0" gives "5" and on "-0" gives "-5", so
    // typing builds no leading zeros.
    if (value == QStringLiteral("0")) {
      candidate = QString(key);
    } else if (value == QStringLiteral("-0")) {
      candidate = QStringLiteral("-") + key;
    } else {
      candidate = value + key;
    }
    return true;
  }
  keyKnown = false;
  return false;
}

// ---------------------------------------------------------------- number keyboard

SCR_NumberKeyboard_C::SCR_NumberKeyboard_C(const QString& lower, const QString& upper, const QString& value,
                                           int lengthMode, NumKeyBoardRangeType_E rangeType)
    : SCR_KeyboardBase_C(value),
      m_lowerLimit(lower),
      m_upperLimit(upper),
      m_lengthMode(lengthMode),
      m_rangeType(rangeType),
      m_openingZero(OpeningZero(value)) {
  buildValueRangeInfo();
}

void SCR_NumberKeyboard_C::updateLowerUpperLimit(const QString& lower, const QString& upper, const QString& value) {
  m_lowerLimit = TrimmedRight(lower);
  m_upperLimit = TrimmedRight(upper);
  m_currentValue = TrimmedRight(value);
  m_openingZero = OpeningZero(m_currentValue);
  buildValueRangeInfo();
}

// The lower limit alone decides whether a point is allowed. "0.00" to "100.00" gives a total
// length of 6, 3 integer digits and 2 decimals. A sign counts as an integer digit: "-50.0" has its
// point at position 3, so three characters may stand before it. Length mode 1 fixes the total at
// 10.
void SCR_NumberKeyboard_C::buildValueRangeInfo() {
  m_maxTotalLength = m_lengthMode == 1 ? 10 : static_cast<int>(std::max(m_lowerLimit.size(), m_upperLimit.size()));
  const qsizetype lowerDot = m_lowerLimit.indexOf(u'.');
  if (lowerDot < 0) {
    m_integerOnly = true;
    m_maxIntegerDigits = m_maxTotalLength;
    m_maxDecimalDigits = 0;
    m_lowerFractionKey = 0;
    return;
  }
  m_integerOnly = false;
  m_lowerFractionKey = FractionKey(m_lowerLimit);
  const qsizetype upperDot = m_upperLimit.indexOf(u'.');
  if (upperDot < 0) {
    // The digit counts stay as they were: 0 for a checker just made.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "if keyboard lower limit has '.' , the upper limit must has the '.' also!");
    return;
  }
  m_maxIntegerDigits = static_cast<int>(std::max(lowerDot, upperDot));
  m_maxDecimalDigits = static_cast<int>(std::max(m_lowerLimit.size() - lowerDot, m_upperLimit.size() - upperDot)) - 1;
}

bool SCR_NumberKeyboard_C::AddOneCharacter(QChar key, QString& shown) {
  // Gone with the first change; a screen that puts the value back after refusing what a
  // key made of it is still on its opening zero.
  if (m_currentValue != m_openingZero) m_openingZero.clear();
  QString candidate;
  bool keyKnown = false;
  if (!m_openingZero.isEmpty() && key != u'~') {
    // The zero stands as a lone "0" (with its sign) for the first digit or point.
    const QString zero = m_currentValue.startsWith(u'-') ? QStringLiteral("-0") : QStringLiteral("0");
    // An unknown key fails here and is refused by the general path below. If the check refuses the
    // candidate, the opening zero stays, so the next key is again tried on a lone zero: on "-0.0",
    // "5" gives "-5".
    if (SCR_NumberKeyCandidate(zero, key, candidate, keyKnown)) {
      const bool valid = checkSyntaxValid(candidate);
      if (valid) m_currentValue = candidate;
      shown = m_currentValue;
      return valid;
    }
  }
  if (!SCR_NumberKeyCandidate(m_currentValue, key, candidate, keyKnown)) {
    if (keyKnown) shown = m_currentValue;
    return false;
  }
  const bool valid = checkSyntaxValid(candidate);
  if (valid) {
    // The sign toggled on the opening zero leaves it the opening zero.
    if (!m_openingZero.isEmpty()) m_openingZero = candidate;
    m_currentValue = candidate;
  }
  // Read after the check, which can clear m_currentValue itself: "~" on a typed lone "-" makes an
  // empty candidate, and shown comes back empty while the key reports false.
  shown = m_currentValue;
  return valid;
}

bool SCR_NumberKeyboard_C::checkSyntaxValid(QString text) { return checkSyntaxOnly(text) && checkSematicsOnly(text); }

bool SCR_NumberKeyboard_C::checkSyntaxOnly(const QString& text) {
  if (text.isEmpty()) {
    if (m_lastFirstCharacter == u'-') {
      // What is left after deleting a lone "-".
      m_currentValue.clear();
      m_lastFirstCharacter = u' ';
      return false;
    }
    return true;
  }
  m_lastFirstCharacter = text.at(0);
  if (text == QStringLiteral("-")) return true;
  if (text.count(u'.') > 1 || text.size() > m_maxTotalLength) return false;
  // An integer keyboard takes no ".": "3." would read as no integer at all.
  if (m_integerOnly && text.contains(u'.')) return false;
  return IntegerPartLength(text) <= m_maxIntegerDigits && DecimalDigits(text) <= m_maxDecimalDigits;
}

bool SCR_NumberKeyboard_C::checkSematicsOnly(const QString& text) {
  bool limitsSet = true;
  if (m_lowerLimit.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "number keyboard lower limit is empty, must set it before using!");
    limitsSet = false;
  }
  if (m_upperLimit.isEmpty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "number keyboard upper limit is empty, must set it before using!");
    limitsSet = false;
  }
  // Both limits are tested before giving up, so each missing one gets its own warning. Without
  // them no text passes, not even an empty one.
  if (!limitsSet) return false;
  if (text.isEmpty()) return true;
  switch (m_rangeType) {
    case NumKeyBoardRangeType_E_Symmetric:
      // The text is judged as a finished number, so this suits ranges that also hold the start of
      // each of their values: with 10 to 100, the key "1" would be refused.
      return checkSymmetric(text);
    case NumKeyBoardRangeType_E_HalfSymmetric:
      return text == QStringLiteral("0") || checkSymmetric(text);
    case NumKeyBoardRangeType_E_Asymmetric:
      return m_integerOnly ? checkIntergerSematicsForAsymmetricMode(text) : checkDecimalSematicsForAsymmetricMode(text);
  }
  return true;
}

bool SCR_NumberKeyboard_C::checkSymmetric(const QString& text) const {
  if (m_integerOnly) {
    const int64_t value = ReadInteger(text);
    return ReadIntegerLimit(m_lowerLimit, true) <= value && value <= ReadIntegerLimit(m_upperLimit, false);
  }
  const double value = ReadDouble(text);
  return Utilities::UTL_CompGE(value, ReadDouble(m_lowerLimit)) &&
         Utilities::UTL_CompLE(value, ReadDouble(m_upperLimit));
}

bool SCR_NumberKeyboard_C::checkIntergerSematicsForAsymmetricMode(const QString& text) const {
  const int64_t lower = ReadIntegerLimit(m_lowerLimit, true);
  const int64_t upper = ReadIntegerLimit(m_upperLimit, false);
  // "0" stands for itself where the range holds 0; elsewhere no number starts with it.
  if (text == QStringLiteral("0")) return lower <= 0 && 0 <= upper;
  const int64_t value = ReadInteger(text);
  // Further digits only take a negative value further down.
  if (value < 0 && value < lower) return false;
  // For a positive text, scaled and scaled + spread are the smallest and largest number it can
  // become with the digits added so far. With 200 to 350, "2" gives 20 to 29, then 200 to 299,
  // which reaches the range. "1" ends at 100 to 199 and "4" at 400, above the upper limit, so both
  // are refused.
  int64_t scaled = value;
  int64_t spread = 0;  // 10^k - 1
  // Each round adds a digit; no typed text has more digits than the syntax allows.
  for (qsizetype digits = text.size(); digits <= m_maxIntegerDigits; ++digits) {
    if (scaled > upper) return false;
    if (scaled + spread >= lower) return true;
    // Signed overflow is undefined, so the search stops before a multiplication could leave 64
    // bits; the test after them does the same for the sum.
    if (scaled > kInt64Max / 10 || scaled < std::numeric_limits<int64_t>::min() / 10 || spread > kInt64Max / 10)
      return false;
    scaled *= 10;
    spread = spread * 10 + 9;
    if (scaled > kInt64Max - spread) return false;
  }
  return false;
}

bool SCR_NumberKeyboard_C::checkDecimalSematicsForAsymmetricMode(const QString& text) const {
  double a = ReadDouble(text);
  const double lower = ReadDouble(m_lowerLimit);
  const double upper = ReadDouble(m_upperLimit);
  if (!Utilities::UTL_CompLE(a, upper)) return false;
  if (Utilities::UTL_CompGE(a, lower)) return true;
  // Below the lower limit: more digits take a negative value only further down.
  if (a < 0.0) return false;
  if (!text.contains(u'.')) {
    // The next digit would replace a lone "0", so only a point can follow: a lower limit of 0.5
    // can still be reached, 1.5 cannot.
    if (text == QStringLiteral("0")) return std::floor(lower) < 1.0;
    // a and h are the smallest and largest whole number with the digits added so far. With "20.0"
    // to "300.0", "1" gives 10 to 19, then 100 to 199, and is taken. With "20.0" to "30.0" only
    // two digits fit, so it ends at 19 and is refused.
    double h = a;
    for (qsizetype digits = IntegerPartLength(text) + 1; digits <= m_maxIntegerDigits; ++digits) {
      a *= 10.0;
      if (a > upper) return false;
      h = h * 10.0 + 9.0;
      if (lower <= a || lower <= h) return true;
    }
    return false;
  }
  // After the point the integer part is final and has to be that of the lower limit: with 12.50,
  // "11." is refused.
  if (text.size() == m_lowerLimit.size() || std::floor(a) != std::floor(lower)) return false;
  const int64_t key = m_lowerFractionKey;
  // The same search on the decimals, using keys with a leading 1. With two decimals and a lower
  // limit of 12.50 the key is 150: "12." grows to 10 to 19, then 100 to 199, and is taken; "12.4"
  // grows to 140 to 149, below 150, and is refused.
  int64_t low = FractionKey(text);
  int64_t high = low;
  for (qsizetype decimals = DecimalDigits(text) + 1; decimals <= m_maxDecimalDigits; ++decimals) {
    if (low > kInt64Max / 10 || high > (kInt64Max - 9) / 10) return false;
    low *= 10;
    if (low > key) return false;
    high = high * 10 + 9;
    if (high >= key || low == key) return true;
  }
  return false;
}

// ---------------------------------------------------------------- IP keyboard

SCR_IPKeyboard_C::SCR_IPKeyboard_C(const QString& lower, const QString& upper, const QString& first,
                                   const QString& second, const QString& third, const QString& fourth)
    : m_lowerLimit(lower), m_upperLimit(upper), m_segments{first, second, third, fourth} {}

void SCR_IPKeyboard_C::updateLowerUpperLimit(const QString& lower, const QString& upper, const QString& value) {
  m_lowerLimit = TrimmedRight(lower);
  m_upperLimit = TrimmedRight(upper);
  m_currentValue = TrimmedRight(value);
}

void SCR_IPKeyboard_C::setCurrentIPsegment(int index) {
  // Ignoring other indexes keeps m_currentSegment valid, so the key methods can index m_segments
  // without a check.
  if (index >= 0 && index < static_cast<int>(m_segments.size())) m_currentSegment = index;
}

QString SCR_IPKeyboard_C::getIPsegment(int index) const {
  return index >= 0 && index < static_cast<int>(m_segments.size()) ? m_segments[index] : QString();
}

bool SCR_IPKeyboard_C::AddOneCharacter(QChar key, QString& shown) {
  // The segment is the edited text here, not the base class's m_currentValue, so getCurrentValue()
  // does not follow the keys.
  QString& segment = m_segments[m_currentSegment];
  QString candidate;
  bool keyKnown = false;
  if (!SCR_NumberKeyCandidate(segment, key, candidate, keyKnown)) {
    if (keyKnown) shown = segment;
    return false;
  }
  const bool valid = checkSyntaxValid(candidate);
  if (valid) segment = candidate;
  shown = segment;
  return valid;
}

bool SCR_IPKeyboard_C::DelOneCharacter(QString& shown) {
  QString& segment = m_segments[m_currentSegment];
  if (segment.isEmpty()) {
    shown.clear();
    return true;
  }
  segment = WithoutLastCharacter(segment);
  shown = segment;
  return checkSyntaxValid(segment);
}

void SCR_IPKeyboard_C::DelOneCharacterWithoutCheck(QString& shown) {
  QString& segment = m_segments[m_currentSegment];
  segment = WithoutLastCharacter(segment);
  shown = segment;
}

void SCR_IPKeyboard_C::DelAllCharacters() {
  for (QString& segment : m_segments) segment.clear();
}

bool SCR_IPKeyboard_C::checkSyntaxValid(QString text) {
  if (text.isEmpty() || text == QStringLiteral("-")) return true;
  if (text.count(u'.') > 1) return false;
  const QString lowerDigits = m_lowerLimit.startsWith(u'-') ? m_lowerLimit.mid(1) : m_lowerLimit;
  const QString upperDigits = m_upperLimit.startsWith(u'-') ? m_upperLimit.mid(1) : m_upperLimit;
  const qsizetype integerDigits = std::max(IntegerPartLength(lowerDigits), IntegerPartLength(upperDigits));
  const qsizetype decimals = std::max(DecimalDigits(lowerDigits), DecimalDigits(upperDigits));
  const bool hasDot = text.contains(u'.');
  if (!hasDot) {
    if ((text.startsWith(u'-') ? text.size() - 1 : text.size()) > integerDigits) return false;
  } else if (DecimalDigits(text) > decimals) {
    return false;
  }
  double lower = ReadDouble(m_lowerLimit);
  double upper = ReadDouble(m_upperLimit);
  double value = ReadDouble(text);
  if (lower <= value && value <= upper) return true;
  // In a range holding 0, the start of a valid value lies nearer to 0 and is in the range itself,
  // so further digits cannot help: with 0 to 255, "256" is refused here.
  if (lower <= 0.0 && 0.0 <= upper) return false;
  if (upper < 0.0) {
    // A range below 0 is tested as its mirror above 0.
    const double mirroredLower = -upper;
    upper = -lower;
    lower = mirroredLower;
    value = -value;
  }
  if (value > upper) return false;
  // Below the lower limit: a prefix of a value in the range, if any.
  if (value < 0.0) return false;
  if (hasDot) {
    return std::floor(value) == std::floor(lower) &&
           !Utilities::UTL_CompEQ(lower - value, std::pow(10.0, -static_cast<double>(DecimalDigits(text))));
  }
  if (std::floor(value) == std::floor(lower)) return true;
  // t and u are the smallest and largest number after each added digit. With 100 to 255, "2" gives
  // 20 to 29, then 200 to 299, and is taken; "3" gives 30 to 39 and stops there, as 300 would pass
  // the upper limit.
  double t = value;
  double u = value;
  for (qsizetype digits = text.startsWith(u'-') ? text.size() - 1 : text.size();
       digits < integerDigits && 10.0 * t <= upper; ++digits) {
    t *= 10.0;
    u = u * 10.0 + 9.0;
    if (lower <= t || lower <= u || std::floor(lower) == std::floor(u) || std::floor(lower) == std::floor(t))
      return true;
  }
  return false;
}

}  // namespace HMI
