// The CSV rows of differential weighing: its writer of PUB_CsvFormatApplication_C, the
// column groups of PUB_CsvFormatter_C that only it uses, and the weight columns of a
// weighing not made, which back weighing shares.

#include <QCoreApplication>
#include <string>

#include "balance/publish/formatter/csv/PUB_CsvFile.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"

namespace BalanceBusiness {
namespace {

// Writes one CSV row per differential weighing sample: shared leading cells, then four weighing
// slots, the initial and three finals. PublishDiffWeighResult refreshes the configuration and
// calls Slot for each position, which picks the cells of a made weighing, of one not yet made or
// of a position beyond the sample's finals. Report flags and the unit byte in the shared formatter
// state choose the columns, so the refresh has to come first. The title is taken from the first
// sample alone, so the branches have to yield the same columns in the same order.
constexpr const char* kAppContext = "PUB_CsvFormatApplication_C";
constexpr uint32_t kDifferential = 9;
constexpr const char* kMissing = "N/A";

// Offsets in the differential-weighing settings.
constexpr size_t kDifferenceUnits = 162;  // bit 1 percent, 2 absolute, 3 ATRO moisture, 4 ATRO dry
// A single byte: nonzero prints "Signed", zero "Unsigned", in the settings cell of each row.
constexpr size_t kDifferenceSigned = 168;

using F = PUB_CsvFormatter_C;

std::string Tr(const char* source) { return F::Tr(source); }
// Qt looks a text up by context and source together, so the context string has to match the one in
// the translation files; without a match the source text itself comes back.
std::string AppTr(const char* source) {
  return QCoreApplication::translate(kAppContext, source).toUtf8().toStdString();
}
void Cell(std::string& title, std::string& value, const std::string& t, const std::string& v) {
  F::AppendCell(title, value, t, v);
}
// Taking the array by reference lets the compiler supply the field size N, so a call cannot pass a
// wrong length. For the difference field, piece 0 is the value and piece 1 the unit.
template <size_t N>
std::string Piece(const char (&field)[N], size_t n) {
  return F::TextPiece(field, N, n);
}
uint8_t Units() { return F::State().m_appSettingData.bytes[kDifferenceUnits]; }

// The six difference columns under the unit selection; values from the texts of a
// made weighing, else all "N/A" (then the first title is the plain text).
void DifferenceColumns(std::string& title, std::string& value, const ADP_DifferentialFinal_ST* made,
                       bool translatedNA) {
  // Value and unit are fixed columns and the unit bits add up to four more. With units 0x06 the
  // row gets value, unit, percent and absolute. The bits are tested the same way with or without a
  // weighing, which keeps the column count equal.
  const uint8_t units = Units();
  const std::string na = translatedNA ? AppTr(kMissing) : std::string(kMissing);
  Cell(title, value, made != nullptr ? AppTr("Difference value") : std::string("Difference value"),
       made != nullptr ? Piece(made->difference, 0) : na);
  Cell(title, value, AppTr("Difference unit"), made != nullptr ? Piece(made->difference, 1) : na);
  if ((units & 0x02) != 0)
    Cell(title, value, AppTr("Difference %"), made != nullptr ? Piece(made->differencePercent, 0) : na);
  if ((units & 0x04) != 0)
    Cell(title, value, AppTr("Absolute %"), made != nullptr ? Piece(made->absolutePercent, 0) : na);
  if ((units & 0x08) != 0)
    Cell(title, value, AppTr("ATRO moisture content (%AM)"), made != nullptr ? Piece(made->atroMoisture, 0) : na);
  if ((units & 0x10) != 0)
    Cell(title, value, AppTr("ATRO dry content (%AD)"), made != nullptr ? Piece(made->atroDry, 0) : na);
}

// n runs from 0 to 3: 0 is the initial weighing, n above 0 reads finals[n - 1]. With finalCount 2,
// slots 0 to 2 belong to the sample and slot 3 is filled with placeholders.
void Slot(std::string& title, std::string& value, const ADP_DifferentialWeighingSample_ST& sample, int n) {
  const ADP_BackWeighingStep_ST& step = n == 0 ? sample.initial : sample.finals[n - 1].step;
  const bool belongs = n == 0 || n <= sample.finalCount;
  const bool made = step.done != 0;
  if (F::ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) {
    // The number goes in after the translation, so a translated text can place it where its
    // language needs it; n = 2 gives "Final 2" in the source language.
    const std::string label =
        n == 0 ? AppTr("Initial") : QCoreApplication::translate(kAppContext, "Final %1").arg(n).toUtf8().toStdString();
    Cell(title, value, AppTr("Sample type"), label);
    // A slot that belongs but is not done also ends in "N/A" quality cells, because QualityColumns
    // tests done itself.
    if (belongs)
      F::FormatDiffWeighingResultQualityInformation(title, value, step);
    else
      F::FormatDiffWeighingEmptyResultQuality(title, value);
    // The middle case still knows the container tare although nothing was weighed, so it can show
    // tare cells where the last case has only placeholders.
    if (made)
      F::FormatSampleResultInformation(title, value, step.weight, step.clock);
    else if (belongs)
      F::FormatBackWeighingInValidSampleResultInformation(title, value, sample.containerTareWeight,
                                                          sample.containerTare != 0);
    else
      F::FormatDiffWeighingEmptySampleResultInformation(title, value);
  }
  // The initial weighing is what the finals are compared with and has no difference of its own, so
  // a row carries three difference groups for four slots.
  if (n == 0) return;
  if (made)
    DifferenceColumns(title, value, &sample.finals[n - 1], true);
  else if (belongs)
    DifferenceColumns(title, value, nullptr, true);
  else
    F::FormatDiffWeighingEmptyDifference(title, value);
}

// A null step stands for a position without a weighing and is handled like a step that is not
// done. The flags alone decide which columns appear, never the step.
void QualityColumns(std::string& title, std::string& value, const ADP_BackWeighingStep_ST* step) {
  const bool valid = step != nullptr && step->done != 0;
  if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    Cell(title, value, Tr("Result state"), !valid ? Tr("N/A") : step->resultState == 0 ? Tr("OK") : Tr("NOK"));
  if (F::ReportFlag(PUB_REPORT_ZRT_STATE_ON)) Cell(title, value, Tr("ZRTApproved state"), Tr("N/A"));
  if (F::ReportFlag(PUB_REPORT_BREVOLT_STATE_ON)) {
    // An invalid step maps to 0, which falls through to "N/A" like any state other than 1 (OK) or
    // 2 (NOK).
    const int32_t b = valid ? step->brevoltState : 0;
    Cell(title, value, Tr("Brevolt state"), b == 1 ? Tr("OK") : b == 2 ? Tr("NOK") : Tr("N/A"));
  }
  if (F::ReportFlag(PUB_REPORT_LEVEL_STATE_ON))
    Cell(title, value, Tr("Leveling state"),
         !valid                  ? Tr("N/A")
         : step->levelState == 2 ? Tr("OK")
                                 : Tr("Out of Level"));
}

}  // namespace

// Only the tare part of the weight is read here; net, info and gross cells are placeholders
// whatever the weight holds. Without a known tare, the tare cells and "Pretared" turn into "N/A"
// too.
void PUB_CsvFormatter_C::FormatBackWeighingInValidSampleResultInformation(std::string& title, std::string& value,
                                                                          Utilities::WP_WEIGHT_tWeight weight,
                                                                          bool tareKnown) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) Cell(title, value, Tr("Result creation timestamp"), kMissing);
  Cell(title, value, Tr("Net value"), kMissing);
  Cell(title, value, Tr("Net unit"), kMissing);
  if (ReportFlag(PUB_REPORT_INFO_WEIGHT_ON)) {
    Cell(title, value, Tr("Info unit value"), kMissing);
    Cell(title, value, Tr("Info unit unit"), kMissing);
  }
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    const uint32_t unit = MainUnit();
    Cell(title, value, Tr("Tare value"), tareKnown ? WeightText(weight.tareWeight, unit) : kMissing);
    Cell(title, value, Tr("Tare unit"), tareKnown ? UnitText(unit) : kMissing);
    Cell(title, value, Tr("Gross value"), kMissing);
    Cell(title, value, Tr("Gross unit"), kMissing);
  }
  Cell(title, value, Tr("Stable"), kMissing);
  Cell(title, value, Tr("Pretared"), !tareKnown ? kMissing : weight.tareMode == 2 ? Tr("TRUE") : Tr("FALSE"));
}

void PUB_CsvFormatter_C::FormatDiffWeighingResultQualityInformation(std::string& title, std::string& value,
                                                                    const ADP_BackWeighingStep_ST& step) {
  QualityColumns(title, value, &step);
}

void PUB_CsvFormatter_C::FormatDiffWeighingEmptyResultQuality(std::string& title, std::string& value) {
  QualityColumns(title, value, nullptr);
}

// Mirrors the columns and flags of FormatBackWeighingInValidSampleResultInformation without
// needing a weight. A column added to one has to be added to the other at the same place, or the
// cells after it shift under the wrong titles.
void PUB_CsvFormatter_C::FormatDiffWeighingEmptySampleResultInformation(std::string& title, std::string& value) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) Cell(title, value, Tr("Result creation timestamp"), kMissing);
  Cell(title, value, Tr("Net value"), kMissing);
  Cell(title, value, Tr("Net unit"), kMissing);
  if (ReportFlag(PUB_REPORT_INFO_WEIGHT_ON)) {
    Cell(title, value, Tr("Info unit value"), kMissing);
    Cell(title, value, Tr("Info unit unit"), kMissing);
  }
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    for (const char* t : {"Tare value", "Tare unit", "Gross value", "Gross unit"}) Cell(title, value, Tr(t), kMissing);
  }
  Cell(title, value, Tr("Stable"), kMissing);
  Cell(title, value, Tr("Pretared"), kMissing);
}

void PUB_CsvFormatter_C::FormatDiffWeighingEmptyDifference(std::string& title, std::string& value) {
  DifferenceColumns(title, value, nullptr, true);
}

int PUB_CsvFormatApplication_C::PublishDiffWeighResult(const PUB_ApplicationResultData_ST& result,
                                                       const std::string& path) {
  // Asked before the file object exists, because opening creates a missing file.
  const bool hasTitle = F::isIncludeTitle(path);
  PUB_CsvFile_C file(path);
  if (!file.IsOpen()) {
    PUB_CsvFile_C::WarnNotOpen(path);
    return 0;
  }
  F::UpdateApplicationConfigData();
  // The list handed over with the result alone decides: the application may have
  // cleared its state record before this channel runs.
  const auto* samples = PUB_ResultSamples<ADP_DifferentialWeighingSample_ST>(result.samples);
  const uint16_t count = PUB_ListedCount(result);
  // The uint16_t index stops at the listed count or at kMaxSamples, whichever is smaller, so 1200
  // listed samples give 999 rows.
  for (uint16_t i = 0; i < count && i < kMaxSamples; ++i) {
    const ADP_DifferentialWeighingSample_ST& sample = samples[i];
    std::string title;
    std::string value;
    F::FormatHeader(title, value, kDifferential);
    F::FormatWeighingProfile(title, value);
    F::FormatLastAdjustment(title, value);
    F::FormatLastTest(title, value);
    if (F::ReportFlag(PUB_REPORT_APP_SETTINGS_ON))
      Cell(title, value, AppTr("Difference value"),
           F::State().m_appSettingData.bytes[kDifferenceSigned] != 0 ? AppTr("Signed") : AppTr("Unsigned"));
    F::FormatSeriesSampleIdentification(title, value, sample.ids, &result.series);
    for (int n = 0; n <= 3; ++n) Slot(title, value, sample, n);
    // The row end is added as text, before the conversion, so that it is encoded like the cells.
    title += '\r';
    value += '\r';
    if (i == 0 && !hasTitle) file.Append(F::ToUcs2Bytes(title));
    file.Append(F::ToUcs2Bytes(value));
  }
  return file.Finish();
}

}  // namespace BalanceBusiness
