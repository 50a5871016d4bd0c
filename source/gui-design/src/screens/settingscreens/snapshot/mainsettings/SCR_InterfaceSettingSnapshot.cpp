#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using Record = BalanceBusiness::CFG_InterfaceSettings_All_ST;
using Snapshot = SCR_InterfaceSettingSnapshot_C;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr size_t kEthernetOn = offsetof(Record, ethernetOn);
constexpr size_t kDhcpOn = offsetof(Record, dhcpOn);
constexpr size_t kIpAddress = offsetof(Record, ipAddress);
constexpr size_t kSubnetMask = offsetof(Record, subnetMask);
constexpr size_t kDnsServer = offsetof(Record, dnsServer);
constexpr size_t kGateway = offsetof(Record, gateway);
constexpr size_t kHostName = offsetof(Record, hostName);
constexpr size_t kDnsOn = offsetof(Record, dnsOn);
constexpr size_t kBluetoothOn = offsetof(Record, bluetoothOn);
constexpr size_t kBluetoothName = offsetof(Record, bluetoothName);
constexpr size_t kAddress = Record::kAddressField;
constexpr size_t kName = Record::kNameField;

}  // namespace

Snapshot::SCR_InterfaceSettingSnapshot_C()
    : m_record(std::make_unique<BALTypes>()), m_live(std::make_unique<AdapterConfiguration>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

Snapshot::~SCR_InterfaceSettingSnapshot_C() = default;

// ---- Snapshot operations ----

void Snapshot::dropSnapshot() {
  SCR_BasicSnapshot_C::dropSnapshot();
  m_ethernetChanged = false;
  m_bluetoothChanged = false;
}

void Snapshot::loadSnapshot() { (void)loadSnapshot(nullptr); }

int Snapshot::loadSnapshot(SCR_BasicSnapshot_C* source) {
  // The copy now is what it was loaded from: no part of it is changed.
  m_isModified = false;
  m_ethernetChanged = false;
  m_bluetoothChanged = false;
  if (source != nullptr) {
    return I::LoadFrom<Snapshot>(source, {kSrc, __LINE__}, [this](const Snapshot& from) {
      *m_record = *from.m_record;
      m_loaded = from.m_loaded;
    });
  }
  m_loaded = I::Read(m_settingAccess, {{kItem, m_record.get()}}, "loadSnapshot", {kSrc, __LINE__});
  return m_loaded ? 1 : -1;
}

void Snapshot::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const Snapshot& from) {
    *m_record = *from.m_record;
    m_ethernetChanged = from.m_ethernetChanged;
    m_bluetoothChanged = from.m_bluetoothChanged;
    m_loaded = from.m_loaded;
  });
}

int Snapshot::applySnapshot() {
  if (const auto early = I::BeforeWrite(m_isModified, m_settingAccess, m_loaded, {kSrc, __LINE__})) return *early;
  // The same whole record each time: once for the network, once for Bluetooth.
  for (const bool part : {m_ethernetChanged, m_bluetoothChanged}) {
    if (part && !I::Write(*m_settingAccess, {{kItem, m_record.get()}}, "applySnapshot", {kSrc, __LINE__})) return 0;
  }
  return 1;
}

// ---- Accessors ----

void Snapshot::setSwitch(size_t at, bool on, bool& part) {
  F::PutSwitch(*m_record, at, on);
  m_isModified = true;
  part = true;
}

std::string Snapshot::storedText(size_t at, size_t width) const { return F::Text(*m_record, at, width); }

void Snapshot::setText(size_t at, size_t width, const std::string& text, const char* oversize, bool& part) {
  const uint8_t* field = m_record->bytes + at;
  // Over the whole field: the text's bytes, then zeros up to its end.
  bool equal = text.size() <= width && std::memcmp(field, text.data(), text.size()) == 0;
  for (size_t i = text.size(); equal && i < width; ++i) equal = field[i] == 0;
  if (equal) return;
  if (text.size() + 1 > width) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, oversize, static_cast<int>(text.size() + 1));
    return;
  }
  F::PutText(*m_record, at, width, text, width - 1);
  m_isModified = true;
  part = true;
}

bool Snapshot::getEthernetSwitchOn() const { return F::Switch(*m_record, kEthernetOn); }
void Snapshot::setEthernetSwitchOn(bool on) { setSwitch(kEthernetOn, on, m_ethernetChanged); }
bool Snapshot::isEthernetDHCP() const { return F::Switch(*m_record, kDhcpOn); }
void Snapshot::setEthernetDHCP(bool on) { setSwitch(kDhcpOn, on, m_ethernetChanged); }
bool Snapshot::getEthernetDnsSwitchOn() const { return F::Switch(*m_record, kDnsOn); }
void Snapshot::setEthernetDnsSwitchOn(bool on) { setSwitch(kDnsOn, on, m_ethernetChanged); }

void Snapshot::getEthernetIPAddress(std::string& address) const {
  address = isEthernetDHCP() ? m_live->ipAddress : storedText(kIpAddress, kAddress);
}
void Snapshot::setEthernetIPAddress(const std::string& address) {
  setText(kIpAddress, kAddress, address, "###the ethernet ip address is oversize = %d", m_ethernetChanged);
}
void Snapshot::getEthernetSubnetMask(std::string& mask) const {
  mask = isEthernetDHCP() ? m_live->netMask : storedText(kSubnetMask, kAddress);
}
void Snapshot::setEthernetSubnetMask(const std::string& mask) {
  setText(kSubnetMask, kAddress, mask, "###the ethernet subnet mask is oversize = %d", m_ethernetChanged);
}
void Snapshot::getEthernetGateway(std::string& gateway) const {
  gateway = isEthernetDHCP() ? m_live->defaultGateway : storedText(kGateway, kAddress);
}
void Snapshot::setEthernetGateway(const std::string& gateway) {
  setText(kGateway, kAddress, gateway, "###the ethernet gateway is oversize = %d", m_ethernetChanged);
}
void Snapshot::getEthernetDNSServer(std::string& server) const {
  if (!getEthernetDnsSwitchOn()) {
    server = "Inactive";
    return;
  }
  server = isEthernetDHCP() ? m_live->primaryDns : storedText(kDnsServer, kAddress);
}
void Snapshot::setEthernetDNSServer(const std::string& server) {
  setText(kDnsServer, kAddress, server, "###the ethernet dns server is oversize = %d", m_ethernetChanged);
}
void Snapshot::getEthernetHostName(std::string& name) const { name = storedText(kHostName, kName); }
void Snapshot::setEthernetHostName(const std::string& name) {
  setText(kHostName, kName, name, "###the ethernet host name is oversize = %d", m_ethernetChanged);
}
void Snapshot::getMacAddress(std::string& address) const { address = m_live->macAddress; }

bool Snapshot::getBluetoothSwitchOn() const { return F::Switch(*m_record, kBluetoothOn); }
void Snapshot::setBluetoothSwitchOn(bool on) { setSwitch(kBluetoothOn, on, m_bluetoothChanged); }
void Snapshot::getBluetoothName(std::string& name) const { name = storedText(kBluetoothName, kName); }
void Snapshot::setBluetoothName(const std::string& name) {
  setText(kBluetoothName, kName, name, "###the bluetooth is oversize = %d", m_bluetoothChanged);
}

void Snapshot::setNetworkAdapterIPConfigurations(const AdapterConfiguration& configuration) { *m_live = configuration; }

}  // namespace HMI
