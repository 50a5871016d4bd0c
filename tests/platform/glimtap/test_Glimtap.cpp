// The glimtap module as a host meets it: loaded by the real tslib (ts_setup with the
// test's own ts.conf and plugin folder) above the feeder module, which plays the
// touches; the module's test variant records the uinput calls and runs on a clock the
// test moves, so no test touches the host's input devices or waits on wall-clock time.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <linux/uinput.h>
#include <signal.h>
#include <tslib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Feeder.h"
#include "Recording.h"

namespace fs = std::filesystem;
using GlimtapTest::CallKind;
using GlimtapTest::SinkCall;

namespace {

constexpr int kKeyA = KEY_F1;
constexpr int kKeyB = KEY_F2;
constexpr int kSlots = 12;

// The screen is the panel's left 800 x 480; key A and key B sit to its right.
struct KeyTiming {
  int delayA{0};
  int repeatA{0};
  int delayB{0};
  int repeatB{0};
};

std::string configText(const KeyTiming& timing, int mapId = 1) {
  std::ostringstream text;
  text << "[SCREEN_1]\nscreen_map_id=" << mapId
       << "\nscreen_left=0\nscreen_top=0\nscreen_right=799\nscreen_bottom=479\nscreen_key_count=2\n"
       << "[KEY_1]\nkey_code=" << kKeyA << "\nkey_left=810\nkey_top=10\nkey_right=900\nkey_bottom=100\n"
       << "key_delay=" << timing.delayA << "\nkey_repeat=" << timing.repeatA << "\n"
       << "[KEY_2]\nkey_code=" << kKeyB << "\nkey_left=810\nkey_top=110\nkey_right=900\nkey_bottom=200\n"
       << "key_delay=" << timing.delayB << "\nkey_repeat=" << timing.repeatB << "\n";
  return text.str();
}

// A contact record of one sample; id -1 ends the contact of its slot.
struct Touch {
  int slot;
  int id;
  int x;
  int y;
  unsigned pressure;
};
// One sample read through tslib, after which the clock moves `thenMs` on.
struct Frame {
  std::vector<Touch> touches;
  uint64_t thenMs{0};
};
// Every sample of frame n carries the time 1000 + n s, 500 + n us.
timeval frameTime(int frame) { return {1000 + frame, 500 + frame}; }

// A key event, with the frame whose time it carries and when it went out (ms from the start).
struct KeyEvent {
  int code;
  int value;
  int stamp;
  uint64_t atMs;
  bool operator==(const KeyEvent&) const = default;
};
// A record that came out of tslib; penDown -1 for single-touch samples.
struct Passed {
  int frame;
  int slot;
  int x;
  int y;
  unsigned pressure;
  int penDown;
  bool operator==(const Passed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const KeyEvent& e) {
  return out << "{code " << e.code << ", value " << e.value << ", frame " << e.stamp << ", at " << e.atMs << " ms}";
}
std::ostream& operator<<(std::ostream& out, const Passed& p) {
  return out << "{frame " << p.frame << ", slot " << p.slot << ", " << p.x << "/" << p.y << ", pressure " << p.pressure
             << ", pen " << p.penDown << "}";
}

constexpr Touch onA(int slot, int id, unsigned pressure = 50) { return {slot, id, 850, 50, pressure}; }
constexpr Touch onB(int slot, int id, unsigned pressure = 50) { return {slot, id, 850, 150, pressure}; }

class Glimtap : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = std::getenv("BELSORA_ROOT");
    ASSERT_FALSE(m_root.empty());
    writeFile(m_root + "/ts.conf", "module_raw feeder\nmodule glimtap\n");
    writeFile(m_root + "/touch-panel", "");
    ::setenv("TSLIB_CONFFILE", (m_root + "/ts.conf").c_str(), 1);
    ::setenv("TSLIB_PLUGINDIR", GLIMTAP_TEST_PLUGINS, 1);
    ::setenv("TSLIB_GLIMTAP_CONFFILE", (m_root + "/glimtap.conf").c_str(), 1);
    // Opened before tslib opens them, so that the test reaches the very modules it loads.
    m_recordingModule = ::dlopen((std::string(GLIMTAP_TEST_PLUGINS) + "/glimtap.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_recordingModule, nullptr) << ::dlerror();
    m_feederModule = ::dlopen((std::string(GLIMTAP_TEST_PLUGINS) + "/feeder.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_feederModule, nullptr) << ::dlerror();
    using RecordingEntry = GlimtapTest::Recording* (*)();
    using FeederEntry = GlimtapTest::Feeder* (*)();
    auto recording = reinterpret_cast<RecordingEntry>(::dlsym(m_recordingModule, "glimtap_recording"));
    auto feeder = reinterpret_cast<FeederEntry>(::dlsym(m_feederModule, "glimtap_feeder"));
    ASSERT_NE(recording, nullptr);
    ASSERT_NE(feeder, nullptr);
    m_recording = recording();
    m_feeder = feeder();
    m_recording->reset();
    m_feeder->reset();
  }

  void TearDown() override {
    close();
    if (m_feederModule != nullptr) ::dlclose(m_feederModule);
    if (m_recordingModule != nullptr) ::dlclose(m_recordingModule);
  }

  static void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  // Loads tslib's chain with `config` as the module's file; null when tslib refuses.
  tsdev* load(const std::string& config) {
    writeFile(m_root + "/glimtap.conf", config);
    m_ts = ts_setup((m_root + "/touch-panel").c_str(), 0);
    return m_ts;
  }
  void close() {
    if (m_ts != nullptr) ts_close(m_ts);
    m_ts = nullptr;
  }

  // One multi-touch sample of `touches` read through tslib; the records that come out.
  std::vector<Passed> readMt(int frame, const std::vector<Touch>& touches, int* result = nullptr) {
    std::vector<ts_sample_mt> records(kSlots);
    for (const Touch& touch : touches) {
      ts_sample_mt& record = records.at(static_cast<size_t>(touch.slot));
      record.x = touch.x;
      record.y = touch.y;
      record.pressure = touch.pressure;
      record.slot = touch.slot;
      record.tracking_id = touch.id;
      record.tv = frameTime(frame);
      record.pen_down = touch.pressure > 0 && touch.id >= 0 ? 1 : 0;
      record.valid = TSLIB_MT_VALID;
    }
    m_feeder->queueMt({records});
    std::vector<ts_sample_mt> out(kSlots);
    ts_sample_mt* rows[1] = {out.data()};
    const int read = ts_read_mt(m_ts, rows, kSlots, 1);
    if (result != nullptr) *result = read;
    std::vector<Passed> passed;
    if (read != 1) return passed;
    for (int j = 0; j < kSlots; ++j) {
      const ts_sample_mt& record = out[static_cast<size_t>(j)];
      if (record.valid & TSLIB_MT_VALID)
        passed.push_back({frame, j, record.x, record.y, record.pressure, record.pen_down});
    }
    return passed;
  }

  // One single-touch sample read through tslib; it always comes out.
  Passed readSingle(int frame, const Touch& touch) {
    ts_sample sample{touch.x, touch.y, touch.pressure, frameTime(frame)};
    m_feeder->queueSingle({sample});
    ts_sample out{};
    EXPECT_EQ(ts_read(m_ts, &out, 1), 1);
    return {frame, 0, out.x, out.y, out.pressure, -1};
  }

  // The key events written since the keyboard was created, each checked to be one
  // platform-sized input_event followed by its SYN_REPORT of the same time.
  std::vector<KeyEvent> keyEvents() {
    std::vector<KeyEvent> events;
    const std::vector<SinkCall> calls = m_recording->calls();
    bool created = false;
    for (size_t i = 0; i < calls.size(); ++i) {
      const SinkCall& call = calls[i];
      if (call.kind == CallKind::Ioctl && call.request == UI_DEV_CREATE) created = true;
      if (call.kind != CallKind::Write || !created) continue;
      EXPECT_EQ(call.size, sizeof(input_event));
      EXPECT_FALSE(call.afterClose);
      if (call.event.type != EV_KEY) {
        ADD_FAILURE() << "event of type " << call.event.type << " without a key event before it";
        continue;
      }
      const bool synced = i + 1 < calls.size() && calls[i + 1].kind == CallKind::Write &&
                          calls[i + 1].size == sizeof(input_event) && calls[i + 1].event.type == EV_SYN &&
                          calls[i + 1].event.code == SYN_REPORT && calls[i + 1].event.value == 0 &&
                          calls[i + 1].event.input_event_sec == call.event.input_event_sec &&
                          calls[i + 1].event.input_event_usec == call.event.input_event_usec;
      EXPECT_TRUE(synced) << "key event " << call.event.code << " without its SYN_REPORT";
      const int stamp = static_cast<int>(call.event.input_event_sec) - 1000;
      EXPECT_EQ(static_cast<long>(call.event.input_event_usec), 500 + stamp);
      events.push_back({call.event.code, call.event.value, stamp, call.atMs - GlimtapTest::kClockStartMs});
      if (synced) ++i;
    }
    return events;
  }

  std::vector<unsigned long> enabledKeys() {
    std::vector<unsigned long> keys;
    for (const SinkCall& call : m_recording->calls())
      if (call.kind == CallKind::Ioctl && call.request == UI_SET_KEYBIT) keys.push_back(call.argument);
    return keys;
  }

  std::string m_root;
  void* m_recordingModule{nullptr};
  void* m_feederModule{nullptr};
  GlimtapTest::Recording* m_recording{nullptr};
  GlimtapTest::Feeder* m_feeder{nullptr};
  tsdev* m_ts{nullptr};
};

// The edge cases of the soft keys, each a recorded touch sequence.
struct Scenario {
  const char* name;
  KeyTiming timing;
  std::vector<Frame> frames;
  std::vector<KeyEvent> events;
  std::vector<Passed> passed;
  bool singleTouch{false};
  int mapId{1};
  const char* message{nullptr};  // expected on the standard error stream; else it stays empty
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Touch> tenFingersAndOneMore() {
  std::vector<Touch> touches;
  for (int i = 0; i < 10; ++i) touches.push_back({i, 100 + i, 100 + 10 * i, 100, 50});
  touches.push_back({10, 110, 950, 300, 50});  // off screen and keys: tracked, it would be removed
  return touches;
}
std::vector<Passed> tenFingersAndOneMorePassed() {
  std::vector<Passed> passed;
  for (int i = 0; i < 10; ++i) passed.push_back({0, i, 100 + 10 * i, 100, 50, 1});
  passed.push_back({0, 10, 950, 300, 50, 1});
  return passed;
}

const Scenario kScenarios[] = {
    {"TapShorterThanTheDelaySendsNothing", {200, 0, 0, 0}, {{{onA(0, 1)}, 100}, {{onA(0, 1, 0)}, 500}}, {}, {}},
    {"NoDelayNoRepeatGivesOnePressAndOneRelease",
     {0, 0, 0, 0},
     {{{onA(0, 1)}, 1000}, {{onA(0, 1, 0)}, 1000}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 1000}},
     {}},
    // The release carries the time of the sample that lifted the finger.
    {"RepeatEvery100MsWhileHeld",
     {0, 100, 0, 0},
     {{{onA(0, 1)}, 350}, {{onA(0, 1, 0)}, 1000}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 2, 0, 100}, {kKeyA, 2, 0, 200}, {kKeyA, 2, 0, 300}, {kKeyA, 0, 1, 350}},
     {}},
    // Moving on the key changes nothing; the repeats count from the press.
    {"DelayThenRepeatFromThePress",
     {50, 100, 0, 0},
     {{{onA(0, 1)}, 30}, {{{0, 1, 860, 60, 40}}, 370}, {{onA(0, 1, 0)}, 0}},
     {{kKeyA, 1, 0, 50}, {kKeyA, 2, 0, 150}, {kKeyA, 2, 0, 250}, {kKeyA, 2, 0, 350}, {kKeyA, 0, 2, 400}},
     {}},
    // Compared with the elapsed time a negative repeat would send again on every pass.
    {"NegativeDelayAndRepeatCountAsZero",
     {-5, -5, 0, 0},
     {{{onA(0, 1)}, 300}, {{onA(0, 1, 0)}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 300}},
     {}},
    {"SlidingFromKeyAToKeyBReleasesAAndPressesBAfterItsDelay",
     {0, 0, 100, 0},
     {{{onA(0, 1)}, 50}, {{onB(0, 1)}, 150}, {{onB(0, 1, 0)}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 50}, {kKeyB, 1, 1, 150}, {kKeyB, 0, 2, 200}},
     {}},
    {"SlidingOffAKeyIntoEmptyPanelReleasesIt",
     {0, 0, 0, 0},
     {{{onA(0, 1)}, 50}, {{{0, 1, 950, 300, 50}}, 50}, {{{0, 1, 950, 300, 0}}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 50}},
     {}},
    {"SlidingOffAKeyIntoTheScreenReleasesItAndPassesOn",
     {0, 0, 0, 0},
     {{{onA(0, 1)}, 50}, {{{0, 1, 400, 240, 50}}, 50}, {{{0, 1, 400, 240, 0}}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 50}},
     {{1, 0, 400, 240, 50, 1}, {2, 0, 400, 240, 0, 0}}},
    // Left, right, top and bottom border of key A: off the key, and off the screen.
    {"AKeysBorderIsOffTheKey",
     {0, 0, 0, 0},
     {{{{0, 1, 810, 50, 50}, {1, 2, 900, 50, 50}, {2, 3, 850, 10, 50}, {3, 4, 850, 100, 50}}, 100},
      {{{0, 1, 810, 50, 0}, {1, 2, 900, 50, 0}, {2, 3, 850, 10, 0}, {3, 4, 850, 100, 0}}, 0}},
     {},
     {}},
    {"JustInsideTheBorderIsOnTheKey",
     {0, 0, 0, 0},
     {{{{0, 1, 899, 99, 50}}, 10}, {{{0, 1, 899, 99, 0}}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 10}},
     {}},
    {"TheScreensBorderIsInside",
     {0, 0, 0, 0},
     {{{{0, 1, 0, 0, 50}, {1, 2, 799, 479, 50}, {2, 3, 800, 479, 50}, {3, 4, 799, 480, 50}}, 0}},
     {},
     {{0, 0, 0, 0, 50, 1}, {0, 1, 799, 479, 50, 1}}},
    {"DraggingAcrossTheRightEdgeReleasesAtTheEdgeThenNothingUntilLift",
     {0, 0, 0, 0},
     {{{{0, 1, 700, 200, 50}}, 10},
      {{{0, 1, 900, 600, 50}}, 10},
      {{{0, 1, 1000, 650, 50}}, 10},
      {{{0, 1, 700, 200, 50}}, 10},
      {{{0, 1, 700, 200, 0}}, 10},
      {{{0, 2, 600, 200, 50}}, 10}},
     {},
     {{0, 0, 700, 200, 50, 1}, {1, 0, 799, 479, 0, 0}, {5, 0, 600, 200, 50, 1}}},
    // A touch the application has is cut off at the border, not turned into a key press.
    {"DraggingFromTheScreenOntoAKeyReleasesAtTheEdgeAndPressesNothing",
     {0, 0, 0, 0},
     {{{{0, 1, 700, 50, 50}}, 10}, {{onA(0, 1)}, 100}, {{onA(0, 1, 0)}, 0}},
     {},
     {{0, 0, 700, 50, 50, 1}, {1, 0, 799, 50, 0, 0}}},
    {"ATouchOutsideTheScreenAndTheKeysNeverPasses",
     {0, 0, 0, 0},
     {{{{0, 1, 950, 300, 50}}, 10}, {{{0, 1, 1000, 400, 50}}, 10}, {{{0, 1, 1000, 400, 0}}, 10}},
     {},
     {}},
    // The contact's end record itself passes unchanged.
    {"TheEndOfAContactReleasesItsKey",
     {0, 0, 0, 0},
     {{{onA(0, 1)}, 100}, {{{0, -1, 0, 0, 0}}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 100}},
     {{1, 0, 0, 0, 0, 0}}},
    {"TwoFingersPressTwoKeys",
     {0, 0, 0, 0},
     {{{onA(0, 1), onB(1, 2)}, 20}, {{onA(0, 1, 0), onB(1, 2)}, 20}, {{onB(1, 2, 0)}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyB, 1, 0, 0}, {kKeyA, 0, 1, 20}, {kKeyB, 0, 2, 40}},
     {}},
    {"TheEleventhFingerIsNotFollowedAndPasses",
     {0, 0, 0, 0},
     {{tenFingersAndOneMore(), 0}},
     {},
     tenFingersAndOneMorePassed(),
     false,
     1,
     "no free finger: "},
    {"WithoutAnActiveScreenEveryTouchPassesAndNoKeyIsSent",
     {0, 0, 0, 0},
     {{{onA(0, 1)}, 100}, {{{0, 1, 950, 300, 50}}, 0}},
     {},
     {{0, 0, 850, 50, 50, 1}, {1, 0, 950, 300, 50, 1}},
     false,
     2,
     "no glimtaps defined: "},
    {"SingleTouchReadingKeepsKeyTouchesInTheStream",
     {0, 0, 0, 0},
     {{{onA(0, 0)}, 100}, {{onA(0, 0, 0)}, 0}},
     {{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 100}},
     {{0, 0, 850, 50, 50, -1}, {1, 0, 850, 50, 0, -1}},
     true},
    {"SingleTouchDragAcrossTheEdgeIsReleasedAtTheEdge",
     {0, 0, 0, 0},
     {{{{0, 0, 700, 200, 50}}, 10}, {{{0, 0, 900, 600, 50}}, 10}, {{{0, 0, 900, 600, 0}}, 0}},
     {},
     {{0, 0, 700, 200, 50, -1}, {1, 0, 799, 479, 0, -1}, {2, 0, 900, 600, 0, -1}},
     true},
};

class GlimtapScenario : public Glimtap, public ::testing::WithParamInterface<Scenario> {};

TEST_P(GlimtapScenario, SendsTheKeysAndPassesTheRecordsItShould) {
  const Scenario& scenario = GetParam();
  ASSERT_NE(load(configText(scenario.timing, scenario.mapId)), nullptr);
  const std::vector<unsigned long> keys =
      scenario.mapId == 1 ? std::vector<unsigned long>{kKeyA, kKeyB} : std::vector<unsigned long>{};
  EXPECT_EQ(enabledKeys(), keys);
  ::testing::internal::CaptureStderr();
  std::vector<Passed> passed;
  for (size_t i = 0; i < scenario.frames.size(); ++i) {
    const Frame& frame = scenario.frames[i];
    const int n = static_cast<int>(i);
    if (scenario.singleTouch) {
      passed.push_back(readSingle(n, frame.touches.at(0)));
    } else {
      int result = 0;
      for (const Passed& record : readMt(n, frame.touches, &result)) passed.push_back(record);
      EXPECT_EQ(result, 1);
    }
    EXPECT_TRUE(m_recording->advance(frame.thenMs)) << "no pass came for the timer";
  }
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(keyEvents(), scenario.events);
  EXPECT_EQ(passed, scenario.passed);
  if (scenario.message != nullptr) {
    EXPECT_NE(errors.find(scenario.message), std::string::npos) << errors;
  } else {
    EXPECT_EQ(errors, "");
  }
  // Nothing is left due once every finger has lifted.
  if (scenario.message == nullptr) EXPECT_EQ(m_recording->armedIn(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, GlimtapScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST_F(Glimtap, CreatesAKeyboardWithTheKeyCodesOfTheScreen) {
  ASSERT_NE(load(configText({})), nullptr);
  const std::vector<SinkCall> calls = m_recording->calls();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].kind, CallKind::Open);
  EXPECT_EQ(calls[0].path, "/dev/uinput");
  EXPECT_EQ(calls[0].flags & O_ACCMODE, O_WRONLY);
  EXPECT_TRUE(calls[0].flags & O_NONBLOCK);
  const std::pair<unsigned long, unsigned long> ioctls[] = {
      {UI_SET_EVBIT, EV_KEY}, {UI_SET_EVBIT, EV_SYN}, {UI_SET_KEYBIT, kKeyA}, {UI_SET_KEYBIT, kKeyB}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[1 + i].kind, CallKind::Ioctl);
    EXPECT_EQ(calls[1 + i].request, ioctls[i].first);
    EXPECT_EQ(calls[1 + i].argument, ioctls[i].second);
  }
  EXPECT_EQ(calls[5].kind, CallKind::Write);
  EXPECT_EQ(calls[5].size, sizeof(uinput_user_dev));
  EXPECT_EQ(calls[5].deviceName, "glimtap");
  EXPECT_EQ(calls[5].busType, BUS_VIRTUAL);
  EXPECT_EQ(calls[6].request, static_cast<unsigned long>(UI_DEV_CREATE));
}

// A host started with its standard input closed gets descriptor 0 for the keyboard.
TEST_F(Glimtap, WritesTheKeysToDescriptorZero) {
  m_recording->openGives(0);
  ASSERT_NE(load(configText({})), nullptr);
  (void)readMt(0, {onA(0, 1)});
  (void)readMt(1, {onA(0, 1, 0)});
  EXPECT_EQ(keyEvents(), (std::vector<KeyEvent>{{kKeyA, 1, 0, 0}, {kKeyA, 0, 1, 0}}));
  for (const SinkCall& call : m_recording->calls()) EXPECT_EQ(call.fd, call.kind == CallKind::Open ? -1 : 0);
}

TEST_F(Glimtap, EndingWhileARepeatIsDueWritesNothingAfterwards) {
  ASSERT_NE(load(configText({0, 100, 0, 0})), nullptr);
  (void)readMt(0, {onA(0, 1)});
  ASSERT_TRUE(m_recording->advance(150));
  EXPECT_EQ(m_recording->armedIn(), std::optional<uint64_t>(50));
  close();
  const std::vector<SinkCall> atEnd = m_recording->calls();
  ASSERT_GE(atEnd.size(), 2u);
  EXPECT_EQ(atEnd[atEnd.size() - 2].request, static_cast<unsigned long>(UI_DEV_DESTROY));
  EXPECT_EQ(atEnd.back().kind, CallKind::Close);
  EXPECT_EQ(m_recording->armedIn(), std::nullopt);
  ASSERT_TRUE(m_recording->advance(1000));
  EXPECT_EQ(m_recording->calls().size(), atEnd.size());
  // The press and one repeat, no release: the kernel releases a destroyed keyboard's keys.
  EXPECT_EQ(keyEvents(), (std::vector<KeyEvent>{{kKeyA, 1, 0, 0}, {kKeyA, 2, 0, 100}}));
}

int g_hostSignals = 0;
void hostHandler(int) { ++g_hostSignals; }

TEST_F(Glimtap, LeavesSignal10ToTheHost) {
  g_hostSignals = 0;
  struct sigaction own {};
  own.sa_handler = hostHandler;
  sigemptyset(&own.sa_mask);
  ASSERT_EQ(::sigaction(SIGUSR1, &own, nullptr), 0);
  const auto disposition = [] {
    struct sigaction now {};
    ::sigaction(SIGUSR1, nullptr, &now);
    return now.sa_handler;
  };
  ASSERT_NE(load(configText({0, 100, 0, 0})), nullptr);
  EXPECT_EQ(disposition(), &hostHandler);
  (void)readMt(0, {onA(0, 1)});
  ASSERT_TRUE(m_recording->advance(250));
  ::raise(SIGUSR1);
  EXPECT_EQ(g_hostSignals, 1);
  close();
  EXPECT_EQ(disposition(), &hostHandler);
  ::signal(SIGUSR1, SIG_DFL);
}

// Each step of creating the keyboard, failing, keeps the module from loading.
TEST_F(Glimtap, AKeyboardThatCannotBeCreatedKeepsTheModuleFromLoading) {
  struct Row {
    CallKind kind;
    unsigned long request;
    int skipping;
    const char* message;
  };
  const Row rows[] = {
      {CallKind::Open, 0, 0, "open /dev/uinput: Permission denied\n"},
      {CallKind::Ioctl, UI_SET_EVBIT, 0, "ioctl EV_KEY: Permission denied\n"},
      {CallKind::Ioctl, UI_SET_EVBIT, 1, "ioctl EV_SYN: Permission denied\n"},
      {CallKind::Ioctl, UI_SET_KEYBIT, 1, "ioctl key: Permission denied\n"},
      {CallKind::Write, 0, 0, "write uinput_user_dev: Permission denied\n"},
      {CallKind::Ioctl, UI_DEV_CREATE, 0, "ioctl UI_DEV_CREATE: Permission denied\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    m_recording->reset();
    m_recording->failNext(row.kind, row.request, EACCES, row.skipping);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(load(configText({})), nullptr);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(row.message), std::string::npos) << errors;
    const std::vector<SinkCall> calls = m_recording->calls();
    ASSERT_FALSE(calls.empty());
    // What was opened is closed again; nothing was created.
    if (row.kind != CallKind::Open) EXPECT_EQ(calls.back().kind, CallKind::Close);
    for (const SinkCall& call : calls) EXPECT_NE(call.request, static_cast<unsigned long>(UI_DEV_DESTROY));
    EXPECT_EQ(m_recording->armedIn(), std::nullopt);
  }
}

// A timer that cannot be armed leaves the delay to the next pass the reader runs.
TEST_F(Glimtap, AFailedArmingWaitsForTheNextPass) {
  ASSERT_NE(load(configText({100, 0, 0, 0})), nullptr);
  m_recording->failArming(true);
  ::testing::internal::CaptureStderr();
  (void)readMt(0, {onA(0, 1)});
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("glimtap: delay cb handler -> couldn't set timer\n"), std::string::npos) << errors;
  ASSERT_TRUE(m_recording->advance(200));
  EXPECT_EQ(keyEvents(), std::vector<KeyEvent>{});
  m_recording->failArming(false);
  (void)readMt(1, {onA(0, 1), onB(1, 2)});
  EXPECT_EQ(keyEvents(), (std::vector<KeyEvent>{{kKeyA, 1, 0, 200}, {kKeyB, 1, 1, 200}}));
}

TEST_F(Glimtap, AnEmptyOrFailedReadOfTheNextModuleIsPassedUp) {
  ASSERT_NE(load(configText({})), nullptr);
  ts_sample_mt record{};
  ts_sample_mt* rows[1] = {&record};
  ts_sample sample{};
  ::testing::internal::CaptureStderr();
  m_feeder->queueResult(0);
  EXPECT_EQ(ts_read_mt(m_ts, rows, 1, 1), 0);
  m_feeder->queueResult(0);
  EXPECT_EQ(ts_read(m_ts, &sample, 1), 0);
  m_feeder->queueResult(-EAGAIN);
  EXPECT_EQ(ts_read_mt(m_ts, rows, 1, 1), -EAGAIN);
  m_feeder->queueResult(-EIO);
  EXPECT_EQ(ts_read(m_ts, &sample, 1), -EIO);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "glimtap: couldn't read data\nglimtap: couldn't read data\n");
}

TEST_F(Glimtap, AMissingConfigurationFileKeepsTheModuleFromLoading) {
  const std::string missing = m_root + "/missing.conf";
  ::setenv("TSLIB_GLIMTAP_CONFFILE", missing.c_str(), 1);
  ::testing::internal::CaptureStderr();
  m_ts = ts_setup((m_root + "/touch-panel").c_str(), 0);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(m_ts, nullptr);
  EXPECT_NE(errors.find("Couldn't open tslib glimtap config file " + missing + ": No such file or directory\n"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("glimtap: key definitions conf not found -1\n"), std::string::npos) << errors;
  EXPECT_TRUE(m_recording->calls().empty());
}

// The plug-in as it ships, from a plugin folder of its own: it finds its file below the
// sandbox root and opens the uinput node there, where there is none.
TEST_F(Glimtap, TheDevicesModuleKeepsToTheSandboxRoot) {
  const std::string plugins = m_root + "/plugins";
  fs::remove_all(plugins);
  fs::create_directories(plugins);
  fs::create_symlink(GLIMTAP_DEVICE_MODULE, plugins + "/glimtap.so");
  fs::create_symlink(std::string(GLIMTAP_TEST_PLUGINS) + "/feeder.so", plugins + "/feeder.so");
  ::setenv("TSLIB_PLUGINDIR", plugins.c_str(), 1);
  ::unsetenv("TSLIB_GLIMTAP_CONFFILE");
  fs::create_directories(m_root + "/etc");
  writeFile(m_root + "/etc/ts_glimtap.conf", configText({}));
  ::testing::internal::CaptureStderr();
  m_ts = ts_setup((m_root + "/touch-panel").c_str(), 0);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(m_ts, nullptr);
  EXPECT_EQ(errors.find("Couldn't open tslib glimtap config file"), std::string::npos) << errors;
  EXPECT_NE(errors.find("open /dev/uinput: No such file or directory\n"), std::string::npos) << errors;
  EXPECT_TRUE(m_recording->calls().empty());
}

}  // namespace
