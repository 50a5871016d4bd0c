#pragma once
// The detail pages of the configured devices, opened from the Devices tab of page 172
// and returning there: the printer (173) with its parameter pages and test print, the
// foot switch (174) with its on/off switch and function, the second display (176), the
// USB storage (177) and the barcode reader (178). All edit the device snapshot at level
// 1. A device on USB is the business layer's and is removed through it; any other is an
// entry of the snapshot's table, removed there and saved at once. A delete whose save
// fails leaves the page with the deletion kept and its save menu, and Confirm tries
// again without deleting anything more. Deletes and commits re-check the general
// settings right. GUI thread only; owned by the screen manager, kept on its stack.

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DeviceSettingSnapshot_C;

// What the five pages share: the device record, the device's table index and the delete.
class SCR_DeviceDetailsBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_DeviceDetailsBase_C(int page, BalanceBusiness::CFG_DeviceType_E type);

  // Called by the message layer when the user confirms the delete question.
  void handleConfirmDelete();

  const BalanceBusiness::CFG_DeviceInfo_ST& record() const { return m_record; }
  // 0 to 3; 4 while the table holds no such device.
  int deviceIndex() const { return m_index; }
  bool onUsb() const { return m_record.interfaceType == BalanceBusiness::CFG_INTERFACE_USB; }

  // The title icon of the record's device type.
  void setTitleBar() override;
  // The save menu while the copy is modified, else the bar with the delete icon.
  void setActionBar() override;
  // The save menu with the delete icon active.
  void showSaveMenu() override;

 protected:
  // The record cleared and read from the business layer.
  void readRecord();
  // The table index of the device type, made the entry being edited.
  void selectIndex(SCR_DeviceSettingSnapshot_C& snapshot);
  SCR_DeviceSettingSnapshot_C* snapshot(const char* function) const;
  // The record's type; the page's own for an empty record.
  BalanceBusiness::CFG_DeviceType_E recordType() const;
  // The delete question, after the rights check.
  void askDelete(bool inUse);
  // Removes the device from the table, or through the business layer.
  virtual void deleteDevice(SCR_DeviceSettingSnapshot_C& snapshot);
  // Whether the snapshot is saved after the delete.
  virtual bool savesAfterDelete() const { return true; }
  // The USB record written back before a modified snapshot is saved; then the save.
  void confirmWithRecord();
  void leaveAfterSave() override;
  static void showDevices();

  BalanceBusiness::CFG_DeviceType_E m_type;
  BalanceBusiness::CFG_DeviceInfo_ST m_record{};
  int m_index{4};
  // The device is gone from the table or the business layer; only the save is left.
  bool m_deleted{false};
};

// Page 173.
class SCR_PrintersDetailsSettingPresenter_C : public SCR_DeviceDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_PrintersDetailsSettingPresenter_C(int page = 173);

  void initializeData() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void showSaveMenu() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;

  // The record names a printer the table does not hold, or one on USB: shown from the
  // record, nothing to open.
  bool fromRecord() const { return onUsb() || m_index >= 4; }

 protected:
  void deleteDevice(SCR_DeviceSettingSnapshot_C& snapshot) override;
};

// Page 174.
class SCR_FootSwitchDetailsSettingPresenter_C : public SCR_DeviceDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_FootSwitchDetailsSettingPresenter_C(int page = 174);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void showSaveMenu() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void contentTitleOnOffSwitch(bool on) override;
  void saveInSnapshot() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  bool switchOn() const { return m_on; }

 private:
  bool m_on{false};
};

// Page 176.
class SCR_SecondDisplayDetailsSettingPresenter_C : public SCR_DeviceDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_SecondDisplayDetailsSettingPresenter_C(int page = 176);

  void setupScreen() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
};

// Page 177.
class SCR_USBStorageDetailsSettingPresenter_C : public SCR_DeviceDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_USBStorageDetailsSettingPresenter_C(int page = 177);

  void setupScreen() override;
  void setContentTitle() override;
  void setActionBar() override;
  // The page edits nothing.
  void showSaveMenu() override {}
  void createGenericContentItems(QObject* container) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

 protected:
  void deleteDevice(SCR_DeviceSettingSnapshot_C& snapshot) override;
  bool savesAfterDelete() const override { return false; }
};

// Page 178.
class SCR_BarcodeReaderDetailsSettingPresenter_C : public SCR_DeviceDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_BarcodeReaderDetailsSettingPresenter_C(int page = 178);

  void setupScreen() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
};

}  // namespace HMI
