#include "balance/usercommands/CHT_ServiceDiagnosticCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_BoardInfoCommands.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Password.h"
#include "common/UTL_Type.h"
#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "CHT_ServiceDiagnosticCommands.cpp";

constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kUserManagementFlag = 13;  // byte of 60027
constexpr uint16_t kGroupList = 60221;
constexpr uint16_t kUserList = 60222;
constexpr uint16_t kRestoredTimes = 40064;

constexpr size_t kGroupCount = 4;
constexpr size_t kRightFlags = 10;  // the first ten of a group's rights travel over the host

constexpr size_t kUserCount = 21;
constexpr size_t kText = 89;
constexpr size_t kInUse = 0;
constexpr size_t kPasswordSet = 1;
constexpr size_t kTexts[] = {2, 91, 180};
constexpr size_t kHash = 269;
constexpr size_t kHashField = 61;
constexpr size_t kValue332 = 332;
constexpr size_t kValue428 = 428;

constexpr size_t kBoardRecord = 279;
constexpr size_t kBoardWrite = 255;
constexpr int32_t kCoolingDecimals = 5;
constexpr uint8_t kMaxSignalValues = 32;

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

std::string Field(const uint8_t* bytes, size_t size) {
  const char* text = reinterpret_cast<const char*>(bytes);
  return std::string(text, strnlen(text, size));
}

void PutText(uint8_t* target, size_t size, const char* text, size_t textSize) {
  std::memset(target, 0, size);
  std::memcpy(target, text, std::min(strnlen(text, textSize), size - 1));
}

CHT_ApplicationStore_I& Store() { return CHT_ApplicationStore_I::Current(); }

bool ReadRecord(uint16_t id, BALTypes& record) {
  std::memset(record.bytes, 0, sizeof record.bytes);
  if (Store().Read(id, record)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "read error");
  return false;
}

template <typename T>
bool ParseAs(const char* text, const char* definition, T& record) {
  alignas(8) uint8_t buffer[512]{};
  const int32_t size = Utilities::UTL_TYPE_SizeOfUnpacked(definition);
  if (size != static_cast<int32_t>(sizeof(T)) || size > static_cast<int32_t>(sizeof buffer)) return false;
  if (Utilities::UTL_TYPE_ParseDefinition(text, definition, buffer) != 0) return false;
  std::memcpy(&record, buffer, sizeof(T));
  return true;
}

void RaiseEvent(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

std::mutex g_deletionMutex;
CHT_ServiceFileDeletion g_deletion;

void DeleteFiles(uint8_t guard) {
  CHT_ServiceFileDeletion deletion;
  {
    std::lock_guard<std::mutex> lock(g_deletionMutex);
    deletion = g_deletion;
  }
  if (deletion) {
    deletion(guard);
  } else if (guard == kZZ131DeleteDatabases) {
    Utilities::delete_files_db();
  } else {
    Utilities::delete_files_log();
  }
}

// Group records as the host sees them: a name and ten flags.
struct GroupWrite {
  char name[kText];
  int32_t rights;
};

struct UserWrite {
  uint8_t inUse;
  char texts[3][kText];
  char password[kText];
  uint8_t value332;
  uint8_t value428;
};

}  // namespace

void CHT_SetServiceFileDeletion(CHT_ServiceFileDeletion deletion) {
  std::lock_guard<std::mutex> lock(g_deletionMutex);
  g_deletion = std::move(deletion);
}

// ZZ101: the board record on block device 1, and on a 5-place balance the cooling
// board's own line.
int CHT_CmdZZ101_C::QueryData() {
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);
  std::string date;
  PUB_DateTimeFormat_C::FormatDateString(date, &clock.date, "%D %B %Y");
  char record[kBoardRecord]{};
  (void)std::snprintf(record, sizeof record, "PN 1 \"%s\"", date.c_str());
  if (PlatformCore::DEV_BlockDeviceManage_C::Instance()->write(1, 0, 0, 0, record, sizeof record) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "board record not written");
  }
  if (PlatformCore::WP_WeighingUnit_I::GetDefinitionDP() == kCoolingDecimals) {
    std::string answer;
    if (CHT_CoolingBoardExchange("ZZ101", answer)) SendLine(*this, answer);
  }
  return CMD_REPLY_A;
}

int CHT_CmdZZ101_C::WriteData() {
  alignas(8) char text[kBoardWrite + 8]{};
  if (Utilities::UTL_TYPE_SizeOfUnpacked("s255") > static_cast<int32_t>(sizeof text) ||
      Utilities::UTL_TYPE_ParseDefinition(m_parameters, "s255", text) != 0) {
    return CMD_REPLY_I;
  }
  char record[kBoardWrite]{};
  std::memcpy(record, text, strnlen(text, kBoardWrite));
  return PlatformCore::DEV_BlockDeviceManage_C::Instance()->write(1, 0, 0, 0, record, sizeof record) == 0 ? CMD_REPLY_A
                                                                                                          : CMD_REPLY_L;
}

int CHT_CmdZZ107_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdZZ107_C::WriteData() {
  struct {
    uint32_t code;
    uint32_t subCode;
  } exception{};
  if (!ParseAs(m_parameters, "S{m;m}", exception)) return CMD_REPLY_I;
  (void)PlatformCore::SYS_Exception_C::Instance()->PostException(exception.code, exception.subCode);
  return CMD_REPLY_A;
}

CHT_CmdZZ115_C::CHT_CmdZZ115_C() {
  m_commandName = "ZZ115";
  m_firstIndex = 0;
  m_lastIndex = 14;
}

int CHT_CmdZZ115_C::QueryData() { return CMD_REPLY_ES; }

int CHT_CmdZZ115_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  uint8_t parsed = 0;
  if (index > 14 || !ParseAs(value, "k2", parsed)) return CMD_REPLY_L;
  return CMD_REPLY_ES;
}

int CHT_CmdZZ116_C::QueryData() {
  auto record = std::make_unique<BALTypes>();
  if (!ReadRecord(kGeneralSettings, *record)) return CMD_REPLY_I;
  return SendLine(*this, std::string("ZZ116 A ") + (record->bytes[kUserManagementFlag] != 0 ? "1" : "0"));
}

int CHT_CmdZZ116_C::WriteData() {
  uint8_t value = 0;
  if (!ParseAs(m_parameters, "k1", value)) return CMD_REPLY_L;
  auto record = std::make_unique<BALTypes>();
  if (!ReadRecord(kGeneralSettings, *record)) return CMD_REPLY_I;
  record->bytes[kUserManagementFlag] = value != 0 ? 1 : 0;
  return Store().Write(kGeneralSettings, *record) ? CMD_REPLY_A : CMD_REPLY_I;
}

CHT_CmdZZ117_C::CHT_CmdZZ117_C() {
  m_commandName = "ZZ117";
  m_firstIndex = 0;
  m_lastIndex = static_cast<int>(kGroupCount) - 1;
}

int CHT_CmdZZ117_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  if (index >= kGroupCount) return CMD_REPLY_L;
  auto record = std::make_unique<BALTypes>();
  if (!ReadRecord(kGroupList, *record)) return CMD_REPLY_I;
  CFG_UserGroupList_ST list{};
  std::memcpy(&list, record->bytes, sizeof list);
  const CFG_UserGroup_ST& group = list.groups[index];
  uint32_t mask = 0;
  for (size_t n = 0; n < kRightFlags; ++n)
    if (group.rights[n] != 0) mask |= 1u << n;
  return SendLine(*this, std::string("ZZ117 ") + (isLast ? "A " : "B ") + std::to_string(index) + " \"" +
                             Field(reinterpret_cast<const uint8_t*>(group.name), kText) + "\" " + std::to_string(mask));
}

int CHT_CmdZZ117_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  if (index == 0 || index >= kGroupCount) return CMD_REPLY_L;
  GroupWrite parsed{};
  if (!ParseAs(value, "S{s89;l1023}", parsed) || parsed.rights < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "parame error:%s", value);
    return CMD_REPLY_L;
  }
  auto record = std::make_unique<BALTypes>();
  // A list that cannot be read is not replaced by a zeroed one.
  if (!ReadRecord(kGroupList, *record)) return CMD_REPLY_I;
  CFG_UserGroupList_ST list{};
  std::memcpy(&list, record->bytes, sizeof list);
  CFG_UserGroup_ST& group = list.groups[index];
  // Only the name and the ten host flags: the other rights and the valid byte stay.
  std::memset(group.name, 0, sizeof group.name);
  std::memcpy(group.name, parsed.name, strnlen(parsed.name, kText - 1));
  for (size_t n = 0; n < kRightFlags; ++n) group.rights[n] = (static_cast<uint32_t>(parsed.rights) >> n) & 1u;
  std::memcpy(record->bytes, &list, sizeof list);
  return Store().Write(kGroupList, *record) ? CMD_REPLY_A : CMD_REPLY_I;
}

CHT_CmdZZ118_C::CHT_CmdZZ118_C() {
  m_commandName = "ZZ118";
  m_firstIndex = 0;
  m_lastIndex = static_cast<int>(kUserCount) - 1;
}

int CHT_CmdZZ118_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  if (index >= kUserCount) return CMD_REPLY_L;
  auto record = std::make_unique<BALTypes>();
  if (!ReadRecord(kUserList, *record)) return CMD_REPLY_I;
  const uint8_t* user = record->bytes + index * sizeof(CFG_UserList_ST::users[0]);
  std::string line = std::string("ZZ118 ") + (isLast ? "A " : "B ") + std::to_string(index);
  if (user[kInUse] == 0) return SendLine(*this, line + " 0");
  line += " 1";
  for (size_t at : kTexts) line += " \"" + Field(user + at, kText) + "\"";
  line += " \"" + (user[kPasswordSet] != 0 ? Field(user + kHash, kHashField) : std::string()) + "\"";
  uint32_t value332 = 0;
  uint32_t value428 = 0;
  std::memcpy(&value332, user + kValue332, sizeof value332);
  std::memcpy(&value428, user + kValue428, sizeof value428);
  return SendLine(*this, line + " " + std::to_string(value332) + " " + std::to_string(value428));
}

int CHT_CmdZZ118_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  if (index >= kUserCount) return CMD_REPLY_L;
  uint8_t single = 0;
  UserWrite parsed{};
  const bool isSingle = ParseAs(value, "k2", single);
  if (!isSingle && !ParseAs(value, "S{k2;s89;s89;s89;s89;k4;k21}", parsed)) {
    // The text carries the clear-text password: its length only.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "parame error:ZZ118 (%zu characters)", std::strlen(value));
    return CMD_REPLY_L;
  }
  if (isSingle && single != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "parame error:%s", value);
    return CMD_REPLY_L;
  }
  const bool remove = isSingle || parsed.inUse == 0;
  if (remove && index == 0) return CMD_REPLY_L;

  auto record = std::make_unique<BALTypes>();
  // A list that cannot be read is not replaced by a zeroed one.
  if (!ReadRecord(kUserList, *record)) return CMD_REPLY_I;
  uint8_t* user = record->bytes + index * sizeof(CFG_UserList_ST::users[0]);
  constexpr size_t kRecord = sizeof(CFG_UserList_ST::users[0]);
  if (remove) {
    std::memset(user, 0, kRecord);
  } else {
    std::string hash;
    if (strnlen(parsed.password, kText) != 0) {
      const std::string password(parsed.password, strnlen(parsed.password, kText));
      if (Utilities::UTL_ConvertToHashedPassword(password.c_str(), hash) != 1 || hash.size() >= kHashField) {
        return CMD_REPLY_I;
      }
    }
    const uint32_t value332 = parsed.value332;
    const uint32_t value428 = parsed.value428;
    if (index != 0) {
      std::memset(user, 0, kRecord);
      user[kInUse] = 1;
      PutText(user + kTexts[0], kText, parsed.texts[0], kText);
      std::memcpy(user + kValue332, &value332, sizeof value332);
    }
    PutText(user + kTexts[1], kText, parsed.texts[1], kText);
    PutText(user + kTexts[2], kText, parsed.texts[2], kText);
    // The first user keeps its password unless a new one comes.
    if (!hash.empty()) {
      PutText(user + kHash, kHashField, hash.c_str(), hash.size() + 1);
      user[kPasswordSet] = 1;
    }
    std::memcpy(user + kValue428, &value428, sizeof value428);
  }
  return Store().Write(kUserList, *record) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdZZ120_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdZZ120_C::WriteData() {
  static constexpr uint32_t kEvents[] = {136, 135, 138, 137, 140, 139};
  uint8_t value = 0;
  if (!ParseAs(m_parameters, "k5", value)) return CMD_REPLY_L;
  RaiseEvent(kEvents[value]);
  return CMD_REPLY_A;
}

int CHT_CmdZZ121_C::QueryData() {
  char date[16]{};
  (void)std::snprintf(date, sizeof date, "%04d%02d%02d", 2024, 8, 9);
  return SendLine(*this, std::string("ZZ121 A ") + date);
}

int CHT_CmdZZ121_C::WriteData() { return CMD_REPLY_I; }

CHT_CmdZZ122_C::CHT_CmdZZ122_C() {
  m_commandName = "ZZ122";
  m_firstIndex = 0;
  m_lastIndex = 3;
}

int CHT_CmdZZ122_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  unsigned duty = 0;
  if (index > 3 || !PlatformCore::device::DEV_BuzzerDriver_I::Instance()->getPWMDuty(index, duty)) return CMD_REPLY_I;
  return SendLine(*this,
                  std::string("ZZ122 ") + (isLast ? "A " : "B ") + std::to_string(index) + " " + std::to_string(duty));
}

int CHT_CmdZZ122_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  uint8_t duty = 0;
  if (index > 3 || !ParseAs(value, "k100", duty)) return CMD_REPLY_L;
  return PlatformCore::device::DEV_BuzzerDriver_I::Instance()->setPWMDuty(index, duty) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdZZ123_C::QueryData() { return CMD_REPLY_I; }

int CHT_CmdZZ123_C::WriteData() {
  struct {
    uint8_t group;
    uint8_t code;
  } error{};
  if (!ParseAs(m_parameters, "S{k5; k30}", error)) return CMD_REPLY_L;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "WriteData = %d,%d", error.group, error.code);
  CFG_ErrorLog_ST record{};
  record.category = error.group;
  record.errorNumber = error.code;
  (void)SYS_ClockSource_C::GetActualClock(record.clock);
  const std::string user = SYS_System_C::GetCurrentUserName();
  std::memcpy(record.userName, user.data(), std::min(user.size(), sizeof record.userName - 1));
  if (UTL_HistoryMngr_C::Instance()->StoreErrorLog(record) != 1) return CMD_REPLY_I;
  SYS_ErrorHandler_C::Instance()->SetCurrentErrorLog(record);
  return CMD_REPLY_A;
}

int CHT_CmdZZ124_C::QueryData() { return CMD_REPLY_A; }

int CHT_CmdZZ124_C::WriteData() {
  struct {
    uint8_t colour;
    uint8_t on;
    uint8_t brightness;
  } light{};
  if (!ParseAs(m_parameters, "S{k3;k1;k9}", light)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "param error:%s", m_parameters);
    return CMD_REPLY_L;
  }
  auto* led = PlatformCore::device::DEV_LedDriver_I::Instance();
  (void)led->SetLedColor(static_cast<PlatformCore::device::LedColorType_E>(light.colour),
                         static_cast<PlatformCore::device::LedStatus_E>(light.on));
  (void)led->SetBrightness(light.brightness);
  return CMD_REPLY_A;
}

int CHT_CmdZZ126_C::QueryData() {
  std::string weighing;
  std::string levelling;
  if (!ADP_BalanceInfo_I::GetLoadCellSWVersion(weighing, false)) weighing.clear();
  if (!ADP_BalanceInfo_I::GetLevelingSWVersion(levelling, false)) levelling.clear();
  SendLine(*this, "ZZ126 A  0 " + weighing);
  return SendLine(*this, "ZZ126 A  1 " + levelling);
}

int CHT_CmdZZ126_C::WriteData() { return CMD_REPLY_I; }

int CHT_CmdZZ127_C::QueryData() {
  constexpr unsigned kCode = 92;
  constexpr unsigned kSubCode = 1310721;
  SendLine(*this, "ZZ127 A  " + std::to_string(kCode) + " " + std::to_string(kSubCode));
  (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kCode, kSubCode);
  return CMD_REPLY_NONE;
}

int CHT_CmdZZ127_C::WriteData() {
  struct {
    uint16_t code;
    uint16_t subCode;
  } exception{};
  uint8_t code = 0;
  if (ParseAs(m_parameters, "S{n;n}", exception)) {
    (void)PlatformCore::SYS_Exception_C::Instance()->PostException(exception.code, exception.subCode);
  } else if (ParseAs(m_parameters, "k255", code)) {
    SYS_ErrorHandler_C::Instance()->HandleErrorCode(code, 1, 0);
  } else {
    return CMD_REPLY_I;
  }
  return CMD_REPLY_A;
}

int CHT_CmdZZ129_C::QueryData() {
  uint16_t value = 0;
  if (SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(kRestoredTimes, &value, sizeof value, nullptr) != 0) value = 0;
  return SendLine(*this, "ZZ129 A  " + std::to_string(value));
}

int CHT_CmdZZ129_C::WriteData() {
  uint16_t value = 0;
  if (!ParseAs(m_parameters, "n", value)) return CMD_REPLY_I;
  return SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(kRestoredTimes, &value, sizeof value, nullptr) == 0
             ? CMD_REPLY_A
             : CMD_REPLY_I;
}

int CHT_CmdZZ130_C::QueryData() { return CMD_REPLY_A; }

int CHT_CmdZZ130_C::WriteData() {
  uint8_t value = 0;
  if (!ParseAs(m_parameters, "k1", value)) return CMD_REPLY_L;
  RaiseEvent(value == 1 ? 648 : 649);
  return CMD_REPLY_A;
}

int CHT_CmdZZ131_C::QueryData() {
  const bool exported = BalanceInterface::IMP_BalanceAccess_C::Instance()->exportBalanceLog();
  Utilities::sync();
  return exported ? CMD_REPLY_A : CMD_REPLY_E;
}

int CHT_CmdZZ131_C::WriteData() {
  uint8_t guard = 0;
  if (!ParseAs(m_parameters, "k255", guard)) return CMD_REPLY_L;
  if (guard != kZZ131DeleteDatabases && guard != kZZ131DeleteLogs) return CMD_REPLY_L;
  DeleteFiles(guard);
  (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance(false);
  return CMD_REPLY_A;
}

namespace {

int SignalValues(CMD_CommandBase_C& command, uint16_t count, const char* format) {
  std::vector<double> values;
  if (!ADP_BalanceInfo_I::GetSignalProcessingInputValues(count, values) || values.empty()) return CMD_REPLY_I;
  if (values.size() > kMaxSignalValues) values.resize(kMaxSignalValues);
  std::string line = "ZZ136 A " + std::to_string(values.size());
  for (double value : values) {
    char text[64]{};
    (void)std::snprintf(text, sizeof text, format, value);
    line += " ";
    line += text;
  }
  return SendLine(command, line);
}

}  // namespace

int CHT_CmdZZ136_C::QueryData() { return SignalValues(*this, kMaxSignalValues, "%f"); }

int CHT_CmdZZ136_C::WriteData() {
  uint16_t count = 0;
  if (!ParseAs(m_parameters, "n", count)) return CMD_REPLY_I;
  return SignalValues(*this, count, "%.17E");
}

int CHT_CmdZZ137_C::QueryData() { return CMD_REPLY_NONE; }

int CHT_CmdZZ137_C::WriteData() {
  uint8_t value = 0;
  if (!ParseAs(m_parameters, "k3", value)) return CMD_REPLY_L;
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnSquishBalanceEvent(50u + value);
  return CMD_REPLY_NONE;
}

int CHT_CmdZZ138_C::QueryData() { return CMD_REPLY_ES; }
int CHT_CmdZZ138_C::WriteData() { return CMD_REPLY_ES; }

int CHT_CmdZZ140_C::QueryData() { return CMD_REPLY_A; }
int CHT_CmdZZ140_C::WriteData() { return CMD_REPLY_L; }

}  // namespace BalanceBusiness
