// Network time on a recording port: what the settings apply, which servers reach the
// daemon, the sync decision and the next wait, and the names that are refused.

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ReminderFixture.h"
#include "balance/system/time/SYS_NetworkTime.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace ReminderTest;

namespace {

// Feeds network time settings and daemon states to the singleton and compares the port calls and
// the raised events, 649 for success and 648 for failure. Settings travel either through the
// store, with Write and Flush, or as a bare 208-byte record handed to updateDateTimeSettings.
// Status prepares the daemon's next answer and Check runs one sync check, whose outcome shows in
// the returned wait. The previous packet count is static and outlives a test, so SetUp resets it,
// and the tables reset it again wherever a row needs a fresh start.
class RecordingPort : public SYS_NetworkTimePort_I {
 public:
  bool init() override { return Note("init"); }
  bool setTimeZones(const std::string& zone) override { return Note("zone " + zone); }
  bool enableNTPSynchronization() override { return Note("enable"); }
  bool disableNTPSynchronization() override { return Note("disable"); }
  bool setTimeServer(const std::vector<std::string>& servers) override {
    std::string line = "servers";
    for (const std::string& s : servers) line += " " + s;
    return Note(line);
  }
  // Fills the status even when it reports failure, and answers with its own flag, so a failed
  // query can be tested while the other port calls succeed.
  bool getNTPSyncStatus(PlatformCore::NetworkTimeSyncStatus& out) override {
    Note("status");
    out = status;
    return statusAnswer;
  }
  void writeModuleClock(const Utilities::SYS_Clock_ST& gmt) override {
    // Hour and minute are not padded with zeros, so the tests look only for the "rtc " prefix.
    Note("rtc " + std::to_string(gmt.time.hour) + ":" + std::to_string(gmt.time.minute));
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }
  // The common result of init, zone, enable, disable and server calls; the status query has its
  // own flag.
  bool answer{true};
  bool statusAnswer{true};
  PlatformCore::NetworkTimeSyncStatus status;

 private:
  bool Note(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    return answer;
  }
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

// Defaults describe a working setup: zone, sync and Ethernet on and one server. Server 0 has no
// selection flag; selected[n] belongs to servers[n + 1].
struct Settings {
  uint8_t zoneOn{1};
  uint8_t syncOn{1};
  uint8_t selected[3]{0, 0, 0};
  const char* servers[4]{"pool.example.org", "", "", ""};
  const char* zone{"Europe/Zurich"};
  uint8_t ethernet{1};
};

class NetworkTime : public ReminderFixture {
 protected:
  void SetUp() override {
    ReminderFixture::SetUp();
    if (HasFatalFailure()) return;
    SYS_NetworkTime_C::ResetPreviousPacketCount();
    SYS_NetworkTime_C::SetPort(&m_port);
  }
  void TearDown() override {
    // Network time is stopped before its port is withdrawn, because the port is a member of this
    // fixture.
    SYS_NetworkTime_C::Uninit();
    SYS_NetworkTime_C::SetPort(nullptr);
    ReminderFixture::TearDown();
  }
  // Lays the settings out as in record 60023: switches at 16 and 17, selections at 18 to 20, four
  // names of 33 bytes from 21 on (21, 54, 87, 120) and the zone at 153, which ends the record at
  // 208. strncpy fills the rest of a field with zeros but adds no terminator to a name that fills
  // it, so test names must stay shorter.
  static void Record(const Settings& s, uint8_t* bytes) {
    bytes[16] = s.zoneOn;
    bytes[17] = s.syncOn;
    std::memcpy(bytes + 18, s.selected, 3);
    for (size_t n = 0; n < 4; ++n) std::strncpy(reinterpret_cast<char*>(bytes + 21 + n * 33), s.servers[n], 33);
    std::strncpy(reinterpret_cast<char*>(bytes + 153), s.zone, 55);
  }
  void Write(const Settings& s) {
    auto value = std::make_unique<BALTypes>();
    uint32_t len = 0;
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)UTL_DataOwner_C::Instance()->GetUserData(60023, *value, len);
    // Clears only the network time part; the bytes before 16 keep what was just read from the
    // store.
    std::memset(value->bytes + 16, 0, 208 - 16);
    Record(s, value->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60023, value.get()), 1);
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)UTL_DataOwner_C::Instance()->GetUserData(60230, *value, len);
    // The Ethernet switch lives in a record of its own, so a bare record from Record cannot carry
    // it.
    value->bytes[0] = s.ethernet;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60230, value.get()), 1);
  }
  // Settings written, the store flushed, the manager started, the logs cleared.
  void Start(const Settings& s) {
    Write(s);
    Flush();
    SYS_NetworkTime_C::Instance()->Init();
    m_port.Clear();
    m_log.Clear();
  }
  // The interval goes in by reference and comes back as the next wait. An unchanged 60000
  // therefore means that no check took place.
  uint64_t Check(uint64_t interval = 60000) {
    SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(interval);
    return interval;
  }
  // The poll interval is in microseconds and the wait in milliseconds: 64000000 becomes 64000.
  void Status(uint64_t count, uint64_t pollMicroseconds = 64000000) {
    m_port.status = {"pool.example.org", "192.0.2.1", pollMicroseconds, count};
  }

  RecordingPort m_port;
};

struct ApplyCase {
  const char* name;
  Settings settings;
  std::vector<std::string> calls;
  uint32_t event;
};

// Switching the zone off also disables sync and falls back to UTC, although the sync switch is
// still on. Switching off only sync or Ethernet keeps the zone.
TEST_F(NetworkTime, ApplyTable) {
  const Settings base;
  std::vector<ApplyCase> cases;
  cases.push_back({"zone and sync on", base, {"zone Europe/Zurich", "enable", "servers pool.example.org"}, 649});
  Settings emptyZone = base;
  emptyZone.zone = "";
  cases.push_back({"empty zone name", emptyZone, {"zone UTC", "enable", "servers pool.example.org"}, 649});
  Settings zoneOff = base;
  zoneOff.zoneOn = 0;
  cases.push_back({"zone off", zoneOff, {"zone UTC", "disable"}, 649});
  Settings syncOff = base;
  syncOff.syncOn = 0;
  cases.push_back({"sync off", syncOff, {"zone Europe/Zurich", "disable"}, 649});
  Settings noEthernet = base;
  noEthernet.ethernet = 0;
  cases.push_back({"Ethernet off", noEthernet, {"zone Europe/Zurich", "disable"}, 649});
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.settings);
    Flush();
    // Cleared after the flush, so only the direct call below is compared, however the stored
    // change was handled.
    m_port.Clear();
    m_log.Clear();
    SYS_NetworkTime_C::Instance()->updateDateTimeSettings();
    EXPECT_EQ(m_port.Calls(), c.calls);
    // One event for the whole run, not one for each port call.
    EXPECT_EQ(Events(), std::vector<uint32_t>{c.event});
  }
}

TEST_F(NetworkTime, AFailedSwitchRaises648) {
  Start(Settings{});
  // Refuses only after Start, so the setup itself succeeds and the failure belongs to the one call
  // below.
  m_port.answer = false;
  SYS_NetworkTime_C::Instance()->updateDateTimeSettings();
  EXPECT_EQ(Events(), std::vector<uint32_t>{648});
}

TEST_F(NetworkTime, ServerListTable) {
  struct Case {
    const char* name;
    uint8_t selected[3];
    const char* servers[4];
    const char* expected;  // nullptr: no setTimeServer call
  };
  // With {1, 0, 1} server 0 is followed by servers 1 and 3, so c.example is missing. In the last
  // row server 0 is empty and b.example is not selected, which leaves no name and therefore no
  // server call.
  const Case cases[] = {
      {"server 0 without a selection",
       {0, 0, 0},
       {"a.example", "b.example", "c.example", "d.example"},
       "servers a.example"},
      {"selected servers in order",
       {1, 0, 1},
       {"a.example", "b.example", "c.example", "d.example"},
       "servers a.example b.example d.example"},
      {"a selected empty name skipped", {1, 1, 0}, {"", "", "c.example", ""}, "servers c.example"},
      {"nothing to set", {0, 0, 0}, {"", "b.example", "", ""}, nullptr},
  };
  Start(Settings{});  // Ethernet on in the store
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings s;
    std::memcpy(s.selected, c.selected, 3);
    for (size_t n = 0; n < 4; ++n) s.servers[n] = c.servers[n];
    uint8_t record[208] = {};
    Record(s, record);
    std::vector<std::string> expected{"zone Europe/Zurich", "enable"};
    if (c.expected) expected.push_back(c.expected);
    m_port.Clear();
    // Takes the record as passed instead of the stored one; only the Ethernet switch still comes
    // from the store.
    SYS_NetworkTime_C::Instance()->updateDateTimeSettings(record);
    EXPECT_EQ(m_port.Calls(), expected);
  }
}

// A check counts as synchronised when the packet count is 1 after 0, has grown by exactly one, or
// is smaller than before. In the fifth row 5 after 2 is a jump of three and fails.
TEST_F(NetworkTime, SyncDecisionTable) {
  struct Step {
    uint64_t count;
    bool synchronised;
  };
  // Each row runs from a fresh previous count of 0.
  const std::vector<std::vector<Step>> rows = {
      {{1, true}},                                   // first packet
      {{2, false}},                                  // previous 0: only 1 counts
      {{1, true}, {2, true}},                        // grew by one
      {{1, true}, {1, false}},                       // unchanged
      {{1, true}, {2, true}, {5, false}},            // grew by more than one
      {{1, true}, {2, true}, {3, true}, {2, true}},  // smaller: the daemon restarted
  };
  Start(Settings{});
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    SYS_NetworkTime_C::ResetPreviousPacketCount();
    for (const Step& step : rows[r]) {
      m_log.Clear();
      Status(step.count);
      const uint64_t interval = Check();
      EXPECT_EQ(Events(), std::vector<uint32_t>{step.synchronised ? 649u : 648u}) << "count " << step.count;
      EXPECT_EQ(interval, step.synchronised ? 64000u : 10000u);
      // The count is remembered even when the decision is negative, so the next step compares with
      // the latest value and not with the last good one.
      EXPECT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), step.count);
    }
  }
}

TEST_F(NetworkTime, TheClockIsWrittenOnceAfterSyncStarts) {
  Start(Settings{});
  Status(1);
  (void)Check();
  Status(2);
  (void)Check();
  size_t writes = 0;
  // rfind with position 0 tests for the prefix, and each match adds 1 to the sum.
  for (const std::string& call : m_port.Calls()) writes += call.rfind("rtc ", 0) == 0;
  EXPECT_EQ(writes, 1u);
  EXPECT_TRUE(SYS_NetworkTime_C::Instance()->IsClockWritten());
  // Switching sync off clears the flag: the next working check writes again.
  Settings off;
  off.syncOn = 0;
  Write(off);
  Flush();
  // The flush alone clears the flag, with no check in between.
  EXPECT_FALSE(SYS_NetworkTime_C::Instance()->IsClockWritten());
  Write(Settings{});
  Flush();
  m_port.Clear();
  // 3 follows the 2 remembered from before the switch-off, so this check is synchronised and
  // reaches the clock write.
  Status(3);
  (void)Check();
  EXPECT_EQ(m_port.Calls().back().rfind("rtc ", 0), 0u);
}

TEST_F(NetworkTime, PollIntervalBecomesTheWait) {
  struct Case {
    uint64_t poll;
    uint64_t wait;
  };
  // Whole milliseconds, rounded down: 1999 gives 1, while 999 gives 0, which would mean no wait at
  // all and is replaced by 10000.
  const Case cases[] = {{64000000, 64000}, {1000, 1}, {999, 10000}, {500, 10000}, {1999, 1}};
  Start(Settings{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.poll);
    // Makes count 1 a first packet in every row; otherwise the second row would be unsynchronised
    // and always wait 10000.
    SYS_NetworkTime_C::ResetPreviousPacketCount();
    Status(1, c.poll);
    EXPECT_EQ(Check(), c.wait);
  }
}

TEST_F(NetworkTime, NoCheckWhileSyncIsNotWanted) {
  Settings off;
  off.ethernet = 0;
  Start(off);
  Status(1);
  // The wait stays as passed in, and not even the status is queried.
  EXPECT_EQ(Check(60000), 60000u);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(m_port.Calls().empty());
}

// The user interface checks from the program's start: before the business layer has
// started network time, and after it went down, nothing is read or asked.
TEST_F(NetworkTime, NoCheckBeforeInitOrAfterUninit) {
  Write(Settings{});
  Flush();
  Status(1);
  EXPECT_EQ(Check(60000), 60000u);
  EXPECT_TRUE(m_port.Calls().empty());
  SYS_NetworkTime_C::Instance()->Init();
  SYS_NetworkTime_C::Uninit();
  // Drops the calls made by Init, so the empty lists below speak only for the check after Uninit.
  m_port.Clear();
  m_log.Clear();
  EXPECT_EQ(Check(60000), 60000u);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(m_port.Calls().empty());
  EXPECT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), 0u);
  Start(Settings{});
  // The status with count 1 is still set and was never read, so it now counts as the first packet.
  EXPECT_EQ(Check(60000), 64000u) << "the check works once started again";
}

TEST_F(NetworkTime, AFailedQueryIsNotSynchronisedAndKeepsTheCount) {
  Start(Settings{});
  Status(1);
  (void)Check();
  Status(2);
  (void)Check();
  ASSERT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), 2u);
  // Two kinds of failure with the same outcome: the query returns false, or it succeeds with an
  // empty status. Neither may overwrite the remembered 2 with a 0.
  for (bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "all zeros" : "result false");
    m_log.Clear();
    m_port.statusAnswer = answered;
    m_port.status = {};
    EXPECT_EQ(Check(), 10000u);
    EXPECT_EQ(Events(), std::vector<uint32_t>{648});
    EXPECT_EQ(SYS_NetworkTime_C::PreviousPacketCount(), 2u);
  }
}

TEST_F(NetworkTime, BadNamesAreRefusedAndTheRestApplies) {
  Settings s;
  // Selects server 1, so one good name is left after server 0 is refused for its line break.
  s.selected[0] = 1;
  s.servers[0] = "pool.example.org\nNTP=evil";
  s.servers[1] = "time.example.net";
  s.zone = "../../etc/passwd";
  Start(Settings{});
  uint8_t record[208] = {};
  Record(s, record);
  SYS_NetworkTime_C::Instance()->updateDateTimeSettings(record);
  // There is no zone call at all: a refused zone is left as it was and not replaced by UTC, unlike
  // an empty one.
  EXPECT_EQ(m_port.Calls(), (std::vector<std::string>{"enable", "servers time.example.net"}));
  EXPECT_EQ(Events(), (std::vector<uint32_t>{648, 649, 648}));
}

TEST(NetworkTimeNames, ServerAndZoneChecks) {
  // IPv6 addresses are accepted bare; the bracketed form is among the refused ones below.
  for (const char* good : {"pool.ntp.org", "192.0.2.1", "2001:db8::1", "a-b.example", "ntp1"})
    EXPECT_TRUE(SYS_NetworkTime_C::IsValidServerName(good)) << good;
  // The last name has 33 characters and would fill its field in the record without room for a
  // terminator.
  for (const char* bad :
       {"", "a b", "a\nNTP=b", "a;rm", "a'b", "[::1]", "x/y", "abcdefghijklmnopqrstuvwxyz0123456"})  // 33 characters
    EXPECT_FALSE(SYS_NetworkTime_C::IsValidServerName(bad)) << bad;
  // Underscore, plus, minus and digits are allowed within the parts of a zone name.
  for (const char* good : {"UTC", "Europe/Zurich", "America/Port_of_Spain", "Etc/GMT+1", "Etc/GMT-14"})
    EXPECT_TRUE(SYS_NetworkTime_C::IsValidZoneName(good)) << good;
  // Refuses absolute paths, empty parts and every dot, so a name cannot lead out of the zone
  // directory.
  for (const char* bad :
       {"", "/etc/localtime", "Europe/../x", "..", "Europe//Zurich", "Europe/", "a b", "a\nb", "Europe.Zurich"})
    EXPECT_FALSE(SYS_NetworkTime_C::IsValidZoneName(bad)) << bad;
}

}  // namespace
