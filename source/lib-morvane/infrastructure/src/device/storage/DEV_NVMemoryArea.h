#pragma once
// The non-volatile memory area format on one device range of S bytes (20 to 65536):
// data records grow up from offset 0, a directory of 4-byte slots grows down from
// S - 20, and two 8-byte header copies sit at S - 16 and S - 8. Every 16-bit word is
// little- or big-endian as the partition says; data bytes are stored unchanged.
//
// DEV_NVMemoryArea_C is a short-lived view of one area that DEV_NVMemoryManage_C builds
// per operation under its mutex; it holds no lock itself and allocates nothing. The
// area's bytes are outside input: every offset read from the directory is checked
// before anything is transferred through it.

#include <cstdint>

#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

// Result of an entry look-up or creation.
struct tNVResults {
  uint16_t ident{0};
  uint16_t offset{0};  // data offset: the checksum word, then the data
  uint16_t length{0};  // data bytes, always even
};

// Byte transfers at area offsets (0 to S - 1); results are block-device statuses.
class NVMEM_AreaIo_I {
 public:
  virtual ~NVMEM_AreaIo_I() = default;
  [[nodiscard]] virtual NVMEM_tError ReadArea(uint16_t offset, void* buf, uint32_t len) = 0;
  [[nodiscard]] virtual NVMEM_tError WriteArea(uint16_t offset, const void* buf, uint32_t len) = 0;
};

inline constexpr uint16_t NVMEM_DATA_CHECKSUM_SEED = 0x504D;
inline constexpr uint16_t NVMEM_HEADER_CHECK_SEED = 0x515A;
inline constexpr uint16_t NVMEM_INVALID_IDENT = 0xFFFE;
inline constexpr uint32_t NVMEM_MIN_AREA_SIZE = 20;  // two header copies and the terminator slot
inline constexpr uint32_t NVMEM_MAX_AREA_SIZE = 65536;

// The record checksum: the seed plus every byte taken as unsigned, modulo 65536.
[[nodiscard]] uint16_t NVMEM_AddToChecksum(uint16_t sum, const uint8_t* data, uint32_t len);

class DEV_NVMemoryArea_C {
 public:
  DEV_NVMemoryArea_C(NVMEM_AreaIo_I& io, uint32_t size, uint16_t tag, bool bigEndian, uint16_t count)
      : m_io(io), m_size(size), m_tag(tag), m_bigEndian(bigEndian), m_count(count) {}

  [[nodiscard]] static bool IsUsableSize(uint32_t size) {
    return size >= NVMEM_MIN_AREA_SIZE && size <= NVMEM_MAX_AREA_SIZE;
  }
  [[nodiscard]] uint16_t Count() const { return m_count; }
  void SetCount(uint16_t count) { m_count = count; }

  // copy 0 is the header at S - 16, copy 1 the one at S - 8.
  [[nodiscard]] NVMEM_tError VerifyHeader(int copy, uint16_t& countOut);
  [[nodiscard]] NVMEM_tError StoreHeader(int copy);
  [[nodiscard]] NVMEM_tError InvalidateHeader(int copy);

  [[nodiscard]] NVMEM_tError FindEntry(uint16_t ident, tNVResults& results);
  // results.ident and results.length in, results.offset out; the count grows by one.
  [[nodiscard]] NVMEM_tError AddEntry(tNVResults& results);
  [[nodiscard]] NVMEM_tError InvalidateEntry(uint16_t ident);
  // Slot k, k = count giving the terminator.
  [[nodiscard]] NVMEM_tError GetStorageEntry(uint16_t k, uint16_t& identOut, uint16_t& offsetOut);

  [[nodiscard]] NVMEM_tError WriteParameter(uint16_t ident, const void* src, uint32_t size, bool corrupt);
  [[nodiscard]] NVMEM_tError ReadParameter(uint16_t ident, void* dst, uint32_t size);
  [[nodiscard]] NVMEM_tError ReadParameterByOffset(uint16_t ident, void* dst, uint32_t index, uint32_t count,
                                                   uint32_t elemSize);
  [[nodiscard]] NVMEM_tError WriteParameterByOffset(uint16_t ident, const void* src, uint32_t index, uint32_t count,
                                                    uint32_t elemSize, uint32_t total);
  // Empties the directory and rewrites both headers; the data region is kept.
  [[nodiscard]] NVMEM_tError Erase();
  [[nodiscard]] NVMEM_tError IsBlockChecksumValid(uint16_t offset, uint32_t length);

 private:
  [[nodiscard]] uint16_t headerOffset(int copy) const;
  // Offset of the terminator slot, or -1 when the directory would reach below 0.
  [[nodiscard]] int32_t terminatorOffset() const;
  [[nodiscard]] NVMEM_tError readWord(uint32_t offset, uint16_t& value);
  [[nodiscard]] NVMEM_tError writeWord(uint32_t offset, uint16_t value);
  [[nodiscard]] NVMEM_tError writeWords(uint32_t offset, const uint16_t* words, unsigned n);
  // Finds the slot of ident among the count entries; slotOut is its offset.
  [[nodiscard]] NVMEM_tError findSlot(uint16_t ident, uint32_t& slotOut);
  [[nodiscard]] NVMEM_tError rangeOf(uint16_t ident, uint32_t index, uint32_t count, uint32_t elemSize,
                                     uint32_t& offsetOut);
  void put16(uint8_t* out, uint16_t value) const;
  [[nodiscard]] uint16_t get16(const uint8_t* in) const;

  NVMEM_AreaIo_I& m_io;
  uint32_t m_size;
  uint16_t m_tag;
  bool m_bigEndian;
  uint16_t m_count;
};

}  // namespace PlatformCore
