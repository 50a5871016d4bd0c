// Weighing as its user meets it on the work screen of basic weighing: the preset tare
// typed, switched on and off on its page.

#include <gtest/gtest.h>

#include <QString>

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

}  // namespace
