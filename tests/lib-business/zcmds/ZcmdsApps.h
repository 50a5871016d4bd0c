#pragma once
// A stand-in application of any type for the application and procedure commands:
// processing, pause and results set by the test, and host starts (setCommandId)
// recorded. Stands in for the external adjustment the adjustment commands start.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace ZcmdsTest {

struct FakeState {
  std::atomic<bool> processing{false};
  std::atomic<bool> paused{false};
  std::atomic<uint32_t> results{0};
  std::mutex mutex;
  std::vector<std::string> calls;  // setCommandId, Init and events, in order
  void Clear() {
    processing = false;
    paused = false;
    results = 0;
    std::lock_guard<std::mutex> lock(mutex);
    calls.clear();
  }
  void Note(const std::string& call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(call);
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }
};

inline FakeState& Fake() {
  static FakeState state;
  return state;
}

class FakeApplication final : public BalanceBusiness::APP_UserApplBase_C {
 public:
  explicit FakeApplication(BalanceBusiness::APP_ApplicationType_E type) : m_type(type) {}
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override { return m_type; }
  bool IsProcessing() override { return Fake().processing.load(); }
  bool IsPaused() override { return Fake().paused.load(); }
  uint32_t getApplicationResultCounter() override { return Fake().results.load(); }
  void Init(BalanceBusiness::APP_StartMode_E mode) override {
    APP_UserApplBase_C::Init(mode);
    Fake().Note("Init " + std::to_string(static_cast<int>(mode)));
  }
  void setCommandId(int connection, const std::string& command) override {
    Entry entry(*this);
    Fake().Note("setCommandId " + std::to_string(connection) + " " + command);
  }
  void ExecuteProcessingEvent(BalanceBusiness::APP_OperationEvent_E event) override {
    Entry entry(*this);
    Fake().Note("event " + std::to_string(static_cast<int>(event)));
  }

 private:
  const BalanceBusiness::APP_ApplicationType_E m_type;
};

inline bool InstallFakes(std::initializer_list<BalanceBusiness::APP_ApplicationType_E> types) {
  using namespace BalanceBusiness;
  for (const auto type : types) {
    if (!APP_ApplicationProvider_C::SetFactory(type, [type] { return std::make_shared<FakeApplication>(type); }))
      return false;
  }
  return true;
}

// The application of that type runs; false when it did not start.
inline bool Run(BalanceBusiness::APP_ApplicationType_E type) {
  auto* manager = BalanceBusiness::APP_ApplicationManager_C::Instance();
  manager->ActivateApplication(type, BalanceBusiness::APP_START_NORMAL);
  auto current = manager->CurrentApplication();
  return current && current->GetApplicationType() == type;
}

}  // namespace ZcmdsTest
