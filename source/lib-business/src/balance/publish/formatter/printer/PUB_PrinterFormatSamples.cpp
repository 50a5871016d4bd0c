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
constexpr const char* kContext = "PUB_PrinterFormatApplication_C";

std::string Tr(const char* source) { return F::Translate(kContext, source); }

// Header, identifications and quality: the same for every single sample.
void SampleHead(const PUB_SingleSample_ST& sample, uint32_t application, Lines& lines) {
  F::UpdateReportConfigurationData();
  F::FormatHeader(lines, application);
  F::FormatSampleTaskIdInformation(PUB_Identifications(sample.identifications), lines);
  F::FormatSampleQualityInformation(PUB_SampleQuality(sample), lines);
}

}  // namespace

void PUB_PrinterFormatApplication_C::PrintingBasicWeighingWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kBasicWeighing, lines);
  F::FormatSampleResultInformation(sample.weight, sample.timeStamp, 1, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingPieceCountingWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kPieceCounting, lines);
  F::FormatSampleResultInformation(sample.weight, sample.timeStamp, 3, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingCheckWeighingWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kCheckWeighing, lines);
  F::FormatSampleResultInformation(sample.weight, sample.timeStamp, 1, lines);
  F::FormatSampleRangeInfo(sample, lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingDynamicWeight(const PUB_SingleSample_ST& sample, Lines& lines) {
  SampleHead(sample, kDynamicWeighing, lines);
  if (F::ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) F::FormatTimeAndDateStamp(lines, sample.timeStamp);
  F::GetPrintDynamicWeightString(lines, sample.weight, 1);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::PrintingDensityWeight(const PUB_DensityResultData_ST& sample, Lines& lines,
                                                           PUB_PublishProxyType_E proxy) {
  F::State().m_proxyType = proxy;
  F::UpdateReportConfigurationData();
  F::FormatHeader(lines, kDensity);
  F::FormatSampleTaskIdInformation(PUB_Identifications(sample.identifications), lines);
  if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    F::FormatAlignedText(lines, Tr("Result State"), sample.resultState == 0 ? Tr("OK") : Tr("NOK"), 0, 0);
  F::FormatDensityResultInfo(sample, lines);
  FormatDensityStep("WEIGHT IN AIR", PUB_RecordPart<ADP_DensityStep_ST>(sample.inAir), lines);
  FormatDensityStep("WEIGHT IN LIQUID", PUB_RecordPart<ADP_DensityStep_ST>(sample.inLiquid), lines);
  F::FormatFooter(lines);
}

void PUB_PrinterFormatApplication_C::FormatDensityStep(const char* title, const ADP_DensityStep_ST& step,
                                                       Lines& lines) {
  F::FormatAlignedText(lines, Tr(title), "", 0, 0);
  if (F::ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) F::FormatTimeAndDateStamp(lines, step.clock);
  F::GetPrintWeightString(lines, step.weight, 1);
  F::FormatDensityQualityInfo(step, lines);
}

void PUB_PrinterFormatApplication_C::FormatInitialFinalTitle(std::string title, bool done, bool tare, Lines& lines) {
  std::string right;
  if (!done) right = tare && F::ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) ? "" : "---";
  F::FormatAlignedText(lines, title, right, 0, 0);
}

void PUB_PrinterFormatApplication_C::FormatBackWeighingTare(Utilities::WP_WEIGHT_tWeight weight, Lines& lines) {
  if (!F::ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) return;
  F::FormatAlignedText(lines, Tr("N"), "---", 0, 0);
  // A preset tare is "PT"; any other tare kind is a tare, as in the weight lines.
  F::FormatWeightWithActiveUnitSel(lines, weight, weight.tareMode == 2 ? Tr("PT") : Tr("T"), 1, 0, true, 0, 0);
  F::FormatAlignedText(lines, Tr("G"), "---", 0, 0);
}

}  // namespace BalanceBusiness
