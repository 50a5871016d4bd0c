#pragma once
// The state fixture with the business weight manager and the balance procedure manager
// initialised on the platform managers (no module: the state words and the weights are
// handed in by the test on its own thread), the timer scheduler running, and a
// procedure observer that notes what it is told.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"

namespace WeightsTest {

// A weight record as the platform hands it on: gross = net + tare, status 5.
Utilities::WP_WEIGHT_tWeight Weight(double net, bool stable, uint32_t status = 5, double tare = 0);

class ProcedureObserver : public BalanceBusiness::SYS_BalanceProcedureObserver_I {
 public:
  // A call still under way on another thread ends before the observer goes.
  ~ProcedureObserver() override {
    BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->StopBalanceProcedureObserver(this);
  }
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override {
    Note("start " + std::to_string(type));
  }
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 BalanceBusiness::SYS_BalanceProcedureState_E status) override {
    Note("finish " + std::to_string(type) + " " + std::to_string(status));
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  // Waits (20 s at most) until the call was noted.
  bool WaitFor(const std::string& call);

 private:
  void Note(const std::string& call) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_calls.push_back(call);
    }
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_calls;
};

class WeightsFixture : public BusinessTest::StateFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // One state word of the module (kind in the high byte), on the test's thread.
  static void Word(int kind, int value);
  // Hands a weight through the platform weight manager, on the test's thread.
  static void Deliver(const Utilities::WP_WEIGHT_tWeight& weight);
  // The weight-request time-out of the module's parameters, in seconds.
  static void SetRequestTimeout(uint16_t seconds);

  BalanceBusiness::SYS_WeightMngr_C* weights() { return BalanceBusiness::SYS_WeightMngr_C::Instance(); }
  BalanceBusiness::SYS_BalanceProcedureMngr_C* procedures() {
    return BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance();
  }
};

}  // namespace WeightsTest
