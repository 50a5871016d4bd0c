#pragma once
// The first pages of the add-device flow, on the device snapshot at level 1: page 179
// chooses the physical connection, page 180 the device type for a converter, network or
// Bluetooth device, page 184 waits for a USB device to be plugged in. Nothing reaches the business
// layer here; the overview (page 181) stores the new entry. A full device table leaves
// only USB on page 179, which needs no entry. Writes are checked against the general
// settings right again. GUI thread only; owned by the screen manager, none kept on the
// stack.

#include <memory>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DeviceSettingSnapshot_C;

// Page 179.
class SCR_AddPhysicalConnectionPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AddPhysicalConnectionPresenter_C(int page = 179);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  // Bluetooth falls back to USB while it is not connected.
  void updateDeviceSettings();
  // The Bluetooth defaults into the new entry.
  void setDeviceDefaultValue();

  int deviceIndex() const { return m_deviceIndex; }
  BalanceBusiness::CFG_DeviceInterfaceType_E selectedConnection() const { return m_selected; }
  // Every entry of the table is in use: only USB is offered.
  bool tableFull() const { return m_deviceIndex < 0; }

 private:
  // Free when nothing else holds the interface; otherwise "Interface in use" and false.
  [[nodiscard]] bool interfaceFree(BalanceBusiness::CFG_DeviceInterfaceType_E connection);
  bool bluetoothOffered() const;
  SCR_DeviceSettingSnapshot_C* entrySnapshot(const char* function);

  // -1 while no entry is free.
  int m_deviceIndex{-1};
  BalanceBusiness::CFG_DeviceInterfaceType_E m_selected{BalanceBusiness::CFG_INTERFACE_USB};
  bool m_bluetoothSwitch{false};
  bool m_saveOn{true};
};

// Page 180.
class SCR_AddDeviceTypesPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AddDeviceTypesPresenter_C(int page = 180);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void saveInSnapshot() override;
  void showSaveMenu() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;

  // The defaults of the selected type for the entry's connection.
  void setDeviceDefaultValue();
  // "Device already configured" when the business layer has the selected type.
  [[nodiscard]] bool checkDevicesAlreadyExist();

  BalanceBusiness::CFG_DeviceType_E selectedType() const { return m_selected; }

 private:
  // The types page 180 offers for the entry's connection: on the USB-RS232 converter a
  // printer or a second display, on Bluetooth a printer or a barcode reader, on the
  // network a printer; nothing for USB, whose device is detected.
  [[nodiscard]] std::vector<BalanceBusiness::CFG_DeviceType_E> offeredTypes() const;
  void next();
  SCR_DeviceSettingSnapshot_C* entrySnapshot(const char* function);

  int m_deviceIndex{-1};
  BalanceBusiness::CFG_DeviceInterfaceType_E m_connection{BalanceBusiness::CFG_INTERFACE_USB};
  BalanceBusiness::CFG_DeviceType_E m_selected{BalanceBusiness::CFG_DEVICE_PRINTER};
};

// Page 184.
class SCR_USBDevicePromptPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_USBDevicePromptPresenter_C(int page = 184);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  size_t knownDevices() const { return m_knownDevices; }

 private:
  size_t m_knownDevices{0};
};

}  // namespace HMI
