// The work screens as their user meets them while a procedure runs and the load changes:
// the adjustments and routine tests started from their tiles, the weight field and the
// title showing what the procedure asks at each step, their results and history entries;
// over- and underload and no weight on the weighing screen, never with a number from
// before; every application chosen by its tile and a sample or series carried to its
// result page by touch, the values there compared with the loads placed.

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ApplicationSteps.h"
#include "JourneyHarness.h"
#include "SettingsSteps.h"

namespace {

using namespace Journeys;

struct RoutineTest {
  const char* tile;
  int page;
  int resultPage;
  const char* entry;    // its kind as the tests history lists it
  const char* details;  // the title of its entry's details
  int placements;       // how often a new balance's test places its weight
};

// The internal adjustment from its tile: at each of its steps the weight field gives way
// to the adjustment's (empty) request, the title counts the steps; its result page and,
// after the balance was switched off and on (the result page's Finish leads nowhere yet),
// the adjustment history's entry show the run.
TEST_F(Journey, TheInternalAdjustmentShowsItsStepsInPlaceOfTheWeightAndItsResultInTheHistory) {
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      ASSERT_TRUE(Weighing(screen));
      // Slow enough that a person sees each step.
      ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_timing", "\"adjust_step_ms\": 1500")));
      ASSERT_TRUE(ChooseTile(screen, 22, QStringLiteral("Internal")));
      ASSERT_TRUE(screen.WaitForPage(39));
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Start adjustment")));
      EXPECT_TRUE(Drawn(screen, QStringLiteral("weightValue"))) << screen.Where(QStringLiteral("the weight before"));
      ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Adjustment ongoing, please wait..."), 30s));
      EXPECT_TRUE(WaitUntil(
          [&] { return screen.Sees(QStringLiteral("Step 1/3")) || screen.Sees(QStringLiteral("Step 2/3")); }, 10s))
          << screen.Where(QStringLiteral("the step in the title"));
      // The adjustment's request stands in the field: no digits, no unit.
      EXPECT_FALSE(Drawn(screen, QStringLiteral("weightValue"))) << screen.Where(QStringLiteral("the weight gave way"));
      EXPECT_TRUE(Drawn(screen, QStringLiteral("weightRequest")));
      EXPECT_FALSE(Drawn(screen, QStringLiteral("weightUnit")));
      ASSERT_TRUE(screen.WaitForPage(156, 120s));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed")));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Balance adjusted")));
    });
    ASSERT_TRUE(RunNextPhase());
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_TRUE(HistoryEntry(screen, QStringLiteral("Adjustments history"), 394, QStringLiteral("Internal"), 400));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Internal adjustment"))) << screen.Where(QStringLiteral("the kind"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the result"));
  });
}

// Each routine test from its tile: the title names the test weight of each step, the
// weight field shows the live load that the user places, the test goes on to its result;
// the tests history's entry shows the run after a restart.
void PrintTo(const RoutineTest& test, std::ostream* out) { *out << test.entry; }

class RoutineTestJourney : public Journey, public testing::WithParamInterface<RoutineTest> {};

TEST_P(RoutineTestJourney, RunsByTheWeightsItNamesToItsResultAndHistory) {
  const RoutineTest& test = GetParam();
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      ASSERT_TRUE(Weighing(screen));
      ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")));
      ASSERT_TRUE(ChooseTile(screen, 23, QString::fromUtf8(test.tile)));
      ASSERT_TRUE(screen.WaitForPage(test.page));
      ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s))
          << screen.Where(QStringLiteral("the test's Start"));
      ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
      Procedure seen;
      ASSERT_TRUE(RunProcedure(
          screen, [&](double g) { return Load(g); }, test.resultPage, false, seen));
      EXPECT_EQ(seen.placed, test.placements);
      EXPECT_EQ(seen.shown, seen.placed) << "the live weight and the weight asked for at each placement";
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the result page"));
    });
    ASSERT_TRUE(RunNextPhase());
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_TRUE(HistoryEntry(screen, QStringLiteral("Tests history"), 395, QString::fromUtf8(test.entry), 401));
    EXPECT_TRUE(screen.WaitForText(QString::fromUtf8(test.details))) << screen.Where(QStringLiteral("the kind"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the result"));
  });
}

INSTANTIATE_TEST_SUITE_P(Journeys, RoutineTestJourney,
                         testing::Values(RoutineTest{"Sensitivity", 35, 116, "Sensitivity", "Sensitivity test", 1},
                                         RoutineTest{"Repeat-\nability", 33, 118, "Repeatability", "Repeatability test",
                                                     10},
                                         RoutineTest{"Eccentricity", 34, 123, "Eccentricity", "Eccentricity test", 5}),
                         [](const testing::TestParamInfo<RoutineTest>& info) { return std::string(info.param.entry); });

// The external adjustment, switched on as the adjustment strategy from its tile: at the
// step that asks for the test weight the title names it and the weight field shows the
// live weight the user places, as a routine test's does; the adjustment history's entry
// shows the run after a restart.
TEST_F(Journey, TheExternalAdjustmentShowsTheWeightPlacedForItAndReachesItsResultAndHistory) {
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      ASSERT_TRUE(Weighing(screen));
      ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")));
      ASSERT_TRUE(ChooseTile(screen, 22, QStringLiteral("External\n(OFF)")));
      ASSERT_TRUE(screen.WaitForPage(44));
      ASSERT_TRUE(screen.Press(QStringLiteral("External adjustment")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
      // Back on the area's adjustments, the internal one now off.
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Internal\n(OFF)")));
      ASSERT_TRUE(screen.Press(QStringLiteral("External")));
      ASSERT_TRUE(screen.WaitForPage(41));
      ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s))
          << screen.Where(QStringLiteral("the adjustment's Start"));
      ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
      Procedure seen;
      ASSERT_TRUE(RunProcedure(
          screen, [&](double g) { return Load(g); }, 158, true, seen));
      EXPECT_GT(seen.placed, 0);
      EXPECT_EQ(seen.shown, seen.placed) << "the live weight at each placement";
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the result page"));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Balance adjusted")));
    });
    ASSERT_TRUE(RunNextPhase());
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_TRUE(HistoryEntry(screen, QStringLiteral("Adjustments history"), 394, QStringLiteral("External"), 400));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("External adjustment"))) << screen.Where(QStringLiteral("the kind"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the result"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Balance adjusted")));
  });
}

// ---------------------------------------------------------------- the applications

// The applications' journeys: a formulation's first component placed.
class Application : public ApplicationJourney {
 protected:
  // Formulation started from its tile, its first component of 5 g on the pan.
  testing::AssertionResult FirstComponentPlaced(Screen& screen) {
    if (auto up = Weighing(screen); !up) return up;
    if (auto quiet = Quiet(); !quiet) return quiet;
    if (auto chosen = ChooseApp(screen, {"Formula-\ntion", 29}); !chosen) return chosen;
    if (!screen.Press(QStringLiteral("Start"))) return testing::AssertionFailure() << "no Start";
    if (!screen.WaitForText(QStringLiteral("Place sample 1 and add result")))
      return testing::AssertionFailure() << "no first component asked for";
    return Place(screen, 5, QStringLiteral("5.00"));
  }
  // Differential weighing chosen by its tile, set to one sample with one back-weighing,
  // and that sample weighed: its initial weight, then the treated sample's final weight.
  testing::AssertionResult DifferentialSample(Screen& screen, double initial, double final) {
    const auto fail = [&](const char* step) {
      return testing::AssertionFailure() << screen.Where(QString::fromLatin1(step));
    };
    if (auto up = Weighing(screen); !up) return up;
    if (auto quiet = Quiet(); !quiet) return quiet;
    if (auto chosen = ChooseApp(screen, {"Differential\nweighing", 511}); !chosen) return chosen;
    if (!screen.Press(QStringLiteral("titleLeftButton")) || !screen.Press(QStringLiteral("Samples")) ||
        !KeyIn(screen, QStringLiteral("1")) || !screen.Press(QStringLiteral("OK")))
      return fail("one sample set");
    if (!screen.Press(QStringLiteral("Back-weighings")) || !screen.Press(QStringLiteral("1 per sample")) ||
        !screen.Press(QStringLiteral("OK")) || !screen.Press(QStringLiteral("Save")))
      return fail("one back-weighing set");
    if (!screen.WaitForPage(511) || !screen.WaitForText(QStringLiteral("1 sample"))) return fail("the series set");
    if (!screen.Press(QStringLiteral("Start")) || !screen.WaitForText(QStringLiteral("Place sample 1 and accept")))
      return fail("the series started");
    if (auto placed = Place(screen, initial, Grams(initial)); !placed) return placed;
    if (!screen.Press(QStringLiteral("OK")) || !screen.WaitForText(QStringLiteral("Remove sample and proceed")))
      return fail("the initial weight taken");
    if (!screen.Press(QStringLiteral("Next")) || !screen.WaitForText(QStringLiteral("Initial weighings completed")) ||
        !screen.Press(QStringLiteral("OK")))
      return fail("the initial weighings completed");
    if (!screen.WaitForText(QStringLiteral("Place treated sample 1 and accept"))) return fail("the treated sample");
    if (auto placed = Place(screen, final, Grams(final)); !placed) return placed;
    if (!screen.Press(QStringLiteral("OK"))) return fail("the final weight taken");
    return testing::AssertionSuccess();
  }
};

// Basic weighing: a series of one sample with its statistics, its result on the overview's
// samples tab. Back on the work page with the load tared, the net mark opens the weighing
// value status, which lists the net weight and has none of the overview's tabs.
TEST_F(Application, BasicWeighingCarriesASampleToItsResult) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(SeriesOn(screen, 24, true));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample and add result")));
    ASSERT_TRUE(Place(screen, 12.34, QStringLiteral("12.34")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place next sample and add result")));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(99));
    EXPECT_TRUE(screen.WaitForText(Grams(12.34))) << screen.Where(QStringLiteral("the sample's weight"));
    EXPECT_TRUE(screen.CanPress(QStringLiteral("Statistics"))) << screen.Where(QStringLiteral("the overview's tabs"));

    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(24));
    screen.Key(Qt::Key_F11);                                    // tare
    ASSERT_TRUE(screen.Press(QStringLiteral("statusIcon47")));  // the net mark
    ASSERT_TRUE(screen.WaitForPage(359));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Weighing value status")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Net weight")));
    EXPECT_TRUE(NowhereShown(screen, QStringLiteral("Samples")) && NowhereShown(screen, QStringLiteral("Statistics")))
        << screen.Where(QStringLiteral("the overview's tabs left"));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    EXPECT_TRUE(screen.WaitForPage(24));
  });
}

// Piece counting: a reference of 10 pieces from the weight of 10 on the pan, then a count
// of the pieces a heavier load holds.
TEST_F(Application, PieceCountingCountsByAReferenceOfTenPieces) {
  constexpr double kTen = 25.0;  // ten pieces of 2.5 g
  constexpr double kLoad = 50.0;
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(ChooseApp(screen, {"Counting", 25}));
    ASSERT_TRUE(screen.Press(QStringLiteral("Reference")));
    ASSERT_TRUE(screen.WaitForPage(43));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleCenterLeft")));
    ASSERT_TRUE(screen.WaitForPage(414));
    ASSERT_TRUE(KeyIn(screen, QStringLiteral("10")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(43));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("10 PCS")));
    ASSERT_TRUE(Place(screen, kTen, QStringLiteral("25.00")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(25));
    // The average piece weight: the load over ten, with the unit's decimals and two more.
    EXPECT_TRUE(screen.WaitForText(QString::number(kTen / 10, 'f', 4) + QStringLiteral(" g")))
        << screen.Where(QStringLiteral("the reference"));
    ASSERT_TRUE(SeriesOn(screen, 25));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    const QString pieces = QString::number(qRound(kLoad / (kTen / 10)));
    ASSERT_TRUE(Place(screen, kLoad, pieces));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place next sample and add result")));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(99));
    EXPECT_TRUE(screen.WaitForText(pieces + QStringLiteral(" PCS"))) << screen.Where(QStringLiteral("the count"));
  });
}

// Check weighing: a target of 100 g with 5 g either side set on its settings page, a
// sample in tolerance on the overview of check weighing.
TEST_F(Application, CheckWeighingRatesASampleAgainstTheTargetSetOnItsSettings) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(ChooseApp(screen, {"Check\nweighing", 26}));
    ASSERT_TRUE(CheckWeighingTarget(screen));
    ASSERT_TRUE(SeriesOn(screen, 26));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(Place(screen, 101, QStringLiteral("101.00")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Value in tolerance"))) << screen.Where(QStringLiteral("the rating"));
    // The rating stays in the coaching line.
    ASSERT_TRUE(Captured(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(100));
    EXPECT_TRUE(screen.WaitForText(Grams(101))) << screen.Where(QStringLiteral("the sample"));
  });
}

// Totaling: two samples and their sum.
TEST_F(Application, TotalingSumsTwoSamples) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(TotalOfTwo(screen, 10, 25));
    EXPECT_TRUE(screen.WaitForText(Grams(10)));
    EXPECT_TRUE(screen.WaitForText(Grams(25)));
    ASSERT_TRUE(screen.Press(QStringLiteral("Summary")));
    EXPECT_TRUE(screen.WaitForText(Grams(10 + 25))) << screen.Where(QStringLiteral("the sum"));
  });
}

// Formulation: two components weighed into one container, each its own net weight.
TEST_F(Application, FormulationWeighsTwoComponents) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(FirstComponentPlaced(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample 2 and add result")));
    // The second component goes on top of the first: 12 g in all.
    ASSERT_TRUE(Place(screen, 12, QStringLiteral("7.00")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("\u03a3 = ") + Grams(12)));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(101));
    EXPECT_TRUE(screen.WaitForText(Grams(5)));
    EXPECT_TRUE(screen.WaitForText(Grams(12 - 5)));
    ASSERT_TRUE(screen.Press(QStringLiteral("Summary")));
    EXPECT_TRUE(screen.WaitForText(Grams(12))) << screen.Where(QStringLiteral("the total"));
  });
}

// A tap on the weight opens the profile selection, except while formulation captures a
// component: the capture waits for a stable weight and the tap opens nothing; once the
// component is taken the tap leads to the profiles again.
TEST_F(Application, DuringAFormulationCaptureATapOnTheWeightOpensNoProfiles) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(FirstComponentPlaced(screen));
    // The weight swings once the key is pressed: the capture waits.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": true")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Capturing weight...")));
    // The field shows that it waits where the digits stood.
    ASSERT_TRUE(screen.Press(QStringLiteral("busyIndicator")));
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() != 29; }, 3s))
        << screen.Where(QStringLiteral("the tap during the capture"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Capturing weight...")));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": false")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample 2 and add result")));
    ASSERT_TRUE(screen.Press(QStringLiteral("weightValue")));
    EXPECT_TRUE(screen.WaitForPage(66)) << "the profile selection once the capture ended";
  });
}

// Density of a solid in distilled water: weighed in air and in the liquid.
TEST_F(Application, DensityOfASolidWithTheAuxiliaryLiquid) {
  constexpr double kHolder = 5.0;  // the density kit's sample holder, tared in the preparation
  constexpr double kAir = 10.0;
  constexpr double kLiquid = 6.2;
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(ChooseApp(screen, {"Density", 27}));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Prepare the balance and accept to tare")));
    ASSERT_TRUE(Place(screen, kHolder, QStringLiteral("5.00")));
    ASSERT_TRUE(PressFor(screen, QStringLiteral("OK"), QStringLiteral("Place sample on pan and accept")));
    ASSERT_TRUE(Place(screen, kHolder + kAir, QStringLiteral("10.00")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample in auxiliary liquid and accept")));
    ASSERT_TRUE(Place(screen, kHolder + kLiquid, QStringLiteral("6.20")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(434));
    EXPECT_TRUE(screen.WaitForText(Grams(kAir)));
    EXPECT_TRUE(screen.WaitForText(Grams(kLiquid)));
    // Distilled water between 10 and 30.9 degrees from its table, outside it 0.9982; air
    // 0.0012 g/cm3: the volume with five decimals, the density with the result's.
    const QStringList texts = screen.Texts();
    const qsizetype at = texts.indexOf(QStringLiteral("Temperature"));
    ASSERT_GE(at, 0) << screen.Where(QStringLiteral("the temperature"));
    const double temperature = texts.value(at + 1).section(QLatin1Char(' '), 0, 0).toDouble();
    ASSERT_TRUE(temperature < 10.0 || qFuzzyCompare(temperature, 20.0)) << "a water density outside this test's table";
    const double water = 0.9982;
    const double air = 0.0012;
    EXPECT_TRUE(
        screen.Sees(QString::number(0.99985 * (kAir - kLiquid) / (water - air), 'f', 5) + QStringLiteral(" cm3")))
        << screen.Where(QStringLiteral("the volume"));
    const qsizetype d = texts.indexOf(QStringLiteral("Density"));
    ASSERT_GE(d, 0);
    const QString shown = texts.value(d + 1).section(QLatin1Char(' '), 0, 0);
    const int decimals = shown.contains(QLatin1Char('.')) ? static_cast<int>(shown.size() - shown.indexOf('.') - 1) : 0;
    const double density = kAir / (kAir - kLiquid) * (water - air) + air;
    EXPECT_EQ(shown, QString::number(density, 'f', decimals)) << screen.Where(QStringLiteral("the density"));
  });
}

// Dynamic weighing: a measurement over its duration, the mean of the load.
TEST_F(Application, DynamicWeighingMeasuresTheLoad) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(ChooseApp(screen, {"Dynamic\nweighing", 30}));
    ASSERT_TRUE(Place(screen, 15.5, QStringLiteral("15.50")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForPage(32, 60s));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("End result")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("15.50"))) << screen.Where(QStringLiteral("the result"));
  });
}

// Differential weighing of one sample: its initial and final weight and their difference.
TEST_F(Application, DifferentialWeighingTakesAnInitialAndAFinalWeight) {
  constexpr double kInitial = 20.0;
  constexpr double kFinal = 19.5;
  Run([&](Screen& screen) {
    ASSERT_TRUE(DifferentialSample(screen, kInitial, kFinal));
    // Both columns and the difference in the title: the final weight less the initial.
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("\u03b4  = ") + Grams(kFinal - kInitial)))
        << screen.Where(QStringLiteral("the difference"));
    EXPECT_TRUE(screen.Sees(Grams(kInitial)));
    EXPECT_TRUE(screen.Sees(Grams(kFinal)));
    // The difference in the title opens the sample's result.
    ASSERT_TRUE(screen.Press(QStringLiteral("titleCenterRight")));
    ASSERT_TRUE(screen.WaitForPage(527)) << screen.Where(QStringLiteral("the result"));
    EXPECT_TRUE(screen.WaitForText(Grams(kFinal - kInitial))) << screen.Where(QStringLiteral("the difference"));
    EXPECT_TRUE(screen.Sees(Grams(kInitial))) << screen.Where(QStringLiteral("the initial weight"));
  });
}

// The results key of a differential weighing series, which has no series switch of its
// own: the result overview of the series with its sample, the sample's details and back.
TEST_F(Application, DifferentialWeighingsResultsKeyOpensTheSeriesAndASamplesDetails) {
  constexpr double kInitial = 20.0;
  constexpr double kFinal = 19.5;
  const QString difference = QStringLiteral("\u03b4 = ") + Grams(kFinal - kInitial);
  Run([&](Screen& screen) {
    ASSERT_TRUE(DifferentialSample(screen, kInitial, kFinal));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("\u03b4  = ") + Grams(kFinal - kInitial)))
        << screen.Where(QStringLiteral("the difference"));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(520)) << screen.Where(QStringLiteral("the result overview"));
    // The sample waits to be taken off the pan: none of one completed yet.
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("0/1 completed"))) << screen.Where(QStringLiteral("the count"));
    ASSERT_TRUE(screen.WaitForText(difference)) << screen.Where(QStringLiteral("the sample's difference"));
    ASSERT_TRUE(screen.Press(difference));
    ASSERT_TRUE(screen.WaitForPage(521)) << screen.Where(QStringLiteral("the sample's details"));
    EXPECT_TRUE(screen.WaitForText(Grams(kFinal - kInitial))) << screen.Where(QStringLiteral("the difference"));
    EXPECT_TRUE(screen.Sees(Grams(kInitial))) << screen.Where(QStringLiteral("the initial weight"));
    EXPECT_TRUE(screen.ScrollTo(Grams(kFinal))) << screen.Where(QStringLiteral("the final weight"));
    ASSERT_TRUE(screen.Press(QStringLiteral("topButton")));
    ASSERT_TRUE(screen.WaitForPage(520)) << screen.Where(QStringLiteral("back on the overview"));
    EXPECT_TRUE(screen.WaitForText(difference));
  });
}

// Differential weighing's settings while its series holds a sample: the items the series
// locks are drawn inactive (grey), are not offered for a press, and a tap on one leaves
// the page as it is.
TEST_F(Application, DifferentialWeighingsSettingsDrawTheItemsASeriesLocksInactive) {
  const QColor inactive(QStringLiteral("#A3ACBD"));
  Run([&](Screen& screen) {
    ASSERT_TRUE(DifferentialSample(screen, 20.0, 19.5));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("\u03b4  = ") + Grams(-0.5)));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen.WaitForPage(510));
    const struct {
      const char* label;
      int page;  // what it opens while no series holds it
    } rows[] = {{"Samples", 515}, {"Difference unit", 512}, {"Unit", 57}};
    for (const auto& item : rows) {
      const QString row = QString::fromLatin1(item.label);
      ASSERT_TRUE(screen.ScrollTo(row)) << screen.Where(row);
      EXPECT_EQ(screen.PropertyBeside(row, QStringLiteral("primaryText"), "color").value<QColor>(), inactive)
          << screen.Where(row + QStringLiteral(" drawn inactive"));
      QString why;
      EXPECT_FALSE(screen.CanPress(row, &why)) << screen.Where(row + QStringLiteral(" offered for a press"));
      EXPECT_TRUE(why.contains(QStringLiteral("not pressable"))) << why.toStdString();
      const std::optional<QPointF> at = screen.PlaceOf(row);
      ASSERT_TRUE(at) << screen.Where(row);
      screen.TapAt(*at);
      EXPECT_FALSE(WaitUntil([&] { return screen.Page() == item.page; }, 2s))
          << screen.Where(row + QStringLiteral(" opened its page"));
      EXPECT_EQ(screen.Page(), 510);
    }
  });
}

// Back weighing with a tare container: the container tared, the sample's initial and
// final weight and the difference on the result page.
TEST_F(Application, BackWeighingTaresTheContainerAndTakesInitialAndFinalWeight) {
  constexpr double kContainer = 30.0;
  constexpr double kInitial = 42.5;  // with the container
  constexpr double kFinal = 41.0;
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(ChooseApp(screen, {"Back-\nweighing", 31}));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Tare container")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(31));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place tare container")));
    ASSERT_TRUE(Load(kContainer));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample and accept"), 30s))
        << screen.Where(QStringLiteral("the container tared"));
    ASSERT_TRUE(Place(screen, kInitial, Grams(kInitial - kContainer)));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place treated sample and accept")));
    ASSERT_TRUE(Place(screen, kFinal, Grams(kFinal - kContainer)));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("\u03b4 = ") + Grams(kFinal - kInitial)));
    ASSERT_TRUE(screen.Press(QStringLiteral("Complete")));
    ASSERT_TRUE(screen.WaitForPage(449));
    EXPECT_TRUE(screen.WaitForText(Grams(kFinal - kInitial))) << screen.Where(QStringLiteral("the difference"));
    EXPECT_TRUE(screen.Sees(Grams(kInitial - kContainer))) << screen.Where(QStringLiteral("the initial weight"));
  });
}

// Over- and underload and no weight on the weighing screen of a 220 g balance: the
// panel shows its mark in place of the digits, never the weight from before.
TEST_F(Journey, OverAndUnderloadAndNoWeightShowTheirMarkNeverAnOldNumber) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Load(10.98));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("10.98")));
    const struct {
      const char* what;
      double grams;
      const char* status;  // the module's status forced, or none
      const char* mark;
    } steps[] = {
        {"overload", 250, nullptr, "overloadMark"},
        {"underload", -10, nullptr, "underloadMark"},
        {"no weight", 10.98, "7", "noWeightMark"},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      if (step.status != nullptr) {
        ASSERT_TRUE(
            seriallink_test::SimClient::Ok(Sim().Call("set_status", std::string("\"status\": ") + step.status)));
      } else {
        ASSERT_TRUE(Load(step.grams));
      }
      EXPECT_TRUE(WaitUntil([&] { return Drawn(screen, QString::fromLatin1(step.mark)); }, 30s))
          << screen.Where(QStringLiteral("the mark of the %1").arg(QString::fromLatin1(step.what)));
      EXPECT_FALSE(Drawn(screen, QStringLiteral("weightValue"))) << screen.Where(QStringLiteral("no digits"));
      EXPECT_TRUE(NowhereShown(screen, QStringLiteral("10.98")));
    }
    // A valid weight again shows its digits.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_status", "\"status\": \"none\"")));
    ASSERT_TRUE(Load(12.5));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("12.50"))) << screen.Where(QStringLiteral("the weight back"));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("noWeightMark")));
  });
}

}  // namespace
