// Conversion of weight records into units, rounded to the unit's readability.
#include <cmath>
#include <cstring>

#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_WeightMngr_C";
using Utilities::WP_WEIGHT_tWgtStatus;

// Units above 25 have their mode capped at 1: mode 3 becomes 1 for unit 26 but stays 3 for unit
// 25.
uint32_t LftModeFor(Utilities::WP_UNIT_tUnit unit) {
  auto lft = static_cast<uint32_t>(WP_BalanceMngr_C::Instance()->GetBalanceLFTMode());
  if (unit > 25 && lft > 1) return 1;
  return lft;
}
}  // namespace

// Picks tare (0), gross (2) or net (any other selection) from the record, scales the grams into
// the unit and rounds last. The result also carries what the text code needs: status, kind,
// stability, decimal places and decade.
void WP_WeightMngr_C::ConvertToUnit(const Utilities::WP_WEIGHT_tWeight* record,
                                    Utilities::WP_WEIGHT_tRoundedWeight* out, Utilities::WP_UNIT_tUnit unit,
                                    Utilities::WP_WEIGHT_tValSelection selection) {
  if (out == nullptr) return;
  *out = Utilities::WP_WEIGHT_tRoundedWeight{};
  // The output is already cleared here, so a bad unit or a null record leaves a default result and
  // not the values of an earlier call.
  if (unit >= Utilities::WP_UNIT_LIMIT) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 "ConvertToUnit", static_cast<int>(unit));
    return;
  }
  if (record == nullptr) return;
  out->unit = unit;
  out->status = record->status;
  out->lftMode = LftModeFor(unit);
  // With status 0 only the tare is still converted; net and gross keep just the unit, status and
  // mode set above.
  if (record->status == 0 && selection != 0) return;

  const bool alt = (WP_WeighingUnit_I::GetAltValueUnitMask() >> unit) & 1u;
  const uint16_t grossRange = alt ? record->grossRangeAlt : record->grossRange;
  const uint16_t netRange = alt ? record->netRangeAlt : record->netRange;
  const uint16_t tareRange = alt ? record->tareRangeAlt : record->tareRange;
  auto status = alt ? static_cast<WP_WEIGHT_tWgtStatus>(record->statusAlt) : record->status;

  double value = 0;
  uint16_t range = 0;
  // The tare gets the fixed status 5, which WeightToString accepts, so it can be shown even while
  // the live weight has another status.
  if (selection == 0) {
    value = record->tareWeight;
    out->weightKind = record->tareMode == 2 ? 8 : 7;
    if (record->tareMode == 2 && out->lftMode > 1) out->lftMode = 1;
    range = tareRange;
    status = static_cast<WP_WEIGHT_tWgtStatus>(5);
  } else if (selection == 2) {
    value = record->grossWeight;
    // Kinds run 1 to 3 for net, 4 to 6 for gross in the same tare mode order, and 7 or 8 for tare.
    // ConvertGrossNetTare relies on the distance of 3 between net and gross, and KvelField accepts
    // only 1 to 6.
    out->weightKind = record->tareMode == 1 ? 5 : record->tareMode == 2 ? 6 : 4;
    if ((record->tareMode == 1 || record->tareMode == 2) && record->status == 6) {
      status = static_cast<WP_WEIGHT_tWgtStatus>(5);
    }
    range = grossRange;
  } else {
    value = record->netWeight;
    out->weightKind = record->tareMode == 1 ? 2 : record->tareMode == 2 ? 3 : 1;
    range = netRange;
  }
  out->status = status;
  out->range = range;
  out->resolution = WP_WeighingUnit_I::GetUnitRangeResolution(unit, range);

  double factor = 1.0;
  if (const Utilities::WP_DATA_tM22* custom =
          WP_WeighingUnit_I::IsCustomUnitValid(unit) ? WP_WeighingUnit_I::GetCustomUnitSpecs(unit) : nullptr) {
    Utilities::WP_DATA_tM22 c;
    WP_DataParameterMngr_C::CopyOut(custom, &c, sizeof c);
    const double base = WP_WeighingUnit_I::GetBaseResolution();
    // This first rounding is done in grams, before the factor applies. With rounding 1, a
    // resolution of 0.01 for unit 0 and a factor of 2.5, 1.234 becomes 1.23 and then 3.075.
    if (c.rounding == 2) {
      value = Utilities::UTL_MATH_Round(value, base);
    } else if (c.rounding == 1) {
      value = Utilities::UTL_MATH_Round(value, WP_WeighingUnit_I::GetUnitRangeResolution(0, range));
    }
    // Kind 1 multiplies the weight by the factor; kind 2 divides the factor by the weight, so its
    // result shrinks as the load grows.
    if (c.kind == 1) {
      value *= c.factor;
    } else if (c.kind == 2) {
      // A weight under half a base step counts as zero, which keeps the division below away from
      // zero. The offset is still added afterwards.
      if (std::fabs(value) < base / 2 || value == 0) {
        value = 0;
      } else {
        const double v = std::fabs(value);
        // m is factor / v minus factor / (v + base), the change of the result when the weight
        // moves by one base step. A resolution finer than that would show digits the weight cannot
        // support.
        const double m = std::fabs(c.factor) * base / ((v + base) * v);
        if (out->resolution < m) {
          const int32_t n = Utilities::UTL_MATH_ilog10(m);
          const double p = Utilities::UTL_MATH_ipow10(n);
          const double q = m / p;
          // Widens the resolution to the next 1, 2 or 5 step. Factor 1000, base 0.01 and v = 2
          // give m of about 2.49; with p = 1 that is above 2 and the resolution becomes 5.
          out->resolution = q <= 1 ? p : q <= 2 ? 2 * p : q <= 5 ? 5 * p : 10 * p;
        }
        value = c.factor / value;
      }
    }
    // The offset is in the custom unit, not in grams, so it must follow the scaling.
    value += c.offset;
    // The sign is dropped because the factor now only scales the stability value, which is
    // compared as a size.
    factor = std::fabs(c.factor);
  } else {
    factor = WP_WeighingUnit_I::GetUnitFactor(unit);
    value *= factor;
  }
  // A resolution of zero or less leaves the value unrounded.
  out->value = out->resolution > 0 ? Utilities::UTL_MATH_Round(value, out->resolution) : value;

  if (selection == 0) {
    // A tare is a stored value here and counts as stable whatever the live signal does.
    out->stable = 1;
  } else if (factor * record->stabilityValue < m_stabilityThreshold * out->resolution) {
    out->stable = 1;
  } else {
    out->stable = record->stable != 0 ? 1 : 0;
  }
  out->decimalPlaces = WP_WeighingUnit_I::GetUnitDP(unit);
  out->decade = WP_WeighingUnit_I::GetUnitRangeDecade(unit, range);
}

void WP_WeightMngr_C::ConvertToActualUnit(const Utilities::WP_WEIGHT_tWeight* record,
                                          Utilities::WP_WEIGHT_tRoundedWeight* out,
                                          Utilities::WP_UNIT_tUnitSelection selection,
                                          Utilities::WP_WEIGHT_tValSelection value) {
  ConvertToUnit(record, out, WP_WeighingUnit_I::GetActiveUnit(selection), value);
}

// Parameter 907 chooses the method: 0 converts all three weights independently, other values build
// the gross from the rounded net and tare. Nothing is written if one of the pointers is null.
void WP_WeightMngr_C::ConvertGrossNetTare(const Utilities::WP_WEIGHT_tWeight* record,
                                          Utilities::WP_WEIGHT_tRoundedWeight* gross,
                                          Utilities::WP_WEIGHT_tRoundedWeight* net,
                                          Utilities::WP_WEIGHT_tRoundedWeight* tare, Utilities::WP_UNIT_tUnit unit) {
  if (record == nullptr || gross == nullptr || net == nullptr || tare == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Invalid struct reference (NULL)");
    return;
  }
  Utilities::WP_WEIGHT_tWeight copy = *record;
  const uint8_t recalculate = WP_DataParameterMngr_C::Read<uint8_t>(907);
  // Called for its side effect of refreshing m_recalculateGross; the branches below use the value
  // read above.
  IsRecalculateGrossWeightSet();
  if (recalculate == 0) {
    ConvertToUnit(&copy, tare, unit, 0);
    ConvertToUnit(&copy, net, unit, 1);
    ConvertToUnit(&copy, gross, unit, 2);
    return;
  }
  // Mode 2 moves the tare into the net's range, so both are rounded with the same readability
  // before they are added.
  if (recalculate == 2) {
    copy.tareRange = copy.netRange;
    copy.tareRangeAlt = copy.netRangeAlt;
  }
  ConvertToUnit(&copy, tare, unit, 0);
  ConvertToUnit(&copy, net, unit, 1);
  // The gross shown is the sum of what is shown, so the three values always add up.
  *gross = *net;
  gross->value = net->value + tare->value;
  // Net kinds 1, 2 and 3 become gross kinds 4, 5 and 6.
  gross->weightKind = net->weightKind + 3;
  if (recalculate == 2) {
    tare->decade = net->decade;
  } else if (tare->decade < net->decade) {
    gross->decade = tare->decade;
  }
}

// Builds a record for a bare gram value, with equal gross and net. Status 5 marks it available;
// otherwise WeightToString would return an empty text.
void WP_WeightMngr_C::WeightInGramToWeightStructure(double grams, unsigned short range,
                                                    Utilities::WP_WEIGHT_tWeight& weight) {
  weight = Utilities::WP_WEIGHT_tWeight{};
  weight.grossWeight = grams;
  weight.netWeight = grams;
  weight.grossRange = range;
  weight.netRange = range;
  weight.tareRange = 1;
  weight.status = static_cast<WP_WEIGHT_tWgtStatus>(5);
}

void WP_WeightMngr_C::WeightInGramToWeightStructure(double grams, Utilities::WP_WEIGHT_tWeight& weight) {
  double lower = 0, upper = 0;
  GetWtRangeLowerLimit(lower, 1);
  GetWtRangeUpperLimit(upper, 1);
  // Both limits belong to range 1. With limits of -60 and 60, a weight of 60 gets range 1 and 75
  // gets range 0.
  const bool inRange1 = Utilities::UTL_CompGE(grams, lower) && Utilities::UTL_CompLE(grams, upper);
  WeightInGramToWeightStructure(grams, inRange1 ? 1 : 0, weight);
}

unsigned WP_WeightMngr_C::ConvertWeightToString(double grams, char* text, Utilities::WP_UNIT_tUnit unit, unsigned size,
                                                bool blankDigits) {
  Utilities::WP_WEIGHT_tWeight weight;
  WeightInGramToWeightStructure(grams, weight);
  Utilities::WP_WEIGHT_tRoundedWeight rounded;
  Instance()->ConvertToUnit(&weight, &rounded, unit, 1);
  return WeightToString(&rounded, text, size, false, blankDigits);
}

// The caller fixes the range here instead of having it derived from the weight, and digit blanking
// is always on.
unsigned WP_WeightMngr_C::ConvertWeightToStringWithRange(double grams, char* text, Utilities::WP_UNIT_tUnit unit,
                                                         unsigned size, unsigned short range) {
  Utilities::WP_WEIGHT_tWeight weight;
  WeightInGramToWeightStructure(grams, range, weight);
  Utilities::WP_WEIGHT_tRoundedWeight rounded;
  Instance()->ConvertToUnit(&weight, &rounded, unit, 1);
  return WeightToString(&rounded, text, size, false, true);
}

double WP_WeightMngr_C::ConvertGramWeightToUnitValue(double grams, Utilities::WP_UNIT_tUnit unit) {
  Utilities::WP_WEIGHT_tWeight weight;
  WeightInGramToWeightStructure(grams, weight);
  Utilities::WP_WEIGHT_tRoundedWeight rounded;
  Instance()->ConvertToUnit(&weight, &rounded, unit, 1);
  return rounded.value;
}

// Divides by the unit factor to reach grams, then converts to unit 0 so that the result is rounded
// to that unit's readability.
double WP_WeightMngr_C::ConvertGramWeightFromUnitValue(double value, Utilities::WP_UNIT_tUnit unit) {
  Utilities::WP_WEIGHT_tWeight weight;
  WeightInGramToWeightStructure(value / WP_WeighingUnit_I::GetUnitFactor(unit), weight);
  Utilities::WP_WEIGHT_tRoundedWeight rounded;
  Instance()->ConvertToUnit(&weight, &rounded, 0, 1);
  return rounded.value;
}

}  // namespace PlatformCore
