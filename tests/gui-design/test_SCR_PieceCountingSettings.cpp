// The piece counting settings over the real application settings snapshot on the
// sandbox's store, through the screen manager, with a scripted balance: the settings
// top level 412 and its Main tab, the target and tolerance editor in pieces (419, 420)
// and the reference editors (413 to 418).

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_PieceCountingSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_PieceCountingTargetAndToleranceSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_ReferenceSettingPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace SnapshotTest;
using GuiTest::Lines;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_ApplicationSettingSnapshot_C;
using K = HMI::GUI_QMLDefinitions_C;
using Editor = HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C;
using Settings = HMI::SCR_PieceCountingSettingPresenter_C;
using Pieces = HMI::SCR_ReferencePCSSettingPresenter_C;
using Average = HMI::SCR_ReferenceAverageWeightSettingPresenter_C;
using UnitPage = HMI::SCR_ReferenceAverageWeightUnitSettingPresenter_C;

constexpr uint32_t kPieceCounting = 1;
// The settings record whose write the failed-save tests refuse.
constexpr uint16_t kRecord = 61104;
constexpr int kNeutralPage = 255;
// Actions of the input bar. Delete takes away the last character and delete all empties the input.
// What the toggle does depends on the page: in a tolerance tab it switches between pieces and
// percent, on the average weight page it opens the unit page.
constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
constexpr int kToggle = 0;
// The first tab is the target tab of the editor and also the Main tab of the settings page, so the
// same constant is used for both.
constexpr auto kTarget = K::QML_KeyEvent_E_Regular_Tab1;
constexpr auto kBoth = K::QML_KeyEvent_E_Regular_Tab2;
constexpr auto kUpper = K::QML_KeyEvent_E_Regular_Tab3;
constexpr auto kLower = K::QML_KeyEvent_E_Regular_Tab4;
constexpr size_t kConfigureApplicationsRight = 93;
constexpr const char* kNoAverage = "The reference average weight is not usable";

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
std::string Head() { return Keys()->numberKeyBoardInputHeadValue().toStdString(); }
std::string Title() { return Keys()->NumberKeyboardContentTitleMainText().toStdString(); }

// Returns the first row that starts with the prefix, or an empty string. A missing row then fails
// a comparison with the expected row in the message instead of stopping the test.
std::string RowOf(const Strings& rows, const std::string& prefix) {
  for (const auto& r : rows) {
    if (r.rfind(prefix, 0) == 0) return r;
  }
  return {};
}

// The search goes on one character after each hit, so overlapping hits count as well.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Runs the block and returns what it printed to standard output. GoogleTest allows one capture at
// a time, so calls to this must not be nested.
std::string Console(const std::function<void()>& block) {
  testing::internal::CaptureStdout();
  block();
  return testing::internal::GetCapturedStdout();
}

// Tests reach a page in two ways. Show builds a presenter directly over a fresh level 1, and
// OpenEditor clicks through the settings page, so that the levels and the way back are the real
// ones.
class PieceCounting : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // The data handlers are singletons that keep their values from test to test. One test below
    // sets the undefined-average flag, and without this reset the tests after it would start with
    // an empty average.
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isNeedInactiveContextualsetting(false);
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_workTitleRightValueNotDefine(false);
    doubles.settings.communicationActive = true;
    doubles.settings.automaticZeroVisible = true;
    doubles.settings.publishIconShown = true;
    doubles.settings.settingPublishEnable = true;
    // The default range of -5000...5000 g and the average of 2.5 g that Stored fills in give the
    // 2000 pieces on either side that the editor tests count on.
    Balance(-5000, 5000, 2);
    // Home is the running application's work screen.
    doubles.balance.script.lastRealApplication = BalanceBusiness::APP_TYPE_PIECE_COUNTING;
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    Data()->setTabIndex(kTarget);
  }
  void TearDown() override {
    // The message and the snapshot levels belong to singletons as well. They go, and the queued
    // events are worked off, before the base class takes its doubles down.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The weighing range in grams, the decimals of every unit, a factor of 1.
  void Balance(double low, double high, uint16_t decimals, double factor = 1.0, unsigned short approval = 0) {
    // The decimals given here are those of the units. The balance's own step and decimals stay at
    // 0.01 and 2 whatever the caller passes.
    doubles.balance.script.capture = {.unitFactor = factor, .unitDecimals = decimals, .low = low, .high = high};
    doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{.d = 0.01, .decimals = 2, .approval = approval};
  }

  // A page made as the page factory makes it, over level 1 of the piece counting
  // settings, which prepare may change first.
  template <typename Presenter>
  Presenter* Show(int page, unsigned char level,
                  const std::function<void(SCR_ApplicationSettingSnapshot_C*)>& prepare = {}) {
    // The order matters: the old levels go, the type is set, level 1 is made, and prepare changes
    // it before the presenter exists, so the page starts from the prepared values. No deeper level
    // is made here. Tests read levels 2 and 3 after the page has been set up.
    Running(kPieceCounting);
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(HMI::SettingsType_E_Application);
    Manager()->increaseSnapshotLevel();
    if (prepare) prepare(At<SCR_ApplicationSettingSnapshot_C>(1));
    Presenter* screen = nullptr;
    // The settings presenter takes just a page number. The branch is chosen at compile time,
    // because a call with a level would not compile for it.
    if constexpr (std::is_same_v<Presenter, Settings>) {
      (void)level;
      screen = new Settings(page);
    } else {
      screen = new Presenter(page, level);
    }
    // The presenter is made the manager's current screen before it is initialised. Nothing in this
    // fixture deletes it, and the pointer returned is for use while the page is shown.
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    screen->setupScreen();
    screen->createContentItems(&list, kTarget);
    return screen;
  }
  Settings* ShowSettings(const std::function<void(SCR_ApplicationSettingSnapshot_C*)>& prepare = {}) {
    return Show<Settings>(412, 1, prepare);
  }
  // The settings' Main tab built again after the snapshot changed.
  Strings Main(Settings* screen) {
    screen->updateContentItem(kTarget);
    return Rows(list);
  }
  // Page 419 opened from the settings' Main tab, over the given level-1 values.
  Editor* OpenEditor(const std::function<void(SCR_ApplicationSettingSnapshot_C*)>& prepare) {
    // The editor gets its own level 2 over the prepared level 1, so edits show at level 2 and
    // reach level 1 on confirm. A function that returns a value cannot use ASSERT, so a wrong page
    // is reported by EXPECT and the cast gives null, which callers must check.
    ShowSettings(prepare);
    Data()->setTabIndex(kTarget);
    Data()->contentItemClicked(1);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 419);
    return dynamic_cast<Editor*>(manager->getCurrentScreenPresenter());
  }
  static SCR_ApplicationSettingSnapshot_C* Level(unsigned char level) {
    return At<SCR_ApplicationSettingSnapshot_C>(level);
  }
  // Sends one key per character, so the page checks each intermediate value too. Typing 3000
  // passes through 3, 30 and 300 first.
  static void Type(HMI::SCR_NumberKeyboardBase_C* screen, const std::string& text) {
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  void Tab(K::QML_KeyEvent_E tab) {
    Keys()->numberKeyboardtabItemClicked(tab);
    GuiTest::Flush();
  }
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  int Shown() const { return manager->getCurrentScreenID(); }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
};

// A target switched on, every tolerance off and empty, in pieces, the reference given.
void Stored(SCR_ApplicationSettingSnapshot_C* s, double target, const char* average = "2.5") {
  s->setPieceWeight(average);
  s->setPieceWeightEmpty(false);
  s->setPieceWeightUnit(0);
  s->setTargetWeight(target);
  s->setTargetWeightEmptyOnOff(false);
  s->setTargetAndTolerancesOnOff(true);
  // Despite its name this setter takes true for on: false switches the symmetric tolerance off,
  // and tests pass true to get it shown.
  s->setUpperLowerToleranceOff(false);
  s->setUpperToleranceOnOff(false);
  s->setLowerToleranceOnOff(false);
  // The empty flags are set through member pointers. They are separate from the on and off
  // switches, so a tolerance can be on and still have no value.
  for (auto set : {&SCR_ApplicationSettingSnapshot_C::setUpperLowerToleranceEmptyOnOff,
                   &SCR_ApplicationSettingSnapshot_C::setUpperToleranceEmptyOnOff,
                   &SCR_ApplicationSettingSnapshot_C::setLowerToleranceEmptyOnOff})
    (s->*set)(true);
  s->setUpperLowerToleranceByPercent(false);
  s->setUpperToleranceByPercent(false);
  s->setLowerToleranceByPercent(false);
}

// ---------------------------------------------------------------- settings top level (412)

TEST_F(PieceCounting, TheReferencePanelShowsTheRestrictedCountTheWeightWithTwoMoreDecimalsAndTheWay) {
  const std::string unit = HMI::GUI_ScreenUtility_C::getWeightUnitString(0).toStdString();
  // Under approval the count shown is at least 10: a stored 5 reads 10, while 12 stays 12. Without
  // approval the 5 is shown as it is. The weight has five decimals because the unit has three
  // here, and the third number of the row is the way the reference was obtained.
  const struct {
    unsigned short approval;
    unsigned short stored;
    int mode;
    std::string row;
  } cases[] = {
      {1, 5, 0, "createPieceCountingReferenceComponent|0|0|0|10|0.12345 " + unit},
      {0, 5, 1, "createPieceCountingReferenceComponent|0|0|1|5|0.12345 " + unit},
      {1, 12, 2, "createPieceCountingReferenceComponent|0|0|2|12|0.12345 " + unit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Balance(-5000, 5000, 3, 1.0, c.approval);
    ShowSettings([&](SCR_ApplicationSettingSnapshot_C* s) {
      s->setPieceCountingNumber(c.stored);
      s->setPieceWeight("0.12345");
      s->setPieceWeightUnit(0);
      s->setPieceWeightModeType(static_cast<BalanceBusiness::APP_ReferenceGetWay_E>(c.mode));
    });
    EXPECT_EQ(RowOf(Rows(list), "createPieceCountingReferenceComponent|"), c.row);
  }
}

TEST_F(PieceCounting, TheTargetItemCountsPiecesAndShowsPercentagesWithOneDecimal) {
  // The stored target is 99.9 and the row shows 99 PCS: a part of a piece is cut off, not rounded
  // up.
  auto* screen = ShowSettings([](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 99.9); });
  auto* s = Level(1);
  s->setUpperLowerToleranceOff(true);
  s->setUpperLowerToleranceEmptyOnOff(false);
  s->setUpperLowerToleranceByPercent(true);
  s->setUpperLowerToleranceValue(2.5);
  EXPECT_EQ(RowOf(Main(screen), "createContentPanelMultilineItem|1|"),
            "createContentPanelMultilineItem|1|Target weight,99 PCS,± Tolerances,± 2.5 %|0|false");

  // One-sided: the upper in pieces, truncated, the lower off; a negative target.
  s->setTargetWeight(-3.7);
  s->setUpperLowerToleranceOff(false);
  s->setUpperToleranceOnOff(true);
  s->setUpperToleranceByPercent(false);
  s->setUpperToleranceValue(12.9);
  s->setLowerToleranceOnOff(false);
  EXPECT_EQ(RowOf(Main(screen), "createContentPanelMultilineItem|1|"),
            "createContentPanelMultilineItem|1|Target weight,-3 PCS,+ Tolerance,+ 12 PCS,- Tolerance,Inactive|0|false");

  // A stored target far beyond 32 bits reads as the largest count, never undefined.
  s->setTargetWeight(1e300);
  EXPECT_NE(RowOf(Main(screen), "createContentPanelMultilineItem|1|").find(",2147483647 PCS,"), std::string::npos);

  // With the whole group off the page builds a different kind of row, so the search uses another
  // prefix.
  s->setTargetAndTolerancesOnOff(false);
  EXPECT_EQ(RowOf(Main(screen), "createLabelValueNewItem|1|"),
            "createLabelValueNewItem|1|Target and tolerances|Inactive|0");
}

TEST_F(PieceCounting, PublishingMakesEveryRowInactiveAndThePrintKeyPrintsPieceCounting) {
  auto* screen = ShowSettings();
  EXPECT_EQ(Data()->titleBarTopIcon(), HMI::GUI_ScreenManager_C::getIconImagePath("counting_header_dark"));
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{"PrintContextualSetting 1"});

  // The rows built so far are forgotten, so the status update found below must come from the event
  // that starts publishing.
  list.calls.clear();
  doubles.balance.script.publishType = 22;  // one sample: no busy page
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_TRUE(screen->get_publishStart());
  const Strings lines = Lines(list);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateAllItemStatus|3"), lines.end())
      << ::testing::PrintToString(lines);
}

TEST_F(PieceCounting, TheMainItemsOpenTheReferenceScreenAndThePiecesEditor) {
  for (const auto& [item, page] : {std::pair{0, 42}, std::pair{1, 419}}) {
    SCOPED_TRACE(page);
    // The click leaves the settings page, so it is built anew for each item. The data handler's
    // tab index selects the tab whose item is clicked.
    ShowSettings([](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10); });
    Data()->setTabIndex(kTarget);
    Data()->contentItemClicked(item);
    GuiTest::Flush();
    EXPECT_EQ(Shown(), page);
  }
}

// ---------------------------------------------------------------- target and tolerances (419, 420)

TEST_F(PieceCounting, TheTargetLimitsComeFromTheRangeAndTheAverageAndAnUnusableAverageRefusesEveryTarget) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The limit is the weighing range divided by the average, to the nearest whole piece: 5000 / 2.5
  // = 2000, and 5000 / 3 = 1666.67 gives 1667. An average of zero, below zero or without text, and
  // a factor that is not a number, give 0...0.
  const struct {
    const char* average;
    double factor;
    const char* range;
  } cases[] = {
      {"2.5", 1.0, "-2000...2000"}, {"3", 1.0, "-1667...1667"}, {"0", 1.0, "0...0"},
      {"-1", 1.0, "0...0"},         {"2.5", nan, "0...0"},      {"", 1.0, "0...0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.average) + " " + std::to_string(c.factor));
    Balance(-5000, 5000, 2, c.factor);
    Editor* screen = nullptr;
    // The page prints its complaint while it opens, so the opening runs inside the capture. The
    // text must appear once for an unusable average and not at all otherwise.
    const std::string console =
        Console([&] { screen = OpenEditor([&](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 0, c.average); }); });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->rangeText().toStdString(), c.range);
    const bool usable = std::string(c.range) != "0...0";
    EXPECT_EQ(Count(console, kNoAverage), usable ? 0u : 1u) << console;
    EXPECT_EQ(Title(), "Target weight in PCS");
    EXPECT_FALSE(Keys()->numberKeyBoardWithDot());
    // Zero is the most harmless target there is. It is accepted with a usable average and refused
    // without one, which shows that the refusal does not come from comparing with the 0...0
    // limits.
    screen->inputBarKeyHandle(kDeleteAll);
    Type(screen, "0");
    if (usable) {
      EXPECT_EQ(Head(), "0");
      EXPECT_TRUE(screen->isCurrentTargetValid(false));
    } else {
      // Nothing can be typed, and what is stored is never valid.
      EXPECT_EQ(Head(), "");
      EXPECT_FALSE(screen->isCurrentTargetValid(false));
      EXPECT_TRUE(Level(2)->isTargetWeightEmpty());
    }
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

// The maxima of each side for targets in a range of 2000 pieces, as the range texts of
// the tolerance tabs in pieces and in percent.
TEST_F(PieceCounting, TheToleranceRangesFollowTheWholeTarget) {
  // A side may be as large as the target itself, but not reach past the range. For 1500 the upper
  // side has 2000 - 1500 = 500 and the lower 1500. For -1500 the sides swap. The symmetric
  // tolerance takes the smaller of the two. In percent, 500 / 1500 is 33.3. A target of 0 leaves
  // no pieces, yet keeps 100.0 percent.
  const struct {
    double target;
    const char* pieces[3];  // ±, +, −
    const char* percent[3];
  } cases[] = {
      {1500, {"0...500", "0...500", "0...1500"}, {"0.0...33.3", "0.0...33.3", "0.0...100.0"}},
      // 800 / 1200 is 66.66...: cut to 66.6, so that the hint's value passes the check.
      {1200, {"0...800", "0...800", "0...1200"}, {"0.0...66.6", "0.0...66.6", "0.0...100.0"}},
      {1000, {"0...1000", "0...1000", "0...1000"}, {"0.0...100.0", "0.0...100.0", "0.0...100.0"}},
      // Only whole pieces count: 1000.9 is 1000.
      {1000.9, {"0...1000", "0...1000", "0...1000"}, {"0.0...100.0", "0.0...100.0", "0.0...100.0"}},
      {0, {"0...0", "0...0", "0...0"}, {"0.0...100.0", "0.0...100.0", "0.0...100.0"}},
      {-1500, {"0...500", "0...1500", "0...500"}, {"0.0...33.3", "0.0...100.0", "0.0...33.3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    for (bool percent : {false, true}) {
      auto* screen = OpenEditor([&](SCR_ApplicationSettingSnapshot_C* s) {
        Stored(s, c.target);
        s->setUpperLowerToleranceByPercent(percent);
        s->setUpperToleranceByPercent(percent);
        s->setLowerToleranceByPercent(percent);
      });
      ASSERT_NE(screen, nullptr);
      int side = 0;
      // The tabs run in the order of the table's columns: symmetric, upper, lower. The decimal
      // point is offered in percent alone, because pieces are whole.
      for (auto tab : {kBoth, kUpper, kLower}) {
        Tab(tab);
        EXPECT_EQ(screen->rangeText().toStdString(), percent ? c.percent[side] : c.pieces[side]) << "side " << side;
        EXPECT_EQ(Keys()->numberKeyBoardWithDot(), percent);
        EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue().toStdString(), percent ? "%" : "PCS");
        ++side;
      }
      Press(K::QML_KeyEvent_E_Regular_Back);
    }
  }
}

TEST_F(PieceCounting, TheHintsLargestPercentPassesTheCheck) {
  auto* screen = OpenEditor([](SCR_ApplicationSettingSnapshot_C* s) {
    Stored(s, 1200);
    s->setUpperLowerToleranceByPercent(true);
  });
  ASSERT_NE(screen, nullptr);
  Tab(kBoth);
  // 66.6 is the upper end of the range text for a target of 1200. Rounded up to 66.7 the hint
  // would exceed the true limit of 66.66..., and a user who typed it would be refused.
  Type(screen, "66.6");
  EXPECT_EQ(Head(), "66.6");
  EXPECT_DOUBLE_EQ(Level(2)->getUpperLowerToleranceValue(), 66.6);
  EXPECT_TRUE(screen->isToleranceInRange(kBoth));
}

TEST_F(PieceCounting, TheToggleEmptiesTheToleranceAndConfirmWaitsForAValue) {
  auto* screen = OpenEditor([](SCR_ApplicationSettingSnapshot_C* s) {
    Stored(s, 1500);
    s->setUpperLowerToleranceOff(true);
    s->setUpperLowerToleranceEmptyOnOff(false);
    s->setUpperLowerToleranceValue(100);
  });
  ASSERT_NE(screen, nullptr);
  Tab(kBoth);
  EXPECT_EQ(Head(), "100");
  EXPECT_EQ(Title(), "± Tolerances in PCS");
  // The 100 was meant in pieces and would mean something else in percent, so the toggle clears it
  // instead of converting it.
  screen->inputBarKeyHandle(kToggle);
  EXPECT_TRUE(Level(2)->isUpperLowerToleranceByPercent());
  EXPECT_TRUE(Level(2)->isUpperLowerToleranceEmpty());
  EXPECT_EQ(Title(), "± Tolerances in %");
  EXPECT_EQ(Head(), "");
  // The tolerance is on but has no value, so confirm keeps the page and switches the save button
  // off.
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 419);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  // 10 percent is within the 33.3 allowed for a target of 1500. Now confirm leaves the page, and
  // the value and its percent flag arrive in level 1.
  Type(screen, "10");
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_NE(Shown(), 419);
  EXPECT_DOUBLE_EQ(Level(1)->getUpperLowerToleranceValue(), 10);
  EXPECT_TRUE(Level(1)->isUpperLowerToleranceByPercent());
}

TEST_F(PieceCounting, AnEmptyTargetBlocksConfirmOnlyWhileTheGroupIsOn) {
  auto* screen = OpenEditor([](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10); });
  ASSERT_NE(screen, nullptr);
  // The target is empty while its group is on, which blocks confirm. The same empty target is
  // accepted once the group is switched off, as nothing uses it then.
  screen->inputBarKeyHandle(kDeleteAll);
  EXPECT_TRUE(Level(2)->isTargetWeightEmpty());
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 419);
  screen->contentTitleOnOffSwitch(false);
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_NE(Shown(), 419);
  EXPECT_FALSE(Level(1)->isTargetAndTolerancesOn());
}

TEST_F(PieceCounting, ATypedTargetIsStoredAsWholePiecesAndSwitchingPlusSwitchesTheSymmetricOff) {
  auto* screen = OpenEditor([](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10); });
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(kDeleteAll);
  // The sign comes after the digits and turns the typed 1999 into -1999, still within
  // -2000...2000.
  Type(screen, "1999~");  // the sign key
  EXPECT_DOUBLE_EQ(Level(2)->getTargetWeight(), -1999);
  // The spy is connected after the first input, so it counts the refusals of the second one alone.
  // The last key of 3000 is refused with one blink, and the 300 before it stays.
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  screen->inputBarKeyHandle(kDeleteAll);
  Type(screen, "3000");  // 300 is fine, 3000 beyond 2000
  EXPECT_EQ(blink.count(), 1);
  EXPECT_DOUBLE_EQ(Level(2)->getTargetWeight(), 300);
  Tab(kUpper);
  screen->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(Level(2)->isUpperToleranceOn());
  EXPECT_FALSE(Level(2)->isUpperLowerToleranceOn());
}

TEST_F(PieceCounting, TheCaptureKeyOpensThePieceTargetCapture) {
  auto* screen = OpenEditor([](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10); });
  ASSERT_NE(screen, nullptr);
  screen->handleKeyEvent(K::QML_KeyEvent_E_Regular_WeightCapture);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 421);
}

TEST_F(PieceCounting, OnTheWorkScreensPageConfirmStoresInTheBusinessLayerAndAFailedSaveStays) {
  Record(kPieceCounting);
  auto* screen = Show<Editor>(420, 1, [](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10); });
  // The page is already open when the store starts to refuse, so the failure shows up at confirm.
  doubles.settings.refusedWrites.insert(kRecord);
  screen->inputBarKeyHandle(kDeleteAll);
  Type(screen, "25");
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 420);
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
            QStringLiteral("The settings could not be saved."));
  doubles.settings.refusedWrites.clear();
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  calls.Clear();
  // The same confirm is pressed again without typing anything. It can succeed just because the
  // failed save kept the 25 in the page's level.
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_NE(Shown(), 420);
  EXPECT_FALSE(Writes().empty());
}

// ---------------------------------------------------------------- reference pieces (413, 414)

TEST_F(PieceCounting, TheReferenceCountRangeFollowsTheApprovalRestrictions) {
  // Approval raises the smallest count from 1 to 10, and 999 remains the largest. A typed 5 is
  // therefore valid in one round and invalid in the other.
  for (unsigned short approval : {0, 1}) {
    SCOPED_TRACE(approval);
    Balance(-5000, 5000, 2, 1.0, approval);
    auto* screen = Show<Pieces>(413, 3, [](SCR_ApplicationSettingSnapshot_C* s) { s->setPieceCountingNumber(20); });
    EXPECT_EQ(screen->rangeText().toStdString(), approval ? "10...999" : "1...999");
    EXPECT_EQ(Head(), "20");
    EXPECT_EQ(Title(), "Reference PCS");
    screen->inputBarKeyHandle(kDeleteAll);
    // With the input empty, the line under it shows the allowed range as a hint.
    EXPECT_EQ(Keys()->numberKeyBoardInputSubValue().toStdString(), screen->rangeText().toStdString());
    Type(screen, "5");
    EXPECT_EQ(screen->checkCurrentValueValid(), approval == 0);
    screen->ConfirmButtonHandler();
    GuiTest::Flush();
    // The page must stay open exactly when approval refuses the 5, so one comparison covers both
    // rounds.
    EXPECT_EQ(Shown() == 413, approval != 0);
  }
}

TEST_F(PieceCounting, ANewReferenceCountDiscardsTheAverageWeight) {
  auto* screen = Show<Pieces>(414, 2, [](SCR_ApplicationSettingSnapshot_C* s) {
    s->setPieceCountingNumber(10);
    s->setPieceWeight("2.5");
    s->setPieceWeightEmpty(false);
  });
  // Delete turns 10 into 1, and the typed 2 makes it 12. The average belonged to the old count, so
  // level 2 marks it empty at once, while level 1 keeps it until confirm.
  screen->inputBarKeyHandle(kDelete);
  Type(screen, "2");
  EXPECT_EQ(Level(2)->getPieceCountingNumber(), 12);
  EXPECT_TRUE(Level(2)->getPieceWeightEmpty());
  EXPECT_FALSE(Level(1)->getPieceWeightEmpty());
}

// ---------------------------------------------------------------- average weight (415, 416)

TEST_F(PieceCounting, ATypedAverageIsOnePieceTypedByHandStoredWithTwoMoreDecimalsAndWithoutThePoint) {
  auto* screen = Show<Average>(415, 3, [](SCR_ApplicationSettingSnapshot_C* s) {
    s->setPieceCountingNumber(10);
    s->setPieceWeight("1.5");
    s->setPieceWeightEmpty(false);
    s->setPieceWeightUnit(0);
    s->setPieceWeightModeType(BalanceBusiness::APP_REFERENCE_PIECE_WEIGHT);
  });
  EXPECT_EQ(Head(), "1.5");
  EXPECT_EQ(Keys()->numberKeyBoardInputButtonValue(), HMI::GUI_ScreenUtility_C::getWeightUnitString(0));
  screen->inputBarKeyHandle(kDeleteAll);
  EXPECT_TRUE(Level(3)->getPieceWeightEmpty());
  // The input ends in a point without digits after it, which must still be read as 12. It is
  // stored as 12.0000, with the unit's 2 decimals plus two more.
  Type(screen, "12.");
  auto* s = Level(3);
  // A typed average stands for a single piece, so the count drops from 10 to 1 and the mode
  // changes to the manual one. Otherwise the settings would claim that 10 pieces had been weighed.
  EXPECT_EQ(s->getPieceCountingNumber(), 1);
  EXPECT_EQ(s->getPieceWeightModeType(), BalanceBusiness::APP_REFERENCE_MANUAL_PIECE_WEIGHT);
  EXPECT_FALSE(s->getPieceWeightEmpty());
  EXPECT_EQ(s->getPieceWeight(), "12.0000");
  EXPECT_TRUE(screen->checkCurrentValueValid());
}

// The settings path hands its value on with a green OK, the work screen's path commits
// with a green confirm; the unit button opens the unit page of the same path.
TEST_F(PieceCounting, TheSaveMenuAndTheUnitButtonFollowThePath) {
  const struct {
    int page;
    unsigned char level;
    int bottom;
    int unitPage;
  } cases[] = {{415, 3, K::QML_ActionBarBottom_E_GreenOk, 417}, {416, 2, K::QML_ActionBarBottom_E_GreenConfirm, 418}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    auto* screen = Show<Average>(c.page, c.level, [](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10, "1.5"); });
    // Before anything is typed both paths show the green OK. The first key brings the cancel
    // button and the bottom button of the path.
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), K::QML_ActionBarBottom_E_GreenOk);
    Type(screen, "2");
    EXPECT_EQ(Keys()->NumberKeyboardActionBarTopType(), K::QML_ActionBarTop_E_BlueXButton);
    EXPECT_EQ(Keys()->NumberKeyboardActionBarBottomType(), c.bottom);
    screen->inputBarKeyHandle(kToggle);
    GuiTest::Flush();
    EXPECT_EQ(Shown(), c.unitPage);
  }
}

TEST_F(PieceCounting, AnAverageWhoseTextWouldNotFitIsRefusedNotCut) {
  // A range of 1e12 g with 2 decimals: 13 digits and 4 decimals make 18 characters.
  Balance(0, 1e12, 2);
  auto* screen = Show<Average>(415, 3, [](SCR_ApplicationSettingSnapshot_C* s) {
    s->setPieceWeight("");
    s->setPieceWeightEmpty(true);
    s->setPieceWeightUnit(0);
  });
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  // 1234567890.0000 has 15 characters and is accepted. One more digit would need 16, though
  // 12345678901 is still far below 1e12. So it is the length of the text that refuses it, not the
  // range.
  Type(screen, "1234567890");
  EXPECT_EQ(Level(3)->getPieceWeight(), "1234567890.0000");
  Type(screen, "1");
  // The refused digit leaves no trace: one blink, with the input and the stored text as they were.
  EXPECT_EQ(blink.count(), 1);
  EXPECT_EQ(Head(), "1234567890");
  EXPECT_EQ(Level(3)->getPieceWeight(), "1234567890.0000");
}

TEST_F(PieceCounting, AStartWithoutADefinedReferenceIsEmptyAndInvalid) {
  // The flag says that no reference has been defined. It outweighs the 2.5 in the snapshot, so the
  // page starts empty and invalid and shows the range as a hint.
  HMI::SCR_WorkScreenDataHandler_C::Instance()->set_workTitleRightValueNotDefine(true);
  auto* screen = Show<Average>(416, 2, [](SCR_ApplicationSettingSnapshot_C* s) {
    s->setPieceWeight("2.5");
    s->setPieceWeightEmpty(false);
    s->setPieceWeightUnit(0);
  });
  EXPECT_EQ(Head(), "");
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), screen->rangeText());
}

TEST_F(PieceCounting, ConfirmOnTheSettingsPathHandsTheValueToTheSettingsAndDropsTheLevelsBetween) {
  Show<Settings>(412, 1, [](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10, "1.5"); });
  // Pages 42 and 415 are opened through the manager, because Show would drop the levels already
  // there. Each adds one, so the editor works at level 3 over the settings' level 1.
  manager->showScreen(42, true);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 42);
  manager->showScreen(415, true);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 415);
  auto* screen = dynamic_cast<Average*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(kDeleteAll);
  Type(screen, "2.5");
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  // Confirm skips page 42 and returns to the settings. Levels 2 and 3 must be gone, and level 1
  // now carries the average, the count of 1 and the modified mark, not yet saved to the store.
  EXPECT_EQ(Shown(), 412);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  EXPECT_EQ(Manager()->snapshotAt(2), nullptr);
  EXPECT_EQ(Manager()->snapshotAt(3), nullptr);
  EXPECT_EQ(Level(1)->getPieceWeight(), "2.5000");
  EXPECT_EQ(Level(1)->getPieceCountingNumber(), 1);
  EXPECT_TRUE(Level(1)->isModified());
}

TEST_F(PieceCounting, ConfirmFromTheWorkScreenGoesHomeOnlyWhenSavedAndRetriesOtherwise) {
  Record(kPieceCounting);
  auto* screen = Show<Average>(416, 2, [](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10, "1.5"); });
  doubles.settings.refusedWrites.insert(kRecord);
  screen->inputBarKeyHandle(kDeleteAll);
  Type(screen, "2.5");
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 416);
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
            QStringLiteral("The settings could not be saved."));
  // After the failed save the page keeps its level, the stored text and the input, so the user can
  // press confirm again.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 2);
  EXPECT_EQ(Level(2)->getPieceWeight(), "2.5000");
  EXPECT_EQ(Head(), "2.5");

  doubles.settings.refusedWrites.clear();
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // The calls of the failed attempt are cleared, so the write found below belongs to the retry.
  calls.Clear();
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 25);  // home
  EXPECT_FALSE(Writes().empty());
}

// ---------------------------------------------------------------- average weight unit (417, 418)

TEST_F(PieceCounting, AnotherUnitClearsTheWeightAndTheSameUnitChangesNothing) {
  // The list holds an entry without a name and the same unit twice. The page must leave out the
  // first and show the second once, which makes two rows of four entries.
  doubles.settings.selectableUnits[2] = {{25, ""}, {0, "g"}, {0, "g"}, {3, "mg"}};
  auto* screen = Show<UnitPage>(418, 3, [](SCR_ApplicationSettingSnapshot_C* s) {
    s->setPieceWeight("2.5");
    s->setPieceWeightUnit(0);
  });
  EXPECT_EQ(Rows(list),
            (Strings{"createValueRightRadioNewItem|0|g|true|0", "createValueRightRadioNewItem|3|mg|false|0"}));
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Reference average weight unit"));
  // The second argument is the unit, not the row. Choosing the unit that is already set must not
  // mark the level as modified, or leaving the page would count as a change.
  screen->contentItemClicked(0, 0);
  EXPECT_FALSE(Level(3)->isModified());
  EXPECT_EQ(Level(3)->getPieceWeight(), "2.5");
  // A weight in the old unit would be wrong by the factor between the units, so it is cleared and
  // not carried over.
  screen->contentItemClicked(0, 3);
  EXPECT_EQ(Level(3)->getPieceWeightUnit(), 3u);
  EXPECT_EQ(Level(3)->getPieceWeight(), "");
}

// ---------------------------------------------------------------- rights

// The pages the work screen opens directly check the right again: a user who may not
// configure applications changes nothing there.
TEST_F(PieceCounting, ARestrictedUserChangesNothingOnThePagesOfTheWorkScreen) {
  doubles.settings.selectableUnits[2] = {{25, ""}, {0, "g"}, {0, "g"}, {3, "mg"}};
  const auto prepare = [](SCR_ApplicationSettingSnapshot_C* s) { Stored(s, 10, "1.5"); };
  auto* pieces = Show<Pieces>(414, 2, prepare);
  // The user is restricted after the first page is already open. The right must therefore be
  // checked when a key is pressed, not just when the page is built.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
  pieces->inputBarKeyHandle(kDeleteAll);
  Type(pieces, "3");
  EXPECT_FALSE(Level(2)->isModified());
  EXPECT_EQ(Level(2)->getPieceCountingNumber(), Level(1)->getPieceCountingNumber());

  auto* average = Show<Average>(416, 2, prepare);
  average->inputBarKeyHandle(kDeleteAll);
  Type(average, "3");
  // The toggle would open the unit page, and a user without the right must not get there either.
  average->inputBarKeyHandle(kToggle);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 416);
  EXPECT_FALSE(Level(2)->isModified());

  auto* unit = Show<UnitPage>(418, 3, prepare);
  // The unit page is asked for a different unit. The stored unit has to stay 0.
  unit->contentItemClicked(0, 3);
  EXPECT_EQ(Level(3)->getPieceWeightUnit(), 0u);

  auto* editor = Show<Editor>(420, 1, prepare);
  editor->inputBarKeyHandle(kDeleteAll);
  Type(editor, "7");
  // The capture key would lead away to the target capture, so this page must ignore it too. The
  // target is read from level 1, the level this page works on.
  editor->handleKeyEvent(K::QML_KeyEvent_E_Regular_WeightCapture);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 420);
  EXPECT_DOUBLE_EQ(Level(1)->getTargetWeight(), 10);
  // The login is changed back at the end, because the user management is a single instance that
  // the next tests use as well.
  EXPECT_TRUE(GuiTest::LogInTester(false, {}));
}

}  // namespace
