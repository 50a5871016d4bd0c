// The CSV rows of piece counting, check weighing, dynamic weighing and totaling: their
// writers of PUB_CsvFormatApplication_C and the column groups of PUB_CsvFormatter_C
// that only they use.

#include <QCoreApplication>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "balance/publish/formatter/csv/PUB_CsvFile.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/csv/PUB_CsvFormatApplication";
constexpr const char* kAppContext = "PUB_CsvFormatApplication_C";

constexpr uint32_t kPieceCounting = 1;
constexpr uint32_t kDynamicWeighing = 4;
constexpr uint32_t kCheckWeighing = 11;
constexpr uint32_t kTotaling = 19;
constexpr uint32_t kPieces = 26;  // the custom unit "PCS" that piece counting defines

// Series state items and sample arrays.
constexpr uint16_t kCheckState = 51401;
// Each state item pairs with the sample array numbered 100 higher, here 51402 with 51502. A series
// writer has to pass both from the same pair, or the count of one application would be applied to
// the samples of another.
constexpr uint16_t kPieceState = 51402;
constexpr uint16_t kDynamicState = 51405;
constexpr uint16_t kTotalingState = 51407;
constexpr uint16_t kCheckArray = 51501;
constexpr uint16_t kPieceArray = 51502;
constexpr uint16_t kDynamicArray = 51505;
constexpr uint16_t kTotalingArray = 51507;

// Offsets in the application settings record.
constexpr size_t kTargetTolerances = 152;
constexpr size_t kThresholdOn = 224;       // check weighing
constexpr size_t kThreshold = 228;         // check weighing, whole percent
// Byte 228 is the threshold percentage for check weighing and the number of reference pieces here.
// What these bytes mean depends on the application whose settings are loaded, so an offset may
// only be used by the writers of its own application.
constexpr size_t kReferencePieces = 228;   // piece counting
constexpr size_t kPieceWeight = 237;       // piece counting, a decimal text
// The text starts at byte 237 and with 19 bytes ends right before the unit at 256; a greater
// length would take unit bytes for text.
constexpr size_t kPieceWeightLength = 19;  // with its terminator
constexpr size_t kPieceWeightUnit = 256;   // piece counting
// Shares its offset with the target tolerances; the dynamic weighing writers below do not call
// TargetRecord.
constexpr size_t kMeasuringTime = 152;     // dynamic weighing, seconds

using F = PUB_CsvFormatter_C;
using App = PUB_CsvFormatApplication_C;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;

// Reads a value from the loaded settings at a byte offset. The bytes are copied because a byte
// array guarantees no alignment for T and a cast pointer would break the aliasing rules. T must be
// trivially copyable, and the offset plus its size must stay inside the record; the caller has to
// see to both.
template <typename T>
T Setting(size_t at) {
  T value;
  std::memcpy(&value, F::State().m_appSettingData.bytes + at, sizeof value);
  return value;
}

// Takes a new copy from the loaded settings at each call, so stored samples are written with the
// targets set now, not with those in force when they were weighed.
APP_TargetTolerancesData_ST TargetRecord() { return Setting<APP_TargetTolerancesData_ST>(kTargetTolerances); }

std::string Field(const void* field, size_t size) { return PUB_PrinterFormatter_C::FieldText(field, size); }
// The size is deduced from the array, so the length passed on follows the field when the record
// changes.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return Field(field, N);
}

std::string Tr(const char* source) { return F::Tr(source); }
// Looks the text up in the translation context of the application class, while Tr uses the
// formatter's lookup. Qt returns the source text when it finds no translation, so a title looked
// up in the wrong context would show up untranslated in the file.
std::string AppTr(const char* source) {
  return QCoreApplication::translate(kAppContext, source).toUtf8().toStdString();
}

// Extends the title row and the value row together, which keeps each value under its title even
// where report flags leave columns out.
void Cell(std::string& title, std::string& value, const std::string& t, const std::string& v) {
  F::AppendCell(title, value, t, v);
}
// Has to follow the last column of a sample: a cell appended after the carriage return would land
// in the next row.
void EndRows(std::string& title, std::string& value) {
  title += '\r';
  value += '\r';
}

// A count of pieces: truncated toward zero to a 32-bit whole number. A stored value
// beyond that range, or not a number, must not make the conversion undefined.
std::string Pieces(double count) {
  // Comparisons with NaN are false, so without this test it would pass both limits below and reach
  // the cast.
  if (std::isnan(count)) return "0";
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  // Doubles hold both 32-bit limits exactly, so the comparisons are exact too. 12.9 gives 12,
  // -12.9 gives -12 and 3000000000 gives 2147483647; only values strictly between the limits are
  // cast.
  const double t = std::trunc(count);
  return std::to_string(t <= kLow    ? std::numeric_limits<int32_t>::min()
                        : t >= kHigh ? std::numeric_limits<int32_t>::max()
                                     : static_cast<int32_t>(t));
}

// The quotes hold the date and time together as one cell; the blank before the closing quote is
// part of its text.
std::string ClockCell(const Utilities::SYS_Clock_ST& clock) { return "\"" + F::AdapterClockStr(clock) + " \""; }

// The leading columns of the sample and series rows of all four applications. The order of these
// calls is the order of the columns, so moving one shifts the columns in each of their files.
void CommonHead(std::string& title, std::string& value, uint32_t application) {
  F::FormatHeader(title, value, application);
  F::FormatWeighingProfile(title, value);
  F::FormatLastAdjustment(title, value);
  F::FormatLastTest(title, value);
}

// Hands the series writer both sources, the list that came with the result and the item numbers of
// the stored series. Without a list, listed is null and listedCount is 0. The list is pointed to,
// not copied, so it must stay alive until the file is written.
PUB_CsvFile_C::Series_ST SeriesOf(const PUB_ApplicationResultData_ST& result, uint16_t state, uint16_t array) {
  PUB_CsvFile_C::Series_ST series;
  series.listed = PUB_ResultSamples<ADP_ApplicationSamples_ST>(result.samples);
  series.listedCount = PUB_ListedCount(result);
  series.stateItem = state;
  series.sampleArray = array;
  return series;
}

// Piece counting: the reference columns, from the settings or from a stored sample
// (whose unit is the settings' own: a stored sample holds none).
void ReferenceColumns(std::string& title, std::string& value, const std::string& pieceWeight, uint16_t pieces) {
  if (!F::ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  Cell(title, value, AppTr("Average piece weight value"), pieceWeight);
  Cell(title, value, AppTr("Average piece weight unit"), F::UnitText(Setting<uint32_t>(kPieceWeightUnit)));
  Cell(title, value, AppTr("Reference PCS"), std::to_string(pieces));
}

// Check weighing: the quality columns of a published or a stored sample.
void CheckQualityColumns(std::string& title, std::string& value, int32_t result, int32_t level, int32_t brevolt,
                         int32_t tolerance, const std::string& deviation, const std::string& deviationUnit) {
  // Only 0 is OK; any other state, negative ones included, becomes NOK.
  if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    Cell(title, value, Tr("Result state"), result == 0 ? Tr("OK") : Tr("NOK"));
  // No state of the sample feeds this column: it reads N/A whenever its flag is on.
  if (F::ReportFlag(PUB_REPORT_ZRT_STATE_ON)) Cell(title, value, Tr("ZRT Approved"), Tr("N/A"));
  if (F::ReportFlag(PUB_REPORT_BREVOLT_STATE_ON))
    Cell(title, value, Tr("Brevolt state"), brevolt == 1 ? Tr("OK") : brevolt == 2 ? Tr("NOK") : Tr("N/A"));
  static const char* const kWords[] = {"N/A", "in", "undefined", "in", "above", "below"};
  // Keeps the table index within its six words. State 4 gives "above", while 6 or -1 gives
  // "Outside".
  const bool known = tolerance >= 0 && tolerance <= 5;
  Cell(title, value, Tr("Tolerance state"), known ? Tr(kWords[tolerance]) : Tr("Outside"));
  // States 1 and 3 both print as "in", and only they show the deviation, for example "0.02 g" in a
  // single cell. This column and the tolerance state depend on no report flag.
  const bool inside = tolerance == 1 || tolerance == 3;
  Cell(title, value, Tr("Deviation"), inside ? deviation + " " + deviationUnit : Tr("N/A"));
  if (F::ReportFlag(PUB_REPORT_LEVEL_STATE_ON))
    Cell(title, value, Tr("Leveling state"), level == 2 ? Tr("OK") : Tr("Out of Level"));
}

// A setting of 5 becomes "5 s" in one cell, without a unit column; the blank belongs to the text
// that is translated.
void MeasuringTimeColumn(std::string& title, std::string& value) {
  Cell(title, value, AppTr("Measuring time"), std::to_string(Setting<uint16_t>(kMeasuringTime)) + AppTr(" s"));
}

// Totaling: a value in the main unit as grams, formatted at the resolution of the
// sample's range.
std::string TotalingText(double inMainUnit, uint16_t range) {
  uint32_t platform = 0;
  // Without a platform unit there is no factor to divide by, so the cell stays empty.
  if (!ADP_WeighingParameter_I::ToPlatformUnit(F::MainUnit(), platform)) return std::string();
  char buffer[25] = {};
  // The factor is the number of main units in a gram, hence the division: in kilograms, with a
  // factor of 0.001, 1.5 becomes 1500 grams. The conversion is then given the same platform unit,
  // so the text comes out in the main unit again.
  const double grams = inMainUnit / PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(grams, buffer, platform, sizeof buffer, range);
  return Field(buffer, sizeof buffer);
}

}  // namespace

// ---- Column groups ----

void PUB_CsvFormatter_C::FormatPieceCountingTargetTolerance(std::string& title, std::string& value,
                                                            APP_TargetTolerancesData_ST record) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  const std::string inactive = Tr("Inactive");
  // With the target off, the tolerances are not looked at and three columns are written, whatever
  // their own flags say.
  if (!record.targetWeightOn) {
    Cell(title, value, Tr("Target PCS"), inactive);
    Cell(title, value, Tr("Lower tolerance PCS"), inactive);
    Cell(title, value, Tr("Upper tolerance PCS"), inactive);
    return;
  }
  // Pieces truncates, so a stored target of 99.9 is written as 99.
  Cell(title, value, Tr("Target PCS"), Pieces(record.targetWeight));
  // One side: a percentage with its unit, a count of pieces, or inactive.
  auto side = [&](const char* percentTitle, const char* unitTitle, const char* piecesTitle, bool on, double amount,
                  bool inPercent) {
    // An active percentage takes two columns, a count or an inactive side only one. The number of
    // columns therefore changes with the settings, and an inactive side uses the pieces title even
    // if its percent flag is set.
    if (on && inPercent) {
      Cell(title, value, Tr(percentTitle), Percent(amount));
      Cell(title, value, Tr(unitTitle), "%");
    } else {
      Cell(title, value, Tr(piecesTitle), on ? Pieces(amount) : inactive);
    }
  };
  // A symmetric tolerance overrides the flags and amounts of the single sides. With a symmetric 5
  // percent, both sides are written as 5 percent even if the lower and upper tolerances are
  // switched off.
  const bool symmetric = record.toleranceSymmetric;
  side("Lower tolerance value", "Lower tolerance unit", "Lower tolerance PCS", symmetric || record.toleranceLowOn,
       symmetric ? record.tolerance : record.toleranceLow,
       symmetric ? record.toleranceInPercent : record.toleranceLowInPercent);
  side("Upper tolerance value", "Upper tolerance unit", "Upper tolerance PCS", symmetric || record.toleranceUpperOn,
       symmetric ? record.tolerance : record.toleranceUpper,
       symmetric ? record.toleranceInPercent : record.toleranceUpperInPercent);
}

void PUB_CsvFormatter_C::FormatPieceCountingSampleResultInformation(std::string& title, std::string& value,
                                                                    Utilities::WP_WEIGHT_tWeight weight,
                                                                    Utilities::SYS_Clock_ST clock) {
  const uint32_t unit = MainUnit();
  const std::string pieceText = UnitText(kPieces);
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) Cell(title, value, Tr("Result creation timestamp"), ClockCell(clock));
  // Converting to the pieces unit turns the weight into a count. In these calls the last argument
  // selects the part of the weight: 1 the net, 0 the tare.
  Rounded pieces{};
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, pieces, kPieces, 1);
  Cell(title, value, Tr("Net value"), RoundedText(pieces));
  Cell(title, value, Tr("Net unit"), pieceText);
  if (ReportFlag(PUB_REPORT_INFO_WEIGHT_ON)) {
    // The 3 selects the info unit among the active units. The conversion and ActiveUnitText must
    // be given the same number, or the value would stand beside a foreign unit.
    Rounded info{};
    (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, info, 3, 1);
    Cell(title, value, Tr("Info unit value"), RoundedText(info));
    Cell(title, value, Tr("Info unit unit"), ActiveUnitText(3));
  }
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    // The tare is shown in the info unit as well, whether or not the info weight columns are
    // switched on.
    Rounded tare{};
    (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, tare, 3, 0);
    Cell(title, value, Tr("Tare value"), RoundedText(tare));
    Cell(title, value, Tr("Tare unit"), ActiveUnitText(3));
    Rounded mainTare{};
    Rounded gross{};
    (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, mainTare, unit, 0);
    (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, gross, unit, 1);
    gross.value += mainTare.value;  // at the net's readability
    Cell(title, value, Tr("Gross value"), RoundedText(gross));
    Cell(title, value, Tr("Gross unit"), pieceText);
  }
  // This column holds the net weight in the main unit; the number of pieces has already been
  // written as the net value.
  Cell(title, value, Tr("Net quantity"), WeightText(weight.netWeight, unit));
  Cell(title, value, Tr("Stable"), ADP_WeighingParameter_I::IsWeightStable(weight) ? Tr("TRUE") : Tr("FALSE"));
  Cell(title, value, Tr("Pretared"), weight.tareMode == 2 ? Tr("TRUE") : Tr("FALSE"));
}

void PUB_CsvFormatter_C::FormatCheckWeighingTargetTolerance(std::string& title, std::string& value,
                                                            APP_TargetTolerancesData_ST record) {
  // Unlike piece counting, this group writes the same eight columns for any setting; only the
  // contents of the cells change.
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  const std::string inactive = Tr("Inactive");
  const char* const titles[8] = {"Target value",          "Target unit",           "Lower tolerance value",
                                 "Lower tolerance unit",  "Upper tolerance value", "Upper tolerance unit",
                                 "Check threshold value", "Check threshold unit"};
  std::string cells[8];
  // Everything starts out inactive, so the branches below only fill in what is switched on.
  for (std::string& c : cells) c = inactive;
  if (record.targetWeightOn) {
    const uint32_t unit = MainUnit();
    const std::string unitText = UnitText(unit);
    cells[0] = WeightText(record.targetWeight, unit);
    cells[1] = unitText;
    // Fills a value cell and the unit cell next to it: cells + 2 stands for the lower pair, cells
    // 2 and 3, and cells + 4 for the upper pair. A side that is off returns early and keeps both
    // cells inactive.
    auto tolerance = [&](std::string* pair, bool on, double amount, bool inPercent) {
      if (!on) return;
      pair[0] = inPercent ? Percent(amount) : WeightText(amount, unit);
      pair[1] = inPercent ? std::string("%") : unitText;
    };
    // A symmetric tolerance counts as on for both sides, and the flags of the single sides are
    // ignored.
    if (record.toleranceSymmetric) {
      tolerance(cells + 2, true, record.tolerance, record.toleranceInPercent);
      tolerance(cells + 4, true, record.tolerance, record.toleranceInPercent);
    } else {
      tolerance(cells + 2, record.toleranceLowOn, record.toleranceLow, record.toleranceLowInPercent);
      tolerance(cells + 4, record.toleranceUpperOn, record.toleranceUpper, record.toleranceUpperInPercent);
    }
  }
  // The threshold does not depend on the target, so cells 6 and 7 can be filled while the first
  // six stay inactive.
  if (Setting<uint8_t>(kThresholdOn) != 0) {
    cells[6] = std::to_string(Setting<int32_t>(kThreshold));
    cells[7] = "%";
  }
  for (int i = 0; i < 8; ++i) Cell(title, value, Tr(titles[i]), cells[i]);
}

void PUB_CsvFormatter_C::FormatCheckWeighingSampleQualityInformation(std::string& title, std::string& value,
                                                                     const PUB_SingleSample_ST& sample) {
  // Binding the returned record to a const reference keeps it alive until the end of the function.
  const PUB_QualityInfo_ST& q = PUB_SampleQuality(sample);
  CheckQualityColumns(title, value, q.resultState, q.levelState, q.brevoltState, q.toleranceState,
                      Text(sample.deviation), Text(sample.deviationUnit));
}

void PUB_CsvFormatter_C::FormatCheckWeighingResultQualityInformation(std::string& title, std::string& value,
                                                                     const ADP_ApplicationSamples_ST& sample) {
  // A stored sample keeps its states and its difference in other fields than a published one. Both
  // go through the same helper, so sample and series files get the same quality columns.
  CheckQualityColumns(title, value, sample.resultState, sample.levelState, sample.brevoltState, sample.toleranceState,
                      Text(sample.differenceToTarget), Text(sample.differenceUnit));
}

void PUB_CsvFormatter_C::FormatTotalingSampleResultInformation(std::string& title, std::string& value,
                                                               const ADP_ApplicationSamples_ST& sample) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON))
    Cell(title, value, Tr("Result creation timestamp"), ClockCell(sample.clock));
  // The flag chooses only the letter; the weight in the next column is taken from netValue in
  // either case.
  Cell(title, value, Tr("Sample type"), sample.netFlag != 0 ? Tr("N") : Tr("G"));
  // The range stored with the sample sets the resolution, so samples of one series can show
  // different numbers of decimals.
  Cell(title, value, Tr("Sample weight value"), TotalingText(sample.netValue, sample.weight.grossRange));
  Cell(title, value, Tr("Sample weight unit"), UnitText(MainUnit()));
  Cell(title, value, Tr("Stable"), ADP_WeighingParameter_I::IsWeightStable(sample.weight) ? Tr("TRUE") : Tr("FALSE"));
  // Stricter than in piece counting: a tare mode of 2 counts as pretared only while the preset
  // tare is switched on in the loaded data. If it is off, even a sample stored with mode 2 reads
  // FALSE.
  const bool presetOn = State().m_presetTareData.bytes[0] != 0;
  Cell(title, value, Tr("Pretared"), presetOn && sample.weight.tareMode == 2 ? Tr("TRUE") : Tr("FALSE"));
}

// ---- Piece counting ----

int PUB_CsvFormatApplication_C::PublishPieceCountingSample(const PUB_SingleSample_ST& sample, const std::string& path) {
  // Comes before the first column, since the groups below read the settings from the formatter's
  // shared state.
  F::UpdateApplicationConfigData();
  std::string title;
  std::string value;
  CommonHead(title, value, kPieceCounting);
  const uint8_t* settings = F::State().m_appSettingData.bytes;
  // A single sample takes the reference from the settings, the piece weight being a text field
  // there and not a number.
  ReferenceColumns(title, value, Field(settings + kPieceWeight, kPieceWeightLength),
                   Setting<uint16_t>(kReferencePieces));
  F::FormatPieceCountingTargetTolerance(title, value, TargetRecord());
  F::FormatSampleIdentification(title, value, PUB_Identifications(sample.identifications));
  F::FormatSampleQualityInformation(title, value, PUB_SampleQuality(sample));
  F::FormatPieceCountingSampleResultInformation(title, value, sample.weight, sample.timeStamp);
  EndRows(title, value);
  return WriteSampleRows(title, value, path);
}

int PUB_CsvFormatApplication_C::PublishPieceCountingResult(const PUB_ApplicationResultData_ST& result,
                                                           const std::string& path) {
  const PUB_SeriesIdentifications_ST& ids = result.series;
  return PUB_CsvFile_C::WriteSeries(
      path, SeriesOf(result, kPieceState, kPieceArray),
      [](std::string& title, std::string& value) { CommonHead(title, value, kPieceCounting); },
      [&ids](const ADP_ApplicationSamples_ST& sample, uint16_t, std::string& title, std::string& value) {
        // Uses the reference stored with the sample, so a reference that changed during the series
        // is written correctly for each row.
        ReferenceColumns(title, value, Text(sample.averagePieceWeight), sample.referencePieces);
        F::FormatPieceCountingTargetTolerance(title, value, TargetRecord());
        F::FormatSeriesSampleIdentification(title, value, sample.ids, &ids);
        F::FormatResultQualityInformation(title, value, sample);
        F::FormatPieceCountingSampleResultInformation(title, value, sample.weight, sample.clock);
        EndRows(title, value);
      });
}

// ---- Check weighing ----

int PUB_CsvFormatApplication_C::PublishCheckWeighingSample(const PUB_SingleSample_ST& sample, const std::string& path) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Publish CheckWeighing Sample !");
  F::UpdateApplicationConfigData();
  std::string title;
  std::string value;
  CommonHead(title, value, kCheckWeighing);
  // Target, identification, quality, result: the series writer below keeps this order, so a change
  // here has to be made there too.
  F::FormatCheckWeighingTargetTolerance(title, value, TargetRecord());
  F::FormatSampleIdentification(title, value, PUB_Identifications(sample.identifications));
  F::FormatCheckWeighingSampleQualityInformation(title, value, sample);
  F::FormatSampleResultInformation(title, value, sample.weight, sample.timeStamp);
  EndRows(title, value);
  return WriteSampleRows(title, value, path);
}

int PUB_CsvFormatApplication_C::PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                           const std::string& path) {
  const PUB_SeriesIdentifications_ST& ids = result.series;
  return PUB_CsvFile_C::WriteSeries(
      path, SeriesOf(result, kCheckState, kCheckArray),
      [](std::string& title, std::string& value) {
        CommonHead(title, value, kCheckWeighing);
        // The targets come from the settings and not from the sample, so they can stand with the
        // head; the sample callback adds only what differs between samples.
        F::FormatCheckWeighingTargetTolerance(title, value, TargetRecord());
      },
      [&ids](const ADP_ApplicationSamples_ST& sample, uint16_t, std::string& title, std::string& value) {
        // ids is captured by reference and belongs to the result, which therefore has to outlive
        // the WriteSeries call.
        F::FormatSeriesSampleIdentification(title, value, sample.ids, &ids);
        F::FormatCheckWeighingResultQualityInformation(title, value, sample);
        F::FormatSampleResultInformation(title, value, sample.weight, sample.clock);
        EndRows(title, value);
      });
}

// ---- Dynamic weighing ----

int PUB_CsvFormatApplication_C::PublishDynamicWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  F::UpdateApplicationConfigData();
  std::string title;
  std::string value;
  CommonHead(title, value, kDynamicWeighing);
  // Stands where the other applications write their reference or target columns, between the
  // common head and the identification.
  MeasuringTimeColumn(title, value);
  F::FormatSampleIdentification(title, value, PUB_Identifications(sample.identifications));
  F::FormatSampleQualityInformation(title, value, PUB_SampleQuality(sample));
  F::FormatSampleResultInformation(title, value, sample.weight, sample.timeStamp);
  EndRows(title, value);
  return WriteSampleRows(title, value, path);
}

int PUB_CsvFormatApplication_C::PublishDynamicResult(const PUB_ApplicationResultData_ST& result,
                                                     const std::string& path) {
  const PUB_SeriesIdentifications_ST& ids = result.series;
  return PUB_CsvFile_C::WriteSeries(
      path, SeriesOf(result, kDynamicState, kDynamicArray),
      [](std::string& title, std::string& value) {
        CommonHead(title, value, kDynamicWeighing);
        // Read from the loaded settings, so all samples of the series show the same measuring
        // time.
        MeasuringTimeColumn(title, value);
      },
      [&ids](const ADP_ApplicationSamples_ST& sample, uint16_t, std::string& title, std::string& value) {
        F::FormatSeriesSampleIdentification(title, value, sample.ids, &ids);
        F::FormatResultQualityInformation(title, value, sample);
        F::FormatSampleResultInformation(title, value, sample.weight, sample.clock);
        EndRows(title, value);
      });
}

// ---- Totaling ----

int PUB_CsvFormatApplication_C::PublishTotalingResult(const PUB_TotalingResultData_ST& result,
                                                      const std::string& path) {
  // Totaling results have a record type of their own that SeriesOf does not take, so the series is
  // filled in here. Its length is sampleCount, not the result number used for the other
  // applications.
  PUB_CsvFile_C::Series_ST series;
  series.listed = PUB_ResultSamples<ADP_ApplicationSamples_ST>(result.samples);
  series.listedCount = result.sampleCount;
  series.stateItem = kTotalingState;
  series.sampleArray = kTotalingArray;
  const PUB_SeriesIdentifications_ST& ids = result.series;
  // Lives outside the callback, which captures it by reference and adds to it from sample to
  // sample. The samples therefore have to arrive in series order, and the callback must not be
  // used after this function returns.
  double total = 0;  // restarts with every publication
  return PUB_CsvFile_C::WriteSeries(
      path, series, [](std::string& title, std::string& value) { CommonHead(title, value, kTotaling); },
      [&ids, &total](const ADP_ApplicationSamples_ST& sample, uint16_t index, std::string& title, std::string& value) {
        // The index starts at 0 and the numbering at 1. The same text fills the sample number and
        // the count, which is the number of samples in the total so far.
        const std::string number = std::to_string(index + 1);
        F::FormatSeriesSampleIdentification(title, value, sample.ids, &ids);
        Cell(title, value, AppTr("Sample number"), number);
        F::FormatResultQualityInformation(title, value, sample);
        F::FormatTotalingSampleResultInformation(title, value, sample);
        Cell(title, value, AppTr("Count"), number);
        // Added before the total is written, so each row includes its own sample: net values of
        // 1.5 and 2.5 give totals of 1.5 and 4. The sum uses the stored values, not the rounded
        // texts, so rounding errors do not build up.
        total += sample.netValue;
        // The total is formatted at the resolution of the current sample's range, which can change
        // from row to row.
        Cell(title, value, AppTr("Total value"), TotalingText(total, sample.weight.grossRange));
        Cell(title, value, AppTr("Total unit"), F::UnitText(F::MainUnit()));
        EndRows(title, value);
      });
}

}  // namespace BalanceBusiness
