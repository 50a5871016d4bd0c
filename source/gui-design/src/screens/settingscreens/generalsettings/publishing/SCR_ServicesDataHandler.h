#pragma once
// Which host service the next host-service page configures, chosen on the Services tab
// of the general settings top level before the page opens; the shared parameter pages
// read it to know whose settings they edit. A process-wide singleton, never destroyed.
// GUI thread only, so the field is not locked.

#include <QObject>

#include "balanceinterface/UI_SettingAccess.h"

namespace HMI {

class SCR_ServicesDataHandler_C : public QObject {
  Q_OBJECT

 public:
  static SCR_ServicesDataHandler_C* Instance();

  void Initialize() {}
  // 0 command-set service, 1 file share, 2 Trovanelle, 3 drop to cursor, 4 Vosh; stored unchecked.
  void setServicesType(BalanceBusiness::VoshServicesItem_E item) { m_servicesType = item; }
  BalanceBusiness::VoshServicesItem_E getServicesType() const { return m_servicesType; }
  BalanceBusiness::VoshServicesItem_E servicesType() const { return m_servicesType; }

 private:
  SCR_ServicesDataHandler_C() = default;

  BalanceBusiness::VoshServicesItem_E m_servicesType{};
};

}  // namespace HMI
