#pragma once
// The text keyboard of an identification text (a description's label, page 88, or a
// default value, page 86): the text being edited and its checker, which takes a key
// only while the text stays within its characters (a surrogate pair one) and its field's
// bytes, so a text it takes is never stored cut. Every taken key writes the level at
// once. GUI thread only.

#include <QString>
#include <cstdint>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_IdentificationTextKeyboardBase_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  ~SCR_IdentificationTextKeyboardBase_C() override;

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void alphaKeyHandle(QChar key) override;
  // Delete one character or clear; a text below its shortest shows the range.
  void inputBarKeyHandle(int key) override;

  QString text() const { return m_text; }
  int identificationNumber() const { return m_number; }

 protected:
  SCR_IdentificationTextKeyboardBase_C(int page, int shortest, int longest, uint16_t fieldBytes);

  // The application settings snapshot, or null after its FAIL line naming function.
  SCR_ApplicationSettingSnapshot_C* identificationSnapshot(const char* function) const;
  // The checker made on first use over the text, and the input bar showing the text.
  void prepareKeyboard();
  // Validation off, the range hint shown.
  void showRange();
  bool mayConfigure(const char* function) const;
  bool keyboardReady(const char* function) const;
  virtual QString rangeHint() const = 0;
  virtual QString fullTextTitle() const = 0;

  QString m_text;
  std::unique_ptr<SCR_AlphaKeyboard_C> m_alphaKeyboard;
  int m_number{-1};
  const int m_shortest;
  const int m_longest;
  const uint16_t m_fieldBytes;
};

}  // namespace HMI
