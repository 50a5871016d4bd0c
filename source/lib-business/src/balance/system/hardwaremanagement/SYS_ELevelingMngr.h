#pragma once
// Watches the weighing module's electronic level: polls the levelling bytes every
// 200 ms on the timer scheduler, decides with a debounce of five readings whether the
// balance stands level, reports level and hardware state as balance events, and while
// the restriction blocks weighing cancels the running procedure and switches
// automatic tare off.
//
// Once a poll finds everything reported and nothing that could change its outcome
// pending, the poll pauses, so that a balance at rest is not woken five times a
// second; a change of what it reads (the centre flag, the hardware status, the
// restriction, an adjustment command) starts it again: Wake.
//
// One mutex guards the levelling state; the poll, the settings change and the getters
// take it. Balance events, DoCancel and the automatic-tare switch run without it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class SYS_ELevelingMngr_C : public PlatformCore::SYS_TimerObserver_I, public SYS_NVDataObserver_I {
 public:
  static constexpr uint16_t kRestriction = 60123;
  static constexpr unsigned kPollMs = 200;
  static constexpr unsigned kReadings = 5;
  static constexpr size_t kDataSize = 7;

  static SYS_ELevelingMngr_C* Instance();
  // Unsubscribes, deletes the timer and the singleton.
  static void Uninit();
  static void Release();
  ~SYS_ELevelingMngr_C() override;

  void Init();
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_NVDataChange(uint16_t id) override;

  void SetLevelAdjustCommand(uint16_t command);
  void GetLevelingData(uint8_t* buffer);
  void UpdateAutomaticTare(bool on);
  uint32_t GetLevelingStatus();
  bool GetLevelingHardwareStatus();
  bool CheckCenterFlag();
  bool IsInAdjustmentProcess();
  uint32_t GetELevelingRestrictionSetting();
  void NotifyStatus();
  void UpdateNotificationStatus(bool force);
  // Resumes a paused poll; any thread. Nothing before Init or after Uninit.
  static void Wake();
  // Whether the poll timer runs (tests).
  bool IsPolling();

 private:
  static void Retire(SYS_ELevelingMngr_C* manager);
  SYS_ELevelingMngr_C() = default;
  struct Actions;
  // With m_mutex held; what to do once it is released goes into actions.
  void NotifyHardwareErrorLocked(uint32_t status, bool force, uint32_t restriction, Actions& actions);
  void NotifyPositionStatusLocked(uint32_t restriction, Actions& actions);
  void Resume();

  std::mutex m_mutex;
  // Borrowed from the timer pool: handing it back waits for a poll still under way.
  PlatformCore::SYS_Timer_C* m_timer{nullptr};
  uint8_t m_data[kDataSize]{};
  uint32_t m_hardwareStatus{0};
  bool m_level{false};
  bool m_notified{false};
  uint8_t m_counter{0};
  bool m_inAdjustment{false};
  bool m_automaticTare{false};
  // The poll timer runs; the last poll found nothing left to do; wake-ups so far, so
  // that a poll that ran while one came does not pause.
  bool m_polling{false};
  bool m_settled{false};
  unsigned m_wakes{0};
  std::atomic<bool> m_subscribed{false};
};

}  // namespace BalanceBusiness
