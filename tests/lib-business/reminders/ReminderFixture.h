#pragma once
// The state fixture with a simulated clock, the timer scheduler driven by the test
// (its thread never runs), a scripted application that notes the reminders' calls,
// and helpers that write schedules, test weights, profiles and the service date.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"

namespace ReminderTest {

// The application the reminders reach through the application port.
class ScriptedApplication : public BusinessTest::StandIns {
 public:
  void HandleScheduleDue() override {
    Note("HandleScheduleDue");
    if (pauseOnDue.load()) processing.store(false);
  }
  void On_TestWeightsDue(uint8_t index) override { Note("On_TestWeightsDue " + std::to_string(index)); }
  bool IsProcessing() override { return processing.load(); }
  std::vector<std::string> Notes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_notes;
  }
  std::atomic<bool> processing{false};
  std::atomic<bool> pauseOnDue{false};  // the slot ends the process, as a paused series does

 private:
  void Note(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notes.push_back(call);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_notes;
};

// Seconds since 1970 as the clock source's clock (no time zone).
Utilities::SYS_Clock_ST ClockAt(int64_t seconds);
int64_t SecondsOf(uint16_t year, uint8_t month, uint8_t day, uint8_t hour = 0, uint8_t minute = 0, uint8_t second = 0);

struct Schedule {
  uint8_t on{1};
  uint32_t frequency{0};
  uint8_t hour{8};
  uint8_t minute{30};
  uint32_t weekDayType{0};
  uint32_t occurrence{0};
  uint8_t mask{0x7F};
  uint16_t leadHours{0};
  uint16_t repeatHours{0};
};

class ReminderFixture : public BusinessTest::StateFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static BalanceBusiness::SYS_ReminderScheduler_C* reminders() {
    return BalanceBusiness::SYS_ReminderScheduler_C::Instance();
  }
  void SetNow(int64_t seconds) { m_now.store(seconds); }
  int64_t Now() const { return m_now.load(); }
  // Moves the clock on by ms and runs one tick of the timer scheduler with it.
  void Tick(unsigned ms);
  void Ticks(unsigned ms, unsigned count) {
    for (unsigned n = 0; n < count; ++n) Tick(ms);
  }
  // Lets the business message thread write behind and deliver the changes, then
  // write what the reminders wrote on being told.
  void Flush() {
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  }

  // Writes the schedule (and the two failure-handling settings) of a routine test.
  static void WriteSchedule(uint32_t type, const Schedule& schedule, uint8_t first = 0, uint8_t second = 0);
  static void WriteByte(uint16_t id, uint8_t value);
  static void WriteTestWeight(uint16_t index, bool inUse, int64_t dateSeconds);
  static void WriteProfile(uint16_t index, bool inUse, int64_t dateSeconds);
  static void WriteServiceDate(int64_t dateSeconds);

  // Balance events raised, as numbers, in order.
  std::vector<uint32_t> Events();
  std::vector<uint32_t> EventsIn(uint32_t first, uint32_t last);
  size_t Count(uint32_t event);

  ScriptedApplication m_application;
  std::atomic<int64_t> m_now{0};
};

}  // namespace ReminderTest
