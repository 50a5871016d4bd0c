/*
 * Declares the functions that turn stored history records into printable lines. For the
 * adjustment, routine-test, service and software histories, control runs the same way: print the
 * shared header, fetch the records that pass the filter, then append the lines of each record in
 * turn. Adjustment and test results first pass through an adapter that rewrites the stored layout
 * and codes into a common print record, which the general printer formatter then lays out. The
 * class has no fields, but it loads report settings into the formatter's shared state, so the
 * header has to be printed before the entries.
 */
#pragma once
// The history printouts: a shared header with the filter, the records of a filter, and
// one entry per stored record of the adjustment, routine-test, service and
// software-update histories. Stateless; runs on the printer worker's thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/publish/PUB_HistoryFilter.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/utils/UTL_HistoryRecords.h"

// Callers of the two QString texts include <QString> themselves.
class QString;

namespace BalanceBusiness {

// These enums name no values but have a fixed underlying type, so any number of that type can be
// held, including codes read from a record that nobody expects. Code that switches on them works
// with plain numbers and needs a default.
enum CFG_ActivityLogType_E : uint32_t {};
enum CFG_LogActionType_E : uint32_t {};
// Signed, unlike the two above, so a range check on such a value has to consider negative codes as
// well.
enum SYS_MUTIL_LANGUAGE_TYPE_E : int32_t {};
// Stored adjustment results: 0 passed, 1 limit violation, 2 error, 3 canceled,
// 4 canceled (not empty), 5 canceled (unstable), 6 error, 7 canceled (unstable).
enum APP_AdjustmentResult_E : int32_t {};
// Printed adjustment states: 0 passed, 1 canceled, 2 not empty, 3 limit violation,
// 4 unstable, 5 error.
enum PUB_AdjustmentState_E : int32_t {};
// Indicator colours of a weighing profile: 0 white ... 5 black.
enum BAL_Tolerance_Profile_Color_E : int32_t {};
// Adjustment strategy: 0 none, 1 internal, 2 external.
enum APP_AdjustmentConfig_E : uint8_t {};

// Functions that take Lines append to it, so the order of calls is the order on paper. Filters and
// stored results are passed by value, which leaves the caller's own objects unassigned.
class PUB_PrinterFormatHistory_C {
 public:
  using Lines = PUB_PrinterFormatter_C::Lines;
  using Records = std::vector<CFG_HistoryUnions_U>;

  // Frame
  static void FormatHistoryHeader(PUB_PublishType_E type, PUB_HistoryFilterData_ST filter, Lines& lines);
  // Appends nothing for a type that is not one of the five histories.
  static void FormatHistoryTitle(PUB_PublishType_E type, Lines& lines);
  static void FormatHistoryUserName(Lines& lines);
  static void FormatHistoryFilterSetting(PUB_HistoryFilterData_ST filter, Lines& lines);
  // Has a side effect beyond its lines: it replaces the report data in the formatter's shared
  // state with the current print parameters.
  static void FormatHistoryBalanceInformation(Lines& lines);
  // Loads everything when filterType is 0 and otherwise queries by date range and users. The
  // result is 16 bits wide; loop over records rather than up to the returned number.
  static unsigned short getHistoryList(CFG_HistoryAndLogType_E kind, PUB_HistoryFilterData_ST filter, Records& records);
  static void FormatActivityTitle(CFG_ActivityLogType_E kind, CFG_LogActionType_E action, Lines& lines);

  // Value texts
  static std::string adapterReadabilityString(unsigned short digits);
  // Codes outside the known formats give a default text, whereas adapterEnviromentString and
  // adapterLanguageName return an empty one.
  static std::string adapterDateTimeFormatString(unsigned short dateFormat, unsigned short timeFormat);
  static std::string AdapterActiveInactive(bool active);
  static std::string adapterEnviromentString(unsigned short environment);
  static std::string adapterLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E language);
  static QString getPreferredDayString(CFG_Schedule_Frequence_Setting_ST schedule);
  // Takes a bit mask with Monday in the lowest bit.
  static QString adapterTestScheduleWeekdaysList(unsigned char weekdays);

  // Adjustment and routine-test histories
  static void FormatAdjustmentHistory(PUB_HistoryFilterData_ST filter, Lines& lines);
  static void FormatRoutineTestHistory(PUB_HistoryFilterData_ST filter, Lines& lines);
  // The adapters wipe record before filling it, so set extra fields only after the call. They take
  // the stored result by value, and its type must match the layout the entry was saved in.
  static void adapterInternalAdjustmentResult(ADP_InternalAdjustmentResult_ST stored,
                                              PUB_AdjustmentResultData_ST& record);
  static void adapterServiceAdjustmentResult(ADP_InternalAdjustmentResult_ST stored,
                                             PUB_AdjustmentResultData_ST& record);
  static void adapterExternalAdjustmentResult(ADP_ExternalAdjustmentResult_ST stored,
                                              PUB_AdjustmentResultData_ST& record);
  // The three test adapters also derive the kind that later selects the printed blocks: 4 to 7 for
  // sensitivity, 2 or 3 for repeatability and 1 for eccentricity.
  static void adapterSensitivityResult(ADP_SensitivityTestResult_ST stored, PUB_RoutineTestResultData_ST& record);
  static void adapterRepeatabilityResult(ADP_RepeatabilityTestResult_ST stored, PUB_RoutineTestResultData_ST& record);
  static void adapterEccentricityResult(ADP_EccentricityTestResult_ST stored, PUB_RoutineTestResultData_ST& record);
  // Turns the first numbering described above into the second; unknown codes become 5, an error.
  static PUB_AdjustmentState_E AdapterAdjustmentState(APP_AdjustmentResult_E result);
  static uint32_t AdapterAdjustmentStartMode(uint32_t startMode);
  // An empty result means that the entry is printed without a heading.
  static std::string adapterAdjustmentServiceTitle(uint32_t method);

  // Service and software-update histories
  static void FormatServiceHistory(PUB_HistoryFilterData_ST filter, Lines& lines);
  static void FormatSoftwareHistory(PUB_HistoryFilterData_ST filter, Lines& lines);

  // Activity log
  static void FormatActivityHistory(PUB_HistoryFilterData_ST filter, Lines& lines);
  // The activity functions for single records take a copy of the record, so they cannot change the
  // list being printed.
  static void FormatMasterPasswordActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatUserManagementActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatResetActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatBalanceBlockedActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatPowerOnActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatRoleSettingActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatUserSettingActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatDateTimeActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatDateTimeFormatActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatWeighingProfileActivity(CFG_Activitylog_ST record, Lines& lines);
  static std::string adapteWeighingModeString(unsigned char mode);
  static std::string adapterTagColorString(BAL_Tolerance_Profile_Color_E color);
  static std::string adapterValueReleaseString(unsigned char release);
  static void FormatTestWeightActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatInternalAdjustmentActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatExternalAdjustmentActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatAdjustmentStrategyActivity(CFG_Activitylog_ST record, Lines& lines);
  static std::string adapterAdjustmentStrategyStr(APP_AdjustmentConfig_E strategy);
  static void FormatSensitivityActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatRepeatabilityActivity(CFG_Activitylog_ST record, Lines& lines);
  static void FormatEccentricityActivity(CFG_Activitylog_ST record, Lines& lines);

  // Deleted because the class only groups static functions; an attempt to create an object fails
  // to compile.
  PUB_PrinterFormatHistory_C() = delete;
};

}  // namespace BalanceBusiness
