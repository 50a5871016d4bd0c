#pragma once
// Page 193, the Bluetooth devices the last search found, for the new entry of the device
// copy (level 1). A pick writes the device's name (cut to the entry's 31 bytes at a
// character boundary), its address and the default pairing code into the entry and
// turns Next on; Next checks for a configured device of the entry's type first. The
// update icon searches again, keeping what was written until another pick.
// GUI thread only; owned by the screen manager.

#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_BluetoothDeviceSelectionListPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_BluetoothDeviceSelectionListPresenter_C(int page = 193);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // Whether the business device list holds the entry's device type; the message is then up.
  bool checkDevicesAlreadyExist();

 private:
  void next();

  int m_index{0};
  BalanceBusiness::CFG_DeviceInterfaceType_E m_connection{BalanceBusiness::CFG_INTERFACE_BLUETOOTH};
  BalanceBusiness::CFG_DeviceType_E m_deviceType{BalanceBusiness::CFG_DEVICE_PRINTER};
  // Names already cut as the entry stores them, so the list shows what a pick writes.
  std::vector<BalanceBusiness::BluetoothDevice_Infor_T> m_devices;
  bool m_picked{false};
};

}  // namespace HMI
