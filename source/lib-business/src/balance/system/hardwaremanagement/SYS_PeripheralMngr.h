#pragma once
// Applies the display, buzzer and status-light settings (user data 60024) to the
// device drivers. The drivers are reached through one small port so that tests can
// record what is asked of them; the default port is the platform's drivers.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

// A device found by the last Bluetooth scan; the name may be empty.
struct BluetoothDevice_Infor_T {
  std::string name;
  std::string address;
};

class SYS_PeripheralDrivers_I {
 public:
  virtual ~SYS_PeripheralDrivers_I() = default;
  virtual bool BacklightSetBrightness(unsigned level) = 0;
  virtual bool BuzzerInit(unsigned volume) = 0;
  virtual bool BeepOnKey() = 0;
  virtual bool BeepOnStability() = 0;
  virtual bool BeepOnFeedback() = 0;
  virtual bool LedOpen() = 0;
  virtual bool LedSetEnabled(bool on) = 0;
  virtual bool LedSetGreenEnabled(bool on) = 0;
  virtual bool LedSetBrightness(unsigned level) = 0;
  // colour 0 off, 1 red, 2 yellow, 3 green; blinking or steady.
  virtual bool LedSetColor(unsigned colour, bool blinking) = 0;
  virtual bool CoolingOpen() = 0;
  virtual bool CoolingSetPeltierKind(unsigned kind) = 0;
  virtual bool CoolingStart(unsigned peltier, unsigned light) = 0;
  // Bluetooth adapter, scan and device links; a port without Bluetooth keeps these.
  virtual bool BluetoothOpenAdapter() { return false; }
  virtual bool BluetoothStartScan() { return false; }
  virtual bool BluetoothStopScan() { return false; }
  virtual bool BluetoothAvailableDevices(std::vector<BluetoothDevice_Infor_T>& /*devices*/) { return false; }
  // True only when the device took the link with the code as its PIN.
  virtual bool BluetoothOpenDevice(const std::string& /*address*/, const std::string& /*code*/) { return false; }
  virtual bool BluetoothCloseDevice(const std::string& /*address*/) { return false; }
};

class SYS_PeripheralMngr_C : public SYS_NVDataObserver_I {
 public:
  static constexpr uint16_t kSettings = 60024;
  static constexpr uint16_t kPeltierKind = 11112;
  static constexpr uint16_t kCooling = 50028;

  static SYS_PeripheralMngr_C* Instance();
  // The drivers in use; nullptr goes back to the platform's. Tests only, before Init.
  static void SetDrivers(SYS_PeripheralDrivers_I* drivers);
  static SYS_PeripheralDrivers_I* Drivers();

  void Init();
  void Uninit();
  void On_NVDataChange(uint16_t id) override;

  bool GetScreenBrightness(uint32_t& value);
  bool SetScreenBrightness(uint32_t value);
  bool beepOnStability();
  bool beepOnFeedback();
  bool beepOnKey();
  bool beepOnTest();
  void ShowSolidLight(uint32_t type);
  void ShowOscillatingLight();
  void StopOscillatingLight();
  void UpdateAllPeripherals() {}
  void turnOnBacklight() {}
  void turnOffBacklight() {}
  // Open the adapter and scan; the scan's devices come from the driver.
  bool StartScanBluetoothDevices();
  bool StopScanBluetoothDevices();
  // Empties the list, then fills it with the devices of the last scan, in the driver's order.
  [[nodiscard]] bool GetAvailableBluetoothDevices(std::vector<BluetoothDevice_Infor_T>& list);
  // Pairs with the device and opens its link; name is what the driver pairs with.
  bool OpenBluetoothDevice(const std::string& address, const std::string& name);
  bool CloseBluetoothDevice(const std::string& address);

 private:
  SYS_PeripheralMngr_C() = default;
  void ReadSettings();
  uint8_t Byte(size_t at);
  uint32_t Word(size_t at);
  // With m_lightMutex held.
  void ShowTypeLocked();
  void InitWeighingChamberLight();

  std::mutex m_settingsMutex;
  std::array<uint8_t, 20> m_settings{};
  std::mutex m_lightMutex;
  uint32_t m_type{2};
  bool m_oscillating{false};
  std::atomic<bool> m_subscribed{false};
};

}  // namespace BalanceBusiness
