// The program's resident memory as its user goes about it: after the start, then after
// each of ten rounds that open fifty pages (the thirty a user meets most and twenty more
// of the settings tree, the histories and the application settings) from the pages they are
// reached from and leave them again, with Qt Quick's software scene graph offscreen.
// Goals: at most 64 MB after the start, at most 80 MB after the pages, and round 10 at
// most 2 MB above round 1 (no growth). The program runs in this process on the run
// command's balance (BenchTour.h); the balance's own processes are not counted.
//
//   bench-page_memory [rounds]            (10 by default)
//   bench-page_memory --tour-once         walks the tour once, unmeasured: fails on a stop
//                                         it cannot reach or leave (a test of the tour)

#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchTour.h"

namespace {

using namespace std::chrono_literals;

constexpr double kGoalStartMB = 64;
constexpr double kGoalPagesMB = 80;
constexpr double kGoalGrowthMB = 2;

// The thirty of the page-change benchmark, then twenty more, each reached from a page
// before it (indices into this list).
std::vector<bench::Stop> FiftyPages() {
  std::vector<bench::Stop> pages = bench::MostMetPages();
  const std::vector<bench::Stop> more = {
      {"General", 1, {"General"}, {"←"}},
      {"User management switch", 30, {"User management"}, {"←"}},
      {"Time format", 6, {"Time format"}, {"←"}},
      {"Environment", 3, {"Environment"}, {"←"}},
      {"Weighing mode", 3, {"Weighing mode"}, {"←"}},
      {"Export file", 5, {"Export file"}, {"←"}},
      {"Tests history", 11, {"Tests history"}, {"←"}},
      {"Service history", 11, {"Service history"}, {"←"}},
      {"Software update history", 11, {"Software update history"}, {"←"}},
      // The settings' tabs change no page: the tab is pressed on the way.
      {"Ethernet", 1, {"Interfaces", "Ethernet"}, {"←"}},
      {"Bluetooth", 1, {"Interfaces", "Bluetooth"}, {"←"}},
      {"QZ-KVEL service", 1, {"Services", "QZ-KVEL service"}, {"←"}},
      {"File server", 1, {"Services", "File server"}, {"←"}},
      // Basic weighing's application settings from the work page's title, and theirs.
      {"Weighing configuration", -1, {"titleLeftButton"}, {"✕"}},
      {"Unit", 43, {"Unit"}, {"←"}},
      {"Target and tolerances", 43, {"Target and tolerances"}, {"←"}},
      {"Sample ID", 43, {"ID format", "Sample ID"}, {"←"}},
      {"Task information", 43, {"Report", "Task information"}, {"←"}},
      {"Header and Footer", 43, {"Report", "Header and Footer"}, {"←"}},
      {"Preset tare", 43, {"Automation", "Preset tare"}, {"←"}},
  };
  pages.insert(pages.end(), more.begin(), more.end());
  return pages;
}

double SelfResidentMB() { return bench::ResidentMB(::getpid()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--tour-once") == 0)
    return bench::WalkTourOnce("belsora-bench-tour", FiftyPages());
  const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 10;
  const std::vector<bench::Stop> pages = FiftyPages();
  std::vector<double> resident;  // after each round
  double afterStart = -1;
  int threads = 0;
  std::vector<bench::StopFigures> figures;
  const int code = bench::RunOnFactoryBalance("belsora-bench-memory", [&](Journeys::Screen& screen) {
    if (!screen.WaitForPage(bench::kWorkPage, 120s)) return;
    // The start's last steps (the first weight, the user's login notice) pass first.
    (void)Journeys::WaitUntil([&] { return screen.CanPress(QStringLiteral("Menu")); }, 60s);
    std::this_thread::sleep_for(3s);
    afterStart = SelfResidentMB();
    threads = bench::ThreadCount(::getpid());
    bench::Tour tour(screen, pages);
    for (int round = 0; round < rounds; ++round) {
      tour.Round();
      // What the pages left behind settles with the event loop's deferred deletes.
      std::this_thread::sleep_for(1s);
      resident.push_back(SelfResidentMB());
      std::fprintf(stderr, "round %d of %d: %.1f MB\n", round + 1, rounds, resident.back());
    }
    figures = tour.Figures();
  });
  figures.resize(pages.size());

  std::printf("\nResident memory (VmRSS) of the program offscreen, software scene graph; load average %s\n",
              bench::LoadAverage().c_str());
  bool met = code == 0 && afterStart > 0 && afterStart <= kGoalStartMB;
  std::printf(
      "after the start: %.1f MB with %d threads (this process: the program and the benchmark's driver)   "
      "goal <= %.0f MB: %s\n",
      afterStart, threads, kGoalStartMB, afterStart > 0 && afterStart <= kGoalStartMB ? "met" : "MISSED");
  int visited = 0;
  for (size_t stop = 0; stop < pages.size(); ++stop) {
    if (figures[stop].failed.empty() && !figures[stop].opened.empty()) {
      ++visited;
    } else {
      std::printf("  not visited: %s (%s)\n", pages[stop].name,
                  figures[stop].failed.empty() ? "never opened" : figures[stop].failed.c_str());
    }
  }
  std::printf("pages opened and left each round: %d of %zu\n", visited, pages.size());
  met = met && visited == static_cast<int>(pages.size()) && static_cast<int>(resident.size()) == rounds;
  for (size_t round = 0; round < resident.size(); ++round) {
    const bool ok = resident[round] <= kGoalPagesMB;
    met = met && ok;
    std::printf("after round %2zu: %6.1f MB   goal <= %.0f MB: %s\n", round + 1, resident[round], kGoalPagesMB,
                ok ? "met" : "MISSED");
  }
  if (!resident.empty()) {
    const double growth = resident.back() - resident.front();
    const bool ok = growth <= kGoalGrowthMB;
    met = met && ok;
    std::printf("round %zu less round 1: %+.1f MB   goal <= %.0f MB: %s\n", resident.size(), growth, kGoalGrowthMB,
                ok ? "met" : "MISSED");
  }
  std::printf("goals: %s\n", met ? "all met" : "MISSED");
  return met ? 0 : 1;
}
