#pragma once
// The triggered internal adjustment (type 33): the internal adjustment's steps run for
// the automatic trigger (start modes 6 to 9) and for host commands (10), beside the
// current application, which is suspended from an accepted start to the end of the
// run and then resumed once. The trigger owns the one object and calls Init with its
// own mutex released; this object calls the trigger with its lock held (application
// lock before the trigger's mutex). A host start runs no step before setCommandId
// has named the connection; a start refused meanwhile is answered there.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "balance/applications/adjustments/APP_InternalAdjustment.h"

namespace BalanceBusiness {

class APP_TriggerInternalAdjustment_C : public APP_InternalAdjustment_C {
 public:
  APP_TriggerInternalAdjustment_C() = default;
  ~APP_TriggerInternalAdjustment_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_TRIGGERED_INTERNAL_ADJUSTMENT; }
  // 6 temperature, 7 time schedule, 8 start-up series, 9 after levelling, 10 host
  // command; false when the start is refused (a host start by the trigger).
  bool Init(uint32_t startMode);
  void Init(APP_StartMode_E mode) override { (void)Init(static_cast<uint32_t>(mode)); }
  void setCommandId(int connection, const std::string& word) override;
  void PrintResults() override;
  void ExecuteProcessingEvent(uint32_t event);
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override {
    ExecuteProcessingEvent(static_cast<uint32_t>(event));
  }
  // The host's reset cancels it as the user would.
  void setCancelManual(bool manual) override;
  bool IsProcessing() override;
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_Finish() override;

  // Whether its own weights are subscribed (a run under way), once settled.
  bool GetsWeights();
  // 2 started, 1 done, 7 not done.
  void sendReply(uint32_t status);
  void setLogInfo() {}
  // The reply of a status for a command word, from the result and its deviation.
  static std::string ReplyText(const std::string& word, uint32_t status, int32_t result, double deviation,
                               const char* deviationText, double referenceWeight);

 protected:
  bool StartChecksWeightStatus() const override { return false; }
  bool StepsWaitForPopup() const override { return false; }
  void OnStartAccepted() override;
  void OnStepAccepted(uint32_t testType) override;
  std::string ResultUserName() override;
  std::string HistoryUserName() override { return "System Internal"; }
  uint32_t PublishType() const override { return 35; }
  uint32_t ErrorCancelReason(uint32_t state, uint32_t abortCode) override;
  uint32_t TriggerResult(uint32_t result) override { return m_postpone ? 7u : result; }
  void EnterFinishedState(APP_AdjustmentFinishReason_E reason, bool blocking) override;
  void NotifyState(const APP_AdjustmentStateData_ST& data) override;
  bool ReturnsToPrevious() const override { return false; }
  void OnStartRefused(int32_t result) override;
  void OnRunEnded(bool cancelled) override;

 private:
  bool HostStart() const { return GetStartMode() == APP_START_HOST_COMMAND; }
  // With the lock released: the current application stops getting weights, and gets
  // them again at the end of the run that suspended it (a run started meanwhile takes
  // it over). This object's own weights follow m_wantWeights; each change is followed
  // by a reconcile, and the last one to run sees the latest wish.
  void SuspendCurrent();
  void ResumeCurrent();
  void SuspendSelf();
  void WantWeights(bool want);
  void ReconcileWeights();

  // Under m_lock.
  int m_connection{-1};
  std::string m_word;
  bool m_awaitingCommand{false};  // a host start waits for its connection
  bool m_refusalPending{false};   // a refused host start is answered at setCommandId
  bool m_startReplied{false};
  bool m_postpone{false};
  bool m_wantWeights{false};
  uint64_t m_run{0};  // counts the accepted starts

  std::mutex m_currentMutex;
  std::weak_ptr<APP_UserApplBase_C> m_suspendedCurrent;  // under m_currentMutex
  uint64_t m_suspendedRun{0};                            // under m_currentMutex
  std::mutex m_selfMutex;                                // serialises the reconciles; taken without the lock
  bool m_selfSubscribed{false};                          // under m_selfMutex
};

}  // namespace BalanceBusiness
