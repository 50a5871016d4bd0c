/*
 * Connects a printer over Bluetooth and then drives it as a serial device. ConnectDevice only
 * starts a thread, whose passes open the adapter, the device and its port under the device mutex;
 * the observer is told once a pass succeeds. Sending takes the same mutex, and reading also
 * watches for a lost link. An empty device node name means that no port is bound. CloseDevice
 * first stops the thread, then takes the link down.
 */
#include "device/communication/DEV_BluetoothPrinterDevice.h"

#include "device/peripheral/DEV_BluetoothDriver.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_BluetoothPrinterDevice";

}  // namespace

// The base starts with an empty node name, since the port name is known only after the driver has
// opened the device.
DEV_BluetoothPrinterDevice_C::DEV_BluetoothPrinterDevice_C(device::DEV_BluetoothPrinterObserver_I* observer,
                                                           const std::string& address, const std::string& pinCode,
                                                           device::DEV_BluetoothDriver_I* driver)
    : DEV_PrinterDevice_C(std::string()),
      runnable("Bluetooth connect"),
      m_observer(observer),
      m_observers([this](Utilities::UTL_ObserverBase_C* o, const Utilities::UTL_ObserverPropsBase_C* p, const void* d) {
        HandleObserverTrigger(o, p, d);
      }),
      m_address(address),
      m_pinCode(pinCode),
      m_driver(driver) {
  if (m_observer != nullptr) m_observers.SubscribeImpl(m_observer);
}

DEV_BluetoothPrinterDevice_C::~DEV_BluetoothPrinterDevice_C() {
  // The thread is stopped before the observer is unsubscribed, because a successful pass triggers
  // m_observers.
  m_thread.setThreadObj(nullptr);
  (void)m_thread.Stop();
  if (m_observer != nullptr) m_observers.UnsubscribeImpl(m_observer);
}

// The driver passed to the constructor takes precedence over the shared instance.
device::DEV_BluetoothDriver_I& DEV_BluetoothPrinterDevice_C::Driver() {
  return m_driver != nullptr ? *m_driver : *device::DEV_BluetoothDriver_I::Instance();
}

bool DEV_BluetoothPrinterDevice_C::Init() {
  m_closing.store(false);
  m_thread.setThreadObj(this);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Init device");
  return DEV_PrinterDevice_C::Init();
}

// Reports true whatever the base returns; the port itself is opened later, by a connect pass.
bool DEV_BluetoothPrinterDevice_C::OpenDevice() {
  m_closing.store(false);
  (void)DEV_PrinterDevice_C::OpenDevice();
  return true;
}

// True means only that the thread was started, not that the printer is connected. CloseDevice
// leaves DEV_STATE_CONNECT_FAILED, and while that state stands a connect is refused.
bool DEV_BluetoothPrinterDevice_C::ConnectDevice() {
  if (m_thread.IsStarted()) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int state = GetCurrentState();
    if (state == DEV_STATE_CONNECTED || state == DEV_STATE_CONNECT_FAILED) return false;
  }
  // CloseDevice detaches this object from the thread, so it is attached again before each start.
  m_thread.setThreadObj(this);
  ThreadAttributes_ST attributes;
  attributes.priority = THREAD_PRIORITY_3;
  attributes.loopInterval = 1000;
  return m_thread.Start(attributes);
}

// The caller holds m_mutex. Each step asks for the state before opening, so a pass after a failed
// one skips what is already open and goes on from there.
bool DEV_BluetoothPrinterDevice_C::ConnectPass() {
  if (GetCurrentState() == DEV_STATE_CONNECTED) return true;
  auto& driver = Driver();
  if (!driver.getAdapterStatus() && !driver.openAdapter()) return false;
  if (!driver.getDeviceStatus(m_address) && !driver.openDevice(m_address, m_pinCode)) return false;
  std::string port;
  if (!driver.getDevicePortName(m_address, port) || port.empty()) return false;
  SetDeviceNodeName(port);
  // Calls the UART class directly, since the ConnectDevice of this class would only try to start
  // the thread. The node name has to be set before this.
  if (!DEV_UARTDevice_C::ConnectDevice()) return false;
  DEV_UART_tTransmissionParam parameters;
  parameters.baudRate = DEV_UART_BAUD_9600;
  parameters.dataBit = DEV_UART_DATABIT_8;
  parameters.parity = DEV_UART_PARITY_NONE;
  parameters.stopBit = DEV_UART_STOPBIT_1;
  parameters.handShake = DEV_UART_HANDSHAKE_XONXOFF;
  // Refused parameters are only logged; the connection still counts as made.
  if (!SetDeviceParam(&parameters))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Bluetooth printer set device param error.");
  return true;
}

int DEV_BluetoothPrinterDevice_C::run(void*) {
  bool up = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    up = ConnectPass();
  }
  // Tested after the pass, so the observer is not told of a link that CloseDevice is waiting to
  // take down. The result is 0 only for a failed pass while not closing.
  if (m_closing.load()) return 1;
  if (!up) return 0;
  // Told with the device mutex released, so the observer may send at once.
  m_observers.Trigger(nullptr);
  return 1;
}

bool DEV_BluetoothPrinterDevice_C::SetDeviceParam(const void* parameters) {
  if (GetDeviceNodeName().empty()) return false;
  return DEV_PrinterDevice_C::SetDeviceParam(parameters);
}

bool DEV_BluetoothPrinterDevice_C::SendData(const std::string& text) {
  // Waits while a connect pass runs; the state is read under the lock so that a pass cannot change
  // it before the data is sent.
  std::lock_guard<std::mutex> lock(m_mutex);
  if (GetCurrentState() != DEV_STATE_CONNECTED) return false;
  return DEV_PrinterDevice_C::SendData(text);
}

void DEV_BluetoothPrinterDevice_C::LoseLink() {
  // With the name emptied, a later CloseDevice does not close the base device a second time.
  SetDeviceNodeName(std::string());
  (void)DEV_PrinterDevice_C::CloseDevice();
}

// Returns 0 both without a connection and on the call that finds the link lost, so the count alone
// does not tell a caller which of the two happened.
int DEV_BluetoothPrinterDevice_C::ReceiveData(char* buffer, unsigned size) {
  if (GetCurrentState() != DEV_STATE_CONNECTED) return 0;
  // The rfcomm tty tells a lost link itself: an error or a hang-up on the read.
  bool lost = WaitForInput(0) == Wait::kHangUp;
  const auto now = std::chrono::steady_clock::now();
  // The driver is asked only if the read showed no hang-up, and not more often than
  // kDriverCheckInterval. If it is busy, the link counts as up until a later check.
  if (!lost && now - m_lastDriverCheck >= kDriverCheckInterval) {
    m_lastDriverCheck = now;
    bool adapterOpen = false;
    bool connected = false;
    // Never waits: the driver may be held for seconds by another device's connect.
    if (Driver().tryGetDeviceStatus(m_address, adapterOpen, connected)) lost = !adapterOpen || !connected;
  }
  if (!lost) return DEV_PrinterDevice_C::ReceiveData(buffer, size);
  LoseLink();
  // Only the driver's free moments: a busy driver leaves the binding to the next pass.
  bool adapterOpen = false;
  bool connected = false;
  if (Driver().tryGetDeviceStatus(m_address, adapterOpen, connected) && connected && !Driver().closeDevice(m_address))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Close bluetooth device error");
  return 0;
}

bool DEV_BluetoothPrinterDevice_C::CloseDevice() {
  // The thread stops before the mutex is taken: a pass holds it for its whole run.
  m_closing.store(true);
  m_thread.setThreadObj(nullptr);
  (void)m_thread.Stop();
  std::lock_guard<std::mutex> lock(m_mutex);
  // The name is empty if no pass got as far as a port or if LoseLink has already closed the base.
  if (!GetDeviceNodeName().empty()) (void)DEV_PrinterDevice_C::CloseDevice();
  auto& driver = Driver();
  // Failures of the driver are logged and the shutdown goes on, so the name is always cleared, the
  // state set and true returned.
  if (!driver.closeDevice(m_address)) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Close bluetooth device error");
  if (!driver.closeAdapter()) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Close bluetooth adapter");
  SetDeviceNodeName(std::string());
  SetState(DEV_STATE_CONNECT_FAILED);
  return true;
}

bool DEV_BluetoothPrinterDevice_C::DestoryDevice() { return CloseDevice(); }

// Reached from run() through m_observers.Trigger. The dynamic_cast only filters out observers of
// another type; the call itself goes to m_observer.
void DEV_BluetoothPrinterDevice_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                         const Utilities::UTL_ObserverPropsBase_C* /*properties*/,
                                                         const void* /*data*/) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "BluetoothPrinter HandleObserverTrigger");
  if (observer == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "HandleObserverTrigger is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  if (dynamic_cast<device::DEV_BluetoothPrinterObserver_I*>(observer) == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  // The state is read again because the mutex was released after the pass and the link may be gone
  // by now.
  if (GetCurrentState() == DEV_STATE_CONNECTED && m_observer != nullptr)
    m_observer->OnBluetoothPrinterStatusChanged(true);
}

}  // namespace PlatformCore
