#pragma once
// Which files of a backup folder a restore takes, decided from the folder's listing
// alone before anything is restored. Pure; logs each name it accepts.

#include <string>
#include <vector>

namespace BalanceInterface {

struct IMP_RestoreStep_ST {
  enum Kind { kHistoryCopy, kSettingsFile };
  Kind kind{kHistoryCopy};
  std::string name;
};

enum class IMP_RestorePlan_E {
  kPlanned,
  kEmpty,             // no file in the folder
  kTooManyFiles,      // more than the settings file and the history copy
  kRefusedName,       // a name that is no plain path component
  kNoExtension,       // a name without a dot or with nothing after its last one
  kNothingToRestore,  // neither a settings file nor a history copy
};

// A backup folder holds at most two files: the settings file (extension "vke") and the
// history copy ("db"), the extension taken after the last dot. Other files are skipped.
// The steps follow the names' order; steps is emptied unless the plan is kPlanned.
IMP_RestorePlan_E IMP_PlanRestore(std::vector<std::string> names, std::vector<IMP_RestoreStep_ST>& steps);

}  // namespace BalanceInterface
