#pragma once
// The triggered adjustment with its procedure steps answered by the test: each start
// is noted ("step 1 -1.000 -1.000") and accepted unless refusals are asked for.

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"

namespace TestSupport {

class BenchTriggeredAdjustment : public BalanceBusiness::APP_TriggerInternalAdjustment_C {
 public:
  std::vector<std::string> Steps() {
    std::lock_guard<std::mutex> lock(m_stepsMutex);
    return m_steps;
  }
  void Refuse(int count) { m_refusals.store(count); }
  std::atomic<bool> offered{true};

 protected:
  bool ExecuteStep(double limit1, double limit2, uint32_t process) override {
    char line[64];
    std::snprintf(line, sizeof line, "step %u %.3f %.3f", process, limit1, limit2);
    {
      std::lock_guard<std::mutex> lock(m_stepsMutex);
      m_steps.emplace_back(line);
    }
    if (m_refusals.load() > 0) {
      m_refusals.fetch_sub(1);
      return false;
    }
    return true;
  }
  bool PublishOffered() override { return offered.load(); }

 private:
  std::mutex m_stepsMutex;
  std::vector<std::string> m_steps;
  std::atomic<int> m_refusals{0};
};

}  // namespace TestSupport
