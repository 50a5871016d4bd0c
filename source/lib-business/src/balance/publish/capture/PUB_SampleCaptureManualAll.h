#pragma once
// Capture on request (immediate mode) and the behaviour every capture mode shares: the
// weight subscription, the approval rule for negative weights, the captured record and
// the key reports of the print function. The derived modes add their state under
// m_stateMutex; events, key reports, the application's time-out and publishing run
// after it is released.
//
// Threads: weight callbacks on the weight manager's thread, the manager's calls on the
// user-interface thread. After Release no callback of this object runs any more.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

// Where the key reports of the print function go (function 3, key 5). Tests install a
// recording one; nullptr: key control.
class PUB_CaptureSinks_I {
 public:
  virtual ~PUB_CaptureSinks_I() = default;
  virtual void KeyReport(int32_t process) = 0;
};

class PUB_SampleCaptureManualAll_C : public SYS_WeightObserver_I {
 public:
  static constexpr uint32_t kEventSamplingTimeout = 22;
  static constexpr uint32_t kEventCapturing = 130;
  static constexpr uint32_t kEventCaptured = 131;

  PUB_SampleCaptureManualAll_C() : PUB_SampleCaptureManualAll_C(APP_CAPTURE_MODE_IMMEDIATE) {}
  ~PUB_SampleCaptureManualAll_C() override;
  PUB_SampleCaptureManualAll_C(const PUB_SampleCaptureManualAll_C&) = delete;
  PUB_SampleCaptureManualAll_C& operator=(const PUB_SampleCaptureManualAll_C&) = delete;

  void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) override;

  virtual void On_Printing();
  virtual void On_AddSampling() {}
  virtual void CancelPrinting();
  virtual void Init();
  virtual void SetActiveFlag(bool on);
  virtual void PublishWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void StopPrintSeries() {}
  virtual bool CanPublishWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void PrintingWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  // Leaves the weight manager; returns once no callback of this object runs on
  // another thread. Requests afterwards do nothing. Also done by the destructor.
  virtual void Release();

  bool IsIDNeedPrompt() const { return true; }
  bool GetActiveFlag() const { return m_active.load(); }
  APP_CaptureMode_E GetMode() const { return m_mode; }
  // How many weights were captured, and the last one (a zero record before the first).
  uint32_t GetCaptureCount() const;
  Utilities::WP_WEIGHT_tWeight GetCapturedWeight() const;

  static void SetSinks(PUB_CaptureSinks_I* sinks);

 protected:
  explicit PUB_SampleCaptureManualAll_C(APP_CaptureMode_E mode) : m_mode(mode) {}
  void Unsubscribe();
  bool IsReleased() const { return m_released.load(); }

  static bool IsOutOfRange(const Utilities::WP_WEIGHT_tWeight& weight);
  static void KeyReport(int32_t process);
  static void Event(uint32_t event);
  // onSamplingTimeout of the running application, if one runs.
  static void SamplingTimeout();
  static void Info(int line, const char* text);

  // The derived modes' state; never held while another component is called, apart
  // from the timer's own short lock and the tolerance helpers.
  std::mutex m_stateMutex;
  std::atomic<bool> m_released{false};

 private:
  const APP_CaptureMode_E m_mode;
  std::atomic<bool> m_active{false};
  std::mutex m_subscriptionMutex;
  bool m_subscribed{false};
  mutable std::mutex m_captureMutex;  // held only while the 96-byte record is copied
  Utilities::WP_WEIGHT_tWeight m_captured{};
  uint32_t m_captures{0};
};

}  // namespace BalanceBusiness
