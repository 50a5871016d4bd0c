#include "balanceinterface/IMP_SettingAccess.h"

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"

namespace BalanceInterface {
using BalanceBusiness::SYS_CallRecorder;

IMP_SettingAccess_C* IMP_SettingAccess_C::Instance() {
  static IMP_SettingAccess_C instance;
  return &instance;
}

void IMP_SettingAccess_C::SetWeighingChamberLightBrightness(uint32_t percent) {
  SYS_CallRecorder::Record("SetWeighingChamberLightBrightness", percent);
}
bool IMP_SettingAccess_C::SetPeltierController(uint32_t value) {
  SYS_CallRecorder::Record("SetPeltierController", value);
  return PlatformCore::device::DEV_CoolingDriver_C::Instance()->setPeltierController(value);
}
void IMP_SettingAccess_C::SetGlimbarOnOff(bool on) { SYS_CallRecorder::Record("SetGlimbarOnOff", on ? 1 : 0); }
void IMP_SettingAccess_C::SetGlimbarBrightness(uint32_t level) {
  SYS_CallRecorder::Record("SetGlimbarBrightness", level);
}
void IMP_SettingAccess_C::UpdateDateTimeSettings(const BalanceBusiness::SYS_DateTimeSettings_ST&) {
  SYS_CallRecorder::Record("UpdateDateTimeSettings");
}
bool IMP_SettingAccess_C::ExecuteLevelAdjustCommand(uint32_t command) {
  SYS_CallRecorder::Record("ExecuteLevelAdjustCommand", command);
  return false;
}
bool IMP_SettingAccess_C::GetLevelingData(void*) {
  SYS_CallRecorder::Record("GetLevelingData");
  return false;
}
uint32_t IMP_SettingAccess_C::GetLevelingHardwareStatus() {
  SYS_CallRecorder::Record("GetLevelingHardwareStatus");
  return 0;
}
bool IMP_SettingAccess_C::IsCommunicationActive() {
  SYS_CallRecorder::Record("IsCommunicationActive");
  return false;
}
int IMP_SettingAccess_C::GetUserSettingData(uint16_t id, BalanceBusiness::BALTypes& value, uint32_t& len) {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, value, len);
}
int IMP_SettingAccess_C::SetUserSettingData(uint16_t id, const BalanceBusiness::BALTypes* value) {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value);
}
bool IMP_SettingAccess_C::isMultiWeighingPublishEnable() {
  SYS_CallRecorder::Record("isMultiWeighingPublishEnable");
  return false;
}
bool IMP_SettingAccess_C::isSingleWeighingPublishEnable() {
  SYS_CallRecorder::Record("isSingleWeighingPublishEnable");
  return false;
}
bool IMP_SettingAccess_C::isTestAdjustmentResultPublishEnable() {
  SYS_CallRecorder::Record("isTestAdjustmentResultPublishEnable");
  return false;
}
bool IMP_SettingAccess_C::IsPublishIconShowInScreen() {
  SYS_CallRecorder::Record("IsPublishIconShowInScreen");
  return false;
}
uint32_t IMP_SettingAccess_C::GetOperatingMode() { return BalanceBusiness::SYS_CurrentUser_C::GetOperatingMode(); }

}  // namespace BalanceInterface
