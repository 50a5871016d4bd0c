#pragma once
// The update commands: CMD001, XM0065 and XM0066 install the terminal's software from
// a bundle on the USB stick; the service commands of the ZZ group start the module
// updates, record software history, identify the reliability library, open the PC
// software's TCP channel, restart the module authentication and start the upgrade
// test.
//
// ZZ133 runs the module download on the command thread: every channel waits until it
// ends, and the module link stays stopped afterwards. The ZZ139 listener is opened
// behind the ZZ service code and checks no peer itself. Bundle names come from the
// stick and are only compared, cut and joined to the stick's folder.

#include <string>
#include <vector>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

// What the bundle commands ask of the device manager and the update service; tests
// put a fake here.
class CHT_UpdatePort_I {
 public:
  virtual ~CHT_UpdatePort_I() = default;
  virtual bool GetUSBStoragePath(std::string& path) = 0;
  virtual bool GetUpdateFileNameList(std::vector<std::string>& names) = 0;
  virtual bool IsApproved() = 0;
  // Remembers the connection, checks the bundle on the stick, hands it to the updater.
  virtual bool PrepareUpdate(const std::string& fileName, int connection) = 0;
  virtual void StartUpdate() = 0;

  static CHT_UpdatePort_I* Current();
  // Null restores the device manager and the update service.
  static void Install(CHT_UpdatePort_I* port);
};

class CHT_Cmd001_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_Cmd001_C() : CMD_CommandBase_C("CMD001") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0065_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0065_C() : CMD_CommandBase_C("XM0065") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM0066_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0066_C() : CMD_CommandBase_C("XM0066") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ119_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ119_C() : CMD_CommandBase_C("ZZ119") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ125_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr const char* kBundlePrefix = "SN20220101_Zelvo_V";
  CHT_CmdZZ125_C() : CMD_CommandBase_C("ZZ125") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ128_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ128_C() : CMD_CommandBase_C("ZZ128") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdZZ132_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr const char* kLibraryFile = "/usr/lib/libreliability.so";
  CHT_CmdZZ132_C() : CMD_CommandBase_C("ZZ132") {}
  int QueryData() override;
  int WriteData() override;
  // The file's CRC-32 as the library computes its own; 0 when it cannot be read.
  static unsigned int FileChecksum(const std::string& path);
};

class CHT_CmdZZ133_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdZZ133_C() : CMD_CommandBase_C("ZZ133") {}
  int QueryData() override;
  int WriteData() override;
  // The program's module files: its folder and "resource/modules/".
  static std::string ResourceFolder(const std::string& basePath);
};

class CHT_CmdZZ139_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr const char* kChannelName = "QTVSocketServer";
  CHT_CmdZZ139_C();
  int QueryData() override;
  int WriteData() override;
  // The channel that ZZ139 1 opened, -1 when none (held for the program run).
  static int HeldChannel();

 private:
  std::string m_balanceType;
  uint16_t m_port;
};

class CHT_CmdZZ141_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr const char* kSettingsFile = "/mnt/data/app-data/SwUpgradeConfig.ini";
  CHT_CmdZZ141_C() : CMD_CommandBase_C("ZZ141") {}
  int QueryData() override;
  int WriteData() override;

 private:
  int32_t m_times{3};
};

}  // namespace BalanceBusiness
