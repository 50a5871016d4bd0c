// The activity log printout against the real history store: a whole log against a text
// written by hand, then the rows of each kind of change from records made here.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "SecretScan.h"
#include "WeighingFixture.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using H = PUB_PrinterFormatHistory_C;
using Lines = PUB_PrinterFormatter_C::Lines;
using Names = std::vector<std::string>;

std::string Spaces(size_t n) { return std::string(n, ' '); }
std::string Pair(const std::string& label, const std::string& value) {
  return label + Spaces(24 - label.size() - value.size()) + value;
}
std::string Heading(const std::string& label) { return label + Spaces(24 - label.size()); }
std::string Right(const std::string& value) { return Spaces(24 - value.size()) + value; }
Lines Block(const std::string& heading, const std::string& before, const std::string& after) {
  return {Heading(heading), Pair("- Old", before), Pair("- New", after)};
}
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Utilities::SYS_Clock_ST At(uint8_t day, uint8_t hour, uint8_t minute) { return ClockOf(2026, 5, day, hour, minute); }

// A record of the activity log with its two value areas.
struct Activity {
  explicit Activity(uint32_t kind, uint32_t action = 3, uint16_t key = 0, const char* user = "Anna") {
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.type = kind;
    record.action = action;
    record.key = key;
    record.clock = At(6, 10, 15);
    std::strncpy(record.userName, user, sizeof record.userName - 1);
  }
  template <typename T>
  Activity& Both(size_t at, T value) {
    return Old(at, value).New(at, value);
  }
  template <typename T>
  Activity& Old(size_t at, T value) {
    std::memcpy(record.oldValue + at, &value, sizeof value);
    return *this;
  }
  template <typename T>
  Activity& New(size_t at, T value) {
    std::memcpy(record.newValue + at, &value, sizeof value);
    return *this;
  }
  Activity& OldText(size_t at, const char* text) {
    std::memcpy(record.oldValue + at, text, std::strlen(text) + 1);
    return *this;
  }
  Activity& NewText(size_t at, const char* text) {
    std::memcpy(record.newValue + at, text, std::strlen(text) + 1);
    return *this;
  }
  Activity& BothText(size_t at, const char* text) { return OldText(at, text).NewText(at, text); }
  Activity& When(Utilities::SYS_Clock_ST clock) {
    record.clock = clock;
    return *this;
  }
  CFG_Activitylog_ST record;
};

using Entry = void (*)(CFG_Activitylog_ST, Lines&);

Lines Body(Entry entry, const Activity& activity) {
  Lines lines;
  entry(activity.record, lines);
  return lines;
}

std::string Joined(const Lines& lines) {
  std::ostringstream built;
  for (const std::string& line : lines) built << line << '\n';
  return built.str();
}

std::string Golden(const std::string& name) {
  std::ifstream file(std::string(ACTLOG_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A language whose text of the date/time format differs from the English one.
class GermanFormat : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (std::strcmp(context, "PUB_PrinterFormatHistory_C") == 0 && std::strcmp(source, "Date/Time format") == 0)
      return QStringLiteral("Datum/Zeit-Format");
    return QString();
  }
  bool isEmpty() const override { return false; }
};

// Positions in the stored records.
constexpr size_t kUserName = 2, kFirstName = 91, kPassword = 269, kGroupIndex = 332, kGroupName = 336;
constexpr size_t kProfileState = 1, kMinWeight = 4, kMinWeightUnit = 24, kCalibrationDate = 254, kColor = 268;
constexpr uint32_t kMilligram = 3, kPercent = 27;

class ActivityLog : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    uint8_t general[14] = {};
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, general, sizeof general);
    UTL_DataOwner_C::Instance()->CacheUserData(60027, value.get(), sizeof general);
  }

  static void Store(const Activity& activity) {
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    std::memcpy(record->bytes, &activity.record, sizeof activity.record);
    ASSERT_EQ(History()->StoryOneHistory(CFG_HISTORY_ACTIVITY, record->bytes), 1);
  }

  static Lines HeaderLines() {
    return {Heading("ACTIVITY LOG"), Right("2026-12-17 - 12:00:00"), Pair("User name", "---"),
            Pair("Type", "---"),     Pair("Balance ID", "---"),      Pair("SNR", "---"),
            Pair("SW", "1.2.1")};
  }
};

CFG_Test_Weight_ST Single(const char* name) {
  CFG_Test_Weight_ST weight;
  std::memset(static_cast<void*>(&weight), 0, sizeof weight);
  weight.isUsed = 1;
  weight.isSingle = 1;
  std::strncpy(weight.weightName, name, sizeof weight.weightName - 1);
  std::strcpy(weight.nominal, "100");
  return weight;
}

CFG_Test_Weight_ST Combined(const char* name, uint16_t mask, std::vector<const char*> members) {
  CFG_Test_Weight_ST weight;
  std::memset(static_cast<void*>(&weight), 0, sizeof weight);
  weight.isUsed = 1;
  std::strncpy(weight.combinedName, name, sizeof weight.combinedName - 1);
  weight.memberMask = mask;
  for (size_t i = 0; i < members.size(); ++i) std::strcpy(weight.memberNames[i] + 1, members[i]);
  return weight;
}

CFG_TestPoint_Param_ST Point(const char* control, const char* warning, uint32_t limitUnit) {
  CFG_TestPoint_Param_ST point{};
  std::strcpy(point.nominal, "200");
  std::strcpy(point.controlLimit, control);
  std::strcpy(point.warningLimit, warning);
  point.limitUnit = limitUnit;
  return point;
}

// ---- The whole log ----

TEST_F(ActivityLog, GoldenLog) {
  TestSupport::RegisterUserPassword("SECRET-OLD");
  uint8_t day = 1;
  auto next = [&day](Activity activity) {
    activity.When(At(day++, 9, 30));
    Store(activity);
  };
  next(Activity(0, 0, 0).New(kProfileState, uint8_t{1}));
  next(Activity(0, 0, 9).New(kProfileState, uint8_t{1}));
  next(Activity(1, 2).New(0, Single("TW1")));
  CFG_Test_Weight_ST identified = Single("TW1");
  std::strcpy(identified.weightId, "A-1");
  next(Activity(1, 3).Old(0, Single("TW1")).New(0, identified));
  next(Activity(1, 4).Old(0, identified));
  next(Activity(1, 2).New(0, Combined("CW", 3, {"TW1", "TW2"})));
  next(Activity(1, 3).Old(0, Combined("CW", 3, {"TW1", "TW2"})).New(0, Combined("CW", 7, {"TW1", "TW2", "TW3"})));
  next(Activity(1, 4).Old(0, Combined("CW", 7, {"TW1", "TW2", "TW3"})));
  next(Activity(4, 3).Old(0, ClockOf(2026, 5, 1, 8, 0)).New(0, ClockOf(2026, 5, 2, 9, 45)));
  next(Activity(6, 9));
  next(Activity(9, 3, 1).BothText(kUserName, "operator1").OldText(kPassword, "SECRET-OLD").NewText(kPassword, "NEW"));
  next(Activity(12, 0));
  next(Activity(12, 1));
  next(Activity(13, 2, 2).NewText(kUserName, "bob"));
  next(Activity(13, 3, 2).BothText(kUserName, "bob").NewText(kFirstName, "Bob"));
  next(Activity(13, 4, 2).OldText(kUserName, "bob"));
  next(Activity(14, 3, 1).BothText(0, "Lab").New(91, uint8_t{1}));
  next(Activity(16)
           .New(199, uint8_t{1})
           .Old(200, Utilities::SYS_Time_ST{8, 0, 0, 0})
           .New(200, Utilities::SYS_Time_ST{9, 30, 0, 0}));
  next(Activity(17).Both(0, uint32_t{2}).OldText(4, "P2").NewText(4, "P2b"));
  // Every row of the sensitivity test.
  CFG_Schedule_Frequence_Setting_ST weekly{};
  weekly.frequency = 1;
  weekly.weekdays = 1;
  weekly.startTime = {8, 0, 0, 0};
  weekly.reminderHours = 24;
  weekly.occurrence = 1;
  CFG_Schedule_Frequence_Setting_ST monthly = weekly;
  monthly.planned = 1;
  monthly.frequency = 3;
  monthly.preferredDay = 2;
  monthly.startTime = {9, 0, 0, 0};
  monthly.reminderHours = 48;
  monthly.occurrence = 2;
  CFG_TestPoint_Param_ST point2 = Point("1", "", kMilligram);
  point2.warningLimitOn = 1;
  std::strcpy(point2.warningLimit, "2");
  point2.weightClass = 1;
  std::strcpy(point2.nominal, "100");
  next(Activity(18)
           .Old(0, uint32_t{1})
           .OldText(4, "P1")
           .New(0, uint32_t{2})
           .NewText(4, "P2")
           .New(286, uint8_t{1})
           .Old(152, Point("0.1", "", kPercent))
           .New(152,
                [] {
                  CFG_TestPoint_Param_ST point = Point("0.2", "0.1", kPercent);
                  std::strcpy(point.nominal, "500");
                  point.weightClass = 3;
                  point.warningLimitOn = 1;
                  return point;
                }())
           .New(216, uint8_t{1})
           .Old(220, Point("", "", kMilligram))
           .New(220, point2)
           .New(284, uint8_t{1})
           .New(285, uint8_t{2})
           .Old(288, weekly)
           .New(288, monthly));
  next(Activity(19).Old(152, uint8_t{5}).New(152, uint8_t{10}));
  next(Activity(20).Old(220, weekly).New(220, monthly));
  for (const uint32_t action : {6U, 7U, 8U, 10U}) next(Activity(21, action));
  next(Activity(22, 3, 0, ""));
  next(Activity(23).Old(0, uint8_t{1}).New(0, uint8_t{2}));
  next(Activity(24, 0));
  next(Activity(25).Old(0, uint16_t{4}).New(0, uint16_t{2}).New(2, uint16_t{1}));
  next(Activity(40));

  Lines lines;
  H::FormatActivityHistory(PUB_HistoryFilterData_ST{}, lines);
  EXPECT_EQ(Joined(lines), Golden("activity_log.txt"));
  EXPECT_EQ(Joined(lines).find("SECRET"), std::string::npos);
}

TEST_F(ActivityLog, EmptyLogAndUnprintedKinds) {
  Lines lines;
  H::FormatActivityHistory(PUB_HistoryFilterData_ST{}, lines);
  EXPECT_EQ(lines, HeaderLines());
  Store(Activity(2, 3, 0, ""));
  lines.clear();
  H::FormatActivityHistory(PUB_HistoryFilterData_ST{}, lines);
  EXPECT_EQ(lines, (HeaderLines() + Lines{Right("2026-05-06 - 10:15:00"), Pair("User name", "---")}));
}

TEST_F(ActivityLog, ThePrinterChannelBuildsTypeFiftyOne) {
  Store(Activity(2, 3, 0, ""));
  const PUB_HistoryFilterData_ST filter{};
  Lines direct;
  H::FormatActivityHistory(filter, direct);
  Lines printed;
  PUB_PrinterPrintout(51, reinterpret_cast<const uint8_t*>(&filter), sizeof filter, printed);
  EXPECT_EQ(printed, direct);
}

TEST_F(ActivityLog, FiltersSelectTheirEntries) {
  Store(Activity(24, 0, 0, "Anna").When(At(1, 8, 0)));
  Store(Activity(6, 9, 0, "").When(At(3, 8, 0)));
  Store(Activity(12, 0, 0, "Bob").When(At(5, 8, 0)));
  auto titles = [](const PUB_HistoryFilterData_ST& filter) {
    Lines lines;
    H::FormatActivityHistory(filter, lines);
    Lines found;
    for (const std::string& line : lines)
      if (line.rfind("BALANCE", 0) == 0 || line.rfind("USER MANAGEMENT", 0) == 0) found.push_back(line);
    return found;
  };
  PUB_HistoryFilterData_ST range{};
  range.filterType = 1;
  range.rangeStart = At(2, 0, 0);
  range.rangeEnd = At(5, 8, 0);
  EXPECT_EQ(titles(range), (Lines{"USER MANAGEMENT ACTIVATE", Heading("BALANCE RESET")}));
  const Names names = {"Anna", "---"};
  PUB_HistoryFilterData_ST users{};
  users.filterType = 2;
  users.userNames = &names;
  users.userNameCount = 2;
  EXPECT_EQ(titles(users), (Lines{Heading("BALANCE RESET"), Heading("BALANCE POWER ON")}));
}

// ---- Simple entries, groups and users ----

TEST_F(ActivityLog, SimpleEntries) {
  const Lines none = {Pair("Name", "---"), Pair("Key", "---")};
  for (const Entry entry : {&H::FormatUserManagementActivity, &H::FormatResetActivity, &H::FormatBalanceBlockedActivity,
                            &H::FormatPowerOnActivity})
    EXPECT_EQ(Body(entry, Activity(21, 8).NewText(0, "x")), none);
  // The password data of both sides holds a marker that must never reach the lines.
  TestSupport::RegisterUserPassword("MARKER");
  const Activity password =
      Activity(9).BothText(kUserName, "operator1").OldText(kPassword, "MARKER").NewText(kPassword, "MARKER2");
  const Lines lines = Body(&H::FormatMasterPasswordActivity, password);
  EXPECT_EQ(lines, (Lines{Pair("Name", "User"), Pair("Key", "operator1")}));
  EXPECT_EQ(Joined(lines).find("MARKER"), std::string::npos);
}

TEST_F(ActivityLog, GroupAndUserRows) {
  struct Case {
    const char* what;
    Entry entry;
    Activity activity;
    Lines expected;
  };
  const Lines group = {Pair("Name", "Group"), Pair("Key", "Lab")};
  const Lines user = {Pair("Name", "User"), Pair("Key", "anna")};
  const Case cases[] = {
      {"run tests granted", &H::FormatRoleSettingActivity, Activity(14).BothText(0, "Lab").New(91, uint8_t{1}),
       group + Block("Run tests", "Inactive", "Active")},
      {"renamed", &H::FormatRoleSettingActivity, Activity(14).OldText(0, "Lab").NewText(0, "QC"),
       group + Block("Group name", "Lab", "QC")},
      {"counting before factor", &H::FormatRoleSettingActivity,
       Activity(14).BothText(0, "Lab").New(102, uint8_t{1}).New(106, uint8_t{1}),
       group + Block("Counting", "Inactive", "Active") + Block("Factor weighing", "Inactive", "Active")},
      {"valid byte is no right", &H::FormatRoleSettingActivity, Activity(14).BothText(0, "Lab").New(111, uint8_t{1}),
       group},
      {"new user", &H::FormatUserSettingActivity, Activity(13, 2).NewText(kUserName, "anna").New(0, uint8_t{1}), user},
      {"deleted user", &H::FormatUserSettingActivity, Activity(13, 4).OldText(kUserName, "anna").New(0, uint8_t{1}),
       user},
      {"first name", &H::FormatUserSettingActivity,
       Activity(13).BothText(kUserName, "anna").NewText(kFirstName, "Anna"), user + Block("First name", "---", "Anna")},
      {"moved", &H::FormatUserSettingActivity,
       Activity(13)
           .BothText(kUserName, "anna")
           .New(kGroupIndex, uint32_t{1})
           .OldText(kGroupName, "Admin")
           .NewText(kGroupName, "Lab"),
       user + Block("Assigned group", "Admin", "Lab")},
      {"renamed user and password", &H::FormatUserSettingActivity,
       Activity(13).OldText(kUserName, "anna").NewText(kUserName, "ann").New(1, uint8_t{1}).NewText(kPassword, "PW"),
       user},
      {"other action: no key line", &H::FormatUserSettingActivity,
       Activity(13, 0).BothText(kUserName, "anna").NewText(kFirstName, "Anna"),
       Lines{Pair("Name", "User")} + Block("First name", "---", "Anna")},
      {"active and language", &H::FormatUserSettingActivity,
       Activity(13).BothText(kUserName, "anna").New(0, uint8_t{1}).New(428, int32_t{1}),
       user + Block("Active", "OFF", "ON") + Block("User language", "English", "Deutsch")},
  };
  for (const Case& c : cases) EXPECT_EQ(Body(c.entry, c.activity), c.expected) << c.what;
}

// ---- Date, time and weighing profiles ----

TEST_F(ActivityLog, DateTimeAndProfileRows) {
  struct Case {
    const char* what;
    Entry entry;
    Activity activity;
    Lines expected;
  };
  const Lines profile = {Pair("Name", "Weighing profile"), Pair("Key", "Weighing profile 1")};
  const Case cases[] = {
      {"profile 1 state", &H::FormatWeighingProfileActivity, Activity(0, 0).New(kProfileState, uint8_t{1}),
       profile + Block("Weighing profile 1 state", "Inactive", "Active")},
      {"profile 10 state", &H::FormatWeighingProfileActivity, Activity(0, 0, 9).New(kProfileState, uint8_t{1}),
       Lines{Pair("Name", "Weighing profile"), Pair("Key", "Weighing profile 10"), "Weighing profile 10 stat", "e",
             Pair("- Old", "Inactive"), Pair("- New", "Active")}},
      {"smallest net weight set", &H::FormatWeighingProfileActivity, Activity(0).NewText(kMinWeight, "0.5"),
       profile + Block("Smallest net weight", "---", "0.5 g")},
      {"smallest net weight unit", &H::FormatWeighingProfileActivity,
       Activity(0).BothText(kMinWeight, "0.5").New(kMinWeightUnit, kMilligram),
       profile + Block("Smallest net weight", "0.5 g", "0.5 mg")},
      {"calibration date cleared", &H::FormatWeighingProfileActivity,
       Activity(0).Old(kCalibrationDate, Utilities::SYS_Date_ST{10, 5, 2026}),
       profile + Block("Calibration date", "2026-05-10", "---")},
      {"colour 7", &H::FormatWeighingProfileActivity, Activity(0).New(kColor, int32_t{7}),
       profile + Block("Indicator color", "White", "")},
      {"unchanged", &H::FormatWeighingProfileActivity, Activity(0).BothText(28, "P1"), profile},
      {"date and time", &H::FormatDateTimeActivity,
       Activity(4).Old(0, ClockOf(2026, 5, 1, 8, 0)).New(0, ClockOf(2026, 5, 2, 9, 45)),
       Lines{Pair("Name", "Date/Time"), Pair("Key", "---"), Heading("Date/Time"), "- Old",
             Right("2026-05-01 - 08:00:00"), "- New", Right("2026-05-02 - 09:45:00")}},
  };
  for (const Case& c : cases) EXPECT_EQ(Body(c.entry, c.activity), c.expected) << c.what;
}

TEST_F(ActivityLog, OutOfRangeValueTextsWarnOnce) {
  struct Case {
    std::function<std::string()> text;
    const char* warning;
  };
  const Case cases[] = {
      {[] { return H::adapterTagColorString(static_cast<BAL_Tolerance_Profile_Color_E>(7)); },
       "###unknow tag color error !!! "},
      {[] { return H::adapteWeighingModeString(3); }, "###unknow M01 name error !!! "},
      {[] { return H::adapterValueReleaseString(5); }, nullptr},
      {[] { return H::adapterAdjustmentStrategyStr(static_cast<APP_AdjustmentConfig_E>(3)); }, nullptr},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.text(), "");
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    if (c.warning == nullptr) {
      EXPECT_EQ(log.find("###"), std::string::npos) << log;
      continue;
    }
    const size_t at = log.find(c.warning);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("###", at + 3), std::string::npos) << log;
  }
}

TEST_F(ActivityLog, DateFormatNameStaysUntranslated) {
  GermanFormat german;
  ASSERT_TRUE(QCoreApplication::installTranslator(&german));
  const Lines lines =
      Body(&H::FormatDateTimeFormatActivity, Activity(26).Old(0, uint16_t{4}).New(0, uint16_t{2}).New(2, uint16_t{1}));
  QCoreApplication::removeTranslator(&german);
  EXPECT_EQ(lines, (Lines{Pair("Name", "Date/Time format"), Pair("Key", "---"), Heading("Datum/Zeit-Format"),
                          Pair("- Old", "YYYY-MM-DD - 24:MM"), Pair("- New", "DD.MM.YYYY - 12:MM")}));
}

// ---- Adjustment and routine-test configuration ----

TEST_F(ActivityLog, AdjustmentRows) {
  struct Case {
    const char* what;
    Entry entry;
    Activity activity;
    Lines expected;
  };
  const Lines internal = {Pair("Name", "Adjustment"), Pair("Key", "Internal adjustment")};
  CFG_Test_Weight_ST unitOnly = Single("TW1");
  unitOnly.actualUnit = kMilligram;
  CFG_Test_Weight_ST dated = Single("TW1");
  dated.calibrationDate = {1, 6, 2026};
  const Case cases[] = {
      {"created", &H::FormatTestWeightActivity, Activity(1, 2).New(0, Single("TW1")),
       Lines{Pair("Name", "Test weight"), Pair("Key", "TW1")}},
      {"other action: name line only", &H::FormatTestWeightActivity, Activity(1, 0).Both(0, Single("TW1")),
       Lines{Pair("Name", "Test weight")}},
      {"actual unit alone", &H::FormatTestWeightActivity, Activity(1).Old(0, Single("TW1")).New(0, unitOnly),
       Lines{Pair("Name", "Test weight"), Pair("Key", "TW1")} + Block("Actual weight", "---", "---")},
      {"next calibration cleared", &H::FormatTestWeightActivity, Activity(1).Old(0, dated).New(0, Single("TW1")),
       Lines{Pair("Name", "Test weight"), Pair("Key", "TW1")} + Block("Next calibration date", "2026-06-01", "---")},
      {"start time 2", &H::FormatInternalAdjustmentActivity,
       Activity(16)
           .New(199, uint8_t{1})
           .Old(200, Utilities::SYS_Time_ST{8, 0, 0, 0})
           .New(200, Utilities::SYS_Time_ST{9, 30, 0, 0}),
       internal + Block("Start time 2 state", "Inactive", "Active") + Block("Start time 2", "08:00", "09:30")},
      {"warning limit cleared", &H::FormatInternalAdjustmentActivity, Activity(16).OldText(156, "0.5"),
       internal + Block("Warning limit", "+/-0.5 %", "---")},
      {"external name alone", &H::FormatExternalAdjustmentActivity, Activity(17).OldText(4, "P1").NewText(4, "P2"),
       Lines{Pair("Name", "Adjustment"), Pair("Key", "External adjustment")}},
      {"strategy", &H::FormatAdjustmentStrategyActivity, Activity(23).Old(0, uint8_t{0}).New(0, uint8_t{2}),
       Lines{Pair("Name", "Adjustment"), Pair("Key", "---"), Heading("Adjustment strategy"),
             Pair("- Old", "No adjustment"), "- New", Right("External adjustment")}},
  };
  for (const Case& c : cases) EXPECT_EQ(Body(c.entry, c.activity), c.expected) << c.what;
}

TEST_F(ActivityLog, RoutineTestRows) {
  struct Case {
    const char* what;
    Entry entry;
    Activity activity;
    Lines expected;
  };
  const Lines sensitivity = {Pair("Name", "Routine test"), Pair("Key", "Sensitivity test")};
  const Lines repeatability = {Pair("Name", "Routine test"), Pair("Key", "Repeatability test")};
  const Lines eccentricity = {Pair("Name", "Routine test"), Pair("Key", "Eccentricity test")};
  CFG_Schedule_Frequence_Setting_ST weekly{};
  weekly.frequency = 1;
  weekly.weekdays = 1;
  CFG_Schedule_Frequence_Setting_ST monthly = weekly;
  monthly.frequency = 3;
  monthly.preferredDay = 3;
  CFG_TestPoint_Param_ST classed = Point("", "", kPercent);
  classed.weightClass = 2;
  const Case cases[] = {
      {"unchanged", &H::FormatSensitivityActivity, Activity(18).Both(152, Point("0.1", "", kPercent)), sensitivity},
      {"profile name alone", &H::FormatSensitivityActivity, Activity(18).OldText(4, "P1").NewText(4, "P2"),
       sensitivity},
      {"limit unit mg to percent", &H::FormatRepeatabilityActivity,
       Activity(19).Old(156, Point("5", "", kMilligram)).New(156, Point("5", "", kPercent)),
       repeatability + Block("Control limit", "+/-5 mg", "+/-5 %")},
      {"warning limit set", &H::FormatRepeatabilityActivity,
       Activity(19).Old(156, Point("", "", kPercent)).New(156, Point("", "0.2", kPercent)),
       repeatability + Block("Warning limit", "---", "+/-0.2 %")},
      {"test point 2 off, class changed", &H::FormatSensitivityActivity,
       Activity(18).Old(220, Point("", "", kPercent)).New(220, classed),
       sensitivity + Lines{"Test point 2 - Weight cl", "ass", Pair("- Old", "Own"), Pair("- New", "E2")}},
      {"weekly to monthly", &H::FormatEccentricityActivity, Activity(20).Old(220, weekly).New(220, monthly),
       eccentricity + Block("Planning type", "Weekly", "Monthly") + Block("Preferred day", "Monday", "Wednesday")},
      {"repetitions", &H::FormatRepeatabilityActivity, Activity(19).Old(152, uint8_t{5}).New(152, uint8_t{10}),
       repeatability + Block("Number of repetitions", "5", "10")},
  };
  for (const Case& c : cases) EXPECT_EQ(Body(c.entry, c.activity), c.expected) << c.what;
}

}  // namespace
}  // namespace BusinessTest
