// The settings printouts of the running application, routine test or adjustment, on
// records written into the sandbox store, against lines written by hand.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "WeighingFixture.h"
#include "balance/applications/APP_SettingsDefaults.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/system/core/SYS_UserDataDefaults.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using S = PUB_PrinterFormatContextualSetting_C;
using Bytes = std::function<void(uint8_t*)>;
using Lines = PUB_PrinterFormatter_C::Lines;

// Passing a size_t below zero would wrap to a huge count, so callers must subtract only where the
// result cannot go negative.
std::string Spaces(size_t n) { return std::string(n, ' '); }
// A label / value line of 24 characters (ASCII texts only).
// A pair that does not fit wraps: the label alone, then the value flush right (kept as one
// element with a line break; X splits it).
std::string Pair(const std::string& label, const std::string& value, size_t indent = 0) {
  // The test is >= and not >, so a pair that would fill all 24 columns without a blank between its
  // halves wraps as well. "- Weighing profile" (18) with "Lab A" (5) makes 23 and stays on one
  // line; with "General" (7) it makes 25 and wraps. The value itself must not exceed 24
  // characters, because the subtraction is unsigned.
  if (indent + label.size() + value.size() >= 24)
    return Spaces(indent) + label + "\n" + Spaces(24 - value.size()) + value;
  // At least one blank is left here. "- No. of repetitions" is 20 characters, so "255" leaves one
  // blank and "0" leaves three.
  return Spaces(indent) + label + Spaces(24 - indent - label.size() - value.size()) + value;
}
using LinesT = std::vector<std::string>;
// Expected lists go through this before a comparison, since the formatters return a wrapped pair
// as two lines. Without it the list would hold one element too few for each wrapped pair.
LinesT X(const LinesT& in) {
  LinesT out;
  for (const std::string& line : in) {
    // Only the first break is split, which is enough because Pair puts in at most one. An element
    // without a break passes unchanged.
    const size_t cut = line.find('\n');
    if (cut == std::string::npos) {
      out.push_back(line);
    } else {
      out.push_back(line.substr(0, cut));
      out.push_back(line.substr(cut + 1));
    }
  }
  return out;
}
// A heading is padded with blanks to the full 24 columns, so a bare "Header" would not compare
// equal to it. Lines that a test writes as plain literals, such as "- Start mode" style labels of
// a wrapped pair, carry no padding.
std::string Head(const std::string& label) { return Pair(label, ""); }

// The template argument fixes how many bytes are written, so callers name it: Put<uint16_t>(b,
// 146, 5) touches bytes 146 and 147 only, while a bare 5 would be an int and overwrite four. The
// copy uses memcpy because the offsets need not be aligned for T.
template <typename T>
void Put(uint8_t* bytes, size_t at, T value) {
  std::memcpy(bytes + at, &value, sizeof value);
}
// The terminating zero is copied too, so the field needs room for the text plus one byte; nothing
// checks the length here.
void PutText(uint8_t* bytes, size_t at, const char* text) { std::memcpy(bytes + at, text, std::strlen(text) + 1); }

// The lines from a position on begin with the expected ones.
void ExpectFrom(const LinesT& lines, size_t from, const LinesT& expected) {
  // An ASSERT in a helper returns from the helper only, so the calling test goes on. It is needed
  // because the iterators below would run past the end of a short printout. Lines after the
  // expected ones are not looked at.
  ASSERT_GE(lines.size(), from + expected.size());
  EXPECT_EQ(LinesT(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + expected.size())),
            expected);
}

// A test picks the application with Run, caches that application's record with Item, and then
// either builds a whole printout or calls one block's formatter. The whole builders take in the
// cached record themselves, as the tests that change it between two Build calls show; tests of a
// single block that reads the record call UpdateReportConfigurationData first.
class ContextualSetting : public PrintoutFixture {
 protected:
  // The starting point of the tests: all report switches off, automatic zero and tare both
  // offered, start times not adjustable. The pieces text is put in after LoadBalance, and
  // FreshBalance puts it in again after loading its own balance. The three decimals of
  // definitionDP go with expected weights such as "100.000 g".
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    UseCatalogue(true);
    SetReport({});
    SetFunctionMask(0b110);
    SetTimeAdjustable(false);
    TestSupport::PutElement(41022, 0, 32, "PCS", 4);  // the text of the pieces unit, 26
  }

  // The number also decides which record a test has to fill: 0 goes with 61102, 1 with 61104, 3
  // with 61108, 4 with 61107, 7 with 61109, 9 with 61112, 11 with 61100, 19 with 61103, 26 with
  // 61111, 29 with 61113, 30 with 61115, 31 with 61114, 40 with 61117 and 41 with 61116. With -1
  // there is no application.
  void Run(int type) { m_standIns.runningType.store(type); }

  // The whole buffer is zeroed before the fill, so a byte that a test does not set reads as off, 0
  // or an empty text. Only the first size bytes are handed over: a fill that writes at or beyond
  // offset 400 has to pass a larger size, as the identification and running-weighing records do.
  static void Item(uint16_t id, const Bytes& fill, size_t size = 400) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    fill(value->bytes);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  // Replaces the whole report, so switches not listed go off. The line count is a two-byte number
  // and is written after the switches. It goes to item 61600 whichever application runs.
  static void SetReport(const std::vector<size_t>& switches, uint16_t emptyLines = 0) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    std::memcpy(report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &emptyLines, 2);
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  }
  // Bit 0b100 offers automatic zero and bit 0b010 automatic tare. The mask takes effect through
  // Init, which rebuilds the store, so the tests call this before Item and cache their records
  // again after a change of mask. A failed write returns before Init.
  static void SetFunctionMask(uint8_t mask) {
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(21009, &mask, 0, "k1"), 0);
    (void)UTL_DataOwner_C::Instance()->Init();
  }
  // Bit 0x80 of this capability decides whether the internal adjustment printout has its schedule
  // lines.
  static void SetTimeAdjustable(bool on) {
    const uint16_t capability = on ? 0x80 : 0;
    TestSupport::PutSimple(344, 0, &capability, 2);
  }
  // Writes one 288-byte entry of the profile list. The value text starts at 4 and the unit at 24,
  // so the text may have at most 19 characters and its zero. The name's terminator is not copied;
  // it comes from the zeroed buffer.
  static void SetProfile(uint16_t index, const char* name, bool smallest = false, const char* value = "",
                         uint32_t unit = 0) {
    auto entry = std::make_unique<BALArrayTypes>();
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    entry->bytes[1] = 1;
    entry->bytes[3] = smallest ? 1 : 0;
    PutText(entry->bytes, 4, value);
    Put<uint32_t>(entry->bytes, 24, unit);
    // The cut at 89 bytes counts bytes and not characters, so it can leave half of a two-byte
    // character at the end. The test of long names depends on this.
    std::memcpy(entry->bytes + 28, name, std::min<size_t>(std::strlen(name), 89));
    UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, entry->bytes, 288, index, 1);
  }
  static Lines Build(void (*builder)(Lines&)) {
    Lines lines;
    builder(lines);
    return lines;
  }
  // The lines after the opening block (title lines, stamp and the four balance lines).
  static Lines Body(const Lines& lines, size_t titles = 1) {
    // One stamp line and four balance lines make five, so after a single title the body starts at
    // index 6. The ExpectFrom calls pass the same number by hand, and 7 where the title takes two
    // lines. A printout that is no longer than this gives an empty body instead of an iterator
    // past the end.
    const size_t skip = titles + 5;
    return lines.size() > skip ? Lines(lines.begin() + static_cast<long>(skip), lines.end()) : Lines{};
  }
  // The stamp and balance lines come from the formatters under test, so a comparison with this
  // proves their presence and order, not their wording. The title lines are the hand-written part.
  static Lines Opening(const std::vector<std::string>& titles) {
    Lines lines(titles.begin(), titles.end());
    Formatter::FormatTimeAndDateStamp(lines);
    Formatter::FormatBalanceType(lines);
    Formatter::FormatBalanceID(lines);
    Formatter::FormatSNR(lines);
    Formatter::FormatSoftwareVersion(lines);
    return lines;
  }
  static std::string Joined(const std::vector<Lines>& printouts) {
    std::ostringstream built;
    for (size_t i = 0; i < printouts.size(); ++i) {
      // The separator stands only between printouts: two printouts A and B become "A", "====",
      // "B", each ended by a line break. A golden file therefore ends with a line break and not
      // with a separator.
      if (i != 0) built << "====\n";
      for (const std::string& line : printouts[i]) built << line << '\n';
    }
    return built.str();
  }
  // The printouts of a golden file, separated by "====" lines.
  static void ExpectGolden(const std::string& name, const std::vector<Lines>& printouts) {
    // Read in binary, so line breaks are compared byte for byte and a file saved with CR LF would
    // not match.
    std::ifstream file(std::string(SETPRINT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    // Built before the check of the file, so that a missing golden file still shows the complete
    // text in the failure message.
    const std::string built = Joined(printouts);
    ASSERT_TRUE(file.good()) << name << "\n" << built;
    std::ostringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(built, golden.str()) << name;
  }
};

// ---- Frame ----

TEST_F(ContextualSetting, TitlesByPublishType) {
  // The zeroed record matters for type 12 alone: with byte 216 at 0 its title says "1 TP". The
  // empty strings in the table are types that have no settings title.
  Run(29);
  Item(61113, [](uint8_t*) {});
  Formatter::UpdateReportConfigurationData();
  const std::vector<std::pair<uint32_t, std::string>> rows = {
      {3, "WEIGHING SETTINGS"},
      {4, "CHECK WEIGHING SETTINGS"},
      {5, "TOTALING SETTINGS"},
      {6, "PIECE COUNTING SETTINGS"},
      {7, ""},
      {8, "DYN. WEIGHING SETTINGS"},
      {9, "BACK WEIGHING SETTINGS"},
      {10, "DIFFERENTIAL WEIGHING"},
      {11, "DENSITY SETTINGS"},
      {12, "SENSITIVITY TEST - 1 TP"},
      {13, "REPEATABILITY TEST"},
      {14, "ECCENTRICITY TEST"},
      {15, "FORMULATION SETTINGS"},
      {16, ""},
      {17, "EXTERNAL ADJUSTMENT"},
      {18, "INTERNAL ADJUSTMENT"},
      {2, ""},
      {19, ""},
  };
  for (const auto& [type, title] : rows)
    EXPECT_EQ(S::AdapterSettingTitle(static_cast<PUB_PublishType_E>(type)), title) << type;
}

// "DIFFERENTIAL WEIGHING SETTINGS" would need 30 characters and a line has 24, so this title is
// the one that takes two lines. The formatter appends, hence the clear between the cases.
TEST_F(ContextualSetting, OpeningBlockTitleLines) {
  Run(9);
  Item(61112, [](uint8_t*) {});
  Lines lines;
  S::FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(10), lines);
  EXPECT_EQ(lines, Opening({"DIFFERENTIAL WEIGHING", "SETTINGS"}));
  lines.clear();
  S::FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(16), lines);
  EXPECT_EQ(lines, Opening({""})) << "a type without a title still opens with a line";
  lines.clear();
  S::FormatContextualSettingHeader(static_cast<PUB_PublishType_E>(3), lines);
  EXPECT_EQ(lines, Opening({"WEIGHING SETTINGS"}));
  // Checked against a literal, because Opening builds its stamp with the same formatter and would
  // follow any change in it. The two leading blanks bring the text to the full 24 columns.
  EXPECT_EQ(lines[1], "  17.Dec.2026 - 12.00.00");
}

// The number of test points in the title has to come from the record that the rest of the printout
// uses. A title made before the record is read again would still say "1 TP" in the second
// printout.
TEST_F(ContextualSetting, SensitivityTitleFollowsTheSettingsOfTheSamePrintout) {
  Run(29);
  Item(61113, [](uint8_t*) {});
  Lines one = Build(S::FormatSensitivitySetting);
  // Byte 216 switches the second test point on.
  Item(61113, [](uint8_t* b) { b[216] = 1; });
  Lines two = Build(S::FormatSensitivitySetting);
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(one[0], "SENSITIVITY TEST - 1 TP");
  EXPECT_EQ(two[0], "SENSITIVITY TEST - 2 TP");
}

// Bit 0 is Monday and bit 6 Sunday. 0x1F sets bits 0 to 4, so Monday to Friday are active and the
// weekend is not; 0x80 is a bit of no weekday and leaves all seven inactive.
TEST_F(ContextualSetting, WeekdaysRepetitionsAndTareContainer) {
  // The first text is for Monday to Friday, the second for Saturday and Sunday.
  const auto week = [](const std::string& a, const std::string& b) {
    return Lines{Pair("Monday", a, 2), Pair("Tuesday", a, 2),  Pair("Wednesday", a, 2), Pair("Thursday", a, 2),
                 Pair("Friday", a, 2), Pair("Saturday", b, 2), Pair("Sunday", b, 2)};
  };
  const struct {
    unsigned char mask;
    Lines lines;
  } rows[] = {
      {0x00, week("Inactive", "Inactive")},
      {0x7F, week("Active", "Active")},
      {0x80, week("Inactive", "Inactive")},
      {0x1F, week("Active", "Inactive")},
  };
  for (const auto& row : rows) {
    Lines lines;
    S::FormatWeekdaysList(row.mask, lines);
    EXPECT_EQ(lines, X(row.lines)) << int(row.mask);
  }
  // Both ends of the one-byte range are printed as numbers; 0 is not shown as "Inactive". The
  // calls share one list, which shows that each formatter appends.
  Lines lines;
  S::FormatRepeatTimes(0, lines);
  S::FormatRepeatTimes(255, lines);
  S::FormatTareContainer(true, lines);
  S::FormatTareContainer(false, lines);
  EXPECT_EQ(lines, X(Lines{Pair("- No. of repetitions", "0"), Pair("- No. of repetitions", "255"),
                           Pair("- Tare cont.", "Active"), Pair("- Tare cont.", "Inactive")}));
}

// ---- Routine tests and adjustments ----

namespace {
// The limits and the nominal weight are kept as texts and printed as written, "0.2" as "+/-0.2 %".
// One limitUnit serves both limits: 27 prints as %, 3 as mg. Weight classes 1, 2 and 3 print as
// E1, E2 and F1. The struct starts zeroed, so short texts end with a zero byte.
void TestPoint(uint8_t* b, size_t at, const char* nominal, uint32_t unit, int32_t weightClass, bool warningOn,
               const char* warning, const char* control, uint32_t limitUnit) {
  CFG_TestPoint_Param_ST point{};
  std::strncpy(point.nominal, nominal, 15);
  point.nominalUnit = unit;
  point.weightClass = weightClass;
  point.warningLimitOn = warningOn ? 1 : 0;
  std::strncpy(point.warningLimit, warning, 15);
  std::strncpy(point.controlLimit, control, 15);
  point.limitUnit = limitUnit;
  std::memcpy(b + at, &point, sizeof point);
}
// A planned schedule starting at 08.30 with a reminder 4 hours ahead; the callers vary the rest.
// Frequency 1 prints as weekly with the list of weekdays, 3 as monthly with a preferred day and an
// occurrence.
void Schedule(uint8_t* b, size_t at, uint32_t frequency, uint8_t weekdays, int32_t day = 0, int32_t occurrence = 0) {
  CFG_Schedule_Frequence_Setting_ST schedule{};
  schedule.planned = 1;
  schedule.frequency = frequency;
  schedule.startTime.hour = 8;
  schedule.startTime.minute = 30;
  schedule.preferredDay = day;
  schedule.occurrence = occurrence;
  schedule.weekdays = weekdays;
  schedule.reminderHours = 4;
  std::memcpy(b + at, &schedule, sizeof schedule);
}
// The report block for one set of switches: title, signature, three empty lines, balance ID and
// level state. It must be changed together with the SetReport calls of the sensitivity and
// repeatability tests. There is no "- User name" line because user management is off in those
// tests.
const Lines kTestReport = {
    Head("REPORT CONFIGURATION"),
    Head("Header"),
    Pair("- Title", "Active"),
    Pair("- Date/time", "Inactive"),
    Head("Footer"),
    Pair("- Date/time", "Inactive"),
    Pair("- Signature", "Active"),
    Pair("- Empty lines", "Active"),
    Pair("Number of lines", "3", 2),
    Head("Balance information"),
    Pair("- Balance type", "Inactive"),
    Pair("- Balance ID", "Active"),
    Pair("- Balance SNR", "Inactive"),
    Pair("- SW version", "Inactive"),
    Head("Quality information"),
    Pair("- Level state", "Active"),
};
// Written as two elements because label and value together need 25 columns. It is what a zeroed
// record prints as long as the test has not stored a profile 0 of its own.
const Lines kGeneralProfile = {"- Weighing profile", Spaces(17) + "General"};
}  // namespace

TEST_F(ContextualSetting, SensitivityWithTwoPointsAndAWeeklySchedule) {
  Run(29);
  SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON,
             PUB_REPORT_BALANCE_ID_ON, PUB_REPORT_LEVEL_STATE_ON},
            3);
  Item(61113, [](uint8_t* b) {
    // The warning text "0.1" is filled in but switched off, and no "Warning" line is expected for
    // this point. The control limit has no switch and is printed for both points.
    TestPoint(b, 152, "100", 0, 1, false, "0.1", "0.2", 27);
    b[216] = 1;
    TestPoint(b, 220, "200", 0, 2, true, "5", "10", 3);
    b[284] = 1;
    b[285] = 2;
    b[286] = 1;
    // 0x05 is bit 0 and bit 2, which makes Monday and Wednesday the active days.
    Schedule(b, 288, 1, 0x05);
  });
  Lines expected = Opening({"SENSITIVITY TEST - 2 TP"});
  const Lines body = {
      Head("Specification"),
      kGeneralProfile[0],
      kGeneralProfile[1],
      Pair("- Tare cont.", "Active"),
      Head("TEST POINT 1"),
      Pair("- Nominal", "100 g"),
      Pair("- Weight class", "E1"),
      Pair("Control", "+/-0.2 %"),
      Head("TEST POINT 2"),
      Pair("- Nominal", "200 g"),
      Pair("- Weight class", "E2"),
      Pair("Control", "+/-10 mg"),
      Pair("Warning", "+/-5 mg"),
      Head("Management"),
      Pair("- Error", "Inactive"),
      Pair("- Planning", "Weekly"),
      Pair("Start time", "08.30", 2),
      "  Notification",
      Spaces(5) + "4 hours before test",
      Head("- Preferred days"),
      Pair("Monday", "Active", 2),
      Pair("Tuesday", "Inactive", 2),
      Pair("Wednesday", "Active", 2),
      Pair("Thursday", "Inactive", 2),
      Pair("Friday", "Inactive", 2),
      Pair("Saturday", "Inactive", 2),
      Pair("Sunday", "Inactive", 2),
  };
  // The parts are joined first and wrapped pairs split once at the end, since any of them may hold
  // a line break.
  expected.insert(expected.end(), body.begin(), body.end());
  expected.insert(expected.end(), kTestReport.begin(), kTestReport.end());
  EXPECT_EQ(Build(S::FormatSensitivitySetting), X(expected));
}

// The error line is active only if the setting and user management are both on; one of them alone
// prints "Inactive" and hides the retry count. The setting and the count are arguments, so no
// record is needed.
TEST_F(ContextualSetting, FailureHandlingNeedsUserManagement) {
  const struct {
    bool on;
    bool users;
    Lines lines;
  } rows[] = {
      {true, false, {Head("Management"), Pair("- Error", "Inactive")}},
      {false, true, {Head("Management"), Pair("- Error", "Inactive")}},
      {true, true, {Head("Management"), Pair("- Error", "Active"), Pair("Retry", "7", 2)}},
  };
  for (const auto& row : rows) {
    // The second argument turns user management on or off.
    SetLanguage(0, row.users);
    Lines lines;
    S::FormatRoutineTestErrorManagement(row.on, 7, lines);
    EXPECT_EQ(lines, X(row.lines)) << row.on << row.users;
  }
}

// The report set here stays in force for both halves, so both end with the same report block. The
// record of the first half holds no schedule, which is why its planning line says "Inactive".
TEST_F(ContextualSetting, RepeatabilityAndEccentricityPrintouts) {
  Run(30);
  SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON,
             PUB_REPORT_BALANCE_ID_ON, PUB_REPORT_LEVEL_STATE_ON},
            3);
  // In this record the repetitions and the tare container come first, so the test point starts at
  // 156 and not at 152.
  Item(61115, [](uint8_t* b) {
    b[152] = 0;
    b[153] = 0;
    TestPoint(b, 156, "50", 0, 3, false, "", "1", 27);
  });
  Lines expected = Opening({"REPEATABILITY TEST"});
  Lines body = {Head("Specification"),
                kGeneralProfile[0],
                kGeneralProfile[1],
                Pair("- No. of repetitions", "0"),
                Pair("- Tare cont.", "Inactive"),
                Pair("- Nominal", "50 g"),
                Pair("- Weight class", "F1"),
                Pair("Control", "+/-1 %"),
                Head("Management"),
                Pair("- Error", "Inactive"),
                Pair("- Planning", "Inactive")};
  expected.insert(expected.end(), body.begin(), body.end());
  expected.insert(expected.end(), kTestReport.begin(), kTestReport.end());
  EXPECT_EQ(Build(S::FormatRepeatabilitySetting), X(expected));

  // Changing the application is what makes the next builder look at 61114 instead of 61115.
  Run(31);
  Item(61114, [](uint8_t* b) {
    TestPoint(b, 152, "50", 0, 3, true, "0.5", "1", 27);
    // Day 2 prints as Tuesday and occurrence 3 as "Fourth", so occurrences count from 0. The
    // weekday mask is 0 and a monthly schedule prints no list of days.
    Schedule(b, 220, 3, 0, 2, 3);
  });
  expected = Opening({"ECCENTRICITY TEST"});
  body = {Head("Specification"),
          kGeneralProfile[0],
          kGeneralProfile[1],
          Pair("- Nominal", "50 g"),
          Pair("- Weight class", "F1"),
          Pair("Control", "+/-1 %"),
          Pair("Warning", "+/-0.5 %"),
          Head("Management"),
          Pair("- Error", "Inactive"),
          Pair("- Planning", "Monthly"),
          Pair("Start time", "08.30", 2),
          "  Notification",
          Spaces(5) + "4 hours before test",
          Pair("- Preferred day", "Tuesday"),
          Pair("- Occurrence", "Fourth")};
  expected.insert(expected.end(), body.begin(), body.end());
  expected.insert(expected.end(), kTestReport.begin(), kTestReport.end());
  EXPECT_EQ(Build(S::FormatEccentricitySetting), X(expected));
}

// There is no management section here: the report follows the profile directly. With user
// management on the header gains its "- User name" line, and as it is the only switch set, the
// other report lines say "Inactive".
TEST_F(ContextualSetting, ExternalAdjustmentHasOnlyProfileAndReport) {
  Run(40);
  SetLanguage(0, true);
  SetReport({PUB_REPORT_HEADER_USER_ON});
  SetProfile(1, "Lab A");
  // The number 1 picks the profile stored above at index 1. "Lab A" fills 23 columns with its
  // label and stays on the same line.
  Item(61117, [](uint8_t* b) { Put<uint32_t>(b, 0, 1); });
  Lines expected = Opening({"EXTERNAL ADJUSTMENT"});
  const Lines body = {
      Head("Specification"),
      Pair("- Weighing profile", "Lab A"),
      Head("REPORT CONFIGURATION"),
      Head("Header"),
      Pair("- Title", "Inactive"),
      Pair("- Date/time", "Inactive"),
      Pair("- User name", "Active"),
      Head("Footer"),
      Pair("- Date/time", "Inactive"),
      Pair("- Signature", "Inactive"),
      Pair("- Empty lines", "Inactive"),
      Head("Balance information"),
      Pair("- Balance type", "Inactive"),
      Pair("- Balance ID", "Inactive"),
      Pair("- Balance SNR", "Inactive"),
      Pair("- SW version", "Inactive"),
      Head("Quality information"),
      Pair("- Level state", "Inactive"),
  };
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(Build(S::FormatExternalAdjustmentSetting), X(expected));
}

// The error line is active although user management is off, unlike in the routine tests, and no
// retry count follows it.
TEST_F(ContextualSetting, InternalAdjustmentPlanningAndStartTimes) {
  Run(41);
  Item(61116, [](uint8_t* b) {
    b[152] = 1;  // as found
    b[155] = 1;  // warning limit
    PutText(b, 156, "0.01");
    PutText(b, 172, "0.02");
    b[188] = 1;
    CFG_Automatic_Adjustment_Setting_ST a{};
    a.planned = 1;
    a.onTemperature = 1;
    a.onPowerOn = 1;
    a.scheduled = 1;
    a.starts[0].on = 1;
    a.starts[0].time.hour = 7;
    a.starts[0].time.minute = 5;
    // Entry 1 of the start times is left out on purpose: it has to print as "Start time 2" with
    // "Inactive" and not be skipped.
    a.starts[2].on = 1;
    a.starts[2].time.hour = 19;
    a.starts[2].time.minute = 45;
    // 0x60 is bits 5 and 6, Saturday and Sunday.
    a.weekdays = 0x60;
    // The settings start at the odd offset 189, so they are copied in as bytes; writing through a
    // struct pointer there could be misaligned.
    std::memcpy(b + 189, &a, sizeof a);
  });
  // The "as left" pair is split by hand: 16 and 8 characters fill the 24 columns exactly, and Pair
  // would wrap it too. The "as found" pair needs 23 and fits.
  const Lines head = {
      Head("Specification"),
      kGeneralProfile[0],
      kGeneralProfile[1],
      Pair("- 'As found' test", "Active"),
      "- 'As left' test",
      Spaces(16) + "Inactive",
      Pair("Warning", "+/-0.01 %"),
      Pair("Control", "+/-0.02 %"),
      Head("Management"),
      Pair("- Error", "Active"),
      Pair("- Planning", "Active"),
      Head("- Start events"),
      Pair("Temp change", "Active", 2),
      Pair("Leveling", "Inactive", 2),
      Pair("Power-on", "Active", 2),
  };
  const Lines schedule = {
      Pair("- Schedule", "Active"),     Pair("Start time 1", "07.05", 2), Pair("Start time 2", "Inactive", 2),
      Pair("Start time 3", "19.45", 2), Head("- Preferred days"),         Pair("Monday", "Inactive", 2),
      Pair("Tuesday", "Inactive", 2),   Pair("Wednesday", "Inactive", 2), Pair("Thursday", "Inactive", 2),
      Pair("Friday", "Inactive", 2),    Pair("Saturday", "Active", 2),    Pair("Sunday", "Active", 2),
  };
  // The record is the same in both rounds, schedule included. Without the adjustable start times
  // the whole schedule block is left out and the report follows the start events.
  for (const bool adjustable : {true, false}) {
    SetTimeAdjustable(adjustable);
    Lines expected = Opening({"INTERNAL ADJUSTMENT"});
    expected.insert(expected.end(), head.begin(), head.end());
    if (adjustable) expected.insert(expected.end(), schedule.begin(), schedule.end());
    const Lines lines = Build(S::FormatInternalAdjustmentSetting);
    // Must be strictly greater, because the line right after the expected ones is read below.
    ASSERT_GT(lines.size(), expected.size()) << adjustable;
    // The unsplit size is used as the number of printed lines, which holds only while no pair in
    // these two lists wraps inside Pair. A longer text added here would have to be split by hand
    // like the "as left" lines.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), X(expected)) << adjustable;
    EXPECT_EQ(lines[expected.size()], Head("REPORT CONFIGURATION")) << adjustable;
  }
}

// All events and the schedule are switched on but planned stays 0, and that overrides them. With
// adjustable start times one "Inactive" schedule line is added, without start times or weekdays.
TEST_F(ContextualSetting, InternalPlanningOffPrintsEventsInactive) {
  CFG_Automatic_Adjustment_Setting_ST a{};
  a.onTemperature = 1;
  a.onLevelling = 1;
  a.onPowerOn = 1;
  a.scheduled = 1;
  for (const bool adjustable : {true, false}) {
    SetTimeAdjustable(adjustable);
    Lines lines;
    S::FormatInternalPlanning(a, lines);
    Lines expected = {Pair("- Planning", "Inactive"), Head("- Start events"), Pair("Temp change", "Inactive", 2),
                      Pair("Leveling", "Inactive", 2), Pair("Power-on", "Inactive", 2)};
    if (adjustable) expected.push_back(Pair("- Schedule", "Inactive"));
    EXPECT_EQ(lines, X(expected)) << adjustable;
  }
}

// ---- Weighing applications ----

namespace {
// Writes one entry of the identification table; entries follow each other, so entry 3 starts at
// three times the struct size. Type 0 prints as "Series" and type 1 as "Sample".
void Ident(uint8_t* b, unsigned entry, bool active, const char* label, const char* value, bool stamp, bool prompt,
           uint8_t type) {
  APP_AppIdentification_ST id{};
  id.active = active ? 1 : 0;
  std::strncpy(id.label, label, 100);
  std::strncpy(id.value, value, 800);
  id.timeStampDefault = stamp ? 1 : 0;
  id.prompt = prompt ? 1 : 0;
  id.type = type;
  std::memcpy(b + entry * sizeof id, &id, sizeof id);
}
// The value goes into every switch line, so this covers only reports with all switches on or all
// off. The flags choose the lines that depend on user management or on the application; details
// counts only if task is set too.
Lines ReportBlock(const std::string& value, bool users, bool tolerance, bool task, bool details, bool info) {
  Lines lines = {Head("REPORT CONFIGURATION"), Head("Header"), Pair("- Title", value)};
  // A marker for the application title, which is printed under an active title switch. The caller
  // has to replace it, because this helper does not know the application.
  if (value == "Active") lines.push_back("@title");
  lines.push_back(Pair("- Date/time", value));
  if (users) lines.push_back(Pair("- User name", value));
  lines.insert(lines.end(),
               {Head("Footer"), Pair("- Date/time", value), Pair("- Signature", value), Pair("- Empty lines", value)});
  // The count is fixed, so a report compared with the active block has to be set with 3 empty
  // lines.
  if (value == "Active") lines.push_back(Pair("Number of lines", "3", 2));
  lines.insert(lines.end(), {Head("Balance information"), Pair("- Balance type", value), Pair("- Balance ID", value),
                             Pair("- Balance SNR", value), Pair("- SW version", value), Head("Quality information"),
                             Head("Balance quality states"), Pair("- Profile", value), Pair("- Adjustment", value),
                             Pair("- Routine test", value), Head("Sample quality states"), Pair("- Result", value),
                             Pair("- Level", value), Pair("- Brevolt", value)});
  if (tolerance) lines.push_back(Pair("- Tolerance", value));
  if (task) {
    lines.push_back(Head("Task information"));
    lines.push_back(Pair("- App. settings", value));
    if (details) lines.push_back(Pair("- Meas. details", value));
  }
  lines.push_back(Head("Result detail info"));
  lines.push_back(Pair("- Tare / gross", value));
  if (info) lines.push_back(Pair("- Info weight", value));
  lines.push_back(Pair("- Date/time", value));
  return lines;
}
void Append(Lines& lines, const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }
// The two bytes left out hold the number of empty lines and not switches.
std::vector<size_t> AllReportSwitches() {
  std::vector<size_t> all;
  for (size_t at = PUB_REPORT_HEADER_TITLE_ON; at <= PUB_REPORT_RESULT_DATE_TIME_ON; ++at)
    if (at != PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER && at != PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER + 1) all.push_back(at);
  return all;
}
}  // namespace

// Zero is a real setting in several places: unit 0 prints as g and capture mode 0 as "Stable". The
// identification table is cached with its own size because it is longer than Item's default.
TEST_F(ContextualSetting, BasicWeighingWithEverySwitchOff) {
  Run(0);
  Item(61102, [](uint8_t*) {});
  Item(
      61300, [](uint8_t*) {}, sizeof(APP_AppIdentificationsData_ST));
  Item(
      61200, [](uint8_t*) {}, 48);
  Lines expected = Opening({"WEIGHING SETTINGS"});
  Append(expected, {Pair("- Main unit", "g"), Pair("- Target", "Inactive"), Head("Identification"),
                    Pair("- ID 1", "Inactive"), Pair("- ID 2", "Inactive"), Pair("- ID 3", "Inactive"),
                    Pair("- ID 4", "Inactive"), Head("Weighing"), Pair("- Info unit", "Inactive"), "- Weighing profile",
                    Spaces(17) + "General", Pair("- Capture mode", "Stable"), Pair("- Series", "Inactive"),
                    Pair("- Statistics", "Inactive"), Head("Automation"), Pair("- Auto. zero", "Inactive"),
                    Pair("- Auto. tare", "Inactive"), Pair("- Preset tare", "Inactive"), Pair("- Recall", "Inactive")});
  // The four flags after the user flag are the same as in the row for application 0 in the test of
  // the report blocks.
  Append(expected, ReportBlock("Inactive", false, true, true, false, true));
  EXPECT_EQ(Build(S::FormatBasicWeighingSetting), X(expected));
}

// The offsets in the record follow the tests of the single blocks: 116 to 118 are automatic zero,
// 140 automatic tare, 143 to 148 series and statistics, 112 and 224 the capture mode and its
// interval. A change of layout has to be made there as well.
TEST_F(ContextualSetting, BasicWeighingWithEverySwitchOn) {
  Run(0);
  SetLanguage(0, true);
  SetReport(AllReportSwitches(), 3);
  // Entry 0 replaces the "General" profile, since the record leaves its profile number at 0.
  SetProfile(0, "Lab A", true, "0.5", 0);
  Item(61102, [](uint8_t* b) {
    Put<uint32_t>(b, 96, 0);
    Put<uint32_t>(b, 100, 3);
    b[105] = 1;
    Put<int32_t>(b, 112, 4);
    Put<uint16_t>(b, 224, 10);
    b[116] = 1;
    PutText(b, 118, "0.02");
    Put<uint32_t>(b, 136, 0);
    b[140] = 1;
    b[141] = 1;
    b[142] = 1;
    b[143] = 1;
    b[144] = 1;
    Put<uint16_t>(b, 146, 5);
    b[148] = 1;
    APP_TargetTolerancesData_ST tt{};
    tt.targetWeightOn = true;
    tt.targetWeight = 100;
    tt.toleranceUpperOn = true;
    tt.toleranceUpper = 1.5;
    // Only the upper tolerance is in percent: 1.5 prints as "1.5 %", while the lower 0.2 is a
    // weight and prints as "0.200 g". As the tolerance is not symmetric, there are two lines and
    // not one "+/-" line.
    tt.toleranceUpperInPercent = true;
    tt.toleranceLowOn = true;
    tt.toleranceLow = 0.2;
    std::memcpy(b + 152, &tt, sizeof tt);
  });
  Item(
      61300,
      [](uint8_t* b) {
        // The printed order differs from the stored one: entry 3 is ID 1, entry 0 is ID 2 and
        // entry 1 is ID 3. The first of them has no type line. The time stamp of entry 0 takes the
        // place of its stored "X-1", an empty default prints as "---", and an empty label stays
        // empty.
        Ident(b, 3, true, "Batch", "", false, true, 1);
        Ident(b, 0, true, "Order", "X-1", true, false, 0);
        Ident(b, 1, true, "", "abc", false, false, 1);
      },
      sizeof(APP_AppIdentificationsData_ST));
  Item(
      61200,
      [](uint8_t* b) {
        // The preset tare is a text and is printed as stored, "12.5 g", where the target weight, a
        // number, gets its three decimals.
        b[0] = 1;
        Put<uint32_t>(b, 4, 0);
        PutText(b, 8, "12.5");
      },
      48);
  // "- Smallest net weight" and "0.5 g" need 26 columns, so they are written as two lines.
  Lines expected = Opening({"WEIGHING SETTINGS"});
  Append(expected, {Pair("- Main unit", "g"),
                    Pair("- Target", "100.000 g"),
                    Pair("+Tol.", "1.5 %", 2),
                    Pair("-Tol.", "0.200 g", 2),
                    Head("Identification"),
                    Pair("- ID 1", "Active"),
                    Pair("Label", "Batch", 2),
                    Pair("Default", "---", 2),
                    Pair("Prompt", "Active", 2),
                    Pair("- ID 2", "Active"),
                    Pair("Label", "Order", 2),
                    Pair("Default", "[Timestamp]", 2),
                    Pair("Prompt", "Inactive", 2),
                    Pair("ID Type", "Series", 2),
                    Pair("Timestamp", "Active", 2),
                    Pair("- ID 3", "Active"),
                    Pair("Label", "", 2),
                    Pair("Default", "abc", 2),
                    Pair("Prompt", "Inactive", 2),
                    Pair("ID Type", "Sample", 2),
                    Pair("- ID 4", "Inactive"),
                    Head("Weighing"),
                    Pair("- Info unit", "mg"),
                    Pair("- Weighing profile", "Lab A"),
                    "- Smallest net weight",
                    Spaces(19) + "0.5 g",
                    Pair("- Capture mode", "Continuous"),
                    Pair("", "every 10 seconds"),
                    Pair("- Series", "Active"),
                    Pair("- Statistics", "Active"),
                    Pair("Acceptance", "+/-5 %", 2),
                    Head("Automation"),
                    Pair("- Auto. zero", "Active"),
                    Pair("Thres.", "0.02 g", 2),
                    Pair("- Auto. tare", "Active"),
                    Pair("- Preset tare", "12.5 g"),
                    Pair("- Recall", "Automatic")});
  Lines report = ReportBlock("Active", true, true, true, false, true);
  // An empty label pushes the title to the right edge. The title text comes from the formatter, so
  // this checks its place and not its wording.
  for (auto& line : report)
    if (line == "@title") line = Pair("", Formatter::GetAppliactionTitle(0));
  Append(expected, report);
  EXPECT_EQ(Build(S::FormatBasicWeighingSetting), X(expected));
}

// The application number is passed straight to the formatter, so Run is not needed. The rows cover
// the lines that differ between applications; 3 and 19 leave out all four kinds.
TEST_F(ContextualSetting, ReportBlockItemsByApplication) {
  SetReport({});
  const struct {
    uint32_t type;
    bool tolerance, task, details, info;
  } rows[] = {
      {0, true, true, false, true},  {1, true, true, false, true},     {3, false, false, false, false},
      {4, false, true, false, true}, {7, true, true, true, true},      {9, false, true, true, false},
      {11, true, true, false, true}, {19, false, false, false, false}, {26, false, true, true, false},
  };
  for (const auto& row : rows) {
    Lines lines;
    Formatter::UpdateReportConfigurationData();
    S::FormatWeighingReportSetting(row.type, lines);
    EXPECT_EQ(lines, X(ReportBlock("Inactive", false, row.tolerance, row.task, row.details, row.info))) << row.type;
  }
}

// Statistics need the series: switched on without it they print as "Inactive", and the acceptance
// line is then left out altogether.
TEST_F(ContextualSetting, StatisticsAndCaptureModeRows) {
  Run(0);
  const struct {
    uint8_t series, statistics, acceptance;
    Lines lines;
  } stats[] = {
      {0, 1, 1, {Pair("- Statistics", "Inactive")}},
      {1, 0, 1, {Pair("- Statistics", "Inactive")}},
      {1, 1, 0, {Pair("- Statistics", "Active"), Pair("Acceptance", "Inactive", 2)}},
      {1, 1, 1, {Pair("- Statistics", "Active"), Pair("Acceptance", "+/-12 %", 2)}},
  };
  for (const auto& row : stats) {
    // The fill may capture the row by reference because Item runs it before returning.
    Item(61102, [&](uint8_t* b) {
      b[143] = row.series;
      b[144] = row.statistics;
      b[148] = row.acceptance;
      Put<uint16_t>(b, 146, 12);
    });
    Formatter::UpdateReportConfigurationData();
    Lines lines;
    S::FormatStatistics(lines);
    EXPECT_EQ(lines, X(row.lines)) << int(row.series) << int(row.statistics) << int(row.acceptance);
  }
  // Modes 2 and 3 differ only in the note about zero. The interval is stored in all rows but
  // printed for mode 4 alone, and an unknown mode such as 5 gives no lines, not even the label.
  const struct {
    int32_t mode;
    Lines lines;
  } modes[] = {
      {0, {Pair("- Capture mode", "Stable")}},
      {1, {Pair("- Capture mode", "Immediate")}},
      {2, {"- Capture mode", Spaces(7) + "Automatic, stable", Pair("", "(zero excluded)")}},
      {3, {"- Capture mode", Spaces(7) + "Automatic, stable", Pair("", "(zero included)")}},
      {4, {Pair("- Capture mode", "Continuous"), Pair("", "every 10 seconds")}},
      {5, {}},
  };
  for (const auto& row : modes) {
    Item(61102, [&](uint8_t* b) {
      Put<int32_t>(b, 112, row.mode);
      Put<uint16_t>(b, 224, 10);
    });
    Formatter::UpdateReportConfigurationData();
    Lines lines;
    S::FormatCaptureMode(lines);
    EXPECT_EQ(lines, X(row.lines)) << row.mode;
  }
}

// The threshold line needs byte 117 at 0. Two cases print nothing at all, not even "Inactive":
// automatic zero not offered by the mask, and a unit that is not valid, here 32.
TEST_F(ContextualSetting, AutomaticZeroRows) {
  Run(0);
  const struct {
    uint8_t on, empty;
    uint8_t mask;
    uint32_t unit;
    Lines lines;
  } rows[] = {
      {1, 1, 0b110, 0, {Pair("- Auto. zero", "Active")}},
      {1, 0, 0b110, 3, {Pair("- Auto. zero", "Active"), Pair("Thres.", "0.0200 mg", 2)}},
      {0, 0, 0b110, 0, {Pair("- Auto. zero", "Inactive")}},
      {1, 0, 0b010, 0, {}},
      {1, 0, 0b110, 32, {}},
  };
  for (const auto& row : rows) {
    // The mask goes first, because setting it rebuilds the store that the record is cached in.
    SetFunctionMask(row.mask);
    Item(61102, [&](uint8_t* b) {
      b[116] = row.on;
      b[117] = row.empty;
      PutText(b, 118, "0.0200");
    });
    Formatter::UpdateReportConfigurationData();
    Lines lines;
    S::FormatAutoZero(static_cast<Utilities::WP_UNIT_tUnit>(row.unit), lines);
    EXPECT_EQ(lines, X(row.lines)) << int(row.on) << int(row.empty) << int(row.mask) << row.unit;
  }
  // The record of the last row is still cached, so the empty result is due to the missing
  // application.
  Run(-1);
  Lines lines;
  S::FormatAutoZero(static_cast<Utilities::WP_UNIT_tUnit>(0), lines);
  S::FormatMainUnit(lines);
  S::FormatPreTare(lines);
  EXPECT_TRUE(lines.empty()) << "no application, no lines";
}

// Offsets mean different things in different records: 224 is the threshold switch here and the
// capture interval in 61102.
TEST_F(ContextualSetting, CheckWeighingThresholdAndPieceCountingReference) {
  Run(11);
  Item(61100, [](uint8_t* b) {
    b[224] = 1;
    Put<int32_t>(b, 228, 10);
  });
  Lines lines = Build(S::FormatCheckWeighingSetting);
  ExpectFrom(lines, 6, X(Lines{Pair("- Main unit", "g"), Pair("- Target", "Inactive"), Pair("- Threshold", "10 %")}));

  Run(1);
  Item(61104, [](uint8_t* b) {
    APP_TargetTolerancesData_ST tt{};
    tt.targetWeightOn = true;
    tt.targetWeight = 20;
    tt.toleranceSymmetric = true;
    // A tolerance in pieces drops its fraction and is not rounded: 2.9 prints as "2 PCS". A
    // symmetric tolerance takes one "+/-" line instead of two.
    tt.tolerance = 2.9;
    std::memcpy(b + 152, &tt, sizeof tt);
    APP_CountingReferenceInfo_ST ref{};
    ref.pieces = 5;
    ref.referenceMode = 2;
    std::strcpy(ref.pieceWeight, "0.125");
    ref.unit = 0;
    std::memcpy(b + 228, &ref, sizeof ref);
  });
  lines = Build(S::FormatPieceCountingSetting);
  ExpectFrom(lines, 6,
             X(Lines{Pair("Reference PCS", "5"), Pair("Reference AVG", "0.125 g"), Pair("- Target", "20.000 g"),
                     Pair("+/-Tol.", "2 PCS", 2)}));
}

// These three applications share their first 152 bytes with the others' layout and differ after
// it, so the same offset serves a different setting in each block below.
TEST_F(ContextualSetting, DynamicBackAndDifferentialBlocks) {
  Run(4);
  Item(61107, [](uint8_t* b) {
    Put<uint16_t>(b, 152, 8);
    Put<int32_t>(b, 156, 1);
    b[160] = 1;
  });
  Formatter::UpdateReportConfigurationData();
  Lines lines;
  // Called directly and not through a builder, which is why the record has to be taken in by the
  // explicit update just above.
  S::FormatDynamicInfo(lines);
  S::FormatDynamicSampleTare(lines);
  EXPECT_EQ(lines, X(Lines{Head("DYNAMIC WEIGHING"), Pair("Measuring time", "8 s"), Pair("Start mode", "Automatic"),
                           Pair("Unit", "g"), Pair("- Sample tare", "Active")}));

  Run(26);
  Item(61111, [](uint8_t* b) {
    b[152] = 1;
    // Bit 0 is the weight. Only units that are set are listed, so the other four have no line, and
    // the line for the percent decimals is absent too.
    b[153] = 0x01;
    Put<int32_t>(b, 160, 1);
  });
  lines = Build(S::FormatBackWeighingSetting);
  ExpectFrom(
      lines, 6,
      X(Lines{Head("BACK WEIGHING"), Pair("- Tare cont.", "Active"), Head("- Difference unit"), Pair("Weight", "On", 2),
              Pair("- Difference value", "Unsigned"), Pair("- Main unit", "g"), Head("Identification")}));

  Run(9);
  Item(61112, [](uint8_t* b) {
    b[152] = 3;
    b[153] = 2;
    Put<int32_t>(b, 156, 1);
    b[161] = 1;
    // 0x1F sets bits 0 to 4, so all five difference units are listed, from the weight to "%AD".
    b[162] = 0x1F;
    Put<int32_t>(b, 164, 2);
    b[168] = 1;
  });
  lines = Build(S::FormatDifferentialWeighingSetting);
  EXPECT_EQ(lines[0], "DIFFERENTIAL WEIGHING");
  EXPECT_EQ(lines[1], "SETTINGS");
  // Starts at 7 because this title takes two lines.
  ExpectFrom(lines, 7,
             X(Lines{Head("DIFFERENTIAL WEIGHING"),
                     Pair("- Samples", "3"),
                     Head("- Back-weighings seq."),
                     Pair("", "2 per sample"),
                     Head("- Weighing sequence"),
                     Pair("", "Sample by sample"),
                     Head("- Spill correction"),
                     Pair("", "Active"),
                     Pair("- Tare cont.", "Inactive"),
                     Head("- Difference unit"),
                     Pair("Weight", "On", 2),
                     Pair("%", "On", 2),
                     Pair("% Abs.", "On", 2),
                     Pair("%AM", "On", 2),
                     Pair("%AD", "On", 2),
                     Pair("- % decimal places", "2"),
                     Pair("- Difference value", "Signed"),
                     Pair("- Main unit", "g"),
                     Head("Identification"),
                     Pair("- ID 1", "Inactive")}));
}

// Density leaves out the automation heading even though SetUp offers both automatic functions.
TEST_F(ContextualSetting, DensityHasNoAutomationSection) {
  Run(7);
  Item(61109, [](uint8_t* b) {
    Put<int32_t>(b, 152, 0);
    Put<int32_t>(b, 156, 4);
    Put<int32_t>(b, 160, 1);
    Put<double>(b, 256, 5.0);
  });
  const Lines lines = Build(S::FormatDensitySetting);
  // The temperature literal is split in two because a hexadecimal escape takes in all hex digits
  // that follow: written in one piece, the "C" would become part of the escape.
  ExpectFrom(lines, 6,
             X(Lines{Head("Density"), Pair("- Determination type", "Solid"), Pair("- Density unit", "g/cm3"),
                     Pair("- Decimal places", "4"), Head("- Initial values"), Pair("Unit", "g", 2),
                     Pair("Temperature",
                          "5.0 \x1D"
                          "C",
                          2),
                     Pair("Aux. liquid", "Distilled water", 2)}));
  for (const auto& line : lines) EXPECT_NE(line, Head("Automation"));
}

TEST_F(ContextualSetting, FormulationAndTotalingAutomationFollowsTheOffer) {
  Run(3);
  // Both records are cached again after each change of the mask, since SetFunctionMask rebuilds
  // the store.
  const auto put = [] {
    Item(61108, [](uint8_t* b) { b[116] = 1; });
    Item(61103, [](uint8_t* b) {
      b[116] = 1;
      b[140] = 1;
    });
  };
  // Compares whole padded lines, so a line with the same label and another value does not count as
  // found.
  const auto has = [](const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  SetFunctionMask(0b110);
  put();
  Lines lines = Build(S::FormatFormulationSetting);
  EXPECT_TRUE(has(lines, Head("Automation")));
  EXPECT_TRUE(has(lines, Pair("- Auto. zero", "Active")));
  // Without automatic zero the formulation printout has nothing left for this section, so the
  // heading goes as well.
  SetFunctionMask(0b010);
  put();
  lines = Build(S::FormatFormulationSetting);
  EXPECT_FALSE(has(lines, Head("Automation")));

  // Totaling keeps the heading in every row, even with mask 0, because its preset tare line does
  // not depend on the mask.
  Run(19);
  const struct {
    uint8_t mask;
    bool zero, tare;
  } rows[] = {{0b110, true, true}, {0b100, true, false}, {0b010, false, true}, {0, false, false}};
  for (const auto& row : rows) {
    SetFunctionMask(row.mask);
    put();
    lines = Build(S::FormatTotalingSetting);
    EXPECT_TRUE(has(lines, Head("Automation"))) << int(row.mask);
    EXPECT_EQ(has(lines, Pair("- Auto. zero", "Active")), row.zero) << int(row.mask);
    EXPECT_EQ(has(lines, Pair("- Auto. tare", "Active")), row.tare) << int(row.mask);
    EXPECT_TRUE(has(lines, Pair("- Preset tare", "Inactive"))) << int(row.mask);
  }
}

// Three sources in turn: the list entry the record points to, the copy kept by a run under way,
// and a number without an entry.
TEST_F(ContextualSetting, RunningProfileAndProfileNumbersOutsideTheList) {
  Run(0);
  SetProfile(1, "Old");
  Item(61102, [](uint8_t* b) { Put<uint16_t>(b, 0, 1); });
  Lines lines;
  Formatter::UpdateReportConfigurationData();
  S::FormatWeighingProfile(lines);
  EXPECT_EQ(lines, Lines{Pair("- Weighing profile", "Old")});

  // A run under way keeps its copy although the list entry was changed since.
  Item(
      51400,
      [](uint8_t* b) {
        // Byte 0 marks the run as under way. The copy of the profile starts at 3652 with the
        // layout of a list entry: switch at 3, value at 4, name at 28. The lengths 4 and 2 include
        // the terminating zero.
        b[0] = 1;
        std::memcpy(b + 3652 + 28, "Old", 4);
        b[3652 + 3] = 1;
        std::memcpy(b + 3652 + 4, "2", 2);
      },
      3652 + 288);
  // The list now says "New" while the copy says "Old"; printing "Old" proves that the copy wins.
  SetProfile(1, "New");
  lines.clear();
  S::FormatWeighingProfile(lines);
  // 21 and 3 characters fill the 24 columns exactly, so the smallest net weight wraps.
  EXPECT_EQ(lines, X(Lines{Pair("- Weighing profile", "Old"), "- Smallest net weight", Spaces(21) + "2 g"}));

  // The run has to be ended first, otherwise its copy would be printed and the number 5 would not
  // matter.
  Item(
      51400, [](uint8_t*) {}, 3652 + 288);
  Item(61102, [](uint8_t* b) { Put<uint16_t>(b, 0, 5); });
  Formatter::UpdateReportConfigurationData();
  lines.clear();
  S::FormatWeighingProfile(lines);
  EXPECT_EQ(lines, Lines{Pair("- Weighing profile", "---")}) << "a number past the three entries";

  // A name cut at 88 bytes keeps whole characters only.
  std::string name(86, 'a');
  // The first of the two characters takes bytes 86 and 87, the second 88 and 89. SetProfile stores
  // 89 bytes, so the entry ends with the first half of the second character.
  name += "\xC3\xA4\xC3\xA4";  // two-byte characters across byte 88
  SetProfile(2, name.c_str());
  Item(61102, [](uint8_t* b) { Put<uint16_t>(b, 0, 2); });
  Formatter::UpdateReportConfigurationData();
  lines.clear();
  S::FormatWeighingProfile(lines);
  ASSERT_FALSE(lines.empty());
  std::string printed;
  // Starts at 1 to leave out the label line. The long name wraps over several lines, which are
  // joined so that the search does not depend on where they break.
  for (size_t i = 1; i < lines.size(); ++i) printed += lines[i];
  // Finding these three bytes would mean that the half character was printed; the check after it
  // makes sure the whole one before the cut was kept.
  EXPECT_EQ(printed.find("\xC3\xA4\xC3"), std::string::npos);
  EXPECT_NE(printed.find("a\xC3\xA4"), std::string::npos) << printed;
}

// Runs the same printouts through the channel's entry point, which chooses the builder by publish
// type. No records are cached, so only the first and the last line are compared.
TEST_F(ContextualSetting, ThePrinterChannelBuildsTheSettingsPrintouts) {
  const struct {
    int application;
    uint32_t type;
    std::string title;
  } rows[] = {
      {0, 3, "WEIGHING SETTINGS"},       {11, 4, "CHECK WEIGHING SETTINGS"}, {19, 5, "TOTALING SETTINGS"},
      {1, 6, "PIECE COUNTING SETTINGS"}, {4, 8, "DYN. WEIGHING SETTINGS"},   {26, 9, "BACK WEIGHING SETTINGS"},
      {9, 10, "DIFFERENTIAL WEIGHING"},  {7, 11, "DENSITY SETTINGS"},        {29, 12, "SENSITIVITY TEST - 1 TP"},
      {30, 13, "REPEATABILITY TEST"},    {31, 14, "ECCENTRICITY TEST"},      {3, 15, "FORMULATION SETTINGS"},
      {40, 17, "EXTERNAL ADJUSTMENT"},   {41, 18, "INTERNAL ADJUSTMENT"},
  };
  for (const auto& row : rows) {
    Run(row.application);
    Lines lines;
    PUB_PrinterPrintout(row.type, nullptr, 0, lines);
    ASSERT_FALSE(lines.empty()) << row.type;
    EXPECT_EQ(lines.front(), row.title) << row.type;
    // The last line depends on the kind of report block: the routine tests and adjustments, types
    // 12 to 18 except formulation's 15, end with the level state, the weighing applications with
    // the date of the result details.
    EXPECT_EQ(lines.back(), Pair(row.type >= 12 && row.type != 15 ? "- Level state" : "- Date/time", "Inactive"))
        << "a settings printout has no footer: " << row.type;
  }
  // Types without a settings printout give no lines at all, not even an opening block, although
  // the header formatter alone would write one for 16.
  for (const uint32_t type : {7u, 16u}) {
    Lines lines;
    PUB_PrinterPrintout(type, nullptr, 0, lines);
    EXPECT_TRUE(lines.empty()) << type;
  }
}

TEST_F(ContextualSetting, AnInvalidAutomaticZeroUnitIsLogged) {
  Run(0);
  Item(61102, [](uint8_t* b) { b[116] = 1; });
  Formatter::UpdateReportConfigurationData();
  Lines lines;
  // Both streams are captured, so the check does not depend on which one the log uses. The mask
  // from SetUp offers automatic zero, so the unit is what stops the printout.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  S::FormatAutoZero(static_cast<Utilities::WP_UNIT_tUnit>(32), lines);
  const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_TRUE(lines.empty());
  EXPECT_NE(out.find("unit is invalid, fun: FormatAutoZero, unit: 32"), std::string::npos) << out;
}

namespace {
// Translates one stored text of the settings printouts, as a catalogue would.
class OneText : public QTranslator {
 public:
  // A QTranslator with no catalogue loaded reports itself empty, and installTranslator returns
  // false for such a one; the ASSERT in the test would then fail.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
    if (std::strcmp(context, "PUB_PrinterFormatContextualSetting_C") == 0 && std::strcmp(source, "Batch") == 0)
      return QStringLiteral("Lot");
    // A null string tells Qt that this translator has no text, so the lookup goes on and ends with
    // the source text.
    return QString();
  }
};
}  // namespace

// The stored texts are looked up under the formatter's class name as context. "Batch" is
// translated both as label and as default, while "Other" has no translation and is printed as
// stored.
TEST_F(ContextualSetting, StoredLabelsAndDefaultsPassThroughTheTranslation) {
  APP_AppIdentificationsData_ST ids{};
  ids.entries[3].active = 1;
  std::strcpy(ids.entries[3].label, "Batch");
  std::strcpy(ids.entries[3].value, "Batch");
  ids.entries[0].active = 1;
  std::strcpy(ids.entries[0].label, "Other");
  OneText translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  Lines lines;
  S::FormatIdentification(ids, lines);
  // The translator is a local object, so it is taken out again as soon as the lines are built.
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ(lines, X(Lines{Head("Identification"), Pair("- ID 1", "Active"), Pair("Label", "Lot", 2),
                           Pair("Default", "Lot", 2), Pair("Prompt", "Inactive", 2), Pair("- ID 2", "Active"),
                           Pair("Label", "Other", 2), Pair("Default", "---", 2), Pair("Prompt", "Inactive", 2),
                           Pair("ID Type", "Series", 2), Pair("Timestamp", "Inactive", 2), Pair("- ID 3", "Inactive"),
                           Pair("- ID 4", "Inactive")}));
}

// If the mask cannot be read, automatic tare counts as not offered. Automatic zero stays in the
// printout, so it does not depend on that fresh read.
TEST_F(ContextualSetting, AFailedFunctionMaskReadLeavesAutomaticTareOutOfTotaling) {
  Run(19);
  SetFunctionMask(0b110);
  Item(61103, [](uint8_t* b) {
    b[116] = 1;
    b[140] = 1;
  });
  const auto has = [](const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // Shows that the line is there with the storage working; without this the later EXPECT_FALSE
  // could pass for another reason.
  EXPECT_TRUE(has(Build(S::FormatTotalingSetting), Pair("- Auto. tare", "Active")));
  enterPowerSave(true);  // the storage refuses the fresh read of 21009
  const Lines lines = Build(S::FormatTotalingSetting);
  // Switched back before the checks, so the storage works again for whatever follows, TearDown
  // included.
  enterPowerSave(false);
  EXPECT_FALSE(has(lines, Pair("- Auto. tare", "Active")));
  EXPECT_TRUE(has(lines, Pair("- Auto. zero", "Active")));
}

// ---- A balance as it leaves the factory ----

// The simulator's module (220 g, d = 0.01 g, in grams), nothing stored, the settings'
// factory defaults in place and neither automatic zero nor tare offered: the settings
// printout of every application, routine test and adjustment, against the lines written
// from the printout rules and the defaults (golden/fresh-balance-settings.txt).
class FreshBalance : public ContextualSetting {
 protected:
  // A failed ASSERT in the base SetUp only leaves that function, hence the check before going on.
  // The mask is set last because it rebuilds the store, which has to happen with the new module
  // and the defaults already in place.
  void SetUp() override {
    ContextualSetting::SetUp();
    if (HasFatalFailure()) return;
    TestSupport::LoadBalance(TestSupport::Balance{});
    TestSupport::PutElement(41022, 0, 32, "PCS", 4);
    APP_SettingsDefaults::Install();
    SetFunctionMask(0);  // and the store rebuilt on this module
  }
  void TearDown() override {
    // The defaults are registered outside the fixture, so they are cleared here for the 18
    // settings records and do not reach the tests that follow.
    for (uint16_t id = 61100; id <= 61117; ++id) SYS_UserDataDefaults::SetSettingsDefault(id, nullptr);
    ContextualSetting::TearDown();
  }
  // The printout's title lines and what follows the opening block, with the report
  // settings of the item in force as the application in front keeps them.
  Lines Printout(int type, uint16_t reportItem, void (*builder)(Lines&), size_t titles = 1) {
    // The report item is read with its defaults and put in force in place of the all-off report
    // from SetUp. The stamp and balance lines are cut out, so the golden file does not depend on
    // the time or the software version.
    Run(type);
    APP_ReportsContextualData_ST report{};
    EXPECT_TRUE(UTL_DataOwner_C::Instance()->GetUserDataAs(reportItem, report)) << reportItem;
    UTL_DataOwner_C::Instance()->UpdatePrintParam(reportItem, report);
    const Lines lines = Build(builder);
    // The smaller of the two numbers is taken, so an empty printout gives an empty result instead
    // of reading past its end.
    Lines kept(lines.begin(), lines.begin() + static_cast<long>(std::min(titles, lines.size())));
    const Lines body = Body(lines, titles);
    kept.insert(kept.end(), body.begin(), body.end());
    return kept;
  }
};

// The order of the calls is the order of the sections in the golden file, so a new printout needs
// its section at the same place. The report item belongs to the application and does not follow
// the settings numbers: sensitivity has 61113 for its settings and 61617 for its report.
// Differential weighing passes 2 for its two title lines.
TEST_F(FreshBalance, EverySettingsPrintoutShowsTheFactoryDefaults) {
  ExpectGolden("fresh-balance-settings.txt", {
                                                 Printout(0, 61600, S::FormatBasicWeighingSetting),
                                                 Printout(11, 61601, S::FormatCheckWeighingSetting),
                                                 Printout(19, 61602, S::FormatTotalingSetting),
                                                 Printout(1, 61603, S::FormatPieceCountingSetting),
                                                 Printout(4, 61606, S::FormatDynamicSetting),
                                                 Printout(26, 61609, S::FormatBackWeighingSetting),
                                                 Printout(9, 61610, S::FormatDifferentialWeighingSetting, 2),
                                                 Printout(7, 61608, S::FormatDensitySetting),
                                                 Printout(3, 61607, S::FormatFormulationSetting),
                                                 Printout(29, 61617, S::FormatSensitivitySetting),
                                                 Printout(30, 61615, S::FormatRepeatabilitySetting),
                                                 Printout(31, 61618, S::FormatEccentricitySetting),
                                                 Printout(40, 61612, S::FormatExternalAdjustmentSetting),
                                                 Printout(41, 61611, S::FormatInternalAdjustmentSetting),
                                             });
}

}  // namespace
}  // namespace BusinessTest
