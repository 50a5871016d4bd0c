// Settings as their user meets them on a new balance: user management switched on, a
// user with a password in a group with fewer rights added by touch, that user logged in
// and kept from what the group may not change, the administrator back; test weights added
// and kept over a restart; the language list's mark following each tap, and its save.

#include <gtest/gtest.h>

#include <QFile>
#include <QPointF>
#include <QString>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "JourneyHarness.h"
#include "SettingsSteps.h"

namespace {

using namespace Journeys;

const QString kRadioMark = QStringLiteral("radioMark");

// The user management menu, its Users and Groups tabs, a group's rights toggled in
// place and saved, a user added step by step with a password and a group; the new user
// logged in finds the routine tests, the application's settings and the settings the group
// may not change not offered, and the printer listed among the devices without a way into
// its details; the administrator logs in again and has them.
TEST_F(Journey, AUserWithAPasswordInAGroupWithFewerRightsIsKeptFromWhatTheGroupMayNotChange) {
  const QString printer = QStringLiteral("Printer");
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(AddedPrinter(screen).empty());
    ASSERT_NO_FATAL_FAILURE(SwitchUserManagementOn(screen));
    ASSERT_NO_FATAL_FAILURE(OpenUserManagement(screen));
    EXPECT_TRUE(screen.Sees(QStringLiteral("User management - General")));

    // The operators may not run tests from now on: the right toggled where it is shown.
    ASSERT_NO_FATAL_FAILURE(ClearGroupRight(screen, QStringLiteral("Operator"), QStringLiteral("Run tests")));
    // A user with a password in that group, step by step.
    ASSERT_NO_FATAL_FAILURE(
        AddUser(screen, QStringLiteral("Bert"), QStringLiteral("Operator"), QStringLiteral("secret1")));

    // The new user logs in with the password and meets the group's rights.
    ASSERT_NO_FATAL_FAILURE(LogOut(screen));
    ASSERT_NO_FATAL_FAILURE(LogIn(screen, QStringLiteral("Bert"), QStringLiteral("secret1")));
    // Operators do not configure the applications: the application's settings key is greyed,
    // without its settings mark.
    EXPECT_TRUE(WaitUntil(
        [&] {
          return !screen.CanPress(QStringLiteral("titleLeftButton")) &&
                 screen.Property(QStringLiteral("titleLeftButton"), "bottomIconSource").toString().isEmpty();
        },
        10s))
        << screen.Where(QStringLiteral("the application's settings refused to Bert"));
    // Without the right to run tests the activity area offers no routine tests.
    ASSERT_TRUE(OpenTheArea(screen));
    EXPECT_FALSE(screen.CanPress(QStringLiteral("tab23"))) << screen.Where(QStringLiteral("the tests offered to Bert"));
    ASSERT_TRUE(CloseTheArea(screen));
    // The user management menu shows an operator only the operator's own entry: no tabs,
    // no other user, no key to add one.
    ASSERT_NO_FATAL_FAILURE(OpenUserManagement(screen));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Bert")));
    for (const char* refused : {"General", "Groups", "Administrator"})
      EXPECT_FALSE(screen.Sees(QString::fromUtf8(refused))) << refused << " shown to an operator";
    EXPECT_FALSE(screen.CanPress(QStringLiteral("centerButton2"))) << "an operator adds a user";
    screen.Key(Qt::Key_Home);
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    // Without the general, user-management and quality-management rights only the
    // screen and sound are offered.
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Screen / Sound")));
    for (const char* refused : {"Date / Time / Language", "General", "Weighing / Quality", "Publishing"})
      EXPECT_FALSE(screen.Sees(QString::fromUtf8(refused))) << refused << " offered to an operator";
    // The devices are listed, but an operator may not change them: the printer's row draws
    // no drill-down mark, and a tap on it opens nothing.
    ASSERT_TRUE(screen.Press(QStringLiteral("tab2")));  // "Devices / Printers", on two lines
    ASSERT_TRUE(screen.WaitForText(printer)) << screen.Where(QStringLiteral("the printer listed for Bert"));
    EXPECT_EQ(screen.TextBeside(printer), QStringLiteral("USB-RS232 converter"));
    EXPECT_FALSE(screen.DrawnBeside(printer, QStringLiteral("rightIcons")))
        << screen.Where(QStringLiteral("the printer's row drawn as pressable for Bert"));
    const std::optional<QPointF> row = screen.PlaceOf(printer);
    ASSERT_TRUE(row) << screen.Where(QStringLiteral("the printer's row"));
    screen.TapAt(*row);
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() != 172; }, 2s))
        << screen.Where(QStringLiteral("the printer's details opened for Bert"));
    ASSERT_TRUE(screen.Press(QStringLiteral("tab1")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Screen / Sound")));
    ASSERT_TRUE(screen.WaitForPage(273));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Screen / Sound")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("Glimbar")));

    // The administrator, without a password, back.
    ASSERT_NO_FATAL_FAILURE(LogOut(screen));
    ASSERT_NO_FATAL_FAILURE(LogIn(screen, QStringLiteral("Administrator"), QString()));
    EXPECT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("titleLeftButton")); }, 10s))
        << screen.Where(QStringLiteral("the application's settings for the administrator"));
    ASSERT_TRUE(OpenTheArea(screen));
    EXPECT_TRUE(screen.CanPress(QStringLiteral("tab23")))
        << screen.Where(QStringLiteral("the tests for the administrator"));
    ASSERT_TRUE(CloseTheArea(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen.WaitForPage(171));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("User management")));
    // The administrator opens the printer's details from its row.
    ASSERT_TRUE(screen.Press(QStringLiteral("Settings")));
    ASSERT_TRUE(screen.WaitForPage(172));
    ASSERT_TRUE(screen.Press(QStringLiteral("tab3")));  // "Devices / Printers", on two lines
    ASSERT_TRUE(screen.WaitForText(printer));
    EXPECT_TRUE(screen.DrawnBeside(printer, QStringLiteral("rightIcons")))
        << screen.Where(QStringLiteral("the printer's drill-down mark for the administrator"));
    ASSERT_TRUE(screen.Press(printer));
    EXPECT_TRUE(screen.WaitForPage(173)) << screen.Where(QStringLiteral("the printer's details"));
  });
}

// The balance clock's offset from the machine's, as a clock set through timedated left
// it; empty while none was set.
std::string ClockOffset(const std::string& root) {
  std::ifstream file(root + "/run/clock/offset-us");
  std::string offset;
  std::getline(file, offset);
  return offset;
}

// The language list marks the language tapped, on its name or on its button, at once; a
// language then chosen and saved leaves the clock as it runs.
TEST_F(Journey, TheLanguageListMarksEachLanguageTappedAndItsSaveLeavesTheClock) {
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Date / Time / Language")));
    ASSERT_TRUE(screen.WaitForPage(290));
    ASSERT_TRUE(screen.Press(QStringLiteral("System language")));
    ASSERT_TRUE(screen.WaitForPage(293));
    ASSERT_TRUE(Marked(screen, QStringLiteral("English"))) << screen.Where(QStringLiteral("English as it is"));
    ASSERT_TRUE(screen.Press(QStringLiteral("Deutsch")));
    EXPECT_TRUE(Marked(screen, QStringLiteral("Deutsch")) && !Marked(screen, QStringLiteral("English")))
        << screen.Where(QStringLiteral("the mark on Deutsch"));
    // The first language's own button.
    ASSERT_TRUE(screen.PressNth(kRadioMark, 0));
    EXPECT_TRUE(Marked(screen, QStringLiteral("English")) && !Marked(screen, QStringLiteral("Deutsch")))
        << screen.Where(QStringLiteral("the mark back on English"));
    // The choice is the one marked.
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(290));
    EXPECT_TRUE(screen.Sees(QStringLiteral("English")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("Deutsch")));
    // German chosen and saved: neither the date nor the time was set, so the clock is not.
    ASSERT_TRUE(screen.Press(QStringLiteral("System language")));
    ASSERT_TRUE(screen.WaitForPage(293));
    ASSERT_TRUE(screen.Press(QStringLiteral("Deutsch")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(290));
    const std::string before = ClockOffset(Root());
    ASSERT_TRUE(screen.Press(QStringLiteral("Speichern")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Datum / Uhrzeit / Sprache"), 30s));
    EXPECT_EQ(ClockOffset(Root()), before) << "the clock set by a save of the language";
  });
}

// The radio lists of the main unit, the connection of a new device, the storage of the
// export and the service of the data transfer mark the row tapped, and the one tapped
// after it; Home leaves each without a save once the edits are dropped.
TEST_F(Journey, TheChoiceListsMarkEachRowTapped) {
  struct Choice {
    const char* list;
    int page;
    std::function<void(Screen&)> open;
    const char* first;
    const char* second;
  };
  // A choice of the publishing settings: its page, switched on (its rows take a tap only
  // then), and the row that opens the choice.
  const auto publishing = [](QString entry, int page, QString row) {
    return [=](Screen& screen) {
      ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
      ASSERT_TRUE(screen.Press(QStringLiteral("Publishing")));
      ASSERT_TRUE(screen.WaitForPage(254));
      ASSERT_TRUE(screen.Press(entry));
      ASSERT_TRUE(screen.WaitForPage(page));
      ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
      ASSERT_TRUE(screen.Press(row));
    };
  };
  const std::vector<Choice> choices = {
      {"main unit", 58,
       [](Screen& screen) {
         ASSERT_TRUE(screen.WaitForPage(24, 120s));
         ASSERT_TRUE(screen.Press(QStringLiteral("g")));  // the unit of the weight
       },
       "mg", "g"},
      {"connection of a new device", 179,
       [](Screen& screen) {
         ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
         ASSERT_TRUE(screen.Press(QStringLiteral("tab3")));           // "Devices / Printers", on two lines
         ASSERT_TRUE(screen.Press(QStringLiteral("centerButton2")));  // the "+"
       },
       "USB-RS232 converter", "USB"},
      {"storage of the export", 261, publishing(QStringLiteral("Export file"), 260, QStringLiteral("Export to")),
       "File server", "USB storage"},
      {"service of the data transfer", 265,
       publishing(QStringLiteral("Transfer data"), 264, QStringLiteral("Transfer to")), "QZ-KVEL service",
       "Drop to cursor"},
  };
  Run([&](Screen& screen) {
    for (const Choice& choice : choices) {
      SCOPED_TRACE(choice.list);
      ASSERT_NO_FATAL_FAILURE(choice.open(screen));
      ASSERT_TRUE(screen.WaitForPage(choice.page));
      for (const char* row : {choice.first, choice.second}) {
        const QString tapped = QString::fromUtf8(row);
        const QString other = QString::fromUtf8(row == choice.first ? choice.second : choice.first);
        ASSERT_TRUE(screen.Press(tapped));
        EXPECT_TRUE(Marked(screen, tapped) && !Marked(screen, other))
            << screen.Where(QStringLiteral("the mark on ") + tapped);
      }
      // The choice changed and back: Home asks before it drops the edits.
      screen.Key(Qt::Key_Home);
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Do you want to discard your changes?")));
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(24));
    }
  });
}

// A check box turns where it is tapped, on its row or on its own box, and its row's value
// with it: the key sound of the screen and sound settings, the title and the signature of
// an application's report header and footer.
TEST_F(Journey, TheCheckBoxesTurnWhereTheyAreTapped) {
  const auto value = [](const Screen& screen, const QString& row) {
    return screen.PropertyBeside(row, QStringLiteral("valueText"), "text").toString();
  };
  const auto leaveWithoutSaving = [](Screen& screen) {
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Do you want to discard your changes?")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(24));
  };
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Screen / Glimbar / Sound")));
    ASSERT_TRUE(screen.WaitForPage(273));
    const QString keySound = QStringLiteral("Sound on key press");
    ASSERT_TRUE(screen.WaitForText(keySound));
    ASSERT_TRUE(Ticked(screen, keySound)) << screen.Where(QStringLiteral("the key sound as it is"));
    ASSERT_TRUE(screen.Press(keySound));
    EXPECT_TRUE(WaitUntil([&] { return !Ticked(screen, keySound) && value(screen, keySound) == "Inactive"; }, 5s))
        << screen.Where(QStringLiteral("the key sound off"));
    ASSERT_TRUE(screen.Press(keySound));
    EXPECT_TRUE(WaitUntil([&] { return Ticked(screen, keySound) && value(screen, keySound) == "Active"; }, 5s))
        << screen.Where(QStringLiteral("the key sound on again"));
    ASSERT_NO_FATAL_FAILURE(leaveWithoutSaving(screen));

    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));  // the application's settings
    ASSERT_TRUE(screen.WaitForPage(56));
    ASSERT_TRUE(screen.Press(QStringLiteral("Report")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Header and Footer")));
    ASSERT_TRUE(screen.WaitForPage(77));
    const QString title = QStringLiteral("Title");
    ASSERT_TRUE(screen.WaitForText(title));
    const bool titleOn = Ticked(screen, title);
    // The title's own box (its row opens the title's text).
    ASSERT_TRUE(screen.PressNth(QStringLiteral("checkMark"), 0));
    EXPECT_TRUE(WaitUntil([&] { return Ticked(screen, title) != titleOn; }, 5s))
        << screen.Where(QStringLiteral("the title's box turned"));
    EXPECT_EQ(screen.Page(), 77);
    const QString signature = QStringLiteral("Signature");
    ASSERT_TRUE(screen.ScrollTo(signature));
    const bool signatureOn = Ticked(screen, signature);
    ASSERT_TRUE(screen.Press(signature));
    EXPECT_TRUE(WaitUntil([&] { return Ticked(screen, signature) != signatureOn; }, 5s))
        << screen.Where(QStringLiteral("the signature's box turned"));
    ASSERT_NO_FATAL_FAILURE(leaveWithoutSaving(screen));
  });
}

// The screen, Glimbar and sound settings show the way back until something changes,
// then the cancel: the screen brightness stepped up on its slider and confirmed.
TEST_F(Journey, TheScreenAndSoundSettingsShowTheBackArrowUntilTheBrightnessChanges) {
  const QString back = QStringLiteral("\u2190");
  const QString cancel = QStringLiteral("\u2715");
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Screen / Glimbar / Sound")));
    ASSERT_TRUE(screen.WaitForPage(273));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Screen brightness")));
    EXPECT_TRUE(screen.WaitForText(back, 5s)) << screen.Where(QStringLiteral("the back arrow on entry"));
    EXPECT_FALSE(screen.Sees(cancel)) << screen.Where(QStringLiteral("no cancel on entry"));
    const QString before =
        screen.PropertyBeside(QStringLiteral("Screen brightness"), QStringLiteral("valueText"), "text").toString();
    ASSERT_TRUE(screen.Press(QStringLiteral("Screen brightness")));
    ASSERT_TRUE(screen.WaitForPage(274));
    // The backlight the balance set at its start, brighter with the step.
    const auto backlight = [&] {
      QFile file(QString::fromStdString(Path("/sys/class/backlight/backlight/brightness")));
      return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : -1;
    };
    const int lit = backlight();
    EXPECT_GT(lit, 0) << "the start's level never reached the backlight";
    ASSERT_TRUE(screen.Press(QStringLiteral("plus")));
    EXPECT_TRUE(WaitUntil([&] { return backlight() > lit; }, 5s)) << "the step never reached the backlight";
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(273));
    EXPECT_TRUE(WaitUntil(
        [&] {
          return screen.PropertyBeside(QStringLiteral("Screen brightness"), QStringLiteral("valueText"), "text")
                     .toString() != before;
        },
        5s))
        << screen.Where(QStringLiteral("the brightness changed"));
    EXPECT_TRUE(screen.WaitForText(cancel, 5s)) << screen.Where(QStringLiteral("the cancel once changed"));
    EXPECT_FALSE(screen.Sees(back)) << screen.Where(QStringLiteral("no back arrow once changed"));
  });
}

// The test-weight catalogue: a single weight and a combined weight of two catalogue
// weights added step by step, saved with the weighing options, in the catalogue after
// a restart.
TEST_F(Journey, ASingleAndACombinedTestWeightAddedByTouchAreInTheCatalogueAfterARestart) {
  const auto openTheCatalogue = [](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weighing / Quality")));
    ASSERT_TRUE(screen.WaitForPage(304));
    ASSERT_TRUE(screen.Press(QStringLiteral("Test weights")));
    ASSERT_TRUE(screen.WaitForPage(320));
  };
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      ASSERT_NO_FATAL_FAILURE(openTheCatalogue(screen));
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Test weights (3)")));

      // A single weight: its type, name and nominal weight, then its overview.
      ASSERT_TRUE(screen.Press(QStringLiteral("centerButton2")));  // the "+"
      ASSERT_TRUE(screen.WaitForPage(323));
      EXPECT_TRUE(screen.Sees(QStringLiteral("1 / 4")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Test weight")));
      EXPECT_TRUE(Marked(screen, QStringLiteral("Test weight")) && !Marked(screen, QStringLiteral("Combined weight")))
          << screen.Where(QStringLiteral("the mark on the single weight"));
      ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
      ASSERT_TRUE(screen.WaitForPage(325));
      ASSERT_TRUE(TypeByTouch(screen, QStringLiteral("Check 100")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
      ASSERT_TRUE(screen.WaitForPage(327));
      ASSERT_TRUE(TypeByTouch(screen, QStringLiteral("100")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
      ASSERT_TRUE(screen.WaitForPage(329));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("100 g")));
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(320));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Test weights (4)")));
      EXPECT_TRUE(screen.Sees(QStringLiteral("Check 100")));

      // A combined weight: its type, name and minimum class, then two members ticked.
      ASSERT_TRUE(screen.Press(QStringLiteral("centerButton2")));
      ASSERT_TRUE(screen.WaitForPage(323));
      ASSERT_TRUE(screen.Press(QStringLiteral("Combined weight")));
      EXPECT_TRUE(Marked(screen, QStringLiteral("Combined weight")) && !Marked(screen, QStringLiteral("Test weight")))
          << screen.Where(QStringLiteral("the mark on the combined weight"));
      ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
      ASSERT_TRUE(screen.WaitForPage(325));
      ASSERT_TRUE(TypeByTouch(screen, QStringLiteral("Set 60")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
      ASSERT_TRUE(screen.WaitForPage(326));
      // The catalogue's weights are of the class "Own".
      ASSERT_TRUE(screen.Press(QStringLiteral("Own")));
      EXPECT_TRUE(Marked(screen, QStringLiteral("Own"))) << screen.Where(QStringLiteral("the mark on Own"));
      ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
      ASSERT_TRUE(screen.WaitForPage(330));
      ASSERT_TRUE(screen.Press(QStringLiteral("Weight 1")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Weight 2")));
      EXPECT_TRUE(Ticked(screen, QStringLiteral("Weight 1")) && Ticked(screen, QStringLiteral("Weight 2")))
          << screen.Where(QStringLiteral("the members ticked"));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("60 g")));
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(320));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Test weights (5)")));
      EXPECT_TRUE(screen.Sees(QStringLiteral("Set 60")));

      // Kept with the weighing options.
      ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
      ASSERT_TRUE(screen.WaitForPage(304));
      ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
      ASSERT_TRUE(screen.WaitForPage(172));
    });
    EXPECT_TRUE(RunNextPhase());
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(openTheCatalogue(screen));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Test weights (5)")));
    for (const char* kept : {"Check 100", "100 g", "Set 60", "60 g"})
      EXPECT_TRUE(screen.WaitForText(QString::fromUtf8(kept))) << kept;
  });
}

// What a new balance offers to choose from: every date and time format of its system
// data, every environment and weighing mode of its module.
TEST_F(Journey, TheChoiceListsOfANewBalanceHoldEveryChoice) {
  const auto expectRows = [](Screen& screen, std::initializer_list<const char*> rows) {
    for (const char* row : rows) {
      const QString text = QString::fromUtf8(row);
      EXPECT_TRUE(screen.ScrollTo(text) && screen.Sees(text)) << screen.Where(QStringLiteral("the choice ") + text);
    }
  };
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Date / Time / Language")));
    ASSERT_TRUE(screen.WaitForPage(290));
    ASSERT_TRUE(screen.Press(QStringLiteral("Date format")));
    ASSERT_TRUE(screen.WaitForPage(295));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("D.MMM.YYYY")));
    expectRows(screen, {"D.MMM.YYYY", "MMM D YYYY", "DD.MM.YYYY", "MM/DD/YYYY", "YYYY-MM-DD", "YYYY/MM/DD",
                        "YYYY\u5e74MM\u6708DD\u65e5"});
    ASSERT_TRUE(screen.Press(QStringLiteral("\u2190")));
    ASSERT_TRUE(screen.WaitForPage(290));
    ASSERT_TRUE(screen.Press(QStringLiteral("Time format")));
    ASSERT_TRUE(screen.WaitForPage(296));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("24:MM")));
    expectRows(screen, {"24:MM", "12:MM", "24.MM", "12.MM"});

    screen.Key(Qt::Key_Home);
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weighing / Quality")));
    ASSERT_TRUE(screen.WaitForPage(304));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weighing profiles")));
    ASSERT_TRUE(screen.WaitForPage(306));
    ASSERT_TRUE(screen.Press(QStringLiteral("Environment")));
    ASSERT_TRUE(screen.WaitForPage(310));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Very stable")));
    expectRows(screen, {"Very stable", "Stable", "Standard", "Unstable", "Very unstable", "Automatic / Adaptive"});
    ASSERT_TRUE(screen.Press(QStringLiteral("\u2190")));
    ASSERT_TRUE(screen.WaitForPage(306));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weighing mode")));
    ASSERT_TRUE(screen.WaitForPage(311));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Universal")));
    expectRows(screen, {"Universal", "Dosing", "Sensor mode"});
  });
}

}  // namespace
