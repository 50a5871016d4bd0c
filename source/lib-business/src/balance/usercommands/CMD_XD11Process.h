#pragma once
// The XD11 weight stream for a second display: each accepted XD11 points the task at
// its connection and opens a two-second window in which the thread sends the direct
// response about every 100 ms. The stream sends through the connection's send path
// only, never under the command core's mutex: the before hook stops the task with
// that mutex held, and a thread waiting for it could not be joined.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

// What the direct response is made of, gathered from the business layer.
struct XD11_Inputs_ST {
  bool recalled{false};
  bool workScreen{false};
  bool popup{false};
  uint32_t systemState{0};
  int32_t operatingState{0};
  uint32_t weightState{0};
  bool stable{false};
  uint32_t valueKind{0};
  int32_t lftMode{0};
  uint16_t weighingNumber{0};  // the application's weighing number, 0 without one
  bool recallNet{false};
  std::string weight;
  std::string unit;
};

class CMD_XD11_process_C final : public PlatformCore::runnable, public PlatformCore::SYS_TimerObserver_I {
 public:
  static constexpr unsigned kWindowMs = 2000;

  static CMD_XD11_process_C* Instance();
  ~CMD_XD11_process_C() override;

  void XD11ProcessSetConnect(int connection) { m_connection.store(connection); }
  void StartProcess();
  void StartTimer();
  // Clears the target and the timer first, then joins the thread.
  void StopProcess();

  int run(void* argument) override;
  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;

  [[nodiscard]] int Connection() const { return m_connection.load(); }
  [[nodiscard]] bool IsStreaming() const { return m_thread.GetState() != PlatformCore::COR_Thread_C::kFinished; }
  [[nodiscard]] int Stops() const { return m_stops.load(); }
  // The level the thread was started with (the creator's, level 0).
  [[nodiscard]] int StartLevel() const { return m_level.load(); }

  // The direct response for the inputs, without the final end of line.
  [[nodiscard]] static std::string Compose(const XD11_Inputs_ST& in);
  // Gathers the inputs from the weight, the screen flags and the states.
  [[nodiscard]] static XD11_Inputs_ST Gather();
  // The legal-for-trade digit of the stream.
  [[nodiscard]] static int LFT_OutputValue(int32_t mode);

 private:
  CMD_XD11_process_C();
  void StopThread();

  std::atomic<int> m_connection{-1};
  std::atomic<int> m_stops{0};
  std::atomic<int> m_level{-1};
  PlatformCore::COR_Thread_C m_thread;
  std::mutex m_lifeMutex;  // serialises starting and stopping of the thread and timer
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
  char m_buffer[200]{};  // the last direct response; the stream thread only
};

}  // namespace BalanceBusiness
