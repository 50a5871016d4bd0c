#include "SandboxSeed.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace DevTools {

namespace {

using namespace BalanceBusiness;

constexpr uint16_t kAgreement = 60127;
constexpr uint16_t kHostService = 50110;

bool Edit(uint16_t id, void (*edit)(uint8_t*, uint16_t), uint16_t port) {
  auto* storage = SYS_MemStorageMngr_C::Instance();
  auto value = std::make_unique<BALTypes>();
  if (storage->ReadNVUserData(id, value.get()) != 1) (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get());
  edit(value->bytes, port);
  return storage->WriteNVUserData(id, value.get(), false) == 1;
}

bool AlreadySeeded() {
  char name[16] = {};
  if (SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(SYS_StartupStep_CheckError_C::kTypeDataSet, name, 8,
                                                         nullptr) != 0)
    return false;
  return std::strncmp(name, SYS_StartupStep_CheckError_C::kTypeDataSetName, 8) == 0;
}

}  // namespace

SeedResult SeedSandbox(uint16_t kvelPort, std::string* failed, bool agreementAccepted) {
  auto fail = [&](const char* what) {
    if (failed != nullptr) *failed = what;
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    return SeedResult::Failed;
  };
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    if (failed != nullptr) *failed = "the parameter storage does not open";
    return SeedResult::Failed;
  }
  if (AlreadySeeded()) {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    return SeedResult::AlreadySeeded;
  }
  if (SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(
          SYS_StartupStep_CheckError_C::kTypeDataSet, SYS_StartupStep_CheckError_C::kTypeDataSetName, 8, nullptr) != 0)
    return fail("the type-data-set name");
  if (agreementAccepted && !Edit(
                               kAgreement, [](uint8_t* bytes, uint16_t) { bytes[0] = 1; }, 0))
    return fail("the end-user agreement");
  const bool host = kvelPort == 0 || Edit(
                                         kHostService,
                                         [](uint8_t* bytes, uint16_t port) {
                                           bytes[0] = 1;
                                           std::memcpy(bytes + 2, &port, 2);
                                           const uint32_t network = CFG_INTERFACE_NETWORK;
                                           std::memcpy(bytes + 4, &network, 4);
                                         },
                                         kvelPort);
  if (!host) return fail("the KVEL service");
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  return SeedResult::Seeded;
}

}  // namespace DevTools
