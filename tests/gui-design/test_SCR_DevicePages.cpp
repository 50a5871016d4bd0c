// The device pages below the Devices tab: the detail pages 173 to 178, the parameter
// lists 175, 182, 183 and 185 to 188, the address pages 189 and 190 and the port page
// 191, through the screen manager and its QML root, on the device snapshot over the
// sandbox's store, against the scripted device access.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceAddressPresenters.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDetailsPresenters.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceParameterLists.h"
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
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kCancel = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr Key kCenter1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1;
constexpr Key kCenter21 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21;
constexpr Key kCenter22 = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22;
constexpr uint16_t kDevices = 60025;
constexpr int kAE = GUI_QMLDefinitions_C::State_AE;
constexpr int kAN = GUI_QMLDefinitions_C::State_AN;
constexpr int kIN = GUI_QMLDefinitions_C::State_IN;
constexpr int kDel = GUI_QMLDefinitions_C::QML_InputBarKey_E_Del;
constexpr int kFastDel = GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel;
constexpr int kTabLeft = GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabLeft;
constexpr int kTabRight = GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabRight;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }

CFG_DeviceInfo_ST Device(int type, int connection) {
  CFG_DeviceInfo_ST device{};
  device.active = 1;
  device.deviceType = type;
  device.interfaceType = connection;
  return device;
}

CFG_DeviceInfo_ST ConverterPrinter() {
  auto device = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB_RS232);
  device.printerModel = CFG_PRINTER_MODEL_RX10;
  device.baudRate = CFG_BAUD_9600;
  device.bitsParity = 3;
  device.dataFlow = 1;
  device.stopBit = 0;
  device.characterSet = 1;
  return device;
}

CFG_DeviceInfo_ST NetworkPrinter(const char* address, uint16_t port) {
  auto device = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK);
  device.printerModel = CFG_PRINTER_MODEL_RX30;
  std::strncpy(device.ipAddress, address, sizeof device.ipAddress - 1);
  device.port = port;
  return device;
}

std::string Radio(int index, const std::string& text, bool marked) {
  return "createValueRightRadioNewItem|" + std::to_string(index) + "|" + text + "|" + (marked ? "true" : "false") +
         "|0";
}
std::string Item(int index, const std::string& label, const std::string& value, int state) {
  return "createLabelValueNewItem|" + std::to_string(index) + "|" + label + "|" + value + "|" + std::to_string(state);
}

CFG_DeviceSettings_All_ST Decode(const Bytes& bytes) {
  CFG_DeviceSettings_All_ST record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

class DevicePages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    doubles.settings.communicationActive = true;
    doubles.devices.links.emplace();
    Manager()->dropParameterSnapshotArray();
    Store(CFG_DeviceSettings_All_ST{});
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Manager()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    UserScreens::TearDown();
  }

  GuiTest::DeviceLinks& links() { return *doubles.devices.links; }
  static void Store(const CFG_DeviceSettings_All_ST& table) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&table);
    SnapshotTest::MainSettingSnapshots::Store(kDevices, Bytes(raw, raw + sizeof table));
  }
  static CFG_DeviceSettings_All_ST Stored() {
    return Decode(SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof(CFG_DeviceSettings_All_ST)));
  }
  // The table with the entries in order and the business layer's record of each.
  void Configure(std::vector<CFG_DeviceInfo_ST> entries, CFG_DeviceSettings_All_ST table = {}) {
    for (size_t i = 0; i < entries.size(); ++i) table.entries[i] = entries[i];
    Store(table);
    links().devices = std::move(entries);
  }
  static SCR_DeviceSettingSnapshot_C* Snapshot() {
    return dynamic_cast<SCR_DeviceSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
  template <typename Presenter>
  Presenter* Current() {
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << "page " << manager->getCurrentScreenID();
    return presenter;
  }
  // The page as the Devices tab opens it: over page 172, kept.
  void Open(int page) {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(page, true);
    GuiTest::Flush();
    Build();
  }
  // A page opened from the current one.
  void OpenFrom(int page) {
    manager->showScreen(page, false);
    GuiTest::Flush();
    Build();
  }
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
  void ConfirmMessage() {
    manager->onMessageScreenKeyPress(GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm);
    GuiTest::Flush();
  }
  static Strings Segments() {
    auto* k = Keys();
    return {k->ipKeyBoardInputfirstSectionIp().toStdString(), k->ipKeyBoardInputsecondSectionIp().toStdString(),
            k->ipKeyBoardInputthirdSectionIp().toStdString(), k->ipKeyBoardInputfouthSectionIp().toStdString()};
  }
  bool WaitForCall(const std::string& prefix) {
    QDeadlineTimer deadline(30000);
    while (calls.Starting(prefix).empty() && !deadline.hasExpired())
      GuiTest::AwaitEvents(50);
    return !calls.Starting(prefix).empty();
  }

  RecordingContainer list;
};

// ---------------------------------------------------------------- parameter lists

TEST_F(DevicePages, EachListMarksTheStoredValueAndAClickStoresTheChoice) {
  struct Row {
    const char* name;
    int page;
    CFG_DeviceInfo_ST entry;
    Strings rows;
    int click;
    // Read back from the level-2 snapshot after the click.
    int32_t (*read)(const SCR_DeviceSettingSnapshot_C&);
    int32_t stored;
    bool saveMenu;
  };
  auto converter = ConverterPrinter();
  auto noBaud = converter;
  noBaud.baudRate = 0;
  auto rx30Converter = converter;
  rx30Converter.printerModel = CFG_PRINTER_MODEL_RX30;
  auto network = NetworkPrinter("10.0.0.5", 9100);
  const Row rows[] = {
      {"baud 0 marks nothing; the first click stores",
       185,
       noBaud,
       {Radio(2, "600 bps", false), Radio(3, "1200 bps", false), Radio(4, "2400 bps", false),
        Radio(5, "4800 bps", false), Radio(6, "9600 bps", false), Radio(7, "19200 bps", false),
        Radio(8, "38400 bps", false), Radio(9, "57600 bps", false), Radio(10, "115200 bps", false)},
       7,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceBaudrate(0); },
       7,
       true},
      {"the marked item clicked changes nothing",
       185,
       converter,
       {Radio(2, "600 bps", false), Radio(3, "1200 bps", false), Radio(4, "2400 bps", false),
        Radio(5, "4800 bps", false), Radio(6, "9600 bps", true), Radio(7, "19200 bps", false),
        Radio(8, "38400 bps", false), Radio(9, "57600 bps", false), Radio(10, "115200 bps", false)},
       6,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceBaudrate(0); },
       6,
       false},
      {"network model RX-20 stores character set 0",
       183,
       network,
       {Radio(2, "RX-20", false), Radio(3, "RX-30/31", true)},
       2,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t {
         return s.getDeviceModel(0) * 10 + s.getDeviceCharacterSet(0);
       },
       20,
       true},
      {"converter model RX-10 stores ANSI",
       183,
       [] {
         auto d = ConverterPrinter();
         d.printerModel = CFG_PRINTER_MODEL_RX20;
         d.characterSet = 0;
         return d;
       }(),
       {Radio(1, "RX-10", false), Radio(2, "RX-20", true)},
       1,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t {
         return s.getDeviceModel(0) * 10 + s.getDeviceCharacterSet(0);
       },
       11,
       true},
      {"Bluetooth model list has all three",
       183,
       [] {
         auto d = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH);
         d.printerModel = 1;
         return d;
       }(),
       {Radio(1, "RX-10", true), Radio(2, "RX-20", false), Radio(3, "RX-30/31", false)},
       3,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceModel(0); },
       3,
       true},
      {"RX-30/31 on the converter: only <CR><LF>; another value is refused",
       182,
       rx30Converter,
       {Radio(0, "<CR><LF>", true)},
       2,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceLineEnd(0); },
       0,
       false},
      {"RX-10 on the converter: four line ends",
       182,
       converter,
       {Radio(0, "<CR><LF>", true), Radio(1, "<CR>", false), Radio(2, "<LF>", false), Radio(3, "<TAB>", false)},
       3,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceLineEnd(0); },
       3,
       true},
      {"network line end: no items",
       182,
       network,
       {},
       1,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceLineEnd(0); },
       0,
       false},
      {"bits and parity in display order",
       186,
       converter,
       {Radio(3, "8/No", true), Radio(2, "7/No", false), Radio(0, "7/Even", false), Radio(1, "7/Odd", false)},
       0,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceBitParity(0); },
       0,
       true},
      {"data flow",
       187,
       converter,
       {Radio(1, "Xon/Xoff", true), Radio(2, "RTS/CTS", false), Radio(0, "None", false)},
       2,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceDataflow(0); },
       2,
       true},
      {"stop bit",
       188,
       converter,
       {Radio(0, "1 bit", true), Radio(1, "2 bit", false)},
       1,
       [](const SCR_DeviceSettingSnapshot_C& s) -> int32_t { return s.getDeviceStopBit(0); },
       1,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Configure({row.entry});
    Open(173);
    ASSERT_EQ(Snapshot()->getCurrentIndex(), 0);
    OpenFrom(row.page);
    ASSERT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(GuiTest::Rows(list), row.rows);
    EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 2);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
    Tap(row.click);
    auto* snapshot = Snapshot();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(row.read(*snapshot), row.stored);
    EXPECT_EQ(snapshot->isModified(), row.saveMenu);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), row.saveMenu ? GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton
                                                                 : GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueConfirm);
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, ListConfirmCarriesTheChoiceUpAndBackDropsIt) {
  Configure({ConverterPrinter()});
  Open(173);
  OpenFrom(188);
  Tap(1);
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[5], Item(5, "Stop bit", "1 bit", kAE));
  EXPECT_FALSE(Snapshot()->isModified());

  OpenFrom(188);
  Tap(1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[5], Item(5, "Stop bit", "2 bit", kAE));
  EXPECT_TRUE(Snapshot()->isModified());
  // Only level 1 has it: the store still holds the old stop bit.
  EXPECT_EQ(Stored().entries[0].stopBit, 0);

  // Confirm without a change keeps the earlier change marked on the opener.
  OpenFrom(187);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_TRUE(Snapshot()->isModified());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), kIN);
}

TEST_F(DevicePages, FootSwitchFunctionListEditsTheHeader) {
  CFG_DeviceSettings_All_ST table{};
  table.footSwitchOn = 1;
  table.footSwitchFeature = CFG_FOOTSWITCH_TARE;
  Configure({}, table);
  links().devices = {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB)};
  Open(174);
  Tap(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 175);
  EXPECT_EQ(Build(),
            (Strings{Radio(0, "Zero", false), Radio(1, "Tare", true), Radio(2, "Publish / Start / Proceed", false)}));
  Tap(2);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 174);
  EXPECT_EQ(Build()[1], Item(1, "Function", "Publish / Start / Proceed", kAE));
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(Stored().footSwitchFeature, CFG_FOOTSWITCH_PUBLISH_START_PROCEED);
}

TEST_F(DevicePages, ListClicksNeedTheGeneralRight) {
  Configure({ConverterPrinter()});
  Open(173);
  OpenFrom(185);
  LogIn(true, {{95, 0}});
  Tap(8);
  EXPECT_EQ(Snapshot()->getDeviceBaudrate(0), CFG_BAUD_9600);
  EXPECT_FALSE(Snapshot()->isModified());
}

// ---------------------------------------------------------------- IP address, pages 189 and 190

TEST_F(DevicePages, SegmentEditorKeysFromAnEmptyAddress) {
  struct Row {
    const char* name;
    std::string digits;
    std::vector<int> bar;  // input-bar keys after the digits
    Strings segments;
    int cursor;
    // 1: the hint blinked, 0: it did not, -1: either (a move to an empty segment blinks).
    int blink;
    bool save;
  } rows[] = {
      {"a 0 is replaced", "01", {}, {"1", "", "", ""}, 0, 0, false},
      {"256 refused at its third digit", "256", {}, {"25", "", "", ""}, 0, 1, false},
      {"255 moves on", "255", {}, {"255", "", "", ""}, 1, 1, false},
      {"a 0 then a digit in the third segment", "19216801", {}, {"192", "168", "1", ""}, 2, -1, false},
      {"three full segments", "192168101", {}, {"192", "168", "101", ""}, 3, -1, false},
      {"a whole address", "192168100200", {}, {"192", "168", "100", "200"}, 3, -1, true},
      {"a fourth digit in the last segment is refused", "1921681002001", {}, {"192", "168", "100", "200"}, 3, 1, true},
      {"Del back through an emptied segment", "2551", {kDel, kDel}, {"25", "", "", ""}, 0, -1, false},
  };
  Configure({NetworkPrinter("10.0.0.1", 9100)});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(173);
    OpenFrom(189);
    ASSERT_EQ(manager->getCurrentScreenID(), 189);
    InputBar(kFastDel);
    EXPECT_EQ(Segments(), Strings(4, ""));
    EXPECT_EQ(Keys()->sectionOFip(), 0);
    EXPECT_FALSE(Keys()->tabLeftState());
    EXPECT_TRUE(Keys()->tabRightState());
    EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive());
    EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("000...255"));
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
    Digits(row.digits);
    for (int key : row.bar) InputBar(key);
    EXPECT_EQ(Segments(), row.segments);
    EXPECT_EQ(Keys()->sectionOFip(), row.cursor);
    EXPECT_EQ(Keys()->IPKeyboardSaveButtonActive(), row.save);
    if (row.blink >= 0) EXPECT_EQ(blink.isEmpty(), row.blink == 0);
    std::string stored;
    Snapshot()->getDeviceIpAddress(0, stored);
    EXPECT_EQ(stored, row.segments[0] + "." + row.segments[1] + "." + row.segments[2] + "." + row.segments[3]);
    Press(kBack);
    ASSERT_EQ(manager->getCurrentScreenID(), 173);
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, AddressPageStartsFromTheStoredAddress) {
  Configure({NetworkPrinter("", 9100)});
  Open(173);
  EXPECT_EQ(Build()[2], Item(2, "IP address", "", kAE));
  OpenFrom(189);
  // No address: "0.0.0.0", the cursor in the last segment, a 1 replaces its 0.
  EXPECT_EQ(Segments(), (Strings{"0", "0", "0", "0"}));
  EXPECT_EQ(Keys()->sectionOFip(), 3);
  EXPECT_TRUE(Keys()->tabLeftState());
  EXPECT_FALSE(Keys()->tabRightState());
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
  EXPECT_EQ(Keys()->IPKeyboardActionBarTopType(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  Digits("1");
  EXPECT_EQ(Segments(), (Strings{"0", "0", "0", "1"}));

  // Del in the emptied last segment moves back to the third.
  InputBar(kDel);
  EXPECT_EQ(Keys()->sectionOFip(), 2);
  EXPECT_TRUE(Keys()->tabLeftState());
  EXPECT_TRUE(Keys()->tabRightState());
  Digits("7");
  EXPECT_EQ(Segments(), (Strings{"0", "0", "7", ""}));
  EXPECT_FALSE(Keys()->IPKeyboardSaveButtonActive());
  Keys()->onKeyBoardNumberKeyPressed(kTabRight);
  Digits("9");
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[2], Item(2, "IP address", "0.0.7.9", kAE));
}

TEST_F(DevicePages, AnInjectedConfirmKeepsAnIncompleteAddressOrAPortOutOfRangeOnItsPage) {
  Configure({NetworkPrinter("10.0.0.1", 9100)});
  Open(173);
  OpenFrom(189);
  InputBar(kDel);  // "10.0.0."
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 189);
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[2], Item(2, "IP address", "10.0.0.1", kAE));

  OpenFrom(191);
  InputBar(kDel);
  InputBar(kDel);
  InputBar(kDel);  // "9"
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 191);
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[3], Item(3, "Port", "9100", kAE));
  EXPECT_FALSE(Snapshot()->isModified());
}

TEST_F(DevicePages, ATabKeyAloneGivesTheSaveMenu) {
  Configure({NetworkPrinter("10.0.0.1", 9100)});
  Open(173);
  OpenFrom(189);
  EXPECT_FALSE(Snapshot()->isModified());
  Keys()->onKeyBoardNumberKeyPressed(kTabLeft);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->sectionOFip(), 2);
  EXPECT_TRUE(Snapshot()->isModified());
  EXPECT_EQ(Keys()->IPKeyboardActionBarTopType(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  EXPECT_TRUE(Keys()->IPKeyboardSaveButtonActive());
}

TEST_F(DevicePages, AddProcessAddressPlacesTheCursorAndNextNeedsAWholeAddress) {
  struct Row {
    const char* address;
    int cursor;
    bool next;
  } rows[] = {{"10.0.0.1", 3, true}, {"10.0..1", 1, false}, {"10.0.0.", 2, false}, {"10..0.1", 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.address);
    Configure({NetworkPrinter(row.address, 9100)});
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(180, false);
    GuiTest::Flush();
    manager->showScreen(190, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 190);
    EXPECT_EQ(Keys()->sectionOFip(), row.cursor);
    EXPECT_EQ(Keys()->IPKeyboardSaveButtonActive(), row.next);
    EXPECT_EQ(Keys()->IPKeyboardActionBarBottomType(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext);
    EXPECT_EQ(Keys()->IPKeyboardActionBarCenterType(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter);
    EXPECT_EQ(Keys()->IPKeyboardTitleBarTopIcon(), HMI::GUI_ScreenManager_C::getIconImagePath("plus_header_dark"));
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), row.next ? 181 : 190);
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, AddProcessAddressCancelAsksAndTheBackIconReturns) {
  Configure({NetworkPrinter("10.0.0.1", 9100)});
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(180, false);
  GuiTest::Flush();
  manager->showScreen(190, true);
  GuiTest::Flush();
  calls.Clear();
  Press(kCancel);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showConfirmDiscardMessageScreen"),
            Strings{"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 172 1"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Press(kCenter1);
  EXPECT_EQ(manager->getCurrentScreenID(), 180);
}

// ---------------------------------------------------------------- port, page 191

TEST_F(DevicePages, PortKeysKeepTheTextAndTheSaveButtonInStep) {
  struct Step {
    std::string digits;
    int bar;  // 0: none
    std::string text;
    bool save;
    bool blink;
  };
  struct Row {
    const char* name;
    uint16_t stored;
    std::vector<Step> steps;
  } rows[] = {
      {"9100, Del three times, then 100",
       9100,
       {{"", 0, "9100", true, false},
        {"", kDel, "910", false, false},
        {"", kDel, "91", false, false},
        {"", kDel, "9", false, false},
        {"100", 0, "9100", true, false}}},
      {"above 65535 refused",
       0,
       {{"", kFastDel, "", false, false},
        {"6553", 0, "6553", true, false},
        {"6", 0, "6553", true, true},
        {"5", 0, "65535", true, false},
        {"", kDel, "6553", true, false},
        {"7", 0, "6553", true, true}}},
      {"a stored 0 is replaced", 0, {{"", 0, "0", false, false}, {"8", 0, "8", false, false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Configure({NetworkPrinter("10.0.0.1", row.stored)});
    Open(173);
    OpenFrom(191);
    ASSERT_EQ(manager->getCurrentScreenID(), 191);
    for (const Step& step : row.steps) {
      SCOPED_TRACE(step.text);
      QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
      if (step.bar != 0) InputBar(step.bar);
      Digits(step.digits);
      EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue().toStdString(), step.text);
      EXPECT_EQ(Keys()->NumberKeyboardSaveButtonActive(), step.save);
      EXPECT_EQ(blink.isEmpty(), !step.blink);
    }
    Press(kBack);
    ASSERT_EQ(manager->getCurrentScreenID(), 173);
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, PortFastDelShowsTheRangeAndBackDiscards) {
  Configure({NetworkPrinter("10.0.0.1", 9100)});
  Open(173);
  OpenFrom(191);
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  InputBar(kFastDel);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QString());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1024...65535"));
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_TRUE(blink.isEmpty());
  Digits("8080");
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[3], Item(3, "Port", "9100", kAE));

  OpenFrom(191);
  InputBar(kFastDel);
  Digits("8080");
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Build()[3], Item(3, "Port", "8080", kAE));
}

// ---------------------------------------------------------------- printer, page 173

TEST_F(DevicePages, PrinterItemsFollowTheRecordsConnection) {
  auto usb = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB);
  usb.printerModel = CFG_PRINTER_MODEL_RX20;
  auto bluetooth = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH);
  bluetooth.printerModel = CFG_PRINTER_MODEL_RX10;
  struct Row {
    const char* name;
    std::vector<CFG_DeviceInfo_ST> table;
    CFG_DeviceInfo_ST record;
    Strings rows;
    // Item -> page it opens (0: none).
    std::vector<std::pair<int, int>> opens;
  } rows[] = {
      {"USB: two display-only rows",
       {},
       usb,
       {Item(0, "Model", "RX-20", kAN), Item(1, "Physical connection", "USB", kAN)},
       {{0, 0}, {1, 0}}},
      {"converter: six rows, the baud rate display-only",
       {ConverterPrinter()},
       ConverterPrinter(),
       {Item(0, "Model", "RX-10", kAE), Item(1, "Physical connection", "USB-RS232 converter", kAN),
        Item(2, "Baudrate", "9600 bps", kAN), Item(3, "Bits/Parity", "8/No", kAE),
        Item(4, "Data flow", "Xon/Xoff", kAE), Item(5, "Stop bit", "1 bit", kAE)},
       {{0, 183}, {1, 0}, {2, 0}, {3, 186}, {4, 187}, {5, 188}}},
      {"network: four rows",
       {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB_RS232), NetworkPrinter("10.1.2.3", 9100)},
       NetworkPrinter("10.1.2.3", 9100),
       {Item(0, "Model", "RX-30/31", kAE), Item(1, "Physical connection", "Network", kAN),
        Item(2, "IP address", "10.1.2.3", kAE), Item(3, "Port", "9100", kAE)},
       {{0, 183}, {1, 0}, {2, 189}, {3, 191}}},
      {"Bluetooth: two rows",
       {bluetooth},
       bluetooth,
       {Item(0, "Model", "RX-10", kAE), Item(1, "Physical connection", "Bluetooth", kAN)},
       {{0, 183}, {1, 0}}},
      {"a network record without a table entry: shown from the record",
       {Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232)},
       NetworkPrinter("10.1.2.3", 9100),
       {Item(0, "Model", "RX-30/31", kAN), Item(1, "Physical connection", "Network", kAN)},
       {{0, 0}, {2, 0}, {3, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Configure(row.table);
    links().devices = {row.record};
    for (const auto& [item, page] : row.opens) {
      SCOPED_TRACE(item);
      Open(173);
      ASSERT_EQ(manager->getCurrentScreenID(), 173);
      EXPECT_EQ(GuiTest::Rows(list), row.rows);
      EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Printer"));
      Tap(item);
      EXPECT_EQ(manager->getCurrentScreenID(), page == 0 ? 173 : page);
      if (page != 0) EXPECT_EQ(Snapshot()->getDevicesType(Snapshot()->getCurrentIndex()), CFG_DEVICE_PRINTER);
    }
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, AChangeOffersNoTestPrintAndBackAppliesNothing) {
  Configure({ConverterPrinter()});
  Open(173);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_TwoIconCenter);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), kAE);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  OpenFrom(186);
  Tap(1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), kIN);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm);
  calls.Clear();
  Press(kCenter21);  // injected while the icon is off
  EXPECT_EQ(calls.Starting("printTestPage"), Strings{});
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Stored().entries[0].bitsParity, 3);
  EXPECT_EQ(calls.Starting("setDeviceSettings"), Strings{});
}

TEST_F(DevicePages, ConfirmSavesTheChangeAndAUsbPrinterIsWrittenBackFirst) {
  Configure({ConverterPrinter()});
  Open(173);
  OpenFrom(187);
  Tap(2);
  Press(kConfirm);
  calls.Clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(Stored().entries[0].dataFlow, 2);
  EXPECT_EQ(calls.Starting("setDeviceSettings"), Strings{});

  auto usb = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB);
  usb.printerModel = CFG_PRINTER_MODEL_RX10;
  Configure({});
  links().devices = {usb};
  Open(173);
  Snapshot()->setFootswitchSwitchOn(true);  // any change of the table
  calls.Clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(calls.Starting("setDeviceSettings"), Strings{"setDeviceSettings 1 0"});
  EXPECT_EQ(Stored().footSwitchOn, 1);
}

TEST_F(DevicePages, AFailedTestPrintShowsTheMessageAndStays) {
  Configure({ConverterPrinter()});
  links().printed = false;
  Open(173);
  calls.Clear();
  Press(kCenter21);
  EXPECT_EQ(calls.Starting("printTestPage"), Strings{"printTestPage"});
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showPrintoutFailedMessageScreen").size(), 1u);
  EXPECT_EQ(manager->getCurrentScreenID(), 173);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  links().printed = true;
  calls.Clear();
  Press(kCenter21);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showPrintoutFailedMessageScreen"), Strings{});
}

TEST_F(DevicePages, DeletingAPrinterRemovesItWhereItLives) {
  auto usb = Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB);
  struct Row {
    const char* name;
    std::vector<CFG_DeviceInfo_ST> table;
    CFG_DeviceInfo_ST record;
    std::vector<int> typesLeft;  // the stored table's types after the delete
    Strings business;            // removeDeviceSettings and clearUSBRS232AdapaterIDList calls
    bool printout;               // publishing prints: the question says the printer is in use
  } rows[] = {
      {"converter: compacted, adapter list cleared",
       {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB_RS232), ConverterPrinter(),
        Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232)},
       ConverterPrinter(),
       {CFG_DEVICE_FOOT_SWITCH, CFG_DEVICE_SECOND_DISPLAY, 0, 0},
       {"clearUSBRS232AdapaterIDList"},
       true},
      {"network: compacted, the adapter list kept",
       {NetworkPrinter("10.0.0.1", 9100), Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232)},
       NetworkPrinter("10.0.0.1", 9100),
       {CFG_DEVICE_SECOND_DISPLAY, 0, 0, 0},
       {},
       false},
      {"USB: the business layer removes it, the table stays",
       {Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232)},
       usb,
       {CFG_DEVICE_SECOND_DISPLAY, 0, 0, 0},
       {"removeDeviceSettings 1"},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Configure(row.table);
    links().devices = {row.record};
    Bytes publishing(12, 0);
    publishing[0] = row.printout ? 1 : 0;
    doubles.settings.items[60240] = publishing;
    Open(173);
    calls.Clear();
    Press(kCenter22);
    EXPECT_EQ(
        calls.Starting("SCR_MessagePresenter_C::showDeleteDeviceMessageScreen"),
        Strings{std::string("SCR_MessagePresenter_C::showDeleteDeviceMessageScreen 1 ") + (row.printout ? "1" : "0")});
    ConfirmMessage();
    ASSERT_TRUE(WaitForPage(172));
    Strings business = calls.Starting("removeDeviceSettings");
    for (const auto& c : calls.Starting("clearUSBRS232AdapaterIDList")) business.push_back(c);
    EXPECT_EQ(business, row.business);
    const auto stored = Stored();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stored.entries[i].deviceType, row.typesLeft[static_cast<size_t>(i)]) << i;
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, ADeleteWhoseSaveFailsStaysAndConfirmOnlySavesAgain) {
  Configure({ConverterPrinter(), NetworkPrinter("10.0.0.1", 9100)});
  links().devices = {ConverterPrinter()};
  Open(173);
  doubles.settings.recordedWrites.insert(kDevices);
  doubles.settings.refusedWrites.insert(kDevices);
  calls.Clear();
  Press(kCenter22);
  ConfirmMessage();
  ASSERT_TRUE(WaitForCall("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"));
  EXPECT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenConfirm);
  ASSERT_NE(Snapshot(), nullptr);
  EXPECT_EQ(Snapshot()->getDevicesType(0), CFG_DEVICE_PRINTER);
  EXPECT_EQ(Snapshot()->getPhysicalConnectionType(0), CFG_INTERFACE_NETWORK);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  // The delete confirmed again while the store still refuses: nothing more goes.
  calls.Clear();
  Press(kCenter22);
  ConfirmMessage();
  ASSERT_TRUE(WaitForCall("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"));
  EXPECT_EQ(Snapshot()->getDevicesType(0), CFG_DEVICE_PRINTER);
  EXPECT_EQ(Snapshot()->getPhysicalConnectionType(0), CFG_INTERFACE_NETWORK);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  // Accepted now: the second printer is not deleted with it.
  doubles.settings.refusedWrites.clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  const auto written = Decode(doubles.settings.items[kDevices]);
  EXPECT_EQ(written.entries[0].interfaceType, CFG_INTERFACE_NETWORK);
  EXPECT_EQ(written.entries[0].active, 1);
  EXPECT_EQ(calls.Starting("clearUSBRS232AdapaterIDList"), Strings{});
}

TEST_F(DevicePages, AUsbPrinterDeletedBeforeARefusedSaveIsNotWrittenBack) {
  Configure({});
  links().devices = {Device(CFG_DEVICE_PRINTER, CFG_INTERFACE_USB)};
  Open(173);
  Snapshot()->setFootswitchSwitchOn(true);  // a change waiting to be saved
  doubles.settings.recordedWrites.insert(kDevices);
  doubles.settings.refusedWrites.insert(kDevices);
  calls.Clear();
  Press(kCenter22);
  ConfirmMessage();
  ASSERT_TRUE(WaitForCall("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"));
  EXPECT_EQ(calls.Starting("removeDeviceSettings"), Strings{"removeDeviceSettings 1"});
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  doubles.settings.refusedWrites.clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(calls.Starting("setDeviceSettings"), Strings{});
  EXPECT_EQ(Decode(doubles.settings.items[kDevices]).footSwitchOn, 1);
}

TEST_F(DevicePages, WithoutTheGeneralRightNothingIsDeletedOrSaved) {
  Configure({ConverterPrinter()});
  Open(173);
  OpenFrom(188);
  Tap(1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  LogIn(true, {{95, 0}});
  calls.Clear();
  Press(kCenter22);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showDeleteDeviceMessageScreen"), Strings{});
  Current<HMI::SCR_PrintersDetailsSettingPresenter_C>()->handleConfirmDelete();
  Press(kConfirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 173);
  EXPECT_EQ(calls.Starting("clearUSBRS232AdapaterIDList"), Strings{});
  EXPECT_EQ(Snapshot()->getDevicesType(0), CFG_DEVICE_PRINTER);
  EXPECT_EQ(Stored().entries[0].stopBit, 0);
}

// ---------------------------------------------------------------- pages 174 to 178

TEST_F(DevicePages, TheFootSwitchFunctionFollowsItsSwitchAndBackDiscards) {
  CFG_DeviceSettings_All_ST table{};
  table.footSwitchOn = 1;
  Configure({}, table);
  links().devices = {Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB)};
  Open(174);
  EXPECT_EQ(GuiTest::Rows(list),
            (Strings{Item(0, "Physical connection", "USB", kAN), Item(1, "Function", "Zero", kAE)}));
  EXPECT_EQ(Data()->contentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), kAE);

  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  EXPECT_EQ(Build()[1], Item(1, "Function", "Zero", kAN));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), kIN);
  Tap(1);
  EXPECT_EQ(manager->getCurrentScreenID(), 174);
  Data()->contentTitleOnOffSwitch(true);
  GuiTest::Flush();
  EXPECT_EQ(Build()[1], Item(1, "Function", "Zero", kAE));
  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Stored().footSwitchOn, 1);
}

TEST_F(DevicePages, TheSecondDisplayShowsItsFixedLineSetting) {
  auto display = Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232);
  display.baudRate = CFG_BAUD_115200;
  Configure({display});
  Open(176);
  EXPECT_EQ(GuiTest::Rows(list), (Strings{Item(0, "Physical connection", "USB-RS232 converter", kAN),
                                          Item(1, "Baudrate", "9600 bps", kAN), Item(2, "Bits/Parity", "8/No", kAN),
                                          Item(3, "Data flow", "Xon/Xoff", kAN), Item(4, "Stop bit", "1 bit", kAN)}));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Second display"));
  for (int item = 0; item < 5; ++item) Tap(item);
  EXPECT_EQ(manager->getCurrentScreenID(), 176);
}

TEST_F(DevicePages, AnUnstoredDeviceShowsAnEmptyRecord) {
  for (int page : {176, 177, 178}) {
    SCOPED_TRACE(page);
    Configure({});
    Open(page);
    EXPECT_EQ(Current<HMI::SCR_OwnTitlePresenter_C>()->TitleBarTopIcon(),
              HMI::GUI_ScreenManager_C::getIconImagePath(QString()));
    bool usb = false;
    for (const auto& row : GuiTest::Rows(list)) usb = usb || row.find("Physical connection|USB|") != std::string::npos;
    EXPECT_TRUE(usb) << ::testing::PrintToString(GuiTest::Rows(list));
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, TheUsbStoragePageLeavesWhenTheStickIsGone) {
  Configure({});
  links().devices = {Device(CFG_DEVICE_USB_STORAGE, CFG_INTERFACE_USB)};
  doubles.settings.usbStorage = true;
  Open(177);
  EXPECT_EQ(GuiTest::Rows(list), Strings{Item(0, "Physical connection", "USB", kAN)});
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("USB Storage"));
  manager->getCurrentScreenPresenter()->handleBalanceEvent(69);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 177);
  doubles.settings.usbStorage = false;
  manager->getCurrentScreenPresenter()->handleBalanceEvent(69);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
}

TEST_F(DevicePages, DeletingADetailPagesDevice) {
  struct Row {
    const char* name;
    int page;
    Key key;
    std::vector<CFG_DeviceInfo_ST> table;
    CFG_DeviceInfo_ST record;
    std::string question;
    std::vector<int> typesLeft;
    Strings removed;
  } rows[] = {
      {"USB foot switch: business removal, table unchanged",
       174,
       kCenter1,
       {Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232)},
       Device(CFG_DEVICE_FOOT_SWITCH, CFG_INTERFACE_USB),
       "5 0",
       {CFG_DEVICE_SECOND_DISPLAY, 0, 0, 0},
       {"removeDeviceSettings 5"}},
      {"second display on the converter: compacted",
       176,
       kCenter1,
       {Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232), NetworkPrinter("10.0.0.1", 9100)},
       Device(CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_USB_RS232),
       "4 0",
       {CFG_DEVICE_PRINTER, 0, 0, 0},
       {}},
      {"barcode reader on USB, from its delete icon",
       178,
       kCenter1,
       {NetworkPrinter("10.0.0.1", 9100)},
       Device(CFG_DEVICE_BARCODE_READER, CFG_INTERFACE_USB),
       "3 0",
       {CFG_DEVICE_PRINTER, 0, 0, 0},
       {"removeDeviceSettings 3"}},
      {"USB storage named on another connection: the table is not touched",
       177,
       kCenter1,
       {Device(CFG_DEVICE_USB_STORAGE, CFG_INTERFACE_NETWORK), NetworkPrinter("10.0.0.1", 9100)},
       Device(CFG_DEVICE_USB_STORAGE, CFG_INTERFACE_NETWORK),
       "2 0",
       {CFG_DEVICE_USB_STORAGE, CFG_DEVICE_PRINTER, 0, 0},
       {"removeDeviceSettings 2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Configure(row.table);
    links().devices = {row.record};
    Open(row.page);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter);
    EXPECT_EQ(Data()->ActionBarOneCenterIconSource(),
              HMI::GUI_ScreenManager_C::getIconImagePath("delete_action_center_1"));
    calls.Clear();
    Press(row.key);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showDeleteDeviceMessageScreen"),
              Strings{"SCR_MessagePresenter_C::showDeleteDeviceMessageScreen " + row.question});
    // Nothing changes before the answer.
    ASSERT_NE(Snapshot(), nullptr);
    EXPECT_FALSE(Snapshot()->isModified());
    ConfirmMessage();
    ASSERT_TRUE(WaitForPage(172));
    EXPECT_EQ(calls.Starting("removeDeviceSettings"), row.removed);
    const auto stored = Stored();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stored.entries[i].deviceType, row.typesLeft[static_cast<size_t>(i)]) << i;
    manager->showScreen(24, true);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
}

TEST_F(DevicePages, TheBarcodeReaderShowsItsModelAndConfirmLeaves) {
  auto reader = Device(CFG_DEVICE_BARCODE_READER, CFG_INTERFACE_USB);
  std::strcpy(reader.barcodeModel, "Scanner 7");
  Configure({});
  links().devices = {reader};
  Open(178);
  EXPECT_EQ(GuiTest::Rows(list),
            (Strings{Item(0, "Model", "Scanner 7", kAN), Item(1, "Physical connection", "USB", kAN)}));
  calls.Clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(calls.Starting("setDeviceSettings"), Strings{});
}

}  // namespace
