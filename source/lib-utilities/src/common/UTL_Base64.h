#pragma once
// Base64 (RFC 4648 alphabet, '=' padding, no line breaks) into caller buffers, and the
// copy of one scalar between two cursor-walked byte buffers. Stateless.

#include <cstdint>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {

void UTL_NAME(BASE64_Initialize)(void);
// 1, or -1 when capacity cannot hold the text and its NUL. The needed length is
// stored in *outputLength even on -1.
[[nodiscard]] int32_t UTL_NAME(BASE64_Encode)(char* output, const uint8_t* input, uint32_t capacity,
                                              uint32_t inputLength, uint32_t* outputLength);
// 1, -1 when the output is too small, -2 when the input length is not a multiple of 4.
// Characters are not validated; no NUL is written.
[[nodiscard]] int32_t UTL_NAME(BASE64_Decode)(uint8_t* output, const char* input, uint32_t capacity,
                                              uint32_t inputLength, uint32_t* outputLength);

// A position in a byte buffer; the caller guarantees the room behind it.
typedef struct UTL_NAME(PACK_tCursor) {
  uint8_t* base;
  uint32_t position;
} UTL_NAME(PACK_tCursor);

// Reverses the bytes of a 2-, 4- or 8-byte value in place when swap is set.
void UTL_NAME(PACK_SwapEndiannessOfSimpleType)(bool swap, uint16_t size, void* value);
void UTL_NAME(PACK_CopyOfSimpleType)(UTL_NAME(PACK_tCursor) * destination, UTL_NAME(PACK_tCursor) * source, bool swap,
                                     uint16_t size);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_BASE64_Decode;
using ::UTL_BASE64_Encode;
using ::UTL_BASE64_Initialize;
using ::UTL_PACK_CopyOfSimpleType;
using ::UTL_PACK_SwapEndiannessOfSimpleType;
using ::UTL_PACK_tCursor;
}  // namespace Utilities
#endif
