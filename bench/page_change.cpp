// A page change as its user feels it: the time from the press of the key that opens a
// page to the first frame drawn with that page, for the thirty pages a user meets most
// (the settings tree, the work screens, results and messages), each opened a hundred
// times from the page it is reached from and left again, with Qt Quick's software
// scene graph. Goals: p50 <= 50 ms and p99 <= 150 ms for every page; the slowest ten
// are named. The program runs in this process on the run command's balance (BenchTour.h).
//
//   bench-page_change [rounds]            (100 by default)
//   bench-page_change --explore key...    presses the keys in turn and prints each page
//   bench-page_change --tour-once         walks the tour once, untimed: fails on a stop it
//                                         cannot reach or leave (a test of the tour)

#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchTour.h"

namespace {

using namespace std::chrono_literals;

constexpr double kGoalP50 = 50;
constexpr double kGoalP99 = 150;

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  // Nearest rank: the smallest value that at least that fraction of them do not exceed.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

int Measure(int rounds) {
  const std::vector<bench::Stop>& pages = bench::MostMetPages();
  std::vector<bench::StopFigures> figures;
  const auto started = bench::Clock::now();
  const int code = bench::RunOnFactoryBalance("belsora-bench-pages", [&](Journeys::Screen& screen) {
    if (!screen.WaitForPage(bench::kWorkPage, 120s)) return;
    // The start's last steps (the first weight, the user's login notice) pass first.
    (void)Journeys::WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu")); }, 60s);
    std::this_thread::sleep_for(3s);
    bench::Tour tour(screen, pages);
    for (int round = 0; round < rounds; ++round) {
      tour.Round();
      std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }
    figures = tour.Figures();
  });
  figures.resize(pages.size());
  const double minutes = std::chrono::duration<double>(bench::Clock::now() - started).count() / 60;

  std::printf(
      "\nPage change: press of the key to the first frame with the page, software scene graph, %d rounds, "
      "%.1f min; load average %s\n",
      rounds, minutes, bench::LoadAverage().c_str());
  std::printf("%-30s %5s %5s %8s %8s %8s %8s   %s\n", "page", "no.", "runs", "p50 ms", "p90 ms", "p99 ms", "max ms",
              "goal p50 <= 50, p99 <= 150");
  bool met = code == 0;
  std::vector<std::pair<double, size_t>> slowest;
  for (size_t stop = 0; stop < pages.size(); ++stop) {
    const bench::StopFigures& f = figures[stop];
    const double p50 = Percentile(f.opened, 0.5);
    const double p99 = Percentile(f.opened, 0.99);
    const bool ok =
        f.failed.empty() && static_cast<int>(f.opened.size()) == rounds && p50 <= kGoalP50 && p99 <= kGoalP99;
    met = met && ok;
    std::printf("%-30s %5d %5zu %8.1f %8.1f %8.1f %8.1f   %s%s%s\n", pages[stop].name, f.page, f.opened.size(), p50,
                Percentile(f.opened, 0.9), p99, Percentile(f.opened, 1.0), ok ? "met" : "MISSED",
                f.failed.empty() ? "" : ": ", f.failed.c_str());
    if (!f.opened.empty()) slowest.emplace_back(p99, stop);
  }
  std::sort(slowest.rbegin(), slowest.rend());
  std::printf("\nthe slowest ten by p99:");
  for (size_t i = 0; i < slowest.size() && i < 10; ++i)
    std::printf("%s %s (%.0f ms)", i == 0 ? "" : ",", pages[slowest[i].second].name, slowest[i].first);
  std::vector<double> back;
  for (const bench::StopFigures& f : figures) back.insert(back.end(), f.left.begin(), f.left.end());
  std::printf("\nleaving a page back to the one it was opened from, all pages: p50 %.1f ms, p99 %.1f ms (%zu)\n",
              Percentile(back, 0.5), Percentile(back, 0.99), back.size());
  std::printf("goals: %s\n", met ? "all met" : "MISSED");
  return met ? 0 : 1;
}

int Explore(const std::vector<std::string>& keys) {
  return bench::RunOnFactoryBalance("belsora-bench-explore", [&](Journeys::Screen& screen) {
    if (!screen.WaitForPage(24, 120s)) return;
    static std::atomic<int> frames{0};
    Journeys::OnGui([&] {
      QObject::connect(
          screen.Window(), &QQuickWindow::frameSwapped, screen.Window(), [] { ++frames; }, Qt::DirectConnection);
      return true;
    });
    auto show = [&](const std::string& step) {
      const auto* shown = Journeys::OnGui([&] { return bench::ShownPage(*screen.Window()); });
      std::printf("\n== %s: page %d, shown %p, frames %d\n", step.c_str(), screen.Page(),
                  static_cast<const void*>(shown), frames.load());
      for (const QString& text : screen.Texts()) std::printf("  \"%s\"\n", qPrintable(text));
      std::fflush(stdout);
    };
    (void)Journeys::WaitUntil([] { return false; }, 1s);
    show("start");
    for (const std::string& key : keys) {
      if (key == "Home") {
        screen.Key(Qt::Key_Home);
      } else if (!screen.Press(QString::fromStdString(key))) {
        return;
      }
      (void)Journeys::WaitUntil([] { return false; }, 1500ms);
      show(key);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--explore") == 0) return Explore({argv + 2, argv + argc});
  if (argc >= 2 && std::strcmp(argv[1], "--tour-once") == 0)
    return bench::WalkTourOnce("belsora-bench-tour", bench::MostMetPages());
  const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 100;
  return Measure(rounds);
}
