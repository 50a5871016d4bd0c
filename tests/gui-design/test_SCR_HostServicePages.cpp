// The host-service pages through the screen manager and its QML root: the service pages
// on the real host-services snapshot, the stored records in the sandbox's store (user
// data 50110 and the device list 60025), so that the port and interface checks of the
// setting access answer from the same records; the publishing transfer record 60241 on
// the access doubles with its writes recorded; the network and Bluetooth links and the
// adapter list on the device access double. The apply pages' worker runs on a clock of
// the test's own, which advances on each pause instead of sleeping.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "UserScreensFixture.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/utils/UTL_DataOwner.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_HostServiceApplyPresenters.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_HostServiceSettingPresenters.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_ServiceBluetoothPresenters.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_ServiceParameterPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"

namespace {

using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_VoshServiceSettingSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Services = BalanceBusiness::CFG_VoshServices_All_ST;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr Key kCancel = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr Key kHome = GUI_QMLDefinitions_C::QML_KeyEvent_E_Home;
constexpr uint16_t kServicesItem = 50110;
constexpr uint16_t kTransferItem = 60241;
constexpr uint16_t kDeviceItem = 60025;

// The data handler, the keyboard and the snapshot manager are shared instances that outlive a
// single test. What one test leaves in them is there for the next, so the fixture resets the
// snapshots both before and after each test.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }
QString MessageText() { return HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(); }

// The worker's clock: each pause moves it on by its length at once. A closed gate holds
// the pauses until it opens (at most 10 s), so that a test can act while the page is busy.
class SteppedClock final : public HMI::SCR_ServiceApplyClock_I {
 public:
  // Time stands still between pauses: the value is the clock's epoch plus the pauses so far, so
  // two calls with no pause between them return the same instant. The lock is needed because the
  // worker pauses on its own thread while the test reads.
  std::chrono::steady_clock::time_point now() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::chrono::steady_clock::time_point{} + m_elapsed;
  }
  bool pause(std::chrono::milliseconds duration) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The wait gives up the mutex, so now(), elapsed() and open() still work while a pause is
    // held. The predicate is tested first, so an open gate costs no real time. The result is
    // ignored: after 10 s the pause goes on even with the gate closed, and a test that forgets to
    // open it cannot hang.
    m_gate.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
    // The time moves on only after the gate has let the pause through. While the gate is closed,
    // elapsed() and pauses() therefore still show the state before the held pause.
    m_elapsed += duration;
    ++m_pauses;
    return true;
  }
  std::chrono::milliseconds elapsed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_elapsed;
  }
  int pauses() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pauses;
  }
  // Closing acts on pauses that have yet to pass the gate, so it has to come before the key press
  // that starts the worker. Nobody needs waking, as no waiter can go on because of it.
  void close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
  }
  void open() {
    {
      // The inner scope releases the mutex before the notification, so a woken pause can take it
      // at once. Changing the flag under the lock keeps a waiter from missing the change between
      // its test and its sleep.
      std::lock_guard<std::mutex> lock(m_mutex);
      m_open = true;
    }
    m_gate.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_gate;
  std::chrono::milliseconds m_elapsed{0};
  int m_pauses{0};
  bool m_open{true};
};

// One service's switch, interface and port as the tests write them. A default channel is off on
// interface 0 with port 8001, which cannot clash with another service as long as it stays off.
struct Channel {
  bool on{false};
  // As the rows expected below show, 0 is USB-C, 1 the USB-RS232 converter, 2 the network and 3
  // Bluetooth.
  int interface { 0 };
  uint16_t port{8001};
};

// The host-services record: the command service, Trovanelle, Vosh and drop to cursor.
Bytes ServicesRecord(Channel kvel, Channel qtv = {}, Channel vosh = {false, 2, 8003}, Channel drop = {}) {
  // Value initialisation zeroes the fields that are not set below, such as the line end of
  // Trovanelle and the command set of Vosh. The parameter lists rely on this: they expect entry 0
  // of both to be checked.
  Services s{};
  s.kvelOn = kvel.on;
  s.kvelInterface = kvel.interface;
  s.kvelPort = kvel.port;
  // The serial values are fixed, so that a page on the converter has known rows: 6 is listed as
  // 9600 bps, 3 as 8/No and line end 0 as <CR><LF>.
  s.kvelBaudrate = 6;
  s.kvelBitsParity = 3;
  s.kvelLineEnd = 0;
  s.trovanelleOn = qtv.on;
  s.trovanelleInterface = qtv.interface;
  s.trovanellePort = qtv.port;
  s.trovanelleBaudrate = 6;
  s.trovanelleBitsParity = 3;
  // Only the switch and the port of this channel go into the record. Its interface number is not
  // used, so {true, 0, 8003} and {true, 2, 8003} give the same bytes.
  s.voshOn = vosh.on;
  s.voshPort = vosh.port;
  // Here it is the port that is left out: only the switch and the interface are taken from the
  // channel.
  s.dropToCursorOn = drop.on;
  s.dropToCursorInterface = drop.interface;
  Bytes bytes(sizeof s);
  std::memcpy(bytes.data(), &s, sizeof s);
  return bytes;
}

// The publishing transfer record: "Transfer data" and its service.
Bytes Transfer(bool on, int32_t service) {
  // The record is built by offset: byte 0 is the switch and the service number stands at byte 8.
  // Transfer(true, 1) has a 1 in byte 0, the number 1 in bytes 8 to 11 and zeros elsewhere.
  // Service 1 is the one that the command service's page reacts to.
  Bytes bytes(64, 0);
  bytes[0] = on ? 1 : 0;
  std::memcpy(bytes.data() + 8, &service, sizeof service);
  return bytes;
}

// The device list with one in-use device of the type on the interface.
Bytes DeviceList(int type, int interface) {
  // The list starts as zeros, which stands for no device in use; the tests store Bytes(1000, 0)
  // for just that. The first entry has its in-use mark at byte 8, its interface at 12 and its type
  // at 16. DeviceList(1, 1) is a printer on the converter.
  Bytes bytes(1000, 0);
  bytes[8] = 1;
  std::memcpy(bytes.data() + 12, &interface, 4);
  std::memcpy(bytes.data() + 16, &type, 4);
  return bytes;
}

// The tests share one course: Store() writes the records, Open() shows a service page that reads
// them, Switch(), Press() or a click edits the snapshot copy, and Stored() or Level() tells
// whether the edit was saved or only kept in the copy. Recorded calls pile up, so a test clears
// them just before the step it wants to check.
class HostServicePages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal failure in the base's SetUp returns only from that function. Without this check the
    // lines below would go on with a manager or doubles that may not have been set up.
    if (HasFatalFailure()) return;
    // A copy left at level 1 by an earlier test could be taken for this test's own.
    Snapshots()->dropParameterSnapshotArray();
    // The clock has to be in place before an apply page starts, or its worker would not run on the
    // stepped time and the checks on pauses and elapsed time would not hold.
    HMI::SCR_HostServiceApplyBase_C::SetClockForTest(&clock);
    doubles.devices.links = GuiTest::DeviceLinks{};
    doubles.settings.recordedWrites.insert(kTransferItem);
    // Transfer is off to begin with, so switching off a service raises no question. Tests that
    // need the question put their own record here; writing to the map directly leaves no entry in
    // the recorded calls.
    doubles.settings.items[kTransferItem] = Transfer(false, 0);
    // With the services off and no device in use, no port or interface is held. A test then adds
    // only the holder it is about.
    Store(kServicesItem, ServicesRecord({}));
    Store(kDeviceItem, Bytes(1000, 0));
    LogIn(false);
  }
  void TearDown() override {
    // The gate opens first, because a test that failed while it was closed may still have a worker
    // waiting in a pause. That worker can then finish while the page is being left.
    clock.open();
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // The page under test is left before the snapshots are dropped, so that it is no longer the
    // current page when its copy goes.
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
    // The apply pages were given a plain pointer to a member of this fixture. It is taken back
    // here because the clock is destroyed with the fixture, soon after TearDown.
    HMI::SCR_HostServiceApplyBase_C::SetClockForTest(nullptr);
    UserScreens::TearDown();
  }

  static void Store(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    // The rest of the value is zeroed because a record is usually shorter than the buffer. The
    // length is not checked, so a record must fit into BALTypes.
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    // A failed ASSERT returns from Store() only and the test carries on, so the item number is
    // printed to show which record is missing. The value 1 is what a successful write returns
    // here.
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
  }
  // This reads the saved record from the data owner and not the snapshot, so an edit that was made
  // but not confirmed does not show up. It checks with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  static Services Stored() {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    EXPECT_TRUE(BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kServicesItem, *value, length));
    Services s{};
    std::memcpy(&s, value->bytes, sizeof s);
    return s;
  }
  // The links are optional in the double and are dereferenced without a check. SetUp gives them a
  // value, so this may be called only after it.
  GuiTest::DeviceLinks& links() { return *doubles.devices.links; }

  // A service page as the Services tab opens it, above page 172.
  template <typename Page>
  Page* Open(int servicesType, int page) {
    // Page 172 is shown first so that the service page has it underneath: leaving by Back, or by a
    // confirm that succeeds, is then expected to end on 172.
    manager->showScreen(172, true);
    GuiTest::Flush();
    // The type and the page have to match: 0 goes with page 198, 2 with 201, 3 with 203 and 4 with
    // 204.
    HMI::SCR_ServicesDataHandler_C::Instance()->setServicesType(
        static_cast<BalanceBusiness::VoshServicesItem_E>(servicesType));
    manager->showScreen(page, true);
    GuiTest::Flush();
    return List<Page>();
  }
  // The current page, its rows rebuilt into the recording container.
  template <typename Page>
  Page* List() {
    // The cast also works for a common base, which lets one loop handle several pages. If another
    // page is showing, the failure names its number and the caller gets null, so callers assert on
    // the result before using it.
    auto* page = dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    if (page == nullptr) return nullptr;
    // The container keeps what it was given before. Without the clear, a second listing would be
    // appended to the first and the row comparisons would fail.
    rows.calls.clear();
    page->createContentItems(&rows, kTab1);
    return page;
  }
  // A parameter page opened from the service page's row.
  template <typename Page>
  Page* OpenRow(int row) {
    // The row is the position in the current list, so its meaning depends on the interface. On the
    // command service's page, row 2 is the port on the network but the baud rate on the converter.
    Data()->contentItemClicked(row);
    GuiTest::Flush();
    return List<Page>();
  }
  // Level 1 is the service page's copy and level 2 that of a parameter page opened from it. The
  // result is null if the level holds no snapshot or one of another type, so tests that expect a
  // page change in between assert on it first.
  SCR_VoshServiceSettingSnapshot_C* Level(unsigned char level) {
    return dynamic_cast<SCR_VoshServiceSettingSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  // This goes in through the data handler, as the title's switch does, so the page can refuse the
  // change or ask first. A test must therefore check the outcome and not assume that the switch
  // has moved.
  void Switch(bool on) {
    Data()->contentTitleOnOffSwitch(on);
    GuiTest::Flush();
  }
  // The entries are the presenter's show calls since the last Clear(), with their arguments after
  // the name. Calls to hideAll() do not match the prefix and need no clearing.
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
  bool WaitFor(int page) {
    // The deadline is real time, not the stepped clock, and is longer than the 10 s that a closed
    // gate can hold a pause. The loop handles events in slices of 20 ms, because the worker's end
    // reaches the screen manager through this thread.
    QDeadlineTimer deadline(20000);
    while (manager->getCurrentScreenID() != page && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
    GuiTest::Flush();
    // The page is read again after the flush, so an event still in the queue that leads away from
    // the page makes this false.
    return manager->getCurrentScreenID() == page;
  }

  SteppedClock clock;
  RecordingContainer rows;
};

// ---------------------------------------------------------------- page 198

TEST_F(HostServicePages, TheCommandServiceListsTheRowsOfItsInterface) {
  // In the expected rows the last field is 0 while the switch is on and 3 while it is off. The off
  // case also shows that a Bluetooth interface adds neither a port nor serial parameters.
  const struct {
    const char* name;
    Channel kvel;
    Strings rows;
  } cases[] = {
      {"network, on",
       {true, 2, 8001},
       {"createLabelValueNewItem|0|Interface|Network|0", "createLabelValueNewItem|1|Command set|QZ-KVEL|0",
        "createLabelValueNewItem|2|Port|8001|0"}},
      {"converter, on",
       {true, 1},
       {"createLabelValueNewItem|0|Interface|USB-RS232 converter|0", "createLabelValueNewItem|1|Command set|QZ-KVEL|0",
        "createLabelValueNewItem|2|Baudrate|9600 bps|0", "createLabelValueNewItem|3|Bits/Parity|8/No|0",
        "createLabelValueNewItem|4|Data flow|None|0", "createLabelValueNewItem|5|Stop bit|1 bit|0",
        "createLabelValueNewItem|6|Line end|<CR><LF>|0"}},
      {"bluetooth, off",
       {false, 3},
       {"createLabelValueNewItem|0|Interface|Bluetooth|3", "createLabelValueNewItem|1|Command set|QZ-KVEL|3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is stored before the page opens, since the page takes its copy then. The Back at
    // the end of each round leaves that copy, so the next round starts from its own record.
    Store(kServicesItem, ServicesRecord(c.kvel));
    auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(rows), c.rows);
    EXPECT_EQ(Data()->contentTitleType(), 6);
    EXPECT_EQ(Data()->GetContentOnoffChanged(), c.kvel.on);
    EXPECT_EQ(page->TitleBarTopIcon().toStdString(), "qrc:///icons/remote_command_header_dark");
    Press(kBack);
  }
}

TEST_F(HostServicePages, ThePortOfAnotherNetworkServiceIsRefusedOnSwitchAndConfirm) {
  // Both services have port 8001 on the network, but the command service is off. The clash is
  // therefore met only when it is switched on.
  Store(kServicesItem, ServicesRecord({false, 2, 8001}, {true, 2, 8001}));
  auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->portAvailable());
  calls.Clear();
  Switch(true);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showPortInUseMessageScreen"});
  EXPECT_NE(MessageText().indexOf(QStringLiteral("\"8001\"")), -1) << MessageText().toStdString();
  EXPECT_FALSE(Data()->saveButtonActive());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  calls.Clear();
  // The save button is already inactive, but the key still reaches the page. The confirm has to
  // run the port check itself, show the message again and write nothing.
  Press(kConfirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showPortInUseMessageScreen"});
  EXPECT_EQ(manager->getCurrentScreenID(), 198);
  EXPECT_EQ(Stored().kvelOn, 0);
}

// Ethernet off, as a new balance has it: the command service on the network still saves,
// unchanged (switched off and on again) or switched on, and serves once the network is up.
TEST_F(HostServicePages, WithTheNetworkDownTheServiceOnTheNetworkIsSaved) {
  // A missing network is treated differently from a taken port: for this service it neither raises
  // a message nor blocks saving. The Trovanelle page further down does keep its save button
  // inactive with the network down.
  links().networkAvailable = false;
  Store(kServicesItem, ServicesRecord({true, 2, 8001}));
  auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->networkAvailable());
  EXPECT_TRUE(Data()->saveButtonActive());
  Switch(false);
  // The calls are cleared between the two switches, so that only messages from switching on again
  // count.
  calls.Clear();
  Switch(true);
  EXPECT_EQ(Messages(), Strings{});
  EXPECT_TRUE(Data()->saveButtonActive()) << "the factory's setting cannot be saved back";
  Press(kConfirm);
  ASSERT_TRUE(WaitFor(172));
  EXPECT_EQ(Stored().kvelOn, 1);

  // The second half starts from a stored off state, so that the saved 1 must come from the edit
  // and not from the record as it was.
  Store(kServicesItem, ServicesRecord({false, 2, 8001}));
  ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
  Switch(true);
  EXPECT_TRUE(Data()->saveButtonActive());
  Press(kConfirm);
  ASSERT_TRUE(WaitFor(172));
  EXPECT_EQ(Stored().kvelOn, 1);
}

TEST_F(HostServicePages, AHeldInterfaceNamesItsHolderAndKeepsConfirmOnThePage) {
  // The command service is stored switched off on an interface that something else holds, so the
  // check strikes on switching on. The first number in the converter's message tells the kind of
  // holder: 1 for the printer from the device list, 2 for Trovanelle from the services record.
  const struct {
    const char* name;
    Bytes services;
    Bytes devices;
    const char* message;
    const char* holder;
  } cases[] = {
      {"converter held by a printer", ServicesRecord({false, 1}), DeviceList(1, 1),
       "SCR_MessagePresenter_C::showRS232ServiceInterfaceInUseMessageScreen 1 1", "Printer"},
      {"converter held by Trovanelle", ServicesRecord({false, 1}, {true, 1}), Bytes(1000, 0),
       "SCR_MessagePresenter_C::showRS232ServiceInterfaceInUseMessageScreen 2 1", "Trovanelle Balance"},
      {"USB-C held by Trovanelle", ServicesRecord({false, 0}, {true, 0}), Bytes(1000, 0),
       "SCR_MessagePresenter_C::showUSBServiceInterfaceInUseMessageScreen", "Trovanelle Balance"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(kServicesItem, c.services);
    // The device list is written in each round as well. Otherwise the printer from the first case
    // would still hold the converter in the second.
    Store(kDeviceItem, c.devices);
    auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
    ASSERT_NE(page, nullptr);
    calls.Clear();
    Switch(true);
    EXPECT_EQ(Messages(), Strings{c.message});
    EXPECT_NE(MessageText().indexOf(QString::fromUtf8(c.holder)), -1) << MessageText().toStdString();
    EXPECT_FALSE(Data()->saveButtonActive());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // The inactive save button alone would let a key through.
    calls.Clear();
    Press(kConfirm);
    EXPECT_EQ(Messages(), Strings{c.message});
    EXPECT_EQ(manager->getCurrentScreenID(), 198);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Press(kBack);
  }
}

TEST_F(HostServicePages, SwitchingOffTheTransferServiceAsksThenConfirmTurnsTransferOffFirst) {
  Store(kServicesItem, ServicesRecord({true, 1}));
  doubles.settings.items[kTransferItem] = Transfer(true, 1);
  auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
  ASSERT_NE(page, nullptr);
  calls.Clear();
  Switch(false);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showServiceInUseMessageScreen 0"});
  // Until the question is answered the switch stays on and the copy unmodified, so closing the
  // message without confirming changes nothing.
  EXPECT_TRUE(page->switchOn());
  EXPECT_FALSE(Level(1)->isModified());
  // The message's confirm.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // The message's confirm is called directly with the number of the page it belongs to. Only this
  // call turns the switch, the title and the copy off; nothing is stored until the page itself is
  // confirmed.
  HMI::SCR_MessagePresenter_C::Instance()->HandleConfirmForServiceInUse(198);
  GuiTest::Flush();
  EXPECT_FALSE(page->switchOn());
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  EXPECT_FALSE(Level(1)->getQZKVELEnable());
  calls.Clear();
  Press(kConfirm);
  const Strings order = calls.StartingWithAny({"SetUserSettingData 60241", "clearUSBRS232AdapaterIDList"});
  // Stored on the converter and switched off: the adapter list goes too.
  EXPECT_EQ(order, (Strings{"SetUserSettingData 60241 0", "clearUSBRS232AdapaterIDList"}));
  EXPECT_TRUE(WaitFor(172));
  EXPECT_EQ(Stored().kvelOn, 0);
}

TEST_F(HostServicePages, ARefusedTransferWriteKeepsThePageAndSaysSo) {
  Store(kServicesItem, ServicesRecord({true, 2, 8001}));
  doubles.settings.items[kTransferItem] = Transfer(true, 1);
  doubles.settings.refusedWrites.insert(kTransferItem);
  auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
  ASSERT_NE(page, nullptr);
  // The handler is called directly to reach the state after the question has been answered,
  // without raising the question.
  page->handleContentTitleSwitchOff();
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(manager->getCurrentScreenID(), 198);
  EXPECT_EQ(Stored().kvelOn, 1);
  ASSERT_NE(Level(1), nullptr);
  // The edit survives the refused write, so the user can press Confirm again without entering it
  // anew.
  EXPECT_TRUE(Level(1)->isModified());
}

TEST_F(HostServicePages, TheAdapterListGoesOnlyWhenTheServiceLeavesTheConverter) {
  // The edits go straight into the level 1 copy instead of through the parameter pages, so only
  // the confirm is tested. In the first case the interface changes from 1 to 2; in the second only
  // the baud rate changes, from 6 to 7, and the adapters are still needed.
  const struct {
    const char* name;
    void (*edit)(SCR_VoshServiceSettingSnapshot_C&);
    bool cleared;
  } cases[] = {
      {"to the network",
       [](SCR_VoshServiceSettingSnapshot_C& s) {
         s.setQZKVELInterfaceType(static_cast<SCR_VoshServiceSettingSnapshot_C::Interface>(2));
       },
       true},
      {"kept on the converter",
       [](SCR_VoshServiceSettingSnapshot_C& s) {
         s.setQZKVELBaudrate(static_cast<SCR_VoshServiceSettingSnapshot_C::Baudrate>(7));
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(kServicesItem, ServicesRecord({true, 1, 8005}));
    ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
    c.edit(*Level(1));
    calls.Clear();
    Press(kConfirm);
    // This is checked before waiting for page 172, so the list must have been cleared by the time
    // the key press returns, not later by the worker.
    EXPECT_EQ(calls.Starting("clearUSBRS232AdapaterIDList").size(), c.cleared ? 1U : 0U);
    ASSERT_TRUE(WaitFor(172));
  }
}

TEST_F(HostServicePages, ConfirmWithoutTheRightChangesNothingAndUnchangedConfirmSkipsTheApplyPage) {
  Store(kServicesItem, ServicesRecord({false, 2, 8001}));
  auto* page = Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198);
  ASSERT_NE(page, nullptr);
  Switch(true);
  // The user changes after the edit was made, so the right has to be checked on confirming and not
  // just on opening the page.
  LogIn(true, {{95, 0}});
  // The refusal raises no message that this test looks for; its trace is in the log, which is why
  // the output is captured around the key press.
  testing::internal::CaptureStdout();
  Press(kConfirm);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("refused without the general settings right"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentScreenID(), 198);
  EXPECT_TRUE(Level(1)->isModified());
  EXPECT_EQ(Stored().kvelOn, 0);

  LogIn(false);
  // The refused edit is still at level 1. It has to go, or the confirm below would find a change
  // and open the apply page.
  Snapshots()->dropParameterSnapshotArray();
  ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  // No pause means that no worker ran: an unchanged copy goes straight back to page 172.
  EXPECT_EQ(clock.pauses(), 0);
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 0);
}

// ---------------------------------------------------------------- pages 201, 203, 204

TEST_F(HostServicePages, TheOtherServicesShowTheirRowsAndSwitchStates) {
  links().networkAvailable = false;
  Store(kServicesItem, ServicesRecord({true, 2, 8001}, {true, 2, 8002}, {true, 2, 8001}, {true, 3}));
  auto* trovanelle = Open<HMI::SCR_TrovanelleServiceSettingPresenter_C>(2, 201);
  ASSERT_NE(trovanelle, nullptr);
  // The network is down: the switch shows off, the copy keeps it on.
  EXPECT_FALSE(trovanelle->switchOn());
  // Only the display follows the network. The copy keeps the stored on, so a lost connection does
  // not count as an edit.
  EXPECT_TRUE(Level(1)->getQTVEnable());
  EXPECT_EQ(Rows(rows),
            (Strings{"createLabelValueNewItem|0|Interface|Network|3", "createLabelValueNewItem|1|Port|8002|3"}));
  calls.Clear();
  Switch(true);
  EXPECT_EQ(Messages(), Strings{});
  EXPECT_FALSE(Data()->saveButtonActive());
  Press(kBack);

  links().networkAvailable = true;
  // Vosh is off but shares port 8001 with the running command service, so switching it on must
  // fail. Drop to cursor is stored on here for the last part of the test, which writes no record
  // of its own.
  Store(kServicesItem, ServicesRecord({true, 2, 8001}, {}, {false, 2, 8001}, {true, 3}));
  auto* vosh = Open<HMI::SCR_VoshServiceSettingPresenter_C>(4, 204);
  ASSERT_NE(vosh, nullptr);
  EXPECT_EQ(Rows(rows),
            (Strings{"createLabelValueNewItem|0|Interface|Network|3", "createLabelValueNewItem|1|Command set|QZ-KVEL|3",
                     "createLabelValueNewItem|2|Port|8001|3"}));
  // The command service holds 8001 on the network.
  calls.Clear();
  Switch(true);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showPortInUseMessageScreen"});
  EXPECT_FALSE(Data()->saveButtonActive());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // The interface row is shown, not selectable.
  Data()->contentItemClicked(0);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 204);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 204);
  EXPECT_EQ(Stored().voshOn, 0);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Press(kBack);

  links().bluetoothAvailable = false;
  auto* drop = Open<HMI::SCR_DropToCursorServiceSettingPresenter_C>(3, 203);
  ASSERT_NE(drop, nullptr);
  // As with Trovanelle and the network, a stored on shows as off while Bluetooth is not available,
  // and the row has state 3.
  EXPECT_FALSE(drop->switchOn());
  EXPECT_EQ(Rows(rows), Strings{"createLabelValueNewItem|0|Interface|Bluetooth|3"});
}

TEST_F(HostServicePages, DropToCursorAndVoshCommitHereAndReturnToTheTopLevel) {
  // Transfer is on but uses the command service. Switching off drop to cursor must neither ask nor
  // touch the transfer record.
  doubles.settings.items[kTransferItem] = Transfer(true, 1);
  Store(kServicesItem, ServicesRecord({}, {}, {false, 2, 8010}, {true, 0}));
  ASSERT_NE(Open<HMI::SCR_DropToCursorServiceSettingPresenter_C>(3, 203), nullptr);
  calls.Clear();
  // Transfer data uses the command service, not this one.
  Switch(false);
  EXPECT_EQ(Messages(), Strings{});
  Press(kConfirm);
  // The page is compared right after the key press, without WaitFor(): these services are saved by
  // the page itself and have no apply page to wait for.
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(calls.Starting("SetUserSettingData 60241"), Strings{});
  EXPECT_EQ(Stored().dropToCursorOn, 0);

  ASSERT_NE(Open<HMI::SCR_VoshServiceSettingPresenter_C>(4, 204), nullptr);
  Switch(true);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Stored().voshOn, 1);
}

// ---------------------------------------------------------------- the apply pages

TEST_F(HostServicePages, TheCommandServiceApplyPageCommitsAndLeavesAfterItsPause) {
  Store(kServicesItem, ServicesRecord({false, 2, 8020}));
  ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
  Switch(true);
  // The gate closes before the confirm, so the worker is held at its first pause. Otherwise the
  // page could be gone before its texts and keys are checked.
  clock.close();
  calls.Clear();
  Press(kConfirm);
  auto* busy = dynamic_cast<HMI::SCR_QZKVELServiceSettingApplyPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(busy, nullptr);
  // Committed when the page started, on this thread.
  EXPECT_EQ(Stored().kvelOn, 1);
  EXPECT_EQ(busy->timeoutsecond(), 5000);
  EXPECT_EQ(busy->GetName(), "EthernetApply");
  EXPECT_EQ(Data()->busyIndicatorText().toStdString(), "Applying settings, please wait...");
  // Home and Back are pressed while the worker is held. Both must be ignored, as leaving now would
  // cut the apply short.
  Press(kHome);
  Press(kBack);
  EXPECT_EQ(manager->getCurrentScreenID(), 199);
  clock.open();
  ASSERT_TRUE(WaitFor(172));
  // These are 3 s on the stepped clock, so the test does not take that long. The page's own limit
  // of 5000 ms leaves room above them.
  EXPECT_GE(clock.elapsed(), std::chrono::milliseconds(3000));
  EXPECT_TRUE(Data()->busyIndicatorStop());
  EXPECT_EQ(Messages(), Strings{});
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 0);
}

TEST_F(HostServicePages, ARefusedCommitGoesBackWithTheEditsAndStartsNoWorker) {
  // The services item has to be in both sets, since SetUp records only the writes of the transfer
  // item. Store() below still works, because it goes to the data owner directly.
  doubles.settings.recordedWrites.insert(kServicesItem);
  doubles.settings.refusedWrites.insert(kServicesItem);
  Store(kServicesItem, ServicesRecord({false, 2, 8021}));
  ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
  Switch(true);
  calls.Clear();
  Press(kConfirm);
  // Page 198 is waited for because the confirm passes through the apply page, which returns by
  // itself when the commit fails.
  ASSERT_TRUE(WaitFor(198));
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop().toStdString(),
            "The settings could not be saved.");
  EXPECT_EQ(clock.pauses(), 0);
  ASSERT_NE(Level(1), nullptr);
  EXPECT_TRUE(Level(1)->getQZKVELEnable());
  EXPECT_EQ(Stored().kvelOn, 0);
}

TEST_F(HostServicePages, TheTrovanelleApplyPagePollsTheDeviceSettingUpToItsBound) {
  const struct {
    const char* name;
    // The figures fit a pause of 3 s before each poll. For a finish at 7 s the polls fall at 3, 6
    // and 9 s, and the third succeeds. If it never finishes they fall at 3, 6, 9, 12, 15 and 18 s,
    // and a last pause cut to 2 s ends at the bound of 20 s with the seventh poll.
    long finishedAtMs;  // -1: never
    int polls;
    long endMs;
    Strings messages;
  } cases[] = {
      {"finished at 7 s", 7000, 3, 9000, {}},
      {"never finished", -1, 7, 20000, {"SCR_MessagePresenter_C::showSettingsStillApplyingMessageScreen"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own clock, as the elapsed time is compared exactly and has to start at
    // zero.
    SteppedClock run;
    HMI::SCR_HostServiceApplyBase_C::SetClockForTest(&run);
    const long finishedAt = c.finishedAtMs;
    doubles.settings.deviceSettingFinished = [&run, finishedAt] {
      // The answer depends on the stepped time alone, so the number of polls does not vary with
      // the speed of the machine. A negative value makes it false for good.
      return finishedAt >= 0 && run.elapsed() >= std::chrono::milliseconds(finishedAt);
    };
    Store(kServicesItem, ServicesRecord({}, {false, 0}));
    ASSERT_NE(Open<HMI::SCR_TrovanelleServiceSettingPresenter_C>(2, 201), nullptr);
    Switch(true);
    calls.Clear();
    testing::internal::CaptureStdout();
    Press(kConfirm);
    // The stepped clock lets the worker run at once: the apply page may be gone already.
    auto* busy = dynamic_cast<HMI::SCR_TrovanelleServiceSettingApplyPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_TRUE(busy != nullptr || manager->getCurrentScreenID() == 172) << manager->getCurrentScreenID();
    if (busy != nullptr) EXPECT_EQ(busy->timeoutsecond(), 20000);
    // The result is kept and asserted only after the capture has ended. An assertion here would
    // leave the output captured for the tests that follow.
    const bool left = WaitFor(172);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(left);
    EXPECT_EQ(calls.Starting("IsDeviceSettingFinished").size(), static_cast<size_t>(c.polls));
    EXPECT_EQ(run.elapsed(), std::chrono::milliseconds(c.endMs));
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(log.find("the device setting is not finished") != std::string::npos, c.finishedAtMs < 0) << log;
    // The record is saved even if the device never reports that it has finished. The message then
    // says that the settings are still being applied, not that they were lost.
    EXPECT_EQ(Stored().trovanelleOn, 1);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // The function and the clock pointer both refer to this round's clock, which ends with the
    // loop body, so both are put back here.
    doubles.settings.deviceSettingFinished = nullptr;
    HMI::SCR_HostServiceApplyBase_C::SetClockForTest(&clock);
  }
}

// ---------------------------------------------------------------- pages 205 to 213

TEST_F(HostServicePages, TheParameterListsOfferTheirValuesInOrderAndWriteTheChoice) {
  const struct {
    const char* name;
    int servicesType;
    int servicePage;
    // The position depends on the service: Trovanelle has no command set row, so its line end is
    // row 5 where the command service has row 6.
    int row;
    Strings items;
    // This is the item's value, not its position. The bits and parity list runs 3, 2, 0, 1, so
    // choosing 0 picks its third entry, 7/Even.
    int choose;
    int (*written)(const SCR_VoshServiceSettingSnapshot_C&);
    // It differs from the chosen value only where the list does not offer that value; the copy
    // then keeps what it had.
    int expected;
    const char* icon;
  } cases[] = {
      {"baud rate of the command service",
       0,
       198,
       2,
       {"createValueRightRadioNewItem|2|600 bps|false|0", "createValueRightRadioNewItem|3|1200 bps|false|0",
        "createValueRightRadioNewItem|4|2400 bps|false|0", "createValueRightRadioNewItem|5|4800 bps|false|0",
        "createValueRightRadioNewItem|6|9600 bps|true|0", "createValueRightRadioNewItem|7|19200 bps|false|0",
        "createValueRightRadioNewItem|8|38400 bps|false|0", "createValueRightRadioNewItem|9|57600 bps|false|0",
        "createValueRightRadioNewItem|10|115200 bps|false|0"},
       7,
       [](const SCR_VoshServiceSettingSnapshot_C& s) { return static_cast<int>(s.getQZKVELBaudrate()); },
       7,
       "remote_command_header_dark"},
      {"bits and parity",
       0,
       198,
       3,
       {"createValueRightRadioNewItem|3|8/No|true|0", "createValueRightRadioNewItem|2|7/No|false|0",
        "createValueRightRadioNewItem|0|7/Even|false|0", "createValueRightRadioNewItem|1|7/Odd|false|0"},
       0,
       [](const SCR_VoshServiceSettingSnapshot_C& s) { return static_cast<int>(s.getQZKVELBitsParity()); },
       0,
       "remote_command_header_dark"},
      {"line end of the command service",
       0,
       198,
       6,
       {"createValueRightRadioNewItem|0|<CR><LF>|true|0", "createValueRightRadioNewItem|1|<CR>|false|0",
        "createValueRightRadioNewItem|2|<LF>|false|0", "createValueRightRadioNewItem|3|<TAB>|false|0"},
       3,
       [](const SCR_VoshServiceSettingSnapshot_C& s) { return static_cast<int>(s.getQZKVELLineEnd()); },
       3,
       "remote_command_header_dark"},
      {"line end of Trovanelle",
       2,
       201,
       5,
       {"createValueRightRadioNewItem|0|<CR><LF>|true|0", "createValueRightRadioNewItem|1|<CR>|false|0",
        "createValueRightRadioNewItem|2|<LF>|false|0"},
       // <TAB> is not offered: a stray click writes nothing.
       3,
       [](const SCR_VoshServiceSettingSnapshot_C& s) { return static_cast<int>(s.getQTVLineEnd()); },
       0,
       "remote_client_connection_header_dark"},
      {"command set of Vosh",
       4,
       204,
       1,
       {"createValueRightRadioNewItem|0|QZ-KVEL|true|0", "createValueRightRadioNewItem|1|Dazudorez commands 22|false|0",
        "createValueRightRadioNewItem|2|Dazudorez commands 16|false|0"},
       2,
       [](const SCR_VoshServiceSettingSnapshot_C& s) { return static_cast<int>(s.getVoshCommandSetType()); },
       2,
       "vosh_header_dark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(kServicesItem, ServicesRecord({true, 1}, {true, 1}, {true, 2, 8030}));
    auto* service = Open<HMI::SCR_HostServiceSettingBase_C>(c.servicesType, c.servicePage);
    ASSERT_NE(service, nullptr);
    auto* list = OpenRow<HMI::SCR_ServiceParameterListBase_C>(c.row);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(rows), c.items);
    EXPECT_EQ(list->TitleBarTopIcon().toStdString(), std::string("qrc:///icons/") + c.icon);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), 3);
    // The checked item again changes nothing.
    list->contentItemClicked(kTab1, list->currentValue());
    // A click on the checked item must not mark the copy as modified, or a confirm would later
    // count it as a change.
    EXPECT_FALSE(Level(2)->isModified());
    list->contentItemClicked(kTab1, c.choose);
    // A refused value leaves the copy unmodified and the top action type at 1; a real change sets
    // the type to 3.
    const bool changes = c.expected == c.choose;
    EXPECT_EQ(Level(2)->isModified(), changes);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), changes ? 3 : 1);
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), c.servicePage);
    // The value is read from level 1 after the confirm, which shows that the parameter page's copy
    // at level 2 was handed down. Nothing has been stored at this point.
    EXPECT_EQ(c.written(*Level(1)), c.expected);
    Press(kBack);
  }
}

TEST_F(HostServicePages, TheInterfaceListOffersTheNetworkAndRefusesAHeldInterface) {
  links().networkAvailable = false;
  // With the network down it is left out of the list, unless it is the stored choice. It then
  // stays, so that the list still has a checked item.
  const struct {
    int stored;
    Strings items;
  } lists[] = {
      {0,
       {"createValueRightRadioNewItem|0|USB-C|true|0", "createValueRightRadioNewItem|1|USB-RS232 converter|false|0"}},
      {2,
       {"createValueRightRadioNewItem|0|USB-C|false|0", "createValueRightRadioNewItem|1|USB-RS232 converter|false|0",
        "createValueRightRadioNewItem|2|Network|true|0"}},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.stored);
    Store(kServicesItem, ServicesRecord({true, l.stored, 8040}));
    ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
    ASSERT_NE(OpenRow<HMI::SCR_ServiceInterfacePresenter_C>(0), nullptr);
    EXPECT_EQ(Rows(rows), l.items);
    Press(kBack);
  }

  // A printer holds the converter.
  Store(kServicesItem, ServicesRecord({true, 0}));
  Store(kDeviceItem, DeviceList(1, 1));
  ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
  auto* list = OpenRow<HMI::SCR_ServiceInterfacePresenter_C>(0);
  ASSERT_NE(list, nullptr);
  calls.Clear();
  // The argument is the interface value, here 1 for the converter held by the printer. The check
  // runs on the click, before any confirm.
  list->contentItemClicked(kTab1, 1);
  GuiTest::Flush();
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showRS232ServiceInterfaceInUseMessageScreen 1 1"});
  EXPECT_NE(MessageText().indexOf(QStringLiteral("Printer")), -1);
  EXPECT_FALSE(Data()->saveButtonActive());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // The confirm is tried although the save button is inactive; the page must not hand a held
  // interface down to the service page.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 205);
  // Back to USB-C: free again, and Confirm hands it down.
  list->contentItemClicked(kTab1, 0);
  EXPECT_TRUE(Data()->saveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 198);
  EXPECT_EQ(static_cast<int>(Level(1)->getQZKVELInterfaceType()), 0);
}

TEST_F(HostServicePages, AHolderOfTheUsbCPortIsNamedAsADeviceOrAsAService) {
  // Holder 1 is a device and holder 9 a service. The device's message carries its number and
  // advises deleting the device; the service's has no number and advises deactivating it.
  const struct {
    const char* name;
    int holder;
    const char* message;
    const char* text;
  } cases[] = {
      {"a printer", 1, "SCR_MessagePresenter_C::showUSBServiceInterfaceInUseMessageScreen 1",
       "Printer is already configured for the USB interface.<br></br><br></br>If you want to use the new service "
       "with the USB interface please reconfigure the existing device for another interface or delete it."},
      {"Trovanelle", 9, "SCR_MessagePresenter_C::showUSBServiceInterfaceInUseMessageScreen",
       "Trovanelle Balance is already configured for the USB interface.<br></br><br></br>If you want to use the new "
       "service with the USB interface please reconfigure the existing service for another interface or deactivate "
       "it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(kServicesItem, ServicesRecord({true, 1}));
    // The holder is set on the double instead of through the stored records. The key is the
    // interface, so {0, 1} puts the printer on USB-C.
    doubles.settings.interfaceHolders = std::map<int, int>{{0, c.holder}};
    ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
    auto* list = OpenRow<HMI::SCR_ServiceInterfacePresenter_C>(0);
    ASSERT_NE(list, nullptr);
    calls.Clear();
    list->contentItemClicked(kTab1, 0);
    GuiTest::Flush();
    EXPECT_EQ(Messages(), Strings{c.message});
    EXPECT_EQ(MessageText().toStdString(), c.text);
    EXPECT_FALSE(Data()->saveButtonActive());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Two steps back are needed: the first leaves the interface list, the second the service page.
    Press(kBack);
    Press(kBack);
  }
  doubles.settings.interfaceHolders.reset();
}

TEST_F(HostServicePages, ThePortEntryTakesAFreePortWithinItsRange) {
  Store(kServicesItem, ServicesRecord({true, 2, 8080}));
  ASSERT_NE(Open<HMI::SCR_QZKVELServiceSettingPresenter_C>(0, 198), nullptr);
  // Row 2 is the port because the service is on the network. The page is fetched without List(),
  // as it shows a number keyboard and not rows.
  Data()->contentItemClicked(2);
  GuiTest::Flush();
  auto* port = dynamic_cast<HMI::SCR_ServicePortPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue().toStdString(), "8080");
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  // Key 1 removes the last digit, so two presses turn 8080 into 808 and then 80, which lies below
  // the lower limit of 1024.
  port->inputBarKeyHandle(1);
  port->inputBarKeyHandle(1);
  EXPECT_EQ(port->inputText().toStdString(), "80");
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // Confirm refuses the short port although the copy would take it.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 213);
  // Key 2 empties the entry. The range then shows as a hint, and the digits typed next give 9100
  // and not 809100.
  port->inputBarKeyHandle(2);
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue().toStdString(), "1024...65535");
  for (QChar digit : QStringLiteral("9100")) port->numberKeyHandle(digit);
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 198);
  EXPECT_EQ(Level(1)->getQZKVELPort(), 9100);

  // Vosh's own port, which the command service also uses: refused on the network,
  // accepted once the command service is on the converter.
  for (const int kvelInterface : {2, 1}) {
    SCOPED_TRACE(kvelInterface);
    Store(kServicesItem, ServicesRecord({true, kvelInterface, 8050}, {}, {true, 2, 8050}));
    ASSERT_NE(Open<HMI::SCR_VoshServiceSettingPresenter_C>(4, 204), nullptr);
    Data()->contentItemClicked(2);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 213);
    calls.Clear();
    // The entry is confirmed untouched, so the check has to run even for a port that has not been
    // changed.
    Press(kConfirm);
    if (kvelInterface == 2) {
      EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showPortInUseMessageScreen"});
      EXPECT_EQ(manager->getCurrentScreenID(), 213);
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
      // After the refusal the port page is still open and takes one Back more. The Back after the
      // branches then leaves page 204 in both cases.
      Press(kBack);
    } else {
      EXPECT_EQ(Messages(), Strings{});
      EXPECT_EQ(manager->getCurrentScreenID(), 204);
    }
    Press(kBack);
  }
}

// ---------------------------------------------------------------- pages 214 to 217

TEST_F(HostServicePages, TheBluetoothPagesShowTheirTextsAndLeaveTheirWay) {
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(215, true);
  GuiTest::Flush();
  ASSERT_NE(List<HMI::SCR_ServiceBluetoothDeviceSelectionListPresenter_C>(), nullptr);
  EXPECT_EQ(Rows(rows), Strings{"createPureHeadlineTextItem|No device found.<br></br><br></br>"});
  // With no device in the list there is nothing to select, so the confirm has to leave the page
  // where it is.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 215);
  Press(kBack);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);

  manager->showScreen(216, true);
  GuiTest::Flush();
  ASSERT_NE(List<HMI::SCR_ServiceBluetoothAuthenticationPresenter_C>(), nullptr);
  EXPECT_EQ(Rows(rows),
            (Strings{"createPanelItemTopBarGe|1",
                     "createPanelItemLabelValueCenterHeight2|0|Device identification|Quorbel-Pralde|1|false",
                     "createPanelItemDividerTop|1", "createPanelItemDividerBottom|1",
                     "createPanelItemLabelValueCenterHeight2|1|Pairing code|Quorbel-Pralde|1|false",
                     "createPanelItemBottomBarGe|1",
                     "createPureHeadlineTextItem|Please proceed to accept the pairing code."}));
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 216);
  // Cancel asks before it leaves, and the message is given page 172. On the device list, Back led
  // there without a question.
  Press(kCancel);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 172 1"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  manager->showScreen(214, true);
  GuiTest::Flush();
  auto* searching =
      dynamic_cast<HMI::SCR_ServiceBluetoothSearchingDevicesPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(searching, nullptr);
  EXPECT_EQ(searching->indicateServiceSearchingDevicesText().toStdString(), "Searching for devices...");
  EXPECT_FALSE(searching->indicateServiceSearchingDevicesDone());
  EXPECT_EQ(searching->GetName(), "noname");
  // Home must not leave the page while the search is still shown as running.
  Press(kHome);
  EXPECT_EQ(manager->getCurrentScreenID(), 214);
}

}  // namespace
