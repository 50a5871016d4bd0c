// The factory defaults of the settings items 61100 to 61117. What the weighing module
// gives (its definition unit, readability, decimal places and capacity) is read when a
// default is built; everything else is a fixed choice that every settings screen
// accepts as it stands: switches off, counts and limits inside the screens' ranges.

#include "balance/applications/APP_SettingsDefaults.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataDefaults.h"
#include "balance/utils/UTL_Utilities.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/APP_SettingsDefaults";
constexpr uint32_t kGram = 0;
constexpr uint32_t kPieces = 26;
constexpr uint32_t kPercent = 27;
constexpr uint8_t kNoTestWeight = 10;
// The water temperature a new balance starts from.
constexpr double kWaterTemperature = 20.0;
constexpr int kMostDensityDecimals = 5;

// What the module gives, read once per default.
struct Module {
  uint32_t unit{kGram};  // the definition unit as a business unit
  double d{0};           // the base resolution in grams
  int32_t decimals{0};   // of the definition unit
  double capacity{0};    // upper limit of weighing range 0, grams
};

Module ReadModule() {
  Module m;
  uint32_t business = kGram;
  if (ADP_WeighingParameter_I::ToBusinessUnit(PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit(), business))
    m.unit = business;
  m.d = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  m.decimals = std::max<int32_t>(0, ADP_SystemParameter_I::GetBalanceDecimalPlaces());
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(m.capacity, 0);
  return m;
}

template <size_t N>
void Text(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

template <typename T>
T& Record(BALTypes* value) {
  static_assert(sizeof(T) <= BALTypes::kSize);
  return *reinterpret_cast<T*>(value->bytes);
}

// The part every settings record begins with: the first weighing profile, the module's
// unit as main and info unit (the info unit off), stable capture, no automation, no
// series. The entries that hold a typed value are marked as not entered.
void General(APP_GeneralSetting_ST& g, uint32_t mainUnit, const Module& m) {
  g.weighingProfileIndex = 0;
  g.mainUnit = mainUnit;
  g.secondaryUnit = m.unit;
  g.captureMode = 0;
  g.automaticZeroEmpty = 1;
  g.automaticZeroUnit = m.unit;
}

void NoTargetTolerances(APP_TargetTolerancesData_ST& tt) {
  tt = APP_TargetTolerancesData_ST{};
  tt.targetCompanion = 1;
  tt.toleranceSymmetricCompanion = 1;
  tt.toleranceUpperCompanion = 1;
  tt.toleranceLowCompanion = 1;
}

// The catalogue's own values: a routine test finds the factory weight of its size.
std::string SeriesText(double limit) { return std::to_string(SYS_UserDataDefaults::SeriesValue(limit)); }

// A test point in grams with the catalogue's weight class (0, own), no weight chosen yet,
// limits in percent of the test weight: control 0.1 %, warning 0.05 %.
void TestPoint(CFG_TestPoint_Param_ST& p, double limit) {
  p = CFG_TestPoint_Param_ST{};
  Text(p.nominal, SeriesText(limit));
  p.nominalUnit = kGram;
  p.weightClass = 0;
  p.testWeightIndex = kNoTestWeight;
  p.warningLimitOn = 1;
  Text(p.warningLimit, "0.050");
  Text(p.controlLimit, "0.100");
  p.limitUnit = kPercent;
}

// Not planned; when planning is switched on it starts from a daily test at 8:00 with a
// notice an hour before and every weekday allowed.
void Schedule(CFG_Schedule_Frequence_Setting_ST& s) {
  s = CFG_Schedule_Frequence_Setting_ST{};
  s.planned = 0;
  s.frequency = SCHEDULING_FREQUENCY_DAILY;
  s.startTime.hour = 8;
  s.preferredDay = WEEKDAY_TYPE_NONE;
  s.occurrence = WEEKDAY_OCCURRENCE_FIRST;
  s.weekdays = 0x7F;
  s.reminderHours = 1;
  s.interval = 1;
}

void FailureHandling(CFG_TestFailureHandling_ST& f) {
  f.on = 0;
  f.times = 1;
}

// Logged when the default target is built from new parameters, not at every read.
void LogTarget(double target) {
  static std::atomic<double> logged{-1.0};
  if (logged.exchange(target) == target) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Default target weight(1000d) = %f", target);
}

void CheckWeighing(BALTypes* value, const Module& m) {
  auto& r = Record<APP_CheckWeighingData_ST>(value);
  General(r.general, m.unit, m);
  NoTargetTolerances(r.targetTolerance);
  r.targetTolerance.targetWeightOn = true;
  r.targetTolerance.targetCompanion = 0;
  r.targetTolerance.targetWeight = 1000.0 * m.d;
  LogTarget(r.targetTolerance.targetWeight);
  r.thresholdOn = 0;
  r.thresholdEmpty = 1;
  r.threshold = 0;
}

void BasicWeighing(BALTypes* value, const Module& m) {
  auto& r = Record<APP_BasicWeighingData_ST>(value);
  General(r.general, m.unit, m);
  NoTargetTolerances(r.targetTolerance);
  r.publishInterval = 1;
}

void PieceCounting(BALTypes* value, const Module& m) {
  auto& r = Record<APP_PieceCountingData_ST>(value);
  General(r.general, kPieces, m);
  NoTargetTolerances(r.targetTolerance);
  r.reference.pieces = 10;
  r.reference.referenceMode = APP_REFERENCE_BY_COUNTING;
  r.reference.pieceWeightEmpty = 1;
  r.reference.unit = m.unit;
}

void DynamicWeighing(BALTypes* value, const Module& m) {
  auto& r = Record<APP_DynamicWeighingData_ST>(value);
  General(r.general, m.unit, m);
  r.measureDuration = 10;
  r.startMode = APP_DYNAMIC_START_MANUAL;
  r.sampleTare = 0;
}

void Density(BALTypes* value, const Module& m) {
  auto& r = Record<APP_DensityData_ST>(value);
  General(r.general, m.unit, m);
  r.determinationType = 0;
  // The settings offer 1 to the balance's decimal places (0 only on a balance without any).
  r.decimalPlaces = std::min(m.decimals, kMostDensityDecimals);
  r.auxiliaryLiquidType = 1;
  r.temperature = kWaterTemperature;
  r.auxiliaryLiquidDensity = UTL_Utilities_C::getWaterDensityValue(kWaterTemperature);
  r.customTemperature = kWaterTemperature;
  r.customAuxiliaryLiquidDensity = 1.0;
}

void BackWeighing(BALTypes* value, const Module& m) {
  auto& r = Record<APP_BackWeighingData_ST>(value);
  General(r.general, m.unit, m);
  r.tareContainer = 0;
  r.differenceUnit = 0x01;  // the weight alone
  r.decimalPlaces = APP_DECIMAL_PLACES_2;
  r.differenceValue = 2;  // signed, as the settings screen counts it
}

void DifferentialWeighing(BALTypes* value, const Module& m) {
  auto& r = Record<APP_DifferentialWeighingData_ST>(value);
  General(r.general, m.unit, m);
  r.sampleNumber = 10;
  r.backWeighingNumber = 1;
  r.weighSequence = APP_DIFFERENTIAL_INITIAL_WEIGHTS_FIRST;
  r.tareContainer = 0;
  r.spillCorrection = 0;
  r.differenceUnit = 0x01;
  r.decimalPlaces = APP_DECIMAL_PLACES_2;
  r.differenceValue = 1;  // signed
}

// The three routine tests take the catalogue's three factory weights: the sensitivity
// test the largest (up to the capacity) and, at its second point, the smallest (a
// twentieth of it); the eccentricity test the middle one (a third); the repeatability
// test the smallest.
void SensitivityTest(BALTypes* value, const Module& m) {
  auto& r = Record<CFG_SensitivityTest_Setting_ST>(value);
  General(r.general, m.unit, m);
  TestPoint(r.testPoint1, m.capacity);
  r.testPoint2On = 0;
  TestPoint(r.testPoint2, m.capacity * 0.05);
  FailureHandling(r.failureHandling);
  r.tareContainerOn = 0;
  Schedule(r.schedule);
}

void EccentricityTest(BALTypes* value, const Module& m) {
  auto& r = Record<CFG_EccentricityTest_Setting_ST>(value);
  General(r.general, m.unit, m);
  TestPoint(r.testPoint, m.capacity / 3.0);
  FailureHandling(r.failureHandling);
  Schedule(r.schedule);
}

void RepeatabilityTest(BALTypes* value, const Module& m) {
  auto& r = Record<CFG_RepeatabilityTest_Setting_ST>(value);
  General(r.general, m.unit, m);
  r.numberOfRepetitions = 10;
  r.tareContainerOn = 0;
  TestPoint(r.testPoint, m.capacity * 0.05);
  FailureHandling(r.failureHandling);
  Schedule(r.schedule);
}

// No test before or after the adjustment and no automatic adjustment; the limits in
// percent are ready for when the tests are switched on.
void InternalAdjustment(BALTypes* value, const Module& m) {
  auto& r = Record<CFG_InternalAdjustment_Setting_ST>(value);
  General(r.general, m.unit, m);
  r.asFoundOn = 0;
  r.asLeftOn = 0;
  r.controlLimitOn = 1;
  r.warningLimitOn = 0;
  Text(r.warningLimit, "0.050");
  Text(r.controlLimit, "0.100");
  r.errorManagementOn = 0;
  r.automaticAdjustment = CFG_Automatic_Adjustment_Setting_ST{};
  r.automaticAdjustment.weekdays = 0x7F;
}

// No weight chosen yet: the first adjustment takes the lightest suitable catalogue
// weight and keeps it here. The nominal weight is the catalogue's largest factory weight.
void ExternalAdjustment(BALTypes* value, const Module& m) {
  auto& r = Record<CFG_ExternalAdjustment_Setting_ST>(value);
  General(r.general, m.unit, m);
  r.selectedTestWeightIndex = kNoTestWeight;
  Text(r.nominalWeight, SeriesText(m.capacity));
  r.nominalUnit = kGram;
}

bool Filler(uint16_t id, BALTypes* value) { return APP_SettingsDefaults::Fill(id, value); }

constexpr uint16_t kItems[] = {61100, 61102, 61103, 61104, 61107, 61108, 61109,
                               61111, 61112, 61113, 61114, 61115, 61116, 61117};
}  // namespace

void APP_SettingsDefaults::Install() {
  for (const uint16_t id : kItems) SYS_UserDataDefaults::SetSettingsDefault(id, Filler);
}

bool APP_SettingsDefaults::Fill(uint16_t id, BALTypes* value) {
  if (value == nullptr) return false;
  if (std::find(std::begin(kItems), std::end(kItems), id) == std::end(kItems)) return false;
  std::memset(value->bytes, 0, sizeof value->bytes);
  const Module m = ReadModule();
  switch (id) {
    case 61100:
      CheckWeighing(value, m);
      break;
    case 61102:
      BasicWeighing(value, m);
      break;
    case 61104:
      PieceCounting(value, m);
      break;
    case 61107:
      DynamicWeighing(value, m);
      break;
    case 61109:
      Density(value, m);
      break;
    case 61111:
      BackWeighing(value, m);
      break;
    case 61112:
      DifferentialWeighing(value, m);
      break;
    case 61113:
      SensitivityTest(value, m);
      break;
    case 61114:
      EccentricityTest(value, m);
      break;
    case 61115:
      RepeatabilityTest(value, m);
      break;
    case 61116:
      InternalAdjustment(value, m);
      break;
    case 61117:
      ExternalAdjustment(value, m);
      break;
    default:  // totaling and formulation keep only the general part
      General(Record<APP_GeneralSetting_ST>(value), m.unit, m);
      break;
  }
  return true;
}

}  // namespace BalanceBusiness
