// The rows of stored history records, as damaged or restored stores may give them: the
// activity-log kinds and actions, the texts read within their fields, and the result
// icons of adjustments and routine tests. No Qt.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/settingscreens/historyscreens/SCR_HistoryRows.h"

namespace {

using BalanceBusiness::CFG_HistoryUnions_U;
using HMI::SCR_HistoryField_ST;
using HMI::SCR_HistoryRowOf;

// A label that is not of kind Text gives an empty string, so "" in a table stands for a row
// without a label. A keyed label gets its literal in brackets, as in "Password (anna)".
std::string Label(const HMI::SCR_HistoryRow_ST& row) {
  if (row.label.kind != SCR_HistoryField_ST::Kind::Text) return {};
  std::string text = row.label.text;
  if (row.label.keyed) text += " (" + row.label.literal + ")";
  return text;
}

// Constructing a std::string from a null pointer is undefined behaviour, so a missing icon becomes
// "" here and in the tables.
std::string Icon(const char* icon) { return icon != nullptr ? icon : ""; }

TEST(HistoryRows, ActivityLogKindsAndActionsGiveTheirTextAndIcon) {
  struct Row {
    uint32_t kind;
    uint32_t action;
    const char* text;
    const char* icon;
  };
  // Kind and action are looked up apart: 13 with the unlisted action 9 keeps its text "User" and
  // loses only the icon, while the kinds 2 and 0xFFFFFFFF give neither text nor icon.
  const Row table[] = {
      {12, 0, "User mgmt. active", "user_group_header"},
      {12, 1, "User mgmt. inactive", "user_group_OFF_header"},
      {21, 10, "Balance unblocked", "unblock_header"},
      {21, 8, "Balance blocked", "block_header"},
      {25, 0, "Date and time", "settings_header"},
      {26, 0, "Date and time", "settings_header"},
      {27, 0, "Date and time", "settings_header"},
      {1, 2, "Test weight", "plus_header"},
      {13, 4, "User", "delete_header"},
      {13, 9, "User", ""},
      {22, 9, "Level center adjustment", "leveling_adjustment_header"},
      {2, 0, "", ""},
      {0xFFFFFFFF, 0, "", ""},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.action));
    CFG_HistoryUnions_U record;
    record.activity.type = row.kind;
    record.activity.action = row.action;
    record.activity.clock = {{1, 2, 2024}, {3, 4, 5, 0}};
    const auto shown = SCR_HistoryRowOf(record, BalanceBusiness::CFG_HISTORY_ACTIVITY);
    EXPECT_EQ(Label(shown), row.text);
    EXPECT_EQ(Icon(shown.leftIcon), row.icon);
    EXPECT_EQ(shown.value.kind, SCR_HistoryField_ST::Kind::Clock);
    EXPECT_EQ(shown.value.clock.time.minute, 4);
  }
}

TEST(HistoryRows, APasswordRowNamesItsKeyWithinTheValueArea) {
  CFG_HistoryUnions_U record;
  record.activity.type = 9;
  // The key starts two bytes into oldValue. Only the four letters are copied, so the text ends at
  // a zero byte that the fresh record must already hold behind them.
  std::memcpy(record.activity.oldValue + 2, "anna", 4);
  EXPECT_EQ(Label(SCR_HistoryRowOf(record, BalanceBusiness::CFG_HISTORY_ACTIVITY)), "Password (anna)");
  // No terminator up to the end of the area: the text stops there.
  std::memset(record.activity.oldValue, 'k', sizeof record.activity.oldValue);
  // A different letter in the next field makes a read past oldValue visible: an 'n' would then
  // appear in the literal.
  std::memset(record.activity.newValue, 'n', sizeof record.activity.newValue);
  const auto row = SCR_HistoryRowOf(record, BalanceBusiness::CFG_HISTORY_ACTIVITY);
  EXPECT_EQ(row.label.literal, std::string(sizeof record.activity.oldValue - 2, 'k'));
}

TEST(HistoryRows, ResultsAndKindsOutsideTheTablesGiveNoIcon) {
  CFG_HistoryUnions_U record;
  record.adjustment.category = 9;
  const uint32_t result = 99;
  // The result is the first four bytes of a byte area, hence the copy instead of an assignment.
  std::memcpy(record.adjustment.result, &result, sizeof result);
  auto row = SCR_HistoryRowOf(record, BalanceBusiness::CFG_HISTORY_ADJUSTMENT);
  EXPECT_EQ(row.leftIcon, nullptr);
  EXPECT_EQ(row.resultIcon, nullptr);
  EXPECT_EQ(row.value.kind, SCR_HistoryField_ST::Kind::None);

  struct Result {
    uint32_t value;
    const char* adjustment;
    const char* test;
  };
  // The two lookups agree up to 3 and then part: 4 is cancelled for an adjustment but critical for
  // a test, 6 and 7 have an icon for adjustments only, and 8 has none in either.
  const Result table[] = {
      {0, "message_confirmation_header", "message_confirmation_header"},
      {1, "message_warning_header", "message_warning_header"},
      {2, "message_critical_header", "message_critical_header"},
      {3, "message_cancelled_header", "message_cancelled_header"},
      {4, "message_cancelled_header", "message_critical_header"},
      {6, "message_critical_header", ""},
      {7, "message_cancelled_header", ""},
      {8, "", ""},
  };
  for (const Result& r : table) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(Icon(HMI::SCR_AdjustmentResultIcon(r.value)), r.adjustment);
    EXPECT_EQ(Icon(HMI::SCR_TestResultIcon(r.value)), r.test);
  }
  EXPECT_STREQ(HMI::SCR_ErrorLogTypeText(0), "Unexpected failure");
  EXPECT_STREQ(HMI::SCR_ErrorLogTypeText(6), "Unexpected startup problem");
  // The same record read as history kind 6, which has no row layout, must give an empty label
  // rather than that of another kind.
  row = SCR_HistoryRowOf(record, 6);
  EXPECT_EQ(row.label.kind, SCR_HistoryField_ST::Kind::None);
}

}  // namespace
