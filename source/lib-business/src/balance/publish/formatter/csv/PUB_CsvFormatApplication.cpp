/*
 * Builds the CSV rows of basic weighing, for a single sample or a whole result, and converts
 * stored sample entries between their byte layout and the record. A result row is a head, built
 * once, plus a tail built per sample; samples come from the list in the result or, without one,
 * one at a time through ReadStoredSample. The builders read the formatter's shared configuration
 * as it stands, so the publish methods refresh it first. The writers check for a title row before
 * they open the file, then leave buffering and error tracking to PUB_CsvFile_C.
 */
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "balance/publish/formatter/csv/PUB_CsvFile.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/csv/PUB_CsvFormatApplication";
constexpr uint32_t kBasicWeighing = 0;
constexpr uint16_t kSeriesState = 51400;
constexpr uint16_t kSampleArray = 51500;
constexpr size_t kTargetTolerances = 152;

// Byte positions in a stored sample entry.
constexpr size_t kEntryIds = 96;
// These offsets describe data already in storage, so moving one makes existing entries decode
// wrongly. They are not in ascending order, and some are odd, such as 4589, which is why fields
// are copied bytewise.
constexpr size_t kEntryResultState = 4552;
constexpr size_t kEntryClock = 4684;
constexpr size_t kEntryLevelState = 4692;
constexpr size_t kEntryBrevoltState = 4700;
constexpr size_t kEntryToleranceState = 4704;
constexpr size_t kEntryNetFlag = 4589;     // totaling
constexpr size_t kEntryDifference = 4784;  // check weighing
constexpr size_t kEntryDifferenceUnit = 4799;
constexpr size_t kEntryReference = 4816;  // piece counting: the reference at capture
constexpr size_t kEntryPieceWeight = kEntryReference + 9;
constexpr size_t kEntryNetValue = 4856;  // totaling
// Catches at compile time a record field that grows into its neighbour. The last field ends
// exactly at the entry size: 4856 + 8 = 4864.
static_assert(kEntryIds + sizeof(APP_AppIdentificationsData_ST) <= kEntryResultState &&
              kEntryToleranceState + 4 <= kEntryDifference &&
              kEntryDifferenceUnit + sizeof(ADP_ApplicationSamples_ST::differenceUnit) <= kEntryReference &&
              kEntryPieceWeight + sizeof(ADP_ApplicationSamples_ST::averagePieceWeight) <= kEntryNetValue &&
              kEntryNetValue + 8 <= PUB_CsvFormatApplication_C::kStoredSampleSize);

using F = PUB_CsvFormatter_C;

using CsvFile = PUB_CsvFile_C;

// Copied out because the settings are a plain byte array with no alignment promise for the record;
// the caller gets its own copy.
APP_TargetTolerancesData_ST TargetRecord() {
  APP_TargetTolerancesData_ST record;
  std::memcpy(&record, F::State().m_appSettingData.bytes + kTargetTolerances, sizeof record);
  return record;
}

// The width written is that of the field's type, so changing the type of a record field also
// changes the stored layout.
template <typename T>
void Put(uint8_t* entry, size_t at, const T& value) {
  std::memcpy(entry + at, &value, sizeof value);
}
template <typename T>
void Get(const uint8_t* entry, size_t at, T& value) {
  std::memcpy(&value, entry + at, sizeof value);
}

}  // namespace

// The order of the calls is the order of the columns, and title and value pass through the same
// calls so that they stay aligned. Both texts are appended to, so the caller starts with empty
// ones.
void PUB_CsvFormatApplication_C::BuildBasicWeighingSampleRows(const PUB_SingleSample_ST& sample, std::string& title,
                                                              std::string& value) {
  F::FormatHeader(title, value, kBasicWeighing);
  F::FormatWeighingProfile(title, value);
  F::FormatLastAdjustment(title, value);
  F::FormatLastTest(title, value);
  F::FormatTargetTolerance(title, value, TargetRecord());
  F::FormatSampleIdentification(title, value, PUB_Identifications(sample.identifications));
  F::FormatSampleQualityInformation(title, value, PUB_SampleQuality(sample));
  F::FormatSampleResultInformation(title, value, sample.weight, sample.timeStamp);
  title += '\r';
  value += '\r';
}

// Leaves the row open, without an end mark; BuildBasicWeighingResultTail has to follow on the same
// two strings.
void PUB_CsvFormatApplication_C::BuildBasicWeighingResultHead(std::string& title, std::string& value) {
  F::FormatHeader(title, value, kBasicWeighing);
  F::FormatWeighingProfile(title, value);
  F::FormatLastAdjustment(title, value);
  F::FormatLastTest(title, value);
  F::FormatTargetTolerance(title, value, TargetRecord());
}

// Completes a row begun by the head and ends it. The series identifications come from the result,
// while all else here comes from the sample.
void PUB_CsvFormatApplication_C::BuildBasicWeighingResultTail(const ADP_ApplicationSamples_ST& sample,
                                                              const PUB_SeriesIdentifications_ST& series,
                                                              std::string& title, std::string& value) {
  F::FormatSeriesSampleIdentification(title, value, sample.ids, &series);
  F::FormatResultQualityInformation(title, value, sample);
  F::FormatSampleResultInformation(title, value, sample.weight, sample.clock);
  title += '\r';
  value += '\r';
}

int PUB_CsvFormatApplication_C::WriteSampleRows(const std::string& title, const std::string& value,
                                                const std::string& path) {
  // Both texts are converted before the file is opened; an unused title costs only the conversion.
  const std::string titleBytes = F::ToUcs2Bytes(title);
  const std::string valueBytes = F::ToUcs2Bytes(value);
  // Has to precede the open, which would create a missing file.
  const bool hasTitle = F::isIncludeTitle(path);
  CsvFile file(path);
  if (!file.IsOpen()) {
    PUB_CsvFile_C::WarnNotOpen(path);
    return 0;
  }
  if (!hasTitle) file.Append(titleBytes);
  file.Append(valueBytes);
  return file.Finish();
}

int PUB_CsvFormatApplication_C::PublishBasicWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  // The builder reads the configuration without refreshing it, so this call has to stay ahead of
  // it.
  F::UpdateApplicationConfigData();
  std::string title;
  std::string value;
  BuildBasicWeighingSampleRows(sample, title, value);
  return WriteSampleRows(title, value, path);
}

// Clears the whole record first, so members that the entry layout does not carry read as zero
// instead of old content. The entry has to hold kStoredSampleSize bytes.
void PUB_CsvFormatApplication_C::DecodeStoredSample(const uint8_t* entry, ADP_ApplicationSamples_ST& sample) {
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  Get(entry, 0, sample.weight);
  Get(entry, kEntryIds, sample.ids);
  Get(entry, kEntryResultState, sample.resultState);
  Get(entry, kEntryClock, sample.clock);
  Get(entry, kEntryLevelState, sample.levelState);
  Get(entry, kEntryBrevoltState, sample.brevoltState);
  Get(entry, kEntryToleranceState, sample.toleranceState);
  Get(entry, kEntryNetFlag, sample.netFlag);
  Get(entry, kEntryDifference, sample.differenceToTarget);
  Get(entry, kEntryDifferenceUnit, sample.differenceUnit);
  Get(entry, kEntryReference, sample.referencePieces);
  Get(entry, kEntryPieceWeight, sample.averagePieceWeight);
  Get(entry, kEntryNetValue, sample.netValue);
}

// The counterpart of DecodeStoredSample: both have to list the same fields at the same offsets, or
// a value is lost on the way through storage. The buffer needs kStoredSampleSize bytes, and the
// gaps between fields are written as zero.
void PUB_CsvFormatApplication_C::EncodeStoredSample(const ADP_ApplicationSamples_ST& sample, uint8_t* entry) {
  std::memset(entry, 0, kStoredSampleSize);
  Put(entry, 0, sample.weight);
  Put(entry, kEntryIds, sample.ids);
  Put(entry, kEntryResultState, sample.resultState);
  Put(entry, kEntryClock, sample.clock);
  Put(entry, kEntryLevelState, sample.levelState);
  Put(entry, kEntryBrevoltState, sample.brevoltState);
  Put(entry, kEntryToleranceState, sample.toleranceState);
  Put(entry, kEntryNetFlag, sample.netFlag);
  Put(entry, kEntryDifference, sample.differenceToTarget);
  Put(entry, kEntryDifferenceUnit, sample.differenceUnit);
  Put(entry, kEntryReference, sample.referencePieces);
  Put(entry, kEntryPieceWeight, sample.averagePieceWeight);
  Put(entry, kEntryNetValue, sample.netValue);
}

// Fixes the array to that of basic weighing; other applications pass their own to the overload.
bool PUB_CsvFormatApplication_C::ReadStoredSample(uint16_t index, ADP_ApplicationSamples_ST& sample) {
  return ReadStoredSample(kSampleArray, index, sample);
}

bool PUB_CsvFormatApplication_C::ReadStoredSample(uint16_t array, uint16_t index, ADP_ApplicationSamples_ST& sample) {
  // A refused read would leave the previous sample in the buffer: cleared each time,
  // and the caller stops at the first refusal.
  auto entry = std::make_unique<uint8_t[]>(kStoredSampleSize);
  std::memset(entry.get(), 0, kStoredSampleSize);
  // Asks for one entry and accepts only a count of exactly 1. On refusal the method returns before
  // decoding, so the caller's sample keeps its former content.
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(array, entry.get(), index, 1) != 1) return false;
  DecodeStoredSample(entry.get(), sample);
  return true;
}

// Follows the same steps as PUB_CsvFile_C::WriteSeries, but takes list and identifications
// straight from the result. A change to the handling of empty or unreadable series concerns both.
int PUB_CsvFormatApplication_C::PublishBasicWeighResult(const PUB_ApplicationResultData_ST& result,
                                                        const std::string& path) {
  const bool hasTitle = F::isIncludeTitle(path);
  CsvFile file(path);
  if (!file.IsOpen()) {
    PUB_CsvFile_C::WarnNotOpen(path);
    return 0;
  }
  F::UpdateApplicationConfigData();
  // The copy of the series published with the result; without one, the stored series.
  uint16_t count = 0;
  if (result.samples != nullptr) {
    // Caps the count at 999, so a list of 1200 samples gives 999 rows.
    count = std::min(PUB_ListedCount(result), kMaxSamples);
  } else {
    auto state = std::make_unique<BALTypes>();
    uint32_t len = 0;
    // A failed read or a zero in byte 0 leaves count at 0, which leads to the title-only case
    // below. Otherwise the count is taken from the two bytes at offset 2 and capped the same way.
    if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kSeriesState, *state, len) && state->bytes[0] != 0) {
      std::memcpy(&count, state->bytes + 2, sizeof count);
      count = std::min(count, kMaxSamples);
    }
  }
  // The header, profile, history and target cells are the same for every sample of
  // one result: read once, not once per row (the histories are files).
  std::string headTitle;
  std::string headValue;
  // Has to run after the refresh, since the header and target cells depend on the configuration.
  BuildBasicWeighingResultHead(headTitle, headValue);
  // One heap record is reused for each stored sample, so memory use does not grow with the series.
  auto stored = std::make_unique<ADP_ApplicationSamples_ST>();
  bool wroteRow = false;
  for (uint16_t i = 0; i < count; ++i) {
    const ADP_ApplicationSamples_ST* sample = nullptr;
    if (result.samples != nullptr) {
      // The list is untyped in the result, so the element type named here has to be the one the
      // publisher stored; the index steps by its size.
      sample = &PUB_ResultSamples<ADP_ApplicationSamples_ST>(result.samples)[i];
    } else if (ReadStoredSample(i, *stored)) {
      sample = stored.get();
    } else {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "stored sample %d of the series not readable", static_cast<int>(i));
      // Ends the series at the first unreadable entry instead of skipping it, so the rows written
      // are an unbroken run from sample 0.
      break;
    }
    // Each row starts from fresh copies, because the tail appends and would otherwise pile one
    // sample's cells onto the next.
    std::string title = headTitle;
    std::string value = headValue;
    BuildBasicWeighingResultTail(*sample, result.series, title, value);
    if (i == 0 && !hasTitle) file.Append(F::ToUcs2Bytes(title));
    file.Append(F::ToUcs2Bytes(value));
    wroteRow = true;
  }
  // Tests whether a row was written rather than count, so a refused first read also leaves a file
  // with its titles. A file that already has a title row gets nothing.
  if (!wroteRow && !hasTitle) {
    // No sample: the title row alone, from an empty sample.
    std::memset(static_cast<void*>(stored.get()), 0, sizeof *stored);
    std::string title = headTitle;
    std::string value = headValue;
    BuildBasicWeighingResultTail(*stored, result.series, title, value);
    // Only the title is appended; the value text built from the zeroed sample is discarded.
    file.Append(F::ToUcs2Bytes(title));
  }
  // Rows may still be waiting in the buffer, so success is known only once this call has flushed,
  // synced and closed the file.
  return file.Finish();
}

}  // namespace BalanceBusiness
