// A differential-weighing series across power cycles: taken up paused in the round it
// was in, its statistic rebuilt from the stored samples, damaged stored records created
// afresh, and stop erasing the stored samples.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DifferentialBench.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;

// Cases here lay their records straight into non-volatile storage before Start(), so that the
// application finds them as it would after a power cut. The series record (51408) and the samples
// (51508) are written separately, which lets a test make the two disagree.
class DifferentialStore : public DifferentialBench {
 protected:
  // Starts from a cleared sample and sets just the fields a test cares about, so a field that is
  // not passed holds what APP_DifferentialClearSample gives it. The number is 1-based, while the
  // place in the store is an index from 0.
  static ADP_DifferentialWeighingSample_ST Stored(uint16_t number, int32_t state, uint8_t round, int32_t progress,
                                                  double difference = 0, uint8_t excluded = 0) {
    ADP_DifferentialWeighingSample_ST s;
    APP_DifferentialClearSample(s, number, 3, false);
    s.state = state;
    s.round = round;
    s.progress = progress;
    s.statisticDifference = difference;
    s.excluded = excluded;
    return s;
  }
  // Element i must hold sample number i + 1, so the vector is given in sample order. A failed
  // ASSERT leaves this helper but not the calling test.
  static void StoreSamples(const std::vector<ADP_DifferentialWeighingSample_ST>& samples) {
    for (uint16_t i = 0; i < samples.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51508, &samples[i], i, 1, sizeof samples[i], false),
                1);
  }
  // current is a sample number, not an index, so a valid one lies between 1 and count. The zeroed
  // record goes through a zeroed BALTypes buffer because that is what the store takes; bytes
  // behind the record therefore stay 0.
  static void StoreSeries(uint16_t count, uint16_t current, uint32_t state = 1) {
    auto record = std::make_unique<APP_DifferentialBackupRecord_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->stored = 1;
    record->count = count;
    record->state = state;
    record->current = current;
    auto bytes = std::make_unique<BALTypes>();
    std::memset(bytes->bytes, 0, sizeof bytes->bytes);
    std::memcpy(bytes->bytes, record.get(), sizeof *record);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51408, bytes.get(), false), 1);
  }
  // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
  // After a failed read the contents of the returned record mean nothing.
  static APP_DifferentialBackupRecord_ST ReadSeries() {
    auto bytes = std::make_unique<BALTypes>();
    APP_DifferentialBackupRecord_ST record{};
    EXPECT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51408, bytes.get()), 1);
    std::memcpy(static_cast<void*>(&record), bytes->bytes, sizeof record);
    return record;
  }
};

// Round 1 gives 9.5 - 10 = -0.50 g and round 2 gives 9 - 10 = -1.00 g. A sample has one difference
// in the statistic, its latest, so the count stays 1 and the sum becomes -1.00 g, not -1.50 g.
TEST_F(DifferentialStore, DestroyedInRoundTwoItComesBackPausedInThatRound) {
  Configure({.mode = 1, .samples = 2, .backWeighings = 3, .statistics = true});
  Feed(0);
  Start();
  Event(13);
  InitialImmediate(10);
  FinalImmediate(9.5);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE_1) << "round 1 taken, more follow";
  Event(27);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_2) << "the treated sample is back on the pan";
  Restart();
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_PAUSED);
  EXPECT_TRUE(app->IsPaused());
  EXPECT_FALSE(app->IsProcessing());
  EXPECT_EQ(CurrentNumber(), 1);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_2);
  const auto sample = Sample(1);
  EXPECT_EQ(sample.round, 2);
  EXPECT_EQ(sample.progress, 2);
  EXPECT_STREQ(sample.finals[0].difference, "-0.50 g");
  EXPECT_EQ(app->GetStatisticCount(), 1);
  EXPECT_STREQ(app->GetStateData().initialStr, "10.00 g");
  EXPECT_STREQ(app->GetStateData().diffStr, "-0.50 g") << "round 1's difference is shown";
  Event(36);
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  Feed(9);
  Event(27);
  Feed(9);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE_2);
  EXPECT_STREQ(Sample(1).finals[1].difference, "-1.00 g");
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.statisticsCount, 1) << "round 2's difference replaces round 1's";
  EXPECT_STREQ(result.sum, "-1.00 g");
}

// Counted are the ten finished samples, -1.00 to -1.09 g with a sum of -10.45 g, and sample 11
// with -0.50 g from its first round: 11 values, -10.95 g. Sample 11 is still in round 2, so the
// finished count stays at 10.
TEST_F(DifferentialStore, TwentySamplesWithThreeBackWeighingsComeBackWithTheirStatistic) {
  Configure({.mode = 1, .samples = 20, .backWeighings = 3, .statistics = true});
  std::vector<ADP_DifferentialWeighingSample_ST> samples;
  // Sample 1 gets -1.00 g and sample 10 gets -1.09 g, which is the expected minimum.
  for (uint16_t n = 1; n <= 10; ++n) samples.push_back(Stored(n, 30, 3, 4, -1.0 - (n - 1) / 100.0));
  samples.push_back(Stored(11, 20, 2, 2, -0.5));
  samples.push_back(Stored(12, 25, 3, 3, -99, 1));                                 // excluded: not counted
  for (uint16_t n = 13; n <= 20; ++n) samples.push_back(Stored(n, 0, 1, 1, -55));  // no difference yet
  StoreSamples(samples);
  // The series stands at sample 11, the one in the middle of its rounds; its state is what the
  // resumed application must show.
  StoreSeries(20, 11);
  Feed(0);
  Start();
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_PAUSED);
  ASSERT_EQ(app->GetSamples().size(), 20U);
  EXPECT_EQ(CurrentNumber(), 11);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_2);
  EXPECT_EQ(app->GetStatisticCount(), 11);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_STREQ(result.sum, "-10.95 g");
  EXPECT_STREQ(result.minimum, "-1.09 g");
  EXPECT_STREQ(result.maximum, "-0.50 g");
  EXPECT_EQ(result.finishedCount, 10);
  Event(36);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_2);
  EXPECT_EQ(Sample(11).round, 2) << "it goes on in the same round";
  // Stop erases the stored samples; the next object shows a new series.
  Event(34);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_IDLE);
  EXPECT_EQ(ReadSeries().stored, 0);
  auto element = std::make_unique<ADP_DifferentialWeighingSample_ST>();
  std::memset(static_cast<void*>(element.get()), 0, sizeof *element);
  // Index 5 is sample 6, stored above with state 30. After the erase the read may fail or give
  // another content; both are accepted, but not the old state.
  const int read = SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51508, element.get(), 5, 1);
  EXPECT_TRUE(read != 1 || element->state != 30) << "the partition was erased";
  Restart();
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_IDLE);
  const auto fresh = app->GetSamples();
  ASSERT_EQ(fresh.size(), 20U);
  for (const auto& s : fresh) {
    EXPECT_EQ(s.state, APP_DIFF_SAMPLE_NOT_STARTED) << s.number;
    EXPECT_EQ(s.progress, 1) << s.number;
  }
  EXPECT_EQ(app->GetStatisticCount(), 0);
}

// Three records, three outcomes: the first is taken as it is, the second carries number 9 in the
// place of sample 2 and is replaced, the third keeps its state and gets its text terminated. One
// bad record does not cost the series, which still comes back paused at sample 2.
TEST_F(DifferentialStore, AStoredSampleThatCannotBeOneIsCreatedAfresh) {
  Configure({.mode = 1, .samples = 3, .backWeighings = 1});
  auto first = Stored(1, 7, 1, 1);
  auto second = Stored(2, 10, 1, 1);
  second.number = 9;  // another sample's record
  auto third = Stored(3, 30, 1, 2);
  third.finalCount = 1;
  std::memset(third.sampleId, 'x', sizeof third.sampleId);  // no terminator
  StoreSamples({first, second, third});
  StoreSeries(3, 2);
  Feed(0);
  Start();
  ASSERT_EQ(app->GetSamples().size(), 3U);
  EXPECT_EQ(Sample(1).state, 7);
  EXPECT_EQ(Sample(2).number, 2);
  EXPECT_EQ(Sample(2).state, APP_DIFF_SAMPLE_NOT_STARTED) << "created afresh";
  EXPECT_EQ(Sample(3).state, APP_DIFF_SAMPLE_FINISHED);
  // The limit is one above the expected length, so an identification still lacking its terminator
  // would give 801 instead of 800.
  EXPECT_EQ(::strnlen(Sample(3).sampleId, 801), 800U);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_PAUSED);
  EXPECT_EQ(CurrentNumber(), 2);
}

// Sample number 7 does not exist in a series of 3. The series is then dropped as a whole: sample
// 1, although its own record is valid and in state 7, starts again, and the stored mark is cleared
// so that the next start does not meet the same record.
TEST_F(DifferentialStore, ASeriesRecordNamingNoSampleOfItsSeriesGivesANewSeries) {
  Configure({.mode = 1, .samples = 3});
  StoreSamples({Stored(1, 7, 1, 1), Stored(2, 0, 1, 1), Stored(3, 0, 1, 1)});
  StoreSeries(3, 7);
  Feed(0);
  Start();
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_IDLE);
  EXPECT_EQ(Sample(1).state, APP_DIFF_SAMPLE_NOT_STARTED);
  EXPECT_EQ(ReadSeries().stored, 0);
}

}  // namespace
}  // namespace DifferentialTest
