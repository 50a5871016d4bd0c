#pragma once
// The sample-capture manager: holds the one capture object of the capture mode chosen
// in the user interface and hands the print key's requests to it.
//
// Threads: the user interface calls it. The old object is released (its timer
// stopped, its weight subscription ended, waiting for a callback under way) without
// the pointer lock, so requests never wait for it and the application may change the
// mode from inside a capture's callback; of two changes at once the later stored
// object stays.

#include <memory>
#include <mutex>

#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "balance/publish/capture/PUB_SampleCaptureAutoStable.h"
#include "balance/publish/capture/PUB_SampleCaptureManualAll.h"
#include "balance/publish/capture/PUB_SampleCaptureManualStable.h"

namespace BalanceBusiness {

class PUB_CaptureManage_C {
 public:
  static PUB_CaptureManage_C* Instance();
  virtual ~PUB_CaptureManage_C() = default;

  // Business-layer start: no mode selected.
  virtual void Init();
  // Business-layer end: drops the capture object.
  void Release() { releaseCaptureMode(); }

  void initializeCaptureMode(APP_CaptureMode_E mode);
  void releaseCaptureMode();
  void startCapture();
  void addSampling();
  void cancelCapture();
  void EnableSendSingleWeight(APP_CaptureMode_E mode);
  void DisableSendSingleWeight();

  APP_CaptureMode_E GetCaptureMode();
  // The current capture object; nullptr without one.
  std::shared_ptr<PUB_SampleCaptureManualAll_C> GetCaptureObject();

 protected:
  PUB_CaptureManage_C() = default;

 private:
  struct Held {
    std::shared_ptr<PUB_SampleCaptureManualAll_C> manualAll;
    std::shared_ptr<PUB_SampleCaptureManualStable_C> manualStable;
    std::shared_ptr<PUB_SampleCaptureAutoStable_C> autoStable;
  };
  // Both with m_mutex held.
  std::shared_ptr<PUB_SampleCaptureManualAll_C> CurrentLocked() const;
  Held TakeLocked();
  static void ReleaseHeld(Held& held);
  static void UnknownMode(int line, uint32_t mode);

  std::mutex m_mutex;  // the pointers and the mode
  std::shared_ptr<PUB_SampleCaptureManualAll_C> m_manualAll;
  std::shared_ptr<PUB_SampleCaptureManualStable_C> m_manualStable;
  std::shared_ptr<PUB_SampleCaptureAutoStable_C> m_autoStable;
  APP_CaptureMode_E m_mode{APP_CAPTURE_MODE_NONE};
};

}  // namespace BalanceBusiness
