#pragma once
// The column groups of the CSV export files: each appends one title cell and one value
// cell at a time to the title row and the value row, every cell followed by the
// delimiter, so both rows always hold the same cells. Rows are UTF-8 here; the writer
// converts them to two-byte text.
//
// The configuration copies (report layout, application settings, preset tare,
// delimiter, application type) are kept per building thread, as the printouts keep
// theirs: the USB-storage and the file-share workers each refresh and read their own,
// so neither sees the other's refresh and no lock is held while rows are built.

#include <cstddef>
#include <cstdint>
#include <string>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"  // the report layout fields
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {

// One thread's configuration copies.
struct PUB_CsvFormatState_ST {
  APP_ReportsContextualData_ST m_reportData{};
  BALTypes m_appSettingData{};
  uint8_t* m_generalSetting{nullptr};  // into m_appSettingData
  BALTypes m_presetTareData{};
  std::string m_delimiterStr;  // empty until the first refresh
  uint32_t m_curApp{0};
};

class PUB_CsvFormatter_C {
 public:
  // Delimiter types of the publishing settings.
  static std::string DelimiterOf(int32_t type);

  static void UpdateApplicationConfigData();
  // True when the file already starts with a title row: four bytes before any 0x0A.
  static bool isIncludeTitle(const std::string& path);
  static void FormatHeader(std::string& title, std::string& value, uint32_t applicationType);
  static std::string GetAppliactionTitle(uint32_t applicationType);
  static std::string AdapterClockStr(const Utilities::SYS_Clock_ST& clock);
  static std::string FormatTimeAndDateStamp(const Utilities::SYS_Clock_ST& clock);
  static std::string FormatTimeAndDateStamp();

  static void FormatSampleIdentification(std::string& title, std::string& value, APP_AppIdentificationsData_ST ids);
  static void FormatSeriesSampleIdentification(std::string& title, std::string& value,
                                               APP_AppIdentificationsData_ST ids,
                                               const PUB_SeriesIdentifications_ST* series);
  static void FormatWeighingProfile(std::string& title, std::string& value);
  static void FormatTargetTolerance(std::string& title, std::string& value, APP_TargetTolerancesData_ST record);
  static void FormatSampleResultInformation(std::string& title, std::string& value,
                                            const Utilities::WP_WEIGHT_tWeight& weight, Utilities::SYS_Clock_ST clock);
  static void FormatSampleQualityInformation(std::string& title, std::string& value, const PUB_QualityInfo_ST& quality);
  static void FormatResultQualityInformation(std::string& title, std::string& value,
                                             const ADP_ApplicationSamples_ST& sample);
  static void FormatLastAdjustment(std::string& title, std::string& value);
  static void FormatLastTest(std::string& title, std::string& value);

  // One title and one value cell, each followed by the delimiter.
  static void AppendCell(std::string& title, std::string& value, const std::string& titleText,
                         const std::string& valueText);
  // A UTF-8 row as UCS-2 little-endian bytes. A 4-byte sequence, a byte that starts
  // no character, a cut, overlong or surrogate sequence and a NUL each become one "?"
  // and the conversion goes on, so no cell and no row end is ever lost.
  static std::string ToUcs2Bytes(const std::string& row);
  // The fixed text in the language now in force, as UTF-8.
  static std::string Tr(const char* source);

  // The main unit of the application settings copy (a business unit), its text, a
  // gram value in it at its readability, a rounded weight as text, a percentage with
  // one decimal (half away from zero); an empty text for a unit the platform lacks.
  static uint32_t MainUnit();
  static std::string UnitText(uint32_t unit);
  static std::string ActiveUnitText(Utilities::WP_UNIT_tUnitSelection selection);
  static std::string WeightText(double grams, uint32_t unit);
  static std::string RoundedText(const Utilities::WP_WEIGHT_tRoundedWeight& rounded);
  static std::string Percent(double value);

  // Piece counting: target and tolerances in pieces or percent, the weight columns
  // with the net in pieces.
  static void FormatPieceCountingTargetTolerance(std::string& title, std::string& value,
                                                 APP_TargetTolerancesData_ST record);
  static void FormatPieceCountingSampleResultInformation(std::string& title, std::string& value,
                                                         Utilities::WP_WEIGHT_tWeight weight,
                                                         Utilities::SYS_Clock_ST clock);
  // Check weighing: the eight target, tolerance and threshold columns; the quality
  // columns with the tolerance state in words and the deviation.
  static void FormatCheckWeighingTargetTolerance(std::string& title, std::string& value,
                                                 APP_TargetTolerancesData_ST record);
  static void FormatCheckWeighingSampleQualityInformation(std::string& title, std::string& value,
                                                          const PUB_SingleSample_ST& sample);
  static void FormatCheckWeighingResultQualityInformation(std::string& title, std::string& value,
                                                          const ADP_ApplicationSamples_ST& sample);
  // Totaling: the stored net value in the main unit, net or gross, stable, pretared.
  static void FormatTotalingSampleResultInformation(std::string& title, std::string& value,
                                                    const ADP_ApplicationSamples_ST& sample);

  // Piece n (from 0) of a stored text cut at blanks, empty pieces dropped; an empty
  // text for a piece the text lacks. The text ends at its terminator or at the field's
  // end, whichever comes first.
  static std::string TextPiece(const char* field, size_t size, size_t n);

  // Density: the quality columns (Brevolt of the weighing in air, levelling of the one
  // in liquid) and the result columns of a published or a stored sample.
  static void FormatDensitySampleQualityInformation(std::string& title, std::string& value,
                                                    const PUB_DensityResultData_ST& sample);
  static void FormatDensitySampleResultInformation(std::string& title, std::string& value,
                                                   const PUB_DensityResultData_ST& sample);
  static void FormatDensityResultQualityInformation(std::string& title, std::string& value,
                                                    const ADP_DensitySamples_ST& sample);
  static void FormatDensityResultInformation(std::string& title, std::string& value,
                                             const ADP_DensitySamples_ST& sample);

  // Formulation: the quality and result columns of one stored component.
  static void FormatFormulationResultQualityInformation(std::string& title, std::string& value,
                                                        const ADP_FormulationSamples_ST& sample);
  static void FormatFormulationSampleResultInformation(std::string& title, std::string& value,
                                                       const ADP_FormulationSamples_ST& sample);

  // Back and differential weighing: the weight columns of a weighing not made (the
  // container tare when it is known).
  static void FormatBackWeighingInValidSampleResultInformation(std::string& title, std::string& value,
                                                               Utilities::WP_WEIGHT_tWeight weight, bool tareKnown);
  // Differential weighing: the quality columns of one weighing, and the quality,
  // weight and difference columns of a slot the sample does not have.
  static void FormatDiffWeighingResultQualityInformation(std::string& title, std::string& value,
                                                         const ADP_BackWeighingStep_ST& step);
  static void FormatDiffWeighingEmptyResultQuality(std::string& title, std::string& value);
  static void FormatDiffWeighingEmptySampleResultInformation(std::string& title, std::string& value);
  static void FormatDiffWeighingEmptyDifference(std::string& title, std::string& value);
  // Back weighing: the quality columns of the initial or the final weighing of a
  // published sample and of a stored one.
  static void FormatBackWeighingInitialSampleQualityInformation(std::string& title, std::string& value,
                                                                const PUB_BackWeighingResultData_ST& sample);
  static void FormatBackWeighingFinalSampleQualityInformation(std::string& title, std::string& value,
                                                              const PUB_BackWeighingResultData_ST& sample);
  static void FormatBackWeighingInitialResultSampleQualityInformation(std::string& title, std::string& value,
                                                                      const ADP_BackWeighingSamples_ST& sample);
  static void FormatBackWeighingFinalResultSampleQualityInformation(std::string& title, std::string& value,
                                                                    const ADP_BackWeighingSamples_ST& sample);

  // This thread's copies.
  static PUB_CsvFormatState_ST& State();
  static bool ReportFlag(size_t field);
};

}  // namespace BalanceBusiness
