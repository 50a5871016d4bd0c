#include "balance/applications/applicationbase/APP_WeightStatistics.h"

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

std::string Fixed(double value, int32_t decimals) {
  char text[40] = {};
  std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : static_cast<int>(decimals), value);
  return text;
}

void Put(char (&field)[31], const std::string& text) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}
}  // namespace

std::string APP_WeightWithUnit(double value, int32_t decimals, uint32_t unit) {
  uint32_t platform = 0;
  const char* text = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)
                         ? PlatformCore::WP_WeighingUnit_I::GetUnitText(platform)
                         : nullptr;
  return Fixed(value, decimals) + " " + (text != nullptr ? text : "");
}

void APP_FillWeightStatisticsTexts(const UTL_SampleResult_C& statistics, uint32_t unit, uint16_t range,
                                   BALApplicationResult& r) {
  r.statisticsPresent = 0;
  r.statisticsCount = 0;
  for (char* text : {r.mean, r.sum, r.minimum, r.maximum, r.range, r.deviation, r.relativeDeviation})
    std::memset(text, 0, 31);
  if (statistics.GetSamplesCount() == 0) return;
  r.statisticsPresent = 1;
  r.statisticsCount = statistics.GetSamplesCount();
  const int32_t dp = Base::getDpByUnitRngSel(unit, range);
  double sum = 0;
  double mean = 0;
  (void)statistics.GetSum(sum);
  (void)statistics.GetAverage(mean);
  APP_AppStatisticWeight_ST max{};
  APP_AppStatisticWeight_ST min{};
  (void)statistics.GetMaximum(max);
  (void)statistics.GetMinimum(min);
  Put(r.sum, APP_WeightWithUnit(sum, dp, unit));
  Put(r.minimum, APP_WeightWithUnit(min.weight, Base::getDpByUnitRngSel(unit, min.number), unit));
  Put(r.maximum, APP_WeightWithUnit(max.weight, Base::getDpByUnitRngSel(unit, max.number), unit));
  Put(r.range, APP_WeightWithUnit(max.weight - min.weight,
                                  Base::getDpByUnitRngSel(unit, Base::getMaxMinRange(max.number, min.number)), unit));
  Put(r.mean, APP_WeightWithUnit(mean, dp + 1, unit));
  if (r.statisticsCount < 2) {
    Put(r.deviation, "---");
    Put(r.relativeDeviation, "---");
    return;
  }
  double deviation = 0;
  (void)statistics.GetAbsoluteSTDEV(deviation);
  Put(r.deviation, APP_WeightWithUnit(deviation, dp + 1, unit));
  double relative = 0;
  if (sum == 0 || !statistics.GetRelativeSTDEV(relative)) {
    Put(r.relativeDeviation, "---");
  } else {
    Put(r.relativeDeviation, Fixed(relative, 2) + " %");
  }
}

void APP_WeightAcceptanceLimits(const UTL_SampleResult_C& statistics, uint16_t acceptance, uint32_t unit,
                                uint16_t range, std::string& low, std::string& high) {
  double cap = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(cap, 0);
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(cap, cap, unit);
  const double r = UTL_RoundDouble(2, acceptance / 100.0);
  const int32_t dp = Base::getDpByUnitRngSel(unit, range) + 1;
  double mean = 0;
  if (statistics.GetAverage(mean)) {
    const double lo = mean >= 0 ? (1 - r) * mean : (1 + r) * mean;
    const double hi = mean >= 0 ? (1 + r) * mean : (1 - r) * mean;
    low = APP_WeightWithUnit(lo, dp, unit);
    high = APP_WeightWithUnit(hi, dp, unit);
    if (mean >= 0 && hi > cap) high = APP_WeightWithUnit(cap, Base::getWeightDp(cap, unit) + 1, unit);
    if (mean < 0 && lo < -cap) low = APP_WeightWithUnit(-cap, Base::getWeightDp(-cap, unit) + 1, unit);
    return;
  }
  uint32_t platform = 0;
  (void)ADP_WeighingParameter_I::ToPlatformUnit(unit, platform);
  const double step = PlatformCore::WP_WeighingUnit_I::GetUnitRangeResolution(platform, 1);
  low = APP_WeightWithUnit(step, Base::getWeightDp(step, unit) + 1, unit);
  high = APP_WeightWithUnit(cap, Base::getWeightDp(cap, unit) + 1, unit);
}

}  // namespace BalanceBusiness
