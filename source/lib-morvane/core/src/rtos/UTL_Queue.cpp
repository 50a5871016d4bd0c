#include "rtos/UTL_Queue.h"

#include <cstring>

namespace Utilities {

UTL_Queue_C::UTL_Queue_C(uint16_t capacity, uint16_t elementSize, uint16_t lowMark, uint16_t highMark)
    : m_storage(new uint8_t[static_cast<size_t>(capacity) * elementSize + 1]()),
      m_capacity(capacity),
      m_elementSize(elementSize),
      m_lowMark(lowMark),
      m_highMark(highMark) {}

bool UTL_Queue_C::Put(const void* src) {
  if (m_level >= m_capacity || src == nullptr) return false;
  std::memcpy(m_storage.get() + static_cast<size_t>(m_write) * m_elementSize, src, m_elementSize);
  m_write = static_cast<uint16_t>(m_write + 1 >= m_capacity ? 0 : m_write + 1);
  ++m_level;
  return true;
}

bool UTL_Queue_C::Get(void* dst) {
  if (m_level == 0 || dst == nullptr) return false;
  std::memcpy(dst, m_storage.get() + static_cast<size_t>(m_read) * m_elementSize, m_elementSize);
  m_read = static_cast<uint16_t>(m_read + 1 >= m_capacity ? 0 : m_read + 1);
  --m_level;
  return true;
}

void UTL_Queue_C::Clear() {
  m_write = 0;
  m_read = 0;
  m_level = 0;
}

}  // namespace Utilities
