#include "device/storage/DEV_NVMemoryArea.h"

#include <algorithm>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_NVMemoryArea";
constexpr uint8_t kPadByte = 0x00;      // follows a value of odd size; counted in the checksum
constexpr uint32_t kSlotsPerRead = 32;  // directory slots read per transfer
constexpr uint32_t kChunk = 32;         // bytes per read of a block checksum test

uint16_t at16(uint32_t offset) { return static_cast<uint16_t>(offset & 0xFFFF); }
uint32_t even(uint32_t length) { return length + (length & 1u); }
}  // namespace

// Kept apart on purpose: the one place that knows the record checksum.
uint16_t NVMEM_AddToChecksum(uint16_t sum, const uint8_t* data, uint32_t len) {
  uint32_t total = sum;
  for (uint32_t i = 0; i < len; ++i) total += data[i];
  return static_cast<uint16_t>(total);
}

void DEV_NVMemoryArea_C::put16(uint8_t* out, uint16_t value) const {
  if (m_bigEndian) {
    out[0] = static_cast<uint8_t>(value >> 8);
    out[1] = static_cast<uint8_t>(value);
  } else {
    out[0] = static_cast<uint8_t>(value);
    out[1] = static_cast<uint8_t>(value >> 8);
  }
}

uint16_t DEV_NVMemoryArea_C::get16(const uint8_t* in) const {
  return m_bigEndian ? static_cast<uint16_t>((in[0] << 8) | in[1]) : static_cast<uint16_t>(in[0] | (in[1] << 8));
}

uint16_t DEV_NVMemoryArea_C::headerOffset(int copy) const { return at16(m_size - (copy == 0 ? 16u : 8u)); }

int32_t DEV_NVMemoryArea_C::terminatorOffset() const {
  int64_t t = int64_t{m_size} - 20 - 4 * int64_t{m_count};
  return t < 0 ? -1 : static_cast<int32_t>(t);
}

NVMEM_tError DEV_NVMemoryArea_C::readWord(uint32_t offset, uint16_t& value) {
  uint8_t raw[2];
  NVMEM_tError result = m_io.ReadArea(at16(offset), raw, 2);
  value = result == NVMEM_OK ? get16(raw) : 0;
  return result;
}

NVMEM_tError DEV_NVMemoryArea_C::writeWord(uint32_t offset, uint16_t value) { return writeWords(offset, &value, 1); }

NVMEM_tError DEV_NVMemoryArea_C::writeWords(uint32_t offset, const uint16_t* words, unsigned n) {
  uint8_t raw[8];
  for (unsigned i = 0; i < n; ++i) put16(raw + 2 * i, words[i]);
  return m_io.WriteArea(at16(offset), raw, 2 * n);
}

NVMEM_tError DEV_NVMemoryArea_C::VerifyHeader(int copy, uint16_t& countOut) {
  uint8_t raw[8];
  NVMEM_tError result = m_io.ReadArea(headerOffset(copy), raw, sizeof raw);
  if (result != NVMEM_OK) return result;
  uint16_t tag = get16(raw), size = get16(raw + 2), count = get16(raw + 4), check = get16(raw + 6);
  if (tag == m_tag && size == at16(m_size) &&
      check == static_cast<uint16_t>(tag + size + count + NVMEM_HEADER_CHECK_SEED)) {
    countOut = count;
    return NVMEM_OK;
  }
  return NVMEM_ERR_HEADER;
}

NVMEM_tError DEV_NVMemoryArea_C::StoreHeader(int copy) {
  uint16_t size = at16(m_size);
  const uint16_t words[4] = {m_tag, size, m_count,
                             static_cast<uint16_t>(m_tag + size + m_count + NVMEM_HEADER_CHECK_SEED)};
  return writeWords(headerOffset(copy), words, 4);
}

NVMEM_tError DEV_NVMemoryArea_C::InvalidateHeader(int copy) {
  const uint8_t zeros[8] = {};
  return m_io.WriteArea(headerOffset(copy), zeros, sizeof zeros);
}

// Looks only at the count entries, not at the terminator slot: after a cut between
// writing a new slot and its headers, the terminator position holds a slot that the
// headers do not count, and it must stay invisible until the entry is added again.
NVMEM_tError DEV_NVMemoryArea_C::findSlot(uint16_t ident, uint32_t& slotOut) {
  if (terminatorOffset() < 0) return NVMEM_ERR_NOT_FOUND;
  uint8_t raw[4 * kSlotsPerRead];
  for (uint32_t first = 0; first < m_count; first += kSlotsPerRead) {
    uint32_t n = std::min<uint32_t>(kSlotsPerRead, m_count - first);
    uint32_t lowest = m_size - 20 - 4 * (first + n - 1);
    NVMEM_tError result = m_io.ReadArea(at16(lowest), raw, 4 * n);
    if (result != NVMEM_OK) return result;
    for (uint32_t j = 0; j < n; ++j) {
      uint32_t inBuffer = 4 * (n - 1 - j);
      if (get16(raw + inBuffer) == ident) {
        slotOut = lowest + inBuffer;
        return NVMEM_OK;
      }
    }
  }
  return NVMEM_ERR_NOT_FOUND;
}

NVMEM_tError DEV_NVMemoryArea_C::FindEntry(uint16_t ident, tNVResults& results) {
  uint32_t slot = 0;
  NVMEM_tError result = findSlot(ident, slot);
  if (result != NVMEM_OK) return result;
  // The next slot's offset word sits just below this slot.
  uint8_t raw[6];
  result = m_io.ReadArea(at16(slot - 2), raw, sizeof raw);
  if (result != NVMEM_OK) return result;
  uint16_t next = get16(raw), offset = get16(raw + 4);
  uint32_t dataEnd = static_cast<uint32_t>(terminatorOffset());
  if (uint32_t{next} < uint32_t{offset} + 2 || next > dataEnd) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVMem entry %u: damaged directory slot (offset %u, next %u, directory at %u)", ident,
                                 offset, next, dataEnd);
    return NVMEM_ERR_CHECKSUM;
  }
  results.ident = ident;
  results.offset = offset;
  results.length = static_cast<uint16_t>(next - offset - 2);
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryArea_C::AddEntry(tNVResults& results) {
  uint32_t length = even(results.length);
  int32_t t = terminatorOffset();
  if (t < 4) return NVMEM_ERR_FULL;
  uint16_t freeOffset = 0;
  NVMEM_tError result = readWord(static_cast<uint32_t>(t) + 2, freeOffset);
  if (result != NVMEM_OK) return result;
  if (int64_t{freeOffset} + length + 1 >= int64_t{t} - 4) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVMem area %u full: entry %u of %u bytes at %u, directory at %d", m_tag,
                                 results.ident, length, freeOffset, t);
    return NVMEM_ERR_FULL;
  }
  // New terminator first, then the slot over the old terminator, then the headers
  // (copy 1 before copy 0): a cut at any point leaves an area that opens.
  const uint16_t terminator[2] = {0, static_cast<uint16_t>(freeOffset + length + 2)};
  result = writeWords(static_cast<uint32_t>(t) - 4, terminator, 2);
  if (result != NVMEM_OK) return result;
  const uint16_t slot[2] = {results.ident, freeOffset};
  result = writeWords(static_cast<uint32_t>(t), slot, 2);
  if (result != NVMEM_OK) return result;
  const uint16_t before = m_count;
  m_count = static_cast<uint16_t>(m_count + 1);
  result = StoreHeader(1);
  if (result == NVMEM_OK) result = StoreHeader(0);
  if (result != NVMEM_OK) {
    // Start-up would take copy 0's count: keep the same view now.
    m_count = before;
    return result;
  }
  results.offset = freeOffset;
  results.length = static_cast<uint16_t>(length);
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryArea_C::InvalidateEntry(uint16_t ident) {
  uint32_t slot = 0;
  NVMEM_tError result = findSlot(ident, slot);
  if (result != NVMEM_OK) return result;
  return writeWord(slot, NVMEM_INVALID_IDENT);
}

NVMEM_tError DEV_NVMemoryArea_C::GetStorageEntry(uint16_t k, uint16_t& identOut, uint16_t& offsetOut) {
  identOut = 0;
  offsetOut = 0;
  if (k > m_count || terminatorOffset() < 0) return NVMEM_ERR_NOT_FOUND;
  uint8_t raw[4];
  NVMEM_tError result = m_io.ReadArea(at16(m_size - 20 - 4u * k), raw, sizeof raw);
  if (result != NVMEM_OK) return result;
  identOut = get16(raw);
  offsetOut = get16(raw + 2);
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryArea_C::WriteParameter(uint16_t ident, const void* src, uint32_t size, bool corrupt) {
  if (size > 0xFFFF) return NVMEM_ERR_FULL;  // no area holds it
  const uint32_t length = even(size);
  tNVResults entry;
  NVMEM_tError result = FindEntry(ident, entry);
  if (result == NVMEM_ERR_NOT_FOUND) {
    entry.ident = ident;
    entry.length = static_cast<uint16_t>(size);  // AddEntry makes it even
    result = AddEntry(entry);
  } else if (result == NVMEM_OK && entry.length != length) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVMem entry %u holds %u bytes, not %u",
                                 ident, entry.length, length);
    result = NVMEM_ERR_LENGTH;
  }
  if (result != NVMEM_OK) return result;

  const auto* bytes = static_cast<const uint8_t*>(src);
  uint16_t checksum = NVMEM_AddToChecksum(NVMEM_DATA_CHECKSUM_SEED, bytes, size);
  if (size & 1u) checksum = NVMEM_AddToChecksum(checksum, &kPadByte, 1);
  if (corrupt) checksum = static_cast<uint16_t>(checksum + 1);
  // Data first, checksum word last: a cut in between reads back as a checksum error.
  if (size > 0) result = m_io.WriteArea(at16(entry.offset + 2u), bytes, size);
  if (result == NVMEM_OK && (size & 1u)) result = m_io.WriteArea(at16(entry.offset + 2u + size), &kPadByte, 1);
  if (result == NVMEM_OK) result = writeWord(entry.offset, checksum);
  return result;
}

NVMEM_tError DEV_NVMemoryArea_C::ReadParameter(uint16_t ident, void* dst, uint32_t size) {
  if (size > 0xFFFF) return NVMEM_ERR_LENGTH;
  tNVResults entry;
  NVMEM_tError result = FindEntry(ident, entry);
  if (result != NVMEM_OK) return result;
  if (entry.length != even(size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVMem entry %u holds %u bytes, not %u",
                                 ident, entry.length, even(size));
    return NVMEM_ERR_LENGTH;
  }
  uint16_t stored = 0;
  result = readWord(entry.offset, stored);
  if (result == NVMEM_OK && size > 0) result = m_io.ReadArea(at16(entry.offset + 2u), dst, size);
  if (result != NVMEM_OK) return result;
  uint16_t checksum = NVMEM_AddToChecksum(NVMEM_DATA_CHECKSUM_SEED, static_cast<const uint8_t*>(dst), size);
  if (size & 1u) {
    uint8_t pad = 0;
    result = m_io.ReadArea(at16(entry.offset + 2u + size), &pad, 1);
    if (result != NVMEM_OK) return result;
    checksum = NVMEM_AddToChecksum(checksum, &pad, 1);
  }
  if (checksum != stored) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVMem entry %u: checksum error", ident);
    return NVMEM_ERR_CHECKSUM;
  }
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryArea_C::rangeOf(uint16_t ident, uint32_t index, uint32_t count, uint32_t elemSize,
                                         uint32_t& offsetOut) {
  tNVResults entry;
  NVMEM_tError result = FindEntry(ident, entry);
  if (result != NVMEM_OK) return result;
  uint64_t start = uint64_t{index} * elemSize, bytes = uint64_t{count} * elemSize;
  if (start + bytes > entry.length) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVMem entry %u: elements %u+%u of %u bytes beyond its %u bytes", ident, index, count,
                                 elemSize, entry.length);
    return NVMEM_ERR_LENGTH;
  }
  offsetOut = entry.offset + 2u + static_cast<uint32_t>(start);
  return NVMEM_OK;
}

NVMEM_tError DEV_NVMemoryArea_C::ReadParameterByOffset(uint16_t ident, void* dst, uint32_t index, uint32_t count,
                                                       uint32_t elemSize) {
  uint32_t offset = 0;
  NVMEM_tError result = rangeOf(ident, index, count, elemSize, offset);
  if (result != NVMEM_OK || count * elemSize == 0) return result;
  return m_io.ReadArea(at16(offset), dst, count * elemSize);
}

NVMEM_tError DEV_NVMemoryArea_C::WriteParameterByOffset(uint16_t ident, const void* src, uint32_t index, uint32_t count,
                                                        uint32_t elemSize, uint32_t total) {
  tNVResults entry;
  NVMEM_tError result = FindEntry(ident, entry);
  if (result == NVMEM_ERR_NOT_FOUND) {
    uint64_t length = uint64_t{elemSize} * total;
    if (length > 0xFFFF) return NVMEM_ERR_FULL;
    entry.ident = ident;
    entry.length = static_cast<uint16_t>(length);
    result = AddEntry(entry);
  }
  if (result != NVMEM_OK) return result;
  uint32_t offset = 0;
  result = rangeOf(ident, index, count, elemSize, offset);
  if (result != NVMEM_OK || count * elemSize == 0) return result;
  return m_io.WriteArea(at16(offset), src, count * elemSize);
}

NVMEM_tError DEV_NVMemoryArea_C::Erase() {
  m_count = 0;
  NVMEM_tError result = InvalidateHeader(1);
  if (result == NVMEM_OK) result = InvalidateHeader(0);
  if (result == NVMEM_OK) {
    const uint16_t terminator[2] = {0, 0};
    result = writeWords(m_size - 20, terminator, 2);
  }
  if (result == NVMEM_OK) result = StoreHeader(1);
  if (result == NVMEM_OK) result = StoreHeader(0);
  return result;
}

NVMEM_tError DEV_NVMemoryArea_C::IsBlockChecksumValid(uint16_t offset, uint32_t length) {
  uint16_t remaining = 0;
  NVMEM_tError result = readWord(offset, remaining);
  if (result != NVMEM_OK) return result;
  const uint32_t dataBytes = even(length) > 2 ? even(length) - 2 : 0;
  uint8_t chunk[kChunk];
  uint16_t sum = NVMEM_DATA_CHECKSUM_SEED;
  for (uint32_t done = 0; done < dataBytes;) {
    uint32_t n = std::min(kChunk, dataBytes - done);
    result = m_io.ReadArea(at16(offset + 2u + done), chunk, n);
    if (result != NVMEM_OK) return result;
    sum = NVMEM_AddToChecksum(sum, chunk, n);
    done += n;
  }
  return sum == remaining ? NVMEM_OK : NVMEM_ERR_CHECKSUM;
}

}  // namespace PlatformCore
