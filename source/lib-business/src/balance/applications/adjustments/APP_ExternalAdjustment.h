#pragma once
// The external adjustment (type 40): the user places a test weight from the catalogue
// (user data 60031) or, for a host command, the weight of user data 41019 / 41020;
// the weighing module runs the calibration and asks for loading and unloading. The
// deviation is judged against the module's creation limit, published, recorded in the
// adjustment history and the adjustment retry record, and answered to the host.
//
// Threads: weights on the weight thread, procedure ends on the procedure's, events on
// the business message thread, load-cell states on the notifier's thread, the unload
// timer on the scheduler thread: every entry takes the application lock. The
// procedure-state registration is cleared in Release, so nothing reaches a replaced
// object. The way back to the previous application is posted to the message thread.

#include <cstdint>
#include <memory>
#include <string>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "balanceinterface/UI_Observers.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

struct ADP_ExternalAdjustmentResult_ST;

enum APP_ExternalAdjustmentState_E : uint32_t {
  APP_ExternalAdjustmentState_E_Idle = 0,
  APP_ExternalAdjustmentState_E_WaitForUnload = 1,
  APP_ExternalAdjustmentState_E_Ready = 4,
  APP_ExternalAdjustmentState_E_Calibrating = 5,
  APP_ExternalAdjustmentState_E_ZeroOrTare = 8,
  APP_ExternalAdjustmentState_E_Finished = 12,
  APP_ExternalAdjustmentState_E_ReturnToPrevious = 13,
};

class APP_ExternalAdjustment_C : public APP_UserApplBase_C,
                                 public SYS_KVELCommandObserver_I,
                                 public PlatformCore::SYS_TimerObserver_I,
                                 public BalanceInterface::UI_LoadCellStateObserver_I {
 public:
  static constexpr size_t kHostWeightText = 16;
  static constexpr size_t kHostWeightSize = 20;  // the text and a 32-bit business unit

  APP_ExternalAdjustment_C();
  ~APP_ExternalAdjustment_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_EXTERNAL_ADJUSTMENT; }
  void Init(APP_StartMode_E mode) override;
  void Release() override;
  bool IsProcessing() override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void setCommandId(int connection, const std::string& command) override;
  void setCmdLastApplication(APP_ApplicationType_E type) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_TestWeightsDue(uint8_t index) override;
  bool getDueTextWeightInfo(char* name, Utilities::SYS_Date_ST* date) override;
  void PrintResults() override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void On_Resume() override { APP_UserApplBase_C::On_Resume(); }
  void On_Suspend() override { APP_UserApplBase_C::On_Suspend(); }
  void AppContextualDataUpdated() override;
  void AppReportsDataUpdated() override {}
  void ActiveWeighingOption() override { APP_UserApplBase_C::ActiveWeighingOption(); }
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_LoadcellStateChanged(const SYS_LoadCellState_ST& state) override;
  void On_BalanceOperatingStateChanged(const SYS_LoadCellState_ST& /*state*/) override {}
  virtual bool On_Cancel();
  virtual void On_Finish();

  bool On_Start();
  bool On_Retry() { return On_Start(); }
  bool On_Confirm() { return true; }
  void FinishTestProcess(uint32_t reason);
  void sendStartReq();
  bool checkTestWeighthasDue();
  static uint32_t getCreationDecimalLen(double value);
  // 2 started, 3 weight request (text and business unit), 1 done, 7 and 4 not done.
  void sendReply(uint32_t status, const std::string& text = {}, uint32_t unit = 0);

  // A test weight given as text and business unit, in grams; false when the text
  // does not parse, the value is not above 0, the unit has no factor or, with
  // checkRange, the grams lie outside the module's external-weight range.
  static bool TestWeightInGrams(const char* text, size_t width, uint32_t unit, bool checkRange, double& grams);
  // The host test weight record of 41019 / 41020 (kHostWeightSize bytes) in grams.
  static bool HostTestWeight(const uint8_t* record, double& grams);

  // Read-outs for the user interface and tests.
  uint32_t GetState();
  ADP_ExternalAdjustmentResult_ST GetResult();
  uint32_t GetFinishReason();

 protected:
  // Starts the calibration; false when the procedure manager refuses it.
  virtual bool ExecuteCalibration(double grams);
  virtual bool PublishOffered();

 private:
  void Step(const Utilities::WP_WEIGHT_tWeight& weight);
  void StartCalibration(double grams);
  void PrepareFromSettings();
  bool HostStart() const { return GetStartMode() == APP_START_HOST_COMMAND; }
  uint16_t HostWeightItem() const { return m_word == "TST2" ? 41020 : 41019; }
  // The weight text and business unit of this run; false without one.
  bool ReadHostWeight(std::string& text, uint32_t& unit) const;
  bool CurrentWeight(double& grams, bool checkRange) const;
  void SetState(uint32_t state);
  void NotifierAppStateChanged();
  void setHistoryInfo();
  void doSetUserName();
  [[nodiscard]] bool PublishWanted();
  void UpdateRetryRecord();
  void ReturnOrIdle();
  void StartUnloadTimer(unsigned seconds);
  void StopUnloadTimer();
  void ReturnUnloadTimer();
  std::string WeightRequestText(double grams) const;

  // Under m_lock.
  std::unique_ptr<ADP_ExternalAdjustmentResult_ST> m_result;  // never null
  uint32_t m_state{APP_ExternalAdjustmentState_E_Idle};
  uint32_t m_lastNotified{0xFFFFFFFFu};
  std::string m_weightText;  // the test weight as text, in m_weightUnit
  uint32_t m_weightUnit{0};
  double m_weightGrams{0};
  double m_deviation{0};
  bool m_deviationValid{false};
  uint32_t m_finishReason{0};
  uint32_t m_cancelReason{0};
  bool m_cancelByUser{false};
  bool m_cancelled{false};
  bool m_outOfRangeTimeout{false};
  uint8_t m_dueIndex{10};
  int m_connection{-1};
  std::string m_word;
  APP_ApplicationType_E m_cmdLast{APP_TYPE_NONE};
  bool m_registered{false};
  bool m_released{false};
  bool m_returnPosted{false};
  PlatformCore::SYS_Timer_C* m_unloadTimer{nullptr};  // borrowed from the timer pool until Release
};

}  // namespace BalanceBusiness
