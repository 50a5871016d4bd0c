// Imports random settings files into a sandboxed user-data store, after both
// inspections of the file. Half of the inputs are given a valid checksum first, so
// that the group readers see them.
//
// Input: byte 0 bit 0 set: the rest is parsed and saved again with its checksum
// (when it parses); clear: the rest is the file as it is. Checked besides the
// sanitizers: a file that does not verify, or is larger than the import takes (4 MiB),
// is refused as unreadable and stores nothing; every text field of the
// imported users, groups and balance settings keeps its terminating zero; no text that
// goes into a configuration or a command line holds a control character; the
// brightness steps stay within 0 to 9; and the texts of the nine applications stay
// within what the file may carry of them (title 96 bytes, label 100, default value 800,
// automatic zero and preset tare 14, piece weight 15, liquid name 91), each with its
// terminating zero.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"
#include "xml/UTL_XmlDoc.h"

namespace {

using namespace BalanceBusiness;

// The items of an application: settings (of its size), reports, identifications and
// preset tare (0: none).
struct Application {
  uint16_t settings;
  size_t size;
  uint16_t reports;
  uint16_t ids;
  uint16_t preset;
};
constexpr Application kApplications[] = {
    {61102, sizeof(APP_BasicWeighingData_ST), 61600, 61300, 61200},
    {61104, sizeof(APP_PieceCountingData_ST), 61603, 61302, 61202},
    {61109, sizeof(APP_DensityData_ST), 61608, 61303, 0},
    {61100, sizeof(APP_CheckWeighingData_ST), 61601, 61301, 61201},
    {61108, sizeof(APP_GeneralSetting_ST), 61607, 61304, 0},
    {61107, sizeof(APP_DynamicWeighingData_ST), 61606, 61305, 61204},
    {61111, sizeof(APP_BackWeighingData_ST), 61609, 61306, 61205},
    {61103, sizeof(APP_GeneralSetting_ST), 61602, 61307, 61206},
    {61112, sizeof(APP_DifferentialWeighingData_ST), 61610, 61308, 61207},
};

// The user-management items, the balance settings, then the applications' items.
constexpr size_t kFirstApplication = 11;
constexpr auto kItems = [] {
  std::array<uint16_t, kFirstApplication + 4 * std::size(kApplications)> ids{60027, 60220, 60221, 60222, 60240, 60241,
                                                                             60024, 60023, 60230, 60025, 50110};
  size_t at = kFirstApplication;
  for (const Application& a : kApplications) {
    ids[at++] = a.settings;
    ids[at++] = a.reports;
    ids[at++] = a.ids;
    ids[at++] = a.preset != 0 ? a.preset : a.settings;  // read twice when there is none
  }
  return ids;
}();

struct Field {
  size_t item;  // index into kItems
  size_t at;
  size_t size;
  bool checked;  // goes into a configuration or a command line
};
// The balance settings' texts the import writes.
constexpr Field kBalanceTexts[] = {
    {7, 21, 33, true},   {7, 54, 33, true},    {7, 87, 33, true},  {7, 120, 33, true},   {7, 153, 32, true},
    {8, 2, 16, true},    {8, 18, 16, true},    {8, 34, 16, true},  {8, 50, 16, true},    {8, 66, 25, true},
    {8, 94, 25, false},  {9, 28, 16, false},   {10, 37, 89, true}, {10, 126, 178, true}, {10, 305, 89, true},
    {10, 394, 89, true}, {10, 483, 89, false},
};

// The stick is always there.
class PresentStorage final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return true; }
  bool isAvailableFileServer() override { return true; }
};

std::string g_root;
std::string g_file;
PresentStorage* g_storage = nullptr;

std::vector<std::vector<uint8_t>> Items() {
  std::vector<std::vector<uint8_t>> items;
  auto value = std::make_unique<BALTypes>();
  for (uint16_t id : kItems) {
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    items.emplace_back(value->bytes, value->bytes + length);
  }
  return items;
}

void CheckBalanceSettings(const std::vector<std::vector<uint8_t>>& items) {
  for (const Field& field : kBalanceTexts) {
    const std::vector<uint8_t>& item = items[field.item];
    if (item.size() < field.at + field.size) __builtin_trap();
    if (item[field.at + field.size - 1] != 0) __builtin_trap();
    if (!field.checked) continue;
    for (size_t i = field.at; i < field.at + field.size && item[i] != 0; ++i)
      if (item[i] < 0x20 || item[i] == 0x7F) __builtin_trap();
  }
  const std::vector<uint8_t>& system = items[6];
  if (system.size() != 20 || system[0] > 9 || system[16] > 9) __builtin_trap();
  if (system[1] < 10 || system[1] > 100 || system[1] % 10 != 0) __builtin_trap();
}

void CheckTerminated(const std::vector<std::vector<uint8_t>>& items) {
  const std::vector<uint8_t>& groups = items[2];
  const std::vector<uint8_t>& users = items[3];
  if (groups.size() != sizeof(CFG_UserGroupList_ST) || users.size() != sizeof(CFG_UserList_ST)) __builtin_trap();
  for (size_t g = 0; g < 4; ++g)
    if (groups[g * sizeof(CFG_UserGroup_ST) + 88] != 0) __builtin_trap();
  for (size_t u = 0; u < 21; ++u) {
    const uint8_t* record = users.data() + u * 432;
    for (size_t end : {90u, 179u, 268u, 329u})
      if (record[end] != 0) __builtin_trap();
  }
}

// Zero from byte at to the end of the field.
bool ZeroFrom(const uint8_t* field, size_t at, size_t size) {
  for (size_t i = at; i < size; ++i)
    if (field[i] != 0) return false;
  return true;
}

void CheckApplications(const std::vector<std::vector<uint8_t>>& items) {
  for (size_t n = 0; n < std::size(kApplications); ++n) {
    const Application& a = kApplications[n];
    const size_t at = kFirstApplication + 4 * n;
    const std::vector<uint8_t>& settings = items[at];
    const std::vector<uint8_t>& reports = items[at + 1];
    const std::vector<uint8_t>& ids = items[at + 2];
    const std::vector<uint8_t>& preset = items[at + 3];
    if (settings.size() != a.size || reports.size() != sizeof(APP_ReportsContextualData_ST) ||
        ids.size() != sizeof(APP_AppIdentificationsData_ST))
      __builtin_trap();
    APP_GeneralSetting_ST general{};
    std::memcpy(&general, settings.data(), sizeof general);
    if (!ZeroFrom(reinterpret_cast<const uint8_t*>(general.automaticZeroValue), 14, sizeof general.automaticZeroValue))
      __builtin_trap();
    if (a.preset != 0) {
      if (preset.size() != sizeof(APP_GeneralSetting_PresetTare_ST)) __builtin_trap();
      APP_GeneralSetting_PresetTare_ST tare{};
      std::memcpy(&tare, preset.data(), sizeof tare);
      if (!ZeroFrom(reinterpret_cast<const uint8_t*>(tare.value), 14, sizeof tare.value)) __builtin_trap();
    }
    if (!ZeroFrom(reports.data(), 96, 97)) __builtin_trap();
    APP_AppIdentificationsData_ST identifications{};
    std::memcpy(&identifications, ids.data(), sizeof identifications);
    for (const APP_AppIdentification_ST& e : identifications.entries) {
      if (e.label[sizeof e.label - 1] != 0 || e.value[sizeof e.value - 1] != 0) __builtin_trap();
    }
  }
  APP_PieceCountingData_ST counting{};
  std::memcpy(&counting, items[kFirstApplication + 4].data(), sizeof counting);
  if (!ZeroFrom(reinterpret_cast<const uint8_t*>(counting.reference.pieceWeight), 15,
                sizeof counting.reference.pieceWeight))
    __builtin_trap();
  APP_DensityData_ST density{};
  std::memcpy(&density, items[kFirstApplication + 8].data(), sizeof density);
  if (!ZeroFrom(reinterpret_cast<const uint8_t*>(density.auxiliaryLiquidName), 91, sizeof density.auxiliaryLiquidName))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-settings-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  std::filesystem::create_directories(g_root + "/stick");
  g_file = g_root + "/stick/settings.vke";
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  g_storage = new PresentStorage;
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(g_storage);
  // No business message thread: the imported items stay in the store's cache, and the
  // import does not wait for their write to storage.
  EXP_ImportExport_C::SetDrainForTest([](std::chrono::milliseconds) { return true; });
  std::atexit([] {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) != 0) {
    // As the file would be saved, without the file-system flush of a save.
    Utilities::UTL_XmlDoc_C doc;
    if (doc.loadContent(content, false)) (void)doc.saveToContent(content, true);
  }
  {
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out << content;
  }
  Utilities::UTL_XmlDoc_C check;
  const bool verifies = content.size() <= EXP_ImportExport_C::kMaxFileSize && check.loadContent(content, true);

  CFG_ImportExportSettingsFileInfo_ST info;
  CFG_ImportExportDataSettingsType_ST types;
  const int inspected = EXP_ImportExport_C::getImportFileInfo(g_file, info);
  if (inspected != 0 && inspected != 6 && inspected != 7 && inspected != 8) __builtin_trap();
  if ((inspected == 6) == verifies) __builtin_trap();
  (void)EXP_ImportExport_C::getImportDataTypeInfo(g_file, types);

  const std::vector<std::vector<uint8_t>> before = Items();
  if (EXP_ImportExport_C::importSettings(CFG_STORAGE_USB, true, true, true, true, g_file)) __builtin_trap();
  const std::vector<std::vector<uint8_t>> after = Items();
  if (!verifies && after != before) __builtin_trap();
  CheckTerminated(after);
  CheckBalanceSettings(after);
  CheckApplications(after);
  return 0;
}
