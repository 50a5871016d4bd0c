// The area table of the snapshot manager: the creator of each settings area's snapshot.
// An area fills its row when its snapshot class is built; an empty row makes no
// snapshot and logs "Snapshot is null!", area 9 "System snapshot missing".

#include <array>

#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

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
      nullptr,  // 2 quick settings
      nullptr,  // 3 general
      nullptr,  // 4 weighing options
      nullptr,  // 5 none
      nullptr,  // 6 none
      &Make<SCR_TestSettingSnapshot_C>,  // 7 routine tests
      &Make<SCR_AdjustmentTestSettingSnapshot_C>,  // 8 adjustment tests
      nullptr,  // 9 none: the system area has no snapshot
      nullptr,  // 10 user management
      nullptr,  // 11 date, time and language
      nullptr,  // 12 devices
      nullptr,  // 13 maintenance
      nullptr,  // 14 interfaces
      nullptr,  // 15 publishing
      nullptr,  // 16 host services
  };
  // clang-format on
  return table;
}

}  // namespace HMI
