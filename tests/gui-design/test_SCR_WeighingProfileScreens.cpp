// The weighing options and the weighing profile pages through the real screen manager,
// the snapshot manager and the weighing-options snapshot on the sandbox's store: the
// top level's rows, refusals and commit, the levelling restriction, the profile
// editor's switch, lock, rows and Confirm, the value, indicator, smallest-net-weight
// and calibration pages, and the calibration message's level-1 pages.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TestWeightCatalogueFixture.h"
#include "TesterLogin.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"
#include "screens/settingscreens/generalsettings/weighingoptions/SCR_WeighingOptionsPresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileCalibrationPresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileSmallestNetPresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileTagPresenters.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileTopLevelPresenter.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileValuePresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace SnapshotTest {
namespace {

using HMI::GUI_QMLDefinitions_C;
using HMI::GUI_ScreenManager_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr auto kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
// What a tab stands for depends on the page. In the editor it selects a profile, on the indicator
// pages tab 2 is the text, and on the certificate pages tab 3 is the next calibration date.
constexpr int kTab2 = 22;
constexpr int kTab3 = 23;
// Indices into the tester's rights. A pair such as {kQualityManagement, 0} passed to LogInTester
// logs the tester in without that one right.
constexpr size_t kQualityManagement = 94;
constexpr size_t kGeneralSettings = 95;
constexpr int kAN = 1;                        // State_AN
// A usage word has one bit per application, so bit 0 is application 0 and 0x8 is application 3.
constexpr uint64_t kWeighingApplication = 1;  // application 0
using Date = SCR_WeighingOptionsSettingSnapshot_C::Date;

// Builds a profile record from zeros, so whatever is not set here reads as off or empty:
// indicator, certificate, both dates, smallest net weight. The name is copied without a terminator
// and without a length check, so it must fit its field and relies on the zeros behind it.
Profile MakeProfile(const std::string& name, bool active) {
  Profile profile{};
  profile.bytes[Profile::kActive] = active ? 1 : 0;
  std::memcpy(profile.bytes + Profile::kName, name.data(), name.size());
  const uint16_t readability = 1;
  // Copied bytewise because the record is a plain byte array and the field is two bytes wide.
  std::memcpy(profile.bytes + Profile::kReadability, &readability, sizeof readability);
  // Mode 2 is the one the environment row and list show as "Standard". Tests count on it being the
  // selected entry.
  profile.bytes[Profile::kEnvironmentMode] = 2;
  return profile;
}

// Packs one 8-byte usage word per profile, in profile order. Usage(1, 0x8, 0) says that
// application 0 uses the first profile, application 3 the second, and nobody the third.
Bytes Usage(uint64_t first, uint64_t second, uint64_t third) {
  Bytes bytes(24, 0);
  std::memcpy(bytes.data(), &first, 8);
  std::memcpy(bytes.data() + 8, &second, 8);
  std::memcpy(bytes.data() + 16, &third, 8);
  return bytes;
}

// Fixture that runs the real screen manager against scripted settings and balance doubles. A test
// scripts the store first, then opens a page, clicks or types through the presenter, and finally
// compares the recorded rows, messages and writes with the snapshot level that is current.
class WeighingProfileScreens : public TestWeightCatalogue {
 protected:
  void SetUp() override {
    TestWeightCatalogue::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the set-up would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    // Two active profiles and an inactive third give the tests one of each case. The names in
    // slots 0 and 2 are also the ones the French translator below knows.
    StoreProfile(0, MakeProfile("General", true));
    StoreProfile(1, MakeProfile("10d", true));
    StoreProfile(2, MakeProfile("Profile 3", false));
    // Two bytes per profile, all zero: no profile starts with a certificate lock.
    Answer(40063, Bytes(6, 0));
    Answer(60035, Usage(kWeighingApplication, 0, 0));
    // Two resolutions leave a choice, so the editor shows its readability row. With a single one
    // the row is dropped.
    doubles.settings.resolutions = std::vector<unsigned short>{1, 10};
    // Bit n offers environment mode n, so 0x3f offers modes 0 to 5. A test narrows the mask to 0x6
    // to get modes 1 and 2 alone.
    doubles.settings.environmentMask = 0x3f;
    doubles.settings.weighingModeMask = 0x7;
    doubles.settings.valueReleaseMask = 0x1f;
    doubles.settings.autoZeroSwitchable = true;
    // A value of 2 here would lock the levelling row, so the default leaves it open.
    doubles.balance.script.inclination = 0;
    doubles.balance.script.resolution = std::string("0.0001");
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // Read after the screen manager has started. Tests compare with this ID to see that a Confirm
    // or Back left the settings altogether.
    home = manager->getMainScreenId();
    manager->showScreen(home, true);
    GuiTest::Flush();
  }
  // The managers are singletons that outlive the fixture, so what a test left open has to be
  // undone here: raised messages, the logged-in tester, the shown page and the snapshot levels.
  // The base class is torn down last because the steps before it still work on its environment.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
    manager->showScreen(home, false);
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    TestWeightCatalogue::TearDown();
  }

  // Puts a profile straight into the store, which must happen before the page that reads it is
  // opened. The entry is cleared first so that bytes beyond the profile are zero. A failed ASSERT
  // ends only this helper, and the test itself runs on.
  static void StoreProfile(int i, const Profile& profile) {
    auto entry = std::make_unique<BALArrayTypes>();
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    std::memcpy(entry->bytes, &profile, sizeof profile);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(kProfiles, i, entry.get()), 1) << i;
  }
  // Reads the profile back from the store rather than from a snapshot, so a test can tell a
  // committed value from one that is merely edited. It uses EXPECT because a gtest ASSERT cannot
  // be used in a function that returns a value.
  static Profile StoredProfile(int i) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(kProfiles, entry.get(), length, i, 1), 1);
    Profile profile{};
    std::memcpy(&profile, entry->bytes, sizeof profile);
    return profile;
  }

  // Shows a page directly, without the click that would normally lead there. A wrong page is
  // recorded as a failure but the test continues, so the returned presenter is whichever one is
  // current.
  HMI::SCR_BasePresenter_C* Go(int page, bool push = true) {
    manager->showScreen(page, push);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), page);
    return manager->getCurrentScreenPresenter();
  }
  template <typename Presenter>
  Presenter* Current() {
    // The cast doubles as a check that the expected kind of page is showing. Tests fetch the
    // presenter again after moving to another page instead of keeping the old pointer.
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << "page " << manager->getCurrentScreenID();
    return presenter;
  }
  void Press(Key key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  // The weighing options, then the editor on a profile's tab.
  HMI::SCR_WeighingProfileTopLevelPresenter_C* OpenEditor(int tab = kTab1) {
    // Going through 304 first matters: its snapshot becomes level 1 and the editor's lies above it
    // at level 2, so a Confirm in the editor has a level to hand its edits to.
    Go(304);
    Go(306);
    // The editor opens on the first profile, so only another tab needs a click.
    if (tab != kTab1) {
      data->tabItemClicked(tab);
      GuiTest::Flush();
    }
    return Current<HMI::SCR_WeighingProfileTopLevelPresenter_C>();
  }
  // An item of the editor clicked, as its list reports it.
  void Click(int item) {
    auto* screen = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(screen, nullptr);
    // The click goes straight to the presenter and skips the touch state of the row. Greyed or
    // locked items therefore receive it too, and the tests can check that the presenter itself
    // refuses them.
    screen->contentItemClicked(static_cast<int>(screen->getCurrentTabIndex()), item);
    GuiTest::Flush();
  }
  // The rows the current screen builds: each "index|label|value|...|state".
  Strings Rows() {
    // Has the screen build its items into a fresh recording container and turns every create call
    // into one string. The container stays in the list member, where States and Calls read it and
    // where later updates by the screen are recorded as well. That is why some tests call this and
    // ignore the result.
    auto* screen = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter());
    if (screen == nullptr) return {"no list screen"};
    list = std::make_unique<GuiTest::RecordingContainer>();
    screen->createContentItems(list.get(), screen->getCurrentTabIndex());
    Strings rows;
    for (const auto& call : list->calls) {
      if (!call.function.startsWith(QLatin1String("create"))) continue;
      QStringList parts;
      for (const QVariant& argument : call.arguments) {
        const QString text = argument.toString();
        // Icon and picture addresses are left out, which keeps the expected rows to texts, switch
        // values and the state, as in "3|Leveling warning|Inactive|0".
        if (!text.startsWith(QLatin1String("qrc:")) && !text.startsWith(QLatin1String("file:"))) parts << text;
      }
      rows.push_back(parts.join(QLatin1Char('|')).toStdString());
    }
    return rows;
  }
  // The state each item was last given by the item-state calls, by index.
  std::map<int, int> States() {
    // Needs an earlier Rows call. The calls are walked in order and a later one overwrites an
    // earlier one, so the map ends with the last state given to each index.
    std::map<int, int> states;
    for (const auto& call : list->calls) {
      if (call.function == QLatin1String("updateSelectedItemStatus"))
        states[call.arguments.value(0).toInt()] = call.arguments.value(1).toInt();
    }
    return states;
  }
  // Gives the arguments of each recorded call to one function, in call order. Unlike Rows it
  // filters no argument, and it too needs Rows to have run first.
  Strings Calls(const char* function) {
    Strings found;
    for (const auto& call : list->calls) {
      if (call.function != QLatin1String(function)) continue;
      QStringList parts;
      for (const QVariant& argument : call.arguments) parts << argument.toString();
      found.push_back(parts.join(QLatin1Char('|')).toStdString());
    }
    return found;
  }
  // Looked up anew at each use because Confirm, Back and page changes alter which level is
  // current. The result is null if there is no current snapshot or it is of another type.
  static Snapshot* Level() { return dynamic_cast<Snapshot*>(Manager()->getCurrentParameterSnapshot()); }
  // Returns the message presenter calls still in the recorder, so a test clears the recorder just
  // before the step it wants to observe.
  Strings Messages() {
    Strings names;
    for (const std::string& call : calls.Starting("SCR_MessagePresenter_C::")) names.push_back(call);
    return names;
  }
  // Every text the raised messages show, joined.
  QString MessageTexts() const {
    QStringList texts;
    const QMetaObject* meta = notify->metaObject();
    // Walks the handler's own properties, skipping inherited ones, and collects strings and string
    // lists. A test can thus look for a text without knowing which property carries it. Counting
    // quotation marks in the result tells how many names were inserted, two marks for each.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      const QVariant value = meta->property(i).read(notify);
      if (value.typeId() == QMetaType::QString) texts << value.toString();
      if (value.typeId() == QMetaType::QStringList) texts << value.toStringList();
    }
    return texts.join(QLatin1Char('|'));
  }
  static void Type(HMI::SCR_RegularBasePresenter_C* screen, const std::string& text) {
    // Sends one key at a time, as a user would, so the length limit is applied at every character
    // and not to the text as a whole.
    for (char c : text) screen->alphaKeyHandle(QChar::fromLatin1(c));
  }
  static void TypeNumber(HMI::SCR_RegularBasePresenter_C* screen, const std::string& text) {
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  static bool Has(const Strings& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }

  QQmlApplicationEngine engine;
  // Null until the first Rows call and replaced by each further one.
  std::unique_ptr<GuiTest::RecordingContainer> list;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  HMI::SCR_KeyboardDataHandler_C* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  HMI::SCR_NotificationDataHandler_C* notify = HMI::SCR_NotificationDataHandler_C::Instance();
  int home{0};
};

// ---- The weighing options (304) and the levelling restriction (305) ----

TEST_F(WeighingProfileScreens, TheLevelingRowReadsTheRestrictionAndIsLockedUnderForcedBuiltInLeveling) {
  // Byte 0 of the stored pair switches the warning on, and byte 1 chooses optional (1) or forced
  // (0) levelling. The behaviour comes from the balance, where 2 means that levelling is forced by
  // the device.
  struct Row {
    Bytes stored;
    unsigned short behaviour;
    const char* row;
  };
  // The number at the end of a row is its state. Only the last case, with behaviour 2, expects 1,
  // the state that takes no touch.
  const Row rows[] = {{{0, 1}, 0, "3|Leveling warning|Inactive|0"},  // off, whatever byte 1 says
                      {{0, 0}, 1, "3|Leveling warning|Inactive|0"},
                      {{1, 1}, 1, "3|Leveling warning|Optional leveling|0"},
                      {{1, 0}, 2, "3|Leveling warning|Forced leveling|1"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.row);
    Answer(60123, row.stored);
    doubles.balance.script.inclination = row.behaviour;
    // Each pass leaves the settings and drops the snapshots, so that 304 builds its level from the
    // answers just scripted and not from those of the pass before.
    manager->showScreen(home, false);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    Go(304);
    EXPECT_TRUE(Has(Rows(), row.row));
    Click(3);
    // The click is delivered in all four cases. With behaviour 2 the presenter must stay on 304,
    // otherwise it opens the restriction page.
    EXPECT_EQ(manager->getCurrentScreenID(), row.behaviour == 2 ? 304 : 305);
  }
}

TEST_F(WeighingProfileScreens, WithoutUserManagementCalibrationExpiredIsNotAvailableAndKeepsItsStoredAction) {
  // A stored action of 1 is set so that the end of the test can show it was neither used nor
  // overwritten while user management is off.
  Answer(60124, {1});
  Go(304);
  // The row keeps state 0, which is touchable, because a click on it has to bring up the
  // explaining message.
  EXPECT_TRUE(Has(Rows(), "5|Calibration expired|Inactive|Not available|0"));
  calls.Clear();
  Click(5);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showCalibrationExpiredNotAvailiableScreen"});
  EXPECT_FALSE(Level()->isModified());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  Click(4);  // the calibration reminder off
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), home);
  // The exact list matters: the reminder is written, and the unavailable item 60124 must not
  // appear even though the row displays it as inactive.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60122 0"});
  EXPECT_EQ(Item(60124), Bytes{1});
}

TEST_F(WeighingProfileScreens, CalibrationExpiredTogglesOnlyForAUserWithTheQualityRight) {
  // With the right the row carries a switch value and state 0. Without it the switch value is
  // missing and the state is 1. Both passes start from a stored 0, so the toggle gives true in the
  // first and must leave false in the second.
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "with the right" : "without it");
    ASSERT_TRUE(
        GuiTest::LogInTester(true, right ? GuiTest::RightBytes{} : GuiTest::RightBytes{{kQualityManagement, 0}}));
    manager->showScreen(home, false);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    Answer(60124, {0});
    Go(304);
    EXPECT_TRUE(Has(Rows(), right ? "5|Calibration expired|Inactive|No action|false|0"
                                  : "5|Calibration expired|Inactive|No action|1"));
    Click(5);  // delivered even where the row takes no touch
    EXPECT_EQ(Level()->getCalibrationExpiredOnOff(), right);
    EXPECT_EQ(Level()->isModified(), right);
  }
}

TEST_F(WeighingProfileScreens, ConfirmWritesOnlyTheChangedSwitchesInTheSnapshotsOrder) {
  Go(304);
  (void)Rows();
  // The service reminder is clicked first but its setting 60120 is expected last, which shows that
  // the order of writing comes from the snapshot and not from the clicks.
  Click(6);  // the service reminder off
  Click(4);  // the calibration reminder off
  // Three clicks in all on item 4 leave it off. The snapshot must end up with one write for it,
  // not one per click.
  Click(4);
  Click(4);
  // The first edit also changes the top action bar to the type with the X button.
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), home);
  EXPECT_EQ(Writes(), (Strings{"SetUserSettingData 60122 0", "SetUserSettingData 60120 0"}));
}

TEST_F(WeighingProfileScreens, TheTopLevelsCommitNeedsTheGeneralSettingsRightAtConfirm) {
  Go(304);
  (void)Rows();
  Click(6);
  // The tester without the right logs in after the page was opened and the edit was made, so the
  // refusal can only come from a check made when Confirm is pressed.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kGeneralSettings, 0}}));
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 304);
  EXPECT_EQ(Writes(), Strings{});
  // The refused Confirm leaves the level modified, so the edit is still there.
  EXPECT_TRUE(Level()->isModified());
}

TEST_F(WeighingProfileScreens, AFailedCommitSaysSoAndKeepsTheEdits) {
  // Setting 60120 belongs to the service reminder, the item edited below, so it is the very write
  // of this commit that fails.
  doubles.settings.refusedWrites.insert(60120);
  Go(304);
  (void)Rows();
  Click(6);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 304);
  EXPECT_EQ(notify->BottomLevelMessageTextTop(), QStringLiteral("The settings could not be saved."));
  // The level must survive the failure. If it were dropped, the user's edit would be lost together
  // with the message.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  EXPECT_FALSE(Level()->getServiceReminderOnOff());
}

TEST_F(WeighingProfileScreens, TheRestrictionsRadiosFollowItsSwitchAndItsConfirmReachesLevelOne) {
  // Switch off, with optional levelling stored beneath it. The radios show that choice but are
  // greyed.
  Answer(60123, {0, 1});
  Go(304);
  Go(305);
  EXPECT_EQ(Rows(), (Strings{"0|Optional leveling|true|0", "1|Forced leveling|false|0"}));
  // State 3 for all items is the greyed look that goes with the switch being off.
  EXPECT_EQ(Calls("updateAllItemStatus"), Strings{"3"});
  auto* page = Current<HMI::SCR_WeighingOptionsOutLevelRestriPresenter_C>();
  page->contentTitleOnOffSwitch(true);
  // The row index is the reverse of the stored byte: row 0 is optional and stored as 1, row 1 is
  // forced and stored as 0. Choosing row 1 therefore gives optional == 0 below.
  page->contentItemClicked(kTab1, 1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 304);
  const auto restriction = Level()->getLevelingRestrictionsOption();
  EXPECT_EQ(restriction.warningOn, 1);
  EXPECT_EQ(restriction.optional, 0);
  // The row reads forced but stays touchable, because here the choice is the user's and the
  // balance's behaviour is still 0.
  EXPECT_TRUE(Has(Rows(), "3|Leveling warning|Forced leveling|0"));
}

// ---- The profile editor (306) ----

TEST_F(WeighingProfileScreens, AProfileInUseCannotBeSwitchedOffAndAnUnusedOneGreys) {
  Answer(60035, Usage(kWeighingApplication, 0x8, 0));  // application 3 has profile 2
  auto* editor = OpenEditor(kTab2);
  (void)Rows();
  calls.Clear();
  // The switch is refused because bit 3 of the second usage word is set. The profile stays active,
  // the level stays unmodified and only the message appears.
  editor->contentTitleOnOffSwitch(false);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showWeighingProfileInUseMessageScreen"});
  EXPECT_TRUE(MessageTexts().contains(QStringLiteral("\"10d\""))) << MessageTexts().toStdString();
  EXPECT_EQ(MessageTexts().count(QLatin1Char('"')), 4);  // the name and the one application
  EXPECT_TRUE(Level()->isWeighingProfileActivated(1));
  EXPECT_FALSE(Level()->isModified());
  // The title switch has to show on again, otherwise it would contradict the profile that is still
  // active.
  EXPECT_TRUE(data->GetContentOnoffChanged());

  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // The usage changes while the editor stays open and the next attempt succeeds, so usage is read
  // at the moment of switching and not once when the page opens.
  Answer(60035, Usage(kWeighingApplication, 0, 0));
  editor->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Level()->isWeighingProfileActivated(1));
  EXPECT_EQ(data->tabItem2Text(), QStringLiteral("Inactive"));
  EXPECT_FALSE(data->GetContentOnoffChanged());
  EXPECT_EQ(Calls("updateAllItemStatus"), (Strings{"0", "3"}));  // as built, then greyed
}

TEST_F(WeighingProfileScreens, TheFirstProfileHasNoSwitch) {
  auto* editor = OpenEditor();
  EXPECT_EQ(data->contentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  // The first profile's title offers no switch, yet the presenter must also ignore a switch call
  // that reaches it.
  editor->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Level()->isWeighingProfileActivated(0));
  EXPECT_FALSE(Level()->isModified());
}

TEST_F(WeighingProfileScreens, ACertificateStoredByServiceLocksTheMetrologicalItemsAgainstDeliveredClicks) {
  // Bytes 2 and 3 belong to the second profile, the pair that follows the two bytes of the first.
  Answer(40063, {0, 0, 1, 1, 0, 0});  // profile 2
  auto* editor = OpenEditor(kTab2);
  EXPECT_TRUE(editor->certificateLocked());
  const Strings rows = Rows();
  // Name and indicator keep state 0, while items 2 to 8 are locked.
  EXPECT_TRUE(Has(rows, "0|Name|10d|0"));
  EXPECT_TRUE(Has(rows, "1|Indicator|Inactive|0"));
  EXPECT_TRUE(Has(rows, "3|Environment|Standard|1"));
  EXPECT_TRUE(Has(rows, "7|Zero drift compensation|Inactive|1"));
  const auto states = States();
  for (int item = 2; item <= 8; ++item) EXPECT_EQ(states.at(item), kAN) << item;
  // Item 7 is missing here because it toggles in place and opens no page. Staying on 306 would
  // prove nothing for it, so its value is checked separately below.
  for (const int item : {2, 3, 4, 5, 6, 8}) {
    Click(item);
    EXPECT_EQ(manager->getCurrentScreenID(), 306) << item;
  }
  Click(7);
  EXPECT_FALSE(Level()->getZeroDriftCompensation(1));
  EXPECT_FALSE(Level()->isModified());
  Click(0);
  EXPECT_EQ(manager->getCurrentScreenID(), 307);
  // The value page learns which profile to edit from this index, so the editor must set it before
  // the page opens.
  EXPECT_EQ(data->tabIndexOfUpperScreen(), kTab2);
}

TEST_F(WeighingProfileScreens, ASingleReadabilityDropsItsRowAndTheOthersKeepTheirIndices) {
  doubles.settings.resolutions = std::vector<unsigned short>{1};
  OpenEditor();
  Strings indices;
  for (const std::string& row : Rows()) indices.push_back(row.substr(0, row.find('|')));
  // Index 6, the readability, is gone, and the zero drift and smallest net weight rows remain 7
  // and 8. Were they renumbered, clicks would reach the wrong item.
  EXPECT_EQ(indices, (Strings{"0", "1", "2", "3", "4", "5", "7", "8"}));
  Click(6);
  EXPECT_EQ(manager->getCurrentScreenID(), 306);
}

TEST_F(WeighingProfileScreens, ConfirmTellsWhichChangedProfileAwaitsASeriesAndStillSavesIt) {
  // 0x9 has bits 0 and 3 set. Both applications use the profile, but only application 0 gets a
  // stored series below.
  Answer(60035, Usage(kWeighingApplication, 0, 0x9));  // applications 0 and 3 have profile 3
  Store(51400, {1});                                   // application 0 holds a series
  auto* editor = OpenEditor(kTab3);
  (void)Rows();
  // The third profile is inactive in the store, so switching it on is the change that makes it
  // worth reporting.
  editor->contentTitleOnOffSwitch(true);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showWeighingProfileNotAppliedMessageScreen"});
  const QString texts = MessageTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("\"Profile 3\""))) << texts.toStdString();
  // The profile and the one application that holds a series, not the other user of it.
  EXPECT_TRUE(texts.contains(QStringLiteral("\"Weighing\"")));
  EXPECT_EQ(texts.count(QLatin1Char('"')), 4);
  // While the message is up the editor's level 2 is still the current one, yet level 1 already
  // holds the edit. The message informs and does not hold back the saving.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 2);
  EXPECT_TRUE(At<Snapshot>(1)->isWeighingProfileActivated(2));
}

TEST_F(WeighingProfileScreens, EmptyCalibrationDatesReadTodayAndTheSameDayAYearOnWithTwentyNinthFebruaryCut) {
  // The clock is set before the editor opens, since the dates of a profile without any are derived
  // from today.
  clock.seconds = k29February2028;
  Profile third = MakeProfile("Profile 3", true);
  third.bytes[Profile::kCalibrationOn] = 1;
  // The certificate is on but both dates are still the zeros from MakeProfile, which count as
  // empty.
  StoreProfile(2, third);
  auto* editor = OpenEditor(kTab3);
  const QString today = HMI::GUI_ScreenUtility_C::formatDateString(Date{29, 2, 2028});
  EXPECT_EQ(editor->calibrationText(HMI::CalibrationInfoItem_Date), today);
  // 29 February 2028 plus one year has no such day in 2029, so the day is cut to 28 and does not
  // roll over to 1 March.
  EXPECT_EQ(editor->calibrationText(HMI::CalibrationInfoItem_NextDate),
            HMI::GUI_ScreenUtility_C::formatDateString(Date{28, 2, 2029}));
}

TEST_F(WeighingProfileScreens, AnInvalidSmallestNetWeightUnitKeepsTheLaterTexts) {
  Profile first = MakeProfile("General", true);
  // With unit 40 the smallest net weight gets no text of its own. That text and the indicator's
  // keep the initial "default", while the name is still filled in.
  const uint32_t unit = 40;
  std::memcpy(first.bytes + Profile::kSmallestNetWeightUnit, &unit, sizeof unit);
  StoreProfile(0, first);
  auto* editor = OpenEditor();
  EXPECT_EQ(editor->valueText(HMI::WeighingProfileItem_SmallestNetWeight), QStringLiteral("default"));
  EXPECT_EQ(editor->valueText(HMI::WeighingProfileItem_Indicator), QStringLiteral("default"));
  EXPECT_EQ(editor->valueText(HMI::WeighingProfileItem_Name), QStringLiteral("General"));
}

// ---- The value pages (307, 310 to 313) ----

TEST_F(WeighingProfileScreens, TheEnvironmentListsOnlyTheOfferedValuesAndAClickOnTheSelectedOneChangesNothing) {
  // 0x6 has bits 1 and 2 set, so the list holds modes 1 and 2, and a row's index is the mode
  // itself.
  doubles.settings.environmentMask = 0x6;
  OpenEditor();
  Click(3);
  ASSERT_EQ(manager->getCurrentScreenID(), 310);
  EXPECT_EQ(Rows(), (Strings{"1|Stable|false|0", "2|Standard|true|0"}));
  // Mode 2 is already selected, so the click must not mark the level as modified and must not give
  // Confirm anything to save.
  Click(2);
  EXPECT_FALSE(Level()->isModified());
  Click(4);  // not offered
  EXPECT_FALSE(Level()->isModified());
  Click(1);
  EXPECT_TRUE(Level()->isModified());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 306);
  // After Confirm the current level is the editor's, so this shows that the value was handed down
  // from the page's own level.
  EXPECT_EQ(Level()->getEnvironmentMode(0), 1);
}

TEST_F(WeighingProfileScreens, AnEmptyReadabilityListShowsNoRowsAndSaysSo) {
  doubles.settings.resolutions = std::vector<unsigned short>{};
  OpenEditor();
  // The page is opened directly, so the profile it should edit has to be set by hand before the
  // call.
  data->set_tabIndexOfUpperScreen(kTab1);
  Go(313, false);
  // Captured around Rows alone, so that the text must come from building the items. The capture is
  // ended before the checks to let their output through.
  testing::internal::CaptureStdout();
  const Strings rows = Rows();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(rows, Strings{});
  EXPECT_NE(log.find("selecable weighing resolutions is empty!"), std::string::npos);
}

TEST_F(WeighingProfileScreens, TheTwentyThirdCharacterOfANameIsRefusedAndAnEmptyNameCannotBeConfirmed) {
  OpenEditor();
  Click(0);
  ASSERT_EQ(manager->getCurrentScreenID(), 307);
  auto* name = Current<HMI::SCR_WeighingProfileNamePresenter_C>();
  EXPECT_EQ(keys->alphaKeyboardInputHeadValue(), QStringLiteral("General"));
  EXPECT_TRUE(keys->AlphaKeyboardSaveButtonActive());  // the stored name as it opens
  // Key 2 of the input bar clears the field. An empty name switches the save button off, and
  // Confirm must then stay on the page too.
  name->inputBarKeyHandle(2);
  EXPECT_FALSE(keys->AlphaKeyboardSaveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 307);
  // Exactly 22 characters, A to V, which is the longest name accepted.
  Type(name, "ABCDEFGHIJKLMNOPQRSTUV");
  EXPECT_TRUE(keys->AlphaKeyboardSaveButtonActive());
  Type(name, "W");
  EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
  EXPECT_EQ(keys->alphaKeyBoardInputSubValue(), QStringLiteral("1...22 characters"));
  EXPECT_FALSE(keys->alphaKeyBoardInputValidationStatus());
  // The hint still reports the refused key, but the 22 characters in the field are valid, so
  // Confirm goes through.
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 306);
  std::string stored;
  Level()->getProfileName(0, stored);
  EXPECT_EQ(stored, "ABCDEFGHIJKLMNOPQRSTUV");
  EXPECT_TRUE(Has(Rows(), "0|Name|ABCDEFGHIJKLMNOPQRSTUV|0"));
}

// A catalogue with the factory's names of the profiles in French.
class FrenchProfileNames : public QTranslator {
 public:
  // Answers for one context and two source texts. For anything else it returns a null string, on
  // which Qt goes on to show the source text.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "HMI::ProfileRows") != 0) return {};
    if (qstrcmp(source, "General") == 0) return QStringLiteral("G\u00e9n\u00e9ral");
    if (qstrcmp(source, "Profile 3") == 0) return QStringLiteral("Profil 3");
    return {};
  }
  // No catalogue file is loaded, so the base class would report the translator as empty, and
  // installTranslator returns false for an empty one. The ASSERT in the test below needs true.
  bool isEmpty() const override { return false; }
};

TEST_F(WeighingProfileScreens, TheFactorysNamesShowInTheUsersLanguageAndAreStoredAsTheFactoryGaveThem) {
  FrenchProfileNames french;
  ASSERT_TRUE(QCoreApplication::installTranslator(&french));
  // Slot 1 gets the factory name of slot 0. It must show untranslated, because a name counts as
  // the factory's only in its own slot.
  StoreProfile(1, MakeProfile("General", true));  // a name a user gave the second slot
  auto* editor = OpenEditor();
  EXPECT_EQ(editor->valueText(HMI::WeighingProfileItem_Name), QStringLiteral("G\u00e9n\u00e9ral"));
  Click(0);
  ASSERT_EQ(manager->getCurrentScreenID(), 307);
  EXPECT_EQ(keys->alphaKeyboardInputHeadValue(), QStringLiteral("G\u00e9n\u00e9ral"));
  auto* name = Current<HMI::SCR_WeighingProfileNamePresenter_C>();
  name->inputBarKeyHandle(2);  // cleared and typed again as it was shown
  // The typed text equals the translated factory name, so on Confirm it has to be turned back into
  // "General" and not stored in French.
  for (const QChar c : QStringLiteral("G\u00e9n\u00e9ral")) name->alphaKeyHandle(c);
  EXPECT_TRUE(Level()->isModified());
  Press(kConfirm);  // the factory's name stays in the record and the exports
  ASSERT_EQ(manager->getCurrentScreenID(), 306);
  std::string stored;
  Level()->getProfileName(0, stored);
  EXPECT_EQ(stored, "General");
  // The editor was left for the name page and shown again, so its presenter is fetched anew.
  editor = Current<HMI::SCR_WeighingProfileTopLevelPresenter_C>();
  data->tabItemClicked(kTab2);
  GuiTest::Flush();
  EXPECT_EQ(editor->valueText(HMI::WeighingProfileItem_Name), QStringLiteral("General"));
  data->tabItemClicked(kTab3);
  GuiTest::Flush();
  EXPECT_EQ(editor->valueText(HMI::WeighingProfileItem_Name), QStringLiteral("Profil 3"));
  Click(0);
  ASSERT_EQ(manager->getCurrentScreenID(), 307);
  name = Current<HMI::SCR_WeighingProfileNamePresenter_C>();
  Type(name, "A");  // a name of the user's own, in French, is stored as typed
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 306);
  Level()->getProfileName(2, stored);
  // One extra letter makes it differ from the shown factory name. The text is then stored as it
  // stands on the screen, French part included.
  EXPECT_EQ(stored, "Profil 3A");
  // The same names wherever a profile is named: the lists of the applications' settings.
  EXPECT_EQ(HMI::ProfileRows::ShownName(0, QStringLiteral("General")), QStringLiteral("G\u00e9n\u00e9ral"));
  // Index -1 names no slot, so nothing is translated even though the text matches.
  EXPECT_EQ(HMI::ProfileRows::ShownName(-1, QStringLiteral("General")), QStringLiteral("General"));
  // Takes the French names out of the application object again, which other tests share. If an
  // ASSERT ends the test earlier, the destructor of QTranslator removes it.
  QCoreApplication::removeTranslator(&french);
}

// ---- The indicator (308, 309) ----

TEST_F(WeighingProfileScreens, AnIndicatorSwitchedOnWithoutTextWaitsForOneCharacterOnTheTextTab) {
  OpenEditor(kTab2);
  Click(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 308);
  auto* colour = Current<HMI::SCR_WeighingProfileTagColorPresenter_C>();
  colour->contentTitleOnOffSwitch(true);
  // The icon under tab 2 points to the text that is still missing. Until there is one, save is off
  // and Confirm stays on the page.
  EXPECT_FALSE(data->tabItem2BottomIcon().isEmpty());
  EXPECT_FALSE(data->saveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 308);
  // On this page tab 2 leads to the indicator's text on page 309, not to another profile.
  data->tabItemClicked(kTab2);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 309);
  auto* text = Current<HMI::SCR_WeighingProfileTagNamePresenter_C>();
  EXPECT_EQ(keys->alphaKeyBoardInputSubValue(), QStringLiteral("1...3 characters"));
  // The limit is three characters, so the D is refused and "ABC" remains.
  Type(text, "ABCD");
  EXPECT_EQ(text->text(), QStringLiteral("ABC"));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 306);
  std::string stored;
  Level()->getTagName(1, stored);
  EXPECT_EQ(stored, "ABC");
  // The switch was set on 308 and the text on 309, and a single Confirm brings both to the editor.
  EXPECT_TRUE(Level()->isTagOn(1));
}

TEST_F(WeighingProfileScreens, AColourClickOnTheChosenColourStillMarksTheLevel) {
  OpenEditor();
  Click(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 308);
  // Colour 0 is the chosen one already. Unlike the environment list, this page marks the level
  // even when the value stays the same.
  Click(0);
  EXPECT_TRUE(Level()->isModified());
  EXPECT_EQ(Level()->getTagColor(0), 0);
}

// ---- The smallest net weight (314, 315) ----

TEST_F(WeighingProfileScreens, TheSmallestNetWeightRangeFollowsTheReadabilityAndTheUnit) {
  // The lower end of the range is the step times the readability: 0.0001 x 1 gives 0.0001 with
  // four decimals, and 0.0001 x 10 gives 0.001 with three. The upper end is the 220 scripted for
  // the balance, shown with as many decimals.
  doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{0.0001, 4};
  doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{1.0, 4, 0, 220, 0, {}};
  struct Row {
    uint16_t readability;
    const char* hint;
  };
  for (const Row& row : {Row{1, "0.0001...220.0000"}, Row{10, "0.001...220.000"}}) {
    SCOPED_TRACE(row.hint);
    Profile first = MakeProfile("General", true);
    std::memcpy(first.bytes + Profile::kReadability, &row.readability, sizeof row.readability);
    first.bytes[Profile::kSmallestNetWeightOn] = 1;
    // Half a step of readability 10, a whole one of readability 1.
    std::memcpy(first.bytes + Profile::kSmallestNetWeight, "0.0005", 6);
    StoreProfile(0, first);
    manager->showScreen(home, false);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    OpenEditor();
    Click(8);
    ASSERT_EQ(manager->getCurrentScreenID(), 314);
    auto* value = Current<HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C>();
    EXPECT_EQ(value->rangeHint(), QString::fromLatin1(row.hint));
    // The stored 0.0005 is five steps of 0.0001 and valid. With readability 10 the step is 0.001,
    // so the same value lies below the range and between steps.
    const bool valid = row.readability == 1;
    EXPECT_EQ(value->checkCurrentValueValid(), valid);
    EXPECT_EQ(keys->numberKeyBoardInputValidationStatus(), valid);
    // The range appears under the input only when the value is invalid. For a valid one the line
    // stays empty.
    EXPECT_EQ(keys->numberKeyBoardInputSubValue(), valid ? QString() : QString::fromLatin1(row.hint));
  }
}

TEST_F(WeighingProfileScreens, AValueEndingInAPointIsStoredWithoutItAndAUnitChangeEmptiesIt) {
  doubles.settings.capture = GuiTest::ScriptedSettingAccess::Capture{0.01, 2};
  doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{1.0, 2, 0, 220, 0, {}};
  // The list holds g twice and also "-" and ct. The unit page is expected to show g once and to
  // leave out those two, with the unit number as row index, so mg is row 3.
  doubles.settings.selectableUnits[2] = {{25, "-"}, {0, "g"}, {0, "g"}, {1, "kg"}, {2, "ct"}, {3, "mg"}};
  Profile first = MakeProfile("General", true);
  first.bytes[Profile::kSmallestNetWeightOn] = 1;
  StoreProfile(0, first);
  OpenEditor();
  Click(8);
  ASSERT_EQ(manager->getCurrentScreenID(), 314);
  auto* value = Current<HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C>();
  TypeNumber(value, "12.");
  std::string stored;
  Level()->getSmallestNetWeightValue(0, stored);
  EXPECT_EQ(stored, "12");
  // Key 0 of the input bar opens the unit page here.
  value->inputBarKeyHandle(0);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 315);
  EXPECT_EQ(Rows(), (Strings{"0|g|true|0", "1|kg|false|0", "3|mg|false|0"}));
  Click(3);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 314);
  value = Current<HMI::SCR_WeighingProfileSmallestNetWeightPresenter_C>();
  // A number entered in grams would mean something else in milligrams, so the value is emptied and
  // the range is shown for the new unit.
  EXPECT_EQ(value->text(), QString());
  EXPECT_EQ(keys->numberKeyBoardInputSubValue(), value->rangeHint());
  EXPECT_EQ(Level()->getSmallestNetWeightUnit(0), 3U);
  Press(kConfirm);  // an empty value with the switch on is not confirmed
  EXPECT_EQ(manager->getCurrentScreenID(), 314);
  // With the switch off an empty value no longer matters, and the same Confirm is accepted.
  value->contentTitleOnOffSwitch(false);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 306);
  EXPECT_FALSE(Level()->isSmallestNetWeightOn(0));
}

// ---- The calibration certificate (316 to 319) ----

TEST_F(WeighingProfileScreens, SwitchingTheCertificateOnAsksForAnIdAndOverwritesBothDates) {
  Profile first = MakeProfile("General", true);
  // Old dates are stored so that the test can see them replaced. Had they been empty, it could not
  // tell overwriting from filling in.
  const Date old{3, 4, 2021};
  std::memcpy(first.bytes + Profile::kCalibrationDate, &old, sizeof old);
  std::memcpy(first.bytes + Profile::kNextCalibrationDate, &old, sizeof old);
  StoreProfile(0, first);
  OpenEditor();
  Click(2);
  ASSERT_EQ(manager->getCurrentScreenID(), 316);
  auto* id = Current<HMI::SCR_WeighingProfileCalibrationIDPresenter_C>();
  id->contentTitleOnOffSwitch(true);
  EXPECT_EQ(keys->alphaKeyBoardInputSubValue(), QStringLiteral("1...32 characters"));
  EXPECT_FALSE(keys->AlphaKeyboardSaveButtonActive());
  Date date{};
  Level()->getWeighingProfileCalibrationDate(0, date);
  // 15 June 2027 is the fixture clock's today. The next date is set to the same day one year
  // later.
  EXPECT_EQ(date.day, 15);
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.year, 2027);
  Level()->getWeighingProfileNextCalibrationDate(0, date);
  EXPECT_EQ(date.year, 2028);
  // The ID is still empty, so Confirm has to stay on the page although the dates are already
  // filled in.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 316);
  // Exactly 32 characters, the longest ID accepted. The D that follows is refused and leaves the
  // text unchanged.
  Type(id, std::string(32, 'C'));
  EXPECT_TRUE(keys->AlphaKeyboardSaveButtonActive());
  Type(id, "D");
  EXPECT_EQ(id->text(), QString(32, QLatin1Char('C')));
  EXPECT_EQ(keys->alphaKeyBoardInputSubValue(), QStringLiteral("1...32 characters"));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 306);
  EXPECT_TRUE(Level()->isWeighingProfileCalibrationOnOff(0));
}

TEST_F(WeighingProfileScreens, TheDatesPageMarksAMissingIdAndRefusesConfirm) {
  OpenEditor();
  // Both indices are set before the page opens: the first says which profile is edited, the second
  // that the page starts on the next calibration date.
  data->set_tabIndexOfUpperScreen(kTab1);
  data->setTabIndex(kTab3);
  Go(318, false);
  auto* dates = Current<HMI::SCR_WeighingProfileCalibrationDatePresenter_C>();
  EXPECT_EQ(dates->tab(), kTab3);
  EXPECT_EQ(data->contentTitleMainText(), QStringLiteral("Next calibration date"));
  // The stored profile has no ID. The icon on tab 1 shows where it is missing, and save stays off
  // on the dates page as well.
  EXPECT_FALSE(data->tabItem1BottomIcon().isEmpty());
  EXPECT_FALSE(data->saveButtonActive());
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 318);
}

TEST_F(WeighingProfileScreens, TheMessagesDatesPageOpensOnTheNextDateAndAppliesAtOnceWithTheQualityRight) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "with the right" : "without it");
    ASSERT_TRUE(
        GuiTest::LogInTester(true, right ? GuiTest::RightBytes{} : GuiTest::RightBytes{{kQualityManagement, 0}}));
    Profile second = MakeProfile("10d", true);
    second.bytes[Profile::kCalibrationOn] = 1;
    // An ID is needed here, because without one the page would refuse Confirm for that reason and
    // the check of the right would not be reached.
    std::memcpy(second.bytes + Profile::kCalibrationId, "C-1", 3);
    const Date next{1, 6, 2028};
    std::memcpy(second.bytes + Profile::kNextCalibrationDate, &next, sizeof next);
    StoreProfile(1, second);
    manager->showScreen(home, false);
    GuiTest::Flush();
    Manager()->dropParameterSnapshotArray();
    // As the calibration message's action opens it.
    data->set_tabIndexOfUpperScreen(kTab2);
    Go(319, false);
    data->tabItemClicked(kTab3);
    GuiTest::Flush();
    auto* dates = Current<HMI::SCR_WeighingProfileCalibrationDatePresenter_C>();
    ASSERT_EQ(dates->tab(), kTab3);
    // Opened without the weighing options or the editor beneath it, the page holds level 1 itself.
    // Its Confirm therefore writes to the store at once.
    EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
    // The third picker is the year, so one step takes 2028 to 2029.
    dates->handlePickerKeyClicked(GUI_QMLDefinitions_C::QML_PickerIndex_E_3,
                                  GUI_QMLDefinitions_C::QML_PickerKey_E_Increase);
    calls.Clear();
    Press(kConfirm);
    if (right) {
      EXPECT_EQ(manager->getCurrentScreenID(), home);
      Date stored{};
      // Read from the store, since the snapshot would show the new year even if nothing had been
      // written.
      std::memcpy(&stored, StoredProfile(1).bytes + Profile::kNextCalibrationDate, sizeof stored);
      EXPECT_EQ(stored.year, 2029);
    } else {
      EXPECT_EQ(manager->getCurrentScreenID(), 319);
      // Without the right no array write may be attempted, not even one that fails.
      EXPECT_EQ(calls.Starting("UpdateArraySettingData"), Strings{});
    }
  }
}

TEST_F(WeighingProfileScreens, AFailedApplyOfTheMessagesDatesPageSaysSoAndKeepsLevelOne) {
  Profile second = MakeProfile("10d", true);
  second.bytes[Profile::kCalibrationOn] = 1;
  std::memcpy(second.bytes + Profile::kCalibrationId, "C-1", 3);
  StoreProfile(1, second);
  // Refuses the write of slot 1 only, the profile that this page edits.
  doubles.settings.refusedArrayWrites.insert({kProfiles, 1});
  data->set_tabIndexOfUpperScreen(kTab2);
  Go(319, false);
  data->tabItemClicked(kTab3);
  GuiTest::Flush();
  auto* dates = Current<HMI::SCR_WeighingProfileCalibrationDatePresenter_C>();
  // A change is needed, otherwise Confirm would have nothing to write and the refusal would not
  // come into play.
  dates->handlePickerKeyClicked(GUI_QMLDefinitions_C::QML_PickerIndex_E_3,
                                GUI_QMLDefinitions_C::QML_PickerKey_E_Increase);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 319);
  EXPECT_EQ(notify->BottomLevelMessageTextTop(), QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  // Fatal, because the next line uses the pointer.
  ASSERT_NE(Level(), nullptr);
  EXPECT_TRUE(Level()->isModified());
}

TEST_F(WeighingProfileScreens, BackOnTheMessagesIdPageDiscardsAndEndsOnTheWorkScreen) {
  data->set_tabIndexOfUpperScreen(kTab1);
  Go(317, false);
  auto* id = Current<HMI::SCR_WeighingProfileCalibrationIDPresenter_C>();
  id->contentTitleOnOffSwitch(true);
  // The switch and one character give Back something to discard.
  Type(id, "X");
  calls.Clear();
  Press(kBack);
  EXPECT_EQ(manager->getCurrentScreenID(), home);
  EXPECT_EQ(calls.Starting("UpdateArraySettingData"), Strings{});
  // The missing write call and the unchanged switch in the store are checked separately, so a
  // change that reached the store by another way would show as well.
  EXPECT_EQ(StoredProfile(0).bytes[Profile::kCalibrationOn], 0);
}

}  // namespace
}  // namespace SnapshotTest
