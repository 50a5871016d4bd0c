#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"

#include <algorithm>

#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/usermanagement/SCR_LoginGuard.cpp";
constexpr unsigned kFreeFailures = 2;
constexpr std::chrono::seconds kFirstDelay{1};
constexpr std::chrono::seconds kLongestDelay{300};
}  // namespace

SCR_LoginGuard_C& SCR_LoginGuard_C::Instance() {
  static SCR_LoginGuard_C guard;
  return guard;
}

void SCR_LoginGuard_C::SetClockForTest(Clock clock) { m_clock = std::move(clock); }

std::chrono::steady_clock::time_point SCR_LoginGuard_C::now() const {
  return m_clock ? m_clock() : std::chrono::steady_clock::now();
}

bool SCR_LoginGuard_C::locked() const { return m_delay.count() > 0 && now() < m_lockedUntil; }

void SCR_LoginGuard_C::failed() {
  ++m_failures;
  if (m_failures <= kFreeFailures) return;
  m_delay = m_delay.count() == 0 ? kFirstDelay : std::min(m_delay * 2, kLongestDelay);
  m_lockedUntil = now() + m_delay;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               "login refused for %d s after %u failed attempts", static_cast<int>(m_delay.count()),
                               m_failures);
}

void SCR_LoginGuard_C::succeeded() {
  m_failures = 0;
  m_delay = std::chrono::seconds{0};
  m_lockedUntil = {};
}

void SCR_LoginGuard_C::grantReset(const std::string& name) { m_grant = name; }

bool SCR_LoginGuard_C::hasResetGrant(const std::string& name) const { return !m_grant.empty() && m_grant == name; }

bool SCR_LoginGuard_C::takeResetGrant(const std::string& name) {
  if (!hasResetGrant(name)) return false;
  m_grant.clear();
  return true;
}

void SCR_LoginGuard_C::dropResetGrant() { m_grant.clear(); }

void SCR_LoginGuard_C::Reset() {
  succeeded();
  m_grant.clear();
}

}  // namespace HMI
