#pragma once
// Page 251, the Bluetooth interface on the level-1 interface copy: the switch, the
// balance's Bluetooth identification and, while something is configured on Bluetooth,
// the Bluetooth printer's connection. Switching off names the devices and services on
// Bluetooth first; confirming that message switches off and commits at once. A commit
// with Bluetooth off disables the device entries on Bluetooth once the interface settings
// are stored; the host services on Bluetooth are left as they are. The switch and the
// commit re-check the general settings right.
// GUI thread only; owned by the screen manager.

#include <QPointer>
#include <QStringList>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_BluetoothTopLevelPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BluetoothTopLevelPresenter_C(int page = 251);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void InterfaceInUserConfirm() override;
  void saveInSnapshot() override;
  void updateContentListItems();
  void ConfirmButtonHandler() override;
  void BackButtonHandler() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  bool switchOn() const { return m_contentOn; }

 protected:
  void leaveAfterSave() override;

 private:
  // The names of what uses Bluetooth, as the message lists them.
  QStringList bluetoothUsers() const;
  void setSwitch(bool on);
  void rebuild();

  std::vector<BalanceBusiness::CFG_DeviceType_E> m_devices;
  std::vector<BalanceBusiness::CFG_ServiceType_E> m_services;
  // The list's container, for the rebuilds; QML owns it.
  QPointer<QObject> m_container;
  // The switch was off when the commit started: what used Bluetooth is detached once
  // the settings are stored.
  bool m_detachOnSave{false};
};

}  // namespace HMI
