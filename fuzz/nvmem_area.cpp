// The memory-area format reads its directory and headers from the device: outside
// input. This runs the look-ups, reads, writes and invalidations on an area image
// taken from the input, held in memory.
//
// Input: flags byte (bit 0 big-endian, bit 1 trust copy 0's count without a valid
// header), an operation byte, then the area image (20 to 4096 bytes; shorter images
// are padded with 0xFF).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "QuietLog.h"
#include "device/storage/DEV_NVMemoryArea.h"

using namespace PlatformCore;

namespace {

class RamIo final : public NVMEM_AreaIo_I {
 public:
  explicit RamIo(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
  NVMEM_tError ReadArea(uint16_t offset, void* buf, uint32_t len) override {
    if (size_t{offset} + len > m_bytes.size()) return BLOCKDEV_BAD_HANDLE_OR_RANGE;
    std::memcpy(buf, m_bytes.data() + offset, len);
    return 0;
  }
  NVMEM_tError WriteArea(uint16_t offset, const void* buf, uint32_t len) override {
    if (size_t{offset} + len > m_bytes.size()) return BLOCKDEV_BAD_HANDLE_OR_RANGE;
    std::memcpy(m_bytes.data() + offset, buf, len);
    return 0;
  }

 private:
  std::vector<uint8_t>& m_bytes;
};

uint16_t word(const std::vector<uint8_t>& b, size_t at, bool bigEndian) {
  return bigEndian ? static_cast<uint16_t>((b[at] << 8) | b[at + 1]) : static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint8_t g_value[65536];
uint8_t g_back[65536];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool bigEndian = data[0] & 1;
  const uint8_t ops = data[1];
  size_t imageSize = size - 2;
  uint32_t areaSize = static_cast<uint32_t>(imageSize < 20 ? 20 : (imageSize > 4096 ? 4096 : imageSize));
  std::vector<uint8_t> bytes(areaSize, 0xFF);
  std::memcpy(bytes.data(), data + 2, imageSize < areaSize ? imageSize : areaSize);

  RamIo io(bytes);
  const uint16_t tag = word(bytes, areaSize - 16, bigEndian);
  DEV_NVMemoryArea_C area(io, areaSize, tag, bigEndian, 0);
  uint16_t c0 = 0, c1 = 0;
  NVMEM_tError a = area.VerifyHeader(0, c0);
  NVMEM_tError b = area.VerifyHeader(1, c1);
  uint16_t count = a == 0 ? c0 : b == 0 ? c1 : 0;
  if (a != 0 && b != 0 && (data[0] & 2)) count = word(bytes, areaSize - 12, bigEndian);
  area.SetCount(count);

  // Every slot the headers claim, and what it points at.
  for (uint16_t k = 0; k <= count && k < 80; ++k) {
    uint16_t ident = 0, offset = 0;
    if (area.GetStorageEntry(k, ident, offset) != 0 || ident == 0) continue;
    tNVResults entry;
    if (area.FindEntry(ident, entry) != 0) continue;
    (void)area.ReadParameter(ident, g_back, entry.length);
    (void)area.ReadParameterByOffset(ident, g_back, 1, 2, 2);
    (void)area.IsBlockChecksumValid(entry.offset, entry.length + 2u);
  }

  // Writes: an existing entry never spills into the directory or the headers, and a
  // value written reads back whole.
  const uint16_t idents[3] = {static_cast<uint16_t>(ops & 0x0F), 1, static_cast<uint16_t>(ops >> 4)};
  for (uint16_t ident : idents) {
    if (ident == 0) continue;
    tNVResults entry;
    uint32_t valueSize = (ops % 7) + 1;
    const bool existed = area.FindEntry(ident, entry) == 0;
    if (existed) valueSize = entry.length;
    for (uint32_t i = 0; i < valueSize; ++i) g_value[i] = static_cast<uint8_t>(i * 37 + ident);
    int32_t directory = static_cast<int32_t>(areaSize) - 20 - 4 * int32_t{area.Count()};
    std::vector<uint8_t> tail;
    if (existed && directory >= 0) tail.assign(bytes.begin() + directory, bytes.end());
    NVMEM_tError written = area.WriteParameter(ident, g_value, valueSize, false);
    if (existed && directory >= 0 && written == 0 && !std::equal(tail.begin(), tail.end(), bytes.begin() + directory))
      std::abort();
    if (written == 0) {
      if (area.ReadParameter(ident, g_back, valueSize) != 0) std::abort();
      if (std::memcmp(g_back, g_value, valueSize) != 0) std::abort();
    }
    (void)area.WriteParameterByOffset(ident, g_value, ops & 3, 2, 2, 4);
  }
  (void)area.InvalidateEntry(1);
  if (ops & 0x80) (void)area.Erase();
  return 0;
}
