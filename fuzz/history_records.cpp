// Stored history bytes as the readers take them: an information pair, a record of
// any kind (short or with any field values) and a list of user names. The block of a
// read stays inside the ring and within what was asked; names stay inside their field.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 9) return 0;
  const uint32_t kind = input[0] % 7;  // 6 is no kind
  CFG_HistoryNumberData_ST stored{};
  std::memcpy(&stored, input + 1, sizeof stored);
  uint16_t start = 0;
  uint16_t count = 0;
  std::memcpy(&start, input + 5, 2);
  std::memcpy(&count, input + 7, 2);

  UTL_HistoryBlockInfo_ST block{};
  if (UTL_HistoryMngr_C::BuildHistoryBlockInfo(block, kind, stored, start, count) == 1) {
    const UTL_HistoryKind_ST* k = UTL_HistoryKind(kind);
    if (k == nullptr || !UTL_HistoryInfoValid(kind, stored) || block.segments < 1 || block.segments > 2)
      __builtin_trap();
    uint32_t total = 0;
    for (uint16_t s = 0; s < block.segments; ++s) {
      if (block.length[s] == 0 || uint32_t{block.first[s]} + block.length[s] > k->capacity) __builtin_trap();
      total += block.length[s];
    }
    if (total > UTL_HistoryMngr_C::kMaxBlock || total > count || total > stored.count - start) __builtin_trap();
  }

  const uint8_t* rest = input + 9;
  const size_t restSize = size - 9;
  CFG_HistoryUnions_U record;
  std::memcpy(record.bytes, rest, restSize < sizeof record.bytes ? restSize : sizeof record.bytes);
  // A short record as the helpers see it when handed fewer bytes.
  std::string name;
  uint64_t seconds = 0;
  Utilities::SYS_Date_ST date{};
  (void)UTL_HistoryRecordUser(rest, restSize, kind, name);
  (void)UTL_HistoryRecordTime(rest, restSize, kind, seconds, date);
  if (UTL_HistoryMngr_C::GetHistoryUserName(record, kind, name) == 1 && name.size() > 88) __builtin_trap();
  (void)UTL_HistoryMngr_C::GetHistoryOperateSeconds(record, kind, seconds, date);

  // User names: the tail split at newlines.
  std::vector<std::string> names;
  std::string current;
  for (size_t i = 0; i < restSize && i < 4096; ++i) {
    if (rest[i] == '\n') {
      names.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(rest[i]));
    }
  }
  names.push_back(current);
  (void)UTL_HistoryMngr_C::CompareHistoryUserName(record, kind, names);
  Utilities::SYS_Clock_ST from{};
  Utilities::SYS_Clock_ST to{};
  if (restSize >= 16) {
    std::memcpy(&from, rest, sizeof from);
    std::memcpy(&to, rest + 8, sizeof to);
  }
  (void)UTL_HistoryMngr_C::CompareHistoryTime(record, kind, from, to);
  const size_t before = names.size();
  UTL_HistoryMngr_C::UserNameListUnique(names);
  if (names.size() > before || names.empty()) __builtin_trap();
  return 0;
}
