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
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ApplicationSteps.h"
#include "DeviceSteps.h"
#include "JourneyHarness.h"
#include "SettingsSteps.h"

namespace {

using namespace Journeys;

// The lines of the settings printout of that title in the golden of a new balance's
// settings printouts (its title, then what follows the opening block).
std::vector<std::string> GoldenSettingsPrintout(const std::string& title) {
  std::ifstream file(std::string(BELSORA_SOURCE_DIR) +
                     "/tests/lib-business/setprint/golden/fresh-balance-settings.txt");
  std::vector<std::string> lines;
  bool in = false;
  for (std::string line; std::getline(file, line);) {
    if (line == "====") {
      if (in) break;
      continue;
    }
    if (lines.empty() && line == title) in = true;
    if (in) lines.push_back(line);
  }
  return lines;
}

// The settings printout of the page shown, from its print key: after its title and the
// opening block the printer gets the golden's lines, each ended by CR LF.
void PrintsItsSettingsAsTheGoldenHasThem(Screen& screen, const std::function<std::string()>& received,
                                         const std::string& title) {
  const std::vector<std::string> golden = GoldenSettingsPrintout(title);
  ASSERT_GE(golden.size(), 2u) << title;
  std::string body;
  for (size_t i = 1; i < golden.size(); ++i) body += golden[i] + "\r\n";
  const size_t before = received().size();
  const int page = screen.Page();
  ASSERT_TRUE(screen.Press(QStringLiteral("centerButton1")));  // the print key
  const auto got = [&] { return received().substr(before); };
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::string text = got();
        const size_t at = text.find(title + "\r\n");
        return at != std::string::npos && text.find(body, at) != std::string::npos;
      },
      180s))
      << "[" << got() << "]";
  // The printer has it all before the busy page closes: a key pressed meanwhile goes to
  // that page, which takes none.
  EXPECT_TRUE(screen.WaitForPage(page));
}

// Whether the work page shows that weight, and only that, on every update for a while;
// the first other weight it showed.
testing::AssertionResult ShowsSteadily(Screen& screen, const QString& weight, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    const QString shown = screen.Property(QStringLiteral("weightValue"), "text").toString();
    if (shown != weight) return testing::AssertionFailure() << "showed " << shown.toStdString();
    std::this_thread::sleep_for(40ms);
  }
  return testing::AssertionSuccess();
}

// The strategy that the work page's "Adjust" follows is chosen on the activity area; the
// catalogue's weights in the module's range are offered, the choice is kept, and the
// adjustment started from the work page runs with it to its result. The balance adjusted
// reads its steady empty pan 0.00 g until its load changes, 40 g 40.00 g, and totaling
// captures that load as 40.00 g.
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

    ASSERT_TRUE(screen.Press(QStringLiteral("Finish")));
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(Load(0));
    const auto settled = [&](const QString& weight) {
      return WaitUntil([&] {
        return screen.Property(QStringLiteral("weightValue"), "text").toString() == weight &&
               !screen.Property(QStringLiteral("statusIcon46"), "visible").toBool();
      });
    };
    ASSERT_TRUE(settled(QStringLiteral("0.00"))) << screen.Where(QStringLiteral("the empty pan"));
    EXPECT_TRUE(ShowsSteadily(screen, QStringLiteral("0.00"), 15s)) << "the steady empty pan";
    ASSERT_TRUE(Load(40));
    ASSERT_TRUE(settled(QStringLiteral("40.00"))) << screen.Where(QStringLiteral("40 g"));
    EXPECT_TRUE(ShowsSteadily(screen, QStringLiteral("40.00"), 15s)) << "40 g at rest";
    ASSERT_TRUE(ChooseApp(screen, {"Totaling", 28}));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample 1 and add result")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("\u03a3 = 40.00 g"))) << screen.Where(QStringLiteral("the capture"));
  });
}

// The value a details row shows beside its label, the list pushed up as a finger would
// until the row shows.
std::string DetailValue(Screen& screen, const QString& label) {
  for (int drag = 0; drag < 10 && !screen.Sees(label); ++drag) (void)screen.Drag(QPointF(300, 400), QPointF(300, 330));
  return screen.TextBeside(label).toStdString();
}

// The sensitivity test of a new balance uses the factory weight up to the capacity,
// 200 g; it passes on the simulated load and its entry, the newest on the tests history,
// holds its result and the values it measured.
TEST_F(Journey, ASensitivityTestRunsWithItsDefaultWeightAndIsKeptInTheHistory) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")));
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
    ASSERT_TRUE(screen.PressNth(QStringLiteral("Sensitivity"), 0));
    ASSERT_TRUE(screen.WaitForPage(401));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Sensitivity test")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the entry's result"));
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Nominal weight")), "200 g");
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Warning limit")), "± 0.050 %");
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Control limit")), "± 0.100 %");
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Weight")), "200.00 g");
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Weight deviation")), "0.00 g");
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Test point state")), "OK");
    EXPECT_EQ(DetailValue(screen, QStringLiteral("Zero")), "0.00 g");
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
// 0.99820 g/cm3: 10.00 g in air and 8.75 g in the water give 7.98 g/cm3. With a printer
// added and a stick taking CSV files, and the density report's application settings
// switched on, the sample is printed and exported with the liquid it was taken in.
TEST_F(Journey, ADensitySampleInWaterAtTwentyDegreesIsPrintedAndExported) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    const std::string printer = AddedPrinter(screen);
    ASSERT_FALSE(printer.empty());
    ASSERT_FALSE(Plug("stick").empty());
    const std::string stick = StickFolder();
    SetExportToTheStick(screen, QStringLiteral("csv"));
    if (HasFatalFailure()) return;

    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab21")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Density")));
    ASSERT_TRUE(screen.WaitForPage(27));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("20.0 °C")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Distilled water")));
    // The liquid goes into the results with the application settings of the report.
    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Report")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Task information")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Application settings")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(27));

    const QStringList before = ResultFiles(stick);
    const size_t printed = Received(printer).size();
    // Exact readings, each shown before it is accepted: under load an OK could come
    // before the new load settled.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")));
    const auto settled = [&] {
      return WaitUntil([&] { return !screen.Property(QStringLiteral("statusIcon46"), "visible").toBool(); }, 20s);
    };
    ASSERT_TRUE(Load(2));  // the density kit
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Prepare the balance and accept to tare")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample on pan and accept")));
    ASSERT_TRUE(Load(12));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("10.00"))) << screen.Where(QStringLiteral("the sample in air"));
    ASSERT_TRUE(settled()) << screen.Where(QStringLiteral("a stable weight in air"));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample in auxiliary liquid and accept")));
    ASSERT_TRUE(Load(10.75));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("8.75"))) << screen.Where(QStringLiteral("the sample in the liquid"));
    ASSERT_TRUE(settled()) << screen.Where(QStringLiteral("a stable weight in the liquid"));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(434));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("7.98 g/cm3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Distilled water")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("20.0  °C")));
    // The water's density is further down the list: pushed up as a finger would.
    ASSERT_TRUE(screen.Drag(QPointF(300, 400), QPointF(300, 150)));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("0.99820 g/cm3")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Auxiliary liquid density")));

    // Printed at once: the liquid's lines of the application settings, 24 characters
    // each, the density too long for the water's line and put under it.
    const std::string liquid =
        "Liquid:                 \r\n"
        "Distilled water\r\n"
        "           0.99820 g/cm3\r\n";
    const auto printout = [&] { return Received(printer).substr(printed); };
    EXPECT_TRUE(WaitUntil([&] { return printout().find(liquid + "Temperature") != std::string::npos; }, 120s))
        << "[" << printout() << "]";
    const std::string text = printout();
    const size_t temperature = text.find(liquid + "Temperature");
    if (temperature != std::string::npos) {
      const std::string line = text.substr(
          temperature + liquid.size(), text.find("\r\n", temperature + liquid.size()) - temperature - liquid.size());
      EXPECT_NE(line.find(" 20.0 "), std::string::npos) << line;
      EXPECT_NE(text.find("7.98 g/cm3"), std::string::npos);
    }

    // Exported at once: the sample's CSV row with its liquid.
    QString file;
    EXPECT_TRUE(WaitUntil(
        [&] {
          for (const QString& name : ResultFiles(stick))
            if (!before.contains(name) && name.endsWith(QStringLiteral(".csv")))
              file = QString::fromStdString(stick) + QStringLiteral("/QUORBEL PRALDE/Results/") + name;
          return !file.isEmpty() && ReadCsv(file, QLatin1Char('\t')).rows.size() == 2;
        },
        60s))
        << "on the stick: " << ResultFiles(stick).join(QLatin1Char(',')).toStdString();
    const Csv csv = ReadCsv(file, QLatin1Char('\t'));
    EXPECT_TRUE(csv.problem.isEmpty()) << csv.problem.toStdString();
    ASSERT_EQ(csv.rows.size(), 2);
    const auto value = [&](const char* title) {
      const qsizetype at = csv.rows[0].indexOf(QString::fromLatin1(title));
      return at < 0 || at >= csv.rows[1].size() ? QStringLiteral("(no column)") : csv.rows[1][at];
    };
    EXPECT_EQ(value("Auxiliary liquid"), QStringLiteral("Distilled water"));
    EXPECT_EQ(value("Liquid temperature value"), QStringLiteral("20.0"));
    EXPECT_EQ(value("Liquid temperature unit"), QStringLiteral("°C"));
    EXPECT_EQ(value("Auxiliary liquid density value"), QStringLiteral("0.99820"));
    EXPECT_EQ(value("Auxiliary liquid density unit"), QStringLiteral("g/cm3"));
    EXPECT_EQ(value("Density value"), QStringLiteral("7.98"));
  });
}

// The settings printouts of a new balance, printed by touch on a printer added by touch:
// check weighing's with its target of 1000 digits and the sensitivity test's with its
// test point of 200 g, each as the golden written from the printout rules has it.
TEST_F(Journey, TheSettingsPrintoutsOfANewBalanceShowItsDefaults) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    const std::string printer = AddedPrinter(screen);
    ASSERT_FALSE(printer.empty());
    const auto received = [&] { return Received(printer); };

    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab21")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Check\nweighing")));
    ASSERT_TRUE(screen.WaitForPage(26));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen.WaitForPage(435));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("10.00 g")));
    PrintsItsSettingsAsTheGoldenHasThem(screen, received, "CHECK WEIGHING SETTINGS");
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(26));

    ASSERT_TRUE(OpenTheArea(screen, QStringLiteral("tab23")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Sensitivity")));
    ASSERT_TRUE(screen.WaitForPage(35));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen.WaitForPage(115));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("200 g")));
    PrintsItsSettingsAsTheGoldenHasThem(screen, received, "SENSITIVITY TEST - 1 TP");
  });
}

}  // namespace
