// The test-weight choice of a running routine test or external adjustment (pages 141 to
// 144 and 170): the two orders as tables, the list as a recording container receives it,
// the choice written into the test's record on the sandbox's store, the catalogue
// shortcut by the quality right, through the screen manager and its QML root.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "balance/utils/UTL_DataOwner.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_GenericTestWeightSelection.h"

namespace {

using namespace SnapshotTest;
using GuiTest::RecordingContainer;
using HMI::SCR_GenericTestWeightSelelection_C;
using HMI::TestWeightList;
using K = HMI::GUI_QMLDefinitions_C;
using Weight = BalanceBusiness::APP_TestSupportTestWeightData_ST;

// Application numbers a test hands to Running() to put that routine test or adjustment in
// progress. RunTest() takes the first three; the external adjustment goes straight to Running(),
// since it gets no test point state here.
constexpr uint32_t kSensitivity = 29;
constexpr uint32_t kRepeatability = 30;
constexpr uint32_t kEccentricity = 31;
constexpr uint32_t kExternalAdjustment = 40;
constexpr int kNeutralPage = 84;
// Positions in the rights record. The pair {94, 0} in a RightBytes list logs in a user without the
// right, while an empty list leaves the rights as the login helper sets them.
constexpr size_t kQualityRight = 94;
constexpr size_t kRunAdjustments = 90;
constexpr int kNotSavedMessage = 189;
constexpr int kDiscardMessage = 2;
// Unit codes as they stand in a weight's unit field. Code 2 is not used here, so the codes must
// not be taken for a gapless scale of powers of ten.
constexpr uint32_t kGram = 0;
constexpr uint32_t kKilogram = 1;
constexpr uint32_t kMilligram = 3;
constexpr uint32_t kMicrogram = 4;

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }

// Builds one list entry. The slot is the entry's identity: clicks, selectedIndex() and the stored
// byte all use it, not the position in the sorted list. The defaults give an unselected single
// weight of 200 g without a set ID.
Weight Make(uint8_t slot, const char* name, const char* nominal = "200", uint32_t unit = kGram, bool selected = false,
            bool single = true, const char* setId = "") {
  // Zeroing the whole struct first gives the fields not set below a defined value.
  Weight w{};
  w.index = slot;
  std::strncpy(w.name, name, sizeof w.name);  // a name of 89 bytes keeps no terminator
  w.single = single ? 1 : 0;
  std::strncpy(w.text, setId, sizeof w.text);
  std::strncpy(w.nominal, nominal, sizeof w.nominal);
  w.unit = unit;
  w.weightClass = 2;
  w.selected = selected ? 1 : 0;
  return w;
}

std::vector<std::string> Names(const TestWeightList& list) {
  std::vector<std::string> names;
  // strnlen stops at the field's end, so a name filling all 89 bytes is read without running into
  // the field behind it.
  for (const Weight& w : list) names.emplace_back(w.name, strnlen(w.name, sizeof w.name));
  return names;
}

// ---------------------------------------------------------------- the two orders

TEST(TestWeightOrder, ByNameIgnoresCaseAndOrdersCaseTwinsByTheirBytes) {
  struct Row {
    const char* what;
    std::vector<const char*> given;
    std::vector<std::string> sorted;
  };
  // These strings must outlive the rows, which keep bare pointers from c_str(). The two names
  // differ in their 89th byte alone, so long89a comes first only if the sort compares the full
  // width.
  const std::string long89(89, 'b');
  const std::string long89a = std::string(88, 'b') + "a";
  const Row rows[] = {
      {"case twins", {"beta", "Alpha", "alpha"}, {"Alpha", "alpha", "beta"}},
      {"case twins reversed", {"alpha", "beta", "Alpha"}, {"Alpha", "alpha", "beta"}},
      {"upper case later in the alphabet", {"Zeta", "alpha", "Beta"}, {"alpha", "Beta", "Zeta"}},
      // Only ASCII is lowered: a UTF-8 letter sorts by its bytes, after z.
      {"non-ASCII after ASCII", {"\xc3\xa4ther", "Zeta"}, {"Zeta", "\xc3\xa4ther"}},
      {"a prefix first", {"E2 200 g B", "E2 200 g"}, {"E2 200 g", "E2 200 g B"}},
      // Names filling all 89 bytes have no terminator: only those bytes count.
      {"full-width names", {long89.c_str(), long89a.c_str()}, {long89a, long89}},
      {"one entry", {"only"}, {"only"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TestWeightList list;
    // The slot follows the given order and plays no part in the expected result, which is compared
    // by name after sorting.
    for (size_t i = 0; i < row.given.size(); ++i) list.push_back(Make(static_cast<uint8_t>(i), row.given[i]));
    HMI::SortTestWeightsByName(list);
    EXPECT_EQ(Names(list), row.sorted);
  }
  // An empty list must pass through the sort unchanged.
  TestWeightList empty;
  HMI::SortTestWeightsByName(empty);
  EXPECT_TRUE(empty.empty());
}

// Mixed units show that the conversion happens before the comparison: 1 kg is 1000 g, 500 g stays
// 500 and 2000000 mg is 2000 g, giving 500 g, 1 kg, 2 kg. Comparing the bare numbers 1, 500 and
// 2000000 would put 1 kg first. Where the grams are equal, the name order decides, including its
// rule for case twins.
TEST(TestWeightOrder, ByNominalConvertsEveryUnitToGramsAndOrdersEqualWeightsByName) {
  struct Given {
    const char* name;
    const char* nominal;
    uint32_t unit;
  };
  struct Row {
    const char* what;
    std::vector<Given> given;
    std::vector<std::string> sorted;
  };
  const Row rows[] = {
      {"all in mg",
       {{"1 kg", "1000000", kMilligram}, {"500 g", "500000", kMilligram}, {"2 kg", "2000000", kMilligram}},
       {"500 g", "1 kg", "2 kg"}},
      {"kg, g and mg",
       {{"1 kg", "1", kKilogram}, {"500 g", "500", kGram}, {"2 kg", "2000000", kMilligram}},
       {"500 g", "1 kg", "2 kg"}},
      // 500000 μg is 0.5 g, not half a tonne.
      {"micrograms",
       {{"1 g", "1", kGram}, {"0.5 g", "500000", kMicrogram}, {"0.4 g", "0.4", kGram}},
       {"0.4 g", "0.5 g", "1 g"}},
      {"two of 200 g by name", {{"B", "200", kGram}, {"A", "200", kGram}}, {"A", "B"}},
      {"the same weight in two units by name", {{"mg", "200000", kMilligram}, {"g", "200", kGram}}, {"g", "mg"}},
      {"equal by name, case counts", {{"b", "1", kGram}, {"B", "1", kGram}}, {"B", "b"}},
      {"lighter first whatever the names", {{"A", "20", kGram}, {"Z", "10", kGram}}, {"Z", "A"}},
      // Outside the unit table the number is taken as it is.
      {"a unit outside the table", {{"percent", "5", 27}, {"g", "4", kGram}}, {"g", "percent"}},
      {"an unreadable weight as 0", {{"one", "1", kGram}, {"none", "x", kGram}}, {"none", "one"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TestWeightList list;
    uint8_t slot = 0;
    // The nominal goes in as text, as the weight record holds it, so the sort has to parse it. "x"
    // yields 0 and therefore lands before 1 g.
    for (const Given& g : row.given) list.push_back(Make(slot++, g.name, g.nominal, g.unit));
    HMI::SortTestWeightsByNominal(list);
    EXPECT_EQ(Names(list), row.sorted);
  }
}

// ---------------------------------------------------------------- the pages

class TestWeightSelection : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A fatal failure in the base SetUp leaves only that function, so it has to be checked here
    // before the screen manager is started.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // Starting from the neutral page gives the page under test something beneath it to return to
    // on Confirm or Back.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    // The message presenter and the screen manager are single instances that outlive the fixture,
    // so an open message, the login and the current page are put back here before the base class
    // tears down.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The running test's state record with its test points' nominal weights.
  static void RunTest(uint32_t application) {
    // Point 1 gets 200 g and point 2 gets 5 kg, whichever test runs. The differing values let a
    // test tell from the title and from the request which point a page used. The same state goes
    // to the one handler that matches the application; another application number would notify
    // none of them.
    Running(application);
    BalanceBusiness::APP_RoutineTestStateData_ST state{};
    std::strncpy(state.point1.nominal, "200", sizeof state.point1.nominal);
    state.point1.nominalUnit = kGram;
    std::strncpy(state.point2.nominal, "5", sizeof state.point2.nominal);
    state.point2.nominalUnit = kKilogram;
    auto* states = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
    if (application == kSensitivity) states->On_SensitivityTestStateChanged(state);
    if (application == kRepeatability) states->On_RepeatabilityTestStateChanged(state);
    if (application == kEccentricity) states->On_EccentricityTestStateChanged(state);
    // Lets the queued work of the state change run before a page is opened on it.
    GuiTest::Flush();
  }
  // The page shown from the neutral page kept on the stack, as the work screen opens
  // it, its list rebuilt into the recording container.
  SCR_GenericTestWeightSelelection_C* Show(int page) {
    // A page that is already current is left first, so that showing it opens it anew and it
    // fetches its list again. A test can therefore change the scripted weights and call Show() for
    // the same page a second time.
    if (manager->getCurrentScreenID() == page) {
      manager->showScreen(kNeutralPage, true);
      GuiTest::Flush();
    }
    // Read after the detour over the neutral page, because this is the page that Confirm and Back
    // are expected to return to.
    opener = manager->getCurrentScreenID();
    manager->showScreen(page, true);
    GuiTest::Flush();
    // The cast gives null when another kind of page is current, so callers check the result before
    // using it.
    auto* screen = dynamic_cast<SCR_GenericTestWeightSelelection_C*>(manager->getCurrentScreenPresenter());
    if (screen != nullptr) {
      // Earlier calls are dropped so that the recorded rows come from this one build of the list.
      list.calls.clear();
      screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    }
    return screen;
  }
  void LogIn(const GuiTest::RightBytes& rights) {
    // A failed login leaves this function before the flag is set, so TearDown logs out only after
    // a login that succeeded.
    ASSERT_TRUE(GuiTest::LogInTester(true, rights));
    loggedIn = true;
  }
  // Reads the record back from the data owner, past the recorded writes that Item() and Writes()
  // report. The length starts at 0, so a read that does not set it yields an empty result, which
  // the caller's size check catches.
  static Bytes Stored(uint16_t id) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    return Bytes(record->bytes, record->bytes + length);
  }

  // gtest builds a new fixture for each test, so the engine is new each time while the manager
  // stays the same instance. SetUp starts the manager on the new engine.
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  bool loggedIn{false};
  int opener{0};  // the page shown before: the running test's work screen once it switched
};

// Pages 141 and 142 share record 61113 but write different bytes, 176 for point 1 and 244 for
// point 2. Swapped offsets would store the choice for the wrong test point.
TEST_F(TestWeightSelection, EachPageAsksForItsTestPointAndWritesItsByte) {
  struct Row {
    int page;
    uint32_t application;
    int point;
    uint16_t record;
    size_t byte;
  };
  const Row rows[] = {{141, kSensitivity, 1, 61113, 176},
                      {142, kSensitivity, 2, 61113, 244},
                      {143, kRepeatability, 1, 61115, 180},
                      {144, kEccentricity, 1, 61114, 176}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    RunTest(row.application);
    // Points count from 1 and the scripted lists from 0. Slot 2 is flagged but sorts second by
    // name, so the expected selectedIndex() of 2 is the slot; the position in the list would be 1.
    doubles.balance.script.supportTestWeights[row.point - 1] =
        TestWeightList{Make(2, "b", "200", kGram, true), Make(7, "a", "200", kGram)};
    // Cleared just before the page opens, so exactly one request for weights may follow, with the
    // nominal and the number of this page's point.
    calls.Clear();
    auto* screen = Show(row.page);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->recordId(), row.record);
    EXPECT_EQ(screen->recordByte(), row.byte);
    EXPECT_EQ(calls.Starting("GetSupportTestWeights"),
              std::vector<std::string>{"GetSupportTestWeights " + std::string(row.point == 2 ? "5" : "200") + " " +
                                       std::to_string(row.point)});
    EXPECT_EQ(Data()->contentTitleMainText(), row.point == 2 ? QStringLiteral("Test weight selection (5 kg)")
                                                             : QStringLiteral("Test weight selection (200 g)"));
    EXPECT_EQ(Data()->contentTitleType(), 0);
    EXPECT_EQ(screen->ContentTitleMainText(), Data()->contentTitleMainText());
    EXPECT_EQ(Names(screen->list()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(screen->selectedIndex(), 2);
    Record(row.application);
    // Clicks pass the slot: 7 is entry "a", the first row.
    Data()->contentItemClicked(7);
    GuiTest::Flush();
    // A changed choice switches the bottom bar to Confirm and the top bar to the X button; nothing
    // has been written yet.
    EXPECT_TRUE(screen->changed());
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenConfirm);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
    EXPECT_EQ(Data()->ActionBarOneCenterIconState(), K::State_IN);
    // Taken as a copy, so the write that follows cannot alter the bytes it is compared with.
    const Bytes before = Item(row.record);
    manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), opener);
    // One confirmed choice is one write of the record, not one for each click or field.
    ASSERT_EQ(Writes().size(), 1u);
    const Bytes& after = Item(row.record);
    // The record is written as a whole, so the other bytes must come back as they were. The loop
    // stops at the first stray change, which keeps a shifted record from flooding the output.
    for (size_t i = 0; i < before.size(); ++i) {
      if (i == row.byte) {
        EXPECT_EQ(after[i], 7);
      } else if (after[i] != before[i]) {
        ADD_FAILURE() << "byte " << i << " changed";
        break;
      }
    }
    // Clears the scripted weights and other settings of the doubles before the next row.
    doubles.Reset();
  }
}

// The flagged entries are slots 4 and 6. In name order they come second and third, so 6 becomes
// the selected one, although both rows are still built with their own flag set to true.
TEST_F(TestWeightSelection, RowsCarryIconsSetIdsAndTheLastFlaggedEntryIsSelected) {
  RunTest(kSensitivity);
  doubles.balance.script.supportTestWeights[0] =
      TestWeightList{Make(4, "Set <b>A</b>", "200", kGram, true, true, "ID-7"),
                     Make(1, "Combined", "200", kGram, false, false), Make(6, "Single", "200", kGram, true, true, "")};
  auto* screen = Show(141);
  ASSERT_NE(screen, nullptr);
  const auto rows = GuiTest::Rows(list);
  ASSERT_EQ(rows.size(), 3u);
  // In name order: Combined, Set <b>A</b>, Single; only the single weight with a set ID has two values.
  EXPECT_EQ(rows[0], "createLeftIconValueRightRadioNewItem|1|qrc:///icons/weight_combined_header|Combined|false|0");
  // The recorded fields are the row type, slot, icon, name, set ID and flag. The angle brackets in
  // the name reach the row unchanged.
  EXPECT_EQ(rows[1],
            "createLeftIconValueValueRightRadioNewItem|4|qrc:///icons/weight_generic_header|Set <b>A</b>|ID-7|true|0");
  EXPECT_EQ(rows[2], "createLeftIconValueRightRadioNewItem|6|qrc:///icons/weight_generic_header|Single|true|0");
  EXPECT_EQ(screen->selectedIndex(), 6);  // the last flagged entry in list order
  EXPECT_EQ(screen->TitleBarTopIcon(), QStringLiteral("qrc:///icons/weight_test_external_SE_header_dark"));
}

TEST_F(TestWeightSelection, ClickingTheSelectedEntryOrNoneWritesNothing) {
  RunTest(kSensitivity);
  // Slots 3 and 5 exist and 3 is flagged, so neither the click on 3 nor the one on 9 is a new
  // choice: the bottom bar keeps Ok, and Confirm simply closes the page.
  doubles.balance.script.supportTestWeights[0] = TestWeightList{Make(3, "x", "200", kGram, true), Make(5, "y")};
  Record(kSensitivity);
  auto* screen = Show(141);
  ASSERT_NE(screen, nullptr);
  Data()->contentItemClicked(3);  // the selected one
  Data()->contentItemClicked(9);  // no such slot
  GuiTest::Flush();
  EXPECT_FALSE(screen->changed());
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenOk);
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), opener);
  EXPECT_TRUE(Writes().empty());
  // An empty list: Confirm writes nothing either.
  doubles.balance.script.supportTestWeights[0] = TestWeightList{};
  ASSERT_NE(Show(141), nullptr);
  EXPECT_TRUE(GuiTest::Rows(list).empty());
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_TRUE(Writes().empty());
}

// Slot 0 is a slot like any other: unflagged, a click on it is a choice.
TEST_F(TestWeightSelection, WithoutAFlaggedEntryAClickOnSlotZeroChooses) {
  // No entry is flagged here, so a page that used 0 to mean "nothing selected" would take the
  // click on slot 0 for no change.
  RunTest(kSensitivity);
  doubles.balance.script.supportTestWeights[0] = TestWeightList{Make(0, "x"), Make(5, "y")};
  Record(kSensitivity);
  auto* screen = Show(141);
  ASSERT_NE(screen, nullptr);
  Data()->contentItemClicked(0);
  GuiTest::Flush();
  EXPECT_TRUE(screen->changed());
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  // The count is needed besides the byte: a 0 in the record would not prove that anything was
  // written.
  ASSERT_EQ(Writes().size(), 1u);
  EXPECT_EQ(Item(61113)[176], 0);
}

// This case goes through to the sandbox's store and reads the result back from there with
// Stored().
TEST_F(TestWeightSelection, Page142ChangesOnlyItsByteOfTheStoredRecord) {
  RunTest(kSensitivity);
  const Bytes before = Stored(61113);
  ASSERT_EQ(before.size(), 316u);
  const uint8_t first = before[176];
  // Picks a slot that differs from the stored one: a stored 8 gives 9, anything else gives 8. With
  // equal slots the click would be no change and nothing would be written.
  const uint8_t chosen = static_cast<uint8_t>(before[244] == 8 ? 9 : 8);
  // Index 1 is the list for test point 2, which page 142 asks for. The flagged entry carries the
  // slot already stored, so page and record agree before the click.
  doubles.balance.script.supportTestWeights[1] =
      TestWeightList{Make(before[244], "stored", "5", kKilogram, true), Make(chosen, "other", "5", kKilogram)};
  ASSERT_NE(Show(142), nullptr);
  Data()->contentItemClicked(chosen);
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  // The record may reach the store some time after Confirm, so the store is polled for up to 20
  // seconds, with events processed in between. On a timeout the loop just ends, and the check of
  // byte 244 below fails because the old slot is still there.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Stored(61113) == before && std::chrono::steady_clock::now() < end) {
    GuiTest::Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const Bytes after = Stored(61113);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    if (i != 244) EXPECT_EQ(after[i], before[i]) << "byte " << i;
  }
  EXPECT_EQ(after[244], chosen);
  // Byte 176 holds the choice for test point 1, made on page 141, which shares this record.
  EXPECT_EQ(after[176], first);
}

TEST_F(TestWeightSelection, ARefusedWriteSaysSoAndKeepsTheChoice) {
  RunTest(kRepeatability);
  doubles.balance.script.supportTestWeights[0] = TestWeightList{Make(0, "a", "200", kGram, true), Make(1, "b")};
  Record(kRepeatability);
  // From here on a write of the repeatability record is refused, until the set is cleared further
  // down.
  doubles.settings.refusedWrites.insert(61115);
  auto* screen = Show(143);
  ASSERT_NE(screen, nullptr);
  Data()->contentItemClicked(1);
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  // After a refusal the page stays open with the choice still pending, so the user can confirm
  // again without a second click.
  EXPECT_EQ(manager->getCurrentScreenID(), 143);
  EXPECT_EQ(HMI::SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber(), kNotSavedMessage);
  EXPECT_TRUE(screen->changed());
  EXPECT_EQ(screen->selectedIndex(), 1);
  // Accepted on the next try.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  doubles.settings.refusedWrites.clear();
  // The same pending choice is sent again, with no new click before it.
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), opener);
  EXPECT_EQ(Item(61115)[180], 1);
}

TEST_F(TestWeightSelection, CancelAsksAndBackLeavesWithoutWriting) {
  RunTest(kEccentricity);
  doubles.balance.script.supportTestWeights[0] = TestWeightList{Make(0, "a", "200", kGram, true), Make(1, "b")};
  Record(kEccentricity);
  ASSERT_NE(Show(144), nullptr);
  Data()->contentItemClicked(1);
  // With a choice pending, Cancel does not leave at once: the discard question opens over the
  // page.
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Cancel);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 144);
  EXPECT_EQ(HMI::SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber(), kDiscardMessage);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // The choice is still pending when the message is hidden, yet Back leaves without asking and
  // without a write.
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), opener);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(TestWeightSelection, TheCatalogueShortcutNeedsTheQualityRight) {
  RunTest(kSensitivity);
  doubles.balance.script.supportTestWeights[0] = TestWeightList{Make(0, "a", "200", kGram, true), Make(1, "b")};
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    // Position 94 set to 0 takes the quality right away; the empty list keeps it.
    LogIn(right ? GuiTest::RightBytes{} : GuiTest::RightBytes{{kQualityRight, 0}});
    auto* screen = Show(141);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(),
              right ? K::QML_ActionBarCenter_E_OneIconCenter : K::QML_ActionBarCenter_E_NoneIconCenter);
    // The key is sent in both rounds. Without the right the missing icon is not enough: the key
    // itself must have no effect either.
    manager->onGlobalKeyPress(K::QML_KeyEvent_E_ActionBarCenter1);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), right ? 340 : 141);
    if (right) {
      // The catalogue opens on top of page 141 and the manager remembers 141 as the page to go
      // back to, which the Back key then relies on.
      EXPECT_TRUE(manager->isCurrentStacked());
      EXPECT_EQ(manager->getTestWeightTopShortcutRollbackScreenId(), 141);
      // The catalogue returns to the page, which lists again.
      manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Back);
      GuiTest::Flush();
      EXPECT_EQ(manager->getCurrentScreenID(), 141);
    }
  }
  // A choice not confirmed yet is not dropped for the catalogue.
  auto* screen = Show(141);
  ASSERT_NE(screen, nullptr);
  // The last round logged in with the right, so if the page stays open now, the pending choice is
  // the reason.
  Data()->contentItemClicked(1);
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_ActionBarCenter1);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 141);
  EXPECT_TRUE(screen->changed());
}

TEST_F(TestWeightSelection, TheExternalAdjustmentShowsItsFixedTitleAndSortsByWeight) {
  // The right to run adjustments decides the title bar icon alone; list, titles and storing the
  // choice are expected to be the same in both rounds.
  for (const bool adjust : {true, false}) {
    SCOPED_TRACE(adjust);
    LogIn(adjust ? GuiTest::RightBytes{} : GuiTest::RightBytes{{kRunAdjustments, 0}});
    Running(kExternalAdjustment);
    // The adjustment has its own scripted list. By weight the order is 500 g, 1 kg, 2 kg; by name
    // it would be 1 kg, 2 kg, 500 g, so the result shows which of the two sorts the page uses.
    doubles.balance.script.adjustmentTestWeights =
        TestWeightList{Make(0, "1 kg", "1000000", kMilligram, true), Make(1, "500 g", "500000", kMilligram),
                       Make(2, "2 kg", "2000000", kMilligram)};
    auto* screen = Show(170);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Names(screen->list()), (std::vector<std::string>{"500 g", "1 kg", "2 kg"}));
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Test weight selection"));
    EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("Test weights with actual weight (CMV)"));
    // Unlike the routine test pages, which use title type 0 and put the nominal weight in the main
    // text, this page has a fixed main text with a subline.
    EXPECT_EQ(Data()->contentTitleType(), K::QML_ContentTitleType_E_WithSublineLeft);
    EXPECT_EQ(screen->TitleBarTopIcon(),
              adjust ? QStringLiteral("qrc:///icons/weight_adjustment_external_header_dark") : QString());
    // A click keeps the fixed title.
    Record(kExternalAdjustment);
    Data()->contentItemClicked(2);
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Test weight selection"));
    manager->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    // Slot 2 is the 2 kg entry; for the adjustment the choice goes to byte 152 of record 61117.
    EXPECT_EQ(Item(61117)[152], 2);
    doubles.Reset();
  }
}

}  // namespace
