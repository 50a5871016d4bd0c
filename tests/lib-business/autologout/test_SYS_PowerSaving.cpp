// Power saving on its weekly schedule and the backlight's operating time, with the
// clock and ticks driven by the test. The power-off steps run through the system's own
// seams below the sandbox root: the GPIO driver's recording backend, the sysfs files
// and the command lines at the recording command service on the test bus.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "AutoFixture.h"
#include "DbusTestBus.h"
#include "Hold.h"
#include "RecordingSystemServices.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/standby/SYS_BacklightTimeMngr.h"
#include "balance/system/standby/SYS_PowerSavingMode.h"
#include "system/SYS_Path.h"

using namespace BalanceBusiness;
using namespace AutoTest;
using ReminderTest::SecondsOf;

namespace {

constexpr unsigned kMinute = 60000;

// The system's own steps; only the USB answers and the pause are the test's.
class SandboxPort : public SYS_PowerOffPort_I {
 public:
  void Wait(unsigned ms) override { waits.push_back(ms); }
  bool IsMemoryStickConnected() override { return stick.load(); }
  bool IsUsbReadyForPowerSave() override { return ready.load(); }
  std::atomic<bool> stick{false};
  std::atomic<bool> ready{false};
  std::vector<unsigned> waits;  // the scheduler thread is the test's
};

TEST(PowerSaveMinutes, MinutesUntilTable) {
  struct Case {
    const char* name;
    uint32_t now;
    unsigned weekday;
    uint32_t target;
    uint8_t mask;
    uint32_t minutes;
  };
  const Case cases[] = {
      {"Monday only, just passed", 22 * 60 + 30, 0, 22 * 60, 0x01, 10050},
      {"later today", 10 * 60, 0, 22 * 60, 0x01, 720},
      {"the same minute is not later", 22 * 60, 0, 22 * 60, 0x01, 10080},
      {"Sunday night to Monday morning", 23 * 60, 6, 60, 0x01, 120},
      {"today's bit clear: next set day", 8 * 60, 2, 9 * 60, 0x10, 2 * 1440 + 60},
      {"every day, passed today", 12 * 60, 3, 6 * 60, 0x7F, 1080},
      {"no weekday: no schedule", 8 * 60, 0, 9 * 60, 0x00, 0},
      {"only bit 7 (no weekday)", 8 * 60, 0, 9 * 60, 0x80, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SYS_PowerSavingMode_C::MinutesUntil(c.now, c.weekday, c.target, c.mask), c.minutes) << c.name;
}

class PowerSaving : public AutoFixture {
 protected:
  void SetUp() override {
    AutoFixture::SetUp();
    if (HasFatalFailure()) return;
    SYS_PowerSavingMode_C::SetPowerOffPort(&m_port);
    State(SYS_STATE_WORKING);
  }
  void TearDown() override {
    SYS_PowerSavingMode_C::Uninit();
    SYS_PowerSavingMode_C::SetPowerOffPort(nullptr);
    AutoFixture::TearDown();
  }
  static SYS_PowerSavingMode_C* saving() { return SYS_PowerSavingMode_C::Instance(); }
  // Power saving on, from start to end on the days of mask.
  void Schedule(uint8_t startHour, uint8_t startMinute, uint8_t endHour, uint8_t endMinute, uint8_t mask) {
    WriteBytes(60027, {{2, 1}, {3, endHour}, {4, endMinute}, {7, startHour}, {8, startMinute}, {11, mask}});
    Flush();
  }
  // 2026-12-14 is a Monday.
  void SetMonday(uint8_t hour, uint8_t minute) { SetNow(SecondsOf(2026, 12, 14, hour, minute)); }

  SandboxPort m_port;
};

TEST_F(PowerSaving, TheStartTimeIsAnnouncedWhenDue) {
  SetMonday(21, 58);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  EXPECT_EQ(saving()->GetCounter(), 2u);
  ASSERT_TRUE(saving()->IsScheduleRunning());
  Tick(kMinute);
  EXPECT_EQ(saving()->GetPhase(), SYS_PowerSavingMode_C::kWaitStart);
  EXPECT_EQ(Count(654), 0u);
  Tick(kMinute);
  EXPECT_EQ(saving()->GetPhase(), SYS_PowerSavingMode_C::kAnnounced);
  EXPECT_EQ(Count(654), 1u);
  EXPECT_FALSE(saving()->IsScheduleRunning());
  // The user interface declines: the schedule starts over for next week.
  saving()->ResetPowerSaveMode();
  EXPECT_EQ(saving()->GetPhase(), SYS_PowerSavingMode_C::kWaitStart);
  EXPECT_EQ(saving()->GetCounter(), 10080u);
}

TEST_F(PowerSaving, AStartTimeJumpedOverIsDueToo) {
  SetMonday(21, 59);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  ASSERT_EQ(saving()->GetCounter(), 1u);
  SetNow(Now() + 120);  // the clock was set forward past the start
  Tick(kMinute);
  EXPECT_EQ(Count(654), 1u);
}

TEST_F(PowerSaving, NoScheduleWithoutAWeekday) {
  SetMonday(21, 0);
  Schedule(22, 0, 6, 0, 0x00);
  saving()->Init();
  EXPECT_TRUE(saving()->IsEnabled());
  EXPECT_EQ(saving()->GetCounter(), 0u);
  EXPECT_FALSE(saving()->IsScheduleRunning());
}

TEST_F(PowerSaving, AStickThatStaysBusyCancelsPowerSaving) {
  SetMonday(22, 0);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  m_port.stick = true;
  m_log.Clear();
  saving()->EnterPowerSave();
  EXPECT_EQ(Count(662), 1u);
  Ticks(500, 19);
  EXPECT_EQ(Count(663), 0u);
  Tick(500);
  EXPECT_EQ(Count(663), 1u);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  EXPECT_EQ(m_log.Calls("EnableAuto"), (std::vector<std::string>{"EnableAutoSleep", "EnableAutoLogout"}));
  Ticks(500, 5);
  EXPECT_EQ(Count(663), 1u);  // the wait has stopped
}

TEST_F(PowerSaving, NotEnteredWithAnErrorOrTwice) {
  SetMonday(22, 0);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  State(SYS_STATE_ERROR);
  saving()->EnterPowerSave();
  EXPECT_EQ(Count(662), 0u);
  SYS_PowerSavingMode_C::Uninit();
  saving()->EnterPowerSave();  // before Init: nothing
  EXPECT_EQ(Count(662), 0u);
}

class PowerOff : public PowerSaving {
 protected:
  void SetUp() override {
    PowerSaving::SetUp();
    if (HasFatalFailure()) return;
    for (const char* chip : {"gpiochip0", "gpiochip1", "gpiochip2", "gpiochip4"})
      m_root->writeFile(std::string("/dev/") + chip, "");
    m_root->writeFile("/sys/class/backlight/backlight/brightness", "7");
    m_root->writeFile("/sys/class/graphics/fb0/blank", "0");
  }
  std::string Gpio(const char* chip) { return m_root->readFile(std::string("/run/gpio/") + chip + ".log"); }

  TestSupport::DbusTestBus m_bus;
  TestSupport::RecordingVukoSystemService m_service{m_bus};
};

TEST_F(PowerOff, ReadyUsbEntersStateFourAndSwitchesEverythingOff) {
  SetMonday(22, 0);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  m_port.stick = true;
  m_port.ready = true;
  saving()->EnterPowerSave();
  Tick(500);
  ASSERT_EQ(State(), SYS_STATE_POWERSAVE);
  EXPECT_EQ(saving()->GetPhase(), SYS_PowerSavingMode_C::kSaving);
  EXPECT_EQ(saving()->GetCounter(), 7u * 1440 - 16 * 60);  // next Monday 06:00
  EXPECT_EQ(m_root->readFile("/sys/class/backlight/backlight/brightness"), "0");
  EXPECT_EQ(m_root->readFile("/sys/class/graphics/fb0/blank"), "1");
  EXPECT_EQ(m_port.waits, std::vector<unsigned>{500});
  EXPECT_EQ(Gpio("gpiochip2"), "4 0\n");
  EXPECT_EQ(Gpio("gpiochip1"), "16 1\n15 0\n");
  EXPECT_EQ(Gpio("gpiochip4"), "0 1\n1 0\n5 0\n");
  EXPECT_EQ(Gpio("gpiochip0"), "1 1\n");
  // The state's own change may switch the LED off too: the step's call must be there.
  const std::vector<std::string> led = m_log.Calls("LedSetEnabled");
  ASSERT_FALSE(led.empty());
  EXPECT_EQ(led.back(), "LedSetEnabled 0");
  const std::string root = Utilities::root_folder();
  EXPECT_EQ(m_service.commands(),
            (std::vector<std::string>{
                "echo 'ci_hdrc.0' > '" + root + "/sys/bus/platform/drivers/ci_hdrc/unbind'",
                "echo 'ci_hdrc.1' > '" + root + "/sys/bus/platform/drivers/ci_hdrc/unbind'",
                "ip link set 'end0' down",
                "echo 'powersave' > '" + root + "/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor'",
            }));
  // The end time restarts the balance.
  EXPECT_TRUE(m_log.Calls("restartBalance_PowerSave").empty());
  SetNow(SecondsOf(2026, 12, 21, 5, 57));
  Ticks(kMinute, 2);  // 2 and 1 minutes left
  EXPECT_TRUE(m_log.Calls("restartBalance_PowerSave").empty());
  Tick(kMinute);
  EXPECT_EQ(m_log.Calls("restartBalance_PowerSave").size(), 1u);
}

// A user-data write still waiting behind the message thread reaches the store before
// state 4, in which the store takes no more writes.
TEST_F(PowerOff, PendingUserDataIsWrittenBeforeStateFour) {
  SetMonday(22, 0);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  m_port.stick = true;
  m_port.ready = true;
  saving()->EnterPowerSave();
  // The message thread held in a key event of the stand-in application.
  SYS_ApplicationPort_I* const application = SYS_BusinessPorts::Application();
  SYS_BusinessPorts::SetApplication(&m_standIns);
  auto hold = std::make_unique<BusinessTest::Hold>(m_standIns);
  WriteBytes(60240, {{16, 0x5A}});  // queued behind the held thread
  std::thread entering([this] { Tick(500); });
  // Held, the write cannot land: state 4 must wait for it.
  bool enteredEarly = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (!enteredEarly && std::chrono::steady_clock::now() < end) {
    enteredEarly = State() == SYS_STATE_POWERSAVE;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  hold.reset();
  entering.join();
  SYS_BusinessPorts::SetApplication(application);
  EXPECT_FALSE(enteredEarly) << "state 4 came with a user-data write still waiting";
  ASSERT_EQ(State(), SYS_STATE_POWERSAVE);
  State(SYS_STATE_WORKING);
  auto stored = std::make_unique<BALTypes>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(60240, stored.get()), 1);
  EXPECT_EQ(stored->bytes[16], 0x5A);
}

TEST_F(PowerOff, AMissingSysfsFileDoesNotStopTheSteps) {
  SetMonday(22, 0);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  std::remove(m_root->path("/sys/class/graphics/fb0/blank").c_str());
  saving()->EnterPowerSave();
  Tick(2000);  // no stick: the 2 s delay
  ASSERT_EQ(State(), SYS_STATE_POWERSAVE);
  EXPECT_FALSE(Utilities::exists(m_root->path("/sys/class/graphics/fb0/blank")));
  EXPECT_EQ(Gpio("gpiochip0"), "1 1\n");
  EXPECT_EQ(m_service.commands().size(), 4u);
}

// The power key with scheduled power saving off: refused while the service tool is
// connected, else announced at once and entered after its 2 s delay without a stick.
TEST_F(PowerOff, ThePowerKeyEntersAfterItsDelayUnlessTheServiceToolIsConnected) {
  SetMonday(10, 0);
  saving()->Init();
  ASSERT_FALSE(saving()->IsEnabled());
  auto* pive = MAN_PIVEConnection_C::Instance();
  pive->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  saving()->EnterPowerSaveByKey();
  Tick(2000);
  EXPECT_EQ(Count(662), 0u);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  pive->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
  m_log.Clear();
  saving()->EnterPowerSaveByKey();
  EXPECT_EQ(Count(662), 1u);
  EXPECT_TRUE(m_log.Calls("DisableAuto").empty()) << "nothing scheduled: standby and logout are left alone";
  Tick(1000);
  EXPECT_EQ(State(), SYS_STATE_WORKING);
  Tick(1000);
  ASSERT_EQ(State(), SYS_STATE_POWERSAVE);
  EXPECT_EQ(m_service.commands().size(), 4u);
}

// With the schedule on, the power key first stops standby and logout, then goes the
// scheduled way: the phase runs to the end time.
TEST_F(PowerOff, WithTheScheduleOnThePowerKeyStopsStandbyAndLogoutFirst) {
  SetMonday(10, 0);
  Schedule(22, 0, 6, 0, 0x01);
  saving()->Init();
  m_log.Clear();
  saving()->EnterPowerSaveByKey();
  EXPECT_EQ(m_log.Calls("DisableAuto"), (std::vector<std::string>{"DisableAutoSleep", "DisableAutoLogout"}));
  EXPECT_EQ(Count(662), 1u);
  Tick(2000);
  ASSERT_EQ(State(), SYS_STATE_POWERSAVE);
  EXPECT_EQ(saving()->GetPhase(), SYS_PowerSavingMode_C::kSaving);
  EXPECT_EQ(saving()->GetCounter(), 7u * 1440 - 4 * 60);  // the next Monday 06:00
}

class Backlight : public AutoFixture {
 protected:
  void SetUp() override {
    AutoFixture::SetUp();
    if (HasFatalFailure()) return;
    SYS_BacklightTimeMngr_C::SetClock([this] { return m_seconds.load(); });
  }
  void TearDown() override {
    SYS_BacklightTimeMngr_C::Uninit();
    SYS_BacklightTimeMngr_C::SetClock({});
    AutoFixture::TearDown();
  }
  static uint32_t Stored(uint16_t* status = nullptr) {
    uint32_t seconds = 0;
    const uint16_t read = SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(11021, &seconds, 0, "m0");
    if (status) *status = read;
    return seconds;
  }
  static SYS_BacklightTimeMngr_C* backlight() { return SYS_BacklightTimeMngr_C::Instance(); }
  std::atomic<int64_t> m_seconds{1000};
};

TEST_F(Backlight, TenMinutesOnAddSixHundredSeconds) {
  // A fresh store has no item yet: it counts from 0.
  uint16_t status = 0;
  const uint32_t start = Stored(&status);
  ASSERT_EQ(status, 10u);
  ASSERT_EQ(start, 0u);
  backlight()->OperatingTimeBacklightOn();
  m_seconds += 600;
  Tick(SYS_BacklightTimeMngr_C::kUpdateMs);
  EXPECT_EQ(Stored(), start + 600);
  m_seconds += 30;
  backlight()->OperatingTimeBacklightOff();
  EXPECT_EQ(Stored(), start + 630);
  // Off again and on again change nothing by themselves.
  backlight()->OperatingTimeBacklightOff();
  m_seconds += 100;
  backlight()->OperatingTimeBacklightOn();
  backlight()->OperatingTimeBacklightOn();
  EXPECT_EQ(Stored(), start + 630);
  // A clock that has not moved adds nothing.
  backlight()->OperatingTimeToDataLibray();
  EXPECT_EQ(Stored(), start + 630);
}

// The screen's brightness drives the count: on at the peripherals' start, off at a
// brightness of 0 and at their end.
TEST_F(Backlight, TheScreenBrightnessStartsAndStopsTheCount) {
  auto* peripherals = SYS_PeripheralMngr_C::Instance();
  peripherals->Init();
  EXPECT_EQ(backlight()->GetStatus(), SYS_BacklightTimeMngr_C::kOn);
  m_seconds += 40;
  ASSERT_TRUE(peripherals->SetScreenBrightness(0));
  EXPECT_EQ(backlight()->GetStatus(), SYS_BacklightTimeMngr_C::kOff);
  EXPECT_EQ(Stored(), 40u);
  m_seconds += 500;  // dark: not counted
  ASSERT_TRUE(peripherals->SetScreenBrightness(2));
  EXPECT_EQ(backlight()->GetStatus(), SYS_BacklightTimeMngr_C::kOn);
  m_seconds += 5;
  peripherals->Uninit();
  EXPECT_EQ(backlight()->GetStatus(), SYS_BacklightTimeMngr_C::kOff);
  EXPECT_EQ(Stored(), 45u);
}

}  // namespace
