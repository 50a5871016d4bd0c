#pragma once
// The business view of the non-volatile parameter store: user-data items by
// identifier, their sizes and factory defaults, and the observers of their changes.
// Every access is refused while the balance is in power save; a refusal is reported
// as a failure. Observers run on the writing thread with no store lock held.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "common/UTL_ObserverManager.h"

namespace BalanceBusiness {

// Group list 60221 and user list 60222 as stored.
struct CFG_UserGroup_ST {
  char name[89];
  uint8_t rights[22];
  uint8_t valid;
};
static_assert(sizeof(CFG_UserGroup_ST) == 112);

struct CFG_UserGroupList_ST {
  CFG_UserGroup_ST groups[4];
  uint32_t check;
};
static_assert(sizeof(CFG_UserGroupList_ST) == 452);

struct CFG_UserList_ST {
  uint8_t users[21][432];
  uint32_t check;
};
static_assert(sizeof(CFG_UserList_ST) == 9076);

// The group a user belongs to: the index of a group of the group list. Groups are
// named by their users; these are the factory names.
enum SYS_USER_GROUP_E : int32_t {
  SYS_USER_GROUP_ADMINISTRATOR = 0,
  SYS_USER_GROUP_LAB_MANAGER = 1,
  SYS_USER_GROUP_QUALITY_MANAGER = 2,
  SYS_USER_GROUP_OPERATOR = 3,
  SYS_USER_GROUP_NONE = 4,
};

// One record of the user list. The password data is the bcrypt text of the password,
// never the password itself.
struct CFG_UserManagement_User_ST {
  static constexpr size_t kTextField = 89;  // 88 bytes of text and the terminator
  static constexpr size_t kHashField = 61;

  uint8_t active;
  uint8_t passwordOn;
  char userName[kTextField];
  char firstName[kTextField];
  char lastName[kTextField];
  char passwordHash[kHashField];
  uint8_t reserved330[2];
  uint32_t group;              // SYS_USER_GROUP_E
  char groupName[kTextField];  // kept by the activity log's change records
  uint8_t reserved425[3];
  uint32_t language;  // SYS_MUTIL_LANGUAGE_TYPE_E
};
static_assert(offsetof(CFG_UserManagement_User_ST, userName) == 2 &&
              offsetof(CFG_UserManagement_User_ST, firstName) == 91 &&
              offsetof(CFG_UserManagement_User_ST, lastName) == 180 &&
              offsetof(CFG_UserManagement_User_ST, passwordHash) == 269 &&
              offsetof(CFG_UserManagement_User_ST, group) == 332 &&
              offsetof(CFG_UserManagement_User_ST, groupName) == 336 &&
              offsetof(CFG_UserManagement_User_ST, language) == 428 &&
              sizeof(CFG_UserManagement_User_ST) == sizeof(CFG_UserList_ST::users[0]));
static_assert(offsetof(CFG_UserGroup_ST, rights) == 89 && offsetof(CFG_UserGroup_ST, valid) == 111 &&
              offsetof(CFG_UserGroupList_ST, check) == 448 && offsetof(CFG_UserList_ST, check) == 9072);

using CFG_UserManagement_Group_ST = CFG_UserGroup_ST;
using CFG_UserManagement_GroupList_ST = CFG_UserGroupList_ST;
using CFG_UserManagement_UserList_ST = CFG_UserList_ST;

// The weighing module's copies of the three weighing profiles (array system data,
// entry n for profile n). 11110: the settings with the readability.
struct CFG_ModuleProfileSettings_ST {
  uint8_t unused;
  char name[89];
  uint8_t inUse;
  uint8_t weighingMode;
  uint8_t environment;
  uint8_t valueRelease;
  uint8_t autoZero;
  uint8_t unused2;
  uint16_t readability;
};
static_assert(sizeof(CFG_ModuleProfileSettings_ST) == 98);

// 11111: the profile entry's smallest-weight flag (its byte 3), its bytes 4 to 27
// (smallest weight text and check value), 125 to 253 (tag text) and 254 to 263 (dates).
struct CFG_ModuleProfileTag_ST {
  uint8_t smallestWeightSet;
  uint8_t smallestWeight[24];
  uint8_t tag[129];
  uint8_t dates[10];
};
static_assert(sizeof(CFG_ModuleProfileTag_ST) == 164);

class SYS_MemStorageMngr_C : public Utilities::UTL_ObserverManager_C {
 public:
  static constexpr uint32_t kUserListCheck = 0x12345678;
  static constexpr uint16_t kItemCount = 128;

  // What a read or write of an item did; the public operations map it to 1 / 0.
  enum class Result { kDone, kDefault, kRefused, kFailed };

  static SYS_MemStorageMngr_C* Instance();

  void Init() override {}
  void Release() override {}
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer, const Utilities::UTL_ObserverPropsBase_C* props,
                             const void* data) override;
  void Subscribe(SYS_NVDataObserver_I* observer) { SubscribeImpl(observer); }
  void Unsubscribe(SYS_NVDataObserver_I* observer) { UnsubscribeImpl(observer); }

  // Item table.
  static uint32_t GetNVUserDataSize(uint16_t id);
  static bool IsArrayItem(uint16_t id);
  // Entries an array item holds at most (for the storage's memory areas).
  static uint16_t GetArrayCapacity(uint16_t id);
  // The identifiers with a size, ascending.
  static const uint16_t* SizedIdentifiers();

  // Single items, whole. 1 read (0: default used, or refused in power save, buffer
  // untouched then).
  int ReadNVUserData(uint16_t id, BALTypes* value);
  Result ReadItem(uint16_t id, BALTypes* value);
  // 1 written; 0 storage error or refused in power save.
  int WriteNVUserData(uint16_t id, const BALTypes* value, bool fromStore);
  Result WriteItem(uint16_t id, const BALTypes* value, bool fromStore);

  // Array entries; buffer holds count entries of the item's entry size.
  int ReadNVUserData(uint16_t id, void* buffer, uint16_t index, uint16_t count);
  Result ReadEntries(uint16_t id, void* buffer, uint16_t index, uint16_t count);
  int ReadNVUserData(uint16_t id, void* buffer, uint16_t index, uint16_t count, uint16_t& readCount);
  int WriteNVUserData(uint16_t id, const void* buffer, uint16_t index, uint16_t count, uint16_t size, bool fromStore);
  Result WriteEntries(uint16_t id, const void* buffer, uint16_t index, uint16_t count, bool fromStore);

  // System data: the storage's status (0 = success); refused in power save with 1.
  uint16_t ReadNVSystemData(uint16_t id, void* buffer, uint32_t length, const char* name);
  uint16_t WriteNVSystemData(uint16_t id, const void* buffer, uint32_t length, const char* name);
  uint16_t ReadNVSystemArray(uint16_t id, void* buffer, uint16_t count, const char* name);
  uint16_t WriteNVSystemArray(uint16_t id, const void* buffer, uint16_t count, const char* name);
  uint16_t TestArrayListData(uint16_t id, void* buffer);
  uint16_t GetParameterStoredCount(uint16_t id);

  // Factory defaults; non-zero when the id has a default.
  static int GetDefaultNVUserData(uint16_t id, BALTypes* value);
  static int GetDefaultNVUserDataArray(uint16_t id, void* buffer, uint16_t index, uint16_t count);
  static uint16_t GetWeighingProfileReadability(bool flag, uint16_t index);
  static std::string GetDefaultReportTitle(uint16_t id);
  static int ResetUserManagementGroupList(CFG_UserGroupList_ST& list);
  static int ResetUserManagementUserList(CFG_UserList_ST& list);

  // Tests: the user-data items whose storage write fails (the predicate says so);
  // empty for none.
  static void SetWriteFaultForTest(std::function<bool(uint16_t id)> fails);

  // Set by the settings import when it starts; from then on writes notify nobody.
  void isImportStart(bool running) { m_importRunning.store(running); }
  bool IsImportRunning() const { return m_importRunning.load(); }

  // Typed forms: the record must have exactly the item's size.
  template <typename T>
  bool ReadItemAs(uint16_t id, T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!CheckRecordSize(id, sizeof(T), "ReadItemAs")) return false;
    BALTypes value{};
    const Result result = ReadItem(id, &value);
    if (result == Result::kRefused) return false;
    __builtin_memcpy(&record, value.bytes, sizeof(T));
    return result == Result::kDone;
  }
  template <typename T>
  bool WriteItemAs(uint16_t id, const T& record, bool fromStore = false) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!CheckRecordSize(id, sizeof(T), "WriteItemAs")) return false;
    BALTypes value{};
    __builtin_memcpy(value.bytes, &record, sizeof(T));
    return WriteItem(id, &value, fromStore) == Result::kDone;
  }
  static bool CheckRecordSize(uint16_t id, size_t size, const char* function);

  // Holds back the changes this thread writes until Deliver, so that a writer can
  // release its own locks before the observers run. Inside a delivery the changes
  // already wait for it, and Deliver leaves them there.
  class DeferredChanges {
   public:
    DeferredChanges();
    ~DeferredChanges();
    DeferredChanges(const DeferredChanges&) = delete;
    DeferredChanges& operator=(const DeferredChanges&) = delete;
    void Deliver();

   private:
    std::deque<SYS_NVDataChange_ST> m_changes;
    bool m_holding{false};
  };

 private:
  SYS_MemStorageMngr_C() = default;
  bool Refused(const char* operation, bool write);
  // Delivers a change; one made from inside a delivery on this thread waits for
  // the outer delivery to end and then follows it, in order.
  void Notify(const SYS_NVDataChange_ST& change);

  std::atomic<bool> m_importRunning{false};
};

}  // namespace BalanceBusiness
