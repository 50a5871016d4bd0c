#pragma once
// The builders of the result printouts: each takes one published record and appends
// the whole printout, header to footer, to the caller's lines.

#include <array>
#include <cstdint>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

namespace BalanceBusiness {

// The channel a printout is built for: the density printouts write the degree sign
// as the printer's own glyph or, in a file, as "°C".
enum PUB_PublishProxyType_E : uint32_t { PUB_PROXY_PRINTER = 0, PUB_PROXY_TXT_FILE = 1 };

class PUB_PrinterFormatApplication_C {
 public:
  using Lines = PUB_PrinterFormatter_C::Lines;

  static void FormatAdjustmentResult(const PUB_AdjustmentResultData_ST& record, Lines& lines);
  // An internal adjustment the balance started by itself, on the internal adjustment's
  // own settings and report configuration.
  static void FormatTriggerAdjustmentResult(const PUB_AdjustmentResultData_ST& record, Lines& lines);
  static void FormatRoutineTestResult(const PUB_RoutineTestResultData_ST& record, Lines& lines);
  static std::string AdapteAdjustmentResult(int32_t state);

  // One published sample of basic weighing, piece counting, check weighing or dynamic
  // weighing, header to footer.
  static void PrintingBasicWeighingWeight(const PUB_SingleSample_ST& sample, Lines& lines);
  static void PrintingPieceCountingWeight(const PUB_SingleSample_ST& sample, Lines& lines);
  static void PrintingCheckWeighingWeight(const PUB_SingleSample_ST& sample, Lines& lines);
  static void PrintingDynamicWeight(const PUB_SingleSample_ST& sample, Lines& lines);
  static void PrintingDensityWeight(const PUB_DensityResultData_ST& sample, Lines& lines, PUB_PublishProxyType_E proxy);
  // The block of one density step: title, time stamp, weight and quality.
  static void FormatDensityStep(const char* title, const ADP_DensityStep_ST& step, Lines& lines);

  // The result of a series, header to footer: the samples the published record's list
  // holds or, for a record without a list, those the application has stored.
  static void PrintingSingleWeighingApplicationResult(const PUB_ApplicationResultData_ST& result,
                                                      APP_ApplicationType_E type, Lines& lines);
  static void PrintingBasicWeighResult(const PUB_ApplicationResultData_ST& result, Lines& lines);
  static void PrintingPieceCountingResult(const PUB_ApplicationResultData_ST& result, Lines& lines);
  static void PrintingCheckWeighingResult(const PUB_ApplicationResultData_ST& result, Lines& lines);
  static void PrintingDynamicResult(const PUB_ApplicationResultData_ST& result, Lines& lines);
  static void PrintingDensityResult(const PUB_ApplicationResultData_ST& result, Lines& lines,
                                    PUB_PublishProxyType_E proxy);
  static void PrintingFormulationResult(const PUB_FormulationResultData_ST& result, Lines& lines);
  static void PrintingTotalingResult(const PUB_TotalingResultData_ST& result, Lines& lines);
  // A back-weighing series: per sample its two steps and its differences.
  static void PrintingBackWeighingResult(const PUB_ApplicationResultData_ST& result, Lines& lines);
  // A differential-weighing series: per sample its initial weighing and each of its
  // final weighings (at most the three the sample holds) with their differences.
  static void PrintingDifferentialWeighingResult(const PUB_ApplicationResultData_ST& result, Lines& lines);

  // One published back-weighing sample (or intermediate result), header to footer.
  static void PrintingBackWeighingWeight(const PUB_BackWeighingResultData_ST& sample, Lines& lines);

  // The title line of a back-weighing step and the tare lines of a step not weighed.
  static void FormatInitialFinalTitle(std::string title, bool done, bool tare, Lines& lines);
  static void FormatBackWeighingTare(Utilities::WP_WEIGHT_tWeight weight, Lines& lines);
  // A weighing step under "Meas. details": its title, quality and weight, or the tare
  // lines of a step not weighed on a tared container.
  static void FormatBackWeighingStep(const std::string& title, const ADP_BackWeighingStep_ST& step, bool tare,
                                     const Utilities::WP_WEIGHT_tWeight& tareWeight, Lines& lines);
  // The heading, "Diff." and the percentages the unit set selects (bit 1 "Diff.%", 2
  // "%Abs.", 3 "%AM", 4 "%AD"); in the order difference, %, % Abs., %AM, %AD, an empty
  // text is a value not computed and prints "---".
  static void FormatDifferenceBlock(const std::string& heading, const std::array<std::string, 5>& values, uint8_t units,
                                    Lines& lines);
};

}  // namespace BalanceBusiness
