#pragma once
// The settings group "BalanceSettings": the terminal-wide settings of publishing,
// screen, sound and status light, date, time and language, standby and power saving,
// the network and Bluetooth interfaces, the printers of the device table and the host
// services. Static; runs on the export or import thread, one at a time.
//
// The clock, the balance ID and the user-management switch are never set from a file.
// Texts that end up in a configuration or a command line (time servers and zone, host
// name and addresses, the file share's names) are refused when they are no such name
// or address, with one WARN line naming the element; the stored value stays. The
// share password travels only under the export key.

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

  // The six parts, in the file's order, each from the current user data or into the
  // stage; a part missing from the file leaves its items as they are.
  static void createPublishingSettingsStructure(Utilities::UTL_XmlNode_C& group);
  static void readPublishingSettingsStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createSystemSettingsStructure(Utilities::UTL_XmlNode_C& group);
  static void readSystemSettingsStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createGeneralSettingsStructure(Utilities::UTL_XmlNode_C& group);
  static void readGeneralSettingsStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createInterfacesSettingsStructure(Utilities::UTL_XmlNode_C& group);
  static void readInterfacesSettingsStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createDevicesSettingsStructure(Utilities::UTL_XmlNode_C& group);
  static void readDevicesSettingsStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static void createServicesSettingsStructure(Utilities::UTL_XmlNode_C& group);
  static void readServicesSettingsStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);

  EXP_ImportExportBalanceSettings_C() = delete;
};

}  // namespace BalanceBusiness
