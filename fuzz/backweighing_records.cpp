// Arbitrary bytes as the stored back-weighing records read back after a restart: the
// process record is refused unless it names a state of the application, its count stays
// within the series and its texts are terminated; a paused sample's texts all end
// within their fields, and its differences computed again stay within their fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietLog.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"

using namespace BalanceBusiness;

namespace {

template <typename T>
size_t Take(T& record, const uint8_t* data, size_t size) {
  const size_t n = size < sizeof record ? size : sizeof record;
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  std::memcpy(static_cast<void*>(&record), data, n);
  return n;
}

template <size_t N>
void MustEnd(const char (&text)[N]) {
  if (std::memchr(text, 0, N) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 2) return 0;
  static APP_BackWeighingProcessRecord_ST record;
  const size_t used = Take(record, input, size);
  if (APP_BackWeighingCheckProcessRecord(record)) {
    if (record.state > 23 || record.count > 999) std::abort();
    for (const auto& e : record.ids.entries) {
      MustEnd(e.label);
      MustEnd(e.value);
    }
  }
  static ADP_BackWeighingSamples_ST sample;
  (void)Take(sample, input + used / 2, size - used / 2);
  APP_BackWeighingTerminateTexts(sample);
  MustEnd(sample.tareText);
  MustEnd(sample.differenceText);
  MustEnd(sample.initialWeight.text);
  APP_BackWeighingDiffSettings_ST settings;
  settings.differenceValue = input[0] & 1;
  settings.unitMask = input[1];
  settings.percentDecimals = input[0] % 16;
  settings.weightDecimals = (input[0] >> 4) % 16;
  settings.unitText = "g";
  APP_BackWeighingComputeDifferences(sample, settings);
  for (const auto* entry : {&sample.percent, &sample.absolutePercent, &sample.atroMoisture, &sample.atroDry})
    MustEnd(entry->text);
  MustEnd(sample.differenceValueText);
  return 0;
}
