// A child process writes entries and is killed at random moments; afterwards the area
// opens and every entry holds its old or its new value, never a mix.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

#include "StorageFixture.h"
#include "device/storage/DEV_NVMemoryManage.h"

using namespace PlatformCore;

namespace {

constexpr NVMEM_tStorageId kS = 9;
constexpr uint32_t kBase = 1024;
constexpr uint32_t kSize = 2048;
constexpr unsigned kIdents = 40;
constexpr int kRounds = 120;
// Entry sizes, odd and even; 40 entries also need two directory reads of 32 slots.
constexpr std::array<uint32_t, 12> kSizes = {1, 2, 3, 4, 5, 7, 8, 13, 16, 21, 32, 45};

uint32_t sizeOf(uint16_t ident) { return kSizes[(ident - 1) % kSizes.size()]; }

// The value of generation gen of an entry; every byte depends on both, so a mix of
// two generations never equals either.
std::vector<uint8_t> valueOf(uint16_t ident, uint32_t gen) {
  std::vector<uint8_t> v(sizeOf(ident));
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(gen * 131 + ident * 17 + i * 29 + (gen >> 8));
  return v;
}

struct Report {
  uint8_t kind;  // 'B' before a write, 'E' after it returned 0
  uint16_t ident;
  uint32_t gen;
};

// What the parent knows of an entry.
struct Known {
  enum { Absent, Valid, Damaged } state{Absent};
  uint32_t gen{0};  // of Valid, or the bytes seen when Damaged
  std::vector<uint8_t> damagedBytes;
};

void startManager() {
  DEV_NVMemoryManage_C::Instance()->SetStorageConfig(StorageTest::AreaConfig(kS, kBase, kSize, 100, true));
  DEV_NVMemoryManage_C::Instance()->Initialize();
}

[[noreturn]] void childWrites(int out, uint32_t seed, uint32_t firstGen, uint32_t writes, unsigned maxIdent) {
  startManager();
  std::mt19937 rng(seed);
  for (uint32_t n = 0; n < writes; ++n) {
    uint16_t ident = static_cast<uint16_t>(rng() % maxIdent + 1);
    uint32_t gen = firstGen + n;
    std::vector<uint8_t> value = valueOf(ident, gen);
    Report before{'B', ident, gen};
    if (::write(out, &before, sizeof before) != sizeof before) ::_exit(3);
    if (DEV_NVMemoryManage_C::Instance()->NVMEM_WriteParameter(kS, ident, value.data(), sizeOf(ident), false) != 0)
      ::_exit(2);
    Report after{'E', ident, gen};
    if (::write(out, &after, sizeof after) != sizeof after) ::_exit(3);
  }
  ::_exit(0);
}

class DevNVMemoryPowerCut : public StorageTest::StorageFixture {
 protected:
  enum class Got { Report, Nothing, End };
  static Got readReport(int fd, int timeoutMs, std::vector<Report>& reports) {
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) return Got::Nothing;
    if (ready <= 0) return Got::Nothing;
    Report r;
    if (::read(fd, &r, sizeof r) != sizeof r) return Got::End;
    reports.push_back(r);
    return Got::Report;
  }

  // Runs one child. killAfterReports >= 0: once that many reports came in, wait
  // delayUs and kill it; -1: let it finish.
  std::vector<Report> runChild(uint32_t seed, uint32_t firstGen, uint32_t writes, unsigned maxIdent,
                               int killAfterReports, long delayUs) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // Nothing buffered may be written twice by the child's logging.
    std::cout.flush();
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      childWrites(fds[1], seed, firstGen, writes, maxIdent);
    }
    ::close(fds[1]);
    std::vector<Report> reports;
    bool ended = false;
    if (killAfterReports >= 0) {
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (static_cast<int>(reports.size()) < killAfterReports && std::chrono::steady_clock::now() < deadline) {
        if (readReport(fds[0], 100, reports) == Got::End) {
          ended = true;
          break;
        }
      }
      // The moment of the cut itself is the random pacing here, not a synchronisation.
      if (!ended) std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
      (void)::kill(pid, SIGKILL);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    while (readReport(fds[0], 1000, reports) == Got::Report) {
    }
    ::close(fds[0]);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "a write in the child failed";
    }
    return reports;
  }
};

TEST_F(DevNVMemoryPowerCut, EveryEntryKeepsItsOldOrItsNewValue) {
  createEeprom(0xFF);
  const std::vector<uint8_t> outside = eepromBytes();
  std::array<Known, kIdents + 1> known{};
  std::mt19937 rng(20240611);
  int cutsInWrites = 0, damagedSeen = 0;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    // Every tenth cut may land in the child's start-up (header repair); the others
    // after a random number of writes, at a random moment of the next one.
    int afterReports = round % 10 == 0 ? 0 : static_cast<int>(rng() % 12);
    long delayUs = static_cast<long>(rng() % 1500);
    // New entries keep coming: the idents in play grow with the rounds.
    unsigned maxIdent = std::min(kIdents, 2u + static_cast<unsigned>(round) / 3);
    std::vector<Report> reports = runChild(rng(), 1000u * (round + 1), 200, maxIdent, afterReports, delayUs);

    // The write in flight at the cut, if any.
    bool inFlight = false;
    Report flight{};
    for (const Report& r : reports) {
      if (r.kind == 'B') {
        inFlight = true;
        flight = r;
      } else {
        ASSERT_TRUE(inFlight && r.ident == flight.ident && r.gen == flight.gen);
        known[r.ident].state = Known::Valid;
        known[r.ident].gen = r.gen;
        inFlight = false;
      }
    }
    if (inFlight) ++cutsInWrites;

    startManager();
    ASSERT_TRUE(DEV_NVMemoryManage_C::Instance()->NVMEM_IsValid(kS)) << "the area must open";
    for (uint16_t ident = 1; ident <= kIdents; ++ident) {
      SCOPED_TRACE(ident);
      std::vector<uint8_t> got(sizeOf(ident));
      NVMEM_tError result = DEV_NVMemoryManage_C::Instance()->NVMEM_ReadParameter(kS, ident, got.data(), sizeOf(ident));
      Known& k = known[ident];
      const bool isFlight = inFlight && flight.ident == ident;
      const bool asBefore = (k.state == Known::Absent && result == NVMEM_ERR_NOT_FOUND) ||
                            (k.state == Known::Valid && result == NVMEM_OK && got == valueOf(ident, k.gen)) ||
                            (k.state == Known::Damaged && result == NVMEM_ERR_CHECKSUM && got == k.damagedBytes);
      if (asBefore) continue;
      ASSERT_TRUE(isFlight) << "an entry not being written changed: result " << result;
      if (result == NVMEM_OK) {
        ASSERT_EQ(got, valueOf(ident, flight.gen)) << "neither the old nor the new value";
        k.state = Known::Valid;
        k.gen = flight.gen;
      } else {
        // Cut after the data, before its checksum word (or, for a new entry, before
        // its data): detected as damaged, and the bytes are never a mix of values.
        ASSERT_EQ(result, NVMEM_ERR_CHECKSUM);
        if (k.state != Known::Absent) {
          ASSERT_EQ(got, valueOf(ident, flight.gen)) << "a mix of two values";
        }
        k.state = Known::Damaged;
        k.damagedBytes = got;
        ++damagedSeen;
      }
    }
    DEV_NVMemoryManage_C::Instance()->Uninitialize();
  }
  std::cout << "cuts inside a write: " << cutsInWrites << ", left damaged: " << damagedSeen << " of " << kRounds
            << " rounds\n";

  // A run without a cut rewrites every entry; all of them then read back whole.
  std::vector<Report> reports = runChild(7, 900000, 400, kIdents, -1, 0);
  startManager();
  std::array<uint32_t, kIdents + 1> last{};
  for (const Report& r : reports)
    if (r.kind == 'E') last[r.ident] = r.gen;
  for (uint16_t ident = 1; ident <= kIdents; ++ident) {
    if (last[ident] == 0) continue;  // not drawn in this run
    std::vector<uint8_t> got(sizeOf(ident));
    EXPECT_EQ(DEV_NVMemoryManage_C::Instance()->NVMEM_ReadParameter(kS, ident, got.data(), sizeOf(ident)), NVMEM_OK);
    EXPECT_EQ(got, valueOf(ident, last[ident]));
  }
  DEV_NVMemoryManage_C::Instance()->Uninitialize();
  std::vector<uint8_t> after = eepromBytes();
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + kBase, outside.begin())) << "bytes below the area untouched";
  EXPECT_TRUE(std::equal(after.begin() + kBase + kSize, after.end(), outside.begin() + kBase + kSize));
}

}  // namespace
