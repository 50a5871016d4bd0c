#pragma once
// The balance manager: follows the module's balance state words and starts the zero,
// tare, weighing and adjustment procedures on the module.

#include <atomic>
#include <cstdint>
#include <optional>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"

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

// The module procedures the balance manager starts. The RPC set-up installs the
// module's proxy behind it; an empty reply means the call failed (no reply in time).
class WP_BalanceProcedures_I {
 public:
  virtual ~WP_BalanceProcedures_I() = default;
  virtual std::optional<int32_t> StartZero() = 0;
  virtual std::optional<int32_t> StartTare() = 0;
  virtual void Clear() = 0;
};

class WP_BalanceMngr_C : public Utilities::UTL_ObserverManager_C {
 public:
  static WP_BalanceMngr_C* Instance();
  static void Destroy();
  static void SetProcedures(WP_BalanceProcedures_I* procedures);
  ~WP_BalanceMngr_C() override;
  void Init() override {}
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
  double GetBalanceRequestWeight() const { return m_requestWeight.load(); }
  double GetBalanceInternalWeight() const { return m_internalWeight.load(); }
  double GetVerificationFactor() const { return m_verificationFactor.load(); }
  uint32_t GetErrorState() const { return m_errorState.load(); }
  void SetBalanceAbortCode(uint32_t code) { m_abortCode.store(code); }
  void SetBalanceRequestWeight(double weight) { m_requestWeight.store(weight); }
  void SetBalanceInternalWeight(double weight) { m_internalWeight.store(weight); }
  void SetVerificationFactor(double factor) { m_verificationFactor.store(factor); }
  void SetErrorState(uint32_t state) { m_errorState.store(state); }

  int DoWeighing();
  int DoZero();
  int DoTare();

 private:
  WP_BalanceMngr_C() = default;
  std::atomic<int32_t> m_fields[7]{};
  std::atomic<int32_t> m_lastEvent{7};
  std::atomic<uint16_t> m_lastValue{0};
  std::atomic<uint32_t> m_abortCode{0};
  std::atomic<double> m_requestWeight{0};
  std::atomic<double> m_internalWeight{0};
  std::atomic<double> m_verificationFactor{0};
  std::atomic<uint32_t> m_errorState{0};
};

}  // namespace PlatformCore
