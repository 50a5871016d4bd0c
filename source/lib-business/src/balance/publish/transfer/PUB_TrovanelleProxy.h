#pragma once
// The PC-software channel. In network mode (the PC-software service on the network)
// every taken entry becomes one result document sent through the PC link; on a serial
// interface basic weighing and piece counting samples go out as printout lines on the
// service's connection. Its own queue and worker: the worker takes an entry out under
// the queue lock and builds and sends it without the lock (the PC link needs 100 ms per
// 180-character piece), so a publisher never waits for a send.
//
// The interface mode is read at every PublishData and used by the worker; it and the
// publish status are atomics read from any thread.

#include <atomic>
#include <cstdint>
#include <string>

#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/PUB_PublishQueue.h"

namespace BalanceBusiness {

class PUB_TrovanelleProxy_C final : public PUB_BaseProxy_C {
 public:
  enum PublishStatus_E : int32_t {
    PublishStatus_E_None = 0,
    PublishStatus_E_Idle = 1,
    PublishStatus_E_Publishing = 2,
    PublishStatus_E_Done = 3,
    PublishStatus_E_Fail = 4,
  };
  static constexpr int32_t kInterfaceNetwork = 2;

  explicit PUB_TrovanelleProxy_C(PUB_PublishQueue_C::Done done = {});
  ~PUB_TrovanelleProxy_C() override;

  void Init() override;
  void On_NVDataChange(uint16_t id) override;
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT;
  }
  void EmptyQueue() override {}
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override { return true; }
  bool IsPublishing() override { return true; }
  bool IsValidProxy() override { return GetState() == PUB_ProxyState_E_Connected; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override;
  bool CleanErrorCode() override;
  using PUB_BaseProxy_C::PublishData;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  void UpdateBehavior() override;
  void Release() override;

  // One line with the connection's line end.
  bool SendData(const std::string& text);
  void StartTask();
  void StopTask();
  [[nodiscard]] PublishStatus_E GetPublishStatus() const { return m_status.load(); }
  [[nodiscard]] int32_t GetInterfaceMode() const { return m_interfaceMode.load(); }
  [[nodiscard]] size_t Waiting() { return m_queue.Size(); }
  // Whether the application now running has its samples sent (its series switch).
  [[nodiscard]] bool IsQtvPublishEnableByWeighingSetting() const;
  // Whether a mode takes a publish type at all.
  [[nodiscard]] static bool IsTaken(PUB_PublishType_E type, bool network);

 private:
  void Write(const PUB_PublishQueue_C::Entry& entry);

  std::atomic<bool> m_enabled{false};
  std::atomic<int32_t> m_interfaceMode{0};
  std::atomic<PublishStatus_E> m_status{PublishStatus_E_None};
  PUB_PublishQueue_C m_queue;
};

}  // namespace BalanceBusiness
