/*
 * Switches the balance into and out of service mode and decides whether the current user may reach
 * the general settings or Pive3. Both switches send a command to the load cell module and, when
 * the send reports success, ask the balance interface for a restart and return; reaching the log
 * line at their end means a step was refused. The access checks read mode, state and the stored
 * user and group lists and answer with a flag or a small number. This code keeps no state of its
 * own between calls.
 */
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_System.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

// Service mode and the service software's user mode: they restart the balance through
// the balance interface, kept apart from the start-up's includes.
namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_SystemService";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kGroupList = 60221;
constexpr uint16_t kUserList = 60222;
constexpr size_t kUserNameMax = 88;
// 21 records of 432 bytes: the search reads the first 9072 bytes of the value buffer.
constexpr size_t kUsers = 21;
constexpr size_t kUserRecord = 432;
constexpr size_t kUserName = 2;
constexpr size_t kUserGroup = 332;
constexpr size_t kGroups = 4;
constexpr size_t kGroupRecord = 112;
constexpr size_t kGeneralSettingsRight = 89 + 6;  // right flag 6 after the 89-byte name

// The buffer is cleared first, so a list that stays unread holds no valid user and the access
// check ends in a refusal.
bool ReadItem(uint16_t id, BALTypes& value) {
  uint32_t length = 0;
  std::memset(value.bytes, 0, sizeof value.bytes);
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, value, length);
}
}  // namespace

void SYS_System_C::enterServiceMode() {
  if (OperatingMode() == 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "Balance is busy and can not enter service mode, blockReason = %d", 7);
    return;
  }
  if (PlatformCore::WP_BalanceMngr_C::Instance()->GetSystemOperatingMode() != 2) {
    const uint8_t zero = 0;
    (void)PlatformCore::WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(610, &zero);
    // The module link can be null, so it is tested before the command is sent.
    auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance();
    if (link != nullptr && link->SendDataAndEOL("XP0600 1")) {
      (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance(true);
      return;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Enter service mode failed");
}

void SYS_System_C::exitServiceMode() {
  if (PlatformCore::WP_BalanceMngr_C::Instance()->GetSystemOperatingMode() == 2) {
    auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance();
    if (link != nullptr && link->SendDataAndEOL("XP0600 0")) {
      (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance(true);
      return;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", "Exit service mode failed");
}

// 7 is the same reason number that enterServiceMode logs; 0 means allowed.
uint32_t SYS_System_C::checkEnterServiceAvaliable() { return OperatingMode() == 2 ? 7 : 0; }
uint32_t SYS_System_C::checkExitServiceAvaliable() { return OperatingMode() == 2 ? 0 : 7; }

bool SYS_System_C::isNotGeneralSettingAccess() {
  const uint32_t mode = OperatingMode();
  // True means refused: in modes 1 and 2, or without user management, nobody is refused.
  if (mode == 1 || mode == 2 || !isUserManagementActived()) return false;
  const std::string current = GetCurrentUserName();
  auto users = std::make_unique<BALTypes>();
  auto groups = std::make_unique<BALTypes>();
  (void)ReadItem(kUserList, *users);
  (void)ReadItem(kGroupList, *groups);
  for (size_t n = 0; n < kUsers; ++n) {
    const uint8_t* user = users->bytes + n * kUserRecord;
    // One byte longer than the field and zeroed, so a name of full length still ends.
    char name[kUserNameMax + 1] = {};
    std::memcpy(name, user + kUserName, kUserNameMax);
    // Empty names are skipped too, otherwise an empty current user could match a slot.
    if (user[0] == 0 || name[0] == '\0' || current != name) continue;
    uint32_t group = 0;
    std::memcpy(&group, user + kUserGroup, sizeof group);
    // The group number comes from storage and is checked before it becomes an index; group 3 reads
    // byte 3 * 112 + 95 = 431.
    if (group >= kGroups) return true;
    return groups->bytes[group * kGroupRecord + kGeneralSettingsRight] == 0;
  }
  return true;
}

uint32_t SYS_System_C::checkEnterPive3Avaliable() {
  // The order decides the answer when several reasons apply: standby wins over missing rights.
  if (SYS_StateMachine_C::Instance()->GetSystemState() == SYS_STATE_STANDBY) return 1;
  if (isNotGeneralSettingAccess()) return 2;
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
  if (BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind) &&
      kind != BalanceInterface::ONGOING_PROCESS_NONE)
    return 3;
  auto* store = UTL_DataOwner_C::Instance();
  if (!store->IsInWorkScreen() || store->IsPopupScreenShow()) return 5;
  return 0;
}

}  // namespace BalanceBusiness
