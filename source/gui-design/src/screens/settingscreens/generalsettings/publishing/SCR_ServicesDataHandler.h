#pragma once
// Which host service the next host-service page configures, chosen on the Services tab
// of the general settings top level before the page opens. A process-wide singleton,
// never destroyed. GUI thread only.

#include "balanceinterface/UI_SettingAccess.h"

namespace HMI {

class SCR_ServicesDataHandler_C {
 public:
  static SCR_ServicesDataHandler_C* Instance();

  // 0 command-set service, 1 file share, 2 Trovanelle, 3 drop to cursor, 4 Vosh.
  void setServicesType(BalanceBusiness::VoshServicesItem_E item) { m_servicesType = item; }
  BalanceBusiness::VoshServicesItem_E servicesType() const { return m_servicesType; }

 private:
  SCR_ServicesDataHandler_C() = default;

  BalanceBusiness::VoshServicesItem_E m_servicesType{};
};

}  // namespace HMI
