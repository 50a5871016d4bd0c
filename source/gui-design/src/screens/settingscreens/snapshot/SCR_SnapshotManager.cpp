#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

#include "balance/system/core/SYS_CallRecorder.h"

namespace HMI {

SCR_SnapshotManager_C* SCR_SnapshotManager_C::Instance() {
  static auto* const instance = new SCR_SnapshotManager_C;
  return instance;
}

void SCR_SnapshotManager_C::dropParameterSnapshotArrayWithReset() {
  m_modified = false;
  BalanceBusiness::SYS_CallRecorder::Record("SCR_SnapshotManager_C::dropParameterSnapshotArrayWithReset");
}

}  // namespace HMI
