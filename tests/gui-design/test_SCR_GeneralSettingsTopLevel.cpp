// The general settings top level, page 172, through the screen manager and its QML root,
// against the scripted setting and device access and the real user management model on
// user records of the sandbox's store; its rows as the recording container receives them.
// The tabs, titles and Balance rows each user gets, the taps and keys it refuses, the
// Interfaces, Devices / Printers and Services rows, the keys per tab, the balance events
// and the Bluetooth printer poll; the weekday and abbreviation texts the settings share.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "UserScreensFixture.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/generalsettings/toplevel/SCR_GeneralSettingsTopLevelPresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"

namespace {

using BalanceBusiness::CFG_DeviceInfo_ST;
using GuiTest::RecordingContainer;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_GeneralSettingsTopLevelPresenter_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Rights = GuiTest::RightBytes;
using Bytes = std::vector<uint8_t>;

// The tab keys are also the values of tableIndex(), and the title test reaches the later tabs as
// kTab1 + 1 to kTab1 + 3, so the four have to stay consecutive.
constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kTab2 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab2;
constexpr Key kTab3 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab3;
constexpr Key kTab4 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab4;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
// Print sits on centre 1 in the layout with a single centre key. The Devices tab with general
// rights has two centre keys instead, print on 21 and add on 22.
constexpr Key kCenter1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1;
constexpr Key kCenter21 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21;
constexpr Key kCenter22 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22;
// Part of the log text written when a tap or key is refused. The tests count it, so a refusal has
// to log it exactly once and an opened page not at all.
constexpr const char* kRefused = "refused without the right";

// 94 quality management, 95 general settings, 96 user management: the group's rights.
const Rights kNoRights{{94, 0}, {95, 0}, {96, 0}};
// Each pair is a right's number and its value. A right that is not listed stays granted, so this
// set leaves only 96 of the three, and an empty set denies nothing.
const Rights kOnlyUsers{{94, 0}, {95, 0}};
const Rights kOnlyQuality{{95, 0}, {96, 0}};

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_UserManagerDataHandler_C* Users() { return HMI::SCR_UserManagerDataHandler_C::Instance(); }

using GuiTest::Line;
using GuiTest::Rows;

// Keeps the calls that change an existing row and drops the ones that create rows, so a test can
// tell an update in place from a rebuild.
Strings Updates(const RecordingContainer& container) {
  Strings updates;
  for (const auto& call : container.calls) {
    if (call.function.startsWith(QLatin1String("update"))) updates.push_back(Line(call));
  }
  return updates;
}

// Counts occurrences that do not overlap, because the search resumes behind each match: "aa" is
// found twice in "aaaa". The part must not be empty, or the position would not advance and the
// loop would not end.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Builds the text of a recorded row: the creating function, index, icon, label, value, drill-down
// icon and state, joined by bars. An empty icon name gives an empty field and not a bare path
// prefix, which is what the row of an unknown device type needs.
std::string ItemRow(const char* kind, int index, const std::string& icon, const std::string& label,
                    const std::string& value, int state = 0) {
  return std::string(kind) + "|" + std::to_string(index) + "|" + (icon.empty() ? "" : "qrc:///icons/" + icon) + "|" +
         label + "|" + value + "|qrc:///icons/drill_down_header|" + std::to_string(state);
}
std::string ValueRow(int index, const std::string& icon, const std::string& label, const std::string& value,
                     int state = 0) {
  return ItemRow("createLeftIconLabelValueRightIconNewItem", index, icon, label, value, state);
}

// The braces zero the fields not set here. As the expected rows show, connection 0 reads as USB, 1
// as USB-RS232 converter, 2 as Network and 3 as Bluetooth. An inactive device gets no row.
CFG_DeviceInfo_ST Device(int type, int connection, bool active = true) {
  CFG_DeviceInfo_ST device{};
  device.active = active ? 1 : 0;
  device.deviceType = type;
  device.interfaceType = connection;
  return device;
}

// The host services record with the four services' switches and interfaces.
Bytes Services(bool kvel, int kvelInterface, bool qtv, int qtvInterface, bool drop, int dropInterface, bool files) {
  BalanceBusiness::CFG_VoshServices_All_ST record{};
  record.kvelOn = kvel ? 1 : 0;
  record.kvelInterface = kvelInterface;
  record.trovanelleOn = qtv ? 1 : 0;
  record.trovanelleInterface = qtvInterface;
  record.dropToCursorOn = drop ? 1 : 0;
  record.dropToCursorInterface = dropInterface;
  record.fileShareOn = files ? 1 : 0;
  // The record is handed over as the struct's own memory image, so it follows the declared layout,
  // padding included, and fields not set above stay zero.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(bytes, bytes + sizeof record);
}

// A test logs in, sets the doubles, calls Open and then drives the page through Tab, Tap, Press
// and Event, reading the result from list and calls. The order matters: rights, switches and links
// have to be in place before the page or tab that reads them is built.
class GeneralSettingsTop : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be checked here
    // before the doubles are touched.
    if (HasFatalFailure()) return;
    doubles.settings.communicationActive = true;
    doubles.settings.settingPublishEnable = true;
    doubles.settings.publishIconShown = true;
    // links() dereferences this optional, so it needs a value before a test uses it.
    doubles.devices.links.emplace();
    // The snapshot manager is a singleton and would carry levels over from an earlier test, while
    // a refused tap is checked to leave the level at 0.
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Showing page 24 destroys page 172 while list still exists. The page keeps the container it
    // was given and writes later rows into it, so it has to go first.
    manager->showScreen(24, true);
    GuiTest::Flush();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    UserScreens::TearDown();
  }

  // The page as the balance menu opens it, its rows built into the recording container.
  SCR_GeneralSettingsTopLevelPresenter_C* Open() {
    // Page 171 is shown first so that it lies beneath 172; Back and OK are expected to return to
    // it.
    manager->showScreen(171, true);
    GuiTest::Flush();
    manager->showScreen(172, true);
    GuiTest::Flush();
    auto* top = dynamic_cast<SCR_GeneralSettingsTopLevelPresenter_C*>(manager->getCurrentScreenPresenter());
    // ASSERT_NE needs a void function, so the failure is recorded here and null returned. Callers
    // assert on the result before using the page.
    EXPECT_NE(top, nullptr);
    if (top == nullptr) return nullptr;
    // Emptied before the build so that rows from an earlier opening do not mix with the new ones.
    // The call log is cleared last, which keeps calls made during opening out of a test's
    // expectations.
    list.calls.clear();
    top->createContentItems(&list, kTab1);
    calls.Clear();
    return top;
  }
  // Page 172 shown again from a page above it, as those pages return; its rows rebuilt
  // into the recording container.
  void Return() {
    // Unlike Open, this does not pass through 171, so the kept page comes back with the tab it was
    // left on. The kTab1 passed below does not choose the rows: after a return to the Devices tab
    // its four device rows are built again.
    manager->showScreen(172, true);
    GuiTest::Flush();
    auto* top = dynamic_cast<SCR_GeneralSettingsTopLevelPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(top, nullptr);
    list.calls.clear();
    top->createContentItems(&list, kTab1);
  }
  // Selects by position, not by content. Without general rights the Devices tab is the second one,
  // so those tests pass kTab2 where the others pass kTab3.
  void Tab(Key tab) {
    Data()->tabItemClicked(tab);
    GuiTest::Flush();
  }
  // The item is the index the row was created with, not its place on the screen. The Services rows
  // appear in the order 0, 2, 3, 1, so Tap(1) hits the last of them.
  void Tap(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  // Hands the event straight to the presenter on show, whichever page that is. The assertion ends
  // only this helper; the calling test runs on with the failure recorded.
  void Event(uint32_t event) {
    auto* top = manager->getCurrentScreenPresenter();
    ASSERT_NE(top, nullptr);
    top->handleBalanceEvent(event);
    GuiTest::Flush();
  }
  // Ethernet, DHCP and Bluetooth switches of the interface settings.
  void Interfaces(bool ethernet, bool dhcp, bool bluetooth) {
    // The Bluetooth switch at index 93 is the last byte, hence 94 bytes. The whole record is
    // replaced, so nothing from an earlier call remains.
    Bytes bytes(94, 0);
    bytes[0] = ethernet ? 1 : 0;
    bytes[1] = dhcp ? 1 : 0;
    bytes[93] = bluetooth ? 1 : 0;
    doubles.settings.items[60230] = bytes;
  }
  // Returns the live double and not a copy, so a change made after the page has opened is seen by
  // the next build or poll tick.
  GuiTest::DeviceLinks& links() { return *doubles.devices.links; }
  // Waits for the container to receive a row that has part, pumping events.
  bool WaitForRow(const std::string& part, int ms) {
    // The rows are searched before events are pumped, so a row already present returns at once,
    // and ms is only the upper limit. With 0 the deadline has already expired and the result is
    // false without a search.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
      for (const auto& row : Rows(list))
        if (row.find(part) != std::string::npos) return true;
      GuiTest::AwaitEvents(50);
    }
    return false;
  }

  RecordingContainer list;
};

// ---------------------------------------------------------------- tabs and titles

TEST_F(GeneralSettingsTop, RightsAndCommunicationChooseTheTabsAndTitles) {
  // Without rights the Interfaces and Services tabs lose their content and Devices / Printers
  // moves up to the second place, yet the tab count stays 4. With communication off the count is 0
  // and only the Balance title remains.
  const struct Row {
    const char* name;
    bool userManagement;
    Rights rights;
    bool communication;
    int tabs;
    bool general, usersRight, quality;
    // The content title of tabs 21 to 24; empty: the tab has no content.
    std::vector<std::string> titles;
  } rows[] = {
      {"user management off",
       false,
       {},
       true,
       4,
       true,
       false,
       true,
       {"Settings - Balance", "Settings - Interfaces", "Settings - Devices / Printers", "Settings - Services"}},
      {"every right",
       true,
       {},
       true,
       4,
       true,
       true,
       true,
       {"Settings - Balance", "Settings - Interfaces", "Settings - Devices / Printers", "Settings - Services"}},
      {"no right",
       true,
       kNoRights,
       true,
       4,
       false,
       false,
       false,
       {"Settings - Balance", "Settings - Devices / Printers", "", ""}},
      {"communication off", true, {}, false, 0, true, true, true, {"Settings - Balance"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(row.userManagement, row.rights);
    doubles.settings.communicationActive = row.communication;
    auto* top = Open();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Data()->tabItemNumber(), row.tabs);
    EXPECT_EQ(HMI::SCR_QuickSettingsDataHandler_C::Instance()->generalCommunicationIsActive(), row.communication);
    EXPECT_EQ(Users()->hasUsermanagementGeneralAcessRight(), row.general);
    EXPECT_EQ(Users()->hasUsermanagementUserManagementAcessRight(), row.usersRight);
    EXPECT_EQ(Users()->hasQualityManagementAccess(), row.quality);
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), row.titles[0]);
    // The first title was checked above, so the loop starts at 1. The row without communication
    // has a single title and skips the loop.
    for (size_t i = 1; i < row.titles.size(); ++i) {
      const Key tab = static_cast<Key>(kTab1 + static_cast<int>(i));
      SCOPED_TRACE(tab);
      // Cleared so that a tab which sets no title reads as empty. Otherwise the title of the tab
      // before it would still stand and hide the difference.
      Data()->setContentTitleMainText(QString());
      Tab(tab);
      EXPECT_EQ(Data()->tableIndex(), tab);
      EXPECT_EQ(Data()->contentTitleMainText().toStdString(), row.titles[i]);
    }
    Tab(kTab1);
    EXPECT_EQ(Rows(list), Strings{});  // the Balance rows are the page's own
    Press(kBack);
    EXPECT_EQ(manager->getCurrentScreenID(), 171);
  }
  // Destroyed on another tab, the page leaves the tab index at the first tab.
  auto* top = Open();
  // The next page opened reads the same shared tab index, so a value left on the third tab would
  // carry over to it.
  ASSERT_NE(top, nullptr);
  Tab(kTab3);
  Press(kBack);
  EXPECT_EQ(Data()->tableIndex(), kTab1);
}

TEST_F(GeneralSettingsTop, ABalanceRowOpensItsPageOnlyWithItsRight) {
  // The rows differ in what they ask for. Screen and sound opens without any right, quality needs
  // its own right, publishing needs communication as well as the general right, and the general
  // row is content with the user-management right alone.
  const struct Row {
    const char* name;
    bool userManagement;
    Rights rights;
    bool communication;
    int item;
    int page;  // 172: refused
  } rows[] = {
      {"quality", false, {}, true, 0, 304},
      {"publishing", false, {}, true, 1, 254},
      {"date and time", false, {}, true, 2, 290},
      {"screen and sound", false, {}, true, 3, 273},
      {"general", false, {}, true, 4, 282},
      {"publishing without communication", false, {}, false, 1, 172},
      {"quality without its right", true, kNoRights, true, 0, 172},
      {"publishing without general rights", true, kNoRights, true, 1, 172},
      {"date and time without general rights", true, kNoRights, true, 2, 172},
      {"screen and sound without any right", true, kNoRights, true, 3, 273},
      {"general without any right", true, kNoRights, true, 4, 172},
      {"general with the user-management right", true, kOnlyUsers, true, 4, 282},
      {"quality with its right alone", true, kOnlyQuality, true, 0, 304},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(row.userManagement, row.rights);
    doubles.settings.communicationActive = row.communication;
    ASSERT_NE(Open(), nullptr);
    // Taken before the tap so that a refusal can be shown to have put no page on the stack.
    const auto stack = manager->stackedPages();
    const std::string log = BusinessTest::Captured([&] { Tap(row.item); });
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    if (row.page == 172) {
      EXPECT_EQ(Count(log, kRefused), 1u) << log;
      EXPECT_EQ(manager->stackedPages(), stack);
      EXPECT_EQ(HMI::SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel(), 0);
      EXPECT_EQ(Data()->tableIndex(), kTab1);
    } else {
      EXPECT_EQ(Count(log, kRefused), 0u) << log;
      // Index 0 is the newest entry. A page that is kept stands there itself with 172 behind it at
      // 1; for a page that is not kept, such as 253, 172 is found at 0.
      EXPECT_EQ(manager->stackedPages().at(1), 172);  // kept: its pages come back to it
    }
  }
}

// ---------------------------------------------------------------- Interfaces

TEST_F(GeneralSettingsTop, InterfacesRowsShowEthernetAndBluetoothStates) {
  // The Bluetooth row comes from a different creating function than the Ethernet row, and its
  // index is 2, not 1.
  const std::string kBusy = "createLeftIconLabelValueRightIconOrBusyIndicatorNewItem";
  // The flags apply in order. Ethernet switched off reads Inactive whatever the cable does.
  // Bluetooth gets a row only if it is reported, reads Inactive if switched off even with a
  // printer connected, and Active if on but not in use. Only when it is on and in use does the
  // printer flag decide between Connected and Disconnected.
  const struct Row {
    const char* name;
    bool ethernet, dhcp, cable, bluetoothOn, bluetoothReported, inUse, printer;
    Strings rows;
  } rows[] = {
      {"Ethernet off, no Bluetooth",
       false,
       true,
       false,
       false,
       false,
       false,
       false,
       {ValueRow(0, "ethernet_OFF_header", "Ethernet", "Inactive")}},
      {"DHCP", true, true, true, false, false, false, false, {ValueRow(0, "ethernet_header", "Ethernet", "DHCP")}},
      {"manual", true, false, true, false, false, false, false, {ValueRow(0, "ethernet_header", "Ethernet", "Manual")}},
      {"cable pulled",
       true,
       false,
       false,
       false,
       false,
       false,
       false,
       {"createLeftIconLabelAndMainlineSublineRightIconItemNew|0|qrc:///icons/ethernet_header|Ethernet|Manual|"
        "Cable disconnected|qrc:///icons/drill_down_header|0"}},
      {"Bluetooth off",
       true,
       true,
       true,
       false,
       true,
       true,
       true,
       {ValueRow(0, "ethernet_header", "Ethernet", "DHCP"),
        ItemRow(kBusy.c_str(), 2, "bluetooth_OFF_header", "Bluetooth", "Inactive")}},
      {"Bluetooth unused",
       true,
       true,
       true,
       true,
       true,
       false,
       false,
       {ValueRow(0, "ethernet_header", "Ethernet", "DHCP"),
        ItemRow(kBusy.c_str(), 2, "bluetooth_header", "Bluetooth", "Active")}},
      {"printer connected",
       true,
       true,
       true,
       true,
       true,
       true,
       true,
       {ValueRow(0, "ethernet_header", "Ethernet", "DHCP"),
        ItemRow(kBusy.c_str(), 2, "bluetooth_header", "Bluetooth", "Connected")}},
      {"printer disconnected",
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       {ValueRow(0, "ethernet_header", "Ethernet", "DHCP"),
        ItemRow(kBusy.c_str(), 2, "bluetooth_header", "Bluetooth", "Disconnected")}},
  };
  LogIn(false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Interfaces(row.ethernet, row.dhcp, row.bluetoothOn);
    links().networkUp = row.cable;
    links().bluetooth = row.bluetoothReported;
    links().bluetoothInUse = row.inUse;
    links().bluetoothPrinter = row.printer;
    ASSERT_NE(Open(), nullptr);
    Tab(kTab2);
    EXPECT_EQ(Rows(list), row.rows);
    // Plugging the cable in rebuilds the row.
    links().networkUp = true;
    // Without this the first row would still be the one built before the event, and the
    // pulled-cable case would find its old text.
    list.calls.clear();
    Event(80);
    // Guards the index access below, which is undefined on an empty list.
    ASSERT_FALSE(Rows(list).empty());
    EXPECT_EQ(Rows(list)[0].find("Cable disconnected"), std::string::npos);
    Press(kBack);
  }
  // An unreadable record reads as everything off.
  doubles.settings.refusedReads.insert(60230);
  // The record stored by the last row still has Ethernet, DHCP and Bluetooth on, so an Inactive
  // row can only come from the refused read. With Bluetooth not reported, that is the only row
  // expected.
  links().bluetooth = false;
  ASSERT_NE(Open(), nullptr);
  Tab(kTab2);
  EXPECT_EQ(Rows(list), Strings{ValueRow(0, "ethernet_OFF_header", "Ethernet", "Inactive")});
  Tap(0);
  EXPECT_EQ(manager->getCurrentScreenID(), 253);
  EXPECT_EQ(manager->stackedPages().at(0), 172);  // 253 itself is not kept
}

// The poll depends on two conditions, the Interfaces tab being selected and page 172 being the one
// on show. The steps break each in turn, then destroy the page while it polls.
TEST_F(GeneralSettingsTop, ThePollRebuildsOnlyWhileTheInterfacesTabShows) {
  LogIn(false);
  Interfaces(true, true, true);
  links().bluetooth = true;
  links().bluetoothInUse = true;
  links().bluetoothPrinter = false;
  auto* top = Open();
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->isPolling());
  Tab(kTab2);
  EXPECT_TRUE(top->isPolling());
  // Selecting the tab builds the row itself, so a short limit is enough here.
  ASSERT_TRUE(WaitForRow("Disconnected", 100));
  // The printer connects: the next tick shows it.
  links().bluetoothPrinter = true;
  // Only a row built from here on may satisfy the wait. The bars in the searched text make it
  // match the whole value field.
  list.calls.clear();
  EXPECT_TRUE(WaitForRow("|Connected|", 30000));

  // Another tab: the poll stops and a late tick builds nothing.
  Tab(kTab3);
  EXPECT_FALSE(top->isPolling());
  // The link changes first so that a rebuild would have something new to show. The direct call
  // then stands in for a tick that was already on its way when the tab changed.
  links().bluetoothPrinter = false;
  list.calls.clear();
  top->updateInterfacesTabContent();
  EXPECT_EQ(Rows(list), Strings{});

  // Covered by page 290: no poll either, and back on 172 the tab polls again.
  Tab(kTab2);
  EXPECT_TRUE(top->isPolling());
  // Item 2 is the date and time row only on the Balance tab, so that tab has to be selected before
  // the tap.
  Tab(kTab1);
  Tap(2);
  ASSERT_EQ(manager->getCurrentScreenID(), 290);
  Data()->set_tableIndex(kTab2);  // as if the Interfaces tab had been left selected
  // The shared index now names the Interfaces tab although another page is on show, so the index
  // alone must not count as a reason to poll. The late tick below must neither build rows nor
  // start the poll again.
  EXPECT_FALSE(top->isPolling());
  links().bluetoothPrinter = true;
  list.calls.clear();
  top->updateInterfacesTabContent();
  EXPECT_EQ(Rows(list), Strings{});
  EXPECT_FALSE(top->isPolling());
  manager->showScreen(172, true);
  GuiTest::Flush();
  // The same object is expected, since 172 was kept beneath 290 and not created anew. The index is
  // still the Interfaces tab, so polling resumes without a tab click.
  ASSERT_EQ(manager->getCurrentScreenPresenter(), top);
  EXPECT_TRUE(top->isPolling());

  // Destroyed while polling: nothing calls into it afterwards.
  QPointer<SCR_GeneralSettingsTopLevelPresenter_C> gone(top);
  manager->showScreen(24, true);
  GuiTest::Flush();
  ASSERT_TRUE(gone.isNull());
  // Events keep running for a while after the destruction, so that a callback left behind would
  // arrive inside this test and not in a later one.
  QDeadlineTimer after(1500);
  while (!after.hasExpired()) GuiTest::AwaitEvents(50);
}

// ---------------------------------------------------------------- Devices / Printers

TEST_F(GeneralSettingsTop, AnEmptyDeviceListOffersTheAddHintOnlyWithGeneralRights) {
  // The headline shows for everyone, while the hint speaks of the add key and so appears only in
  // the layout that has one.
  const std::string headline = "createPureHeadlineTextItem|No devices / printers available.";
  const std::string hint = "createMultiLinePureTextItem|Tap \"+\" to add and configure peripherals and accessoires.|1";
  LogIn(true);
  ASSERT_NE(Open(), nullptr);
  Tab(kTab3);
  EXPECT_EQ(Rows(list), (Strings{headline, hint}));
  // Both centre keys are present with general rights: print is off because the list is empty, add
  // is on.
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState2(), GUI_QMLDefinitions_C::State_IN);  // nothing to print
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState2(), GUI_QMLDefinitions_C::State_AE);
  Press(kBack);
  LogIn(true, kNoRights);
  ASSERT_NE(Open(), nullptr);
  Tab(kTab2);
  EXPECT_EQ(Rows(list), Strings{headline});
  EXPECT_EQ(Data()->actionCenterType2(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_PureOneIconCenter);
  EXPECT_EQ(Data()->ActionBarOneCenterIconState2(), GUI_QMLDefinitions_C::State_IN);
}

TEST_F(GeneralSettingsTop, DeviceRowsShowTheirConnectionAndOpenTheirDetails) {
  // Five records give four rows, as the inactive one is skipped and the indexes run from 0 to 3.
  // Type 9 is one the page does not know, so its row has no icon but still shows its connection.
  links().devices = {Device(1, 3), Device(2, 0), Device(5, 1), Device(9, 2), Device(3, 1, false)};
  doubles.settings.items[60025] = Bytes(8, 0);  // the foot switch switched off
  LogIn(true);
  ASSERT_NE(Open(), nullptr);
  Tab(kTab3);
  // A foot switch that is switched off shows Inactive in place of its connection, although the
  // record gives it the converter.
  EXPECT_EQ(Rows(list), (Strings{ValueRow(0, "printer_header", "Printer", "Bluetooth"),
                                 ValueRow(1, "usb_storage_header", "USB storage", "USB"),
                                 ValueRow(2, "footswitch_OFF_header", "Footswitch", "Inactive"),
                                 ValueRow(3, "", "Unknown Device", "Network")}));
  // Four devices: the add key stays enabled.
  EXPECT_EQ(Data()->ActionBarTwoCenter22IconState2(), GUI_QMLDefinitions_C::State_AE);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState2(), GUI_QMLDefinitions_C::State_AE);

  // The unknown type opens nothing; an index beyond the list warns.
  Tap(3);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  // The valid indexes are 0 to 3, so 7 is out of range. It has to be caught with one warning and
  // without leaving the page.
  std::string log = BusinessTest::Captured([&] { Tap(7); });
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Count(log, "Click item index error"), 1u) << log;
  Tap(0);
  EXPECT_EQ(manager->getCurrentScreenID(), 173);
  Return();
  Tap(2);
  EXPECT_EQ(manager->getCurrentScreenID(), 174);
  Return();
  EXPECT_EQ(Data()->tableIndex(), kTab3);  // the tab it was left on
  EXPECT_EQ(Rows(list).size(), 4u);

  // The foot switch on: its connection and icon.
  doubles.settings.items[60025] = Bytes{0, 0, 0, 0, 1};
  list.calls.clear();
  Event(69);
  // at() throws if the event built fewer rows, which fails the test where an unchecked index would
  // be undefined.
  EXPECT_EQ(Rows(list).at(2), ValueRow(2, "footswitch_header", "Footswitch", "USB-RS232 converter"));
  Press(kBack);

  // Without general rights the rows show but refuse a tap, and the add key does nothing.
  LogIn(true, kNoRights);
  ASSERT_NE(Open(), nullptr);
  Tab(kTab2);
  // The row keeps its text, and only the last field changes from 0 to State_AN.
  EXPECT_EQ(Rows(list).at(0), ValueRow(0, "printer_header", "Printer", "Bluetooth", GUI_QMLDefinitions_C::State_AN));
  // The row tap and the add key go through the same checks: each must stay on 172 and log one
  // refusal.
  for (const auto& action : std::vector<std::function<void()>>{[&] { Tap(0); }, [&] { Press(kCenter22); }}) {
    log = BusinessTest::Captured(action);
    EXPECT_EQ(manager->getCurrentScreenID(), 172);
    EXPECT_EQ(Count(log, kRefused), 1u) << log;
  }
  // More than three devices: the single print key of this layout is off.
  EXPECT_EQ(Data()->ActionBarOneCenterIconState2(), GUI_QMLDefinitions_C::State_IN);
}

// ---------------------------------------------------------------- Services

TEST_F(GeneralSettingsTop, EachServiceRowTestsItsOwnInterface) {
  // The two interfaces that depend on a link. Values 0 and 1, USB-C and the serial converter, are
  // shown with their name even when both links are down.
  constexpr int kNet = 2;
  constexpr int kBt = 3;
  // A service reads as its interface name only if it is on and the link it uses is up; otherwise
  // it gets the OFF icon and Inactive. The file server has no interface field and follows the
  // network alone, so it goes inactive in the third case while the three Bluetooth services stay
  // up.
  const struct Row {
    const char* name;
    Bytes record;
    bool network, bluetooth;
    Strings rows;
  } rows[] = {
      {"all off",
       Services(false, kNet, false, kNet, false, 0, false),
       true,
       true,
       {ValueRow(0, "remote_command_OFF_header", "QZ-KVEL service", "Inactive"),
        ValueRow(2, "remote_client_connection_OFF_header", "Trovanelle Balance", "Inactive"),
        ValueRow(3, "remote_client_OFF_header", "Drop to cursor", "Inactive"),
        ValueRow(1, "remote_storage_OFF_header", "File server", "Inactive")}},
      {"all on, both interfaces up",
       Services(true, kNet, true, kBt, true, 0, true),
       true,
       true,
       {ValueRow(0, "remote_command_header", "QZ-KVEL service", "Network"),
        ValueRow(2, "remote_client_connection_header", "Trovanelle Balance", "Bluetooth"),
        ValueRow(3, "remote_client_header", "Drop to cursor", "USB-C"),
        ValueRow(1, "remote_storage_header", "File server", "Network")}},
      // A Bluetooth service is not greyed by the network being down, and is by its own link.
      {"on Bluetooth, network down",
       Services(true, kBt, true, kBt, true, kBt, true),
       false,
       true,
       {ValueRow(0, "remote_command_header", "QZ-KVEL service", "Bluetooth"),
        ValueRow(2, "remote_client_connection_header", "Trovanelle Balance", "Bluetooth"),
        ValueRow(3, "remote_client_header", "Drop to cursor", "Bluetooth"),
        ValueRow(1, "remote_storage_OFF_header", "File server", "Inactive")}},
      {"on Bluetooth, Bluetooth down",
       Services(true, kBt, true, kBt, true, kBt, true),
       true,
       false,
       {ValueRow(0, "remote_command_OFF_header", "QZ-KVEL service", "Inactive"),
        ValueRow(2, "remote_client_connection_OFF_header", "Trovanelle Balance", "Inactive"),
        ValueRow(3, "remote_client_OFF_header", "Drop to cursor", "Inactive"),
        ValueRow(1, "remote_storage_header", "File server", "Network")}},
      {"on the serial converter, both down",
       Services(true, 1, true, 1, true, 1, false),
       false,
       false,
       {ValueRow(0, "remote_command_header", "QZ-KVEL service", "USB-RS232 converter"),
        ValueRow(2, "remote_client_connection_header", "Trovanelle Balance", "USB-RS232 converter"),
        ValueRow(3, "remote_client_header", "Drop to cursor", "USB-RS232 converter"),
        ValueRow(1, "remote_storage_OFF_header", "File server", "Inactive")}},
  };
  LogIn(false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.settings.items[50110] = row.record;
    links().networkAvailable = row.network;
    links().bluetoothAvailable = row.bluetooth;
    ASSERT_NE(Open(), nullptr);
    Tab(kTab4);
    EXPECT_EQ(Rows(list), row.rows);
    Press(kBack);
  }
  // Each row names its service before its page opens.
  for (const auto& [item, page] : std::vector<std::pair<int, int>>{{0, 198}, {1, 200}, {2, 201}, {3, 203}}) {
    SCOPED_TRACE(page);
    ASSERT_NE(Open(), nullptr);
    Tab(kTab4);
    Tap(item);
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    EXPECT_EQ(static_cast<int>(HMI::SCR_ServicesDataHandler_C::Instance()->servicesType()), item);
    EXPECT_EQ(manager->stackedPages().at(1), 172);
  }
}

TEST_F(GeneralSettingsTop, AHostServiceEventUpdatesTheFirstTwoRowsInPlace) {
  // Interface 3 is Bluetooth and 2 is the network, so the two rows under test hang on different
  // links. The other two services are off and read Inactive from the start.
  doubles.settings.items[50110] = Services(true, 3, true, 2, false, 0, false);
  links().bluetoothAvailable = true;
  LogIn(false);
  ASSERT_NE(Open(), nullptr);
  Tab(kTab4);
  // Both links drop after the rows are built, and the list is cleared, so what follows comes from
  // the event alone.
  links().bluetoothAvailable = false;
  links().networkAvailable = false;
  list.calls.clear();
  Event(86);
  EXPECT_EQ(Rows(list), Strings{});
  // The updates address rows by creation index, so the second row on the screen is number 2. Each
  // changed row gets its icon first and then its value text.
  EXPECT_EQ(
      Updates(list),
      (Strings{"updateLeftIcon|0|qrc:///icons/remote_command_OFF_header", "updateValueText|0|Inactive",
               "updateLeftIcon|2|qrc:///icons/remote_client_connection_OFF_header", "updateValueText|2|Inactive"}));
}

// ---------------------------------------------------------------- keys and events

TEST_F(GeneralSettingsTop, TheKeysOfEachLayoutAndTab) {
  // One device is chosen on purpose: with none the print key is off, and with more than three it
  // is off in the layout without general rights.
  links().devices = {Device(1, 0)};
  // A key that does not belong to the layout on show must do nothing, as centre 21 on Balance or
  // centre 22 on Services. Without general rights, print on the Devices tab answers to centre 1
  // and centre 21 alike.
  const struct Row {
    const char* name;
    bool general;
    Key tab;
    Key key;
    int page;    // after the key
    bool print;  // the system settings printed
  } rows[] = {
      {"Balance: print", true, kTab1, kCenter1, 172, true},
      {"Balance: back", true, kTab1, kBack, 171, false},
      {"Balance: OK", true, kTab1, kConfirm, 171, false},
      {"Balance: centre 21", true, kTab1, kCenter21, 172, false},
      {"Interfaces: print", true, kTab2, kCenter1, 172, true},
      {"Interfaces: back", true, kTab2, kBack, 171, false},
      {"Devices: print", true, kTab3, kCenter21, 172, true},
      {"Devices: centre 1", true, kTab3, kCenter1, 172, false},
      {"Devices: add", true, kTab3, kCenter22, 179, false},
      {"Devices: OK", true, kTab3, kConfirm, 171, false},
      {"Services: print", true, kTab4, kCenter1, 172, true},
      {"Services: back", true, kTab4, kBack, 171, false},
      {"Services: centre 22", true, kTab4, kCenter22, 172, false},
      {"without: Balance print", false, kTab1, kCenter1, 172, true},
      {"without: Balance back", false, kTab1, kBack, 171, false},
      {"without: Devices print 1", false, kTab2, kCenter1, 172, true},
      {"without: Devices print 21", false, kTab2, kCenter21, 172, true},
      {"without: Devices back", false, kTab2, kBack, 171, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LogIn(true, row.general ? Rights{} : kNoRights);
    ASSERT_NE(Open(), nullptr);
    Tab(row.tab);
    // Cleared after the tab change so that only calls caused by the key are compared.
    calls.Clear();
    Press(row.key);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(calls.Starting("PrintMainSetting"), row.print ? Strings{"PrintMainSetting 55"} : Strings{});
    if (row.page == 179) EXPECT_EQ(manager->stackedPages().at(0), 172);  // 179 is not kept
  }
}

TEST_F(GeneralSettingsTop, DeviceEventsRaiseTheirMessagesAndPublishingShowsItsPage) {
  LogIn(false);
  // The number in the message is not simply the event less 69. That holds for 70 to 72, but 73
  // carries 5 and not 4.
  const struct {
    uint32_t event;
    const char* message;
  } rows[] = {{70, "showPlugAlreadyDeviceMessageScreen 1"},
              {71, "showPlugAlreadyDeviceMessageScreen 2"},
              {72, "showPlugAlreadyDeviceMessageScreen 3"},
              {73, "showPlugAlreadyDeviceMessageScreen 5"},
              {74, "showDeviceNotRecognizedMessageScreen"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.event);
    // Opening the page again clears the call log, so each pass sees only its own message.
    ASSERT_NE(Open(), nullptr);
    Tab(kTab3);
    Event(row.event);
    // The prefix takes in every recorded call of the message presenter, so a second message or a
    // different one fails the comparison.
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"),
              Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    GuiTest::Flush();
  }
  // On another tab the event goes to every screen's default, which raises the same message.
  ASSERT_NE(Open(), nullptr);
  // Open leaves the page on the Balance tab, which is what sends this event down the default path.
  Event(70);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showPlugAlreadyDeviceMessageScreen 1"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Event(132);
  EXPECT_EQ(manager->getCurrentScreenID(), 501);
  EXPECT_EQ(manager->stackedPages().at(0), 172);
}

// ---------------------------------------------------------------- shared texts

TEST(SettingTexts, WeekdayMasksNameTheirDays) {
  // Bit 0 is Monday and bit 6 Sunday. One or two days are written out, the runs of five and seven
  // become first-last, and other sets show two names and dots: 0b0001011 is Monday, Tuesday and
  // Thursday and gives "Monday,Tuesday...(3)". Sunday and Monday do not count as neighbours, and
  // an empty mask leaves only " (0)" with its leading space.
  const struct {
    unsigned char mask;
    const char* text;
  } rows[] = {{127, "Monday-Sunday (7)"},
              {0b0001011, "Monday,Tuesday...(3)"},
              {0b1100000, "Saturday,Sunday (2)"},
              {0, " (0)"},
              {0b0010000, "Friday (1)"},
              {0b0011111, "Monday-Friday (5)"},
              {0b0010101, "Monday,Wednesday...(3)"},
              {0b1000001, "Monday,Sunday (2)"}};
  // The mask is printed as an int, since an unsigned char would come out as a character.
  for (const auto& row : rows)
    EXPECT_EQ(HMI::GUI_ScreenUtility_C::getWeekdaysListString(row.mask).toStdString(), row.text) << int(row.mask);
}

TEST(SettingTexts, AbbreviationsKeepTheirSuffixAndStopAtElevenCharacters) {
  using HMI::SCR_ContextualSettingDataHandler_C;
  const auto perCharacter = [](int pixels) {
    return [pixels](const QString& text) { return static_cast<int>(text.size()) * pixels; };
  };
  // Its length is 7 for "Monday,", 9 for "Wednesday", 3 dots and 3 for the count, 22 in total,
  // which at 10 pixels meets the limit exactly and is still left uncut.
  const QString days = QStringLiteral("Monday,Wednesday...(3)");
  // 22 characters of 10 pixels fit the 220 pixels of the cell.
  EXPECT_EQ(SCR_ContextualSettingDataHandler_C::getAbbreviation(days, perCharacter(10)), days);
  // At 11 pixels: cut until 20 characters fit, the "(2)" put back.
  EXPECT_EQ(SCR_ContextualSettingDataHandler_C::getAbbreviation(QStringLiteral("Profile for the laboratory (2)"),
                                                                perCharacter(11)),
            QStringLiteral("Profile for the l...(2)"));
  // Wide characters: the cut stops at 11 characters although still too wide.
  EXPECT_EQ(SCR_ContextualSettingDataHandler_C::getAbbreviation(days, perCharacter(100)),
            QStringLiteral("Monday,W...(3)"));
  // Without a bracketed count at the end nothing is put back: 8 characters and three dots make the
  // 11 at which cutting stops.
  EXPECT_EQ(SCR_ContextualSettingDataHandler_C::getAbbreviation(QStringLiteral("Weighing profile of the lab"),
                                                                perCharacter(100)),
            QStringLiteral("Weighing..."));
}

}  // namespace
