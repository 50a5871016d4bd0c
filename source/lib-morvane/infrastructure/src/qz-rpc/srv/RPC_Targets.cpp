/*
 * Keeps one atomic pointer per kind of target, each starting at a null object of the same
 * interface. A setter swaps the pointer and a getter dereferences it, so callers on the node's and
 * the serial link's threads get a usable target without testing for null. The null objects drop
 * reports and answer queries with fixed values. Nothing is queued: what arrives before a target is
 * installed is not delivered to it later.
 */
#include "qz-rpc/srv/RPC_Targets.h"

#include <atomic>

namespace PlatformCore {
namespace {

class NullProcess final : public RPC_ProcessTarget_I {
 public:
  void HandleRPCRegister(tState, tStateType) override {}
  void SynchronizeTimestampDone() override {}
  void AuthenticationDone(bool) override {}
  void SynchronizeWeighingParameterDone() override {}
};

class NullWeighing final : public RPC_WeighingTarget_I {
 public:
  void HandleWeightUpdate(Utilities::WP_WEIGHT_tWeight&) override {}
  void HandleImmediateWeightUpdate(Utilities::WP_WEIGHT_tWeight&) override {}
  void UpdateLevelingData(unsigned char*) override {}
  void HandleBalanceStateChange(unsigned short, WP_AdditionalStateData_ST&) override {}
  void SetSignalPlantData(double, double, double) override {}
  void UpdateAutoTareStatus(bool) override {}
};

// A value reported while this one is installed is gone; the pointer to it is not kept.
class NullDataParameter final : public RPC_DataParameterTarget_I {
 public:
  void SynchronizeSimpleParameter(unsigned short, const void*) override {}
  void SynchronizeSimpleParameter(unsigned short, const void*, unsigned char) override {}
  void Synchronize1DArrayParameter(unsigned short, const void*, unsigned short) override {}
  void Synchronize1DArrayParameter(unsigned short, const void*, unsigned char, unsigned short) override {}
  void Synchronize2DArrayParameter(unsigned short, const void*, unsigned short, unsigned short) override {}
  void Synchronize2DArrayParameter(unsigned short, const void*, unsigned char, unsigned short,
                                   unsigned short) override {}
  void SetParameterValid(unsigned short, bool) override {}
};

class NullBalanceState final : public RPC_BalanceStateTarget_I {
 public:
  void SetEnterServiceMode(bool) override {}
  // Differs from 1, the production mode, so the link does not take the balance to be in production
  // before a target is installed.
  int GetOperatingMode() override { return 0; }
};

class NullClock final : public RPC_ClockTarget_I {
 public:
  bool IsNTPSynchronizationEnable() override { return false; }
  bool GetActualClock(RPC_Clock_ST& clock) override {
    // Filled in although the result is false, so a caller that ignores the result still reads a
    // valid date.
    clock = Default();
    return false;
  }
  // No time zone is known here, so local time passes for UTC unchanged.
  void ConvertSYSToGTMClock(const RPC_Clock_ST& local, RPC_Clock_ST& utc) override { utc = local; }
  bool SetActualClockToSys(const RPC_Clock_ST&) override { return false; }

 private:
  static RPC_Clock_ST Default() {
    // The time fields keep their zero initialisers, which gives 00:00:00.00. The date must be set,
    // as day 0 and month 0 are no date; SYS_RealTimeClock_I falls back to the same one.
    RPC_Clock_ST clock;
    clock.day = 1;
    clock.month = 1;
    clock.year = 2020;
    return clock;
  }
};

NullProcess g_nullProcess;
NullWeighing g_nullWeighing;
NullDataParameter g_nullDataParameter;
NullBalanceState g_nullBalanceState;
NullClock g_nullClock;

// Initialised with constant addresses, so the pointers are set before any constructor of a global
// object runs and could ask for a target.
std::atomic<RPC_ProcessTarget_I*> g_process{&g_nullProcess};
std::atomic<RPC_WeighingTarget_I*> g_weighing{&g_nullWeighing};
std::atomic<RPC_DataParameterTarget_I*> g_dataParameter{&g_nullDataParameter};
std::atomic<RPC_BalanceStateTarget_I*> g_balanceState{&g_nullBalanceState};
std::atomic<RPC_ClockTarget_I*> g_clock{&g_nullClock};

}  // namespace

// The swap does not wait for calls under way: a thread that fetched its reference just before
// still uses the old target, which therefore has to outlive such calls.
void RPC_Targets::SetProcess(RPC_ProcessTarget_I* target) { g_process = target ? target : &g_nullProcess; }
void RPC_Targets::SetWeighing(RPC_WeighingTarget_I* target) { g_weighing = target ? target : &g_nullWeighing; }
void RPC_Targets::SetDataParameter(RPC_DataParameterTarget_I* target) {
  g_dataParameter = target ? target : &g_nullDataParameter;
}
void RPC_Targets::SetBalanceState(RPC_BalanceStateTarget_I* target) {
  g_balanceState = target ? target : &g_nullBalanceState;
}
void RPC_Targets::SetClock(RPC_ClockTarget_I* target) { g_clock = target ? target : &g_nullClock; }

// The reference stays with the target installed at this moment. Fetch it anew for each use instead
// of storing it, or a later SetProcess goes unnoticed.
RPC_ProcessTarget_I& RPC_Targets::Process() { return *g_process.load(); }
RPC_WeighingTarget_I& RPC_Targets::Weighing() { return *g_weighing.load(); }
RPC_DataParameterTarget_I& RPC_Targets::DataParameter() { return *g_dataParameter.load(); }
RPC_BalanceStateTarget_I& RPC_Targets::BalanceState() { return *g_balanceState.load(); }
RPC_ClockTarget_I& RPC_Targets::Clock() { return *g_clock.load(); }

}  // namespace PlatformCore
