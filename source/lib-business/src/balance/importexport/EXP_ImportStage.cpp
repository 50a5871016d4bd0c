#include "balance/importexport/EXP_ImportStage.h"

#include <algorithm>
#include <memory>

#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportStage";

// Whole single items only: the arrays are stored entry by entry.
uint32_t ItemSize(uint16_t id) {
  const uint32_t size = SYS_MemStorageMngr_C::GetNVUserDataSize(id);
  if (size == 0 || size > BALTypes::kSize || SYS_MemStorageMngr_C::IsArrayItem(id)) return 0;
  return size;
}
}  // namespace

bool EXP_ImportStage_C::Read(uint16_t id, std::vector<uint8_t>& bytes) const {
  const uint32_t size = ItemSize(id);
  if (size == 0) return false;
  const auto staged = std::find_if(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; });
  if (staged != m_items.end()) {
    bytes = staged->bytes;
    return true;
  }
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  // A length tells a stored value or its default from a refused read.
  if (length == 0) return false;
  bytes.assign(value->bytes, value->bytes + size);
  return true;
}

bool EXP_ImportStage_C::GetUserData(uint16_t id, BALTypes& value) const {
  std::memset(value.bytes, 0, sizeof value.bytes);
  std::vector<uint8_t> bytes;
  if (!Read(id, bytes)) return false;
  std::memcpy(value.bytes, bytes.data(), bytes.size());
  return true;
}

bool EXP_ImportStage_C::GetDefaultUserData(uint16_t id, BALTypes& value) {
  std::memset(value.bytes, 0, sizeof value.bytes);
  return ItemSize(id) != 0 && SYS_MemStorageMngr_C::GetDefaultNVUserData(id, &value) != 0;
}

bool EXP_ImportStage_C::SetUserData(uint16_t id, const BALTypes& value) { return Stage(id, value.bytes); }

bool EXP_ImportStage_C::Stage(uint16_t id, const uint8_t* bytes) {
  const uint32_t size = ItemSize(id);
  if (size == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "item %u cannot be staged",
                                 static_cast<unsigned>(id));
    return false;
  }
  auto staged = std::find_if(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; });
  if (staged == m_items.end()) staged = m_items.insert(m_items.end(), Item{id, {}});
  staged->bytes.assign(bytes, bytes + size);
  return true;
}

bool EXP_ImportStage_C::GetProfile(uint16_t index, Profile& profile) const {
  profile.fill(0);
  if (index >= kProfileCount) return false;
  if (m_profiles[index]) {
    profile = *m_profiles[index];
    return true;
  }
  return GetStoredProfile(index, profile);
}

bool EXP_ImportStage_C::GetStoredProfile(uint16_t index, Profile& profile) {
  profile.fill(0);
  auto entry = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(kProfiles, entry.get(), length, index, 1) == 0) return false;
  std::memcpy(profile.data(), entry->bytes, kProfileSize);
  return true;
}

bool EXP_ImportStage_C::StageProfile(uint16_t index, const Profile& profile) {
  if (index >= kProfileCount) return false;
  if (profile[kProfileExclusive] != 0) {
    // The others as the commit will find them: the ones before this one are stored by
    // then, the ones after it not yet.
    for (uint16_t other = 0; other < kProfileCount; ++other) {
      Profile seen{};
      if (other == index || !GetProfile(other, seen)) continue;
      if (seen[kProfileActive] != 0 && seen[kProfileExclusive] != 0) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                     "weighing profile %u refused: profile %u is the exclusive one",
                                     static_cast<unsigned>(index + 1), static_cast<unsigned>(other + 1));
        return false;
      }
    }
  }
  m_profiles[index] = profile;
  return true;
}

bool EXP_ImportStage_C::GetTestWeights(TestWeights& weights) const {
  if (m_testWeights) {
    weights = *m_testWeights;
    return true;
  }
  return GetStoredTestWeights(weights);
}

bool EXP_ImportStage_C::GetStoredTestWeights(TestWeights& weights) {
  auto entries = std::make_unique<BALArrayTypes[]>(kTestWeightCount);
  uint32_t length = 0;
  const bool read =
      UTL_DataOwner_C::Instance()->GetUserDataByOffset(kTestWeights, entries.get(), length, 0, kTestWeightCount) != 0;
  for (uint16_t i = 0; i < kTestWeightCount; ++i) {
    if (read) {
      std::memcpy(weights[i].data(), entries[i].bytes, kTestWeightSize);
    } else {
      weights[i].fill(0);
    }
  }
  return read;
}

void EXP_ImportStage_C::StageTestWeights(const TestWeights& weights) {
  if (!m_testWeights) m_testWeights = std::make_unique<TestWeights>();
  *m_testWeights = weights;
}

bool EXP_ImportStage_C::IsStaged(uint16_t id) const {
  if (id == kProfiles) return std::any_of(m_profiles.begin(), m_profiles.end(), [](const auto& p) { return p; });
  if (id == kTestWeights) return m_testWeights != nullptr;
  return std::any_of(m_items.begin(), m_items.end(), [id](const Item& item) { return item.id == id; });
}

std::vector<uint16_t> EXP_ImportStage_C::GetStagedItems() const {
  std::vector<uint16_t> ids;
  ids.reserve(m_items.size());
  for (const Item& item : m_items) ids.push_back(item.id);
  if (IsStaged(kProfiles)) ids.push_back(kProfiles);
  if (IsStaged(kTestWeights)) ids.push_back(kTestWeights);
  return ids;
}

bool EXP_ImportStage_C::Commit() {
  // Everything goes to the storage first, each value's predecessor kept: a write that
  // fails puts back the ones before it, and the store stays as it was, cache and all.
  // Only once all are written does the store take them (its cache, the activity log).
  enum class Kind { kItem, kProfile, kTestWeights };
  struct Written {
    Kind kind;
    uint16_t index;  // the item's id, or the profile's index
    std::vector<uint8_t> old;
  };
  auto* storage = SYS_MemStorageMngr_C::Instance();
  auto* store = UTL_DataOwner_C::Instance();
  std::vector<Written> written;
  auto value = std::make_unique<BALTypes>();
  auto entry = std::make_unique<BALArrayTypes>();
  auto putBack = [&](const Written& w) {
    if (w.kind == Kind::kItem) {
      std::memset(value->bytes, 0, sizeof value->bytes);
      std::memcpy(value->bytes, w.old.data(), w.old.size());
      return storage->WriteItem(w.index, value.get(), true) == SYS_MemStorageMngr_C::Result::kDone;
    }
    const uint16_t id = w.kind == Kind::kProfile ? kProfiles : kTestWeights;
    const uint16_t count = w.kind == Kind::kProfile ? 1 : kTestWeightCount;
    return storage->WriteEntries(id, w.old.data(), w.kind == Kind::kProfile ? w.index : 0, count, true) ==
           SYS_MemStorageMngr_C::Result::kDone;
  };
  auto fail = [&](const char* what, unsigned which) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "import: %s %u not written, the %u written before put back", what, which,
                                 static_cast<unsigned>(written.size()));
    for (auto w = written.rbegin(); w != written.rend(); ++w) {
      if (!putBack(*w))
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "import: %u could not be put back",
                                     static_cast<unsigned>(w->index));
    }
    m_items.clear();
    for (auto& profile : m_profiles) profile.reset();
    m_testWeights.reset();
    return false;
  };

  for (const Item& item : m_items) {
    uint32_t length = 0;
    (void)store->GetUserData(item.id, *value, length);  // its default when none is stored
    if (length == 0) return fail("item", item.id);
    Written w{Kind::kItem, item.id, std::vector<uint8_t>(value->bytes, value->bytes + item.bytes.size())};
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, item.bytes.data(), item.bytes.size());
    if (storage->WriteItem(item.id, value.get(), true) != SYS_MemStorageMngr_C::Result::kDone)
      return fail("item", item.id);
    written.push_back(std::move(w));
  }
  for (uint16_t index = 0; index < kProfileCount; ++index) {
    if (!m_profiles[index]) continue;
    Profile old{};
    if (!GetStoredProfile(index, old)) return fail("weighing profile", index + 1u);
    if (storage->WriteEntries(kProfiles, m_profiles[index]->data(), index, 1, true) !=
        SYS_MemStorageMngr_C::Result::kDone)
      return fail("weighing profile", index + 1u);
    written.push_back({Kind::kProfile, index, std::vector<uint8_t>(old.begin(), old.end())});
  }
  if (m_testWeights) {
    auto old = std::make_unique<TestWeights>();
    if (!GetStoredTestWeights(*old)) return fail("test-weight list", kTestWeights);
    // One write of all ten: a storage that fails keeps the old list whole.
    const SYS_MemStorageMngr_C::Result result =
        storage->WriteEntries(kTestWeights, m_testWeights->data(), 0, kTestWeightCount, true);
    if (result != SYS_MemStorageMngr_C::Result::kDone) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "wr---Write the data error ------- = %d",
                                   static_cast<int>(result));
      return fail("test-weight list", kTestWeights);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(old->data());
    written.push_back({Kind::kTestWeights, kTestWeights, std::vector<uint8_t>(bytes, bytes + sizeof *old)});
  }

  bool all = true;
  for (const Item& item : m_items) {
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, item.bytes.data(), item.bytes.size());
    if (store->SetUserData(item.id, value.get()) != 1) all = false;
  }
  m_items.clear();
  for (uint16_t index = 0; index < kProfileCount; ++index) {
    if (!m_profiles[index]) continue;
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    std::memcpy(entry->bytes, m_profiles[index]->data(), kProfileSize);
    if (store->UpdateArrayUserData(kProfiles, index, entry.get()) != 1) {
      // Refused by the store: the storage follows its cache again.
      const auto w = std::find_if(written.begin(), written.end(),
                                  [index](const Written& x) { return x.kind == Kind::kProfile && x.index == index; });
      if (w != written.end()) (void)putBack(*w);
      all = false;
    }
    m_profiles[index].reset();
  }
  if (m_testWeights) {
    // The cache entry by entry, so that the activity log sees each.
    for (uint16_t i = 0; i < kTestWeightCount; ++i)
      store->CacheUserArrayData(kTestWeights, (*m_testWeights)[i].data(), kTestWeightSize, i, 1);
    m_testWeights.reset();
  }
  return all;
}

}  // namespace BalanceBusiness
