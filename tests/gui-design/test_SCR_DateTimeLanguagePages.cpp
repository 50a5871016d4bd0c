// The date, time and language pages through the screen manager and its QML root, on the
// access doubles: item 60023 answered and its writes recorded, the clock calls recorded
// and answered by the test (the machine's clock is never set), the balance clock fixed.
// The list's rows and taps, the commit behind the busy page in each order the record
// asks for, the busy page's watchdog and failure, the picker, format, switch and
// language pages.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "UserScreensFixture.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/busy/SCR_BusyApplyJob.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_ClockFollower.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimeLangApplyPresenter.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimeLangTopLevelPresenter.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsLanguagePresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace {

using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_DateTimeLanguageSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Column = GUI_QMLDefinitions_C::QML_PickerIndex_E;
using Step = GUI_QMLDefinitions_C::QML_PickerKey_E;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Column kColumn1 = GUI_QMLDefinitions_C::QML_PickerIndex_E_1;
constexpr Column kColumn2 = GUI_QMLDefinitions_C::QML_PickerIndex_E_2;
constexpr Column kColumn3 = GUI_QMLDefinitions_C::QML_PickerIndex_E_3;
constexpr Step kUp = GUI_QMLDefinitions_C::QML_PickerKey_E_Increase;
constexpr Step kDown = GUI_QMLDefinitions_C::QML_PickerKey_E_Decrease;
constexpr uint16_t kItem = 60023;
constexpr size_t kSize = 208;

struct Record {
  uint8_t zoneOn{0};
  uint8_t syncOn{0};
  uint16_t dateFormat{2};
  uint16_t timeFormat{0};
  int32_t language{0};
  uint16_t dateMask{0x7F};
  const char* zone{"Europe/Berlin"};
};

Bytes DateTime(const Record& r) {
  Bytes bytes(kSize, 0);
  std::memcpy(bytes.data(), &r.dateFormat, 2);
  std::memcpy(bytes.data() + 2, &r.dateMask, 2);
  std::memcpy(bytes.data() + 4, &r.timeFormat, 2);
  bytes[6] = 0x0F;
  bytes[8] = 1;
  std::memcpy(bytes.data() + 12, &r.language, 4);
  bytes[16] = r.zoneOn;
  bytes[17] = r.syncOn;
  std::memcpy(bytes.data() + 21, "pool.example.org", 16);
  std::memcpy(bytes.data() + 153, r.zone, std::strlen(r.zone));
  return bytes;
}

Utilities::SYS_Clock_ST Clock(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute) {
  Utilities::SYS_Clock_ST clock{};
  clock.date = Utilities::SYS_Date_ST{day, month, year};
  clock.time.hour = hour;
  clock.time.minute = minute;
  return clock;
}

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

class DateTimeLanguagePages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    Snapshots()->dropParameterSnapshotArray();
    doubles.settings.recordClock = true;
    doubles.settings.recordedWrites.insert(kItem);
    doubles.settings.clock = Clock(2024, 6, 1, 12, 0);
    doubles.settings.clockCall = [] { return true; };
    HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(30000);
    Store(Record{});
    Interfaces(true);
    LogIn(false);
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
    // A commit still out comes back before the doubles go.
    QDeadlineTimer deadline(10000);
    while (Snapshots()->isCommitPending() && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
    Snapshots()->dropParameterSnapshotArray();
    HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(0);
    UserScreens::TearDown();
  }

  void Store(const Record& record) { doubles.settings.items[kItem] = DateTime(record); }
  void Interfaces(bool ethernet) { doubles.settings.items[60230] = Bytes(94, ethernet ? 1 : 0); }

  // Page 290 as page 172 opens it, its rows built into the recording container.
  HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C* OpenList() {
    manager->showScreen(171, true);
    GuiTest::Flush();
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(290, true);
    GuiTest::Flush();
    return List();
  }
  // The list as it shows now, its rows rebuilt.
  HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C* List() {
    auto* list = dynamic_cast<HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return nullptr;
    rows.calls.clear();
    list->createContentItems(&rows, kTab1);
    return list;
  }
  template <typename Page>
  Page* Current() {
    return dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
  }
  template <typename Page>
  Page* OpenEdit(int row) {
    Tap(row);
    auto* page = Current<Page>();
    EXPECT_NE(page, nullptr) << "row " << row << " opened page " << manager->getCurrentScreenID();
    return page;
  }
  SCR_DateTimeLanguageSnapshot_C* Level(unsigned char level) {
    return dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  void Tap(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  bool WaitForPage(int page, int ms) {
    QDeadlineTimer deadline(ms);
    while (manager->getCurrentScreenID() != page && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
    GuiTest::Flush();
    return manager->getCurrentScreenID() == page;
  }
  Strings ClockCalls() { return calls.StartingWithAny({"UpdateDateTimeSettings", "SetSystemDateTime"}); }
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
  std::string RowOf(int index) {
    const std::string key = "|" + std::to_string(index) + "|";
    for (const auto& row : Rows(rows))
      if (row.find(key) != std::string::npos) return row;
    return {};
  }

  RecordingContainer rows;
};

// ---------------------------------------------------------------- page 290

TEST_F(DateTimeLanguagePages, TheListShowsEachRowByTheSwitchesAndEthernet) {
  const struct {
    uint8_t zone, sync;
    bool ethernet;
    int clockState;
    const char* zoneRow;
    const char* syncRow;  // empty: absent
  } cases[] = {
      {1, 1, true, 1, "createLabelAndMainlineSublineItem|4|Time zone|Berlin|Europe|0",
       "createLabelValueNewItem|5|Time synchronization|Active|0"},
      {1, 0, true, 0, "createLabelAndMainlineSublineItem|4|Time zone|Berlin|Europe|0",
       "createLabelValueNewItem|5|Time synchronization|Inactive|0"},
      {1, 1, false, 0, "createLabelAndMainlineSublineItem|4|Time zone|Berlin|Europe|0",
       "createLabelValueNewItem|5|Time synchronization|Not available|0"},
      {0, 1, true, 0, "createLabelValueNewItem|4|Time zone|Inactive|0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.zone) + std::to_string(c.sync) + std::to_string(c.ethernet));
    Record record;
    record.zoneOn = c.zone;
    record.syncOn = c.sync;
    Store(record);
    Interfaces(c.ethernet);
    ASSERT_NE(OpenList(), nullptr);
    const std::string state = "|" + std::to_string(c.clockState);
    EXPECT_EQ(RowOf(0), "createLabelValueNewItem|0|Date|01.06.2024" + state);
    EXPECT_EQ(RowOf(1), "createLabelValueNewItem|1|Time|12:00" + state);
    EXPECT_EQ(RowOf(2), "createLabelValueNewItem|2|System language|English|0");
    EXPECT_EQ(RowOf(3), "createLabelValueNewItem|3|Show date / time|Active|0");
    EXPECT_EQ(RowOf(4), c.zoneRow);
    EXPECT_EQ(RowOf(5), c.syncRow);
    EXPECT_EQ(RowOf(6), "createLabelValueNewItem|6|Date format|DD.MM.YYYY|0");
    EXPECT_EQ(RowOf(7), "createLabelValueNewItem|7|Time format|24:MM|0");
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(DateTimeLanguagePages, ZoneIdentifiersSplitIntoCityAndRegion) {
  const struct {
    const char* zone;
    const char* city;
    const char* region;
  } cases[] = {{"America/Argentina/Buenos_Aires", "Argentina/Buenos Aires", "America"},
               {"Asia/Shanghai", "Beijing", "Asia"},
               {"UTC", "UTC", "UTC"},
               {"", "", ""}};
  for (const auto& c : cases) {
    QString city;
    QString region;
    HMI::SCR_SettingsDateTimeLangTopLevelPresenter_C::splitTimeZone(QString::fromUtf8(c.zone), city, region);
    EXPECT_EQ(city.toStdString(), c.city) << c.zone;
    EXPECT_EQ(region.toStdString(), c.region) << c.zone;
  }
  Record record;
  record.zoneOn = 1;
  record.zone = "America/Argentina/Buenos_Aires";
  Store(record);
  ASSERT_NE(OpenList(), nullptr);
  EXPECT_EQ(RowOf(4), "createLabelAndMainlineSublineItem|4|Time zone|Argentina/Buenos Aires|America|0");
}

TEST_F(DateTimeLanguagePages, RowTapsOpenTheirPagesUnlessTheClockFollowsTheNetwork) {
  Record record;
  record.zoneOn = 1;
  record.syncOn = 1;
  Store(record);
  ASSERT_NE(OpenList(), nullptr);
  // Date and time come from the network: their taps change nothing.
  Tap(0);
  Tap(1);
  EXPECT_EQ(manager->getCurrentScreenID(), 290);
  const struct { int row, page; } cases[] = {{2, 293}, {3, 294}, {6, 295}, {7, 296}};
  for (const auto& c : cases) {
    Tap(c.row);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page) << c.row;
    Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
    EXPECT_EQ(manager->getCurrentScreenID(), 290) << c.row;
  }
  // Without Ethernet the synchronisation row raises its message instead of its page.
  manager->showScreen(24, true);
  GuiTest::Flush();
  Snapshots()->dropParameterSnapshotArray();
  Interfaces(false);
  ASSERT_NE(OpenList(), nullptr);
  calls.Clear();
  Tap(5);
  EXPECT_EQ(manager->getCurrentScreenID(), 290);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showTimeSynchronizationMessageScreen"});
  // Date and time are editable again once Ethernet is off.
  Tap(0);
  EXPECT_EQ(manager->getCurrentScreenID(), 291);
}

TEST_F(DateTimeLanguagePages, AnUnchangedConfirmLeavesWithoutTheBusyPage) {
  ASSERT_NE(OpenList(), nullptr);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(calls.Starting("SetUserSettingData 60023"), Strings{});
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 0);
}

TEST_F(DateTimeLanguagePages, ConfirmWithoutTheGeneralSettingsRightStaysAndKeepsTheEdit) {
  auto* list = OpenList();
  ASSERT_NE(list, nullptr);
  Level(1)->setDateTimeWidgetOnOff(false);
  // The right goes while the page shows.
  LogIn(true, {{95, 0}});
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 290);
  ASSERT_NE(Level(1), nullptr);
  EXPECT_TRUE(Level(1)->isModified());
}

// Open over midnight, the list, the format list and the time picker show the clock as
// it runs; a time the user set stays as set while the date moves on.
TEST_F(DateTimeLanguagePages, TheClockShownFollowsTheRunningClockExceptWhatTheUserSet) {
  doubles.settings.clock = Clock(2024, 6, 1, 23, 58);
  auto* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->clockFollower().isFollowing()) << "the list follows the clock once it shows";
  EXPECT_EQ(RowOf(1), "createLabelValueNewItem|1|Time|23:58|0");
  doubles.settings.clock = Clock(2024, 6, 2, 0, 1);
  rows.calls.clear();
  list->followClock();
  EXPECT_EQ(GuiTest::Lines(rows), (Strings{"updateValueText|0|02.06.2024", "updateValueText|1|00:01"}));
  rows.calls.clear();
  list->followClock();
  EXPECT_EQ(GuiTest::Lines(rows), Strings{}) << "nothing moved, nothing written";

  auto* formats = OpenEdit<HMI::SCR_SettingsDateFormatPresenter_C>(6);
  ASSERT_NE(formats, nullptr);
  EXPECT_TRUE(formats->clockFollower().isFollowing()) << "the format list follows the clock";
  EXPECT_FALSE(list->clockFollower().isFollowing()) << "the list hidden under it no longer does";
  formats->createContentItems(&rows, kTab1);
  doubles.settings.clock = Clock(2024, 6, 3, 0, 2);
  rows.calls.clear();
  formats->followClock();
  const Strings written = GuiTest::Lines(rows);
  EXPECT_EQ(written.size(), 7U);
  EXPECT_NE(std::find(written.begin(), written.end(), "updateRightValueText|2|03.06.2024"), written.end());
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);

  auto* time = OpenEdit<HMI::SCR_SettingsTimePresenter_C>(1);
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(time->clockFollower().isFollowing()) << "the time picker follows the clock";
  EXPECT_EQ(Data()->pickerItem2Value().toStdString(), "02");
  doubles.settings.clock = Clock(2024, 6, 3, 0, 3);
  time->followClock();
  EXPECT_EQ(Data()->pickerItem2Value().toStdString(), "03");
  time->handlePickerKeyClicked(kColumn2, kUp);
  doubles.settings.clock = Clock(2024, 6, 3, 0, 9);
  time->followClock();
  EXPECT_EQ(Data()->pickerItem2Value().toStdString(), "04") << "the time stepped by the user stays";
  Press(kConfirm);

  ASSERT_EQ(manager->getCurrentScreenID(), 290);
  list = List();
  ASSERT_NE(list, nullptr);
  doubles.settings.clock = Clock(2024, 6, 4, 0, 10);
  rows.calls.clear();
  list->followClock();
  EXPECT_EQ(GuiTest::Lines(rows), (Strings{"updateValueText|0|04.06.2024", "updateValueText|1|00:04"}));
}

// The follower wakes just past the next minute, or the next second where the seconds
// show, from wherever the clock stands in it.
TEST(ClockFollower, WakesJustPastTheNextChange) {
  const struct {
    int second, hundredths;
    bool seconds;
    int ms;
  } cases[] = {
      {0, 0, false, 60050}, {59, 99, false, 60}, {30, 50, false, 29550}, {30, 50, true, 550}, {12, 0, true, 1050}};
  for (const auto& c : cases)
    EXPECT_EQ(HMI::SCR_ClockFollower_C::DelayToNext(c.second, c.hundredths, c.seconds), c.ms)
        << c.second << "." << c.hundredths << (c.seconds ? " seconds" : "");
}

// Started, the follower calls back at each change (here each second) until stopped.
TEST(ClockFollower, CallsBackAtEachChangeUntilStopped) {
  int changes = 0;
  HMI::SCR_ClockFollower_C follower([&] { ++changes; });
  follower.start(true);
  EXPECT_TRUE(follower.isFollowing());
  QDeadlineTimer deadline(10000);
  while (changes < 2 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_GE(changes, 2) << "two seconds changed, the follower woke " << changes << " times";
  follower.stop();
  EXPECT_FALSE(follower.isFollowing());
}

// ---------------------------------------------------------------- the commit behind page 303

TEST_F(DateTimeLanguagePages, TheCommitRunsInTheOrderTheChangeAsksFor) {
  using Edit = void (*)(SCR_DateTimeLanguageSnapshot_C&);
  const struct {
    const char* name;
    uint8_t zone, sync;
    Edit edit;
    Strings expected;
  } cases[] = {
      // Neither date nor time set: the clock is left running.
      {"date format and language",
       0,
       0,
       [](SCR_DateTimeLanguageSnapshot_C& s) {
         s.setDateFormat(BalanceInterface::DateFormat_E(4));
         s.setLanguageMode(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E(1));
       },
       {"UpdateDateTimeSettings 0 0"}},
      {"format with zone and sync on",
       1,
       1,
       [](SCR_DateTimeLanguageSnapshot_C& s) { s.setDateFormat(BalanceInterface::DateFormat_E(4)); },
       {}},
      {"date and zone",
       0,
       1,
       [](SCR_DateTimeLanguageSnapshot_C& s) {
         s.setBalanceDate(Utilities::SYS_Date_ST{24, 12, 2025});
         s.setTimeZoneOnOff(true);
       },
       {"UpdateDateTimeSettings 1 1", "SetSystemDateTime 2025-12-24 12:00:00 2 0 1 0"}},
      {"time only",
       0,
       0,
       [](SCR_DateTimeLanguageSnapshot_C& s) {
         Utilities::SYS_Time_ST time{};
         time.hour = 7;
         time.minute = 45;
         s.setBalanceTime(time);
       },
       {"SetSystemDateTime 2024-06-01 07:45:00 2 0 1 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record record;
    record.zoneOn = c.zone;
    record.syncOn = c.sync;
    Store(record);
    ASSERT_NE(OpenList(), nullptr);
    ASSERT_NE(Level(1), nullptr);
    c.edit(*Level(1));
    calls.Clear();
    QElapsedTimer shown;
    shown.start();
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 303);
    ASSERT_TRUE(WaitForPage(172, 20000));
    EXPECT_GE(shown.elapsed(), 1000);
    EXPECT_EQ(calls.Starting("SetUserSettingData 60023").size(), 1U);
    EXPECT_EQ(ClockCalls(), c.expected);
    EXPECT_EQ(Messages(), Strings{});
    EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 0);
    EXPECT_EQ(manager->stackedPages().at(0), 172);
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(DateTimeLanguagePages, AFailedCommitReturnsToTheListWithItsEdits) {
  doubles.settings.refusedWrites.insert(kItem);
  ASSERT_NE(OpenList(), nullptr);
  Level(1)->setDateTimeWidgetOnOff(false);
  calls.Clear();
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(290, 20000));
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  EXPECT_EQ(ClockCalls(), Strings{});
  ASSERT_NE(Level(1), nullptr);
  EXPECT_TRUE(Level(1)->isModified());
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 1);
  List();
  EXPECT_EQ(RowOf(3), "createLabelValueNewItem|3|Show date / time|Inactive|0");
  // Confirm tries again and succeeds.
  doubles.settings.refusedWrites.clear();
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  GuiTest::Flush();
  Press(kConfirm);
  EXPECT_TRUE(WaitForPage(172, 20000));
}

TEST_F(DateTimeLanguagePages, TheWatchdogEndsABlockedCommitAndItsLateEndReachesNoPage) {
  HMI::SCR_BusyApplyJob_C::SetWatchdogMsForTest(200);
  std::atomic<bool> release{false};
  std::atomic<bool> returned{false};
  doubles.settings.clockCall = [&release, &returned] {
    // Up to 2 s, as a clock call bounded by the bus time-out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!release.load() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    returned.store(true);
    return true;
  };
  ASSERT_NE(OpenList(), nullptr);
  Level(1)->setBalanceDate(Utilities::SYS_Date_ST{2, 1, 2026});
  calls.Clear();
  testing::internal::CaptureStdout();
  Press(kConfirm);
  const bool left = WaitForPage(172, 10000);
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(left);
  EXPECT_NE(log.find("EthernetApply: no answer within the time-out"), std::string::npos) << log;
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
  release.store(true);
  // The busy page's release waited for its worker; the late end dropped every level,
  // page 172 stays and nothing else is shown.
  QDeadlineTimer deadline(10000);
  while (Snapshots()->isCommitPending() && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
  EXPECT_FALSE(Snapshots()->isCommitPending());
  GuiTest::Flush();
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 0);
  EXPECT_EQ(Snapshots()->snapshotAt(1), nullptr);
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  EXPECT_EQ(Messages().size(), 1U);
}

TEST_F(DateTimeLanguagePages, TheBusyPageIgnoresHomeAndOtherPagesEvents) {
  doubles.settings.clockCall = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
  };
  ASSERT_NE(OpenList(), nullptr);
  Level(1)->setBalanceDate(Utilities::SYS_Date_ST{2, 1, 2026});
  Press(kConfirm);
  auto* busy = Current<HMI::SCR_SettingsDateTimeLangApplyPresenter_C>();
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->timeoutsecond(), 5000);
  EXPECT_EQ(busy->job().GetName(), "EthernetApply");
  EXPECT_FALSE(Data()->busyIndicatorStop());
  EXPECT_EQ(Data()->busyIndicatorText().toStdString(), "Applying settings, please wait...");
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  // Event 84 of another page's job while this one runs.
  busy->handleBalanceEvent(HMI::SCR_BusyApplyJob_C::kDoneEvent);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 303);
  ASSERT_TRUE(WaitForPage(172, 20000));
  EXPECT_TRUE(Data()->busyIndicatorStop());
}

// ---------------------------------------------------------------- pages 291 to 296

TEST_F(DateTimeLanguagePages, TheDatePickerStepsWithinItsYearsAndMonths) {
  // Date format 2: day, month, year.
  const struct {
    Utilities::SYS_Clock_ST clock;
    Column column;
    Step step;
    const char* stored;
  } cases[] = {
      {Clock(2037, 12, 31, 8, 0), kColumn1, kUp, "1.1.2037"},
      {Clock(2020, 1, 1, 8, 0), kColumn1, kDown, "31.12.2020"},
      {Clock(2024, 5, 31, 8, 0), kColumn2, kUp, "30.6.2024"},
      {Clock(2024, 1, 29, 8, 0), kColumn2, kUp, "29.2.2024"},
      {Clock(2023, 1, 29, 8, 0), kColumn2, kUp, "28.2.2023"},
      {Clock(2037, 3, 10, 8, 0), kColumn3, kUp, "10.3.2020"},
      // Before 2020 the year column starts at 2020.
      {Clock(2019, 3, 10, 8, 0), kColumn1, kUp, "11.3.2020"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    doubles.settings.clock = c.clock;
    ASSERT_NE(OpenList(), nullptr);
    auto* page = OpenEdit<HMI::SCR_SettingsDatePresenter_C>(0);
    ASSERT_NE(page, nullptr);
    page->handlePickerKeyClicked(c.column, c.step);
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 290);
    Utilities::SYS_Date_ST date{};
    ASSERT_NE(Level(1), nullptr);
    Level(1)->getBalanceDate(date);
    EXPECT_EQ(std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year), c.stored);
    EXPECT_TRUE(Level(1)->isModified());
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(DateTimeLanguagePages, ADateBefore2020ShowsTheFirstYearAndAnUnsteppedConfirmStoresNothing) {
  doubles.settings.clock = Clock(2019, 3, 10, 8, 0);
  ASSERT_NE(OpenList(), nullptr);
  ASSERT_NE(OpenEdit<HMI::SCR_SettingsDatePresenter_C>(0), nullptr);
  EXPECT_EQ(Data()->pickerItem3Value().toStdString(), "2020");
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 290);
  ASSERT_NE(Level(1), nullptr);
  EXPECT_FALSE(Level(1)->isModified());
  Utilities::SYS_Date_ST date{};
  Level(1)->getBalanceDate(date);
  EXPECT_EQ(date.year, 2019);
}

TEST_F(DateTimeLanguagePages, TheDatePickerShowsTheFormatsColumnsAndUnits) {
  const struct {
    uint16_t format;
    Strings columns;
    bool chinese;
  } cases[] = {{0, {"1", "Jun", "2024"}, false}, {4, {"2024", "06", "01"}, false}, {6, {"2024", "06", "01"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    Record record;
    record.dateFormat = c.format;
    Store(record);
    ASSERT_NE(OpenList(), nullptr);
    ASSERT_NE(OpenEdit<HMI::SCR_SettingsDatePresenter_C>(0), nullptr);
    EXPECT_TRUE(Data()->pickerVisible());
    EXPECT_EQ((Strings{Data()->pickerItem1Value().toStdString(), Data()->pickerItem2Value().toStdString(),
                       Data()->pickerItem3Value().toStdString()}),
              c.columns);
    EXPECT_EQ(Data()->isPickerChineseUnit(), c.chinese);
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(DateTimeLanguagePages, TwelveHourTimesAreStoredInTheirDayHour) {
  const struct {
    uint8_t hour;
    Step step;
    const char* ampm;
    int stored;
  } cases[] = {{1, kDown, "AM", 0}, {13, kDown, "PM", 12}, {11, kUp, "PM", 12}, {23, kUp, "AM", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    Record record;
    record.timeFormat = 1;
    Store(record);
    doubles.settings.clock = Clock(2024, 6, 1, c.hour, 30);
    ASSERT_NE(OpenList(), nullptr);
    auto* page = OpenEdit<HMI::SCR_SettingsTimePresenter_C>(1);
    ASSERT_NE(page, nullptr);
    page->handlePickerKeyClicked(kColumn1, c.step);
    EXPECT_EQ(Data()->pickerItem1Value().toStdString(), "12");
    EXPECT_EQ(Data()->pickerBarAMPMText().toStdString(), c.ampm);
    Press(kConfirm);
    Utilities::SYS_Time_ST time{};
    ASSERT_NE(Level(1), nullptr);
    Level(1)->getBalanceTime(time);
    EXPECT_EQ(time.hour, c.stored);
    EXPECT_EQ(time.minute, 30);
    EXPECT_EQ(time.second, 0);
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }
}

TEST_F(DateTimeLanguagePages, TheFormatListsOfferTheMasksFormats) {
  Record record;
  record.dateFormat = 2;
  record.dateMask = 0x7F & ~0x04;
  Store(record);
  ASSERT_NE(OpenList(), nullptr);
  auto* page = OpenEdit<HMI::SCR_SettingsDateFormatPresenter_C>(6);
  ASSERT_NE(page, nullptr);
  rows.calls.clear();
  page->createContentItems(&rows, kTab1);
  EXPECT_EQ(Rows(rows), (Strings{
                            "createValueValueRightRadioNewItem|0|D.MMM.YYYY|1.Jun.2024|false|0",
                            "createValueValueRightRadioNewItem|1|MMM D YYYY|Jun 1 2024|false|0",
                            "createValueValueRightRadioNewItem|3|MM/DD/YYYY|06/01/2024|false|0",
                            "createValueValueRightRadioNewItem|4|YYYY-MM-DD|2024-06-01|false|0",
                            "createValueValueRightRadioNewItem|5|YYYY/MM/DD|2024/06/01|false|0",
                            "createValueValueRightRadioNewItem|6|YYYY年MM月DD日|2024年06月01日|false|0",
                        }));
  Tap(4);
  Press(kConfirm);
  ASSERT_NE(Level(1), nullptr);
  BalanceInterface::DateFormat_E format{};
  Level(1)->getDateFormat(format);
  EXPECT_EQ(static_cast<int>(format), 4);

  // The time formats: format 4 is never offered.
  auto* times = OpenEdit<HMI::SCR_SettingsTimeFormatPresenter_C>(7);
  ASSERT_NE(times, nullptr);
  rows.calls.clear();
  times->createContentItems(&rows, kTab1);
  EXPECT_EQ(Rows(rows), (Strings{
                            "createValueValueRightRadioNewItem|0|24:MM|12:00|true|0",
                            "createValueValueRightRadioNewItem|1|12:MM|12:00 PM|false|0",
                            "createValueValueRightRadioNewItem|2|24.MM|12.00|false|0",
                            "createValueValueRightRadioNewItem|3|12.MM|12.00 PM|false|0",
                        }));
}

TEST_F(DateTimeLanguagePages, TheShowDateTimeSwitchGreysItsPanelAndMarksTheCopy) {
  ASSERT_NE(OpenList(), nullptr);
  auto* page = OpenEdit<HMI::SCR_SettingsDateTimeWidgetPresenter_C>(3);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  rows.calls.clear();
  page->createContentItems(&rows, kTab1);
  EXPECT_EQ(Rows(rows).size(), 3U);
  EXPECT_NE(Rows(rows)[1].find("|0|Show current date and time"), std::string::npos) << Rows(rows)[1];
  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  EXPECT_FALSE(Data()->titleBarActive());
  const Strings updates = GuiTest::Lines(rows);
  EXPECT_NE(std::find(updates.begin(), updates.end(), "updateAllItemStatus|3"), updates.end())
      << testing::PrintToString(updates);
  EXPECT_TRUE(Snapshots()->getCurrentParameterSnapshot()->isModified());
  Press(kConfirm);
  List();
  EXPECT_EQ(RowOf(3), "createLabelValueNewItem|3|Show date / time|Inactive|0");
}

// ---------------------------------------------------------------- page 293

TEST_F(DateTimeLanguagePages, TheLanguageListLeavesOutRussianAndSelectsOnlyAnOfferedLanguage) {
  Record record;
  record.language = 5;
  Store(record);
  ASSERT_NE(OpenList(), nullptr);
  auto* page = OpenEdit<HMI::SCR_SettingsLanguagePresenter_C>(2);
  ASSERT_NE(page, nullptr);
  rows.calls.clear();
  page->createContentItems(&rows, kTab1);
  Strings names;
  for (const auto& row : Rows(rows)) {
    EXPECT_NE(row.find("|false|0"), std::string::npos) << row;
    names.push_back(row.substr(0, row.find("|false")));
  }
  EXPECT_EQ(names, (Strings{
                       "createValueRightRadioNewItem|0|English",
                       "createValueRightRadioNewItem|1|Deutsch",
                       "createValueRightRadioNewItem|2|Français",
                       "createValueRightRadioNewItem|3|Español",
                       "createValueRightRadioNewItem|4|Italiano",
                       "createValueRightRadioNewItem|8|Polski",
                       "createValueRightRadioNewItem|10|Česky",
                       "createValueRightRadioNewItem|11|Magyar",
                       "createValueRightRadioNewItem|14|Nederlands",
                       "createValueRightRadioNewItem|19|Português",
                       "createValueRightRadioNewItem|21|Türkçe",
                       "createValueRightRadioNewItem|16|中文",
                       "createValueRightRadioNewItem|17|日本語",
                       "createValueRightRadioNewItem|18|한국어",
                   }));
}

TEST_F(DateTimeLanguagePages, ConfirmSwitchesTheInterfaceOnlyWithoutUserManagement) {
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  const struct {
    bool userManagement;
    int language;
    bool switched;
    bool brazil;
  } cases[] = {{false, 1, true, false}, {false, 19, true, true}, {true, 1, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.userManagement) + " " + std::to_string(c.language));
    LogIn(c.userManagement);
    Store(Record{});
    // The flag's state before says whether the translator ran.
    work->set_isPortugalBrazilIcon(!c.brazil || !c.switched);
    ASSERT_NE(OpenList(), nullptr);
    ASSERT_NE(OpenEdit<HMI::SCR_SettingsLanguagePresenter_C>(2), nullptr);
    Tap(c.language);
    calls.Clear();
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 290);
    ASSERT_NE(Level(1), nullptr);
    EXPECT_EQ(static_cast<int>(Level(1)->getLanguageMode()), c.language);
    EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::UpdateAllApps").size(), c.switched ? 1U : 0U);
    if (c.switched)
      EXPECT_EQ(work->isPortugalBrazilIcon(), c.brazil);
    else
      EXPECT_TRUE(work->isPortugalBrazilIcon());
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
  }
  // Back to English for the tests after.
  LogIn(false);
  HMI::GUI_TranslatorManager_C::Instance()->updateLanguage(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E(0));
}

TEST_F(DateTimeLanguagePages, DiscardingTheListPutsTheStoredLanguageBackOnScreen) {
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  work->set_isPortugalBrazilIcon(false);
  ASSERT_NE(OpenList(), nullptr);
  ASSERT_NE(OpenEdit<HMI::SCR_SettingsLanguagePresenter_C>(2), nullptr);
  Tap(19);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 290);
  EXPECT_TRUE(work->isPortugalBrazilIcon());
  // Cancel asks; its Discard drops the list's copy as the answer does.
  Press(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 1 0"});
  Snapshots()->discardCurrentParameterData();
  EXPECT_FALSE(work->isPortugalBrazilIcon());
  EXPECT_EQ(calls.Starting("SetUserSettingData 60023"), Strings{});
}

}  // namespace
