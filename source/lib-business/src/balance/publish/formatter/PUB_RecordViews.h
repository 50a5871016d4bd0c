#pragma once
// The publish record as the printouts and files read it: the quality and statistics
// records their blocks take, and the parts that the record carries as plain bytes
// (steps, test points, test weights) read back as the records they are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/PUB_FormatUnion.h"

namespace BalanceBusiness {

// Quality of a published sample.
struct PUB_QualityInfo_ST {
  int32_t resultState;     // 0 OK
  int32_t levelState;      // 2 levelled
  int32_t brevoltState;    // 1 OK, 2 not OK, other values not applicable
  int32_t toleranceState;  // 0 no target, 1 on target, 2 undefined, 3 in, 4 above, 5 below
};

// Statistics of a series with its number of samples; the texts as the application
// formatted them (value, space, unit).
struct PUB_StatisticsResultData_ST {
  uint16_t count;
  char average[31];
  char sum[31];
  char minimum[31];
  char maximum[31];
  char range[31];
  char standardDeviation[31];
  char relativeStandardDeviation[31];
};

// A part of the record kept as bytes, read as the record it holds.
template <typename T, size_t N>
T PUB_RecordPart(const uint8_t (&bytes)[N]) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= N);
  T value;
  std::memcpy(static_cast<void*>(&value), bytes, sizeof value);
  return value;
}

template <typename T, size_t N>
void PUB_PutRecordPart(uint8_t (&bytes)[N], const T& value) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= N);
  std::memcpy(bytes, static_cast<const void*>(&value), sizeof value);
}

inline PUB_QualityInfo_ST PUB_SampleQuality(const PUB_SingleSample_ST& sample) {
  return PUB_QualityInfo_ST{static_cast<int32_t>(sample.resultState), static_cast<int32_t>(sample.levelState),
                            static_cast<int32_t>(sample.minimumWeightState),
                            static_cast<int32_t>(sample.toleranceState)};
}

inline PUB_StatisticsResultData_ST PUB_SeriesStatistics(uint16_t count, const PUB_StatisticsTexts_ST& texts) {
  PUB_StatisticsResultData_ST stats{};
  stats.count = count;
  std::memcpy(stats.average, texts.average, sizeof stats.average);
  std::memcpy(stats.sum, texts.sum, sizeof stats.sum);
  std::memcpy(stats.minimum, texts.minimum, sizeof stats.minimum);
  std::memcpy(stats.maximum, texts.maximum, sizeof stats.maximum);
  std::memcpy(stats.range, texts.range, sizeof stats.range);
  std::memcpy(stats.standardDeviation, texts.deviation, sizeof stats.standardDeviation);
  std::memcpy(stats.relativeStandardDeviation, texts.relativeDeviation, sizeof stats.relativeStandardDeviation);
  return stats;
}

inline APP_AppIdentificationsData_ST PUB_Identifications(const PUB_IdentificationBlock_ST& block) {
  static_assert(sizeof(APP_AppIdentificationsData_ST) == sizeof(PUB_IdentificationBlock_ST));
  APP_AppIdentificationsData_ST ids;
  std::memcpy(static_cast<void*>(&ids), &block, sizeof ids);
  return ids;
}

inline void PUB_PutIdentifications(PUB_IdentificationBlock_ST& block, const APP_AppIdentificationsData_ST& ids) {
  std::memcpy(static_cast<void*>(&block), &ids, sizeof ids);
}

// The series' sample list that travels with a result; null when none was handed over.
template <typename Sample>
const Sample* PUB_ResultSamples(const void* samples) {
  return static_cast<const Sample*>(samples);
}

// How many entries the list of a series result holds: the result number, the series'
// length. The count that leads the statistics (sampleCount) is the statistics' own:
// 0 with the statistics off, and it leaves out the excluded samples.
inline uint16_t PUB_ListedCount(const PUB_ApplicationResultData_ST& result) {
  return result.samples != nullptr ? result.resultNumber : 0;
}
// The formulation's entry list, tare entries included: as many as the component count.
inline uint16_t PUB_ListedCount(const PUB_FormulationResultData_ST& result) {
  return result.components != nullptr ? result.componentCount : 0;
}

// A text field into another, cut to fit, zero-terminated.
template <size_t N, size_t M>
void PUB_CopyText(char (&to)[N], const char (&from)[M]) {
  const void* end = std::memchr(from, 0, M);
  const size_t n = std::min(end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - from) : M, N - 1);
  std::memcpy(to, from, n);
  std::memset(to + n, 0, N - n);
}

// A stored back-weighing sample in the form the application publishes a sample in: the
// difference texts only where they are valid.
inline std::unique_ptr<PUB_BackWeighingResultData_ST> PUB_BackWeighingRecordOf(const ADP_BackWeighingSamples_ST& s) {
  auto r = std::make_unique<PUB_BackWeighingResultData_ST>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
  r->value = static_cast<uint32_t>(s.resultState);
  PUB_PutIdentifications(r->identifications, s.ids);
  r->timeStamp = s.finalWeight.done != 0 ? s.finalWeight.clock : s.initialWeight.clock;
  PUB_PutRecordPart(r->initialStep, s.initialWeight);
  PUB_PutRecordPart(r->finalStep, s.finalWeight);
  r->stepFlag = s.tareValid;
  r->block = s.tareWeight;
  r->blockValue = s.tareValue;
  PUB_CopyText(r->blockText, s.tareText);
  r->blockByte = s.tarePreset;
  r->differencePresent = s.differenceValid;
  r->differenceValue = s.difference;
  if (s.differenceValid != 0) PUB_CopyText(r->difference, s.differenceValueText);
  if (s.percent.valid != 0) PUB_CopyText(r->differencePercent, s.percent.text);
  if (s.absolutePercent.valid != 0) PUB_CopyText(r->absolutePercent, s.absolutePercent.text);
  if (s.atroMoisture.valid != 0) PUB_CopyText(r->atroAM, s.atroMoisture.text);
  if (s.atroDry.valid != 0) PUB_CopyText(r->atroAD, s.atroDry.text);
  return r;
}

// A routine test: the test point's settings of an eccentricity or repeatability test,
// its positions or weighings, and the two points of a sensitivity test.
constexpr uint8_t kPubTestEntries = 20;

inline CFG_TestPoint_Param_ST PUB_TestParameters(const PUB_RoutineTestResultData_ST& record) {
  return PUB_RecordPart<CFG_TestPoint_Param_ST>(record.weighings.parameters);
}

inline ADP_TestPoint_Result_ST PUB_TestEntry(const PUB_RoutineTestResultData_ST& record, uint8_t index) {
  return PUB_RecordPart<ADP_TestPoint_Result_ST>(record.weighings.entries[index < kPubTestEntries ? index : 0]);
}

inline ADP_TestPoint_Result_ST PUB_SensitivityPoint(const PUB_RoutineTestResultData_ST& record, bool second) {
  return PUB_RecordPart<ADP_TestPoint_Result_ST>(second ? record.sensitivity.point2 : record.sensitivity.point1);
}

static_assert(sizeof(ADP_DensityStep_ST) == sizeof(PUB_DensityResultData_ST::inAir));
static_assert(sizeof(ADP_BackWeighingStep_ST) == sizeof(PUB_BackWeighingResultData_ST::initialStep));
static_assert(sizeof(ADP_TestPoint_Result_ST) ==
              sizeof(std::declval<const PUB_RoutineTestResultData_ST&>().sensitivity.point1));
static_assert(sizeof(CFG_TestPoint_Param_ST) ==
              sizeof(std::declval<const PUB_RoutineTestResultData_ST&>().weighings.parameters));
static_assert(sizeof(CFG_Test_Weight_ST) == sizeof(PUB_AdjustmentResultData_ST::testWeights));
static_assert(sizeof(std::declval<const PUB_RoutineTestResultData_ST&>().weighings.entries) ==
              kPubTestEntries * sizeof(ADP_TestPoint_Result_ST));

// The number of a total the application wrote as "value unit" (the formulation's totals):
// the printouts and files add the unit they print themselves, so it is written once. A
// text without a blank is the number alone.
template <size_t N>
std::string PUB_TotalValue(const char (&field)[N]) {
  const std::string text(field, std::find(field, field + N, '\0'));
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::string();
  const size_t end = text.find(' ', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace BalanceBusiness
