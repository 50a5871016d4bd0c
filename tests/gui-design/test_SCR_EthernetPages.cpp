// The Ethernet pages below the Interfaces tab: the interface page 243 and the network
// configuration 244, through the screen manager and its QML root, on the interface
// snapshot over the sandbox's store, against the scripted device access.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_BluetoothPresenters.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetAddressPresenters.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetBusyPresenters.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_InterfaceNamePresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"

namespace {

using namespace BalanceBusiness;
using GuiTest::RecordingContainer;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_InterfaceSettingSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using States = std::vector<int>;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
// Numbers of the stored records that these tests write and compare as raw bytes: interface
// settings and host services.
constexpr uint16_t kInterfaces = 60230;
constexpr uint16_t kServices = 50110;
// Row states as the pages use them here: AE is a row that can be selected, AN one that is shown
// but cannot be selected, IN a greyed one.
constexpr int kAE = GUI_QMLDefinitions_C::State_AE;
constexpr int kAN = GUI_QMLDefinitions_C::State_AN;
constexpr int kIN = GUI_QMLDefinitions_C::State_IN;
// Del takes away one character, FastDel empties the whole input: on an address page all four
// segments, with the cursor back in the first.
constexpr int kDel = GUI_QMLDefinitions_C::QML_InputBarKey_E_Del;
constexpr int kFastDel = GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel;
constexpr int kTabRight = GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabRight;

// These three are shared instances that outlive a test, which is why the set-up and tear-down
// clear snapshots and the tests flush after each input.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }

// strncpy pads the rest with zeros but this leaves the last byte alone. The field must have been
// zeroed before, as it is in a record made with {}, for the text to be terminated.
void Copy(char* field, size_t size, const char* text) { std::strncpy(field, text, size - 1); }

// The static addresses are filled whatever the switches say, so a test can check when they are
// ignored. The gateway is left empty on purpose: it is the row that reads "Not assigned" under a
// manual configuration.
CFG_InterfaceSettings_All_ST Interfaces(bool ethernet, bool dhcp, bool dns = false) {
  CFG_InterfaceSettings_All_ST record{};
  record.ethernetOn = ethernet ? 1 : 0;
  record.dhcpOn = dhcp ? 1 : 0;
  record.dnsOn = dns ? 1 : 0;
  Copy(record.ipAddress, sizeof record.ipAddress, "10.0.0.5");
  Copy(record.subnetMask, sizeof record.subnetMask, "255.255.255.0");
  Copy(record.dnsServer, sizeof record.dnsServer, "10.0.0.2");
  Copy(record.gateway, sizeof record.gateway, "");
  Copy(record.hostName, sizeof record.hostName, "bal-01");
  return record;
}

PlatformCore::device::NetworkAdapterIPConfigurations Live() {
  PlatformCore::device::NetworkAdapterIPConfigurations live;
  live.macAddress = "00:11:22:33:44:55";
  live.ipAddress = "192.168.7.20";
  live.netMask = "255.255.0.0";
  live.defaultGateway = "192.168.7.1";
  live.primaryDns = "192.168.7.3";
  return live;
}

// A device table with a printer on the network (10.0.0.9, port 9100) and a foot switch on USB.
CFG_DeviceSettings_All_ST PrinterOnTheNetworkFootSwitchOnUsb() {
  // The two active entries differ in their interface, so a test can see that detaching the network
  // devices leaves the USB one alone. The other entries stay zero.
  CFG_DeviceSettings_All_ST table{};
  table.entries[0].active = 1;
  table.entries[0].deviceType = CFG_DEVICE_PRINTER;
  table.entries[0].interfaceType = CFG_INTERFACE_NETWORK;
  Copy(table.entries[0].ipAddress, sizeof table.entries[0].ipAddress, "10.0.0.9");
  table.entries[0].port = 9100;
  table.entries[1].active = 1;
  table.entries[1].deviceType = CFG_DEVICE_FOOT_SWITCH;
  table.entries[1].interfaceType = CFG_INTERFACE_USB;
  return table;
}

// Gives the text form of one recorded row, to compare with GuiTest::Rows. Item(1, "MAC address",
// "", kAN) has nothing between the two bars where the value goes.
std::string Item(int index, const std::string& label, const std::string& value, int state) {
  return "createLabelValueNewItem|" + std::to_string(index) + "|" + label + "|" + value + "|" + std::to_string(state);
}
// The trailing 0 is the same for both radio rows; the mark is the part that tells which choice is
// in force.
std::string Radio(int index, const std::string& text, bool marked) {
  return "createValueRightRadioNewItem|" + std::to_string(index) + "|" + text + "|" + (marked ? "true" : "false") +
         "|0";
}

// The states the rows show after the container's calls, as its QML applies them: the
// whole-list update leaves "shown" rows alone.
States RowStates(const RecordingContainer& list) {
  // Replays the recorded calls in order, since a later update overrides an earlier one. Example:
  // rows created as AE, AN and then a whole-list update to IN give IN, AN; it takes a further
  // single-row update to bring the second row to IN as well.
  States states;
  for (const auto& call : list.calls) {
    const QString f = call.function;
    if (f == QLatin1String("destroyItems")) states.clear();
    // Relies on the state being the last argument of the create calls that the tests replay here.
    if (f.startsWith(QLatin1String("create"))) states.push_back(call.arguments.last().toInt());
    if (f == QLatin1String("updateAllItemStatus")) {
      const int state = call.arguments.value(0).toInt();
      // A whole-list update knows two outcomes only: AE stays AE, and any other state becomes IN.
      for (int& s : states)
        if (s != kAN) s = state != kAE ? kIN : kAE;
    }
    if (f == QLatin1String("updateOneItemStatus")) {
      const int at = call.arguments.value(0).toInt();
      // An update for a row that does not exist is ignored, so the replay cannot write outside the
      // list.
      if (at >= 0 && at < static_cast<int>(states.size())) states[at] = call.arguments.value(1).toInt();
    }
  }
  return states;
}

using Record = PlatformCore::device::NetworkAdapterIPConfigurations;

// The network operation as the pages reach it: what the adapter reads back, whether it
// takes a configuration (or a static one), every configuration received. A held call
// (while hold, the first holdCalls calls) waits until released, at most holdLimit (2 s,
// as a bus call under its time-out).
class RecordingNetwork final : public SYS_NetworkOperation_I {
 public:
  void Init(PlatformCore::device::DEV_NetworkObserver_I*, const Record&) override {}
  // Runs on the apply page's worker while the test thread looks on, hence the lock around all
  // shared fields. The configuration is recorded before the wait, so Sent() already shows a call
  // that is still held. The answer is worked out after the wait, from the values accept and
  // refuseStatic have by then.
  bool SetIP4Configuration(const Record& config) override {
    std::unique_lock lock(mutex);
    sent.push_back(config);
    ++calling;
    // After the push, sent.size() is the number of this call. With holdCalls = 1 the first call
    // waits (1 <= 1) and the second passes (2 <= 1 is false) even while hold is still true.
    // Waiting gives the mutex up, so Calling(), Sent() and Unhold() do not block meanwhile.
    if (sent.size() <= holdCalls) released.wait_for(lock, holdLimit, [this] { return !hold; });
    --calling;
    // refuseStatic hits only a configuration with Ethernet on and DHCP off. One with DHCP, or with
    // Ethernet off, is then still taken, while accept = false refuses them all.
    return accept && (config.dhcpEnabled || !config.ethernetEnabled || !refuseStatic);
  }
  // True while a call is inside SetIP4Configuration, which in the hold tests means that the worker
  // is still stuck there.
  bool Calling() {
    std::lock_guard lock(mutex);
    return calling > 0;
  }
  // hold changes under the mutex, so a waiting call cannot miss it between its check and its
  // sleep. The notification comes after the lock is gone, so the woken thread can take the mutex
  // at once.
  void Unhold() {
    {
      std::lock_guard lock(mutex);
      hold = false;
    }
    released.notify_all();
  }
  // When the adapter is not readable, config is left as the caller passed it and only the result
  // tells of the failure.
  bool GetIP4Configuration(Record& config) override {
    std::lock_guard lock(mutex);
    if (!readable) return false;
    config = adapter;
    return true;
  }
  // Returns a copy made under the lock, because a worker may still append to the list while the
  // test reads it.
  std::vector<Record> Sent() {
    std::lock_guard lock(mutex);
    return sent;
  }

  std::mutex mutex;
  std::condition_variable released;
  bool hold{false};
  // With the largest possible value each call counts as one to hold. It has no effect while hold
  // is false.
  size_t holdCalls{SIZE_MAX};
  std::chrono::milliseconds holdLimit{2000};
  int calling{0};
  bool accept{true};
  bool refuseStatic{false};
  bool readable{true};
  // What a read returns; SetUp fills it with Live(). An accepted configuration is not written
  // here, so a later read still gives the same values.
  Record adapter;
  std::vector<Record> sent;
};

// Taps, switches and keys go in through the data handlers or the manager, and the results are read
// in three places: the rows recorded in list, the snapshot copy being edited, and the stored
// bytes. The snapshot has levels: a page's edits go up to page 243 on Confirm and reach the store
// when 243 itself is confirmed. What is then applied ends in the network member.
class EthernetPages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    doubles.devices.links.emplace();
    // Old copies must go before the new record is stored, or a page could still work on the
    // settings of an earlier test.
    Manager()->dropParameterSnapshotArray();
    Store(Interfaces(true, true));
    network.adapter = Live();
    // From here on the pages talk to the recording double. TearDown takes it away again before the
    // member is destroyed.
    SYS_NetworkOperation::Set(&network);
  }
  // The network double is withdrawn before the pages are left. Snapshots are dropped once more
  // after page 24 is up, so that none made on the way there reaches the next test.
  void TearDown() override {
    SYS_NetworkOperation::Set(nullptr);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Manager()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    UserScreens::TearDown();
  }

  // Writes the struct byte for byte, so tests can later compare the whole record and notice a
  // change in a field they did not think of.
  static void Store(const CFG_InterfaceSettings_All_ST& record) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    SnapshotTest::MainSettingSnapshots::Store(kInterfaces, Bytes(raw, raw + sizeof record));
  }
  // Copies no more than was read; if the store returns fewer bytes, the rest of the record stays
  // zero.
  static CFG_InterfaceSettings_All_ST Stored() {
    const Bytes bytes = SnapshotTest::MainSettingSnapshots::Stored(kInterfaces, sizeof(CFG_InterfaceSettings_All_ST));
    CFG_InterfaceSettings_All_ST record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
  }
  // Null when there is no current snapshot or when it belongs to other settings, so a test can
  // assert on it before use.
  static SCR_InterfaceSettingSnapshot_C* Snapshot() {
    return dynamic_cast<SCR_InterfaceSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
  // Casts the current page to the expected presenter. On a mismatch it records a failure naming
  // the page that is really open, and returns null.
  template <typename Presenter>
  Presenter* Current() {
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << "page " << manager->getCurrentScreenID();
    return presenter;
  }
  // Page 243 over page 172, as page 253 leaves it: kept, the adapter's values handed in.
  void Open243(const PlatformCore::device::NetworkAdapterIPConfigurations& live = Live()) {
    // Page 243 gets its snapshot when it is shown, so the adapter's values can be handed in only
    // after that. Build comes last: its rows use those values, and it gives the page the container
    // into which later updates go.
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(243, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 243);
    ASSERT_NE(Snapshot(), nullptr);
    Snapshot()->setNetworkAdapterIPConfigurations(live);
    Build();
  }
  // Clears the container first, so the rows are those of this one build and not a mix with earlier
  // updates.
  Strings Build() {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, kTab1);
    return GuiTest::Rows(list);
  }
  // Sends the click as the list would. The flush lets the queued page change or update happen
  // before the test looks at the result.
  void Tap(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  // The page may refuse the change, for example when a message asks first, so the tests check the
  // presenter's switchOn() and not just this call.
  void Switch(bool on) {
    Data()->contentTitleOnOffSwitch(on);
    GuiTest::Flush();
  }
  void ConfirmMessage() {
    manager->onMessageScreenKeyPress(GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm);
    GuiTest::Flush();
  }
  // An address page from page 243 (manual), not kept.
  void OpenAddress(int page) {
    // The item index is the page number less 243: 246 is item 3 and 249 is item 6. The stored
    // record must have DHCP off, as the address rows cannot be selected otherwise.
    Open243();
    Tap(page - 243);
    ASSERT_EQ(manager->getCurrentScreenID(), page);
  }
  // One key at a time with a flush after each, because a full segment moves the cursor and the
  // next digit must land in the new segment.
  void Digits(const std::string& digits) {
    for (char c : digits) {
      Keys()->onKeyBoardNumberKeyPressed(c);
      GuiTest::Flush();
    }
  }
  void InputBar(int key) {
    Keys()->onInputBarKeyPressed(key);
    GuiTest::Flush();
  }
  void Type(const QString& text) {
    for (const QChar c : text) {
      Keys()->onKeyBoardAlphaKeyPressed(c);
      GuiTest::Flush();
    }
  }
  // A name page as its opener shows it: 245 from page 243, 252 over page 251, kept.
  void OpenName(int page) {
    // Both ways end with the name page open, but over different pages: 245 is reached by tapping
    // the first row of 243, while 252 is shown directly over 251.
    if (page == 245) {
      Open243();
      Tap(0);
    } else {
      manager->showScreen(172, true);
      GuiTest::Flush();
      manager->showScreen(251, true);
      GuiTest::Flush();
      manager->showScreen(252, true);
      GuiTest::Flush();
    }
    ASSERT_EQ(manager->getCurrentScreenID(), page);
  }
  // Reads from whatever snapshot is current, so it works both on the open name page and after
  // Confirm has gone back. For other pages the result is empty.
  static std::string Name(int page) {
    std::string name;
    auto* s = Snapshot();
    if (s == nullptr) return "no snapshot";
    if (page == 245) s->getEthernetHostName(name);
    if (page == 252) s->getBluetoothName(name);
    return name;
  }
  // The four parts as the input shows them, empty ones included. The cursor position from
  // sectionOFip() counts the same parts from 0.
  static Strings Segments() {
    auto* k = Keys();
    return {k->ipKeyBoardInputfirstSectionIp().toStdString(), k->ipKeyBoardInputsecondSectionIp().toStdString(),
            k->ipKeyBoardInputthirdSectionIp().toStdString(), k->ipKeyBoardInputfouthSectionIp().toStdString()};
  }
  // Page 253's read-back and page 243 made manual on page 244: back on page 243.
  void MakeManual() {
    // Uses the real read-back page, unlike Open243, so the adapter's values come from
    // GetIP4Configuration. Afterwards the choice "Manual" is held only in the snapshot; the store
    // still says DHCP.
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(253, false);
    ASSERT_TRUE(WaitForPage(243));
    Build();
    // Item 2 opens page 244, and on that page item 1 is the manual choice.
    Tap(2);
    Tap(1);  // manual
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 243);
  }
  // That confirmed, until the apply page 250 has returned to page 172.
  void ApplyManual() {
    // Both waits are needed: the first shows that the apply really began, the second that it
    // ended. Page 172 alone would also come up after a Confirm with nothing changed.
    MakeManual();
    Press(kConfirm);
    ASSERT_TRUE(WaitForPage(250));
    ASSERT_TRUE(WaitForPage(172));
  }
  // What the device double reports as using the network or Bluetooth. SetUp has created it, so it
  // can be changed at any point of a test.
  GuiTest::DeviceLinks& links() { return *doubles.devices.links; }
  Strings InUse() { return calls.Starting("SCR_MessagePresenter_C::showInterfaceInUseMessageScreen"); }

  RecordingContainer list;
  RecordingNetwork network;
};

// ---------------------------------------------------------------- page 243

TEST_F(EthernetPages, ItemsFollowEthernetAndDhcp) {
  // One row per source of the values: adapter, stored record, failed read, and everything greyed.
  // The complete list of rows is compared, so an extra or missing row fails too.
  struct Row {
    const char* name;
    CFG_InterfaceSettings_All_ST stored;
    PlatformCore::device::NetworkAdapterIPConfigurations live;
    Strings rows;
  };
  auto manualDns = Interfaces(true, false, true);
  auto empty = Live();
  // Stands for an adapter that gave nothing. The rows expect the addresses to read "Not assigned"
  // but the MAC to stay blank.
  empty.ipAddress.clear();
  empty.netMask.clear();
  empty.defaultGateway.clear();
  empty.macAddress.clear();
  const Row rows[] = {
      {"DHCP shows the adapter's addresses, not selectable; DNS off reads Inactive",
       Interfaces(true, true),
       Live(),
       {Item(0, "Host name", "bal-01", kAE), Item(1, "MAC address", "00:11:22:33:44:55", kAN),
        Item(2, "Network configuration", "DHCP", kAE), Item(3, "IP address", "192.168.7.20", kAN),
        Item(4, "Subnet mask", "255.255.0.0", kAN), Item(5, "DNS server", "Inactive", kAN),
        Item(6, "Standard gateway", "192.168.7.1", kAN)}},
      {"manual shows the stored addresses, selectable; an empty one is not assigned",
       manualDns,
       Live(),
       {Item(0, "Host name", "bal-01", kAE), Item(1, "MAC address", "00:11:22:33:44:55", kAN),
        Item(2, "Network configuration", "Manual", kAE), Item(3, "IP address", "10.0.0.5", kAE),
        Item(4, "Subnet mask", "255.255.255.0", kAE), Item(5, "DNS server", "10.0.0.2", kAE),
        Item(6, "Standard gateway", "Not assigned", kAE)}},
      {"a failed read under DHCP: not assigned, empty MAC",
       Interfaces(true, true),
       empty,
       {Item(0, "Host name", "bal-01", kAE), Item(1, "MAC address", "", kAN),
        Item(2, "Network configuration", "DHCP", kAE), Item(3, "IP address", "Not assigned", kAN),
        Item(4, "Subnet mask", "Not assigned", kAN), Item(5, "DNS server", "Inactive", kAN),
        Item(6, "Standard gateway", "Not assigned", kAN)}},
      {"Ethernet off greys every item",
       Interfaces(false, false, true),
       Live(),
       {Item(0, "Host name", "bal-01", kIN), Item(1, "MAC address", "00:11:22:33:44:55", kIN),
        Item(2, "Network configuration", "Manual", kIN), Item(3, "IP address", "10.0.0.5", kIN),
        Item(4, "Subnet mask", "255.255.255.0", kIN), Item(5, "DNS server", "10.0.0.2", kIN),
        Item(6, "Standard gateway", "Not assigned", kIN)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Dropped before storing, so that Open243 makes its snapshot from this row's record and not
    // from the previous one.
    Manager()->dropParameterSnapshotArray();
    Store(row.stored);
    Open243(row.live);
    EXPECT_EQ(GuiTest::Rows(list), row.rows);
    EXPECT_EQ(Data()->GetContentOnoffChanged(), row.stored.ethernetOn != 0);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  }
}

TEST_F(EthernetPages, ItemsOpenTheirPages) {
  Store(Interfaces(true, false));
  // The MAC row, item 1, leads nowhere: page 243 stays. The DNS row opens page 248 even though DNS
  // is off in this record, since the switch for it is on that page.
  const std::pair<int, int> taps[] = {{0, 245}, {2, 244}, {3, 246}, {4, 247}, {5, 248}, {6, 249}, {1, 243}};
  for (const auto& [item, page] : taps) {
    SCOPED_TRACE(item);
    Manager()->dropParameterSnapshotArray();
    Open243();
    Tap(item);
    EXPECT_EQ(manager->getCurrentScreenID(), page);
  }
  // The host name page is kept, the address pages are not: Back from 246 lands on 243.
  Manager()->dropParameterSnapshotArray();
  Open243();
  Tap(3);
  manager->goToPreviousScreen();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 243);
}

TEST_F(EthernetPages, SwitchingOffWithNetworkUsersAsksAndConfirmingAppliesAtOnce) {
  // The second display and CFG_SERVICE_PIVE have no name to show, so four users of the network
  // lead to a message with two lines.
  links().networkDevices = {CFG_DEVICE_PRINTER, CFG_DEVICE_SECOND_DISPLAY};
  links().networkServices = {CFG_SERVICE_FILE_SHARE, CFG_SERVICE_PIVE};
  // Every service on, two of them on the network, the others elsewhere.
  CFG_VoshServices_All_ST services{};
  // Of these services just kvelOn and fileShareOn are expected to be cleared. dropToCursorOn keeps
  // its 1 although its interface is the network, and the file server's name must survive as well.
  services.kvelOn = 1;
  services.kvelInterface = CFG_INTERFACE_NETWORK;
  services.fileShareOn = 1;
  services.trovanelleOn = 1;
  services.trovanelleInterface = CFG_INTERFACE_USB;
  services.voshOn = 1;
  services.dropToCursorOn = 1;
  services.dropToCursorInterface = CFG_INTERFACE_NETWORK;
  Copy(services.fileServerName, sizeof services.fileServerName, "nas");
  const auto* raw = reinterpret_cast<const uint8_t*>(&services);
  SnapshotTest::MainSettingSnapshots::Store(kServices, Bytes(raw, raw + sizeof services));

  Open243();
  Switch(false);
  ASSERT_EQ(InUse().size(), 1u);
  auto* notes = HMI::SCR_NotificationDataHandler_C::Instance();
  EXPECT_TRUE(notes->BottomLevelMessageTextTop().startsWith(QStringLiteral("Ethernet ")))
      << notes->BottomLevelMessageTextTop().toStdString();
  // Unnamed device and service types are skipped.
  EXPECT_EQ(notes->BottomLevelMessageTextCenterColum1(), (QStringList{"Printer", "File server"}));
  // The switch stays on and nothing is written yet.
  EXPECT_TRUE(Current<HMI::SCR_EthernetTopLevelPresenter_C>()->switchOn());
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_FALSE(Snapshot()->isModified());

  // The one confirmation does all of it: services off, settings stored and page 250 started. No
  // further Confirm on page 243 is needed.
  ConfirmMessage();
  auto expected = services;
  expected.kvelOn = 0;
  expected.fileShareOn = 0;
  const Bytes after = SnapshotTest::MainSettingSnapshots::Stored(kServices, sizeof services);
  // Comparing all bytes shows that nothing but the two switches changed in the services record.
  EXPECT_EQ(after, Bytes(reinterpret_cast<const uint8_t*>(&expected),
                         reinterpret_cast<const uint8_t*>(&expected) + sizeof expected));
  ASSERT_TRUE(WaitForPage(250));
  EXPECT_EQ(Stored().ethernetOn, 0);
  EXPECT_EQ(std::string(Stored().hostName), "bal-01");
}

TEST_F(EthernetPages, SwitchingOffWithNothingOnTheNetworkGreysAndShowsTheSaveMenu) {
  Store(Interfaces(true, false));
  Open243();
  Switch(false);
  EXPECT_TRUE(InUse().empty());
  EXPECT_FALSE(Current<HMI::SCR_EthernetTopLevelPresenter_C>()->switchOn());
  // The MAC row turns grey as well, although it could not be selected before and a whole-list
  // update alone would leave it as it is.
  EXPECT_EQ(RowStates(list), (States{kIN, kIN, kIN, kIN, kIN, kIN, kIN}));
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm);
  EXPECT_FALSE(Snapshot()->getEthernetSwitchOn());
  // On again: as stored before, selectable.
  Switch(true);
  // The record is manual, so the address rows can be selected again, while the MAC row goes back
  // to shown only.
  EXPECT_EQ(RowStates(list), (States{kAE, kAN, kAE, kAE, kAE, kAE, kAE}));
}

TEST_F(EthernetPages, SwitchingOnFromOffShowsTheItemsOfTheConfiguration) {
  Store(Interfaces(false, true));
  Open243();
  EXPECT_EQ(RowStates(list), (States{kIN, kIN, kIN, kIN, kIN, kIN, kIN}));
  Switch(true);
  // Under DHCP the four address rows come back as shown only; host name and network configuration
  // are the two that can be selected.
  EXPECT_EQ(RowStates(list), (States{kAE, kAN, kAE, kAN, kAN, kAN, kAN}));
  EXPECT_TRUE(Snapshot()->getEthernetSwitchOn());
}

TEST_F(EthernetPages, ConfirmUnchangedReturnsWithoutApplyingAndChangedCommitsThenApplies) {
  const auto before = Interfaces(true, true);
  Open243();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  // Level 0 means that no edited copy is left open once page 243 has been closed.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 0);
  const auto after = Stored();
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);

  Manager()->dropParameterSnapshotArray();
  Open243();
  // The links are empty here, so the switch goes off without a question and the change waits for
  // Confirm.
  Switch(false);
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(250));
  EXPECT_EQ(Stored().ethernetOn, 0);
}

TEST_F(EthernetPages, WithoutTheRightNothingChanges) {
  Open243();
  // The login changes the user's rights while the page is already open, so the check has to happen
  // when the switch is used and not only when the page is shown.
  ASSERT_NO_FATAL_FAILURE(LogIn(true, {{95, 0}}));
  Switch(false);
  EXPECT_TRUE(Current<HMI::SCR_EthernetTopLevelPresenter_C>()->switchOn());
  EXPECT_FALSE(Snapshot()->isModified());
}

// ---------------------------------------------------------------- page 244

TEST_F(EthernetPages, NetworkConfigurationMarksTheStoredChoiceAndConfirmCopiesIt) {
  // Follows one choice through the levels: tapped on page 244, copied to page 243's level by
  // Confirm, and still absent from the store. The action bar is checked as well, since it turns
  // from Back to the X button as soon as there is something to lose.
  Store(Interfaces(true, true));
  Open243();
  Tap(2);
  ASSERT_EQ(manager->getCurrentScreenID(), 244);
  EXPECT_EQ(Build(), (Strings{Radio(0, "DHCP", true), Radio(1, "Manual", false)}));
  // The marked item changes nothing and shows no save menu.
  Tap(0);
  EXPECT_FALSE(Snapshot()->isModified());
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueConfirm);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  Tap(1);
  EXPECT_TRUE(Snapshot()->isModified());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 243);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  EXPECT_FALSE(Snapshot()->isEthernetDHCP());
  // Only in level 1 until page 243 commits.
  EXPECT_EQ(Stored().dhcpOn, 1);
  EXPECT_EQ(Build()[2], Item(2, "Network configuration", "Manual", kAE));
}

// ---------------------------------------------------------------- pages 246 to 249

void SetField(CFG_InterfaceSettings_All_ST& record, int page, const char* text) {
  // The page numbers stand for the fields in the order of the rows on page 243; the gateway, page
  // 249, is the default case.
  switch (page) {
    case 246:
      Copy(record.ipAddress, sizeof record.ipAddress, text);
      break;
    case 247:
      Copy(record.subnetMask, sizeof record.subnetMask, text);
      break;
    case 248:
      Copy(record.dnsServer, sizeof record.dnsServer, text);
      break;
    default:
      Copy(record.gateway, sizeof record.gateway, text);
      break;
  }
}

// The level-2 text of the page's field, as the page wrote it.
std::string Edited(int page) {
  // On an address page this is the copy being edited; after Confirm it is the copy of page 243.
  // The same call thus checks both the typing and the hand-over.
  auto* s = dynamic_cast<SCR_InterfaceSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  std::string text;
  if (s == nullptr) return "no snapshot";
  if (page == 246) s->getEthernetIPAddress(text);
  if (page == 247) s->getEthernetSubnetMask(text);
  if (page == 248) s->getEthernetDNSServer(text);
  if (page == 249) s->getEthernetGateway(text);
  return text;
}

TEST_F(EthernetPages, AnEmptyStoredAddressShowsFourZerosWithTheCursorInTheLast) {
  // The DNS page 248 is left to tests of its own, as its switch also decides what the segments
  // show and whether keys work.
  for (int page : {246, 247, 249}) {
    SCOPED_TRACE(page);
    auto record = Interfaces(true, false, true);
    SetField(record, page, "");
    Manager()->dropParameterSnapshotArray();
    Store(record);
    OpenAddress(page);
    EXPECT_EQ(Segments(), (Strings{"0", "0", "0", "0"}));
    EXPECT_EQ(Keys()->sectionOFip(), 3);
    // The shown 0 is replaced, not extended: the segment reads "1" and not "01". The text in the
    // snapshot follows at each key, before any Confirm.
    Digits("1");
    EXPECT_EQ(Segments(), (Strings{"0", "0", "0", "1"}));
    EXPECT_EQ(Edited(page), "0.0.0.1");
    EXPECT_EQ(Keys()->IPKeyboardActionBarTopType(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  }
}

TEST_F(EthernetPages, TypingMovesOnRefusesAboveTheLimitAndConfirmCopiesIntoLevelOne) {
  Store(Interfaces(true, false));
  OpenAddress(246);
  // Starts from nothing so that each cursor move below is caused by the digits typed. With empty
  // segments the address cannot be saved.
  InputBar(kFastDel);
  EXPECT_EQ(Segments(), (Strings{"", "", "", ""}));
  EXPECT_EQ(Keys()->sectionOFip(), 0);
  EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive());
  // 256 keeps "25" and blinks; 255 fills the segment and moves on.
  Digits("256");
  EXPECT_EQ(Segments()[0], "25");
  EXPECT_EQ(Keys()->sectionOFip(), 0);
  // Del turns "25" into "2"; the digits 5 and 5 then make 255. Three digits fill the segment, so
  // the cursor goes on by itself.
  InputBar(kDel);
  Digits("55");
  EXPECT_EQ(Segments()[0], "255");
  EXPECT_EQ(Keys()->sectionOFip(), 1);
  // A digit above 255 is refused; a segment of two digits keeps the cursor.
  Digits("25");
  // 25 followed by 9 would be 259, which is above 255, so the digit is dropped and the cursor
  // stays.
  Digits("9");
  EXPECT_EQ(Segments(), (Strings{"255", "25", "", ""}));
  EXPECT_EQ(Keys()->sectionOFip(), 1);
  // "25" could still take a third digit, so the cursor does not leave the segment without the Tab
  // key.
  Keys()->onKeyBoardNumberKeyPressed(kTabRight);
  GuiTest::Flush();
  Digits("0");
  EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive()) << "one segment still empty";
  Keys()->onKeyBoardNumberKeyPressed(kTabRight);
  GuiTest::Flush();
  Digits("7");
  EXPECT_EQ(Segments(), (Strings{"255", "25", "0", "7"}));
  // A lone 0 counts as a filled segment; what blocks saving is an empty one.
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 243);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  EXPECT_EQ(Edited(246), "255.25.0.7");
  EXPECT_EQ(std::string(Stored().ipAddress), "10.0.0.5") << "stored only when page 243 commits";
  EXPECT_EQ(Build()[3], Item(3, "IP address", "255.25.0.7", kAE));
  // Del in an empty last segment moves back to the third.
  Tap(3);
  InputBar(kDel);
  EXPECT_EQ(Segments()[3], "");
  EXPECT_EQ(Keys()->sectionOFip(), 2);
}

TEST_F(EthernetPages, AShortStoredAddressLeavesTheSegmentsEmptyAndAnyMaskIsAccepted) {
  auto record = Interfaces(true, false);
  // Two of the four parts are missing. The page does not show the half it has but starts with four
  // empty segments, unlike an entirely empty text, which shows four zeros.
  SetField(record, 247, "255.0");
  Store(record);
  OpenAddress(247);
  EXPECT_EQ(Segments(), (Strings{"", "", "", ""}));
  EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive());
  // Puts the cursor in the first segment explicitly, since this test is not about where it starts.
  // After 255 the cursor moves on alone; after the single 0 it needs the Tab key.
  Keys()->set_sectionOFip(0);
  Digits("255");
  Digits("0");
  Keys()->onKeyBoardNumberKeyPressed(kTabRight);
  GuiTest::Flush();
  Digits("255");
  Digits("0");
  EXPECT_EQ(Segments(), (Strings{"255", "0", "255", "0"}));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 243);
  // A mask with a gap in its ones passes the page: the range of each segment is checked, not the
  // mask as a whole. Whether it can be used is left to the apply.
  EXPECT_EQ(Edited(247), "255.0.255.0");
}

TEST_F(EthernetPages, UnchangedConfirmStoresNothing) {
  for (int page : {246, 247, 248, 249}) {
    SCOPED_TRACE(page);
    Manager()->dropParameterSnapshotArray();
    // DNS is on so that page 248 also has an address to show, and all four pages are opened on a
    // complete or an empty stored value.
    Store(Interfaces(true, false, true));
    OpenAddress(page);
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 243);
    EXPECT_FALSE(Snapshot()->isModified());
  }
}

TEST_F(EthernetPages, DnsSwitchGatesTheKeysAndTheSave) {
  Store(Interfaces(true, false, false));
  OpenAddress(248);
  // Off: "Inactive" stored as far as the page knows; four empty segments, keys off.
  EXPECT_EQ(Segments(), (Strings{"", "", "", ""}));
  EXPECT_EQ(Keys()->sectionOFip(), 0);
  EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
  EXPECT_EQ(Keys()->IPKeyboardContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
  Switch(true);
  EXPECT_TRUE(Keys()->numberKeyBoardIsNumberActive());
  // Once DNS is on, an address is required, and all four segments are still empty.
  EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive());
  for (const char* segment : {"10", "0", "0"}) {
    Digits(segment);
    EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive());
    // Tab is pressed only if the cursor has not reached the last segment and the present one has
    // room left. A segment of three digits would have moved on already, and a further Tab would
    // skip one.
    if (Keys()->sectionOFip() < 3 && Segments()[Keys()->sectionOFip()].size() < 3) {
      Keys()->onKeyBoardNumberKeyPressed(kTabRight);
      GuiTest::Flush();
    }
  }
  EXPECT_EQ(Keys()->IPKeyboardContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl)
      << "the switch stays in the title while typing";
  Digits("2");
  EXPECT_EQ(Segments(), (Strings{"10", "0", "0", "2"}));
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
  std::string dns;
  Snapshot()->getEthernetDNSServer(dns);
  EXPECT_EQ(dns, "10.0.0.2");
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 243);
  EXPECT_TRUE(Snapshot()->getEthernetDnsSwitchOn());
}

TEST_F(EthernetPages, DnsSwitchedOffWritesTheEmptyAddressAndMayBeSaved) {
  Store(Interfaces(true, false, false));
  OpenAddress(248);
  // Goes on and off again so that the page really handles a switch to off; the record had DNS off
  // from the start.
  Switch(true);
  Switch(false);
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
  EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 243);
  EXPECT_FALSE(Snapshot()->getEthernetDnsSwitchOn());
  // The first Confirm copied page 248's edits to page 243, this one stores and applies them. The
  // empty address is stored as three dots, the four empty segments joined.
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(250));
  EXPECT_EQ(std::string(Stored().dnsServer), "...");
  EXPECT_EQ(Stored().dnsOn, 0);
}

// ---------------------------------------------------------------- pages 253 and 250

std::string Describe(const Record& r) {
  // Puts a configuration in one line so that a failed comparison shows all of it. Empty parts stay
  // visible: an empty gateway leaves two spaces in a row, and an empty DNS server or MAC gives
  // "[]".
  return std::string(r.ethernetEnabled ? "on" : "off") + (r.dhcpEnabled ? " dhcp " : " manual ") + r.hostName + " " +
         r.ipAddress + " " + r.netMask + " " + r.defaultGateway + " [" + r.primaryDns + "] [" + r.macAddress + "]";
}

TEST_F(EthernetPages, ReadBackHandsTheAdapterToPage243AfterAtLeastASecond) {
  manager->showScreen(172, true);
  GuiTest::Flush();
  QElapsedTimer clock;
  clock.start();
  // Shown with false, page 253 is not kept in the way back; that is what the Back key at the end
  // of the test checks.
  manager->showScreen(253, false);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 253);
  EXPECT_EQ(Data()->busyIndicatorText().toStdString(), "Getting network configuration...");
  ASSERT_TRUE(WaitForPage(243));
  // The double answers at once, so the second comes from the page itself, which keeps its text
  // readable for at least that long.
  EXPECT_GE(clock.elapsed(), 1000);
  EXPECT_TRUE(Data()->busyIndicatorStop());
  EXPECT_EQ(Build()[1], Item(1, "MAC address", "00:11:22:33:44:55", kAN));
  EXPECT_EQ(Build()[3], Item(3, "IP address", "192.168.7.20", kAN));
  // Handing in the adapter's values must not count as an edit, or a mere look at the page would
  // lead to an apply on Confirm.
  EXPECT_FALSE(Snapshot()->isModified());
  // Back leaves 253 out: page 172.
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
}

TEST_F(EthernetPages, AFailedReadBackShowsNoAdapterValues) {
  // The read-back goes on to page 243 even when the read fails; the page then shows blanks instead
  // of the stored static address.
  network.readable = false;
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(253, false);
  ASSERT_TRUE(WaitForPage(243));
  EXPECT_EQ(Build()[1], Item(1, "MAC address", "", kAN));
  EXPECT_EQ(Build()[3], Item(3, "IP address", "Not assigned", kAN));
}

TEST_F(EthernetPages, ApplySendsTheStoredSettings) {
  struct Row {
    const char* name;
    CFG_InterfaceSettings_All_ST stored;
    std::string sent;
  };
  auto manual = Interfaces(true, false, true);
  auto dnsOff = manual;
  // Copied from the record with DNS on, so the server's address is still stored and only the
  // switch keeps it from being sent.
  dnsOff.dnsOn = 0;
  auto emptyGateway = manual;
  // Three dots are what the address pages store for an empty address. DNS stays on in this row, so
  // it is the text and not the switch that makes the sent server empty.
  Copy(emptyGateway.gateway, sizeof emptyGateway.gateway, "...");
  Copy(emptyGateway.dnsServer, sizeof emptyGateway.dnsServer, "...");
  auto off = Interfaces(false, true);
  // The stored static address goes out under DHCP and with Ethernet off too; the two flags at the
  // front tell the adapter what to do with it. No row sends a MAC.
  const Row rows[] = {
      {"manual with DNS", manual, "on manual bal-01 10.0.0.5 255.255.255.0  [10.0.0.2] []"},
      {"DHCP", Interfaces(true, true), "on dhcp bal-01 10.0.0.5 255.255.255.0  [] []"},
      {"DNS switched off sends no DNS", dnsOff, "on manual bal-01 10.0.0.5 255.255.255.0  [] []"},
      {"the empty dotted address goes out empty", emptyGateway, "on manual bal-01 10.0.0.5 255.255.255.0  [] []"},
      {"off", off, "off dhcp bal-01 10.0.0.5 255.255.255.0  [] []"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Store(row.stored);
    // Each row expects exactly one configuration, so those of the row before must be gone.
    network.sent.clear();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(250, true);
    GuiTest::Flush();
    EXPECT_EQ(Data()->busyIndicatorText().toStdString(), "Applying settings, please wait...");
    ASSERT_TRUE(WaitForPage(172));
    ASSERT_EQ(network.Sent().size(), 1u);
    EXPECT_EQ(Describe(network.Sent()[0]), row.sent);
    EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen").empty());
  }
}

TEST_F(EthernetPages, ApplyWithEthernetOffDetachesNetworkDevicesOnlyWhenTheAdapterTookIt) {
  const CFG_DeviceSettings_All_ST table = PrinterOnTheNetworkFootSwitchOnUsb();
  const auto* raw = reinterpret_cast<const uint8_t*>(&table);
  const Bytes before(raw, raw + sizeof table);
  Store(Interfaces(false, true));

  // The refused case runs first and must leave the table as it was; the accepted one starts from a
  // table stored anew, so neither depends on the other.
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    SnapshotTest::MainSettingSnapshots::Store(60025, before);
    network.accept = accept;
    calls.Clear();
    QElapsedTimer clock;
    clock.start();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(250, true);
    ASSERT_TRUE(WaitForPage(172));
    // The double answers at once in both cases, so page 250 itself stays for at least three
    // seconds, whether the apply worked or not.
    EXPECT_GE(clock.elapsed(), 3000);
    const Bytes after = SnapshotTest::MainSettingSnapshots::Stored(60025, sizeof table);
    if (!accept) {
      EXPECT_EQ(after, before) << "a refused apply leaves the table";
      EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen").size(), 1u);
      continue;
    }
    CFG_DeviceSettings_All_ST read{};
    std::memcpy(&read, after.data(), sizeof read);
    EXPECT_EQ(read.entries[0].active, 0);
    EXPECT_EQ(read.entries[0].interfaceType, 0);
    // Detaching writes the empty dotted address instead of clearing the field, and sets the
    // interface to 0. The port is not touched, so 9100 is still there.
    EXPECT_EQ(std::string(read.entries[0].ipAddress), "...");
    EXPECT_EQ(read.entries[0].port, 9100) << "the rest of the entry stays";
    EXPECT_EQ(read.entries[1].active, 1);
    EXPECT_EQ(read.entries[1].interfaceType, CFG_INTERFACE_USB);
    EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen").empty());
  }
}

TEST_F(EthernetPages, ApplyRefusesAStoredHostNameTheNetworkWouldRefuse) {
  // A space, an underscore and a leading hyphen. Each of them is refused before the network is
  // called: nothing is sent, and the message appears once.
  for (const char* name : {"my host", "a_b", "-x"}) {
    SCOPED_TRACE(name);
    auto record = Interfaces(true, true);
    Copy(record.hostName, sizeof record.hostName, "");
    Copy(record.hostName, sizeof record.hostName, name);
    Store(record);
    network.sent.clear();
    calls.Clear();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(250, true);
    ASSERT_TRUE(WaitForPage(172));
    EXPECT_TRUE(network.Sent().empty());
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen").size(), 1u);
  }
}

TEST_F(EthernetPages, EditedAndConfirmedSettingsReachTheAdapter) {
  ASSERT_NO_FATAL_FAILURE(ApplyManual());
  ASSERT_EQ(network.Sent().size(), 1u);
  // The record of SetUp has a static address but no gateway and DNS off, which explains the empty
  // gateway and the empty server in the line.
  EXPECT_EQ(Describe(network.Sent()[0]), "on manual bal-01 10.0.0.5 255.255.255.0  [] []");
  EXPECT_EQ(Stored().dhcpOn, 0);
}

// Page 243 made manual and confirmed; the adapter refuses static settings, and with
// neither it refuses the old ones too. The stored Ethernet settings are back to those of
// before the commit either way; the adapter is given them again, and the page says what
// happened.
TEST_F(EthernetPages, ARefusedApplyPutsTheStoredSettingsBackAndSaysSo) {
  struct Row {
    // refusesAll decides whether the second attempt, with the old DHCP settings, is taken as well.
    // That changes the message's argument and its text, but not what is sent or stored.
    const char* name;
    bool refusesAll;
    std::string message;
    std::string text;
  };
  const Row rows[] = {
      {"the previous settings taken again", false,
       "SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen 1",
       "The network did not accept the Ethernet settings.<br></br><br></br>The previous settings are kept."},
      {"the previous settings refused as well", true,
       "SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen 0",
       "The network did not accept the Ethernet settings."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto before = Interfaces(true, true);
    // The Bluetooth name lies in the same record, so the byte comparison further down also shows
    // that putting the Ethernet settings back does not harm it.
    Copy(before.bluetoothName, sizeof before.bluetoothName, "BAL-BT-7");
    Store(before);
    Manager()->dropParameterSnapshotArray();
    network.sent.clear();
    // With accept true this refuses the manual configuration but takes DHCP again; with accept
    // false both are refused.
    network.refuseStatic = true;
    network.accept = !row.refusesAll;
    calls.Clear();
    ASSERT_NO_FATAL_FAILURE(ApplyManual());
    // Evaluated in place, so the test compares readable lines instead of structs.
    const Strings sent = [&] {
      Strings described;
      for (const Record& r : network.Sent()) described.push_back(Describe(r));
      return described;
    }();
    // First the new settings, then the previous ones. The order shows that the old settings are
    // sent only as an answer to the refusal.
    EXPECT_EQ(sent, (Strings{"on manual bal-01 10.0.0.5 255.255.255.0  [] []",
                             "on dhcp bal-01 10.0.0.5 255.255.255.0  [] []"}));
    const auto after = Stored();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "stored as before the commit";
    // The 1 or 0 at the end of the entry says whether the previous settings are in force again,
    // and the text adds its second sentence only for 1.
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen"),
              Strings{row.message});
    EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen").empty());
    auto* notes = HMI::SCR_NotificationDataHandler_C::Instance();
    EXPECT_EQ(notes->levelProperty(2, "MessageContentTitleText").toString().toStdString(), "Settings not applied");
    EXPECT_EQ(notes->BottomLevelMessageTextTop().toStdString(), row.text);
    // The message would otherwise still be open when the next row starts its pages.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

TEST_F(EthernetPages, AnApplyGivenUpByTheWatchdogSaysTheSettingsAreStillBeingApplied) {
  // 200 ms is well below the two seconds a held call waits, so the watchdog runs out while the
  // call is still stuck.
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(200);
  network.hold = true;
  calls.Clear();
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(250, true);
  const bool left = WaitForPage(172);
  // The call is let go and the watchdog setting undone before the first ASSERT, since a failing
  // ASSERT leaves the test at once and would skip both.
  network.Unhold();
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
  ASSERT_TRUE(left);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showSettingsStillApplyingMessageScreen"});
}

// A network call that hangs past the watchdog: the page leaves at once, without waiting
// for its worker, which ends on its own once the call returns; the late refusal changes
// nothing (the settings are not put back, nothing is sent again, no further message).
TEST_F(EthernetPages, AnApplyGivenUpOnAHungCallLeavesAtOnceAndDropsTheLateAnswer) {
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(500);
  // Longer than the ten-second waits below, so the call cannot come back by itself during them and
  // be taken for a quick exit of the page.
  network.holdLimit = std::chrono::seconds(20);
  network.hold = true;
  // Makes the late answer a refusal, because the configuration sent is a manual one. A timely
  // refusal would store and send the old settings again; this one must not.
  network.refuseStatic = true;
  ASSERT_NO_FATAL_FAILURE(MakeManual());
  calls.Clear();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 250);
  // A QPointer turns null when its object is destroyed, which lets the test wait for the end of
  // the page without touching a deleted presenter.
  QPointer<HMI::SCR_EthernetConnectApplyPresenter_C> page = Current<HMI::SCR_EthernetConnectApplyPresenter_C>();
  ASSERT_FALSE(page.isNull());
  QElapsedTimer sinceGiveUp;
  // Starts the clock at the moment the watchdog gives up, so the time before that does not count.
  // isValid() is false until then, which also serves as the sign to wait for.
  QObject::connect(&page->job(), &HMI::SCR_BusyApplyJob_C::watchdogExpired, [&] { sinceGiveUp.start(); });
  const bool gaveUp = QTest::qWaitFor([&] { return sinceGiveUp.isValid(); }, 10000);
  // Page 250 is gone once its presenter is: it was retired when page 172 came back.
  const bool gone = QTest::qWaitFor([&] { return page.isNull(); }, 10000);
  // Read directly after the presenter is gone: the time from giving up to the end of the page. Had
  // the page waited for its worker, it would be far above the limit of 100 ms checked below.
  const qint64 leftAfterMs = sinceGiveUp.isValid() ? sinceGiveUp.elapsed() : -1;
  // Both values are taken before the call is released. They show that the page left while the call
  // still hung, and what the store held before the late answer.
  const bool stillCalling = network.Calling();
  const auto committed = Stored();
  network.Unhold();
  // The worker outlives its page, so the test waits until none is left. Only then has the late
  // answer been dealt with and can its effects be checked.
  const bool ended = QTest::qWaitFor([] { return HMI::SCR_BusyApplyJob_C::LiveWorkersForTest() == 0; }, 10000);
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
  ASSERT_TRUE(gaveUp);
  ASSERT_TRUE(gone);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_LT(leftAfterMs, 100) << "page 172 came after page 250's worker";
  EXPECT_TRUE(stillCalling) << "the call returned before the page left";
  EXPECT_TRUE(ended) << "the given-up worker did not end";
  // A single configuration: the late refusal did not lead to a second call with the old settings.
  EXPECT_EQ(network.Sent().size(), 1u);
  const auto after = Stored();
  // 0 is the manual choice that page 243 committed. It stays, because the page gave up before it
  // knew the answer.
  EXPECT_EQ(after.dhcpOn, 0) << "the late refusal put the settings back";
  EXPECT_EQ(std::memcmp(&committed, &after, sizeof after), 0);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showSettingsStillApplyingMessageScreen"});
}

// Ethernet switched off with a network printer configured, and the adapter's answer comes
// after the watchdog gave page 250 up: the late success still detaches the printer, as a
// timely one does, unless a later apply has started meanwhile (here one switching
// Ethernet on again), which leaves the devices to that apply.
TEST_F(EthernetPages, ALateSuccessSwitchingEthernetOffDetachesTheNetworkPrinterUnlessALaterApplyRan) {
  const CFG_DeviceSettings_All_ST table = PrinterOnTheNetworkFootSwitchOnUsb();
  const auto* raw = reinterpret_cast<const uint8_t*>(&table);
  const Bytes before(raw, raw + sizeof table);
  // Reads the stored device table as a struct. It is used again and again while waiting, as the
  // detaching may come some time after the answer.
  const auto read = [] {
    const Bytes bytes = SnapshotTest::MainSettingSnapshots::Stored(60025, sizeof(CFG_DeviceSettings_All_ST));
    CFG_DeviceSettings_All_ST entries{};
    std::memcpy(&entries, bytes.data(), std::min(bytes.size(), sizeof entries));
    return entries;
  };
  for (bool laterApply : {false, true}) {
    SCOPED_TRACE(laterApply ? "a later apply" : "no later apply");
    // Each turn needs the printer attached again, since the first turn is expected to detach it.
    SnapshotTest::MainSettingSnapshots::Store(60025, before);
    Store(Interfaces(false, true));
    network.sent.clear();
    HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(500);
    network.holdLimit = std::chrono::seconds(20);
    // Holds just the first call. The later apply is call number two and passes although hold is
    // still true, so it can finish while the first one hangs.
    network.holdCalls = 1;
    network.hold = true;
    calls.Clear();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(250, true);
    GuiTest::Flush();
    const bool gaveUp = WaitForPage(172);
    const bool stillCalling = network.Calling();
    // Taken while the call is still held, to show that the devices are not detached on the mere
    // attempt.
    const Bytes atGiveUp = SnapshotTest::MainSettingSnapshots::Stored(60025, sizeof table);
    // Undone before the later apply, which is meant to end in the ordinary way and not through the
    // short watchdog.
    HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
    bool later = true;
    if (laterApply) {
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
      // The later apply has Ethernet on, so the printer on the network is wanted again by the time
      // the first answer arrives.
      Store(Interfaces(true, true));
      manager->showScreen(250, true);
      GuiTest::Flush();
      later = WaitForPage(172);
    }
    // Released only after the later apply has returned to page 172. This order is the point of the
    // second turn: the old success comes in last and must not act.
    network.Unhold();
    const bool ended = QTest::qWaitFor([] { return HMI::SCR_BusyApplyJob_C::LiveWorkersForTest() == 0; }, 10000);
    GuiTest::Flush();
    ASSERT_TRUE(gaveUp);
    ASSERT_TRUE(stillCalling) << "the call returned before the page left";
    ASSERT_TRUE(later) << "the later apply did not end";
    ASSERT_TRUE(ended) << "the given-up worker did not end";
    EXPECT_EQ(atGiveUp, before) << "the devices changed before the answer";
    ASSERT_EQ(network.Sent().size(), laterApply ? 2u : 1u);
    EXPECT_FALSE(network.Sent()[0].ethernetEnabled);
    if (laterApply) {
      EXPECT_EQ(SnapshotTest::MainSettingSnapshots::Stored(60025, sizeof table), before);
    } else {
      // Waits for the table to change instead of reading it once, because the worker's end does
      // not say that the detaching has been done.
      EXPECT_TRUE(QTest::qWaitFor([&] { return read().entries[0].active == 0; }, 10000)) << "the printer stayed";
      const auto detached = read();
      EXPECT_EQ(detached.entries[0].interfaceType, 0);
      EXPECT_EQ(std::string(detached.entries[0].ipAddress), "...");
      EXPECT_EQ(detached.entries[1].active, 1);
      EXPECT_EQ(detached.entries[1].interfaceType, CFG_INTERFACE_USB);
    }
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
              Strings{"SCR_MessagePresenter_C::showSettingsStillApplyingMessageScreen"});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // The double is shared by both turns, so its hold settings go back to their defaults.
    network.holdCalls = SIZE_MAX;
    network.hold = false;
  }
}

// ---------------------------------------------------------------- pages 245 and 252

TEST_F(EthernetPages, NamePagesDeleteToEmptyAndRefuseA25thCharacter) {
  for (int page : {245, 252}) {
    SCOPED_TRACE(page);
    auto record = Interfaces(true, false);
    // Both pages start from the same text, so the same six Del presses empty either of them.
    Copy(record.bluetoothName, sizeof record.bluetoothName, "bal-01");
    Manager()->dropParameterSnapshotArray();
    Store(record);
    OpenName(page);
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("bal-01"));
    EXPECT_EQ(Keys()->SpecialKeyboardContentTitleMainText().toStdString(),
              page == 245 ? "Host name" : "Bluetooth identification");
    // One press per character of "bal-01". The emptied input shows the hint with the allowed
    // length, and its check has failed.
    for (int i = 0; i < 6; ++i) InputBar(kDel);
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QString());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1…24 characters"));
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_FALSE(Keys()->SpecialKeyboardSaveButtonActive());
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), page) << "an empty name cannot be confirmed";

    // The letters a to x are 24 characters, the full length allowed, and can still be saved.
    Type(QStringLiteral("abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(Name(page), "abcdefghijklmnopqrstuvwx");
    EXPECT_TRUE(Keys()->SpecialKeyboardSaveButtonActive());
    Type(QStringLiteral("y"));
    // The refused y appears neither in the input nor in the snapshot, yet the check's status turns
    // false to show that a key was dropped.
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(Name(page), "abcdefghijklmnopqrstuvwx") << "the 25th is not written";
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    Press(kConfirm);
    EXPECT_NE(manager->getCurrentScreenID(), page);
    // Page 251 is not built yet: only page 243 holds level 1 below.
    if (page == 245) EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
    // Read after the page is closed: the name has been handed down and the refused character has
    // not come along.
    EXPECT_EQ(Name(page), "abcdefghijklmnopqrstuvwx");
  }
}

TEST_F(EthernetPages, NamePagesRefuseAccentedLettersPast24Bytes) {
  for (int page : {245, 252}) {
    SCOPED_TRACE(page);
    Manager()->dropParameterSnapshotArray();
    Store(Interfaces(true, false));
    OpenName(page);
    InputBar(kFastDel);
    // The limit counts bytes, not letters: U+00E9 takes two bytes in UTF-8, so twelve of them fill
    // the 24 although only twelve characters are shown.
    Type(QString(12, QChar(0x00E9)));  // 24 bytes
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue().size(), 12);
    Type(QString(QChar(0x00E9)));
    EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue().size(), 12) << "the 13th would take 26 bytes";
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  }
}

TEST_F(EthernetPages, TheHostNameMustPassTheNameCheckTheBluetoothNameNeedNot) {
  // The same three names that the apply on page 250 refuses, so the host name page stops them
  // before they are stored.
  const char* names[] = {"my host", "a_b", "-x"};
  for (int page : {245, 252}) {
    for (const char* name : names) {
      SCOPED_TRACE(std::to_string(page) + " " + name);
      Manager()->dropParameterSnapshotArray();
      Store(Interfaces(true, false));
      OpenName(page);
      InputBar(kFastDel);
      Type(QString::fromUtf8(name));
      EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QString::fromUtf8(name));
      // The text can be typed on both pages; the difference lies in saving. Confirm does nothing
      // on page 245 and leaves page 252 with the name taken over.
      EXPECT_EQ(Keys()->SpecialKeyboardSaveButtonActive(), page == 252);
      Press(kConfirm);
      if (page == 245) {
        EXPECT_EQ(manager->getCurrentScreenID(), 245);
      } else {
        EXPECT_NE(manager->getCurrentScreenID(), 252);
        EXPECT_EQ(Name(252), name);
      }
    }
  }
  // A fitting host name goes back to page 243 and into level 1.
  Manager()->dropParameterSnapshotArray();
  Store(Interfaces(true, false));
  OpenName(245);
  InputBar(kFastDel);
  Type(QStringLiteral("bal-02"));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 243);
  EXPECT_EQ(Name(245), "bal-02");
  EXPECT_EQ(Build()[0], Item(0, "Host name", "bal-02", kAE));
}

TEST_F(EthernetPages, TheMoreControlShowsTheWholeName) {
  OpenName(245);
  // Opens page 454 over the keyboard page, with the full text and the title of the page it came
  // from.
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_InputControlMore);
  EXPECT_EQ(manager->getCurrentScreenID(), 454);
  EXPECT_EQ(Keys()->inputControlMoreString(), QStringLiteral("bal-01"));
  EXPECT_EQ(Keys()->inputControlMoreScreenCenterTitleStr(), QStringLiteral("Host name"));
}

}  // namespace

// ---------------------------------------------------------------- page 251

namespace {

// Record number of the device table, which these tests compare as raw bytes.
constexpr uint16_t kDevices = 60025;

CFG_InterfaceSettings_All_ST BluetoothInterfaces(bool on) {
  auto record = Interfaces(true, true);
  // Ethernet and DHCP are on here too, so what changes in a Bluetooth test is down to the
  // Bluetooth fields.
  record.bluetoothOn = on ? 1 : 0;
  Copy(record.bluetoothName, sizeof record.bluetoothName, "BAL-BT-7");
  return record;
}

// Four entries: a Bluetooth printer, a USB storage, a Bluetooth barcode reader left
// disabled and a network printer.
CFG_DeviceSettings_All_ST DeviceTable() {
  CFG_DeviceSettings_All_ST table{};
  table.footSwitchFeature = CFG_FOOTSWITCH_TARE;
  table.footSwitchOn = 1;
  // Fills the Bluetooth address and pairing code in each of the four entries, even those on USB or
  // the network. The byte comparisons can then show that detaching leaves these fields alone.
  const auto entry = [](int active, CFG_DeviceInterfaceType_E interface, CFG_DeviceType_E type, const char* ip) {
    CFG_DeviceInfo_ST e{};
    e.active = static_cast<uint8_t>(active);
    e.interfaceType = interface;
    e.deviceType = type;
    Copy(e.ipAddress, sizeof e.ipAddress, ip);
    Copy(e.bluetoothAddress, sizeof e.bluetoothAddress, "00:1A:7D:DA:71:13");
    Copy(e.bluetoothPairingCode, sizeof e.bluetoothPairingCode, "4321");
    return e;
  };
  table.entries[0] = entry(1, CFG_INTERFACE_BLUETOOTH, CFG_DEVICE_PRINTER, "");
  table.entries[1] = entry(1, CFG_INTERFACE_USB, CFG_DEVICE_USB_STORAGE, "");
  // Has the Bluetooth interface but is not active. Detaching must skip it, so it tells a check of
  // both fields from a check of the interface alone.
  table.entries[2] = entry(0, CFG_INTERFACE_BLUETOOTH, CFG_DEVICE_BARCODE_READER, "");
  table.entries[3] = entry(1, CFG_INTERFACE_NETWORK, CFG_DEVICE_PRINTER, "10.0.0.9");
  return table;
}

template <typename Record>
Bytes Raw(const Record& record) {
  const auto* raw = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(raw, raw + sizeof record);
}

// Adds Bluetooth settings and a device table to the Ethernet set-up. The network double stays in
// place, and page 251 is opened over 172, to which it returns.
class BluetoothPage : public EthernetPages {
 protected:
  void SetUp() override {
    EthernetPages::SetUp();
    if (HasFatalFailure()) return;
    // Replaces the record the base SetUp has just stored; no page has been opened since then, so
    // no snapshot holds the old one.
    Store(BluetoothInterfaces(true));
    SnapshotTest::MainSettingSnapshots::Store(kDevices, Raw(DeviceTable()));
  }
  void Open251() {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(251, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 251);
    // Hands the page its container. Later changes of the switch and of the printer's connection
    // are drawn into the same one, so the tests can read list without building again.
    Build();
  }
  static Bytes StoredDevices() {
    return SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST));
  }
};

}  // namespace

TEST_F(BluetoothPage, TheListFollowsTheSwitchAndWhatUsesBluetooth) {
  // The common start of the printer's row; the connection text and its icon follow in the table
  // below.
  const std::string printer = "createLeftIconLabelValueRightIconNewItem|1|qrc:///icons/printer_header|Printer|";
  struct Row {
    const char* name;
    bool on;
    std::vector<CFG_DeviceType_E> devices;
    std::vector<CFG_ServiceType_E> services;
    bool connected;
    Strings rows;
  };
  // The printer's row depends on something using Bluetooth, not on the switch: it appears for a
  // service alone and with Bluetooth off. The row saying that nothing is available needs the
  // switch on, and with the switch off and no users only the identification is left.
  const Row rows[] = {
      {"on, nothing on Bluetooth",
       true,
       {},
       {},
       false,
       {Item(0, "Bluetooth identification", "BAL-BT-7", kAE),
        "createLabelOnlyNewItem|1|No device/service available|1"}},
      {"off, nothing on Bluetooth: the greyed identification alone",
       false,
       {},
       {},
       false,
       {Item(0, "Bluetooth identification", "BAL-BT-7", kIN)}},
      {"on, a connected printer",
       true,
       {CFG_DEVICE_PRINTER},
       {},
       true,
       {Item(0, "Bluetooth identification", "BAL-BT-7", kAE), printer + "Connected|qrc:///icons/connection_header|1"}},
      {"off, a service on Bluetooth",
       false,
       {},
       {CFG_SERVICE_KVEL},
       false,
       {Item(0, "Bluetooth identification", "BAL-BT-7", kIN),
        printer + "Disconnected|qrc:///icons/connection_broken_header|1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Manager()->dropParameterSnapshotArray();
    Store(BluetoothInterfaces(row.on));
    // Set before the page opens, because the rows are built from what the links say at that
    // moment.
    links().bluetoothDevices = row.devices;
    links().bluetoothServices = row.services;
    links().bluetoothPrinter = row.connected;
    Open251();
    EXPECT_EQ(GuiTest::Rows(list), row.rows);
    EXPECT_EQ(Data()->GetContentOnoffChanged(), row.on);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  }
}

TEST_F(BluetoothPage, ThePrintersConnectionFollowsEventEightyThree) {
  links().bluetoothDevices = {CFG_DEVICE_PRINTER};
  links().bluetoothPrinter = false;
  Open251();
  // The page keeps the container QML handed it; the rebuild goes there.
  ASSERT_EQ(GuiTest::Rows(list).size(), 2u);
  EXPECT_NE(GuiTest::Rows(list)[1].find("|Disconnected|"), std::string::npos);
  links().bluetoothPrinter = true;
  // The event only tells the page to look again. The same number is sent for both changes, and the
  // new state comes from the links, which is why they are set before each call.
  Current<HMI::SCR_BluetoothTopLevelPresenter_C>()->handleBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(83));
  ASSERT_EQ(GuiTest::Rows(list).size(), 2u);
  EXPECT_NE(GuiTest::Rows(list)[1].find("|Connected|"), std::string::npos);
  links().bluetoothPrinter = false;
  Current<HMI::SCR_BluetoothTopLevelPresenter_C>()->handleBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(83));
  EXPECT_NE(GuiTest::Rows(list)[1].find("|Disconnected|"), std::string::npos);
}

TEST_F(BluetoothPage, SwitchingOffWithAPrinterAsksAndConfirmingDetachesTheDevicesAndLeavesTheServices) {
  // Both a device and a service use Bluetooth. The message names both, but confirming treats them
  // differently, as the last two comparisons show.
  links().bluetoothDevices = {CFG_DEVICE_PRINTER};
  links().bluetoothServices = {CFG_SERVICE_KVEL};
  CFG_VoshServices_All_ST services{};
  services.kvelOn = 1;
  // Two services are set to Bluetooth and one to the network, all switched on, so a change to any
  // of them would show in the byte comparison.
  services.kvelInterface = CFG_INTERFACE_BLUETOOTH;
  services.trovanelleOn = 1;
  services.trovanelleInterface = CFG_INTERFACE_NETWORK;
  services.dropToCursorOn = 1;
  services.dropToCursorInterface = CFG_INTERFACE_BLUETOOTH;
  services.fileShareOn = 1;
  SnapshotTest::MainSettingSnapshots::Store(kServices, Raw(services));

  Open251();
  Switch(false);
  ASSERT_EQ(InUse().size(), 1u);
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextCenterColum1(),
            (QStringList{"Printer", "QZ-KVEL service"}));
  EXPECT_TRUE(Current<HMI::SCR_BluetoothTopLevelPresenter_C>()->switchOn());
  EXPECT_EQ(StoredDevices(), Raw(DeviceTable())) << "nothing changes before the message is confirmed";

  ConfirmMessage();
  EXPECT_TRUE(WaitForPage(172));
  EXPECT_EQ(Stored().bluetoothOn, 0);
  EXPECT_EQ(std::string(Stored().bluetoothName), "BAL-BT-7");
  auto expected = DeviceTable();
  // Entry 0 is the one active Bluetooth device, and it ends up inactive with the USB interface.
  // Entry 2 is on Bluetooth but already off and so keeps its interface, and the network printer in
  // entry 3 is not concerned.
  expected.entries[0].active = 0;
  expected.entries[0].interfaceType = CFG_INTERFACE_USB;
  EXPECT_EQ(StoredDevices(), Raw(expected)) << "only the enabled Bluetooth entry, every other byte as it was";
  EXPECT_EQ(SnapshotTest::MainSettingSnapshots::Stored(kServices, sizeof services), Raw(services))
      << "the host services on Bluetooth are left as they are";
}

TEST_F(BluetoothPage, OffAndOnAgainWritesTheSettingsAndDetachesNothing) {
  Open251();
  Switch(false);
  // Nothing is reported on Bluetooth, so the switch goes off without a question, and the row about
  // missing devices disappears with it.
  EXPECT_EQ(GuiTest::Rows(list), (Strings{Item(0, "Bluetooth identification", "BAL-BT-7", kIN)}));
  Switch(true);
  // The snapshot counts as modified although the value is the same as at the start. Confirm
  // therefore stores the record, but since Bluetooth is on in it, no device is detached.
  EXPECT_TRUE(Snapshot()->isModified());
  Press(kConfirm);
  EXPECT_TRUE(WaitForPage(172));
  EXPECT_EQ(Stored().bluetoothOn, 1);
  EXPECT_EQ(StoredDevices(), Raw(DeviceTable()));
}

TEST_F(BluetoothPage, WithoutTheRightTheSwitchStaysAndConfirmCommitsNothing) {
  Open251();
  // The switch goes off while the user still has the right; the login then takes it away with the
  // edit pending. Confirm must check again: it stays on page 251 and stores nothing.
  Switch(false);
  ASSERT_NO_FATAL_FAILURE(LogIn(true, {{95, 0}}));
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 251);
  EXPECT_EQ(Stored().bluetoothOn, 1);
  EXPECT_EQ(StoredDevices(), Raw(DeviceTable()));
  // Neither direction works without the right, so the pending off remains as it is.
  Switch(true);
  EXPECT_FALSE(Current<HMI::SCR_BluetoothTopLevelPresenter_C>()->switchOn());
}
