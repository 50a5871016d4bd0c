#pragma once
// What a history list row shows of one stored record: its builder, icons, and the
// label and value as a text key, a clock, a date or a text copied from the record.
// Records are outside input (a restore or an import can replace the store): every
// text is read within its field and every kind, type or result outside the tables
// gives no icon or text. No Qt, so a fuzzer takes it alone.

#include <cstdint>
#include <string>

#include "balance/utils/UTL_HistoryRecords.h"

namespace HMI {

struct SCR_HistoryField_ST {
  enum class Kind { None, Text, Clock, Date, Literal };
  Kind kind{Kind::None};
  const char* text{nullptr};  // Text: untranslated, context "HMI::SCR_HistoryListPresenter_C"
  // Text: appended as " (" + literal + ")" when keyed; Literal: the text itself.
  std::string literal;
  bool keyed{false};
  Utilities::SYS_Clock_ST clock{};  // Clock; Date in clock.date
};

struct SCR_HistoryRow_ST {
  enum class Builder { LeftIconLabelValueTwoIcons, LabelValueIcon, LeftIconLabelValueIcon };
  Builder builder{Builder::LabelValueIcon};
  const char* leftIcon{nullptr};
  const char* resultIcon{nullptr};
  SCR_HistoryField_ST label;
  SCR_HistoryField_ST value;
};

// The row of a record of the history kind (0 to 5); a kind above 5 gives an empty row.
SCR_HistoryRow_ST SCR_HistoryRowOf(const BalanceBusiness::CFG_HistoryUnions_U& record, uint32_t kind);

// The icon of an adjustment and of a routine-test result; null for values outside.
const char* SCR_AdjustmentResultIcon(uint32_t result);
const char* SCR_TestResultIcon(uint32_t result);
// The text key of an error type ("Unexpected failure" for a type outside 1 to 7).
const char* SCR_ErrorLogTypeText(uint32_t type);

}  // namespace HMI
