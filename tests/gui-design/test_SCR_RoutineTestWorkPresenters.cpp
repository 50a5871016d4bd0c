// The routine-test work screens as the page table makes them (page 35 the sensitivity
// test, 33 the repeatability test, 34 the eccentricity test), on the real screen manager
// with its QML root, against the recording balance access, scripted test weights and
// scripted state records.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "models/GUI_Models.h"
#include "screens/workscreens/tests/SCR_RoutineTestWorkPresenters.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;
using Presenter = HMI::SCR_RoutineTestWorkPresenter_C;

// Selects the page under test: Info() turns the value into that page's numbers, and Record() uses
// it to choose which of the model's three state records gets written.
enum class Screen { Sensitivity, Repeatability, Eccentricity };

// What differs between the three pages for the fixture: the page goes to showScreen, the event to
// handleCustomEvent, and settings is the key under which Open() files the scripted settings
// record.
struct ScreenInfo {
  int page;
  int event;
  uint16_t settings;
  size_t point1;  // the point-1 nominal weight's offset in the settings record
  int application;
};
// The point-1 nominal sits at byte 152 for sensitivity and eccentricity but at 156 for
// repeatability, so Open() takes the offset from here and holds no constant of its own. The switch
// has no default label, which lets a compiler with switch warnings enabled point out an enumerator
// added without its numbers.
ScreenInfo Info(Screen screen) {
  switch (screen) {
    case Screen::Sensitivity:
      return {35, HMI::UpdateMessage_E_SensitivityTest, 61113, 152, 29};
    case Screen::Repeatability:
      return {33, HMI::UpdateMessage_E_RepeatabilityTest, 61115, 156, 30};
    case Screen::Eccentricity:
      return {34, HMI::UpdateMessage_E_EccentricityTest, 61114, 152, 31};
  }
  // Reached only by a value outside the enumerators; it gives page 0, event 0 and offset 0.
  return {};
}

// Builds one entry of a scripted weight list, marked as selected. The fields not named here are
// zero from the braces, and snprintf cuts a text that is too long and still terminates it. With
// single false the pages treat the entry as a combination: they offer the CombinedTestWeight key
// and say "test weights" in the coaching.
BalanceBusiness::APP_TestSupportTestWeightData_ST Weight(const char* name, const char* nominal, bool single) {
  BalanceBusiness::APP_TestSupportTestWeightData_ST weight{};
  std::snprintf(weight.name, sizeof weight.name, "%s", name);
  std::snprintf(weight.nominal, sizeof weight.nominal, "%s", nominal);
  weight.single = single ? 1 : 0;
  weight.selected = 1;
  return weight;
}

// What a row sets up.
struct Case {
  // The defaults describe an idle sensitivity page with one test point, one single weight, the
  // rights granted, no adjustment and a level balance, so a row names only what differs.
  // Designated initializers must follow the order of declaration: moving a member here stops rows
  // such as {.two = true, .single = false, .adjust = 1} from compiling.
  Screen screen{Screen::Sensitivity};
  // As the rows use it: 0 idle, 7 place the weight, 9 test ongoing, 12 taring or zeroing, 17
  // remove the weight, 18 finished, 19 failed.
  int32_t state{0};
  // The current step, counted from 1: the test point, the repetition or the pan position,
  // depending on the screen. It may run one past points, as in the eccentricity rows with point 6
  // of 5, where the last position is already done.
  uint8_t point{1};
  uint8_t points{1};
  bool two{false};         // sensitivity: test point 2 on
  bool single{true};       // the selected weights are single weights
  int emptyLists{0};       // bit 0 point 1's list is empty, bit 1 point 2's
  bool rights{true};       // quality management and adjustments
  // In the rows 0 offers no adjustment button, 1 the internal and 2 the external one; without the
  // rights the button is missing even with 1.
  uint8_t adjust{0};       // user data 61156
  bool outOfLevel{false};  // the level restriction on and the balance not level
};

// Open() comes first in a test: it scripts the doubles and sets presenter, which State() and the
// key and event calls then use without a null check. State() afterwards changes only the state
// record and tells the presenter of it. A test that counts calls clears the recorder after these
// two, so that only the reaction to its own key or event is compared.
class RoutineTests : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A failed ASSERT in the base's SetUp ends only that function, so without this test the setup
    // would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});  // the page table's presenters
  }
  void TearDown() override {
    // The model manager is a singleton and outlives the fixture. A default Case names the
    // sensitivity screen, so this puts that record back to state 0 before the base is torn down.
    Record({});
    DropPosted();
    WorkPresenter::TearDown();
  }
  // The rights are granted by switching user management off, hence the negation. Init() follows
  // the switch; the expired-weight test relies on this pair when it asserts that isActived() is
  // the opposite of rights.
  static void Rights(bool on) {
    UserManagement(!on);
    HMI::GUI_UserManagement_C::Instance()->Init();
  }
  // The state record of the row's screen in the application-state model.
  void Record(const Case& row) {
    // The nominals are the same for each row, 200 g and 500 g, and match the texts Open() writes
    // into the settings record, so a page shows the same value whichever of the two it reads.
    // Point 2's nominal is filled in even for a one-point row; twoPoints says whether it counts.
    BalanceBusiness::APP_RoutineTestStateData_ST record{};
    record.state = static_cast<uint32_t>(row.state);
    record.point = row.point;
    record.points = row.points;
    std::snprintf(record.weightText, sizeof record.weightText, "%s", "200");
    std::snprintf(record.unitText, sizeof record.unitText, "%s", "g");
    std::snprintf(record.point1.nominal, sizeof record.point1.nominal, "%s", "200");
    std::snprintf(record.point2.nominal, sizeof record.point2.nominal, "%s", "500");
    record.twoPoints = row.two ? 1 : 0;
    auto* states = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
    // Only the record of the row's own screen changes; the other two keep what an earlier call
    // left in them.
    switch (row.screen) {
      case Screen::Sensitivity:
        states->On_SensitivityTestStateChanged(record);
        break;
      case Screen::Repeatability:
        states->On_RepeatabilityTestStateChanged(record);
        break;
      case Screen::Eccentricity:
        states->On_EccentricityTestStateChanged(record);
        break;
    }
    // What the model change posted is dropped here, so that State() decides how the presenter
    // learns of the record: by the screen's own event or by the base's refresh.
    DropPosted();
  }
  // The doubles as the row has them, and a new presenter on its page in its state.
  Presenter* Open(const Case& row) {
    const ScreenInfo info = Info(row.screen);
    // The zero fill also terminates the texts: memcpy copies three characters without a
    // terminator, so for sensitivity bytes 152 to 154 hold "200" and byte 155 ends it. Byte 216 is
    // the switch for point 2 and its nominal starts at 220.
    std::vector<uint8_t> settings(320, 0);
    std::memcpy(&settings[info.point1], "200", 3);
    settings[216] = row.two ? 1 : 0;
    std::memcpy(&settings[220], "500", 3);
    doubles.settings.items[info.settings] = settings;
    doubles.settings.items[61156] = {row.adjust};
    // The restriction and the leveling status are set together, in both directions, so a row with
    // a level balance also undoes what an out-of-level row before it left in the doubles.
    doubles.settings.items[60123] = {static_cast<uint8_t>(row.outOfLevel ? 1 : 0), 0};
    doubles.settings.levelingStatus = row.outOfLevel ? 0 : 1;
    using Weights = std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>;
    // Index 0 is point 1's list and index 1 point 2's. With emptyLists = 2, for example, the first
    // list keeps its one weight and the second is empty; 1 does the reverse.
    doubles.balance.script.supportTestWeights[0] =
        (row.emptyLists & 1) != 0 ? Weights{} : Weights{Weight("E2 200 g", "200", row.single)};
    doubles.balance.script.supportTestWeights[1] =
        (row.emptyLists & 2) != 0 ? Weights{} : Weights{Weight("F1 500 g", "500", row.single)};
    // Rights, settings, weights and state record are all in place before the page is shown, so
    // whatever the presenter reads while it opens is already the row's.
    Rights(row.rights);
    Record(row);
    // Consecutive rows often use the same page. Going to page 20 in between makes the next
    // showScreen a real change of page, so the row gets a new presenter and not the one the last
    // row has used.
    manager->showScreen(20, false);
    GuiTest::Flush();
    manager->showScreen(info.page, false);
    GuiTest::Flush();
    DropPosted();
    // Gives null if the page did not open or has a presenter of another type, which is why the
    // tests assert on Open()'s result before they go on.
    presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    screen = row.screen;
    return presenter;
  }
  // A new state record with the screen's own custom event, or the base's refresh.
  void State(const Case& row, bool ownEvent = true) {
    // Needs a presenter from Open() on the same screen as the row, since the event sent is the one
    // of row.screen. Only the record is written: rights, weight lists and settings stay as Open()
    // left them, whatever the row says about them.
    Record(row);
    if (ownEvent) {
      presenter->handleCustomEvent(Info(row.screen).event);
    } else {
      presenter->updateAppState();
    }
    GuiTest::Flush();
  }
  Strings Effects() {
    // Keeps the calls that start something or show a message, in the order they were made. Reads
    // such as GetSupportTestWeights fall outside these prefixes and cannot upset a comparison,
    // while an additional start or message does.
    return calls.StartingWithAny({"ExecuteProcessing", "SCR_MessagePresenter_C::", "initializeData "});
  }
  std::vector<int> CenterKeys() const {
    const int keys[] = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                        work->weighingActionButtonC3KeyId(), work->weighingActionButtonC4KeyId()};
    int count = 0;
    // The level tells how many center buttons are in use, so keys beyond it are left out of the
    // comparison: level 2 gives the keys of C1 and C2, level 0 an empty list.
    switch (work->weighingActionButtonCenterLevel()) {
      case K::Work_Action_Level_1:
        count = 1;
        break;
      case K::Work_Action_Level_2:
        count = 2;
        break;
      case K::Work_Action_Level_3:
        count = 3;
        break;
      default:
        break;
    }
    // Pointers do not convert to int, so these braces select the vector's range constructor and
    // copy the first count keys.
    return {keys, keys + count};
  }

  // A stable weight of 0.0 g on the pan, as the live weight shows it.
  void Weigh() {
    // The record goes into the shared weighing model, not to a presenter, so one call before a
    // loop over rows is enough. Because the posted update is dropped, a page shows this weight
    // only once OpenWeighed() sends the weight event.
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "0.0");
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.mainDecimals = 1;
    record.displayFlag = 1;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
  }

  // The row's page in its state, with the weight Weigh() put on the pan; false without it.
  bool OpenWeighed(const Case& row) {
    if (Open(row) == nullptr) return false;
    State(row);
    // Sent after the state, so the weight reaches a page that is already in the row's step.
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
    GuiTest::Flush();
    return true;
  }
  // The text of the item of that name drawn on the window now; empty without one.
  QString ShownText(const QString& name) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window == nullptr) return {};
    std::vector<QQuickItem*> items{window->contentItem()};
    // Searches breadth first, with items as both queue and history. The vector grows during the
    // loop and may reallocate, so it is walked by index; iterators would become invalid.
    // isVisible() also takes the parents into account, so an item of that name inside a hidden
    // parent is passed over and the search goes on.
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]->objectName() == name && items[i]->isVisible()) return items[i]->property("text").toString();
      for (QQuickItem* child : items[i]->childItems()) items.push_back(child);
    }
    return {};
  }

  // Set by Open() and owned elsewhere; it is meant for the page opened last and is replaced with
  // the next Open().
  Presenter* presenter = nullptr;
  Screen screen{Screen::Sensitivity};
};

// ---------------------------------------------------------------- what the screens show

TEST_F(RoutineTests, EachStateShowsItsTitleCoachingAndButtons) {
  using S = Screen;
  const QString noWeight = QStringLiteral("No suitable test weight available");
  // A single weight taken off the pan needs no key, so its rows expect this text and an inactive
  // right button. After a combination the user has to confirm, so those rows expect the next text
  // and right key 8, which is inactive when the balance is out of level.
  const QString showResult = QStringLiteral("Empty weighing pan to show result");
  const QString confirmResult = QStringLiteral("Empty weighing pan and confirm to show result");
  const struct {
    const char* name;
    Case setup;
    QString title, testWeightValue, coaching;
    // The text for a missing weight is expected in the procedure layer when point 1's list is
    // empty, but in the application layer when point 2's is; the rest of the coaching is in the
    // application layer.
    int layer;  // the coaching text's layer; the other of 1 and 4 stays empty
    int level;
    std::vector<int> centerKeys;
    int rightKey, rightState;  // an empty right button sends 1, shown inactive
  } rows[] = {
      {"two points, no weight for point 1",
       {.two = true, .emptyLists = 1},
       "200 g",
       "500 g",
       noWeight,
       HMI::CoachingTextLayer_E_Procedure,
       K::Work_Action_Level_2,
       {K::QML_KeyEvent_E_WeightGenericLeft, K::QML_KeyEvent_E_WeightGenericRight},
       1,
       K::State_IN},
      {"two points, no weight for point 2",
       {.two = true, .single = false, .emptyLists = 2},
       "200 g",
       "500 g",
       noWeight,
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_2,
       {K::QML_KeyEvent_E_CombinedTestWeight, K::QML_KeyEvent_E_WeightGenericRight},
       1,
       K::State_IN},
      {"one point, no adjustment",
       {},
       "200 g",
       "",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_AE},
      {"internal adjustment configured",
       {.adjust = 1},
       "200 g",
       "",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_2,
       {K::QML_KeyEvent_E_QuickAdjustmentInternal, K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_AE},
      {"external adjustment configured",
       {.adjust = 2},
       "200 g",
       "",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_2,
       {K::QML_KeyEvent_E_QuickAdjustmentExternal, K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_AE},
      {"adjustment without the right",
       {.rights = false, .adjust = 1},
       "200 g",
       "",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_AE},
      {"two combinations with adjustment",
       {.two = true, .single = false, .adjust = 1},
       "200 g",
       "500 g",
       "Prepare test weights and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_3,
       {K::QML_KeyEvent_E_QuickAdjustmentInternal, K::QML_KeyEvent_E_CombinedTestWeight,
        K::QML_KeyEvent_E_CombinedTestWeight2},
       1,
       K::State_AE},
      {"out of level with the restriction on",
       {.outOfLevel = true},
       "200 g",
       "",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_IN},
      {"sensitivity, place a combination",
       {.state = 7, .single = false},
       "Test point",
       "200 g",
       "Place test weights and confirm",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_Cancel},
       8,
       K::State_AE},
      {"sensitivity, second point ongoing",
       {.state = 9, .point = 2, .points = 2, .two = true},
       "Test point 2",
       "500 g",
       "Test ongoing, please wait...",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_Cancel},
       1,
       K::State_IN},
      {"sensitivity, remove the first of two combinations",
       {.state = 17, .two = true, .single = false},
       "Test point 1",
       "200 g",
       "Remove test weights to proceed and confirm",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_Cancel},
       8,
       K::State_AE},
      {"sensitivity, one point done with a combination",
       {.state = 17, .single = false},
       "Test point",
       "200 g",
       confirmResult,
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_0,
       {},
       8,
       K::State_AE},
      {"sensitivity, one point done with a single weight",
       {.state = 17},
       "Test point",
       "200 g",
       showResult,
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_0,
       {},
       1,
       K::State_IN},
      {"repeatability idle",
       {.screen = S::Repeatability, .points = 10},
       "200 g",
       "10 repetitions",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_AE},
      {"repeatability, no weight",
       {.screen = S::Repeatability, .points = 10, .emptyLists = 1},
       "200 g",
       "10 repetitions",
       noWeight,
       HMI::CoachingTextLayer_E_Procedure,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_IN},
      {"repeatability, third of ten",
       {.screen = S::Repeatability, .state = 9, .point = 3, .points = 10},
       "Test 3/10",
       "200 g",
       "Test ongoing, please wait...",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_Cancel},
       1,
       K::State_IN},
      {"repeatability, remove before the next",
       {.screen = S::Repeatability, .state = 17, .point = 3, .points = 10, .single = false},
       "Test 3/10",
       "200 g",
       "Remove test weights and confirm to proceed",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_Cancel},
       8,
       K::State_AE},
      {"repeatability, the last removed",
       {.screen = S::Repeatability, .state = 17, .point = 10, .points = 10},
       "Test 10/10",
       "200 g",
       showResult,
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_0,
       {},
       1,
       K::State_IN},
      {"eccentricity idle",
       {.screen = S::Eccentricity, .points = 5},
       "200 g",
       "",
       "Prepare test weight and start",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_WeightGenericLeft},
       1,
       K::State_AE},
      {"eccentricity, second position",
       {.screen = S::Eccentricity, .state = 7, .point = 2, .points = 5},
       "Test position 2/5",
       "200 g",
       "Place test weight - Left top corner",
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_1,
       {K::QML_KeyEvent_E_Cancel},
       1,
       K::State_IN},
      {"eccentricity, all positions done with a combination",
       {.screen = S::Eccentricity, .state = 17, .point = 6, .points = 5, .single = false},
       "Test position 5/5",
       "200 g",
       confirmResult,
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_0,
       {},
       8,
       K::State_AE},
      {"eccentricity, all positions done out of level",
       {.screen = S::Eccentricity, .state = 17, .point = 6, .points = 5, .single = false, .outOfLevel = true},
       "Test position 5/5",
       "200 g",
       confirmResult,
       HMI::CoachingTextLayer_E_Application,
       K::Work_Action_Level_0,
       {},
       8,
       K::State_IN},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(Open(row.setup), nullptr);
    State(row.setup);
    // Sensitivity numbers its title by the two-point switch, not by points: state 17 gives "Test
    // point" with one point and "Test point 1" with two. Eccentricity stops at the total, so point
    // 6 of 5 is expected as "Test position 5/5".
    EXPECT_EQ(work->workTitleLeftValue(), row.title);
    // An empty expected value means the row does not check this field, not that the field has to
    // be empty.
    if (!row.testWeightValue.isEmpty()) EXPECT_EQ(work->workTitleTestWeightValue(), row.testWeightValue);
    EXPECT_EQ(work->coachingLayer(row.layer), row.coaching);
    // The layer that is not expected is checked for being empty, so a text left over or put in
    // both layers fails the row.
    const int other = row.layer == HMI::CoachingTextLayer_E_Procedure ? HMI::CoachingTextLayer_E_Application
                                                                      : HMI::CoachingTextLayer_E_Procedure;
    EXPECT_TRUE(work->coachingLayer(other).isEmpty()) << work->coachingLayer(other).toStdString();
    EXPECT_EQ(work->weighingActionButtonCenterLevel(), row.level);
    EXPECT_EQ(CenterKeys(), row.centerKeys);
    EXPECT_EQ(work->weighingActionButtonRKeyId(), row.rightKey);
    EXPECT_EQ(work->weighingActionButtonRState(), row.rightState);
    // The look and the touch area must agree: a button that is not shown active must not take a
    // tap either.
    EXPECT_EQ(work->weighingActionButtonRMouseAreaEnable(), row.rightState == K::State_AE);
  }
}

// While a test asks for its weight and weighs it, the page shows the weight asked for, with
// the live weight's unit, over the live weight.
TEST_F(RoutineTests, TheStepsOfAWeightShowItOverTheLiveWeight) {
  const struct {
    const char* name;
    Case setup;
  } rows[] = {
      {"sensitivity, place the weight", {.state = 7}},
      {"sensitivity, test ongoing", {.state = 9}},
      {"repeatability, place the third", {.screen = Screen::Repeatability, .state = 7, .point = 3, .points = 10}},
      {"eccentricity, second position", {.screen = Screen::Eccentricity, .state = 7, .point = 2, .points = 5}},
  };
  Weigh();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(OpenWeighed(row.setup));
    // The number comes from the state record's weight text, "200", while the weight on the pan
    // stays visible beneath it as "0.0".
    EXPECT_EQ(ShownText(QStringLiteral("weightRequestBeside")).toStdString(), "200 g");
    EXPECT_EQ(ShownText(QStringLiteral("weightValue")).toStdString(), "0.0");
  }
}

TEST_F(RoutineTests, TheIdleButtonsNameTheWeightOrAskForOne) {
  // Point 1 has a selected weight, so its button carries that weight's name and no warning. Point
  // 2's list is empty, so its button falls back to the general text with the warning icon.
  ASSERT_NE(Open({.two = true, .single = false, .emptyLists = 2}), nullptr);
  State({.two = true, .single = false, .emptyLists = 2});
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("E2 200 g"));
  EXPECT_TRUE(work->weighingActionButtonC1BottomIconSrc().isEmpty());
  EXPECT_EQ(work->weighingActionButtonC2Text(), QStringLiteral("Test weight"));
  EXPECT_EQ(work->weighingActionButtonC2BottomIconSrc(), QStringLiteral("qrc:///icons/warning_modifier_workaction"));
  EXPECT_EQ(work->weighingActionButtonLKeyId(), K::QML_KeyEvent_E_BalanceMenu);
  EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("Nominal 1"));
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("Nominal 2"));
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/weight_test_external_SE_header"));
  EXPECT_EQ(work->workTitleLeftButtonBottomIcon(), QStringLiteral("qrc:///icons/settings_modifier_header"));
  EXPECT_FALSE(work->getIsWorkflowStart());
  // Once the test runs, the header is no longer a way into the settings: the settings modifier
  // disappears, the button state becomes AN and the right label names the weight in use instead of
  // the second nominal.
  State({.state = 7, .two = true, .single = false});
  EXPECT_TRUE(work->getIsWorkflowStart());
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("E2 200 g"));
  EXPECT_EQ(work->workTitleButtonIcon(), QStringLiteral("qrc:///icons/weight_combined_header"));
  EXPECT_TRUE(work->workTitleLeftButtonBottomIcon().isEmpty());
  EXPECT_EQ(work->workTitleLeftButtonState(), K::State_AN);
}

// Taring and zeroing from the idle screen: the procedure hook decides the text of state 12.
TEST_F(RoutineTests, TheKeyProcedureSaysWhetherItTaresOrZeroes) {
  const Case idle{.screen = Screen::Repeatability, .points = 10};
  const Case running{.screen = Screen::Repeatability, .state = 12, .points = 10};
  ASSERT_NE(Open(idle), nullptr);
  BalanceBusiness::SYS_LoadCellState_ST procedure{};
  procedure.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(2);
  // The hook has to run before State(): a record in state 12 does not say whether the balance is
  // taring or zeroing, so the page can only know it from the procedure it was told of last.
  presenter->updateTaringState(&procedure);
  State(running);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("Taring..."));
  EXPECT_EQ(work->weighingActionButtonRKeyId(), 1);
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  // The page is not reopened, so the new procedure has to replace the taring text that is still on
  // it.
  procedure.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(3);
  presenter->updateZeroingState(&procedure);
  State(running);
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_Application), QStringLiteral("Zeroing..."));
}

// The pages as a person sees them, kept for review.
TEST_F(RoutineTests, ThePagesArePictured) {
  const struct {
    const char* name;
    Case setup;
  } rows[] = {
      {"routine-test-35-idle-two-points", {.two = true, .single = false, .adjust = 1}},
      {"routine-test-35-running", {.state = 7, .point = 2, .points = 2, .two = true}},
      {"routine-test-33-running", {.screen = Screen::Repeatability, .state = 9, .point = 3, .points = 10}},
      {"routine-test-34-running",
       {.screen = Screen::Eccentricity, .state = 17, .point = 6, .points = 5, .single = false}},
  };
  Weigh();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(OpenWeighed(row.setup));
    // The loop asserts only that the page opened in its state; how the page looks is not compared
    // here.
    Picture(row.name);
  }
}

// ---------------------------------------------------------------- what the keys and events do

TEST_F(RoutineTests, CancelSendsAtOnceOnlyBeforeTheFirstWeightOfTheFirstStep) {
  // At point 1 the answer depends on the state: 0 and 12 cancel directly with processing 2, 7 asks
  // with the message that there is no result yet, and 17 asks with the other message. From point 2
  // on, that other message is expected even in state 7, because an earlier step is already done.
  const struct {
    Case setup;
    Strings effects;
  } rows[] = {
      {{.state = 0}, {"ExecuteProcessing 2"}},
      {{.state = 12}, {"ExecuteProcessing 2"}},
      {{.state = 7}, {"SCR_MessagePresenter_C::showConfirmCancelTestNoResultMessageScreen"}},
      {{.state = 17}, {"SCR_MessagePresenter_C::showConfirmCancelTestMessageScreen"}},
      {{.state = 7, .point = 2, .two = true}, {"SCR_MessagePresenter_C::showConfirmCancelTestMessageScreen"}},
      {{.screen = Screen::Eccentricity, .state = 9, .point = 3, .points = 5},
       {"SCR_MessagePresenter_C::showConfirmCancelTestMessageScreen"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.effects[0] + " in state " + std::to_string(row.setup.state));
    ASSERT_NE(Open(row.setup), nullptr);
    State(row.setup);
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Cancel);
    EXPECT_EQ(Effects(), row.effects);
  }
}

TEST_F(RoutineTests, StartAndConfirmGoToTheScreensOwnTest) {
  const struct {
    // In the expected calls the first number differs by screen, 29 to 31, while the second belongs
    // to the key: 13 for Start and 27 for Confirm on all three.
    Screen screen;
    const char* start;
    const char* confirm;
  } rows[] = {{Screen::Sensitivity, "ExecuteProcessing 29 13", "ExecuteProcessing 29 27"},
              {Screen::Repeatability, "ExecuteProcessing 30 13", "ExecuteProcessing 30 27"},
              {Screen::Eccentricity, "ExecuteProcessing 31 13", "ExecuteProcessing 31 27"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.start);
    ASSERT_NE(Open({.screen = row.screen, .points = 5}), nullptr);
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Start);
    Key(presenter, K::QML_KeyEvent_E_Confirm);
    EXPECT_EQ(Effects(), (Strings{row.start, row.confirm}));
  }
}

TEST_F(RoutineTests, TheFinishedTestOpensItsResultPageAtOnceOrAfterTheRefresh) {
  ASSERT_NE(Open({}), nullptr);
  State({.state = 18}, true);
  EXPECT_EQ(manager->getCurrentScreenID(), 116);
  ASSERT_NE(Open({.screen = Screen::Eccentricity, .points = 5}), nullptr);
  // With the base's refresh, the flush inside State() is not enough to change the page, so the
  // eccentricity page is still expected right after it.
  State({.screen = Screen::Eccentricity, .state = 18, .points = 5}, false);
  EXPECT_EQ(manager->getCurrentScreenID(), 34) << "not before the refresh has ended";
  // qWaitFor keeps the event loop running while it polls, which lets the delayed change of page
  // happen. It returns as soon as page 123 is current; the ten seconds are only the upper limit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return manager->getCurrentScreenID() == 123; }, 10000));
}

TEST_F(RoutineTests, AFailedTestOpensTheRetryPageOnlyWithBlocking) {
  for (const uint8_t blocking : {0, 1}) {
    SCOPED_TRACE(blocking);
    // Pending is the first value and blocking the third. Pending stays 1 in both passes, so
    // blocking alone decides between page 457 and staying on 33. Index 2 is used for
    // repeatability, index 0 elsewhere for sensitivity. It is set before State(), which delivers
    // the failure.
    doubles.balance.script.testRetry[2] = {1, 0, blocking, 0};
    ASSERT_NE(Open({.screen = Screen::Repeatability, .points = 10}), nullptr);
    State({.screen = Screen::Repeatability, .state = 19, .point = 2, .points = 10});
    EXPECT_EQ(manager->getCurrentScreenID(), blocking != 0 ? 457 : 33);
  }
}

TEST_F(RoutineTests, TheUnstableWeightMessageOffersTheRetryOnlyWithBlocking) {
  // The message's last argument is 1 only when a retry is pending and blocking is on; either one
  // alone gives 0.
  const struct {
    uint8_t pending, blocking;
    const char* effect;
  } rows[] = {{1, 1, "SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen 14 29 1"},
              {1, 0, "SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen 14 29 0"},
              {0, 1, "SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen 14 29 0"}};
  // The page is opened once and only the script changes between the events, so a presenter that
  // kept the retry values from opening would fail the later rows.
  ASSERT_NE(Open({.state = 9}), nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.effect);
    doubles.balance.script.testRetry[0] = {row.pending, 0, row.blocking, 0};
    calls.Clear();
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(14));
    EXPECT_EQ(Effects(), Strings{row.effect});
  }
}

// Out of level while taring or zeroing from the idle screen: the sensitivity screen
// also cancels the procedure.
TEST_F(RoutineTests, OutOfLevelCancelsTheSensitivityScreensKeyProcedure) {
  const struct {
    Case setup;
    bool cancels;
  } rows[] = {{{.state = 12}, true},
              {{.state = 0}, false},
              {{.screen = Screen::Repeatability, .state = 12, .points = 10}, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.cancels);
    ASSERT_NE(Open(row.setup), nullptr);
    State(row.setup);
    calls.Clear();
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(31));
    // Looks only at the processing calls and not at Effects(), so a message shown for the same
    // event does not matter here. The count is checked for each row, the exact call only where a
    // cancel is expected.
    EXPECT_EQ(calls.Starting("ExecuteProcessing").size(), row.cancels ? 1u : 0u);
    if (row.cancels) EXPECT_EQ(calls.Starting("ExecuteProcessing"), Strings{"ExecuteProcessing 2"});
  }
}

// Taken together, the rows say that blocking needs user management and the blocking setting. In
// step 1, while the weight is still to be placed, it also needs a pending retry; once the weight
// is being removed, or from step 2 on, blocking alone is enough. In the other rows the expiry
// message appears, ending in 0 for step 1 and 1 for step 2.
TEST_F(RoutineTests, AnExpiredTestWeightBlocksByStepRetryAndUserManagement) {
  const std::string block = "SCR_MessagePresenter_C::showTestWeightExpBlockMessageScreen";
  const std::string expired = "SCR_MessagePresenter_C::showTestWeightExpiredMessageScreen 29";
  const struct {
    const char* name;
    Case setup;
    bool managed;
    uint8_t pending, blocking;
    std::string message;
    const char* flag;  // the expiry message's last argument
  } rows[] = {
      {"step 1, blocking retry", {.state = 7}, true, 1, 1, block, ""},
      {"step 1, no retry pending", {.state = 7}, true, 0, 1, expired, " 0"},
      {"step 1, no user management", {.state = 7}, false, 1, 1, expired, " 0"},
      {"step 1 removing, blocking alone", {.state = 17}, true, 0, 1, block, ""},
      {"step 2, blocking alone", {.state = 7, .point = 2, .two = true}, true, 0, 1, block, ""},
      {"step 2, no blocking", {.state = 7, .point = 2, .two = true}, true, 1, 0, expired, " 1"},
  };
  // The name is the one Open() gives the weight in point 1's list, so the expired weight is one
  // the test really uses.
  doubles.balance.script.dueTestWeight = {{"E2 200 g", Utilities::SYS_Date_ST{}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Case setup = row.setup;
    // Rights() grants the rights by switching user management off, so a managed row has to ask for
    // no rights. The assertion after State() confirms that this has taken effect before the event
    // is sent.
    setup.rights = !row.managed;
    ASSERT_NE(Open(setup), nullptr);
    State(setup);
    ASSERT_EQ(HMI::GUI_UserManagement_C::Instance()->isActived(), row.managed);
    doubles.balance.script.testRetry[0] = {row.pending, 0, row.blocking, 0};
    calls.Clear();
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(110));
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::");
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the arguments
    // after the prefix stay open, apart from the flag checked next.
    EXPECT_EQ(messages[0].rfind(row.message, 0), 0u) << messages[0];
    if (*row.flag != '\0') EXPECT_TRUE(messages[0].ends_with(row.flag)) << messages[0];
    // The lists are read again.
    EXPECT_EQ(calls.Starting("GetSupportTestWeights").size(), row.setup.two ? 2u : 1u);
  }
}

TEST_F(RoutineTests, TheSettingsKeysNeedTheQualityRightAndAdjustTheAdjustmentRight) {
  const struct {
    Screen screen;
    K::QML_KeyEvent_E key;
    int page;  // with the rights; without them the screen stays
  } rows[] = {
      {Screen::Sensitivity, K::QML_KeyEvent_E_ContextualSetting, 115},
      {Screen::Sensitivity, K::QML_KeyEvent_E_WorkTileBarCenterLeft, 134},
      {Screen::Sensitivity, K::QML_KeyEvent_E_WorkTileBarCenterRight, 135},
      {Screen::Repeatability, K::QML_KeyEvent_E_WorkTileBarCenterRight, 122},
      {Screen::Eccentricity, K::QML_KeyEvent_E_WorkTileBarCenter, 134},
      {Screen::Eccentricity, K::QML_KeyEvent_E_ContextualSetting, 125},
      {Screen::Repeatability, K::QML_KeyEvent_E_WeightGenericLeft, 143},
      {Screen::Sensitivity, K::QML_KeyEvent_E_CombinedTestWeight2, 142},
  };
  for (const auto& row : rows) {
    for (const bool rights : {true, false}) {
      SCOPED_TRACE(std::to_string(row.page) + (rights ? " with" : " without") + " the rights");
      // Two points are switched on throughout because the second nominal and the second weight
      // button of the sensitivity page are among the keys tried; the other rows carry the setting
      // along.
      const Case setup{.screen = row.screen, .points = 10, .two = true, .rights = rights};
      ASSERT_NE(Open(setup), nullptr);
      Key(presenter, row.key);
      // Only pages 142 and 143 in the table pass this limit. They are where a weight is chosen, so
      // they must open without the rights too, whereas a settings key then leaves the user on the
      // test page.
      const bool selection = row.page >= 141;  // choosing a weight is no setting
      EXPECT_EQ(manager->getCurrentScreenID(), rights || selection ? row.page : Info(row.screen).page);
    }
  }
  // The Adjust keys without the right to run adjustments: nothing starts.
  ASSERT_NE(Open({.rights = false, .adjust = 1}), nullptr);
  calls.Clear();
  // Both adjust keys are sent although the setting offers the internal one only, so the check for
  // the right is tested on the key itself and not just through the missing button.
  Key(presenter, K::QML_KeyEvent_E_QuickAdjustmentInternal);
  Key(presenter, K::QML_KeyEvent_E_QuickAdjustmentExternal);
  EXPECT_EQ(calls.StartingWithAny({"ExecuteProcessing", "EnforceExecuteApplication"}), Strings{});
}

TEST_F(RoutineTests, AnEmptyListAnswersTheWeightKeyWithAMessage) {
  // With a weight in the list this kind of key leads to a selection page, as the rows above show;
  // with an empty list the page must stay and explain why.
  ASSERT_NE(Open({.emptyLists = 1}), nullptr);
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_WeightGenericLeft);
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showNoSuitableTestWeightMessageScreen 1"});
  EXPECT_EQ(manager->getCurrentScreenID(), 35);
}

}  // namespace
