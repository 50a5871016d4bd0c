#pragma once
// The builders of the result printouts: each takes one published record and appends
// the whole printout, header to footer, to the caller's lines.

#include <cstdint>
#include <string>

#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

namespace BalanceBusiness {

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
};

}  // namespace BalanceBusiness
