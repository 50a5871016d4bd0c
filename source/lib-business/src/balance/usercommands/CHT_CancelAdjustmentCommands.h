#pragma once
// Cancel (C), the adjustment mode (C0) and the adjustment starts (C1 as set, C2
// external, C3 internal). Run on the command core's thread, inside its mutex. A started
// adjustment keeps the connection and the command word and replies after the command
// object is gone.

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

class CHT_CmdC_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdC_C() : CMD_CommandBase_C("C") {}
  bool CanProcessCommand() override { return true; }
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdC0_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdC0_C() : CMD_CommandBase_C("C0") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdC1_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdC1_C() : CMD_CommandBase_C("C1") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdC2_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdC2_C() : CMD_CommandBase_C("C2") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdC3_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdC3_C() : CMD_CommandBase_C("C3") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
