/*
 * Turns the raw bytes of a test's settings item and a catalogue entry into options and gram values
 * that the routine tests can calculate with. APP_RoutineTestKindOf picks the constants of a test,
 * APP_ReadRoutineTestOptions uses their offsets to take the options out of the settings, and
 * APP_RoutineTestWeightOf combines one point's parameters with its catalogue entry. The
 * conversions work on local values and report trouble by returning a short text, with nullptr
 * meaning success. No state is kept between calls.
 */
#include "balance/applications/tests/APP_RoutineTestWeights.h"

#include <cmath>
#include <cstring>
#include <string>

#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "common/UTL_Parse.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr uint32_t kPercent = 27;
constexpr uint32_t kUnits = 32;

// The initialisers are positional, so their order must follow the fields of
// APP_RoutineTestKind_ST. Here 220 is the second point's offset, 216 the two-point flag and 286
// the tare container flag, while the 0 after them says there is no repetition count.
constexpr APP_RoutineTestKind_ST kSensitivity{
    APP_TYPE_SENSITIVITY_TEST, 0, 61113, 61617, 152, 220, 216, 286, 0, 284, 285, 3, 41, 38};
constexpr APP_RoutineTestKind_ST kEccentricity{
    APP_TYPE_ECCENTRICITY_TEST, 1, 61114, 61618, 152, 0, 0, 0, 0, 216, 217, 5, 42, 39};
constexpr APP_RoutineTestKind_ST kRepeatability{
    APP_TYPE_REPEATABILITY_TEST, 2, 61115, 61615, 156, 0, 0, 153, 152, 220, 221, 4, 43, 40};

// A whole decimal text of a bounded field: nothing but blanks may follow the number.
bool ParseText(const std::string& text, double& value) {
  const char* cursor = text.c_str();
  if (Utilities::UTL_PARSE_Double(&cursor, &value) != 1 || !std::isfinite(value)) return false;
  while (*cursor == ' ') ++cursor;
  // A number followed by anything but blanks is refused: "12.5  " passes, "12.5 g" does not.
  return *cursor == '\0';
}

// strnlen stops at the field's width, so a text that fills the field without a terminator is not
// read past its end.
std::string Field(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// A positive weight in grams from a text and its unit.
const char* Grams(const std::string& text, uint32_t unit, const APP_UnitFactor& factor, double& grams,
                  const char* what) {
  double value = 0;
  double perGram = 0;
  // Written as a negation so that zero, negative values and NaN all fail.
  if (!ParseText(text, value) || !(value > 0)) return what;
  if (unit >= kUnits || !factor(unit, perGram) || !std::isfinite(perGram) || !(perGram > 0)) return what;
  // The factor is units per gram, hence the division: 0.1 kg at 0.001 kg per gram gives 100 g. The
  // result is tested again because the division can overflow to infinity or underflow to zero.
  grams = value / perGram;
  return std::isfinite(grams) && grams > 0 ? nullptr : what;
}

// Converts a limit text to grams. A percentage is taken of the test weight, so 0.1 % of 200 g
// gives 0.2 g; 200 mg at 1000 per gram gives the same 0.2 g. The caller has already checked that
// limitUnit is below kUnits.
const char* Limit(const char* field, size_t width, uint32_t limitUnit, double weight, const APP_UnitFactor& factor,
                  double& grams, const char* what) {
  double value = 0;
  if (!ParseText(Field(field, width), value)) return what;
  if (limitUnit == kPercent) {
    grams = weight * value / 100.0;
  } else {
    double perGram = 0;
    if (!factor(limitUnit, perGram) || !std::isfinite(perGram) || !(perGram > 0)) return what;
    grams = value / perGram;
  }
  return std::isfinite(grams) ? nullptr : what;
}
}  // namespace

const APP_RoutineTestKind_ST& APP_RoutineTestKindOf(APP_ApplicationType_E type) {
  if (type == APP_TYPE_REPEATABILITY_TEST) return kRepeatability;
  if (type == APP_TYPE_ECCENTRICITY_TEST) return kEccentricity;
  return kSensitivity;
}

APP_RoutineTestOptions_ST APP_ReadRoutineTestOptions(const APP_RoutineTestKind_ST& kind, const uint8_t* settings) {
  APP_RoutineTestOptions_ST options;
  // Copied bytewise, as the settings are a plain byte array. Options whose offset is 0 keep the
  // defaults of the struct.
  std::memcpy(&options.points[0], settings + kind.point1, sizeof options.points[0]);
  if (kind.twoPoints != 0) options.twoPoints = settings[kind.twoPoints] != 0;
  if (kind.point2 != 0) std::memcpy(&options.points[1], settings + kind.point2, sizeof options.points[1]);
  if (kind.tareContainer != 0) options.tareContainer = settings[kind.tareContainer] != 0;
  if (kind.repetitions != 0) options.repetitions = settings[kind.repetitions];
  options.blockOnFailure = settings[kind.blockOnFailure];
  options.retries = settings[kind.retries];
  return options;
}

bool APP_PlatformUnitFactor(uint32_t unit, double& perGram) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return false;
  perGram = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
  return true;
}

const char* APP_RoutineTestWeightOf(const CFG_TestPoint_Param_ST& param, const APP_TestWeightView& entry,
                                    const APP_UnitFactor& factor, APP_RoutineTestWeight_ST& out) {
  // The output is emptied first and filled only at the very end, so a refused entry never leaves a
  // half-converted weight behind.
  out = APP_RoutineTestWeight_ST{};
  if (param.testWeightIndex >= APP_TestWeightView::kNone) return "no test weight chosen";
  if (!entry.InUse()) return "the chosen test weight is not in use";
  APP_RoutineTestWeight_ST weight;
  weight.index = param.testWeightIndex;
  weight.single = entry.IsSingle();
  weight.members = entry.MemberMask();
  if (const char* wrong = Grams(entry.Nominal(), entry.NominalUnit(), factor, weight.nominal, "nominal weight"))
    return wrong;
  weight.weight = weight.nominal;
  const std::string actual = entry.Actual();
  if (!actual.empty()) {
    // A certified weight replaces the nominal one as T, and this must happen before the limits,
    // whose percentages refer to T. An entry with unreadable actual text is refused instead of
    // falling back to the nominal weight.
    if (const char* wrong = Grams(actual, entry.ActualUnit(), factor, weight.weight, "actual weight")) return wrong;
  }
  if (param.limitUnit >= kUnits) return "limit unit";
  if (const char* wrong = Limit(param.controlLimit, sizeof param.controlLimit, param.limitUnit, weight.weight, factor,
                                weight.control, "control limit"))
    return wrong;
  weight.warningOn = param.warningLimitOn != 0;
  // The warning text is converted only when the warning is switched on, so an unusable text in a
  // switched-off limit does not refuse the weight.
  if (weight.warningOn) {
    if (const char* wrong = Limit(param.warningLimit, sizeof param.warningLimit, param.limitUnit, weight.weight, factor,
                                  weight.warning, "warning limit"))
      return wrong;
  }
  out = weight;
  return nullptr;
}

}  // namespace BalanceBusiness
