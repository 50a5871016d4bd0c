#pragma once
// One column of a date or time picker: a bounded integer that steps up and down, and
// wraps from one end to the other when it is told to. Values and ranges that do not
// fit are ignored without a word: the previous state stays.

#include <cstdint>

namespace HMI {

class SCR_GenericPicker_C {
 public:
  SCR_GenericPicker_C(int32_t minimum, int32_t maximum, bool wrap)
      : m_minimum(minimum), m_maximum(maximum), m_wrap(wrap) {}

  // Only a minimum below the maximum is taken; the value stays as it is.
  void setRange(int32_t minimum, int32_t maximum);
  // Only a value within the range, both ends included.
  void setValue(int32_t value);
  int32_t getCurrentValue() const { return m_value; }
  void increment();
  void decrement();
  int32_t minimum() const { return m_minimum; }
  int32_t maximum() const { return m_maximum; }

 private:
  // 0 until the first setValue, even outside the range.
  int32_t m_value{0};
  int32_t m_minimum;
  int32_t m_maximum;
  bool m_wrap;
};

}  // namespace HMI
