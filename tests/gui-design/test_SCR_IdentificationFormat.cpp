// The identification format pages (84 to 88) over the real application settings
// snapshot on the sandbox's store, through the real screen manager, their lists as a
// recording container receives them; and the language keyboard test page (114) with
// dictionaries of the tests' own.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_DescriptionsSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IDTypeSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationKeyboardPresenters.h"
#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_SampleIDSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardPresenter.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace {

using namespace SnapshotTest;
using GuiTest::Lines;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_ContextualSettingSnapshot_C;
using K = HMI::GUI_QMLDefinitions_C;
using Prepare = std::function<void(SCR_ContextualSettingSnapshot_C*)>;

constexpr int kNeutralPage = 434;  // a stand-in page to start from
// Restrict logs the tester in with this right at 0, and that alone separates the restricted tests
// from the others.
constexpr size_t kConfigureApplicationsRight = 93;

// Data and Keys return process-wide singletons, so whatever one test leaves in them is still there
// when the next one starts.
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
// Selects what the pages edit: 0 is the sample identification, 1 to 3 are the descriptions. The
// snapshot counts descriptions from 0, so number 2 here is entry 1 in the get_ and
// set_TaskIdentification calls.
void Edit(int number) { HMI::SCR_ContextualSettingDataHandler_C::Instance()->set_editDescriptionIndex(number); }

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". The tests use it to insist that a message is logged exactly once.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Gives each test a running screen manager, a page to start from and a recording list in place of
// the visible one. Tests call Show, act through Click, Type or the data handler, then compare the
// recorded calls and the current snapshot.
class IdentificationPages : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A fatal assertion in the base SetUp returns from that function only, so without this check
    // the code below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // Starting from a page that is not under test makes a later Shown() of 84 to 88 the result of
    // the test's own steps.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    // Set by Restrict once its login has succeeded, so tests that never restrict the user do not
    // log out here.
    if (loggedIn) {
      EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    }
    // The edit index lives in a singleton; left at 4, for example, it would carry over into the
    // next test.
    Edit(0);
    // The snapshot levels a test stacked up go before the base fixture takes down the store they
    // were read from.
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The page as the screen manager shows it below the top level (level 1), which
  // prepare may change first; the screen manager owns it.
  template <typename Presenter>
  Presenter* Show(int number, const Prepare& prepare = {}) {
    Running(0);
    // Levels left from an earlier Show are dropped first, so a test that loops over cases starts
    // each one from the stored settings.
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(HMI::SettingsType_E_Application);
    Manager()->increaseSnapshotLevel();
    // Runs before the presenter exists, so the page meets the prepared values as its starting
    // point and not as a change made by the user.
    if (prepare) prepare(Current());
    // Must be set before the presenter is built and initialized, because the page takes its number
    // from the data handler and gets no argument for it.
    Edit(number);
    auto* screen = new Presenter();
    manager->setCurrentScreen(screen->getScreenId(), screen);
    screen->initializeData();
    screen->setupScreen();
    // Forgets rows recorded by an earlier page, leaving exactly what the next call creates. The
    // page goes on reporting later updates to this same list, which is why tests clear it again
    // before a click.
    list.calls.clear();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  // Yields null when there is no current snapshot or it is of another type. Most callers
  // dereference the result directly, so call it after Show has raised a level.
  static SCR_ContextualSettingSnapshot_C* Current() {
    return dynamic_cast<SCR_ContextualSettingSnapshot_C*>(Manager()->getCurrentParameterSnapshot());
  }
  // Takes the same entry point as a touch on the list, with items counted from 0. The flush comes
  // before returning so that callers can check the outcome on their next line.
  void Click(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  // A failed assertion here returns from this function but not from the calling test; loggedIn
  // then stays false and TearDown skips the logout.
  void Restrict() {
    ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  // Feeds one UTF-16 unit per key call, so a character outside the basic plane reaches the
  // presenter as two calls, first the high and then the low surrogate.
  static void Type(HMI::SCR_RegularBasePresenter_C* screen, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) screen->alphaKeyHandle(text.at(i));
  }

  // Declared first, so it is constructed before the other members here and destroyed after them.
  const GuiTest::StubPage neutralPage{kNeutralPage};  // a stand-in whatever its class
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  bool loggedIn{false};
};

// ---------------------------------------------------------------- the sample identification (84)

using HMI::SCR_SampleIDSettingPresenter_C;

// The four values after the name are written before the page opens. The rest is what must be seen
// afterwards: the rows, the two switches as corrected, and whether correcting them counted as a
// modification.
struct SampleCase {
  const char* name;
  bool active;
  std::string defaultValue;
  bool automatic;
  bool prompt;
  Strings rows;
  bool automaticAfter;
  bool promptAfter;
  bool modified;
};

// The default value decides the counter: with text the counter is on and the prompt off, without
// text the counter is off. The page writes these corrections into the snapshot while it is being
// built, before any click.
TEST_F(IdentificationPages, TheSampleListFollowsTheDefaultValueAndWritesItsCorrections) {
  // Each row reads as call name, item number, texts and, last, the item status: 0 takes clicks, 1
  // is shown normally but takes none, 3 is greyed.
  const SampleCase cases[] = {
      {"no default value, prompt on",
       true,
       "",
       false,
       true,
       {"createLabelValueNewItem|0|Label|Sample ID|1", "createlabelNotDefTextItem|1|Default value|0",
        "createLabelValueCheckboxIconItemNew|2|Automatic value|Inactive|false|1",
        "createLabelValueCheckboxIconItemNew|3|Input prompt|Active|true|0"},
       false,
       true,
       false},
      {"a default value under a stored prompt: counter on, prompt off",
       true,
       "LOT0042",
       false,
       true,
       {"createLabelValueNewItem|0|Label|Sample ID|1", "createLabelValueNewItem|1|Default value|LOT0042|0",
        "createLabelValueCheckboxIconItemNew|2|Automatic value|Counter|true|1",
        "createLabelValueCheckboxIconItemNew|3|Input prompt|Inactive|false|1"},
       true,
       false,
       true},
      {"the default value removed: the counter goes off",
       true,
       "",
       true,
       false,
       {"createLabelValueNewItem|0|Label|Sample ID|1", "createlabelNotDefTextItem|1|Default value|0",
        "createLabelValueCheckboxIconItemNew|2|Automatic value|Inactive|false|1",
        "createLabelValueCheckboxIconItemNew|3|Input prompt|Inactive|false|0"},
       false,
       false,
       true},
      {"switched off: every item greyed",
       false,
       "A",
       true,
       false,
       {"createLabelValueNewItem|0|Label|Sample ID|3", "createLabelValueNewItem|1|Default value|A|3",
        "createLabelValueCheckboxIconItemNew|2|Automatic value|Counter|true|3",
        "createLabelValueCheckboxIconItemNew|3|Input prompt|Inactive|false|3"},
       true,
       false,
       false},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Second case traced: "LOT0042" is stored with the counter off and the prompt on, so both are
    // flipped, the prompt row ends in status 1 and the snapshot is modified. In the last case "A"
    // already has the counter on and the prompt off, so nothing is written.
    auto* screen = Show<SCR_SampleIDSettingPresenter_C>(0, [&](SCR_ContextualSettingSnapshot_C* top) {
      top->set_FixSampleIdentificationActive(c.active);
      top->set_FixSampleIdentificationDefaultValue(c.defaultValue);
      top->set_FixSampleIdentificationAutoIncrement(c.automatic);
      top->set_FixSampleIdentificationInputManually(c.prompt);
    });
    EXPECT_EQ(Rows(list), c.rows);
    auto* snapshot = Current();
    EXPECT_EQ(snapshot->get_FixSampleIdentificationAutoIncrement(), c.automaticAfter);
    EXPECT_EQ(snapshot->get_FixSampleIdentificationInputManually(), c.promptAfter);
    // Opening a page whose values already agree must not mark it as changed, or the user would be
    // asked to save something never touched.
    EXPECT_EQ(snapshot->isModified(), c.modified);
    EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Sample ID"));
    EXPECT_EQ(screen->ContentTitleType(), 6);
    EXPECT_EQ(screen->TitleBarTopIcon(), QStringLiteral("qrc:///icons/generic_ID_header_dark"));
    // The switch in the title has to follow the stored active flag, in the switched-off case as
    // well.
    EXPECT_EQ(Data()->GetContentOnoffChanged(), c.active);
  }
}

TEST_F(IdentificationPages, SwitchingTheSampleIdentificationOffGreysEveryItemAndKeepsItsValues) {
  Show<SCR_SampleIDSettingPresenter_C>(0, [](SCR_ContextualSettingSnapshot_C* top) {
    top->set_FixSampleIdentificationActive(true);
    top->set_FixSampleIdentificationLabel("Batch");
    top->set_FixSampleIdentificationInputManually(true);
  });
  // Drops the rows from building the page, so the comparison below sees what the switch itself
  // caused.
  list.calls.clear();
  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  // Four status updates and nothing else: the items are greyed in place, and neither rebuilt nor
  // given new texts.
  EXPECT_EQ(Lines(list), (Strings{"updateOneItemStatus|0|3", "updateOneItemStatus|1|3", "updateOneItemStatus|2|3",
                                  "updateOneItemStatus|3|3"}));
  EXPECT_FALSE(Data()->titleBarActive());
  auto* snapshot = Current();
  EXPECT_FALSE(snapshot->get_FixSampleIdentificationActive());
  // Switching off changes the active flag alone; prompt and label must survive, so that switching
  // on again brings back the same setup.
  EXPECT_TRUE(snapshot->get_FixSampleIdentificationInputManually());
  EXPECT_EQ(snapshot->get_FixSampleIdentificationLabel(), "Batch");
  EXPECT_EQ(snapshot->get_FixSampleIdentificationDefaultValue(), "");
  // A modified level shows the blue X at the top; an unmodified one shows the back button, as the
  // ID type test checks.
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);

  // Greyed, the prompt takes no click.
  list.calls.clear();
  // The prompt was free before the switch, as there is no default value, so a refusal here comes
  // from the greyed state alone.
  Click(3);
  EXPECT_EQ(Lines(list), Strings{});
  EXPECT_TRUE(snapshot->get_FixSampleIdentificationInputManually());
}

TEST_F(IdentificationPages, OnlyTheDefaultValueAndAFreePromptTakeClicks) {
  auto* screen = Show<SCR_SampleIDSettingPresenter_C>(
      0, [](SCR_ContextualSettingSnapshot_C* top) { top->set_FixSampleIdentificationActive(true); });
  auto* snapshot = Current();
  list.calls.clear();
  // The label and the counter are display items with status 1: the label is not edited here and
  // the counter follows the default value.
  Click(0);
  Click(2);
  EXPECT_EQ(Lines(list), Strings{});
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(Shown(), 84);

  // Without a default value the prompt is free. The click updates the row in place, and presenter
  // and snapshot must agree on the new state.
  Click(3);
  EXPECT_EQ(Lines(list), (Strings{"updateSelectedState|3|true", "updateValueText|3|Active"}));
  EXPECT_TRUE(screen->inputPrompt());
  EXPECT_TRUE(snapshot->get_FixSampleIdentificationInputManually());

  // The default value is not edited in the list; its item leads to the keyboard page.
  Click(1);
  EXPECT_EQ(Shown(), 86);
}

// The counterpart of the free prompt: "LOT1" turns the counter on, so the prompt row has status 1
// and a click leaves both row and snapshot alone.
TEST_F(IdentificationPages, APromptUnderADefaultValueTakesNoClick) {
  Show<SCR_SampleIDSettingPresenter_C>(0, [](SCR_ContextualSettingSnapshot_C* top) {
    top->set_FixSampleIdentificationActive(true);
    top->set_FixSampleIdentificationDefaultValue("LOT1");
  });
  list.calls.clear();
  Click(3);
  EXPECT_EQ(Lines(list), Strings{});
  EXPECT_FALSE(Current()->get_FixSampleIdentificationInputManually());
}

TEST_F(IdentificationPages, ARestrictedUserChangesNothingOnTheSamplePage) {
  Show<SCR_SampleIDSettingPresenter_C>(
      0, [](SCR_ContextualSettingSnapshot_C* top) { top->set_FixSampleIdentificationActive(true); });
  // The page is already open when the right goes, so the refusal has to come from the click and
  // switch handlers and not from how the page was built.
  Restrict();
  Click(3);
  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  auto* snapshot = Current();
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_TRUE(snapshot->get_FixSampleIdentificationActive());
  // A refused switch must still read as on, or the title would contradict the snapshot.
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
}

// A default value cleared on page 86 and confirmed: back on page 84 the counter goes off.
TEST_F(IdentificationPages, AnEmptiedDefaultValueTurnsTheCounterOff) {
  Show<SCR_SampleIDSettingPresenter_C>(0, [](SCR_ContextualSettingSnapshot_C* top) {
    top->set_FixSampleIdentificationActive(true);
    top->set_FixSampleIdentificationDefaultValue("LOT7");
  });
  // Only the default value was prepared, so the counter is on because page 84 switched it on
  // itself. Without this the final check would prove nothing.
  ASSERT_TRUE(Current()->get_FixSampleIdentificationAutoIncrement());
  Click(1);
  ASSERT_EQ(Shown(), 86);
  // Page 86 was opened by the click and not by Show, so its presenter is fetched from the screen
  // manager, and the cast also proves its type.
  auto* editor = dynamic_cast<HMI::SCR_IDdefaultValueSettingPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("LOT7"));
  // Key 2 of the input bar clears the whole text, while key 1 deletes one character.
  editor->inputBarKeyHandle(2);
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QString());
  // Unlike a label, a default value may be empty, so an emptied field can still be saved.
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  editor->ConfirmButtonHandler();
  GuiTest::Flush();
  // Confirming hands the edited value down to the level that page 84 works on.
  auto* level2 = At<SCR_ContextualSettingSnapshot_C>(2);
  EXPECT_EQ(level2->get_FixSampleIdentificationDefaultValue(), "");

  // Page 84 is rebuilt by hand because Show would drop the snapshot levels, and the confirmed
  // empty value with them.
  auto* screen = new SCR_SampleIDSettingPresenter_C();
  manager->setCurrentScreen(84, screen);
  screen->initializeData();
  screen->setupScreen();
  list.calls.clear();
  screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
  EXPECT_EQ(Rows(list)[1], "createlabelNotDefTextItem|1|Default value|0");
  // The prompt is free again, with status 0, but stays off: removing the default value does not
  // bring back an earlier prompt.
  EXPECT_EQ(Rows(list)[3], "createLabelValueCheckboxIconItemNew|3|Input prompt|Inactive|false|0");
  EXPECT_FALSE(level2->get_FixSampleIdentificationAutoIncrement());
}

// ---------------------------------------------------------------- the descriptions (85)

using HMI::SCR_DescriptionsSettingPresenter_C;

// No values for afterwards are needed here, unlike in SampleCase: showing a description must leave
// its stored entry as it is.
struct DescriptionCase {
  const char* name;
  bool sample;
  bool automatic;
  bool prompt;
  std::string defaultValue;
  Strings rows;
};

TEST_F(IdentificationPages, TheDescriptionListFollowsItsTypeAndTimestamp) {
  // In the first case the timestamp hides the stored "D" behind [Timestamp] and locks the prompt.
  // In the second "D" shows and the prompt is free. In the third the type Sample locks the
  // automatic value with status 1.
  const DescriptionCase cases[] = {
      {"Series with timestamp",
       false,
       true,
       true,
       "D",
       {"createLabelValueNewItem|0|Type|Series|0", "createLabelValueNewItem|1|Label|Description 2|0",
        "createLabelBicolourableValueNewItem|2|Default value|[Timestamp]|true|1",
        "createLabelValueCheckboxIconItemNew|3|Automatic value|Timestamp|true|0",
        "createLabelValueCheckboxIconItemNew|4|Input prompt|Inactive|false|1"}},
      {"Series without timestamp, stored value",
       false,
       false,
       true,
       "D",
       {"createLabelValueNewItem|0|Type|Series|0", "createLabelValueNewItem|1|Label|Description 2|0",
        "createLabelBicolourableValueNewItem|2|Default value|D|true|0",
        "createLabelValueCheckboxIconItemNew|3|Automatic value|Inactive|false|0",
        "createLabelValueCheckboxIconItemNew|4|Input prompt|Active|true|0"}},
      {"Sample never offers the timestamp",
       true,
       false,
       false,
       "",
       {"createLabelValueNewItem|0|Type|Sample|0", "createLabelValueNewItem|1|Label|Description 2|0",
        "createLabelBicolourableValueNewItem|2|Default value|Not defined|false|0",
        "createLabelValueCheckboxIconItemNew|3|Automatic value|Inactive|false|1",
        "createLabelValueCheckboxIconItemNew|4|Input prompt|Inactive|false|0"}},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Page number 2 edits entry 1, so the preparation writes to index 1; the default label
    // "Description 2" in the rows confirms the match.
    auto* screen = Show<SCR_DescriptionsSettingPresenter_C>(2, [&](SCR_ContextualSettingSnapshot_C* top) {
      top->set_TaskIdentificationActive(1, true);
      top->set_TaskIdentificationIsSample(1, c.sample);
      top->set_TaskIdentificationAutoIncrement(1, c.automatic);
      top->set_TaskIdentificationInputManually(1, c.prompt);
      top->set_TaskIdentificationDefaultValue(1, c.defaultValue);
    });
    EXPECT_EQ(Rows(list), c.rows);
    EXPECT_EQ(screen->TitleBarTopIcon(), QStringLiteral("qrc:///icons/number_2_header_dark"));
    // In the first case the prompt is stored as true but shown as Inactive. The page masks it for
    // display and writes nothing back, whereas page 84 corrects its snapshot on opening.
    EXPECT_FALSE(Current()->isModified());
  }
}

TEST_F(IdentificationPages, TheTimestampSwitchedOffShowsTheStoredValueAndFreesThePrompt) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  // The flag at the end of the expected call tells a real value from the placeholder: "LOT" gives
  // true, an empty value gives "Not defined" with false.
  for (const Case& c : {Case{"LOT", "updateBicolourableValueText|2|LOT|true"},
                        Case{"", "updateBicolourableValueText|2|Not defined|false"}}) {
    SCOPED_TRACE(c.stored);
    auto* screen = Show<SCR_DescriptionsSettingPresenter_C>(1, [&](SCR_ContextualSettingSnapshot_C* top) {
      top->set_TaskIdentificationActive(0, true);
      top->set_TaskIdentificationIsSample(0, false);
      top->set_TaskIdentificationAutoIncrement(0, true);
      top->set_TaskIdentificationDefaultValue(0, c.stored);
    });
    Click(4);  // untouchable under the timestamp
    EXPECT_FALSE(Current()->isModified());
    list.calls.clear();
    Click(3);
    // The order is part of the check: the stored value replaces [Timestamp] first, then the
    // automatic row changes, then items 2 and 4 are freed, and last the prompt row is redrawn with
    // its own state.
    EXPECT_EQ(Lines(list),
              (Strings{c.shown, "updateSelectedState|3|false", "updateValueText|3|Inactive", "updateOneItemStatus|2|0",
                       "updateOneItemStatus|4|0", "updateSelectedState|4|false", "updateValueText|4|Inactive"}));
    auto* snapshot = Current();
    EXPECT_FALSE(snapshot->get_TaskIdentificationAutoIncrement(0));
    EXPECT_FALSE(snapshot->get_TaskIdentificationInputManually(0));
    // The same item that refused the click above now accepts it, which shows that the status was
    // really lifted and not just redrawn.
    Click(4);
    EXPECT_TRUE(screen->inputPrompt());
    EXPECT_TRUE(snapshot->get_TaskIdentificationInputManually(0));

    // On again: the prompt is cleared in the same change.
    Click(3);
    // Timestamp and prompt exclude each other, so switching the first on has to clear the second
    // in the snapshot as well as on the page.
    EXPECT_TRUE(snapshot->get_TaskIdentificationAutoIncrement(0));
    EXPECT_FALSE(snapshot->get_TaskIdentificationInputManually(0));
    // [Timestamp] is display text only; the stored default value comes through both switches
    // untouched.
    EXPECT_EQ(snapshot->get_TaskIdentificationDefaultValue(0), c.stored);
  }
}

// A timestamp belongs to a Series. For a Sample the automatic value has status 1, so the click
// must neither redraw the row nor touch entry 2.
TEST_F(IdentificationPages, ASampleDescriptionTakesNoTimestampClick) {
  Show<SCR_DescriptionsSettingPresenter_C>(3, [](SCR_ContextualSettingSnapshot_C* top) {
    top->set_TaskIdentificationActive(2, true);
    top->set_TaskIdentificationIsSample(2, true);
  });
  list.calls.clear();
  Click(3);
  EXPECT_EQ(Lines(list), Strings{});
  EXPECT_FALSE(Current()->isModified());
  EXPECT_FALSE(Current()->get_TaskIdentificationAutoIncrement(2));
}

TEST_F(IdentificationPages, TheDescriptionItemsOpenTheirPages) {
  struct Case {
    int item, page;
  };
  // Type, label and default value lead to pages 87, 88 and 86 in that order; items 3 and 4 switch
  // in place and are tested elsewhere.
  for (const Case& c : {Case{0, 87}, Case{1, 88}, Case{2, 86}}) {
    SCOPED_TRACE(c.item);
    // Shown anew for each item, because the click before has left for another page.
    Show<SCR_DescriptionsSettingPresenter_C>(
        1, [](SCR_ContextualSettingSnapshot_C* top) { top->set_TaskIdentificationActive(0, true); });
    Click(c.item);
    EXPECT_EQ(Shown(), c.page);
  }
}

// A label is user text and may look like markup. It has to reach the title and the list character
// by character, neither stripped nor escaped.
TEST_F(IdentificationPages, TheDescriptionTitleIsItsLabelAsStored) {
  auto* screen = Show<SCR_DescriptionsSettingPresenter_C>(
      1, [](SCR_ContextualSettingSnapshot_C* top) { top->set_TaskIdentificationLabel(0, "<b>x</b>"); });
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("<b>x</b>"));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("<b>x</b>"));
  // The trailing 3 is there because this description was not switched on, so its items are greyed.
  EXPECT_EQ(Rows(list)[1], "createLabelValueNewItem|1|Label|<b>x</b>|3");
}

TEST_F(IdentificationPages, SwitchingADescriptionOnAndOffSavesTheWholeEntry) {
  Show<SCR_DescriptionsSettingPresenter_C>(1, [](SCR_ContextualSettingSnapshot_C* top) {
    // The entry is prepared but left switched off, so the first switch below has a real change to
    // make.
    top->set_TaskIdentificationIsSample(0, false);
    top->set_TaskIdentificationAutoIncrement(0, true);
    top->set_TaskIdentificationLabel(0, "Lot");
  });
  list.calls.clear();
  Data()->contentTitleOnOffSwitch(true);
  GuiTest::Flush();
  // Switching on gives each item the status its values call for and not simply 0: the timestamp is
  // on, so default value and prompt get 1 and the other three get 0.
  EXPECT_EQ(Lines(list), (Strings{"updateOneItemStatus|0|0", "updateOneItemStatus|1|0", "updateOneItemStatus|2|1",
                                  "updateOneItemStatus|3|0", "updateOneItemStatus|4|1"}));
  auto* snapshot = Current();
  EXPECT_TRUE(snapshot->get_TaskIdentificationActive(0));
  // Saving writes the complete entry, so label and timestamp must come out as they went in and not
  // be reset by a change of the active flag.
  EXPECT_EQ(snapshot->get_TaskIdentificationLabel(0), "Lot");
  EXPECT_TRUE(snapshot->get_TaskIdentificationAutoIncrement(0));
  list.calls.clear();
  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  // Off greys all five items alike, whatever the timestamp says.
  EXPECT_EQ(Lines(list), (Strings{"updateOneItemStatus|0|3", "updateOneItemStatus|1|3", "updateOneItemStatus|2|3",
                                  "updateOneItemStatus|3|3", "updateOneItemStatus|4|3"}));
  EXPECT_FALSE(snapshot->get_TaskIdentificationActive(0));
}

// ---------------------------------------------------------------- outside descriptions 1 to 3

TEST_F(IdentificationPages, ADescriptionIndexOutsideOneToThreeBuildsAndSavesNothing) {
  // The nearest invalid numbers on either side. Taken as an index they would give entries -1 and
  // 3, just outside the three that exist.
  for (int number : {0, 4}) {
    SCOPED_TRACE(number);
    // Only one stdout capture can be active at a time, so each one is closed by GetCapturedStdout
    // before the next begins.
    testing::internal::CaptureStdout();
    auto* description = Show<SCR_DescriptionsSettingPresenter_C>(number);
    const std::string log = testing::internal::GetCapturedStdout();
    // Once per page and no more: building, titles and rows must not each repeat the message.
    EXPECT_EQ(Count(log, "description index is invalid"), 1u) << log;
    EXPECT_EQ(Lines(list), Strings{});
    // Switch, click and direct save are tried in turn, as each is a separate way into the
    // snapshot.
    Data()->contentTitleOnOffSwitch(true);
    Click(4);
    description->saveInSnapshot();
    EXPECT_FALSE(Current()->isModified());

    auto* type = Show<HMI::SCR_IDTypeSettingPresenter_C>(number);
    EXPECT_EQ(Lines(list), Strings{});
    Click(1);
    type->saveInSnapshot();
    EXPECT_FALSE(Current()->isModified());

    testing::internal::CaptureStdout();
    auto* label = Show<HMI::SCR_DescriptionsLabelKeyboardPresenter_C>(number);
    label->alphaKeyHandle(QLatin1Char('x'));
    label->inputBarKeyHandle(2);
    label->saveInSnapshot();
    const std::string labelLog = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(labelLog, "description index is invalid"), 1u) << labelLog;
    EXPECT_FALSE(Current()->isModified());
    // All three default labels must still stand, which rules out that an invalid number was
    // clamped to a neighbouring entry.
    for (int entry = 0; entry < 3; ++entry)
      EXPECT_EQ(Current()->get_TaskIdentificationLabel(entry), "Description " + std::to_string(entry + 1));
  }
}

// ---------------------------------------------------------------- the ID type (87)

TEST_F(IdentificationPages, SampleChosenForATimestampedSeriesClearsTheTimestampInOneSave) {
  auto* screen = Show<HMI::SCR_IDTypeSettingPresenter_C>(2, [](SCR_ContextualSettingSnapshot_C* top) {
    top->set_TaskIdentificationIsSample(1, false);
    top->set_TaskIdentificationAutoIncrement(1, true);
  });
  EXPECT_EQ(Rows(list), (Strings{"createLeftIconLableRightRadioNewItem|0|qrc:///icons/sample_header|Sample|false|0",
                                 "createLeftIconLableRightRadioNewItem|1|qrc:///icons/series_header|Series|true|0"}));
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("ID type"));
  auto* snapshot = Current();
  // Choosing the selected type again must not count as a change, or the back button would turn
  // into the blue X for nothing.
  Click(1);  // selected already
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BackButton);
  // One click changes two fields. A Sample has no timestamp, so leaving it on with the new type
  // would store a combination the description page does not offer.
  Click(0);
  EXPECT_TRUE(snapshot->get_TaskIdentificationIsSample(1));
  EXPECT_FALSE(snapshot->get_TaskIdentificationAutoIncrement(1));
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  // After confirming, the level below must hold both changes, not just the type.
  auto* level2 = At<SCR_ContextualSettingSnapshot_C>(2);
  EXPECT_TRUE(level2->get_TaskIdentificationIsSample(1));
  EXPECT_FALSE(level2->get_TaskIdentificationAutoIncrement(1));
}

// ---------------------------------------------------------------- the label keyboard (88)

using HMI::SCR_DescriptionsLabelKeyboardPresenter_C;

TEST_F(IdentificationPages, ALabelTakesTwentyFiveCharactersAndBlinksTheHintOnTheNext) {
  auto* screen = Show<SCR_DescriptionsLabelKeyboardPresenter_C>(
      3, [](SCR_ContextualSettingSnapshot_C* top) { top->set_TaskIdentificationLabel(2, ""); });
  EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(), QStringLiteral("Label"));
  EXPECT_EQ(Keys()->AlphaKeyboardTitleBarTopIcon(), QStringLiteral("qrc:///icons/number_3_header_dark"));
  // Created after the page is up, so it counts only hints caused by the typing below.
  QSignalSpy blinks(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
  Type(screen, QString(25, QLatin1Char('a')));
  // Every accepted key goes into the current snapshot at once; Confirm later only hands the level
  // down.
  EXPECT_EQ(Current()->get_TaskIdentificationLabel(2), std::string(25, 'a'));
  EXPECT_EQ(blinks.count(), 0);
  // The 26th character is dropped, not swapped for the last one: text and snapshot keep the 25,
  // the input turns invalid and the hint blinks once.
  screen->alphaKeyHandle(QLatin1Char('b'));
  EXPECT_EQ(screen->text(), QString(25, QLatin1Char('a')));
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...25 characters"));
  EXPECT_EQ(blinks.count(), 1);
  EXPECT_EQ(Current()->get_TaskIdentificationLabel(2), std::string(25, 'a'));
}

TEST_F(IdentificationPages, TwentyFiveFourByteCharactersFillTheLabelFieldWhole) {
  // The limit has to count characters, not UTF-16 units or bytes; otherwise the field would be
  // full after 12 of these or fewer.
  auto* screen = Show<SCR_DescriptionsLabelKeyboardPresenter_C>(
      1, [](SCR_ContextualSettingSnapshot_C* top) { top->set_TaskIdentificationLabel(0, ""); });
  QString wide;
  for (int i = 0; i < 25; ++i) wide += QString::fromUtf8("\xF0\x9F\x98\x80");  // a surrogate pair each
  Type(screen, wide);
  EXPECT_EQ(screen->text(), wide);
  // 25 characters of 4 bytes in UTF-8 make 100 bytes, so nothing was cut off on the way into the
  // snapshot.
  EXPECT_EQ(Current()->get_TaskIdentificationLabel(0).size(), 100u);
  // Both halves of the 26th character must be refused; accepting one would leave a lone surrogate
  // at the end of the text.
  Type(screen, QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(screen->text(), wide);
}

TEST_F(IdentificationPages, AnEmptiedLabelIsNeverConfirmed) {
  auto* screen = Show<SCR_DescriptionsLabelKeyboardPresenter_C>(
      1, [](SCR_ContextualSettingSnapshot_C* top) { top->set_TaskIdentificationLabel(0, "A"); });
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("A"));
  // Key 1 deletes the last character, here the only one, and takes the label below its minimum of
  // one.
  screen->inputBarKeyHandle(1);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QStringLiteral("1...25 characters"));
  EXPECT_FALSE(Keys()->AlphaKeyboardSaveButtonActive());
  // Called directly although the save button is off, so the handler itself has to refuse and not
  // rely on the button.
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 88);
  EXPECT_FALSE(Data()->saveButtonActive());
  // The refused confirm leaves the editing level in place, and the level below still holds "A".
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 3);
  EXPECT_EQ(At<SCR_ContextualSettingSnapshot_C>(2)->get_TaskIdentificationLabel(0), "A");

  // The refusal is no dead end: the same page accepts new text, and then the same confirm goes
  // through.
  Type(screen, QStringLiteral("Lot"));
  screen->ConfirmButtonHandler();
  GuiTest::Flush();
  EXPECT_EQ(At<SCR_ContextualSettingSnapshot_C>(2)->get_TaskIdentificationLabel(0), "Lot");
}

// ---------------------------------------------------------------- the default value keyboard (86)

using HMI::SCR_IDdefaultValueSettingPresenter_C;

TEST_F(IdentificationPages, TheDefaultValueTakesUpToItsLimitAndNamesIt) {
  struct Case {
    int number;
    int longest;
    const char* hint;
    const char* icon;
  };
  // The limit depends on what is edited: 194 characters for the sample identification, 200 for a
  // description. Hint and icon follow the same number.
  for (const Case& c : {Case{0, 194, "0...194 characters", "qrc:///icons/generic_ID_header_dark"},
                        Case{2, 200, "0...200 characters", "qrc:///icons/number_2_header_dark"}}) {
    SCOPED_TRACE(c.number);
    auto* screen = Show<SCR_IDdefaultValueSettingPresenter_C>(c.number);
    EXPECT_EQ(Keys()->AlphaKeyboardContentTitleMainText(), QStringLiteral("Default value"));
    EXPECT_EQ(Keys()->AlphaKeyboardTitleBarTopIcon(), QString::fromLatin1(c.icon));
    Type(screen, QString(c.longest, QLatin1Char('7')));
    // The full length itself is still valid; it is the one character more that turns the state,
    // and that character is not added.
    EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
    screen->alphaKeyHandle(QLatin1Char('8'));
    EXPECT_EQ(screen->text().size(), c.longest);
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QString::fromLatin1(c.hint));
    auto* snapshot = dynamic_cast<HMI::SCR_ApplicationSettingSnapshot_C*>(Current());
    // Number 0 has a field of its own, the others sit in the description entries, so number 2 is
    // read from entry 1.
    const std::string stored = c.number == 0 ? snapshot->get_FixSampleIdentificationDefaultValue()
                                             : snapshot->get_TaskIdentificationDefaultValue(c.number - 1);
    EXPECT_EQ(stored, std::string(static_cast<size_t>(c.longest), '7'));
  }
}

TEST_F(IdentificationPages, TwoHundredFourByteCharactersAreStoredWhole) {
  auto* screen = Show<SCR_IDdefaultValueSettingPresenter_C>(1);
  QString wide;
  for (int i = 0; i < 200; ++i) wide += QString::fromUtf8("\xF0\x9F\x98\x80");
  // 200 characters arrive as 400 key calls and take 800 bytes in UTF-8, so a limit counted in
  // units or bytes would cut the text short.
  Type(screen, wide);
  EXPECT_EQ(screen->text(), wide);
  EXPECT_EQ(Current()->get_TaskIdentificationDefaultValue(0), wide.toStdString());
}

TEST_F(IdentificationPages, DeletingFromAnEmptyDefaultValueWarnsAndStaysValid) {
  auto* screen = Show<SCR_IDdefaultValueSettingPresenter_C>(0);
  testing::internal::CaptureStdout();
  // The field starts out empty, so there is nothing to delete. The key is logged as a warning, and
  // the input stays savable because an empty default value is allowed.
  screen->inputBarKeyHandle(1);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(log, "ID can be empty. Delete error should not happen!"), 1u);
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  EXPECT_EQ(screen->text(), QString());
}

TEST_F(IdentificationPages, ADefaultValueIndexOutsideZeroToThreePreparesNothing) {
  // Number 0 is valid on this page, unlike on the description pages, so 4 is the first number
  // beyond its range.
  auto* screen = Show<SCR_IDdefaultValueSettingPresenter_C>(4);
  // Starts after Show, so the log holds what the three calls below write and not what opening the
  // page wrote.
  testing::internal::CaptureStdout();
  screen->alphaKeyHandle(QLatin1Char('x'));
  screen->inputBarKeyHandle(2);
  screen->saveInSnapshot();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("m_alphaKeyboard is null"), std::string::npos);
  EXPECT_FALSE(Current()->isModified());
}

// A user without the configure right edits nothing on any of the pages below page 84.
TEST_F(IdentificationPages, ARestrictedUserEditsNothingOnTheDescriptionAndKeyboardPages) {
  // A switched-on Series is the most permissive entry: its items would take the clicks below, so a
  // refusal can only come from the missing right.
  const Prepare series = [](SCR_ContextualSettingSnapshot_C* top) {
    top->set_TaskIdentificationActive(0, true);
    top->set_TaskIdentificationIsSample(0, false);
  };
  struct Step {
    const char* name;
    int page;
    // The presenters have different types, so each step wraps its own Show and actions behind one
    // signature.
    std::function<void()> act;
  };
  const Step steps[] = {
      {"description", 85,
       [&] {
         Show<SCR_DescriptionsSettingPresenter_C>(1, series);
         // Covers both kinds of action: items 3 and 4 would change the snapshot in place, item 1
         // would leave for page 88.
         Click(3);
         Click(4);
         Click(1);
       }},
      {"ID type", 87,
       [&] {
         Show<HMI::SCR_IDTypeSettingPresenter_C>(1, series);
         Click(0);
       }},
      {"label", 88,
       [&] {
         // With the keyboards the right has to stop both adding a character and clearing the text.
         auto* screen = Show<SCR_DescriptionsLabelKeyboardPresenter_C>(1);
         screen->alphaKeyHandle(QLatin1Char('x'));
         screen->inputBarKeyHandle(2);
       }},
      {"default value", 86,
       [&] {
         auto* screen = Show<SCR_IDdefaultValueSettingPresenter_C>(1);
         screen->alphaKeyHandle(QLatin1Char('x'));
         screen->inputBarKeyHandle(2);
       }},
  };
  // Restricted before any page opens, the reverse of the page 84 test, so here the pages are also
  // built without the right.
  Restrict();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_FALSE(Current()->isModified());
    // Comparing with the step's own page shows that it opened despite the missing right and that
    // no click led away from it.
    EXPECT_EQ(Shown(), step.page);
  }
}

// ---------------------------------------------------------------- the language keyboard (114)

using HMI::SCR_KeyboardPresenter_C;
using HMI::SCR_PinyinDictionary;

// Adds a test page that edits no setting. Its lookup is fed by dictionaries small enough to count
// candidates by hand.
class LanguageKeyboard : public IdentificationPages {
 protected:
  // Show is not used because this page needs neither a snapshot level nor a list. The dictionary
  // is shared with the page and may be null, which leaves it without candidates.
  SCR_KeyboardPresenter_C* Open(std::shared_ptr<const SCR_PinyinDictionary> dictionary) {
    auto* screen = new SCR_KeyboardPresenter_C();
    manager->setCurrentScreen(114, screen);
    screen->initializeData();
    screen->setupScreen();
    screen->setDictionary(std::move(dictionary));
    return screen;
  }
  // Puts everything under the key "s": count entries read "shi0", "shi1" and so on, then one "su"
  // with the text X. That last one matches "s" but not "sh", which shows whether the lookup
  // narrows. A count of 12 with no characters gives the texts 0 to 9, 0 and 1.
  static std::shared_ptr<const SCR_PinyinDictionary> Dictionary(int count, const QString& characters) {
    auto dictionary = std::make_shared<SCR_PinyinDictionary>();
    for (int i = 0; i < count; ++i)
      (*dictionary)[QStringLiteral("s")].push_back(
          {QStringLiteral("shi%1").arg(i), characters + QString::number(i % 10)});
    (*dictionary)[QStringLiteral("s")].push_back({QStringLiteral("su"), QStringLiteral("X")});
    return dictionary;
  }
  static void Chinese() {
    // Key 0 toggles between the languages, so it is pressed only when the button does not yet read
    // CH; a blind press could switch back to English.
    if (Keys()->alphaKeyBoardInputButtonValue() != QStringLiteral("CH")) Keys()->onInputBarKeyPressed(0);
  }
};

TEST_F(LanguageKeyboard, TwelveCandidatesMakePagesOfNineAndThreeAndTheArrowWraps) {
  auto* screen = Open(Dictionary(12, QString()));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("test screen"));
  EXPECT_TRUE(Keys()->alphaKeyBoardSelectionDisplay());
  EXPECT_EQ(Keys()->alphaKeyBoardInputButtonValue(), QStringLiteral("EN"));
  Chinese();
  // The capital is deliberate: the lookup text below is "sh", so letters are lowered before they
  // are matched.
  screen->alphaKeyHandle(QLatin1Char('S'));
  screen->alphaKeyHandle(QLatin1Char('h'));
  EXPECT_EQ(screen->pinyin(), QStringLiteral("sh"));
  // "sh" leaves the 12 "shi" entries and drops "su", which makes one page of 9 and one of 3.
  ASSERT_EQ(screen->pages().size(), 2u);
  EXPECT_EQ(screen->pages().at(0).size(), 9);
  EXPECT_EQ(screen->pages().at(1).size(), 3);
  EXPECT_EQ(Keys()->chineseSelection().size(), 9);
  EXPECT_TRUE(Keys()->ifNextSection());
  screen->selectionKeyHandle(QStringLiteral("->"));
  // The second page holds candidates 9 to 11, whose texts end in i modulo 10: 9, 0 and 1.
  EXPECT_EQ(Keys()->chineseSelection(), (QStringList{"9", "0", "1"}));
  // Still true on the last page, because the arrow leads back to the first one and must stay
  // available.
  EXPECT_TRUE(Keys()->ifNextSection());
  screen->selectionKeyHandle(QStringLiteral("->"));
  EXPECT_EQ(screen->pageIndex(), 0);
  EXPECT_EQ(Keys()->chineseSelection().size(), 9);

  // A candidate chosen joins the text and ends the lookup.
  screen->selectionKeyHandle(QStringLiteral("4"));
  EXPECT_EQ(screen->text(), QStringLiteral("4"));
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QStringLiteral("4"));
  EXPECT_EQ(screen->pinyin(), QString());
  EXPECT_TRUE(Keys()->chineseSelection().isEmpty());
  EXPECT_FALSE(Keys()->ifNextSection());
}

TEST_F(LanguageKeyboard, LongCandidatesFillAPageAtFour) {
  auto* screen = Open(Dictionary(9, QStringLiteral("abc")));
  Chinese();
  screen->alphaKeyHandle(QLatin1Char('s'));
  // Texts of four characters allow only four to a page. The single "s" matches "su" too, so ten
  // candidates split into 4, 4 and 2, with X at the end.
  ASSERT_EQ(screen->pages().size(), 3u);
  EXPECT_EQ(screen->pages().at(0).size(), 4);
  EXPECT_EQ(screen->pages().at(1).size(), 4);
  EXPECT_EQ(screen->pages().at(2), (QStringList{"abc8", "X"}));
}

TEST_F(LanguageKeyboard, EmptyCandidatesAreSkippedAndTheLookupIsBounded) {
  auto dictionary = std::make_shared<SCR_PinyinDictionary>();
  // Matching entries without any text: they must produce no page at all, not blank buttons or an
  // arrow.
  for (int i = 0; i < 300; ++i) (*dictionary)[QStringLiteral("a")].push_back({QStringLiteral("a"), QString()});
  auto* screen = Open(dictionary);
  Chinese();
  screen->alphaKeyHandle(QLatin1Char('a'));
  EXPECT_TRUE(screen->pages().empty());
  EXPECT_FALSE(Keys()->ifNextSection());
  EXPECT_TRUE(Keys()->chineseSelection().isEmpty());

  auto many = std::make_shared<SCR_PinyinDictionary>();
  // The same number of entries, now with a text, so this time the bound on the lookup decides and
  // not the skipping.
  for (int i = 0; i < 300; ++i) (*many)[QStringLiteral("a")].push_back({QStringLiteral("ai"), QStringLiteral("Y")});
  screen = Open(many);
  Chinese();
  screen->alphaKeyHandle(QLatin1Char('a'));
  int candidates = 0;
  // Adds up the candidates of all pages, as a single page holds nine at most and would not show
  // the bound.
  for (const auto& [page, entries] : screen->pages()) candidates += static_cast<int>(entries.size());
  EXPECT_EQ(candidates, HMI::kPinyinMostCandidates);
}

TEST_F(LanguageKeyboard, EnglishKeepsTheBlankAndDelOnEmptyStaysEmpty) {
  // English needs no dictionary: each key joins the text at once, the blank included.
  auto* screen = Open(nullptr);
  screen->alphaKeyHandle(QLatin1Char('a'));
  screen->alphaKeyHandle(QLatin1Char(' '));
  screen->alphaKeyHandle(QLatin1Char('b'));
  EXPECT_EQ(screen->text(), QStringLiteral("a b"));
  screen->inputBarKeyHandle(2);
  EXPECT_EQ(screen->text(), QString());
  // Deleting from a text that is already empty must leave it and the displayed value empty.
  screen->inputBarKeyHandle(1);
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QString());
}

TEST_F(LanguageKeyboard, WithoutADictionaryTheLettersJoinTheTextOnTheWayBackToChinese) {
  auto* screen = Open(nullptr);
  Chinese();
  screen->alphaKeyHandle(QLatin1Char('N'));
  screen->alphaKeyHandle(QLatin1Char('i'));
  // In Chinese mode typed letters wait as lookup text, and without a dictionary there is no
  // candidate that could turn them into text.
  EXPECT_EQ(screen->text(), QString());
  EXPECT_EQ(Keys()->alphaKeyboardInputHeadValue(), QString());
  EXPECT_TRUE(Keys()->chineseSelection().isEmpty());
  // Leaving for English keeps the waiting letters out of the text; they are neither added nor lost
  // yet.
  screen->inputBarKeyHandle(0);
  EXPECT_EQ(Keys()->alphaKeyBoardInputButtonValue(), QStringLiteral("EN"));
  EXPECT_EQ(screen->text(), QString());
  screen->inputBarKeyHandle(0);
  EXPECT_EQ(Keys()->alphaKeyBoardInputButtonValue(), QStringLiteral("CH"));
  // On the return to Chinese the waiting "n" and "i" join the text in lower case and the lookup
  // starts empty, so they cannot be added a second time.
  EXPECT_EQ(screen->text(), QStringLiteral("ni"));
  EXPECT_EQ(screen->pinyin(), QString());
  // Nothing is saved: Confirm finds the level unchanged.
  EXPECT_FALSE(Manager()->getCurrentParameterSnapshot() != nullptr &&
               Manager()->getCurrentParameterSnapshot()->isModified());
}

}  // namespace
