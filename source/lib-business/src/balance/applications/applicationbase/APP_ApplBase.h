#pragma once
// The root of every application: a business weight observer with a counted suspension
// (a new object is suspended), the start mode it was given, the stable-beeper flag and
// a destructed flag. The operations an application may override come in the order the
// applications rely on; those of parts not built yet are added with them.

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_ClockTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "rtos/UTL_Suspendable.h"

namespace BalanceBusiness {

struct BALApplicationResult;
struct BALSingleSampleResult;

class APP_ApplBase_C : public SYS_WeightObserver_I, public Utilities::UTL_Suspendable_C {
 public:
  ~APP_ApplBase_C() override { m_baseDestructed.store(true); }
  APP_ApplBase_C(const APP_ApplBase_C&) = delete;
  APP_ApplBase_C& operator=(const APP_ApplBase_C&) = delete;

  virtual void Release() { Suspend(); }
  virtual bool IsProcessing() { return false; }
  virtual bool IsPaused() { return false; }
  virtual void setCommandId(int /*connection*/, const std::string& /*command*/) {}
  virtual void setCmdLastApplication(APP_ApplicationType_E /*type*/) {}
  virtual void setCancelManual(bool /*manual*/) {}
  virtual void HandleScheduleDue() {}
  virtual void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState /*type*/,
                                                  SYS_BalanceProcedureState_E /*status*/) {}
  virtual void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState /*type*/) {}
  virtual bool canEditSampleIDInContextualSetting() { return false; }
  virtual bool canEditTaskIDInContextualSetting() { return false; }
  virtual APP_ApplicationType_E GetApplicationType() const = 0;
  virtual void Init(APP_StartMode_E mode) = 0;
  virtual void ExecuteProcessingEvent(APP_OperationEvent_E event) = 0;
  virtual uint32_t getApplicationResultCounter() { return 0; }
  // A copy of the series result; false for applications without one.
  virtual bool getApplicationResult(BALApplicationResult& /*result*/) { return false; }
  // A copy of the sample under measurement; applications without samples leave it alone.
  virtual bool getSingleSampleResult(BALSingleSampleResult& /*result*/) { return true; }
  virtual void onUserManagementOnOff() = 0;
  virtual bool getStatisticMinMaxValue(char* /*min*/, char* /*max*/) { return true; }
  virtual void On_TestWeightsDue(uint8_t /*index*/) {}
  virtual bool getDueTextWeightInfo(char* /*text*/, Utilities::SYS_Date_ST* /*date*/) { return false; }
  virtual void PrintResults() {}
  virtual void PrintInterMediate() {}
  virtual void DeleteLastSample() {}
  virtual void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& /*weight*/) {}
  virtual void onSamplingTimeout() {}
  virtual void startCapture(bool /*on*/) {}
  virtual bool startByIndex(uint16_t /*index*/, bool /*on*/) { return true; }
  virtual bool addBackWeighings(uint16_t /*count*/) { return true; }
  virtual uint16_t getAddBackWeighingsSampleCount() { return 0; }
  virtual bool addSamples(uint8_t /*count*/) { return true; }
  virtual bool resetSamples(std::list<uint16_t> /*indexes*/) { return true; }
  virtual APP_WeighingInfo_ST getWeighingInfo(uint16_t& multiplier) = 0;
  virtual void PublishFinish() {}
  // The host modes of dynamic weighing; false where the application has none.
  virtual bool DoCommandSM0(uint32_t& /*state*/) { return false; }
  virtual bool DoCommandSM1(int /*connection*/) { return false; }
  virtual bool DoCommandSM2(int /*connection*/) { return false; }
  virtual bool DoCommandSM3(int /*connection*/) { return false; }
  virtual bool DoCommandSM4_Get(uint16_t& /*value*/) { return false; }
  virtual bool DoCommandSM4_Set(uint16_t /*value*/) { return false; }

  APP_StartMode_E GetStartMode() const { return m_startMode.load(); }
  void SetStableBeeperFlag(bool on) { m_stableBeeper.store(on); }
  bool GetStableBeeperFlag() const { return m_stableBeeper.load(); }

 protected:
  APP_ApplBase_C() = default;
  std::atomic<APP_StartMode_E> m_startMode{APP_START_NORMAL};
  std::atomic<bool> m_stableBeeper{false};
  std::atomic<bool> m_baseDestructed{false};
};

}  // namespace BalanceBusiness
