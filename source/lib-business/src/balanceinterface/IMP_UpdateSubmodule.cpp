#include "balanceinterface/IMP_UpdateSubmodule.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace BalanceInterface {

IMP_UpdateSubmodule_C* IMP_UpdateSubmodule_C::Instance() {
  static IMP_UpdateSubmodule_C instance;
  return &instance;
}

void IMP_UpdateSubmodule_C::Start() {
  m_started.store(true);
  BalanceBusiness::SYS_CallRecorder::Record("IMP_UpdateSubmodule_C::Start");
}

}  // namespace BalanceInterface
