#pragma once
// The data object of every on-screen keyboard ("KeyBoardData"): the input texts, tabs,
// title and action-bar state the keyboard presenters write and the QML keyboards read,
// and the entry of every key from QML, which it hands to the current screen's
// presenter when that is a list screen. It checks nothing itself: the presenters'
// checkers do.
// GUI thread only; a process-wide singleton, never destroyed.

#include <QChar>
#include <QObject>
#include <QString>
#include <QStringList>

#include "common/GUI_QMLDefinitions.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardProperties.h"

#define SCR_KBD_PROPERTY(type, name, init, signal) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY signal)
#define SCR_KBD_READ(type, name, init, signal) \
  type name() const { return m_##name; }
#define SCR_KBD_WRITE(type, name, init, signal) void set_##name(const type& value);
#define SCR_KBD_SIGNAL(type, name, init, signal) void signal();
#define SCR_KBD_MEMBER(type, name, init, signal) type m_##name = init;

namespace HMI {

class SCR_RegularBasePresenter_C;

class SCR_KeyboardDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT
  SCR_KEYBOARD_PROPERTIES(SCR_KBD_PROPERTY)

 public:
  static SCR_KeyboardDataHandler_C* Instance();

  SCR_KEYBOARD_PROPERTIES(SCR_KBD_READ)

  void setAlphaInputBlinking(bool blink);
  // The sub text first (signalled only when it changes), then the blink.
  void setNumberInputBlinking(bool blink, const QString& subValue);
  // Hides the suggestion bar and asks the shown page for its key layout.
  void setupScreen();
  void setupScreenAlphaKeyboard() { setupScreen(); }

  // The keys from QML, for the current screen's presenter.
  Q_INVOKABLE void onKeyBoardNumberKeyPressed(int key);
  Q_INVOKABLE void onKeyBoardAlphaKeyPressed(QChar character);
  // QML_InputBarKey_E: 0 toggle, 1 delete, 2 fast delete.
  Q_INVOKABLE void onInputBarKeyPressed(int key);
  Q_INVOKABLE void onKeyBoardSelectionPress(const QString& text);
  Q_INVOKABLE void alphaKeyboardtabItemClicked(int index);
  Q_INVOKABLE void numberKeyboardtabItemClicked(int index);
  Q_INVOKABLE void onKeyBoardAlphaKeyLongPressed(QChar character);
  Q_INVOKABLE void onLatinInputSuggestionVisibleChanged(bool visible);
  Q_INVOKABLE void onInputSuggestionLatinKeyPressed(QChar character);

 public slots:
  SCR_KEYBOARD_PROPERTIES(SCR_KBD_WRITE)

 signals:
  SCR_KEYBOARD_PROPERTIES(SCR_KBD_SIGNAL)
  void alphaInputBlinking(bool blink);
  void numberInputBlinking(bool blink);
  void alphaKeyBoardScreenTimer(bool start);
  void passWordAlphaKeyboardScreenTimer(bool start);
  void specialAlphaKeyboardScreenTimer(bool start);
  void timeServerAlphaKeyboardScreenTimer(bool start);
  void latinSuggestionBarLayoutSetup(QChar character);
  void alphaKeyboardSetup();
  void usernameAlphaKeyboardSetup();
  void balanceIDAlphaKeyboardSetup();
  void specialKeyboardSetup();
  void calCertiIdAlphaKeyboardSetup();
  void isNumberKeyBoardMandatory(bool mandatory);
  void isAlphaKeyBoardMandatory(bool mandatory);

 private:
  SCR_KeyboardDataHandler_C() = default;

  // The current screen's presenter as a list screen; null (and the FAIL line with the
  // function) when it is none.
  static SCR_RegularBasePresenter_C* currentRegularPresenter(const char* function);
  // The suggestion-bar timer signal of the current page.
  void emitScreenTimer(bool start);

  SCR_KEYBOARD_PROPERTIES(SCR_KBD_MEMBER)
};

}  // namespace HMI
