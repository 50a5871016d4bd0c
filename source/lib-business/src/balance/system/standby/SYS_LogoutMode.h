#pragma once
// Automatic logout: after the configured minutes without activity the user is logged
// out, or the balance is blocked when a block reason is pending. In the Block and
// Logout states every host line is answered "EL".
//
// Threads: ticks on the scheduler thread, weights on the weight thread, host lines on
// the device manager's, keys and settings on theirs; the watch is lock-free. The
// EnterLogout mutex is taken before the state lock (LogOut changes state under it).

#include <atomic>
#include <mutex>
#include <string>

#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/standby/SYS_InactivityWatch.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class SYS_LogoutMode_C : public SYS_KVELCommandObserver_I,
                         public PlatformCore::SYS_TimerObserver_I,
                         public SYS_WeightObserver_I,
                         public SYS_NVDataObserver_I {
 public:
  static constexpr uint16_t kBalanceSettings = 60027;
  static constexpr uint16_t kAutoLogout = 60220;

  static SYS_LogoutMode_C* Instance();
  static SYS_LogoutMode_C* Existing();
  // Unsubscribes, stops the timer and drops the instance (program end, tests).
  static void Uninit();

  void Init();
  void UpdateAutoLogoutMode();
  void EnableAutoLogout();
  void DisableAutoLogout();
  void DoInterAction() { m_watch.KeyInteraction(); }
  void EnterLogout(bool automatic);
  void EnterLogin(const std::string& name);
  void ResetInactivityCounters() { m_watch.Reload(); }

  bool On_BeforeKVELCommand(int connection, const char* line) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override { m_watch.SetLastWeight(weight); }
  void On_NVDataChange(uint16_t id) override;

  const SYS_InactivityWatch_C& Watch() const { return m_watch; }
  bool IsTimerRunning() const { return m_timer.IsRunning(); }

 private:
  SYS_LogoutMode_C();
  ~SYS_LogoutMode_C() override;

  SYS_InactivityWatch_C m_watch;
  PlatformCore::SYS_Timer_C m_timer{this};
  std::mutex m_logoutMutex;
  std::atomic<bool> m_subscribed{false};
};

}  // namespace BalanceBusiness
