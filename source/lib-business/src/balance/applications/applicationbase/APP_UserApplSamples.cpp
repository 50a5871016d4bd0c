// What the application base makes of a sample: its quality rating, the sample record
// an application keeps for its series, the publish record of one sample, and whether
// a sample may be published without the operator.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Format.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/applicationbase/APP_UserApplSamples";
constexpr const char* kNotReal = "not real appplication, m_generalSetting or m_targetToleranceSetting  is nullptr";
constexpr uint32_t kPieces = 26;
constexpr uint32_t kBelowMinimum = 6;
// The longest text a 31-byte field can hold, with one byte left for the terminator.
constexpr size_t kTextMax = 30;

void Warn(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "%s", text);
}

// Text beyond N - 1 characters is cut silently. Clearing the field first supplies the terminator,
// which strncpy leaves out when the text reaches its limit, and removes the rest of a longer
// former text.
template <size_t N>
void Copy(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// The value of one part of the record (0 tare, 1 net, 2 gross) in a business unit.
Utilities::WP_WEIGHT_tRoundedWeight InUnit(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit, uint32_t part) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, part);
  return rounded;
}

std::string Display(const Utilities::WP_WEIGHT_tRoundedWeight& rounded) {
  char text[32] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, text, sizeof text, false);
  return text;
}

// Empty when the unit has no platform counterpart or the platform has no text for it. Callers that
// join value and unit then end in a bare space.
std::string UnitText(uint32_t unit) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return {};
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? text : "";
}

// A text into a 31-byte field, or a FAIL line when it would not fit.
bool Put31(char (&field)[31], const std::string& text, const char* function, int line) {
  // 30 characters pass, 31 are refused. A refusal leaves the field as it was, because nothing is
  // written before this check.
  if (text.size() > kTextMax) {
    Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL,
                                 "fun: %s, line: %d, string is too long, cTemp: %s", function, line, text.c_str());
    return false;
  }
  Copy(field, text.c_str());
  return true;
}
}  // namespace

// Reads the level now and leaves the rating to WeighingResultState. That method takes an Entry on
// the same object again, so Entry has to stay nestable.
uint32_t APP_UserApplBase_C::getWeighingResultState(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  return WeighingResultState(weight, CheckLevelingState() == APP_LevelingStatus_Level);
}

// Returns 0 when each check passes and 1 at the first one that fails, so a caller cannot tell
// which one it was. Missing general settings count as a failure too.
uint32_t APP_UserApplBase_C::WeighingResultState(const Utilities::WP_WEIGHT_tWeight& weight, bool level) {
  Entry entry(*this);
  if (m_generalSetting == nullptr) {
    Warn(__LINE__, kNotReal);
    return 1;
  }
  auto* manager = APP_ApplicationManager_C::Instance();
  // A failed last adjustment spoils the rating only while an adjustment strategy is in use.
  if (!manager->isLastAdjustmentSuccess() && !manager->isAdjustmentStrategyNone()) return 1;
  if (!level && IsLevelingRestricted()) return 1;
  if (m_targetToleranceSetting != nullptr && m_targetToleranceSetting->targetWeightOn) {
    // The check works on a copy, so the stored settings cannot change through this argument.
    APP_TargetTolerancesData_ST tt = *m_targetToleranceSetting;
    double diff = 0;
    const uint32_t state = checkTargetToleranceIsOk(weight, tt, diff);
    // Accepts the tolerance states from AT_TARGET to WITHIN inclusive. This relies on the enum
    // order: a new state placed between the two would count as a pass.
    if (state < APP_TOLERANCE_AT_TARGET || state > APP_TOLERANCE_WITHIN) return 1;
  }
  if (!manager->isRoutineTestAllPass() || !manager->isRoutineTestNoDue()) return 1;
  // Status 6 lowers the rating only while the minimum weight check is on; otherwise it is ignored
  // here.
  if (m_minWeightOn && weight.status == kBelowMinimum) return 1;
  return 0;
}

// Needs active communication and at least one enabled output channel before it looks at the weight
// itself.
bool APP_UserApplBase_C::isAutomaticPublishEnable(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!BalanceInterface::IMP_SettingAccess_C::Instance()->IsCommunicationActive()) return false;
  auto* store = UTL_DataOwner_C::Instance();
  const bool channel = store->isPublishPrinterEnable() || store->isPublishTxtFileEnable() ||
                       store->isPublishCsvFileEnable() || store->isPublishXmlFileEnable() ||
                       store->isPublishPdfFileEnable() || store->isPublishCmdHostEnable() ||
                       store->isPublishDropToCursorEnable() || store->isPublishQtvEnable();
  if (!channel) return false;
  // Statuses 1 to 4 block automatic publishing. Status 6, below the minimum weight, does not: such
  // a sample may still go out, with its state in the record.
  if (weight.status >= 1 && weight.status <= 4) return false;
  // A negative net weight is held back on an approved system only.
  return !(ADP_SystemParameter_I::IsApproved() && weight.netWeight < 0);
}

// Writes the signed deviation from the target into 15 bytes, so at most 14 characters. On failure
// it returns false and leaves the text untouched. It works without target settings as well, taking
// the target as 0.
bool APP_UserApplBase_C::FormatTargetDifference(const Utilities::WP_WEIGHT_tWeight& weight, double diff, uint32_t unit,
                                                char (&text)[15], const char* function) {
  char number[32] = {};
  if (unit == kPieces) {
    (void)Utilities::UTL_FORMAT_Double(number, 0, sizeof number, diff);
  } else {
    const double target = m_targetToleranceSetting != nullptr ? m_targetToleranceSetting->targetWeight : 0;
    // Range 1 is used only when the target lies in range 1 and the net weight is not in range 0;
    // otherwise the difference is written for range 0.
    const uint16_t range = getWeightRange(target, 0) == 1 && weight.netRange != 0 ? 1 : 0;
    (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(diff, number, unit, 16, range);
  }
  std::string result = number;
  // The plus sign needs a place of its own. A positive number of 13 characters becomes 14 and
  // fits, one of 14 would become 15 and fails. A zero or negative number may use the full 14,
  // since a minus is already part of it.
  if (diff > 0 && result.size() <= 13) {
    result = "+" + result;
  } else if (result.size() > 14 || diff > 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "fun: %s, line: %d, string is too long, tempDiffStr: %s", function, __LINE__, number);
    return false;
  }
  Copy(text, result.c_str());
  return true;
}

// Fills the caller's record step by step, so an early return leaves the later fields as the caller
// passed them. Both settings must exist; without them nothing is written.
void APP_UserApplBase_C::SaveOneSampleResult(const Utilities::WP_WEIGHT_tWeight& weight,
                                             ADP_ApplicationSamples_ST& sample) {
  Entry entry(*this);
  if (m_generalSetting == nullptr || m_targetToleranceSetting == nullptr) {
    Warn(__LINE__, kNotReal);
    return;
  }
  sample.weight = weight;
  // The rating takes its own level reading; levelState below is read separately.
  sample.resultState = static_cast<int32_t>(getWeighingResultState(weight));
  // The record's own stability flag: the adapter's check looks at the status only.
  const std::string unstable = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight) ? "" : "D ";
  const std::string preset = weight.tareMode == 2 ? "* " : "";
  uint32_t unit = 0;
  // Without a valid unit no texts can be made. The raw weight and the rating are already stored at
  // this point.
  if (!ActiveBusinessUnit(unit)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 "SaveOneSampleResult", static_cast<int>(unit));
    return;
  }
  const auto net = InUnit(weight, unit, 1);
  // Keeps the net value as converted to the active unit, the same one the net text shows.
  sample.netValue = net.value;
  const std::string unitText = UnitText(unit);
  const auto gross = InUnit(weight, unit, 2);
  std::string grossText = unstable + Display(gross) + " " + unitText;
  // Modes 1 and 2 both mean a tare is set; mode 2 also puts "* " before the net value.
  if (weight.tareMode == 1 || weight.tareMode == 2) {
    std::string tareText = Display(InUnit(weight, unit, 0)) + " " + unitText;
    if (GetApplicationType() == APP_TYPE_PIECE_COUNTING) {
      // A container counts no pieces: its tare, and the gross it makes with the net, are
      // weights, in the settings' info unit (grams when that has no platform unit).
      uint32_t infoUnit = SettingWord(100);
      uint32_t platform = 0;
      if (!ADP_WeighingParameter_I::ToPlatformUnit(infoUnit, platform)) infoUnit = 0;
      Utilities::WP_WEIGHT_tWeight sum = weight;
      // Net and tare are added in unit 0, so both parts share one unit before the sum is converted
      // to the info unit. The sum is a copy, and the sample keeps the weight as measured.
      sum.grossWeight = InUnit(weight, 0, 1).value + InUnit(weight, 0, 0).value;
      tareText = Display(InUnit(weight, infoUnit, 0)) + " " + UnitText(infoUnit);
      grossText = unstable + Display(InUnit(sum, infoUnit, 2)) + " " + UnitText(infoUnit);
    }
    sample.tarePresent = 1;
    sample.grossPresent = 1;
    (void)Put31(sample.netText, unstable + preset + Display(net) + " " + unitText, "SaveOneSampleResult", __LINE__);
    (void)Put31(sample.tareText, tareText, "SaveOneSampleResult", __LINE__);
  } else {
    // Without a tare only the gross text is written. The two flags tell readers not to use the net
    // and tare texts, which are not touched here.
    sample.tarePresent = 0;
    sample.grossPresent = 0;
  }
  (void)Put31(sample.grossText, grossText, "SaveOneSampleResult", __LINE__);
  if (m_infoWeight) {
    const uint32_t infoUnit = SettingWord(100);
    const auto info = InUnit(weight, infoUnit, 1);
    // The info value counts as present only when its text fitted the field.
    if (Put31(sample.infoText, unstable + preset + Display(info) + " " + UnitText(infoUnit), "SaveOneSampleResult",
              __LINE__))
      sample.infoPresent = 1;
  }
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(sample.clock);
  // Checked again after the clock call, before more members are read. On this return the texts and
  // the time are set, but the level, minimum weight and tolerance fields are not.
  if (HaveBeenDestructed()) return;
  sample.levelState = static_cast<int32_t>(CheckLevelingState());
  sample.levelRestriction = IsLevelingRestricted() ? 1 : 0;
  // 0 means the minimum weight check is off, 1 that it is on and met, 2 that the weight is below
  // it.
  sample.brevoltState = !m_minWeightOn ? 0 : (weight.status == kBelowMinimum ? 2 : 1);
  if (m_targetToleranceSetting->targetWeightOn) {
    APP_TargetTolerancesData_ST tt = *m_targetToleranceSetting;
    double diff = 0;
    sample.toleranceState = static_cast<int32_t>(checkTargetToleranceIsOk(weight, tt, diff));
    (void)FormatTargetDifference(weight, diff, unit, sample.differenceToTarget, "SaveOneSampleResult");
    Copy(sample.differenceUnit, unitText.c_str());
  } else {
    sample.toleranceState = APP_TOLERANCE_OFF;
  }
  // Stored even when the target is off, so the sample keeps the settings it was taken with.
  sample.targetTolerance = *m_targetToleranceSetting;
}

// The counterpart of SaveOneSampleResult for applications that need no target settings: only the
// general settings must exist. The function name is passed in so that log lines name the caller.
void APP_UserApplBase_C::SaveSampleWithoutTarget(const Utilities::WP_WEIGHT_tWeight& weight,
                                                 ADP_ApplicationSamples_ST& sample, const char* function) {
  Entry entry(*this);
  if (m_generalSetting == nullptr) {
    Warn(__LINE__, "m_generalSetting should not be nullptr!");
    return;
  }
  sample.weight = weight;
  // The shared rating still checks a target if such settings exist and are on, although the
  // toleranceState stored below is always off.
  sample.resultState = static_cast<int32_t>(getWeighingResultState(weight));
  uint32_t unit = 0;
  if (!ActiveBusinessUnit(unit)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                 function, static_cast<int>(unit));
    return;
  }
  const std::string unstable = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight) ? "" : "D ";
  const std::string preset = weight.tareMode == 2 ? "* " : "";
  const std::string unitText = UnitText(unit);
  const auto net = InUnit(weight, unit, 1);
  sample.netValue = net.value;
  if (weight.tareMode == 1 || weight.tareMode == 2) {
    const auto tare = InUnit(weight, unit, 0);
    // The gross shown is what the net and the tare shown add up to.
    auto gross = net;
    // Adding the rounded values keeps the printed lines consistent. With two decimals, net 10.126
    // and tare 5.126 show as 10.13 and 5.13, so the gross shows 15.26; rounding the true sum
    // 15.252 would show 15.25.
    gross.value = net.value + tare.value;
    sample.tarePresent = 1;
    sample.netFlag = 1;
    (void)Put31(sample.netText, unstable + preset + Display(net) + " " + unitText, function, __LINE__);
    (void)Put31(sample.tareText, Display(tare) + " " + unitText, function, __LINE__);
    (void)Put31(sample.grossText, unstable + Display(gross) + " " + unitText, function, __LINE__);
  } else {
    // As in SaveOneSampleResult, an untared weight gets a gross text only, and the flags mark the
    // other two as unused.
    sample.tarePresent = 0;
    sample.netFlag = 0;
    (void)Put31(sample.grossText, unstable + Display(InUnit(weight, unit, 2)) + " " + unitText, function, __LINE__);
  }
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(sample.clock);
  sample.levelState = static_cast<int32_t>(CheckLevelingState());
  sample.levelRestriction = IsLevelingRestricted() ? 1 : 0;
  sample.brevoltState = !m_minWeightOn ? 0 : (weight.status == kBelowMinimum ? 2 : 1);
  sample.toleranceState = APP_TOLERANCE_OFF;
}

// Copies up to three task identifications into the publish record. The label and the choice of
// entries come from the stored ids, the value from the ids passed in or from the task times.
void APP_UserApplBase_C::FillPublishedTaskIds(PUB_SeriesIdentifications_ST& series,
                                              const APP_AppIdentificationsData_ST& values,
                                              const Utilities::SYS_Clock_ST* taskTimes) {
  Entry entry(*this);
  for (int i = 0; i < 3; ++i) {
    const auto& task = m_storedIds.entries[i];
    auto& item = series.entries[i];
    // Inactive entries and those of another type are skipped, and their items stay as the caller
    // prepared them.
    if (task.active == 0 || task.type != 0) continue;
    item.present = 1;
    Copy(item.description, task.label);
    // A time stamp entry needs the times; when the caller passes null, the entry's stored value is
    // published instead.
    if (task.timeStampDefault != 0 && taskTimes != nullptr) {
      Utilities::SYS_Clock_ST time = taskTimes[i];
      Copy(item.value, FormatTimeStamp(time).c_str());
    } else {
      Copy(item.value, values.entries[i].value);
    }
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "publish value = %s", item.value);
  }
}

void APP_UserApplBase_C::PublishOneSample(const Utilities::WP_WEIGHT_tWeight& weight, PUB_PublishType_E type,
                                          Utilities::SYS_Clock_ST* taskTimes, Utilities::SYS_Clock_ST time) {
  // Created outside the inner block because it must outlive the lock: it is filled under Entry and
  // published after Entry is released.
  auto record = std::make_unique<PUB_FormatUnion>();
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    PUB_SingleSample_ST& s = record->singleSample;
    s.weight = weight;
    static_assert(sizeof s.identifications == sizeof m_publishIds);
    // A raw copy between two types. The assertion above compares only their sizes, so a change to
    // the member order of one must be made in the other too.
    std::memcpy(&s.identifications, &m_publishIds, sizeof m_publishIds);
    s.levelState = CheckLevelingState();
    s.resultState = getWeighingResultState(weight);
    s.timeStamp = time;
    if (m_generalSetting == nullptr) {
      Warn(__LINE__, kNotReal);
      // Leaves the whole method, so nothing is published.
      return;
    }
    if (IsSeriesOn()) FillPublishedTaskIds(s.series, m_publishIds, taskTimes);
    s.minimumWeightState = !m_minWeightOn ? 0 : (weight.status == kBelowMinimum ? 2 : 1);
    // Applications without target and tolerance have no such settings at all.
    if (m_targetToleranceSetting != nullptr && m_targetToleranceSetting->targetWeightOn) {
      APP_TargetTolerancesData_ST tt = *m_targetToleranceSetting;
      double diff = 0;
      s.toleranceState = checkTargetToleranceIsOk(weight, tt, diff);
      uint32_t unit = 0;
      (void)ActiveBusinessUnit(unit);
      (void)FormatTargetDifference(weight, diff, unit, s.deviation, "PublishOneSample");
      Copy(s.deviationUnit, UnitText(unit).c_str());
    } else {
      s.toleranceState = APP_TOLERANCE_OFF;
    }
  }
  // Publishing may call back into the application (PublishFinish): without the lock.
  PUB_PublishManage_C::Instance()->PublishFormatResultData(type, *record);
}

// The array parameter guarantees three times, so the null case of FillPublishedTaskIds cannot
// occur here. The lock is taken in that method.
void APP_UserApplBase_C::FillSeriesIdentifications(PUB_SeriesIdentifications_ST& series,
                                                   const Utilities::SYS_Clock_ST (&taskTimes)[3]) {
  FillPublishedTaskIds(series, m_publishIds, taskTimes);
}

// Without statistics the result is left untouched, sample count included.
void APP_UserApplBase_C::CopyStatisticsTexts(const BALApplicationResult& texts, PUB_ApplicationResultData_ST& r) {
  if (texts.statisticsPresent == 0) return;
  r.sampleCount = texts.statisticsCount;
  // Fields of the same size: copied whole, the last byte a terminator.
  const auto copy = [](char (&to)[31], const char (&from)[31]) {
    std::memcpy(to, from, sizeof to);
    to[sizeof to - 1] = '\0';
  };
  copy(r.statistics.average, texts.mean);
  copy(r.statistics.sum, texts.sum);
  copy(r.statistics.minimum, texts.minimum);
  copy(r.statistics.maximum, texts.maximum);
  copy(r.statistics.range, texts.range);
  copy(r.statistics.deviation, texts.deviation);
  copy(r.statistics.relativeDeviation, texts.relativeDeviation);
}

// Maps an application type to the user data item of its report settings. The numbers have gaps, so
// they cannot be computed from the type; 0 stands for a type without such an item.
uint16_t APP_UserApplBase_C::ReportsItem(APP_ApplicationType_E type) {
  switch (static_cast<uint32_t>(type)) {
    case APP_TYPE_WEIGHING:
      return 61600;
    case APP_TYPE_CHECK_WEIGHING:
      return 61601;
    case APP_TYPE_TOTALING:
      return 61602;
    case APP_TYPE_PIECE_COUNTING:
      return 61603;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61606;
    case APP_TYPE_FORMULATION:
      return 61607;
    case APP_TYPE_DENSITY:
      return 61608;
    case APP_TYPE_BACK_WEIGHING:
      return 61609;
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return 61610;
    case APP_TYPE_INTERNAL_ADJUSTMENT:
      return 61611;
    case APP_TYPE_EXTERNAL_ADJUSTMENT:
      return 61612;
    case APP_TYPE_REPEATABILITY_TEST:
      return 61615;
    case APP_TYPE_SENSITIVITY_TEST:
      return 61617;
    case APP_TYPE_ECCENTRICITY_TEST:
      return 61618;
    default:
      return 0;
  }
}

void APP_UserApplBase_C::AppReportsDataUpdated() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A named variable is needed, because the overload called below takes the id by reference.
  uint16_t id = ReportsItem(GetApplicationType());
  if (id == 0) return;
  AppReportsDataUpdated(id);
}

// Reads the item's current content and passes it on as the new print settings for the same id.
void APP_UserApplBase_C::AppReportsDataUpdated(uint16_t& id) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  APP_ReportsContextualData_ST settings{};
  std::memcpy(settings.bytes, value->bytes, sizeof settings.bytes);
  UTL_DataOwner_C::Instance()->UpdatePrintParam(id, settings);
}

}  // namespace BalanceBusiness
