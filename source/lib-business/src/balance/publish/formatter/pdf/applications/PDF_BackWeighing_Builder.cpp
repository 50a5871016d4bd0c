/*
 * Builds the back weighing report by handing a vertical position y from block to block: a drawn
 * block returns the new y, a skipped one returns it unchanged, and 0 stands for a page with
 * nothing on it yet. AddPdfContent fixes the order and chooses between the single result and the
 * series; both paths fill a BackWeighingResultInfo_ST and share AddSteps for the two weighings.
 * The published records are only pointed to, so they must be set before the build and outlive it.
 * m_iType is state shared between methods: it is set before a step is filled, and the section name
 * depends on it.
 */
#include "balance/publish/formatter/pdf/applications/PDF_BackWeighing_Builder.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "balance/applications/backweighing/APP_BackWeighingResults.h"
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
    "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_BackWeighing_Builder";
// The differenceValue that selects text 12130; with any other value the settings block shows text
// 12131.
constexpr int32_t kUnsigned = 1;

using Texts = PUB_PdfFormatApplication_C;

// The difference forms after the difference weight, with their bits and labels.
struct Form {
  uint8_t bit;
  uint16_t label;
};
// Both difference methods use the position in this table to index their own array of four values,
// so those arrays must keep this order. A form added here needs its value at the same position in
// both, or a value appears under another form's label or the loop reads past the array.
constexpr Form kForms[] = {{APP_BACKWEIGHING_UNIT_PERCENT, 12133},
                           {APP_BACKWEIGHING_UNIT_ABSOLUTE_PERCENT, 12134},
                           {APP_BACKWEIGHING_UNIT_ATRO_MOISTURE, 12135},
                           {APP_BACKWEIGHING_UNIT_ATRO_DRY, 12136}};

// Ties a text to its validity, because the records deliver the two as separate fields and the text
// alone does not tell whether it counts.
struct Result {
  bool valid;
  std::string text;
};

std::string Shown(const Result& r) { return r.valid ? r.text : kMissing; }
}  // namespace

PDF_BackWeighing_Builder_C::PDF_BackWeighing_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_BACK_WEIGHING) {}

// The two records belong to the caller, so the pointers are only cleared and nothing is deleted.
PDF_BackWeighing_Builder_C::~PDF_BackWeighing_Builder_C() {
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
  m_iType = 0;
}

bool PDF_BackWeighing_Builder_C::GeneratePdfFile(const std::string& path) {
  return PDF_ApplicationBuilder_C::GeneratePdfFile(path);
}

// The intermediate flag is copied first because both the choice below and
// AddBlockResultBackWeighing depend on it, and they must agree within one report.
float PDF_BackWeighing_Builder_C::AddPdfContent() {
  // Set by the entry under its lock before the build.
  m_bInterMediate = PUB_PdfFormatApplication_C::GetIsInterMediate();
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  // An intermediate result counts as a single result: with the series on and the flag set the
  // condition is false, so the one sample is reported and not the whole series.
  return AddResultBlocks(y, m_bSeriesOn && !m_bInterMediate, m_pResultsSamples, m_pSingleSample != nullptr,
                         [this](float at) { return AddBlockResultBackWeighing(at); });
}

float PDF_BackWeighing_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(
      y, false, [this](GeneralBlockInfo_ST& block) { GetBlockBackWeighingApplicationSettings(block); });
}

// The settings are held as raw bytes and copied into the typed struct, which avoids alignment and
// aliasing trouble from reading them through a cast pointer. The bytes must be those of back
// weighing settings, as the builder's application type implies.
void PDF_BackWeighing_Builder_C::GetBlockBackWeighingApplicationSettings(GeneralBlockInfo_ST& block) {
  APP_BackWeighingData_ST settings;
  std::memcpy(static_cast<void*>(&settings), m_appSettingData.bytes, sizeof settings);
  block.lstLinesInfo.push_back(
      {Texts::getText(12129), Texts::getText(settings.differenceValue == kUnsigned ? 12130 : 12131)});
}

// Draws the one sample, final or intermediate. Without a sample, or in a series that is not at an
// intermediate result, it logs a warning and returns y as it came, so the next block takes the
// place this one would have had.
float PDF_BackWeighing_Builder_C::AddBlockResultBackWeighing(float y) {
  if (m_pSingleSample == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "m_pSingleSample == nullptr, function: %s",
        "AddBlockResultBackWeighing");
    return y;
  }
  if (m_bSeriesOn && !m_bInterMediate) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "m_bSeriesOn == true, function: %s", "AddBlockResultBackWeighing");
    return y;
  }
  // Forgets the step of an earlier record, so that a section name asked for before a step is begun
  // comes back empty with a warning and not with the old step's name.
  m_iType = 0;
  const PUB_BackWeighingResultData_ST& s = *m_pSingleSample;
  BackWeighingResultInfo_ST record;
  record.title = Texts::getText(m_bInterMediate ? 12148 : 12080);
  AddSectionIDLabelTypeSample(record.sampleIds, PUB_Identifications(s.identifications), false);
  AddSection_SingleDifference(record, &s);
  // In this record stepFlag tells whether block holds the container's tare; the series path passes
  // tareValid and tareWeight for the same purpose.
  if (ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON))
    AddSteps(record, PUB_RecordPart<ADP_BackWeighingStep_ST>(s.initialStep),
             PUB_RecordPart<ADP_BackWeighingStep_ST>(s.finalStep), s.stepFlag != 0, s.block);
  // Positions shrink down the page: y = 150 puts the block at 126, while y = 0 means nothing is
  // above it and gives 219.5.
  return m_pdfDoc->addResultBlock(record, y != 0 ? y - kLargeGap : kFirstBlock);
}

// The steps are taken by value because their weight may be replaced here; the caller's sample
// stays as it was recorded.
void PDF_BackWeighing_Builder_C::AddSteps(BackWeighingResultInfo_ST& record, ADP_BackWeighingStep_ST initial,
                                          ADP_BackWeighingStep_ST final, bool container,
                                          const Utilities::WP_WEIGHT_tWeight& containerTare) {
  // Only a step still open takes the container's tare. With a container and only the initial
  // weighing done, the initial weight is kept and the final one is replaced; its done stays 0, so
  // it is still recognised as not weighed.
  if (container && initial.done == 0) initial.weight = containerTare;
  if (container && final.done == 0) final.weight = containerTare;
  AddSection_Initial_Weight(record, initial);
  AddSection_Final_Weight(record, final);
}

// The difference weight comes first whatever the settings say, then the forms whose bit is set in
// differenceUnit. With the percent and atro dry bits set, the labels are 12132, 12133 and 12136,
// and an invalid value keeps its line so that the reader sees it is missing.
void PDF_BackWeighing_Builder_C::AddSection_SingleDifference(BackWeighingResultInfo_ST& record,
                                                             const PUB_BackWeighingResultData_ST* sample) {
  if (sample == nullptr) return;
  APP_BackWeighingData_ST settings;
  std::memcpy(static_cast<void*>(&settings), m_appSettingData.bytes, sizeof settings);
  const Result forms[] = {{sample->differencePercentValid != 0, Field(sample->differencePercent)},
                          {sample->absolutePercentValid != 0, Field(sample->absolutePercent)},
                          {sample->atroAMValid != 0, Field(sample->atroAM)},
                          {sample->atroADValid != 0, Field(sample->atroAD)}};
  record.differenceLines.push_back(
      {Texts::getText(12132), Shown({sample->differencePresent != 0, Field(sample->difference)})});
  for (size_t i = 0; i < std::size(kForms); ++i)
    if ((settings.differenceUnit & kForms[i].bit) != 0)
      record.differenceLines.push_back({Texts::getText(kForms[i].label), Shown(forms[i])});
}

// Differs from the single result in that a selected form without a valid value gets no line at
// all; just the difference weight falls back to "---". A sample with the percent and atro dry bits
// selected but only percent valid therefore gets two lines, 12132 and 12133.
void PDF_BackWeighing_Builder_C::AddSection_SeriesDifference(BackWeighingResultInfo_ST& record,
                                                             const ADP_BackWeighingSamples_ST& sample) {
  APP_BackWeighingData_ST settings;
  std::memcpy(static_cast<void*>(&settings), m_appSettingData.bytes, sizeof settings);
  const ADP_BackWeighingPercent_ST* forms[] = {&sample.percent, &sample.absolutePercent, &sample.atroMoisture,
                                               &sample.atroDry};
  record.differenceLines.push_back(
      {Texts::getText(12132), Shown({sample.differenceValid != 0, Field(sample.differenceValueText)})});
  for (size_t i = 0; i < std::size(kForms); ++i)
    if ((settings.differenceUnit & kForms[i].bit) != 0 && forms[i]->valid != 0)
      record.differenceLines.push_back({Texts::getText(kForms[i].label), Field(forms[i]->text)});
}

// m_iType has to be set before AddStep, since GetSectionNameNetWeightGrossWeight tells the initial
// from the final weight by it alone.
void PDF_BackWeighing_Builder_C::AddSection_Initial_Weight(BackWeighingResultInfo_ST& record,
                                                           const ADP_BackWeighingStep_ST& step) {
  m_iType = 1;
  AddStep(record.initialWeight, record.qualityInfo1, record.resultDetails1, step);
}

void PDF_BackWeighing_Builder_C::AddSection_Final_Weight(BackWeighingResultInfo_ST& record,
                                                         const ADP_BackWeighingStep_ST& step) {
  m_iType = 2;
  AddStep(record.finalWeight, record.qualityInfo2, record.resultDetails2, step);
}

void PDF_BackWeighing_Builder_C::AddStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality,
                                         std::list<LabelValueLine_ST>& details, const ADP_BackWeighingStep_ST& step) {
  AddBackWeighingStep(line, quality, details, step);
}

void PDF_BackWeighing_Builder_C::AddSectionEmptyNetWeightGrossWeight(WeightInfo_ST& line,
                                                                     const Utilities::WP_WEIGHT_tWeight& weight) {
  AddMissingStepWeight(line, weight);
}

void PDF_BackWeighing_Builder_C::AddSectionEmptyQualityInfo(std::list<LabelValueRichLine_ST>& lines) {
  AddMissingStepQuality(lines);
}

void PDF_BackWeighing_Builder_C::AddSectionEmptyResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                                  const Utilities::WP_WEIGHT_tWeight& weight) {
  AddMissingStepDetails(lines, weight);
}

std::string PDF_BackWeighing_Builder_C::GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  std::string name;
  switch (m_iType) {
    case 1:
      name = Texts::getText(12137);
      break;
    case 2:
      name = Texts::getText(12138);
      break;
    default:
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow m_iType: %d", m_iType);
      return std::string();
  }
  // The size of the tare decides, not its sign: -5 adds the suffix just as 5 does, while 0 or a
  // rounding remainder up to 1e-8 does not.
  if (HasTare(weight)) name += " (" + Texts::getText(12118) + ")";
  return name;
}

void PDF_BackWeighing_Builder_C::AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines,
                                                       const PUB_QualityInfo_ST& quality) {
  AddResultState(lines, quality);
  AddSmallestNetWeightState(lines, quality);
  AddLevelState(lines, quality);
}

void PDF_BackWeighing_Builder_C::AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                             const Utilities::WP_WEIGHT_tWeight& weight) {
  AddTareWeight(lines, weight, 1, 0);
  AddGrossWeight(lines, weight, 1, 2);
}

float PDF_BackWeighing_Builder_C::AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics) {
  // The base's block, with its checks and the sum.
  return PDF_ApplicationBuilder_C::AddBlockResultsStatistics(y, statistics);
}

// Draws the samples of the series one below the other, each starting from the y the previous one
// returned. The gap is taken before the samples are known, so a series without samples still moves
// y, for example from 150 to 138.
float PDF_BackWeighing_Builder_C::AddBlockResultsSamples(float y) {
  if (m_generalSetting == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_generalSetting, fun: %s", "AddBlockResultsSamples");
    return y;
  }
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  const std::string excluded = Texts::getText(12101);
  const bool statistics = m_generalSetting->statisticsOn != 0;
  const bool details = ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON);
  const void* list = m_pResultsSamples != nullptr ? m_pResultsSamples->samples : nullptr;
  const uint16_t listed = m_pResultsSamples != nullptr ? PUB_ListedCount(*m_pResultsSamples) : 0;
  const Items_ST items = ItemsOf(APP_TYPE_BACK_WEIGHING);
  // Drawn once the next sample is known, so that the last one drawn closes the section.
  std::unique_ptr<BackWeighingResultInfo_ST> pending;
  (void)PUB_ForEachSeriesSample<ADP_BackWeighingSamples_ST>(
      list, listed, {items.series, items.samples}, [&](const ADP_BackWeighingSamples_ST& s, uint16_t index) {
        // The previous sample has a successor now, so it is drawn without the mark of the last
        // item before its place is taken.
        if (pending) y = m_pdfDoc->addResultsSamplesBlock(*pending, y);
        pending = std::make_unique<BackWeighingResultInfo_ST>();
        BackWeighingResultInfo_ST& record = *pending;
        record.title = Texts::getText(12091);
        record.itemNumber = static_cast<uint32_t>(index) + 1;
        // The mark for an excluded sample appears only with statistics on.
        if (statistics && s.excluded != 0) record.excludedText = excluded;
        AddSectionIDLabelTypeSample(record.sampleIds, s.ids, false);
        AddSection_SeriesDifference(record, s);
        if (details) AddSteps(record, s.initialWeight, s.finalWeight, s.tareValid != 0, s.tareWeight);
        return true;
      });
  if (pending) {
    // The sample left over is the last one. Nothing is pending when the loop delivered no sample,
    // and then no block is drawn.
    pending->isLastItem = true;
    y = m_pdfDoc->addResultsSamplesBlock(*pending, y);
  }
  return y;
}

}  // namespace BalanceBusiness
