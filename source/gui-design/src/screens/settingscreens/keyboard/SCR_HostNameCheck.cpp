#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"

namespace HMI {

namespace {

constexpr int kLongestLabel = 63;

bool IsLetterOrDigit(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

}  // namespace

// A dotted IPv4 address is made of digit labels, so the label grammar takes it too.
bool SCR_IsHostNameOrIPv4(const QString& text) {
  if (text.isEmpty()) return false;
  int label = 0;
  QChar previous = u'.';
  for (const QChar c : text) {
    if (c == u'.') {
      if (label == 0 || previous == u'-') return false;
      label = 0;
    } else if (IsLetterOrDigit(c) || c == u'-') {
      if (label == 0 && c == u'-') return false;
      if (++label > kLongestLabel) return false;
    } else {
      return false;
    }
    previous = c;
  }
  return label != 0 && previous != u'-';
}

}  // namespace HMI
