#include "command/CMD_ParameterCommands.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>

#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {

using namespace SecurityCore;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/command/CMD_ParameterCommands";

using Form = CMD_NVForm_E;

constexpr CMD_NVValueRow_ST kRows[] = {
    {"XM1016", 11016, "m99999999", "m0", Form::kPlain, "0"},
    {"XM1021", 11021, "m99999999", "m0 0", Form::kDaysHours, "0"},
    {"XM1022", 11022, "m1", nullptr, Form::kPlain, "0"},
    {"XM1039", 11039, "m63", nullptr, Form::kPlain, "0"},
    {"XM1040", 11040, "m3", nullptr, Form::kPlain, "0"},
    {"XM1062", 11062, "m1", nullptr, Form::kPlain, "0"},
    {"XM1063", 11063, "m1", nullptr, Form::kPlain, "0"},
    {"XM1080", 11080, "i360 -360", nullptr, Form::kPlain, "0"},
    {"XM1113", 11113, "S{n;n}", nullptr, Form::kStoreDefault, "0 0"},
    {"XP0301", 301, "s18", nullptr, Form::kPlain, "\"\""},
    {"XP0302", 302, "s14", nullptr, Form::kPlain, "\"\""},
    {"XP0304", 304, "s12", nullptr, Form::kPlain, "\"\""},
    {"XP0306", 306, "S{k31;k12;n9999}", nullptr, Form::kPlain, "1 1 1970"},
    {"XP0322", 322, "S{m;n19}", nullptr, Form::kPlain, "0 0"},
    {"XP0332", 332, "s18", nullptr, Form::kPlain, kCMD_ManufacturerDefault},
    {"XP0358", 358, "n1", nullptr, Form::kPlain, "0"},
    {"XP0381", 381, "S{n2;n}", nullptr, Form::kPlain, "0 0"},
    {"XP0382", 382, "S{n1;n}", nullptr, Form::kPlain, "0 900"},
    {"XP0384", 384, "S{m;n}", nullptr, Form::kPlain, "0 0"},
    {"XP0385", 385, "S{m;n}", nullptr, Form::kPlain, "0 0"},
    {"XP0386", 386, "S{m;n}", nullptr, Form::kPlain, "0 0"},
    {"XP0387", 387, "S{m;n}", nullptr, Form::kSigned, "0 0"},
    {"XP0908", 908, "m7", nullptr, Form::kPlain, "0"},
    {"XP0930", 930, "n1", nullptr, Form::kReadState, "0"},
    {"XP0936", 936, "S{n;n}", nullptr, Form::kStoreDefault, "0 0"},
    {"XP0945", 945, "k1", nullptr, Form::kPlain, "0"},
    {"XP0946", 946, "f", nullptr, Form::kPlain, "0"},
    {"XP0957", 957, "S{m;n}", nullptr, Form::kSigned, "0 0"},
    {"XP0969", 969, "n999", nullptr, Form::kThreeDigits, "0"},
    {"XA1009", 21009, "k1", "k7", Form::kPlain, "0"},
};

// Room for any record of the definitions above, aligned for its numbers.
struct alignas(8) Record {
  uint8_t bytes[256];
};

std::string Printed(const char* definition, const void* record) {
  char text[512] = {};
  if (Utilities::UTL_TYPE_DefinitionToString(text, definition, record) != 0) return {};
  return text;
}

}  // namespace

const CMD_NVValueRow_ST* CMD_FindNVValueRow(const char* word) {
  if (word == nullptr) return nullptr;
  for (const auto& row : kRows) {
    if (std::strcmp(row.word, word) == 0) return &row;
  }
  return nullptr;
}

int CMD_NVValueCommand_C::QueryData() {
  if (m_row == nullptr) return CMD_REPLY_ES;
  const CMD_NVValueRow_ST& row = *m_row;
  Record record{};
  const NVMEM_tError result = DEV_NVMemoryStorage_I::ReadNVSystemData(row.id, record.bytes, 0, row.definition);
  if (row.form == Form::kReadState) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XP0930 read state: %d", result);
  const bool anyErrorIsDefault = row.form == Form::kReadState || row.form == Form::kThreeDigits;
  if (result != NVMEM_OK) {
    if (result != NVMEM_ERR_NOT_FOUND && !anyErrorIsDefault) return CMD_REPLY_I;
    record = {};
    if (Utilities::UTL_TYPE_ParseDefinition(row.defaultText, row.definition, record.bytes) != 0) record = {};
    if (row.form == Form::kStoreDefault && result == NVMEM_ERR_NOT_FOUND) {
      (void)DEV_NVMemoryStorage_I::WriteNVSystemData(row.id, record.bytes, 0, row.definition);
    }
  }
  std::string reply = std::string(GetCommandName()) + " A";
  switch (row.form) {
    case Form::kDaysHours: {
      uint32_t seconds = 0;
      std::memcpy(&seconds, record.bytes, sizeof seconds);
      reply += " " + std::to_string(seconds / 86400) + " " + std::to_string((seconds / 3600) % 24);
      break;
    }
    case Form::kSigned: {
      uint32_t a = 0;
      uint16_t b = 0;
      std::memcpy(&a, record.bytes, sizeof a);
      std::memcpy(&b, record.bytes + 4, sizeof b);
      reply += " " + std::to_string(static_cast<int32_t>(a)) + " " + std::to_string(static_cast<int16_t>(b));
      break;
    }
    case Form::kThreeDigits: {
      uint16_t value = 0;
      std::memcpy(&value, record.bytes, sizeof value);
      char digits[8];
      std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(value % 1000));
      reply += std::string("  ") + digits;
      break;
    }
    default:
      reply += Printed(row.definition, record.bytes);
      break;
  }
  FormatString(reply.c_str());
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_NVValueCommand_C::WriteData() {
  if (m_row == nullptr) return CMD_REPLY_ES;
  const CMD_NVValueRow_ST& row = *m_row;
  Record record{};
  const char* parse = row.writeDefinition != nullptr ? row.writeDefinition : row.definition;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, parse, record.bytes) != 0) return CMD_REPLY_L;
  if (DEV_NVMemoryStorage_I::WriteNVSystemData(row.id, record.bytes, 0, row.definition) != NVMEM_OK) {
    return CMD_REPLY_I;
  }
  Stored();
  return CMD_REPLY_A;
}

void CMD_XP0304_C::Stored() {
  if (PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) != Utilities::WP_OPERATING_PRODUCTION) return;
  char data[129] = {};
  uint32_t length = 128;
  if (!WP_DataParameterMngr_C::GetAuthenticationData(data, length)) length = 0;
  if (length > 128) length = 128;
  std::array<unsigned char, 130> block{};
  std::memcpy(block.data(), data, length);
  RPCSetup::Instance()->GetWeighingVukoProxy().StartAuthenticationEx(
      std::make_tuple(block, static_cast<unsigned char>(length), false));
  // The key is a secret: nothing of it stays on the stack.
  volatile char* wipe = data;
  for (size_t i = 0; i < sizeof data; ++i) wipe[i] = 0;
}

CMD_XP03nn_C::CMD_XP03nn_C(const char* word, const char* definition)
    : CMD_NVValueCommand_C(word), m_ownRow{word,         static_cast<uint16_t>(std::strtoul(word + 2, nullptr, 10)),
                                           definition,   nullptr,
                                           Form::kPlain, ""} {
  m_row = &m_ownRow;
}

int CMD_FixedReply_C::QueryData() {
  const std::string word = GetCommandName();
  std::string reply;
  if (word == "XM0007") {
    reply = "XM0007 A 77000117";
  } else if (word == "XM0008" || word == "XP3109") {
    reply = word + " A 77000117 1.0.0 1.0.0";
  } else if (word == "XM1081") {
    unsigned char leveling[7] = {};
    WP_WeightMngr_C::Instance()->GetLevelingData(leveling);
    reply = "XM1081 A " + std::to_string(leveling[1]) + " " + std::to_string(leveling[2]);
  } else {
    return CMD_REPLY_ES;
  }
  FormatString(reply.c_str());
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_FixedReply_C::WriteData() { return std::strcmp(GetCommandName(), "XP3109") == 0 ? CMD_REPLY_I : CMD_REPLY_L; }

namespace {
constexpr std::array<std::pair<const char*, const char*>, 7> kComponents{{
    {"VukoDlcDevice", "1.2.1"},
    {"Solvane", "2.19.0.20230131"},
    {"SP library", "2.0.20"},
    {"SP main", "VK 0.1.2"},
    {"SP filter table", "VK 0.10"},
    {"Calibration Polbeck", "3.0.0.20160517"},
    {"Solvane Weighing Package", "2.2.14.20230131"},
}};

constexpr uint16_t kContactItem = 11015;
constexpr unsigned kContactTexts = 8;
constexpr unsigned kContactSize = 161;

void ListLine(CMD_CommandBase_C& command, bool isLast, unsigned index, const std::string& rest) {
  const std::string line =
      std::string(command.GetCommandName()) + (isLast ? " A " : " B ") + std::to_string(index) + rest;
  command.FormatString(line.c_str());
  command.ReplyCommandEOL();
}

std::string Quoted(const std::string& text) { return " \"" + text + "\""; }
}  // namespace

CMD_XM0021_C::CMD_XM0021_C() {
  m_commandName = "XM0021";
  m_firstIndex = 0;
  m_lastIndex = static_cast<int>(kComponents.size()) - 1;
}

int CMD_XM0021_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  if (index >= kComponents.size()) return CMD_REPLY_L;
  ListLine(*this, isLast, index, Quoted(kComponents[index].first) + Quoted(kComponents[index].second));
  return CMD_REPLY_NONE;
}

int CMD_XM0021_C::Write_SubCommand_Data(unsigned int, const char*) { return CMD_REPLY_ES; }

CMD_XM1015_C::CMD_XM1015_C() {
  m_commandName = "XM1015";
  m_firstIndex = 0;
  m_lastIndex = kContactTexts - 1;
}

int CMD_XM1015_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  if (index >= kContactTexts) return CMD_REPLY_L;
  char contact[kContactTexts * kContactSize] = {};
  if (DEV_NVMemoryStorage_I::ReadNVSystemData(kContactItem, contact, sizeof contact, nullptr) != NVMEM_OK) {
    std::memset(contact, 0, sizeof contact);
  }
  const char* text = contact + index * kContactSize;
  ListLine(*this, isLast, index, Quoted(std::string(text, strnlen(text, kContactSize))));
  return CMD_REPLY_NONE;
}

int CMD_XM1015_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  char text[kContactSize + 8] = {};
  if (index >= kContactTexts || Utilities::UTL_TYPE_ParseDefinition(value, "s160", text) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "parame error");
    return CMD_REPLY_L;
  }
  char contact[kContactTexts * kContactSize] = {};
  if (DEV_NVMemoryStorage_I::ReadNVSystemData(kContactItem, contact, sizeof contact, nullptr) != NVMEM_OK) {
    std::memset(contact, 0, sizeof contact);
  }
  std::memset(contact + index * kContactSize, 0, kContactSize);
  std::memcpy(contact + index * kContactSize, text, strnlen(text, kContactSize - 1));
  if (DEV_NVMemoryStorage_I::WriteNVSystemData(kContactItem, contact, sizeof contact, nullptr) != NVMEM_OK) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "write parame error");
    return CMD_REPLY_L;
  }
  return CMD_REPLY_A;
}

CMD_XP0318_C::CMD_XP0318_C() {
  m_commandName = "XP0318";
  m_firstIndex = 0;
  m_lastIndex = 4;
}

int CMD_XP0318_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  uint8_t entry[3] = {};
  if (DEV_NVMemoryStorage_I::PARAM_GetBufferByOffset(318, entry, static_cast<uint16_t>(index), 1, 3) != NVMEM_OK) {
    // Nothing stored: entries 0 to 3 read 6 3 1, entry 4 reads 6 3 0.
    entry[0] = 6;
    entry[1] = 3;
    entry[2] = index == 4 ? 0 : 1;
  }
  ListLine(*this, isLast, index, Printed("S{k10;k9;k2}", entry));
  return CMD_REPLY_NONE;
}

int CMD_XP0318_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  if (index > 4) return CMD_REPLY_L;
  uint8_t entry[3] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(value, "S{k10;k9;k2}", entry) != 0) return CMD_REPLY_L;
  if (DEV_NVMemoryStorage_I::PARAM_SetBufferByOffset(318, entry, static_cast<uint16_t>(index), 1, 3, 5) != NVMEM_OK) {
    return CMD_REPLY_I;
  }
  return CMD_REPLY_A;
}

CMD_XP0319_C::CMD_XP0319_C() {
  m_commandName = "XP0319";
  m_firstIndex = 0;
  m_lastIndex = 1;
}

int CMD_XP0319_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  int8_t value = 0;
  if (DEV_NVMemoryStorage_I::PARAM_GetBufferByOffset(319, &value, static_cast<uint16_t>(index), 1, 1) != NVMEM_OK) {
    value = index == 0 ? -1 : 0;
  }
  ListLine(*this, isLast, index, " " + std::to_string(value));
  return CMD_REPLY_NONE;
}

int CMD_XP0319_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  if (index > 1) return CMD_REPLY_L;
  int8_t parsed = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(value, "S{j0}", &parsed) != 0) return CMD_REPLY_L;
  if (DEV_NVMemoryStorage_I::PARAM_SetBufferByOffset(319, &parsed, static_cast<uint16_t>(index), 1, 1, 3) != NVMEM_OK) {
    return CMD_REPLY_I;
  }
  return CMD_REPLY_A;
}

CMD_XP0942_C::CMD_XP0942_C() {
  m_commandName = "XP0942";
  m_firstIndex = 0;
  m_lastIndex = 4;
}

int CMD_XP0942_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  uint8_t entry[2] = {};
  const NVMEM_tError result =
      DEV_NVMemoryStorage_I::PARAM_GetBufferByOffset(942, entry, static_cast<uint16_t>(index), 1, 2);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "XP0942 read ID %d, state: %d", static_cast<int>(index), result);
  if (result != NVMEM_OK) {
    entry[0] = static_cast<uint8_t>(index);
    entry[1] = static_cast<uint8_t>(index % 2);
  }
  ListLine(*this, isLast, index, Printed("S{k4;k4}", entry));
  return CMD_REPLY_NONE;
}

int CMD_XP0942_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  if (index > 4) return CMD_REPLY_L;
  uint8_t parsed = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(value, "k4", &parsed) != 0) return CMD_REPLY_L;
  const uint8_t entry[2] = {static_cast<uint8_t>(index), parsed};
  if (DEV_NVMemoryStorage_I::PARAM_SetBufferByOffset(942, entry, static_cast<uint16_t>(index), 1, 2, 5) != NVMEM_OK) {
    return CMD_REPLY_I;
  }
  return CMD_REPLY_A;
}

}  // namespace PlatformCore
