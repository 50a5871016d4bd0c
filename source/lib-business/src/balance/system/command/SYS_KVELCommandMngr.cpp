#include "balance/system/command/SYS_KVELCommandMngr.h"

#include <cstring>
#include <string>

#include "balance/usercommands/CHT_CommandProvider.h"
#include "balance/usercommands/CMD_XDBalanceCommands.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommandMngr.h"
#include "common/UTL_Parse.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-business/src/balance/system/command/SYS_KVELCommandMngr";

constexpr size_t kMaxWordLength = 12;

// The command word of a line without its leading blanks; false when it is longer than
// any word of the list.
bool CommandWord(const char* line, std::string& word) {
  while (*line == ' ') ++line;
  size_t length = 0;
  while (line[length] != '\0' && line[length] != ' ') {
    if (length == kMaxWordLength) return false;
    ++length;
  }
  word.assign(line, length);
  return true;
}

std::string Trimmed(const char* text) {
  std::string value(text);
  const size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = value.find_last_not_of(' ');
  return value.substr(first, last - first + 1);
}

}  // namespace

SYS_KVELCommandMngr_C* SYS_KVELCommandMngr_C::Instance() {
  static SYS_KVELCommandMngr_C* const instance = new SYS_KVELCommandMngr_C();
  return instance;
}

SYS_KVELCommandMngr_C::SYS_KVELCommandMngr_C() = default;
SYS_KVELCommandMngr_C::~SYS_KVELCommandMngr_C() = default;

void SYS_KVELCommandMngr_C::Init() {
  // The second display's flag is not stored: every start begins with it cleared.
  CMD_XD12_C::SetFlag(false);
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallUserCommandHandler(this);
  m_initialised.store(true);
}

void SYS_KVELCommandMngr_C::Release() {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->InstallUserCommandHandler(nullptr);
  m_initialised.store(false);
  m_held.reset();
  m_factory.reset();
}

void SYS_KVELCommandMngr_C::SetEnvironment(SYS_KVELCommandEnvironment_I* environment) {
  m_environment.store(environment);
}

void SYS_KVELCommandMngr_C::SetCommandProvider(std::unique_ptr<CHT_CommandProvider_C> provider) {
  m_held.reset();
  m_factory = std::move(provider);
}

SYS_KVELCommandEnvironment_I& SYS_KVELCommandMngr_C::Environment() {
  auto* environment = m_environment.load();
  return environment != nullptr ? *environment : m_defaultEnvironment;
}

bool SYS_KVELCommandMngr_C::IsMenuCommand(const char* word) {
  if (word == nullptr || word[0] != 'M' || word[1] == '\0') return false;
  const char* cursor = word + 1;
  uint32_t number = 0;
  if (Utilities::UTL_PARSE_ULong(&cursor, &number) == 0 || *cursor != '\0') return false;
  return number != 0;
}

bool SYS_KVELCommandMngr_C::IsServiceCommandBlocked(const char* line) {
  if (line == nullptr) return false;
  const char* blank = std::strchr(line, ' ');
  if (blank == nullptr) return false;
  const std::string word(line, static_cast<size_t>(blank - line));
  const std::string parameter = Trimmed(blank + 1);
  if (word != "XP0600" || parameter.empty()) return false;

  uint8_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(parameter.c_str(), "k1", &value) != 0 || value > 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "XP0600 command error.");
    return true;
  }
  const bool enter = value == 1;
  const int reason = enter ? Environment().CheckEnterServiceAvailable() : Environment().CheckExitServiceAvailable();
  if (reason == 0) return false;
  if (reason != 1 && reason != 7) Environment().OnBlockModeChangeNotify(reason);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    enter ? "Balance is busy and can not enter service mode, blockReason = %d"
                          : "Balance is busy and can not exit service mode, blockReason = %d",
                    reason);
  return true;
}

bool SYS_KVELCommandMngr_C::ProcessBeforeCommand(int connection, const char* line) {
  if (line == nullptr || line[std::strspn(line, " ")] == '\0') return false;
  std::string word;
  if (!CommandWord(line, word)) return false;

  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  if (!Environment().IsInWorkScreen() && IsMenuCommand(word.c_str())) {
    core->ReplyCommandStatusWithEOL(connection, word.c_str(), 'I');
    return true;
  }
  m_connection = connection;
  m_line = line;
  m_answered = false;
  m_beforePhase = true;
  if (IsServiceCommandBlocked(line)) {
    m_answered = true;
    core->ReplyCommandStatusWithEOL(connection, word.c_str(), 'I');
    m_line = nullptr;
    return true;
  }
  return TriggerObservers(connection, line, true);
}

bool SYS_KVELCommandMngr_C::ProcessAfterCommand(int connection, const char* line) {
  if (line == nullptr) return false;
  return TriggerObservers(connection, line, false);
}

bool SYS_KVELCommandMngr_C::TriggerObservers(int connection, const char* line, bool before) {
  m_connection = connection;
  m_line = line;
  m_answered = false;
  m_beforePhase = before;
  Trigger(nullptr);
  // The line belongs to the caller; no pointer to it outlives the call.
  m_line = nullptr;
  return m_answered;
}

void SYS_KVELCommandMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                  const Utilities::UTL_ObserverPropsBase_C*, const void*) {
  if (m_answered) return;
  auto* kvel = dynamic_cast<SYS_KVELCommandObserver_I*>(observer);
  if (kvel == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  m_answered = m_beforePhase ? kvel->On_BeforeKVELCommand(m_connection, m_line)
                             : kvel->On_AfterKVELCommand(m_connection, m_line);
}

int SYS_KVELCommandMngr_C::ProcessCommand(int connection, const SecurityCore::CMD_CommandEntry* entry,
                                          const char* parameters) {
  if (!m_factory) m_factory = std::make_unique<CHT_CommandProvider_C>();
  // The previous object goes before the new one is made.
  m_held.reset();
  if (entry == nullptr) return SecurityCore::CMD_REPLY_ES;
  char name[sizeof entry->name + 1] = {};
  std::memcpy(name, entry->name, sizeof entry->name);
  m_held = m_factory->CreateCommand(name);
  if (!m_held) return SecurityCore::CMD_REPLY_ES;
  return m_held->Process(connection, parameters);
}

bool SYS_KVELCommandMngr_C::IsForceLevelingAndOutOfLevel() {
  uint8_t settings[2] = {};
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(kLevelingSettings, settings, sizeof settings) !=
      PlatformCore::NVMEM_OK) {
    return false;
  }
  if (settings[0] == 0) return false;
  if (Environment().GetLevelingStatus() == 0 && settings[1] == 0) return true;
  return Environment().IsLevelCenterAdjustmentOngoing();
}

}  // namespace BalanceBusiness
