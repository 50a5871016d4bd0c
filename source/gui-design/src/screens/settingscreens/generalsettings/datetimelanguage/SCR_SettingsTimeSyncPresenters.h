#pragma once
// Page 298, network time synchronisation with its four servers (server 1 always in,
// servers 2 to 4 by check box), on level 2 of the date, time and language copy; and
// pages 299 to 302, the name of one server each on the time-server keyboard, on level 3.
// The names reach the time daemon's configuration, so a name must pass the host name
// check as well as the 1 to 32 rule.
// GUI thread only; owned by the screen manager, kept on the stack.

#include <QString>
#include <array>
#include <memory>

#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_SettingsTimeSynchronisationPresenter_C : public SCR_SettingsDateTimeEditBase_C {
  Q_OBJECT

 public:
  explicit SCR_SettingsTimeSynchronisationPresenter_C(int page = 298);

  void initializeData() override;
  void setContentTitle() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void contentNestCheckBoxClicked(int item, bool on) override;
  void contentTitleOnOffSwitch(bool on) override;
  void saveInSnapshot() override;

  bool syncOn() const { return m_contentOn; }
  // Selection of servers 2 to 4.
  const std::array<bool, 3>& selected() const { return m_selected; }

 private:
  std::array<bool, 3> m_selected{};
};

class SCR_SettingsTimeServerNamePresenter_C : public SCR_TimeServerNameKeyboardBase_C {
  Q_OBJECT

 public:
  static constexpr int kFirstPage = 299;
  static constexpr int kLongest = 32;

  explicit SCR_SettingsTimeServerNamePresenter_C(int page);
  ~SCR_SettingsTimeServerNamePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  bool checkCurrentValueValid() override;
  void saveInSnapshot() override;
  // A name the check refuses does not leave the page, whatever sent the key.
  void ConfirmButtonHandler() override;

  int serverIndex() const { return m_server; }
  QString text() const { return m_text; }
  // A name the time daemon may take: 1 to 32 characters, a host name or IPv4 address.
  static bool IsValidName(const QString& name);

 private:
  QString hint() const;

  int m_server;
  QString m_text;
  std::unique_ptr<SCR_PasswordAlphaKeyboard_C> m_validator;
};

}  // namespace HMI
