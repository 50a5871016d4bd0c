#pragma once
// The questions the export channels ask of the setting access, as one replaceable
// set: write protection and free space of the stick, reachability of the file share.
// Without a setting access each answers as a missing device would.

#include <functional>

namespace BalanceBusiness {

struct PUB_ExportChecks_ST {
  std::function<bool()> writeProtected;
  std::function<bool(unsigned long long mebibytes)> enoughFreeSpace;
  std::function<bool()> fileServerConnected;

  // The setting access interface's answers.
  static PUB_ExportChecks_ST FromSettingAccess();
};

}  // namespace BalanceBusiness
