#pragma once
// What the service-command tests over TCP set up around the simulator: the balance's
// decimal places in the module's definition record and the main board's EEPROM under
// the sandbox root.

#include <filesystem>
#include <fstream>
#include <string>

#include "device/storage/DEV_BlockDeviceManage.h"
#include "system/SYS_Path.h"

namespace ServiceTest {

inline constexpr const char* kBoardEeprom = "/sys/bus/nvmem/devices/0-00541/nvmem";

// The definition record (339) of a balance with that many decimal places (0 to 9), as
// an entry of the simulator's set_params values.
inline std::string DecimalPlacesParam(int decimals) {
  return std::string("{\"ident\": 339, \"hex\": \"0") + static_cast<char>('0' + decimals) +
         "000000000000800000c84201000000\"}";
}

// The EEPROM holding the bytes at its start, the rest filled.
inline void WriteBoardEeprom(const std::string& bytes, char fill = '\0') {
  const std::string path = Utilities::root_path(kBoardEeprom);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::string content = bytes;
  content.resize(4096, fill);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// The same, taken up again as at start-up; false when the device does not start.
inline bool LoadBoardEeprom(const std::string& text) {
  WriteBoardEeprom(text);
  return PlatformCore::DEV_BlockDeviceManage_C::Instance()->Initialize() == 0;
}

}  // namespace ServiceTest
