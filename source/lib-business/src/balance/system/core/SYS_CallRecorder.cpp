#include "balance/system/core/SYS_CallRecorder.h"

#include <atomic>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/system/standby/SYS_PowerSavingMode.h"
#include "balance/system/standby/SYS_SleepMode.h"
#include "balance/system/startup/SYS_StartupManager.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
namespace {
std::atomic<SYS_CallRecorder_I*> g_recorder{nullptr};
// Calls between taking the recorder and leaving it. A recorder being replaced may still be
// in a call on another thread (a background thread records at any time): Set waits for
// those, so that the old one may be destroyed as soon as Set returns.
std::atomic<int> g_inFlight{0};

class InFlight_C {
 public:
  // Without a recorder nothing is counted (the weight path calls per weight). With one:
  // counted first, then taken again, so Set either sees the count or this the new one.
  InFlight_C() {
    if (g_recorder.load() == nullptr) return;
    m_counted = true;
    g_inFlight.fetch_add(1);
    recorder = g_recorder.load();
  }
  ~InFlight_C() {
    if (m_counted && g_inFlight.fetch_sub(1) == 1) g_inFlight.notify_all();
  }
  InFlight_C(const InFlight_C&) = delete;
  InFlight_C& operator=(const InFlight_C&) = delete;
  SYS_CallRecorder_I* recorder{nullptr};

 private:
  bool m_counted{false};
};
}  // namespace

void SYS_CallRecorder::Set(SYS_CallRecorder_I* recorder) {
  g_recorder.store(recorder);
  for (int busy = g_inFlight.load(); busy != 0; busy = g_inFlight.load()) g_inFlight.wait(busy);
}
bool SYS_CallRecorder::IsSet() { return g_recorder.load() != nullptr; }

void SYS_CallRecorder::Record(const std::string& call) {
  InFlight_C inFlight;
  if (inFlight.recorder) inFlight.recorder->Record(call);
}

void SYS_CallRecorder::Record(const char* name, int64_t arg) {
  InFlight_C inFlight;
  if (inFlight.recorder) inFlight.recorder->Record(std::string(name) + " " + std::to_string(arg));
}

void SYS_CallRecorder::Record(const char* name, int64_t arg1, int64_t arg2) {
  InFlight_C inFlight;
  if (inFlight.recorder)
    inFlight.recorder->Record(std::string(name) + " " + std::to_string(arg1) + " " + std::to_string(arg2));
}

void SYS_CallRecorder::RecordData(const char* name, const void* data, size_t size) {
  InFlight_C inFlight;
  if (inFlight.recorder) inFlight.recorder->RecordData(name, data, size);
}

namespace SYS_PendingCalls {
// The application manager: recorded, then called.
void ResumeApplicationManager() {
  SYS_CallRecorder::Record("ResumeApplicationManager");
  APP_ApplicationManager_C::Instance()->Resume();
}
void SuspendApplicationManager() {
  SYS_CallRecorder::Record("SuspendApplicationManager");
  APP_ApplicationManager_C::Instance()->Suspend();
}
bool IsApplicationManagerSuspended() { return APP_ApplicationManager_C::Instance()->IsSuspended(); }
void DestroyCurrentApplication() {
  SYS_CallRecorder::Record("DestroyCurrentApplication");
  APP_ApplicationManager_C::Instance()->DestroyCurrentApplication();
}
// Logout, standby and power saving: recorded, then passed on once they exist.
void DisableAutoSleep() {
  SYS_CallRecorder::Record("DisableAutoSleep");
  if (SYS_SleepMode_C* sleep = SYS_SleepMode_C::Existing()) sleep->DisableAutoSleep();
}
void DisableAutoLogout() {
  SYS_CallRecorder::Record("DisableAutoLogout");
  if (SYS_LogoutMode_C* logout = SYS_LogoutMode_C::Existing()) logout->DisableAutoLogout();
}
void EnableAutoLogout() {
  SYS_CallRecorder::Record("EnableAutoLogout");
  if (SYS_LogoutMode_C* logout = SYS_LogoutMode_C::Existing()) logout->EnableAutoLogout();
}
void DisablePowerSaveModeByForce() {
  SYS_CallRecorder::Record("DisablePowerSaveModeByForce");
  if (SYS_PowerSavingMode_C* saving = SYS_PowerSavingMode_C::Existing()) saving->DisablePowerSaveModeByForce();
}
void UpdatePowerSaveMode() {
  SYS_CallRecorder::Record("UpdatePowerSaveMode");
  if (SYS_PowerSavingMode_C* saving = SYS_PowerSavingMode_C::Existing()) saving->UpdatePowerSaveMode();
}
void EnterStandBy(bool byKey) {
  SYS_CallRecorder::Record("EnterStandBy", byKey ? 1 : 0);
  if (SYS_SleepMode_C* sleep = SYS_SleepMode_C::Existing()) sleep->EnterStandBy(false);  // asked, not by the timer
}
void ExitStandBy() {
  SYS_CallRecorder::Record("ExitStandBy");
  if (SYS_SleepMode_C* sleep = SYS_SleepMode_C::Existing()) sleep->ExitStandBy();
}
void setPauseTrigger(bool pause) {
  SYS_CallRecorder::Record("setPauseTrigger", pause ? 1 : 0);
  if (SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing())
    trigger->setPauseTrigger(pause);
}
void InterruptiveErrorCleared() {
  if (SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing())
    trigger->On_InterruptiveErrorCleared();
  SYS_CallRecorder::Record("InterruptiveErrorCleared");
}
void HandleDateTimeChange() {
  SYS_CallRecorder::Record("HandleDateTimeChange");
  if (SYS_ReminderScheduler_C* reminders = SYS_ReminderScheduler_C::Existing()) reminders->HandleDateTimeChange();
}
void SetLevelingCommand(uint16_t command) {
  SYS_CallRecorder::Record("SetLevelingCommand", command);
  (void)PlatformCore::WP_BalanceMngr_C::Instance()->SetLevelingCommand(command);  // one-way
}
void SetAutomaticTareIsEnable(bool on) {
  SYS_CallRecorder::Record("SetAutomaticTareIsEnable", on ? 1 : 0);
  (void)PlatformCore::WP_BalanceMngr_C::Instance()->SetAutomaticTareIsEnable(on);  // one-way
}
void enterInLevel() {
  SYS_CallRecorder::Record("enterInLevel");
  if (SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing()) trigger->enterInLevel();
}
void StartStartupManager() {
  SYS_CallRecorder::Record("StartupManager::Start");
  // Only once the business root has made it: the state machine's own tests run without.
  if (SYS_StartupManager_C* manager = SYS_StartupManager_C::Existing()) manager->Start();
}
std::string LoggedInUser() { return SYS_CurrentUser_C::GetCurrentUserName(); }
}  // namespace SYS_PendingCalls

}  // namespace BalanceBusiness
