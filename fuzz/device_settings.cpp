// Feeds arbitrary bytes to the decoders of the device manager's settings records:
// the service settings, the device settings and the interface settings, as they may
// come back from an import (no terminators, unknown enumerations, short records).
//
// Input: byte 0 picks the record (0 service, 1 device, 2 interface, modulo 3); the
// rest is the record, in a buffer of exactly its length, at most the record's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "balance/system/device/SYS_DeviceSettings.h"

namespace {
using namespace BalanceBusiness;

// The text is the field's bytes up to the first zero or the field's end, no further.
void CheckText(const std::string& text, const uint8_t* record, size_t size, size_t offset, size_t width) {
  if (text.size() > width) std::abort();
  if (text.find('\0') != std::string::npos) std::abort();
  if (text.empty()) return;
  if (offset + text.size() > size) std::abort();
  if (std::memcmp(text.data(), record + offset, text.size()) != 0) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned kind = data[0] % 3;
  const size_t limit = kind == 0   ? SYS_ServiceSettings_ST::kSize
                       : kind == 1 ? SYS_DeviceSettings_ST::kSize
                                   : SYS_InterfaceSettings_ST::kSize;
  const size_t length = size - 1 < limit ? size - 1 : limit;
  // Exactly the bytes given: a read past them is a fault the sanitizer sees.
  std::unique_ptr<uint8_t[]> record(new uint8_t[length == 0 ? 1 : length]);
  if (length != 0) std::memcpy(record.get(), data + 1, length);
  const uint8_t* r = length == 0 ? nullptr : record.get();
  switch (kind) {
    case 0: {
      const SYS_ServiceSettings_ST s = SYS_DecodeServiceSettings(r, length);
      CheckText(s.serverName, r, length, 37, 89);
      CheckText(s.shareName, r, length, 126, 89);
      CheckText(s.domainName, r, length, 305, 89);
      CheckText(s.userName, r, length, 394, 89);
      CheckText(s.password, r, length, 483, 89);
      break;
    }
    case 1: {
      const SYS_DeviceSettings_ST s = SYS_DecodeDeviceSettings(r, length);
      for (const CFG_DeviceInfo_ST& entry : s.entries) {
        if (entry.active > 1) std::abort();
        if (::strnlen(entry.ipAddress, sizeof entry.ipAddress) >= sizeof entry.ipAddress) std::abort();
        if (::strnlen(entry.bluetoothAddress, sizeof entry.bluetoothAddress) >= sizeof entry.bluetoothAddress)
          std::abort();
        if (::strnlen(entry.bluetoothPairingCode, sizeof entry.bluetoothPairingCode) >=
            sizeof entry.bluetoothPairingCode)
          std::abort();
        if (entry.diskName[0] != 0 || entry.barcodeModel[0] != 0 || entry.footSwitchOn != 0) std::abort();
      }
      break;
    }
    default: {
      const SYS_InterfaceSettings_ST s = SYS_DecodeInterfaceSettings(r, length);
      CheckText(s.ipAddress, r, length, 2, 16);
      CheckText(s.subnetMask, r, length, 18, 16);
      CheckText(s.dnsServer, r, length, 34, 16);
      CheckText(s.gateway, r, length, 50, 16);
      CheckText(s.hostName, r, length, 66, SYS_InterfaceSettings_ST::kSize - 66);
      break;
    }
  }
  return 0;
}
