// The quick-settings slider screens on the recording setting access, through the real
// screen manager and the quick snapshot: the level texts, the live preview and the
// start level put back by Cancel and Back, the draft shield backlight's percent and
// switch, the status light screen, and the data object's slots that reach only a presenter of their class.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "device/peripheral/linux/DEV_BacklightDriverLinux.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsGlimbarPresenter.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsSliderPresenters.h"
#include "screens/settingscreens/generalsettings/quicksetting/SCR_QuickSettingsTopLevelPresenter.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::GUI_ScreenManager_C;
using HMI::SCR_QuickSettingsDataHandler_C;
using HMI::SCR_QuickSettingSnapshot_C;

// Drives the slider, status light and top level presenters as their pages would, and compares the
// recorded hardware calls with the state of the snapshots. Stored answers the settings record and
// opens snapshot level 1; Show then installs a presenter, and on the pages below the top level its
// edits land in level 2. A step goes into the shared data object, which hands it to the current
// presenter, and that one edits its copy and sends the value at once. Keys go through the screen
// manager. The call list is shared, so the moment a test clears it decides which calls it sees.
constexpr uint16_t kItem = 60024;
constexpr auto kCancel = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr auto kBack = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;

class QuickSliders : public MainSettingSnapshots {
 protected:
  void SetUp() override {
    MainSettingSnapshots::SetUp();
    // A failed ASSERT in the base set-up only leaves that function, so the failure is asked for
    // here before the screen manager is started on top of it.
    if (HasFatalFailure()) return;
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    manager->showScreen(57, true);
    GuiTest::Flush();
    // Peripheral commands go to the call list from here on; the backlight file test at the end
    // turns this off to reach the real drivers.
    doubles.settings.recordPeripherals = true;
  }
  void TearDown() override {
    // The message presenter, the user management and the snapshot manager are shared instances, so
    // what a test left in them is cleared before the base fixture is taken down.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    MainSettingSnapshots::TearDown();
  }
  // screen 5, backlight percent and switch, volume, status light on or off, its colour
  // and level 3.
  void Stored(uint8_t percent = 60, uint8_t lightOn = 1, uint8_t volume = 2, uint8_t glimbarOn = 1,
              uint8_t colour = 0) {
    // The colour is written to byte 12 alone and bytes 13 to 15 stay zero, so a little-endian
    // machine reads the four bytes as 0 or 1.
    Bytes bytes(20, 0);
    bytes[0] = 5;
    bytes[1] = percent;
    bytes[2] = lightOn;
    bytes[4] = volume;
    bytes[8] = bytes[9] = bytes[10] = 1;
    bytes[11] = glimbarOn;
    bytes[12] = colour;
    bytes[16] = 3;
    Answer(kItem, bytes);
    // The quick settings top level holds level 1.
    ASSERT_NE(Open<SCR_QuickSettingSnapshot_C>(HMI::SettingsType_E_QuickSetting, 1), nullptr);
  }
  template <typename Presenter>
  Presenter* Show(int page) {
    // The presenter is handed to the screen manager and not deleted here. It has to be the current
    // screen before a test calls a slot, because the slots of the data object act on the current
    // presenter only.
    auto* screen = new Presenter(page);
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    // Whatever the initialisation sent is dropped, so a test's list starts with its first step. A
    // test about the initialisation itself has to do these steps by hand and clear earlier.
    calls.Clear();
    return screen;
  }
  void Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  // Level 1 is the copy the top level page edits, level 2 the one a slider or status light page
  // works on until it is saved down.
  static SCR_QuickSettingSnapshot_C* Level(unsigned char level) { return At<SCR_QuickSettingSnapshot_C>(level); }

  // The page behind the screens stands in as a plain page.
  const GuiTest::StubPage unitPage{57};
  // Declared after the stub page, so the engine is destroyed first and the page it may have loaded
  // is still there until then.
  QQmlApplicationEngine engine;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  SCR_QuickSettingsDataHandler_C* quick = SCR_QuickSettingsDataHandler_C::Instance();
};

// The text is (level + 1) * 10 percent, so level 4 gives 50%. Valid levels run from 0 to 9; the
// neighbours -1 and 10 give an empty text instead of 0% or 110%.
TEST(QuickSettingsData, LevelTextsAreTenTimesTheNextLevel) {
  EXPECT_EQ(SCR_QuickSettingsDataHandler_C::levelText(0), QStringLiteral("10%"));
  EXPECT_EQ(SCR_QuickSettingsDataHandler_C::levelText(4), QStringLiteral("50%"));
  EXPECT_EQ(SCR_QuickSettingsDataHandler_C::levelText(9), QStringLiteral("100%"));
  EXPECT_EQ(SCR_QuickSettingsDataHandler_C::levelText(-1), QString());
  EXPECT_EQ(SCR_QuickSettingsDataHandler_C::levelText(10), QString());
}

// The screen brightness and the status light brightness: the same steps, the other
// call and texts.
struct LevelScreen {
  const char* name;
  // Selects the presenter in Open, where a value other than 274 takes the status light branch.
  int page;
  std::function<void(SCR_QuickSettingsDataHandler_C*, int)> step;
  // The recorded command's name. It serves as the prefix filter for the call list and, with a
  // level added, as the exact entry, such as SetScreenBrightness 0.
  const char* call;
  std::function<QString(SCR_QuickSettingsDataHandler_C*)> text;
  // Must equal the level in the record that Stored builds: 5 in byte 0 for the screen, 3 in byte
  // 16 for the status light.
  int start;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct, so it has to stay in the same namespace as the type.
void PrintTo(const LevelScreen& screen, std::ostream* out) { *out << screen.name; }

class LevelScreens : public QuickSliders, public testing::WithParamInterface<LevelScreen> {
 protected:
  // The presenter is a template argument and has to be chosen at compile time, hence the branch on
  // the page; a further page needs its own. The name hides the snapshot-opening template of the
  // base fixture, but Stored is a member of that base and still finds it.
  void Open() {
    if (GetParam().page == 274) {
      Show<HMI::SCR_QuickSettingsBrightnessPresenter_C>(274);
    } else {
      Show<HMI::SCR_QuickSettingsGlimbarBrightnessPresenter_C>(281);
    }
  }
  Strings Hardware() { return calls.Starting(GetParam().call); }
  std::string Call(int level) { return std::string(GetParam().call) + " " + std::to_string(level); }
};

TEST_P(LevelScreens, StepsReachTheHardwareAtOnceWithTheirText) {
  Stored();
  Open();
  // The steps are the two ends of the range, and the call list must show both in order: a step is
  // sent when it happens, not collected until a save.
  GetParam().step(quick, 0);
  EXPECT_EQ(GetParam().text(quick), QStringLiteral("10%"));
  GetParam().step(quick, 9);
  EXPECT_EQ(GetParam().text(quick), QStringLiteral("100%"));
  EXPECT_EQ(Hardware(), (Strings{Call(0), Call(9)}));
  // Only the screen's own copy is marked. Level 1 stays clean until the screen is confirmed, which
  // is what lets Cancel throw the steps away.
  EXPECT_TRUE(Level(2)->isModified());
  EXPECT_FALSE(Level(1)->isModified());
}

TEST_P(LevelScreens, CancelAndBackLeaveTheStartLevelOnTheHardware) {
  for (auto key : {kCancel, kBack}) {
    SCOPED_TRACE(key == kCancel ? "Cancel" : "Back");
    Stored();
    Open();
    // Neither step is the start level of either screen, so a last call with the start level can
    // only come from the key.
    GetParam().step(quick, 1);
    GetParam().step(quick, 8);
    Press(key);
    // Only the last entry is compared, since what counts is the level the hardware is left at. The
    // check for an empty list comes first because back() on an empty vector is undefined.
    const Strings hardware = Hardware();
    ASSERT_FALSE(hardware.empty());
    EXPECT_EQ(hardware.back(), Call(GetParam().start));
    EXPECT_FALSE(Level(1)->isModified());
  }
}

// The page sends its stored level once it has loaded: a preview, not an edit.
TEST_P(LevelScreens, TheStoredLevelSentOnLoadKeepsTheBackKeyAndAStepShowsTheSaveMenu) {
  Stored();
  Open();
  auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // Sending the loaded value must not mark the copy, or the page would offer to save as soon as it
  // opened. For the screen that is 5, which keeps the back button; the 6 sent further down is a
  // real change and brings the X button.
  GetParam().step(quick, GetParam().start);
  EXPECT_FALSE(Level(2)->isModified());
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  GetParam().step(quick, GetParam().start + 1);
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
}

// The last argument turns each name into the test's suffix, as in
// QuickSliders/LevelScreens.CancelAndBackLeaveTheStartLevelOnTheHardware/screen. GoogleTest takes
// only letters, digits and underscores there, so a name with a space would be refused.
INSTANTIATE_TEST_SUITE_P(
    QuickSliders, LevelScreens,
    testing::Values(LevelScreen{"screen", 274, [](auto* q, int l) { q->updateScreenBrightness(l); },
                                "SetScreenBrightness", [](auto* q) { return q->screenBrightnessText(); }, 5},
                    LevelScreen{"glimbar", 281, [](auto* q, int l) { q->updateGlimbarBrightness(l); },
                                "SetGlimbarBrightness", [](auto* q) { return q->glimbarBrightnessText(); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSliders, ASlotForAnotherScreenCallsNothing) {
  Stored();
  Show<HMI::SCR_QuickSettingsBrightnessPresenter_C>(274);
  // The refusal shows only in the log, so standard output is captured around the three slots. Each
  // slot expects another presenter class than the brightness one on screen, finds its cast null
  // and logs its own name.
  testing::internal::CaptureStdout();
  quick->updateGlimbarBrightness(2);
  quick->updateBeepsVolume(1, false);
  quick->updateWeighingChamberLightBrightness(2);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("FAIL"), std::string::npos) << log;
  for (const char* slot : {"updateGlimbarBrightness", "updateBeepsVolume", "updateWeighingChamberLightBrightness"}) {
    EXPECT_NE(log.find(std::string("dynamic_cast result is null, function: ") + slot), std::string::npos) << log;
  }
  EXPECT_EQ(calls.Starting("Set"), Strings{});
  EXPECT_FALSE(Level(2)->isModified());
}

TEST_F(QuickSliders, BacklightStartLevelFromTheStoredPercentKeptInRange) {
  struct Row {
    uint8_t percent;
    int level;
    uint8_t rewritten;
    bool modified;
  };
  // The level is percent / 10 - 1 in whole numbers, not below 0, and the percent is then rewritten
  // as (level + 1) * 10. So 55 gives level 4 and 50 percent, while 5 would give -1, is kept at 0
  // and becomes 10. The copy counts as modified just where the rewrite changed the number.
  for (const Row& row : {Row{60, 5, 60, false}, Row{55, 4, 50, true}, Row{5, 0, 10, true}, Row{100, 9, 100, false}}) {
    SCOPED_TRACE(row.percent);
    Stored(row.percent);
    auto* screen = new HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C(275);
    manager->setCurrentScreen(275, screen);
    // Cleared before the initialisation, unlike in Show, because the one command sent while the
    // screen starts is what this test looks at.
    calls.Clear();
    screen->initializeData();
    EXPECT_EQ(quick->weighingChamberLightBrightness(), row.level);
    EXPECT_EQ(quick->weighingChamberLightBrightnessText(), HMI::SCR_QuickSettingsDataHandler_C::levelText(row.level));
    unsigned char percent = 0;
    Level(2)->GetWeighingChamberLightBrightness(percent);
    EXPECT_EQ(percent, row.rewritten);
    EXPECT_EQ(Level(2)->isModified(), row.modified);
    // The hardware gets the rewritten percent, so the light matches the level shown even when the
    // record held a value between two steps.
    EXPECT_EQ(calls.Starting("SetWeighingChamberLightBrightness"),
              Strings{"SetWeighingChamberLightBrightness " + std::to_string(row.rewritten)});
  }
}

TEST_F(QuickSliders, BacklightOffSendsZeroAndSwitchingOnAppliesTheStoredPercent) {
  Stored(60, 0);
  auto* screen = Show<HMI::SCR_QuickSettingsIndirectLightBrightnessPresenter_C>(275);
  EXPECT_FALSE(quick->weighingChamberLightBrightnessOn());
  // While the switch is off, a step still moves the level but sends 0, so the light stays dark.
  // Switching on then sends the last level as a percent: level 7 gives (7 + 1) * 10 = 80.
  quick->updateWeighingChamberLightBrightness(2);
  quick->updateWeighingChamberLightBrightness(7);
  screen->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(quick->weighingChamberLightBrightnessOn());
  EXPECT_EQ(quick->weighingChamberLightBrightness(), 7);
  EXPECT_EQ(calls.Starting("SetWeighingChamberLightBrightness"),
            (Strings{"SetWeighingChamberLightBrightness 0", "SetWeighingChamberLightBrightness 0",
                     "SetWeighingChamberLightBrightness 80"}));
  // The same switch again changes nothing.
  calls.Clear();
  screen->contentTitleOnOffSwitch(true);
  EXPECT_EQ(calls.Starting("Set"), Strings{});
  // Cancel: the light was off when the screen started.
  Press(kCancel);
  EXPECT_EQ(calls.Starting("SetWeighingChamberLightBrightness"), Strings{"SetWeighingChamberLightBrightness 0"});
  EXPECT_FALSE(quick->weighingChamberLightBrightnessOn());
  // Starts as the opposite of the expected value, so the check passes only if the getter really
  // wrote to it.
  bool on = true;
  Level(1)->getWeighingChamberLightBrightnessOn(on);
  EXPECT_FALSE(on);
}

TEST_F(QuickSliders, VolumeStepsAndCancelPutsTheStartVolumeBack) {
  Stored();
  Show<HMI::SCR_QuickSettingsBeepsVolumePresenter_C>(276);
  EXPECT_EQ(quick->beepsVolume(), 2);
  // Both steps send their volume whatever the flag says; the flag only decides about a sample
  // beep. Volume 0 is a valid step and means inactive.
  quick->updateBeepsVolume(3, false);
  quick->updateBeepsVolume(0, true);
  // Starts at a value that is neither the loaded volume nor the last step, so a getter that left
  // it alone would be noticed.
  BalanceBusiness::BeepVolume volume = BalanceBusiness::BEEP_VOLUME_HIGH;
  Level(2)->getBeepsVolume(volume);
  EXPECT_EQ(volume, BalanceBusiness::BEEP_VOLUME_INACTIVE);
  Press(kCancel);
  EXPECT_EQ(calls.Starting("SetBeepsVolume"), (Strings{"SetBeepsVolume 3", "SetBeepsVolume 0", "SetBeepsVolume 2"}));
}

TEST_F(QuickSliders, AConfirmedLevelIsStoredWhenTheTopLevelSaves) {
  Stored();
  Show<HMI::SCR_QuickSettingsBrightnessPresenter_C>(274);
  quick->updateScreenBrightness(7);
  // The step edited level 2 only, so the save has to run down through level 1 before the item is
  // written. The list must hold that one write, with the stepped level 7 in place of the loaded 5.
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60024 7"});
}

TEST_F(QuickSliders, GlimbarColourIsPreviewedAndCancelOrBackSwitchesGreenOnAgain) {
  for (auto key : {kCancel, kBack}) {
    SCOPED_TRACE(key == kCancel ? "Cancel" : "Back");
    Stored();
    auto* screen = Show<HMI::SCR_QuickSettingsGlimbarPresenter_C>(280);
    // The first argument is the tab, the second the row. Row 1 is the colour without green, which
    // the hardware receives as green switched off, so the call carries 0.
    screen->contentItemClicked(21, 1);
    EXPECT_EQ(calls.Starting("SetGlimbar"), Strings{"SetGlimbarGreenOnOff 0"});
    // The colour already chosen: nothing.
    calls.Clear();
    screen->contentItemClicked(21, 1);
    EXPECT_EQ(calls.Starting("Set"), Strings{});
    // Changes a second value, so that the key has both the switch and the colour to put back.
    screen->contentTitleOnOffSwitch(false);
    EXPECT_EQ(calls.Starting("SetGlimbar"), Strings{"SetGlimbarOnOff 0"});
    calls.Clear();
    // The expected order is the switch first and the green light after it, the same order as in a
    // drop of the whole snapshot.
    Press(key);
    EXPECT_EQ(calls.Starting("SetGlimbar"), (Strings{"SetGlimbarOnOff 1", "SetGlimbarGreenOnOff 1"}));
    EXPECT_FALSE(Level(1)->isModified());
  }
}

TEST_F(QuickSliders, TopLevelSoundSwitchTogglesTheCopyOnlyAndTwiceKeepsTheSaveMenu) {
  Stored();
  // This page edits level 1 directly and opens no level of its own, so the checks below read
  // Level(1).
  auto* top = new HMI::SCR_QuickSettingsTopLevelPresenter_C(273);
  manager->setCurrentScreen(273, top);
  top->initializeData();
  // Nothing changed yet: the way back, not the cancel.
  top->setActionBar();
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->GetActionBarTopTypeChanged(),
            HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  calls.Clear();
  // Row 5 is the beep on key press, the number its row carries in the list test below.
  top->contentItemClicked(21, 5);
  bool key = true;
  Level(1)->getKeyBeep(key);
  EXPECT_FALSE(key);
  top->contentItemClicked(21, 5);
  Level(1)->getKeyBeep(key);
  EXPECT_TRUE(key);
  // The beep is back at its loaded value, yet the copy stays modified: the mark records that a
  // setter changed something and is not worked out again by comparing with the loaded record.
  EXPECT_TRUE(Level(1)->isModified());
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->GetActionBarTopTypeChanged(),
            HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  // Another tab is ignored; no toggle reaches the hardware.
  top->contentItemClicked(3, 4);
  // Row 4 on the right tab would toggle this beep. Starting from false makes the check prove that
  // the copy still holds true.
  bool feedback = false;
  Level(1)->getFeedbackBeep(feedback);
  EXPECT_TRUE(feedback);
  EXPECT_EQ(calls.Starting("Set"), Strings{});
}

// ---------------------------------------------------------------- page 273

// Its rows over the balance's decimals, the volume, the general right and the status light.
TEST_F(QuickSliders, TopLevelRowsFollowDecimalsVolumeRightAndStatusLight) {
  struct Row {
    unsigned short decimals;
    uint8_t volume;
    // Whether the tester has the right to the general settings, which decides if the status light
    // rows are listed and which title is shown.
    bool right;
    uint8_t glimbarOn;
    uint8_t colour;
    Strings rows;
  };
  // Level 5 of the record shows as 60%, by the same (level + 1) * 10 as on the slider page. The
  // backlight is stored as a percent and shows its 60 unchanged.
  const std::string screen = "createLabelValueNewItem|0|Screen brightness|60%|0";
  const std::string light = "createLabelValueNewItem|1|Draft shield backlight brightness|60%|0";
  const auto volume = [](const char* text) {
    return std::string("createLabelValueNewItem|2|Sound volume|") + text + "|0";
  };
  // Listed from row 5 down to row 3. The number in the second field is the index a click passes,
  // so a row that moves in the list keeps its action.
  const Strings beeps{"createLabelValueCheckboxIconItemNew|5|Sound on key press|Active|true|0",
                      "createLabelValueCheckboxIconItemNew|4|Sound on feedback|Active|true|0",
                      "createLabelValueCheckboxIconItemNew|3|Sound on stability|Active|true|0"};
  const std::string glimbarOff = "createLabelValueNewItem|6|Glimbar|Inactive|0";
  const std::string glimbarOn = "createLabelValueNewItem|6|Glimbar|Active|0";
  const std::string withoutGreen = "createLabelAndMainlineSublineItem|6|Glimbar|Active|Without green light|0";
  // Level 3 of the record, shown as (3 + 1) * 10.
  const std::string glimbarLevel = "createLabelValueNewItem|7|Glimbar brightness|40%|0";
  const auto join = [](std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Five decimals bring the backlight row and four leave it out. A volume of 0 removes the three
  // beep rows. The right brings the status light, whose brightness row appears only while it is on
  // and whose label gains a second line for the colour without green.
  const Row rows[] = {
      {4, 0, false, 1, 0, {screen, volume("Inactive")}},
      {5, 0, false, 1, 0, {screen, light, volume("Inactive")}},
      {4, 1, false, 1, 0, join({{screen, volume("Low")}, beeps})},
      {5, 3, false, 1, 0, join({{screen, light, volume("High")}, beeps})},
      {4, 2, true, 0, 0, join({{screen, volume("Medium")}, beeps, {glimbarOff}})},
      {4, 2, true, 1, 0, join({{screen, volume("Medium")}, beeps, {glimbarOn, glimbarLevel}})},
      {5, 0, true, 1, 1, {screen, light, volume("Inactive"), withoutGreen, glimbarLevel}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.decimals) + " places, volume " + std::to_string(row.volume) +
                 (row.right ? ", general right" : "") + ", status light " + std::to_string(row.glimbarOn) + "/" +
                 std::to_string(row.colour));
    // Replaces the whole capture in each row; the members not named fall back to their defaults,
    // so nothing carries over from the row before.
    doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{.decimals = row.decimals};
    // The tester's group has every right but the general settings unless the row has it.
    ASSERT_TRUE(GuiTest::LogInTester(true, row.right ? GuiTest::RightBytes{} : GuiTest::RightBytes{{95, 0}}));
    // Checks the precondition itself: if the login did not give or withhold the right as planned,
    // the row comparison would fail for a misleading reason.
    ASSERT_EQ(HMI::GUI_UserManagement_C::Instance()->canGeneralSettings(), row.right);
    Stored(60, 1, row.volume, row.glimbarOn, row.colour);
    // Lives on the stack because it only builds rows and is never handed to the screen manager.
    // Decimals, login and record have to be in place before it is initialised.
    HMI::SCR_QuickSettingsTopLevelPresenter_C top(273);
    top.initializeData();
    GuiTest::RecordingContainer list;
    top.createGenericContentItems(&list);
    EXPECT_EQ(GuiTest::Rows(list), row.rows);
    top.setContentTitle();
    EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleMainText(),
              QString::fromLatin1(row.right ? "Screen / Glimbar / Sound" : "Screen / Sound"));
  }
}

TEST_F(QuickSliders, TopLevelStatusLightRowsAreRefusedWithoutTheGeneralRight) {
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  Stored();
  auto* top = new HMI::SCR_QuickSettingsTopLevelPresenter_C(273);
  manager->setCurrentScreen(273, top);
  top->initializeData();
  // The right goes after the rows were built.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{95, 0}}));
  // The presenter still carries the rows from the first login, so the right has to be asked for
  // again at the click. Without that check, rows 6 and 7 would open their pages for a user who no
  // longer has the right.
  top->contentItemClicked(21, 6);
  top->contentItemClicked(21, 7);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 273);
  // With the right back, the same click on the same presenter opens page 281, which shows that the
  // earlier clicks failed for want of the right and not because the row does nothing.
  ASSERT_TRUE(GuiTest::LogInTester(true, {}));
  top->contentItemClicked(21, 7);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 281);
}

// Home with a previewed level, the discard confirmed: every loaded value goes back on
// the hardware and the copies are gone (where home leads is the screen manager's).
TEST_F(QuickSliders, ADiscardToHomeFromTheTopLevelPutsEveryLoadedValueBack) {
  Stored();
  auto* top = Show<HMI::SCR_QuickSettingsTopLevelPresenter_C>(273);
  top->contentItemClicked(21, 0);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 274);
  // Only the screen brightness is previewed, and in level 2. The expected list below still names
  // all six values, because the drop puts back the whole loaded record and not just what was
  // changed.
  quick->updateScreenBrightness(8);
  quick->updateScreenBrightness(9);
  manager->getCurrentScreenPresenter()->handleHomeKey();
  GuiTest::Flush();
  // The home key alone does not discard: with a modified copy it raises message 205 and waits for
  // the answer.
  ASSERT_EQ(HMI::SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber(), 205);
  // Drops the previews and whatever the home key sent, so that the list shows the result of the
  // confirmation only.
  calls.Clear();
  manager->onMessageScreenKeyPress(2);  // the discard confirmed
  GuiTest::Flush();
  EXPECT_EQ(calls.Starting("Set"),
            (Strings{"SetScreenBrightness 5", "SetWeighingChamberLightBrightness 60", "SetBeepsVolume 2",
                     "SetGlimbarOnOff 1", "SetGlimbarBrightness 3", "SetGlimbarGreenOnOff 1"}));
  EXPECT_FALSE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
  // Level 0 means that both the slider's copy and the top level's copy are gone.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 0);
}

// ---------------------------------------------------------------- page 280

TEST_F(QuickSliders, GlimbarColoursAreInactiveWhileOffAndTakeNoOtherIndex) {
  // Switch off and colour 1, so row 1 is the checked one. In the loop below, 0 is a real colour
  // refused because the light is off, while 2 and -1 are outside the two rows.
  Stored(60, 1, 2, 0, 1);
  auto* screen = Show<HMI::SCR_QuickSettingsGlimbarPresenter_C>(280);
  GuiTest::RecordingContainer list;
  screen->createGenericContentItems(&list);
  EXPECT_EQ(GuiTest::Rows(list), (Strings{"createValueRightRadioNewItem|0|Active|false|3",
                                          "createValueRightRadioNewItem|1|Active (without green light)|true|3"}));
  // Neither an inactive colour nor an index that is no colour changes anything.
  for (int item : {0, 2, -1}) {
    SCOPED_TRACE(item);
    screen->contentItemClicked(21, item);
    EXPECT_EQ(calls.Starting("Set"), Strings{});
    EXPECT_FALSE(Level(2)->isModified());
  }
  // Lifts the first reason for refusing: index 5 still does nothing since it is no row, and index
  // 0, refused a moment ago, is now taken.
  screen->contentTitleOnOffSwitch(true);
  calls.Clear();
  screen->contentItemClicked(21, 5);
  EXPECT_EQ(calls.Starting("Set"), Strings{});
  screen->contentItemClicked(21, 0);
  EXPECT_EQ(calls.Starting("SetGlimbar"), Strings{"SetGlimbarGreenOnOff 1"});
}

// ---------------------------------------------------------------- the drivers

// Records the key beep in the same call list as the setting access.
class BeepDrivers final : public BalanceBusiness::SYS_PeripheralDrivers_I {
 public:
  bool BacklightSetBrightness(unsigned) override { return true; }
  bool BuzzerInit(unsigned) override { return true; }
  // The one driver call that is recorded, since its place relative to the volume command is what
  // the test compares.
  bool BeepOnKey() override {
    BalanceBusiness::SYS_CallRecorder::Record("BeepOnKey");
    return true;
  }
  bool BeepOnStability() override { return true; }
  bool BeepOnFeedback() override { return true; }
  bool LedOpen() override { return true; }
  bool LedSetEnabled(bool) override { return true; }
  bool LedSetGreenEnabled(bool) override { return true; }
  bool LedSetBrightness(unsigned) override { return true; }
  bool LedSetColor(unsigned, bool) override { return true; }
  // Reports that the cooling cannot be opened, the only refusal among these drivers.
  bool CoolingOpen() override { return false; }
  bool CoolingSetPeltierKind(unsigned) override { return true; }
  bool CoolingStart(unsigned, unsigned) override { return true; }
};

TEST_F(QuickSliders, AVolumeStepSetsTheVolumeBeforeItsSampleBeep) {
  // The manager keeps a pointer to this local object, so the drivers are set before Init and taken
  // away again, after Uninit, before the object goes out of scope.
  BeepDrivers drivers;
  BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(&drivers);
  // The peripheral manager gets its settings from the store and the screen gets its own from the
  // answered record, so both are filled. The offsets are the same: volume in byte 4, beep on key
  // press in byte 10.
  Bytes stored(20, 0);
  stored[4] = 2;
  stored[10] = 1;  // the key beep on
  Store(kItem, stored);
  auto* peripherals = BalanceBusiness::SYS_PeripheralMngr_C::Instance();
  peripherals->Init();
  Stored();
  Show<HMI::SCR_QuickSettingsBeepsVolumePresenter_C>(276);
  // With the flag set, the beep has to follow the volume command, or the user would hear the
  // sample at the old volume. The second step has the flag off and sends the volume without a
  // beep.
  quick->updateBeepsVolume(3, true);
  quick->updateBeepsVolume(1, false);
  EXPECT_EQ(calls.StartingWithAny({"SetBeepsVolume", "BeepOnKey"}),
            (Strings{"SetBeepsVolume 3", "BeepOnKey", "SetBeepsVolume 1"}));
  peripherals->Uninit();
  BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(nullptr);
}

// The real setting access and peripheral drivers: the backlight file below the sandbox root.
TEST_F(QuickSliders, TheBrightnessSliderWritesTheBacklightFileAndCancelWritesTheStartLevel) {
  constexpr const char* kBrightness = "/sys/class/backlight/backlight/brightness";
  // Both files have to exist below the sandbox root before the driver is opened; the maximum of
  // 255 is the scale for the numbers expected below.
  m_root->writeFile(kBrightness, "");
  m_root->writeFile("/sys/class/backlight/backlight/max_brightness", "255\n");
  ASSERT_TRUE(PlatformCore::device::DEV_BacklightDriver_I::Instance()->Open());
  // Lets the setting access pass commands on to the real drivers instead of recording them, so the
  // result is read from the file and not from the call list.
  doubles.settings.recordPeripherals = false;
  Stored();
  Show<HMI::SCR_QuickSettingsBrightnessPresenter_C>(274);
  quick->updateScreenBrightness(8);
  // The three expected numbers lie evenly spaced: levels 2, 5 and 8 give 71, 145 and 219, which is
  // 74 more for every three levels.
  EXPECT_EQ(m_root->readFile(kBrightness), "219");
  quick->updateScreenBrightness(2);
  EXPECT_EQ(m_root->readFile(kBrightness), "71");
  Press(kCancel);
  EXPECT_EQ(m_root->readFile(kBrightness), "145");  // level 5, where the screen started
  // The driver is a shared instance, so it is closed here and does not stay open on this test's
  // sandbox files.
  PlatformCore::device::DEV_BacklightDriver_I::Instance()->Close();
}

}  // namespace
}  // namespace SnapshotTest
