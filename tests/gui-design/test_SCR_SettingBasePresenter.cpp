// The setting-screen base over a recording fake area and the recording setting access,
// through the real screen manager and its QML root: positioning the snapshot manager,
// the action bar and save menu, Confirm, Back, Cancel and Home, a refused commit and
// the sorting of file names.

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlApplicationEngine>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SnapshotFake.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace {

using GuiTest::FakeArea;
using GuiTest::FakeSnapshot;
using GuiTest::kFakeItem;
using HMI::GUI_QMLDefinitions_C;
using HMI::GUI_ScreenManager_C;
using HMI::SCR_RegularScreenDataHandler_C;
using Strings = std::vector<std::string>;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;

// A setting screen of the fake area: an edit writes `edit` into its snapshot.
class EditScreen : public HMI::SCR_SettingBasePresenter_C {
 public:
  // Takes the lowest flag before the type, the reverse of the base constructor, so tests can set
  // the flag and leave the type at its default.
  EditScreen(int page, unsigned char level, bool lowest = false,
             HMI::SettingsType_E type = HMI::SettingsType_E_Application)
      : SCR_SettingBasePresenter_C(page, level, type, lowest) {}
  void saveInSnapshot() override {
    // The cast relies on the fake area, which creates the snapshots as FakeSnapshot. A screen
    // without a settings area has none, hence the test for null.
    if (auto* snapshot = static_cast<FakeSnapshot*>(m_pCurrentSnapshot.get())) snapshot->setValue(edit);
  }
  // Zero means that all values are valid; another result makes Confirm refuse and keep the screen.
  int checkAllValuesValid() override { return allValid; }
  // Decides whether the save button is active when the action bar is set.
  bool checkCurrentValueValid() override { return currentValid; }
  int edit{0};
  int allValid{0};
  bool currentValid{true};
};

// Puts setting screens on the real screen manager above page 57. The snapshot manager and the
// message presenter are shared instances, so their state has to be cleared between tests.
class SettingScreens : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.Reset();
    doubles.settings.items[kFakeItem] = {7};
    // Writes to this item appear in the call record, as "SetUserSettingData 61990 21" for a value
    // of 21.
    doubles.settings.recordedWrites.insert(kFakeItem);
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // Page 57 is the page beneath, to which Confirm, Back and an unasked Cancel are expected to
    // return.
    manager->showScreen(57, true);
    GuiTest::Flush();
    // Drops what the start-up recorded, so a test sees its own calls.
    calls.Clear();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Snapshots outlive the screens in the shared manager and would otherwise reach the next test.
    // They are dropped while the fake area still exists.
    snapshots->dropParameterSnapshotArray();
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // A setting screen made current and opened on the page; the screen manager owns it.
  EditScreen* Open(unsigned char level, bool lowest = false, int page = 84) {
    // The manager deletes the screen when it is left, so the returned pointer must not be used
    // after a key press that closes the page.
    auto* screen = new EditScreen(page, level, lowest);
    manager->setCurrentScreen(page, screen);
    // The screen has to be current before this call, which brings the snapshot manager to its
    // level and loads its snapshot.
    screen->initializeData();
    return screen;
  }
  void Press(Key key) {
    manager->onGlobalKeyPress(key);
    // Runs the queued screen changes, so a test can check the outcome directly after the key.
    GuiTest::Flush();
  }
  struct Bar {
    int top, center, color, bottom;
    bool operator==(const Bar&) const = default;
  };
  // The order must match the fields of Bar. All four are ints, so a swapped pair would still
  // compile and only the comparisons would fail.
  Bar Shown() const {
    return {data->GetActionBarTopTypeChanged(), data->GetActionBarCenterTypeChanged(),
            data->GetActionBarBottomColorChanged(), data->GetActionBarBottomTypeChanged()};
  }

  // The page behind the screens and the one stacked over it stand in as plain pages.
  const GuiTest::StubPage unitPage{57, 434};
  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  // Members are destroyed in reverse order, so the engine declared below goes before this area.
  FakeArea area;
  QQmlApplicationEngine engine;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  HMI::SCR_SnapshotManager_C* snapshots = HMI::SCR_SnapshotManager_C::Instance();
  SCR_RegularScreenDataHandler_C* data = SCR_RegularScreenDataHandler_C::Instance();
};

constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr Key kCancel = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;

TEST_F(SettingScreens, OpeningBringsTheManagerToTheScreensLevel) {
  Open(1);
  calls.Clear();
  auto* deep = Open(3);
  // The numbers in the record are one above the level: "snap3" is level 2 and "snap4" level 3.
  // Going from level 1 to 3 creates the skipped level 2 as well, since each level is loaded from
  // the one beneath.
  EXPECT_EQ(calls.Starting("snap"), (Strings{"snap3 new", "snap3 load from 2", "snap4 new", "snap4 load from 3"}));
  EXPECT_EQ(snapshots->getCurrentSnapshotLevel(), 3);
  EXPECT_EQ(deep->currentSnapshot(), FakeArea::At(3));

  calls.Clear();
  auto* top = Open(1);
  // Returning to a lower level creates and loads nothing; only the current level moves.
  EXPECT_EQ(calls.Starting("snap"), Strings{});
  EXPECT_EQ(snapshots->getCurrentSnapshotLevel(), 1);
  EXPECT_NE(FakeArea::At(3), nullptr);  // kept for reuse
  EXPECT_EQ(top->currentSnapshot(), FakeArea::At(1));
}

TEST_F(SettingScreens, AViewOnlyScreenReloadsTheStoreEveryTime) {
  Open(0);
  // Changes the stored value behind the screen's back, from the 7 of the set-up to 12.
  doubles.settings.items[kFakeItem] = {12};
  calls.Clear();
  auto* again = Open(0);
  // Level 0 is "snap1". It is dropped and loaded again without a "new", so the existing object is
  // reused with fresh data from the store.
  EXPECT_EQ(calls.Starting("snap"), (Strings{"snap1 drop", "snap1 load"}));
  EXPECT_EQ(static_cast<FakeSnapshot*>(again->currentSnapshot())->value(), 12);
}

// A result page or an identification editor edits no settings (area 0): opening it loads
// nothing and logs no missing snapshot, whatever area was open before; the manager sits at
// its level, so an editor's edit still shows the save menu of its level.
TEST_F(SettingScreens, AScreenOfNoSettingsAreaLoadsNoSnapshotAndLogsNoFailure) {
  const struct Row {
    unsigned char level;
    Bar afterEdit;
  } rows[] = {{0, {2, 0, 1, 10}}, {1, {3, 0, 1, 5}}};
  // The two rows differ in what an edit does to the bar: level 0 leaves the preset values, level 1
  // shows its save menu.
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.level));
    Open(1);
    // Leaves snapshots of the application area at levels 1 and 2, so that a wrongly kept one would
    // be noticed.
    Open(2);
    data->SetActionBarTopTypeChanged(2);
    data->SetActionBarCenterTypeChanged(0);
    data->SetActionBarBottomColorChanged(1);
    data->SetActionBarBottomTypeChanged(10);
    calls.Clear();
    // Built by hand and not with Open, because the type has to be None and the log of
    // initializeData must be captured.
    auto* screen = new EditScreen(84, row.level, false, HMI::SettingsType_E_None);
    manager->setCurrentScreen(84, screen);
    const std::string log = BusinessTest::Captured([&] { screen->initializeData(); });
    EXPECT_EQ(log.find("Snapshot is null!"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    EXPECT_EQ(screen->currentSnapshot(), nullptr);
    EXPECT_EQ(snapshots->getParameterSnapshotType(), HMI::SettingsType_E_None);
    EXPECT_EQ(snapshots->getCurrentSnapshotLevel(), row.level);
    // Changing the area may free the earlier snapshots but must not create, load or drop one.
    for (const std::string& call : calls.Starting("snap")) EXPECT_TRUE(call.ends_with(" delete")) << call;
    screen->valueChanged();
    EXPECT_EQ(Shown(), row.afterEdit);
  }
}

TEST_F(SettingScreens, OnlyTheLevelOneSaveWrites) {
  Open(1);
  auto* deep = Open(2);
  deep->edit = 21;
  deep->valueChanged();
  Press(kConfirm);
  // Confirm on level 2 hands the value 21 to the level 1 snapshot and closes the page. The store
  // sees no write.
  EXPECT_EQ(manager->getCurrentScreenID(), 57);
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});
  EXPECT_EQ(FakeArea::At(1)->value(), 21);

  manager->showScreen(434, true);  // a stand-in page stacked over 57
  GuiTest::Flush();
  auto* top = Open(1, false, 85);
  // This screen was not edited itself. Its snapshot counts as modified because of the value
  // confirmed on level 2, and that is what makes Confirm save here.
  EXPECT_TRUE(top->currentSnapshot()->isModified());
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{"SetUserSettingData 61990 21"});
  // After a successful save the level 1 snapshot is freed, so a pointer to it taken earlier is no
  // longer valid.
  EXPECT_EQ(FakeArea::At(1), nullptr);
  EXPECT_EQ(manager->getCurrentScreenID(), 434);
}

TEST_F(SettingScreens, ConfirmWithoutAChangeDiscardsAndNeverSaves) {
  Open(1);
  Open(2);
  calls.Clear();
  Press(kConfirm);
  // Without a change, Confirm acts like Back: the snapshot of level 2 is dropped, and level 1
  // receives nothing.
  EXPECT_EQ(calls.Starting("snap"), Strings{"snap3 drop"});
  EXPECT_EQ(manager->getCurrentScreenID(), 57);
}

TEST_F(SettingScreens, AnInvalidValueKeepsTheScreenWithTheSaveButtonOff) {
  auto* screen = Open(1);
  screen->edit = 3;
  screen->valueChanged();
  EXPECT_TRUE(data->saveButtonActive());
  // Fails the check over all values after a valid edit, so the refusal comes from Confirm and not
  // from the edit.
  screen->allValid = 1;
  calls.Clear();
  Press(kConfirm);
  EXPECT_FALSE(data->saveButtonActive());
  EXPECT_EQ(manager->getCurrentScreenID(), 84);
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});
  // The refused edit stays in the snapshot, so the user can correct it and confirm again.
  EXPECT_TRUE(FakeArea::At(1)->isModified());
}

TEST_F(SettingScreens, TheActionBarAndTheSaveMenuFollowLevelLowestAndChange) {
  const struct Row {
    int level;
    bool lowest;
    bool modified;
    Bar bar;
  } rows[] = {
      {1, false, false, {2, 0, 1, 10}}, {2, false, false, {1, 0, 1, 10}}, {2, true, false, {1, 0, 0, 3}},
      {1, false, true, {3, 0, 1, 5}},   {2, false, true, {3, 0, 1, 10}},  {3, true, true, {3, 0, 0, 3}},
      {0, false, true, {2, 0, 1, 10}},  // level 0 shows no save menu: the bar stays as it was
  };
  for (const Row& row : rows) {
    // Packs the row into one number for the failure message: level 3, lowest and modified reads
    // 311.
    SCOPED_TRACE(row.level * 100 + row.lowest * 10 + row.modified);
    // Without this, snapshots and edits of the row before would carry over and change which menu
    // appears.
    snapshots->dropParameterSnapshotArray();
    // Presets the bar to {2, 0, 1, 10}, the values the level 0 row expects to find untouched.
    data->SetActionBarTopTypeChanged(2);
    data->SetActionBarCenterTypeChanged(0);
    data->SetActionBarBottomColorChanged(1);
    data->SetActionBarBottomTypeChanged(10);
    // Opens the levels beneath first, as a user would reach them. For levels 0 and 1 the loop does
    // nothing.
    for (int level = 1; level < row.level; ++level) Open(static_cast<unsigned char>(level));
    auto* screen = Open(static_cast<unsigned char>(row.level), row.lowest);
    if (row.modified) {
      screen->edit = 50;
      screen->valueChanged();
    } else {
      // Without an edit the normal set-up draws the bar; with one, valueChanged does.
      screen->setupScreen();
    }
    EXPECT_EQ(Shown(), row.bar);
  }

  // The save button follows the validity hooks.
  snapshots->dropParameterSnapshotArray();
  auto* screen = Open(1);
  screen->currentValid = false;
  // Setting the bar asks the validity hook again, so the button follows a changed answer without a
  // new edit.
  screen->setActionBar();
  EXPECT_FALSE(data->saveButtonActive());
  screen->currentValid = true;
  screen->setActionBar();
  EXPECT_TRUE(data->saveButtonActive());

  // Without a snapshot the bar stays as it was.
  auto* none = new EditScreen(84, 1);  // not opened
  manager->setCurrentScreen(84, none);
  // Four differs from the top types used in the rows above, so finding it afterwards shows that
  // nothing was written.
  data->SetActionBarTopTypeChanged(4);
  const std::string log = BusinessTest::Captured([&] { none->setActionBar(); });
  EXPECT_NE(log.find("m_pCurrentSnapshot is null, function: setActionBar"), std::string::npos) << log;
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), 4);
}

// Levels 0 and 1 refuse the flag with a log line, and level 2 upwards accept it. Clearing it is
// accepted everywhere and logs nothing.
TEST_F(SettingScreens, TheLowestLevelFlagIsRefusedOnTopLevelScreens) {
  const struct {
    int level;
    bool flag;
    bool kept;
  } rows[] = {{0, true, false}, {1, true, false},  {2, true, true},
              {14, true, true}, {1, false, false}, {3, false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    // These screens live on the stack and are not handed to the screen manager, which would delete
    // them.
    EditScreen screen(84, static_cast<unsigned char>(row.level), false);
    const std::string log = BusinessTest::Captured([&] { screen.setLowestLevel(row.flag); });
    // getLowestLevel also looks at the manager's current level, so that is raised above 1 to make
    // the stored flag visible.
    snapshots->setCurrentSnapshotLevel(2);
    EXPECT_EQ(screen.getLowestLevel(), row.kept);
    const bool refused = row.flag && !row.kept;
    EXPECT_EQ(log.find("and should be top level not lowest level") != std::string::npos, refused) << log;
    // The level belongs to the shared manager and is put back for the next row.
    snapshots->setCurrentSnapshotLevel(0);
  }
  EditScreen lowest(84, 2, true);
  lowest.setLowestLevel(false);
  snapshots->setCurrentSnapshotLevel(2);
  EXPECT_FALSE(lowest.getLowestLevel());
  snapshots->setCurrentSnapshotLevel(1);
  EditScreen atOne(84, 2, true);
  EXPECT_FALSE(atOne.getLowestLevel());  // needs the manager above level 1
  snapshots->setCurrentSnapshotLevel(0);
}

// Cancel on an ordinary screen asks first, even with nothing edited. On a lowest screen at level 2
// it discards the edit at once and leaves.
TEST_F(SettingScreens, CancelAsksUnlessALowestScreenIsDeep) {
  Open(1, false);
  calls.Clear();
  Press(kCancel);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"),
            Strings{"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 1 0"});
  EXPECT_EQ(manager->getCurrentScreenID(), 84);

  auto* deep = Open(2, true);
  deep->edit = 9;
  deep->valueChanged();
  calls.Clear();
  Press(kCancel);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"), Strings{});
  // Only the level 2 snapshot goes; level 1 beneath keeps its data.
  EXPECT_EQ(calls.Starting("snap"), Strings{"snap3 drop"});
  EXPECT_EQ(manager->getCurrentScreenID(), 57);
}

TEST_F(SettingScreens, BackDiscardsTheLevel) {
  Open(1);
  auto* deep = Open(2);
  deep->edit = 4;
  deep->valueChanged();
  calls.Clear();
  Press(kBack);
  EXPECT_EQ(calls.Starting("snap"), Strings{"snap3 drop"});
  // The edit of 4 was made on level 2, so once that level is dropped the manager finds nothing
  // modified.
  EXPECT_FALSE(snapshots->isSnapshotDataModified());
  EXPECT_EQ(manager->getCurrentScreenID(), 57);
}

TEST_F(SettingScreens, HomeAsksWithAnEditAndOtherwiseDropsAll) {
  auto* screen = Open(1);
  screen->edit = 2;
  screen->valueChanged();
  calls.Clear();
  screen->handleHomeKey();
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"),
            Strings{"SCR_MessagePresenter_C::showConfirmDiscardToHomeMessageScreen"});
  // While the question is open nothing may be dropped, since the user can still decide to stay.
  EXPECT_NE(FakeArea::At(1), nullptr);
  EXPECT_EQ(manager->getCurrentScreenID(), 84);

  // Throws the edit away directly, in place of an answer to the question, so the next screen opens
  // unmodified.
  snapshots->discardCurrentParameterData();
  auto* clean = Open(1);
  calls.Clear();
  clean->handleHomeKey();
  GuiTest::Flush();
  // A clean Home frees the whole stack down to level 0 and leaves no settings area selected.
  EXPECT_EQ(FakeArea::At(0), nullptr);
  EXPECT_EQ(snapshots->getParameterSnapshotType(), HMI::SettingsType_E_None);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::"), Strings{});
  EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication 0"});  // the way home
}

TEST_F(SettingScreens, ARefusedCommitStaysWithTheSaveMenuAndConfirmTriesAgain) {
  auto* screen = Open(1);
  screen->edit = 33;
  screen->valueChanged();
  // Makes the setting access refuse the write. The screen must then stay open with the edit
  // intact.
  doubles.settings.writeResult = 0;
  Press(kConfirm);
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
  EXPECT_EQ(manager->getCurrentScreenID(), 84);
  EXPECT_EQ(Shown(), (Bar{3, 0, 1, 5}));
  EXPECT_TRUE(messages->isLevelVisible(HMI::kMsgLevelBottom));
  EXPECT_EQ(messages->actionInfo(HMI::kMsgLevelBottom).msgScreenSerialNumber, 189);
  EXPECT_EQ(notify->BottomLevelMessageTextTop(), QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(notify->BottomLevelMessageScreenActionBarBottomType(),
            GUI_QMLDefinitions_C::QML_MsgActionBarBottom_Confirm);
  EXPECT_EQ(notify->BottomLevelMessageShowFormatType(), 0);
  // The snapshot keeps 33 and its modified mark. Without both, the second Confirm would have
  // nothing to write.
  EXPECT_EQ(FakeArea::At(1)->value(), 33);
  EXPECT_TRUE(FakeArea::At(1)->isModified());

  messages->actionBarKeyEvent(GUI_QMLDefinitions_C::QML_MsgActionBarBottom_Confirm);  // Confirm closes
  EXPECT_FALSE(messages->isVisible());

  doubles.settings.writeResult = 1;
  calls.Clear();
  Press(kConfirm);
  // The second Confirm writes the value without a new edit, and only this success closes the page.
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{"SetUserSettingData 61990 33"});
  EXPECT_EQ(manager->getCurrentScreenID(), 57);
  EXPECT_FALSE(messages->isVisible());
}

// A list page's set-up runs queued after its completion handler; Home (the confirmed
// discard) or a logout may drop every snapshot in between, leaving the page or, while
// the application switch Home asked for is on its way, keeping it current. The set-up
// then reads no freed snapshot (AddressSanitizer watches) and sets up no page but the
// one that completed.
TEST_F(SettingScreens, ADropBetweenLoadAndDeferredSetUpLeavesNoDanglingSnapshot) {
  const uint32_t current = HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->getCurrentApplication();
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  // The order is used: run % 3 picks the case and Logout is 2. Run 2 is also the first logout, so
  // run 0 is the only Home that ends on page 57; later ones end on 219.
  enum Drop { HomeLeaves, HomeStays, Logout };
  constexpr int kRuns = 1000;
  int stayed = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Drop drop = static_cast<Drop>(run % 3);
    manager->showScreen(57, true);
    GuiTest::Flush();
    // With a last application other than the current one, Home has to request a switch and the
    // page stays until it arrives. With the same one, the page is left directly.
    doubles.balance.script.lastRealApplication = drop == HomeStays
                                                     ? BalanceBusiness::APP_TYPE_PIECE_COUNTING
                                                     : static_cast<BalanceBusiness::APP_ApplicationType_E>(current);
    // A QPointer turns null when the manager deletes the screen, which lets the checks below ask
    // whether the page is still there.
    QPointer<EditScreen> screen(Open(1));
    screen->edit = run % 7 + 1;
    screen->valueChanged();
    ASSERT_NE(screen->currentSnapshot(), nullptr);
    QObject container;
    calls.Clear();
    // Queues the set-up of the completed page. It must not run before the drop below, so there is
    // no Flush in between.
    manager->onQmlCompleted(&container);
    if (drop == Logout) {
      screen->processCustomEvent(HMI::UpdateMessage_E_LogoutState);
    } else {
      messages->showConfirmDiscardToHomeMessageScreen();
      manager->onMessageScreenKeyPress(2);  // its Confirm: drop with reset, then Home
    }
    // The queued set-up runs here, after the snapshots are gone, and its log lines tell which way
    // it took.
    std::string log = BusinessTest::Captured([] { GuiTest::Flush(); });
    EXPECT_EQ(snapshots->snapshotAt(1), nullptr) << run;
    if (drop == HomeStays) {
      // Still current until the switch arrives; its set-up finds no snapshot.
      ASSERT_FALSE(screen.isNull()) << run;
      EXPECT_EQ(manager->getCurrentScreenPresenter(), screen.data()) << run;
      // The page is still alive, so its own pointer must have been cleared; a stale one would be
      // read by the set-up that has just run.
      EXPECT_EQ(screen->currentSnapshot(), nullptr) << run;
      EXPECT_NE(log.find("m_pCurrentSnapshot is null, function: setActionBar"), std::string::npos) << run << log;
      EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication 1"}) << run;
      ++stayed;
    } else {
      EXPECT_TRUE(screen.isNull()) << run;
      // The logout shows the login; Home the bottom of the stack, which a logout before
      // left at the login.
      EXPECT_EQ(manager->getCurrentScreenID(), drop == Logout || run >= Logout ? 219 : 57) << run;
      // The page was deleted before its set-up came up in the queue, and the log line shows that
      // it was skipped.
      EXPECT_NE(log.find("set-up of a page already left, skipped"), std::string::npos) << run << log;
    }
    messages->hideAll();
    // Stops at the first failing run, as the later ones would repeat the same failure many times.
    if (HasFailure()) break;
  }
  // Of the runs 0 to 999, those with remainder 1 number 333, which is 1000 / 3 in whole numbers.
  // This proves that the staying case was really reached.
  EXPECT_EQ(stayed, kRuns / 3);
}

TEST_F(SettingScreens, FileNamesSortDescendingByNumberWithoutCase) {
  std::vector<std::string> names{"a1", "A9", "a10"};
  HMI::SCR_SettingBasePresenter_C::getSortedFileName(names);
  // Digits are compared as a number, so 10 comes before 9 and 9 before 1. Compared as text, "a10"
  // would stand next to "a1".
  EXPECT_EQ(names, (Strings{"a10", "A9", "a1"}));
  names = {"bundle1", "Bundle9", "bundle10", "Ärger", "ärger2", ""};
  HMI::SCR_SettingBasePresenter_C::getSortedFileName(names);
  // Case is ignored for "Ä" too, so the longer "ärger2" comes before "Ärger". An empty name is
  // allowed and sorts last.
  EXPECT_EQ(names, (Strings{"ärger2", "Ärger", "bundle10", "Bundle9", "bundle1", ""}));
  std::string a = "X2", b = "x10";
  // The function answers whether the first name goes before the second: 10 is greater than 2, so
  // "x10" precedes "X2" and not the other way round.
  EXPECT_FALSE(HMI::sortFunction(a, b));
  EXPECT_TRUE(HMI::sortFunction(b, a));
}

}  // namespace
