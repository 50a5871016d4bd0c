/*
 * Derives a step, a decimal place count and a decade for each standard unit in three ranges from
 * the stored weighing parameters, and answers unit queries from that table. Init reads the
 * parameters, ConfigureUnit computes the table, Publish switches readers to it, and FixActiveUnits
 * then corrects stored selections that the new configuration does not allow. Custom units, the
 * active units and the user step are not part of the published state: they are read from the
 * parameter store on each query. Before the first Init or SetTDParams the published state is all
 * zeros.
 */
#include "weighing/WP_WeighingUnit_I.h"

#include <strings.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>

#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_UnitFactors.h"
#include "weighing/WP_UnitNames.h"

namespace PlatformCore {
namespace {
using Utilities::WP_UNIT_tDesc;
using Utilities::WP_UNIT_tUnit;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_WeighingUnit_I";
constexpr uint16_t kMarker = 0xFFFF;

constexpr const auto& kUnitNames = Utilities::WP_UNIT_NAMES;

constexpr const auto& kUnitFactors = Utilities::WP_UNIT_FACTORS;

// The stored parameter is an index into this table, not the factor, so reordering the entries
// would change the meaning of values already stored: index 4 means 2, index 6 means 20.
constexpr uint16_t kUserStepFactors[10] = {1, 10, 100, 1000, 2, 5, 20, 50, 200, 500};

// Steps are counted in the last shown decimal, so step 5 with three decimal places is 0.005. The
// second index of fixUnits is the range, in the same order as params.steps.
struct UnitState {
  Utilities::WP_UNIT_tTDParams params;
  uint8_t rangeSequence[3];
  double baseResolution;
  WP_UNIT_tDesc fixUnits[Utilities::WP_UNIT_COUNT_STANDARD][3];
  uint8_t finestRangeIndex;
  int8_t displayResolution;
};

// Two copies: Init fills the one not in use and publishes it, so a reader on another
// thread sees either the old or the new configuration, never half of one.
UnitState g_states[2];
std::atomic<int> g_current{0};
UnitState g_building;  // only touched by the initialising thread

// The acquire pairs with the release in Publish, so the state behind the new index is completely
// written once a reader sees that index. Functions that use several fields keep one reference, so
// that the fields belong together.
const UnitState& S() { return g_states[g_current.load(std::memory_order_acquire)]; }

// The copy must be finished before the index is stored; in the reverse order readers would be sent
// to a state still being written.
void Publish(const UnitState& next) {
  int other = 1 - g_current.load(std::memory_order_relaxed);
  g_states[other] = next;
  g_current.store(other, std::memory_order_release);
}

void FailUnit(const char* fun, WP_UNIT_tUnit unit) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", fun,
                               static_cast<int>(unit));
}

void FailIndex(const char* fun, WP_UNIT_tUnit unit, int value) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                               "unit is invalid, fun: %s, unit: %d, , uValue: %d", fun, static_cast<int>(unit), value);
}

// The offset comes before the index here, the reverse of Read. T must have the width of the stored
// field, which is why several fields are read narrower than the member that receives them.
template <typename T>
T ReadAt(uint16_t ident, uint32_t offset, uint16_t index = 0xFFFF) {
  return WP_DataParameterMngr_C::Read<T>(ident, index, offset);
}

// Only the placeholder for the definition unit is replaced. Other values pass unchanged, even
// invalid ones, so callers still test the range of the result.
WP_UNIT_tUnit Resolve(const UnitState& s, WP_UNIT_tUnit unit) {
  return unit == Utilities::WP_UNIT_DEFINITION ? s.params.definitionUnit : unit;
}

// A range above 2 stands for the finest one, which also keeps the index within the three columns
// of fixUnits.
uint16_t RangeIndex(const UnitState& s, uint16_t range) { return range > 2 ? s.finestRangeIndex : range; }

// Gives a copy of the record of units 26 to 29, stored at indexes 0 to 3. True means only that the
// record was found: it may still be of kind 0, not defined, which UnitValidIn tests for itself.
bool ReadCustom(WP_UNIT_tUnit unit, Utilities::WP_DATA_tM22& out) {
  void* place = nullptr;
  uint32_t size = 0;
  if (unit < Utilities::WP_UNIT_FIRST_CUSTOM || unit > Utilities::WP_UNIT_LAST_CUSTOM) return false;
  if (!WP_DataParameterMngr_C::Get1DArrayParamInfo(41022, static_cast<uint16_t>(unit - 26), &place, size)) {
    return false;
  }
  WP_DataParameterMngr_C::CopyOut(place, &out, sizeof out);
  return true;
}

double StandardFactor(WP_UNIT_tUnit unit) {
  return unit < Utilities::WP_UNIT_COUNT_STANDARD ? kUnitFactors[unit] : 1.0;
}

// Position of the larger of two values, where the marker counts as absent. Equal values give 2,
// and two markers give 0.
int32_t PositionOf(uint16_t x, uint16_t y) {
  if (x != kMarker) return (x <= y && y != kMarker) ? 2 : 1;
  return y != kMarker ? 2 : 0;
}

void InitParams(UnitState& s) {
  auto& p = s.params;
  p.definitionUnit = ReadAt<uint8_t>(317, 0);
  p.definitionDP = ReadAt<int32_t>(339, 0);
  p.steps[0] = ReadAt<uint16_t>(339, 12);
  p.steps[1] = 0;
  p.steps[2] = 0;
  uint16_t a = ReadAt<uint16_t>(338, 4, 0);
  uint16_t b = ReadAt<uint16_t>(338, 4, 1);
  // The larger value goes to steps[1] and the smaller to steps[2]. With a = 10 and b = 100 the
  // sequence is 0, 2, 1, so a lands in steps[2] and b in steps[1]. DetermineSequenceOfRanges must
  // therefore have run on the same state.
  if (s.rangeSequence[1] <= 2) p.steps[s.rangeSequence[1]] = a;
  if (s.rangeSequence[2] <= 2) p.steps[s.rangeSequence[2]] = b;
  p.specialFactor = ReadAt<float>(904, 4);
  p.specialUnitMask = ReadAt<uint32_t>(904, 0);
  p.displayUnitMask = ReadAt<uint32_t>(320, 0);
  p.defaultDisplayUnit = ReadAt<int16_t>(320, 4);
  p.hostUnitMask = ReadAt<uint32_t>(321, 0);
  p.defaultHostUnit = ReadAt<int16_t>(321, 4);
  p.altValueMaskPos1 = ReadAt<uint8_t>(918, 0);
  p.altValueUnitMask = ReadAt<uint32_t>(920, 0);
}

bool UnitValidIn(const UnitState& s, Utilities::WP_UNIT_tUnitSelection selection, WP_UNIT_tUnit unit);

void ConfigureUnit(UnitState& s) {
  auto& p = s.params;
  // The definition unit is what FixActiveUnits falls back to, so both masks must admit it. The
  // bound keeps the shift within the 32 bits of the mask.
  if (p.definitionUnit < 32) {
    p.displayUnitMask |= 1u << p.definitionUnit;
    p.hostUnitMask |= 1u << p.definitionUnit;
  }
  // A step of 0 means that the range is not there. As the steps get smaller from range 1 to range
  // 2, the last range present is the finest.
  if (p.steps[0] && p.steps[1] && p.steps[2]) {
    s.finestRangeIndex = 2;
  } else if (p.steps[0] && p.steps[1]) {
    s.finestRangeIndex = 1;
  } else {
    s.finestRangeIndex = 0;
  }
  // The other ranges are expressed as multiples of the finest: steps 1, 100 and 10 with finest
  // index 0 would give ratios 1, 100 and 10. A finest step of 0 gives ratios of 0 instead of a
  // division by zero.
  double finest = p.steps[s.finestRangeIndex];
  double ratio[3];
  for (int j = 0; j < 3; ++j) ratio[j] = finest > 0 ? p.steps[j] / finest : 0.0;
  // The finest step is scaled by the definition decimals and divided by the definition unit's
  // factor, which makes it independent of the unit. Step 1 with three decimals and a factor of 1
  // gives 0.001. Multiplying by another unit's factor below gives the resolution in that unit.
  s.baseResolution = finest * Utilities::UTL_MATH_ipow10(-p.definitionDP) /
                     StandardFactor(p.definitionUnit < 22 ? p.definitionUnit : 0);
  if (!std::isfinite(s.baseResolution) || s.baseResolution < 0) s.baseResolution = 0;

  for (WP_UNIT_tUnit u = 0; u < Utilities::WP_UNIT_COUNT_STANDARD; ++u) {
    double d = StandardFactor(u) * s.baseResolution;
    if (p.specialUnitMask & (1u << u)) d *= p.specialFactor;
    int32_t e = 0;
    // An unsynchronised block has no steps: no readability to derive, so a neutral
    // one instead of the logarithm of 0.
    if (std::isfinite(d) && d > 0) {
      double m = 0;
      int32_t x = 0;
      // From 5.25 upwards the mantissa counts as the next power of ten, so one decimal fewer is
      // needed. For 0.002, split into 2 and -3, e is 3; for 0.006, split into 6 and -3, e is 2 and
      // the step becomes 1, that is 0.01.
      if (Utilities::UTL_MATH_frexp10(nullptr, &m, &x, d) != 0) e = m >= 5.25 ? -x - 1 : -x;
    }
    for (int j = 0; j < 3; ++j) {
      // All three ranges share e, taken from the finest resolution, so a coarser range gets a
      // larger step and not fewer decimals.
      PlatformCore::WP_WeighingUnit_I::SetDescriptorOnBaseDescriptor(ratio[j] * d, e, &s.fixUnits[u][j]);
      // A step worth five whole units becomes four, which divides the 16 ounces of a pound evenly.
      // With e = 1 the step 50 stands for 5.0 and becomes 40. RoundStep keeps the same rule for
      // steps enlarged by the user factor.
      if (u == Utilities::WP_UNIT_LB_OZ && e <= 3) {
        int32_t pos = e < 0 ? 0 : e;
        uint16_t five = static_cast<uint16_t>(5 * Utilities::UTL_MATH_ipow10(pos));
        if (s.fixUnits[u][j].step == five) {
          s.fixUnits[u][j].step = static_cast<uint16_t>(4 * Utilities::UTL_MATH_ipow10(pos));
        }
      }
    }
  }
}

// Validity depends on the masks and decimal places, so this runs after ConfigureUnit on the
// finished state. The loop number serves both as the selection and as the index of its stored
// unit.
void FixActiveUnits(const UnitState& s) {
  void* place = nullptr;
  uint32_t size = 0;
  for (uint16_t n = 0; n < 4; ++n) {
    if (!WP_DataParameterMngr_C::Get1DArrayParamInfo(41021, n, &place, size)) continue;
    uint8_t unit = 0;
    WP_DataParameterMngr_C::CopyOut(place, &unit, sizeof unit);
    if (!UnitValidIn(s, n, unit)) {
      const auto definition = static_cast<uint8_t>(s.params.definitionUnit);
      WP_DataParameterMngr_C::CopyIn(place, &definition, sizeof definition);
    }
  }
  void* stepPlace = nullptr;
  uint8_t step = 0;
  if (WP_DataParameterMngr_C::GetSimpleParamInfo(41023, &stepPlace, size)) {
    WP_DataParameterMngr_C::CopyOut(stepPlace, &step, sizeof step);
    // Ten factors exist, so an index above 9 falls back to 0, which is factor 1.
    if (step > 9) {
      step = 0;
      WP_DataParameterMngr_C::CopyIn(stepPlace, &step, sizeof step);
    }
  }
}

int32_t DPIn(const UnitState& s, WP_UNIT_tUnit unit, const char* fun) {
  unit = Resolve(s, unit);
  if (unit < Utilities::WP_UNIT_COUNT_STANDARD) return s.fixUnits[unit][s.finestRangeIndex].decimalPlaces;
  Utilities::WP_DATA_tM22 custom{};
  if (ReadCustom(unit, custom)) return WP_WeighingUnit_I::EvaluateCustomerDecimals(custom.readability);
  FailUnit(fun, unit);
  return 0;
}

// A custom unit is valid as soon as its record is defined; the masks do not apply to it. A
// standard unit needs -3 to 7 decimal places and its bit in the mask: the host mask for selections
// 0 and 3, the display mask for 1 and 2.
bool UnitValidIn(const UnitState& s, Utilities::WP_UNIT_tUnitSelection selection, WP_UNIT_tUnit unit) {
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    FailUnit("IsUnitValid", unit);
    return false;
  }
  if (selection > 3) return false;
  unit = Resolve(s, unit);
  if (unit >= Utilities::WP_UNIT_COUNT_STANDARD) {
    Utilities::WP_DATA_tM22 custom{};
    return ReadCustom(unit, custom) && custom.kind != 0;
  }
  int32_t dp = s.fixUnits[unit][s.finestRangeIndex].decimalPlaces;
  if (dp < -3 || dp > 7) return false;
  uint32_t mask = (selection == 0 || selection == 3) ? s.params.hostUnitMask : s.params.displayUnitMask;
  return (mask >> unit) & 1u;
}

uint16_t UserStepIndex() { return ReadAt<uint8_t>(41023, 0); }
}  // namespace

// Finds the position of the larger step, blanks it with the marker and searches again for the
// other one. Entry 0 of pair is a filler, so that positions 1 and 2 can be used directly as range
// numbers.
void WP_WeighingUnit_I::DetermineSequenceOfRanges() {
  uint16_t a = ReadAt<uint16_t>(338, 4, 0);
  uint16_t b = ReadAt<uint16_t>(338, 4, 1);
  uint16_t pair[3] = {kMarker, a, b};
  int32_t p0 = PositionOf(pair[1], pair[2]);
  if (p0 > 0) pair[p0] = kMarker;
  int32_t p1 = PositionOf(pair[1], pair[2]);
  g_building.rangeSequence[0] = 0;
  g_building.rangeSequence[1] = static_cast<uint8_t>(p0);
  g_building.rangeSequence[2] = static_cast<uint8_t>(p1);
}

// The order is fixed: InitParams places the steps by the range sequence, ConfigureUnit computes
// from those parameters, and the stored selections are checked against the result.
void WP_WeighingUnit_I::Init() {
  g_building = UnitState{};
  DetermineSequenceOfRanges();
  InitParams(g_building);
  ConfigureUnit(g_building);
  Publish(g_building);
  FixActiveUnits(S());
}

void WP_WeighingUnit_I::SetTDParams(const Utilities::WP_UNIT_tTDParams* params) {
  if (params == nullptr) return;
  // Starting from the published state keeps the range sequence, which the parameters passed in do
  // not carry. Their steps are taken as already placed by range.
  g_building = S();
  g_building.params = *params;
  ConfigureUnit(g_building);
  Publish(g_building);
  FixActiveUnits(S());
}

Utilities::WP_UNIT_tTDParams WP_WeighingUnit_I::GetUnitTDParams() { return S().params; }
double WP_WeighingUnit_I::GetBaseResolution() { return S().baseResolution; }
WP_UNIT_tUnit WP_WeighingUnit_I::GetDefinitionUnit() { return S().params.definitionUnit; }
uint16_t WP_WeighingUnit_I::GetDefinitionStep() { return S().params.steps[0]; }
Utilities::WP_UNIT_tUnitMask WP_WeighingUnit_I::GetHostUnitMask() { return S().params.hostUnitMask; }
int32_t WP_WeighingUnit_I::GetDefaultHostUnit() { return S().params.defaultHostUnit; }
Utilities::WP_UNIT_tUnitMask WP_WeighingUnit_I::GetDisplayUnitMask() { return S().params.displayUnitMask; }
int32_t WP_WeighingUnit_I::GetDefaultDisplayUnit() { return S().params.defaultDisplayUnit; }
Utilities::WP_UNIT_tUnitMask WP_WeighingUnit_I::GetAltValueUnitMask() { return S().params.altValueUnitMask; }
uint8_t WP_WeighingUnit_I::GetFinestRangeIndex() { return S().finestRangeIndex; }

int32_t WP_WeighingUnit_I::GetDefinitionDP() {
  int32_t dp = S().params.definitionDP;
  if (dp > 10) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "tudo return 0, the balance not configure TDNR, defDP: %d", dp);
  }
  return dp;
}

const char* WP_WeighingUnit_I::GetUnitText(tUnit unit) {
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    FailUnit("GetUnitText", unit);
    return "g";
  }
  if (unit < Utilities::WP_UNIT_COUNT_STANDARD) return kUnitNames[unit];
  Utilities::WP_DATA_tM22 custom{};
  if (ReadCustom(unit, custom)) {
    // The record's text may fill all 8 bytes without a terminator.
    thread_local char texts[4][9];
    // Each custom unit has its own buffer per thread, so texts of different units can be used side
    // by side. The returned text stays unchanged until the same thread asks for the same unit
    // again.
    char* text = texts[unit - Utilities::WP_UNIT_FIRST_CUSTOM];
    std::memcpy(text, custom.text, 8);
    text[8] = '\0';
    return text;
  }
  FailIndex("GetUnitText", unit, static_cast<int>(unit) - 26);
  return "";
}

const char* WP_WeighingUnit_I::GetActiveUnitText(tSel selection) { return GetUnitText(GetActiveUnit(selection)); }

// Standard names are compared first and win over a custom unit of the same text; case matters.
// Null, blank and unknown texts all give WP_UNIT_DEFINITION, so a caller cannot tell them apart.
WP_UNIT_tUnit WP_WeighingUnit_I::ParseUnit(const char* text) {
  if (text == nullptr) return Utilities::WP_UNIT_DEFINITION;
  while (*text == ' ') ++text;
  if (*text == '\0') return Utilities::WP_UNIT_DEFINITION;
  for (WP_UNIT_tUnit u = 0; u < Utilities::WP_UNIT_COUNT_STANDARD; ++u) {
    if (std::strcmp(text, kUnitNames[u]) == 0) return u;
  }
  for (WP_UNIT_tUnit u = Utilities::WP_UNIT_FIRST_CUSTOM; u <= Utilities::WP_UNIT_LAST_CUSTOM; ++u) {
    Utilities::WP_DATA_tM22 custom{};
    // The comparison stops at 8 characters because the stored text may have no terminator. The
    // length test then refuses a longer text that merely begins with the unit's name.
    if (ReadCustom(u, custom) && std::strncmp(text, custom.text, 8) == 0 && std::strlen(text) <= 8) return u;
  }
  return Utilities::WP_UNIT_DEFINITION;
}

double WP_WeighingUnit_I::GetUnitFactor(tUnit unit) {
  unit = Resolve(S(), unit);
  if (unit < Utilities::WP_UNIT_COUNT_STANDARD) return kUnitFactors[unit];
  Utilities::WP_DATA_tM22 custom{};
  if (ReadCustom(unit, custom)) return custom.factor;
  FailUnit("GetUnitFactor", unit);
  return 1.0;
}

int32_t WP_WeighingUnit_I::GetUnitDP(tUnit unit) { return DPIn(S(), unit, "GetUnitDP"); }
int32_t WP_WeighingUnit_I::GetActiveDP(tSel selection) { return GetUnitDP(GetActiveUnit(selection)); }

WP_UNIT_tUnit WP_WeighingUnit_I::GetActiveUnit(tSel selection) {
  // Only selections 0 to 3 have a stored unit; a higher one gets the definition unit without a
  // read of the store.
  if (selection > 3) return S().params.definitionUnit;
  return ReadAt<uint8_t>(41021, 0, selection);
}

WP_UNIT_tUnit WP_WeighingUnit_I::GetActivateUnit(tSel selection) { return GetActiveUnit(selection); }

int WP_WeighingUnit_I::SetActivateUnit(tSel selection, tUnit unit) {
  uint8_t low = static_cast<uint8_t>(unit & 0xFF);
  return WP_DataParameterMngr_C::Instance()->Store1DArrayParameter(41021, &low, selection);
}

bool WP_WeighingUnit_I::IsUnitValid(tSel selection, tUnit unit) { return UnitValidIn(S(), selection, unit); }

bool WP_WeighingUnit_I::IsCustomUnitValid(tUnit unit) {
  return unit >= Utilities::WP_UNIT_FIRST_CUSTOM && unit <= Utilities::WP_UNIT_LAST_CUSTOM;
}

uint32_t WP_WeighingUnit_I::GetCustomUnitIndex(tUnit unit) { return unit - Utilities::WP_UNIT_FIRST_CUSTOM; }

// The pointer leads to the parameter's own place, not to a copy as ReadCustom gives, and is null
// when the unit is not a custom one or has no record.
const Utilities::WP_DATA_tM22* WP_WeighingUnit_I::GetCustomUnitSpecs(tUnit unit) {
  void* place = nullptr;
  uint32_t size = 0;
  if (!IsCustomUnitValid(unit) ||
      !WP_DataParameterMngr_C::Get1DArrayParamInfo(41022, static_cast<uint16_t>(unit - 26), &place, size)) {
    FailUnit("GetCustomUnitSpecs", unit);
    return nullptr;
  }
  return static_cast<const Utilities::WP_DATA_tM22*>(place);
}

bool WP_WeighingUnit_I::SetCustomUnitSpecs(tUnit unit, const Utilities::WP_DATA_tM22* specs) {
  if (specs == nullptr || !IsCustomUnitValid(unit)) return false;
  return WP_DataParameterMngr_C::Instance()->Store1DArrayParameter(41022, specs, static_cast<uint16_t>(unit - 26)) == 0;
}

// A custom text must not match a standard unit's name in any case. Only the first word counts, up
// to five characters, so " KG x" is compared as "kg". Null or blank text is accepted.
bool WP_WeighingUnit_I::IsCustomUnitTextValid(const char* text) {
  if (text == nullptr) return true;
  while (*text == ' ') ++text;
  char lower[6] = {};
  int n = 0;
  while (n < 5 && static_cast<unsigned char>(text[n]) > 32) {
    lower[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[n])));
    ++n;
  }
  if (n == 0) return true;
  for (const char* name : kUnitNames) {
    if (strcasecmp(lower, name) == 0) return false;
  }
  return true;
}

// Stores the position of the factor in the table: 50 is stored as 7. A factor that is not in the
// table returns 1 and leaves the parameter as it was.
int WP_WeighingUnit_I::SetUserStepFactor(const uint16_t& factor) {
  for (uint8_t i = 0; i < 10; ++i) {
    if (kUserStepFactors[i] == factor) return WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(41023, &i);
  }
  return 1;
}

uint16_t WP_WeighingUnit_I::GetUserStepFactor() {
  uint16_t index = UserStepIndex();
  // The index is tested again because FixActiveUnits runs only when a configuration is set, while
  // the parameter is read live here.
  return index < 10 ? kUserStepFactors[index] : 1;
}

Utilities::WP_UNIT_tDesc WP_WeighingUnit_I::GetDescriptor(tUnit unit, uint16_t range) {
  const UnitState& s = S();
  unit = Resolve(s, unit);
  if (unit >= Utilities::WP_UNIT_COUNT_STANDARD) return {1, 0, 0};
  return s.fixUnits[unit][RangeIndex(s, range)];
}

uint32_t WP_WeighingUnit_I::GetUnitRangeStep(tUnit unit, uint16_t range) {
  const UnitState& s = S();
  unit = Resolve(s, unit);
  if (unit >= Utilities::WP_UNIT_COUNT_STANDARD) return 1;
  uint32_t step = s.fixUnits[unit][RangeIndex(s, range)].step;
  if (UserStepIndex() != 0) {
    // The user factor applies to the finest step and acts as a lower limit for every range. With
    // steps 1 and 10, factor 5 gives 5 and 10, while factor 20 gives 20 for both.
    uint32_t user = static_cast<uint32_t>(GetUserStepFactor()) * s.fixUnits[unit][s.finestRangeIndex].step;
    if (user > step) step = user;
  }
  // The product need not be a usual step: 2 x 2 = 4 becomes 5, and 5 x 5 = 25 becomes 20.
  return RoundStep(step, unit);
}

double WP_WeighingUnit_I::GetUnitRangeFactor(tUnit unit, uint16_t range) {
  const UnitState& s = S();
  unit = Resolve(s, unit);
  if (unit >= Utilities::WP_UNIT_COUNT_STANDARD) return 1.0;
  // Both steps include the user factor, so the ratio shrinks as that factor grows: steps 1 and 10
  // give 10, but with user factor 5 they give 10 / 5 = 2.
  uint32_t finest = GetUnitRangeStep(unit, s.finestRangeIndex);
  return finest ? static_cast<double>(GetUnitRangeStep(unit, range)) / finest : 1.0;
}

// The number of last digits that stay zero at this step, at most 3: step 5 gives 0, 20 gives 1 and
// 200 gives 2.
uint16_t WP_WeighingUnit_I::GetUnitRangeDecade(tUnit unit, uint16_t range) {
  uint32_t step = GetUnitRangeStep(unit, range);
  if (step < 10) return 0;
  if (step < 100) return 1;
  if (step < 1000) return 2;
  return 3;
}

double WP_WeighingUnit_I::GetUnitRangeResolution(tUnit unit, uint16_t range) {
  const UnitState& s = S();
  unit = Resolve(s, unit);
  if (unit < Utilities::WP_UNIT_COUNT_STANDARD) {
    // The step counts last decimals, so step 5 with three decimals gives 0.005. A custom unit has
    // no steps and answers with its own readability, whatever the range.
    return GetUnitRangeStep(unit, range) * Utilities::UTL_MATH_ipow10(-DPIn(s, unit, "GetUnitRangeResolution"));
  }
  Utilities::WP_DATA_tM22 custom{};
  if (ReadCustom(unit, custom)) return custom.readability;
  return 1.0;
}

double WP_WeighingUnit_I::GetUnitDigitResolution(tUnit unit) {
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    FailUnit("GetUnitDigitResolution", unit);
    return 1.0;
  }
  return GetUnitRangeResolution(unit, S().finestRangeIndex);
}

double WP_WeighingUnit_I::GetActiveDigitResolution(tSel selection) {
  return GetUnitDigitResolution(GetActiveUnit(selection));
}

int32_t WP_WeighingUnit_I::GetUnitDPWithUserStep(tUnit unit) {
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    FailUnit("GetUnitDPWithUserStep", unit);
    return 0;
  }
  // A user factor of 10 or more makes last decimals superfluous: three decimals with factor 20
  // leave two, with factor 5 still three. The factor is at least 1, so the logarithm is never
  // negative.
  int32_t dp = GetUnitDP(unit) - static_cast<int32_t>(std::floor(std::log10(GetUserStepFactor())));
  return dp < 0 ? 0 : dp;
}

uint32_t WP_WeighingUnit_I::RoundStep(uint32_t step, tUnit unit) {
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    FailUnit("RoundStep", unit);
    return 0;
  }
  if (step == 0) return 0;
  uint32_t power = 1;
  int32_t n = 0;
  // Reduces the step to its leading digit; the digits after it are dropped, not rounded. So 69
  // counts as 6 and gives 50, while 70 gives 100.
  while (step / power >= 10) {
    power *= 10;
    ++n;
  }
  uint32_t f = step / power;
  if (f <= 2) return f * power;
  if (f <= 6) {
    // The step is worth whole units once it has at least as many zeros as the unit has decimals;
    // only then does four replace five.
    if (Resolve(S(), unit) == Utilities::WP_UNIT_LB_OZ && n >= GetUnitDP(unit)) return 4 * power;
    return 5 * power;
  }
  return 10 * power;
}

int32_t WP_WeighingUnit_I::EvaluateCustomerDecimals(double value) {
  double whole = 0;
  double fraction = std::modf(std::fabs(value), &whole);
  // Seven decimals are examined. The small addition keeps a value such as 0.001, which binary
  // cannot hold exactly, from being cut to 9999 instead of 10000. The four trailing zeros of 10000
  // then give 7 - 4 = 3 decimals.
  double a = std::floor((fraction + 5e-13) * 1e7);
  if (a < 1) return 0;
  auto digits = static_cast<uint64_t>(a);
  if (digits % 10 != 0) return 7;
  int32_t zeros = 0;
  while (digits % 10 == 0 && zeros < 7) {
    digits /= 10;
    ++zeros;
  }
  return 7 - zeros;
}

// Uses the limit of 5.25 that ConfigureUnit applies to the mantissa, so both agree on the decimals
// for one resolution. Zero has no significant digit and gives 0.
int32_t WP_WeighingUnit_I::EvaluateFirstSignificantDecimal(double value) {
  double m = 0;
  int32_t e = 0;
  if (value == 0 || Utilities::UTL_MATH_frexp10(nullptr, &m, &e, value) == 0) return 0;
  return m >= 5.25 ? -e - 1 : -e;
}

// Scales with the base resolution only at the ends: at 0 or fewer decimals it is five times that,
// at 3 or more a thousand times, so 0.0001 with four decimals gives 0.1. With 1 or 2 decimals it
// is fixed at 1.
double WP_WeighingUnit_I::CalculateDeflection() {
  const UnitState& s = S();
  int32_t d = s.fixUnits[0][0].decimalPlaces;
  if (d <= 0) return s.baseResolution * 5;
  if (d >= 3) return s.baseResolution * 1000;
  return 1.0;
}

void WP_WeighingUnit_I::SetDescriptorOnBaseDescriptor(double x, int dp, Utilities::WP_UNIT_tDesc* desc) {
  if (desc == nullptr) return;
  struct Bound {
    double below;
    uint16_t step;
    uint8_t decade;
  };
  static constexpr Bound kBounds[] = {{1.0499999523162842, 1, 0},
                                      {2.1500000953674316, 2, 0},
                                      {5.25, 5, 0},
                                      {10.5, 10, 1},
                                      {21.5, 20, 1},
                                      {52.5, 50, 1},
                                      {105, 100, 2},
                                      {215, 200, 2},
                                      {525, 500, 2},
                                      {1050, 1000, 3},
                                      {2150, 2000, 3}};
  double y = x * Utilities::UTL_MATH_ipow10(dp);
  desc->step = 5000;
  desc->decade = 3;
  // The first bound above y wins, so the table must stay in ascending order. The bounds lie a
  // little above their steps, which absorbs rounding noise: 1.04 still gives 1, but 1.06 gives 2.
  // From 2150 upwards the preset 5000 remains.
  for (const auto& b : kBounds) {
    if (y < b.below) {
      desc->step = b.step;
      desc->decade = b.decade;
      break;
    }
  }
  desc->decimalPlaces = static_cast<int8_t>(dp);
}

}  // namespace PlatformCore
