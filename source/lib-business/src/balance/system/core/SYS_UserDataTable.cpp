/*
 * Answers what can be asked about a user-data item: its size, whether it is an array, how many
 * entries it may hold, and which identifiers exist. Size, kind and the identifier list come from
 * one constant table, sorted by identifier and checked at compile time, so the queries need no
 * set-up call and no lock. Capacities sit in a separate switch that falls back on the kind given
 * in the table.
 */
#include <algorithm>
#include <array>

#include "balance/system/core/SYS_MemStorageMngr.h"

// The user-data items: identifier, size of the item (of one entry for arrays), kind.

namespace BalanceBusiness {
namespace {

struct ItemRow {
  uint16_t id;
  // For an array the whole item takes this times GetArrayCapacity: 60031 has 1360 bytes an entry
  // and 10 entries, 13600 bytes in all.
  uint32_t size;
  bool array;
};

// A new row goes in at its place by identifier, and kItemCount grows with it. Too many rows do not
// compile; too few leave trailing rows with identifier 0, which Ascending rejects. The largest
// single item, 60222 with 9076 bytes, fits the 9080 of BALTypes.
constexpr std::array<ItemRow, SYS_MemStorageMngr_C::kItemCount> kItems{{
    {4527, 6, false},     {11112, 1, false},    {40063, 6, false},    {41015, 1, false},    {41019, 20, false},
    {41020, 20, false},   {50021, 1, false},    {50026, 8, false},    {50028, 1, false},    {50029, 2048, false},
    {50110, 620, false},  {50111, 120, false},  {50224, 108, false},  {50351, 2828, true},  {50361, 4, false},
    {50400, 3, true},     {51400, 3940, false}, {51401, 3940, false}, {51402, 3940, false}, {51403, 3940, false},
    {51404, 4000, false}, {51405, 3940, false}, {51406, 3952, false}, {51407, 3952, false}, {51408, 3952, false},
    {51500, 4864, true},  {51501, 4864, true},  {51502, 4864, true},  {51503, 5208, true},  {51504, 4712, true},
    {51505, 4864, true},  {51506, 5128, true},  {51507, 4864, true},  {51508, 5936, true},  {51530, 5128, true},
    {51700, 10, false},   {51701, 4, false},    {51702, 10, false},   {51703, 4, false},    {51704, 10, false},
    {51705, 4, false},    {51706, 12, false},   {60023, 208, false},  {60024, 20, false},   {60025, 1000, false},
    {60027, 14, false},   {60030, 6, false},    {60031, 1360, true},  {60032, 288, true},   {60033, 296, true},
    {60034, 196, true},   {60035, 24, false},   {60036, 288, true},   {60106, 1, false},    {60120, 1, false},
    {60122, 1, false},    {60123, 2, false},    {60124, 1, false},    {60125, 1, false},    {60126, 1, false},
    {60127, 1, false},    {60220, 2, false},    {60221, 452, false},  {60222, 9076, false}, {60223, 106, false},
    {60230, 119, false},  {60240, 24, false},   {60241, 40, false},   {60242, 36, false},   {60352, 15264, true},
    {60353, 18752, true}, {60354, 44, true},    {60355, 312, true},   {60356, 116, true},   {60362, 4, false},
    {60363, 4, false},    {60364, 4, false},    {60365, 4, false},    {60366, 4, false},    {61000, 1, false},
    {61100, 232, false},  {61102, 232, false},  {61103, 152, false},  {61104, 264, false},  {61107, 164, false},
    {61108, 152, false},  {61109, 288, false},  {61111, 164, false},  {61112, 172, false},  {61113, 316, false},
    {61114, 248, false},  {61115, 252, false},  {61116, 212, false},  {61117, 176, false},  {61118, 224, false},
    {61156, 1, false},    {61157, 8, false},    {61200, 24, false},   {61201, 24, false},   {61202, 24, false},
    {61203, 24, false},   {61204, 24, false},   {61205, 24, false},   {61206, 24, false},   {61207, 24, false},
    {61300, 3624, false}, {61301, 3624, false}, {61302, 3624, false}, {61303, 3624, false}, {61304, 3624, false},
    {61305, 3624, false}, {61306, 3624, false}, {61307, 3624, false}, {61308, 3624, false}, {61600, 126, false},
    {61601, 126, false},  {61602, 126, false},  {61603, 126, false},  {61606, 126, false},  {61607, 126, false},
    {61608, 126, false},  {61609, 126, false},  {61610, 126, false},  {61611, 126, false},  {61612, 126, false},
    {61615, 126, false},  {61617, 126, false},  {61618, 126, false},
}};

constexpr bool Ascending() {
  // Equal neighbours fail as well, so a duplicate identifier stops the build just as a misplaced
  // row does.
  for (size_t i = 1; i < kItems.size(); ++i)
    if (kItems[i - 1].id >= kItems[i].id) return false;
  return true;
}
static_assert(Ascending());

// Binary search, valid only because the rows ascend. It stops at the first identifier not below
// id, which may be a different item: 61101 lands on 61102 and gives nullptr. Above 61618 it
// reaches end(), which must be ruled out before the row is read.
const ItemRow* Find(uint16_t id) {
  const auto* row =
      std::lower_bound(kItems.begin(), kItems.end(), id, [](const ItemRow& r, uint16_t value) { return r.id < value; });
  return row != kItems.end() && row->id == id ? row : nullptr;
}

constexpr std::array<uint16_t, SYS_MemStorageMngr_C::kItemCount> Identifiers() {
  std::array<uint16_t, SYS_MemStorageMngr_C::kItemCount> ids{};
  for (size_t i = 0; i < kItems.size(); ++i) ids[i] = kItems[i].id;
  return ids;
}
constexpr std::array<uint16_t, SYS_MemStorageMngr_C::kItemCount> kIdentifiers = Identifiers();

}  // namespace

uint32_t SYS_MemStorageMngr_C::GetNVUserDataSize(uint16_t id) {
  const ItemRow* row = Find(id);
  // 0 means an unknown identifier, as no row has size 0.
  return row ? row->size : 0;
}

bool SYS_MemStorageMngr_C::IsArrayItem(uint16_t id) {
  const ItemRow* row = Find(id);
  return row != nullptr && row->array;
}

// Number of entries of an array item; 0 for single items and unknown identifiers.
uint16_t SYS_MemStorageMngr_C::GetArrayCapacity(uint16_t id) {
  switch (id) {
    case 60031:
      return 10;
    case 60032:
      return 3;
    case 60036:
      return 1;
    // Certificates and minimum weights sit at index n from 1; index 0 is unused.
    case 60033:
      // The count includes the unused slot 0, so 6 leaves entries 1 to 5, and the 4 below leaves 1
      // to 3.
      return 6;
    case 60034:
      return 4;
    case 51500:
    case 51501:
    case 51502:
    case 51503:
    case 51504:
    case 51505:
    case 51506:
    case 51507:
    case 51508:
    case 51530:
      return 999;
    default:
      // An array item without a case of its own, such as 50351 or 60352, gets 1000 entries.
      return IsArrayItem(id) ? 1000 : 0;
  }
}

// Points at constant storage with kItemCount identifiers in ascending order; there is no end
// marker.
const uint16_t* SYS_MemStorageMngr_C::SizedIdentifiers() { return kIdentifiers.data(); }

}  // namespace BalanceBusiness
