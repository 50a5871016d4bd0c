#pragma once
// Steps of the journeys that run the applications, adjustments and routine tests by
// touch, shared by the programs that take them: a tile of the activity area, the work
// page up, a procedure run by what its title asks, a history entry, a series switched on.

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "JourneyHarness.h"

namespace Journeys {

// The activity area opened from its handle, on the tab given (21 applications, 22
// adjustments, 23 tests), and the tile pressed.
testing::AssertionResult ChooseTile(Screen& screen, int tab, const QString& tile);
// Whether the item of that object name is drawn.
bool Drawn(const Screen& screen, const QString& name);
// The balance up: its first weight shown on the work page.
testing::AssertionResult Weighing(Screen& screen);
// Nothing the screen shows holds the text: no number from before.
testing::AssertionResult NowhereShown(const Screen& screen, const QString& text);
// Whether a text shown holds that part.
bool SeesPart(const Screen& screen, const QString& part);

// What a routine test or the external adjustment asked for at its steps.
struct Procedure {
  int placed = 0;  // test weights placed as the title named them
  // Placements before which the weight field showed what the procedure gives: the live
  // weight, in a test with the nominal it asks for over it, in an adjustment alone.
  int shown = 0;
};
// Runs a test or the external adjustment as its user does, step by step by what the screen
// asks: the weight the title names placed (load(nominal)), moved to the next position when
// the title counts on, the pan emptied, a combination confirmed, until the result page
// shows.
testing::AssertionResult RunProcedure(Screen& screen, const std::function<bool(double)>& load, int resultPage,
                                      bool adjustment, Procedure& seen);
// The history's entry of the last run: its list, its details page.
testing::AssertionResult HistoryEntry(Screen& screen, const QString& history, int listPage, const QString& entry,
                                      int detailsPage);

struct App {
  const char* tile;
  int page;
};
// The application chosen by its tile; its work screen built with its keys.
testing::AssertionResult ChooseApp(Screen& screen, const App& app);
// A key pressed until the screen shows what it leads to (a key may come before the
// application takes it).
testing::AssertionResult PressFor(Screen& screen, const QString& key, const QString& next);
// The application's measurement series switched on in its settings, as its user does, and
// its statistical calculations when asked.
testing::AssertionResult SeriesOn(Screen& screen, int page, bool statistics = false);
// A weight in grams as the balance shows it, with d = 0.01 g.
QString Grams(double grams);
// On check weighing's work page: a target of 100 g with 5 g either side set on its
// settings, saved; back on the work page.
testing::AssertionResult CheckWeighingTarget(Screen& screen);
// Add pressed and the capture over: it shows as the field's wait mark (a short one may
// pass unseen), its end as the weight's return.
testing::AssertionResult Captured(Screen& screen);

// Loads that give exact readings: no noise, settled before a value is taken. At its end the
// journey's log holds no "Snapshot is null!": the result pages it passes edit no settings,
// and a failure logged on each of them would bury the real ones.
class ApplicationJourney : public Journey {
 protected:
  void TearDown() override;
  testing::AssertionResult Quiet();
  // The load placed and shown settled on the work page.
  testing::AssertionResult Place(Screen& screen, double grams, const QString& shown);
  // Totaling chosen by its tile, two samples of those loads added and its result overview
  // opened by the results key (page 102).
  testing::AssertionResult TotalOfTwo(Screen& screen, double first, double second);
};

}  // namespace Journeys
