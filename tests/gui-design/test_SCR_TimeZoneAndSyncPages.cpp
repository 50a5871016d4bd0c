// The time zone page 297, the time synchronisation page 298 and its server name
// keyboards 299 to 302 through the screen manager and its QML root, on the access
// doubles, with a fixed list of zone identifiers in place of the operating system's.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsTimeSyncPresenters.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsTimeZonePresenter.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_TimeZoneLists.h"
#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"

namespace {

using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_DateTimeLanguageSnapshot_C;
using HMI::SCR_SettingsTimeServerNamePresenter_C;
using HMI::SCR_SettingsTimeSynchronisationPresenter_C;
using HMI::SCR_SettingsTimeZonePresenter_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// The tab is handed to createContentItems whenever a test builds a page's rows.
constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
// One key with several roles: it is Next on the region view, OK on the city view and on page 298,
// and the key that takes over a name on the keyboards.
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
// On page 297 this key leads from the city view back to the regions.
constexpr Key kCentre = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1;
constexpr uint16_t kItem = 60023;
constexpr size_t kSize = 208;
// Both rows count from 0 in the list on page 290, which is where Tap sends them.
constexpr int kZoneRow = 4;
constexpr int kSyncRow = 5;
// 32 bytes: a tzdata link name the 31-byte store would cut.
constexpr const char* kLongId = "America/Argentina/ComodRivadavia";

// The defaults describe a record with both switches on, so a test sets just the members it is
// about and passes the rest on unchanged.
struct Record {
  uint8_t zoneOn{1};
  uint8_t syncOn{1};
  const char* zone{"Europe/Berlin"};
  const char* servers[4]{"pool.example.org", "two.example", "three.example", "four.example"};
  // Server 1 has no flag here, so the index is shifted by one against servers: selected[1] belongs
  // to servers[2], "three.example".
  uint8_t selected[3]{0, 0, 0};
};

// Record 60023: switches at 16 and 17, the selection of servers 2 to 4 at 18 to 20, the
// four 33-byte server names from 21, the zone at 153.
Bytes DateTime(const Record& r) {
  // The zero fill also ends the strings, because the copies below leave out the terminator. A name
  // of 32 characters still has one zero byte left in its 33-byte field; a longer one would run
  // into the next field.
  Bytes bytes(kSize, 0);
  const uint16_t dateFormat = 2;
  std::memcpy(bytes.data(), &dateFormat, 2);
  bytes[2] = 0x7F;
  bytes[6] = 0x0F;
  bytes[8] = 1;
  bytes[16] = r.zoneOn;
  bytes[17] = r.syncOn;
  for (int i = 0; i < 3; ++i) bytes[18 + i] = r.selected[i];
  // The names start at 21, 54, 87 and 120, and the fourth field ends at 21 + 4 * 33 = 153, exactly
  // where the zone begins.
  for (int i = 0; i < 4; ++i) std::memcpy(bytes.data() + 21 + 33 * i, r.servers[i], std::strlen(r.servers[i]));
  std::memcpy(bytes.data() + 153, r.zone, std::strlen(r.zone));
  return bytes;
}

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

// The list stays global so that the source set in SetUp can read it without a capture. That source
// copies the list when it is called, so a test may still change it after SetUp, as long as it does
// so before opening the page.
QList<QByteArray> g_ids;

// Common ground for the page tests. A test stores a record, walks through the menus with OpenList
// and Tap, builds the rows into the recording container, and then reads three places: the recorded
// lines, the data handler that feeds the QML side, and the snapshot levels that hold edited
// settings. Presses and taps go the way the user's would, so the screen manager decides which page
// comes next.
class TimeZoneAndSyncPages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal assertion in the base leaves just the base's SetUp, so the derived one has to ask
    // and stop by itself.
    if (HasFatalFailure()) return;
    // The snapshot manager is shared by the tests in this program; levels left from an earlier one
    // would hide the record stored below.
    Snapshots()->dropParameterSnapshotArray();
    // Eight identifiers give four regions: "UTC" has no region part and the 32-byte name is too
    // long, which leaves Europe, America, Asia and Etc in the order they first appear.
    g_ids = {"Europe/Berlin", "America/New_York", "UTC",    "Europe/Paris", "America/Argentina/Buenos_Aires",
             kLongId,         "Asia/Tokyo",       "Etc/GMT"};
    HMI::SCR_SetTimeZoneIdSourceForTest([] { return g_ids; });
    Store(Record{});
    // Round brackets make this 94 bytes of value 1; braces would make two bytes, 94 and 1.
    doubles.settings.items[60230] = Bytes(94, 1);
    LogIn(false);
  }
  // The page is left and the queue flushed before the snapshots go, so the presenter is no longer
  // the current one when its data is dropped. The identifier source is set back to nullptr so that
  // later tests do not read this file's list.
  void TearDown() override {
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
    HMI::SCR_SetTimeZoneIdSourceForTest(nullptr);
    UserScreens::TearDown();
  }

  // Replaces the whole stored item, so members not set in the record return to their defaults. The
  // tests call it before the page is opened.
  void Store(const Record& record) { doubles.settings.items[kItem] = DateTime(record); }
  // Goes through the parent pages 171 and 172 instead of jumping to 290, with a flush after each
  // step so that one page has settled before the next is asked for.
  void OpenList() {
    manager->showScreen(171, true);
    GuiTest::Flush();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(290, true);
    GuiTest::Flush();
  }
  // Returns the current presenter as the expected type, or null after a recorded failure. ASSERT
  // cannot be used in a function that returns a value, so callers must check the pointer
  // themselves before using it.
  template <typename Page>
  Page* Current() {
    auto* page = dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    return page;
  }
  // The click enters through the data handler, as it does from QML, and the flush lets queued work
  // finish before the caller looks at the result.
  void Tap(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  // Page 297 as the list opens it, its rows built into the recording container.
  SCR_SettingsTimeZonePresenter_C* OpenZone() {
    OpenList();
    Tap(kZoneRow);
    auto* page = Current<SCR_SettingsTimeZonePresenter_C>();
    if (page != nullptr) Build(page);
    return page;
  }
  // Clears the earlier calls first, so the lines read afterwards come from this build. The page
  // goes on using the container after this: later changes such as updateAllItemStatus are recorded
  // in it too.
  void Build(HMI::SCR_RegularBasePresenter_C* page) {
    rows.calls.clear();
    page->createContentItems(&rows, kTab1);
  }
  // Level 1 is read after returning to page 290 and level 2 while still on page 298. The cast
  // gives null when the level holds no snapshot of this type, hence the ASSERT before each use.
  SCR_DateTimeLanguageSnapshot_C* Level(unsigned char level) {
    return dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  Strings Lines() { return GuiTest::Lines(rows); }
  // Compares whole lines, so the arguments have to match as well as the call name.
  bool Has(const std::string& line) {
    const Strings lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Must outlive the page that records into it; as a member it is still there when TearDown leaves
  // the page.
  RecordingContainer rows;
};

// Writes a row the way the container records it: Radio(0, "Europe", true) gives
// "createValueRightRadioNewItem|0|Europe|true|0". State 3 stands for a greyed row.
std::string Radio(int index, const char* text, bool selected, int state = 0) {
  return "createValueRightRadioNewItem|" + std::to_string(index) + "|" + text + "|" + (selected ? "true" : "false") +
         "|" + std::to_string(state);
}

// ---------------------------------------------------------------- the lists

TEST(TimeZoneLists, RegionsInFirstSeenOrderCitiesInOrderAndLongIdsLeftOut) {
  // Three entries drop out for different reasons: "UTC" has no slash, "/Etc" has nothing before
  // it, and the long name has 32 bytes. The region ends at the first slash, so
  // "America/Argentina/Buenos_Aires" counts as America.
  const auto lists = HMI::SCR_BuildTimeZoneLists(
      {"Europe/Berlin", "America/New_York", "UTC", "/Etc", "Europe/Paris", kLongId, "America/Argentina/Buenos_Aires"});
  EXPECT_EQ(lists.regions, (QStringList{"Europe", "America"}));
  ASSERT_EQ(lists.cities.size(), 2);
  EXPECT_EQ(lists.cities[0], (QStringList{"Europe/Berlin", "Europe/Paris"}));
  EXPECT_EQ(lists.cities[1], (QStringList{"America/New_York", "America/Argentina/Buenos_Aires"}));
  // 31 bytes still fit.
  EXPECT_EQ(HMI::SCR_BuildTimeZoneLists({"America/Argentina/Buenos_Airesx"}).cities.value(0).size(), 1);
}

TEST(TimeZoneLists, ShanghaiMovesToPlaceFourteenOrTheEndOfAShorterList) {
  QStringList sixteen;
  // The number is padded to two digits, giving C00 to C14; Shanghai then follows at index 15.
  for (int i = 0; i < 15; ++i) sixteen << QStringLiteral("Asia/C%1").arg(i, 2, 10, QLatin1Char('0'));
  sixteen << QStringLiteral("Asia/Shanghai");
  // Places are counted from 0, so 13 is the fourteenth. In the list of sixteen Shanghai moves from
  // 15 to 13 and pushes C13 and C14 back by one; in the list of five it goes to the last index, 4.
  // At the front of a list it stays where it is.
  const struct {
    const char* name;
    QStringList cities;
    qsizetype place;  // -1: no Shanghai
  } cases[] = {
      {"sixteen", sixteen, 13},
      {"five", {"Asia/A", "Asia/Shanghai", "Asia/B", "Asia/C", "Asia/D"}, 4},
      {"first stays", {"Asia/Shanghai", "Asia/A", "Asia/B"}, 0},
      {"none", {"Asia/A", "Asia/B"}, -1},
  };
  for (const auto& c : cases) {
    QStringList cities = c.cities;
    HMI::SCR_MoveShanghai(cities);
    // An unchanged size shows that the move neither lost nor doubled an entry.
    EXPECT_EQ(cities.size(), c.cities.size()) << c.name;
    EXPECT_EQ(cities.indexOf(QStringLiteral("Asia/Shanghai")), c.place) << c.name;
  }
  EXPECT_EQ(HMI::SCR_TimeZoneCityText(QStringLiteral("Asia/Shanghai")), QStringLiteral("Beijing"));
  // Just the region is cut off: the second slash stays and the underscore becomes a blank.
  EXPECT_EQ(HMI::SCR_TimeZoneCityText(QStringLiteral("America/Argentina/Buenos_Aires")),
            QStringLiteral("Argentina/Buenos Aires"));
}

// The refused names each break one rule: characters other than ASCII letters, digits and hyphens,
// a hyphen at either end of a label, or an empty label, which is what a leading, trailing or
// doubled dot produces.
TEST(HostNameCheck, AcceptsLabelsAndDottedAddressesOnly) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {{"pool.ntp.example", true},
               {"10.0.0.1", true},
               {"a", true},
               {"a-b.c", true},
               {"", false},
               {"pool ntp", false},
               {"a;b", false},
               {"a\nb", false},
               {"-a", false},
               {"a-", false},
               {"a.-b", false},
               {"a..b", false},
               {".a", false},
               {"a.", false},
               {"m\u00fcller", false},
               {"a_b", false}};
  for (const auto& c : cases) EXPECT_EQ(HMI::SCR_IsHostNameOrIPv4(QString::fromUtf8(c.name)), c.valid) << c.name;
  // A label may have 63 characters, the limit known from DNS, so one more is refused.
  EXPECT_TRUE(HMI::SCR_IsHostNameOrIPv4(QString(63, u'a')));
  EXPECT_FALSE(HMI::SCR_IsHostNameOrIPv4(QString(64, u'a')));
}

// ---------------------------------------------------------------- page 297

TEST_F(TimeZoneAndSyncPages, TheRegionViewListsRegionsWithTheStoredOneSelected) {
  auto* page = OpenZone();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(manager->getCurrentScreenID(), 297);
  EXPECT_TRUE(page->regionView());
  EXPECT_EQ(Rows(rows), (Strings{Radio(0, "Europe", true), Radio(1, "America", false), Radio(2, "Asia", false),
                                 Radio(3, "Etc", false)}));
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Time zone - Region");
  // The key reads Next because a city still has to be chosen, and it is active because the stored
  // zone already supplies a region.
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_NoneIconCenter);
  EXPECT_TRUE(Data()->saveButtonActive());
}

TEST_F(TimeZoneAndSyncPages, AnotherRegionClearsTheCityAndTheCurrentRegionKeepsIt) {
  auto* page = OpenZone();
  ASSERT_NE(page, nullptr);
  // The current region: the city stays.
  Tap(0);
  EXPECT_EQ(page->currentZone().toStdString(), "Europe/Berlin");
  Press(kConfirm);  // Next
  ASSERT_FALSE(page->regionView());
  // The rows are built again because the same page now shows its other list.
  Build(page);
  EXPECT_EQ(Rows(rows), (Strings{Radio(0, "Berlin", true), Radio(1, "Paris", false)}));
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Time zone - City");
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneIconCenter);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  EXPECT_TRUE(Data()->saveButtonActive());

  // Back to the regions; America clears the city, the long link name is not offered.
  Press(kCentre);
  ASSERT_TRUE(page->regionView());
  Tap(1);
  EXPECT_EQ(page->currentRegion().toStdString(), "America");
  // With the city gone the page still allows Next, since a region is enough to go on; it is in the
  // city view that the missing city blocks OK.
  EXPECT_TRUE(page->currentZone().isEmpty());
  EXPECT_TRUE(Data()->saveButtonActive());
  Press(kConfirm);
  ASSERT_FALSE(page->regionView());
  Build(page);
  EXPECT_EQ(Rows(rows), (Strings{Radio(0, "New York", false), Radio(1, "Argentina/Buenos Aires", false)}));
  EXPECT_FALSE(Data()->saveButtonActive());
  Tap(1);
  EXPECT_TRUE(Data()->saveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 290);
  ASSERT_NE(Level(1), nullptr);
  // The snapshot receives the full identifier, not the shortened text of the row.
  EXPECT_EQ(Level(1)->getTimeZoneType(), "America/Argentina/Buenos_Aires");
}

TEST_F(TimeZoneAndSyncPages, ShanghaiIsListedAsBeijingAtPlaceFourteen) {
  // The list is exchanged after SetUp, which works because the source reads it when asked.
  g_ids.clear();
  for (int i = 0; i < 15; ++i) g_ids << QStringLiteral("Asia/C%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
  g_ids << "Asia/Shanghai";
  Record record;
  record.zone = "Asia/Shanghai";
  Store(record);
  auto* page = OpenZone();
  ASSERT_NE(page, nullptr);
  // The stored zone selects Asia, so Next works without a tap.
  Press(kConfirm);
  Build(page);
  const Strings shown = Rows(rows);
  ASSERT_EQ(shown.size(), 16u);
  EXPECT_EQ(shown[13], Radio(13, "Beijing", true));
  // C14 comes last because Shanghai took index 13 and moved C13 to 14 and C14 to 15.
  EXPECT_EQ(shown[15], Radio(15, "C14", false));
}

TEST_F(TimeZoneAndSyncPages, AnEmptyDatabaseShowsNoEntriesAndWarns) {
  g_ids.clear();
  std::string log;
  SCR_SettingsTimeZonePresenter_C* page = nullptr;
  // The capture has to enclose the opening of the page, as the warning is written during it; the
  // pointer is therefore declared outside and filled from within.
  log = BusinessTest::Captured([&] { page = OpenZone(); });
  ASSERT_NE(page, nullptr);
  EXPECT_NE(log.find("Time zone list is empty"), std::string::npos) << log;
  EXPECT_EQ(Rows(rows), (Strings{"createPureHeadlineTextItem|No entries."}));
  // The switch still works.
  page->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Data()->saveButtonActive());
  // With the switch off there is no city to choose, so the key turns from Next to OK.
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
}

TEST_F(TimeZoneAndSyncPages, AStoredZoneOfAMissingRegionSelectsNothing) {
  Record record;
  // The identifier is well formed, but its region does not occur in the list.
  record.zone = "Antarctica/Troll";
  Store(record);
  auto* page = OpenZone();
  ASSERT_NE(page, nullptr);
  for (const auto& row : Rows(rows)) EXPECT_NE(row.find("|false|"), std::string::npos) << row;
  EXPECT_FALSE(Data()->saveButtonActive());
  Press(kConfirm);  // Next needs a region
  EXPECT_TRUE(page->regionView());
  page->contentTitleOnOffSwitch(false);
  // Switching off lifts the need for a region, so the page can be saved with nothing selected.
  EXPECT_TRUE(Data()->saveButtonActive());
}

TEST_F(TimeZoneAndSyncPages, TheSwitchOffGreysBothListsAndKeepsTheZone) {
  auto* page = OpenZone();
  ASSERT_NE(page, nullptr);
  rows.calls.clear();
  page->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Has("updateAllItemStatus|3")) << ::testing::PrintToString(Lines());
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenOk);
  EXPECT_TRUE(Data()->saveButtonActive());
  // A fresh build shows that greying also reaches rows made later and that the selection is kept.
  Build(page);
  EXPECT_EQ(Rows(rows)[0], Radio(0, "Europe", true, 3));
  // With the switch off this key saves straight from the region view and returns to the list.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 290);
  ASSERT_NE(Level(1), nullptr);
  // Starts as true so that the false expected below can come only from the snapshot.
  bool on = true;
  Level(1)->getTimeZoneOnOff(on);
  EXPECT_FALSE(on);
  EXPECT_EQ(Level(1)->getTimeZoneType(), "Europe/Berlin");
}

TEST_F(TimeZoneAndSyncPages, BothScrollPositionsSurviveLeavingAndReopening) {
  auto* page = OpenZone();
  ASSERT_NE(page, nullptr);
  // The container reports this as its scroll position, and the page takes it over when the key is
  // pressed.
  rows.position = 0.25;
  Press(kConfirm);  // Next keeps the region list's place
  rows.position = 0.75;
  Tap(1);
  Press(kConfirm);  // OK keeps the city list's place
  ASSERT_EQ(manager->getCurrentScreenID(), 290);
  Tap(kZoneRow);
  // The presenter is fetched again, because the page has been left and reopened since the first
  // pointer was taken.
  page = Current<SCR_SettingsTimeZonePresenter_C>();
  ASSERT_NE(page, nullptr);
  Build(page);
  EXPECT_TRUE(Has("setScrollbarItemPosition|0.25")) << ::testing::PrintToString(Lines());
  // Cleared so that the 0.75 found below comes from the change to the city view.
  rows.calls.clear();
  Press(kConfirm);
  EXPECT_TRUE(Has("setScrollbarItemPosition|0.75")) << ::testing::PrintToString(Lines());
}

// ---------------------------------------------------------------- page 298

TEST_F(TimeZoneAndSyncPages, TheSyncPageShowsTheServersAndTheSwitchOffKeepsThem) {
  Record record;
  // Sets byte 19 of the record, which selects the third server and so ticks row 2.
  record.selected[1] = 1;
  Store(record);
  OpenList();
  Tap(kSyncRow);
  auto* page = Current<SCR_SettingsTimeSynchronisationPresenter_C>();
  ASSERT_NE(page, nullptr);
  Build(page);
  EXPECT_EQ(Rows(rows), (Strings{"createValueTextItem|0|pool.example.org|0",
                                 "createOneValueNestCheckboxItemNew|1|two.example|false|0",
                                 "createOneValueNestCheckboxItemNew|2|three.example|true|0",
                                 "createOneValueNestCheckboxItemNew|3|four.example|false|0"}));
  EXPECT_EQ(Data()->contentTitleMainText().toStdString(), "Time synchronisation - Time Server");
  // Row 3 is ticked before the switch goes off, so the test covers a new selection as well as a
  // stored one.
  page->contentNestCheckBoxClicked(3, true);
  rows.calls.clear();
  page->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Has("updateAllItemStatus|3")) << ::testing::PrintToString(Lines());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 290);
  auto* level = Level(1);
  ASSERT_NE(level, nullptr);
  // Each variable starts with the opposite of what is expected, so a getter that wrote nothing
  // would be noticed.
  bool sync = true, two = true, three = false, four = false;
  level->getTimeSyncOnOff(sync);
  level->getTimeSync1IsSeleced(two);
  level->getTimeSync2IsSeleced(three);
  level->getTimeSync3IsSeleced(four);
  EXPECT_FALSE(sync);
  EXPECT_FALSE(two);
  EXPECT_TRUE(three);
  EXPECT_TRUE(four);
  std::string name;
  // The index counts from 0, so 1 is the second server.
  level->getTimeSyncServerName(1, name);
  EXPECT_EQ(name, "two.example");
}

TEST_F(TimeZoneAndSyncPages, EachServerRowOpensItsKeyboardAndANameComesBack) {
  OpenList();
  Tap(kSyncRow);
  for (int item = 0; item < 4; ++item) {
    Tap(item);
    ASSERT_EQ(manager->getCurrentScreenID(), 299 + item);
    auto* keys = Current<SCR_SettingsTimeServerNamePresenter_C>();
    ASSERT_NE(keys, nullptr);
    // One presenter class serves the four keyboards, so the index tells which name it edits.
    EXPECT_EQ(keys->serverIndex(), item);
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    EXPECT_EQ(manager->getCurrentScreenID(), 298);
  }
  Tap(2);
  // The key adds to the end of the stored name: "three.example" becomes "three.examplex".
  Keys()->onKeyBoardAlphaKeyPressed(u'x');
  GuiTest::Flush();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 298);
  auto* page = Current<SCR_SettingsTimeSynchronisationPresenter_C>();
  ASSERT_NE(page, nullptr);
  Build(page);
  EXPECT_EQ(Rows(rows)[2], "createOneValueNestCheckboxItemNew|2|three.examplex|false|0");
}

// ---------------------------------------------------------------- pages 299 to 302

class ServerNameKeys : public TimeZoneAndSyncPages {
 protected:
  // Puts the name in the second server and taps its row, so these tests run on page 299 + 1 = 300.
  SCR_SettingsTimeServerNamePresenter_C* OpenServer(const char* name) {
    Record record;
    record.servers[1] = name;
    Store(record);
    OpenList();
    Tap(kSyncRow);
    Tap(1);
    return Current<SCR_SettingsTimeServerNamePresenter_C>();
  }
  // Sends one key press per character, so each is accepted or refused on its own.
  void Type(const QString& text) {
    for (const QChar c : text) Keys()->onKeyBoardAlphaKeyPressed(c);
    GuiTest::Flush();
  }
  bool SaveActive() { return Keys()->TimeServerNameKeyboardSaveButtonActive(); }
};

TEST_F(ServerNameKeys, AThirtyThirdCharacterIsRefusedWithTheBlink) {
  const std::string full(32, 'a');
  auto* page = OpenServer(full.c_str());
  ASSERT_NE(page, nullptr);
  // The spy is set up after opening, so it records just the blink of the refused key. The stored
  // name already has 32 characters, the most that fit beside the terminator.
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
  Type(QStringLiteral("b"));
  EXPECT_EQ(page->text().toStdString(), full);
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_FALSE(Keys()->alphaKeyBoardInputSubValue().isEmpty());
  ASSERT_FALSE(blink.isEmpty());
  EXPECT_TRUE(blink.first().first().toBool());
}

TEST_F(ServerNameKeys, DeletingTheLastCharacterShowsTheHintAndDisablesSaving) {
  auto* page = OpenServer("a");
  ASSERT_NE(page, nullptr);
  Keys()->onInputBarKeyPressed(GUI_QMLDefinitions_C::QML_InputBarKey_E_Del);
  GuiTest::Flush();
  EXPECT_TRUE(page->text().isEmpty());
  // An empty name is shown with the permitted length as a hint and cannot be saved.
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...32 characters"));
  EXPECT_FALSE(SaveActive());
}

TEST_F(ServerNameKeys, OnlyHostNamesAndAddressesCanBeTyped) {
  // A refused character is skipped and typing goes on, so "pool ntp" becomes "poolntp" and can be
  // saved. "pool." is different: the dot is accepted because a label may follow, but saving stays
  // off until one does.
  const struct {
    const char* typed;
    const char* kept;
    bool refused;
    bool save;
  } cases[] = {
      {"pool.ntp.example", "pool.ntp.example", false, true},
      {"10.0.0.1", "10.0.0.1", false, true},
      {"pool ntp", "poolntp", true, true},
      {"a;b", "ab", true, true},
      {"a\nb", "ab", true, true},
      {"-a", "a", true, true},
      {"pool.", "pool.", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto* page = OpenServer("");
    ASSERT_NE(page, nullptr);
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(page->text().toStdString(), c.kept);
    EXPECT_EQ(!blink.isEmpty(), c.refused);
    EXPECT_EQ(SaveActive(), c.save);
    // Leaving the page and dropping the snapshots lets the next round start from the stored empty
    // name instead of the text just typed.
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(ServerNameKeys, ConfirmRefusesANameTheCheckRefuses) {
  auto* page = OpenServer("");
  ASSERT_NE(page, nullptr);
  Type(QStringLiteral("pool."));
  // Created after the typing, so a blink recorded here belongs to the confirm key.
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 300);
  EXPECT_FALSE(blink.isEmpty());
  EXPECT_FALSE(SaveActive());
  // Completes the unfinished label, giving "pool.org", which confirm then accepts.
  Type(QStringLiteral("org"));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 298);
  // Page 298 has not been confirmed yet, so the new name is looked up in its own level.
  auto* level = Level(2);
  ASSERT_NE(level, nullptr);
  std::string name;
  level->getTimeSyncServerName(1, name);
  EXPECT_EQ(name, "pool.org");
}

TEST_F(ServerNameKeys, TheFullTextKeyShowsTitleAndName) {
  auto* page = OpenServer("ntp.example");
  ASSERT_NE(page, nullptr);
  // Opens page 454, which takes both the title and the text from the keyboard handler.
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_InputControlMore);
  EXPECT_EQ(manager->getCurrentScreenID(), 454);
  EXPECT_EQ(Keys()->inputControlMoreScreenCenterTitleStr().toStdString(), "Time server name");
  EXPECT_EQ(Keys()->inputControlMoreString().toStdString(), "ntp.example");
}

}  // namespace
