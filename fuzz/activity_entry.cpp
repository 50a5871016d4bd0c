// Stored activity-log records as damaged storage may give them (any kind, action and
// key, texts without terminators, broken UTF-8, values out of range) through the
// activity log printout: no crash, and every printed line is valid UTF-8.
//
// Input: up to three records of 2828 bytes each, back to back (the last one zero-filled);
// the first byte of each record is its kind, so kinds outside the table come up too.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

std::string g_root;
bool g_stored = false;

bool ValidUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

void Check(const PUB_PrinterFormatHistory_C::Lines& lines) {
  for (const std::string& line : lines)
    if (!ValidUtf8(line)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-activity-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  UTL_HistoryMngr_C::Instance()->Init();
  std::atexit([] {
    UTL_HistoryMngr_C::Instance()->Release();
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kRecord = sizeof(CFG_Activitylog_ST);
  auto* history = UTL_HistoryMngr_C::Instance();
  if (g_stored) (void)history->ClearHistory(CFG_HISTORY_ACTIVITY);
  g_stored = false;
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  for (size_t at = 0, n = 0; at < size && n < 3; at += kRecord, ++n) {
    std::memset(record->bytes, 0, sizeof record->bytes);
    std::memcpy(record->bytes, data + at, std::min(kRecord, size - at));
    record->activity.type = record->bytes[0];
    (void)history->StoryOneHistory(CFG_HISTORY_ACTIVITY, record->bytes);
    g_stored = true;
  }
  const std::vector<std::string> names = {"---", "a"};
  PUB_HistoryFilterData_ST filters[2] = {};
  filters[1].filterType = 2;
  filters[1].userNameCount = 2;
  filters[1].userNames = &names;
  for (const PUB_HistoryFilterData_ST& filter : filters) {
    PUB_PrinterFormatHistory_C::Lines lines;
    PUB_PrinterFormatHistory_C::FormatActivityHistory(filter, lines);
    Check(lines);
  }
  return 0;
}
