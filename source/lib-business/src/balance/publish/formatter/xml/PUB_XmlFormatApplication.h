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
};

}  // namespace BalanceBusiness
