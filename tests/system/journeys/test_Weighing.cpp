// Weighing as its user meets it on the work screen of basic weighing: the preset tare
// typed, switched on and off on its page; a tare cleared on the empty pan.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <thread>

#include "ApplicationSteps.h"
#include "JourneyHarness.h"

namespace {

using namespace Journeys;

// From the work screen's settings key to the preset tare page of the Automation tab.
testing::AssertionResult OpenThePresetTarePage(Screen& screen) {
  if (!screen.Press(QStringLiteral("titleLeftButton"))) return testing::AssertionFailure() << "no settings key";
  if (!screen.WaitForPage(56)) return testing::AssertionFailure() << "no settings page";
  if (!screen.Press(QStringLiteral("Automation"))) return testing::AssertionFailure() << "no Automation tab";
  if (!screen.Press(QStringLiteral("Preset tare"))) return testing::AssertionFailure() << "no preset tare row";
  if (!screen.WaitForText(QStringLiteral("Preset tare in g")))
    return testing::AssertionFailure() << "no preset tare page";
  return testing::AssertionSuccess();
}

// OK on the page and Save on the settings: the work screen again.
testing::AssertionResult Save(Screen& screen) {
  if (!screen.Press(QStringLiteral("OK"))) return testing::AssertionFailure() << "no OK on the page";
  if (!screen.WaitForPage(56)) return testing::AssertionFailure() << "not back on the settings";
  if (!screen.Press(QStringLiteral("Save"))) return testing::AssertionFailure() << "no Save on the settings";
  if (!screen.WaitForPage(24)) return testing::AssertionFailure() << "not back on the work screen";
  return testing::AssertionSuccess();
}

TEST_F(Journey, APresetTareSwitchedOnAndOffOnItsPageTakesAndGivesBackTheNetWeight) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(Load(100.0));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("100.00")));
    // On, with 50 g typed as a user types it: the first digit takes the place of the
    // field's zero.
    ASSERT_TRUE(OpenThePresetTarePage(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    const auto field = [&] { return screen.Property(QStringLiteral("inputText"), "text").toString(); };
    ASSERT_EQ(field(), QStringLiteral("0.00"));
    ASSERT_TRUE(screen.Press(QStringLiteral("5")));
    ASSERT_TRUE(screen.Press(QStringLiteral("0")));
    ASSERT_TRUE(WaitUntil([&] { return field() == QStringLiteral("50"); }, 10s))
        << screen.Where(QStringLiteral("50 typed"));
    ASSERT_TRUE(Save(screen));
    // The work screen offers the preset tare as a key of its value; the key's page
    // applies it.
    ASSERT_TRUE(screen.Press(QStringLiteral("50 g")));
    ASSERT_TRUE(screen.WaitForPage(72));
    ASSERT_TRUE(screen.Press(QStringLiteral("Apply")));
    ASSERT_TRUE(screen.WaitForPage(24));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("50.00"))) << "100 g less the preset tare of 50 g";
    // Off again on the same page.
    ASSERT_TRUE(screen.Press(QStringLiteral("50 g")));
    ASSERT_TRUE(screen.WaitForPage(72));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    // Changed, the page offers to save it.
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(24));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("100.00"))) << "the preset tare cleared at the module";
    EXPECT_FALSE(screen.Sees(QStringLiteral("50.00")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("50 g"))) << "no preset tare key while it is off";
  });
}

// An empty pan tares to zero, as a real module does, and so clears a tare: the tare a
// density run took of its kit and left when it was cancelled, then a container's tare
// each time the tare key is pressed on the emptied pan, and the host's T each time.
TEST_F(Journey, TheTareOnAnEmptyPanClearsTheTareEveryTime) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    const auto shown = [&] { return screen.Property(QStringLiteral("weightValue"), "text").toString(); };
    const auto netMark = [&] { return Drawn(screen, QStringLiteral("statusIcon47")); };
    const auto minusTen = [&] {
      return shown() == QStringLiteral("-10.00") || shown() == QStringLiteral("\u221210.00");
    };
    // Tare pressed: the balance shows 0.00, with or without the net mark.
    const auto tared = [&](bool net) {
      screen.Key(Qt::Key_F11);
      if (WaitUntil([&] { return shown() == QStringLiteral("0.00") && netMark() == net; }, 10s)) return true;
      // A refused tare says so; its user closes the message.
      if (screen.Sees(QStringLiteral("Taring has failed."))) (void)screen.Press(QStringLiteral("OK"));
      return false;
    };

    ASSERT_TRUE(ChooseApp(screen, {"Density", 27}));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Prepare the balance and accept to tare")));
    ASSERT_TRUE(Load(10));  // the density kit
    ASSERT_TRUE(WaitUntil([&] { return shown() == QStringLiteral("10.00"); }))
        << screen.Where(QStringLiteral("the kit"));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample on pan and accept")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Cancel")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Do you really want to cancel the density measurement?")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Start measurement")));
    // The run keeps the tare it took; the kit taken off, its tare shows as the net.
    ASSERT_TRUE(Load(0));
    ASSERT_TRUE(WaitUntil(minusTen)) << screen.Where(QStringLiteral("the empty pan"));
    EXPECT_TRUE(netMark());
    EXPECT_TRUE(tared(false)) << screen.Where(QStringLiteral("the kit's tare cleared on the empty pan"));

    // A container tared, taken off and the empty pan tared, 19 times more.
    int cleared = 0;
    for (int i = 0; i < 19; ++i) {
      const QString before = shown();
      ASSERT_TRUE(Load(10));
      ASSERT_TRUE(WaitUntil([&] {
        return shown() != before && (shown() == QStringLiteral("10.00") || shown() == QStringLiteral("0.00"));
      })) << screen.Where(QStringLiteral("the container"));
      // A tare the last press left is the container's already.
      if (shown() == QStringLiteral("10.00")) {
        ASSERT_TRUE(tared(true)) << screen.Where(QStringLiteral("tared"));
      }
      ASSERT_TRUE(Load(0));
      ASSERT_TRUE(WaitUntil(minusTen)) << screen.Where(QStringLiteral("the container taken off"));
      if (tared(false)) ++cleared;
    }
    EXPECT_EQ(cleared, 19) << "tare presses on the empty pan that cleared the tare";

    // The host's tare on the empty pan, 1.5 s apart: done every time.
    int done = 0;
    QStringList replies;
    for (int i = 0; i < 12; ++i) {
      const QStringList reply = Kvel("T");
      replies << reply.join(QLatin1Char('|'));
      if (!reply.isEmpty() && reply.front().startsWith(QStringLiteral("T S"))) ++done;
      std::this_thread::sleep_for(1500ms);
    }
    EXPECT_EQ(done, 12) << replies.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(shown(), QStringLiteral("0.00"));
    EXPECT_FALSE(netMark());
  });
}

}  // namespace
