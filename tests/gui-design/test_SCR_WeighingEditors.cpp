// The weighing editors over the real contextual snapshot on the sandbox's store, through
// the real screen manager, their lists as a recording container receives them: the
// capture mode page (68) with its interval keyboard (550), the acceptance range (75)
// and the weighing profile selection (63 to 66) and details (67) over stored profile
// records that the host's profile commands may have filled with anything.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/statisticsconfiguration/SCR_AcceptanceRangeSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_CaptureModeSelectionPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PublishIntervalPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfilePresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace {

using namespace SnapshotTest;
using GuiTest::Lines;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_AcceptanceRangeSettingPresenter_C;
using HMI::SCR_CaptureModeSelectionPresenter_C;
using HMI::SCR_ContextualSettingSnapshot_C;
using HMI::SCR_PublishIntervalPresenter_C;
using HMI::SCR_WeighingProfileDetailsPresenter_C;
using HMI::SCR_WeighingProfileSelectionPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;

constexpr int kNeutralPage = 255;  // a stand-in page to start from
// Index of a right in the list given to LogInTester; the tests pair it with 0 to take the right
// away.
constexpr size_t kConfigureApplicationsRight = 93;

// These three return process-wide instances whose state outlives a test, which is why SetUp sets
// the tab and TearDown hides the messages.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }

// The English plural forms of the interval, as the translation files give them.
class EnglishSeconds : public QTranslator {
 public:
  // An empty result tells Qt that this translator has no such text, so other sources keep their
  // own wording. The returned text still holds %n, which Qt replaces with the number afterwards.
  QString translate(const char* context, const char* source, const char*, int n) const override {
    if (qstrcmp(context, "HMI::SCR_CaptureModeSelectionPresenter_C") != 0 || qstrcmp(source, "%n second(s)") != 0)
      return {};
    return n == 1 ? QStringLiteral("%n second") : QStringLiteral("%n seconds");
  }
  // A QTranslator without a loaded file counts as empty; this one answers from code, so it has to
  // say otherwise.
  bool isEmpty() const override { return false; }
};

// Common ground of the editor tests: SetUp starts the screen manager on a neutral page, Show puts
// one presenter over a prepared snapshot, and TearDown returns the shared instances to rest. The
// presenters edit the topmost snapshot level, write their rows into the recording list and hand
// values down on confirm, so the tests look at the list, at the levels and at the data handlers.
class WeighingEditors : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked for here
    // before going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    manager->showScreen(kNeutralPage, true);
    // Delivers the queued events of the page change, so that they do not arrive in the middle of a
    // test.
    GuiTest::Flush();
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    Messages()->hideAll();
    // Only a test that changed the rights undoes them. An EXPECT is used because an ASSERT would
    // return here and skip the rest of the clean-up.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    // Runs what is still queued while the engine and the list of this fixture exist; they are
    // destroyed after TearDown.
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The page as the screen manager shows it (and owns it) over the snapshot of the
  // given area opened down to level below, which prepare may change first.
  template <typename Presenter>
  Presenter* Show(int page, const std::function<Presenter*()>& make,
                  const std::function<void(SCR_ContextualSettingSnapshot_C*)>& prepare = {}, uint32_t application = 0,
                  unsigned char below = 1, HMI::SettingsType_E area = HMI::SettingsType_E_Application) {
    // The running application is set before the snapshot is opened and the page is made, so that
    // both meet the application of the test.
    Running(application);
    // Tests call Show repeatedly in loops; dropping the old levels first makes the loop below
    // count up from an empty stack, so no edit of an earlier pass remains.
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(area);
    while (Manager()->getCurrentSnapshotLevel() < below) Manager()->increaseSnapshotLevel();
    // Runs on the level below the page's own one, before the presenter exists. With below = 1 the
    // acceptance range page then works on level 2, with below = 2 the interval page works on level
    // 3, and what was prepared here is the value they start from.
    if (prepare) prepare(Current());
    // Drops the rows of the page shown before; otherwise Rows(list) would return both pages.
    list.calls.clear();
    auto* screen = make();
    // From here on the manager owns the presenter, so a test must not delete it and should not use
    // the pointer once another page has been shown.
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    screen->setupScreen();
    // Passes the address of the fixture's list, in which the rows are recorded as calls instead of
    // being drawn.
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  // Follows the topmost level, so the result changes when a page opens or closes a level. It is
  // null when there is no snapshot or one of another type.
  static SCR_ContextualSettingSnapshot_C* Current() {
    return dynamic_cast<SCR_ContextualSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
  // Called before the page is opened. The ASSERT leaves only this helper: if the login fails,
  // loggedIn stays false and the test itself goes on.
  void Restrict() {
    ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }

  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  // Tells TearDown that there is a login to undo.
  bool loggedIn{false};
};

// ---------------------------------------------------------------- capture mode (68)

class CaptureMode : public WeighingEditors {
 protected:
  SCR_CaptureModeSelectionPresenter_C* Open(uint32_t application, int mode, bool series = false,
                                            unsigned short interval = 3) {
    // The default below = 1 puts the three values on level 1; the page then edits its copy on
    // level 2, which starts unmodified although level 1 was written.
    return Show<SCR_CaptureModeSelectionPresenter_C>(
        68, [] { return new SCR_CaptureModeSelectionPresenter_C(68, 2); },
        [=](SCR_ContextualSettingSnapshot_C* top) {
          // The cast lets through numbers that the application does not offer, such as a stored 2
          // for application 3.
          top->setCaptureMode(static_cast<BalanceBusiness::APP_CaptureMode_E>(mode));
          top->setMeasurementSeriesOn(series);
          top->setPublishInterval(interval);
        },
        application);
  }
  // The indexes of the rows and the selected one (-1: none).
  static std::pair<std::vector<int>, int> Radios(const Strings& rows) {
    std::vector<int> items;
    int selected = -1;
    for (const auto& row : rows) {
      const auto first = row.find('|');
      const auto second = row.find('|', first + 1);
      // The index stands between the first two bars:
      // "createValueRightRadioNewItem|0|Stable|true|..." gives 0. A row without a number there
      // makes stoi throw.
      const int item = std::stoi(row.substr(first + 1, second - first - 1));
      items.push_back(item);
      // Looks for the mark anywhere in the row, so a title must not contain it; with two marked
      // rows the later one would be returned.
      if (row.find("|true|") != std::string::npos) selected = item;
    }
    return {items, selected};
  }
};

TEST_F(CaptureMode, EachApplicationListsItsModesAndOnlyWeighingHasContinuous) {
  struct Case {
    uint32_t application;
    int stored;
    std::vector<int> items;
    int selected;
  };
  // Applications 3 and 7 offer two modes, 1 and 11 four, and 0 five. Application 0 with mode 0 has
  // to stay the last case, because the checks after the loop read the list it leaves behind.
  const Case cases[] = {
      {3, 1, {0, 1}, 1},       {7, 0, {0, 1}, 0},        {3, 2, {0, 1}, -1},  // a stored 2: no radio
      {1, 3, {0, 1, 2, 3}, 3}, {11, 2, {0, 1, 2, 3}, 2}, {0, 4, {0, 1, 2, 3, 4}, 4}, {0, 0, {0, 1, 2, 3, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "application " << c.application << " stored " << c.stored);
    Open(c.application, c.stored);
    const auto [items, selected] = Radios(Rows(list));
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(selected, c.selected);
  }
  const Strings rows = Rows(list);
  EXPECT_EQ(rows.front(), "createValueRightRadioNewItem|0|Stable|true|" + std::to_string(K::State_AE));
  // Only the start is compared, since the interval text that follows depends on the translation. A
  // find with rfind at position 0 means "begins with".
  EXPECT_EQ(rows.back().rfind("createValueValueNestRadioNewItem|4|Continuous|", 0), 0u) << rows.back();
}

TEST_F(CaptureMode, TheIntervalUnderContinuousTakesItsPluralForm) {
  EnglishSeconds english;
  // Installed before the pages are opened, because the interval text is already fixed when the row
  // is recorded.
  QCoreApplication::installTranslator(&english);
  // 1 takes the singular, 5 the plural, and 65535 is the largest value an unsigned short holds.
  const std::pair<unsigned short, const char*> cases[] = {{1, "1 second"}, {5, "5 seconds"}, {65535, "65535 seconds"}};
  for (const auto& [interval, text] : cases) {
    Open(0, 4, false, interval);
    EXPECT_EQ(Rows(list).back(), std::string("createValueValueNestRadioNewItem|4|Continuous|") + text + "|true|" +
                                     std::to_string(K::State_AE));
  }
  // Reached even after a mismatch, as the loop only uses EXPECT; later tests would otherwise get
  // these plural forms.
  QCoreApplication::removeTranslator(&english);
}

TEST_F(CaptureMode, ARadioStoresItsModeAndAModeNotOfferedChangesNothing) {
  auto* screen = Open(3, 0);
  auto* snapshot = Current();
  // Application 3 offers only 0 and 1. The 0 is the mode already chosen, which must not mark the
  // snapshot either; the others, including the negative one, are not in its list.
  for (const int refused : {0, 2, 3, 4, 5, 99, -1}) screen->contentRadioClicked(refused);
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(snapshot->getCaptureMode(), 0u);
  screen->contentRadioClicked(1);
  EXPECT_EQ(snapshot->getCaptureMode(), 1u);
  EXPECT_TRUE(snapshot->isModified());
  // The name that the settings page shows has to follow the new mode at once, before anything is
  // confirmed.
  EXPECT_EQ(HMI::SCR_ContextualSettingDataHandler_C::Instance()->captureModeMainName(), QStringLiteral("Immediate"));
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(CaptureMode, ARestrictedUserChangesNoMode) {
  Restrict();
  Open(0, 0);
  // The spy is made after Open, so that it holds only what the tap causes and not the signals of
  // building the page.
  QSignalSpy radio(Data(), &HMI::SCR_RegularScreenDataHandler_C::selectedRadioIndexChanged);
  // Goes through the data handler, as a tap on the page does, and not straight to the presenter;
  // Flush then delivers what this queued.
  Data()->contentRadioClicked(2);
  GuiTest::Flush();
  EXPECT_FALSE(Current()->isModified());
  EXPECT_EQ(Current()->getCaptureMode(), 0u);
  // The tapped radio is marked, then the stored choice again.
  ASSERT_FALSE(radio.isEmpty());
  EXPECT_EQ(radio.back().front().toInt(), 0);
}

// Both answers start from mode 1 with the series on. Confirm has to change mode and series
// together; Cancel has to leave both and put the radio back.
TEST_F(CaptureMode, ContinuousUnderTheSeriesAsksAndConfirmSwitchesTheSeriesOffInOneWrite) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "Confirm" : "Cancel");
    auto* screen = Open(0, 1, true);
    auto* snapshot = Current();
    QSignalSpy radio(Data(), &HMI::SCR_RegularScreenDataHandler_C::selectedRadioIndexChanged);
    Data()->contentRadioClicked(4);
    ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 227);
    // While the question is open, neither the snapshot nor the page's own selected mode may have
    // moved to 4.
    EXPECT_FALSE(snapshot->isModified());
    EXPECT_EQ(screen->selectedMode(), 1u);
    // Forgets the signals of the tap, so that the count after Cancel covers only the answer.
    radio.clear();
    // Key 0 confirms the message and key 6 cancels it.
    manager->onMessageScreenKeyPress(confirm ? 0 : 6);
    GuiTest::Flush();
    if (confirm) {
      EXPECT_EQ(snapshot->getCaptureMode(), 4u);
      EXPECT_FALSE(snapshot->getMeasurementSeriesOn());
      EXPECT_TRUE(snapshot->isModified());
    } else {
      EXPECT_EQ(snapshot->getCaptureMode(), 1u);
      EXPECT_TRUE(snapshot->getMeasurementSeriesOn());
      EXPECT_FALSE(snapshot->isModified());
      // Cancel must send the old index exactly once: the page already marks radio 4, and without
      // this signal it would keep showing a mode that is not stored.
      ASSERT_EQ(radio.size(), 1);
      EXPECT_EQ(radio.front().front().toInt(), 1);
    }
    // Clears the message for the next pass, which has to raise its own.
    Messages()->hideAll();
  }
}

TEST_F(CaptureMode, TheIntervalValueOpensItsKeyboardWhoseConfirmedValueReachesLevelTwo) {
  Open(0, 4, false, 7);
  // A tap on the row itself, unlike one on its radio, opens the keyboard and does not choose a
  // mode.
  Data()->contentItemClicked(4);
  GuiTest::Flush();
  ASSERT_EQ(Shown(), 550);
  auto* keyboard = dynamic_cast<SCR_PublishIntervalPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(keyboard, nullptr);
  // The keyboard edits a third level of its own, which starts with the 7 of level 2.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 3);
  EXPECT_EQ(keyboard->text(), QStringLiteral("7"));
  // Key 2 of the input bar deletes the whole text, so that 42 replaces the 7 and does not become
  // 742.
  keyboard->inputBarKeyHandle(2);
  for (const QChar key : QStringLiteral("42")) keyboard->numberKeyHandle(key);
  keyboard->ConfirmButtonHandler();
  GuiTest::Flush();
  // Confirm closes level 3 and hands its values to level 2. The mode is checked as well, since the
  // confirmed copy carries more than the interval.
  auto* level2 = At<SCR_ContextualSettingSnapshot_C>(2);
  ASSERT_NE(level2, nullptr);
  EXPECT_EQ(level2->getPublishInterval(), 42);
  EXPECT_EQ(level2->getCaptureMode(), 4u);
}

// ---------------------------------------------------------------- the interval (550)

class Interval : public WeighingEditors {
 protected:
  // Page 550 over the capture mode's level 2.
  SCR_PublishIntervalPresenter_C* Open(unsigned short stored) {
    // below = 2 puts the stored interval on level 2, so that the keyboard gets level 3 as it does
    // when opened from the capture mode page.
    return Show<SCR_PublishIntervalPresenter_C>(
        550, [] { return new SCR_PublishIntervalPresenter_C(550); },
        [=](SCR_ContextualSettingSnapshot_C* level2) { level2->setPublishInterval(stored); }, 0, 2);
  }
};

TEST_F(Interval, OnlyOneToSixtyFiveThousandFiveHundredThirtyFiveIsAnInterval) {
  // 0 stands for "no interval". 4294967297 is 2^32 + 1 and would come out as 1 if it wrapped in 32
  // bits; 12a is refused as a whole and not read as 12.
  const std::pair<const char*, unsigned> cases[] = {{"", 0},          {"0", 0},          {"65536", 0}, {"1", 1},
                                                    {"65535", 65535}, {"4294967297", 0}, {"12a", 0},   {"-3", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(SCR_PublishIntervalPresenter_C::intervalOf(text), value) << text;
}

TEST_F(Interval, AStoredZeroOpensEmptyWithTheHintAndCannotBeConfirmed) {
  // 0 lies outside the range, so it is shown as no value at all: an empty text with the range as
  // the hint, and nothing that could be confirmed.
  auto* screen = Open(0);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...65535"));
  EXPECT_FALSE(screen->checkCurrentValueValid());
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Capture interval in seconds"));
}

TEST_F(Interval, TypingWritesThroughAndARefusedKeyBlinksTheHint) {
  auto* screen = Open(5);
  auto* level3 = Current();
  // Appended to the stored 5 this gives 50, and level 3 has it at once, without a confirm.
  screen->numberKeyHandle(QChar(u'0'));
  EXPECT_EQ(screen->text(), QStringLiteral("50"));
  EXPECT_EQ(level3->getPublishInterval(), 50);
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  // An emptied text is written through as 0, the value that intervalOf gives for no interval, and
  // this switches the save button off.
  screen->inputBarKeyHandle(2);
  EXPECT_EQ(level3->getPublishInterval(), 0);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  screen->numberKeyHandle(QChar(u'0'));  // no leading zero
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...65535"));
  // The first five digits make 65535; the 9 would make 655359, so that key is dropped and the text
  // stays.
  for (const QChar key : QStringLiteral("655359")) screen->numberKeyHandle(key);
  EXPECT_EQ(screen->text(), QStringLiteral("65535"));
  // Key 1 of the input bar removes the last digit only: 65535 becomes 6553.
  screen->inputBarKeyHandle(1);
  EXPECT_EQ(level3->getPublishInterval(), 6553);
}

TEST_F(Interval, DeleteAllThenConfirmIsRefusedAndCancelLeavesLevelTwoAsItWas) {
  auto* screen = Open(9);
  screen->inputBarKeyHandle(2);
  // The text is empty, so the confirm must keep level 3 open; had it gone through, level 2 would
  // now hold 0.
  screen->ConfirmButtonHandler();
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 3);  // refused: nothing confirmed
  screen->CancelButtonHandler();
  GuiTest::Flush();
  auto* level2 = At<SCR_ContextualSettingSnapshot_C>(2);
  ASSERT_NE(level2, nullptr);
  // Typing wrote 0 to level 3 only, and Cancel drops that level, so the 9 below survives.
  EXPECT_EQ(level2->getPublishInterval(), 9);
}

// ---------------------------------------------------------------- acceptance range (75)

class AcceptanceRange : public WeighingEditors {
 protected:
  SCR_AcceptanceRangeSettingPresenter_C* Open(unsigned short stored, bool on) {
    // Value and switch are set on level 1; the page edits its copy on level 2, and confirm brings
    // both back to level 1.
    return Show<SCR_AcceptanceRangeSettingPresenter_C>(
        75, [] { return new SCR_AcceptanceRangeSettingPresenter_C(75); },
        [=](SCR_ContextualSettingSnapshot_C* top) {
          top->setStatisticsAcceptanceRange(stored);
          top->setStatisticsRangeOn(on);
        });
  }
};

TEST_F(AcceptanceRange, AStoredZeroOpensEmptyAndSwitchedOnIsNeverConfirmed) {
  auto* screen = Open(0, false);
  EXPECT_EQ(screen->text(), QString());
  // Only switching on makes a value necessary, so the empty text becomes invalid here and the
  // range appears as the hint.
  screen->contentTitleOnOffSwitch(true);
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...100"));
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  // The refused confirm leaves page and level as they were, which lets the same page go on with
  // the 5 below.
  EXPECT_EQ(Shown(), 75);
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 2);
  screen->numberKeyHandle(QChar(u'5'));
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  auto* top = At<SCR_ContextualSettingSnapshot_C>(1);
  ASSERT_NE(top, nullptr);
  // With a 5 typed the confirm goes through, and level 1 receives the number together with the
  // switch.
  EXPECT_EQ(top->getStatisticsAcceptanceRange(), 5);
  EXPECT_TRUE(top->getStatisticsRangeOn());
}

TEST_F(AcceptanceRange, SwitchedOffWithAnEmptyValueStoresZeroAndOff) {
  auto* screen = Open(30, true);
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Acceptance range in ± %"));
  // Emptying the 30 while the switch is on makes the input invalid; the same empty text becomes
  // acceptable once the switch is off.
  screen->inputBarKeyHandle(2);
  EXPECT_FALSE(screen->checkCurrentValueValid());
  screen->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(screen->checkCurrentValueValid());
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  auto* top = At<SCR_ContextualSettingSnapshot_C>(1);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isModified());
  // An empty text is stored as 0, which opens as an empty text again the next time.
  EXPECT_EQ(top->getStatisticsAcceptanceRange(), 0);
  EXPECT_FALSE(top->getStatisticsRangeOn());
}

TEST_F(AcceptanceRange, AFirstZeroOrAValueAboveOneHundredIsRefusedWithTheBlinkingRange) {
  // Keys typed and text kept. The 0 is refused as a first digit; 101 stops at 10 and 1000 at 100,
  // since the next digit would exceed 100; 100 itself fits.
  const std::pair<const char*, const char*> cases[] = {{"0", ""}, {"101", "10"}, {"1000", "100"}, {"100", "100"}};
  for (const auto& [keys, kept] : cases) {
    SCOPED_TRACE(keys);
    auto* screen = Open(0, true);
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
    for (const QChar key : QString::fromLatin1(keys)) screen->numberKeyHandle(key);
    EXPECT_EQ(screen->text(), QString::fromLatin1(kept));
    // Kept text equal to the typed keys means that no key was refused, and only then must the hint
    // not blink.
    EXPECT_EQ(blink.isEmpty(), std::string(keys) == kept);
    if (!blink.isEmpty()) EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), QStringLiteral("1...100"));
  }
}

TEST_F(AcceptanceRange, ARestrictedUserNeitherTypesNorSwitches) {
  Restrict();
  auto* screen = Open(10, true);
  // 10 followed by 0 would be 100, still within the range, so it is the missing right alone that
  // can refuse this key.
  screen->numberKeyHandle(QChar(u'0'));
  screen->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Current()->isModified());
  EXPECT_TRUE(screen->switchedOn());
}

// ---------------------------------------------------------------- weighing profiles (63 to 67)

// A profile record as user data 60032 stores it.
struct StoredProfile {
  // Starts as zeros, so a test sets only the fields it is about and each switch is off until then.
  Bytes bytes = Bytes(Profile::kSize, 0);
  // number counts from 0 while the name counts from 1: record 0 is called "Profile 1".
  explicit StoredProfile(uint8_t number, bool active = true) {
    bytes[0] = number;
    bytes[Profile::kActive] = active ? 1 : 0;
    Text(Profile::kName, Profile::kWeighingMode - Profile::kName, "Profile " + std::to_string(number + 1));
  }
  StoredProfile& Text(size_t at, size_t width, const std::string& text) {
    // Clears the full width first, so nothing of an earlier text remains. A text as long as the
    // field or longer is cut to the width and then has no terminator, which some tests rely on.
    std::fill_n(bytes.begin() + static_cast<long>(at), width, 0);
    std::memcpy(bytes.data() + at, text.data(), std::min(text.size(), width));
    return *this;
  }
  template <typename T>
  StoredProfile& Value(size_t at, T value) {
    // Copies the raw bytes of T, so the caller has to name the type as wide as the field; a plain
    // int would overwrite the fields behind a one-byte one.
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return *this;
  }
  StoredProfile& Flag(size_t at, bool on) {
    bytes[at] = on ? 1 : 0;
    return *this;
  }
};

class Profiles : public WeighingEditors {
 protected:
  // Puts the records into array 60032 in the order given and the six certificate bytes into item
  // 40063. It has to run before the page is opened, which reads both.
  void Store(const std::vector<StoredProfile>& records, Bytes hostCertificates = Bytes(6, 0)) {
    std::vector<Bytes> entries;
    for (const auto& r : records) entries.push_back(r.bytes);
    doubles.settings.arrays[60032] = entries;
    doubles.settings.items[40063] = std::move(hostCertificates);
  }
  SCR_WeighingProfileSelectionPresenter_C* Select(int page = 63, unsigned char level = 2) {
    // The page works on the given level, so one level less is opened beforehand: none for level 1,
    // and one for level 2.
    return Show<SCR_WeighingProfileSelectionPresenter_C>(
        page, [=] { return new SCR_WeighingProfileSelectionPresenter_C(page, level); }, {}, 0, level == 1 ? 0 : 1);
  }
  SCR_WeighingProfileDetailsPresenter_C* Details(unsigned short profile) {
    // The details page takes its profile from the data handler, so the index must be there first.
    // Show is not used, because it would drop the snapshot levels and edits the test has prepared.
    Data()->setProfileIndex(profile);
    list.calls.clear();
    auto* screen = new SCR_WeighingProfileDetailsPresenter_C(67);
    manager->setCurrentScreen(67, screen);
    screen->initializeData();
    screen->setupScreen();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  // The panel's label|value pairs.
  Strings Panel() {
    Strings rows;
    for (const auto& row : Rows(list)) {
      // Other rows of the page are skipped, so the positions in the result count panel rows only.
      if (row.rfind("createPanelItemCenter|", 0) != 0) continue;
      std::string rest = row.substr(std::string("createPanelItemCenter|").size());
      // Cuts at the last "|false|", so "0|Name|Profile 2|false|..." becomes "0|Name|Profile 2".
      rows.push_back(rest.substr(0, rest.rfind("|false|")));
    }
    return rows;
  }
};

TEST_F(Profiles, TheListShowsTheActiveProfilesWithTagNameAndSmallestMark) {
  // Three records with the middle one inactive: two rows are expected, and they carry the profile
  // numbers 0 and 2, not their places in the list.
  Store({StoredProfile(0)
             .Flag(Profile::kTagOn, true)
             .Value<int32_t>(Profile::kTagColor, 2)
             .Text(Profile::kTagName, 14, "Tag-of-red-1234"),
         StoredProfile(1, false),
         StoredProfile(2).Value<int32_t>(Profile::kTagColor, 7).Flag(Profile::kSmallestNetWeightOn, true)});
  Select();
  const Strings lines = Lines(list);
  const Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0],
            "createLeftIconValueRightIconAndRadioControlNewItem|0|qrc:///icons/profile_tag_red_header|"
            "Profile 1||true|" +
                std::to_string(K::State_AE));
  // The tag text has 15 characters, the field keeps 14 of them and the list shows 12:
  // "Tag-of-red-1".
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateLeftIconText|0|Tag-of-red-1"), lines.end());
  // Tag off: the outline and no text, whatever the colour; smallest net weight on: the mark.
  EXPECT_EQ(rows[1],
            "createLeftIconValueRightIconAndRadioControlNewItem|2|qrc:///icons/"
            "profile_tag_outline_dot_header|Profile 3|qrc:///icons/brevolt_header|false|" +
                std::to_string(K::State_AE));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateLeftIconText|2|"), lines.end());
  // With the tag on, colour 7, for which there is no icon of its own, falls back to white.
  EXPECT_EQ(SCR_WeighingProfileSelectionPresenter_C::getTagIcon(
                static_cast<BalanceBusiness::BAL_Tolerance_Profile_Color_E>(7), true),
            QStringLiteral("profile_tag_white_header"));
}

TEST_F(Profiles, AMissingRecordEndsTheListWithTheNotDefinedItem) {
  doubles.settings.arrays[60032] = {};  // the read fails
  Select();
  const Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rfind("createlabelNotDefTextItem|0||", 0), 0u) << rows[0];
}

TEST_F(Profiles, ANumberOutsideTheSlotsGetsNoRowAndNoIndex) {
  Store({StoredProfile(0), StoredProfile(7), StoredProfile(200)});
  // Only slot 0 can be listed; 7 and 200 are ordinary bytes in a record but name no profile slot.
  auto* screen = Select();
  ASSERT_EQ(Rows(list).size(), 1u);
  // Both kinds of tap are tried with the index that has no row: neither may mark the snapshot nor
  // open the details page.
  screen->contentRadioClicked(7);
  screen->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 7);
  EXPECT_FALSE(Current()->isModified());
  EXPECT_EQ(Shown(), 63);
  // The details page builds nothing for such an index.
  Details(7);
  EXPECT_EQ(Rows(list), Strings{});
}

TEST_F(Profiles, ARadioStoresTheProfileAndShowsTheSaveMenuTheSelectedOneChangesNothing) {
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  auto* screen = Select();
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BackButton);
  // Profile 0 is the selected one, so choosing it again must leave the snapshot unmarked; the 2
  // after it is a real change and brings the blue X.
  screen->contentRadioClicked(0);
  EXPECT_FALSE(Current()->isModified());
  screen->contentRadioClicked(2);
  EXPECT_EQ(Current()->getWeighingProfileIndex(), 2);
  EXPECT_TRUE(Current()->isModified());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(Profiles, ARestrictedUserKeepsTheProfile) {
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  Restrict();
  auto* screen = Select();
  screen->contentRadioClicked(1);
  // Profile 1 is listed and differs from the selected one, so nothing but the right stands in the
  // way.
  EXPECT_FALSE(Current()->isModified());
}

TEST_F(Profiles, TheTestAndAdjustmentPagesAskForTheQualityRight) {
  constexpr size_t kConfigureQualityRight = 94;
  struct Case {
    int page;
    HMI::SettingsType_E area;
    uint32_t application;
    size_t refusedRight;
    bool taken;
  };
  // Pages 64 and 65 run twice, once without each right, and only the quality right may stop them.
  // Page 63 is the counterpart: it has to work without the quality right.
  const Case cases[] = {
      {64, HMI::SettingsType_E_RoutineTest, 29, kConfigureQualityRight, false},
      {64, HMI::SettingsType_E_RoutineTest, 29, kConfigureApplicationsRight, true},
      {65, HMI::SettingsType_E_AdjustmentTest, 40, kConfigureQualityRight, false},
      {65, HMI::SettingsType_E_AdjustmentTest, 40, kConfigureApplicationsRight, true},
      {63, HMI::SettingsType_E_Application, 0, kConfigureQualityRight, true},
  };
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " without right " << c.refusedRight);
    ASSERT_TRUE(GuiTest::LogInTester(true, {{c.refusedRight, 0}}));
    loggedIn = true;
    // Calls Show directly, since the area is needed twice: for the presenter, and for the snapshot
    // type opened beneath it.
    auto* screen = Show<SCR_WeighingProfileSelectionPresenter_C>(
        c.page, [&] { return new SCR_WeighingProfileSelectionPresenter_C(c.page, 2, c.area); }, {}, c.application, 1,
        c.area);
    ASSERT_NE(Current(), nullptr);
    // Profile 2 is not the selected one, so whether the snapshot is marked shows whether the right
    // was asked for.
    screen->contentRadioClicked(2);
    EXPECT_EQ(Current()->isModified(), c.taken);
  }
}

TEST_F(Profiles, TheWorkScreensPageHasTheCloseKeyTheOthersTheBackKey) {
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  const std::pair<int, int> cases[] = {{66, K::QML_ActionBarTop_E_CloseBackButton},
                                       {63, K::QML_ActionBarTop_E_BackButton},
                                       {64, K::QML_ActionBarTop_E_BackButton},
                                       {65, K::QML_ActionBarTop_E_BackButton}};
  for (const auto& [page, top] : cases) {
    // Page 66 works on level 1 with no level beneath it; the others sit on level 2.
    Select(page, page == 66 ? 1 : 2);
    EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), top) << page;
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenOk) << page;
  }
}

TEST_F(Profiles, ARowOpensTheDetailsWithTheMainUnit) {
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  auto* screen = Select();
  // Set after the page was opened, so the tap has to read the unit from the snapshot at that
  // moment and not a value kept from the start.
  Current()->setMainUnit(3);
  screen->contentItemClicked(K::QML_KeyEvent_E_Regular_Tab1, 2);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 67);
  EXPECT_EQ(Data()->getProfileIndex(), 2);
  // The unit travels beside the profile index in the data handler, from where the details page can
  // take it.
  EXPECT_EQ(Data()->getUnitForProfileDetail(), 3u);
}

TEST_F(Profiles, TheStepperFollowsTheActiveSlots) {
  struct Case {
    const char* name;
    std::vector<bool> active;
    int start;
    int centre;
    std::vector<std::pair<int, int>> forward;  // profile and position after each step
  };
  // With slots 1 and 3 active a step goes from profile 0 straight to 2, which is position 2 of 2,
  // and the next step stays there. Position 0 means that none is checked, as no stepper is shown.
  const Case cases[] = {
      {"slots 2 and 3 off", {true, false, false}, 0, K::QML_ActionBarCenter_E_NoneIconCenter, {{0, 0}}},
      {"slots 1 and 3", {true, false, true}, 0, K::QML_ActionBarCenter_E_ThreeIconCenter, {{2, 2}, {2, 2}}},
      {"all three", {true, true, true}, 0, K::QML_ActionBarCenter_E_ThreeIconCenter, {{1, 2}, {2, 3}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store({StoredProfile(0, c.active[0]), StoredProfile(1, c.active[1]), StoredProfile(2, c.active[2])});
    auto* screen = Details(static_cast<unsigned short>(c.start));
    EXPECT_EQ(screen->ActionBarCenterType(), c.centre);
    if (c.centre != K::QML_ActionBarCenter_E_NoneIconCenter) {
      EXPECT_EQ(Data()->actionBarCenterTopNumber(), 1);
      EXPECT_EQ(Data()->actionBarCenterTopTotalNum(),
                static_cast<int>(std::count(c.active.begin(), c.active.end(), true)));
    }
    for (const auto& [profile, position] : c.forward) {
      screen->ForwardStepperClicked();
      EXPECT_EQ(screen->currentProfile(), profile);
      if (position != 0) EXPECT_EQ(Data()->actionBarCenterTopNumber(), position);
    }
    // The title has to follow the steps, not stay with the profile the page was opened on.
    EXPECT_EQ(screen->ContentTitleMainText().toStdString(), "Profile " + std::to_string(screen->currentProfile() + 1));
    // And back to the first.
    for (int i = 0; i < 3; ++i) screen->BackwardStepperClicked();
    // Three steps back are more than any case needs, so this also shows that the stepper stops at
    // the first profile and does not wrap to the last.
    EXPECT_EQ(screen->currentProfile(), 0);
    EXPECT_EQ(Data()->getProfileIndex(), 0);
  }
}

TEST_F(Profiles, TheDetailsShowTheStoredProfileNotTheEditCopy) {
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  Select();
  Current()->setWeighingProfileIndex(1);  // an edit that the details neither read nor write
  // Taken after the edit, so the comparison below covers only what the details page itself causes.
  const Strings writes = Writes();
  Details(1);
  EXPECT_EQ(Panel().front(), "0|Name|Profile 2");
  EXPECT_TRUE(Current()->isModified());
  EXPECT_EQ(Writes(), writes);
}

TEST_F(Profiles, TheDetailsRowsWithAndWithoutTheCertificate) {
  Utilities::SYS_Date_ST calibrated{3, 4, 2025};
  Utilities::SYS_Date_ST next{3, 4, 2026};
  // The three parameters are the switches under test. The certificate texts and dates are filled
  // in regardless, so a row that disappears does so because of its switch and not for want of
  // data.
  const auto profile = [&](bool certificateOn, bool tagOn, bool smallestOn) {
    return StoredProfile(1)
        .Flag(Profile::kCalibrationOn, certificateOn)
        .Flag(Profile::kTagOn, tagOn)
        .Flag(Profile::kSmallestNetWeightOn, smallestOn)
        .Value<int32_t>(Profile::kTagColor, 7)
        .Text(Profile::kTagName, 14, "Lab")
        .Text(Profile::kCalibrationId, 129, "CERT-77")
        .Value(Profile::kCalibrationDate, calibrated)
        .Value(Profile::kNextCalibrationDate, next)
        .Text(Profile::kSmallestNetWeight, 20, "0.25")
        .Value<uint32_t>(Profile::kSmallestNetWeightUnit, 0)
        .Flag(Profile::kZeroDriftOn, true)
        .Value<uint8_t>(Profile::kEnvironmentMode, 3)
        .Value<uint8_t>(Profile::kWeighingMode, 9)
        .Value<uint8_t>(Profile::kValueReleaseMode, 2)
        .Value<uint16_t>(Profile::kReadability, 10);
  };
  // The expected dates come from the same formatter that screens use, so the test does not depend
  // on a date format.
  const QString calibratedText = HMI::GUI_ScreenUtility_C::formatDateString(calibrated);
  const QString nextText = HMI::GUI_ScreenUtility_C::formatDateString(next);

  // The host supplied the certificate of profile 2 while its switch is off.
  Store({StoredProfile(0), profile(false, true, false), StoredProfile(2)}, {0, 0, 0, 1, 0, 0});
  // Of the six bytes, the set one at position 3 counts for profile 1; the bytes at 1 and 5 set
  // further down do not.
  auto* screen = Details(1);
  EXPECT_TRUE(screen->hostCertificate());
  Strings panel = Panel();
  // The host's flag alone is enough for the certificate rows, although the record's own switch is
  // off: 11 rows instead of 9.
  ASSERT_EQ(panel.size(), 11u);
  EXPECT_EQ(panel[1], "1|Indicator| - Lab");  // colour 7 has no name
  EXPECT_EQ(panel[2], "2|Calibration certificate ID|CERT-77");
  EXPECT_EQ(panel[3], "3|Calibration date|" + calibratedText.toStdString());
  EXPECT_EQ(panel[4], "4|Next calibration date|" + nextText.toStdString());
  EXPECT_EQ(panel[5], "5|Environment|Unstable");
  // Weighing mode 9 has no name, so the row stays but its value is empty.
  EXPECT_EQ(panel[6], "6|Weighing mode|");
  EXPECT_EQ(panel[7], "7|Value release|Fast and reliable");
  // The number between "10d - " and the unit is left open; only the ten digits of readability and
  // the gram are fixed.
  EXPECT_EQ(panel[8].rfind("8|Readability|10d - ", 0), 0u) << panel[8];
  EXPECT_EQ(panel[8].substr(panel[8].size() - 2), " g");
  EXPECT_EQ(panel[9], "9|Zero drift compensation|Active");
  EXPECT_EQ(panel[10], "10|Smallest net weight|0.25 g");

  // Neither the host nor the switch: one row instead of three, the tag off.
  Store({StoredProfile(0), profile(false, false, false), StoredProfile(2)}, {0, 1, 0, 0, 0, 1});
  Details(1);
  panel = Panel();
  // ID, date and next date shrink to one "Inactive" row, 11 - 3 + 1 = 9, and the rows behind them
  // move up by two.
  ASSERT_EQ(panel.size(), 9u);
  EXPECT_EQ(panel[1], "1|Indicator|Inactive");
  EXPECT_EQ(panel[2], "2|Calibration certificate|Inactive");
  EXPECT_EQ(panel[3], "3|Environment|Unstable");
  EXPECT_EQ(panel[8], "8|Smallest net weight|Inactive");

  // A failed read of 40063: the record's own switch decides.
  Store({StoredProfile(0), profile(true, false, true), StoredProfile(2)});
  // Store has just put zeros into this item; refusing the read tests the failure itself. It is
  // lifted again at the end.
  doubles.settings.refusedReads.insert(40063);
  screen = Details(1);
  EXPECT_FALSE(screen->hostCertificate());
  EXPECT_EQ(Panel().size(), 11u);
  doubles.settings.refusedReads.erase(40063);
}

TEST_F(Profiles, TextsWithoutTerminatorsAreReadWithinTheirFields) {
  const std::string name(90, 'N');
  StoredProfile full(0);
  // Each text fills its field to the last byte, so no zero ends it and a reader without a bound
  // would run on into the next field.
  full.Text(Profile::kName, 90, name).Text(Profile::kCalibrationId, 129, std::string(129, 'C'));
  full.Text(Profile::kTagName, 14, std::string(14, 'T')).Text(Profile::kSmallestNetWeight, 20, std::string(20, '5'));
  full.Flag(Profile::kTagOn, true).Flag(Profile::kCalibrationOn, true).Flag(Profile::kSmallestNetWeightOn, true);
  Store({full, StoredProfile(1), StoredProfile(2)});
  Select();
  // The bars on both sides make sure that nothing follows the 90th letter.
  EXPECT_NE(Rows(list)[0].find("|" + name + "|"), std::string::npos);
  const Strings lines = Lines(list);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "updateLeftIconText|0|" + std::string(12, 'T')), lines.end());
  auto* details = Details(0);
  EXPECT_EQ(details->ContentTitleMainText().toStdString(), name);
  const Strings panel = Panel();
  EXPECT_EQ(panel[0], "0|Name|" + name);
  // The reading limits differ: 12 of the 14 tag letters and 128 of the 129 ID letters are shown,
  // but the name and the smallest net weight in full. The colour was left at 0, which is white.
  EXPECT_EQ(panel[1], "1|Indicator|White - " + std::string(12, 'T'));
  EXPECT_EQ(panel[2], "2|Calibration certificate ID|" + std::string(128, 'C'));
  EXPECT_EQ(panel[10].rfind("10|Smallest net weight|" + std::string(20, '5') + " ", 0), 0u) << panel[10];
}

TEST_F(Profiles, HomeOnTheDetailsAsksOnlyWhileTheManagerHoldsChanges) {
  Store({StoredProfile(0), StoredProfile(1), StoredProfile(2)});
  Select();
  auto* details = Details(0);
  // The selection page beneath left its level open but unmarked, so home may drop the levels down
  // to 0 without a question.
  details->handleHomeKey();
  GuiTest::Flush();
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 0);
  EXPECT_FALSE(Messages()->isVisible());

  Select();
  // The edit belongs to the selection page, not to the details, yet home on the details has to ask
  // because leaving would drop it.
  Current()->setWeighingProfileIndex(2);
  details = Details(0);
  details->handleHomeKey();
  GuiTest::Flush();
  EXPECT_TRUE(Messages()->isVisible());
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 2);  // kept until the question is answered
}

}  // namespace
