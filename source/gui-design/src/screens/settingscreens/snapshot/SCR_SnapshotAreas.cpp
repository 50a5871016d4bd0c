// The area table of the snapshot manager: the creator of each settings area's snapshot.
// An area fills its row when its snapshot class is built; an empty row makes no
// snapshot and logs "Snapshot is null!", area 9 "System snapshot missing".

#include <array>

#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace HMI {

std::array<SnapshotCreator_F, kSettingsTypeCount>& SnapshotAreaTable() {
  static std::array<SnapshotCreator_F, kSettingsTypeCount> table = {
      nullptr,  // 0 none
      nullptr,  // 1 application settings
      nullptr,  // 2 quick settings
      nullptr,  // 3 general
      nullptr,  // 4 weighing options
      nullptr,  // 5 none
      nullptr,  // 6 none
      nullptr,  // 7 routine tests
      nullptr,  // 8 adjustment tests
      nullptr,  // 9 none: the system area has no snapshot
      nullptr,  // 10 user management
      nullptr,  // 11 date, time and language
      nullptr,  // 12 devices
      nullptr,  // 13 maintenance
      nullptr,  // 14 interfaces
      nullptr,  // 15 publishing
      nullptr,  // 16 host services
  };
  return table;
}

}  // namespace HMI
