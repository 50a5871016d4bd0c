#pragma once
// Copies one file under a 60-s guard: when the copy has not finished in time, the
// partial target is removed and event 98 tells the user interface. One copy at a time.
//
// Threads: copyFile blocks its caller (a maintenance worker) for the whole copy;
// cancelCurrentHandlingFile comes from the user interface, the time-out on the timer
// scheduler thread. The copy goes in chunks and stops at the first chunk after a cancel
// or time-out, so a cancelled copy never reports success. m_mutex guards the state and
// is never held while an event is raised.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class MAN_FileHandle_C final : public PlatformCore::SYS_TimerObserver_I {
 public:
  static constexpr uint32_t kTimeOutMs = 60000;
  static constexpr size_t kChunkSize = 64 * 1024;

  static MAN_FileHandle_C* Instance();
  // Program end: stops the guard.
  void Release();

  // True when the whole source was copied to the destination and synced (event 97);
  // otherwise event 98 and no target is left behind.
  [[nodiscard]] bool copyFile(const std::string& source, const std::string& destination);
  // True when the target of the copy in progress was removed.
  bool cancelCurrentHandlingFile();
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  // Tests: called on the copying thread after each chunk written, with the bytes so far.
  using ChunkHook = std::function<void(uint64_t copied)>;
  void SetChunkHook(ChunkHook hook);

  MAN_FileHandle_C(const MAN_FileHandle_C&) = delete;
  MAN_FileHandle_C& operator=(const MAN_FileHandle_C&) = delete;

 private:
  MAN_FileHandle_C() = default;
  ~MAN_FileHandle_C() override = default;
  // Stops the copy in progress and removes its target; under m_mutex.
  bool AbortLocked(bool reported);
  enum class Copy { kDone, kAborted, kFailed };
  // The content in chunks, stopping at the first chunk after an abort.
  Copy CopyContent(int from, int to, const std::string& source, const std::string& target);
  // Clears the state of the copy in progress; true when it had been aborted.
  bool FinishLocked();

  std::mutex m_mutex;
  PlatformCore::SYS_Timer_C m_timer{this};
  uint32_t m_timeOutMs{kTimeOutMs};
  std::string m_target;    // the copy in progress, empty when none runs
  bool m_busy{false};      // a copy runs (from its first check to its end)
  bool m_aborted{false};   // cancelled or timed out
  bool m_removed{false};   // the abort removed the target
  bool m_reported{false};  // the abort raised event 98 itself
  ChunkHook m_hook;        // under m_mutex, called without it
};

}  // namespace BalanceBusiness
