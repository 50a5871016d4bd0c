// Stored history records as a restore or an import may give them (any kind, type,
// action and result, texts without terminators) through the rows of the history lists:
// no read past a field, every text inside its field, and every icon and text key either
// none or a terminated name.
//
// Input: the first byte picks the history kind (6 and 7 are none), the rest is the
// record, zero-filled.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryRows.h"

using namespace BalanceBusiness;

namespace {

void CheckName(const char* name) {
  if (name != nullptr && std::strlen(name) > 64) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 1) return 0;
  const uint32_t kind = input[0] % 8;
  auto record = std::make_unique<CFG_HistoryUnions_U>();
  const size_t rest = size - 1 < sizeof record->bytes ? size - 1 : sizeof record->bytes;
  std::memcpy(record->bytes, input + 1, rest);
  const HMI::SCR_HistoryRow_ST row = HMI::SCR_HistoryRowOf(*record, kind);
  CheckName(row.leftIcon);
  CheckName(row.resultIcon);
  CheckName(row.label.text);
  CheckName(row.value.text);
  // The longest text a row copies is the password row's key, the old value area less two bytes.
  if (row.label.literal.size() > sizeof record->activity.oldValue - 2) __builtin_trap();
  if (row.value.literal.size() > sizeof record->software.versions[0]) __builtin_trap();
  if (row.label.literal.find('\0') != std::string::npos || row.value.literal.find('\0') != std::string::npos)
    __builtin_trap();
  return 0;
}
