#include "balance/importexport/EXP_ImportExportApplicationSettings.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportApplicationSettings";
}  // namespace

int EXP_ImportExportApplicationSettings_C::exportSettings(Utilities::UTL_XmlNode_C& /*root*/) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: not available yet", kGroupName);
  return 1;
}

int EXP_ImportExportApplicationSettings_C::importSettings(const Utilities::UTL_XmlNode_C& /*root*/,
                                                          EXP_ImportStage_C& /*stage*/) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: not available yet", kGroupName);
  return 1;
}

}  // namespace BalanceBusiness
