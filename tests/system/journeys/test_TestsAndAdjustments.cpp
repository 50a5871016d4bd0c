// A new balance tests and adjusts as it leaves the factory: the external adjustment from
// the work page's quick start with the catalogue's factory weights, a sensitivity test
// with the weight its defaults choose, check weighing aiming at 1000 digits, and a
// density sample in distilled water at 20.0 degrees. On the simulator's module of
// 220 g and d = 0.01 g the factory weights are 10 g, 50 g and 200 g, and the external
// adjustment takes weights from 22 g to 220 g.

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <string>

#include "JourneyHarness.h"

namespace {

using namespace Journeys;

const QString kHandle = QStringLiteral("flyInHandle");

testing::AssertionResult OpenTheArea(Screen& screen, const QString& tab) {
  if (!screen.Press(kHandle)) return testing::AssertionFailure() << "no handle to press";
  if (!screen.WaitForText(QStringLiteral("Applications")))
    return testing::AssertionFailure() << "the area did not open";
  if (!screen.Press(tab)) return testing::AssertionFailure() << "no tab " << tab.toStdString();
  return testing::AssertionSuccess();
}

// How often the program's log files below the root hold the line.
int LoggedTimes(const std::string& root, const std::string& line) {
  int times = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/mnt/data/app-data/logs", ec)) {
    std::ifstream file(entry.path());
    for (std::string text; std::getline(file, text);) times += text.find(line) != std::string::npos ? 1 : 0;
  }
  return times;
}

// The strategy that the work page's "Adjust" follows is chosen on the activity area; the
// catalogue's weights in the module's range are offered, the choice is kept, and the
// adjustment started from the work page runs with it to its result.
TEST_F(Journey, TheExternalAdjustmentFromTheQuickStartKeyRunsWithACatalogueWeight) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab22")));
    // The module offers both adjustments; a new balance adjusts internally.
    ASSERT_TRUE(screen.Press(QStringLiteral("External\n(OFF)")));
    ASSERT_TRUE(screen.WaitForPage(44));
    ASSERT_TRUE(screen.Press(QStringLiteral("External adjustment")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Internal\n(OFF)")));

    // Without a choice of its own the adjustment takes the lightest weight in range.
    ASSERT_TRUE(screen.Press(QStringLiteral("External")));
    ASSERT_TRUE(screen.WaitForPage(41));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Prepare test weight and start")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weight 2")));
    ASSERT_TRUE(screen.WaitForPage(170));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Weight 3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Weight 2")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("Weight 1"))) << "10 g lies below the module's range";
    ASSERT_TRUE(screen.Press(QStringLiteral("Weight 3")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(41));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Weight 3")));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));

    ASSERT_TRUE(screen.Press(QStringLiteral("Adjust")));
    ASSERT_TRUE(screen.WaitForPage(41));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place test weight")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Weight 3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("200 g")));
    // The factory weight has no actual value: it adjusts with its nominal 200 g.
    ASSERT_TRUE(Load(200));
    ASSERT_TRUE(screen.WaitForPage(158, 120s));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Balance adjusted")));
  });
}

// The sensitivity test of a new balance uses the factory weight up to the capacity,
// 200 g; it passes on the simulated load and its entry is on the tests history.
TEST_F(Journey, ASensitivityTestRunsWithItsDefaultWeightAndIsKeptInTheHistory) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab23")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Sensitivity")));
    ASSERT_TRUE(screen.WaitForPage(35));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Prepare test weight and start")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Weight 3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("200 g")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place test weight")));
    ASSERT_TRUE(Load(200));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Empty weighing pan to show result")));
    ASSERT_TRUE(Load(0));
    ASSERT_TRUE(screen.WaitForPage(116));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Finish")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Sensitivity"))) << "the tests tab of the area";
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen.Press(QStringLiteral("History")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Tests history")));
    ASSERT_TRUE(screen.WaitForPage(395));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Sensitivity")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("OK")));
  });
}

// Check weighing aims at 1000 digits of the balance, 10.00 g, and says so in its log
// once.
TEST_F(Journey, CheckWeighingAimsAtAThousandDigits) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab21")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Check\nweighing")));
    ASSERT_TRUE(screen.WaitForPage(26));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("10.00 g")));
  });
  EXPECT_EQ(LoggedTimes(Root(), "Default target weight(1000d) = 10.000000"), 1);
}

// A density sample in distilled water at 20.0 degrees, the water's density of the table,
// 0.99820 g/cm3: 10.00 g in air and 8.75 g in the water give 7.98 g/cm3.
TEST_F(Journey, ADensitySampleIsTakenInWaterAtTwentyDegrees) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab21")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Density")));
    ASSERT_TRUE(screen.WaitForPage(27));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("20.0 °C")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Distilled water")));
    ASSERT_TRUE(Load(2));  // the density kit
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Prepare the balance and accept to tare")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample on pan and accept")));
    ASSERT_TRUE(Load(12));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample in auxiliary liquid and accept")));
    ASSERT_TRUE(Load(10.75));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(434));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("7.98 g/cm3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Distilled water")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("20.0  °C")));
    // The water's density is further down the list: pushed up as a finger would.
    ASSERT_TRUE(screen.Drag(QPointF(300, 400), QPointF(300, 150)));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("0.99820 g/cm3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Auxiliary liquid density")));
  });
}

}  // namespace
