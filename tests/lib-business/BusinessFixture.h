#pragma once
// A sandbox root with the non-volatile storage started, the simulator's default
// balance (220 g, d = 0.01 g) in the weighing parameters, recording stand-ins of the
// parts the business layer calls, and the business message thread running.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "SandboxRoot.h"
#include "balance/system/core/SYS_BusinessPorts.h"

namespace BusinessTest {

// Records every call; answers as the test sets it.
class StandIns : public BalanceBusiness::SYS_ApplicationPort_I,
                 public BalanceBusiness::SYS_PublishPort_I,
                 public BalanceBusiness::SYS_DevicePort_I,
                 public BalanceBusiness::SYS_SystemStatePort_I,
                 public BalanceBusiness::SYS_AdjustmentTriggerPort_I {
 public:
  bool GetRunningType(uint32_t& type) override;
  void ExecuteProcessingEvent(uint32_t event) override;
  bool PrintResults() override;
  bool PrintInterMediate() override;
  bool ActivateApplication(uint32_t type, uint32_t mode) override;
  void PublishSettingData(uint32_t kind) override;
  void PublishHistoryData(uint32_t kind, const BalanceBusiness::CFG_HistoryFilter_ST& filter) override;
  bool isAvailable(uint32_t kind) override;
  std::string GetResultFolder(uint32_t storage) override;
  bool HasDeviceOfKind(uint32_t kind) override;
  bool findServiceSetting(uint32_t service) override;
  uint32_t GetCurrentState() override { return state.load(); }
  void printResult() override;

  std::vector<std::string> Calls();
  void ClearCalls();
  void Record(std::string call);

  std::atomic<int> runningType{-1};  // -1: no application
  std::atomic<uint32_t> state{3};
  std::atomic<bool> usbAvailable{true};
  std::atomic<bool> printerListed{true};
  std::atomic<uint32_t> services{0xFF};  // bit n: findServiceSetting(n)
  // Called inside ExecuteProcessingEvent, to hold the handler.
  std::function<void(uint32_t)> onEvent;
  std::string resultFolder;

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class BusinessFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every exception report posted so far, oldest first.
  std::vector<std::pair<unsigned, unsigned>> takeExceptions();
  void enterPowerSave(bool on) { m_standIns.state.store(on ? 4 : 3); }

  std::unique_ptr<TestSupport::SandboxRoot> m_root;
  StandIns m_standIns;
};

std::string Captured(const std::function<void()>& run);

// The storage closed and its managers gone, as at the program start: the next start
// opens the files of the root set then.
void ReleaseStorage();

}  // namespace BusinessTest
