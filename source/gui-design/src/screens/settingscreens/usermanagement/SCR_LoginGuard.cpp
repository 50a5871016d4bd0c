#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"

#include <algorithm>

#include "models/GUI_UserManagement.h"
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

std::string SCR_LoginGuard_C::counterOf(const std::string& name) {
  // No user bears the empty name.
  return GUI_UserManagement_C::Instance()->isUserExist(name) ? name : std::string();
}

const SCR_LoginGuard_C::Counter* SCR_LoginGuard_C::find(const std::string& name) const {
  if (m_counters.empty()) return nullptr;
  const auto it = m_counters.find(counterOf(name));
  return it == m_counters.end() ? nullptr : &it->second;
}

bool SCR_LoginGuard_C::locked(const std::string& name) const { return remaining(name).count() > 0; }

std::chrono::milliseconds SCR_LoginGuard_C::remaining(const std::string& name) const {
  const Counter* counter = find(name);
  if (counter == nullptr || counter->delay.count() == 0) return std::chrono::milliseconds{0};
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(counter->lockedUntil - now());
  return std::max(left, std::chrono::milliseconds{0});
}

std::chrono::seconds SCR_LoginGuard_C::currentDelay(const std::string& name) const {
  const Counter* counter = find(name);
  return counter == nullptr ? std::chrono::seconds{0} : counter->delay;
}

void SCR_LoginGuard_C::failed(const std::string& name) {
  Counter& counter = m_counters[counterOf(name)];
  ++counter.failures;
  if (counter.failures <= kFreeFailures) return;
  counter.delay = counter.delay.count() == 0 ? kFirstDelay : std::min(counter.delay * 2, kLongestDelay);
  counter.lockedUntil = now() + counter.delay;
  // The name is left out: a password typed into the name field would land in the log.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               "login refused for %d s after %u failed attempts",
                               static_cast<int>(counter.delay.count()), counter.failures);
}

void SCR_LoginGuard_C::succeeded(const std::string& name) { m_counters.erase(counterOf(name)); }

void SCR_LoginGuard_C::grantReset(const std::string& name) { m_grant = name; }

bool SCR_LoginGuard_C::hasResetGrant(const std::string& name) const { return !m_grant.empty() && m_grant == name; }

bool SCR_LoginGuard_C::takeResetGrant(const std::string& name) {
  if (!hasResetGrant(name)) return false;
  m_grant.clear();
  return true;
}

void SCR_LoginGuard_C::dropResetGrant() { m_grant.clear(); }

void SCR_LoginGuard_C::Reset() {
  m_counters.clear();
  m_grant.clear();
}

}  // namespace HMI
