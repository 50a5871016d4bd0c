#pragma once
// The keyboard text-entry pages of user management and login, one behaviour: a text of
// at most 22 characters checked key by key, shown in clear or as one "•" a character,
// the hint under the input on a refused key or an invalid rest, and the action bar after
// the snapshot level. Each page says its title, icon, minimum and what it does on
// Confirm; the few keys where pages differ are flags. The typed text is never logged.
// GUI thread only.

#include <QString>
#include <cstdint>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

struct SCR_UserTextEntryRules_ST {
  uint8_t minimum{1};
  bool masked{true};
  // Pages 223, 224 and 232: a key first sets the content title normal, and a backspace
  // sets the validation mark before it removes.
  bool normalTitleOnKey{false};
  // Pages 231 and 460: a key first clears the input bar's selection.
  bool clearSelectionOnKey{false};
};

class SCR_UserTextEntryPresenter_C : public SCR_KeyboardScreen_T<SCR_SettingBasePresenter_C> {
  Q_OBJECT

 public:
  SCR_UserTextEntryPresenter_C(int page, unsigned char level, const SCR_UserTextEntryRules_ST& rules);
  ~SCR_UserTextEntryPresenter_C() override;

  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void valueChanged() override;
  void showSaveMenu() override;
  bool checkCurrentValueValid() override;

  QString text() const { return m_text; }

 protected:
  virtual QString title() const = 0;
  virtual QString icon() const = 0;
  virtual QString hint() const = 0;
  // The text the page starts with.
  virtual QString initialText() const { return QString(); }
  // After the shared set-up wrote the input bar: the page's own bar and flags.
  virtual void finishSetup() {}
  // What a backspace or a long press leaves to the page; true when it took over the
  // hint and the mark.
  virtual bool afterDelete(bool /*longPress*/) { return false; }

  void setText(const QString& text);
  void showText();
  void showHint(bool shown);
  // Overwrites the typed text.
  void wipe();

  SCR_UserTextEntryRules_ST m_rules;
  QString m_text;
  QString m_masked;
  std::unique_ptr<SCR_PasswordAlphaKeyboard_C> m_validator;
};

// Pages 223 and 224 of the login, lowest pages at level 3: Home does nothing, Back and
// the backward stepper return without storing, Confirm hands the text to the login.
class SCR_UserLoginEntryPresenter_C : public SCR_UserTextEntryPresenter_C {
  Q_OBJECT

 public:
  SCR_UserLoginEntryPresenter_C(int page, const SCR_UserTextEntryRules_ST& rules);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override {}
  void BackButtonHandler() override;
  void BackwardStepperClicked() override;
  void setActionBar() override;

 protected:
  QString icon() const override { return QStringLiteral("user_header_dark"); }
  // The bar and flags both pages set up alike.
  void finishSetup() override;
};

// Page 223: the user name of the login and of the reset request, in clear.
class SCR_UserLoginUsernamePresenter_C : public SCR_UserLoginEntryPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserLoginUsernamePresenter_C(int page = 223);

  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("User name"); }
  QString hint() const override { return tr("1...22 characters"); }
  QString initialText() const override;
  void finishSetup() override;
  bool afterDelete(bool longPress) override;
};

// Page 224: the login password, masked; any length from 0 is valid.
class SCR_UserLoginPasswordPresenter_C : public SCR_UserLoginEntryPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_UserLoginPasswordPresenter_C(int page = 224);

  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;

 protected:
  QString title() const override { return tr("Password"); }
  QString hint() const override { return tr("0...22 characters"); }
  QString initialText() const override;
  bool afterDelete(bool longPress) override;
};

}  // namespace HMI
