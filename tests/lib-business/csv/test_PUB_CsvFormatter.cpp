// The CSV file frame and the common column groups: two-byte conversion, delimiter,
// title-row rule, failures of the file, the header, identification, profile, target
// and tolerance, weight, quality, last adjustment and last routine test columns.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CsvFixture.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Cells = std::vector<std::string>;

// Calls the column formatters one group at a time and checks their title and value cells, then
// checks how the writers open, title and extend a file. The formatters read copies of the settings
// held in Csv's shared state, so a changed setting takes effect once those copies are refreshed,
// which Refresh does after storing. Group runs one formatter on two empty rows and splits them
// with the delimiter from that same state. Publishing a single sample refreshes by itself, while
// publishing a result does not.
class CsvFormatter : public CsvFixture {
 protected:
  // The cells of one group after a refresh, split at the delimiter.
  static std::pair<Cells, Cells> Group(const std::function<void(std::string&, std::string&)>& group) {
    std::string title;
    std::string value;
    group(title, value);
    return {Split(title), Split(value)};
  }
  // Expects a delimiter behind every cell, the last one included. With a tab, "a\tb\t" gives two
  // cells and from ends at 4, the row's size; "a\tb" leaves from at 2 with a size of 3 and fails
  // the check. An empty row gives no cells. The delimiter must not be empty, since its size is
  // what moves the search forward.
  static Cells Split(const std::string& row) {
    Cells cells;
    const std::string& d = Csv::State().m_delimiterStr;
    size_t from = 0;
    for (size_t at = row.find(d); at != std::string::npos; at = row.find(d, from)) {
      cells.push_back(row.substr(from, at - from));
      from = at + d.size();
    }
    EXPECT_EQ(from, row.size()) << "a cell without its delimiter: " << row;
    return cells;
  }
  // The list replaces the earlier selection, so Refresh({}) switches all items off. The copies are
  // taken last, after both the report and the settings have been stored.
  void Refresh(const std::vector<size_t>& items, const std::string& title = "") {
    SetReport(items, title);
    StoreSettings();
    Csv::UpdateApplicationConfigData();
  }
  static PUB_SingleSample_ST Sample(double net) {
    PUB_SingleSample_ST sample{};
    sample.weight = Weight(net, 0, 0);
    sample.timeStamp = ClockOf(2026, 12, 17, 11, 59);
    return sample;
  }
};

TEST_F(CsvFormatter, RowsBecomeOneCodeUnitPerCharacter) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string units;
  };
  // Each character that cannot be shown in one unit, and each malformed sequence, becomes a single
  // question mark: the four bytes of the emoji give one, and so do the two bytes left of a cut
  // three-byte character. The embedded NUL needs the constructor with a length, as the string
  // would otherwise end after the a.
  const Case cases[] = {
      {"ascii", "ab\t\r", u"ab\t\r"},
      {"two-byte",
       "5 \xC2\xB5g 20 \xC2\xB0"
       "C",
       u"5 \u00B5g 20 \u00B0C"},
      {"three-byte", "\xE4\xB8\xAD", u"\u4E2D"},
      {"four-byte goes on", "a\xF0\x9F\x98\x80z", u"a?z"},
      // Malformed input ends nothing: the cells after it and the row end stay.
      {"stray continuation", "a\x80z\t\r", u"a?z\t\r"},
      {"cut sequence", "a\xC3z\t\r", u"a?z\t\r"},
      {"cut at the end", "a\xE4\xB8", u"a?"},
      {"overlong NUL", "a\xC0\x80z", u"a?z"},
      {"surrogate", "a\xED\xA0\x80z", u"a?z"},
      {"byte FF", "a\xFFz", u"a?z"},
      {"embedded NUL", std::string("a\0z", 3), u"a?z"},
  };
  for (const Case& c : cases) {
    std::string expected;
    // The low byte goes first: U+00B5 gives B5 00 and U+4E2D gives 2D 4E.
    for (const char16_t u : c.units) {
      expected.push_back(static_cast<char>(u & 0xFF));
      expected.push_back(static_cast<char>(u >> 8));
    }
    EXPECT_EQ(Csv::ToUcs2Bytes(c.utf8), expected) << c.name;
  }
}

TEST_F(CsvFormatter, DelimiterTypes) {
  // Types 0 and 1 both mean the tab, and the unlisted type 7 falls back to it.
  const std::pair<int32_t, std::string> types[] = {{0, "\t"}, {1, "\t"}, {2, ","}, {3, ";"}, {4, " "}, {7, "\t"}};
  for (const auto& [type, delimiter] : types) {
    SCOPED_TRACE(type);
    SetDelimiter(type);
    Refresh({});
    EXPECT_EQ(Csv::State().m_delimiterStr, delimiter);
    // Every type gets its own file, because a second publication into the same one would add a
    // value row without titles.
    const std::string path = Path("delimiter" + std::to_string(type) + ".csv");
    ASSERT_NE(CsvApp::PublishBasicWeighingWeight(Sample(1), path), 0);
    // These twelve columns remain when every report item is off.
    const Cells titles = {"Description 1 label",
                          "Description 1 value",
                          "Description 2 label",
                          "Description 2 value",
                          "Description 3 label",
                          "Description 3 value",
                          "Sample ID label",
                          "Sample ID value",
                          "Net value",
                          "Net unit",
                          "Stable",
                          "Pretared"};
    const Cells values = {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "1.00", "g", "TRUE", "FALSE"};
    // The last cell is followed by the delimiter, then one CR unit; nothing after it.
    EXPECT_EQ(ReadFile(path), Ucs2(Row(titles, delimiter) + Row(values, delimiter)));
  }
}

TEST_F(CsvFormatter, TitleRowRule) {
  struct Case {
    const char* name;
    bool exists;
    std::string content;
    bool hasTitle;
  };
  // A file counts as titled when it has at least four bytes and none of the first four is 0x0A.
  // "abc\n" is caught by its fourth byte, while "abcd\n" passes because the line feed comes fifth.
  // The byte-order mark alone is two bytes long and so too short.
  const Case cases[] = {
      {"missing", false, "", false},
      {"empty", true, "", false},
      {"three bytes", true, "abc", false},
      {"0x0A within four bytes", true, std::string("ab\ncdefgh"), false},
      {"0x0A as the fourth byte", true, std::string("abc\nefgh"), false},
      {"four bytes", true, "abcd", true},
      {"0x0A after four bytes", true, "abcd\nef", true},
      {"byte-order mark only", true, "\xFF\xFE", false},
  };
  for (const Case& c : cases) {
    // The loop variable is a reference into the array, so the subtraction gives the case's index
    // and with it a separate file name, title-0.csv for the first.
    const std::string path = Path(std::string("title-") + std::to_string(&c - cases) + ".csv");
    if (c.exists) std::ofstream(path, std::ios::binary) << c.content;
    EXPECT_EQ(Csv::isIncludeTitle(path), c.hasTitle) << c.name;
  }
}

TEST_F(CsvFormatter, SecondPublicationAppendsAValueRowOnly) {
  Refresh({});
  const std::string path = Path("two.csv");
  ASSERT_NE(CsvApp::PublishBasicWeighingWeight(Sample(1), path), 0);
  // Holds the title row and the first value row; the checks below use it both as the expected
  // start of the longer file and as the expected text of a newly titled one.
  const std::string first = ReadFile(path);
  ASSERT_NE(CsvApp::PublishBasicWeighingWeight(Sample(2), path), 0);
  const std::string both = ReadFile(path);
  ASSERT_EQ(both.substr(0, first.size()), first);
  const std::string added = both.substr(first.size());
  EXPECT_EQ(added, Ucs2(Row({"N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "2.00", "g", "TRUE", "FALSE"})));
  // An existing empty file, and one with 0x0A among its first bytes, get a title again.
  for (const std::string& content : {std::string(), std::string("x\n")}) {
    const std::string other = Path("again.csv");
    // Truncates because both rounds use the same path, and the file of the first round would
    // otherwise still have its title.
    std::ofstream(other, std::ios::binary | std::ios::trunc) << content;
    ASSERT_NE(CsvApp::PublishBasicWeighingWeight(Sample(1), other), 0);
    // The old content stays in front: the writer appends its title and value row and never
    // replaces what is there.
    EXPECT_EQ(ReadFile(other), content + first);
  }
}

// A return value of 0 means failure. Two kinds are covered, a file that cannot be opened and one
// that opens but refuses the data, and each has its own log text.
TEST_F(CsvFormatter, FilesThatCannotBeWritten) {
  Refresh({});
  // The folder does not exist and the writer does not create it, as the stat call further down
  // confirms.
  const std::string missing = Path("no-folder/file.csv");
  std::string log = Captured([&] { EXPECT_EQ(CsvApp::PublishBasicWeighingWeight(Sample(1), missing), 0); });
  EXPECT_NE(log.find("!csv_file.is_open(), file_name: " + missing), std::string::npos) << log;
  PUB_ApplicationResultData_ST result{};
  log = Captured([&] { EXPECT_EQ(CsvApp::PublishBasicWeighResult(result, missing), 0); });
  EXPECT_NE(log.find("!csv_file.is_open(), file_name: " + missing), std::string::npos) << log;
  // The word struct is needed here, because a function of the same name hides the type.
  struct stat info {};
  EXPECT_NE(::stat(missing.c_str(), &info), 0);
  // The always-full device takes nothing: the failed write is the publication's failure.
  log = Captured([&] { EXPECT_EQ(CsvApp::PublishBasicWeighingWeight(Sample(1), "/dev/full"), 0); });
  EXPECT_NE(log.find("csv_file write failed, file_name: /dev/full"), std::string::npos) << log;
  // The device reads as zeros, a title row to the rule: a row to write makes it fail.
  ADP_ApplicationSamples_ST one{};
  result.samples = &one;
  // A row has to be there to write: the device already counts as titled, so a result without
  // samples would write nothing and could not fail.
  result.resultNumber = 1;
  result.sampleCount = 1;
  log = Captured([&] { EXPECT_EQ(CsvApp::PublishBasicWeighResult(result, "/dev/full"), 0); });
  EXPECT_NE(log.find("csv_file write failed, file_name: /dev/full"), std::string::npos) << log;
}

TEST_F(CsvFormatter, OnlyTheSampleWriterRefreshesBeforeTheFileIsOpen) {
  SetDelimiter(2);
  Refresh({});
  // Changed in the settings but not refreshed, so the copy still holds the comma of type 2. The
  // failed result leaves it so, whereas the failed sample publication has already fetched the
  // semicolon when opening fails.
  SetDelimiter(3);
  PUB_ApplicationResultData_ST result{};
  (void)Captured([&] { EXPECT_EQ(CsvApp::PublishBasicWeighResult(result, Path("none/r.csv")), 0); });
  EXPECT_EQ(Csv::State().m_delimiterStr, ",");
  (void)Captured([&] { EXPECT_EQ(CsvApp::PublishBasicWeighingWeight(Sample(1), Path("none/s.csv")), 0); });
  EXPECT_EQ(Csv::State().m_delimiterStr, ";");
}

TEST_F(CsvFormatter, NoCurrentApplicationKeepsTheCopies) {
  SetDelimiter(2);
  Refresh({PUB_REPORT_HEADER_TITLE_ON});
  // With -1 no application is running, so there is nothing to refresh from. The comma and the
  // title item taken before must survive, although the stored delimiter is now type 3.
  m_standIns.runningType.store(-1);
  SetDelimiter(3);
  const std::string log = Captured([] { Csv::UpdateApplicationConfigData(); });
  EXPECT_NE(log.find("###No current application!!! "), std::string::npos);
  EXPECT_EQ(Csv::State().m_delimiterStr, ",");
  EXPECT_TRUE(Csv::ReportFlag(PUB_REPORT_HEADER_TITLE_ON));
}

TEST_F(CsvFormatter, HeaderColumns) {
  // The last argument is 0, for which the application title is "Weighing"; it fills the first cell
  // as long as the report has no title of its own.
  const auto header = [](std::string& t, std::string& v) { Csv::FormatHeader(t, v, 0); };
  const std::vector<size_t> all = {
      PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_USER_ON, PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_BALANCE_TYPE_ON,
      PUB_REPORT_BALANCE_ID_ON,   PUB_REPORT_BALANCE_SNR_ON, PUB_REPORT_SOFTWARE_VERSION_ON};
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  // User management off: no "User" column; nothing stored: empty balance cells.
  Refresh(all);
  auto [titles, values] = Group(header);
  EXPECT_EQ(titles, (Cells{"Application", "Timestamp of export", "Balance", "Identification", "Serial number",
                           "Software version"}));
  EXPECT_EQ(values, (Cells{"Weighing", "2026-12-17 - 12:00:00", "", "", "", "1.2.1"}));
  // Stored identity, user management on, a report title.
  char type[19] = "MS205DU/01";
  char serial[13] = "C987654321";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  // User management goes on here, which adds the User column in second place; its report item
  // alone did not bring it.
  SetLanguage(0, true);
  Refresh(all, "Lab \xC2\xB5-7");
  std::tie(titles, values) = Group(header);
  EXPECT_EQ(titles, (Cells{"Application", "User", "Timestamp of export", "Balance", "Identification", "Serial number",
                           "Software version"}));
  // The identification is put together from the balance type up to its slash and the serial
  // number: MS205DU/01 and C987654321 give MS205DU-C987654321. The report title replaces the
  // application's name in the first cell.
  EXPECT_EQ(values, (Cells{"Lab \xC2\xB5-7", "Anna", "2026-12-17 - 12:00:00", "MS205DU/01", "MS205DU-C987654321",
                           "C987654321", "1.2.1"}));
}

TEST_F(CsvFormatter, ApplicationTitles) {
  Refresh({});
  // The numbers 2 and 29 have no title and give an empty string, not the text of some default
  // application.
  const std::pair<uint32_t, const char*> rows[] = {{0, "Weighing"},
                                                   {1, "Counting"},
                                                   {3, "Formulation"},
                                                   {4, "Dynamic weighing"},
                                                   {7, "Density solid"},
                                                   {9, "Differential Weighing"},
                                                   {11, "Check weighing"},
                                                   {19, "Totaling"},
                                                   {26, "Back Weighing"},
                                                   {2, ""},
                                                   {29, ""}};
  for (const auto& [type, title] : rows) EXPECT_EQ(Csv::GetAppliactionTitle(type), title) << type;
}

TEST_F(CsvFormatter, SampleAndSeriesIdentifications) {
  APP_AppIdentificationsData_ST ids{};
  SetId(ids.entries[0], "Batch", "B-17", true, 1);  // a sample identification
  SetId(ids.entries[1], "Lot", "own", true, 0);     // a task identification of the series
  SetId(ids.entries[2], "Off", "x", false, 1);
  SetId(ids.entries[3], "Sample", "S1", true, 1);
  const Cells titles = {"Description 1 label", "Description 1 value", "Description 2 label", "Description 2 value",
                        "Description 3 label", "Description 3 value", "Sample ID label",     "Sample ID value"};
  Refresh({});
  // "Lot" is active, but it belongs to the series and the measurement series is off, so both its
  // label and its value read N/A. The eight columns themselves are there in every case.
  auto [t, v] = Group([&](std::string& a, std::string& b) { Csv::FormatSampleIdentification(a, b, ids); });
  EXPECT_EQ(t, titles);
  EXPECT_EQ(v, (Cells{"Batch", "B-17", "N/A", "N/A", "N/A", "N/A", "Sample", "S1"}));
  // With the measurement series on the series identification shows too.
  m_settings[kSeriesOn] = 1;
  // The switch in m_settings reaches the formatter only through this refresh.
  Refresh({});
  std::tie(t, v) = Group([&](std::string& a, std::string& b) { Csv::FormatSampleIdentification(a, b, ids); });
  EXPECT_EQ(v, (Cells{"Batch", "B-17", "Lot", "own", "N/A", "N/A", "Sample", "S1"}));
  // A result row: the series value under the sample's label; not present: N/A.
  PUB_SeriesIdentifications_ST series{};
  series.entries[1].present = 1;
  // Copies three characters without a terminator; the value-initialised series already has the
  // zero behind them.
  std::memcpy(series.entries[1].value, "L-5", 3);
  // Entry 0 is present in the series too, but "Batch" is the sample's own identification, so B-17
  // must be printed and this text must not appear.
  std::memcpy(series.entries[0].value, "unused", 6);
  series.entries[0].present = 1;
  std::tie(t, v) =
      Group([&](std::string& a, std::string& b) { Csv::FormatSeriesSampleIdentification(a, b, ids, &series); });
  EXPECT_EQ(t, titles);
  EXPECT_EQ(v, (Cells{"Batch", "B-17", "Lot", "L-5", "N/A", "N/A", "Sample", "S1"}));
  // Two separate ways to N/A: a series entry that is not present takes its label away as well,
  // even though the sample's own "Lot" is active, and an inactive sample ID does the same for the
  // last pair.
  series.entries[1].present = 0;
  ids.entries[3].active = 0;
  std::tie(t, v) =
      Group([&](std::string& a, std::string& b) { Csv::FormatSeriesSampleIdentification(a, b, ids, &series); });
  EXPECT_EQ(v, (Cells{"Batch", "B-17", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}));
}

TEST_F(CsvFormatter, WeighingProfile) {
  SetProfile(0, "Standard");
  // One character longer than a name can be: 89 go in and 88 come out.
  SetProfile(1, std::string(89, 'P'));
  SetProfile(2, "");
  const auto profile = [](std::string& t, std::string& v) { Csv::FormatWeighingProfile(t, v); };
  // Index 2 has an empty name, 3 was never stored and -1 stands for no profile. 0x10000 would
  // become 0 if it were cut to 16 bits and would then wrongly show "Standard"; the empty cell
  // proves that it is not cut. In all these cases the column stays and only its value is empty.
  const std::pair<int32_t, std::string> rows[] = {
      {0, "Standard"}, {1, std::string(88, 'P')}, {2, ""}, {3, ""}, {-1, ""}, {0x10000, ""}};
  for (const auto& [index, name] : rows) {
    Put<int32_t>(0, index);
    Refresh({PUB_REPORT_WEIGHING_PROFILE_ON});
    auto [t, v] = Group(profile);
    EXPECT_EQ(t, Cells{"Weighing profile"}) << index;
    EXPECT_EQ(v, Cells{name}) << index;
  }
  Refresh({});
  EXPECT_EQ(Group(profile).first, Cells{});
}

TEST_F(CsvFormatter, TargetAndTolerances) {
  struct Case {
    const char* name;
    APP_TargetTolerancesData_ST record;
    Cells values;
  };
  // The lower side is always marked as percent, so the gram results of the symmetric case show
  // that a symmetric tolerance takes the unit from the common switch for both sides.
  auto record = [](bool target, bool symmetric, bool percent, bool upper, bool lower) {
    APP_TargetTolerancesData_ST r{};
    r.targetWeightOn = target;
    r.targetWeight = 100;
    r.toleranceSymmetric = symmetric;
    r.tolerance = 2.5;
    r.toleranceInPercent = percent;
    r.toleranceUpperOn = upper;
    r.toleranceUpper = 0.5;
    r.toleranceLowOn = lower;
    r.toleranceLow = 1.25;
    r.toleranceLowInPercent = true;
    return r;
  };
  const std::string off = "Inactive";
  // Lower columns come before upper ones. A target that is off makes all six cells Inactive, even
  // with both tolerances on. In the last case 1.25 % prints as 1.3 with one decimal, while grams
  // keep two, so 0.5 prints as 0.50.
  const Case cases[] = {
      {"symmetric 2.5 %", record(true, true, true, false, false), {"100.00", "g", "2.5", "%", "2.5", "%"}},
      {"symmetric in grams", record(true, true, false, false, false), {"100.00", "g", "2.50", "g", "2.50", "g"}},
      {"target off", record(false, true, true, true, true), {off, off, off, off, off, off}},
      {"only the upper", record(true, false, false, true, false), {"100.00", "g", off, off, "0.50", "g"}},
      {"both", record(true, false, false, true, true), {"100.00", "g", "1.3", "%", "0.50", "g"}},
  };
  const Cells titles = {"Target value",         "Target unit",           "Lower tolerance value",
                        "Lower tolerance unit", "Upper tolerance value", "Upper tolerance unit"};
  Refresh({PUB_REPORT_APP_SETTINGS_ON});
  for (const Case& c : cases) {
    auto [t, v] = Group([&](std::string& a, std::string& b) { Csv::FormatTargetTolerance(a, b, c.record); });
    EXPECT_EQ(t, titles) << c.name;
    EXPECT_EQ(v, c.values) << c.name;
  }
  // With the settings item off the group adds no columns at all, unlike a target that is off,
  // which keeps them.
  Refresh({});
  EXPECT_EQ(Group([&](std::string& a, std::string& b) { Csv::FormatTargetTolerance(a, b, cases[0].record); }).first,
            Cells{});
}

TEST_F(CsvFormatter, WeightColumns) {
  struct Case {
    const char* name;
    Utilities::WP_WEIGHT_tWeight weight;
    Cells values;
  };
  // Tare type 2, the preset one, makes Pretared TRUE; types 0 and 1 leave it FALSE. A negative net
  // weight keeps its sign in the gross: -0.50 with no tare gives -0.50.
  const Case cases[] = {
      {"pan tare", Weight(10.5, 2, 1), {"10.50", "g", "2.00", "g", "12.50", "g", "TRUE", "FALSE"}},
      {"preset tare", Weight(10.5, 2, 2), {"10.50", "g", "2.00", "g", "12.50", "g", "TRUE", "TRUE"}},
      {"unstable", Weight(-0.5, 0, 0, false), {"-0.50", "g", "0.00", "g", "-0.50", "g", "FALSE", "FALSE"}},
      // 12.3454 and 1.0004 give 12.35 and 1.00: the gross is their sum.
      {"gross of the rounded", Weight(12.3454, 1.0004, 1), {"12.35", "g", "1.00", "g", "13.35", "g", "TRUE", "FALSE"}},
  };
  Refresh({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  for (const Case& c : cases) {
    auto [t, v] = Group([&](std::string& a, std::string& b) {
      Csv::FormatSampleResultInformation(a, b, c.weight, ClockOf(2026, 1, 2, 3, 4));
    });
    EXPECT_EQ(t, (Cells{"Net value", "Net unit", "Tare value", "Tare unit", "Gross value", "Gross unit", "Stable",
                        "Pretared"}))
        << c.name;
    EXPECT_EQ(v, c.values) << c.name;
  }
  // Time stamp in quotes with a space before the closing one; the info unit.
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // mg
  // The item for the info weight is on but its setting is still off, so its two columns appear
  // with N/A in them.
  Refresh({PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_INFO_WEIGHT_ON});
  auto [t, v] = Group([&](std::string& a, std::string& b) {
    Csv::FormatSampleResultInformation(a, b, Weight(10.5, 0, 0), ClockOf(2026, 1, 2, 3, 4));
  });
  EXPECT_EQ(t, (Cells{"Result creation timestamp", "Net value", "Net unit", "Info unit value", "Info unit unit",
                      "Stable", "Pretared"}));
  EXPECT_EQ(v, (Cells{"\"2026-01-02 - 03:04:00 \"", "10.50", "g", "N/A", "N/A", "TRUE", "FALSE"}));
  m_settings[kInfoUnitOn] = 1;
  // Now item and setting are both on, and 10.5 g becomes 10500 mg. The timestamp column is gone
  // because the new list replaces the old one.
  Refresh({PUB_REPORT_INFO_WEIGHT_ON});
  std::tie(t, v) = Group([&](std::string& a, std::string& b) {
    Csv::FormatSampleResultInformation(a, b, Weight(10.5, 0, 0), ClockOf(2026, 1, 2, 3, 4));
  });
  EXPECT_EQ(v, (Cells{"10.50", "g", "10500", "mg", "TRUE", "FALSE"}));
  // Dynamic weighing marks its averaged values.
  m_standIns.runningType.store(4);
  // Application type 4 is dynamic weighing. The settings bytes are put under item 61107 for it and
  // the copies are refreshed directly, without going through Refresh.
  CacheItem(61107, m_settings, 164);
  Csv::UpdateApplicationConfigData();
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  std::tie(t, v) = Group([&](std::string& a, std::string& b) {
    Csv::FormatSampleResultInformation(a, b, Weight(1, 0, 0), ClockOf(2026, 1, 2));
  });
  // No result time is selected, so the net value is the first column and its title carries the
  // star.
  EXPECT_EQ(t[0], "* Net value");
}

TEST_F(CsvFormatter, QualityColumns) {
  Refresh({PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_ZRT_STATE_ON, PUB_REPORT_BREVOLT_STATE_ON,
           PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_LEVEL_STATE_ON});
  struct Case {
    PUB_QualityInfo_ST quality;  // result, level, Brevolt, tolerance
    Cells values;
  };
  // The numbers stand in the order result, level, Brevolt, tolerance, while the cells end with the
  // level. Result 0 alone reads OK; so does level 2 alone, with 0 and 1 out of level. Brevolt
  // knows 1 and 2, and 0 or 7 gives N/A. Tolerance 1 and 3 are OK, 4 and 5 Outside, 0 and 2 N/A.
  // The ZRT cell reads N/A in all rows although its item is on.
  const Case cases[] = {
      {{0, 2, 1, 1}, {"OK", "N/A", "OK", "OK", "OK"}},
      {{1, 0, 2, 3}, {"NOK", "N/A", "NOK", "OK", "Out of Level"}},
      {{5, 1, 0, 0}, {"NOK", "N/A", "N/A", "N/A", "Out of Level"}},
      {{0, 2, 7, 2}, {"OK", "N/A", "N/A", "N/A", "OK"}},
      {{0, 2, 1, 4}, {"OK", "N/A", "OK", "Outside", "OK"}},
      {{0, 2, 1, 5}, {"OK", "N/A", "OK", "Outside", "OK"}},
  };
  const Cells titles = {"Result state", "ZRT Approved", "Brevolt state", "Tolerance state", "Leveling state"};
  for (const Case& c : cases) {
    auto [t, v] = Group([&](std::string& a, std::string& b) { Csv::FormatSampleQualityInformation(a, b, c.quality); });
    EXPECT_EQ(t, titles);
    EXPECT_EQ(v, c.values);
    // The same four states in the stored form of a sample must give the same cells, so the two
    // quality formatters cannot drift apart.
    ADP_ApplicationSamples_ST stored{};
    stored.resultState = c.quality.resultState;
    stored.levelState = c.quality.levelState;
    stored.brevoltState = c.quality.brevoltState;
    stored.toleranceState = c.quality.toleranceState;
    EXPECT_EQ(Group([&](std::string& a, std::string& b) { Csv::FormatResultQualityInformation(a, b, stored); }).second,
              c.values);
  }
}

TEST_F(CsvFormatter, LastAdjustmentAndRoutineTest) {
  Refresh({PUB_REPORT_ADJUST_DATE_TIME_ON, PUB_REPORT_ROUTINE_TEST_INFO_ON});
  // Both groups write into the same pair of rows, so cell 0 is the adjustment and cells 1 to 3 are
  // the routine test.
  const auto groups = [](std::string& t, std::string& v) {
    Csv::FormatLastAdjustment(t, v);
    Csv::FormatLastTest(t, v);
  };
  const Cells titles = {"Last adjustment", "Last routine test name", "Last routine test result",
                        "Last routine test date"};
  // Empty histories.
  auto [t, v] = Group(groups);
  EXPECT_EQ(t, titles);
  EXPECT_EQ(v, (Cells{"---", "---", "---", "---"}));
  // Only adjustments that did not pass: still none.
  StoreAdjustment(2, ClockOf(2026, 12, 1, 8, 0));
  // Results 2 and 5 do not count as passed, so the cell keeps its dashes even though the history
  // is no longer empty.
  StoreAdjustment(5, ClockOf(2026, 12, 2, 8, 0));
  EXPECT_EQ(Group(groups).second[0], "---");
  StoreAdjustment(1, ClockOf(2026, 12, 3, 8, 30));
  // This one is newer but did not pass, so the formatter has to go back past it to the adjustment
  // of 3 December, 08:30.
  StoreAdjustment(3, ClockOf(2026, 12, 4, 8, 0));
  EXPECT_EQ(Group(groups).second[0], "2026-12-03 - 08:30:00");
  struct Case {
    uint32_t kind;
    uint32_t result;
    const char* name;
    const char* word;
  };
  // Unlike an adjustment, a routine test is shown whatever its outcome, so failed and cancelled
  // ones appear too. Results 0 and 1 read Passed, 2 and 4 Failed, 3 Cancelled. An unknown result
  // such as 9, or an unknown kind such as 7, empties its own cell and leaves the others filled.
  const Case cases[] = {{0, 0, "SE", "Passed"},    {1, 1, "EC", "Passed"}, {2, 2, "RP", "Failed"},
                        {0, 3, "SE", "Cancelled"}, {1, 4, "EC", "Failed"}, {2, 9, "RP", ""},
                        {7, 0, "", "Passed"}};
  // Moves on by one hour per case, from 09:15 to 15:15 over the seven cases, so the date cell
  // shows that the test just stored was printed and not an earlier one.
  uint8_t hour = 9;
  for (const Case& c : cases) {
    StoreRoutineTest(c.kind, c.result, ClockOf(2026, 12, 10, hour, 15));
    std::tie(t, v) = Group(groups);
    char date[32];
    // The cast is there because a uint8_t is passed as int, while %02u asks for an unsigned value.
    std::snprintf(date, sizeof date, "2026-12-10 - %02u:15:00", static_cast<unsigned>(hour));
    EXPECT_EQ(v, (Cells{"2026-12-03 - 08:30:00", c.name, c.word, date})) << c.kind << " " << c.result;
    ++hour;
  }
}

}  // namespace
}  // namespace BusinessTest
