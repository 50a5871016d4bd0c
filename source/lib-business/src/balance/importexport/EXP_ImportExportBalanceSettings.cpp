#include "balance/importexport/EXP_ImportExportBalanceSettings.h"

#include <atomic>

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportBalanceSettings";

std::atomic<bool> g_userManagementSelected{false};
}  // namespace

void EXP_ImportExportBalanceSettings_C::importUserManagementIsSelected(bool selected) {
  g_userManagementSelected.store(selected);
}

bool EXP_ImportExportBalanceSettings_C::isUserManagementSelected() { return g_userManagementSelected.load(); }

int EXP_ImportExportBalanceSettings_C::exportSettings(Utilities::UTL_XmlNode_C& /*root*/) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: not available yet", kGroupName);
  return 1;
}

int EXP_ImportExportBalanceSettings_C::importSettings(const Utilities::UTL_XmlNode_C& /*root*/,
                                                      EXP_ImportStage_C& /*stage*/) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: not available yet", kGroupName);
  return 1;
}

}  // namespace BalanceBusiness
