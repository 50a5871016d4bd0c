/*
 * Holds the user name under a mutex and the operating mode in an atomic, for all threads.
 */
#include "balance/system/core/SYS_CurrentUser.h"

#include <atomic>
#include <mutex>

#include "balance/utils/UTL_Usage.h"

namespace BalanceBusiness {
namespace {
std::mutex g_mutex;
std::string g_name;
std::atomic<uint32_t> g_mode{0};
}  // namespace

std::string SYS_CurrentUser_C::GetCurrentUserName() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_name;
}

void SYS_CurrentUser_C::SetCurrentUserName(const std::string& name) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_name = name;
  }
  // Called after the lock is released, so code reached from here can read the name without
  // deadlocking on g_mutex.
  UTL_Usage_C::Instance()->CollectLoggedUser(name);
}

uint32_t SYS_CurrentUser_C::GetOperatingMode() { return g_mode.load(); }
void SYS_CurrentUser_C::SetOperatingMode(uint32_t mode) { g_mode.store(mode); }

}  // namespace BalanceBusiness
