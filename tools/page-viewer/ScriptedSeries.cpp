/*
 * Builds a repeatable measurement series in memory and answers the result, single-sample, settings
 * and identification queries from it. The constructor fills the general, formulation and back
 * weighing lists once, while density's list waits for the first query because its result texts
 * need the settings store. GetApplicationResult and GetSingleSampleResult read those lists, and
 * announceState pushes a state record with the same counts and total into the application-state
 * model. Sample values come from the index and constants, so the same count gives the same series,
 * apart from density texts that follow the settings.
 */
#include "ScriptedSeries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "morvanewrapper/ADP_SystemParameter.h"

namespace Viewer {

namespace {

using namespace BalanceBusiness;

constexpr uint16_t kDensitySettings = 61109;

// N is deduced from the array, so the bound is the field's own size and a bare pointer does not
// compile. A longer text is cut to N - 1 characters and still terminated.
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

// The date and hour are fixed and only the minute varies. Minutes wrap at 60 without a carry into
// the hour, so 75 gives 9:15.
Utilities::SYS_Clock_ST Clock(int minute) {
  Utilities::SYS_Clock_ST clock{};
  clock.date.year = 2026;
  clock.date.month = 12;
  clock.date.day = 29;
  clock.time.hour = 9;
  clock.time.minute = static_cast<uint8_t>(minute % 60);
  return clock;
}

// Fills slots 3, 0 and 1 only, so the caller must have zeroed the record for the other slots to
// stay inactive. Without wide the operator slot is still active, but with an empty value.
void SampleIds(APP_AppIdentificationsData_ST& ids, const char* name, bool wide) {
  SetId(ids.entries[3], "Sample ID", name, true);
  SetId(ids.entries[0], "Batch", "L-2026-12", false);
  SetId(ids.entries[1], "Operator", wide ? "Quality control of the incoming goods, second shift" : "", true);
}

// A state record of its application in a state, with the series' count.
template <typename Record>
Record Counted(uint32_t state, uint32_t count) {
  // Value initialisation leaves every field not set here at zero, and the cast narrows the count
  // to the type this record uses for it.
  Record record{};
  record.state = state;
  record.sampleCount = static_cast<decltype(record.sampleCount)>(count);
  return record;
}

// The number counts components and tares separately, so it differs from the series index i, which
// only sets the clock. With i = 4 after one tare, the component's number is 4 and its name C-004.
ADP_FormulationSamples_ST FormulationEntry(int i, uint16_t number, bool tare) {
  ADP_FormulationSamples_ST e;
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  char text[64];
  e.number = number;
  e.clock = Clock(i);
  e.levelState = 2;
  e.smallestNetState = 1;
  // A tare entry ends here: it has no sample name or identifications, and its net and gross flags
  // stay zero from the memset.
  if (tare) {
    e.kind = 3;
    e.tareValid = 1;
    Put(e.tareText, "45.2000 g");
    Put(e.displayText, "45.2000 g");
    return e;
  }
  // The kind cycles through 1, 2, 0 as the number grows, and only kind 0 also gets a net text.
  // Number 3 is the first such entry, with 2.5 + 0.25 * 3 = "3.2500 g" as display, gross and net.
  e.kind = static_cast<int32_t>(number % 3);
  std::snprintf(text, sizeof text, "C-%03d", number);
  Put(e.sampleId, text);
  SampleIds(e.ids, text, number == 1);
  std::snprintf(text, sizeof text, "%.4f g", 2.5 + 0.25 * number);
  Put(e.displayText, text);
  Put(e.grossText, text);
  e.grossValid = 1;
  if (e.kind == 0) {
    e.netValid = 1;
    Put(e.netText, text);
  }
  // Numbers 4, 9, 14 and so on get the deviating result state.
  e.resultState = number % 5 == 4 ? 1 : 0;
  return e;
}

// A determination as the application writes it: its result texts from the two weighings
// by the application's own formatting, in the decimals and with the liquid of the
// density settings the sandbox holds; the weights in the module's 0.01 g.
ADP_DensitySamples_ST DensitySample(int i) {
  ADP_DensitySamples_ST s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  char text[64];
  std::snprintf(text, sizeof text, "D-%03d", 100 + i);
  Put(s.sampleId, text);
  SampleIds(s.ids, text, i == 0);
  s.resultState = i % 7 == 5 ? 1 : 0;
  s.excluded = i == 1 ? 1 : 0;
  constexpr double kTare = 1.0;
  const double inAir = 10.0;
  // Cycles through 6.29, 6.30, 6.31 and 6.32 g, so the calculated result varies over four samples
  // and then repeats.
  const double inLiquid = 6.29 + 0.01 * (i % 4);
  s.inAir.grams = inAir;
  std::snprintf(text, sizeof text, "%.2f g", inAir);
  Put(s.inAir.text, text);
  Put(s.inAir.grossText, text);
  s.inAir.clock = Clock(i);
  s.inAir.levelState = 2;
  s.inAir.brevoltState = 1;
  s.inLiquid.grams = inLiquid;
  std::snprintf(text, sizeof text, "%.2f g", inLiquid);
  Put(s.inLiquid.text, text);
  s.inLiquid.tarePresent = 1;
  Put(s.inLiquid.netText, text);
  s.inLiquid.tareTextPresent = 1;
  std::snprintf(text, sizeof text, "%.2f g", kTare);
  Put(s.inLiquid.tareText, text);
  // The gross text is the net weight plus the tare, for sample 0 6.29 + 1.00 = "7.29 g".
  std::snprintf(text, sizeof text, "%.2f g", inLiquid + kTare);
  Put(s.inLiquid.grossText, text);
  s.inLiquid.clock = Clock(i + 2);
  s.inLiquid.levelState = 2;
  s.inLiquid.brevoltState = 2;
  // This must follow the filling of both weighings, since WriteResult works on the record as it
  // stands. The settings are read anew for each sample, so the texts reflect the store at the
  // moment the sample is built.
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kDensitySettings, *settings, length);
  (void)APP_DensityAppl_C::WriteResult(s, APP_DensityAppl_C::LiquidOf(*settings, true),
                                       APP_DensityAppl_C::DecimalsOf(*settings), 1.0);
  return s;
}

ADP_BackWeighingSamples_ST BackSample(int i, bool final) {
  ADP_BackWeighingSamples_ST s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  char text[64];
  std::snprintf(text, sizeof text, "B-%03d", 100 + i);
  Put(s.designation, text);
  SampleIds(s.ids, text, i == 0);
  s.tareValid = 1;
  Put(s.tareText, "30.0000 g");
  s.initialWeight.done = 1;
  Put(s.initialWeight.text, "12.5000 g");
  s.initialWeight.clock = Clock(i);
  s.initialWeight.levelState = 2;
  s.initialWeight.brevoltState = 1;
  // Without the final weighing the record stops here, and the final weight, difference and both
  // percentages keep their zeroed, not valid state.
  if (!final) return s;
  s.finalWeight.done = 1;
  std::snprintf(text, sizeof text, "%.4f g", 11.5421 + 0.01 * i);
  Put(s.finalWeight.text, text);
  s.finalWeight.clock = Clock(i + 30);
  s.finalWeight.levelState = 1;
  s.finalWeight.levelOption = 1;
  s.finalWeight.brevoltState = 1;
  s.differenceValid = 1;
  // This is the final weight minus the initial 12.5 g: for i = 0, 11.5421 - 12.5 = -0.9579. The
  // constants here and in the final weight text must be changed together.
  std::snprintf(text, sizeof text, "%.4f g", -0.9579 + 0.01 * i);
  Put(s.differenceValueText, text);
  Put(s.differenceText, text);
  // Both percentages are constant texts worked out from sample 0: -0.9579 / 12.5 = -7.66 % and
  // 12.5 / 11.5421 = 108.3 %.
  s.percent.valid = 1;
  Put(s.percent.text, "-7.66 %");
  s.atroDry.valid = 1;
  Put(s.atroDry.text, "108.3 %");
  return s;
}

}  // namespace

// The count must not be negative, because the cast to size_t would turn it into a huge vector
// size.
ScriptedSeries::ScriptedSeries(APP_ApplicationType_E type, int samples) : m_type(type), m_count(samples) {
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
    // The total adds the unrounded net weights, not the four-decimal texts. It is the sum that
    // totaling later reports in both its result and its state record.
    m_total += net;
    std::snprintf(text, sizeof text, "%.4f g", net);
    Put(s.displayText, text);
    Put(s.netText, text);
    Put(s.tareText, "5.0021 g");
    std::snprintf(text, sizeof text, "%.4f g", net + 5.0021);
    Put(s.grossText, text);
    // Every third sample, from index 2 on, is flagged as having no tare or gross. Their texts are
    // filled in all the same, so the flags alone tell the two cases apart.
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
    // The plus flag prints the sign for positive values too: index 0 gives 12.3456 - 12.5 =
    // "-0.1544", index 14 gives "+0.0038". The unit goes in its own field.
    std::snprintf(text, sizeof text, "%+.4f", net - 12.5);
    Put(s.differenceToTarget, text);
    Put(s.differenceUnit, "g");
    // Piece counting's reference, a measured one.
    s.referencePieces = 10;
    s.referenceSource = APP_REFERENCE_PIECE_WEIGHT;
    Put(s.averagePieceWeight, "1.2346");
  }
  m_samples = std::move(list);
  // Components and tares share one list in series order but are counted apart. Ten samples put
  // tares at indexes 3 and 7, which leaves m_tares at 2 and m_components at 8.
  auto formulation = std::make_shared<std::vector<ADP_FormulationSamples_ST>>();
  auto back = std::make_shared<std::vector<ADP_BackWeighingSamples_ST>>();
  for (int i = 0; i < samples; ++i) {
    const bool tare = i % 4 == 3;
    if (tare) {
      ++m_tares;
      formulation->push_back(FormulationEntry(i, m_tares, true));
    } else {
      ++m_components;
      formulation->push_back(FormulationEntry(i, m_components, false));
    }
    back->push_back(BackSample(i, true));
  }
  m_formulation = std::move(formulation);
  m_back = std::move(back);
}

// Builds the list once and keeps it, so a settings change after the first call no longer reaches
// the texts. An empty series also stores a list, which makes a null pointer mean "not built yet".
const std::shared_ptr<const std::vector<ADP_DensitySamples_ST>>& ScriptedSeries::Densities() {
  if (!m_density) {
    auto density = std::make_shared<std::vector<ADP_DensitySamples_ST>>();
    for (int i = 0; i < m_count; ++i) density->push_back(DensitySample(i));
    m_density = std::move(density);
  }
  return m_density;
}

bool ScriptedSeries::GetApplicationResult(BALApplicationResult& result, AppType type) {
  result = BALApplicationResult{};
  // A query for another application than the scripted one succeeds with an empty result instead of
  // falling through to the real implementation.
  if (type != m_type) return true;
  if (type == APP_TYPE_FORMULATION) {
    // The count covers components only, while the list behind sampleList also holds the tare
    // entries, so its length is sampleCount + tareCount. The shared pointer in held keeps that
    // list alive for as long as the result is.
    result.sampleCount = m_components;
    result.tareCount = m_tares;
    result.sampleList = m_formulation->empty() ? nullptr : m_formulation->data();
    result.held = m_formulation;
    Put(result.sum, "24.7500 g");
    Put(result.tareTotal, "90.4000 g");
    Put(result.grossTotal, "115.1500 g");
    return true;
  }
  if (type == APP_TYPE_DENSITY) {
    const auto& density = Densities();
    result.sampleList = density->empty() ? nullptr : density->data();
    result.held = density;
  } else if (type == APP_TYPE_BACK_WEIGHING) {
    result.sampleList = m_back->empty() ? nullptr : m_back->data();
    result.held = m_back;
  }
  result.sampleCount = static_cast<uint16_t>(m_samples->size());
  result.samples = m_samples->empty() ? nullptr : m_samples->data();
  result.held = m_samples;
  // One less than the count because the sample at index 1 is excluded: 5 samples give 4. The test
  // keeps an empty series at 0 instead of wrapping around.
  result.statisticsCount = result.sampleCount > 0 ? static_cast<uint16_t>(result.sampleCount - 1) : 0;
  // The statistics are constant texts that do not follow the number of samples; only totaling's
  // sum is calculated.
  Put(result.mean, "12.6043 g");
  if (type == APP_TYPE_TOTALING)
    std::snprintf(result.sum, sizeof result.sum, "%.4f g", m_total);
  else
    Put(result.sum, "441.1505 g");
  Put(result.minimum, "12.3456 g");
  Put(result.maximum, "12.8085 g");
  Put(result.range, "0.4629 g");
  Put(result.deviation, "0.1340 g");
  Put(result.relativeDeviation, "1.06 %");
  return true;
}

void ScriptedSeries::announceState() const {
  auto* model = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
  // Without a model nothing is announced, so the call has an effect only once the model manager
  // has created one.
  if (model == nullptr) return;
  const bool running = !m_samples->empty();
  const auto count = static_cast<uint16_t>(m_samples->size());
  // An empty total as the application formats it: the balance's decimal places.
  char zero[31];
  // A negative precision would make printf fall back to six decimals, hence the clamp to 0. Two
  // decimal places give "0.00 g".
  std::snprintf(zero, sizeof zero, "%.*f g",
                static_cast<int>(std::max(0, BalanceBusiness::ADP_SystemParameter_I::GetBalanceDecimalPlaces())), 0.0);
  // Weighing, piece counting and check weighing take this record as it is; totaling reuses its
  // state value.
  const auto plain = Counted<APP_ApplicationStateData_ST>(
      running ? APP_ApplicationState_E_SeriesReady : APP_ApplicationState_E_Ready, count);
  switch (m_type) {
    case APP_TYPE_WEIGHING:
      model->On_BasicWeighingStateChanged(plain);
      break;
    case APP_TYPE_PIECE_COUNTING:
      model->On_PieceCountingStateChanged(plain);
      break;
    case APP_TYPE_CHECK_WEIGHING:
      model->On_CheckWeighingStateChanged(plain);
      break;
    case APP_TYPE_TOTALING: {
      auto totaling = Counted<APP_TotalingStateData_ST>(plain.state, count);
      totaling.total = m_total;
      if (running)
        std::snprintf(totaling.totalText, sizeof totaling.totalText, "%.4f g", m_total);
      else
        Put(totaling.totalText, zero);
      model->On_TotalingStateChanged(totaling);
      break;
    }
    case APP_TYPE_FORMULATION: {
      // Ready for the next component; its count is of the components.
      auto formulation = Counted<APP_FormulationStateData_ST>(running ? 1 : 0, m_components);
      Put(formulation.netTotalText, running ? "24.7500 g" : zero);
      model->On_FormulationStateChanged(formulation);
      break;
    }
    case APP_TYPE_DENSITY:  // ready for the next determination
      model->On_DensityStateChanged(Counted<APP_DensityStateData_ST>(running ? 12 : 0, count));
      break;
    case APP_TYPE_DYNAMIC_WEIGHING:  // waiting for the start, or for the series' next sample
      model->On_DynamicStateChanged(Counted<APP_DynamicStateData_ST>(running ? 8 : 1, count));
      break;
    case APP_TYPE_BACK_WEIGHING: {
      // Between two measurements of the series.
      auto back = Counted<APP_BackWeighingStateData_ST>(running ? 22 : 0, count);
      Put(back.differenceText, "---");
      model->On_BackWeighingStateChanged(back);
      break;
    }
    default:
      break;
  }
}

bool ScriptedSeries::GetSingleSampleResult(BALSingleSampleResult& result) {
  result = BALSingleSampleResult{};
  if (m_type == APP_TYPE_DENSITY) {
    const auto& density = Densities();
    // An empty series has no last sample, so a complete determination for index 0 is made up on
    // the spot.
    const auto sample = density->empty() ? DensitySample(0) : density->back();
    // The record is handed over as raw bytes at the start of the buffer, so it must fit in
    // result.bytes. Applications other than density and back weighing get the cleared result.
    std::memcpy(result.bytes, &sample, sizeof sample);
  } else if (m_type == APP_TYPE_BACK_WEIGHING) {
    const auto sample = m_back->empty() ? BackSample(0, false) : m_back->back();
    std::memcpy(result.bytes, &sample, sizeof sample);
  }
  return true;
}

bool ScriptedSeries::GetAPPGeneralSettingData(BALTypes& settings) {
  // The whole buffer is zeroed first because the settings struct copied below need not fill it;
  // every setting not switched on here reads as zero.
  std::memset(settings.bytes, 0, sizeof settings.bytes);
  APP_GeneralSetting_ST general{};
  general.measurementSeriesOn = 1;
  general.statisticsOn = 1;
  std::memcpy(settings.bytes, &general, sizeof general);
  return true;
}

bool ScriptedSeries::getNextSampleIdInfo(APP_AppIdentificationsData_ST& ids) {
  std::memset(&ids, 0, sizeof ids);
  // The series' own names start at A-100, so A-200 stays distinct from them up to 100 samples.
  SetId(ids.entries[3], "Sample ID", "A-200", true);
  SetId(ids.entries[0], "Batch", "L-2026-12", false);
  SetId(ids.entries[1], "Operator", "", true);
  // The operator is left empty and marked for prompting, unlike the other two identifications,
  // which already have values.
  ids.entries[1].prompt = 1;
  return true;
}

}  // namespace Viewer
