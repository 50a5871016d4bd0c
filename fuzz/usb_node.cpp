// Feeds the node names the USB monitor may report to the stick-node check and the
// mount point formed from an accepted node, and arbitrary 50029 records (slots
// without terminators, short records) to the adapter serial-number reader and writer.
//
// Input: byte 0 even: the rest is a node name; odd: the rest is a 50029 record, in a
// buffer of exactly its length, at most the record's size.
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

void CheckNode(const std::string& node) {
  if (!SYS_IsStickNode(node)) return;
  const std::string mountPoint = SYS_StickMountPoint(node);
  // An accepted node names one entry directly in the media folder's "dev" folder.
  if (mountPoint.compare(0, 11, "/media/dev/") != 0) std::abort();
  const std::string name = mountPoint.substr(11);
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) std::abort();
}

void CheckSerials(const uint8_t* record, size_t length) {
  const auto serials = SYS_DecodeAdapterSerials(record, length);
  for (size_t slot = 0; slot < serials.size(); ++slot) {
    const std::string& serial = serials[slot];
    if (serial.size() > SYS_AdapterSerials_ST::kSlotSize - 1) std::abort();
    if (serial.find('\0') != std::string::npos) std::abort();
    const size_t at = slot * SYS_AdapterSerials_ST::kSlotSize;
    if (!serial.empty() && (at + serial.size() > length || std::memcmp(record + at, serial.data(), serial.size())))
      std::abort();
  }
  // Storing into the whole record: the serial lands in the first empty slot, whole or cut at 127.
  auto whole = std::make_unique<uint8_t[]>(SYS_AdapterSerials_ST::kSize);
  std::memset(whole.get(), 0, SYS_AdapterSerials_ST::kSize);
  if (length != 0) std::memcpy(whole.get(), record, length);
  const std::string serial(reinterpret_cast<const char*>(record), length < 200 ? length : 200);
  const bool stored = SYS_StoreAdapterSerial(whole.get(), serial);
  bool empty = false;
  for (size_t slot = 0; slot < SYS_AdapterSerials_ST::kSlots; ++slot)
    empty = empty ||
            (length <= slot * SYS_AdapterSerials_ST::kSlotSize || record[slot * SYS_AdapterSerials_ST::kSlotSize] == 0);
  if (stored != empty) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    CheckNode(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
  }
  const size_t length = size - 1 < SYS_AdapterSerials_ST::kSize ? size - 1 : SYS_AdapterSerials_ST::kSize;
  // Exactly the bytes given: a read past them is a fault the sanitizer sees.
  std::unique_ptr<uint8_t[]> record(new uint8_t[length == 0 ? 1 : length]);
  if (length != 0) std::memcpy(record.get(), data + 1, length);
  CheckSerials(length == 0 ? nullptr : record.get(), length);
  return 0;
}
