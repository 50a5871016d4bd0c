/*
 * Opens the parameter storage, stops early if the type-data-set name is already stored, and
 * otherwise writes the factory records one after another. System records are written directly to
 * the storage, while user settings go through a read, change and write cycle that keeps the bytes
 * it does not touch. The first step that fails ends the run and hands its description to the
 * caller. Once the storage has opened, each way out closes it again, so the helpers here may only
 * be called between those two points.
 */
#include "SandboxSeed.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balance/system/startup/SYS_StartupStep.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_Records.h"
#include "system/SYS_Clock.h"
#include "system/SYS_Path.h"
#include "time/SYS_RealTimeClock_I.h"

#ifndef BELSORA_LICENCE_ARCHIVE
#define BELSORA_LICENCE_ARCHIVE ""
#endif

namespace DevTools {

namespace {

using namespace BalanceBusiness;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// These first three ids are user data and go through Edit; the ids from kBalanceType on are system
// data, written directly to the storage.
constexpr uint16_t kAgreement = 60127;
constexpr uint16_t kHostService = 50110;
constexpr uint16_t kInterfaces = 60230;
constexpr uint16_t kBalanceType = 301;
constexpr uint16_t kSerialNumber = 304;
constexpr uint16_t kApplications = 322;
constexpr uint16_t kDateFormats = 384;
constexpr uint16_t kTimeFormats = 385;
constexpr uint16_t kLastService = 11001;
constexpr uint16_t kNextService = 11002;
// The factory adjusts with the built-in weight, as a service adjustment, at the
// temperature the run command's module reads.
constexpr int32_t kFactoryAdjustmentMethod = 56;
constexpr double kFactoryCellTemperature = 22.0;
constexpr const char* kLicencePath = "/usr/share/doc/ovet-licenses.txt.gz";

// Changes a few bytes of a user setting and keeps the rest: the stored value is the base, or the
// default when the read does not return 1. The port is passed as an argument because a lambda that
// captures cannot become a plain function pointer. User data calls report success as 1, system
// data calls as 0.
bool Edit(uint16_t id, void (*edit)(uint8_t*, uint16_t), uint16_t port) {
  auto* storage = SYS_MemStorageMngr_C::Instance();
  auto value = std::make_unique<BALTypes>();
  if (storage->ReadNVUserData(id, value.get()) != 1) (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value.get());
  edit(value->bytes, port);
  return storage->WriteNVUserData(id, value.get(), false) == 1;
}

// The buffer is zeroed and longer than the 8 bytes read, so the name stays terminated. A failed
// read counts as not seeded.
bool AlreadySeeded() {
  char name[16] = {};
  if (SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(SYS_StartupStep_CheckError_C::kTypeDataSet, name, 8,
                                                         nullptr) != 0)
    return false;
  return std::strncmp(name, SYS_StartupStep_CheckError_C::kTypeDataSetName, 8) == 0;
}

// Text over 31 characters is cut; the zeroed buffer keeps the end mark.
bool WriteText(uint16_t id, const char* text, const char* type) {
  char buffer[32] = {};
  std::strncpy(buffer, text, sizeof buffer - 1);
  return Storage::WriteNVSystemData(id, buffer, 0, type) == 0;
}

bool WriteMask(uint16_t id, uint32_t mask, uint16_t value, const char* type) {
  ADP_MaskValue_ST record{mask, value};
  return Storage::WriteNVSystemData(id, &record, 0, type) == 0;
}

// The local time now as the balance reads it (the sandbox's clock), so that its factory
// dates are today's for the program too.
bool Now(Utilities::SYS_Clock_ST& clock) {
  PlatformCore::SYS_RealTimeClock_I::GetClock(clock);
  return true;
}

// Serviced at the factory today, the next service due in a year.
bool WriteServiceDates() {
  Utilities::SYS_Clock_ST now{};
  if (!Now(now)) return false;
  Utilities::SYS_Date_ST last = now.date;
  Utilities::SYS_Date_ST next = last;
  // One year on, 29 February does not exist, since no leap year follows another: 2024-02-29 gives
  // 2025-02-28.
  next.year = static_cast<uint16_t>(next.year + 1);
  if (next.month == 2 && next.day == 29) next.day = 28;
  return Storage::WriteNVSystemData(kLastService, &last, 4, nullptr) == 0 &&
         Storage::WriteNVSystemData(kNextService, &next, 4, nullptr) == 0;
}

// Adjusted at the factory: the newest adjustment passed, so the balance's results are
// assured from its first sample.
bool WriteFactoryAdjustment() {
  UTL_ServiceAdjustment_ST adjustment{};
  adjustment.method = kFactoryAdjustmentMethod;
  adjustment.result = 0;
  if (!Now(adjustment.clock)) return false;
  adjustment.levelOk = true;
  adjustment.cellTemperature = kFactoryCellTemperature;
  adjustment.verificationFactor = 1.0;
  auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
  UTL_MakeServiceAdjustmentRecord(adjustment, *record);
  auto* histories = UTL_HistoryMngr_C::Instance();
  histories->Init();
  // The result is kept first so that the history manager is released whether or not the record was
  // stored.
  const bool stored = histories->StoreAdjustmentHistory(*record) == 1;
  histories->Release();
  return stored;
}

// A path given by the caller wins over the one built in. The archive is copied as it is, replacing
// an existing file, and file errors come back as false through the error code instead of as
// exceptions.
bool PlaceLicences(const std::string& archive) {
  const std::string source = archive.empty() ? BELSORA_LICENCE_ARCHIVE : archive;
  if (source.empty()) return false;
  const std::filesystem::path target = Utilities::root_path(kLicencePath);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) return false;
  return std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
}

}  // namespace

SeedResult SeedSandbox(const SeedOptions& options, std::string* failed) {
  auto fail = [&](const char* what) {
    if (failed != nullptr) *failed = what;
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    return SeedResult::Failed;
  };
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    // Does not use fail, which would close a storage that never opened.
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
  if (!WriteText(kBalanceType, kFactoryBalanceType, "s18")) return fail("the balance type");
  if (!WriteText(kSerialNumber, kFactorySerialNumber, "s12")) return fail("the serial number");
  // The mask works out as 0x4080A9B: bits 0, 1, 3, 4, 7, 9, 11, 19 and 26.
  if (!WriteMask(kApplications, kFactoryApplicationMask, 0, "S{m;n19}")) return fail("the selectable applications");
  // Every date format (0 to 6) and time format (0 to 4); a day with the month's name and
  // the 24-hour clock with colons are the defaults.
  if (!WriteMask(kDateFormats, 0x7F, 0, "S{m;n}")) return fail("the date formats");
  // 0x1F sets bits 0 to 4, one for each time format, as 0x7F sets bits 0 to 6 for the dates.
  if (!WriteMask(kTimeFormats, 0x1F, 0, "S{m;n}")) return fail("the time formats");
  if (!WriteServiceDates()) return fail("the service dates");
  if (!WriteFactoryAdjustment()) return fail("the factory adjustment");
  // With the option off, Edit is not called and the step counts as passed.
  if (options.agreementAccepted && !Edit(
                                       kAgreement, [](uint8_t* bytes, uint16_t) { bytes[0] = 1; }, 0))
    return fail("the end-user agreement");
  // Ethernet on (DHCP, the default host name): the KVEL service is on the network, whose
  // host port only the network carries. Off, the interface settings keep their defaults.
  if (options.ethernetOn && !Edit(
                                kInterfaces, [](uint8_t* bytes, uint16_t) { bytes[0] = 1; }, 0))
    return fail("the Ethernet interface");
  // Port 0 counts as success and leaves the record untouched.
  const bool host = options.kvelPort == 0 || Edit(
                                                 kHostService,
                                                 [](uint8_t* bytes, uint16_t port) {
                                                   bytes[0] = 1;
                                                   // The port fills bytes 2 and 3 in the machine's own
                                                   // byte order, so 9001 (0x2329) is stored as 29 23 on
                                                   // a little-endian machine. The interface fills bytes
                                                   // 4 to 7; byte 1 and those from 8 on keep their
                                                   // values.
                                                   std::memcpy(bytes + 2, &port, 2);
                                                   const uint32_t network = CFG_INTERFACE_NETWORK;
                                                   std::memcpy(bytes + 4, &network, 4);
                                                 },
                                                 options.kvelPort);
  if (!host) return fail("the KVEL service");
  if (!PlaceLicences(options.licenceArchive)) return fail("the licence texts");
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  return SeedResult::Seeded;
}

// Shorthand for callers that choose only the port and the agreement; Ethernet stays on and the
// licence archive is the build's own.
SeedResult SeedSandbox(uint16_t kvelPort, std::string* failed, bool agreementAccepted) {
  SeedOptions options;
  options.kvelPort = kvelPort;
  options.agreementAccepted = agreementAccepted;
  return SeedSandbox(options, failed);
}

}  // namespace DevTools
