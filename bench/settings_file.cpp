// Times of the settings file's export and import with the groups built so far (the
// balance settings with a printer, manual addresses and a file share with its
// password; user management with all 21 users in use; the nine applications configured
// with their own values, targets where they have them, identifications and report
// layouts; the quality group, adjustments and routine tests included, as the factory
// leaves it): the export with its save
// and flush, the inspection, and the import until the imported items have reached
// storage. Storage in a temporary sandbox root, the stick always there.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSandbox.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

// Answers both availability questions with yes, so that the runs do not depend on a real stick or
// file server. main installs it in the interface provider and takes it out again before it goes
// out of scope.
class PresentStorage final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return true; }
  bool isAvailableFileServer() override { return true; }
};

// Starts from the list the reset delivers and overwrites all 21 slots by byte offset, then stores
// the list as a whole. The offsets have to agree with the layout of the user record.
void FillUsers() {
  CFG_UserList_ST users{};
  (void)SYS_MemStorageMngr_C::ResetUserManagementUserList(users);
  for (size_t slot = 0; slot < 21; ++slot) {
    uint8_t* record = users.users[slot];
    record[0] = 1;
    record[1] = 1;
    // The three texts adjoin: 2 + 89 = 91, 91 + 89 = 180, 180 + 89 = 269. The limit of 89 includes
    // the terminating zero, so a text cannot run into the next field. Slot 0 becomes user01, slot
    // 20 user21.
    std::snprintf(reinterpret_cast<char*>(record + 2), 89, "user%02zu", slot + 1);
    std::snprintf(reinterpret_cast<char*>(record + 91), 89, "First name %zu", slot + 1);
    std::snprintf(reinterpret_cast<char*>(record + 180), 89, "Last name %zu", slot + 1);
    // Filler of full length, without a terminator; the bytes from 329 up to the group at 332 keep
    // what the reset put there.
    std::memset(record + 269, 'h', 60);
    // Spreads the users over groups 0 to 3; slot 20 falls into group 0 again, which gets six users
    // and the others five each.
    const int32_t group = static_cast<int32_t>(slot % 4);
    std::memcpy(record + 332, &group, sizeof group);
  }
  (void)UTL_DataOwner_C::Instance()->SetUserDataAs(60222, users);
}

// The balance settings as a configured laboratory balance has them: every part of the
// group written, the password with three blocks.
void FillBalanceSettings() {
  // One buffer serves all the items in turn, on the heap rather than the stack.
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // Loads an item, lets the callback alter single bytes and stores the whole item again, so bytes
  // a callback does not touch keep their loaded values. The callback gets the raw bytes and must
  // stay within the layout of that id.
  const auto put = [&](uint16_t id, const auto& change) {
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    change(value->bytes);
    (void)UTL_DataOwner_C::Instance()->SetUserData(id, value.get());
  };
  put(60230, [](uint8_t* b) {
    b[0] = 1, b[1] = 0, b[91] = 1;
    // Sixteen bytes hold the longest dotted IPv4 address, 15 characters, and its terminator. The
    // last text starts at 66 and may take 25 bytes, which ends it just before the flag at 91.
    std::snprintf(reinterpret_cast<char*>(b + 2), 16, "10.1.2.3");
    std::snprintf(reinterpret_cast<char*>(b + 34), 16, "10.1.0.53");
    std::snprintf(reinterpret_cast<char*>(b + 66), 25, "zelvo-lab-07");
  });
  put(60025, [](uint8_t* b) {
    // Copied as four-byte integers into neighbouring fields, 12 to 15 and 16 to 19, so the
    // variables must stay 32 bits wide.
    const int32_t network = 2;
    const int32_t printer = 1;
    b[8] = 1;
    std::memcpy(b + 12, &network, 4);
    std::memcpy(b + 16, &printer, 4);
    std::snprintf(reinterpret_cast<char*>(b + 28), 16, "10.1.2.40");
  });
  put(50110, [](uint8_t* b) {
    // Both flags lie next to texts: 36 just before the one at 37, and 304 just behind the one that
    // starts at 126 and may take 178 bytes. A larger limit there would overwrite the flag.
    b[36] = 1, b[304] = 1;
    std::snprintf(reinterpret_cast<char*>(b + 37), 89, "files.lab.example");
    std::snprintf(reinterpret_cast<char*>(b + 126), 178, "Balances/Lab 7");
    std::snprintf(reinterpret_cast<char*>(b + 394), 89, "balance7");
    std::snprintf(reinterpret_cast<char*>(b + 483), 89, "a password of forty characters, not one");
  });
}

// The nine applications as a laboratory sets them up: every field the file carries set,
// long identification texts.
void FillApplications() {
  // Each structure is value-initialized, filled and only then stored, so fields not named here
  // carry their initial values. The id in each store call must match the structure's type.
  auto* store = UTL_DataOwner_C::Instance();
  // Applied to all nine applications. Formulation and totaling consist of this part alone and are
  // stored as the bare general structure.
  const auto general = [](APP_GeneralSetting_ST& g) {
    g.secondaryUnit = 1;
    g.secondaryUnitOn = 1;
    g.automaticZeroOn = 1;
    std::snprintf(g.automaticZeroValue, sizeof g.automaticZeroValue, "0.5");
    g.measurementSeriesOn = 1;
    g.statisticsOn = 1;
    g.statisticsAcceptanceRange = 25;
    g.statisticsRangeOn = 1;
  };
  // Used by basic weighing, check weighing and piece counting, each with its own target weight but
  // the same symmetric tolerance of 2.5.
  const auto targets = [](APP_TargetTolerancesData_ST& t, double target) {
    t.targetWeightOn = true;
    t.targetWeight = target;
    t.toleranceSymmetric = true;
    t.tolerance = 2.5;
  };
  APP_BasicWeighingData_ST basic{};
  general(basic.general);
  targets(basic.targetTolerance, 100);
  APP_CheckWeighingData_ST check{};
  general(check.general);
  targets(check.targetTolerance, 50);
  check.thresholdOn = 1;
  check.threshold = -5;
  APP_PieceCountingData_ST counting{};
  general(counting.general);
  targets(counting.targetTolerance, 150);
  counting.reference.pieces = 10;
  // This weight is kept as text, unlike the numeric targets, so it is printed into its field with
  // the field's size as limit.
  std::snprintf(counting.reference.pieceWeight, sizeof counting.reference.pieceWeight, "0.5");
  APP_DensityData_ST density{};
  general(density.general);
  density.determinationType = 1;
  density.decimalPlaces = 4;
  density.auxiliaryLiquidType = 2;
  // The text passes through a format string, where a doubled percent sign yields one: the stored
  // name is "Ethanol 96 %".
  std::snprintf(density.auxiliaryLiquidName, sizeof density.auxiliaryLiquidName, "Ethanol 96 %%");
  density.temperature = 20;
  density.auxiliaryLiquidDensity = 0.9982;
  density.customTemperature = 21.5;
  density.customAuxiliaryLiquidDensity = 0.78945;
  APP_GeneralSetting_ST formulation{};
  general(formulation);
  APP_DynamicWeighingData_ST dynamic{};
  general(dynamic.general);
  dynamic.measureDuration = 30;
  dynamic.startMode = 1;
  APP_BackWeighingData_ST back{};
  general(back.general);
  back.differenceUnit = 0x1e;
  back.decimalPlaces = 2;
  APP_GeneralSetting_ST totaling{};
  general(totaling);
  APP_DifferentialWeighingData_ST differential{};
  general(differential.general);
  differential.sampleNumber = 12;
  differential.backWeighingNumber = 2;
  differential.differenceUnit = 0x06;
  differential.decimalPlaces = 2;
  (void)store->SetUserDataAs(61102, basic);
  (void)store->SetUserDataAs(61100, check);
  (void)store->SetUserDataAs(61104, counting);
  (void)store->SetUserDataAs(61109, density);
  (void)store->SetUserDataAs(61108, formulation);
  (void)store->SetUserDataAs(61107, dynamic);
  (void)store->SetUserDataAs(61111, back);
  (void)store->SetUserDataAs(61103, totaling);
  (void)store->SetUserDataAs(61112, differential);
  // Nine consecutive ids, one identification record for each application.
  for (uint16_t id : {61300, 61301, 61302, 61303, 61304, 61305, 61306, 61307, 61308}) {
    APP_AppIdentificationsData_ST ids{};
    // All four entries are filled and marked active, so each record carries 4 * 400 = 1600 bytes
    // of values besides the labels. That makes the identifications a large share of what is
    // exported.
    for (size_t n = 0; n < 4; ++n) {
      std::snprintf(ids.entries[n].label, sizeof ids.entries[n].label, "Identification %zu", n + 1);
      // Writes no terminator; the bytes behind the 400 stay as the initialization of ids left
      // them.
      std::memset(ids.entries[n].value, 'v', 400);
      ids.entries[n].active = 1;
    }
    (void)store->SetUserDataAs(id, ids);
  }
}

// Returns the mean, not a median, so one slow round shifts the result by a twentieth of its excess
// at 20 rounds. The number of rounds must be above zero, as it is the divisor.
template <typename F>
double MillisecondsPerRun(int rounds, F run) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) run();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count() / rounds;
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-settings");
  if (root.empty()) return 1;
  // Set before the services start, so their debug output neither mixes with the figures nor costs
  // time in the measured runs.
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  // Import mode is off while the sandbox is filled.
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  // The executor has to run before the fill functions store anything, as main flushes it right
  // after them.
  SYS_BalanceExecute_C::Instance()->Init();
  (void)UTL_DataOwner_C::Instance()->Init();
  // Handed over by address, so it must outlive every export and import below; the pointer is
  // cleared before main returns.
  PresentStorage storage;
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&storage);
  // All three fills and the flush behind them happen before the first clock starts, so they do not
  // count towards the export time.
  FillUsers();
  FillBalanceSettings();
  FillApplications();
  (void)SYS_BalanceExecute_C::Instance()->Flush();

  // Lies in the sandbox root and disappears with it. Each export round writes this same path, and
  // inspection and import read what the last round left.
  const std::string path = root + "/settings.vke";
  constexpr int kRounds = 20;
  // Results of the calls are discarded here and below; the figures show time, not success.
  const double exported = MillisecondsPerRun(
      kRounds, [&] { (void)EXP_ImportExport_C::exportSettings(CFG_STORAGE_USB, true, true, true, true, path); });
  // Has to follow the export: file_size throws when the file does not exist. The cast matches the
  // %ju format, which expects uintmax_t.
  std::printf(
      "settings file: %ju bytes, all four groups: balance settings, user management with 21 users, nine "
      "applications, quality with adjustments and routine tests\n",
      static_cast<uintmax_t>(std::filesystem::file_size(path)));
  std::printf("  %-44s %8.2f ms\n", "export (save and flush included)", exported);
  // Filled anew by every inspection round and not read afterwards.
  CFG_ImportExportSettingsFileInfo_ST info;
  const double inspected =
      MillisecondsPerRun(kRounds, [&] { (void)EXP_ImportExport_C::getImportFileInfo(path, info); });
  std::printf("  %-44s %8.2f ms\n", "inspection", inspected);
  // Each round imports the same file again: the items are stored again every time.
  const double imported = MillisecondsPerRun(
      kRounds, [&] { (void)EXP_ImportExport_C::importSettings(CFG_STORAGE_USB, true, true, true, true, path); });
  std::printf("  %-44s %8.2f ms\n", "import (until the items are in storage)", imported);

  // Withdraws the pointer to the local object before that object is destroyed.
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
  // Shut down in this order because the executor works on the storage: it stops first, then the
  // storage closes, and only then is the directory removed.
  SYS_BalanceExecute_C::Instance()->Uninit();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
