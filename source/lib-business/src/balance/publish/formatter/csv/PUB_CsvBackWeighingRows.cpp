// The CSV rows of back weighing: its two writers of PUB_CsvFormatApplication_C and the
// quality columns of its weighings. A published sample and a stored one become the same
// row: the initial and final weighing blocks, then the difference columns, whose
// "Difference unit" column is always written ("N/A" without a difference), so every row
// of a file has the cells of its title row.

#include <QCoreApplication>
#include <cstring>
#include <memory>
#include <string>

#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/csv/PUB_CsvFile.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kAppContext = "PUB_CsvFormatApplication_C";
constexpr uint32_t kBackWeighing = 26;
constexpr uint16_t kBackWeighingState = 51406;
constexpr uint16_t kBackWeighingArray = 51506;
constexpr size_t kDifferenceMode = 160;  // in the back-weighing settings: 1 unsigned, 2 signed
constexpr const char* kMissing = "N/A";

using F = PUB_CsvFormatter_C;

std::string AppTr(const char* source) {
  return QCoreApplication::translate(kAppContext, source).toUtf8().toStdString();
}
void Cell(std::string& title, std::string& value, const std::string& t, const std::string& v) {
  F::AppendCell(title, value, t, v);
}

// One back-weighing sample as its row reads it. A stored sample is first put into the
// form the application publishes a sample in. The five difference texts in the order of
// the columns.
struct BackSample_ST {
  APP_AppIdentificationsData_ST ids{};
  ADP_BackWeighingStep_ST initial{};
  ADP_BackWeighingStep_ST final{};
  bool tareKnown{false};
  Utilities::WP_WEIGHT_tWeight tare{};
  bool valid[5]{};
  std::string texts[5];
};

template <size_t N>
std::string Text(const char (&field)[N]) {
  return PUB_PrinterFormatter_C::FieldText(field, N);
}

std::unique_ptr<BackSample_ST> FromRecord(const PUB_BackWeighingResultData_ST& r) {
  auto s = std::make_unique<BackSample_ST>();
  s->ids = PUB_Identifications(r.identifications);
  s->initial = PUB_RecordPart<ADP_BackWeighingStep_ST>(r.initialStep);
  s->final = PUB_RecordPart<ADP_BackWeighingStep_ST>(r.finalStep);
  s->tareKnown = r.stepFlag != 0;
  s->tare = r.block;
  // The record flags the difference only; a percentage it carries is valid.
  s->texts[0] = Text(r.difference);
  s->texts[1] = Text(r.differencePercent);
  s->texts[2] = Text(r.absolutePercent);
  s->texts[3] = Text(r.atroAM);
  s->texts[4] = Text(r.atroAD);
  s->valid[0] = r.differencePresent != 0;
  for (int i = 1; i < 5; ++i) s->valid[i] = !s->texts[i].empty();
  return s;
}

std::string Piece(const std::string& text, size_t n) { return F::TextPiece(text.c_str(), text.size() + 1, n); }

void WeighingBlock(std::string& title, std::string& value, const char* type, const ADP_BackWeighingStep_ST& step,
                   const BackSample_ST& sample) {
  Cell(title, value, AppTr("Sample type"), AppTr(type));
  F::FormatDiffWeighingResultQualityInformation(title, value, step);
  if (step.done != 0)
    F::FormatSampleResultInformation(title, value, step.weight, step.clock);
  else
    F::FormatBackWeighingInValidSampleResultInformation(title, value, sample.tare, sample.tareKnown);
}

// Steps 2 to 6 of a sample's row; series identifications for a row of a result.
void Row(const BackSample_ST& sample, const PUB_SeriesIdentifications_ST* series, std::string& title,
         std::string& value) {
  F::FormatHeader(title, value, kBackWeighing);
  F::FormatWeighingProfile(title, value);
  F::FormatLastAdjustment(title, value);
  F::FormatLastTest(title, value);
  if (F::ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) {
    int32_t mode = 0;
    std::memcpy(&mode, F::State().m_appSettingData.bytes + kDifferenceMode, sizeof mode);
    Cell(title, value, AppTr("Difference value"), mode == 1 ? AppTr("Unsigned") : AppTr("Signed"));
  }
  if (series != nullptr)
    F::FormatSeriesSampleIdentification(title, value, sample.ids, series);
  else
    F::FormatSampleIdentification(title, value, sample.ids);
  if (F::ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) {
    WeighingBlock(title, value, "Initial", sample.initial, sample);
    WeighingBlock(title, value, "Final", sample.final, sample);
  }
  const std::string na = AppTr(kMissing);
  Cell(title, value, AppTr("Difference value"), sample.valid[0] ? Piece(sample.texts[0], 0) : na);
  Cell(title, value, AppTr("Difference unit"), sample.valid[0] ? Piece(sample.texts[0], 1) : na);
  const char* percents[4] = {"Difference %", "Absolute %", "ATRO moisture content (%AM)", "ATRO dry content (%AD)"};
  for (int i = 0; i < 4; ++i)
    Cell(title, value, AppTr(percents[i]), sample.valid[i + 1] ? Piece(sample.texts[i + 1], 0) : na);
  title += '\r';
  value += '\r';
}

}  // namespace

void PUB_CsvFormatter_C::FormatBackWeighingInitialSampleQualityInformation(
    std::string& title, std::string& value, const PUB_BackWeighingResultData_ST& sample) {
  FormatDiffWeighingResultQualityInformation(title, value, PUB_RecordPart<ADP_BackWeighingStep_ST>(sample.initialStep));
}

void PUB_CsvFormatter_C::FormatBackWeighingFinalSampleQualityInformation(std::string& title, std::string& value,
                                                                         const PUB_BackWeighingResultData_ST& sample) {
  FormatDiffWeighingResultQualityInformation(title, value, PUB_RecordPart<ADP_BackWeighingStep_ST>(sample.finalStep));
}

void PUB_CsvFormatter_C::FormatBackWeighingInitialResultSampleQualityInformation(
    std::string& title, std::string& value, const ADP_BackWeighingSamples_ST& sample) {
  FormatDiffWeighingResultQualityInformation(title, value, sample.initialWeight);
}

void PUB_CsvFormatter_C::FormatBackWeighingFinalResultSampleQualityInformation(
    std::string& title, std::string& value, const ADP_BackWeighingSamples_ST& sample) {
  FormatDiffWeighingResultQualityInformation(title, value, sample.finalWeight);
}

int PUB_CsvFormatApplication_C::PublishBackWeight(const PUB_BackWeighingResultData_ST& sample,
                                                  const std::string& path) {
  F::UpdateApplicationConfigData();
  std::string title;
  std::string value;
  Row(*FromRecord(sample), nullptr, title, value);
  return WriteSampleRows(title, value, path);
}

int PUB_CsvFormatApplication_C::PublishBackResult(const PUB_ApplicationResultData_ST& result, const std::string& path) {
  const bool hasTitle = F::isIncludeTitle(path);
  PUB_CsvFile_C file(path);
  if (!file.IsOpen()) {
    PUB_CsvFile_C::WarnNotOpen(path);
    return 0;
  }
  F::UpdateApplicationConfigData();
  // The list published with the result, else the stored series.
  const uint16_t rows = PUB_ForEachSeriesSample<ADP_BackWeighingSamples_ST>(
      result.samples, PUB_ListedCount(result), {kBackWeighingState, kBackWeighingArray},
      [&](const ADP_BackWeighingSamples_ST& stored, uint16_t i) {
        std::string title;
        std::string value;
        Row(*FromRecord(*PUB_BackWeighingRecordOf(stored)), &result.series, title, value);
        if (i == 0 && !hasTitle) file.Append(F::ToUcs2Bytes(title));
        file.Append(F::ToUcs2Bytes(value));
        return true;
      });
  if (rows == 0 && !hasTitle) {
    // The title of the value rows that later results append to this file.
    std::string title;
    std::string value;
    Row(BackSample_ST{}, &result.series, title, value);
    file.Append(F::ToUcs2Bytes(title));
  }
  return file.Finish();
}

}  // namespace BalanceBusiness
