#include "device/storage/DEV_NVFileOperation.h"

#include <unistd.h>

#include <algorithm>
#include <new>

#include "device/storage/DEV_FileOperation.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_NVFileOperation";

// The layer's path texts, shared by every instance as the static texts they stand for.
struct PathTexts {
  std::mutex mutex;
  std::string initialDirectory{"/sys/bus/nvmem/devices/"};
  std::string exeFilePath{"0-00541"};
  std::string exeFileName{"nvmem"};
  std::string exePath;
  std::string exeFileExtension;
  std::string exeFileNameWithoutExtension;
};

PathTexts& pathTexts() {
  static PathTexts texts;
  return texts;
}

std::string capped(std::string text) {
  if (text.size() >= DEV_NVFileOperation_C::kPathTextSize) text.resize(DEV_NVFileOperation_C::kPathTextSize - 1);
  return text;
}

std::string readText(std::string PathTexts::*member) {
  PathTexts& texts = pathTexts();
  std::lock_guard<std::mutex> lock(texts.mutex);
  return texts.*member;
}
}  // namespace

std::atomic<DEV_NVFileOperation_C*> DEV_NVFileOperation_C::s_instance{nullptr};
std::mutex DEV_NVFileOperation_C::s_creationMutex;

NVMEM_tError NVDEV_ConvertToIBlockDevDrvStatus(NVDEV_tStatus status) {
  switch (status) {
    case 0:
      return 0;
    case 1:
      return 5;
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    default:
      return 4;
  }
}

DEV_NVFileOperation_C* DEV_NVFileOperation_C::Instance() {
  DEV_NVFileOperation_C* instance = s_instance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(s_creationMutex);
  instance = s_instance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new DEV_NVFileOperation_C();
    s_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

void DEV_NVFileOperation_C::Release() {
  std::lock_guard<std::mutex> lock(s_creationMutex);
  delete s_instance.exchange(nullptr, std::memory_order_acq_rel);
}

void DEV_NVFileOperation_C::Init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& device : m_devices) device.reset();
  m_restrictToRam = false;
}

NVDEV_Device* DEV_NVFileOperation_C::deviceOf(NVDEV_tHandle handle) {
  if (handle < 1 || handle > kMaxDevices) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "Invalid device handle, handle is out of range!");
    return nullptr;
  }
  NVDEV_Device* device = m_devices[handle - 1].get();
  if (device == nullptr)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "Invalid device handle, object is not available!");
  return device;
}

NVDEV_tStatus DEV_NVFileOperation_C::NVDEV_Create(NVDEV_tHandle& handleOut, NVDEV_tUse use, uint32_t size,
                                                  const NVDEV_tFileSettings& settings) {
  std::lock_guard<std::mutex> lock(m_mutex);
  handleOut = 0;
  auto slot = std::find(m_devices.begin(), m_devices.end(), nullptr);
  if (slot == m_devices.end()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Too many device objects!");
    return NVDEV_ERR_HANDLE;
  }
  *slot = std::make_unique<NVDEV_Device>();
  NVDEV_Device& device = **slot;
  handleOut = static_cast<NVDEV_tHandle>(slot - m_devices.begin()) + 1;
  device.size = size;
  device.pageSize = settings.pageSize;

  if (m_restrictToRam || use != NVDEV_USE_FILE) {
    device.use = NVDEV_USE_RAM;
    device.status = eraseLocked(device, 0, size);
    return device.status;
  }

  device.use = NVDEV_USE_FILE;
  device.noFileAccess = settings.noFileAccess;
  if (!settings.deviceName.empty()) {
    std::string devicePath =
        readText(&PathTexts::initialDirectory) + settings.deviceName + "/" + readText(&PathTexts::exeFileName);
    device.filePath = Utilities::root_path(devicePath);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "NVDEV_Create sFilePath is \"%s\".",
                                 device.filePath);
  }
  if (DEV_FileOperation_I::DetermineFileExists(device.filePath) == FILEOP_OK) {
    device.status = NVDEV_OK;  // the device keeps the file's content
    return device.status;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVDEV_Create result *** is \"%d\".",
                               NVDEV_ERR_FILE);
  device.status = eraseLocked(device, 0, size);
  return device.status;
}

NVDEV_tStatus DEV_NVFileOperation_C::NVDEV_Read(NVDEV_tHandle handle, uint32_t address, uint32_t len, void* buf) {
  std::lock_guard<std::mutex> lock(m_mutex);
  NVDEV_Device* device = deviceOf(handle);
  if (device == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "NVDEV_Read pDevice is nullptr");
    return NVDEV_ERR_HANDLE;
  }
  if (uint64_t{address} + len > device->size) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVDEV_Read address is \"%d\", length is \"%d\", size is \"%d\".", address, len,
                                 device->size);
    return NVDEV_ERR_HANDLE;
  }
  NVDEV_tStatus status = NVDEV_OK;
  // RAM devices keep nothing: the system never creates one.
  if (device->use == NVDEV_USE_FILE && device->noFileAccess == 0) {
    uint32_t count = 0;
    if (DEV_FileOperation_I::ReadFile(device->filePath, address, len, buf, count, true) != FILEOP_OK)
      status = NVDEV_ERR_FILE;
  }
  device->status = status;
  return status;
}

NVDEV_tStatus DEV_NVFileOperation_C::NVDEV_Write(NVDEV_tHandle handle, uint32_t address, uint32_t len,
                                                 const void* buf) {
  std::lock_guard<std::mutex> lock(m_mutex);
  NVDEV_Device* device = deviceOf(handle);
  if (device == nullptr) return NVDEV_ERR_HANDLE;
  if (uint64_t{address} + len > device->size) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVDEV_Write address is \"%d\", length is \"%d\", size is \"%d\".", address, len,
                                 device->size);
    return NVDEV_ERR_HANDLE;
  }
  NVDEV_tStatus status = NVDEV_OK;
  if (device->use == NVDEV_USE_FILE && device->noFileAccess == 0) {
    uint32_t count = 0;
    if (DEV_FileOperation_I::WriteFile(device->filePath, address, len, buf, count, true) != FILEOP_OK)
      status = NVDEV_ERR_FILE;
  }
  device->status = status;
  return status;
}

NVDEV_tStatus DEV_NVFileOperation_C::NVDEV_Erase(NVDEV_tHandle handle, uint32_t address, uint32_t end) {
  std::lock_guard<std::mutex> lock(m_mutex);
  NVDEV_Device* device = deviceOf(handle);
  if (device == nullptr) return NVDEV_ERR_HANDLE;
  device->status = eraseLocked(*device, address, end);
  return device->status;
}

NVDEV_tStatus DEV_NVFileOperation_C::eraseLocked(NVDEV_Device& device, uint32_t address, uint32_t end) {
  if (device.noFileAccess != 0) return NVDEV_OK;
  if (address > end || end > device.size) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVDEV_Erase address is \"%u\", end is \"%u\", size is \"%u\".", address, end,
                                 device.size);
    return NVDEV_ERR_HANDLE;
  }
  if (device.eraseBuffer.size() < device.size) {
    try {
      device.eraseBuffer.assign(device.size, 0xFF);
    } catch (const std::bad_alloc&) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVDEV_Erase result %d.", NVDEV_ERR_FILE);
      return NVDEV_ERR_FILE;
    }
  }
  const uint32_t page = device.pageSize != 0 ? device.pageSize : (end - address);
  for (uint32_t at = address; at < end;) {
    uint32_t chunk = std::min(page, end - at);
    uint32_t count = 0;
    // A RAM device has no file path: its erase fails here.
    if (DEV_FileOperation_I::WriteFile(device.filePath, at, chunk, device.eraseBuffer.data(), count, true) !=
        FILEOP_OK) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVDEV_Erase result %d.", NVDEV_ERR_FILE);
      return NVDEV_ERR_FILE;
    }
    at += chunk;
  }
  return NVDEV_OK;
}

NVDEV_tStatus DEV_NVFileOperation_C::NVDEV_EraseAll(NVDEV_tHandle handle) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "NVDEV_EraseAll.");
  uint32_t size = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    NVDEV_Device* device = deviceOf(handle);
    if (device == nullptr) return NVDEV_ERR_HANDLE;
    size = device->size;
  }
  return NVDEV_Erase(handle, 0, size);
}

NVDEV_tStatus DEV_NVFileOperation_C::NVDEV_GetStatus(NVDEV_tHandle handle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  NVDEV_Device* device = deviceOf(handle);
  return device == nullptr ? NVDEV_ERR_HANDLE : device->status;
}

NVDEV_tStatus DEV_NVFileOperation_C::AssignDevice(NVDEV_tHandle handle, NVDEV_Device*& deviceOut) {
  std::lock_guard<std::mutex> lock(m_mutex);
  deviceOut = deviceOf(handle);
  return deviceOut == nullptr ? NVDEV_ERR_HANDLE : NVDEV_OK;
}

bool DEV_NVFileOperation_C::NVDEV_RestrictUseToRAM() {
  std::lock_guard<std::mutex> lock(m_mutex);
  bool anyDevice = std::any_of(m_devices.begin(), m_devices.end(), [](const auto& d) { return d != nullptr; });
  if (anyDevice) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Non-volatile memory restriction failed");
    return false;
  }
  m_restrictToRam = true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Non-volatile memory devices restricted to RAM");
  return true;
}

void DEV_NVFileOperation_C::ResetRamOrCache(NVDEV_Device& device, uint32_t from, uint32_t to) {
  to = std::min<uint32_t>(to, static_cast<uint32_t>(device.eraseBuffer.size()));
  if (from < to) std::fill(device.eraseBuffer.begin() + from, device.eraseBuffer.begin() + to, 0xFF);
}

void DEV_NVFileOperation_C::SeparateFilePath(const std::string& fullPath, std::string& dirOut, size_t& dirLenOut,
                                             std::string& nameOut, size_t& nameLenOut) {
  dirOut = fullPath;
  size_t separator = fullPath.find_last_of("\\/");
  if (separator == std::string::npos) {
    nameOut = fullPath;
    dirLenOut = 0;
  } else {
    nameOut = fullPath.substr(separator + 1);
    dirLenOut = separator;
  }
  nameLenOut = nameOut.size();
}

int DEV_NVFileOperation_C::RetrieveFilePath() {
  // Up to 259 characters; a link that fills the buffer may have been cut short.
  char exe[260];
  ssize_t n = ::readlink("/proc/self/exe", exe, 259);
  char cwd[DEV_NVFileOperation_C::kPathTextSize];
  if (n <= 0 || n >= 259 || ::getcwd(cwd, sizeof cwd) == nullptr) return -3;
  std::string exeFilePath(exe, static_cast<size_t>(n));
  std::string directory, name;
  size_t dirLen = 0, nameLen = 0;
  SeparateFilePath(exeFilePath, directory, dirLen, name, nameLen);
  std::string exePath = directory.substr(0, dirLen);
  size_t dot = name.find_last_of('.');
  std::string withoutExtension = (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);

  PathTexts& texts = pathTexts();
  {
    std::lock_guard<std::mutex> lock(texts.mutex);
    texts.initialDirectory = capped(cwd);
    texts.exeFilePath = capped(exeFilePath);
    texts.exePath = capped(exePath);
    texts.exeFileName = capped(name);
    texts.exeFileNameWithoutExtension = capped(withoutExtension);
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "RetrieveFilePath m_sExeFilePath is \"%s\" .",
                               exeFilePath);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "RetrieveFilePath m_sExePath is \"%s\" .",
                               exePath);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "RetrieveFilePath m_sExeFileName is \"%s\" .",
                               name);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "RetrieveFilePath m_sExeFileNameWithoutExtension is \"%s\" .", withoutExtension);
  return 0;
}

std::string DEV_NVFileOperation_C::GetInitialDirectory() { return readText(&PathTexts::initialDirectory); }
std::string DEV_NVFileOperation_C::GetExeFilePath() { return readText(&PathTexts::exeFilePath); }
std::string DEV_NVFileOperation_C::GetExeFileName() { return readText(&PathTexts::exeFileName); }
std::string DEV_NVFileOperation_C::GetExePath() { return readText(&PathTexts::exePath); }
std::string DEV_NVFileOperation_C::GetExeFileExtension() { return readText(&PathTexts::exeFileExtension); }
std::string DEV_NVFileOperation_C::GetExeFileNameWithoutExtension() {
  return readText(&PathTexts::exeFileNameWithoutExtension);
}

}  // namespace PlatformCore
