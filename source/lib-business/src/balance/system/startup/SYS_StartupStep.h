#pragma once
// The steps of the start-up chain. A step completes at once (On_Execute non-zero) or
// later, through Finish; On_Finish names the next step.

#include <cstdint>
#include <string>

namespace BalanceBusiness {

class SYS_StartupManager_C;

class SYS_StartupStep_C {
 public:
  static constexpr int kPaused = -1;

  virtual ~SYS_StartupStep_C() = default;
  // The next step's number, or kPaused when the step completes later.
  int Execute(SYS_StartupManager_C* manager);
  void Finish();
  void Abort();
  SYS_StartupManager_C* GetStartupManager() const { return m_manager; }

 protected:
  virtual void On_Abort() {}
  virtual int On_Execute() { return 1; }
  virtual int On_Finish(int /*reason*/) { return 0; }

 private:
  SYS_StartupManager_C* m_manager{nullptr};
};

// What the start-up checks read of the weighing module and the storage devices, and
// their one call to the module. The default reads the platform.
class SYS_StartupProbe_I {
 public:
  virtual ~SYS_StartupProbe_I() = default;
  virtual uint16_t LoadCellBrand() = 0;
  // The internal-weight configuration bits of the weighing parameters.
  virtual uint32_t InternalWeightBits() = 0;
  virtual bool InternalCalibrationSettingValid() = 0;
  virtual uint16_t NVDeviceCount() = 0;
  virtual bool NVDeviceValid(uint16_t device) = 0;
  // The one-way module call that lets the module report its error exceptions.
  virtual void StartErrorExecption(uint16_t code) = 0;
};

class SYS_StartupStep_CheckError_C final : public SYS_StartupStep_C {
 public:
  // The type-data-set name that system data 314 must hold.
  static constexpr const char* kTypeDataSetName = "BSR1.000";
  static constexpr uint16_t kTypeDataSet = 314;

  // nullptr goes back to the platform. Tests only, while no chain runs.
  static void SetProbe(SYS_StartupProbe_I* probe);

 protected:
  int On_Execute() override;
  int On_Finish(int reason) override;
};

class SYS_StartupStep_ActivateQZKVEL_C final : public SYS_StartupStep_C {
 protected:
  int On_Finish(int reason) override;
};

}  // namespace BalanceBusiness
