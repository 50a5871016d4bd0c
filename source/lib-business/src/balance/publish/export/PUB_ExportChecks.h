#pragma once
// The questions the export channels ask of the setting access, as one replaceable
// set: write protection and free space of the stick, reachability of the file share.
// Without a setting access each answers as a missing device would; the share check
// gives no answer at all then.

#include <functional>
#include <optional>

namespace BalanceBusiness {

struct PUB_ExportChecks_ST {
  std::function<bool()> writeProtected;
  std::function<bool(unsigned long long mebibytes)> enoughFreeSpace;
  std::function<std::optional<bool>()> fileServerConnected;

  // The setting access interface's answers.
  static PUB_ExportChecks_ST FromSettingAccess();
};

}  // namespace BalanceBusiness
