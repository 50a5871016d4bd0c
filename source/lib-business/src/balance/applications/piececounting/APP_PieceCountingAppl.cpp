#include "balance/applications/piececounting/APP_PieceCountingAppl.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/applications/piececounting/APP_PieceReference.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/piececounting/APP_PieceCountingAppl";
constexpr uint16_t kSettings = 61104;
constexpr uint16_t kIdentifications = 61302;
constexpr uint16_t kReports = 61603;
constexpr uint16_t kProfiles = 60032;
// The series record, the backed-up samples and their partition.
constexpr APP_SeriesStore_ST kSeriesStore{51402, 51502, 13};
// Settings positions.
constexpr size_t kReference = offsetof(APP_PieceCountingData_ST, reference);
// Units: the pieces unit of the business layer and of the platform's custom units.
constexpr uint32_t kPiecesUnit = 26;
constexpr uint32_t kGramUnit = 0;
constexpr const char* kPiecesText = "PCS";

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Units per gram of a business unit, through the adapters' mapping.
bool FactorOf(uint32_t unit, double& perGram) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return false;
  perGram = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
  return true;
}
}  // namespace

APP_PieceCountingAppl_C::APP_PieceCountingAppl_C() : APP_SeriesApplBase_C(kSeriesStore, kSrc) {}

APP_PieceCountingAppl_C::~APP_PieceCountingAppl_C() { PUB_PublishManage_C::Instance()->CancelPublish(); }

APP_SeriesValue_ST APP_PieceCountingAppl_C::SeriesValue(const ADP_ApplicationSamples_ST& sample) {
  return {static_cast<double>(sample.pieceCount), 1, NetGrams(sample.weight)};
}

void APP_PieceCountingAppl_C::LogSampleAppended(const ADP_ApplicationSamples_ST& sample) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "m_resultList.push_back m_SampleCount = %d, pieceNum = %d",
                               static_cast<int>(m_series.Count()), static_cast<int>(sample.pieceCount));
}

// --- state ---------------------------------------------------------------------------------

double APP_PieceCountingAppl_C::GetPieceWeight() {
  Entry entry(*this);
  return m_pieceWeight;
}

int32_t APP_PieceCountingAppl_C::CountPieces(const Utilities::WP_WEIGHT_tWeight& weight) { return NetInPieces(weight); }

void APP_PieceCountingAppl_C::NotifierAppStateChanged() {
  const APP_ApplicationStateData_ST data = LoggedStateRecord();
  SYS_CallRecorder::Record("On_PieceCountingStateChanged", m_state);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_PieceCountingStateChanged(data);
}

// --- life cycle -------------------------------------------------------------------------------

void APP_PieceCountingAppl_C::Init(APP_StartMode_E mode) {
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A series that comes back counts with its reference's unit again.
  if (StartUpSeries({true, true})) SetUpPieceUnit();
}

// --- the piece unit ---------------------------------------------------------------------------

APP_CountingReferenceInfo_ST APP_PieceCountingAppl_C::Reference() const {
  uint8_t bytes[sizeof(APP_CountingReferenceInfo_ST)] = {};
  for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = SettingByte(kReference + i);
  APP_CountingReferenceInfo_ST reference{};
  std::memcpy(&reference, bytes, sizeof reference);
  return reference;
}

void APP_PieceCountingAppl_C::SetUpPieceUnit() {
  if (DefinePieceUnit()) (void)ActivateUnit(1, kPiecesUnit, "ActiveWeighingOption");
}

bool APP_PieceCountingAppl_C::DefinePieceUnit() {
  if (!HasGeneralSetting()) return false;
  const APP_CountingReferenceInfo_ST reference = Reference();
  uint32_t gram = 0;
  int32_t gramDecimals = 0;
  if (ADP_WeighingParameter_I::ToPlatformUnit(kGramUnit, gram))
    gramDecimals = PlatformCore::WP_WeighingUnit_I::GetUnitDP(gram);
  m_pieceWeight = APP_PieceWeight(reference, gramDecimals, ADP_SystemParameter_I::GetD(0), FactorOf);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "piece weight %.9g g, reference %d pieces",
                               m_pieceWeight, static_cast<int>(APP_ReferencePieces(reference)));
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(kPiecesUnit, platform)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "the pieces unit has no platform unit");
    return false;
  }
  // Defined before it is activated: the platform converts with the definition in force.
  Utilities::WP_DATA_tM22 specs{};
  specs.kind = 1;
  specs.rounding = 1;
  specs.factor = 1.0 / m_pieceWeight;
  specs.offset = 0;
  specs.readability = 1;
  std::memcpy(specs.text, kPiecesText, std::strlen(kPiecesText));
  SYS_CallRecorder::Record("SetCustomUnitSpecs", platform);
  if (!PlatformCore::WP_WeighingUnit_I::SetCustomUnitSpecs(platform, &specs))
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "the pieces unit was not defined");
  return true;
}

void APP_PieceCountingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  // The settings may name the pieces unit itself as the application unit, which the
  // base activates: it must be defined by then.
  (void)DefinePieceUnit();
  APP_UserApplBase_C::ActiveWeighingOption();
  KeepStoredProfile();
  SetUpPieceUnit();
}

// --- events ---------------------------------------------------------------------------------

void APP_PieceCountingAppl_C::startCapture(bool manual) {
  Entry entry(*this);
  if (!MayStartSingleCapture(manual)) return;
  m_byKey = manual;
  Event(kEventSampling);
  TakeSample(APP_ApplicationState_E_SingleSampling);
}

// --- taking a sample ---------------------------------------------------------------------------

bool APP_PieceCountingAppl_C::OutOfAcceptanceRange(int32_t pieces) {
  if (!IsSeriesOn() || !StatisticsOn() || !AcceptanceRangeOn()) return false;
  double mean = 0;
  if (!m_series.Statistics().GetAverage(mean)) return pieces == 0;
  return checkStatisticIsOutOfRange(pieces, mean, static_cast<float>(AcceptanceRange() / 100.0), 0);
}

void APP_PieceCountingAppl_C::saveSampleResult(const Utilities::WP_WEIGHT_tWeight& weight) {
  ADP_ApplicationSamples_ST& sample = *m_currentSample;
  SaveOneSampleResult(weight, sample);
  sample.pieceCount = CountPieces(weight);
  const APP_CountingReferenceInfo_ST reference = Reference();
  // The reference record lies over the sample's reference fields: the source over the
  // mode, the text and the unit over theirs.
  static_assert(
      offsetof(ADP_ApplicationSamples_ST, pieceCount) - offsetof(ADP_ApplicationSamples_ST, referencePieces) ==
          sizeof reference &&
      offsetof(ADP_ApplicationSamples_ST, referenceSource) - offsetof(ADP_ApplicationSamples_ST, referencePieces) ==
          offsetof(APP_CountingReferenceInfo_ST, referenceMode));
  std::memcpy(&sample.referencePieces, &reference, sizeof reference);
}

void APP_PieceCountingAppl_C::onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (!BeginSample(weight)) return;
  StampSample();
  const bool series = IsSeriesOn();
  // Its own sample record (the pieces and the reference), stored before the log line.
  if (OutOfAcceptanceRange(CountPieces(weight))) {
    saveSampleResult(weight);
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "out of range");
    SetState(APP_ApplicationState_E_OutOfRange);
    Event(kEventOutOfRange);
    return;
  }
  if (checkIsNeedPrompt(m_series.Count())) {
    if (series) {
      saveSampleResult(weight);
    } else {
      m_keptWeight = weight;
    }
    SetState(APP_ApplicationState_E_Prompt);
    return;
  }
  if (series) {
    saveSampleResult(weight);
    PublishSeriesSample();
  } else {
    m_publishIds = m_nextIds;
    FinishSingle(weight);
  }
}

void APP_PieceCountingAppl_C::FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) {
  AutoIncreaseId();
  resetInputPromptValue();
  Event(kEventSamplingEnd);
  SetState(APP_ApplicationState_E_SinglePublishing);
  PublishOneSample(weight, PUB_TYPE_PIECE_SAMPLE, m_result.taskTimes, Now());
}

void APP_PieceCountingAppl_C::AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "pieceNum = %d",
                               static_cast<int>(sample.pieceCount));
  if (!IsSeriesOn() || !StatisticsOn()) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "isStatisticsRangeOn = %d",
                               AcceptanceRangeOn() ? 1 : 0);
  const bool noSamples = m_series.Statistics().GetSamplesCount() == 0;
  bool take = sample.pieceCount != 0;
  if (AcceptanceRangeOn() && !noSamples) take = !OutOfAcceptanceRange(sample.pieceCount);
  if (take) {
    (void)m_series.Include(sample);
  } else {
    Series::Exclude(sample);
  }
}

void APP_PieceCountingAppl_C::CancelPrompt() {
  if (IsSeriesOn()) {
    if (IsAutomaticMode()) {
      SetState(StatisticsOn() ? APP_ApplicationState_E_AutoWaitUnload : APP_ApplicationState_E_AutoWaitLoad);
    } else {
      SetState(APP_ApplicationState_E_SeriesReady);
    }
  } else {
    SetState(IsAutomaticMode() ? APP_ApplicationState_E_AutoWaitLoad : APP_ApplicationState_E_Ready);
  }
  Event(kEventSamplingEnd);
}

// --- series control ---------------------------------------------------------------------------------

void APP_PieceCountingAppl_C::ResumeSeries() {
  // The full series is told before the settings are checked.
  if (StopWhenFull()) return;
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "On_ResumeSample");
    return;
  }
  ResumeArmed(AutoTareOn());
}

// --- results ------------------------------------------------------------------------------------

std::string APP_PieceCountingAppl_C::Pieces(double value, int decimals) const {
  return APP_FixedText(value, decimals) + " " + kPiecesText;
}

void APP_PieceCountingAppl_C::FillStatisticsTexts(BALApplicationResult& r) {
  // Whole pieces; the mean and the deviation with one decimal.
  const APP_StatisticsFormat_ST format{kPiecesText, 0, nullptr};
  if (m_series.Empty() || !StatisticsOn()) {
    APP_FillStatisticsTexts(UTL_SampleResult_C{}, format, r);
    return;
  }
  APP_FillStatisticsTexts(m_series.Statistics(), format, r);
}

bool APP_PieceCountingAppl_C::getStatisticMinMaxValue(char* lower, char* upper) {
  Entry entry(*this);
  if (!IsSeriesOn() || !StatisticsOn()) return false;
  double limit = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(limit, 0);
  const double cap = limit * PiecesPerGram();
  std::string low;
  std::string high;
  double mean = 0;
  if (m_series.Statistics().GetAverage(mean)) {
    const double g = AcceptanceRange() / 100.0;
    if (mean >= 0) {
      low = Pieces((1 - g) * mean, 1);
      high = Pieces(std::min((1 + g) * mean, cap), 1);
    } else {
      low = Pieces(std::max((1 + g) * mean, -cap), 1);
      high = Pieces((1 - g) * mean, 1);
    }
  } else {
    low = std::string("1.0 ") + kPiecesText;
    high = Pieces(cap, 1);
  }
  std::snprintf(lower, 30, "%s", low.c_str());
  std::snprintf(upper, 30, "%s", high.c_str());
  return true;
}

void APP_PieceCountingAppl_C::PrintResults() { PrintSeriesResult(PUB_TYPE_PIECE_RESULT); }

void APP_PieceCountingAppl_C::FillResultIds(PUB_SeriesIdentifications_ST& series) {
  for (int i = 0; i < 3; ++i) {
    const auto& task = m_storedIds.entries[i];
    auto& item = series.entries[i];
    if (!IsSeriesOn() || task.active == 0 || task.type != 0) continue;
    item.present = 1;
    Put(item.description, task.label);
    Put(item.value, task.timeStampDefault != 0 ? FormatTimeStamp(m_result.taskTimes[i])
                                               : std::string(m_publishIds.entries[i].value));
  }
}

// --- weights ---------------------------------------------------------------------------------

// --- procedures ---------------------------------------------------------------------------------------

void APP_PieceCountingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  ProcedureStart(type, "On_BalanceProcedureStart", "On_BalanceProcedureStart");
}

void APP_PieceCountingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  // Its refusal is logged under the start's name and a start is not logged.
  ProcedureStart(type, "On_BalanceProcedureStart", nullptr);
}

void APP_PieceCountingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                 SYS_BalanceProcedureState_E) {
  Entry entry(*this);
  if ((type == 2 || type == 3) && m_state == APP_ApplicationState_E_BalanceProcedure) {
    SetState(m_savedState);
    // Counting references the automatic capture to the empty pan after a tare or zero.
    m_autoReference = 0;
  }
}

void APP_PieceCountingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                        SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ProcedureFinish(type, status);
}

// --- settings changes -------------------------------------------------------------------------------------

void APP_PieceCountingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    const bool seriesBefore = m_seriesOnSeen;
    AppContextualDataUpdated();
    UTL_DataOwner_C::Instance()->ResetRecallValue();
    const bool series = IsSeriesOn();
    if (!series) {
      if (IsAutomaticMode()) {
        ArmAutomatic(LastStable());
        SetState(APP_ApplicationState_E_AutoWaitLoad);
      } else {
        m_autoCapture = false;
        SetState(APP_ApplicationState_E_Ready);
      }
      UpdateAutomaticTareState(AutoTareOn());
      if (seriesBefore) {
        UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
        m_seriesOnSeen = false;
      }
      ActiveWeighingOption();
      BuildTargetToleranceBasePoints();
      return;
    }
    if (!seriesBefore) {
      InitIdentificationsData();
      SetState(APP_ApplicationState_E_Ready);
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
      UpdateAutomaticTareState(false);
      m_seriesOnSeen = true;
    }
    if (m_state == APP_ApplicationState_E_Ready) {
      ActiveWeighingOption();
      BuildTargetToleranceBasePoints();
    }
    return;
  }
  if (id == kReports) {
    AppReportsDataUpdated();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    return;
  }
  if (id == kIdentifications) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "USER_PARAM_PIECECOUNTING_ID_DATA changed");
    const auto before = m_storedIds.entries[3];
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    APP_AppIdentificationsData_ST stored{};
    if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kIdentifications, *value, length))
      std::memcpy(&stored, value->bytes, sizeof stored);
    const auto& after = stored.entries[3];
    if (before.active != 0 && before.timeStampDefault != 0 && after.active != 0 && after.timeStampDefault != 0 &&
        std::strncmp(before.value, after.value, 800) == 0) {
      // The counter continues: only the tasks change.
      for (int i = 0; i < 3; ++i) m_nextIds.entries[i] = stored.entries[i];
      m_storedIds = stored;
      for (auto& e : m_storedIds.entries) {
        e.label[100] = '\0';
        e.value[800] = '\0';
      }
      for (int i = 0; i < 3; ++i) {
        m_nextIds.entries[i].label[100] = '\0';
        m_nextIds.entries[i].value[800] = '\0';
      }
    } else {
      InitIdentificationsData();
    }
    NotifierAppStateChanged();
    return;
  }
  APP_UserApplBase_C::On_NVDataChange(id);
}

void APP_PieceCountingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  if (id == kProfiles && m_state == APP_ApplicationState_E_Paused) return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

void APP_PieceCountingAppl_C::BuildTargetToleranceInfo(const APP_TargetTolerancesData_ST* tt) {
  Entry entry(*this);
  APP_UserApplBase_C::BuildTargetToleranceInfo(tt);
  // One side only: the other one reads "OFF" rather than nothing.
  if (tt == nullptr || !tt->targetWeightOn || tt->toleranceSymmetric) return;
  if (tt->toleranceUpperOn && !tt->toleranceLowOn) Put(m_ttInfo.lower, "OFF");
  if (tt->toleranceLowOn && !tt->toleranceUpperOn) Put(m_ttInfo.upper, "OFF");
}

void APP_PieceCountingAppl_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) {
  Entry entry(*this);
  const bool before = IsTargetCapture();
  APP_UserApplBase_C::EnterTargetCaptureMode(unit, index);
  // A refused unit leaves the application where it was.
  if (!before && IsTargetCapture()) SetState(APP_ApplicationState_E_TargetCapture);
}

void APP_PieceCountingAppl_C::ExitTargetCaptureMode() {
  Entry entry(*this);
  APP_UserApplBase_C::ExitTargetCaptureMode();
  // The base brings back the settings' main unit; this application counts in pieces.
  SetUpPieceUnit();
  SetState(APP_ApplicationState_E_Ready);
}

}  // namespace BalanceBusiness
