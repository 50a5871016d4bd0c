/*
 * Reads a result series from the store and freezes it in memory, so that later readers see one
 * unchanging state and set of entries. Take looks up the series for a publish type, copies its
 * state through the given reader, then copies as many entries as that state announces. The
 * snapshot answers ReadState and ReadEntry from these copies and does not go back to the store.
 */
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"

#include <algorithm>
#include <cstring>

#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"

namespace BalanceBusiness {
namespace {

constexpr uint16_t kMaxEntries = 999;

struct Series {
  uint32_t publishType;
  uint16_t state;
  uint16_t array;  // 0: the entries are not read
  size_t entrySize;
};
// The entry size must equal the size the store reports for the item. PUB_QtvStoreReader_C refuses
// any other size, and the snapshot would then hold the state but no entries.
constexpr Series kSeries[] = {
    {PUB_TYPE_FORMULATION_RESULT, 51404, 51504, 4712},
    {PUB_TYPE_TOTALING_RESULT, 51407, 51507, 4864},
    {PUB_TYPE_DIFFERENTIAL_RESULT, 51408, 0, 0},
};

}  // namespace

// Byte 0 tells whether the series is open and bytes 2 and 3 hold the count, copied with memcpy
// because the address need not be aligned. A count of 1200 is cut to 999; an open series with
// count 0 is reported as not open.
bool PUB_QtvSeriesReader_I::SeriesOpen(const BALTypes& state, uint16_t& count) {
  count = 0;
  if (state.bytes[0] == 0) return false;
  std::memcpy(&count, state.bytes + 2, sizeof count);
  count = std::min(count, kMaxEntries);
  return count != 0;
}

bool PUB_QtvStoreReader_C::ReadState(uint16_t id, BALTypes& state) const {
  uint32_t len = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, state, len)) return true;
  // A failed read leaves zeros, which SeriesOpen takes for a closed series.
  std::memset(state.bytes, 0, sizeof state.bytes);
  return false;
}

bool PUB_QtvStoreReader_C::ReadEntry(uint16_t id, uint16_t index, uint8_t* entry, size_t size) const {
  // The store writes a whole entry of the item: only into a buffer that holds one.
  if (!SYS_MemStorageMngr_C::IsArrayItem(id) || SYS_MemStorageMngr_C::GetNVUserDataSize(id) != size) return false;
  return SYS_MemStorageMngr_C::Instance()->ReadNVUserData(id, entry, index, 1) == 1;
}

bool PUB_QtvStoreReader_C::ReadEntries(uint16_t id, uint16_t count, uint8_t* entries, size_t size) const {
  if (!SYS_MemStorageMngr_C::IsArrayItem(id) || SYS_MemStorageMngr_C::GetNVUserDataSize(id) != size) return false;
  uint16_t read = 0;
  // A short read counts as a failure, which sends Take to its entry-by-entry path.
  return SYS_MemStorageMngr_C::Instance()->ReadNVUserData(id, entries, 0, count, read) == 1 && read == count;
}

const PUB_QtvStoreReader_C& PUB_QtvStoreReader_C::Instance() {
  static const PUB_QtvStoreReader_C reader;
  return reader;
}

std::shared_ptr<const PUB_QtvSeriesSnapshot_C> PUB_QtvSeriesSnapshot_C::Take(uint32_t publishType,
                                                                             const PUB_QtvSeriesReader_I& from) {
  const Series* series = nullptr;
  for (const Series& s : kSeries)
    if (s.publishType == publishType) series = &s;
  // Null means the publish type has no series; a state that could not be read still gives a
  // snapshot, whose ReadState then returns false.
  if (series == nullptr) return nullptr;
  auto snapshot = std::make_shared<PUB_QtvSeriesSnapshot_C>();
  snapshot->m_stateId = series->state;
  snapshot->m_state = std::make_unique<BALTypes>();
  snapshot->m_stateRead = from.ReadState(series->state, *snapshot->m_state);
  snapshot->m_arrayId = series->array;
  snapshot->m_entrySize = series->entrySize;
  uint16_t count = 0;
  if (!snapshot->m_stateRead || series->array == 0 || !SeriesOpen(*snapshot->m_state, count)) return snapshot;
  // Sized for all entries before reading, since the readers write straight into this buffer: 3
  // entries of 4712 bytes take 14136.
  snapshot->m_entries.resize(count * series->entrySize);
  // One read of the whole series where the reader can: a 999-sample series is 4.9 MB.
  if (from.ReadEntries(series->array, count, snapshot->m_entries.data(), series->entrySize)) {
    snapshot->m_count = count;
    return snapshot;
  }
  for (uint16_t i = 0; i < count; ++i) {
    // Entries are saved before their count: a missing one ends the series there.
    if (!from.ReadEntry(series->array, i, snapshot->m_entries.data() + i * series->entrySize, series->entrySize)) break;
    snapshot->m_count = i + 1u;
  }
  // Cuts off what was not read, including remains of the failed bulk read. If the third entry of
  // three is missing, 2 entries and 9424 bytes stay.
  snapshot->m_entries.resize(snapshot->m_count * series->entrySize);
  return snapshot;
}

bool PUB_QtvSeriesSnapshot_C::ReadState(uint16_t id, BALTypes& state) const {
  if (id != m_stateId || !m_stateRead) {
    std::memset(state.bytes, 0, sizeof state.bytes);
    return false;
  }
  std::memcpy(state.bytes, m_state->bytes, sizeof state.bytes);
  return true;
}

// Fits the entry to the caller's size: asking for 4864 bytes of a 4712-byte entry leaves the last
// 152 zero, and a smaller size gets only the beginning. On a wrong id or index the buffer is not
// touched.
bool PUB_QtvSeriesSnapshot_C::ReadEntry(uint16_t id, uint16_t index, uint8_t* entry, size_t size) const {
  if (id != m_arrayId || index >= m_count) return false;
  std::memset(entry, 0, size);
  std::memcpy(entry, m_entries.data() + index * m_entrySize, std::min(size, m_entrySize));
  return true;
}

}  // namespace BalanceBusiness
