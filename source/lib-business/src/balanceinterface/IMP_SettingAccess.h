#pragma once
// Settings the user interface applies through the business layer. Until the managers
// behind them are built, the calls go to the call recorder and report nothing done.

#include <atomic>
#include <cstdint>

namespace BalanceBusiness {
struct BALTypes;
struct SYS_DateTimeSettings_ST;
}  // namespace BalanceBusiness

namespace BalanceInterface {

class IMP_SettingAccess_C {
 public:
  static IMP_SettingAccess_C* Instance();
  void SetWeighingChamberLightBrightness(uint32_t percent);
  // The cooling (Peltier) controller, 0 to 100, through the cooling driver.
  bool SetPeltierController(uint32_t value);
  void SetGlimbarOnOff(bool on);
  void SetGlimbarBrightness(uint32_t level);
  void UpdateDateTimeSettings(const BalanceBusiness::SYS_DateTimeSettings_ST& record);
  bool ExecuteLevelAdjustCommand(uint32_t command);
  bool GetLevelingData(void* buffer);
  uint32_t GetLevelingHardwareStatus();
  bool IsCommunicationActive();
  // Through the user-data store.
  int GetUserSettingData(uint16_t id, BalanceBusiness::BALTypes& value, uint32_t& len);
  int SetUserSettingData(uint16_t id, const BalanceBusiness::BALTypes* value);
  bool isMultiWeighingPublishEnable();
  bool isSingleWeighingPublishEnable();
  bool isTestAdjustmentResultPublishEnable();
  bool IsPublishIconShowInScreen();
  uint32_t GetOperatingMode();
  // The logged-in user's language, as the user-management screens store it at log-in.
  void SetCurrentUserLanguage(int32_t language) { m_userLanguage.store(language); }
  int32_t GetCurrentUserLanguage() const { return m_userLanguage.load(); }

 private:
  IMP_SettingAccess_C() = default;
  std::atomic<int32_t> m_userLanguage{0};
};

}  // namespace BalanceInterface
