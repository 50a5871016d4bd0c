// The activity selection area as its user meets it: pulled in from the fly-in handle of
// the work screen, every application chosen by its tile, the adjustments and routine
// tests started from theirs; the handle only where it belongs, inactive while the host
// holds the keys and after a logout; the area closed by Home and by a message raised over
// it; the tiles of what the user's group may not run not offered; check weighing carried
// through a series to its results.

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "JourneyHarness.h"
#include "SettingsSteps.h"
#include "models/GUI_GroupRights.h"
#include "models/GUI_UserManagement.h"

namespace {

using namespace Journeys;

const QString kHandle = QStringLiteral("flyInHandle");

bool AreaOpen(const Screen& screen) {
  // The tabs are drawn only while the area lies over the page.
  return screen.CanPress(QStringLiteral("tab21"));
}

struct Tile {
  const char* title;
  int page;
};

// In the order the area offers them.
constexpr Tile kApplications[] = {
    {"Counting", 25}, {"Check\nweighing", 26}, {"Dynamic\nweighing", 30}, {"Formula-\ntion", 29},
    {"Totaling", 28}, {"Back-\nweighing", 31}, {"Density", 27},           {"Differential\nweighing", 511},
    {"Weighing", 24},
};

TEST_F(Journey, EveryApplicationIsChosenByItsTile) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    for (const Tile& tile : kApplications) {
      SCOPED_TRACE(tile.title);
      ASSERT_TRUE(OpenTheArea(screen));
      ASSERT_TRUE(screen.Press(QString::fromUtf8(tile.title)));
      ASSERT_TRUE(screen.WaitForPage(tile.page));
      EXPECT_TRUE(WaitUntil([&] { return !AreaOpen(screen); }, 10s)) << screen.Where(QStringLiteral("the area closed"));
      // Its work screen comes with its keys.
      EXPECT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu")); }, 30s))
          << screen.Where(QStringLiteral("the Menu key"));
    }
  });
}

// The tile of the application that runs closes the area; Home closes it too.
TEST_F(Journey, TheRunningApplicationsTileAndHomeCloseTheArea) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Weighing")));
    EXPECT_TRUE(WaitUntil([&] { return !AreaOpen(screen); }, 10s)) << screen.Where(QStringLiteral("the area closed"));
    EXPECT_EQ(screen.Page(), 24);
    ASSERT_TRUE(OpenTheArea(screen));
    screen.Key(Qt::Key_Home);
    EXPECT_TRUE(WaitUntil([&] { return !AreaOpen(screen); }, 10s)) << screen.Where(QStringLiteral("Home closed it"));
    EXPECT_EQ(screen.Page(), 24);
    // The handle closes it as it opened it.
    ASSERT_TRUE(OpenTheArea(screen));
    ASSERT_TRUE(screen.Press(kHandle));
    EXPECT_TRUE(WaitUntil([&] { return !AreaOpen(screen); }, 10s))
        << screen.Where(QStringLiteral("the handle closed it"));
  });
}

// Dragged along the handle, the area follows and stays open when let go past half way.
TEST_F(Journey, TheAreaIsDraggedOpenAlongItsHandle) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(kHandle); }, 30s));
    // The handle lies at the left edge, its middle 220 below the page's top.
    ASSERT_TRUE(screen.Drag(QPointF(16, 220), QPointF(600, 220)));
    EXPECT_TRUE(WaitUntil([&] { return AreaOpen(screen); }, 10s)) << screen.Where(QStringLiteral("dragged open"));
  });
}

// The handle belongs to the fly-in pages and is inactive while a host command holds the
// terminal's keys.
TEST_F(Journey, TheHandleIsOnlyOnFlyInPagesAndRestsWhileTheHostHoldsTheKeys) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(kHandle); }, 30s));
    ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Balance menu")));
    QString why;
    EXPECT_FALSE(screen.CanPress(kHandle, &why)) << "the balance menu is no fly-in page";
    EXPECT_FALSE(screen.Property(kHandle, "visible").toBool());
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(kHandle); }, 30s));
    // K 2: the host takes the terminal's keys; K 1 gives them back.
    EXPECT_EQ(Kvel("K 2"), QStringList{QStringLiteral("K A")});
    EXPECT_TRUE(WaitUntil([&] { return !screen.CanPress(kHandle); }, 10s))
        << screen.Where(QStringLiteral("the handle inactive under K 2"));
    EXPECT_TRUE(screen.Property(kHandle, "visible").toBool()) << "still drawn, inactive";
    EXPECT_EQ(Kvel("K 1"), QStringList{QStringLiteral("K A")});
    EXPECT_TRUE(WaitUntil([&] { return screen.CanPress(kHandle); }, 10s))
        << screen.Where(QStringLiteral("the handle active again under K 1"));
  });
}

// A message raised over the open area closes it: here the system error of a failing load
// cell.
TEST_F(Journey, AMessageRaisedOverTheAreaClosesIt) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("post_loadcell_error", "\"code\": 5, \"detail\": 0")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("System error")));
    EXPECT_FALSE(AreaOpen(screen));
    // Closed under the message, not only covered by it.
    EXPECT_TRUE(WaitUntil([&] { return !screen.Property(QStringLiteral("activityArea"), "visible").toBool(); }, 10s))
        << screen.Where(QStringLiteral("the area closed under the message"));
  });
}

// The internal adjustment from its tile runs to its result page.
TEST_F(Journey, TheInternalAdjustmentStartedFromItsTileRunsToItsResult) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(OpenTheArea(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("tab22")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Internal")));
    ASSERT_TRUE(screen.WaitForPage(39));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Start adjustment")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
    ASSERT_TRUE(screen.WaitForPage(156, 120s));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Passed")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Balance adjusted")));
  });
}

struct TestTile {
  const char* title;
  int page;
};

// Each routine test from its tile on the tests tab reaches its first step with the test
// point of a new balance.
TEST_F(Journey, EachRoutineTestStartedFromItsTileReachesItsFirstStep) {
  constexpr TestTile kTests[] = {{"Sensitivity", 35}, {"Repeat-\nability", 33}, {"Eccentricity", 34}};
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    for (const TestTile& test : kTests) {
      SCOPED_TRACE(test.title);
      ASSERT_TRUE(OpenTheArea(screen));
      ASSERT_TRUE(screen.Press(QStringLiteral("tab23")));
      ASSERT_TRUE(screen.Press(QString::fromUtf8(test.title)));
      ASSERT_TRUE(screen.WaitForPage(test.page));
      EXPECT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Start")); }, 30s))
          << screen.Where(QStringLiteral("the first step's Start"));
      screen.Key(Qt::Key_Home);
      ASSERT_TRUE(screen.WaitForPage(24));
    }
  });
}

// With user management on, the handle rests on the login page after a logout and is
// active again once a user has logged in.
TEST_F(Journey, TheHandleRestsAfterALogoutUntilTheNextUserLogsIn) {
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(SwitchUserManagementOn(screen));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(kHandle); }, 30s));
    ASSERT_NO_FATAL_FAILURE(LogOut(screen));
    EXPECT_FALSE(AreaOpen(screen));
    QString why;
    EXPECT_FALSE(screen.CanPress(kHandle, &why)) << "the handle on the login page";
    ASSERT_NO_FATAL_FAILURE(LogIn(screen, QStringLiteral("Administrator"), QString()));
    EXPECT_TRUE(WaitUntil([&] { return screen.CanPress(kHandle); }, 30s))
        << screen.Where(QStringLiteral("the handle active after the login"));
    EXPECT_TRUE(OpenTheArea(screen));
  });
}

// What QML would send for the handle, a tile or a key of the work page, as if it were pressed:
// the line of QML that its press runs.
void SendFromQml(Screen& screen, const QString& line) {
  OnGui([&] {
    QQmlEngine* engine = qmlEngine(screen.Window()->contentItem());
    if (engine == nullptr) engine = qmlEngine(screen.Window());
    ASSERT_NE(engine, nullptr);
    QQmlExpression send(engine->rootContext(), nullptr, line);
    (void)send.evaluate();
    EXPECT_FALSE(send.hasError()) << send.error().toString().toStdString();
  });
}

// What QML would send for a tile, as if one were pressed.
void PressTileFromQml(Screen& screen, int key) {
  SendFromQml(screen, QStringLiteral("ActivityAreaData.appSelectionKeyPress(%1)").arg(key));
}

// A group that may not run piece counting: its user finds no counting tile, and a press
// for it that QML still sent is refused.
TEST_F(Journey, AnApplicationTheGroupMayNotRunIsNotOfferedAndItsPressIsRefused) {
  constexpr int kCounting = 1;
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(SwitchUserManagementOn(screen));
    ASSERT_NO_FATAL_FAILURE(OpenUserManagement(screen));
    ASSERT_NO_FATAL_FAILURE(OpenGroup(screen, QStringLiteral("Operator")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Run applications")));
    ASSERT_TRUE(screen.WaitForPage(242));
    ASSERT_NO_FATAL_FAILURE(ClearRight(screen, QStringLiteral("Counting")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(240));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(218));

    // A user of that group, without a password.
    ASSERT_NO_FATAL_FAILURE(StartNewUser(screen));
    ASSERT_TRUE(TypeByTouch(screen, QStringLiteral("Olga")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
    ASSERT_TRUE(screen.WaitForPage(235));
    ASSERT_TRUE(screen.Press(QStringLiteral("Operator")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
    ASSERT_TRUE(screen.WaitForPage(236));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(218));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Olga")));

    ASSERT_NO_FATAL_FAILURE(LogOut(screen));
    ASSERT_NO_FATAL_FAILURE(LogIn(screen, QStringLiteral("Olga"), QString()));
    ASSERT_TRUE(OpenTheArea(screen));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Weighing")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Check\nweighing")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("Counting"))) << screen.Where(QStringLiteral("the counting tile"));

    PressTileFromQml(screen, kCounting);
    // Refused: the area stays open over the weighing page.
    EXPECT_TRUE(AreaOpen(screen));
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() == 25; }, 3s)) << "piece counting started";
    EXPECT_EQ(screen.Page(), 24);
  });
  EXPECT_EQ(LoggedTimes(Root(), "appSelectionKeyPress: key 1 not offered or not allowed"), 1);
}

// Every group's right to run the application taken back in the store, as a change made
// meanwhile leaves it: nothing on the screen hears of it.
void WithdrawTheRightToRun(uint32_t application) {
  OnGui([&] {
    auto* users = HMI::GUI_UserManagement_C::Instance();
    auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
    ASSERT_TRUE(users->getGroupListData(*groups));
    const size_t right = HMI::GroupRights::ApplicationByte(application);
    ASSERT_NE(right, 0u);
    for (auto& group : groups->groups) group.rights[right - HMI::GroupRights::kRunApplications] = 0;
    ASSERT_TRUE(users->setGroupListData(*groups));
    ASSERT_FALSE(users->canRunApplication(static_cast<BalanceBusiness::APP_ApplicationType_E>(application)));
  });
}

// A tile the area offered when it opened is checked again when it is pressed: the right
// to run its application was withdrawn while the area lay open.
TEST_F(Journey, ATileWhoseRightWasWithdrawnWhileTheAreaShowedItIsRefused) {
  constexpr uint32_t kCounting = 1;
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(SwitchUserManagementOn(screen));
    ASSERT_TRUE(OpenTheArea(screen));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Counting")));
    ASSERT_NO_FATAL_FAILURE(WithdrawTheRightToRun(kCounting));
    ASSERT_TRUE(screen.Press(QStringLiteral("Counting")));
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() == 25; }, 3s)) << "piece counting started";
    EXPECT_EQ(screen.Page(), 24);
  });
  EXPECT_EQ(LoggedTimes(Root(), "appSelectionKeyPress: key 1 not offered or not allowed"), 1);
  // Not even for a moment: the switch's own check would take it back to weighing at once.
  EXPECT_EQ(LoggedTimes(Root(), "new application switched, index is 1"), 0);
}

// The sample on the pan added to the series: the results key rests while the balance
// takes it.
testing::AssertionResult AddSample(Screen& screen) {
  const QString results = QStringLiteral("titleRightButton");
  if (!screen.Press(QStringLiteral("Add"))) return testing::AssertionFailure() << "no Add";
  // The capture may be over before the key is seen resting.
  (void)WaitUntil([&] { return !screen.CanPress(results); }, 2s);
  if (!WaitUntil([&] { return screen.CanPress(results); }, 30s))
    return testing::AssertionFailure() << screen.Where(QStringLiteral("the sample taken"));
  return testing::AssertionSuccess();
}

// Check weighing chosen by its tile, a target of 100 g with 5 g either side set on its
// settings page, its series switched on and started.
void CheckWeighingSeriesStarted(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24, 120s));
  ASSERT_TRUE(OpenTheArea(screen));
  ASSERT_TRUE(screen.Press(QStringLiteral("Check\nweighing")));
  ASSERT_TRUE(screen.WaitForPage(26));
  ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
  ASSERT_TRUE(screen.WaitForPage(435));
  ASSERT_TRUE(screen.Press(QStringLiteral("Target weight")));
  ASSERT_TRUE(screen.WaitForPage(436));
  ASSERT_TRUE(KeyIn(screen, QStringLiteral("100")));
  ASSERT_TRUE(screen.Press(QStringLiteral("\u00b1 Tol.")));
  // A new balance has no tolerances: the tab's switch puts them on.
  ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
  EXPECT_TRUE(WaitUntil([&] { return screen.Property(QStringLiteral("titleSwitch"), "isOn").toBool(); }, 5s))
      << screen.Where(QStringLiteral("the tolerances switched on"));
  ASSERT_TRUE(KeyIn(screen, QStringLiteral("5")));
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(435));
  EXPECT_TRUE(screen.WaitForText(QStringLiteral("100.00 g")));
  EXPECT_TRUE(screen.WaitForText(QStringLiteral("\u00b1 5.00 g")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Weighing")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Measurement series")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForPage(26));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("Start measurement series")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Start")));
}

// Of a series of two samples against 100 g with 5 g either side, 101 g is in tolerance
// and 106 g above it.
TEST_F(Journey, CheckWeighingRatesASeriesAgainstTheTargetSetOnItsSettings) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")));
    ASSERT_NO_FATAL_FAILURE(CheckWeighingSeriesStarted(screen));
    ASSERT_TRUE(Load(101));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Value in tolerance")));
    ASSERT_TRUE(AddSample(screen));
    ASSERT_TRUE(Load(106));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Value above tolerance")));
    ASSERT_TRUE(AddSample(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleRightButton")));
    ASSERT_TRUE(screen.WaitForPage(100));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("101.00 g")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("106.00 g")));
    ASSERT_TRUE(screen.Press(QStringLiteral("106.00 g")));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Above tolerance")));
  });
}

// Check weighing's series running with 101 g steady on the pan, in tolerance, its results
// key ready to be pressed.
void ASampleInToleranceOnTheSeries(Screen& screen, seriallink_test::SimClient& sim,
                                   const std::function<bool(double)>& load) {
  ASSERT_TRUE(seriallink_test::SimClient::Ok(sim.Call("set_noise", "\"sd\": 0")));
  ASSERT_NO_FATAL_FAILURE(CheckWeighingSeriesStarted(screen));
  ASSERT_TRUE(load(101));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("Value in tolerance")));
  ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("titleRightButton")); }, 10s));
}

// Right after Add, while the balance waits for the sample to settle, the results key, the
// handle and a tile open nothing: they rest, and their presses, sent as QML would send
// them before it learnt of the capture, are refused. Once the sample is taken the
// results open.
TEST_F(Journey, DuringACheckWeighingCaptureNeitherTheResultsNorTheActivityAreaOpen) {
  constexpr int kWeighing = 0;
  constexpr int kResultsKey = 87;
  const QString results = QStringLiteral("titleRightButton");
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(ASampleInToleranceOnTheSeries(screen, Sim(), [&](double grams) { return Load(grams); }));
    // The sample never settles until it is let.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": true")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    SendFromQml(screen, QStringLiteral("ScreenManager.onGlobalKeyPress(%1)").arg(kResultsKey));
    SendFromQml(screen, QStringLiteral("ScreenManager.showActivitySelectionScreen()"));
    PressTileFromQml(screen, kWeighing);
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() != 26 || AreaOpen(screen); }, 3s))
        << screen.Where(QStringLiteral("nothing opened during the capture"));
    EXPECT_FALSE(screen.CanPress(results)) << screen.Where(QStringLiteral("the results key resting"));
    EXPECT_FALSE(screen.CanPress(kHandle)) << screen.Where(QStringLiteral("the handle resting"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Capturing weight..."))) << screen.Where(QStringLiteral("the capture"));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": false")));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(results); }, 30s))
        << screen.Where(QStringLiteral("the sample taken"));
    ASSERT_TRUE(screen.Press(results));
    ASSERT_TRUE(screen.WaitForPage(100));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("101.00 g")));
  });
  EXPECT_EQ(LoggedTimes(Root(), "handleKeyEvent, key: 87 refused: a weight capture runs"), 1);
  EXPECT_EQ(LoggedTimes(Root(), "showActivitySelectionScreen refused: a weight capture runs"), 1);
  EXPECT_EQ(LoggedTimes(Root(), "appSelectionKeyPress refused: a weight capture runs"), 1);
}

// The path a user takes: while the capture is held, taps where the results key and the
// handle are drawn (they rest) open nothing; once the sample is taken the same tap on the
// results key opens the results.
TEST_F(Journey, DuringACheckWeighingCaptureTapsOnTheResultsKeyAndTheHandleOpenNothing) {
  const QString results = QStringLiteral("titleRightButton");
  Run([&](Screen& screen) {
    ASSERT_NO_FATAL_FAILURE(ASampleInToleranceOnTheSeries(screen, Sim(), [&](double grams) { return Load(grams); }));
    const std::optional<QPointF> resultsAt = screen.PlaceOf(results);
    const std::optional<QPointF> handleAt = screen.PlaceOf(kHandle);
    ASSERT_TRUE(resultsAt && handleAt) << screen.Where(QStringLiteral("the results key and the handle drawn"));
    // The sample never settles until it is let.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": true")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Capturing weight...")));
    screen.TapAt(*resultsAt);
    screen.TapAt(*handleAt);
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() != 26 || AreaOpen(screen); }, 3s))
        << screen.Where(QStringLiteral("nothing opened during the capture"));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Capturing weight..."))) << screen.Where(QStringLiteral("the capture"));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": false")));
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(results); }, 30s))
        << screen.Where(QStringLiteral("the sample taken"));
    screen.TapAt(*resultsAt);
    ASSERT_TRUE(screen.WaitForPage(100));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("101.00 g")));
  });
}

// An Add the balance cannot take, since a tare is under way and no wait for a stable
// sample can begin: the add is refused, and once the tare has ended the results key
// opens the series, which holds only the sample taken before. A single capture refused
// with the series on, and an Add refused while a sample is under way, leave the results
// key answering within a second.
TEST_F(Journey, AnAddRefusedDuringATareLeavesTheResultsKeyOpen) {
  constexpr int kAddKey = 70;
  constexpr int kPublishKey = 3;
  const QString results = QStringLiteral("titleRightButton");
  Run([&](Screen& screen) {
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_noise", "\"sd\": 0")));
    ASSERT_NO_FATAL_FAILURE(CheckWeighingSeriesStarted(screen));
    ASSERT_TRUE(Load(101));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Value in tolerance")));
    ASSERT_TRUE(AddSample(screen));
    // The module takes the tare and does not end it until it is let.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_outcome", "\"proc\": 2, \"mode\": \"never\"")));
    screen.Key(Qt::Key_F11);
    ASSERT_TRUE(Sim().WaitFor("\"dir\": \"in\", \"intf\": 272, \"proc\": 2", 30)) << "no tare at the module";
    // Once the balance shows the tare under way (its procedure mark) Add greys, but a
    // press races the greying, as pressing it before the module's word of the tare does
    // (then it starts a wait for stability): the Add goes as the line QML sends for it.
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("\u25cf\u25cf\u25cf"))) << "no procedure mark during the tare";
    SendFromQml(screen, QStringLiteral("ScreenManager.onGlobalKeyPress(%1)").arg(kAddKey));
    EXPECT_FALSE(WaitUntil([&] { return screen.Page() != 26; }, 1s)) << screen.Where(QStringLiteral("the Add refused"));
    // The module ends the tare.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("send_state", "\"word\": 1025")));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("send_state", "\"word\": 513")));
    const auto ended = std::chrono::steady_clock::now();
    // Nothing holds the key any more: it opens the series within a second. Under load a
    // press can land before a greying shows: as a person would, press again while
    // nothing opened; the page itself may take longer to come.
    bool opened = false;
    while (!opened && std::chrono::steady_clock::now() - ended < 1s) {
      if (screen.CanPress(results)) {
        ASSERT_TRUE(screen.Press(results, 1s)) << screen.Where(QStringLiteral("the results key"));
        opened = WaitUntil([&] { return screen.Page() != 26; }, 300ms);
      } else {
        std::this_thread::sleep_for(50ms);
      }
    }
    ASSERT_TRUE(opened || WaitUntil([&] { return screen.Page() != 26; }, 10s))
        << screen.Where(QStringLiteral("the results key pressed within a second of the tare's end"));
    ASSERT_TRUE(screen.WaitForPage(100));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("101.00 g")));

    // The refusals the application answers before announcing a capture: the results key
    // answers within a second of each, pressed as a person would, again while nothing
    // opened.
    const auto resultsWithinASecond = [&](const QString& after) {
      const auto start = std::chrono::steady_clock::now();
      bool shown = false;
      while (!shown && std::chrono::steady_clock::now() - start < 1s) {
        if (screen.CanPress(results)) (void)screen.Press(results);
        shown = WaitUntil([&] { return screen.Page() == 100; }, 200ms);
      }
      EXPECT_TRUE(shown) << screen.Where(QStringLiteral("the results within a second of ") + after);
      screen.Key(Qt::Key_Home);
      ASSERT_TRUE(screen.WaitForPage(26));
    };
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(26));
    // A single capture with the series on, as the publish key's line from QML.
    SendFromQml(screen, QStringLiteral("ScreenManager.onGlobalKeyPress(%1)").arg(kPublishKey));
    ASSERT_NO_FATAL_FAILURE(resultsWithinASecond(QStringLiteral("a single capture refused with the series on")));
    // A second Add while a sample is under way: the sample's end answers it.
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": true")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Add")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Capturing weight...")));
    SendFromQml(screen, QStringLiteral("ScreenManager.onGlobalKeyPress(%1)").arg(kAddKey));
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("set_unstable", "\"on\": false")));
    ASSERT_TRUE(screen.WaitUntilGone(QStringLiteral("Capturing weight..."), 30s))
        << screen.Where(QStringLiteral("the sample under way taken"));
    ASSERT_NO_FATAL_FAILURE(resultsWithinASecond(QStringLiteral("the sample under way taken")));
  });
  EXPECT_EQ(LoggedTimes(Root(), "capture announced but not taken"), 1);
  EXPECT_EQ(LoggedTimes(Root(), "capture refused: the series on"), 1);
  EXPECT_EQ(LoggedTimes(Root(), "capture ask unanswered, given up"), 0);
}

}  // namespace
