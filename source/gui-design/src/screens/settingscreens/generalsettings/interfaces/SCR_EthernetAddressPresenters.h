#pragma once
// Pages 246 to 249, the static IPv4 settings of the Ethernet interface on the IP
// keyboard, on level 2 of the interface copy: the IP address, the subnet mask, the
// DNS server with its switch and the standard gateway. Each page checks only its own
// four segments (no form of the mask, no gateway against the subnet). Every handled key
// writes the address into the copy; keys re-check the general settings right.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <QStringList>
#include <string>

#include "screens/settingscreens/keyboard/SCR_IPSegmentEditor.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_InterfaceSettingSnapshot_C;

class SCR_EthernetAddressBase_C : public SCR_IPKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetAddressBase_C(int page);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  bool checkCurrentValueValid() override { return m_editor.complete(); }
  // The base Confirm refuses an address with an empty segment.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }
  void saveInSnapshot() override;

  const SCR_IPSegmentEditor_C& editor() const { return m_editor; }
  QString addressText() const { return m_address; }

 protected:
  virtual QString title() const = 0;
  virtual const char* emptyLog() const = 0;
  virtual void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& address) const = 0;
  virtual void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& address) const = 0;
  // The stored address split at "." (empty parts kept); "0.0.0.0" for an empty one.
  // False without an interface snapshot.
  [[nodiscard]] bool readAddress(const char* function, QStringList& parts);
  // After a handled key; page 248 puts its switch back in the title.
  virtual void afterKey() {}

  SCR_IPSegmentEditor_C m_editor;
  QString m_address;
  QStringList m_parts;
};

// Page 246.
class SCR_EthernetIPAdrPresenter_C : public SCR_EthernetAddressBase_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetIPAdrPresenter_C(int page = 246) : SCR_EthernetAddressBase_C(page) {}

 protected:
  QString title() const override;
  const char* emptyLog() const override { return "fun: %s, m_IPAdress is empty."; }
  void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& address) const override;
  void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& address) const override;
};

// Page 247.
class SCR_EthernetSubnetmaskPresenter_C : public SCR_EthernetAddressBase_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetSubnetmaskPresenter_C(int page = 247) : SCR_EthernetAddressBase_C(page) {}

 protected:
  QString title() const override;
  const char* emptyLog() const override { return "fun: %s, m_SubnetMask is empty."; }
  void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& address) const override;
  void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& address) const override;
};

// Page 249.
class SCR_EthernetStandardGatewayPresenter_C : public SCR_EthernetAddressBase_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetStandardGatewayPresenter_C(int page = 249) : SCR_EthernetAddressBase_C(page) {}

 protected:
  QString title() const override;
  const char* emptyLog() const override { return "fun: %s, m_StandardGateway is empty."; }
  void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& address) const override;
  void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& address) const override;
};

// Page 248: the address counts only with the DNS switch on; off, the keys are inactive
// and the page may be saved as it is.
class SCR_EthernetDNSServerPresenter_C : public SCR_EthernetAddressBase_C {
  Q_OBJECT

 public:
  explicit SCR_EthernetDNSServerPresenter_C(int page = 248) : SCR_EthernetAddressBase_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  bool checkCurrentValueValid() override { return m_editor.complete() || !m_dns; }
  void saveInSnapshot() override;

  bool dnsOn() const { return m_dns; }

 protected:
  QString title() const override;
  const char* emptyLog() const override { return "fun: %s, m_dnsServer is empty."; }
  void read(const SCR_InterfaceSettingSnapshot_C& snapshot, std::string& address) const override;
  void write(SCR_InterfaceSettingSnapshot_C& snapshot, const std::string& address) const override;
  void afterKey() override;

 private:
  void showKeys() const;
  bool m_dns{false};
};

}  // namespace HMI
