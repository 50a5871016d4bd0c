/*
 * Writes values into the raw bytes of a history union and pairs the results with the reply lines
 * expected for them. The setters go through one private copy routine and return the record, so
 * calls chain and a later write to the same offset wins. Adjustment() lays down the common part,
 * which the named records then extend or overwrite. The golden strings depend on those values, so
 * a changed field needs its string changed as well.
 */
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
  // Copies the characters without a terminating zero; the bytes behind them keep what they held.
  Record& text(size_t at, const std::string& v) { return put(at, v.data(), v.size()); }
  Record& fill(uint8_t v) {
    std::memset(m_record.bytes, v, sizeof m_record.bytes);
    return *this;
  }
  // The casts keep the low bits only, so 255 is the largest day or month and 65535 the largest
  // year.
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
  // memcpy lets a value go to any offset, aligned or not. The caller keeps at + n within the
  // union.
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
  // Record and start times are equal, so the duration is 0 until one of them is moved.
  r.date(4, 4, 3, 2025).time(8, 14, 5, 9).date(12, 4, 3, 2025).time(16, 14, 5, 9);
  return r;
}

// Records with golden lines.
// Internal adjustment (kind 2, method 56), flags A, B and C, state C 1, flag D clear.
inline Record Internal() {
  Record r = Adjustment(2, 56, 0);
  // The start moves to 14:00:00 against a record at 14:05:09, which gives the 309 s of the golden
  // lines. Bytes 110 to 113 hold 1 2 3 4 and appear there as 1 2 4 3.
  r.time(16, 14, 0, 0).u32(128, 7).text(20, "Anna").u8(110, 1).u8(111, 2).u8(112, 3).u8(113, 4);
  r.text(132, "Internal adjustment").u8(222, 1).f64(224, 21.5).f64(240, 200.0);
  r.u8(248, 1).text(249, "200.05").u8(265, 1).text(266, "199.95").text(282, "200.01 g");
  r.u8(320, 1).text(321, "0.02").u32(352, 1);
  return r;
}

// External adjustment (kind 1, method 2) with a negative duration.
inline Record External() {
  Record r = Adjustment(1, 2, 1);
  // The start lies 30 s after the record, hence the -30. Offset 240 takes a text here, where
  // Internal() stores a double.
  r.date(4, 9, 1, 2025).time(8, 8, 0, 0).date(12, 9, 1, 2025).time(16, 8, 0, 30).u32(128, 5);
  r.text(132, "External adjustment").f64(224, 0.5).text(240, "E2 200g").u8(274, 1).u32(564, 2).u32(724, 9);
  r.text(365, "Weight set 12").date(588, 1, 6, 2024).text(454, "Certificate 7").text(1632, "200.0000").u32(1648, 0);
  return r;
}

// Kind 3 with method 30, stage from state D.
inline Record Kind3(uint32_t method = 30) {
  Record r = Adjustment(3, method, 3);
  // Start mode 6 gives the trigger code 1, the third number of the golden line.
  r.date(4, 31, 12, 2009).time(8, 23, 59, 59).date(12, 31, 12, 2009).time(16, 23, 59, 59).u32(128, 6);
  r.text(20, "Service").u8(222, 1).f64(224, 1.25).f64(240, 100.0).text(282, "100.003 g").u8(356, 1).u32(388, 3);
  return r;
}

inline const std::string kInternal033 =
    "XM0033 B 3 1 3 2025 03 04 14 05 09 21.50 0.00 200.00 200.01 1 2 4 3 309 \"\" \"Anna\" 1";
inline const std::string kExternal033 =
    "XM0033 B 7 2 0 2025 01 09 08 00 00 0.50 0.00 200.00 E2 0 0 0 0 -30 \"\" \"External adjustment\" 2";
inline const std::string kLine061 =
    "XM0061 B 3 2 1 2009 12 31 23 59 59 1 1.25 0 0.00 100.00 100.003 0 0 0 0 0 \"\" \"Service\" 1 2 1 4 0.000 0.000 0 "
    "0.0000 1 0.0000 0 0 \"\" 0 0 0 \"\"";
inline const std::string kInternal062 =
    "XM0062 B 3 1 3 2025 03 04 14 05 09 1 21.50 0 0.00 200.00 200.01 g 1 2 4 3 309 \"\" \"Internal adjustment\" 1 0 0 "
    "7 "
    "199.95 200.05 1 0.02 0 0.00 0 0 \"\" 0 0 0 \"\"";
inline const std::string kExternal062 =
    "XM0062 B 7 2 0 2025 01 09 08 00 00 1 0.50 0 0.00 200.0000 E2 200g 0 0 0 0 -30 \"\" \"External adjustment\" 2 0 0 "
    "1 "
    "0.00 0.00 0 0.00 0 0.00 1 4 \"Weight set 12\" 2024 06 01 \"Certificate 7\"";

}  // namespace HistoryTest
