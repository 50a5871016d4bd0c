#include "command/CMD_DazudorezCommandMngr.h"

#include <cstring>

#include "command/CMD_CommandMngr.h"

namespace PlatformCore {
namespace {
constexpr size_t kMaxWordLength = 12;
constexpr char kEsc = '\x1b';

const char* skipBlanks(const char* text) {
  while (*text == ' ') ++text;
  return text;
}

void replyES(int connection) {
  SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(connection, "ES");
}
}  // namespace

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
  CMD_DazudorezCommandHandler_I* handler = m_handler.load();
  if (handler == nullptr || !handler->ProcessCommand(connection, word, skipBlanks(start + length), set)) {
    replyES(connection);
    return false;
  }
  return true;
}

}  // namespace PlatformCore
