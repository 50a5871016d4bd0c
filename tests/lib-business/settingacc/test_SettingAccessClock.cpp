// The clock change of the setting access through the real time manager, network-time
// client and service, in front of timedated played on the test bus, with the
// weighing-module simulator as the module whose real-time clock is written. The
// machine's own clock is never asked for anything. TZ is a POSIX rule, so no time-zone
// database is needed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "SimHarness.h"
#include "StateFixture.h"
#include "TimeMocks.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "time/SYS_RealTimeClock_I.h"
#include "utilities/PLX_Process_C.h"

namespace SettingAccessTest {
namespace {
using namespace std::chrono_literals;
using BalanceInterface::IMP_SettingAccess_C;
using BalanceInterface::SystemDateTime_ST;
using seriallink_test::SimProcess;
using ::testing::Contains;
using ::testing::Not;

constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kTimedated = "org.freedesktop.timedate1";

Utilities::SYS_Clock_ST ClockOf(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute) {
  return Utilities::SYS_Clock_ST{{day, month, year}, {hour, minute, 0, 0}};
}

SystemDateTime_ST LocalTime(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute) {
  SystemDateTime_ST dateTime{};
  dateTime.clock = ClockOf(year, month, day, hour, minute);
  return dateTime;
}

std::string SetTimeOf(int64_t utcSeconds) { return "SetTime " + std::to_string(utcSeconds) + "000000 False False"; }

// The module's real-time clock as the simulator decodes what it was sent.
std::string ModuleClock(int year, int month, int day, int hour, int minute) {
  return "\"dir\": \"in\", \"name\": \"SetTimestamp\", \"timestamp\": {\"year\": " + std::to_string(year) +
         ", \"month\": " + std::to_string(month) + ", \"day\": " + std::to_string(day) +
         ", \"hour\": " + std::to_string(hour) + ", \"minute\": " + std::to_string(minute) +
         ", \"second\": 0, \"hundredths\": 0}";
}

class FixedClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  explicit FixedClock(time_t seconds) : m_seconds(seconds) {}
  timespec Now() override { return timespec{m_seconds, 0}; }

 private:
  time_t m_seconds;
};

class Startup final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override {}
  void On_BusinessLayer_Startup() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = true;
    m_cond.notify_all();
  }
  void On_BusinessLayer_Uninit() override {}
  bool WaitStarted() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, 60s, [&] { return m_started; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  bool m_started{false};
};

// Seconds the machine's clock is ahead of the monotonic clock; it moves only when
// someone sets the clock.
int64_t RealtimeOffset() {
  timespec real{};
  timespec mono{};
  ::clock_gettime(CLOCK_REALTIME, &real);
  ::clock_gettime(CLOCK_MONOTONIC, &mono);
  return static_cast<int64_t>(real.tv_sec) - static_cast<int64_t>(mono.tv_sec);
}

class ClockChange : public testing::Test {
 protected:
  ClockChange() {
    ::setenv("TZ", kCentralEurope, 1);
    ::tzset();
  }
  ~ClockChange() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  void SetUp() override {
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(&m_before);
    auto* process = PlatformCore::PLX_Process_C::Instance();
    ASSERT_TRUE(process->Init(&m_startup));
    ASSERT_TRUE(m_startup.WaitStarted()) << "the business start-up never came";
    BalanceBusiness::SYS_CallRecorder::Set(&m_log);
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Init();
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
    History()->SetRecordWriter({});
    History()->Init();
    m_timedated->clearCalls();
  }
  void TearDown() override {
    (void)m_access.WaitForDateTimeTask();
    History()->Release();
    // The write-behind ends before the platform closes the storage under it.
    (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush();
    BalanceBusiness::SYS_BalanceExecute_C::Instance()->Uninit();
    auto* process = PlatformCore::PLX_Process_C::Instance();
    process->DisableQZRPC();
    process->Uninit();
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
  }

  static BalanceBusiness::UTL_HistoryMngr_C* History() { return BalanceBusiness::UTL_HistoryMngr_C::Instance(); }
  // The date and time changes of the activity log, oldest first.
  static std::vector<BalanceBusiness::CFG_Activitylog_ST> DateTimeRecords() {
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
    (void)History()->LoadAllHistoryList(list, BalanceBusiness::CFG_HISTORY_ACTIVITY);
    std::vector<BalanceBusiness::CFG_Activitylog_ST> found;
    for (const auto& entry : list)
      if (entry.activity.type == 4 && entry.activity.action == 3) found.push_back(entry.activity);
    return found;
  }
  static bool SameClock(const uint8_t* bytes, const Utilities::SYS_Clock_ST& clock) {
    return std::memcmp(bytes, &clock, sizeof clock) == 0;
  }
  void RefuseTime(bool refuse) { m_timedated->updateProperties(kTimedated, {{"NTP", sdbus::Variant(refuse)}}); }

  FixedClock m_before{1717236000};  // 2024-06-01 10:00 UTC, 12:00 local
  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_service{m_bus};
  std::unique_ptr<TestSupport::DbusMock> m_timedated{TimeTest::startTimedated(m_bus)};
  TimeTest::InProcessTimeService m_timeService{m_bus};
  SimProcess m_sim{std::getenv("BELSORA_ROOT")};
  Startup m_startup;
  BusinessTest::CallLog m_log;
  IMP_SettingAccess_C& m_access{*IMP_SettingAccess_C::Instance()};
};

TEST_F(ClockChange, ANewLocalTimeReachesTimedatedHistoryModuleAndScreens) {
  const int64_t offset = RealtimeOffset();
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 9, 30), true, false));
  // Winter time: one hour behind Greenwich.
  EXPECT_EQ(m_timedated->calls("SetTime"), std::vector<std::string>{SetTimeOf(1930379400)});
  const auto records = DateTimeRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(SameClock(records[0].oldValue, ClockOf(2024, 6, 1, 12, 0)));
  EXPECT_TRUE(SameClock(records[0].newValue, ClockOf(2031, 3, 4, 9, 30)));
  EXPECT_TRUE(m_sim.WaitFor(ModuleClock(2031, 3, 4, 8, 30)));
  EXPECT_THAT(m_log.Calls("OnBalanceEvent"), Contains("OnBalanceEvent 127"));
  EXPECT_LE(std::abs(RealtimeOffset() - offset), 5) << "the machine's clock moved";
}

TEST_F(ClockChange, WithoutRecordNothingIsLogged) {
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 10, 0), false, false));
  EXPECT_TRUE(m_sim.WaitFor(ModuleClock(2031, 3, 4, 9, 0)));
  EXPECT_TRUE(DateTimeRecords().empty());
}

TEST_F(ClockChange, ARefusedClockLeavesHistoryAndModuleClockAlone) {
  RefuseTime(true);
  m_log.Clear();
  EXPECT_FALSE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 9, 30), true, false));
  EXPECT_TRUE(DateTimeRecords().empty());
  EXPECT_THAT(m_log.Calls("OnBalanceEvent"), Not(Contains("OnBalanceEvent 127")));
  // A later change that is taken goes over the same line: the refused one never came.
  RefuseTime(false);
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 10, 0), false, false));
  ASSERT_TRUE(m_sim.WaitFor(ModuleClock(2031, 3, 4, 9, 0)));
  EXPECT_TRUE(m_sim.NoEvent(ModuleClock(2031, 3, 4, 8, 30)));
}

TEST_F(ClockChange, TheNextAsynchronousChangeWaitsForTheLastOne) {
  // timedated takes its time, so that a change still running would be seen.
  m_timedated->addMethod(kTimedated, "SetTime", "xbb", "", "time.sleep(1)");
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 9, 30), true, true));
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 10, 0), true, true));
  // The first change has finished: its record is there.
  const auto records = DateTimeRecords();
  ASSERT_GE(records.size(), 1u);
  EXPECT_TRUE(SameClock(records[0].newValue, ClockOf(2031, 3, 4, 9, 30)));
  EXPECT_TRUE(m_access.WaitForDateTimeTask());
  ASSERT_EQ(DateTimeRecords().size(), 2u);
  EXPECT_EQ(m_timedated->calls("SetTime"), (std::vector<std::string>{SetTimeOf(1930379400), SetTimeOf(1930381200)}));
}

TEST_F(ClockChange, AFailedAsynchronousChangeIsReportedByTheNextWait) {
  RefuseTime(true);
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 9, 30), true, true));
  EXPECT_FALSE(m_access.WaitForDateTimeTask());
  EXPECT_TRUE(m_access.WaitForDateTimeTask()) << "nothing is pending any more";
  EXPECT_TRUE(DateTimeRecords().empty());
}

// A step of the asynchronous change that throws ends that change only: it is logged and
// reported as a failure by the next wait, and the next change runs.
TEST_F(ClockChange, AnAsynchronousChangeThatThrowsIsLoggedAndReportedAsAFailure) {
  // The power-saving step goes through the recorder first: it throws there.
  struct Throwing : BalanceBusiness::SYS_CallRecorder_I {
    explicit Throwing(BusinessTest::CallLog& log) : log(log) {}
    void Record(const std::string& call) override {
      if (call == "UpdatePowerSaveMode") throw std::runtime_error("power saving gone");
      log.Record(call);
    }
    BusinessTest::CallLog& log;
  } throwing{m_log};
  BalanceBusiness::SYS_CallRecorder::Set(&throwing);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 9, 30), false, true));
  const bool outcome = m_access.WaitForDateTimeTask();
  const std::string out = testing::internal::GetCapturedStdout();
  BalanceBusiness::SYS_CallRecorder::Set(&m_log);
  EXPECT_FALSE(outcome);
  EXPECT_NE(out.find("set date time failed: power saving gone"), std::string::npos) << out;
  ASSERT_TRUE(m_access.SetSystemDateTime(LocalTime(2031, 3, 4, 9, 45), false, true));
  EXPECT_TRUE(m_access.WaitForDateTimeTask());
}

}  // namespace
}  // namespace SettingAccessTest
