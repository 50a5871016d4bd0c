// The report builder base through the basic weighing report: the header and footer
// texts, the balance block, the general settings lines, the result line with its value
// forms, the quality and detail lines and the statistics, over the report switches, the
// weight record and the approval, as the records handed to the document and as drawn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/system/core/SYS_CurrentUser.h"

namespace PdfTest {
namespace {

using namespace BalanceBusiness;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Stores settings and weights, builds a basic weighing report from them and checks the text
// records of its blocks as well as the placed texts on the page. A case changes the shared
// settings, sample or result and the stored device state; Build() then saves the settings and
// generates the file, and the check reads m_blocks and layout. That order matters, because a
// change made after Build() no longer reaches the report. The large table restores its starting
// values before a case and clears the histories after it; the tests below it cover the sample
// count limits, the default profile and texts without a terminator.
std::string Now() { return PUB_PrinterFormatter_C::AdapterClockStr(BusinessTest::ClockOf(2026, 12, 17)); }

// Public: the cases of a table reach it through a reference.
class ReportBase : public ReportFixture {
 public:
  using ReportFixture::m_blocks;
  using ReportFixture::StoreAdjustment;
  using ReportFixture::StoreRoutineTest;

 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    // A failed ASSERT in the base returns from the base's SetUp alone, so without this check the
    // setup would go on with a half-prepared fixture.
    if (HasFatalFailure()) return;
    settings = DefaultSettings();
    sample = Published(12.34);
  }
  // The basic weighing report of the sample (series off) or of the result (series on).
  bool Build() {
    // Has to happen before the builder generates: the report takes its settings from the storage,
    // not from this member.
    StoreSettings(APP_TYPE_WEIGHING, settings);
    // Records and calls are collected over the life of the fixture, and a test may build many
    // reports, so both start empty for each one.
    m_blocks.Clear();
    m_calls.clear();
    // Wraps the real builder so that its blocks land in m_blocks and its drawing calls in m_calls.
    Recorded<PDF_BasicWeighing_Builder_C> builder(m_blocks, &m_calls);
    // The same switch that the report reads also decides which data the builder receives, so the
    // two can't disagree.
    if (settings.general.measurementSeriesOn != 0)
      builder.setResultsSamplesSeriesOn(result);
    else
      builder.SetSingleSampleSeriesOff(sample);
    // As the report entry holds it while it builds.
    PUB_PdfFormatApplication_C::m_pAppBuilder = &builder;
    const bool saved = builder.GeneratePdfFile(ReportPath("report.pdf"));
    // The pointer is static and the builder a local variable; it would dangle once this method
    // returns.
    PUB_PdfFormatApplication_C::m_pAppBuilder = nullptr;
    // Needs the document, which belongs to the builder, and so has to run before the builder goes
    // out of scope.
    layout = Layout(m_calls, builder.document());
    return saved;
  }

 public:
  // Switches to a series report with statistics and fills in the result. The statistic texts are
  // fixed and not worked out from the counter: the sum reads 24.68 g for 1 sample as well as for
  // 999.
  void Series(uint16_t counter) {
    settings.general.measurementSeriesOn = 1;
    settings.general.statisticsOn = 1;
    // Zeroing everything first also ends the texts that aren't set below. The cast to void* tells
    // the compiler that overwriting the struct bytewise is intended.
    std::memset(static_cast<void*>(&result), 0, sizeof result);
    result.sampleCount = counter;
    result.resultNumber = counter;
    std::strcpy(result.statistics.average, "12.34 g");
    std::strcpy(result.statistics.sum, "24.68 g");
    std::strcpy(result.statistics.minimum, "12.30 g");
    std::strcpy(result.statistics.maximum, "12.38 g");
    std::strcpy(result.statistics.range, "0.08 g");
    std::strcpy(result.statistics.deviation, "0.05 g");
    std::strcpy(result.statistics.relativeDeviation, "0.46 %");
  }
  std::vector<std::string> Header() const { return m_blocks.Block("header"); }
  std::vector<std::string> ResultBlock() const { return m_blocks.Block("result"); }

  Settings settings;
  PUB_SingleSample_ST sample{};
  PUB_ApplicationResultData_ST result{};
  // The placed texts of the latest report, replaced by each Build().
  std::vector<std::string> layout;
};

// arrange runs before the report is built and check after it. Both receive the fixture by
// reference and can reach just its public part.
struct Case {
  const char* name;
  std::function<void(ReportBase&)> arrange;
  std::function<void(ReportBase&)> check;
};

TEST_F(ReportBase, SwitchesWeightsAndApproval) {
  // Worked out once and captured by value in the checks that compare the report's own time.
  const std::string now = Now();
  const Case cases[] = {
      {"all switches off", [](ReportBase&) {},
       [now](ReportBase& t) {
         // With no other block switched on, the result is the first one and takes the opening
         // position 219.50. The heads also show that the file was saved.
         EXPECT_THAT(t.m_blocks.Heads(), ElementsAre("header", "result @219.50 Result", "save ok"));
         // Even without any switch the creation time is recorded, and the bar carries the
         // measurement name alone, with no separator for the missing title.
         EXPECT_THAT(t.Header(), ElementsAre("title: ", "line2: Weighing measurement", "bar: Weighing measurement",
                                             "line3: ", "signature: 0", "right: ", "created: " + now));
         EXPECT_THAT(t.ResultBlock(), ElementsAre("line Gross weight |  | 12.34 g"));
         // Only the measurement name stands under the header rule; the result opens
         // the page at 219.5.
         EXPECT_THAT(t.layout, Contains(LayoutRightText(false, 10, "black", 176, 235.5f, "Weighing measurement")));
         // The heading's baseline lies 2.75 above the position at which its block starts: 219.5 +
         // 2.75 = 222.25.
         EXPECT_THAT(t.layout, Contains(LayoutText(true, 12, "black", 22, 222.25f, "Result")));
         EXPECT_THAT(t.layout, Not(Contains(HasSubstr("\"Balance\""))));
         EXPECT_THAT(t.layout, Not(Contains(HasSubstr("User"))));
       }},
      {"header date/time off, the footer's on", [](ReportBase&) { SetReport({PUB_REPORT_FOOTER_DATE_TIME_ON}); },
       [now](ReportBase& t) {
         // The footer switch alone is enough to put the time behind the measurement name. In the
         // next case the header switch does the same, and there the right footer text stays empty.
         EXPECT_THAT(t.Header(), Contains("line2: Weighing measurement " + now));
         EXPECT_THAT(t.Header(), Contains("right: Date/time of result: " + now));
         EXPECT_THAT(t.Header(), Contains("created: " + now));
       }},
      {"title, header date/time, signature",
       [](ReportBase&) {
         // The second argument is the title. With it the bar joins both texts as "Lab 3 | Weighing
         // measurement".
         SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_FOOTER_SIGNATURE_ON},
                   "Lab 3");
       },
       [now](ReportBase& t) {
         EXPECT_THAT(t.Header(), ElementsAre("title: Lab 3", "line2: Weighing measurement " + now,
                                             "bar: Lab 3 | Weighing measurement", "line3: ", "signature: 1",
                                             "right: ", "created: " + now));
       }},
      {"user switch on, user management off",
       [](ReportBase&) {
         // The name is set on purpose: the line stays empty because of the switched-off user
         // management and not for want of a user.
         SetReport({PUB_REPORT_HEADER_USER_ON});
         SetUserManagement(false);
         SYS_CurrentUser_C::SetCurrentUserName("Maria Keller");
       },
       [](ReportBase& t) { EXPECT_THAT(t.Header(), Contains("line3: ")); }},
      {"user management on, nobody logged in",
       [](ReportBase&) {
         SetReport({PUB_REPORT_HEADER_USER_ON});
         SetUserManagement(true);
       },
       [](ReportBase& t) {
         // With user management on, a missing user is shown as "---", so the line is present in
         // the report either way.
         EXPECT_THAT(t.Header(), Contains("line3: User: ---"));
         EXPECT_THAT(t.layout, Contains(LayoutRightText(false, 10, "black", 176, 231.0f, "User: ---")));
       }},
      {"user management on, a user logged in",
       [](ReportBase&) {
         SetReport({PUB_REPORT_HEADER_USER_ON});
         SetUserManagement(true);
         SYS_CurrentUser_C::SetCurrentUserName("Maria Keller");
       },
       [](ReportBase& t) { EXPECT_THAT(t.Header(), Contains("line3: User: Maria Keller")); }},
      {"zero tare: a gross weight without tare and gross lines",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
         // The arguments begin with net and tare. With a tare of 0 net and gross are equal, so the
         // weight is labelled gross and the two detail lines are dropped although their switch is
         // on.
         t.sample.weight = Weight(12.34, 0, 1);
       },
       [](ReportBase& t) { EXPECT_THAT(t.ResultBlock(), ElementsAre("line Gross weight |  | 12.34 g")); }},
      {"tare on the pan",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
         t.sample.weight = Weight(10, 2.5, 1);
       },
       [](ReportBase& t) {
         // Gross is net plus tare: 10 + 2.5 = 12.50 g. As soon as there is a tare, the main line
         // is labelled "Net weight".
         EXPECT_THAT(t.ResultBlock(), ElementsAre("line Net weight |  | 10.00 g", "detail Tare weight: 2.50 g",
                                                  "detail Gross weight: 12.50 g"));
       }},
      {"unstable and pretared",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
         t.sample.weight = Weight(10, 2, 2, false);
       },
       [](ReportBase& t) {
         // Both marks appear on the net line. The gross line, 10 + 2 = 12 g, carries the D without
         // the asterisk, and the tare line has neither.
         EXPECT_THAT(t.ResultBlock(), ElementsAre("line Net weight |  | D * 10.00 g", "detail Tare weight: 2.00 g",
                                                  "detail Gross weight: D 12.00 g"));
       }},
      {"approved, brackets on, digit count 0",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
         // The brackets setting is on, but this mode has no digit to bracket, so the weights look
         // the same as without approval.
         SetLftMode(2);
         SetApprovalBrackets(true);
         t.sample.weight = Weight(10, 2, 2, false);
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.ResultBlock(), Contains("line Net weight |  | D * 10.00 g"));
         EXPECT_THAT(t.ResultBlock(), Contains("detail Gross weight: D 12.00 g"));
       }},
      {"approved, brackets on, one digit",
       [](ReportBase&) {
         // This mode brackets one digit, the last: 12.34 becomes 12.3(4). The next case keeps the
         // mode and turns the brackets off, which shows that both are needed.
         SetLftMode(5);
         SetApprovalBrackets(true);
       },
       [](ReportBase& t) { EXPECT_THAT(t.ResultBlock(), ElementsAre("line Gross weight |  | 12.3(4) g")); }},
      {"approved, brackets off",
       [](ReportBase&) {
         SetLftMode(5);
         SetApprovalBrackets(false);
       },
       [](ReportBase& t) { EXPECT_THAT(t.ResultBlock(), ElementsAre("line Gross weight |  | 12.34 g")); }},
      {"sample date/time, identifications, quality",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_BREVOLT_STATE_ON,
                    PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_LEVEL_STATE_ON});
         // Entry 3 is the sample ID. It is printed first and under its fixed label; the
         // description stored with it doesn't appear.
         SetId(t.sample.identifications.entries[3], "ignored", "S-17");
         SetId(t.sample.identifications.entries[0], "Batch", "B 7", 1);
         // Type 0 keeps this entry out of the sample's lines, while entry 0 with type 1 is
         // printed.
         SetId(t.sample.identifications.entries[1], "Order", "O 1", 0);  // a series identification
         // The four fields use different codes for good and bad, and each is translated by itself:
         // here 1, 2 and 0 give a bad state and 3 a good one. The bad ones end in [1], the good
         // one doesn't.
         t.sample.resultState = 1;
         t.sample.minimumWeightState = 2;
         t.sample.toleranceState = 3;
         t.sample.levelState = 0;
       },
       [](ReportBase& t) {
         // One minute before noon, so a report that printed its own creation time here instead of
         // the sample's would be noticed.
         const std::string stamp = PUB_PrinterFormatter_C::AdapterClockStr(BusinessTest::ClockOf(2026, 12, 17, 11, 59));
         EXPECT_THAT(t.ResultBlock(),
                     ElementsAre("id Sample ID: S-17", "id Batch: B 7", "line Gross weight | " + stamp + " | 12.34 g",
                                 "quality Result state: Not OK [1]",
                                 "quality Smallest net weight state: Below smallest net weight [1]",
                                 "quality Tolerance state: OK", "quality Level state: Out of level [1]"));
       }},
      {"info weight needs the application's switch too",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_INFO_WEIGHT_ON});
         // The report switch is on, so the missing line is due to this setting alone.
         t.settings.general.secondaryUnitOn = 0;
       },
       [](ReportBase& t) { EXPECT_THAT(t.ResultBlock(), ElementsAre("line Gross weight |  | 12.34 g")); }},
      {"unreadable balance ID, no adjustment carried out",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_BALANCE_ID_ON, PUB_REPORT_ADJUST_DATE_TIME_ON});
         // State 2 isn't an adjustment carried out, so the report shows "---" although the history
         // has an entry.
         t.StoreAdjustment(2, BusinessTest::ClockOf(2026, 12, 1));
       },
       [](ReportBase& t) {
         // The balance block now takes the opening position, and the result moves down below it.
         EXPECT_THAT(t.m_blocks.Heads(), Contains("balance @219.50 Balance"));
         EXPECT_THAT(t.m_blocks.Block("balance"), ElementsAre("id Balance ID: ---", "quality Last adjustment: ---"));
         // The result follows 24 below where the balance block ended.
         EXPECT_THAT(t.m_blocks.Heads(), Contains(HasSubstr("result @")));
       }},
      {"balance identity, the newest adjustment carried out",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_BALANCE_TYPE_ON, PUB_REPORT_BALANCE_ID_ON, PUB_REPORT_BALANCE_SNR_ON,
                    PUB_REPORT_SOFTWARE_VERSION_ON, PUB_REPORT_ADJUST_DATE_TIME_ON});
         // The ID is put together from both parts: the type up to the slash, a hyphen and the
         // serial number with its leading zeros. The loop doesn't take this identity back, so the
         // case that expects an unreadable ID has to stay ahead of this one.
         SetBalanceIdentity("QB224/01", "0012345678");
         t.StoreAdjustment(1, BusinessTest::ClockOf(2026, 11, 2, 8, 15));
         // Stored last and dated later, yet passed over: the report looks for the newest entry
         // with state 1, not for the newest entry.
         t.StoreAdjustment(3, BusinessTest::ClockOf(2026, 12, 1));  // cancelled, newer
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"),
                     ElementsAre("id Balance type: QB224/01", "id Balance ID: QB224-0012345678",
                                 "id Balance serial number: 0012345678", "id Software version: 1.2.1",
                                 "quality Last adjustment: " + PUB_PrinterFormatter_C::AdapterClockStr(
                                                                   BusinessTest::ClockOf(2026, 11, 2, 8, 15))));
       }},
      {"no routine test yet", [](ReportBase&) { SetReport({PUB_REPORT_ROUTINE_TEST_INFO_ON}); },
       [](ReportBase& t) {
         // Without a stored test the three lines remain and show "---" each.
         EXPECT_THAT(t.m_blocks.Block("balance"),
                     ElementsAre("quality Last routine tests: ---", "quality Name: ---", "quality Result: ---"));
       }},
      {"a repeatability test failed out of level",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_ROUTINE_TEST_INFO_ON});
         // Kind 2 is printed as RP and state 4 as Failed; the next case covers kind 1, EC, and
         // state 3, Cancelled.
         t.StoreRoutineTest(2, 4, BusinessTest::ClockOf(2026, 12, 3, 9, 0));
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"),
                     ElementsAre("quality Last routine tests: " +
                                     PUB_PrinterFormatter_C::AdapterClockStr(BusinessTest::ClockOf(2026, 12, 3, 9, 0)),
                                 "quality Name: RP", "quality Result: Failed"));
       }},
      {"an eccentricity test cancelled",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_ROUTINE_TEST_INFO_ON});
         t.StoreRoutineTest(1, 3, BusinessTest::ClockOf(2026, 12, 3, 9, 0));
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"), Contains("quality Name: EC"));
         EXPECT_THAT(t.m_blocks.Block("balance"), Contains("quality Result: Cancelled"));
       }},
      {"target off",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_APP_SETTINGS_ON});
         t.settings.target.targetWeightOn = false;
         // Left on to show that a switched-off target hides the tolerance line as well.
         t.settings.target.toleranceSymmetric = true;
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Heads(), Contains("settings @219.50 Application settings"));
         EXPECT_THAT(t.m_blocks.Block("settings"), ElementsAre("Target weight: Inactive"));
       }},
      {"symmetric tolerance of 2.5 %",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_APP_SETTINGS_ON});
         t.settings.target.targetWeightOn = true;
         t.settings.target.targetWeight = 100;
         // One value for both directions gives a single "+/-" line; the separate upper and lower
         // lines don't appear.
         t.settings.target.toleranceSymmetric = true;
         t.settings.target.tolerance = 2.5;
         t.settings.target.toleranceInPercent = true;
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("settings"), ElementsAre("Target weight: 100.00 g", "+/-Tolerances: 2.5 %"));
       }},
      {"upper tolerance as a weight, lower one off",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_APP_SETTINGS_ON});
         t.settings.target.targetWeightOn = true;
         t.settings.target.targetWeight = 50;
         // Upper and lower tolerance have switches of their own. The one left off is still listed,
         // as "Inactive", and the value is printed in grams because percent isn't selected.
         t.settings.target.toleranceUpperOn = true;
         t.settings.target.toleranceUpper = 0.5;
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("settings"),
                     ElementsAre("Target weight: 50.00 g", "+Tolerances: 0.50 g", "-Tolerances: Inactive"));
       }},
      {"profile index 7 names none",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
         // A profile does exist at index 0, so "---" proves that a bad index isn't replaced by the
         // first profile.
         StoreProfile(0, "Default");
         t.settings.general.weighingProfileIndex = 7;
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: ---"));
       }},
      {"profile index -1 names none",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
         StoreProfile(0, "Default");
         // The negative counterpart: the index must be checked at its lower end too before it is
         // used.
         t.settings.general.weighingProfileIndex = -1;
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: ---"));
       }},
      {"the selected profile",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
         StoreProfile(2, "Fine powders");
         t.settings.general.weighingProfileIndex = 2;
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: Fine powders"));
       }},
      {"a series names the profile it was recorded with",
       [](ReportBase& t) {
         SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
         StoreProfile(0, "Default");
         // The profile list says "Default" and the series record "Series profile" for the same
         // index 0, so the expected name can only come from the record.
         StoreSeriesRecord(APP_TYPE_WEIGHING, true, 0, "Series profile");
         t.Series(2);
       },
       [](ReportBase& t) {
         EXPECT_THAT(t.m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: Series profile"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case from the same start.
    SetReport({});
    // These values live outside the settings and sample members and would carry over from the case
    // before, for instance a logged-in user or the approval mode.
    SetUserManagement(false);
    SetApprovalBrackets(false);
    SetLftMode(0);
    SYS_CurrentUser_C::SetCurrentUserName("");
    settings = DefaultSettings();
    sample = Published(12.34);
    c.arrange(*this);
    // A failed ASSERT inside a helper ends just that helper, so it is looked for here before a
    // report is built from incomplete data.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Build());
    c.check(*this);
    (void)History()->ClearHistory(CFG_HISTORY_ADJUSTMENT);
    (void)History()->ClearHistory(CFG_HISTORY_ROUTINE_TEST);
  }
}

TEST_F(ReportBase, StatisticsOnlyForOneTo999Samples) {
  struct Row {
    uint16_t counter;
    bool block;
  };
  // Both limits with their neighbours outside: 0 and 1000 give no block, 1 and 999 do.
  for (const Row row : {Row{0, false}, Row{1000, false}, Row{999, true}, Row{1, true}}) {
    SCOPED_TRACE(row.counter);
    Series(row.counter);
    std::string log;
    // The ASSERT sits in a lambda and returns from that alone; the test runs on to the checks
    // below even when the report couldn't be built.
    log = BusinessTest::Captured([&] { ASSERT_TRUE(Build()); });
    if (!row.block) {
      EXPECT_THAT(m_blocks.Heads(), Not(Contains(HasSubstr("statistics"))));
      // A refused count isn't dropped silently: the log names the function and the value.
      EXPECT_THAT(log, HasSubstr("statisticsValue.sampleCounter, fun: AddBlockResultsStatistics, sampleCounter: " +
                                 std::to_string(row.counter)));
      continue;
    }
    EXPECT_THAT(m_blocks.Heads(), Contains("statistics @219.50 Results - Statistics"));
    // The count is the one line that differs between the two rows. The average comes after the
    // range here, not first as in the struct filled by Series().
    EXPECT_THAT(m_blocks.Block("statistics"),
                ElementsAre("Count: " + std::to_string(row.counter), "Sum: 24.68 g", "Minimum: 12.30 g",
                            "Maximum: 12.38 g", "Range: 0.08 g", "Average x: 12.34 g", "Standard deviation: 0.05 g",
                            "Relative standard deviation: 0.46 %"));
  }
  Series(5);
  // Has to follow Series(), which turns the statistics on. The count of 5 would be accepted, so
  // the block is missing because of the switch, and the log gives a different reason.
  settings.general.statisticsOn = 0;
  const std::string log = BusinessTest::Captured([&] { ASSERT_TRUE(Build()); });
  EXPECT_THAT(m_blocks.Heads(), Not(Contains(HasSubstr("statistics"))));
  EXPECT_THAT(log, HasSubstr("m_generalSetting->isStatisticsOn == false, fun: AddBlockResultsStatistics"));
}

// A profile list never saved is the storage's defaults: the first profile has a name.
TEST_F(ReportBase, AProfileListNeverSavedNamesTheDefaultProfile) {
  SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
  ASSERT_TRUE(Build());
  // No profile was stored here, yet the line doesn't read "---": the list is filled with defaults
  // when it is read.
  EXPECT_THAT(m_blocks.Block("balance"), ElementsAre("quality Weighing profile name: General"));
}

// The settings of a report are read whole when it is built; a texts field that fills its
// whole width ends there.
TEST_F(ReportBase, TextsThatFillTheirFieldEndAtIt) {
  SetReport({PUB_REPORT_RESULT_DATE_TIME_ON});
  // Sets up the entry with empty texts; the next line then overwrites the value to its last byte,
  // leaving no terminating zero.
  SetId(sample.identifications.entries[3], "", "");
  std::memset(sample.identifications.entries[3].value, 'V', sizeof sample.identifications.entries[3].value);
  std::memset(sample.identifications.entries[0].description, 'L', sizeof sample.identifications.entries[0].description);
  std::memset(sample.identifications.entries[0].value, 'W', sizeof sample.identifications.entries[0].value);
  // Entry 0 is filled without SetId, so it has to be enabled by hand. The type must not be 0,
  // since such an entry isn't printed with the sample.
  sample.identifications.entries[0].enabled = 1;
  sample.identifications.entries[0].type = 1;
  ASSERT_TRUE(Build());
  const auto block = ResultBlock();
  ASSERT_GE(block.size(), 2u);
  // 801 and 101 are the full widths of the fields. A reader that looked for a terminating zero
  // would run on into the neighbouring data and return a longer text.
  EXPECT_EQ(block[0], "id Sample ID: " + std::string(801, 'V'));
  EXPECT_EQ(block[1], "id " + std::string(101, 'L') + ": " + std::string(801, 'W'));
}

}  // namespace
}  // namespace PdfTest
