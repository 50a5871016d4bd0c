// The status light driver's steps, called directly, and one run of its thread.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PeripheralSupport.h"
#include "SandboxRoot.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"

namespace peripheral_test {
namespace {

using namespace std::chrono_literals;
using namespace PlatformCore::device;
using Led = DEV_LedDriver_I;

const char* const kFolders[3] = {"/sys/class/leds/led::red/", "/sys/class/leds/led::green/",
                                 "/sys/class/leds/led::blue/"};

// Voluntary context switches of the threads with this kernel name: how often they slept.
long WakeUpsOfThreadsNamed(const std::string& name) {
  long total = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(entry.path() / "comm");
    std::string text;
    std::getline(comm, text);
    if (text != name) continue;
    std::ifstream status(entry.path() / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
  }
  return total;
}

// The program's one driver as it starts: each case a driver of its own, whatever cases
// ran before in this process.
class FreshLed final : public Led {};

class Status : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : kFolders) {
      root.writeFile(std::string(folder) + "brightness", "0");
      root.writeFile(std::string(folder) + "max_brightness", "255\n");
    }
  }
  void TearDown() override { (void)led_.stop(); }
  std::string Written(Led::LedID_E led) { return root.readFile(std::string(kFolders[led]) + "brightness"); }
  // Polls the LED's file until it holds text, for at most 10 s.
  bool WaitWritten(Led::LedID_E led, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Written(led) != text && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    return Written(led) == text;
  }
  // One cycle of the thread, without its wait: the levels each LED was set to.
  std::vector<unsigned> Cycle() {
    std::vector<unsigned> levels;
    for (Led::LedID_E led : {Led::LED_RED, Led::LED_GREEN, Led::LED_BLUE}) {
      unsigned value = 0;
      if (led_.GetLedAction(led, value)) {
        EXPECT_TRUE(led_.SetLed(led, value));
        levels.push_back(value);
      }
    }
    return levels;
  }
  TestSupport::SandboxRoot root;
  FreshLed driver;
  Led& led_ = driver;
};

TEST_F(Status, SetLedInterpolatesTheColourTable) {
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_GREEN, LED_STATUS_SOLID));
  ASSERT_TRUE(led_.SetLed(Led::LED_GREEN, 25));
  EXPECT_EQ(Written(Led::LED_GREEN), "60");
  ASSERT_TRUE(led_.SetLed(Led::LED_GREEN, 100));  // the last row alone
  EXPECT_EQ(Written(Led::LED_GREEN), "240");
  EXPECT_FALSE(led_.SetLed(Led::LED_GREEN, 101));
  EXPECT_EQ(Written(Led::LED_GREEN), "240");
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  ASSERT_TRUE(led_.SetLed(Led::LED_RED, 33));
  EXPECT_EQ(Written(Led::LED_RED), "67");
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_YELLOW, LED_STATUS_SOLID));
  ASSERT_TRUE(led_.SetLed(Led::LED_BLUE, 100));
  EXPECT_EQ(Written(Led::LED_BLUE), "0");
}

TEST_F(Status, AColourAboveThreeIsRefused) {
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  LogCapture log;
  EXPECT_FALSE(led_.SetLedColor(static_cast<LedColorType_E>(4), LED_STATUS_SOLID));
  EXPECT_FALSE(log.Take().empty());
  LedColorType_E colour{};
  LedStatus_E status{};
  ASSERT_TRUE(led_.GetLed(colour, status));
  EXPECT_EQ(colour, LED_COLOR_RED);
}

TEST_F(Status, GreenWithGreenDisabledStaysDarkRedStillShows) {
  ASSERT_TRUE(led_.SetBrightness(9));
  ASSERT_TRUE(led_.SetGreenEnabled(false));
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_GREEN, LED_STATUS_SOLID));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Cycle(), (std::vector<unsigned>{0, 0})) << i;
  EXPECT_EQ(Written(Led::LED_GREEN), "0");
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  EXPECT_EQ(Cycle(), (std::vector<unsigned>{10, 10, 10}));
}

TEST_F(Status, GreenToRedRestartsFromDarkInStepsOfATenth) {
  ASSERT_TRUE(led_.SetBrightness(4));  // 50 %: steps of 5
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_GREEN, LED_STATUS_SOLID));
  for (int i = 0; i < 12; ++i) (void)Cycle();
  EXPECT_EQ(Written(Led::LED_GREEN), "120");
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  std::vector<unsigned> red;
  for (int i = 0; i < 12; ++i) red.push_back(Cycle().front());
  EXPECT_EQ(red, (std::vector<unsigned>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 50, 50}));
  EXPECT_EQ(Written(Led::LED_RED), "102");
  EXPECT_EQ(Written(Led::LED_GREEN), "4");
}

TEST_F(Status, BlinkingRampsUpAndDownOneStepPerCycle) {
  ASSERT_TRUE(led_.SetBrightness(9));
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_GREEN, LED_STATUS_BLINK));
  std::vector<unsigned> green;
  for (int i = 0; i < 22; ++i) {
    const auto levels = Cycle();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0], levels[1]);  // the three move together
    green.push_back(levels[1]);
  }
  EXPECT_EQ(green, (std::vector<unsigned>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90,
                                          80, 70, 60, 50, 40, 30, 20, 10, 0,  10,  20}));
}

TEST_F(Status, DisablingFadesToZeroAndKeepsWritingRedAndGreen) {
  ASSERT_TRUE(led_.SetBrightness(9));
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_YELLOW, LED_STATUS_SOLID));
  for (int i = 0; i < 11; ++i) (void)Cycle();
  ASSERT_EQ(Written(Led::LED_RED), "173");
  ASSERT_TRUE(led_.SetEnabled(false));
  std::vector<unsigned> red;
  for (int i = 0; i < 12; ++i) red.push_back(Cycle().front());
  EXPECT_EQ(red, (std::vector<unsigned>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 0, 0}));
  EXPECT_EQ(Cycle().size(), 2u);  // red and green rewritten, blue not
  EXPECT_EQ(Written(Led::LED_RED), "0");
}

TEST_F(Status, SettersStoreTheirValues) {
  unsigned level = 0;
  EXPECT_TRUE(led_.GetBrightness(level));
  EXPECT_EQ(level, 0u);  // 3 % initially: below level 0, not a wrapped number
  ASSERT_TRUE(led_.SetBrightness(6));
  EXPECT_TRUE(led_.GetBrightness(level));
  EXPECT_EQ(level, 6u);
  bool on = false;
  ASSERT_TRUE(led_.SetEnabled(false));
  EXPECT_TRUE(led_.GetEnabled(on));
  EXPECT_FALSE(on);
  EXPECT_TRUE(led_.isThreadStopping());
  ASSERT_TRUE(led_.SetLedRGBColor(1, 2, 3));
  unsigned r = 0, g = 0, b = 0;
  ASSERT_TRUE(led_.GetLedRGBColor(r, g, b));
  EXPECT_EQ((std::vector<unsigned>{r, g, b}), (std::vector<unsigned>{1, 2, 3}));
}

TEST_F(Status, TheThreadChangesTheFilesAndStops) {
  ASSERT_TRUE(led_.Open());
  EXPECT_FALSE(led_.isThreadStopping());
  ASSERT_TRUE(led_.SetBrightness(9));
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (Written(Led::LED_RED) != "204" && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(Written(Led::LED_RED), "204");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(led_.stop());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_TRUE(led_.isThreadStopping());
  // Stopped: nothing rewrites the files any more.
  ASSERT_TRUE(led_.SetLedRGBColor(7, 8, 9));
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Written(Led::LED_RED), "7");
  ASSERT_TRUE(led_.start());
  while (Written(Led::LED_RED) != "204" && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(Written(Led::LED_RED), "204");
}

// The thread steps only while the light fades or blinks: a solid light at its level,
// or a blinking one switched off, leaves it asleep until a setter changes something.
TEST_F(Status, TheThreadRestsOnceTheLightStandsStill) {
  ASSERT_TRUE(led_.Open());
  ASSERT_TRUE(led_.SetBrightness(9));
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  ASSERT_TRUE(WaitWritten(Led::LED_RED, "204"));
  struct Phase {
    const char* name;
    std::function<void()> change;
  };
  const Phase phases[] = {
      {"solid red at its level", [] {}},
      {"blinking green switched off",
       [this] {
         ASSERT_TRUE(led_.SetLedColor(LED_COLOR_GREEN, LED_STATUS_BLINK));
         ASSERT_TRUE(led_.SetEnabled(false));
         ASSERT_TRUE(WaitWritten(Led::LED_RED, "0"));
       }},
  };
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.change();
    std::this_thread::sleep_for(100ms);  // the last cycle's wait
    const long before = WakeUpsOfThreadsNamed("Led service");
    std::this_thread::sleep_for(600ms);
    // Stepping on would be ten cycles of 58 ms here.
    EXPECT_LT(WakeUpsOfThreadsNamed("Led service") - before, 3);
  }
  ASSERT_TRUE(led_.SetEnabled(true));  // a setter wakes it again: the blink starts and goes on
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (Written(Led::LED_GREEN) == "0" && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  const std::string first = Written(Led::LED_GREEN);
  ASSERT_NE(first, "0");
  while (Written(Led::LED_GREEN) == first && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_NE(Written(Led::LED_GREEN), first);
}

// A failed write leaves the LED's level as it was, and the next cycle tries again,
// also when the level it failed to reach is where the light would come to rest: while
// red's write keeps failing, every cycle writes green again, ten cycles in a row well
// within 5 s (a back-off growing to 1.9 s a try would take about 13 s).
TEST_F(Status, AFailedWriteIsTriedAgainOnTheNextCycle) {
  ASSERT_TRUE(led_.Open());
  ASSERT_TRUE(led_.SetBrightness(9));
  ASSERT_TRUE(led_.SetLedColor(LED_COLOR_RED, LED_STATUS_SOLID));
  ASSERT_TRUE(WaitWritten(Led::LED_RED, "204"));
  ASSERT_TRUE(WaitWritten(Led::LED_GREEN, "9"));
  // A directory in place of the red LED's file: opening it for writing fails.
  const std::string red = root.path(std::string(kFolders[Led::LED_RED]) + "brightness");
  std::filesystem::remove(red);
  std::filesystem::create_directory(red);
  LogCapture log;
  (void)led_.SetLedColor(LED_COLOR_OFF, LED_STATUS_SOLID);
  // Green follows red in each cycle: once it is dark, red's write has failed.
  const bool greenDark = WaitWritten(Led::LED_GREEN, "0");
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  int cycles = 0;
  for (; cycles < 10 && std::chrono::steady_clock::now() < deadline; ++cycles) {
    // A mark the next cycle writes over.
    root.writeFile(std::string(kFolders[Led::LED_GREEN]) + "brightness", "mark");
    while (Written(Led::LED_GREEN) != "0" && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
  }
  const bool everyCycle = cycles == 10 && Written(Led::LED_GREEN) == "0";
  std::filesystem::remove(red);
  root.writeFile(std::string(kFolders[Led::LED_RED]) + "brightness", "204");
  const bool redRewritten = WaitWritten(Led::LED_RED, "0");
  const std::string console = log.Take();
  EXPECT_TRUE(greenDark);
  EXPECT_TRUE(everyCycle) << cycles << " cycles before the deadline";
  EXPECT_TRUE(redRewritten);
  EXPECT_TRUE(Contains(console, "SetIntValue failed")) << console;
}

}  // namespace
}  // namespace peripheral_test
