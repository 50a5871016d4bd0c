#pragma once
// The text typed on an alpha keyboard screen: from a shortest to a longest count of
// characters (a surrogate pair one), checked in bytes against the field that stores it.
// It takes or refuses a key, deletes one character or all, and shows the text, its
// validity and the range hint on KeyBoardData; the screen checks its rights first and
// writes the text through after a change. GUI thread only.

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace HMI {

class SCR_TextEntry_C {
 public:
  SCR_TextEntry_C(int shortest, int longest, uint8_t fieldBytes);

  // The keyboard prepared with the text; hint is the range text shown on a refusal.
  void start(const QString& text, bool modified, const QString& hint);
  void setText(const QString& text) { m_text = text; }
  QString text() const { return m_text; }
  bool valid() const;
  // False, after a FAIL line naming the function, before the first start.
  bool ready(const char* function) const;
  // True when the key was taken; a refused key shows the hint and blinks.
  bool add(QChar key);
  static bool isEraseKey(int key) { return key == kDel || key == kFastDel; }
  // Key 1 deletes the last character, key 2 all of them.
  void erase(int key);

 private:
  static constexpr int kDel = 1;
  static constexpr int kFastDel = 2;
  void refuse();

  const int m_shortest;
  const int m_longest;
  const uint8_t m_fieldBytes;
  QString m_text;
  QString m_hint;
  std::unique_ptr<SCR_AlphaKeyboard_C> m_validator;
};

}  // namespace HMI
