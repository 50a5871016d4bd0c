// The balance as it leaves the factory, as its first user meets it: the work page at
// every start, the date, time and language kept over a restart, the information pages.

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyHarness.h"
#include "SandboxRoot.h"
#include "SandboxSeed.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "time/SYS_RealTimeClock_I.h"

namespace {

using namespace Journeys;

constexpr int kStarts = 20;

// The balance's date (its clock, which a test run may start anywhere, not the machine's).
QDate BalanceDate() {
  Utilities::SYS_Clock_ST now{};
  PlatformCore::SYS_RealTimeClock_I::GetClock(now);
  return QDate(now.date.year, now.date.month, now.date.day);
}

// Where the first phase notes that date, for the phase after the restart.
std::string PickedDateNote(const std::string& root) { return root + "/run/journey-date-picked"; }

// How the date format YYYY-MM-DD begins a year after the date read before the date page
// took its own: the page may take the next day when the balance's midnight passes in
// between, and the clock set may pass another midnight before it is read back (the turn
// of a year moves the year too).
QStringList AYearOn(const QDate& before) {
  QStringList starts;
  for (int days = 0; days <= 2; ++days)
    starts << QString::number(before.addDays(days).addYears(1).year()) + QLatin1Char('-');
  starts.removeDuplicates();
  return starts;
}

bool StartsAnyText(const Screen& screen, const QStringList& starts) {
  const QStringList texts = screen.Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
    return std::any_of(starts.begin(), starts.end(), [&](const QString& start) { return t.startsWith(start); });
  });
}

// The work page with its keys, as it must come up at every start.
void ExpectTheWorkPageWithItsKeys(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24, 120s));
  QString why;
  EXPECT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu"), &why); }, 30s))
      << screen.Where(QStringLiteral("the Menu key (") + why + QStringLiteral(")"));
  EXPECT_TRUE(WaitUntil(
      [&] { return !screen.Property(QStringLiteral("titleLeftButton"), "bottomIconSource").toString().isEmpty(); },
      30s))
      << screen.Where(QStringLiteral("the settings mark of the title key"));
}

// At the pace of the real line, as under the run command.
class StartJourney : public Journey {
 protected:
  bool Paced() const override { return true; }
  bool HoldWeights(bool on) {
    return seriallink_test::SimClient::Ok(Sim().Call("hold_weights", on ? "\"on\": true" : "\"on\": false"));
  }
};

// Every other start the module is slow to its first weight: the work page shows before
// it, and its title and keys come with that weight.
TEST_F(StartJourney, TheWorkPageComesUpWithItsKeysAtEveryStart) {
  const bool slowModule = Phase() % 2 == 0;
  ASSERT_TRUE(HoldWeights(slowModule));
  Run([&](Screen& screen) {
    if (slowModule) {
      ASSERT_TRUE(screen.WaitForPage(24, 120s));
      ASSERT_TRUE(HoldWeights(false));
    }
    ExpectTheWorkPageWithItsKeys(screen);
  });
  if (Phase() > 1 || HasFailure()) return;
  for (int start = 2; start <= kStarts && !HasFailure(); ++start) {
    EXPECT_TRUE(RunNextPhase()) << "start " << start;
  }
}

}  // namespace

// The date format, the language and the clock set on the date, time and language page,
// saved without a complaint and still set after a restart; the clock the page set is the
// clock the program reads back.
TEST_F(Journey, TheDateFormatLanguageAndClockSetByTouchStaySetAfterARestart) {
  if (Phase() == 1) {
    QDate picked;
    Run([&](Screen& screen) {
      ASSERT_TRUE(screen.WaitForPage(24, 120s));
      ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Settings")));
      // The date before the pages take theirs (when they open).
      picked = BalanceDate();
      EXPECT_TRUE(TestSupport::ClockStartedAtTheEdge());
      std::ofstream(PickedDateNote(Root())) << picked.toString(Qt::ISODate).toStdString();
      ASSERT_TRUE(screen.Press(QStringLiteral("Date / Time / Language")));
      ASSERT_TRUE(screen.WaitForPage(290));
      ASSERT_TRUE(screen.Press(QStringLiteral("Date format")));
      ASSERT_TRUE(screen.Press(QStringLiteral("YYYY-MM-DD")));
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(290));
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("YYYY-MM-DD")));
      // A year on: the first of the three up keys is the year's.
      ASSERT_TRUE(screen.Press(QStringLiteral("Date")));
      ASSERT_TRUE(screen.WaitForPage(291));
      ASSERT_TRUE(screen.PressNth(QStringLiteral("\u25B2"), 0));
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(290));
      ASSERT_TRUE(screen.Press(QStringLiteral("System language")));
      ASSERT_TRUE(screen.WaitForPage(293));
      ASSERT_TRUE(screen.Press(QStringLiteral("Deutsch")));
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(290));
      // The page speaks the language chosen at once; the save is the German key.
      ASSERT_TRUE(screen.Press(QStringLiteral("Speichern")));
      // Saved: the settings list in German, and no complaint on the way.
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Datum / Uhrzeit / Sprache")));
      EXPECT_FALSE(screen.Sees(QStringLiteral("The settings could not be saved.")));
      EXPECT_FALSE(screen.Sees(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")));
      screen.Key(Qt::Key_Home);
      ASSERT_TRUE(screen.WaitForPage(24));
      // The status bar reads the clock the page set, in the format chosen.
      EXPECT_TRUE(WaitUntil([&] { return StartsAnyText(screen, AYearOn(picked)); }, 10s))
          << screen.Where(QStringLiteral("the clock a year on"));
    });
    EXPECT_TRUE(RunNextPhase());
    return;
  }
  std::string note;
  std::ifstream(PickedDateNote(Root())) >> note;
  const QDate picked = QDate::fromString(QString::fromStdString(note), Qt::ISODate);
  ASSERT_TRUE(picked.isValid()) << "the first phase noted no date";
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    EXPECT_TRUE(WaitUntil([&] { return StartsAnyText(screen, AYearOn(picked)); }, 10s))
        << screen.Where(QStringLiteral("the clock a year on after the restart"));
    ASSERT_TRUE(screen.Press(QStringLiteral("Menü")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Einstellungen")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Datum / Uhrzeit / Sprache")));
    ASSERT_TRUE(screen.WaitForPage(290));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Deutsch")));
    ASSERT_TRUE(screen.ScrollTo(QStringLiteral("Datumsformat")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("YYYY-MM-DD")));
  });
}

// The information pages of a new balance: the module's versions on the balance
// information and the licence texts behind its row.
TEST_F(Journey, TheInformationPagesShowTheModulesVersionsAndTheLicenceTexts) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Information")));
    ASSERT_TRUE(screen.WaitForPage(55));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("1.2.3.4"))) << "the load cell's version";
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("2.0.7"))) << "the levelling module's version";
    EXPECT_TRUE(screen.WaitForText(QString::fromLatin1(DevTools::kFactoryBalanceType) + QLatin1Char('-') +
                                   QString::fromLatin1(DevTools::kFactorySerialNumber)))
        << "the balance id";
    EXPECT_FALSE(screen.Sees(QStringLiteral("Not available")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Licensing information")));
    ASSERT_TRUE(screen.WaitForPage(551));
    EXPECT_TRUE(WaitUntil(
        [&] {
          const QStringList texts = screen.Texts();
          return std::any_of(texts.begin(), texts.end(),
                             [](const QString& t) { return t.contains(QStringLiteral("Open-source components")); });
        },
        30s))
        << screen.Where(QStringLiteral("the licence texts"));
    EXPECT_FALSE(screen.Sees(QStringLiteral("0 / 0")));
  });
}

// Every application a production module allows is offered: the list the activity area
// shows its tiles from, in its order.
TEST_F(Journey, ANewBalanceOffersEveryApplication) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    const std::vector<int> offered = OnGui([] {
      std::vector<BalanceBusiness::APP_ApplicationType_E> list;
      std::vector<int> types;
      auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
      if (settings != nullptr && settings->GetSelectableApplications(list))
        for (const auto type : list) types.push_back(static_cast<int>(type));
      return types;
    });
    // Basic weighing, piece counting, check weighing, dynamic weighing, formulation,
    // totaling, back weighing, density and differential weighing.
    EXPECT_EQ(offered, (std::vector<int>{0, 1, 11, 4, 3, 19, 26, 7, 9}));
  });
}

// The run command's restart: belsora started by the balance, as scripts/run starts it,
// ends for a restart (exit code 1, as the OK after an import, a restore or a reset gives
// it); the restart service hands the restart to the balance, which starts belsora again
// on the same root, and again after that run asks for its restart; the log tells of no
// failed restart.
TEST(RunCommandBalance, ARestartTheProgramAsksForStartsItAgainOnTheSameRoot) {
  const std::string root = std::getenv("BELSORA_ROOT");
  const std::string probe = root + "/restart-probe.qml";
  std::ofstream(probe) << "import QtQuick\nQtObject { Component.onCompleted: Qt.exit(1) }\n";
  ::setenv("BELSORA_TEST_QML", probe.c_str(), 1);
  const std::string program = BELSORA_PROGRAM;
  FactoryBalance balance;
  const std::string failed =
      balance.Start(program.substr(0, program.rfind('/')), FreePort(), false, {program, "-frameless"});
  ASSERT_TRUE(failed.empty()) << failed;
  const auto pid = [](const std::string& line) {
    return line.find("\"program\": \"started\"") == std::string::npos ? std::string()
                                                                      : line.substr(line.find("\"pid\""));
  };
  const std::string first = balance.NextLine(60s);
  ASSERT_FALSE(pid(first).empty()) << first;
  const std::string second = balance.NextLine(240s);
  ASSERT_FALSE(pid(second).empty()) << "no second start: " << second;
  EXPECT_NE(pid(first), pid(second));
  // The second run went the whole way too: it asked for the next restart.
  const std::string third = balance.NextLine(240s);
  EXPECT_FALSE(pid(third).empty()) << "no third start: " << third;
  balance.Stop();
  ::unsetenv("BELSORA_TEST_QML");
  std::stringstream log;
  log << std::ifstream(root + "/run/belsora.log").rdbuf();
  const std::string text = log.str();
  size_t starts = 0;
  for (size_t at = text.find("app start up"); at != std::string::npos; at = text.find("app start up", at + 1)) ++starts;
  EXPECT_GE(starts, 2u) << text.substr(0, 4000);
  EXPECT_EQ(text.find("Reboot failed"), std::string::npos) << text.substr(0, 4000);
}
