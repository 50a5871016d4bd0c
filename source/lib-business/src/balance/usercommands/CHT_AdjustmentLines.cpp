/*
 * Builds the reply lines for the adjustment history from raw records, reading each value at a
 * fixed byte offset. The layouts share their first positions through Leading and, for XM0061 and
 * XM0062, Middle; the builders at the end add the rest. Small mapping functions turn stored
 * method, start mode, result and state numbers into the codes that are sent. The functions keep no
 * state, but the caller must pick the builder that fits the record, since internal and external
 * results use the same bytes differently.
 */
#include "balance/usercommands/CHT_AdjustmentLines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/usercommands/CHT_RecordFields.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using CHT_RecordFields::At;
using CHT_RecordFields::F64;
using CHT_RecordFields::Text;
using CHT_RecordFields::U32;
using CHT_RecordFields::U8;
using Utilities::SYS_Date_ST;
using Utilities::SYS_Time_ST;

// Adjustment record, common part.
constexpr size_t kKind = 0;
constexpr size_t kDate = 4;
constexpr size_t kTime = 8;
constexpr size_t kStartDate = 12;
constexpr size_t kStartTime = 16;
constexpr size_t kText20 = 20;
// The text fills bytes 20 to 109, right up to the first of the small numbers at 110.
constexpr size_t kText20Length = 90;
constexpr size_t kSmall[4] = {110, 111, 113, 112};  // in the order they are sent
constexpr size_t kMethod = 116;
// The mappings below treat 0 to 7 as known results; each has a fallback for larger numbers.
constexpr size_t kResult = 120;
constexpr size_t kStartMode = 128;
constexpr size_t kText132 = 132;
constexpr size_t kText132Length = 90;
constexpr size_t kFlag222 = 222;
constexpr size_t kValue224 = 224;
// Internal result block.
constexpr size_t kWeight240 = 240;
// A to D are pairs of a flag byte and a text directly behind it; the text counts only while its
// flag is set. C and D also carry a state number after their text: 321 + 31 = 352 and 357 + 31 =
// 388.
constexpr size_t kFlagA = 248;
constexpr size_t kTextA = 249;
constexpr size_t kFlagB = 265;
constexpr size_t kTextB = 266;
constexpr size_t kNumberLength = 16;
constexpr size_t kText282 = 282;
constexpr size_t kText282Length = 38;
constexpr size_t kFlagC = 320;
constexpr size_t kTextC = 321;
constexpr size_t kStateC = 352;
constexpr size_t kFlagD = 356;
constexpr size_t kTextD = 357;
constexpr size_t kStateD = 388;
constexpr size_t kStateTextLength = 31;
// External result block.
constexpr size_t kText240 = 240;
// This block starts at byte 240 like the internal one, where the same bytes hold a double, so a
// record must be read with the offsets of its own sort.
constexpr size_t kText240Length = 34;
constexpr size_t kClassSelect = 274;
constexpr size_t kText365 = 365;
constexpr size_t kText365Length = 89;
constexpr size_t kText454 = 454;
constexpr size_t kText454Length = 110;
// Two places for the weight class index; the byte at 274 decides which of them is read.
constexpr size_t kClassIfSet = 564;
constexpr size_t kClassIfClear = 724;
constexpr size_t kDate588 = 588;
constexpr size_t kWeightText = 1632;
constexpr size_t kWeightTextLength = 16;
constexpr size_t kWeightUnit = 1648;

// A number's text is at most 15 characters: with that, every layout keeps within a
// reply whatever the record holds. A number that does not fit is the formatter's
// empty text, never a cut one.
constexpr uint32_t kNumberCapacity = 16;

// Both tables are indexed by method - 1 and hold -1 at the same places, for methods without a
// code. Method 44 reads index 43 in each and gives type 7 and method code 1.
constexpr int kTypeCodes[69] = {13, 7, 7,  7, -1, -1, 5,  5,  5,  -1, -1, 5,  8,  7,  10, 10, 10, 9,
                                9,  9, 9,  9, 9,  11, 11, 10, 16, -1, 16, 3,  3,  3,  -1, 1,  1,  1,
                                1,  1, 4,  3, 0,  0,  13, 7,  -1, 5,  5,  5,  6,  6,  6,  13, 12, 14,
                                10, 3, -1, 1, 1,  2,  2,  2,  0,  15, 15, 15, 15, 15, 15};
constexpr int kMethodCodes[69] = {2, 2, 3, 4, -1, -1, 2, 7, 8, -1, -1, 9, 1, 7, 2, 3, 4, 2, 3, 4, 5, 6,  7,
                                  1, 2, 5, 2, -1, 4,  2, 3, 4, -1, 2,  4, 5, 7, 6, 1, 5, 2, 3, 1, 1, -1, 1,
                                  3, 4, 1, 2, 3,  3,  1, 1, 1, 1,  -1, 1, 3, 1, 2, 3, 1, 1, 2, 3, 4, 5,  6};

std::string Fixed(double value, int32_t places) {
  char text[kNumberCapacity]{};
  const uint32_t length = Utilities::UTL_FORMAT_Double(text, places, sizeof text, value);
  return std::string(text, length);
}

// Takes the number at the start of the text and ignores what follows, so "12.5 g" gives 12.5; a
// text without a number gives 0.
double Number(const CFG_HistoryUnions_U& record, size_t offset, size_t length) {
  const std::string text = Text(record, offset, length);
  return std::strtod(text.c_str(), nullptr);
}

bool Flag(const CFG_HistoryUnions_U& record, size_t offset) { return U8(record, offset) != 0; }

// Drops a unit behind the number: "0.0012 g" becomes "0.0012". A text without words gives an empty
// string.
std::string FirstWord(const std::string& text) {
  const auto words = EXP_ImportExportCommonHandlers_C::splitstr(text, ' ');
  return words.empty() ? std::string() : words.front();
}

// Puts a visible mark in the position when the record holds no text.
std::string OrDashes(std::string text) { return text.empty() ? std::string("---") : text; }

std::string DateText(const SYS_Date_ST& date) {
  std::string text;
  PUB_DateTimeFormat_C::FormatDateString(text, &date, "%Y %B %D");
  return text;
}

std::string TimeText(const SYS_Time_ST& time) {
  std::string text;
  PUB_DateTimeFormat_C::FormatTimeString(text, &time, "%H %M %S");
  return text;
}

// std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
std::time_t LocalSeconds(const SYS_Date_ST& date, const SYS_Time_ST& time) {
  std::tm tm{};
  tm.tm_year = date.year - 1900;
  tm.tm_mon = date.month - 1;
  tm.tm_mday = date.day;
  tm.tm_hour = time.hour;
  tm.tm_min = time.minute;
  tm.tm_sec = time.second;
  tm.tm_isdst = -1;  // the C library decides whether daylight saving applies
  return std::mktime(&tm);
}

// Positions 1 to 5, shared by every layout but for position 2 of XM0033 external.
void Leading(CHT_HistoryLine_C& line, const CFG_HistoryUnions_U& record, bool methodItself) {
  const uint32_t method = U32(record, kMethod);
  line.Add(CHT_AdjustmentLines_C::TypeCode(method));
  // The cast gives both branches one type, so the raw method number and the code go through the
  // same Add.
  line.Add(methodItself ? static_cast<long long>(method) : CHT_AdjustmentLines_C::MethodCode(method));
  line.Add(CHT_AdjustmentLines_C::GetTrigValue(U32(record, kStartMode)));
  line.Add(DateText(At<SYS_Date_ST>(record, kDate)));
  line.Add(TimeText(At<SYS_Time_ST>(record, kTime)));
}

void SmallNumbers(CHT_HistoryLine_C& line, const CFG_HistoryUnions_U& record) {
  for (size_t offset : kSmall) line.Add(U8(record, offset));
}

// Positions 6 to 19 of XM0061 and XM0062: weight10 and text11 differ.
void Middle(CHT_HistoryLine_C& line, const CFG_HistoryUnions_U& record, std::string weight10, std::string text11,
            size_t quotedText) {
  // Fixed texts hold the positions for which these layouts take nothing from the record; leaving
  // one out would shift everything behind it.
  line.Add("1");
  line.Add(Fixed(F64(record, kValue224), 2));
  line.Add("0");
  line.Add("0.00");
  line.Add(std::move(weight10));
  line.Add(std::move(text11));
  SmallNumbers(line, record);
  line.Add(CHT_AdjustmentLines_C::ReplyRSPValue(record));
  line.Quoted("");
  // The offset also selects the length, so quotedText has to be kText20 or kText132.
  line.Quoted(Text(record, quotedText, quotedText == kText20 ? kText20Length : kText132Length));
  line.Add(Flag(record, kFlag222) ? "1" : "2");
}

// A cleared flag gives 0 whatever the text bytes hold.
double SetValue(const CFG_HistoryUnions_U& record, size_t flag, size_t text, size_t length) {
  return Flag(record, flag) ? Number(record, text, length) : 0.0;
}

}  // namespace

uint32_t CHT_AdjustmentLines_C::Kind(const CFG_HistoryUnions_U& record) { return U32(record, kKind); }
uint32_t CHT_AdjustmentLines_C::Method(const CFG_HistoryUnions_U& record) { return U32(record, kMethod); }

// Differs from the XM0061 set below: 44 is only here, 30, 34 and 35 are only there, and 56, 58 and
// 60 are in both.
bool CHT_AdjustmentLines_C::IsInternalAdjustmentMethod(uint32_t method) {
  return method == 44 || method == 56 || method == 58 || method == 60;
}

bool CHT_AdjustmentLines_C::IsXM0061Method(uint32_t method) {
  return method == 30 || method == 34 || method == 35 || method == 56 || method == 58 || method == 60;
}

// The range check comes before the index is formed: method 0 would otherwise wrap round to a huge
// unsigned index. Methods 0 and 70 both give -1.
int CHT_AdjustmentLines_C::TypeCode(uint32_t method) {
  return method >= 1 && method <= 69 ? kTypeCodes[method - 1] : -1;
}

int CHT_AdjustmentLines_C::MethodCode(uint32_t method) {
  return method >= 1 && method <= 69 ? kMethodCodes[method - 1] : -1;
}

// Start modes outside 6 to 9 are sent as 0, and 2 is never sent.
int CHT_AdjustmentLines_C::GetTrigValue(uint32_t startMode) {
  switch (startMode) {
    case 6:
      return 1;
    case 7:
      return 3;
    case 8:
      return 4;
    case 9:
      return 5;
    default:
      return 0;
  }
}

// Seconds from the start time to the stored time: 10:00:00 to 10:02:30 on one day gives 150. Both
// go through the local calendar, so a span over midnight or a change of daylight saving is counted
// by elapsed time. A start later than the stored time gives a negative number.
long long CHT_AdjustmentLines_C::ReplyRSPValue(const CFG_HistoryUnions_U& record) {
  const std::time_t start = LocalSeconds(At<SYS_Date_ST>(record, kStartDate), At<SYS_Time_ST>(record, kStartTime));
  const std::time_t stored = LocalSeconds(At<SYS_Date_ST>(record, kDate), At<SYS_Time_ST>(record, kTime));
  return static_cast<long long>(stored) - static_cast<long long>(start);
}

int CHT_AdjustmentLines_C::StageXM0061(const CFG_HistoryUnions_U& record) {
  // C decides alone once its flag is set: with state 0 the answer is 0, and D is not looked at.
  if (Flag(record, kFlagC)) return U32(record, kStateC) != 0 ? 1 : 0;
  if (Flag(record, kFlagD)) return U32(record, kStateD) != 0 ? 2 : 0;
  return 0;
}

// Needs the B text as its limit, so a cleared flag B gives 0. C or D counts when its state is 2
// and its size, sign dropped, exceeds the limit: with limit 0.5, a C of -0.7 and no D, the result
// is 2. If both count, D wins with 1. The numbers are not those of StageXM0061, where C gives 1
// and D gives 2.
int CHT_AdjustmentLines_C::GetStageValue(const CFG_HistoryUnions_U& record) {
  if (!Flag(record, kFlagB)) return 0;
  const double limit = Number(record, kTextB, kNumberLength);
  const bool c = Flag(record, kFlagC) && U32(record, kStateC) == 2 &&
                 Utilities::UTL_CompGT(std::fabs(Number(record, kTextC, kStateTextLength)), limit);
  const bool d = Flag(record, kFlagD) && U32(record, kStateD) == 2 &&
                 Utilities::UTL_CompGT(std::fabs(Number(record, kTextD, kStateTextLength)), limit);
  return d ? 1 : c ? 2 : 0;
}

// Only result 3 gives 1 here, and result 1 gives 2; GetStatusValue sorts the same results
// differently, so the two are not interchangeable.
int CHT_AdjustmentLines_C::StatusXM0061(uint32_t result) {
  if (result == 0) return 0;
  return result == 3 ? 1 : 2;
}

int CHT_AdjustmentLines_C::GetStatusValue(uint32_t result) {
  switch (result) {
    case 0:
    case 1:
      return 0;
    case 3:
    case 4:
    case 5:
    case 7:
      return 1;
    // Results 2 and 6 end here together with everything above 7.
    default:
      return 2;
  }
}

// Indexed by result - 1: result 4 gives 3. Result 0 and results above 7 give 0.
int CHT_AdjustmentLines_C::ReasonXM0061(uint32_t result) {
  static constexpr int kReasons[] = {7, 5, 4, 3, 2, 5, 1};
  return result >= 1 && result <= 7 ? kReasons[result - 1] : 0;
}

// The same indexing as ReasonXM0061 with other codes: results 1 and 6 both give 1, and result 7
// gives 5.
int CHT_AdjustmentLines_C::GetExternalReasonValue(uint32_t result) {
  static constexpr int kReasons[] = {1, 6, 4, 3, 2, 1, 5};
  return result >= 1 && result <= 7 ? kReasons[result - 1] : 0;
}

// Works in three steps: a base code from the result, then 6 if a state of C or D calls for it,
// then 7, 8 or 9 when flag A is set and C, D or both are taken. A later step overwrites an earlier
// one.
int CHT_AdjustmentLines_C::GetInternalReasonValue(const CFG_HistoryUnions_U& record) {
  static constexpr int kBase[] = {5, 4, 3, 2, 5, 1};  // results 2 to 7
  const uint32_t result = U32(record, kResult);
  int reason = result >= 2 && result <= 7 ? kBase[result - 2] : 0;
  // Result 5 keeps its base code of 2, whatever the flags and states say.
  if (result == 5) return reason;

  const bool a = Flag(record, kFlagA);
  const bool b = Flag(record, kFlagB);
  const bool c = Flag(record, kFlagC);
  const bool d = Flag(record, kFlagD);
  const uint32_t stateC = U32(record, kStateC);
  const uint32_t stateD = U32(record, kStateD);

  if (c) {
    // With flag A set, state 1 is let through and only 2 or more gives 6; without it any state but
    // 0 does. When C is set, D is checked beside it.
    if (a ? (stateC >= 2 || (d && stateD >= 2)) : (stateC != 0 || (d && stateD != 0))) reason = 6;
  } else if (d) {
    if (a ? stateD >= 2 : stateD != 0) reason = 6;
  }
  // Codes 7 to 9 need the A text as upper limit, so without flag A the work ends here.
  if (!a) return reason;

  const double v = Number(record, kText282, kText282Length);
  const double lo = b ? Number(record, kTextB, kNumberLength) : 0.0;
  const double hi = Number(record, kTextA, kNumberLength);
  // Both limits are exclusive: a value equal to lo or hi is not inside.
  const bool inside = lo < v && v < hi;
  // D is taken in state 1, or in state 0 when B supplies a lower limit and the value lies inside.
  // C follows the same rule in the branches below.
  const bool dTaken = d && (stateD == 1 || (stateD == 0 && b && inside));

  if (!c) return dTaken ? 8 : reason;
  // C is ruled out by its state, but a taken D still replaces the 6 set above with 8.
  if (stateC >= 2) return dTaken ? 8 : reason;
  if (stateC == 0) {
    // Without a lower limit, or with the value outside, C in state 0 is not taken, and D can only
    // count through its state 1.
    if (!b) return d && stateD == 1 ? 8 : reason;
    if (!inside) return d && stateD == 1 ? 8 : reason;
  }
  // State C 1, or state C 0 with v inside the limits.
  if (!d) return 7;
  // C is taken at this point. With limits 0.1 and 0.5, a value of 0.2 and both states 0, D is
  // taken too and the result is 9. With D in state 2 it is 7, although the second step had set 6.
  return dTaken ? 9 : 7;
}

// The codes have gaps, so the index is not the code: index 1 gives 3 and index 8 gives 12. An
// index of 18 or more gives 0.
int CHT_AdjustmentLines_C::GetWeightClassValue(uint32_t index) {
  static constexpr int kClasses[] = {1, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  return index < std::size(kClasses) ? kClasses[index] : 0;
}

std::string CHT_AdjustmentLines_C::ConvertWeightToGram(const CFG_HistoryUnions_U& record) {
  const std::string text = Text(record, kWeightText, kWeightTextLength);
  const uint32_t unit = U32(record, kWeightUnit);
  // Unit 0 needs no conversion, and the stored text goes out exactly as it is, without being
  // formatted anew.
  if (unit == 0) return text;
  double factor = 0.0;
  const Utilities::WP_DATA_tM22* custom = PlatformCore::WP_WeighingUnit_I::IsCustomUnitValid(unit)
                                              ? PlatformCore::WP_WeighingUnit_I::GetCustomUnitSpecs(unit)
                                              : nullptr;
  if (custom != nullptr) {
    Utilities::WP_DATA_tM22 copy{};
    PlatformCore::WP_DataParameterMngr_C::CopyOut(custom, &copy, sizeof copy);
    factor = copy.factor;
  } else {
    factor = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(unit);
  }
  char grams[kNumberCapacity];
  // Dividing by the factor gives grams: a text of "0.2" with factor 0.001 becomes 200.000000.
  // snprintf returns the length the full text needs, so a result of 16 characters or more is
  // recognised as cut and an empty string is returned in its place.
  const int length = std::snprintf(grams, sizeof grams, "%f", std::strtod(text.c_str(), nullptr) / factor);
  return length > 0 && static_cast<size_t>(length) < sizeof grams ? std::string(grams, static_cast<size_t>(length))
                                                                  : std::string();
}

CHT_HistoryLine_C CHT_AdjustmentLines_C::XM0033Internal(const CFG_HistoryUnions_U& record, int32_t unitDecimals) {
  CHT_HistoryLine_C line("XM0033 B");
  Leading(line, record, false);
  line.Add(Fixed(F64(record, kValue224), 2));
  line.Add("0.00");
  line.Add(Fixed(F64(record, kWeight240), unitDecimals));
  // A result above 1 sends a fixed zero instead of the record's text. The XM0061 and XM0062
  // layouts have no such rule and send the text for every result.
  line.Add(U32(record, kResult) > 1 ? std::string("0.0000") : FirstWord(Text(record, kText282, kText282Length)));
  SmallNumbers(line, record);
  line.Add(ReplyRSPValue(record));
  line.Quoted("");
  line.Quoted(Text(record, kText20, kText20Length));
  line.Add(Flag(record, kFlag222) ? "1" : "2");
  return line;
}

CHT_HistoryLine_C CHT_AdjustmentLines_C::XM0033External(const CFG_HistoryUnions_U& record, int32_t unitDecimals) {
  CHT_HistoryLine_C line("XM0033 B");
  // Passing true sends the stored method number in position 2, where the other layouts send its
  // code.
  Leading(line, record, true);
  line.Add(Fixed(F64(record, kValue224), 2));
  line.Add("0.00");
  // The weight text as a number, in grams.
  const std::string weightText = Text(record, kWeightText, kWeightTextLength);
  const char* cursor = weightText.c_str();
  double weight = 0.0;
  // Anything but a clean parse sends the weight as 0 and keeps the line complete.
  if (Utilities::UTL_PARSE_Double(&cursor, &weight) != 1) weight = 0.0;
  line.Add(Fixed(weight / PlatformCore::WP_WeighingUnit_I::GetUnitFactor(U32(record, kWeightUnit)), unitDecimals));
  line.Add(U32(record, kResult) > 1 ? std::string("0.0000") : FirstWord(Text(record, kText240, kText240Length)));
  SmallNumbers(line, record);
  line.Add(ReplyRSPValue(record));
  line.Quoted("");
  line.Quoted(Text(record, kText132, kText132Length));
  line.Add(Flag(record, kFlag222) ? "1" : "2");
  return line;
}

CHT_HistoryLine_C CHT_AdjustmentLines_C::XM0061(const CFG_HistoryUnions_U& record, int32_t unitDecimals) {
  CHT_HistoryLine_C line("XM0061 B");
  Leading(line, record, false);
  // Uses the text at 20, where XM0062 quotes the one at 132, and only the first word of the text
  // at 282.
  Middle(line, record, Fixed(F64(record, kWeight240), unitDecimals), FirstWord(Text(record, kText282, kText282Length)),
         kText20);
  const uint32_t result = U32(record, kResult);
  line.Add(StageXM0061(record));
  line.Add(StatusXM0061(result));
  line.Add(ReasonXM0061(result));
  line.Add("0.000");
  line.Add("0.000");
  // The flags of C and D are sent, but the value position after each stays a fixed zero; XM0062
  // fills it from the record.
  line.Add(Flag(record, kFlagC) ? "1" : "0");
  line.Add("0.0000");
  line.Add(Flag(record, kFlagD) ? "1" : "0");
  line.Add("0.0000");
  line.Add("0");
  line.Add("0");
  line.Quoted("");
  line.Add("0");
  line.Add("0");
  line.Add("0");
  line.Quoted("");
  return line;
}

CHT_HistoryLine_C CHT_AdjustmentLines_C::XM0062Internal(const CFG_HistoryUnions_U& record, int32_t unitDecimals) {
  CHT_HistoryLine_C line("XM0062 B");
  Leading(line, record, false);
  // Sends the whole text at 282, or dashes when it is empty, rather than its first word.
  Middle(line, record, Fixed(F64(record, kWeight240), unitDecimals), OrDashes(Text(record, kText282, kText282Length)),
         kText132);
  line.Add(GetStageValue(record));
  line.Add(GetStatusValue(U32(record, kResult)));
  line.Add(GetInternalReasonValue(record));
  // The B value goes out before the A value: the lower limit of GetInternalReasonValue first, then
  // the upper.
  line.Add(Fixed(SetValue(record, kFlagB, kTextB, kNumberLength), unitDecimals));
  line.Add(Fixed(SetValue(record, kFlagA, kTextA, kNumberLength), unitDecimals));
  line.Add(Flag(record, kFlagC) ? "1" : "0");
  line.Add(Fixed(SetValue(record, kFlagC, kTextC, kStateTextLength), unitDecimals));
  line.Add(Flag(record, kFlagD) ? "1" : "0");
  line.Add(Fixed(SetValue(record, kFlagD, kTextD, kStateTextLength), unitDecimals));
  line.Add("0");
  line.Add("0");
  line.Quoted("");
  line.Add("0");
  line.Add("0");
  line.Add("0");
  line.Quoted("");
  return line;
}

CHT_HistoryLine_C CHT_AdjustmentLines_C::XM0062External(const CFG_HistoryUnions_U& record, int32_t unitDecimals) {
  CHT_HistoryLine_C line("XM0062 B");
  Leading(line, record, false);
  Middle(line, record, ConvertWeightToGram(record), OrDashes(Text(record, kText240, kText240Length)), kText132);
  line.Add("0");
  line.Add(GetStatusValue(U32(record, kResult)));
  line.Add(GetExternalReasonValue(U32(record, kResult)));
  // Formatted with the unit's decimals, so the unused positions show as many places as the values
  // of an internal line.
  const std::string zero = Fixed(0.0, unitDecimals);
  line.Add(zero);
  line.Add(zero);
  line.Add("0");
  line.Add(zero);
  line.Add("0");
  line.Add(zero);
  // Any non-zero byte counts as selected. It is sent as 1 or 2 and also picks the place from which
  // the class index is read.
  const bool selected = U8(record, kClassSelect) != 0;
  line.Add(selected ? "1" : "2");
  line.Add(GetWeightClassValue(U32(record, selected ? kClassIfSet : kClassIfClear)));
  line.Quoted(Text(record, kText365, kText365Length));
  // The date, with its parts for year, month and day, stands where the other long layouts send
  // three zeros.
  line.Add(DateText(At<SYS_Date_ST>(record, kDate588)));
  line.Quoted(Text(record, kText454, kText454Length));
  return line;
}

}  // namespace BalanceBusiness
