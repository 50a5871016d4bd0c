#pragma once
// The TXT export file: the lines the strip printer would print for a publication,
// appended to the file on the stick or the share.

#include <string>
#include <vector>

#include "balance/publish/PUB_FormatUnion.h"

namespace BalanceBusiness {

class PUB_TxtFormatApplication_C {
 public:
  // Appends every line and one line feed after it; 1 when the file was opened and all
  // of it reached the file, 0 otherwise (nothing is created when the file cannot be
  // opened; the lines written before a failure stay).
  static int PublishTxtFile(const std::string& path, std::vector<std::string>& lines);

  // The printout of one published sample, appended to the file; the result of
  // PublishTxtFile.
  static int PublishBasicWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishCheckWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishPieceCountingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishDynamicWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  // Built for a file: temperatures with "°C".
  static int PublishDensityWeight(const PUB_DensityResultData_ST& sample, const std::string& path);
  static int PublishBackWeighingWeight(const PUB_BackWeighingResultData_ST& sample, const std::string& path);

  // The result printout of a series, appended to the file.
  static int PublishBasicWeighResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishPieceCountingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishDynamicResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishDensityResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishFormulationResult(const PUB_FormulationResultData_ST& result, const std::string& path);
  static int PublishTotalingResult(const PUB_TotalingResultData_ST& result, const std::string& path);
  static int PublishBackWeighingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishDiffWeighResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
};

}  // namespace BalanceBusiness
