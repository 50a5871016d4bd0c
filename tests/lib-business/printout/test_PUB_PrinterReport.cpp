// The report configuration and the identification lines: titles, user, balance
// identity, weighing profile, last adjustment and routine test, time stamps, and the
// words of the enumerations, with and without the English catalogue.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

std::string Spaces(size_t n) { return std::string(n, ' '); }
// A label and a value on one line of 24 characters.
std::string Pair(const std::string& label, const std::string& value) {
  // Sizes are bytes and the subtraction is unsigned, so label and value together must not exceed
  // 24 bytes, and both must be plain ASCII for the line to come out right. "Type" and "---" give
  // 24 - 4 - 3 = 17 spaces. Lines with wide characters have to be spelled out by hand.
  return label + Spaces(24 - label.size() - value.size()) + value;
}
// A label without a value is padded to the full line; the same limit of 24 ASCII bytes applies.
std::string Heading(const std::string& label) { return label + Spaces(24 - label.size()); }

// The helpers fill the stores the formatter reads from: print parameters, cached records, profiles
// and histories. Report and application settings reach the formatter's state only through an
// Update call, so a test that changes them must update before it formats.
class PrinterReport : public PrintoutFixture {
 protected:
  static void SetReportTitle(const std::string& title) {
    APP_ReportsContextualData_ST params{};
    // At most 97 bytes are copied into a zeroed record. A shorter title is therefore followed by a
    // NUL, while one of 97 bytes or more has none within those bytes.
    std::memcpy(params.bytes, title.data(), std::min<size_t>(title.size(), 97));
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, params);
  }
  // This only changes which application is reported as running; the formatter's state follows at
  // the next Update call. -1 stands for no application.
  void RunApplication(int type) { m_standIns.runningType.store(type); }
  // The buffer is cleared before the copy, so bytes beyond the given size are zero. The size must
  // not exceed the bytes of BALTypes, as nothing here checks it.
  static void CacheItem(uint16_t id, const void* bytes, size_t size) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes, size);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  // The name sits at offset 28 of a 288-byte entry and is cut at 89 bytes. The entry starts
  // zeroed, so a shorter name ends in a NUL and an empty one is stored as an entry without a name.
  static void SetProfile(uint16_t index, const std::string& name) {
    uint8_t entry[288] = {};
    entry[1] = 1;
    std::memcpy(entry + 28, name.data(), std::min<size_t>(name.size(), 89));
    UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, entry, sizeof entry, index, 1);
  }
  // The index fills the first two bytes of an otherwise zero settings record. The item decides
  // whose settings these are: the tests below find 61102 under application type 0 and 61100 under
  // type 11.
  static void SetProfileIndex(uint16_t item, uint16_t index) {
    uint8_t settings[232] = {};
    std::memcpy(settings, &index, 2);
    CacheItem(item, settings, sizeof settings);
  }
  // Result and clock are written at fixed byte offsets, 120 and 232, so a change to the record's
  // layout must be followed here or the formatter reads other bytes. The ASSERT ends only this
  // helper; the calling test carries on.
  void StoreAdjustment(uint32_t result, const Utilities::SYS_Clock_ST& clock) {
    auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->category = 2;
    auto* bytes = reinterpret_cast<uint8_t*>(record.get());
    std::memcpy(bytes + 120, &result, 4);
    std::memcpy(bytes + 232, &clock, sizeof clock);
    ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
  }
  void StoreRoutineTest(uint32_t kind, uint32_t result, const Utilities::SYS_Clock_ST& clock) {
    auto record = std::make_unique<CFG_RoutineTestHistory_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->testType = kind;
    record->clock = clock;
    // The result is the first four bytes of the test data, whichever kind of test the record
    // holds.
    std::memcpy(record->test, &result, 4);
    ASSERT_EQ(History()->StoreRoutineTestHistory(*record), 1);
  }
  // Runs a formatter that takes nothing but the line vector, starting from an empty one, so that a
  // whole block can be compared in one expression.
  static Lines Build(void (*format)(Lines&)) {
    Lines lines;
    format(lines);
    return lines;
  }
};

TEST_F(PrinterReport, TitlesOfEveryApplicationType) {
  // A configured title would replace every one of the titles below, so it is emptied and the state
  // updated first.
  SetReportTitle("");
  Formatter::UpdateReportConfigurationData();
  // Types 2 and 55 have no title and yield an empty string. Types 33 and 41 share theirs.
  const std::pair<uint32_t, const char*> rows[] = {
      {0, "WEIGHING"},
      {1, "PIECE COUNTING"},
      {2, ""},
      {3, "FORMULATION"},
      {4, "DYNAMIC WEIGHING"},
      {7, "DENSITY"},
      {9, "DIFFERENTIAL WEIGHING"},
      {11, "CHECK WEIGHING"},
      {19, "TOTALING"},
      {26, "BACK-WEIGHING"},
      {29, "SENSITIVITY TEST RESULT"},
      {30, "REPEATAB. TEST RESULT"},
      {31, "ECCENTRICITY TEST RESULT"},
      {33, "INT. ADJUSTMENT RESULT"},
      {40, "EXT. ADJUSTMENT RESULT"},
      {41, "INT. ADJUSTMENT RESULT"},
      {55, ""},
  };
  for (const auto& [type, title] : rows) {
    EXPECT_EQ(Formatter::GetAppliactionTitle(type), title) << type;
    Lines lines;
    Formatter::FormatAppliactionTitle(lines, type);
    EXPECT_EQ(lines, Lines{title}) << type;  // not padded; an empty title is an empty line
  }
  // The catalogue spells this title with a space where the built-in text has a hyphen, so type 26
  // shows which source was used.
  UseCatalogue(true);
  EXPECT_EQ(Formatter::GetAppliactionTitle(26), "BACK WEIGHING");
  EXPECT_EQ(Formatter::GetAppliactionTitle(0), "WEIGHING");
}

TEST_F(PrinterReport, AReportTitleStandsForEveryType) {
  SetReportTitle("Lab 7 \xE4\xB8\xAD daily");
  Formatter::UpdateReportConfigurationData();
  // The list includes 55, which has no title of its own: the configured title is used without
  // regard to the type.
  for (const uint32_t type : {0u, 26u, 29u, 33u, 41u, 55u})
    EXPECT_EQ(Formatter::GetAppliactionTitle(type), "Lab 7 \xE4\xB8\xAD daily") << type;
  // A title filling its 97 bytes, cut inside a character: the whole characters only.
  std::string full = std::string(95, 'T') + "\xE4\xB8\xAD";
  // The text is 95 + 3 = 98 bytes, of which 97 are stored, leaving two of the wide character's
  // three bytes. That fragment must be dropped, not printed as a question mark, and reading must
  // stop at the field's end since no NUL marks it.
  SetReportTitle(full);
  Formatter::UpdateReportConfigurationData();
  EXPECT_EQ(Formatter::GetAppliactionTitle(0), std::string(95, 'T'));
}

TEST_F(PrinterReport, ApplicationRecordsFollowTheCurrentApplication) {
  // Two settings records with different profile indexes, so that the first byte copied into the
  // state tells which record was loaded.
  SetProfileIndex(61102, 1);
  SetProfileIndex(61100, 2);
  uint8_t preset[24] = {1, 0, 0, 0, 0, 0, 0, 0, '5'};
  CacheItem(61201, preset, sizeof preset);
  RunApplication(11);
  Formatter::UpdateReportConfigurationData();
  auto& state = Formatter::State();
  EXPECT_EQ(state.m_appType, 11u);
  // Both sides are addresses: the general settings must refer to the state's own application
  // record, not to a separate copy, or the two could drift apart.
  EXPECT_EQ(state.m_generalSetting, state.m_appSettingData.bytes);
  EXPECT_EQ(state.m_appSettingData.bytes[0], 2);
  EXPECT_EQ(state.m_presetTareData.bytes[0], 1);
  RunApplication(29);  // a test: the preset tare is cleared
  Formatter::UpdateApplicationConfigData();
  EXPECT_EQ(state.m_appType, 29u);
  EXPECT_EQ(state.m_presetTareData.bytes[0], 0);
  RunApplication(0);
  Formatter::UpdateApplicationConfigData();
  EXPECT_EQ(state.m_appSettingData.bytes[0], 1);
  // No application: a warning, and the records stay as they were.
  RunApplication(-1);
  // Without an application the update leaves everything in place: type 0 and index 1 from the step
  // before must survive, so nothing may be cleared before the application is known.
  const std::string log = Captured([] { Formatter::UpdateReportConfigurationData(); });
  EXPECT_NE(log.find("###No current application!!! "), std::string::npos);
  EXPECT_EQ(state.m_appType, 0u);
  EXPECT_EQ(state.m_appSettingData.bytes[0], 1);
  // An application without records: the settings are zero.
  RunApplication(55);
  // Unlike -1, an unknown type is accepted: it becomes the current type, and the old settings must
  // be wiped so that they do not print under it.
  Formatter::UpdateApplicationConfigData();
  EXPECT_EQ(state.m_appType, 55u);
  EXPECT_EQ(state.m_appSettingData.bytes[0], 0);
}

TEST_F(PrinterReport, UserLine) {
  Lines lines;
  // No name has been set in this test yet, and the call must still succeed and print a value.
  EXPECT_TRUE(Formatter::FormatPrintoutUser(lines, 33));
  // 9 and 15 characters make 24: the value goes on a line of its own.
  EXPECT_EQ(lines, (Lines{"User name", Spaces(9) + "System internal"}));
  lines.clear();
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  EXPECT_TRUE(Formatter::FormatPrintoutUser(lines, 0));
  EXPECT_EQ(lines, Lines{Pair("User name", "Anna")});
  lines.clear();
  // An empty user name prints as a bare padded label, not as the "---" used for other missing
  // values.
  SYS_CurrentUser_C::SetCurrentUserName("");
  EXPECT_TRUE(Formatter::FormatPrintoutUser(lines, 0));
  EXPECT_EQ(lines, Lines{Heading("User name")});
}

TEST_F(PrinterReport, IdentificationLines) {
  // Nothing stored: type, serial number and balance ID are missing.
  EXPECT_EQ(Build(Formatter::FormatBalanceType), Lines{Pair("Type", "---")});
  EXPECT_EQ(Build(Formatter::FormatSNR), Lines{Pair("SNR", "---")});
  EXPECT_EQ(Build(Formatter::FormatBalanceID), Lines{Pair("Balance ID", "---")});
  EXPECT_EQ(Build(Formatter::FormatSoftwareVersion), Lines{Pair("SW", "1.2.1")});
  // Each array is one byte larger than the width in its storage format, 19 for s18 and 13 for s12,
  // which leaves room for the terminator.
  char type[19] = "MS205DU/01";
  char serial[13] = "C987654321";
  ASSERT_EQ(Storage::WriteNVSystemData(301, type, 0, "s18"), 0);
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  EXPECT_EQ(Build(Formatter::FormatBalanceType), Lines{Pair("Type", "MS205DU/01")});
  EXPECT_EQ(Build(Formatter::FormatSNR), Lines{Pair("SNR", "C987654321")});
  // With no ID stored, one is made from the type up to the slash, a dash and the serial number.
  // Its 18 characters and the label's 10 exceed a line, so it moves to the next one behind 6
  // spaces.
  EXPECT_EQ(Build(Formatter::FormatBalanceID), (Lines{"Balance ID", Spaces(6) + "MS205DU-C987654321"}));
  // A stored ID replaces the composed one, even though type and serial number are still there.
  ASSERT_TRUE(ADP_BalanceInfo_I::SetBalanceId("Lab 3"));
  EXPECT_EQ(Build(Formatter::FormatBalanceID), Lines{Pair("Balance ID", "Lab 3")});
}

TEST_F(PrinterReport, IdentificationValuesPrintWhole) {
  // An identification value of 800 characters and one with broken bytes.
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  const std::string value = Repeat(alphabet, 30) + alphabet.substr(0, 20);
  Lines lines;
  Formatter::FormatAlignedText(lines, "ID1", value, 0, 0);
  // The label takes one line and the 800 characters 34, that is 33 of 24 and one of 8. The check
  // is fatal because the lines are indexed next.
  ASSERT_EQ(lines.size(), 1u + 34u);
  EXPECT_EQ(lines[0], "ID1");
  std::string joined;
  // Joining the lines must give back the value exactly, which rules out lost characters as well as
  // padding on the short last line.
  for (size_t i = 1; i < lines.size(); ++i) joined += lines[i];
  EXPECT_EQ(joined, value);
  lines.clear();
  // 0xC3 lacks its continuation byte and prints as a question mark, while the bracket after it
  // (0x28) is kept. The three bytes of an encoded surrogate become a single question mark. The
  // literal is split so that the digits 42 do not run into the hex escape.
  Formatter::FormatAlignedText(lines, "ID2",
                               "Lot \xC3\x28"
                               "42\xED\xA0\x80",
                               0, 0);
  EXPECT_EQ(lines, Lines{Pair("ID2", "Lot ?(42?")});
}

TEST_F(PrinterReport, WeighingProfileLines) {
  SetProfile(0, "Default");
  SetProfile(1, "Powder \xE4\xB8\xAD");
  SetProfile(2, "");
  RunApplication(0);
  // The wide character leaves a gap of 174 dots: 7 spaces and 2 ideographic ones.
  const std::pair<uint16_t, std::string> rows[] = {
      {0, Pair("- Name", "Default")},
      {1, "- Name" + Spaces(7) + "\xE3\x80\x80\xE3\x80\x80" + "Powder \xE4\xB8\xAD"},
      {2, Pair("- Name", "---")},
      {3, Pair("- Name", "---")},
      {0xFFFF, Pair("- Name", "---")}};
  for (const auto& [index, line] : rows) {
    SetProfileIndex(61102, index);
    // The profile lines use the index held in the state, so each new index needs this update
    // before the block is built.
    Formatter::UpdateReportConfigurationData();
    EXPECT_EQ(Build(Formatter::FormatWeighingProfile), (Lines{Heading("Weighing profile"), line})) << index;
  }
}

TEST_F(PrinterReport, LastAdjustmentIsTheNewestCarriedOut) {
  SetDateTimeFormats(4, 0);
  EXPECT_EQ(Build(Formatter::FormatAdjustmentDateTime), Lines{Pair("Last adjustment", "---")});
  // A record with result 3 alone still counts as no adjustment, so a history that is not empty may
  // print "---".
  StoreAdjustment(3, ClockOf(2026, 1, 2, 8, 0));
  EXPECT_EQ(Build(Formatter::FormatAdjustmentDateTime), Lines{Pair("Last adjustment", "---")});
  StoreAdjustment(1, ClockOf(2026, 3, 4, 9, 30));
  StoreAdjustment(0, ClockOf(2026, 5, 6, 10, 15));
  // These three are newer than the record with result 0 but must be passed over. Taking simply the
  // latest entry would print a date in July instead of 6 May.
  StoreAdjustment(3, ClockOf(2026, 7, 8, 11, 0));
  StoreAdjustment(4, ClockOf(2026, 7, 9, 11, 0));
  StoreAdjustment(5, ClockOf(2026, 7, 10, 11, 0));
  // 15 + 24 characters: label alone, then the stamp.
  EXPECT_EQ(Build(Formatter::FormatAdjustmentDateTime),
            (Lines{"Last adjustment", Spaces(3) + "2026-05-06 - 10:15:00"}));
}

TEST_F(PrinterReport, LastRoutineTest) {
  EXPECT_EQ(Build(Formatter::FormatLastRoutineTest), Lines{Pair("Last routine tests", "---")});
  const Lines opening = {Heading("Last routine tests"), Heading("- Test")};
  // Kind 7 is unknown: the block then ends after a name of "---", with neither result nor time
  // stamp, although the record has both.
  StoreRoutineTest(7, 0, ClockOf(2026, 2, 3));
  Lines expected = opening;
  expected.push_back(Pair("Name", "---"));
  EXPECT_EQ(Build(Formatter::FormatLastRoutineTest), expected);

  struct Row {
    uint32_t kind;
    uint32_t result;
    const char* name;
    const char* word;
  };
  // Results 0 and 1 both read as passed, 2 and 4 as failed, and a value outside the known ones,
  // such as 9, prints "---" while the rest of the block stays.
  const Row rows[] = {{0, 0, "SE", "Passed"},    {1, 1, "EC", "Passed"}, {2, 2, "RP", "Failed"},
                      {0, 3, "SE", "Cancelled"}, {0, 4, "SE", "Failed"}, {1, 9, "EC", "---"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    // All rows share one clock value and earlier records remain in the history, so the block must
    // come from the record stored last.
    StoreRoutineTest(row.kind, row.result, ClockOf(2026, 2, 3, 14, 5));
    expected = opening;
    expected.push_back(Pair("  Name", row.name));
    expected.push_back(Pair("  Result", row.word));
    expected.push_back(Spaces(3) + "2026-02-03 - 14:05:00");
    EXPECT_EQ(Build(Formatter::FormatLastRoutineTest), expected);
  }
}

TEST_F(PrinterReport, TimeAndDateStamps) {
  // Day 4 and month 3 differ, so swapped fields show up, and 14 hours tells the 12-hour formats,
  // which print 02, from the 24-hour ones.
  const Utilities::SYS_Clock_ST clock = ClockOf(2025, 3, 4, 14, 5);
  struct Row {
    uint16_t date;
    uint16_t time;
    const char* text;
  };
  // An unknown format gives an empty part, but the separator stays: 9 and 9 leave just " - ".
  const Row rows[] = {{0, 0, "4.Mar.2025 - 14:05:00"},
                      {1, 1, "Mar 4 2025 - 02:05:00 PM"},
                      {2, 2, "04.03.2025 - 14.05.00"},
                      {3, 3, "03/04/2025 - 02.05.00 PM"},
                      {5, 4, "2025/03/04 - 14 05 00"},
                      {6, 0,
                       "2025\xE5\xB9\xB4"
                       "03\xE6\x9C\x88"
                       "04\xE6\x97\xA5 - 14:05:00"},
                      {9, 9, " - "}};
  for (const Row& row : rows) {
    SetDateTimeFormats(row.date, row.time);
    EXPECT_EQ(Formatter::AdapterClockStr(clock), row.text);
  }
  SetDateTimeFormats(4, 0);
  EXPECT_EQ(Formatter::AdapterDetailClock(clock, "  "), "2025-03-04  14:05:00");
  Lines lines;
  Formatter::FormatTimeAndDateStamp(lines, clock);
  EXPECT_EQ(lines, Lines{Spaces(3) + "2025-03-04 - 14:05:00"});
  lines.clear();
  // Without a clock argument the current time is used; the stamp's 21 characters are set to the
  // right edge behind 3 spaces.
  Formatter::FormatTimeAndDateStamp(lines);  // the fixture's clock
  EXPECT_EQ(lines, Lines{Spaces(3) + "2026-12-17 - 12:00:00"});
}

TEST_F(PrinterReport, EnumerationWords) {
  struct Row {
    std::string (*adapter)(int32_t);
    std::vector<std::pair<int32_t, std::string>> values;
  };
  // What an unknown value gives depends on the function: weight class and routine test result
  // return an empty string, the as-found result "Canceled", and the day, occurrence and frequency
  // functions their entry for 0. The two adjustment functions also word the same code differently:
  // 3 is "Limit violation" in one and "Warning" in the other.
  const std::vector<Row> rows = {
      {Formatter::AdapterTestWeightWeightClass,
       {{0, "Own"},    {1, "E1"},      {2, "E2"},     {3, "F1"},     {4, "F2"},     {5, "M1"},     {6, "M2"},
        {7, "M3"},     {8, "ASTM000"}, {9, "ASTM00"}, {10, "ASTM0"}, {11, "ASTM1"}, {12, "ASTM2"}, {13, "ASTM3"},
        {14, "ASTM4"}, {15, "ASTM5"},  {16, "ASTM6"}, {17, "ASTM7"}, {18, ""},      {-1, ""}}},
      {Formatter::AdapteAdjustmentStatus,
       {{0, "Passed"},
        {1, "Canceled"},
        {2, "Canceled"},
        {3, "Limit violation"},
        {4, "Canceled"},
        {5, "Error"},
        {6, "Canceled"}}},
      {Formatter::AdapteAsFoundLeftResult,
       {{0, "Passed"},
        {1, "Canceled"},
        {2, "Canceled"},
        {3, "Warning"},
        {4, "Canceled"},
        {5, "Failed"},
        {99, "Canceled"}}},
      {Formatter::AdapterRoutineTestResult,
       {{0, "OK"}, {1, "Outs.warn.limits"}, {2, "Failed"}, {3, "Canceled"}, {4, ""}}},
      {Formatter::getPreferDayString,
       {{0, "No preference"},
        {1, "Monday"},
        {2, "Tuesday"},
        {3, "Wednesday"},
        {4, "Thursday"},
        {5, "Friday"},
        {6, "Saturday"},
        {7, "Sunday"},
        {8, "No preference"}}},
      {Formatter::getDayOccurString, {{0, "First"}, {1, "Second"}, {2, "Third"}, {3, "Fourth"}, {4, "First"}}},
      {Formatter::getFrequencyTypeString,
       {{0, "Daily"},
        {1, "Weekly"},
        {2, "Biweekly"},
        {3, "Monthly"},
        {4, "Bimonthly"},
        {5, "Quarterly"},
        {6, "Twiceperyear"},
        {7, "Yearly"},
        {8, "Daily"}}},
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (const auto& [value, word] : rows[r].values) EXPECT_EQ(rows[r].adapter(value), word) << r << " " << value;
  // "Twice a year" differs from the built-in "Twiceperyear", which shows that the catalogue is
  // consulted; "Yearly" reads the same either way.
  UseCatalogue(true);
  EXPECT_EQ(Formatter::getFrequencyTypeString(6), "Twice a year");
  EXPECT_EQ(Formatter::getFrequencyTypeString(7), "Yearly");
}

TEST_F(PrinterReport, SummaryAndPrinterChecks) {
  Lines lines;
  Formatter::FormatSummary(lines, 1, 0);
  EXPECT_EQ(lines, (Lines{std::string(24, '-'), "SUMMARY", std::string(24, '-'), Pair("Type", "Internal"),
                          Pair("Status", "Passed"), Pair("Balance adjusted", "Yes")}));
  lines.clear();
  Formatter::FormatSummary(lines, 2, 3);
  // Indexes 3 and 4 are the type and status lines, after the two dash lines and the heading
  // between them. Status 3 reads "Error" here, whereas AdapteAdjustmentStatus words 3 as "Limit
  // violation", so the two codes are not interchangeable.
  EXPECT_EQ(lines[3], Pair("Type", "Use external"));
  EXPECT_EQ(lines[4], Pair("Status", "Error"));
  lines.clear();
  Formatter::FormatSummary(lines, 7, 0);
  EXPECT_EQ(lines[3], Pair("Type", "Default"));
  EXPECT_EQ(Formatter::checkBluetoothPrinterConnected(), 0);
  EXPECT_FALSE(Formatter::checkRS232PrinterConnected());
}

}  // namespace
}  // namespace BusinessTest
