#pragma once
// The XML writers of the weighing applications: each loads the protocol document at
// the given path (or starts a new one when the path holds none), appends the result of
// one published sample or series and saves the whole document. Non-zero: saved; 0:
// failed, and the file at the path is as it was.

#include <string>

#include "balance/publish/PUB_FormatUnion.h"

namespace BalanceBusiness {

class PUB_XmlFormatApplication_C {
 public:
  static int PublishBasicWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishBasicWeighResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishPieceCountingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishPieceCountingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishCheckWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishDynamicWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishDynamicResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  // The components published with the result, else the stored formulation series, then
  // the record's count and totals; with no components the frame alone is saved.
  static int PublishFormulationResult(const PUB_FormulationResultData_ST& result, const std::string& path);
  static int PublishDensityWeight(const PUB_DensityResultData_ST& sample, const std::string& path);
  // The density samples published with the result, else the stored density series.
  static int PublishDensityResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  // The samples of the list published with the result, whatever the series state now.
  static int PublishDiffWeighResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishBackweighingWeight(const PUB_BackWeighingResultData_ST& sample, const std::string& path);
  // The back-weighing samples published with the result, else the stored series.
  static int PublishBackweighingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  // The published list, else the stored series; the record's count and total are not used.
  static int PublishTotalingResult(const PUB_TotalingResultData_ST& result, const std::string& path);
};

}  // namespace BalanceBusiness
