#pragma once
// Service diagnostic and data commands of the ZZ group: the board record on block
// device 1 (ZZ101), exceptions and error records (ZZ107, ZZ123, ZZ127), the user
// groups and users (ZZ117, ZZ118), the buzzer and status light (ZZ122, ZZ124),
// balance events for test automation (ZZ120, ZZ130, ZZ137), software versions
// (ZZ126), log export and file deletion (ZZ131) and raw signal values (ZZ136).

#include <cstdint>
#include <functional>

#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

// The guard values of ZZ131: a write with any other value deletes nothing.
inline constexpr uint8_t kZZ131DeleteDatabases = 165;
inline constexpr uint8_t kZZ131DeleteLogs = 90;

// What ZZ131 deletes with a guard value: the database or the log files. Tests put a
// stand-in here; empty goes back to the system's own deletion.
using CHT_ServiceFileDeletion = std::function<void(uint8_t guard)>;
void CHT_SetServiceFileDeletion(CHT_ServiceFileDeletion deletion);

class CHT_CmdZZ101_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ101_C() : CMD_CommandBase_C("ZZ101") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ107_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ107_C() : CMD_CommandBase_C("ZZ107") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ115_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdZZ115_C();
  int QueryData() override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CHT_CmdZZ116_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ116_C() : CMD_CommandBase_C("ZZ116") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ117_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdZZ117_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CHT_CmdZZ118_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdZZ118_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CHT_CmdZZ120_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ120_C() : CMD_CommandBase_C("ZZ120") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ121_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ121_C() : CMD_CommandBase_C("ZZ121") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ122_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdZZ122_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CHT_CmdZZ123_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ123_C() : CMD_CommandBase_C("ZZ123") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ124_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ124_C() : CMD_CommandBase_C("ZZ124") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ126_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ126_C() : CMD_CommandBase_C("ZZ126") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ127_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ127_C() : CMD_CommandBase_C("ZZ127") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ129_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ129_C() : CMD_CommandBase_C("ZZ129") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ130_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ130_C() : CMD_CommandBase_C("ZZ130") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ131_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ131_C() : CMD_CommandBase_C("ZZ131") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ136_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ136_C() : CMD_CommandBase_C("ZZ136") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ137_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ137_C() : CMD_CommandBase_C("ZZ137") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ138_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ138_C() : CMD_CommandBase_C("ZZ138") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ140_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ140_C() : CMD_CommandBase_C("ZZ140") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
