// The balance-settings group: what the file carries of publishing, system, general,
// interface, device and service settings, what an import makes of a file that says
// otherwise, and the texts it refuses.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "BalanceSettingsRecords.h"
#include "ImportExportFixture.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BusinessTest {
namespace {

using Items = std::map<uint16_t, Bytes>;
using Edit = std::function<void(pugi::xml_node group)>;

// Tail of the log line for a refused text. The last test puts "BalanceSettings: " and the bare
// element name in front of it; the other uses only count how often the tail turns up in an
// import's log.
constexpr const char* kRefused = " refused, the stored value is kept";

// Counts matches that do not overlap, since the search goes on behind the last hit: "aaaa" holds
// "aa" twice, not three times. The part must not be empty, because the search would then stay at
// one place and never end.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The helpers work on raw bytes: an item is named by its 16-bit id, a field by its offset and size
// in the item. The numbers in the tests are such offsets, so a change to a record's layout has to
// be carried into them by hand. The usual path is export, edit of the file, import, then a look at
// the item.
class BalanceSettingsGroup : public ImportExportFixture {
 protected:
  void TearDown() override {
    // The balance manager is a singleton and outlives the test. Without this step an approved mode
    // would stay on for the next test and add the bracket element to its export.
    SetApproved(false);
    ImportExportFixture::TearDown();
  }

  // The legal-for-trade mode as the weighing module reports it: 2 is an approved one.
  static void SetApproved(bool approved) {
    // The mode sits in the low byte below a high byte of 1: 0x0102 is sent for an approved balance
    // and 0x0100 for one that is not.
    PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(
        static_cast<uint16_t>((1 << 8) | (approved ? 2 : 0)));
  }
  static void Put(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    // The copy has no bounds check, so the bytes passed in must not be longer than the bytes of
    // BALTypes. Callers keep to this by changing what Item gave them instead of building items
    // themselves.
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    // A fatal failure here leaves Put alone and not the test that called it; the id in the message
    // tells which item was not taken.
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
  }
  static Items All() {
    Items items;
    // The map holds copies, so a snapshot stays as it was when the store is written later. The
    // tests rely on this to compare the state before and after an import.
    for (uint16_t id : kBalanceItems) items[id] = Item(id);
    return items;
  }
  static void Seed() {
    // SeededItem is handed the item's present bytes, so every item is read before it is written
    // back with the test values.
    for (uint16_t id : kBalanceItems) Put(id, SeededItem(id, Item(id)));
  }
  // Every byte of every item another than before.
  static Items Scramble() {
    Items items = All();
    for (auto& [id, bytes] : items) {
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] ^ (0x5A + i * 7 + id));
      // Written back inside the loop, so the store and the returned map agree. The caller uses the
      // map as the expected value of each field that the import has to leave alone.
      Put(id, bytes);
    }
    return items;
  }

  // The first switch selects the balance settings and the second the user management, here left
  // out. The file name is the same on each call, so a test should not count on an earlier export
  // once it has made another.
  std::string ExportGroup() { return Export("balance.vke", true, false, false, false); }
  // The file's balance settings into the store, with or without its user management.
  void Import(const std::string& path, bool users = false) {
    // Events from before the import are dropped first, so that the last one checked below belongs
    // to this import.
    m_events.Take();
    // A return of false is the expected result of an import here, together with 94 as its last
    // event. Both also hold for a file without any balance settings, so they don't prove that
    // something was read; a test has to look at the items or the log.
    ASSERT_FALSE(IE::importSettings(kUsb, true, users, false, false, path));
    ASSERT_EQ(m_events.Take().back(), 94u);
    Flush();
  }
  // Lets edit change the group of the file and checksums it again.
  static void EditFile(const std::string& path, const Edit& edit) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    pugi::xml_node group = doc.child("Export").child("BalanceSettings");
    ASSERT_TRUE(group);
    edit(group);
    // This plain save goes past the checksum, which from here on belongs to the old content.
    ASSERT_TRUE(doc.save_file(path.c_str()));
    Utilities::UTL_XmlDoc_C checked;
    // Loaded with false, without the check, because the checksum no longer fits the edited text.
    // Saving with true then writes one that does, and without it the import would be given a file
    // whose checksum is stale.
    ASSERT_TRUE(checked.loadFile(path, false));
    ASSERT_TRUE(checked.saveFile(path, true));
  }
  // Export, edit, import; the import's log.
  std::string RoundTrip(const Edit& edit, const std::function<void()>& between = {}) {
    // The file is made from the store as it is now, and the import goes into the same store.
    // Without a step in between, only the edited fields and those the file carries in a shortened
    // form can come out different.
    const std::string path = ExportGroup();
    EditFile(path, edit);
    // This step runs after the export and before the import, so it changes the stored value while
    // the file keeps the old one. It is empty by default and must be tested first, since calling
    // an empty std::function throws.
    if (between) between();
    return Captured([&] { Import(path); });
  }

  static pugi::xml_node Node(pugi::xml_node group, const char* path) {
    // A path that is not there gives a null node. The expectation reports it, and pugixml ignores
    // further calls on a null node, so the test runs on without a crash but with a failure.
    pugi::xml_node node = group.first_element_by_path(path);
    EXPECT_TRUE(node) << path;
    return node;
  }
  static void Set(pugi::xml_node group, const char* path, const std::string& text) {
    (void)Node(group, path).text().set(text.c_str());
  }
  static void Add(pugi::xml_node group, const char* parent, const char* name, const std::string& text) {
    (void)Node(group, parent).append_child(name).text().set(text.c_str());
  }
  static void Remove(pugi::xml_node group, const char* path) {
    // The node has to be taken out through its parent, as pugixml removes children and has no way
    // for a node to remove itself.
    pugi::xml_node node = Node(group, path);
    (void)node.parent().remove_child(node);
  }
  // The element names directly below the element at the path of the exported file.
  static std::vector<std::string> Names(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    // The names are copied into strings because the document, and all text that belongs to it,
    // ends with this function. A path that does not exist gives an empty list, the same as an
    // element without children.
    std::vector<std::string> names;
    for (pugi::xml_node child : doc.first_element_by_path(("Export/BalanceSettings/" + path).c_str()).children())
      if (child.type() == pugi::node_element) names.emplace_back(child.name());
    return names;
  }
  static std::string Text(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    // A missing element reads as "", just as an empty one does. To show that an element is absent,
    // a test has to use Names on its parent.
    return doc.first_element_by_path(("Export/BalanceSettings/" + path).c_str()).text().get();
  }
  static std::vector<std::string> Attributes(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    // Each attribute becomes one text such as "IsEnabled=1", so one comparison covers the names,
    // the values and their order.
    std::vector<std::string> names;
    for (pugi::xml_attribute a : doc.first_element_by_path(("Export/BalanceSettings/" + path).c_str()).attributes())
      names.emplace_back(std::string(a.name()) + "=" + a.value());
    return names;
  }
  static void Change(uint16_t id, const std::function<void(Bytes&)>& change) {
    // Reads the whole item, changes it and writes it back, so the fields the callback does not
    // touch keep their stored values.
    Bytes bytes = Item(id);
    change(bytes);
    Put(id, bytes);
  }
};

TEST_F(BalanceSettingsGroup, GoldenFileOfTheBalanceSettingsGroup) {
  // The approved mode has to be set before the export, as it decides whether the bracket element
  // is written at all. The golden file is that of an approved balance with the seeded store.
  SetApproved(true);
  Seed();
  const std::string path = ExportGroup();
  const std::string golden = TestSupport::readWholeFile(std::string(SETTINGS_GOLDEN_DIR) + "/balance_settings.vke");
  // An empty text would mean that the golden file was not found or has no content, and the
  // comparison below would then say little about the cause.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(TestSupport::readWholeFile(path), golden);
}

// Export, every byte of the store changed, import: the items hold the source's values in
// every field the file carries and the changed ones in the others.
TEST_F(BalanceSettingsGroup, ARoundTripGivesBackEveryFieldTheFileCarries) {
  // The default store has to come first. After a pass the items hold scrambled and imported bytes,
  // and only the seeded pass sets them anew before it starts.
  for (const bool seeded : {false, true}) {
    SCOPED_TRACE(seeded ? "seeded, approved" : "default store");
    SetApproved(seeded);
    if (seeded) Seed();
    // The order matters: the source is copied before the export, the store is scrambled after it,
    // and the import comes last. What equals the source at the end can then only have come from
    // the file.
    const Items source = All();
    const std::string path = ExportGroup();
    const Items scrambled = Scramble();
    const std::string log = Captured([&] { Import(path); });

    const Items imported = All();
    for (uint16_t id : kBalanceItems) {
      SCOPED_TRACE(id);
      // The expectation starts as the scrambled item, and only the spans the file carries are
      // replaced by the source's bytes. A field the import should not touch is therefore checked
      // too.
      Bytes expected = scrambled.at(id);
      if (id == kDevicesItem) {
        // The device table is built anew by an import, with one printer in the first entry, so a
        // copy span by span would not describe it.
        expected = ExpectedDevices(source.at(id), expected);
      } else {
        for (const Carried& c : CarriedBytes(id, source.at(id), seeded))
          std::memcpy(Span(expected, c.at, c.size), Span(source.at(id), c.at, c.size), c.size);
        // The file carries 16 bytes of the password, but the import fills the whole field of 89.
        // The 73 bytes behind them are expected as zero and not as the scrambled ones.
        if (id == kServicesItem) std::memset(Span(expected, kPassword + 16, 89 - 16), 0, 89 - 16);
      }
      if (id == kInterfacesItem && !seeded) {
        // The default host name is the balance type, "-" and the serial number: with
        // the blanks of this type it is no host name, and the stored one stays.
        EXPECT_EQ(GetText(source.at(id), 66, 25), "Zelvo ZB 220i-0123456789");
        std::memcpy(Span(expected, 66, 25), Span(scrambled.at(id), 66, 25), 25);
      }
      // Seconds and the fourth byte of start and end of work are not in the file: 0.
      if (id == kGeneralItem) expected[5] = expected[6] = expected[9] = expected[10] = 0;
      EXPECT_EQ(imported.at(id), expected);
    }
    // The one refusal of the default store is its host name with the blank, explained above. The
    // seeded host name is taken.
    EXPECT_EQ(Count(log, kRefused), seeded ? 0u : 1u) << log;
    if (seeded) {
      // The printer of entry 2, in entry 0, alone.
      const Bytes& devices = imported.at(kDevicesItem);
      EXPECT_EQ(devices[Entry(0)], 1);
      EXPECT_EQ(Get32(devices, Entry(0) + 4), 1);
      EXPECT_EQ(Get32(devices, Entry(0) + 40), 7);
      // The three switch bytes are joined with OR, so the result is 0 only if each of the entries
      // is off.
      EXPECT_EQ(devices[Entry(1)] | devices[Entry(2)] | devices[Entry(3)], 0);
      EXPECT_EQ(GetText(imported.at(kServicesItem), kPassword, 89), SharePassword().substr(0, 16));
    }
  }
}

TEST_F(BalanceSettingsGroup, TheStartAndEndOfWorkComeBackWithoutSecondsAndTheFourthByte) {
  Seed();  // start 07:45:12 and a fourth byte 3
  const std::string path = ExportGroup();
  EXPECT_EQ(Text(path, "GeneralSettings/PowerSaveMode/StartWork"), "07:45");
  EXPECT_EQ(Text(path, "GeneralSettings/PowerSaveMode/EndWork"), "19:05");
  // The import goes into the store the file came from, so the 12 seconds and the fourth byte 3
  // have to be overwritten with 0, not just left out.
  Import(path);
  // Bytes 3 to 6 are the start of work, 7 45 0 0, and bytes 7 to 10 the end, 19 5 0 0. The whole
  // item is compared, so its other fields must come back unchanged.
  EXPECT_EQ(Item(kGeneralItem), (Bytes{1, 25, 1, 7, 45, 0, 0, 19, 5, 0, 0, 0x1F, 1, 0}));
}

TEST_F(BalanceSettingsGroup, PublishingFieldDelimiterUpdatesOutputModeAndApprovalBrackets) {
  Seed();  // csv with delimiter 3, updates 2, output mode 1, brackets on
  std::string path = ExportGroup();
  EXPECT_EQ(Names(path, "Publishing"),
            (std::vector<std::string>{"Printout", "ExportFile", "TransferData", "OutputOptions"}));
  EXPECT_EQ(Names(path, "Publishing/ExportFile"), (std::vector<std::string>{"ExportTo", "FileType", "FieldDelimiter"}));
  EXPECT_EQ(Names(path, "Publishing/OutputOptions"),
            (std::vector<std::string>{"WorkflowResult", "AdjustmentResult", "TestResult"}));

  // A row names one field by item and offset; word says whether it is read as four bytes or as
  // one. The expected number is either the file's value, a limited one, or the seeded one where
  // the import should not take it.
  struct Row {
    const char* what;
    std::function<void(pugi::xml_node)> edit;
    size_t item;
    size_t at;
    int32_t expected;
    bool word;
  };
  const Row rows[] = {
      {"csv takes the delimiter", [](pugi::xml_node g) { Set(g, "Publishing/ExportFile/FieldDelimiter", "4"); },
       kPublishingItem, 20, 4, true},
      {"txt does not read it",
       [](pugi::xml_node g) {
         // With file type 3 the delimiter 4 stands in the file but is not read, so the seeded 3 is
         // expected to stay.
         Set(g, "Publishing/ExportFile/FileType", "3");
         Set(g, "Publishing/ExportFile/FieldDelimiter", "4");
       },
       kPublishingItem, 20, 3, true},
      {"updates 9 are 5", [](pugi::xml_node g) { Set(g, "Publishing/TransferData/Updates", "9"); }, kTransferItem, 2, 5,
       false},
      {"updates 4 are 4", [](pugi::xml_node g) { Set(g, "Publishing/TransferData/Updates", "4"); }, kTransferItem, 2, 4,
       false},
      {"updates -1 are none", [](pugi::xml_node g) { Set(g, "Publishing/TransferData/Updates", "-1"); }, kTransferItem,
       2, 2, false},
      {"output mode read as a number", [](pugi::xml_node g) { Set(g, "Publishing/TransferData/OutputMode", "2"); },
       kTransferItem, 36, 2, true},
      {"brackets ignored on a balance not approved",
       [](pugi::xml_node g) { Add(g, "Publishing/OutputOptions", "ApprovalBrackesShowInPrintout", "0"); },
       kPublishingItem, 16, 1, false},
  };
  for (const Row& row : rows) {
    // Each row's import stays in the store. Seeding again gives the next row its known start, such
    // as 2 updates for the row in which -1 is refused.
    Seed();
    (void)RoundTrip(row.edit);
    const Bytes item = Item(static_cast<uint16_t>(row.item));
    EXPECT_EQ(row.word ? Get32(item, row.at) : item[row.at], row.expected) << row.what;
  }

  // Another file type has no delimiter; the output mode is a boolean on export.
  Change(kPublishingItem, [](Bytes& b) { Put32(b, 12, 1); });
  // The two directions differ: a stored 2 is written as 1, while the rows above show that a 2 in
  // the file is stored as 2.
  Change(kTransferItem, [](Bytes& b) { Put32(b, 36, 2); });
  path = ExportGroup();
  EXPECT_EQ(Names(path, "Publishing/ExportFile"), (std::vector<std::string>{"ExportTo", "FileType"}));
  EXPECT_EQ(Text(path, "Publishing/TransferData/OutputMode"), "1");

  // On an approved balance the brackets are written and read.
  SetApproved(true);
  // The file has to be exported again, as the one made before the switch to approved has no
  // bracket element that could be edited.
  path = ExportGroup();
  EXPECT_EQ(Names(path, "Publishing/OutputOptions").back(), "ApprovalBrackesShowInPrintout");
  (void)RoundTrip([](pugi::xml_node g) { Set(g, "Publishing/OutputOptions/ApprovalBrackesShowInPrintout", "0"); });
  EXPECT_EQ(Item(kPublishingItem)[16], 0);
}

TEST_F(BalanceSettingsGroup, BrightnessStepsAndPercent) {
  // On import the percentage is limited to 10 to 100 and cut down to tens. The steps count from 0:
  // 55 becomes 50 and then step 4, while 5 and -20 become 10 and step 0, and 150 becomes 100 and
  // step 9. The draft shield light stores the percentage itself, so 55 is kept as 50.
  struct Row {
    int32_t percent;
    uint8_t step;   // screen and status light
    uint8_t light;  // the draft shield light, in percent
  };
  const Row rows[] = {{50, 4, 50}, {55, 4, 50}, {0, 0, 10}, {5, 0, 10}, {100, 9, 100}, {150, 9, 100}, {-20, 0, 10}};
  for (const Row& row : rows) {
    (void)RoundTrip([&](pugi::xml_node g) {
      Set(g, "SystemSettings/ScreenBrightness", std::to_string(row.percent));
      Set(g, "SystemSettings/GlimbarBrightness", std::to_string(row.percent));
      Set(g, "SystemSettings/IndirectLightBrightness", std::to_string(row.percent));
    });
    const Bytes system = Item(kSystemItem);
    EXPECT_EQ(system[0], row.step) << row.percent;
    EXPECT_EQ(system[16], row.step) << row.percent;
    EXPECT_EQ(system[1], row.light) << row.percent;
  }
  // The way back is step plus one, times ten: step 4 gives 50 and step 0 gives 10. The draft
  // shield light is already a percentage, so 70 is written as it is.
  Change(kSystemItem, [](Bytes& b) { Put8(b, 0, 4), Put8(b, 16, 0), Put8(b, 1, 70); });
  const std::string path = ExportGroup();
  EXPECT_EQ(Text(path, "SystemSettings/ScreenBrightness"), "50");
  EXPECT_EQ(Text(path, "SystemSettings/GlimbarBrightness"), "10");
  EXPECT_EQ(Text(path, "SystemSettings/IndirectLightBrightness"), "70");
}

TEST_F(BalanceSettingsGroup, StatusLightModeDateTimeAndTimeServers) {
  // The stored mode 2 is written as 0 and the mode 1, further down, as 1. The switch in byte 11
  // goes into the attribute and not into the text.
  Change(kSystemItem, [](Bytes& b) { Put32(b, 12, 2), Put8(b, 11, 1); });
  std::string path = ExportGroup();
  EXPECT_EQ(Text(path, "SystemSettings/Glimbar"), "0");
  EXPECT_EQ(Attributes(path, "SystemSettings/Glimbar"), (std::vector<std::string>{"IsEnabled=1"}));
  EXPECT_EQ(Text(path, "SystemSettings/Date"), "2024-03-07");
  EXPECT_EQ(Text(path, "SystemSettings/Time"), "09:05");
  // The first time server has no switch of its own in the file, while the other three carry one
  // attribute each.
  EXPECT_TRUE(Attributes(path, "SystemSettings/TimeSynchronization/TimeServer1").empty());
  for (const char* server : {"TimeServer2", "TimeServer3", "TimeServer4"})
    EXPECT_EQ(Attributes(path, std::string("SystemSettings/TimeSynchronization/") + server).size(), 1u) << server;
  Change(kSystemItem, [](Bytes& b) { Put32(b, 12, 1); });
  EXPECT_EQ(Text(ExportGroup(), "SystemSettings/Glimbar"), "1");

  // The clock is never set from the file.
  (void)RoundTrip([](pugi::xml_node g) {
    Set(g, "SystemSettings/Date", "2030-01-01");
    Set(g, "SystemSettings/Time", "23:59");
    Set(g, "SystemSettings/Glimbar", "0");
    // Set only changes the text of an element, so the switch has to be reached through its
    // attribute.
    g.child("SystemSettings").child("Glimbar").attribute("IsEnabled").set_value("0");
    Set(g, "SystemSettings/TimeSynchronization/TimeServer3", "ntp.lab.example");
    g.child("SystemSettings").child("TimeSynchronization").child("TimeServer3").first_attribute().set_value("0");
  });
  const Bytes system = Item(kSystemItem);
  EXPECT_EQ(Get32(system, 12), 0);
  EXPECT_EQ(system[11], 0);
  const Bytes dateTime = Item(kDateTimeItem);
  // The server names follow each other in steps of 33 bytes from 21, so the third starts at 21 +
  // 66 = 87. Its switch is kept apart from the name, in byte 19.
  EXPECT_EQ(GetText(dateTime, 87, 33), "ntp.lab.example");
  EXPECT_EQ(dateTime[19], 0);
  // A second export shows the clock itself: it still gives the old date, although the file just
  // imported said 2030-01-01.
  path = ExportGroup();
  EXPECT_EQ(Text(path, "SystemSettings/Date"), "2024-03-07");
}

TEST_F(BalanceSettingsGroup, AMissingSubStructureLeavesItsItemsAndTheOthersAreRead) {
  const Items before = All();
  const std::string log = RoundTrip([](pugi::xml_node g) {
    // This one element feeds two items, the system item and the one with date, time zone and time
    // servers. Both must stay as they were, while the changes on either line below still arrive.
    Remove(g, "SystemSettings");
    Set(g, "Publishing/Printout", "0");
    Set(g, "GeneralSettings/Communication", "0");
  });
  EXPECT_EQ(Item(kSystemItem), before.at(kSystemItem));
  EXPECT_EQ(Item(kDateTimeItem), before.at(kDateTimeItem));
  EXPECT_EQ(Item(kPublishingItem)[0], 0);
  EXPECT_EQ(Item(kGeneralItem)[12], 0);

  // No group at all: nothing changes, and the import says so.
  const std::string path = Export("users.vke", false, true, false, false);
  // Changed after the export, so the store differs from the state the file was made in and the
  // comparison below is against this later snapshot.
  Change(kGeneralItem, [](Bytes& b) { b[12] = 1; });
  const Items stored = All();
  const std::string noGroup = Captured([&] { Import(path); });
  EXPECT_NE(noGroup.find("import balance settings error"), std::string::npos) << noGroup;
  EXPECT_EQ(All(), stored);
}

TEST_F(BalanceSettingsGroup, WorkTimesStandbyAndTheBalanceId) {
  // A time is taken only with a colon, an hour and a minute that are numbers in their range;
  // leading zeros are not needed, so "7:5" is 07:05. Text that fails leaves all four bytes alone,
  // which the two nines make visible.
  struct Row {
    const char* text;
    uint8_t hour;
    uint8_t minute;
  };
  // Stored before each: 06:00 (the default), with seconds 9 and a fourth byte 9.
  const Row rows[] = {{"07:30", 7, 30}, {"7:5", 7, 5},   {"0730", 6, 0},  {"25:10", 6, 0},
                      {"07:60", 6, 0},  {"-1:30", 6, 0}, {"ab:cd", 6, 0}, {":", 6, 0}};
  for (const Row& row : rows) {
    (void)RoundTrip([&](pugi::xml_node g) { Set(g, "GeneralSettings/PowerSaveMode/StartWork", row.text); },
                    [] { Change(kGeneralItem, [](Bytes& b) { b[3] = 6, b[4] = 0, b[5] = 9, b[6] = 9; }); });
    const Bytes general = Item(kGeneralItem);
    // Every refused row expects the hour 6 and no accepted row uses it, so the hour tells the two
    // cases apart. A new accepted row at six o'clock would need another sign.
    const bool taken = row.hour != 6;
    EXPECT_EQ((Bytes{general[3], general[4], general[5], general[6]}),
              (Bytes{row.hour, row.minute, uint8_t(taken ? 0 : 9), uint8_t(taken ? 0 : 9)}))
        << row.text;
  }

  std::string id;
  ASSERT_TRUE(BalanceBusiness::ADP_BalanceInfo_I::GetBalanceId(id));
  (void)RoundTrip([](pugi::xml_node g) {
    // The file shows the balance id, but the import does not take it over: the id read before has
    // to be the one read afterwards.
    Set(g, "GeneralSettings/BalanceID", "Another balance");
    Set(g, "GeneralSettings/Standby", "300");
  });
  std::string after;
  ASSERT_TRUE(BalanceBusiness::ADP_BalanceInfo_I::GetBalanceId(after));
  EXPECT_EQ(after, id);
  // 300 does not fit into one byte. Cut to eight bits it would have become 44, so the stored 10
  // shows that the value was refused as a whole.
  EXPECT_EQ(Item(kGeneralItem)[1], 10) << "a wait time beyond one byte is none";
  (void)RoundTrip([](pugi::xml_node g) {
    Set(g, "GeneralSettings/Standby", "45");
    g.child("GeneralSettings").child("Standby").first_attribute().set_value("0");
  });
  EXPECT_EQ(Item(kGeneralItem)[1], 45);
  EXPECT_EQ(Item(kGeneralItem)[0], 0);
}

TEST_F(BalanceSettingsGroup, TheUserManagementSwitchComesOnlyWithTheUserManagement) {
  Change(kGeneralItem, [](Bytes& b) { b[13] = 1; });
  const std::string path = Export("both.vke", true, true, false, false);
  // Switched off after the export, so the file says 1 and the store 0. The first import, without
  // the user management, has to leave the 0, and the second brings the 1.
  Change(kGeneralItem, [](Bytes& b) { b[13] = 0; });
  Import(path, false);
  EXPECT_EQ(Item(kGeneralItem)[13], 0);
  Import(path, true);
  EXPECT_EQ(Item(kGeneralItem)[13], 1);
  // The file of the user management says off; the balance settings do not say on.
  const std::string off = Export("off.vke", true, true, false, false);
  // EditFile only hands out the balance settings group, so this edit is made in the text of the
  // file instead.
  Rewrite(off,
          [](std::string& t) { Replace(t, "<UserMangement>1</UserMangement>", "<UserMangement>0</UserMangement>"); });
  Import(off, true);
  EXPECT_EQ(Item(kGeneralItem)[13], 0);
}

TEST_F(BalanceSettingsGroup, EthernetAddressesByMode) {
  // DHCP, the default: the host name and the mode only.
  std::string path = ExportGroup();
  EXPECT_EQ(Names(path, "Interfaces/Ethernet"), (std::vector<std::string>{"HostName", "NetworkConfiguration"}));
  (void)RoundTrip([](pugi::xml_node g) {
    // Mode 0 uses fixed addresses. A file exported under DHCP has no address elements, so they
    // have to be added here, while the mode and the host name can simply be set.
    Set(g, "Interfaces/Ethernet/NetworkConfiguration", "0");
    Set(g, "Interfaces/Ethernet/HostName", "lab-scale-3.example");
    Add(g, "Interfaces/Ethernet", "IPAddress", "172.16.5.20");
    Add(g, "Interfaces/Ethernet", "SubnetMask", "255.255.252.0");
    Add(g, "Interfaces/Ethernet", "DNSServer", "172.16.0.2");
    g.child("Interfaces").child("Ethernet").child("DNSServer").append_attribute("IsEnabled").set_value("1");
    Add(g, "Interfaces/Ethernet", "StandardGateway", "172.16.4.1");
  });
  Bytes interfaces = Item(kInterfacesItem);
  EXPECT_EQ(interfaces[1], 0);
  EXPECT_EQ(GetText(interfaces, 66, 25), "lab-scale-3.example");
  // The four addresses lie one after the other in fields of 16 bytes: address at 2, mask at 18,
  // DNS server at 34 and gateway at 50. The host name follows at 66 and the DNS switch at 91.
  EXPECT_EQ(GetText(interfaces, 2, 16), "172.16.5.20");
  EXPECT_EQ(GetText(interfaces, 18, 16), "255.255.252.0");
  EXPECT_EQ(GetText(interfaces, 34, 16), "172.16.0.2");
  EXPECT_EQ(GetText(interfaces, 50, 16), "172.16.4.1");
  EXPECT_EQ(interfaces[91], 1);
  path = ExportGroup();
  EXPECT_EQ(Names(path, "Interfaces/Ethernet"),
            (std::vector<std::string>{"HostName", "NetworkConfiguration", "IPAddress", "SubnetMask", "DNSServer",
                                      "StandardGateway"}));

  // An empty DNS server keeps the address and takes the switch; a shorter address
  // leaves no tail of the longer one.
  Change(kInterfacesItem, [](Bytes& b) { PutText(b, 2, 16, "192.168.1.1"), PutText(b, 50, 16, "192.168.111.111"); });
  (void)RoundTrip([](pugi::xml_node g) {
    Set(g, "Interfaces/Ethernet/DNSServer", "");
    g.child("Interfaces").child("Ethernet").child("DNSServer").first_attribute().set_value("0");
    Set(g, "Interfaces/Ethernet/IPAddress", "10.0.0.254");
    Set(g, "Interfaces/Ethernet/StandardGateway", "10.0.0.1");
  });
  interfaces = Item(kInterfacesItem);
  EXPECT_EQ(GetText(interfaces, 34, 16), "172.16.0.2");
  EXPECT_EQ(interfaces[91], 0);
  // All 16 bytes are compared, because GetText would stop at the first zero and hide a rest behind
  // it. The stored address had 11 characters and the new one has 10.
  EXPECT_EQ(Bytes(interfaces.begin() + 2, interfaces.begin() + 18),
            (Bytes{'1', '0', '.', '0', '.', '0', '.', '2', '5', '4', 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(interfaces.begin() + 58, interfaces.begin() + 66), Bytes(8, 0));

  // Back to DHCP: the addresses of the file are not read.
  (void)RoundTrip([](pugi::xml_node g) {
    Set(g, "Interfaces/Ethernet/NetworkConfiguration", "1");
    Set(g, "Interfaces/Ethernet/IPAddress", "10.9.9.9");
  });
  interfaces = Item(kInterfacesItem);
  EXPECT_EQ(interfaces[1], 1);
  // The file still has the address elements, as it was exported with mode 0, but its mode 1 makes
  // the import pass them over.
  EXPECT_EQ(GetText(interfaces, 2, 16), "10.0.0.254");
}

TEST_F(BalanceSettingsGroup, LongNamesAreCutToTheirFields) {
  const std::string name25 = "Bluetooth-name-of-25-char";
  // The name must be exactly as long as its field, the smallest length at which the closing zero
  // costs a character.
  ASSERT_EQ(name25.size(), 25u);
  (void)RoundTrip([&](pugi::xml_node g) {
    Set(g, "Interfaces/Bluetooth/BluetoothName", name25);
    Set(g, "Interfaces/Ethernet/HostName", "host-name-of-thirty-chars-xyz");
    Set(g, "SystemSettings/TimeSynchronization/TimeServer1", std::string(40, 'n'));
    Set(g, "SystemSettings/TimeZone", "America/Argentina/ComodRivadavia");
  });
  const Bytes interfaces = Item(kInterfacesItem);
  EXPECT_EQ(GetText(interfaces, 94, 25), name25.substr(0, 24));
  // Byte 118 is the last of the field, 94 + 24, and has to hold the closing zero. The same rule
  // leaves 32 characters in a field of 33 and 31 in one of 32.
  EXPECT_EQ(interfaces[118], 0);
  EXPECT_EQ(GetText(interfaces, 66, 25), "host-name-of-thirty-char");
  const Bytes dateTime = Item(kDateTimeItem);
  EXPECT_EQ(GetText(dateTime, 21, 33), std::string(32, 'n'));
  EXPECT_EQ(GetText(dateTime, 153, 32), std::string("America/Argentina/ComodRivadavia").substr(0, 31));
}

TEST_F(BalanceSettingsGroup, AtMostOnePrinterComesBackInTheFirstEntry) {
  // A USB stick in entry 0, a network printer in entry 3.
  const auto network = [](Bytes& b) {
    // In an entry the first byte is the switch, offset 4 the interface and offset 8 the kind of
    // device, where 1 is the printer. The stick has kind 2 and does not appear in the export.
    Put8(b, Entry(0), 1), Put32(b, Entry(0) + 4, 0), Put32(b, Entry(0) + 8, 2);
    Put8(b, Entry(3), 1), Put32(b, Entry(3) + 4, 2), Put32(b, Entry(3) + 8, 1), Put32(b, Entry(3) + 16, 3);
    PutText(b, Entry(3) + 20, 16, "192.168.7.70");
    Put16(b, Entry(3) + 36, 9100);
  };
  Change(kDevicesItem, network);
  const std::string path = ExportGroup();
  EXPECT_EQ(Names(path, "Devices"), (std::vector<std::string>{"EthernetPrinter"}));
  EXPECT_EQ(Names(path, "Devices/EthernetPrinter"), (std::vector<std::string>{"Model", "IPAddress", "Port"}));

  struct Row {
    const char* what;
    Edit edit;
    int32_t interface;  // of entry 0; 0: nothing active
    int32_t model;
  };
  const Row rows[] = {
      {"the network printer", [](pugi::xml_node) {}, 2, 3},
      {"network before Bluetooth",
       [](pugi::xml_node g) {
         // Put in front of the network printer to show that the order in the file does not decide:
         // the network printer wins even when it comes second.
         pugi::xml_node bluetooth = g.child("Devices").prepend_child("BluetoothPrinter");
         bluetooth.append_child("Model").text().set("1");
       },
       2, 3},
      {"Bluetooth alone",
       [](pugi::xml_node g) {
         Remove(g, "Devices/EthernetPrinter");
         g.child("Devices").append_child("BluetoothPrinter").append_child("Model").text().set("2");
       },
       3, 2},
      {"no printer", [](pugi::xml_node g) { Remove(g, "Devices/EthernetPrinter"); }, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The import switches entries off and rewrites the first one, so each row needs the table put
    // back before its export.
    Change(kDevicesItem, network);
    const Bytes before = Item(kDevicesItem);
    (void)RoundTrip(row.edit);
    Bytes devices = Item(kDevicesItem);
    // The network printer was in entry 3 and comes back in entry 0, so its old place has to be
    // switched off, or the same printer would be active twice.
    for (size_t n = 1; n < 4; ++n) EXPECT_EQ(devices[Entry(n)], 0) << n;
    EXPECT_EQ(devices[Entry(0)], row.interface != 0 ? 1 : 0);
    if (row.interface != 0) {
      EXPECT_EQ(Get32(devices, Entry(0) + 4), row.interface);
      EXPECT_EQ(Get32(devices, Entry(0) + 8), 1);
      EXPECT_EQ(Get32(devices, Entry(0) + 16), row.model);
    }
    if (row.interface == 2) {
      EXPECT_EQ(GetText(devices, Entry(0) + 20, 16), "192.168.7.70");
      EXPECT_EQ(Get16(devices, Entry(0) + 36), 9100);
    }
    // Nothing else of the table moves.
    for (size_t n = 0; n < 4; ++n) devices[Entry(n)] = before[Entry(n)];
    if (row.interface != 0) {
      std::memcpy(Span(devices, Entry(0) + 4, 8), Span(before, Entry(0) + 4, 8), 8);
      std::memcpy(Span(devices, Entry(0) + 16, 24), Span(before, Entry(0) + 16, 24), 24);
    }
    EXPECT_EQ(devices, before);
  }
}

TEST_F(BalanceSettingsGroup, ServicesByInterface) {
  struct Row {
    int32_t interface;
    std::vector<std::string> children;
  };
  const Row rows[] = {
      {0, {"Interface", "CommandSet"}},
      {1, {"Interface", "CommandSet", "Baudrate", "BitsParity", "DataFlow", "StopBit", "LineEnd"}},
      {2, {"Interface", "CommandSet", "Port"}},
      {3, {}},
  };
  for (const Row& row : rows) {
    // Both services get the interface, at offsets 4 and 576. For interface 3 the element stays in
    // the file with its attribute but has no children.
    Change(kServicesItem, [&](Bytes& b) { Put32(b, 4, row.interface), Put32(b, 576, row.interface); });
    const std::string path = ExportGroup();
    EXPECT_EQ(Names(path, "Services/QZKVELService"), row.children) << row.interface;
    EXPECT_EQ(Attributes(path, "Services/QZKVELService").size(), 1u);
  }
  EXPECT_EQ(Names(ExportGroup(), "Services"),
            (std::vector<std::string>{"QZKVELService", "TrovanelleBalance", "DropToCursor", "FileServer"}));

  // The interface of the file decides what else is read.
  Change(kServicesItem, [](Bytes& b) { Put32(b, 4, 1), Put16(b, 2, 9001), Put32(b, 576, 0), Put16(b, 574, 9010); });
  (void)RoundTrip([](pugi::xml_node g) {
    // The store says 1 and the file now says 2, so the file has a baud rate that must be ignored
    // and needs a port that the export did not write.
    Set(g, "Services/QZKVELService/Interface", "2");
    Add(g, "Services/QZKVELService", "Port", "4321");
    Set(g, "Services/QZKVELService/Baudrate", "10");
    Set(g, "Services/TrovanelleBalance/Interface", "2");
    Add(g, "Services/TrovanelleBalance", "Port", "70000");
  });
  const Bytes services = Item(kServicesItem);
  EXPECT_EQ(Get32(services, 4), 2);
  EXPECT_EQ(Get16(services, 2), 4321);
  EXPECT_NE(Get32(services, 12), 10) << "no baud rate on the network";
  EXPECT_EQ(Get32(services, 576), 2);
  // 70000 is more than 65535. Cut to 16 bits it would be 4464, so the stored 9010 shows that the
  // port was left alone, although the interface of the same service was taken.
  EXPECT_EQ(Get16(services, 574), 9010) << "a port beyond 16 bits is none";
}

TEST_F(BalanceSettingsGroup, TheFileShareAndItsPassword) {
  // Registered before anything is exported, so that the scans of the file and of the log further
  // down know what to look for.
  TestSupport::RegisterSecret("share password of the settings file", SharePassword());
  Seed();
  const std::string path = ExportGroup();
  const std::string text = TestSupport::readWholeFile(path);
  EXPECT_EQ(text.find(SharePassword()), std::string::npos);
  // The first 16 bytes are looked for on their own, because they are the part the file carries and
  // the search for the whole password would not find them.
  EXPECT_EQ(text.find(SharePassword().substr(0, 16)), std::string::npos);
  EXPECT_TRUE(TestSupport::ScanTextForSecrets("settings file", text).empty());
  EXPECT_EQ(Names(path, "Services/FileServer"),
            (std::vector<std::string>{"ServerName", "ShareName", "Credentials", "DomainName", "UserName", "Password"}));
  // Base64 turns each 3 bytes into 4 characters, with the last group filled up, so a block of 16
  // bytes makes 6 groups or 24 characters.
  EXPECT_EQ(Text(path, "Services/FileServer/Password").size(), 24u) << "one block";

  // Another password and a cleared switch are stored first; otherwise the checks below would pass
  // even if the import read neither.
  Change(kServicesItem, [](Bytes& b) { PutText(b, kPassword, 89, "old"), Put8(b, 304, 0); });
  const std::string log = Captured([&] { Import(path); });
  EXPECT_TRUE(TestSupport::ScanTextForSecrets("import log", log).empty());
  Bytes services = Item(kServicesItem);
  EXPECT_EQ(GetText(services, kPassword, 89), SharePassword().substr(0, 16)) << "its first 16 bytes";
  EXPECT_EQ(services[304], 1);
  EXPECT_EQ(GetText(services, 126, 178), "Balances\\Lab 7");

  // A file of an earlier build carried every block of the password: it comes back whole.
  Change(kServicesItem, [](Bytes& b) { PutText(b, kPassword, 89, "old"); });
  (void)RoundTrip([](pugi::xml_node g) { Set(g, "Services/FileServer/Password", kOldFormSharePassword); });
  EXPECT_EQ(GetText(Item(kServicesItem), kPassword, 89), SharePassword());

  // Without Credentials the switch stays.
  Change(kServicesItem, [](Bytes& b) { Put8(b, 304, 0); });
  (void)RoundTrip([](pugi::xml_node g) { Remove(g, "Services/FileServer/Credentials"); });
  EXPECT_EQ(Item(kServicesItem)[304], 0);
}

TEST_F(BalanceSettingsGroup, TextsThatAreNoNameOrAddressAreRefused) {
  // One row puts one text into one element; at and size give the stored field. A row with taken
  // false expects the complete item to stay as it was, not just this field.
  struct Row {
    const char* element;  // below BalanceSettings
    std::string text;
    uint16_t item;
    size_t at;
    size_t size;
    bool taken;
  };
  // An empty text is not treated alike: it clears a time server but is refused as a host name. The
  // mask "255.255.255.2550" has 16 characters and would turn into a valid one if cut to its field,
  // so the check has to see the text before it is cut.
  const Row rows[] = {
      {"SystemSettings/TimeSynchronization/TimeServer2", "a\nb", kDateTimeItem, 54, 33, false},
      {"SystemSettings/TimeSynchronization/TimeServer1", "pool ntp org", kDateTimeItem, 21, 33, false},
      {"SystemSettings/TimeSynchronization/TimeServer4", "fe80::1", kDateTimeItem, 120, 33, true},
      {"SystemSettings/TimeSynchronization/TimeServer3", "", kDateTimeItem, 87, 33, true},
      {"SystemSettings/TimeZone", "../../x", kDateTimeItem, 153, 32, false},
      {"SystemSettings/TimeZone", "Europe/Berlin\n", kDateTimeItem, 153, 32, false},
      {"SystemSettings/TimeZone", "Etc/GMT+1", kDateTimeItem, 153, 32, true},
      {"Interfaces/Ethernet/HostName", "x;reboot", kInterfacesItem, 66, 25, false},
      {"Interfaces/Ethernet/HostName", "-lab", kInterfacesItem, 66, 25, false},
      {"Interfaces/Ethernet/HostName", "", kInterfacesItem, 66, 25, false},
      {"Interfaces/Ethernet/HostName", "Lab-7.example", kInterfacesItem, 66, 25, true},
      {"Interfaces/Ethernet/IPAddress", "1.2.3.4 5", kInterfacesItem, 2, 16, false},
      {"Interfaces/Ethernet/IPAddress", "256.1.1.1", kInterfacesItem, 2, 16, false},
      {"Interfaces/Ethernet/SubnetMask", "255.255.255.2550", kInterfacesItem, 18, 16, false},
      {"Interfaces/Ethernet/StandardGateway", "10.1.0.254", kInterfacesItem, 50, 16, true},
      {"Interfaces/Ethernet/DNSServer", "10.1.0.5;", kInterfacesItem, 34, 16, false},
      {"Services/FileServer/ShareName", "Lab\" 7\nx", kServicesItem, 126, 178, false},
      {"Services/FileServer/ShareName", "Balances\\Lab 8", kServicesItem, 126, 178, true},
      {"Services/FileServer/ServerName", "files;reboot", kServicesItem, 37, 89, false},
      {"Services/FileServer/ServerName", "10.1.0.9", kServicesItem, 37, 89, true},
      {"Services/FileServer/DomainName", "LAB\r", kServicesItem, 305, 89, false},
      {"Services/FileServer/UserName", "op\t1", kServicesItem, 394, 89, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.element + std::string(" ") + row.text);
    Seed();
    // A password the file carries whole: a refused text leaves the item as it was.
    Change(kServicesItem, [](Bytes& b) { PutText(b, kPassword, 89, "short"); });
    const Bytes before = Item(row.item);
    const std::string log = RoundTrip([&](pugi::xml_node g) { Set(g, row.element, row.text); });
    const Bytes after = Item(row.item);
    const std::string stored = GetText(after, row.at, row.size);
    // The log names the element without its path, so only the part behind the last slash is used.
    const std::string element = std::string(row.element).substr(std::string(row.element).rfind('/') + 1);
    if (row.taken) {
      EXPECT_EQ(stored, row.text);
      EXPECT_EQ(Count(log, kRefused), 0u) << log;
    } else {
      EXPECT_EQ(after, before);
      // One refusal in all, and below it one for this very element: together they show that the
      // other seeded texts of the file were accepted.
      EXPECT_EQ(Count(log, kRefused), 1u) << log;
      EXPECT_EQ(Count(log, "BalanceSettings: " + element + kRefused), 1u) << log;
      // The empty text is left out, as it is found in every string and the expectation could not
      // hold.
      if (!row.text.empty()) EXPECT_EQ(log.find(row.text), std::string::npos) << "the text stays out of the log";
    }
  }
}

}  // namespace
}  // namespace BusinessTest
