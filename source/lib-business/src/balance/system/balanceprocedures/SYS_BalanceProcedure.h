#pragma once
// One balance procedure that the weighing module runs (zero, tare, initial zero,
// adjustment, waiting for stability), followed through the platform's balance-state
// callbacks. The procedure manager creates it on the module's operating-state change
// and owns it; every entry into a procedure takes the manager's recursive mutex and
// does nothing once the procedure is no longer the manager's current one.

#include <cstdint>

#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

enum SYS_BalanceProcedureState_E : uint32_t {
  SYS_PROCEDURE_STATE_NONE = 0,
  SYS_PROCEDURE_STATE_DONE = 1,
  SYS_PROCEDURE_STATE_FAILED = 2,
  SYS_PROCEDURE_STATE_CANCELLED = 3,
  SYS_PROCEDURE_STATE_ERROR = 4,
  SYS_PROCEDURE_STATE_NOT_COMPLETED = 5,
  SYS_PROCEDURE_STATE_ABOVE_RANGE = 6,
  SYS_PROCEDURE_STATE_BELOW_RANGE = 7,
};

struct SYS_LoadCellState_ST {
  Utilities::WP_STATE_tBalOperatingState procedureType{0};
  int32_t progressStep{0};
  double weightValue{0};
  uint32_t abortCode{0};
  Utilities::WP_STATE_tBalAdjustMethod adjustMethod{0};
  char requestedWeight[32]{};
  uint32_t definitionUnit{0};
  Utilities::WP_STATE_tBalWRequState weighingRequestState{0};
  Utilities::WP_STATE_tBalWgtState weightState{0};
  bool operator==(const SYS_LoadCellState_ST&) const = default;
};

// What the module's state words said when a procedure ended. The platform keeps a
// word's data only until the next word, and the end may be heard later on another
// thread: its observer judges it by these.
struct SYS_ProcedureEndData_ST {
  uint32_t abortCode{0};
  double verificationFactor{0};
  double internalWeight{0};  // the built-in weight; 0 when the word did not report it
  Utilities::WP_STATE_tBalWRequState weighingRequestState{0};
};

class SYS_BalanceProcedureObserver_I {
 public:
  virtual ~SYS_BalanceProcedureObserver_I() = default;
  virtual void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState, SYS_BalanceProcedureState_E) {}
  virtual void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState) {}
};

class SYS_BalanceProcedureMngr_C;

class SYS_BalanceProcedure_C : public PlatformCore::WP_BalanceStateObserver_I {
 public:
  ~SYS_BalanceProcedure_C() override;
  SYS_BalanceProcedure_C(const SYS_BalanceProcedure_C&) = delete;
  SYS_BalanceProcedure_C& operator=(const SYS_BalanceProcedure_C&) = delete;

  virtual void Cleanup();
  // Once per procedure; the manager then reports the outcome.
  virtual void FinishBalanceProcedure();
  virtual void Start();
  virtual void SetBalanceProcedureType(Utilities::WP_STATE_tBalOperatingState state,
                                       Utilities::WP_STATE_tBalAdjustMethod method);
  virtual void Cancel() = 0;
  virtual void InitializeObserver();
  virtual void On_NonCriticalErrorFinished() {}
  // Before the procedure is deleted, without the manager's mutex: no state callback may
  // reach an object whose destruction has begun. Waits for a delivery in progress on the
  // weighing thread (inside that delivery it returns at once).
  void Leave();

  Utilities::WP_STATE_tBalOperatingState GetType() const { return m_state.procedureType; }
  SYS_BalanceProcedureState_E GetReturnStatus() const { return m_status; }
  uint32_t GetProcedureEvent() const { return m_event; }
  bool IsFinished() const { return m_finished; }
  const SYS_LoadCellState_ST& GetLoadCellState() const { return m_state; }
  void SetProgressStep(int32_t step) { m_state.progressStep = step; }
  // The state record to the user interface.
  void SendState();

 protected:
  explicit SYS_BalanceProcedure_C(SYS_BalanceProcedureMngr_C& manager);
  void SendStateIfChanged();
  // Passes the event to the user interface when the procedure was started by key.
  void NotifyBalanceProcedureEvent(uint32_t event);
  void UpdateRequestedWeight();
  // The outcome common to all: status, event, progress; the state sent; finished.
  void End(SYS_BalanceProcedureState_E status, uint32_t event, int32_t progress, bool notify);

  SYS_BalanceProcedureMngr_C& m_manager;
  SYS_LoadCellState_ST m_state{};
  SYS_LoadCellState_ST m_lastSent{};
  SYS_BalanceProcedureState_E m_status{SYS_PROCEDURE_STATE_NONE};
  uint32_t m_event{0};
  bool m_finished{false};
  bool m_subscribed{false};
};

// Zero (type 3), tare (2) and initial zero (5).
class SYS_BalanceProcedureDoZeroTare_C : public SYS_BalanceProcedure_C {
 public:
  explicit SYS_BalanceProcedureDoZeroTare_C(SYS_BalanceProcedureMngr_C& manager) : SYS_BalanceProcedure_C(manager) {}
  void Cancel() override;
  void On_BalanceAdjustmentProcessingStateChanged(int32_t step) override;
  void On_BalanceWeightStateChanged(int32_t state) override;
  void On_BalanceWeightRequestStateChanged(int32_t state) override;
};

// Adjustment (type 4).
class SYS_BalanceProcedureDoJustification_C : public SYS_BalanceProcedure_C {
 public:
  explicit SYS_BalanceProcedureDoJustification_C(SYS_BalanceProcedureMngr_C& manager)
      : SYS_BalanceProcedure_C(manager) {}
  void FinishBalanceProcedure() override;
  void Cancel() override;
  void On_BalanceJustificationModeChanged(int32_t method) override;
  void On_BalanceAdjustmentProcessingStateChanged(int32_t step) override;
  void On_BalanceWeightStateChanged(int32_t state) override;
  void On_BalanceWeightRequestStateChanged(int32_t state) override;

 private:
  // The adjustment started outside the business layer: profiles, history, trigger.
  void StoreServiceAdjustment();
};

// Waiting for stability (type 6). Its weight and timer parts are fed by the manager,
// which owns the weight subscription and the timer (they outlive any procedure).
class SYS_BalanceProcedureDoWFS_C : public SYS_BalanceProcedure_C {
 public:
  explicit SYS_BalanceProcedureDoWFS_C(SYS_BalanceProcedureMngr_C& manager) : SYS_BalanceProcedure_C(manager) {}
  void Start() override;
  void Cleanup() override;
  void Cancel() override;
  void On_NonCriticalErrorFinished() override;
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  void On_Timer();

 private:
  void Outcome(SYS_BalanceProcedureState_E status, uint32_t event, int32_t progress);
};

}  // namespace BalanceBusiness
