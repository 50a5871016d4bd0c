#pragma once
// The six histories of the balance as ring buffers of fixed-size records in the
// non-volatile storage, and the activity log that the user-data store feeds with the
// old and new values of changed settings.
//
// Lock order: the store's cache mutex, then the pending-list mutex; a kind's ring
// lock is taken alone (never with the pending-list mutex held), and the observers of
// the changes a store or clear writes run after it is released.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_HistoryRecords.h"

namespace BalanceBusiness {

struct UTL_HistoryBlockInfo_ST {
  uint16_t segments{0};
  uint16_t first[2]{};
  uint16_t length[2]{};
};

class UTL_HistoryMngr_C : public SYS_NVDataObserver_I {
 public:
  static constexpr uint32_t kServiceToolMode = 53;
  static constexpr uint16_t kMaxBlock = 50;
  // Writes one record entry; tests replace it to make writes fail. Empty: the storage.
  using RecordWriter = std::function<bool(uint16_t id, const uint8_t* record, uint16_t position)>;

  static UTL_HistoryMngr_C* Instance();

  void Init();
  void Release();
  // Runs replace with every history's writers held and, when it answers true, reads the
  // histories' counters from the store again: for replace swapping the history
  // database under them. replace's result.
  bool ReplaceHistories(const std::function<bool()>& replace);
  void SetRecordWriter(RecordWriter writer);

  int StoreRoutineTestHistory(const CFG_RoutineTestHistory_ST& record);
  int StoreAdjustmentHistory(const CFG_AdjustmentHistory_ST& record);
  int StoreServiceHistory(const CFG_ServiceHistory_ST& record);
  int StoreSoftwareHistory(const CFG_SoftwareHistory_ST& record);
  int StoreErrorLog(const CFG_ErrorLog_ST& record);
  int StoreActivityLog(CFG_Activitylog_ST& record);
  // With the given time instead of the clock (or, for a switch-on, system data 40007).
  int StoreActivityLog(CFG_Activitylog_ST& record, const Utilities::SYS_Clock_ST& clock);
  int StoreBalanceBlockedHistory(uint32_t reason);
  int StoreResetBalanceLog();
  int StoreLevelSensorAdjustmentLog(CFG_Activitylog_ST& record);
  // record holds at least the kind's record size.
  int StoryOneHistory(uint32_t kind, const void* record);

  int GetHistoryInfo(uint32_t kind, CFG_HistoryNumberData_ST& info);
  int LoadAllHistoryList(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind);
  int GetLatestHistory(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind);
  int GetHistoryList(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind, uint16_t from, uint16_t count);
  int GetHistoryListWithCount(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind, uint16_t start, uint16_t& count);
  int GetHistoryList(std::vector<CFG_HistoryUnions_U>& list, uint32_t kind, uint32_t& count,
                     const Utilities::SYS_Clock_ST& fromDate, const Utilities::SYS_Clock_ST& toDate,
                     const std::vector<std::string>& userNames, const CFG_HistoryFilter_ST& filter);
  int GetOneHistoryForSampleResult(CFG_HistoryUnions_U& record, uint32_t kind, uint16_t n);

  static int GetHistoryOperateSeconds(const CFG_HistoryUnions_U& record, uint32_t kind, uint64_t& seconds,
                                      Utilities::SYS_Date_ST& date);
  static int GetHistoryUserName(const CFG_HistoryUnions_U& record, uint32_t kind, std::string& text);
  static bool CompareHistoryTime(const CFG_HistoryUnions_U& record, uint32_t kind, const Utilities::SYS_Clock_ST& from,
                                 const Utilities::SYS_Clock_ST& to);
  static bool CompareHistoryUserName(const CFG_HistoryUnions_U& record, uint32_t kind,
                                     const std::vector<std::string>& names);
  int GetHistoryUserNameList(std::vector<std::string>& names, uint32_t kind);
  static void UserNameListUnique(std::vector<std::string>& names);
  int BuildHistoryBlockInfo(UTL_HistoryBlockInfo_ST& info, uint32_t kind, uint16_t start, uint16_t count);
  // The same from a given information pair (for readers that hold one).
  static int BuildHistoryBlockInfo(UTL_HistoryBlockInfo_ST& info, uint32_t kind, CFG_HistoryNumberData_ST stored,
                                   uint16_t start, uint16_t count);

  int ClearHistory(uint32_t kind);
  int ClearRoutineTestHistory(uint32_t testType);
  int ClearServiceAdjustmentHistory();
  int ClearUserAdjustmentHistory();
  int ClearPrintoutsExportsTransferErrorLog();
  int ClearUnexpectedErrorLog();

  // Called by the store, under its cache mutex, before it replaces a value.
  void CacheActivityLog(uint16_t id, const uint8_t* oldValue, const uint8_t* newValue, uint32_t len);
  void CacheActivityLogArray(uint16_t id, uint16_t index, const uint8_t* oldValue, const uint8_t* newValue,
                             uint32_t len);
  // A copy of the pending entry of that type and key; false when none waits.
  bool FindCachedActivityLogs(uint32_t type, uint16_t key, CFG_Activitylog_ST& entry);
  size_t GetCachedActivityLogCount();

  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;

 private:
  UTL_HistoryMngr_C() = default;
  // Readers take the pair from the atomic word without the lock, so an observer of
  // the information item may read the history while the writer still holds it.
  struct Ring {
    std::mutex mutex;               // steps 2 to 4 of a store, and the clears
    std::atomic<uint32_t> info{0};  // count in the low, next position in the high half
  };

  CFG_HistoryNumberData_ST Snapshot(uint32_t kind);
  // The counters as stored; empty when they cannot be trusted.
  static CFG_HistoryNumberData_ST StoredInfo(uint32_t kind);
  bool ReadEntry(uint32_t kind, uint16_t position, CFG_HistoryUnions_U& record);
  bool WriteEntry(uint32_t kind, const uint8_t* record, uint16_t position);
  int StoreLocked(uint32_t kind, const uint8_t* record);
  bool WriteInfoLocked(uint32_t kind, CFG_HistoryNumberData_ST info);
  void SetInfo(uint32_t kind, CFG_HistoryNumberData_ST info);
  int ClearLocked(uint32_t kind);
  int ClearByCategory(uint32_t kind, const std::function<bool(const CFG_HistoryUnions_U&)>& remove);
  // Takes the pending entry of that type and key out of the list.
  bool TakePending(uint32_t type, uint16_t key, CFG_Activitylog_ST& entry);
  void AddPendingLocked(uint32_t type, uint16_t key, const uint8_t* oldValue, const uint8_t* newValue, uint32_t len);
  void HandleUsers(const CFG_Activitylog_ST& entry);

  std::array<Ring, CFG_HISTORY_KINDS> m_rings;
  std::mutex m_writerMutex;
  RecordWriter m_writer;
  std::mutex m_pendingMutex;
  std::vector<CFG_Activitylog_ST> m_cachedActivityLogs;
  std::atomic<bool> m_active{false};  // between Init and Release: changes are kept
};

}  // namespace BalanceBusiness
