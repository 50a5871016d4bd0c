#pragma once
// The logged-in user and the operating mode, as the business start-up will keep them.
// Until it exists this small holder is the one place that knows them; tests set it.
// Setting a user name counts it among the logged users (usage records).

#include <cstdint>
#include <string>

namespace BalanceBusiness {

class SYS_CurrentUser_C {
 public:
  static constexpr uint32_t kServiceMode = 2;

  static std::string GetCurrentUserName();
  static void SetCurrentUserName(const std::string& name);
  static uint32_t GetOperatingMode();
  static void SetOperatingMode(uint32_t mode);
};

}  // namespace BalanceBusiness
