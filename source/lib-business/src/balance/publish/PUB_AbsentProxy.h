#pragma once
// The proxy of a channel whose output is not built yet: it follows the connection
// events like every proxy but refuses every request, so publishing of that channel
// never starts and never waits.

#include "balance/publish/PUB_BaseProxy.h"

namespace BalanceBusiness {

class PUB_AbsentProxy_C final : public PUB_BaseProxy_C {
 public:
  explicit PUB_AbsentProxy_C(PlatformCore::QZ_DEVICE_LogicalType_E type);

  void On_NVDataChange(uint16_t) override {}
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override { return m_type; }
  void EmptyQueue() override {}
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override { return false; }
  bool IsPublishing() override { return false; }
  bool IsValidProxy() override { return GetState() == PUB_ProxyState_E_Connected; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override { return PlatformCore::QZ_PUBLISH_ERROR_NONE; }
  bool CleanErrorCode() override { return true; }
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  void UpdateBehavior() override {}

 private:
  const PlatformCore::QZ_DEVICE_LogicalType_E m_type;
};

}  // namespace BalanceBusiness
