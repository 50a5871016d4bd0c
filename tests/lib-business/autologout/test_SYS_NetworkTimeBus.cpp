// Network time through the platform's driver and the network-time service, in front
// of timedated (dbusmock), systemd and the project's timesyncd mock on the test bus:
// the settings reach timedated and the daemon's configuration below the sandbox root,
// and the sync check reads the daemon's packet count. Nothing reaches the host's
// clock, zone or configuration.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReminderFixture.h"
#include "TimeMocks.h"
#include "balance/system/time/SYS_NetworkTime.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace ReminderTest;

namespace {

// The platform's own calls; only the module clock is noted instead of sent.
class ModuleClockPort : public SYS_NetworkTimePort_I {
 public:
  void writeModuleClock(const Utilities::SYS_Clock_ST&) override { ++writes; }
  int writes{0};
};

class NetworkTimeBus : public ReminderFixture {
 protected:
  void SetUp() override {
    ReminderFixture::SetUp();
    if (HasFatalFailure()) return;
    // Created only now: the service's configuration path is taken below the root.
    m_bus = std::make_unique<TestSupport::DbusTestBus>();
    m_timedated = TimeTest::startTimedated(*m_bus);
    m_systemd = TimeTest::startSystemd(*m_bus);
    m_timesyncd = TimeTest::startTimesyncd(
        *m_bus, R"({"ServerName": "pool.example.org", "ServerAddress": [192, 0, 2, 1], "PacketCount": 1,
                   "PollIntervalUSec": 64000000})");
    m_service = std::make_unique<TimeTest::InProcessTimeService>(*m_bus);
    SYS_NetworkTime_C::ResetPreviousPacketCount();
    SYS_NetworkTime_C::SetPort(&m_port);
  }
  void TearDown() override {
    SYS_NetworkTime_C::Uninit();
    SYS_NetworkTime_C::SetPort(nullptr);
    m_service.reset();
    m_timesyncd.reset();
    m_systemd.reset();
    m_timedated.reset();
    m_bus.reset();
    ReminderFixture::TearDown();
  }
  void Write(uint8_t zoneOn, uint8_t syncOn, const char* server0, const char* server1, const char* zone,
             uint8_t ethernet = 1) {
    auto value = std::make_unique<BALTypes>();
    uint32_t len = 0;
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)UTL_DataOwner_C::Instance()->GetUserData(60023, *value, len);
    std::memset(value->bytes + 16, 0, 208 - 16);
    value->bytes[16] = zoneOn;
    value->bytes[17] = syncOn;
    value->bytes[18] = 1;
    std::strncpy(reinterpret_cast<char*>(value->bytes + 21), server0, 32);
    std::strncpy(reinterpret_cast<char*>(value->bytes + 54), server1, 32);
    std::strncpy(reinterpret_cast<char*>(value->bytes + 153), zone, 54);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60023, value.get()), 1);
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)UTL_DataOwner_C::Instance()->GetUserData(60230, *value, len);
    value->bytes[0] = ethernet;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60230, value.get()), 1);
  }
  // Zone and sync on; server 0 and the three further servers with their selections.
  static void WriteServers(const uint8_t (&selected)[3], const char* const (&servers)[4]) {
    auto value = std::make_unique<BALTypes>();
    uint32_t len = 0;
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)UTL_DataOwner_C::Instance()->GetUserData(60023, *value, len);
    std::memset(value->bytes + 16, 0, 208 - 16);
    value->bytes[16] = 1;
    value->bytes[17] = 1;
    std::memcpy(value->bytes + 18, selected, 3);
    for (size_t n = 0; n < 4; ++n) std::strncpy(reinterpret_cast<char*>(value->bytes + 21 + n * 33), servers[n], 32);
    std::strncpy(reinterpret_cast<char*>(value->bytes + 153), "Europe/Zurich", 54);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60023, value.get()), 1);
  }
  void RestartTimesyncd(const std::string& parameters) {
    m_timesyncd.reset();
    if (!parameters.empty()) m_timesyncd = TimeTest::startTimesyncd(*m_bus, parameters);
  }

  std::unique_ptr<TestSupport::DbusTestBus> m_bus;
  std::unique_ptr<TestSupport::DbusMock> m_timedated;
  std::unique_ptr<TestSupport::DbusMock> m_systemd;
  std::unique_ptr<TestSupport::DbusMock> m_timesyncd;
  std::unique_ptr<TimeTest::InProcessTimeService> m_service;
  ModuleClockPort m_port;
};

TEST_F(NetworkTimeBus, SettingsReachTimedatedAndTheDaemonsConfiguration) {
  Write(1, 1, "pool.example.org", "time.example.net", "Europe/Zurich");
  Flush();
  SYS_NetworkTime_C::Instance()->Init();
  EXPECT_EQ(m_timedated->calls("SetTimezone"), std::vector<std::string>{"SetTimezone \"Europe/Zurich\" False"});
  EXPECT_EQ(m_timedated->calls("SetNTP"), std::vector<std::string>{"SetNTP True False"});
  EXPECT_EQ(m_root->readFile("/etc/systemd/timesyncd.conf"), "[Time]\nNTP=pool.example.org time.example.net\n");
  EXPECT_EQ(Count(649), 1u);
  EXPECT_TRUE(m_timedated->calls("SetTime").empty());

  // Zone and sync off: UTC, and synchronisation switched off.
  Write(0, 1, "pool.example.org", "", "Europe/Zurich");
  Flush();
  EXPECT_EQ(m_timedated->calls("SetTimezone").back(), "SetTimezone \"UTC\" False");
  EXPECT_EQ(m_timedated->calls("SetNTP").back(), "SetNTP False False");
}

TEST_F(NetworkTimeBus, ABadServerNameNeverReachesTheConfiguration) {
  Write(1, 1, "pool.example.org\nFallbackNTP=evil", "time.example.net", "Europe/Zurich");
  Flush();
  SYS_NetworkTime_C::Instance()->Init();
  EXPECT_EQ(m_root->readFile("/etc/systemd/timesyncd.conf"), "[Time]\nNTP=time.example.net\n");
  EXPECT_EQ(Count(648), 1u);
}

TEST_F(NetworkTimeBus, TheFirstPacketWritesTheModuleClock) {
  Write(1, 1, "pool.example.org", "", "Europe/Zurich");
  Flush();
  SYS_NetworkTime_C::Instance()->Init();
  m_log.Clear();
  uint64_t interval = 60000;
  SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(interval);
  EXPECT_EQ(interval, 64000u);
  EXPECT_EQ(Events(), std::vector<uint32_t>{649});
  EXPECT_EQ(m_port.writes, 1);
  // The same count again: not synchronised, retried in 10 s.
  m_log.Clear();
  SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(interval);
  EXPECT_EQ(interval, 10000u);
  EXPECT_EQ(Events(), std::vector<uint32_t>{648});
  EXPECT_EQ(m_port.writes, 1);
}

// Each change of the settings reaches timedated: an empty zone name as UTC, sync or
// Ethernet off as synchronisation off; a zone name not in tz form never reaches it.
TEST_F(NetworkTimeBus, TheApplyTableOnTheBus) {
  Write(1, 1, "pool.example.org", "", "Europe/Zurich");
  Flush();
  SYS_NetworkTime_C::Instance()->Init();
  struct Case {
    const char* name;
    uint8_t syncOn;
    const char* zone;
    uint8_t ethernet;
    const char* timezone;  // nullptr: no SetTimezone call
    const char* ntp;
  };
  const Case cases[] = {
      {"empty zone name", 1, "", 1, "SetTimezone \"UTC\" False", "SetNTP True False"},
      {"sync off", 0, "Europe/Zurich", 1, "SetTimezone \"Europe/Zurich\" False", "SetNTP False False"},
      {"Ethernet off", 1, "Europe/Berlin", 0, "SetTimezone \"Europe/Berlin\" False", "SetNTP False False"},
      {"a zone name not in tz form", 1, "../../etc/passwd", 1, nullptr, "SetNTP True False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t zones = m_timedated->calls("SetTimezone").size();
    const size_t ntps = m_timedated->calls("SetNTP").size();
    m_log.Clear();
    Write(1, c.syncOn, "pool.example.org", "", c.zone, c.ethernet);
    Flush();
    const auto timezone = m_timedated->calls("SetTimezone");
    if (c.timezone != nullptr) {
      ASSERT_GT(timezone.size(), zones);  // once per record changed
      EXPECT_EQ(timezone.back(), c.timezone);
    } else {
      EXPECT_EQ(timezone.size(), zones);
      EXPECT_GE(Count(648), 1u);
    }
    const auto ntp = m_timedated->calls("SetNTP");
    ASSERT_GT(ntp.size(), ntps);
    EXPECT_EQ(ntp.back(), c.ntp);
  }
  EXPECT_TRUE(m_timedated->calls("SetTime").empty());
}

// Server 0, then the selected further servers in order, empty names left out: the
// daemon's configuration names exactly those.
TEST_F(NetworkTimeBus, TheServerListReachesTheConfiguration) {
  Write(1, 1, "pool.example.org", "", "Europe/Zurich");
  Flush();
  SYS_NetworkTime_C::Instance()->Init();
  struct Case {
    const char* name;
    uint8_t selected[3];
    const char* servers[4];
    const char* configuration;
  };
  const Case cases[] = {
      {"server 0 without a selection",
       {0, 0, 0},
       {"a.example", "b.example", "c.example", "d.example"},
       "[Time]\nNTP=a.example\n"},
      {"selected servers in order",
       {1, 0, 1},
       {"a.example", "b.example", "c.example", "d.example"},
       "[Time]\nNTP=a.example b.example d.example\n"},
      {"a selected empty name skipped", {1, 1, 0}, {"", "", "c.example", ""}, "[Time]\nNTP=c.example\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteServers(c.selected, c.servers);
    Flush();
    EXPECT_EQ(m_root->readFile("/etc/systemd/timesyncd.conf"), c.configuration);
  }
}

// The daemon's poll interval of 500 µs is retried in 10 s; a daemon that does not
// answer is no synchronisation and leaves the count as it was.
TEST_F(NetworkTimeBus, AShortPollIntervalAndAFailedQuery) {
  Write(1, 1, "pool.example.org", "", "Europe/Zurich");
  Flush();
  SYS_NetworkTime_C::Instance()->Init();
  uint64_t interval = 60000;
  SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(interval);
  ASSERT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), 1u);
  RestartTimesyncd(R"({"ServerName": "pool.example.org", "ServerAddress": [192, 0, 2, 1], "PacketCount": 2,
                      "PollIntervalUSec": 500})");
  SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(interval);
  EXPECT_EQ(interval, 10000u);
  EXPECT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), 2u);

  RestartTimesyncd("");
  m_log.Clear();
  interval = 60000;
  SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(interval);
  EXPECT_EQ(interval, 10000u);
  EXPECT_EQ(Events(), std::vector<uint32_t>{648});
  EXPECT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), 2u);
  EXPECT_EQ(m_port.writes, 1);
}

}  // namespace
