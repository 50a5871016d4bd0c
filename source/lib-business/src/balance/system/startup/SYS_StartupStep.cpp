/*
 * Implements the start-up steps and the way a step reports its end. Execute either returns the
 * next step's number at once or returns kPaused, after which Finish or Abort passes that number to
 * the manager. The error check looks at the operating mode, both modules and then the stored data,
 * reading the latter through a replaceable probe. Failures are reported to the exception or error
 * handler and do not stop the chain.
 */
#include "balance/system/startup/SYS_StartupStep.h"

#include <atomic>
#include <cstring>

#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_MaintenancePort.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/startup/SYS_StartupManager.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/startup/SYS_StartupStep";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Selects bits 1 and 2: configuration values 2, 4 and 6 match, while 1 and 8 do not.
constexpr uint32_t kInternalWeightMask = 6;
constexpr unsigned kWeighingModuleException = 1423;
constexpr unsigned kCoolingModuleException = 1424;

// The parameter block names no place for the brand, the internal-weight bits and the
// calibration flag: read as unset, which passes.
class PlatformProbe final : public SYS_StartupProbe_I {
 public:
  uint16_t LoadCellBrand() override { return 0; }
  uint32_t InternalWeightBits() override { return 0; }
  bool InternalCalibrationSettingValid() override { return true; }
  uint16_t NVDeviceCount() override { return PlatformCore::DEV_NVMemoryStorage_I::NVMEM_GetNumOfDevices(); }
  bool NVDeviceValid(uint16_t device) override {
    return PlatformCore::DEV_NVMemoryStorage_I::NVMEM_IsValid(static_cast<PlatformCore::NVMEM_tStorageId>(device));
  }
  void StartErrorExecption(uint16_t code) override {
    PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().StartErrorExecption(code);
  }
};
PlatformProbe g_platformProbe;
std::atomic<SYS_StartupProbe_I*> g_probe{nullptr};

SYS_StartupProbe_I* Probe() {
  SYS_StartupProbe_I* probe = g_probe.load();
  return probe != nullptr ? probe : &g_platformProbe;
}

// Reports the error and returns, so the checks after it still run and one start-up can report
// several codes.
void Fail(int line, const char* text, uint32_t code) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_INFO, "%s", text);
  SYS_ErrorHandler_C::Instance()->HandleErrorCode(code, 1, 0);
}

bool TypeDataSetValid() {
  // The expected name fills all 8 bytes and leaves no room for a terminator, hence memcmp instead
  // of a string compare. The buffer starts zeroed, so a shorter name leaves zeros at the end and
  // does not match.
  char name[8] = {};
  if (SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(SYS_StartupStep_CheckError_C::kTypeDataSet, name, sizeof name,
                                                         nullptr) != 0)
    return false;
  return std::memcmp(name, SYS_StartupStep_CheckError_C::kTypeDataSetName, sizeof name) == 0;
}
}  // namespace

int SYS_StartupStep_C::Execute(SYS_StartupManager_C* manager) {
  // Stored before On_Execute, so a step that completes later finds the manager in Finish.
  m_manager = manager;
  if (On_Execute() == 0) return kPaused;
  return On_Finish(0);
}

void SYS_StartupStep_C::Finish() {
  // Copied to a local because the manager deletes this step during the call below; no member may
  // be touched after it.
  SYS_StartupManager_C* manager = m_manager;
  const int next = On_Finish(0);
  if (manager != nullptr) manager->On_StartupStepFinished(next);  // deletes this
}

// Differs from Finish by the On_Abort hook and by reason 1 instead of 0. Both steps here ignore
// the reason, so an aborted check is followed by the same step as a finished one.
void SYS_StartupStep_C::Abort() {
  On_Abort();
  SYS_StartupManager_C* manager = m_manager;
  const int next = On_Finish(1);
  if (manager != nullptr) manager->On_StartupStepFinished(next);  // deletes this
}

void SYS_StartupStep_CheckError_C::SetProbe(SYS_StartupProbe_I* probe) { g_probe.store(probe); }

// Each path returns 1, so this step does not pause. A module that is not in its normal state ends
// the checks early, and the storage checks and the module call at the end are skipped.
int SYS_StartupStep_CheckError_C::On_Execute() {
  if (PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) == 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Production mode, no check error.");
    return 1;
  }
  auto& maintenance = SYS_MaintenancePort::Get();
  if (!maintenance.IsWeighingModuleNormalState()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Weighing module startup error.");
    (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kWeighingModuleException, 1);
    return 1;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Weighing module startup success.");
  if (!maintenance.IsCoolingModuleNormalState()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Cooling module startup error.");
    (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kCoolingModuleException, 1);
    return 1;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "Cooling module startup success.");

  SYS_StartupProbe_I* probe = Probe();
  const uint16_t brand = probe->LoadCellBrand();
  // Zero means unset and passes, as do odd numbers: 3 is accepted, 4 is reported with code 16.
  if (brand != 0 && brand % 2 == 0) Fail(__LINE__, "Load cell brand is not valid.", 16);
  if (!TypeDataSetValid()) Fail(__LINE__, "Type data set is not valid.", 17);
  // The calibration setting matters only when an internal-weight bit is set; a value of 1 passes
  // without asking for it.
  if ((probe->InternalWeightBits() & kInternalWeightMask) != 0 && !probe->InternalCalibrationSettingValid())
    Fail(__LINE__, "Internal Cal Setting is not valid.", 6);
  const uint16_t devices = probe->NVDeviceCount();
  for (uint16_t device = 0; device < devices; ++device) {
    if (!probe->NVDeviceValid(device)) {
      Fail(__LINE__, "EEPROM is not valid.", 4);
      // One invalid device is enough: code 4 is reported once, however many devices fail.
      break;
    }
  }
  // Also reached after failed data checks, but not in production mode or after a module error.
  probe->StartErrorExecption(500);
  return 1;
}

int SYS_StartupStep_CheckError_C::On_Finish(int) { return SYS_STARTUP_STEP_ACTIVATE_QZKVEL; }

// The base On_Execute returns 1, so this step completes at once and ends the chain.
int SYS_StartupStep_ActivateQZKVEL_C::On_Finish(int) { return SYS_STARTUP_STEP_FINISHED; }

}  // namespace BalanceBusiness
