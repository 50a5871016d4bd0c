// libzent-network-time and zent-network-time-service in front of timedated, systemd
// and timesyncd played by dbusmock on the test bus. Nothing here reaches the
// machine's clock or its timesyncd.conf: the file lives in the sandbox root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "NtpServerList.h"
#include "SandboxRoot.h"
#include "TimeMocks.h"
#include "zent-network-time/NetworkTime.h"

using namespace std::chrono_literals;
namespace nt = qz::zent::network_time;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr const char* kConf = "/etc/systemd/timesyncd.conf";
// The tests compare the text after these prefixes mostly by its beginning, because the D-Bus error
// name in brackets and its message follow.
constexpr const char* kOperationFailed = "[qz.zent.network-time.OperationFailedException] ";
constexpr const char* kCommunicationFailed = "[qz.zent.network-time.ServiceCommunicationFailedException] ";

// Calls the function and returns the text of the expected exception. The Exception type is named
// by the caller and has to be caught first, since the handler for std::exception would take it as
// well. A different exception or none at all gives a text of its own, so a failed comparison shows
// what really happened.
template <class Exception, class Call>
std::string failureText(Call&& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("wrong exception: ") + e.what();
  }
  return "no exception";
}

}  // namespace

struct ConvertCase {
  const char* text;
  // Microseconds since 1970-01-01 00:00:00 UTC, negative for earlier times.
  int64_t usec;
};

class Convert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, ReadsTheTextAsUtc) {
  // A zone far from UTC: a conversion through local time would show.
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  // Read as local time, the first row would be an hour off and give -3600000000 instead of 0, and
  // the one in June two hours off because of summer time.
  EXPECT_EQ(nt::Convert(GetParam().text), GetParam().usec);
}

// "1969-12-31 23:59:59" is second -1, the same value with which timegm reports a failure, so that
// result alone must not be taken for an error. The last row shows that leading blanks are skipped
// and text after the seconds is ignored.
INSTANTIATE_TEST_SUITE_P(Table, Convert,
                         ::testing::Values(ConvertCase{"1970-01-01 00:00:00", 0},
                                           ConvertCase{"2000-01-01 00:00:00", 946684800000000},
                                           ConvertCase{"2024-02-29 12:00:00", 1709208000000000},
                                           ConvertCase{"2024-06-01 10:00:00", 1717236000000000},
                                           ConvertCase{"1969-12-31 23:59:59", -1000000},
                                           ConvertCase{"  2009-05-01 12:00:00 and more", 1241179200000000}),
                         [](const ::testing::TestParamInfo<ConvertCase>& info) {
                           // A test name may hold only letters, digits and underscores, so the
                           // cases are numbered instead of named after their text.
                           return "Case" + std::to_string(info.index);
                         });

TEST(ConvertRefuses, TextsThatAreNoTimeStamp) {
  // The seconds are required, and the year 1899 lies before 1900, from which the C library counts
  // its years. The refused text appears in the message in full, even when it is empty.
  for (const char* text : {"31.12.2024 10:00:00", "1899-12-31 23:59:59", "", "2024-02-29 12:00"}) {
    const std::string what = failureText<nt::InvalidArgument>([&] { (void)nt::Convert(text); });
    EXPECT_EQ(what, std::string("[qz.zent.network-time.InvalidArgument] time_stamp value: ") + text) << text;
  }
}

TEST(GetIpFromAddress, FormatsFourAndSixteenBytesAndNothingElse) {
  EXPECT_EQ(nt::GetIpFromAddress({192, 168, 0, 1}), "192.168.0.1");
  EXPECT_EQ(nt::GetIpFromAddress({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), "2001:db8::1");
  // The length alone selects the format: 4 bytes are IPv4 and 16 are IPv6. Other lengths give an
  // empty text and no exception, so a status without a server address can be passed in directly.
  EXPECT_EQ(nt::GetIpFromAddress({}), "");
  EXPECT_EQ(nt::GetIpFromAddress({1, 2, 3}), "");
  EXPECT_EQ(nt::GetIpFromAddress({1, 2, 3, 4, 5, 6, 7, 8}), "");
}

TEST(NtpEntry, TakesHostNamesAndAddressesOnly) {
  using qz::zent::network_time::services::IsValidNtpEntry;
  for (const char* good : {"192.168.1.1", "pool.ntp.org", "ntp-1.example.com", "2001:db8::1", "::1", "fe80::1:2"})
    EXPECT_TRUE(IsValidNtpEntry(good)) << good;
  // The entries end up in one line of a configuration file, separated by blanks. A line break
  // would start a setting of its own there, and a blank or tab would turn one entry into two.
  for (const char* bad : {"", "a b", "pool.ntp.org\nFallbackNTP=evil", "host;rm", "[Time]", "a\tb", "ntp.org#"})
    EXPECT_FALSE(IsValidNtpEntry(bad)) << bad;
  // The explicit length keeps the bytes behind the embedded zero in view. A check that handed the
  // text on as a C string would see just "2001::db:8", a well-formed address, and accept it.
  EXPECT_FALSE(IsValidNtpEntry(std::string_view("2001::db:8\0 evil", 17)));
}

class NetworkTimeService : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the sandbox is there before the
  // bus starts and outlasts it. In the tests the mocks are likewise created before the service
  // that calls them and go after it.
  TestSupport::SandboxRoot sandbox;
  TestSupport::DbusTestBus bus;
};

TEST_F(NetworkTimeService, SetsTheClockThroughTimedated) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  nt::SetTime(1717236000000000);
  // The call passes from the library over the bus to the service and from there to timedated,
  // whose mock logs it. The two False values are timedated's arguments "relative" and
  // "interactive": the time is absolute and no password prompt is allowed.
  EXPECT_THAT(timedated->calls("SetTime"), ElementsAre("SetTime 1717236000000000 False False"));
}

TEST_F(NetworkTimeService, ARefusedSetTimeReachesTheCaller) {
  // With NTP on, timedated refuses a manual time. The name of its error has to survive both hops
  // and arrive in brackets in the exception text.
  auto timedated = TimeTest::startTimedated(bus, R"({"NTP": true})");
  TimeTest::InProcessTimeService service(bus);
  const std::string what = failureText<nt::OperationFailedException>([] { nt::SetTime(1717236000000000); });
  EXPECT_THAT(what, StartsWith(std::string(kOperationFailed) + "[org.freedesktop.timedate1.AutomaticTimeSyncEnabled]"));
}

TEST_F(NetworkTimeService, SwitchesSynchronisationOnAndOff) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  nt::EnableTimeSynchronization();
  nt::DisableTimeSynchronization();
  EXPECT_THAT(timedated->calls("SetNTP"), ElementsAre("SetNTP True False", "SetNTP False False"));
}

TEST_F(NetworkTimeService, SetsAndReadsTheTimeZone) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  nt::SetTimeZone("Europe/Zurich");
  EXPECT_THAT(timedated->calls("SetTimezone"), ElementsAre("SetTimezone \"Europe/Zurich\" False"));
  // The mock keeps the zone it was given, so this reads back what the call above has set.
  EXPECT_EQ(nt::GetConfiguredTimeZone(), "Europe/Zurich");
  EXPECT_THAT(nt::GetTimeZones(), ::testing::Contains("Europe/Berlin"));
}

TEST_F(NetworkTimeService, AnUnknownTimeZoneIsRefusedWithTimedatedsReason) {
  auto timedated = TimeTest::startTimedated(bus);
  TimeTest::InProcessTimeService service(bus);
  const std::string what = failureText<nt::OperationFailedException>([] { nt::SetTimeZone("Mars/Olympus"); });
  EXPECT_EQ(what, std::string(kOperationFailed) +
                      "[org.freedesktop.DBus.Error.InvalidArgs] Invalid or not installed time zone 'Mars/Olympus'");
}

TEST_F(NetworkTimeService, WritesTheNtpServersAndRestartsTimesyncd) {
  auto systemd = TimeTest::startSystemd(bus);
  TimeTest::InProcessTimeService service(bus);
  // The folder must be missing at first, so that the write below proves that the service creates
  // it.
  ASSERT_FALSE(std::filesystem::exists(sandbox.path("/etc/systemd")));
  nt::SetNTPServers({"192.168.1.1"});
  EXPECT_EQ(sandbox.readFile(kConf), "[Time]\nNTP=192.168.1.1\n");
  EXPECT_THAT(systemd->calls("RestartUnit"), ElementsAre("RestartUnit \"systemd-timesyncd.service\" \"fail\""));

  nt::SetNTPServers({"192.168.1.1", "10.0.0.1"});
  EXPECT_EQ(sandbox.readFile(kConf), "[Time]\nNTP=192.168.1.1 10.0.0.1\n");
  // An empty list is valid: the file keeps its section with an empty NTP line, and timesyncd is
  // restarted for this change too, which makes the third call counted below.
  nt::SetNTPServers({});
  EXPECT_EQ(sandbox.readFile(kConf), "[Time]\nNTP=\n");
  EXPECT_EQ(systemd->calls("RestartUnit").size(), 3u);
}

TEST_F(NetworkTimeService, RefusesAnEntryThatWouldAddLinesAndLeavesTheFile) {
  auto systemd = TimeTest::startSystemd(bus);
  TimeTest::InProcessTimeService service(bus);
  sandbox.writeFile(kConf, "[Time]\nNTP=old.example.com\n");
  const std::string what = failureText<nt::ServiceCommunicationFailedException>([] {
    // The first entry is valid and the second is not, and still nothing is written: the list is
    // accepted or refused as a whole, before the file is touched.
    nt::SetNTPServers({"192.168.1.1", "pool.ntp.org\nFallbackNTP=evil.example.com"});
  });
  // A refusal by the service itself arrives as ServiceCommunicationFailedException, with the
  // service's own error name in brackets telling it from a bus error.
  EXPECT_THAT(what, StartsWith(std::string(kCommunicationFailed) + "[" + nt::services::kInvalidArgumentError + "]"));
  EXPECT_EQ(sandbox.readFile(kConf), "[Time]\nNTP=old.example.com\n");
  EXPECT_THAT(systemd->calls("RestartUnit"), IsEmpty());
}

TEST_F(NetworkTimeService, AFailedWriteIsAnErrorAndRestartsNothing) {
  auto systemd = TimeTest::startSystemd(bus);
  TimeTest::InProcessTimeService service(bus);
  // A regular file in place of the folder makes the write fail even for root, which missing
  // permissions would not do.
  sandbox.writeFile("/etc/systemd", "a file where the folder should be");
  const std::string what =
      failureText<nt::ServiceCommunicationFailedException>([] { nt::SetNTPServers({"192.168.1.1"}); });
  EXPECT_THAT(what, StartsWith(std::string(kCommunicationFailed) + "[" + nt::services::kFailedError + "]"));
  EXPECT_THAT(systemd->calls("RestartUnit"), IsEmpty());
}

TEST_F(NetworkTimeService, AFailingRestartReachesTheCaller) {
  auto systemd = TimeTest::startSystemd(bus, true);
  TimeTest::InProcessTimeService service(bus);
  const std::string what =
      failureText<nt::ServiceCommunicationFailedException>([] { nt::SetNTPServers({"192.168.1.1"}); });
  // The name is systemd's own error and not kFailedError, so a caller can tell a failed restart
  // from a failed write.
  EXPECT_THAT(what, StartsWith(std::string(kCommunicationFailed) + "[org.freedesktop.systemd1.NoSuchUnit]"));
}

TEST_F(NetworkTimeService, ReadsTheSyncStatusFromTimesyncd) {
  // No TimeService is started here: the library reads the status from timesyncd directly. The two
  // poll limits checked below are not among these parameters and come from the mock.
  auto timesyncd = TimeTest::startTimesyncd(
      bus, R"({"ServerName": "ntp.example.com", "ServerAddress": [10, 0, 0, 1], "PollIntervalUSec": 128000000,
               "PacketCount": 17})");
  nt::TimeSyncStatus status;
  nt::GetTimeSyncStatus(status);
  EXPECT_EQ(status.server_name, "ntp.example.com");
  // 2 is AF_INET on Linux, which matches the four address bytes.
  EXPECT_EQ(status.address_family, 2);
  EXPECT_EQ(nt::GetIpFromAddress(status.address), "10.0.0.1");
  EXPECT_EQ(status.poll_interval_usec, 128000000u);
  EXPECT_EQ(status.poll_interval_min_usec, 32000000u);
  EXPECT_EQ(status.poll_interval_max_usec, 2048000000u);
  EXPECT_EQ(status.packet_count, 17u);
  EXPECT_EQ(nt::GetNTPServer(), "ntp.example.com");
}

TEST_F(NetworkTimeService, NoServerGivesEmptyTexts) {
  auto timesyncd = TimeTest::startTimesyncd(bus, "{}");
  nt::TimeSyncStatus status;
  // The old address has to be replaced by an empty one. Without this value, a call that left the
  // field alone would pass as well.
  status.address = {1, 2, 3, 4};
  nt::GetTimeSyncStatus(status);
  EXPECT_EQ(status.server_name, "");
  EXPECT_THAT(status.address, IsEmpty());
  EXPECT_EQ(nt::GetIpFromAddress(status.address), "");
}

TEST_F(NetworkTimeService, WithoutTheServiceEveryCallThrowsItsClass) {
  // Neither the service nor a mock runs, so each call fails on the bus itself. Just the start of
  // the error name is fixed, as the bus has several names for a missing service. Which exception
  // class comes out depends on the call, and callers that catch by class rely on this assignment.
  const std::string dbusError = "[org.freedesktop.DBus.Error.";
  EXPECT_THAT(failureText<nt::OperationFailedException>([] { nt::EnableTimeSynchronization(); }),
              StartsWith(kOperationFailed + dbusError));
  EXPECT_THAT(failureText<nt::OperationFailedException>([] { nt::DisableTimeSynchronization(); }),
              StartsWith(kOperationFailed + dbusError));
  EXPECT_THAT(failureText<nt::OperationFailedException>([] { nt::SetTime(0); }),
              StartsWith(kOperationFailed + dbusError));
  EXPECT_THAT(failureText<nt::ServiceCommunicationFailedException>([] { nt::SetTimeZone("UTC"); }),
              StartsWith(kCommunicationFailed + dbusError));
  EXPECT_THAT(failureText<nt::ServiceCommunicationFailedException>([] { nt::SetNTPServers({"a"}); }),
              StartsWith(kCommunicationFailed + dbusError));
  EXPECT_THAT(failureText<nt::OperationFailedException>([] { (void)nt::GetConfiguredTimeZone(); }),
              StartsWith(kOperationFailed + dbusError));
  EXPECT_THAT(failureText<nt::ServiceCommunicationFailedException>([] {
                nt::TimeSyncStatus status;
                nt::GetTimeSyncStatus(status);
              }),
              StartsWith(kCommunicationFailed + dbusError));
}

TEST_F(NetworkTimeService, TheProgramServesOnTheBusAndWritesIntoTheSandbox) {
  auto systemd = TimeTest::startSystemd(bus);
  auto timedated = TimeTest::startTimedated(bus);
  // Here the built program runs in a process of its own, unlike the in-process service above. The
  // mocks are started first, so they are on the bus when its first request arrives.
  auto& program = bus.startService(ZENT_NETWORK_TIME_SERVICE, "com.qz.zent.network_time");
  nt::SetNTPServers({"pool.ntp.org"});
  // The file shows up in the sandbox, so the separate process resolves the path below the same
  // root as the test.
  EXPECT_EQ(sandbox.readFile(kConf), "[Time]\nNTP=pool.ntp.org\n");
  nt::SetTime(1262347200000000);
  EXPECT_THAT(timedated->calls("SetTime"), ElementsAre("SetTime 1262347200000000 False False"));
  // A second instance cannot own the name; the first keeps serving.
  auto& second = bus.startProgram(ZENT_NETWORK_TIME_SERVICE);
  const auto status = second.waitForExit(10s);
  // An empty status means that the program was still running after ten seconds. This has to stop
  // the test, because the next line dereferences it.
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_THAT(second.outputText(), StartsWith("createSystemBusConnection failed, error: "));
  EXPECT_TRUE(program.running());
  // The running process alone proves little; this call shows that the first instance still owns
  // the name and answers.
  EXPECT_NO_THROW(nt::EnableTimeSynchronization());
}
