#pragma once
// What one settings import has read, kept apart from the user-data store until every
// selected group is read and the storage is still there: the group readers read and
// write whole items through the stage, which answers with what they staged before and
// otherwise with the store's value, and Commit hands all of it to the store at once.
// An import that stops before the commit stores nothing, and neither does one whose
// commit fails. Belongs to the import's thread; not shared.
//
// The two array items are staged apart: the weighing profiles entry by entry, each
// checked against the others as the store will check it, and the test-weight list as
// a whole, written in one write so that a failing storage keeps the old list whole.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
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

  // The weighing profiles (user data 60032, three entries of 288 bytes). A profile as
  // the import sees it: staged, else the store's.
  static constexpr uint16_t kProfiles = 60032;
  static constexpr uint16_t kProfileCount = 3;
  static constexpr size_t kProfileSize = 288;
  static constexpr size_t kProfileActive = 1;
  static constexpr size_t kProfileExclusive = 117;
  using Profile = std::array<uint8_t, kProfileSize>;
  [[nodiscard]] bool GetProfile(uint16_t index, Profile& profile) const;
  // Refused (false, with a FAIL line, nothing staged) when its exclusive flag is set
  // while another enabled profile carries it too: the store would refuse it.
  [[nodiscard]] bool StageProfile(uint16_t index, const Profile& profile);

  // The test-weight list (user data 60031, ten entries of 1360 bytes), whole.
  static constexpr uint16_t kTestWeights = 60031;
  static constexpr uint16_t kTestWeightCount = 10;
  static constexpr size_t kTestWeightSize = 1360;
  using TestWeights = std::array<std::array<uint8_t, kTestWeightSize>, kTestWeightCount>;
  // false when the store cannot answer (the list zeroed).
  [[nodiscard]] bool GetTestWeights(TestWeights& weights) const;
  void StageTestWeights(const TestWeights& weights);

  bool IsStaged(uint16_t id) const;
  // The staged items in the order they were first staged.
  std::vector<uint16_t> GetStagedItems() const;
  // Writes every staged item, then the profiles in index order, then the test-weight
  // list in one write, to the storage, and only when all are written hands them to the
  // store (UTL_DataOwner_C: cache, activity log); empties the stage. false when a write
  // failed: the ones written before are put back and the store is left as it was (or,
  // when the store refused an item afterwards, with that one as before).
  [[nodiscard]] bool Commit();

 private:
  struct Item {
    uint16_t id;
    std::vector<uint8_t> bytes;  // the item's size
  };
  bool Read(uint16_t id, std::vector<uint8_t>& bytes) const;
  // The store's, whatever is staged.
  static bool GetStoredProfile(uint16_t index, Profile& profile);
  static bool GetStoredTestWeights(TestWeights& weights);
  // The item's size of bytes; false for an array item or one without a size.
  bool Stage(uint16_t id, const uint8_t* bytes);

  std::vector<Item> m_items;
  std::array<std::optional<Profile>, kProfileCount> m_profiles;
  std::unique_ptr<TestWeights> m_testWeights;
};

}  // namespace BalanceBusiness
