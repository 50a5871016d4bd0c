#pragma once
// Service data commands of the XM group: the date of the last service (XM1001), the
// date the next one is due (XM1002), the technician's name (XM1003), the operating
// mode with the module's command word (XM0056) and the boards' production
// information (XM1024).

#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

class CHT_CmdXM1001_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1001_C() : CMD_CommandBase_C("XM1001") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1002_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1002_C() : CMD_CommandBase_C("XM1002") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1003_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM1003_C() : CMD_CommandBase_C("XM1003") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0056_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0056_C();
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1024_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  // The cooling board's entry exists when the board answers at construction.
  CHT_CmdXM1024_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;

 private:
  bool m_found{false};
};

}  // namespace BalanceBusiness
