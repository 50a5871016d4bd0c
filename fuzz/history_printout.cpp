// Stored history records as damaged storage may give them (any kind, counts, indexes,
// texts without terminators, broken UTF-8) through the four history printouts: no
// crash, and every printed line is valid UTF-8.
//
// Input: a kind byte (0 routine test, 1 adjustment, 2 service, 3 software update, by its
// low two bits) and a length byte, then that many bytes of the record (zero-filled to
// the record's size), repeated; at most four records per input.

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
unsigned g_stored = 0;  // kinds the last input wrote: erasing a partition is slow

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
  std::string folder = "/tmp/belsora-fuzz-history-XXXXXX";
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
  auto* history = UTL_HistoryMngr_C::Instance();
  for (uint32_t kind = 0; kind < 4; ++kind)
    if ((g_stored & (1U << kind)) != 0) (void)history->ClearHistory(kind);
  g_stored = 0;
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  size_t at = 0;
  for (int n = 0; n < 4 && at + 2 <= size; ++n) {
    const uint32_t kind = data[at] & 0x3;
    size_t length = data[at + 1] * 80u;
    at += 2;
    if (length > size - at) length = size - at;
    std::memset(record->bytes, 0, sizeof record->bytes);
    std::memcpy(record->bytes, data + at, length);
    at += length;
    (void)history->StoryOneHistory(kind, record->bytes);
    g_stored |= 1U << kind;
  }
  const std::vector<std::string> names = {"---", "a"};
  PUB_HistoryFilterData_ST filters[2] = {};
  filters[1].filterType = 2;
  filters[1].userNameCount = 2;
  filters[1].userNames = &names;
  for (const PUB_HistoryFilterData_ST& filter : filters) {
    PUB_PrinterFormatHistory_C::Lines lines;
    PUB_PrinterFormatHistory_C::FormatRoutineTestHistory(filter, lines);
    PUB_PrinterFormatHistory_C::FormatAdjustmentHistory(filter, lines);
    PUB_PrinterFormatHistory_C::FormatServiceHistory(filter, lines);
    PUB_PrinterFormatHistory_C::FormatSoftwareHistory(filter, lines);
    Check(lines);
  }
  return 0;
}
