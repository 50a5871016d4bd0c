#pragma once
// The failed-login delay and the grant a reset answer leaves, both in memory only.
// After three failures in a row a login is refused for 1 s, doubling with every
// further failure up to 5 min; a success ends it. The steady clock is injected in
// tests. The grant lets the new-password pages act for exactly the user a reset
// answer has just authenticated, once. GUI thread only; a function-local singleton.

#include <chrono>
#include <functional>
#include <string>

namespace HMI {

class SCR_LoginGuard_C {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static SCR_LoginGuard_C& Instance();
  SCR_LoginGuard_C(const SCR_LoginGuard_C&) = delete;
  SCR_LoginGuard_C& operator=(const SCR_LoginGuard_C&) = delete;

  // An empty clock restores the steady clock.
  void SetClockForTest(Clock clock);

  // True while logins are refused; logs nothing.
  [[nodiscard]] bool locked() const;
  void failed();
  void succeeded();
  std::chrono::seconds currentDelay() const { return m_delay; }

  void grantReset(const std::string& name);
  [[nodiscard]] bool hasResetGrant(const std::string& name) const;
  // Uses the grant up; false when it is not for this name.
  [[nodiscard]] bool takeResetGrant(const std::string& name);
  // Logout: the grant goes, the failure count stays.
  void dropResetGrant();
  // Everything back to the start (tests).
  void Reset();

 private:
  SCR_LoginGuard_C() = default;
  std::chrono::steady_clock::time_point now() const;

  Clock m_clock;
  unsigned m_failures{0};
  std::chrono::seconds m_delay{0};
  std::chrono::steady_clock::time_point m_lockedUntil{};
  std::string m_grant;
};

}  // namespace HMI
