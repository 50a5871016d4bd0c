#include "WeightsFixture.h"

#include <chrono>

#include "WeighingFixture.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace WeightsTest {

Utilities::WP_WEIGHT_tWeight Weight(double net, bool stable, uint32_t status, double tare) {
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.rawValue = net + tare;
  weight.temperature = 22.0;
  weight.grossWeight = net + tare;
  weight.netWeight = net;
  weight.tareWeight = tare;
  weight.tareMode = tare != 0 ? 1 : 0;
  weight.stable = stable ? 1 : 0;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  weight.statusAlt = status;
  return weight;
}

bool ProcedureObserver::WaitFor(const std::string& call) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
    for (const auto& c : m_calls)
      if (c == call) return true;
    return false;
  });
}

void WeightsFixture::SetUp() {
  StateFixture::SetUp();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(PlatformCore::SYS_TimerScheduler_C::Instance()->Init());
  SetRequestTimeout(30);
  weights()->Init();
  procedures()->Init();
}

void WeightsFixture::TearDown() {
  procedures()->Release();
  weights()->Release();
  PlatformCore::SYS_TimerScheduler_C::Release();
  PlatformCore::WP_WeightMngr_C::Instance()->SetAutoTareStatus(false);
  StateFixture::TearDown();
}

void WeightsFixture::Word(int kind, int value) {
  PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(static_cast<uint16_t>((kind << 8) | value));
}

void WeightsFixture::Deliver(const Utilities::WP_WEIGHT_tWeight& weight) {
  PlatformCore::WP_WeightMngr_C::Instance()->DeliverWeight(weight);
}

void WeightsFixture::SetRequestTimeout(uint16_t seconds) {
  // 41067 is not valid in the test balance: the time-out is the first element of 340.
  TestSupport::PutElement(340, 0, 0, &seconds, sizeof seconds);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(340, true);
  PlatformCore::WP_BalanceMngr_C::Instance()->InitializeTypeDefinitions();
}

}  // namespace WeightsTest
