/*
 * Turns a folder listing into restore steps: the count is checked first, then the names are sorted
 * and tested one by one, and the steps reach the caller when the whole listing has passed.
 */
#include "balanceinterface/IMP_RestorePlan.h"

#include <algorithm>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceInterface {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_RestorePlan";
constexpr size_t kMostFiles = 2;
}  // namespace

IMP_RestorePlan_E IMP_PlanRestore(std::vector<std::string> names, std::vector<IMP_RestoreStep_ST>& steps) {
  using Utilities::SYS_DEBUG_Message;
  // Cleared before the first check, so a refusal cannot leave the steps of an earlier plan behind.
  steps.clear();
  if (names.empty()) return IMP_RestorePlan_E::kEmpty;
  if (names.size() > kMostFiles) return IMP_RestorePlan_E::kTooManyFiles;
  // A listing comes in the file system's order; the restore goes by name.
  std::sort(names.begin(), names.end());
  // Collected aside, because a later name can still refuse the plan: with "a.db" and "b", the copy
  // is planned before "b" ends it with kNoExtension.
  std::vector<IMP_RestoreStep_ST> planned;
  for (std::string& name : names) {
    if (!Utilities::is_plain_name(name)) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "refused file name in the backup folder");
      return IMP_RestorePlan_E::kRefusedName;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "get file name list  %s", name);
    const std::string extension = Utilities::getExtName(name);
    if (extension.empty()) return IMP_RestorePlan_E::kNoExtension;
    if (extension == "db")
      planned.push_back({IMP_RestoreStep_ST::kHistoryCopy, std::move(name)});
    else if (extension == "vke")
      planned.push_back({IMP_RestoreStep_ST::kSettingsFile, std::move(name)});
  }
  if (planned.empty()) return IMP_RestorePlan_E::kNothingToRestore;
  steps = std::move(planned);
  return IMP_RestorePlan_E::kPlanned;
}

}  // namespace BalanceInterface
