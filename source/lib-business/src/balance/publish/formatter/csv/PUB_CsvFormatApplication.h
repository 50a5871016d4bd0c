#pragma once
// The CSV writers of the weighing applications: each appends the rows of one published
// sample or result to the export file at the given path, with a title row only when
// the file has none, and returns non-zero when everything reached the file, 0 when the
// file could not be opened or a write, flush or close failed.

#include <string>

#include "balance/publish/formatter/PUB_RecordViews.h"

namespace BalanceBusiness {

class PUB_CsvFormatApplication_C {
 public:
  static int PublishBasicWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishBasicWeighResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishPieceCountingSample(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishPieceCountingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishCheckWeighingSample(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  static int PublishDynamicWeight(const PUB_SingleSample_ST& sample, const std::string& path);
  static int PublishDynamicResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  // Recounts the series from its samples: the record's count and total are not used.
  static int PublishTotalingResult(const PUB_TotalingResultData_ST& result, const std::string& path);

  static int PublishDensitySample(const PUB_DensityResultData_ST& sample, const std::string& path);
  // The density samples published with the result, else the stored series (user data
  // 51403, 51503).
  static int PublishDensityResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  // The strip printer's degree token: 0x1D and "C". The CSV rows write "°C".
  static std::string DensityGetDegreeToken();
  // Differential weighing: one row per sample of the list published with the result,
  // four weighing slots each.
  static int PublishDiffWeighResult(const PUB_ApplicationResultData_ST& result, const std::string& path);
  // The components published with the result, else the stored formulation series (user
  // data 51404, 51504): one row per component with the running tare and totals; tares
  // write no row.
  static int PublishFormulationResult(const PUB_FormulationResultData_ST& result, const std::string& path);
  // Back weighing: one sample's row, and one row per sample of the list published with
  // the result, else of the stored series (user data 51406, 51506).
  static int PublishBackWeight(const PUB_BackWeighingResultData_ST& sample, const std::string& path);
  static int PublishBackResult(const PUB_ApplicationResultData_ST& result, const std::string& path);

  // The rows of a basic weighing sample from this thread's copies as they stand,
  // without a refresh.
  static void BuildBasicWeighingSampleRows(const PUB_SingleSample_ST& sample, std::string& title, std::string& value);
  // The cells of a result row before the sample's own (header to target), and the
  // sample's own; the head is built once per result.
  static void BuildBasicWeighingResultHead(std::string& title, std::string& value);
  static void BuildBasicWeighingResultTail(const ADP_ApplicationSamples_ST& sample,
                                           const PUB_SeriesIdentifications_ST& series, std::string& title,
                                           std::string& value);
  // Appends the converted rows of one sample (the title row only when asked), from
  // this thread's copies as they stand.
  static int WriteSampleRows(const std::string& title, const std::string& value, const std::string& path);

  // The stored basic weighing sample i (user data 51500) into a cleared record; false
  // when the store refuses the read.
  static bool ReadStoredSample(uint16_t index, ADP_ApplicationSamples_ST& sample);
  // The same from another application's sample array.
  static bool ReadStoredSample(uint16_t array, uint16_t index, ADP_ApplicationSamples_ST& sample);
  // The byte layout of a stored sample entry.
  static constexpr size_t kStoredSampleSize = 4864;
  static void DecodeStoredSample(const uint8_t* entry, ADP_ApplicationSamples_ST& sample);
  static void EncodeStoredSample(const ADP_ApplicationSamples_ST& sample, uint8_t* entry);
  static constexpr uint16_t kMaxSamples = 999;

  // The byte layout of a stored density sample entry, and its read (false when the
  // store refuses it).
  static constexpr size_t kStoredDensitySize = 5208;
  static void DecodeStoredDensitySample(const uint8_t* entry, ADP_DensitySamples_ST& sample);
  static void EncodeStoredDensitySample(const ADP_DensitySamples_ST& sample, uint8_t* entry);
  static bool ReadStoredDensitySample(uint16_t index, ADP_DensitySamples_ST& sample);
  // The same for a stored formulation sample.
  static constexpr size_t kStoredFormulationSize = 4712;
  static void DecodeStoredFormulationSample(const uint8_t* entry, ADP_FormulationSamples_ST& sample);
  static void EncodeStoredFormulationSample(const ADP_FormulationSamples_ST& sample, uint8_t* entry);
  static bool ReadStoredFormulationSample(uint16_t index, ADP_FormulationSamples_ST& sample);
};

}  // namespace BalanceBusiness
