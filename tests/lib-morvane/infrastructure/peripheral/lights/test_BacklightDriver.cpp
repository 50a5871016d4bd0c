// The backlight driver on plain files below the sandbox root.

#include <gtest/gtest.h>

#include <filesystem>

#include "PeripheralSupport.h"
#include "SandboxRoot.h"
#include "device/peripheral/linux/DEV_BacklightDriverLinux.h"

namespace peripheral_test {
namespace {

using PlatformCore::device::DEV_BacklightDriver_I;
constexpr const char* kBrightness = "/sys/class/backlight/backlight/brightness";
constexpr const char* kMax = "/sys/class/backlight/backlight/max_brightness";

// The program's one driver as it starts: each case a driver of its own, not opened and
// not initialised, whatever cases ran before in this process. The steps that depend on
// "not open" come first within a case.
class FreshBacklight final : public DEV_BacklightDriver_I {};

class Backlight : public testing::Test {
 protected:
  void SetUp() override {
    root.writeFile(kBrightness, "");
    root.writeFile(kMax, "255\n");
  }
  std::string Written() { return root.readFile(kBrightness); }
  TestSupport::SandboxRoot root;
  FreshBacklight driver;
  DEV_BacklightDriver_I& backlight = driver;
};

TEST_F(Backlight, TheTenLevelsAreCorrectedBeforeScaling) {
  ASSERT_TRUE(backlight.Open());
  const char* expected[10] = {"26", "48", "71", "97", "120", "145", "168", "194", "219", "247"};
  for (unsigned level = 0; level < 10; ++level) {
    ASSERT_TRUE(backlight.SetBrightness(level)) << level;
    EXPECT_EQ(Written(), expected[level]) << level;
    unsigned got = 99;
    EXPECT_TRUE(backlight.GetBrightness(got));
    EXPECT_EQ(got, level);
  }
  EXPECT_EQ(backlight.GetSystemBrightness(), 247);
}

TEST_F(Backlight, OffWritesZeroWhenOpen) {
  {
    LogCapture log;
    EXPECT_FALSE(backlight.SetBrightness(10));  // not open yet
    EXPECT_TRUE(Contains(log.Take(), "backlight percent error = 0"));
  }
  unsigned level = 0;
  EXPECT_FALSE(backlight.GetBrightness(level));
  ASSERT_TRUE(backlight.Init(4));
  EXPECT_EQ(Written(), "120");
  ASSERT_TRUE(backlight.SetBrightness(10));
  EXPECT_EQ(Written(), "0");
  EXPECT_TRUE(backlight.GetBrightness(level));
  EXPECT_EQ(level, 0u);
  LogCapture log;
  EXPECT_FALSE(backlight.SetBrightness(11));
  EXPECT_FALSE(backlight.SetBrightness(4000000000u));
  EXPECT_TRUE(Contains(log.Take(), "backlight percent error = 120"));
  EXPECT_EQ(Written(), "0");
  EXPECT_TRUE(backlight.Init(2));  // once only
  EXPECT_EQ(Written(), "0");
  EXPECT_TRUE(backlight.Close());
  EXPECT_FALSE(backlight.GetBrightness(level));
}

TEST_F(Backlight, AFolderInPlaceOfTheBrightnessFileFails) {
  ASSERT_TRUE(backlight.Open());
  ASSERT_TRUE(backlight.SetBrightness(3));
  std::filesystem::remove(root.path(kBrightness));
  std::filesystem::create_directories(root.path(kBrightness));
  LogCapture log;
  EXPECT_FALSE(backlight.SetBrightness(5));
  EXPECT_TRUE(Contains(log.Take(), "Set backlight error, system brightness = 145"));
  EXPECT_EQ(backlight.GetSystemBrightness(), -1);
  unsigned level = 0;
  EXPECT_TRUE(backlight.GetBrightness(level));
  EXPECT_EQ(level, 3u);  // the level stays the last one set
}

TEST_F(Backlight, InitFailsWithoutTheMaximumFile) {
  std::filesystem::remove(root.path(kMax));
  LogCapture log;
  EXPECT_FALSE(backlight.Init(3));
  EXPECT_TRUE(Contains(log.Take(), "Open backlight error"));
}

}  // namespace
}  // namespace peripheral_test
