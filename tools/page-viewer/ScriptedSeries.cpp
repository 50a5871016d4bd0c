#include "ScriptedSeries.h"

#include <cstdio>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace Viewer {

namespace {

using namespace BalanceBusiness;

template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

void SetId(APP_AppIdentification_ST& entry, const char* label, const char* value, bool sample) {
  Put(entry.label, label);
  Put(entry.value, value);
  entry.active = 1;
  entry.type = sample ? 1 : 0;
}

}  // namespace

ScriptedSeries::ScriptedSeries(APP_ApplicationType_E type, int samples) : m_type(type) {
  auto list = std::make_shared<std::vector<ADP_ApplicationSamples_ST>>(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    auto& s = (*list)[static_cast<size_t>(i)];
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    char text[64];
    std::snprintf(text, sizeof text, "A-%03d", 100 + i);
    Put(s.designation, text);
    SetId(s.ids.entries[3], "Sample ID", text, true);
    SetId(s.ids.entries[0], "Batch", "L-2026-12", false);
    SetId(s.ids.entries[1], "Operator", i == 0 ? "Quality control of the incoming goods, second shift" : "", true);
    const double net = 12.3456 + 0.0113 * i;
    std::snprintf(text, sizeof text, "%.4f g", net);
    Put(s.displayText, text);
    Put(s.netText, text);
    Put(s.tareText, "5.0021 g");
    std::snprintf(text, sizeof text, "%.4f g", net + 5.0021);
    Put(s.grossText, text);
    s.tarePresent = i % 3 != 2;
    s.grossPresent = s.tarePresent;
    s.resultState = i % 7 == 5 ? 1 : 0;
    s.excluded = i == 1 ? 1 : 0;
    s.clock = Utilities::SYS_Clock_ST{};
    s.clock.date.year = 2026;
    s.clock.date.month = 12;
    s.clock.date.day = 29;
    s.clock.time.hour = 9;
    s.clock.time.minute = static_cast<uint8_t>(i % 60);
    s.levelState = 2;
    s.brevoltState = 1;
    s.toleranceState = i % 4 == 3 ? 4 : 3;
    s.targetTolerance.targetWeightOn = true;
    s.targetTolerance.targetWeight = 12.5;
    s.targetTolerance.toleranceUpperOn = true;
    s.targetTolerance.toleranceUpper = 0.5;
    s.targetTolerance.toleranceLowOn = true;
    s.targetTolerance.toleranceLow = 2.0;
    s.targetTolerance.toleranceLowInPercent = true;
    std::snprintf(text, sizeof text, "%+.4f", net - 12.5);
    Put(s.differenceToTarget, text);
    Put(s.differenceUnit, "g");
  }
  m_samples = std::move(list);
}

bool ScriptedSeries::GetApplicationResult(BALApplicationResult& result, AppType type) {
  result = BALApplicationResult{};
  if (type != m_type) return true;
  result.sampleCount = static_cast<uint16_t>(m_samples->size());
  result.samples = m_samples->empty() ? nullptr : m_samples->data();
  result.held = m_samples;
  result.statisticsCount = result.sampleCount > 0 ? static_cast<uint16_t>(result.sampleCount - 1) : 0;
  Put(result.mean, "12.6043 g");
  Put(result.sum, "441.1505 g");
  Put(result.minimum, "12.3456 g");
  Put(result.maximum, "12.8085 g");
  Put(result.range, "0.4629 g");
  Put(result.deviation, "0.1340 g");
  Put(result.relativeDeviation, "1.06 %");
  return true;
}

bool ScriptedSeries::GetAPPGeneralSettingData(BALTypes& settings) {
  std::memset(settings.bytes, 0, sizeof settings.bytes);
  APP_GeneralSetting_ST general{};
  general.measurementSeriesOn = 1;
  general.statisticsOn = 1;
  std::memcpy(settings.bytes, &general, sizeof general);
  return true;
}

bool ScriptedSeries::getNextSampleIdInfo(APP_AppIdentificationsData_ST& ids) {
  std::memset(&ids, 0, sizeof ids);
  SetId(ids.entries[3], "Sample ID", "A-200", true);
  SetId(ids.entries[0], "Batch", "L-2026-12", false);
  SetId(ids.entries[1], "Operator", "", true);
  ids.entries[1].prompt = 1;
  return true;
}

}  // namespace Viewer
