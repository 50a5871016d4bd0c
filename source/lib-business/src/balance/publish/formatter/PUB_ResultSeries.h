#pragma once
// The samples of a published series result as the result files read them: the list
// handed over with the result (the copy of the series the application published), or,
// for a result that carries none, the application's stored series: its state record
// (open flag at byte 0, the number of stored samples at byte 2), then one entry at a
// time into a cleared buffer, at most 999 entries, ending with a WARN line at a read the
// store refuses, so that no sample is taken twice.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "balance/applications/APP_ApplicationRecords.h"

namespace BalanceBusiness {

// Where an application keeps its series: the state record and the sample array.
struct PUB_SeriesStore_ST {
  uint16_t state;
  uint16_t entries;
};

inline constexpr uint16_t kPubMaxSeriesSamples = 999;

// The number of stored samples the state record gives; 0 when the series is closed or
// the record cannot be read.
uint16_t PUB_StoredSeriesCount(uint16_t state);
// Stored entry index as the record it is (size bytes, the rest of a larger element cut);
// false when the store refuses the read.
bool PUB_ReadStoredSeriesEntry(uint16_t entries, uint16_t index, void* entry, size_t size);
void PUB_WarnUnreadableSeriesEntry(uint16_t index);

template <typename Entry>
bool PUB_ReadSeriesEntry(uint16_t entries, uint16_t index, Entry& entry) {
  static_assert(std::is_trivially_copyable_v<Entry>);
  return PUB_ReadStoredSeriesEntry(entries, index, &entry, sizeof entry);
}
// Formulation and density store their samples in layouts of their own.
bool PUB_ReadSeriesEntry(uint16_t entries, uint16_t index, ADP_FormulationSamples_ST& entry);
bool PUB_ReadSeriesEntry(uint16_t entries, uint16_t index, ADP_DensitySamples_ST& entry);

// Calls each(entry, index) for every sample of the series, in order, until it returns
// false; returns how many it was called for.
template <typename Entry, typename Each>
uint16_t PUB_ForEachSeriesSample(const void* list, uint16_t listCount, PUB_SeriesStore_ST store, Each&& each) {
  if (list != nullptr) {
    const auto* entries = static_cast<const Entry*>(list);
    const uint16_t n = std::min(listCount, kPubMaxSeriesSamples);
    for (uint16_t i = 0; i < n; ++i)
      if (!each(entries[i], i)) return static_cast<uint16_t>(i + 1);
    return n;
  }
  const uint16_t count = std::min(PUB_StoredSeriesCount(store.state), kPubMaxSeriesSamples);
  auto entry = std::make_unique<Entry>();
  for (uint16_t i = 0; i < count; ++i) {
    if (!PUB_ReadSeriesEntry(store.entries, i, *entry)) {
      PUB_WarnUnreadableSeriesEntry(i);
      return i;
    }
    if (!each(static_cast<const Entry&>(*entry), i)) return static_cast<uint16_t>(i + 1);
  }
  return count;
}

}  // namespace BalanceBusiness
