#pragma once
// What one settings import has read, kept apart from the user-data store until every
// selected group is read and the storage is still there: the group readers read and
// write whole items through the stage, which answers with what they staged before and
// otherwise with the store's value, and Commit hands all of it to the store at once.
// An import that stops before the commit stores nothing. Belongs to the import's
// thread; not shared.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

class EXP_ImportStage_C {
 public:
  // The item as the import sees it: staged, else the store's (its default when nothing
  // is stored). false, value zeroed, for an item without a size or one the store cannot
  // read now (power save).
  [[nodiscard]] bool GetUserData(uint16_t id, BALTypes& value) const;
  // The item's factory default; false for an item without one.
  [[nodiscard]] static bool GetDefaultUserData(uint16_t id, BALTypes& value);
  // Stages the whole item (the item's size of value); false for an item without a size
  // and for an array item.
  [[nodiscard]] bool SetUserData(uint16_t id, const BALTypes& value);

  // Typed forms: the record must have exactly the item's size.
  template <typename T>
  [[nodiscard]] bool GetUserDataAs(uint16_t id, T& record) const {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(BALTypes::bytes));
    if (!SYS_MemStorageMngr_C::CheckRecordSize(id, sizeof(T), "EXP_ImportStage_C::GetUserDataAs")) return false;
    std::vector<uint8_t> bytes;
    if (!Read(id, bytes)) return false;
    std::memcpy(&record, bytes.data(), sizeof(T));
    return true;
  }
  template <typename T>
  [[nodiscard]] bool SetUserDataAs(uint16_t id, const T& record) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(BALTypes::bytes));
    if (!SYS_MemStorageMngr_C::CheckRecordSize(id, sizeof(T), "EXP_ImportStage_C::SetUserDataAs")) return false;
    return Stage(id, reinterpret_cast<const uint8_t*>(&record));
  }

  bool IsStaged(uint16_t id) const;
  // The staged items in the order they were first staged.
  std::vector<uint16_t> GetStagedItems() const;
  // Hands every staged item to the store (UTL_DataOwner_C::SetUserData), in that
  // order, and empties the stage; false when the store refused one (it goes on with
  // the others).
  [[nodiscard]] bool Commit();

 private:
  struct Item {
    uint16_t id;
    std::vector<uint8_t> bytes;  // the item's size
  };
  bool Read(uint16_t id, std::vector<uint8_t>& bytes) const;
  // The item's size of bytes; false for an array item or one without a size.
  bool Stage(uint16_t id, const uint8_t* bytes);

  std::vector<Item> m_items;
};

}  // namespace BalanceBusiness
