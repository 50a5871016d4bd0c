// The settings printouts of the running application, routine test or adjustment, on
// records written into the sandbox store, against lines written by hand.

#include <gtest/gtest.h>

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
#include "balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using S = PUB_PrinterFormatContextualSetting_C;
using Bytes = std::function<void(uint8_t*)>;
using Lines = PUB_PrinterFormatter_C::Lines;

std::string Spaces(size_t n) { return std::string(n, ' '); }
// A label / value line of 24 characters (ASCII texts only).
std::string Pair(const std::string& label, const std::string& value, size_t indent = 0) {
  return Spaces(indent) + label + Spaces(24 - indent - label.size() - value.size()) + value;
}
std::string Head(const std::string& label) { return Pair(label, ""); }

template <typename T>
void Put(uint8_t* bytes, size_t at, T value) {
  std::memcpy(bytes + at, &value, sizeof value);
}
void PutText(uint8_t* bytes, size_t at, const char* text) { std::memcpy(bytes + at, text, std::strlen(text) + 1); }

class ContextualSetting : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    UseCatalogue(true);
    SetReport({});
    SetFunctionMask(0b110);
    SetTimeAdjustable(false);
  }

  void Run(int type) { m_standIns.runningType.store(type); }

  static void Item(uint16_t id, const Bytes& fill, size_t size = 400) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    fill(value->bytes);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  static void SetReport(const std::vector<size_t>& switches, uint16_t emptyLines = 0) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    std::memcpy(report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &emptyLines, 2);
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  }
  static void SetFunctionMask(uint8_t mask) {
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(21009, &mask, 0, "k1"), 0);
    (void)UTL_DataOwner_C::Instance()->Init();
  }
  static void SetTimeAdjustable(bool on) {
    const uint16_t capability = on ? 0x80 : 0;
    TestSupport::PutSimple(344, 0, &capability, 2);
  }
  static void SetProfile(uint16_t index, const char* name, bool smallest = false, const char* value = "",
                         uint32_t unit = 0) {
    auto entry = std::make_unique<BALArrayTypes>();
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    entry->bytes[1] = 1;
    entry->bytes[3] = smallest ? 1 : 0;
    PutText(entry->bytes, 4, value);
    Put<uint32_t>(entry->bytes, 24, unit);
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
    const size_t skip = titles + 5;
    return lines.size() > skip ? Lines(lines.begin() + static_cast<long>(skip), lines.end()) : Lines{};
  }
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
      if (i != 0) built << "====\n";
      for (const std::string& line : printouts[i]) built << line << '\n';
    }
    return built.str();
  }
  // The printouts of a golden file, separated by "====" lines.
  static void ExpectGolden(const std::string& name, const std::vector<Lines>& printouts) {
    std::ifstream file(std::string(SETPRINT_GOLDEN_DIR) + "/" + name, std::ios::binary);
    const std::string built = Joined(printouts);
    ASSERT_TRUE(file.good()) << name << "\n" << built;
    std::ostringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(built, golden.str()) << name;
  }
};

// ---- Frame ----

TEST_F(ContextualSetting, TitlesByPublishType) {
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
  EXPECT_EQ(lines[1], "  17.Dec.2026 - 12.00.00");
}

TEST_F(ContextualSetting, SensitivityTitleFollowsTheSettingsOfTheSamePrintout) {
  Run(29);
  Item(61113, [](uint8_t*) {});
  Lines one = Build(S::FormatSensitivitySetting);
  Item(61113, [](uint8_t* b) { b[216] = 1; });
  Lines two = Build(S::FormatSensitivitySetting);
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(one[0], "SENSITIVITY TEST - 1 TP");
  EXPECT_EQ(two[0], "SENSITIVITY TEST - 2 TP");
}

TEST_F(ContextualSetting, WeekdaysRepetitionsAndTareContainer) {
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
    EXPECT_EQ(lines, row.lines) << int(row.mask);
  }
  Lines lines;
  S::FormatRepeatTimes(0, lines);
  S::FormatRepeatTimes(255, lines);
  S::FormatTareContainer(true, lines);
  S::FormatTareContainer(false, lines);
  EXPECT_EQ(lines, (Lines{Pair("- No. of repetitions", "0"), Pair("- No. of repetitions", "255"),
                          Pair("- Tare cont.", "Active"), Pair("- Tare cont.", "Inactive")}));
}

// ---- Routine tests and adjustments ----

namespace {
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
const Lines kGeneralProfile = {"- Weighing profile", Spaces(17) + "General"};
}  // namespace

TEST_F(ContextualSetting, SensitivityWithTwoPointsAndAWeeklySchedule) {
  Run(29);
  SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON,
             PUB_REPORT_BALANCE_ID_ON, PUB_REPORT_LEVEL_STATE_ON},
            3);
  Item(61113, [](uint8_t* b) {
    TestPoint(b, 152, "100", 0, 1, false, "0.1", "0.2", 27);
    b[216] = 1;
    TestPoint(b, 220, "200", 0, 2, true, "5", "10", 3);
    b[284] = 1;
    b[285] = 2;
    b[286] = 1;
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
  expected.insert(expected.end(), body.begin(), body.end());
  expected.insert(expected.end(), kTestReport.begin(), kTestReport.end());
  EXPECT_EQ(Build(S::FormatSensitivitySetting), expected);
}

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
    SetLanguage(0, row.users);
    Lines lines;
    S::FormatRoutineTestErrorManagement(row.on, 7, lines);
    EXPECT_EQ(lines, row.lines) << row.on << row.users;
  }
}

TEST_F(ContextualSetting, RepeatabilityAndEccentricityPrintouts) {
  Run(30);
  SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON,
             PUB_REPORT_BALANCE_ID_ON, PUB_REPORT_LEVEL_STATE_ON},
            3);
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
  EXPECT_EQ(Build(S::FormatRepeatabilitySetting), expected);

  Run(31);
  Item(61114, [](uint8_t* b) {
    TestPoint(b, 152, "50", 0, 3, true, "0.5", "1", 27);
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
  EXPECT_EQ(Build(S::FormatEccentricitySetting), expected);
}

TEST_F(ContextualSetting, ExternalAdjustmentHasOnlyProfileAndReport) {
  Run(40);
  SetLanguage(0, true);
  SetReport({PUB_REPORT_HEADER_USER_ON});
  SetProfile(1, "Lab A");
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
  EXPECT_EQ(Build(S::FormatExternalAdjustmentSetting), expected);
}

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
    a.starts[2].on = 1;
    a.starts[2].time.hour = 19;
    a.starts[2].time.minute = 45;
    a.weekdays = 0x60;
    std::memcpy(b + 189, &a, sizeof a);
  });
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
  for (const bool adjustable : {true, false}) {
    SetTimeAdjustable(adjustable);
    Lines expected = Opening({"INTERNAL ADJUSTMENT"});
    expected.insert(expected.end(), head.begin(), head.end());
    if (adjustable) expected.insert(expected.end(), schedule.begin(), schedule.end());
    const Lines lines = Build(S::FormatInternalAdjustmentSetting);
    ASSERT_GT(lines.size(), expected.size()) << adjustable;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected) << adjustable;
    EXPECT_EQ(lines[expected.size()], Head("REPORT CONFIGURATION")) << adjustable;
  }
}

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
    EXPECT_EQ(lines, expected) << adjustable;
  }
}

}  // namespace
}  // namespace BusinessTest
