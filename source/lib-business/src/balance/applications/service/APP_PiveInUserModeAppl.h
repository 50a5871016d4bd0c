#pragma once
// The service-tool user-mode application (type 53): the service application while the
// maker's service tool is connected to a balance in user mode. Its idle timer runs but
// its expiry does nothing outside service mode; after the service profile g is made
// the main display unit once more.

#include "balance/applications/service/APP_ServiceAppl.h"

namespace BalanceBusiness {

class APP_PiveInUserModeAppl_C final : public APP_ServiceAppl_C {
 public:
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_SERVICE_TOOL_USER_MODE; }
  void ActiveWeighingOption() override;
};

}  // namespace BalanceBusiness
