#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using BalanceBusiness::CFG_DeviceInfo_ST;
using Record = BalanceBusiness::CFG_DeviceSettings_All_ST;
using Snapshot = SCR_DeviceSettingSnapshot_C;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr size_t kFeature = offsetof(Record, footSwitchFeature);
constexpr size_t kSwitchOn = offsetof(Record, footSwitchOn);
constexpr size_t kTable = offsetof(Record, entries);
constexpr size_t kEntrySize = sizeof(CFG_DeviceInfo_ST);

constexpr size_t kActive = offsetof(CFG_DeviceInfo_ST, active);
constexpr size_t kInterface = offsetof(CFG_DeviceInfo_ST, interfaceType);
constexpr size_t kType = offsetof(CFG_DeviceInfo_ST, deviceType);
constexpr size_t kModel = offsetof(CFG_DeviceInfo_ST, printerModel);
constexpr size_t kIp = offsetof(CFG_DeviceInfo_ST, ipAddress);
constexpr size_t kPort = offsetof(CFG_DeviceInfo_ST, port);
constexpr size_t kBaudrate = offsetof(CFG_DeviceInfo_ST, baudRate);
constexpr size_t kBitsParity = offsetof(CFG_DeviceInfo_ST, bitsParity);
constexpr size_t kDataflow = offsetof(CFG_DeviceInfo_ST, dataFlow);
constexpr size_t kStopBit = offsetof(CFG_DeviceInfo_ST, stopBit);
constexpr size_t kLineEnd = offsetof(CFG_DeviceInfo_ST, lineEnd);
constexpr size_t kCharacterSet = offsetof(CFG_DeviceInfo_ST, characterSet);
constexpr size_t kBluetoothId = offsetof(CFG_DeviceInfo_ST, bluetoothId);
constexpr size_t kBluetoothAddress = offsetof(CFG_DeviceInfo_ST, bluetoothAddress);
constexpr size_t kPairingCode = offsetof(CFG_DeviceInfo_ST, bluetoothPairingCode);
constexpr size_t kIpField = sizeof(CFG_DeviceInfo_ST::ipAddress);
constexpr size_t kBluetoothIdField = sizeof(CFG_DeviceInfo_ST::bluetoothId);
constexpr size_t kBluetoothAddressField = sizeof(CFG_DeviceInfo_ST::bluetoothAddress);
constexpr size_t kPairingCodeField = sizeof(CFG_DeviceInfo_ST::bluetoothPairingCode);
static_assert(kIpField == 16 && kBluetoothIdField == 32 && kBluetoothAddressField == 18 && kPairingCodeField == 16);

}  // namespace

Snapshot::SCR_DeviceSettingSnapshot_C() : m_record(std::make_unique<BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

Snapshot::~SCR_DeviceSettingSnapshot_C() = default;

// ---- Snapshot operations ----

void Snapshot::loadSnapshot() { (void)loadSnapshot(nullptr); }

int Snapshot::loadSnapshot(SCR_BasicSnapshot_C* source) {
  m_isModified = false;
  if (source != nullptr)
    return I::LoadFrom<Snapshot>(source, {kSrc, __LINE__}, [this](const Snapshot& from) { copyFrom(from); });
  m_currentIndex = 0;
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  m_loaded = I::Read(m_settingAccess, {{kItem, m_record.get()}}, "loadSnapshot", {kSrc, __LINE__});
  return m_loaded ? 1 : -1;
}

void Snapshot::copyFrom(const Snapshot& other) {
  *m_record = *other.m_record;
  m_currentIndex = other.m_currentIndex;
  m_loaded = other.m_loaded;
}

void Snapshot::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const Snapshot& from) { copyFrom(from); });
}

int Snapshot::applySnapshot() {
  return I::Apply(m_isModified, m_settingAccess, m_loaded, {{kItem, m_record.get()}}, {kSrc, __LINE__});
}

// ---- The table ----

bool Snapshot::entryIndexOk(int i, int line) const {
  if (i >= 0 && i < kEntries) return true;
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, "Device index error %d", i);
  return false;
}

size_t Snapshot::entryAt(int i) const { return kTable + static_cast<size_t>(i) * kEntrySize; }

int32_t Snapshot::word(int i, size_t field) const {
  if (!entryIndexOk(i, __LINE__)) return 0;
  return F::Get<int32_t>(*m_record, entryAt(i) + field);
}

void Snapshot::setWord(int i, size_t field, int32_t value) {
  if (!entryIndexOk(i, __LINE__)) return;
  F::Put(*m_record, entryAt(i) + field, value);
  m_isModified = true;
}

std::string Snapshot::text(int i, size_t field, size_t width) const {
  if (!entryIndexOk(i, __LINE__)) return {};
  return F::Text(*m_record, entryAt(i) + field, width);
}

void Snapshot::setText(int i, size_t field, size_t width, const std::string& value, const char* oversize) {
  if (!entryIndexOk(i, __LINE__)) return;
  // The size only: a pairing code's text never reaches the log.
  if (value.size() + 1 > width) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, oversize, static_cast<int>(value.size() + 1));
    return;
  }
  F::PutText(*m_record, entryAt(i) + field, width, value, width - 1);
  m_isModified = true;
}

int Snapshot::getValidDevicesNumber() const {
  int count = 0;
  for (int i = 0; i < kEntries; ++i) count += F::Switch(*m_record, entryAt(i) + kActive) ? 1 : 0;
  return count;
}

int Snapshot::getFreeIndex() const {
  for (int i = 0; i < kEntries; ++i) {
    if (!F::Switch(*m_record, entryAt(i) + kActive)) return i;
  }
  return kEntries;
}

int Snapshot::getIndexFromDeviceType(DeviceType type) const {
  for (int i = 0; i < kEntries; ++i) {
    if (F::Switch(*m_record, entryAt(i) + kActive) && F::Get<int32_t>(*m_record, entryAt(i) + kType) == type) return i;
  }
  return kEntries;
}

bool Snapshot::getDeviceInfo(int i, DeviceInfo& info) const {
  std::memset(static_cast<void*>(&info), 0, sizeof info);
  if (!entryIndexOk(i, __LINE__)) return false;
  std::memcpy(static_cast<void*>(&info), m_record->bytes + entryAt(i), sizeof info);
  return true;
}

void Snapshot::getDevicesList(std::vector<DeviceInfo>& list) const {
  for (int i = 0; i < kEntries; ++i) {
    if (!F::Switch(*m_record, entryAt(i) + kActive)) continue;
    DeviceInfo& info = list.emplace_back();
    std::memcpy(static_cast<void*>(&info), m_record->bytes + entryAt(i), sizeof info);
  }
}

void Snapshot::updateDeviceIsActive(int i, bool active) {
  if (!entryIndexOk(i, __LINE__)) return;
  F::PutSwitch(*m_record, entryAt(i) + kActive, active);
  m_isModified = true;
}

void Snapshot::setDeviceModel(int i, Model model) { setWord(i, kModel, model); }
Snapshot::Model Snapshot::getDeviceModel(int i) const { return static_cast<Model>(word(i, kModel)); }
void Snapshot::setPhysicalConnectionType(int i, Interface type) { setWord(i, kInterface, type); }
Snapshot::Interface Snapshot::getPhysicalConnectionType(int i) const {
  return static_cast<Interface>(word(i, kInterface));
}
void Snapshot::setDevicesType(int i, DeviceType type) { setWord(i, kType, type); }
Snapshot::DeviceType Snapshot::getDevicesType(int i) const { return static_cast<DeviceType>(word(i, kType)); }
void Snapshot::setDeviceLineEnd(int i, LineEnd lineEnd) { setWord(i, kLineEnd, lineEnd); }
Snapshot::LineEnd Snapshot::getDeviceLineEnd(int i) const { return static_cast<LineEnd>(word(i, kLineEnd)); }
void Snapshot::setDeviceCharacterSet(int i, CharacterSet characterSet) { setWord(i, kCharacterSet, characterSet); }
Snapshot::CharacterSet Snapshot::getDeviceCharacterSet(int i) const {
  return static_cast<CharacterSet>(word(i, kCharacterSet));
}
void Snapshot::setDeviceBaudrate(int i, Baudrate baudrate) { setWord(i, kBaudrate, baudrate); }
Snapshot::Baudrate Snapshot::getDeviceBaudrate(int i) const { return static_cast<Baudrate>(word(i, kBaudrate)); }
void Snapshot::setDeviceBitParity(int i, BitsParity bitsParity) { setWord(i, kBitsParity, bitsParity); }
Snapshot::BitsParity Snapshot::getDeviceBitParity(int i) const { return static_cast<BitsParity>(word(i, kBitsParity)); }
void Snapshot::setDeviceDataflow(int i, Dataflow dataflow) { setWord(i, kDataflow, dataflow); }
Snapshot::Dataflow Snapshot::getDeviceDataflow(int i) const { return static_cast<Dataflow>(word(i, kDataflow)); }
void Snapshot::setDeviceStopBit(int i, StopBit stopBit) { setWord(i, kStopBit, stopBit); }
Snapshot::StopBit Snapshot::getDeviceStopBit(int i) const { return static_cast<StopBit>(word(i, kStopBit)); }

void Snapshot::setDevicePort(int i, unsigned short port) {
  if (!entryIndexOk(i, __LINE__)) return;
  F::Put(*m_record, entryAt(i) + kPort, static_cast<uint16_t>(port));
  m_isModified = true;
}
unsigned short Snapshot::getDevicePort(int i) const {
  if (!entryIndexOk(i, __LINE__)) return 0;
  return F::Get<uint16_t>(*m_record, entryAt(i) + kPort);
}

void Snapshot::setDeviceIpAddress(int i, const std::string& address) {
  setText(i, kIp, kIpField, address, "setDeviceIpAddress is oversize = %d");
}
void Snapshot::getDeviceIpAddress(int i, std::string& address) const { address = text(i, kIp, kIpField); }
void Snapshot::setBluetoothDeviceIdentification(int i, const std::string& identification) {
  setText(i, kBluetoothId, kBluetoothIdField, identification, "setBluetoothDeviceIdentification is oversize = %d");
}
void Snapshot::getBluetoothDeviceIdentification(int i, std::string& identification) const {
  identification = text(i, kBluetoothId, kBluetoothIdField);
}
void Snapshot::setBluetoothDeviceAddress(int i, const std::string& address) {
  setText(i, kBluetoothAddress, kBluetoothAddressField, address, "setBluetoothDeviceAddress is oversize = %d");
}
void Snapshot::getBluetoothDeviceAddress(int i, std::string& address) const {
  address = text(i, kBluetoothAddress, kBluetoothAddressField);
}
void Snapshot::setBluetoothDevicePairingCode(int i, const std::string& code) {
  setText(i, kPairingCode, kPairingCodeField, code, "setBluetoothDevicePairingCode is oversize = %d");
}
void Snapshot::getBluetoothDevicePairingCode(int i, std::string& code) const {
  code = text(i, kPairingCode, kPairingCodeField);
}

Snapshot::FootswitchFeature Snapshot::getFootswitchFeature() const {
  return static_cast<FootswitchFeature>(F::Get<int32_t>(*m_record, kFeature));
}
void Snapshot::setFootswitchFeature(FootswitchFeature feature) {
  F::Put(*m_record, kFeature, static_cast<int32_t>(feature));
  m_isModified = true;
}
bool Snapshot::getFootswitchSwitchOn() const { return F::Switch(*m_record, kSwitchOn); }
void Snapshot::setFootswitchSwitchOn(bool on) {
  F::PutSwitch(*m_record, kSwitchOn, on);
  m_isModified = true;
}

// ---- Whole entries ----

void Snapshot::removeEntry(int i) {
  uint8_t* table = m_record->bytes + kTable;
  const auto at = static_cast<size_t>(i);
  const auto last = static_cast<size_t>(kEntries - 1);
  std::memmove(table + at * kEntrySize, table + (at + 1) * kEntrySize, (last - at) * kEntrySize);
  std::memset(table + last * kEntrySize, 0, kEntrySize);
  m_isModified = true;
}

void Snapshot::deleteDeviceData(int i) {
  if (!entryIndexOk(i, __LINE__)) return;
  removeEntry(i);
}

void Snapshot::deleteDeviceDataByType(DeviceType type) {
  const int i = getIndexFromDeviceType(type);
  if (i >= kEntries) return;
  removeEntry(i);
  if (i < m_currentIndex) --m_currentIndex;
}

void Snapshot::updateExistDevicesInfo() {
  const int current = m_currentIndex;
  if (!entryIndexOk(current, __LINE__)) return;
  const size_t to = entryAt(current);
  const auto type = F::Get<int32_t>(*m_record, to + kType);
  for (int i = 0; i < kEntries; ++i) {
    const size_t from = entryAt(i);
    if (i == current || !F::Switch(*m_record, from + kActive) || F::Get<int32_t>(*m_record, from + kType) != type) {
      continue;
    }
    auto copy = [&](size_t field, size_t width) {
      std::memcpy(m_record->bytes + to + field, m_record->bytes + from + field, width);
    };
    if (F::Get<int32_t>(*m_record, from + kInterface) == F::Get<int32_t>(*m_record, to + kInterface)) {
      copy(kPort, sizeof(CFG_DeviceInfo_ST::port));
      copy(kIp, kIpField);
      copy(kBaudrate, sizeof(int32_t));
      copy(kBitsParity, sizeof(int32_t));
      copy(kDataflow, sizeof(int32_t));
      copy(kStopBit, sizeof(int32_t));
    }
    if (F::Get<int32_t>(*m_record, from + kModel) == F::Get<int32_t>(*m_record, to + kModel)) {
      copy(kLineEnd, sizeof(int32_t));
      copy(kCharacterSet, sizeof(int32_t));
    }
    return;
  }
}

void Snapshot::setDeviceDefaultValues() {
  if (m_isModified) return;
  for (int i = 0; i < kEntries; ++i) {
    if (!F::Switch(*m_record, entryAt(i) + kActive)) std::memset(m_record->bytes + entryAt(i), 0, kEntrySize);
  }
}

}  // namespace HMI
