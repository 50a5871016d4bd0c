// Arbitrary bytes as the application settings, the report items, a published sample
// and a stored sample entry through the column groups of the piece counting, check
// weighing and totaling rows: any target or tolerance value (not a number, beyond 32
// bits), any tolerance state and text; every row ends with the delimiter and one
// carriage-return unit and holds no zero unit.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"

using namespace BalanceBusiness;

namespace {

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

size_t Take(void* to, size_t size, const uint8_t* data, size_t left) {
  const size_t n = left < size ? left : size;
  std::memset(to, 0, size);
  std::memcpy(to, data, n);
  return n;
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
  const size_t items[] = {PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON,     PUB_REPORT_ZRT_STATE_ON,
                          PUB_REPORT_LEVEL_STATE_ON,  PUB_REPORT_BREVOLT_STATE_ON,    PUB_REPORT_RESULT_DATE_TIME_ON,
                          PUB_REPORT_INFO_WEIGHT_ON,  PUB_REPORT_TARE_GROSS_WEIGHT_ON};
  for (size_t i = 0; i < sizeof items / sizeof items[0]; ++i) state.m_reportData.bytes[items[i]] = (input[1] >> i) & 1;
  std::memset(state.m_presetTareData.bytes, 0, 8);
  state.m_presetTareData.bytes[0] = input[2] & 1;
  size_t at = 3;
  // The settings record up to the piece-counting reference unit (main unit included).
  at += Take(state.m_appSettingData.bytes, 264, input + at, size - at);
  static PUB_SingleSample_ST sample;
  at += Take(&sample, sizeof sample, input + at, size - at);
  auto entry = std::make_unique<uint8_t[]>(PUB_CsvFormatApplication_C::kStoredSampleSize);
  at += Take(entry.get(), PUB_CsvFormatApplication_C::kStoredSampleSize, input + at, size - at);
  static ADP_ApplicationSamples_ST stored;
  PUB_CsvFormatApplication_C::DecodeStoredSample(entry.get(), stored);
  APP_TargetTolerancesData_ST target;
  std::memcpy(&target, state.m_appSettingData.bytes + 152, sizeof target);
  // Flags are bools: a stored byte other than 0 or 1 is not one.
  for (bool* flag :
       {&target.targetWeightOn, &target.toleranceSymmetric, &target.toleranceInPercent, &target.toleranceUpperOn,
        &target.toleranceUpperInPercent, &target.toleranceLowOn, &target.toleranceLowInPercent}) {
    uint8_t byte = 0;
    std::memcpy(&byte, flag, 1);
    *flag = (byte & 1) != 0;
  }

  for (int group = 0; group < 6; ++group) {
    std::string title;
    std::string value;
    PUB_CsvFormatter_C::AppendCell(title, value, "Application", "Counting");
    switch (group) {
      case 0:
        PUB_CsvFormatter_C::FormatPieceCountingTargetTolerance(title, value, target);
        break;
      case 1:
        PUB_CsvFormatter_C::FormatCheckWeighingTargetTolerance(title, value, target);
        break;
      case 2:
        PUB_CsvFormatter_C::FormatCheckWeighingSampleQualityInformation(title, value, sample);
        break;
      case 3:
        PUB_CsvFormatter_C::FormatCheckWeighingResultQualityInformation(title, value, stored);
        break;
      case 4:
        PUB_CsvFormatter_C::FormatTotalingSampleResultInformation(title, value, stored);
        break;
      default:
        PUB_CsvFormatter_C::FormatPieceCountingSampleResultInformation(title, value, stored.weight, stored.clock);
        break;
    }
    title += '\r';
    value += '\r';
    if (!WellEnded(PUB_CsvFormatter_C::ToUcs2Bytes(title), delimiter)) __builtin_trap();
    if (!WellEnded(PUB_CsvFormatter_C::ToUcs2Bytes(value), delimiter)) __builtin_trap();
  }
  return 0;
}
