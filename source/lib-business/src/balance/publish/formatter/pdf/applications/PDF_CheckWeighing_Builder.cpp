/*
 * Builds the check weighing report: the balance, the settings with the check threshold, and then
 * either one result or the samples of a series, with y handed from block to block and 0 standing
 * for an empty page. Single results and series samples take their values from different records
 * but both go through AddSectionToleranceInfo, so a tolerance state reads the same in either form.
 * The published records are only pointed to and must stay alive until the report is built.
 */
#include "balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.h"

#include <cstring>

#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder";
// The colour index of a weight outside the tolerances; the other states use 0.
constexpr int32_t kRed = 1;

using Texts = PUB_PdfFormatApplication_C;
}  // namespace

PDF_CheckWeighing_Builder_C::PDF_CheckWeighing_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_CHECK_WEIGHING) {}

PDF_CheckWeighing_Builder_C::~PDF_CheckWeighing_Builder_C() {
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
}

float PDF_CheckWeighing_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  // The function passed here dereferences m_pSingleSample, so it may run only when the flag before
  // it is true.
  return AddResultBlocks(y, m_bSeriesOn, m_pResultsSamples, m_pSingleSample != nullptr, [this](float at) {
    return AddBlockResult(at, PUB_Identifications(m_pSingleSample->identifications), *m_pSingleSample);
  });
}

float PDF_CheckWeighing_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(
      y, true, [this](GeneralBlockInfo_ST& block) { GetBlockCheckWeighingApplicationSettings(block); });
}

// The general settings go in first, so the threshold line follows the target and tolerances. A
// threshold that is switched off still gets its line, with text 13050 in place of the percentage.
void PDF_CheckWeighing_Builder_C::GetBlockCheckWeighingApplicationSettings(GeneralBlockInfo_ST& block) {
  GetBlockGeneralApplicationSettings(block);
  APP_CheckWeighingData_ST settings;
  std::memcpy(&settings, m_appSettingData.bytes, sizeof settings);
  block.lstLinesInfo.push_back({Texts::getText(12108), settings.thresholdOn != 0
                                                           ? std::to_string(settings.threshold) + " %"
                                                           : Texts::getText(13050)});
}

// Turns a state into text, colour and emphasis. The state is cast from a number in the record, so
// a value outside the enumeration can arrive; it leaves the tolerance as the caller passed it.
void PDF_CheckWeighing_Builder_C::AddSectionToleranceInfo(CheckWeighingToleranceInfo_ST& tolerance,
                                                          APP_ToleranceResultState_E state, std::string deviation,
                                                          std::string unit) {
  switch (state) {
    case APP_TOLERANCE_AT_TARGET:
      tolerance = {Texts::getText(12109), 0, true};
      break;
    case APP_TOLERANCE_NOT_DEFINED:
      tolerance = {Texts::getText(12112), 0, false};
      break;
    case APP_TOLERANCE_WITHIN:
      // The first character is taken to be the sign, so "-1.50" becomes "- 1.50". The length check
      // keeps a single character free of a trailing blank and an empty text away from insert,
      // which would throw for position 1.
      if (deviation.size() >= 2) deviation.insert(1, " ");
      tolerance = {Texts::getText(12114) + " (" + deviation + " " + unit + ")", 0, true};
      break;
    case APP_TOLERANCE_ABOVE:
      tolerance = {Texts::getText(12110), kRed, true};
      break;
    case APP_TOLERANCE_BELOW:
      tolerance = {Texts::getText(12111), kRed, true};
      break;
    default:
      break;
  }
}

// The block for one sample only: with the series on it logs a warning and returns y unchanged, so
// the following block does not leave a gap for it.
float PDF_CheckWeighing_Builder_C::AddBlockResult(float y, const APP_AppIdentificationsData_ST& ids,
                                                  const PUB_SingleSample_ST& sample) {
  if (m_bSeriesOn) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "m_bSeriesOn == true, function: %s", "AddBlockResult");
    return y;
  }
  CheckWeighingResultInfo_ST block;
  block.title = Texts::getText(12080);
  AddSectionIDLabelTypeSample(block.sampleIds, ids, false);
  AddSectionNetWeightGrossWeight(block.result, sample.weight, sample.timeStamp);
  AddSectionQualityInfo(block.qualityInfo, PUB_SampleQuality(sample));
  AddSectionResultDetailsInfo(block.resultDetails, sample.weight);
  AddSectionToleranceInfo(block.tolerance, static_cast<APP_ToleranceResultState_E>(sample.toleranceState),
                          Field(sample.deviation), Field(sample.deviationUnit));
  return m_pdfDoc->addResultBlock(block, y != 0 ? y - kLargeGap : kFirstBlock);
}

float PDF_CheckWeighing_Builder_C::AddBlockResultsSamples(float y) {
  if (m_generalSetting == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_generalSetting, fun: %s", "AddBlockResultsSamples");
    return y;
  }
  // The gap to the block above is smaller than for a single result: y = 150 starts the samples at
  // 138, where AddBlockResult would start at 126.
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  return AddSampleItems<CheckWeighingResultInfo_ST>(
      y, m_pResultsSamples,
      [this](CheckWeighingResultInfo_ST& item, const ADP_ApplicationSamples_ST& sample, uint16_t index) {
        // The parts common to all sample items are filled first, then the tolerance from the
        // sample's own difference to the target, which plays the role that deviation has in a
        // single result.
        FillSampleItem(item, sample, index);
        AddSectionToleranceInfo(item.tolerance, static_cast<APP_ToleranceResultState_E>(sample.toleranceState),
                                Field(sample.differenceToTarget), Field(sample.differenceUnit));
      },
      [this](const CheckWeighingResultInfo_ST& item, float at) { return m_pdfDoc->addResultsSamplesBlock(item, at); });
}

}  // namespace BalanceBusiness
