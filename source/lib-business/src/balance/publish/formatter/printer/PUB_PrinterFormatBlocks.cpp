// The blocks of the result printouts: weight value lines with approval brackets, the
// application information of the header, quality, range, identification, statistics,
// formulation and density blocks, and the header and footer.

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using Lines = PUB_PrinterFormatter_C::Lines;
using Weight = Utilities::WP_WEIGHT_tWeight;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;
using F = PUB_PrinterFormatter_C;

// Translation context that Tr hands to the formatter with its source texts. The texts below are
// looked up under this name, so changing it detaches them from their translations.
constexpr const char* kContext = "PUB_PrinterFormatter_C";
// Stands in for a quality word of a back-weighing step that has not been weighed yet.
constexpr const char* kMissing = "---";
// Business unit number that UnitText answers itself with "%" and WeightText refuses, because
// percent has no weight conversion behind it.
constexpr uint32_t kPercentUnit = 27;
constexpr uint32_t kPiecesUnit = 26;
constexpr uint32_t kPieceCounting = 1;
// Key of the user data record that BracketsShown reads. It is a record of its own, so kBracketsOn
// is a byte index into that record and not into the application settings.
constexpr uint16_t kPublishSettings = 60240;
constexpr size_t kBracketsOn = 16;
// Upper bound for the blank lines FormatFooter appends, whatever number the report configuration
// holds.
constexpr uint16_t kMaxFooterLines = 99;

// Offsets in the application settings record.
constexpr size_t kMainUnit = 96;
constexpr size_t kInfoUnitOn = 105;
constexpr size_t kTargetTolerances = 152;
constexpr size_t kThresholdOn = 224;
constexpr size_t kThreshold = 228;
// Same byte as kThreshold. The bytes from 152 on mean what the current application keeps there
// (target and tolerances, or a measuring time at 152; a liquid or a difference mode at 160), so an
// offset may be read just for the application it belongs to.
constexpr size_t kCountingReference = 228;
constexpr size_t kLiquid = 160;
constexpr size_t kAuxiliaryName = 164;
// The name field runs from 164 to 256, right up to kWaterTemperature; a larger size would read the
// temperature's bytes as text.
constexpr size_t kAuxiliaryNameSize = 92;
constexpr size_t kWaterTemperature = 256;
constexpr size_t kAuxiliaryTemperature = 272;
constexpr size_t kAuxiliaryDensity = 280;
constexpr size_t kBackWeighingDifference = 160;
constexpr size_t kDifferentialSigned = 168;
constexpr size_t kMeasuringTime = 152;
constexpr size_t kStartMode = 156;

std::string Tr(const char* source) { return F::Translate(kContext, source); }

// Copies a value out of raw record bytes. memcpy is used because a cast pointer would need correct
// alignment and would break the aliasing rules. T must be trivially copyable, and the caller must
// make sure that sizeof(T) bytes from this address lie inside the record, as nothing is checked
// here.
template <typename T>
T Read(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Points into the formatter's shared state, not at a copy. The offsets above are counted from this
// address, and the state must already hold the settings of the application being printed, since
// nothing here loads them.
const uint8_t* Settings() { return F::State().m_appSettingData.bytes; }

// Deduces the field size from the array type, so the length handed to FieldText can't drift from
// the declaration. It accepts real arrays; a field reached through a pointer has to pass its size
// by hand, as RangeInfo does.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return F::FieldText(field, N);
}

void Line(Lines& lines, const std::string& label, const std::string& value) {
  F::FormatAlignedText(lines, label, value, 0, 0);
}

// Treats a tare within 1e-08 of zero as no tare, so a rounding remnant doesn't bring up the N, T
// and G lines. The absolute value lets a negative tare count as well.
bool HasTare(const Weight& weight) { return std::fabs(weight.tareWeight) > 1e-08; }

bool Stable(const Weight& weight) { return ADP_WeighingParameter_I::IsWeightStable(weight); }

// A tare kind other than weighed or preset still prints as a tare.
std::string TareLabel(const Weight& weight, const char* indent = "") {
  // The indent is part of the text that is looked up: "    T" and "T" are two different
  // translation sources, so a new indent needs its own translation entry.
  const std::string source = std::string(indent) + (weight.tareMode == 2 ? "PT" : "T");
  return Tr(source.c_str());
}

// Brackets need two things at once: the switch in the publish settings and an approved balance. If
// the settings record can't be read, the printout goes without brackets. The record is allocated
// on the heap to keep the large union-like type off the stack.
bool BracketsShown() {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kPublishSettings, *value, len)) return false;
  return value->bytes[kBracketsOn] != 0 && ADP_SystemParameter_I::IsApproved();
}

bool UserManagementOn() { return F::UserManagementActive(); }

// The text of a business unit; percent never reaches the platform's unit table.
std::string UnitText(uint32_t unit) {
  // Answered before the platform lookup, so percent gets its sign although the weight conversion
  // has no entry for it. A unit that can't be mapped gives an empty text.
  if (unit == kPercentUnit) return "%";
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  // The null check is needed because building a std::string from a null pointer is undefined
  // behaviour.
  return text != nullptr ? std::string(text) : std::string();
}

std::string ActiveUnitText(Utilities::WP_UNIT_tUnitSelection selection) {
  const char* text = PlatformCore::WP_WeighingUnit_I::GetActiveUnitText(selection);
  return text != nullptr ? std::string(text) : std::string();
}

// A gram value in a business unit, rounded to its readability; empty for no unit.
std::string WeightText(double grams, uint32_t unit) {
  uint32_t platform = 0;
  if (unit == kPercentUnit || !ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  // One byte more than the limit of 25 passed to the conversion, and zeroed, so the text stays
  // terminated and a conversion that writes nothing leaves an empty string.
  char buffer[26] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, buffer, platform, 25, true);
  return F::FieldText(buffer, sizeof buffer);
}

std::string WeightValue(double grams, uint32_t unit) { return WeightText(grams, unit) + " " + UnitText(unit); }

std::string Percent(double value) {
  char buffer[25] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, 1, sizeof buffer, value);
  return F::FieldText(buffer, sizeof buffer) + " %";
}

// Six significant digits without trailing zeros: 250 prints as "250" and 12.5 as "12.5".
std::string Pieces(double value) { return QString::number(value, 'g', 6).toStdString(); }

// Fixed number of decimals, trailing zeros included: 0.9982 with 5 decimals prints as "0.99820",
// which keeps density columns even.
std::string Fixed(double value, int decimals) { return QString::number(value, 'f', decimals).toStdString(); }

std::string Degrees() {
  // Proxy type 0 is the printer, which has its own glyph token; otherwise the degree sign is
  // written as its two UTF-8 bytes. The literal is split before the "C" because C is a hex digit
  // and would be swallowed by the escape \xB0.
  return F::State().m_proxyType == 0 ? F::GetDegreeToken()
                                     : std::string(
                                           "\xC2\xB0"
                                           "C");
}

std::string RoundedText(const Rounded& rounded) {
  char buffer[16] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, buffer, 15, true);
  return F::FieldText(buffer, sizeof buffer);
}

// One value of a record in a unit selection or a fixed unit. The gross is the sum of
// the converted tare and net; in piece counting the sum is formed in grams first.
struct Conversion {
  // Decides how unitOrSelection is read: true makes it a business unit number, false one of the
  // balance's unit selections. Convert and Unit branch on the same flag, so a number and its unit
  // text come from the same choice.
  bool fixedUnit;
  uint32_t unitOrSelection;

  bool Convert(const Weight& weight, Rounded& rounded, Utilities::WP_WEIGHT_tValSelection value) const {
    return fixedUnit ? ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unitOrSelection, value)
                     : ADP_WeighingParameter_I::ConvertWeightToActualUnit(
                           weight, rounded, static_cast<Utilities::WP_UNIT_tUnitSelection>(unitOrSelection), value);
  }

  // Value selections as used here: 0 is tare, 1 net, 2 gross. Tare and net are converted directly;
  // gross takes the longer way below so that the printed lines add up.
  Rounded Value(const Weight& weight, Utilities::WP_WEIGHT_tValSelection value) const {
    Rounded rounded{};
    uint32_t application = 0;
    // When RunningApplication reports no application, gross is converted directly like the other
    // values, since it is unknown which of the two sums applies.
    if (value != 2 || !SYS_BusinessPorts::RunningApplication(application)) {
      (void)Convert(weight, rounded, value);
      return rounded;
    }
    if (application == kPieceCounting) {
      Rounded tare{};
      Rounded net{};
      PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &tare, 0, 0);
      PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &net, 0, 1);
      Weight copy = weight;
      // The sum replaces the gross of a copy, and the copy is then converted once into the target
      // unit. Adding two converted piece counts would add two roundings instead of one. The
      // caller's weight stays untouched.
      copy.grossWeight = tare.value + net.value;
      (void)Convert(copy, rounded, 2);
      return rounded;
    }
    // Starts from the converted net and adds the converted tare, so the remaining fields, such as
    // lftMode, stay those of the net. With values rounded to 0.01, tare 10.006 and net 5.016 print
    // as 10.01 and 5.02, and gross becomes 15.03; rounding the raw sum 15.022 would give 15.02 and
    // not match the lines above it.
    Rounded tare{};
    (void)Convert(weight, rounded, 1);
    (void)Convert(weight, tare, 0);
    rounded.value += tare.value;
    return rounded;
  }

  std::string Unit() const {
    return fixedUnit ? UnitText(unitOrSelection)
                     : ActiveUnitText(static_cast<Utilities::WP_UNIT_tUnitSelection>(unitOrSelection));
  }
};

// Common path of the weight lines: convert, turn into text, mark as unstable, choose the bracket
// digits, align. The conversion has to come first because the number of bracketed digits depends
// on the lftMode it returns.
void WeightLine(Lines& lines, const Weight& weight, const std::string& label, const Conversion& conversion,
                unsigned char indent, bool brackets, unsigned char margin, Utilities::WP_WEIGHT_tValSelection value,
                bool unstableMark) {
  const Rounded rounded = conversion.Value(weight, value);
  std::string text = RoundedText(rounded);
  // The mark goes in front before brackets are set; AddApprovedBrackets looks for exactly "D " and
  // takes it off while it counts digits.
  if (unstableMark) text = "D " + text;
  const unsigned short digits =
      brackets && BracketsShown() ? ADP_SystemParameter_I::GetApprovedDigit(static_cast<int32_t>(rounded.lftMode)) : 0;
  F::FormatAlignedWeight(lines, label, text, conversion.Unit(), indent, margin, digits);
}

Conversion Selection(Utilities::WP_UNIT_tUnitSelection selection) { return Conversion{false, selection}; }

// The stable or the "D " form by the weight's stability.
void ByStability(Lines& lines, const Weight& weight, const std::string& label,
                 Utilities::WP_UNIT_tUnitSelection selection, Utilities::WP_WEIGHT_tValSelection value) {
  // Both forms print with brackets allowed and without indent or margin; they differ just in the
  // "D " mark.
  if (Stable(weight))
    F::FormatWeightWithActiveUnitSel(lines, weight, label, selection, 0, true, 0, value);
  else
    F::FormatDWeightWithActiveUnitSel(lines, weight, label, selection, 0, true, 0, value);
}

// The info weight needs the application's own switch as well as the report flag. The QTV printouts
// test the switch alone.
bool InfoUnitShown() { return Settings()[kInfoUnitOn] != 0 && F::ReportFlag(PUB_REPORT_INFO_WEIGHT_ON); }

// Writes either one "+/-" line or a "+" and a "-" line. The pieces flag changes how an absolute
// tolerance is shown: as a plain count with the pieces unit, otherwise as a weight in the main
// unit.
void ToleranceLines(const APP_TargetTolerancesData_ST& record, Lines& lines, bool pieces) {
  const uint32_t unit = Read<uint32_t>(Settings() + kMainUnit);
  // Percent wins over pieces: a tolerance of 5 given in percent prints as a percentage in piece
  // counting too, and each limit carries its own percent switch.
  auto value = [&](const std::string& label, double amount, bool inPercent) {
    if (inPercent)
      Line(lines, label, Percent(amount));
    else if (pieces)
      F::FormatAlignedWeight(lines, label, Pieces(amount), UnitText(kPiecesUnit), 0, 0, 0);
    else
      Line(lines, label, WeightValue(amount, unit));
  };
  const std::string tolerance = Tr("Tol.");
  // A symmetric tolerance ends here; the separate upper and lower fields are not looked at. In the
  // other case a limit that is switched off still gets a line reading "Inactive", so both signs
  // appear on the printout.
  if (record.toleranceSymmetric) {
    value("+/-" + tolerance, record.tolerance, record.toleranceInPercent);
    return;
  }
  if (record.toleranceUpperOn)
    value("+" + tolerance, record.toleranceUpper, record.toleranceUpperInPercent);
  else
    Line(lines, "+" + tolerance, Tr("Inactive"));
  if (record.toleranceLowOn)
    value("-" + tolerance, record.toleranceLow, record.toleranceLowInPercent);
  else
    Line(lines, "-" + tolerance, Tr("Inactive"));
}

APP_TargetTolerancesData_ST TargetRecord() { return Read<APP_TargetTolerancesData_ST>(Settings() + kTargetTolerances); }

// The state codes differ from word to word: 0 is good for a result, 1 for Brevolt, 2 for the
// level. A state must therefore go through its own function. For Brevolt, values other than 1 and
// 2 mean there is nothing to report.
std::string ResultWord(int32_t state) { return state == 0 ? Tr("OK") : Tr("NOK"); }
std::string BrevoltWord(int32_t state) { return state == 1 ? Tr("OK") : state == 2 ? Tr("NOK") : "N/A"; }
std::string LevelWord(int32_t state) { return state == 2 ? Tr("OK") : Tr("Out of level"); }
// Uses the same numbering as RangeInfo: 1 (on target) and 3 (in tolerance) are OK, 2 is undefined,
// 4 (above) and 5 (below) fall through to "Outside". 0 counts as not defined here, while RangeInfo
// prints nothing for it.
std::string ToleranceWord(int32_t state) {
  if (state == 0 || state == 2) return Tr("Not Defined");
  if (state == 1 || state == 3) return Tr("OK");
  return Tr("Outside");
}

void QualityLine(Lines& lines, PUB_ReportField_E flag, const char* label, const std::string& value) {
  if (F::ReportFlag(flag)) Line(lines, Tr(label), value);
}

// Writes the tolerance state in words. The difference and unit arrive as pointers, so their field
// sizes travel with them to bound the reads in FieldText.
void RangeInfo(int32_t state, const char* difference, size_t differenceSize, const char* unit, size_t unitSize,
               Lines& lines) {
  // The order is fixed by the state numbers: entry i is the text of state i + 1, so state 4 prints
  // "above tolerance".
  static const char* const kWords[] = {"in tolerance(on target)", "undefined tolerance", "in tolerance",
                                       "above tolerance", "below tolerance"};
  // Guards the array index as well as the meaning: state 0 would index entry -1 and state 6 would
  // run past the end. Such states leave no line.
  if (state < 1 || state > 5) return;
  F::FormatAlignedText(lines, Tr(kWords[state - 1]), "", 0, 0);
  // The difference to the target is added for state 3 alone; on target, above and below print just
  // the wording.
  if (state == 3)
    F::FormatAlignedWeight(lines, "*", F::FieldText(difference, differenceSize), F::FieldText(unit, unitSize), 0, 0, 0);
}

// Pads to three places so that sample numbers line up: 7 becomes "  7" and 42 becomes " 42". A
// number above 999 is not cut, it widens the label.
std::string Number3(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3u", value);
  return text;
}

// Puts the heading on a line of its own and the net weight below it. The label of the weight line
// is "*" for a preset tare, followed by N if there is a tare, and may be empty.
void DensityWeight(Lines& lines, const char* heading, const Weight& weight) {
  F::FormatAlignedText(lines, Tr(heading), "", 0, 0);
  std::string mark = weight.tareMode == 2 ? "*" : "";
  if (HasTare(weight)) mark += Tr("N");
  ByStability(lines, weight, mark, 1, 1);
}

}  // namespace

// ---- Weight value lines ----

std::string PUB_PrinterFormatter_C::AddApprovedBrackets(const std::string& label, const std::string& weight,
                                                        const std::string& unit, unsigned short digits) {
  // A count larger than the text can't be bracketed sensibly, so the value is returned plain. This
  // is measured with a possible "D " still in place; the shorter text is dealt with at the
  // std::min below.
  if (digits == 0 || digits > weight.size()) return weight + unit;
  std::string s = weight;
  // The unstable mark is removed so that it is not counted as digits, and put back in front of the
  // finished text: "D 12.345" with one digit becomes "D 12.34(5)".
  const size_t mark = s.find("D ");
  const bool unstable = mark != std::string::npos;
  if (unstable) s.erase(mark, 2);
  // A number without a decimal point that is followed by a blank gets a point at that blank: "1234
  // " becomes "1234. ". A text with neither stays as it is, so "1234" with one digit gives
  // "123(4)".
  if (s.find('.') == std::string::npos) {
    const size_t space = s.find(' ');
    if (space != std::string::npos) s.insert(space, ".");
  }
  // Removing "D " can leave the text shorter than the digit count checked above; without this
  // bound the subtraction in substr would wrap around.
  size_t n = std::min<size_t>(digits, s.size());
  std::string tail = s.substr(s.size() - n);
  // If the places to be bracketed are all blank there is no digit to mark. The untouched weight is
  // returned, so an added point or a removed mark has no effect.
  if (tail.find_first_not_of(' ') == std::string::npos) return weight + unit;
  // The decimal point is not a digit, so a tail that contains it takes one more character:
  // "12.345" with 4 digits has the tail ".345", is widened to "2.345" and prints as "1(2.345)". If
  // the tail is already the whole text there is nothing left to add.
  if (tail.find('.') != std::string::npos && n < s.size()) {
    ++n;
    tail = s.substr(s.size() - n);
  }
  const std::string head = s.substr(0, s.size() - n);
  // A preset tare gets two trailing blanks in place of the parentheses, so its digits take the
  // same width: "12.345" with one digit is "12.34(5)" for a net and "12.345  " for a label with
  // PT. The test searches the label, so a translated label has to keep the letters PT to be
  // recognised.
  const std::string part = label.find("PT") != std::string::npos ? tail + "  " : "(" + tail + ")";
  return (unstable ? "D " : "") + head + part + unit;
}

void PUB_PrinterFormatter_C::FormatAlignedWeight(Lines& lines, const std::string& label, const std::string& weight,
                                                 const std::string& unit, unsigned short indent, unsigned short margin,
                                                 unsigned short digits) {
  std::string value = weight + " " + unit;
  // The unit is passed with its separating blank because AddApprovedBrackets appends it directly.
  // The setting is tested again here since callers can pass a digit count without having gone
  // through WeightLine.
  if (digits != 0 && BracketsShown()) value = AddApprovedBrackets(label, weight, " " + unit, digits);
  FormatAlignedText(lines, label, value, indent, margin);
}

void PUB_PrinterFormatter_C::FormatWeightWithActiveUnitSel(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                           const std::string& label,
                                                           Utilities::WP_UNIT_tUnitSelection selection,
                                                           unsigned char indent, bool brackets, unsigned char margin,
                                                           Utilities::WP_WEIGHT_tValSelection value) {
  // Prints without the "D " mark even if the weight is unstable. Callers that want the mark go
  // through ByStability.
  WeightLine(lines, weight, label, Selection(selection), indent, brackets, margin, value, false);
}

void PUB_PrinterFormatter_C::FormatWeightWithUnit(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                  const std::string& label, uint32_t unit, unsigned char indent,
                                                  bool brackets, unsigned char margin,
                                                  Utilities::WP_WEIGHT_tValSelection value) {
  // For a unit chosen by number, independent of the units currently shown on the balance; number
  // and unit text both follow that number.
  WeightLine(lines, weight, label, Conversion{true, unit}, indent, brackets, margin, value, false);
}

void PUB_PrinterFormatter_C::FormatDWeightWithActiveUnitSel(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                            const std::string& label,
                                                            Utilities::WP_UNIT_tUnitSelection selection,
                                                            unsigned char indent, bool brackets, unsigned char margin,
                                                            Utilities::WP_WEIGHT_tValSelection value) {
  WeightLine(lines, weight, label, Selection(selection), indent, brackets, margin, value, true);
}

void PUB_PrinterFormatter_C::FormatFormulationWeightWithActiveUnitSel(Lines& lines,
                                                                      const Utilities::WP_WEIGHT_tWeight& weight,
                                                                      const std::string& label,
                                                                      Utilities::WP_UNIT_tUnitSelection selection,
                                                                      unsigned char indent, bool brackets,
                                                                      unsigned char margin, bool stable) {
  // Prints the net value, so the caller must first put the amount to be shown into netWeight, as
  // FormatFormulationSampleInfo does for gross and fill-up components. Stability is the caller's
  // word and is not derived from the weight.
  WeightLine(lines, weight, label, Selection(selection), indent, brackets, margin, 1, !stable);
}

void PUB_PrinterFormatter_C::FormatFormulationTareWeightWithActiveUnitSel(Lines& lines,
                                                                          const Utilities::WP_WEIGHT_tWeight& weight,
                                                                          const std::string& label,
                                                                          Utilities::WP_UNIT_tUnitSelection selection,
                                                                          unsigned char indent, bool brackets,
                                                                          unsigned char margin, bool stable) {
  std::string text;
  uint32_t platform = 0;
  // The number is converted with the main unit of the settings, while the unit text below comes
  // from the selection; the two agree when the selection shows the main unit. Without a platform
  // unit the number stays empty.
  if (ADP_WeighingParameter_I::ToPlatformUnit(Read<uint32_t>(Settings() + kMainUnit), platform)) {
    char buffer[16] = {};
    (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(weight.tareWeight, buffer, platform, 15,
                                                                        weight.tareRange);
    text = FieldText(buffer, sizeof buffer);
  }
  if (!stable) text = "D " + text;
  // This path produces a text directly and no rounded weight, so the lftMode that decides the
  // digit count is asked from the system instead of the converted value.
  const unsigned short digits =
      brackets && BracketsShown() ? ADP_SystemParameter_I::GetApprovedDigit(ADP_SystemParameter_I::GetLFTMode()) : 0;
  FormatAlignedWeight(lines, label, text, ActiveUnitText(selection), indent, margin, digits);
}

void PUB_PrinterFormatter_C::GetPrintWeightString(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                  Utilities::WP_UNIT_tUnitSelection selection) {
  // "*" marks a weight taken with a preset tare and is repeated on the info weight. The net line
  // is labelled N just when there is a tare; otherwise the star or nothing stands alone.
  const std::string base = weight.tareMode == 2 ? "*" : "";
  const bool tare = HasTare(weight);
  ByStability(lines, weight, base + (tare ? Tr("N") : ""), 1, 1);
  // With the report flag and a tare, the tare and gross lines follow the net. Gross comes from
  // Conversion::Value, which adds the converted parts, so the three lines agree with each other.
  // If this branch is not taken, an approved balance still prints a preset tare as PT.
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) && tare) {
    FormatWeightWithActiveUnitSel(lines, weight, TareLabel(weight), selection, 0, true, 0, 0);
    ByStability(lines, weight, Tr("G"), 1, 2);
  } else if (ADP_SystemParameter_I::IsApproved() && weight.tareMode == 2) {
    FormatWeightWithActiveUnitSel(lines, weight, Tr("PT"), selection, 0, true, 0, 0);
  }
  if (InfoUnitShown()) ByStability(lines, weight, base + Tr("Info w."), 3, 1);
}

void PUB_PrinterFormatter_C::GetPrintDynamicWeightString(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                         Utilities::WP_UNIT_tUnitSelection selection) {
  const bool tare = HasTare(weight);
  // The star is fixed on the net, gross and info lines of a dynamic result, whatever the tare
  // kind, and these lines go without an unstable mark because stability isn't consulted.
  FormatWeightWithActiveUnitSel(lines, weight, "*" + (tare ? Tr("N") : std::string()), selection, 0, true, 0, 1);
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) && tare) {
    FormatWeightWithActiveUnitSel(lines, weight, TareLabel(weight), selection, 0, true, 0, 0);
    FormatWeightWithActiveUnitSel(lines, weight, "*" + Tr("G"), selection, 0, true, 0, 2);
  } else if (ADP_SystemParameter_I::IsApproved() && weight.tareMode == 2) {
    FormatWeightWithActiveUnitSel(lines, weight, Tr("PT"), selection, 0, true, 0, 0);
  }
  if (InfoUnitShown()) FormatWeightWithActiveUnitSel(lines, weight, "*" + Tr("Info w."), 3, 0, true, 0, 1);
}

void PUB_PrinterFormatter_C::FormatSampleResultInformation(Utilities::WP_WEIGHT_tWeight weight,
                                                           Utilities::SYS_Clock_ST clock,
                                                           Utilities::WP_UNIT_tUnitSelection selection, Lines& lines) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) FormatTimeAndDateStamp(lines, clock);
  GetPrintWeightString(lines, weight, selection);
}

void PUB_PrinterFormatter_C::FormatTotalingSampleResultInformation(Utilities::WP_WEIGHT_tWeight weight,
                                                                   unsigned short sample, Utilities::SYS_Clock_ST clock,
                                                                   Utilities::WP_UNIT_tUnitSelection selection,
                                                                   Lines& lines) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) FormatTimeAndDateStamp(lines, clock);
  const bool tare = HasTare(weight);
  // The sample number leads the label, with English words "  7 *N" for sample 7 on a preset tare
  // and "  7 G" for one without tare. The later labels begin with four blanks so that T and G
  // stand under the letter after the number.
  const std::string label = Number3(sample) + (weight.tareMode == 2 ? " *" : " ") + (tare ? Tr("N") : Tr("G"));
  ByStability(lines, weight, label, 1, 1);
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) && tare) {
    FormatWeightWithActiveUnitSel(lines, weight, TareLabel(weight, "    "), selection, 0, true, 0, 0);
    ByStability(lines, weight, Tr("    G"), 1, 2);
  } else if (ADP_SystemParameter_I::IsApproved() && weight.tareMode == 2) {
    FormatWeightWithActiveUnitSel(lines, weight, Tr("    PT"), selection, 0, true, 0, 0);
  }
}

void PUB_PrinterFormatter_C::FormatNumOfPiece(const Utilities::WP_WEIGHT_tWeight& weight, Lines& lines) {
  // Uses the active unit of selection 1, which is expected to show pieces here; the line carries
  // no unstable mark.
  FormatWeightWithActiveUnitSel(lines, weight, HasTare(weight) ? Tr("N") : "", 1, 0, true, 0, 1);
}

void PUB_PrinterFormatter_C::FormatFormulationFillUpInfo(const ADP_FormulationSamples_ST& component,
                                                         const Utilities::SYS_Clock_ST& clock, Lines& lines) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) FormatTimeAndDateStamp(lines, clock);
  // The last weight supplies the status and the other fields a conversion needs; its net is then
  // replaced by the component's amount because the line below prints the net value. The copy is
  // local, so the weight manager keeps its reading.
  Weight weight = SYS_WeightMngr_C::Instance()->GetLastWeight();
  weight.netWeight = component.fillUpNet != 0 ? component.net : component.gross;
  FormatWeightWithActiveUnitSel(lines, weight, Tr("F"), 1, 5, true, 0, 1);
}

void PUB_PrinterFormatter_C::GetPrintWeightString_QTV(Lines& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                                                      Utilities::WP_UNIT_tUnitSelection selection) {
  // Basic weighing and piece counting have a layout of their own. For other applications, or if
  // none is reported, no line is added.
  uint32_t application = 0;
  if (!SYS_BusinessPorts::RunningApplication(application)) return;
  if (application == 0)
    GetPrintWeightString_QTV_BasicWeighing(lines, weight, selection);
  else if (application == kPieceCounting)
    GetPrintWeightString_QTV_PieceCounting(lines, weight, selection);
}

void PUB_PrinterFormatter_C::GetPrintWeightString_QTV_BasicWeighing(Lines& lines,
                                                                    const Utilities::WP_WEIGHT_tWeight& weight,
                                                                    Utilities::WP_UNIT_tUnitSelection selection) {
  // The profile number stands in the first two bytes of the application settings and selects the
  // entry to read. If the read doesn't return exactly one entry, smallestNet stays false and the
  // star is left out.
  auto entry = std::make_unique<BALArrayTypes>();
  uint32_t len = 0;
  bool smallestNet = false;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kProfiles, entry.get(), len,
                                                       Read<uint16_t>(Settings()), 1) == 1)
    smallestNet = entry->bytes[3] != 0;
  const bool stable = Stable(weight);
  const bool tare = HasTare(weight);
  // The first character is a star or a blank, so the letters after it keep their place: status 6
  // with the profile's switch on, a tare and an unstable weight give "*ND"; without a tare and
  // stable it is a single blank.
  std::string net = smallestNet && weight.status == 6 ? "*" : " ";
  if (tare) net += Tr("N");
  if (!stable) net += Tr("D");
  // Order on the printout: info weight, then gross and tare if there is a tare, and the net in the
  // main position last.
  if (Settings()[kInfoUnitOn] != 0) FormatWeightWithActiveUnitSel(lines, weight, net, 3, 4, true, 0, 1);
  if (tare) {
    FormatWeightWithActiveUnitSel(lines, weight, Tr("G") + (stable ? "" : Tr("D")), selection, 5, true, 0, 2);
    FormatWeightWithActiveUnitSel(lines, weight, TareLabel(weight), selection, 5, true, 0, 0);
  }
  FormatWeightWithActiveUnitSel(lines, weight, net, 1, 4, true, 0, 1);
}

void PUB_PrinterFormatter_C::GetPrintWeightString_QTV_PieceCounting(Lines& lines,
                                                                    const Utilities::WP_WEIGHT_tWeight& weight,
                                                                    Utilities::WP_UNIT_tUnitSelection) {
  std::string label;
  if (Settings()[kInfoUnitOn] != 0) {
    label = HasTare(weight) ? Tr("N") : "";
    if (!Stable(weight)) label = Tr("D");
    FormatWeightWithActiveUnitSel(lines, weight, label, 3, 4, true, 0, 1);
  }
  FormatWeightWithActiveUnitSel(lines, weight, label, 1, 4, true, 0, 1);
}

// ---- Application information blocks ----

void PUB_PrinterFormatter_C::FormatApplicationInformation(APP_TargetTolerancesData_ST record, Lines& lines) {
  // Without a target the tolerances are left out too, since they describe a deviation from it.
  if (!record.targetWeightOn) return;
  Line(lines, Tr("Target"), WeightValue(record.targetWeight, Read<uint32_t>(Settings() + kMainUnit)));
  ToleranceLines(record, lines, false);
}

void PUB_PrinterFormatter_C::FormatCheckWeighingApplicationInformation(APP_TargetTolerancesData_ST record,
                                                                       Lines& lines) {
  // Writes just the tolerances; FormatHeader has already printed the "Target" line for check
  // weighing, so adding it here would show it twice.
  if (!record.targetWeightOn) return;
  ToleranceLines(record, lines, false);
}

void PUB_PrinterFormatter_C::FormatBasicWeighingAppInfo(Lines& lines) {
  // The flag is tested here although FormatHeader tests it as well, so that a direct call also
  // obeys the report configuration. The other application blocks do the same.
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  FormatApplicationInformation(TargetRecord(), lines);
}

void PUB_PrinterFormatter_C::FormatCheckWeighingThresholdInfo(Lines& lines) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  // The byte at 224 switches the threshold on and the whole number at 228 holds it: a stored 80
  // prints as "80 %", a switched-off one as "Inactive".
  const std::string value =
      Settings()[kThresholdOn] != 0 ? std::to_string(Read<int32_t>(Settings() + kThreshold)) + " %" : Tr("Inactive");
  Line(lines, Tr("Threshold"), value);
}

void PUB_PrinterFormatter_C::FormatPieceCountingAppInfo(Lines& lines) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  // Layout from this address: piece count at 0, mode at 4, a state byte at 8, the piece weight as
  // 19 characters of text at 9, its unit at 28. The text ends exactly where the unit begins.
  const uint8_t* reference = Settings() + kCountingReference;
  const auto pieces = Read<uint16_t>(reference);
  const auto mode = Read<int32_t>(reference + 4);
  const std::string pieceWeight = FieldText(reference + 9, 19);
  const std::string pieceUnit = UnitText(Read<uint32_t>(reference + 28));
  // Before a reference is set its piece weight is empty: no unit without a number.
  const bool defined = reference[8] == 0 && pieceWeight.find_first_not_of(' ') != std::string::npos;
  const auto weightLine = [&](const std::string& label) {
    if (defined)
      FormatAlignedWeight(lines, label, pieceWeight, pieceUnit, 0, 0, 0);
    else
      Line(lines, label, Tr("Not Defined"));
  };
  // Mode 2, or mode 1 with a single piece, means the weight of one piece was given, so it is
  // printed under a heading. Mode 1 with 10 pieces goes to the other branch and shows "Reference
  // PCS" 10 and the average.
  if (mode == 2 || (mode == 1 && pieces == 1)) {
    FormatAlignedText(lines, Tr(mode == 2 ? "Piece weight:" : "Manual piece weight:"), "", 0, 0);
    weightLine("");
  } else {
    Line(lines, Tr("Reference PCS"), std::to_string(pieces));
    weightLine(Tr("Reference AVG"));
  }
  const APP_TargetTolerancesData_ST record = TargetRecord();
  if (!record.targetWeightOn) return;
  // In piece counting the target field holds a number of pieces, so it is printed as a count and
  // not converted as grams; the tolerances follow in the same way.
  FormatAlignedWeight(lines, Tr("Target"), Pieces(record.targetWeight), UnitText(kPiecesUnit), 0, 0, 0);
  ToleranceLines(record, lines, true);
}

void PUB_PrinterFormatter_C::FormatDensityAppInfo(Lines& lines) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  FormatAlignedText(lines, Tr("Liquid:"), "", 0, 0);
  const uint8_t* s = Settings();
  double temperature = 0;
  // Liquid 1 is water, whose density is computed from the stored temperature. Other liquids bring
  // their name, density and temperature from the settings. Both branches set the temperature that
  // the last line prints.
  if (Read<int32_t>(s + kLiquid) == 1) {
    temperature = Read<double>(s + kWaterTemperature);
    Line(lines, Tr("Distilled water"), Fixed(UTL_Utilities_C::getWaterDensityValue(temperature), 5) + " g/cm3");
  } else {
    temperature = Read<double>(s + kAuxiliaryTemperature);
    Line(lines, FieldText(s + kAuxiliaryName, kAuxiliaryNameSize),
         Fixed(Read<double>(s + kAuxiliaryDensity), 5) + " g/cm3");
  }
  Line(lines, Tr("Temperature"), Fixed(temperature, 1) + " " + Degrees());
}

void PUB_PrinterFormatter_C::FormatDynamicAppInfo(Lines& lines) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  Line(lines, Tr("Measuring time"), std::to_string(Read<uint16_t>(Settings() + kMeasuringTime)) + Tr(" s"));
  Line(lines, Tr("Start mode"), Read<int32_t>(Settings() + kStartMode) == 1 ? Tr("Automatic") : Tr("Manual"));
  Line(lines, Tr("Unit"), ActiveUnitText(1));
}

void PUB_PrinterFormatter_C::FormatBackWeighingAppInfo(Lines& lines) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  // A stored 1 means unsigned here, and other values signed. Differential weighing stores the
  // opposite sense, a non-zero byte for signed, so the two tests can't be merged.
  Line(lines, Tr("Diff. value"),
       Read<int32_t>(Settings() + kBackWeighingDifference) == 1 ? Tr("Unsigned") : Tr("Signed"));
}

void PUB_PrinterFormatter_C::FormatDifferentialWeighingAppInfo(Lines& lines) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  Line(lines, Tr("Diff. value"), Settings()[kDifferentialSigned] != 0 ? Tr("Signed") : Tr("Unsigned"));
}

// ---- Sample, quality and statistics blocks ----

void PUB_PrinterFormatter_C::FormatResultQualityInformation(const ADP_ApplicationSamples_ST& sample, Lines& lines) {
  // Each line has its own report flag and drops out alone. The "ZRT Approved" line is a fixed
  // "N/A" that reads nothing from the sample.
  QualityLine(lines, PUB_REPORT_RESULT_STATE_ON, "Result State", ResultWord(sample.resultState));
  QualityLine(lines, PUB_REPORT_ZRT_STATE_ON, "ZRT Approved", "N/A");
  QualityLine(lines, PUB_REPORT_BREVOLT_STATE_ON, "Brevolt State", BrevoltWord(sample.brevoltState));
  QualityLine(lines, PUB_REPORT_TOLERANCE_STATE_ON, "Tol. State", ToleranceWord(sample.toleranceState));
  QualityLine(lines, PUB_REPORT_LEVEL_STATE_ON, "Level State", LevelWord(sample.levelState));
}

// Same words as for a stored sample, taken from the quality part of a published one, but without
// the "ZRT Approved" line.
void PUB_PrinterFormatter_C::FormatSampleQualityInformation(const PUB_QualityInfo_ST& quality, Lines& lines) {
  QualityLine(lines, PUB_REPORT_RESULT_STATE_ON, "Result State", ResultWord(quality.resultState));
  QualityLine(lines, PUB_REPORT_BREVOLT_STATE_ON, "Brevolt State", BrevoltWord(quality.brevoltState));
  QualityLine(lines, PUB_REPORT_TOLERANCE_STATE_ON, "Tol. State", ToleranceWord(quality.toleranceState));
  QualityLine(lines, PUB_REPORT_LEVEL_STATE_ON, "Level State", LevelWord(quality.levelState));
}

void PUB_PrinterFormatter_C::FormatDensityQualityInfo(const ADP_DensityStep_ST& step, Lines& lines) {
  QualityLine(lines, PUB_REPORT_LEVEL_STATE_ON, "Level State", LevelWord(step.levelState));
  QualityLine(lines, PUB_REPORT_BREVOLT_STATE_ON, "Brevolt State", BrevoltWord(step.brevoltState));
}

void PUB_PrinterFormatter_C::FormatBackWeighingQualityInfo(const ADP_BackWeighingStep_ST& step, Lines& lines) {
  // A step that has not been weighed shows "---" for its states. Without this test a result state
  // still at 0 would print as "OK".
  const bool done = step.done != 0;
  QualityLine(lines, PUB_REPORT_RESULT_STATE_ON, "Result State", done ? ResultWord(step.resultState) : kMissing);
  QualityLine(lines, PUB_REPORT_BREVOLT_STATE_ON, "Brevolt State", done ? BrevoltWord(step.brevoltState) : kMissing);
  QualityLine(lines, PUB_REPORT_LEVEL_STATE_ON, "Level State", done ? LevelWord(step.levelState) : kMissing);
}

void PUB_PrinterFormatter_C::FormatSampleRangeInfo(const PUB_SingleSample_ST& sample, Lines& lines) {
  RangeInfo(static_cast<int32_t>(sample.toleranceState), sample.deviation, sizeof sample.deviation,
            sample.deviationUnit, sizeof sample.deviationUnit, lines);
}

void PUB_PrinterFormatter_C::FormatResultRangeInfo(const ADP_ApplicationSamples_ST& sample, Lines& lines) {
  RangeInfo(sample.toleranceState, sample.differenceToTarget, sizeof sample.differenceToTarget, sample.differenceUnit,
            sizeof sample.differenceUnit, lines);
}

void PUB_PrinterFormatter_C::FormatSampleTaskIdInformation(APP_AppIdentificationsData_ST ids, Lines& lines) {
  // The fourth entry is printed first and needs just to be active; the first three follow in order
  // and must also have a type other than 0. The record therefore has to hold at least four
  // entries.
  const APP_AppIdentification_ST& first = ids.entries[3];
  if (first.active != 0) Line(lines, Text(first.label), Text(first.value));
  for (size_t i = 0; i < 3; ++i) {
    const APP_AppIdentification_ST& entry = ids.entries[i];
    if (entry.active != 0 && entry.type != 0) Line(lines, Text(entry.label), Text(entry.value));
  }
}

void PUB_PrinterFormatter_C::FormatSeriesTaskIdInformation(const PUB_SeriesIdentifications_ST* ids, Lines& lines) {
  // A series without identifications passes null and gets no lines.
  if (ids == nullptr) return;
  for (const PUB_SeriesIdentification_ST& entry : ids->entries)
    if (entry.present != 0) Line(lines, Text(entry.description), Text(entry.value));
}

void PUB_PrinterFormatter_C::FormatStatisticsResult(PUB_StatisticsResultData_ST stats, Lines& lines) {
  // The count is the one number in the record; the other values are finished texts and are printed
  // as they stand, so units and rounding must already be in them.
  Line(lines, Tr("Count"), std::to_string(stats.count));
  Line(lines, Tr("Sum"), Text(stats.sum));
  Line(lines, Tr("Average"), Text(stats.average));
  Line(lines, Tr("Minimum"), Text(stats.minimum));
  Line(lines, Tr("Maximum"), Text(stats.maximum));
  Line(lines, Tr("Range"), Text(stats.range));
  Line(lines, Tr("SD"), Text(stats.standardDeviation));
  Line(lines, Tr("RSD"), Text(stats.relativeStandardDeviation));
}

// The same list as FormatStatisticsResult without the sum, as adding up densities gives no useful
// figure.
void PUB_PrinterFormatter_C::FormatDensityStatisticsResult(PUB_StatisticsResultData_ST stats, Lines& lines) {
  Line(lines, Tr("Count"), std::to_string(stats.count));
  Line(lines, Tr("Average"), Text(stats.average));
  Line(lines, Tr("Minimum"), Text(stats.minimum));
  Line(lines, Tr("Maximum"), Text(stats.maximum));
  Line(lines, Tr("Range"), Text(stats.range));
  Line(lines, Tr("SD"), Text(stats.standardDeviation));
  Line(lines, Tr("RSD"), Text(stats.relativeStandardDeviation));
}

void PUB_PrinterFormatter_C::FormatFormulationSampleInfo(uint16_t number, const ADP_FormulationSamples_ST& component,
                                                         const Utilities::SYS_Clock_ST& clock, Lines& lines) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) FormatTimeAndDateStamp(lines, clock);
  Weight copy = component.weight;
  const double factor =
      PlatformCore::WP_WeighingUnit_I::GetUnitFactor(PlatformCore::WP_WeighingUnit_I::GetActiveUnit(1));
  // A factor of 0 is replaced by 1 to avoid dividing by zero. The component's amounts are divided
  // by the factor before the weight line converts the copy into the active unit: with a factor of
  // 1000 an amount of 2500 goes in as 2.5.
  const double f = factor != 0 ? factor : 1.0;
  std::string mark;
  // Kinds 0 to 2 put net, gross or fill-up into netWeight because the formulation line prints the
  // net value. Kind 3 fills tareWeight, which the tare line reads. An unknown kind keeps the
  // recorded weight and gets no letter after its number.
  switch (component.kind) {
    case 0:
      mark = " " + Tr("N");
      copy.netWeight = component.net / f;
      break;
    case 1:
      mark = " " + Tr("G");
      copy.netWeight = component.gross / f;
      break;
    case 2:
      mark = " " + Tr("F");
      copy.netWeight = (component.fillUpNet != 0 ? component.net : component.gross) / f;
      break;
    case 3:
      mark = " " + Tr("T");
      copy.tareWeight = component.tare / f;
      break;
    default:
      break;
  }
  const std::string label = Number3(number) + mark;
  // A tare component is printed as stable. For the others the stability comes from the recorded
  // weight, which the changed amounts in the copy do not affect.
  if (component.kind == 3)
    FormatFormulationTareWeightWithActiveUnitSel(lines, copy, label, 1, 0, true, 0, true);
  else
    FormatFormulationWeightWithActiveUnitSel(lines, copy, label, 1, 0, true, 0, Stable(component.weight));
}

void PUB_PrinterFormatter_C::FormatFormulationTareInfo(uint16_t number, const ADP_FormulationSamples_ST& component,
                                                       Lines& lines) {
  // The tare text is printed as stored, not converted again. The number is written without
  // padding, unlike in FormatFormulationSampleInfo.
  FormatAlignedText(lines, std::to_string(number) + "  " + Tr("T"), Text(component.tareText), 0, 3);
}

void PUB_PrinterFormatter_C::FormatFormulationTotalInfo(const PUB_FormulationResultData_ST& result, Lines& lines) {
  Line(lines, Tr("Count"), std::to_string(result.componentCount));
  const std::string unit = ActiveUnitText(1);
  // The application wrote each total with its unit: the number goes with u, once.
  if (Utilities::UTL_CompEQ(result.totalTare, 0)) {
    // Without a tare, net and gross are the same amount, so a single "Total" replaces the N, T and
    // G lines.
    FormatAlignedWeight(lines, Tr("Total"), PUB_TotalValue(result.netTotal), unit, 0, 0, 0);
    return;
  }
  FormatAlignedWeight(lines, Tr("N Total"), PUB_TotalValue(result.netTotal), unit, 0, 0, 0);
  // The net total is already printed at this point; the flag decides just about the tare and gross
  // totals.
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) return;
  FormatAlignedWeight(lines, Tr("T Total"), PUB_TotalValue(result.tareTotal), unit, 0, 0, 0);
  FormatAlignedWeight(lines, Tr("G Total"), PUB_TotalValue(result.grossTotal), unit, 0, 0, 0);
}

void PUB_PrinterFormatter_C::FormatDensityListResultInfo(const ADP_DensitySamples_ST& sample,
                                                         const Utilities::SYS_Clock_ST& clock, Lines& lines) {
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON)) FormatTimeAndDateStamp(lines, clock);
  Line(lines, Tr("Density:"), Text(sample.density));
  if (!ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) return;
  // In a list the two weights are single lines with their name as label and without an unstable
  // mark; FormatDensityResultInfo gives them a heading and marks them by stability.
  FormatWeightWithActiveUnitSel(lines, sample.inAir.weight, Tr("Weight in air:"), 1, 0, true, 0, 1);
  FormatWeightWithActiveUnitSel(lines, sample.inLiquid.weight, Tr("Weight in liquid:"), 1, 0, true, 0, 1);
  Line(lines, Tr("Sample vol."), Text(sample.volume));
}

void PUB_PrinterFormatter_C::FormatDensityResultInfo(const PUB_DensityResultData_ST& result, Lines& lines) {
  Line(lines, Tr("Density:"), Text(result.density));
  // The density itself is printed whatever the flag says; the two weighings and the sample volume
  // are measurement details.
  if (!ReportFlag(PUB_REPORT_MEASUREMENT_DETAILS_ON)) return;
  DensityWeight(lines, "Weight in air:", PUB_RecordPart<ADP_DensityStep_ST>(result.inAir).weight);
  DensityWeight(lines, "Weight in liquid:", PUB_RecordPart<ADP_DensityStep_ST>(result.inLiquid).weight);
  Line(lines, Tr("Sample vol."), Text(result.volume));
}

// ---- Header and footer ----

void PUB_PrinterFormatter_C::FormatHeader(Lines& lines, uint32_t type) {
  // The order of the tests is the order of the lines on the printout. The intermediate note
  // belongs to the title, so with the title switched off it disappears as well.
  if (ReportFlag(PUB_REPORT_HEADER_TITLE_ON)) {
    FormatAppliactionTitle(lines, type);
    if (type == 26 && State().m_isIntermediateResult) FormatAlignedText(lines, Tr("Intermediate result"), "", 0, 0);
  }
  if (ReportFlag(PUB_REPORT_HEADER_DATE_TIME_ON)) FormatTimeAndDateStamp(lines);
  // The user appears when the report asks for it and user management is active.
  if (ReportFlag(PUB_REPORT_HEADER_USER_ON) && UserManagementOn()) (void)FormatPrintoutUser(lines, type);
  if (ReportFlag(PUB_REPORT_BALANCE_TYPE_ON)) FormatBalanceType(lines);
  if (ReportFlag(PUB_REPORT_BALANCE_ID_ON)) FormatBalanceID(lines);
  if (ReportFlag(PUB_REPORT_BALANCE_SNR_ON)) FormatSNR(lines);
  if (ReportFlag(PUB_REPORT_SOFTWARE_VERSION_ON)) FormatSoftwareVersion(lines);
  if (ReportFlag(PUB_REPORT_WEIGHING_PROFILE_ON)) FormatWeighingProfile(lines);
  if (ReportFlag(PUB_REPORT_ADJUST_DATE_TIME_ON)) FormatAdjustmentDateTime(lines);
  if (ReportFlag(PUB_REPORT_ROUTINE_TEST_INFO_ON)) FormatLastRoutineTest(lines);
  // Leaves the function, so a header line that doesn't depend on the application settings must be
  // added above this point.
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  // The type is an application number: 26 is back-weighing here and has nothing to do with the
  // pieces unit of the same value. A type without a case gets no settings block. The type must
  // match the application whose settings are loaded, as the blocks read the same bytes
  // differently.
  switch (type) {
    case 0:
      FormatApplicationInformation(TargetRecord(), lines);
      break;
    case 1:
      FormatPieceCountingAppInfo(lines);
      break;
    case 4:
      FormatDynamicAppInfo(lines);
      break;
    case 7:
      FormatDensityAppInfo(lines);
      break;
    case 9:
      FormatDifferentialWeighingAppInfo(lines);
      break;
    case 11: {
      const APP_TargetTolerancesData_ST record = TargetRecord();
      // For check weighing the target is printed without looking at targetWeightOn; that switch
      // just governs the tolerance lines of the next call.
      Line(lines, Tr("Target"), WeightValue(record.targetWeight, Read<uint32_t>(Settings() + kMainUnit)));
      FormatCheckWeighingApplicationInformation(record, lines);
      FormatCheckWeighingThresholdInfo(lines);
      break;
    }
    case 26:
      FormatBackWeighingAppInfo(lines);
      break;
    default:
      break;
  }
}

void PUB_PrinterFormatter_C::FormatFooter(Lines& lines) {
  if (ReportFlag(PUB_REPORT_FOOTER_DATE_TIME_ON)) FormatTimeAndDateStamp(lines);
  if (ReportFlag(PUB_REPORT_FOOTER_SIGNATURE_ON)) {
    // Title, a blank line to sign on and the dashes below it; the order makes up the signature
    // field.
    lines.push_back(Tr("SIGNATURE"));
    lines.push_back(FormatEmptyLine());
    lines.push_back(FormatDashLine());
  }
  if (!ReportFlag(PUB_REPORT_FOOTER_EMPTY_LINE_ON)) return;
  // The report field name is used as a byte offset into the configuration, where the number of
  // lines is stored in two bytes.
  const auto count = Read<uint16_t>(State().m_reportData.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER);
  // The cap keeps a damaged or very large number from feeding endless paper: a stored 250 gives 99
  // blank lines, and 0 gives none.
  for (uint16_t i = 0; i < std::min(count, kMaxFooterLines); ++i) lines.push_back(FormatEmptyLine());
}

}  // namespace BalanceBusiness
