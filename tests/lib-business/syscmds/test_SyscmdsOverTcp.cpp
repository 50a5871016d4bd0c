// The system setting and display commands over a TCP host channel against the
// weighing-module simulator, with timedated and NetworkManager played on the test bus,
// the display, status-light and cooling devices as sysfs files and a serial peer
// under the sandbox root. The machine's own clock and network are never touched.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "../servicecmds/CoolingPeer.h"
#include "DbusMock.h"
#include "KvelSystem.h"
#include "MockedNetwork.h"
#include "StateFixture.h"
#include "TimeMocks.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "device/peripheral/linux/DEV_BacklightDriverLinux.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"
#include "time/SYS_RealTimeClock_I.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// SetUp stores this as the balance's serial number, and the I4 lines after waking and after "@"
// must carry it.
constexpr const char* kSerial = "0123456789";

// The machine's clock as the balance sees it: it runs until the test sets it, after
// the timedated mock has been told a new time; from then on it stands still.
class TestClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  // While running, the time is the start value plus the whole seconds passed on the steady clock:
  // 90.7 s after construction it is 1717236090. Changes of the machine's clock do not affect it.
  timespec Now() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frozen) return timespec{m_seconds, 0};
    const auto ran = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_since);
    return timespec{static_cast<time_t>(m_seconds + ran.count()), 0};
  }
  // Seconds and flag change under one lock. A reader that saw the new seconds with the flag still
  // unset would add the elapsed time to them.
  void Set(time_t seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seconds = seconds;
    m_frozen = true;
  }

 private:
  std::mutex m_mutex;
  time_t m_seconds{1717236000};  // 2024-06-01 10:00:00 (UTC is local here)
  bool m_frozen{false};
  const std::chrono::steady_clock::time_point m_since{std::chrono::steady_clock::now()};
};

// The application-record store with the refusals a test asks for.
class RefusingStore final : public CHT_ApplicationStore_I {
 public:
  bool Read(uint16_t id, BALTypes& record) override {
    uint32_t length = 0;
    return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1;
  }
  bool Write(uint16_t id, const BALTypes& record) override {
    // The refusal is checked first, so a refused record never reaches the data owner and the
    // stored value stays as it was.
    return refused.count(id) == 0 && UTL_DataOwner_C::Instance()->SetUserData(id, &record) == 1;
  }
  // Empty by default, so writes pass until a test names an item.
  std::set<uint16_t> refused;
};

// Returns the first line without its line end, which is the form of a sysfs value. A missing file
// gives an empty string, so a comparison fails instead of stopping the test.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::string text;
  std::getline(file, text);
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text << "\n";
}

// Seconds the machine's clock is ahead of the monotonic clock; it moves only when
// someone sets the clock.
int64_t RealtimeOffset() {
  timespec real{};
  timespec mono{};
  ::clock_gettime(CLOCK_REALTIME, &real);
  ::clock_gettime(CLOCK_MONOTONIC, &mono);
  // Each clock is cut to whole seconds separately, so two results can differ by one second though
  // nobody set the clock.
  return static_cast<int64_t>(real.tv_sec) - static_cast<int64_t>(mono.tv_sec);
}

// The sections below are methods of the fixture because they share one start of the platform. Each
// sends command lines through client and checks the answer, the stored record and the device or
// service behind it. What a section switches, it has to switch back for the next.
class SyscmdsOverTcp : public kvel_test::KvelSystem {
 protected:
  // With local time equal to UTC the expected seconds can be worked out without a zone. The C
  // library reads TZ again at tzset, so the call must follow the change.
  SyscmdsOverTcp() {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
  }
  ~SyscmdsOverTcp() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  // The clock source and the device files have to be in place before the platform comes up and
  // looks for them.
  void BeforeStart() override {
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(&m_clock);
    // With a maximum of 100 the value in the brightness file reads directly as per cent.
    WriteFile(Utilities::root_path("/sys/class/backlight/backlight/max_brightness"), "100");
    WriteFile(Utilities::root_path("/sys/class/backlight/backlight/brightness"), "50");
    for (const char* led : {"red", "green", "blue"}) {
      WriteFile(Led(led, "brightness"), "0");
      WriteFile(Led(led, "max_brightness"), "255");
    }
  }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    SYS_CallRecorder::Set(&m_log);
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    History()->SetRecordWriter({});
    History()->Init();
    APP_ApplicationManager_C::Instance()->Reset();
    // The array is zeroed and at most 12 characters are copied into 13 bytes, so the text always
    // ends in a zero.
    char serial[13] = {};
    std::strncpy(serial, kSerial, sizeof serial - 1);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
    ASSERT_TRUE(PlatformCore::device::DEV_BacklightDriver_I::Instance()->Open());
    // Ethernet on, static addressing, network time off.
    Patch(60230, [](BALTypes& r) {
      r.bytes[0] = 1;
      r.bytes[1] = 0;
    });
    // Bytes 16 and 17 are set and cleared together here; network time counts as on when both are
    // 1.
    Patch(60023, [](BALTypes& r) { r.bytes[16] = r.bytes[17] = 0; });
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
    // Only the commands under test go through this store. Patch and Stored use the data owner
    // directly and are not touched by its refusals.
    CHT_ApplicationStore_I::Use(&m_store);
  }
  void TearDown() override {
    CHT_ApplicationStore_I::Use(nullptr);
    // The driver is taken out of use before it is destroyed.
    SYS_NetworkOperation::Set(nullptr);
    m_network.reset();
    // The managers are singletons and outlive the fixture, so operating mode and key mode go back
    // to their defaults by hand.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    SYS_KeyControlMngr_C::GetInstance()->ResetMode();
    SYS_KeyControlMngr_C::GetInstance()->SetConnection(-1);
    APP_ApplicationManager_C::Instance()->Reset();
    History()->Release();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
    // Recorder and clock stay through the platform's shutdown, which may still use them, and are
    // withdrawn before these members are destroyed.
    SYS_CallRecorder::Set(nullptr);
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
  }

  static UTL_HistoryMngr_C* History() { return UTL_HistoryMngr_C::Instance(); }
  static std::string Led(const char* colour, const char* file) {
    return Utilities::root_path(std::string("/sys/class/leds/led::") + colour + "/" + file);
  }
  template <typename F>
  static void Patch(uint16_t id, F change) {
    // Changes a record in place: the current content is read first, so bytes the caller does not
    // touch keep their values.
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    // The first read of an item never stored gives its defaults as a failure.
    if (UTL_DataOwner_C::Instance()->GetUserData(id, *record, length) != 1) {
      // A second failure is a real one. The assertion leaves only Patch; the calling section goes
      // on.
      ASSERT_EQ(UTL_DataOwner_C::Instance()->GetUserData(id, *record, length), 1) << id;
    }
    change(*record);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1) << id;
  }
  static std::unique_ptr<BALTypes> Stored(uint16_t id) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    if (UTL_DataOwner_C::Instance()->GetUserData(id, *record, length) != 1) {
      // An EXPECT because ASSERT needs a function that returns void.
      EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserData(id, *record, length), 1) << id;
    }
    return record;
  }
  // For commands with exactly one answer line. Any other number gives a text such as "<2 lines>",
  // which matches no answer and shows the count in the failure message.
  std::string One(const std::string& line) {
    const Lines lines = client.Command(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  // The date and time changes of the activity log.
  static size_t ClockRecords() {
    std::vector<CFG_HistoryUnions_U> list;
    (void)History()->LoadAllHistoryList(list, CFG_HISTORY_ACTIVITY);
    size_t found = 0;
    for (const auto& entry : list)
      if (entry.activity.type == 4 && entry.activity.action == 3) ++found;
    return found;
  }
  // The time timedated was last told, in seconds; -1 when it was told nothing.
  int64_t TimedatedSeconds() {
    const auto calls = m_timedated->calls("SetTime");
    if (calls.empty()) return -1;
    // timedated takes microseconds: 1709200800000000 becomes 1709200800. The conversion stops at
    // the first character that is no digit, so further arguments do not matter.
    return std::stoll(calls.back().substr(std::string("SetTime ").size())) / 1000000;
  }
  // The module's real-time clock as the simulator decodes what it was sent.
  static std::string ModuleClock(int64_t seconds) {
    // Splits the seconds into the fields of the simulator's log line; tm counts years from 1900
    // and months from 0. For 1709200800 this gives year 2024, month 2, day 29, hour 10. The text
    // must match the log in order and spacing.
    const time_t t = static_cast<time_t>(seconds);
    std::tm utc{};
    (void)::gmtime_r(&t, &utc);
    return "\"dir\": \"in\", \"name\": \"SetTimestamp\", \"timestamp\": {\"year\": " +
           std::to_string(utc.tm_year + 1900) + ", \"month\": " + std::to_string(utc.tm_mon + 1) +
           ", \"day\": " + std::to_string(utc.tm_mday) + ", \"hour\": " + std::to_string(utc.tm_hour) +
           ", \"minute\": " + std::to_string(utc.tm_min) + ", \"second\": " + std::to_string(utc.tm_sec) +
           ", \"hundredths\": 0}";
  }
  // NetworkManager with the terminal's adapter and its profile, and the driver on it.
  void StartNetwork() {
    (void)BusinessTest::AddWiredAdapter("AA:BB:CC:DD:EE:FF", 0x1);
    // The adapter is added to the mocked service first, so that Init finds it.
    m_network = std::make_unique<BusinessTest::MockedNetwork>();
    NetworkAdapterIPConfigurations config;
    config.ethernetEnabled = true;
    config.hostName = "-";
    m_network->Init(nullptr, config);
    SYS_NetworkOperation::Set(m_network.get());
    // Drops the calls made by Init, so that a section sees only those its own commands cause.
    m_nm->clearCalls();
  }

  void SettingEdgesDateAndTimeMessagesAndErrors();
  void ChamberLight();
  void EthernetAgainstNetworkManager();
  void StatusLightStandbyKeysRestartAndReset();

  TestClock m_clock;
  // The mocks are built on the bus of the base class, which is constructed before these members
  // and destroyed after them.
  std::unique_ptr<TestSupport::DbusMock> m_timedated{TimeTest::startTimedated(bus)};
  TimeTest::InProcessTimeService m_timeService{bus};
  std::unique_ptr<TestSupport::DbusMock> m_nm{std::make_unique<TestSupport::DbusMock>(
      bus, TestSupport::DbusMockSpec::fromTemplate(
               BusinessTest::kNetworkManager, "/org/freedesktop",
               std::string(BELSORA_SOURCE_DIR) + BusinessTest::kNetworkManagerTemplate))};
  std::unique_ptr<BusinessTest::MockedNetwork> m_network;
  BusinessTest::CallLog m_log;
  RefusingStore m_store;
};

void SyscmdsOverTcp::SettingEdgesDateAndTimeMessagesAndErrors() {
  // Brightness and beeps: stored level, device and query.
  EXPECT_EQ(One("M08 5"), "M08 A");
  EXPECT_EQ(Stored(60024)->bytes[0], 10);
  EXPECT_EQ(ReadFile(Utilities::root_path("/sys/class/backlight/backlight/brightness")), "0");
  EXPECT_EQ(One("M08"), "M08 A 100");
  EXPECT_EQ(One("M08 14"), "M08 A");
  // 14 falls to the 10 per cent step: level 0 is stored, and 10 goes to the device and into the
  // answer.
  EXPECT_EQ(Stored(60024)->bytes[0], 0);
  EXPECT_EQ(ReadFile(Utilities::root_path("/sys/class/backlight/backlight/brightness")), "10");
  EXPECT_EQ(One("M08"), "M08 A 10");
  EXPECT_EQ(One("M08 101"), "M08 L");
  EXPECT_EQ(One("M11 29"), "M11 A");
  // The volume is answered in coarse steps: 29 is reported as 0 and 90 as 100.
  EXPECT_EQ(One("M11"), "M11 A 0");
  EXPECT_EQ(One("M11 90"), "M11 A");
  EXPECT_EQ(One("M11"), "M11 A 100");
  // Item 60024 holds the display brightness and the chamber light as well as the volume, so the
  // refusal must not stay set for later commands.
  m_store.refused = {60024};
  EXPECT_EQ(One("M11 60"), "M11 I");
  m_store.refused.clear();
  EXPECT_EQ(One("M11"), "M11 A 100") << "a refused store kept the volume";

  // Date and time.
  const int64_t offset = RealtimeOffset();
  // 2023 is no leap year, 2019 is refused although the date exists, and April has 30 days. None of
  // the three may reach timedated or the activity log.
  EXPECT_EQ(One("DAT 29 2 2023"), "DAT L");
  EXPECT_EQ(One("DAT 1 1 2019"), "DAT L");
  EXPECT_EQ(One("DAT 31 4 2024"), "DAT L");
  EXPECT_EQ(TimedatedSeconds(), -1);
  EXPECT_EQ(ClockRecords(), 0u);
  m_log.Clear();
  // DAT changes the date and keeps the time of day. With the clock standing at 10:00:00 the
  // expected second is exact, however long the command takes.
  m_clock.Set(1717236000);  // 2024-06-01 10:00:00
  EXPECT_EQ(One("DAT 29 2 2024"), "DAT A");
  EXPECT_EQ(TimedatedSeconds(), 1709200800);  // 2024-02-29 10:00:00
  EXPECT_EQ(ClockRecords(), 1u);
  {
    // The record holds the clock before and after the change.
    std::vector<CFG_HistoryUnions_U> list;
    (void)History()->LoadAllHistoryList(list, CFG_HISTORY_ACTIVITY);
    const CFG_Activitylog_ST* change = nullptr;
    for (const auto& entry : list)
      if (entry.activity.type == 4 && entry.activity.action == 3) change = &entry.activity;
    ASSERT_NE(change, nullptr);
    Utilities::SYS_Clock_ST before{}, after{};
    // The old and new values are plain bytes in the log entry; copying them avoids reading a clock
    // structure from an address that may not suit it.
    std::memcpy(&before, change->oldValue, sizeof before);
    std::memcpy(&after, change->newValue, sizeof after);
    EXPECT_EQ(before.date.year, 2024);
    EXPECT_EQ(before.date.month, 6);
    EXPECT_EQ(before.date.day, 1);
    EXPECT_EQ(after.date.year, 2024);
    EXPECT_EQ(after.date.month, 2);
    EXPECT_EQ(after.date.day, 29);
    EXPECT_EQ(after.time.hour, before.time.hour) << "the time of day is kept";
  }
  // The module's own clock must get the same second that timedated was told.
  EXPECT_TRUE(sim.WaitFor(ModuleClock(TimedatedSeconds())));
  const Lines order = m_log.Calls();
  // A call that was not recorded gets the position order.size(). The second comparison therefore
  // proves that event 127 was posted, and the first that the power save update came before it.
  const auto at = [&](const std::string& call) { return std::find(order.begin(), order.end(), call) - order.begin(); };
  EXPECT_LT(at("UpdatePowerSaveMode"), at("OnBalanceEvent 127"));
  EXPECT_LT(at("OnBalanceEvent 127"), static_cast<long>(order.size()));
  // The mocked service does not move the test's clock, so the test does it. Without this line DAT
  // would still answer 01 06 2024.
  m_clock.Set(TimedatedSeconds());
  EXPECT_EQ(One("DAT"), "DAT A 29 02 2024");
  EXPECT_EQ(One("TIM 12 30 00"), "TIM A");
  EXPECT_EQ(TimedatedSeconds(), 1709209800);  // the date kept, the time replaced
  m_clock.Set(TimedatedSeconds());
  EXPECT_EQ(One("TIM"), "TIM A 12 30 00");
  EXPECT_EQ(One("TIM 24 0 0"), "TIM L");
  // Time that passes does not change the offset; the 5 s allow for rounding and small corrections
  // of the machine's clock.
  EXPECT_LE(std::abs(RealtimeOffset() - offset), 5) << "the machine's clock moved";

  // Network time with Ethernet on: the clock is not the host's.
  Patch(60023, [](BALTypes& r) { r.bytes[16] = r.bytes[17] = 1; });
  m_timedated->clearCalls();
  EXPECT_EQ(One("DAT 1 3 2024"), "DAT I");
  EXPECT_EQ(One("TIM 1 2 3"), "TIM I");
  // With Ethernet off the network cannot supply the time, so the host may set it although network
  // time is still on.
  Patch(60230, [](BALTypes& r) { r.bytes[0] = 0; });
  EXPECT_EQ(One("TIM 1 2 3"), "TIM A");
  // Both records go back to the state SetUp made, so the next refusal can only come from
  // timedated.
  Patch(60230, [](BALTypes& r) { r.bytes[0] = 1; });
  Patch(60023, [](BALTypes& r) { r.bytes[16] = r.bytes[17] = 0; });

  // A clock timedated refuses is not logged.
  m_timedated->updateProperties("org.freedesktop.timedate1", {{"NTP", sdbus::Variant(true)}});
  const size_t records = ClockRecords();
  m_log.Clear();
  EXPECT_EQ(One("TIM 5 6 7"), "TIM I");
  EXPECT_EQ(ClockRecords(), records);
  EXPECT_THAT(m_log.Calls(), Not(Contains("OnBalanceEvent 127")));
  m_timedated->updateProperties("org.freedesktop.timedate1", {{"NTP", sdbus::Variant(false)}});

  // The user message: the last 16 of a longer text.
  m_log.Clear();
  // Of the 20 letters A to T the first four are dropped and E to T are shown; "D R" tells the host
  // that the text was cut.
  EXPECT_EQ(One("D \"ABCDEFGHIJKLMNOPQRST\""), "D R");
  EXPECT_THAT(m_log.Calls("On_UserMessage"), Contains("On_UserMessage EFGHIJKLMNOPQRST"));
  EXPECT_EQ(One("D \"short\""), "D A");
  EXPECT_THAT(m_log.Calls("On_UserMessage"), Contains("On_UserMessage short"));
  // 41 characters are refused outright, whereas 20 were only shortened.
  EXPECT_EQ(One("D \"" + std::string(41, 'x') + "\""), "D L");
  EXPECT_EQ(One("D"), "D I");
  EXPECT_EQ(One("DW"), "DW A");
  EXPECT_THAT(m_log.Calls(), Contains("On_ClearUserMessage"));
  EXPECT_EQ(One("DW 1"), "DW L");

  // The last error.
  UTL_DataOwner_C::Instance()->SetLastErrorCode(static_cast<SYS_GeneralErrorCode_E>(103), 0, 0);
  // The answered number need not be the internal code: 103 is reported as 101 with its text.
  EXPECT_EQ(One("E01"), "E01 A 101 \"Battery backup lost\"");
  UTL_DataOwner_C::Instance()->SetLastErrorCode(static_cast<SYS_GeneralErrorCode_E>(55), 7, 9);
  // A code without a text is answered as -1 followed by the two further numbers, here 7 and 9.
  EXPECT_EQ(One("E01"), "E01 A  -1 7-9");
  EXPECT_EQ(One("E01 1"), "ES");
  UTL_DataOwner_C::Instance()->SetLastErrorCode(static_cast<SYS_GeneralErrorCode_E>(0), 0, 0);

  // Words without a list entry.
  for (const char* word : {"COM", "M12", "M15", "M35"}) EXPECT_EQ(One(word), "ES") << word;
}

void SyscmdsOverTcp::ChamberLight() {
  // The peer plays the cooling module on a serial line in the sandbox and keeps the requests it
  // receives.
  ServiceTest::CoolingPeer peer(std::getenv("BELSORA_ROOT"));
  ASSERT_TRUE(peer.Ready());
  peer.Answer("I2", "I2 A \"Cooling_LPC1115_A\"");
  peer.Answer("I3", "I3 A \"1.0\"");
  // Only whole tens are answered, so a brightness sent without rounding would get no answer and
  // the command would fail.
  for (const char* value : {"0", "20", "30", "100"}) peer.Answer(std::string("M121 ") + value, "M121 A");
  ASSERT_TRUE(PlatformCore::device::DEV_CoolingDriver_C::Instance()->open());
  // Allowed in user mode only on balances with five decimals; production mode always.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(One("M121 24"), "M121 A");
  // The value is rounded to the nearest ten, halves upwards: 24 gives 20 and 25 gives 30.
  EXPECT_EQ(Stored(60024)->bytes[1], 20);
  EXPECT_THAT(peer.Requests(), Contains("M121 20"));
  EXPECT_EQ(One("M121"), "M121 A 20");
  EXPECT_EQ(One("M121 25"), "M121 A");
  EXPECT_EQ(One("M121"), "M121 A 30");
  EXPECT_EQ(One("M121 0"), "M121 A");
  EXPECT_EQ(One("M121"), "M121 A 0");
  EXPECT_EQ(Stored(60024)->bytes[1], 30) << "switching off keeps the brightness";
  // Byte 2 is the switch and byte 1 the brightness. Off clears only the switch, and the query
  // answers 0 because of it.
  EXPECT_EQ(Stored(60024)->bytes[2], 0);
  EXPECT_EQ(One("M121 101"), "M121 L");
  // A brightness beyond 100 in the record is not reported.
  Patch(60024, [](BALTypes& r) {
    r.bytes[1] = 150;
    r.bytes[2] = 1;
  });
  EXPECT_EQ(One("M121"), "M121 I ");
  peer.Silence();
  // 100 is a permitted value, so this refusal can only come from the module's silence.
  EXPECT_EQ(One("M121 100"), "M121 I");
  // User mode on a balance without five decimals: neither form.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
  // The answer is prepared so that the refusal below cannot be put down to a silent module.
  peer.Answer("M121 50", "M121 A");
  const uint8_t kept = Stored(60024)->bytes[1];
  EXPECT_EQ(One("M121"), "M121 I");
  EXPECT_EQ(One("M121 50"), "M121 I");
  // The mode is checked before anything is sent, so neither the device nor the record changes.
  EXPECT_THAT(peer.Requests(), Not(Contains("M121 50")));
  EXPECT_EQ(Stored(60024)->bytes[1], kept);
  (void)PlatformCore::device::DEV_CoolingDriver_C::Instance()->close();
}

void SyscmdsOverTcp::EthernetAgainstNetworkManager() {
  StartNetwork();
  // Address and mask are texts ending in a zero, at bytes 2 and 18 of the record. The string is
  // copied out before the temporary record is freed.
  const auto address = [] { return std::string(reinterpret_cast<const char*>(Stored(60230)->bytes + 2)); };
  const auto mask = [] { return std::string(reinterpret_cast<const char*>(Stored(60230)->bytes + 18)); };
  EXPECT_EQ(One("M70 0 \"192.168.1.20\" \"255.255.255.0\""), "M70 A");
  // The address travels as a 32-bit number whose bytes in memory are in network order. On a
  // little-endian machine 192 is then the lowest byte, which makes 335653056 for 192.168.1.20.
  const auto updates = m_nm->calls("Update");
  ASSERT_FALSE(updates.empty());
  // 192.168.1.20 in network byte order, prefix 24.
  EXPECT_THAT(updates.back(), HasSubstr("[[" + std::to_string(20u << 24 | 1u << 16 | 168u << 8 | 192u) + ", 24, "));
  EXPECT_EQ(One("M70"), "M70 A 0 \"192.168.1.20\" \"255.255.255.0\"");
  m_nm->clearCalls();
  // In turn: a number above 255, a mask with a gap, an address of three parts, a mask that is no
  // address, a missing mask and a first parameter other than 0.
  for (const char* line : {"M70 0 \"300.1.1.1\" \"255.255.255.0\"", "M70 0 \"192.168.1.21\" \"255.0.255.0\"",
                           "M70 0 \"192.168.1\" \"255.255.255.0\"", "M70 0 \"192.168.1.21\" \"mask\"",
                           "M70 0 \"192.168.1.21\"", "M70 1 \"192.168.1.21\" \"255.255.255.0\""}) {
    EXPECT_EQ(One(line), "M70 L") << line;
  }
  EXPECT_EQ(address(), "192.168.1.20");
  EXPECT_EQ(mask(), "255.255.255.0");
  // The calls were cleared before the loop, so a single Update here would come from a refused
  // line.
  EXPECT_TRUE(m_nm->calls("Update").empty()) << "a refused address reached the interface";

  EXPECT_EQ(One("M69"), "M69 A 0  0");
  EXPECT_EQ(One("M69 0 1"), "M69 A");
  EXPECT_EQ(Stored(60230)->bytes[1], 1);
  const auto dhcp = m_nm->calls("Update");
  ASSERT_FALSE(dhcp.empty());
  // "auto" is NetworkManager's name for DHCP addressing; the stored byte alone would not show that
  // the interface was changed too.
  EXPECT_THAT(dhcp.back(), HasSubstr("\"method\": \"auto\""));
  EXPECT_EQ(One("M69"), "M69 A 0  1");
  EXPECT_EQ(One("M69 0 2"), "M69 L");

  // Ethernet off: neither form is even parsed.
  Patch(60230, [](BALTypes& r) { r.bytes[0] = 0; });
  for (const char* line : {"M69", "M69 0 1", "M69 x", "M70", "M70 0 \"300.1.1.1\" \"1\""})
    EXPECT_EQ(One(line), "ES") << line;
  // The date and time section relies on Ethernet being on.
  Patch(60230, [](BALTypes& r) { r.bytes[0] = 1; });
}

void SyscmdsOverTcp::StatusLightStandbyKeysRestartAndReset() {
  // The status light: a colour of the host's, then the normal display again.
  EXPECT_EQ(One("LED"), "LED A 0 0 0 0");
  EXPECT_EQ(One("LED 0 255 0 0"), "LED A");
  // The driver's thread runs the normal display and would overwrite the host's colour, so it has
  // to stop. "LED 1 0 0 0" starts it again.
  EXPECT_TRUE(PlatformCore::device::DEV_LedDriver_I::Instance()->isThreadStopping());
  EXPECT_EQ(ReadFile(Led("red", "brightness")), "255");
  EXPECT_EQ(ReadFile(Led("green", "brightness")), "0");
  EXPECT_EQ(ReadFile(Led("blue", "brightness")), "0");
  EXPECT_EQ(One("LED 0 0 0 5"), "LED L");
  EXPECT_EQ(One("LED 2 0 0 0"), "LED L");
  EXPECT_EQ(One("LED 1 0 0 0"), "LED A");
  EXPECT_FALSE(PlatformCore::device::DEV_LedDriver_I::Instance()->isThreadStopping());

  // Standby.
  EXPECT_EQ(One("PWR"), "PWR L");
  EXPECT_EQ(One("PWR 2"), "PWR L");
  m_log.Clear();
  EXPECT_EQ(One("PWR 0"), "PWR A");
  EXPECT_THAT(m_log.Calls(), Contains("EnterStandBy 0"));
  // Waking gives two lines: the answer, which ends in a blank, and the I4 line of a restart.
  // Command returns the first and Count fetches the second.
  EXPECT_EQ(client.Command("PWR 1"), Lines{"PWR A "});
  EXPECT_EQ(client.Count(1), Lines{"I4 A \"0123456789\""});
  EXPECT_THAT(m_log.Calls(), Contains("ExitStandBy"));
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  EXPECT_EQ(One("PWR 0"), "PWR I");
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
  // Not while the service tool is connected.
  auto* tool = MAN_PIVEConnection_C::Instance();
  tool->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  m_log.Clear();
  EXPECT_EQ(One("PWR 0"), "PWR I");
  EXPECT_EQ(One("PWR 1"), "PWR I");
  EXPECT_THAT(m_log.Calls(), Not(Contains("EnterStandBy 0")));
  // Restored at once, because a connected service tool would block the standby commands from here
  // on.
  tool->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);

  // Key mode: the reports go to the connection that set it.
  auto* keys = SYS_KeyControlMngr_C::GetInstance();
  EXPECT_EQ(One("K 0"), "K L");
  EXPECT_EQ(One("K 256"), "K L");
  EXPECT_EQ(One("K 5"), "K L");
  // None of the three refused values changed the mode from its default 1.
  EXPECT_EQ(keys->GetMode(), 1);
  EXPECT_EQ(One("K"), "K L");
  EXPECT_EQ(One("K 4"), "K A");
  EXPECT_EQ(keys->GetMode(), 4);
  // A report that no command asked for must still arrive at the connection that sent "K 4".
  keys->SendResponseData("K A 5");
  EXPECT_EQ(client.Count(1), Lines{"K A 5"});
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_SERVICE);
  EXPECT_EQ(One("K 3"), "K I");
  // Outside service mode the bare "K" gives L; here it gives I, so the operating mode is checked
  // before the parameters.
  EXPECT_EQ(One("K"), "K I");
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);

  // The restart: recorded by the balance access, nothing answered.
  m_log.Clear();
  // Sent without waiting for an answer because none comes. The recorder takes the restart, so the
  // platform keeps running for the commands that follow.
  client.Send("R01");
  EXPECT_TRUE(m_log.WaitFor("restartBalance 0"));
  EXPECT_TRUE(client.UntilQuiet(500ms).empty());
  EXPECT_EQ(m_log.Calls("restartBalance").size(), 1u);
  EXPECT_EQ(One("R01 1"), "R01 I");

  // "@" ends the repeats of its own connection only and resets the key mode.
  SimCall("set_load", "\"grams\": 100, \"settle_ms\": 0");
  const unsigned short port = AddHostChannel();
  ASSERT_NE(port, 0);
  kvel_test::LineClient second;
  ASSERT_TRUE(second.Connect(port));
  client.Send("SIR");
  second.Send("SIR");
  // Two lines on each connection prove that both repeats were running before "@" is sent.
  ASSERT_EQ(client.Count(2, 10s).size(), 2u);
  ASSERT_EQ(second.Count(2, 10s).size(), 2u);
  m_log.Clear();
  client.Send("@");
  bool reset = false;
  // Values already under way can arrive ahead of the I4 line, so the loop reads past them.
  std::string line;
  while (!reset && client.Line(line, 10s)) reset = line == "I4 A \"0123456789\"";
  EXPECT_TRUE(reset);
  EXPECT_THAT(m_log.Calls(), Contains("ExitStandBy"));
  // Up to two late values are tolerated; after them the connection must stay silent for a full
  // second.
  EXPECT_TRUE(client.UntilQuiet(1500ms).size() <= 2u) << "the repeats went on";
  EXPECT_TRUE(client.UntilQuiet(1000ms).empty()) << "the repeats went on";
  (void)second.UntilQuiet(50ms);
  // What had arrived earlier was just read away, so these two lines were sent after the first
  // connection was reset.
  EXPECT_EQ(second.Count(2, 10s).size(), 2u) << "the other connection's repeats stopped";
  // The mode was still 4 from the key section, so 1 shows the reset.
  EXPECT_EQ(keys->GetMode(), 1);
  EXPECT_EQ(One("@ 1"), "@ L");
  // A single-value request takes the place of the repeats, and the remaining lines are read out so
  // that nothing runs on into the next section.
  second.Send("SI");
  (void)second.UntilQuiet(1000ms);
}

// One start of the platform for all of them (a second start in one program does not
// reach the module): each section begins after the previous one.
TEST_F(SyscmdsOverTcp, SystemSettingAndDisplayCommands) {
  {
    // The sections are methods of one test, so the trace names the one in which a check failed. A
    // failed assertion ends only its own section.
    SCOPED_TRACE("EthernetAgainstNetworkManager");
    EthernetAgainstNetworkManager();
  }
  {
    SCOPED_TRACE("ChamberLight");
    ChamberLight();
  }
  {
    SCOPED_TRACE("StatusLightStandbyKeysRestartAndReset");
    StatusLightStandbyKeysRestartAndReset();
  }
  {
    // This section leaves the test clock standing at the last time it set; sections placed after
    // it would see a time that no longer advances.
    SCOPED_TRACE("SettingEdgesDateAndTimeMessagesAndErrors");
    SettingEdgesDateAndTimeMessagesAndErrors();
  }
}

}  // namespace
