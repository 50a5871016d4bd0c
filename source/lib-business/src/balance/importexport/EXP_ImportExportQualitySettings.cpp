#include "balance/importexport/EXP_ImportExportQualitySettings.h"

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportQualitySettings";
}  // namespace

int EXP_ImportExportQualitySettings_C::exportSettings(Utilities::UTL_XmlNode_C& /*root*/) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: not available yet", kGroupName);
  return 1;
}

int EXP_ImportExportQualitySettings_C::importSettings(const Utilities::UTL_XmlNode_C& /*root*/,
                                                      EXP_ImportStage_C& /*stage*/) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: not available yet", kGroupName);
  return 1;
}

}  // namespace BalanceBusiness
