#pragma once
// The settings group "UserManagementSettings": the user-management switch, the
// automatic logout, the users and the four groups with their rights. Passwords travel
// only as the stored bcrypt hashes. Static; runs on the export or import thread.
//
// An import replaces the whole user list with the users of the file on top of the
// default list; a user whose group is none of the four is not taken.

#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness {

class EXP_ImportStage_C;

class EXP_ImportExportUserManagement_C {
 public:
  static constexpr const char* kGroupName = "UserManagementSettings";

  // 0, or 1 when the group element cannot be appended to root.
  [[nodiscard]] static int exportSettings(Utilities::UTL_XmlNode_C& root);
  // Reads the group under root into the stage; 0, or 1 when root has no such group.
  [[nodiscard]] static int importSettings(const Utilities::UTL_XmlNode_C& root, EXP_ImportStage_C& stage);

  // The four parts, each from the current user data or into the stage.
  static bool createUserManagementOnOffStructure(Utilities::UTL_XmlNode_C& group);
  static void readUserManagementOnOffStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static bool createGeneralStructure(Utilities::UTL_XmlNode_C& group);
  static void readGeneralStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static bool createUserListStructure(Utilities::UTL_XmlNode_C& group);
  static void readUserListStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);
  static bool createGroupListStructure(Utilities::UTL_XmlNode_C& group);
  static void readGroupListStructure(const Utilities::UTL_XmlNode_C& group, EXP_ImportStage_C& stage);

  EXP_ImportExportUserManagement_C() = delete;
};

}  // namespace BalanceBusiness
