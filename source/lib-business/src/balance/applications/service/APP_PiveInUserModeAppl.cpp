#include "balance/applications/service/APP_PiveInUserModeAppl.h"

namespace BalanceBusiness {

void APP_PiveInUserModeAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  ApplyServiceProfile();
  if (HaveBeenDestructed()) return;
  (void)ActivateUnit(1, 0, "ActiveWeighingOption");
}

}  // namespace BalanceBusiness
