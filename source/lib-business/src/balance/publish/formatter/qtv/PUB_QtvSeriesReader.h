#pragma once
// Where the series documents (formulation, totaling, differential weighing) read the
// application's saved series: its state item (series flag at byte 0, 16-bit count at
// byte 2) and its saved entries, one at a time. The store reader reads them now; a
// snapshot holds what the store had when the result was published, so that an
// application that finishes at once (and erases its series) still gets its document.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

class PUB_QtvSeriesReader_I {
 public:
  virtual ~PUB_QtvSeriesReader_I() = default;
  // The whole state item; false when it cannot be read.
  [[nodiscard]] virtual bool ReadState(uint16_t id, BALTypes& state) const = 0;
  // Saved entry index of an array item into size bytes; false when there is none.
  [[nodiscard]] virtual bool ReadEntry(uint16_t id, uint16_t index, uint8_t* entry, size_t size) const = 0;
  // Entries 0 to count - 1 in one go into count * size bytes; false when not all could
  // be read that way (the caller then reads them one at a time).
  [[nodiscard]] virtual bool ReadEntries(uint16_t, uint16_t, uint8_t*, size_t) const { return false; }

  // The series of a state: open with a count (at most 999), or not.
  static bool SeriesOpen(const BALTypes& state, uint16_t& count);
};

class PUB_QtvStoreReader_C final : public PUB_QtvSeriesReader_I {
 public:
  [[nodiscard]] bool ReadState(uint16_t id, BALTypes& state) const override;
  [[nodiscard]] bool ReadEntry(uint16_t id, uint16_t index, uint8_t* entry, size_t size) const override;
  [[nodiscard]] bool ReadEntries(uint16_t id, uint16_t count, uint8_t* entries, size_t size) const override;
  static const PUB_QtvStoreReader_C& Instance();
};

class PUB_QtvSeriesSnapshot_C final : public PUB_QtvSeriesReader_I {
 public:
  // What a result of this publish type reads (42 formulation: 51404 and its entries of
  // 51504; 43 totaling: 51407 and 51507; 44 differential weighing: 51408), taken from
  // the reader; null for another type.
  static std::shared_ptr<const PUB_QtvSeriesSnapshot_C> Take(uint32_t publishType, const PUB_QtvSeriesReader_I& from);

  [[nodiscard]] bool ReadState(uint16_t id, BALTypes& state) const override;
  [[nodiscard]] bool ReadEntry(uint16_t id, uint16_t index, uint8_t* entry, size_t size) const override;
  [[nodiscard]] size_t Entries() const { return m_count; }

 private:
  uint16_t m_stateId{0};
  bool m_stateRead{false};
  std::unique_ptr<BALTypes> m_state;
  uint16_t m_arrayId{0};
  size_t m_entrySize{0};
  size_t m_count{0};
  std::vector<uint8_t> m_entries;
};

}  // namespace BalanceBusiness
