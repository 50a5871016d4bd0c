/*
 * Lays the report out from the top of the page down, handing the y of the last block to the next
 * one. AddPdfContent draws the balance block and the settings block, then lets AddResultBlocks
 * choose between the series blocks and the single result. The base class draws the weights and
 * calls back into the overrides here, so the value format differs from other reports while the
 * layout stays shared. A sample or a result has to be set before the build and must outlive it,
 * since just its address is kept.
 */
#include "balance/publish/formatter/pdf/applications/PDF_DynamicWeighing_Builder.h"

#include <cmath>
#include <cstring>

#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
using Texts = PUB_PdfFormatApplication_C;
}  // namespace

PDF_DynamicWeighing_Builder_C::PDF_DynamicWeighing_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_DYNAMIC_WEIGHING) {}

PDF_DynamicWeighing_Builder_C::~PDF_DynamicWeighing_Builder_C() {
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
}

float PDF_DynamicWeighing_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  // The lambda dereferences m_pSingleSample, so the null test passed beside it is what guards it:
  // AddResultBlocks runs the lambda only when that flag is true and the series is off.
  return AddResultBlocks(y, m_bSeriesOn, m_pResultsSamples, m_pSingleSample != nullptr, [this](float at) {
    return AddBlockResult(at, PUB_Identifications(m_pSingleSample->identifications), m_pSingleSample->weight,
                          m_pSingleSample->timeStamp, PUB_SampleQuality(*m_pSingleSample));
  });
}

// Dynamic weighing has no target and tolerances: nothing else is asked of its settings.
float PDF_DynamicWeighing_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(y, false,
                                     [this](GeneralBlockInfo_ST& block) { GetBlockDynamicApplicationSettings(block); });
}

void PDF_DynamicWeighing_Builder_C::GetBlockDynamicApplicationSettings(GeneralBlockInfo_ST& block) {
  APP_DynamicWeighingData_ST settings;
  // The settings item is a plain byte buffer, so the struct is copied out of it from byte 0.
  // GetContextualData has filled the buffer by then; after a refused read it is all zero.
  std::memcpy(static_cast<void*>(&settings), m_appSettingData.bytes, sizeof settings);
  block.lstLinesInfo.push_back(
      {Texts::getText(12119), std::to_string(settings.measureDuration) + " " + Texts::getText(12124)});
  block.lstLinesInfo.push_back(
      {Texts::getText(12120), Texts::getText(settings.startMode == APP_DYNAMIC_START_AUTOMATIC ? 12122 : 12123)});
  // UnitText leads with the blank that follows a number.
  block.lstLinesInfo.push_back({Texts::getText(12121), UnitText(1).substr(1)});
}

std::string PDF_DynamicWeighing_Builder_C::GetSectionValue(const Utilities::WP_WEIGHT_tWeight& weight,
                                                           Utilities::WP_UNIT_tUnitSelection unitSelection,
                                                           Utilities::WP_WEIGHT_tValSelection valueSelection) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, unitSelection, valueSelection);
  // NumberText still adds the unit and the approval brackets. The mark stays in front of both, so
  // a value of 12.3 g without brackets reads "* 12.3 g".
  return "* " + NumberText(rounded, unitSelection);
}

void PDF_DynamicWeighing_Builder_C::AddGrossWeight(std::list<LabelValueLine_ST>& lines,
                                                   const Utilities::WP_WEIGHT_tWeight& weight,
                                                   Utilities::WP_UNIT_tUnitSelection unitSelection,
                                                   Utilities::WP_WEIGHT_tValSelection valueSelection) {
  // The tare is compared by size, so a negative tare counts as well, and one within kNoTare of
  // zero gives no gross row.
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) || std::fabs(weight.tareWeight) <= kNoTare) return;
  lines.push_back({Texts::getText(12048), GetSectionValue(weight, unitSelection, valueSelection)});
}

void PDF_DynamicWeighing_Builder_C::AddInfoWeight(std::list<LabelValueLine_ST>& lines,
                                                  const Utilities::WP_WEIGHT_tWeight& weight,
                                                  Utilities::WP_UNIT_tUnitSelection unitSelection,
                                                  Utilities::WP_WEIGHT_tValSelection valueSelection) {
  if (!ReportFlag(PUB_REPORT_INFO_WEIGHT_ON) || m_generalSetting == nullptr || m_generalSetting->secondaryUnitOn == 0)
    return;
  lines.push_back({Texts::getText(13049), GetSectionValue(weight, unitSelection, valueSelection)});
}

float PDF_DynamicWeighing_Builder_C::AddBlockResultsSamples(float y) {
  return AddPlainResultsSamples(y, m_pResultsSamples);
}

}  // namespace BalanceBusiness
