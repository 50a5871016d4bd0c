#include "balance/system/device/SYS_DeviceSettings.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace BalanceBusiness {
namespace {

// Little-endian fields; bytes past the buffer read as zero.
uint8_t U8(const uint8_t* data, size_t size, size_t offset) { return offset < size ? data[offset] : 0; }

uint16_t U16(const uint8_t* data, size_t size, size_t offset) {
  return static_cast<uint16_t>(U8(data, size, offset) | (U8(data, size, offset + 1) << 8));
}

int32_t I32(const uint8_t* data, size_t size, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(U8(data, size, offset + i)) << (8 * i);
  return static_cast<int32_t>(value);
}

void ReadChannel(const uint8_t* data, size_t size, size_t offset, SYS_ServiceChannelSettings_ST& channel) {
  channel.baudRate = I32(data, size, offset);
  channel.bitsParity = I32(data, size, offset + 4);
  channel.dataFlow = I32(data, size, offset + 8);
  channel.stopBit = I32(data, size, offset + 12);
}

// A text field copied into its fixed array, always zero-terminated within it.
template <size_t N>
void TextInto(char (&field)[N], const uint8_t* data, size_t size, size_t offset) {
  const std::string text = SYS_FieldText(data, size, offset, N - 1);
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size());
}
}  // namespace

std::string SYS_FieldText(const uint8_t* data, size_t size, size_t offset, size_t width) {
  if (data == nullptr || offset >= size) return {};
  const size_t limit = std::min(width, size - offset);
  const auto* begin = reinterpret_cast<const char*>(data + offset);
  return std::string(begin, ::strnlen(begin, limit));
}

SYS_DeviceSettings_ST SYS_DecodeDeviceSettings(const uint8_t* data, size_t size) {
  SYS_DeviceSettings_ST settings;
  settings.footSwitchFeature = I32(data, size, 0);
  settings.footSwitchOn = U8(data, size, 4);
  for (size_t n = 0; n < SYS_DeviceSettings_ST::kEntries; ++n) {
    const size_t base = 8 + n * sizeof(CFG_DeviceInfo_ST);
    CFG_DeviceInfo_ST& entry = settings.entries[n];
    entry.active = U8(data, size, base) != 0 ? 1 : 0;
    entry.interfaceType = I32(data, size, base + 4);
    entry.deviceType = I32(data, size, base + 8);
    entry.printerModel = I32(data, size, base + 16);
    TextInto(entry.ipAddress, data, size, base + 20);
    entry.port = U16(data, size, base + 36);
    entry.baudRate = I32(data, size, base + 40);
    entry.bitsParity = I32(data, size, base + 44);
    entry.dataFlow = I32(data, size, base + 48);
    entry.stopBit = I32(data, size, base + 52);
    entry.lineEnd = I32(data, size, base + 56);
    entry.characterSet = I32(data, size, base + 60);
    TextInto(entry.bluetoothId, data, size, base + 64);
    TextInto(entry.bluetoothAddress, data, size, base + 96);
    TextInto(entry.bluetoothPairingCode, data, size, base + 114);
    // The USB, barcode and foot-switch fields belong to live devices only.
  }
  return settings;
}

SYS_ServiceSettings_ST SYS_DecodeServiceSettings(const uint8_t* data, size_t size) {
  constexpr size_t kText = SYS_ServiceSettings_ST::kTextField;
  SYS_ServiceSettings_ST s;
  s.kvel.enabled = U8(data, size, 0) != 0;
  s.kvel.port = U16(data, size, 2);
  s.kvel.interfaceType = I32(data, size, 4);
  s.kvel.commandSet = I32(data, size, 8);
  ReadChannel(data, size, 12, s.kvel);
  s.kvel.lineEnd = I32(data, size, 28);
  s.kvel.characterSet = I32(data, size, 32);
  s.fileShareEnabled = U8(data, size, 36) != 0;
  s.serverName = SYS_FieldText(data, size, 37, kText);
  s.shareName = SYS_FieldText(data, size, 126, kText);
  s.credentials = U8(data, size, 304) != 0;
  s.domainName = SYS_FieldText(data, size, 305, kText);
  s.userName = SYS_FieldText(data, size, 394, kText);
  s.password = SYS_FieldText(data, size, 483, kText);
  s.trovanelle.enabled = U8(data, size, 572) != 0;
  s.trovanelle.port = U16(data, size, 574);
  s.trovanelle.interfaceType = I32(data, size, 576);
  ReadChannel(data, size, 580, s.trovanelle);
  s.trovanelle.lineEnd = I32(data, size, 596);
  s.trovanelle.characterSet = I32(data, size, 600);
  s.voshEnabled = U8(data, size, 604) != 0;
  s.voshPort = U16(data, size, 606);
  s.dropToCursorEnabled = U8(data, size, 612) != 0;
  s.dropToCursorInterface = I32(data, size, 616);
  return s;
}

SYS_InterfaceSettings_ST SYS_DecodeInterfaceSettings(const uint8_t* data, size_t size) {
  SYS_InterfaceSettings_ST s;
  s.ethernetEnabled = U8(data, size, 0) != 0;
  s.dhcp = U8(data, size, 1) != 0;
  s.ipAddress = SYS_FieldText(data, size, 2, 16);
  s.subnetMask = SYS_FieldText(data, size, 18, 16);
  s.dnsServer = SYS_FieldText(data, size, 34, 16);
  s.gateway = SYS_FieldText(data, size, 50, 16);
  s.hostName = SYS_FieldText(data, size, 66, SYS_InterfaceSettings_ST::kSize - 66);
  return s;
}

std::array<std::string, SYS_AdapterSerials_ST::kSlots> SYS_DecodeAdapterSerials(const uint8_t* data, size_t size) {
  std::array<std::string, SYS_AdapterSerials_ST::kSlots> serials;
  for (size_t slot = 0; slot < serials.size(); ++slot)
    serials[slot] =
        SYS_FieldText(data, size, slot * SYS_AdapterSerials_ST::kSlotSize, SYS_AdapterSerials_ST::kSlotSize - 1);
  return serials;
}

bool SYS_StoreAdapterSerial(uint8_t* record, const std::string& serial) {
  for (size_t slot = 0; slot < SYS_AdapterSerials_ST::kSlots; ++slot) {
    uint8_t* at = record + slot * SYS_AdapterSerials_ST::kSlotSize;
    if (at[0] != 0) continue;
    const size_t length = std::min(serial.size(), SYS_AdapterSerials_ST::kSlotSize - 1);
    std::memset(at, 0, SYS_AdapterSerials_ST::kSlotSize);
    std::memcpy(at, serial.data(), length);
    return true;
  }
  return false;
}

bool SYS_IsStickNode(const std::string& node) {
  constexpr std::string_view kPrefix = "/dev/";
  if (node.size() <= kPrefix.size() || node.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  const std::string_view name = std::string_view(node).substr(kPrefix.size());
  return name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string SYS_StickMountPoint(const std::string& node) { return "/media" + node; }

}  // namespace BalanceBusiness
