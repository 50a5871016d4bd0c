#pragma once
// The reminder fixture (sandbox store, simulated clock, timer ticks from the test)
// with a balance that has a built-in weight and allows the automatic adjustment, the
// business weight manager fed by the test, a connection manager on a fake platform,
// and helpers that write the adjustment planning and drive the countdown.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ReminderFixture.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"

namespace TriggerTest {

// Bytes 189 to 209 of 61116.
struct Plan {
  struct Entry {
    uint8_t on{0};
    uint8_t hour{0};
    uint8_t minute{0};
  };
  uint8_t planning{1};
  uint8_t temperature{0};
  uint8_t leveling{0};
  uint8_t series{0};
  uint8_t schedule{0};
  std::array<Entry, 3> entries{};
  uint8_t weekdays{0x7F};
};

class FakeConnections : public BalanceBusiness::SYS_ConnectionPlatform_I {
 public:
  int AddDevice(PlatformCore::QZ_DEVICE_Type_E, const std::string&,
                const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>&) override {
    return ++m_lastId;
  }
  bool openDevice(int, PlatformCore::QZ_DEVICE_EOL_E, SecurityCore::CMD_CommandSet_E) override { return true; }
  bool closeDevice(int) override { return true; }

 private:
  int m_lastId{0};
};

class TriggerFixture : public ReminderTest::ReminderFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static BalanceBusiness::SYS_InternalAdjustmentTrigger_C* trigger() {
    return BalanceBusiness::SYS_InternalAdjustmentTrigger_C::Instance();
  }
  static uint32_t Status() { return trigger()->GetStatus(); }
  // Series count and hours, temperature threshold of the module's parameters.
  static void SetParameters(uint16_t seriesCount, uint16_t seriesHours, float threshold);
  static void WritePlan(const Plan& plan);
  static void SetLastSuccessTemperature(double temperature);
  // 60123: restriction on, warn only.
  static void SetRestriction(uint8_t on, uint8_t warnOnly);
  // A valid, stable weight through the platform weight manager.
  static void Feed(double gross, uint32_t status = 5, double temperature = 22.0);
  int Connection(PlatformCore::QZ_DEVICE_LogicalType_E logical);

  void Seconds(unsigned count) { Ticks(1000, count); }
  void Minutes(unsigned count) { Ticks(60000, count); }
  // The start modes the triggered adjustment was given, in order.
  std::vector<uint32_t> Starts();
  // Ticks of 1 s until the status is the one asked (at most limit ticks); the ticks.
  unsigned SecondsUntil(uint32_t status, unsigned limit);
  unsigned MinutesUntil(uint32_t status, unsigned limit);
  // From the start of a countdown: its 60 s and the tick that ends it.
  void RunOutCountdown() { Seconds(61); }

  FakeConnections m_connections;
};

}  // namespace TriggerTest
