/*
 * Runs the connection manager on a platform without real devices, on top of the base fixture.
 * SetUp installs that platform once the base is up, and TearDown withdraws it and destroys the
 * manager before the base goes down. The static helpers act on the business singletons, so they
 * may be used only between the two. Those that assert end only themselves on failure, and the
 * caller goes on.
 */
#pragma once
// The reminder fixture (simulated clock, ticks from the test) with helpers for the
// rest managers: settings bytes, the working state, a weight on the pan, and host
// connections of a chosen logical type.

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReminderFixture.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace AutoTest {

// Hands out ids 1, 2, ... and opens everything.
class Connections : public BalanceBusiness::SYS_ConnectionPlatform_I {
 public:
  int AddDevice(PlatformCore::QZ_DEVICE_Type_E, const std::string&,
                const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>&) override {
    return ++m_last;
  }
  bool openDevice(int, PlatformCore::QZ_DEVICE_EOL_E, SecurityCore::CMD_CommandSet_E) override { return true; }
  bool closeDevice(int) override { return true; }

 private:
  int m_last{0};
};

class AutoFixture : public ReminderTest::ReminderFixture {
 protected:
  void SetUp() override {
    ReminderFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here.
    if (HasFatalFailure()) return;
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->SetPlatform(&m_connections);
  }
  void TearDown() override {
    // The platform is a member of this fixture, so the manager must drop the pointer before the
    // fixture dies.
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->SetPlatform(nullptr);
    BalanceBusiness::SYS_ConnectionMngr_C::DestroyInstance();
    ReminderFixture::TearDown();
  }
  static void WriteBytes(uint16_t id, const std::vector<std::pair<size_t, uint8_t>>& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    // The result of the read is ignored, so after a failed one the unpatched bytes are zero
    // instead of undefined.
    std::memset(value->bytes, 0, sizeof value->bytes);
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    // The pair {0, 5} sets byte 0 to 5 and keeps the rest. Offsets must lie inside the array.
    for (const auto& [offset, byte] : bytes) value->bytes[offset] = byte;
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }
  static void State(BalanceBusiness::SYS_SystemState_E state) {
    ASSERT_TRUE(BalanceBusiness::SYS_StateMachine_C::Instance()->ChangeSystemState(state));
  }
  static uint32_t State() { return BalanceBusiness::SYS_StateMachine_C::Instance()->GetSystemState(); }
  static int Connection(PlatformCore::QZ_DEVICE_LogicalType_E logical) {
    return BalanceBusiness::SYS_ConnectionMngr_C::Instance()->createConnection(
        PlatformCore::QZ_DEVICE_TYPE_NETWORK, "c" + std::to_string(logical), logical, nullptr);
  }
  static Utilities::WP_WEIGHT_tWeight Weight(double gross, double net) {
    Utilities::WP_WEIGHT_tWeight weight{};
    weight.grossWeight = gross;
    weight.netWeight = net;
    return weight;
  }

  Connections m_connections;
};

}  // namespace AutoTest
