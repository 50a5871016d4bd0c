/*
 * Builds the density report block by block, passing the vertical position y along. A determination
 * becomes one record with a density section and two weight sections; the single result and the
 * series fill it through the same section methods and differ in the source of the data and the
 * document call that draws it. The member m_iType is shared state between these methods: each
 * weight section sets it before its line is built, and the override that names the line reads it.
 * The series path holds back one record at a time so that the last one can be marked before it is
 * drawn.
 */
#include "balance/publish/formatter/pdf/applications/PDF_Density_Builder.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/utils/UTL_Utilities.h"
#include "common/UTL_Format.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_Density_Builder";
// The one liquid type for which the density is computed from the temperature. Any other value is
// treated as a custom liquid.
constexpr int32_t kDistilledWater = 1;

using Texts = PUB_PdfFormatApplication_C;

// The buffer is zeroed first, so a formatter call that writes nothing yields an empty text rather
// than stray characters.
std::string Fixed(double value, int decimals) {
  char buffer[32] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, decimals, sizeof buffer, value);
  return Field(buffer);
}
}  // namespace

PDF_Density_Builder_C::PDF_Density_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_DENSITY) {}

PDF_Density_Builder_C::~PDF_Density_Builder_C() {
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
  m_iType = 0;
}

float PDF_Density_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  return AddResultBlocks(y, m_bSeriesOn, m_pResultsSamples, m_pSingleSample != nullptr,
                         [this](float at) { return AddBlockResultDensity(at); });
}

float PDF_Density_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(y, false,
                                     [this](GeneralBlockInfo_ST& block) { GetBlockDensityApplicationSettings(block); });
}

void PDF_Density_Builder_C::GetBlockDensityApplicationSettings(GeneralBlockInfo_ST& block) {
  APP_DensityData_ST settings;
  std::memcpy(static_cast<void*>(&settings), m_appSettingData.bytes, sizeof settings);
  // This one flag selects name, temperature and density together, so the three rows describe the
  // same liquid. For water the density is derived from the very temperature that is shown; for a
  // custom liquid all three come from the custom fields.
  const bool water = settings.auxiliaryLiquidType == kDistilledWater;
  const double temperature = water ? settings.temperature : settings.customTemperature;
  const double density =
      water ? UTL_Utilities_C::getWaterDensityValue(settings.temperature) : settings.customAuxiliaryLiquidDensity;
  block.lstLinesInfo.push_back(
      {Texts::getText(12102), water ? Texts::getText(12104) : Field(settings.auxiliaryLiquidName)});
  // The unit text brings its own blank.
  block.lstLinesInfo.push_back({Texts::getText(12103), Fixed(temperature, 1) + Texts::getTemperatureUnit()});
  // Five decimals are needed to tell liquids near 1 g/cm3 apart: with two, water at 20 and at 25
  // degrees Celsius would both read 1.00.
  block.lstLinesInfo.push_back({Texts::getText(12139), Fixed(density, 5) + " g/cm3"});
}

float PDF_Density_Builder_C::AddBlockResultDensity(float y) {
  // Both refusals return y unchanged, so the caller goes on as if this block did not exist.
  if (m_pSingleSample == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "m_pSingleSample == nullptr, function: %s", "AddBlockResultDensity");
    return y;
  }
  // A single sample may still be set while a series is on, so the pointer test above does not
  // cover this case.
  if (m_bSeriesOn) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "m_bSeriesOn == true, function: %s", "AddBlockResultDensity");
    return y;
  }
  // An earlier record leaves the step at 2. The reset keeps that label from being used before a
  // weight section has chosen its own.
  m_iType = 0;
  const PUB_DensityResultData_ST& d = *m_pSingleSample;
  DensityResultInfo_ST record;
  record.title = Texts::getText(12080);
  AddSectionIDLabelTypeSample(record.sampleIds, PUB_Identifications(d.identifications), false);
  // Bounded copies: the texts need not be terminated.
  const std::string density = Field(d.density);
  const std::string volume = Field(d.volume);
  // The raw pointers stay valid during the call because the two strings above are named locals;
  // c_str() of a temporary kept in a variable would dangle.
  AddSection_Density(record, density.c_str(), static_cast<int32_t>(d.resultState), volume.c_str());
  AddSection_Weight_In_Air(record, PUB_RecordPart<ADP_DensityStep_ST>(d.inAir));
  AddSection_Weight_In_Liquid(record, PUB_RecordPart<ADP_DensityStep_ST>(d.inLiquid));
  // A y of 0 is a marker for a page with nothing above, not a position, and the block then starts
  // at kFirstBlock. Otherwise y shrinks down the page, so the gap is subtracted.
  return m_pdfDoc->addResultBlock(record, y != 0 ? y - kLargeGap : kFirstBlock);
}

void PDF_Density_Builder_C::AddSection_Density(DensityResultInfo_ST& record, const char* density, int32_t resultState,
                                               const char* volume) {
  record.result.name = Texts::getText(12008);
  // A null text is replaced by an empty one before it is stored.
  record.result.value = density != nullptr ? density : "";
  // Zeroed first, so that only the result state carries information when the state row is made.
  PUB_QualityInfo_ST quality{};
  quality.resultState = resultState;
  AddResultState(record.qualityInfo, quality);
  if (ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON))
    record.qualityInfo.push_back({Texts::getText(12115), volume != nullptr ? volume : "", 0});
}

void PDF_Density_Builder_C::AddSection_Weight_In_Air(DensityResultInfo_ST& record, const ADP_DensityStep_ST& step) {
  // Set before AddStep, since the name of the weight line is chosen from it. Setting it afterwards
  // would label the line with the previous step.
  m_iType = 1;
  AddStep(record.result2, record.qualityInfo2, record.resultDetails2, step);
}

// The record has three sets of fields: the first belongs to the density, the second to the weight
// in air and the third, filled here, to the weight in liquid.
void PDF_Density_Builder_C::AddSection_Weight_In_Liquid(DensityResultInfo_ST& record, const ADP_DensityStep_ST& step) {
  m_iType = 2;
  AddStep(record.result3, record.qualityInfo3, record.resultDetails3, step);
}

void PDF_Density_Builder_C::AddStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality,
                                    std::list<LabelValueLine_ST>& details, const ADP_DensityStep_ST& step) {
  AddSectionNetWeightGrossWeight(line, step.weight, step.clock);
  // A step supplies only its level and brevolt states. The result state belongs to the whole
  // determination and is added by AddSection_Density.
  PUB_QualityInfo_ST info{};
  info.levelState = step.levelState;
  info.brevoltState = step.brevoltState;
  AddSectionQualityInfo(quality, info);
  AddSectionResultDetailsInfo(details, step.weight);
}

std::string PDF_Density_Builder_C::GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  std::string name;
  switch (m_iType) {
    case 1:
      name = Texts::getText(12116);
      break;
    case 2:
      name = Texts::getText(12117);
      break;
    default:
      // Returning here, before the tare suffix is added, keeps an unknown step from showing a
      // suffix without a name.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow m_iType: %d", m_iType);
      return std::string();
  }
  if (HasTare(weight)) name += " (" + Texts::getText(12118) + ")";
  return name;
}

void PDF_Density_Builder_C::AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines,
                                                  const PUB_QualityInfo_ST& quality) {
  AddSmallestNetWeightState(lines, quality);
  AddLevelState(lines, quality);
}

void PDF_Density_Builder_C::AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                        const Utilities::WP_WEIGHT_tWeight& weight) {
  AddTareWeight(lines, weight, 1, 0);
  AddGrossWeight(lines, weight, 1, 2);
}

float PDF_Density_Builder_C::AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics) {
  // A density series has no sum.
  return AddStatisticsBlock(y, statistics, false);
}

float PDF_Density_Builder_C::AddBlockResultsSamples(float y) {
  // Tested before y is moved, because the statistics switch is read from this setting further
  // down.
  if (m_generalSetting == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_generalSetting, fun: %s", "AddBlockResultsSamples");
    return y;
  }
  // The gap is taken before the entries are looked at, so an empty series still returns a y moved
  // by it.
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  const std::string excluded = Texts::getText(12101);
  const bool statistics = m_generalSetting->statisticsOn != 0;
  // A missing result becomes a null list with a count of 0, so the walk below has no entries to
  // visit.
  const void* list = m_pResultsSamples != nullptr ? m_pResultsSamples->samples : nullptr;
  const uint16_t listed = m_pResultsSamples != nullptr ? PUB_ListedCount(*m_pResultsSamples) : 0;
  const Items_ST items = ItemsOf(APP_TYPE_DENSITY);
  // An item is drawn once the next one is known: a stored series may end early at an
  // entry the store refuses, and the last item drawn still closes the section.
  std::unique_ptr<DensityResultInfo_ST> pending;
  (void)PUB_ForEachSeriesSample<ADP_DensitySamples_ST>(
      list, listed, {items.series, items.samples}, [&](const ADP_DensitySamples_ST& s, uint16_t index) {
        // With three entries, the first is drawn while the second is visited, the second while the
        // third is visited, and the third after the walk. If five are listed but only three are
        // delivered, the third is still the one that closes the section.
        if (pending) y = m_pdfDoc->addResultsSamplesBlock(*pending, y);
        pending = std::make_unique<DensityResultInfo_ST>();
        // Bound only after the new record exists: make_unique above has already destroyed the
        // previous one, which was drawn just before.
        DensityResultInfo_ST& record = *pending;
        record.title = Texts::getText(12091);
        record.itemNumber = static_cast<uint32_t>(index) + 1;
        // The exclusion mark appears only while statistics are on; otherwise the stored flag has
        // no effect on the report.
        if (statistics && s.excluded != 0) record.excludedText = excluded;
        AddSectionIDLabelTypeSample(record.sampleIds, s.ids, false);
        const std::string density = Field(s.density);
        const std::string volume = Field(s.volume);
        AddSection_Density(record, density.c_str(), s.resultState, volume.c_str());
        AddSection_Weight_In_Air(record, s.inAir);
        AddSection_Weight_In_Liquid(record, s.inLiquid);
        return true;
      });
  // Nothing is pending when no entry was visited, and then no block is drawn.
  if (pending) {
    pending->isLastItem = true;
    y = m_pdfDoc->addResultsSamplesBlock(*pending, y);
  }
  return y;
}

}  // namespace BalanceBusiness
