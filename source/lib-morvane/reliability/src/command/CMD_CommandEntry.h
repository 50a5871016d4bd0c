#pragma once
// One command of the host command list, the command groups, the command sets and
// the reply codes that command handlers return to the dispatcher.

#include <cstdint>

namespace SecurityCore {

// Connection ids: 0 is the link to the weighing module, 1 to 11 are host connections.
inline constexpr int CMD_CONNECTION_COUNT = 12;

[[nodiscard]] constexpr bool CMD_IsValidConnection(int connection) {
  return connection >= 0 && connection < CMD_CONNECTION_COUNT;
}

enum CMD_CommandGroup_E : int32_t {
  CMD_GROUP_STANDARD = 0,  // S, SI, SIR, I0, Z ...
  CMD_GROUP_XD = 1,        // XD0 to XD12
  CMD_GROUP_XA = 2,
  CMD_GROUP_XM = 3,
  CMD_GROUP_XP = 4,
  CMD_GROUP_XU = 5,
  CMD_GROUP_ZZ = 6,
};

enum CMD_CommandSet_E : int32_t {
  CMD_COMMANDSET_KVEL = 0,  // the only set this library processes
};

// How the dispatcher handles an entry; any other value is treated as common.
enum CMD_CommandKind_E : int32_t {
  CMD_KIND_COMMON = 0,
  CMD_KIND_MODULE = 1,
  CMD_KIND_MODULE_AND_BUSINESS = 2,
  CMD_KIND_BUSINESS = 3,
  CMD_KIND_SECURE = 4,
};

// Command levels of list replies: -1 shows no level, 4 is never listed.
inline constexpr int8_t CMD_LEVEL_NONE = -1;
inline constexpr int8_t CMD_LEVEL_UNLISTED = 4;

// The main program's table is an array of these records; the manager copies them.
struct CMD_CommandEntry {
  int8_t level;
  CMD_CommandGroup_E group;
  int32_t kind;
  uint16_t right;  // open when the rights word shares a bit with it
  char name[16];   // compared exactly, case-sensitive
};

// Reply codes of command handlers; the dispatcher turns them into the reply line.
enum CMD_ReplyCode_E : int {
  CMD_REPLY_NONE = 0,  // the handler replied itself, or the answer comes later
  CMD_REPLY_A = 1,
  CMD_REPLY_B = 2,
  CMD_REPLY_C = 3,
  CMD_REPLY_E = 4,
  CMD_REPLY_E1 = 5,
  CMD_REPLY_E2 = 6,
  CMD_REPLY_I = 7,
  CMD_REPLY_L = 8,
  CMD_REPLY_R = 9,
  CMD_REPLY_SI = 10,
  CMD_REPLY_SL = 11,
  CMD_REPLY_ES = 12,
};

}  // namespace SecurityCore
