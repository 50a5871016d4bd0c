#pragma once
// The user-data store: a cache of every item read or written so far, answered from
// memory, with the non-volatile write done later on the business message thread
// (write-behind, one message per item however often it changes meanwhile). Keeps the
// ten test weights and the three weighing profiles in fixed slots, and a few run-time
// flags and values that several parts share.
//
// Lock order: application lock, procedure-manager mutex, this cache mutex, the
// activity pending-list mutex. No observer runs under the cache mutex.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

enum CFG_DeviceType_E : int32_t;
enum CFG_ServiceType_E : int32_t;
struct CFG_RS232DefaultValue_ST;

struct APP_ReportsContextualData_ST {
  uint8_t bytes[126];
};

struct APP_RecallWeight_ST {
  uint8_t first[16];
  uint8_t second[16];
  uint8_t flag;
};

struct APP_RecallValue_ST {
  char weight[16];  // at most 15 characters
  char unit[16];
  uint16_t value1;
  uint16_t value2;
};

enum SYS_GeneralErrorCode_E : uint32_t { SYS_GENERAL_ERROR_NONE = 0 };
enum SYS_Leveling_Error_Status_E : uint32_t { SYS_LEVELING_ERROR_NONE = 0 };

class UTL_DataOwner_C {
 public:
  static constexpr uint16_t kMaxId = 62499;
  static constexpr uint16_t kTestWeights = 60031;
  static constexpr uint16_t kProfiles = 60032;
  static constexpr uint16_t kTestWeightSlots = 10;
  static constexpr uint16_t kProfileSlots = 3;
  static constexpr uint16_t kTestWeightSize = 1360;
  static constexpr uint16_t kProfileSize = 288;
  static constexpr uint16_t kAddIndex = 255;
  static constexpr unsigned kTriesBeforeException = 3;

  enum class WriteBehind { kWritten, kNotFound, kFailed };

  static UTL_DataOwner_C* Instance();

  // Rebuilds the cache and the slots; the status of the XA1009 read.
  int Init();

  // 1 when the value was cached or read from the storage; 0 when the id is refused,
  // the storage could not be read (value zeros, len 0), or the item holds its default
  // (value and len filled in: a valid value, not a failure).
  int GetUserData(uint16_t id, BALTypes& value, uint32_t& len);
  // The same read, true whenever value holds the item, stored or its default; false
  // only for a refused id or a storage that could not be read.
  bool GetUserDataOrDefault(uint16_t id, BALTypes& value, uint32_t& len);
  int SetUserData(uint16_t id, const BALTypes* value);
  // Typed forms: the record must have exactly the item's size. A read is true for a
  // stored value and for the item's default.
  template <typename T>
  bool GetUserDataAs(uint16_t id, T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!SYS_MemStorageMngr_C::CheckRecordSize(id, sizeof(T), "GetUserDataAs")) return false;
    auto value = std::make_unique<BALTypes>();
    uint32_t len = 0;
    const bool read = GetUserDataOrDefault(id, *value, len);
    __builtin_memcpy(&record, value->bytes, sizeof(T));
    return read;
  }
  template <typename T>
  bool SetUserDataAs(uint16_t id, const T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!SYS_MemStorageMngr_C::CheckRecordSize(id, sizeof(T), "SetUserDataAs")) return false;
    auto value = std::make_unique<BALTypes>();
    __builtin_memset(value->bytes, 0, sizeof value->bytes);
    __builtin_memcpy(value->bytes, &record, sizeof(T));
    return SetUserData(id, value.get()) == 1;
  }

  // Entries index to index + count - 1 of the test weights or profiles; 0 for other
  // ids and for a range past the slots. len is not written.
  int GetUserDataByOffset(uint16_t id, BALArrayTypes* entries, uint32_t& len, uint16_t index, uint16_t count);
  int AddArrayUserData(uint16_t id, const BALArrayTypes* entry);
  int UpdateArrayUserData(uint16_t id, uint16_t index, const BALArrayTypes* entry);
  int DelArrayUserData(uint16_t id, uint16_t index);
  int AddUpdateTestWeights(uint16_t index, const BALArrayTypes* entry);
  int AddUpdateTolProfile(uint16_t index, const BALArrayTypes* entry);
  uint16_t CheckNameIsUnique(const char* key, uint16_t id);
  uint16_t CheckDefaultIsUnique(uint16_t id);

  void CacheUserData(uint16_t id, const BALTypes* value, uint32_t len);
  void CacheUserArrayData(uint16_t id, const void* src, uint32_t len, uint16_t index, uint16_t count);
  void PushUserDataInList(uint16_t id, const BALTypes* value, uint32_t len);
  size_t GetCachedItemCount();

  // The business message thread's side of the write-behind.
  bool WriteBehindItem(uint16_t id);
  WriteBehind WriteBehindEntry(uint16_t id, uint16_t index);
  // Writes again what could not be written (flush, power save, storage errors).
  void RetryUnwritten();
  size_t GetUnwrittenCount();

  bool isPublishPrinterEnable();
  bool isPublishTxtFileEnable();
  bool isPublishCsvFileEnable();
  bool isPublishXmlFileEnable();
  bool isPublishPdfFileEnable();
  bool isPublishCmdHostEnable();
  bool isPublishDropToCursorEnable();
  bool isPublishQtvEnable();

  void UpdatePrintParam(const uint16_t& id, const APP_ReportsContextualData_ST& params);
  APP_ReportsContextualData_ST GetCurrentPrintParam();
  uint16_t GetCurrentPrintParamId();
  void UpdateHistoryFilterInfo(const CFG_HistoryFilter_ST& filter);
  CFG_HistoryFilter_ST GetHistoryFilterInfo();

  bool IsInWorkScreen() const { return m_inWorkScreen.load(); }
  void SetWorkScreenFlag(bool on) { m_inWorkScreen.store(on); }
  bool IsPopupScreenShow() const { return m_popupShown.load(); }
  void SetPopupScreenFlag(bool on) { m_popupShown.store(on); }
  bool IsRecallWeightFor2ndDisplay() const { return m_recallFor2nd.load(); }
  void SetRecallWeightFor2ndDisplay(bool on) { m_recallFor2nd.store(on); }
  bool IsLevelCenterAdjustmentOngoing() const { return m_levelCentre.load(); }
  void SetLevelCenterAdjustmentState(bool on) { m_levelCentre.store(on); }
  void SetRecallDataFor2ndDisplay(const APP_RecallWeight_ST& data);
  APP_RecallWeight_ST GetRecallDataFor2ndDisplay();
  void ResetRecallValue();
  APP_RecallValue_ST GetRecallValue();
  // The running application's recall of its last loaded weight.
  void SetRecallValue(const APP_RecallValue_ST& value);
  SYS_GeneralErrorCode_E GetLastErrorCode();
  SYS_GeneralErrorCode_E GetLastErrorCode(uint32_t& detail1, uint32_t& detail2);
  void SetLastErrorCode(SYS_GeneralErrorCode_E code, uint32_t detail1, uint32_t detail2);
  bool IsInterruptiveErrorOccured();
  uint32_t GetErrorCurrentEvent(SYS_GeneralErrorCode_E code);
  SYS_Leveling_Error_Status_E GetLastLevelingErrorStatus() const { return m_levelingStatus.load(); }
  void SetLastLevelingErrorStatus(SYS_Leveling_Error_Status_E status) { m_levelingStatus.store(status); }
  uint16_t GetXA1009Value() const { return m_xa1009.load(); }
  // The store keeps no RS-232 defaults: 0, the record left as it is.
  int GetRS232DefaultValues(CFG_DeviceType_E device, CFG_ServiceType_E service, CFG_RS232DefaultValue_ST& values);

 private:
  using Slot = std::array<uint8_t, kTestWeightSize>;
  using ProfileSlot = std::array<uint8_t, kProfileSize>;
  struct Unwritten {
    unsigned tries{0};
    bool reported{false};
  };

  UTL_DataOwner_C() = default;
  // All below with the cache mutex held.
  void CacheLocked(uint16_t id, const uint8_t* value, uint32_t len);
  uint16_t FindKeyLocked(const char* key) const;
  uint16_t FindDefaultLocked(int except) const;
  // Posts the write-behind of an item (param = id) or an entry, unless one waits.
  void PostLocked(uint32_t type, uint32_t param);
  // Notes the outcome of one write-behind of key (type << 32 | param).
  void NoteWriteLocked(uint64_t key, SYS_MemStorageMngr_C::Result result);
  bool ReadPublishItem(uint16_t id, uint8_t* bytes, size_t size);
  bool IsFileFormatEnabled(uint32_t format);
  bool IsTransferEnabled(uint32_t target, uint32_t service);

  std::mutex m_cacheMutex;
  std::unordered_map<uint16_t, std::vector<uint8_t>> m_nodes;
  std::array<Slot, kTestWeightSlots> m_testWeights{};
  std::array<ProfileSlot, kProfileSlots> m_profiles{};
  std::set<uint64_t> m_pending;               // a message for this key waits in the queue
  std::map<uint64_t, Unwritten> m_unwritten;  // changed values the storage has not taken
  // Settings items whose node holds the default built from the module's parameters and
  // nothing written since: read again, the default is built again.
  std::set<uint16_t> m_derivedDefaults;

  std::mutex m_valuesMutex;  // the records below; a leaf lock
  uint16_t m_printParamId{0};
  APP_ReportsContextualData_ST m_printParams{};
  CFG_HistoryFilter_ST m_historyFilter{};
  APP_RecallWeight_ST m_recallData{};
  APP_RecallValue_ST m_recallValue{};
  SYS_GeneralErrorCode_E m_lastError{SYS_GENERAL_ERROR_NONE};
  uint32_t m_lastErrorDetail1{0};
  uint32_t m_lastErrorDetail2{0};

  std::atomic<bool> m_inWorkScreen{false};
  std::atomic<bool> m_popupShown{false};
  std::atomic<bool> m_recallFor2nd{false};
  std::atomic<bool> m_levelCentre{false};
  std::atomic<SYS_Leveling_Error_Status_E> m_levelingStatus{SYS_LEVELING_ERROR_NONE};
  std::atomic<uint16_t> m_xa1009{0};
};

}  // namespace BalanceBusiness
