// Stored history records of any content through the builders of the service read-out
// lines, and the parameters of those commands through their definitions. Every line
// stays within 255 characters, keeps every field and closes every quote; the text
// lines of the line transfer stay within what one encoded line may carry.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/usercommands/CHT_AdjustmentLines.h"
#include "balance/usercommands/CHT_HistoryCommands.h"
#include "balance/usercommands/CHT_HistoryLine.h"
#include "common/UTL_Type.h"

using namespace BalanceBusiness;

namespace {

// The line as composed from its fields and what each kept: numbers whole, quotes closed.
void CheckLine(const CHT_HistoryLine_C& line) {
  std::vector<size_t> kept;
  const std::string text = line.Compose(&kept);
  if (text.size() > CHT_HistoryLine_C::kMaxLine) __builtin_trap();
  const auto& fields = line.Fields();
  if (kept.size() != fields.size()) __builtin_trap();
  std::string expected = line.Head();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (kept[i] > fields[i].text.size()) __builtin_trap();
    if (!fields[i].quoted && kept[i] != fields[i].text.size()) __builtin_trap();
    expected += ' ';
    if (fields[i].quoted) expected += '"';
    expected.append(fields[i].text, 0, kept[i]);
    if (fields[i].quoted) expected += '"';
  }
  if (expected != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 1) return 0;
  const int32_t decimals = input[0] % 8;
  const uint8_t* rest = input + 1;
  const size_t restSize = size - 1;

  // Parameters as the host sends them.
  const std::string parameters(reinterpret_cast<const char*>(rest), restSize < 64 ? restSize : 64);
  uint16_t count = 0;
  uint8_t content = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(parameters.c_str(), "n500", &count) == 0 && count > 500) __builtin_trap();
  if (Utilities::UTL_TYPE_ParseDefinition(parameters.c_str(), "k18 0", &content) == 0 && content > 18) __builtin_trap();
  (void)Utilities::UTL_TYPE_ParseDefinition(parameters.c_str(), "n", &count);

  // One stored record: the input, zero-filled to the record's size.
  CFG_HistoryUnions_U record;
  std::memset(record.bytes, 0, sizeof record.bytes);
  std::memcpy(record.bytes, rest, restSize < sizeof record.bytes ? restSize : sizeof record.bytes);

  CheckLine(CHT_AdjustmentLines_C::XM0033Internal(record, decimals));
  CheckLine(CHT_AdjustmentLines_C::XM0033External(record, decimals));
  CheckLine(CHT_AdjustmentLines_C::XM0061(record, decimals));
  CheckLine(CHT_AdjustmentLines_C::XM0062Internal(record, decimals));
  CheckLine(CHT_AdjustmentLines_C::XM0062External(record, decimals));

  // "XM0006 B " and the quotes around the text.
  if (CHT_CmdXM0006_C::SoftwareHistoryText(record).size() + 11 > CHT_HistoryLine_C::kMaxLine) __builtin_trap();
  // One text line encodes into at most 300 characters: 225 bytes.
  const std::vector<CFG_HistoryUnions_U> list{record};
  for (unsigned int id : {0u, 17u, 18u})
    for (const auto& line : CHT_CmdXM0064_C::ContentLines(id, list))
      if (line.empty() || line.size() > 225) __builtin_trap();
  return 0;
}
