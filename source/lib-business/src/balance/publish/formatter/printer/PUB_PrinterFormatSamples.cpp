// The sample printouts of the weighing applications: the report blocks in their order,
// on the report and application settings reloaded for each printout.

#include <string>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

namespace BalanceBusiness {
namespace {

using F = PUB_PrinterFormatter_C;
using Lines = PUB_PrinterFormatter_C::Lines;

constexpr uint32_t kBasicWeighing = 0;
constexpr uint32_t kPieceCounting = 1;
constexpr uint32_t kDynamicWeighing = 4;
constexpr uint32_t kDensity = 7;
constexpr uint32_t kCheckWeighing = 11;
constexpr uint32_t kBackWeighing = 26;
// Byte offset of the switch for series mode, read through m_generalSetting, which points into the
// settings record of the running application.
constexpr size_t kSeriesOn = 143;             // in the application's general setting
constexpr size_t kBackDifferenceUnits = 153;  // in the back-weighing setting
constexpr const char* kContext = "PUB_PrinterFormatApplication_C";

std::string Tr(const char* source) { return F::Translate(kContext, source); }

// Header, identifications and quality: the same for every single sample.
void SampleHead(const PUB_SingleSample_ST& sample, uint32_t application, Lines& lines) {
  // Must stay the first call, as the blocks below test report flags and settings that this reload
  // brings in.
  F::UpdateReportConfigurationData();
  F::FormatHeader(lines, application);
  F::FormatSampleTaskIdInformation(PUB_Identifications(sample.identifications), lines);
  F::FormatSampleQualityInformation(PUB_SampleQuality(sample), lines);
}

}  // namespace

// The sample printouts share one pattern: SampleHead, the weight lines, anything specific to the
// application, the footer. Each call formats exactly one sample and prints no series or statistics
// lines.
void PUB_PrinterFormatApplication_C::PrintingBasicWeighingWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kBasicWeighing, lines);
  F::FormatSampleResultInformation(sample.weight, sample.timeStamp, 1, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingPieceCountingWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kPieceCounting, lines);
  // The 3 sets piece counting apart from the other weighings, which pass 1. The series printout
  // makes the same distinction.
  F::FormatSampleResultInformation(sample.weight, sample.timeStamp, 3, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingCheckWeighingWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kCheckWeighing, lines);
  F::FormatSampleResultInformation(sample.weight, sample.timeStamp, 1, lines);
  // Has to follow the weight lines, so that the range stands under the result it judges.
  F::FormatSampleRangeInfo(sample, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingDynamicWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kDynamicWeighing, lines);
  // The dynamic weight formatter gets no clock, so the stamp is printed here, under its report
  // flag.
  if (F::ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) F::FormatTimeAndDateStamp(lines, sample.timeStamp);
  F::GetPrintDynamicWeightString(lines, sample.weight, 1);
  F::FormatFooter(lines);
}

// Cannot use SampleHead: the density record is another type, and a result state line takes the
// place of the common quality block. It prints the density first and then the two weighings behind
// it.
void PUB_PrinterFormatApplication_C::PrintingDensityWeight(const PUB_DensityResultData_ST& sample, Lines& lines,
                                                           PUB_PublishProxyType_E proxy) {
  // Written before formatting starts, because the state still holds the proxy of the last density
  // printout on this thread.
  F::State().m_proxyType = proxy;
  F::UpdateReportConfigurationData();
  F::FormatHeader(lines, kDensity);
  F::FormatSampleTaskIdInformation(PUB_Identifications(sample.identifications), lines);
  // State 0 is "OK" and every other value is "NOK".
  if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    F::FormatAlignedText(lines, Tr("Result State"), sample.resultState == 0 ? Tr("OK") : Tr("NOK"), 0, 0);
  F::FormatDensityResultInfo(sample, lines);
  FormatDensityStep("WEIGHT IN AIR", PUB_RecordPart<ADP_DensityStep_ST>(sample.inAir), lines);
  FormatDensityStep("WEIGHT IN LIQUID", PUB_RecordPart<ADP_DensityStep_ST>(sample.inLiquid), lines);
  F::FormatFooter(lines);
}

// Shared by the sample and series printouts. It translates the title itself, so callers pass the
// English source text; an already translated title would be looked up a second time.
void PUB_PrinterFormatApplication_C::FormatDensityStep(const char* title, const ADP_DensityStep_ST& step,
                                                       Lines& lines) {
  F::FormatAlignedText(lines, Tr(title), "", 0, 0);
  if (F::ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) F::FormatTimeAndDateStamp(lines, step.clock);
  F::GetPrintWeightString(lines, step.weight, 1);
  F::FormatDensityQualityInfo(step, lines);
}

void PUB_PrinterFormatApplication_C::FormatInitialFinalTitle(std::string title, bool done, bool tare, Lines& lines) {
  std::string right;
  // A finished step needs no text on the right, since its weight follows. An open step shows
  // "---", unless the tare is known and the tare and gross lines are enabled: then
  // FormatBackWeighingTare prints the lines below the title and carries the dashes there.
  if (!done) right = tare && F::ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) ? "" : "---";
  F::FormatAlignedText(lines, title, right, 0, 0);
}

// Stands in for the weight lines of a step that has only its tare so far. Net and gross are still
// unknown and print as "---" around the tare value.
void PUB_PrinterFormatApplication_C::FormatBackWeighingTare(Utilities::WP_WEIGHT_tWeight weight, Lines& lines) {
  // The same flag is tested in FormatInitialFinalTitle. Both tests must agree, or an open step
  // would show its dashes twice or not at all.
  if (!F::ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) return;
  F::FormatAlignedText(lines, Tr("N"), "---", 0, 0);
  // A preset tare is "PT"; any other tare kind is a tare, as in the weight lines.
  F::FormatWeightWithActiveUnitSel(lines, weight, weight.tareMode == 2 ? Tr("PT") : Tr("T"), 1, 0, true, 0, 0);
  F::FormatAlignedText(lines, Tr("G"), "---", 0, 0);
}

// Prints one weighing of a back-weighing or differential sample. Unlike FormatDensityStep it takes
// a title that is already translated, which lets the caller append a number to it.
void PUB_PrinterFormatApplication_C::FormatBackWeighingStep(const std::string& title,
                                                            const ADP_BackWeighingStep_ST& step, bool tare,
                                                            const Utilities::WP_WEIGHT_tWeight& tareWeight,
                                                            Lines& lines) {
  // Without measurement details the whole step disappears, its title included. The difference
  // block is independent of this flag.
  if (!F::ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) return;
  const bool done = step.done != 0;
  FormatInitialFinalTitle(title, done, tare, lines);
  F::FormatBackWeighingQualityInfo(step, lines);
  // The weight and clock of a step are used only when it is done. An open step without tare ends
  // with its title and quality lines.
  if (done)
    F::FormatSampleResultInformation(step.weight, step.clock, 1, lines);
  else if (tare)
    FormatBackWeighingTare(tareWeight, lines);
}

void PUB_PrinterFormatApplication_C::FormatDifferenceBlock(const std::string& heading,
                                                           const std::array<std::string, 5>& values, uint8_t units,
                                                           Lines& lines) {
  // The position in this table is both the index into the values and the bit number in the unit
  // set.
  static const char* const kLabels[] = {"Diff.", "Diff.%", "%Abs.", "%AM", "%AD"};
  F::FormatAlignedText(lines, heading, "", 0, 0);
  // With units = 6, bits 1 and 2 are set, so "Diff.", "Diff.%" and "%Abs." are printed. With units
  // = 0 only "Diff." remains. Bit 0 is never looked at.
  for (unsigned i = 0; i < 5; ++i) {
    // The weight difference always prints; the percentages only as the unit set selects.
    if (i != 0 && (units & (1u << i)) == 0) continue;
    // A selected line with no computed text prints "---", so it stays visible that the value was
    // asked for.
    F::FormatAlignedText(lines, Tr(kLabels[i]), values[i].empty() ? std::string("---") : values[i], 0, 0);
  }
}

void PUB_PrinterFormatApplication_C::PrintingBackWeighingWeight(const PUB_BackWeighingResultData_ST& sample,
                                                                Lines& lines) {
  F::UpdateReportConfigurationData();
  // Set for every sample, because the state keeps the value of the previous printout, and before
  // the header, as in the series printout.
  F::State().m_isIntermediateResult = sample.intermediate != 0;
  F::FormatHeader(lines, kBackWeighing);
  const uint8_t* general = F::State().m_generalSetting;
  // The series identifications appear only on an intermediate result and only with the series
  // switched on. The pointer is tested before the byte is read.
  if (sample.intermediate != 0 && general != nullptr && general[kSeriesOn] != 0)
    F::FormatSeriesTaskIdInformation(&sample.series, lines);
  F::FormatSampleTaskIdInformation(PUB_Identifications(sample.identifications), lines);
  // The step flag tells whether a tare exists, and block holds its weight. Both steps of the
  // sample share the same tare.
  const bool tare = sample.stepFlag != 0;
  FormatBackWeighingStep(Tr("Initial"), PUB_RecordPart<ADP_BackWeighingStep_ST>(sample.initialStep), tare, sample.block,
                         lines);
  FormatBackWeighingStep(Tr("Final"), PUB_RecordPart<ADP_BackWeighingStep_ST>(sample.finalStep), tare, sample.block,
                         lines);
  // The application fills a percentage only when it computed it.
  FormatDifferenceBlock(
      Tr("Difference"),
      {sample.differencePresent != 0 ? F::FieldText(sample.difference, sizeof sample.difference) : "",
       F::FieldText(sample.differencePercent, sizeof sample.differencePercent),
       F::FieldText(sample.absolutePercent, sizeof sample.absolutePercent),
       F::FieldText(sample.atroAM, sizeof sample.atroAM), F::FieldText(sample.atroAD, sizeof sample.atroAD)},
      F::State().m_appSettingData.bytes[kBackDifferenceUnits], lines);
  F::FormatFooter(lines);
}

}  // namespace BalanceBusiness
