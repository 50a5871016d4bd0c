#pragma once
// A test seam: calls of the business layer and of the balance interface are handed,
// as one text line ("Name arg ..."), to the recorder a test installs; without one
// nothing is built. Recording never replaces a call: each one below is passed on to
// its manager as well (to one that exists, where the manager is made elsewhere).

#include <cstddef>
#include <cstdint>
#include <string>

namespace BalanceBusiness {

class SYS_CallRecorder_I {
 public:
  virtual ~SYS_CallRecorder_I() = default;
  // Runs synchronously on the caller's thread, possibly with the state lock held.
  virtual void Record(const std::string& call) = 0;
  // A call that hands on a record: the recorder may keep a copy of its bytes.
  virtual void RecordData(const char* call, const void* /*data*/, size_t /*size*/) { Record(call); }
};

class SYS_CallRecorder {
 public:
  // nullptr removes the recorder. Returns once no call is still in the one it replaced,
  // which may then be destroyed; not to be called from within a recorder's call.
  static void Set(SYS_CallRecorder_I* recorder);
  static bool IsSet();
  static void Record(const std::string& call);
  static void Record(const char* name, int64_t arg);
  static void Record(const char* name, int64_t arg1, int64_t arg2);
  // Builds nothing when no recorder is installed (the weight path calls it per weight).
  static void RecordData(const char* name, const void* data, size_t size);
};

// The calls the state machine, the error handler and the modes make through the seam.
namespace SYS_PendingCalls {
// Application manager
void ResumeApplicationManager();
void SuspendApplicationManager();
bool IsApplicationManagerSuspended();
void DestroyCurrentApplication();
// Logout, standby and power saving
void DisableAutoSleep();
void DisableAutoLogout();
void EnableAutoLogout();
void DisablePowerSaveModeByForce();
void UpdatePowerSaveMode();
void EnterStandBy(bool byKey);
void ExitStandBy();
// Automatic adjustment trigger: recorded, then passed to the trigger if it exists.
void setPauseTrigger(bool pause);
// The last interruptive error was cleared: passed to the trigger, then recorded.
void InterruptiveErrorCleared();
// Reminders: recorded, then passed to the reminder scheduler.
void HandleDateTimeChange();
// Levelling: the module's levelling command and automatic tare (recorded, then sent
// to the module)
void SetLevelingCommand(uint16_t command);
void SetAutomaticTareIsEnable(bool on);
void enterInLevel();  // recorded, then passed to the trigger if it exists
// Start-up chain (it ends in a further state change): recorded, then run when the
// business root has created it.
void StartStartupManager();
// The logged-in user; empty when nobody is logged in.
std::string LoggedInUser();
}  // namespace SYS_PendingCalls

}  // namespace BalanceBusiness
