#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

#include "weighing/WP_DataParameterMngr_C.h"

using PlatformCore::WP_DataParameterMngr_C;

namespace {

using Bytes16 = std::array<uint8_t, 16>;

bool Uniform(const Bytes16& value) {
  for (uint8_t b : value)
    if (b != value[0]) return false;
  return true;
}

// The module's synchronisation writes a parameter while a host command reads it: the
// reader sees the old value or the new one, never a mix.
TEST(ParamsThreads, AReaderNeverSeesHalfOfAnUpdate) {
  WP_DataParameterMngr_C::Instance();
  WP_DataParameterMngr_C::ResetToDefaults();
  Bytes16 first{};
  first.fill(0x11);
  Bytes16 second{};
  second.fill(0x22);
  ASSERT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(339, first.data(), 16), 0);

  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; i < 20000 && !stop.load(); ++i) {
      WP_DataParameterMngr_C::SynchronizeSimpleParameter(339, (i % 2 ? second : first).data(), 16);
    }
    stop.store(true);
  });
  int torn = 0;
  while (!stop.load()) {
    if (!Uniform(WP_DataParameterMngr_C::Read<Bytes16>(339))) ++torn;
  }
  writer.join();
  EXPECT_EQ(torn, 0);
  const Bytes16 last = WP_DataParameterMngr_C::Read<Bytes16>(339);
  EXPECT_TRUE(Uniform(last));
}

}  // namespace
