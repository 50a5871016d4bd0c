#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/utils/UTL_DataOwner.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

class Peripherals : public StateFixture {
 protected:
  // Writes 60024 with the given bytes (offset, value) over zeros.
  static void Settings(std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    for (const auto& [at, byte] : bytes) value->bytes[at] = byte;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(SYS_PeripheralMngr_C::kSettings, value.get()), 1);
  }
  static SYS_PeripheralMngr_C* peripherals() { return SYS_PeripheralMngr_C::Instance(); }
};

TEST_F(Peripherals, StatusLightAtStartFollowsModeAndSettings) {
  const struct {
    const char* name;
    int mode;
    uint8_t lightOn;   // byte 11
    uint8_t greenOff;  // byte 13 (within the word of bytes 12 to 15)
    const char* enabled;
    const char* green;
  } cases[] = {
      {"user mode, light on", 0, 1, 0, "LedSetEnabled 1", "LedSetGreenEnabled 1"},
      {"user mode, light off", 0, 0, 0, "LedSetEnabled 0", "LedSetGreenEnabled 1"},
      {"user mode, green off", 0, 1, 1, "LedSetEnabled 1", "LedSetGreenEnabled 0"},
      {"production mode ignores the bytes", 1, 0, 1, "LedSetEnabled 1", "LedSetGreenEnabled 1"},
      {"service mode ignores the bytes", 2, 0, 1, "LedSetEnabled 1", "LedSetGreenEnabled 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetMode(c.mode);
    Settings({{0, 7}, {4, 2}, {11, c.lightOn}, {13, c.greenOff}, {16, 4}});
    m_log.Clear();
    peripherals()->Init();
    EXPECT_EQ(m_log.Calls(),
              (std::vector<std::string>{"BacklightSetBrightness 7", "BuzzerInit 2", "LedOpen", "LedSetBrightness 4",
                                        c.enabled, c.green, "LedSetColor 3 0", "CoolingOpen",
                                        "CoolingSetPeltierKind 30", "CoolingStart 30 0"}));
  }
}

TEST_F(Peripherals, WeighingChamberLightStartsWithItsLevelWhenOn) {
  // 11112 and 50028 hold their factory values (30).
  Settings({{1, 6}, {2, 1}});
  m_log.Clear();
  peripherals()->Init();
  EXPECT_EQ(m_log.Calls("CoolingStart"), std::vector<std::string>{"CoolingStart 30 6"});
  Settings({{1, 6}, {2, 0}});
  m_log.Clear();
  peripherals()->Init();
  EXPECT_EQ(m_log.Calls("CoolingStart"), std::vector<std::string>{"CoolingStart 30 0"});
}

TEST_F(Peripherals, BeepsFollowTheirSwitchesAndTheTestBeepAlways) {
  Settings({{8, 1}, {9, 0}, {10, 0}});
  peripherals()->Init();
  m_log.Clear();
  EXPECT_TRUE(peripherals()->beepOnStability());
  EXPECT_FALSE(peripherals()->beepOnFeedback());
  EXPECT_FALSE(peripherals()->beepOnKey());
  EXPECT_TRUE(peripherals()->beepOnTest());
  EXPECT_EQ(m_log.Calls(), (std::vector<std::string>{"BeepOnStability", "BeepOnKey"}));
  // A changed item refreshes the copy once written (the write-behind delivers it).
  Settings({{10, 1}});
  peripherals()->On_NVDataChange(SYS_PeripheralMngr_C::kSettings);
  m_log.Clear();
  EXPECT_TRUE(peripherals()->beepOnKey());
  EXPECT_FALSE(peripherals()->beepOnStability());
  // Brightness and volume wait for the next start.
  EXPECT_TRUE(m_log.Calls("BacklightSetBrightness").empty());
  EXPECT_TRUE(m_log.Calls("BuzzerInit").empty());
}

TEST_F(Peripherals, OscillationOnlyFromTypeTwo) {
  peripherals()->Init();
  peripherals()->ShowSolidLight(0);
  m_log.Clear();
  peripherals()->ShowOscillatingLight();
  EXPECT_TRUE(m_log.Calls().empty());

  peripherals()->ShowSolidLight(2);
  peripherals()->ShowOscillatingLight();
  // Type 3 keeps the oscillation; type 1 ends it.
  peripherals()->ShowSolidLight(3);
  peripherals()->ShowSolidLight(1);
  peripherals()->StopOscillatingLight();
  EXPECT_EQ(m_log.Calls(),
            (std::vector<std::string>{"LedSetColor 3 0", "LedSetColor 3 1", "LedSetColor 2 0", "LedSetColor 2 0"}));
}

TEST_F(Peripherals, DriverFailuresAreLogged) {
  m_drivers.answer.store(false);
  const std::string log = Captured([] { SYS_PeripheralMngr_C::Instance()->Init(); });
  EXPECT_NE(log.find("Initialize backlight error"), std::string::npos);
  EXPECT_NE(log.find("Initialize beep volume error"), std::string::npos);
  EXPECT_NE(log.find("Initialize status light error"), std::string::npos);
  EXPECT_NE(log.find("Initialize weighing chamber error"), std::string::npos);
}

// The drivers of the fixture, with a Bluetooth scan list of its own.
class ScanDrivers final : public FakeDrivers {
 public:
  using FakeDrivers::FakeDrivers;
  bool BluetoothAvailableDevices(std::vector<BluetoothDevice_Infor_T>& devices) override {
    devices.insert(devices.end(), found.begin(), found.end());
    return answer.load();
  }
  std::vector<BluetoothDevice_Infor_T> found;
};

TEST_F(Peripherals, TheFoundBluetoothDevicesReplaceTheListInTheDriversOrderAndAFailureLeavesNone) {
  ScanDrivers drivers{m_log};
  drivers.found = {{"B", "00:00:00:00:00:02"}, {"", "00:00:00:00:00:01"}};
  SYS_PeripheralMngr_C::SetDrivers(&drivers);
  std::vector<BluetoothDevice_Infor_T> list{{"stale", "00:00:00:00:00:09"}};
  ASSERT_TRUE(peripherals()->GetAvailableBluetoothDevices(list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "B");
  EXPECT_EQ(list[1].name, "");
  EXPECT_EQ(list[1].address, "00:00:00:00:00:01");

  drivers.answer.store(false);
  const std::string log = Captured([&] { EXPECT_FALSE(peripherals()->GetAvailableBluetoothDevices(list)); });
  EXPECT_TRUE(list.empty()) << "nothing half-read is listed";
  EXPECT_NE(log.find("get available bluetooth devices error"), std::string::npos);
  SYS_PeripheralMngr_C::SetDrivers(&m_drivers);
}

}  // namespace
