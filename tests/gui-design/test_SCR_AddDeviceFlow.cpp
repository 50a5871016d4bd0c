// The add-device flow, pages 179, 180, 184 and 181, through the screen manager and its
// QML root, on the device snapshot over the sandbox's store, against the scripted device
// access; and the device data handler's answer whether publishing uses a device.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "LogMessages.h"
#include "MainSettingSnapshotFixture.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"
#include "screens/settingscreens/generalsettings/devices/SCR_AddDeviceOverviewPresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_AddDevicePresenters.h"
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothAuthenticationPresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothDeviceSelectionListPresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothSearchingDevicesPresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DevicePairingCodePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::RecordingContainer;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_DeviceSettingSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kNext = GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kCancel = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr Key kCenter1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1;
constexpr uint16_t kDevices = 60025;
constexpr int kAE = GUI_QMLDefinitions_C::State_AE;
constexpr int kAN = GUI_QMLDefinitions_C::State_AN;
constexpr int kIN = GUI_QMLDefinitions_C::State_IN;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_DeviceDataHandler_C* Handler() { return HMI::SCR_DeviceDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }

CFG_DeviceInfo_ST Device(int type, int connection, bool active = true) {
  CFG_DeviceInfo_ST device{};
  device.active = active ? 1 : 0;
  device.deviceType = type;
  device.interfaceType = connection;
  return device;
}

std::string Radio(int index, const std::string& text, bool marked) {
  return "createValueRightRadioNewItem|" + std::to_string(index) + "|" + text + "|" + (marked ? "true" : "false") +
         "|0";
}
std::string Item(int index, const std::string& label, const std::string& value, int state) {
  return "createLabelValueNewItem|" + std::to_string(index) + "|" + label + "|" + value + "|" + std::to_string(state);
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The device table as stored: the foot switch header and four entries.
struct Table {
  CFG_DeviceSettings_All_ST record{};
  Bytes bytes() const {
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    return Bytes(raw, raw + sizeof record);
  }
};

CFG_DeviceSettings_All_ST Decode(const Bytes& bytes) {
  CFG_DeviceSettings_All_ST record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

using Found = std::vector<BluetoothDevice_Infor_T>;

// The Bluetooth driver's list of the last scan; every other driver call succeeds.
class FoundDevices final : public SYS_PeripheralDrivers_I {
 public:
  bool BacklightSetBrightness(unsigned) override { return true; }
  bool BuzzerInit(unsigned) override { return true; }
  bool BeepOnKey() override { return true; }
  bool BeepOnStability() override { return true; }
  bool BeepOnFeedback() override { return true; }
  bool LedOpen() override { return true; }
  bool LedSetEnabled(bool) override { return true; }
  bool LedSetGreenEnabled(bool) override { return true; }
  bool LedSetBrightness(unsigned) override { return true; }
  bool LedSetColor(unsigned, bool) override { return true; }
  bool CoolingOpen() override { return true; }
  bool CoolingSetPeltierKind(unsigned) override { return true; }
  bool CoolingStart(unsigned, unsigned) override { return true; }
  bool BluetoothAvailableDevices(Found& list) override {
    list = devices;
    return answer;
  }
  // The pairing: recorded as "<address> <code>"; blocks until released or its deadline.
  bool BluetoothOpenDevice(const std::string& address, const std::string& code) override {
    std::unique_lock<std::mutex> lock(mutex);
    opened.push_back(address + " " + code);
    if (block.count() > 0) released.wait_for(lock, block, [this] { return release; });
    return openAnswer;
  }
  bool BluetoothCloseDevice(const std::string&) override { return true; }
  std::vector<std::string> Opened() {
    std::lock_guard<std::mutex> lock(mutex);
    return opened;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      release = true;
    }
    released.notify_all();
  }
  Found devices;
  bool answer{true};
  std::mutex mutex;
  std::condition_variable released;
  bool release{false};                 // guarded by mutex
  std::vector<std::string> opened;     // guarded by mutex
  bool openAnswer{true};               // set before the pairing starts
  std::chrono::milliseconds block{0};  // set before the pairing starts
};

class AddDeviceFlow : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    doubles.settings.communicationActive = true;
    doubles.settings.interfaceHolders.emplace();
    doubles.devices.links.emplace();
    links().networkAvailable = true;
    Manager()->dropParameterSnapshotArray();
    StoreTable(Table{});
    // No page of the flow reaches a real Bluetooth adapter or bus.
    SYS_PeripheralMngr_C::SetDrivers(&drivers);
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Manager()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    drivers.Release();
    UserScreens::TearDown();
    SYS_PeripheralMngr_C::SetDrivers(nullptr);
  }

  GuiTest::DeviceLinks& links() { return *doubles.devices.links; }
  static void StoreTable(const Table& table) { SnapshotTest::MainSettingSnapshots::Store(kDevices, table.bytes()); }
  static CFG_DeviceSettings_All_ST StoredTable() {
    return Decode(SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST)));
  }
  // The interface settings with the Bluetooth switch.
  void BluetoothSwitch(bool on) {
    Bytes bytes(94, 0);
    bytes[93] = on ? 1 : 0;
    doubles.settings.items[60230] = bytes;
  }
  static SCR_DeviceSettingSnapshot_C* Snapshot() {
    return dynamic_cast<SCR_DeviceSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }

  // Page 179 as the Devices tab's add key opens it, over page 172.
  HMI::SCR_AddPhysicalConnectionPresenter_C* Open179() {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(179, false);
    GuiTest::Flush();
    auto* page = Current<HMI::SCR_AddPhysicalConnectionPresenter_C>();
    Build();
    return page;
  }
  template <typename Presenter>
  Presenter* Current() {
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << "page " << manager->getCurrentScreenID();
    return presenter;
  }
  // The current page's rows, built into the recording container.
  Strings Build() {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, kTab1);
    return GuiTest::Rows(list);
  }
  void Tap(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Event(uint32_t event) {
    manager->getCurrentScreenPresenter()->handleBalanceEvent(event);
    GuiTest::Flush();
  }
  void ConfirmMessage() {
    manager->onMessageScreenKeyPress(GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm);
    GuiTest::Flush();
  }
  static QString MessageText(const char* property) {
    return HMI::SCR_NotificationDataHandler_C::Instance()->levelProperty(HMI::kMsgLevelBottom, property).toString();
  }
  // Page 179 to page 181 for a new device on the connection: 180's Next, and the
  // duplicate message confirmed when it comes.
  void FlowTo181(int connection) {
    Open179();
    Tap(connection);
    Press(kNext);
    ASSERT_EQ(manager->getCurrentScreenID(), 180);
    Press(kNext);
    if (!calls.Starting("SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen").empty()) ConfirmMessage();
    if (manager->getCurrentScreenID() == 190) manager->showScreen(181, true);  // the address page goes on to 181
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 181);
    Build();
  }

  RecordingContainer list;
  FoundDevices drivers;
};

// ---------------------------------------------------------------- device data handler

TEST_F(AddDeviceFlow, PublishingUsesThePrinterOrTheStickOnlyAsItsRecordSays) {
  struct Row {
    const char* name;
    bool printout;
    bool exportOn;
    int32_t storage;
    bool printerListed;
    int type;
    bool inUse;
    int listReads;
  } rows[] = {
      {"printout off: not asked", false, true, 0, true, CFG_DEVICE_PRINTER, false, 0},
      {"printout on, printer listed", true, false, 0, true, CFG_DEVICE_PRINTER, true, 1},
      {"printout on, no printer", true, false, 0, false, CFG_DEVICE_PRINTER, false, 1},
      {"export to the stick", false, true, 0, false, CFG_DEVICE_USB_STORAGE, true, 0},
      {"export to the file server", true, true, 1, true, CFG_DEVICE_USB_STORAGE, false, 0},
      {"export off", true, false, 0, true, CFG_DEVICE_USB_STORAGE, false, 0},
      {"barcode reader", true, true, 0, true, CFG_DEVICE_BARCODE_READER, false, 0},
      {"second display", true, true, 0, true, CFG_DEVICE_SECOND_DISPLAY, false, 0},
      {"foot switch", true, true, 0, true, CFG_DEVICE_FOOT_SWITCH, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bytes publishing(12, 0);
    publishing[0] = row.printout ? 1 : 0;
    publishing[1] = row.exportOn ? 1 : 0;
    std::memcpy(publishing.data() + 8, &row.storage, sizeof row.storage);
    doubles.settings.items[60240] = publishing;
    links().devices = {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB)};
    if (row.printerListed) links().devices.push_back(Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK));
    links().listReads = 0;
    EXPECT_EQ(Handler()->deviceIsInUsed(static_cast<CFG_DeviceType_E>(row.type)), row.inUse);
    EXPECT_EQ(links().listReads, row.listReads);
  }
}

// ---------------------------------------------------------------- page 179

TEST_F(AddDeviceFlow, PhysicalConnectionRowsFollowTheNetworkAndBluetooth) {
  struct Row {
    bool network;
    bool bluetoothSwitch;
    bool bluetoothConnected;
    Strings rows;
  } rows[] = {
      {false, false, false, {Radio(0, "USB", true), Radio(1, "USB-RS232 converter", false)}},
      {true, false, true, {Radio(0, "USB", true), Radio(1, "USB-RS232 converter", false), Radio(2, "Network", false)}},
      {true, true, false, {Radio(0, "USB", true), Radio(1, "USB-RS232 converter", false), Radio(2, "Network", false)}},
      {false,
       true,
       true,
       {Radio(0, "USB", true), Radio(1, "USB-RS232 converter", false), Radio(3, "Bluetooth", false)}},
      {true,
       true,
       true,
       {Radio(0, "USB", true), Radio(1, "USB-RS232 converter", false), Radio(2, "Network", false),
        Radio(3, "Bluetooth", false)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.network << row.bluetoothSwitch << row.bluetoothConnected);
    links().networkAvailable = row.network;
    links().bluetooth = row.bluetoothConnected;
    BluetoothSwitch(row.bluetoothSwitch);
    Open179();
    EXPECT_EQ(GuiTest::Rows(list), row.rows);
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Physical connection"));
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext);
    EXPECT_TRUE(Data()->saveButtonActive());
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(AddDeviceFlow, AFreshFlowStartsOnUsbAndBluetoothFallsBackWhileNotConnected) {
  // A left-over inactive entry on Bluetooth: a fresh flow clears it.
  Table table;
  table.record.entries[0] = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK);
  table.record.entries[1] = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH, false);
  StoreTable(table);
  links().bluetooth = true;
  BluetoothSwitch(true);
  Handler()->setIsUSBDevicePrompt(true);  // an earlier flow's values
  Handler()->setUSBInterfaceDeviceType(CFG_DEVICE_USB_STORAGE);
  auto* page = Open179();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->deviceIndex(), 1);
  EXPECT_EQ(page->selectedConnection(), CFG_INTERFACE_USB);
  EXPECT_FALSE(Handler()->getIsUSBDevicePrompt());
  EXPECT_EQ(Handler()->getUSBInterfaceDeviceType(), CFG_DEVICE_NONE);

  // Bluetooth chosen and Next: the Bluetooth defaults of a printer and straight on to the
  // search, then back here without Bluetooth.
  Tap(3);
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 192);
  auto* snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getPhysicalConnectionType(1), CFG_INTERFACE_BLUETOOTH);
  EXPECT_EQ(snapshot->getDevicesType(1), CFG_DEVICE_PRINTER);
  EXPECT_EQ(snapshot->getDeviceModel(1), CFG_PRINTER_MODEL_RX10);
  EXPECT_EQ(snapshot->getDeviceCharacterSet(1), CFG_CHARACTER_ANSI);
  // An entry that already was a barcode reader stays one.
  manager->showScreen(179, false);
  GuiTest::Flush();
  snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setDevicesType(1, CFG_DEVICE_BARCODE_READER);
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 192);
  EXPECT_EQ(snapshot->getDevicesType(1), CFG_DEVICE_BARCODE_READER);
  links().bluetooth = false;
  manager->showScreen(179, false);
  GuiTest::Flush();
  page = Current<HMI::SCR_AddPhysicalConnectionPresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->selectedConnection(), CFG_INTERFACE_USB);

  // The converter written into the entry is still selected when 180's back icon returns.
  Tap(1);
  Press(kNext);
  ASSERT_EQ(manager->getCurrentScreenID(), 180);
  Press(kCenter1);
  ASSERT_EQ(manager->getCurrentScreenID(), 179);
  EXPECT_EQ(Build()[1], Radio(1, "USB-RS232 converter", true));
}

TEST_F(AddDeviceFlow, AHeldInterfaceNamesItsHolderAndNextStaysUntilItIsFree) {
  struct Row {
    const char* name;
    int connection;
    int holder;
    std::string raised;
    const char* holderWord;
    const char* actionWord;
  } rows[] = {
      {"converter held by a service", 1, 8, "SCR_MessagePresenter_C::showRS232DeviceInterfaceInUseMessageScreen 2 2",
       "service", "deactivate"},
      {"converter held by a printer", 1, 1, "SCR_MessagePresenter_C::showRS232DeviceInterfaceInUseMessageScreen 1 2",
       "device", "delete"},
      {"Bluetooth held by a printer", 3, 1, "SCR_MessagePresenter_C::showRS232DeviceInterfaceInUseMessageScreen 1 3",
       "device", "delete"},
  };
  links().bluetooth = true;
  BluetoothSwitch(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    (*doubles.settings.interfaceHolders)[row.connection] = row.holder;
    Open179();
    calls.Clear();
    Tap(row.connection);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"), Strings{row.raised});
    const std::string text = MessageText("MessageTextTop").toStdString();
    EXPECT_NE(text.find(std::string("existing ") + row.holderWord + " for"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(" or ") + row.actionWord + " it"), std::string::npos) << text;
    EXPECT_FALSE(Data()->saveButtonActive());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();

    // Next asks again and stays while the interface is held; once freed it goes on.
    calls.Clear();
    Press(kNext);
    EXPECT_EQ(manager->getCurrentScreenID(), 179);
    EXPECT_EQ(calls.Starting("deviceOrServiceInterfaceIsAvailable"),
              Strings{"deviceOrServiceInterfaceIsAvailable 0 " + std::to_string(row.connection)});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    doubles.settings.interfaceHolders->clear();
    Press(kNext);
    // The converter asks the device type, Bluetooth goes to the search.
    EXPECT_EQ(manager->getCurrentScreenID(), row.connection == 3 ? 192 : 180);
    EXPECT_FALSE(Handler()->getIsUSBDevicePrompt());
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(AddDeviceFlow, AFullTableOffersOnlyUsbAndTouchesNoEntry) {
  Table table;
  table.record.footSwitchOn = 1;
  for (int i = 0; i < 4; ++i) table.record.entries[i] = Device(i == 0 ? CFG_DEVICE_PRINTER : 4 + i % 2, 1 + i % 3);
  std::strcpy(table.record.entries[2].ipAddress, "10.0.0.2");
  StoreTable(table);
  std::string log = BusinessTest::Captured([&] { Open179(); });
  EXPECT_EQ(GuiTest::Rows(list), Strings{Radio(0, "USB", true)});
  EXPECT_EQ(Count(log, "WARN"), 1u) << log;
  auto* snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  auto entries = [&] {
    Bytes bytes;
    for (int i = 0; i < 4; ++i) {
      CFG_DeviceInfo_ST info{};
      EXPECT_TRUE(snapshot->getDeviceInfo(i, info));
      const auto* raw = reinterpret_cast<const uint8_t*>(&info);
      bytes.insert(bytes.end(), raw, raw + sizeof info);
    }
    return bytes;
  };
  const Bytes before = entries();
  const Bytes whole = table.bytes();
  EXPECT_EQ(before, Bytes(whole.begin() + 8, whole.end()));
  for (int item : {1, 2, 3}) Tap(item);
  EXPECT_EQ(entries(), before);
  EXPECT_FALSE(snapshot->isModified());
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 184);
  EXPECT_TRUE(Handler()->getIsUSBDevicePrompt());
  EXPECT_EQ(entries(), before);
  EXPECT_FALSE(snapshot->isModified());
}

TEST_F(AddDeviceFlow, WithoutTheGeneralRightTheFlowWritesNothing) {
  auto* page = Open179();
  ASSERT_NE(page, nullptr);
  LogIn(true, {{95, 0}});
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] {
    Tap(1);
    Press(kNext);
  });
  EXPECT_EQ(Count(log, "refused without the right"), 2u) << log;
  EXPECT_EQ(manager->getCurrentScreenID(), 179);
  EXPECT_EQ(page->selectedConnection(), CFG_INTERFACE_USB);
  EXPECT_FALSE(Snapshot()->isModified());
}

// ---------------------------------------------------------------- page 180

TEST_F(AddDeviceFlow, DeviceTypeDefaultsComeBeforeTheDuplicateCheck) {
  struct Row {
    const char* name;
    int connection;
    bool duplicate;
    bool communication;
    int page;
    std::string raised;
  } rows[] = {
      {"converter", 1, false, true, 181, ""},
      {"network", 2, false, true, 190, ""},
      {"converter, printer configured", 1, true, true, 180,
       "SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen 1 1"},
      {"network, printer configured", 2, true, true, 180, "SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen 2 1"},
      {"converter, printer configured, no communication", 1, true, false, 180,
       "SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen 1 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.settings.communicationActive = row.communication;
    links().devices.clear();
    if (row.duplicate) links().devices.push_back(Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB));
    Open179();
    Tap(row.connection);
    Press(kNext);
    ASSERT_EQ(manager->getCurrentScreenID(), 180);
    EXPECT_EQ(Build()[0], Radio(1, "Printer", true));
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Device type"));
    calls.Clear();
    Press(kNext);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const Strings raised = row.raised.empty() ? Strings{} : Strings{row.raised};
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"), raised);
    EXPECT_EQ(HMI::SCR_MessagePresenter_C::Instance()->isLevelVisible(HMI::kMsgLevelBottom),
              row.duplicate && row.communication);
    auto* snapshot = Snapshot();
    ASSERT_NE(snapshot, nullptr);
    const int i = snapshot->getCurrentIndex();
    EXPECT_EQ(snapshot->getDevicesType(i), CFG_DEVICE_PRINTER);
    EXPECT_EQ(snapshot->getPhysicalConnectionType(i), row.connection);
    if (row.connection == 1) {
      EXPECT_EQ(snapshot->getDeviceModel(i), CFG_PRINTER_MODEL_RX10);
      EXPECT_EQ(snapshot->getDeviceBaudrate(i), CFG_BAUD_9600);
      EXPECT_EQ(snapshot->getDeviceBitParity(i), CFG_BITS_8_NO);
      EXPECT_EQ(snapshot->getDeviceDataflow(i), CFG_FLOW_XONXOFF);
      EXPECT_EQ(snapshot->getDeviceStopBit(i), CFG_STOPBIT_1);
      EXPECT_EQ(snapshot->getDeviceLineEnd(i), CFG_LINEEND_CRLF);
      EXPECT_EQ(snapshot->getDeviceCharacterSet(i), CFG_CHARACTER_ANSI);
    } else {
      EXPECT_EQ(snapshot->getDeviceModel(i), CFG_PRINTER_MODEL_RX30);
      EXPECT_EQ(snapshot->getDevicePort(i), 9100);
    }
    if (row.duplicate && row.communication) {
      ConfirmMessage();
      EXPECT_EQ(manager->getCurrentScreenID(), row.connection == 2 ? 190 : 181);
    }
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

// Page 180 offers the types of its connection, and each goes on its way: a second
// display on the converter after the damage warning, a network printer to its address.
TEST_F(AddDeviceFlow, TheDeviceTypesOfEachConnectionAndWhereTheyLead) {
  struct Row {
    const char* name;
    int connection;
    Strings offered;
    int chosen;
    int page;  // after Next (and the warning confirmed)
  } rows[] = {
      {"converter", 1, {Radio(1, "Printer", true), Radio(4, "Second display", false)}, 4, 181},
      {"network", 2, {Radio(1, "Printer", true)}, 1, 190},
  };
  links().bluetooth = true;
  links().bluetoothAvailable = true;
  BluetoothSwitch(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open179();
    Tap(row.connection);
    Press(kNext);
    ASSERT_EQ(manager->getCurrentScreenID(), 180);
    EXPECT_EQ(Build(), row.offered);
    if (row.chosen != 1) Tap(row.chosen);
    calls.Clear();
    Press(kNext);
    if (row.chosen == 4) {
      EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
                Strings{"SCR_MessagePresenter_C::showPossibleDeviceDamageMessageScreen"});
      ConfirmMessage();
    }
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    auto* snapshot = Snapshot();
    ASSERT_NE(snapshot, nullptr);
    const int i = snapshot->getCurrentIndex();
    EXPECT_EQ(snapshot->getDevicesType(i), row.chosen);
    EXPECT_EQ(snapshot->getPhysicalConnectionType(i), row.connection);
    if (row.chosen == 4) {
      EXPECT_EQ(Build(), (Strings{Item(1, "Physical connection", "USB-RS232 converter", kAN),
                                  Item(2, "Baudrate", "9600 bps", kAN), Item(3, "Bits/Parity", "8/No", kAN),
                                  Item(4, "Data flow", "Xon/Xoff", kAN), Item(5, "Stop bit", "1 bit", kAN)}));
    }
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

// A Bluetooth entry (set by the Bluetooth pairing, not by page 179) that meets a
// configured printer goes on to the authentication page once the message is confirmed.
TEST_F(AddDeviceFlow, ABluetoothDuplicateConfirmedGoesOnToTheAuthentication) {
  links().devices = {Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB)};
  Open179();
  auto* snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setPhysicalConnectionType(snapshot->getCurrentIndex(), CFG_INTERFACE_BLUETOOTH);
  snapshot->setBluetoothDeviceAddress(snapshot->getCurrentIndex(), "00:1A:7D:DA:71:13");
  manager->showScreen(180, false);
  GuiTest::Flush();
  calls.Clear();
  Press(kNext);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen 3 1"});
  ASSERT_EQ(manager->getCurrentScreenID(), 180);
  ConfirmMessage();
  EXPECT_EQ(manager->getCurrentScreenID(), 194);
  // Without the duplicate the Bluetooth entry goes to the search.
  links().devices.clear();
  manager->showScreen(180, false);
  GuiTest::Flush();
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 192);
  // An entry not paired yet goes to the search whatever is configured: the device list
  // asks once a device is picked.
  links().devices = {Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB)};
  snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBluetoothDeviceAddress(snapshot->getCurrentIndex(), "");
  manager->showScreen(180, false);
  GuiTest::Flush();
  calls.Clear();
  Press(kNext);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 192);
}

// ---------------------------------------------------------------- page 184

TEST_F(AddDeviceFlow, TheUsbPromptOpensTheOverviewForTheNewestDevice) {
  struct Row {
    int type;
    int page;
    bool kept;
  } rows[] = {{CFG_DEVICE_USB_STORAGE, 181, false},
              {CFG_DEVICE_PRINTER, 181, true},
              {CFG_DEVICE_BARCODE_READER, 181, true},
              {CFG_DEVICE_FOOT_SWITCH, 181, true},
              {CFG_DEVICE_SECOND_DISPLAY, 184, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    links().usb = {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB)};
    Handler()->setUSBInterfaceDeviceType(CFG_DEVICE_NONE);
    Open179();
    Press(kNext);
    ASSERT_EQ(manager->getCurrentScreenID(), 184);
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("USB Device"));
    EXPECT_FALSE(Data()->saveButtonActive());
    // Unplugged, then the new device: the shorter list is remembered.
    links().usb.clear();
    Event(69);
    EXPECT_EQ(manager->getCurrentScreenID(), 184);
    links().usb = {Device(row.type, CFG_INTERFACE_USB)};
    const std::string log = BusinessTest::Captured([&] { Event(69); });
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    if (row.page == 184) {
      EXPECT_EQ(Count(log, "update Device type is error"), 1u) << log;
      EXPECT_EQ(Handler()->getUSBInterfaceDeviceType(), CFG_DEVICE_NONE);
    } else {
      EXPECT_EQ(Handler()->getUSBInterfaceDeviceType(), row.type);
      const auto stack = manager->stackedPages();
      EXPECT_EQ(std::find(stack.begin(), stack.end(), 181) != stack.end(), row.kept);
    }
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

// ---------------------------------------------------------------- page 181

TEST_F(AddDeviceFlow, TheOverviewShowsTheItemsOfEachDevice) {
  struct Row {
    const char* name;
    bool usb;
    CFG_DeviceInfo_ST device;
    Strings items;
    int center;
  } rows[] = {
      {"converter printer",
       false,
       Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB_RS232, false),
       {Item(0, "Model", "RX-10", kAE), Item(1, "Physical connection", "USB-RS232 converter", kAN),
        Item(2, "Baudrate", "9600 bps", kAN), Item(3, "Bits/Parity", "8/No", kAE),
        Item(4, "Data flow", "Xon/Xoff", kAE), Item(5, "Stop bit", "1 bit", kAE)},
       kIN},
      {"network printer",
       false,
       Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK, false),
       {Item(0, "Model", "RX-10", kAE), Item(1, "Physical connection", "Network", kAN),
        Item(2, "IP address", "10.1.2.3", kAE), Item(3, "Port", "9100", kAE)},
       kIN},
      {"Bluetooth printer",
       false,
       Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH, false),
       {Item(0, "Model", "RX-10", kAE), Item(1, "Physical connection", "Bluetooth", kAN)},
       kIN},
      {"USB printer",
       true,
       Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB),
       {Item(0, "Model", "RX-10", kAN), Item(1, "Physical connection", "USB", kAN)},
       kAE},
      {"USB storage",
       true,
       Device(CFG_DEVICE_USB_STORAGE, CFG_INTERFACE_USB),
       {Item(0, "Physical connection", "USB", kAN)},
       -1},
      {"USB barcode reader",
       true,
       Device(CFG_DEVICE_BARCODE_READER, CFG_INTERFACE_USB),
       {Item(0, "Model", "Scan 7", kAN), Item(1, "Physical connection", "USB", kAN)},
       -1},
      {"converter second display",
       false,
       Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232, false),
       {Item(1, "Physical connection", "USB-RS232 converter", kAN), Item(2, "Baudrate", "9600 bps", kAN),
        Item(3, "Bits/Parity", "8/No", kAN), Item(4, "Data flow", "Xon/Xoff", kAN), Item(5, "Stop bit", "1 bit", kAN)},
       -1},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.device.printerModel = CFG_PRINTER_MODEL_RX10;
    row.device.baudRate = CFG_BAUD_9600;
    row.device.bitsParity = CFG_BITS_8_NO;
    row.device.dataFlow = CFG_FLOW_XONXOFF;
    row.device.port = 9100;
    std::strcpy(row.device.ipAddress, "10.1.2.3");
    std::strcpy(row.device.barcodeModel, "Scan 7");
    Table table;
    if (!row.usb) table.record.entries[0] = row.device;
    StoreTable(table);
    links().usb = {row.device};
    Handler()->setIsUSBDevicePrompt(row.usb);
    Handler()->setUSBInterfaceDeviceType(static_cast<CFG_DeviceType_E>(row.device.deviceType));
    manager->showScreen(172, true);
    manager->showScreen(181, true);
    GuiTest::Flush();
    EXPECT_EQ(Build(), row.items);
    if (row.center < 0) {
      EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
    } else {
      EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter);
      EXPECT_EQ(Data()->ActionBarOneCenterIconState(), row.center);
    }
    EXPECT_EQ(Data()->titleBarTopIcon(), QStringLiteral("qrc:///icons/plus_header_dark"));
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(AddDeviceFlow, OnlyTheClickableItemsOpenTheirParameterPages) {
  struct Row {
    const char* name;
    bool usb;
    CFG_DeviceInfo_ST device;
    std::vector<std::pair<int, int>> taps;  // item, page shown (181: none)
  } rows[] = {
      {"converter printer",
       false,
       Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB_RS232, false),
       {{0, 183}, {1, 181}, {2, 181}, {3, 186}, {4, 187}, {5, 188}}},
      {"network printer",
       false,
       Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK, false),
       {{0, 183}, {1, 181}, {2, 189}, {3, 191}}},
      {"Bluetooth printer", false, Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH, false), {{0, 183}, {1, 181}}},
      {"USB printer", true, Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB), {{0, 181}, {1, 181}}},
      {"USB foot switch", true, Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB), {{0, 181}, {1, 175}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Table table;
    table.record.footSwitchOn = 1;
    if (!row.usb) table.record.entries[0] = row.device;
    StoreTable(table);
    links().usb = {row.device};
    Handler()->setIsUSBDevicePrompt(row.usb);
    Handler()->setUSBInterfaceDeviceType(static_cast<CFG_DeviceType_E>(row.device.deviceType));
    for (const auto& [item, page] : row.taps) {
      SCOPED_TRACE(item);
      manager->showScreen(172, true);
      manager->showScreen(181, true);
      GuiTest::Flush();
      Build();
      Tap(item);
      EXPECT_EQ(manager->getCurrentScreenID(), page);
    }
    manager->showScreen(172, true);
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(AddDeviceFlow, AConfirmedReplacementStoresOnePrinterInTheCompactedSlot) {
  Table table;
  table.record.entries[0] = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK);
  table.record.entries[1] = Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232);
  StoreTable(table);
  links().devices = {table.record.entries[0], table.record.entries[1]};
  FlowTo181(CFG_INTERFACE_USB_RS232);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen"),
            Strings{"SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen 1 1"});
  calls.Clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(calls.Starting("removeDeviceSettings"), Strings{"removeDeviceSettings 1"});
  const auto stored = StoredTable();
  int printers = 0;
  for (const auto& entry : stored.entries) printers += entry.active != 0 && entry.deviceType == CFG_DEVICE_PRINTER;
  EXPECT_EQ(printers, 1);
  EXPECT_EQ(stored.entries[0].deviceType, CFG_DEVICE_SECOND_DISPLAY);
  EXPECT_EQ(stored.entries[1].active, 1);
  EXPECT_EQ(stored.entries[1].deviceType, CFG_DEVICE_PRINTER);
  EXPECT_EQ(stored.entries[1].interfaceType, CFG_INTERFACE_USB_RS232);
  EXPECT_EQ(stored.entries[1].baudRate, CFG_BAUD_9600);
  EXPECT_EQ(stored.entries[2].active, 0);
}

TEST_F(AddDeviceFlow, AFailedCommitKeepsThePageAndItsEntryAndConfirmTriesAgain) {
  Table table;
  table.record.entries[0] = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK);
  StoreTable(table);
  links().devices = {table.record.entries[0]};
  FlowTo181(CFG_INTERFACE_USB_RS232);
  doubles.settings.recordedWrites.insert(kDevices);
  doubles.settings.refusedWrites.insert(kDevices);
  calls.Clear();
  Press(kConfirm);
  QCoreApplication::processEvents();
  ASSERT_TRUE(WaitForPage(181));
  QDeadlineTimer deadline(30000);
  while (calls.Starting("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen").empty() && !deadline.hasExpired())
    GuiTest::AwaitEvents(50);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen").size(), 1u);
  EXPECT_EQ(MessageText("MessageContentTitleText").isEmpty(), false);
  EXPECT_EQ(manager->getCurrentScreenID(), 181);
  auto* snapshot = Snapshot();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getDevicesType(0), CFG_DEVICE_PRINTER);
  EXPECT_EQ(snapshot->getPhysicalConnectionType(0), CFG_INTERFACE_USB_RS232);

  // Accepted the second time: the new printer is not taken for the old one.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  doubles.settings.recordedWrites.erase(kDevices);
  doubles.settings.refusedWrites.clear();
  calls.Clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(calls.Starting("removeDeviceSettings"), Strings{});
  const auto stored = StoredTable();
  EXPECT_EQ(stored.entries[0].active, 1);
  EXPECT_EQ(stored.entries[0].interfaceType, CFG_INTERFACE_USB_RS232);
  EXPECT_EQ(stored.entries[1].active, 0);
}

TEST_F(AddDeviceFlow, NetworkTakeOverRunsOnTheFirstShowingOnly) {
  Table table;
  table.record.entries[0] = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK);
  std::strcpy(table.record.entries[0].ipAddress, "10.0.0.5");
  table.record.entries[0].port = 9200;
  StoreTable(table);
  links().devices = {table.record.entries[0]};
  FlowTo181(CFG_INTERFACE_NETWORK);
  EXPECT_EQ(GuiTest::Rows(list)[2], Item(2, "IP address", "10.0.0.5", kAE));
  EXPECT_EQ(GuiTest::Rows(list)[3], Item(3, "Port", "9200", kAE));
  // The address edited on its page survives the return.
  Tap(2);
  ASSERT_EQ(manager->getCurrentScreenID(), 189);
  auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  keys->onInputBarKeyPressed(GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel);
  const int right = GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabRight;
  for (int key : std::initializer_list<int>{'1', '0', right, '0', right, '0', right, '9'})
    keys->onKeyBoardNumberKeyPressed(key);
  GuiTest::Flush();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 181);
  EXPECT_EQ(Build()[2], Item(2, "IP address", "10.0.0.9", kAE));
}

TEST_F(AddDeviceFlow, WithoutASnapshotConfirmKeepsTheOldDevice) {
  // A printer configured; the overview has no snapshot to store the new one in.
  links().devices = {Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK)};
  Handler()->setIsUSBDevicePrompt(false);
  HMI::SCR_AddDeviceOverviewPresenter_C page;
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] { page.handleKeyEvent(kConfirm); });
  EXPECT_EQ(Count(log, "m_pCurrentSnapshot is null, function: confirmNewDevice"), 1u) << log;
  EXPECT_EQ(calls.Starting("removeDeviceSettings"), Strings{});
  EXPECT_EQ(links().devices.size(), 1u);
}

TEST_F(AddDeviceFlow, AUsbFootSwitchStoresOnlyItsFlag) {
  Table table;
  table.record.footSwitchFeature = CFG_FOOTSWITCH_TARE;
  table.record.footSwitchOn = 1;
  table.record.entries[0] = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK);
  StoreTable(table);
  links().usb = {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB)};
  Open179();
  links().usb.clear();
  Press(kNext);
  links().usb = {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB)};
  Event(69);
  ASSERT_EQ(manager->getCurrentScreenID(), 181);
  EXPECT_EQ(Build(), (Strings{Item(0, "Physical connection", "USB", kAN), Item(1, "Function", "Tare", kAE)}));
  EXPECT_EQ(Data()->contentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  EXPECT_EQ(Data()->contentTitleControl1Type(), GUI_QMLDefinitions_C::QML_ContentTitleControlType_E_OnOff);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Footswitch"));

  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  EXPECT_EQ(GuiTest::Lines(list).back(), "updateSelectedItemStatus|1|1");
  Tap(1);
  EXPECT_EQ(manager->getCurrentScreenID(), 181);
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  const auto stored = StoredTable();
  EXPECT_EQ(stored.footSwitchOn, 0);
  EXPECT_EQ(stored.footSwitchFeature, CFG_FOOTSWITCH_TARE);
  const Bytes whole = table.bytes();
  EXPECT_EQ(Bytes(reinterpret_cast<const uint8_t*>(&stored.entries), reinterpret_cast<const uint8_t*>(&stored) + 1000),
            Bytes(whole.begin() + 8, whole.end()));
}

TEST_F(AddDeviceFlow, AUsbStickConfirmedUnchangedDiscardsAndAFailedTestPrintSaysSo) {
  links().usb = {Device(CFG_DEVICE_USB_STORAGE, CFG_INTERFACE_USB)};
  Handler()->setIsUSBDevicePrompt(true);
  Handler()->setUSBInterfaceDeviceType(CFG_DEVICE_USB_STORAGE);
  manager->showScreen(172, true);
  manager->showScreen(181, false);
  GuiTest::Flush();
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 0);
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});

  links().usb = {Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB)};
  links().printed = false;
  Handler()->setUSBInterfaceDeviceType(CFG_DEVICE_PRINTER);
  manager->showScreen(181, true);
  GuiTest::Flush();
  calls.Clear();
  Press(kCenter1);
  EXPECT_EQ(calls.StartingWithAny({"printTestPage", "SCR_MessagePresenter_C::show"}),
            (Strings{"printTestPage", "SCR_MessagePresenter_C::showPrintoutFailedMessageScreen"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 181);
}

TEST_F(AddDeviceFlow, CancelAsksToDiscardOnEveryPageOfTheFlow) {
  for (int page : {179, 180, 181}) {
    SCOPED_TRACE(page);
    manager->showScreen(172, true);
    manager->showScreen(page, false);
    GuiTest::Flush();
    calls.Clear();
    Press(kCancel);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"),
              Strings{"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 172 1"});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

}  // namespace

// ---------------------------------------------------------------- page 197

namespace {

class PairingCode : public AddDeviceFlow {
 protected:
  // Page 197 over the flow's level-1 copy, pushed by a kept page of the flow (the
  // overview here) as page 194 pushes it; entry 1 the device being added with its code.
  void Open197(const char* code) {
    FlowTo181(CFG_INTERFACE_USB_RS232);
    auto* s = Snapshot();
    ASSERT_NE(s, nullptr);
    s->setCurrentIndex(1);
    s->setBluetoothDevicePairingCode(1, code);
    manager->showScreen(197, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 197);
  }
  static std::string Code() {
    std::string code;
    if (auto* s = Snapshot()) s->getBluetoothDevicePairingCode(1, code);
    return code;
  }
  static void Type(const QString& text) {
    for (const QChar c : text) {
      HMI::SCR_KeyboardDataHandler_C::Instance()->onKeyBoardAlphaKeyPressed(c);
      GuiTest::Flush();
    }
  }
  static void InputBar(int key) {
    HMI::SCR_KeyboardDataHandler_C::Instance()->onInputBarKeyPressed(key);
    GuiTest::Flush();
  }
  static HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
};

}  // namespace

TEST_F(PairingCode, TheStoredCodeShowsAndDeletingTheLastCharacterClosesSave) {
  Open197("42");
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("42"));
  EXPECT_EQ(Keys()->SpecialKeyboardContentTitleMainText(), QStringLiteral("Pairing code"));
  EXPECT_TRUE(Keys()->SpecialKeyboardSaveButtonActive());
  InputBar(GUI_QMLDefinitions_C::QML_InputBarKey_E_Del);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QString());
  EXPECT_TRUE(Keys()->SpecialKeyboardSaveButtonActive());
  InputBar(GUI_QMLDefinitions_C::QML_InputBarKey_E_Del);
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QString());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...15 characters"));
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_FALSE(Keys()->SpecialKeyboardSaveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 197) << "an empty code is not taken";
}

// The field holds 15 bytes of UTF-8: a character that would not fit is refused whole.
TEST_F(PairingCode, FifteenBytesAreTakenAndACharacterBeyondThemIsRefused) {
  const struct {
    const char* name;
    QString typed;
    QString kept;
  } rows[] = {
      {"ASCII", QString(16, QLatin1Char('7')), QString(15, QLatin1Char('7'))},
      {"three-byte characters", QString(6, QChar(0x20AC)), QString(5, QChar(0x20AC))},
      {"a two-byte character after fourteen bytes", QString(14, QLatin1Char('a')) + QChar(0x00E9),
       QString(14, QLatin1Char('a'))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Manager()->dropParameterSnapshotArray();
    Open197("");
    Type(row.typed);
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), row.kept);
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...15 characters"));
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_EQ(Code(), row.kept.toStdString()) << "stored whole, never cut";
  }
}

TEST_F(PairingCode, CancelKeepsTheFormerCodeConfirmHandsTheNewOneToTheFlowAndNoneIsLogged) {
  // What the steps showed, checked once the log is back (a failure would print into it).
  struct Seen {
    int page;
    int level;
    std::string code;
    QString head;
  };
  std::vector<Seen> seen;
  const auto note = [&] {
    seen.push_back({manager->getCurrentScreenID(), Manager()->getCurrentSnapshotLevel(), Code(),
                    Keys()->alphaKeyboardInputHeadValue()});
  };
  testing::internal::CaptureStdout();
  Open197("k9Q2");
  Type(QStringLiteral("wY7"));
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_InputControlMore);
  note();  // key 73 is ignored
  Press(kCancel);
  note();
  manager->showScreen(197, true);
  GuiTest::Flush();
  note();
  InputBar(GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel);
  Type(QStringLiteral("Zx8W"));
  Press(kConfirm);
  note();
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].page, 197);
  EXPECT_EQ(seen[0].head, QStringLiteral("k9Q2wY7"));
  EXPECT_EQ(seen[1].page, 181);
  EXPECT_EQ(seen[1].level, 1);
  EXPECT_EQ(seen[1].code, "k9Q2") << "Cancel keeps the former code";
  EXPECT_EQ(seen[2].page, 197);
  EXPECT_EQ(seen[2].head, QStringLiteral("k9Q2"));
  EXPECT_EQ(seen[3].page, 181);
  EXPECT_EQ(seen[3].level, 1);
  EXPECT_EQ(seen[3].code, "Zx8W");
  for (const char* secret : {"k9Q2", "wY7", "Zx8W"}) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// ---------------------------------------------------------------- page 194

namespace {

class Authentication : public PairingCode {
 protected:
  // Page 194 pushed over the flow's level-1 copy, entry 1 the chosen device.
  void Open194(const char* name, const char* address, const char* code) {
    FlowTo181(CFG_INTERFACE_USB_RS232);
    auto* s = Snapshot();
    ASSERT_NE(s, nullptr);
    s->setCurrentIndex(1);
    s->setBluetoothDeviceIdentification(1, name);
    s->setBluetoothDeviceAddress(1, address);
    s->setBluetoothDevicePairingCode(1, code);
    manager->showScreen(194, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 194);
    Build();
  }
};

}  // namespace

TEST_F(Authentication, TheDeviceShowsByItsNameOrItsAddressWithItsPairingCode) {
  const struct {
    const char* name;
    const char* deviceName;
    std::string shown;
  } rows[] = {
      {"named", "RX10 Printer", "RX10 Printer"},
      {"nameless: its address", "", "00:1A:7D:DA:71:13"},
      {"markup in the name is the name", "<b>x</b>", "<b>x</b>"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Manager()->dropParameterSnapshotArray();
    Open194(row.deviceName, "00:1A:7D:DA:71:13", "0000");
    EXPECT_EQ(GuiTest::Rows(list),
              (Strings{"createPanelItemTopBarGe|1",
                       "createPanelItemLabelValueCenterHeight2|0|Device identification|" + row.shown + "|1|false",
                       "createPanelItemDividerTop|1", "createLabelValueNewItem|1|Pairing code|0000|0",
                       "createPureHeadlineTextItem|Please proceed to accept the pairing code."}));
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext);
    EXPECT_TRUE(Data()->saveButtonActive());
  }
}

TEST_F(Authentication, TheCodeItemOpensTheEntryWhichComesBackWithTheNewCode) {
  Open194("RX10", "00:1A:7D:DA:71:13", "0000");
  Tap(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 197);
  InputBar(GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel);
  Type(QStringLiteral("2468"));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 194);
  EXPECT_EQ(Build()[3], "createLabelValueNewItem|1|Pairing code|2468|0");
}

TEST_F(Authentication, NextPairsTheBackIconListsAgainAndCancelAsksFirst) {
  const struct {
    Key key;
    int page;
    Strings messages;
  } rows[] = {
      {kNext, 195, {}},  // the green Next key the page shows
      {kConfirm, 195, {}},
      {kCenter1, 193, {}},
      {kCancel, 194, {"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 172 1"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.page);
    Manager()->dropParameterSnapshotArray();
    Open194("RX10", "00:1A:7D:DA:71:13", "0000");
    calls.Clear();
    Press(row.key);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"), row.messages);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

// ---------------------------------------------------------------- page 192

namespace {

class Searching : public AddDeviceFlow {
 protected:
  // Page 192 as page 179's Bluetooth choice opens it.
  void Open192() {
    BluetoothSwitch(true);
    links().bluetooth = true;
    links().bluetoothAvailable = true;
    Open179();
    Tap(3);
    calls.Clear();
    Press(kNext);
    ASSERT_EQ(manager->getCurrentScreenID(), 192);
  }
  size_t Scans(const char* which) { return calls.Starting(which).size(); }
};

}  // namespace

TEST_F(Searching, TheSearchRunsTenSecondsUndisturbedAndThenListsWhatWasFound) {
  Open192();
  EXPECT_EQ(Scans("startScanBluetoothDevices"), 1u);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_TwoIconCenter);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), kIN) << "no new search while one runs";
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), kAE);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext);
  EXPECT_FALSE(Data()->saveButtonActive());
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  Event(30);  // a balance event: not shown here
  EXPECT_EQ(manager->getCurrentScreenID(), 192);
  EXPECT_EQ(Scans("stopScanBluetoothDevices"), 0u);
  ASSERT_TRUE(WaitForPage(193));
  EXPECT_EQ(Scans("stopScanBluetoothDevices"), 1u);
  EXPECT_EQ(Scans("startScanBluetoothDevices"), 1u);
}

TEST_F(Searching, LeavingBeforeTheTenSecondsStopsTheScan) {
  Open192();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(manager->getCurrentScreenID(), 179);
  GuiTest::Flush();
  EXPECT_EQ(Scans("stopScanBluetoothDevices"), 1u);
  // Any other way off the page as well, once.
  Manager()->dropParameterSnapshotArray();
  Open192();
  manager->showScreen(172, true);
  GuiTest::Flush();
  EXPECT_EQ(Scans("stopScanBluetoothDevices"), 1u);
  EXPECT_EQ(Scans("startScanBluetoothDevices"), 1u);
}

// ---------------------------------------------------------------- page 193

namespace {

class DeviceList : public Searching {
 protected:
  // Page 193 as the search ends on it, over the flow's new Bluetooth entry.
  void Open193(const Found& found) {
    drivers.devices = found;
    Open192();
    manager->showScreen(193, false);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 193);
    Build();
  }
  struct Entry {
    std::string name, address, code;
  };
  static Entry Written() {
    Entry entry;
    if (auto* s = Snapshot()) {
      const int i = s->getCurrentIndex();
      s->getBluetoothDeviceIdentification(i, entry.name);
      s->getBluetoothDeviceAddress(i, entry.address);
      s->getBluetoothDevicePairingCode(i, entry.code);
    }
    return entry;
  }
};

constexpr const char* kAddress1 = "00:1A:7D:DA:71:13";
constexpr const char* kAddress2 = "00:1A:7D:DA:71:14";
constexpr const char* kAddress3 = "00:1A:7D:DA:71:15";

}  // namespace

TEST_F(DeviceList, FoundDevicesShowByNameOrAddressLiterallyAndNextWaitsForAPick) {
  Open193({{"RX10 Printer", kAddress1}, {"", kAddress2}, {"<b>x</b>", kAddress3}});
  EXPECT_EQ(GuiTest::Rows(list),
            (Strings{Radio(0, "RX10 Printer", false), Radio(1, kAddress2, false), Radio(2, "<b>x</b>", false)}));
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), kAE);
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState(), kAE);
  EXPECT_FALSE(Data()->saveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 193) << "Next before a pick";
  Tap(7);  // beyond the list
  EXPECT_FALSE(Data()->saveButtonActive());

  doubles.settings.setDefaultBluetoothPairingCode("Dflt-Code-1234");
  const std::string log = BusinessTest::Captured([&] { Tap(1); });
  EXPECT_TRUE(Data()->saveButtonActive());
  const Entry entry = Written();
  EXPECT_EQ(entry.name, "");
  EXPECT_EQ(entry.address, kAddress2);
  EXPECT_EQ(entry.code, "Dflt-Code-1234");
  EXPECT_EQ(log.find("Dflt-Code-1234"), std::string::npos) << "the default code is never logged";
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 194);
  EXPECT_EQ(Build()[1],
            std::string("createPanelItemLabelValueCenterHeight2|0|Device identification|") + kAddress2 + "|1|false");
}

TEST_F(DeviceList, NothingFoundShowsTheHint) {
  for (const bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "empty list" : "driver failed");
    Manager()->dropParameterSnapshotArray();
    drivers.answer = answer;
    Open193({});
    EXPECT_EQ(GuiTest::Rows(list),
              (Strings{"createPureHeadlineTextItem|No device found.<br></br><br></br>",
                       "createMultiLinePureTextItem|Please make sure that the device you want to add and connect to is "
                       "discoverable and in range.|1"}));
    EXPECT_FALSE(Data()->saveButtonActive());
  }
}

// The entry holds 31 bytes of name: a longer one is stored cut, never left as the
// former device's name beside the new address.
TEST_F(DeviceList, ALongNameIsStoredCutAtACharacterBoundary) {
  const std::string longName = std::string(29, 'n') + "\xE2\x82\xAC";  // 32 bytes, the euro sign across byte 31
  Open193({{"Old", kAddress1}, {longName, kAddress2}});
  EXPECT_EQ(GuiTest::Rows(list)[1], Radio(1, std::string(29, 'n'), false)) << "the list shows what is stored";
  Tap(0);
  Tap(1);
  const Entry entry = Written();
  EXPECT_EQ(entry.name, std::string(29, 'n'));
  EXPECT_EQ(entry.address, kAddress2);
}

TEST_F(DeviceList, TheUpdateIconSearchesAgainKeepingThePickAndTheBackIconLeaves) {
  Open193({{"RX10 Printer", kAddress1}});
  Tap(0);
  calls.Clear();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21);
  ASSERT_EQ(manager->getCurrentScreenID(), 192);
  EXPECT_EQ(Scans("startScanBluetoothDevices"), 1u);
  const Entry entry = Written();
  EXPECT_EQ(entry.name, "RX10 Printer");
  EXPECT_EQ(entry.address, kAddress1);
  manager->showScreen(193, false);
  GuiTest::Flush();
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22);
  EXPECT_EQ(manager->getCurrentScreenID(), 179);
}

TEST_F(DeviceList, APickMeetingAConfiguredPrinterAsksAndGoesOnToTheAuthentication) {
  links().devices = {Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB)};
  Open193({{"RX10 Printer", kAddress1}});
  Tap(0);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen 3 1"});
  ASSERT_EQ(manager->getCurrentScreenID(), 193);
  ConfirmMessage();
  EXPECT_EQ(manager->getCurrentScreenID(), 194);
}

TEST(BluetoothNameCut, KeepsWholeCharactersWithinTheEntrysBytes) {
  const struct {
    const char* name;
    std::string found;
    std::string stored;
  } rows[] = {
      {"empty", "", ""},
      {"31 ASCII bytes fit", std::string(31, 'a'), std::string(31, 'a')},
      {"a 32nd byte is cut", std::string(32, 'a'), std::string(31, 'a')},
      {"a two-byte character across the end", std::string(30, 'a') + "\xC3\xA9", std::string(30, 'a')},
      {"a two-byte character that ends on byte 31", std::string(29, 'a') + "\xC3\xA9",
       std::string(29, 'a') + "\xC3\xA9"},
      {"a broken byte becomes the replacement character", "a\xFF", "a\xEF\xBF\xBD"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HMI::DeviceFlow::CutBluetoothName(row.found), row.stored);
  }
}

// ---------------------------------------------------------------- page 195

namespace {

class Pairing : public DeviceList {
 protected:
  void TearDown() override {
    drivers.Release();
    HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
    DeviceList::TearDown();
  }
  // Page 193 to 195 with the code typed on 197.
  void PairWith(const QString& code) {
    Open193({{"RX10 Printer", kAddress1}});
    Tap(0);
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 194);
    Tap(1);
    ASSERT_EQ(manager->getCurrentScreenID(), 197);
    auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
    keys->onInputBarKeyPressed(GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel);
    for (const QChar c : code) keys->onKeyBoardAlphaKeyPressed(c);
    GuiTest::Flush();
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 194);
    calls.Clear();
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 195);
  }
  bool WaitForCall(const char* call) {
    QDeadlineTimer deadline(30000);
    while (calls.Starting(call).empty() && !deadline.hasExpired()) GuiTest::AwaitEvents(50);
    return !calls.Starting(call).empty();
  }
};

}  // namespace

TEST_F(Pairing, TheTypedCodeIsThePinAndAPairingLeadsToTheOverview) {
  const std::string log = BusinessTest::Captured([&] {
    PairWith(QStringLiteral("4321"));
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButtonInactive);
    EXPECT_FALSE(Data()->saveButtonActive());
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 195) << "nothing on the page is pressable";
    EXPECT_TRUE(WaitForPage(181));
  });
  EXPECT_EQ(drivers.Opened(), Strings{std::string(kAddress1) + " 4321"});
  EXPECT_EQ(TestSupport::LogMessages(log).find("4321"), std::string::npos) << "the code is never logged";
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen").empty());
}

TEST_F(Pairing, ARefusedCodeEndsWithConnectionFailedAfterThreeTries) {
  drivers.openAnswer = false;
  PairWith(QStringLiteral("0000"));
  ASSERT_TRUE(WaitForCall("SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen"));
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen"),
            Strings{"SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen 1"});
  EXPECT_EQ(drivers.Opened().size(), 3u);
  EXPECT_NE(manager->getCurrentScreenID(), 181);
}

// A pairing that hangs until its bounded deadline: the watchdog ends the page like a
// failure, and the pairing's late answer is no longer the page's.
TEST_F(Pairing, TheWatchdogEndsAHangingPairingAndItsLateAnswerIsIgnored) {
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(1000);
  drivers.block = std::chrono::milliseconds(20000);
  PairWith(QStringLiteral("4321"));
  ASSERT_TRUE(WaitForCall("SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen"));
  ASSERT_EQ(manager->getCurrentScreenID(), 195);
  drivers.Release();  // the driver now answers: paired
  QDeadlineTimer settle(1500);
  while (!settle.hasExpired()) GuiTest::AwaitEvents(50);
  EXPECT_EQ(manager->getCurrentScreenID(), 195) << "the late event 76 shows no overview";
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen").size(), 1u);
}
