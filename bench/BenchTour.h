#pragma once
// The program in this process on the run command's balance (tools/factory-balance, with
// its bus, services and the unpaced simulator), driven through its window as a user
// drives it: the touch journeys' Screen presses what a person sees. The window is drawn
// offscreen by Qt Quick's software scene graph on the basic render loop, so that every
// frame is drawn and handed over on the GUI thread, where the benchmark watches it. A
// tour opens pages from the ones they are reached from and leaves them again.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchProgram.h"
#include "BenchSandbox.h"
#include "FactoryBalance.h"
#include "JourneyScreen.h"
#include "main/GUI_Program.h"
#include "managers/GUI_ScreenManager.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Runs steps on a thread of their own while the program runs in this process; the
// program's exit code, or 1 when the balance did not come up.
inline int RunOnFactoryBalance(const char* title, const std::function<void(Journeys::Screen&)>& steps) {
  const std::string root = MakeSandbox(title);
  if (root.empty()) return 1;
  const std::string self = SelfPath();
  Journeys::FactoryBalance balance;
  const std::string failed = balance.Start(self.substr(0, self.rfind('/')), Journeys::FreePort(), /*paced=*/false);
  if (!failed.empty()) {
    std::fprintf(stderr, "%s; see %s/run/\n", failed.c_str(), root.c_str());
    return 1;
  }
  const std::string& ready = balance.Ready();
  const size_t at = ready.find("\"bus\": \"");
  const std::string bus =
      at == std::string::npos ? std::string() : ready.substr(at + 8, ready.find('"', at + 8) - at - 8);
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QSG_RENDER_LOOP", "basic", 1);
  ::setenv("QT_QUICK_BACKEND", "software", 1);
  int argc = 1;
  char name[] = "belsora";
  char* argv[] = {name, nullptr};
  std::thread driver;
  std::unique_ptr<Journeys::Screen> screen;
  HMI::GUI_ProgramOptions options;
  Journeys::Screen::Reports reports{[](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); },
                                    [] { return QStringLiteral("bench"); }};
  options.started = [&](QQmlApplicationEngine& engine) {
    screen = std::make_unique<Journeys::Screen>(engine, root + "/shots", reports);
    driver = std::thread([&] {
      steps(*screen);
      Journeys::PostToGui([] { QCoreApplication::exit(0); });
    });
  };
  const int code = HMI::GUI_RunProgram(argc, argv, options);
  if (driver.joinable()) driver.join();
  balance.Stop();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return code;
}

// The item that shows the current page: the loaded page, the preloaded one on show, or
// a message over them; null when none shows.
inline QQuickItem* RootItem(QQuickWindow& window, const char* objectName) {
  for (QQuickItem* item : window.contentItem()->childItems())
    if (item->objectName() == QLatin1String(objectName)) return item;
  return nullptr;
}

inline QObject* ShownPage(QQuickWindow& window) {
  for (const char* overlay : {"topMessageScreen", "messageScreen", "bottomMessageScreen"}) {
    auto* item = RootItem(window, overlay);
    if (item != nullptr && item->isVisible()) return item;
  }
  auto* aid = RootItem(window, "levelingAidLoader");
  if (aid != nullptr && aid->isVisible()) {
    if (auto* item = aid->property("item").value<QObject*>()) return item;
  }
  auto* preload = RootItem(window, "preloadScreen");
  if (preload != nullptr && preload->isVisible()) {
    if (auto* shown = preload->property("shownItem").value<QObject*>()) return shown;
  }
  auto* loader = RootItem(window, "pageLoader");
  if (loader != nullptr && loader->isVisible()) return loader->property("item").value<QObject*>();
  return nullptr;
}

// The time from a press to the first frame drawn after a page other than the one shown
// at the press has been set for the page wanted. Lives on the GUI thread; the driver
// waits for the frame.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QQuickWindow& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, this, [this] { OnFrame(); }, Qt::DirectConnection);
  }

  // From the next press on, until the page (-1: any) shows something else than now.
  void Arm(int page) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_page = page;
    m_before = ShownPage(m_window);
    m_pressed = false;
    m_done = false;
    m_armed = true;
  }
  // The milliseconds from the press to that frame; negative when it did not come in time.
  double Wait(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_changed.wait_for(lock, limit, [this] { return m_done; })) {
      m_armed = false;
      return -1;
    }
    return std::chrono::duration<double, std::milli>(m_frame - m_press).count();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_armed && !m_pressed) {
        m_press = Clock::now();
        m_pressed = true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void OnFrame() {
    const auto now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_armed || !m_pressed || m_done) return;
    if (m_page >= 0 && HMI::GUI_CurrentPage() != m_page) return;
    QObject* shown = ShownPage(m_window);
    if (shown == nullptr || shown == m_before) return;
    m_frame = now;
    m_done = true;
    m_armed = false;
    m_changed.notify_all();
  }

  QQuickWindow& m_window;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_page{-1};
  QObject* m_before{nullptr};
  bool m_armed{false};
  bool m_pressed{false};
  bool m_done{false};
  Clock::time_point m_press;
  Clock::time_point m_frame;
};

// A page of a tour: reached from its parent by pressing open (the last press is the one
// timed), left back to it by pressing leave (the last one timed too).
struct Stop {
  const char* name;
  int parent;  // index in the tour, -1: the work page
  std::vector<const char*> open;
  std::vector<const char*> leave;
};

// What a tour saw of a stop.
struct StopFigures {
  int page{-1};
  std::vector<double> opened;  // ms from the press to the first frame with the page
  std::vector<double> left;    // ms, back to the parent
  std::string failed;          // why the tour gave the stop up
};

constexpr int kWorkPage = 24;

// The thirty pages a user meets most (the settings tree, the work screens, results and
// messages), depth first, so that each page's parent is where the tour stands.
inline const std::vector<Stop>& MostMetPages() {
  static const std::vector<Stop> pages = {
      {"Balance menu", -1, {"Menu"}, {"✕"}},
      {"Settings", 0, {"Settings"}, {"←"}},
      {"Weighing / Quality", 1, {"Weighing / Quality"}, {"←"}},
      {"Weighing profiles", 2, {"Weighing profiles"}, {"←"}},
      {"Test weights", 2, {"Test weights"}, {"←"}},
      {"Publishing", 1, {"Publishing"}, {"←"}},
      {"Date / Time / Language", 1, {"Date / Time / Language"}, {"←"}},
      {"Date format", 6, {"Date format"}, {"←"}},
      {"Date", 6, {"Date"}, {"←"}},
      {"System language", 6, {"System language"}, {"←"}},
      {"Screen / Glimbar / Sound", 1, {"Screen / Glimbar / Sound"}, {"←"}},
      {"History", 0, {"History"}, {"←"}},
      {"Adjustments history", 11, {"Adjustments history"}, {"←"}},
      {"Activity log", 11, {"Activity log"}, {"←"}},
      {"Information", 0, {"Information"}, {"←"}},
      {"Licensing information", 14, {"Licensing information"}, {"←"}},
      {"Maintenance", 0, {"Maintenance"}, {"←"}},
      {"No storage device (message)", 16, {"Import / Export"}, {"OK"}},
      {"Software update (message)", 16, {"Software update"}, {"OK"}},
      {"Reset balance (message)", 16, {"Reset"}, {"✕"}},
      {"Leveling aid", 0, {"Leveling aid"}, {"OK"}},
      {"Internal adjustment result", -1, {"Adjust"}, {"Finish"}},
      {"Counting", -1, {"flyInHandle", "Counting"}, {"flyInHandle", "Weighing"}},
      {"Check weighing", -1, {"flyInHandle", "Check\nweighing"}, {"flyInHandle", "Weighing"}},
      {"Dynamic weighing", -1, {"flyInHandle", "Dynamic\nweighing"}, {"flyInHandle", "Weighing"}},
      {"Formulation", -1, {"flyInHandle", "Formula-\ntion"}, {"flyInHandle", "Weighing"}},
      {"Totaling", -1, {"flyInHandle", "Totaling"}, {"flyInHandle", "Weighing"}},
      {"Back-weighing", -1, {"flyInHandle", "Back-\nweighing"}, {"flyInHandle", "Weighing"}},
      {"Density", -1, {"flyInHandle", "Density"}, {"flyInHandle", "Weighing"}},
      {"Differential weighing", -1, {"flyInHandle", "Differential\nweighing"}, {"flyInHandle", "Weighing"}},
  };
  return pages;
}

// Until the screen manager has set the page up and the page (-1: any) is the one expected.
inline bool Settled(int page) {
  using namespace std::chrono_literals;
  const auto end = Clock::now() + 30s;
  while (Clock::now() < end) {
    if (Journeys::OnGui([page] {
          return (page < 0 || HMI::GUI_CurrentPage() == page) &&
                 !HMI::GUI_ScreenManager_C::Instance()->isScreenSwitching();
        }))
      return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

// Walks the tour on the screen, from the work page, once per round: each stop opened from
// its parent and, once its children are done, left back to it. A stop that fails is given
// up (said on stderr) and the tour goes on from the work page. afterRound runs after each
// round back on the work page.
class Tour {
 public:
  Tour(Journeys::Screen& screen, const std::vector<Stop>& stops) : m_screen(screen), m_stops(stops) {
    m_figures.resize(stops.size());
    m_watch = Journeys::OnGui([&] { return new FrameWatch(*screen.Window()); });
  }

  const std::vector<StopFigures>& Figures() const { return m_figures; }

  void Round() {
    for (size_t stop = 0; stop < m_stops.size(); ++stop) {
      StopFigures& f = m_figures[stop];
      if (!f.failed.empty()) continue;
      // Back up to this stop's parent; where that fails, home, and down again.
      while (!m_path.empty() && m_path.back() != m_stops[stop].parent) {
        const int from = m_path.back();
        if (Up()) continue;
        GiveUp(from, "could not go back from it");
      }
      if (m_path.empty() && m_stops[stop].parent >= 0 && !Down(m_stops[stop].parent)) {
        f.failed = "could not reach it";
        std::fprintf(stderr, "%s: %s\n", m_stops[stop].name, f.failed.c_str());
        Home();
        continue;
      }
      const double ms = Timed(m_stops[stop].open);
      if (ms < 0 || !Settled(-1)) {
        GiveUp(static_cast<int>(stop),
               "no frame of the page after pressing \"" + std::string(m_stops[stop].open.back()) + "\"");
        continue;
      }
      f.opened.push_back(ms);
      if (f.page < 0) f.page = m_screen.Page();
      m_path.push_back(static_cast<int>(stop));
    }
    while (!m_path.empty()) {
      const int from = m_path.back();
      if (!Up()) GiveUp(from, "could not go back from it");
    }
  }

 private:
  int ParentPage(int stop) const { return m_stops[stop].parent < 0 ? kWorkPage : m_figures[m_stops[stop].parent].page; }

  // Presses the keys; the last one is timed to the frame of the page it brings. The
  // milliseconds, negative when no such frame came.
  double Timed(const std::vector<const char*>& keys) {
    using namespace std::chrono_literals;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      if (!m_screen.Press(QString::fromUtf8(keys[i]))) return -1;
    }
    // The key is scrolled into view and the fly-in's animation over before the timed
    // press: the drag of a scroll is a press of the window too, and no page change.
    const QString last = QString::fromUtf8(keys.back());
    (void)m_screen.ScrollTo(last);
    (void)Journeys::WaitUntil([&] { return m_screen.CanPress(last); }, 10s);
    Journeys::OnGui([&] {
      m_watch->Arm(-1);
      return true;
    });
    if (!m_screen.Press(last)) return -1;
    return m_watch->Wait(10s);
  }

  bool Up() {
    const int stop = m_path.back();
    const double ms = Timed(m_stops[stop].leave);
    if (ms >= 0) m_figures[stop].left.push_back(ms);
    m_path.pop_back();
    return ms >= 0 && Settled(ParentPage(stop));
  }

  // Down from the work page along the parents to the stop.
  bool Down(int to) {
    std::vector<int> chain;
    for (int p = to; p >= 0; p = m_stops[p].parent) chain.insert(chain.begin(), p);
    for (const int p : chain) {
      if (Timed(m_stops[p].open) < 0 || !Settled(m_figures[p].page)) return false;
      m_path.push_back(p);
    }
    return true;
  }

  void GiveUp(int stop, const std::string& why) {
    m_figures[stop].failed = why;
    std::fprintf(stderr, "%s: %s\n", m_stops[stop].name, why.c_str());
    // Where it stands is unknown: home, and the tour goes on from the work page.
    Home();
  }

  // The Home key, and a message over the work page closed by its key.
  void Home() {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 4; ++attempt) {
      m_screen.Key(Qt::Key_Home);
      if (Journeys::WaitUntil(
              [&] {
                return HMI::GUI_CurrentPage() == kWorkPage &&
                       !HMI::GUI_ScreenManager_C::Instance()->isScreenSwitching() &&
                       m_screen.CanPress(QStringLiteral("Menu"));
              },
              5s))
        break;
      for (const char* close : {"OK", "Cancel", "✕"}) {
        if (m_screen.CanPress(QString::fromUtf8(close))) {
          (void)m_screen.Press(QString::fromUtf8(close), 2s);
          break;
        }
      }
    }
    m_path.clear();
  }

  Journeys::Screen& m_screen;
  const std::vector<Stop>& m_stops;
  std::vector<StopFigures> m_figures;
  std::vector<int> m_path;  // the stops the tour stands in, from the work page down
  FrameWatch* m_watch{nullptr};
};

// The tour walked once, untimed, as a test of it: 0 when every stop was reached and left
// again, else 1 with the stops given up on stderr. A tour that no longer fits the screens
// fails here instead of leaving holes in a benchmark's figures.
inline int WalkTourOnce(const char* title, const std::vector<Stop>& stops) {
  using namespace std::chrono_literals;
  std::vector<StopFigures> figures;
  const int code = RunOnFactoryBalance(title, [&](Journeys::Screen& screen) {
    if (!screen.WaitForPage(kWorkPage, 120s)) return;
    (void)Journeys::WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu")); }, 60s);
    Tour tour(screen, stops);
    tour.Round();
    figures = tour.Figures();
  });
  int walked = 0;
  for (size_t stop = 0; stop < figures.size(); ++stop) {
    if (figures[stop].failed.empty() && !figures[stop].opened.empty()) {
      ++walked;
      continue;
    }
    std::printf("tour: %s: %s\n", stops[stop].name,
                figures[stop].failed.empty() ? "never opened" : figures[stop].failed.c_str());
  }
  std::printf("tour: %d of %zu stops walked\n", walked, stops.size());
  return code == 0 && walked == static_cast<int>(stops.size()) ? 0 : 1;
}

}  // namespace bench
