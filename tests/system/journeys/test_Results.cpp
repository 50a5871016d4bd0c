// What the balance says of its results, as a laboratory reads it: the quality verdict
// on a sample's details, the routine test taking its exact weight as the load settles,
// the adjustment history showing only what its weight holds, the preset tare following
// its setting, a silent module's weight no longer served.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "ApplicationSteps.h"
#include "JourneyHarness.h"
#include "SettingsSteps.h"
#include "qz-rpc/srv/RPC_Setup.h"

namespace {

using namespace Journeys;

// When the balance, polled every 100 ms from `since` up to the limit, first served no
// weight on each side: the host's SI "S I", the screen its no-weight mark.
struct NoWeightSeen {
  std::optional<std::chrono::milliseconds> host;
  std::optional<std::chrono::milliseconds> screen;
};

class Results : public ApplicationJourney {
 protected:
  // The balance up with exact loads, an RX-10 added by touch and the external adjustment
  // chosen, on the work page: the printer's node; empty, with a failure added, when a step
  // failed.
  std::string ExternalWithAPrinter(Screen& screen);
  // The host port's answer to SI, its spaces folded; empty without one.
  QString Si() {
    const QStringList reply = Kvel("SI");
    return reply.isEmpty() ? QString() : reply.front().simplified();
  }
  NoWeightSeen WaitForNoWeight(Screen& screen, std::chrono::steady_clock::time_point since,
                               std::chrono::milliseconds limit);
  // The simulator's last event number, so that later looks see only what follows.
  long SimMark() {
    const std::string mark = Sim().Call("mark");
    const size_t at = mark.find("\"result\": ");
    return at == std::string::npos ? -1 : std::stol(mark.substr(at + 10));
  }
};

// The texts of the page's list dragged up to its end, and the value of each label of
// those asked for.
struct Listed {
  QStringList texts;
  std::map<QString, QString> values;
  bool Has(const QString& text) const { return texts.contains(text); }
  bool HasPart(const QString& part) const {
    return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(part); });
  }
  QString Value(const QString& label) const {
    const auto found = values.find(label);
    return found != values.end() ? found->second : QString();
  }
};
Listed ListedToItsEnd(Screen& screen, const QStringList& labels = {}) {
  Listed listed;
  QStringList before;
  for (int drag = 0; drag < 12; ++drag) {
    const QStringList shown = screen.Texts();
    if (shown == before) break;
    for (const QString& text : shown) {
      if (!listed.texts.contains(text)) listed.texts << text;
      if (labels.contains(text) && !listed.values.count(text)) listed.values[text] = screen.TextBeside(text);
    }
    before = shown;
    (void)screen.Drag(QPointF(300, 400), QPointF(300, 250));
  }
  return listed;
}

// The sample's details from the results key of a running series: its row on the
// overview pressed.
testing::AssertionResult SampleDetails(Screen& screen, int overview, const QString& row, int details) {
  if (!screen.Press(QStringLiteral("titleRightButton"))) return testing::AssertionFailure() << "no results key";
  if (!screen.WaitForPage(overview)) return testing::AssertionFailure() << "not on page " << overview;
  if (!screen.Press(row)) return testing::AssertionFailure() << screen.Where(QStringLiteral("the sample's row"));
  if (!screen.WaitForPage(details)) return testing::AssertionFailure() << "not on page " << details;
  if (!screen.WaitForText(QStringLiteral("Result state")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the result state"));
  return testing::AssertionSuccess();
}

// A sample's result is assured ("OK") when the last adjustment passed, the balance is
// level, the sample is in its tolerance and every routine test passed and none is due.
// A balance leaves the factory adjusted with no test due: its first samples are "OK",
// a check-weighing sample in tolerance too; once a routine test failed, "Not OK".
// The running series stopped from the work page, its results dropped.
testing::AssertionResult StopTheSeries(Screen& screen) {
  if (!screen.Press(QStringLiteral("Stop"))) return testing::AssertionFailure() << "no Stop";
  if (!screen.WaitForText(QStringLiteral("Do you really want to stop the current series?")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the question"));
  if (!screen.Press(QStringLiteral("OK"))) return testing::AssertionFailure() << "no OK";
  if (!WaitUntil([&] { return screen.CanPress(QStringLiteral("flyInHandle")); }, 30s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the series stopped"));
  return testing::AssertionSuccess();
}

TEST_F(Results, SamplesAreOkOnAFactoryBalanceAndNotOkOnceARoutineTestFailed) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    // Basic weighing: adjusted at the factory, level, no tolerance, no test run or due.
    ASSERT_TRUE(SeriesOn(screen, 24));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(Place(screen, 12.34, QStringLiteral("12.34")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place next sample and add result")));
    ASSERT_TRUE(SampleDetails(screen, 99, Grams(12.34), 104));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Result state")), QStringLiteral("OK"))
        << screen.Where(QStringLiteral("the factory adjustment and no test due"));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(StopTheSeries(screen));

    // Check weighing, 100 g with 5 g either side: a sample of 99 g is in tolerance.
    ASSERT_TRUE(ChooseApp(screen, {"Check\nweighing", 26}));
    ASSERT_TRUE(CheckWeighingTarget(screen));
    ASSERT_TRUE(SeriesOn(screen, 26));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(Place(screen, 99, QStringLiteral("99.00")));
    ASSERT_TRUE(Captured(screen));
    ASSERT_TRUE(SampleDetails(screen, 100, Grams(99), 105));
    EXPECT_TRUE(screen.Sees(QStringLiteral("In tolerance")));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Result state")), QStringLiteral("OK"))
        << screen.Where(QStringLiteral("a sample in its tolerance"));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(26));
    ASSERT_TRUE(StopTheSeries(screen));

    // The sensitivity test with 180 g for its 200 g weight: beyond its control limit.
    ASSERT_TRUE(Load(0));
    ASSERT_TRUE(ChooseTile(screen, 23, QStringLiteral("Sensitivity")));
    ASSERT_TRUE(screen.WaitForPage(35));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place test weight")));
    ASSERT_TRUE(Load(180));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Empty weighing pan to show result")));
    ASSERT_TRUE(Load(0));
    ASSERT_TRUE(screen.WaitForPage(116, 60s));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Failed")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Finish")));
    // The area offers the next task: check weighing again, a sample in tolerance.
    ASSERT_TRUE(screen.Press(QStringLiteral("tab21")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Check\nweighing")));
    ASSERT_TRUE(screen.WaitForPage(26));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(Place(screen, 101, QStringLiteral("101.00")));
    ASSERT_TRUE(Captured(screen));
    ASSERT_TRUE(SampleDetails(screen, 100, Grams(101), 105));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Result state")), QStringLiteral("Not OK"))
        << screen.Where(QStringLiteral("a routine test that failed"));
  });
}

// The external adjustment chosen on the activity area in place of the internal one, the
// area closed again.
testing::AssertionResult ExternalChosen(Screen& screen) {
  if (auto tile = ChooseTile(screen, 22, QStringLiteral("External\n(OFF)")); !tile) return tile;
  if (!screen.WaitForPage(44)) return testing::AssertionFailure() << "no strategy page";
  if (!screen.Press(QStringLiteral("External adjustment")) || !screen.Press(QStringLiteral("Save")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the external adjustment saved"));
  if (!screen.WaitForText(QStringLiteral("Internal\n(OFF)")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the strategy chosen"));
  return CloseTheArea(screen);
}

std::string Results::ExternalWithAPrinter(Screen& screen) {
  const auto failed = [](const testing::AssertionResult& step) {
    if (!step) ADD_FAILURE() << step.message();
    return !step;
  };
  if (failed(Weighing(screen)) || failed(Quiet())) return {};
  std::string printer = AddedPrinter(screen);
  if (printer.empty()) return {};
  if (!screen.WaitForPage(24)) {
    ADD_FAILURE() << screen.Where(QStringLiteral("the work page"));
    return {};
  }
  if (failed(ExternalChosen(screen))) return {};
  return printer;
}

// The external adjustment from its tile, run by what it asks, to its result page: passed.
testing::AssertionResult ExternalResult(Screen& screen, const std::function<bool(double)>& load) {
  if (auto tile = ChooseTile(screen, 22, QStringLiteral("External")); !tile) return tile;
  if (!screen.WaitForPage(41)) return testing::AssertionFailure() << "no adjustment page";
  if (!WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the adjustment's Start"));
  if (!screen.Press(QStringLiteral("Start"))) return testing::AssertionFailure() << "no Start";
  Procedure seen;
  if (auto ran = RunProcedure(screen, load, 158, true, seen); !ran) return ran;
  if (!screen.WaitForText(QStringLiteral("Passed"))) return testing::AssertionFailure() << "not passed";
  return testing::AssertionSuccess();
}

// The external adjustment to its result page, which the look reads before Finish.
testing::AssertionResult ExternalAdjustment(Screen& screen, const std::function<bool(double)>& load,
                                            const std::function<void()>& look = {}) {
  if (auto result = ExternalResult(screen, load); !result) return result;
  if (look) look();
  // Finished, the area offers the next task: basic weighing.
  if (!screen.Press(QStringLiteral("Finish"))) return testing::AssertionFailure() << "no Finish";
  if (!screen.Press(QStringLiteral("tab21")) || !screen.Press(QStringLiteral("Weighing")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("basic weighing's tile"));
  if (!screen.WaitForPage(24)) return testing::AssertionFailure() << "not back on the work page";
  return testing::AssertionSuccess();
}

// The newest external adjustment's entry on the adjustments history.
testing::AssertionResult NewestExternalEntry(Screen& screen) {
  if (auto entry = HistoryEntry(screen, QStringLiteral("Adjustments history"), 394, QStringLiteral("External"), 400);
      !entry)
    return entry;
  if (!screen.WaitForText(QStringLiteral("External adjustment")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the entry"));
  return testing::AssertionSuccess();
}

// What the printer received since a mark: the newest external adjustment's printout once
// its last line is in.
std::string AdjustmentPrintout(const std::function<std::string()>& received, size_t from) {
  std::string printout;
  (void)WaitUntil(
      [&] {
        printout = received().substr(std::min(from, received().size()));
        const size_t title = printout.find("EXT. ADJUSTMENT RESULT");
        return title != std::string::npos && printout.find("Correction", title) != std::string::npos &&
               printout.find("\r\n", printout.find("Correction", title)) != std::string::npos;
      },
      60s);
  return printout;
}

// A catalogue weight with its nominal value alone has neither an actual weight nor a
// calibration date: the adjustment's result page, its printout and its history entry
// show neither row, never an empty unit or "0.Jan.0". Once the weight is given both, its
// next adjustment's result page, printout and entry show them.
TEST_F(Results, TheAdjustmentHistoryShowsTheActualWeightAndDateOnlyOfAWeightThatHasThem) {
  Run([&](Screen& screen) {
    const std::string printer = ExternalWithAPrinter(screen);
    ASSERT_FALSE(printer.empty());
    const auto received = [&] { return Received(printer); };
    const auto load = [&](double g) { return Load(g); };
    // Neither row where the weight has neither value.
    const auto neither = [](const Listed& shown) {
      EXPECT_TRUE(shown.Has(QStringLiteral("Nominal weight"))) << shown.texts.join('|').toStdString();
      EXPECT_FALSE(shown.Has(QStringLiteral("Actual weight"))) << shown.texts.join('|').toStdString();
      EXPECT_FALSE(shown.Has(QStringLiteral("Next calibration date"))) << shown.texts.join('|').toStdString();
      EXPECT_FALSE(shown.HasPart(QStringLiteral("0.Jan.0"))) << shown.texts.join('|').toStdString();
    };
    // The result page's print key prints it; the page is back once the printout is out.
    const auto print = [&] {
      const size_t printed = received().size();
      EXPECT_TRUE(screen.Press(QStringLiteral("centerButton1"))) << screen.Where(QStringLiteral("the print key"));
      const std::string printout = AdjustmentPrintout(received, printed);
      EXPECT_TRUE(WaitUntil([&] { return screen.Page() == 158 && screen.CanPress(QStringLiteral("Finish")); }, 30s))
          << screen.Where(QStringLiteral("the result page after the printout"));
      return printout;
    };
    std::string printout;
    ASSERT_TRUE(ExternalAdjustment(screen, load, [&] {
      neither(ListedToItsEnd(screen));
      printout = print();
    }));
    {
      EXPECT_NE(printout.find("Nominal"), std::string::npos) << printout;
      EXPECT_EQ(printout.find("Actual"), std::string::npos) << printout;
      EXPECT_EQ(printout.find("Next Calibr."), std::string::npos) << printout;
    }
    ASSERT_TRUE(NewestExternalEntry(screen));
    neither(ListedToItsEnd(screen));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));

    // The weight the adjustment took, the lightest in the module's range, given an
    // actual value and its calibration date.
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weighing / Quality")));
    ASSERT_TRUE(screen.WaitForPage(304));
    ASSERT_TRUE(screen.Press(QStringLiteral("Test weights")));
    ASSERT_TRUE(screen.WaitForPage(320));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weight 2")));
    ASSERT_TRUE(screen.WaitForPage(321));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Nominal weight")), QStringLiteral("50 g"));
    ASSERT_TRUE(screen.Press(QStringLiteral("Actual weight")));
    ASSERT_TRUE(screen.WaitForPage(335));
    ASSERT_TRUE(KeyIn(screen, QStringLiteral("50.01")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(321));
    ASSERT_TRUE(screen.Press(QStringLiteral("Next calibration date")));
    ASSERT_TRUE(screen.WaitForPage(337));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(321));
    const QString date = screen.TextBeside(QStringLiteral("Next calibration date"));
    ASSERT_FALSE(date.isEmpty());
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(320));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(304));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(WaitUntil([&] { return screen.Page() != 304; }, 30s));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));

    // Both rows, with the weight's values, where it has both.
    const auto both = [&](const Listed& shown) {
      EXPECT_EQ(shown.Value(QStringLiteral("Actual weight")), QStringLiteral("50.01 g"))
          << shown.texts.join('|').toStdString();
      EXPECT_EQ(shown.Value(QStringLiteral("Next calibration date")), date) << shown.texts.join('|').toStdString();
    };
    const QStringList rows{QStringLiteral("Actual weight"), QStringLiteral("Next calibration date")};
    ASSERT_TRUE(ExternalAdjustment(screen, load, [&] {
      both(ListedToItsEnd(screen, rows));
      printout = print();
    }));
    {
      const size_t actual = printout.find("Actual");
      EXPECT_NE(actual, std::string::npos) << printout;
      if (actual != std::string::npos)
        EXPECT_NE(printout.substr(actual, printout.find("\r\n", actual) - actual).find("50.01 g"), std::string::npos)
            << printout;
      const size_t next = printout.find("Next Calibr.");
      EXPECT_NE(next, std::string::npos) << printout;
      // The printout's own date format; the year is the one the page shows.
      if (next != std::string::npos)
        EXPECT_NE(printout.substr(next, printout.find("\r\n", next) - next).find(date.right(4).toStdString()),
                  std::string::npos)
            << printout;
    }
    ASSERT_TRUE(NewestExternalEntry(screen));
    both(ListedToItsEnd(screen, rows));
  });
}

// A tap delivered at once, ahead of what the window has queued: of a user who taps again
// while the window is still busy with the tap before.
void TapAtOnce(Screen& screen, QPointF at) {
  OnGui([&] {
    QQuickWindow* window = screen.Window();
    const QPointF global = window->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &event);
    }
  });
}

// Finish tapped on the result page right after its print key, while the window still has
// the news of the printout's start to handle: the busy page it opens for the printout
// goes back to the result page, which shows the result it was opened with (the
// adjustment it came from is over by then), as the printout does.
TEST_F(Results, TheAdjustmentResultStaysWhenFinishIsTappedAsItsPrintoutStarts) {
  Run([&](Screen& screen) {
    const std::string printer = ExternalWithAPrinter(screen);
    ASSERT_FALSE(printer.empty());
    const auto received = [&] { return Received(printer); };
    ASSERT_TRUE(ExternalResult(screen, [&](double g) { return Load(g); }));
    const QString temperature = screen.TextBeside(QStringLiteral("Cell temperature"));
    ASSERT_EQ(screen.TextBeside(QStringLiteral("Balance adjusted")), QStringLiteral("Yes"));
    ASSERT_TRUE(temperature.endsWith(QStringLiteral(" °C"))) << temperature.toStdString();
    ASSERT_TRUE(screen.CanPress(QStringLiteral("centerButton1")) && screen.CanPress(QStringLiteral("Finish")));
    const auto printKey = screen.PlaceOf(QStringLiteral("centerButton1"));
    const auto finish = screen.PlaceOf(QStringLiteral("Finish"));
    ASSERT_TRUE(printKey && finish);
    const size_t printed = received().size();
    OnGui([&] {
      TapAtOnce(screen, *printKey);
      // The window held until the printout runs: its start waits in the window's queue.
      const auto end = std::chrono::steady_clock::now() + 30s;
      while (received().size() == printed && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
      TapAtOnce(screen, *finish);
    });
    const std::string printout = AdjustmentPrintout(received, printed);
    EXPECT_NE(printout.find("Balance adjusted     Yes"), std::string::npos) << printout;
    ASSERT_TRUE(WaitUntil([&] { return screen.Page() == 158 && screen.CanPress(QStringLiteral("Finish")); }, 60s))
        << screen.Where(QStringLiteral("the result page after the printout"));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Balance adjusted")), QStringLiteral("Yes"))
        << screen.Where(QStringLiteral("the result after the printout"));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Cell temperature")), temperature);
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Level state")), QStringLiteral("OK"));
    // Finish leads on as ever: the area on its adjustments.
    ASSERT_TRUE(screen.Press(QStringLiteral("Finish")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Internal"))) << screen.Where(QStringLiteral("the activity area"));
  });
}

// A condition that asks the balance over the host port, polled from the journey's own
// thread (the screen's waits run theirs on the window's).
bool HostEventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(200ms);
  }
  return true;
}

std::string After(const std::optional<std::chrono::milliseconds>& time) {
  return time ? std::to_string(time->count()) + " ms" : std::string("never");
}

// The module's last weight lost at `since`: both sides no longer serve it within the
// bound.
testing::AssertionResult NoWeightWithin(const NoWeightSeen& seen, std::chrono::milliseconds bound) {
  if (seen.host && *seen.host <= bound && seen.screen && *seen.screen <= bound) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"S I\" after " << After(seen.host) << ", the no-weight mark after "
                                     << After(seen.screen) << "; the bound is " << bound.count() << " ms";
}

// From the work screen's settings key to the preset tare on the Automation tab: switched
// on with 10 g or off, saved.
testing::AssertionResult PresetTare(Screen& screen, int workPage, bool on) {
  if (!screen.Press(QStringLiteral("titleLeftButton"))) return testing::AssertionFailure() << "no settings key";
  if (!screen.WaitForPage(56)) return testing::AssertionFailure() << "no settings page";
  if (!screen.Press(QStringLiteral("Automation"))) return testing::AssertionFailure() << "no Automation tab";
  if (!screen.Press(QStringLiteral("Preset tare"))) return testing::AssertionFailure() << "no preset tare row";
  if (!screen.WaitForPage(71)) return testing::AssertionFailure() << "no preset tare page";
  if (!screen.Press(QStringLiteral("titleSwitch"))) return testing::AssertionFailure() << "no switch";
  if (on) {
    // The field holds the value before: emptied key by key, then typed.
    for (int i = 0; i < 4; ++i)
      if (!screen.Press(QStringLiteral("deleteKey"))) return testing::AssertionFailure() << "no delete key";
    if (!screen.Press(QStringLiteral("1")) || !screen.Press(QStringLiteral("0")))
      return testing::AssertionFailure() << "no digits";
  }
  if (!screen.Press(QStringLiteral("OK"))) return testing::AssertionFailure() << "no OK on the page";
  if (!screen.WaitForPage(56)) return testing::AssertionFailure() << "not back on the settings";
  if (!screen.Press(QStringLiteral("Save"))) return testing::AssertionFailure() << "no Save on the settings";
  if (!screen.WaitForPage(workPage)) return testing::AssertionFailure() << "not back on the work screen";
  return testing::AssertionSuccess();
}

// The net of 100 g on the pan shown, and no other.
testing::AssertionResult Shows(Screen& screen, const QString& net, const QString& other) {
  if (!WaitUntil([&] { return screen.Sees(net) && !screen.Sees(other); }, 30s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the net ") + net);
  return testing::AssertionSuccess();
}

// The module holds the preset tare the running application's settings hold: switched on
// and saved it is taken off the load, switched off and saved it is gone; switching to an
// application without one and back takes it off and sets it again; and it stays off
// after a restart.
TEST_F(Results, ThePresetTareAtTheModuleFollowsItsSavedSetting) {
  const QString gross = QStringLiteral("100.00");
  const QString net = QStringLiteral("90.00");
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      ASSERT_TRUE(Weighing(screen));
      ASSERT_TRUE(Quiet());
      ASSERT_TRUE(Load(100));
      ASSERT_TRUE(screen.WaitForText(gross));
      ASSERT_TRUE(PresetTare(screen, 24, true));
      EXPECT_TRUE(Shows(screen, net, gross)) << "100 g less the preset tare of 10 g";
      ASSERT_TRUE(ChooseApp(screen, {"Check\nweighing", 26}));
      EXPECT_TRUE(Shows(screen, gross, net)) << "check weighing holds no preset tare";
      ASSERT_TRUE(ChooseApp(screen, {"Weighing", 24}));
      EXPECT_TRUE(Shows(screen, net, gross)) << "basic weighing's preset tare again";
      ASSERT_TRUE(PresetTare(screen, 24, false));
      EXPECT_TRUE(Shows(screen, gross, net)) << "the preset tare cleared at the module";
      ASSERT_TRUE(ChooseApp(screen, {"Check\nweighing", 26}));
      ASSERT_TRUE(ChooseApp(screen, {"Weighing", 24}));
      EXPECT_TRUE(Shows(screen, gross, net)) << "off after switching back";
    });
    ASSERT_TRUE(RunNextPhase());
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    EXPECT_TRUE(Shows(screen, gross, net)) << "off after the restart";
  });
}

// The preset tare switched on and off again on the empty pan faster than the module
// reports a weight (its weights held meanwhile, as a user quicker than the stream): once
// saved off the module holds no tare, so the host's SI and the screen give the gross.
// A tare weighed over a preset tare the weights showed is the user's: switching the
// preset tare off leaves it.
TEST_F(Results, ThePresetTareSwitchedOnAndOffBeforeAWeightShowedItIsGone) {
  const auto hold = [&](bool on) {
    return seriallink_test::SimClient::Ok(Sim().Call("hold_weights", on ? "\"on\": true" : "\"on\": false"));
  };
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(Place(screen, 0, QStringLiteral("0.00")));
    ASSERT_TRUE(hold(true));
    ASSERT_TRUE(PresetTare(screen, 24, true));
    ASSERT_TRUE(PresetTare(screen, 24, false));
    ASSERT_TRUE(hold(false));
    ASSERT_TRUE(Load(50));
    EXPECT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 50.00 g"); }, 30s))
        << "the host's weight still net of the tare switched off: " << Si().toStdString();
    EXPECT_TRUE(WaitUntil(
        [&] { return screen.Property(QStringLiteral("weightValue"), "text").toString() == QStringLiteral("50.00"); },
        30s))
        << screen.Where(QStringLiteral("the gross of 50 g"));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("statusIcon47"))) << "the net mark";

    ASSERT_TRUE(PresetTare(screen, 24, true));
    ASSERT_TRUE(WaitUntil(
        [&] { return screen.Property(QStringLiteral("weightValue"), "text").toString() == QStringLiteral("40.00"); },
        30s))
        << screen.Where(QStringLiteral("the preset tare taken off"));
    screen.Key(Qt::Key_F11);
    ASSERT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 0.00 g"); }, 30s))
        << "the 50 g tared: " << Si().toStdString();
    ASSERT_TRUE(PresetTare(screen, 24, false));
    ASSERT_TRUE(Load(70));
    EXPECT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 20.00 g"); }, 30s))
        << "the weighed tare of 50 g gone with the preset tare: " << Si().toStdString();
    EXPECT_TRUE(Drawn(screen, QStringLiteral("statusIcon47"))) << "the net mark";
  });
}

// The preset tare switched on and off and saved, its page greying its own tabs while the
// tare is off: the result overviews opened afterwards answer their tabs, basic weighing's
// Statistics of two samples and totaling's Summary, and show their values.
TEST_F(Results, TheResultTabsAnswerAfterThePresetTareWasSwitchedOnAndOff) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    // Off again right after on, whether a weight showed the 10 g taken off or not: gone.
    const auto net = [&] { return screen.Property(QStringLiteral("weightValue"), "text").toString(); };
    ASSERT_TRUE(PresetTare(screen, 24, true));
    ASSERT_TRUE(PresetTare(screen, 24, false));
    ASSERT_TRUE(WaitUntil([&] { return net() == QStringLiteral("0.00"); }, 30s))
        << screen.Where(QStringLiteral("the preset tare gone"));

    ASSERT_TRUE(SeriesOn(screen, 24, true));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Place sample and add result")));
    ASSERT_TRUE(Place(screen, 10, QStringLiteral("10.00")));
    ASSERT_TRUE(Captured(screen));
    ASSERT_TRUE(Place(screen, 20, QStringLiteral("20.00")));
    ASSERT_TRUE(Captured(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(99));
    ASSERT_TRUE(screen.WaitForText(Grams(20)));
    ASSERT_TRUE(screen.Press(QStringLiteral("Statistics"))) << screen.Where(QStringLiteral("the Statistics tab"));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Results - Statistics")));
    EXPECT_TRUE(WaitUntil([&] { return screen.TextBeside(QStringLiteral("Count")) == QStringLiteral("2"); }))
        << screen.Where(QStringLiteral("the count"));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Sum")), Grams(30)) << screen.Where(QStringLiteral("the sum"));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Minimum")), Grams(10));
    EXPECT_EQ(screen.TextBeside(QStringLiteral("Maximum")), Grams(20));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(StopTheSeries(screen));

    ASSERT_TRUE(TotalOfTwo(screen, 10, 25.5));
    ASSERT_TRUE(screen.Press(QStringLiteral("Summary"))) << screen.Where(QStringLiteral("the Summary tab"));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Results - Summary")));
    EXPECT_TRUE(screen.WaitForText(Grams(35.5))) << screen.Where(QStringLiteral("the total"));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("2 samples"))) << screen.Where(QStringLiteral("the count"));
  });
}

NoWeightSeen Results::WaitForNoWeight(Screen& screen, std::chrono::steady_clock::time_point since,
                                      std::chrono::milliseconds limit) {
  NoWeightSeen seen;
  const auto elapsed = [since] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since);
  };
  while ((!seen.host || !seen.screen) && elapsed() < limit) {
    if (!seen.host && Si() == QStringLiteral("S I")) seen.host = elapsed();
    if (!seen.screen && Drawn(screen, QStringLiteral("noWeightMark"))) seen.screen = elapsed();
    std::this_thread::sleep_for(100ms);
  }
  return seen;
}

// A module that falls silent is noticed by its lost heartbeat; from then on its last
// weight is no longer served: the host's SI answers "S I", the screen shows no value.
// Both come back once the module is registered again. Then a module that goes on
// streaming but answers neither the heartbeat nor the registration: once the heartbeat
// gives up, its last weight goes at once (not only when the stream watch, which its
// records no longer reach, finds the stream silent) and stays gone while its records keep
// coming, until it is registered again.
TEST_F(Results, ASilentModulesLastWeightIsNoLongerServed) {
  // A short heartbeat, so that the loss is noticed within a second or two.
  PlatformCore::RPCSetup::Instance()->SetHeartbeat(300, 2);
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(Place(screen, 50, QStringLiteral("50.00")));
    ASSERT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 50.00 g"); }, 30s)) << Si().toStdString();
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("go_silent", "\"on\": true")));
    EXPECT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S I"); }, 30s)) << Si().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return Drawn(screen, QStringLiteral("noWeightMark")); }, 30s))
        << screen.Where(QStringLiteral("no value"));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("weightValue")));
    EXPECT_TRUE(NowhereShown(screen, QStringLiteral("50.00")));
    // The module back: it answers again and announces its restart.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("go_silent", "\"on\": false")));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("send_restart_line")));
    ASSERT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 50.00 g"); }, 60s)) << Si().toStdString();
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("50.00"), 30s));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("noWeightMark")));

    const long mark = SimMark();
    ASSERT_GE(mark, 0);
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("refuse_registration", "\"mode\": \"ignore\"")));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("drop_heartbeat", "\"on\": true")));
    // The heartbeat given up, the terminal asks to be registered again.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(
        Sim().Call("wait_for",
                   "\"pattern\": {\"dir\": \"in\", \"ptype\": \"reg_req\"}, \"since\": " + std::to_string(mark) +
                       ", \"timeout\": 30",
                   40000)))
        << "the heartbeat was never given up";
    const auto lost = std::chrono::steady_clock::now();
    // At once: within half the 2 s after which the stream's silence would end the weight.
    constexpr auto bound = 1s;
    EXPECT_TRUE(NoWeightWithin(WaitForNoWeight(screen, lost, 20s), bound))
        << screen.Where(QStringLiteral("no value once the heartbeat gave up"));
    // The records keep coming, and none of them is taken.
    const long held = SimMark();
    for (int look = 0; look < 10; ++look) {
      std::this_thread::sleep_for(300ms);
      EXPECT_EQ(Si(), QStringLiteral("S I")) << "look " << look;
      EXPECT_TRUE(Drawn(screen, QStringLiteral("noWeightMark"))) << screen.Where(QStringLiteral("still no value"));
      EXPECT_TRUE(NowhereShown(screen, QStringLiteral("50.00")));
      if (HasFailure()) break;
    }
    EXPECT_FALSE(
        Sim().NoEvent("\"since\": " + std::to_string(held) + ", \"dir\": \"out\", \"name\": \"OnWeightDataUpdate\""))
        << "the module stopped streaming";
    // Taken back: the terminal's next registration is answered.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("drop_heartbeat", "\"on\": false")));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("refuse_registration", "\"mode\": \"none\"")));
    EXPECT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 50.00 g"); }, 60s)) << Si().toStdString();
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("50.00"), 30s));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("noWeightMark")));
  });
}

// A module whose weights stop while its link lives (the heartbeat, three unanswered
// requests 30 s apart, is far from given up): the stream's own silence ends the last
// weight within seconds, as a lost link does, so no load put on meanwhile is served as
// the old value. The weights coming again bring both back, on the same registration.
TEST_F(Results, AModuleWhoseWeightsStopIsNotServedItsLastWeightWithinSeconds) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(Place(screen, 50, QStringLiteral("50.00")));
    ASSERT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 50.00 g"); }, 30s)) << Si().toStdString();
    const long mark = SimMark();
    ASSERT_GE(mark, 0);
    const std::string since = std::to_string(mark);
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("go_silent", "\"on\": true")));
    const auto silent = std::chrono::steady_clock::now();
    // Within the 2 s of a stream's silence and a little more for the way to the host and
    // the screen: well within the first unanswered heartbeat, let alone the third.
    constexpr auto bound = 2s + 800ms;
    EXPECT_TRUE(NoWeightWithin(WaitForNoWeight(screen, silent, 20s), bound))
        << screen.Where(QStringLiteral("no value"));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("weightValue")));
    EXPECT_TRUE(NowhereShown(screen, QStringLiteral("50.00")));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("go_silent", "\"on\": false")));
    EXPECT_TRUE(HostEventually([&] { return Si() == QStringLiteral("S S 50.00 g"); }, 30s)) << Si().toStdString();
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("50.00"), 30s));
    EXPECT_FALSE(Drawn(screen, QStringLiteral("noWeightMark")));
    // The link was never taken down for it: no registration since the silence.
    EXPECT_TRUE(Sim().NoEvent("\"since\": " + since + ", \"dir\": \"in\", \"ptype\": \"reg_req\""))
        << "the silence of the weights was taken for a lost link";
  });
}

// Zero on an empty pan with a tare: the zero is the module's, and it leaves the tare as
// it is, so the net stays the tare's negative with the NET mark.
TEST_F(Results, AZeroOnTheEmptyPanLeavesTheTare) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(Place(screen, 100, QStringLiteral("100.00")));
    screen.Key(Qt::Key_F11);
    // The net mark: the status list's image beside the weight.
    const auto netMark = [&] { return Drawn(screen, QStringLiteral("statusIcon47")); };
    ASSERT_TRUE(WaitUntil([&] { return netMark() && screen.Sees(QStringLiteral("0.00")); }))
        << screen.Where(QStringLiteral("tared"));
    ASSERT_TRUE(Load(0));
    const auto net = [&] { return screen.Property(QStringLiteral("weightValue"), "text").toString(); };
    const auto minusHundred = [&] {
      const QString shown = net();
      return shown == QStringLiteral("-100.00") || shown == QStringLiteral("\u2212100.00");
    };
    ASSERT_TRUE(WaitUntil(minusHundred)) << screen.Where(QStringLiteral("the empty pan"));
    screen.Key(Qt::Key_F12);
    // The zero runs and ends; nothing it shows changes the net.
    (void)WaitUntil([&] { return SeesPart(screen, QStringLiteral("Zeroing")); }, 3s);
    ASSERT_TRUE(WaitUntil([&] { return !SeesPart(screen, QStringLiteral("Zeroing")) && minusHundred(); }, 30s))
        << screen.Where(QStringLiteral("after the zero"));
    EXPECT_TRUE(netMark()) << screen.Where(QStringLiteral("the net mark"));
    EXPECT_TRUE(screen.CanPress(QStringLiteral("Menu"))) << screen.Where(QStringLiteral("no message"));
  });
}

// The simulator paces its line and lets each load settle as under the run command: set
// down, the 200 g weight swings past the capacity before it rests.
class SettlingResults : public ApplicationJourney {
 protected:
  bool Paced() const override { return true; }
};

// The sensitivity test judges the reading once the load rests: the exact test weight
// placed once is taken, whatever the swing showed on its way.
TEST_F(SettlingResults, TheSensitivityTestTakesItsExactWeightPlacedOnce) {
  constexpr int kSettleMs = 1500;  // the simulator's own
  Run([&](Screen& screen) {
    ASSERT_TRUE(Weighing(screen));
    ASSERT_TRUE(ChooseTile(screen, 23, QStringLiteral("Sensitivity")));
    ASSERT_TRUE(screen.WaitForPage(35));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    Procedure seen;
    ASSERT_TRUE(RunProcedure(
        screen, [&](double g) { return Load(g, kSettleMs); }, 116, false, seen));
    EXPECT_EQ(seen.placed, 1) << "the weight was asked for again";
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed"))) << screen.Where(QStringLiteral("the result"));
  });
}

}  // namespace
