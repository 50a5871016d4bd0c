#pragma once
// The stored layouts of the general settings items the settings screens edit whole:
// date, time and language (60023), quick settings (60024), the general switches
// (60027), the maintenance choices (50111) and the levelling restriction (60123).
// Each is the leading part of the item's value buffer; the bytes between and after
// the fields are kept as stored. Switches are bytes (any non-zero byte is on),
// enumerations 32-bit, texts zero-terminated UTF-8 in fixed fields. Readers copy
// fields out by their offsets: a buffer from the store carries no promise about the
// values a field holds.

#include <cstddef>
#include <cstdint>

namespace BalanceBusiness {

// User data 60023 (208 bytes).
struct CFG_DateTimeLanguage_ST {
  static constexpr size_t kSize = 208;
  static constexpr size_t kServers = 4;
  static constexpr size_t kServerField = 33;  // 32 bytes of text and the terminator
  static constexpr size_t kZoneField = 32;    // 31 bytes and the terminator

  uint16_t dateFormat;       // BalanceInterface::DateFormat_E
  uint16_t dateFormatCount;  // read only by the screens
  uint16_t timeFormat;       // BalanceInterface::TimeFormat_E
  uint16_t timeFormatCount;
  uint8_t dateTimeWidgetOn;
  uint8_t reserved9[3];
  int32_t language;  // SYS_MUTIL_LANGUAGE_TYPE_E
  uint8_t timeZoneOn;
  uint8_t timeSyncOn;
  uint8_t serverSelected[3];  // servers 1 to 3
  char serverName[kServers][kServerField];
  char timeZone[kZoneField];
  uint8_t reserved185[7];
  double regionScrollPosition;
  double zoneScrollPosition;
};
static_assert(
    offsetof(CFG_DateTimeLanguage_ST, timeFormat) == 4 && offsetof(CFG_DateTimeLanguage_ST, dateTimeWidgetOn) == 8 &&
    offsetof(CFG_DateTimeLanguage_ST, language) == 12 && offsetof(CFG_DateTimeLanguage_ST, timeZoneOn) == 16 &&
    offsetof(CFG_DateTimeLanguage_ST, timeSyncOn) == 17 && offsetof(CFG_DateTimeLanguage_ST, serverSelected) == 18 &&
    offsetof(CFG_DateTimeLanguage_ST, serverName) == 21 && offsetof(CFG_DateTimeLanguage_ST, timeZone) == 153 &&
    offsetof(CFG_DateTimeLanguage_ST, regionScrollPosition) == 192 &&
    offsetof(CFG_DateTimeLanguage_ST, zoneScrollPosition) == 200 &&
    sizeof(CFG_DateTimeLanguage_ST) == CFG_DateTimeLanguage_ST::kSize);

enum BeepVolume : int32_t {
  BEEP_VOLUME_INACTIVE = 0,
  BEEP_VOLUME_LOW = 1,
  BEEP_VOLUME_MEDIUM = 2,
  BEEP_VOLUME_HIGH = 3,
};

// Colour 0 lights the green status light with the others.
enum GlimbarColor : int32_t {
  GLIMBAR_COLOR_WITH_GREEN = 0,
  GLIMBAR_COLOR_WITHOUT_GREEN = 1,
};

// User data 60024 (20 bytes).
struct CFG_QuickSettings_ST {
  static constexpr size_t kSize = 20;

  uint8_t screenBrightness;
  uint8_t chamberLightBrightness;  // percent
  uint8_t chamberLightOn;
  uint8_t reserved3;
  int32_t beepVolume;  // BeepVolume
  uint8_t stabilityBeepOn;
  uint8_t feedbackBeepOn;
  uint8_t keyBeepOn;
  uint8_t glimbarOn;
  int32_t glimbarColor;  // GlimbarColor
  uint8_t glimbarBrightness;
  uint8_t reserved17[3];
};
static_assert(offsetof(CFG_QuickSettings_ST, beepVolume) == 4 && offsetof(CFG_QuickSettings_ST, stabilityBeepOn) == 8 &&
              offsetof(CFG_QuickSettings_ST, glimbarOn) == 11 && offsetof(CFG_QuickSettings_ST, glimbarColor) == 12 &&
              offsetof(CFG_QuickSettings_ST, glimbarBrightness) == 16 &&
              sizeof(CFG_QuickSettings_ST) == CFG_QuickSettings_ST::kSize);

// User data 60027 (14 bytes). The power-save times are Utilities::SYS_Time_ST values
// at odd offsets: they are bytes here and are copied out, never pointed at.
struct CFG_GeneralSettings_ST {
  static constexpr size_t kSize = 14;

  uint8_t sleepModeOn;
  uint8_t sleepModeMinutes;
  uint8_t powerSaveOn;
  uint8_t powerSaveStart[4];  // Utilities::SYS_Time_ST
  uint8_t powerSaveEnd[4];
  uint8_t powerSaveWeekdays;  // bit n: weekday n
  uint8_t communicationOn;    // publishing active
  uint8_t userManagementOn;
};
static_assert(alignof(CFG_GeneralSettings_ST) == 1 && offsetof(CFG_GeneralSettings_ST, powerSaveStart) == 3 &&
              offsetof(CFG_GeneralSettings_ST, powerSaveEnd) == 7 &&
              offsetof(CFG_GeneralSettings_ST, powerSaveWeekdays) == 11 &&
              offsetof(CFG_GeneralSettings_ST, userManagementOn) == 13 &&
              sizeof(CFG_GeneralSettings_ST) == CFG_GeneralSettings_ST::kSize);

enum CFG_ImportExportType_E : int32_t {
  CFG_IMPORT_SETTINGS = 0,
  CFG_EXPORT_SETTINGS = 1,
};

// User data 50111 (120 bytes): the choices the maintenance screens carry between steps.
struct CFG_MaintenanceSettings_ST {
  static constexpr size_t kSize = 120;
  static constexpr size_t kPackageField = 100;  // 99 bytes and the terminator

  int32_t importExportType;     // CFG_ImportExportType_E
  int32_t importExportStorage;  // CFG_ImportExportStorageType_E
  uint8_t balanceDataSelected;
  uint8_t userDataSelected;
  uint8_t applicationDataSelected;
  uint8_t qualityDataSelected;
  int32_t selectedPackageIndex;
  char selectedPackageName[kPackageField];
  int32_t backupRestoreStorage;  // CFG_ImportExportStorageType_E
};
static_assert(offsetof(CFG_MaintenanceSettings_ST, balanceDataSelected) == 8 &&
              offsetof(CFG_MaintenanceSettings_ST, qualityDataSelected) == 11 &&
              offsetof(CFG_MaintenanceSettings_ST, selectedPackageIndex) == 12 &&
              offsetof(CFG_MaintenanceSettings_ST, selectedPackageName) == 16 &&
              offsetof(CFG_MaintenanceSettings_ST, backupRestoreStorage) == 116 &&
              sizeof(CFG_MaintenanceSettings_ST) == CFG_MaintenanceSettings_ST::kSize);

// User data 60123 (2 bytes): what the balance does while it is out of level.
struct CFG_LevelingRestrictions_ST {
  static constexpr size_t kSize = 2;

  uint8_t warningOn;  // the levelling warning shows
  uint8_t optional;   // 1 levelling is optional, 0 weighing is blocked until levelled
};
static_assert(offsetof(CFG_LevelingRestrictions_ST, optional) == 1 &&
              sizeof(CFG_LevelingRestrictions_ST) == CFG_LevelingRestrictions_ST::kSize);

}  // namespace BalanceBusiness
