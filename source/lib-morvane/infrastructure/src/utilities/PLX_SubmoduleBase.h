#pragma once
// The auxiliary modules on serial lines of their own (weighing module, cooling
// module, and the levelling module behind the weighing module): supply switching
// through a GPIO line, identification by short text commands, and the download of
// ".mot" firmware files through the module boot loader or the levelling variant.
// Callers make one instance per job; Init opens both devices.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PlatformCore {
class DEV_UARTDevice_C;
namespace device {
class DEV_GPIODriver_I;
}
}  // namespace PlatformCore

namespace PlatformCore::utilities {

enum SubmoduleState_E : int32_t {
  SUBMODULE_NOT_IDENTIFIED = 0,
  SUBMODULE_APPLICATION = 1,
  SUBMODULE_BOOT_LOADER = 2,
};

struct LoadCell_Information_ST {
  std::string weighingVersion{"0.0.0.0"};
  bool weighingConnected{false};
  SubmoduleState_E weighingState{SUBMODULE_NOT_IDENTIFIED};
  bool approvedMode{true};
  uint16_t operatingMode{0};
  std::string levelingVersion{"0.0.0"};
  bool levelingConnected{false};
  SubmoduleState_E levelingState{SUBMODULE_NOT_IDENTIFIED};
};

struct Cooling_Information_ST {
  std::string version{"0.0.0"};
  bool connected{false};
  SubmoduleState_E state{SUBMODULE_NOT_IDENTIFIED};
};

class PLX_SubModuleBase {
 public:
  PLX_SubModuleBase(const std::string& devicePath, const std::string& gpioChip, unsigned gpioLine);
  virtual ~PLX_SubModuleBase();
  PLX_SubModuleBase(const PLX_SubModuleBase&) = delete;
  PLX_SubModuleBase& operator=(const PLX_SubModuleBase&) = delete;

  bool Init();
  bool SetPowerPin(bool level);
  bool ResetModule();
  bool SwitchOffModule();
  // One line, CR LF included; empty and false when none came within 200 ms.
  bool ReceiveSerialPortData(std::string& line);
  bool ReadCommandAnswedText(const std::string& command, const std::string& argument, std::string& answer);
  bool SubSplit(std::vector<std::string>& words, const std::string& text);
  bool GetLoadCellSWVersion(std::string& version, bool flag);
  bool GetLoadCellInformation(LoadCell_Information_ST& information);
  bool GetCoolingInformation(Cooling_Information_ST& information);
  bool GetCoolingModuleSWVersion(std::string& version);
  bool GetCoolingModuleProcudtionInformation(std::string& information);
  bool GetELevelingSWVersion(std::string& version, bool flag);
  std::string GetDeviceNodeName();
  bool GetFirmwareFileName(std::string folder, std::string prefix, std::string& name);
  bool GetFileVersion(std::string fileName, std::string prefix, std::string& version);
  bool EnterBootMode();
  bool StartModuleUpdate(std::string filePath);
  // folder ends with its separator.
  bool UpdateSubmoduleProcess(std::string folder, std::string prefix);
  bool WaitELevelingAnswer(const std::string& expected);
  bool EnterELevelingBootMode();
  bool ResetELevelingSequence();
  bool EraseELevelingFlash();
  bool LeaveELevelingBootMode();
  bool UpdateELevelingFirmware(std::string filePath);
  bool StartELevelingModuleUpdate(std::string folder);

 private:
  // The extended identification, else the plain one, split into words.
  bool ReadIdentification(std::string& answer, std::vector<std::string>& words, bool& extended);
  // Reads and checks the whole file; its non-empty lines, without line ends.
  bool LoadFirmware(const std::string& filePath, size_t maxLineLength, const char* logPrefix,
                    std::vector<std::string>& lines);
  bool SendELevelingFirmware(const std::vector<std::string>& lines);
  bool SendText(const std::string& text);
  bool QuotedText(const std::string& line, std::string& text);
  // Flushes the port, sends command with CR LF and reads one answer line; failure
  // is logged with the given text.
  bool QueryLine(const std::string& command, const char* failure, std::string& line);

  std::mutex m_lock;
  std::shared_ptr<DEV_UARTDevice_C> m_serial;
  std::shared_ptr<device::DEV_GPIODriver_I> m_gpio;
  std::string m_devicePath;
  std::string m_gpioChip;
  uint32_t m_gpioLine;
};

}  // namespace PlatformCore::utilities
