/*
 * Applies the stored peripheral settings to the backlight, buzzer, status light and weighing
 * chamber, and passes Bluetooth requests on to the drivers. Init subscribes to data changes,
 * copies the settings record into m_settings and sets up each device from it; later changes
 * refresh that copy, which the beep methods consult. Hardware is reached through Drivers(), either
 * a port set from outside or the platform one defined here. The settings copy and the light state
 * have a mutex each, and a failed driver call is logged while start-up goes on.
 */
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"

#include <cstring>
#include <memory>
#include <utility>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/standby/SYS_BacklightTimeMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/peripheral/DEV_BluetoothDriver.h"
#include "device/peripheral/linux/DEV_BacklightDriverLinux.h"
#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/hardwaremanagement/SYS_PeripheralMngr";
using PlatformCore::device::DEV_LedDriver_I;

class PlatformDrivers final : public SYS_PeripheralDrivers_I {
 public:
  // The first level, the start-up's, opens the driver (nothing else does); every level is
  // then set on it.
  bool BacklightSetBrightness(unsigned level) override {
    auto* backlight = PlatformCore::device::DEV_BacklightDriver_I::Instance();
    return backlight->Init(level) && backlight->SetBrightness(level);
  }
  bool BuzzerInit(unsigned volume) override {
    return PlatformCore::device::DEV_BuzzerDriver_I::Instance()->Init(volume);
  }
  bool BeepOnKey() override { return PlatformCore::device::DEV_BuzzerDriver_I::Instance()->beepOnKey(); }
  bool BeepOnStability() override { return PlatformCore::device::DEV_BuzzerDriver_I::Instance()->beepOnStability(); }
  bool BeepOnFeedback() override { return PlatformCore::device::DEV_BuzzerDriver_I::Instance()->beepOnFeedback(); }
  bool LedOpen() override { return DEV_LedDriver_I::Instance()->Open(); }
  bool LedSetEnabled(bool on) override { return DEV_LedDriver_I::Instance()->SetEnabled(on); }
  bool LedSetGreenEnabled(bool on) override { return DEV_LedDriver_I::Instance()->SetGreenEnabled(on); }
  bool LedSetBrightness(unsigned level) override { return DEV_LedDriver_I::Instance()->SetBrightness(level); }
  bool LedSetColor(unsigned colour, bool blinking) override {
    return DEV_LedDriver_I::Instance()->SetLedColor(
        static_cast<PlatformCore::device::LedColorType_E>(colour),
        blinking ? PlatformCore::device::LED_STATUS_BLINK : PlatformCore::device::LED_STATUS_SOLID);
  }
  bool CoolingOpen() override { return Cooling()->open(); }
  bool CoolingSetPeltierKind(unsigned kind) override { return Cooling()->setPeltierControllerFactory(kind); }
  bool CoolingStart(unsigned peltier, unsigned light) override { return Cooling()->start(peltier, light); }
  bool BluetoothOpenAdapter() override { return Bluetooth()->openAdapter(); }
  bool BluetoothStartScan() override { return Bluetooth()->startScanDevices(); }
  bool BluetoothStopScan() override { return Bluetooth()->stopScanDevices(); }
  bool BluetoothAvailableDevices(std::vector<BluetoothDevice_Infor_T>& devices) override {
    std::vector<PlatformCore::device::BluetoothDevice_Infor_T> found;
    const bool ok = Bluetooth()->GetAvailableDevices(found);
    // Devices are appended even when the driver reports a failure, so the caller has to empty the
    // list in that case.
    for (auto& device : found) devices.push_back({std::move(device.name), std::move(device.address)});
    return ok;
  }
  // The driver's open is true once the connect was tried, also when the device refused
  // it (a wrong PIN): bound means connected.
  bool BluetoothOpenDevice(const std::string& address, const std::string& code) override {
    return Bluetooth()->openDevice(address, code) && Bluetooth()->getDeviceStatus(address);
  }
  bool BluetoothCloseDevice(const std::string& address) override { return Bluetooth()->closeDevice(address); }

 private:
  static PlatformCore::device::DEV_CoolingDriver_C* Cooling() {
    return PlatformCore::device::DEV_CoolingDriver_C::Instance();
  }
  static PlatformCore::device::DEV_BluetoothDriver_I* Bluetooth() {
    return PlatformCore::device::DEV_BluetoothDriver_I::Instance();
  }
};
PlatformDrivers g_platform;
// Null stands for g_platform, which Drivers() then hands out; the port is not owned here and must
// outlive its use.
std::atomic<SYS_PeripheralDrivers_I*> g_drivers{nullptr};

void Fail(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, "%s", text);
}
}  // namespace

SYS_PeripheralMngr_C* SYS_PeripheralMngr_C::Instance() {
  static SYS_PeripheralMngr_C instance;
  return &instance;
}

void SYS_PeripheralMngr_C::SetDrivers(SYS_PeripheralDrivers_I* drivers) { g_drivers.store(drivers); }

SYS_PeripheralDrivers_I* SYS_PeripheralMngr_C::Drivers() {
  SYS_PeripheralDrivers_I* drivers = g_drivers.load();
  return drivers != nullptr ? drivers : &g_platform;
}

// Can be called again: the exchange on m_subscribed keeps the observer from being registered
// twice. Subscribing comes before reading, so a change that arrives in between still leads to a
// fresh read.
void SYS_PeripheralMngr_C::Init() {
  if (!m_subscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  ReadSettings();
  SYS_PeripheralDrivers_I* drivers = Drivers();
  SYS_BacklightTimeMngr_C::Instance()->OperatingTimeBacklightOn();
  if (!drivers->BacklightSetBrightness(Byte(0))) Fail(__LINE__, "Initialize backlight error");
  if (!drivers->BuzzerInit(Word(4))) Fail(__LINE__, "Initialize beep volume error");

  // The brightness is set only when the LED driver opened. The calls below stand to the left of
  // lightOk instead, so they are made even after an earlier one failed.
  bool lightOk = drivers->LedOpen() && drivers->LedSetBrightness(Byte(16));
  const int mode = static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
  // Outside operating mode 0 the light and its green part are switched on whatever the settings
  // say.
  if (mode != 0) {
    lightOk = drivers->LedSetEnabled(true) && lightOk;
    lightOk = drivers->LedSetGreenEnabled(true) && lightOk;
  } else {
    lightOk = drivers->LedSetEnabled(Byte(11) != 0) && lightOk;
    // The word at offset 12 works the other way round from byte 11: 0 enables green, and any other
    // value disables it.
    lightOk = drivers->LedSetGreenEnabled(Word(12) == 0) && lightOk;
  }
  {
    std::lock_guard<std::mutex> lock(m_lightMutex);
    m_type = 2;
    // A blinking light that was started before Init is left running; only the type underneath it
    // is set back to 2.
    if (!m_oscillating) lightOk = drivers->LedSetColor(3, false) && lightOk;
  }
  if (!lightOk) Fail(__LINE__, "Initialize status light error");
  InitWeighingChamberLight();
}

// Opens the cooling driver, sets the Peltier kind and then starts it with the cooling value and
// light level. When the driver does not open, both errors are logged and nothing more is tried.
void SYS_PeripheralMngr_C::InitWeighingChamberLight() {
  SYS_PeripheralDrivers_I* drivers = Drivers();
  if (!drivers->CoolingOpen()) {
    Fail(__LINE__, "Initialize weighing chamber error");
    Fail(__LINE__, "Initialize weighing chamber light error");
    return;
  }
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  (void)UTL_DataOwner_C::Instance()->GetUserData(kPeltierKind, *value, len);
  bool ok = drivers->CoolingSetPeltierKind(value->bytes[0]);
  // The buffer is shared by both reads, so it is cleared again to keep the Peltier kind from
  // passing as the cooling value.
  std::memset(value->bytes, 0, sizeof value->bytes);
  (void)UTL_DataOwner_C::Instance()->GetUserData(kCooling, *value, len);
  // Byte 2 switches the chamber light and byte 1 holds its level: with byte 1 at 60 and byte 2 at
  // 0 the driver is started with light 0.
  const unsigned light = Byte(2) != 0 ? Byte(1) : 0;
  ok = drivers->CoolingStart(value->bytes[0], light) && ok;
  if (!ok) Fail(__LINE__, "Initialize weighing chamber light error");
}

void SYS_PeripheralMngr_C::Uninit() {
  if (m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  // The time the backlight was on so far is stored.
  auto* backlight = SYS_BacklightTimeMngr_C::Instance();
  if (backlight->GetStatus() == SYS_BacklightTimeMngr_C::kOn) backlight->OperatingTimeBacklightOff();
}

void SYS_PeripheralMngr_C::On_NVDataChange(uint16_t id) {
  // Brightness and volume take effect at the next start; the copy serves the beeps.
  if (id == kSettings) ReadSettings();
}

// Reads into a zeroed buffer without the lock and takes m_settingsMutex just for the copy, so the
// data owner is not called with it held. The copy is replaced even after a failed read, which is
// only logged.
void SYS_PeripheralMngr_C::ReadSettings() {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  uint32_t len = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kSettings, *value, len))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "peripheral settings not read");
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  std::memcpy(m_settings.data(), value->bytes, m_settings.size());
}

uint8_t SYS_PeripheralMngr_C::Byte(size_t at) {
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  return m_settings[at];
}

// Copies four bytes in the machine's byte order; memcpy avoids an unaligned access. The offset may
// be at most 16, as m_settings holds 20 bytes.
uint32_t SYS_PeripheralMngr_C::Word(size_t at) {
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  uint32_t word = 0;
  std::memcpy(&word, m_settings.data() + at, sizeof word);
  return word;
}

// Gives the level from the settings record, not the one last passed to SetScreenBrightness, which
// stores nothing.
bool SYS_PeripheralMngr_C::GetScreenBrightness(uint32_t& value) {
  value = Byte(0);
  return true;
}

// Level 0 counts as backlight off for the operating time, any other level as on. The result is the
// driver's alone.
bool SYS_PeripheralMngr_C::SetScreenBrightness(uint32_t value) {
  if (value != 0)
    SYS_BacklightTimeMngr_C::Instance()->OperatingTimeBacklightOn();
  else
    SYS_BacklightTimeMngr_C::Instance()->OperatingTimeBacklightOff();
  return Drivers()->BacklightSetBrightness(value);
}

// With the setting at 0 the driver is not called and the result is false, so false does not have
// to mean a failure. The two methods below work alike with bytes 9 and 10.
bool SYS_PeripheralMngr_C::beepOnStability() { return Byte(8) != 0 && Drivers()->BeepOnStability(); }
bool SYS_PeripheralMngr_C::beepOnFeedback() { return Byte(9) != 0 && Drivers()->BeepOnFeedback(); }
bool SYS_PeripheralMngr_C::beepOnKey() { return Byte(10) != 0 && Drivers()->BeepOnKey(); }
// Sounds the key beep without looking at byte 10, so the buzzer can be tried with key beeps
// switched off.
bool SYS_PeripheralMngr_C::beepOnTest() { return Drivers()->BeepOnKey(); }

// Types 0 and 1 end an oscillation and show at once. During an oscillation type 3 is merely
// remembered, and StopOscillatingLight then shows it as blinking green.
void SYS_PeripheralMngr_C::ShowSolidLight(uint32_t type) {
  std::lock_guard<std::mutex> lock(m_lightMutex);
  m_type = type;
  if (type == 0 || type == 1) m_oscillating = false;
  if (m_oscillating) return;  // types 2 and 3 leave an oscillation running
  ShowTypeLocked();
}

// Starts from type 2 alone, so a red or yellow light is not replaced by blinking green.
void SYS_PeripheralMngr_C::ShowOscillatingLight() {
  std::lock_guard<std::mutex> lock(m_lightMutex);
  if (m_type != 2) return;
  m_oscillating = true;
  (void)Drivers()->LedSetColor(3, true);
}

void SYS_PeripheralMngr_C::StopOscillatingLight() {
  std::lock_guard<std::mutex> lock(m_lightMutex);
  m_oscillating = false;
  ShowTypeLocked();
}

// Turns the type into a driver colour: 0 is red, 1 yellow, 3 blinking green, and 2 or an unknown
// type steady green. m_lightMutex stays held during the driver call, so the light shown matches
// m_type.
void SYS_PeripheralMngr_C::ShowTypeLocked() {
  switch (m_type) {
    case 0:
      (void)Drivers()->LedSetColor(1, false);
      break;
    case 1:
      (void)Drivers()->LedSetColor(2, false);
      break;
    case 3:
      (void)Drivers()->LedSetColor(3, true);
      break;
    default:
      (void)Drivers()->LedSetColor(3, false);
      break;
  }
}

// The adapter has to be open before the scan, so a failed open ends the call without starting one.
bool SYS_PeripheralMngr_C::StartScanBluetoothDevices() {
  SYS_PeripheralDrivers_I* drivers = Drivers();
  if (!drivers->BluetoothOpenAdapter()) {
    Fail(__LINE__, "Open bluetooth adapter error");
    return false;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Start scan bluetooth devices");
  if (!drivers->BluetoothStartScan()) {
    Fail(__LINE__, "Start scan bluetooth devices error");
    return false;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Start scan bluetooth devices end");
  return true;
}

bool SYS_PeripheralMngr_C::StopScanBluetoothDevices() {
  if (Drivers()->BluetoothStopScan()) return true;
  Fail(__LINE__, "Stop scan bluetooth devices error");
  return false;
}

bool SYS_PeripheralMngr_C::GetAvailableBluetoothDevices(std::vector<BluetoothDevice_Infor_T>& list) {
  list.clear();
  if (Drivers()->BluetoothAvailableDevices(list)) return true;
  // The port may have added devices before it failed; the caller gets an empty list with false.
  list.clear();
  Fail(__LINE__, "get available bluetooth devices error");
  return false;
}

bool SYS_PeripheralMngr_C::OpenBluetoothDevice(const std::string& address, const std::string& name) {
  if (Drivers()->BluetoothOpenDevice(address, name)) return true;
  Fail(__LINE__, "Open bluetooth device error");
  return false;
}

bool SYS_PeripheralMngr_C::CloseBluetoothDevice(const std::string& address) {
  if (Drivers()->BluetoothCloseDevice(address)) return true;
  Fail(__LINE__, "Close bluetooth device error");
  return false;
}

}  // namespace BalanceBusiness
