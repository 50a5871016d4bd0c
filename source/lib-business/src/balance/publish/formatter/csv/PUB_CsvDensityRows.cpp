// The CSV rows of density: its writers of PUB_CsvFormatApplication_C, the column groups
// of PUB_CsvFormatter_C that only density uses, and the stored density sample.

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/csv/PUB_CsvFile.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "common/UTL_Text.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

// Qt finds a translation by context and source text together, so after a change here AppTr would
// return the untranslated source for texts filed under the present context.
constexpr const char* kAppContext = "PUB_CsvFormatApplication_C";
constexpr uint32_t kDensity = 7;
constexpr uint16_t kDensityState = 51403;
constexpr uint16_t kDensityArray = 51503;

// Offsets in the density settings.
constexpr size_t kLiquidKind = 160;  // 1 distilled water, others a custom liquid
constexpr size_t kLiquidName = 164;
// The name field fills the bytes from 164 up to 256, where the water temperature begins, so a
// larger size would read number bytes as text.
constexpr size_t kLiquidNameSize = 92;
constexpr size_t kWaterTemperature = 256;
constexpr size_t kLiquidTemperature = 272;
constexpr size_t kLiquidDensity = 280;

// Offsets in a stored density sample.
constexpr size_t kEntryResultState = 4456;
constexpr size_t kEntryExcluded = 4460;  // from the statistics
constexpr size_t kEntryClock = 4462;
constexpr size_t kEntryInAir = 4472;
constexpr size_t kEntryInLiquid = 4728;
constexpr size_t kEntryDensity = 4992;
constexpr size_t kEntryVolume = 5022;
// The volume text lies last in the entry, so its end bounds the whole layout. The next check keeps
// the step in liquid within the 264 bytes from 4728 to 4992, where the density text begins.
static_assert(kEntryVolume + sizeof(ADP_DensitySamples_ST::volume) <= PUB_CsvFormatApplication_C::kStoredDensitySize);
static_assert(kEntryInLiquid + sizeof(ADP_DensityStep_ST) <= kEntryDensity);

using F = PUB_CsvFormatter_C;

// Copies the bytes out because an offset into a byte array promises no alignment for T. T must be
// trivially copyable and have exactly the width stored at that offset. Both publishers call
// UpdateApplicationConfigData before they build columns from these bytes.
template <typename T>
T Setting(size_t at) {
  T value;
  std::memcpy(&value, F::State().m_appSettingData.bytes + at, sizeof value);
  return value;
}
// The number of bytes comes from the type of the member passed in, and an array member is copied
// whole. Changing a member's type therefore changes the stored layout, here and in Get alike.
template <typename T>
void Put(uint8_t* entry, size_t at, const T& value) {
  std::memcpy(entry + at, &value, sizeof value);
}
template <typename T>
void Get(const uint8_t* entry, size_t at, T& value) {
  std::memcpy(&value, entry + at, sizeof value);
}

std::string Tr(const char* source) { return F::Tr(source); }
std::string AppTr(const char* source) {
  return QCoreApplication::translate(kAppContext, source).toUtf8().toStdString();
}
void Cell(std::string& title, std::string& value, const std::string& t, const std::string& v) {
  F::AppendCell(title, value, t, v);
}
// N is deduced from the array, so TextPiece knows where the field ends even if the text fills it
// without a terminator.
template <size_t N>
std::string Piece(const char (&field)[N], size_t n) {
  return F::TextPiece(field, N, n);
}
// Call this after the last column, since a cell appended later would land behind the row end.
void EndRows(std::string& title, std::string& value) {
  title += '\r';
  value += '\r';
}
// The quotes keep a separator inside the clock text from splitting the cell. The blank before the
// closing quote is part of the cell's content.
std::string ClockCell(const Utilities::SYS_Clock_ST& clock) { return "\"" + F::AdapterClockStr(clock) + " \""; }

void CommonHead(std::string& title, std::string& value) {
  F::FormatHeader(title, value, kDensity);
  F::FormatWeighingProfile(title, value);
  F::FormatLastAdjustment(title, value);
  F::FormatLastTest(title, value);
}

// The auxiliary liquid as the settings hold it now, whatever it was when a stored
// sample was measured.
void LiquidColumns(std::string& title, std::string& value) {
  // The flag drops the title cells and the value cells together, which keeps the two rows paired.
  if (!F::ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  // Kind 1 reads the temperature at 256 and computes the density from it. Any other kind reads the
  // temperature at 272 and takes the density stored at 280 as it is.
  const bool water = Setting<int32_t>(kLiquidKind) == 1;
  const double temperature = Setting<double>(water ? kWaterTemperature : kLiquidTemperature);
  const double density = water ? UTL_Utilities_C::getWaterDensityValue(temperature) : Setting<double>(kLiquidDensity);
  const std::string name =
      water ? AppTr("Distilled water")
            : PUB_PrinterFormatter_C::FieldText(F::State().m_appSettingData.bytes + kLiquidName, kLiquidNameSize);
  Cell(title, value, AppTr("Auxilary liquid"), name);
  // Fixed notation keeps the number of decimals constant: 21.46 becomes "21.5", and a density of
  // 0.9982 becomes "0.99820" below. QString::number writes a decimal point whatever the user's
  // locale.
  Cell(title, value, AppTr("Liquid temperature value"), QString::number(temperature, 'f', 1).toStdString());
  // The literal is split because C is also a hex digit, and "\xB0C" would be read as one escape.
  // The bytes before it are the degree sign in UTF-8.
  Cell(title, value, AppTr("Liquid temperature unit"),
       "\xC2\xB0"
       "C");
  Cell(title, value, AppTr("Auxilary liquid density value"), QString::number(density, 'f', 5).toStdString());
  Cell(title, value, AppTr("Auxilary liquid density unit"), "g/cm3");
}

// Serves published and stored samples alike, so both get the same quality columns in the same
// order. Each column depends on its own report flag.
void QualityColumns(std::string& title, std::string& value, int32_t result, const ADP_DensityStep_ST& inAir,
                    const ADP_DensityStep_ST& inLiquid) {
  if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    Cell(title, value, Tr("Result state"), result != 0 ? Tr("NOK") : Tr("OK"));
  // Neither weighing step is consulted for this column, so its value is the same for every sample.
  if (F::ReportFlag(PUB_REPORT_ZRT_STATE_ON)) Cell(title, value, Tr("ZRT Approved"), Tr("N/A"));
  if (F::ReportFlag(PUB_REPORT_BREVOLT_STATE_ON)) {
    const int32_t b = inAir.brevoltState;
    // A state other than 1 or 2, including the 0 of an empty sample, gives "N/A".
    Cell(title, value, Tr("Brevolt state"), b == 1 ? Tr("OK") : b == 2 ? Tr("NOK") : Tr("N/A"));
  }
  // The level comes from the weighing in liquid, while the Brevolt state above comes from the one
  // in air. Only 2 counts as level, so a zero state reads "Out of Level".
  if (F::ReportFlag(PUB_REPORT_LEVEL_STATE_ON))
    Cell(title, value, Tr("Leveling state"), inLiquid.levelState == 2 ? Tr("OK") : Tr("Out of Level"));
}

// V and D are deduced separately, so the text fields of a published record and of a stored sample
// need not have the same sizes.
template <size_t V, size_t D>
void ResultColumns(std::string& title, std::string& value, const Utilities::SYS_Clock_ST& clock,
                   const ADP_DensityStep_ST& inAir, const ADP_DensityStep_ST& inLiquid, const char (&volume)[V],
                   const char (&density)[D]) {
  if (F::ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON))
    Cell(title, value, Tr("Result creation timestamp"), ClockCell(clock));
  if (F::ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) {
    // Both weights are formatted in one main unit, so the two unit cells always agree.
    const uint32_t unit = F::MainUnit();
    const std::string unitText = F::UnitText(unit);
    Cell(title, value, Tr("Weight in air value"), F::WeightText(inAir.grams, unit));
    Cell(title, value, Tr("Weight in air unit"), unitText);
    Cell(title, value, Tr("Weight in liquid value"), F::WeightText(inLiquid.grams, unit));
    Cell(title, value, Tr("Weight in liquid unit"), unitText);
    // The volume text carries its own unit, so value and unit are its first and second pieces,
    // independent of the main unit.
    Cell(title, value, Tr("Volume of solid value"), Piece(volume, 0));
    Cell(title, value, Tr("Volume of solid unit"), Piece(volume, 1));
  }
  // No flag guards the density, so these two columns are in every row.
  Cell(title, value, Tr("Density value"), Piece(density, 0));
  Cell(title, value, Tr("Density unit"), Piece(density, 1));
}

// The order of the calls is the order of the columns, and it matches PublishDensitySample except
// for the series identification. A file gets its title only once, so a reordering here would put
// new values under the wrong headings of files that already have one.
void ResultRow(const ADP_DensitySamples_ST& sample, const PUB_SeriesIdentifications_ST& series, std::string& title,
               std::string& value) {
  CommonHead(title, value);
  LiquidColumns(title, value);
  F::FormatSeriesSampleIdentification(title, value, sample.ids, &series);
  F::FormatDensityResultQualityInformation(title, value, sample);
  F::FormatDensityResultInformation(title, value, sample);
  EndRows(title, value);
}

}  // namespace

std::string PUB_CsvFormatter_C::TextPiece(const char* field, size_t size, size_t n) {
  // The search stops at size, so an unterminated field is not read past its end, and a null field
  // counts as empty.
  const size_t length = field == nullptr ? 0 : static_cast<size_t>(std::find(field, field + size, '\0') - field);
  std::vector<std::string> pieces;
  Stringsplit_ByChar(std::string(field == nullptr ? "" : field, length), ' ', pieces);
  // For "2.70 g/cm3", piece 0 is "2.70" and piece 1 is "g/cm3". A missing piece becomes an empty
  // text, so the caller still writes its cell and later columns do not shift.
  return n < pieces.size() ? pieces[n] : std::string();
}

// PUB_RecordPart turns the record's two parts into the step type that stored samples already hold,
// which lets both forms share QualityColumns.
void PUB_CsvFormatter_C::FormatDensitySampleQualityInformation(std::string& title, std::string& value,
                                                               const PUB_DensityResultData_ST& sample) {
  QualityColumns(title, value, sample.resultState, PUB_RecordPart<ADP_DensityStep_ST>(sample.inAir),
                 PUB_RecordPart<ADP_DensityStep_ST>(sample.inLiquid));
}

void PUB_CsvFormatter_C::FormatDensitySampleResultInformation(std::string& title, std::string& value,
                                                              const PUB_DensityResultData_ST& sample) {
  ResultColumns(title, value, sample.timeStamp, PUB_RecordPart<ADP_DensityStep_ST>(sample.inAir),
                PUB_RecordPart<ADP_DensityStep_ST>(sample.inLiquid), sample.volume, sample.density);
}

void PUB_CsvFormatter_C::FormatDensityResultQualityInformation(std::string& title, std::string& value,
                                                               const ADP_DensitySamples_ST& sample) {
  QualityColumns(title, value, sample.resultState, sample.inAir, sample.inLiquid);
}

void PUB_CsvFormatter_C::FormatDensityResultInformation(std::string& title, std::string& value,
                                                        const ADP_DensitySamples_ST& sample) {
  ResultColumns(title, value, sample.clock, sample.inAir, sample.inLiquid, sample.volume, sample.density);
}

std::string PUB_CsvFormatApplication_C::DensityGetDegreeToken() {
  // Split for the same reason as the degree text in LiquidColumns: the C must not join the hex
  // escape. The result is two bytes, 0x1D and the letter.
  return std::string(
      "\x1D"
      "C");
}

void PUB_CsvFormatApplication_C::DecodeStoredDensitySample(const uint8_t* entry, ADP_DensitySamples_ST& sample) {
  // Clearing first leaves members that the entry does not hold, and any padding, at zero rather
  // than at values from an earlier use of the sample.
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  Get(entry, 0, sample.ids);
  Get(entry, kEntryResultState, sample.resultState);
  Get(entry, kEntryExcluded, sample.excluded);
  Get(entry, kEntryClock, sample.clock);
  Get(entry, kEntryInAir, sample.inAir);
  Get(entry, kEntryInLiquid, sample.inLiquid);
  Get(entry, kEntryDensity, sample.density);
  Get(entry, kEntryVolume, sample.volume);
}

// The mirror of DecodeStoredDensitySample: a member added to one needs the same offset in the
// other. The entry must have room for kStoredDensitySize bytes, and the gaps between fields are
// written as zeros.
void PUB_CsvFormatApplication_C::EncodeStoredDensitySample(const ADP_DensitySamples_ST& sample, uint8_t* entry) {
  std::memset(entry, 0, kStoredDensitySize);
  Put(entry, 0, sample.ids);
  Put(entry, kEntryResultState, sample.resultState);
  Put(entry, kEntryExcluded, sample.excluded);
  Put(entry, kEntryClock, sample.clock);
  Put(entry, kEntryInAir, sample.inAir);
  Put(entry, kEntryInLiquid, sample.inLiquid);
  Put(entry, kEntryDensity, sample.density);
  Put(entry, kEntryVolume, sample.volume);
}

bool PUB_CsvFormatApplication_C::ReadStoredDensitySample(uint16_t index, ADP_DensitySamples_ST& sample) {
  // An entry takes more than 5000 bytes, so it is held on the heap and freed on both return paths.
  auto entry = std::make_unique<uint8_t[]>(kStoredDensitySize);
  std::memset(entry.get(), 0, kStoredDensitySize);
  // Exactly one entry is asked for, and any other return value counts as failure. The caller's
  // sample is then left untouched, because decoding comes after this check.
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kDensityArray, entry.get(), index, 1) != 1) return false;
  DecodeStoredDensitySample(entry.get(), sample);
  return true;
}

int PUB_CsvFormatApplication_C::PublishDensitySample(const PUB_DensityResultData_ST& sample, const std::string& path) {
  // Must come before the columns, since LiquidColumns reads the settings bytes and the report
  // flags while it builds them.
  F::UpdateApplicationConfigData();
  std::string title;
  std::string value;
  CommonHead(title, value);
  LiquidColumns(title, value);
  F::FormatSampleIdentification(title, value, PUB_Identifications(sample.identifications));
  F::FormatDensitySampleQualityInformation(title, value, sample);
  F::FormatDensitySampleResultInformation(title, value, sample);
  EndRows(title, value);
  return WriteSampleRows(title, value, path);
}

int PUB_CsvFormatApplication_C::PublishDensityResult(const PUB_ApplicationResultData_ST& result,
                                                     const std::string& path) {
  // Asked before the file is opened for this result, so the answer reflects what earlier results
  // left there.
  const bool hasTitle = F::isIncludeTitle(path);
  PUB_CsvFile_C file(path);
  if (!file.IsOpen()) {
    PUB_CsvFile_C::WarnNotOpen(path);
    // Without an open file no sample is visited and the call returns 0.
    return 0;
  }
  F::UpdateApplicationConfigData();
  // The list published with the result, else the stored series.
  const uint16_t rows = PUB_ForEachSeriesSample<ADP_DensitySamples_ST>(
      result.samples, PUB_ListedCount(result), {kDensityState, kDensityArray},
      [&](const ADP_DensitySamples_ST& sample, uint16_t i) {
        // Cells are appended, so each sample needs fresh texts, or its row would also contain the
        // previous samples.
        std::string title;
        std::string value;
        ResultRow(sample, result.series, title, value);
        // Three samples give a title and three value rows in a file without a title, and just
        // three value rows in one that has it.
        if (i == 0 && !hasTitle) file.Append(F::ToUcs2Bytes(title));
        file.Append(F::ToUcs2Bytes(value));
        return true;
      });
  const bool wroteRow = rows != 0;
  if (!wroteRow && !hasTitle) {
    // The title of the value rows that later results append to this file.
    auto sample = std::make_unique<ADP_DensitySamples_ST>();
    std::string title;
    std::string value;
    // The titles of the density columns depend on the report flags and not on the sample, so an
    // empty sample yields the same ones. Its value row is discarded.
    ResultRow(*sample, result.series, title, value);
    file.Append(F::ToUcs2Bytes(title));
  }
  return file.Finish();
}

}  // namespace BalanceBusiness
