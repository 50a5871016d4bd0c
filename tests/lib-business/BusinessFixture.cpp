#include "BusinessFixture.h"

#include "WeighingFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVFileOperation.h"
#include "device/storage/DEV_NVMemoryManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BusinessTest {
using namespace BalanceBusiness;

bool StandIns::GetRunningType(uint32_t& type) {
  const int running = runningType.load();
  // The value is loaded once, so the check and the cast see the same number; below zero, type is
  // left unwritten.
  if (running < 0) return false;
  type = static_cast<uint32_t>(running);
  return true;
}

void StandIns::ExecuteProcessingEvent(uint32_t event) {
  // Recorded before the callback, so the entry is already visible while onEvent holds the handler.
  Record("event " + std::to_string(event));
  if (onEvent) onEvent(event);
}

bool StandIns::PrintResults() {
  Record("PrintResults");
  return true;
}

bool StandIns::PrintInterMediate() {
  Record("PrintInterMediate");
  return true;
}

bool StandIns::ActivateApplication(uint32_t type, uint32_t mode) {
  Record("ActivateApplication " + std::to_string(type) + " " + std::to_string(mode));
  return true;
}

void StandIns::PublishSettingData(uint32_t kind) { Record("PublishSettingData " + std::to_string(kind)); }

void StandIns::PublishHistoryData(uint32_t kind, const CFG_HistoryFilter_ST& filter) {
  Record("PublishHistoryData " + std::to_string(kind) + " filter " + std::to_string(filter.kind));
}

bool StandIns::isAvailable(uint32_t kind) { return kind == 2 && usbAvailable.load(); }

std::string StandIns::GetResultFolder(uint32_t) { return resultFolder; }

bool StandIns::HasDeviceOfKind(uint32_t kind) { return kind == 1 && printerListed.load(); }

// The bound comes first because shifting a 32-bit value by 32 or more is undefined. With services
// at 0xFF, 0 to 7 are found and 8 is not.
bool StandIns::findServiceSetting(uint32_t service) { return service < 32 && ((services.load() >> service) & 1u) != 0; }

void StandIns::printResult() { Record("printResult"); }

void StandIns::Record(std::string call) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.push_back(std::move(call));
}

std::vector<std::string> StandIns::Calls() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

void StandIns::ClearCalls() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.clear();
}

void BusinessFixture::SetUp() {
  // Must precede the storage start, which opens its files under the root set at that time.
  m_root = std::make_unique<TestSupport::SandboxRoot>();
  // A failed assertion leaves SetUp() at once; GoogleTest then skips the test body but still runs
  // TearDown().
  ASSERT_TRUE(PlatformCore::SYS_Exception_C::Instance()->Init());
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::Init());
  TestSupport::LoadBalance(TestSupport::Balance{});
  SYS_BusinessPorts::SetApplication(&m_standIns);
  SYS_BusinessPorts::SetPublish(&m_standIns);
  SYS_BusinessPorts::SetDevice(&m_standIns);
  SYS_BusinessPorts::SetSystemState(&m_standIns);
  SYS_BusinessPorts::SetAdjustmentTrigger(&m_standIns);
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  SYS_BalanceExecute_C::Instance()->Init();
  (void)UTL_DataOwner_C::Instance()->Init();
  UTL_DataOwner_C::Instance()->UpdateHistoryFilterInfo(CFG_HistoryFilter_ST{});
}

void BusinessFixture::TearDown() {
  // Stopped first, while the ports and the storage it may still use are in place.
  SYS_BalanceExecute_C::Instance()->Uninit();
  SYS_BusinessPorts::SetApplication(nullptr);
  SYS_BusinessPorts::SetPublish(nullptr);
  SYS_BusinessPorts::SetDevice(nullptr);
  SYS_BusinessPorts::SetSystemState(nullptr);
  SYS_BusinessPorts::SetAdjustmentTrigger(nullptr);
  PlatformCore::WP_BalanceMngr_C::Destroy();
  ReleaseStorage();
  PlatformCore::SYS_Exception_C::Uninit();
  // Comes last, once the storage has closed its files under the root.
  m_root.reset();
}

void ReleaseStorage() {
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::DEV_DatabaseManage_C::Release();
  PlatformCore::DEV_NVMemoryManage_C::Release();
  PlatformCore::DEV_BlockDeviceManage_C::Release();
  PlatformCore::DEV_NVFileOperation_C::Release();
}

std::vector<std::pair<unsigned, unsigned>> BusinessFixture::takeExceptions() {
  std::vector<std::pair<unsigned, unsigned>> reports;
  auto* queue = PlatformCore::SYS_Exception_C::Instance();
  // The count is taken once, so reports posted during the loop cannot prolong it; they wait for
  // the next call.
  for (uint16_t n = queue->GetExceptionCount(); n > 0; --n) {
    PlatformCore::OS_Message_ST message{};
    if (queue->GetException(&message) != PlatformCore::SYS_Exception_C::kDone) break;
    reports.emplace_back(message.id, message.parameter);
  }
  return reports;
}

// GoogleTest allows one stdout capture at a time, so run must not call Captured() itself.
std::string Captured(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace BusinessTest
