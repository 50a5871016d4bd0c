// The clock-edge label's canary: the program's clock, read in a case's sandbox root as
// every copy's cases read it, must read each edge the copies start at, in the time zone
// the case has when it first reads it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "LocalClock.h"
#include "SandboxRoot.h"
#include "time/SYS_RealTimeClock_I.h"

namespace {

// Seconds from the edge's local time to the clock's (both as written on a calendar).
long long SecondsPast(const std::string& edge, const Utilities::SYS_Clock_ST& clock) {
  std::tm at{};
  std::istringstream(edge) >> std::get_time(&at, "%Y-%m-%dT%H:%M:%S");
  std::tm read = TestSupport::CalendarFields(clock);
  return static_cast<long long>(::timegm(&read)) - static_cast<long long>(::timegm(&at));
}

std::vector<std::string> Edges() {
  std::vector<std::string> edges;
  std::istringstream list(std::getenv("BELSORA_CLOCK_EDGES") ? std::getenv("BELSORA_CLOCK_EDGES") : "");
  for (std::string edge; std::getline(list, edge, ',');) edges.push_back(edge);
  return edges;
}

TEST(ClockEdgeCanary, TheProgramsClockReadsEachEdge) {
  const char* own = std::getenv("BELSORA_TEST_CLOCK");
  ASSERT_NE(own, nullptr) << "the canary runs as the clock-edge copies run, with BELSORA_TEST_CLOCK";
  const std::string caseEdge = own;
  // The case's own root, made before the case as every copy's: its clock read in another
  // time zone than the one the edge was checked in, as a fixture that sets TZ reads it.
  const char* zone = std::getenv("TZ");
  const std::string kept = zone != nullptr ? zone : "";
  ::setenv("TZ", "JST-9", 1);
  ::tzset();
  Utilities::SYS_Clock_ST clock{};
  PlatformCore::SYS_RealTimeClock_I::GetClock(clock);
  const long long past = SecondsPast(caseEdge, clock);
  if (zone != nullptr)
    ::setenv("TZ", kept.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  EXPECT_TRUE(past >= 0 && past <= 3) << "the case's clock reads " << past << " s from " << caseEdge;

  const std::vector<std::string> edges = Edges();
  EXPECT_FALSE(edges.empty()) << "BELSORA_CLOCK_EDGES names no edge";
  for (const std::string& edge : edges) {
    SCOPED_TRACE(edge);
    ::setenv("BELSORA_TEST_CLOCK", edge.c_str(), 1);
    TestSupport::SandboxRoot root;
    PlatformCore::SYS_RealTimeClock_I::GetClock(clock);
    const long long since = SecondsPast(edge, clock);
    EXPECT_TRUE(since >= 0 && since <= 3) << "the clock reads " << since << " s from the edge";
  }
  ::setenv("BELSORA_TEST_CLOCK", caseEdge.c_str(), 1);
}

}  // namespace
