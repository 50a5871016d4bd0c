/*
 * Runs one Bluetooth adapter and keeps an RFCOMM link for each opened address. The usual path is
 * openAdapter, startScanDevices, stopScanDevices to fill the device list, getDeviceAddress to turn
 * a name into an address, then openDevice; the later calls find the link by its upper-case
 * address. Driver calls hold m_mutex from start to end, waits included, so a slow openDevice
 * blocks the others except tryGetDeviceStatus. The pairing callbacks use the authorization
 * manager's own mutex instead, so they can be answered while openDevice still holds the driver's.
 */
#include "device/peripheral/DEV_BluetoothDriver.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <thread>

#include "system/SYS_Debug.h"
#include "zent-bluetooth/Exception.h"

namespace PlatformCore::device {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace bt = qz::zent::bluetooth;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/DEV_BluetoothDriver";

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Compares the first nine characters, three octets with their colons, so "00:12:6F:AA:BB:CC"
// passes and "00:12:70:AA:BB:CC" does not. An address shorter than that compares unequal and is
// refused.
bool AcceptedMaker(const std::string& address) {
  return address.compare(0, 9, "00:12:6F:") == 0 || address.compare(0, 9, "34:C9:F0:") == 0;
}

// Guards the creation and the release of g_instance, not the calls made on the driver.
std::mutex g_instanceMutex;
std::unique_ptr<DEV_BluetoothDriver_I> g_instance;

}  // namespace

BluetoothAuthorizatioManager::~BluetoothAuthorizatioManager() = default;

void BluetoothAuthorizatioManager::setPinCode(const std::string& pinCode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pinCode = pinCode;
}

std::string BluetoothAuthorizatioManager::getPinCode() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pinCode;
}

void BluetoothAuthorizatioManager::setDeviceAddress(const std::string& address) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_address = address;
}

// Returning normally lets the request go on; throwing refuses it. Both addresses are put in upper
// case, so "aa:bb" and "AA:BB" count as the same device. An empty m_address refuses every device,
// which is the state before the first openDevice and after each one.
void BluetoothAuthorizatioManager::RequireOpenedDevice(const bt::IDeviceInfo& info) const {
  const std::string asking = Upper(info.GetAddress());
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_address.empty() || Upper(m_address) != asking)
    throw bt::RequestRejectedException("not the device being opened");
}

void BluetoothAuthorizatioManager::OnRequestCancelled() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnRequestCancelled");
}

std::string BluetoothAuthorizatioManager::OnPinCodeRequest(const bt::IDeviceInfo& info) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnPinCodeRequest");
  // Must come before the PIN is read, so that another device gets the exception and not the PIN.
  // The check has released m_mutex by the time it returns; getPinCode locks the same non-recursive
  // mutex again.
  RequireOpenedDevice(info);
  return getPinCode();
}

void BluetoothAuthorizatioManager::OnShowPinCodeRequest(const bt::IDeviceInfo& /*info*/, const std::string& /*pin*/) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnShowPinCodeRequest");
}

uint32_t BluetoothAuthorizatioManager::OnPasskeyRequest(const bt::IDeviceInfo& info) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnPasskeyRequest");
  RequireOpenedDevice(info);
  return 0;
}

void BluetoothAuthorizatioManager::OnShowPasskeyRequest(const bt::IDeviceInfo& /*info*/, unsigned /*passkey*/) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnShowPasskeyRequest");
}

void BluetoothAuthorizatioManager::OnConfirmationRequest(const bt::IDeviceInfo& info, unsigned /*passkey*/) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnConfirmationRequest");
  // Getting past this check is the whole confirmation: there is no value to return, and a refusal
  // is the exception.
  RequireOpenedDevice(info);
}

void BluetoothAuthorizatioManager::OnAuthorizationRequest(const bt::IDeviceInfo& info) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnAuthorizationRequest");
  RequireOpenedDevice(info);
}

void BluetoothAuthorizatioManager::OnServiceAuthRequest(const bt::IDeviceInfo& info, const std::string& /*uuid*/) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "OnServiceAuthRequest");
  RequireOpenedDevice(info);
}

// Creates the driver on first use, and again on the first use after Release. The pointer stays
// owned by g_instance and dangles once Release has run, so callers must not keep it beyond that.
DEV_BluetoothDriver_I* DEV_BluetoothDriver_I::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = std::make_unique<DEV_BluetoothDriver_I>();
  return g_instance.get();
}

void DEV_BluetoothDriver_I::Release() {
  // Declared before the lock so that it is destroyed after it: the driver's destructor then runs
  // with g_instanceMutex already free.
  std::unique_ptr<DEV_BluetoothDriver_I> ending;
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  ending = std::move(g_instance);
}

DEV_BluetoothDriver_I::DEV_BluetoothDriver_I(BluetoothDriverSettings settings)
    : m_settings(settings), m_authorization(std::make_shared<BluetoothAuthorizatioManager>()) {
  // A failure to set up the pairing agent is logged and does not stop construction, so the adapter
  // and scan calls stay usable.
  try {
    m_agent = std::make_unique<bt::AuthenticationAdaptor>();
    m_agent->SetAuthorizationManager(m_authorization);
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
  }
}

// Members go in reverse order of declaration: the links before the adapter, and the agent before
// the authorization manager it was given.
DEV_BluetoothDriver_I::~DEV_BluetoothDriver_I() = default;

bool DEV_BluetoothDriver_I::openAdapter() {
  std::lock_guard<std::mutex> lock(m_mutex);
  try {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "check apaters");
    const auto names = bt::BluetoothManager::GetAvailableAdapters();
    if (names.empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "apaters is empty");
      return false;
    }
    for (const auto& name : names) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, " -- %s", name);
    // The first adapter listed is the one used. The name is stored before the adapter is created,
    // so it can be set while m_adapter is null; the scan calls therefore test both.
    m_adapterName = names.front();
    m_adapter = bt::BluetoothManager::CreateAdapter(m_adapterName);
    if (!m_adapter) return false;
    m_adapter->SetPower(true);
    // Links made before this call are dropped, so each device has to be opened again with
    // openDevice.
    m_links.clear();
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

bool DEV_BluetoothDriver_I::closeAdapter() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_adapterName.clear();
  m_adapter.reset();
  m_links.clear();
  m_devices.clear();
  return true;
}

bool DEV_BluetoothDriver_I::getAdapterStatus() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_adapter != nullptr;
}

// Returns while the scan is still running; results are collected by stopScanDevices. The device
// list is emptied first, so it is also empty when the start fails.
bool DEV_BluetoothDriver_I::startScanDevices() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_adapterName.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "adapter name empty");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "scan devices %s", m_adapterName);
  m_devices.clear();
  if (!m_adapter) return false;
  try {
    // Switches the adapter off and on again before scanning. With the default settings the two
    // waits hold the driver mutex for 300 + 200 = 500 ms.
    m_adapter->SetPower(false);
    std::this_thread::sleep_for(m_settings.powerOffWait);
    m_adapter->SetPower(true);
    std::this_thread::sleep_for(m_settings.powerOnWait);
    m_adapter->StartScan();
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

bool DEV_BluetoothDriver_I::stopScanDevices() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_adapterName.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "adapter name empty");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "stop scan devices");
  if (!m_adapter) return false;
  try {
    m_adapter->StopScan();
    // The list is read after the scan has stopped. Each device found is logged, but just those of
    // the accepted makers are kept for GetAvailableDevices and getDeviceAddress.
    for (const auto& device : m_adapter->GetAvailableDevices()) {
      const auto& info = device->GetInfo();
      const std::string name = info.GetName();
      const std::string address = info.GetAddress();
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, " -- %s(%s), paired:%u, Connected:%u", name, address,
                        static_cast<unsigned>(info.IsPaired()), static_cast<unsigned>(info.IsConnected()));
      if (!AcceptedMaker(address)) continue;
      m_devices.push_back({name, address});
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "   -- Add %s(%s)", name, address);
    }
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

// Hands out a copy made under the lock, so the caller can use it while another scan runs. An open
// adapter with nothing found gives true and an empty list.
bool DEV_BluetoothDriver_I::GetAvailableDevices(std::vector<BluetoothDevice_Infor_T>& devices) {
  std::lock_guard<std::mutex> lock(m_mutex);
  devices.clear();
  if (m_adapterName.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "adapter name empty");
    return false;
  }
  devices = m_devices;
  return true;
}

// The key may be a name or an address and must match exactly, case included. When two devices
// share a name, the first one found wins. The address is left empty on failure.
bool DEV_BluetoothDriver_I::getDeviceAddress(const std::string& key, std::string& address) {
  std::lock_guard<std::mutex> lock(m_mutex);
  address.clear();
  if (m_adapterName.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "adapter name empty");
    return false;
  }
  if (key.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "device name empty");
    return false;
  }
  for (const auto& device : m_devices) {
    if (device.name == key || device.address == key) {
      address = device.address;
      return true;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device is NOT exist.");
  return false;
}

// True means that the link object was made and its port name could be read, not that the device is
// connected; callers ask getDeviceStatus for that. A ConnectingException still gives true, any
// other standard exception false.
bool DEV_BluetoothDriver_I::openDevice(const std::string& address, const std::string& pinCode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (address.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device address empty");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "open device_address=%s", address);
  const std::string key = Upper(address);
  // Drops the driver's hold on an earlier link to this address before a new one is made for it.
  m_links.erase(key);
  // The PIN and the address must be in place before the link is made and connected, because
  // pairing requests are answered from them and refused while the address is empty.
  m_authorization->setPinCode(pinCode);
  m_authorization->setDeviceAddress(address);
  bool ok = false;
  try {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "start open device_address=%s", address);
    auto link = std::make_shared<bt::RfComm>(address);
    // Stored before connecting, so that closeDevice and the state queries find the link even when
    // the connection fails.
    m_links[key] = link;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "start connect device_address=%s", address);
    try {
      link->Connect();
    } catch (const bt::ConnectingException& e) {
      // The device did not take the link; the state query below tells the caller.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    }
    // Gives the link time to come up before its state is read, 5000 ms by default. The driver
    // mutex stays held meanwhile.
    std::this_thread::sleep_for(m_settings.connectWait);
    if (link->IsConnected())
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "connected device_address=%s", address);
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "disconnected device_address=%s", address);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device port name=%s", link->GetSerialPortName());
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device_address connected=%s", address);
    ok = true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
  }
  // Pairing requests after this point concern no device being opened.
  m_authorization->setDeviceAddress({});
  return ok;
}

// The caller must hold m_mutex; locking it here as well would deadlock. The key is formed as in
// openDevice, so the case of the address does not matter.
std::shared_ptr<bt::RfComm> DEV_BluetoothDriver_I::LinkOf(const std::string& address) {
  if (address.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device address empty");
    return nullptr;
  }
  const auto it = m_links.find(Upper(address));
  if (it == m_links.end()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "rfcomm port is not valid");
    return nullptr;
  }
  return it->second;
}

// The link stays in m_links after the disconnect, so getDeviceStatus and getDevicePortName still
// find it. It goes when the address is opened again or the adapter is opened or closed.
bool DEV_BluetoothDriver_I::closeDevice(const std::string& address) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto link = LinkOf(address);
  if (!link) return false;
  try {
    link->Disconnect();
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

// False covers three cases: no link for the address, a link that is down, and a state query that
// threw.
bool DEV_BluetoothDriver_I::getDeviceStatus(const std::string& address) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto link = LinkOf(address);
  if (!link) return false;
  try {
    return link->IsConnected();
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

// On false neither output has been written, so the caller must keep its earlier values.
bool DEV_BluetoothDriver_I::tryGetDeviceStatus(const std::string& address, bool& adapterOpen, bool& connected) {
  std::unique_lock<std::mutex> lock(m_mutex, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  adapterOpen = m_adapter != nullptr;
  connected = false;
  // Searches the map directly because LinkOf logs a failure for an unknown address, which a
  // polling thread would repeat at each turn. Here an unknown address is a normal answer: true,
  // with connected false.
  const auto it = m_links.find(Upper(address));
  if (it == m_links.end()) return true;
  try {
    // If this throws, connected keeps the false set above and the call still counts as answered.
    connected = it->second->IsConnected();
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
  }
  return true;
}

// The name is cleared first, so it is empty whenever the result is false.
bool DEV_BluetoothDriver_I::getDevicePortName(const std::string& address, std::string& name) {
  std::lock_guard<std::mutex> lock(m_mutex);
  name.clear();
  auto link = LinkOf(address);
  if (!link) return false;
  try {
    name = link->GetSerialPortName();
    return true;
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
}

}  // namespace PlatformCore::device
