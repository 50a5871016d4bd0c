#include "command/CMD_InfoCommands.h"

#include <cstring>
#include <string>

#include "command/CMD_CommandMngr.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace PlatformCore {
namespace {

using SecurityCore::CMD_REPLY_I;
using SecurityCore::CMD_REPLY_L;
using SecurityCore::CMD_REPLY_NONE;

constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kSecondsPerHour = 3600;

}  // namespace

int CMD_I0_C::QueryData() {
  SecurityCore::CMD_CommandMngr_C::Instance()->HandleListCommand(m_connection.load(), "I0",
                                                                 SecurityCore::CMD_GROUP_STANDARD, -1);
  return CMD_REPLY_NONE;
}

int CMD_CmdI5_C::QueryData() {
  FormatCommandNameStatusSpace('A');
  FormatQuotedString(kSoftwareMaterialNumber);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_CmdI5_C::WriteData() { return CMD_REPLY_L; }

int CMD_CmdI11_C::QueryData() {
  char type[32] = {};
  const NVMEM_tError result = DEV_NVMemoryStorage_I::ReadNVSystemData(kBalanceTypeItem, type, 0, "s18");
  if (result == NVMEM_ERR_NOT_FOUND) {
    type[0] = '\0';
  } else if (result != NVMEM_OK) {
    return CMD_REPLY_I;
  }
  type[sizeof type - 1] = '\0';
  FormatCommandNameStatusSpace('A');
  FormatQuotedString(type);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_CmdI11_C::WriteData() { return CMD_REPLY_L; }

int CMD_CmdI26_C::QueryData() {
  uint16_t value = 0;
  if (!WP_BalanceMngr_C::Instance()->GetWeighingModuleCommandValue(kOperatingModeValue, value)) return CMD_REPLY_I;
  FormatCommandNameStatusSpace('A');
  FormatLong(value);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_CmdI26_C::WriteData() { return CMD_REPLY_L; }

int CMD_CmdI45AndI46_C::QueryData() {
  auto* balance = WP_BalanceMngr_C::Instance();
  FormatCommandNameStatusSpace('A');
  FormatLong(static_cast<uint16_t>(balance->GetSystemOperatingMode()));
  FormatSpaceLong(static_cast<uint16_t>(balance->GetBalanceLFTMode()));
  FormatSpaceLong(static_cast<uint16_t>(balance->GetBalanceOperatingState()));
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_CmdI45AndI46_C::WriteData() { return CMD_REPLY_L; }

int CMD_CmdI68_C::QueryData() {
  uint32_t seconds = 0;
  const NVMEM_tError result = DEV_NVMemoryStorage_I::ReadNVSystemData(kBacklightTimeItem, &seconds, 0, "m99999999");
  if (result == NVMEM_ERR_NOT_FOUND) {
    seconds = 0;
  } else if (result != NVMEM_OK) {
    return CMD_REPLY_I;
  }
  // Two blanks before the days, as the reply has always had.
  FormatCommandNameStatusSpace('A');
  FormatSpaceLong(static_cast<long>(seconds / kSecondsPerDay));
  FormatSpaceLong(static_cast<long>((seconds / kSecondsPerHour) % 24));
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CMD_CmdI68_C::WriteData() { return CMD_REPLY_L; }

void CMD_CmdI70_C::ReplyText(char status, unsigned index, const char* contact) {
  const char* text = contact + static_cast<size_t>(index) * kTextSize;
  const std::string quoted(text, strnlen(text, kTextSize));
  FormatCommandNameStatusSpace(status);
  FormatLong(index);
  FormatSpaceString("");
  FormatQuotedString(quoted.c_str());
  ReplyCommandEOL();
}

namespace {
// The eight texts, or eight empty ones when they cannot be read.
void ReadContact(char (&contact)[CMD_CmdI70_C::kTexts * CMD_CmdI70_C::kTextSize]) {
  if (DEV_NVMemoryStorage_I::ReadNVSystemData(CMD_CmdI70_C::kServiceContactItem, contact, sizeof contact, nullptr) !=
      NVMEM_OK) {
    std::memset(contact, 0, sizeof contact);
  }
}
}  // namespace

int CMD_CmdI70_C::QueryData() {
  char contact[kTexts * kTextSize];
  ReadContact(contact);
  for (unsigned index = 0; index < kTexts; ++index) ReplyText(index + 1 == kTexts ? 'A' : 'B', index, contact);
  return CMD_REPLY_NONE;
}

int CMD_CmdI70_C::WriteData() {
  uint16_t index = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n7 0", &index) != 0 || index >= kTexts) return CMD_REPLY_L;
  char contact[kTexts * kTextSize];
  ReadContact(contact);
  ReplyText('A', index, contact);
  return CMD_REPLY_NONE;
}

}  // namespace PlatformCore
