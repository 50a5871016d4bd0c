#pragma once
// A strip printer on the RFCOMM serial port of a paired Bluetooth printer. A reconnect
// thread of its own opens the adapter, connects the printer through the Bluetooth
// driver and opens the bound port; the observer then hears true. A lost link is found
// by the serial read itself and the printer is reconnected.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

#include "device/communication/DEV_PrinterDevice.h"
#include "device/communication/DEV_PrinterObservers.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {
namespace device {
class DEV_BluetoothDriver_I;
}

class DEV_BluetoothPrinterDevice_C : public DEV_PrinterDevice_C, public runnable {
 public:
  // The PIN goes to the driver only, never to a log. driver null: the driver's Instance().
  DEV_BluetoothPrinterDevice_C(device::DEV_BluetoothPrinterObserver_I* observer, const std::string& address,
                               const std::string& pinCode, device::DEV_BluetoothDriver_I* driver = nullptr);
  ~DEV_BluetoothPrinterDevice_C() override;

  bool Init() override;
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool DestoryDevice() override;
  // Starts the reconnect thread unless it runs or the printer is connected or closed.
  bool ConnectDevice() override;
  bool SetDeviceParam(const void* parameters) override;
  bool SendData(const std::string& text) override;
  int run(void* argument) override;
  int ReceiveData(char* buffer, unsigned size) override;
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data);

  // Least time between two link checks with the driver from the polling thread.
  static constexpr std::chrono::milliseconds kDriverCheckInterval{1000};

 private:
  device::DEV_BluetoothDriver_I& Driver();
  // With the device mutex held: true when the printer is up.
  bool ConnectPass();
  void LoseLink();

  COR_Thread_C m_thread;
  device::DEV_BluetoothPrinterObserver_I* m_observer;
  device::DEV_PrinterObserverList_C m_observers;
  const std::string m_address;
  const std::string m_pinCode;
  device::DEV_BluetoothDriver_I* m_driver;
  std::mutex m_mutex;
  // Set by CloseDevice before it stops the thread: a pass under way reports nothing.
  std::atomic<bool> m_closing{false};
  std::chrono::steady_clock::time_point m_lastDriverCheck{};
};

}  // namespace PlatformCore
