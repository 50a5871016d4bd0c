// Differential weighing's series operations on the application bench: initial weights
// first in a manual and an automatic mode (the order of the visits, the series steps'
// events and the wait after the initial weights), samples and back-weighings added,
// samples reset, delete last value, the first weight after navigating, and the search.
// The work screen's calls come from a thread of their own, as the user interface's do.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DifferentialBench.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;

// Drives whole series through the application by playing both sides: weights are fed as if from
// the module, and operator actions arrive as numbered events or as calls from a second thread. The
// fixture's helpers each carry one sample through one weighing and leave the pan empty for the
// next, so they must be called in the order the application visits the samples. States of the
// treated sample repeat every five values per round, which lets one helper serve all rounds. Tests
// that loop over cases discard the application at the end of each pass, so the next one configures
// and starts afresh.
int32_t PlaceOf(uint8_t round) { return APP_DIFF_SAMPLE_PLACE_TREATED_1 + 5 * (round - 1); }

// The manual helpers send 27 to accept and 44 to go on, the automatic ones send no event at all.
// Each starts by asserting the current sample's number, so a wrong visiting order shows at once. A
// failed ASSERT leaves just the helper, not the test that called it.
class DifferentialSeries : public DifferentialBench {
 protected:
  // A call of the work screen, on a thread of its own.
  template <typename Call>
  auto FromScreen(Call call) {
    // The thread writes the result and join comes before it is read, so no lock is needed. The
    // caller waits, which keeps screen calls and fed weights in a fixed order. The call must
    // return a value whose type can be default-initialized.
    decltype(call()) result{};
    std::thread screen([&] { result = call(); });
    screen.join();
    return result;
  }
  // Mode 0, initial weights first: sample n placed, accepted and captured, taken off, next.
  void InitialManual(uint16_t n, double grams) {
    ASSERT_EQ(CurrentNumber(), n);
    Feed(0);
    Feed(grams);
    Event(27);
    // The stable sample has to come between the accept and the next weight: the state is expected
    // to have moved on only after that weight is fed.
    StableSample(grams);
    Feed(grams);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE) << n;
    Feed(0);
    Event(44);
  }
  // Mode 0: round k of sample n, from the treated sample placed to it taken off again.
  void RoundManual(uint16_t n, uint8_t round, double grams) {
    ASSERT_EQ(CurrentNumber(), n) << "round " << int(round);
    Feed(grams);
    // One past the place state: the load is recognised but waits for the accept. For round 2 this
    // is the first place state + 5 + 1.
    ASSERT_EQ(SampleState(), PlaceOf(round) + 1) << n;
    Event(27);
    StableSample(grams);
    Feed(grams);
    Feed(0);
    Event(44);
  }
  // Mode 2: the load alone starts the captures, its removal moves on.
  void InitialAuto(uint16_t n, double grams) {
    ASSERT_EQ(CurrentNumber(), n);
    Feed(grams);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CAPTURE_INITIAL) << n;
    StableSample(grams);
    Feed(grams);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE) << n;
    Feed(0);
  }
  void RoundAuto(uint16_t n, uint8_t round, double grams) {
    ASSERT_EQ(CurrentNumber(), n) << "round " << int(round);
    Feed(grams);
    // Two past the place state: without an accept the load goes directly to the capture, where the
    // manual mode stops one state earlier.
    ASSERT_EQ(SampleState(), PlaceOf(round) + 2) << n;
    StableSample(grams);
    Feed(grams);
    Feed(0);
  }
};

TEST_F(DifferentialSeries, InitialWeightsFirstVisitsTheSamplesRoundByRound) {
  struct Case {
    uint32_t mode;
    uint8_t backWeighings;
  } cases[] = {{0, 2}, {2, 2}, {0, 3}, {2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << int(c.backWeighings) << " back-weighings");
    const bool manual = c.mode == 0;
    Configure({.mode = c.mode, .samples = 3, .backWeighings = c.backWeighings, .sequence = 0});
    Feed(0);
    Start();
    Event(13);
    m_notices.Clear();
    for (uint16_t n = 1; n <= 3; ++n) {
      // Sample n starts at 10 g times n and loses 0.5 g per round, so sample 2 is weighed at 20,
      // 19.5 and 19 g and no two samples share a weight.
      manual ? InitialManual(n, 10.0 * n) : InitialAuto(n, 10.0 * n);
      if (n < 3) {
        EXPECT_FALSE(Raised(665)) << n;
      }
    }
    EXPECT_TRUE(Raised(665));
    EXPECT_EQ(m_notices.Count("OnBalanceEvent 665"), 1U);
    EXPECT_EQ(CurrentNumber(), 1) << "round 1 begins with the first sample";
    // Nothing moves until the operator goes on.
    const int32_t waiting = SampleState();
    // Even in mode 2, where a load alone starts a capture, a load put on and taken off must not
    // begin round 1 during the wait.
    Feed(9.5);
    Feed(0);
    EXPECT_EQ(SampleState(), waiting);
    // A total of 0 adds nothing and just ends the wait, so the rounds below can start.
    ASSERT_TRUE(FromScreen([&] { return app->addSamples(0); }));
    for (uint8_t round = 1; round <= c.backWeighings; ++round) {
      for (uint16_t n = 1; n <= 3; ++n) {
        manual ? RoundManual(n, round, 10.0 * n - 0.5 * round) : RoundAuto(n, round, 10.0 * n - 0.5 * round);
        // Looked at once sample 1 has finished the round, so the event must be out by then; the
        // counts after the loops make sure it came once and not for every sample.
        if (n == 1 && round == 2) {
          EXPECT_TRUE(Raised(666));
        }
        if (n == 1 && round == 3) {
          EXPECT_TRUE(Raised(667));
        }
        // The series may finish only with the last sample's last round; after every other weighing
        // it has to be running still.
        if (n < 3 || round < c.backWeighings) {
          EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING) << n;
        }
      }
    }
    EXPECT_EQ(m_notices.Count("OnBalanceEvent 666"), 1U);
    EXPECT_EQ(m_notices.Count("OnBalanceEvent 667"), c.backWeighings == 3 ? 1U : 0U);
    EXPECT_TRUE(Raised(668));
    EXPECT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
    for (const auto& s : app->GetSamples()) {
      EXPECT_EQ(s.state, APP_DIFF_SAMPLE_FINISHED) << s.number;
      // The initial weight counts as a step of its own: two back-weighings end at progress 3,
      // three at 4.
      EXPECT_EQ(s.progress, c.backWeighings + 1) << s.number;
    }
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(DifferentialSeries, AddingSamplesTakesANewTotalOnly) {
  Configure({.mode = 1, .samples = 3});
  Feed(0);
  Start();
  Event(13);
  WeighImmediate(10, 9.5);
  Event(44);
  ASSERT_EQ(CurrentNumber(), 2);
  // The argument is the new total, not the number to add. 250 and 201 are above the limit of 200
  // samples, 3 is the present total and 2 would take samples away, so all four are refused and the
  // list stays at three.
  for (const int total : {250, 201, 3, 2}) EXPECT_FALSE(FromScreen([&] { return app->addSamples(total); })) << total;
  EXPECT_EQ(app->GetSamples().size(), 3U);
  EXPECT_TRUE(FromScreen([&] { return app->addSamples(0); })) << "0 goes on";
  ASSERT_TRUE(FromScreen([&] { return app->addSamples(5); }));
  ASSERT_EQ(app->GetSamples().size(), 5U);
  EXPECT_EQ(Sample(4).number, 4);
  EXPECT_EQ(Sample(5).state, APP_DIFF_SAMPLE_NOT_STARTED);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  // The series was running, yet it comes back paused: after a restart it does not go on by itself.
  Restart();
  ASSERT_EQ(app->GetSamples().size(), 5U) << "the added samples are stored";
  EXPECT_EQ(Sample(1).state, APP_DIFF_SAMPLE_FINISHED);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_PAUSED);
}

TEST_F(DifferentialSeries, SamplesAddedAfterTheInitialWeightsAreWeighedFirst) {
  Configure({.mode = 0, .samples = 2, .backWeighings = 1, .sequence = 0});
  Feed(0);
  Start();
  Event(13);
  InitialManual(1, 10);
  InitialManual(2, 20);
  ASSERT_TRUE(Raised(665));
  // Called during the wait after the initial weights. Sample 3 has none yet, so it becomes current
  // before round 1 begins with sample 1.
  ASSERT_TRUE(FromScreen([&] { return app->addSamples(3); }));
  EXPECT_EQ(CurrentNumber(), 3) << "the new sample's initial weight comes next";
  InitialManual(3, 30);
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 665"), 2U) << "raised again for the new total";
}

TEST_F(DifferentialSeries, BackWeighingsAddedToAFinishedSample) {
  Configure({.mode = 1, .samples = 1, .backWeighings = 1});
  Feed(0);
  Start();
  Event(13);
  WeighImmediate(10, 9.5);
  Event(44);
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
  EXPECT_EQ(app->getAddBackWeighingsSampleCount(), 0);
  // A finished sample is opened again at the place state of a new round, and the finished series
  // runs again without a start. Its earlier weighings stay.
  ASSERT_TRUE(FromScreen([&] { return app->addBackWeighings(1); }));
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  auto sample = Sample(1);
  EXPECT_EQ(sample.state, APP_DIFF_SAMPLE_PLACE_TREATED_2);
  EXPECT_EQ(sample.round, 2);
  EXPECT_EQ(sample.finalCount, 2);
  EXPECT_EQ(app->getAddBackWeighingsSampleCount(), 1);
  // The round just added is still open, and another can be added only once it is done.
  EXPECT_FALSE(FromScreen([&] { return app->addBackWeighings(1); })) << "not finished";
  Feed(9);
  Event(27);
  Feed(9);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CHECK_RESULT);
  // Each round is compared with the initial weight, not with the round before: 9 - 10 = -1.00 g,
  // although round 1 ended at 9.5 g.
  EXPECT_STREQ(Sample(1).finals[1].difference, "-1.00 g");
  Event(44);
  ASSERT_TRUE(FromScreen([&] { return app->addBackWeighings(1); }));
  EXPECT_EQ(Sample(1).state, APP_DIFF_SAMPLE_PLACE_TREATED_3);
  Feed(8);
  Event(27);
  Feed(8);
  Event(44);
  ASSERT_EQ(Sample(1).state, APP_DIFF_SAMPLE_FINISHED);
  EXPECT_FALSE(FromScreen([&] { return app->addBackWeighings(1); })) << "three is the most";
}

TEST_F(DifferentialSeries, DeleteLastValueGoesBackOneWeighingAndItsDifference) {
  Configure({.mode = 1, .samples = 1, .backWeighings = 2, .statistics = true});
  Feed(0);
  Start();
  Event(13);
  InitialImmediate(10);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE);
  // The initial weight is taken back: the sample is to be accepted again.
  Event(38);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_ON);
  // The stored weight record is emptied along with the state, so the deleted capture cannot be
  // used as an initial weight.
  EXPECT_EQ(Sample(1).initial.weight.checksum, 0U);
  Event(38);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_ON) << "nothing more to delete";
  Event(27);
  Feed(10);
  FinalImmediate(9.5);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE_1);
  Feed(9);
  // Two accepts are sent from the remove state of round 1, with the treated sample already on the
  // pan. Further down, where the sample is in TREATED_ON_2, a single one is enough.
  Event(27);
  Event(27);
  Feed(9);
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_CHECK_RESULT);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  ASSERT_STREQ(result.sum, "-1.00 g");
  Event(38);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_2);
  ASSERT_TRUE(app->getApplicationResult(result));
  // A sample counts once in the statistic, with its latest round. Deleting round 2 therefore keeps
  // the count at 1 and puts -0.50 g back in place of -1.00 g, rather than removing the sample.
  EXPECT_EQ(result.statisticsCount, 1);
  EXPECT_STREQ(result.sum, "-0.50 g") << "round 1's difference is back";
  auto sample = Sample(1);
  EXPECT_STREQ(sample.differenceText, "-0.50 g");
  EXPECT_EQ(sample.progress, 2);
  EXPECT_EQ(sample.finals[1].step.done, 0);
  EXPECT_STREQ(app->GetStateData().diffStr, "-0.50 g");
  // A finished sample made current again loses its last round.
  Event(27);
  Feed(9);
  Event(44);
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
  // Selecting a finished sample does not open it: it stays finished until the delete takes its
  // last round away.
  ASSERT_TRUE(FromScreen([&] { return app->startByIndex(1, false); }));
  ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_FINISHED);
  Event(38);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_TREATED_ON_2);
  EXPECT_EQ(Sample(1).finals[1].step.done, 0);
}

TEST_F(DifferentialSeries, AResetSampleLeavesTheStatisticAndIsPlacedByTheWeight) {
  struct Case {
    bool container;
    double load;
    int32_t state;
  } cases[] = {{false, 0, APP_DIFF_SAMPLE_PLACE},
               {false, 12, APP_DIFF_SAMPLE_ON},
               {true, 0, APP_DIFF_SAMPLE_PLACE_CONTAINER},
               {true, 12, APP_DIFF_SAMPLE_CONTAINER_ON}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "container " << c.container << ", load " << c.load);
    // All cases weigh the series without a container; the setting under test comes in later, so it
    // affects the reset sample but not the weighings before it.
    Configure({.mode = 1, .samples = 3, .container = false, .statistics = true});
    Feed(0);
    Start();
    Event(13);
    for (double initial : {10.0, 20.0, 30.0}) {
      WeighImmediate(initial, initial - 1);
      Event(44);
    }
    ASSERT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
    ASSERT_EQ(app->GetStatisticCount(), 3);
    Event(35);  // paused: the settings may change for the reset
    Configure({.mode = 1, .samples = 3, .container = c.container, .statistics = true});
    Restart();
    ASSERT_EQ(Now(), APP_DIFFERENTIAL_PAUSED_FINISHED);
    // Fed before the reset because the reset picks the state from the load on the pan: with 12 g
    // on it the sample counts as placed, with 0 g it is still to be placed.
    Feed(c.load);
    ASSERT_TRUE(FromScreen([&] { return app->resetSamples({2}); }));
    EXPECT_EQ(app->GetStatisticCount(), 2);
    const auto sample = Sample(2);
    EXPECT_EQ(sample.state, c.state);
    // With a container its tare is a step still to be done, so progress restarts at 0; without one
    // it restarts at 1.
    EXPECT_EQ(sample.progress, c.container ? 0 : 1);
    EXPECT_EQ(sample.finals[0].step.done, 0);
    EXPECT_EQ(CurrentNumber(), 2);
    // No longer PAUSED_FINISHED, since sample 2 is open again. The pause itself is kept until
    // event 36.
    EXPECT_EQ(Now(), APP_DIFFERENTIAL_PAUSED) << "paused as it was";
    EXPECT_EQ(Sample(1).state, APP_DIFF_SAMPLE_FINISHED);
    Event(36);
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(DifferentialSeries, AResetInTheFinishedSeriesStartsTheSampleAgain) {
  Configure({.mode = 1, .samples = 2, .statistics = true});
  Feed(0);
  Start();
  Event(13);
  WeighImmediate(10, 9);
  Event(44);
  WeighImmediate(20, 19);
  Event(44);
  ASSERT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
  // The pan is empty, so the reset sample starts at the place state. As the series was finished
  // and not paused, it runs again without a further event.
  Feed(0);
  ASSERT_TRUE(FromScreen([&] { return app->resetSamples({1}); }));
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_RUNNING);
  EXPECT_EQ(CurrentNumber(), 1);
  EXPECT_EQ(SampleState(), APP_DIFF_SAMPLE_PLACE);
  EXPECT_EQ(app->GetStatisticCount(), 1);
  WeighImmediate(11, 10);
  Event(44);
  EXPECT_EQ(Now(), APP_DIFFERENTIAL_FINISHED);
  EXPECT_EQ(app->GetStatisticCount(), 2);
}

// An empty pan counts as a treated sample that lost all its mass, so 0 g leads to the accept state
// just as 9 g does. Only a load below zero, here -0.5 g, leads to the place state. A reset sample
// differs: there 0 g means it is still to be placed.
TEST_F(DifferentialSeries, TheFirstWeightAfterNavigatingChoosesThePlaceOrAcceptState) {
  struct Case {
    double load;
    int32_t state;
  } cases[] = {
      {-0.5, APP_DIFF_SAMPLE_PLACE_TREATED_2}, {9, APP_DIFF_SAMPLE_TREATED_ON_2}, {0, APP_DIFF_SAMPLE_TREATED_ON_2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    Configure({.mode = 1, .samples = 2, .backWeighings = 2});
    Feed(0);
    Start();
    Event(13);
    InitialImmediate(10);
    FinalImmediate(9.5);
    ASSERT_EQ(SampleState(), APP_DIFF_SAMPLE_REMOVE_1);
    // Sample 1 has to be left first, so that coming back to it is a real change of sample. The
    // weight is fed in between, while sample 2 is current.
    ASSERT_TRUE(FromScreen([&] { return app->startByIndex(2, true); }));
    ASSERT_EQ(CurrentNumber(), 2);
    Feed(c.load);
    ASSERT_TRUE(FromScreen([&] { return app->startByIndex(1, true); }));
    EXPECT_EQ(SampleState(), c.state) << "without an accept";
    EXPECT_FALSE(FromScreen([&] { return app->startByIndex(3, true); })) << "no sample 3";
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(DifferentialSeries, SearchingByNumberAndBySampleId) {
  Configure({.mode = 1, .samples = 12});
  Feed(0);
  Start();
  APP_AppIdentificationsData_ST ids{};
  ids.entries[3].active = 1;
  ids.entries[3].type = 1;
  const std::string longId(800, 'L');
  const std::vector<std::pair<uint16_t, std::string>> named = {{2, "Lot-1A"}, {3, "B"}, {5, longId}, {7, "x1y"}};
  for (uint16_t n = 1; n <= 12; ++n) {
    // The copy below writes no end of text. Without this, sample 3's "B" would land on sample 2's
    // "Lot-1A" and read "Bot-1A", and samples without an ID would inherit one.
    std::memset(ids.entries[3].value, 0, sizeof ids.entries[3].value);
    for (const auto& [number, text] : named)
      if (number == n) std::memcpy(ids.entries[3].value, text.data(), text.size());
    ASSERT_TRUE(FromScreen([&] { return app->setIdsInfoByIndex(ids, n); })) << n;
  }
  // The result's list is an untyped pointer, and its element type depends on the search made. The
  // flag must match that search, or the entries would be read with the wrong size.
  auto numbers = [](const BALSearchResult& r, bool uncompleted) {
    std::vector<int> found;
    for (uint32_t i = 0; i < r.count; ++i)
      found.push_back(uncompleted ? static_cast<const APP_DifferentialUncompleted_ST*>(r.list)[i].number
                                  : static_cast<const ADP_DifferentialWeighingSample_ST*>(r.list)[i].number);
    return found;
  };
  BALSearchResult r{};
  ASSERT_TRUE(app->getSearchResult(0, false, "1", r));
  EXPECT_EQ(numbers(r, false), (std::vector<int>{1, 10, 11, 12}));
  EXPECT_EQ(r.total, 4);
  EXPECT_EQ(r.byNumber, 4);
  EXPECT_EQ(r.byId, 0);
  // With IDs included, "1" also matches inside "Lot-1A" and "x1y". Samples 2 and 7 are sorted in
  // by number, not appended after the four number matches.
  ASSERT_TRUE(app->getSearchResult(0, true, "1", r));
  EXPECT_EQ(numbers(r, false), (std::vector<int>{1, 2, 7, 10, 11, 12}));
  EXPECT_EQ(r.byId, 2);
  EXPECT_EQ(r.total, 6);
  // An empty text matches no number. With IDs included it selects the samples whose ID is empty,
  // 12 - 4 = 8 of them; without IDs it finds nothing and gives no list.
  ASSERT_TRUE(app->getSearchResult(0, true, "", r));
  EXPECT_EQ(numbers(r, false), (std::vector<int>{1, 4, 6, 8, 9, 10, 11, 12})) << "exactly those without an ID";
  EXPECT_EQ(r.byNumber, 0);
  ASSERT_TRUE(app->getSearchResult(0, false, "", r));
  EXPECT_EQ(r.count, 0U);
  EXPECT_EQ(r.list, nullptr);
  // The list of samples not finished, its entries bounded.
  BALApplicationResult open{};
  ASSERT_TRUE(app->getUncompleteResult(open));
  // Part of an ID is enough for a match here too. Sample 5 has not been weighed, so it is among
  // those not finished, and its entry must carry all 800 characters.
  ASSERT_TRUE(app->getSearchResult(1, true, "LLL", r));
  ASSERT_EQ(numbers(r, true), (std::vector<int>{5}));
  const auto& entry = static_cast<const APP_DifferentialUncompleted_ST*>(r.list)[0];
  EXPECT_EQ(::strnlen(entry.sampleId, sizeof entry.sampleId), 800U);
  EXPECT_EQ(std::string(entry.sampleId), longId);
  // Each list is the application's until the next search of its kind.
  BALSearchResult all{};
  // Uses a second result so that the first one's list can be read again afterwards. There is no
  // sample 13, so "3" matches one number.
  ASSERT_TRUE(app->getSearchResult(2, false, "3", all));
  EXPECT_EQ(numbers(r, true), (std::vector<int>{5}));
  EXPECT_EQ(numbers(all, false), (std::vector<int>{3}));
}

}  // namespace
}  // namespace DifferentialTest
