#pragma once
// The vocabulary of the PDF reports: the fixed English report texts by number, the
// measurement name of the running application, the quality states as texts with their
// colour, and the temperature unit. Report texts do not follow the user-interface
// language.
//
// It is also the report entry of the USB stick and file share channels: one operation
// per published record kind, called on the channel's worker, that builds the
// application's report, saves it at the path and says whether the file was saved. The
// entry holds the process-wide state of the report being built (its builder, and for
// back weighing whether the record is an intermediate result) under one lock from the
// builder's creation to its deletion, so two channels' reports are built one after the
// other; the builders read that state on the same thread. No exception leaves an
// operation: it is logged and the report fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"

namespace BalanceBusiness {

enum APP_ToleranceResultState_E : uint32_t;  // APP_UserApplBase.h
class PDF_ApplicationBuilder_C;
struct LabelValueRichLine_ST;
struct PUB_SingleSample_ST;
struct PUB_ApplicationResultData_ST;
struct PUB_DensityResultData_ST;
struct PUB_BackWeighingResultData_ST;
struct PUB_FormulationResultData_ST;
struct PUB_TotalingResultData_ST;

class PUB_PdfFormatApplication_C {
 public:
  PUB_PdfFormatApplication_C();
  ~PUB_PdfFormatApplication_C();

  // The text of an identifier from 12001 to 13052; empty for one without a text.
  static std::string getText(uint16_t id);
  // The report's application name (the running application's between reports), " " and
  // "measurement" or "measurement series"; empty when there is none or it has no name.
  static std::string getApplicationMeasurementName();
  // Formulation, differential weighing and totaling (the report's application, else the
  // running one): their reports are always series.
  static bool IsAlwasySeriesApplication();
  // The state as a report text; the line's fontColorIndex becomes 1 (red) for a fault,
  // 0 otherwise.
  static std::string convertLevelStateToString(APP_LevelingStatus_E state, LabelValueRichLine_ST& line);
  static std::string convertToleranceStateToString(APP_ToleranceResultState_E state, LabelValueRichLine_ST& line);
  static std::string convertSmallestNetWeightStateToString(APP_SmallestResultState_E state,
                                                           LabelValueRichLine_ST& line);
  // " °C" in UTF-8.
  static std::string getTemperatureUnit();
  static void SetIsInterMediate(bool intermediate) { m_isInterMediate = intermediate; }
  static bool GetIsInterMediate() { return m_isInterMediate; }

  // The report operations: true when the file was saved at path.
  [[nodiscard]] static bool PublishBasicWeighingWeight(const PUB_SingleSample_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishCheckWeighingWeight(const PUB_SingleSample_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishPieceCountingWeight(const PUB_SingleSample_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishDynamicWeight(const PUB_SingleSample_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishDensityWeight(const PUB_DensityResultData_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishBackweighingWeight(const PUB_BackWeighingResultData_ST& record,
                                                      const std::string& path);
  [[nodiscard]] static bool PublishBasicWeighResult(const PUB_ApplicationResultData_ST& record,
                                                    const std::string& path);
  [[nodiscard]] static bool PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& record,
                                                       const std::string& path);
  [[nodiscard]] static bool PublishPieceCountingResult(const PUB_ApplicationResultData_ST& record,
                                                       const std::string& path);
  [[nodiscard]] static bool PublishDynamicResult(const PUB_ApplicationResultData_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishDensityResult(const PUB_ApplicationResultData_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishDiffWeighResult(const PUB_ApplicationResultData_ST& record, const std::string& path);
  [[nodiscard]] static bool PublishBackweighingResult(const PUB_ApplicationResultData_ST& record,
                                                      const std::string& path);
  [[nodiscard]] static bool PublishFormulationResult(const PUB_FormulationResultData_ST& record,
                                                     const std::string& path);
  [[nodiscard]] static bool PublishTotalingResult(const PUB_TotalingResultData_ST& record, const std::string& path);

  // Makes the builder of an application's report (A4); null for an application whose
  // report is not there. Tests put their own in; an empty one gives the real builders
  // back. Set it while no report is built.
  using BuilderFactory = std::function<std::unique_ptr<PDF_ApplicationBuilder_C>(APP_ApplicationType_E)>;
  static void SetBuilderFactory(BuilderFactory factory);
  static std::unique_ptr<PDF_ApplicationBuilder_C> CreateBuilder(APP_ApplicationType_E type);

  // The builder of the report being built; null between reports. Written by the entry
  // under its lock.
  static inline PDF_ApplicationBuilder_C* m_pAppBuilder{nullptr};
  // Back weighing: the published record is an intermediate result. Kept between reports;
  // written by the entry under its lock.
  static inline bool m_isInterMediate{false};
};

}  // namespace BalanceBusiness
