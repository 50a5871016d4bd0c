/*
 * Prepares a simulated balance on which the automatic adjustment may run, and gives the tests the
 * means to provoke and observe it. SetUp fills parameters and settings first, then starts the
 * weight manager and feeds it one weight, so a trigger initialised later finds a complete state.
 * The helpers write raw bytes into the store, feed weights, drive timer ticks and read starts back
 * from the call log. TearDown keeps a strict order: pending messages, then the trigger, then the
 * weight and connection managers.
 */
#include "TriggerFixture.h"

#include <cstring>
#include <memory>

#include "WeighingFixture.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

using namespace BalanceBusiness;

namespace TriggerTest {

void TriggerFixture::SetUp() {
  ReminderFixture::SetUp();
  // A fatal failure in the base SetUp returns only from that function, so it has to be checked
  // here before going on.
  if (HasFatalFailure()) return;
  // Internal adjustment selectable (capability bit 1 and a built-in weight, which is
  // also the preload limit here) and the automatic function permitted (bit 2).
  const uint16_t capability = 0x6;
  const float builtIn = 100.0f;
  TestSupport::PutSimple(344, 0, &capability, 2);
  TestSupport::PutSimple(943, 0, &builtIn, 4);
  for (uint16_t ident : {344, 943, 947, 948}) PlatformCore::WP_DataParameterMngr_C::SetParameterValid(ident, true);
  SetParameters(0, 0, 1.5f);
  WriteByte(61156, 1);
  SetRestriction(0, 0);
  // Feed reports 22.0 by default. With 100.0 as the last success the temperature trigger stays
  // quiet until a test stores another value.
  SetLastSuccessTemperature(100.0);
  SYS_WeightMngr_C::Instance()->Init();
  Feed(10.0);
  // The manager gets a pointer to a fixture member, which is why TearDown sets it back to null
  // before the fixture goes.
  SYS_ConnectionMngr_C::Instance()->SetPlatform(&m_connections);
}

void TriggerFixture::TearDown() {
  // A setting written by the test may still be on its way to the trigger through the
  // message thread: it must arrive before the trigger goes.
  (void)BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush();
  SYS_InternalAdjustmentTrigger_C::Uninit();
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
  SYS_WeightMngr_C::Instance()->Release();
  SYS_ConnectionMngr_C::Instance()->SetPlatform(nullptr);
  SYS_ConnectionMngr_C::DestroyInstance();
  ReminderFixture::TearDown();
}

void TriggerFixture::SetParameters(uint16_t seriesCount, uint16_t seriesHours, float threshold) {
  TestSupport::PutSimple(947, 0, &seriesCount, 2);
  TestSupport::PutSimple(947, 2, &seriesHours, 2);
  TestSupport::PutSimple(948, 0, &threshold, 4);
}

void TriggerFixture::WritePlan(const Plan& plan) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  (void)UTL_DataOwner_C::Instance()->GetUserData(61116, *value, len);
  // The record was read first so that the write below changes the plan's bytes and keeps the
  // others.
  uint8_t* at = value->bytes + 189;
  at[0] = plan.planning;
  at[1] = plan.temperature;
  at[2] = plan.leveling;
  at[3] = plan.series;
  at[4] = plan.schedule;
  for (size_t n = 0; n < plan.entries.size(); ++n) {
    // An entry takes five bytes, of which three are set and two stay zero. Entry 2 starts at
    // offset 15 and ends at 19, right before the weekday mask at 20, which is byte 209.
    uint8_t* entry = at + 5 + n * 5;
    std::memset(entry, 0, 5);
    entry[0] = plan.entries[n].on;
    entry[1] = plan.entries[n].hour;
    entry[2] = plan.entries[n].minute;
  }
  at[20] = plan.weekdays;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(61116, value.get()), 1);
}

void TriggerFixture::SetLastSuccessTemperature(double temperature) {
  ASSERT_TRUE(UTL_DataOwner_C::Instance()->SetUserDataAs(61157, temperature));
}

void TriggerFixture::SetRestriction(uint8_t on, uint8_t warnOnly) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  value->bytes[0] = on;
  value->bytes[1] = warnOnly;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60123, value.get()), 1);
}

void TriggerFixture::Feed(double gross, uint32_t status, double temperature) {
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.rawValue = gross;
  weight.temperature = temperature;
  weight.grossWeight = gross;
  weight.netWeight = gross;
  weight.stable = 1;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  weight.statusAlt = status;
  PlatformCore::WP_WeightMngr_C::Instance()->DeliverWeight(weight);
}

int TriggerFixture::Connection(PlatformCore::QZ_DEVICE_LogicalType_E logical) {
  return SYS_ConnectionMngr_C::Instance()->createConnection(PlatformCore::QZ_DEVICE_TYPE_SERIAL,
                                                            "node" + std::to_string(logical), logical, nullptr);
}

std::vector<uint32_t> TriggerFixture::Starts() {
  std::vector<uint32_t> modes;
  // The prefix is 26 characters long with its blank, so "TriggeredAdjustment::Init 7" gives 7.
  for (const std::string& call : m_log.Calls("TriggeredAdjustment::Init "))
    modes.push_back(static_cast<uint32_t>(std::stoul(call.substr(26))));
  return modes;
}

// Ticks before it looks, so a status that already holds gives 1. Zero therefore means that the
// limit passed without the status.
unsigned TriggerFixture::SecondsUntil(uint32_t status, unsigned limit) {
  for (unsigned n = 1; n <= limit; ++n) {
    Seconds(1);
    if (Status() == status) return n;
  }
  return 0;
}

unsigned TriggerFixture::MinutesUntil(uint32_t status, unsigned limit) {
  for (unsigned n = 1; n <= limit; ++n) {
    Minutes(1);
    if (Status() == status) return n;
  }
  return 0;
}

}  // namespace TriggerTest
