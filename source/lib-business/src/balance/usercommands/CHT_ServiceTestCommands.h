#pragma once
// The XU group: interactive hardware tests run by the service application (XU0014 to
// XU0020), a USB stick test (XU1007), and two service data items (XU1000, XU1008).

#include <string>
#include <vector>

#include "balance/applications/APP_StateData.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

// XU0014 to XU0020: the running service, production or service-tool user-mode
// application starts the test; its states reach the host later through the balance
// access, on this connection.
class CHT_CmdXUTest_C : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXUTest_C(const char* word, bool chamberLight) : CMD_CommandBase_C(word), m_chamberLight(chamberLight) {}
  int QueryData() override;
  int WriteData() override;

 private:
  bool m_chamberLight;
};

class CHT_CmdXU0014_C final : public CHT_CmdXUTest_C {
 public:
  CHT_CmdXU0014_C() : CHT_CmdXUTest_C("XU0014", false) {}
};
class CHT_CmdXU0015_C final : public CHT_CmdXUTest_C {
 public:
  CHT_CmdXU0015_C() : CHT_CmdXUTest_C("XU0015", false) {}
};
class CHT_CmdXU0016_C final : public CHT_CmdXUTest_C {
 public:
  CHT_CmdXU0016_C() : CHT_CmdXUTest_C("XU0016", false) {}
};
class CHT_CmdXU0017_C final : public CHT_CmdXUTest_C {
 public:
  CHT_CmdXU0017_C() : CHT_CmdXUTest_C("XU0017", false) {}
};
class CHT_CmdXU0020_C final : public CHT_CmdXUTest_C {
 public:
  CHT_CmdXU0020_C() : CHT_CmdXUTest_C("XU0020", true) {}
};

class CHT_CmdXU1000_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXU1000_C() : CMD_CommandBase_C("XU1000") {}
  int QueryData() override;
  int WriteData() override;
};

// The answer to a stick test result: a status for the core, or a line of its own.
struct CHT_StickTestReply_ST {
  int status;
  std::string line;
};

class CHT_CmdXU1007_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  // The USB device list as it is when the command arrives.
  CHT_CmdXU1007_C();
  int QueryData() override;
  int WriteData() override;
  [[nodiscard]] static CHT_StickTestReply_ST StickTestReply(int result);

 private:
  std::vector<CFG_DeviceInfo_ST> m_list;
};

class CHT_CmdXU1008_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXU1008_C() : CMD_CommandBase_C("XU1008") {}
  int QueryData() override;
  int WriteData() override;
  bool CanProcessCommand() override { return true; }
};

// The line of a service test state for the host; empty for a state that sends none.
[[nodiscard]] std::string CHT_ServiceTestStateLine(const ServiceTest_ST& test);

}  // namespace BalanceBusiness
