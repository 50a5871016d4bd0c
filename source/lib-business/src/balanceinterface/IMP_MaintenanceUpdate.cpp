/*
 * Decides whether the weighing, leveling, cooling and touch firmware must be replaced, runs the
 * updates over serial lines and reports progress as numbered events. UpdateSubModule is a state
 * machine that does one step per call: a decision method compares module state and version with
 * the firmware file, then UpdateModule downloads and verifies. Synchronisations fill m_loadCell
 * and m_cooling, which the decisions read, so a synchronisation has to come first. m_lineMutex
 * covers work on the lines, m_infoMutex the cached module data, and m_seamMutex the replaceable
 * functions and base path. A stored failure counter stops further attempts across runs.
 */
#include "balanceinterface/IMP_MaintenanceUpdate.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_DataMigration.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/usercommands/CHT_UpdateCommands.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "device/peripheral/linux/DEV_TouchInformations_I.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "util/UTL_Olgorithm.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceInterface {

using namespace std::chrono_literals;
using PlatformCore::DEV_NVMemoryStorage_I;
using PlatformCore::utilities::Cooling_Information_ST;
using PlatformCore::utilities::LoadCell_Information_ST;
using PlatformCore::utilities::SUBMODULE_APPLICATION;
using PlatformCore::utilities::SUBMODULE_BOOT_LOADER;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

namespace {

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_MaintenanceUpdate";

// Stored count of failed update rounds. UpdateModule raises it when asked to count a failure and
// zeroes it after a verified success; UpdateSubModule refuses to work once it is above 1.
constexpr uint16_t kRestoredTimes = 40064;
// A nonzero value is a pending download: 1 makes IsUpgradeWeighingModule answer yes without
// comparing versions. ClearFirmwareDownloadType sets it back to 0 after writing a history record.
constexpr uint16_t kDownloadType = 40067;
constexpr uint16_t kApprovedFlag = 610;
constexpr uint16_t kApprovalClass = 335;
constexpr uint16_t kOperatingMode = 11008;
constexpr uint16_t kCountryCode = 969;
constexpr uint16_t kChina = 156;
// Compared with the operating mode. An unreadable stored mode becomes 0, which differs from this
// value and therefore takes the user/service branches.
constexpr uint16_t kProduction = 1;

constexpr const char* kRootfsSwitch = "rauc status mark-active other";

// The line number is a parameter because __LINE__ must expand at the call; used in here it would
// report this function's own line for each message.
template <typename... Args>
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

void Event(uint32_t event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// A 16-bit system data item; nullopt when it cannot be read.
std::optional<uint16_t> ReadWord(uint16_t id, const char* type) {
  // The width also protects the stack: the storage call gets only a pointer and a type string, so
  // the buffer must be at least as large as the item that the type describes.
  uint32_t value = 0;  // wide and zeroed: one- and two-byte types land in its low bytes
  if (DEV_NVMemoryStorage_I::ReadNVSystemData(id, &value, 0, type) != 0) return std::nullopt;
  return static_cast<uint16_t>(value);
}

bool WriteWord(uint16_t id, uint16_t value) {
  const bool written = DEV_NVMemoryStorage_I::WriteNVSystemData(id, &value, 0, "n") == 0;
  if (!written) Log(__LINE__, SYS_DEBUG_FAIL, "Failed to write system data %d.", static_cast<int>(id));
  return written;
}

// The first field of item 339: the decimal places of the balance.
std::optional<int32_t> DefinitionPlaces() {
  // Reads through ADP_BalanceInfo_I and can report failure, whereas IsDigits5bitBalance and
  // IsCoolingModuleNormalState ask the weighing unit. Callers treat a missing value as "not 5
  // places".
  int32_t places = 0;
  if (!BalanceBusiness::ADP_BalanceInfo_I::GetDefinitionPlaces(places)) return std::nullopt;
  return places;
}

// Drops the last component: "1.2.3" becomes "1.2". A string without a dot comes back whole.
std::string CutAtLastDot(const std::string& version) {
  const size_t dot = version.rfind('.');
  return dot == std::string::npos ? version : version.substr(0, dot);
}

// Fills a fixed-size field, zero-padded, and truncates longer text. Text of size bytes or more
// leaves no terminator inside the range, so callers that need one pass the field size minus one
// and rely on the last byte being zero already.
void CutInto(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size));
}

// Adapts the platform's PLX_SubModuleBase to IMP_Submodule_I by plain forwarding, so that
// SetModuleFactory can put another implementation in its place. The connection lives as long as
// this object; destroying it is how callers release the line.
class PlatformSubmodule final : public IMP_Submodule_I {
 public:
  PlatformSubmodule(const std::string& device, const std::string& chip, unsigned line) : m_base(device, chip, line) {}
  bool Init() override { return m_base.Init(); }
  bool ResetModule() override { return m_base.ResetModule(); }
  bool GetLoadCellInformation(LoadCell_Information_ST& information) override {
    return m_base.GetLoadCellInformation(information);
  }
  bool GetCoolingInformation(Cooling_Information_ST& information) override {
    return m_base.GetCoolingInformation(information);
  }
  bool GetLoadCellSWVersion(std::string& version, bool flag) override {
    return m_base.GetLoadCellSWVersion(version, flag);
  }
  bool GetELevelingSWVersion(std::string& version, bool flag) override {
    return m_base.GetELevelingSWVersion(version, flag);
  }
  bool GetCoolingModuleSWVersion(std::string& version) override { return m_base.GetCoolingModuleSWVersion(version); }
  bool StartModuleUpdate(const std::string& filePath) override { return m_base.StartModuleUpdate(filePath); }
  bool UpdateSubmoduleProcess(const std::string& folder, const std::string& prefix) override {
    return m_base.UpdateSubmoduleProcess(folder, prefix);
  }
  bool StartELevelingModuleUpdate(const std::string& folder) override {
    return m_base.StartELevelingModuleUpdate(folder);
  }

 private:
  PlatformCore::utilities::PLX_SubModuleBase m_base;
};

}  // namespace

// Default module factory, installed by the constructor and again by Release.
std::unique_ptr<IMP_Submodule_I> IMP_MakeSubmodule(const std::string& device, const std::string& chip, unsigned line) {
  return std::make_unique<PlatformSubmodule>(device, chip, line);
}

// What differs between the three module updates.
struct IMP_MaintenanceUpdate_C::Module {
  enum Kind { kWeighingModule, kLevelingModule, kCoolingModule } kind;
  const char* name;
  const char* device;
  const char* chip;
  unsigned line;
  // UpdateModule sends startEvent on entry and successEvent after verification. A counted failure
  // sends failureEvent when the stored counter is still 0 and limitEvent otherwise.
  uint32_t startEvent, successEvent, failureEvent, limitEvent;
  bool settleBeforeInit;  // 2 s between closing the link and the first attempt
  // Indexed by attempt, and applied after the third failure too. A zero entry skips the pause.
  std::chrono::milliseconds waitAfterFailure[3];
  const char* failedFirst;
  const char* failedSecond;
  const char* failedThird;
};

// Three failed downloads cost 2 s of settling plus 3 + 3 + 1 s of waiting, 9 s in pauses alone.
const IMP_MaintenanceUpdate_C::Module IMP_MaintenanceUpdate_C::kWeighing{
    Module::kWeighingModule,
    "weighing",
    "/dev/ttymxc2",
    "gpiochip0",
    1,
    617,
    618,
    619,
    620,
    true,
    {3s, 3s, 1s},
    "Failed to update weighing module the first time.....!",
    "Failed to update weighing module the second time.....!",
    "Failed to update weighing module the thrid time.....!"};
// Same device, chip and line number as the weighing module, so the two cannot be opened
// independently of each other; holding m_lineMutex keeps them apart.
const IMP_MaintenanceUpdate_C::Module IMP_MaintenanceUpdate_C::kLeveling{
    Module::kLevelingModule,
    "leveling",
    "/dev/ttymxc2",
    "gpiochip0",
    1,
    621,
    622,
    623,
    624,
    false,
    {2s, 2s, 1s},
    "Failed to update leveling module the first time.....!",
    "Failed to update leveling module the second time.....!",
    "Failed to update leveling module after tring to the third time!"};
// Uses its own device and line, yet still runs under the shared m_lineMutex. The last wait is 0 s,
// so a third failure goes straight on to the failure handling.
const IMP_MaintenanceUpdate_C::Module IMP_MaintenanceUpdate_C::kCooling{
    Module::kCoolingModule,
    "cooling",
    "/dev/ttymxc5",
    "gpiochip1",
    15,
    625,
    626,
    627,
    628,
    false,
    {3s, 3s, 0s},
    "Failed to update cooling module the first time.....!",
    "Failed to update cooling module the second time.....!",
    "Failed to update cooling module the thrid time.....!"};

IMP_MaintenanceUpdate_C::IMP_MaintenanceUpdate_C() {
  m_sleep = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
  m_factory = IMP_MakeSubmodule;
}

IMP_MaintenanceUpdate_C* IMP_MaintenanceUpdate_C::Instance() {
  static IMP_MaintenanceUpdate_C instance;
  return &instance;
}

// Returns the singleton to its starting state instead of destroying it, so pointers from Instance
// stay valid. Taking m_lineMutex first makes the call wait for a running update or synchronisation
// in another thread; the other two mutexes are taken one after the other inside it.
void IMP_MaintenanceUpdate_C::Release() {
  auto* self = Instance();
  std::lock_guard<std::recursive_mutex> line(self->m_lineMutex);
  {
    std::lock_guard<std::mutex> lock(self->m_infoMutex);
    self->m_loadCell = {};
    self->m_cooling = {};
    self->m_upgrading = false;
    self->m_chinaApproved = false;
  }
  // Step 0 makes the next UpdateSubModule begin with the weighing module again, and it is also the
  // way out of the final steps 8, 11 and 12.
  self->m_step = 0;
  self->m_updated = false;
  std::lock_guard<std::mutex> lock(self->m_seamMutex);
  self->m_sleep = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
  self->m_factory = IMP_MakeSubmodule;
  // With an empty Link the touch and QZRPC calls go to the platform classes.
  self->m_link = {};
  self->m_basePath.clear();
}

void IMP_MaintenanceUpdate_C::SetSleep(Sleep sleep) {
  std::lock_guard<std::mutex> lock(m_seamMutex);
  m_sleep = std::move(sleep);
}
// Open calls the factory without testing it, so it must hold a callable. It may return null, which
// callers of Open handle.
void IMP_MaintenanceUpdate_C::SetModuleFactory(ModuleFactory factory) {
  std::lock_guard<std::mutex> lock(m_seamMutex);
  m_factory = std::move(factory);
}
void IMP_MaintenanceUpdate_C::SetLink(Link link) {
  std::lock_guard<std::mutex> lock(m_seamMutex);
  m_link = std::move(link);
}
// An empty path means that ResourceFolder asks app_basepath instead.
void IMP_MaintenanceUpdate_C::SetBasePath(std::string basePath) {
  std::lock_guard<std::mutex> lock(m_seamMutex);
  m_basePath = std::move(basePath);
}

// All waiting goes through here so that SetSleep can replace it. The function is copied under the
// lock and called outside it: holding m_seamMutex for seconds would block the setters, and a
// replacement that calls a setter would deadlock. An empty function means no wait.
void IMP_MaintenanceUpdate_C::Pause(std::chrono::milliseconds duration) {
  Sleep sleep;
  {
    std::lock_guard<std::mutex> lock(m_seamMutex);
    sleep = m_sleep;
  }
  if (sleep) sleep(duration);
}

// Callers hold m_lineMutex. A failed Init is logged but the handler is still returned, so a
// non-null result does not prove a working connection; the following request shows that. Null
// comes back only when the factory gives null.
std::unique_ptr<IMP_Submodule_I> IMP_MaintenanceUpdate_C::Open(const Module& module) {
  ModuleFactory factory;
  {
    std::lock_guard<std::mutex> lock(m_seamMutex);
    factory = m_factory;
  }
  auto handler = factory(module.device, module.chip, module.line);
  if (handler && !handler->Init())
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to initialise the %s module connection.", module.name);
  return handler;
}

// Builds the firmware folder from the base path, first through CHT_CmdZZ133_C and then through
// root_path. Returns an empty string when no base path is known, and callers pass that on
// unchecked.
std::string IMP_MaintenanceUpdate_C::ResourceFolder() {
  std::string base;
  {
    std::lock_guard<std::mutex> lock(m_seamMutex);
    base = m_basePath;
  }
  if (base.empty()) base = Utilities::app_basepath();
  if (base.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Fail to get app resource: %s", base);
    return {};
  }
  std::string folder = BalanceBusiness::CHT_CmdZZ133_C::ResourceFolder(base);
  folder = Utilities::root_path(folder);
  Log(__LINE__, SYS_DEBUG_INFO, "App resource: %s", folder);
  return folder;
}

// ---------------------------------------------------------------------------------
// Synchronisations

void IMP_MaintenanceUpdate_C::synchronizeVersionSubmodule(short attempts, bool resetOnFailure) {
  std::lock_guard<std::recursive_mutex> line(m_lineMutex);
  SynchronizeLocked(attempts, resetOnFailure);
}

// Needs m_lineMutex held. Asks the weighing connection for both weighing and leveling data,
// stopping at the first good answer. With attempts 3 and resetOnFailure set, a silent module is
// asked 3 times, reset, then asked 5 times more.
void IMP_MaintenanceUpdate_C::SynchronizeLocked(short attempts, bool resetOnFailure) {
  auto module = Open(kWeighing);
  if (!module) return;
  LoadCell_Information_ST information;
  // The 4 s pause follows the last failure as well, so 5 failed attempts take at least 20 s.
  for (short attempt = 0; attempt < attempts; ++attempt) {
    if (module->GetLoadCellInformation(information)) break;
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to sync the information load cell module (%d)!", static_cast<int>(attempt));
    Pause(4s);
  }
  {
    // The cache is overwritten even if no attempt succeeded, so afterwards it holds what the last
    // attempt left in the local structure and not the earlier reading. It stays untouched only
    // when no handler could be made.
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_loadCell = information;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "weighing connected= %d", information.weighingConnected ? 1 : 0);
  Log(__LINE__, SYS_DEBUG_INFO, "weighing state= %d", static_cast<int>(information.weighingState));
  Log(__LINE__, SYS_DEBUG_INFO, "weighing version= %s", information.weighingVersion);
  Log(__LINE__, SYS_DEBUG_INFO, "weighing operating mode= %d", static_cast<int>(information.operatingMode));
  Log(__LINE__, SYS_DEBUG_INFO, "weighing approved mode= %d", information.approvedMode ? 1 : 0);
  Log(__LINE__, SYS_DEBUG_INFO, "leveling connected= %d", information.levelingConnected ? 1 : 0);
  Log(__LINE__, SYS_DEBUG_INFO, "leveling state= %d", static_cast<int>(information.levelingState));
  Log(__LINE__, SYS_DEBUG_INFO, "leveling version= %s", information.levelingVersion);
  if (resetOnFailure && !information.weighingConnected) {
    Log(__LINE__, SYS_DEBUG_WARN, "Reset weighing module and try sync again");
    (void)module->ResetModule();
    module.reset();  // the second pass opens the line again
    // Passing false ends the recursion after this one extra round.
    SynchronizeLocked(5, false);
  }
}

void IMP_MaintenanceUpdate_C::synchronizeVersionCoolingmodule(short attempts) {
  std::lock_guard<std::recursive_mutex> line(m_lineMutex);
  SynchronizeCoolingLocked(attempts);
}

// Needs m_lineMutex held. Queries the module in production mode whatever the decimal places, and
// otherwise only on a balance with 5 places; an unreadable number of places counts as not 5.
void IMP_MaintenanceUpdate_C::SynchronizeCoolingLocked(short attempts) {
  {
    // Marks the module as absent before any early return, so a balance without cooling reports
    // "not connected" and version "0.0.0" instead of an older reading.
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_cooling.connected = false;
    m_cooling.version = "0.0.0";
  }
  (void)VerifyStoredInformation();
  // GetOperatingMode can fall back to the stored mode, so this choice works even if the weighing
  // module did not answer.
  if (GetOperatingMode() == kProduction) {
    Log(__LINE__, SYS_DEBUG_INFO, "Get cooling information for production mode.");
  } else {
    const auto places = DefinitionPlaces();
    if (!places || *places != 5) {
      Log(__LINE__, SYS_DEBUG_INFO, "Do not get cooling information, balance no support cooling.");
      return;
    }
    Log(__LINE__, SYS_DEBUG_INFO, "Get cooling information for user mode.");
  }
  auto module = Open(kCooling);
  if (!module) return;
  Cooling_Information_ST information;
  for (short attempt = 0; attempt < attempts; ++attempt) {
    if (module->GetCoolingInformation(information)) break;
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to sync the information cooling module (%d)!", static_cast<int>(attempt));
    Pause(1s);
  }
  {
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_cooling = information;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "cooling connected= %d", information.connected ? 1 : 0);
  Log(__LINE__, SYS_DEBUG_INFO, "cooling version= %s", information.version);
}

// Makes the cached approval and operating mode usable, then derives the China flag from them. It
// is called before the decisions because they read these fields. The result is true on every path,
// which is why callers drop it.
bool IMP_MaintenanceUpdate_C::VerifyStoredInformation() {
  bool approved = false;
  {
    std::lock_guard<std::mutex> lock(m_infoMutex);
    approved = m_loadCell.approvedMode;
  }
  // m_infoMutex is released before this call because LoadCellInformation locks it again, and a
  // std::mutex must not be locked twice by one thread.
  if (LoadCellInformation().weighingState != SUBMODULE_APPLICATION) {
    // The module did not answer properly: what was stored decides.
    approved = GetStoredApprovedMode();
    // Storage is read before the lock is taken, so readers of the cached data do not wait for the
    // memory access.
    const uint16_t mode = GetStoredOperatingMode();
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_loadCell.approvedMode = approved;
    m_loadCell.operatingMode = mode;
  }
  if (!approved) return true;
  // Reached only for approved balances. An unreadable country leaves the flag as it was, and this
  // method sets it but does not clear it; Release does.
  if (const auto country = ReadWord(kCountryCode, "n999")) {
    Log(__LINE__, SYS_DEBUG_INFO, "Balance country code: %.3d", static_cast<int>(*country));
    if (*country == kChina) {
      Log(__LINE__, SYS_DEBUG_INFO, "Check Submodule update for China approved balances");
      std::lock_guard<std::mutex> lock(m_infoMutex);
      m_chinaApproved = true;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Queries

LoadCell_Information_ST IMP_MaintenanceUpdate_C::LoadCellInformation() {
  std::lock_guard<std::mutex> lock(m_infoMutex);
  return m_loadCell;
}

Cooling_Information_ST IMP_MaintenanceUpdate_C::CoolingInformation() {
  std::lock_guard<std::mutex> lock(m_infoMutex);
  return m_cooling;
}

bool IMP_MaintenanceUpdate_C::IsChinaApproved() {
  std::lock_guard<std::mutex> lock(m_infoMutex);
  return m_chinaApproved;
}

bool IMP_MaintenanceUpdate_C::IsWeighingModuleNormalState() { return LoadCellInformation().weighingConnected; }
bool IMP_MaintenanceUpdate_C::IsLevelingModuleNormalState() { return LoadCellInformation().levelingConnected; }

// Gives the result of the last UpdateSubModulesUpgradeState, not a live look at a running update.
bool IMP_MaintenanceUpdate_C::IsSubModulesUpgrading() {
  std::lock_guard<std::mutex> lock(m_infoMutex);
  return m_upgrading;
}

// Below 5 decimal places no cooling module is expected, so its absence counts as normal. From 5
// places on, the answer is the connection state of the last cooling synchronisation.
bool IMP_MaintenanceUpdate_C::IsCoolingModuleNormalState() {
  const int32_t places = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  if (places < 5) {
    Log(__LINE__, SYS_DEBUG_INFO, "XP0339 DP: %d.", static_cast<int>(places));
    return true;
  }
  return CoolingInformation().connected;
}

bool IMP_MaintenanceUpdate_C::IsCoolingEssentialDevice() {
  const auto places = DefinitionPlaces();
  return places && *places == 5;
}

bool IMP_MaintenanceUpdate_C::IsDigits5bitBalance() {
  if (PlatformCore::WP_WeighingUnit_I::GetDefinitionDP() == 5) {
    Log(__LINE__, SYS_DEBUG_INFO, "The balance is digits 5 bit!");
    return true;
  }
  Log(__LINE__, SYS_DEBUG_WARN, "The balance is not digits 5 bit!");
  return false;
}

bool IMP_MaintenanceUpdate_C::isNeedDataMigration() {
  return BalanceBusiness::SYS_DataMigration_C::Instance()->checkIsNeedDataMigration();
}

// Refreshes the cached mode first: with the weighing module not in its application state, the
// stored mode replaces the reported one.
uint32_t IMP_MaintenanceUpdate_C::GetOperatingMode() {
  (void)VerifyStoredInformation();
  return LoadCellInformation().operatingMode;
}

// ---------------------------------------------------------------------------------
// Stored values

bool IMP_MaintenanceUpdate_C::GetStoredApprovedMode() {
  const auto flag = ReadWord(kApprovedFlag, "k");
  if (!flag) return true;  // unknown counts as approved: nothing is upgraded on a guess
  if (*flag != 1) return false;
  const auto approvalClass = ReadWord(kApprovalClass, "n");
  return approvalClass && *approvalClass >= 1 && *approvalClass <= 6;
}

uint16_t IMP_MaintenanceUpdate_C::GetStoredOperatingMode() { return ReadWord(kOperatingMode, "n3").value_or(0); }
// An unreadable counter reads as 0, so UpdateModule then reports an ordinary failure and not the
// limit.
uint16_t IMP_MaintenanceUpdate_C::GetUpgradeRestoredTimes() { return ReadWord(kRestoredTimes, "n").value_or(0); }

// A counter that cannot be read is restarted at 1, so that the failure still counts.
void IMP_MaintenanceUpdate_C::IncreaseRestoredTimes() {
  const auto times = ReadWord(kRestoredTimes, "n");
  (void)WriteWord(kRestoredTimes, times ? static_cast<uint16_t>(*times + 1) : 1);  // logged
}

void IMP_MaintenanceUpdate_C::ResetRestoredTimes() { (void)WriteWord(kRestoredTimes, 0); }
uint16_t IMP_MaintenanceUpdate_C::GetFirmwareDownloadType() { return ReadWord(kDownloadType, "n").value_or(0); }

// Closes a pending download: writes a software history record, then zeroes the type. Returns the
// storage error code of the failing read or of the final write, and 0 when nothing was pending.
int IMP_MaintenanceUpdate_C::ClearFirmwareDownloadType() {
  uint16_t type = 0;
  if (const int error = DEV_NVMemoryStorage_I::ReadNVSystemData(kDownloadType, &type, 0, "n"); error != 0) return error;
  if (type == 0) return 0;
  // Value initialisation zeroes the whole record. The version and name fields depend on it, since
  // CutInto is given one byte less than their size and does not touch the terminator.
  BalanceBusiness::CFG_SoftwareHistory_ST record{};
  (void)BalanceBusiness::SYS_ClockSource_C::GetActualClock(record.clock);
  CutInto(record.text, sizeof record.text, "---");
  std::string application;
  if (!BalanceBusiness::ADP_BalanceInfo_I::GetSwVersion(application) || application.empty()) application = "---";
  const LoadCell_Information_ST loadCell = LoadCellInformation();
  constexpr size_t kVersion = sizeof record.versions[0] - 1;
  // Slots are application, weighing, leveling and cooling, in that order. The cooling slot stays
  // zeroed when the balance does not have 5 places.
  CutInto(record.versions[0], kVersion, application);
  CutInto(record.versions[1], kVersion, loadCell.weighingVersion);
  CutInto(record.versions[2], kVersion, loadCell.levelingVersion);
  if (IsDigits5bitBalance()) CutInto(record.versions[3], kVersion, CoolingInformation().version);
  if (BalanceBusiness::SYS_System_C::isUserManagementActived())
    CutInto(record.userName, sizeof record.userName - 1, BalanceBusiness::SYS_CurrentUser_C::GetCurrentUserName());
  // 1 means stored. A failure here is only logged and does not keep the type from being cleared.
  if (BalanceBusiness::UTL_HistoryMngr_C::Instance()->StoreSoftwareHistory(record) != 1)
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to store the software history of the submodule update!");
  const uint16_t zero = 0;
  // Comes after the record on purpose of order: if this write fails, the type stays nonzero and
  // the next call stores a record and tries again.
  return DEV_NVMemoryStorage_I::WriteNVSystemData(kDownloadType, &zero, 0, "n");
}

// ---------------------------------------------------------------------------------
// Versions

bool IMP_MaintenanceUpdate_C::AskVersion(const Module& module, std::string& version, bool flag) {
  version.clear();
  // Trying instead of waiting keeps a version query from blocking for a whole update. The mutex is
  // recursive, so a thread that already holds it succeeds here and opens the line itself.
  std::unique_lock<std::recursive_mutex> line(m_lineMutex, std::try_to_lock);
  if (!line.owns_lock()) {
    // The line is in use (an update or a synchronisation): what was read last.
    if (module.kind == Module::kWeighingModule)
      version = LoadCellInformation().weighingVersion;
    else if (module.kind == Module::kLevelingModule)
      version = LoadCellInformation().levelingVersion;
    else
      version = CoolingInformation().version;
  } else if (auto handler = Open(module)) {
    if (module.kind == Module::kWeighingModule)
      (void)handler->GetLoadCellSWVersion(version, flag);
    else if (module.kind == Module::kLevelingModule)
      (void)handler->GetELevelingSWVersion(version, flag);
    else
      (void)handler->GetCoolingModuleSWVersion(version);
  }
  if (version.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "%s",
        module.kind == Module::kCoolingModule ? "Failed to get the version of cooling module!"
                                              : "The string of version is NULL!");
    return false;
  }
  return true;
}

bool IMP_MaintenanceUpdate_C::GetWMModuleSWVersion(std::string& version, bool flag) {
  return AskVersion(kWeighing, version, flag);
}
bool IMP_MaintenanceUpdate_C::GetLMModuleSWVersion(std::string& version, bool flag) {
  return AskVersion(kLeveling, version, flag);
}
bool IMP_MaintenanceUpdate_C::GetCoolingModuleSWVersion(std::string& version) {
  return AskVersion(kCooling, version, false);
}

// Finds the firmware file by its prefix and reads the version belonging to it. Both steps are
// judged by whether they filled their string, so a missing file and an unreadable version both end
// in false with an empty version.
bool IMP_MaintenanceUpdate_C::FileVersion(const char* prefix, std::string& version) {
  version.clear();
  const std::string folder = ResourceFolder();
  // Naming and version reading of the files belong to the sub-module handler; it
  // needs no open line for them.
  PlatformCore::utilities::PLX_SubModuleBase files("", "", 0);
  std::string name;
  (void)files.GetFirmwareFileName(folder, prefix, name);
  if (name.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "The string of fileName is NULL!");
    return false;
  }
  (void)files.GetFileVersion(name, prefix, version);
  if (version.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "The string of version is NULL!");
    return false;
  }
  return true;
}

bool IMP_MaintenanceUpdate_C::GetLoadCellSWVersionFromFile(std::string& version) {
  return FileVersion("weighingModule_", version);
}
bool IMP_MaintenanceUpdate_C::GetLMSWVersionFromFile(std::string& version) {
  return FileVersion("levelingModule_", version);
}
bool IMP_MaintenanceUpdate_C::GetCoolingModuleSWVersionFromFile(std::string& version) {
  return FileVersion("coolingModule_", version);
}

// ---------------------------------------------------------------------------------
// Decisions

bool IMP_MaintenanceUpdate_C::ChinaRule(const std::string& moduleVersion, const std::string& fileVersion) {
  return moduleVersion != fileVersion && CutAtLastDot(moduleVersion) == CutAtLastDot(fileVersion);
}

// The order of the tests matters: a disconnected module is never upgraded, then a download type of
// 1 forces the upgrade whatever the approval, and only then do state and versions decide.
bool IMP_MaintenanceUpdate_C::IsUpgradeWeighingModule() {
  if (!LoadCellInformation().weighingConnected) {
    Log(__LINE__, SYS_DEBUG_WARN, "Stop upgrade! disconnected weighing module!");
    return false;
  }
  if (const auto type = ReadWord(kDownloadType, "n"); type && *type == 1) {
    Log(__LINE__, SYS_DEBUG_INFO, "Download weighing module!");
    return true;
  }
  (void)VerifyStoredInformation();
  // The snapshot is taken after the verification, which may have replaced the approval and mode.
  return UpgradeByFirmwareFile(kWeighing, LoadCellInformation());
}

bool IMP_MaintenanceUpdate_C::IsUpgradeLevelingModule() {
  if (!LoadCellInformation().levelingConnected) {
    Log(__LINE__, SYS_DEBUG_WARN, "Stop upgrade! disconnected leveling module!");
    return false;
  }
  (void)VerifyStoredInformation();
  const LoadCell_Information_ST info = LoadCellInformation();
  // Approved balances outside production stop here, before the boot loader state or any version is
  // looked at.
  if (info.operatingMode != kProduction && info.approvedMode) {
    Log(__LINE__, SYS_DEBUG_INFO, "Not upgrade leveling module in approved user/service mode.");
    return false;
  }
  return UpgradeByFirmwareFile(kLeveling, info);
}

// Shared decision for weighing and leveling. It works on the caller's snapshot, so state, approval
// and version belong together. An unreadable firmware file means no upgrade.
bool IMP_MaintenanceUpdate_C::UpgradeByFirmwareFile(const Module& module, const LoadCell_Information_ST& info) {
  const bool weighing = module.kind == Module::kWeighingModule;
  // A module still in its boot loader is upgraded without comparing versions, since the
  // application has not started.
  if ((weighing ? info.weighingState : info.levelingState) == SUBMODULE_BOOT_LOADER) {
    Log(__LINE__, SYS_DEBUG_INFO,
        info.operatingMode == kProduction ? "Upgrade %s module unable to start in production mode."
                                          : "Upgrade %s module unable to start in unapproved user/service mode.",
        module.name);
    return true;
  }
  const std::string& installed = weighing ? info.weighingVersion : info.levelingVersion;
  std::string file;
  if (weighing ? GetLoadCellSWVersionFromFile(file) : GetLMSWVersionFromFile(file)) {
    const bool necessary =
        weighing ? SecurityCore::UTL_Olgorithm_I::IsWeighingModuleUpgradeNecessary(info.approvedMode, installed, file)
                 : SecurityCore::UTL_Olgorithm_I::IsLevelingModuleUpgradeNecessary(info.approvedMode, installed, file);
    if (necessary) {
      Log(__LINE__, SYS_DEBUG_INFO, "Upgrade %s module from %s to %s.", module.name, installed, file);
      return true;
    }
    // Second chance for approved balances in China when the general rule says no: installed
    // "2.1.3" and file "2.1.5" both cut to "2.1" and differ, so the upgrade goes ahead.
    if (IsChinaApproved() && ChinaRule(installed, file)) {
      Log(__LINE__, SYS_DEBUG_INFO, "Check pass(china approved) - %s module bug fixed upgrade(from %s.z to %s.z).",
          module.name, CutAtLastDot(installed), CutAtLastDot(file));
      return true;
    }
  }
  Log(__LINE__, SYS_DEBUG_INFO, "No upgrade %s module approved(%d) version(%s).", module.name,
      info.approvedMode ? 1 : 0, installed);
  return false;
}

// The module must be connected, and outside production the balance must have 5 places. A module in
// the boot loader is then always upgraded; otherwise any difference between file and installed
// version is enough, with no test for newer or older.
bool IMP_MaintenanceUpdate_C::IsUpgradeCoolingModule() {
  (void)VerifyStoredInformation();
  const bool production = GetOperatingMode() == kProduction;
  const Cooling_Information_ST cooling = CoolingInformation();
  const auto places = DefinitionPlaces();
  const bool fivePlaces = places && *places == 5;
  if (!cooling.connected) {
    Log(__LINE__, SYS_DEBUG_WARN, "Stop upgrade! disconnected cooling in %d mode!",
        static_cast<int>(GetOperatingMode()));
    if (!production && fivePlaces) Log(__LINE__, SYS_DEBUG_FAIL, "Fail to update cooling for 5 places balance!");
    return false;
  }
  if (!production && !fivePlaces) {
    Log(__LINE__, SYS_DEBUG_INFO, "Not upgrade cooling module for 1~4 places balance!");
    return false;
  }
  if (cooling.state == SUBMODULE_BOOT_LOADER) {
    Log(__LINE__, SYS_DEBUG_INFO, "%s",
        production ? "Upgrade cooling module unable to start in production mode."
                   : "Upgrade booting cooling module unable to start for 5 places balance!");
    return true;
  }
  std::string file;
  if (GetCoolingModuleSWVersionFromFile(file) && file != cooling.version) {
    Log(__LINE__, SYS_DEBUG_INFO, "Upgrade cooling module from %s to %s.", cooling.version, file);
    return true;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "No upgrade cooling module version(%s).", cooling.version);
  return false;
}

void IMP_MaintenanceUpdate_C::UpdateSubModulesUpgradeState() {
  // Evaluated before locking because the three methods lock m_infoMutex themselves. The first yes
  // ends the evaluation.
  const bool upgrading = IsUpgradeLevelingModule() || IsUpgradeWeighingModule() || IsUpgradeCoolingModule();
  std::lock_guard<std::mutex> lock(m_infoMutex);
  m_upgrading = upgrading;
}

// Asks up to three times, 1 s apart, and also waits after the last miss. When the line is busy,
// AskVersion answers from the cache.
bool IMP_MaintenanceUpdate_C::IsConnectedCoolingModule() {
  static constexpr const char* kMissing[] = {"There is not cooling module in board the first time.",
                                             "There is not cooling module in board the second time",
                                             "There is not cooling module in board the last time"};
  for (const char* missing : kMissing) {
    std::string version;
    if (GetCoolingModuleSWVersion(version)) {
      Log(__LINE__, SYS_DEBUG_INFO, "Coooling module is exist and the version is %s!", version);
      return true;
    }
    Log(__LINE__, SYS_DEBUG_WARN, "%s", missing);
    Pause(1s);
  }
  return false;
}

// ---------------------------------------------------------------------------------
// Updates

bool IMP_MaintenanceUpdate_C::Verified(const Module& module) {
  if (module.kind == Module::kCoolingModule) {
    Pause(1s);
    SynchronizeCoolingLocked(5);
    return CoolingInformation().state == SUBMODULE_APPLICATION;
  }
  SynchronizeLocked(5, false);
  const LoadCell_Information_ST info = LoadCellInformation();
  return (module.kind == Module::kWeighingModule ? info.weighingState : info.levelingState) == SUBMODULE_APPLICATION;
}

// Runs one update round: up to three downloads, then one verification. The line mutex is held
// throughout, so version queries from other threads get cached values meanwhile. With countFailure
// false, a failed round leaves the stored counter alone and sends no failure event.
bool IMP_MaintenanceUpdate_C::UpdateModule(const Module& module, bool countFailure) {
  std::lock_guard<std::recursive_mutex> line(m_lineMutex);
  const std::string folder = ResourceFolder();
  Event(module.startEvent);
  DisableQZRPC();
  if (module.settleBeforeInit) Pause(2s);
  bool downloaded = false;
  {
    auto handler = Open(module);
    const char* failed[3] = {module.failedFirst, module.failedSecond, module.failedThird};
    // Without a handler the loop does not run and the round ends as a failure.
    for (int attempt = 0; attempt < 3 && handler; ++attempt) {
      if (module.kind == Module::kLevelingModule)
        downloaded = handler->StartELevelingModuleUpdate(folder);
      else
        downloaded = handler->UpdateSubmoduleProcess(
            folder, module.kind == Module::kWeighingModule ? "weighingModule_" : "coolingModule_");
      if (downloaded) break;
      Log(__LINE__, SYS_DEBUG_FAIL, "%s", failed[attempt]);
      if (module.waitAfterFailure[attempt].count() > 0) Pause(module.waitAfterFailure[attempt]);
    }
  }  // the handler closes the line before the verification opens it again
  if (downloaded) {
    // Every successful attempt is verified, the second and third like the first.
    if (module.kind != Module::kCoolingModule) DisableQZRPC();
    if (Verified(module)) {
      Log(__LINE__, SYS_DEBUG_INFO, "Update %s module successfull!", module.name);
      Pause(1s);
      // Only a verified module clears the counter, so a download that does not start up still
      // counts against the limit.
      ResetRestoredTimes();
      Event(module.successEvent);
      return true;
    }
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to startup upgraded %s module!", module.name);
    Pause(1s);
  }
  if (countFailure) {
    // Tested before the increase. The first counted failure sees 0, sends failureEvent and stores
    // 1; the next sees 1, sends limitEvent and stores 2, after which UpdateSubModule refuses to
    // start.
    if (GetUpgradeRestoredTimes() != 0) {
      Log(__LINE__, SYS_DEBUG_FAIL, "Failed to update %s module - restored time limitation", module.name);
      Event(module.limitEvent);
    } else {
      Event(module.failureEvent);
    }
    IncreaseRestoredTimes();
  }
  return false;
}

bool IMP_MaintenanceUpdate_C::UpdateWeighingModule(bool countFailure) { return UpdateModule(kWeighing, countFailure); }
bool IMP_MaintenanceUpdate_C::UpdateLevelingModule(bool countFailure) { return UpdateModule(kLeveling, countFailure); }
bool IMP_MaintenanceUpdate_C::UpdateCoolingModule(bool countFailure) { return UpdateModule(kCooling, countFailure); }

// True means that the sequence may go on, either because nothing had to be done or because an
// update succeeded. A needed update gets two rounds of up to three downloads, six at most, and
// only the second round counts as a failure.
bool IMP_MaintenanceUpdate_C::StepUpdate(bool (IMP_MaintenanceUpdate_C::*needed)(), const Module& module,
                                         const char* need, const char* failedFirst, const char* failedAgain,
                                         const char* none) {
  if (!(this->*needed)()) {
    Log(__LINE__, SYS_DEBUG_INFO, "%s", none);
    return true;
  }
  // The cooling step passes null here and so logs no such message.
  if (need) Log(__LINE__, SYS_DEBUG_INFO, "%s", need);
  (void)IMP_BalanceAccess_C::Instance()->DisableEnterSoftwareAndBackUp();
  // Remembered across calls so that the final step can tell "updated" (11) from "already up to
  // date" (12).
  m_updated = true;
  if (UpdateModule(module, false)) return true;
  Log(__LINE__, SYS_DEBUG_FAIL, "%s", failedFirst);
  if (UpdateModule(module, true)) return true;
  Log(__LINE__, SYS_DEBUG_FAIL, "%s", failedAgain);
  return false;
}

// Performs one step and returns the next one, so it has to be called repeatedly. A run without
// errors takes four calls from the start and returns 2, 3, 4 and then 11 or 12. Results 8, 11 and
// 12 are final: further calls repeat them until Release resets the step.
uint32_t IMP_MaintenanceUpdate_C::UpdateSubModule() {
  // Checked on every call, before the step. A counter of 1 still allows a run, 2 does not, and an
  // unreadable one does not block. m_step is left unchanged here.
  if (const auto times = ReadWord(kRestoredTimes, "n"); times && *times > 1) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Unable to update any module - restored time limitation");
    // Sends the start and limit events of the weighing module, whichever module caused the
    // failures.
    Event(617);
    Pause(1s);
    Event(620);
    return 8;
  }
  switch (m_step) {
    case 0:
    case 1:
      m_step = StepUpdate(&IMP_MaintenanceUpdate_C::IsUpgradeWeighingModule, kWeighing,
                          "Need to update weighing module!", "Failed to update weighing module 1st time!",
                          "Failed to update weighing module again!", "TO check verion of leveling module!")
                   ? 2
                   : 8;
      return m_step;
    case 2:
      m_step = StepUpdate(&IMP_MaintenanceUpdate_C::IsUpgradeLevelingModule, kLeveling,
                          "Need to update leveing module!", "Failed to update leveling module 1st time!",
                          "Failed to update leveling module again!", "check verion of cooling module!")
                   ? 3
                   : 8;
      return m_step;
    case 3:
      m_step = StepUpdate(&IMP_MaintenanceUpdate_C::IsUpgradeCoolingModule, kCooling, nullptr,
                          "Failed to upate cooling module 1st time!", "Failed to upate cooling module again!",
                          "Don't need to update cooling module for has the same as verison!")
                   ? 4
                   : 8;
      return m_step;
    case 4: {
      Link link;
      {
        std::lock_guard<std::mutex> lock(m_seamMutex);
        link = m_link;
      }
      // Functions set through SetLink take precedence over the platform's touch interface, each on
      // its own.
      const bool same = link.sameTouch
                            ? link.sameTouch()
                            : PlatformCore::device::DEV_TouchInformations_I::Instance()->isSameTouchVersion();
      if (same) {
        Log(__LINE__, SYS_DEBUG_INFO, "Don't need to update touch firmeware!");
      } else {
        (void)IMP_BalanceAccess_C::Instance()->DisableEnterSoftwareAndBackUp();
        m_updated = true;
        // The touch update reports with 625 and 626, the same start and success events as the
        // cooling module.
        Event(625);
        DisableQZRPC();
        const bool started = link.updateTouch
                                 ? link.updateTouch()
                                 : PlatformCore::device::DEV_TouchInformations_I::Instance()->UpdateTouchFirmware();
        // A failed start is only logged: the wait, the closing event and the remaining steps
        // follow all the same.
        if (!started) Log(__LINE__, SYS_DEBUG_FAIL, "Failed to start the touch firmware update!");
        Pause(15s);
        Event(626);
      }
      // Falls through so that the touch step and the final result come from the same call; 10 is
      // therefore not returned.
      m_step = 10;
      [[fallthrough]];
    }
    case 10:
      if (m_updated) {
        m_updated = false;
        Log(__LINE__, SYS_DEBUG_INFO, "All's submodule has been updated without any error!");
        (void)ClearFirmwareDownloadType();  // a failed access is retried at the next start
        Event(629);
        m_step = 11;
      } else {
        Log(__LINE__, SYS_DEBUG_INFO, "The version of all submodule have the same!");
        m_step = 12;
      }
      return m_step;
    case 8:
      Log(__LINE__, SYS_DEBUG_FAIL, "An error happend during upgrading!,must to exit");
      return 8;
    default:
      return m_step;
  }
}

// Returns kNothingToDo when no migration is needed, 10 after success and 8 after failure. The
// start event 630 is followed by 631 or 632 accordingly.
uint32_t IMP_MaintenanceUpdate_C::UpdateDataMigration() {
  Log(__LINE__, SYS_DEBUG_INFO, "Software update upgrade and will migrate configuration and hsitroy log.");
  if (!isNeedDataMigration()) return kNothingToDo;
  (void)IMP_BalanceAccess_C::Instance()->DisableEnterSoftwareAndBackUp();
  Event(630);
  // 0 means success. The 10 s pause comes before the success event, so listeners hear of it only
  // after the wait.
  if (BalanceBusiness::SYS_DataMigration_C::Instance()->dataMigrationProcess() == 0) {
    Pause(10s);
    Event(631);
    return 10;
  }
  Event(632);
  return 8;
}

// ---------------------------------------------------------------------------------
// Root file system and the link

bool IMP_MaintenanceUpdate_C::SwitchRootfsPartition() {
  // Through the command service, never the program's own shell.
  if (!Utilities::CmdProcess(kRootfsSwitch, false)) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to switch other partition by command mark-active!");
    return false;
  }
  (void)IMP_MaintenanceUpdateSom_C::WriteUpdateInfo();  // logs its own failure
  (void)IMP_BalanceAccess_C::Instance()->restartBalance(false);
  return true;
}

// A replacement function decides the result; the platform path reports true without checking
// anything.
bool IMP_MaintenanceUpdate_C::EnableQZRPC() {
  Link link;
  {
    std::lock_guard<std::mutex> lock(m_seamMutex);
    link = m_link;
  }
  if (link.enable) return link.enable();
  PlatformCore::PLX_Process_C::Instance()->EnableQZRPC();
  return true;
}

// UpdateModule calls this before opening a line, and again before verifying a weighing or leveling
// module. As in Pause, the link is copied so that no lock is held during the call.
void IMP_MaintenanceUpdate_C::DisableQZRPC() {
  Link link;
  {
    std::lock_guard<std::mutex> lock(m_seamMutex);
    link = m_link;
  }
  if (link.disable) return link.disable();
  PlatformCore::PLX_Process_C::Instance()->DisableQZRPC();
}

}  // namespace BalanceInterface
