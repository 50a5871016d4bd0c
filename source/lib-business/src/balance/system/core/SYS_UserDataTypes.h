#pragma once
// Value buffers of user-data items and the observer of their changes.

#include <cstdint>

#include "common/UTL_ObserverBase.h"

namespace BalanceBusiness {

// The value of one single item; the item's record sits at its start.
struct BALTypes {
  static constexpr uint32_t kSize = 9080;
  alignas(8) uint8_t bytes[kSize];
};
static_assert(sizeof(BALTypes) == 9080);

// The value of one entry of an array item.
struct BALArrayTypes {
  static constexpr uint32_t kSize = 1360;
  alignas(8) uint8_t bytes[kSize];
};
static_assert(sizeof(BALArrayTypes) == 1360);

// What the storage manager hands its observers: the item, the entry, array or not.
struct SYS_NVDataChange_ST {
  uint16_t id;
  uint16_t index;
  uint8_t isArray;
};

class SYS_NVDataObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~SYS_NVDataObserver_I() override = default;
  virtual void On_NVDataChange(uint16_t /*id*/) {}
  virtual void On_NVArrayDataChange(uint16_t /*id*/, uint16_t /*index*/) {}
};

}  // namespace BalanceBusiness
