#include "device/communication/DEV_NetworkPrinterDevice.h"

#include <chrono>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_NetworkPrinterDevice";

}  // namespace

DEV_NetworkPrinterDevice_C::DEV_NetworkPrinterDevice_C(device::DEV_NetworkPrinterObserver_I* observer,
                                                       const std::string& name, const std::string& address,
                                                       unsigned short port)
    : DEV_SocketTCPClient_C(name, address, port),
      m_observer(observer),
      m_observers([this](Utilities::UTL_ObserverBase_C* o, const Utilities::UTL_ObserverPropsBase_C* p, const void* d) {
        HandleObserverTrigger(o, p, d);
      }) {
  if (m_observer != nullptr) m_observers.SubscribeImpl(m_observer);
}

DEV_NetworkPrinterDevice_C::~DEV_NetworkPrinterDevice_C() {
  // The connect thread runs this object's run: it ends before the members go.
  (void)CloseDevice();
  if (m_observer != nullptr) m_observers.UnsubscribeImpl(m_observer);
}

bool DEV_NetworkPrinterDevice_C::setPrinterType(DEV_PrinterType_E type) {
  m_type.store(type);
  return true;
}

bool DEV_NetworkPrinterDevice_C::getPrinterType(DEV_PrinterType_E& type) {
  type = static_cast<DEV_PrinterType_E>(m_type.load());
  return true;
}

bool DEV_NetworkPrinterDevice_C::getCharacterSet(DEV_PrinterCharSet_E& set) {
  set = DEV_PRINTER_CHARSET_UTF8;
  return true;
}

bool DEV_NetworkPrinterDevice_C::ConnectDevice() {
  {
    std::lock_guard<std::mutex> lock(m_waitMutex);
    m_closing = false;
  }
  return DEV_SocketTCPClient_C::ConnectDevice();
}

bool DEV_NetworkPrinterDevice_C::OpenDevice() {
  {
    std::lock_guard<std::mutex> lock(m_waitMutex);
    m_closing = false;
  }
  return DEV_SocketTCPClient_C::OpenDevice();
}

bool DEV_NetworkPrinterDevice_C::CloseDevice() {
  {
    // Wakes a pass waiting to retry, so the thread stops at once.
    std::lock_guard<std::mutex> lock(m_waitMutex);
    m_closing = true;
  }
  m_wake.notify_all();
  const bool closed = DEV_SocketTCPClient_C::CloseDevice();
  m_reported.store(false);
  return closed;
}

bool DEV_NetworkPrinterDevice_C::DestoryDevice() { return CloseDevice(); }

bool DEV_NetworkPrinterDevice_C::SendData(const std::string& text) {
  if (GetCurrentState() != DEV_STATE_CONNECTED) return false;
  return DEV_SocketTCPClient_C::SendData(text);
}

int DEV_NetworkPrinterDevice_C::run(void* argument) {
  if (GetCurrentState() == DEV_STATE_CONNECTED) {
    if (!m_reported.exchange(true)) m_observers.Trigger(nullptr);
  } else {
    m_reported.store(false);
  }
  const int result = DEV_SocketTCPClient_C::run(argument);
  if (result == 0 && GetCurrentState() != DEV_STATE_CONNECTED) {
    // A refused connect fails at once: without this the thread would try every 1 ms.
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(kRetryWaitMs), [this] { return m_closing; });
  }
  return result;
}

void DEV_NetworkPrinterDevice_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                       const Utilities::UTL_ObserverPropsBase_C* /*properties*/,
                                                       const void* /*data*/) {
  if (observer == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "HandleObserverTrigger is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  auto* printerObserver = dynamic_cast<device::DEV_NetworkPrinterObserver_I*>(observer);
  if (printerObserver == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  if (GetCurrentState() == DEV_STATE_CONNECTED) printerObserver->OnNetWorkPrinterStatusChanged(true);
}

}  // namespace PlatformCore
