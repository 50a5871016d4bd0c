// The list logic of the test-weight catalogue over any stored entries (user data 60031,
// which imports, restores and host commands write): comparing, sorting, the decimals and
// the sum of a selection read every text within its field, the order holds each entry in
// use once, and a commit written in the catalogue's order over a model of the
// store (which refuses an entry whose name the first other entry in use holds) keeps
// every entry whenever no two wanted entries in use bear one name.
//
// Input: the member mask (2 bytes), a rotation and an in-use mask for the stored list
// (1 and 2 bytes), then up to ten entries of their first 464 bytes (the fields the list
// reads; the rest is zero).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.h"

namespace L = HMI::TestWeightList;

namespace {

constexpr size_t kEntryBytes = 464;

const char* Key(const L::TestWeight& entry) { return entry.isSingle != 0 ? entry.weightName : entry.combinedName; }

// The store's own rule: the first entry in use of that name, if any, must be the slot.
bool StoreTakes(const L::List& store, int slot, const L::TestWeight& entry) {
  for (int j = 0; j < L::kCount; ++j) {
    if (store[j].isUsed != 0 && std::strncmp(Key(store[j]), Key(entry), L::kNameField) == 0) return j == slot;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  uint16_t mask = 0;
  std::memcpy(&mask, data, sizeof mask);
  const int rotation = data[2] % L::kCount;
  uint16_t inUse = 0;
  std::memcpy(&inUse, data + 3, sizeof inUse);
  data += 5;
  size -= 5;

  L::List wanted{};
  for (int i = 0; i < L::kCount && size > 0; ++i) {
    const size_t n = size < kEntryBytes ? size : kEntryBytes;
    std::memcpy(&wanted[i], data, n);
    data += n;
    size -= n;
  }

  for (const auto& a : wanted) {
    for (const auto& b : wanted) {
      if (L::Compare(a, b) != -L::Compare(b, a)) std::abort();
    }
  }
  std::vector<HMI::TestWeightWithIndex_ST> sorted;
  L::Sorted(wanted, sorted);
  int used = 0;
  for (const auto& entry : wanted) used += entry.isUsed != 0 ? 1 : 0;
  if (static_cast<int>(sorted.size()) != used) std::abort();
  // Each entry in use once (the comparison's tolerance makes no strict order to check).
  std::array<bool, L::kCount> seen{};
  for (const auto& row : sorted) {
    if (row.index < 0 || row.index >= L::kCount || seen[row.index] || wanted[row.index].isUsed == 0) std::abort();
    seen[row.index] = true;
  }
  if (L::MaxResolution(wanted, mask) < 0) std::abort();
  if (L::SumOfActualWeights(wanted, mask).size() > 21) std::abort();  // the formatter's room
  // The member sum only ever keeps members of the mask, and a tick that is taken keeps
  // at most three members and a text that fits the field.
  const L::MemberSum_ST members = L::NominalSumOfMembers(wanted, mask, {});
  if ((members.mask & ~mask) != 0 || members.text.size() > 21) std::abort();
  L::MemberSum_ST ticked;
  if (L::ToggleMember(wanted, static_cast<uint16_t>(mask & 0x7), rotation % L::kCount, {}, ticked) ==
          L::MemberChoice_E::Taken &&
      (ticked.count > L::kMostMembers || ticked.text.size() > L::kMostWeightCharacters))
    std::abort();
  for (const auto& holder : L::HolderSums(wanted, rotation, {})) {
    if (holder.nominal.size() > L::kMostWeightCharacters || wanted[holder.index].isSingle != 0) std::abort();
  }
  // The delete question lists each ticked weight in use at most once; the in-use rows
  // read every name within its field.
  if (L::DeleteRows(wanted, mask, {}).size() > static_cast<size_t>(L::kCount)) std::abort();
  for (const auto& row : L::InUseRows(wanted, mask, {})) {
    if (row.name.size() > L::kNameField || row.value.size() > L::kWeightField) std::abort();
  }

  // The stored list: the same entries moved round, some of them not in use.
  L::List stored{};
  for (int i = 0; i < L::kCount; ++i) {
    stored[i] = wanted[(i + rotation) % L::kCount];
    stored[i].isUsed = (inUse >> i) & 1u;
  }
  int first = 0;
  int second = 0;
  const bool storeConsistent = !L::SameNameTwice(stored, first, second);
  const bool wantedConsistent = !L::SameNameTwice(wanted, first, second);
  L::List store = stored;
  int writes = 0;
  const bool taken = L::WriteInOrder(stored, wanted, [&](int i, const L::TestWeight& entry) {
    if (i < 0 || i >= L::kCount || ++writes > 100 * L::kCount) std::abort();
    if (!StoreTakes(store, i, entry)) return false;
    store[i] = entry;
    return true;
  });
  if (storeConsistent && wantedConsistent) {
    if (!taken) std::abort();
    if (std::memcmp(store.data(), wanted.data(), sizeof store) != 0) std::abort();
  }
  return 0;
}
