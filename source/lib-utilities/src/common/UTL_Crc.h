#pragma once
// CRC engine for widths 1 to 32, driven by a configuration record.
// Stateless; any thread may call it.

#include <cstdint>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {

// Stored configuration and working copy in one. The predefined constants leave the
// two masks 0; only UTL_CRC_InitializeConfig (or UTL_CRC_Calculate) fills them, so
// never hand a predefined constant straight to the incremental functions.
typedef struct UTL_NAME(CRC_tConfig) {
  uint32_t width;
  uint32_t polynomial;  // normal form, without the x^width term
  bool reflectInput;
  uint32_t initialValue;
  bool reflectOutput;
  uint32_t finalXor;
  uint32_t topBitMask;
  uint32_t widthMask;
} UTL_NAME(CRC_tConfig);

// Final XOR 0: the results are the complement of the common CRC-32 (CRC-32/JAMCRC).
extern const UTL_NAME(CRC_tConfig) UTL_NAME(CRC_32_IEEE802_3_CFG);
extern const UTL_NAME(CRC_tConfig) UTL_NAME(CRC_16_CCITT_CFG);
extern const UTL_NAME(CRC_tConfig) UTL_NAME(CRC_8_CCITT_CFG);

void UTL_NAME(CRC_Initialize)(void);
// 1 when the working record was filled; 0 (record untouched) for a width above 32.
[[nodiscard]] int32_t UTL_NAME(CRC_InitializeConfig)(UTL_NAME(CRC_tConfig) * working,
                                                     const UTL_NAME(CRC_tConfig) * config);
uint32_t UTL_NAME(CRC_InitialValue)(const UTL_NAME(CRC_tConfig) * working);
uint32_t UTL_NAME(CRC_UpdateValue)(const UTL_NAME(CRC_tConfig) * working, uint32_t value, const void* data,
                                   uint32_t length);
uint32_t UTL_NAME(CRC_FinalizeValue)(const UTL_NAME(CRC_tConfig) * working, uint32_t value);
// CRC over buffer[offset] .. buffer[offset + length - 1]; 0 for a width above 32.
uint32_t UTL_NAME(CRC_Calculate)(const void* buffer, uint32_t offset, uint32_t length,
                                 const UTL_NAME(CRC_tConfig) * config);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_CRC_16_CCITT_CFG;
using ::UTL_CRC_32_IEEE802_3_CFG;
using ::UTL_CRC_8_CCITT_CFG;
using ::UTL_CRC_Calculate;
using ::UTL_CRC_FinalizeValue;
using ::UTL_CRC_Initialize;
using ::UTL_CRC_InitializeConfig;
using ::UTL_CRC_InitialValue;
using ::UTL_CRC_tConfig;
using ::UTL_CRC_UpdateValue;
}  // namespace Utilities
#endif
