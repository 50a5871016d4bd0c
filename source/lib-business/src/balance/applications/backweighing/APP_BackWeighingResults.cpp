/*
 * Turns the initial and final weight of a sample into a signed or absolute difference, up to four
 * percentage forms and display texts, and prepares statistics texts and an acceptance window for a
 * series of such differences. The arithmetic yields plain number strings first; a second step adds
 * units and stores them in the fixed text fields of the sample, setting a valid flag for each
 * form. No state is kept between calls: settings, statistics and records come in as arguments,
 * while units, decimals and limits are read from the weighing parameters when needed. Further
 * helpers bring stored records into a usable form after reading.
 */
#include "balance/applications/backweighing/APP_BackWeighingResults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/backweighing/APP_BackWeighingResults";
// One less than the 31-byte text fields, so a zero byte always remains at the end.
constexpr size_t kTextLimit = 30;
constexpr const char* kNone = "---";

std::string UnitTextOf(uint32_t mainUnit) {
  uint32_t platform = 0;
  (void)ADP_WeighingParameter_I::ToPlatformUnit(mainUnit, platform);
  // A null text must be caught here, because constructing a std::string from a null pointer is
  // undefined.
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? text : "";
}
}  // namespace

// Fixed-point text that never shows "nan", "inf" or a negative zero: -0.004 with 2 decimals prints
// as "-0.00" and is returned as "0.00". Decimals are held to 0..12, so even the largest double,
// with 309 digits before the point, fits the buffer.
std::string APP_BackWeighingFixed(double value, int32_t decimals) {
  if (!std::isfinite(value)) value = 0;
  if (decimals < 0) decimals = 0;
  if (decimals > 12) decimals = 12;
  char text[400] = {};
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value);
  // A value that rounds to zero shows without its sign.
  if (text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1))
    std::memmove(text, text + 1, sizeof text - 1);
  return text;
}

// Stores "value unit" whole or not at all. On a text of more than 30 characters, counting the
// space and the unit, the field stays empty and false is returned, so a cut-off number is never
// shown as a result.
bool APP_BackWeighingPutText(char (&field)[31], const std::string& value, const std::string& unit, const char* function,
                             int line) {
  std::memset(field, 0, sizeof field);
  const std::string text = value + " " + unit;
  if (text.size() > kTextLimit) {
    Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN,
                                 "fun: %s, line: %d, string is too long, iLen: %d", function, line,
                                 static_cast<int>(text.size()));
    return false;
  }
  std::memcpy(field, text.data(), text.size());
  return true;
}

// Resets only the flags; the old texts stay in place, so readers must check the valid flag before
// using one.
void APP_BackWeighingClearDifferences(ADP_BackWeighingSamples_ST& sample) {
  sample.differenceValid = 0;
  sample.percent.valid = 0;
  sample.absolutePercent.valid = 0;
  sample.atroMoisture.valid = 0;
  sample.atroDry.valid = 0;
}

APP_DifferenceForms_ST APP_ComputeDifferenceForms(double initial, double final, bool absolute, uint8_t unitMask,
                                                  int32_t weightDecimals, int32_t percentDecimals) {
  APP_DifferenceForms_ST forms;
  const double d = absolute ? std::fabs(final - initial) : final - initial;
  // The moisture form counts a loss as positive, hence the opposite sign to d; in absolute mode
  // both are equal.
  const double f = absolute ? std::fabs(initial - final) : initial - final;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "differenceValue = %f", d);
  forms.differenceNumber = APP_BackWeighingFixed(d, weightDecimals);
  // The same 0..12 limits as in the text formatting, so the number and its text are rounded to the
  // same place.
  const double scale = std::pow(10.0, weightDecimals < 0 ? 0 : std::min(weightDecimals, 12));
  forms.difference = std::round(d * scale) / scale;
  const bool noInitial = UTL_CompEQ(initial, 0.0);
  const bool noFinal = UTL_CompEQ(final, 0.0);
  // The row order is the index order of the result arrays and must match the entries array in
  // APP_BackWeighingComputeDifferences.
  struct Form {
    uint8_t bit;
    bool zeroDivisor;
    double value;
  } const table[4] = {
      {APP_BACKWEIGHING_UNIT_PERCENT, noInitial, noInitial ? 0 : d / initial * 100.0},
      {APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT, noInitial, noInitial ? 0 : final / initial * 100.0},
      {APP_BACKWEIGHING_UNIT_ATRO_MOISTURE, noFinal, noFinal ? 0 : f / final * 100.0},
      {APP_BACKWEIGHING_UNIT_ATRO_DRY, noFinal, noFinal ? 0 : initial / final * 100.0},
  };
  for (int i = 0; i < 4; ++i) {
    if ((unitMask & table[i].bit) == 0) continue;
    forms.selected[i] = true;
    // A selected form with a zero divisor is still reported, as dashes instead of a number.
    forms.percentNumbers[i] = table[i].zeroDivisor ? kNone : APP_BackWeighingFixed(table[i].value, percentDecimals);
  }
  return forms;
}

// Overwrites the derived fields of the sample from its two captured weights. Old flags are cleared
// first, so a form deselected since the last calculation does not stay valid.
void APP_BackWeighingComputeDifferences(ADP_BackWeighingSamples_ST& sample, const APP_BackWeighingDiffSettings_ST& s) {
  APP_BackWeighingClearDifferences(sample);
  // One step with result state 1 is enough to mark the whole sample.
  sample.resultState = sample.initialWeight.resultState == 1 || sample.finalWeight.resultState == 1 ? 1 : 0;
  const APP_DifferenceForms_ST forms = APP_ComputeDifferenceForms(sample.initialWeight.value, sample.finalWeight.value,
                                                                  s.differenceValue == APP_BACKWEIGHING_DIFF_UNSIGNED,
                                                                  s.unitMask, s.weightDecimals, s.percentDecimals);
  (void)APP_BackWeighingPutText(sample.differenceValueText, forms.differenceNumber, s.unitText, "saveSampleResult",
                                __LINE__);
  sample.differenceValid = 1;
  sample.difference = forms.difference;
  sample.differenceRange = s.range;
  ADP_BackWeighingPercent_ST* const entries[4] = {&sample.percent, &sample.absolutePercent, &sample.atroMoisture,
                                                  &sample.atroDry};
  for (int i = 0; i < 4; ++i) {
    if (!forms.selected[i]) continue;
    entries[i]->valid =
        APP_BackWeighingPutText(entries[i]->text, forms.percentNumbers[i], "%", "saveSampleResult", __LINE__) ? 1 : 0;
  }
}

void APP_DifferenceStatisticsTexts(const UTL_SampleResult_C& statistics, int32_t sumDecimals, uint32_t mainUnit,
                                   BALApplicationResult& r) {
  // The decimals are looked up per weighing range, since the values in one series may come from
  // different ranges; the sum has its own setting.
  const APP_StatisticsFormat_ST format{UnitTextOf(mainUnit), sumDecimals, [mainUnit](uint16_t range) {
                                         return APP_UserApplBase_C::getDpByUnitRngSel(mainUnit, range);
                                       }};
  APP_FillStatisticsTexts(statistics, format, r);
}

void APP_PutStatisticsTexts(const BALApplicationResult& texts, PUB_ApplicationResultData_ST& record) {
  // Without statistics the record stays untouched, including its sample count.
  if (texts.statisticsPresent == 0) return;
  record.sampleCount = texts.statisticsCount;
  APP_WeightValues::PutText(record.statistics.average, texts.mean);
  APP_WeightValues::PutText(record.statistics.sum, texts.sum);
  APP_WeightValues::PutText(record.statistics.minimum, texts.minimum);
  APP_WeightValues::PutText(record.statistics.maximum, texts.maximum);
  APP_WeightValues::PutText(record.statistics.range, texts.range);
  APP_WeightValues::PutText(record.statistics.deviation, texts.deviation);
  APP_WeightValues::PutText(record.statistics.relativeDeviation, texts.relativeDeviation);
}

// Limits around the mean of the series: a mean of 10 with 20 percent gives 8 to 12, a mean of -10
// gives -12 to -8. Without a mean the window runs from the unit's resolution to the capacity. Both
// buffers must hold 30 bytes; longer texts are cut.
void APP_DifferenceAcceptanceWindow(const UTL_SampleResult_C& statistics, uint16_t rangePercent, uint32_t mainUnit,
                                    char* lower, char* upper) {
  const int32_t dp = ADP_SystemParameter_I::GetCurrentDecimalPlaces(true, true) + 1;
  double limit = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(limit, 0);
  const double grams = limit - ADP_SystemParameter_I::GetD(3);
  // Preset so that the cap has a defined value even if the conversion writes nothing.
  double cap = grams;
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(grams, cap, mainUnit);
  double low = 0;
  double high = 0;
  double mean = 0;
  if (statistics.GetSamplesCount() > 0 && statistics.GetAverage(mean)) {
    const double f = std::round(static_cast<double>(rangePercent)) / 100.0;
    // For a negative mean the factors swap places, otherwise the lower limit would lie above the
    // upper one. The capacity bounds only the side farther from zero.
    if (mean >= 0) {
      low = (1 - f) * mean;
      high = std::min((1 + f) * mean, cap);
    } else {
      low = std::max((1 + f) * mean, -cap);
      high = (1 - f) * mean;
    }
  } else {
    uint32_t platform = 0;
    (void)ADP_WeighingParameter_I::ToPlatformUnit(mainUnit, platform);
    low = PlatformCore::WP_WeighingUnit_I::GetUnitRangeResolution(platform, 1);
    high = cap;
  }
  const std::string unit = UnitTextOf(mainUnit);
  std::snprintf(lower, 30, "%s %s", APP_BackWeighingFixed(low, dp).c_str(), unit.c_str());
  std::snprintf(upper, 30, "%s %s", APP_BackWeighingFixed(high, dp).c_str(), unit.c_str());
}

namespace {
using APP_WeightValues::Terminate;
using APP_WeightValues::TerminateIds;

void TerminateStep(ADP_BackWeighingStep_ST& step) { Terminate(step.text); }
}  // namespace

// A text field added to the sample structure needs its own call here.
void APP_BackWeighingTerminateTexts(ADP_BackWeighingSamples_ST& sample) {
  TerminateIds(sample.ids);
  Terminate(sample.designation);
  Terminate(sample.differenceText);
  TerminateStep(sample.initialWeight);
  TerminateStep(sample.finalWeight);
  Terminate(sample.tareText);
  Terminate(sample.differenceValueText);
  for (auto* entry : {&sample.percent, &sample.absolutePercent, &sample.atroMoisture, &sample.atroDry})
    Terminate(entry->text);
}

// Decides whether a stored record can be resumed, and repairs it in place: a count above 999 is
// reduced to the series maximum rather than rejected. An unknown state is refused, as it would
// match no state of the application. After false the record must not be used, since its count and
// ids were not checked.
bool APP_BackWeighingCheckProcessRecord(APP_BackWeighingProcessRecord_ST& record) {
  if (record.valid == 0) return false;
  // The last state of the application is 23 (series full).
  if (record.state > 23) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "process record names state %d",
                                 static_cast<int>(record.state));
    return false;
  }
  if (record.count > 999) record.count = 999;
  TerminateIds(record.ids);
  return true;
}

}  // namespace BalanceBusiness
