// The history printouts. Stored records are outside input: every count and index read
// from one is bounded before it is used.

#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/IMP_ResolutionText.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using Lines = PUB_PrinterFormatHistory_C::Lines;
using F = PUB_PrinterFormatter_C;
using H = PUB_PrinterFormatHistory_C;

// Passed to Translate with each source text by Tr, so the texts of these printouts are looked up
// in one context.
constexpr const char* kContext = "PUB_PrinterFormatHistory_C";
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterFormatHistory";
constexpr const char* kMissing = "---";

// StoredAt and Word read a record by raw byte offset, so these checks tie the offset constants to
// the real struct layout. Moving a field, or growing the external result past its slot, then stops
// the build instead of shifting what is read from each record.
static_assert(offsetof(CFG_AdjustmentHistory_ST, result) == kAdjustmentHistoryResult &&
              offsetof(CFG_AdjustmentHistory_ST, kind) == kAdjustmentHistoryMethod &&
              sizeof(ADP_ExternalAdjustmentResult_ST) <= sizeof(CFG_AdjustmentHistory_ST::result));
// The same tie for routine tests: the three test types are read at kRoutineTestHistoryResult, and
// the repeatability result has to fit in the test slot.
static_assert(offsetof(CFG_RoutineTestHistory_ST, test) == kRoutineTestHistoryResult &&
              sizeof(ADP_RepeatabilityTestResult_ST) <= sizeof(CFG_RoutineTestHistory_ST::test));

std::string Tr(const char* source) { return F::Translate(kContext, source); }

// Takes the array by reference so that its size N is known and handed to FieldText as the bound. A
// plain pointer does not match this template.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return F::FieldText(field, N);
}

// Appends one label and value pair; the value is printed as given, so callers translate the label
// and bound the text beforehand.
void Line(Lines& lines, const std::string& label, const std::string& value) {
  F::FormatAlignedText(lines, label, value, 0, 0);
}

// A heading is a label with an empty value, so it goes through the same alignment code as an
// ordinary line.
void Heading(Lines& lines, const std::string& label) { F::FormatAlignedText(lines, label, "", 0, 0); }

std::string DateText(const Utilities::SYS_Date_ST& date) {
  std::string text;
  PUB_DateTimeFormat_C::FormatDateToString(text, date);
  return text;
}

// Copies a typed result out of the record's raw bytes, which avoids alignment and aliasing
// trouble. The length is clamped to what is left of the record: with 100 record bytes, offset 20
// and a 90-byte T, 80 bytes are copied and the last 10 keep the values make_unique gave them. The
// offset must not exceed the record size, because the subtraction is unsigned and would wrap.
template <typename T>
std::unique_ptr<T> StoredAt(const CFG_HistoryUnions_U& record, size_t offset) {
  static_assert(std::is_trivially_copyable_v<T>);
  auto stored = std::make_unique<T>();
  std::memcpy(static_cast<void*>(stored.get()), record.bytes + offset,
              std::min(sizeof(T), sizeof record.bytes - offset));
  return stored;
}

// Reads a 32-bit value in the machine's own byte order. The caller must pass an offset with at
// least four record bytes behind it, as no clamp is applied here.
uint32_t Word(const CFG_HistoryUnions_U& record, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, record.bytes + offset, sizeof value);
  return value;
}

// ---- Adjustment entries ----

void ExternalEntry(const CFG_HistoryUnions_U& record, Lines& lines) {
  // The heading goes out before the record is decoded, so every external entry has one whatever
  // its result says.
  Heading(lines, Tr("EXT. ADJUSTMENT RESULT"));
  const auto stored = StoredAt<ADP_ExternalAdjustmentResult_ST>(record, kAdjustmentHistoryResult);
  auto result = std::make_unique<PUB_AdjustmentResultData_ST>();
  // The adapter clears and fills the print record, so it has to run before the first formatter
  // that reads it.
  H::adapterExternalAdjustmentResult(*stored, *result);
  F::FormatAdjustmentSummary(*result, lines);
  F::FormatAdjustmentDetails(*result, lines, true);
  // The adapter has put the entry's own test weight into the print record; the full stored list
  // goes along as the second argument.
  F::FormatHistoryTestWeights(PUB_RecordPart<CFG_Test_Weight_ST>(result->testWeights), stored->testWeights, lines);
  F::FormatAdjustmentCorrection(*result, lines);
}

void InternalEntry(const CFG_HistoryUnions_U& record, Lines& lines) {
  Heading(lines, Tr("INT. ADJUSTMENT RESULT"));
  // Both results are kept on the heap rather than on the printer worker's stack.
  const auto stored = StoredAt<ADP_InternalAdjustmentResult_ST>(record, kAdjustmentHistoryResult);
  auto result = std::make_unique<PUB_AdjustmentResultData_ST>();
  H::adapterInternalAdjustmentResult(*stored, *result);
  F::FormatAdjustmentSummary(*result, lines);
  F::FormatAdjustmentDetails(*result, lines, true);
  // The adapter fills the limits only when an as-found or as-left test was done; otherwise they
  // arrive here as zeros.
  F::FormatAdjustmentWarnControlLimit(*result, lines);
  F::FormatAdjustmentCorrection(*result, lines);
  F::FormatAdjustmentAsFoundLeft(*result, lines);
}

void ServiceEntry(const CFG_HistoryUnions_U& record, Lines& lines) {
  // The title depends on the method code at kAdjustmentHistoryMethod, not on the result. A code
  // without a title drops the heading, but the rest of the entry still prints.
  const std::string title = H::adapterAdjustmentServiceTitle(Word(record, kAdjustmentHistoryMethod));
  if (!title.empty()) Heading(lines, title);
  // Service entries are decoded with the internal result layout, even when the title names an
  // external adjustment.
  const auto stored = StoredAt<ADP_InternalAdjustmentResult_ST>(record, kAdjustmentHistoryResult);
  auto result = std::make_unique<PUB_AdjustmentResultData_ST>();
  H::adapterServiceAdjustmentResult(*stored, *result);
  F::FormatAdjustmentSummary(*result, lines);
  F::FormatAdjustmentDetails(*result, lines, true);
  F::FormatAdjustmentCorrection(*result, lines);
}

// ---- Routine-test entries ----

// The test-weight and limit blocks of one test point; an index that names none of the
// entry's ten records gives no test-weight block.
void PointBlocks(const CFG_TestPoint_Param_ST& param, const CFG_Test_Weight_ST* weights, Lines& lines) {
  // The index is unsigned, so the upper bound alone is enough. The limit block below does not
  // depend on it and prints either way.
  const uint8_t index = param.testWeightIndex;
  if (index < kStoredTestWeights) F::FormatHistoryTestWeights(weights[index], weights, lines);
  F::FormatRoutineTestWarnControlLimit(param, lines);
}

// Shared body of the three routine tests. The kind set by the adapters picks the blocks: 1 is
// eccentricity, 2 and 3 repeatability, 4 to 7 sensitivity. The weights pointer must refer to
// kStoredTestWeights records, since PointBlocks indexes up to that bound.
void RoutineTestBody(const PUB_RoutineTestResultData_ST& result, const CFG_Test_Weight_ST* weights, Lines& lines) {
  F::FormatRoutineTestSummary(result, lines);
  // Result 4 is what TestResult makes of stored code 3. Such a test prints its summary only,
  // without user, limits or measurements.
  if (result.result == 4) return;
  F::FormatRoutineTestDetails(result, lines, true);
  // The field was zeroed before the name was copied in, so a first byte of 0 means no name was
  // stored, and the placeholder is printed.
  Line(lines, Tr("User ID"), result.user[0] != 0 ? Text(result.user) : std::string(kMissing));
  const ADP_TestPoint_Result_ST first = PUB_SensitivityPoint(result, false);
  const ADP_TestPoint_Result_ST second = PUB_SensitivityPoint(result, true);
  // Kinds in a pair differ only by the tare flag, which does not change the blocks chosen here.
  // Kind 5, for example, prints one sensitivity point just as kind 4 does.
  switch (result.kind) {
    case 1:
      PointBlocks(PUB_TestParameters(result), weights, lines);
      F::FormatEccentricityResult(result, lines);
      break;
    case 2:
    case 3:
      PointBlocks(PUB_TestParameters(result), weights, lines);
      F::FormatRepeatabilityResult(result, lines);
      break;
    case 4:
    case 5:
      Heading(lines, Tr("SENSITIVITY TEST - 1 TP"));
      PointBlocks(first.param, weights, lines);
      F::FormatSensitivityResult(first, lines);
      break;
    // Two points were tested: each gets its own heading, weight and limits, because the points
    // carry separate parameters and may name different test weights.
    case 6:
    case 7:
      Heading(lines, Tr("SENSITIVITY TEST - 1 TP"));
      PointBlocks(first.param, weights, lines);
      F::FormatSensitivityResult(first, lines);
      Heading(lines, Tr("SENSITIVITY TEST - 2 TP"));
      PointBlocks(second.param, weights, lines);
      F::FormatSensitivityResult(second, lines);
      break;
    default:
      break;
  }
}

// The test's report settings, kept in the building thread's configuration.
void LoadTestReport(uint16_t id) {
  // make_unique value-initialises the buffer, so the copy below reads defined bytes even where
  // GetUserData leaves some untouched.
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, len);
  // This replaces the print settings that FormatHistoryBalanceInformation loaded for the header.
  // The header must therefore be finished before the first test entry, and each entry has to load
  // its own settings again.
  PUB_PrinterFormatState_ST& state = F::State();
  std::memcpy(state.m_reportData.bytes, value->bytes, sizeof state.m_reportData.bytes);
}

// false for a kind that is no routine test.
bool RoutineTestEntry(const CFG_HistoryUnions_U& record, Lines& lines) {
  // One print record serves whichever case is taken; the adapters clear it before filling it.
  auto result = std::make_unique<PUB_RoutineTestResultData_ST>();
  // Every case keeps the same order: load the settings, print the title, decode, adapt, print the
  // body. Setting ids and title numbers do not follow testType in sequence (type 1 uses 61618 and
  // 31, type 2 uses 61615 and 30), so they cannot be computed from it.
  switch (record.routineTest.testType) {
    case 0: {
      LoadTestReport(61617);
      F::FormatAppliactionTitle(lines, 29);
      const auto stored = StoredAt<ADP_SensitivityTestResult_ST>(record, kRoutineTestHistoryResult);
      H::adapterSensitivityResult(*stored, *result);
      // The weights are taken from the stored copy, which has to stay alive until the body is
      // printed.
      RoutineTestBody(*result, stored->testWeights, lines);
      return true;
    }
    case 1: {
      LoadTestReport(61618);
      F::FormatAppliactionTitle(lines, 31);
      const auto stored = StoredAt<ADP_EccentricityTestResult_ST>(record, kRoutineTestHistoryResult);
      H::adapterEccentricityResult(*stored, *result);
      RoutineTestBody(*result, stored->testWeights, lines);
      return true;
    }
    case 2: {
      LoadTestReport(61615);
      F::FormatAppliactionTitle(lines, 30);
      const auto stored = StoredAt<ADP_RepeatabilityTestResult_ST>(record, kRoutineTestHistoryResult);
      H::adapterRepeatabilityResult(*stored, *result);
      RoutineTestBody(*result, stored->testWeights, lines);
      return true;
    }
    // Nothing has been appended or loaded at this point, so a skipped entry leaves no trace in the
    // printout.
    default:
      return false;
  }
}

// Translates the stored result code into the printed one: 0 becomes 2, 1 becomes 3, 2 and 4 both
// become 1, and 3 becomes 4. Any other value, including a negative one, becomes 0. The two
// numberings overlap, so a stored code must never be put into a print record directly.
uint32_t TestResult(int32_t stored) {
  switch (stored) {
    case 0:
      return 2;
    case 1:
      return 3;
    case 2:
    case 4:
      return 1;
    case 3:
      return 4;
    default:
      return 0;
  }
}

// Copies the whole source array and leaves any longer rest of the target as it was. The adapters
// zero the record first, so that rest is zero. A target too small for its source fails to compile.
// A full source need not end in a zero byte, so readers pass the field size along, as Text does.
template <size_t N, size_t M>
void CopyText(char (&to)[N], const char (&from)[M]) {
  static_assert(N >= M);
  std::memcpy(to, from, M);
}

}  // namespace

// ---- Frame ----

void PUB_PrinterFormatHistory_C::FormatHistoryHeader(PUB_PublishType_E type, PUB_HistoryFilterData_ST filter,
                                                     Lines& lines) {
  // The call order is the printed order. The filter comes last, so the entries follow directly
  // below it.
  FormatHistoryTitle(type, lines);
  F::FormatTimeAndDateStamp(lines);
  FormatHistoryUserName(lines);
  FormatHistoryBalanceInformation(lines);
  FormatHistoryFilterSetting(filter, lines);
}

void PUB_PrinterFormatHistory_C::FormatHistoryTitle(PUB_PublishType_E type, Lines& lines) {
  // The cases pick untranslated source texts and the single Tr call at the end translates the
  // choice. A new history type needs only one more case.
  const char* title = nullptr;
  switch (type) {
    case PUB_TYPE_ROUTINE_TEST_HISTORY:
      title = "TEST HISTORY";
      break;
    case PUB_TYPE_ADJUSTMENT_HISTORY:
      title = "ADJUSTMENT HISTORY";
      break;
    case PUB_TYPE_ACTIVITY_LOG:
      title = "ACTIVITY LOG";
      break;
    case PUB_TYPE_SERVICE_HISTORY:
      title = "SERVICE HISTORY";
      break;
    case PUB_TYPE_SOFTWARE_HISTORY:
      title = "SOFTWARE HISTORY";
      break;
    default:
      // An unlisted type prints no title line, yet FormatHistoryHeader still goes on with the rest
      // of the header.
      return;
  }
  Heading(lines, Tr(title));
}

void PUB_PrinterFormatHistory_C::FormatHistoryUserName(Lines& lines) {
  // Kept in a local because data() and size() below must refer to a string that is still alive.
  const std::string user = SYS_CurrentUser_C::GetCurrentUserName();
  Line(lines, Tr("User name"), F::UserManagementActive() ? F::FieldText(user.data(), user.size()) : kMissing);
}

void PUB_PrinterFormatHistory_C::FormatHistoryFilterSetting(PUB_HistoryFilterData_ST filter, Lines& lines) {
  // Filter type 0 means no restriction and prints no block at all. Type 1 prints the date range
  // and type 2 the user names; any other value leaves just the FILTER heading.
  if (filter.filterType == 0) return;
  Heading(lines, Tr("FILTER"));
  if (filter.filterType == 1) {
    Line(lines, Tr("From"), DateText(filter.rangeStart.date));
    Line(lines, Tr("To"), DateText(filter.rangeEnd.date));
  } else if (filter.filterType == 2) {
    Heading(lines, Tr("Users"));
    // A filter without names may carry no list: it prints as an empty one.
    if (filter.userNames == nullptr) return;
    for (const std::string& name : *filter.userNames) Heading(lines, "- " + F::FieldText(name.data(), name.size()));
  }
}

void PUB_PrinterFormatHistory_C::FormatHistoryBalanceInformation(Lines& lines) {
  // The current print parameters must be in the shared state before the four formatters below run,
  // since an earlier printout may have left a test's report settings there.
  F::State().m_reportData = UTL_DataOwner_C::Instance()->GetCurrentPrintParam();
  F::FormatBalanceType(lines);
  F::FormatBalanceID(lines);
  F::FormatSNR(lines);
  F::FormatSoftwareVersion(lines);
}

// Fills records and returns their number as a 16-bit value. The history printouts compare that
// number with zero only and then loop over records itself, so the vector decides how many entries
// are printed.
unsigned short PUB_PrinterFormatHistory_C::getHistoryList(CFG_HistoryAndLogType_E kind, PUB_HistoryFilterData_ST filter,
                                                          Records& records) {
  UTL_HistoryMngr_C* history = UTL_HistoryMngr_C::Instance();
  if (filter.filterType == 0) {
    (void)history->LoadAllHistoryList(records, kind);
    // The message uses %d, which takes an int, hence the conversion from size_t.
    const int count = static_cast<int>(records.size());
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Get History List :%d,%d!", count, count);
    return static_cast<unsigned short>(records.size());
  }
  // Zero-initialised, so fields not set below, such as the user list of a pure date filter, start
  // out empty or zero.
  CFG_HistoryFilter_ST query{};
  query.value = kind;
  query.kind = filter.filterType;
  query.first = filter.rangeStart;
  query.last = filter.rangeEnd;
  // Names are used only if the count is nonzero and a list exists; a null list must not be
  // dereferenced.
  if (filter.userNameCount != 0 && filter.userNames != nullptr) query.users = *filter.userNames;
  uint32_t count = 0;
  (void)history->GetHistoryList(records, kind, count, query.first, query.last, query.users, query);
  return static_cast<unsigned short>(count);
}

// Finds the heading for one activity. Most kinds have a fixed title, while kinds 1, 12, 13 and 21
// also look at the action. Kind 13 with action 3 gives USER CHANGED; kind 13 with action 0 matches
// nothing, so no heading is printed.
void PUB_PrinterFormatHistory_C::FormatActivityTitle(CFG_ActivityLogType_E kind, CFG_LogActionType_E action,
                                                     Lines& lines) {
  const uint32_t a = action;
  const char* title = nullptr;
  switch (static_cast<uint32_t>(kind)) {
    case 0:
      title = "WEIGHING PROFILE CHANGED";
      break;
    case 1:
      title = a == 2   ? "TEST WEIGHT CREATED"
              : a == 3 ? "TEST WEIGHT CHANGED"
              : a == 4 ? "TEST WEIGHT DELETED"
                       : nullptr;
      break;
    case 4:
      title = "DATE AND TIME CHANGED";
      break;
    case 6:
      title = "BALANCE RESET";
      break;
    case 9:
      title = "USER PASSWORD CHANGED";
      break;
    case 12:
      title = a == 0 ? "USER MANAGEMENT ACTIVATED" : a == 1 ? "USER MANAGEMENT DEACTIVATED" : nullptr;
      break;
    case 13:
      title = a == 2 ? "USER CREATED" : a == 3 ? "USER CHANGED" : a == 4 ? "USER DELETED" : nullptr;
      break;
    case 14:
      title = "GROUP CHANGED";
      break;
    // Three kinds share one title, so the heading alone does not tell which adjustment setting was
    // changed.
    case 16:
    case 17:
    case 23:
      title = "ADJUSTMENT CHANGED";
      break;
    case 18:
    case 19:
    case 20:
      title = "ROUTINE TEST CHANGED";
      break;
    // The action tells why the balance was blocked, or with 10 that it was unblocked. Other
    // actions leave title null.
    case 21:
      title = a == 10  ? "BALANCE UNBLOCKED"
              : a == 6 ? "BALANCE BLOCKED BY ROUTINE TEST"
              : a == 7 ? "BALANCE BLOCKED BY ADJUSTMENT"
              : a == 8 ? "BALANCE BLOCKED BY USER"
                       : nullptr;
      break;
    case 22:
      title = "LEVEL CENTER ADJUSTMENT";
      break;
    case 24:
      title = "BALANCE POWER ON";
      break;
    case 25:
    case 26:
    case 27:
      title = "DATE AND TIME FORMAT CHANGED";
      break;
    default:
      break;
  }
  // Null means that no title matched; it must not reach Tr, which expects a text.
  if (title != nullptr) Heading(lines, Tr(title));
}

// ---- Value texts ----

std::string PUB_PrinterFormatHistory_C::adapterReadabilityString(unsigned short digits) {
  // Zeroed so that the %s below finds a terminated, empty text if the builder writes nothing.
  char resolution[20] = {};
  (void)BalanceInterface::IMP_BuildResolutionString(digits, 0, resolution, sizeof resolution);
  char text[100];
  // For digits 4 the text is "4d - ", then the resolution, then " g". snprintf cuts at the buffer
  // size and always terminates.
  std::snprintf(text, sizeof text, "%dd - %s g", static_cast<int>(digits), resolution);
  return text;
}

std::string PUB_PrinterFormatHistory_C::adapterDateTimeFormatString(unsigned short dateFormat,
                                                                    unsigned short timeFormat) {
  // The position in each table is the stored format code, so entries must not be reordered. The
  // last date literal is split before DD because D is a hex digit and would otherwise be read as
  // part of the \x88 escape.
  static const char* const kDates[] = {"D.MMM.YYYY",
                                       "MMM D YYYY",
                                       "DD.MM.YYYY",
                                       "MM/DD/YYYY",
                                       "YYYY-MM-DD",
                                       "YYYY/MM/DD",
                                       ("YYYY\xE5\xB9\xB4MM\xE6\x9C\x88"
                                        "DD\xE6\x97\xA5")};
  static const char* const kTimes[] = {"24:MM", "12:MM", "24.MM", "12.MM", "24 MM SS"};
  // A code outside its table falls back to a default, so the text always has both halves. Codes 2
  // and 1 give "DD.MM.YYYY - 12:MM"; codes 9 and 9 give "YYYY-MM-DD - 24:MM".
  const char* date = dateFormat < std::size(kDates) ? kDates[dateFormat] : "YYYY-MM-DD";
  const char* time = timeFormat < std::size(kTimes) ? kTimes[timeFormat] : "24:MM";
  return std::string(date) + " - " + time;
}

std::string PUB_PrinterFormatHistory_C::AdapterActiveInactive(bool active) {
  return active ? Tr("Active") : Tr("Inactive");
}

std::string PUB_PrinterFormatHistory_C::adapterEnviromentString(unsigned short environment) {
  static const char* const kTexts[] = {"Very stable", "Stable",        "Standard",
                                       "Unstable",    "Very unstable", "Automatic / Adaptive"};
  // Code 5 gives the last text. From 6 on the result is empty, with no default as the date formats
  // have.
  return environment < std::size(kTexts) ? Tr(kTexts[environment]) : std::string();
}

// Each language is named in its own script, as UTF-8, so the names bypass Tr. The codes have gaps:
// 6, 7, 9, 12, 13, 15 and 20 fall to the default and give an empty text.
std::string PUB_PrinterFormatHistory_C::adapterLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E language) {
  switch (static_cast<int32_t>(language)) {
    case 0:
      return "English";
    case 1:
      return "Deutsch";
    case 2:
      // The literal is split because "a" is a hex digit and would be taken into the \xA7 escape.
      // The same applies to "esky" and the final "e" further down.
      return "Fran\xC3\xA7"
             "ais";
    case 3:
      return "Espa\xC3\xB1ol";
    case 4:
      return "Italiano";
    case 5:
      return "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB9";  // stored with a Latin P
    case 8:
      return "Polski";
    case 10:
      return "\xC4\x8C"
             "esky";
    case 11:
      return "Magyar";
    case 14:
      return "Nederlands";
    case 16:
      return "\xE4\xB8\xAD\xE6\x96\x87";
    case 17:
      return "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    case 18:
      return "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4";
    case 19:
      return "Portugu\xC3\xAA"
             "s";
    case 21:
      return "T\xC3\xBCrk\xC3\xA7"
             "e";
    default:
      return std::string();
  }
}

QString PUB_PrinterFormatHistory_C::getPreferredDayString(CFG_Schedule_Frequence_Setting_ST schedule) {
  // The frequency decides which field counts: 1 and 2 read the weekday mask, 3 and 4 the preferred
  // day. Frequencies without a day print the placeholder, and an unknown one gives an empty
  // string.
  switch (schedule.frequency) {
    case 1:
    case 2:
      return adapterTestScheduleWeekdaysList(schedule.weekdays);
    case 3:
    case 4:
      return QString::fromStdString(F::getPreferDayString(schedule.preferredDay));
    case 0:
    case 5:
    case 6:
    case 7:
      return QString::fromLatin1(kMissing);
    default:
      return QString();
  }
}

// Bit 0 is Monday and bit 6 Sunday; bit 7 is ignored. The mask 0x15 has bits 0, 2 and 4 set and
// gives Monday, Wednesday and Friday in that order. A mask of 0 gives an empty text.
QString PUB_PrinterFormatHistory_C::adapterTestScheduleWeekdaysList(unsigned char weekdays) {
  static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  QStringList names;
  for (unsigned bit = 0; bit < std::size(kDays); ++bit)
    if ((weekdays & (1U << bit)) != 0) names << QString::fromStdString(Tr(kDays[bit]));
  return names.join(QStringLiteral(", "));
}

// ---- Adjustment and routine-test histories ----

void PUB_PrinterFormatHistory_C::FormatAdjustmentHistory(PUB_HistoryFilterData_ST filter, Lines& lines) {
  // The header is printed before the records are fetched, so a history without matches still
  // yields its title and filter.
  FormatHistoryHeader(PUB_TYPE_ADJUSTMENT_HISTORY, filter, lines);
  Records records;
  if (getHistoryList(CFG_HISTORY_ADJUSTMENT, filter, records) == 0) return;
  for (const CFG_HistoryUnions_U& record : records) {
    // The stored category selects the layout in which the result bytes are read, so each case must
    // pair with the entry function for that layout. Unknown categories are skipped and the loop
    // goes on.
    switch (record.adjustment.category) {
      case 1:
        ExternalEntry(record, lines);
        break;
      case 2:
        InternalEntry(record, lines);
        break;
      case 3:
        ServiceEntry(record, lines);
        break;
      default:
        break;
    }
  }
}

void PUB_PrinterFormatHistory_C::FormatRoutineTestHistory(PUB_HistoryFilterData_ST filter, Lines& lines) {
  // The header has to come first for its settings too: the test entries overwrite the shared
  // report data it prints from.
  FormatHistoryHeader(PUB_TYPE_ROUTINE_TEST_HISTORY, filter, lines);
  Records records;
  if (getHistoryList(CFG_HISTORY_ROUTINE_TEST, filter, records) == 0) return;
  // An entry of an unknown kind is skipped: it must not hide the older tests.
  for (const CFG_HistoryUnions_U& record : records) (void)RoutineTestEntry(record, lines);
}

// Converts a stored internal result into the common print record. The record is wiped first, so
// whatever is not set below reads as zero, and anything the caller put in it is lost.
void PUB_PrinterFormatHistory_C::adapterInternalAdjustmentResult(ADP_InternalAdjustmentResult_ST stored,
                                                                 PUB_AdjustmentResultData_ST& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  record.level = stored.levelOk;
  record.adjusted = stored.balanceAdjusted;
  // The start mode is renumbered on the way: a stored 5 becomes trigger 3.
  record.trigger = AdapterAdjustmentStartMode(stored.startMode);
  CopyText(record.user, stored.userName);
  record.state = AdapterAdjustmentState(static_cast<APP_AdjustmentResult_E>(stored.result));
  // Kind tells the formatters which adjustment they have: 1 here, 2 from the external adapter and
  // 4 from the service adapter.
  record.kind = 1;
  record.time = stored.dateTime;
  record.cellTemperature = stored.cellTemperature;
  CopyText(record.correction, stored.correction);
  // Limits only print beside an as-found or as-left test.
  if (stored.asFoundDone != 0 || stored.asLeftDone != 0) {
    record.warningLimitPresent = stored.warningLimitOn;
    CopyText(record.warningLimit, stored.warningLimit);
    record.controlLimitPresent = stored.controlLimitOn;
    CopyText(record.controlLimit, stored.controlLimit);
  }
  // Done and on are separate flags: the present field follows whether the test was carried out,
  // while the on fields below are copied on their own.
  record.asFoundPresent = stored.asFoundDone;
  CopyText(record.asFound, stored.asFoundDeviation);
  record.asFoundResult = AdapterAdjustmentState(static_cast<APP_AdjustmentResult_E>(stored.asFoundResult));
  record.asLeftPresent = stored.asLeftDone;
  CopyText(record.asLeft, stored.asLeftDeviation);
  record.asLeftResult = AdapterAdjustmentState(static_cast<APP_AdjustmentResult_E>(stored.asLeftResult));
  record.asFoundOn = stored.asFoundOn;
  record.asLeftOn = stored.asLeftOn;
}

// Reads the same stored type as the internal adapter but takes over fewer fields. Trigger, limits
// and the as-found and as-left values stay zero, and ServiceEntry calls no formatter dedicated to
// limits or as-found values.
void PUB_PrinterFormatHistory_C::adapterServiceAdjustmentResult(ADP_InternalAdjustmentResult_ST stored,
                                                                PUB_AdjustmentResultData_ST& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  record.level = stored.levelOk;
  record.adjusted = stored.balanceAdjusted;
  CopyText(record.user, stored.userName);
  record.state = AdapterAdjustmentState(static_cast<APP_AdjustmentResult_E>(stored.result));
  record.kind = 4;
  record.time = stored.dateTime;
  record.cellTemperature = stored.cellTemperature;
  CopyText(record.correction, stored.correction);
}

void PUB_PrinterFormatHistory_C::adapterExternalAdjustmentResult(ADP_ExternalAdjustmentResult_ST stored,
                                                                 PUB_AdjustmentResultData_ST& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  record.level = stored.levelOk;
  record.adjusted = stored.balanceAdjusted;
  CopyText(record.user, stored.userName);
  record.state = AdapterAdjustmentState(static_cast<APP_AdjustmentResult_E>(stored.result));
  record.kind = 2;
  record.time = stored.dateTime;
  record.cellTemperature = stored.cellTemperature;
  CopyText(record.correction, stored.correction);
  // Only this adapter fills the test weight part; ExternalEntry reads it back with PUB_RecordPart,
  // so both sides must use the same type.
  PUB_PutRecordPart(record.testWeights, stored.testWeight);
}

void PUB_PrinterFormatHistory_C::adapterSensitivityResult(ADP_SensitivityTestResult_ST stored,
                                                          PUB_RoutineTestResultData_ST& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  // The kind starts at 4, gains 1 if the first point used tare and 2 if a second point is in use.
  // Tare with two points gives 4 + 1 + 2 = 7. The tare flag of the second point has no influence.
  record.kind = 4 + (stored.testPoint1.tareUsed != 0 ? 1 : 0) + (stored.testPoint2InUse != 0 ? 2 : 0);
  record.from = stored.start;
  record.to = stored.end;
  record.result = TestResult(stored.result);
  record.temperature = stored.temperature;
  record.level = stored.levelOk;
  CopyText(record.user, stored.userName);
  PUB_PutRecordPart(record.sensitivity.point1, stored.testPoint1);
  // Copied even when the second point is not in use; the kind alone decides whether it is printed.
  PUB_PutRecordPart(record.sensitivity.point2, stored.testPoint2);
}

void PUB_PrinterFormatHistory_C::adapterRepeatabilityResult(ADP_RepeatabilityTestResult_ST stored,
                                                            PUB_RoutineTestResultData_ST& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  // The first measurement's tare flag stands for the whole test: kind 3 with tare, 2 without.
  record.kind = 2 + (stored.measurements[0].tareUsed != 0 ? 1 : 0);
  record.from = stored.start;
  record.to = stored.end;
  record.result = TestResult(stored.result);
  // A fixed length is copied here, so both fields must hold at least 20 bytes.
  std::memcpy(record.standardDeviation, stored.standardDeviation, 20);
  record.temperature = stored.temperature;
  record.level = stored.levelOk;
  CopyText(record.user, stored.userName);
  PUB_PutRecordPart(record.weighings.parameters, stored.param);
  // The stored count is cut to the number of measurement slots, so a later loop over count stays
  // within what was copied.
  record.weighings.count = std::min(stored.measurementCount, ADP_RepeatabilityTestResult_ST::kMeasurements);
  // Every slot is copied, not just the counted ones, and count tells which are valid. The two
  // bounds cover the stored array and the print array, whichever is shorter.
  for (uint8_t i = 0; i < ADP_RepeatabilityTestResult_ST::kMeasurements && i < kPubTestEntries; ++i)
    PUB_PutRecordPart(record.weighings.entries[i], stored.measurements[i]);
}

void PUB_PrinterFormatHistory_C::adapterEccentricityResult(ADP_EccentricityTestResult_ST stored,
                                                           PUB_RoutineTestResultData_ST& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  // Eccentricity has a single kind, with no tare variant.
  record.kind = 1;
  record.from = stored.start;
  record.to = stored.end;
  record.result = TestResult(stored.result);
  record.temperature = stored.temperature;
  record.level = stored.levelOk;
  CopyText(record.user, stored.userName);
  PUB_PutRecordPart(record.weighings.parameters, stored.param);
  // Same clamp as for repeatability, here against the number of stored positions.
  record.weighings.count = std::min(stored.positionCount, ADP_EccentricityTestResult_ST::kPositions);
  for (uint8_t i = 0; i < ADP_EccentricityTestResult_ST::kPositions && i < kPubTestEntries; ++i)
    PUB_PutRecordPart(record.weighings.entries[i], stored.positions[i]);
}

PUB_AdjustmentState_E PUB_PrinterFormatHistory_C::AdapterAdjustmentState(APP_AdjustmentResult_E result) {
  // The index is the stored code and the value the printed state, so 1 gives 3 and 4 gives 2.
  // Codes 2 and 6 merge into 5, and 5 and 7 into 4.
  static const int32_t kStates[] = {0, 3, 5, 1, 2, 4, 5, 4};
  const int32_t stored = result;
  // The stored code is signed, so both ends are checked before indexing. A code outside 0 to 7
  // prints as an error, state 5.
  return static_cast<PUB_AdjustmentState_E>(stored >= 0 && stored < 8 ? kStates[stored] : 5);
}

uint32_t PUB_PrinterFormatHistory_C::AdapterAdjustmentStartMode(uint32_t startMode) {
  // Modes 3 to 10 become 1 to 8; 2 and 11 both give 0. Testing the range first keeps the unsigned
  // subtraction from wrapping for 0 and 1.
  return startMode >= 3 && startMode <= 10 ? startMode - 2 : 0;
}

// Groups the method codes under three titles. The empty text for other codes is a signal to
// ServiceEntry to leave the heading out.
std::string PUB_PrinterFormatHistory_C::adapterAdjustmentServiceTitle(uint32_t method) {
  switch (method) {
    case 44:
    case 46:
    case 47:
    case 56:
    case 58:
      return Tr("INT. SER. ADJUST. RESULT");
    case 30:
    case 34:
    case 35:
      return Tr("EXT. SER. ADJUST. RESULT");
    case 60:
      return Tr("SER. ADJUST. RESULT");
    default:
      return std::string();
  }
}

// ---- Service and software-update histories ----

void PUB_PrinterFormatHistory_C::FormatServiceHistory(PUB_HistoryFilterData_ST filter, Lines& lines) {
  FormatHistoryHeader(PUB_TYPE_SERVICE_HISTORY, filter, lines);
  Records records;
  if (getHistoryList(CFG_HISTORY_SERVICE, filter, records) == 0) return;
  for (const CFG_HistoryUnions_U& record : records) {
    // Service records are read through their own union member by reference, so no decoded copy is
    // needed as for the test results.
    const CFG_ServiceHistory_ST& entry = record.service;
    Line(lines, Tr("Service date"), DateText(entry.lastService));
    Line(lines, Tr("Next service"), DateText(entry.nextService));
    // The text field is bounded by its array size, as it may lack a closing zero byte.
    Line(lines, Tr("Technician"), Text(entry.text));
  }
}

void PUB_PrinterFormatHistory_C::FormatSoftwareHistory(PUB_HistoryFilterData_ST filter, Lines& lines) {
  FormatHistoryHeader(PUB_TYPE_SOFTWARE_HISTORY, filter, lines);
  Records records;
  if (getHistoryList(CFG_HISTORY_SOFTWARE, filter, records) == 0) return;
  for (const CFG_HistoryUnions_U& record : records) {
    const CFG_SoftwareHistory_ST& entry = record.software;
    // Only type 0 counts as an upgrade; every other value prints as a downgrade.
    Heading(lines, entry.type == 0 ? Tr("SOFTWARE UPGRADE") : Tr("SOFTWARE DOWNGRADE"));
    // Passing the entry's clock prints the time of the update, whereas the header stamp is called
    // without one.
    F::FormatTimeAndDateStamp(lines, entry.clock);
    // The position in versions fixes the component: 0 system, 1 load cell, 2 leveling, 3 cooling.
    Line(lines, Tr("System"), Text(entry.versions[0]));
    Line(lines, Tr("Load cell"), Text(entry.versions[1]));
    Line(lines, Tr("Leveling"), Text(entry.versions[2]));
    // This asks the balance as it is now, not the record, so the cooling line appears for all
    // entries of a printout or for none.
    if (BalanceInterface::IMP_MaintenanceUpdate_C::Instance()->IsDigits5bitBalance())
      Line(lines, Tr("Cooling"), Text(entry.versions[3]));
  }
}

}  // namespace BalanceBusiness
