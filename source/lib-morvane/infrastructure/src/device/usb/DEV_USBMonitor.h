#pragma once
// The USB hot-plug monitor: classifies what udev reports (sticks, serial adapters, the
// foot switch, keyboards, Bluetooth and Wi-Fi adapters) and watches the device-side
// port's state file, and tells its observers on its own thread.
//
// Each event is a record handed to the trigger; observers get the record's values, not
// the monitor's fields. Callbacks run without the monitor's lock under the observer
// list's rules, so an observer may subscribe or unsubscribe from inside one.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"
#include "device/usb/DEV_USBEventSource.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {

enum QZ_USBDEVICE_Node_Type_E : int32_t {
  QZ_USBDEVICE_NODE_NONE = 0,
  QZ_USBDEVICE_NODE_TTY = 1,
  QZ_USBDEVICE_NODE_DISK = 2,
  QZ_USBDEVICE_NODE_INPUT = 3,
  QZ_USBDEVICE_NODE_SLAVE = 4,
  QZ_USBDEVICE_NODE_BLUETOOTH = 5,
  QZ_USBDEVICE_NODE_WIFI = 6,
  QZ_USBDEVICE_NODE_FOOTSWITCH = 7,
};

enum QZ_USBDEVICE_Node_Status_E : int32_t {
  QZ_USBDEVICE_NODE_REMOVED = 0,
  QZ_USBDEVICE_NODE_ADDED = 1,
};

namespace device {

class DEV_USBObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~DEV_USBObserver_I() override = default;
  virtual void OnUSBDeviceStatusChanged(QZ_USBDEVICE_Node_Type_E type, QZ_USBDEVICE_Node_Status_E status,
                                        const std::string& nodeName, const std::string& systemPath) = 0;
  virtual bool Connect(QZ_USBDEVICE_Node_Type_E type, const std::string& nodeName,
                       const std::string& fileSystemType) = 0;
  virtual bool Disconnect(QZ_USBDEVICE_Node_Type_E type, const std::string& nodeName) = 0;
};

// What one notification reports.
struct DEV_USBEventRecord_ST {
  QZ_USBDEVICE_Node_Type_E type{QZ_USBDEVICE_NODE_NONE};
  QZ_USBDEVICE_Node_Status_E status{QZ_USBDEVICE_NODE_REMOVED};
  std::string nodeName;
  std::string systemPath;
  std::string fileSystemType;
};

class DEV_USBMonitor_C : public Utilities::UTL_ObserverManager_C, public runnable {
 public:
  static constexpr const char* kStatePathYocto =
      "/sys/devices/soc0/soc/2100000.aips-bus/2184000.usb/ci_hdrc.0/udc/ci_hdrc.0/state";
  static constexpr const char* kStatePathDebian =
      "/sys/devices/platform/soc/2100000.bus/2184000.usb/ci_hdrc.0/udc/ci_hdrc.0/state";
  static constexpr const char* kGadgetNode = "/dev/ttyGS0";
  static constexpr const char* kFootSwitchPid = "2104";

  static DEV_USBMonitor_C* Instance();
  // The event source of later runs; nullptr restores the default (udev on the device,
  // the spooled events under a sandbox root).
  static void SetEventSourceFactory(DEV_USBEventSourceFactory factory);
  // The foot switch's vendor id as udev writes it: four lower-case hex digits.
  static std::string FootSwitchVendorId();
  static const std::vector<std::string>& Subsystems();

  ~DEV_USBMonitor_C() override;

  void Init() override {}
  // Starts the thread. On a thread that runs already it repeats the start-up scan of the
  // devices present, for the observers subscribed since: the platform process starts the
  // monitor before the device manager subscribes and starts it.
  bool Start();
  void Stop();
  // Stops the thread and deletes the singleton.
  void Release() override;
  void Subscribe(DEV_USBObserver_I* observer) { SubscribeImpl(observer); }
  void Unsubscribe(DEV_USBObserver_I* observer) { UnsubscribeImpl(observer); }
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;

  // Classifiers: true and the record filled when the device is of their kind, else
  // false and the record unchanged.
  static bool isUSBMemoryDiskDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record);
  static bool isTTYDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record);
  static bool isInputDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record);
  static bool isUSBBluetoothDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record);
  static bool isUSBWiFiDevice(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record);
  // Tries them in order; the index of the match (0 stick .. 4 Wi-Fi) or -1.
  static int Classify(const DEV_USBEvent_ST& device, DEV_USBEventRecord_ST& record);

  bool checkUSBSlaveDeviceConnected(QZ_USBDEVICE_Node_Type_E& type, std::string& nodeName,
                                    QZ_USBDEVICE_Node_Status_E& status);
  std::string GetStatePath() const;

  int run(void* argument) override;

 private:
  DEV_USBMonitor_C();
  void Notify(const DEV_USBEventRecord_ST& record);
  void CheckGadget(bool logAdd);
  void HandleEvent(const DEV_USBEvent_ST& device);
  // Reports every classified device present now.
  void Scan(DEV_USBEventSource_I& source);

  static DEV_USBMonitor_C* m_pInstance;
  static std::mutex m_mutex_Singleton;

  COR_Thread_C m_thread;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;  // guards the event being reported and the state path
  DEV_USBEventRecord_ST m_current;
  std::string m_statePath{kStatePathYocto};
  QZ_USBDEVICE_Node_Status_E m_lastGadgetStatus{QZ_USBDEVICE_NODE_REMOVED};
  // A scan runs whole before Start decides whether another is needed.
  std::mutex m_scanMutex;
  bool m_scanned{false};  // the running thread's start-up scan is done
  std::atomic<bool> m_rescan{false};
  int m_wake{-1};  // eventfd that Stop writes, and Start for a repeated scan
};

}  // namespace device
}  // namespace PlatformCore
