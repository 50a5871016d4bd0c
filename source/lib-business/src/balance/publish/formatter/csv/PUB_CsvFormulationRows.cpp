// The CSV rows of formulation: its writer of PUB_CsvFormatApplication_C, the column
// groups of PUB_CsvFormatter_C that only formulation uses, and the stored component.

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/csv/PUB_CsvFile.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

// Translation context for AppTr; Qt returns a text untranslated when it has no entry under this
// exact name.
constexpr const char* kAppContext = "PUB_CsvFormatApplication_C";
constexpr uint32_t kFormulation = 3;
constexpr uint16_t kFormulationState = 51404;
constexpr uint16_t kFormulationArray = 51504;

// These numbers are stored in samples and also index kTypes, so reordering them would misread
// stored data and mislabel the sample type column.
enum Kind : int32_t { kNet = 0, kGross = 1, kFillUp = 2, kTare = 3 };

// Offsets in a stored formulation sample.
constexpr size_t kEntryKind = 96;
constexpr size_t kEntryNumber = 100;  // the component's index in the formulation
constexpr size_t kEntryIds = 102;
constexpr size_t kEntryResultState = 4560;
constexpr size_t kEntryClock = 4564;
constexpr size_t kEntryNetValid = 4572;
constexpr size_t kEntryNet = 4576;
// The flag sits directly before its value, at 4615 and 4616, so a flag wider than one byte would
// overlap it. The same holds for 4655 and 4656.
constexpr size_t kEntryTareValid = 4615;
constexpr size_t kEntryTare = 4616;
constexpr size_t kEntryGrossValid = 4655;
constexpr size_t kEntryGross = 4656;
constexpr size_t kEntryLevelState = 4696;
constexpr size_t kEntryBrevoltState = 4704;
static_assert(kEntryBrevoltState + 4 <= PUB_CsvFormatApplication_C::kStoredFormulationSize);

using F = PUB_CsvFormatter_C;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;

// Offsets such as 102 are not aligned for every type, hence a byte copy instead of a cast pointer.
// The length comes from the value's type, so changing a member's type changes the stored layout.
template <typename T>
void Put(uint8_t* entry, size_t at, const T& value) {
  std::memcpy(entry + at, &value, sizeof value);
}
template <typename T>
void Get(const uint8_t* entry, size_t at, T& value) {
  std::memcpy(&value, entry + at, sizeof value);
}

std::string AppTr(const char* source) {
  return QCoreApplication::translate(kAppContext, source).toUtf8().toStdString();
}
void Cell(std::string& title, std::string& value, const std::string& t, const std::string& v) {
  F::AppendCell(title, value, t, v);
}
std::string ClockCell(const Utilities::SYS_Clock_ST& clock) { return "\"" + F::AdapterClockStr(clock) + " \""; }

// A value in the application unit, at the resolution of the given range word.
std::string RangeText(double inUnit, uint16_t range) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(F::MainUnit(), platform)) return std::string();
  char buffer[25] = {};
  // The factor is units per gram, so dividing leads back to grams: with a factor of 1000, 2500
  // becomes 2.5.
  const double grams = inUnit / PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(grams, buffer, platform, sizeof buffer, range);
  return PUB_PrinterFormatter_C::FieldText(buffer, sizeof buffer);
}

// What a component adds to the net total.
double NetPart(const ADP_FormulationSamples_ST& s) {
  // The kind decides which value counts, and one whose flag is zero adds nothing. A fill-up
  // prefers net and falls back to gross: without a valid net, a valid gross of 12.5 adds 12.5.
  const bool net = s.netValid != 0;
  const bool gross = s.grossValid != 0;
  switch (s.kind) {
    case kNet:
      return net ? s.net : 0;
    case kGross:
      return gross ? s.gross : 0;
    case kFillUp:
      return net ? s.net : gross ? s.gross : 0;
    default:
      return 0;
  }
}

// The running values of one export, over the whole stored series.
struct Running_ST {
  uint16_t components{0};
  uint16_t tares{0};
  double tare{0};
  double tareTotal{0};
  double netTotal{0};
  // Set by Take on a tare and cleared by ComponentRow; it tells whether the next tare extends the
  // current run or begins a new one.
  bool previousWasTare{false};
  // Falls to 0 at the first tare whose range is 0 and stays there for the rest of the export.
  uint16_t tareRange{1};
};

// Needs the samples in series order, tares included, each before its row is printed. Take tares of
// 5 and 3, a net component, a tare of 2 and another net component, both components with a valid
// tare: the first row shows 8 from 2 tares, the second 2 from 1 tare, while the tare total goes
// from 8 to 10.
void Take(Running_ST& run, const ADP_FormulationSamples_ST& s) {
  if (s.kind == kTare) {
    if (!run.previousWasTare) {
      run.tare = s.tare;
      run.tares = 1;
    } else {
      run.tare += s.tare;
      ++run.tares;
    }
    run.tareTotal += s.tare;
    if (s.weight.tareRange == 0) run.tareRange = 0;
    run.previousWasTare = true;
    return;
  }
  ++run.components;
  // Such a component reports no tares. A net component keeps the count, so several in a row repeat
  // that of the same run.
  if (s.kind == kGross || (s.kind == kFillUp && s.tareValid == 0)) run.tares = 0;
}

// Title and value grow together cell by cell, which keeps a title and its rows aligned. Take must
// have counted the sample first.
void ComponentRow(Running_ST& run, const ADP_FormulationSamples_ST& s, const PUB_SeriesIdentifications_ST& series,
                  std::string& title, std::string& value) {
  F::FormatHeader(title, value, kFormulation);
  F::FormatWeighingProfile(title, value);
  F::FormatLastAdjustment(title, value);
  F::FormatLastTest(title, value);
  F::FormatSeriesSampleIdentification(title, value, s.ids, &series);
  // This is the running count, not the stored s.number. It fills two columns, so the number of
  // components also rises row by row: 1, 2, 3.
  const std::string number = std::to_string(run.components);
  Cell(title, value, AppTr("Sample number"), number);
  F::FormatFormulationResultQualityInformation(title, value, s);
  F::FormatFormulationSampleResultInformation(title, value, s);
  const uint16_t range = s.weight.grossRange;
  const std::string unit = F::UnitText(F::MainUnit());
  Cell(title, value, AppTr("Tare number"), std::to_string(run.tares));
  // Clears the sum for this row and the following ones until the next tare; the tare total is not
  // affected.
  if (s.tareValid == 0) run.tare = 0;
  Cell(title, value, AppTr("Tare value"), RangeText(run.tare, range));
  Cell(title, value, AppTr("Tare unit"), unit);
  Cell(title, value, AppTr("Number of components"), number);
  run.netTotal += NetPart(s);
  Cell(title, value, AppTr("N Total value"), RangeText(run.netTotal, range));
  Cell(title, value, AppTr("N Total unit"), unit);
  if (F::ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    Cell(title, value, AppTr("T Total value"), RangeText(run.tareTotal, run.tareRange));
    Cell(title, value, AppTr("T Total unit"), unit);
    // Derived from the two totals, not summed from gross readings: a net total of 30 and a tare
    // total of 5 give 35.
    Cell(title, value, AppTr("G Total value"), RangeText(run.netTotal + run.tareTotal, range));
    Cell(title, value, AppTr("G Total unit"), unit);
  }
  title += '\r';
  value += '\r';
  run.previousWasTare = false;
}

}  // namespace

// A state adds its cells only when its report flag is on, so the flags decide how many columns a
// row has.
void PUB_CsvFormatter_C::FormatFormulationResultQualityInformation(std::string& title, std::string& value,
                                                                   const ADP_FormulationSamples_ST& s) {
  if (ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    Cell(title, value, Tr("Result state"), s.resultState != 0 ? Tr("NOK") : Tr("OK"));
  if (ReportFlag(PUB_REPORT_ZRT_STATE_ON)) Cell(title, value, Tr("ZRTApproved state"), Tr("N/A"));
  if (ReportFlag(PUB_REPORT_BREVOLT_STATE_ON)) {
    const int32_t b = s.brevoltState;
    Cell(title, value, Tr("Brevolt state"), b == 1 ? Tr("OK") : b == 2 ? Tr("NOK") : Tr("N/A"));
  }
  // Only 2 counts as level; any other value, including the 0 of an empty sample, prints as out of
  // level.
  if (ReportFlag(PUB_REPORT_LEVEL_STATE_ON))
    Cell(title, value, Tr("Leveling state"), s.levelState == 2 ? Tr("OK") : Tr("Out of Level"));
}

void PUB_CsvFormatter_C::FormatFormulationSampleResultInformation(std::string& title, std::string& value,
                                                                  const ADP_FormulationSamples_ST& s) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON))
    Cell(title, value, Tr("Result creation timestamp"), ClockCell(s.clock));
  static const char* const kTypes[] = {"N", "G", "F", "T"};
  // Guards the index into kTypes; an unknown kind prints N/A with a weight of 0, and the row keeps
  // its width.
  const bool known = s.kind >= kNet && s.kind <= kTare;
  Cell(title, value, Tr("Sample type"), known ? Tr(kTypes[s.kind]) : Tr("N/A"));
  double weight = 0;
  switch (s.kind) {
    case kNet:
      weight = s.net;
      break;
    case kGross:
      weight = s.gross;
      break;
    case kFillUp:
      weight = s.netValid != 0 ? s.net : s.grossValid != 0 ? s.gross : 0;
      break;
    case kTare:
      weight = s.tareValid != 0 ? s.tare : 0;
      break;
    default:
      break;
  }
  const uint32_t unit = MainUnit();
  std::string text;
  uint32_t platform = 0;
  if (ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) {
    // The conversion takes a whole weight record, so the chosen value replaces the tare or net
    // weight in a copy and the caller's sample stays unchanged. Gross values travel in the net
    // field too. Without a platform unit this step is skipped and the value cell stays empty.
    Utilities::WP_WEIGHT_tWeight copy = s.weight;
    const double grams = weight / PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
    (s.kind == kTare ? copy.tareWeight : copy.netWeight) = grams;
    Rounded rounded{};
    PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&copy, &rounded, platform, s.kind == kTare ? 0 : 1);
    text = RoundedText(rounded);
  }
  Cell(title, value, Tr("Sample weight value"), text);
  Cell(title, value, Tr("Sample weight unit"), UnitText(unit));
  Cell(title, value, Tr("Stable"), ADP_WeighingParameter_I::IsWeightStable(s.weight) ? Tr("TRUE") : Tr("FALSE"));
}

void PUB_CsvFormatApplication_C::DecodeStoredFormulationSample(const uint8_t* entry, ADP_FormulationSamples_ST& s) {
  // Members that have no place in the entry end up zero. The list below must match
  // EncodeStoredFormulationSample in fields and offsets.
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  Get(entry, 0, s.weight);
  Get(entry, kEntryKind, s.kind);
  Get(entry, kEntryNumber, s.number);
  Get(entry, kEntryIds, s.ids);
  Get(entry, kEntryResultState, s.resultState);
  Get(entry, kEntryClock, s.clock);
  Get(entry, kEntryNetValid, s.netValid);
  Get(entry, kEntryNet, s.net);
  Get(entry, kEntryTareValid, s.tareValid);
  Get(entry, kEntryTare, s.tare);
  Get(entry, kEntryGrossValid, s.grossValid);
  Get(entry, kEntryGross, s.gross);
  Get(entry, kEntryLevelState, s.levelState);
  Get(entry, kEntryBrevoltState, s.brevoltState);
}

void PUB_CsvFormatApplication_C::EncodeStoredFormulationSample(const ADP_FormulationSamples_ST& s, uint8_t* entry) {
  // The caller's buffer needs room for the full entry size; clearing it keeps leftover bytes out
  // of the gaps between fields.
  std::memset(entry, 0, kStoredFormulationSize);
  Put(entry, 0, s.weight);
  Put(entry, kEntryKind, s.kind);
  Put(entry, kEntryNumber, s.number);
  Put(entry, kEntryIds, s.ids);
  Put(entry, kEntryResultState, s.resultState);
  Put(entry, kEntryClock, s.clock);
  Put(entry, kEntryNetValid, s.netValid);
  Put(entry, kEntryNet, s.net);
  Put(entry, kEntryTareValid, s.tareValid);
  Put(entry, kEntryTare, s.tare);
  Put(entry, kEntryGrossValid, s.grossValid);
  Put(entry, kEntryGross, s.gross);
  Put(entry, kEntryLevelState, s.levelState);
  Put(entry, kEntryBrevoltState, s.brevoltState);
}

bool PUB_CsvFormatApplication_C::ReadStoredFormulationSample(uint16_t index, ADP_FormulationSamples_ST& sample) {
  auto entry = std::make_unique<uint8_t[]>(kStoredFormulationSize);
  std::memset(entry.get(), 0, kStoredFormulationSize);
  // Exactly one entry must come back; otherwise the caller's sample is left unchanged.
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kFormulationArray, entry.get(), index, 1) != 1) return false;
  DecodeStoredFormulationSample(entry.get(), sample);
  return true;
}

int PUB_CsvFormatApplication_C::PublishFormulationResult(const PUB_FormulationResultData_ST& result,
                                                         const std::string& path) {
  // Asked before the file is opened, so the answer describes the file as this export found it.
  bool titlePresent = F::isIncludeTitle(path);
  PUB_CsvFile_C file(path);
  if (!file.IsOpen()) {
    PUB_CsvFile_C::WarnNotOpen(path);
    return 0;
  }
  F::UpdateApplicationConfigData();
  // The list published with the result, else the stored series.
  Running_ST run;
  const uint16_t count = PUB_ForEachSeriesSample<ADP_FormulationSamples_ST>(
      result.components, PUB_ListedCount(result), {kFormulationState, kFormulationArray},
      [&](const ADP_FormulationSamples_ST& sample, uint16_t) {
        // Tares change the running values but write no row; they show in the next component's row.
        // In a file without a title, the samples tare, net, net give title, row, row.
        Take(run, sample);
        if (sample.kind == kTare) return true;
        std::string title;
        std::string value;
        ComponentRow(run, sample, result.series, title, value);
        if (!titlePresent) file.Append(F::ToUcs2Bytes(title));
        file.Append(F::ToUcs2Bytes(value));
        titlePresent = true;
        return true;
      });
  if (count == 0 && !titlePresent) {
    // The title of the component rows that later results append to this file.
    auto sample = std::make_unique<ADP_FormulationSamples_ST>();
    // A separate blank state, whose value line is dropped. Going through ComponentRow gives this
    // title the same column order as the rows.
    Running_ST none;
    std::string title;
    std::string value;
    ComponentRow(none, *sample, result.series, title, value);
    file.Append(F::ToUcs2Bytes(title));
  }
  return file.Finish();
}

}  // namespace BalanceBusiness
