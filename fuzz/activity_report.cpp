// Activity-log records as damaged storage may give them (any kind, action, key, user
// name without terminator, any block bytes) through the I27 row builders: every line
// stays within the core's line length and ends its last field with a quote.
//
// Input: consecutive records of the entry size; a short last record is zero-filled.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/usercommands/CHT_CmdI27.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kEntry = sizeof(CFG_Activitylog_ST);
  if (size == 0 || size > 8 * kEntry) return 0;
  std::vector<CFG_HistoryUnions_U> entries((size + kEntry - 1) / kEntry);
  for (size_t i = 0; i < entries.size(); ++i) {
    const size_t at = i * kEntry;
    std::memcpy(entries[i].bytes, data + at, size - at < kEntry ? size - at : kEntry);
  }
  // Long member names, so that "Test weights" rows need the shortening.
  const std::vector<I27_CMD_Parameters> rows =
      CHT_CmdI27_C::BuildRows(entries, [](unsigned n) { return std::string(88, static_cast<char>('a' + n)); });
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string line = CHT_CmdI27_C::RowLine(rows[i], 'B', 65535);
    if (line.size() > CHT_CmdI27_C::kLineLimit) std::abort();
    if (line.back() != '"') std::abort();
    size_t quotes = 0;
    for (char c : line) quotes += c == '"' ? 1u : 0u;
    if (quotes < 10) std::abort();
  }
  return 0;
}
