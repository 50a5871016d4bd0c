#pragma once
// An application of any type whose processing, pause and result counter the test
// sets, installed for the types the M and XM commands look at.

#include <atomic>
#include <cstdint>
#include <memory>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace McmdsTest {

struct StubState {
  std::atomic<bool> processing{false};
  std::atomic<bool> paused{false};
  std::atomic<uint32_t> results{0};
  void Clear() {
    processing = false;
    paused = false;
    results = 0;
  }
};

inline StubState& Stub() {
  static StubState state;
  return state;
}

class StubApplication final : public BalanceBusiness::APP_UserApplBase_C {
 public:
  explicit StubApplication(BalanceBusiness::APP_ApplicationType_E type) : m_type(type) {}
  BalanceBusiness::APP_ApplicationType_E GetApplicationType() const override { return m_type; }
  bool IsProcessing() override { return Stub().processing.load(); }
  bool IsPaused() override { return Stub().paused.load(); }
  uint32_t getApplicationResultCounter() override { return Stub().results.load(); }

 private:
  const BalanceBusiness::APP_ApplicationType_E m_type;
};

inline bool InstallStubApplications() {
  using namespace BalanceBusiness;
  for (const auto type :
       {APP_TYPE_WEIGHING, APP_TYPE_FORMULATION, APP_TYPE_DENSITY, APP_TYPE_SERVICE, APP_TYPE_SERVICE_TOOL_USER_MODE}) {
    if (!APP_ApplicationProvider_C::SetFactory(type, [type] { return std::make_shared<StubApplication>(type); }))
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

}  // namespace McmdsTest
