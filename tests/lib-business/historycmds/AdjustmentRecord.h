#pragma once
// Builds stored history records field by field, at the byte offsets of the stored
// layout.

#include <cstdint>
#include <cstring>
#include <string>

#include "balance/utils/UTL_HistoryRecords.h"

namespace HistoryTest {

class Record {
 public:
  Record& u8(size_t at, uint8_t v) { return put(at, &v, 1); }
  Record& u32(size_t at, uint32_t v) { return put(at, &v, 4); }
  Record& f64(size_t at, double v) { return put(at, &v, 8); }
  Record& text(size_t at, const std::string& v) { return put(at, v.data(), v.size()); }
  Record& date(size_t at, int day, int month, int year) {
    const Utilities::SYS_Date_ST d{static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year)};
    return put(at, &d, sizeof d);
  }
  Record& time(size_t at, int hour, int minute, int second) {
    const Utilities::SYS_Time_ST t{static_cast<uint8_t>(hour), static_cast<uint8_t>(minute),
                                   static_cast<uint8_t>(second), 0};
    return put(at, &t, sizeof t);
  }
  const BalanceBusiness::CFG_HistoryUnions_U& get() const { return m_record; }
  const uint8_t* bytes() const { return m_record.bytes; }

 private:
  Record& put(size_t at, const void* v, size_t n) {
    std::memcpy(m_record.bytes + at, v, n);
    return *this;
  }
  BalanceBusiness::CFG_HistoryUnions_U m_record;
};

// The record of an adjustment: kind, method, result, start mode, record and start times.
inline Record Adjustment(uint32_t kind, uint32_t method, uint32_t result = 0) {
  Record r;
  r.u32(0, kind).u32(116, method).u32(120, result);
  r.date(4, 4, 3, 2025).time(8, 14, 5, 9).date(12, 4, 3, 2025).time(16, 14, 5, 9);
  return r;
}

}  // namespace HistoryTest
