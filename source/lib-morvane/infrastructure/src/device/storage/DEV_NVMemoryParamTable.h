#pragma once
// Where every ident lives: the built-in parameter table, searched from the first row
// to the last, the first match winning.

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

struct NVMEM_tParamEntry {
  uint16_t ident;
  NVMEM_tStorageId storageId;
  // Row key in the partition's table, and the name a type definition may be derived from.
  const char* key;
};

inline constexpr size_t NVMEM_PARAM_TABLE_ROWS = 339;

[[nodiscard]] const std::array<NVMEM_tParamEntry, NVMEM_PARAM_TABLE_ROWS>& NVMEM_ParamTable();

}  // namespace PlatformCore
