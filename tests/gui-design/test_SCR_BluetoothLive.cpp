// The Bluetooth search, list and pairing pages against their real neighbours on a private
// bus: the peripheral manager and the Bluetooth driver with the Bluetooth client library,
// BlueZ played by dbusmock's bluez5 template with the project's agent extension, and the
// Bluetooth service with its RFCOMM device files as pseudo-terminals. Each device asks
// for its PIN when connected, as BlueZ asks the terminal's agent.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BluezMock.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "RecordingRows.h"
#include "SandboxRoot.h"
#include "TestRfCommKernel.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "device/peripheral/DEV_BluetoothDriver.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace {

using namespace BalanceBusiness;
using HMI::GUI_QMLDefinitions_C;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;

constexpr Key kNext = GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr uint16_t kDevices = 60025;
constexpr const char* kPrinter = "00:12:6F:AA:BB:CC";
constexpr const char* kPrinterName = "RX10 Printer";
constexpr const char* kLabel = "34:C9:F0:01:02:03";
constexpr const char* kLabelName = "Label printer";
constexpr const char* kTyped = "4321";     // typed on the code entry, the printer's PIN
constexpr const char* kLabelPin = "0000";  // the label printer's PIN
constexpr const char* kConnectionFailed = "SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen";

HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

Bytes TableBytes(const CFG_DeviceSettings_All_ST& record) {
  const auto* raw = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(raw, raw + sizeof record);
}

std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

class BluetoothLive : public GuiTest::UserScreens {
 protected:
  BluetoothLive() : bus(TestSupport::BluezBusOptions()), bluez(bus), service(kernel) {}

  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    TestSupport::RegisterBluetoothPin(kTyped);
    TestSupport::RegisterBluetoothPin(kLabelPin);
    doubles.settings.communicationActive = true;
    doubles.settings.interfaceHolders.emplace();
    doubles.settings.bluetoothScan = true;
    doubles.devices.links.emplace();
    doubles.devices.links->bluetooth = true;
    doubles.devices.links->bluetoothAvailable = true;
    Bytes interfaces(94, 0);
    interfaces[93] = 1;  // Bluetooth on
    doubles.settings.items[60230] = interfaces;
    Snapshots()->dropParameterSnapshotArray();
    SnapshotTest::MainSettingSnapshots::Store(kDevices, TableBytes(CFG_DeviceSettings_All_ST{}));
    // The platform's own port: the real driver on the test bus.
    SYS_PeripheralMngr_C::SetDrivers(nullptr);

    bluez.AddAdapter("hci0");
    bluez.AddDevice("hci0", kPrinter, kPrinterName);
    bluez.AddDevice("hci0", kLabel, kLabelName);
    bluez.AddDevice("hci0", "00:1A:7D:DA:71:13", "Phone");
    for (const char* address : {kPrinter, kLabel}) kernel.Allow(address);
    kernel.RequirePin(kPrinter, kTyped);
    kernel.RequirePin(kLabel, kLabelPin);
    kernel.SetPinRequest(bluez.PinRequest("hci0"));
  }
  void TearDown() override {
    HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Snapshots()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
    // Its agent and adapter live on this test's bus.
    PlatformCore::device::DEV_BluetoothDriver_I::Release();
    UserScreens::TearDown();
  }

  // The run's console output goes to the secret scan with the sandbox's logs.
  void Scanned(const std::function<void()>& run) {
    const std::string console = BusinessTest::Captured(run);
    m_root->addCapturedOutput("console", console);
    // A failed assertion inside the run printed into the capture: show it, not the log.
    if (HasFailure()) {
      std::istringstream lines(console);
      for (std::string line; std::getline(lines, line);)
        if (line.rfind("DB [", 0) != 0) std::cout << line << '\n';
    }
  }

  // Page 192 as page 179's Bluetooth choice opens it over the Devices tab.
  void Open192() {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(179, false);
    GuiTest::Flush();
    Build();
    Tap(3);
    Press(kNext);
    ASSERT_EQ(manager->getCurrentScreenID(), 192);
  }
  // Search, list, pick the device by its name and type the code: page 195 pairing.
  void PairWith(const char* name) {
    Open192();
    ASSERT_TRUE(WaitForPage(193)) << "the search ends on the list";
    const Strings rows = Build();
    // The two printers; the phone is of no accepted maker.
    ASSERT_EQ(rows.size(), 2u) << testing::PrintToString(rows);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) {
      return r.find(std::string("|") + name + "|") != r.npos;
    });
    ASSERT_NE(row, rows.end()) << testing::PrintToString(rows);
    Tap(static_cast<int>(row - rows.begin()));
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 194);
    Tap(1);
    ASSERT_EQ(manager->getCurrentScreenID(), 197);
    auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
    keys->onInputBarKeyPressed(GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel);
    for (const char* c = kTyped; *c; ++c) keys->onKeyBoardAlphaKeyPressed(QChar(*c));
    GuiTest::Flush();
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 194);
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 195);
  }
  Strings Build() {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1);
    return GuiTest::Rows(list);
  }
  void Tap(int item) {
    HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(item);
    GuiTest::Flush();
  }
  bool WaitForCall(const char* call) {
    QDeadlineTimer deadline(60000);
    while (calls.Starting(call).empty() && !deadline.hasExpired())
      GuiTest::AwaitEvents(50);
    return !calls.Starting(call).empty();
  }
  static CFG_DeviceSettings_All_ST Stored() {
    CFG_DeviceSettings_All_ST record{};
    const Bytes bytes = SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof record);
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
  }

  TestSupport::DbusTestBus bus;
  TestSupport::BluezMock bluez;
  TestSupport::TestRfCommKernel kernel;
  TestSupport::RfCommServiceOnBus service;
  GuiTest::RecordingContainer list;
};

TEST_F(BluetoothLive, TheTypedCodeAnswersTheDevicesPinRequestAndConfirmStoresTheDevice) {
  Scanned([&] {
    PairWith(kPrinterName);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForPage(181)) << "paired: the overview of the new device";
    Press(kConfirm);
    ASSERT_TRUE(WaitForPage(172));
  });
  const auto answers = kernel.PinAnswers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].address, kPrinter);
  EXPECT_EQ(answers[0].answer, kTyped);
  EXPECT_TRUE(answers[0].paired);
  EXPECT_EQ(kernel.BindingCount(), 0u) << "the pairing's link is closed again";
  EXPECT_TRUE(calls.Starting(kConnectionFailed).empty());

  const auto stored = Stored();
  const auto entry = std::find_if(std::begin(stored.entries), std::end(stored.entries),
                                  [](const CFG_DeviceInfo_ST& e) { return e.active != 0; });
  ASSERT_NE(entry, std::end(stored.entries));
  EXPECT_EQ(entry->interfaceType, CFG_INTERFACE_BLUETOOTH);
  EXPECT_EQ(Text(entry->bluetoothId, sizeof entry->bluetoothId), kPrinterName);
  EXPECT_EQ(Text(entry->bluetoothAddress, sizeof entry->bluetoothAddress), kPrinter);
  EXPECT_EQ(Text(entry->bluetoothPairingCode, sizeof entry->bluetoothPairingCode), kTyped);
  EXPECT_EQ(bluez.mock().calls("StartDiscovery").size(), 1u);
  EXPECT_EQ(bluez.mock().calls("StopDiscovery").size(), 1u);
}

TEST_F(BluetoothLive, ADeviceWhosePinDiffersEndsWithConnectionFailedAndNothingStored) {
  const Bytes before = SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST));
  Scanned([&] {
    PairWith(kLabelName);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForCall(kConnectionFailed));
  });
  EXPECT_EQ(calls.Starting(kConnectionFailed), Strings{std::string(kConnectionFailed) + " 1"});
  EXPECT_NE(manager->getCurrentScreenID(), 181);
  const auto answers = kernel.PinAnswers();
  ASSERT_EQ(answers.size(), 3u) << "three tries";
  for (const auto& answer : answers) {
    EXPECT_EQ(answer.address, kLabel);
    EXPECT_EQ(answer.answer, kTyped);
    EXPECT_FALSE(answer.paired);
  }
  EXPECT_EQ(kernel.BindingCount(), 0u);
  EXPECT_EQ(SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST)), before);
}

// The driver waits 5 s after each connect: with the watchdog shortened below that, the
// page ends as a failed pairing, and the pairing that then succeeds is no longer its own.
TEST_F(BluetoothLive, APairingThatOutlastsTheWatchdogFailsAndItsLateSuccessIsIgnored) {
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(1000);
  const Bytes before = SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST));
  Scanned([&] {
    PairWith(kPrinterName);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForCall(kConnectionFailed));
    // The pairing goes on: its one try pairs, then closes the link and raises its event.
    QDeadlineTimer deadline(60000);
    while (!(kernel.PinAnswers().size() == 1 && kernel.BindingCount() == 0) && !deadline.hasExpired())
      GuiTest::AwaitEvents(50);
    QDeadlineTimer settle(1500);
    while (!settle.hasExpired()) GuiTest::AwaitEvents(50);
  });
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
  const auto answers = kernel.PinAnswers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].paired) << "the device took the code, too late";
  EXPECT_EQ(manager->getCurrentScreenID(), 195) << "the late event shows no overview";
  EXPECT_EQ(calls.Starting(kConnectionFailed).size(), 1u);
  EXPECT_EQ(SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST)), before);
}

TEST_F(BluetoothLive, LeavingTheSearchEarlyStopsTheAdaptersDiscovery) {
  Scanned([&] {
    Open192();
    if (HasFatalFailure()) return;
    ASSERT_EQ(bluez.mock().calls("StartDiscovery").size(), 1u);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22);
    EXPECT_EQ(manager->getCurrentScreenID(), 179);
    GuiTest::Flush();
  });
  EXPECT_EQ(bluez.mock().calls("StopDiscovery").size(), 1u);
  // The page's ten seconds pass without a list or a second stop.
  QDeadlineTimer settle(11000);
  while (!settle.hasExpired()) GuiTest::AwaitEvents(100);
  EXPECT_EQ(manager->getCurrentScreenID(), 179);
  EXPECT_EQ(bluez.mock().calls("StopDiscovery").size(), 1u);
  EXPECT_TRUE(kernel.PinAnswers().empty());
}

}  // namespace
