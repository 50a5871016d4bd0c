#pragma once
// The internal adjustment (type 41): with the built-in weight, optionally tested
// before ("as found") and after ("as left"), the deviations judged against a warning
// and a control limit, the result published, stored in the adjustment history and in
// the adjustment retry record, the balance blocked after a failure when the settings
// ask for it, and the outcome told to the automatic-adjustment trigger.
//
// The class is also the step engine of the triggered adjustment: the protected hooks
// are what that variant changes (start checks, events, user names, publish type,
// postponing, end states, notifications).
//
// Threads: weights on the weight thread, procedure outcomes on the procedure's, events
// on the business message thread, the unload timer on the scheduler thread. Every
// entry takes the application lock (the base's Entry). The unload timer is started and
// stopped under it and handed back in Release, which waits for a callback still under
// way; the timer itself is never destroyed (the platform timer may not be while the
// scheduler could fire it) but reused by the next application. The way back to the
// previous application is posted to the message thread, never run inside an entry of
// this object.

#include <cstdint>
#include <memory>
#include <string>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "system/timer/SYS_TimerObserver.h"

namespace PlatformCore {
class SYS_Timer_C;
}

namespace BalanceBusiness {

// ADP_StoredResults.h: kept out of this header, whose users may need the publish
// record union, which names some of the same records differently.
struct ADP_InternalAdjustmentResult_ST;

enum APP_AdjustmentState_E : uint32_t {
  APP_AdjustmentState_E_Idle = 0,
  APP_AdjustmentState_E_WaitForUnload = 1,
  APP_AdjustmentState_E_StartAsFound = 2,
  APP_AdjustmentState_E_WaitForAsFoundFinish = 3,
  APP_AdjustmentState_E_StartAdjustment = 4,
  APP_AdjustmentState_E_WaitForAdjustmentFinish = 5,
  APP_AdjustmentState_E_PrepareAsLeft = 6,
  APP_AdjustmentState_E_WaitForAsLeftFinish = 7,
  APP_AdjustmentState_E_ZeroOrTare = 8,
  APP_AdjustmentState_E_AsFoundFailed = 11,
  APP_AdjustmentState_E_Finished = 12,
  APP_AdjustmentState_E_ReturnToPrevious = 13,
};

enum APP_AdjustmentResult_Code_E : int32_t {
  APP_ADJUSTMENT_PASSED = 0,
  APP_ADJUSTMENT_PASSED_WITH_WARNING = 1,
  APP_ADJUSTMENT_FAILED = 2,
  APP_ADJUSTMENT_CANCELLED_BY_USER = 3,
  APP_ADJUSTMENT_NOT_STARTED = 4,  // the pan was not unloaded in time, or the start refused
  APP_ADJUSTMENT_MODULE_ABORT = 5,
  APP_ADJUSTMENT_NOT_LEVEL = 6,
  APP_ADJUSTMENT_CANCELLED_OTHER = 7,
};

enum APP_AdjustmentFinishReason_E : uint32_t {
  APP_FINISH_NORMAL = 0,
  APP_FINISH_WITHOUT_PUBLISHING = 1,
  APP_FINISH_AS_FOUND_FAILED = 2,
  APP_FINISH_ADJUSTMENT_FAILED = 3,
  APP_FINISH_AS_LEFT_FAILED = 4,
};

// The limit switches, the limit texts and the failure handling of user data 61116.
struct APP_InternalAdjustmentSettings_ST {
  static constexpr size_t kAsFoundOn = 152;
  static constexpr size_t kAsLeftOn = 153;
  static constexpr size_t kControlLimitOn = 154;
  static constexpr size_t kWarningLimitOn = 155;
  static constexpr size_t kWarningLimit = 156;  // 16 characters
  static constexpr size_t kControlLimit = 172;  // 16 characters
  static constexpr size_t kFailureHandling = 188;
};

// The limits of the settings: a limit counts only when it is switched on and its text
// parses; texts are kept whole (15 characters and a terminator).
struct APP_AdjustmentLimits_ST {
  bool warningOn{false};
  bool controlOn{false};
  bool warningValid{false};
  bool controlValid{false};
  double warning{0};
  double control{0};
  char warningText[16]{};
  char controlText[16]{};
};

class APP_InternalAdjustment_C : public APP_UserApplBase_C,
                                 public SYS_KVELCommandObserver_I,
                                 public PlatformCore::SYS_TimerObserver_I {
 public:
  APP_InternalAdjustment_C();
  ~APP_InternalAdjustment_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_INTERNAL_ADJUSTMENT; }
  void Init(APP_StartMode_E mode) override;
  void Release() override;
  bool IsProcessing() override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_Resume() override { APP_UserApplBase_C::On_Resume(); }
  void On_Suspend() override { APP_UserApplBase_C::On_Suspend(); }
  void AppContextualDataUpdated() override;
  void AppReportsDataUpdated() override {}
  void ActiveWeighingOption() override;
  void PrintResults() override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  virtual bool On_Cancel();
  virtual void On_Finish();

  bool On_Start();
  bool On_Retry() { return On_Start(); }
  bool On_Confirm() { return true; }
  void FinishTestProcess(APP_AdjustmentFinishReason_E reason);
  void sendStartReq();

  // Start modes 3 to 10 as 1 to 8, others 0 (the publish record's start mode).
  static uint32_t AdapterAdjustmentStartMode(uint32_t mode);
  // A result code as the publish status of the result.
  static uint32_t AdapterAdjustmentState(int32_t result);
  // The deviation (verification factor - 1) * 100 rounded as shown, and its text
  // ("0.020 %"); the rounding decimals come from the application manager.
  static double Deviation(double verificationFactor, std::string& text);
  // The limits from the first kFailureHandling bytes of user data 61116.
  static APP_AdjustmentLimits_ST ParseLimits(const uint8_t* settings);

  // Read-outs for the user interface and tests.
  uint32_t GetState();
  uint32_t GetCurrentTestType();
  ADP_InternalAdjustmentResult_ST GetResult();

 protected:
  // The hooks of the triggered variant.
  virtual bool StartChecksWeightStatus() const { return true; }
  virtual bool StepsWaitForPopup() const { return true; }
  virtual void OnStartAccepted() {}
  virtual void OnStepAccepted(uint32_t /*testType*/) {}
  virtual std::string ResultUserName();
  virtual std::string HistoryUserName();
  virtual uint32_t PublishType() const;
  // The cancel reason of a module error in the as-found (3) or as-left (7) test with
  // an abort code that does not fail the test; the triggered variant postpones.
  virtual uint32_t ErrorCancelReason(uint32_t /*state*/, uint32_t /*abortCode*/) { return kCancelOther; }
  virtual uint32_t TriggerResult(uint32_t result) { return result; }
  // The end states after a finish; notifies each change.
  virtual void EnterFinishedState(APP_AdjustmentFinishReason_E reason, bool blocking);
  virtual void NotifyState(const APP_AdjustmentStateData_ST& data);
  // Whether publishing is offered at all (the two setting-access questions); byte 3
  // of user data 60240 is checked apart.
  virtual bool PublishOffered();
  // Starts one procedure step; false when the procedure manager refuses it.
  virtual bool ExecuteStep(double limit1, double limit2, uint32_t process);
  // The way back to the previous application, posted to the message thread.
  virtual void ReturnToPrevious();
  // Whether a remembered previous application is returned to at all.
  virtual bool ReturnsToPrevious() const { return true; }
  // A start refused by the weight status or the levelling, with the result it means.
  virtual void OnStartRefused(int32_t /*result*/) {}
  // A run ended, finished or cancelled; the state is set already.
  virtual void OnRunEnded(bool /*cancelled*/) {}

  void NotifierAppStateChanged();
  void setHistoryInfo();
  void doSetUserName();
  void SetState(uint32_t state);
  [[nodiscard]] bool PreviousRemembered() const;
  // Hands the unload timer back, waiting for a callback under way (Release does it).
  void ReturnUnloadTimer();

  static constexpr uint32_t kCancelModuleAbort = 5;
  static constexpr uint32_t kCancelNotLevel = 6;
  static constexpr uint32_t kCancelOther = 7;
  static constexpr uint32_t kCancelUnloadTimeout = 4;

  // Under m_lock.
  std::unique_ptr<ADP_InternalAdjustmentResult_ST> m_result;  // never null
  uint32_t m_state{APP_AdjustmentState_E_Idle};
  uint32_t m_lastNotified{0xFFFFFFFFu};
  uint32_t m_testType{0};
  bool m_skipAsFound{false};
  bool m_warningOn{false};
  bool m_controlOn{false};
  bool m_warningValid{false};  // a limit is compared only when on and parsed
  bool m_controlValid{false};
  double m_warningLimit{0};
  double m_controlLimit{0};
  uint32_t m_retries{0};
  bool m_cancelByUser{false};
  uint32_t m_cancelReason{0};
  double m_startTemperature{0};
  double m_correctionValue{0};  // the deviation shown in the result's correction text
  bool m_released{false};

 private:
  void Step(const Utilities::WP_WEIGHT_tWeight& weight);
  void ContinueAfterUnload();
  void StartStep(uint32_t process, uint32_t running, uint32_t testType);
  // A step's end, judged by the module's data of that end.
  void AsFoundFinished(SYS_BalanceProcedureState_E status, const SYS_ProcedureEndData_ST& end);
  void AdjustmentFinished(SYS_BalanceProcedureState_E status, const SYS_ProcedureEndData_ST& end);
  void AsLeftFinished(SYS_BalanceProcedureState_E status, const SYS_ProcedureEndData_ST& end);
  // Judges a deviation against the limits: 0, 1 (warning) or 2 (failed).
  uint32_t Judge(double deviation) const;
  void StartUnloadTimer(unsigned seconds);
  void StopUnloadTimer();
  void Publish();
  [[nodiscard]] bool PublishWanted();
  void UpdateRetryRecord(bool blocking);
  void ReadLimits();

  void EnterReturn();
  bool m_returnPosted{false};
  PlatformCore::SYS_Timer_C* m_unloadTimer{nullptr};  // borrowed from the timer pool until Release
};

}  // namespace BalanceBusiness
