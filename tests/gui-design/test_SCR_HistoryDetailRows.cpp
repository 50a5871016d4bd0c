// The decoders of the history detail pages over entries built byte by byte at the
// stored offsets (not through the records' structs): the rows of each activity-log kind
// group and of the three adjustment kinds. The balance-dependent texts come from a
// fake whose outputs name their inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"

namespace {

using HMI::SCR_ActivityLogDecoder_C;
using HMI::SCR_AdjustmentDetailDecoder_C;
using HMI::SCR_DetailRow_ST;
using Strings = std::vector<std::string>;

// Numbers are not padded, so 14:05:07 appears as 14:5:7 in the expected rows. An expected text
// such as C2 or DF4 shows which raw value the decoder handed over.
class FakeTexts : public HMI::SCR_DetailTexts_I {
 public:
  QString clock(const Utilities::SYS_Clock_ST& c) override {
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(c.date.day)
        .arg(c.date.month)
        .arg(c.date.year)
        .arg(c.time.hour)
        .arg(c.time.minute)
        .arg(c.time.second);
  }
  QString date(const Utilities::SYS_Date_ST& d) override {
    return QStringLiteral("%1.%2.%3").arg(d.day).arg(d.month).arg(d.year);
  }
  QString time(const Utilities::SYS_Time_ST& t) override { return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute); }
  QString dateFormat(int32_t f) override { return QStringLiteral("DF%1").arg(f); }
  QString timeFormat(int32_t f) override { return QStringLiteral("TF%1").arg(f); }
  QString language(int32_t l) override { return QStringLiteral("L%1").arg(l); }
  // Unit 0 is grams; other units show their number, so a wrong unit is visible in the row.
  QString unit(uint32_t u) override { return u == 0 ? QStringLiteral("g") : QStringLiteral("u%1").arg(u); }
  QString weightClass(int32_t c) override { return QStringLiteral("C%1").arg(c); }
  // Unit 27 stands for percent here: limit(27, "0.5") gives "± 0.5 %", while unit 0 gives "± 0.5
  // g". The number text passes through unchanged, so any rounding or padding in a row is the
  // decoder's.
  QString limit(uint32_t u, const std::string& text) override {
    return QStringLiteral("± ") + QString::fromStdString(text) + (u == 27 ? QStringLiteral(" %") : " " + unit(u));
  }
  QString nominal(const std::string& text, uint32_t u) override { return QString::fromStdString(text) + " " + unit(u); }
  QString leadTime(int hours) override {
    return hours == 1 ? QStringLiteral("1 hour before test") : QStringLiteral("%1 hours before test").arg(hours);
  }
  QString stability(int32_t s) override { return QStringLiteral("S%1").arg(s); }
  QString resolution(uint16_t digits) override { return QStringLiteral("r%1").arg(digits); }
  QString weight(double value, uint32_t u) override { return QString::number(value) + " " + unit(u); }
};

// The stored bytes of one activity-log entry.
struct Entry {
  // The entry holds an old and a new image of 1360 bytes each: 108 + 1360 = 1468, and 1468 + 1360
  // = 2828 is the full length. Offsets given to both, both32 and bothText count from the start of
  // an image.
  static constexpr size_t kOld = 108, kNew = 1468;
  std::vector<uint8_t> bytes = std::vector<uint8_t>(2828, 0);

  // Fills the head in front of the images: kind at 0, clock from 4, action at 12 and user name at
  // 16. Everything else stays zero, which the decoder reads as empty or equal.
  Entry(uint32_t kind, uint32_t action) {
    put32(0, kind);
    put32(12, action);
    bytes[4] = 3;  // 3.4.2024 10:20:30
    bytes[5] = 4;
    put16(6, 2024);
    bytes[8] = 10;
    bytes[9] = 20;
    bytes[10] = 30;
    text(16, "anna");
  }
  // Copied with memcpy because an offset in a byte vector need not be aligned for the type.
  void put16(size_t at, uint16_t v) { std::memcpy(bytes.data() + at, &v, 2); }
  void put32(size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
  // Writes no terminator; the zeroed bytes behind the text supply it. The text must fit into the
  // vector, as nothing checks its end.
  void text(size_t at, const std::string& t) { std::memcpy(bytes.data() + at, t.data(), t.size()); }
  // Sets one field in both images. Equal values on both sides normally give no change block, so a
  // test sets only what it wants reported, plus the fields that name the entry.
  void both(size_t at, uint8_t before, uint8_t after) {
    bytes[kOld + at] = before;
    bytes[kNew + at] = after;
  }
  void both32(size_t at, uint32_t before, uint32_t after) {
    put32(kOld + at, before);
    put32(kNew + at, after);
  }
  void bothText(size_t at, const std::string& before, const std::string& after) {
    text(kOld + at, before);
    text(kNew + at, after);
  }
  // Overlays the bytes on a real record, so the test states the layout independently and a moved
  // struct member shows up as a wrong row. The record must hold at least the 2828 bytes copied.
  Strings rows() const {
    auto record = std::make_unique<BalanceBusiness::CFG_Activitylog_ST>();
    std::memcpy(record.get(), bytes.data(), bytes.size());
    FakeTexts texts;
    return Lines(SCR_ActivityLogDecoder_C::rows(*record, texts));
  }
  // Flattens rows to one string each, so whole pages compare as string lists. Decoders of the
  // other pages below use it too.
  static Strings Lines(const HMI::SCR_DetailRows& rows) {
    Strings lines;
    for (const SCR_DetailRow_ST& row : rows) {
      switch (row.kind) {
        case SCR_DetailRow_ST::Kind::Top:
          lines.push_back("top");
          break;
        case SCR_DetailRow_ST::Kind::Bottom:
          lines.push_back("bottom");
          break;
        case SCR_DetailRow_ST::Kind::Divider:
          lines.push_back("divider");
          break;
        case SCR_DetailRow_ST::Kind::DividerTop:
          lines.push_back("divider top");
          break;
        case SCR_DetailRow_ST::Kind::Height2:
          lines.push_back("first|" + row.label.toStdString() + "|" + row.icon.toStdString());
          break;
        case SCR_DetailRow_ST::Kind::TitleLine:
          lines.push_back("title|" + row.label.toStdString());
          break;
        case SCR_DetailRow_ST::Kind::Section:
          lines.push_back("section|" + row.label.toStdString());
          break;
        case SCR_DetailRow_ST::Kind::TopBarGe:
          lines.push_back("top bar");
          break;
        case SCR_DetailRow_ST::Kind::BottomBarGe:
          lines.push_back("bottom bar");
          break;
        // Labels and values are joined by commas; a list row with one label therefore proves that
        // a second one was left out.
        case SCR_DetailRow_ST::Kind::List:
          lines.push_back("list|" + row.labels.join(',').toStdString() + "|" + row.values.join(',').toStdString());
          break;
        // Ordinary rows become "label|value", with "|red" added for a highlighted one. A row with
        // only a label still ends in "|", as the explanations of the error log do.
        default:
          lines.push_back(row.label.toStdString() + "|" + row.value.toStdString() + (row.red ? "|red" : ""));
      }
    }
    return lines;
  }
};

// The head of most entries, matching the user and clock that the Entry constructor writes.
const Strings kCommon = {"top", "User name|anna", "Date/Time|3.4.2024 10:20:30"};

// Takes the head by value, so the shared constants stay as they are. Calls nest from the right:
// the innermost one usually adds the closing "bottom" to the last block.
Strings With(Strings head, const Strings& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// One changed field always takes these four rows, the divider first.
Strings Block(const std::string& field, const std::string& before, const std::string& after) {
  return {"divider", "Field name|" + field, "Old value|" + before, "New value|" + after};
}

// ---------------------------------------------------------------- system and user entries

TEST(ActivityLogDecoder, SystemAndUserEntries) {
  struct Case {
    const char* name;
    Entry entry;
    Strings rows;
  };
  std::vector<Case> cases;
  {
    // Kind 13 is a user, and action 2 a creation. The active flag and the last name differ between
    // the images, yet a creation reports no single fields.
    Entry e(13, 2);
    e.bothText(2, "", "bert");
    e.both(0, 0, 1);               // active
    e.bothText(180, "", "Brown");  // last name
    cases.push_back({"user created: no change block", e,
                     With(kCommon, {"Action|User created", "Name|User", "Key|bert", "bottom"})});
  }
  {
    // The name at 2 is the key and is equal on both sides. Only the last name differs, and its
    // empty old value shows as dashes.
    Entry e(13, 3);
    e.bothText(2, "bert", "bert");
    e.bothText(180, "", "Brown");
    cases.push_back({"last name empty to a name", e,
                     With(kCommon, With({"Action|User changed", "Name|User", "Key|bert"},
                                        With(Block("Last name", "---", "Brown"), {"bottom"})))});
  }
  {
    Entry e(13, 3);
    e.bothText(2, "bert", "bert");
    // The group number at 332 changes along with the name at 336. The rows show the names kept in
    // the entry, not the numbers.
    e.both32(332, 1, 2);
    e.bothText(336, "Supervisors", "Operators");
    cases.push_back({"group 1 to 2: the stored names", e,
                     With(kCommon, With({"Action|User changed", "Name|User", "Key|bert"},
                                        With(Block("Assigned group", "Supervisors", "Operators"), {"bottom"})))});
  }
  {
    Entry e(14, 3);
    e.bothText(0, "Lab", "Lab");
    // Each right is one byte, 97 for Show history and 110 for Density. They are set here in the
    // reverse of the order expected in the rows.
    e.both(110, 0, 1);  // Density, shown after Show history
    e.both(97, 1, 0);
    cases.push_back({"group: two rights in table order", e,
                     With(kCommon, With({"Action|Group changed", "Name|Group", "Key|Lab"},
                                        With(Block("Show history", "Active", "Inactive"),
                                             With(Block("Density", "Inactive", "Active"), {"bottom"}))))});
  }
  // A difference in either of these bytes of a group must stay without a change block.
  for (size_t byte : {92, 111}) {
    Entry e(14, 3);
    e.bothText(0, "Lab", "Lab");
    e.both(byte, 0, 1);
    cases.push_back({byte == 92 ? "only byte 92" : "only the valid byte 111", e,
                     With(kCommon, {"Action|Group changed", "Name|Group", "Key|Lab", "bottom"})});
  }
  // The entry still carries the user name anna, but a power-on shows no user row, so the common
  // head does not fit here.
  cases.push_back(
      {"power-on: two rows", Entry(24, 0), {"top", "Date/Time|3.4.2024 10:20:30", "Action|Power-on", "bottom"}});
  {
    // Both clocks are zero. Other kinds leave out equal fields; this one reports its block
    // regardless.
    Entry e(4, 3);  // equal clocks
    cases.push_back({"date and time: always one block", e,
                     With(kCommon, With({"Action|Date/Time changed", "Name|Date/Time", "Key|---"},
                                        With(Block("Date/Time", "0.0.0 0:0:0", "0.0.0 0:0:0"), {"bottom"})))});
  }
  {
    Entry e(26, 3);
    // The date format lies at 0 and the time format at 2 of each image. The old pair 4 and 0 and
    // the new pair 2 and 4 share one block.
    e.bytes[Entry::kOld] = 4;
    e.bytes[Entry::kNew] = 2;
    e.bytes[Entry::kNew + 2] = 4;
    cases.push_back({"date and time format", e,
                     With(kCommon, With({"Action|Date and time format changed", "Name|Date/Time format", "Key|---"},
                                        With(Block("Date/Time format", "DF4 - TF0", "DF2 - TF4"), {"bottom"})))});
  }
  {
    Entry e(9, 3);
    e.bothText(2, "carl", "carl");
    // The texts at 269 differ, but they must never reach the page, not even as a changed field.
    e.bothText(269, "secret-hash", "other-hash");
    cases.push_back({"password: the old user name, no password", e,
                     With(kCommon, {"Action|User password changed", "Name|User", "Key|carl", "bottom"})});
  }
  cases.push_back({"level centre done ends with a divider top", Entry(22, 9),
                   With(kCommon, {"Action|Level center adjustment done", "divider top"})});
  // The title for this kind and action has an icon but no text, which is why the action row is
  // missing.
  cases.push_back({"blocked, action 9: no action row", Entry(21, 9), With(kCommon, {"Name|---", "Key|---", "bottom"})});
  {
    Entry e(12, 0);
    // The field runs from 16 to 105; the number at 106, which the profile entries below use,
    // follows directly.
    e.text(16, std::string(90, 'x'));  // no terminator: read within its 90 bytes
    cases.push_back({"user name without terminator",
                     e,
                     {"top", "User name|" + std::string(90, 'x'), "Date/Time|3.4.2024 10:20:30",
                      "Action|User management activated", "Name|---", "Key|---", "bottom"}});
  }
  // An unknown kind gives an empty list, without even the top row.
  cases.push_back({"kind without a decoder", Entry(5, 0), {}});
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share one comparison.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.entry.rows(), c.rows);
  }
}

// ---------------------------------------------------------------- adjustment settings

TEST(ActivityLogDecoder, AdjustmentSettingEntries) {
  // The common start for kind 16. Kind 23 below shares the action and name but has no key.
  const Strings head = With(kCommon, {"Action|Adjustment changed", "Name|Adjustment", "Key|Internal adjustment"});
  {
    Entry e(16, 3);
    // The stored "0.1" appears as 0.100. The fake does not format, so the three decimals come from
    // the decoder.
    e.bothText(172, "", "0.1");
    EXPECT_EQ(e.rows(), With(head, With(Block("Control limit", "---", "± 0.100 %"), {"bottom"})));
  }
  {
    Entry e(16, 3);
    // Start times are slots of 5 bytes from 194: state, hour, minute, then bytes not used here.
    // Slot 2 starts at 199, so its hour is at 200. The unset state is equal on both sides and
    // gives no block of its own.
    e.both(194 + 5 + 1, 8, 9);  // slot 2's hour
    EXPECT_EQ(e.rows(), With(head, With(Block("Start time 2", "8:0", "9:0"), {"bottom"})));
  }
  {
    Entry e(16, 3);
    // Slot 3 starts at 204. Its state and its time are separate fields, so switching it on at 0:30
    // gives two blocks, the state first.
    e.both(194 + 10, 0, 1);
    e.both(194 + 10 + 2, 0, 30);
    EXPECT_EQ(e.rows(), With(head, With(Block("Start time 3 state", "Inactive", "Active"),
                                        With(Block("Start time 3", "0:0", "0:30"), {"bottom"}))));
  }
  {
    Entry e(16, 3);
    // The day set follows the three slots, 194 + 3 * 5 = 209. Bit 0 is Monday, so 0x01 is Monday
    // alone and 0x1F covers five days.
    e.both(209, 0x01, 0x1F);
    EXPECT_EQ(e.rows(), With(head, With(Block("Preferred days", "Monday", "Monday-Friday"), {"bottom"})));
  }
  {
    Entry e(23, 3);
    // Strategy 3 has no text here and shows as empty, unlike a missing stored text, which shows as
    // dashes.
    e.both(0, 1, 3);
    EXPECT_EQ(e.rows(), With(kCommon, With({"Action|Adjustment changed", "Name|Adjustment", "Key|---"},
                                           With(Block("Adjustment strategy", "Internal adjustment", ""), {"bottom"}))));
  }
}

// ---------------------------------------------------------------- routine-test settings

TEST(ActivityLogDecoder, RoutineTestSettingEntries) {
  const Strings sensitivity =
      With(kCommon, {"Action|Routine test changed", "Name|Routine test", "Key|Sensitivity test"});
  const Strings eccentricity =
      With(kCommon, {"Action|Routine test changed", "Name|Routine test", "Key|Eccentricity test"});
  {
    // Test point 1 at 152: limits at 26 and 42, their unit at 60; g (0) to percent.
    Entry e(18, 3);
    // The limit texts are equal on both sides, so the change of the shared unit alone must report
    // both limits. The control limit comes first although it is stored behind the warning limit.
    e.bothText(152 + 42, "0.5", "0.5");
    e.bothText(152 + 26, "0.2", "0.2");
    e.both32(152 + 60, 0, 27);
    EXPECT_EQ(e.rows(),
              With(sensitivity, With(Block("Test point 1 - Control limit", "± 0.5 g", "± 0.5 %"),
                                     With(Block("Test point 1 - Warning limit", "± 0.2 g", "± 0.2 %"), {"bottom"}))));
  }
  {
    Entry e(18, 3);
    e.bothText(152 + 42, "0.5", "0.5");
    // No warning limit texts: the unit change alone gives no warning block.
    e.both32(152 + 60, 0, 27);
    EXPECT_EQ(e.rows(),
              With(sensitivity, With(Block("Test point 1 - Control limit", "± 0.5 g", "± 0.5 %"), {"bottom"})));
  }
  {
    // Eccentricity schedule at 220: weekly on Monday to monthly on the first Friday.
    Entry e(20, 3);
    // The frequency decides where the preferred day is read. Weekly (1) uses the day set at +20,
    // where 0x01 is Monday; monthly (3) uses the day number at +12, where 5 is Friday. Comparing
    // only one of the two fields would miss the change.
    e.both32(220 + 4, 1, 3);
    e.both(220 + 20, 0x01, 0);
    e.both32(220 + 12, 0, 5);
    EXPECT_EQ(e.rows(), With(eccentricity, With(Block("Planning type", "Weekly", "Monthly"),
                                                With(Block("Preferred day", "Monday", "Friday"), {"bottom"}))));
  }
  {
    Entry e(20, 3);
    // The notification is a 16-bit count of hours at +22 of the schedule. The values 1 and 24
    // cover the singular and the plural text.
    e.put16(Entry::kOld + 220 + 22, 1);
    e.put16(Entry::kNew + 220 + 22, 24);
    EXPECT_EQ(e.rows(), With(eccentricity,
                             With(Block("Notification", "1 hour before test", "24 hours before test"), {"bottom"})));
  }
  {
    Entry e(19, 3);
    // Kind 19 keeps the number of repetitions at 152 and the error management at 221, which is
    // shown as a plain number.
    e.both(152, 10, 15);
    e.both(221, 1, 2);
    EXPECT_EQ(
        e.rows(),
        With(With(kCommon, {"Action|Routine test changed", "Name|Routine test", "Key|Repeatability test"}),
             With(Block("Number of repetitions", "10", "15"), With(Block("Error management", "1", "2"), {"bottom"}))));
  }
}

// ---------------------------------------------------------------- test weights and profiles

TEST(ActivityLogDecoder, TestWeightAndProfileEntries) {
  const Strings changed = With(kCommon, {"Action|Test weight changed", "Name|Test weight", "Key|W1"});
  {
    Entry e(1, 3);
    // Byte 2 marks a single weight, whose name at 4 is the key. An entry without the mark is a
    // combined weight named at 324.
    e.both(2, 1, 1);
    e.bothText(4, "W1", "W1");
    e.bothText(296, "", "99.998");
    EXPECT_EQ(e.rows(), With(changed, With(Block("Actual weight", "---", "99.998 g"), {"bottom"})));
  }
  {
    Entry e(1, 3);
    e.both(2, 1, 1);
    e.bothText(4, "W1", "W1");
    // The switch at 320 and the date from 316 give a block each. The old date is switched off and
    // shows as dashes.
    e.both(320, 0, 1);
    e.bytes[Entry::kNew + 316] = 9;
    e.bytes[Entry::kNew + 317] = 8;
    e.put16(Entry::kNew + 318, 2025);
    EXPECT_EQ(e.rows(), With(changed, With(Block("Next calibration date state", "Inactive", "Active"),
                                           With(Block("Next calibration date", "---", "9.8.2025"), {"bottom"}))));
  }
  {
    Entry e(1, 3);
    e.bothText(324, "Set", "Set");
    // The members of a combined weight are a bit mask at 456. Bits 0 and 1 make 0x3; adding bit 2
    // makes 0x7, so the new list has M2 at its end.
    e.put16(Entry::kOld + 456, 0x3);
    e.put16(Entry::kNew + 456, 0x7);
    for (size_t slot = 0; slot < 3; ++slot) {
      const std::string name = "M" + std::to_string(slot);
      // Member slots take 90 bytes each from 458, with the name one byte in. Slot 2 is left
      // without a name in the old image, where its bit is not set either.
      if (slot < 2) e.text(Entry::kOld + 458 + 90 * slot + 1, name);
      e.text(Entry::kNew + 458 + 90 * slot + 1, name);
    }
    EXPECT_EQ(e.rows(), With(With(kCommon, {"Action|Test weight changed", "Name|Test weight", "Key|Set"}),
                             With(Block("Test weights", "M0, M1", "M0, M1, M2"), {"bottom"})));
  }
  {
    Entry e(1, 2);
    // A created weight has no old name, so the key has to come from the new image.
    e.bothText(324, "", "Set");
    EXPECT_EQ(e.rows(), With(kCommon, {"Action|Test weight created", "Name|Test weight", "Key|Set", "bottom"}));
  }
  const Strings profile2 =
      With(kCommon, {"Action|Weighing profile changed", "Name|Weighing profile", "Key|Weighing profile 2"});
  {
    Entry e(0, 3);
    // The profile number at 106 lies in the head, not in an image, and counts from 0: the stored 1
    // is shown as profile 2.
    e.put16(106, 1);
    e.both32(268, 2, 4);
    EXPECT_EQ(e.rows(), With(profile2, With(Block("Indicator color", "Red", "Blue"), {"bottom"})));
  }
  {
    Entry e(0, 3);
    e.put16(106, 1);
    // The smallest net weight is shown with its unit attached directly, "0.5g". The state block
    // comes first, whatever the order in which the test sets the fields.
    e.bothText(4, "", "0.5");
    e.both(1, 0, 1);
    EXPECT_EQ(e.rows(), With(profile2, With(Block("Weighing profile 2 state", "Inactive", "Active"),
                                            With(Block("Smallest net weight", "---", "0.5g"), {"bottom"}))));
  }
}

TEST(ActivityLogDecoder, ValueTexts) {
  struct Days {
    uint8_t set;
    const char* text;
  };
  // Bit 0 is Monday and bit 6 Sunday. Only the two full spans are written with a dash; 0x15 has
  // bits 0, 2 and 4 and lists three names, and 0x60 lists two although they are adjacent. Bit 7
  // names no day and leaves the text empty.
  const Days days[] = {
      {0x1F, "Monday-Friday"}, {0x01, "Monday"}, {0x15, "Monday, Wednesday, Friday"}, {0x60, "Saturday, Sunday"},
      {0x7F, "Monday-Sunday"}, {0x80, ""},       {0x03, "Monday, Tuesday"},
  };
  // The plus sign turns the byte into an int, so a failure prints its number and not a character.
  for (const Days& d : days) EXPECT_EQ(SCR_ActivityLogDecoder_C::weekdaysList(d.set).toStdString(), d.text) << +d.set;
  uint8_t schedule[24] = {};
  // Rewrites all three fields on every call, since the calls share one buffer. The offsets are
  // those of the schedule inside a routine-test entry.
  auto preferred = [&schedule](uint32_t frequency, uint32_t weekday, uint8_t set) {
    std::memcpy(schedule + 4, &frequency, 4);
    std::memcpy(schedule + 12, &weekday, 4);
    schedule[20] = set;
    return SCR_ActivityLogDecoder_C::preferredDay(schedule).toStdString();
  };
  // Frequency 2 reads the set, where 0x02 is Tuesday, and 4 reads the day number, where 0 means no
  // preference. Frequency 0 has no day to show and ignores both fields. A frequency outside the
  // known ones gives an empty text.
  EXPECT_EQ(preferred(2, 0, 0x02), "Tuesday");
  EXPECT_EQ(preferred(4, 0, 0), "No preference");
  EXPECT_EQ(preferred(0, 3, 0x7F), "---");
  EXPECT_EQ(preferred(99, 3, 0x7F), "");
  // Numbers past the known values must fall back: an unknown day to "No preference", an unknown
  // frequency or colour to an empty text.
  EXPECT_EQ(SCR_ActivityLogDecoder_C::preferDay(200).toStdString(), "No preference");
  EXPECT_EQ(SCR_ActivityLogDecoder_C::frequency(8).toStdString(), "");
  EXPECT_EQ(SCR_ActivityLogDecoder_C::tagColor(6).toStdString(), "");
}

TEST(ActivityLogDecoder, TitlesByKindAndAction) {
  struct Case {
    uint32_t kind, action;
    const char* text;
    const char* icon;
  };
  // Text and icon can be absent separately: kind 21 with action 9 has only an icon, while kind 1
  // with action 9 has neither.
  const Case cases[] = {
      {1, 2, "Test weight created", "plus_header_dark"},
      {1, 9, nullptr, nullptr},
      {21, 10, "Balance unblocked", "unblock_header_dark"},
      {21, 9, nullptr, "block_header_dark"},
      {12, 1, "User management deactivated", "user_group_OFF_header_dark"},
      {5, 0, nullptr, nullptr},
      {28, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto title = SCR_ActivityLogDecoder_C::title(c.kind, c.action);
    // EXPECT_STREQ accepts two null pointers as equal and tells null from an empty string, so a
    // missing title is checked exactly.
    EXPECT_STREQ(title.text, c.text) << c.kind << "/" << c.action;
    EXPECT_STREQ(title.icon, c.icon) << c.kind << "/" << c.action;
  }
}

// ---------------------------------------------------------------- adjustment history

// The stored bytes of one adjustment-history entry; the result block starts at 120.
struct Adjustment {
  static constexpr size_t kBlock = 120;
  // Sized by the struct, so record can copy the whole vector into it.
  std::vector<uint8_t> bytes = std::vector<uint8_t>(sizeof(BalanceBusiness::CFG_AdjustmentHistory_ST), 0);

  explicit Adjustment(uint32_t kind) { put32(0, kind); }
  void put32(size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
  void text(size_t at, const std::string& t) { std::memcpy(bytes.data() + at, t.data(), t.size()); }
  // The reference belongs to this object and ends with it. A further call replaces the copy, which
  // makes earlier references invalid.
  const BalanceBusiness::CFG_AdjustmentHistory_ST& record() {
    stored = std::make_unique<BalanceBusiness::CFG_AdjustmentHistory_ST>();
    std::memcpy(stored.get(), bytes.data(), bytes.size());
    return *stored;
  }
  std::unique_ptr<BalanceBusiness::CFG_AdjustmentHistory_ST> stored;
};

// Plays the weight read from the settings. With ok false it still fills text and unit, so a
// decoder that ignores the return value would show 200.000 g where dashes are expected.
struct Weight : SCR_AdjustmentDetailDecoder_C::StoredWeight {
  bool ok{true};
  bool read(std::string& text, uint32_t& unit) override {
    text = "200.000";
    unit = 0;
    return ok;
  }
};

// Internal record offsets: start mode 8, asFoundDone 200, asLeftDone 236, asFoundOn 272, asLeftOn 273.
TEST(AdjustmentDetailDecoder, InternalPanels) {
  FakeTexts texts;
  Weight weight;
  // Takes a fresh decoder for each record, so no value is carried from one panel to the next.
  auto rows = [&](Adjustment& a) {
    SCR_AdjustmentDetailDecoder_C decoder;
    EXPECT_TRUE(decoder.load(a.record(), texts, weight));
    return Entry::Lines(decoder.rows());
  };
  {
    Adjustment a(2);
    // Start mode 6 needs two rows: the trigger, and directly below it the cause under an empty
    // label.
    a.put32(Adjustment::kBlock + 8, 6);
    const Strings shown = rows(a);
    const auto trigger = std::find(shown.begin(), shown.end(), "Trigger|Automatic");
    ASSERT_NE(trigger, shown.end());
    EXPECT_EQ(*(trigger + 1), "|Temperature change");
  }
  {
    Adjustment a(2);
    a.put32(Adjustment::kBlock, 3);  // cancelled by the user
    // Both tests are marked as switched on. Because the adjustment was cancelled, their rows still
    // appear, but without a deviation and with the result "Canceled".
    a.bytes[Adjustment::kBlock + 272] = 1;
    a.bytes[Adjustment::kBlock + 273] = 1;
    const Strings shown = rows(a);
    const Strings tail = {"divider",
                          "'As found' test deviation|Not available",
                          "'As found' test result|Canceled",
                          "'As left' test deviation|Not available",
                          "'As left' test result|Canceled",
                          "bottom"};
    // Checked before the iterators step back from the end, which would otherwise leave the list
    // when it is too short.
    ASSERT_GE(shown.size(), tail.size());
    EXPECT_EQ(Strings(shown.end() - static_cast<long>(tail.size()), shown.end()), tail);
    EXPECT_EQ(shown[1], "first|Canceled (By user)|message_cancelled_header_bright");
  }
  {
    Adjustment a(2);
    // An untouched block has result 0, which counts as passed.
    const Strings shown = rows(a);
    EXPECT_EQ(Strings(shown.end() - 3, shown.end()), (Strings{"divider", "Correction|---", "bottom"}))
        << "passed without tests: no test rows, an empty correction as ---";
  }
  {
    Adjustment a(2);
    // The value text at 146 follows its switch at 145. The list row carries one label only, so the
    // warning limit that is off is left out and not shown empty.
    a.bytes[Adjustment::kBlock + 145] = 1;  // control limit on, warning limit off
    a.text(Adjustment::kBlock + 146, "1.0");
    a.bytes[Adjustment::kBlock + 200] = 1;
    const Strings shown = rows(a);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "list|Control limit|± 1.0 %"), shown.end());
  }
}

TEST(AdjustmentDetailDecoder, ExternalAndServicePanels) {
  FakeTexts texts;
  Weight weight;
  {
    // A combined weight (single flag 0) with members 0, 2 and 9 (the last of the ten
    // stored test weights) and bit 10 set, which names none.
    Adjustment a(1);
    const size_t used = Adjustment::kBlock + 152;
    // The two bytes form the mask 0x0605 in little-endian order: 0x05 gives bits 0 and 2, and 0x06
    // in the high byte gives bits 9 and 10.
    std::memcpy(a.bytes.data() + used + 456, "\x05\x06", 2);
    // The stored test weights start at 1536 of the block and take 1360 bytes each, with the
    // nominal value at +271. Each value ends in its slot number, so the rows tell which slots were
    // read.
    for (size_t i : {0, 2, 9}) a.text(Adjustment::kBlock + 1536 + 1360 * i + 271, "10" + std::to_string(i));
    SCR_AdjustmentDetailDecoder_C decoder;
    ASSERT_TRUE(decoder.load(a.record(), texts, weight));
    const Strings shown = Entry::Lines(decoder.rows());
    // Keeps only rows whose nominal value starts with 10, so other nominal rows do not count.
    // Three hits show that bit 10 added no fourth weight.
    Strings nominals;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(nominals),
                 [](const std::string& s) { return s.rfind("Nominal weight|10", 0) == 0; });
    EXPECT_EQ(nominals, (Strings{"Nominal weight|100 g", "Nominal weight|102 g", "Nominal weight|109 g"}));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Test weight type|Combined weight"), shown.end());
  }
  {
    // A service entry at its stored offsets: the method in the head, the values in the
    // internal adjustment's layout.
    Adjustment service(3);
    service.text(20, "Someone");  // the record's user name: a service entry shows "Service"
    // The method is at 116, directly before the result at 120, where 3 again means cancelled by
    // the user. The zero at 124 gives the row "Balance adjusted|No".
    service.put32(116, 56);
    service.put32(120, 3);
    service.bytes[124] = 0;
    service.bytes[222] = 1;
    const double temperature = 21.4;
    std::memcpy(service.bytes.data() + 224, &temperature, sizeof temperature);
    service.bytes[232] = 9;  // 9.6.2026 14:05:07
    service.bytes[233] = 6;
    const uint16_t year = 2026;
    std::memcpy(service.bytes.data() + 234, &year, sizeof year);
    service.bytes[236] = 14;
    service.bytes[237] = 5;
    service.bytes[238] = 7;
    service.text(282, "-0.050 %");
    SCR_AdjustmentDetailDecoder_C decoder;
    ASSERT_TRUE(decoder.load(service.record(), texts, weight));
    EXPECT_EQ(Entry::Lines(decoder.rows()),
              (Strings{"top", "first|Canceled (By user)|message_cancelled_header_bright", "divider",
                       "Balance adjusted|No", "divider", "Method|Internal service sensitivity adjustment",
                       "Cell temperature|21.4 °C", "Level state|OK", "Adjustment start|9.6.2026 14:5:7",
                       "User name|Service", "divider", "Correction|-0.050 %", "bottom"}));
    EXPECT_STREQ(decoder.kindIcon(), "service_header_dark");
  }
  {
    // A mode-10 entry after a single weight: a failed 41019 read shows no earlier value.
    SCR_AdjustmentDetailDecoder_C decoder;
    // The same decoder loads several records in a row here, to show that values of an earlier
    // record do not remain.
    Adjustment single(1);
    single.bytes[Adjustment::kBlock + 152 + 2] = 1;
    single.text(Adjustment::kBlock + 152 + 271, "100");
    single.text(Adjustment::kBlock + 12, "anna");
    ASSERT_TRUE(decoder.load(single.record(), texts, weight));
    EXPECT_EQ(decoder.value("Nominal weight").toStdString(), "100 g");
    Adjustment mode10(1);
    // In start mode 10 the nominal weight comes from the StoredWeight read and not from the
    // record.
    mode10.put32(Adjustment::kBlock + 8, 10);
    weight.ok = false;
    // A failed weight read does not fail the load. The nominal weight becomes dashes instead of
    // the earlier 100 g, and anna is gone as well, because this record has no user name.
    ASSERT_TRUE(decoder.load(mode10.record(), texts, weight));
    EXPECT_EQ(decoder.value("Nominal weight").toStdString(), "---");
    EXPECT_EQ(decoder.value("User name").toStdString(), "---");
    weight.ok = true;
    ASSERT_TRUE(decoder.load(mode10.record(), texts, weight));
    EXPECT_EQ(decoder.value("Nominal weight").toStdString(), "200.000 g");
    // The kind is checked before anything is changed, so a refused load leaves the last good
    // values readable.
    Adjustment unknown(7);
    EXPECT_FALSE(decoder.load(unknown.record(), texts, weight));
    EXPECT_EQ(decoder.value("Nominal weight").toStdString(), "200.000 g") << "an unknown kind changes nothing";
  }
}

// A single weight known by its nominal value alone, as the catalogue's factory weights
// are, shows no actual weight and no calibration date; one with both shows them. A date
// is the weight's when it is switched on and has a day: a date switched off, or switched
// on without a day, shows no row, never "0.Jan.0".
TEST(AdjustmentDetailDecoder, ASingleWeightShowsOnlyTheValuesItHas) {
  FakeTexts texts;
  Weight weight;
  // weightRows is the expected end of the page; the rows before it are not compared.
  struct Case {
    const char* name;
    const char* actual;
    uint8_t dateOn;
    uint8_t day;
    uint16_t year;
    Strings weightRows;
  } cases[] = {
      {"nominal alone", "", 0, 0, 0, {"Weight class|Own", "Nominal weight|200 g", "bottom"}},
      {"actual and date",
       "199.9998",
       1,
       3,
       2027,
       {"Weight class|Own", "Nominal weight|200 g", "Actual weight|199.9998 g", "Next calibration date|3.4.2027",
        "bottom"}},
      {"a date switched off", "", 0, 3, 2027, {"Weight class|Own", "Nominal weight|200 g", "bottom"}},
      {"a date switched on without a day", "", 1, 0, 0, {"Weight class|Own", "Nominal weight|200 g", "bottom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Adjustment single(1);
    const size_t used = Adjustment::kBlock + 152;
    single.bytes[used + 2] = 1;
    single.text(used + 271, "200");
    single.text(used + 296, c.actual);
    single.bytes[used + 316] = c.day;
    // The month is set only along with a day, so the case without a day has a date that is zero
    // throughout.
    single.bytes[used + 317] = c.day != 0 ? 4 : 0;
    std::memcpy(single.bytes.data() + used + 318, &c.year, sizeof c.year);
    // The switch and the day are varied separately, as both are needed for the date row. With 3 as
    // the day and the switch off, the row must still be missing.
    single.bytes[used + 320] = c.dateOn;
    SCR_AdjustmentDetailDecoder_C decoder;
    ASSERT_TRUE(decoder.load(single.record(), texts, weight));
    const Strings shown = Entry::Lines(decoder.rows());
    ASSERT_GE(shown.size(), c.weightRows.size());
    EXPECT_EQ(Strings(shown.end() - static_cast<std::ptrdiff_t>(c.weightRows.size()), shown.end()), c.weightRows);
  }
}

// ---------------------------------------------------------------- error log, service, software update

// An error-log entry of 116 bytes: type at 0, clock at 4, reason at 12, user name at 16,
// source at 108, event at 112.
struct ErrorEntry {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(116, 0);
  // The minutes and seconds stay zero, so each entry shows the time as 10:0:0.
  ErrorEntry(uint32_t type, uint32_t reason) {
    std::memcpy(bytes.data(), &type, 4);
    std::memcpy(bytes.data() + 12, &reason, 4);
    bytes[4] = 3;
    bytes[5] = 4;
    const uint16_t year = 2024;
    std::memcpy(bytes.data() + 6, &year, 2);
    bytes[8] = 10;
  }
  BalanceBusiness::CFG_ErrorLog_ST record() const {
    BalanceBusiness::CFG_ErrorLog_ST entry;
    std::memcpy(&entry, bytes.data(), bytes.size());
    return entry;
  }
  Strings rows() const {
    FakeTexts texts;
    return Entry::Lines(HMI::SCR_ErrorLogDecoder_C::rows(record(), texts));
  }
};

// Two closing sentences: failures of type 4 end with the first, types 5 and 7 with the second,
// followed by a further line break.
const std::string kContact = "Please contact your service representative.";
const std::string kPersists = "If the problem persists, please contact your service representative.";

TEST(ErrorLogDecoder, TitleRowsAndExplanationByTypeAndReason) {
  struct Case {
    uint32_t type, reason;
    const char* title;
    Strings rows;
  };
  const std::string gap = "<br></br><br></br>";
  // Types 1 to 3 show a user row, type 4 an error type chosen by the reason, and types 5 and 7
  // neither. Type 1 with reason 16 gets the text "Null type". Types 0 and 8 lie outside the known
  // range and give an empty title and no rows.
  const Case cases[] = {
      {1,
       13,
       "Export failed",
       {"top", "Date/Time|3.4.2024 10:0:0", "User name|---", "bottom",
        "Storage device or export folder are possibly write-protected.\r\n\r\nExport file to File server is not "
        "possible.\r\n\r\nPlease check storage and folder and try to publish again.\r\n|"}},
      {1, 16, "Export failed", {"top", "Date/Time|3.4.2024 10:0:0", "User name|---", "bottom", "Null type|"}},
      {2,
       17,
       "Transfer failed",
       {"top", "Date/Time|3.4.2024 10:0:0", "User name|---", "bottom",
        "A problem occurred while transferring data.\r\n\r\nTransfer data to QZ-KVEL is not possible.\r\n\r\nPlease "
        "check all connections and try to publish again.\r\n|"}},
      {3,
       0,
       "Print failed",
       {"top", "Date/Time|3.4.2024 10:0:0", "User name|---", "bottom",
        "A problem occurred while printing.\r\n\r\nPrint is not possible.\r\n\r\nPlease check all connections and try "
        "to publish again.\r\n|"}},
      {4,
       5,
       "Unexpected failure",
       {"top", "Date/Time|3.4.2024 10:0:0", "Error type|System error", "bottom",
        "Source 7, Event 9." + gap + kContact + "|"}},
      {4,
       4,
       "Unexpected failure",
       {"top", "Date/Time|3.4.2024 10:0:0", "Error type|Level sensor error", "bottom",
        "The level of the balance cannot be determined." + gap + "Power the balance off and on again." + gap +
            kContact + "|"}},
      {4,
       6,
       "Unexpected failure",
       {"top", "Date/Time|3.4.2024 10:0:0", "Error type|Critical error", "bottom",
        "Data memory defect." + gap + "Source 7, Event 9." + gap + kContact + "|"}},
      {4,
       1,
       "Unexpected failure",
       {"top", "Date/Time|3.4.2024 10:0:0", "Error type|Communication with weighing bridge not possible", "bottom",
        gap + kContact + "|"}},
      {4,
       30,
       "Unexpected failure",
       {"top", "Date/Time|3.4.2024 10:0:0", "Error type|Non-critical error", "bottom",
        "Communication with draft shield is not possible." + gap + kContact + "|"}},
      {5,
       0,
       "Date and time lost",
       {"top", "Date/Time|3.4.2024 10:0:0", "bottom",
        "Battery backup lost." + gap + "Proceed to set date and time." + gap + kPersists + "<br></br>|"}},
      {7,
       0,
       "Wrong user data",
       {"top", "Date/Time|3.4.2024 10:0:0", "bottom",
        "User data damaged.<br></br>Some user setting could not be read correctly." + gap +
            "The instrument will reset and restart." + gap + kPersists + "<br></br>|"}},
      {0, 5, "", {}},
      {8, 5, "", {}},
  };
  for (const Case& c : cases) {
    ErrorEntry entry(c.type, c.reason);
    // Every entry carries source 7 and event 9, but only reasons 5 and 6 of type 4 print them. In
    // the other cases the numbers must not appear.
    const uint32_t source = 7, event = 9;
    std::memcpy(entry.bytes.data() + 108, &source, 4);
    std::memcpy(entry.bytes.data() + 112, &event, 4);
    EXPECT_EQ(HMI::SCR_ErrorLogDecoder_C::title(c.type).toStdString(), c.title) << c.type;
    EXPECT_EQ(entry.rows(), c.rows) << c.type << "/" << c.reason;
  }
}

TEST(ErrorLogDecoder, TheUserNameIsReadWithinItsNinetyTwoBytes) {
  ErrorEntry named(1, 11);
  std::memcpy(named.bytes.data() + 16, "anna", 4);
  // Row 2 is the user name, after the top row and the date.
  EXPECT_EQ(named.rows()[2], "User name|anna");
  // No terminator anywhere: the name ends where the source number starts.
  ErrorEntry full(2, 16);
  // The name fills 16 to 107 and the source starts at 108. The y bytes there would show up in the
  // row if the read ran on.
  std::memset(full.bytes.data() + 16, 'x', 92);
  std::memset(full.bytes.data() + 108, 'y', 8);
  EXPECT_EQ(full.rows()[2], "User name|" + std::string(92, 'x'));
}

TEST(ServiceDetailDecoder, DatesAndTheTechnicianWithinTheRecord) {
  // 44 bytes: next service at 12, service done at 16, technician at 20.
  std::vector<uint8_t> bytes(44, 0);
  const auto date = [&bytes](size_t at, uint8_t day, uint8_t month, uint16_t year) {
    bytes[at] = day;
    bytes[at + 1] = month;
    std::memcpy(bytes.data() + at + 2, &year, 2);
  };
  // The next service is stored before the service done, but the page shows them the other way
  // round; the two years tell them apart.
  date(12, 5, 6, 2025);
  date(16, 5, 6, 2024);
  std::memcpy(bytes.data() + 20, "Kim", 3);
  BalanceBusiness::CFG_ServiceHistory_ST entry;
  std::memcpy(&entry, bytes.data(), bytes.size());
  FakeTexts texts;
  EXPECT_EQ(
      Entry::Lines(HMI::SCR_ServiceDetailDecoder_C::rows(entry, texts)),
      (Strings{"top", "Service done on|5.6.2024", "Next service|5.6.2025", "Service technician name|Kim", "bottom"}));
  // An empty technician name stays an empty value here and does not become dashes.
  std::memset(&entry.text, 0, sizeof entry.text);
  EXPECT_EQ(Entry::Lines(HMI::SCR_ServiceDetailDecoder_C::rows(entry, texts))[3], "Service technician name|");
  // The field runs from 20 to 43, so it ends together with the record and a read without a bound
  // would leave the entry.
  std::memset(&entry.text, 'z', sizeof entry.text);  // the record's last 24 bytes, no terminator
  EXPECT_EQ(Entry::Lines(HMI::SCR_ServiceDetailDecoder_C::rows(entry, texts))[3],
            "Service technician name|" + std::string(24, 'z'));
}

TEST(SoftwareUpdateDecoder, KindVersionsAndTheCoolingRow) {
  // 312 bytes: kind at 0, clock at 4, versions of 20 bytes at 12, 32, 52, 72.
  std::vector<uint8_t> bytes(312, 0);
  bytes[4] = 1;
  bytes[5] = 2;
  const uint16_t year = 2024;
  std::memcpy(bytes.data() + 6, &year, 2);
  std::memcpy(bytes.data() + 12, "3.4.1", 5);
  std::memset(bytes.data() + 32, '7', 20);  // no terminator: ends at the next version
  std::memcpy(bytes.data() + 52, "1.0", 3);
  // The cases share one buffer, so the cooling version at 72 is cleared before each copy;
  // otherwise a shorter text would keep the end of the one before.
  const auto rows = [&bytes](uint32_t kind, const char* cooling, bool fiveDigits) {
    std::memcpy(bytes.data(), &kind, 4);
    std::memset(bytes.data() + 72, 0, 20);
    std::memcpy(bytes.data() + 72, cooling, std::strlen(cooling));
    BalanceBusiness::CFG_SoftwareHistory_ST entry;
    std::memcpy(&entry, bytes.data(), bytes.size());
    FakeTexts texts;
    return Entry::Lines(HMI::SCR_SoftwareUpdateDecoder_C::rows(entry, fiveDigits, texts));
  };
  // Entries 2 and 4 are filled in for each case below. The run of sevens shows that the load cell
  // version stops after its 20 bytes, before the levelling module's.
  const Strings head = {"top",
                        "SW update on|1.2.2024 0:0:0",
                        "",
                        "divider",
                        "first||",
                        "System|3.4.1",
                        "Digital load cell|" + std::string(20, '7'),
                        "Levelling module|1.0"};
  struct Case {
    uint32_t kind;
    const char* cooling;
    bool fiveDigits;
    const char* type;
    bool coolingRow;
  };
  // The cooling row needs both a version text and the five-digit flag; the second and third cases
  // each lack one of them. Kind 0 is an upgrade, and both 1 and 2 are shown as a downgrade.
  for (const Case& c : {Case{0, "2.1", true, "Upgrade", true}, Case{2, "2.1", false, "Downgrade", false},
                        Case{1, "", true, "Downgrade", false}}) {
    Strings expected = head;
    expected[2] = std::string("SW update type|") + c.type;
    expected[4] = "first|Installed software|";
    if (c.coolingRow) expected.push_back("Cooling module|2.1");
    expected.push_back("bottom");
    EXPECT_EQ(rows(c.kind, c.cooling, c.fiveDigits), expected) << c.kind << c.cooling << c.fiveDigits;
  }
}

// ---------------------------------------------------------------- routine tests

// A routine-test record of 18752 bytes at the stored offsets.
struct TestRecord {
  static constexpr size_t kSize = 18752;
  // Zeroed, so points that a test does not set have result 0 and zero measured values.
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kSize, 0);
  size_t catalogue;

  TestRecord(uint32_t type, uint32_t result) {
    put32(0, type);
    put32(136, result);
    // Where the ten test weights start depends on the type: 0 is sensitivity, 1 eccentricity and 2
    // repeatability. For type 2 the ten slots of 1360 bytes end exactly with the record: 5152 +
    // 13600 = 18752.
    catalogue = type == 0 ? 752 : type == 1 ? 1536 : 5152;
    // A repeatability record has its standard deviation text at 140, and the fields behind it lie
    // 20 bytes further on.
    const size_t base = type == 2 ? 20 : 0;
    bytes[233 + base] = 1;  // level check on
    bytes[234 + base] = 1;  // level at start
    // Shown as 21.5, so the decoder rounds to one decimal.
    const double temperature = 21.46;
    // The temperature moves by 16 bytes for type 2, not by the 20 of its neighbours, so base
    // cannot be used here.
    std::memcpy(bytes.data() + (type == 2 ? 256 : 240), &temperature, 8);
    std::memcpy(bytes.data() + 144 + base, "anna", 4);
    // Types 1 and 2 keep one control limit for the whole test. In a sensitivity test each point
    // has its own, which point writes.
    if (type != 0) text(type == 1 ? 306 : 322, "0.5");  // the control limit
  }
  void put32(size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
  void put64(size_t at, double v) { std::memcpy(bytes.data() + at, &v, 8); }
  void text(size_t at, const std::string& t) { std::memcpy(bytes.data() + at, t.data(), t.size()); }
  // A single weight in catalogue slot n.
  void single(size_t n, const std::string& id, const std::string& nominal) {
    const size_t entry = catalogue + n * 1360;
    // Marks the slot as a single weight; without this a slot counts as combined.
    bytes[entry + 2] = 1;
    text(entry + 4 + 89, id);
    text(entry + 4 + 267, nominal);
    put32(entry + 4 + 288, 2);  // E2
  }
  // A measured point at: result, level, weight and zero.
  void point(size_t at, uint32_t result, bool level, double weight, const std::string& deviation = "0.1 g") {
    // The offsets are the same in all point records, while their spacing is not: sensitivity
    // points start 248 bytes apart, eccentricity points 240. The zero reading is not set and shows
    // as "0 g".
    put32(at + 96, result);
    bytes[at + 217] = level ? 1 : 0;
    put64(at + 224, weight);
    text(at + 165, deviation);
    text(at + 142, "0.5");
  }
  Strings rows() const {
    // The record of 18752 bytes is kept on the heap rather than on the stack.
    auto record = std::make_unique<BalanceBusiness::CFG_RoutineTestHistory_ST>();
    std::memcpy(record.get(), bytes.data(), kSize);
    FakeTexts texts;
    const Strings lines = Entry::Lines(HMI::SCR_TestDetailDecoder_C::rows(*record, texts));
    // Compares the record with its source after decoding, so every test that calls rows also
    // proves that the decoder does not write into it.
    EXPECT_EQ(std::memcmp(record.get(), bytes.data(), kSize), 0) << "the record stays as stored";
    return lines;
  }
};

// Returns the rows strictly between the first from and the next to. Without from the result is
// empty; without to it runs to the end of the list. Titles that occur more than once would always
// find the first.
Strings Between(const Strings& rows, const std::string& from, const std::string& to) {
  auto begin = std::find(rows.begin(), rows.end(), from);
  auto end = std::find(begin, rows.end(), to);
  return begin == rows.end() ? Strings{} : Strings(begin + 1, end);
}

TEST(TestDetailDecoder, SensitivityCancelledInItsFirstPointShowsDashesInBothPoints) {
  TestRecord record(0, 3);
  record.single(0, "W1", "100");
  record.bytes[504] = 1;
  // Result 3 marks this point as cancelled. The second point holds result 0 and a weight, but a
  // test cancelled earlier must not show them.
  record.point(264, 3, true, 100.0);
  record.point(512, 0, true, 200.0);  // measured values the cancelled test never had
  const Strings rows = record.rows();
  const Strings head{"top",
                     "first|Cancelled|message_cancelled_header_bright",
                     "divider",
                     "Level state at start|OK",
                     "Cell temperature|21.5 °C",
                     "Test start|0.0.0 0:0:0",
                     "Test end|0.0.0 0:0:0",
                     "User name|anna"};
  ASSERT_GE(rows.size(), head.size());
  EXPECT_EQ(Strings(rows.begin(), rows.begin() + static_cast<long>(head.size())), head);
  // Both points expect the same rows: the test weight and the limit remain, since they are
  // settings, and only what would have been measured turns into dashes.
  const Strings point{"top bar",
                      "Test weight ID|W1",
                      "Weight class|C2",
                      "Nominal weight|100 g",
                      "divider",
                      "Control limit|± 0.5 g",
                      "divider",
                      "Weight|---",
                      "Weight deviation|---",
                      "Test point state|---",
                      "Level state|---",
                      "Zero|---"};
  EXPECT_EQ(Between(rows, "title|Test point 1", "bottom bar"), point);
  // The last point is closed by "bottom" and not by a bottom bar, so the end marker differs from
  // that of point 1.
  EXPECT_EQ(Between(rows, "title|Test point 2", "bottom"), point);
}

TEST(TestDetailDecoder, SensitivityPointColoursFollowResultLevelAndLimit) {
  TestRecord record(0, 2);
  record.single(0, "", "100");
  // Result 2 is a failed point, the level is off and the deviation is as large as the limit of
  // 0.5. Three rows turn red, while the weight and the zero reading stay plain.
  record.point(264, 2, false, 99.5, "-0.5 g");
  const Strings rows = record.rows();
  EXPECT_EQ(Between(rows, "divider", "bottom").back(), "Zero|0 g");
  const Strings measured = Between(rows, "Control limit|± 0.5 g", "Zero|0 g");
  EXPECT_EQ(measured, (Strings{"divider", "Weight|99.5 g", "Weight deviation|-0.5 g|red", "Test point state|Failed|red",
                               "Level state|Out of level|red"}));
}

TEST(TestDetailDecoder, ACancelledEccentricityTestShowsDashesForFivePositions) {
  TestRecord record(1, 3);
  record.single(0, "W1", "100");
  // Five points of 240 bytes from 336 end at 1536, exactly where the test weights of this type
  // start.
  for (size_t n = 0; n < 5; ++n) record.point(336 + 240 * n, 0, true, 100.0);
  const Strings rows = record.rows();
  // Only position 1 shows a weight and a zero reading; the other positions have their deviation,
  // state and level.
  EXPECT_EQ(Between(rows, "section|Position 1", "bottom bar"),
            (Strings{"top bar", "Weight|---", "Weight deviation|---", "Test point state|---", "Level state|---",
                     "Zero|---"}));
  for (const char* title : {"section|Position 2", "section|Position 3", "section|Position 4"})
    EXPECT_EQ(Between(rows, title, "bottom bar"),
              (Strings{"top bar", "Center deviation|---", "Test point state|---", "Level state|---"}))
        << title;
  EXPECT_EQ(Between(rows, "section|Position 5", "bottom"),
            (Strings{"top bar", "Center deviation|---", "Test point state|---", "Level state|---"}));
  // Measured: position 2 shows its deviation, without weight or zero.
  TestRecord passed(1, 0);
  passed.single(0, "W1", "100");
  // The same points as above, now in a passed test: the stored values appear, and the label of
  // position 2 reads "Weight deviation" where the cancelled page has "Center deviation".
  for (size_t n = 0; n < 5; ++n) passed.point(336 + 240 * n, 0, true, 100.0);
  EXPECT_EQ(Between(passed.rows(), "section|Position 2", "bottom bar"),
            (Strings{"top bar", "Weight deviation|0.1 g", "Test point state|OK", "Level state|OK"}));
}

TEST(TestDetailDecoder, RepeatabilityStandardDeviationRedOnlyWhenFailedWithAValue) {
  struct Case {
    uint32_t result;
    const char* deviation;
    const char* row;
  };
  // Red needs a failed test and a real value. A stored "---" stays plain even with result 2, and
  // an empty text is shown as dashes.
  for (const Case& c : {Case{2, "0.02 g", "Standard deviation|0.02 g|red"}, Case{2, "---", "Standard deviation|---"},
                        Case{0, "", "Standard deviation|---"}, Case{0, "0.01 g", "Standard deviation|0.01 g"}}) {
    TestRecord record(2, c.result);
    record.text(140, c.deviation);
    // The deviation is the fourth row. Using at makes a shorter list throw instead of being read
    // past its end.
    EXPECT_EQ(record.rows().at(3), c.row) << c.result << c.deviation;
  }
}

TEST(TestDetailDecoder, ALimitUnitOf32ShowsNoLimitsAndNoPositions) {
  for (uint32_t type : {1u, 2u}) {
    TestRecord record(type, 0);
    record.single(0, "W1", "100");
    // The unit follows 18 bytes behind its limit text: 306 + 18 = 324 for eccentricity and 322 +
    // 18 = 340 for repeatability. With 32 there, the page stops after the test weight and has no
    // closing "bottom".
    record.put32(type == 1 ? 324 : 340, 32);
    record.bytes[344] = 3;
    const Strings rows = record.rows();
    EXPECT_EQ(rows.back(), "divider") << "the page ends after the test weight";
    for (const std::string& row : rows) {
      EXPECT_EQ(row.find("limit"), std::string::npos) << row;
      EXPECT_EQ(row.find("section"), std::string::npos) << row;
    }
  }
  TestRecord sensitivity(0, 0);
  // A sensitivity point has its own unit at +160, so the value goes into the first point, at 264 +
  // 160 = 424. Neither its limit nor its weight may then appear.
  sensitivity.put32(264 + 160, 40);
  const Strings rows = sensitivity.rows();
  EXPECT_EQ(std::find(rows.begin(), rows.end(), "Control limit|± 0.5 g"), rows.end());
  EXPECT_EQ(std::find(rows.begin(), rows.end(), "Weight|0 g"), rows.end());
}

TEST(TestDetailDecoder, ACombinedWeightListsItsMembersInCatalogueOrderSlotNineIncluded) {
  TestRecord record(2, 0);
  // Slot 4 is never marked as single, so it is read as a combined weight. That part starts at
  // +324, with the nominal value, the class and, at 324 + 132 = 456, the member mask.
  const size_t combined = record.catalogue + 4 * 1360;
  record.text(combined + 324 + 89, "600");
  record.put32(combined + 324 + 128, 3);
  // Bits 9 and 1 make 0x0202. The rows follow the slot numbers, so W-one comes before W-nine.
  const uint16_t members = (1u << 9) | (1u << 1);
  std::memcpy(record.bytes.data() + combined + 324 + 132, &members, 2);
  record.single(1, "W-one", "100");
  record.single(9, "W-nine", "500");
  // Selects slot 4 of the catalogue as the weight used in the test; the members are found through
  // its mask.
  record.bytes[304] = 4;
  const Strings rows = record.rows();
  EXPECT_EQ(Between(rows, "User name|anna", "Control limit|± 0.5 g"),
            (Strings{"divider", "Test weight type|Combined weight", "Minimum weight class|C3", "Nominal weight|600 g",
                     "divider", "Test weight ID|W-one", "Weight class|C2", "Nominal weight|100 g", "divider",
                     "Test weight ID|W-nine", "Weight class|C2", "Nominal weight|500 g", "divider"}));
}

TEST(TestDetailDecoder, HostileRecordsDecodeWithinTheRecordAndLeaveItUnchanged) {
  // Every byte 0xff but the type: index 255, 255 measurements, texts without terminators.
  for (uint32_t type : {0u, 1u, 2u}) {
    TestRecord record(type, 0);
    std::fill(record.bytes.begin(), record.bytes.end(), 0xff);
    // The type has to be put back, as an unknown one would give no rows at all and leave nothing
    // to check.
    record.put32(0, type);
    // A unit of 0xffffffff could end the page before the points, as the unit 32 does above, and
    // the points would go untested.
    record.put32(type == 0 ? 264 + 160 : type == 1 ? 324 : 340, 0);  // a valid unit: the points are read
    record.bytes[504] = 1;
    const Strings rows = record.rows();
    EXPECT_FALSE(rows.empty());
    // The count of 255 is held to 20 measurements. Twenty points of 240 bytes take 4800 bytes and
    // fit in front of the test weights at 5152.
    if (type == 2) {
      EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                              [](const std::string& row) { return row.rfind("section|Measurement", 0) == 0; }),
                20);
    }
    // The index 255 names none of the ten slots, so no test weight may be shown.
    for (const std::string& row : rows) EXPECT_EQ(row.find("Test weight ID"), std::string::npos) << row;
  }
}

TEST(TestDetailDecoder, TitlesResultsAndIcons) {
  EXPECT_STREQ(HMI::SCR_TestDetailDecoder_C::title(1).icon, "weight_test_external_EC_header_dark");
  // Type 3 is the first beyond the known ones; its title is a null pointer and not an empty text.
  EXPECT_EQ(HMI::SCR_TestDetailDecoder_C::title(3).text, nullptr);
  EXPECT_STREQ(HMI::SCR_TestDetailDecoder_C::resultIcon(4), "message_critical_header_bright");
  // Result 4 is the last with a text, and 5 falls back to an empty one.
  EXPECT_EQ(HMI::SCR_TestDetailDecoder_C::testResult(4).toStdString(), "Failed");
  EXPECT_EQ(HMI::SCR_TestDetailDecoder_C::testResult(5).toStdString(), "");
  EXPECT_EQ(HMI::SCR_TestDetailDecoder_C::pointResult(0).toStdString(), "OK");
  EXPECT_EQ(HMI::SCR_TestDetailDecoder_C::pointResult(1).toStdString(), "Outside warning limits");
  // A record of an unknown type decodes to an empty list, just as an unknown kind does in the
  // activity log.
  EXPECT_EQ(TestRecord(5, 0).rows(), Strings{});
}

}  // namespace
