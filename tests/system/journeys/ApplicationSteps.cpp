/*
 * Drives the balance's screen through applications, tests and adjustments by pressing what is
 * shown and waiting for the page or text that should follow. Steps that can fail hand back a
 * testing::AssertionResult whose message says where they stopped, so a caller can end the journey
 * there. They decide by what the screen shows at that moment; RunProcedure also remembers the
 * weight it last placed. ChooseApp comes before SeriesOn or CheckWeighingTarget, which start from
 * an application's work page. The ApplicationJourney methods also set the load and noise the
 * readings come from.
 */
#include "ApplicationSteps.h"

#include <QRegularExpression>
#include <QStringList>
#include <chrono>

#include "SettingsSteps.h"

namespace Journeys {

namespace {

// The nominal weight of the test weight the title names ("200 g"), in grams; 0 without.
double TitleNominal(const Screen& screen) {
  // Anchored at both ends, so a text with anything besides number and unit is passed over: "200 g"
  // gives 200, "Place 200 g" nothing. The first match wins.
  static const QRegularExpression kNominal(QStringLiteral("^(\\d+(?:\\.\\d+)?) g$"));
  for (const QString& text : screen.Texts()) {
    const QRegularExpressionMatch match = kNominal.match(text);
    if (match.hasMatch()) return match.captured(1).toDouble();
  }
  return 0;
}

// The step the title counts ("Test position 2/5"), empty without one.
QString StepShown(const Screen& screen) {
  // The whole text is handed back, not just its numbers, so "Step 1/5" and "Repetition 1/5" stay
  // different when RunProcedure compares them.
  static const QRegularExpression kStep(QStringLiteral("^(Test position|Repetition|Step) \\d+/\\d+$"));
  for (const QString& text : screen.Texts())
    if (kStep.match(text).hasMatch()) return text;
  return {};
}

}  // namespace

testing::AssertionResult ChooseTile(Screen& screen, int tab, const QString& tile) {
  if (auto open = OpenTheArea(screen, QStringLiteral("tab%1").arg(tab)); !open) return open;
  if (!screen.Press(tile)) return testing::AssertionFailure() << "no tile " << tile.toStdString();
  return testing::AssertionSuccess();
}

bool Drawn(const Screen& screen, const QString& name) { return screen.Property(name, "visible").toBool(); }

testing::AssertionResult Weighing(Screen& screen) {
  if (!screen.WaitForPage(24, 120s)) return testing::AssertionFailure() << "no work page";
  // The text must be exactly "0.00"; a reading of "0.01" keeps this waiting until the minute is
  // over.
  if (!WaitUntil([&] { return screen.Property(QStringLiteral("weightValue"), "text").toString() == "0.00"; }, 60s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the first weight"));
  return testing::AssertionSuccess();
}

// Compares by substring, so a short text is found inside longer ones: "5.00" also fails on a
// screen showing "105.00 g". It looks once without waiting, so the screen must have changed
// already.
testing::AssertionResult NowhereShown(const Screen& screen, const QString& text) {
  for (const QString& shown : screen.Texts())
    if (shown.contains(text)) return testing::AssertionFailure() << "\"" << shown.toStdString() << "\" is shown";
  return testing::AssertionSuccess();
}

bool SeesPart(const Screen& screen, const QString& part) {
  for (const QString& text : screen.Texts())
    if (text.contains(part)) return true;
  return false;
}

// Each pass looks at the screen, acts on its prompt and waits for a change. One prompt can last
// several passes; placedNow and placedAt keep it from being answered twice. With 200 g asked at
// "Test position 1/5" and then at 2/5, one pass loads 200, a later one loads 0 and 200 again, and
// seen.placed has grown by 2. The counts are added to and not reset, so pass a fresh Procedure for
// each run.
testing::AssertionResult RunProcedure(Screen& screen, const std::function<bool(double)>& load, int resultPage,
                                      bool adjustment, Procedure& seen) {
  // Checked between passes only, so the waits inside a pass can run past the five minutes.
  const auto end = std::chrono::steady_clock::now() + 300s;
  // -1 stands for a load not yet known. It equals neither a nominal nor 0, so the first prompt is
  // acted on whether it asks for a weight or for an empty pan.
  double placedNow = -1;
  QString placedAt;  // the step the weight was placed for
  while (std::chrono::steady_clock::now() < end) {
    if (screen.Page() == resultPage) return testing::AssertionSuccess();
    // Taken before acting, so the wait that closes the pass ends at once if the screen has already
    // moved on.
    const QStringList before = screen.Texts();
    if (SeesPart(screen, QStringLiteral("Place test weight"))) {
      const double nominal = TitleNominal(screen);
      if (nominal <= 0) {
        // The page moved on between the two looks (to the result, say): look again.
        if (screen.Texts() != before) continue;
        return testing::AssertionFailure() << screen.Where(QStringLiteral("the nominal in the title"));
      }
      // The nominal is compared without trailing zeros: 200 becomes "200", so "200 g" and "200.00
      // g" both pass.
      const auto asked = [&] {
        if (adjustment)
          return Drawn(screen, QStringLiteral("weightValue")) && !Drawn(screen, QStringLiteral("weightRequest"));
        return Drawn(screen, QStringLiteral("weightValue")) &&
               screen.Property(QStringLiteral("weightRequestBeside"), "text")
                   .toString()
                   .startsWith(QString::number(nominal));
      };
      const QString step = StepShown(screen);
      // Where no step is counted both texts are empty and equal, so a weight already placed stays
      // where it is.
      if (placedNow == nominal && step != placedAt) {
        // The next position: the weight lifted off, seen gone, and put down there.
        const QString shown = screen.Property(QStringLiteral("weightValue"), "text").toString();
        if (!load(0)) return testing::AssertionFailure() << "no load";
        // The old reading was taken before unloading. Taken afterwards it could already be that of
        // the empty pan, and this wait would see no change.
        if (!WaitUntil([&] { return screen.Property(QStringLiteral("weightValue"), "text").toString() != shown; }, 30s))
          return testing::AssertionFailure() << screen.Where(QStringLiteral("the weight lifted"));
        // The nominal is above 0 here, so this makes the next condition true and the weight is
        // placed again in the same pass.
        placedNow = 0;
      }
      if (placedNow != nominal) {
        // Must come before the load. A timeout does not end the run; seen.shown just falls behind
        // seen.placed, which the caller can compare.
        if (WaitUntil(asked, 10s)) ++seen.shown;
        // A different nominal replaces the old one without unloading: from 100 g to 200 g only
        // load(200) is called.
        if (!load(nominal)) return testing::AssertionFailure() << "no load";
        placedNow = nominal;
        placedAt = step;
        ++seen.placed;
      }
    } else if (SeesPart(screen, QStringLiteral("Remove test weight")) ||
               SeesPart(screen, QStringLiteral("Empty the weighing pan")) ||
               SeesPart(screen, QStringLiteral("Empty weighing pan"))) {
      // The prompt may still show on the next pass; the pan is then known to be empty and is not
      // unloaded again.
      if (placedNow != 0) {
        if (!load(0)) return testing::AssertionFailure() << "no load";
        placedNow = 0;
      }
    }
    // A combination of weights is confirmed once it lies on the pan.
    if (SeesPart(screen, QStringLiteral("and confirm")) && screen.CanPress(QStringLiteral("OK")))
      (void)screen.Press(QStringLiteral("OK"));
    // The next step shows as the screen changes.
    (void)WaitUntil([&] { return screen.Page() == resultPage || screen.Texts() != before; }, 2s);
  }
  return testing::AssertionFailure() << screen.Where(QStringLiteral("reaching page %1").arg(resultPage));
}

testing::AssertionResult HistoryEntry(Screen& screen, const QString& history, int listPage, const QString& entry,
                                      int detailsPage) {
  if (!WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu")); }, 120s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the work page after the restart"));
  // The presses stop at the first that fails, and all three report the history's name, so the
  // message does not tell which key was absent.
  if (!screen.Press(QStringLiteral("Menu")) || !screen.Press(QStringLiteral("History")) || !screen.Press(history))
    return testing::AssertionFailure() << "no " << history.toStdString();
  if (!screen.WaitForPage(listPage)) return testing::AssertionFailure() << "not on page " << listPage;
  if (!screen.Press(entry)) return testing::AssertionFailure() << "no entry " << entry.toStdString();
  if (!screen.WaitForPage(detailsPage)) return testing::AssertionFailure() << "not on page " << detailsPage;
  return testing::AssertionSuccess();
}

testing::AssertionResult ChooseApp(Screen& screen, const App& app) {
  if (auto chosen = ChooseTile(screen, 21, QString::fromUtf8(app.tile)); !chosen) return chosen;
  if (!screen.WaitForPage(app.page)) return testing::AssertionFailure() << "not on page " << app.page;
  // The page number can be reached before its keys take a press, so the next step waits for one of
  // them.
  if (!WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu")); }, 30s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("its keys"));
  return testing::AssertionSuccess();
}

// Presses up to five times, with 5 s for the screen to answer each. The key may be pressed again
// when the answer is merely late, so use it for keys that bear repeating and stay on the screen
// until then.
testing::AssertionResult PressFor(Screen& screen, const QString& key, const QString& next) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!screen.Press(key)) return testing::AssertionFailure() << "no " << key.toStdString();
    if (WaitUntil([&] { return screen.Sees(next); }, 5s)) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << screen.Where(key + QStringLiteral(" leading to ") + next);
}

// Neither switch is read before it is pressed, so this expects both to be off. The changes take
// hold through Save, and the start key's text on the work page proves that they arrived.
testing::AssertionResult SeriesOn(Screen& screen, int page, bool statistics) {
  if (!screen.Press(QStringLiteral("titleLeftButton"))) return testing::AssertionFailure() << "no settings";
  if (!screen.Press(QStringLiteral("Weighing"))) return testing::AssertionFailure() << "no weighing tab";
  if (!screen.Press(QStringLiteral("Measurement series"))) return testing::AssertionFailure() << "no series switch";
  if (statistics && !screen.Press(QStringLiteral("Statistical calculations")))
    return testing::AssertionFailure() << "no statistics switch";
  if (!screen.Press(QStringLiteral("Save"))) return testing::AssertionFailure() << "nothing to save";
  if (!screen.WaitForPage(page)) return testing::AssertionFailure() << "not back on the work page";
  if (!screen.WaitForText(QStringLiteral("Start measurement series")))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the series to start"));
  return testing::AssertionSuccess();
}

// Two decimals in every case: 150.5 gives "150.50 g".
QString Grams(double grams) { return QString::number(grams, 'f', 2) + QStringLiteral(" g"); }

// Both values are typed on page 436, each under its own tab, and one OK takes them back to page
// 435. Save there returns to page 26. The band set is 95 g to 105 g.
testing::AssertionResult CheckWeighingTarget(Screen& screen) {
  if (!screen.Press(QStringLiteral("titleLeftButton"))) return testing::AssertionFailure() << "no settings key";
  if (!screen.Press(QStringLiteral("Target weight"))) return testing::AssertionFailure() << "no target row";
  if (!screen.WaitForPage(436)) return testing::AssertionFailure() << "no target page";
  if (auto typed = KeyIn(screen, QStringLiteral("100")); !typed) return typed;
  if (!screen.Press(QStringLiteral("\u00b1 Tol."))) return testing::AssertionFailure() << "no tolerance tab";
  if (!screen.Sees(QStringLiteral("0.00")) || screen.CanPress(QStringLiteral("titleSwitch")))
    (void)screen.Press(QStringLiteral("titleSwitch"));
  if (auto typed = KeyIn(screen, QStringLiteral("5")); !typed) return typed;
  if (!screen.Press(QStringLiteral("OK"))) return testing::AssertionFailure() << "no OK";
  if (!screen.WaitForPage(435)) return testing::AssertionFailure() << "not back on the settings";
  if (!screen.Press(QStringLiteral("Save"))) return testing::AssertionFailure() << "no Save";
  if (!screen.WaitForPage(26)) return testing::AssertionFailure() << "not back on the work page";
  return testing::AssertionSuccess();
}

testing::AssertionResult Captured(Screen& screen) {
  if (!screen.Press(QStringLiteral("Add"))) return testing::AssertionFailure() << "no Add";
  (void)WaitUntil([&] { return Drawn(screen, QStringLiteral("busyIndicator")); }, 5s);
  // Having waited for the mark to appear first keeps this from succeeding before the capture has
  // begun. A mark that was missed costs 5 s and no failure.
  if (!WaitUntil([&] { return !Drawn(screen, QStringLiteral("busyIndicator")); }, 30s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the capture's end"));
  return testing::AssertionSuccess();
}

void ApplicationJourney::TearDown() {
  if (!Root().empty()) {
    // EXPECT rather than ASSERT, so the base class's TearDown still runs after a failure here.
    EXPECT_EQ(LoggedTimes(Root(), "Snapshot is null!"), 0) << "in the program's log";
  }
  Journey::TearDown();
}

testing::AssertionResult ApplicationJourney::TotalOfTwo(Screen& screen, double first, double second) {
  const auto fail = [&](const char* step) {
    return testing::AssertionFailure() << screen.Where(QString::fromLatin1(step));
  };
  if (auto chosen = ChooseApp(screen, {"Totaling", 28}); !chosen) return chosen;
  if (!screen.Press(QStringLiteral("Start")) || !screen.WaitForText(QStringLiteral("Place sample 1 and add result")))
    return fail("the series started");
  // Each load replaces the one before: with 100 and 50 the pan goes from 100.00 to 50.00, while
  // the total grows to 150.00 g.
  if (auto placed = Place(screen, first, QString::number(first, 'f', 2)); !placed) return placed;
  // The prompt for sample 2 shows that the first was taken; changing the load earlier could spoil
  // it.
  if (!screen.Press(QStringLiteral("Add")) || !screen.WaitForText(QStringLiteral("Place sample 2 and add result")))
    return fail("the first sample added");
  if (auto placed = Place(screen, second, QString::number(second, 'f', 2)); !placed) return placed;
  if (!screen.Press(QStringLiteral("Add")) || !screen.WaitForText(QStringLiteral("\u03a3 = ") + Grams(first + second)))
    return fail("the second sample added");
  if (!screen.Press(QStringLiteral("titleRightButton")) || !screen.WaitForPage(102)) return fail("the results");
  return testing::AssertionSuccess();
}

testing::AssertionResult ApplicationJourney::Quiet() {
  if (!seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")))
    return testing::AssertionFailure() << "the noise stayed";
  return testing::AssertionSuccess();
}

testing::AssertionResult ApplicationJourney::Place(Screen& screen, double grams, const QString& shown) {
  if (!Load(grams)) return testing::AssertionFailure() << "no load";
  // The new reading comes first. Right after the load changes the old weight may still count as
  // stable, and the check below would pass too early.
  if (!screen.WaitForText(shown)) return testing::AssertionFailure() << screen.Where(QStringLiteral("the load"));
  // Settled: the unstable mark gone.
  if (!WaitUntil([&] { return !screen.Property(QStringLiteral("statusIcon46"), "visible").toBool(); }, 20s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("a stable weight"));
  return testing::AssertionSuccess();
}

}  // namespace Journeys
