#pragma once
// The list logic of the test-weight catalogue (user data 60031, ten entries), on the
// entries as stored: the value of an entry in unit 0, the order the screens show, the
// decimals and the sum of the single weights of a combination, and the order in which
// a changed catalogue is written so that the store, which refuses an entry whose name
// another entry in use still holds, takes every entry. Without Qt, so that a fuzzer
// takes it alone; stateless, any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"

namespace HMI {

// An entry of the sorted list: the entry's index and a copy of it.
struct TestWeightWithIndex_ST {
  int index{0};
  BalanceBusiness::CFG_Test_Weight_ST weight{};
};

namespace TestWeightList {

using TestWeight = BalanceBusiness::CFG_Test_Weight_ST;
inline constexpr int kCount = 10;
using List = std::array<TestWeight, kCount>;

// Field widths in bytes of UTF-8, the terminator included.
inline constexpr size_t kNameField = 89;
inline constexpr size_t kWeightField = 16;
// Bits 0 to 9 of a member mask name entries; the others are ignored.
inline constexpr uint16_t kMemberBits = (1u << kCount) - 1;
// The most decimals the number formatter writes.
inline constexpr int kMostDecimals = 10;

inline bool InUse(const TestWeight& entry) { return entry.isUsed != 0; }
inline bool IsSingle(const TestWeight& entry) { return entry.isSingle != 0; }

// A text field, which need not be terminated.
std::string FieldText(const char* field, size_t width);
// The name that identifies the entry: the single weight's name, or the combined name.
std::string Name(const TestWeight& entry);
// The nominal weight text and its unit: the single ones, or the combined ones.
std::string NominalText(const TestWeight& entry);
uint32_t NominalUnit(const TestWeight& entry);

// The text in unit 0 when its unit converts to unit 0, else the text as it is (a unit
// of no decimal scale takes part with its own value).
std::string InUnitZero(uint32_t unit, const std::string& text);
// The number a text starts with; 0 when it has none.
double Value(const std::string& text);
// The characters after the last '.', 0 without one.
int Decimals(const std::string& text);
// value with decimals places (at most kMostDecimals), as the screens show it.
std::string Format(double value, int decimals);

// -1, 0 or 1: by value in unit 0, equal values by their names lower-cased, then as
// stored.
int Compare(const TestWeight& a, const TestWeight& b);
// The entries in use, with their indices, in the order of Compare; equal entries keep
// their index order.
void Sorted(const List& list, std::vector<TestWeightWithIndex_ST>& sorted);
// The most decimals among the nominal weights, in unit 0, of the single weights in
// use that mask names; 0 when there is none.
int MaxResolution(const List& list, uint16_t mask);
// The sum in unit 0 of the actual weights of the single weights in use that mask
// names, with their most decimals; empty for mask 0 or when one of them has no
// actual weight.
std::string SumOfActualWeights(const List& list, uint16_t mask);

// True, with the two indices, when two entries in use bear one name.
bool SameNameTwice(const List& list, int& first, int& second);

// Writes every entry of wanted over the store, whose entries are stored now: write(i,
// entry) stores entry i and answers whether the store took it. An entry is written
// only once no other entry in use holds its name: first those that end inactive, then
// the others; when every entry left waits for a name another one holds, those the
// store holds as they are stay unwritten, else the holder is first written inactive
// under the name it holds, and later again. When no order is
// left (the stored entries bear one name twice), the rest is written in index order.
// True when every write was taken.
bool WriteInOrder(const List& stored, const List& wanted, const std::function<bool(int, const TestWeight&)>& write);

// The members of a combined weight: at most three single weights, whose nominal
// weights in grams add up to its nominal weight of at most 15 characters.
inline constexpr int kMostMembers = 3;
inline constexpr size_t kMostWeightCharacters = 15;

// Whether a single weight may be a member of the combined weight at hand (its class).
using Eligible = std::function<bool(const TestWeight&)>;

struct MemberSum_ST {
  std::string text;  // the sum in grams, with the decimals of the finest member
  uint16_t mask{0};  // the members summed
  int count{0};
};

// The nominal sum of the single weights in use that mask names and eligible takes,
// slots in ascending order. A member whose nominal weight does not convert to grams is
// left out, with a log line. Empty text when no member is left.
MemberSum_ST NominalSumOfMembers(const List& list, uint16_t mask, const Eligible& eligible);

enum class MemberChoice_E { Taken, TooMany, TooLong };
// Ticks slot into mask, or unticks it when it is ticked. A fourth member, or a sum whose
// text would be longer than kMostWeightCharacters, is refused and sum left alone.
MemberChoice_E ToggleMember(const List& list, uint16_t mask, int slot, const Eligible& eligible, MemberSum_ST& sum);

// One row of the delete and in-use messages: the name and the value text.
struct MessageRow_ST {
  std::string name;
  std::string value;
};
// The value text of a row (the weight and its unit text), which the screens give.
using ValueText = std::function<std::string(const TestWeight&)>;

// The rows of the in-use message for the ticked slots: per ticked single weight that a
// combined weight not ticked itself still holds, its name (no value), then each such
// combined weight with its value; the groups apart by an empty row. Empty when every
// ticked weight may go.
std::vector<MessageRow_ST> InUseRows(const List& list, uint16_t ticked, const ValueText& valueText);
// The rows of the delete question: name and value of each ticked weight in use.
std::vector<MessageRow_ST> DeleteRows(const List& list, uint16_t ticked, const ValueText& valueText);

// Whether member may count in combined (its class against combined's minimum class).
using EligibleFor = std::function<bool(const TestWeight& combined, const TestWeight& member)>;
struct HolderSum_ST {
  int index{0};
  std::string nominal;
};
// The new nominal sums of the combined weights in use that hold slot, in slot order,
// after the single weight in slot changed: each over its members eligible for it. A
// sum longer than kMostWeightCharacters is left out (logged): cut, it would be another
// number.
std::vector<HolderSum_ST> HolderSums(const List& list, int slot, const EligibleFor& eligible);

// Whether weightClass is at least as good as minimum (the screens' class rule).
using ClassSatisfies = std::function<bool(int32_t minimum, int32_t weightClass)>;
// The combined weights in use holding slot whose minimum class weightClass would not
// meet, ordered by name: the single weight in slot may not take that class.
std::vector<int> HoldersRefusingClass(const List& list, int slot, int32_t weightClass, const ClassSatisfies& satisfies);
// The single weights in use that meet minimum; a combined weight needs two of them.
int WeightsMeetingClass(const List& list, int32_t minimum, const ClassSatisfies& satisfies);

}  // namespace TestWeightList
}  // namespace HMI
