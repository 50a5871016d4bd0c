// Differential weighing on the application bench, sample by sample: the flow of a
// series whose samples run one after the other (the choice of the next one wrapping
// and skipping finished samples), the capture thresholds of the modes, the refusals of
// an approved balance and of a weight failing its own check, a preset tare taken over,
// the results, the acceptance window and the publications.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DifferentialBench.h"
#include "SingleSample.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "printout/PublishedPrintout.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;

class Differential : public DifferentialBench {
 protected:
  // One sample of a one-round series in mode 0, from placing it to its result (29).
  void WeighStable(double initial, double final) {
    Feed(0);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
    Feed(initial);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
    Event(27);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CAPTURE_INITIAL);
    StableSample(initial);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_INITIAL_CAPTURED);
    Feed(initial);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE);
    Feed(0);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE_TREATED_1);
    Feed(final);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_1);
    Event(27);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CAPTURE_FINAL_1);
    StableSample(final);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_FINAL_CAPTURED_1);
    Feed(final);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CHECK_RESULT);
  }
  static double D() { return ADP_SystemParameter_I::GetD(3); }
};

TEST_F(Differential, SampleBySampleEachSampleRunsToItsResultBeforeTheNext) {
  Configure({.mode = 0, .samples = 3, .backWeighings = 1, .sequence = 1});
  Feed(0);
  Start();
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_IDLE);
  ASSERT_EQ(app->GetSamples().size(), 3U);
  ASSERT_TRUE(app->startByIndex(3, false));
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  m_notices.Clear();
  WeighStable(10, 9.5);
  EXPECT_TRUE(Raised(130));
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(Sample(1).state, APP_DIFF_SAMPLE_NOT_STARTED) << "the next sample waits";
  EXPECT_STREQ(Sample(3).finals[0].difference, "-0.50 g");
  EXPECT_STREQ(app->GetStateData().diffStr, "-0.50 g");
  Event(27);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_CHECK_RESULT) << "the result is left on a stable accept only";
  Event(44);
  EXPECT_EQ(Sample(3).state, APP_DIFF_SAMPLE_FINISHED);
  EXPECT_EQ(CurrentNumber(), 1) << "the choice wraps";
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_ON) << "the treated sample is still on the pan";
  // The operator moves to sample 2 and weighs it first.
  ASSERT_TRUE(app->startByIndex(2, false));
  WeighStable(20, 19);
  Event(44);
  EXPECT_EQ(CurrentNumber(), 1) << "finished sample 3 is skipped";
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  m_notices.Clear();
  WeighStable(30, 28.5);
  Event(44);
  EXPECT_TRUE(Raised(668));
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
  for (uint16_t n = 1; n <= 3; ++n) EXPECT_EQ(Sample(n).state, APP_DIFF_SAMPLE_FINISHED) << n;
  EXPECT_STREQ(Sample(2).finals[0].difference, "-1.00 g");
  EXPECT_STREQ(Sample(1).finals[0].differencePercent, "-5.00 %");
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.sampleCount, 3);
  EXPECT_EQ(result.finishedCount, 3);
  EXPECT_EQ(result.applicationState, APP_DIFFERENTIAL_FINISHED);
}

TEST_F(Differential, ModeTwoNeverCapturesBelowTenDigitsModeZeroDoes) {
  const double d = D();
  {
    SCOPED_TRACE("mode 2");
    Configure({.mode = 2});
    Feed(0);
    Start();
    Event(13);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
    Feed(5 * d);
    EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE) << "5 d is no sample";
    Feed(50 * d);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CAPTURE_INITIAL) << "the load starts the capture by itself";
    StableSample(5 * d);  // settled at 5 d
    EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
    EXPECT_EQ(Sample(1).initial.done, 0);
    Event(34);
    manager()->Reset();
    app.reset();
  }
  SCOPED_TRACE("mode 0");
  Configure({.mode = 0});
  Feed(0);
  Start();
  Event(13);
  Feed(5 * d);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
  Event(27);
  StableSample(5 * d);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_INITIAL_CAPTURED);
  EXPECT_NEAR(Sample(1).initial.value, 5 * d, 1e-9);
}

TEST_F(Differential, AnApprovedBalanceRefusesMinusTwentyResolutionsAndTakesFiveDigits) {
  Approved(true);
  Configure({.mode = 0});
  Feed(0);
  Start();
  Event(13);
  const double d = D();
  const double under = -20 * PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  Feed(10);
  Event(27);
  m_notices.Clear();
  StableSample(under);
  EXPECT_TRUE(Raised(124));
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
  EXPECT_EQ(Sample(1).initial.weight.checksum, 0U) << "nothing taken";
  Feed(5 * d);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
  Event(27);
  m_notices.Clear();
  StableSample(5 * d);
  EXPECT_FALSE(Raised(124));
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_INITIAL_CAPTURED);
  EXPECT_NEAR(Sample(1).initial.value, 5 * d, 1e-9);
  Approved(false);
}

TEST_F(Differential, AWeightFailingItsCheckIsNeverTaken) {
  for (const uint32_t mode : {1u, 0u}) {
    SCOPED_TRACE(mode);
    Configure({.mode = mode});
    Feed(0);
    Start();
    Event(13);
    Feed(10);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
    (void)m_publish->Take();
    auto unsealed = WeightsTest::Weight(10.2, true);
    if (mode == 1) {
      Deliver(unsealed);
      Event(27);
      EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
    } else {
      Event(27);
      Word(2, 6);
      Deliver(unsealed);
      Word(2, 1);
      EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_CAPTURE_INITIAL) << "still waiting for a weight to take";
    }
    EXPECT_EQ(Sample(1).initial.weight.checksum, 0U);
    EXPECT_TRUE(Published(PUB_TYPE_TRANSFER_SAMPLE).empty());
    // The next sealed weight is taken.
    Feed(10.2);
    if (mode == 1) Event(27);
    EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_INITIAL_CAPTURED);
    EXPECT_NEAR(Sample(1).initial.value, 10.2, 1e-9);
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(Differential, AWeightWithAPresetTareIsTakenOverUpToTheAcceptState) {
  Configure({.mode = 0});
  Feed(0);
  Start();
  Event(13);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
  FeedPreset(10, 15);
  auto sample = Sample(1);
  EXPECT_EQ(sample.presetTare, 1);
  EXPECT_EQ(sample.containerTare, 1);
  EXPECT_NEAR(sample.containerTareWeight.tareWeight, 15, 1e-9);
  EXPECT_EQ(sample.state, APP_DIFF_SAMPLE_ON);
  auto stored = std::make_unique<ADP_DifferentialWeighingSample_ST>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51508, stored.get(), 0, 1), 1);
  EXPECT_EQ(stored->presetTare, 1) << "stored at once";
  // Past the accept state a preset tare is the sample's weighing, not its tare.
  Event(27);
  Word(2, 6);
  FeedPreset(10, 15);
  Word(2, 1);
  FeedPreset(10, 15);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE);
  EXPECT_STREQ(Sample(1).initial.text, "* 10.00 g");
}

// The settings written while the application was suspended (another system state, a
// triggered adjustment) reach its list of samples once it resumes, as they do while it
// runs: a series started then takes the count the settings page shows.
TEST_F(Differential, SettingsWrittenWhileSuspendedReachTheSamplesOnResume) {
  Configure({.mode = 1, .samples = 3});
  Feed(0);
  Start();
  ASSERT_EQ(app->GetSamples().size(), 3U);
  Configure({.mode = 1, .samples = 2});
  ASSERT_EQ(app->GetSamples().size(), 2U) << "written while it runs";
  app->Suspend();
  Configure({.mode = 1, .samples = 1, .backWeighings = 2});
  app->Resume();
  ASSERT_EQ(app->GetSamples().size(), 1U) << "written while it was suspended";
  EXPECT_EQ(app->GetSamples()[0].finalCount, 2);
}

// A change of the reports written while the application was suspended is heard on resume:
// the next export opens a new file, whose columns follow the new reports, rather than
// adding rows of other columns to the old one.
TEST_F(Differential, AReportsChangeWrittenWhileSuspendedStartsANewExportFileOnResume) {
  constexpr uint16_t kReports = 61610;
  Configure({.mode = 1, .samples = 1});
  Feed(0);
  Start();
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(false);
  app->Suspend();
  EditItem(kReports, [](uint8_t* b) { b[0] ^= 1; });
  ASSERT_FALSE(UTL_Utilities_C::Instance()->isToCreateNewExportFile()) << "heard while suspended";
  app->Resume();
  EXPECT_TRUE(UTL_Utilities_C::Instance()->isToCreateNewExportFile());
  // Nothing written meanwhile: nothing to hand on.
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(false);
  app->Suspend();
  app->Resume();
  EXPECT_FALSE(UTL_Utilities_C::Instance()->isToCreateNewExportFile());
}

// A start from the screen comes straight to the application, while the settings its
// page saved just before reach it only once the business thread has stored them: the
// series takes what readers of the settings already see, the count the page shows.
TEST_F(Differential, AStartBeforeTheSavedSettingsAreDeliveredTakesThem) {
  constexpr uint16_t kSettings = 61112;
  Configure({.mode = 1, .samples = 3});
  Feed(0);
  Start();
  ASSERT_EQ(app->GetSamples().size(), 3U);
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserData(kSettings, *value, length), 1);
  value->bytes[152] = 1;  // samples
  value->bytes[153] = 2;  // back-weighings
  // As a page's save leaves it until the business thread stores it: read, not heard.
  UTL_DataOwner_C::Instance()->CacheUserData(kSettings, value.get(), length);
  ASSERT_EQ(app->GetSamples().size(), 3U) << "nothing heard yet";
  ASSERT_TRUE(app->startByIndex(1, true));
  EXPECT_EQ(app->GetSamples().size(), 1U);
  EXPECT_EQ(app->GetSamples()[0].finalCount, 2);
  // Stored and delivered now, while the series runs: it keeps what it started with.
  EditItem(kSettings, [](uint8_t* b) { b[152] = 1; });
  EXPECT_EQ(app->GetSamples().size(), 1U);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.applicationState, APP_DIFFERENTIAL_RUNNING);
}

TEST_F(Differential, TheResultsAndTheListOfSamplesNotFinished) {
  Configure({.mode = 1, .samples = 3, .statistics = true});
  Feed(0);
  Start();
  Event(13);
  WeighImmediate(10, 9);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CHECK_RESULT);
  Event(44);
  ASSERT_EQ(CurrentNumber(), 2);
  Feed(0);
  Feed(20);
  Event(27);
  Feed(20);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.sampleCount, 3);
  EXPECT_EQ(result.finishedCount, 1);
  EXPECT_EQ(result.applicationState, APP_DIFFERENTIAL_RUNNING);
  EXPECT_EQ(result.currentSample, 2);
  EXPECT_EQ(result.statisticsPresent, 1);
  EXPECT_EQ(result.statisticsCount, 1);
  EXPECT_STREQ(result.sum, "-1.00 g");
  EXPECT_STREQ(result.deviation, "---");
  ASSERT_NE(result.sampleList, nullptr);
  EXPECT_EQ(static_cast<const ADP_DifferentialWeighingSample_ST*>(result.sampleList)[0].state,
            APP_DIFF_SAMPLE_FINISHED);
  ASSERT_TRUE(app->getUncompleteResult(result));
  ASSERT_EQ(result.finishedCount, 2) << "the samples not finished";
  ASSERT_NE(result.sampleList, nullptr);
  const auto* open = static_cast<const APP_DifferentialUncompleted_ST*>(result.sampleList);
  EXPECT_EQ(open[0].number, 2);
  EXPECT_EQ(open[0].progress, 2U) << "its initial weight is taken";
  EXPECT_EQ(open[1].number, 3);
  EXPECT_EQ(open[1].progress, 1U);
  EXPECT_EQ(open[1].backWeighings, 1);
}

TEST_F(Differential, TheAcceptanceWindowAroundTheAverageDifference) {
  Configure({.mode = 1, .samples = 2, .statistics = true, .range = 10});
  Feed(0);
  Start();
  char lower[30] = {};
  char upper[30] = {};
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "0.010 g") << "without values: the resolution";
  EXPECT_STREQ(upper, "219.990 g") << "and the capacity less 1 d";
  Event(13);
  WeighImmediate(10, 15);  // +5.00 g
  ASSERT_EQ(app->GetStatisticCount(), 1);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "4.500 g");
  EXPECT_STREQ(upper, "5.500 g");
  Event(44);
  Event(34);
  Event(13);
  WeighImmediate(1, 211);  // +210.00 g
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "189.000 g");
  EXPECT_STREQ(upper, "219.990 g") << "never above the capacity less 1 d";
  // Statistics off (a change that acts in the idle state only): no window.
  Event(34);
  Configure({.mode = 1, .samples = 2});
  EXPECT_FALSE(app->getStatisticMinMaxValue(lower, upper));
}

TEST_F(Differential, EveryCaptureIsPublishedAndTheSeriesOnCompletion) {
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // the series result
  });
  Configure({.mode = 1, .samples = 2, .statistics = true});
  Feed(0);
  Start();
  Event(13);
  (void)m_publish->Take();
  WeighImmediate(10, 9.5);
  const auto one = Published(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(one.size(), 2U) << "the initial and the final weight";
  EXPECT_NEAR(one[0].record->singleSample.weight.netWeight, 10, 1e-9);
  EXPECT_NEAR(one[1].record->singleSample.weight.netWeight, 9.5, 1e-9);
  Event(44);
  Feed(0);
  WeighImmediate(20, 19);
  Event(44);
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
  (void)m_publish->Take();
  Event(33);
  const auto results = Published(PUB_TYPE_DIFFERENTIAL_RESULT);
  ASSERT_EQ(results.size(), 1U);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_DIFFERENTIAL_RESULT, *results[0].record));
  const auto& r = results[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 2);
  EXPECT_EQ(r.sampleCount, 2) << "the statistic's values";
  EXPECT_STREQ(r.statistics.sum, "-1.50 g");
  ASSERT_NE(r.samples, nullptr);
  const auto* samples = static_cast<const ADP_DifferentialWeighingSample_ST*>(r.samples);
  EXPECT_STREQ(samples[0].finals[0].difference, "-0.50 g");
  EXPECT_STREQ(samples[1].finals[0].difference, "-1.00 g");
  // Without the series switch of the publishing settings nothing goes out.
  EditItem(60240, [](uint8_t* b) { b[2] = 0; });
  Event(33);
  EXPECT_TRUE(Published(PUB_TYPE_DIFFERENTIAL_RESULT).empty());
  SYS_BusinessPorts::SetDevice(nullptr);
}

TEST_F(Differential, TheScreensGetACopyOfTheCurrentSample) {
  Configure({.mode = 1, .samples = 2});
  Feed(0);
  Start();
  ASSERT_TRUE(app->startByIndex(2, false));
  Feed(0);
  InitialImmediate(10);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE);
  const auto got = AppTest::AccessSingleSample();
  EXPECT_TRUE(got.answer);
  EXPECT_TRUE(AppTest::StartsWithSample(got.record, app->GetCurrentSample()));
  const auto sample = AppTest::SampleAs<ADP_DifferentialWeighingSample_ST>(got.record);
  EXPECT_EQ(sample.number, 2);
  EXPECT_EQ(sample.state, APP_DIFF_SAMPLE_REMOVE);
  EXPECT_DOUBLE_EQ(sample.initial.value, 10);
}

}  // namespace
}  // namespace DifferentialTest
