#pragma once
// The failed-login delay and the grant a reset answer leaves, both in memory only.
// Each user name counts its own failures; every name that no user bears counts on one
// shared counter, so guessing names is slowed as well. After three failures in a row a
// name's login is refused for 1 s, doubling with every further failure up to 5 min; its
// success ends it. The steady clock is injected in tests. The grant lets the new-password
// pages act for exactly the user a reset answer has just authenticated, once. GUI thread
// only; a function-local singleton.

#include <chrono>
#include <functional>
#include <map>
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

  // True while the name's logins are refused; logs nothing.
  [[nodiscard]] bool locked(const std::string& name) const;
  // What is left of the name's delay; zero when none runs.
  [[nodiscard]] std::chrono::milliseconds remaining(const std::string& name) const;
  void failed(const std::string& name);
  void succeeded(const std::string& name);
  [[nodiscard]] std::chrono::seconds currentDelay(const std::string& name) const;

  void grantReset(const std::string& name);
  [[nodiscard]] bool hasResetGrant(const std::string& name) const;
  // Uses the grant up; false when it is not for this name.
  [[nodiscard]] bool takeResetGrant(const std::string& name);
  // Logout: the grant goes, the failure counts stay.
  void dropResetGrant();
  // Everything back to the start (tests).
  void Reset();

 private:
  struct Counter {
    unsigned failures{0};
    std::chrono::seconds delay{0};
    std::chrono::steady_clock::time_point lockedUntil{};
  };

  SCR_LoginGuard_C() = default;
  std::chrono::steady_clock::time_point now() const;
  // A user's name, or the shared key of the names no user bears.
  static std::string counterOf(const std::string& name);
  const Counter* find(const std::string& name) const;

  Clock m_clock;
  // Only names that failed since their last success; the users and one shared entry.
  std::map<std::string, Counter> m_counters;
  std::string m_grant;
};

}  // namespace HMI
