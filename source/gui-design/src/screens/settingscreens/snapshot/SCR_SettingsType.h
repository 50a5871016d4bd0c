#pragma once
// The settings area a setting screen edits; it chooses the snapshot class.

#include <cstdint>

namespace HMI {

enum SettingsType_E : int32_t {
  SettingsType_E_None = 0,
  SettingsType_E_Application = 1,
  SettingsType_E_QuickSetting = 2,
  SettingsType_E_General = 3,
  SettingsType_E_WeighingOptions = 4,
  SettingsType_E_Unused5 = 5,
  SettingsType_E_Unused6 = 6,
  SettingsType_E_RoutineTest = 7,
  SettingsType_E_AdjustmentTest = 8,
  SettingsType_E_System = 9,
  SettingsType_E_UserManagement = 10,
  SettingsType_E_DateTimeLanguage = 11,
  SettingsType_E_Device = 12,
  SettingsType_E_Maintenance = 13,
  SettingsType_E_Interface = 14,
  SettingsType_E_Publishing = 15,
  SettingsType_E_VoshService = 16,
};

inline constexpr int kSettingsTypeCount = 17;

}  // namespace HMI
