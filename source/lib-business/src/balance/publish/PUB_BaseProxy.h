#pragma once
// The common base of the channel proxies of publishing: the interface through which
// the publish manager offers requests, asks for errors and forwards connection
// events, and the connection identity and state every proxy shares. The manager reads
// the fields from any thread while connection events arrive on the connection
// manager's thread, so they are atomic.

#include <atomic>
#include <cstdint>
#include <memory>

#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "device/communication/DEV_CommDeviceMngr.h"

namespace BalanceBusiness {

// Keeps alive what a record's references point into (a series' sample list, a
// filter's user names) until the last channel has formatted the record.
using PUB_RecordOwner = std::shared_ptr<const void>;

class PUB_BaseProxy_C : public SYS_NVDataObserver_I {
 public:
  PUB_BaseProxy_C() = default;
  ~PUB_BaseProxy_C() override;
  PUB_BaseProxy_C(const PUB_BaseProxy_C&) = delete;
  PUB_BaseProxy_C& operator=(const PUB_BaseProxy_C&) = delete;

  void On_NVArrayDataChange(uint16_t, uint16_t) override {}

  // Subscribes to user-data changes, reads the channel's settings, state 1.
  virtual void Init();
  [[nodiscard]] virtual PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const = 0;
  virtual void EmptyQueue() = 0;
  virtual void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) = 0;
  virtual void On_ProxyConnected() = 0;
  virtual void On_ProxyDestroyed() = 0;
  virtual bool CanPublish() = 0;
  virtual bool IsPublishing() = 0;
  virtual bool IsValidProxy() = 0;
  virtual PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() = 0;
  virtual bool CleanErrorCode() = 0;
  // True when the request was queued (or sent). The record is copied; owner keeps
  // its references valid and goes with the copy.
  virtual bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) = 0;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record) { return PublishData(type, record, {}); }
  virtual void doEnableProxyTimer(bool) {}
  virtual void UpdateBehavior() = 0;
  // Before the proxy goes (by the manager's Release): leaves the user-data changes,
  // waiting for one being delivered, so that none reaches a half-destroyed proxy,
  // then stops the proxy's workers (Release).
  void Shutdown();
  virtual void Release() {}

  [[nodiscard]] PlatformCore::QZ_DEVICE_Type_E GetConnectionType() const { return m_connectionType.load(); }
  [[nodiscard]] int32_t GetConnectionId() const { return m_connectionId.load(); }
  [[nodiscard]] uint32_t GetProxyPublish() const { return m_publishKind.load(); }
  [[nodiscard]] PUB_ProxyState_E GetState() const { return m_state.load(); }

 protected:
  // Refuses a type outside 1 to 54 with the failure log and a stack trace.
  static bool CheckPublishType(PUB_PublishType_E type);
  void SetConnection(int32_t id, PlatformCore::QZ_DEVICE_Type_E type) {
    m_connectionType.store(type);
    m_connectionId.store(id);
  }
  void SetState(PUB_ProxyState_E state) { m_state.store(state); }
  void SetProxyPublish(uint32_t kind) { m_publishKind.store(kind); }

 private:
  std::atomic<PlatformCore::QZ_DEVICE_Type_E> m_connectionType{PlatformCore::QZ_DEVICE_TYPE_SERIAL};
  std::atomic<int32_t> m_connectionId{-1};
  std::atomic<PUB_ProxyState_E> m_state{PUB_ProxyState_E_Constructed};
  std::atomic<uint32_t> m_publishKind{0};
  std::atomic<bool> m_subscribed{false};
};

}  // namespace BalanceBusiness
