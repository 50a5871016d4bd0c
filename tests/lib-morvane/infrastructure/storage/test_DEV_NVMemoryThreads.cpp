// Writers on several threads share one area: the manager's mutex keeps the directory
// and the headers consistent.
#include <thread>

#include "StorageFixture.h"
#include "device/storage/DEV_NVMemoryManage.h"

using namespace PlatformCore;

namespace {

using DevNVMemoryThreads = StorageTest::StorageFixture;

// The threads contend for the area and its directory but never for the same ident, so each
// read-back must return exactly what that thread just wrote.
TEST_F(DevNVMemoryThreads, ConcurrentWritersKeepEveryEntry) {
  createEeprom(0xFF);
  constexpr NVMEM_tStorageId kS = 9;
  constexpr int kThreads = 4, kIdentsPerThread = 4, kRounds = 8;
  DEV_NVMemoryManage_C::Instance()->SetStorageConfig(StorageTest::AreaConfig(kS, 0, 4096, 100, true));
  DEV_NVMemoryManage_C::Instance()->Initialize();

  std::vector<std::thread> threads;
  // Each thread touches only its own element, and the totals are read after the joins, so the
  // counters need no lock.
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures] {
      for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kIdentsPerThread; ++i) {
          // Thread 0 owns idents 1 to 4 and thread 3 owns 13 to 16; 0 is left out because it marks
          // the end of the directory.
          uint16_t ident = static_cast<uint16_t>(1 + t * kIdentsPerThread + i);
          // The value names its ident and round, 5007 being ident 5 in round 7, so foreign or
          // stale data shows.
          uint32_t value = ident * 1000u + round;
          auto* manager = DEV_NVMemoryManage_C::Instance();
          if (manager->NVMEM_WriteParameter(kS, ident, &value, sizeof value, false) != NVMEM_OK) ++failures[t];
          uint32_t back = 0;
          if (manager->NVMEM_ReadParameter(kS, ident, &back, sizeof back) != NVMEM_OK || back != value) ++failures[t];
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;

  DEV_NVMemoryManage_C::Instance()->Uninitialize();
  DEV_NVMemoryManage_C::Instance()->SetStorageConfig(StorageTest::AreaConfig(kS, 0, 4096, 100, false));
  DEV_NVMemoryManage_C::Instance()->Initialize();
  uint16_t ident = 0, offset = 0;
  // Slots count from 0: 16 idents fill 0 to 15, and eight rewrites of each must not have taken a
  // slot more.
  EXPECT_EQ(DEV_NVMemoryManage_C::Instance()->NVMEM_GetStorageEntry(kS, kThreads * kIdentsPerThread, ident, offset),
            NVMEM_OK);
  EXPECT_EQ(ident, 0) << "terminator after exactly one slot per ident";
  for (uint16_t id = 1; id <= kThreads * kIdentsPerThread; ++id) {
    uint32_t back = 0;
    EXPECT_EQ(DEV_NVMemoryManage_C::Instance()->NVMEM_ReadParameter(kS, id, &back, sizeof back), NVMEM_OK);
    EXPECT_EQ(back, id * 1000u + kRounds - 1);
  }
}

}  // namespace
