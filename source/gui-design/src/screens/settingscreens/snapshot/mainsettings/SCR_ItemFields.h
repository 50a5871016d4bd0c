#pragma once
// Field access of the main-settings snapshots: each item is held as its whole value
// buffer, and a field is copied in or out at its offset (the records' fields need not
// be aligned), so the bytes no accessor touches stay as stored. Texts are kept up to a
// width in bytes of UTF-8 and never cut inside a character. Private to the snapshot
// sources.

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_SnapshotFields.h"

namespace HMI::ItemFields {

using BalanceBusiness::BALTypes;

template <typename T>
T Get(const BALTypes& item, size_t at) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, item.bytes + at, sizeof value);
  return value;
}

template <typename T>
void Put(BALTypes& item, size_t at, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(item.bytes + at, &value, sizeof value);
}

// A stored switch: any non-zero byte is on.
inline bool Switch(const BALTypes& item, size_t at) { return item.bytes[at] != 0; }
inline void PutSwitch(BALTypes& item, size_t at, bool on) { item.bytes[at] = on ? 1 : 0; }

// The text of a field of width bytes, which need not be terminated.
inline std::string Text(const BALTypes& item, size_t at, size_t width) {
  const auto* field = reinterpret_cast<const char*>(item.bytes + at);
  return std::string(field, strnlen(field, width));
}

// Clears the whole field, so that nothing of a longer old text stays, and keeps at most
// keep bytes of the text (keep below width, so the field stays terminated).
inline void PutText(BALTypes& item, size_t at, size_t width, const std::string& text, size_t keep) {
  std::memset(item.bytes + at, 0, width);
  std::memcpy(item.bytes + at, text.data(), SnapshotFields::FitUtf8(text, keep < width ? keep : width - 1));
}

}  // namespace HMI::ItemFields
