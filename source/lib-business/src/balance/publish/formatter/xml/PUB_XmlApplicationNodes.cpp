// The results of formulation, density, differential weighing, back weighing and
// totaling: what they write beyond the shared sample elements.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlNode_C;
using F = PUB_XmlFormat_C;
using Csv = PUB_CsvFormatter_C;
using CsvApp = PUB_CsvFormatApplication_C;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;
using Units = PlatformCore::WP_WeighingUnit_I;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/xml/PUB_XmlApplicationNodes";
// The same selection has to go to the weight conversion and to the unit text, otherwise the number
// and its unit attribute would disagree.
constexpr uint32_t kDisplaySelection = 1;
constexpr uint32_t kInfoSelection = 3;
// Selects which part of a weight ConvertWeightToUnit converts; ActualOf is fixed to kNet.
constexpr uint32_t kTare = 0, kNet = 1, kGross = 2;
// Byte offset into the application's setting block, where MainUnit reads four bytes, 96 to 99.
constexpr size_t kMainUnit = 96;
// Byte offset of a bit mask in the same block. Bits count from 0, so bit 1 is the mask 0x02 and
// bit 4 is 0x10 in createDifferentialResultNode.
constexpr size_t kDifferenceUnits = 162;  // bit 1 percent, 2 absolute, 3 ATRO moisture, 4 ATRO dry
// Kinds of a stored formulation sample. They decide whether a Result is written and whether its
// net weight comes from the net or the gross value.
constexpr int32_t kNetComponent = 0, kGrossComponent = 1, kFillUp = 2, kTareEntry = 3;

bool Text(UTL_XmlNode_C& node, const char* name, const std::string& text) {
  return node.BuildStringNode(name, F::Utf8(text));
}
bool WithUnit(UTL_XmlNode_C& node, const char* name, const std::string& text, const std::string& unit) {
  return node.BuildStringNodeWithSimpleAttribute(name, F::Utf8(text), "unit", F::Utf8(unit));
}
// Returns false in every case, so a builder can report and leave in one statement. The caller
// passes its own function and line, because those of this helper would be useless in the report.
bool Failed(const char* message, const char* function, int line) {
  F::Fail(message, function, line);
  return false;
}

// The array is taken by reference so that its size comes from its type; a plain pointer does not
// compile here.
template <size_t N>
std::string FieldOf(const char (&field)[N]) {
  return F::Field(field, N);
}

// A value and its unit separated by blanks; usable only as exactly two pieces.
struct Pair {
  bool usable{false};
  std::string value;
  std::string unit;
};
// "12.5 g" gives the value "12.5" and the unit "g". Any other number of pieces leaves usable
// false, and the caller decides what that means: density and differential weighing leave the
// element out, back weighing fails.
template <size_t N>
Pair PairOf(const char (&field)[N]) {
  const std::vector<std::string> pieces = EXP_ImportExportCommonHandlers_C::splitstr(FieldOf(field), ' ');
  if (pieces.size() != 2) return Pair{};
  return Pair{true, pieces[0], pieces[1]};
}

uint32_t MainUnit() {
  uint32_t unit = 0;
  // The setting block is raw bytes, so the unit is copied out rather than read through a cast
  // pointer, which would break the alignment and aliasing rules.
  std::memcpy(&unit, F::Context().m_appSettingData.bytes + kMainUnit, sizeof unit);
  return unit;
}

// A failed conversion gives an empty text and no error; the callers pass that text on to the
// element, so the document is still built.
std::string RoundedOf(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit, uint32_t selection) {
  Rounded rounded{};
  if (!ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, selection)) return std::string();
  return Csv::RoundedText(rounded);
}
// Counterpart of RoundedOf for a unit chosen by selection instead of by its code. The part is
// always net, and a failed conversion again gives an empty text.
std::string ActualOf(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unitSelection) {
  Rounded rounded{};
  if (!ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, unitSelection, kNet)) return std::string();
  return Csv::RoundedText(rounded);
}

// A stored-sample record that carries only the quality states.
std::unique_ptr<ADP_ApplicationSamples_ST> QualityRecord(int32_t result, int32_t level, int32_t brevolt) {
  // Everything but the three states stays zero, including weight and clock. Callers therefore hand
  // the weight and the clock to the result builders as separate arguments.
  auto record = std::make_unique<ADP_ApplicationSamples_ST>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->resultState = result;
  record->levelState = level;
  record->brevoltState = brevolt;
  return record;
}

// Steps 1 to 3 of a series: false with ok set when the builder is done already.
bool SeriesOpen(uint16_t& count, bool& ok, bool readState, const char* emptyMessage = nullptr) {
  // A caller returns ok at once when this gives false. No application state (ID 0) and an empty
  // series both end as success without any Result, while a missing sample data ID ends as failure.
  // On true the builder goes on, and ok is true as well.
  const PUB_XmlContext_ST& c = F::Context();
  ok = true;
  if (c.m_appStateID == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_appStateID = 0.");
    return false;
  }
  if (c.m_appSampleDataID == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_appSampleDataID = 0.");
    ok = false;
    return false;
  }
  // Without reading the state, count keeps the caller's value and an empty series is not noticed
  // here; the caller has to find its samples itself.
  if (!readState) return true;
  if (!F::SeriesCount(count)) {
    if (emptyMessage != nullptr) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, emptyMessage);
    return false;
  }
  return true;
}

// Logs and nothing more. The caller leaves its loop and keeps the Results written so far, so a
// shortened series still counts as success.
void Unreadable(uint16_t index) {
  // Samples are stored before their count: a missing one ends the series there.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "stored sample %d of the series not readable",
                               static_cast<int>(index));
}

// Step 4 of the series loop: fill(entry) per sample of the list published with the
// result, else of the stored series, until it fails.
template <typename Entry, typename Fill>
bool EachSample(Fill fill) {
  const PUB_XmlContext_ST& c = F::Context();
  // Starts as true so that a series in which no sample is visited succeeds. The lambda stores each
  // outcome of fill before returning it, so after a stop the failure is still known here.
  bool ok = true;
  (void)PUB_ForEachSeriesSample<Entry>(c.m_listed, c.m_listedCount, {c.m_appStateID, c.m_appSampleDataID},
                                       [&](const Entry& entry, uint16_t) { return ok = fill(entry); });
  // The result of the iteration itself is dropped on purpose of this value: only a failed fill
  // makes the series fail. Entry must be the sample type of the running application.
  return ok;
}

// The published density record form of a stored density sample.
std::unique_ptr<PUB_DensityResultData_ST> DensityRecordOf(const ADP_DensitySamples_ST& s) {
  // Lets stored samples take the same path through createDensityResultNode as a published record.
  // The record is zeroed first, so fields not set below read as 0 or as empty text.
  auto r = std::make_unique<PUB_DensityResultData_ST>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
  r->resultState = static_cast<uint32_t>(s.resultState);
  PUB_PutIdentifications(r->identifications, s.ids);
  r->timeStamp = s.clock;
  // createDensityResultNode and CreateDensityMeasureInfo read these parts back as
  // ADP_DensityStep_ST, so the type put in and the type read out must stay the same.
  PUB_PutRecordPart(r->inAir, s.inAir);
  PUB_PutRecordPart(r->inLiquid, s.inLiquid);
  // The copies below take whole arrays by the size of the target; should one of the fields change
  // its length, this stops the build instead of letting memcpy run past the source.
  static_assert(sizeof r->volume == sizeof s.volume && sizeof r->density == sizeof s.density);
  std::memcpy(r->volume, s.volume, sizeof r->volume);
  std::memcpy(r->density, s.density, sizeof r->density);
  return r;
}

}  // namespace

// ---- Formulation ----

bool PUB_XmlFormat_C::createOneSeriesformulationNode(UTL_XmlNode_C& results) {
  uint16_t count = 0;
  bool ok = true;
  // count is not used further; the call matters for its checks, and EachSample finds the samples
  // itself.
  if (!SeriesOpen(count, ok, true)) return ok;
  // The stored component values are divided by this factor before they go into the weight. With a
  // factor of 1000, a stored 2500 becomes 2.5.
  const double factor = Units::GetUnitFactor(Units::GetActiveUnit(kDisplaySelection));
  return EachSample<ADP_FormulationSamples_ST>([&](const ADP_FormulationSamples_ST& s) {
    // Returning true skips the tare entry and goes on with the next sample; false would end the
    // series as failed.
    if (s.kind == kTareEntry) return true;
    UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result")) return Failed("Create <Result> node failed.", __func__, __LINE__);
    // The index is the sample's own number, not a count of the Results written here.
    if (!result.BuildStringNode("Index", std::to_string(s.number)))
      return Failed("Create <Index> node failed.", __func__, __LINE__);
    const auto record = QualityRecord(s.resultState, s.levelState, s.brevoltState);
    // Works on a copy, so whatever is not replaced below keeps the value stored with the sample.
    Utilities::WP_WEIGHT_tWeight weight = s.weight;
    // A factor of 0 would make the divisions meaningless; the stored weight is then used
    // unchanged.
    if (factor != 0) {
      if (s.tareValid != 0) weight.tareWeight = s.tare / factor;
      if (s.grossValid != 0) weight.grossWeight = s.gross / factor;
      // A net component takes its net value, a gross component its gross value. A fill-up takes
      // net when that is valid and gross otherwise: with netValid 0, gross 500 and factor 1000 the
      // net weight becomes 0.5. Any other kind keeps the stored net weight.
      if (s.kind == kNetComponent || (s.kind == kFillUp && s.netValid != 0))
        weight.netWeight = s.net / factor;
      else if (s.kind == kGrossComponent || s.kind == kFillUp)
        weight.netWeight = s.gross / factor;
    }
    return createOneResultNode(s.ids, result, *record, weight, s.clock, true, static_cast<uint32_t>(s.kind));
  });
}

bool PUB_XmlFormat_C::createformulationResultNode(const PUB_FormulationResultData_ST& record, UTL_XmlNode_C& results) {
  // Taken from the record and not from the Result nodes, so the two are not checked against each
  // other.
  if (!results.BuildStringNode("Count", std::to_string(record.componentCount)))
    return Failed("Create <Count> node failed.", __func__, __LINE__);
  const std::string unit = Csv::ActiveUnitText(kDisplaySelection);
  // The application wrote each total with its unit; the unit is the attribute's alone.
  if (!WithUnit(results, "NetTotal", PUB_TotalValue(record.netTotal), unit))
    return Failed("Create <NetTotal> node failed.", __func__, __LINE__);
  // Leaves with success when tare and gross are not reported. Anything added below this line would
  // depend on that report option too.
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) return true;
  if (!WithUnit(results, "TareTotal", PUB_TotalValue(record.tareTotal), unit))
    return Failed("Create <TareTotal> node failed.", __func__, __LINE__);
  if (!WithUnit(results, "GrossTotal", PUB_TotalValue(record.grossTotal), unit))
    return Failed("Create <GrossTotal> node failed.", __func__, __LINE__);
  return true;
}

// ---- Density ----

bool PUB_XmlFormat_C::createDensityResultNode(const PUB_DensityResultData_ST& record, UTL_XmlNode_C& result) {
  // A density text that does not split into value and unit leaves the element out and is no error.
  const Pair density = PairOf(record.density);
  if (density.usable && !WithUnit(result, "Density", density.value, density.unit))
    return Failed("Create <Density> node failed.", __func__, __LINE__);
  if (!CreateDensityMeasureInfo(result, record)) return false;
  const APP_AppIdentificationsData_ST ids = PUB_Identifications(record.identifications);
  if (!CreateSampleIDInfo(ids, result)) return false;
  // Steps and names belong together by index: 0 is air, 1 is liquid.
  const ADP_DensityStep_ST steps[2] = {PUB_RecordPart<ADP_DensityStep_ST>(record.inAir),
                                       PUB_RecordPart<ADP_DensityStep_ST>(record.inLiquid)};
  const char* names[2] = {"WeightInAir", "WeightInLiquid"};
  for (int i = 0; i < 2; ++i) {
    const ADP_DensityStep_ST& step = steps[i];
    UTL_XmlNode_C weighing;
    bool ok = result.BuildEmptyNodeWithSimpleAttribute(weighing, "Weighing", "processStep", names[i]);
    if (ok) {
      // Both weighings carry the result state of the whole record, but each has the level and
      // brevolt state of its own step.
      const auto quality = QualityRecord(static_cast<int32_t>(record.resultState), step.levelState, step.brevoltState);
      // The identifications were already written above, so false is passed here; the formulation
      // and totaling series, which do not write them themselves, pass true.
      ok = createOneResultNode(ids, weighing, *quality, step.weight, step.clock, false, 1);
    }
    if (!ok) return Failed("Create <WeightInAir> or <WeightInLiquid> node failed.", __func__, __LINE__);
  }
  return true;
}

bool PUB_XmlFormat_C::CreateDensityMeasureInfo(UTL_XmlNode_C& result, const PUB_DensityResultData_ST& record) {
  // A switched-off option is success with nothing written, so the caller can treat false as a real
  // failure.
  if (!ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) return true;
  UTL_XmlNode_C info;
  if (!result.BuildEmptyNode(info, "MeasurementInfo")) return false;
  const std::string unit = Csv::ActiveUnitText(kDisplaySelection);
  const auto air = PUB_RecordPart<ADP_DensityStep_ST>(record.inAir);
  const auto liquid = PUB_RecordPart<ADP_DensityStep_ST>(record.inLiquid);
  // Value and unit text both use kDisplaySelection, which keeps them in the same unit.
  if (!WithUnit(info, "WeightInAir", ActualOf(air.weight, kDisplaySelection), unit))
    return Failed("Create <weightAirStr> node failed.", __func__, __LINE__);
  if (!WithUnit(info, "WeightInLiquid", ActualOf(liquid.weight, kDisplaySelection), unit))
    return Failed("Create <WeightInLiquid> node failed.", __func__, __LINE__);
  const Pair volume = PairOf(record.volume);
  if (volume.usable && !WithUnit(info, "SampleVol", volume.value, volume.unit))
    return Failed("Create <SampleVol> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::createOneSeriesDensityNode(UTL_XmlNode_C& results) {
  uint16_t count = 0;
  bool ok = true;
  if (!SeriesOpen(count, ok, true)) return ok;
  return EachSample<ADP_DensitySamples_ST>([&](const ADP_DensitySamples_ST& entry) {
    UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result")) return Failed("Create <Result> node failed.", __func__, __LINE__);
    // The temporary record lives until the call has returned, so passing it by reference is valid
    // as long as the callee does not keep the reference.
    return createDensityResultNode(*DensityRecordOf(entry), result);
  });
}

// ---- Differential weighing ----

bool PUB_XmlFormat_C::createOneSeriesDifferentialWeighingNode(UTL_XmlNode_C& results,
                                                              const PUB_ApplicationResultData_ST& record) {
  // Only the published list decides: the application may have closed its series since.
  uint16_t count = 0;
  bool ok = true;
  // The stored state is not read, so count stays 0 and is not used; the number of samples comes
  // from the record below.
  if (!SeriesOpen(count, ok, false)) return ok;
  const auto* samples = PUB_ResultSamples<ADP_DifferentialWeighingSample_ST>(record.samples);
  // No published list means no Result nodes and still success.
  if (samples == nullptr) return true;
  // The limit keeps a larger count in the record from driving the loop beyond kMaxSamples entries.
  const uint16_t n = std::min(PUB_ListedCount(record), kMaxSamples);
  for (uint16_t i = 0; i < n; ++i) {
    UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result")) return Failed("Create <Result> node failed.", __func__, __LINE__);
    if (!createDifferentialResultNode(samples[i], result)) return false;
  }
  return true;
}

// Writes one sample as a row of process steps. Step 0 is the initial weighing and step i the final
// weighing stored at finals[i - 1]; the differences hang on the final steps alone.
bool PUB_XmlFormat_C::createDifferentialResultNode(const ADP_DifferentialWeighingSample_ST& sample,
                                                   UTL_XmlNode_C& result) {
  if (!result.BuildStringNode("SampleNumber", std::to_string(sample.number)))
    return Failed("Create <SampleNumber> node failed.", __func__, __LINE__);
  if (!CreateSampleIDInfo(sample.ids, result)) return false;
  const PUB_XmlContext_ST& c = Context();
  if (c.m_appID == 0) return Failed("m_appID = 0", __func__, __LINE__);
  const uint8_t units = c.m_appSettingData.bytes[kDifferenceUnits];
  const bool details = ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON);
  const int finals = sample.finalCount;
  // With one final weighing the names are Initial and Final; with three they are Initial, Final 1,
  // Final 2 and Final 3. A finalCount of 4 writes the items up to Final 3 and then fails at i = 4.
  for (int i = 0; i <= finals; ++i) {
    std::string name;
    if (i == 0)
      name = "Initial";
    else if (i == 1 && finals == 1)
      name = "Final";
    else if (i <= 3)
      name = "Final " + std::to_string(i);
    else
      return Failed("Wrong index for initial or finial weight.", __func__, __LINE__);
    // The initial step has no difference to show, so without measurement details its item would be
    // empty and is left out.
    if (i == 0 && !details) continue;
    const ADP_BackWeighingStep_ST& step = i == 0 ? sample.initial : sample.finals[i - 1].step;
    UTL_XmlNode_C item;
    if (!result.BuildEmptyNodeWithSimpleAttribute(item, "ResultItem", "processStep", name))
      return Failed("Create <ResultItem> node failed.", __func__, __LINE__);
    if (details) {
      UTL_XmlNode_C weighing;
      if (!item.BuildEmptyNode(weighing, "Weighing"))
        return Failed("Create <Weighing> node failed.", __func__, __LINE__);
      // A step not yet weighed leaves its Weighing element empty.
      if (step.done != 0) {
        const auto quality = QualityRecord(sample.resultState, step.levelState, step.brevoltState);
        if (!createOneResultNode(sample.ids, weighing, *quality, step.weight, step.clock, false, 1))
          return Failed("Create <Initial> or <Finial> node failed.", __func__, __LINE__);
      }
    }
    // Besides having no difference, step 0 would index finals with -1 below.
    if (i == 0) continue;
    const ADP_DifferentialFinal_ST& final = sample.finals[i - 1];
    UTL_XmlNode_C difference;
    if (!item.BuildEmptyNode(difference, "Difference"))
      return Failed("Create <Difference> node failed.", __func__, __LINE__);
    // The value goes into a child that has the same name as its parent element.
    const Pair value = PairOf(final.difference);
    if (value.usable && !WithUnit(difference, "Difference", value.value, value.unit))
      return Failed("Create <Difference> value node failed.", __func__, __LINE__);
    // One row per optional percentage: its bit in the setting mask, the element and the text
    // filled by the application. A mask of 0x12 selects Percentage (0x02) and AtroAD (0x10).
    struct Percent {
      uint8_t bit;
      const char* element;
      Pair pair;
      const char* failure;
    } const percents[] = {
        {0x02, "Percentage", PairOf(final.differencePercent), "Create <Percentage> node failed."},
        {0x04, "AbsPercentage", PairOf(final.absolutePercent), "Create <AbsPercentage> node failed."},
        {0x08, "AtroAM", PairOf(final.atroMoisture), "Create <AtroAM> node failed."},
        {0x10, "AtroAD", PairOf(final.atroDry), "Create <AtroAD> node failed."},
    };
    for (const Percent& p : percents) {
      if ((units & p.bit) == 0 || !p.pair.usable) continue;
      // The unit is always written as a percent sign; the unit piece of the text counts only
      // towards the two pieces that make it usable.
      if (!WithUnit(difference, p.element, p.pair.value, "%")) return Failed(p.failure, __func__, __LINE__);
    }
  }
  return true;
}

// ---- Back weighing ----

bool PUB_XmlFormat_C::CreateBackweighingResultNode(const PUB_BackWeighingResultData_ST& record, UTL_XmlNode_C& result) {
  // Serves published records and, through createOneSeriesResultNodeForBackweighing, stored samples
  // alike. The two weighings depend on the report option, the Difference block is written in
  // either case.
  const APP_AppIdentificationsData_ST ids = PUB_Identifications(record.identifications);
  if (!CreateSampleIDInfo(ids, result)) return false;
  if (ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) {
    const ADP_BackWeighingStep_ST steps[2] = {PUB_RecordPart<ADP_BackWeighingStep_ST>(record.initialStep),
                                              PUB_RecordPart<ADP_BackWeighingStep_ST>(record.finalStep)};
    const char* words[2] = {"Initial", "Final"};
    const char* typeFailures[2] = {"Create <SampleType> <Initial> node failed.",
                                   "Create <SampleType> <Final> node failed."};
    for (int i = 0; i < 2; ++i) {
      const ADP_BackWeighingStep_ST& step = steps[i];
      UTL_XmlNode_C node;
      if (!result.BuildEmptyNode(node, words[i]))
        return Failed("Create <Initial> or <Final> node failed.", __func__, __LINE__);
      if (!Text(node, "SampleType", words[i])) return Failed(typeFailures[i], __func__, __LINE__);
      // value: the record's result state.
      const auto quality = QualityRecord(static_cast<int32_t>(record.value), step.levelState, step.brevoltState);
      // A step that was not done still gets its elements, filled with N/A. The last argument is
      // false because the identifications are already in the Result.
      if (!createOneResultNodeForBackweighing(step.done != 0, ids, node, *quality, step.weight, step.clock, false))
        return Failed("Create <Initial> or <Final> node failed.", __func__, __LINE__);
    }
  }
  UTL_XmlNode_C difference;
  if (!result.BuildEmptyNode(difference, "Difference"))
    return Failed("Create empty node for Difference node failed.", __func__, __LINE__);
  // The record flags the difference; a percentage is there when the application filled
  // its text (it fills only the selected ones).
  struct Item {
    const char* element;
    bool flag;
    Pair pair;
    const char* failure;
  } const items[] = {
      {"DifferenceWeight", record.differencePresent != 0, PairOf(record.difference), "Cannot get difference value."},
      {"DifferencePercent", record.differencePercent[0] != 0, PairOf(record.differencePercent),
       "Cannot get difference percent value."},
      {"AbsPercent", record.absolutePercent[0] != 0, PairOf(record.absolutePercent), "Cannot get abs percent value."},
      {"AM", record.atroAM[0] != 0, PairOf(record.atroAM), "Cannot get AM value."},
      {"AD", record.atroAD[0] != 0, PairOf(record.atroAD), "Cannot get AD value."},
  };
  // Each of the five elements is handled: a missing value appears as N/A with the unit N/A, where
  // differential weighing would drop the element. An empty percentage text takes that path; a text
  // such as "5.2 %" gives 5.2 and the percent sign. A value that is flagged but does not split
  // into two pieces makes the whole result fail.
  for (const Item& item : items) {
    if (!item.flag) {
      (void)WithUnit(difference, item.element, "N/A", "N/A");
      continue;
    }
    if (!item.pair.usable) return Failed(item.failure, __func__, __LINE__);
    (void)WithUnit(difference, item.element, item.pair.value, item.pair.unit);
  }
  return true;
}

// Writes the elements of one weighing. With made false the texts chosen here become N/A while the
// element structure stays the same; the two tolerance helpers get the record without regard to
// made. The record supplies just the states, the weight and clock come as arguments.
bool PUB_XmlFormat_C::createOneResultNodeForBackweighing(bool made, const APP_AppIdentificationsData_ST& ids,
                                                         UTL_XmlNode_C& target, const ADP_ApplicationSamples_ST& record,
                                                         const Utilities::WP_WEIGHT_tWeight& weight,
                                                         Utilities::SYS_Clock_ST clock, bool withSample) {
  UTL_XmlNode_C sample;
  // All elements below go to one node: the target itself, or a Sample child when withSample asks
  // for it.
  UTL_XmlNode_C* into = &target;
  if (withSample) {
    if (!CreateSampleIDInfo(ids, target)) return false;
    if (!target.BuildEmptyNode(sample, "Sample")) return Failed("Create <Sample> node failed.", __func__, __LINE__);
    into = &sample;
  }
  UTL_XmlNode_C& node = *into;
  const std::string na = "N/A";
  // The states do not share a coding: the good value is 0 for the result, 1 for brevolt and 2 for
  // levelling. Do not fold these checks into one helper without keeping that.
  if (ReportFlag(PUB_REPORT_RESULT_STATE_ON) && !Text(node, "ResultState",
                                                      !made                     ? na
                                                      : record.resultState == 0 ? "OK"
                                                                                : "NOK"))
    return Failed("Create <ResultState> node failed.", __func__, __LINE__);
  // Only 1 and 2 are judged; any other brevolt state reads N/A even when the weighing was made.
  if (ReportFlag(PUB_REPORT_BREVOLT_STATE_ON) && !Text(node, "BrevoltState",
                                                       !made                      ? na
                                                       : record.brevoltState == 1 ? "OK"
                                                       : record.brevoltState == 2 ? "NOK"
                                                                                  : "N/A"))
    return Failed("Create <BrevoltState> node failed.", __func__, __LINE__);
  if (!CreateToleranceStateInfo(record, node)) return false;
  // Everything but 2 counts as out of level, including a state of 0.
  if (ReportFlag(PUB_REPORT_LEVEL_STATE_ON) && !Text(node, "LevelingState",
                                                     !made                    ? na
                                                     : record.levelState == 2 ? "OK"
                                                                              : "Out of Level"))
    return Failed("Create <LevelingState> node failed.", __func__, __LINE__);
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON) &&
      !Text(node, "ResultCreationTimestamp", !made ? na : Csv::FormatTimeAndDateStamp(clock)))
    return Failed("Create <ResultCreationTimestamp> node failed.", __func__, __LINE__);
  if (!Text(node, "Stability", !made ? na : ADP_WeighingParameter_I::IsWeightStable(weight) ? "TRUE" : "FALSE"))
    return Failed("Create <Stability> node failed.", __func__, __LINE__);
  const bool presetOn = Context().m_presetTareData.bytes[0] != 0;
  // Gives lower-case "false" when no preset tare is on, and upper-case TRUE or FALSE by the tare
  // mode when one is. Readers that compare the text must expect both spellings.
  if (!Text(node, "Pretared", !made ? na : !presetOn ? "false" : weight.tareMode == 2 ? "TRUE" : "FALSE"))
    return Failed("Create <Pretared> node failed.", __func__, __LINE__);
  // Net, tare and gross use the main unit from the settings, whereas the info weight below uses
  // its own active unit. The unit attribute is written even when the value is N/A.
  const uint32_t unit = MainUnit();
  const std::string unitText = Csv::UnitText(unit);
  if (!WithUnit(node, "NetWeight", !made ? na : RoundedOf(weight, unit, kNet), unitText))
    return Failed("Create <NetWeight> node failed.", __func__, __LINE__);
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    // Only a tare taken on the pan has a weight of its own here.
    if (!WithUnit(node, "TareWeight", made && weight.tareMode == 1 ? RoundedOf(weight, unit, kTare) : na, unitText))
      return Failed("Create <TareWeight> node failed.", __func__, __LINE__);
    if (!WithUnit(node, "GrossWeight", !made ? na : RoundedOf(weight, unit, kGross), unitText))
      return Failed("Create <GrossWeight> node failed.", __func__, __LINE__);
  }
  // The info weight is the net weight again, converted to the info unit.
  if (ReportFlag(PUB_REPORT_INFO_WEIGHT_ON) &&
      !WithUnit(node, "InfoWeight", !made ? na : ActualOf(weight, kInfoSelection), Csv::ActiveUnitText(kInfoSelection)))
    return Failed("Create <InfoWeight> node failed.", __func__, __LINE__);
  return CreateWeightTolStateInfo(record, node);
}

bool PUB_XmlFormat_C::createOneSeriesResultNodeForBackweighing(UTL_XmlNode_C& results) {
  uint16_t count = 0;
  bool ok = true;
  if (!SeriesOpen(count, ok, true)) return ok;
  return EachSample<ADP_BackWeighingSamples_ST>([&](const ADP_BackWeighingSamples_ST& entry) {
    UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result")) return Failed("Create <Result> node failed.", __func__, __LINE__);
    // As with density, the converted record is a temporary that lives until the call returns.
    return CreateBackweighingResultNode(*PUB_BackWeighingRecordOf(entry), result);
  });
}

// ---- Totaling ----

bool PUB_XmlFormat_C::createOneSeriesResultNodeForTotaling(UTL_XmlNode_C& results) {
  const PUB_XmlContext_ST& c = Context();
  const uint32_t unit = MainUnit();
  const std::string unitText = Csv::UnitText(unit);
  uint16_t count = 0;
  bool ok = true;
  if (!SeriesOpen(count, ok, true, "count is zero or not started.")) return ok;
  uint32_t platform = 0;
  // When the main unit has no platform counterpart the factor is 0, which the loop takes as the
  // sign to leave the total's text empty.
  const bool known = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform);
  const double factor = known ? Units::GetUnitFactor(platform) : 0;
  double total = 0;  // restarts with every publication
  // One buffer for all stored samples: entry points into it and is valid until the next read
  // overwrites it.
  auto stored = std::make_unique<ADP_ApplicationSamples_ST>();
  // The position is needed for Count, and EachSample does not pass it to its fill function, so
  // this series has its own loop.
  for (uint16_t i = 0; i < count; ++i) {
    const ADP_ApplicationSamples_ST* entry = nullptr;
    // A list published with the result takes precedence over the stored samples, as in EachSample.
    if (c.m_listed != nullptr) {
      entry = &c.Listed<ADP_ApplicationSamples_ST>()[i];
    } else if (CsvApp::ReadStoredSample(c.m_appSampleDataID, i, *stored)) {
      entry = stored.get();
    } else {
      Unreadable(i);
      break;
    }
    UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result")) return Failed("Create <Result> node failed.", __func__, __LINE__);
    if (!createOneResultNode(entry->ids, result, *entry, entry->weight, entry->clock, true, 1)) return false;
    // Counts from 1, so the third sample of the series carries 3.
    if (!result.BuildStringNode("Count", std::to_string(i + 1)))
      return Failed("Create <Count> node failed.", __func__, __LINE__);
    // Each Result shows the sum up to and including itself: net values of 10, 20 and 5 give
    // running sums of 10, 30 and 35, which are then divided by the factor for the text.
    total += entry->netValue;
    char buffer[25] = {};
    if (factor != 0)
      (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(total / factor, buffer, platform,
                                                                          sizeof buffer, entry->weight.grossRange);
    // With a factor of 0 the zeroed buffer is still empty, so the element gets an empty value
    // together with its unit.
    if (!WithUnit(result, "Total", F::Field(buffer, sizeof buffer), unitText))
      return Failed("Create <Total> node failed.", __func__, __LINE__);
  }
  return true;
}

}  // namespace BalanceBusiness
