#pragma once
// Records that the weighing applications keep and hand to their printouts: their
// settings (general weighing settings, target and tolerances, preset tare, each
// application's own part), identifications, and the stored samples and steps of a
// series. Texts are zero-terminated UTF-8 in fixed fields. The applications fill them;
// printouts only read the fields declared here.

#include <cstddef>
#include <cstdint>

#include "balance/applications/piececounting/APP_PieceReference.h"
#include "system/SYS_Clock.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

// Target and tolerances of weighing, check weighing and piece counting (72 bytes);
// weights in grams, pieces in piece counting, percentages in percent. Each on byte
// has a companion byte in the padding beside it, set to 1 together with it by the host
// commands; the settings screens keep it as the value's "empty" flag.
struct APP_TargetTolerancesData_ST {
  bool targetWeightOn{false};
  uint8_t targetCompanion{0};
  double targetWeight{0};
  bool toleranceSymmetric{false};
  uint8_t toleranceSymmetricCompanion{0};
  double tolerance{0};
  bool toleranceInPercent{false};
  bool toleranceUpperOn{false};
  uint8_t toleranceUpperCompanion{0};
  double toleranceUpper{0};
  bool toleranceUpperInPercent{false};
  bool toleranceLowOn{false};
  uint8_t toleranceLowCompanion{0};
  double toleranceLow{0};
  bool toleranceLowInPercent{false};
};
static_assert(sizeof(APP_TargetTolerancesData_ST) == 72 &&
              offsetof(APP_TargetTolerancesData_ST, targetCompanion) == 1 &&
              offsetof(APP_TargetTolerancesData_ST, targetWeight) == 8 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceSymmetric) == 16 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceSymmetricCompanion) == 17 &&
              offsetof(APP_TargetTolerancesData_ST, tolerance) == 24 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceInPercent) == 32 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceUpper) == 40 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceUpperInPercent) == 48 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceLow) == 56 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceUpperOn) == 33 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceUpperCompanion) == 34 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceLowCompanion) == 50 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceLowOn) == 49 &&
              offsetof(APP_TargetTolerancesData_ST, toleranceLowInPercent) == 64);

// The general weighing settings that begin every application's settings record (152
// bytes); the application's own settings follow them.
struct APP_GeneralSetting_ST {
  int32_t weighingProfileIndex;  // the entry of the weighing-profile list (60032), 0 to 2
  uint8_t reserved4[92];
  uint32_t mainUnit;  // Utilities::WP_UNIT_tUnit
  uint32_t secondaryUnit;
  uint8_t reserved104;
  uint8_t secondaryUnitOn;
  uint8_t statisticsManualMode;
  uint8_t reserved107[5];
  uint32_t captureMode;  // APP_CaptureMode_E
  uint8_t automaticZeroOn;
  uint8_t automaticZeroEmpty;
  char automaticZeroValue[18];  // a decimal text; the settings screens keep 14 bytes
  uint32_t automaticZeroUnit;
  uint8_t automaticTareOn;
  uint8_t recallWeightOn;
  uint8_t recallWeightAutomatic;
  uint8_t measurementSeriesOn;
  uint8_t statisticsOn;
  uint8_t reserved145;
  uint16_t statisticsAcceptanceRange;  // percent
  uint8_t statisticsRangeOn;
  uint8_t reserved149[3];
};
static_assert(sizeof(APP_GeneralSetting_ST) == 152 && offsetof(APP_GeneralSetting_ST, mainUnit) == 96 &&
              offsetof(APP_GeneralSetting_ST, secondaryUnit) == 100 &&
              offsetof(APP_GeneralSetting_ST, secondaryUnitOn) == 105 &&
              offsetof(APP_GeneralSetting_ST, statisticsManualMode) == 106 &&
              offsetof(APP_GeneralSetting_ST, captureMode) == 112 &&
              offsetof(APP_GeneralSetting_ST, automaticZeroOn) == 116 &&
              offsetof(APP_GeneralSetting_ST, automaticZeroEmpty) == 117 &&
              offsetof(APP_GeneralSetting_ST, automaticZeroValue) == 118 &&
              offsetof(APP_GeneralSetting_ST, automaticZeroUnit) == 136 &&
              offsetof(APP_GeneralSetting_ST, automaticTareOn) == 140 &&
              offsetof(APP_GeneralSetting_ST, recallWeightOn) == 141 &&
              offsetof(APP_GeneralSetting_ST, recallWeightAutomatic) == 142 &&
              offsetof(APP_GeneralSetting_ST, measurementSeriesOn) == 143 &&
              offsetof(APP_GeneralSetting_ST, statisticsOn) == 144 &&
              offsetof(APP_GeneralSetting_ST, statisticsAcceptanceRange) == 146 &&
              offsetof(APP_GeneralSetting_ST, statisticsRangeOn) == 148);

// An application's preset tare (user data 61200 to 61207, 24 bytes).
struct APP_GeneralSetting_PresetTare_ST {
  uint8_t presetTareOn;
  uint8_t presetTareEmpty;
  uint8_t reserved2[2];
  uint32_t unit;   // Utilities::WP_UNIT_tUnit
  char value[16];  // a decimal text; the settings screens keep 14 bytes
};
static_assert(sizeof(APP_GeneralSetting_PresetTare_ST) == 24 &&
              offsetof(APP_GeneralSetting_PresetTare_ST, presetTareEmpty) == 1 &&
              offsetof(APP_GeneralSetting_PresetTare_ST, unit) == 4 &&
              offsetof(APP_GeneralSetting_PresetTare_ST, value) == 8);

// Basic weighing's settings (user data 61102, 232 bytes).
struct APP_BasicWeighingData_ST {
  APP_GeneralSetting_ST general;
  APP_TargetTolerancesData_ST targetTolerance;
  uint16_t publishInterval;  // seconds between two captures in the continuous mode
  uint8_t reserved226[6];
};
static_assert(sizeof(APP_BasicWeighingData_ST) == 232 && offsetof(APP_BasicWeighingData_ST, targetTolerance) == 152 &&
              offsetof(APP_BasicWeighingData_ST, publishInterval) == 224);

// Check weighing's settings (user data 61100, 232 bytes).
struct APP_CheckWeighingData_ST {
  APP_GeneralSetting_ST general;
  APP_TargetTolerancesData_ST targetTolerance;
  uint8_t thresholdOn;
  uint8_t thresholdEmpty;
  uint8_t reserved226[2];
  int32_t threshold;  // percent
};
static_assert(sizeof(APP_CheckWeighingData_ST) == 232 && offsetof(APP_CheckWeighingData_ST, targetTolerance) == 152 &&
              offsetof(APP_CheckWeighingData_ST, thresholdOn) == 224 &&
              offsetof(APP_CheckWeighingData_ST, thresholdEmpty) == 225 &&
              offsetof(APP_CheckWeighingData_ST, threshold) == 228);

// How piece counting's reference is obtained.
enum APP_ReferenceGetWay_E : int32_t {
  APP_REFERENCE_BY_COUNTING = 0,
  APP_REFERENCE_MANUAL_PIECE_WEIGHT = 1,
  APP_REFERENCE_PIECE_WEIGHT = 2,
};

// Piece counting's settings (user data 61104, 264 bytes); the target is in pieces.
struct APP_PieceCountingData_ST {
  APP_GeneralSetting_ST general;
  APP_TargetTolerancesData_ST targetTolerance;
  uint8_t reserved224[4];
  APP_CountingReferenceInfo_ST reference;
  uint8_t reserved260[4];
};
static_assert(sizeof(APP_PieceCountingData_ST) == 264 && offsetof(APP_PieceCountingData_ST, targetTolerance) == 152 &&
              offsetof(APP_PieceCountingData_ST, reference) == 228);

// Density's settings (user data 61109, 288 bytes): temperatures in degrees Celsius,
// densities in g/cm3; the first pair belongs to distilled water, the second to any
// other auxiliary liquid.
struct APP_DensityData_ST {
  APP_GeneralSetting_ST general;
  int32_t determinationType;    // 0 solid, else liquid
  int32_t decimalPlaces;        // of the density result
  int32_t auxiliaryLiquidType;  // 1 distilled water
  char auxiliaryLiquidName[92];
  double temperature;
  double auxiliaryLiquidDensity;
  double customTemperature;
  double customAuxiliaryLiquidDensity;
};
static_assert(sizeof(APP_DensityData_ST) == 288 && offsetof(APP_DensityData_ST, determinationType) == 152 &&
              offsetof(APP_DensityData_ST, decimalPlaces) == 156 &&
              offsetof(APP_DensityData_ST, auxiliaryLiquidType) == 160 &&
              offsetof(APP_DensityData_ST, auxiliaryLiquidName) == 164 &&
              offsetof(APP_DensityData_ST, temperature) == 256 &&
              offsetof(APP_DensityData_ST, auxiliaryLiquidDensity) == 264 &&
              offsetof(APP_DensityData_ST, customTemperature) == 272 &&
              offsetof(APP_DensityData_ST, customAuxiliaryLiquidDensity) == 280);

enum APP_DynamicWeighingStartMode_E : int32_t {
  APP_DYNAMIC_START_MANUAL = 0,
  APP_DYNAMIC_START_AUTOMATIC = 1,  // 3 seconds after a sample is placed
};

// Dynamic weighing's settings (user data 61107, 164 bytes).
struct APP_DynamicWeighingData_ST {
  APP_GeneralSetting_ST general;
  uint16_t measureDuration;  // seconds
  uint8_t reserved154[2];
  int32_t startMode;  // APP_DynamicWeighingStartMode_E
  uint8_t sampleTare;
  uint8_t reserved161[3];
};
static_assert(sizeof(APP_DynamicWeighingData_ST) == 164 &&
              offsetof(APP_DynamicWeighingData_ST, measureDuration) == 152 &&
              offsetof(APP_DynamicWeighingData_ST, startMode) == 156 &&
              offsetof(APP_DynamicWeighingData_ST, sampleTare) == 160);

// The decimal places of a percentage difference.
enum APP_ApplDecimalPlaces_E : int32_t {
  APP_DECIMAL_PLACES_0 = 0,
  APP_DECIMAL_PLACES_1 = 1,
  APP_DECIMAL_PLACES_2 = 2,
  APP_DECIMAL_PLACES_3 = 3,
  APP_DECIMAL_PLACES_4 = 4,
  APP_DECIMAL_PLACES_5 = 5,
};

// Back weighing's settings (user data 61111, 164 bytes).
struct APP_BackWeighingData_ST {
  APP_GeneralSetting_ST general;
  uint8_t tareContainer;
  uint8_t differenceUnit;  // the set of difference units (APP_BackWeighingDiffUnit_E)
  uint8_t reserved154[2];
  int32_t decimalPlaces;    // APP_ApplDecimalPlaces_E
  int32_t differenceValue;  // APP_BackWeighingDiffValue_E
};
static_assert(sizeof(APP_BackWeighingData_ST) == 164 && offsetof(APP_BackWeighingData_ST, tareContainer) == 152 &&
              offsetof(APP_BackWeighingData_ST, differenceUnit) == 153 &&
              offsetof(APP_BackWeighingData_ST, decimalPlaces) == 156 &&
              offsetof(APP_BackWeighingData_ST, differenceValue) == 160);

enum APP_DifferentialWeighingSequence_E : int32_t {
  APP_DIFFERENTIAL_INITIAL_WEIGHTS_FIRST = 0,
  APP_DIFFERENTIAL_SAMPLE_BY_SAMPLE = 1,
};

// Differential weighing's settings (user data 61112, 172 bytes).
struct APP_DifferentialWeighingData_ST {
  APP_GeneralSetting_ST general;
  uint8_t sampleNumber;
  uint8_t backWeighingNumber;  // per sample, 1 to 3
  uint8_t reserved154[2];
  int32_t weighSequence;  // APP_DifferentialWeighingSequence_E
  uint8_t tareContainer;
  uint8_t spillCorrection;
  uint8_t differenceUnit;  // the set of difference units, as back weighing's
  uint8_t reserved163;
  int32_t decimalPlaces;    // APP_ApplDecimalPlaces_E
  uint8_t differenceValue;  // non-zero: signed
  uint8_t reserved169[3];
};
static_assert(sizeof(APP_DifferentialWeighingData_ST) == 172 &&
              offsetof(APP_DifferentialWeighingData_ST, sampleNumber) == 152 &&
              offsetof(APP_DifferentialWeighingData_ST, backWeighingNumber) == 153 &&
              offsetof(APP_DifferentialWeighingData_ST, weighSequence) == 156 &&
              offsetof(APP_DifferentialWeighingData_ST, tareContainer) == 160 &&
              offsetof(APP_DifferentialWeighingData_ST, spillCorrection) == 161 &&
              offsetof(APP_DifferentialWeighingData_ST, differenceUnit) == 162 &&
              offsetof(APP_DifferentialWeighingData_ST, decimalPlaces) == 164 &&
              offsetof(APP_DifferentialWeighingData_ST, differenceValue) == 168);

// One identification: IDs 2 to 4 are entries 0 to 2, ID 1 (the sample ID) entry 3.
struct APP_AppIdentification_ST {
  char label[101];
  char value[801];
  uint8_t active;
  uint8_t timeStampDefault;
  uint8_t prompt;
  uint8_t type;  // 0 series identification, other values sample identification
};
struct APP_AppIdentificationsData_ST {
  APP_AppIdentification_ST entries[4];
};
static_assert(sizeof(APP_AppIdentificationsData_ST) == 3624);

// A stored sample of weighing, check weighing, piece counting, dynamic weighing and
// totaling: 4864 bytes, the layout of the sample backup (user data 51500).
struct ADP_ApplicationSamples_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  APP_AppIdentificationsData_ST ids;
  char designation[801];
  char displayText[31];
  int32_t resultState;
  uint8_t excluded;
  uint8_t tarePresent;
  char netText[31];
  union {
    uint8_t grossPresent;
    uint8_t netFlag;  // totaling: weighed with a tare, the same flag
  };
  char tareText[31];
  char grossText[31];
  uint8_t infoPresent;
  char infoText[31];
  Utilities::SYS_Clock_ST clock;
  int32_t levelState;
  int32_t levelRestriction;
  int32_t brevoltState;  // minimum weight: 0 off, 1 passed, 2 below
  int32_t toleranceState;
  uint8_t reserved4708[4];
  APP_TargetTolerancesData_ST targetTolerance;
  char differenceToTarget[15];  // signed, "+" in front when positive
  char differenceUnit[15];
  uint8_t reserved4814[2];
  uint16_t referencePieces;  // piece counting: the reference in force at capture
  uint8_t reserved4818[2];
  int32_t referenceSource;  // piece counting: how it was obtained, APP_ReferenceGetWay_E
  uint8_t reserved4824[1];
  char averagePieceWeight[19];  // piece counting: as entered, a decimal text
  uint32_t pieceWeightUnit;     // piece counting: the unit of that text
  int32_t pieceCount;           // piece counting: the net in whole pieces
  uint8_t reserved4852[4];
  double netValue;  // the net in the active unit (totaling: at display resolution)
};
static_assert(
    sizeof(ADP_ApplicationSamples_ST) == 4864 && offsetof(ADP_ApplicationSamples_ST, ids) == 96 &&
    offsetof(ADP_ApplicationSamples_ST, designation) == 3720 &&
    offsetof(ADP_ApplicationSamples_ST, displayText) == 4521 &&
    offsetof(ADP_ApplicationSamples_ST, resultState) == 4552 && offsetof(ADP_ApplicationSamples_ST, excluded) == 4556 &&
    offsetof(ADP_ApplicationSamples_ST, netText) == 4558 && offsetof(ADP_ApplicationSamples_ST, grossPresent) == 4589 &&
    offsetof(ADP_ApplicationSamples_ST, tareText) == 4590 && offsetof(ADP_ApplicationSamples_ST, grossText) == 4621 &&
    offsetof(ADP_ApplicationSamples_ST, infoPresent) == 4652 && offsetof(ADP_ApplicationSamples_ST, clock) == 4684 &&
    offsetof(ADP_ApplicationSamples_ST, levelState) == 4692 &&
    offsetof(ADP_ApplicationSamples_ST, brevoltState) == 4700 &&
    offsetof(ADP_ApplicationSamples_ST, toleranceState) == 4704 &&
    offsetof(ADP_ApplicationSamples_ST, targetTolerance) == 4712 &&
    offsetof(ADP_ApplicationSamples_ST, differenceToTarget) == 4784 &&
    offsetof(ADP_ApplicationSamples_ST, differenceUnit) == 4799 &&
    offsetof(ADP_ApplicationSamples_ST, referencePieces) == 4816 &&
    offsetof(ADP_ApplicationSamples_ST, referenceSource) == 4820 &&
    offsetof(ADP_ApplicationSamples_ST, averagePieceWeight) == 4825 &&
    offsetof(ADP_ApplicationSamples_ST, pieceWeightUnit) == 4844 &&
    offsetof(ADP_ApplicationSamples_ST, pieceCount) == 4848 && offsetof(ADP_ApplicationSamples_ST, netValue) == 4856);

// One density weighing, in air or in liquid (256 bytes), in the byte layout of the
// stored determination.
struct ADP_DensityStep_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  double grams;         // the net in the active unit (A or B)
  char text[31];        // the net value with its unit
  uint8_t tarePresent;  // a tare was active
  char netText[31];     // "D " unstable, "* " preset tare, value, unit
  uint8_t tareTextPresent;
  char tareText[31];
  char grossText[31];             // the gross alone without a tare
  Utilities::SYS_Clock_ST clock;  // capture time
  uint8_t reserved238[2];
  int32_t levelState;
  uint8_t levelHardware;  // levelling-hardware state at capture
  uint8_t reserved245[3];
  int32_t brevoltState;  // smallest net weight: 0 check off, 1 above, 2 below
  uint8_t reserved252[4];
};
static_assert(sizeof(ADP_DensityStep_ST) == 256 && offsetof(ADP_DensityStep_ST, grams) == 96 &&
              offsetof(ADP_DensityStep_ST, text) == 104 && offsetof(ADP_DensityStep_ST, tarePresent) == 135 &&
              offsetof(ADP_DensityStep_ST, netText) == 136 && offsetof(ADP_DensityStep_ST, tareTextPresent) == 167 &&
              offsetof(ADP_DensityStep_ST, tareText) == 168 && offsetof(ADP_DensityStep_ST, grossText) == 199 &&
              offsetof(ADP_DensityStep_ST, clock) == 230 && offsetof(ADP_DensityStep_ST, levelState) == 240 &&
              offsetof(ADP_DensityStep_ST, levelHardware) == 244 && offsetof(ADP_DensityStep_ST, brevoltState) == 248);

// One density determination (5208 bytes): stored as an element of the series and
// published.
struct ADP_DensitySamples_ST {
  APP_AppIdentificationsData_ST ids;
  char sampleId[801];
  char densityCopy[31];
  int32_t resultState;  // 0 OK, 1 not OK
  uint8_t excluded;     // from the statistics
  uint8_t reserved4461;
  Utilities::SYS_Clock_ST clock;  // time of the result
  uint8_t reserved4470[2];
  ADP_DensityStep_ST inAir;
  ADP_DensityStep_ST inLiquid;
  double densityValue;  // g/cm3, rounded to the density decimals
  char density[30];     // value and "g/cm3"
  char volume[30];      // value and "cm3"
  char liquidName[92];
  char temperature[20];
  char liquidDensity[40];
  uint8_t reserved5204[4];
};
static_assert(sizeof(ADP_DensitySamples_ST) == 5208 && offsetof(ADP_DensitySamples_ST, sampleId) == 3624 &&
              offsetof(ADP_DensitySamples_ST, densityCopy) == 4425 &&
              offsetof(ADP_DensitySamples_ST, resultState) == 4456 &&
              offsetof(ADP_DensitySamples_ST, excluded) == 4460 && offsetof(ADP_DensitySamples_ST, clock) == 4462 &&
              offsetof(ADP_DensitySamples_ST, inAir) == 4472 && offsetof(ADP_DensitySamples_ST, inLiquid) == 4728 &&
              offsetof(ADP_DensitySamples_ST, densityValue) == 4984 &&
              offsetof(ADP_DensitySamples_ST, density) == 4992 && offsetof(ADP_DensitySamples_ST, volume) == 5022 &&
              offsetof(ADP_DensitySamples_ST, liquidName) == 5052 &&
              offsetof(ADP_DensitySamples_ST, temperature) == 5144 &&
              offsetof(ADP_DensitySamples_ST, liquidDensity) == 5164);

// One back-weighing or differential-weighing step (168 bytes), stored in user data.
struct ADP_BackWeighingStep_ST {
  uint8_t done;         // the step holds a captured weight
  int32_t resultState;  // 0 OK, 1 not OK
  Utilities::WP_WEIGHT_tWeight weight;
  double value;   // in the active display unit, rounded
  char text[31];  // "D " unstable, "* " preset tare, value, blank, unit
  uint8_t reserved143;
  Utilities::SYS_Clock_ST clock;
  int32_t levelState;   // 2 level confirmed, 1 no check required, 0 out of level
  uint8_t levelOption;  // byte 0 of the levelling option at capture
  uint8_t reserved157[3];
  int32_t brevoltState;  // smallest net weight: 0 off, 1 above, 2 below
  uint8_t reserved164[4];
};
static_assert(sizeof(ADP_BackWeighingStep_ST) == 168 && offsetof(ADP_BackWeighingStep_ST, resultState) == 4 &&
              offsetof(ADP_BackWeighingStep_ST, weight) == 8 && offsetof(ADP_BackWeighingStep_ST, value) == 104 &&
              offsetof(ADP_BackWeighingStep_ST, text) == 112 && offsetof(ADP_BackWeighingStep_ST, clock) == 144 &&
              offsetof(ADP_BackWeighingStep_ST, levelState) == 152 &&
              offsetof(ADP_BackWeighingStep_ST, levelOption) == 156 &&
              offsetof(ADP_BackWeighingStep_ST, brevoltState) == 160);

// One difference form of a back-weighing sample: valid, then its text.
struct ADP_BackWeighingPercent_ST {
  uint8_t valid;
  char text[31];
};

// One back-weighing sample (5128 bytes): the sample being measured, each element of the
// series (user data 51506) and the paused sample (51530).
struct ADP_BackWeighingSamples_ST {
  APP_AppIdentificationsData_ST ids;
  char designation[801];    // the default sample text, zero when there is none
  char differenceText[31];  // "---" when no difference was computed
  int32_t resultState;      // 1 when the initial or the final weight is not OK
  uint8_t excluded;         // from the statistics
  uint8_t reserved4461[11];
  ADP_BackWeighingStep_ST initialWeight;
  ADP_BackWeighingStep_ST finalWeight;
  uint8_t tareValid;
  uint8_t tarePreset;
  uint8_t reserved4810[6];
  Utilities::WP_WEIGHT_tWeight tareWeight;  // at the moment of taring
  double tareValue;                         // active unit
  char tareText[31];
  uint8_t differenceValid;
  double difference;         // rounded to its decimals
  uint16_t differenceRange;  // 1 when both weights lie in a non-zero range
  char differenceValueText[31];
  ADP_BackWeighingPercent_ST percent;
  ADP_BackWeighingPercent_ST absolutePercent;
  ADP_BackWeighingPercent_ST atroMoisture;
  ADP_BackWeighingPercent_ST atroDry;
  uint8_t reserved5121[7];
};
static_assert(sizeof(ADP_BackWeighingSamples_ST) == 5128 && offsetof(ADP_BackWeighingSamples_ST, designation) == 3624 &&
              offsetof(ADP_BackWeighingSamples_ST, differenceText) == 4425 &&
              offsetof(ADP_BackWeighingSamples_ST, resultState) == 4456 &&
              offsetof(ADP_BackWeighingSamples_ST, excluded) == 4460 &&
              offsetof(ADP_BackWeighingSamples_ST, initialWeight) == 4472 &&
              offsetof(ADP_BackWeighingSamples_ST, finalWeight) == 4640 &&
              offsetof(ADP_BackWeighingSamples_ST, tareValid) == 4808 &&
              offsetof(ADP_BackWeighingSamples_ST, tarePreset) == 4809 &&
              offsetof(ADP_BackWeighingSamples_ST, tareWeight) == 4816 &&
              offsetof(ADP_BackWeighingSamples_ST, tareValue) == 4912 &&
              offsetof(ADP_BackWeighingSamples_ST, tareText) == 4920 &&
              offsetof(ADP_BackWeighingSamples_ST, differenceValid) == 4951 &&
              offsetof(ADP_BackWeighingSamples_ST, difference) == 4952 &&
              offsetof(ADP_BackWeighingSamples_ST, differenceRange) == 4960 &&
              offsetof(ADP_BackWeighingSamples_ST, differenceValueText) == 4962 &&
              offsetof(ADP_BackWeighingSamples_ST, percent) == 4993 &&
              offsetof(ADP_BackWeighingSamples_ST, absolutePercent) == 5025 &&
              offsetof(ADP_BackWeighingSamples_ST, atroMoisture) == 5057 &&
              offsetof(ADP_BackWeighingSamples_ST, atroDry) == 5089);

// One final weighing of a differential-weighing sample (352 bytes): the step, then the
// difference to the initial weight in weight and in the percentage forms selected when
// it was weighed (each a presence byte and its text: the number, a blank and the unit,
// "%" for the percentages, "--- %" for a zero reference).
struct ADP_DifferentialFinal_ST {
  ADP_BackWeighingStep_ST step;
  uint8_t differenceComputed;
  uint8_t reserved169[7];
  double differenceValue;    // rounded to the decimals of both weights' ranges
  uint16_t differenceRange;  // 1 when both weights lie in a non-zero range
  char difference[31];
  uint8_t differencePercentPresent;
  char differencePercent[31];
  uint8_t absolutePercentPresent;
  char absolutePercent[31];
  uint8_t atroMoisturePresent;
  char atroMoisture[31];
  uint8_t atroDryPresent;
  char atroDry[31];
  uint8_t reserved345[7];
};
static_assert(sizeof(ADP_DifferentialFinal_ST) == 352 &&
              offsetof(ADP_DifferentialFinal_ST, differenceComputed) == 168 &&
              offsetof(ADP_DifferentialFinal_ST, differenceValue) == 176 &&
              offsetof(ADP_DifferentialFinal_ST, differenceRange) == 184 &&
              offsetof(ADP_DifferentialFinal_ST, difference) == 186 &&
              offsetof(ADP_DifferentialFinal_ST, differencePercentPresent) == 217 &&
              offsetof(ADP_DifferentialFinal_ST, differencePercent) == 218 &&
              offsetof(ADP_DifferentialFinal_ST, absolutePercentPresent) == 249 &&
              offsetof(ADP_DifferentialFinal_ST, absolutePercent) == 250 &&
              offsetof(ADP_DifferentialFinal_ST, atroMoisturePresent) == 281 &&
              offsetof(ADP_DifferentialFinal_ST, atroMoisture) == 282 &&
              offsetof(ADP_DifferentialFinal_ST, atroDryPresent) == 313 &&
              offsetof(ADP_DifferentialFinal_ST, atroDry) == 314);

// A sample of a differential-weighing series (5936 bytes): the application's list entry,
// stored as element (number - 1) of user data 51508 after every step, and published with
// the series result.
struct ADP_DifferentialWeighingSample_ST {
  int32_t state;       // APP_DifferentialWeighingSampleState_E
  uint16_t number;     // from 1
  uint8_t finalCount;  // back-weighings of this sample, 1 to 3
  uint8_t round;       // the current back-weighing round, 1 to 3
  APP_AppIdentificationsData_ST ids;
  char sampleId[801];       // the sample ID shown for the sample
  char lastWeightText[31];  // the tare, the initial or the latest final weight; "---" for none
  int32_t resultState;      // 1 when the initial or the latest final weight is not OK
  uint8_t excluded;         // the latest difference is not in the statistic
  uint8_t reserved4469;
  Utilities::SYS_Clock_ST changed;  // time of the last change
  uint8_t reserved4478[2];
  ADP_BackWeighingStep_ST initial;
  uint8_t containerTare;  // a tare container weight is stored
  uint8_t presetTare;     // the sample uses a preset tare
  uint8_t reserved4650[6];
  Utilities::WP_WEIGHT_tWeight containerTareWeight;
  double tareValue;  // application unit
  char tareText[31];
  uint8_t reserved4791;
  int32_t progress;  // 0 tare pending, 1 initial weight pending or taken, k + 1 round k taken
  uint8_t reserved4796[4];
  double statisticDifference;  // the difference that is in the statistic
  uint16_t statisticRange;
  char differenceText[31];  // the latest difference; "---" for none
  char finalText[31];       // the latest final weight; "---" for none
  ADP_DifferentialFinal_ST finals[3];
  uint8_t stepCompleted;  // the last operator step was taken: delete last value may undo it
  uint8_t reserved5929[3];
  int32_t spillCorrection;  // 2 not applied, 1 applied, 0 failed
};
static_assert(sizeof(ADP_DifferentialWeighingSample_ST) == 5936 &&
              offsetof(ADP_DifferentialWeighingSample_ST, number) == 4 &&
              offsetof(ADP_DifferentialWeighingSample_ST, finalCount) == 6 &&
              offsetof(ADP_DifferentialWeighingSample_ST, round) == 7 &&
              offsetof(ADP_DifferentialWeighingSample_ST, ids) == 8 &&
              offsetof(ADP_DifferentialWeighingSample_ST, sampleId) == 3632 &&
              offsetof(ADP_DifferentialWeighingSample_ST, lastWeightText) == 4433 &&
              offsetof(ADP_DifferentialWeighingSample_ST, resultState) == 4464 &&
              offsetof(ADP_DifferentialWeighingSample_ST, excluded) == 4468 &&
              offsetof(ADP_DifferentialWeighingSample_ST, changed) == 4470 &&
              offsetof(ADP_DifferentialWeighingSample_ST, initial) == 4480 &&
              offsetof(ADP_DifferentialWeighingSample_ST, containerTare) == 4648 &&
              offsetof(ADP_DifferentialWeighingSample_ST, presetTare) == 4649 &&
              offsetof(ADP_DifferentialWeighingSample_ST, containerTareWeight) == 4656 &&
              offsetof(ADP_DifferentialWeighingSample_ST, tareValue) == 4752 &&
              offsetof(ADP_DifferentialWeighingSample_ST, tareText) == 4760 &&
              offsetof(ADP_DifferentialWeighingSample_ST, progress) == 4792 &&
              offsetof(ADP_DifferentialWeighingSample_ST, statisticDifference) == 4800 &&
              offsetof(ADP_DifferentialWeighingSample_ST, statisticRange) == 4808 &&
              offsetof(ADP_DifferentialWeighingSample_ST, differenceText) == 4810 &&
              offsetof(ADP_DifferentialWeighingSample_ST, finalText) == 4841 &&
              offsetof(ADP_DifferentialWeighingSample_ST, finals) == 4872 &&
              offsetof(ADP_DifferentialWeighingSample_ST, stepCompleted) == 5928 &&
              offsetof(ADP_DifferentialWeighingSample_ST, spillCorrection) == 5932);

// A stored formulation component; the values are in the active unit of selection 1.
struct ADP_FormulationSamples_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  int32_t kind;  // 0 net, 1 gross, 2 fill-up, 3 tare entry, other values none
  uint16_t number;
  uint8_t fillUpNet;
  double net;
  double tare;
  char tareText[32];
  double gross;
  APP_AppIdentificationsData_ST ids;
  int32_t resultState;
  Utilities::SYS_Clock_ST clock;
  int32_t levelState;
  int32_t smallestNetState;
  uint8_t netValid;  // the stored sample's valid bytes of its net, tare and gross values
  uint8_t tareValid;
  uint8_t grossValid;
  int32_t brevoltState;  // 1 passed, 2 failed, others not applicable
  char grossText[32];    // as the application wrote it, like tareText (neither is read back from the store)
  // The texts the result screens show, as the stored entry holds them.
  char sampleId[801];
  char displayText[31];  // the net, gross or tare text the entry is listed with
  char netText[31];
  uint8_t levelControl;  // levelling hardware state at capture: out of level counts
};

}  // namespace BalanceBusiness
