#pragma once
// One loaded glimtap module: follows up to 10 touching fingers through the samples that
// pass the module, turns those on a key rectangle into key events on the virtual
// keyboard and lets those inside the screen rectangle through.
//
// Threads: tslib's reading thread calls read and readMt; a thread the instance owns runs
// the key processing, woken by the reader (an eventfd) and by the one-shot timer of the
// nearest due slot. Both hold the one mutex while they touch the finger slots; the
// reader waits for the processing pass on a condition variable. No signal is used: the
// host keeps every signal's disposition, and the thread blocks them all.
#include <sys/time.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "Config.h"
#include "Seams.h"
#include "TslibModule.h"
#include "VirtualKeyboard.h"

namespace Glimtap {

class SoftKeys {
 public:
  // Reads the configuration, creates the keyboard and starts the thread; null, after
  // printing why, on any failure.
  static std::unique_ptr<SoftKeys> create(const char* params);
  // Stops the thread (the timer goes with it) and destroys the keyboard: nothing is
  // written afterwards.
  ~SoftKeys();
  SoftKeys(const SoftKeys&) = delete;
  SoftKeys& operator=(const SoftKeys&) = delete;

  tslib_module_info* header() { return &m_header.info; }
  static SoftKeys* from(tslib_module_info* info) { return reinterpret_cast<Header*>(info)->owner; }

  [[nodiscard]] int read(ts_sample* samples, int count);
  [[nodiscard]] int readMt(ts_sample_mt** samples, int slots, int count);

 private:
  struct Header {
    tslib_module_info info;  // first: tslib hands this address back to the operations
    SoftKeys* owner;
  };
  enum class State { None, TouchDown, Touching, Lifted, CutOff };
  struct FingerSlot {
    int tracking_id{-1};  // -1 = free
    State state{State::None};
    const KeyDefinition* key{nullptr};
    bool pressed{false};
    bool press_sent{false};
    uint64_t time_mark{0};  // ms when the delay or the last repeat began; 0 = not set
    timeval event_time{};   // of the sample that last changed `pressed`
    bool inside{false};     // passed on inside the screen rectangle
    int sample_slot{0};
  };
  static constexpr int kFingerSlots = 10;

  explicit SoftKeys(std::unique_ptr<UinputSink> sink);
  [[nodiscard]] bool start();
  void run();
  void processContact(ts_sample_mt& record, int sampleSlot, std::unique_lock<std::mutex>& lock);
  void endContact(const ts_sample_mt& record, int sampleSlot, std::unique_lock<std::mutex>& lock);
  void release(FingerSlot& slot, const timeval& time, std::unique_lock<std::mutex>& lock);
  void runPass(std::unique_lock<std::mutex>& lock);
  void passLocked();
  [[nodiscard]] const KeyDefinition* keyAt(int x, int y) const;

  Header m_header{};
  ScreenDefinition m_config{};
  const ScreenDefinition* m_screen{nullptr};  // the configuration when its screen_map_id is 1
  std::unique_ptr<UinputSink> m_sink;
  std::unique_ptr<Clock> m_clock;  // made after the keyboard, as the failures are told in that order
  VirtualKeyboard m_keyboard;
  int m_wakeFd{-1};

  std::mutex m_mutex;
  std::condition_variable m_passDone;
  FingerSlot m_slots[kFingerSlots];
  bool m_busy{false};  // a reader waits for a pass
  bool m_stop{false};
  bool m_threadFailed{false};  // the thread could not wait any more: readers run the pass themselves
  std::thread m_thread;
};

}  // namespace Glimtap
