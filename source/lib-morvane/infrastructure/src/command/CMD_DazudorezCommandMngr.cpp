#include "command/CMD_DazudorezCommandMngr.h"

#include <cstring>

#include "command/CMD_CommandMngr.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace PlatformCore {
namespace {
constexpr size_t kMaxWordLength = 12;
constexpr char kEsc = '\x1b';

const char* skipBlanks(const char* text) {
  while (*text == ' ') ++text;
  return text;
}

constexpr CMD_DazudorezCommandEntry_ST kWords[] = {
    {0, "P"},   {0, "T"},   {0, "K"},   {0, "L"},   {0, "M"},   {0, "N"},   {0, "O"},   {0, "Q"},
    {0, "R"},   {0, "S"},   {0, "Z"},   {0, "U"},   {0, "V"},   {0, "W"},   {0, "f3_"}, {0, "f4_"},
    {0, "kP_"}, {0, "s3_"}, {0, "x0_"}, {0, "x1_"}, {0, "x2_"}, {0, "x3_"}, {0, "x4_"}, {0, "x5_"},
    {0, "t"},   {0, "z5"},  {0, "z5_"}, {0, "z7"},  {0, "z7_"},
};

void reply(int connection, const char* text) {
  SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(connection, text);
}
void replyES(int connection) { reply(connection, "ES"); }

// The word equals the entry, or the word with "_" appended does.
bool matches(const char* entry, const char* word) {
  const size_t length = std::strlen(word);
  if (std::strncmp(entry, word, length) != 0) return false;
  return entry[length] == '\0' || (entry[length] == '_' && entry[length + 1] == '\0');
}
}  // namespace

const CMD_DazudorezCommandEntry_ST* CMD_DazudorezCommandMngr_C::FindCommandEntryByName(const char* word) {
  if (word == nullptr) return nullptr;
  for (const auto& entry : kWords) {
    if (matches(entry.word, word)) return &entry;
  }
  return nullptr;
}

CMD_DazudorezCommandMngr_C* CMD_DazudorezCommandMngr_C::Instance() {
  static CMD_DazudorezCommandMngr_C* const instance = new CMD_DazudorezCommandMngr_C();
  return instance;
}

void CMD_DazudorezCommandMngr_C::Init() { m_initialised.store(true); }

void CMD_DazudorezCommandMngr_C::Release() {
  m_handler.store(nullptr);
  m_initialised.store(false);
}

void CMD_DazudorezCommandMngr_C::InstallUserCommandHandler(CMD_DazudorezCommandHandler_I* handler) {
  m_handler.store(handler);
}

bool CMD_DazudorezCommandMngr_C::ProcessCommand(int connection, const char* line, SecurityCore::CMD_CommandSet_E set) {
  if (connection < 0 || connection > 11 || line == nullptr) return false;
  const char* start = skipBlanks(line);
  if (*start != kEsc) return false;
  ++start;
  char word[kMaxWordLength + 1];
  size_t length = 0;
  while (start[length] != '\0' && start[length] != ' ') {
    if (length == kMaxWordLength) {
      replyES(connection);
      return false;
    }
    word[length] = start[length];
    ++length;
  }
  word[length] = '\0';
  const CMD_DazudorezCommandEntry_ST* entry = FindCommandEntryByName(word);
  if (entry != nullptr) m_lastEntry.store(entry);
  const ADP_PowerState_E power = PLX_BalanceStateMngr_C::Instance()->GetPowerState();
  if (power == ADP_POWER_STARTUP || power == ADP_POWER_SHUTDOWN) return true;
  if (power == ADP_POWER_STANDBY) {
    reply(connection, "EL");
    return true;
  }
  CMD_DazudorezCommandHandler_I* handler = m_handler.load();
  if (entry == nullptr || handler == nullptr ||
      !handler->ProcessCommand(connection, word, skipBlanks(start + length), set)) {
    replyES(connection);
    return false;
  }
  return true;
}

}  // namespace PlatformCore
