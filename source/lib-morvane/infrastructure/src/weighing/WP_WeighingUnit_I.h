/*
 * Supplies the unit data from which weights in grams become rounded values and texts. A conversion
 * starts from a unit, or from a selection resolved by GetActiveUnit, takes its factor or custom
 * specs, and rounds to the resolution of the weight's range. Decimal places and decade then travel
 * with the rounded weight to the text code. The lookups share static state, so Init has to come
 * before them.
 */
#pragma once
// Weighing units: names, factors per gram, the readability of each unit in each range,
// the custom units, the user step factor and the active unit of each selection.
// Static operations over state computed from the weighing parameters by Init.

#include <cstdint>

#include "weighing/WP_WeighingTypes.h"

namespace PlatformCore {

class WP_WeighingUnit_I {
 public:
  using tUnit = Utilities::WP_UNIT_tUnit;
  using tSel = Utilities::WP_UNIT_tUnitSelection;

  static void Init();
  static void SetTDParams(const Utilities::WP_UNIT_tTDParams* params);
  static Utilities::WP_UNIT_tTDParams GetUnitTDParams();
  static double GetBaseResolution();
  static tUnit GetDefinitionUnit();
  static uint16_t GetDefinitionStep();
  static int32_t GetDefinitionDP();
  static Utilities::WP_UNIT_tUnitMask GetHostUnitMask();
  static int32_t GetDefaultHostUnit();
  static Utilities::WP_UNIT_tUnitMask GetDisplayUnitMask();
  static int32_t GetDefaultDisplayUnit();
  // Bit n stands for unit n; ConvertToUnit takes the alternate ranges and status of a record for
  // units whose bit is set.
  static Utilities::WP_UNIT_tUnitMask GetAltValueUnitMask();
  static uint8_t GetFinestRangeIndex();

  static const char* GetUnitText(tUnit unit);
  static const char* GetActiveUnitText(tSel selection);
  static tUnit ParseUnit(const char* text);
  // Grams times this factor give the value in the unit, and ConvertGramWeightFromUnitValue divides
  // by it to get back to grams.
  static double GetUnitFactor(tUnit unit);
  static int32_t GetUnitDP(tUnit unit);
  static int32_t GetActiveDP(tSel selection);
  static tUnit GetActiveUnit(tSel selection);
  static tUnit GetActivateUnit(tSel selection);
  static int SetActivateUnit(tSel selection, tUnit unit);
  static bool IsUnitValid(tSel selection, tUnit unit);
  static bool IsCustomUnitValid(tUnit unit);
  static uint32_t GetCustomUnitIndex(tUnit unit);
  // ConvertToUnit asks for the specs only after IsCustomUnitValid has accepted the unit, and falls
  // back to the plain factor on null.
  static const Utilities::WP_DATA_tM22* GetCustomUnitSpecs(tUnit unit);
  static bool SetCustomUnitSpecs(tUnit unit, const Utilities::WP_DATA_tM22* specs);
  static bool IsCustomUnitTextValid(const char* text);
  static int SetUserStepFactor(const uint16_t& factor);
  static uint16_t GetUserStepFactor();
  static uint32_t GetUnitRangeStep(tUnit unit, uint16_t range);
  static double GetUnitRangeFactor(tUnit unit, uint16_t range);
  // The decade becomes the number of trailing decimals that WeightToString may blank.
  static uint16_t GetUnitRangeDecade(tUnit unit, uint16_t range);
  static double GetUnitRangeResolution(tUnit unit, uint16_t range);
  static double GetUnitDigitResolution(tUnit unit);
  static double GetActiveDigitResolution(tSel selection);
  static int32_t GetUnitDPWithUserStep(tUnit unit);
  static uint32_t RoundStep(uint32_t step, tUnit unit);
  static int32_t EvaluateCustomerDecimals(double value);
  static int32_t EvaluateFirstSignificantDecimal(double value);
  static double CalculateDeflection();
  static void SetDescriptorOnBaseDescriptor(double x, int dp, Utilities::WP_UNIT_tDesc* desc);
  static void DetermineSequenceOfRanges();
  static Utilities::WP_UNIT_tDesc GetDescriptor(tUnit unit, uint16_t range);
};

}  // namespace PlatformCore
