#pragma once
// The settings group "BalanceSettings". Not built yet: the export appends no group and
// the import reads nothing, each with a "not available yet" line and a failure result.

#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness {

class EXP_ImportStage_C;

class EXP_ImportExportBalanceSettings_C {
 public:
  static constexpr const char* kGroupName = "BalanceSettings";

  // Whether user management is imported in the same run; set right before importSettings.
  static void importUserManagementIsSelected(bool selected);
  static bool isUserManagementSelected();

  // 0, or 1 when the group element cannot be appended to root.
  [[nodiscard]] static int exportSettings(Utilities::UTL_XmlNode_C& root);
  // Reads the group under root into the stage; 0, or 1 when root has no such group.
  [[nodiscard]] static int importSettings(const Utilities::UTL_XmlNode_C& root, EXP_ImportStage_C& stage);

  EXP_ImportExportBalanceSettings_C() = delete;
};

}  // namespace BalanceBusiness
