#pragma once
// The NV-device layer: fixed-size devices, each backed by one file (or marked RAM),
// addressed by a handle 1 to 1024. Transfers are bounded by the device size; erasing
// writes 0xFF one page at a time. Results are NVDEV_tStatus values; nothing throws.
// One mutex serialises the operations, since the EEPROM driver is reached both by the
// memory-area manager and by the host commands' board-information transfers.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/storage/DEV_StorageTypes.h"

namespace PlatformCore {

using NVDEV_tHandle = uint32_t;  // 0 is no handle
using NVDEV_tStatus = int32_t;

inline constexpr NVDEV_tStatus NVDEV_OK = 0;
inline constexpr NVDEV_tStatus NVDEV_ERR_HANDLE = 1;  // bad handle, range beyond the device, or no free slot
inline constexpr NVDEV_tStatus NVDEV_ERR_FILE = 5;    // file transfer failed

enum NVDEV_tUse : int32_t {
  NVDEV_USE_FILE = 0,
  NVDEV_USE_RAM = 1,  // any value other than 0
};

struct NVDEV_tFileSettings {
  std::string deviceName;
  std::string nameSuffix;
  int32_t noFileAccess{0};
  uint32_t pageSize{0};
};

struct NVDEV_Device {
  NVDEV_tUse use{NVDEV_USE_FILE};
  uint32_t size{0};
  std::string filePath;  // already mapped into the sandbox root
  int32_t noFileAccess{0};
  std::vector<uint8_t> eraseBuffer;
  NVDEV_tStatus status{NVDEV_OK};
  uint32_t pageSize{0};
};

// NV-device status to block-device driver status.
[[nodiscard]] NVMEM_tError NVDEV_ConvertToIBlockDevDrvStatus(NVDEV_tStatus status);

class DEV_NVFileOperation_C {
 public:
  static constexpr uint32_t kMaxDevices = 1024;
  static constexpr size_t kPathTextSize = 264;  // including the terminating zero

  static DEV_NVFileOperation_C* Instance();
  // Frees every device object, then the layer.
  static void Release();

  void Init();

  [[nodiscard]] NVDEV_tStatus NVDEV_Create(NVDEV_tHandle& handleOut, NVDEV_tUse use, uint32_t size,
                                           const NVDEV_tFileSettings& settings);
  [[nodiscard]] NVDEV_tStatus NVDEV_Read(NVDEV_tHandle handle, uint32_t address, uint32_t len, void* buf);
  [[nodiscard]] NVDEV_tStatus NVDEV_Write(NVDEV_tHandle handle, uint32_t address, uint32_t len, const void* buf);
  // end is an end address: bytes address to end - 1 become 0xFF.
  [[nodiscard]] NVDEV_tStatus NVDEV_Erase(NVDEV_tHandle handle, uint32_t address, uint32_t end);
  [[nodiscard]] NVDEV_tStatus NVDEV_EraseAll(NVDEV_tHandle handle);
  [[nodiscard]] NVDEV_tStatus NVDEV_GetStatus(NVDEV_tHandle handle);
  // The device object stays owned by the layer; valid until Init or Release.
  [[nodiscard]] NVDEV_tStatus AssignDevice(NVDEV_tHandle handle, NVDEV_Device*& deviceOut);
  [[nodiscard]] bool NVDEV_RestrictUseToRAM();

  static void ResetRamOrCache(NVDEV_Device& device, uint32_t from, uint32_t to);
  static void SeparateFilePath(const std::string& fullPath, std::string& dirOut, size_t& dirLenOut,
                               std::string& nameOut, size_t& nameLenOut);
  // Not called at start-up: the device paths keep their initial values. -3 on failure.
  [[nodiscard]] static int RetrieveFilePath();

  static std::string GetInitialDirectory();
  static std::string GetExeFilePath();
  static std::string GetExeFileName();
  static std::string GetExePath();
  static std::string GetExeFileExtension();
  static std::string GetExeFileNameWithoutExtension();

  DEV_NVFileOperation_C(const DEV_NVFileOperation_C&) = delete;
  DEV_NVFileOperation_C& operator=(const DEV_NVFileOperation_C&) = delete;

 private:
  DEV_NVFileOperation_C() = default;
  ~DEV_NVFileOperation_C() = default;

  NVDEV_Device* deviceOf(NVDEV_tHandle handle);  // logs a bad handle
  NVDEV_tStatus eraseLocked(NVDEV_Device& device, uint32_t address, uint32_t end);

  static std::atomic<DEV_NVFileOperation_C*> s_instance;
  static std::mutex s_creationMutex;

  std::mutex m_mutex;
  std::array<std::unique_ptr<NVDEV_Device>, kMaxDevices> m_devices{};
  bool m_restrictToRam{false};
};

}  // namespace PlatformCore
