#pragma once
// A strip printer reached as a TCP client. Its observer hears true once per connection.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "device/communication/DEV_PrinterDevice.h"
#include "device/communication/DEV_PrinterObservers.h"
#include "device/communication/DEV_SocketTCPClient.h"

namespace PlatformCore {

class DEV_NetworkPrinterDevice_C : public DEV_SocketTCPClient_C {
 public:
  DEV_NetworkPrinterDevice_C(device::DEV_NetworkPrinterObserver_I* observer, const std::string& name,
                             const std::string& address, unsigned short port);
  ~DEV_NetworkPrinterDevice_C() override;

  bool setPrinterType(DEV_PrinterType_E type);
  bool getPrinterType(DEV_PrinterType_E& type);
  // Always the UTF-8 set.
  bool getCharacterSet(DEV_PrinterCharSet_E& set);

  bool OpenDevice() override;
  bool ConnectDevice() override;
  bool CloseDevice() override;
  bool DestoryDevice() override;
  bool SendData(const std::string& text) override;
  int run(void* argument) override;
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data);

  // How long a pass that found no printer waits before the next try.
  static constexpr int kRetryWaitMs = 1000;

 private:
  device::DEV_NetworkPrinterObserver_I* m_observer;
  device::DEV_PrinterObserverList_C m_observers;
  std::atomic<uint32_t> m_type{DEV_PRINTER_TYPE_NONE};
  // This connection has been reported.
  std::atomic<bool> m_reported{false};
  std::mutex m_waitMutex;
  std::condition_variable m_wake;
  bool m_closing{false};
};

}  // namespace PlatformCore
