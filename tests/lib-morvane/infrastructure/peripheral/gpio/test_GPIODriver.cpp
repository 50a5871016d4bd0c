// The GPIO driver on the recording stand-in and on a fake backend.

#include <gtest/gtest.h>

#include <filesystem>

#include "PeripheralSupport.h"
#include "SandboxRoot.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"

namespace peripheral_test {
namespace {

using PlatformCore::device::DEV_GPIODriver_I;

class RecordingGPIO : public testing::Test {
 protected:
  void SetUp() override { root.writeFile("/dev/gpiochip1", ""); }
  std::string Record() { return root.readFile("/run/gpio/gpiochip1.log"); }
  TestSupport::SandboxRoot root;
  DEV_GPIODriver_I chip{"gpiochip1"};
};

TEST_F(RecordingGPIO, LineAboveThirtyOneIsOutOfRangeEvenWhenOpen) {
  ASSERT_TRUE(chip.Open());
  LogCapture log;
  EXPECT_FALSE(chip.SetLevel(32, true));
  bool high = false;
  EXPECT_FALSE(chip.GetLevel(32, high));
  const std::string lines = log.Take();
  EXPECT_TRUE(Contains(lines, "SetLevel() chip not open or index 32 out of range")) << lines;
  EXPECT_TRUE(Contains(lines, "getLevel() chip not open or index 32 out of range")) << lines;
  EXPECT_EQ(Record(), "");
}

TEST_F(RecordingGPIO, SetAndGetBeforeOpenFail) {
  LogCapture log;
  EXPECT_FALSE(chip.SetLevel(3, true));
  EXPECT_TRUE(Contains(log.Take(), "SetLevel() chip not open or index 3 out of range"));
}

TEST_F(RecordingGPIO, InputLevelsComeFromTheTestsFile) {
  ASSERT_TRUE(chip.Open());
  root.writeFile("/run/gpio/gpiochip1.input", "4 1\n5 1\n4 0\n");
  bool high = true;
  ASSERT_TRUE(chip.GetLevel(4, high));
  EXPECT_FALSE(high);
  ASSERT_TRUE(chip.GetLevel(5, high));
  EXPECT_TRUE(high);
  ASSERT_TRUE(chip.GetLevel(6, high));
  EXPECT_FALSE(high);
}

TEST_F(RecordingGPIO, GetLevelOnALineHeldAsOutputFailsAndKeepsTheOutput) {
  ASSERT_TRUE(chip.Open());
  ASSERT_TRUE(chip.SetLevel(12, true));
  bool high = false;
  {
    LogCapture log;
    EXPECT_FALSE(chip.GetLevel(12, high));
    EXPECT_TRUE(Contains(log.Take(), "getLevel() failed to request input with index 12"));
  }
  // The failed input request did not release the output line.
  EXPECT_TRUE(chip.SetLevel(12, false));
  EXPECT_EQ(Record(), "12 1\n12 0\n");
}

TEST_F(RecordingGPIO, CloseReleasesTheLinesAndTheChip) {
  ASSERT_TRUE(chip.Open());
  ASSERT_TRUE(chip.SetLevel(2, true));
  EXPECT_TRUE(chip.Close());
  EXPECT_FALSE(chip.SetLevel(2, true));
  ASSERT_TRUE(chip.Open());
  bool high = true;
  EXPECT_TRUE(chip.GetLevel(2, high));  // free again: may be an input now
  EXPECT_FALSE(high);
}

TEST(FakeBackendGPIO, RequestsOnceWithConsumerVukoAndAgainAfterClose) {
  FakeGPIOInstalled installed;
  FakeGPIO& fake = *installed.fake;
  DEV_GPIODriver_I chip("gpiochip1");
  ASSERT_TRUE(chip.Open());
  {
    LogCapture log;
    EXPECT_TRUE(chip.Open());
    EXPECT_TRUE(Contains(log.Take(), "The gpio class has already been opened!"));
  }
  EXPECT_EQ(fake.opens, 1);
  EXPECT_TRUE(chip.SetLevel(7, true));
  EXPECT_TRUE(chip.SetLevel(7, false));
  EXPECT_EQ(fake.requests[7], 1);
  EXPECT_EQ(fake.consumers, std::vector<std::string>{"vuko"});
  EXPECT_TRUE(chip.Close());
  EXPECT_EQ(fake.releases, 1);
  EXPECT_EQ(fake.closes, 1);
  EXPECT_FALSE(chip.SetLevel(7, true));
  ASSERT_TRUE(chip.Open());
  EXPECT_TRUE(chip.SetLevel(7, true));
  EXPECT_EQ(fake.requests[7], 2);
  const auto history = fake.History();
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[2].level, 1);
}

TEST(FakeBackendGPIO, FailuresAreReportedWithTheirLines) {
  FakeGPIOInstalled installed;
  FakeGPIO& fake = *installed.fake;
  fake.refused = {"gpiochip9"};
  DEV_GPIODriver_I missing("gpiochip9");
  {
    LogCapture log;
    EXPECT_FALSE(missing.Open());
    EXPECT_TRUE(Contains(log.Take(), "open():: failed to open GPIO chip gpiochip9"));
  }
  DEV_GPIODriver_I chip("gpiochip1");
  ASSERT_TRUE(chip.Open());
  fake.failSet = true;
  LogCapture log;
  EXPECT_FALSE(chip.SetLevel(1, true));
  EXPECT_TRUE(Contains(log.Take(), "setLevel() failed to set output value with index 1"));
}

TEST(FakeBackendGPIO, DestructorLogsAndReleases) {
  FakeGPIOInstalled installed;
  auto chip = std::make_unique<DEV_GPIODriver_I>("gpiochip1");
  ASSERT_TRUE(chip->Open());
  ASSERT_TRUE(chip->SetLevel(0, true));
  LogCapture log;
  chip.reset();
  EXPECT_TRUE(Contains(log.Take(), "Destroy gpio device node!"));
  EXPECT_EQ(installed.fake->releases, 1);
  EXPECT_EQ(installed.fake->closes, 1);
}

}  // namespace
}  // namespace peripheral_test
