#pragma once
// The access state of the host command interface: the library-wide rights word that
// the main program's system states set, the secure groups that a service access code
// opens for one connection, and three state flags. Safe to call from any thread.
//
// A command is open on a connection when its mask shares a bit with the rights
// word or with the groups opened on that connection. The secure groups are bits 2,
// 4, 8, 16 and 32; the main program may also grant them library-wide.

#include <cstdint>

#include "RLB_Export.h"

namespace SecurityCore {

// Also closes the secure groups of every connection.
RELIABILITY_EXPORT void CMD_Reset_AccessRight();
RELIABILITY_EXPORT void CMD_EnableAccessRight(uint16_t mask);
// Clears the bits from the rights word and from every connection's groups.
RELIABILITY_EXPORT void CMD_DisableAccessright(uint16_t mask);
// The rights word alone, as the main program's own checks need it.
[[nodiscard]] RELIABILITY_EXPORT bool CMD_IsRightsAccessible(uint16_t mask);
[[nodiscard]] RELIABILITY_EXPORT bool CMD_IsNoneAccessible();
// The rights word together with the groups opened on the connection; false for an
// id outside 0 to 11.
[[nodiscard]] RELIABILITY_EXPORT bool CMD_IsRightsAccessible(int connection, uint16_t mask);
[[nodiscard]] RELIABILITY_EXPORT bool CMD_IsNoneAccessible(int connection);
// The secure groups opened on the connection (0 for an id outside 0 to 11).
[[nodiscard]] RELIABILITY_EXPORT uint16_t CMD_GetConnectionAccessRight(int connection);

RELIABILITY_EXPORT void CMD_SetIsApprovedBalance(bool approved);
[[nodiscard]] RELIABILITY_EXPORT bool CMD_IsApprovedBalance();
RELIABILITY_EXPORT void CMD_SetPiveConnected(bool connected);
[[nodiscard]] RELIABILITY_EXPORT bool CMD_PiveConnected();
// The connection the service tool talks on (-1 none): its access is that line's alone,
// and only while the peer that was there when it was set stays (see ConnectionSession).
RELIABILITY_EXPORT void CMD_SetPiveChannel(int connection);
// The tool is connected and talks on this connection, with the same peer.
[[nodiscard]] RELIABILITY_EXPORT bool CMD_PiveConnected(int connection);
RELIABILITY_EXPORT void CMD_SetOperatingModeAccess(bool access);
[[nodiscard]] RELIABILITY_EXPORT bool CMD_IsOperatingModeAccessible();

}  // namespace SecurityCore
