// The area table of the snapshot manager: the creator of each settings area's snapshot.
// An area fills its row when its snapshot class is built; an empty row makes no
// snapshot and logs "Snapshot is null!", area 9 "System snapshot missing".

#include <array>

#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_QuickSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_UserManagermentSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"

namespace HMI {

namespace {
template <typename Snapshot>
SCR_BasicSnapshot_C* Make() {
  return new Snapshot;  // owned by the manager's level slot
}
}  // namespace

std::array<SnapshotCreator_F, kSettingsTypeCount>& SnapshotAreaTable() {
  // One row per line, whatever its width: each area fills its own.
  // clang-format off
  static std::array<SnapshotCreator_F, kSettingsTypeCount> table = {
      nullptr,  // 0 none
      &Make<SCR_ApplicationSettingSnapshot_C>,  // 1 application settings
      &Make<SCR_QuickSettingSnapshot_C>,  // 2 quick settings
      &Make<SCR_GeneralSnapshot_C>,  // 3 general
      &Make<SCR_WeighingOptionsSettingSnapshot_C>,  // 4 weighing options
      nullptr,  // 5 none
      nullptr,  // 6 none
      &Make<SCR_TestSettingSnapshot_C>,  // 7 routine tests
      &Make<SCR_AdjustmentTestSettingSnapshot_C>,  // 8 adjustment tests
      nullptr,  // 9 none: the system area has no snapshot
      &Make<SCR_UserManagermentSnapshot_C>,  // 10 user management
      &Make<SCR_DateTimeLanguageSnapshot_C>,  // 11 date, time and language
      &Make<SCR_DeviceSettingSnapshot_C>,  // 12 devices
      &Make<SCR_MaintenanceSnapshot_C>,  // 13 maintenance
      &Make<SCR_InterfaceSettingSnapshot_C>,  // 14 interfaces
      &Make<SCR_PublishingSettingSnapshot_C>,  // 15 publishing
      &Make<SCR_VoshServiceSettingSnapshot_C>,  // 16 host services
  };
  // clang-format on
  return table;
}

}  // namespace HMI
