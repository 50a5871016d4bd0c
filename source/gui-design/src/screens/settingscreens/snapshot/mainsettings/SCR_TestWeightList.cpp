/*
 * Works on a fixed list of test weight slots, each free or holding a single or a combined weight,
 * where a combined one names its members by a mask with bit i for slot i. Weights are kept as text
 * with a unit, so comparing and adding first bring them to unit 0 and then to numbers, and sums go
 * back to text with the most decimals met. The functions share no state and leave the lists they
 * are given unchanged. Only WriteInOrder reaches the store, through the write function it is
 * handed.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "common/UTL_Text.h"
#include "common/UTL_WeightString.h"
#include "system/SYS_Debug.h"

namespace HMI::TestWeightList {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.cpp";

// The name the store keys an entry by, compared over the whole field as the store does.
const char* Key(const TestWeight& entry) { return IsSingle(entry) ? entry.weightName : entry.combinedName; }
// Case counts here, and bytes behind a terminator do not. A name filling the whole field without a
// terminator is compared correctly too.
bool SameKey(const char* a, const char* b) { return std::strncmp(a, b, kNameField) == 0; }

// An entry's nominal weight text in unit 0.
std::string NominalInUnitZero(const TestWeight& entry) { return InUnitZero(NominalUnit(entry), NominalText(entry)); }

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

// The field may be full and have no terminator, so the length is limited to its width.
std::string FieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

std::string Name(const TestWeight& entry) { return FieldText(Key(entry), kNameField); }

// Text and unit come from the same pair of fields, single or combined; use this together with
// NominalUnit, never with a unit taken from the other pair.
std::string NominalText(const TestWeight& entry) {
  return IsSingle(entry) ? FieldText(entry.nominal, kWeightField) : FieldText(entry.combinedNominal, kWeightField);
}

uint32_t NominalUnit(const TestWeight& entry) {
  return IsSingle(entry) ? entry.nominalUnit : entry.combinedNominalUnit;
}

std::string InUnitZero(uint32_t unit, const std::string& text) {
  // The conversion leaves the result as it is when it cannot convert, and copies the
  // text for a unit of the same scale.
  std::string converted = text;
  (void)Utilities::UTL_ConvertWeightString(unit, text, 0, converted);
  // After a failed conversion this is still the text in its old unit. Callers that must notice the
  // failure, as NominalSumOfMembers does, start from an empty result instead.
  return converted;
}

// Empty, unreadable and non-finite texts all count as 0, so the result alone does not tell them
// from a real zero.
double Value(const std::string& text) {
  const char* cursor = text.c_str();
  double value = 0;
  if (Utilities::UTL_PARSE_Double(&cursor, &value) != 1 || !std::isfinite(value)) return 0;
  return value;
}

int Decimals(const std::string& text) {
  // Trailing zeros count, as they show the resolution: "100.00" has 6 characters with the point at
  // index 3, giving 6 - 3 - 1 = 2. Both "100" and "100." give 0.
  const size_t point = text.rfind('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string Format(double value, int decimals) {
  // Room for 21 characters and the terminator, which is set again after formatting so that the
  // text ends in any case.
  char buffer[22] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, std::min(decimals, kMostDecimals), sizeof buffer, value);
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

// Orders by weight, then by name without regard to case, then by exact name. The lowercase step
// works on copies one byte longer than the field, so the entries stay as they are and a full field
// still ends in a zero.
int Compare(const TestWeight& a, const TestWeight& b) {
  const double first = Value(NominalInUnitZero(a));
  const double second = Value(NominalInUnitZero(b));
  if (!Utilities::UTL_CompEQ(first, second)) return first < second ? -1 : 1;
  char lowerA[kNameField + 1] = {};
  char lowerB[kNameField + 1] = {};
  std::memcpy(lowerA, Key(a), strnlen(Key(a), kNameField));
  std::memcpy(lowerB, Key(b), strnlen(Key(b), kNameField));
  (void)Utilities::UTL_String_to_lowercase(lowerA);
  (void)Utilities::UTL_String_to_lowercase(lowerB);
  const int lowered = std::strcmp(lowerA, lowerB);
  if (lowered != 0) return Sign(lowered);
  return Sign(std::strncmp(Key(a), Key(b), kNameField));
}

void Sorted(const List& list, std::vector<TestWeightWithIndex_ST>& sorted) {
  sorted.clear();
  for (int i = 0; i < kCount; ++i) {
    // The slot number travels with the entry, so a caller can get from a sorted row back to its
    // slot.
    if (InUse(list[i])) sorted.push_back({i, list[i]});
  }
  // Neighbours swap only when the first is larger: equal entries keep their order, and
  // the comparison's tolerance needs no strict order.
  for (size_t pass = 0; pass + 1 < sorted.size(); ++pass) {
    bool swapped = false;
    // Each pass moves the largest remaining entry to the end, so the next one stops a place
    // earlier: with 4 entries the passes make 3, 2 and 1 comparisons.
    for (size_t k = 0; k + 1 < sorted.size() - pass; ++k) {
      if (Compare(sorted[k].weight, sorted[k + 1].weight) > 0) {
        std::swap(sorted[k], sorted[k + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

int MaxResolution(const List& list, uint16_t mask) {
  int most = 0;
  for (int i = 0; i < kCount; ++i) {
    // Bits of free slots and of combined weights are skipped, so a mask that has gone stale does
    // no harm: mask 5 looks at slots 0 and 2 only.
    if ((mask & (1u << i)) == 0 || !InUse(list[i]) || !IsSingle(list[i])) continue;
    most = std::max(most, Decimals(NominalInUnitZero(list[i])));
  }
  return most;
}

std::string SumOfActualWeights(const List& list, uint16_t mask) {
  if ((mask & kMemberBits) == 0) return {};
  double sum = 0;
  int decimals = 0;
  for (int i = 0; i < kCount; ++i) {
    if ((mask & (1u << i)) == 0 || !InUse(list[i]) || !IsSingle(list[i])) continue;
    const std::string actual = FieldText(list[i].actual, kWeightField);
    // One member without an actual weight empties the whole result, since a sum of the others
    // would pass for the complete one.
    if (actual.empty()) return {};
    const std::string grams = InUnitZero(list[i].actualUnit, actual);
    // The finest member sets the decimals: 100.00 and 50.125 give 150.125.
    decimals = std::max(decimals, Decimals(grams));
    sum += Value(grams);
  }
  return Format(sum, decimals);
}

// Reports the pair with the lowest first slot. Without a pair, first and second are left
// untouched.
bool SameNameTwice(const List& list, int& first, int& second) {
  for (int i = 0; i < kCount; ++i) {
    for (int j = i + 1; j < kCount; ++j) {
      if (InUse(list[i]) && InUse(list[j]) && SameKey(Key(list[i]), Key(list[j]))) {
        first = i;
        second = j;
        return true;
      }
    }
  }
  return false;
}

// Writes the wanted list one entry at a time so that no name is in use twice along the way. A
// refused write makes the result false, but the other entries are still tried.
bool WriteInOrder(const List& stored, const List& wanted, const std::function<bool(int, const TestWeight&)>& write) {
  List current = stored;  // what the store holds after the writes so far
  std::array<bool, kCount> pending;
  pending.fill(true);
  bool taken = true;
  // Each entry is freed at most a few times; the bound only guards against a store that
  // holds what it was not given.
  int frees = 3 * kCount;
  // The slot of another entry in use under this name, or -1. Inactive entries do not block a name.
  auto heldElsewhere = [&current](const char* key, int i) {
    for (int j = 0; j < kCount; ++j) {
      if (j != i && InUse(current[j]) && SameKey(Key(current[j]), key)) return j;
    }
    return -1;
  };
  // The picture of the store changes only after an accepted write, so later name checks follow
  // what is really held.
  auto put = [&](int i, const TestWeight& entry) {
    if (!write(i, entry)) {
      taken = false;
      return false;
    }
    current[i] = entry;
    return true;
  };
  for (;;) {
    int next = -1;
    // Entries that end inactive go first because they release names: if slot 1 gives up "B" and
    // slot 0 wants it, slot 1 is written before slot 0.
    for (const bool endsInUse : {false, true}) {
      for (int i = 0; i < kCount && next < 0; ++i) {
        if (pending[i] && InUse(wanted[i]) == endsInUse && heldElsewhere(Key(wanted[i]), i) < 0) next = i;
      }
      if (next >= 0) break;
    }
    if (next >= 0) {
      // Cleared whatever the write returns, so a refused entry is not tried for ever.
      pending[next] = false;
      (void)put(next, wanted[next]);
      continue;
    }
    const auto waiting = std::find(pending.begin(), pending.end(), true);
    if (waiting == pending.end()) break;
    // An entry the store holds as it is needs no write. This is the inactive entry that
    // kept the name a later entry took: written, it would be refused, and freeing the
    // name would take the other entry out of use for a moment at every commit.
    bool unchanged = false;
    for (int i = 0; i < kCount; ++i) {
      if (pending[i] && std::memcmp(&current[i], &wanted[i], sizeof(TestWeight)) == 0) {
        pending[i] = false;
        unchanged = true;
      }
    }
    if (unchanged) continue;
    const int first = static_cast<int>(waiting - pending.begin());
    // Every entry left waits for a name another one holds (names that go round): the
    // holder lets go of it, inactive under its stored name, and is written again later.
    const int holder = heldElsewhere(Key(wanted[first]), first);
    // Example: slots 0 and 1 swap "A" and "B". Slot 1 is written inactive as "B", then slot 0
    // takes "B", then slot 1 comes back as "A". A holder whose own name is also in use elsewhere
    // is not freed this way.
    if (frees-- > 0 && holder >= 0 && heldElsewhere(Key(current[holder]), holder) < 0) {
      TestWeight freed = current[holder];
      freed.isUsed = 0;
      if (put(holder, freed)) {
        // The holder may already have been written, so it is marked again to get its wanted
        // content back.
        pending[holder] = true;
        continue;
      }
    }
    // No way round the conflict is left. The remaining entries are offered as they are, and the
    // store's answers decide the result.
    for (int i = 0; i < kCount; ++i) {
      if (!pending[i]) continue;
      pending[i] = false;
      (void)put(i, wanted[i]);
    }
    break;
  }
  return taken;
}

MemberSum_ST NominalSumOfMembers(const List& list, uint16_t mask, const Eligible& eligible) {
  MemberSum_ST sum;
  double total = 0;
  int decimals = 0;
  for (int i = 0; i < kCount; ++i) {
    if ((mask & (1u << i)) == 0 || !InUse(list[i]) || !IsSingle(list[i])) continue;
    // An empty rule admits every single weight in use.
    if (eligible && !eligible(list[i])) continue;
    // Cleared for every member: the conversion leaves it untouched when it fails, and
    // the previous member's grams must not count again.
    std::string grams;
    (void)Utilities::UTL_ConvertWeightString(list[i].nominalUnit, NominalText(list[i]), 0, grams);
    if (grams.empty()) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "Test weight %d left out of the combined sum: unit %u does not convert", i,
                                   static_cast<unsigned>(list[i].nominalUnit));
      continue;
    }
    total += Value(grams);
    decimals = std::max(decimals, Decimals(grams));
    // Only members that were really added keep their bit, so the returned mask can be smaller than
    // the one passed in.
    sum.mask = static_cast<uint16_t>(sum.mask | (1u << i));
    ++sum.count;
  }
  // The text stays empty when nothing was counted, which keeps "no members" apart from a sum of
  // zero.
  if (sum.count > 0) sum.text = Format(total, decimals);
  return sum;
}

MemberChoice_E ToggleMember(const List& list, uint16_t mask, int slot, const Eligible& eligible, MemberSum_ST& sum) {
  // A slot outside the list counts as taken but changes nothing, sum included.
  if (slot < 0 || slot >= kCount) return MemberChoice_E::Taken;
  const uint16_t bit = static_cast<uint16_t>(1u << slot);
  // Flips the one member: mask 5 becomes 7 for slot 1 and 1 for slot 2.
  const uint16_t wanted = static_cast<uint16_t>((mask ^ bit) & kMemberBits);
  MemberSum_ST next = NominalSumOfMembers(list, wanted, eligible);
  // Checked only when adding, so a member can still be removed from a selection that is over the
  // limit. The length below is checked both ways, and either refusal leaves sum as it was.
  if ((wanted & bit) != 0 && next.count > kMostMembers) return MemberChoice_E::TooMany;
  if (next.text.size() > kMostWeightCharacters) return MemberChoice_E::TooLong;
  sum = std::move(next);
  return MemberChoice_E::Taken;
}

// Lists, under each ticked single weight, the combined weights that use it. Combined weights that
// are ticked themselves are left out: if 3 and 5 both use slot 0, and 0 and 3 are ticked, only 5
// appears below 0.
std::vector<MessageRow_ST> InUseRows(const List& list, uint16_t ticked, const ValueText& valueText) {
  std::vector<MessageRow_ST> rows;
  auto isTicked = [ticked](int i) { return (ticked & (1u << i)) != 0; };
  for (int s = 0; s < kCount; ++s) {
    if (!isTicked(s) || !InUse(list[s]) || !IsSingle(list[s])) continue;
    bool first = true;
    for (int j = 0; j < kCount; ++j) {
      const TestWeight& holder = list[j];
      if (!InUse(holder) || IsSingle(holder) || isTicked(j) || (holder.memberMask & (1u << s)) == 0) continue;
      // The heading waits for the first holder, so an unused weight gets no row; an empty row
      // separates the groups.
      if (first) {
        if (!rows.empty()) rows.push_back({});
        rows.push_back({Name(list[s]), {}});
        first = false;
      }
      rows.push_back({Name(holder), valueText ? valueText(holder) : NominalText(holder)});
    }
  }
  return rows;
}

std::vector<MessageRow_ST> DeleteRows(const List& list, uint16_t ticked, const ValueText& valueText) {
  std::vector<MessageRow_ST> rows;
  for (int i = 0; i < kCount; ++i) {
    if ((ticked & (1u << i)) == 0 || !InUse(list[i])) continue;
    // Without a value function the nominal text is shown, without its unit.
    rows.push_back({Name(list[i]), valueText ? valueText(list[i]) : NominalText(list[i])});
  }
  return rows;
}

std::vector<HolderSum_ST> HolderSums(const List& list, int slot, const EligibleFor& eligible) {
  std::vector<HolderSum_ST> sums;
  if (slot < 0 || slot >= kCount) return sums;
  for (int i = 0; i < kCount; ++i) {
    const TestWeight& holder = list[i];
    if (!InUse(holder) || IsSingle(holder) || (holder.memberMask & (1u << slot)) == 0) continue;
    // Ties the two-argument rule to this holder, as the same member may be eligible for one
    // combined weight and not for another.
    const Eligible forHolder = [&](const TestWeight& member) { return !eligible || eligible(holder, member); };
    // Adds up all of the holder's members, not just the given slot. The text is empty when none of
    // them counts, and is still returned.
    std::string sum = NominalSumOfMembers(list, holder.memberMask, forHolder).text;
    if (sum.size() > kMostWeightCharacters) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "Combined test weight %d keeps its nominal weight: the sum %s is too long", i,
                                   sum.c_str());
      continue;
    }
    sums.push_back({i, std::move(sum)});
  }
  return sums;
}

std::vector<int> HoldersRefusingClass(const List& list, int slot, int32_t weightClass,
                                      const ClassSatisfies& satisfies) {
  std::vector<int> holders;
  if (slot < 0 || slot >= kCount) return holders;
  for (int i = 0; i < kCount; ++i) {
    const TestWeight& holder = list[i];
    if (!InUse(holder) || IsSingle(holder) || (holder.memberMask & (1u << slot)) == 0) continue;
    // The required class comes first and the offered one second, as in WeightsMeetingClass;
    // swapping them would turn the question round.
    if (!satisfies(holder.combinedWeightClass, weightClass)) holders.push_back(i);
  }
  // Ordered by exact name, capitals before small letters, unlike Compare; equal names stay in slot
  // order.
  std::stable_sort(holders.begin(), holders.end(), [&list](int a, int b) { return Name(list[a]) < Name(list[b]); });
  return holders;
}

int WeightsMeetingClass(const List& list, int32_t minimum, const ClassSatisfies& satisfies) {
  int count = 0;
  for (const TestWeight& entry : list) {
    // Combined weights are not counted, even if their own class would do.
    if (InUse(entry) && IsSingle(entry) && satisfies(minimum, entry.weightClass)) ++count;
  }
  return count;
}

}  // namespace HMI::TestWeightList
