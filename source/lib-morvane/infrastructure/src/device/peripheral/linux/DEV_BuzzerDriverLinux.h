#pragma once
// The buzzer: a thread, "Buzzer service", plays short 2700 Hz beeps on request at
// one of four volume levels. Tones are Linux input events written to the buzzer's
// event device, which a device search finds (udev on the device; a stand-in below
// the sandbox root, see DEV_BuzzerDeviceSearch_I). Beep requests never block.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

struct udev_device;

namespace PlatformCore::device {

struct DEV_InputDeviceInfo {
  std::string sysPath;
  std::string node;    // "/dev/input/event1"
  std::string idPath;  // the udev property ID_PATH
};

// Lists the input devices. On the device: udev enumeration of subsystem "input".
// Under a sandbox root: the lines "<system path> <node> <ID_PATH>" of the file
// "/run/udev/input-devices" below the root (missing: no device); the node is a
// device path, opened below the root, usually a FIFO that the test reads.
class DEV_BuzzerDeviceSearch_I {
 public:
  virtual ~DEV_BuzzerDeviceSearch_I() = default;
  // False when the search itself cannot run.
  virtual bool Enumerate(std::vector<DEV_InputDeviceInfo>& devices) = 0;
};
// Installs the search that Init uses from now on; null restores the default.
void DEV_BuzzerInstallDeviceSearch(std::shared_ptr<DEV_BuzzerDeviceSearch_I> search);

class DEV_BuzzerDriver_I : public runnable, public COR_Thread_C {
 public:
  static DEV_BuzzerDriver_I* Instance();
  // Stops the thread of the instance if there is one (platform shut-down).
  static void Shutdown();
  ~DEV_BuzzerDriver_I() override;

  virtual bool setPWMDuty(unsigned channel, unsigned duty);
  virtual bool getPWMDuty(unsigned channel, unsigned& duty);

  // Once only: finds the device, sets the volume and starts the thread.
  bool Init(unsigned volumeLevel);
  bool SetVolume(unsigned level);
  bool GetVolume(unsigned& level);
  bool beepOnKey();
  bool beepOnStability();
  bool beepOnFeedback();
  bool start();
  bool stop();
  bool GetDevicePath(std::string& path);
  bool isInputDevice(udev_device* device, std::string& node, std::string& sysPath);
  // The test of one device: an "event" node and ID_PATH "platform-buzzer".
  static bool IsBuzzer(const DEV_InputDeviceInfo& device);
  bool SetFreqencyToBeep(unsigned frequencyHz);
  bool BeepInternal(unsigned onMs, unsigned offMs, unsigned repetitions, unsigned duty);
  bool calcualtePWMDuty(unsigned level, unsigned& duty);
  int run(void* argument) override;

 protected:
  DEV_BuzzerDriver_I();

 private:
  bool Post(int request);

  std::atomic<bool> m_stop{false};
  uint32_t m_volume{0};
  uint32_t m_duty{0};
  bool m_initialised{false};
  std::mutex m_mutex;
  std::atomic<int32_t> m_request{0};
  // Wakes the thread: every request and stop bumps it. A condition variable that the
  // requesters notify without its mutex could lose a wake-up between the thread's
  // test and its wait; an atomic wait on this word cannot.
  std::atomic<uint32_t> m_wake{0};
  std::atomic<int32_t> m_handle{-1};
  const uint32_t m_middleDuty{30};
  const uint32_t m_lowDuty{10};
  std::string m_deviceNode;
  std::string m_deviceSysPath;
  std::string m_eventPath;
};

}  // namespace PlatformCore::device
