#include "balance/usercommands/CHT_ServiceDataCommands.h"

#include <cctype>
#include <cstring>
#include <string>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;

constexpr const char* kSrc = "CHT_ServiceDataCommands.cpp";
constexpr const char* kDate = "S{k31 1; k12 1; n2099 1970}";
constexpr const char* kDueDate = "S{k31 1; k12 1; n2037 2022}";
constexpr uint16_t kLastService = 11001;
constexpr uint16_t kNextService = 11002;
constexpr uint16_t kTechnician = 11003;
constexpr size_t kNameField = 24;  // 23 characters and the NUL

SYS_MemStorageMngr_C* Storage() { return SYS_MemStorageMngr_C::Instance(); }

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int QueryDate(CMD_CommandBase_C& command, uint16_t id, const char* definition) {
  Utilities::SYS_Date_ST date{};
  if (Storage()->ReadNVSystemData(id, &date, sizeof date, nullptr) != 0) date = {1, 1, 1970};
  char text[128]{};
  if (Utilities::UTL_TYPE_DefinitionToString(text, definition, &date) != 0) return CMD_REPLY_L;
  // The writer does not check the ranges: a date outside the definition is refused
  // by reading the text back with it.
  alignas(8) Utilities::SYS_Date_ST check{};
  if (Utilities::UTL_TYPE_ParseDefinition(text, definition, &check) != 0) return CMD_REPLY_L;
  return SendLine(command, std::string(command.GetCommandName()) + " A" + text);
}

bool ParseDate(const char* parameters, Utilities::SYS_Date_ST& date) {
  static_assert(sizeof(Utilities::SYS_Date_ST) == 4);
  alignas(8) Utilities::SYS_Date_ST parsed{};
  if (Utilities::UTL_TYPE_ParseDefinition(parameters, kDate, &parsed) != 0) return false;
  date = parsed;
  return true;
}

std::string TechnicianName() {
  char name[kNameField + 1]{};
  if (Storage()->ReadNVSystemData(kTechnician, name, kNameField, nullptr) != 0) return {};
  return std::string(name, strnlen(name, kNameField - 1));
}

}  // namespace

int CHT_CmdXM1001_C::QueryData() { return QueryDate(*this, kLastService, kDate); }

int CHT_CmdXM1001_C::WriteData() {
  Utilities::SYS_Date_ST date{};
  if (!ParseDate(m_parameters, date)) return CMD_REPLY_L;
  if (Storage()->WriteNVSystemData(kLastService, &date, sizeof date, nullptr) != 0) return CMD_REPLY_I;
  (void)UTL_Usage_C::Instance()->CollectLastServiceUsage();
  return CMD_REPLY_A;
}

int CHT_CmdXM1002_C::QueryData() { return QueryDate(*this, kNextService, kDueDate); }

int CHT_CmdXM1002_C::WriteData() {
  Utilities::SYS_Date_ST date{};
  if (!ParseDate(m_parameters, date)) return CMD_REPLY_L;
  if (Storage()->WriteNVSystemData(kNextService, &date, sizeof date, nullptr) != 0) return CMD_REPLY_I;
  CFG_ServiceHistory_ST record{};
  (void)SYS_ClockSource_C::GetActualClock(record.clock);
  record.nextService = date;
  if (!ADP_SystemParameter_I::GetLastServiceDate(record.lastService)) record.lastService = {1, 1, 2022};
  const std::string name = TechnicianName();
  std::memcpy(record.text, name.data(), std::min(name.size(), sizeof record.text - 1));
  (void)UTL_HistoryMngr_C::Instance()->StoreServiceHistory(record);
  SYS_ReminderScheduler_C::Instance()->ResetServiceReminder();
  return CMD_REPLY_A;
}

int CHT_CmdXM1003_C::QueryData() { return SendLine(*this, "XM1003 A \"" + TechnicianName() + "\""); }

int CHT_CmdXM1003_C::WriteData() {
  alignas(8) char name[64]{};
  static_assert(sizeof name >= kNameField);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "s23", name) != 0) return CMD_REPLY_L;
  char stored[kNameField]{};
  std::memcpy(stored, name, strnlen(name, kNameField - 1));
  return Storage()->WriteNVSystemData(kTechnician, stored, kNameField, nullptr) == 0 ? CMD_REPLY_A : CMD_REPLY_I;
}

CHT_CmdXM0056_C::CHT_CmdXM0056_C() : CMD_CommandBase_C("XM0056") {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "0056");
}

int CHT_CmdXM0056_C::QueryData() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "0056");
  const int32_t mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  uint16_t word = 0;
  if (!ADP_BalanceInfo_I::GetWeighingModuleCommandValue(11008, word)) return CMD_REPLY_I;
  return SendLine(*this, "XM0056 A " + std::to_string(mode) + " " + std::to_string(word));
}

int CHT_CmdXM0056_C::WriteData() { return CMD_REPLY_L; }

CHT_CmdXM1024_C::CHT_CmdXM1024_C() {
  m_commandName = "XM1024";
  m_firstIndex = 0;
  m_lastIndex = ADP_BalanceInfo_I::IsCoolingConnected() ? 2 : 1;
}

int CHT_CmdXM1024_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  std::string information;
  bool valid = false;
  switch (index) {
    case 0: {
      char buffer[279]{};
      valid = PlatformCore::DEV_BlockDeviceManage_C::Instance()->Read(1, 0, 0, 0, buffer, 278) == 0 &&
              std::isalpha(static_cast<unsigned char>(buffer[0])) != 0;
      if (valid) information.assign(buffer, strnlen(buffer, 278));
      break;
    }
    case 1:
      valid = ADP_BalanceInfo_I::GetLevelingProductionInfo(information, 279, false) && !information.empty();
      break;
    case 2:
      valid = ADP_BalanceInfo_I::GetCoolingProcudtionInformation(information, 279, false) && !information.empty();
      break;
    default:
      return CMD_REPLY_L;
  }
  if (valid) {
    m_found = true;
    return SendLine(
        *this, std::string("XM1024 ") + (isLast ? "A " : "B ") + std::to_string(index) + " \"" + information + "\"");
  }
  return isLast && !m_found ? CMD_REPLY_L : CMD_REPLY_NONE;
}

int CHT_CmdXM1024_C::Write_SubCommand_Data(unsigned int, const char*) { return CMD_REPLY_ES; }

}  // namespace BalanceBusiness
