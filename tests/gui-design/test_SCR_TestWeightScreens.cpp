// The test-weight catalogue's screens through the real screen manager, the snapshot
// manager and the weighing-options snapshot on the sandbox's store: the list's order,
// the deletion with its in-use check, the adding steps, the name, range and unit rules,
// the member sums of combined weights, the class rules, the overview's new sums, the
// shortcut list at level 1 with its return page, and page 338 from the reminder; the
// round trips end in the real apply and the data owner.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TestWeightCatalogueFixture.h"
#include "TesterLogin.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightChoicePresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightKeyboardPresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightListPresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightOverviewPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace SnapshotTest {
namespace {

using HMI::GUI_QMLDefinitions_C;
using HMI::GUI_ScreenManager_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
// These two keys belong to the icons whose states the tests read as Center21 and Center22 in the
// data handler.
constexpr Key kDelete = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21;
constexpr Key kPlus = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22;
constexpr Key kWarning = GUI_QMLDefinitions_C::QML_KeyEvent_E_WarningMessage;
constexpr auto kTab = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
// The input bar's key that empties the whole entry at once. It goes to inputBarKeyHandle, not
// through Press; key 0 of the same bar opens the unit list.
constexpr int kFastDel = 2;
// The index of the right that the last test sets to 0 for its user.
constexpr size_t kQualityManagement = 94;
// The page that opens the shortcut list in these tests: the quick settings, a page of
// another settings area.
constexpr int kOpener = 273;

// Single and combined weights keep their class in different fields, and isSingle decides which one
// is set. The entry comes by value, so the caller's weight stays as it was.
TestWeight WithClass(TestWeight entry, int32_t weightClass) {
  if (entry.isSingle != 0) {
    entry.weightClass = weightClass;
  } else {
    entry.combinedWeightClass = weightClass;
  }
  return entry;
}

// Each test puts weights into the store, opens the list, and then works the real presenters by
// page number and item id. Edits live in snapshot levels until a list's Confirm or SaveDown
// applies them, so a test can look at the edited state through Level() and at the stored one
// through StoredWeight(). The 32x and 33x pages belong to the list under the weighing options, the
// 34x and 35x pages to the shortcut.
class TestWeightScreens : public TestWeightCatalogue {
 protected:
  void SetUp() override {
    TestWeightCatalogue::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure has to be
    // asked for here before the screens are started.
    if (HasFatalFailure()) return;
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // Known only once the screen manager has started. Restart and TearDown return to this page.
    home = manager->getMainScreenId();
    manager->showScreen(home, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
    // The work screen comes up before the snapshots are dropped, so that no settings screen is
    // current when its level goes. The base fixture is taken down last, after everything that was
    // built on it.
    manager->showScreen(home, false);
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    TestWeightCatalogue::TearDown();
  }

  // Back on the work screen with no snapshot left, as between two visits.
  void Restart() {
    // Loops call this between StoreWeight and OpenList. Without it the next round would meet the
    // snapshot levels and messages of the previous one instead of starting from the weights just
    // stored.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(home, false);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
  }
  // Shows a page and checks that it really became the current one, after the queued work has run.
  // The check is an EXPECT because ASSERT cannot be used in a function that returns a value, so a
  // test goes on after a miss.
  HMI::SCR_BasePresenter_C* Go(int page, bool push = true) {
    manager->showScreen(page, push);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    return manager->getCurrentScreenPresenter();
  }
  // The current presenter as the type the test expects. On another page the cast yields null, and
  // the recorded failure names the page that was found instead.
  template <typename Presenter>
  Presenter* Current() {
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << "page " << manager->getCurrentScreenID();
    return presenter;
  }
  // A key may change the page through queued work. The Flush lets that finish, so a test can check
  // the page number directly after the press.
  void Press(Key key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  // The list opened from the weighing options (level 2), or the shortcut (level 1)
  // with its return page.
  void OpenList(int page = 320) {
    if (page == 340) {
      // As an opener does: shown below the list, its page stored.
      Go(kOpener);
      // Needed on each opening: the stored page is back at 0 once the shortcut list has returned
      // to its opener.
      manager->setTestWeightTopShortcutRollbackScreenId(kOpener);
    }
    Go(page);
  }
  // The rows the current screen builds: each "index|label|value".
  Strings Rows() {
    // Asks the current screen to build its content into a recording container and turns the
    // recorded calls into text. A screen without list content gives one telling row, so that a
    // comparison fails with a readable text instead of a crash.
    auto* screen = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter());
    if (screen == nullptr) return {"no list screen"};
    // Kept: the screen updates its rows later.
    list = std::make_unique<GuiTest::RecordingContainer>();
    screen->createContentItems(list.get(), kTab);
    Strings rows;
    for (const auto& call : list->calls) {
      // The container records other calls as well; those whose name begins with "create" are the
      // ones that make a row.
      if (!call.function.startsWith(QLatin1String("create"))) continue;
      QStringList parts;
      for (const QVariant& argument : call.arguments) {
        const QString text = argument.toString();
        // Icon paths are left out, which keeps the expected rows free of resource names. What
        // remains is joined in argument order, as in "1|B|20 g|0".
        if (!text.startsWith(QLatin1String("qrc:")) && !text.startsWith(QLatin1String("file:"))) parts << text;
      }
      rows.push_back(parts.join(QLatin1Char('|')).toStdString());
    }
    return rows;
  }
  // The snapshot level the current screen works on.
  static Snapshot* Level() { return dynamic_cast<Snapshot*>(Manager()->getCurrentParameterSnapshot()); }
  // The messages raised, by operation.
  Strings Messages() {
    // A recorded call is the operation, a space and its arguments. Cutting at the first space
    // leaves the operation, and a call without arguments stays whole. The result covers everything
    // since the last calls.Clear(), so tests clear right before the key they check.
    Strings names;
    for (const std::string& call : calls.Starting("SCR_MessagePresenter_C::"))
      names.push_back(call.substr(0, call.find(' ')));
    return names;
  }
  // Goes in character by character like real typing, so the screen's own checks run on each key.
  // Names must be Latin-1, as each byte becomes one character.
  static void Type(HMI::SCR_RegularBasePresenter_C* screen, const std::string& text) {
    for (char c : text) screen->alphaKeyHandle(QChar::fromLatin1(c));
  }
  // Digits and the decimal point have their own handler, apart from the one for letters.
  static void TypeNumber(HMI::SCR_RegularBasePresenter_C* screen, const std::string& text) {
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  // The delete question's Confirm as the message answers it: the freed slots handed down
  // to the list, which is shown again.
  void AnswerDeleteQuestion(int list) {
    // No button of the message is pressed here: its effect is carried out step by step. The
    // message goes first, then the deletion's level is saved into the one below, and then the list
    // is shown on that level. The catalogue in the store is still unchanged after this.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    (void)Manager()->saveCurrentParameterData();
    Go(list);
  }
  // The name of an existing single weight changed through its overview and the name
  // screen of the shortcut set.
  void Rename(int slot, const std::string& name) {
    SCOPED_TRACE("rename " + std::to_string(slot) + " to " + name);
    // The item id of a weight in the list is its slot, not its position on the screen, so the sort
    // order does not matter here.
    Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, slot);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 341);
    Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 351);
    auto* screen = Current<HMI::SCR_EditTestWeightNamePresenter_C>();
    // The screen opens with the present name in its entry, which has to go before the new one is
    // typed.
    screen->inputBarKeyHandle(kFastDel);
    Type(screen, name);
    // The first Confirm takes the name to the overview and the second takes it to the list.
    // Nothing is stored before the list itself is confirmed, so several renames can follow each
    // other in one visit.
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 341);
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 340);
  }
  std::vector<BalanceBusiness::CFG_Activitylog_ST> TestWeightActivities() {
    // Records may still wait in the business layer's queue. Reading without this Flush could miss
    // the latest ones.
    EXPECT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> all;
    (void)BalanceBusiness::UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(all, 4);
    std::vector<BalanceBusiness::CFG_Activitylog_ST> weights;
    for (const auto& entry : all)
      if (entry.activity.type == 1) weights.push_back(entry.activity);
    return weights;
  }

  // Declared before the recorded list and so destroyed after it.
  QQmlApplicationEngine engine;
  // Owned here and replaced by each call of Rows(). The pointers below are singletons that the
  // fixture merely borrows.
  std::unique_ptr<GuiTest::RecordingContainer> list;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  HMI::SCR_KeyboardDataHandler_C* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  HMI::SCR_NotificationDataHandler_C* notify = HMI::SCR_NotificationDataHandler_C::Instance();
  int home{0};
};

// ---- The list ----

TEST_F(TestWeightScreens, TheListShowsSinglesByGramsThenByNameIgnoringCase) {
  struct Row {
    const char* what;
    std::vector<TestWeight> stored;
    Strings rows;
  };
  // In the first case 0.5 kg comes last because it counts as 500 g, though its number is the
  // smallest. In the second the weights are equal, so A10 from slot 1 comes before b10 from slot
  // 0.
  const Row rows[] = {
      {"three units",
       {Single("hundred", "100"), Single("fifty", "50"), Single("half", "0.5", kKilogram)},
       {"1|fifty|50 g", "0|hundred|100 g", "2|half|0.5 kg"}},
      {"equal weights", {Single("b10", "10"), Single("A10", "10")}, {"1|A10|10 g", "0|b10|10 g"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every slot is written, the spare ones as unused. Otherwise the third weight of the first
    // case would still be there in the second, which has two.
    for (int i = 0; i < Snapshot::kTestWeights; ++i)
      StoreWeight(i, i < static_cast<int>(row.stored.size()) ? row.stored[i] : Unused());
    Restart();
    OpenList();
    Strings shown;
    // Cuts at the last bar: "1|fifty|50 g|0" becomes "1|fifty|50 g".
    for (const std::string& line : Rows()) shown.push_back(line.substr(0, line.rfind('|')));  // without the state
    EXPECT_EQ(shown, row.rows);
    EXPECT_EQ(data->contentTitleMainText().toStdString(), "Test weights (" + std::to_string(row.stored.size()) + ")");
  }
}

TEST_F(TestWeightScreens, TheDeleteAndPlusIconsFollowTheCountAndAFullCatalogueTakesNoMore) {
  OpenList();
  // The empty list has two text rows in place of weights, and the first carries no state.
  EXPECT_EQ(Rows(), (Strings{"No test weight available.", "Tap \"+\" to define up to 10 test weights.|0"}));
  EXPECT_EQ(data->ActionBarTwoCenter21IconState(), GUI_QMLDefinitions_C::State_IN);
  EXPECT_EQ(data->ActionBarTwoCenter22IconState(), GUI_QMLDefinitions_C::State_AE);

  for (int i = 0; i < Snapshot::kTestWeights; ++i) StoreWeight(i, Single("W" + std::to_string(i), "1"));
  Restart();
  OpenList();
  // With all slots taken the two icon states have changed places against the empty list.
  EXPECT_EQ(data->ActionBarTwoCenter21IconState(), GUI_QMLDefinitions_C::State_AE);
  EXPECT_EQ(data->ActionBarTwoCenter22IconState(), GUI_QMLDefinitions_C::State_IN);
  // The key is sent although its icon does not offer it, to show that the list itself refuses to
  // start the adding steps.
  Press(kPlus);
  EXPECT_EQ(manager->getCurrentScreenID(), 320);
}

// ---- Deleting ----

TEST_F(TestWeightScreens, ASingleWeightACombinedWeightKeepsIsNotDeletedButGoesWithIt) {
  StoreWeight(0, Single("A", "10"));
  StoreWeight(1, Single("B", "20"));
  // Mask 0x3 has bits 0 and 1 set, so C is made of A and B.
  StoreWeight(2, Combined("C", "30", 0x3));
  OpenList();
  Press(kDelete);
  ASSERT_EQ(manager->getCurrentScreenID(), 324);
  auto* deletion = Current<HMI::SCR_DelTestWeightTopLevelPresenter_C>();
  deletion->contentItemClicked(kTab, 0);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showTestWeightInUseMessageScreen"});
  // The two columns are read side by side: A heads the group with an empty value, and C below it
  // is the weight that still holds A.
  EXPECT_EQ(notify->BottomLevelMessageTextCenterColum1(), (QStringList{"A", "C"}));
  EXPECT_EQ(notify->BottomLevelMessageTextCenterColum2(), (QStringList{"", "30 g"}));
  // The refused Confirm has freed nothing, and the tick on A stands. Ticking C as well is
  // therefore enough for the next try.
  EXPECT_TRUE(Level()->isTestWeightActivated(0));
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  deletion->contentItemClicked(kTab, 2);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showDeleteTestWeightConfirmMessageScreen"});
  // Both slots are already free in the deletion's own level while the question is still open. The
  // answer then hands this state down.
  EXPECT_FALSE(Level()->isTestWeightActivated(0));
  EXPECT_FALSE(Level()->isTestWeightActivated(2));
  AnswerDeleteQuestion(320);
  // B was a member of C too but was not ticked, so it stays, and in its own slot 1.
  EXPECT_EQ(Rows(), Strings{"1|B|20 g|0"});
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);  // as the weighing options confirm
  EXPECT_EQ(StoredNames(), Strings{"1:B"});
}

TEST_F(TestWeightScreens, TwoTickedSinglesInTwoStayingCombinedWeightsGiveTwoGroups) {
  StoreWeight(0, Single("A", "10"));
  StoreWeight(1, Single("B", "20"));
  StoreWeight(2, Single("D", "40"));
  StoreWeight(3, Combined("C", "30", 0x3));
  // Mask 0x6 holds slots 1 and 2, that is B and D. B is in both combined weights but is not
  // ticked, so it gets no group.
  StoreWeight(4, Combined("E", "60", 0x6));
  OpenList();
  Press(kDelete);
  auto* deletion = Current<HMI::SCR_DelTestWeightTopLevelPresenter_C>();
  deletion->contentItemClicked(kTab, 0);
  deletion->contentItemClicked(kTab, 2);
  Press(kConfirm);
  // The empty entry in the middle separates the two groups and has its counterpart in the value
  // column, which keeps the columns level.
  EXPECT_EQ(notify->BottomLevelMessageTextCenterColum1(), (QStringList{"A", "C", "", "D", "E"}));
  EXPECT_EQ(notify->BottomLevelMessageTextCenterColum2(), (QStringList{"", "30 g", "", "", "60 g"}));
}

// ---- Adding a single weight ----

TEST_F(TestWeightScreens, ASingleWeightIsAddedThroughItsFourStepsAndStored) {
  StoreWeight(0, Single("first", "1"));
  OpenList();
  Press(kPlus);
  ASSERT_EQ(manager->getCurrentScreenID(), 323);
  // The new weight takes the first free slot, here the one after "first".
  EXPECT_EQ(Level()->getCurrentTestWeightIndex(), 1);
  // Confirmed without a choice, the first step leads to the name of a single weight.
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 325);
  auto* name = Current<HMI::SCR_AddTestWeightNamePresenter_C>();
  // 22 characters is the longest name the screen takes, so this one fills it exactly.
  const std::string full(22, 'n');
  Type(name, full);
  EXPECT_EQ(name->text().toStdString(), full);
  EXPECT_TRUE(keys->alphaKeyBoardInputValidationStatus());
  Type(name, "x");  // the 23rd
  EXPECT_EQ(name->text().toStdString(), full);
  EXPECT_FALSE(keys->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(keys->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters - Unique name"));
  // The refused 23rd character does not block the step: the entry still holds the 22 valid ones.
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 327);
  auto* nominal = Current<HMI::SCR_AddTestWeightNominalWeightPresenter_C>();
  EXPECT_FALSE(keys->NumberKeyboardSaveButtonActive());
  // A trailing point is accepted while typing and counts as 12. It is gone from the stored text,
  // which is "12".
  TypeNumber(nominal, "12.");
  EXPECT_TRUE(keys->NumberKeyboardSaveButtonActive());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 329);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 320);
  // Back on the list the weight exists in the snapshot alone. It reaches the store with this save.
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  const TestWeight stored = StoredWeight(1);
  EXPECT_EQ(NameOf(stored), full);
  EXPECT_STREQ(stored.nominal, "12");
  EXPECT_EQ(stored.isUsed, 1);
}

TEST_F(TestWeightScreens, ANameAnotherWeightHoldsExactlyIsRefusedAndTheMessageNamesItsKind) {
  struct Row {
    const char* what;
    TestWeight holder;
    const char* kind;
  };
  // In the second round the holder in slot 2 is a combined weight of S0 and S1. Its name is kept
  // in another field, and the check has to find it there too.
  const Row rows[] = {{"a single weight", Single("Ref", "5"), "A test weight"},
                      {"a combined weight", Combined("Ref", "30", 0x3), "A combined weight"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StoreWeight(0, Single("S0", "10"));
    StoreWeight(1, Single("S1", "20"));
    StoreWeight(2, row.holder);
    Restart();
    OpenList();
    Press(kPlus);
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 325);
    auto* name = Current<HMI::SCR_AddTestWeightNamePresenter_C>();
    Type(name, "Ref");
    Press(kConfirm);
    // The clash shows on Confirm: the page stays, its title gains a control for the warning, and
    // saving is switched off until the entry changes.
    EXPECT_EQ(manager->getCurrentScreenID(), 325);
    EXPECT_EQ(keys->AlphaKeyboardContentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
    EXPECT_FALSE(keys->AlphaKeyboardSaveButtonActive());
    calls.Clear();
    name->handleKeyEvent(kWarning);
    EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showTestWeightExistingNameMessageScreen"});
    // The three parts of the message are joined, so the check does not depend on which of them
    // names the kind.
    const std::string shown = (notify->BottomLevelMessageTextTop() + notify->BottomLevelMessageContentTitleText() +
                               notify->BottomLevelMessageTextBottom())
                                  .toStdString();
    EXPECT_NE(shown.find(row.kind), std::string::npos) << shown;
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();

    name->inputBarKeyHandle(kFastDel);
    // "ref" differs from "Ref" in case alone and is accepted, so the comparison of names heeds
    // case, unlike the sorting of the list.
    Type(name, "ref");
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 327);
  }
}

// ---- Weights and units ----

TEST_F(TestWeightScreens, NominalWeightsFromTheReadabilityToTheRangeAreAcceptedInEitherUnit) {
  // A readability of 0.0001 g and a range up to 220 g set the limits. The range's low end is 0, so
  // the smallest weight accepted comes from the readability.
  doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{.d = 0.0001, .decimals = 4};
  doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{.low = 0, .high = 220};
  struct Row {
    const char* text;
    uint32_t unit;
    bool valid;
  };
  // Each limit is tried at its value and just beyond it. In kilograms the same limits are
  // 0.0000001 and 0.22, so 0.00000009 and 0.2200001 fall outside. An empty nominal weight is not
  // valid either.
  const Row rows[] = {{"0.0001", kGram, true},    {"0.00009", kGram, false},       {"220", kGram, true},
                      {"220.0001", kGram, false}, {"0.0000001", kKilogram, true},  {"0.00000009", kKilogram, false},
                      {"0.22", kKilogram, true},  {"0.2200001", kKilogram, false}, {"", kGram, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // The unit's factor and decimals must be in place before the page opens. Four decimals in
    // grams are seven in kilograms, as the step divides by 1000.
    doubles.balance.script.capture->unitFactor = row.unit == kKilogram ? 0.001 : 1.0;
    doubles.balance.script.capture->unitDecimals = row.unit == kKilogram ? 7 : 4;
    // The value is stored and not typed, so the check is the one the page makes as it opens.
    StoreWeight(0, Single("W", row.text, row.unit));
    Restart();
    OpenList();
    Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 321);
    Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 2);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 333);
    EXPECT_EQ(keys->NumberKeyboardSaveButtonActive(), row.valid);
    if (row.unit == kKilogram) {
      // The hint has eight decimals, one more than the seven set for kilograms, and it is the same
      // for valid and invalid entries.
      EXPECT_EQ(Current<HMI::SCR_EditTestWeightNominalWeightPresenter_C>()->rangeHint(),
                QStringLiteral("0.00000010...0.22000000"));
    }
  }
}

TEST_F(TestWeightScreens, KilogramsForFiveHundredGramsEmptyTheNominalAndConvertTheActualWeight) {
  StoreWeight(0, Single("W", "500", kGram, "500.001", kGram));
  OpenList();
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 2);
  GuiTest::Flush();
  Current<HMI::SCR_EditTestWeightNominalWeightPresenter_C>()->inputBarKeyHandle(0);  // the unit button
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 334);
  // The item id in the unit list is the unit's own number. The click already changes the snapshot,
  // as the checks before Confirm show.
  Current<HMI::SCR_EditTestWeightNominalUnitPresenter_C>()->contentItemClicked(kTab, static_cast<int>(kKilogram));
  std::string nominal;
  std::string actual;
  Level()->getSimpleNominalWeight(0, nominal);
  Level()->getSimpleActualWeight(0, actual);
  // The two texts are treated differently: the nominal weight must be entered anew, while the
  // actual weight is converted, 500.001 g to 0.500001 kg. Both units change together.
  EXPECT_EQ(nominal, "");
  EXPECT_EQ(actual, "0.500001");
  EXPECT_EQ(Level()->getSimpleNominalUnit(0), kKilogram);
  EXPECT_EQ(Level()->getSimpleActualUnit(0), kKilogram);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 333);
  // Confirming the unit is allowed with an empty nominal weight, but the nominal page then cannot
  // be saved until a number is typed.
  EXPECT_FALSE(keys->NumberKeyboardSaveButtonActive());
  EXPECT_EQ(keys->NumberKeyboardContentTitleMainText(), QStringLiteral("Nominal weight in kg"));
}

TEST_F(TestWeightScreens, TheUnitListOffersGramsKilogramsMilligramsAndMicrogramsOfTheFirstUnit) {
  // A header, the balance's present unit, then the units of its first unit's choice.
  doubles.settings.selectableUnits[2] = std::vector<BalanceInterface::WeightUnits_ST>{
      {99, ""}, {1, "kg"}, {0, "g"}, {1, "kg"}, {2, "ct"}, {3, "mg"}, {4, "\u00b5g"}, {5, "lb"}};
  // The range has to cover the 500 g weight, since the end of the test expects its entry to be
  // valid.
  doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{.low = 0, .high = 1000};
  StoreWeight(0, Single("W", "500"));
  OpenList();
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 2);
  GuiTest::Flush();
  Current<HMI::SCR_EditTestWeightNominalWeightPresenter_C>()->inputBarKeyHandle(0);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 334);
  // Carat and pound are left out. Kilogram appears once although the data hold it twice, because
  // its first entry is the present unit and not a part of the choice. The third field marks the
  // unit in use.
  EXPECT_EQ(Rows(), (Strings{"0|g|true|0", "1|kg|false|0", "3|mg|false|0", "4|\u00b5g|false|0"}));
  Press(kBack);  // without a choice nothing changes
  ASSERT_EQ(manager->getCurrentScreenID(), 333);
  EXPECT_TRUE(keys->NumberKeyboardSaveButtonActive());
  EXPECT_EQ(Level()->getSimpleNominalUnit(0), kGram);
}

TEST_F(TestWeightScreens, AnActualWeightSwitchesTheDateOnAndTheCombinedActualWeightsFollow) {
  StoreWeight(0, Single("A", "100"));
  StoreWeight(1, Single("B", "200", kGram, "200.001"));
  StoreWeight(2, Combined("C", "300", 0x3));
  OpenList();
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 4);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 335);
  auto* actual = Current<HMI::SCR_EditTestWeightActualWeightPresenter_C>();
  EXPECT_TRUE(keys->NumberKeyboardSaveButtonActive());  // an empty actual weight is valid
  // Each typed key goes into the snapshot at once, so the text, the date switch and the combined
  // weight can be read without a Confirm.
  TypeNumber(actual, "100.0002");
  std::string text;
  Level()->getSimpleActualWeight(0, text);
  EXPECT_EQ(text, "100.0002");
  EXPECT_TRUE(Level()->getSimpleCalibrationDateOnOff(0));
  SCR_WeighingOptionsSettingSnapshot_C::Date date{};
  Level()->getSimpleCalibrationDate(0, date);
  // The date was never set, so it starts one year ahead of the day the fixture uses.
  EXPECT_EQ(date.day, 15);
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.year, 2028);
  Level()->getCombinedActualWeight(2, text);
  // The sum of 100.0002 and 200.001, with the four decimals of the finer member.
  EXPECT_EQ(text, "300.0012");
  actual->inputBarKeyHandle(kFastDel);
  Level()->getCombinedActualWeight(2, text);
  EXPECT_EQ(text, "");  // a member without an actual weight
  EXPECT_TRUE(keys->NumberKeyboardSaveButtonActive());
}

TEST_F(TestWeightScreens, ANewNominalWeightOfAMemberIsStoredWithoutItsPointAndItsHoldersAreTold) {
  StoreWeight(0, Single("A", "100"));
  StoreWeight(1, Single("B", "200"));
  StoreWeight(2, Combined("Zed", "300", 0x3));
  StoreWeight(3, Combined("Alpha", "300", 0x3));
  OpenList();
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 2);
  GuiTest::Flush();
  auto* nominal = Current<HMI::SCR_EditTestWeightNominalWeightPresenter_C>();
  // The old "100" has to be cleared first, and the empty entry cannot be saved.
  nominal->inputBarKeyHandle(kFastDel);
  EXPECT_FALSE(keys->NumberKeyboardSaveButtonActive());
  TypeNumber(nominal, "12.");
  std::string text;
  Level()->getSimpleNominalWeight(0, text);
  EXPECT_EQ(text, "12.");  // as typed until Confirm
  calls.Clear();
  Press(kConfirm);
  // The message comes up over the nominal page, which stays current. It informs about the holders
  // and does not undo the new value.
  EXPECT_EQ(manager->getCurrentScreenID(), 333);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showTestWeightNominalInUseMessageScreen"});
  // Sorted by name: Alpha is in slot 3 and Zed in slot 2. The values are still the old sums.
  EXPECT_EQ(notify->BottomLevelMessageTextCenterColum1(), (QStringList{"Alpha", "Zed"}));
  EXPECT_EQ(notify->BottomLevelMessageTextCenterColum2(), (QStringList{"300g", "300g"}));
  Level()->getSimpleNominalWeight(0, text);
  EXPECT_EQ(text, "12");
  Level()->getCombinedNominalWeight(2, text);
  EXPECT_EQ(text, "300");  // summed again on the overview's Confirm
}

// ---- Classes ----

TEST_F(TestWeightScreens, AMemberMayNotFallBelowItsCombinedWeightsMinimumClass) {
  constexpr int32_t kE2 = 2;
  constexpr int32_t kF1 = 3;
  StoreWeight(0, WithClass(Single("A", "100"), kF1));
  StoreWeight(1, WithClass(Single("B", "200"), kF1));
  StoreWeight(2, WithClass(Combined("C", "300", 0x3), kF1));
  OpenList();
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  // The class is item 3 on a single weight's overview but item 1 on a combined weight's.
  Current<HMI::SCR_SimpleWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 3);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 336);
  auto* screen = Current<HMI::SCR_EditTestWeightClassPresenter_C>();
  (void)Rows();                         // the class list, its container recorded
  // The list begins with E1 at item 0, so an item is one less than its class number: item 3 is
  // class 4, and item 1 below is class 2.
  screen->contentItemClicked(kTab, 3);  // F2
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 336);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showTestWeightClassInUseMessageScreen"});
  // The refused choice did not reach the snapshot, so the weight is still F1 and C keeps two valid
  // members.
  EXPECT_EQ(Level()->getSimpleWeightClass(0), kF1);
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();

  screen->contentItemClicked(kTab, 1);  // E2
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 321);
  EXPECT_EQ(Level()->getSimpleWeightClass(0), kE2);
}

TEST_F(TestWeightScreens, ACombinedMinimumClassNeedsTwoSingleWeightsMeetingIt) {
  constexpr int32_t kE1 = 1;
  for (const bool two : {false, true}) {
    SCOPED_TRACE(two ? "two E1 weights" : "one E1 weight");
    StoreWeight(0, WithClass(Single("A", "100"), kE1));
    // Class 4 is F2, which leaves A as the one weight that meets E1 in the first round. In the
    // second round both do.
    StoreWeight(1, WithClass(Single("B", "200"), two ? kE1 : 4));
    StoreWeight(2, Combined("C", "300", 0x3));
    Restart();
    OpenList();
    Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 2);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 322);
    Current<HMI::SCR_CombinedWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 1);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 336);
    Current<HMI::SCR_EditTestWeightClassPresenter_C>()->contentItemClicked(kTab, 0);  // E1
    calls.Clear();
    // The count behind this check comes from the single weights in the catalogue. With one E1
    // weight the page stays and the message explains why; with two the choice is taken to the
    // overview.
    Press(kConfirm);
    if (two) {
      EXPECT_EQ(manager->getCurrentScreenID(), 322);
      EXPECT_EQ(Level()->getCombinedWeightClass(2), kE1);
    } else {
      EXPECT_EQ(manager->getCurrentScreenID(), 336);
      EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showNoEnoughTestWeightForClassMessageScreen"});
    }
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  }
}

// ---- Combined weights ----

TEST_F(TestWeightScreens, TickedMembersAreSummedInGramsAndAFourthTickStoresNothing) {
  StoreWeight(0, Single("hundred", "100"));
  StoreWeight(1, Single("two hundred", "200"));
  StoreWeight(2, Single("ten", "10.01"));
  // 5000 mg is 5 g: the lightest weight here despite the largest number.
  StoreWeight(3, Single("five", "5000", kMilligram));
  StoreWeight(4, Combined("C", "", 0));
  OpenList();
  auto* list = Current<HMI::SCR_TestWeightsTopLevelPresenter_C>();
  // Page 322 shows the weight at the snapshot's current index, so the slot is set before the page
  // is opened.
  Level()->setCurrentTestWeightIndex(4);
  (void)list;
  Go(322);
  auto* combined = Current<HMI::SCR_CombinedWeightTopLevelPresenter_C>();
  // Items 4 and up are the single weights, and an item is 4 plus the slot: "five" in slot 3 is
  // item 7. The rows are ordered by grams, so the items do not run in sequence. Without a member
  // the nominal weight shows dashes.
  EXPECT_EQ(Rows(), (Strings{"0|Test weight name|C|0", "1|Minimum weight class|F2|0", "2|Nominal weight|---|1",
                             "3|Test weights (F2 or better)|||1", "7|five|5000 mg|false|0", "6|ten|10.01 g|false|0",
                             "4|hundred|100 g|false|0", "5|two hundred|200 g|false|0"}));
  // Reads the sum from the snapshot each time, not from the row on the screen.
  const auto nominal = [] {
    std::string text;
    Level()->getCombinedNominalWeight(4, text);
    return text;
  };
  combined->contentItemClicked(kTab, 4);
  combined->contentItemClicked(kTab, 5);
  EXPECT_EQ(nominal(), "300");
  // Two members are enough for saving.
  EXPECT_TRUE(data->saveButtonActive());
  // A second click on the same item takes the member out again: 300 less 200, then 10.01 added,
  // gives 110.01.
  combined->contentItemClicked(kTab, 5);
  combined->contentItemClicked(kTab, 6);
  EXPECT_EQ(nominal(), "110.01");
  combined->contentItemClicked(kTab, 5);
  calls.Clear();
  combined->contentItemClicked(kTab, 7);  // a fourth
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSelectinTestWeightNotPossibleMessageScreen"});
  EXPECT_EQ(nominal(), "310.01");
  // Bits 0, 1 and 2 are the three members from before. The refused click changed neither the mask
  // nor the sum nor the count.
  EXPECT_EQ(Level()->getCombinedSimpleWeightList(4), 0x7);
  EXPECT_EQ(combined->count(), 3);
  // Taking "ten" out makes room for "five": 100 + 200 + 5.000 gives 305.000, as 5000 mg are
  // written with three decimals in grams.
  combined->contentItemClicked(kTab, 6);
  combined->contentItemClicked(kTab, 7);  // in grams, with the decimals it has there
  EXPECT_EQ(nominal(), "305.000");
}

TEST_F(TestWeightScreens, ASumLongerThanFifteenCharactersIsRefusedLikeAFourthMember) {
  StoreWeight(0, Single("fine", "0.1234567891"));
  StoreWeight(1, Single("large", "99999.9"));
  StoreWeight(2, Combined("C", "", 0));
  OpenList();
  Level()->setCurrentTestWeightIndex(2);
  Go(322);
  auto* combined = Current<HMI::SCR_CombinedWeightTopLevelPresenter_C>();
  (void)Rows();
  combined->contentItemClicked(kTab, 4);
  calls.Clear();
  combined->contentItemClicked(kTab, 5);  // 100000.0234567891: 17 characters
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSelectinTestWeightNotPossibleMessageScreen"});
  // The large weight is not ticked and the sum stays that of the first member. One member alone
  // does not make a combined weight, so saving stays off.
  EXPECT_EQ(Level()->getCombinedSimpleWeightList(2), 0x1);
  std::string text;
  Level()->getCombinedNominalWeight(2, text);
  EXPECT_EQ(text, "0.1234567891");
  EXPECT_FALSE(data->saveButtonActive());
}

TEST_F(TestWeightScreens, TheOverviewShowsTheDateOnlyWhileItIsOnOrAnActualWeightIsSet) {
  struct Row {
    const char* what;
    TestWeight weight;
    bool date;
  };
  TestWeight off = Single("off", "10");
  TestWeight on = Single("on", "10");
  // The switch is on but the date itself is left at zero, which is the case where the overview has
  // to supply one.
  on.calibrationDateOn = 1;
  const Row rows[] = {{"switched off", off, false},
                      {"switched on, never set", on, true},
                      {"an actual weight", Single("actual", "10", kGram, "10.001"), true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StoreWeight(0, row.weight);
    Restart();
    OpenList();
    Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 321);
    SCR_WeighingOptionsSettingSnapshot_C::Date next{};
    Level()->getSimpleCalibrationDate(0, next);
    // The getter gives a date in every case, even with the switch off. Whether the overview shows
    // it is decided separately.
    EXPECT_EQ(next.year, 2028);  // today one year ahead
    const std::string expected =
        "5|Next calibration date|" +
        (row.date ? HMI::GUI_ScreenUtility_C::formatDateString(next).toStdString() : std::string("Inactive")) + "|0";
    const Strings shown = Rows();
    // The other rows differ from case to case, so the date's row is looked for instead of
    // comparing the whole list.
    EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
  }
}

TEST_F(TestWeightScreens, TheOverviewsConfirmSumsEveryCombinedWeightHoldingTheSlotAgain) {
  constexpr int32_t kE2 = 2;
  StoreWeight(0, WithClass(Single("A", "100"), kE2));
  StoreWeight(1, Single("B", "200"));                         // F2
  StoreWeight(2, Combined("C", "300", 0x3));                  // F2: both count
  StoreWeight(3, WithClass(Combined("D", "300", 0x3), kE2));  // E2: B is left out
  StoreWeight(4, Combined("K", "200", 0x2));                  // does not hold A
  OpenList();
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 321);
  // Set in the snapshot directly, so neither the nominal page nor its message about the holders
  // takes part.
  Level()->setSimpleNominalWeight(0, "150.5");  // as the nominal weight screen hands it down
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 320);
  std::string text;
  Level()->getCombinedNominalWeight(2, text);
  // C takes both members: 150.5 + 200. D below needs E2, which B with its F2 does not meet, so D
  // is A's 150.5 alone.
  EXPECT_EQ(text, "350.5");
  Level()->getCombinedNominalWeight(3, text);
  EXPECT_EQ(text, "150.5");
  Level()->getCombinedNominalWeight(4, text);
  // K holds just B, so a change of A leaves its sum as it was.
  EXPECT_EQ(text, "200");
  EXPECT_EQ(Level()->getCombinedSimpleWeightList(3), 0x3);  // the bit stays until D is opened
}

// ---- Round trips through the apply ----

TEST_F(TestWeightScreens, ANewWeightOfADeletedOnesNameAndSwappedNamesAreAllStored) {
  StoreWeight(1, Single("P", "10"));
  StoreWeight(2, Single("Q", "20"));
  StoreWeight(3, Single("A", "30"));
  auto* history = BalanceBusiness::UTL_HistoryMngr_C::Instance();
  history->SetRecordWriter({});
  history->Init();
  // Releases the history when the test ends, also when an ASSERT leaves it early.
  struct Release {
    BalanceBusiness::UTL_HistoryMngr_C* history;
    ~Release() { history->Release(); }
  } release{history};
  // The history may hold entries from before, so their number is kept and the check at the end
  // starts behind them.
  const size_t before = TestWeightActivities().size();
  OpenList(340);
  Press(kDelete);
  ASSERT_EQ(manager->getCurrentScreenID(), 344);
  // Ticks the old A in slot 3. With it freed in the snapshot, the name can be given again in the
  // same visit.
  Current<HMI::SCR_DelTestWeightTopLevelPresenter_C>()->contentItemClicked(kTab, 3);
  Press(kConfirm);
  AnswerDeleteQuestion(340);
  // The new weight goes to slot 0, the first free one, and not to the slot that A has just left.
  Press(kPlus);
  ASSERT_EQ(manager->getCurrentScreenID(), 343);
  Press(kConfirm);
  Type(Current<HMI::SCR_AddTestWeightNamePresenter_C>(), "A");
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 347);
  TypeNumber(Current<HMI::SCR_AddTestWeightNominalWeightPresenter_C>(), "5");
  // The first Confirm leaves the nominal weight and the second the last step, which is taken as it
  // stands.
  Press(kConfirm);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 340);
  // A direct swap would meet the name check, as Q is still in use when P asks for it. X is a
  // stopover: slot 1 goes from P to X, slot 2 from Q to P, then slot 1 from X to Q.
  Rename(1, "X");
  Rename(2, "P");
  Rename(1, "Q");
  calls.Clear();
  Press(kConfirm);  // level 1: the catalogue is applied
  EXPECT_EQ(manager->getCurrentScreenID(), kOpener);
  EXPECT_EQ(Messages(), Strings{});
  EXPECT_EQ(StoredNames(), (Strings{"0:A", "1:Q", "2:P"}));
  // The nominal weight shows that this is the new A; the deleted one had 30.
  EXPECT_STREQ(StoredWeight(0).nominal, "5");
  std::vector<uint16_t> keys;
  const auto activities = TestWeightActivities();
  for (size_t i = before; i < activities.size(); ++i) keys.push_back(activities[i].key);
  // One slot may have left several records, so the keys are sorted and the repeats removed before
  // they are compared.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  // Slot 0 was added, 1 and 2 were renamed and 3 was deleted: each of them has to leave a record.
  EXPECT_EQ(keys, (std::vector<uint16_t>{0, 1, 2, 3}));
}

TEST_F(TestWeightScreens, ACatalogueWithTwoWeightsOfOneNameIsRefusedWholeAndKeptForAnotherTry) {
  StoreWeight(1, Single("P", "10"));
  StoreWeight(2, Single("Q", "20"));
  const Bytes before = StoredCatalogue();
  OpenList(340);
  Level()->setSimpleTestWeightName(2, "P");  // past the screens' own check
  // A change that would be valid by itself. It must not be stored either, because the catalogue is
  // applied as a whole or not at all.
  Level()->setSimpleNominalWeight(1, "11");
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 340);
  EXPECT_EQ(notify->BottomLevelMessageTextTop(), QStringLiteral("The settings could not be saved."));
  // Checks for write calls as well as for equal bytes, since writing the same content again would
  // leave the bytes unchanged.
  EXPECT_EQ(ArrayWrites(), Strings{});
  EXPECT_EQ(StoredCatalogue(), before);
  // The edits are still there and still count as modified, so the user can correct the name and
  // confirm once more.
  EXPECT_TRUE(Level()->isModified());
}

// ---- The shortcut and the reminder ----

TEST_F(TestWeightScreens, TheShortcutListReturnsToItsOpenerWithTheCatalogueStoredAndForgetsIt) {
  StoreWeight(0, Single("A", "10"));
  OpenList(340);
  Press(kBack);
  EXPECT_EQ(manager->getCurrentScreenID(), kOpener);
  GuiTest::Flush();
  // Zero means that no return page is stored. A page left over here could send a later visit to
  // the wrong place.
  EXPECT_EQ(manager->getTestWeightTopShortcutRollbackScreenId(), 0);

  OpenList(340);
  Current<HMI::SCR_TestWeightsTopLevelPresenter_C>()->contentItemClicked(kTab, 0);
  GuiTest::Flush();
  Level()->setSimpleNominalWeight(0, "12");
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 340);
  // The Confirm before this one took the overview's change to the list, and this one applies the
  // catalogue and returns to the opener.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), kOpener);
  EXPECT_STREQ(StoredWeight(0).nominal, "12");
  GuiTest::Flush();
  EXPECT_EQ(manager->getTestWeightTopShortcutRollbackScreenId(), 0);
}

TEST_F(TestWeightScreens, TheRemindersDatePageWritesTheCatalogueOnlyWithTheQualityRight) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "with the right" : "without it");
    // Without entries the tester keeps the default rights. The other round sets the single right
    // to 0.
    ASSERT_TRUE(
        GuiTest::LogInTester(true, right ? GuiTest::RightBytes{} : GuiTest::RightBytes{{kQualityManagement, 0}}));
    TestWeight weight = Single("A", "10", kGram, "10.001");
    weight.calibrationDate = {1, 6, 2028};
    weight.calibrationDateOn = 1;
    StoreWeight(0, weight);
    const Bytes before = StoredCatalogue();
    Restart();
    // The page is opened straight from the work screen, with no list and no snapshot level before
    // it. The slot therefore goes to the manager and not to a level.
    Manager()->setCurrentTestWeightIndex(0);
    Go(338);
    auto* date = Current<HMI::SCR_EditTestWeightCalibrationDatePresenter_C>();
    // One step on the picker makes the date differ from the stored one, so a write can be told
    // from the unchanged catalogue.
    date->handlePickerKeyClicked(GUI_QMLDefinitions_C::QML_PickerIndex_E_3,
                                 GUI_QMLDefinitions_C::QML_PickerKey_E_Increase);
    calls.Clear();
    Press(kConfirm);
    if (right) {
      EXPECT_EQ(manager->getCurrentScreenID(), home);
      const TestWeight stored = StoredWeight(0);
      // Compares the whole catalogue, so the check does not depend on which part of the date the
      // picker moved.
      EXPECT_NE(StoredCatalogue(), before);
      EXPECT_EQ(stored.calibrationDateOn, 1);
    } else {
      // Without the right the same Confirm must not start a write, and the stored bytes stay as
      // they were.
      EXPECT_EQ(ArrayWrites(), Strings{});
      EXPECT_EQ(StoredCatalogue(), before);
    }
  }
}

}  // namespace
}  // namespace SnapshotTest
