#pragma once
// The maintenance update against scripted submodules: the sandbox's storage, the
// pauses recorded instead of slept, the link recorded, the balance events recorded,
// and a resource folder below the sandbox root that the test fills.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "BalanceEventRecorder.h"
#include "BusinessFixture.h"
#include "FakeSubmodules.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

namespace SubupdateTest {

using EventLog = BusinessTest::BalanceEventRecorder;

// The calls handed to the call recorder.
class CallLog final : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_calls, {});
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

class SubupdateFixture : public BusinessTest::BusinessFixture {
 protected:
  using Maintenance = BalanceInterface::IMP_MaintenanceUpdate_C;
  static constexpr const char* kBase = "/opt/belsora/";

  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    Maintenance::Release();
    Configure();
    std::filesystem::create_directories(Folder());
    ASSERT_TRUE(BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&events));
  }
  // The seams of the maintenance update, as after a Release.
  void Configure() {
    auto* maintenance = Maintenance::Instance();
    maintenance->SetSleep([this](std::chrono::milliseconds pause) {
      std::lock_guard<std::mutex> lock(m_pausesMutex);
      m_pauses.push_back(pause.count());
    });
    maintenance->SetModuleFactory(modules.Factory());
    Maintenance::Link link;
    link.disable = [this] { ++linkDisabled; };
    link.enable = [this] {
      ++linkEnabled;
      return true;
    };
    link.sameTouch = [this] { return touchCurrent.load(); };
    link.updateTouch = [this] {
      ++touchUpdates;
      return true;
    };
    maintenance->SetLink(link);
    maintenance->SetBasePath(kBase);
  }
  void TearDown() override {
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(&events);
    Maintenance::Release();
    BusinessFixture::TearDown();
  }

  static std::string Folder() { return Utilities::root_path(std::string(kBase) + "resource/modules/"); }
  static void Firmware(const std::string& name) { std::ofstream(Folder() + name + ".mot") << "S00600004844521B\n"; }
  static void Store(uint16_t id, uint16_t value) {
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(id, &value, 0, "n"), 0) << id;
  }
  static uint16_t Stored(uint16_t id) {
    uint16_t value = 0xFFFF;
    EXPECT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(id, &value, 0, "n"), 0) << id;
    return value;
  }
  // A weighing module that runs its firmware, with a levelling module.
  static LoadCell_Information_ST Running(const std::string& version, const std::string& leveling = "2.0.7") {
    LoadCell_Information_ST info;
    info.weighingVersion = version;
    info.weighingConnected = true;
    info.weighingState = PlatformCore::utilities::SUBMODULE_APPLICATION;
    info.approvedMode = false;
    info.levelingVersion = leveling;
    info.levelingConnected = true;
    info.levelingState = PlatformCore::utilities::SUBMODULE_APPLICATION;
    return info;
  }
  std::vector<long> TakePauses() {
    std::lock_guard<std::mutex> lock(m_pausesMutex);
    return std::exchange(m_pauses, {});
  }

  FakeModules modules;
  EventLog events;
  std::atomic<int> linkDisabled{0};
  std::atomic<int> linkEnabled{0};
  std::atomic<int> touchUpdates{0};
  std::atomic<bool> touchCurrent{true};

 private:
  std::mutex m_pausesMutex;
  std::vector<long> m_pauses;  // ms
};

}  // namespace SubupdateTest
