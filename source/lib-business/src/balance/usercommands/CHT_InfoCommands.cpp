#include "balance/usercommands/CHT_InfoCommands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_BuildConstants.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Crc.h"
#include "common/UTL_Math.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {

std::string moduleName[4];
std::string SWVerList[4];

namespace {
using namespace SecurityCore;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "CHT_InfoCommands.cpp";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

int SendLine(CMD_CommandBase_C& command, const std::string& line) {
  command.ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}

constexpr uint16_t kListTexts = 11027;
constexpr uint16_t kExternalWeight = 41019;
constexpr size_t kExternalWeightText = 16;
constexpr uint16_t kListSlots = 32;
constexpr uint16_t kListSlotSize = 26;

// One list text; the storage's answer, NVMEM_ERR_NOT_FOUND for a slot never written.
PlatformCore::NVMEM_tError ListText(uint16_t slot, std::string& text) {
  char stored[kListSlotSize] = {};
  const auto status = PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(kListTexts, stored, slot, 1, kListSlotSize);
  text.assign(stored, strnlen(stored, sizeof stored));
  return status;
}
}  // namespace

int CHT_CmdI1_C::QueryData() {
  std::string line = "I1 A";
  for (const char* text : kCHT_I1Texts) line += " " + Quoted(text);
  ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}
int CHT_CmdI1_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI2_C::QueryData() {
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  if ((application && application->IsProcessing()) || SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress()) {
    return CMD_REPLY_I;
  }
  application.reset();
  std::string model;
  if (!ADP_BalanceInfo_I::GetBalanceType(model)) model.clear();
  double capacity = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeMaxLoad(capacity);
  const auto unit = PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit();
  const int decimals = std::clamp(PlatformCore::WP_WeighingUnit_I::GetUnitDP(unit), 0, 9);
  char number[64] = {};
  std::snprintf(number, sizeof number, "%.*f", decimals, capacity);
  const char* unitText = PlatformCore::WP_WeighingUnit_I::GetUnitText(unit);
  return SendLine(*this, "I2 A " + Quoted(model + " " + number + " " + (unitText != nullptr ? unitText : "")));
}
int CHT_CmdI2_C::WriteData() { return CMD_REPLY_L; }

namespace {
constexpr const char* kUnreadableTdnr = "-1.-1.-1.-1.-1";

// The I14 table, written only by I14 objects inside the command core's mutex.
std::string g_moduleTable[CHT_CmdI14_C::kCategories][CHT_CmdI14_C::kEntries] = {
    {"Bridge", "Terminal", "Leveling Module", "Cooling Module"}};

void Warn(int line, const char* text) { SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "%s", text); }

// The value of tag "SN" in a production-information text; empty without one.
std::string SerialTag(CMD_ListCommandBase_C& command, const std::string& tags) {
  BOARDINFO_tTag tag{};
  if (tags.empty() || !command.SearchTagByName(tags.c_str(), "SN", &tag)) return {};
  return std::string(tag.text, strnlen(tag.text, sizeof tag.text));
}
}  // namespace

CHT_CmdI14_C::CHT_CmdI14_C() {
  m_commandName = "I14";
  m_firstIndex = 0;
  m_lastIndex = static_cast<int>(kCategories) - 1;
  m_writesAsQueries = true;
}

bool CHT_CmdI14_C::QuerySystemPN(std::string& text) {
  text = kCHT_SoftwareIdNumbers[0];
  return !text.empty();
}

bool CHT_CmdI14_C::QueryLevelingPN(std::string& text) {
  text = kCHT_SoftwareIdNumbers[2];
  return !text.empty();
}

bool CHT_CmdI14_C::QueryDSFunctionPN(std::string& text) {
  text = ADP_BalanceInfo_I::HasCoolingModule() ? kCHT_SoftwareIdNumbers[3] : "";
  return !text.empty();
}

bool CHT_CmdI14_C::QuerySystemSN(std::string& text) {
  if (!ADP_SystemParameter_I::GetSWSerialNum(text)) text.clear();
  return !text.empty();
}

bool CHT_CmdI14_C::QueryLevelingSN(std::string& text) {
  std::string tags;
  if (!ADP_BalanceInfo_I::GetLevelingProductionInfo(tags, 279, false)) tags.clear();
  text = SerialTag(*this, tags);
  return !text.empty();
}

bool CHT_CmdI14_C::QueryDSFunctionSN(std::string& text) {
  std::string tags;
  // Without a cooling module there is nothing to ask.
  if (!ADP_BalanceInfo_I::GetCoolingProcudtionInformation(tags, 279, false)) tags.clear();
  text = SerialTag(*this, tags);
  return !text.empty();
}

void CHT_CmdI14_C::LoadTable() {
  auto& table = g_moduleTable;
  for (unsigned category = 1; category < kCategories; ++category) {
    for (auto& text : table[category]) text.clear();
  }
  if (!ADP_BalanceInfo_I::GetBalanceType(table[1][0]) || table[1][0].empty()) {
    table[1][0].clear();
    Warn(__LINE__, "Balance Model Designation is empty or not configurated!");
  }

  (void)QuerySystemPN(table[2][0]);
  table[2][1] = kCHT_SoftwareIdNumbers[1];
  (void)QueryLevelingPN(table[2][2]);
  (void)QueryDSFunctionPN(table[2][3]);

  if (!ADP_BalanceInfo_I::GetLoadCellSWVersion(table[3][0], true)) {
    table[3][0].clear();
    Warn(__LINE__, "Failed to query weighing modlue software version!");
  }
  table[3][1] = kCHT_ApplicationVersion;
  if (!ADP_BalanceInfo_I::GetLevelingSWVersion(table[3][2], true)) {
    table[3][2].clear();
    Warn(__LINE__, "Failed to query leveling software version!");
  }
  const bool cooling = ADP_BalanceInfo_I::HasCoolingModule();
  bool coolingVersion = false;
  if (!cooling) {
    Warn(__LINE__, "No cooling module software version!");
  } else {
    coolingVersion =
        PlatformCore::WP_BalanceMngr_C::Instance()->GetCoolingSWVersion(table[3][3]) && !table[3][3].empty();
    if (!coolingVersion) {
      table[3][3].clear();
      Warn(__LINE__, "Failed to query cooling module software version!");
    }
  }

  (void)QuerySystemSN(table[4][0]);
  table[4][1] = table[4][0];
  (void)QueryLevelingSN(table[4][2]);
  if (cooling) (void)QueryDSFunctionSN(table[4][3]);

  if (!ADP_SystemParameter_I::GetTDNR(table[5][0])) table[5][0] = kUnreadableTdnr;
  table[5][1] = table[5][0];

  for (auto& count : m_entries) count = coolingVersion ? kEntries : kEntries - 1;
  m_loaded = true;
}

int CHT_CmdI14_C::SendEntry(unsigned category, unsigned entry, bool last) {
  return SendLine(*this, std::string("I14 ") + (last ? "A " : "B ") + std::to_string(category) + " " +
                             std::to_string(entry) + " " + Quoted(g_moduleTable[category][entry - 1]));
}

int CHT_CmdI14_C::Query_SubCommand_Data(unsigned int category, bool isLast) {
  if (!m_loaded) LoadTable();
  if (m_parameters != nullptr && *m_parameters != '\0') {
    struct {
      uint8_t category;
      uint8_t entry;
    } one{};
    if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k5;k4}", &one) == 0) {
      if (one.entry == 0 || one.category >= kCategories || one.entry > m_entries[one.category]) return CMD_REPLY_L;
      return SendEntry(one.category, one.entry, true);
    }
    uint8_t chosen = 0;
    if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k5", &chosen) != 0) return CMD_REPLY_L;
    category = chosen;
  }
  if (category >= kCategories) return CMD_REPLY_L;
  for (unsigned entry = 1; entry <= m_entries[category]; ++entry) {
    (void)SendEntry(category, entry, isLast && entry == m_entries[category]);
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdI28_C::QueryData() {
  const bool level = SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 1;
  return SendLine(*this, level ? "I28 A  0" : "I28 A  1");
}

int CHT_CmdI37_C::QueryData() {
  double first = 0, second = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(first, 0);
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(second, 1);
  if (Utilities::UTL_CompEQ(first, second)) return SendLine(*this, "I37 A 0");
  switch (PlatformCore::WP_DataParameterMngr_C::Read<uint16_t>(373)) {
    case 1:
      return SendLine(*this, "I37 A 2");
    case 2:
      return SendLine(*this, "I37 A 1");
    case 0:
      return SendLine(*this, "I37 A 3");
    default:
      return CMD_REPLY_I;
  }
}
int CHT_CmdI37_C::WriteData() { return CMD_REPLY_L; }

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

int CHT_CmdI33_C::QueryData() {
  return SendLine(*this, "I33 A " + std::to_string(ADP_WeighingParameter_I::GetServiceCounter()));
}
int CHT_CmdI33_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI35_C::QueryData() {
  std::string texts[kListSlots];
  for (uint16_t i = 0; i < kListSlots; ++i) {
    const auto status = ListText(i, texts[i]);
    if (status != 0 && status != PlatformCore::NVMEM_ERR_NOT_FOUND) return CMD_REPLY_I;
    if (status != 0) texts[i].clear();
  }
  for (uint16_t i = 0; i < kListSlots; ++i) {
    ReplyCommandStringEOL(
        (std::string("I35 ") + (i + 1 == kListSlots ? "A " : "B ") + std::to_string(i) + " " + Quoted(texts[i]))
            .c_str());
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdI35_C::WriteData() {
  uint8_t slot = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k32", &slot) != 0 || slot >= kListSlots) return CMD_REPLY_L;
  std::string text;
  if (ListText(slot, text) != 0) return CMD_REPLY_I;
  return SendLine(*this, "I35 A " + std::to_string(slot) + " " + Quoted(text));
}

int CHT_CmdI36_C::QueryData() {
  return SendLine(*this, "I36 A " + std::to_string(PlatformCore::WP_DataParameterMngr_C::Read<int32_t>(903)));
}
int CHT_CmdI36_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI50_C::QueryData() {
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  if (procedures->IsProcedureInProgress()) {
    const auto* procedure = procedures->GetCurrentProcedure();
    const auto type = procedure != nullptr ? static_cast<int>(procedure->GetType()) : 0;
    if (type >= 2 && type <= 6) return CMD_REPLY_I;
  }
  const double gross = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight().grossWeight;
  const auto unit = PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit();
  std::vector<double> remaining;
  double upper = 0;
  (void)PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(upper, 0);
  remaining.push_back(upper - gross);
  if (ADP_SystemParameter_I::IsInternalAdjustmentSelectable()) {
    remaining.push_back(static_cast<double>(PlatformCore::WP_DataParameterMngr_C::Read<float>(943)) - gross);
  }
  if (ADP_SystemParameter_I::IsExternalAdjustmentSelectable()) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    if (UTL_DataOwner_C::Instance()->GetUserData(kExternalWeight, *record, length) != 1 && length == 0) {
      return CMD_REPLY_L;
    }
    const auto* stored = reinterpret_cast<const char*>(record->bytes);
    const std::string text(stored, strnlen(stored, kExternalWeightText));
    uint32_t business = 0;
    std::memcpy(&business, record->bytes + kExternalWeightText, sizeof business);
    uint32_t platform = 0;
    if (!ADP_WeighingParameter_I::ToPlatformUnit(business, platform)) return CMD_REPLY_L;
    const double factor =
        PlatformCore::WP_WeighingUnit_I::GetUnitFactor(static_cast<Utilities::WP_UNIT_tUnit>(platform));
    if (factor == 0) return CMD_REPLY_L;
    remaining.push_back(std::strtod(text.c_str(), nullptr) / factor - gross);
  }
  const char* unitText = PlatformCore::WP_WeighingUnit_I::GetUnitText(unit);
  std::vector<std::string> lines;
  for (size_t i = 0; i < remaining.size(); ++i) {
    char value[281] = {};
    if (PlatformCore::WP_WeightMngr_C::ConvertWeightToString(remaining[i], value, unit, 280, false) == 0) {
      return CMD_REPLY_L;
    }
    std::string shown(value, strnlen(value, sizeof value));
    const size_t first = shown.find_first_not_of(' ');
    shown = first == std::string::npos ? std::string() : shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    lines.push_back(std::string("I50 ") + (i + 1 == remaining.size() ? "A " : "B ") + std::to_string(i) + " " + shown +
                    " " + (unitText != nullptr ? unitText : ""));
  }
  for (const auto& line : lines) ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}

namespace {
constexpr uint16_t kInterfaces = 60230;
constexpr size_t kStaticAddress = 2;
constexpr size_t kStaticMask = 18;
constexpr size_t kStaticDns = 34;
constexpr size_t kStaticGateway = 50;
constexpr size_t kAddressWidth = 16;
constexpr size_t kHostName = 66;
constexpr size_t kHostNameWidth = 25;
constexpr size_t kDnsOn = 91;

std::string Field(const BALTypes& record, size_t offset, size_t width) {
  const char* text = reinterpret_cast<const char*>(record.bytes + offset);
  return std::string(text, strnlen(text, width));
}
}  // namespace

int CHT_CmdI53_C::QueryData() {
  PlatformCore::device::NetworkAdapterIPConfigurations live;
  if (!SYS_NetworkOperation::Get()->GetIP4Configuration(live)) return CMD_REPLY_I;
  auto stored = std::make_unique<BALTypes>();
  std::memset(stored->bytes, 0, sizeof stored->bytes);
  if (!CHT_ApplicationStore_I::Current().Read(kInterfaces, *stored)) return CMD_REPLY_I;
  bool ethernet = stored->bytes[0] != 0;
  bool dhcp = stored->bytes[1] != 0;
  const auto mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  // Production and service run on DHCP whatever the user set.
  if (mode == Utilities::WP_OPERATING_PRODUCTION || mode == Utilities::WP_OPERATING_SERVICE) ethernet = dhcp = true;
  const char* link = !ethernet ? "0" : (SYS_DeviceManager_C::Instance()->getNetworkStatus() ? "2" : "1");
  std::string mac = live.macAddress;
  std::replace(mac.begin(), mac.end(), '-', ':');
  const bool dnsOn = stored->bytes[kDnsOn] != 0;
  std::string address, mask, gateway, dns;
  if (dhcp) {
    address = live.ipAddress;
    mask = live.netMask;
    gateway = live.defaultGateway;
    auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
    const bool production = application && application->GetApplicationType() == APP_TYPE_PRODUCTION;
    if (!live.primaryDns.empty() && (dnsOn || production)) dns = live.primaryDns;
  } else {
    address = Field(*stored, kStaticAddress, kAddressWidth);
    mask = Field(*stored, kStaticMask, kAddressWidth);
    gateway = Field(*stored, kStaticGateway, kAddressWidth);
    if (dnsOn) dns = Field(*stored, kStaticDns, kAddressWidth);
  }
  const char* flag = dhcp ? "1" : "0";
  return SendLine(*this, "I53 A 0 " + Quoted(Field(*stored, kHostName, kHostNameWidth)) + " " + link + " " +
                             Quoted(mac) + " " + flag + " " + flag + " " + Quoted(address) + " " + Quoted(mask) + " " +
                             Quoted(gateway) + " " + Quoted(dns));
}

int CHT_CmdI53_C::WriteData() {
  uint16_t index = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n0 0", &index) != 0) return CMD_REPLY_L;
  return QueryData();
}

int CHT_CmdI59_C::QueryData() {
  const auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  const int32_t operating = balance->GetBalanceOperatingState();
  const char state = operating == 0 ? '0' : (operating == 5 ? '1' : '2');
  char weight = '0';
  if (state == '1') {
    const int32_t request = balance->GetBalanceWeighingRequestState();
    if (request == 2) {
      weight = balance->GetBalanceWeightState() == 2 ? '+' : '-';
    } else if (request == 4) {
      weight = 'S';
    } else if (request >= 0 && request <= 5) {
      weight = 'D';
    } else {
      weight = ' ';
    }
  }
  return SendLine(*this, std::string("I59 A ") + state + " " + weight);
}
int CHT_CmdI59_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdI71_C::QueryData() {
  std::string line = "I71 A ";
  for (uint32_t i = 0; i < 3; ++i) {
    line += " " + std::to_string(PlatformCore::WP_DataParameterMngr_C::Read<uint8_t>(932, 0xFFFF, i));
  }
  return SendLine(*this, line);
}
int CHT_CmdI71_C::WriteData() { return CMD_REPLY_L; }

uint32_t CHT_CmdI72_C::CheckWord(const std::string& serial, uint16_t counter) {
  uint8_t buffer[20] = {};
  const size_t length = std::min<size_t>(serial.size(), 12);
  std::memcpy(buffer, serial.data(), length);
  const std::string digits = std::to_string(counter).substr(0, 4);
  std::memcpy(buffer + length, digits.data(), digits.size());
  return Utilities::UTL_CRC_Calculate(buffer, 0, sizeof buffer, &Utilities::UTL_CRC_32_IEEE802_3_CFG);
}

int CHT_CmdI72_C::QueryData() {
  std::string serial;
  if (!ADP_SystemParameter_I::GetSWSerialNum(serial)) serial.clear();
  char text[9] = {};
  std::snprintf(text, sizeof text, "%08X", CheckWord(serial, ADP_WeighingParameter_I::GetServiceCounter()));
  return SendLine(*this, std::string("I72 A ") + text);
}
int CHT_CmdI72_C::WriteData() { return CMD_REPLY_L; }

CHT_CmdI83_C::CHT_CmdI83_C() : CMD_CommandBase_C("I83") {
  for (int i = 0; i < 4; ++i) {
    moduleName[i] = Quoted(kCHT_I83Names[i]);
    SWVerList[i] = Quoted(kCHT_I83Versions[i]);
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
