/*
 * Turns a published sample or series result into lines of text and appends them to the file at the
 * given path. The record methods each pick a builder of the strip printer formatter, let it fill a
 * fresh list of lines and hand that list to PublishTxtFile, most of them through Write. The file
 * is opened after the lines are complete, and nothing is kept between calls. The 1 or 0 that
 * callers get comes from PublishTxtFile.
 */
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"

#include <fstream>

#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {

// Record is deduced from both the builder and the record, so pairing a builder with the wrong
// record type does not compile. The pointer type allows exactly two parameters; a builder with a
// third has to be called directly, as the density methods do.
template <typename Record>
int Write(void (*build)(const Record&, std::vector<std::string>&), const Record& record, const std::string& path) {
  std::vector<std::string> lines;
  build(record, lines);
  return PUB_TxtFormatApplication_C::PublishTxtFile(path, lines);
}

}  // namespace

int PUB_TxtFormatApplication_C::PublishTxtFile(const std::string& path, std::vector<std::string>& lines) {
  // Append mode keeps what earlier publications wrote, and binary mode keeps each line feed a
  // single byte on every platform.
  std::ofstream file(path, std::ios::out | std::ios::app | std::ios::binary);
  if (!file.is_open()) return 0;
  // The lines "a" and "b" add the four bytes a, LF, b, LF. An empty list still opens or creates
  // the file and counts as success.
  for (const std::string& line : lines) {
    file.write(line.data(), static_cast<std::streamsize>(line.size()));
    file.put('\n');
  }
  // Stream errors stick: after one failed write the later ones do nothing, so a single check
  // behind the loop covers them all.
  if (!file) return 0;
  // A full medium often shows only when the buffer goes out: a failed flush or close
  // is a failed publication, not a written file.
  file.flush();
  if (!file) return 0;
  file.close();
  if (file.fail()) return 0;
  // Reached only when the writes, the flush and the close all succeeded.
  Utilities::sync();
  return 1;
}

using App = PUB_PrinterFormatApplication_C;

int PUB_TxtFormatApplication_C::PublishBasicWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return Write(App::PrintingBasicWeighingWeight, sample, path);
}

int PUB_TxtFormatApplication_C::PublishCheckWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return Write(App::PrintingCheckWeighingWeight, sample, path);
}

int PUB_TxtFormatApplication_C::PublishPieceCountingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return Write(App::PrintingPieceCountingWeight, sample, path);
}

int PUB_TxtFormatApplication_C::PublishDynamicWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return Write(App::PrintingDynamicWeight, sample, path);
}

int PUB_TxtFormatApplication_C::PublishDensityWeight(const PUB_DensityResultData_ST& sample, const std::string& path) {
  std::vector<std::string> lines;
  // This builder also takes the publication target, which does not fit the pointer type of Write.
  App::PrintingDensityWeight(sample, lines, PUB_PROXY_TXT_FILE);
  return PublishTxtFile(path, lines);
}

int PUB_TxtFormatApplication_C::PublishBackWeighingWeight(const PUB_BackWeighingResultData_ST& sample,
                                                          const std::string& path) {
  return Write(App::PrintingBackWeighingWeight, sample, path);
}

int PUB_TxtFormatApplication_C::PublishBasicWeighResult(const PUB_ApplicationResultData_ST& result,
                                                        const std::string& path) {
  return Write(App::PrintingBasicWeighResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                           const std::string& path) {
  return Write(App::PrintingCheckWeighingResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishPieceCountingResult(const PUB_ApplicationResultData_ST& result,
                                                           const std::string& path) {
  return Write(App::PrintingPieceCountingResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishDynamicResult(const PUB_ApplicationResultData_ST& result,
                                                     const std::string& path) {
  return Write(App::PrintingDynamicResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishDensityResult(const PUB_ApplicationResultData_ST& result,
                                                     const std::string& path) {
  std::vector<std::string> lines;
  // The target argument must match the one in PublishDensityWeight, or samples and results would
  // be built for different outputs.
  App::PrintingDensityResult(result, lines, PUB_PROXY_TXT_FILE);
  return PublishTxtFile(path, lines);
}

int PUB_TxtFormatApplication_C::PublishFormulationResult(const PUB_FormulationResultData_ST& result,
                                                         const std::string& path) {
  return Write(App::PrintingFormulationResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishTotalingResult(const PUB_TotalingResultData_ST& result,
                                                      const std::string& path) {
  return Write(App::PrintingTotalingResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishBackWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                          const std::string& path) {
  return Write(App::PrintingBackWeighingResult, result, path);
}

int PUB_TxtFormatApplication_C::PublishDiffWeighResult(const PUB_ApplicationResultData_ST& result,
                                                       const std::string& path) {
  return Write(App::PrintingDifferentialWeighingResult, result, path);
}

}  // namespace BalanceBusiness
