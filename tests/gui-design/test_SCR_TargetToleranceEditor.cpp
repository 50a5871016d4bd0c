// The target and tolerance editor as the settings and work screens open it: pages 61
// and 436 below the application settings, 62 and 437 from the work screens, on the
// sandbox's records with a scripted balance of 0 to 220 g.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <functional>
#include <string>

#include "ContextualSnapshotFixture.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingTargetAndToleranceSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetAndToleranceSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace SnapshotTest;
using HMI::SCR_ApplicationSettingSnapshot_C;
using K = HMI::GUI_QMLDefinitions_C;
using Editor = HMI::SCR_TargetToleranceEditor_C;

constexpr uint32_t kWeighing = 0;
constexpr uint32_t kCheckWeighing = 11;
constexpr uint16_t kWeighingRecord = 61102;
// The key codes of the input bar as inputBarKeyHandle takes them: unit toggle, delete one
// character, delete all.
constexpr int kToggle = 0;
constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
constexpr uint32_t kMilligram = 3;
constexpr size_t kConfigureApplicationsRight = 93;
// The tabs run target, ±, + and −. The arrays of this file leave the target out, so their index 0
// belongs to the second tab, 1 to the third and 2 to the fourth.
constexpr auto kTarget = K::QML_KeyEvent_E_Regular_Tab1;
constexpr auto kBoth = K::QML_KeyEvent_E_Regular_Tab2;
constexpr auto kUpper = K::QML_KeyEvent_E_Regular_Tab3;
constexpr auto kLower = K::QML_KeyEvent_E_Regular_Tab4;

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
// Head is the value in the input field, typed or stored; Sub is the range text shown with it.
std::string Head() { return Keys()->numberKeyBoardInputHeadValue().toStdString(); }
bool Contains(const Strings& lines, const std::string& part) {
  for (const auto& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}
std::string Sub() { return Keys()->numberKeyBoardInputSubValue().toStdString(); }

// What a test stores before the page opens.
struct Stored {
  // The defaults form a setting that can be saved: a target of 100 g allows tolerances up to 100
  // g, and only the ± tolerance is on, with 5 g. A test changes just the fields it is about.
  double target{100};
  bool targetEmpty{false};
  bool groupOn{true};
  // ±, + and −: on, empty, value, by percent.
  bool on[3]{true, false, false};
  bool empty[3]{false, false, false};
  double value[3]{5, 5, 5};
  bool percent[3]{false, false, false};
};

void Store(SCR_ApplicationSettingSnapshot_C* s, const Stored& v) {
  s->setTargetWeight(v.target);
  s->setTargetWeightEmptyOnOff(v.targetEmpty);
  s->setTargetAndTolerancesOnOff(v.groupOn);
  // In spite of its name this setter takes the on state: true switches the ± tolerance on, like
  // the two setters after it.
  s->setUpperLowerToleranceOff(v.on[0]);
  s->setUpperToleranceOnOff(v.on[1]);
  s->setLowerToleranceOnOff(v.on[2]);
  // The empty flag stands beside the number and does not erase it, so a test can still find the
  // old 5 or 100 under a field that shows nothing.
  s->setUpperLowerToleranceEmptyOnOff(v.empty[0]);
  s->setUpperToleranceEmptyOnOff(v.empty[1]);
  s->setLowerToleranceEmptyOnOff(v.empty[2]);
  s->setUpperLowerToleranceValue(v.value[0]);
  s->setUpperToleranceValue(v.value[1]);
  s->setLowerToleranceValue(v.value[2]);
  s->setUpperLowerToleranceByPercent(v.percent[0]);
  s->setUpperToleranceByPercent(v.percent[1]);
  s->setLowerToleranceByPercent(v.percent[2]);
}

// Drives the editor through the real screen manager. Open prepares level 1 and enters the page,
// the key helpers act on it, and Edited reads the copy that the page works on.
class TargetEditor : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be looked for here
    // before the screens are started.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isNeedInactiveContextualsetting(false);
    // Grams with two decimals and steps of 0.01. A test that needs another unit scripts it again
    // before it opens the page.
    Balance(1.0, 2, 0.01);
    manager->showScreen(255, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Only a test that logged in is logged out again. EXPECT rather than ASSERT lets the rest of
    // the clean-up run even if this fails.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The weighing range stays 0 to 220 g for every unit; only the conversion, the decimals and the
  // step change.
  void Balance(double factor, uint16_t decimals, double resolution) {
    doubles.balance.script.capture = {
        .unitFactor = factor, .unitDecimals = decimals, .low = 0, .high = 220, .resolution = resolution};
  }

  // Page 61 (weighing) or 436 (check weighing) from its top level, the stored values
  // set on the top level's copy first.
  Editor* Open(bool checkWeighing, const Stored& stored,
               const std::function<void(SCR_ApplicationSettingSnapshot_C*)>& more = {}) {
    // A discard question left by the case before would lock the tabs.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Running(checkWeighing ? kCheckWeighing : kWeighing);
    const int top = checkWeighing ? 435 : 56;
    manager->showScreen(top, true);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), top);
    auto* level1 = At<SCR_ApplicationSettingSnapshot_C>(1);
    EXPECT_NE(level1, nullptr);
    if (level1 == nullptr) return nullptr;
    // Level 1 must be filled before the item is clicked, because the page edits its own level 2
    // made from it. Values set on level 1 later would not be what the page opens with.
    Store(level1, stored);
    // Runs after Store, so a test can add to or override the stored values.
    if (more) more(level1);
    // Makes the page open on the target tab whatever tab the case before left selected.
    Data()->setTabIndex(kTarget);
    Data()->contentItemClicked(1);
    GuiTest::Flush();
    const int page = checkWeighing ? 436 : 61;
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    // Null if the page belongs to another presenter; the tests assert the pointer before they use
    // it.
    return dynamic_cast<Editor*>(manager->getCurrentScreenPresenter());
  }
  static void Type(Editor* screen, const std::string& text) {
    // Each character is a key of its own and is accepted or refused alone, so a refused one does
    // not stop those after it.
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  void Press(K::QML_KeyEvent_E key) {
    // Goes through the manager like a real key, unlike Type, which calls the presenter directly.
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  // A tab as the number keyboard's tab bar hands it over.
  void Tab(K::QML_KeyEvent_E tab) {
    Keys()->numberKeyboardtabItemClicked(tab);
    GuiTest::Flush();
  }
  // Right for pages 61 and 436, which edit level 2. The shortcut pages 62 and 437 edit level 1,
  // and their test reads that level.
  static SCR_ApplicationSettingSnapshot_C* Edited() { return At<SCR_ApplicationSettingSnapshot_C>(2); }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  bool loggedIn{false};
};

// The maxima of each side for a target in a range of 220 g, as the weight and percent
// range texts of the tolerance tabs.
TEST_F(TargetEditor, TheToleranceRangesFollowTheTarget) {
  // A side reaches to the end of the range but never beyond the size of the target: for 150 the
  // upper side has 220 - 150 = 70 and the lower 150. The ± form takes the smaller of the two, and
  // a negative target mirrors the sides. In percent 70 of 150 is 46.66, cut to 46.6 and not
  // rounded up to a value beyond the range. A target of zero leaves no weight but still the full
  // 100 percent.
  const struct {
    double target;
    const char* weight[3];  // ±, +, −
    const char* percent[3];
  } cases[] = {
      {0, {"0.00...0.00", "0.00...0.00", "0.00...0.00"}, {"0.0...100.0", "0.0...100.0", "0.0...100.0"}},
      {5e-8, {"0.00...0.00", "0.00...0.00", "0.00...0.00"}, {"0.0...100.0", "0.0...100.0", "0.0...100.0"}},
      {110, {"0.00...110.00", "0.00...110.00", "0.00...110.00"}, {"0.0...100.0", "0.0...100.0", "0.0...100.0"}},
      {150, {"0.00...70.00", "0.00...70.00", "0.00...150.00"}, {"0.0...46.6", "0.0...46.6", "0.0...100.0"}},
      {-150, {"0.00...70.00", "0.00...150.00", "0.00...70.00"}, {"0.0...46.6", "0.0...100.0", "0.0...46.6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    for (bool percent : {false, true}) {
      Stored stored;
      stored.target = c.target;
      for (int side = 0; side < 3; ++side) {
        // Stored empty, so that the 5 g beneath has no part in the texts compared; for a target of
        // 0 it would itself be out of range.
        stored.empty[side] = true;
        stored.percent[side] = percent;
      }
      auto* screen = Open(false, stored);
      ASSERT_NE(screen, nullptr);
      int side = 0;
      // The tabs are visited in the order of the side index, which picks the expected text.
      for (auto tab : {kBoth, kUpper, kLower}) {
        Tab(tab);
        EXPECT_EQ(screen->rangeText().toStdString(), percent ? c.percent[side] : c.weight[side]) << "side " << side;
        ++side;
      }
      Press(K::QML_KeyEvent_E_Regular_Back);
    }
  }
}

TEST_F(TargetEditor, ARefusedTargetKeyShowsTheRangeAndStoresNothing) {
  auto* screen = Open(false, Stored{.target = 100});
  ASSERT_NE(screen, nullptr);
  // A stored value is shown with the unit's decimals, a typed one exactly as typed: "100.00" here,
  // "22" below.
  EXPECT_EQ(Head(), "100.00");
  screen->inputBarKeyHandle(kDeleteAll);
  Type(screen, "22");
  // Every accepted key is stored at once in the page's copy; no Confirm is needed for that.
  EXPECT_DOUBLE_EQ(Edited()->getTargetWeight(), 22);
  // Created after the accepted keys, so it counts the refused one alone.
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  Type(screen, "1");  // 221 g is beyond the range
  EXPECT_EQ(blink.count(), 1);
  EXPECT_EQ(Sub(), "0.00...220.00");
  EXPECT_EQ(Head(), "22");
  EXPECT_DOUBLE_EQ(Edited()->getTargetWeight(), 22);
  // A later key works on the value kept.
  Type(screen, ".5");
  EXPECT_DOUBLE_EQ(Edited()->getTargetWeight(), 22.5);
}

// Switching one side on switches the other form off; the values stay.
TEST_F(TargetEditor, TheSymmetricToleranceAndTheOneSidedOnesExcludeEachOther) {
  // Each row gives the switches for ±, + and − before and after the tab's own one is turned on.
  // The last row shows that + and − may be on together; only the ± form excludes them.
  const struct {
    K::QML_KeyEvent_E tab;
    bool before[3];
    bool after[3];
  } cases[] = {
      {kBoth, {false, true, true}, {true, false, false}},
      {kUpper, {true, false, false}, {false, true, false}},
      {kLower, {true, false, false}, {false, false, true}},
      {kLower, {false, true, false}, {false, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    Stored stored;
    for (int i = 0; i < 3; ++i) stored.on[i] = c.before[i];
    auto* screen = Open(false, stored);
    ASSERT_NE(screen, nullptr);
    Tab(c.tab);
    // The title switch acts on the tolerance of the current tab, so the tab has to be chosen
    // first.
    Data()->contentTitleOnOffSwitch(true);
    EXPECT_EQ(Edited()->isUpperLowerToleranceOn(), c.after[0]);
    EXPECT_EQ(Edited()->isUpperToleranceOn(), c.after[1]);
    EXPECT_EQ(Edited()->isLowerToleranceOn(), c.after[2]);
    EXPECT_DOUBLE_EQ(Edited()->getUpperLowerToleranceValue(), 5);
    // Switching the tolerance on must also wake the number keys.
    EXPECT_TRUE(Keys()->numberKeyBoardIsNumberActive());
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(TargetEditor, ThePercentToggleEmptiesTheValueAndShowsTheNewRange) {
  // The target of 150 g gives the two units different limits, 70 g and 46.6 percent, so a range
  // text left from the old unit would be noticed.
  auto* screen = Open(false, Stored{.target = 150});
  ASSERT_NE(screen, nullptr);
  Tab(kBoth);
  EXPECT_EQ(Head(), "5.00");
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText().toStdString(), "± Tolerances in g");
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue().toStdString(), "g");
  screen->inputBarKeyHandle(kToggle);
  EXPECT_TRUE(Edited()->isUpperLowerToleranceByPercent());
  EXPECT_TRUE(Edited()->isUpperLowerToleranceEmpty());
  EXPECT_DOUBLE_EQ(Edited()->getUpperLowerToleranceValue(), 5);  // never converted
  EXPECT_EQ(Head(), "");
  EXPECT_EQ(Sub(), "0.0...46.6");
  // A tolerance that is on but empty counts as invalid, so the toggle alone already makes the
  // field fail until a number is typed.
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText().toStdString(), "± Tolerances in %");
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue().toStdString(), "%");
  // The limit itself is accepted: 46.6 is stored.
  Type(screen, "46.6");
  EXPECT_DOUBLE_EQ(Edited()->getUpperLowerToleranceValue(), 46.6);
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  screen->inputBarKeyHandle(kDeleteAll);
  // 4, 6 and the point are accepted one by one and only the 7 would pass 46.6, so there is a
  // single blink and "46." stays in the field.
  Type(screen, "46.7");
  EXPECT_EQ(blink.count(), 1);
  EXPECT_EQ(Head(), "46.");
}

TEST_F(TargetEditor, AValueInMilligramIsRoundedToTheResolutionAndStoredInGrams) {
  // One shown unit is a thousandth of a gram, with steps of 0.1 in that unit.
  Balance(1000.0, 1, 0.1);
  auto* screen = Open(false, Stored{.target = 100}, [](auto* s) { s->setMainUnit(kMilligram); });
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText().toStdString(), "Target weight in mg");
  screen->inputBarKeyHandle(kDeleteAll);
  // 12.34 mg is rounded to the step of 0.1, giving 12.3 mg, and divided by 1000 to 0.0123 g. The
  // last digit is therefore accepted but does not reach the stored value.
  Type(screen, "12.34");
  // Compared with a small margin, since the value has been through a rounding and a unit
  // conversion.
  EXPECT_NEAR(Edited()->getTargetWeight(), 0.0123, 1e-12);
  EXPECT_FALSE(Edited()->isTargetWeightEmpty());
}

// A unit the balance has no factor for: the key is refused, nothing is stored.
TEST_F(TargetEditor, AUnitWithoutAFactorRefusesTheKey) {
  // The factor 0 stands for a unit without a conversion; a typed number cannot be turned into
  // grams with it.
  Balance(0.0, 2, 0.01);
  auto* screen = Open(false, Stored{.target = 100});
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(kDeleteAll);
  // Emptying the field needs no conversion and still works, which leaves the refused key a clean
  // field to be judged on.
  ASSERT_TRUE(Edited()->isTargetWeightEmpty());
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  Type(screen, "5");
  EXPECT_EQ(blink.count(), 1);
  EXPECT_EQ(Head(), "");
  EXPECT_TRUE(Edited()->isTargetWeightEmpty());
  // The refusal leaves both halves as they were: the empty flag is still set and the old 100 lies
  // under it.
  EXPECT_DOUBLE_EQ(Edited()->getTargetWeight(), 100);
  // The tolerance tabs convert weights too, so the same refusal must hold there and the 5 stays.
  Tab(kBoth);
  Type(screen, "1");
  EXPECT_DOUBLE_EQ(Edited()->getUpperLowerToleranceValue(), 5);
}

// The save codes over the tab, the target's and the ± tolerance's validity and the
// switches, with the content title a refused Confirm leaves: 7 for the current value,
// 6 for another, plain on the target tab of check weighing.
TEST_F(TargetEditor, ConfirmSavesOnlyWhenEveryValueThatIsOnIsValid) {
  // Code 0 allows saving, 1 means that the value of the current tab is invalid, 2 that the fault
  // is on another tab. The same empty target thus gives 1 on its own tab and 2 on the ± tab. A
  // tolerance that is off is not judged, and with the group off nothing is.
  const struct {
    const char* name;
    K::QML_KeyEvent_E tab;
    bool targetValid;
    bool toleranceValid;
    bool toleranceOn;
    bool groupOn;
    int code;
  } cases[] = {
      {"target tab, all valid", kTarget, true, true, true, true, 0},
      {"target tab, target empty", kTarget, false, true, true, true, 1},
      {"target tab, tolerance too large", kTarget, true, false, true, true, 2},
      {"target tab, tolerance too large but off", kTarget, true, false, false, true, 0},
      {"target tab, group off", kTarget, false, false, true, false, 0},
      {"± tab, all valid", kBoth, true, true, true, true, 0},
      {"± tab, tolerance too large", kBoth, true, false, true, true, 1},
      {"± tab, target empty", kBoth, false, true, true, true, 2},
      {"+ tab, ± too large", kUpper, true, false, true, true, 2},
  };
  for (bool checkWeighing : {false, true}) {
    for (const auto& c : cases) {
      // Check weighing cannot switch the group off on its page, but may have it stored.
      SCOPED_TRACE(std::string(c.name) + (checkWeighing ? " (436)" : " (61)"));
      Stored stored;
      stored.targetEmpty = !c.targetValid;
      stored.groupOn = c.groupOn;
      stored.on[0] = c.toleranceOn;
      // The target number is 100 in every row, so 5 g is within the tolerance limit and 150 g
      // above it. An invalid target is made by its empty flag.
      stored.value[0] = c.toleranceValid ? 5 : 150;
      auto* screen = Open(checkWeighing, stored);
      ASSERT_NE(screen, nullptr);
      // Open already ends on the target tab, so only the other tabs need a tap.
      if (c.tab != kTarget) Tab(c.tab);
      EXPECT_EQ(screen->checkAllValuesValid(), c.code);
      Edited()->setMainUnit(Edited()->getMainUnit());  // a change, so Confirm checks
      Press(K::QML_KeyEvent_E_Regular_Confirm);
      // Codes other than 0 must keep the page open; 0 must leave it, with the settings of the
      // level above still usable.
      if (c.code == 0) {
        EXPECT_NE(manager->getCurrentScreenID(), checkWeighing ? 436 : 61);
        EXPECT_EQ(At<SCR_ApplicationSettingSnapshot_C>(1)->isUpperLowerToleranceEmpty(), false);
        continue;
      }
      EXPECT_EQ(manager->getCurrentScreenID(), checkWeighing ? 436 : 61);
      EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
      // The target tab of check weighing has no switch and no warning in its title, so its type
      // stays 0 even after a refusal.
      const int title = c.tab == kTarget && checkWeighing ? 0 : (c.code == 1 ? 7 : 6);
      EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), title);
      if (title != 0) EXPECT_EQ(Data()->contentTitleControl1Type(), 1);
      if (title == 7) EXPECT_EQ(Data()->contentTitleControl2Type(), 2);
      // Leaves the refused page with its change; Open hides whatever question that raises before
      // the next row starts.
      Press(K::QML_KeyEvent_E_Regular_Cancel);
    }
  }
}

TEST_F(TargetEditor, TheTabMarkersShowWhereAValueIsOutOfRange) {
  Stored stored;
  stored.target = 100;
  // The ± form is off and both single sides are on, so + at 150 g is the only invalid value and −
  // keeps its valid 5 g.
  stored.on[0] = false;
  stored.on[1] = true;
  stored.on[2] = true;
  stored.value[1] = 150;  // above the 100 g the target leaves
  auto* screen = Open(false, stored);
  ASSERT_NE(screen, nullptr);
  const QString warning = HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("warning_modifier_tab"));
  EXPECT_EQ(Keys()->numberKeyBoardTabItem3BottomIcon(), warning);
  EXPECT_NE(Keys()->numberKeyBoardTabItem4BottomIcon(), warning);
  EXPECT_NE(Keys()->numberKeyBoardTabItem2BottomIcon(), warning);  // off counts as valid
  // On the target tab the fault lies elsewhere, hence title 6 here; once the + tab is chosen the
  // same fault belongs to the current tab and the title becomes 7.
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 6);
  Tab(kUpper);
  EXPECT_NE(Keys()->numberKeyBoardTabItem3BottomIcon(), warning);  // not on the current tab
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 7);
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Sub(), "0.00...100.00");
  // The save button is inactive before any Confirm, because the page already opened with an
  // invalid value.
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // The warning control raises message 77 with the tab's range.
  Press(K::QML_KeyEvent_E_WarningMessage);
  EXPECT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
  EXPECT_EQ(HMI::SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber(), 77);
}

TEST_F(TargetEditor, WithTheGroupOffTheTabsAreInactiveAndConfirmSavesWhatIsStored) {
  Stored stored;
  // With the group on, 150 g against a target of 100 would block the save. That Confirm succeeds
  // below shows that switching the group off skips the check.
  stored.value[0] = 150;
  auto* screen = Open(false, stored);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keys()->numberKeyBoardTabActive());
  Data()->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Edited()->isTargetAndTolerancesOn());
  EXPECT_FALSE(Keys()->numberKeyBoardTabActive());
  EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
  EXPECT_EQ(Keys()->numberKeyBoardTabItem1Icon(),
            HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("target_value_OFF_tab")));
  EXPECT_EQ(Keys()->numberKeyBoardTabItem2BottomIcon(), HMI::GUI_ScreenManager_C::getIconImagePath(QString()));
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 56);
  EXPECT_FALSE(At<SCR_ApplicationSettingSnapshot_C>(1)->isTargetAndTolerancesOn());
  // The value is saved unchanged, not cleared or cut to the limit, so it is there again if the
  // group is switched on later.
  EXPECT_DOUBLE_EQ(At<SCR_ApplicationSettingSnapshot_C>(1)->getUpperLowerToleranceValue(), 150);
}

TEST_F(TargetEditor, DeletingTheLastDigitLeavesTheTargetEmptyAndRefusesConfirm) {
  auto* screen = Open(false, Stored{.target = 5});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Head(), "5.00");
  // The field starts as "5.00": three deletions take the two zeros and the point. The number stays
  // 5 all the way, and only the fourth deletion empties the target.
  for (int i = 0; i < 3; ++i) screen->inputBarKeyHandle(kDelete);
  EXPECT_EQ(Head(), "5");
  EXPECT_DOUBLE_EQ(Edited()->getTargetWeight(), 5);
  screen->inputBarKeyHandle(kDelete);
  EXPECT_EQ(Head(), "");
  EXPECT_TRUE(Edited()->isTargetWeightEmpty());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Sub(), "0.00...220.00");
  // Still title 6 before Confirm; the table of save codes expects 7 for an empty target once a
  // Confirm has been refused.
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 6);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 61);
  // The emptied target lives in the page's copy only, so level 1 keeps its own after the refused
  // Confirm.
  EXPECT_FALSE(At<SCR_ApplicationSettingSnapshot_C>(1)->isTargetWeightEmpty());
}

// Check weighing: no switch on the target tab, one on the tolerance tabs; a stored
// group that is off leaves the page inactive and cannot be switched on here.
TEST_F(TargetEditor, CheckWeighingKeepsTheGroupSwitchOffItsTargetTab) {
  Stored stored;
  stored.target = 300;  // beyond the range
  auto* screen = Open(true, stored);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 0);
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText().toStdString(), "Target weight in g");
  // The title shows no switch on this tab, yet the call can be made. It must leave the group on
  // and the copy unmodified.
  Data()->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Edited()->isTargetAndTolerancesOn());
  EXPECT_FALSE(Edited()->isModified());
  // Stays true after a switch that was not carried out, here as for the restricted user below.
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  Tab(kBoth);
  // No room left above the target: the tolerance tab warns, with its switch.
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), 7);
  EXPECT_EQ(Data()->contentTitleControl1Type(), 1);
  // The same call has another target on this tab: it switches the ± tolerance off, not the group.
  Data()->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Edited()->isUpperLowerToleranceOn());
  Press(K::QML_KeyEvent_E_Regular_Back);

  // The second opening has the group stored off. The whole keyboard is then inactive, and the
  // switch call below changes nothing.
  stored.groupOn = false;
  Open(true, stored);
  EXPECT_FALSE(Keys()->numberKeyBoardTabActive());
  EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
  Data()->contentTitleOnOffSwitch(true);
  EXPECT_FALSE(Edited()->isTargetAndTolerancesOn());
}

TEST_F(TargetEditor, ARestrictedUserChangesNothing) {
  auto* screen = Open(false, Stored{});
  ASSERT_NE(screen, nullptr);
  // The restricted user logs in after the page is open, so the rights must be checked at each
  // input and not just when the page is entered.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
  // Set only after a successful login, as TearDown logs out by this flag.
  loggedIn = true;
  // Every way to change a value is tried, on the target tab and then on the ± tab; a single one
  // that got through would mark the copy as modified.
  Type(screen, "1");
  screen->inputBarKeyHandle(kDeleteAll);
  Data()->contentTitleOnOffSwitch(false);
  Tab(kBoth);
  screen->inputBarKeyHandle(kToggle);
  Data()->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Edited()->isModified());
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
}

// Pages 62 and 437 from the work screens' shortcuts work on level 1: Confirm writes
// the record, and a write that fails keeps the page, its save menu and the edits.
TEST_F(TargetEditor, TheShortcutPagesLeaveOnlyOnceSaved) {
  const struct {
    uint32_t application;
    int page;
    uint16_t record;
  } cases[] = {{kWeighing, 62, kWeighingRecord}, {kCheckWeighing, 437, 61100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Running(c.application);
    doubles.settings.recordedWrites.insert(c.record);
    // Assigned rather than inserted, so that each round refuses its own record alone.
    doubles.settings.refusedWrites = {c.record};
    // Opened directly and not through a settings page above, which is why the edits land on level
    // 1.
    manager->showScreen(c.page, true);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), c.page);
    auto* screen = dynamic_cast<Editor*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarTopType(), K::QML_ActionBarTop_E_CloseBackButton);
    screen->inputBarKeyHandle(kDeleteAll);
    Type(screen, "50");
    // The refused write must raise the message once, keep the page open and still offer the green
    // Confirm.
    Press(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen").size(), 1u);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenConfirm);
    auto* kept = At<SCR_ApplicationSettingSnapshot_C>(1);
    ASSERT_NE(kept, nullptr);
    // The typed 50 survives the failed write, so the user need not enter it again.
    EXPECT_DOUBLE_EQ(kept->getTargetWeight(), 50);

    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    doubles.settings.refusedWrites.clear();
    // No key is typed before this second Confirm: the kept edits must still count as unsaved, or
    // nothing would be written and the record looked for below would be absent.
    Press(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_NE(manager->getCurrentScreenID(), c.page);
    EXPECT_TRUE(Contains(Writes(), "SetUserSettingData " + std::to_string(c.record)));
  }
}

}  // namespace
