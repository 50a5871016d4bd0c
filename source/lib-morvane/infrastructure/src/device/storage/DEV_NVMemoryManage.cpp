#include "device/storage/DEV_NVMemoryManage.h"

#include "device/storage/DEV_BlockDeviceManage.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/storage/DEV_NVMemoryManage";

// Area offsets to block-device addresses of one device row.
class BlockAreaIo final : public NVMEM_AreaIo_I {
 public:
  explicit BlockAreaIo(const NVMEM_tDeviceConfig& row) : m_row(row) {}
  NVMEM_tError ReadArea(uint16_t offset, void* buf, uint32_t len) override {
    return DEV_BlockDeviceManage_C::Instance()->Read(static_cast<uint32_t>(m_row.deviceType),
                                                     static_cast<uint32_t>(m_row.deviceNumber), 0,
                                                     m_row.baseAddress + offset, buf, len);
  }
  NVMEM_tError WriteArea(uint16_t offset, const void* buf, uint32_t len) override {
    return DEV_BlockDeviceManage_C::Instance()->write(static_cast<uint32_t>(m_row.deviceType),
                                                      static_cast<uint32_t>(m_row.deviceNumber), 0,
                                                      m_row.baseAddress + offset, buf, len);
  }

 private:
  const NVMEM_tDeviceConfig& m_row;
};
}  // namespace

std::atomic<DEV_NVMemoryManage_C*> DEV_NVMemoryManage_C::s_instance{nullptr};
std::mutex DEV_NVMemoryManage_C::s_creationMutex;

DEV_NVMemoryManage_C::DEV_NVMemoryManage_C() : m_config(NVMEM_ShippedStorageConfig()) {
  m_state.fill(NVMEM_STATE_NO_DEVICE);
}

DEV_NVMemoryManage_C* DEV_NVMemoryManage_C::Instance() {
  DEV_NVMemoryManage_C* instance = s_instance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(s_creationMutex);
  instance = s_instance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new DEV_NVMemoryManage_C();
    s_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

void DEV_NVMemoryManage_C::Release() {
  std::lock_guard<std::mutex> lock(s_creationMutex);
  delete s_instance.exchange(nullptr, std::memory_order_acq_rel);
}

void DEV_NVMemoryManage_C::SetStorageConfig(const NVMEM_tStorageConfig& config) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_config = config;
}

const NVMEM_tDeviceConfig* DEV_NVMemoryManage_C::deviceRow(NVMEM_tStorageId s) const {
  if (!isStorageId(s)) return nullptr;
  BLOCKDEV_tDevice d = m_config.partitions[s].deviceIndex;
  if (d < 0 || d >= static_cast<BLOCKDEV_tDevice>(NVMEM_NUM_OF_STORAGE_IDS)) return nullptr;
  const NVMEM_tDeviceConfig& row = m_config.devices[static_cast<size_t>(d)];
  return row.deviceNumber == -1 ? nullptr : &row;
}

bool DEV_NVMemoryManage_C::hasArea(NVMEM_tStorageId s) const {
  const NVMEM_tDeviceConfig* row = deviceRow(s);
  return row != nullptr && row->deviceType == BLOCKDEV_TYPE_BLOCK_DEVICE;
}

template <typename Fn>
NVMEM_tError DEV_NVMemoryManage_C::withArea(NVMEM_tStorageId s, Fn&& fn) {
  const NVMEM_tDeviceConfig& row = *deviceRow(s);
  const NVMEM_tPartitionConfig& partition = m_config.partitions[s];
  BlockAreaIo io(row);
  DEV_NVMemoryArea_C area(io, row.size, partition.partitionIdent, partition.bigEndian != 0, m_count[s]);
  NVMEM_tError result = fn(area);
  m_count[s] = area.Count();
  return result;
}

void DEV_NVMemoryManage_C::Initialize() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The EEPROM reports its own failure; the areas on it then fail their header checks.
  (void)DEV_BlockDeviceManage_C::Instance()->Initialize();
  for (NVMEM_tStorageId s = 0; s < NVMEM_NUM_OF_STORAGE_IDS; ++s) initializeArea(s);
}

void DEV_NVMemoryManage_C::initializeArea(NVMEM_tStorageId s) {
  m_count[s] = 0;
  if (!hasArea(s)) {
    m_state[s] = NVMEM_STATE_NO_DEVICE;
    return;
  }
  const uint32_t size = deviceRow(s)->size;
  if (size > NVMEM_MAX_AREA_SIZE) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Block device too big for NVMem (> 64kB).");
    m_state[s] = NVMEM_ERR_HEADER;  // never used
    return;
  }
  if (size < NVMEM_MIN_AREA_SIZE) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "NVMem storage id %u: block device of %u bytes cannot hold the headers", s, size);
    m_state[s] = NVMEM_ERR_HEADER;
    return;
  }
  uint16_t c0 = 0, c1 = 0;
  NVMEM_tError a = VerifyHeader(s, 0, c0);
  m_state[s] = a;
  if (a == 1 || a == 2) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "No access to media.");
    return;
  }
  NVMEM_tError b = VerifyHeader(s, 1, c1);
  if (a == NVMEM_OK && b == NVMEM_ERR_HEADER) {
    m_count[s] = c0;
    m_state[s] = StoreHeader(s, 1);
  } else if (b == NVMEM_OK && a == NVMEM_ERR_HEADER) {
    m_count[s] = c1;
    m_state[s] = StoreHeader(s, 0);
  } else if (a == NVMEM_ERR_HEADER && b == NVMEM_ERR_HEADER) {
    m_count[s] = 0;
    if (m_config.partitions[s].autoErase != 0) {
      if (eraseLocked(s) != NVMEM_OK)
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Auto erase/format failed!");
    } else {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "NVMem storage id %u: both headers invalid", s);
    }
  } else {
    m_count[s] = c0;  // copy 0 wins when both are valid
  }
  if (m_state[s] != NVMEM_OK && m_state[s] != NVMEM_ERR_HEADER)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVMem storage id %u: media result %u", s,
                                 m_state[s]);
}

void DEV_NVMemoryManage_C::Uninitialize() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    DEV_BlockDeviceManage_C::Instance()->Uninitialize();
  }
  Release();  // deletes this
}

bool DEV_NVMemoryManage_C::NVMEM_IsValid(NVMEM_tStorageId s) {
  if (s == NVMEM_NO_STORAGE_ID) return true;
  if (!isStorageId(s)) return false;
  if (!hasArea(s)) return true;
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_state[s] == NVMEM_OK;
}

bool DEV_NVMemoryManage_C::NVMEM_GetEndianness(NVMEM_tStorageId s) const {
  return isStorageId(s) && m_config.partitions[s].bigEndian != 0;
}

bool DEV_NVMemoryManage_C::NVMEM_IsAutoEraseConfigured(NVMEM_tStorageId s) const {
  if (s == NVMEM_NO_STORAGE_ID) return true;
  return isStorageId(s) && m_config.partitions[s].autoErase != 0;
}

int32_t DEV_NVMemoryManage_C::NVMEM_GetDeviceSize(NVMEM_tStorageId s) const {
  if (s == NVMEM_NO_STORAGE_ID) return 0;
  const NVMEM_tDeviceConfig* row = deviceRow(s);
  return row == nullptr ? -1 : static_cast<int32_t>(row->size);
}

int32_t DEV_NVMemoryManage_C::GetDeviceSize(BLOCKDEV_tDevice d) const {
  if (d < 0 || d >= static_cast<BLOCKDEV_tDevice>(NVMEM_NUM_OF_STORAGE_IDS)) return -1;
  return static_cast<int32_t>(m_config.devices[static_cast<size_t>(d)].size);
}

uint32_t DEV_NVMemoryManage_C::NVMEM_GetDeviceBaseAddress(NVMEM_tStorageId s) const {
  const NVMEM_tDeviceConfig* row = deviceRow(s);
  return row == nullptr ? 0 : row->baseAddress;
}

uint32_t DEV_NVMemoryManage_C::GetBaseAddress(BLOCKDEV_tDevice d) const {
  if (d < 0 || d >= static_cast<BLOCKDEV_tDevice>(NVMEM_NUM_OF_STORAGE_IDS)) return 0;
  return m_config.devices[static_cast<size_t>(d)].baseAddress;
}

int32_t DEV_NVMemoryManage_C::GetDeviceIndex(BLOCKDEV_tDevice d) const {
  if (d < 0 || d >= static_cast<BLOCKDEV_tDevice>(NVMEM_NUM_OF_STORAGE_IDS)) return -1;
  return m_config.devices[static_cast<size_t>(d)].deviceNumber;
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_GetStorageEntry(NVMEM_tStorageId s, uint16_t k, uint16_t& identOut,
                                                         uint16_t& offsetOut) {
  identOut = 0;
  offsetOut = 0;
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s) || !DEV_NVMemoryArea_C::IsUsableSize(deviceRow(s)->size)) return NVMEM_ERR_NOT_FOUND;
  std::lock_guard<std::mutex> lock(m_mutex);
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.GetStorageEntry(k, identOut, offsetOut); });
}

NVMEM_tError DEV_NVMemoryManage_C::ReadMetaData(NVMEM_tStorageId s, uint16_t offset, void* buf, uint32_t len) {
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_ERR_NOT_FOUND;
  std::lock_guard<std::mutex> lock(m_mutex);
  return BlockAreaIo(*deviceRow(s)).ReadArea(offset, buf, len);
}

NVMEM_tError DEV_NVMemoryManage_C::WriteMetaData(NVMEM_tStorageId s, uint16_t offset, const void* buf, uint32_t len) {
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_ERR_NOT_FOUND;
  std::lock_guard<std::mutex> lock(m_mutex);
  return BlockAreaIo(*deviceRow(s)).WriteArea(offset, buf, len);
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_ReadBlock(NVMEM_tStorageId s, uint16_t offset, void* buf, uint32_t len) {
  return ReadMetaData(s, offset, buf, len);
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_WriteBlock(NVMEM_tStorageId s, uint16_t offset, const void* buf,
                                                    uint32_t len) {
  if (s == NVMEM_NO_STORAGE_ID) return NVMEM_OK;
  return WriteMetaData(s, offset, buf, len);
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_ReadParameter(NVMEM_tStorageId s, uint16_t ident, void* dst, uint32_t size) {
  if (s == NVMEM_NO_STORAGE_ID) return NVMEM_ERR_NOT_FOUND;
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_ERR_NOT_FOUND;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state[s] != NVMEM_OK) return m_state[s];
  if (ident == 0) return NVMEM_ERR_NOT_FOUND;
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.ReadParameter(ident, dst, size); });
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_WriteParameter(NVMEM_tStorageId s, uint16_t ident, const void* src,
                                                        uint32_t size, bool corrupt) {
  if (s == NVMEM_NO_STORAGE_ID) return NVMEM_OK;
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_OK;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state[s] != NVMEM_OK) return m_state[s];
  if (ident == 0) return NVMEM_ERR_NOT_FOUND;
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.WriteParameter(ident, src, size, corrupt); });
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_ReadParameterByOffset(NVMEM_tStorageId s, uint16_t ident, void* dst,
                                                               uint32_t index, uint32_t count, uint32_t elemSize) {
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;  // -1 included
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state[s] != NVMEM_OK) return m_state[s];  // 1 without device
  if (ident == 0) return NVMEM_ERR_NOT_FOUND;
  return withArea(
      s, [&](DEV_NVMemoryArea_C& area) { return area.ReadParameterByOffset(ident, dst, index, count, elemSize); });
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_WriteParameterByOffset(NVMEM_tStorageId s, uint16_t ident, const void* src,
                                                                uint32_t index, uint32_t count, uint32_t elemSize,
                                                                uint32_t total) {
  if (s == NVMEM_NO_STORAGE_ID) return NVMEM_OK;
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state[s] != NVMEM_OK) return m_state[s];
  if (ident == 0) return NVMEM_ERR_NOT_FOUND;
  return withArea(s, [&](DEV_NVMemoryArea_C& area) {
    return area.WriteParameterByOffset(ident, src, index, count, elemSize, total);
  });
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_InvalidateParameter(NVMEM_tStorageId s, uint16_t ident) {
  if (s == NVMEM_NO_STORAGE_ID) return NVMEM_OK;
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_OK;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state[s] != NVMEM_OK) return m_state[s];
  if (ident == 0) return NVMEM_ERR_NOT_FOUND;
  return InvalidateEntry(s, ident);
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_Erase(NVMEM_tStorageId s) {
  if (s == NVMEM_NO_STORAGE_ID) return NVMEM_OK;
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_OK;
  std::lock_guard<std::mutex> lock(m_mutex);
  return eraseLocked(s);
}

NVMEM_tError DEV_NVMemoryManage_C::eraseLocked(NVMEM_tStorageId s) {
  // An area the format cannot hold is never written.
  if (!DEV_NVMemoryArea_C::IsUsableSize(deviceRow(s)->size)) return m_state[s];
  m_state[s] = withArea(s, [](DEV_NVMemoryArea_C& area) { return area.Erase(); });
  if (m_state[s] != NVMEM_OK)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NVMem storage id %u: erase failed, %u", s,
                                 m_state[s]);
  return m_state[s];
}

NVMEM_tError DEV_NVMemoryManage_C::NVMEM_IsBlockChecksumValid(NVMEM_tStorageId s, uint16_t offset, uint32_t length) {
  if (!isStorageId(s)) return NVMEM_ERR_STORAGE_ID;
  if (!hasArea(s)) return NVMEM_ERR_NOT_FOUND;
  std::lock_guard<std::mutex> lock(m_mutex);
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.IsBlockChecksumValid(offset, length); });
}

NVMEM_tError DEV_NVMemoryManage_C::VerifyHeader(NVMEM_tStorageId s, int copy, uint16_t& countOut) {
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.VerifyHeader(copy, countOut); });
}

NVMEM_tError DEV_NVMemoryManage_C::StoreHeader(NVMEM_tStorageId s, int copy) {
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.StoreHeader(copy); });
}

NVMEM_tError DEV_NVMemoryManage_C::InvalidateHeader(NVMEM_tStorageId s, int copy) {
  if (!hasArea(s)) return NVMEM_ERR_NO_DEVICE;
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.InvalidateHeader(copy); });
}

NVMEM_tError DEV_NVMemoryManage_C::FindEntry(NVMEM_tStorageId s, uint16_t ident, tNVResults& results) {
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.FindEntry(ident, results); });
}

NVMEM_tError DEV_NVMemoryManage_C::AddEntry(NVMEM_tStorageId s, tNVResults& results) {
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.AddEntry(results); });
}

NVMEM_tError DEV_NVMemoryManage_C::InvalidateEntry(NVMEM_tStorageId s, uint16_t ident) {
  return withArea(s, [&](DEV_NVMemoryArea_C& area) { return area.InvalidateEntry(ident); });
}

}  // namespace PlatformCore
