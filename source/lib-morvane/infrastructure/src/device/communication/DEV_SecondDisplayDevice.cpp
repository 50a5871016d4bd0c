#include "device/communication/DEV_SecondDisplayDevice.h"

#include <chrono>
#include <thread>

#include "device/communication/DEV_PowerLine.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_SecondDisplayDevice_C";
constexpr unsigned kPowerOffMs = 2000;
}  // namespace

DEV_SecondDisplayDevice_C::DEV_SecondDisplayDevice_C(const std::string& devicePath) : DEV_UARTDevice_C(devicePath) {}

DEV_SecondDisplayDevice_C::~DEV_SecondDisplayDevice_C() {
  {
    std::unique_lock<std::mutex> lock(m_timerMutex);
    m_closing = true;
    // A start that expired already has its On_Timer under way: wait for it, so that
    // neither the timer nor this object is gone while it runs.
    if (m_timer && !m_timer->Cancel() && m_firePending) m_timerDone.wait(lock, [this] { return !m_firePending; });
  }
  m_timer.reset();
  DEV_ReleasePowerLine(kSrc, m_gpio, GetDeviceNodeName());
}

bool DEV_SecondDisplayDevice_C::Init() {
  const bool ok = DEV_UARTDevice_C::Init();
  m_gpio = DEV_OpenPowerLine(kSrc);
  return ok;
}

bool DEV_SecondDisplayDevice_C::OpenDevice() {
  (void)DEV_UARTDevice_C::OpenDevice();
  return true;
}

bool DEV_SecondDisplayDevice_C::CloseDevice() {
  if (m_gpio && !m_gpio->SetLevel(kPowerLine, false))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to set level to gpio!");
  return DEV_UARTDevice_C::CloseDevice();
}

bool DEV_SecondDisplayDevice_C::SetPowerPin(bool on) {
  if (!DEV_SetPowerLine(kSrc, m_gpio, false)) return false;
  if (!on) return true;
  (void)DEV_SetPowerLine(kSrc, m_gpio, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(kPowerOffMs));
  return DEV_SetPowerLine(kSrc, m_gpio, true);
}

bool DEV_SecondDisplayDevice_C::SetPowerPinNoBlock(bool on) {
  m_level.store(on);
  if (!DEV_SetPowerLine(kSrc, m_gpio, false)) return false;
  if (!on) return true;
  std::lock_guard<std::mutex> lock(m_timerMutex);
  if (m_closing) return false;
  if (!m_timer)
    m_timer = std::make_unique<SYS_Timer_C>(this);
  else
    (void)m_timer->Cancel();
  m_firePending = true;
  m_timer->Start(kPowerOffMs, false);
  return true;
}

void DEV_SecondDisplayDevice_C::On_Timer(const SYS_Timer_C* timer) {
  std::lock_guard<std::mutex> lock(m_timerMutex);
  if (timer != m_timer.get()) return;
  // Started again after this expiry: the new wait decides.
  if (m_timer->IsRunning()) return;
  if (!m_closing && m_gpio && !m_gpio->SetLevel(kPowerLine, m_level.load()))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to set level to gpio!");
  m_firePending = false;
  m_timerDone.notify_all();
}

}  // namespace PlatformCore
