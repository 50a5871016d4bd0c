#pragma once
// The measurement series the counting applications share: the list of stored sample
// copies, the statistics over the included ones, removal of the last sample, the backup
// of each sample and of the series record in user data, the restore after a power cut
// and the 999-sample limit. Each application keeps its own state machine and decides
// which samples enter the statistics; the series only keeps the marks consistent.
//
// Order of writing: a sample's element is written before the series record that counts
// it, so a restart never counts a sample that is not there. The caller holds the
// application's lock around every call.

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_SampleResult.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Clock.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

// What one stored sample gives the statistics: the value counted (weight in the main
// unit, pieces, ...), its range, and the weight kept beside it.
struct APP_SeriesValue_ST {
  double value{0};
  uint16_t range{0};
  double lastWeight{0};
};

// The series record as the series applications store it.
struct APP_SeriesRecord_ST {
  static constexpr size_t kActive = 0;
  static constexpr size_t kCount = 2;
  static constexpr size_t kIds = 4;
  static constexpr size_t kTimes = 3628;
  static constexpr size_t kProfile = 3652;

  bool active{false};
  uint16_t count{0};
  APP_AppIdentificationsData_ST ids{};
  Utilities::SYS_Clock_ST times[3]{};
  CFG_Tolerance_Profile_ST profile{};
  double total{0};  // only where the store has a total
};

// Where a series lives in user data. Most series records keep the profile right after
// the task times; one that also keeps a total (a double) has both further on.
struct APP_SeriesStore_ST {
  uint16_t seriesRecord;    // the series record: valid, count, ids, start stamps, profile
  uint16_t sampleElements;  // array item, element i holding sample i+1
  uint16_t partition;       // erased when the series ends
  size_t totalAt{0};        // 0: the record keeps no total
  size_t profileAt{APP_SeriesRecord_ST::kProfile};
};

// Record: the stored sample (with its `excluded` mark). ValueOf: a callable giving the
// APP_SeriesValue_ST of a record.
template <typename Record, typename ValueOf>
class APP_SeriesSkeleton_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  APP_SeriesSkeleton_C(APP_SeriesStore_ST store, ValueOf valueOf, const char* source)
      : m_store(store), m_valueOf(valueOf), m_source(source) {}

  uint16_t Count() const { return static_cast<uint16_t>(m_list.size()); }
  bool Empty() const { return m_list.empty(); }
  bool Full() const { return m_list.size() >= kMaxSamples; }
  const std::vector<Record>& List() const { return m_list; }
  UTL_SampleResult_C& Statistics() { return m_statistics; }
  const UTL_SampleResult_C& Statistics() const { return m_statistics; }

  // The list and the statistics emptied; nothing stored changes.
  void Clear() {
    m_snapshot.reset();
    m_list.clear();
    m_statistics.RemoveAllSamples();
  }

  // The sample enters the statistics and is marked included; false (marked excluded)
  // when the statistics are full.
  bool Include(Record& sample) {
    const APP_SeriesValue_ST v = m_valueOf(sample);
    sample.excluded = 0;
    if (!m_statistics.AddSample({v.value, v.range}, v.lastWeight)) {
      sample.excluded = 1;
      return false;
    }
    return true;
  }
  static void Exclude(Record& sample) { sample.excluded = 1; }

  // The sample is written to its element, then appended to the list. The caller writes
  // the series record afterwards. false when the series is full.
  bool Append(const Record& sample) { return Append(sample, Count()); }
  // The same with the element given: an application that skips unreadable elements on
  // restore counts stored elements apart from the list.
  bool Append(const Record& sample, uint16_t index) {
    if (Full()) return false;
    if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(m_store.sampleElements, &sample, index, 1, sizeof sample,
                                                          false) != 1)
      Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "sample backup not written");
    m_snapshot.reset();
    m_list.push_back(sample);
    return true;
  }

  // Removes the last sample; an included one leaves the statistics, and when it was the
  // maximum or minimum the new one is searched among the included samples left. false
  // without samples.
  bool DeleteLast(bool statisticsOn) {
    if (m_list.empty()) return false;
    const Record removed = m_list.back();
    m_snapshot.reset();
    m_list.pop_back();
    if (!statisticsOn || removed.excluded != 0) return true;
    const double value = m_valueOf(removed).value;
    APP_AppStatisticWeight_ST max{};
    APP_AppStatisticWeight_ST min{};
    (void)m_statistics.GetMaximum(max);
    (void)m_statistics.GetMinimum(min);
    m_statistics.RemoveGivingSample(value);
    bool found = false;
    APP_AppStatisticWeight_ST newMax{};
    APP_AppStatisticWeight_ST newMin{};
    for (const auto& s : m_list) {
      if (s.excluded != 0) continue;
      const APP_SeriesValue_ST v = m_valueOf(s);
      const APP_AppStatisticWeight_ST item{v.value, v.range};
      if (!found || v.value > newMax.weight) newMax = item;
      if (!found || v.value < newMin.weight) newMin = item;
      found = true;
    }
    if (found && UTL_CompEQ(value, max.weight)) m_statistics.SetMaximum(newMax);
    if (found && UTL_CompEQ(value, min.weight)) m_statistics.SetMinimum(newMin);
    return true;
  }

  // Rebuilds the list from elements 0 to count - 1 (at most 999) and, with statistics
  // on, every included sample into the emptied statistics. An element that cannot be
  // read ends the series there (samples are written before the count), or with
  // skipUnreadable is left out and the next one read. The count read.
  uint16_t Restore(uint16_t count, bool statisticsOn, bool skipUnreadable = false) {
    Clear();
    if (count > kMaxSamples) count = kMaxSamples;
    m_list.reserve(count);
    auto sample = std::make_unique<Record>();
    for (uint16_t i = 0; i < count; ++i) {
      std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
      if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(m_store.sampleElements, sample.get(), i, 1) != 1) {
        Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "backed-up sample %d not readable, the series keeps %d", static_cast<int>(i),
                                     static_cast<int>(m_list.size()));
        if (skipUnreadable) continue;
        break;
      }
      m_snapshot.reset();
      m_list.push_back(*sample);
      if (statisticsOn && sample->excluded == 0) {
        const APP_SeriesValue_ST v = m_valueOf(*sample);
        (void)m_statistics.AddSample({v.value, v.range}, v.lastWeight);
      }
    }
    return Count();
  }

  // A copy of the list for publishing: the channels format later on their threads and
  // must never see the live list.
  std::shared_ptr<std::vector<Record>> SharedCopy() const { return std::make_shared<std::vector<Record>>(m_list); }

  // A copy of the list for readers off the application's lock (the result screens): one
  // copy shared by every reader until the list changes; null for an empty list.
  std::shared_ptr<const std::vector<Record>> Snapshot() const {
    if (m_list.empty()) return nullptr;
    if (!m_snapshot) m_snapshot = std::make_shared<const std::vector<Record>>(m_list);
    return m_snapshot;
  }
  // The snapshot's first sample, with held keeping the copy alive; null for an empty list.
  const Record* HoldSnapshot(std::shared_ptr<const void>& held) const {
    auto snapshot = Snapshot();
    held = snapshot;
    return snapshot ? snapshot->data() : nullptr;
  }

  // The series record: active with the current count, or inactive with count 0.
  bool WriteRecord(bool active, const APP_AppIdentificationsData_ST& ids, const Utilities::SYS_Clock_ST (&times)[3],
                   const CFG_Tolerance_Profile_ST& profile, double total = 0) const {
    auto record = std::make_unique<BALTypes>();
    record->bytes[APP_SeriesRecord_ST::kActive] = active ? 1 : 0;
    const uint16_t count = active ? Count() : 0;
    std::memcpy(record->bytes + APP_SeriesRecord_ST::kCount, &count, sizeof count);
    std::memcpy(record->bytes + APP_SeriesRecord_ST::kIds, &ids, sizeof ids);
    std::memcpy(record->bytes + APP_SeriesRecord_ST::kTimes, times, sizeof times);
    std::memcpy(record->bytes + m_store.profileAt, profile.bytes, sizeof profile.bytes);
    if (m_store.totalAt != 0) std::memcpy(record->bytes + m_store.totalAt, &total, sizeof total);
    if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(m_store.seriesRecord, record.get(), false) != 1) {
      Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "series backup not written");
      return false;
    }
    return true;
  }

  // false when no series record can be read.
  bool ReadRecord(APP_SeriesRecord_ST& out) const {
    auto record = std::make_unique<BALTypes>();
    if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(m_store.seriesRecord, record.get()) != 1) return false;
    out.active = record->bytes[APP_SeriesRecord_ST::kActive] != 0;
    std::memcpy(&out.count, record->bytes + APP_SeriesRecord_ST::kCount, sizeof out.count);
    std::memcpy(&out.ids, record->bytes + APP_SeriesRecord_ST::kIds, sizeof out.ids);
    std::memcpy(out.times, record->bytes + APP_SeriesRecord_ST::kTimes, sizeof out.times);
    std::memcpy(out.profile.bytes, record->bytes + m_store.profileAt, sizeof out.profile.bytes);
    out.total = 0;
    if (m_store.totalAt != 0) std::memcpy(&out.total, record->bytes + m_store.totalAt, sizeof out.total);
    return true;
  }

  // The stored samples erased with their partition.
  void ErasePartition() const {
    if (PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(m_store.partition) != PlatformCore::NVMEM_OK)
      Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "sample backup not erased");
  }

 private:
  APP_SeriesStore_ST m_store;
  ValueOf m_valueOf;
  const char* m_source;
  std::vector<Record> m_list;
  mutable std::shared_ptr<const std::vector<Record>> m_snapshot;
  UTL_SampleResult_C m_statistics;
};

}  // namespace BalanceBusiness
