#pragma once
// The business layer's calls into parts that are built later (application manager,
// publishing, device manager, system state machine, automatic adjustment trigger).
// Each is one small interface; the owner installs its object, tests install recording
// stand-ins. With nothing installed a call answers "nothing there" and does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

struct CFG_HistoryFilter_ST {
  uint32_t value{0};
  uint32_t kind{0};  // 0 none, 1 by time, 2 by user
  Utilities::SYS_Clock_ST first{};
  Utilities::SYS_Clock_ST last{};
  std::vector<std::string> users;
};

// The running application, as the application manager gives it.
class SYS_ApplicationPort_I {
 public:
  virtual ~SYS_ApplicationPort_I() = default;
  // false when no application runs.
  virtual bool GetRunningType(uint32_t& type) = 0;
  virtual void ExecuteProcessingEvent(uint32_t event) = 0;
  virtual bool PrintResults() = 0;
  virtual bool PrintInterMediate() = 0;
  virtual bool ActivateApplication(uint32_t type, uint32_t mode) = 0;
  // Back to the application a quick start interrupted.
  virtual void RestoreLastApplication() {}
  // The reminders' calls; by default an application that takes no notice of them.
  // A scheduled test fell due.
  virtual void HandleScheduleDue() {}
  // The calibration of test weight entry index has expired.
  virtual void On_TestWeightsDue(uint8_t /*index*/) {}
  // The running application is in the middle of a process (a measurement, a test).
  virtual bool IsProcessing() { return false; }
  // Publishing has ended, or nothing was published.
  virtual void PublishFinish() {}
  // A host command starts the running application: its start mode and where it answers.
  virtual void Init(uint32_t /*startMode*/) {}
  virtual void setCommandId(int /*connection*/, const std::string& /*word*/) {}
};

class SYS_PublishPort_I {
 public:
  virtual ~SYS_PublishPort_I() = default;
  virtual void PublishSettingData(uint32_t kind) = 0;
  virtual void PublishHistoryData(uint32_t kind, const CFG_HistoryFilter_ST& filter) = 0;
  virtual bool isAvailable(uint32_t kind) = 0;
  // The result folder of the storage (USB stick or file share) of an export.
  virtual std::string GetResultFolder(uint32_t storage) = 0;
};

class SYS_DevicePort_I {
 public:
  virtual ~SYS_DevicePort_I() = default;
  // The device settings list holds an entry of that device kind (1 = printer).
  virtual bool HasDeviceOfKind(uint32_t kind) = 0;
  virtual bool findServiceSetting(uint32_t service) = 0;
};

class SYS_SystemStatePort_I {
 public:
  static constexpr uint32_t kPowerSave = 4;
  virtual ~SYS_SystemStatePort_I() = default;
  virtual uint32_t GetCurrentState() = 0;
};

class SYS_AdjustmentTriggerPort_I {
 public:
  virtual ~SYS_AdjustmentTriggerPort_I() = default;
  virtual void printResult() = 0;
};

// Where the installed objects are kept. Installing is for start-up and tests; the
// object must outlive every call that may reach it.
class SYS_BusinessPorts {
 public:
  static void SetApplication(SYS_ApplicationPort_I* port);
  static void SetPublish(SYS_PublishPort_I* port);
  static void SetDevice(SYS_DevicePort_I* port);
  static void SetSystemState(SYS_SystemStatePort_I* port);
  static void SetAdjustmentTrigger(SYS_AdjustmentTriggerPort_I* port);
  static SYS_ApplicationPort_I* Application();
  static SYS_PublishPort_I* Publish();
  static SYS_DevicePort_I* Device();
  static SYS_SystemStatePort_I* SystemState();
  static SYS_AdjustmentTriggerPort_I* AdjustmentTrigger();

  // The installed state port's answer, else the system state machine's state.
  static bool IsPowerSave();
  // The running application's type; false when none runs.
  static bool RunningApplication(uint32_t& type);
};

}  // namespace BalanceBusiness
