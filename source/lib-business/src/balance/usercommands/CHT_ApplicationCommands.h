#pragma once
// The application and procedure commands: units of the current application (M21),
// the list and choice of applications (M25, M26), target and tolerances (M30, P121),
// the piece weight (PW), the host modes of dynamic weighing (SM0 to SM4), zero and
// tare (Z, T) and the module tests and the repeatability test (TST2 to TST4).
// Run on the command core's thread. Those that answer later hand the connection to
// the procedure manager, the module or the application, which answer on it.

#include <cstdint>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

// Where the commands read and write the applications' setting records: the user-data
// store, or a stand-in a test installs.
class CHT_ApplicationStore_I {
 public:
  virtual ~CHT_ApplicationStore_I() = default;
  virtual bool Read(uint16_t id, BALTypes& record) = 0;
  virtual bool Write(uint16_t id, const BALTypes& record) = 0;

  static CHT_ApplicationStore_I& Current();
  // null: the user-data store again.
  static void Use(CHT_ApplicationStore_I* store);
};

// The setting record of an application type; 0 for a type without one.
[[nodiscard]] uint16_t CHT_ApplicationRecord(uint32_t type);

class CHT_CmdM21_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdM21_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;

 private:
  uint32_t m_type;  // the application whose record holds the pair
  uint32_t m_applicationUnit{0};
  uint32_t m_infoUnit{25};
};

class CHT_CmdM25_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM25_C() : CMD_CommandBase_C("M25") {}
  int QueryData() override;
  int WriteData() override;
  // The application's name, empty for a type without one.
  [[nodiscard]] static const char* Name(uint32_t type);
};

class CHT_CmdM26_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM26_C() : CMD_CommandBase_C("M26") {}
  int QueryData() override;
  int WriteData() override;
};

// The adjustment history, service records left out.
class CHT_CmdM27_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM27_C() : CMD_CommandBase_C("M27") {}
  int QueryData() override;
  int WriteData() override;

 private:
  // entry 0: every entry; otherwise that one alone.
  int Reply(unsigned entry);
};

class CHT_CmdM30_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM30_C() : CMD_CommandBase_C("M30") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdP121_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdP121_C() : CMD_CommandBase_C("P121") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdPW_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdPW_C() : CMD_CommandBase_C("PW") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdSM0_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdSM0_C() : CMD_CommandBase_C("SM0") {}
  int QueryData() override;
  int WriteData() override;
};

// SM1 to SM3: a host mode of dynamic weighing that answers on this connection.
class CHT_HostModeCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  CHT_HostModeCommand_C(const char* word, int mode) : CMD_CommandBase_C(word), m_mode(mode) {}

 private:
  const int m_mode;
};

class CHT_CmdSM1_C final : public CHT_HostModeCommand_C {
 public:
  CHT_CmdSM1_C() : CHT_HostModeCommand_C("SM1", 1) {}
};
class CHT_CmdSM2_C final : public CHT_HostModeCommand_C {
 public:
  CHT_CmdSM2_C() : CHT_HostModeCommand_C("SM2", 2) {}
};
class CHT_CmdSM3_C final : public CHT_HostModeCommand_C {
 public:
  CHT_CmdSM3_C() : CHT_HostModeCommand_C("SM3", 3) {}
};

class CHT_CmdSM4_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdSM4_C() : CMD_CommandBase_C("SM4") {}
  int QueryData() override;
  int WriteData() override;
};

// Z and T: the procedure manager answers the connection when the module is done.
class CHT_ZeroTareCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  CHT_ZeroTareCommand_C(const char* word, bool zero) : CMD_CommandBase_C(word), m_zero(zero) {}

 private:
  const bool m_zero;
};

class CHT_CmdZ_C final : public CHT_ZeroTareCommand_C {
 public:
  CHT_CmdZ_C() : CHT_ZeroTareCommand_C("Z", true) {}
};
class CHT_CmdT_C final : public CHT_ZeroTareCommand_C {
 public:
  CHT_CmdT_C() : CHT_ZeroTareCommand_C("T", false) {}
};

// TST2 and TST3 run in the module, which answers the host itself.
class CHT_ModuleTestCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  explicit CHT_ModuleTestCommand_C(const char* word) : CMD_CommandBase_C(word) {}
};

class CHT_CmdTST2_C final : public CHT_ModuleTestCommand_C {
 public:
  CHT_CmdTST2_C() : CHT_ModuleTestCommand_C("TST2") {}
};
class CHT_CmdTST3_C final : public CHT_ModuleTestCommand_C {
 public:
  CHT_CmdTST3_C() : CHT_ModuleTestCommand_C("TST3") {}
};

// The repeatability test started from the host; the test answers when it ends.
class CHT_CmdTST4_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdTST4_C() : CMD_CommandBase_C("TST4") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
