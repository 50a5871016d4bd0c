// The sample record and the publish record of one sample, the quality rating, and when
// a sample may be published without the operator.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "WeighingFixture.h"
#include "WeightsFixture.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BasicWeighTest {
namespace {
using namespace BalanceBusiness;

// A printer present for the publish checks.
class Printer : public SYS_DevicePort_I {
 public:
  // Kind 1 alone is reported as present, and no service setting is ever found.
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

// The application is started in SetUp with whatever the bench has stored. A test that needs other
// stored identifications has to replace it by a new one.
class SampleRecords : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal failure in the bench's SetUp only leaves that function, so without this check the
    // application would be started on a half-built bench.
    if (HasFatalFailure()) return;
    app = std::make_shared<ProbeApplication>();
    app->Init(APP_START_NORMAL);
  }
  void TearDown() override {
    if (app) app->Release();
    app.reset();
    // The port may still point at a printer that was local to the finished test; clearing it keeps
    // later tests from calling a destroyed object.
    SYS_BusinessPorts::SetDevice(nullptr);
    AppBench::TearDown();
  }
  // Switches the approval by storing both parameters and then initialising the balance manager
  // again. TearDown of this class does not switch it back, so a test that turns it on turns it off
  // itself.
  static void Approved(bool on) {
    const uint16_t selection = on ? 3 : 0;
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  std::shared_ptr<ProbeApplication> app;
};

TEST_F(SampleRecords, UnstableWithPresetTareIsMarked) {
  auto weight = WeightsTest::Weight(12.5, false, 5, 3.0);
  weight.tareMode = 2;
  // Sealing comes last: a field changed afterwards, such as the tare mode, would no longer match
  // the seal.
  Utilities::WP_WEIGHT_Seal(weight);
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  app->SaveOneSampleResult(weight, *sample);
  // rfind with position 0 can match only at the start, so this is a prefix test. "D " marks the
  // unstable weight and "* " the preset tare; the star belongs to the net text alone.
  EXPECT_EQ(std::string(sample->netText).rfind("D * ", 0), 0U) << sample->netText;
  EXPECT_EQ(std::string(sample->grossText).rfind("D ", 0), 0U) << sample->grossText;
  EXPECT_EQ(std::string(sample->grossText).find('*'), std::string::npos);
  EXPECT_EQ(sample->tarePresent, 1);
  EXPECT_EQ(sample->grossPresent, 1);
  EXPECT_NE(sample->tareText[0], '\0');
  EXPECT_EQ(sample->weight, weight);
}

TEST_F(SampleRecords, WithoutTareOnlyTheGrossText) {
  auto weight = WeightsTest::Weight(12.5, true);
  Utilities::WP_WEIGHT_Seal(weight);
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  app->SaveOneSampleResult(weight, *sample);
  EXPECT_EQ(sample->tarePresent, 0);
  // The flag stays 0 although the gross text is filled: without a tare that text carries the plain
  // weight, and the net and tare texts remain empty.
  EXPECT_EQ(sample->grossPresent, 0);
  EXPECT_EQ(sample->netText[0], '\0');
  EXPECT_EQ(sample->tareText[0], '\0');
  EXPECT_NE(std::string(sample->grossText).find("12.5"), std::string::npos) << sample->grossText;
  // A stable weight has no "D " in front, so the text begins with the first digit of 12.5.
  EXPECT_EQ(sample->grossText[0], '1');
}

TEST_F(SampleRecords, BelowMinimumWeightIsNotAssured) {
  app->SetMinimumWeight(true);
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  // One sample record serves all three calls, so each save has to overwrite the state of the one
  // before: 2 below the minimum weight, 1 above it, and 0 for the same 0.01 once the check is off.
  app->SaveOneSampleResult(WeightsTest::Weight(0.01, true, 6), *sample);
  EXPECT_EQ(sample->brevoltState, 2);
  EXPECT_EQ(sample->resultState, 1);
  app->SaveOneSampleResult(WeightsTest::Weight(10, true, 5), *sample);
  EXPECT_EQ(sample->brevoltState, 1);
  app->SetMinimumWeight(false);
  app->SaveOneSampleResult(WeightsTest::Weight(0.01, true, 6), *sample);
  EXPECT_EQ(sample->brevoltState, 0);
}

TEST_F(SampleRecords, NegativeNetIsNeverPublishedAutomaticallyWhenApproved) {
  Printer printer;
  SYS_BusinessPorts::SetDevice(&printer);
  StartPublishing();
  EditItem(60240, [](uint8_t* b) { b[0] = 1; });  // printer output on
  Approved(false);
  // The negative weight passes while the balance is not approved, which shows that the refusal
  // further down comes from the approval.
  EXPECT_TRUE(app->isAutomaticPublishEnable(WeightsTest::Weight(-2, true)));
  EXPECT_FALSE(app->isAutomaticPublishEnable(WeightsTest::Weight(2, true, 3)));  // outside the range
  Approved(true);
  EXPECT_FALSE(app->isAutomaticPublishEnable(WeightsTest::Weight(-2, true)));
  // A positive weight still passes on the approved balance, so the sign decides there and not the
  // approval alone.
  EXPECT_TRUE(app->isAutomaticPublishEnable(WeightsTest::Weight(2, true)));
  Approved(false);
  // The printer is still present; switching its output off is enough to end automatic publishing.
  EditItem(60240, [](uint8_t* b) { b[0] = 0; });
  EXPECT_FALSE(app->isAutomaticPublishEnable(WeightsTest::Weight(2, true)));
}

TEST_F(SampleRecords, PublishedRecordCarriesIdsAndClockInPlace) {
  StartPublishing();
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "S-17", true, true, false, 0);
  app->SetPublishIds(ids);
  const auto weight = WeightsTest::Weight(42.0, true);
  Utilities::SYS_Clock_ST time{};
  time.date = {4, 3, 2025};
  time.time = {14, 5, 9, 0};
  // No series time stamps are handed over here; the last argument is the clock of the sample
  // itself.
  app->PublishOneSample(weight, PUB_TYPE_BASIC_SAMPLE, nullptr, time);
  const auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].type, PUB_TYPE_BASIC_SAMPLE);
  const uint8_t* bytes = requests[0].record->bytes;
  EXPECT_EQ(std::memcmp(bytes, &weight, sizeof weight), 0);
  // The offsets pin the layout of the record: the weight at 0, the identifications at 96 and the
  // clock at 96 + 3624 = 3720. A member added or resized in front of the clock fails here.
  EXPECT_EQ(std::memcmp(bytes + 96, &ids, sizeof ids), 0);
  EXPECT_EQ(std::memcmp(bytes + 96 + 3624, &time, sizeof time), 0);
  EXPECT_EQ(requests[0].record->singleSample.toleranceState, 0U);
}

TEST_F(SampleRecords, TooLongDifferenceIsDroppedAndTheSamplePublished) {
  StartPublishing();
  // The settings are written through this pointer next, so the test must stop if there are none.
  ASSERT_NE(app->TargetTolerance(), nullptr);
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = 1.0;
  tt.toleranceSymmetric = true;
  tt.tolerance = 1e-3;
  *app->TargetTolerance() = tt;
  // Far above the target: the positive difference has no room for its sign.
  testing::internal::CaptureStdout();
  // The difference is 123456789012 - 1 = 123456789011, the number the log line has to show.
  app->PublishOneSample(WeightsTest::Weight(123456789012.0, true), PUB_TYPE_BASIC_SAMPLE, nullptr, {});
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("fun: PublishOneSample, line: "), std::string::npos) << log;
  EXPECT_NE(log.find("string is too long, tempDiffStr: 123456789011"), std::string::npos) << log;
  auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1U);
  // Only the text of the difference is dropped. The tolerance state is still worked out from the
  // weights, so the record says "above" without saying by how much.
  EXPECT_EQ(requests[0].record->singleSample.deviation[0], '\0');
  EXPECT_EQ(requests[0].record->singleSample.toleranceState, APP_TOLERANCE_ABOVE);
  // Far below it: more than 14 characters with the minus sign.
  testing::internal::CaptureStdout();
  app->PublishOneSample(WeightsTest::Weight(-123456789012.0, true), PUB_TYPE_BASIC_SAMPLE, nullptr, {});
  log = testing::internal::GetCapturedStdout();
  // Below the target the distance grows: -123456789012 - 1 = -123456789013.
  EXPECT_NE(log.find("string is too long, tempDiffStr: -123456789013"), std::string::npos) << log;
  requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1U) << "published all the same";
  EXPECT_EQ(requests[0].record->singleSample.deviation[0], '\0');
  EXPECT_EQ(requests[0].record->singleSample.toleranceState, APP_TOLERANCE_BELOW);
  // A short one keeps its sign.
  app->PublishOneSample(WeightsTest::Weight(3.0, true), PUB_TYPE_BASIC_SAMPLE, nullptr, {});
  requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1U);
  // 3.0 lies 2 above the target of 1.0, short enough to leave room for the plus sign.
  EXPECT_EQ(requests[0].record->singleSample.deviation[0], '+') << requests[0].record->singleSample.deviation;
}

TEST_F(SampleRecords, WithoutTargetToleranceSettingsStillPublishes) {
  StartPublishing();
  // Takes the settings away altogether, which differs from a target that is switched off:
  // publishing has to cope without them and report state 0.
  app->DropTargetTolerance();
  app->PublishOneSample(WeightsTest::Weight(3.0, true), PUB_TYPE_BASIC_SAMPLE, nullptr, {});
  const auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].record->singleSample.toleranceState, 0U);
}

TEST_F(SampleRecords, SeriesTasksArePublishedWithTheirTimeStamp) {
  EditItem(61102, [](uint8_t* b) { b[143] = 1; });
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Batch", "B-9", true, false, false, 0);
  SetEntry(ids, 1, "Started", "", true, true, false, 0);
  SetEntry(ids, 2, "Tube", "T", true, false, false, 1);  // sample type: not a series item
  StoreIdentifications(ids);
  // The application from SetUp was initialised before these settings and identifications were
  // stored, so a new one takes its place and loads them.
  app->Release();
  app = std::make_shared<ProbeApplication>();
  app->Init(APP_START_NORMAL);
  app->InitIdentificationsData();
  app->SetPublishIds(app->GetSampleIdData());
  StartPublishing();
  // One time for each task, at the index of its entry. Only entry 1 takes its value from a time
  // stamp, so the other two stay zero.
  Utilities::SYS_Clock_ST times[3]{};
  times[1].date = {4, 3, 2025};
  times[1].time = {14, 5, 9, 0};
  app->PublishOneSample(WeightsTest::Weight(3.0, true), PUB_TYPE_TRANSFER_SAMPLE, times, {});
  const auto requests = m_publish->Take();
  ASSERT_EQ(requests.size(), 1U);
  // This refers into the record held by the request, so the list of requests has to outlive it.
  const auto& series = requests[0].record->singleSample.series;
  EXPECT_EQ(series.entries[0].present, 1);
  EXPECT_STREQ(series.entries[0].description, "Batch");
  EXPECT_STREQ(series.entries[0].value, "B-9");
  EXPECT_EQ(series.entries[1].present, 1);
  // The expected text comes from the application's own formatter, so the test checks which time
  // was used and not how it is written.
  EXPECT_EQ(std::string(series.entries[1].value), app->FormatTimeStamp(times[1]));
  // The entry is active and has a value, yet its type keeps it out of the series list.
  EXPECT_EQ(series.entries[2].present, 0);
}

}  // namespace
}  // namespace BasicWeighTest
