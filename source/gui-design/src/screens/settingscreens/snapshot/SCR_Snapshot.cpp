#include "screens/settingscreens/snapshot/SCR_Snapshot.h"

#include "balanceinterface/UI_InterfaceProvider.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/snapshot/SCR_Snapshot.cpp";
}  // namespace

Snapshot_C::Snapshot_C() {
  if (auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance()) {
    m_settingAccess = provider->GetSettingAccessIface();
  }
}

void Snapshot_C::dropSnapshot() {
  m_isModified = false;
  m_isTimeSyncModified = false;
}

void SCR_BasicSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  if (changed == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "orig is null, function: %s",
                                 "overwriteSnapshot");
    return;
  }
  m_isModified = changed->isModified();
  m_isTimeSyncModified = changed->isTimeSyncModified();
}

}  // namespace HMI
