/*
 * Defines what the system does on entering and leaving each state: access rights, power state,
 * exception processing, publishing timers and the application manager. The state machine calls
 * Leave on the old object before Enter on the new one, so what Enter sets wins over what Leave
 * set. Resuming exception processing can raise a pending error and change the state in the middle
 * of these steps. Mark and Superseded detect that, and the remaining steps are then dropped so
 * that they don't overwrite the newer state's settings.
 */
#include "balance/system/statemachine/SYS_State.h"

#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommonCommandMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/statemachine/SYS_State";

// The masks build on each other: the open variants add bit 0x080, the error and EULA masks lack
// 0x100 of the active one, and kResting is the single bit 0x040 that all of them contain.
constexpr uint16_t kActive = 0x341;
constexpr uint16_t kActiveOpen = 0x3C1;  // with immediate zero and tare
constexpr uint16_t kErrorEula = 0x241;
constexpr uint16_t kErrorEulaOpen = 0x2C1;
constexpr uint16_t kResting = 0x040;
constexpr uint32_t kEventWorking = 638;

void Power(PlatformCore::ADP_PowerState_E state) {
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(state);
}

// Immediate zero and tare are open unless the balance is approved in user mode.
bool ImmediateOpen(int mode) { return mode != 0 || !ADP_SystemParameter_I::IsApproved(); }

void StatusLightOn() {
  SYS_PeripheralDrivers_I* drivers = SYS_PeripheralMngr_C::Drivers();
  (void)drivers->LedSetEnabled(true);
  (void)drivers->LedSetBrightness(5);
  SYS_PeripheralMngr_C::Instance()->ShowSolidLight(0);
}

// The publishing channels' timers (the host channel's continuous output).
void PublishingTimers(bool on) { PUB_PublishManage_C::Instance()->doEnableAllProxyTimer(on); }

// Asks the module to end the running procedure; never waits for it. The end comes on
// the platform's balance-state thread and takes the procedure mutex, not the state
// lock held here.
void CancelProcedure() { SYS_BalanceProcedureMngr_C::Instance()->DoCancel(); }

SYS_ErrorHandler_C* Errors() { return SYS_ErrorHandler_C::Instance(); }

// Shared by start-up, working, block and logout. An approved balance in user mode gets 0x341; an
// unapproved one, or any balance in mode 1 or 2, gets 0x3C1.
class SYS_ActiveState_C : public SYS_State_C {
 public:
  void SetKvelAccessRights() override { GrantAccessRights(ImmediateOpen(OperatingMode()) ? kActiveOpen : kActive); }
};

class SYS_StartupState_C final : public SYS_ActiveState_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    Power(PlatformCore::ADP_POWER_STARTUP);
    // Comes last because the start-up chain runs inside this call and may already move the system
    // to the next state.
    SYS_PendingCalls::StartStartupManager();
  }
  void Leave(const SYS_SystemState_E&) override {}
};

class SYS_WorkingState_C final : public SYS_ActiveState_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    Power(PlatformCore::ADP_POWER_BY_LINE);
    SYS_PendingCalls::ResumeApplicationManager();
    const int mode = OperatingMode();
    // User mode resumes exceptions and sends the event, production mode only switches the status
    // light on, and service mode does both.
    if (mode == 0 || mode == 2) {
      Errors()->ResumeExceptionProcessing();
      // A pending fatal error has moved the system to Error: nothing of Working is left to do.
      if (Superseded()) return;
      BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kEventWorking);
    }
    if (mode == 1 || mode == 2) StatusLightOn();
    PublishingTimers(true);
    // Timers the trigger stopped in an error or power save run again.
    if (SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing())
      trigger->On_WorkingStateEntered();
  }
  // Undoes the two things Enter turned on. A following state that needs the publishing timers
  // switches them on itself.
  void Leave(const SYS_SystemState_E&) override {
    SYS_PendingCalls::SuspendApplicationManager();
    PublishingTimers(false);
  }
};

class SYS_StandbyState_C final : public SYS_State_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    Errors()->SuspendExceptionProcessing(false);
    Power(PlatformCore::ADP_POWER_STANDBY);
    PublishingTimers(false);
  }
  void Leave(const SYS_SystemState_E& next) override {
    Mark();
    // Power save suspends exceptions and stops the module node in its own Enter, so on the way
    // there neither is started first.
    if (next != SYS_STATE_POWERSAVE) {
      Errors()->ResumeExceptionProcessing();
      // The newer state has already set the publishing timers its own way; Error, for one, has
      // switched them off, and the line below would turn them on again.
      if (Superseded()) return;
    }
    PublishingTimers(true);
    if (next != SYS_STATE_POWERSAVE) SYS_StateMachine_C::Instance()->RequestModuleNode(true);
  }
  void SetKvelAccessRights() override { GrantAccessRights(kResting); }
};

class SYS_PowerSaveState_C final : public SYS_State_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "Entering power saving state");
    // The key mode is reset before the base Enter changes the access rights.
    SYS_KeyControlMngr_C::GetInstance()->ResetMode();
    SYS_State_C::Enter(state);
    (void)SYS_PeripheralMngr_C::Drivers()->LedSetEnabled(false);
    CancelProcedure();
    SYS_PendingCalls::DisableAutoSleep();
    SYS_PendingCalls::DisableAutoLogout();
    SYS_PendingCalls::setPauseTrigger(true);
    // Only queues the stop for the state machine's worker thread, so entering power save does not
    // wait for the module node.
    SYS_StateMachine_C::Instance()->RequestModuleNode(false);
    Errors()->SuspendExceptionProcessing(true);
    Power(PlatformCore::ADP_POWER_STANDBY);
    SYS_PendingCalls::SuspendApplicationManager();
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->StopAllWeightRequest();
    PublishingTimers(false);
  }
  void Leave(const SYS_SystemState_E&) override {
    // The base Enter marks for Enter, but Leave has no base body, so the mark is set here, before
    // the first step that can change the state.
    Mark();
    Errors()->ResumeExceptionProcessing();
    // If resuming raised an error, the Error state is already in place, and starting the
    // application manager and timers would work against it.
    if (Superseded()) return;
    SYS_PendingCalls::ResumeApplicationManager();
    PublishingTimers(true);
    SYS_StateMachine_C::Instance()->RequestModuleNode(true);
  }
  void SetKvelAccessRights() override { GrantAccessRights(kResting); }
};

class SYS_ErrorEulaRights_C : public SYS_State_C {
 public:
  void SetKvelAccessRights() override {
    GrantAccessRights(ImmediateOpen(OperatingMode()) ? kErrorEulaOpen : kErrorEula);
  }
};

class SYS_ErrorState_C final : public SYS_ErrorEulaRights_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    Errors()->SuspendExceptionProcessing(false);
    CancelProcedure();
    Power(PlatformCore::ADP_POWER_BY_LINE);
    SYS_PendingCalls::DisableAutoLogout();
    SYS_PendingCalls::DisablePowerSaveModeByForce();
    PublishingTimers(false);
  }
  void Leave(const SYS_SystemState_E&) override {
    Mark();
    // The status is cleared before processing resumes. The other way round, a status set by an
    // error handled during the resume would be wiped.
    Errors()->SetStatus(SYS_ERROR_HANDLER_NONE);
    Errors()->ResumeExceptionProcessing();
    // Automatic logout and power save, which Enter disabled, must stay off when the resume has led
    // into a new Error state.
    if (Superseded()) return;
    SYS_PendingCalls::EnableAutoLogout();
    SYS_PendingCalls::UpdatePowerSaveMode();
  }
};

// Cancels and then aborts the running procedure before the application is destroyed. Leave has
// nothing to do because Working and EULA switch the publishing timers on in their own Enter.
class SYS_BlockState_C final : public SYS_ActiveState_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    CancelProcedure();
    // Finished at once, whatever the module answers later: the application hears of
    // the end before it is destroyed below.
    SYS_BalanceProcedureMngr_C::Instance()->AbortBalanceProcedure();
    Errors()->Startup();
    Errors()->SuspendExceptionProcessing(false);
    SYS_PendingCalls::DestroyCurrentApplication();
    Power(PlatformCore::ADP_POWER_BY_LINE);
    PublishingTimers(false);
  }
  void Leave(const SYS_SystemState_E&) override {}
};

// Like Block, but leaves a running procedure alone. Leave turns the publishing timers on for
// whichever state follows, and that state's Enter may turn them off again.
class SYS_LogoutState_C final : public SYS_ActiveState_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    Errors()->Startup();
    Errors()->SuspendExceptionProcessing(false);
    SYS_PendingCalls::DestroyCurrentApplication();
    Power(PlatformCore::ADP_POWER_BY_LINE);
    PublishingTimers(false);
  }
  void Leave(const SYS_SystemState_E&) override { PublishingTimers(true); }
};

// Follows Working with the narrower error rights, and without the application manager, the working
// event and the adjustment trigger.
class SYS_EULAState_C final : public SYS_ErrorEulaRights_C {
 public:
  void Enter(const SYS_SystemState_E& state) override {
    SYS_State_C::Enter(state);
    Power(PlatformCore::ADP_POWER_BY_LINE);
    const int mode = OperatingMode();
    if (mode == 0 || mode == 2) {
      Errors()->ResumeExceptionProcessing();
      if (Superseded()) return;
    }
    if (mode == 1 || mode == 2) StatusLightOn();
    PublishingTimers(true);
  }
  void Leave(const SYS_SystemState_E&) override { PublishingTimers(false); }
};

}  // namespace

void SYS_State_C::Enter(const SYS_SystemState_E&) {
  // The machine has already counted the change into this state, so the mark includes it and only
  // later changes make Superseded true.
  Mark();
  SetKvelAccessRights();
}

void SYS_State_C::GrantAccessRights(uint16_t mask) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "Reset KVEL access right.");
  SecurityCore::CMD_Reset_AccessRight();
  SecurityCore::CMD_EnableAccessRight(mask);
}

int SYS_State_C::OperatingMode() {
  return static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

void SYS_State_C::Mark() { m_mark = SYS_StateMachine_C::Instance()->ChangeCount(); }
// If Working was entered as change 5, the mark is 5; when resuming exceptions moves the system to
// Error, the count becomes 6 and the rest of Working's Enter is skipped.
bool SYS_State_C::Superseded() const { return SYS_StateMachine_C::Instance()->ChangeCount() != m_mark; }

std::unique_ptr<SYS_State_C> SYS_StateProvider_C::CreateState(const SYS_SystemState_E& state) {
  switch (state) {
    case SYS_STATE_STARTUP:
      return std::make_unique<SYS_StartupState_C>();
    case SYS_STATE_WORKING:
      return std::make_unique<SYS_WorkingState_C>();
    case SYS_STATE_STANDBY:
      return std::make_unique<SYS_StandbyState_C>();
    case SYS_STATE_POWERSAVE:
      return std::make_unique<SYS_PowerSaveState_C>();
    case SYS_STATE_ERROR:
      return std::make_unique<SYS_ErrorState_C>();
    case SYS_STATE_BLOCK:
      return std::make_unique<SYS_BlockState_C>();
    case SYS_STATE_LOGOUT:
      return std::make_unique<SYS_LogoutState_C>();
    case SYS_STATE_EULA:
      return std::make_unique<SYS_EULAState_C>();
    // The caller must expect null: the state machine logs it and is left without a state.
    default:
      return nullptr;
  }
}

}  // namespace BalanceBusiness
