#include "command/CMD_AccessRight.h"

#include <array>
#include <atomic>

#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_ConnectionRights.h"

namespace SecurityCore {
namespace {

// Library-wide state, zero at load; constant-initialised, so no order-of-start-up issue.
constinit std::atomic<uint16_t> g_rights{0};
constinit std::array<std::atomic<uint16_t>, CMD_CONNECTION_COUNT> g_connectionRights{};
constinit std::atomic<bool> g_approvedBalance{false};
constinit std::atomic<bool> g_piveConnected{false};
// The tool's connection id and that connection's session when it was set, in one word:
// a later peer on the same id is not the tool.
constinit std::atomic<uint64_t> g_piveChannel{UINT64_MAX};

uint64_t piveChannelWord(int connection) {
  const uint32_t session = CMD_CommandMngr_C::Instance()->ConnectionSession(connection);
  return (static_cast<uint64_t>(session) << 32) | static_cast<uint32_t>(connection);
}
constinit std::atomic<bool> g_operatingModeAccess{false};

uint16_t effectiveRights(int connection) {
  uint16_t rights = g_rights.load();
  if (CMD_IsValidConnection(connection)) rights |= g_connectionRights[connection].load();
  return rights;
}

}  // namespace

void CMD_Reset_AccessRight() {
  g_rights.store(0);
  for (auto& rights : g_connectionRights) rights.store(0);
}

void CMD_EnableAccessRight(uint16_t mask) { g_rights.fetch_or(mask); }

void CMD_DisableAccessright(uint16_t mask) {
  const auto keep = static_cast<uint16_t>(~mask);
  g_rights.fetch_and(keep);
  for (auto& rights : g_connectionRights) rights.fetch_and(keep);
}

bool CMD_IsRightsAccessible(uint16_t mask) {
  const uint16_t rights = g_rights.load();
  return rights != 0 && (rights & mask) != 0;
}

bool CMD_IsNoneAccessible() { return g_rights.load() == 0; }

bool CMD_IsRightsAccessible(int connection, uint16_t mask) {
  if (!CMD_IsValidConnection(connection)) return false;
  const uint16_t rights = effectiveRights(connection);
  return rights != 0 && (rights & mask) != 0;
}

bool CMD_IsNoneAccessible(int connection) { return effectiveRights(connection) == 0; }

uint16_t CMD_GetConnectionAccessRight(int connection) {
  return CMD_IsValidConnection(connection) ? g_connectionRights[connection].load() : 0;
}

void CMD_SetIsApprovedBalance(bool approved) { g_approvedBalance.store(approved); }
bool CMD_IsApprovedBalance() { return g_approvedBalance.load(); }
void CMD_SetPiveConnected(bool connected) { g_piveConnected.store(connected); }
bool CMD_PiveConnected() { return g_piveConnected.load(); }
void CMD_SetPiveChannel(int connection) {
  g_piveChannel.store(CMD_IsValidConnection(connection) ? piveChannelWord(connection) : UINT64_MAX);
}
bool CMD_PiveConnected(int connection) {
  return CMD_IsValidConnection(connection) && g_piveConnected.load() &&
         g_piveChannel.load() == piveChannelWord(connection);
}
void CMD_SetOperatingModeAccess(bool access) { g_operatingModeAccess.store(access); }
bool CMD_IsOperatingModeAccessible() { return g_operatingModeAccess.load(); }

namespace detail {

void OpenConnectionGroup(int connection, uint16_t bit) {
  if (CMD_IsValidConnection(connection)) g_connectionRights[connection].fetch_or(bit);
}

void CloseConnectionGroup(int connection, uint16_t bit) {
  const auto keep = static_cast<uint16_t>(~bit);
  if (CMD_IsValidConnection(connection)) g_connectionRights[connection].fetch_and(keep);
  g_rights.fetch_and(keep);
}

void CloseConnectionGroups(int connection) {
  if (CMD_IsValidConnection(connection)) g_connectionRights[connection].store(0);
}

}  // namespace detail
}  // namespace SecurityCore
