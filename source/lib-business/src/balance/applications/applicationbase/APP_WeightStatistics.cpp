/*
 * Turns the statistics of a sample series into the texts that results show, and computes the
 * acceptance limits around the mean. Weight applications enter through
 * APP_FillWeightStatisticsTexts, which looks up the unit text and the decimals per range and hands
 * both to APP_FillStatisticsTexts; an application with its own format can call the latter
 * directly. Numbers pass through APP_FixedText, so they follow the same rules for non-finite
 * values and signed zeros. The functions keep no state between calls.
 */
#include "balance/applications/applicationbase/APP_WeightStatistics.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/utils/UTL_SampleResult.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
using Base = APP_UserApplBase_C;

// Cuts the text to 30 characters; the cleared last byte ends it.
void Put(char (&field)[31], const std::string& text) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}
}  // namespace

std::string APP_FixedText(double value, int32_t decimals) {
  // An empty or degenerate statistic never shows as "nan", a rounded zero never as "-0".
  if (!std::isfinite(value)) value = 0;
  char text[40] = {};
  std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : static_cast<int>(decimals), value);
  // The sign goes when only zeros and points follow it: -0.004 with two decimals prints as "-0.00"
  // and becomes "0.00", while "-0.01" stays. The move takes strlen(text) bytes from the second
  // character on, which includes the terminator.
  if (text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1))
    std::memmove(text, text + 1, std::strlen(text));
  return text;
}

std::string APP_WeightWithUnit(double value, int32_t decimals, uint32_t unit) {
  uint32_t platform = 0;
  const char* text = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)
                         ? PlatformCore::WP_WeighingUnit_I::GetUnitText(platform)
                         : nullptr;
  return APP_FixedText(value, decimals) + " " + (text != nullptr ? text : "");
}

void APP_FillStatisticsTexts(const UTL_SampleResult_C& statistics, const APP_StatisticsFormat_ST& format,
                             BALApplicationResult& r) {
  // Cleared before the count is checked, so an empty series leaves no texts of an earlier one.
  r.statisticsPresent = 0;
  r.statisticsCount = 0;
  for (char* text : {r.mean, r.sum, r.minimum, r.maximum, r.range, r.deviation, r.relativeDeviation})
    std::memset(text, 0, 31);
  if (statistics.GetSamplesCount() == 0) return;
  r.statisticsPresent = 1;
  r.statisticsCount = statistics.GetSamplesCount();
  const int32_t dp = format.decimals;
  const auto inRange = [&](uint16_t range) { return format.decimalsInRange ? format.decimalsInRange(range) : dp; };
  const auto withUnit = [&](double value, int32_t decimals) {
    return APP_FixedText(value, decimals) + " " + format.unit;
  };
  double sum = 0;
  double mean = 0;
  (void)statistics.GetSum(sum);
  (void)statistics.GetAverage(mean);
  APP_AppStatisticWeight_ST max{};
  APP_AppStatisticWeight_ST min{};
  (void)statistics.GetMaximum(max);
  (void)statistics.GetMinimum(min);
  Put(r.sum, withUnit(sum, dp));
  Put(r.minimum, withUnit(min.weight, inRange(min.number)));
  Put(r.maximum, withUnit(max.weight, inRange(max.number)));
  // The spread takes its decimals from a range derived from those of both extremes.
  Put(r.range, withUnit(max.weight - min.weight, inRange(Base::getMaxMinRange(max.number, min.number))));
  Put(r.mean, withUnit(mean, dp + 1));
  // A deviation needs two samples; the other texts are already written for a single one.
  if (r.statisticsCount < 2) {
    Put(r.deviation, "---");
    Put(r.relativeDeviation, "---");
    return;
  }
  double deviation = 0;
  (void)statistics.GetAbsoluteSTDEV(deviation);
  Put(r.deviation, withUnit(deviation, dp + 1));
  double relative = 0;
  // Tolerant: a sum that cancels to a rounding rest is a zero sum, not a huge percentage.
  if (UTL_CompEQ(sum, 0.0) || !statistics.GetRelativeSTDEV(relative)) {
    Put(r.relativeDeviation, "---");
  } else {
    Put(r.relativeDeviation, APP_FixedText(relative, 2) + " %");
  }
}

void APP_FillWeightStatisticsTexts(const UTL_SampleResult_C& statistics, uint32_t unit, uint16_t range,
                                   BALApplicationResult& r) {
  uint32_t platform = 0;
  const char* text = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)
                         ? PlatformCore::WP_WeighingUnit_I::GetUnitText(platform)
                         : nullptr;
  // The lambda holds the unit by value, so it does not depend on this call's parameters.
  APP_StatisticsFormat_ST format{text != nullptr ? text : "", Base::getDpByUnitRngSel(unit, range),
                                 [unit](uint16_t in) { return Base::getDpByUnitRngSel(unit, in); }};
  APP_FillStatisticsTexts(statistics, format, r);
}

void APP_WeightAcceptanceLimits(const UTL_SampleResult_C& statistics, uint16_t acceptance, uint32_t unit,
                                uint16_t range, std::string& low, std::string& high) {
  double cap = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(cap, 0);
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(cap, cap, unit);
  // Percent to fraction: an acceptance of 5 gives 0.05.
  const double r = UTL_RoundDouble(2, acceptance / 100.0);
  const int32_t dp = Base::getDpByUnitRngSel(unit, range) + 1;
  double mean = 0;
  if (statistics.GetAverage(mean)) {
    // The factors swap for a negative mean so that lo stays the smaller limit. With 5 percent, a
    // mean of 100 gives 95 and 105, a mean of -100 gives -105 and -95.
    const double lo = mean >= 0 ? (1 - r) * mean : (1 + r) * mean;
    const double hi = mean >= 0 ? (1 + r) * mean : (1 - r) * mean;
    low = APP_WeightWithUnit(lo, dp, unit);
    high = APP_WeightWithUnit(hi, dp, unit);
    // Only the limit farther from zero can pass the cap first, so just that one is replaced, with
    // the decimals that apply at the cap.
    if (mean >= 0 && hi > cap) high = APP_WeightWithUnit(cap, Base::getWeightDp(cap, unit) + 1, unit);
    if (mean < 0 && lo < -cap) low = APP_WeightWithUnit(-cap, Base::getWeightDp(-cap, unit) + 1, unit);
    return;
  }
  // Without a mean the limits run from one resolution step up to the cap.
  uint32_t platform = 0;
  (void)ADP_WeighingParameter_I::ToPlatformUnit(unit, platform);
  const double step = PlatformCore::WP_WeighingUnit_I::GetUnitRangeResolution(platform, 1);
  low = APP_WeightWithUnit(step, Base::getWeightDp(step, unit) + 1, unit);
  high = APP_WeightWithUnit(cap, Base::getWeightDp(cap, unit) + 1, unit);
}

}  // namespace BalanceBusiness
