#pragma once
// The capturing printer channel of the application test bench, apart from AppBench.h so
// that tests of the formatters' own records need not see the publish record union.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "balance/publish/PUB_PublishManage.h"

namespace AppTest {

// One publish request as a channel received it.
struct PublishRequest {
  BalanceBusiness::PUB_PublishType_E type{};
  std::shared_ptr<BalanceBusiness::PUB_FormatUnion> record;  // a copy of the 7000 bytes
  std::thread::id thread;
  BalanceBusiness::PUB_RecordOwner owner;  // keeps a result's sample list alive
};

// The printer channel of the real publish manager, taking every request while the
// channel is on. Switched off, no channel takes anything: the manager raises 133 and
// calls the running application's PublishFinish.
class PublishCapture : public BalanceBusiness::PUB_BaseProxy_C {
 public:
  void On_NVDataChange(uint16_t) override {}
  PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;
  }
  void EmptyQueue() override {}
  void On_ProxyCreated(int, PlatformCore::QZ_DEVICE_Type_E) override {}
  void On_ProxyConnected() override {}
  void On_ProxyDestroyed() override {}
  bool CanPublish() override { return channel.load(); }
  bool IsPublishing() override { return false; }
  bool IsValidProxy() override { return channel.load(); }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override { return PlatformCore::QZ_PUBLISH_ERROR_NONE; }
  bool CleanErrorCode() override { return true; }
  bool PublishData(BalanceBusiness::PUB_PublishType_E type, const BalanceBusiness::PUB_FormatUnion& record,
                   BalanceBusiness::PUB_RecordOwner owner) override;
  void UpdateBehavior() override {}
  std::vector<PublishRequest> Take();

  std::atomic<bool> channel{true};

 private:
  std::mutex m_mutex;
  std::vector<PublishRequest> m_requests;
};

}  // namespace AppTest
