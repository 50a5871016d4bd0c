#pragma once
// A ring of fixed-size elements in preallocated storage. No lock of its own:
// the owner serialises access.

#include <cstdint>
#include <memory>

namespace Utilities {

class UTL_Queue_C {
 public:
  UTL_Queue_C(uint16_t capacity, uint16_t elementSize, uint16_t lowMark, uint16_t highMark);
  virtual ~UTL_Queue_C() = default;
  UTL_Queue_C(const UTL_Queue_C&) = delete;
  UTL_Queue_C& operator=(const UTL_Queue_C&) = delete;

  virtual bool Put(const void* src);
  virtual bool Get(void* dst);
  virtual void Clear();
  virtual bool IsEmpty() const { return m_level == 0; }
  virtual bool IsFull() const { return m_level >= m_capacity; }
  virtual uint16_t GetFreeSize() const { return static_cast<uint16_t>(m_capacity - m_level); }
  virtual uint16_t GetLevel() const { return m_level; }
  virtual bool IsLow() const { return m_level <= m_lowMark; }
  virtual bool IsHigh() const { return m_level >= m_highMark; }

  uint16_t GetCapacity() const { return m_capacity; }
  uint16_t GetElementSize() const { return m_elementSize; }

 private:
  std::unique_ptr<uint8_t[]> m_storage;
  uint16_t m_capacity{0};
  uint16_t m_elementSize{0};
  uint16_t m_write{0};
  uint16_t m_read{0};
  uint16_t m_level{0};
  uint16_t m_lowMark{0};
  uint16_t m_highMark{0};
};

}  // namespace Utilities
