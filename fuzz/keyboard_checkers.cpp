// The on-screen keyboard checkers under random limits, kinds, length modes and keys:
// no crash or hang, and a held value never has more bytes, integer digits or decimals
// than allowed, nor reads above the upper limit.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "QuietLog.h"
#include "common/UTL_Math.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace {

// Reading cursor over the fuzz bytes. It keeps only a pointer, so the buffer must outlive it.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool empty() const { return m_at >= m_size; }
  // Past the end this yields 0 without advancing, so a short input still completes every setup;
  // loops must therefore stop on empty(), not on a value.
  uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at{0};
};

// A limit text: sign, up to 12 integer digits, optionally a "." with up to 6 decimals.
QString Limit(Input& in) {
  const uint8_t shape = in.byte();
  QString text;
  if (shape & 0x80) text += u'-';
  // 1 to 12 digits: a low nibble of 11 gives 12, while 12 wraps round to 1.
  const int digits = 1 + (shape & 0x0F) % 12;
  for (int i = 0; i < digits; ++i) text += QChar(u'0' + in.byte() % 10);
  if (shape & 0x40) {
    text += u'.';
    // Bit 5 counts in both terms, so only 0, 1, 5 or 6 decimals come out: shape 0x72 gives 3 + 3 =
    // 6. With 0 the text ends in a bare dot.
    const int decimals = (shape >> 4) % 4 + ((shape & 0x20) ? 3 : 0);
    for (int i = 0; i < decimals; ++i) text += QChar(u'0' + in.byte() % 10);
  }
  return text;
}

QChar NumberKey(uint8_t b) {
  static const char16_t kKeys[] = u"0123456789.~.~0a";
  return QChar(kKeys[b % 16]);
}

void Check(bool ok) {
  if (!ok) std::abort();
}

// A leading minus counts as a place: "-12.5" gives 3.
qsizetype IntegerPart(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  return dot < 0 ? text.size() : dot;
}

qsizetype Decimals(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  return dot < 0 ? 0 : text.size() - dot - 1;
}

void CheckNumber(const HMI::SCR_NumberKeyboard_C& checker, HMI::NumKeyBoardRangeType_E kind) {
  const QString value = checker.getCurrentValue();
  // Nothing typed yet, or only a sign: there is no number to compare.
  if (value.isEmpty() || value == QStringLiteral("-")) return;
  Check(value.size() <= checker.getMaxTotalLength());
  Check(IntegerPart(value) <= checker.getMaxIntegerDigits());
  Check(Decimals(value) <= checker.getMaxDecimalDigits());
  // "0" is always taken on a half-symmetric keyboard; other kinds take everything.
  if (kind > HMI::NumKeyBoardRangeType_E_Asymmetric) return;
  if (kind == HMI::NumKeyBoardRangeType_E_HalfSymmetric && value == QStringLiteral("0")) return;
  // Text that does not parse as a number skips the comparison. The lower limit is not checked,
  // since a value being typed may pass below it: 5 on the way to 50.
  bool ok = false;
  const double number = value.toDouble(&ok);
  const double upper = checker.getUpperLimit().toDouble();
  if (ok) Check(Utilities::UTL_CompLE(number, upper));
}

void FuzzNumber(Input& in) {
  const uint8_t setup = in.byte();
  // The low two bits pick the kind, the bits above them the length mode: 0x0D gives kind 1 and
  // mode 3 % 3 = 0.
  const auto kind = static_cast<HMI::NumKeyBoardRangeType_E>(setup % 4);
  const int lengthMode = (setup >> 2) % 3;
  HMI::SCR_NumberKeyboard_C checker(Limit(in), Limit(in), QString(), lengthMode, kind);
  QString shown;
  while (!in.empty()) {
    const uint8_t b = in.byte();
    switch (b >> 5) {
      case 0:
        checker.DelOneCharacter(shown);
        break;
      case 1:
        if (b & 1) {
          checker.DelAllCharacters();
        } else {
          checker.DelOneCharacterWithoutCheck(shown);
        }
        break;
      case 2:
        // New limits arrive while a value is held; the fall-through then types "0" (low nibble 0),
        // so the check below sees the checker after both steps.
        if (b == 0x40) checker.updateLowerUpperLimit(Limit(in), Limit(in), QString());
        [[fallthrough]];
      default:
        checker.AddOneCharacter(NumberKey(b), shown);
        break;
    }
    CheckNumber(checker, kind);
  }
}

void FuzzText(Input& in) {
  // Both bounds are drawn independently from 0 to 255, so the minimum may exceed the maximum.
  const uint8_t minimum = in.byte();
  const uint8_t maximum = in.byte();
  HMI::SCR_AlphaKeyboard_C checker(minimum, maximum);
  QString shown;
  while (!in.empty()) {
    const uint8_t b = in.byte();
    if (b < 0x10) {
      checker.DelOneCharacter(shown);
    } else if (b < 0x18) {
      checker.DelOneCharacterWithoutCheck(shown);
    } else {
      // Any UTF-16 unit, surrogates among them.
      checker.AddOneCharacter(QChar(static_cast<char16_t>(b << 8 | in.byte())), shown);
    }
    // Checked after every key, deletions included, in plain UTF-8 and in the checker's own byte
    // count.
    Check(checker.getCurrentValue().toUtf8().size() <= maximum);
    Check(HMI::SCR_AlphaKeyboard_C::StoredBytes(checker.getCurrentValue()) <= maximum);
  }
}

// No value is checked here; this path looks only for crashes and hangs.
void FuzzIp(Input& in) {
  HMI::SCR_IPKeyboard_C checker(Limit(in), Limit(in), QString(), QString(), QString(), QString());
  QString shown;
  while (!in.empty()) {
    const uint8_t b = in.byte();
    if (b < 0x10) {
      checker.DelOneCharacter(shown);
    } else if (b < 0x20) {
      checker.setCurrentIPsegment(b % 6);
    } else if (b == 0x20) {
      checker.DelAllCharacters();
    } else {
      checker.AddOneCharacter(NumberKey(b), shown);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The cap bounds the work of one run, as each loop pass takes at least one byte.
  Input in(data, std::min<size_t>(size, 4096));
  switch (in.byte() % 3) {
    case 0:
      FuzzNumber(in);
      break;
    case 1:
      FuzzText(in);
      break;
    default:
      FuzzIp(in);
      break;
  }
  return 0;
}
