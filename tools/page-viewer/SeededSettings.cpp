/*
 * Overlays seeded bytes on the real setting access: seed and seedLeveling fill the maps and the
 * tilt record, and each read override looks there first and falls back to the base class when
 * nothing is seeded. Seeds must be in place before the reads that should see them.
 */
#include "SeededSettings.h"

#include <algorithm>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace Viewer {

namespace {

bool Put(std::vector<uint8_t>& record, size_t size, size_t offset, const QByteArray& bytes) {
  const auto length = static_cast<size_t>(bytes.size());
  // Testing the offset first keeps size - offset from wrapping. With size 10 and offset 8, two
  // bytes fit and three are refused.
  if (offset > size || length > size - offset) return false;
  // The record only grows, and a gap before the offset is filled with zeros, so several seeds can
  // build up one record in any order.
  if (record.size() < offset + length) record.resize(offset + length);
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
  return true;
}

}  // namespace

bool SeededSettings::seed(uint16_t id, int index, size_t offset, const QByteArray& bytes) {
  if (index < 0) return Put(m_items[id], sizeof(BalanceBusiness::BALTypes::bytes), offset, bytes);
  // The map key holds the index in 16 bits; a larger one would be cut to another entry's index.
  if (index > 0xFFFF) return false;
  return Put(m_entries[{id, static_cast<uint16_t>(index)}], sizeof(BalanceBusiness::BALArrayTypes::bytes), offset,
             bytes);
}

int SeededSettings::GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) {
  const auto item = m_items.find(id);
  if (item == m_items.end()) return IMP_SettingAccess_C::GetUserSettingData(id, value);
  std::memset(value.bytes, 0, sizeof value.bytes);
  // The copy cannot overrun, since seed bounds each record by the size of this same buffer.
  if (!item->second.empty()) std::memcpy(value.bytes, item->second.data(), item->second.size());
  return 1;
}

bool SeededSettings::IsCommunicationActive() {
  constexpr uint16_t kGeneral = 60027;
  constexpr size_t kCommunication = 12;
  const auto item = m_items.find(kGeneral);
  if (item == m_items.end()) return IMP_SettingAccess_C::IsCommunicationActive();
  // A seeded record too short to reach this byte counts as inactive, matching the zeros
  // GetUserSettingData returns there.
  return item->second.size() > kCommunication && item->second[kCommunication] != 0;
}

int SeededSettings::GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries,
                                           unsigned short offset, unsigned short count) {
  bool seeded = false;
  // One seeded entry claims the whole array: its other entries then read as zeros, not as the real
  // values.
  for (const auto& [key, bytes] : m_entries) seeded = seeded || key.first == id;
  if (!seeded) return IMP_SettingAccess_C::GetSettingDataByOffset(id, entries, offset, count);
  if (entries == nullptr) return 0;
  for (unsigned short k = 0; k < count; ++k) {
    std::memset(entries[k].bytes, 0, sizeof entries[k].bytes);
    // Slot k answers array index offset + k, so with offset 10 a seed at index 11 lands in
    // entries[1].
    const auto entry = m_entries.find({id, static_cast<uint16_t>(offset + k)});
    if (entry != m_entries.end() && !entry->second.empty())
      std::memcpy(entries[k].bytes, entry->second.data(), entry->second.size());
  }
  return 1;
}

bool SeededSettings::GetLevelingData(unsigned char* buffer) {
  if (m_leveling.isEmpty()) return IMP_SettingAccess_C::GetLevelingData(buffer);
  if (buffer == nullptr) return false;
  // seedLeveling pads or cuts the record to 7 bytes, so the buffer must hold at least that many.
  std::memcpy(buffer, m_leveling.constData(), static_cast<size_t>(m_leveling.size()));
  return true;
}

uint32_t SeededSettings::GetLevelingHardwareStatus() {
  return m_leveling.isEmpty() ? IMP_SettingAccess_C::GetLevelingHardwareStatus() : 1u;
}

}  // namespace Viewer
