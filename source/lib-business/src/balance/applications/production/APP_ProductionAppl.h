#pragma once
// The production application (type 27), the service application in production mode:
// the same profile, tests and events, but no idle timer.

#include "balance/applications/service/APP_ServiceAppl.h"

namespace BalanceBusiness {

class APP_ProductionAppl_C final : public APP_ServiceAppl_C {
 public:
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_PRODUCTION; }
  void Init(APP_StartMode_E mode) override;
};

}  // namespace BalanceBusiness
