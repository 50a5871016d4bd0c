#pragma once
// The platform's part of the host command list: every KVEL command word with its
// level, group, kind and access bits, in the order the list commands show them.
// The common command manager appends it to the command core at start-up, after the
// core's five secure entries.

#include <cstddef>
#include <span>

#include "command/CMD_CommandEntry.h"

namespace PlatformCore {

inline constexpr size_t CMD_COMMAND_LIST_SIZE = 428;

[[nodiscard]] std::span<const SecurityCore::CMD_CommandEntry, CMD_COMMAND_LIST_SIZE> CMD_GetCommandList();

}  // namespace PlatformCore
