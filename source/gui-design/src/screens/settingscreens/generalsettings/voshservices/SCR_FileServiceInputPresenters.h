#pragma once
// The input pages of the file share's texts on the level-2 copy of the host services:
// server name (462), share name (463), domain name (464), user name (465) and password
// (466). Each checks the length key by key (characters against the page's range, bytes
// against the record's field), writes every accepted key into level 2 at once, and on
// Confirm hands the text to page 200's level 1; Back and Cancel drop level 2.
// The password page never shows a stored password: it shows six bullets, selected, so
// that the first key replaces it and the view button reveals only what was typed here;
// the text goes nowhere but the copy.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <memory>
#include <string>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

namespace HMI {

class SCR_VoshServiceSettingSnapshot_C;

// What differs between the five pages.
struct SCR_FileServiceField_ST {
  int shortest;
  int longest;
  uint8_t fieldBytes;
  const char* icon;
  void (SCR_VoshServiceSettingSnapshot_C::*get)(std::string&) const;
  void (SCR_VoshServiceSettingSnapshot_C::*set)(const std::string&);
};

// The KeyBoardData group a page draws its bars and titles from.
struct SCR_FileServiceGroup_ST {
  const SCR_KeyboardBarProperties_ST& bar;
  void (SCR_KeyboardDataHandler_C::*icon)(const QString&);
  void (SCR_KeyboardDataHandler_C::*bottomIcon)(const QString&);
  void (SCR_KeyboardDataHandler_C::*titleType)(const int&);
  void (SCR_KeyboardDataHandler_C::*title)(const QString&);
};

class SCR_FileServiceInputBase_C : public SCR_KeyboardScreen_T<SCR_SettingBasePresenter_C> {
  Q_OBJECT

 public:
  ~SCR_FileServiceInputBase_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;

  QString text() const { return m_text; }

 protected:
  SCR_FileServiceInputBase_C(int page, const SCR_FileServiceField_ST& field, const SCR_FileServiceGroup_ST& group);

  // The content title translated in the page's own context.
  virtual QString title() const = 0;
  // What the input bar shows, for page 454.
  virtual QString shown() const { return m_text; }
  SCR_VoshServiceSettingSnapshot_C* snapshot(const char* function) const;
  bool modified() const;

  const SCR_FileServiceField_ST& m_field;
  const SCR_FileServiceGroup_ST& m_group;
  const QString m_hint;
  QString m_text;
};

// Pages 462 to 465: one line of text on the shared text entry.
class SCR_FileServiceTextInput_C : public SCR_FileServiceInputBase_C {
  Q_OBJECT

 public:
  void setupScreen() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void ConfirmButtonHandler() override;
  bool checkCurrentValueValid() override;

 protected:
  SCR_FileServiceTextInput_C(int page, const SCR_FileServiceField_ST& field, const SCR_FileServiceGroup_ST& group);
  // Before the keyboard is set up: the page's own keyboard properties.
  virtual void prepareKeyboard() {}
  // After it: the validity line of the loaded text.
  virtual void showLoadedText();
  virtual void afterErase(int key);

  SCR_TextEntry_C m_entry;
};

class SCR_FileService_ServerName_Presenter_C : public SCR_FileServiceTextInput_C {
  Q_OBJECT

 public:
  explicit SCR_FileService_ServerName_Presenter_C(int page = 462);

 protected:
  QString title() const override;
  void prepareKeyboard() override;
};

class SCR_FileService_ShareName_Presenter_C : public SCR_FileServiceTextInput_C {
  Q_OBJECT

 public:
  explicit SCR_FileService_ShareName_Presenter_C(int page = 463);

 protected:
  QString title() const override;
};

class SCR_FileService_DomainName_Presenter_C : public SCR_FileServiceTextInput_C {
  Q_OBJECT

 public:
  explicit SCR_FileService_DomainName_Presenter_C(int page = 464);
  ~SCR_FileService_DomainName_Presenter_C() override;

 protected:
  QString title() const override;
  void prepareKeyboard() override;
  void showLoadedText() override;
  void afterErase(int key) override;
};

class SCR_FileService_UserName_Presenter_C : public SCR_FileServiceTextInput_C {
  Q_OBJECT

 public:
  explicit SCR_FileService_UserName_Presenter_C(int page = 465);

  void valueChanged() override;

 protected:
  QString title() const override;
  void prepareKeyboard() override;
  void showLoadedText() override;
  void afterErase(int key) override;
};

class SCR_FileService_Password_Presenter_C : public SCR_FileServiceInputBase_C {
  Q_OBJECT

 public:
  explicit SCR_FileService_Password_Presenter_C(int page = 466);
  ~SCR_FileService_Password_Presenter_C() override;

  void setupScreen() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void CancelButtonHandler() override;
  void valueChanged() override;
  bool checkCurrentValueValid() override;

  bool masking() const { return m_masking; }

 protected:
  QString title() const override;
  QString shown() const override;

 private:
  void showHint();
  void deleteAll();
  void showText();
  void showViewIcon();
  QString bullets() const;

  std::unique_ptr<SCR_PasswordAlphaKeyboard_C> m_validator;
  bool m_masking{true};
};

}  // namespace HMI
