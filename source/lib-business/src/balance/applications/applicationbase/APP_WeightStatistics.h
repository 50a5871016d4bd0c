#pragma once
// The texts of the statistics over a series of weights in an application unit, as the
// weighing applications with statistics show and publish them: sum, minimum, maximum,
// spread, mean, standard deviations, and the acceptance limits around the mean.

#include <cstdint>
#include <functional>
#include <string>

namespace BalanceBusiness {

struct BALApplicationResult;
class UTL_SampleResult_C;

// A number with the decimals given; never "nan", never a rounded "-0".
std::string APP_FixedText(double value, int32_t decimals);

// A value with the decimals given and the unit's text.
std::string APP_WeightWithUnit(double value, int32_t decimals, uint32_t unit);

// How an application writes its statistics: the unit text after each value, the decimals
// of the sum (the mean and the deviation have one more), and those of a minimum, maximum
// or spread by the range it lies in (null: the sum's).
struct APP_StatisticsFormat_ST {
  std::string unit;
  int32_t decimals{0};
  std::function<int32_t(uint16_t range)> decimalsInRange;
};

// The statistics part of the result: nothing (and not present) without samples; "---" for
// the deviations below two samples and for the relative one of a zero sum.
void APP_FillStatisticsTexts(const UTL_SampleResult_C& statistics, const APP_StatisticsFormat_ST& format,
                             BALApplicationResult& result);

// The statistics part of the result: range is 0 when an included sample lay in range 0.
// Sum in the decimals of that range, minimum and maximum in those of their own ranges,
// mean and deviation one decimal more; "---" for the deviations below two samples and
// for the relative one of a zero sum. Nothing (and not present) without samples.
void APP_FillWeightStatisticsTexts(const UTL_SampleResult_C& statistics, uint32_t unit, uint16_t range,
                                   BALApplicationResult& result);

// The acceptance limits of a mean (acceptance in percent), one decimal more than the
// series' range has, capped at the weighing range; without a mean the range-1
// resolution and the cap.
void APP_WeightAcceptanceLimits(const UTL_SampleResult_C& statistics, uint16_t acceptance, uint32_t unit,
                                uint16_t range, std::string& lower, std::string& upper);

}  // namespace BalanceBusiness
