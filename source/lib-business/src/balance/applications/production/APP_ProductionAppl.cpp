#include "balance/applications/production/APP_ProductionAppl.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness {

void APP_ProductionAppl_C::Init(APP_StartMode_E mode) {
  Utilities::SYS_DEBUG_Message("source/lib-business/src/balance/applications/production/APP_ProductionAppl", __LINE__,
                               Utilities::SYS_DEBUG_INFO, "%s", "!!!!Start APP_Production");
  APP_UserApplBase_C::Init(mode);
}

}  // namespace BalanceBusiness
