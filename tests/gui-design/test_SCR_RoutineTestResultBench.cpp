// The routine-test result pages over results the real tests make on the application
// bench, read through the real balance access and the stored catalogue: the sensitivity
// test with one passed point, with a second point failed and with a cancelled point,
// the repeatability test failed, the eccentricity test with its five positions, each
// page's panel as a recording container receives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "RoutineBench.h"
#include "RoutineTestRows.h"
#include "balance/applications/tests/APP_EccentricityTest.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/applications/tests/APP_SensitivityTest.h"
#include "common/GUI_ScreenUtility.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestResultPresenters.h"

namespace RoutineTest {
namespace {

using GuiTest::RecordingContainer;
using GuiTest::RoutineRows::Rows;
using Strings = std::vector<std::string>;

std::string Icon(const char* name) { return "qrc:///icons/" + std::string(name); }
// Expected times go through the screens' own formatter, so a change of the clock's layout does not
// break these tests; they check which time stands in which row.
std::string Clock(const Utilities::SYS_Clock_ST& clock) {
  return HMI::GUI_ScreenUtility_C::formatClockString(clock).toStdString();
}
// The catalogue's weights are calibrated until 2200.
std::string Calibration() {
  // The date is given as day, month, year and formatted as the screens format it, so the expected
  // row follows the display's date layout.
  return HMI::GUI_ScreenUtility_C::formatDateString(Utilities::SYS_Date_ST{1, 1, 2200}).toStdString();
}

// The page made as the page factory makes it, set up and built once.
template <typename Presenter>
Strings Page(int page) {
  // The presenter lives on the stack for this one build. Its data is initialised first, then the
  // screen is set up, and the panel items come last; the rows are returned as plain strings, so
  // they outlive both presenter and container.
  Presenter presenter(page);
  presenter.initializeData();
  presenter.setupScreen();
  RecordingContainer list;
  presenter.createGenericContentItems(&list);
  return Rows(list);
}

// What every page shows above its test weight: the result and the conditions.
Strings Header(const char* result, const char* icon, const Utilities::SYS_Clock_ST& start,
               const Utilities::SYS_Clock_ST& end) {
  // The rows here use numbers 1 to 4. Number 5 belongs to the user name row, which these runs do
  // not show, yet it stays reserved: the sensitivity page goes on with title 6, not 5.
  return {"top",
          std::string("header|") + result + "|" + Icon(icon),
          "divtop",
          "divbottom",
          "1|Level state at start|OK",
          "2|Cell temperature|22.0 °C",
          "3|Test start|" + Clock(start),
          "4|Test end|" + Clock(end)};
}

// Adds the screen side to a test bench: the base starts the application App of type kType, and
// this layer then initialises the GUI models, so that a page can be built in the same process from
// the result the test leaves.
template <typename App, APP_ApplicationType_E kType>
class ResultBench : public TestBench<App, kType> {
 protected:
  // An override in a derived fixture has to call this one first, as SensitivityResults does, or
  // neither the bench nor the GUI models are set up.
  void SetUp() override {
    TestBench<App, kType>::SetUp();
    // A failed ASSERT in the base set-up leaves only that function, so the failure has to be asked
    // for here before the models are touched. The base depends on the template arguments, hence
    // the "this->".
    if (this->HasFatalFailure()) return;
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    HMI::GUI_UserManagement_C::Instance()->Init();
  }
};

// ---------------------------------------------------------------- sensitivity

class SensitivityResults : public ResultBench<APP_SensitivityTest_C, APP_TYPE_SENSITIVITY_TEST> {
 protected:
  void SetUp() override {
    ResultBench::SetUp();
    if (HasFatalFailure()) return;
    // Class 2 appears on the page as E2 and class 3 as F1. The second point refers to its weight
    // by index 1, so the two entries must keep these places.
    StoreWeight(0, Weight{.name = "W200", .nominal = "200.0000", .weightClass = 2});
    StoreWeight(1, Weight{.name = "W100", .nominal = "100.0000", .weightClass = 3});
  }
  // Writes the test's settings straight into the bytes of the stored item and then activates the
  // application. The edit has to come before Activate, so that the run uses the points chosen
  // here.
  void Open(bool twoPoints) {
    EditItem(61113, [&](uint8_t* b) {
      PutAt(b, 96, uint32_t{0});
      PutAt(b, 152, Param(Point{}));
      // This byte switches the second point on. Its parameters are written in either case, so the
      // one-point test also shows that a switched-off point leaves no rows.
      b[216] = twoPoints ? 1 : 0;
      // Index 1 selects the stored W100, and with the warning off the page drops this point's
      // warning limit row, which moves the numbers after it down by one.
      PutAt(b, 220, Param(Point{.nominal = "100.0000", .index = 1, .warningOn = false}));
      b[284] = 0;
      b[285] = 3;
      b[286] = 0;
    });
    Activate();
  }
  // The test weight, the limits and the values of one point from the index on.
  static Strings PointRows(int link, int index, const char* weight, const char* nominal, bool warning,
                           const std::string& reading, const char* deviation, const char* state, bool failed) {
    // The link row has an item number of its own, 19 for the first point and 26 for the second,
    // apart from the running index. It still uses up one running number: title 6, link in place of
    // 7, nominal weight 8.
    Strings rows{"divbottom",
                 "link|" + std::to_string(link) + "|Weight class|" + weight + "|" + Icon("drill_down_header") + "|0",
                 std::to_string(index) + "|Nominal weight|" + nominal,
                 std::to_string(index + 1) + "|Next calibration date|" + Calibration(),
                 "bottombar",
                 "divbottom"};
    index += 2;
    // The warning row takes a number only when it is drawn. From index 8 with a warning the rows
    // are warning 10, control 11, weight 12 to zero 16; from 19 without one they are control 21,
    // weight 22 to zero 26.
    if (warning) rows.push_back(std::to_string(index++) + "|Warning limit|± 0.0003 g");
    rows.push_back(std::to_string(index++) + "|Control limit|± 0.0005 g");
    // A failed point turns exactly two values red, the deviation and the state; level and zero
    // keep their normal colour.
    rows.insert(rows.end(),
                {"bottombar", "divbottom", std::to_string(index) + "|Weight|" + reading,
                 std::to_string(index + 1) + "|Weight deviation|" + deviation + (failed ? "|red" : ""),
                 std::to_string(index + 2) + "|Test point state|" + state + (failed ? "|red" : ""),
                 std::to_string(index + 3) + "|Level state|OK", std::to_string(index + 4) + "|Zero|0.0000 g"});
    return rows;
  }
};

// 200.0002 g on a nominal 200.0000 g deviates by 0.0002 g, which is inside both the 0.0003 g
// warning limit and the 0.0005 g control limit, so the point is OK and the test passed.
TEST_F(SensitivityResults, OnePassedPoint) {
  Open(false);
  StartToTestWeight();
  Place(200.0002);
  Feed(0);
  // The run has to be at its end state before the result is read; otherwise the times copied into
  // the expected header would belong to an unfinished test.
  ASSERT_EQ(Now(), 18u);
  const auto result = app->GetResult();
  Strings expected = Header("Passed", "message_confirmation_header_bright", result.start, result.end);
  expected.insert(expected.end(), {"bottombar", "title|6|Test point", "topbar"});
  const Strings point = PointRows(19, 8, "E2", "200.0000 g", true, "200.0002 g", "0.0002 g", "OK", false);
  expected.insert(expected.end(), point.begin(), point.end());
  expected.push_back("bottom");
  EXPECT_EQ(Page<HMI::SCR_SensitivityTestResultPresenter_C>(116), expected);
}

// The first load is off by 0.0001 g and passes. The second is off by 0.0006 g, above the 0.0005 g
// control limit, and this one failed point makes the whole test failed.
TEST_F(SensitivityResults, TwoPointsTheSecondFailed) {
  Open(true);
  StartToTestWeight();
  Place(200.0001);
  Feed(0);
  ASSERT_EQ(Now(), 1u);
  // After the first point the pan is empty again, and the test needs some cycles to move on to the
  // second weight; loading it before state 7 is reached would be too early.
  Feed(0);
  Run(3);
  ASSERT_TRUE(Reaches(7u));
  Place(100.0006);
  Feed(0);
  ASSERT_EQ(Now(), 18u);
  const auto result = app->GetResult();
  ASSERT_EQ(result.result, 2);
  Strings expected = Header("Failed", "message_critical_header_bright", result.start, result.end);
  // With two points in use the title is numbered "Test point 1", while a single point is called
  // just "Test point".
  expected.insert(expected.end(), {"bottombar", "title|6|Test point 1", "topbar"});
  Strings point = PointRows(19, 8, "E2", "200.0000 g", true, "200.0001 g", "0.0001 g", "OK", false);
  expected.insert(expected.end(), point.begin(), point.end());
  // The first point ends with number 16, so this title is 17, the link stands in place of 18, and
  // the second point's nominal weight starts at 19.
  expected.insert(expected.end(), {"bottombar", "title|17|Test point 2", "topbar"});
  point = PointRows(26, 19, "F1", "100.0000 g", false, "100.0006 g", "0.0006 g", "Failed", true);
  expected.insert(expected.end(), point.begin(), point.end());
  expected.push_back("bottom");
  EXPECT_EQ(Page<HMI::SCR_SensitivityTestResultPresenter_C>(116), expected);
}

TEST_F(SensitivityResults, ACancelledPointShowsNoValuesAndNothingRed) {
  Open(false);
  StartToTestWeight();
  Feed(200, false);
  ASSERT_EQ(Now(), 9u);
  // The cancel is made of the word's value and the event that follows it. The word is put to 1
  // after the test has got back to state 0, and the result then holds point state 3.
  Word(2, 6);
  Event(2);
  ASSERT_TRUE(Reaches(0u)) << Now();
  Word(2, 1);
  const auto result = app->GetResult();
  ASSERT_EQ(result.testPoint1.pointState, 3);
  const Strings rows = Page<HMI::SCR_SensitivityTestResultPresenter_C>(116);
  // Guards the accesses below: without seven rows, taking the tail from end() - 7 would step in
  // front of the vector.
  ASSERT_GE(rows.size(), 7u);
  EXPECT_EQ(rows[1], "header|Cancelled|" + Icon("message_cancelled_header_bright"));
  // The value rows stay in place with dashes, and their numbers still start at 12 because test
  // weight and limits are drawn as usual before them.
  EXPECT_EQ(Strings(rows.end() - 7, rows.end()),
            (Strings{"divbottom", "12|Weight|---", "13|Weight deviation|---", "14|Test point state|---",
                     "15|Level state|---", "16|Zero|---", "bottom"}));
}

// ---------------------------------------------------------------- repeatability

class RepeatabilityResults : public ResultBench<APP_RepeatabilityTest_C, APP_TYPE_REPEATABILITY_TEST> {};

// Loads of 100.0000 g and 100.0008 g spread by 0.0004 g when divided by n and by about 0.00057 g
// when divided by n - 1. Both are above the 0.0002 g control limit, so the test fails whichever
// formula is used.
TEST_F(RepeatabilityResults, AFailedTestShowsItsStandardDeviationRedAndEachMeasurement) {
  StoreWeight(0, Weight{.name = "W100", .nominal = "100.0000"});
  EditItem(61115, [&](uint8_t* b) {
    b[152] = 2;
    b[153] = 0;
    PutAt(b, 156, Param(Point{.nominal = "100.0000", .warning = "0.0001", .control = "0.0002"}));
  });
  Activate();
  StartToTestWeight();
  Place(100.0);
  Feed(0);
  ASSERT_EQ(Now(), 3u);
  Run(3);
  ASSERT_EQ(Now(), 7u);
  Place(100.0008);
  Feed(0);
  ASSERT_EQ(Now(), 18u);
  const auto result = app->GetResult();
  ASSERT_EQ(result.result, 2);
  // The text comes from the result itself, so this test checks the row's place and colour, not the
  // calculation.
  const std::string deviation = result.standardDeviation;
  // The standard deviation takes number 1 and pushes the conditions to 2 to 5, one further than on
  // the other two pages. Each measurement then uses four numbers: title 13 with rows 14 to 16,
  // title 17 with rows 18 to 20.
  Strings expected{"top",
                   "header|Failed|" + Icon("message_critical_header_bright"),
                   "divtop",
                   "divbottom",
                   "wide|1|Standard deviation|" + deviation + "|red",
                   "divtop",
                   "divbottom",
                   "2|Level state at start|OK",
                   "3|Cell temperature|22.0 °C",
                   "4|Test start|" + Clock(result.start),
                   "5|Test end|" + Clock(result.end),
                   "divtop",
                   "divbottom",
                   "link|15|Weight class|E1|" + Icon("drill_down_header") + "|0",
                   "9|Nominal weight|100.0000 g",
                   "10|Next calibration date|" + Calibration(),
                   "divtop",
                   "divbottom",
                   "11|Warning limit|± 0.0001 g",
                   "12|Control limit|± 0.0002 g",
                   "bottombar",
                   "title|13|Measurement 1",
                   "topbar",
                   "14|Weight|100.0000 g",
                   "15|Level state|OK",
                   "16|Zero|0.0000 g",
                   "bottombar",
                   "title|17|Measurement 2",
                   "topbar",
                   "18|Weight|100.0008 g",
                   "19|Level state|OK",
                   "20|Zero|0.0000 g",
                   "bottom"};
  EXPECT_EQ(Page<HMI::SCR_RepeatabilityTestResultPresenter_C>(118), expected);
}

// ---------------------------------------------------------------- eccentricity

class EccentricityResults : public ResultBench<APP_EccentricityTest_C, APP_TYPE_ECCENTRICITY_TEST> {};

// Runs the centre and four corners. The first corner alone breaks the control limit, which is
// enough to fail the test, while the last corner stays a warning.
TEST_F(EccentricityResults, TheCentreAndItsFourPositions) {
  constexpr double kCentre = 100.0001;
  StoreWeight(0, Weight{.name = "W100", .nominal = "100.0000"});
  EditItem(61114, [](uint8_t* b) {
    PutAt(b, 152, Param(Point{.nominal = "100.0000", .warning = "0.0001", .control = "0.0003"}));
    b[216] = 0;
    b[217] = 3;
  });
  Activate();
  StartToTestWeight();
  Place(kCentre);
  ASSERT_EQ(Now(), 4u);
  Feed(kCentre);
  Feed(kCentre);
  Feed(kCentre);
  ASSERT_EQ(Now(), 6u);
  // From here the readings are differences from the centre load, so an empty pan reads -100.0001
  // and a corner reads only its small deviation.
  Feed(0, true, 5, kCentre);
  Run(2);
  ASSERT_EQ(Now(), 17u);
  // With limits 0.0001 and 0.0003, the value 0.0004 fails, -0.0002 lies between the limits and 0.0
  // is fine. 0.0003 equals the control limit and is still only outside the warning limits, so the
  // limit itself is allowed.
  const double corners[] = {0.0004, -0.0002, 0.0, 0.0003};
  for (const double difference : corners) {
    SCOPED_TRACE(difference);
    // Each corner starts with the weight taken off, which leads to 7; the load then leads to 9,
    // and the stable reading back to 17 for the next corner.
    Feed(-kCentre, true, 5, kCentre);
    ASSERT_EQ(Now(), 7u);
    Feed(difference, false, 5, kCentre);
    ASSERT_EQ(Now(), 9u);
    Stable(difference, kCentre);
    ASSERT_EQ(Now(), 17u);
  }
  // The test ends only when the weight has been taken off after the last corner.
  Feed(-kCentre, true, 5, kCentre);
  ASSERT_EQ(Now(), 18u);
  const auto result = app->GetResult();
  ASSERT_EQ(result.positionCount, 5);
  Strings expected = Header("Failed", "message_critical_header_bright", result.start, result.end);
  expected.insert(expected.end(), {"divtop", "divbottom", "link|14|Weight class|E1|" + Icon("drill_down_header") + "|0",
                                   "8|Nominal weight|100.0000 g", "9|Next calibration date|" + Calibration(), "divtop",
                                   "divbottom", "10|Warning limit|± 0.0001 g", "11|Control limit|± 0.0003 g",
                                   "bottombar", "title|12|Position 1", "topbar"});
  const Strings rows = Page<HMI::SCR_EccentricityTestResultPresenter_C>(123);
  // Five more rows than the fixed part are needed for the centre: weight, deviation, state, level
  // and zero, numbered 13 to 17.
  ASSERT_GE(rows.size(), expected.size() + 5);
  EXPECT_EQ(Strings(rows.begin(), rows.begin() + static_cast<long>(expected.size())), expected);
  // The centre: its weight and deviation; then each corner's centre deviation.
  const Strings centreRows(rows.begin() + static_cast<long>(expected.size()),
                           rows.begin() + static_cast<long>(expected.size()) + 5);
  EXPECT_EQ(centreRows[1], std::string("14|Weight deviation|") + result.positions[0].deviation);
  EXPECT_EQ(centreRows[4].substr(0, 8), "17|Zero|");
  // A corner has four numbered rows, title included: position 2 starts at 18, then 22, 26 and 30,
  // so the last one ends at 33.
  const Strings tail(rows.end() - 7, rows.end());
  EXPECT_EQ(tail, (Strings{"bottombar", "title|30|Position 5", "topbar", "31|Center deviation|0.0003 g",
                           "32|Test point state|Outside warning limits", "33|Level state|OK", "bottom"}));
  EXPECT_NE(std::find(rows.begin(), rows.end(), "19|Center deviation|0.0004 g|red"), rows.end())
      << "the second position failed";
}

}  // namespace
}  // namespace RoutineTest
