#pragma once
// The layout toolkit of the strip-printer printouts: lines of 432 printer dots (24
// narrow characters, fewer East Asian ones), label and value lines, wrapped text, the
// report configuration and the identification lines that headers and footers are
// made of, and the words of the enumerations that printouts show.
//
// Every operation is static and appends UTF-8 lines to the caller's list. The report
// configuration and the current application's records are kept per thread: the
// printer worker, the export workers and the PC-software formatter each refresh and
// read their own snapshot, so no lock is held while a printout is built. Texts that
// are not valid UTF-8, or hold characters beyond U+FFFF, print "?" in their place.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/core/SYS_ClockTypes.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {

class PUB_PrintTextMeasure_I;

struct PUB_PrintFontInfo_ST {
  int32_t lineDots{432};
  int32_t charDots{18};
  int32_t wideCharDots{24};
};

// The line geometry for the printer type now connected.
PUB_PrintFontInfo_ST GetPrintFontInfo();

// Byte positions of the fields of the report configuration (APP_ReportsContextualData_ST).
enum PUB_ReportField_E : size_t {
  PUB_REPORT_HEADER_TITLE = 0,  // 97 bytes of UTF-8
  PUB_REPORT_HEADER_TITLE_LENGTH = 97,
  PUB_REPORT_HEADER_TITLE_ON = 97,
  PUB_REPORT_HEADER_DATE_TIME_ON = 98,
  PUB_REPORT_HEADER_USER_ON = 99,
  PUB_REPORT_HEADER_SIGNATURE_ON = 100,
  PUB_REPORT_FOOTER_DATE_TIME_ON = 102,
  PUB_REPORT_FOOTER_SIGNATURE_ON = 103,
  PUB_REPORT_FOOTER_EMPTY_LINE_ON = 104,
  PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER = 106,  // 16-bit
  PUB_REPORT_BALANCE_TYPE_ON = 108,
  PUB_REPORT_BALANCE_ID_ON = 109,
  PUB_REPORT_BALANCE_SNR_ON = 110,
  PUB_REPORT_SOFTWARE_VERSION_ON = 111,
  PUB_REPORT_WEIGHING_PROFILE_ON = 112,
  PUB_REPORT_ADJUST_DATE_TIME_ON = 113,
  PUB_REPORT_ROUTINE_TEST_INFO_ON = 114,
  PUB_REPORT_RESULT_STATE_ON = 115,
  PUB_REPORT_ZRT_STATE_ON = 116,
  PUB_REPORT_LEVEL_STATE_ON = 117,
  PUB_REPORT_BREVOLT_STATE_ON = 118,
  PUB_REPORT_TOLERANCE_STATE_ON = 119,
  PUB_REPORT_APP_SETTINGS_ON = 120,
  PUB_REPORT_MEASUREMENT_DETAILS_ON = 121,
  PUB_REPORT_TARE_GROSS_WEIGHT_ON = 122,
  PUB_REPORT_INFO_WEIGHT_ON = 123,
  PUB_REPORT_RESULT_DATE_TIME_ON = 124,
};

// One thread's snapshot of the report configuration and the application's records.
struct PUB_PrinterFormatState_ST {
  APP_ReportsContextualData_ST m_reportData{};
  uint32_t m_appType{0};
  BALTypes m_appSettingData{};
  uint8_t* m_generalSetting{nullptr};  // into m_appSettingData
  BALTypes m_idsSettingData{};
  BALTypes m_presetTareData{};  // first byte 0: no preset tare
  bool m_isIntermediateResult{false};
  uint32_t m_proxyType{0};  // 0 printer, 1 text file export
};

class PUB_PrinterFormatter_C {
 public:
  using Lines = std::vector<std::string>;
  static constexpr uint16_t kIdeographicSpace = 0x3000;
  static constexpr unsigned kLineChars = 24;

  // Line layout.
  static bool isAsianChar(uint16_t character);
  static int32_t CalcDotsWidth(const uint16_t* text);
  static uint16_t* UTL_UCS2strcpy(uint16_t* destination, const uint16_t* source);
  static uint16_t* UTL_UCS2strcat(uint16_t* destination, const uint16_t* source, int32_t count);
  static void UTL_UCS2AppendChar(uint16_t* destination, uint16_t character, int32_t count);
  static std::string GetDegreeToken();
  static std::string addSpace(uint32_t total, uint32_t firstLength, uint32_t secondLength);
  static std::string UTF8FormatALineWithGivenCharacter(char character);
  static std::string FormatDashLine();
  static std::string FormatEmptyLine();
  static bool isCJKLanguage();
  static int32_t GetStringLengthByPixel(const std::string& text);
  static void FormatAlignedText(Lines& lines, std::string left, std::string right, unsigned short indent,
                                unsigned short margin);
  static void UTF8PrintAlignedText(Lines& lines, const std::string& left, const std::string& right,
                                   unsigned short indent, unsigned short margin);
  static void UTF8FormatFreeText(Lines& lines, const std::string& text);
  static void FormatFreeText(Lines& lines, const std::string& text);

  // Report configuration and identification lines.
  static void UpdateReportConfigurationData();
  static void UpdateApplicationConfigData();
  static void FormatAppliactionTitle(Lines& lines, uint32_t applicationType);
  static std::string GetAppliactionTitle(uint32_t applicationType);
  static void FormatTimeAndDateStamp(Lines& lines, const Utilities::SYS_Clock_ST& clock);
  static void FormatTimeAndDateStamp(Lines& lines);
  static std::string AdapterClockStr(const Utilities::SYS_Clock_ST& clock);
  static std::string AdapterDetailClock(const Utilities::SYS_Clock_ST& clock, const std::string& separator);
  static bool FormatPrintoutUser(Lines& lines, uint32_t applicationType);
  static void FormatBalanceType(Lines& lines);
  static void FormatBalanceID(Lines& lines);
  static void FormatSNR(Lines& lines);
  static void FormatSoftwareVersion(Lines& lines);
  static void FormatWeighingProfile(Lines& lines);
  static void FormatAdjustmentDateTime(Lines& lines);
  static void FormatLastRoutineTest(Lines& lines);
  // The compact adjustment summary, from the adjustment kind and state of a result.
  static void FormatSummary(Lines& lines, uint32_t adjustmentType, uint32_t adjustmentState);
  // 0 nothing configured on Bluetooth, 1 a Bluetooth device connected, 2 none connected.
  static int checkBluetoothPrinterConnected();
  static bool checkRS232PrinterConnected();

  // Weight value lines. Unit selections: 1 the application unit, 3 the information unit;
  // value selections: 0 tare, 1 net, 2 gross. Units are business unit numbers.
  static std::string AddApprovedBrackets(const std::string& label, const std::string& weight, const std::string& unit,
                                         unsigned short digits);
  static void FormatAlignedWeight(Lines& lines, const std::string& label, const std::string& weight,
                                  const std::string& unit, unsigned short indent, unsigned short margin,
                                  unsigned short digits);
  static void FormatWeightWithActiveUnitSel(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                            const std::string& label, Utilities::WP_UNIT_tUnitSelection selection,
                                            unsigned char indent, bool brackets, unsigned char margin,
                                            Utilities::WP_WEIGHT_tValSelection value);
  static void FormatWeightWithUnit(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight, const std::string& label,
                                   uint32_t unit, unsigned char indent, bool brackets, unsigned char margin,
                                   Utilities::WP_WEIGHT_tValSelection value);
  static void FormatDWeightWithActiveUnitSel(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                             const std::string& label, Utilities::WP_UNIT_tUnitSelection selection,
                                             unsigned char indent, bool brackets, unsigned char margin,
                                             Utilities::WP_WEIGHT_tValSelection value);
  static void FormatFormulationWeightWithActiveUnitSel(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                       const std::string& label,
                                                       Utilities::WP_UNIT_tUnitSelection selection,
                                                       unsigned char indent, bool brackets, unsigned char margin,
                                                       bool stable);
  static void FormatFormulationTareWeightWithActiveUnitSel(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                           const std::string& label,
                                                           Utilities::WP_UNIT_tUnitSelection selection,
                                                           unsigned char indent, bool brackets, unsigned char margin,
                                                           bool stable);
  static void GetPrintWeightString(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                   Utilities::WP_UNIT_tUnitSelection selection);
  static void GetPrintDynamicWeightString(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                          Utilities::WP_UNIT_tUnitSelection selection);
  static void FormatSampleResultInformation(Utilities::WP_WEIGHT_tWeight weight, Utilities::SYS_Clock_ST clock,
                                            Utilities::WP_UNIT_tUnitSelection selection, Lines& lines);
  static void FormatTotalingSampleResultInformation(Utilities::WP_WEIGHT_tWeight weight, unsigned short sample,
                                                    Utilities::SYS_Clock_ST clock,
                                                    Utilities::WP_UNIT_tUnitSelection selection, Lines& lines);
  static void FormatNumOfPiece(const Utilities::WP_WEIGHT_tWeight& weight, Lines& lines);
  static void FormatFormulationFillUpInfo(const ADP_FormulationSamples_ST& component,
                                          const Utilities::SYS_Clock_ST& clock, Lines& lines);
  static void GetPrintWeightString_QTV(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                       Utilities::WP_UNIT_tUnitSelection selection);
  static void GetPrintWeightString_QTV_BasicWeighing(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                     Utilities::WP_UNIT_tUnitSelection selection);
  static void GetPrintWeightString_QTV_PieceCounting(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                     Utilities::WP_UNIT_tUnitSelection selection);

  // Application information blocks of the header.
  static void FormatApplicationInformation(APP_TargetTolerancesData_ST record, Lines& lines);
  static void FormatCheckWeighingApplicationInformation(APP_TargetTolerancesData_ST record, Lines& lines);
  static void FormatBasicWeighingAppInfo(Lines& lines);
  static void FormatCheckWeighingThresholdInfo(Lines& lines);
  static void FormatPieceCountingAppInfo(Lines& lines);
  static void FormatDensityAppInfo(Lines& lines);
  static void FormatDynamicAppInfo(Lines& lines);
  static void FormatBackWeighingAppInfo(Lines& lines);
  static void FormatDifferentialWeighingAppInfo(Lines& lines);

  // Sample, quality and statistics blocks.
  static void FormatResultQualityInformation(const ADP_ApplicationSamples_ST& sample, Lines& lines);
  static void FormatSampleQualityInformation(const PUB_QualityInfo_ST& quality, Lines& lines);
  static void FormatDensityQualityInfo(const ADP_DensityStep_ST& step, Lines& lines);
  static void FormatBackWeighingQualityInfo(const ADP_BackWeighingStep_ST& step, Lines& lines);
  static void FormatSampleRangeInfo(const PUB_SingleSample_ST& sample, Lines& lines);
  static void FormatResultRangeInfo(const ADP_ApplicationSamples_ST& sample, Lines& lines);
  static void FormatSampleTaskIdInformation(APP_AppIdentificationsData_ST ids, Lines& lines);
  static void FormatSeriesTaskIdInformation(const PUB_SeriesIdentifications_ST* ids, Lines& lines);
  static void FormatStatisticsResult(PUB_StatisticsResultData_ST stats, Lines& lines);
  static void FormatDensityStatisticsResult(PUB_StatisticsResultData_ST stats, Lines& lines);
  static void FormatFormulationSampleInfo(uint16_t number, const ADP_FormulationSamples_ST& component,
                                          const Utilities::SYS_Clock_ST& clock, Lines& lines);
  static void FormatFormulationTareInfo(uint16_t number, const ADP_FormulationSamples_ST& component, Lines& lines);
  static void FormatFormulationTotalInfo(const PUB_FormulationResultData_ST& result, Lines& lines);
  static void FormatDensityListResultInfo(const ADP_DensitySamples_ST& sample, const Utilities::SYS_Clock_ST& clock,
                                          Lines& lines);
  static void FormatDensityResultInfo(const PUB_DensityResultData_ST& result, Lines& lines);

  // Adjustment result blocks; the history form is the one the history printouts use.
  static void FormatAdjustmentSummary(const PUB_AdjustmentResultData_ST& record, Lines& lines);
  static void FormatAdjustmentDetails(const PUB_AdjustmentResultData_ST& record, Lines& lines, bool history);
  static void FormatAdjustmentWarnControlLimit(const PUB_AdjustmentResultData_ST& record, Lines& lines);
  static void FormatAdjustmentCorrection(const PUB_AdjustmentResultData_ST& record, Lines& lines);
  static void FormatAdjustmentAsFoundLeft(const PUB_AdjustmentResultData_ST& record, Lines& lines);
  // Members of a combined weight come from the test-weight list, or from the given ten.
  static void FormatTestWeights(CFG_Test_Weight_ST weight, Lines& lines);
  static void FormatHistoryTestWeights(CFG_Test_Weight_ST weight, const CFG_Test_Weight_ST* list, Lines& lines);

  // Routine-test result blocks.
  static void FormatRoutineTestSummary(const PUB_RoutineTestResultData_ST& record, Lines& lines);
  static void FormatRoutineTestDetails(const PUB_RoutineTestResultData_ST& record, Lines& lines, bool history);
  static void FormatRoutineTestWarnControlLimit(CFG_TestPoint_Param_ST param, Lines& lines);
  static void FormatSensitivityResult(const ADP_TestPoint_Result_ST& point, Lines& lines);
  static void FormatRepeatabilityResult(const PUB_RoutineTestResultData_ST& record, Lines& lines);
  static void FormatEccentricityResult(const PUB_RoutineTestResultData_ST& record, Lines& lines);
  // Entry index of the test-weight list; false for an index past the list or a failed read.
  static bool ReadTestWeight(uint8_t index, CFG_Test_Weight_ST& weight);
  static bool UserManagementActive();

  // Header and footer of a result printout.
  static void FormatHeader(Lines& lines, uint32_t applicationType);
  static void FormatFooter(Lines& lines);

  // Words of the enumerations.
  static std::string AdapterTestWeightWeightClass(int32_t weightClass);
  static std::string AdapteAdjustmentStatus(int32_t state);
  static std::string AdapteAsFoundLeftResult(int32_t state);
  static std::string AdapterRoutineTestResult(int32_t result);
  static std::string getPreferDayString(int32_t day);
  static std::string getDayOccurString(int32_t occurrence);
  static std::string getFrequencyTypeString(int32_t frequency);

  // This thread's snapshot.
  static PUB_PrinterFormatState_ST& State();
  static bool ReportFlag(PUB_ReportField_E field);

  // A fixed text in the language now in force, as UTF-8.
  static std::string Translate(const char* context, const char* source);
  // A text field of a record: up to its terminator or its size, cut on a whole character.
  static std::string FieldText(const void* field, size_t size);
  // The pixel measurer; null puts the Qt one back. The measurer must outlive its use.
  static void SetTextMeasure(PUB_PrintTextMeasure_I* measure);
};

}  // namespace BalanceBusiness
