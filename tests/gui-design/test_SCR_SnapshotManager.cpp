// The snapshot manager with a recording fake area: loading, saving, discarding and
// dropping across the levels, the area table's empty rows, a failed commit that keeps
// the edits, the refused level and thread, and a commit split onto a worker that a
// logout meets.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SnapshotFake.h"

namespace {

using GuiTest::FakeArea;
using GuiTest::FakeSnapshot;
using GuiTest::kFakeItem;
using HMI::SCR_SnapshotManager_C;
using Strings = std::vector<std::string>;

// The fake snapshots log their calls under a running number that starts at 1, while levels start
// at 0: after a fresh OpenTo, level 1 is "snap2" and level 3 is "snap4" in the expected lists.
class SnapshotManager : public ::testing::Test {
 protected:
  void SetUp() override {
    doubles.Reset();
    // 7 is the stored value that freshly loaded levels show; a test that finds 7 again knows that
    // no edit reached that place.
    doubles.settings.items[kFakeItem] = {7};
    // Makes writes of this item appear in the call log, where the tests look for
    // "SetUserSettingData".
    doubles.settings.recordedWrites.insert(kFakeItem);
    calls.Clear();
  }

  // Levels 0 to top opened one step at a time, as the setting screens do.
  void OpenTo(unsigned char top) {
    // Selecting another area starts at level 0. The top must not exceed 14, because
    // increaseSnapshotLevel stops there and the loop would never end.
    manager->setParameterSnapshotType(HMI::SettingsType_E_Application);
    while (manager->getCurrentSnapshotLevel() < top) manager->increaseSnapshotLevel();
  }
  // Lists the levels that hold a snapshot, whatever the current level is. The bound
  // generalParameterLevel is 15 and exclusive, so levels 0 to 14 are asked.
  static std::vector<int> Filled() {
    std::vector<int> levels;
    for (int level = 0; level < SCR_SnapshotManager_C::generalParameterLevel; ++level) {
      if (FakeArea::Manager()->snapshotAt(static_cast<unsigned char>(level)) != nullptr) levels.push_back(level);
    }
    return levels;
  }
  static FakeSnapshot* At(unsigned char level) { return FakeArea::At(level); }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  // Declared after the call log, so it is built after the log and destroyed before it.
  FakeArea area;
  SCR_SnapshotManager_C* manager = SCR_SnapshotManager_C::Instance();
};

TEST_F(SnapshotManager, LevelsLoadFromTheStoreAndFromTheLevelBelow) {
  OpenTo(3);
  // Levels 0 and 1 each read the store, and from level 2 on a level copies the one below. Level 0
  // is also dropped before its load.
  EXPECT_EQ(calls.All(), (Strings{"snap1 new", "snap1 drop", "snap1 load", "snap2 new", "snap2 load", "snap3 new",
                                  "snap3 load from 2", "snap4 new", "snap4 load from 3"}));
  EXPECT_EQ(At(3)->value(), 7);
  EXPECT_EQ(manager->getCurrentParameterSnapshot(), At(3));

  // The same area again keeps everything; leaving a level keeps its snapshot for reuse.
  At(3)->setValue(9);
  manager->setParameterSnapshotType(HMI::SettingsType_E_Application);
  manager->decreaseSnapshotLevel();
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 2);
  EXPECT_EQ(Filled(), (std::vector<int>{0, 1, 2, 3}));
  calls.Clear();
  manager->increaseSnapshotLevel();
  // No "snap4 new" here: the kept snapshot is reused and loaded again from level 2, which replaces
  // the 9 set above and clears the modified flag.
  EXPECT_EQ(calls.All(), Strings{"snap4 load from 3"});
  EXPECT_FALSE(At(3)->isModified());

  // Another area deletes every level and loads level 0 of the new one.
  calls.Clear();
  manager->setParameterSnapshotType(HMI::SettingsType_E_Unused5);
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 0);
  EXPECT_EQ(Filled(), std::vector<int>{});  // area 5 has no snapshot
  // A change of area deletes the snapshots without dropping them first, unlike a discard at level
  // 1.
  EXPECT_EQ(calls.Starting("snap1 drop"), Strings{});
}

TEST_F(SnapshotManager, TheLevelStopsAtBothEnds) {
  OpenTo(14);
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 14);
  calls.Clear();
  manager->increaseSnapshotLevel();
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 14);
  // At the top the call neither creates nor reloads a snapshot, so edits in level 14 survive it.
  EXPECT_EQ(calls.All(), Strings{});
  manager->dropParameterSnapshotArray();
  // Dropping has already put the level at 0, so this step down must leave it there.
  manager->decreaseSnapshotLevel();
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 0);
}

TEST_F(SnapshotManager, SavesGoDownOneLevelAndOnlyLevelOneWrites) {
  OpenTo(3);
  At(3)->setValue(42);
  calls.Clear();
  EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  // Level 2 takes over the data of level 3, then level 3 is dropped, which clears its flag. The
  // store is not touched.
  EXPECT_EQ(calls.All(), (Strings{"snap3 overwrite from 4", "snap4 drop"}));
  // Saving does not leave the level; the caller steps down itself, as the next step does.
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 3);
  EXPECT_EQ(At(2)->value(), 42);
  EXPECT_TRUE(At(2)->isModified());
  EXPECT_FALSE(At(3)->isModified());
  // The answer is true although level 3 itself is clean, so the question is not limited to the
  // current level.
  EXPECT_TRUE(manager->isSnapshotDataModified());  // handed down to level 2

  manager->decreaseSnapshotLevel();
  EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(At(1)->value(), 42);
  EXPECT_TRUE(At(1)->isModified());

  manager->decreaseSnapshotLevel();
  calls.Clear();
  // Level 1 is where the edit reaches the store: 42 was set at level 3, went to level 2 with the
  // first save and to level 1 with the second, and is applied here.
  const std::string log = BusinessTest::Captured([&] { (void)manager->saveCurrentParameterData(); });
  EXPECT_NE(log.find("Func=saveCurrentParameterData,Line="), std::string::npos) << log;
  EXPECT_NE(log.find(",currentSnapshotLevel=1,generalParameterLevel:15"), std::string::npos) << log;
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{"SetUserSettingData 61990 42"});
  EXPECT_EQ(calls.Starting("snap2 apply"), Strings{"snap2 apply 42"});
  // After a successful commit nothing stays open: the snapshots are gone, the area is none and the
  // level is 0.
  EXPECT_EQ(Filled(), std::vector<int>{});
  EXPECT_EQ(manager->getParameterSnapshotType(), HMI::SettingsType_E_None);
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 0);
  EXPECT_EQ(doubles.settings.items[kFakeItem][0], 42);
}

TEST_F(SnapshotManager, AnUnmodifiedLevelOneIsNotAppliedAndCountsAsSaved) {
  OpenTo(1);
  calls.Clear();
  // With nothing modified the store is left alone, yet the result is Saved and the levels are
  // deleted just as after a real write.
  EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(calls.Starting("snap2 apply"), Strings{});
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});
  EXPECT_EQ(Filled(), std::vector<int>{});
}

TEST_F(SnapshotManager, AFailedCommitKeepsLevelOneAndARetryDropsAll) {
  OpenTo(1);
  At(1)->setValue(5);
  // Makes the settings double report failure for writes, so the commit fails after the edit has
  // been made.
  doubles.settings.writeResult = 0;
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(manager->saveCurrentParameterData(), 0); });
  EXPECT_NE(log.find("FAIL"), std::string::npos) << log;
  // The level, the value and the modified flag must all survive, or the retry below would find
  // nothing to write.
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 1);
  ASSERT_NE(At(1), nullptr);
  EXPECT_EQ(At(1)->value(), 5);
  EXPECT_TRUE(At(1)->isModified());
  EXPECT_TRUE(manager->isSnapshotDataModified());
  EXPECT_EQ(doubles.settings.items[kFakeItem][0], 7);

  doubles.settings.writeResult = 1;
  // The retry repeats the save without setting the value again, so the 5 in the store comes from
  // the edit that was kept.
  EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Filled(), std::vector<int>{});
  EXPECT_EQ(doubles.settings.items[kFakeItem][0], 5);
}

TEST_F(SnapshotManager, DiscardsThrowAwayOnlyTheirLevelUntilLevelOne) {
  OpenTo(2);
  At(1)->setValue(3);
  At(2)->setValue(4);
  calls.Clear();
  manager->discardCurrentParameterData();
  // Above level 1 a discard drops the current snapshot alone; the 3 set at level 1 stays there as
  // an unsaved edit.
  EXPECT_EQ(calls.All(), Strings{"snap3 drop"});
  EXPECT_TRUE(At(1)->isModified());
  EXPECT_EQ(At(1)->value(), 3);

  manager->decreaseSnapshotLevel();
  calls.Clear();
  manager->discardCurrentParameterData();
  // At level 1 the discard ends the whole edit: level 1 is restored first, then every level from 0
  // up is dropped and deleted, including level 2, which was left open above.
  EXPECT_EQ(calls.All(), (Strings{"snap2 restore", "snap1 drop", "snap1 delete", "snap2 drop", "snap2 delete",
                                  "snap3 drop", "snap3 delete"}));
  EXPECT_EQ(Filled(), std::vector<int>{});
  EXPECT_EQ(calls.Starting("SetUserSettingData"), Strings{});
}

// The save lands when the target is at least 1 and below the current level 3. Level 0, the current
// level and anything above it are refused without a change.
TEST_F(SnapshotManager, ASaveToAHigherLevelSkipsTheLevelsBetween) {
  struct Row {
    int target;
    bool lands;
  };
  for (const Row row : {Row{1, true}, Row{2, true}, Row{0, false}, Row{3, false}, Row{4, false}, Row{15, false}}) {
    SCOPED_TRACE(row.target);
    // Clears what the row before left behind, so OpenTo loads 7 into every level again.
    manager->dropParameterSnapshotArray();
    OpenTo(3);
    At(3)->setValue(11);
    manager->saveCurrentParameterDataToHigherLevel(static_cast<unsigned char>(row.target));
    EXPECT_EQ(manager->getCurrentSnapshotLevel(), 3);
    for (int level = 1; level <= 2; ++level) {
      // For target 1 this is true at level 1 alone: it holds 11 and is modified, while level 2 in
      // between keeps 7 and stays clean.
      const bool landed = row.lands && level == row.target;
      EXPECT_EQ(At(level)->value(), landed ? 11 : 7) << level;
      EXPECT_EQ(At(level)->isModified(), landed) << level;
    }
    // A refused save keeps the edit marked as modified in level 3, so it can still be saved.
    EXPECT_EQ(At(3)->isModified(), !row.lands);
  }
}

TEST_F(SnapshotManager, TheFlagsAreHandedDownAndClearedTogether) {
  OpenTo(2);
  // A snapshot carries two separate flags. Setting this one leaves isModified false, and a save
  // hands each flag down as it is.
  At(2)->setTimeSyncModified();
  (void)manager->saveCurrentParameterData();
  EXPECT_TRUE(At(1)->isTimeSyncModified());
  EXPECT_FALSE(At(1)->isModified());
  EXPECT_FALSE(manager->isSnapshotDataModified());  // the time-sync flag is not asked
  // A null source is logged and changes nothing, so the flag set before it is still there.
  const std::string log = BusinessTest::Captured([&] { At(1)->overwriteSnapshot(nullptr); });
  EXPECT_NE(log.find("orig is null, function: overwriteSnapshot"), std::string::npos) << log;
  EXPECT_TRUE(At(1)->isTimeSyncModified());
  At(1)->dropSnapshot();
  EXPECT_FALSE(At(1)->isTimeSyncModified());
}

TEST_F(SnapshotManager, AreasWithoutASnapshotLogAndLeaveTheLevelEmpty) {
  struct Row {
    int area;
    const char* text;
  };
  // Area 9 has a message of its own; the other rows share the general one.
  for (const Row row : {Row{9, "System snapshot missing"}, Row{0, "Snapshot is null!"}, Row{5, "Snapshot is null!"},
                        Row{6, "Snapshot is null!"}, Row{17, "Snapshot is null!"}}) {
    SCOPED_TRACE(row.area);
    manager->dropParameterSnapshotArray();
    manager->setParameterSnapshotType(HMI::SettingsType_E_Application);  // so that area 0 is another area
    const std::string log = BusinessTest::Captured([&] {
      manager->setParameterSnapshotType(static_cast<HMI::SettingsType_E>(row.area));
      // Stepping up without a snapshot must not create one, so the step is captured together with
      // the selection.
      manager->increaseSnapshotLevel();
    });
    EXPECT_NE(log.find(std::string("FAIL")), std::string::npos) << log;
    EXPECT_NE(log.find(row.text), std::string::npos) << log;
    EXPECT_EQ(manager->getCurrentParameterSnapshot(), nullptr);
    EXPECT_EQ(Filled(), std::vector<int>{});
    // Discarding and saving must both cope with a current level that holds no snapshot.
    manager->discardCurrentParameterData();
    EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Saved);  // nothing to write
  }
}

// A screen that edits no settings leaves the area as another area's selection does and
// sits at its level, with nothing created, loaded or logged.
TEST_F(SnapshotManager, NoAreaDeletesTheLevelsAndSetsTheLevelWithoutLoading) {
  // The order matters after the loop: the last value, 3, is the level that the refused call must
  // leave in place.
  for (const unsigned char level : {0, 1, 3}) {
    SCOPED_TRACE(static_cast<int>(level));
    OpenTo(2);
    calls.Clear();
    const std::string log = BusinessTest::Captured([&] { manager->selectNoArea(level); });
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    EXPECT_EQ(manager->getParameterSnapshotType(), HMI::SettingsType_E_None);
    EXPECT_EQ(manager->getCurrentSnapshotLevel(), level);
    EXPECT_EQ(manager->getCurrentParameterSnapshot(), nullptr);
    EXPECT_EQ(Filled(), std::vector<int>{});
    const Strings snaps = calls.Starting("snap");
    // OpenTo(2) opens levels 0, 1 and 2, so three calls are expected, one delete for each.
    EXPECT_EQ(snaps.size(), 3U) << "the three levels opened";
    for (const std::string& call : snaps)
      EXPECT_TRUE(call.ends_with(" delete")) << call << ": deleted, nothing loaded, dropped or restored";
  }
  // Above the top it is refused and leaves the level as it was.
  const std::string log = BusinessTest::Captured([&] { manager->selectNoArea(15); });
  EXPECT_NE(log.find("selectNoArea refused: level 15 above 14"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 3);
}

TEST_F(SnapshotManager, ALevelAboveTheTopAndAnotherThreadAreRefused) {
  OpenTo(2);
  // 14 is the highest level, so 15 is refused and both the level and the snapshot in use stay as
  // they were.
  std::string log = BusinessTest::Captured([&] { manager->setCurrentSnapshotLevel(15); });
  EXPECT_NE(log.find("FAIL"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 2);
  EXPECT_EQ(manager->getCurrentParameterSnapshot(), At(2));
  // Setting the level moves the position and opens nothing: level 14 is accepted although it was
  // never filled, and the list of filled levels below still ends at 2.
  manager->setCurrentSnapshotLevel(14);
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 14);
  manager->setCurrentSnapshotLevel(1);

  calls.Clear();
  log = BusinessTest::Captured([&] {
    std::thread other([&] {
      manager->increaseSnapshotLevel();
      manager->dropParameterSnapshotArray();
      manager->setCurrentSnapshotLevel(0);
    });
    // Joined inside the captured block, so the messages of the other thread are in the log before
    // it is read.
    other.join();
  });
  EXPECT_NE(log.find("increaseSnapshotLevel refused: called off the GUI thread"), std::string::npos) << log;
  EXPECT_NE(log.find("dropParameterSnapshotArray refused"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentSnapshotLevel(), 1);
  // The refused calls left the level and all three snapshots alone, although one of them was a
  // drop.
  EXPECT_EQ(Filled(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(calls.All(), Strings{});
}

// A commit on a worker: the job waits at a gate the test opens.
class SplitCommit : public SnapshotManager {
 protected:
  void SetUp() override {
    SnapshotManager::SetUp();
    auto* access = &doubles.settings;
    FakeSnapshot::SplitJob() = [this, access](int value) {
      std::unique_lock<std::mutex> lock(mutex);
      // The condition is checked under the lock, so a job that starts after Open does not wait,
      // and a spurious wake-up does not let it through.
      opened.wait(lock, [this] { return open; });
      const int written = FakeSnapshot::Write(access, value);
      // Set while the lock is still held, which lets Finish read it under the same mutex.
      done = true;
      return written;
    };
  }
  void Open() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Changed under the mutex so that the job cannot miss it between checking the flag and going
      // to sleep.
      open = true;
    }
    opened.notify_all();
  }
  // The observer's result, once the completion has come back to this thread.
  int Finish() {
    // A limit of 30 seconds, so a completion that never arrives fails the test instead of hanging
    // it.
    QDeadlineTimer deadline(30000);
    while (result < 0 && !deadline.hasExpired()) {
      // The completion comes through the event queue of this thread, so events must be handled
      // here; simply sleeping would never see it.
      GuiTest::AwaitEvents(50);
    }
    // Orders what the job did before what the test reads next (the hand-over through
    // Qt's event queue is invisible to the thread sanitizer).
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_TRUE(done);
    return result;
  }

  std::mutex mutex;
  std::condition_variable opened;
  bool open{false};
  bool done{false};
  // -1 means no result yet. A failed save is not negative, so it ends the wait in Finish just as a
  // success does.
  int result{-1};
};

TEST_F(SplitCommit, ALogoutDuringTheCommitDropsAfterIt) {
  OpenTo(2);
  At(2)->setValue(30);
  (void)manager->saveCurrentParameterData();
  manager->decreaseSnapshotLevel();
  // Set before the save, so the observer is in place whenever the completion arrives.
  manager->setCommitObserver([this](int saved) { result = saved; });
  calls.Clear();
  EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Pending);
  EXPECT_TRUE(manager->isCommitPending());

  // The job is still at the gate, so the logout is put off: all three levels remain, since the
  // commit still needs level 1.
  manager->dropParameterSnapshotArrayWithReset();  // the logout
  EXPECT_EQ(Filled(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(manager->getCurrentParameterSnapshot(), At(1));

  Open();
  EXPECT_EQ(Finish(), HMI::SaveResult_E_Saved);
  EXPECT_FALSE(manager->isCommitPending());
  // The write comes first. The restore, drops and deletes of the logout follow after the
  // completion, so the 30 is in the store and the logout does not undo it.
  EXPECT_EQ(calls.All(), (Strings{"snap2 job 30", "SetUserSettingData 61990 30", "snap2 restore", "snap1 drop",
                                  "snap1 delete", "snap2 drop", "snap2 delete", "snap3 drop", "snap3 delete"}));
  EXPECT_EQ(doubles.settings.items[kFakeItem][0], 30);
}

TEST_F(SplitCommit, AFailedCommitOnTheWorkerKeepsLevelOne) {
  OpenTo(1);
  At(1)->setValue(8);
  // Chosen before the save starts the job, so the worker finds the failing result when it writes.
  doubles.settings.writeResult = 0;
  manager->setCommitObserver([this](int saved) { result = saved; });
  EXPECT_EQ(manager->saveCurrentParameterData(), HMI::SaveResult_E_Pending);
  Open();
  EXPECT_EQ(Finish(), HMI::SaveResult_E_Failed);
  ASSERT_NE(At(1), nullptr);
  // As with a commit on the GUI thread, failure keeps the edit and its flag, here after the result
  // has come back from the worker.
  EXPECT_TRUE(At(1)->isModified());
  EXPECT_EQ(At(1)->value(), 8);
}

}  // namespace
