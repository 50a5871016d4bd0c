#include "balance/usercommands/CHT_InfoCommands.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "balance/usercommands/CHT_BuildConstants.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "morvanewrapper/ADP_SystemParameter.h"

namespace BalanceBusiness {

std::string moduleName[4];
std::string SWVerList[4];

namespace {
using namespace SecurityCore;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

int CHT_CmdI1_C::QueryData() {
  std::string line = "I1 A";
  for (const char* text : kCHT_I1Texts) line += " " + Quoted(text);
  ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}
int CHT_CmdI1_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI3_C::QueryData() {
  std::string tdnr;
  std::string text = kCHT_ApplicationVersion;
  if (ADP_SystemParameter_I::GetTDNR(tdnr)) text += " " + tdnr;
  ReplyCommandStringEOL(("I3 A " + Quoted(text)).c_str());
  return CMD_REPLY_NONE;
}
int CHT_CmdI3_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI4_C::QueryData() {
  std::string serial;
  if (!ADP_SystemParameter_I::GetSWSerialNum(serial)) serial.clear();
  ReplyCommandStringEOL(("I4 A " + Quoted(serial)).c_str());
  return CMD_REPLY_NONE;
}
int CHT_CmdI4_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI10_C::QueryData() {
  char id[BalanceInterface::UI_SettingAccess_I::kBalanceIdSize + 1] = {};
  std::string text = "---";
  if (BalanceInterface::IMP_SettingAccess_C::Instance()->GetBalanceId(id, sizeof id - 1)) {
    text.assign(id, strnlen(id, sizeof id - 1));
  }
  ReplyCommandStringEOL(("I10 A " + Quoted(text)).c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdI10_C::WriteData() {
  char parsed[24] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "s24", parsed) != 0) return CMD_REPLY_L;
  // 24 characters fill the field without a terminator.
  const std::string id(parsed, strnlen(parsed, sizeof parsed));
  return BalanceInterface::IMP_SettingAccess_C::Instance()->SetBalanceId(id.c_str()) ? CMD_REPLY_A : CMD_REPLY_I;
}

CHT_CmdI83_C::CHT_CmdI83_C() : CMD_CommandBase_C("I83") {
  for (int i = 0; i < 4; ++i) {
    moduleName[i] = kCHT_I83Names[i];
    SWVerList[i] = kCHT_I83Versions[i];
  }
}

std::string CHT_CmdI83_C::Line(char status, int index) const {
  return std::string("I83 ") + status + " " + std::to_string(index) + " " + moduleName[index] + " " + SWVerList[index];
}

int CHT_CmdI83_C::QueryData() {
  for (int i = 0; i < 4; ++i) ReplyCommandStringEOL(Line(i == 3 ? 'A' : 'B', i).c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdI83_C::WriteData() {
  uint8_t index = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k3", &index) != 0) return CMD_REPLY_L;
  ReplyCommandStringEOL(Line('A', index).c_str());
  return CMD_REPLY_NONE;
}

}  // namespace BalanceBusiness
