#pragma once
// The texts of the statistics over a series of weights in an application unit, as the
// weighing applications with statistics show and publish them: sum, minimum, maximum,
// spread, mean, standard deviations, and the acceptance limits around the mean.

#include <cstdint>
#include <string>

namespace BalanceBusiness {

struct BALApplicationResult;
class UTL_SampleResult_C;

// A value with the decimals given and the unit's text.
std::string APP_WeightWithUnit(double value, int32_t decimals, uint32_t unit);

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
