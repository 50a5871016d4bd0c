/*
 * Lays out the differential weighing report, where a sample has an initial weight and up to three
 * final weights. The published sample list is used twice, first by the settings block to count
 * samples with added back-weighings and later by the samples block, so the result has to be set
 * before AddPdfContent runs. FinalWeights limits the stored count wherever the final entries are
 * walked or compared. The section methods set m_iType before they build a weight line, and the
 * naming override turns that number into the label, so the two must change together.
 */
#include "balance/publish/formatter/pdf/applications/PDF_DifferentialWeighing_Builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_DifferentialWeighing_Builder";
// The three value columns in AddSection_Difference and the three final weight sections match this
// number. Raising it alone would let the column loop run past its array of pointers.
constexpr uint8_t kFinalEntries = 3;

using Texts = PUB_PdfFormatApplication_C;

// Taking the array by reference keeps its size N in the type, which a plain pointer would lose, so
// Field can bound its copy. When the flag is 0 the text is not read at all and the missing mark is
// shown.
template <size_t N>
std::string Shown(uint8_t valid, const char (&text)[N]) {
  return valid != 0 ? Field(text) : kMissing;
}

// Returns a copy of its own, so callers can read the fields without depending on the alignment of
// the raw bytes.
APP_DifferentialWeighingData_ST SettingsOf(const BALTypes& bytes) {
  APP_DifferentialWeighingData_ST settings;
  std::memcpy(static_cast<void*>(&settings), bytes.bytes, sizeof settings);
  return settings;
}
}  // namespace

PDF_DifferentialWeighing_Builder_C::PDF_DifferentialWeighing_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_DIFFERENTIAL_WEIGHING) {}

PDF_DifferentialWeighing_Builder_C::~PDF_DifferentialWeighing_Builder_C() {
  m_pResultsSamples = nullptr;
  m_iType = 0;
}

bool PDF_DifferentialWeighing_Builder_C::GeneratePdfFile(const std::string& path) {
  return PDF_ApplicationBuilder_C::GeneratePdfFile(path);
}

// Use this instead of finalCount for every index or loop bound over finals: a stored 2 stays 2,
// while a stored 7 is read as 3.
uint8_t PDF_DifferentialWeighing_Builder_C::FinalWeights(const ADP_DifferentialWeighingSample_ST& sample) {
  // The count is stored and published as a byte of any value; the entries are three.
  return std::min(sample.finalCount, kFinalEntries);
}

float PDF_DifferentialWeighing_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  return AddSeriesBlocks(y, m_pResultsSamples);
}

float PDF_DifferentialWeighing_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(
      y, false, [this](GeneralBlockInfo_ST& block) { GetBlockDifferentialWeighingApplicationSettings(block); });
}

uint16_t PDF_DifferentialWeighing_Builder_C::AddedBackWeighings(uint8_t configured) const {
  // Counted from the published list, not the running application: a report built after
  // an application switch still tells what its series had.
  if (m_pResultsSamples == nullptr || m_pResultsSamples->samples == nullptr) return 0;
  const auto* samples = PUB_ResultSamples<ADP_DifferentialWeighingSample_ST>(m_pResultsSamples->samples);
  // Limited by the published count and by the series maximum, so a count above the maximum does
  // not lead the search past it.
  const uint16_t n = std::min(PUB_ListedCount(*m_pResultsSamples), kPubMaxSeriesSamples);
  // Counts samples, not weighings. With 1 configured and samples having 1, 2 and 3 final weights
  // the result is 2, the last one counting once. As FinalWeights stops at 3, a setting of 3 or
  // more gives 0.
  return static_cast<uint16_t>(std::count_if(
      samples, samples + n, [configured](const auto& sample) { return FinalWeights(sample) > configured; }));
}

void PDF_DifferentialWeighing_Builder_C::GetBlockDifferentialWeighingApplicationSettings(GeneralBlockInfo_ST& block) {
  const APP_DifferentialWeighingData_ST settings = SettingsOf(m_appSettingData);
  std::string backWeighings = std::to_string(settings.backWeighingNumber);
  const uint16_t added = AddedBackWeighings(settings.backWeighingNumber);
  // With 1 configured and two samples that got more, the row reads "1 (2 ...)", the dots being the
  // translated word. Without additions only the configured number is shown.
  if (added != 0) backWeighings += " (" + std::to_string(added) + " " + Texts::getText(12147) + ")";
  block.lstLinesInfo.push_back({Texts::getText(12140), std::to_string(settings.sampleNumber)});
  block.lstLinesInfo.push_back({Texts::getText(12141), backWeighings});
  // This row and the two after it test against 0, so any other stored value selects the second
  // meaning and no row is left without a text.
  block.lstLinesInfo.push_back({Texts::getText(12142), Texts::getText(settings.weighSequence == 0 ? 12145 : 12144)});
  block.lstLinesInfo.push_back({Texts::getText(12143), Texts::getText(settings.spillCorrection != 0 ? 13051 : 13050)});
  block.lstLinesInfo.push_back({Texts::getText(12129), Texts::getText(settings.differenceValue != 0 ? 12131 : 12130)});
}

void PDF_DifferentialWeighing_Builder_C::AddSection_Difference(DifferentialWeighingResultInfo_ST& record,
                                                               const ADP_DifferentialWeighingSample_ST& sample) {
  const uint8_t k = FinalWeights(sample);
  // The mask holds independent bits, so any combination of the optional rows below can appear. The
  // plain difference row does not depend on it.
  const uint8_t mask = SettingsOf(m_appSettingData).differenceUnit;
  // One row: the label and, per final weight, its text or "---".
  auto row = [&](const std::string& label, auto text) {
    LabelThreeValueLine_ST line;
    line.label = label;
    // The pointers let the loop reach the three named columns by index. They point into this
    // call's own line, which is copied into the list only after it is filled. With k = 2 the third
    // column stays empty.
    std::string* values[] = {&line.value1, &line.value2, &line.value3};
    for (uint8_t i = 0; i < k; ++i) *values[i] = text(sample.finals[i]);
    record.differenceLines.push_back(line);
  };
  const std::string weight = Texts::getText(12132);
  // The label numbers the columns to match the values: one final weight has no number, two add " 1
  // | 2" and three add " 1 | 2 | 3".
  row(k == 1 ? weight : weight + (k == 2 ? " 1 | 2" : " 1 | 2 | 3"),
      [](const ADP_DifferentialFinal_ST& f) { return Shown(f.differenceComputed, f.difference); });
  // The mask decides whether the row exists, the flag in each final weight whether its column has
  // a value. An absent value shows the missing mark, so the columns stay aligned with their
  // numbers.
  if ((mask & APP_BACKWEIGHING_UNIT_PERCENT) != 0)
    row(Texts::getText(12133),
        [](const ADP_DifferentialFinal_ST& f) { return Shown(f.differencePercentPresent, f.differencePercent); });
  if ((mask & APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT) != 0)
    row(Texts::getText(12134),
        [](const ADP_DifferentialFinal_ST& f) { return Shown(f.absolutePercentPresent, f.absolutePercent); });
  if ((mask & APP_BACKWEIGHING_UNIT_ATRO_MOISTURE) != 0)
    row(Texts::getText(12135),
        [](const ADP_DifferentialFinal_ST& f) { return Shown(f.atroMoisturePresent, f.atroMoisture); });
  if ((mask & APP_BACKWEIGHING_UNIT_ATRO_DRY) != 0)
    row(Texts::getText(12136), [](const ADP_DifferentialFinal_ST& f) { return Shown(f.atroDryPresent, f.atroDry); });
}

void PDF_DifferentialWeighing_Builder_C::AddSection_Initial_Weight(DifferentialWeighingResultInfo_ST& record,
                                                                   const ADP_BackWeighingStep_ST& step) {
  // Has to precede AddStep, because the line's label is chosen from this number.
  m_iType = 1;
  AddStep(record.weight1, record.qualityInfo1, record.resultDetails1, step);
}

void PDF_DifferentialWeighing_Builder_C::AddSection_Final_Weight1(DifferentialWeighingResultInfo_ST& record,
                                                                  const ADP_BackWeighingStep_ST& step,
                                                                  unsigned char finalWeightCount) {
  // The first final weight needs the count to know its label: with 3 final weights it becomes step
  // 2 and is numbered 1, while on its own it becomes step 5 and carries no number.
  m_iType = finalWeightCount > 1 ? 2 : 5;
  AddStep(record.weight2, record.qualityInfo2, record.resultDetails2, step);
}

void PDF_DifferentialWeighing_Builder_C::AddSection_Final_Weight2(DifferentialWeighingResultInfo_ST& record,
                                                                  const ADP_BackWeighingStep_ST& step) {
  m_iType = 3;
  AddStep(record.weight3, record.qualityInfo3, record.resultDetails3, step);
}

void PDF_DifferentialWeighing_Builder_C::AddSection_Final_Weight3(DifferentialWeighingResultInfo_ST& record,
                                                                  const ADP_BackWeighingStep_ST& step) {
  m_iType = 4;
  AddStep(record.weight4, record.qualityInfo4, record.resultDetails4, step);
}

void PDF_DifferentialWeighing_Builder_C::AddStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality,
                                                 std::list<LabelValueLine_ST>& details,
                                                 const ADP_BackWeighingStep_ST& step) {
  AddBackWeighingStep(line, quality, details, step);
}

void PDF_DifferentialWeighing_Builder_C::AddSectionEmptyNetWeightGrossWeight(
    WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight) {
  AddMissingStepWeight(line, weight);
}

void PDF_DifferentialWeighing_Builder_C::AddSectionEmptyQualityInfo(std::list<LabelValueRichLine_ST>& lines) {
  AddMissingStepQuality(lines);
}

void PDF_DifferentialWeighing_Builder_C::AddSectionEmptyResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                                          const Utilities::WP_WEIGHT_tWeight& weight) {
  AddMissingStepDetails(lines, weight);
}

std::string PDF_DifferentialWeighing_Builder_C::GetSectionNameNetWeightGrossWeight(
    const Utilities::WP_WEIGHT_tWeight& weight) {
  std::string name;
  switch (m_iType) {
    case 1:
      name = Texts::getText(12137);
      break;
    case 2:
    case 3:
    case 4:
      // Steps 2, 3 and 4 are final weights 1, 2 and 3, hence the subtraction of one. Renumbering
      // the steps would change the printed numbers.
      name = Texts::getText(12138) + " " + std::to_string(m_iType - 1);
      break;
    case 5:
      name = Texts::getText(12138);
      break;
    default:
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow m_iType: %d", m_iType);
      return std::string();
  }
  // Reached only for a known step, since the default case has already returned. The suffix
  // therefore always follows a name.
  if (HasTare(weight)) name += " (" + Texts::getText(12118) + ")";
  return name;
}

void PDF_DifferentialWeighing_Builder_C::AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines,
                                                               const PUB_QualityInfo_ST& quality) {
  // Every weighing step lists its own result state here, ahead of the smallest net weight and the
  // level.
  AddResultState(lines, quality);
  AddSmallestNetWeightState(lines, quality);
  AddLevelState(lines, quality);
}

void PDF_DifferentialWeighing_Builder_C::AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                                     const Utilities::WP_WEIGHT_tWeight& weight) {
  AddTareWeight(lines, weight, 1, 0);
  AddGrossWeight(lines, weight, 1, 2);
}

float PDF_DifferentialWeighing_Builder_C::AddBlockResultsStatistics(float y,
                                                                    const PUB_StatisticsResultData_ST& statistics) {
  return PDF_ApplicationBuilder_C::AddBlockResultsStatistics(y, statistics);
}

float PDF_DifferentialWeighing_Builder_C::AddBlockResultsSamples(float y) {
  // Without this setting it is unknown whether statistics are on, so the block is left out and y
  // is handed back untouched.
  if (m_generalSetting == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_generalSetting, fun: %s", "AddBlockResultsSamples");
    return y;
  }
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  // The gap has already been taken at this point, so a report without a list returns the moved y.
  if (m_pResultsSamples == nullptr || m_pResultsSamples->samples == nullptr) return y;
  const std::string excluded = Texts::getText(12101);
  const bool statistics = m_generalSetting->statisticsOn != 0;
  const bool details = ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON);
  const auto* samples = PUB_ResultSamples<ADP_DifferentialWeighingSample_ST>(m_pResultsSamples->samples);
  const uint16_t listed = PUB_ListedCount(*m_pResultsSamples);
  // The loop reads only up to this bound, which holds even if the published count is larger than a
  // series can be.
  const uint16_t n = std::min(listed, kPubMaxSeriesSamples);
  for (uint16_t i = 0; i < n; ++i) {
    const ADP_DifferentialWeighingSample_ST& s = samples[i];
    const uint8_t k = FinalWeights(s);
    // A new record for each sample: sections that this sample does not fill stay at their defaults
    // and cannot show values of the sample before.
    auto record = std::make_unique<DifferentialWeighingResultInfo_ST>();
    record->title = Texts::getText(12091);
    record->itemNumber = s.number;
    // The sample's own number, not its place in the list, closes the section.
    record->isLastItem = s.number == listed;
    // The stored exclusion is shown only with statistics switched on.
    if (statistics && s.excluded != 0) record->excludedText = excluded;
    AddSectionIDLabelTypeSample(record->sampleIds, s.ids, false);
    AddSection_Difference(*record, s);
    if (details) {
      // The step is taken by value, so the published sample is not altered. A step that was not
      // done takes over the container tare weight if the sample has one, but its done flag stays
      // 0, so AddStep can still tell it from a real weighing. A step that was done keeps its own
      // weight.
      auto substituted = [&s](ADP_BackWeighingStep_ST step) {
        if (step.done == 0 && s.containerTare != 0) step.weight = s.containerTareWeight;
        return step;
      };
      AddSection_Initial_Weight(*record, substituted(s.initial));
      // k is at most 3, so each pass has a matching section. With k = 2 the first two final
      // sections are filled and the third is left untouched; with k = 0 the sample shows its
      // initial weight alone.
      for (uint8_t f = 0; f < k; ++f) {
        const ADP_BackWeighingStep_ST step = substituted(s.finals[f].step);
        if (f == 0) AddSection_Final_Weight1(*record, step, k);
        if (f == 1) AddSection_Final_Weight2(*record, step);
        if (f == 2) AddSection_Final_Weight3(*record, step);
      }
    }
    // Each block starts from the y the previous one returned, so the samples have to be drawn in
    // list order.
    y = m_pdfDoc->addResultsSamplesBlock(*record, y);
  }
  return y;
}

}  // namespace BalanceBusiness
