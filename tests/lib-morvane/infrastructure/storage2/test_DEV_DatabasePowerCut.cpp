// A child process writes parameters and log records round after round and reports
// each finished round through a pipe; it is killed with SIGKILL at a random moment,
// many times over. Afterwards every database must open and pass its integrity check,
// and every value of a reported round must read back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "DatabaseFixture.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace PlatformCore;
using namespace DatabaseTest;
using Storage = DEV_NVMemoryStorage_I;

namespace {

// One raw value in each database, a typed array (one transaction) and two log tables,
// one of them in the flushed range.
constexpr std::array<uint16_t, 4> kValueIdents{40001, 303, 51701, 40119};
constexpr uint16_t kArrayIdent = 40004;
constexpr std::array<uint16_t, 2> kLogIdents{50351, 60356};
constexpr const char* kElementType = "S{k;n;m}";
constexpr uint16_t kElements = 4;

struct Element {
  uint8_t k;
  uint16_t n;
  uint32_t m;
};

std::array<uint8_t, 16> valueOf(uint16_t ident, uint32_t round) {
  std::array<uint8_t, 16> v{};
  std::memcpy(v.data(), &round, 4);
  for (size_t i = 4; i < v.size(); ++i) v[i] = static_cast<uint8_t>(round * 31 + ident + i);
  return v;
}

std::vector<uint8_t> recordOf(uint16_t ident, uint32_t round) {
  std::vector<uint8_t> r(64);
  const uint8_t header[11] = {static_cast<uint8_t>(round & 0x7F), 0, 0, 0, 1, 1, 0xE8, 0x07, 0, 0, 0};
  std::memcpy(r.data(), header, sizeof header);
  std::memcpy(r.data() + 11, &round, 4);
  for (size_t i = 15; i < r.size(); ++i) r[i] = static_cast<uint8_t>(round + ident * 3 + i);
  return r;
}

uint32_t roundOf(const uint8_t* bytes) {
  uint32_t round = 0;
  std::memcpy(&round, bytes, 4);
  return round;
}

[[noreturn]] void runChild(int reportFd) {
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
  if (!Storage::Init()) ::_exit(3);
  std::array<uint8_t, 16> stored{};
  uint32_t round =
      Storage::ReadNVUserData(kValueIdents[0], stored.data(), stored.size()) == NVMEM_OK ? roundOf(stored.data()) : 0;
  for (;;) {
    ++round;
    for (uint16_t ident : kValueIdents) {
      const auto v = valueOf(ident, round);
      if (Storage::WriteNVUserData(ident, v.data(), v.size()) != NVMEM_OK) ::_exit(4);
    }
    std::array<Element, kElements> elements{};
    for (uint16_t i = 0; i < kElements; ++i)
      elements[i] = {static_cast<uint8_t>(i), static_cast<uint16_t>(round), round};
    if (Storage::PARAM_SetArray(kArrayIdent, elements.data(), kElements, kElementType) != NVMEM_OK) ::_exit(5);
    for (uint16_t ident : kLogIdents) {
      const auto r = recordOf(ident, round);
      if (Storage::WriteNVUserData(ident, r.data(), static_cast<uint16_t>(round), 1, static_cast<uint16_t>(r.size()),
                                   1) != NVMEM_OK)
        ::_exit(6);
    }
    if (::write(reportFd, &round, sizeof round) != sizeof round) ::_exit(7);
  }
}

// Reads every report waiting in the pipe, or waits up to timeoutMs for the first one.
bool readReports(int fd, int timeoutMs, std::set<uint32_t>& rounds) {
  bool any = false;
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, any ? 0 : timeoutMs) > 0 && (p.revents & POLLIN) != 0) {
    uint32_t round = 0;
    if (::read(fd, &round, sizeof round) != sizeof round) break;
    rounds.insert(round);
    any = true;
  }
  return any;
}

}  // namespace

class DatabasePowerCut : public DatabaseFixture {};

TEST_F(DatabasePowerCut, EveryDatabaseSurvivesKillsAndKeepsItsCommittedValues) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 150);

  std::set<uint32_t> reported;
  const auto begin = std::chrono::steady_clock::now();
  int kills = 0;
  // Enough cuts to land in every phase of a round, in well under a minute.
  while (kills < 60 && (kills < 12 || std::chrono::steady_clock::now() - begin < std::chrono::seconds(25))) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      runChild(fds[1]);
    }
    ::close(fds[1]);
    // The child has opened the databases and finished a round before the cut.
    const bool started = readReports(fds[0], 20000, reported);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));  // the cut's moment
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    (void)readReports(fds[0], 0, reported);
    ::close(fds[0]);
    ASSERT_TRUE(started) << "the writer reported no round";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    ++kills;
  }
  ASSERT_FALSE(reported.empty());
  const uint32_t last = *reported.rbegin();

  for (const char* file : {kBalance, kTdnr, kHistory, kJam})
    EXPECT_EQ(Connection(path(file)).integrity(), "ok") << file;
  ASSERT_TRUE(startStorage());
  EXPECT_TRUE(takeExceptions().empty());

  // A value holds the last reported round or the one the cut interrupted.
  for (uint16_t ident : kValueIdents) {
    SCOPED_TRACE(ident);
    std::array<uint8_t, 16> back{};
    ASSERT_EQ(Storage::ReadNVUserData(ident, back.data(), back.size()), NVMEM_OK);
    const uint32_t round = roundOf(back.data());
    EXPECT_TRUE(round == last || round == last + 1) << round << " after " << last;
    EXPECT_EQ(back, valueOf(ident, round));
  }
  // The array is one transaction: all its elements come from the same round.
  std::array<Element, kElements> elements{};
  ASSERT_EQ(Storage::PARAM_GetArray(kArrayIdent, elements.data(), kElements, kElementType), NVMEM_OK);
  EXPECT_TRUE(elements[0].m == last || elements[0].m == last + 1);
  for (uint16_t i = 0; i < kElements; ++i) {
    EXPECT_EQ(elements[i].k, i);
    EXPECT_EQ(elements[i].m, elements[0].m);
    EXPECT_EQ(elements[i].n, static_cast<uint16_t>(elements[0].m));
  }
  // Every record of a reported round is there, whole.
  for (uint16_t ident : kLogIdents) {
    for (uint32_t round : reported) {
      const auto expected = recordOf(ident, round);
      std::vector<uint8_t> back(expected.size());
      ASSERT_EQ(Storage::ReadNVUserData(ident, back.data(), static_cast<uint16_t>(round), 1,
                                        static_cast<uint16_t>(back.size())),
                NVMEM_OK)
          << "ident " << ident << " round " << round;
      EXPECT_EQ(back, expected) << "ident " << ident << " round " << round;
    }
  }
  std::printf("%d cuts, %zu rounds reported\n", kills, reported.size());
}
