#pragma once
// One-shot or periodic timer of the RPC node machinery. Each run has a thread of its
// own, on which the observer is told of every expiry. Start and Stop may be called
// from any thread, from inside the observer included; neither waits for an observer
// call to end, so they may be called with locks held that the observer takes too.
// Destroying the timer waits for its run threads; never destroy it from its observer.

#include <memory>
#include <string>

namespace ovet::lib::common {

class TimerObserverI {
 public:
  virtual ~TimerObserverI() = default;
  virtual void OnTimerExpire(unsigned int id) = 0;
};

class TimerI {
 public:
  enum TypeEnum : int { kOneShot = 0, kPeriodic = 1 };

  virtual ~TimerI() = default;
  [[nodiscard]] virtual TypeEnum GetType() const = 0;
  virtual void SetType(TypeEnum type) = 0;
  [[nodiscard]] virtual unsigned int GetId() const = 0;
  virtual void SetId(unsigned int id) = 0;
  // False while a run is going on; a run that was stopped, or a one-shot run whose
  // period has ended, no longer counts, even while its observer call is under way.
  [[nodiscard]] virtual bool Start(unsigned int milliseconds) = 0;
  // After Stop returns the observer is not called again, except for a call already
  // under way.
  virtual void Stop() = 0;
  [[nodiscard]] virtual bool IsRunning() const = 0;
};

class Timer : public TimerI {
 public:
  explicit Timer(TimerObserverI& observer);
  ~Timer() override;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  [[nodiscard]] TypeEnum GetType() const override;
  void SetType(TypeEnum type) override;
  [[nodiscard]] unsigned int GetId() const override;
  void SetId(unsigned int id) override;
  [[nodiscard]] bool Start(unsigned int milliseconds) override;
  void Stop() override;
  [[nodiscard]] bool IsRunning() const override;

  [[nodiscard]] std::string GetName() const;
  void SetName(const std::string& name);
  [[nodiscard]] bool IsPeriodic() const { return GetType() == kPeriodic; }
  // Stop was called during the current run.
  [[nodiscard]] bool WasStopped() const;
  // The current period has ended and the observer is being told.
  [[nodiscard]] bool HasExpired() const;
  // Waits until every run thread has ended; returns at once on a run thread.
  void WaitForStop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace ovet::lib::common
