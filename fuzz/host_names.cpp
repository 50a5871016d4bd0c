// Time-server and host names as a USB keyboard or a settings file may give them (random
// UTF-8 and raw bytes) through the name check of the keyboard pages: no crash, and
// everything accepted is made of labels of letters, digits and inner "-" joined by
// single dots, with at most 32 bytes.
//
// Input: the first byte picks the decoding (even: UTF-8, odd: Latin-1), the rest is the
// name.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace {

bool Alnum(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

// The grammar again, written another way: split at the dots.
bool MatchesGrammar(const QString& name) {
  for (const QString& label : name.split(u'.')) {
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-') return false;
    for (const QChar c : label)
      if (!Alnum(c.unicode()) && c != u'-') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 1) return 0;
  const char* bytes = reinterpret_cast<const char*>(input + 1);
  const auto length = static_cast<qsizetype>(size - 1);
  const QString name = input[0] % 2 == 0 ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);
  if (HMI::SCR_IsHostNameOrIPv4(name) && !MatchesGrammar(name)) __builtin_trap();
  // The 1 to 32 rule of the time-server pages beside it.
  const bool stored = HMI::SCR_IsHostNameOrIPv4(name) && HMI::SCR_AlphaKeyboard_C::StoredBytes(name) <= 32;
  if (stored && name.toUtf8().size() > 32) __builtin_trap();
  return 0;
}
