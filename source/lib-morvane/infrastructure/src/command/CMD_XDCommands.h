#pragma once
// The two XD commands of the platform: the XD group's list (XD0) and the version of
// the XD layout (XD1). The other XD words are business commands.

#include "command/CMD_CommandBase.h"

namespace PlatformCore {

class CMD_XD0_C : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XD0_C() : CMD_CommandBase_C("XD0") {}
  int QueryData() override;
  bool CanProcessCommand() override { return true; }
};

class CMD_XD1_C : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr const char* kLayoutVersion = "3.08";
  CMD_XD1_C() : CMD_CommandBase_C("XD1") {}
  int QueryData() override;
  bool CanProcessCommand() override { return true; }
};

}  // namespace PlatformCore
