/*
 * Answers three service commands by loading the adjustment history, picking the records that
 * belong to each command and sending one composed line per match before the reply code is
 * returned. Queries go through the whole history; writes take a count, except for XM0033, which
 * refuses them. The choice of records is made here, the layout of a line in CHT_AdjustmentLines_C.
 */
#include "balance/usercommands/CHT_AdjustmentHistoryCommands.h"

#include <algorithm>
#include <vector>

#include "balance/usercommands/CHT_AdjustmentLines.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Lines = CHT_AdjustmentLines_C;

constexpr uint32_t kExternal = 1;
constexpr uint32_t kInternal = 2;
constexpr uint32_t kKind3 = 3;
constexpr uint32_t kExternalMethod = 2;

// Only a result of 1 counts as success; the list may hold records even when this returns false.
bool Load(std::vector<CFG_HistoryUnions_U>& list) {
  return UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list, CFG_HISTORY_ADJUSTMENT) == 1;
}

void SendLine(CMD_CommandBase_C& command, const CHT_HistoryLine_C& line) {
  command.ReplyCommandStringEOL(line.Compose().c_str());
}

bool ParseCount(const char* parameters, uint16_t& count) {
  return Utilities::UTL_TYPE_ParseDefinition(parameters, "n", &count) == 0;
}

}  // namespace

// Records of other kinds are passed over, and an empty history gives the reply code without a
// line.
int CHT_CmdXM0033_C::QueryData() {
  std::vector<CFG_HistoryUnions_U> list;
  (void)Load(list);  // what a failed load delivered is sent all the same
  const int32_t decimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  for (const auto& record : list) {
    const uint32_t kind = Lines::Kind(record);
    if (kind == kInternal) SendLine(*this, Lines::XM0033Internal(record, decimals));
    if (kind == kExternal) SendLine(*this, Lines::XM0033External(record, decimals));
  }
  return CMD_REPLY_A;
}

int CHT_CmdXM0033_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdXM0061_C::QueryData() {
  std::vector<CFG_HistoryUnions_U> list;
  (void)Load(list);
  const int32_t decimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  for (const auto& record : list)
    if (Lines::Kind(record) == kKind3 && Lines::IsXM0061Method(Lines::Method(record)))
      SendLine(*this, Lines::XM0061(record, decimals));
  return CMD_REPLY_A;
}

int CHT_CmdXM0061_C::WriteData() {
  uint16_t count = 0;
  if (!ParseCount(m_parameters, count)) return CMD_REPLY_L;
  std::vector<CFG_HistoryUnions_U> list;
  (void)Load(list);
  // The count is held against the whole history, records of other kinds included: with 5 records,
  // a count of 6 is refused even before the kinds are looked at.
  if (count > list.size()) return CMD_REPLY_I;
  if (std::none_of(list.begin(), list.end(), [](const auto& r) { return Lines::Kind(r) == kKind3; }))
    return CMD_REPLY_I;
  const int32_t decimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  size_t sent = 0;
  for (const auto& record : list) {
    // Counts lines sent, not records seen. A count of 3 with two matching records sends both and
    // replies A; a count of 0 stops here at once and replies I.
    if (sent == count) break;
    if (Lines::Kind(record) != kKind3 || !Lines::IsXM0061Method(Lines::Method(record))) continue;
    SendLine(*this, Lines::XM0061(record, decimals));
    ++sent;
  }
  return sent > 0 ? CMD_REPLY_A : CMD_REPLY_I;
}

// Here count limits the records looked at, not the lines sent: a count of 5 with two matching
// methods among the first 5 records sends 2 lines. A count of 0 replies A without a line.
int CHT_CmdXM0062_C::SendRecords(size_t count) {
  std::vector<CFG_HistoryUnions_U> list;
  if (!Load(list)) return CMD_REPLY_I;
  count = std::min(count, list.size());
  for (size_t i = 0; i < count; ++i) {
    const uint32_t method = Lines::Method(list[i]);
    // The internal methods do not include method 2, so a record gives one line at most.
    if (Lines::IsInternalAdjustmentMethod(method)) SendLine(*this, Lines::XM0062Internal(list[i], m_unitDecimals));
    if (method == kExternalMethod) SendLine(*this, Lines::XM0062External(list[i], m_unitDecimals));
  }
  return CMD_REPLY_A;
}

int CHT_CmdXM0062_C::QueryData() {
  m_unitDecimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  // SendRecords cuts the count down to the size of the history, so SIZE_MAX stands for all
  // records.
  return SendRecords(SIZE_MAX);
}

int CHT_CmdXM0062_C::WriteData() {
  m_unitDecimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  uint16_t count = 0;
  if (!ParseCount(m_parameters, count)) return CMD_REPLY_L;
  return SendRecords(count);
}

}  // namespace BalanceBusiness
