/*
 * Turns one history record into the description of its list row: a layout, icon names, a label and
 * a value. SCR_HistoryRowOf picks the union member by the history kind, so the kind must be the
 * one the record was stored under. Small helpers build the label and value fields, and ActivityRow
 * handles the activity log, whose entries vary most. Nothing is kept between calls, and codes
 * without an entry mostly leave a field or icon unset instead of failing.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryRows.h"

#include <cstring>
#include <utility>

// The texts are translated by the list presenter, in its context.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace HMI {

namespace {

// A text of at most size bytes, up to its terminator.
std::string Bounded(const char* field, size_t size) {
  // A field filled to its last byte has no terminator, so the search stops at size. With size 4,
  // "AB" and a terminator give two characters, while "ABCD" gives all four.
  const void* end = std::memchr(field, '\0', size);
  return std::string(field, end != nullptr ? static_cast<const char*>(end) - field : size);
}

SCR_HistoryField_ST Text(const char* text) {
  SCR_HistoryField_ST field;
  field.kind = SCR_HistoryField_ST::Kind::Text;
  field.text = text;
  return field;
}

// The kind stays Text, so the keyed flag is what tells a reader that literal holds a run-time
// string to go with the fixed text.
SCR_HistoryField_ST Keyed(const char* text, std::string key) {
  SCR_HistoryField_ST field = Text(text);
  field.literal = std::move(key);
  field.keyed = true;
  return field;
}

SCR_HistoryField_ST Clock(const Utilities::SYS_Clock_ST& clock) {
  SCR_HistoryField_ST field;
  field.kind = SCR_HistoryField_ST::Kind::Clock;
  field.clock = clock;
  return field;
}

// Fills just the date part of the clock; the Date kind marks that the time part carries no
// information.
SCR_HistoryField_ST Date(const Utilities::SYS_Date_ST& date) {
  SCR_HistoryField_ST field;
  field.kind = SCR_HistoryField_ST::Kind::Date;
  field.clock.date = date;
  return field;
}

SCR_HistoryField_ST Literal(std::string text) {
  SCR_HistoryField_ST field;
  field.kind = SCR_HistoryField_ST::Kind::Literal;
  field.literal = std::move(text);
  return field;
}

// Null for other actions, which leaves the row without a left icon.
const char* ByAction(uint32_t action) {
  switch (action) {
    case 2:
      return "plus_header";
    case 3:
      return "settings_header";
    case 4:
      return "delete_header";
    default:
      return nullptr;
  }
}

// The activity-log kinds with one text; a null icon follows the action.
struct ActivityKind {
  uint32_t type;
  const char* text;
  const char* icon;
};
// Types 9, 12 and 21 are absent because ActivityRow returns for them before it searches here. The
// first match wins, so a type should appear once. Type 13 with action 2 gives "User" with
// "plus_header"; type 4 gives "settings_header" whatever the action.
constexpr ActivityKind kActivityKinds[] = {
    {0, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Weighing profile"), "settings_header"},
    {1, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Test weight"), nullptr},
    {4, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Date and time"), "settings_header"},
    {6, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Reset"), "reset_header"},
    {13, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "User"), nullptr},
    {14, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Group"), "settings_header"},
    {16, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Adjustment"), "settings_header"},
    {17, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Adjustment"), "settings_header"},
    {18, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Test"), "settings_header"},
    {19, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Test"), "settings_header"},
    {20, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Test"), "settings_header"},
    {22, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Level center adjustment"), "leveling_adjustment_header"},
    {23, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Adjustment"), "settings_header"},
    {24, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Balance power-on"), "settings_header"},
    {25, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Date and time"), "settings_header"},
    {26, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Date and time"), "settings_header"},
    {27, QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Date and time"), "settings_header"},
};

// The time goes into the value and the text into the label, the reverse of the adjustment, test
// and error rows.
SCR_HistoryRow_ST ActivityRow(const BalanceBusiness::CFG_Activitylog_ST& entry) {
  SCR_HistoryRow_ST row;
  row.builder = SCR_HistoryRow_ST::Builder::LeftIconLabelValueIcon;
  row.value = Clock(entry.clock);
  switch (entry.type) {
    // The two skipped bytes are also taken off the length, so the search for the terminator ends
    // with oldValue and not two bytes past it.
    case 9:
      // The user record before the change holds the name from its third byte on.
      row.label = Keyed(QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Password"),
                        Bounded(reinterpret_cast<const char*>(entry.oldValue) + 2, sizeof entry.oldValue - 2));
      row.leftIcon = "key_header";
      return row;
    // Action 0 means active and any other action inactive; text and icon test the same condition
    // and must be changed together.
    case 12:
      row.label = Text(entry.action == 0 ? QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "User mgmt. active")
                                         : QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "User mgmt. inactive"));
      row.leftIcon = entry.action == 0 ? "user_group_header" : "user_group_OFF_header";
      return row;
    // Action 10 means unblocked; any other action reads as blocked.
    case 21:
      row.label = Text(entry.action == 10 ? QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Balance unblocked")
                                          : QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Balance blocked"));
      row.leftIcon = entry.action == 10 ? "unblock_header" : "block_header";
      return row;
    default:
      break;
  }
  // A type that matches no entry keeps the default label and icon, and the row still shows its
  // time.
  for (const ActivityKind& kind : kActivityKinds) {
    if (kind.type != entry.type) continue;
    row.label = Text(kind.text);
    row.leftIcon = kind.icon != nullptr ? kind.icon : ByAction(entry.action);
    break;
  }
  return row;
}

}  // namespace

// Adjustment and test results are numbered differently, so the two icon functions cannot be
// exchanged: code 4 is cancelled here but critical for a test. An unknown code gives null, meaning
// no result icon.
const char* SCR_AdjustmentResultIcon(uint32_t result) {
  switch (result) {
    case 0:
      return "message_confirmation_header";
    case 1:
      return "message_warning_header";
    case 2:
    case 6:
      return "message_critical_header";
    case 3:
    case 4:
    case 5:
    case 7:
      return "message_cancelled_header";
    default:
      return nullptr;
  }
}

const char* SCR_TestResultIcon(uint32_t result) {
  switch (result) {
    case 0:
      return "message_confirmation_header";
    case 1:
      return "message_warning_header";
    case 2:
    case 4:
      return "message_critical_header";
    case 3:
      return "message_cancelled_header";
    default:
      return nullptr;
  }
}

const char* SCR_ErrorLogTypeText(uint32_t type) {
  static constexpr const char* kTexts[] = {
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Export failed"),
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Transfer failed"),
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Print failed"),
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Unexpected failure"),
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Date and time lost"),
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Unexpected startup problem"),
      QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Wrong user data")};
  // Types count from 1: type 1 gives "Export failed" and type 7 "Wrong user data". Type 0 or
  // anything above 7 falls back to "Unexpected failure", the text of type 4.
  return type >= 1 && type <= 7 ? kTexts[type - 1] : kTexts[3];
}

// An unlisted kind returns the default row without reading the union.
SCR_HistoryRow_ST SCR_HistoryRowOf(const BalanceBusiness::CFG_HistoryUnions_U& record, uint32_t kind) {
  SCR_HistoryRow_ST row;
  switch (kind) {
    case BalanceBusiness::CFG_HISTORY_ADJUSTMENT: {
      const auto& adjustment = record.adjustment;
      static constexpr const char* kIcons[] = {"weight_adjustment_external_header", "weight_adjustment_internal_header",
                                               "weight_adjustment_internal_header"};
      static constexpr const char* kTexts[] = {QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "External"),
                                               QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Internal"),
                                               QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Service")};
      // Categories count from 1, so 3 reads the last entry, "Service". The range check guards both
      // tables; an unknown category loses its icon and text but keeps its time and result icon.
      const bool known = adjustment.category >= 1 && adjustment.category <= 3;
      row.builder = SCR_HistoryRow_ST::Builder::LeftIconLabelValueTwoIcons;
      row.leftIcon = known ? kIcons[adjustment.category - 1] : nullptr;
      row.label = Clock(adjustment.clock);
      row.value = known ? Text(kTexts[adjustment.category - 1]) : SCR_HistoryField_ST{};
      row.resultIcon = SCR_AdjustmentResultIcon(BalanceBusiness::UTL_AdjustmentResultCode(adjustment));
      break;
    }
    case BalanceBusiness::CFG_HISTORY_ROUTINE_TEST: {
      const auto& test = record.routineTest;
      static constexpr const char* kIcons[] = {"weight_test_external_SE_header", "weight_test_external_EC_header",
                                               "weight_test_external_RP_header"};
      static constexpr const char* kTexts[] = {QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Sensitivity"),
                                               QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Eccentricity"),
                                               QT_TRANSLATE_NOOP("HMI::SCR_HistoryListPresenter_C", "Repeatability")};
      // Test types count from 0, unlike the adjustment categories, so the type is the index
      // itself: 2 gives "Repeatability". Both tables need a new entry when this limit is raised.
      const bool known = test.testType <= 2;
      row.builder = SCR_HistoryRow_ST::Builder::LeftIconLabelValueTwoIcons;
      row.leftIcon = known ? kIcons[test.testType] : nullptr;
      row.label = Clock(test.clock);
      row.value = known ? Text(kTexts[test.testType]) : SCR_HistoryField_ST{};
      row.resultIcon = SCR_TestResultIcon(BalanceBusiness::UTL_RoutineTestResultCode(test));
      break;
    }
    case BalanceBusiness::CFG_HISTORY_SERVICE:
      // This layout has no left icon; label and value are the last and next service dates, without
      // a time.
      row.builder = SCR_HistoryRow_ST::Builder::LabelValueIcon;
      row.label = Date(record.service.lastService);
      row.value = Date(record.service.nextService);
      break;
    case BalanceBusiness::CFG_HISTORY_SOFTWARE:
      row.builder = SCR_HistoryRow_ST::Builder::LeftIconLabelValueIcon;
      // Type 0 is an upgrade; every other value is shown as a downgrade.
      row.leftIcon = record.software.type == 0 ? "upgrade_header" : "downgrade_header";
      row.label = Clock(record.software.clock);
      // The version comes from the record and is not a text to translate, hence a Literal; it is
      // bounded because the field may be full.
      row.value = Literal(Bounded(record.software.versions[0], sizeof record.software.versions[0]));
      break;
    case BalanceBusiness::CFG_HISTORY_ACTIVITY:
      // Replaces the whole row, including the layout, so anything set on it earlier would be lost.
      row = ActivityRow(record.activity);
      break;
    case BalanceBusiness::CFG_HISTORY_ERROR:
      row.builder = SCR_HistoryRow_ST::Builder::LabelValueIcon;
      row.label = Clock(record.error.clock);
      row.value = Text(SCR_ErrorLogTypeText(record.error.category));
      break;
    default:
      break;
  }
  return row;
}

}  // namespace HMI
