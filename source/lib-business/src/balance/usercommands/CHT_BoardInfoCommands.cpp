#include "balance/usercommands/CHT_BoardInfoCommands.h"

#include <array>
#include <cstring>

#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "device/communication/DEV_UARTDevice.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "device/storage/DEV_StorageTypes.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Clock = std::chrono::steady_clock;

constexpr const char* kSrc = "CHT_BoardInfoCommands.cpp";
constexpr const char* kCoolingDevice = "/dev/ttymxc5";
constexpr size_t kAnswerMax = 512;  // a longer answer is no board text
constexpr uint16_t kTexts = 11027;
constexpr uint16_t kSlots = 32;
constexpr uint16_t kSlotSize = 26;
constexpr uint16_t kPeltier = 50028;
constexpr uint16_t kUserSettings = 60027;
constexpr uint16_t kPercent = 11112;

// The 32 texts; a slot never written reads empty. Slots are stored one by one, so
// they are read one by one: a gap is no read error.
bool ReadTexts(std::array<char, kSlots * kSlotSize>& texts) {
  texts.fill('\0');
  for (uint16_t i = 0; i < kSlots; ++i) {
    const auto status =
        PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(kTexts, texts.data() + i * kSlotSize, i, 1, kSlotSize);
    if (status == PlatformCore::NVMEM_ERR_NOT_FOUND) {
      std::memset(texts.data() + i * kSlotSize, 0, kSlotSize);
    } else if (status != 0) {
      return false;
    }
  }
  return true;
}

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A one-byte setting; nothing stored reads as the default the store gives.
int QueryPercent(CMD_CommandBase_C& command, uint16_t id) {
  uint8_t value = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataAs(id, value)) return CMD_REPLY_I;
  if (value > 100) return SendLine(command, std::string(command.GetCommandName()) + " I ");
  return SendLine(command, std::string(command.GetCommandName()) + " A " + std::to_string(value));
}

bool ParsePercent(const char* parameters, uint8_t& value) {
  alignas(8) uint8_t parsed[8]{};
  if (Utilities::UTL_TYPE_ParseDefinition(parameters, "k100", parsed) != 0) return false;
  value = parsed[0];
  return true;
}

// XM1065 needs the cooling board: a 5-place balance, or a mode other than user mode.
bool CoolingSettingAllowed() {
  return PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) != 0 ||
         ADP_SystemParameter_I::GetBalanceDecimalPlaces() == 5;
}

}  // namespace

bool CHT_CoolingBoardExchange(const std::string& request, std::string& answer, std::chrono::milliseconds limit) {
  answer.clear();
  std::lock_guard<std::mutex> port(PlatformCore::device::DEV_CoolingPortMutex());
  PlatformCore::DEV_UARTDevice_C serial(kCoolingDevice);
  if (!serial.OpenDevice()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to open serial device!");
    return false;
  }
  const PlatformCore::DEV_UART_tTransmissionParam settings{10, 1, 0, 0, 1};
  if (!serial.SetDeviceParam(&settings)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Failed to set parameter to serial device!");
    (void)serial.CloseDevice();
    return false;
  }
  (void)serial.FlushReadBuffer();
  const auto end = Clock::now() + limit;
  bool complete = false;
  if (serial.SendData(request + "\r\n")) {
    std::string pending;
    while (!complete) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) break;
      const auto wait = serial.WaitForInput(static_cast<int>(left));
      if (wait == PlatformCore::DEV_UARTDevice_C::Wait::kTimeout) break;
      char buffer[64];
      const int n = serial.ReceiveData(buffer, sizeof buffer);
      if (n > 0) {
        complete = CHT_CoolingAnswerAdd(pending, buffer, static_cast<size_t>(n), answer);
      } else if (wait == PlatformCore::DEV_UARTDevice_C::Wait::kHangUp) {
        break;  // nobody on the far side, and nothing left to read
      }
    }
  }
  (void)serial.CloseDevice();
  if (!complete) answer.clear();
  return complete;
}

bool CHT_CoolingAnswerAdd(std::string& pending, const char* data, size_t size, std::string& line) {
  pending.append(data, size);
  const size_t eol = pending.find("\r\n");
  if (eol == std::string::npos) {
    if (pending.size() > kAnswerMax) pending.clear();
    return false;
  }
  if (eol > kAnswerMax) {
    pending.clear();
    return false;
  }
  line = pending.substr(0, eol);
  pending.clear();
  return true;
}

std::string CHT_CoolingBoardTags(const std::string& answer) {
  constexpr size_t kPrefix = 10;  // XM1024 A and the opening quote
  if (answer.rfind("XM1024 A", 0) != 0) return answer;
  if (answer.size() <= kPrefix) return {};
  return answer.substr(kPrefix, answer.size() - kPrefix - 1);
}

std::vector<std::string> CHT_BoardTagLines(unsigned int index, const std::string& tags, bool last) {
  CMD_ListCommandBase_C reader;
  unsigned int count = reader.GetTagCount(tags.c_str());
  if (count == 0) count = 1;
  std::vector<std::string> lines;
  lines.reserve(count);
  for (unsigned int k = 0; k < count; ++k) {
    BOARDINFO_tTag tag{};
    if (!reader.GetTagByNum(tags.c_str(), k, &tag)) tag = BOARDINFO_tTag{};
    const char* status = last && k + 1 == count ? "A" : "B";
    lines.push_back(std::string("XM1025 ") + status + " " + std::to_string(index) + " \"" +
                    Field(tag.name, sizeof tag.name) + "\" " + std::to_string(tag.number) + " \"" +
                    Field(tag.text, sizeof tag.text) + "\"");
  }
  return lines;
}

CHT_CmdXM1025_C::CHT_CmdXM1025_C() {
  m_commandName = "XM1025";
  m_firstIndex = 0;
  m_lastIndex = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP() == 5 ? 2 : 1;
}

void CHT_CmdXM1025_C::ReplyBoardInfoByTag(unsigned int index, const std::string& tags, bool isLast) {
  for (const auto& line : CHT_BoardTagLines(index, tags, isLast)) (void)SendLine(*this, line);
}

void CHT_CmdXM1025_C::ReplyCoolingBoardInfoByTag(unsigned int index, bool isLast) {
  std::string answer;
  if (!CHT_CoolingBoardExchange("XM1024 3", answer)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "No answer from the cooling board.");
    return;
  }
  ReplyBoardInfoByTag(index, CHT_CoolingBoardTags(answer), isLast);
}

int CHT_CmdXM1025_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  if (index == 0) {
    char buffer[256]{};
    if (PlatformCore::DEV_BlockDeviceManage_C::Instance()->Read(1, 0, 0, 0, buffer, 255) != 0) return CMD_REPLY_I;
    ReplyBoardInfoByTag(index, Field(buffer, 255), isLast);
    return CMD_REPLY_NONE;
  }
  if (index == 1 && m_lastIndex == 2) {
    ReplyCoolingBoardInfoByTag(index, isLast);
    return CMD_REPLY_NONE;
  }
  std::string text;
  if (ADP_BalanceInfo_I::GetLevelingProductionInfo(text, 255, false) && !text.empty()) {
    ReplyBoardInfoByTag(index, text, isLast);
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1025_C::Write_SubCommand_Data(unsigned int, const char*) { return CMD_REPLY_ES; }

int CHT_CmdXM1027_C::QueryData() {
  std::array<char, kSlots * kSlotSize> texts{};
  if (!ReadTexts(texts)) return CMD_REPLY_I;
  for (uint16_t i = 0; i < kSlots; ++i) {
    (void)SendLine(*this, std::string("XM1027 ") + (i + 1 == kSlots ? "A " : "B ") + std::to_string(i) + " \"" +
                              Field(texts.data() + i * kSlotSize, kSlotSize) + "\"");
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1027_C::WriteData() {
  struct SlotText {
    uint16_t slot;
    char text[kSlotSize + 2];
  };
  alignas(8) SlotText parsed{};
  alignas(8) uint16_t slot = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n32", &slot) == 0) {
    if (slot >= kSlots) return CMD_REPLY_L;
    std::array<char, kSlots * kSlotSize> texts{};
    if (!ReadTexts(texts)) return CMD_REPLY_I;
    return SendLine(
        *this, "XM1027 A " + std::to_string(slot) + " \"" + Field(texts.data() + slot * kSlotSize, kSlotSize) + "\"");
  }
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{n32;s26}", &parsed) != 0) return CMD_REPLY_L;
  if (parsed.slot >= kSlots) return CMD_REPLY_L;
  char stored[kSlotSize]{};
  std::memcpy(stored, parsed.text, strnlen(parsed.text, kSlotSize));
  // The whole array has 32 slots: the last ones must be writable too.
  return PlatformCore::DEV_NVMemoryStorage_I::WriteNVUserData(kTexts, stored, parsed.slot, 1, kSlotSize, kSlots) == 0
             ? CMD_REPLY_A
             : CMD_REPLY_I;
}

int CHT_CmdXM1065_C::QueryData() {
  if (!CoolingSettingAllowed()) return CMD_REPLY_I;
  return QueryPercent(*this, kPeltier);
}

int CHT_CmdXM1065_C::WriteData() {
  if (!CoolingSettingAllowed()) return CMD_REPLY_I;
  uint8_t value = 0;
  if (!ParsePercent(m_parameters, value)) return CMD_REPLY_L;
  if (!BalanceInterface::IMP_SettingAccess_C::Instance()->SetPeltierController(value)) return CMD_REPLY_I;
  return UTL_DataOwner_C::Instance()->SetUserDataAs(kPeltier, value) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdXM1087_C::QueryData() {
  std::array<uint8_t, 14> record{};
  if (!UTL_DataOwner_C::Instance()->GetUserDataAs(kUserSettings, record)) return CMD_REPLY_I;
  return SendLine(*this, "XM1087 A  " + std::to_string(record[0]) + " " + std::to_string(record[1]) + " 0");
}

int CHT_CmdXM1087_C::WriteData() {
  struct Switches {
    uint8_t first;
    uint16_t second;
    uint16_t third;
  };
  alignas(8) Switches parsed{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k1;n65535;n65535}", &parsed) != 0) return CMD_REPLY_L;
  // The whole record through the user-data store: only its first two bytes change.
  auto* owner = UTL_DataOwner_C::Instance();
  std::array<uint8_t, 14> record{};
  if (!owner->GetUserDataAs(kUserSettings, record)) return CMD_REPLY_I;
  record[0] = parsed.first;
  record[1] = static_cast<uint8_t>(parsed.second & 0xFFu);
  return owner->SetUserDataAs(kUserSettings, record) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdXM1112_C::QueryData() { return QueryPercent(*this, kPercent); }

int CHT_CmdXM1112_C::WriteData() {
  uint8_t value = 0;
  if (!ParsePercent(m_parameters, value)) return CMD_REPLY_L;
  return UTL_DataOwner_C::Instance()->SetUserDataAs(kPercent, value) ? CMD_REPLY_A : CMD_REPLY_I;
}

}  // namespace BalanceBusiness
