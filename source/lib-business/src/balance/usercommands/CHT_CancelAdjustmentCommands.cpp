/*
 * Cancels running work, reports and stores the adjustment mode, and starts internal or external
 * adjustments on a host's command. The mode is the first byte of record 61156: C0 writes it
 * through the application store, and the start commands read it back to decide whether and what to
 * start. A start first passes the refusal checks for screen, activity, levelling and user right,
 * as far as its command asks for them. StartInternal and StartExternal then hand the connection
 * and command word to the adjustment and return CMD_REPLY_NONE, because the reply comes from there
 * later.
 */
#include "balance/usercommands/CHT_CancelAdjustmentCommands.h"

#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommonCommandMngr.h"
#include "common/UTL_Type.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {

namespace {
using namespace SecurityCore;

constexpr uint16_t kAdjustmentMode = 61156;
constexpr uint16_t kInternalSettings = 61116;
// Byte offset in record 61116; C0 writes 1 or 0 there and reads back any other value than 0 as on.
constexpr size_t kKorbOn = 189;
constexpr uint16_t kExternalWeight = 41019;
// Length of the weight text that opens record 41019; the number of its unit follows directly
// behind it.
constexpr size_t kExternalWeightText = 16;
constexpr uint16_t kLevelling = 60123;
constexpr uint16_t kUserList = 60222;
constexpr uint16_t kGroupList = 60221;
// The name and group values here are byte offsets within one user entry, not within the whole
// list.
constexpr size_t kUserName = 2;
constexpr size_t kUserNameCompared = 89;
constexpr size_t kUserGroup = 332;
constexpr uint32_t kUnrestrictedGroup = 4;
constexpr size_t kRunAdjustments = 1;  // right flag 1, byte 90 of a group record
constexpr uint32_t kModeChanged = 128;
constexpr APP_OperationEvent_E kStart = static_cast<APP_OperationEvent_E>(13);

// Values as stored in 61156. The host's numbers differ: C0 with 3 stores kNone, and external is
// chosen by the second parameter.
enum Mode : uint8_t { kNone = 0, kInternal = 1, kExternal = 2 };

// The record is cleared first, so bytes of an earlier use cannot pass for stored values.
bool Read(uint16_t id, BALTypes& record) {
  std::memset(record.bytes, 0, sizeof record.bytes);
  return CHT_ApplicationStore_I::Current().Read(id, record);
}

// The first byte of 61156; 0 when unreadable.
uint8_t AdjustmentMode() {
  auto record = std::make_unique<BALTypes>();
  return Read(kAdjustmentMode, *record) ? record->bytes[0] : 0;
}

// Reads the whole record, changes one byte and writes all of it back, which keeps the other bytes
// as they were read.
bool StoreMode(uint8_t mode) {
  auto record = std::make_unique<BALTypes>();
  (void)Read(kAdjustmentMode, *record);
  record->bytes[0] = mode;
  return CHT_ApplicationStore_I::Current().Write(kAdjustmentMode, *record);
}

void ModeChanged() { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kModeChanged); }

bool ScreenRefuses() {
  auto* owner = UTL_DataOwner_C::Instance();
  return !owner->IsInWorkScreen() || owner->IsPopupScreenShow();
}

// Without a current application only the balance procedures are asked, as one can run on its own.
bool Busy() {
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  return (application && application->IsProcessing()) ||
         SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress();
}

// Forced levelling without its override while the balance is off level.
bool LevellingRefuses() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  const int read = UTL_DataOwner_C::Instance()->GetUserData(kLevelling, *record, length);
  // Byte 0 is the forcing and byte 1 its override. With 1 and 0 the levelling status decides; with
  // 1 and 1, or without a record (result not 1 and length 0), nothing is refused.
  if ((read != 1 && length == 0) || record->bytes[0] == 0 || record->bytes[1] != 0) return false;
  return SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 0;
}

bool ReadList(uint16_t id, BALTypes& record) {
  uint32_t length = 0;
  std::memset(record.bytes, 0, sizeof record.bytes);
  // A result other than 1 still counts as read when a length came back; whether the content is
  // valid is decided by the caller's check value.
  return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1 || length > 0;
}

// The logged-in user's group lacks "Run adjustments". Lists that are not valid, a
// user not in the list and the unrestricted group refuse nothing.
bool RightRefuses() {
  const std::string current = SYS_System_C::GetCurrentUserName();
  // No name means nobody is logged in, and then there is no group whose rights could be asked.
  if (current.empty()) return false;
  auto users = std::make_unique<BALTypes>();
  auto groups = std::make_unique<BALTypes>();
  // The copies below take the full size of each list out of the record's bytes, so a list that
  // outgrew them must stop the build.
  static_assert(sizeof(CFG_UserList_ST) <= sizeof(BALTypes::bytes));
  static_assert(sizeof(CFG_UserGroupList_ST) <= sizeof(BALTypes::bytes));
  if (!ReadList(kUserList, *users) || !ReadList(kGroupList, *groups)) return false;
  CFG_UserList_ST userList{};
  CFG_UserGroupList_ST groupList{};
  std::memcpy(&userList, users->bytes, sizeof userList);
  std::memcpy(&groupList, groups->bytes, sizeof groupList);
  if (userList.check != SYS_MemStorageMngr_C::kUserListCheck ||
      groupList.check != SYS_MemStorageMngr_C::kUserListCheck) {
    return false;
  }
  for (const auto& user : userList.users) {
    // A name that fills its field has no NUL in the entry; the extra zero byte here ends it.
    char name[kUserNameCompared + 1] = {};
    std::memcpy(name, user + kUserName, kUserNameCompared);
    if (name[0] == '\0' || std::strncmp(name, current.c_str(), kUserNameCompared) != 0) continue;
    uint32_t group = 0;
    std::memcpy(&group, user + kUserGroup, sizeof group);
    // Leaving for 4 and above also keeps the index below within groups 0 to 3. The first entry
    // with the user's name decides; later ones are not looked at.
    if (group == kUnrestrictedGroup || group >= 4) return false;
    return groupList.groups[group].rights[kRunAdjustments] == 0;
  }
  return false;
}

// The checks after the mode (C1) or the screen (C2): activity, levelling, rights.
bool ActivityLevellingOrRightRefuses() { return Busy() || LevellingRefuses() || RightRefuses(); }

int StartInternal(int connection, const char* word) {
  auto adjustment = SYS_InternalAdjustmentTrigger_C::ExistingTriggerClassPoint();
  if (!adjustment) return CMD_REPLY_I;
  (void)adjustment->Init(APP_START_HOST_COMMAND);
  adjustment->setCommandId(connection, word);
  return CMD_REPLY_NONE;
}

int StartExternal(int connection, const char* word) {
  auto* manager = APP_ApplicationManager_C::Instance();
  auto current = manager->CurrentApplication();
  // An external adjustment that is already current is initialised again instead of being activated
  // a second time, and the start event is sent to it.
  if (current && current->GetApplicationType() == APP_TYPE_EXTERNAL_ADJUSTMENT) {
    current->setCommandId(connection, word);
    // Back to the user's application afterwards, not to the adjustment itself.
    current->setCmdLastApplication(manager->GetLastRealApplication());
    current->Init(APP_START_HOST_COMMAND);
    current->ExecuteProcessingEvent(kStart);
    return CMD_REPLY_NONE;
  }
  // The type must be read before the pointer is released. It is where the balance returns to
  // afterwards, weighing when there was no application.
  const APP_ApplicationType_E last = current ? current->GetApplicationType() : APP_TYPE_WEIGHING;
  current.reset();
  manager->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_HOST_COMMAND);
  auto started = manager->CurrentApplication();
  // ActivateApplication's outcome is judged by what is current afterwards; any other application
  // means the start was refused.
  if (!started || started->GetApplicationType() != APP_TYPE_EXTERNAL_ADJUSTMENT) return CMD_REPLY_I;
  started->setCommandId(connection, word);
  started->setCmdLastApplication(last);
  started->ExecuteProcessingEvent(kStart);
  return CMD_REPLY_NONE;
}
}  // namespace

int CHT_CmdC_C::QueryData() {
  SYS_PendingCalls::ExitStandBy();
  if (auto adjustment = SYS_InternalAdjustmentTrigger_C::ExistingTriggerClassPoint())
    adjustment->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  // The cancel goes to the current application when there is one; the balance procedure is
  // cancelled directly only without it.
  if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication()) {
    application->ExecuteProcessingEvent(APP_OperationEvent_E_Cancel);
  } else {
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
  }
  // Puts CMD_REQUEST_NONE in place of this connection's weight request.
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->SetWeightRequest(CMD_REQUEST_NONE, 0, m_connection.load(),
                                                                      CMD_COMMANDSET_KVEL);
  ReplyCommandStringEOL("C B ");
  ReplyCommandStringEOL("C A ");
  return CMD_REPLY_NONE;
}
int CHT_CmdC_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdC0_C::QueryData() {
  if (ADP_SystemParameter_I::IsApproved()) return CMD_REPLY_ES;
  const uint8_t mode = AdjustmentMode();
  const bool internal = ADP_SystemParameter_I::IsInternalAdjustmentSelectable();
  const bool external = ADP_SystemParameter_I::IsExternalAdjustmentSelectable();
  if (mode == kNone || (!internal && !external)) {
    ReplyCommandStringEOL("C0 A 3 0");
    return CMD_REPLY_NONE;
  }
  // With one kind selectable, that kind is reported whatever the stored mode: mode 2 with only
  // internal selectable is shown as internal. With both, the stored mode decides, and a value
  // other than 1 or 2 gives L.
  bool showInternal = internal && !external;
  if (internal && external) {
    if (mode != kInternal && mode != kExternal) return CMD_REPLY_L;
    showInternal = mode == kInternal;
  }
  if (showInternal) {
    auto* trigger = SYS_InternalAdjustmentTrigger_C::Existing();
    auto settings = std::make_unique<BALTypes>();
    // A running trigger (2) goes before the stored Korb setting (1), which counts only while it is
    // permissible; all else is 0.
    if (trigger != nullptr && trigger->checkIsInTrigger()) {
      ReplyCommandStringEOL("C0 A 2 0 '' ''");
    } else if (Read(kInternalSettings, *settings) && settings->bytes[kKorbOn] != 0 &&
               ADP_SystemParameter_I::IsKorbPermissible()) {
      ReplyCommandStringEOL("C0 A 1 0 '' ''");
    } else {
      ReplyCommandStringEOL("C0 A 0 0 '' ''");
    }
    return CMD_REPLY_NONE;
  }
  auto record = std::make_unique<BALTypes>();
  if (!Read(kExternalWeight, *record)) return CMD_REPLY_L;
  const auto* stored = reinterpret_cast<const char*>(record->bytes);
  std::string weight(stored, strnlen(stored, kExternalWeightText));
  const size_t first = weight.find_first_not_of(' ');
  // Cuts the spaces at both ends: "  200.0 " has its first character at 2 and its last at 6, so 5
  // characters remain. A text of spaces alone becomes empty.
  weight = first == std::string::npos ? std::string() : weight.substr(first, weight.find_last_not_of(' ') - first + 1);
  uint32_t business = 0;
  std::memcpy(&business, record->bytes + kExternalWeightText, sizeof business);
  uint32_t platform = 0;
  // A unit without a platform counterpart gives null, and the reply then carries the weight and a
  // space only.
  const char* unit = ADP_WeighingParameter_I::ToPlatformUnit(business, platform)
                         ? PlatformCore::WP_WeighingUnit_I::GetUnitText(static_cast<Utilities::WP_UNIT_tUnit>(platform))
                         : nullptr;
  ReplyCommandStringEOL(("C0 A 0 1 \"" + weight + " " + (unit != nullptr ? unit : "") + "\"").c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdC0_C::WriteData() {
  if (ADP_SystemParameter_I::IsApproved()) return CMD_REPLY_ES;
  struct {
    uint8_t mode;
    uint8_t weight;
  } parsed{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k3;k1}", &parsed) != 0) return CMD_REPLY_L;
  // A refused store is reported: the mode the host set must be the one in force.
  if (parsed.mode == 3) {
    if (!StoreMode(kNone)) return CMD_REPLY_I;
    ModeChanged();
    return CMD_REPLY_A;
  }
  // External is accepted only with 0 as the first parameter: "0 1" stores kExternal, "1 1" gives
  // I.
  if (parsed.weight == 1) {
    if (!ADP_SystemParameter_I::IsExternalAdjustmentSelectable() || parsed.mode != 0) return CMD_REPLY_I;
    if (!StoreMode(kExternal)) return CMD_REPLY_I;
    ModeChanged();
    return CMD_REPLY_A;
  }
  // Value 2 is a state that only the query reports, so it cannot be set.
  if (!ADP_SystemParameter_I::IsInternalAdjustmentSelectable() || parsed.mode == 2) return CMD_REPLY_I;
  if (!StoreMode(kInternal)) return CMD_REPLY_I;
  ModeChanged();
  auto settings = std::make_unique<BALTypes>();
  if (!Read(kInternalSettings, *settings)) return CMD_REPLY_I;
  // Mode 0 would clear the Korb byte; it is answered L while IsKorbStatus() holds and
  // IsKorbTemperatureOnOff() does not.
  if (ADP_SystemParameter_I::IsKorbStatus() && !ADP_SystemParameter_I::IsKorbTemperatureOnOff() && parsed.mode == 0) {
    return CMD_REPLY_L;
  }
  settings->bytes[kKorbOn] = parsed.mode != 0 ? 1 : 0;
  if (!CHT_ApplicationStore_I::Current().Write(kInternalSettings, *settings)) return CMD_REPLY_I;
  return CMD_REPLY_A;
}

int CHT_CmdC1_C::QueryData() {
  const uint8_t mode = AdjustmentMode();
  if (mode == kNone || ScreenRefuses() || ActivityLevellingOrRightRefuses()) return CMD_REPLY_I;
  const bool internal = ADP_SystemParameter_I::IsInternalAdjustmentSelectable();
  const bool external = ADP_SystemParameter_I::IsExternalAdjustmentSelectable();
  // The same choice as in C0: the stored mode picks between two selectable kinds, and a single
  // selectable kind is started for any mode but kNone.
  if (internal && external) {
    if (mode == kInternal) return StartInternal(m_connection.load(), m_commandName);
    if (mode == kExternal) return StartExternal(m_connection.load(), m_commandName);
    return CMD_REPLY_I;
  }
  if (internal) return StartInternal(m_connection.load(), m_commandName);
  if (external) return StartExternal(m_connection.load(), m_commandName);
  return CMD_REPLY_I;
}
int CHT_CmdC1_C::WriteData() { return CMD_REPLY_ES; }

int CHT_CmdC2_C::QueryData() {
  if (ScreenRefuses()) return CMD_REPLY_I;
  // C0 answers ES on an approved balance and so cannot set the mode there; C2 then goes by what is
  // selectable and asks the stored mode only otherwise.
  const bool modeFits = ADP_SystemParameter_I::IsApproved() ? ADP_SystemParameter_I::IsExternalAdjustmentSelectable()
                                                            : AdjustmentMode() == kExternal;
  if (!modeFits || ActivityLevellingOrRightRefuses()) return CMD_REPLY_I;
  return StartExternal(m_connection.load(), m_commandName);
}
int CHT_CmdC2_C::WriteData() { return CMD_REPLY_ES; }

int CHT_CmdC3_C::QueryData() {
  const int connection = m_connection.load();
  auto* tool = MAN_PIVEConnection_C::Instance();
  // C3 from the connected tool's own channel is passed on to the load cell device and starts
  // nothing here.
  if (tool->GetPive3Connection() && tool->GetPive3Channel() == connection) {
    auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance();
    // A full queue has answered the connection itself.
    if (link != nullptr) (void)link->SendCommand(connection, m_commandName, m_commandName);
    return CMD_REPLY_NONE;
  }
  // For other connections the stored mode must be exactly kInternal; C3 does not fall back to the
  // selectable kind as C1 does.
  if (AdjustmentMode() != kInternal || !ADP_SystemParameter_I::IsInternalAdjustmentSelectable() || ScreenRefuses() ||
      Busy()) {
    return CMD_REPLY_I;
  }
  return StartInternal(connection, m_commandName);
}
int CHT_CmdC3_C::WriteData() { return CMD_REPLY_ES; }

}  // namespace BalanceBusiness
