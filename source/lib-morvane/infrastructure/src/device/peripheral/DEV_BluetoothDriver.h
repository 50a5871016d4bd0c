#pragma once
// The Bluetooth driver: opens the adapter, scans for the devices of the accepted module
// makers, and pairs and binds one device per address to an RFCOMM serial port through
// libzent-bluetooth. Failures are false and a log line; no exception leaves.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "zent-bluetooth/Adapter.h"
#include "zent-bluetooth/AuthenticationAdaptor.h"
#include "zent-bluetooth/RfComm.h"

namespace PlatformCore::device {

struct BluetoothDevice_Infor_T {
  std::string name;
  std::string address;
};

// The pairing agent's questions, answered for the device that openDevice is opening.
class BluetoothAuthorizatioManager : public qz::zent::bluetooth::IAuthorizationManager {
 public:
  ~BluetoothAuthorizatioManager() override;

  void OnRequestCancelled() override;
  std::string OnPinCodeRequest(const qz::zent::bluetooth::IDeviceInfo& info) override;
  void OnShowPinCodeRequest(const qz::zent::bluetooth::IDeviceInfo& info, const std::string& pinCode) override;
  uint32_t OnPasskeyRequest(const qz::zent::bluetooth::IDeviceInfo& info) override;
  void OnShowPasskeyRequest(const qz::zent::bluetooth::IDeviceInfo& info, unsigned passkey) override;
  void OnConfirmationRequest(const qz::zent::bluetooth::IDeviceInfo& info, unsigned passkey) override;
  void OnAuthorizationRequest(const qz::zent::bluetooth::IDeviceInfo& info) override;
  void OnServiceAuthRequest(const qz::zent::bluetooth::IDeviceInfo& info, const std::string& serviceUuid) override;

  void setPinCode(const std::string& pinCode);
  std::string getPinCode() const;
  // The device being opened; "" when none, and every request is then refused.
  void setDeviceAddress(const std::string& address);

 private:
  // Throws the library's refusal unless the request is about the device being opened.
  void RequireOpenedDevice(const qz::zent::bluetooth::IDeviceInfo& info) const;

  mutable std::mutex m_mutex;
  std::string m_pinCode;
  std::string m_address;
};

struct BluetoothDriverSettings {
  std::chrono::milliseconds powerOffWait{300};
  std::chrono::milliseconds powerOnWait{200};
  std::chrono::milliseconds connectWait{5000};
};

class DEV_BluetoothDriver_I {
 public:
  static DEV_BluetoothDriver_I* Instance();
  // Ends the instance (at exit, after the last user).
  static void Release();

  // For tests; the program uses Instance().
  explicit DEV_BluetoothDriver_I(BluetoothDriverSettings settings = {});
  virtual ~DEV_BluetoothDriver_I();
  DEV_BluetoothDriver_I(const DEV_BluetoothDriver_I&) = delete;
  DEV_BluetoothDriver_I& operator=(const DEV_BluetoothDriver_I&) = delete;

  bool openAdapter();
  bool closeAdapter();
  bool getAdapterStatus();
  bool startScanDevices();
  bool stopScanDevices();
  bool GetAvailableDevices(std::vector<BluetoothDevice_Infor_T>& devices);
  bool getDeviceAddress(const std::string& nameOrAddress, std::string& address);
  bool openDevice(const std::string& address, const std::string& pinCode);
  // These act on the link of the address given.
  bool closeDevice(const std::string& address);
  bool getDeviceStatus(const std::string& address);
  bool getDevicePortName(const std::string& address, std::string& name);
  // For a polling thread: answers only when the driver is free (true, with the link's
  // state and whether an adapter is open); false at once while another call runs.
  bool tryGetDeviceStatus(const std::string& address, bool& adapterOpen, bool& connected);

 private:
  std::shared_ptr<qz::zent::bluetooth::RfComm> LinkOf(const std::string& address);

  BluetoothDriverSettings m_settings;
  std::shared_ptr<BluetoothAuthorizatioManager> m_authorization;
  std::unique_ptr<qz::zent::bluetooth::AuthenticationAdaptor> m_agent;
  std::shared_ptr<qz::zent::bluetooth::IAdapter> m_adapter;
  // One link per device address (upper case).
  std::map<std::string, std::shared_ptr<qz::zent::bluetooth::RfComm>> m_links;
  std::string m_adapterName;
  std::vector<BluetoothDevice_Infor_T> m_devices;
  std::mutex m_mutex;
};

}  // namespace PlatformCore::device
