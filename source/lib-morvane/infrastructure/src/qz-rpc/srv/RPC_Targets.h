#pragma once
// Where the weighing-module link hands what the module reports: the platform
// process, the weighing manager, the data-parameter manager, the balance-state
// manager and the clock of the balance. Each implements its interface and installs
// itself here; until then (and after installing nullptr) a null target takes every
// call and does nothing.
//
// The calls come on the RPC node's dispatching thread (registration reports and
// module callbacks) and, for the operating mode, on the serial link's thread. A
// target must not wait for the node there, and must stay alive while installed:
// uninstall it before destroying it, with no module traffic under way.

#include <cstdint>

#include "weighing/qz-rpc-client/WP_Weight.h"

namespace PlatformCore {

// Registration state: 0 not registered, 1 registered.
enum tState : std::int32_t {};
// Why not registered: 0 no reason (with state 1), 1 registration retries exhausted
// while the node is wanted running, 2 registration failed or lost while wanted
// running, 3 node stopped on request.
enum tStateType : std::int32_t {};

// The additional data of a balance state word, the two enumerations widened.
struct WP_AdditionalStateData_ST {
  std::uint32_t abortCode{};   // Utilities::WP_STATE_tBalAbortCode
  std::uint32_t errorState{};  // Utilities::WP_BALANCE_tErrorState
  double requestWeight{};
  double internalWeight{};
  double verificationFactor{};
};

// A date and time of the balance clock: the layout of Utilities::SYS_Clock_ST.
struct RPC_Clock_ST {
  std::uint8_t day{};
  std::uint8_t month{};
  std::uint16_t year{};
  std::uint8_t hour{};
  std::uint8_t minute{};
  std::uint8_t second{};
  std::uint8_t hundredths{};
};

// PLX_Process_C.
class RPC_ProcessTarget_I {
 public:
  virtual ~RPC_ProcessTarget_I() = default;
  virtual void HandleRPCRegister(tState state, tStateType type) = 0;
  virtual void SynchronizeTimestampDone() = 0;
  virtual void AuthenticationDone(bool ok) = 0;
  virtual void SynchronizeWeighingParameterDone() = 0;
};

// WP_WeighingMngr_C. The records are the callee's to copy; the levelling data are
// the seven levelling bytes of the main record.
class RPC_WeighingTarget_I {
 public:
  virtual ~RPC_WeighingTarget_I() = default;
  virtual void HandleWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) = 0;
  virtual void HandleImmediateWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) = 0;
  virtual void UpdateLevelingData(unsigned char* leveling) = 0;
  virtual void HandleBalanceStateChange(unsigned short state, WP_AdditionalStateData_ST& additional) = 0;
  virtual void SetSignalPlantData(double value1, double value2, double value3) = 0;
  virtual void UpdateAutoTareStatus(bool waiting) = 0;
};

// WP_DataParameterMngr_C. value points at the 100 value bytes of the notice.
class RPC_DataParameterTarget_I {
 public:
  virtual ~RPC_DataParameterTarget_I() = default;
  virtual void SynchronizeSimpleParameter(unsigned short ident, const void* value) = 0;
  virtual void SynchronizeSimpleParameter(unsigned short ident, const void* value, unsigned char length) = 0;
  virtual void Synchronize1DArrayParameter(unsigned short ident, const void* value, unsigned short index) = 0;
  virtual void Synchronize1DArrayParameter(unsigned short ident, const void* value, unsigned char length,
                                           unsigned short index) = 0;
  virtual void Synchronize2DArrayParameter(unsigned short ident, const void* value, unsigned short first,
                                           unsigned short second) = 0;
  virtual void Synchronize2DArrayParameter(unsigned short ident, const void* value, unsigned char length,
                                           unsigned short first, unsigned short second) = 0;
  virtual void SetParameterValid(unsigned short ident, bool valid) = 0;
};

// PLX_BalanceStateMngr_C.
class RPC_BalanceStateTarget_I {
 public:
  virtual ~RPC_BalanceStateTarget_I() = default;
  virtual void SetEnterServiceMode(bool enter) = 0;
  // 1: production mode (the serial link keeps the module's pass-through mode shut then).
  [[nodiscard]] virtual int GetOperatingMode() = 0;
};

// DEV_NetworkTime_C and SYS_TimeManager_C.
class RPC_ClockTarget_I {
 public:
  virtual ~RPC_ClockTarget_I() = default;
  [[nodiscard]] virtual bool IsNTPSynchronizationEnable() = 0;
  virtual bool GetActualClock(RPC_Clock_ST& clock) = 0;
  virtual void ConvertSYSToGTMClock(const RPC_Clock_ST& local, RPC_Clock_ST& utc) = 0;
  virtual bool SetActualClockToSys(const RPC_Clock_ST& clock) = 0;
};

class RPC_Targets {
 public:
  // Not owned; nullptr puts the null target back.
  static void SetProcess(RPC_ProcessTarget_I* target);
  static void SetWeighing(RPC_WeighingTarget_I* target);
  static void SetDataParameter(RPC_DataParameterTarget_I* target);
  static void SetBalanceState(RPC_BalanceStateTarget_I* target);
  static void SetClock(RPC_ClockTarget_I* target);

  [[nodiscard]] static RPC_ProcessTarget_I& Process();
  [[nodiscard]] static RPC_WeighingTarget_I& Weighing();
  [[nodiscard]] static RPC_DataParameterTarget_I& DataParameter();
  [[nodiscard]] static RPC_BalanceStateTarget_I& BalanceState();
  // The null clock reports network time off, refuses to be set and reads as
  // 1 January 2020, 00:00:00.00 (local and UTC alike).
  [[nodiscard]] static RPC_ClockTarget_I& Clock();
};

}  // namespace PlatformCore
