#pragma once
// Usage statistics for service: on how many days each application was used, which
// weighing units were used, how many different users logged in, and the module's
// counters at the last service. One mutex serialises the read-modify-write of the
// records, whichever thread collects.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

#pragma pack(push, 1)
struct CFG_UnitUsage_ST {
  uint32_t mask;
  uint8_t rest[256];
};
static_assert(sizeof(CFG_UnitUsage_ST) == 260);

struct CFG_LastServiceUsage_ST {
  uint32_t keyPresses;
  uint32_t param11017;
  uint32_t param11018;
  uint32_t zero;
  double param11019;
  uint16_t definitionUnit;
  uint16_t zero2;
  uint32_t param11020;
  uint32_t backlightTime;
  uint8_t rest[36];
};
static_assert(sizeof(CFG_LastServiceUsage_ST) == 72);
#pragma pack(pop)

class UTL_Usage_C : public SYS_NVDataObserver_I {
 public:
  static constexpr uint32_t kLastApplication = 26;
  static constexpr uint32_t kNoUnit = 25;
  static constexpr uint32_t kNoApplication = 55;
  static constexpr uint32_t kMaxUsers = 100;
  // The weighing module's parameters (11017 to 11020, 0: the definition unit); empty:
  // the weighing module's own, asked through the module link. Tests install their own.
  using ModuleReader = std::function<bool(uint16_t parameter, double& value)>;

  static UTL_Usage_C* Instance();

  void Init();
  void Release();
  void SetModuleReader(ModuleReader reader);

  void CollectApplicationUsage(uint32_t type);
  uint32_t GetApplicationUsageCounter(uint32_t type);
  int ResetApplicationUsage(int32_t type);
  void CollectUsedUnit(uint32_t application, uint32_t unit);
  uint32_t GetUsedUnit();
  int ResetUsedUnit();
  static void initUsedUnit(CFG_UnitUsage_ST& usage);
  void CollectLoggedUser(const std::string& name);
  uint32_t GetLoggedUserNumber();
  int ResetLoggedUser();
  int CollectLastServiceUsage();
  int GetLastServiceUsage(CFG_LastServiceUsage_ST& usage);
  int ResetLastServiceUsage(const CFG_LastServiceUsage_ST& usage);

  void On_NVDataChange(uint16_t id) override;

 private:
  UTL_Usage_C() = default;
  void MarkUnitLocked(uint32_t unit);

  std::mutex m_mutex;  // the records 40121, 40124, 40126 and 40122
  std::mutex m_readerMutex;
  ModuleReader m_reader;
};

}  // namespace BalanceBusiness
