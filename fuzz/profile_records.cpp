// Feeds parameter texts to the profile, certificate and minimum-weight record
// commands on a sandboxed user-data store, and the raw bytes to the text and date
// helpers that copy host texts into record fields.
//
// Input: byte 0 picks the command word; the rest is the parameter text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/usercommands/CHT_ProfileRecordCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

namespace {

using namespace BalanceBusiness;

std::string g_root;

std::unique_ptr<SecurityCore::CMD_CommandBase_C> Command(uint8_t pick) {
  switch (pick % 6) {
    case 0:
      return std::make_unique<CHT_CmdXM1073_C>();
    case 1:
      return std::make_unique<CHT_CmdXM1075_C>();
    case 2:
      return std::make_unique<CHT_CmdXM1111_C>();
    case 3:
      return std::make_unique<CHT_CmdXM1071_C>();
    case 4:
      return std::make_unique<CHT_CmdXM1110_C>();
    default:
      return std::make_unique<CHT_CmdXM1084_C>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-records-XXXXXX";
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
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Fields of several sizes around the record texts.
  for (size_t room : {1u, 20u, 89u, 129u}) {
    auto field = std::make_unique<uint8_t[]>(room);
    (void)CHT_ProfileRecords::CopyText(field.get(), room, text);
    if (field[room - 1] != 0) __builtin_trap();
  }
  Utilities::SYS_Date_ST date{};
  (void)CHT_ProfileRecords::ParseCertificateDate(text, date);
  // The command sees the text up to its first zero, as a host line would.
  const std::string parameters = text.substr(0, text.find('\0'));
  auto command = Command(data[0]);
  (void)command->Process(0, parameters.c_str());
  return 0;
}
