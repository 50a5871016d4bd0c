// A backup folder from a stick: its name through the inspection, and a history copy
// through the restore's checks into a sandboxed history database.
//
// Input: byte 0 bit 0 set: the copy is named "history_" + the CRC of its own whole
// blocks + ".db", so that it passes the checksum and reaches the database checks;
// clear: the first line is its name too. Then the first line (up to LF) is the folder
// name, the rest the copy's bytes. Checked besides the sanitizers: the inspection
// answers 0, 6, 7 or 8 with the flag that tells why, and a name that is no plain
// component is malformed; a refused restore leaves the live database byte for byte
// and nothing staged beside it; an accepted one took a plain name and a whole number
// of blocks; no file outside the backup folder changes but the history database.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "balance/importexport/EXP_BackupRestore.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"
#include "system/exception/SYS_Exception.h"

namespace {
namespace fs = std::filesystem;
using BalanceBusiness::EXP_BackupRestore_C;

// The stick is always there.
class PresentStorage final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return true; }
  bool isAvailableFileServer() override { return true; }
};

std::string g_root;
std::string g_folder;  // the backup folder, ending in "/"
std::string g_live;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of the sandbox but the backup folder's and the history database's (with
// its journals and staging), with its content.
std::map<std::string, std::string> Others() {
  std::map<std::string, std::string> files;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(g_root, ignored)) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file(ignored) || path.rfind(g_folder, 0) == 0 || path.rfind(g_live, 0) == 0) continue;
    if (path.find("/logs/") != std::string::npos) continue;
    files[path] = Read(path);
  }
  return files;
}

uint32_t Crc(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  const size_t whole = bytes.size() - bytes.size() % EXP_BackupRestore_C::kBlockSize;
  for (size_t i = 0; i < whole; ++i) {
    crc ^= static_cast<unsigned char>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-restore-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  fs::create_directories(g_root + "/dev");
  g_folder = g_root + "/stick/QUORBEL PRALDE/Backup/B/";
  fs::create_directories(g_folder);
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  BalanceBusiness::SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Init();
  char type[19] = "Zelvo ZB 220i";
  char serial[13] = "0123456789";
  if (PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18") != 0 ||
      PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12") != 0)
    std::abort();
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(new PresentStorage);
  g_live = Utilities::root_path(EXP_BackupRestore_C::kHistoryDatabase);
  std::atexit([] {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    fs::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool ownChecksum = (data[0] & 1) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t end = input.find('\n');
  const std::string name(input.substr(0, end));
  const std::string_view copy = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

  BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST info{};
  const int inspected = EXP_BackupRestore_C::getRestoreFileInfo(name, info);
  if (inspected != 0 && inspected != 6 && inspected != 7 && inspected != 8) __builtin_trap();
  if (!Utilities::is_plain_name(name) && (inspected != 6 || info.isReadable)) __builtin_trap();
  if ((inspected == 6) == info.isReadable || (inspected == 7) == info.isSuited ||
      (inspected == 8) == info.isSameBalance)
    __builtin_trap();

  std::string file = name;
  if (ownChecksum) {
    char own[32];
    std::snprintf(own, sizeof own, "history_%08X.db", static_cast<unsigned>(Crc(copy)));
    file = own;
  }
  std::error_code ignored;
  fs::remove_all(g_folder, ignored);
  fs::create_directories(g_folder);
  std::string source;
  if (Utilities::join_name(g_folder, file, source)) std::ofstream(source, std::ios::binary) << copy;

  const std::string before = Read(g_live);
  const std::map<std::string, std::string> others = Others();
  const bool refused = EXP_BackupRestore_C::restoreData(g_folder, file);
  if (refused) {
    if (Read(g_live) != before) __builtin_trap();
  } else {
    // The database layer adds the tables a copy lacks when it opens it again.
    if (!Utilities::is_plain_name(file)) __builtin_trap();
    if (copy.empty() || copy.size() % EXP_BackupRestore_C::kBlockSize != 0) __builtin_trap();
  }
  if (fs::exists(g_live + ".restore")) __builtin_trap();
  if (Others() != others) __builtin_trap();
  return 0;
}
