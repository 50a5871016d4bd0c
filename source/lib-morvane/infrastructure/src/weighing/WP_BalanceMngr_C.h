#pragma once
// The balance manager: follows the module's balance state words and starts the zero,
// tare, weighing and adjustment procedures on the module.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"

// Two of the module interface's enumerations, declared without the interface's header:
// that header and its bindings are a third of the compile of every file including this.
namespace PlatformCore {
enum intAdjustProcess : std::uint16_t;
enum ChangeStateType : std::uint16_t;
}  // namespace PlatformCore

namespace Utilities {
using WP_STATE_tBalOperatingState = int32_t;
using WP_STATE_tBalAdjustMethod = int32_t;
using WP_STATE_tBalAdjProcState = int32_t;
using WP_STATE_tBalWRequState = int32_t;
using WP_STATE_tBalWgtState = int32_t;
using WP_STATE_tLFTMode = int32_t;
using WP_STATE_tBalAbortCode = uint32_t;
using WP_BALANCE_tErrorState = uint32_t;

// The balance's type definitions as the balance manager keeps them: where its two
// time-outs live in the weighing parameter block. Null until Init has set them.
struct WP_BALANCE_tTDParams {
  const uint16_t* weightRequestTimeout;
  const uint16_t* stepControlTimeout;
};
}  // namespace Utilities

namespace PlatformCore {

class WP_BalanceStateObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~WP_BalanceStateObserver_I() override = default;
  virtual void On_SystemOperatingModeChanged(int32_t) {}
  virtual void On_LFTModeChanged(int32_t) {}
  virtual void On_BalanceOperatingStateChanged(int32_t) {}
  virtual void On_BalanceJustificationModeChanged(int32_t) {}
  virtual void On_BalanceWeightRequestStateChanged(int32_t) {}
  virtual void On_BalanceWeightStateChanged(int32_t) {}
  virtual void On_BalanceAdjustmentProcessingStateChanged(int32_t) {}
};

class WP_BalanceMngr_C : public Utilities::UTL_ObserverManager_C {
 public:
  static WP_BalanceMngr_C* Instance();
  static void Destroy();
  // Levelling production data: at most this many tags are asked for, and the text
  // holds at most kLevelingTextMax characters.
  static constexpr unsigned kLevelingMaxTags = 32;
  static constexpr size_t kLevelingTextMax = 259;

  ~WP_BalanceMngr_C() override;
  void Init() override;
  void Release() override {}
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;

  void Subscribe(WP_BalanceStateObserver_I* observer) { SubscribeImpl(observer); }
  void Unsubscribe(WP_BalanceStateObserver_I* observer) { UnsubscribeImpl(observer); }
  void BalanceStateHandler(uint16_t word);

  int32_t GetSystemOperatingMode() const { return m_fields[0].load(); }
  int32_t GetBalanceLFTMode() const { return m_fields[1].load(); }
  int32_t GetBalanceOperatingState() const { return m_fields[2].load(); }
  int32_t GetAdjustmentMethod() const { return m_fields[3].load(); }
  int32_t GetBalanceAdjustmentProcessState() const { return m_fields[4].load(); }
  int32_t GetBalanceWeighingRequestState() const { return m_fields[5].load(); }
  int32_t GetBalanceWeightState() const { return m_fields[6].load(); }
  int32_t GetLastEvent() const { return m_lastEvent.load(); }
  uint16_t GetLastValue() const { return m_lastValue.load(); }
  uint32_t GetBalanceAbortCode() const { return m_abortCode.load(); }
  double GetLoad() const { return m_load.load(); }
  double GetBalanceRequestWeight() const { return m_requestWeight.load(); }
  double GetBalanceInternalWeight() const { return m_internalWeight.load(); }
  double GetVerificationFactor() const { return m_verificationFactor.load(); }
  uint32_t GetErrorState() const { return m_errorState.load(); }
  void SetBalanceAbortCode(uint32_t code) { m_abortCode.store(code); }
  void SetBalanceRequestWeight(double weight) { m_requestWeight.store(weight); }
  void SetBalanceInternalWeight(double weight) { m_internalWeight.store(weight); }
  void SetVerificationFactor(double factor) { m_verificationFactor.store(factor); }
  void SetErrorState(uint32_t state) { m_errorState.store(state); }
  void BalanceWeighingRequestChanged(Utilities::WP_STATE_tBalWRequState state, double load);
  void BalanceProcedureAborted(Utilities::WP_STATE_tBalAbortCode) {}
  void BalanceProcedureFinished() {}

  void InitializeTypeDefinitions();
  uint16_t GetWeigtRequestTimeout() const;
  uint16_t GetStepControlTimeout() const;
  Utilities::WP_BALANCE_tTDParams GetBalenceTDParams() const;
  void SetBalenceTDParams(const Utilities::WP_BALANCE_tTDParams* params);

  // The procedures call the module on the caller's thread; a two-way one blocks it
  // until the reply or the proxy's response time-out.
  int DoWeighing();
  int DoInitZero();
  int DoZero();
  int DoTare();
  int DoZeroImmediate(Utilities::WP_STATE_tBalAbortCode& code);
  int DoAdjustment(Utilities::WP_STATE_tBalAdjustMethod method, double weight);
  int DoInternalAdjustment(double value1, double value2, intAdjustProcess process);
  int DoWaitingForStability();
  int StopWaitingForStability();
  int SetAutomaticTareIsEnable(bool enable);
  // A levelling command (71 to 79: level-adjust steps) for the levelling module.
  int SetLevelingCommand(uint16_t command);
  int SetPresetTareValue(bool flag, double value);
  int ChangeStateInfo(ChangeStateType type, unsigned char value);
  bool ExecuteXA0006WriteCmd(bool a, bool b, bool c, bool d);
  bool GetWeighingModuleCommandValue(const uint16_t& id, uint16_t& value);
  // The module's usage counters (11017 to 11020); the set is one-way and unconfirmed.
  bool GetSolvaneParamValue(uint16_t id, uint32_t& value);
  bool GetSolvaneParamFloatValue(uint16_t id, double& value);
  void SetSolvaneParamValue(uint16_t id, uint32_t value);
  bool GetSignalProcessingInputValues(const uint16_t& id, std::vector<double>& values);
  std::string GetLoadCellSWVersion();
  unsigned char GetLevelingSWVersion();
  bool GetLevelingBoardTagInfo(unsigned char tag, std::string& name, std::string& value);
  bool GetLevelingProductionInfo(std::string& text);
  // The cooling module on its own serial line, through a submodule handler made for
  // the one question; both block for the handler's receive time-outs.
  bool GetCoolingSWVersion(std::string& version);
  bool GetCoolingProcudtionInformation(std::string& information);

 private:
  WP_BalanceMngr_C() = default;
  std::atomic<int32_t> m_fields[7]{3, 0, 0, 0, 0, 0, 0};
  std::atomic<int32_t> m_lastEvent{7};
  std::atomic<uint16_t> m_lastValue{0};
  std::atomic<uint32_t> m_abortCode{0};
  std::atomic<double> m_requestWeight{0};
  std::atomic<double> m_internalWeight{0};
  std::atomic<double> m_verificationFactor{0};
  std::atomic<uint32_t> m_errorState{0};
  std::atomic<double> m_load{0};
  mutable std::mutex m_tdMutex;
  Utilities::WP_BALANCE_tTDParams m_td{};
};

}  // namespace PlatformCore
