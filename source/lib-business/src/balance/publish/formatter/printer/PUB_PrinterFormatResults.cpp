// The result printouts of the series applications. The samples come from the list the
// published result carries, the copy of the series handed over with the publication, so
// a result prints the series as published. Only a record without a list falls back to
// the application's stored series.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using F = PUB_PrinterFormatter_C;
using Lines = PUB_PrinterFormatter_C::Lines;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterFormatResults";
// The translations are looked up under this context. Qt returns the source text when it finds no
// entry, so a changed name here would print the untranslated words without any error.
constexpr const char* kContext = "PUB_PrinterFormatApplication_C";
constexpr size_t kStatisticsOn = 144;  // in the application's general setting
// Upper limit for both sources of samples: a series of 1200 entries prints its first 999. It also
// keeps the 16-bit loop counters far from wrapping.
constexpr uint16_t kMaxEntries = 999;
// A byte offset into the settings record of the running application. It has this meaning only
// while that record belongs to the application named here, because the same buffer is loaded with
// another layout for each application type.
constexpr size_t kDiffDifferenceUnits = 162;  // in the differential-weighing setting
constexpr size_t kBackDifferenceUnits = 153;  // in the back-weighing setting
constexpr uint8_t kMaxFinals = 3;             // the final weighings a differential sample holds

std::string Tr(const char* source) { return F::Translate(kContext, source); }

// Looks at the state of this thread, which UpdateReportConfigurationData fills. Asked before
// Frame, it would answer from the settings of the previous printout.
bool StatisticsOn() {
  return F::State().m_generalSetting != nullptr && F::State().m_generalSetting[kStatisticsOn] != 0;
}

// Two record numbers of the data store: one for the series as a whole, one for its list of
// samples.
struct Storage {
  uint16_t state;
  uint16_t entries;
};

// Where a series type keeps its state record and its sample entries.
Storage StorageOf(uint32_t type) {
  // The two numbers of a pair differ by 100, for example 51403 and 51503 for type 7. Type 0 has no
  // case of its own and takes the default, as does any type not listed.
  switch (type) {
    case 1:
      return {51402, 51502};
    case 3:
      return {51404, 51504};
    case 4:
      return {51405, 51505};
    case 7:
      return {51403, 51503};
    case 9:
      return {51408, 51508};
    case 26:
      return {51406, 51506};
    case 11:
      return {51401, 51501};
    case 19:
      return {51407, 51507};
    default:
      return {51400, 51500};
  }
}

// Calls each(entry, index) for every sample of the series, in order; false when the
// series is empty or closed. The stored path reads one entry at a time into a cleared
// buffer and stops at a read the store refuses, so no sample prints twice.
template <typename Entry, typename Each>
bool ForEachSample(const void* list, uint16_t listCount, uint32_t type, const std::function<void()>& first,
                   Each&& each) {
  // A list pointer decides the source. A present list with a count of 0 ends here as an empty
  // series and does not fall through to the store.
  if (list != nullptr) {
    if (listCount == 0) return false;
    first();
    // The list arrives untyped, so the caller must name the element type it really holds. A wrong
    // Entry would compile and step through the memory with the wrong stride.
    const auto* entries = static_cast<const Entry*>(list);
    for (uint16_t i = 0; i < listCount && i < kMaxEntries; ++i) each(entries[i], i);
    return true;
  }
  // From here on the series comes from the store, and listCount is ignored.
  const Storage storage = StorageOf(type);
  auto state = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(storage.state, *state, length)) return false;
  uint16_t count = 0;
  // The sample count sits at byte 2 of the state record. Copying it out avoids reading a 16-bit
  // value through a byte pointer.
  std::memcpy(&count, state->bytes + 2, sizeof count);
  // Byte 0 is zero for a closed series. Both cases leave before first() runs, so no series
  // identifications are printed for them.
  if (state->bytes[0] == 0 || count == 0) return false;
  first();
  // The store copies a whole element, which may be larger than the record read from it.
  const size_t element = SYS_MemStorageMngr_C::GetNVUserDataSize(storage.entries);
  // The larger of the two sizes is needed. With an element of 320 bytes and an Entry of 300 the
  // store writes 320, and with the sizes swapped the memcpy below still reads 300 bytes inside the
  // buffer, the last ones zero.
  std::vector<uint8_t> buffer(std::max(sizeof(Entry), element));
  auto entry = std::make_unique<Entry>();
  for (uint16_t i = 0; i < count && i < kMaxEntries; ++i) {
    bool read = false;
    // The branch is chosen at compile time, so the formulation reader is instantiated for that
    // entry type alone.
    if constexpr (std::is_same_v<Entry, ADP_FormulationSamples_ST>) {
      // Formulation stores its components in a layout of its own.
      read = PUB_ReadSeriesEntry(storage.entries, i, *entry);
    } else {
      // Clearing before each read keeps bytes of the previous sample out of an entry the store
      // fills only in part.
      std::fill(buffer.begin(), buffer.end(), uint8_t{0});
      // The store reports how many entries it read, and exactly one was asked for.
      read = SYS_MemStorageMngr_C::Instance()->ReadNVUserData(storage.entries, buffer.data(), i, 1) == 1;
      std::memcpy(static_cast<void*>(entry.get()), buffer.data(), sizeof(Entry));
    }
    // The copy above also ran for a refused read, but the entry is dropped here before it reaches
    // the callback.
    if (!read) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "stored sample %d of %d not readable, the printout stops there",
                                   static_cast<int>(i + 1), static_cast<int>(count));
      break;
    }
    each(*entry, i);
  }
  // Also true after an early stop, because the series identifications are already on the printout.
  // With 5 samples and the third refused, two are printed and the caller goes on with its closing
  // blocks.
  return true;
}

// Prints a label without a value, and only while statistics are on, since the exclusion means
// nothing without them.
void ExcludedLine(uint8_t excluded, Lines& lines) {
  if (StatisticsOn() && excluded != 0) F::FormatAlignedText(lines, Tr("Excluded from statistics"), "", 0, 0);
}

// Works from the count and sums the published result carries, not from the samples just printed. A
// count of 0 prints nothing, so callers need no check of their own for it.
void StatisticsBlock(const PUB_ApplicationResultData_ST& result, Lines& lines) {
  if (StatisticsOn() && result.sampleCount != 0)
    F::FormatStatisticsResult(PUB_SeriesStatistics(result.sampleCount, result.statistics), lines);
}

// The reload has to come first. The report flags and setting bytes that the blocks after the
// header test are the ones it puts into the thread's state.
void Frame(uint32_t type, Lines& lines) {
  F::UpdateReportConfigurationData();
  F::FormatHeader(lines, type);
}

}  // namespace

// Common path of basic weighing, piece counting and check weighing. ForEachSample supplies the
// samples, the first callback prints the series identifications once, and the second prints one
// block per sample. An empty series still gets its header and footer.
void PUB_PrinterFormatApplication_C::PrintingSingleWeighingApplicationResult(const PUB_ApplicationResultData_ST& result,
                                                                             APP_ApplicationType_E type, Lines& lines) {
  // Types other than 1 and 11 are printed as basic weighing, so a 4 becomes 0 here. The same
  // number then selects the header and the stored series.
  const uint32_t kind = type == 11 || type == 1 ? static_cast<uint32_t>(type) : 0;
  Frame(kind, lines);
  const bool printed = ForEachSample<ADP_ApplicationSamples_ST>(
      result.samples, PUB_ListedCount(result), kind, [&] { F::FormatSeriesTaskIdInformation(&result.series, lines); },
      [&](const ADP_ApplicationSamples_ST& sample, uint16_t) {
        ExcludedLine(sample.excluded, lines);
        F::FormatSampleTaskIdInformation(sample.ids, lines);
        F::FormatResultQualityInformation(sample, lines);
        // Piece counting passes 3 where the others pass 1, the same pair of values the single
        // sample printouts use.
        F::FormatSampleResultInformation(sample.weight, sample.clock, kind == 1 ? 3 : 1, lines);
        // The range and the thresholds belong to check weighing and follow the weight they refer
        // to.
        if (kind == 11) {
          F::FormatResultRangeInfo(sample, lines);
          F::FormatCheckWeighingThresholdInfo(lines);
        }
      });
  if (printed) StatisticsBlock(result, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingBasicWeighResult(const PUB_ApplicationResultData_ST& result,
                                                              Lines& lines) {
  // Type 0 picks the plain layout, without the range block, and the default pair of store records.
  PrintingSingleWeighingApplicationResult(result, static_cast<APP_ApplicationType_E>(0), lines);
}

void PUB_PrinterFormatApplication_C::PrintingPieceCountingResult(const PUB_ApplicationResultData_ST& result,
                                                                 Lines& lines) {
  PrintingSingleWeighingApplicationResult(result, static_cast<APP_ApplicationType_E>(1), lines);
}

void PUB_PrinterFormatApplication_C::PrintingCheckWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                                 Lines& lines) {
  PrintingSingleWeighingApplicationResult(result, static_cast<APP_ApplicationType_E>(11), lines);
}

// Differs from the common path in the weight line, which has a formatter of its own. That is why
// the time stamp, printed by its own call, needs the report flag tested here.
void PUB_PrinterFormatApplication_C::PrintingDynamicResult(const PUB_ApplicationResultData_ST& result, Lines& lines) {
  Frame(4, lines);
  const bool printed = ForEachSample<ADP_ApplicationSamples_ST>(
      result.samples, PUB_ListedCount(result), 4, [&] { F::FormatSeriesTaskIdInformation(&result.series, lines); },
      [&](const ADP_ApplicationSamples_ST& sample, uint16_t) {
        ExcludedLine(sample.excluded, lines);
        F::FormatSampleTaskIdInformation(sample.ids, lines);
        F::FormatResultQualityInformation(sample, lines);
        if (F::ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) F::FormatTimeAndDateStamp(lines, sample.clock);
        F::GetPrintDynamicWeightString(lines, sample.weight, 1);
      });
  if (printed) StatisticsBlock(result, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingDensityResult(const PUB_ApplicationResultData_ST& result, Lines& lines,
                                                           PUB_PublishProxyType_E proxy) {
  // The state outlives a printout on this thread, so the value is written before anything is
  // formatted. Otherwise the blocks could see the proxy of an earlier density printout.
  F::State().m_proxyType = proxy;
  Frame(7, lines);
  const bool printed = ForEachSample<ADP_DensitySamples_ST>(
      result.samples, PUB_ListedCount(result), 7, [&] { F::FormatSeriesTaskIdInformation(&result.series, lines); },
      [&](const ADP_DensitySamples_ST& sample, uint16_t) {
        ExcludedLine(sample.excluded, lines);
        F::FormatSampleTaskIdInformation(sample.ids, lines);
        if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
          F::FormatAlignedText(lines, Tr("Result State"), sample.resultState == 0 ? Tr("OK") : Tr("NOK"), 0, 0);
        F::FormatDensityListResultInfo(sample, sample.clock, lines);
        // The title is the untranslated source text, because FormatDensityStep translates it. The
        // same function prints the steps of a single density sample.
        FormatDensityStep("WEIGHT IN AIR", sample.inAir, lines);
        FormatDensityStep("WEIGHT IN LIQUID", sample.inLiquid, lines);
      });
  // The density statistics print whatever the sample counter says.
  if (printed && StatisticsOn())
    F::FormatDensityStatisticsResult(PUB_SeriesStatistics(result.sampleCount, result.statistics), lines);
  F::FormatFooter(lines);
}

// Formulation has no statistics. Its result of ForEachSample is dropped, since the totals and
// footer do not depend on it.
void PUB_PrinterFormatApplication_C::PrintingFormulationResult(const PUB_FormulationResultData_ST& result,
                                                               Lines& lines) {
  Frame(3, lines);
  (void)ForEachSample<ADP_FormulationSamples_ST>(
      result.components, result.componentCount, 3, [&] { F::FormatSeriesTaskIdInformation(&result.series, lines); },
      [&](const ADP_FormulationSamples_ST& component, uint16_t) {
        // Entries of kind 3 print only their own component block, without identifications and
        // quality lines.
        if (component.kind != 3) {
          F::FormatSampleTaskIdInformation(component.ids, lines);
          F::FormatSampleQualityInformation(
              PUB_QualityInfo_ST{component.resultState, component.levelState, component.smallestNetState, 0}, lines);
        }
        F::FormatFormulationSampleInfo(component.number, component, component.clock, lines);
      });
  // The totals print even for an empty or closed series.
  F::FormatFormulationTotalInfo(result, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingTotalingResult(const PUB_TotalingResultData_ST& result, Lines& lines) {
  Frame(19, lines);
  // Set by the sample callback through its reference capture and read after the loop, where it
  // chooses the label of the total.
  bool tared = false;
  const bool printed = ForEachSample<ADP_ApplicationSamples_ST>(
      result.samples, result.sampleCount, 19, [&] { F::FormatSeriesTaskIdInformation(&result.series, lines); },
      [&](const ADP_ApplicationSamples_ST& sample, uint16_t index) {
        F::FormatSampleTaskIdInformation(sample.ids, lines);
        F::FormatResultQualityInformation(sample, lines);
        // The callback index starts at 0 and the printed number at 1. The limit of 999 entries
        // keeps the sum inside an unsigned short.
        F::FormatTotalingSampleResultInformation(sample.weight, static_cast<unsigned short>(index + 1), sample.clock, 1,
                                                 lines);
        // One sample with tare mode 1 or 2 is enough: the modes 0, 2, 0 give "N Total", and 0, 0,
        // 0 gives "Total".
        if (sample.weight.tareMode == 1 || sample.weight.tareMode == 2) tared = true;
      });
  if (printed) {
    // A 32-bit int needs at most 11 characters and a terminator, so 16 are enough.
    char count[16];
    std::snprintf(count, sizeof count, "%d", static_cast<int>(result.sampleCount));
    F::FormatAlignedText(lines, Tr("Count"), count, 0, 0);
    // The total is the text delivered with the result. It is not added up here, so it does not
    // depend on how many samples were printed.
    F::FormatAlignedText(lines, tared ? Tr("N Total") : Tr("Total"),
                         F::FieldText(result.totalText, sizeof result.totalText), 0, 0);
  }
  F::FormatFooter(lines);
}

// Does the two steps of Frame itself, because the intermediate flag has to be set before the
// header is formatted.
void PUB_PrinterFormatApplication_C::PrintingBackWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                                Lines& lines) {
  F::UpdateReportConfigurationData();
  // A series result never carries the line of an intermediate result.
  F::State().m_isIntermediateResult = false;
  F::FormatHeader(lines, 26);
  // Read after the reload above, so the byte comes from the settings of this printout.
  const uint8_t units = F::State().m_appSettingData.bytes[kBackDifferenceUnits];
  // An invalid percentage becomes an empty text, which FormatDifferenceBlock prints as "---" if
  // the unit set selects that line at all.
  const auto percent = [](const ADP_BackWeighingPercent_ST& entry) {
    return entry.valid != 0 ? F::FieldText(entry.text, sizeof entry.text) : std::string();
  };
  const bool printed = ForEachSample<ADP_BackWeighingSamples_ST>(
      result.samples, PUB_ListedCount(result), 26, [&] { F::FormatSeriesTaskIdInformation(&result.series, lines); },
      [&](const ADP_BackWeighingSamples_ST& sample, uint16_t) {
        ExcludedLine(sample.excluded, lines);
        F::FormatSampleTaskIdInformation(sample.ids, lines);
        const bool tare = sample.tareValid != 0;
        FormatBackWeighingStep(Tr("Initial"), sample.initialWeight, tare, sample.tareWeight, lines);
        FormatBackWeighingStep(Tr("Final"), sample.finalWeight, tare, sample.tareWeight, lines);
        // The five texts must keep this order, since FormatDifferenceBlock pairs them with its
        // labels by position: the difference, its percentage, the absolute percentage, moisture,
        // dry.
        FormatDifferenceBlock(
            Tr("Difference"),
            {sample.differenceValid != 0 ? F::FieldText(sample.differenceValueText, sizeof sample.differenceValueText)
                                         : std::string(),
             percent(sample.percent), percent(sample.absolutePercent), percent(sample.atroMoisture),
             percent(sample.atroDry)},
            units, lines);
      });
  if (printed) StatisticsBlock(result, lines);
  F::FormatFooter(lines);
}

// One sample holds an initial weighing and up to three final ones, and each final weighing prints
// its step followed by its own differences.
void PUB_PrinterFormatApplication_C::PrintingDifferentialWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                                        Lines& lines) {
  Frame(9, lines);
  // The series identifications print even for an empty series.
  F::FormatSeriesTaskIdInformation(&result.series, lines);
  const uint8_t units = F::State().m_appSettingData.bytes[kDiffDifferenceUnits];
  (void)ForEachSample<ADP_DifferentialWeighingSample_ST>(
      result.samples, PUB_ListedCount(result), 9, [] {},
      [&](const ADP_DifferentialWeighingSample_ST& sample, uint16_t) {
        // The sample number is printed only when the result covers more than one.
        if (result.resultNumber > 1) F::FormatAlignedText(lines, Tr("Sample"), std::to_string(sample.number), 0, 0);
        F::FormatSampleTaskIdInformation(sample.ids, lines);
        const bool tare = sample.containerTare != 0;
        FormatBackWeighingStep(Tr("Initial"), sample.initial, tare, sample.containerTareWeight, lines);
        // The count is a byte, the sample holds three: never read past them.
        const uint8_t finals = sample.finalCount < kMaxFinals ? sample.finalCount : kMaxFinals;
        // Counts from 1 because j is also the printed number; the array index is j - 1.
        for (uint8_t j = 1; j <= finals; ++j) {
          const ADP_DifferentialFinal_ST& final = sample.finals[j - 1];
          // A lone final weighing is titled "Final", while three are titled "Final 1" to "Final
          // 3". The difference headings take the same suffix, so both can be matched on paper.
          const std::string suffix = finals > 1 ? " " + std::to_string(j) : std::string();
          FormatBackWeighingStep(Tr("Final") + suffix, final.step, tare, sample.containerTareWeight, lines);
          // Only the texts the application computed are filled.
          FormatDifferenceBlock(Tr("Difference") + suffix,
                                {F::FieldText(final.difference, sizeof final.difference),
                                 F::FieldText(final.differencePercent, sizeof final.differencePercent),
                                 F::FieldText(final.absolutePercent, sizeof final.absolutePercent),
                                 F::FieldText(final.atroMoisture, sizeof final.atroMoisture),
                                 F::FieldText(final.atroDry, sizeof final.atroDry)},
                                units, lines);
        }
      });
  // Needs no look at what ForEachSample returned, because StatisticsBlock prints nothing for a
  // sample count of 0.
  StatisticsBlock(result, lines);
  F::FormatFooter(lines);
}

}  // namespace BalanceBusiness
