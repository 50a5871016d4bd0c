// The clock and the network-time driver through the real client and service, in
// front of timedated, systemd and timesyncd played on the test bus. TZ is a POSIX
// rule, so no time-zone database is needed and no test depends on the machine's zone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "SandboxRoot.h"
#include "TimeMocks.h"
#include "time/DEV_NetworkTime_C.h"
#include "time/SYS_RealTimeClock_I.h"
#include "time/SYS_TimeManager_C.h"

using namespace std::chrono_literals;
using PlatformCore::DEV_NetworkTime_C;
using PlatformCore::SYS_RealTimeClock_I;
using PlatformCore::SYS_TimeManager_C;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Utilities::SYS_Clock_ST;

namespace {

// Follows clock and network-time requests from the static driver calls to the messages that arrive
// at the simulated system services, and the answers and errors back again. Most tests start a
// simulated timedated or systemd and an in-process time service on the fixture's bus, make the
// calls, and compare the result, the output arguments and the recorded bus calls. The zone, the
// clock source and the synchronisation flag belong to the whole process, so they outlast a single
// call and have to be put back. Times in the recorded SetTime calls are microseconds in UTC.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// The casts narrow without a check and no date is refused, so tests can build impossible clocks
// such as 30 February. Day comes before month and year in the structure.
SYS_Clock_ST clock(unsigned year, unsigned month, unsigned day, unsigned h, unsigned m, unsigned s) {
  return SYS_Clock_ST{{static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year)},
                      {static_cast<uint8_t>(h), static_cast<uint8_t>(m), static_cast<uint8_t>(s), 0}};
}

// Six zeros turn seconds into microseconds: 1577836800 gives SetTime 1577836800000000. The two
// False values are timedated's relative and interactive arguments.
std::string setTimeOf(int64_t seconds) { return "SetTime " + std::to_string(seconds) + "000000 False False"; }

// Time stands still here, so every read within a test gives exactly the chosen second.
class FixedClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  explicit FixedClock(time_t seconds) : m_seconds(seconds) {}
  timespec Now() override { return timespec{m_seconds, 0}; }

 private:
  time_t m_seconds;
};

class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  // GoogleTest allows one stdout capture at a time. A test that leaves early without take() must
  // still end its capture, or the next one could not start.
  ~LogCapture() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  // Ends the capture, so it is called once, after the last call whose output matters.
  std::string take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken{false};
};

class NetworkTimeDriver : public ::testing::Test {
 protected:
  // The zone is UTC+1 in winter and UTC+2 from the last Sunday in March to the last Sunday in
  // October. tzset makes the C library take over the changed variable.
  NetworkTimeDriver() {
    ::setenv("TZ", kCentralEurope, 1);
    ::tzset();
  }
  ~NetworkTimeDriver() override {
    // A test's FixedClock is a local object and already gone at this point, so the pointer to it
    // must be dropped before anything reads the clock again.
    SYS_RealTimeClock_I::SetClockSource(nullptr);
    ::unsetenv("TZ");
    ::tzset();
  }

  // Declared before the bus, so the sandbox exists when the bus starts and is removed after it.
  TestSupport::SandboxRoot sandbox;
  TestSupport::DbusTestBus bus;
};

}  // namespace

TEST_F(NetworkTimeDriver, ALocalClockSetTheCallersWayReachesTimedatedAsUtc) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  auto& manager = *SYS_TimeManager_C::Instance();
  SYS_Clock_ST utc;
  // SetActualClockToSys expects UTC and does not convert, so the caller has to do this step first.
  // Skipping it would set the clock two hours ahead in summer.
  manager.ConvertSYSToGTMClock(clock(2024, 6, 1, 12, 0, 0), utc);  // summer time: UTC+2
  EXPECT_EQ(utc.time.hour, 10);
  EXPECT_TRUE(manager.SetActualClockToSys(utc));
  EXPECT_THAT(timedated->calls("SetTime"), ElementsAre("SetTime 1717236000000000 False False"));
}

// Late years move back by a multiple of 28, after which weekdays and leap years fall alike: 2045 -
// 28 = 2017 and 2096 - 84 = 2012, which still has a 29 February. 2009 and 2100 become 1 January
// 2010 instead. The time of day is kept in each case, and the input counts as UTC in spite of the
// zone set by the fixture.
TEST_F(NetworkTimeDriver, SetClockFoldsYearsTheSystemCannotHold) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  EXPECT_TRUE(SYS_RealTimeClock_I::SetClock(clock(2009, 5, 1, 12, 0, 0)));  // 2010-01-01 12:00:00
  EXPECT_TRUE(SYS_RealTimeClock_I::SetClock(clock(2045, 5, 1, 12, 0, 0)));  // 2017-05-01 12:00:00
  EXPECT_TRUE(SYS_RealTimeClock_I::SetClock(clock(2100, 7, 4, 8, 30, 0)));  // 2010-01-01 08:30:00
  EXPECT_TRUE(SYS_RealTimeClock_I::SetClock(clock(2096, 2, 29, 0, 0, 0)));  // 2012-02-29
  EXPECT_THAT(timedated->calls("SetTime"),
              ElementsAre(setTimeOf(1262347200), setTimeOf(1493640000), setTimeOf(1262334600), setTimeOf(1330473600)));
}

TEST_F(NetworkTimeDriver, AnInvalidSystemClockIsResetTo2020) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  FixedClock in2040(2217081600);  // 2040-04-04 00:00:00 UTC
  SYS_RealTimeClock_I::SetClockSource(&in2040);
  SYS_Clock_ST read;
  // A read can write: finding the year 2040, it returns false, hands out 1 January 2020 and sets
  // the system clock to that date.
  EXPECT_FALSE(SYS_TimeManager_C::Instance()->GetActualClock(read));
  EXPECT_EQ(read.date.year, 2020);
  EXPECT_EQ(read.date.month, 1);
  EXPECT_EQ(read.date.day, 1);
  EXPECT_EQ(read.time.hour, 0);
  // 1577836800 is midnight UTC, not local midnight.
  EXPECT_THAT(timedated->calls("SetTime"), ElementsAre(setTimeOf(1577836800)));

  FixedClock valid(1717236000);  // 2024-06-01 10:00:00 UTC, 12:00 local
  SYS_RealTimeClock_I::SetClockSource(&valid);
  EXPECT_TRUE(SYS_TimeManager_C::Instance()->GetActualClock(read));
  EXPECT_EQ(read.time.hour, 12);
  // Still the one call from the first read; a valid clock is not written back.
  EXPECT_EQ(timedated->calls("SetTime").size(), 1u);
}

TEST_F(NetworkTimeDriver, ARefusedSetTimeIsFalseAndLogged) {
  // With automatic synchronisation on, timedated refuses to have its time set by hand.
  auto timedated = TimeTest::startTimedated(bus, R"({"NTP": true})");
  TimeTest::InProcessTimeService service(bus);
  LogCapture log;
  EXPECT_FALSE(SYS_TimeManager_C::Instance()->SetActualClockToSys(clock(2024, 6, 1, 10, 0, 0)));
  const std::string text = log.take();
  // The service's own error name comes first, followed by the name timedated answered with.
  EXPECT_THAT(text, HasSubstr("Set time error:[qz.zent.network-time.OperationFailedException] "
                              "[org.freedesktop.timedate1.AutomaticTimeSyncEnabled]"));
  EXPECT_THAT(text, HasSubstr("Setting system datetime fail!"));
  EXPECT_THAT(text, Not(HasSubstr("Set time OK")));
}

TEST_F(NetworkTimeDriver, AnInvalidClockIsRefusedWithoutACall) {
  auto timedated = TimeTest::startTimedated(bus);
  LogCapture log;
  // 30 February fails the local check before anything is sent, which is why this test needs no
  // time service.
  EXPECT_FALSE(SYS_TimeManager_C::Instance()->SetActualClockToSys(clock(2024, 2, 30, 10, 0, 0)));
  EXPECT_THAT(log.take(), HasSubstr("not a valid clock! Set clock failed."));
  EXPECT_THAT(timedated->calls("SetTime"), IsEmpty());
}

// The conversion replaces a 2009 date even though IsValidDate accepts years back to 1970. The
// replacement is local midnight, so going to UTC changes day, month and year as well.
TEST_F(NetworkTimeDriver, ConvertsAClockOutsideTheRangeAs2020) {
  SYS_Clock_ST utc;
  SYS_TimeManager_C::Instance()->ConvertSYSToGTMClock(clock(2009, 7, 1, 12, 0, 0), utc);
  // 2020-01-01 00:00:00 local is 2019-12-31 23:00:00 UTC in winter.
  EXPECT_EQ(utc.date.year, 2019);
  EXPECT_EQ(utc.date.month, 12);
  EXPECT_EQ(utc.date.day, 31);
  EXPECT_EQ(utc.time.hour, 23);
}

// The flag tells what was last requested, not what timedated does. It is static and shared by all
// tests in the process, so each expectation depends on the call just before it.
TEST_F(NetworkTimeDriver, SynchronisationFlagFollowsTheRequestEvenWhenItFails) {
  EXPECT_FALSE(DEV_NetworkTime_C::disableNTPSynchronization());  // no service yet
  EXPECT_FALSE(DEV_NetworkTime_C::isNTPSynchronizationEnable());
  EXPECT_FALSE(DEV_NetworkTime_C::enableNTPSynchronization());
  EXPECT_TRUE(DEV_NetworkTime_C::isNTPSynchronizationEnable());

  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  EXPECT_TRUE(DEV_NetworkTime_C::disableNTPSynchronization());
  EXPECT_FALSE(DEV_NetworkTime_C::isNTPSynchronizationEnable());
  EXPECT_TRUE(DEV_NetworkTime_C::enableNTPSynchronization());
  // The two requests that failed before the service started are not sent later; only these two
  // arrive.
  EXPECT_THAT(timedated->calls("SetNTP"), ElementsAre("SetNTP False False", "SetNTP True False"));
  (void)DEV_NetworkTime_C::disableNTPSynchronization();
}

TEST_F(NetworkTimeDriver, TimeZonesPassThroughUnchanged) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  EXPECT_TRUE(DEV_NetworkTime_C::setTimeZones("Asia/Tokyo"));
  std::string zone = "stale";
  EXPECT_TRUE(DEV_NetworkTime_C::getConfiguredTimeZones(zone));
  EXPECT_EQ(zone, "Asia/Tokyo");
  // The list is replaced, not appended to, so the preset entry must be gone afterwards.
  std::vector<std::string> zones{"stale"};
  EXPECT_TRUE(DEV_NetworkTime_C::getTimeZonesList(zones));
  EXPECT_THAT(zones, ::testing::Contains("Europe/Berlin"));
  EXPECT_THAT(zones, Not(::testing::Contains("stale")));
  EXPECT_FALSE(DEV_NetworkTime_C::setTimeZones("Nowhere/Land"));
}

TEST_F(NetworkTimeDriver, TimeServersAreWrittenAndAnEmptyListSendsNothing) {
  auto systemd = TimeTest::startSystemd(bus);
  TimeTest::InProcessTimeService service(bus);
  // An empty list is refused before the configuration is touched or a unit restarted.
  EXPECT_FALSE(DEV_NetworkTime_C::setTimeServer({}));
  EXPECT_THAT(systemd->calls("RestartUnit"), IsEmpty());
  EXPECT_TRUE(DEV_NetworkTime_C::setTimeServer({"0.pool.ntp.org", "192.168.1.1"}));
  // All servers share one NTP line with blanks between them. An entry that itself contains a blank
  // would read as two servers there, and such an entry is refused below.
  EXPECT_EQ(sandbox.readFile("/etc/systemd/timesyncd.conf"), "[Time]\nNTP=0.pool.ntp.org 192.168.1.1\n");
  EXPECT_FALSE(DEV_NetworkTime_C::setTimeServer({"bad entry"}));
}

TEST_F(NetworkTimeDriver, SyncStatusTakesNameAddressIntervalAndPacketCount) {
  // No time service is started: the simulated timesyncd alone is enough for these two queries. The
  // address arrives as 16 raw bytes, where 32, 1, 13, 184 are hex 20 01 0d b8, and the run of
  // zeros shortens to give 2001:db8::1.
  auto timesyncd = TimeTest::startTimesyncd(
      bus, R"({"ServerName": "time.example.org", "ServerAddress": [32, 1, 13, 184, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1],
               "PollIntervalUSec": 256000000, "PacketCount": 5})");
  PlatformCore::NetworkTimeSyncStatus status;
  status.packetCount = 99;
  EXPECT_TRUE(DEV_NetworkTime_C::getNTPSyncStatus(status));
  EXPECT_EQ(status.serverName, "time.example.org");
  EXPECT_EQ(status.serverAddress, "2001:db8::1");
  // The interval is passed on in microseconds, so 256000000 stands for 256 seconds.
  EXPECT_EQ(status.pollInterval, 256000000u);
  EXPECT_EQ(status.packetCount, 5u);
  std::string server;
  EXPECT_TRUE(DEV_NetworkTime_C::getTimeServer(server));
  EXPECT_EQ(server, "time.example.org");
}

// Callers must not count on keeping an old value: text, list and server name are emptied when the
// query fails.
TEST_F(NetworkTimeDriver, WithoutTheServicesEveryCallIsFalseAndLogged) {
  LogCapture log;
  std::string text = "stale";
  std::vector<std::string> list{"stale"};
  PlatformCore::NetworkTimeSyncStatus status;
  status.serverName = "stale";
  EXPECT_FALSE(DEV_NetworkTime_C::getConfiguredTimeZones(text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(DEV_NetworkTime_C::getTimeServer(text));
  EXPECT_FALSE(DEV_NetworkTime_C::getTimeZonesList(list));
  EXPECT_THAT(list, IsEmpty());
  EXPECT_FALSE(DEV_NetworkTime_C::getNTPSyncStatus(status));
  EXPECT_EQ(status.serverName, "");
  // The clock itself is valid, so this failure comes from the bus and not from the date check.
  EXPECT_FALSE(DEV_NetworkTime_C::setTime(clock(2024, 6, 1, 10, 0, 0)));
  const std::string logged = log.take();
  for (const char* line : {"GetConfiguredTimeZone error:[qz.zent.network-time.OperationFailedException] [",
                           "Get time server error:[qz.zent.network-time.ServiceCommunicationFailedException] [",
                           "Get time zone list error:", "Get NTP sync status error:", "Set time error:"})
    EXPECT_THAT(logged, HasSubstr(line));
}
