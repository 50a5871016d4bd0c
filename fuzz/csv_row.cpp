// Arbitrary bytes as identification records, series identifications, a report title
// and quality states through the CSV column groups and the two-byte conversion: every
// row ends with the delimiter and one carriage-return unit and holds no zero unit. The
// text pairs of density (volume, density: any bytes, a field with no terminator) are
// cut at blanks into pieces that lie within the field and hold no blank, as are the
// difference texts of differential and back weighing; a stored density and formulation
// entry and the weighings of back weighing go through their groups.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"

using namespace BalanceBusiness;

namespace {

// The row as code units; false when it is not whole units, holds a zero unit or does
// not end with the delimiter and one CR.
bool WellEnded(const std::string& bytes, char16_t delimiter) {
  if (bytes.size() % 2 != 0 || bytes.size() < 4) return false;
  const size_t n = bytes.size() / 2;
  auto unit = [&](size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (size_t i = 0; i < n; ++i)
    if (unit(i) == 0) return false;
  return unit(n - 1) == u'\r' && unit(n - 2) == delimiter;
}

template <typename T>
size_t Take(T& record, const uint8_t* data, size_t size) {
  const size_t n = size < sizeof record ? size : sizeof record;
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  std::memcpy(static_cast<void*>(&record), data, n);
  return n;
}

// Each piece of the field is a run of it without blanks.
void CheckPieces(const char* field, size_t size) {
  const std::string whole(field, size);
  for (size_t n = 0; n < 3; ++n) {
    const std::string piece = PUB_CsvFormatter_C::TextPiece(field, size, n);
    if (piece.find(' ') != std::string::npos || piece.find('\0') != std::string::npos) __builtin_trap();
    if (!piece.empty() && whole.find(piece) == std::string::npos) __builtin_trap();
  }
}

void CheckRows(std::string title, std::string value, char16_t delimiter) {
  title += '\r';
  value += '\r';
  if (!WellEnded(PUB_CsvFormatter_C::ToUcs2Bytes(title), delimiter)) __builtin_trap();
  if (!WellEnded(PUB_CsvFormatter_C::ToUcs2Bytes(value), delimiter)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 3) return 0;
  PUB_CsvFormatState_ST& state = PUB_CsvFormatter_C::State();
  state.m_delimiterStr = PUB_CsvFormatter_C::DelimiterOf(input[0] % 8);
  const char16_t delimiter = static_cast<char16_t>(state.m_delimiterStr[0]);
  std::memset(state.m_reportData.bytes, 0, sizeof state.m_reportData.bytes);
  // The header title and the quality items from the second byte.
  const size_t items[] = {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_RESULT_STATE_ON,  PUB_REPORT_ZRT_STATE_ON,
                          PUB_REPORT_LEVEL_STATE_ON,  PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_TOLERANCE_STATE_ON};
  for (size_t i = 0; i < sizeof items / sizeof items[0]; ++i) state.m_reportData.bytes[items[i]] = (input[1] >> i) & 1;
  std::memset(state.m_appSettingData.bytes, 0, 256);
  state.m_appSettingData.bytes[143] = input[2] & 1;  // measurement series
  size_t at = 3;

  const size_t titleLength = size - at < 96 ? size - at : 96;
  std::memcpy(state.m_reportData.bytes, input + at, titleLength);
  at += titleLength;
  static APP_AppIdentificationsData_ST ids;
  static PUB_SeriesIdentifications_ST series;
  static ADP_ApplicationSamples_ST stored;
  PUB_QualityInfo_ST quality{};
  at += Take(ids, input + at, size - at);
  at += Take(series, input + at, size - at);
  at += Take(quality, input + at, size - at);
  std::memset(static_cast<void*>(&stored), 0, sizeof stored);
  stored.ids = ids;
  stored.resultState = quality.resultState;
  stored.levelState = quality.levelState;
  stored.brevoltState = quality.brevoltState;
  stored.toleranceState = quality.toleranceState;

  for (int kind = 0; kind < 2; ++kind) {
    std::string title;
    std::string value;
    if (state.m_reportData.bytes[PUB_REPORT_HEADER_TITLE_ON] != 0)
      PUB_CsvFormatter_C::AppendCell(title, value, "Application", PUB_CsvFormatter_C::GetAppliactionTitle(0));
    if (kind == 0) {
      PUB_CsvFormatter_C::FormatSampleIdentification(title, value, ids);
      PUB_CsvFormatter_C::FormatSampleQualityInformation(title, value, quality);
    } else {
      PUB_CsvFormatter_C::FormatSeriesSampleIdentification(title, value, ids, &series);
      PUB_CsvFormatter_C::FormatResultQualityInformation(title, value, stored);
    }
    title += '\r';
    value += '\r';
    if (!WellEnded(PUB_CsvFormatter_C::ToUcs2Bytes(title), delimiter)) __builtin_trap();
    if (!WellEnded(PUB_CsvFormatter_C::ToUcs2Bytes(value), delimiter)) __builtin_trap();
  }

  // Density and formulation, with the measurement items on.
  state.m_reportData.bytes[PUB_REPORT_MEASUREMENT_DETAILS_ON] = 1;
  state.m_reportData.bytes[PUB_REPORT_RESULT_DATE_TIME_ON] = 1;
  static PUB_DensityResultData_ST density;
  at += Take(density, input + at, size - at);
  CheckPieces(density.volume, sizeof density.volume);
  CheckPieces(density.density, sizeof density.density);
  static uint8_t entry[PUB_CsvFormatApplication_C::kStoredDensitySize];
  at += Take(entry, input + at, size - at);
  static ADP_DensitySamples_ST storedDensity;
  PUB_CsvFormatApplication_C::DecodeStoredDensitySample(entry, storedDensity);
  CheckPieces(storedDensity.volume, sizeof storedDensity.volume);
  CheckPieces(storedDensity.density, sizeof storedDensity.density);
  static ADP_FormulationSamples_ST component;
  PUB_CsvFormatApplication_C::DecodeStoredFormulationSample(entry, component);
  for (int kind = 0; kind < 3; ++kind) {
    std::string title;
    std::string value;
    PUB_CsvFormatter_C::AppendCell(title, value, "Application", PUB_CsvFormatter_C::GetAppliactionTitle(7));
    if (kind == 0) {
      PUB_CsvFormatter_C::FormatDensitySampleQualityInformation(title, value, density);
      PUB_CsvFormatter_C::FormatDensitySampleResultInformation(title, value, density);
    } else if (kind == 1) {
      PUB_CsvFormatter_C::FormatDensityResultQualityInformation(title, value, storedDensity);
      PUB_CsvFormatter_C::FormatDensityResultInformation(title, value, storedDensity);
    } else {
      PUB_CsvFormatter_C::FormatFormulationResultQualityInformation(title, value, component);
      PUB_CsvFormatter_C::FormatFormulationSampleResultInformation(title, value, component);
    }
    CheckRows(title, value, delimiter);
  }

  // Differential and back weighing: the difference texts of a final weighing and of a
  // published back-weighing sample (each a field without a terminator at worst), and
  // the quality and missing-weighing columns of their weighings.
  static ADP_DifferentialFinal_ST final;
  at += Take(final, input + at, size - at);
  for (const char* text :
       {final.difference, final.differencePercent, final.absolutePercent, final.atroMoisture, final.atroDry})
    CheckPieces(text, sizeof final.difference);
  static PUB_BackWeighingResultData_ST back;
  at += Take(back, input + at, size - at);
  CheckPieces(back.difference, sizeof back.difference);
  CheckPieces(back.differencePercent, sizeof back.differencePercent);
  CheckPieces(back.absolutePercent, sizeof back.absolutePercent);
  CheckPieces(back.atroAM, sizeof back.atroAM);
  CheckPieces(back.atroAD, sizeof back.atroAD);
  state.m_reportData.bytes[PUB_REPORT_TARE_GROSS_WEIGHT_ON] = 1;
  for (int kind = 0; kind < 2; ++kind) {
    std::string title;
    std::string value;
    PUB_CsvFormatter_C::AppendCell(title, value, "Application", PUB_CsvFormatter_C::GetAppliactionTitle(26));
    if (kind == 0) {
      PUB_CsvFormatter_C::FormatDiffWeighingResultQualityInformation(title, value, final.step);
    } else {
      PUB_CsvFormatter_C::FormatBackWeighingInitialSampleQualityInformation(title, value, back);
      PUB_CsvFormatter_C::FormatBackWeighingFinalSampleQualityInformation(title, value, back);
    }
    PUB_CsvFormatter_C::FormatBackWeighingInValidSampleResultInformation(title, value, back.block, back.stepFlag != 0);
    CheckRows(title, value, delimiter);
  }
  return 0;
}
