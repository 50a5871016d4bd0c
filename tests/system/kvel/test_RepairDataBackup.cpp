// A repair-data backup and its restore end to end, against the weighing-module
// simulator with a host on TCP: the balance zeroes and adjusts (the module starts the
// adjustment itself, which the adjustment history records) before, during and after a
// backup into a folder of a stick in the sandbox; the folder restores through the
// maintenance job, and after a restart of the platform and the business layer in the
// same root the histories and the settings are the backed-up ones.

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BusinessSystem.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/importexport/EXP_BackupRestore.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

namespace {

using namespace std::chrono_literals;
using namespace BalanceBusiness;
namespace fs = std::filesystem;
using Logout = std::array<uint8_t, 2>;

constexpr uint16_t kLogout = 60220;
constexpr const char* kFolder = "0123456789_Zelvo ZB 220i_2024-05-01 10-00";
constexpr const char* kSettingsFile = "2024.05.01 10-00.vke";

class RepairDataBackup : public kvel_test::BusinessSystem {
 protected:
  // The module adjusts on its own (method 2); true once the adjustment history was
  // asked to store it.
  bool ModuleAdjusts(double verificationFactor) {
    log.Clear();
    for (const std::string& args : {std::string("\"word\": 770"), std::string("\"word\": 516"),
                                    "\"word\": 1025, \"verification_factor\": " + std::to_string(verificationFactor) +
                                        ", \"internal_weight\": 200.0"}) {
      if (!seriallink_test::SimProcess::Ok(sim.Call("send_state", args))) return false;
    }
    const bool stored = log.WaitFor("autoTriggerDone 0");
    return seriallink_test::SimProcess::Ok(sim.Call("send_state", "\"word\": 513")) && stored && Weighing();
  }
  void Zero() {
    ASSERT_TRUE(SYS_BalanceProcedureMngr_C::Instance()->DoZero());
    std::string reply;
    ASSERT_TRUE(client.Line(reply, 20s));
    EXPECT_EQ(reply, "Z A");
    ASSERT_TRUE(Weighing());
  }
  // No procedure runs any more.
  static bool Weighing() {
    return BusinessTest::Eventually([] {
      auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
      return !procedures->IsProcedureInProgress() && procedures->GetCurrentProcedure() == nullptr;
    });
  }
  // The deviations of the adjustment history, newest first.
  static std::vector<std::string> Adjustments() {
    std::vector<CFG_HistoryUnions_U> list;
    EXPECT_EQ(UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list, CFG_HISTORY_ADJUSTMENT), 1);
    std::vector<std::string> deviations;
    for (const CFG_HistoryUnions_U& record : list) {
      auto values = std::make_unique<ADP_InternalAdjustmentResult_ST>();
      std::memcpy(values.get(), record.adjustment.result, sizeof *values);
      deviations.emplace_back(values->correction);
    }
    return deviations;
  }
  static void SetLogout(Logout logout) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(kLogout, *record, length);  // 0 for the default
    std::memcpy(record->bytes, logout.data(), logout.size());
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(kLogout, record.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush(10000));
  }
  // As stored, not as the store's cache holds it.
  static Logout StoredLogout() {
    auto record = std::make_unique<BALTypes>();
    EXPECT_EQ(SYS_MemStorageMngr_C::Instance()->ReadItem(kLogout, record.get()), SYS_MemStorageMngr_C::Result::kDone);
    return {record->bytes[0], record->bytes[1]};
  }
};

TEST_F(RepairDataBackup, TheBalanceWorksDuringTheBackupAndARestoredFolderIsBackAfterARestart) {
  ASSERT_TRUE(ModuleAdjusts(1.0001));  // +0.010 %
  SetLogout({1, 15});
  Zero();

  // The balance zeroes and adjusts while the history is copied: the adjustment finds the
  // history database closed and is refused with a log line.
  EXP_BackupRestore_C::SetCopyForTest([this](const std::string& from, const std::string& to) {
    Zero();
    EXPECT_TRUE(ModuleAdjusts(1.0002));
    return Utilities::copy(from, to);
  });
  testing::internal::CaptureStdout();
  const int backedUp = access.backupRepairDataToFile(BalanceBusiness::CFG_STORAGE_USB, kFolder, kSettingsFile);
  const std::string console = testing::internal::GetCapturedStdout();
  ASSERT_EQ(backedUp, 0);
  EXP_BackupRestore_C::SetCopyForTest({});
  EXPECT_THAT(console, testing::HasSubstr("Failed to store balance history, type is 1!"));
  const std::string folder = Utilities::root_path("/stick/QUORBEL PRALDE/Backup/") + kFolder;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files.front(), kSettingsFile);
  EXPECT_THAT(files.back(), testing::MatchesRegex("history_[0-9A-F]{8}\\.db"));
  EXPECT_THAT(Adjustments(), testing::ElementsAre("0.010 %"));

  // The balance goes on after the backup.
  Zero();
  ASSERT_TRUE(ModuleAdjusts(0.9997));  // -0.030 %
  SetLogout({0, 5});
  EXPECT_THAT(Adjustments(), testing::ElementsAre("-0.030 %", "0.010 %"));

  CFG_ImportExportSettingsFileInfo_ST info{};
  ASSERT_EQ(access.getRestoreFileInfo(BalanceBusiness::CFG_STORAGE_USB, kFolder, info), 0);
  EXPECT_TRUE(info.isReadable && info.isSuited && info.isSameBalance);
  ASSERT_EQ(access.restoreRepairDataFromFile(BalanceBusiness::CFG_STORAGE_USB, kFolder), 0);
  EXPECT_THAT(Adjustments(), testing::ElementsAre("0.010 %"));

  Restart();
  if (HasFatalFailure()) return;
  EXPECT_THAT(Adjustments(), testing::ElementsAre("0.010 %"));
  EXPECT_EQ(StoredLogout(), (Logout{1, 15}));
  // And the balance records again after the restart.
  ASSERT_TRUE(ModuleAdjusts(1.0004));
  EXPECT_THAT(Adjustments(), testing::ElementsAre("0.040 %", "0.010 %"));
}

}  // namespace
