#pragma once
// What the maintenance storage pages share: whether the file share is switched on and
// the names a backup is saved under.

#include <string>
#include <vector>

#include "balanceinterface/UI_SettingAccess.h"

namespace HMI {

// The file-share switch of the host-services settings; off when they cannot be read.
[[nodiscard]] bool SCR_FileShareEnabled(BalanceInterface::UI_SettingAccess_I& settings);

struct SCR_BackupNames_ST {
  std::string folder;
  std::string file;
};
// The folder and file names, "serial_type_time" and "serial_time.vke": serial
// and type keep only their letters and digits, and a part left empty goes with its "_".
// Both empty when the date or time cannot be formatted.
SCR_BackupNames_ST SCR_MakeBackupNames(BalanceInterface::UI_SettingAccess_I& settings, std::string serial,
                                       std::string type, const BalanceInterface::SystemDateTime_ST& now);

}  // namespace HMI
