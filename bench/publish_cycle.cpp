// Time of one publish cycle through the publish manager with six channel proxies that
// take every request at once: PublishFormatResultData of a basic weighing result
// until it returns, and on to event 133 when each channel reports done at once.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSandbox.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

// CanPublish and IsPublishing give fixed answers, so no channel ever holds the manager back and
// its own work is what gets timed. The proxy does not report completion; the loop in main does
// that through pulishIsDone.
class InstantProxy final : public PUB_BaseProxy_C {
 public:
  explicit InstantProxy(PlatformCore::QZ_DEVICE_LogicalType_E type) : m_type(type) {}
  void On_NVDataChange(uint16_t) override {}
  PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override { return m_type; }
  void EmptyQueue() override {}
  void On_ProxyCreated(int, PlatformCore::QZ_DEVICE_Type_E) override {}
  void On_ProxyConnected() override {}
  void On_ProxyDestroyed() override {}
  bool CanPublish() override { return true; }
  bool IsPublishing() override { return false; }
  bool IsValidProxy() override { return true; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override { return PlatformCore::QZ_PUBLISH_ERROR_NONE; }
  bool CleanErrorCode() override { return true; }
  bool PublishData(PUB_PublishType_E, const PUB_FormatUnion& record, PUB_RecordOwner) override {
    // The copy is part of the measured time until PublishFormatResultData returns.
    m_copy = record;  // what a queue does with it
    return true;
  }
  void UpdateBehavior() override {}

 private:
  const PlatformCore::QZ_DEVICE_LogicalType_E m_type;
  PUB_FormatUnion m_copy;
};

// Serves as both the sinks and the call recorder. The empty bodies keep key reports, beeps and
// recording out of the times, and only the ends of cycles are counted.
class Quiet final : public PUB_PublishSinks_I, public SYS_CallRecorder_I {
 public:
  void KeyReport(int32_t) override {}
  void Beep() override {}
  void PublishFinish() override { ++finished; }
  void Record(const std::string&) override {}
  unsigned long finished{0};
};

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-publish");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  auto general = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(60027, *general, length);
  // The record is read first and written back whole, so that its other bytes keep their stored
  // values.
  general->bytes[12] = 1;  // communication on
  (void)UTL_DataOwner_C::Instance()->SetUserData(60027, general.get());

  Quiet quiet;
  // Recorder, sinks and factory are set before the manager is initialised, so that its channels
  // can come from this factory. Both pointers lead to a local of main, which has to outlive their
  // use.
  SYS_CallRecorder::Set(&quiet);
  PUB_PublishManage_C::SetSinks(&quiet);
  PUB_PublishManage_C::SetProxyFactory(
      [](PlatformCore::QZ_DEVICE_LogicalType_E type) { return std::make_shared<InstantProxy>(type); });
  auto* manager = PUB_PublishManage_C::Instance();
  manager->Init();

  PUB_FormatUnion record;
  record.applicationResult.resultNumber = 3;
  constexpr int kRounds = 20000;
  std::chrono::duration<double, std::micro> offering{0};
  std::chrono::duration<double, std::micro> whole{0};
  // Each round reports all six channels done before the next begins, so that a new publish does
  // not meet one still under way.
  for (int i = 0; i < kRounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    manager->PublishFormatResultData(PUB_TYPE_BASIC_RESULT, record);
    const auto offered = std::chrono::steady_clock::now();
    for (int type = 1; type <= 6; ++type)
      manager->pulishIsDone(static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(type));
    const auto over = std::chrono::steady_clock::now();
    offering += offered - start;
    // Counted from the same start as offering, so the second figure contains the first: 4 us to
    // offer and 6 us to finish print as 4 and 10, not 4 and 6.
    whole += over - start;
  }
  std::printf("publish cycle, six accepting proxies, %d rounds\n", kRounds);
  std::printf("  PublishFormatResultData until it returns   %8.2f us\n", offering.count() / kRounds);
  std::printf("  on to event 133 (six channels done)        %8.2f us\n", whole.count() / kRounds);
  // A check on the figures: one end per round makes this equal to kRounds, and a lower number
  // means that some cycles did not finish.
  std::printf("  (%lu cycles ended)\n", quiet.finished);

  // The manager is released while its sinks and factory are still set; only then are they taken
  // away, and the storage goes last.
  manager->Release();
  PUB_PublishManage_C::SetProxyFactory({});
  PUB_PublishManage_C::SetSinks(nullptr);
  SYS_CallRecorder::Set(nullptr);
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
