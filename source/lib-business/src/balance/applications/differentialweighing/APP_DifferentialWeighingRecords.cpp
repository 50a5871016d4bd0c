/*
 * Turns a final weighing into its difference and percentage texts, gives a sample its starting
 * values, and checks samples and series records that were read back from storage. The functions
 * keep no state between calls; each works on the record passed by reference and changes it in
 * place. The two checks first bring the texts into bounds and then judge or correct the numbers,
 * so a caller must run them before it reads any field of a stored record.
 */
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"

#include <cmath>
#include <cstring>

#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
using APP_WeightValues::Terminate;
using APP_WeightValues::TerminateIds;

namespace {
constexpr const char* kSrc =
    "source/lib-business/src/balance/applications/differentialweighing/APP_DifferentialWeighingRecords";
// One less than the 31-byte fields, which leaves the last byte for the terminator.
constexpr size_t kTextLimit = 30;
constexpr const char* kNone = "---";

bool Finite(double value) { return std::isfinite(value); }
}  // namespace

bool APP_DifferentialPutText(char (&field)[31], const std::string& text, const char* function) {
  // Clearing the whole field leaves it empty when the text is refused, and supplies the terminator
  // that the memcpy below does not write.
  std::memset(field, 0, sizeof field);
  if (text.size() > kTextLimit) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "string is too long, iLen: %d, fun: %s",
                                 static_cast<int>(text.size()), function);
    return false;
  }
  std::memcpy(field, text.data(), text.size());
  return true;
}

void APP_DifferentialComputeFinal(ADP_DifferentialFinal_ST& final, double initial,
                                  const APP_DifferentialDiffSettings_ST& s) {
  // The comparison is true for 0 alone, so a settings byte of 2 or more is handled like the signed
  // setting.
  const APP_DifferenceForms_ST forms =
      APP_ComputeDifferenceForms(initial, final.step.value, s.differenceValue == APP_DIFFERENTIAL_DIFF_UNSIGNED,
                                 s.unitMask, s.weightDecimals, s.percentDecimals);
  final.differenceComputed = 1;
  final.differenceValue = forms.difference;
  final.differenceRange = s.range;
  (void)APP_DifferentialPutText(final.difference, forms.differenceNumber + " " + s.unitText, "saveFinalSample");
  // The entries stand in the index order of forms.selected and forms.percentNumbers. Moving one
  // would put a number into another form's field.
  struct Form {
    uint8_t& present;
    char (&text)[31];
  } const entries[4] = {{final.differencePercentPresent, final.differencePercent},
                        {final.absolutePercentPresent, final.absolutePercent},
                        {final.atroMoisturePresent, final.atroMoisture},
                        {final.atroDryPresent, final.atroDry}};
  for (int i = 0; i < 4; ++i) {
    entries[i].present = 0;
    std::memset(entries[i].text, 0, sizeof entries[i].text);
    if (!forms.selected[i]) continue;
    // The form counts as present when its text fitted, so 12.34 gives "12.34 %" and 1, while an
    // overlong text gives an empty field and 0.
    entries[i].present =
        APP_DifferentialPutText(entries[i].text, forms.percentNumbers[i] + " %", "saveFinalSample") ? 1 : 0;
  }
}

void APP_DifferentialClearSample(ADP_DifferentialWeighingSample_ST& sample, uint16_t number, uint8_t backWeighings,
                                 bool containerOn) {
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  sample.number = number;
  sample.finalCount = backWeighings;
  // Rounds count from 1. The caller has to pass 1 to 3 back-weighings, because
  // APP_DifferentialCheckSample refuses a record outside that range.
  sample.round = 1;
  sample.spillCorrection = 2;
  APP_WeightValues::PutText(sample.lastWeightText, kNone);
  APP_WeightValues::PutText(sample.differenceText, kNone);
  APP_WeightValues::PutText(sample.finalText, kNone);
  sample.progress = containerOn ? 0 : 1;
}

bool APP_DifferentialCheckSample(ADP_DifferentialWeighingSample_ST& s, uint16_t number) {
  TerminateIds(s.ids);
  Terminate(s.sampleId);
  Terminate(s.lastWeightText);
  Terminate(s.tareText);
  Terminate(s.differenceText);
  Terminate(s.finalText);
  Terminate(s.initial.text);
  // A NaN would pass through later arithmetic unnoticed, so each stored double is tested by
  // itself.
  bool finite = Finite(s.initial.value) && Finite(s.tareValue) && Finite(s.statisticDifference);
  for (auto& f : s.finals) {
    Terminate(f.step.text);
    Terminate(f.difference);
    Terminate(f.differencePercent);
    Terminate(f.absolutePercent);
    Terminate(f.atroMoisture);
    Terminate(f.atroDry);
    finite = finite && Finite(f.step.value) && Finite(f.differenceValue);
  }
  // The round and the progress are bounded by the sample's own count: with finalCount 2 the round
  // may be 1 or 2 and the progress 0 to 3.
  const bool usable = s.number == number && s.state >= 0 && s.state <= kDifferentialLastSampleState &&
                      s.finalCount >= 1 && s.finalCount <= kDifferentialMaxRounds && s.round >= 1 &&
                      s.round <= s.finalCount && s.progress >= 0 && s.progress <= s.finalCount + 1 &&
                      s.spillCorrection >= 0 && s.spillCorrection <= 2 && finite;
  if (!usable)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "stored sample %d is not usable (number %d, state %d, rounds %d/%d, progress %d)",
                                 static_cast<int>(number), static_cast<int>(s.number), static_cast<int>(s.state),
                                 static_cast<int>(s.round), static_cast<int>(s.finalCount),
                                 static_cast<int>(s.progress));
  return usable;
}

bool APP_DifferentialCheckBackup(APP_DifferentialBackupRecord_ST& record) {
  TerminateIds(record.ids);
  if (record.stored == 0) return false;
  // A count of 201 becomes 0, not 200: a damaged count says nothing about how many samples exist.
  if (record.count > kDifferentialMaxSamples) record.count = 0;
  if (record.state != 1 && record.state != 2) record.state = 1;
  if (record.notification > ADP_DIFFERENTIAL_NOTIFY_ROUND2) record.notification = ADP_DIFFERENTIAL_NOTIFY_NONE;
  return true;
}

uint32_t APP_DifferentialProgressShown(const ADP_DifferentialWeighingSample_ST& s) {
  constexpr int32_t kRemoveSample = 10;
  constexpr int32_t kCheckResult = 29;
  switch (s.progress) {
    case 0:
      return s.containerTare;
    case 1:
      return s.state < kRemoveSample ? 1 : 2;
    default:
      // Progress 2 is shown as 3, but as 2 while the state is 29.
      return static_cast<uint32_t>(s.state == kCheckResult ? s.progress : s.progress + 1);
  }
}

}  // namespace BalanceBusiness
