#pragma once
// Reading fields of a stored history record by byte offset (little endian, as
// stored). Texts end at their first zero byte or at their field's end, whichever
// comes first: stored records are outside input.

#include <cstdint>
#include <cstring>
#include <string>

#include "balance/utils/UTL_HistoryRecords.h"

namespace BalanceBusiness::CHT_RecordFields {

template <typename T>
T At(const CFG_HistoryUnions_U& record, size_t offset) {
  T value{};
  static_assert(sizeof(CFG_HistoryUnions_U::bytes) >= sizeof(T));
  if (offset + sizeof(T) <= sizeof record.bytes) std::memcpy(&value, record.bytes + offset, sizeof(T));
  return value;
}

inline uint8_t U8(const CFG_HistoryUnions_U& record, size_t offset) { return At<uint8_t>(record, offset); }
inline uint32_t U32(const CFG_HistoryUnions_U& record, size_t offset) { return At<uint32_t>(record, offset); }
inline double F64(const CFG_HistoryUnions_U& record, size_t offset) { return At<double>(record, offset); }

inline std::string Text(const CFG_HistoryUnions_U& record, size_t offset, size_t length) {
  if (offset >= sizeof record.bytes) return {};
  if (length > sizeof record.bytes - offset) length = sizeof record.bytes - offset;
  const auto* start = reinterpret_cast<const char*>(record.bytes + offset);
  return std::string(start, strnlen(start, length));
}

}  // namespace BalanceBusiness::CHT_RecordFields
