#pragma once
// The idle countdown shared by automatic logout and standby: one-second ticks, reloaded
// by a key, a host line, a moved or heavy load, an interruptive error, publishing, a
// repeated weight reply or an excluded state. Fields are atomics, since the timer,
// user interface, host and weight threads touch them; the reference weight sits under
// a small mutex of its own.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "balance/system/core/SYS_WeightMngr.h"

namespace BalanceBusiness {

class SYS_InactivityWatch_C {
 public:
  // excluded: a state in which the countdown never runs.
  using Excluded = bool (*)(uint32_t state);
  explicit SYS_InactivityWatch_C(Excluded excluded) : m_excluded(excluded) {}

  void SetEnabled(bool on) { m_enabled.store(on); }
  bool IsEnabled() const { return m_enabled.load(); }
  void SetMinutes(uint32_t minutes) { m_minutes.store(minutes); }
  uint32_t GetMinutes() const { return m_minutes.load(); }
  uint32_t GetCounter() const { return m_counter.load(); }
  bool GetKeyInteraction() const { return m_key.load(); }

  void KeyInteraction() { m_key.store(true); }
  void CommandActivity() { m_command.store(true); }
  void SetLastWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  // Counter = minutes × 60, both flags cleared, the reference retaken.
  void Reload();
  // One tick; true when the watch fires (the counter was at 1 or below).
  bool Tick();

  // Whether a line counts as activity: not "I4", "DAT" or "TIM" from a connection of
  // logical type 1, nor "XD11…" from one of logical type 7, nor a 0x02 line.
  static bool IsActivity(int connection, const char* line);

 private:
  bool Idle();

  Excluded m_excluded;
  std::atomic<bool> m_enabled{false};
  std::atomic<uint32_t> m_minutes{0};
  std::atomic<uint32_t> m_counter{0};
  std::atomic<bool> m_key{false};
  std::atomic<bool> m_command{false};
  std::mutex m_weightMutex;
  Utilities::WP_WEIGHT_tWeight m_last{};
  bool m_haveWeight{false};
  double m_reference{0};
};

}  // namespace BalanceBusiness
