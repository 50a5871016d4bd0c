#pragma once
// Page 181, the last page of the add-device flow: what will be stored for the new
// device, its parameter pages, a test print and a USB foot switch's on/off switch.
// From the USB device prompt it shows the business layer's record of the plugged-in
// device and stores at most the foot switch flag; otherwise it shows the new entry of
// the device snapshot and, on Confirm, stores it in place of a device of the same type.
// A failed commit keeps the page and its entry, and Confirm tries again.
// GUI thread only; owned by the screen manager, kept on the stack while its parameter
// pages show.

#include <array>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DeviceSettingSnapshot_C;

class SCR_AddDeviceOverviewPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AddDeviceOverviewPresenter_C(int page = 181);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void saveInSnapshot() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  bool fromUsbPrompt() const { return m_usb; }
  BalanceBusiness::CFG_DeviceType_E deviceType() const { return m_usb ? m_usbType : m_entryType; }
  const BalanceBusiness::CFG_DeviceInfo_ST& record() const { return m_usb ? m_usbRecord : m_entry; }
  bool footSwitchOn() const { return m_footOn; }

 protected:
  void leaveAfterSave() override;

 private:
  void createGenericContentItemsForPrinter(QObject* container);
  void createGenericContentItemsForUSBStorage(QObject* container);
  void createGenericContentItemsForbarcodeReader(QObject* container);
  void createGenericContentItemsForSecondDisplay(QObject* container);
  void createGenericContentItemsForFootSwitch(QObject* container);
  void item(QObject* container, int index, const QString& label, const QString& value, QML_ControlState_E state);
  bool usbFootSwitch() const;
  void confirmUsbDevice();
  void confirmNewDevice();

  static constexpr int kItems = 8;
  bool m_usb{false};
  BalanceBusiness::CFG_DeviceType_E m_usbType{BalanceBusiness::CFG_DEVICE_NONE};
  BalanceBusiness::CFG_DeviceInfo_ST m_usbRecord{};
  int m_deviceIndex{0};
  BalanceBusiness::CFG_DeviceType_E m_entryType{BalanceBusiness::CFG_DEVICE_NONE};
  BalanceBusiness::CFG_DeviceInfo_ST m_entry{};
  bool m_footOn{false};
  // The take-over of an existing device's settings runs on the first showing only, so
  // a value edited on a parameter page survives the return here.
  bool m_takenOver{false};
  // Which items were built clickable.
  std::array<bool, kItems> m_clickable{};
};

}  // namespace HMI
