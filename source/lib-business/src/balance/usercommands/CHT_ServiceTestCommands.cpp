#include "balance/usercommands/CHT_ServiceTestCommands.h"

#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/service/APP_ServiceAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_StorageTypes.h"
#include "morvanewrapper/ADP_Records.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "CHT_ServiceTestCommands.cpp";
constexpr uint16_t kLanguageSetting = 31000;
constexpr uint16_t kCounters = 31008;
constexpr uint32_t kCounterCount = 32;
constexpr int32_t kUsbStorage = 2;

SYS_MemStorageMngr_C* Storage() { return SYS_MemStorageMngr_C::Instance(); }

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

bool Listed(const CFG_DeviceInfo_ST& entry) {
  return entry.active != 0 && entry.interfaceType == 0 && entry.deviceType == kUsbStorage;
}

std::string NameOf(const CFG_DeviceInfo_ST& entry) {
  static_assert(sizeof(CFG_DeviceInfo_ST) == 248);
  const char* bytes = reinterpret_cast<const char*>(&entry) + 136;
  return std::string(bytes, strnlen(bytes, sizeof(CFG_DeviceInfo_ST) - 136));
}

// The usage counters; never written yet reads as all zero.
bool ReadCounters(uint32_t (&counters)[kCounterCount]) {
  std::memset(counters, 0, sizeof counters);
  const uint16_t status = Storage()->ReadNVSystemData(kCounters, counters, sizeof counters, nullptr);
  if (status == PlatformCore::NVMEM_ERR_NOT_FOUND) {
    std::memset(counters, 0, sizeof counters);
    return true;
  }
  return status == 0;
}

}  // namespace

std::string CHT_ServiceTestStateLine(const ServiceTest_ST& test) {
  const std::string word(test.command, strnlen(test.command, sizeof test.command));
  switch (test.state) {
    case 2:
      return word + " I";
    case 3:
      return word + " B";
    case 4:
      return word + " A";
    case 5:
      return word + " E 2";
    case 6:
      return word + " E 1";
    case 7:
      return word + " E 3";
    default:
      return {};
  }
}

int CHT_CmdXUTest_C::QueryData() {
  // Held for the call: a switch of application meanwhile does not destroy it under us.
  const std::shared_ptr<APP_UserApplBase_C> running = APP_ApplicationManager_C::Instance()->CurrentApplication();
  const uint32_t type = running ? running->GetApplicationType() : APP_TYPE_NONE;
  if (type != APP_TYPE_SERVICE && type != APP_TYPE_PRODUCTION && type != APP_TYPE_SERVICE_TOOL_USER_MODE) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "nullptr == app, function: %s", "QueryData");
    return CMD_REPLY_I;
  }
  if (m_chamberLight && PlatformCore::WP_WeighingUnit_I::GetDefinitionDP() != 5) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "digit != 5, function: %s", "QueryData");
    return CMD_REPLY_I;
  }
  const auto application = std::dynamic_pointer_cast<APP_ServiceAppl_C>(running);
  if (!application) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "QueryData");
    return CMD_REPLY_I;
  }
  ServiceTest_ST test{};
  const char* word = GetCommandName();
  std::memcpy(test.command, word, strnlen(word, sizeof test.command));
  test.channel = static_cast<uint32_t>(m_connection.load());
  test.state = 1;
  if (!application->StartServiceTest(test)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "StartServiceTest, function: %s", "QueryData");
    return CMD_REPLY_I;
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXUTest_C::WriteData() { return CMD_REPLY_I; }

int CHT_CmdXU1000_C::QueryData() {
  uint16_t value = 0;
  const uint16_t status = Storage()->ReadNVSystemData(kLanguageSetting, &value, sizeof value, nullptr);
  if (status == PlatformCore::NVMEM_ERR_NOT_FOUND) {
    value = 0;
  } else if (status != 0) {
    return CMD_REPLY_I;
  }
  return SendLine(*this, "XU1000 A " + std::to_string(value));
}

int CHT_CmdXU1000_C::WriteData() {
  alignas(8) uint16_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n21", &value) != 0) return CMD_REPLY_L;
  return Storage()->WriteNVSystemData(kLanguageSetting, &value, sizeof value, nullptr) == 0 ? CMD_REPLY_A : CMD_REPLY_I;
}

CHT_StickTestReply_ST CHT_CmdXU1007_C::StickTestReply(int result) {
  switch (result) {
    case 0:
      return {CMD_REPLY_NONE, "XU1007 A"};
    case 2:
      return {CMD_REPLY_E2, {}};
    case 3:
      return {CMD_REPLY_E1, {}};
    case 4:
      return {CMD_REPLY_NONE, "XU1007 E 3"};
    default:
      return {CMD_REPLY_I, {}};
  }
}

CHT_CmdXU1007_C::CHT_CmdXU1007_C() : CMD_CommandBase_C("XU1007") {
  if (!SYS_DeviceManager_C::Instance()->getUSBDeviceSettingsList(m_list)) m_list.clear();
}

int CHT_CmdXU1007_C::QueryData() {
  size_t listed = 0;
  for (size_t i = 0; i < m_list.size(); ++i) {
    if (!Listed(m_list[i])) continue;
    const bool last = i + 1 == m_list.size() && m_list.size() > 1;
    (void)SendLine(*this, std::string("XU1007 ") + (last ? "A " : "B ") + std::to_string(listed) + " \"" +
                              NameOf(m_list[i]) + "\"");
    ++listed;
  }
  if (listed == 0) return CMD_REPLY_A;
  if (listed == m_list.size()) return SendLine(*this, "XU1007 A");
  return CMD_REPLY_NONE;
}

int CHT_CmdXU1007_C::WriteData() {
  alignas(8) uint8_t number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k1", &number) != 0) return CMD_REPLY_L;
  if (number >= m_list.size()) return CMD_REPLY_I;
  size_t running = 0;
  for (size_t i = 0; i < m_list.size(); ++i) {
    if (!Listed(m_list[i])) continue;
    if (running++ != number) continue;
    const CHT_StickTestReply_ST reply = StickTestReply(SYS_DeviceManager_C::Instance()->usbStickTest(i));
    return reply.line.empty() ? reply.status : SendLine(*this, reply.line);
  }
  return CMD_REPLY_I;
}

int CHT_CmdXU1008_C::QueryData() {
  uint32_t counters[kCounterCount]{};
  if (!ReadCounters(counters)) return CMD_REPLY_I;
  XP0322 selectable{};
  if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable)) {
    return SendLine(*this, "XU1008 A 0 " + std::to_string(counters[0]));
  }
  const uint32_t mask = selectable.mask;
  if (mask == 0) return CMD_REPLY_L;
  const uint32_t highest = 31u - static_cast<uint32_t>(__builtin_clz(mask));
  for (uint32_t n = 0; n <= 26; ++n) {
    if (((mask >> n) & 1u) == 0) continue;
    if (n == highest) return SendLine(*this, "XU1008 A " + std::to_string(n) + " " + std::to_string(counters[n]));
    (void)SendLine(*this, "XU1008 B " + std::to_string(n) + " " + std::to_string(counters[n]));
  }
  return CMD_REPLY_I;  // the highest selectable application lies above 26
}

int CHT_CmdXU1008_C::WriteData() {
  struct TypeRest {
    int32_t type;
    const char* rest;
  };
  alignas(8) TypeRest parsed{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{l26 -1;*}", &parsed) != 0 &&
      Utilities::UTL_TYPE_ParseDefinition(m_parameters, "l26 -1", &parsed.type) != 0) {
    return CMD_REPLY_L;
  }
  const char* rest = parsed.rest;
  while (rest != nullptr && *rest == ' ') ++rest;
  const bool hasRest = rest != nullptr && *rest != '\0';
  if (parsed.type != -1) {
    XP0322 selectable{};
    if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable) ||
        ((selectable.mask >> parsed.type) & 1u) == 0) {
      return CMD_REPLY_I;
    }
  } else if (!hasRest) {
    return CMD_REPLY_L;
  }
  uint32_t counters[kCounterCount]{};
  if (!ReadCounters(counters)) return CMD_REPLY_I;
  if (!hasRest) {
    return SendLine(*this, "XU1008 A " + std::to_string(static_cast<uint32_t>(parsed.type)) + " " +
                               std::to_string(counters[parsed.type]));
  }
  struct TypeZero {
    int32_t type;
    uint32_t zero;
  };
  alignas(8) TypeZero check{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{l26 -1;m0}", &check) != 0) return CMD_REPLY_L;
  if (parsed.type == -1) {
    std::memset(counters, 0, sizeof counters);
  } else {
    counters[parsed.type] = 0;
  }
  return Storage()->WriteNVSystemData(kCounters, counters, sizeof counters, nullptr) == 0 ? CMD_REPLY_A : CMD_REPLY_I;
}

}  // namespace BalanceBusiness
