#pragma once
// Submodules that answer as a test scripts them and count what was asked of them: the
// identification of the load cell and of the cooling module, version queries and
// downloads, per device path. A download may be held until the test lets it go.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balanceinterface/IMP_MaintenanceUpdate.h"

namespace SubupdateTest {

using PlatformCore::utilities::Cooling_Information_ST;
using PlatformCore::utilities::LoadCell_Information_ST;

struct FakeModules {
  std::mutex mutex;
  std::condition_variable changed;
  // What an identification answers: before a successful download and after it.
  LoadCell_Information_ST loadCell;
  LoadCell_Information_ST loadCellAfter;
  bool loadCellAnswers{true};
  Cooling_Information_ST cooling;
  Cooling_Information_ST coolingAfter;
  // Results of the successive downloads; when used up, true.
  std::deque<bool> downloads;
  bool downloaded{false};
  bool holdDownload{false};
  bool inDownload{false};

  std::map<std::string, int> opens;  // by device
  int loadCellReads{0};
  int resets{0};
  std::vector<std::string> downloadCalls;  // "weighingModule_", "coolingModule_", "leveling", or the file

  BalanceInterface::IMP_MaintenanceUpdate_C::ModuleFactory Factory();
  int Opens() {
    std::lock_guard<std::mutex> lock(mutex);
    int all = 0;
    for (const auto& [device, count] : opens) all += count;
    return all;
  }
  bool WaitInDownload() {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(30), [&] { return inDownload; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    holdDownload = false;
    changed.notify_all();
  }
};

class FakeModule final : public BalanceInterface::IMP_Submodule_I {
 public:
  explicit FakeModule(FakeModules& modules) : m(modules) {}
  bool Init() override { return true; }
  bool ResetModule() override {
    std::lock_guard<std::mutex> lock(m.mutex);
    ++m.resets;
    return true;
  }
  bool GetLoadCellInformation(LoadCell_Information_ST& information) override {
    std::lock_guard<std::mutex> lock(m.mutex);
    ++m.loadCellReads;
    information = m.downloaded ? m.loadCellAfter : m.loadCell;
    return m.loadCellAnswers;
  }
  bool GetCoolingInformation(Cooling_Information_ST& information) override {
    std::lock_guard<std::mutex> lock(m.mutex);
    information = m.downloaded ? m.coolingAfter : m.cooling;
    return information.connected;
  }
  bool GetLoadCellSWVersion(std::string& version, bool) override {
    std::lock_guard<std::mutex> lock(m.mutex);
    version = m.loadCellAnswers ? m.loadCell.weighingVersion : "";
    return !version.empty();
  }
  bool GetELevelingSWVersion(std::string& version, bool) override {
    std::lock_guard<std::mutex> lock(m.mutex);
    version = m.loadCell.levelingVersion;
    return true;
  }
  bool GetCoolingModuleSWVersion(std::string& version) override {
    std::lock_guard<std::mutex> lock(m.mutex);
    version = m.cooling.connected ? m.cooling.version : "";
    return !version.empty();
  }
  bool StartModuleUpdate(const std::string& filePath) override { return Download(filePath); }
  bool UpdateSubmoduleProcess(const std::string&, const std::string& prefix) override { return Download(prefix); }
  bool StartELevelingModuleUpdate(const std::string&) override { return Download("leveling"); }

 private:
  bool Download(const std::string& what) {
    std::unique_lock<std::mutex> lock(m.mutex);
    m.downloadCalls.push_back(what);
    m.inDownload = true;
    m.changed.notify_all();
    m.changed.wait(lock, [&] { return !m.holdDownload; });
    m.inDownload = false;
    bool result = true;
    if (!m.downloads.empty()) {
      result = m.downloads.front();
      m.downloads.pop_front();
    }
    if (result) m.downloaded = true;
    return result;
  }
  FakeModules& m;
};

inline BalanceInterface::IMP_MaintenanceUpdate_C::ModuleFactory FakeModules::Factory() {
  return [this](const std::string& device, const std::string&, unsigned) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      ++opens[device];
    }
    return std::make_unique<FakeModule>(*this);
  };
}

}  // namespace SubupdateTest
