// The buzzer driver with its event device as a FIFO below the sandbox root.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "PeripheralSupport.h"
#include "SandboxRoot.h"
#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"

namespace peripheral_test {
namespace {

using namespace std::chrono_literals;
using PlatformCore::device::DEV_BuzzerDriver_I;
constexpr const char* kVolume = "/sys/devices/platform/buzzer/volume";

// The value of one tone record as the kernel takes it.
struct Tone {
  int value;
};

// The program's one driver as it starts: each case a driver of its own, not
// initialised, whatever cases ran before in this process.
class FreshBuzzer final : public DEV_BuzzerDriver_I {};

class Buzzer : public testing::Test {
 protected:
  void SetUp() override {
    root.writeFile(kVolume, "");
    root.writeFile("/run/udev/input-devices",
                   "/sys/devices/virtual/input/input0 /dev/input/event0 platform-keys\n"
                   "/sys/devices/platform/buzzer/input/input1 /dev/input/event1 platform-buzzer\n"
                   "/sys/devices/platform/buzzer/input/input1 /dev/input/mouse0 platform-buzzer\n");
    std::filesystem::create_directories(root.path("/dev/input"));
    ASSERT_EQ(::mkfifo(root.path("/dev/input/event1").c_str(), 0600), 0);
    fifo = ::open(root.path("/dev/input/event1").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifo, 0);
    // A writer of our own: without one the reader would see a hang-up after every tone.
    writer = ::open(root.path("/dev/input/event1").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
  }
  void TearDown() override {
    (void)driver.stop();
    ::close(writer);
    ::close(fifo);
  }
  // Tone records read until count came or the time limit passed.
  std::vector<Tone> Tones(size_t count, std::chrono::milliseconds limit = 5000ms) {
    std::vector<Tone> tones;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (tones.size() < count && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fifo, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      input_event event{};
      const ssize_t n = ::read(fifo, &event, sizeof event);
      if (n != static_cast<ssize_t>(sizeof event)) continue;
      EXPECT_EQ(event.type, EV_SND);
      EXPECT_EQ(event.code, SND_TONE);
      tones.push_back(Tone{event.value});
    }
    return tones;
  }
  TestSupport::SandboxRoot root;
  int fifo{-1};
  int writer{-1};
  FreshBuzzer driver;
  DEV_BuzzerDriver_I& buzzer = driver;
};

TEST_F(Buzzer, EachVolumeLevelSetsTheVolumeFileAndPlaysOneTone) {
  ASSERT_TRUE(buzzer.Init(0));
  const char* volume[4] = {"0", "1", "2", "3"};
  for (unsigned level = 0; level < 4; ++level) {
    ASSERT_TRUE(buzzer.SetVolume(level));
    root.writeFile(kVolume, "");
    ASSERT_TRUE(buzzer.beepOnKey());
    const auto tones = Tones(3);  // the tone, its end, and the silence after the last beep
    ASSERT_EQ(tones.size(), 3u) << level;
    EXPECT_EQ(tones[0].value, 2700);
    EXPECT_EQ(tones[1].value, 0);
    EXPECT_EQ(tones[2].value, 0);
    EXPECT_EQ(root.readFile(kVolume), volume[level]) << level;
  }
}

TEST_F(Buzzer, RequestsDuringABeepAreDropped) {
  ASSERT_TRUE(buzzer.Init(2));
  EXPECT_TRUE(buzzer.beepOnStability());
  ASSERT_EQ(Tones(1).size(), 1u);  // the beep is playing now
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(buzzer.beepOnKey());
  EXPECT_TRUE(buzzer.beepOnFeedback());
  EXPECT_TRUE(buzzer.beepOnKey());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);  // never blocked by the beep
  const auto rest = Tones(10, 600ms);
  EXPECT_EQ(rest.size(), 2u);  // its end and the closing silence, no second tone
}

TEST_F(Buzzer, VolumeLevels) {
  EXPECT_FALSE(buzzer.SetVolume(4));
  ASSERT_TRUE(buzzer.Init(7));
  unsigned level = 0;
  EXPECT_TRUE(buzzer.GetVolume(level));
  EXPECT_EQ(level, 3u);
  EXPECT_FALSE(buzzer.SetVolume(4));
  EXPECT_TRUE(buzzer.GetVolume(level));
  EXPECT_EQ(level, 3u);
  unsigned duty = 5;
  EXPECT_TRUE(buzzer.getPWMDuty(0, duty));
  EXPECT_EQ(duty, 5u);
}

TEST_F(Buzzer, StopRightAfterStartReturns) {
  ASSERT_TRUE(buzzer.Init(1));
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(buzzer.stop());
    EXPECT_TRUE(buzzer.start());
  }
  EXPECT_TRUE(buzzer.stop());
  // Stopped: a request waits, and plays once the thread runs again.
  EXPECT_TRUE(buzzer.beepOnKey());
  EXPECT_TRUE(Tones(1, 300ms).empty());
  EXPECT_TRUE(buzzer.start());
  EXPECT_EQ(Tones(1).size(), 1u);
}

TEST_F(Buzzer, BeepArgumentsAreChecked) {
  LogCapture log;
  EXPECT_FALSE(buzzer.BeepInternal(100, 1, 1, 30));  // not initialised
  EXPECT_TRUE(Contains(log.Take(), "buzzer()handle /dev/input/event1 was not initialized!"));
  ASSERT_TRUE(buzzer.Init(1));
  LogCapture log2;
  EXPECT_FALSE(buzzer.BeepInternal(2001, 1, 1, 30));
  EXPECT_FALSE(buzzer.BeepInternal(100, 1, 11, 30));
  EXPECT_FALSE(buzzer.BeepInternal(100, 1, 1, 101));
  EXPECT_TRUE(Contains(log2.Take(), "duration_on/duration_off/repetitions/volume is error"));
  EXPECT_TRUE(buzzer.BeepInternal(0, 0, 0, 30));  // silence only
  ASSERT_EQ(Tones(1).size(), 1u);
}

TEST(BuzzerSearch, NoBuzzerAmongTheInputDevices) {
  TestSupport::SandboxRoot root;
  root.writeFile("/run/udev/input-devices", "/sys/devices/virtual/input/input0 /dev/input/event0 platform-keys\n");
  LogCapture log;
  FreshBuzzer buzzer;
  EXPECT_FALSE(buzzer.Init(1));
  EXPECT_TRUE(Contains(log.Take(), "An invalid string with NULL!"));
}

}  // namespace
}  // namespace peripheral_test
