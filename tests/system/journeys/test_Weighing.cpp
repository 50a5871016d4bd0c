// Weighing as its user meets it on the work screen of basic weighing: the preset tare
// switched on and off on its page.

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
    // On, with 10 g.
    ASSERT_TRUE(OpenThePresetTarePage(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    // The field holds the value before: emptied key by key, then typed.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(screen.Press(QStringLiteral("deleteKey")));
    ASSERT_TRUE(screen.Press(QStringLiteral("1")));
    ASSERT_TRUE(screen.Press(QStringLiteral("0")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("10")));
    ASSERT_TRUE(Save(screen));
    // The work screen offers the preset tare as a key of its value; the key's page
    // applies it.
    ASSERT_TRUE(screen.Press(QStringLiteral("10 g")));
    ASSERT_TRUE(screen.WaitForPage(72));
    ASSERT_TRUE(screen.Press(QStringLiteral("Apply")));
    ASSERT_TRUE(screen.WaitForPage(24));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("90.00"))) << "100 g less the preset tare of 10 g";
    // Off again on the same page.
    ASSERT_TRUE(screen.Press(QStringLiteral("10 g")));
    ASSERT_TRUE(screen.WaitForPage(72));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    // Changed, the page offers to save it.
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(24));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("100.00"))) << "the preset tare cleared at the module";
    EXPECT_FALSE(screen.Sees(QStringLiteral("90.00")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("10 g"))) << "no preset tare key while it is off";
  });
}

}  // namespace
