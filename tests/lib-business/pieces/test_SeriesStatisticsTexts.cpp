// The statistics texts of a series as the series applications show and publish them,
// through the shared text functions: the weight statistics (basic weighing, check
// weighing, dynamic weighing) and the difference statistics (back and differential
// weighing).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppBench.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/utils/UTL_SampleResult.h"

namespace SeriesStatisticsTextsTest {
namespace {
using namespace BalanceBusiness;

struct Filler {
  const char* name;
  std::function<void(const UTL_SampleResult_C&, BALApplicationResult&)> fill;
};

const Filler kFillers[] = {
    {"Weight", [](const UTL_SampleResult_C& s, BALApplicationResult& r) { APP_FillWeightStatisticsTexts(s, 0, 1, r); }},
    {"Difference",
     [](const UTL_SampleResult_C& s, BALApplicationResult& r) { APP_DifferenceStatisticsTexts(s, 2, 0, r); }},
};

struct Case {
  const char* name;
  std::vector<double> values;
  uint16_t present;
  // Empty: not compared.
  const char* deviation;
  const char* relative;
};

const Case kCases[] = {
    {"NoValue", {}, 0, "", ""},
    {"OneValue", {5}, 1, "---", "---"},
    {"TwoValues", {10, 12}, 1, nullptr, "12.86 %"},
    // The sum cancels to a rounding rest (-5.6e-17): a zero sum, shown unsigned, and no
    // relative deviation of some 10^18 percent.
    {"SumCancelsToZero", {-0.1, -0.2, 0.3}, 1, nullptr, "---"},
};

class SeriesStatisticsTexts : public AppTest::AppBench {};

TEST_F(SeriesStatisticsTexts, CountsDeviationsAndAZeroSumInEveryFormat) {
  for (const auto& filler : kFillers) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(filler.name) + " " + c.name);
      UTL_SampleResult_C statistics;
      for (double v : c.values) ASSERT_TRUE(statistics.AddSample({v, 1}, v));
      BALApplicationResult r{};
      filler.fill(statistics, r);
      EXPECT_EQ(r.statisticsPresent, c.present);
      EXPECT_EQ(r.statisticsCount, c.values.size());
      if (c.deviation != nullptr) EXPECT_STREQ(r.deviation, c.deviation);
      EXPECT_STREQ(r.relativeDeviation, c.relative);
      if (c.values.empty()) {
        EXPECT_STREQ(r.sum, "");
        continue;
      }
      EXPECT_NE(r.sum[0], '-') << r.sum;
      EXPECT_NE(r.mean[0], '-') << r.mean;
    }
  }
}

}  // namespace
}  // namespace SeriesStatisticsTextsTest
