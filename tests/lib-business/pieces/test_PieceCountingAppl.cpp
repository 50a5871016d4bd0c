// Piece counting on the application bench: the piece unit from the reference, single
// counting, a series with statistics over the piece counts and its acceptance range,
// automatic capture, the series result, the limit of 999 samples and the series across
// a power cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "WeightsFixture.h"
#include "balance/applications/piececounting/APP_PieceCountingAppl.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "printout/PublishedPrintout.h"

namespace PiecesTest {
namespace {
using namespace BalanceBusiness;
using BasicWeighTest::EditItem;
using BasicWeighTest::PutAt;

// Fixture around the real piece-counting class. A test writes the settings with Configure,
// activates with Start, then feeds weights and sends events; what the application did is read from
// its state, the notice log and the captured publish requests.
class PieceCounting : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    APP_ApplicationProvider_C::ResetFactories();  // the built-in class of type 1
    StartPublishing();
  }
  void TearDown() override {
    // The fixture shares ownership of the application, so it lets go first; otherwise the object
    // would outlive the bench it works on.
    app.reset();
    AppBench::TearDown();
  }
  // Capture mode, series, statistics, acceptance range in percent (0: off), and the
  // average piece weight in grams.
  static void Configure(uint32_t mode, bool series, bool statistics = false, uint16_t range = 0,
                        const char* pieceWeight = "0.5", bool autoTare = false) {
    // Writes the fields straight into the settings item by offset and leaves the other bytes
    // alone, so a target stored at 152 survives. In the tests, mode 0 waits for a stable weight, 1
    // captures at once, and 2 and 3 start captures by themselves when the load changes.
    EditItem(61104, [&](uint8_t* b) {
      PutAt(b, 112, mode);
      b[140] = autoTare ? 1 : 0;
      b[143] = series ? 1 : 0;
      b[144] = statistics ? 1 : 0;
      PutAt(b, 146, range);
      // The percentage and its switch are separate fields; a range of 0 turns the check off rather
      // than accepting only the exact mean.
      b[148] = range != 0 ? 1 : 0;
      PutAt(b, 228, uint16_t{10});
      // The text is copied without its terminator, so the field is cleared first. Without that,
      // "0.5" written over "0.13" would read "0.53". The text must stay shorter than 19 characters
      // to keep a closing zero.
      std::memset(b + 237, 0, 19);
      std::memcpy(b + 237, pieceWeight, std::strlen(pieceWeight));
      PutAt(b, 256, uint32_t{0});
    });
  }
  void Start() {
    manager()->ActivateApplication(APP_TYPE_PIECE_COUNTING, APP_START_NORMAL);
    // The cast gives null when another class is registered for the type, and the assertion then
    // leaves only Start, so a test that goes on would use a null app.
    app = std::dynamic_pointer_cast<APP_PieceCountingAppl_C>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr) << "type 1 is not piece counting";
  }
  // Looks at everything logged since the last m_notices.Clear(), so a test clears the log before
  // the step whose event it wants to check.
  bool Raised(uint32_t event) { return m_notices.Count("OnBalanceEvent " + std::to_string(event)) > 0; }
  // The pieces unit was defined before its first activation, and counts.
  void ExpectDefinedBeforeActivated() {
    const auto calls = m_notices.Calls("");
    const auto defined = std::find(calls.begin(), calls.end(), "SetCustomUnitSpecs 26");
    const auto activated = std::find(calls.begin(), calls.end(), "SetActivateUnit 1 26");
    ASSERT_NE(defined, calls.end());
    ASSERT_NE(activated, calls.end());
    // The log keeps the calls in order, so the distance from its beginning shows which came first.
    // Activating unit 26 before its specification was set would show a unit that has no piece
    // weight yet.
    EXPECT_LT(defined - calls.begin(), activated - calls.begin());
    // 50.2 g at 0.5 g a piece is 100.4, which counts as 100. The check therefore needs the default
    // reference of 0.5 g.
    EXPECT_EQ(app->CountPieces(WeightsTest::Weight(50.2, true)), 100);
  }
  // Sends an operator event by number. As used here, 41 is a single capture, 13 starts a series,
  // 32 captures in it, 5 deletes the last sample, 33 ends the series with its result, 35 pauses
  // and 36 resumes. After an out-of-range sample, 2 drops it and 27 keeps it.
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  // Completes a capture that is waiting for stability. Word 2 is 6 only while this weight arrives
  // and goes back to 1, so weights fed later do not arrive under the same condition.
  void StableSample(double net) {
    Word(2, 6);
    Feed(net, true);
    Word(2, 1);
  }
  // Take empties the queue, so requests of other types are dropped too and a second call finds
  // nothing older. Keep the returned vector when more than one thing has to be checked.
  std::vector<AppTest::PublishRequest> Published(PUB_PublishType_E type) {
    std::vector<AppTest::PublishRequest> found;
    for (auto& r : m_publish->Take())
      if (r.type == type) found.push_back(r);
    return found;
  }
  std::shared_ptr<APP_PieceCountingAppl_C> app;
};

TEST_F(PieceCounting, TheReferenceDefinesThePieceUnitBeforeItIsActivated) {
  Configure(1, false);
  m_notices.Clear();
  Start();
  EXPECT_DOUBLE_EQ(app->GetPieceWeight(), 0.5);
  ExpectDefinedBeforeActivated();
  // A new reference takes effect with the settings.
  Configure(1, false, false, 0, "0.13");
  // The application is already running, so this shows that an edited setting reaches it without a
  // new Start.
  EXPECT_DOUBLE_EQ(app->GetPieceWeight(), 0.13);
  // 1.17 g at 0.13 g is nine pieces, even if the binary quotient falls just short of 9; cutting
  // off the fraction could give 8.
  EXPECT_EQ(app->CountPieces(WeightsTest::Weight(1.17, true)), 9);
  // -0.325 g at 0.13 g is nominally -2.5 pieces and counts as -2, so a negative half goes up
  // towards zero and not away from it to -3.
  EXPECT_EQ(app->CountPieces(WeightsTest::Weight(-0.25 * 1.3, true)), -2);
}

// A piece weight that is zero or not a number can't be divided by. The application then takes a
// hundred times the value GetD(0) gives, so counting stays possible and the reference stays above
// zero.
TEST_F(PieceCounting, AnUnusableReferenceFallsBackToHundredIncrements) {
  for (const char* text : {"", "0", "x1"}) {
    Configure(1, false, false, 0, text);
    Start();
    EXPECT_GT(app->GetPieceWeight(), 0) << '"' << text << '"';
    EXPECT_DOUBLE_EQ(app->GetPieceWeight(), 100 * ADP_SystemParameter_I::GetD(0)) << '"' << text << '"';
    // The manager and the fixture both let go of the application, so the next text is read by a
    // new instance and not by one that still holds the previous reference.
    manager()->Reset();
    app.reset();
  }
}

TEST_F(PieceCounting, TargetAndToleranceTextsInPieces) {
  struct Case {
    bool upper;
    bool lower;
    const char* plus;
    const char* minus;
  } cases[] = {{true, false, "+ 5 PCS", "OFF"}, {false, true, "OFF", "- 3 PCS"}, {true, true, "+ 5 PCS", "- 3 PCS"}};
  // Each side has its own switch, and a side that is off must read OFF although its number, 5 or
  // 3, is still in the data.
  for (const auto& c : cases) {
    APP_TargetTolerancesData_ST tt{};
    tt.targetWeightOn = true;
    tt.targetWeight = 100;
    tt.toleranceUpperOn = c.upper;
    tt.toleranceUpper = 5;
    tt.toleranceLowOn = c.lower;
    tt.toleranceLow = 3;
    Configure(1, false);
    // Configure does not write the target block at 152, so it is stored with a second edit, before
    // Start reads the settings.
    EditItem(61104, [&](uint8_t* b) { std::memcpy(b + 152, &tt, sizeof tt); });
    Start();
    const auto info = app->GetTargetTolerancesInfo();
    EXPECT_STREQ(info.target, "100 PCS");
    EXPECT_STREQ(info.upper, c.plus) << c.upper << c.lower;
    EXPECT_STREQ(info.lower, c.minus) << c.upper << c.lower;
    manager()->Reset();
    app.reset();
  }
}

TEST_F(PieceCounting, ASingleCapturePublishesOneCountedSample) {
  Configure(0, false);
  Start();
  // Mode 0 needs a stable weight. This one is not stable, so the capture event below leaves the
  // application waiting in SingleSampling instead of publishing 10 g.
  Feed(10, false);
  m_notices.Clear();
  Event(41);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SingleSampling);
  StableSample(50.2);
  const auto samples = Published(PUB_TYPE_PIECE_SAMPLE);
  ASSERT_EQ(samples.size(), 1U);
  EXPECT_DOUBLE_EQ(samples[0].record->singleSample.weight.netWeight, 50.2);
  // The published record keeps the measured grams; the pieces are derived from them, 50.2 / 0.5 =
  // 100.4, counted as 100.
  EXPECT_EQ(app->CountPieces(samples[0].record->singleSample.weight), 100);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SinglePublishing);
  // The application stays in SinglePublishing until it is told that publishing has finished, and
  // only then is ready for another capture.
  app->PublishFinish();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  EXPECT_TRUE(app->GetSeries().empty()) << "single counting stores nothing";
}

TEST_F(PieceCounting, AWeightFailingItsCheckIsNeverTaken) {
  Configure(1, true, true);
  Start();
  Event(13);
  // Deliver passes the weight on as it is, whereas the other tests use Feed, whose weights are
  // accepted. The value 50 g is plausible and stable, so only the failed check can be the reason
  // for the refusal.
  Deliver(WeightsTest::Weight(50, true));  // not sealed
  m_notices.Clear();
  Event(32);
  EXPECT_TRUE(Published(PUB_TYPE_TRANSFER_SAMPLE).empty());
  EXPECT_TRUE(app->GetSeries().empty());
  EXPECT_TRUE(Raised(131));
  // The refusal raises event 131 and keeps the series open, so the operator can capture again
  // without starting over.
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
}

// Target 100 pieces, upper tolerance 5 and lower 3 pieces, in the piece-counting settings.
void TargetInPieces(double target = 100, double upper = 5, double lower = 3) {
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = target;
  // A tolerance of 0 switches that side off, which the capacity cases below use for the lower
  // side.
  tt.toleranceUpperOn = upper != 0;
  tt.toleranceUpper = upper;
  tt.toleranceLowOn = lower != 0;
  tt.toleranceLow = lower;
  EditItem(61104, [&](uint8_t* b) { std::memcpy(b + 152, &tt, sizeof tt); });
}

TEST_F(PieceCounting, TheWeighingAidTracksThePieceCountAgainstATargetInPieces) {
  Configure(1, false);  // 0.5 g a piece
  TargetInPieces();
  Start();
  const auto p = app->GetBasePoints();
  // The inner points are the target less or plus its tolerance, 100 - 3 = 97 and 100 + 5 = 105.
  // The outer ones lie ten tolerances away in these settings: 100 - 30 = 70 and 100 + 50 = 150.
  EXPECT_DOUBLE_EQ(p.start, 70);
  EXPECT_DOUBLE_EQ(p.negative, 97);
  EXPECT_DOUBLE_EQ(p.target, 100);
  EXPECT_DOUBLE_EQ(p.positive, 105);
  EXPECT_DOUBLE_EQ(p.end, 150);
  struct Row {
    double grams;
    uint32_t state, band, zone;
    double position;
  } rows[] = {
      {25, 3, 0, 0, 0.0},       // 50 pieces, below the start
      {49, 1, 2, 2, 1.0 / 3},   // 98 pieces
      {50, 2, 2, 3, 0.0},       // at the target
      {55, 4, 3, 4, 5.0 / 45},  // 110 pieces
      {50.2, 2, 2, 3, 0.0},     // 100.4 pieces count 100
      {80, 4, 0, 5, 1.0},       // 160 pieces, beyond the end
  };
  // The weights are given in grams and rated in pieces. Each row is independent of the one before,
  // so the order only follows the scale loosely.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.grams);
    Feed(row.grams, true);
    uint16_t multiplier = 0;
    const auto info = app->getWeighingInfo(multiplier);
    EXPECT_EQ(info.toleranceData1, row.state);
    EXPECT_EQ(info.toleranceData2, row.band);
    EXPECT_EQ(info.toleranceZone, row.zone);
    // The position is the share of the current zone already covered: 98 pieces give (98 - 97) /
    // (100 - 97) = 1/3, and 110 pieces give (110 - 105) / (150 - 105) = 5/45. Below the start it
    // stays 0 and beyond the end it stays 1.
    EXPECT_NEAR(info.targetPosition, row.position, 1e-9);
  }
  // The end is cut to the capacity in pieces, not to its number of grams.
  manager()->Reset();
  app.reset();
  // Target 200 with tolerance 5 puts the end at 250. That is above 220, the capacity in grams, but
  // below 440, the capacity in pieces, so comparing pieces with grams would cut it wrongly.
  TargetInPieces(200, 5, 0);
  Start();
  EXPECT_DOUBLE_EQ(app->GetBasePoints().end, 250) << "220 g hold 440 pieces";
  manager()->Reset();
  app.reset();
  TargetInPieces(400, 10, 0);
  Start();
  // Target 400 with tolerance 10 would end at 500, more than the balance can hold. At 0.5 g a
  // piece there are two pieces to the gram, hence twice the capacity.
  EXPECT_NEAR(app->GetBasePoints().end, 2 * app->GetCapacity(), 1e-6) << "cut to 440 pieces";
}

TEST_F(PieceCounting, TheToleranceCheckComparesPiecesWhileThePiecesUnitIsShown) {
  Configure(1, false);
  Start();
  APP_TargetTolerancesData_ST tt{};
  tt.targetWeightOn = true;
  tt.targetWeight = 100;
  tt.toleranceSymmetric = true;
  tt.tolerance = 2;
  // The percentage refers to the target, so 2 percent of 100 pieces allows 98 to 102, both limits
  // included.
  tt.toleranceInPercent = true;  // 2 pieces
  struct Row {
    double grams;
    uint32_t result;
    double diff;
  } rows[] = {
      {48.5, APP_TOLERANCE_BELOW, -3},   // 97 pieces
      {49.5, APP_TOLERANCE_WITHIN, -1},  // 99 pieces
      {50.2, APP_TOLERANCE_AT_TARGET, 0}, {51, APP_TOLERANCE_WITHIN, 2}, {51.5, APP_TOLERANCE_ABOVE, 3},
  };
  for (const auto& row : rows) {
    // Starts from a value no row expects, so a check that left the difference unwritten would be
    // noticed.
    double diff = 99;
    // The weight is counted before it is compared: 51 g are 102 pieces, a difference of 2 and
    // still within; 51.5 g are 103 pieces and above.
    EXPECT_EQ(app->checkTargetToleranceIsOk(WeightsTest::Weight(row.grams, true), tt, diff), row.result) << row.grams;
    EXPECT_DOUBLE_EQ(diff, row.diff) << row.grams;
  }
  // In target capture the display shows grams: the same target is then grams.
  app->EnterTargetCaptureMode(0, 0);
  double diff = 0;
  EXPECT_EQ(app->checkTargetToleranceIsOk(WeightsTest::Weight(99.5, true), tt, diff), APP_TOLERANCE_WITHIN);
  EXPECT_NEAR(diff, -0.5, 1e-9);
  app->ExitTargetCaptureMode();
}

TEST_F(PieceCounting, EachCountedSampleIsRatedAgainstTheTargetInPieces) {
  Configure(1, true);
  TargetInPieces();
  EditItem(61156, [](uint8_t* b) { b[0] = 0; });  // no adjustment strategy: only the tolerance rates
  // The empty pan is fed before the start, so the series begins from a known zero load.
  Feed(0, true);
  Start();
  Event(13);
  struct Row {
    double pieces;
    int32_t state;
    int32_t result;
    const char* difference;
  } rows[] = {
      {99, APP_TOLERANCE_WITHIN, 0, "-1"},
      {100, APP_TOLERANCE_AT_TARGET, 0, "0"},
      {110, APP_TOLERANCE_ABOVE, 1, "+10"},
      {90, APP_TOLERANCE_BELOW, 1, "-10"},
  };
  for (const auto& row : rows) {
    // Rows are in pieces and the feed is in grams, so 110 pieces go in as 55 g.
    Feed(row.pieces * 0.5, true);
    Event(32);
  }
  const auto series = app->GetSeries();
  // Asserted before the loop because it indexes the series with the row numbers; a refused sample
  // would otherwise shift the comparison.
  ASSERT_EQ(series.size(), std::size(rows));
  for (size_t i = 0; i < series.size(); ++i) {
    SCOPED_TRACE(rows[i].pieces);
    EXPECT_EQ(series[i].toleranceState, rows[i].state);
    EXPECT_EQ(series[i].resultState, rows[i].result);
    EXPECT_STREQ(series[i].differenceToTarget, rows[i].difference);
    // Number and unit are separate fields, so the signed difference "+10" must not carry the unit
    // itself.
    EXPECT_STREQ(series[i].differenceUnit, "PCS");
  }
  const auto published = Published(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(published.size(), std::size(rows));
  // Index 2 is the sample of 110 pieces. Its published record must carry the same rating and
  // deviation as the stored sample.
  EXPECT_EQ(published[2].record->singleSample.toleranceState, static_cast<uint32_t>(APP_TOLERANCE_ABOVE));
  EXPECT_STREQ(published[2].record->singleSample.deviation, "+10");
}

TEST_F(PieceCounting, ANewTargetShowsTheLastWeightAtOnce) {
  Configure(1, false);
  TargetInPieces();
  // The weight arrives before the log is cleared and nothing is fed after Start, so a record
  // showing 49 can only come from taking over the target. The text searched for is the grams, not
  // the 98 pieces they amount to.
  Feed(49, true);
  m_notices.Clear();
  Start();
  bool refreshed = false;
  for (const auto& record : m_notices.Records())
    refreshed = refreshed || std::string(record.mainValue).find("49") != std::string::npos;
  EXPECT_TRUE(refreshed) << "the record passed on with the target holds the last weight";
}

TEST_F(PieceCounting, ATaredSampleShowsItsContainerAsAWeight) {
  Configure(1, true);
  // Tare and gross are shown in the info unit, so it is fixed to grams here to make their texts
  // predictable.
  EditItem(61104, [](uint8_t* b) { PutAt(b, 100, uint32_t{0}); });  // info unit grams
  Feed(0, true);
  Start();
  Event(13);
  // The net weight of 50 g makes 100 pieces; the gross text is 50 + 20 = 70 g. A container shown
  // in pieces would read 40, which says nothing about what is in it.
  Feed(50, true, 5, 20);  // 100 pieces in a 20 g container
  Event(32);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 1U);
  EXPECT_STREQ(series[0].netText, "100 PCS");
  EXPECT_STREQ(series[0].tareText, "20.00 g");
  EXPECT_STREQ(series[0].grossText, "70.00 g");
  EXPECT_EQ(series[0].pieceCount, 100);
}

TEST_F(PieceCounting, ThePiecesUnitAsTheApplicationUnitIsDefinedBeforeItIsActivated) {
  Configure(1, false);
  // Makes pieces the unit stored in the settings. Start then activates it from there as well, and
  // that path must not run ahead of the definition either.
  EditItem(61104, [](uint8_t* b) { PutAt(b, 96, uint32_t{26}); });
  m_notices.Clear();
  Start();
  ExpectDefinedBeforeActivated();
}

TEST_F(PieceCounting, ARefusedCaptureUnitLeavesTheStateAlone) {
  Configure(1, false);
  Start();
  testing::internal::CaptureStdout();
  // Unit 32 is refused with a log line before anything is switched. Were the state changed first,
  // the application would sit in target capture with no usable unit.
  app->EnterTargetCaptureMode(32, 0);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("unit is invalid, fun: EnterTargetCaptureMode, unit: 32"), std::string::npos) << log;
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
  app->EnterTargetCaptureMode(0, 0);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_TargetCapture);
  app->ExitTargetCaptureMode();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

// The reference screen leaves target capture after the new reference is stored: the
// display returns to pieces, not to the settings' main unit.
TEST_F(PieceCounting, LeavingTargetCaptureShowsPiecesAgain) {
  Configure(1, false);
  Start();
  app->EnterTargetCaptureMode(0, 0);
  // Cleared after entering, so the grams activation of the entry is gone and the calls below
  // belong to leaving alone.
  m_notices.Clear();
  app->ExitTargetCaptureMode();
  const auto calls = m_notices.Calls("SetActivateUnit");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "SetActivateUnit 1 26");
  // Since the log was cleared, this also requires leaving to set the unit's specification again
  // before activating it, which is what brings a newly stored reference into effect.
  ExpectDefinedBeforeActivated();
}

TEST_F(PieceCounting, ASingleCaptureRefusesAWeightFailingItsCheck) {
  Configure(1, false);
  Start();
  Deliver(WeightsTest::Weight(50, true));  // not sealed
  m_notices.Clear();
  // In mode 1 the capture decides at once from the last weight, so the refused weight leaves the
  // state at Ready and never reaches SingleSampling.
  Event(41);
  EXPECT_TRUE(Published(PUB_TYPE_PIECE_SAMPLE).empty());
  EXPECT_TRUE(Raised(131));
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Ready);
}

// Adds the steps shared by the series tests. The statistics are switched on, and the acceptance
// range is off unless a test asks for it.
class PieceSeries : public PieceCounting {
 protected:
  // The order matters: the settings are written before Start reads them, the empty pan is known
  // before the series begins, and event 13 needs the running application.
  void StartSeries(uint16_t range = 0, uint32_t mode = 1) {
    Configure(mode, true, true, range);
    Feed(0, true);
    Start();
    Event(13);
  }
  // Immediate capture: the sample at once.
  void Sample(double pieces) {
    // The capture takes the last weight, so the feed comes before the event. This works only in
    // mode 1; the other modes wait for StableSample.
    Feed(pieces * 0.5, true);
    Event(32);
  }
};

TEST_F(PieceSeries, AcceptanceRangeAroundTheMeanPieceCount) {
  StartSeries(5);
  m_notices.Clear();
  // There is no mean yet to compare with, so the lower limit is one piece and an empty pan is out
  // of range.
  Sample(0);  // the first sample must count a piece
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
  Event(2);
  Sample(100);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  // Five percent of the mean 100 allows 95 to 105, both included. The four cases lie on the limits
  // and one piece outside them.
  struct Case {
    double pieces;
    bool in;
  } cases[] = {{106, false}, {105, true}, {95, true}, {94, false}};
  for (const auto& c : cases) {
    m_notices.Clear();
    Sample(c.pieces);
    if (c.in) {
      EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady) << c.pieces;
      EXPECT_FALSE(Raised(109)) << c.pieces;
      ASSERT_EQ(app->GetSeries().size(), 2U);
      EXPECT_EQ(app->GetSeries()[1].excluded, 0) << c.pieces;
      // Were 105 kept, the mean would be 102.5 and the lower limit 97.375, so the next case, 95,
      // would be refused.
      Event(5);  // the mean goes back to 100
    } else {
      EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange) << c.pieces;
      EXPECT_TRUE(Raised(109)) << c.pieces;
      Event(2);
    }
    ASSERT_EQ(app->GetSeries().size(), 1U);
  }
  // Kept although outside: stored, excluded from the statistics.
  Sample(120);
  // Event 27 keeps the sample that is waiting in OutOfRange, where event 2 above dropped it.
  Event(27);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 2U);
  EXPECT_EQ(series[1].excluded, 1);
  EXPECT_EQ(series[1].pieceCount, 120);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  // Two samples are stored but one counts, so the mean stays at 100; with the excluded one it
  // would be 110.
  EXPECT_EQ(result.statisticsCount, 1);
  EXPECT_STREQ(result.mean, "100.0 PCS");
}

TEST_F(PieceSeries, ThreeSamplesAndTheirResult) {
  // Configure does not touch the field at 232, so this setting is still there after StartSeries.
  EditItem(61104, [](uint8_t* b) { PutAt(b, 232, int32_t{APP_REFERENCE_PIECE_WEIGHT}); });  // measured
  StartSeries(5);
  char lower[30];
  char upper[30];
  // Before the first sample the limits are not taken from a mean: the lower is one piece and the
  // upper the weighing range in pieces, at two pieces to the gram.
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  EXPECT_STREQ(lower, "1.0 PCS");
  double limit = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(limit, 0);
  EXPECT_EQ(std::string(upper), std::to_string(static_cast<int>(limit * 2)) + ".0 PCS");
  Sample(100);
  ASSERT_TRUE(app->getStatisticMinMaxValue(lower, upper));
  // One sample is enough for a mean, so the limits now are 100 less and plus 5 percent.
  EXPECT_STREQ(lower, "95.0 PCS");
  EXPECT_STREQ(upper, "105.0 PCS");
  Sample(102);
  Sample(104);
  const auto samples = Published(PUB_TYPE_TRANSFER_SAMPLE);
  ASSERT_EQ(samples.size(), 3U);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[2].pieceCount, 104);
  // The stored sample keeps the reference it was counted with: the 10 pieces and the 0.5 g from
  // Configure, and the source set above.
  EXPECT_EQ(series[2].referencePieces, 10);
  EXPECT_STREQ(series[2].averagePieceWeight, "0.5");
  EXPECT_EQ(series[2].referenceSource, APP_REFERENCE_PIECE_WEIGHT);
  EditItem(60240, [](uint8_t* b) {
    b[0] = 1;  // printer
    b[2] = 1;  // publish the series result
  });
  // Stands in for the connected devices and reports only kind 1 as present, which the item edited
  // above selects as the printer.
  struct Printer : SYS_DevicePort_I {
    bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
    bool findServiceSetting(uint32_t) override { return false; }
  } printer;
  // The port is handed over as a pointer to a local object, so it is taken back right after the
  // event, before an assertion can leave the test.
  SYS_BusinessPorts::SetDevice(&printer);
  (void)m_publish->Take();
  Event(33);
  SYS_BusinessPorts::SetDevice(nullptr);
  const auto results = Published(PUB_TYPE_PIECE_RESULT);
  ASSERT_EQ(results.size(), 1U);
  // Its printout, as the application built the record.
  EXPECT_TRUE(PrintoutUnits::PublishedWithEachValueItsUnitOnce(PUB_TYPE_PIECE_RESULT, *results[0].record));
  const auto& r = results[0].record->applicationResult;
  EXPECT_EQ(r.resultNumber, 3);
  EXPECT_EQ(r.sampleCount, 3);
  EXPECT_STREQ(r.statistics.sum, "306 PCS");
  EXPECT_STREQ(r.statistics.minimum, "100 PCS");
  EXPECT_STREQ(r.statistics.maximum, "104 PCS");
  EXPECT_STREQ(r.statistics.range, "4 PCS");
  EXPECT_STREQ(r.statistics.average, "102.0 PCS");
  // The deviations from 102 are -2, 0 and 2, their squares add up to 8, and dividing by n - 1 = 2
  // gives 4, whose root is 2.0. Dividing by n would give 1.6. The relative value is 2 / 102 = 1.96
  // percent.
  EXPECT_STREQ(r.statistics.deviation, "2.0 PCS");
  EXPECT_STREQ(r.statistics.relativeDeviation, "1.96 %");
  ASSERT_NE(r.samples, nullptr);
  // The record carries the samples as an untyped pointer, so the cast must name the element type
  // they are stored as. Index 1 is the second sample.
  EXPECT_EQ(static_cast<const ADP_ApplicationSamples_ST*>(r.samples)[1].pieceCount, 102);
}

// A running maximum can't be undone by subtraction. After 20 and then 30 are deleted only 10 is
// left, so the statistics must look through the remaining samples; a kept 30 would hide the new
// 12.
TEST_F(PieceSeries, DeletingTheMaximumSearchesItAgain) {
  StartSeries();
  Sample(10);
  Sample(30);
  Sample(20);
  Event(5);
  Event(5);
  Sample(12);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_STREQ(result.maximum, "12 PCS");
  EXPECT_STREQ(result.minimum, "10 PCS");
  EXPECT_EQ(app->getApplicationResultCounter(), 2U);
}

TEST_F(PieceSeries, AutomaticWithoutZeroTakesAnEmptyPanOnlyFromTheOperator) {
  StartSeries(5, 2);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  // The load changes, the stable weight then counts no piece: not taken.
  Feed(50, true);
  // A change of load alone starts an automatic capture; the stable weight that follows decides
  // whether it is taken.
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  // 0.2 g at 0.5 g a piece is 0.4 and counts no piece, so the automatic capture returns to waiting
  // without storing or asking the operator.
  StableSample(0.2);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  EXPECT_TRUE(app->GetSeries().empty());
  // The operator's capture is taken, and the first sample must count a piece.
  m_notices.Clear();
  // The same weight after an explicit capture is treated as meant, so instead of being skipped
  // quietly it ends in OutOfRange with event 109.
  Event(32);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
  StableSample(0.2);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  EXPECT_TRUE(Raised(109));
}

TEST_F(PieceSeries, ACountedSampleLeftOnThePanHoldsTheSeries) {
  StartSeries(0, 3);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitLoad);
  Feed(50, true);
  StableSample(50);
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
  Feed(50, true);
  // The load differs by only 0.05 g from the one counted, which is not a removal. Taking it as a
  // change would count the same pieces twice.
  Feed(50.05, true);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_AutoWaitUnload);
  EXPECT_EQ(app->GetSeries().size(), 1U);
  // Removed: the load moved by more than the automatic tolerance, and the next capture
  // waits for the module's stability.
  Feed(0, true);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesSampling);
}

// Declared ahead because a pause case uses it before its definition, which stands next to the
// restore tests.
void StoreSeries(uint16_t stored, uint16_t counted, int32_t pieces);

// The last automatic-tare switch the application made: "1" on, "0" off.
std::string LastAutomaticTare(AppTest::NoticeLog& notices) {
  const auto calls = notices.Calls("UpdateAutomaticTareState ");
  // Returns "none" when no switch was made, so a test expecting "0" can tell a missing call from
  // one that switched off.
  return calls.empty() ? "none" : calls.back().substr(std::strlen("UpdateAutomaticTareState "));
}

TEST_F(PieceSeries, PauseInAnyStateSwitchesAutomaticTareOff) {
  for (uint32_t mode : {1u, 3u}) {
    Configure(mode, true, true, 0, "0.5", true);
    Feed(0, true);
    Start();
    // The first pass pauses before the series is started, the second after event 13; resuming at
    // the end of the pass brings the application back for the next one.
    for (const bool started : {false, true}) {
      if (started) Event(13);
      m_notices.Clear();
      Event(35);
      EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused) << mode << started;
      EXPECT_EQ(LastAutomaticTare(m_notices), "0") << mode << started;
      Event(36);
    }
    // A series left open comes back paused at the next Start, so event 34 is sent before the
    // application is dropped.
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(PieceSeries, PauseFromTheCapturingAndWaitingStatesSwitchesAutomaticTareOff) {
  // Each case brings the application into its state through real settings, weights and events. A
  // pause handled separately in each state could miss the switch in one of them, so they are
  // listed one by one.
  struct Case {
    const char* name;
    std::function<void()> reach;
    APP_ApplicationState_E state;
  } cases[] = {
      {"capturing",
       [this] {
         Configure(0, true, true, 0, "0.5", true);
         Feed(0, true);
         Start();
         Event(13);
         // An unstable weight in mode 0 keeps the capture waiting, which holds the application in
         // SeriesSampling for the pause.
         Feed(50, false);
         Event(32);
       },
       APP_ApplicationState_E_SeriesSampling},
      {"out of range",
       [this] {
         Configure(1, true, true, 5, "0.5", true);
         Feed(0, true);
         Start();
         Event(13);
         Sample(0);
       },
       APP_ApplicationState_E_OutOfRange},
      {"waiting for the unload",
       [this] {
         Configure(3, true, true, 0, "0.5", true);
         Feed(0, true);
         Start();
         Event(13);
         Feed(50, true);
         StableSample(50);
       },
       APP_ApplicationState_E_AutoWaitUnload},
      {"full",
       [this] {
         // The stored series must be there before Start, which restores it paused; resuming a
         // series of 999 then leads to SeriesFull.
         StoreSeries(999, 999, 100);
         Configure(1, true, true, 0, "0.5", true);
         Start();
         Event(36);
       },
       APP_ApplicationState_E_SeriesFull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.reach();
    // The assertion inside Start leaves only Start, so a failed activation comes back here with a
    // null app and is caught before it is used.
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->GetState(), c.state);
    m_notices.Clear();
    Event(35);
    EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
    EXPECT_EQ(LastAutomaticTare(m_notices), "0");
    Event(34);
    manager()->Reset();
    app.reset();
  }
}

TEST_F(PieceSeries, ComesBackPausedAfterAPowerCycle) {
  BasicWeighTest::StoreIdentifications(
      [] {
        APP_AppIdentificationsData_ST ids{};
        // The identification starts at P1 and moves on by one with each sample, so three samples
        // carry P1 to P3 and the one waiting is P4.
        BasicWeighTest::SetEntry(ids, 3, "Sample ID", "P1", true, true, false, 1);
        return ids;
      }(),
      61302);
  StartSeries();
  Sample(10);
  Sample(12);
  Sample(14);
  // Copied before the cut so that the profile after the restore can be compared byte by byte.
  const auto profile = app->GetWeighingProfileSettingData();
  manager()->Reset();  // the power cut
  app.reset();
  Start();
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 3U);
  const auto series = app->GetSeries();
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[2].pieceCount, 14);
  EXPECT_STREQ(series[2].ids.entries[3].value, "P3");
  // The identification waiting for the next sample must go on from the restored series; starting
  // again at P1 would give two samples the same value.
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "P4");
  EXPECT_EQ(std::memcmp(app->GetWeighingProfileSettingData().bytes, profile.bytes, sizeof profile.bytes), 0);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  EXPECT_EQ(result.statisticsCount, 3);
  // The statistics are rebuilt from the restored samples: (10 + 12 + 14) / 3 = 12.
  EXPECT_STREQ(result.mean, "12.0 PCS");
  Event(36);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
  // A further sample must add to the restored three, which shows that the series goes on instead
  // of starting anew.
  Sample(16);
  EXPECT_EQ(app->getApplicationResultCounter(), 4U);
}

// A stored series of count samples of the given pieces, as the backup holds it.
void StoreSeries(uint16_t stored, uint16_t counted, int32_t pieces) {
  // The two counts are separate so that a backup can claim more samples than are written. An
  // assertion in here returns from this function only, and the calling test goes on.
  std::vector<ADP_ApplicationSamples_ST> samples(stored);
  for (auto& s : samples) {
    s.weight = WeightsTest::Weight(pieces * 0.5, true);
    s.pieceCount = pieces;
  }
  if (stored > 0) {
    ASSERT_EQ(
        SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51502, samples.data(), 0, stored, sizeof samples[0], false),
        1);
  }
  auto backup = std::make_unique<BALTypes>();
  backup->bytes[0] = 1;
  // The header carries the number the restore believes in, at offset 2; the samples themselves are
  // a separate item.
  PutAt(backup->bytes, 2, counted);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51402, backup.get(), false), 1);
}

TEST_F(PieceSeries, NineHundredNinetyNineEqualSamplesAndTheNextRefused) {
  StoreSeries(999, 999, 100);
  Configure(1, true, true);
  Start();
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  ASSERT_EQ(app->getApplicationResultCounter(), 999U);
  BALApplicationResult result{};
  ASSERT_TRUE(app->getApplicationResult(result));
  // For equal samples the deviation must be exactly zero in the text, so a rounding residue from
  // adding up 999 values may not show.
  EXPECT_STREQ(result.deviation, "0.0 PCS");
  EXPECT_STREQ(result.mean, "100.0 PCS");
  m_notices.Clear();
  Event(36);
  // The limit is already noticed on resuming, not only at the next capture, and event 123 tells
  // the operator.
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesFull);
  EXPECT_TRUE(Raised(123));
  Sample(100);
  EXPECT_EQ(app->getApplicationResultCounter(), 999U);
  // Deleting one sample leaves 998, so there is room again and the series leaves SeriesFull.
  Event(5);
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
}

TEST_F(PieceSeries, AnUnreadableStoredSampleEndsTheRestoreThere) {
  // Two samples are written but the header claims three. Indexes run from 0, so reading fails at
  // sample 2 and the two before it are kept.
  StoreSeries(2, 3, 40);
  Configure(1, true, true);
  testing::internal::CaptureStdout();
  Start();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("backed-up sample 2 not readable, the series keeps 2"), std::string::npos) << log;
  EXPECT_EQ(app->GetState(), APP_ApplicationState_E_Paused);
  EXPECT_EQ(app->getApplicationResultCounter(), 2U);
  EXPECT_EQ(app->GetSeries().size(), 2U);
}

}  // namespace
}  // namespace PiecesTest
