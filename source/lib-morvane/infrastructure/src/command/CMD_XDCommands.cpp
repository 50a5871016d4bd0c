/*
 * Answers two XD queries: XD0 checks the rights of its connection and leaves the group list to the
 * command manager, while XD1 builds its quoted reply itself.
 */
#include "command/CMD_XDCommands.h"

#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"

namespace PlatformCore {
namespace {
// Ordinary commands, weight values and the unused ordinary bit.
constexpr uint16_t kXDRights = 0x001 | 0x100 | 0x200;
}  // namespace

int CMD_XD0_C::QueryData() {
  const int connection = m_connection.load();
  // Without the rights the query ends here and no list is requested.
  if (!SecurityCore::CMD_IsRightsAccessible(connection, kXDRights)) return SecurityCore::CMD_REPLY_ES;
  SecurityCore::CMD_CommandMngr_C::Instance()->HandleListCommand(connection, "XD0", SecurityCore::CMD_GROUP_XD, -1);
  return SecurityCore::CMD_REPLY_NONE;
}

int CMD_XD1_C::QueryData() {
  FormatCommandNameStatusSpace('A');
  FormatQuotedString(kLayoutVersion);
  ReplyCommandEOL();
  return SecurityCore::CMD_REPLY_NONE;
}

}  // namespace PlatformCore
