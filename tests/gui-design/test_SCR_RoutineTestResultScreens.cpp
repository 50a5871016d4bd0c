// The routine-test result pages (116, 118, 123), their test-weight details (117, 119,
// 124), the retry pages after a blocking failure (456 to 458) and the test screen data
// handler, as the page table makes them, on the real screen manager with its QML root,
// against the access doubles: the red values, the action bar and Finish over result,
// blocking, retry and publishing, the keys, the expired test weight, the detail items,
// what a record's counts, indexes and units may claim, and the retry page's texts and
// keys. The panels are read as a recording container receives them.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "RoutineTestRows.h"
#include "WorkPresenterFixture.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "common/GUI_ScreenUtility.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestFailRetryPresenter.h"
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestResultPresenters.h"
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestWeightInfoPresenters.h"
#include "screens/resultscreens/testresultscreens/SCR_TestScreenGeneralDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

namespace {

using BalanceBusiness::ADP_EccentricityTestResult_ST;
using BalanceBusiness::ADP_RepeatabilityTestResult_ST;
using BalanceBusiness::ADP_SensitivityTestResult_ST;
using BalanceBusiness::ADP_TestPoint_Result_ST;
using BalanceBusiness::CFG_Test_Weight_ST;
using GuiTest::RecordingContainer;
using GuiTest::Strings;
using GuiTest::RoutineRows::Rows;
using GuiTest::RoutineRows::Values;
using HMI::SCR_RoutineTestResultPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using Unit = Utilities::WP_UNIT_tUnit;

// The page presenters put title, icon and action bar into this one shared handler, so what is read
// here belongs to the page opened last.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }

// Fills the whole field with zeros and copies at most N - 1 characters. The text is therefore
// terminated and no byte of an earlier, longer text stays behind; a text that is too long is cut.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

std::string Icon(const char* name) { return "qrc:///icons/" + std::string(name); }
// Unit 0 is shown as "g". The pages use this plain form for the zero value and for the
// eccentricity centre's weight.
std::string Grams(double value) {
  return HMI::GUI_ScreenUtility_C::convertWeightUnitToString(value, static_cast<Unit>(0)).toStdString();
}
// The measured weight of a sensitivity point is expected in this ranged form, so the two helpers
// must not be swapped.
std::string GramsInRange(double value) {
  return HMI::GUI_ScreenUtility_C::convertWeightUnitToStringWithRange(value, static_cast<Unit>(0), 0).toStdString();
}

// Compares whole rows, so a red mark or a different number makes a row count as missing.
bool Has(const Strings& rows, const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

// A point in state 0 deviating by 0.0002 g, inside limits of 0.0003 and 0.0005. What is not set
// stays zero, which means test weight index 0, units in grams, and a Zero row in place of a Tare
// row.
ADP_TestPoint_Result_ST Point(int32_t state, bool passed = true, bool level = true, const char* deviation = "0.0002 g",
                              double weight = 200.0002) {
  ADP_TestPoint_Result_ST p{};
  p.pointState = state;
  p.noLimitExceeded = passed ? 1 : 0;
  p.levelStateOk = level ? 1 : 0;
  Put(p.deviation, deviation);
  p.measuredWeight = weight;
  p.param.warningLimitOn = 1;
  Put(p.param.warningLimit, "0.0003");
  Put(p.param.controlLimit, "0.0005");
  return p;
}

// The doubles hand out test weights as raw bytes, so the structure is copied byte for byte at its
// full size.
std::vector<uint8_t> Bytes(const CFG_Test_Weight_ST& weight) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&weight);
  return {bytes, bytes + sizeof weight};
}

// Sets just what a single weight needs. Actual weight, weight ID, set number and calibration date
// stay empty, and the pages leave those rows out until a test fills them in. Class 2 is shown as
// E2.
CFG_Test_Weight_ST Single(const char* name, const char* nominal, int32_t weightClass = 2) {
  CFG_Test_Weight_ST w{};
  w.isUsed = 1;
  w.isSingle = 1;
  Put(w.weightName, name);
  Put(w.nominal, nominal);
  w.weightClass = weightClass;
  return w;
}

// Gives the tests a passed one-point sensitivity record, one stored test weight and neutral
// settings; a test changes what it is about, records it and opens the page through Build or Open.
// TestWeightDetails derives from it for the detail pages.
class RoutineTestResults : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    // The stub pages are held by the fixture, so they exist as long as the test runs and are
    // released in TearDown before the base goes down.
    stubs = std::make_unique<GuiTest::StubPage>(std::initializer_list<int>{33, 34, 35, 500});
    sensitivity = ADP_SensitivityTestResult_ST{};
    sensitivity.result = 0;
    Put(sensitivity.userName, "Anna");
    sensitivity.levelOk = 1;
    // Shown with one decimal, rounded: 21.46 becomes 21.5 °C.
    sensitivity.temperature = 21.46;
    // Dates are day, month, year, so this is 5 March 2026.
    sensitivity.start = {{5, 3, 2026}, {14, 7, 9, 0}};
    sensitivity.end = {{5, 3, 2026}, {14, 9, 30, 0}};
    sensitivity.testPoint1 = Point(0);
    doubles.balance.script.testWeights = {{0, Bytes(Single("W200", "200.0000"))}};
    // With the icon hidden, a page offers no printing. The next setting decides whether a shown
    // icon can be used or is drawn disabled.
    doubles.settings.publishIconShown = false;
    doubles.settings.testAdjustmentPublish = true;
    // The first byte switches the level warning that TheRedRules tests; zero means that being out
    // of level is never shown in red.
    doubles.settings.items[60123] = {0, 0};
    // Starting from zero, a test has to state the retry entry it relies on; no retry is due and
    // nothing is blocking.
    for (auto& retry : doubles.balance.script.testRetry) retry = {};
    UserManagementSwitch(false);
  }
  // Resets what the tests put into the balance double before the base is taken down. The due test
  // weight is not among it, so the test that sets one resets it itself.
  void TearDown() override {
    doubles.balance.script.routineTest.reset();
    doubles.balance.script.testWeights.clear();
    stubs.reset();
    WorkPresenter::TearDown();
  }
  // The setting has to be carried out by the balance, which Flush waits for, before the GUI model
  // is initialised again to take it over; the last line checks that it did.
  static void UserManagementSwitch(bool on) {
    UserManagement(on);
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_EQ(HMI::GUI_UserManagement_C::Instance()->isActived(), on);
  }
  // Wraps one of the three result layouts in the record the balance double answers with. Tests
  // call it again after changing a layout, before they open the page.
  template <typename Layout>
  void Record(const Layout& layout) {
    BalanceBusiness::BALRoutineTestResult record;
    record.Set(layout);
    doubles.balance.script.routineTest = record;
  }
  // A new presenter of the page for what the doubles answer now.
  template <class Presenter = SCR_RoutineTestResultPresenter_C>
  Presenter* Open(int page) {
    // Going through page 20 first makes the manager leave the page if it is already open;
    // otherwise a second Open in a loop could meet the presenter of the round before.
    manager->showScreen(20, false);
    GuiTest::Flush();
    // The log is cleared between the two pages: calls made on the way to page 20 are dropped,
    // while calls made by opening the page itself remain and would show up in Effects.
    calls.Clear();
    manager->showScreen(page, false);
    GuiTest::Flush();
    DropPosted();
    // Gives null when the page table made a presenter of another class, so callers check the
    // pointer before using it.
    return dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
  }
  template <class Presenter = SCR_RoutineTestResultPresenter_C>
  Presenter* Build(int page) {
    // An ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by a
    // plain return.
    auto* presenter = Open<Presenter>(page);
    EXPECT_NE(presenter, nullptr) << page;
    if (presenter == nullptr) return nullptr;
    // The container only gathers calls, so without this the rows of an earlier build would stand
    // before the new ones.
    list.calls.clear();
    presenter->createGenericContentItems(&list);
    return presenter;
  }
  // Gives the rows as "label=value", with a "!" before a red value, and leaves the built panel in
  // list, so a test can look at the full rows as well.
  Strings SensitivityValues() {
    Record(sensitivity);
    (void)Build(116);
    return Values(list);
  }
  // Reduces the log to the calls a key or event may cause on these pages: printing, starting or
  // ending an application, blocking, and messages. A comparison with an empty list therefore means
  // that none of these happened.
  Strings Effects() {
    return calls.StartingWithAny({"PrintActivityResult", "EnforceExecuteApplication", "ActiveNoneApplication",
                                  "BlockBalance", "SCR_NotificationDataHandler_C::clearSchedulerList",
                                  "SCR_NotificationDataHandler_C::handleBlockBalance", "SCR_MessagePresenter_C::"});
  }

  // The fixture's base record. Changing it has no effect on a page until it goes through Record,
  // which SensitivityValues does by itself.
  ADP_SensitivityTestResult_ST sensitivity{};
  RecordingContainer list;
  std::unique_ptr<GuiTest::StubPage> stubs;
};

// ---------------------------------------------------------------- the panel

TEST_F(RoutineTestResults, APassedPointInFull) {
  // User management has to be on before the page is built, as it decides whether row 5 with the
  // user name is drawn.
  UserManagementSwitch(true);
  // The weight has all its optional parts here. With an ID the link row shows the ID and the class
  // moves to a row of its own, number 8; without one the link row shows the class and the nominal
  // weight becomes 8.
  auto weight = Single("W200", "200.0000");
  Put(weight.weightId, "TW-1");
  Put(weight.actual, "200.0001");
  weight.calibrationDate = {1, 6, 2027};
  weight.calibrationDateOn = 1;
  doubles.balance.script.testWeights = {{0, Bytes(weight)}};
  Record(sensitivity);
  ASSERT_NE(Build(116), nullptr);
  const std::string clock1 = HMI::GUI_ScreenUtility_C::formatClockString(sensitivity.start).toStdString();
  const std::string clock2 = HMI::GUI_ScreenUtility_C::formatClockString(sensitivity.end).toStdString();
  const std::string date = HMI::GUI_ScreenUtility_C::formatDateString(weight.calibrationDate).toStdString();
  // Numbers run through without a gap except for 7, whose place is taken by the link row with its
  // item number 19.
  const Strings expected{"top",
                         "header|Passed|" + Icon("message_confirmation_header_bright"),
                         "divtop",
                         "divbottom",
                         "1|Level state at start|OK",
                         "2|Cell temperature|21.5 °C",
                         "3|Test start|" + clock1,
                         "4|Test end|" + clock2,
                         "5|User name|Anna",
                         "bottombar",
                         "title|6|Test point",
                         "topbar",
                         "divbottom",
                         "link|19|Test weight ID|TW-1|" + Icon("drill_down_header") + "|0",
                         "8|Weight class|E2",
                         "9|Nominal weight|200.0000 g",
                         "10|Actual weight|200.0001 g",
                         "11|Next calibration date|" + date,
                         "bottombar",
                         "divbottom",
                         "12|Warning limit|± 0.0003 g",
                         "13|Control limit|± 0.0005 g",
                         "bottombar",
                         "divbottom",
                         "14|Weight|" + GramsInRange(200.0002),
                         "15|Weight deviation|0.0002 g",
                         "16|Test point state|OK",
                         "17|Level state|OK",
                         "18|Zero|" + Grams(0),
                         "bottom"};
  EXPECT_EQ(Rows(list), expected);
  // The title bar is not part of the recorded panel, so it is checked in the shared handler.
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Sensitivity test"));
  EXPECT_EQ(Data()->titleBarTopIcon().toStdString(), Icon("weight_test_external_SE_header_dark"));
}

TEST_F(RoutineTestResults, TheRedRules) {
  // The rules behind the table: the deviation is red for state 2 with a limit exceeded; the level
  // is red when it is bad and the warning is on; the state is red for state 2, or when the level
  // is red.
  struct Row {
    int32_t state;
    bool passed, level, warning;
    bool deviationRed, stateRed, levelRed;
  } rows[] = {
      {2, false, true, false, true, true, false},
      {2, true, true, false, false, true, false},  // failed, deviation passed, in level
      {2, false, false, true, true, true, true},
      {0, true, false, true, false, true, true},  // passed but out of level, warning on
      {0, true, false, false, false, false, false},
      {1, false, true, true, false, false, false},
      {1, true, false, false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.state << row.passed << row.level << row.warning);
    // The deviation's text stays the same in all rounds, so a change of colour can only come from
    // the flags.
    sensitivity.testPoint1 = Point(row.state, row.passed, row.level, "0.0008 g");
    doubles.settings.items[60123] = {static_cast<uint8_t>(row.warning ? 1 : 0), 0};
    const Strings values = SensitivityValues();
    // The state's wording is taken from the presenter, as this test is about colours alone.
    const std::string state = SCR_RoutineTestResultPresenter_C::pointStateText(row.state).toStdString();
    // The expected text holds the "!" exactly when the value must be red, so both a missing and an
    // unwanted red make the row differ.
    EXPECT_TRUE(Has(values, std::string("Weight deviation=") + (row.deviationRed ? "!" : "") + "0.0008 g"));
    EXPECT_TRUE(Has(values, std::string("Test point state=") + (row.stateRed ? "!" : "") + state));
    EXPECT_TRUE(
        Has(values, std::string("Level state=") + (row.levelRed ? "!" : "") + (row.level ? "OK" : "Out of level")));
    EXPECT_TRUE(Has(values, "Level state at start=OK")) << "the start's level is never red";
  }
}

TEST_F(RoutineTestResults, ACancelledPointShowsItsLinesWithoutValuesAndNothingRed) {
  // Warning on, limits exceeded and out of level would make values red in a finished point, as
  // TheRedRules shows; state 3 has to override all of that.
  doubles.settings.items[60123] = {1, 0};
  sensitivity.result = 3;
  sensitivity.testPoint1 = Point(3, false, false, "");
  // With tare used, the last row of the point is labelled Tare in place of Zero.
  sensitivity.testPoint1.tareUsed = 1;
  const Strings values = SensitivityValues();
  const Strings tail(values.end() - 5, values.end());
  EXPECT_EQ(tail,
            (Strings{"Weight=---", "Weight deviation=---", "Test point state=---", "Level state=---", "Tare=---"}));
  EXPECT_TRUE(Has(values, "Control limit=± 0.0005 g")) << "limits and test weight stay";
  EXPECT_TRUE(Has(values, "Nominal weight=200.0000 g"));
  EXPECT_EQ(Rows(list)[1], "header|Cancelled|" + Icon("message_cancelled_header_bright"));
}

TEST_F(RoutineTestResults, TwoPointsEachWithItsWeightLimitsAndValues) {
  // The second weight sits at index 4, not 1, so the test shows that a point finds its weight by
  // the index in the record and not by its place in the list.
  doubles.balance.script.testWeights = {{0, Bytes(Single("W200", "200.0000"))},
                                        {4, Bytes(Single("W100", "100.0000", 3))}};
  sensitivity.result = 2;
  sensitivity.testPoint2InUse = 1;
  // 99.9991 g is 0.0009 g below nominal, beyond the 0.0005 g limit. The deviation is a finished
  // text in the record and is shown as it stands, with the blank after the minus sign.
  sensitivity.testPoint2 = Point(2, false, true, "- 0.0009 g", 99.9991);
  sensitivity.testPoint2.param.testWeightIndex = 4;
  // Without the warning limit, the control limit follows the nominal weight directly in the
  // expected values.
  sensitivity.testPoint2.param.warningLimitOn = 0;
  Record(sensitivity);
  ASSERT_NE(Build(116), nullptr);
  const Strings rows = Rows(list);
  EXPECT_TRUE(Has(rows, "title|6|Test point 1"));
  // The title's number depends on how many rows the first point draws, so it is found by its text.
  const auto second = std::find_if(rows.begin(), rows.end(), [](const std::string& r) {
    return r.rfind("title|", 0) == 0 && r.find("Test point 2") != std::string::npos;
  });
  ASSERT_NE(second, rows.end());
  const Strings after(second + 1, rows.end());
  // Protects the fixed places read next; the second point needs its dividers, weight, limit and
  // values.
  ASSERT_GE(after.size(), 12u);
  EXPECT_EQ(after[0], "topbar");
  EXPECT_EQ(after[1], "divbottom");
  EXPECT_EQ(after[2].rfind("link|26|", 0), 0u) << after[2];
  EXPECT_NE(after[2].find("Weight class|F1"), std::string::npos);
  const Strings values = Values(list);
  // The last eight values belong to the second point. Both its deviation and its state carry the
  // red mark.
  const Strings secondValues(values.end() - 8, values.end());
  EXPECT_EQ(secondValues, (Strings{"Weight class=F1", "Nominal weight=100.0000 g", "Control limit=± 0.0005 g",
                                   "Weight=" + GramsInRange(99.9991), "Weight deviation=!- 0.0009 g",
                                   "Test point state=!Failed", "Level state=OK", "Zero=" + Grams(0)}));
  EXPECT_EQ(rows.back(), "bottom");
}

TEST_F(RoutineTestResults, ACombinedWeightListsItsMembersInOrderUpToTheTenthEntry) {
  std::vector<std::vector<uint8_t>> entries;
  for (int i = 0; i < 10; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "M%d", i);
    char nominal[16];
    // Writes i + 1 followed by "0.0000", so entry 0 weighs 10.0000 g, entry 2 weighs 30.0000 g and
    // entry 9 weighs 100.0000 g; a member can be told by its weight.
    std::snprintf(nominal, sizeof nominal, "%d0.0000", i + 1);
    auto member = Single(name, nominal, 3);
    std::snprintf(member.weightId, sizeof member.weightId, "ID-%d", i);
    // One entry alone has an actual weight, to show that this line appears just for the member
    // that has one.
    if (i == 2) Put(member.actual, "30.0001");
    entries.push_back(Bytes(member));
  }
  // The members come from this settings array, while the combined weight itself comes from the
  // balance double's list.
  doubles.settings.arrays[60031] = entries;
  // isSingle stays 0, which makes the page use the combined name, nominal, actual and class
  // fields.
  CFG_Test_Weight_ST combined{};
  combined.isUsed = 1;
  Put(combined.combinedName, "Set 40");
  Put(combined.combinedNominal, "40.0000");
  Put(combined.combinedActual, "40.0003");
  combined.combinedWeightClass = 4;
  // Bit n of the mask stands for entry n of the array: 0x0005 has bits 0 and 2 and gives ID-0 and
  // ID-2, 0x0200 has bit 9 and gives the tenth entry, and 0 gives no members.
  struct Row {
    uint16_t mask;
    Strings members;
  } rows[] = {
      {0x0005, {"ID-0", "F1", "10.0000 g", "ID-2", "F1", "30.0000 g", "30.0001 g"}},
      {0x0200, {"ID-9", "F1", "100.0000 g"}},
      {0x0000, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mask);
    combined.memberMask = row.mask;
    doubles.balance.script.testWeights = {{0, Bytes(combined)}};
    const Strings values = SensitivityValues();
    const auto type = std::find(values.begin(), values.end(), "Test weight type=Combined weight");
    ASSERT_NE(type, values.end());
    Strings expected{"Test weight type=Combined weight", "Minimum weight class=F2", "Nominal weight=40.0000 g",
                     "Actual weight=40.0003 g"};
    for (const auto& member : row.members) {
      // Finds the label from the text itself: "ID-" is an ID, a text without " g" is a class, the
      // first weight is the nominal one, and a weight directly after a nominal one is the actual
      // weight.
      const char* label = member.rfind("ID-", 0) == 0                  ? "Test weight ID="
                          : member.find(" g") == std::string::npos     ? "Weight class="
                          : (expected.back().rfind("Nominal", 0) == 0) ? "Actual weight="
                                                                       : "Nominal weight=";
      expected.push_back(label + member);
    }
    // The warning limit must follow at once, which shows that no further member was listed.
    expected.push_back("Warning limit=± 0.0003 g");
    EXPECT_EQ(Strings(type, type + static_cast<long>(expected.size())), expected);
  }
}

TEST_F(RoutineTestResults, UserNameOnlyWithUserManagementAndReadNoFurtherThanItsField) {
  // Fills the name to its last byte, leaving no terminating zero, so reading it as an ordinary C
  // string would run on into the next field.
  std::memset(sensitivity.userName, 'A', sizeof sensitivity.userName);
  sensitivity.levelRestriction = 'B';  // the byte after the name
  const Strings off = SensitivityValues();
  EXPECT_FALSE(std::any_of(off.begin(), off.end(), [](const std::string& v) { return v.rfind("User name=", 0) == 0; }));
  UserManagementSwitch(true);
  // The row has to stop at 89 letters; a "B" at its end would mean that the neighbouring byte was
  // read.
  EXPECT_TRUE(Has(SensitivityValues(), "User name=" + std::string(89, 'A')));
}

TEST_F(RoutineTestResults, AUnitTheScreensCannotNameLeavesOutWhatDependsOnIt) {
  // The first point's weight or limit unit: nothing at all.
  auto record = sensitivity;
  // Unit 32 is one the screens have no name for. It is set in a copy, so the fixture's record is
  // still valid for the limit unit tested next.
  record.testPoint1.unit = 32;
  Record(record);
  ASSERT_NE(Build(116), nullptr);
  EXPECT_EQ(Rows(list), Strings{});
  // The limit's unit has the same effect as the weight's: the panel stays empty, without even a
  // header.
  sensitivity.testPoint1.param.limitUnit = 40;
  Record(sensitivity);
  (void)Build(116);
  EXPECT_EQ(Rows(list), Strings{});
  // The second point's: the first point alone.
  sensitivity.testPoint1.param.limitUnit = 0;
  // An unusable unit in the second point must not take the first point with it.
  sensitivity.testPoint2InUse = 1;
  sensitivity.testPoint2 = Point(0);
  sensitivity.testPoint2.unit = 32;
  Record(sensitivity);
  (void)Build(116);
  const Strings rows = Rows(list);
  EXPECT_TRUE(Has(rows, "title|6|Test point 1"));
  EXPECT_FALSE(std::any_of(rows.begin(), rows.end(),
                           [](const std::string& r) { return r.find("Test point 2") != std::string::npos; }));
  // The panel is still closed properly after the dropped point.
  EXPECT_EQ(rows.back(), "bottom");
}

TEST_F(RoutineTestResults, ATestWeightIndexPastTheListReadsNoEntryAndLeavesItsLinesOut) {
  // The doubles would answer index 12: the page must not ask.
  doubles.balance.script.testWeights = {{12, Bytes(Single("W12", "12.0000"))}};
  // The index comes from the record and cannot be relied on, so the page has to compare it with
  // the list's length before it asks for the entry.
  sensitivity.testPoint1.param.testWeightIndex = 12;
  Record(sensitivity);
  auto* presenter = Build(116);
  ASSERT_NE(presenter, nullptr);
  const Strings values = Values(list);
  EXPECT_FALSE(Has(values, "Nominal weight=12.0000 g"));
  EXPECT_EQ(values.front(), "Level state at start=OK");
  EXPECT_TRUE(Has(values, "Control limit=± 0.0005 g"));
  // 19 is the item number of the first point's link row. As that row is not drawn, a click with
  // its number must not open the details.
  presenter->contentItemClicked(21, 19);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 116) << "no line, no details";
}

// ---------------------------------------------------------------- repeatability and eccentricity

TEST_F(RoutineTestResults, TheStandardDeviationIsRedOnAFailureUnlessItIsNotAValue) {
  // Red needs both a failed result and a real value: "---" stays normal although the test failed,
  // and a value stays normal when the result is only a warning.
  struct Row {
    int32_t result;
    const char* deviation;
    bool red;
  } rows[] = {{2, "---", false}, {2, "0.012 g", true}, {1, "0.012 g", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.deviation);
    ADP_RepeatabilityTestResult_ST r{};
    r.result = row.result;
    Put(r.standardDeviation, row.deviation);
    r.levelOk = 1;
    Put(r.param.controlLimit, "0.02");
    r.measurementCount = 2;
    r.measurements[0] = Point(0);
    r.measurements[1] = Point(0);
    Record(r);
    ASSERT_NE(Build(118), nullptr);
    // Inside the loop this name means the panel's rows and hides the table above.
    const Strings rows = Rows(list);
    // The standard deviation comes right after top, header and the divider pair, which makes it
    // the fifth row.
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[4], std::string("wide|1|Standard deviation|") + row.deviation + (row.red ? "|red" : ""));
  }
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Repeatability test"));
}

// The record claims 30 measurements but has room for 20, so a page that trusted the count would
// read past the array.
TEST_F(RoutineTestResults, RepeatabilityShowsEachMeasurementAndNoMoreThanTwenty) {
  ADP_RepeatabilityTestResult_ST r{};
  r.result = 0;
  Put(r.standardDeviation, "0.0001 g");
  r.levelOk = 1;
  Put(r.param.controlLimit, "0.02");
  r.measurementCount = 30;  // more than the record holds
  for (auto& m : r.measurements) m = Point(0);
  // The second measurement is cancelled and tared, which makes it the only one whose weight is
  // shown as dashes.
  r.measurements[1] = Point(3);
  r.measurements[1].tareUsed = 1;
  Record(r);
  ASSERT_NE(Build(118), nullptr);
  const Strings rows = Rows(list);
  // Counts the titles by "|Measurement ", which occurs in no value row.
  int titles = 0;
  for (const auto& row : rows) titles += row.find("|Measurement ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(titles, 20);
  EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                         [](const std::string& row) { return row.find("|Measurement 20") != std::string::npos; }),
            rows.end());
  const Strings values = Values(list);
  const auto second = std::find(values.begin(), values.end(), "Weight=---");
  ASSERT_NE(second, values.end());
  // A measurement has no deviation or state of its own, so level and tare follow the weight
  // directly.
  EXPECT_EQ(Strings(second, second + 3), (Strings{"Weight=---", "Level state=---", "Tare=---"}));
  // The group, opened by a divider pair, from index 8, its line opening the details as 15.
  const auto link =
      std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("link|", 0) == 0; });
  // The two rows before the link are read through the iterator, so the link has to be found first.
  ASSERT_NE(link, rows.end());
  EXPECT_EQ(link->substr(0, 8), "link|15|");
  EXPECT_EQ(*(link - 1), "divbottom");
  EXPECT_EQ(*(link - 2), "divtop");
}

TEST_F(RoutineTestResults, EccentricityShowsTheCentreAndItsFourPositions) {
  ADP_EccentricityTestResult_ST r{};
  r.result = 1;
  r.levelOk = 1;
  r.temperature = 20.04;
  r.param.warningLimitOn = 1;
  Put(r.param.warningLimit, "0.0003");
  Put(r.param.controlLimit, "0.0005");
  // The count claims nine positions; the page has to stop at the five the record holds.
  r.positionCount = 9;  // more than the record holds
  for (auto& p : r.positions) p = Point(0, true, true, "0.0001 g", 100.0001);
  // Index 3 is shown as position 4. State 1 gives "Outside warning limits" and no red, even with
  // the limit flag not passed.
  r.positions[3] = Point(1, false, true, "0.0004 g");
  Record(r);
  ASSERT_NE(Build(123), nullptr);
  // Start and end are both left at zero, so one text serves for both rows.
  const std::string clock = HMI::GUI_ScreenUtility_C::formatClockString(r.start).toStdString();
  // The default weight has no calibration date, so the limits start at 9 and the first title is
  // 11.
  Strings expected{"top",
                   "header|Passed (Warning)|" + Icon("message_warning_header_bright"),
                   "divtop",
                   "divbottom",
                   "1|Level state at start|OK",
                   "2|Cell temperature|20.0 °C",
                   "3|Test start|" + clock,
                   "4|Test end|" + clock,
                   "divtop",
                   "divbottom",
                   "link|14|Weight class|E2|" + Icon("drill_down_header") + "|0",
                   "8|Nominal weight|200.0000 g",
                   "divtop",
                   "divbottom",
                   "9|Warning limit|± 0.0003 g",
                   "10|Control limit|± 0.0005 g",
                   "bottombar",
                   "title|11|Position 1",
                   "topbar",
                   "12|Weight|" + Grams(100.0001),
                   "13|Weight deviation|0.0001 g",
                   "14|Test point state|OK",
                   "15|Level state|OK",
                   "16|Zero|" + Grams(0)};
  // Positions 2 to 5 use four numbers apiece, title included: 17 to 20, 21 to 24, 25 to 28 and 29
  // to 32. They show the deviation from the centre and neither a weight nor a zero row.
  int index = 17;
  for (int n = 2; n <= 5; ++n) {
    const bool warned = n == 4;
    expected.push_back("bottombar");
    expected.push_back("title|" + std::to_string(index++) + "|Position " + std::to_string(n));
    expected.push_back("topbar");
    expected.push_back(std::to_string(index++) + "|Center deviation|" + (warned ? "0.0004 g" : "0.0001 g"));
    expected.push_back(std::to_string(index++) + "|Test point state|" + (warned ? "Outside warning limits" : "OK"));
    expected.push_back(std::to_string(index++) + "|Level state|OK");
  }
  expected.push_back("bottom");
  EXPECT_EQ(Rows(list), expected);
}

TEST_F(RoutineTestResults, AnInvalidLimitUnitEmptiesAndAnInvalidPointUnitDropsThatPoint) {
  ADP_EccentricityTestResult_ST r{};
  r.positionCount = 3;
  for (auto& p : r.positions) p = Point(0);
  // The second of three positions has the bad unit, so the test can see that the loop skips it and
  // goes on.
  r.positions[1].unit = 32;
  Record(r);
  ASSERT_NE(Build(123), nullptr);
  const Strings rows = Rows(list);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const auto& row) { return row.find("Position 1") != std::string::npos; }));
  EXPECT_FALSE(std::any_of(rows.begin(), rows.end(),
                           [](const auto& row) { return row.find("Position 2") != std::string::npos; }));
  // The third position keeps its name; positions are named by their place in the record, not by
  // how many were drawn.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const auto& row) { return row.find("Position 3") != std::string::npos; }));
  // The limit unit belongs to the whole test, so here the entire panel stays empty.
  r.param.limitUnit = 32;
  Record(r);
  (void)Build(123);
  EXPECT_EQ(Rows(list), Strings{});
}

TEST_F(RoutineTestResults, TheResultTextsOfEachMember) {
  // The pages do not read the same number alike: result 4 is "Failed" without an icon on 116,
  // "Failed" with the critical icon on 118, and has no text on 123. An unknown result such as 7
  // gives an empty header.
  struct Row {
    int32_t result;
    int page;
    const char* text;
    const char* icon;
  } rows[] = {
      {4, 116, "Failed", ""}, {4, 118, "Failed", "message_critical_header_bright"},
      {4, 123, "", ""},       {2, 123, "Failed", "message_critical_header_bright"},
      {7, 116, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.page << " " << row.result);
    ADP_SensitivityTestResult_ST s = sensitivity;
    s.result = row.result;
    ADP_RepeatabilityTestResult_ST rep{};
    rep.result = row.result;
    ADP_EccentricityTestResult_ST ecc{};
    ecc.result = row.result;
    // A page reads just its own layout, so the record set must be the one that matches the page.
    if (row.page == 116) Record(s);
    if (row.page == 118) Record(rep);
    if (row.page == 123) Record(ecc);
    ASSERT_NE(Build(row.page), nullptr);
    ASSERT_GE(Rows(list).size(), 2u);
    // With no icon the field is quite empty; passing "" through Icon would wrongly expect the bare
    // address prefix.
    EXPECT_EQ(Rows(list)[1], std::string("header|") + row.text + "|" + (row.icon[0] != '\0' ? Icon(row.icon) : ""));
  }
}

// ---------------------------------------------------------------- action bar, keys, finish

TEST_F(RoutineTestResults, TheActionBarAndTheCentreKeys) {
  // Retry is offered for result 2 when the test is not blocking, printing when the publish icon is
  // shown. Both together give bar type 3, one of them type 1 and none type 0. Without a printer
  // the print icon stays visible in state 3 and its key does nothing.
  struct Row {
    int32_t result;
    bool blocking, publish, printer;
    int center;
    const char* one;
    int oneState;
    Strings key38;
  } rows[] = {
      {2, false, true, true, 3, "printer_action_center_21", 0, {"PrintActivityResult 29"}},
      {2, false, true, false, 3, "printer_action_center_21", 3, {}},
      {2, false, false, true, 1, "retry_action_center_1", 0, {"EnforceExecuteApplication 29 3"}},
      {2, true, true, true, 1, "printer_action_center_1", 0, {"PrintActivityResult 29"}},
      {2, true, true, false, 1, "printer_action_center_1", 3, {}},
      {2, true, false, true, 0, "", 0, {}},
      {0, false, true, true, 1, "printer_action_center_1", 0, {"PrintActivityResult 29"}},
      {3, false, false, true, 0, "", 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.result << row.blocking << row.publish << row.printer);
    sensitivity.result = row.result;
    Record(sensitivity);
    // Entry 0 belongs to the sensitivity test. Its third byte is the blocking flag; with it set, a
    // failed test offers no retry in the bar.
    doubles.balance.script.testRetry[0] = {1, 2, static_cast<uint8_t>(row.blocking ? 1 : 0), 1};
    doubles.settings.publishIconShown = row.publish;
    doubles.settings.testAdjustmentPublish = row.printer;
    // The page is opened after record, retry and settings are in place, because the bar is worked
    // out for what they say at that moment.
    auto* presenter = Open(116);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), row.center);
    EXPECT_EQ(Data()->GetActionBarBottomColorChanged(), K::QML_ActionBarBottomColor_E_GreenButton);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenFinish);
    EXPECT_TRUE(Data()->saveButtonActive());
    if (row.center == 1) {
      EXPECT_EQ(Data()->ActionBarOneCenterIconSource().toStdString(), Icon(row.one));
      EXPECT_EQ(Data()->ActionBarOneCenterIconState(), row.oneState);
    } else if (row.center == 3) {
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconSource().toStdString(), Icon(row.one));
      EXPECT_EQ(Data()->ActionBarTwoCenter21IconState(), row.oneState);
      EXPECT_EQ(Data()->ActionBarTwoCenter22IconSource().toStdString(), Icon("retry_action_center_22"));
    }
    // The single centre key prints whenever printing is offered and retries only otherwise, so
    // with both icons shown it still prints.
    presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter1);
    EXPECT_EQ(Effects(), row.key38);
    // The next check is to see the effects of the other two keys alone.
    calls.Clear();
    // The two keys: printing and retrying, each only where the bar offers it.
    presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter21);
    presenter->handleKeyEvent(K::QML_KeyEvent_E_ActionBarCenter22);
    // Both keys are pressed one after the other, so printing comes first in the log. The
    // expectation follows the same two conditions as the icons, whichever bar type is shown.
    Strings two;
    if (row.publish && row.printer) two.push_back("PrintActivityResult 29");
    if (row.result == 2 && !row.blocking) two.push_back("EnforceExecuteApplication 29 3");
    EXPECT_EQ(Effects(), two);
  }
}

TEST_F(RoutineTestResults, FinishLeadsToTheRetryPageOnlyForAFailureWaitingForItsBlockingRetry) {
  // The retry page needs both flags, retry needed and blocking; the result by itself does not
  // decide, as the cancelled rows show: one leads to 456 and the other does not.
  struct Row {
    int page;
    int32_t result;
    uint8_t retryNeeded, blocking;
    int retryPage;  // 0: the activity selection over the page
  } rows[] = {
      {116, 2, 1, 1, 456},
      {118, 2, 1, 1, 457},
      {123, 4, 1, 1, 458},
      {116, 3, 1, 1, 456},  // cancelled after a blocking failure: still waiting
      {116, 2, 1, 0, 0},
      {116, 0, 0, 1, 0},
      // A cancel after a pass: the blocking byte is the setting's, no retry is due.
      {116, 3, 0, 1, 0},
      {118, 2, 0, 1, 0},
  };
  auto* area = HMI::SCR_ActivityAreaDataHandler_C::Instance();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.page << " result " << row.result << " needed " << int{row.retryNeeded}
                                    << " blocking " << int{row.blocking});
    // The retry entries are not in page order: 116 uses entry 0, 123 entry 1 and 118 entry 2.
    const int type = row.page == 116 ? 0 : row.page == 118 ? 2 : 1;
    ADP_SensitivityTestResult_ST s = sensitivity;
    s.result = row.result;
    ADP_RepeatabilityTestResult_ST rep{};
    rep.result = row.result;
    ADP_EccentricityTestResult_ST ecc{};
    ecc.result = row.result;
    if (row.page == 116) Record(s);
    if (row.page == 118) Record(rep);
    if (row.page == 123) Record(ecc);
    // The page is opened with no retry due, and the state is set only afterwards; a presenter that
    // kept the state from opening would miss the retry page.
    for (auto& retry : doubles.balance.script.testRetry) retry = {};
    auto* presenter = Open(row.page);
    ASSERT_NE(presenter, nullptr);
    // The retry state as the test leaves it when it ends, read again on Finish.
    doubles.balance.script.testRetry[type] = {row.retryNeeded, 1, row.blocking, 1};
    // Puts the tab and the selection screen into a known state, so that tab 23 and the shown
    // selection can only come from Finish.
    area->tabItemClicked(21);
    area->set_showAppSelectionScreen(false);
    // The Finish button's own key, or the confirm key it stands for.
    presenter->handleKeyEvent((&row - rows) % 2 == 0 ? K::QML_KeyEvent_E_GreenFinish
                                                     : K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    // Finish ends the running application in both cases, and does nothing else that is logged
    // here.
    EXPECT_EQ(Effects(), Strings{"ActiveNoneApplication"});
    // Without a retry page the result page stays open underneath, and the activity selection is
    // laid over it.
    EXPECT_EQ(manager->getCurrentScreenID(), row.retryPage != 0 ? row.retryPage : row.page);
    EXPECT_EQ(area->showAppSelectionScreen(), row.retryPage == 0);
    EXPECT_EQ(area->tabIndex(), 23);
  }
}

TEST_F(RoutineTestResults, HomeIsRefusedWithTheOngoingTestMessage) {
  // Pairs each page with the number the message gets, 13 to 15 in page order.
  const std::pair<int, int> pages[] = {{116, 13}, {118, 14}, {123, 15}};
  for (const auto& [page, process] : pages) {
    SCOPED_TRACE(page);
    auto* presenter = Open(page);
    ASSERT_NE(presenter, nullptr);
    presenter->handleHomeKey();
    GuiTest::Flush();
    EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showTestOngoingMessageScreen " + std::to_string(process)});
    // Home is refused, so the result page must still be the current one after the message.
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    // Takes the message away, so the next page does not open under it.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

TEST_F(RoutineTestResults, AnExpiredTestWeightWarnsOfTheBlockOnlyWithUserManagementAndBlocking) {
  // Day 3, month 4, year 2026; the messages receive it in the order year, month, day, hence "2026
  // 4 3" below.
  doubles.balance.script.dueTestWeight = std::make_pair(std::string("W200"), Utilities::SYS_Date_ST{3, 4, 2026});
  // The block message needs user management and blocking together; if either is missing, the
  // ordinary expired message appears.
  struct Row {
    bool userManagement;
    uint8_t blocking;
    const char* message;
  } rows[] = {
      {true, 1, "showTestWeightExpBlockMessageScreen 2026 4 3"},
      {true, 0, "showTestWeightExpiredMessageScreen 30 2026 4 3 1"},
      {false, 1, "showTestWeightExpiredMessageScreen 30 2026 4 3 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    UserManagementSwitch(row.userManagement);
    auto* presenter = Open(118);
    ASSERT_NE(presenter, nullptr);
    // Entry 2 belongs to the repeatability test. It is set with the page already open, so the flag
    // has to be read when the event arrives.
    doubles.balance.script.testRetry[2] = {0, 0, row.blocking, 0};
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(110));
    // The expired weight's date; the expired message with the page's application type
    // and that the test will fail.
    EXPECT_EQ(Effects(), Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    // The message has to go before the next round, which opens the page again with other settings.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
  // TearDown does not reset this, so it is done here.
  doubles.balance.script.dueTestWeight.reset();
}

TEST_F(RoutineTestResults, TheFirstTestWeightLineOpensItsDetailsWithTheEntrysIndex) {
  // Neither weight sits at index 0, so the index that reaches the details cannot be right merely
  // because it was never set.
  doubles.balance.script.testWeights = {{3, Bytes(Single("W200", "200.0000"))}, {7, Bytes(Single("W50", "50.0000"))}};
  sensitivity.testPoint1.param.testWeightIndex = 3;
  sensitivity.testPoint2InUse = 1;
  sensitivity.testPoint2 = Point(0);
  sensitivity.testPoint2.param.testWeightIndex = 7;
  Record(sensitivity);
  auto* data = HMI::SCR_TestScreenGeneralDataHandler_C::Instance();
  // Items 19 and 26 are the two link rows and open page 117 with indexes 3 and 7. Item 6 is a
  // title and 15 a value row on this page, so they leave both the page and the stored index alone.
  struct Row {
    int item;
    int page;
    unsigned char index;
    const char* title;
  } rows[] = {{19, 117, 3, "W200"}, {26, 117, 7, "W50"}, {6, 116, 0, nullptr}, {15, 116, 0, nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    // Back to 0 in each round; otherwise an index left by the round before could pass for a new
    // one.
    data->setCurrentTestWeightSeq(0);
    auto* presenter = Open(116);
    ASSERT_NE(presenter, nullptr);
    presenter->contentItemClicked(21, row.item);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(data->getCurrentTestWeightSeq(), row.index);
    // The details take the weight's name as their title, which shows that the index led to the
    // right entry.
    if (row.title != nullptr) EXPECT_EQ(Data()->contentTitleMainText().toStdString(), row.title);
  }
  // On the repeatability page the link is item 15, the same number that does nothing on page 116.
  ADP_RepeatabilityTestResult_ST rep{};
  rep.param.testWeightIndex = 7;
  Record(rep);
  Open(118)->contentItemClicked(21, 15);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 119);
  // On the eccentricity page the link is item 14. Index 3 replaces the 7 stored just before, so
  // the last check shows that this click stored its own index.
  ADP_EccentricityTestResult_ST ecc{};
  ecc.param.testWeightIndex = 3;
  Record(ecc);
  Open(123)->contentItemClicked(21, 14);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 124);
  EXPECT_EQ(data->getCurrentTestWeightSeq(), 3);
}

TEST_F(RoutineTestResults, BackFromTheDetailsReturnsToTheSameResultPage) {
  Record(sensitivity);
  manager->showScreen(20, false);
  GuiTest::Flush();
  // The page is shown directly and with true, where Open passes false, as this test has to come
  // back to it from the details.
  manager->showScreen(116, true);
  GuiTest::Flush();
  auto* result = dynamic_cast<SCR_RoutineTestResultPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(result, nullptr);
  result->contentItemClicked(21, 19);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 117);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BackButton);
  manager->getCurrentScreenPresenter()->handleKeyEvent(K::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 116);
  // It must be the very same presenter object, which means that the page was kept while the
  // details were open and not made again.
  EXPECT_EQ(manager->getCurrentScreenPresenter(), result);
}

// ---------------------------------------------------------------- the detail pages

class TestWeightDetails : public RoutineTestResults {
 protected:
  // Makes the weight the only entry at the given index and stores that index, then builds the
  // page. The order matters, as the presenter reads both when it is opened. The three pages 117,
  // 119 and 124 give the same kind of rows.
  Strings Show(const CFG_Test_Weight_ST& weight, unsigned char index = 0, int page = 117) {
    doubles.balance.script.testWeights = {{index, Bytes(weight)}};
    HMI::SCR_TestScreenGeneralDataHandler_C::Instance()->setCurrentTestWeightSeq(index);
    (void)Build<HMI::SCR_RoutineTestWeightInfoPresenter_C>(page);
    return Rows(list);
  }
};

TEST_F(TestWeightDetails, ASingleWeight) {
  auto weight = Single("W200", "200.0000");
  // Nothing but the nominal weight and the class.
  EXPECT_EQ(Show(weight), (Strings{"top", "0|Nominal weight|200.0000 g", "1|Weight class|E2", "bottom"}));
  // The presenter is fetched from the manager because Show returns the rows alone.
  auto* presenter = dynamic_cast<HMI::SCR_RoutineTestWeightInfoPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->ContentTitleMainText(), QStringLiteral("W200"));
  EXPECT_EQ(presenter->TitleBarTopIcon().toStdString(), Icon("weight_generic_header_dark"));
  // A detail page is only read and left again, so its bar has no centre icons and no bottom
  // button.
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_NoneIconCenter);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_NoneBottom);
  // Only a calibration date: the empty line, then the date.
  weight.calibrationDate = {1, 6, 2027};
  // The date counts only with this switch on.
  weight.calibrationDateOn = 1;
  const std::string date = HMI::GUI_ScreenUtility_C::formatDateString(weight.calibrationDate).toStdString();
  // Rows are numbered from 0 here. The empty line that sets off the second group takes a number
  // too, 2 in this case, so the date is row 3.
  EXPECT_EQ(Show(weight, 5, 124), (Strings{"top", "0|Nominal weight|200.0000 g", "1|Weight class|E2", "2||",
                                           "3|Next calibration date|" + date, "bottom"}));
  // All of it.
  Put(weight.actual, "200.0003");
  Put(weight.weightId, "TW-1");
  Put(weight.setNumber, "SET-7");
  // The actual weight pushes the class to 2 and the empty line to 3; the second group keeps the
  // order ID, set, date.
  EXPECT_EQ(Show(weight, 9, 119),
            (Strings{"top", "0|Nominal weight|200.0000 g", "1|Actual weight|200.0003 g", "2|Weight class|E2", "3||",
                     "4|Test weight ID|TW-1", "5|Weight set ID|SET-7", "6|Next calibration date|" + date, "bottom"}));
  // A blank actual value and a date switched on without a day: neither is a value the
  // weight has, so neither row is drawn (no unit alone, no "0.Jan.0").
  Put(weight.actual, "   ");
  // The date's switch stays on from above; only the date itself is now zero.
  weight.calibrationDate = {};
  EXPECT_EQ(Show(weight, 9, 119), (Strings{"top", "0|Nominal weight|200.0000 g", "1|Weight class|E2", "2||",
                                           "3|Test weight ID|TW-1", "4|Weight set ID|SET-7", "bottom"}));
}

TEST_F(TestWeightDetails, ACombinedWeightAndItsMembers) {
  // The other entries are real weights named "none", so a member picked by a wrong bit would be
  // visible in the rows.
  std::vector<std::vector<uint8_t>> entries(10, Bytes(Single("none", "1.0000")));
  entries[0] = Bytes(Single("M0", "10.0000", 3));
  auto m3 = Single("M3", "30.0000", 4);
  Put(m3.actual, "30.0002");
  entries[3] = Bytes(m3);
  entries[9] = Bytes(Single("M9", "90.0000", 1));
  doubles.settings.arrays[60031] = entries;
  CFG_Test_Weight_ST combined{};
  Put(combined.combinedName, "Set 40");
  Put(combined.combinedNominal, "40.0000");
  combined.combinedWeightClass = 3;
  // 0x0009 has bits 0 and 3 set, so the members are M0 and M3.
  combined.memberMask = 0x0009;
  const std::string section = Icon("weight_generic_header");
  // Each member is a section whose title takes a number as well: M0 has 2 to 4, and M3 has 5 to 8
  // because of its actual weight. The class of the whole set reads "or better", as it is a
  // minimum.
  EXPECT_EQ(Show(combined),
            (Strings{"top", "0|Nominal weight|40.0000 g", "1|Minimum weight class|F1 or better", "bottombar",
                     "section|2|M0|" + section, "topbar", "3|Nominal weight|10.0000 g", "4|Weight class|F1",
                     "bottombar", "section|5|M3|" + section, "topbar", "6|Nominal weight|30.0000 g",
                     "7|Actual weight|30.0002 g", "8|Weight class|F2", "bottom"}));
  auto* presenter = dynamic_cast<HMI::SCR_RoutineTestWeightInfoPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->ContentTitleMainText(), QStringLiteral("Set 40"));
  EXPECT_EQ(presenter->TitleBarTopIcon().toStdString(), Icon("weight_combined_header_dark"));
  // Bit 9 is a member too; no bit set: the summary alone.
  combined.memberMask = 0x0200;
  // The same array serves again; only the mask decides which entries are drawn.
  const Strings nine = Show(combined);
  EXPECT_TRUE(Has(nine, "section|2|M9|" + section));
  EXPECT_EQ(nine.back(), "bottom");
  combined.memberMask = 0;
  EXPECT_EQ(Show(combined),
            (Strings{"top", "0|Nominal weight|40.0000 g", "1|Minimum weight class|F1 or better", "bottombar"}));
}

TEST_F(TestWeightDetails, UnitsTheScreensCannotNameAndAnIndexPastTheList) {
  auto weight = Single("W200", "200.0000");
  // The nominal weight is the first row, so an unusable unit there leaves nothing after the top.
  weight.nominalUnit = 32;
  EXPECT_EQ(Show(weight), Strings{"top"});
  // A member's actual-weight unit: its nominal line, then nothing more of it.
  auto member = Single("M0", "10.0000");
  Put(member.actual, "10.0001");
  // The nominal unit is still valid, so the section opens and shows its first line; drawing stops
  // at the actual weight, and the class after it is left out.
  member.actualUnit = 40;
  doubles.settings.arrays[60031] = {Bytes(member)};
  CFG_Test_Weight_ST combined{};
  Put(combined.combinedNominal, "10.0000");
  combined.memberMask = 0x0001;
  // The combined weight's class was left at 0, which is shown as "Own or better".
  EXPECT_EQ(Show(combined), (Strings{"top", "0|Nominal weight|10.0000 g", "1|Minimum weight class|Own or better",
                                     "bottombar", "section|2|M0|" + Icon("weight_generic_header"), "topbar",
                                     "3|Nominal weight|10.0000 g", "bottom"}));
  // Index 12 names no entry of the list: nothing is read or shown.
  EXPECT_EQ(Show(Single("W12", "12.0000"), 12), Strings{});
  // The title has to be empty as well; the name "W12" would show that the entry was read after
  // all.
  EXPECT_EQ(Data()->contentTitleMainText(), QString());
}

// In a process of its own: the pages above have stored into the one instance already.
TEST(TestScreenGeneralData, AnswersZeroBeforeAStoreThenTheLastStored) {
  // In this style the death test runs the program anew for the child process, so the single
  // instance there has not been used by another test. A plain fork would copy the values already
  // stored.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Checks made in the child do not reach the parent, so the outcome is gathered in ok and handed
  // over as the exit code, 0 for success.
  EXPECT_EXIT(
      {
        auto* data = HMI::SCR_TestScreenGeneralDataHandler_C::Instance();
        bool ok = data->getCurrentTestWeightSeq() == 0;
        data->setCurrentTestWeightSeq(4);
        data->setCurrentTestWeightSeq(9);
        ok = ok && HMI::SCR_TestScreenGeneralDataHandler_C::Instance() == data && data->getCurrentTestWeightSeq() == 9;
        std::_Exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------- the retry pages

TEST_F(RoutineTestResults, TheRetryPagesTitlesBarsAndTexts) {
  // The texts mix two kinds of line breaks, newlines here and br tags elsewhere, and the page is
  // expected to pass both on unchanged.
  const std::string retries = "When all retries have failed you will be logged out\n\nand the balance will be blocked.";
  const std::string blocked =
      "You will be logged out and the balance will be blocked.<br></br><br></br>User with access right \"Quality "
      "management\" can log in and unblock the balance. All other user cannot access the balance.";
  // With retries left the title counts them, the centre has the block icon and the bottom is type
  // 21. With none left the centre is empty and the bottom is type 3, so blocking is the only way
  // on.
  struct Row {
    int page;
    int type;
    uint8_t left;
    const char* title;
    int center, color, bottom;
    std::string text;
  } rows[] = {
      {456, 0, 2, "Test failed - Possible retries: 2", 1, 1, 21,
       "The \"Sensitivity test\" has failed.<br></br><br></br>" + retries},
      {456, 0, 0, "Test failed - Balance will be blocked", 0, 0, 3,
       "The \"Sensitivity test\" has failed.<br></br><br></br>" + blocked},
      {457, 2, 2, "Test failed - Possible retries: 2", 1, 1, 21,
       "The \"Repeatability test\" has failed.<br></br><br></br>" + retries},
      {458, 1, 0, "Test failed - Balance will be blocked", 0, 0, 3,
       "The \"Eccentricity test\" has failed.<br></br><br></br>" + blocked},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.page << " left " << int{row.left});
    // All entries start with 9 retries, and only the page's own gets the row's number; a page that
    // read the wrong entry would show 9 in its title.
    for (auto& retry : doubles.balance.script.testRetry) retry = {1, 9, 1, 1};
    doubles.balance.script.testRetry[row.type] = {1, row.left, 1, 1};
    auto* presenter = Build<HMI::SCR_RoutineTestFailRetryPresenter_C>(row.page);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(Data()->contentTitleMainText().toStdString(), row.title);
    EXPECT_EQ(Data()->titleBarTopIcon().toStdString(), Icon("message_critical_header_dark"));
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_NoneIconTop);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), row.center);
    // The icon's source is checked only where the bar shows one.
    if (row.center == 1) EXPECT_EQ(Data()->ActionBarOneCenterIconSource().toStdString(), Icon("block_action_center_1"));
    EXPECT_EQ(Data()->GetActionBarBottomColorChanged(), row.color);
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), row.bottom);
    EXPECT_TRUE(Data()->saveButtonActive());
    // The panel is one single text item, with no top, divider or bottom rows around it.
    EXPECT_EQ(Rows(list), Strings{"text|" + row.text});
  }
}

TEST_F(RoutineTestResults, TheRetryPageRetriesOrBlocksWithTheStoredReasonAndIgnoresEveryOtherKey) {
  // The 5 in these bytes is the reason that must reach both the notice and the block call.
  doubles.settings.items[50224] = {1, 0, 0, 0, 5, 0, 0, 0};
  // The order is part of the check: pending messages are cleared first, then the notice is given,
  // and the balance is blocked last.
  const Strings block{"SCR_NotificationDataHandler_C::clearSchedulerList",
                      "SCR_NotificationDataHandler_C::handleBlockBalance 5", "BlockBalance 5"};
  // Key 28 retries while retries are left and blocks when there are none; key 38 blocks in either
  // case. The other keys must have no effect, as leaving the page in another way would get round
  // the block.
  struct Row {
    int page;
    uint8_t left;
    int key;
    Strings effects;
  } rows[] = {
      {456, 2, 28, {"EnforceExecuteApplication 29 3"}},
      {457, 1, 28, {"EnforceExecuteApplication 30 3"}},
      {458, 2, 28, {"EnforceExecuteApplication 31 3"}},
      {456, 0, 28, block},
      {456, 2, 38, block},
      {458, 0, 38, block},
      {456, 2, 26, {}},
      {456, 2, 27, {}},
      {456, 0, 10, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.page << " left " << int{row.left} << " key " << row.key);
    // Entries for all types get the same values here, as TheRetryPagesTitlesBarsAndTexts already
    // checks which one a page reads.
    for (auto& retry : doubles.balance.script.testRetry) retry = {1, row.left, 1, 1};
    auto* presenter = Open<HMI::SCR_RoutineTestFailRetryPresenter_C>(row.page);
    ASSERT_NE(presenter, nullptr);
    presenter->handleKeyEvent(static_cast<K::QML_KeyEvent_E>(row.key));
    GuiTest::Flush();
    EXPECT_EQ(Effects(), row.effects);
  }
  // Home leaves the page no more than any other key.
  auto* presenter = Open<HMI::SCR_RoutineTestFailRetryPresenter_C>(456);
  ASSERT_NE(presenter, nullptr);
  // Home can arrive in two ways, through the presenter and as a global key through the manager;
  // the page has to hold against both.
  presenter->handleHomeKey();
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(Effects(), Strings{});
  EXPECT_EQ(manager->getCurrentScreenID(), 456);
}

}  // namespace
