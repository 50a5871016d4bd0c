#include "weighing/WP_DataParameterMngr_C.h"

#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_DataParameterMngr_C";

struct Field {
  uint16_t ident;
  uint16_t count;   // 0 for a simple parameter
  uint16_t width;   // of one element
  uint16_t count1;  // second dimension, 0 unless two-dimensional
};

// Every parameter of the block, in block order.
constexpr Field kFields[] = {
    {315, 0, 8, 0},   {317, 0, 1, 0},   {320, 0, 8, 0},    {321, 0, 8, 0},    {323, 0, 2, 0},   {324, 0, 12, 0},
    {325, 0, 4, 0},   {326, 0, 12, 0},  {327, 4, 8, 0},    {329, 3, 4, 0},    {330, 0, 12, 0},  {331, 3, 8, 0},
    {333, 0, 2, 0},   {334, 0, 8, 0},   {335, 0, 2, 0},    {337, 0, 8, 0},    {338, 2, 8, 0},   {339, 0, 16, 0},
    {340, 2, 2, 0},   {344, 0, 2, 0},   {348, 0, 2, 0},    {354, 3, 4, 0},    {355, 0, 8, 0},   {360, 0, 21, 0},
    {361, 0, 21, 0},  {368, 0, 4, 0},   {369, 4, 8, 0},    {370, 0, 8, 0},    {371, 0, 4, 0},   {372, 0, 4, 0},
    {373, 0, 2, 0},   {374, 0, 2, 0},   {389, 0, 10, 0},   {397, 0, 1, 0},    {398, 0, 1, 0},   {502, 0, 4, 0},
    {610, 0, 1, 0},   {620, 0, 2, 0},   {630, 9, 1, 0},    {9630, 9, 1, 0},   {631, 9, 4, 0},   {9631, 9, 4, 0},
    {901, 0, 8, 0},   {902, 0, 8, 0},   {903, 0, 4, 0},    {904, 0, 8, 0},    {907, 0, 1, 0},   {909, 3, 4, 0},
    {910, 0, 4, 0},   {911, 3, 1, 0},   {912, 0, 2, 0},    {913, 0, 12, 0},   {914, 0, 2, 0},   {915, 0, 8, 0},
    {916, 0, 1, 0},   {918, 0, 1, 0},   {919, 3, 8, 0},    {920, 0, 4, 0},    {921, 0, 4, 0},   {922, 3, 4, 0},
    {928, 0, 1, 0},   {929, 0, 1, 0},   {931, 0, 2, 0},    {932, 0, 2, 0},    {933, 0, 1, 0},   {935, 0, 4, 0},
    {937, 0, 2, 0},   {938, 0, 4, 0},   {940, 3, 4, 0},    {941, 0, 1, 0},    {943, 0, 4, 0},   {947, 0, 4, 0},
    {948, 0, 4, 0},   {949, 10, 32, 0}, {955, 0, 2, 0},    {956, 0, 4, 0},    {959, 0, 8, 0},   {962, 0, 4, 0},
    {965, 0, 1, 0},   {974, 0, 1, 0},   {11004, 5, 40, 0}, {11005, 5, 8, 3},  {11006, 5, 2, 4}, {11007, 0, 4, 0},
    {11032, 0, 1, 0}, {11033, 0, 8, 0}, {12107, 0, 12, 0}, {41001, 0, 1, 0},  {41002, 0, 1, 0}, {41003, 0, 1, 0},
    {41017, 3, 4, 0}, {41018, 0, 1, 0}, {41019, 0, 8, 0},  {41020, 0, 8, 0},  {41021, 4, 1, 0}, {41022, 4, 40, 0},
    {41023, 0, 1, 0}, {41029, 0, 1, 0}, {41034, 0, 2, 0},  {41035, 0, 4, 0},  {41060, 0, 2, 0}, {41061, 0, 12, 0},
    {41062, 0, 2, 0}, {41063, 0, 8, 0}, {41065, 0, 1, 0},  {41067, 0, 2, 0},  {41082, 0, 4, 0}, {41093, 0, 2, 0},
    {41110, 0, 1, 0}, {40011, 0, 2, 0}, {40020, 0, 2, 0},  {40035, 0, 16, 0}, {11030, 0, 2, 0}, {11031, 0, 4, 0},
    {11008, 0, 2, 0}, {308, 0, 8, 0},   {50499, 0, 21, 0}, {50498, 0, 8, 0},  {50500, 0, 1, 0}, {50501, 0, 1, 0},
    {50502, 0, 1, 0},
};

struct Place {
  uint32_t offset;
  const Field* field;
};

constexpr uint32_t FieldBytes(const Field& f) {
  return static_cast<uint32_t>(f.width) * (f.count ? f.count : 1) * (f.count1 ? f.count1 : 1);
}

constexpr uint32_t BlockUse() {
  uint32_t total = 0;
  for (const auto& f : kFields) total += FieldBytes(f);
  return total;
}
static_assert(BlockUse() <= sizeof(WP_DATA_tParamBlock::bytes));

bool FindField(uint16_t ident, Place& out) {
  uint32_t offset = 0;
  for (const auto& f : kFields) {
    if (f.ident == ident) {
      out = {offset, &f};
      return true;
    }
    offset += FieldBytes(f);
  }
  return false;
}

constexpr uint16_t kValidIdents[] = {
    312,   315,   317,   320,   321,   323,   324,   325,   326,   327,   329,   330,   331,   333,   334,
    335,   337,   338,   339,   340,   344,   348,   354,   355,   360,   361,   368,   369,   370,   371,
    372,   373,   377,   389,   390,   397,   398,   399,   502,   610,   620,   630,   631,   9630,  9631,
    901,   902,   903,   904,   907,   909,   910,   911,   912,   913,   914,   915,   916,   918,   919,
    920,   921,   922,   928,   929,   931,   932,   933,   935,   937,   938,   940,   941,   943,   947,
    948,   949,   950,   951,   955,   956,   959,   962,   965,   11004, 11005, 11006, 11007, 11032, 11033,
    12107, 41001, 41002, 41003, 41017, 41018, 41019, 41020, 41021, 41022, 41023, 41029, 41034, 41035, 41049,
    41060, 41061, 41062, 41063, 41065, 41067, 41082, 41093, 41110, 40011, 40020, 40010, 40035, 40049, 11002,
    11030, 11031, 11008, 308,   50499, 50500, 50501, 50502, 50498, 374,   974};
static_assert(sizeof(kValidIdents) / sizeof(kValidIdents[0]) == 131);

// The set of idents is fixed at start-up; only the flags change, each an atomic so a
// reader on another thread never meets a torn flag.
std::map<uint16_t, std::atomic<bool>>& ValidMap() {
  static std::map<uint16_t, std::atomic<bool>> map = [] {
    std::map<uint16_t, std::atomic<bool>> m;
    for (uint16_t id : kValidIdents) m[id].store(false);
    return m;
  }();
  return map;
}
[[maybe_unused]] const bool kMapBuilt = (ValidMap(), true);

// Idents whose last value from the module had the wrong size: the module's validity
// flag that follows such a value must not make the stale local value valid again.
std::mutex g_refusedMutex;
std::set<uint16_t> g_sizeRefused;

void MarkSizeRefused(uint16_t ident, bool refused) {
  std::lock_guard<std::mutex> lock(g_refusedMutex);
  if (refused)
    g_sizeRefused.insert(ident);
  else
    g_sizeRefused.erase(ident);
}

bool IsSizeRefused(uint16_t ident) {
  std::lock_guard<std::mutex> lock(g_refusedMutex);
  return g_sizeRefused.count(ident) != 0;
}

WP_DATA_tParamBlock g_block;

// The module's synchronisation, host commands and applications all write into the block
// while other threads read it.
std::mutex g_blockMutex;
std::atomic<WP_DataParameterMngr_C*> g_instance{nullptr};

void LoadDefaults() {
  std::lock_guard<std::mutex> lock(g_blockMutex);
  std::memset(g_block.bytes, 0, sizeof g_block.bytes);
  Place p{};
  if (FindField(41067, p)) {
    uint16_t v = 40;
    std::memcpy(g_block.bytes + p.offset, &v, sizeof v);
  }
}
[[maybe_unused]] const bool kDefaultsLoaded = (LoadDefaults(), true);

bool ElementPlace(uint16_t ident, uint32_t i0, uint32_t i1, bool twoD, void** place, uint32_t& size) {
  Place p{};
  if (!FindField(ident, p)) return false;
  const Field& f = *p.field;
  if (!twoD) {
    if (f.count == 0 || f.count1 != 0 || i0 >= f.count) return false;
    if (place) *place = g_block.bytes + p.offset + i0 * f.width;
  } else {
    if (f.count1 == 0 || i0 >= f.count || i1 >= f.count1) return false;
    if (place) *place = g_block.bytes + p.offset + (i0 * f.count1 + i1) * f.width;
  }
  size = f.width;
  return true;
}

weighingvuko::Proxy& Module() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }

std::array<unsigned char, 100> Buffer100(const void* data, uint32_t size) {
  std::array<unsigned char, 100> buffer{};
  std::memcpy(buffer.data(), data, size < buffer.size() ? size : buffer.size());
  return buffer;
}
}  // namespace

WP_DataParameterMngr_C* WP_DataParameterMngr_C::Instance() {
  static WP_DataParameterMngr_C* instance = [] {
    auto* created = new WP_DataParameterMngr_C();
    g_instance.store(created);
    return created;
  }();
  return instance;
}

WP_DataParameterMngr_C::~WP_DataParameterMngr_C() { g_instance.store(nullptr); }

void WP_DataParameterMngr_C::CopyOut(const void* place, void* out, size_t size) {
  std::lock_guard<std::mutex> lock(g_blockMutex);
  std::memcpy(out, place, size);
}

void WP_DataParameterMngr_C::CopyIn(void* place, const void* data, size_t size) {
  std::lock_guard<std::mutex> lock(g_blockMutex);
  std::memcpy(place, data, size);
}

void WP_DataParameterMngr_C::Init() { Module().StartSynchronizeWeighingParams(); }

WP_DATA_tParamBlock& WP_DataParameterMngr_C::GetWPData() { return g_block; }

void WP_DataParameterMngr_C::ResetToDefaults() {
  LoadDefaults();
  for (auto& [id, flag] : ValidMap()) flag.store(false);
  std::lock_guard<std::mutex> lock(g_refusedMutex);
  g_sizeRefused.clear();
}

bool WP_DataParameterMngr_C::GetSimpleParamInfo(uint16_t ident, void** place, uint32_t& size) {
  Place p{};
  if (!FindField(ident, p)) return false;
  const Field& f = *p.field;
  // 41022 is also reachable as a simple parameter: its first element.
  if (f.count != 0 && ident != 41022) return false;
  if (place) *place = g_block.bytes + p.offset;
  size = f.width;
  return true;
}

bool WP_DataParameterMngr_C::Get1DArrayParamInfo(uint16_t ident, uint16_t index, void** place, uint32_t& size) {
  return ElementPlace(ident, index, 0, false, place, size);
}

bool WP_DataParameterMngr_C::Get2DArrayParamInfo(uint16_t ident, uint16_t i0, uint16_t i1, void** place,
                                                 uint32_t& size) {
  return ElementPlace(ident, i0, i1, true, place, size);
}

bool WP_DataParameterMngr_C::IsParameterValid(uint16_t ident) {
  if (g_instance.load() == nullptr) return false;
  auto& map = ValidMap();
  auto it = map.find(ident);
  return it != map.end() && it->second.load(std::memory_order_acquire);
}

void WP_DataParameterMngr_C::SetParameterValid(uint16_t ident, bool valid) {
  auto& map = ValidMap();
  auto it = map.find(ident);
  if (it == map.end()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize weighing parame valid, not support ident %d.", ident);
    return;
  }
  it->second.store(valid, std::memory_order_release);
}

int WP_DataParameterMngr_C::SynchronizeSimpleParameter(uint16_t ident, const void* data) {
  void* place = nullptr;
  uint32_t size = 0;
  if (data == nullptr || !GetSimpleParamInfo(ident, &place, size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize simple weighing parame, not support ident %d.", ident);
    return 1;
  }
  CopyIn(place, data, size);
  MarkSizeRefused(ident, false);
  return 0;
}

int WP_DataParameterMngr_C::SynchronizeSimpleParameter(uint16_t ident, const void* data, unsigned char size) {
  void* place = nullptr;
  uint32_t local = 0;
  if (data == nullptr || !GetSimpleParamInfo(ident, &place, local)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize simple weighing parame, not support ident %d.", ident);
    return 1;
  }
  if (size != local) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize simple weighing parame, ident is %d, remote param size is "
                                 "%u and local size is %d\r",
                                 ident, static_cast<unsigned>(size), static_cast<int>(local));
    // The stale default must not pass for the module's value.
    SetParameterValid(ident, false);
    MarkSizeRefused(ident, true);
    return 2;
  }
  CopyIn(place, data, local);
  MarkSizeRefused(ident, false);
  return 0;
}

int WP_DataParameterMngr_C::Synchronize1DArrayParameter(uint16_t ident, const void* data, uint16_t index) {
  void* place = nullptr;
  uint32_t size = 0;
  if (data == nullptr || !Get1DArrayParamInfo(ident, index, &place, size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize 1D array weighing parame, not support ident %d.", ident);
    return 1;
  }
  CopyIn(place, data, size);
  MarkSizeRefused(ident, false);
  return 0;
}

int WP_DataParameterMngr_C::Synchronize1DArrayParameter(uint16_t ident, const void* data, unsigned char size,
                                                        uint16_t index) {
  void* place = nullptr;
  uint32_t local = 0;
  if (data == nullptr || !Get1DArrayParamInfo(ident, index, &place, local)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize 1D array weighing parame, not support ident %d.", ident);
    return 1;
  }
  if (size != local) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize 1D array weighing parame, ident is %d, remote param size is "
                                 "%u and local size is %d\r",
                                 ident, static_cast<unsigned>(size), static_cast<int>(local));
    SetParameterValid(ident, false);
    MarkSizeRefused(ident, true);
    return 2;
  }
  CopyIn(place, data, local);
  MarkSizeRefused(ident, false);
  return 0;
}

int WP_DataParameterMngr_C::Synchronize2DArrayParameter(uint16_t ident, const void* data, uint16_t i0, uint16_t i1) {
  void* place = nullptr;
  uint32_t size = 0;
  if (data == nullptr || !Get2DArrayParamInfo(ident, i0, i1, &place, size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize 2D array weighing parame, not support ident %d.", ident);
    return 1;
  }
  CopyIn(place, data, size);
  MarkSizeRefused(ident, false);
  return 0;
}

int WP_DataParameterMngr_C::Synchronize2DArrayParameter(uint16_t ident, const void* data, unsigned char size,
                                                        uint16_t i0, uint16_t i1) {
  void* place = nullptr;
  uint32_t local = 0;
  if (data == nullptr || !Get2DArrayParamInfo(ident, i0, i1, &place, local)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize 2D array weighing parame, not support ident %d.", ident);
    return 1;
  }
  if (size != local) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Failed to Syncronize 2D array weighing parame, ident is %d, remote param size is "
                                 "%u and local size is %d\r",
                                 ident, static_cast<unsigned>(size), static_cast<int>(local));
    SetParameterValid(ident, false);
    MarkSizeRefused(ident, true);
    return 2;
  }
  CopyIn(place, data, local);
  MarkSizeRefused(ident, false);
  return 0;
}

int WP_DataParameterMngr_C::StoreSimpleParameter(uint16_t ident, const void* data) {
  void* place = nullptr;
  uint32_t size = 0;
  if (data == nullptr || !GetSimpleParamInfo(ident, &place, size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Wrong weighing parame, param ident  is %d",
                                 ident);
    return 1;
  }
  CopyIn(place, data, size);
  Module().SetSimpleWeighingParamEx({ident, Buffer100(data, size), static_cast<unsigned char>(size)});
  return 0;
}

int WP_DataParameterMngr_C::Store1DArrayParameter(uint16_t ident, const void* data, uint16_t index) {
  void* place = nullptr;
  uint32_t size = 0;
  if (data == nullptr || !Get1DArrayParamInfo(ident, index, &place, size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Wrong weighing parame or range index, param ident  is %d, giving index is %d", ident,
                                 index);
    return 1;
  }
  CopyIn(place, data, size);
  Module().SetOneDArrayWeighingParamEx(
      {ident, Buffer100(data, size), static_cast<unsigned char>(size), static_cast<unsigned char>(index)});
  return 0;
}

int WP_DataParameterMngr_C::Store2DArrayParameter(uint16_t ident, const void* data, uint16_t i0, uint16_t i1) {
  void* place = nullptr;
  uint32_t size = 0;
  if (data == nullptr || !Get2DArrayParamInfo(ident, i0, i1, &place, size)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Wrong weighing parame or range index, param ident  is %d, giving index0 is %d, "
                                 "index1 is %d",
                                 ident, i0, i1);
    return 1;
  }
  CopyIn(place, data, size);
  Module().SetTwoDArrayWeighingParamEx({ident, Buffer100(data, size), static_cast<unsigned char>(size),
                                        static_cast<unsigned char>(i0), static_cast<unsigned char>(i1)});
  return 0;
}

int WP_DataParameterMngr_C::StoreBrevoltParameter(double minimumWeight, uint16_t index) {
  double limit = 0;
  WP_WeightMngr_C::GetWtRangeUpperLimit(limit, 0);
  BrevoltParams params;
  params.rangeLimit1 = limit;
  params.minimumWeight1 = minimumWeight;
  params.rangeLimit2 = limit;
  params.rangeLimit3 = limit;
  Module().SetBrevoltParams({params, index});
  return 0;
}

bool WP_DataParameterMngr_C::GetAuthenticationData(char* out, uint32_t& length) {
  std::string version;
  if (!SecurityCore::UTL_Olgorithm_I::GetVersion(version) || version.empty()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "No legally relevant library version!");
    version.clear();
  }
  std::string key;
  const bool ok = SecurityCore::UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, version, "");
  const uint32_t room = out == nullptr ? 0 : length;
  // The length handed back is what was written: never more than the caller's room.
  const uint32_t taken = ok ? static_cast<uint32_t>(key.size() < room ? key.size() : room) : 0;
  if (room > 0) {
    std::memcpy(out, key.data(), taken);
    if (taken < room) out[taken] = '\0';
  }
  length = taken;
  return ok;
}

void WP_DataParameterMngr_C::Target::SynchronizeSimpleParameter(unsigned short ident, const void* value) {
  (void)WP_DataParameterMngr_C::SynchronizeSimpleParameter(ident, value);
}

void WP_DataParameterMngr_C::Target::SynchronizeSimpleParameter(unsigned short ident, const void* value,
                                                                unsigned char length) {
  (void)WP_DataParameterMngr_C::SynchronizeSimpleParameter(ident, value, length);
}

void WP_DataParameterMngr_C::Target::Synchronize1DArrayParameter(unsigned short ident, const void* value,
                                                                 unsigned short index) {
  (void)WP_DataParameterMngr_C::Synchronize1DArrayParameter(ident, value, index);
}

void WP_DataParameterMngr_C::Target::Synchronize1DArrayParameter(unsigned short ident, const void* value,
                                                                 unsigned char length, unsigned short index) {
  (void)WP_DataParameterMngr_C::Synchronize1DArrayParameter(ident, value, length, index);
}

void WP_DataParameterMngr_C::Target::Synchronize2DArrayParameter(unsigned short ident, const void* value,
                                                                 unsigned short first, unsigned short second) {
  (void)WP_DataParameterMngr_C::Synchronize2DArrayParameter(ident, value, first, second);
}

void WP_DataParameterMngr_C::Target::Synchronize2DArrayParameter(unsigned short ident, const void* value,
                                                                 unsigned char length, unsigned short first,
                                                                 unsigned short second) {
  (void)WP_DataParameterMngr_C::Synchronize2DArrayParameter(ident, value, length, first, second);
}

void WP_DataParameterMngr_C::Target::SetParameterValid(unsigned short ident, bool valid) {
  // A size refusal wins over the module's flag until a value of the right size arrives.
  if (valid && IsSizeRefused(ident)) return;
  WP_DataParameterMngr_C::SetParameterValid(ident, valid);
}

}  // namespace PlatformCore
