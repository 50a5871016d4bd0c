// The user list, group list, weighing profiles and test weights as an import could
// store them (names without terminators, broken UTF-8, any counts, units, indexes and
// check words) through the weighing-quality section and the user-management printout:
// no crash, no read past a field, and every printed line is valid UTF-8.
//
// Input: patches over zeroed items with valid check words, each a target byte (0 user
// list, 1 group list, 2 profiles, 3 test weights, by its low two bits), a 16-bit offset
// (little-endian, taken modulo the item's size), a length byte and that many bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatMainSetting.h"
#include "balance/publish/formatter/printer/PUB_PrinterUserManagerment.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

std::string g_root;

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

void Check(const PUB_PrinterFormatter_C::Lines& lines) {
  for (const std::string& line : lines)
    if (!ValidUtf8(line)) std::abort();
}

constexpr size_t kProfiles = PUB_PrinterFormatMainSetting_C::kProfiles;
constexpr size_t kWeights = PUB_PrinterFormatMainSetting_C::kTestWeights;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-settings-printout-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  std::atexit([] {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto users = std::make_unique<CFG_UserList_ST>();
  auto groups = std::make_unique<CFG_UserGroupList_ST>();
  std::memset(static_cast<void*>(users.get()), 0, sizeof *users);
  std::memset(static_cast<void*>(groups.get()), 0, sizeof *groups);
  users->check = SYS_MemStorageMngr_C::kUserListCheck;
  groups->check = SYS_MemStorageMngr_C::kUserListCheck;
  std::vector<CFG_Tolerance_Profile_ST> profiles(kProfiles);
  std::vector<CFG_Test_Weight_ST> weights(kWeights);
  std::memset(static_cast<void*>(weights.data()), 0, weights.size() * sizeof weights[0]);
  uint8_t* const targets[] = {reinterpret_cast<uint8_t*>(users.get()), reinterpret_cast<uint8_t*>(groups.get()),
                              reinterpret_cast<uint8_t*>(profiles.data()), reinterpret_cast<uint8_t*>(weights.data())};
  const size_t sizes[] = {sizeof *users, sizeof *groups, profiles.size() * sizeof profiles[0],
                          weights.size() * sizeof weights[0]};
  size_t at = 0;
  while (at + 4 <= size) {
    const unsigned target = data[at] & 0x3;
    const size_t offset = (data[at + 1] | (data[at + 2] << 8)) % sizes[target];
    size_t length = data[at + 3];
    at += 4;
    if (length > size - at) length = size - at;
    if (length > sizes[target] - offset) length = sizes[target] - offset;
    std::memcpy(targets[target] + offset, data + at, length);
    at += length;
  }

  auto* owner = UTL_DataOwner_C::Instance();
  auto value = std::make_unique<BALTypes>();
  const auto cache = [&](uint16_t id, const void* bytes, size_t bytesSize) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes, bytesSize);
    owner->CacheUserData(id, value.get(), BALTypes::kSize);
  };
  cache(60222, users.get(), sizeof *users);
  cache(60221, groups.get(), sizeof *groups);
  const uint8_t logout[2] = {1, static_cast<uint8_t>(size)};
  cache(60220, logout, sizeof logout);
  for (uint16_t i = 0; i < kProfiles; ++i)
    owner->CacheUserArrayData(UTL_DataOwner_C::kProfiles, &profiles[i], sizeof profiles[i], i, 1);
  for (uint16_t i = 0; i < kWeights; ++i)
    owner->CacheUserArrayData(UTL_DataOwner_C::kTestWeights, &weights[i], sizeof weights[i], i, 1);

  PUB_PrinterFormatter_C::Lines lines;
  PUB_PrinterFormatMainSetting_C::Format_Weighing_Quality_Settings(lines);
  PUB_PrinterUserManagerment_C::FormatUserManagerment(lines);
  Check(lines);
  return 0;
}
