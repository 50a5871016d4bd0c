#pragma once
// Pages 245 and 252, the host name of the Ethernet interface and the Bluetooth
// identification on the special alpha keyboard, level 2 of the interface copy: 1 to 24
// characters stored as UTF-8 in a 24-byte field, so the checker counts bytes. The host
// name must also pass the name check, which the keyboard's symbols and a USB keyboard
// could otherwise break: a name that fails it blinks and cannot be saved. Each accepted
// key writes the copy; keys re-check the general settings right.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <memory>
#include <string>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace HMI {

class SCR_InterfaceSettingSnapshot_C;

class SCR_InterfaceNameBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_InterfaceNameBase_C(int page);
  ~SCR_InterfaceNameBase_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void valueChanged() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }
  void saveInSnapshot() override;

  QString name() const { return m_name; }
  static QString LengthHint();

 protected:
  virtual QString title() const = 0;
  virtual const char* icon() const = 0;
  virtual void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& name) const = 0;
  virtual void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& name) const = 0;
  // Beyond the length: the host name's form.
  virtual bool formValid(const QString& /*name*/) const { return true; }

 private:
  void setBar(int top, int color, int bottom);
  void showValidity();

  QString m_name;
  std::unique_ptr<SCR_SpecialAlphaKeyboard_C> m_validator;
};

// Page 245.
class SCR_EthernetHostNamePresenter_C : public SCR_InterfaceNameBase_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetHostNamePresenter_C(int page = 245) : SCR_InterfaceNameBase_C(page) {}

 protected:
  QString title() const override;
  const char* icon() const override { return "ethernet_header_dark"; }
  void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& name) const override;
  void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& name) const override;
  bool formValid(const QString& name) const override;
};

// Page 252.
class SCR_BluetoothNamePresenter_C : public SCR_InterfaceNameBase_C {
  Q_OBJECT

 public:
  explicit SCR_BluetoothNamePresenter_C(int page = 252) : SCR_InterfaceNameBase_C(page) {}

 protected:
  QString title() const override;
  const char* icon() const override { return "bluetooth_header_dark"; }
  void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& name) const override;
  void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& name) const override;
};

}  // namespace HMI
