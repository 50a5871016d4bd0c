#include "balance/usercommands/CHT_UpdateCommands.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/usercommands/CHT_BundleName.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "balanceinterface/IMP_UpdateSubmodule.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Crc.h"
#include "common/UTL_Type.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "update/FW_UpdateSom_C.h"
#include "util/UTL_Olgorithm.h"
#include "utilities/PLX_Process_C.h"
#include "utilities/PLX_SubmoduleBase.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using BalanceInterface::IMP_MaintenanceUpdateSom_C;

constexpr const char* kSrc = "source/lib-business/src/balance/usercommands/CHT_UpdateCommands";
constexpr uint32_t kUpdateStarts = 657;

template <typename... Args>
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

class ServicePort final : public CHT_UpdatePort_I {
 public:
  bool GetUSBStoragePath(std::string& path) override {
    return SYS_DeviceManager_C::Instance()->getUSBStoragePath(path) && !path.empty();
  }
  bool GetUpdateFileNameList(std::vector<std::string>& names) override {
    return BalanceInterface::IMP_BalanceAccess_C::Instance()->getUpdateFileNameList(names);
  }
  bool IsApproved() override { return ADP_SystemParameter_I::IsApproved(); }
  bool PrepareUpdate(const std::string& fileName, int connection) override {
    return IMP_MaintenanceUpdateSom_C::Instance()->Init(fileName, connection);
  }
  void StartUpdate() override { IMP_MaintenanceUpdateSom_C::Instance()->Start(true); }
};

ServicePort g_servicePort;
std::atomic<CHT_UpdatePort_I*> g_port{&g_servicePort};
// The ZZ139 channel outlives the command objects, which live for one line each.
std::atomic<int> g_pcChannel{-1};

void SendError(CMD_CommandBase_C& command, long code) {
  command.FormatCommandNameStatus('E');
  command.FormatSpaceLong(code);
  command.ReplyCommandEOL();
}

void SendStatus(CMD_CommandBase_C& command, char status) {
  command.FormatCommandNameStatus(status);
  command.ReplyCommandEOL();
}

// The text of a "s<n> 0" parameter, or false.
bool ParseText(const char* parameters, const char* definition, std::string& text) {
  const int32_t size = Utilities::UTL_TYPE_SizeOfUnpacked(definition);
  if (size <= 0) return false;
  std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
  if (Utilities::UTL_TYPE_ParseDefinition(parameters, definition, buffer.data()) != 0) return false;
  text.assign(buffer.data(), strnlen(buffer.data(), static_cast<size_t>(size)));
  return true;
}

// A number parameter ("k", "k255", "l"), or false.
bool ParseNumber(const char* parameters, const char* definition, int64_t& value) {
  const int32_t size = Utilities::UTL_TYPE_SizeOfUnpacked(definition);
  if (size <= 0 || size > 8) return false;
  alignas(8) unsigned char buffer[8] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(parameters, definition, buffer) != 0) return false;
  switch (size) {
    case 1:
      value = buffer[0];
      return true;
    case 2: {
      uint16_t v;
      std::memcpy(&v, buffer, 2);
      value = v;
      return true;
    }
    case 4: {
      int32_t v;
      std::memcpy(&v, buffer, 4);
      value = v;
      return true;
    }
    default:
      std::memcpy(&value, buffer, 8);
      return true;
  }
}

// CMD001 and XM0066: the bundle of the identifier from the stick, prepared and
// started. Every outcome is answered; the host never waits for a line that does not
// come.
void InstallBundle(CMD_CommandBase_C& command, const char* parameters, int connection, bool serviceCommand) {
  std::string identifier;
  if (!ParseText(parameters, "s14 0", identifier)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "An invalid parameter!");
    SendError(command, 3);
    return;
  }
  CHT_UpdatePort_I* port = CHT_UpdatePort_I::Current();
  if (serviceCommand && port->IsApproved()) {
    SendError(command, 5);
    return;
  }
  std::string path;
  if (!port->GetUSBStoragePath(path)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to get USB stick path!");
    SendError(command, 1);
    return;
  }
  std::vector<std::string> names;
  if (!port->GetUpdateFileNameList(names)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "No bundle exist!");
    SendError(command, 2);
    return;
  }
  const CHT_BundleChoice_ST choice = CHT_ChooseBundle(names, identifier);
  const size_t walked = choice.result == CHT_BundleMatch_E::kNoMatch ? names.size() : choice.index + 1;
  for (size_t i = 0; i < walked; ++i) {
    if (CHT_ParseBundleName(names[i]).hasSeriesWord) continue;
    Log(__LINE__, Utilities::SYS_DEBUG_WARN,
        "Ingore this file for it is incorrent format! i= %d,filenamelist.size()= %d ", static_cast<int>(i),
        static_cast<int>(names.size()));
  }
  if (choice.result == CHT_BundleMatch_E::kLastSkipped) {
    SendError(command, 2);
    return;
  }
  if (choice.result == CHT_BundleMatch_E::kNoMatch) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "No match bundle file!");
    SendError(command, 2);
    return;
  }
  Log(__LINE__, Utilities::SYS_DEBUG_WARN, "the file was found=  %s, i= %d ", identifier,
      static_cast<int>(choice.index));
  SendStatus(command, 'B');
  if (!port->PrepareUpdate(names[choice.index], connection)) {
    // The bundle went between the listing and now: the B line gets its answer.
    SendError(command, 2);
    return;
  }
  SendStatus(command, 'A');
  if (serviceCommand) BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kUpdateStarts);
  port->StartUpdate();
}

// Copies at most the field's size; a text that fills the field has no NUL there.
void CutInto(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size));
}

}  // namespace

CHT_UpdatePort_I* CHT_UpdatePort_I::Current() { return g_port.load(); }
void CHT_UpdatePort_I::Install(CHT_UpdatePort_I* port) { g_port.store(port != nullptr ? port : &g_servicePort); }

// ---- CMD001, XM0065, XM0066 ----

int CHT_Cmd001_C::QueryData() { return CMD_REPLY_NONE; }

int CHT_Cmd001_C::WriteData() {
  InstallBundle(*this, m_parameters, m_connection.load(), false);
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0065_C::QueryData() {
  CHT_UpdatePort_I* port = CHT_UpdatePort_I::Current();
  std::string path;
  if (!port->GetUSBStoragePath(path)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to get USB stick path!");
    SendError(*this, 1);
    return CMD_REPLY_NONE;
  }
  std::vector<std::string> names;
  if (!port->GetUpdateFileNameList(names) || names.empty()) {
    SendError(*this, 2);
    return CMD_REPLY_NONE;
  }
  std::vector<CHT_BundleName_ST> parsed;
  parsed.reserve(names.size());
  size_t qualifying = 0;
  for (const auto& name : names) {
    parsed.push_back(CHT_ParseBundleName(name));
    if (!parsed.back().qualifies) continue;
    ++qualifying;
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "delete invalid file from name list!");
  }
  size_t sent = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (parsed[i].qualifies) {
      ++sent;
      FormatCommandNameStatus(sent == qualifying ? 'A' : 'B');
      FormatString(" ");
      FormatQuotedString(parsed[i].identifier.c_str());
      FormatString(" ");
      FormatQuotedString(parsed[i].version.c_str());
      FormatString(" ");
      FormatQuotedString(std::string(kCHT_SeriesWord).c_str());
      ReplyCommandEOL();
      continue;
    }
    Log(__LINE__, Utilities::SYS_DEBUG_WARN,
        "Ingore this file for it is incorrent format! i= %d,filenamelist.size()= %d ", static_cast<int>(i),
        static_cast<int>(names.size()));
    if (i + 1 == names.size() && sent == 0) SendError(*this, 2);
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0065_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdXM0066_C::QueryData() { return CMD_REPLY_NONE; }

int CHT_CmdXM0066_C::WriteData() {
  InstallBundle(*this, m_parameters, m_connection.load(), true);
  return CMD_REPLY_NONE;
}

// ---- ZZ119: the module update ----

namespace {
int StartSubmoduleUpdate() {
  auto* update = BalanceInterface::IMP_UpdateSubmodule_C::Instance();
  if (update->isStarted()) return CMD_REPLY_L;
  PlatformCore::PLX_Process_C::Instance()->DisableQZRPC();
  if (update->Start()) return CMD_REPLY_A;
  PlatformCore::PLX_Process_C::Instance()->EnableQZRPC();  // no worker: the link comes back
  return CMD_REPLY_L;
}
}  // namespace

int CHT_CmdZZ119_C::QueryData() { return StartSubmoduleUpdate(); }

int CHT_CmdZZ119_C::WriteData() {
  int64_t unused = 0;
  if (!ParseNumber(m_parameters, "k2", unused)) return CMD_REPLY_L;
  return StartSubmoduleUpdate();
}

// ---- ZZ125: a software-history record ----

int CHT_CmdZZ125_C::QueryData() { return CMD_REPLY_I; }

int CHT_CmdZZ125_C::WriteData() {
  constexpr size_t kText = 201;  // "s201": up to 201 characters, no room for a NUL
  struct Parsed {
    char texts[4][kText];
    uint8_t type;
  };
  auto parsed = std::make_unique<Parsed>();
  bool withCooling = true;
  static_assert(sizeof(Parsed) == 4 * kText + 1);
  if (Utilities::UTL_TYPE_SizeOfUnpacked("S{s201; s201; s201; s201; k1}") != static_cast<int32_t>(sizeof(Parsed)) ||
      Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{s201; s201; s201; s201; k1}", parsed.get()) != 0) {
    withCooling = false;
    std::memset(parsed.get(), 0, sizeof(Parsed));
    struct Four {
      char texts[3][kText];
      uint8_t type;
    } four{};
    if (Utilities::UTL_TYPE_SizeOfUnpacked("S{s201; s201; s201; k1}") != static_cast<int32_t>(sizeof four) ||
        Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{s201; s201; s201; k1}", &four) != 0) {
      return CMD_REPLY_L;
    }
    std::memcpy(parsed->texts, four.texts, sizeof four.texts);
    parsed->type = four.type;
  }
  auto text = [&](int i) { return std::string(parsed->texts[i], strnlen(parsed->texts[i], kText)); };
  const std::string main = text(0);
  const std::string bundle = std::string(kBundlePrefix) + main + ".raucb";
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "updateType:%d", static_cast<int>(parsed->type));
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "bundleFileName:%s", bundle);
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "MainVersion:%s", main);
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "WeighingVersion:%s", text(1));
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "LevelingVersion:%s", text(2));
  if (withCooling) Log(__LINE__, Utilities::SYS_DEBUG_INFO, "CoolingVersion:%s", text(3));

  CFG_SoftwareHistory_ST record{};
  record.type = parsed->type;
  CutInto(record.text, sizeof record.text, bundle);
  for (int i = 0; i < 4; ++i) CutInto(record.versions[i], sizeof record.versions[i], text(i));
  (void)SYS_ClockSource_C::GetActualClock(record.clock);
  return UTL_HistoryMngr_C::Instance()->StoreSoftwareHistory(record) == 1 ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- ZZ128: the module authentication again ----

int CHT_CmdZZ128_C::QueryData() {
  PlatformCore::PLX_Process_C::Instance()->StartAuthentication(true);
  return CMD_REPLY_A;
}

int CHT_CmdZZ128_C::WriteData() { return CMD_REPLY_I; }

// ---- ZZ132: the reliability library ----

unsigned int CHT_CmdZZ132_C::FileChecksum(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!file) return 0;
  Utilities::UTL_CRC_tConfig working{};
  if (Utilities::UTL_CRC_InitializeConfig(&working, &Utilities::UTL_CRC_32_IEEE802_3_CFG) != 1) return 0;
  uint32_t value = Utilities::UTL_CRC_InitialValue(&working);
  std::vector<unsigned char> block(64 * 1024);
  size_t count;
  while ((count = std::fread(block.data(), 1, block.size(), file.get())) > 0) {
    value = Utilities::UTL_CRC_UpdateValue(&working, value, block.data(), static_cast<uint32_t>(count));
  }
  return Utilities::UTL_CRC_FinalizeValue(&working, value);
}

int CHT_CmdZZ132_C::QueryData() {
  std::string version;
  (void)UTL_Olgorithm_I::GetVersion(version);
  char checksum[16];
  std::snprintf(checksum, sizeof checksum, "%x", FileChecksum(Utilities::root_path(kLibraryFile)));
  FormatCommandNameStatus('A');
  FormatString("  ");
  FormatString(version.c_str());
  FormatSpaceString(checksum);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdZZ132_C::WriteData() {
  std::string reference;
  if (!ParseText(m_parameters, "s20", reference)) return CMD_REPLY_L;
  if (!UTL_Olgorithm_I::AuthenticateLibraryChecksum(reference)) return CMD_REPLY_I;
  FormatCommandNameStatusSpace('A');
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

// ---- ZZ133: a module's firmware from the program's files ----

std::string CHT_CmdZZ133_C::ResourceFolder(const std::string& basePath) {
  if (basePath.empty()) return {};
  if (basePath.back() == '/') return basePath + "resource/modules/";
  if (basePath.back() == '\\') return basePath + "resource\\modules\\";
  return basePath + "/resource/modules/";
}

int CHT_CmdZZ133_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdZZ133_C::WriteData() {
  int64_t module = -1;
  if (!ParseNumber(m_parameters, "k255", module) || module < 0 || module > 2) return CMD_REPLY_L;
  SYS_ErrorHandler_C::Instance()->SuspendExceptionProcessing(false);
  const std::string base = Utilities::app_basepath();
  const std::string folder = ResourceFolder(base);
  if (folder.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Fail to get app resource: %s", base);
  } else {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "App resource: %s", folder);
  }
  using PlatformCore::utilities::PLX_SubModuleBase;
  std::unique_ptr<PLX_SubModuleBase> submodule;
  if (module == 2) {
    submodule = std::make_unique<PLX_SubModuleBase>("/dev/ttymxc5", "gpiochip1", 15);
  } else {
    submodule = std::make_unique<PLX_SubModuleBase>("/dev/ttymxc2", "gpiochip0", 1);
    // The download needs the module's line: the link gives it up and stays stopped.
    PlatformCore::PLX_Process_C::Instance()->DisableQZRPC();
  }
  (void)submodule->Init();
  switch (module) {
    case 0:
      if (!submodule->UpdateSubmoduleProcess(folder, "weighingModule_"))
        Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "ZZ133 Failed to update weighing module.....!");
      break;
    case 1:
      if (!submodule->StartELevelingModuleUpdate(folder))
        Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "ZZ133 Failed to update leveling module.....!");
      break;
    default:
      if (!submodule->UpdateSubmoduleProcess(folder, "coolingModule_"))
        Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "ZZ133 Failed to update cooling module.....!");
      break;
  }
  return CMD_REPLY_A;
}

// ---- ZZ139: the PC software's TCP channel ----

CHT_CmdZZ139_C::CHT_CmdZZ139_C() : CMD_CommandBase_C("ZZ139"), m_port(SYS_HostServicePorts::PcChannel()) {
  (void)ADP_BalanceInfo_I::GetBalanceType(m_balanceType);
}

int CHT_CmdZZ139_C::HeldChannel() { return g_pcChannel.load(); }

int CHT_CmdZZ139_C::QueryData() {
  static constexpr const char* kNames[] = {"null", "inactived", "connected", "disconnected", "failed"};
  CFG_ServiceStatus_E status{};
  const bool known = SYS_DeviceManager_C::Instance()->getServiceStatus(CFG_SERVICE_TROVANELLE, status);
  const auto index = static_cast<size_t>(status);
  FormatCommandNameStatusSpace('A');
  if (known && index < std::size(kNames)) {
    FormatSpaceString(kNames[index]);
  }
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdZZ139_C::WriteData() {
  int64_t value = -1;
  if (!ParseNumber(m_parameters, "k", value)) return CMD_REPLY_L;
  if (value == 0) {
    const int held = g_pcChannel.exchange(-1);
    if (held >= 0) (void)SYS_SocketTCPServer_C::removeChannel(held);
    RPCServer::Instance()->Stop();
    return CMD_REPLY_A;
  }
  if (value != 1) return CMD_REPLY_L;
  if (g_pcChannel.load() < 0) {
    int id = -1;
    if (!SYS_SocketTCPServer_C::addChannel(kChannelName, SERVICES_COMMANDSET_KVEL, CFG_LINEEND_CRLF,
                                           PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT, m_port, id)) {
      Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "ZZ139: channel on port %d not opened", static_cast<int>(m_port));
      return CMD_REPLY_I;
    }
    g_pcChannel.store(id);
  }
  // On every "1", with the channel held: a server running already says it is started
  // again. The answer is A whatever the server does.
  (void)RPCServer::Instance()->Start(g_pcChannel.load());
  return CMD_REPLY_A;
}

// ---- ZZ141: the software-upgrade test ----

int CHT_CmdZZ141_C::QueryData() {
  std::string file;
  if (!BalanceInterface::IMP_BalanceAccess_C::Instance()->FindLastSwUpgradeFileFromUsbStorage(file)) return CMD_REPLY_I;
  CHT_UpdatePort_I* port = CHT_UpdatePort_I::Current();
  if (!port->PrepareUpdate(file, IMP_MaintenanceUpdateSom_C::kNoChannel)) return CMD_REPLY_I;
  SYS_PendingCalls::setPauseTrigger(true);
  std::string slot;
  PlatformCore::device::FW_UpdateSom_C::Instance()->GetActiveSlotName(slot);
  Log(__LINE__, Utilities::SYS_DEBUG_RECD, "[SW Upgrade Test] The sw upgrade test start[%s] from [%s].", file, slot);
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kUpdateStarts);
  port->StartUpdate();
  return CMD_REPLY_A;
}

int CHT_CmdZZ141_C::WriteData() {
  int64_t times = 0;
  if (!ParseNumber(m_parameters, "l", times) || times <= 0 || times > INT32_MAX) return CMD_REPLY_L;
  m_times = static_cast<int32_t>(times);
  QSettings settings(QString::fromStdString(Utilities::root_path(kSettingsFile)), QSettings::IniFormat);
  settings.setValue("UpgradeTimes", m_times);
  settings.sync();
  return settings.status() == QSettings::NoError ? CMD_REPLY_A : CMD_REPLY_I;
}

}  // namespace BalanceBusiness
