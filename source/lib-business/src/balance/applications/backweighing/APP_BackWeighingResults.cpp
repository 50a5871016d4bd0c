#include "balance/applications/backweighing/APP_BackWeighingResults.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/backweighing/APP_BackWeighingResults";
constexpr const char* kNone = "--- %";
constexpr size_t kTextLimit = 30;

void PutNone(ADP_BackWeighingPercent_ST& entry) {
  std::memset(entry.text, 0, sizeof entry.text);
  std::memcpy(entry.text, kNone, std::strlen(kNone));
  entry.valid = 1;
}

void PutPercent(ADP_BackWeighingPercent_ST& entry, double value, int32_t decimals) {
  entry.valid =
      APP_BackWeighingPutText(entry.text, APP_BackWeighingFixed(value, decimals), "%", "saveSampleResult", __LINE__)
          ? 1
          : 0;
}
}  // namespace

std::string APP_BackWeighingFixed(double value, int32_t decimals) {
  if (!std::isfinite(value)) value = 0;
  if (decimals < 0) decimals = 0;
  if (decimals > 12) decimals = 12;
  char text[400] = {};
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value);
  // A value that rounds to zero shows without its sign.
  if (text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1))
    std::memmove(text, text + 1, sizeof text - 1);
  return text;
}

bool APP_BackWeighingPutText(char (&field)[31], const std::string& value, const std::string& unit, const char* function,
                             int line) {
  std::memset(field, 0, sizeof field);
  const std::string text = value + " " + unit;
  if (text.size() > kTextLimit) {
    Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN,
                                 "fun: %s, line: %d, string is too long, iLen: %d", function, line,
                                 static_cast<int>(text.size()));
    return false;
  }
  std::memcpy(field, text.data(), text.size());
  return true;
}

void APP_BackWeighingClearDifferences(ADP_BackWeighingSamples_ST& sample) {
  sample.differenceValid = 0;
  sample.percent.valid = 0;
  sample.absolutePercent.valid = 0;
  sample.atroMoisture.valid = 0;
  sample.atroDry.valid = 0;
}

void APP_BackWeighingComputeDifferences(ADP_BackWeighingSamples_ST& sample, const APP_BackWeighingDiffSettings_ST& s) {
  APP_BackWeighingClearDifferences(sample);
  sample.resultState = sample.initialWeight.resultState == 1 || sample.finalWeight.resultState == 1 ? 1 : 0;
  const double wi = sample.initialWeight.value;
  const double wf = sample.finalWeight.value;
  const bool magnitude = s.differenceValue == APP_BACKWEIGHING_DIFF_UNSIGNED;
  const double d = magnitude ? std::fabs(wf - wi) : wf - wi;
  const double r = magnitude ? std::fabs(wi - wf) : wi - wf;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "differenceValue = %f", d);
  const std::string text = APP_BackWeighingFixed(d, s.weightDecimals);
  (void)APP_BackWeighingPutText(sample.differenceValueText, text, s.unitText, "saveSampleResult", __LINE__);
  sample.differenceValid = 1;
  const double scale = std::pow(10.0, s.weightDecimals < 0 ? 0 : s.weightDecimals);
  sample.difference = std::round(d * scale) / scale;
  sample.differenceRange = s.range;
  const bool noInitial = UTL_CompEQ(wi, 0.0);
  const bool noFinal = UTL_CompEQ(wf, 0.0);
  if ((s.unitMask & APP_BACKWEIGHING_UNIT_PERCENT) != 0) {
    if (noInitial) {
      PutNone(sample.percent);
    } else {
      PutPercent(sample.percent, d / wi * 100.0, s.percentDecimals);
    }
  }
  if ((s.unitMask & APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT) != 0) {
    if (noInitial) {
      PutNone(sample.absolutePercent);
    } else {
      PutPercent(sample.absolutePercent, wf / wi * 100.0, s.percentDecimals);
    }
  }
  if ((s.unitMask & APP_BACKWEIGHING_UNIT_ATRO_MOISTURE) != 0) {
    if (noFinal) {
      PutNone(sample.atroMoisture);
    } else {
      PutPercent(sample.atroMoisture, r / wf * 100.0, s.percentDecimals);
    }
  }
  if ((s.unitMask & APP_BACKWEIGHING_UNIT_ATRO_DRY) != 0) {
    if (noFinal) {
      PutNone(sample.atroDry);
    } else {
      PutPercent(sample.atroDry, wi / wf * 100.0, s.percentDecimals);
    }
  }
}

namespace {
template <size_t N>
void Terminate(char (&text)[N]) {
  text[N - 1] = '\0';
}

void TerminateIds(APP_AppIdentificationsData_ST& ids) {
  for (auto& e : ids.entries) {
    Terminate(e.label);
    Terminate(e.value);
  }
}

void TerminateStep(ADP_BackWeighingStep_ST& step) { Terminate(step.text); }
}  // namespace

void APP_BackWeighingTerminateTexts(ADP_BackWeighingSamples_ST& sample) {
  TerminateIds(sample.ids);
  Terminate(sample.designation);
  Terminate(sample.differenceText);
  TerminateStep(sample.initialWeight);
  TerminateStep(sample.finalWeight);
  Terminate(sample.tareText);
  Terminate(sample.differenceValueText);
  for (auto* entry : {&sample.percent, &sample.absolutePercent, &sample.atroMoisture, &sample.atroDry})
    Terminate(entry->text);
}

bool APP_BackWeighingCheckProcessRecord(APP_BackWeighingProcessRecord_ST& record) {
  if (record.valid == 0) return false;
  // The last state of the application is 23 (series full).
  if (record.state > 23) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "process record names state %d",
                                 static_cast<int>(record.state));
    return false;
  }
  if (record.count > 999) record.count = 999;
  TerminateIds(record.ids);
  return true;
}

}  // namespace BalanceBusiness
