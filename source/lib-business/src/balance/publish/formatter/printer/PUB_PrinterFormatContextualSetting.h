/*
 * Declares static builders that turn settings into printable text for a setup report. The two
 * adapters return a single string, while the other methods return nothing and deliver their text
 * through the Lines reference the caller passes in. Blocks that take only that reference get no
 * settings from their caller, so what they print depends on the toolkit's records being current;
 * the rest receive a value, switch or record as an argument as well.
 */
#pragma once
// The settings printouts of the running application, routine test or adjustment. Each
// printout reloads the layout toolkit's records in its opening block, so every line
// shows the settings as they stood when the printout began. Stateless; runs on the
// printer worker's thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/piececounting/APP_PieceReference.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

namespace BalanceBusiness {

class PUB_PrinterFormatContextualSetting_C {
 public:
  using Lines = PUB_PrinterFormatter_C::Lines;

  // Frame and value adapters.
  static std::string AdapterOnOff(bool on);
  static std::string AdapterSettingTitle(PUB_PublishType_E type);
  // The count is an unsigned char, so it covers 0 to 255; a wider value is reduced modulo 256 on
  // the way in, and 256 would arrive as 0.
  static void FormatRepeatTimes(unsigned char count, Lines& lines);
  static void FormatWeekdaysList(unsigned char days, Lines& lines);
  static void FormatContextualSettingHeader(PUB_PublishType_E type, Lines& lines);
  static void FormatTareContainer(bool on, Lines& lines);

  // Routine tests and adjustments.
  static void FormatSensitivitySetting(Lines& lines);
  static void FormatRepeatabilitySetting(Lines& lines);
  static void FormatEccentricitySetting(Lines& lines);
  static void FormatExternalAdjustmentSetting(Lines& lines);
  static void FormatInternalAdjustmentSetting(Lines& lines);
  // The type and point come in beside the parameters because param is a by-value copy for one
  // call; a change made to it here never reaches the caller's record.
  static void FormatTestWeights(PUB_PublishType_E type, unsigned char point, CFG_TestPoint_Param_ST param,
                                Lines& lines);
  // Both the switch and the retry count are passed in, so the caller has to take them from the
  // same settings record for the block to be consistent.
  static void FormatRoutineTestErrorManagement(bool on, unsigned char retries, Lines& lines);
  static void FormatRoutineTestPlanning(CFG_Schedule_Frequence_Setting_ST schedule, Lines& lines);
  static void FormatInternalAsFoundLeft(Lines& lines);
  static void FormatInternalPlanning(CFG_Automatic_Adjustment_Setting_ST planning, Lines& lines);
  static void FormatTestAdjustmentReportSetting(Lines& lines);

  // Weighing applications.
  static void FormatBasicWeighingSetting(Lines& lines);
  static void FormatCheckWeighingSetting(Lines& lines);
  static void FormatTotalingSetting(Lines& lines);
  static void FormatPieceCountingSetting(Lines& lines);
  static void FormatDynamicSetting(Lines& lines);
  static void FormatBackWeighingSetting(Lines& lines);
  static void FormatDifferentialWeighingSetting(Lines& lines);
  static void FormatDensitySetting(Lines& lines);
  static void FormatFormulationSetting(Lines& lines);
  static void FormatMainUnit(Lines& lines);
  static void FormatSecondUnit(Lines& lines);
  static void FormatWeighingProfile(Lines& lines);
  static void FormatCaptureMode(Lines& lines);
  static void FormatSeries(Lines& lines);
  static void FormatStatistics(Lines& lines);
  static void FormatDynamicSampleTare(Lines& lines);
  // Unlike the neighbouring blocks, this one is told its unit by the caller.
  static void FormatAutoZero(Utilities::WP_UNIT_tUnit unit, Lines& lines);
  static void FormatAutoTare(Lines& lines);
  static void FormatPreTare(Lines& lines);
  static void FormatRecallWeight(Lines& lines);

  // Application blocks.
  static void FormatTargetTolerance(APP_TargetTolerancesData_ST record, Lines& lines);
  // Has the same parameter list as FormatTargetTolerance, so the compiler cannot catch a call to
  // the wrong one of the two.
  static void FormatPieceCountingTargetTolerance(APP_TargetTolerancesData_ST record, Lines& lines);
  static void FormatReferenceInfo(APP_CountingReferenceInfo_ST reference, Lines& lines);
  static void FormatDensityInfo(Lines& lines);
  static void FormatDensityLiquidInfo(Lines& lines);
  static void FormatBackWeighingInfo(Lines& lines);
  static void FormatDifferentialWeighingInfo(Lines& lines);
  static void FormatDynamicInfo(Lines& lines);

  // Identification and report configuration.
  static void FormatIdentification(APP_AppIdentificationsData_ST ids, Lines& lines);
  // The application type is a plain uint32_t rather than PUB_PublishType_E, so the signature does
  // not limit it to known values.
  static void FormatWeighingReportSetting(uint32_t applicationType, Lines& lines);
};

}  // namespace BalanceBusiness
