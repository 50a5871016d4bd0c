// The submodule version decisions, the update step machine with its retries and
// failure count, the root file system switch, and concurrent version queries.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SubupdateFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"

namespace SubupdateTest {
namespace {

using PlatformCore::utilities::SUBMODULE_APPLICATION;
using PlatformCore::utilities::SUBMODULE_BOOT_LOADER;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test scripts what the modules report in modules, puts firmware files in the sandbox folder
// and lets synchronizeVersionSubmodule read both before it asks Maintenance for a decision or an
// update. Results are seen from outside: events posted, stored items, pauses taken and how often
// the line was opened.
class MaintenanceUpdate : public SubupdateFixture {
 protected:
  // Modules and files at the same versions: nothing to do.
  void Current() {
    modules.loadCell = Running("1.2.3.4");
    // loadCellAfter is what the module reports once a download has succeeded; here it is the same,
    // so an unwanted update would not show as a version change.
    modules.loadCellAfter = modules.loadCell;
    Firmware("weighingModule_1.2.3.4");
    // 2.0.7 is the version the fixture's leveling module reports, so this file is no upgrade
    // either.
    Firmware("levelingModule_2.0.7");
    // The decisions compare versions read here, so the modules and files must be set before this
    // call. The pauses it causes are dropped, which leaves a test only its own to check.
    Maintenance::Instance()->synchronizeVersionSubmodule(3, true);
    (void)TakePauses();
  }
};

// Item 40064 counts failed updates. At 2 the step machine answers 8 and posts 617 and 620 without
// asking a module anything.
TEST_F(MaintenanceUpdate, AtTheFailureLimitNoModuleIsTouched) {
  Store(40064, 2);
  // The count is compared with its value before the call, not with zero, because the set-up may
  // have opened the line already.
  const int opened = modules.Opens();
  EXPECT_EQ(Maintenance::Instance()->UpdateSubModule(), 8u);
  EXPECT_THAT(events.Take(), ElementsAre(617, 620));
  EXPECT_EQ(modules.Opens(), opened);
  EXPECT_EQ(linkDisabled.load(), 0);
  // The step is not stored: below the limit the machine starts from its beginning.
  Store(40064, 0);
  Current();
  EXPECT_EQ(Maintenance::Instance()->UpdateSubModule(), 2u);
}

// Each call moves the machine one step on. The fifth call repeats 12, which shows that the end of
// a cycle without updates is a resting state.
TEST_F(MaintenanceUpdate, NothingToDoWalksEveryStepToTwelve) {
  Current();
  auto* maintenance = Maintenance::Instance();
  std::vector<uint32_t> steps;
  for (int call = 0; call < 5; ++call) steps.push_back(maintenance->UpdateSubModule());
  EXPECT_THAT(steps, ElementsAre(2, 3, 4, 12, 12));
  EXPECT_THAT(events.Take(), IsEmpty());
  EXPECT_THAT(modules.downloadCalls, IsEmpty());
  EXPECT_EQ(linkDisabled.load(), 0);
  EXPECT_EQ(touchUpdates.load(), 0);
}

// Equal versions normally mean no upgrade. Here the boot loader state together with production
// mode forces one.
TEST_F(MaintenanceUpdate, AModuleThatCannotStartIsUpgradedInProductionModeAtTheSameVersion) {
  modules.loadCell = Running("1.2.3.4");
  modules.loadCell.weighingState = SUBMODULE_BOOT_LOADER;
  modules.loadCellAfter = Running("1.2.3.4");
  Firmware("weighingModule_1.2.3.4");
  Store(11008, 1);  // production mode, as stored: the module cannot tell
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  const std::string log = BusinessTest::Captured([&] { EXPECT_TRUE(maintenance->IsUpgradeWeighingModule()); });
  EXPECT_THAT(log, HasSubstr("Upgrade weighing module unable to start in production mode."));
  EXPECT_EQ(maintenance->UpdateSubModule(), 2u);
  // The recorded name is the prefix without a version: the exact file is not part of this check.
  EXPECT_THAT(modules.downloadCalls, ElementsAre("weighingModule_"));
  EXPECT_THAT(events.Take(), ElementsAre(617, 618));
}

// Only a change in the third number counts as a bug fix: 1.2.3 to 1.2.4 is taken, 1.3.0 changes
// the second number and is refused, and an equal version gives nothing to do. Each row is checked
// on the bare rule and again through the full decision.
TEST_F(MaintenanceUpdate, ChinaApprovedBalancesTakeBugFixesOnly) {
  struct Row {
    const char* module;
    const char* file;
    bool upgrade;
  };
  const Row rows[] = {{"1.2.3", "1.2.4", true}, {"1.2.3", "1.3.0", false}, {"1.2.3", "1.2.3", false}};
  for (const Row& row : rows) {
    EXPECT_EQ(Maintenance::ChinaRule(row.module, row.file), row.upgrade) << row.module << " " << row.file;
    // Through the decision: an approved module in China, the library's own decision
    // refusing every approved upgrade.
    Maintenance::Release();
    // The instance has just been released and is configured anew, so versions read for the
    // previous row cannot decide this one.
    Configure();
    // Without this the 1.2.4 file of the first row would still lie beside the 1.3.0 file of the
    // second and could be chosen in its place.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    modules.loadCell = Running(row.module);
    modules.loadCell.approvedMode = true;
    Firmware(std::string("weighingModule_") + row.file);
    Store(969, 156);
    auto* maintenance = Maintenance::Instance();
    maintenance->synchronizeVersionSubmodule(3, true);
    EXPECT_EQ(maintenance->IsUpgradeWeighingModule(), row.upgrade) << row.module << " " << row.file;
  }
}

TEST_F(MaintenanceUpdate, ATrailingSlashGivesTheSameResourceFolder) {
  auto* maintenance = Maintenance::Instance();
  maintenance->SetBasePath("/opt/belsora/");
  const std::string with = maintenance->ResourceFolder();
  maintenance->SetBasePath("/opt/belsora");
  EXPECT_EQ(maintenance->ResourceFolder(), with);
  // Two equal results could still both be wrong, so the path is also compared with the folder the
  // fixture writes firmware to.
  EXPECT_EQ(with, Folder());
}

TEST_F(MaintenanceUpdate, ASilentModuleIsResetAndReadFiveTimesMore) {
  modules.loadCellAnswers = false;  // and connected stays false
  Maintenance::Instance()->synchronizeVersionSubmodule(3, true);
  // Five reads follow the reset, so three came before it: 3 + 5 = 8.
  EXPECT_EQ(modules.loadCellReads, 8);
  EXPECT_EQ(modules.resets, 1);
  // One pause of 4 s goes with each read, and the reset adds none of its own.
  EXPECT_EQ(TakePauses(), std::vector<long>(8, 4000));
  EXPECT_FALSE(Maintenance::Instance()->IsWeighingModuleNormalState());
}

TEST_F(MaintenanceUpdate, ASecondAttemptThatSucceedsIsVerifiedLikeTheFirst) {
  modules.loadCell = Running("1.2.3.4");
  // The entries are the results of successive downloads: the first fails, the second succeeds.
  modules.downloads = {false, true};
  modules.loadCellAfter = Running("1.2.4.0");
  Firmware("weighingModule_1.2.4.0");
  // One failure is already on record, so the success has something to clear.
  Store(40064, 1);
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  // Taken after the synchronisation, so that only reads made by the update itself can raise the
  // count.
  const int readsBefore = modules.loadCellReads;
  (void)TakePauses();
  EXPECT_TRUE(maintenance->UpdateWeighingModule(false));
  EXPECT_GT(modules.loadCellReads, readsBefore) << "not verified";
  // The start event 617 is posted once for the whole update, not once per attempt.
  EXPECT_THAT(events.Take(), ElementsAre(617, 618));
  EXPECT_EQ(Stored(40064), 0);
  EXPECT_EQ(maintenance->LoadCellInformation().weighingVersion, "1.2.4.0");
  // 2 s before the first attempt, 3 s after its failure, 1 s after the verification.
  EXPECT_EQ(TakePauses(), (std::vector<long>{2000, 3000, 1000}));
}

TEST_F(MaintenanceUpdate, ADownloadThatDoesNotStartTheModuleFails) {
  modules.loadCell = Running("1.2.3.4");
  modules.downloads = {false, true};
  modules.loadCellAfter = Running("1.2.4.0");
  // The new version is reported but the module stays in its boot loader, so the version alone must
  // not pass as success.
  modules.loadCellAfter.weighingState = SUBMODULE_BOOT_LOADER;
  Firmware("weighingModule_1.2.4.0");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  const std::string log = BusinessTest::Captured([&] { EXPECT_FALSE(maintenance->UpdateWeighingModule(false)); });
  EXPECT_THAT(log, HasSubstr("Failed to startup upgraded weighing module!"));
  // Called with false, a failed update posts neither 619 nor 620 and leaves the failure count
  // alone. The next test passes true and gets both the event and the count.
  EXPECT_THAT(events.Take(), ElementsAre(617));
  EXPECT_EQ(maintenance->GetUpgradeRestoredTimes(), 0) << "not counted";
}

TEST_F(MaintenanceUpdate, CountedFailuresRaiseTheLimitInTheNextCycle) {
  modules.loadCell = Running("1.2.3.4");
  // Six results serve two updates of three attempts each.
  modules.downloads = {false, false, false, false, false, false};
  Firmware("weighingModule_1.2.4.0");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  (void)TakePauses();
  EXPECT_FALSE(maintenance->UpdateWeighingModule(true));
  EXPECT_EQ(modules.downloadCalls.size(), 3u);
  EXPECT_THAT(events.Take(), ElementsAre(617, 619));
  EXPECT_EQ(Stored(40064), 1);
  // 2 s before the first attempt, 3 s after each of the first two failures, and 1 s after the last
  // one.
  EXPECT_EQ(TakePauses(), (std::vector<long>{2000, 3000, 3000, 1000}));
  const std::string log = BusinessTest::Captured([&] { EXPECT_FALSE(maintenance->UpdateWeighingModule(true)); });
  EXPECT_THAT(log, HasSubstr("Failed to update weighing module - restored time limitation"));
  // The second counted failure takes item 40064 from 1 to 2. That is the limit, so 620 is posted
  // where the first failure gave 619.
  EXPECT_THAT(events.Take(), ElementsAre(617, 620));
  EXPECT_EQ(Stored(40064), 2);
  // The step machine now refuses every module.
  EXPECT_EQ(maintenance->UpdateSubModule(), 8u);
}

TEST_F(MaintenanceUpdate, TheStepMachineGivesUpAfterTwoFailedUpdates) {
  modules.loadCell = Running("1.2.3.4");
  modules.downloads = {false, false, false, false, false, false};
  Firmware("weighingModule_1.2.4.0");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  // A single call makes both updates. The first is not counted and posts only 617; the second is
  // counted and posts 617 and 619, which leaves the stored count at 1.
  EXPECT_EQ(maintenance->UpdateSubModule(), 8u);
  EXPECT_THAT(events.Take(), ElementsAre(617, 617, 619));
  EXPECT_EQ(Stored(40064), 1);
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(maintenance->UpdateSubModule(), 8u); });
  // The count is still below the limit, so this 8 comes from the machine's own error state. The
  // log line tells it apart from a refusal at the limit.
  EXPECT_THAT(log, HasSubstr("An error happend during upgrading!,must to exit"));
}

TEST_F(MaintenanceUpdate, AnUpdatedModuleEndsTheCycleWithItsHistory) {
  modules.loadCell = Running("1.2.3.4");
  modules.loadCellAfter = Running("1.2.4.0");
  Firmware("weighingModule_1.2.4.0");
  Firmware("levelingModule_2.0.7");
  // Set beforehand so that its clearing at the end of the cycle can be seen.
  Store(40067, 1);
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  std::vector<uint32_t> steps;
  for (int call = 0; call < 5; ++call) steps.push_back(maintenance->UpdateSubModule());
  // The cycle ends in 11 because a module was updated; without an update the same walk ends in 12.
  EXPECT_THAT(steps, ElementsAre(2, 3, 4, 11, 11));
  // 629 appears once although the fifth call stays in step 11, so repeated calls do not post it
  // again.
  EXPECT_THAT(events.Take(), ElementsAre(617, 618, 629));
  EXPECT_EQ(Stored(40067), 0);
}

TEST_F(MaintenanceUpdate, AnOldTouchControllerIsUpdatedInStepFour) {
  Current();
  touchCurrent.store(false);
  auto* maintenance = Maintenance::Instance();
  // These calls return 2, 3 and 4 with nothing to do; the touch controller's turn comes in the
  // call after them.
  for (int call = 0; call < 3; ++call) (void)maintenance->UpdateSubModule();
  EXPECT_EQ(maintenance->UpdateSubModule(), 11u);
  EXPECT_EQ(touchUpdates.load(), 1);
  EXPECT_EQ(linkDisabled.load(), 1);
  // 625 and 626 are also the events of a cooling module update, so they do not identify the touch
  // controller by themselves.
  EXPECT_THAT(events.Take(), ElementsAre(625, 626, 629));
  EXPECT_THAT(TakePauses(), ElementsAre(15000));
}

TEST_F(MaintenanceUpdate, QueriesDuringADownloadAnswerFromTheStoredInformation) {
  modules.loadCell = Running("1.2.3.4");
  modules.loadCellAfter = Running("1.2.4.0");
  Firmware("weighingModule_1.2.4.0");
  auto* maintenance = Maintenance::Instance();
  maintenance->synchronizeVersionSubmodule(3, true);
  {
    std::lock_guard<std::mutex> lock(modules.mutex);
    // Makes the fake stop inside the download, which gives the queries a definite moment to
    // overlap with.
    modules.holdDownload = true;
  }
  std::thread update([&] { EXPECT_TRUE(maintenance->UpdateWeighingModule(false)); });
  // Without this wait the queries could run before the download begins and would prove nothing.
  ASSERT_TRUE(modules.WaitInDownload());
  const int opened = modules.Opens();
  std::string version;
  EXPECT_TRUE(maintenance->GetWMModuleSWVersion(version, false));
  EXPECT_EQ(version, "1.2.3.4");
  EXPECT_TRUE(maintenance->GetLMModuleSWVersion(version, false));
  EXPECT_EQ(version, "2.0.7");
  EXPECT_EQ(modules.Opens(), opened) << "a query opened the line during the download";
  // Must come before the join: the held download would otherwise keep the update thread waiting
  // and the join would not return.
  modules.Release();
  update.join();
  // Afterwards a query asks the module again.
  EXPECT_TRUE(maintenance->GetWMModuleSWVersion(version, false));
  EXPECT_EQ(modules.Opens(), opened + 2);  // the verification and the query
}

TEST_F(MaintenanceUpdate, VersionQueriesFromAnotherThreadDuringSynchronisations) {
  modules.loadCell = Running("1.2.3.4");
  auto* maintenance = Maintenance::Instance();
  // The query loop and the passes share no other signal; the flag is atomic because both threads
  // touch it.
  std::atomic<bool> done{false};
  std::thread queries([&] {
    while (!done.load()) {
      std::string version;
      (void)maintenance->GetWMModuleSWVersion(version, false);
      (void)maintenance->IsWeighingModuleNormalState();
      (void)maintenance->LoadCellInformation().weighingVersion.size();
      (void)maintenance->IsSubModulesUpgrading();
    }
  });
  for (int pass = 0; pass < 50; ++pass) {
    {
      std::lock_guard<std::mutex> lock(modules.mutex);
      // The long version has 20 characters, more than libstdc++ keeps inside a string, so changing
      // between the two reallocates memory and an unguarded copy on the other thread is likely to
      // show. Pass 49 is odd, so the last version is 1.2.3.4.
      modules.loadCell.weighingVersion = pass % 2 ? "1.2.3.4" : "10.20.30.40.50.60.70";
    }
    maintenance->synchronizeVersionSubmodule(1, false);
    maintenance->UpdateSubModulesUpgradeState();
  }
  done.store(true);
  queries.join();
  EXPECT_TRUE(maintenance->IsWeighingModuleNormalState());
}

// Adds a recorder for restarts and a command service on a test bus, so that neither the partition
// command nor the restart reaches the machine.
class MaintenanceUpdateRootfs : public MaintenanceUpdate {
 protected:
  void SetUp() override {
    MaintenanceUpdate::SetUp();
    BalanceBusiness::SYS_CallRecorder::Set(&recorded);
  }
  void TearDown() override {
    // The recorder is a member of this fixture, so its pointer has to be withdrawn before the
    // fixture goes.
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    MaintenanceUpdate::TearDown();
  }
  bool Restarted() {
    // Take empties the log, so a second call sees only what was recorded since.
    const std::vector<std::string> calls = recorded.Take();
    return std::find(calls.begin(), calls.end(), "restartBalance 0") != calls.end();
  }
  std::string UpdateInfo() {
    return Utilities::root_path(BalanceInterface::IMP_MaintenanceUpdateSom_C::kUpdateInfoFile);
  }

  CallLog recorded;
  // Declared before the service built on it, and therefore destroyed after it.
  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_commands{m_bus};
};

TEST_F(MaintenanceUpdateRootfs, TheLineGoesToTheCommandServiceThenTheBalanceRestarts) {
  // The folder has to exist for the update information file to be written.
  std::filesystem::create_directories(std::filesystem::path(UpdateInfo()).parent_path());
  EXPECT_TRUE(Maintenance::Instance()->SwitchRootfsPartition());
  EXPECT_THAT(m_commands.commands(), ElementsAre("rauc status mark-active other"));
  EXPECT_TRUE(std::filesystem::exists(UpdateInfo()));
  EXPECT_TRUE(Restarted());
}

// The file and the restart both depend on the command's result; -1 from the service must stop the
// switch before either.
TEST_F(MaintenanceUpdateRootfs, AFailedLineWritesNothingAndDoesNotRestart) {
  m_commands.setCommandResponder([](const std::string&) { return -1; });
  const std::string log =
      BusinessTest::Captured([] { EXPECT_FALSE(Maintenance::Instance()->SwitchRootfsPartition()); });
  EXPECT_THAT(log, HasSubstr("Failed to switch other partition by command mark-active!"));
  EXPECT_FALSE(std::filesystem::exists(UpdateInfo()));
  EXPECT_FALSE(Restarted());
}

}  // namespace
}  // namespace SubupdateTest
