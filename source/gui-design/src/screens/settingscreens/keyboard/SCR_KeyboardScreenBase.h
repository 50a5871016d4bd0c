#pragma once
// The bases of the keyboard screens: setting screens whose action bar and save button
// live in the KeyBoardData properties of their keyboard kind instead of the list
// screens' data. The text, IP and time-server keyboards edit a settings area directly;
// the number and candidate keyboards are contextual setting screens.
// GUI thread only.

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace HMI {

// The KeyBoardData properties of one keyboard kind's action bar.
struct SCR_KeyboardBarProperties_ST {
  void (SCR_KeyboardDataHandler_C::*top)(const int&);
  void (SCR_KeyboardDataHandler_C::*center)(const int&);
  void (SCR_KeyboardDataHandler_C::*bottomColor)(const int&);
  void (SCR_KeyboardDataHandler_C::*bottom)(const int&);
  void (SCR_KeyboardDataHandler_C::*saveActive)(const bool&);
};

// The alpha keyboard's, for screens that drive it on a contextual setting base.
const SCR_KeyboardBarProperties_ST& SCR_AlphaKeyboardBar();

// The action bar and save menu of the setting base, written to a keyboard kind.
template <typename Base>
class SCR_KeyboardScreen_T : public Base {
 public:
  template <typename... Args>
  explicit SCR_KeyboardScreen_T(const SCR_KeyboardBarProperties_ST& bar, Args... args) : Base(args...), m_bar(bar) {}

  void setActionBar() override;
  void showSaveMenu() override;
  void valueChanged() override;
  // A keyboard's content is its input and keys: the content switch greys no list rows.
  bool hasContentList() const override { return false; }

 protected:
  // The save button: the others' validity while the screen's own value is valid.
  void updateKeyboardSaveButton();
  void setBar(int top, int bottomColor, int bottom);
  // Called by setActionBar before anything else is written.
  virtual void resetActionBar() {}

  const SCR_KeyboardBarProperties_ST& m_bar;
};

class SCR_AlphaKeyboardBase_C : public SCR_KeyboardScreen_T<SCR_SettingBasePresenter_C> {
  Q_OBJECT

 public:
  SCR_AlphaKeyboardBase_C(int page, unsigned char level, SettingsType_E type);

 protected:
  void resetActionBar() override;
};

class SCR_IPKeyboardBase_C : public SCR_KeyboardScreen_T<SCR_SettingBasePresenter_C> {
  Q_OBJECT

 public:
  SCR_IPKeyboardBase_C(int page, unsigned char level, SettingsType_E type);
};

class SCR_TimeServerNameKeyboardBase_C : public SCR_KeyboardScreen_T<SCR_SettingBasePresenter_C> {
  Q_OBJECT

 public:
  SCR_TimeServerNameKeyboardBase_C(int page, unsigned char level, SettingsType_E type);
};

class SCR_NumberKeyboardBase_C : public SCR_KeyboardScreen_T<SCR_ContextualSettingPresenter_C> {
  Q_OBJECT

 public:
  SCR_NumberKeyboardBase_C(int page, unsigned char level, SettingsType_E type);
  SCR_NumberKeyboardBase_C(int page, unsigned char level);
  explicit SCR_NumberKeyboardBase_C(int page);

  // The contextual set-up, then the number keys switched off: the screen switches on
  // those it needs.
  void initializeData() override;
};

class SCR_LanguageKeyboardBase_C : public SCR_KeyboardScreen_T<SCR_ContextualSettingPresenter_C> {
  Q_OBJECT

 public:
  SCR_LanguageKeyboardBase_C(int page, unsigned char level, SettingsType_E type);
  SCR_LanguageKeyboardBase_C(int page, unsigned char level);
  explicit SCR_LanguageKeyboardBase_C(int page);
};

}  // namespace HMI
