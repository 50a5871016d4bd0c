#pragma once
// Standby (state 3) after the configured idle minutes, and the way back: the screen is
// dimmed, the weighing-chamber light of a 5-decimal balance switched off and the module
// told, and all of it restored on waking. A block reason stored meanwhile makes the
// balance wake into Block.
//
// Threads as for automatic logout; the watch and the remembered values are atomics.

#include <atomic>
#include <cstdint>

#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/standby/SYS_InactivityWatch.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

// What standby asks of the platform beyond the peripheral manager; tests replace it.
class SYS_StandbyPort_I {
 public:
  virtual ~SYS_StandbyPort_I() = default;
  virtual bool IsFiveDecimalBalance();
  virtual bool GetChamberLight(unsigned& percent);
  virtual bool SetChamberLight(unsigned percent);
  // WP_BalanceMngr_C::ChangeStateInfo(type, value).
  virtual void ChangeStateInfo(unsigned type, unsigned value);
  virtual bool ServiceSoftwareConnected();
  virtual void NotifyExitSleep();
};

class SYS_SleepMode_C : public SYS_KVELCommandObserver_I,
                        public PlatformCore::SYS_TimerObserver_I,
                        public SYS_WeightObserver_I,
                        public SYS_NVDataObserver_I {
 public:
  static constexpr uint16_t kBalanceSettings = 60027;
  static constexpr uint16_t kDisplaySettings = 60024;

  static SYS_SleepMode_C* Instance();
  static SYS_SleepMode_C* Existing();
  static void Uninit();
  // nullptr goes back to the platform's. Tests only, while nothing runs.
  static void SetPort(SYS_StandbyPort_I* port);

  void Init();
  void UpdateAutoSleepMode();
  void EnableAutoSleep() { UpdateAutoSleepMode(); }
  void DisableAutoSleep();
  void DoInterAction() { m_watch.KeyInteraction(); }
  void EnterStandBy(bool byTimer);
  void ExitStandBy();
  void ResetInactivityCounters() { m_watch.Reload(); }

  bool On_BeforeKVELCommand(int connection, const char* line) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override { m_watch.SetLastWeight(weight); }
  void On_NVDataChange(uint16_t id) override;

  const SYS_InactivityWatch_C& Watch() const { return m_watch; }
  bool IsTimerRunning() const { return m_timer.IsRunning(); }

 private:
  SYS_SleepMode_C();
  ~SYS_SleepMode_C() override;
  bool Initialised(int line) const;

  SYS_InactivityWatch_C m_watch;
  PlatformCore::SYS_Timer_C m_timer{this};
  std::atomic<bool> m_initialised{false};
  std::atomic<bool> m_subscribed{false};
  std::atomic<uint32_t> m_stateBefore{2};
  std::atomic<uint32_t> m_brightness{0};
  std::atomic<unsigned> m_chamberLight{0};
};

}  // namespace BalanceBusiness
