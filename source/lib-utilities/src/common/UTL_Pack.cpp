/*
 * Copies one basic value between two cursors, or swaps one in place, reversing its bytes when the
 * byte order differs.
 */
#include <cstring>

#include "common/UTL_Base64.h"

namespace {

// Other sizes keep their byte order even with swap set; this also keeps 0 away from reverse, where
// size - 1 would wrap to 65535.
bool swappable(uint16_t size) { return size == 2 || size == 4 || size == 8; }

void reverse(uint8_t* bytes, uint16_t size) {
  for (uint16_t i = 0, j = static_cast<uint16_t>(size - 1); i < j; ++i, --j) {
    const uint8_t t = bytes[i];
    bytes[i] = bytes[j];
    bytes[j] = t;
  }
}

}  // namespace

extern "C" {

void UTL_NAME(PACK_SwapEndiannessOfSimpleType)(bool swap, uint16_t size, void* value) {
  if (!swap || !swappable(size) || value == nullptr) return;
  reverse(static_cast<uint8_t*>(value), size);
}

void UTL_NAME(PACK_CopyOfSimpleType)(UTL_NAME(PACK_tCursor) * destination, UTL_NAME(PACK_tCursor) * source, bool swap,
                                     uint16_t size) {
  uint8_t* to = destination->base + destination->position;
  // memmove lets both cursors point into overlapping bytes.
  std::memmove(to, source->base + source->position, size);
  if (swap && swappable(size)) reverse(to, size);
  destination->position += size;
  source->position += size;
}

}  // extern "C"
