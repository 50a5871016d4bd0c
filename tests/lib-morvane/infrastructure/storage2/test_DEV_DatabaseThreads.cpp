// Several threads use the storage at once, while another closes and reopens one
// database: every statement is serialised, nothing is lost, nothing deadlocks.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "DatabaseFixture.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace PlatformCore;
using namespace DatabaseTest;
using Storage = DEV_NVMemoryStorage_I;

namespace {
// Writers, log thread and final checks share this bound: the last value written must be that of
// round 60, and the log must hold 60 records.
constexpr uint32_t kRounds = 60;

// Bytes 0 to 3 hold the round, 4 and 5 the ident, and 6 and 7 stay zero, so a value of another
// ident or an older round compares unequal.
std::array<uint8_t, 8> valueOf(uint16_t ident, uint32_t round) {
  std::array<uint8_t, 8> v{};
  std::memcpy(v.data(), &round, 4);
  std::memcpy(v.data() + 4, &ident, 2);
  return v;
}
}  // namespace

class DatabaseThreads : public DatabaseFixture {};

// Each ident has exactly one writing thread, so its final value is known whatever the
// interleaving.
TEST_F(DatabaseThreads, ConcurrentWritersReadersAndAReopenedDatabase) {
  ASSERT_TRUE(startStorage());
  // balance, tdnr, history; jam.db is the one closed and reopened.
  const std::array<uint16_t, 3> steady{40001, 303, 51701};
  constexpr uint16_t kJamIdent = 40119;
  std::atomic<bool> failed{false};
  std::atomic<uint32_t> lastJam{0};

  std::vector<std::thread> threads;
  for (uint16_t ident : steady) {
    // ident is captured by value because the loop variable can be gone before the thread ends;
    // failed outlives the joins, so a reference is enough.
    threads.emplace_back([ident, &failed] {
      for (uint32_t round = 1; round <= kRounds; ++round) {
        const auto v = valueOf(ident, round);
        if (Storage::WriteNVUserData(ident, v.data(), v.size()) != NVMEM_OK) failed = true;
      }
    });
  }
  threads.emplace_back([&] {
    for (uint32_t round = 1; round <= kRounds; ++round) {
      const auto v = valueOf(kJamIdent, round);
      const NVMEM_tError result = Storage::WriteNVUserData(kJamIdent, v.data(), v.size());
      if (result == NVMEM_OK)
        lastJam = round;
      else if (result != DB_ERR_NO_ROW)  // closed for the moment
        failed = true;
    }
  });
  threads.emplace_back([&] {
    for (uint32_t seq = 1; seq <= kRounds; ++seq) {
      std::array<uint8_t, 32> record{};
      // Day 1, month 1 and year 0x07E8 = 2024, low byte first; the sequence number follows the
      // 11-byte header.
      record[4] = 1;
      record[5] = 1;
      record[6] = 0xE8;
      record[7] = 0x07;
      std::memcpy(record.data() + 11, &seq, 4);
      if (Storage::WriteNVUserData(50351, record.data(), static_cast<uint16_t>(seq), 1, record.size(), 1) != NVMEM_OK)
        failed = true;
    }
  });
  threads.emplace_back([&] {
    for (uint32_t round = 0; round < kRounds; ++round) {
      std::array<uint8_t, 8> back{};
      for (uint16_t ident : steady) {
        const NVMEM_tError result = Storage::ReadNVUserData(ident, back.data(), back.size());
        // No row is a legal answer, since this thread can read an ident before its first write.
        if (result != NVMEM_OK && result != DB_ERR_NO_ROW) failed = true;
      }
    }
  });
  threads.emplace_back([&] {
    // Each pass ends with the open, so jam.db is open again for the reads after the joins.
    for (int i = 0; i < 15; ++i) {
      if (!Storage::CloseDataBase(kJam) || !Storage::OpenDataBase(kJam)) failed = true;
    }
  });
  for (std::thread& t : threads) t.join();
  EXPECT_FALSE(failed.load());

  for (uint16_t ident : steady) {
    std::array<uint8_t, 8> back{};
    ASSERT_EQ(Storage::ReadNVUserData(ident, back.data(), back.size()), NVMEM_OK);
    EXPECT_EQ(back, valueOf(ident, kRounds)) << ident;
  }
  // Still 0 if every jam write met the closed database; then there is no value to compare.
  if (lastJam.load() > 0) {
    std::array<uint8_t, 8> back{};
    ASSERT_EQ(Storage::ReadNVUserData(kJamIdent, back.data(), back.size()), NVMEM_OK);
    EXPECT_EQ(back, valueOf(kJamIdent, lastJam.load()));
  }
  EXPECT_EQ(Storage::GetParameterStoredCount(50351), kRounds);
  // Reopening must neither drop nor duplicate a registration.
  EXPECT_EQ(DEV_DatabaseManage_C::Instance()->GetRegistrationCount(), 23u);
  EXPECT_TRUE(takeExceptions().empty());
}
