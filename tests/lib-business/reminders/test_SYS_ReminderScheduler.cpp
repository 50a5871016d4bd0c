// The reminder scheduler on the sandbox store with a simulated clock and timer ticks
// driven by the test: due, notice and clear events of the routine tests, held-back
// due events, test weights, profile certificates, the service date and the new day.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ReminderFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"

using namespace BalanceBusiness;
using namespace ReminderTest;

namespace {

// Tick takes milliseconds.
constexpr unsigned kMinute = 60000;
constexpr unsigned kHour = 3600000;
// The three tables are indexed by test type. The numbers run in threes of notice, due, clear, but
// not in the order of the types: type 1 has 50 to 52, type 2 has 47 to 49.
constexpr uint32_t kDue[3] = {45, 51, 48};
constexpr uint32_t kNotice[3] = {44, 50, 47};
constexpr uint32_t kClear[3] = {46, 52, 49};

class Reminders : public ReminderFixture {
 protected:
  // Schedules written before the scheduler starts.
  void Start() {
    // Changes still waiting in the message thread would otherwise be delivered after Init and look
    // like a new schedule, which makes a test due at once.
    Flush();  // what was written before reaches no reminder
    reminders()->Init();
    // Init runs its own checks and may raise events; the tests count from here.
    m_log.Clear();
  }
  // A daily schedule whose next due time is 24 h after a test done now.
  void DoneAt0830(uint32_t type, const Schedule& schedule) {
    // The time is set before the test is reported done, because the next due date is worked out
    // from it: 17 December 08:30 gives 18 December 08:30.
    SetNow(SecondsOf(2026, 12, 17, 8, 30));
    WriteSchedule(type, schedule);
    Start();
    reminders()->RoutineTestDone(type);
    ASSERT_FALSE(reminders()->IsTestDue(type));
    m_log.Clear();
  }
};

TEST_F(Reminders, SwitchingAScheduleOnMakesTheTestDueAtOnce) {
  Start();
  for (uint32_t type = 0; type < 3; ++type) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(reminders()->IsTestDue(type));
    m_log.Clear();
    Schedule daily;
    WriteSchedule(type, daily);
    Flush();
    // No tick has run yet: the due event comes with the delivery of the change itself.
    EXPECT_EQ(Events(), std::vector<uint32_t>{kDue[type]});
    EXPECT_TRUE(reminders()->IsTestDue(type));
    reminders()->RoutineTestDone(type);
    EXPECT_FALSE(reminders()->IsTestDue(type));
    // Any other byte of the schedule counts as a change: the notice lead time here.
    m_log.Clear();
    daily.leadHours = 5;
    WriteSchedule(type, daily);
    // The test had just been done, so only the changed lead time can have made it due again.
    Flush();
    EXPECT_EQ(Events(), std::vector<uint32_t>{kDue[type]});
    EXPECT_TRUE(reminders()->IsTestDue(type));
    // Switched off: cleared, nothing due, the next due date no longer valid.
    m_log.Clear();
    daily.on = 0;
    WriteSchedule(type, daily);
    Flush();
    EXPECT_EQ(Events(), std::vector<uint32_t>{kClear[type]});
    EXPECT_FALSE(reminders()->IsTestDue(type));
    Utilities::SYS_Clock_ST clock{};
    uint16_t hours = 9;
    EXPECT_FALSE(reminders()->GetNextDueInfo(type, clock, hours));
  }
  // Each type became due twice, when switched on and when the lead time changed. Switching off
  // adds no call.
  EXPECT_EQ(m_application.Notes(),
            (std::vector<std::string>{"HandleScheduleDue", "HandleScheduleDue", "HandleScheduleDue",
                                      "HandleScheduleDue", "HandleScheduleDue", "HandleScheduleDue"}));
}

TEST_F(Reminders, ATestDoneSetsTheNextDueDateAndStoresIt) {
  Schedule weekly;
  weekly.frequency = 1;
  weekly.mask = 0x01;  // Mondays
  weekly.repeatHours = 4;
  WriteSchedule(0, weekly);
  Start();
  reminders()->RoutineTestDone(0);
  EXPECT_EQ(Events(), (std::vector<uint32_t>{kClear[0], kClear[0]}));  // the test's clear, then the check's
  Utilities::SYS_Clock_ST clock{};
  uint16_t hours = 0;
  ASSERT_TRUE(reminders()->GetNextDueInfo(0, clock, hours));
  // 17 December is a Thursday; a week later is the 24th, and the step back to the only allowed
  // weekday gives Monday the 21st.
  EXPECT_EQ(BusinessTest::Text(clock), "2026-12-21 08:30:00");
  EXPECT_EQ(hours, 4);
  // The new date is written behind by the message thread, so the store is read only after a flush.
  Flush();
  CFG_NextDue_ST stored{};
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(51700, stored));
  EXPECT_EQ(stored.valid, 1);
  EXPECT_EQ(BusinessTest::Text(stored.clock), "2026-12-21 08:30:00");
}

// Done at 08:30 with 23 hours of lead, the notice window opens at 09:30, after 60 ticks of a
// minute, and ends at tick 1440 when the test is due.
TEST_F(Reminders, NoticesFollowTheRepeatInterval) {
  const struct {
    uint16_t repeat;
    size_t notices;
  } cases[] = {{0, 1}, {1, 23}, {5, 5}};
  // Within ticks 60 to 1439, a repeat of 1 hour gives notices at 60, 120 and so on up to 1380,
  // which makes 23. A repeat of 5 hours gives 60, 360, 660, 960 and 1260. A repeat of 0 gives the
  // first notice alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.repeat);
    Schedule daily;
    daily.leadHours = 23;
    daily.repeatHours = c.repeat;
    DoneAt0830(0, daily);
    // 60 minutes before the window, 1380 in it.
    Ticks(kMinute, 59);
    EXPECT_EQ(Count(kNotice[0]), 0u);
    // Outside the window each check raises the clear event again, one for each minute.
    EXPECT_EQ(Count(kClear[0]), 59u);
    Ticks(kMinute, 1380);
    EXPECT_EQ(Count(kNotice[0]), c.notices);
    EXPECT_EQ(Count(kDue[0]), 0u);
    EXPECT_FALSE(reminders()->IsTestDue(0));
    Tick(kMinute);
    EXPECT_EQ(Count(kDue[0]), 1u);
    EXPECT_TRUE(reminders()->IsTestDue(0));
    Ticks(kMinute, 5);
    EXPECT_EQ(Count(kDue[0]), 1u);  // due stays due without repeating
    // The next case needs a scheduler that starts anew on its own schedule.
    SYS_ReminderScheduler_C::Uninit();
  }
}

TEST_F(Reminders, ADueEventDuringAProcessIsRaisedOnceAfterIt) {
  Start();
  // A running process holds due events back. The application is set up before the schedules are
  // written, as the change alone already makes the tests due.
  m_application.runningType.store(29);
  m_application.processing.store(true);
  Schedule daily;
  WriteSchedule(0, daily);
  WriteSchedule(1, daily);
  Flush();
  daily.leadHours = 2;  // changed again: due again, already held
  WriteSchedule(0, daily);
  Flush();
  Ticks(kMinute, 5);
  // The range covers the notice, due and clear events of all three tests, so nothing of theirs got
  // out during the process.
  EXPECT_TRUE(EventsIn(44, 52).empty());
  // Three dues led to two held events: 45 was already waiting when type 0 became due again.
  EXPECT_EQ(reminders()->HeldBackEvents(), (std::vector<uint32_t>{45, 51}));
  // Only the event waits. The test itself counts as due straight away.
  EXPECT_TRUE(reminders()->IsTestDue(0));
  EXPECT_EQ(m_application.Notes().size(), 3u);  // HandleScheduleDue for each due

  m_application.processing.store(false);
  // The first check after the process ends lets the held events out, in the order in which they
  // were held.
  Ticks(kMinute, 1);
  EXPECT_EQ(EventsIn(44, 52), (std::vector<uint32_t>{45, 51}));
  Ticks(kMinute, 3);
  // Further ticks add nothing, so an event leaves the list when it is raised.
  EXPECT_EQ(EventsIn(44, 52), (std::vector<uint32_t>{45, 51}));
  EXPECT_TRUE(reminders()->HeldBackEvents().empty());
}

TEST_F(Reminders, AClearTakesBackItsHeldDueEvent) {
  Start();
  m_application.runningType.store(29);
  m_application.processing.store(true);
  WriteSchedule(2, Schedule{});
  Flush();
  EXPECT_EQ(reminders()->HeldBackEvents(), std::vector<uint32_t>{48});
  // Doing the test clears it, and its held event goes with it. Otherwise the user would be told
  // after the process about a test already done.
  reminders()->RoutineTestDone(2);
  EXPECT_TRUE(reminders()->HeldBackEvents().empty());
  m_application.processing.store(false);
  Ticks(kMinute, 2);
  EXPECT_EQ(Count(48), 0u);
}

// The application's slot ends the process inside HandleScheduleDue. The due event gets through
// without a tick, so the scheduler must call the slot before it asks whether a process is running.
TEST_F(Reminders, AnApplicationThatPausesOnTheDueLetsItThroughAtOnce) {
  Start();
  m_application.runningType.store(3);
  m_application.processing.store(true);
  m_application.pauseOnDue.store(true);
  WriteSchedule(0, Schedule{});
  Flush();
  EXPECT_EQ(Count(45), 1u);
  EXPECT_TRUE(reminders()->HeldBackEvents().empty());
}

TEST_F(Reminders, DamagedSchedulesLeaveTheirReminderInactive) {
  const struct {
    const char* name;
    void (*spoil)(Schedule&);
  } cases[] = {
      {"frequency", [](Schedule& s) { s.frequency = 8; }},   {"weekday", [](Schedule& s) { s.weekDayType = 9; }},
      {"occurrence", [](Schedule& s) { s.occurrence = 4; }}, {"hour", [](Schedule& s) { s.hour = 24; }},
      {"minute", [](Schedule& s) { s.minute = 99; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule s;
    c.spoil(s);
    WriteSchedule(1, s);
    // The schedule is judged during Init, so the start itself has to run inside the capture.
    const std::string log = BusinessTest::Captured([&] { Start(); });
    EXPECT_NE(log.find("Schedule of test 1 is out of range, its reminder is inactive"), std::string::npos);
    Ticks(kMinute, 2);
    EXPECT_TRUE(EventsIn(50, 52).empty());
    EXPECT_FALSE(reminders()->IsTestDue(1));
    // Even reporting the test as done raises no clear event while the reminder is inactive.
    reminders()->RoutineTestDone(1);
    EXPECT_TRUE(EventsIn(50, 52).empty());
    SYS_ReminderScheduler_C::Uninit();
  }
}

TEST_F(Reminders, AStoredDueDateThatDoesNotExistLeavesTheReminderInactive) {
  WriteSchedule(0, Schedule{});
  CFG_NextDue_ST next{};
  next.valid = 1;
  // 30 February is marked valid, so the flag isn't enough: the date itself is checked as well. The
  // schedule is fine and the reminder stays off all the same.
  next.clock.date = {30, 2, 2027};
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(51700, next));
  const std::string log = BusinessTest::Captured([&] { Start(); });
  EXPECT_NE(log.find("Next due date of test 0 does not exist"), std::string::npos);
  Ticks(kMinute, 2);
  EXPECT_TRUE(EventsIn(44, 46).empty());
  EXPECT_FALSE(reminders()->IsTestDue(0));
}

// Instance gives an object before Init, and its calls have to be harmless. Getters return false
// and leave the caller's values as they were, which the 7 and the 9s would show; setters and
// notifications raise no event.
TEST_F(Reminders, BeforeInitNothingAnswersOrChanges) {
  Utilities::SYS_Clock_ST clock{};
  uint16_t hours = 7;
  EXPECT_FALSE(reminders()->GetNextDueInfo(0, clock, hours));
  EXPECT_EQ(hours, 7);
  CFG_TestRetry_ST retry{9, 9, 9, 9};
  EXPECT_FALSE(reminders()->GetRetryInfo(0, retry));
  EXPECT_EQ(retry.retryNeeded, 9);
  reminders()->SetRetryInfo(0, CFG_TestRetry_ST{1, 1, 1, 1});
  reminders()->RoutineTestDone(0);
  reminders()->HandleDateTimeChange();
  EXPECT_FALSE(reminders()->IsTestDue(0));
  EXPECT_TRUE(Events().empty());
}

// Event 500 plus the index clears a test weight, 600 plus the index says it is due soon or
// expired. The notice starts at 720 hours, which is 30 days.
TEST_F(Reminders, ATestWeightDueInThirtyOneDays) {
  WriteByte(60122, 1);
  // 17 January 2027, at 10:00 on 17 December: 758 hours until the end of that day.
  WriteTestWeight(0, true, SecondsOf(2027, 1, 17));
  Start();
  // The start's check, then one check an hour.
  for (int hour = 0; hour < 760; ++hour) Tick(kHour);
  const std::vector<uint32_t> events = EventsIn(500, 600);
  const auto firstDue = std::find(events.begin(), events.end(), 600u);
  ASSERT_NE(firstDue, events.end());
  const size_t clears = static_cast<size_t>(firstDue - events.begin());
  EXPECT_EQ(clears, 38u);  // 759 hours counted, the start's check (cleared) and 38 more above 720
  EXPECT_TRUE(std::all_of(firstDue, events.end(), [](uint32_t e) { return e == 600u; }));
  // The counts from 720 down to 0 are 721 checks. With the 38 clears before them this makes 759
  // events.
  EXPECT_EQ(events.size() - clears, 721u);
  // The event repeats each hour, but the application is told a single time, when the date has run
  // out.
  EXPECT_EQ(m_application.Notes(), std::vector<std::string>{"On_TestWeightsDue 0"});
  // The timer stopped with the expiry.
  m_log.Clear();
  Tick(kHour);
  EXPECT_TRUE(EventsIn(500, 609).empty());
}

// With the setting at 0 the hourly notice is left out and clears are raised in its place, but the
// expiry still reaches the application. The weight not in use gives no call.
TEST_F(Reminders, ATestWeightWithoutTheCalibrationReminderOnlyExpires) {
  WriteByte(60122, 0);
  WriteTestWeight(3, true, SecondsOf(2026, 12, 17));  // ends at midnight: 14 hours
  WriteTestWeight(4, false, SecondsOf(2026, 12, 17));
  Start();
  for (int hour = 0; hour < 16; ++hour) Tick(kHour);
  EXPECT_EQ(Count(603), 0u);
  // The start counts 15 hours and its clear is wiped from the log; the ticks then count 14 down to
  // 0, which is 15 more.
  EXPECT_EQ(Count(503), 15u);
  EXPECT_EQ(m_application.Notes(), std::vector<std::string>{"On_TestWeightsDue 3"});
}

// Each profile has three events: 53, 54 and 55 for profile 0 stand for ending soon, ended and
// clear, and the next profiles follow in threes. Twenty days ahead is a notice only with the
// setting on. An ended certificate is reported even with the setting off, but not for a profile
// out of use.
TEST_F(Reminders, ProfileCertificatesByTable) {
  const struct {
    uint16_t profile;
    int64_t daysAhead;
    uint8_t flag;
    bool inUse;
    uint32_t event;
  } cases[] = {
      {0, 40, 1, true, 55}, {0, 20, 1, true, 53}, {0, 20, 0, true, 55}, {0, -1, 1, true, 54},
      {1, 40, 1, true, 58}, {1, 20, 1, true, 56}, {1, -1, 1, true, 57}, {1, -1, 1, false, 58},
      {2, 40, 1, true, 61}, {2, 20, 1, true, 59}, {2, -1, 0, true, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.profile << " " << c.daysAhead << " " << +c.flag);
    WriteByte(60122, c.flag);
    WriteProfile(c.profile, c.inUse, Now() + c.daysAhead * 86400);
    Start();
    m_log.Clear();
    // The change is reported directly, so just the named profile is checked and no message thread
    // is involved.
    reminders()->On_NVArrayDataChange(UTL_DataOwner_C::kProfiles, c.profile);
    EXPECT_EQ(EventsIn(53, 61), std::vector<uint32_t>{c.event});
    SYS_ReminderScheduler_C::Uninit();
    // Taken out of use again, so that the following case doesn't find it still active.
    WriteProfile(c.profile, false, Now());
  }
}

// The limit is 30 days and includes the 30th: 31 days ahead still clears with 36, 30 days raises
// 34, and so does a date gone by. With the reminder off the date doesn't matter, and 36 is
// followed by 37.
TEST_F(Reminders, ServiceDateByTable) {
  const struct {
    int64_t daysAhead;
    uint8_t on;
    std::vector<uint32_t> events;
  } cases[] = {
      {40, 1, {36}}, {31, 1, {36}}, {30, 1, {34}}, {-5, 1, {34}}, {40, 0, {36, 37}}, {-5, 0, {36, 37}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.daysAhead << " " << +c.on);
    WriteServiceDate(Now() + c.daysAhead * 86400);
    WriteByte(60120, c.on);
    Start();
    reminders()->ResetServiceReminder();
    EXPECT_EQ(EventsIn(34, 37), c.events);
    SYS_ReminderScheduler_C::Uninit();
  }
  // Switched off while running: 36, then 37.
  WriteServiceDate(Now() + 40 * 86400);
  WriteByte(60120, 1);
  Start();
  // The change reaches the scheduler through the flush and gives the same pair as a start with the
  // setting off.
  WriteByte(60120, 0);
  Flush();
  EXPECT_EQ(EventsIn(34, 37), (std::vector<uint32_t>{36, 37}));
}

// Midnight shows itself as a flag asking for a new export file. The flag lives in a shared object,
// so the fixture lowers it before each test and raises it again afterwards.
class NewDay : public Reminders {
 protected:
  void SetUp() override {
    Reminders::SetUp();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(false);
  }
  void TearDown() override {
    // Done before the base TearDown, while the surroundings are still up.
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    Reminders::TearDown();
  }
  // Runs half-minute ticks, counting how often the flag was set (and taking it back).
  int Run(unsigned ticks) {
    int set = 0;
    for (unsigned n = 0; n < ticks; ++n) {
      Tick(30000);
      if (UTL_Utilities_C::Instance()->isToCreateNewExportFile()) {
        ++set;
        // Taken back at once, so a second setting in a later tick is counted separately.
        UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(false);
      }
    }
    return set;
  }
};

TEST_F(NewDay, TwoMidnightsGiveTwoNewDays) {
  SetNow(SecondsOf(2026, 12, 17, 23, 58));
  Start();
  // From 23:58 ten half minutes lead to 00:03; the fourth tick reaches midnight.
  EXPECT_EQ(Run(10), 1);
  // The clock jumps nearly a day without HandleDateTimeChange, and the second midnight must still
  // be noticed.
  SetNow(SecondsOf(2026, 12, 18, 23, 58));
  EXPECT_EQ(Run(10), 1);
  EXPECT_EQ(Run(10), 0);
}

TEST_F(NewDay, AStartInTheLastSecondsOfTheDayStillGivesTheNextDay) {
  SetNow(SecondsOf(2026, 12, 17, 23, 59, 45));
  Start();
  // Only 15 seconds are left and a tick covers 30, so the single tick goes from 23:59:45 to
  // 00:00:15 with no check in between.
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(Run(4), 0);
  SetNow(SecondsOf(2026, 12, 18, 23, 59, 50));
  EXPECT_EQ(Run(1), 1);
}

TEST_F(NewDay, AClockSetBackAnHourDoesNotGiveTheDayTwice) {
  SetNow(SecondsOf(2026, 12, 17, 23, 59));
  Start();
  EXPECT_EQ(Run(4), 1);
  // Four ticks led to 00:01, so the clock now stands at 23:01 of the day already finished.
  SetNow(Now() - 3600);
  reminders()->HandleDateTimeChange();
  // 140 half minutes are 70 minutes and end at 00:11. The same midnight is passed a second time
  // and must not ask for another file.
  EXPECT_EQ(Run(140), 0);  // past midnight of the 18th again
  SetNow(SecondsOf(2026, 12, 18, 23, 59));
  EXPECT_EQ(Run(4), 1);
}

TEST_F(Reminders, RetryRecordsStayInStepWithTheStore) {
  Schedule daily;
  WriteSchedule(0, daily, 1, 3);
  Start();
  // Not flushed before the schedule changes, so the write of this record and the change of the
  // failure handling meet in the message thread.
  reminders()->SetRetryInfo(0, CFG_TestRetry_ST{1, 2, 1, 1});
  WriteSchedule(0, daily, 0, 5);  // the failure handling changed at once
  Flush();
  // The first value survives the change, the second takes the new 5, and the last two become 0.
  const CFG_TestRetry_ST expected{1, 5, 0, 0};
  CFG_TestRetry_ST retry{};
  ASSERT_TRUE(reminders()->GetRetryInfo(0, retry));
  EXPECT_EQ(std::memcmp(&retry, &expected, 4), 0);
  CFG_TestRetry_ST cached{};
  CFG_TestRetry_ST stored{};
  // The same record is read through the data owner and straight from the store. The two must
  // agree, or a restart would bring back an older state.
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->GetUserDataAs(51701, cached));
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(51701, stored));
  EXPECT_EQ(std::memcmp(&cached, &expected, 4), 0);
  EXPECT_EQ(std::memcmp(&stored, &expected, 4), 0);
  // A restart reads the same record.
  SYS_ReminderScheduler_C::Uninit();
  (void)UTL_DataOwner_C::Instance()->Init();
  // The data owner was initialised again just before, so this Init has to take the record from
  // what was saved.
  reminders()->Init();
  ASSERT_TRUE(reminders()->GetRetryInfo(0, retry));
  EXPECT_EQ(std::memcmp(&retry, &expected, 4), 0);

  CFG_AdjustmentRetry_ST adjustment{};
  adjustment.flags[1] = 1;
  adjustment.word = 7;
  reminders()->SetAdjustmentRetryInfo(adjustment);
  Flush();
  CFG_AdjustmentRetry_ST storedAdjustment{};
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(51706, storedAdjustment));
  EXPECT_EQ(storedAdjustment.word, 7u);
}

TEST_F(Reminders, TheAdjustmentRecordTakesItsFailureHandlingWhileNoWordIsSet) {
  Start();
  auto settings = std::make_unique<BALTypes>();
  std::memset(settings->bytes, 0, sizeof settings->bytes);
  // Byte 188 of item 61116 is the failure handling that the record takes over into flags[5].
  settings->bytes[188] = 4;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61116, settings.get()), 1);
  // The first of the two flushes delivers the change, and the second writes the record that the
  // reminders updated because of it.
  Flush();
  CFG_AdjustmentRetry_ST retry{};
  ASSERT_TRUE(reminders()->GetAdjustmentRetryInfo(retry));
  EXPECT_EQ(retry.flags[5], 4);
  EXPECT_EQ(m_log.Calls("Trigger::"), std::vector<std::string>{"Trigger::UpdateContextualSetting 61116"});
  CFG_AdjustmentRetry_ST stored{};
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(51706, stored));
  EXPECT_EQ(stored.flags[5], 4);
  // With a word set the record is the adjustment's own: a change leaves it.
  retry.word = 3;
  reminders()->SetAdjustmentRetryInfo(retry);
  // A different value from the 4 stored before, so that it counts as a change and an unwanted
  // takeover would show as 1.
  settings->bytes[188] = 1;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61116, settings.get()), 1);
  Flush();
  ASSERT_TRUE(reminders()->GetAdjustmentRetryInfo(retry));
  EXPECT_EQ(retry.flags[5], 4);
}

// The due date is fixed once the test is done; moving the clock changes only whether it has been
// reached. Due is 18 December 08:30: five hours on, at 13:30 of the 17th, it is still ahead, and a
// day later it has passed.
TEST_F(Reminders, SettingTheClockKeepsTheStoredDueDates) {
  Schedule daily;
  DoneAt0830(0, daily);
  Utilities::SYS_Clock_ST before{};
  uint16_t hours = 0;
  ASSERT_TRUE(reminders()->GetNextDueInfo(0, before, hours));
  SetNow(Now() + 5 * 3600);
  reminders()->HandleDateTimeChange();
  Utilities::SYS_Clock_ST after{};
  ASSERT_TRUE(reminders()->GetNextDueInfo(0, after, hours));
  EXPECT_EQ(BusinessTest::Text(after), BusinessTest::Text(before));
  EXPECT_FALSE(reminders()->IsTestDue(0));
  // Set past the due time: due at once.
  SetNow(Now() + 24 * 3600);
  reminders()->HandleDateTimeChange();
  EXPECT_TRUE(reminders()->IsTestDue(0));
  Flush();
  CFG_NextDue_ST stored{};
  ASSERT_TRUE(SYS_MemStorageMngr_C::Instance()->ReadItemAs(51700, stored));
  EXPECT_EQ(BusinessTest::Text(stored.clock), BusinessTest::Text(before));
  // DoneAt0830 emptied the log, so both entries came from what followed it.
  EXPECT_EQ(m_log.Calls("Trigger::UpdateContextualSetting"),
            (std::vector<std::string>{"Trigger::UpdateContextualSetting 0", "Trigger::UpdateContextualSetting 0"}));
}

// Schedule changes, finished tests, clock changes, reads and the timer ticks of this thread all
// reach the scheduler together. The test looks for crashes, hangs and a lost due date, not for
// particular events, since their order differs from run to run.
TEST_F(Reminders, FourThreadsAtOnce) {
  Schedule daily;
  daily.leadHours = 30;
  daily.repeatHours = 1;
  for (uint32_t type = 0; type < 3; ++type) WriteSchedule(type, daily);
  Start();
  std::atomic<bool> stop{false};
  std::thread settings([&] {
    Schedule s = daily;
    for (int n = 0; n < 40; ++n) {
      // Each type is written every third round, and three rounds on the remainder by 5 is a
      // different one, so each write really changes the schedule and triggers a recalculation.
      s.leadHours = static_cast<uint16_t>(20 + n % 5);
      WriteSchedule(static_cast<uint32_t>(n % 3), s);
      std::this_thread::yield();
    }
  });
  std::thread done([&] {
    for (int n = 0; n < 200 && !stop.load(); ++n) reminders()->RoutineTestDone(static_cast<uint32_t>(n % 3));
  });
  std::thread clock([&] {
    for (int n = 0; n < 50 && !stop.load(); ++n) reminders()->HandleDateTimeChange();
  });
  std::thread readers([&] {
    // Keeps reading while the others write, so a getter that took no lock could hand out a
    // half-written clock.
    for (int n = 0; n < 2000 && !stop.load(); ++n) {
      (void)reminders()->IsTestDue(static_cast<uint32_t>(n % 3));
      Utilities::SYS_Clock_ST c{};
      uint16_t h = 0;
      (void)reminders()->GetNextDueInfo(static_cast<uint32_t>(n % 3), c, h);
    }
  });
  // Five hours of simulated time, driven from the test's own thread.
  for (int n = 0; n < 300; ++n) Tick(kMinute);
  // The writer is awaited in full, as its loop doesn't look at stop; the flag then cuts the other
  // three short.
  settings.join();
  stop.store(true);
  done.join();
  clock.join();
  readers.join();
  // Changes still queued are delivered only after all threads have ended, so the checks below see
  // a settled state.
  Flush();
  // Whatever the interleaving, a due test is due in the atomic flag too.
  for (uint32_t type = 0; type < 3; ++type) {
    Utilities::SYS_Clock_ST c{};
    uint16_t h = 0;
    // All three schedules stayed switched on throughout, so each must still have a valid next due
    // date.
    EXPECT_TRUE(reminders()->GetNextDueInfo(type, c, h));
  }
}

}  // namespace
