// The date, time and language snapshot through the snapshot manager. Its commit runs
// on the manager's worker against the recording setting access over the real one: the
// time manager and the network-time service in front of timedated played on the test
// bus, the balance clock read from a fixed source; the machine's own clock is never
// set. TZ is a POSIX rule, so no time-zone database is needed. Also: the accessors'
// flags and widths, the refused store through a setting screen, the language put back
// on a drop, and the item round-tripping on the sandbox's store.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DbusTestBus.h"
#include "GuiTestSupport.h"
#include "MainSettingSnapshotFixture.h"
#include "TimeMocks.h"
#include "balance/system/time/SYS_NetworkTime.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Path.h"
#include "time/SYS_RealTimeClock_I.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_DateTimeLanguageSnapshot_C;
using Snapshot = SCR_DateTimeLanguageSnapshot_C;

constexpr uint16_t kItem = 60023;
constexpr size_t kSize = 208;
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kTimedated = "org.freedesktop.timedate1";
constexpr time_t kNow = 1717236000;  // 2024-06-01 10:00 UTC, 12:00 local

class FixedClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  timespec Now() override { return timespec{kNow, 0}; }
};

// Zone and synchronisation switches, formats, language and zone name of an item.
Bytes DateTime(uint8_t zoneOn, uint8_t syncOn, uint16_t dateFormat = 2, uint16_t timeFormat = 0, int32_t language = 0) {
  Bytes bytes(kSize, 0);
  std::memcpy(bytes.data(), &dateFormat, 2);
  bytes[2] = 0x7F;
  std::memcpy(bytes.data() + 4, &timeFormat, 2);
  bytes[6] = 0x0F;
  bytes[8] = 1;
  std::memcpy(bytes.data() + 12, &language, 4);
  bytes[16] = zoneOn;
  bytes[17] = syncOn;
  bytes[18] = 1;
  std::memcpy(bytes.data() + 21, "pool.example.org", 16);
  std::memcpy(bytes.data() + 153, "Europe/Berlin", 13);
  return bytes;
}

class SCR_DateTimeLanguageSnapshot : public MainSettingSnapshots {
 protected:
  SCR_DateTimeLanguageSnapshot() {
    ::setenv("TZ", kCentralEurope, 1);
    ::tzset();
  }
  ~SCR_DateTimeLanguageSnapshot() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  void SetUp() override {
    MainSettingSnapshots::SetUp();
    if (HasFatalFailure()) return;
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(&m_clock);
    doubles.settings.recordClock = true;
  }
  void TearDown() override {
    Manager()->dropParameterSnapshotArray();
    BalanceBusiness::SYS_NetworkTime_C::Uninit();
    m_service.reset();
    m_timedated.reset();
    m_bus.reset();
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
    MainSettingSnapshots::TearDown();
  }
  // timedated and the network-time service on a test bus of this test; made after the
  // sandbox root, below which the service keeps its configuration.
  void StartTimeServices() {
    m_bus = std::make_unique<TestSupport::DbusTestBus>();
    m_timedated = TimeTest::startTimedated(*m_bus);
    m_service = std::make_unique<TimeTest::InProcessTimeService>(*m_bus);
    m_timedated->clearCalls();
  }
  Snapshot* OpenDateTime(unsigned char top = 1) { return Open<Snapshot>(HMI::SettingsType_E_DateTimeLanguage, top); }
  Strings ClockCalls() { return calls.StartingWithAny({"UpdateDateTimeSettings", "SetSystemDateTime"}); }

  FixedClock m_clock;
  std::unique_ptr<TestSupport::DbusTestBus> m_bus;
  std::unique_ptr<TestSupport::DbusMock> m_timedated;
  std::unique_ptr<TimeTest::InProcessTimeService> m_service;
};

TEST_F(SCR_DateTimeLanguageSnapshot, TheZoneSwitchedOnWithSyncOnStoresTheRecordAndLeavesTheClock) {
  StartTimeServices();
  Store(kItem, DateTime(0, 1));
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setTimeZoneOnOff(true);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Stored(kItem, kSize)[16], 1);
  EXPECT_EQ(ClockCalls(), Strings{});
  EXPECT_TRUE(m_timedated->calls("SetTime").empty());
  EXPECT_TRUE(m_timedated->calls("SetNTP").empty());
}

// Neither date nor time edited: the settings reach timedated and the clock is left
// running, never set back to a time read before.
TEST_F(SCR_DateTimeLanguageSnapshot, SyncSwitchedOffAppliesTheSettingsAndLeavesTheClock) {
  StartTimeServices();
  Store(kItem, DateTime(1, 1));
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setTimeSyncOnOff(false);
  EXPECT_TRUE(snapshot->isTimeSyncModified());
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Stored(kItem, kSize)[17], 0);
  EXPECT_EQ(ClockCalls(), Strings{"UpdateDateTimeSettings 1 0"});
  EXPECT_EQ(m_timedated->calls("SetNTP"), Strings{"SetNTP False False"});
  EXPECT_EQ(m_timedated->calls("SetTimezone"), Strings{"SetTimezone \"Europe/Berlin\" False"});
  EXPECT_TRUE(m_timedated->calls("SetTime").empty());
}

// The time zone and synchronisation pages' edits reach the real network-time chain:
// zone and sync on, Ethernet on, server 1 named, server 3 named and selected, server 2
// named but not selected; timesyncd's configuration then lists servers 1 and 3 only.
TEST_F(SCR_DateTimeLanguageSnapshot, TheSelectedNamedServersReachTimesyncdWithTheZone) {
  StartTimeServices();
  auto systemd = TimeTest::startSystemd(*m_bus);
  Bytes record = DateTime(1, 1);
  record[18] = 0;
  Store(kItem, record);
  Store(60230, Bytes(94, 1));
  // As at start-up: the network time follows the stored records from now on.
  BalanceBusiness::SYS_NetworkTime_C::Instance()->Init();
  m_timedated->clearCalls();
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setTimeZoneType("Europe/Berlin");
  snapshot->setTimeSyncServerName(0, "ntp1.example");
  snapshot->setTimeSyncServerName(1, "ntp2.example");
  snapshot->setTimeSyncServerName(2, "10.0.0.3");
  snapshot->setTimeSync1IsSeleced(false);
  snapshot->setTimeSync2IsSeleced(true);
  snapshot->setTimeSync3IsSeleced(false);
  ASSERT_EQ(Commit(), HMI::SaveResult_E_Saved);
  (void)Stored(kItem, kSize);  // the write-behind has run, and told the network time
  const std::string expected = "[Time]\nNTP=ntp1.example 10.0.0.3\n";
  auto conf = [] {
    std::ifstream file(Utilities::root_path("/etc/systemd/timesyncd.conf"));
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (conf() != expected && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(conf(), expected);
  // Each application of the records (start-up and the commit may both reach it) asks
  // for the same zone with network time on.
  const Strings zones = m_timedated->calls("SetTimezone");
  ASSERT_FALSE(zones.empty());
  for (const auto& call : zones) EXPECT_EQ(call, "SetTimezone \"Europe/Berlin\" False");
  const Strings ntp = m_timedated->calls("SetNTP");
  ASSERT_FALSE(ntp.empty());
  for (const auto& call : ntp) EXPECT_EQ(call, "SetNTP True False");
}

TEST_F(SCR_DateTimeLanguageSnapshot, ADateChangeSetsTheNewDateWithTheStoredFormatAndTheCurrentTime) {
  StartTimeServices();
  Store(kItem, DateTime(0, 0, 4, 1));
  auto* deep = OpenDateTime(2);
  ASSERT_NE(deep, nullptr);
  deep->setBalanceDate(Utilities::SYS_Date_ST{4, 3, 2031});
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(ClockCalls(), Strings{"SetSystemDateTime 2031-03-04 12:00:00 4 1 1 0"});
  // Winter time then: one hour ahead of Greenwich.
  EXPECT_EQ(m_timedated->calls("SetTime"), Strings{"SetTime 1930388400000000 False False"});
}

TEST_F(SCR_DateTimeLanguageSnapshot, ATimeChangeWithAChangedSwitchAppliesTheSettingsFirst) {
  StartTimeServices();
  Store(kItem, DateTime(1, 1, 2, 0));
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setTimeSyncOnOff(false);
  snapshot->setBalanceTime(Utilities::SYS_Time_ST{8, 15, 42, 7});
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(ClockCalls(), (Strings{"UpdateDateTimeSettings 1 0", "SetSystemDateTime 2024-06-01 08:15:00 2 0 1 0"}));
}

TEST_F(SCR_DateTimeLanguageSnapshot, TheCommitRunsOffTheGuiThreadAndLevelOneGoesOnlyWithItsCompletion) {
  StartTimeServices();
  Store(kItem, DateTime(0, 0));
  std::mutex mutex;
  std::vector<bool> onGuiThread;
  QThread* gui = QThread::currentThread();
  calls.SetHook([&](const std::string& call) {
    if (call.rfind("SetSystemDateTime", 0) != 0) return;
    std::lock_guard<std::mutex> lock(mutex);
    onGuiThread.push_back(QThread::currentThread() == gui);
  });
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBalanceDate(Utilities::SYS_Date_ST{2, 6, 2024});
  int finished = -1;
  Manager()->setCommitObserver([&finished](int result) { finished = result; });
  ASSERT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Pending);
  EXPECT_TRUE(Manager()->isCommitPending());
  EXPECT_EQ(Manager()->snapshotAt(1), snapshot);
  QDeadlineTimer deadline(60000);
  while (finished < 0 && !deadline.hasExpired()) GuiTest::AwaitEvents(50);
  EXPECT_EQ(finished, HMI::SaveResult_E_Saved);
  EXPECT_EQ(Manager()->snapshotAt(1), nullptr);
  calls.SetHook({});
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(onGuiThread, std::vector<bool>{false});
}

TEST_F(SCR_DateTimeLanguageSnapshot, AClockTheSystemRefusesFailsTheCommitAndKeepsLevelOne) {
  StartTimeServices();
  m_timedated->updateProperties(kTimedated, {{"NTP", sdbus::Variant(true)}});  // SetTime refused
  Store(kItem, DateTime(0, 0));
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBalanceTime(Utilities::SYS_Time_ST{9, 0, 0, 0});
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  EXPECT_EQ(Manager()->snapshotAt(1), snapshot);
  EXPECT_TRUE(snapshot->isModified());
}

// A setting screen of the area at level 1 whose edit is a new date.
class DateScreen : public HMI::SCR_SettingBasePresenter_C {
 public:
  DateScreen() : SCR_SettingBasePresenter_C(84, 1, HMI::SettingsType_E_DateTimeLanguage, false) {}
  void saveInSnapshot() override {
    if (auto* snapshot = dynamic_cast<Snapshot*>(m_pCurrentSnapshot.get())) snapshot->setBalanceDate({4, 3, 2031});
  }
};

TEST_F(SCR_DateTimeLanguageSnapshot, ARefusedStoreSaysSoKeepsLevelOneAndSetsNoClock) {
  StartTimeServices();
  Answer(kItem, DateTime(0, 0));
  doubles.settings.refusedWrites.insert(kItem);
  QQmlApplicationEngine engine;
  ASSERT_TRUE(GuiTest::StartScreenManager(engine));
  auto* screens = HMI::GUI_ScreenManager_C::Instance();
  screens->showScreen(57, true);
  GuiTest::Flush();
  auto* screen = new DateScreen;
  screens->setCurrentScreen(84, screen);  // the screen manager owns it
  screen->initializeData();
  screen->valueChanged();
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  screens->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  QDeadlineTimer deadline(60000);
  while (!messages->isLevelVisible(HMI::kMsgLevelBottom) && !deadline.hasExpired()) GuiTest::AwaitEvents(50);
  ASSERT_TRUE(messages->isLevelVisible(HMI::kMsgLevelBottom));
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
            QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(screens->getCurrentScreenID(), 84);
  ASSERT_NE(Manager()->snapshotAt(1), nullptr);
  EXPECT_TRUE(Manager()->snapshotAt(1)->isModified());
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60023 2"});
  EXPECT_EQ(ClockCalls(), Strings{});
  EXPECT_TRUE(m_timedated->calls("SetTime").empty());
  messages->hideAll();
  Manager()->dropParameterSnapshotArray();
  GuiTest::Flush();
}

TEST_F(SCR_DateTimeLanguageSnapshot, ADroppedLanguageChangeGoesBackUnlessUserManagementDecides) {
  struct Row {
    const char* what;
    int32_t stored;
    int32_t edited;
    uint8_t userManagement;
    bool restored;
  };
  const Row rows[] = {
      {"language changed", 19, 1, 0, true},
      {"language changed, user management on", 19, 1, 1, false},
      {"language as stored", 19, 19, 0, false},
  };
  HMI::GUI_UserManagement_C::Instance()->Init();  // as at start-up
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Answer(kItem, DateTime(0, 0, 2, 0, row.stored));
    Bytes general(14, 0);
    general[12] = 1;
    general[13] = row.userManagement;
    Store(60027, general);  // where user management reads its switch
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isPortugalBrazilIcon(false);
    auto* snapshot = OpenDateTime();
    ASSERT_NE(snapshot, nullptr);
    snapshot->setLanguageMode(static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(row.edited));
    calls.Clear();
    Manager()->discardCurrentParameterData();
    EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::UpdateAllApps").size(), row.restored ? 1u : 0u);
    EXPECT_EQ(HMI::SCR_WorkScreenDataHandler_C::Instance()->isPortugalBrazilIcon(), row.restored);
    EXPECT_EQ(Manager()->snapshotAt(1), nullptr);
  }
}

TEST_F(SCR_DateTimeLanguageSnapshot, TheAccessorsKeepTheirWidthsAndFlags) {
  Answer(kItem, DateTime(1, 1));
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setRegionScrollPosition(0.5);
  snapshot->setZoneScrollPosition(0.25);
  EXPECT_FALSE(snapshot->isModified());
  EXPECT_EQ(snapshot->getZoneScrollPosition(), 0.25);

  // 32 bytes of a server name; a cut never ends inside a character.
  snapshot->setTimeSyncServerName(1, std::string(31, 'a') + "\xC3\xA9");
  std::string name;
  snapshot->getTimeSyncServerName(1, name);
  EXPECT_EQ(name, std::string(31, 'a'));
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_TRUE(snapshot->isTimeSyncModified());
  snapshot->setTimeSyncServerName(3, std::string(40, 'z'));
  snapshot->getTimeSyncServerName(3, name);
  EXPECT_EQ(name, std::string(32, 'z'));
  snapshot->getTimeSyncServerName(0, name);
  EXPECT_EQ(name, "pool.example.org");

  // Another server stores nothing but still counts as a change.
  auto* other = OpenDateTime();
  ASSERT_NE(other, nullptr);
  other->setTimeSyncServerName(4, "time.example.net");
  other->getTimeSyncServerName(4, name);
  EXPECT_EQ(name, "");
  EXPECT_TRUE(other->isModified());
  EXPECT_TRUE(other->isTimeSyncModified());

  // The zone keeps 31 bytes and is no time-synchronisation change.
  auto* zone = OpenDateTime();
  ASSERT_NE(zone, nullptr);
  zone->setTimeZoneType(std::string(40, 'Z'));
  EXPECT_EQ(zone->getTimeZoneType(), std::string(31, 'Z'));
  EXPECT_TRUE(zone->isModified());
  EXPECT_FALSE(zone->isTimeSyncModified());
  Utilities::SYS_Time_ST time{};
  zone->setBalanceTime(Utilities::SYS_Time_ST{23, 59, 58, 99});
  zone->getBalanceTime(time);
  EXPECT_EQ(time.hour, 23);
  EXPECT_EQ(time.minute, 59);
  EXPECT_EQ(time.second, 0);
  EXPECT_EQ(time.hundredths, 0);
  unsigned short count = 0;
  zone->getDateCount(count);
  EXPECT_EQ(count, 0x7F);
  zone->getTimeCount(count);
  EXPECT_EQ(count, 0x0F);
}

TEST_F(SCR_DateTimeLanguageSnapshot, ALevelEnteredAgainForgetsADateEditedBefore) {
  Answer(kItem, DateTime(1, 1));
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setBalanceDate(Utilities::SYS_Date_ST{4, 3, 2031});
  Manager()->decreaseSnapshotLevel();
  Manager()->increaseSnapshotLevel();  // the same slot, read again
  ASSERT_EQ(At<Snapshot>(1), snapshot);
  EXPECT_FALSE(snapshot->isModified());
  snapshot->setTimeZoneType("UTC");
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60023 2"});
  // The date read again is today's: setting it would put the clock back by the wait.
  EXPECT_EQ(ClockCalls(), Strings{});
}

TEST_F(SCR_DateTimeLanguageSnapshot, TheItemRoundTripsOnTheStoreWithOneFieldEdited) {
  // The pattern has the zone and synchronisation on: the commit is the store alone.
  const Bytes before = Pattern(kItem, kSize);
  Store(kItem, before);
  auto* snapshot = OpenDateTime();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setTimeZoneType("Asia/Tokyo");
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  Bytes expected = before;
  std::fill(expected.begin() + 153, expected.begin() + 185, 0);
  std::memcpy(expected.data() + 153, "Asia/Tokyo", 10);
  EXPECT_EQ(Stored(kItem, kSize), expected);
  EXPECT_EQ(ClockCalls(), Strings{});
}

}  // namespace
}  // namespace SnapshotTest
