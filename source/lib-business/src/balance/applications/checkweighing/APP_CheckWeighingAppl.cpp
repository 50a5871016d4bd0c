/*
 * Turns captured weights into check weighing samples, either one at a time or as a series with
 * statistics, and publishes them. A capture begins in On_AddSample for a series or startCapture
 * for a single weighing; in immediate mode the last weight goes straight to onSamplingCollected,
 * otherwise a stability procedure is started first. onSamplingCollected then stores the sample in
 * the series or sends it through FinishSingle. The state, the series, the next IDs and the
 * settings are shared by these steps, so the order of state changes, backups and notifications
 * matters. Setting changes move the application between single and series operation.
 */
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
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
constexpr const char* kSrc = "source/lib-business/src/balance/applications/checkweighing/APP_CheckWeighingAppl";
constexpr uint16_t kSettings = 61100;
constexpr uint16_t kIdentifications = 61301;
constexpr uint16_t kReports = 61601;
constexpr uint16_t kProfiles = 60032;
// The series record, the backed-up samples and their partition.
constexpr APP_SeriesStore_ST kSeriesStore{51401, 51501, 14};
// Settings positions.
constexpr size_t kProfileIndex = offsetof(APP_GeneralSetting_ST, weighingProfileIndex);
// Byte offsets into the settings, used by SettingByte and SettingWord, so they follow the layout
// of APP_CheckWeighingData_ST by themselves.
constexpr size_t kThresholdOn = offsetof(APP_CheckWeighingData_ST, thresholdOn);
constexpr size_t kThreshold = offsetof(APP_CheckWeighingData_ST, threshold);

// Takes the caller's line and function name so that the log entry points to the place where the
// settings were absent, not to this helper.
void NoSettings(int line, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                               function);
}

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  // The whole field is zeroed and at most N - 1 characters are copied, so the text is terminated
  // and no old characters remain behind a shorter one. A longer text is cut: with N = 31, a text
  // of 40 characters keeps its first 30.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}
}  // namespace

APP_CheckWeighingAppl_C::APP_CheckWeighingAppl_C() : APP_SeriesApplBase_C(kSeriesStore, kSrc) {}

APP_CheckWeighingAppl_C::~APP_CheckWeighingAppl_C() { PUB_PublishManage_C::Instance()->CancelPublish(); }

// Here the weight itself is the series value, so the same main-unit number fills both value
// fields, with the weight range it falls into between them.
APP_SeriesValue_ST APP_CheckWeighingAppl_C::SeriesValue(const ADP_ApplicationSamples_ST& sample) {
  const double value = MainValue(sample.weight);
  return {value, getWeightRange(value, m_mainUnit), value};
}

void APP_CheckWeighingAppl_C::LogSampleAppended(const ADP_ApplicationSamples_ST& sample) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "m_resultList.push_back m_SampleCount = %d, weight = %s",
                               static_cast<int>(m_series.Count()), sample.displayText);
}

// --- settings ------------------------------------------------------------------------------

bool APP_CheckWeighingAppl_C::ThresholdOn() const { return HasGeneralSetting() && SettingByte(kThresholdOn) != 0; }
// A percentage of the target weight. Unlike ThresholdOn it does not check that settings exist, so
// ask ThresholdOn first.
int32_t APP_CheckWeighingAppl_C::Threshold() const { return static_cast<int32_t>(SettingWord(kThreshold)); }

// --- state ---------------------------------------------------------------------------------

void APP_CheckWeighingAppl_C::NotifierAppStateChanged() {
  const APP_ApplicationStateData_ST data = LoggedStateRecord();
  SYS_CallRecorder::Record("On_CheckWeighingStateChanged", m_state);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_CheckWeighingStateChanged(data);
}

// --- life cycle -------------------------------------------------------------------------------

void APP_CheckWeighingAppl_C::Init(APP_StartMode_E mode) {
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  // The base has already been initialised at this point; a destructed application must not start
  // up a series.
  if (HaveBeenDestructed()) return;
  (void)StartUpSeries({true, true});
}

void APP_CheckWeighingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  // The base goes first, so KeepStoredProfile acts on what it has set up and has the last word.
  APP_UserApplBase_C::ActiveWeighingOption();
  KeepStoredProfile();
}

// --- events ---------------------------------------------------------------------------------

bool APP_CheckWeighingAppl_C::On_Start() {
  // A refusal leaves the previous results and the state as they were. Levelling is only asked
  // about when series operation is on.
  if (!IsSeriesOn() || CheckLevelingState() == APP_LevelingStatus_Fail) return false;
  EnterSeriesStart();
  m_result = BALApplicationResult{};
  m_series.Clear();
  // Notified before the automatic tare and the backup.
  NotifierAppStateChanged();
  UpdateAutomaticTareState(AutoTareOn());
  // The series was cleared above, so what is stored is the new, empty series and not the samples
  // of the previous one.
  BackupSeries(true);
  return true;
}

void APP_CheckWeighingAppl_C::On_AddSample(bool manual) {
  if (!MayAddSample(manual)) return;
  // Checked before the current sample is wiped and before the sampling event, so a full series
  // ends the call without a capture having begun.
  if (StopWhenFull()) return;
  // Clears what the previous sample left, so that a field not filled this time cannot show old
  // data.
  std::memset(static_cast<void*>(m_currentSample.get()), 0, sizeof *m_currentSample);
  m_byKey = manual;
  Event(kEventSampling);
  if (CaptureMode() == kModeImmediate) {
    SetState(APP_ApplicationState_E_SeriesSampling);
    onSamplingCollected(LastWeight());
    return;
  }
  // The sampling state is entered only once the procedure has been accepted. The sampling event is
  // already out by then, so a refusal has to go through AbandonCapture rather than simply return.
  if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) {
    SetState(APP_ApplicationState_E_SeriesSampling);
  } else {
    AbandonCapture();
  }
}

// The single-weighing counterpart of On_AddSample: the same two ways to a weight, but with the
// SingleSampling state, no check for a full series and no clearing of the current sample.
void APP_CheckWeighingAppl_C::startCapture(bool manual) {
  Entry entry(*this);
  if (!MayStartSingleCapture(manual)) return;
  m_byKey = manual;
  Event(kEventSampling);
  if (CaptureMode() == kModeImmediate) {
    SetState(APP_ApplicationState_E_SingleSampling);
    onSamplingCollected(LastWeight());
    return;
  }
  if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) {
    SetState(APP_ApplicationState_E_SingleSampling);
  } else {
    AbandonCapture();
  }
}

// --- taking a sample ---------------------------------------------------------------------------

int32_t APP_CheckWeighingAppl_C::getCalculateUnitDp() {
  Entry entry(*this);
  return MainDecimals(SeriesRange());
}

// Exactly zero as the main unit shows it: a first sample of nothing is no reference.
bool APP_CheckWeighingAppl_C::IsZeroValue(double value) { return value == 0.0; }

// Compares against the average of the samples counted so far. Without an average only a zero value
// is out of range. The setting is in percent and is passed on as a fraction: 5 becomes 0.05 around
// the average.
bool APP_CheckWeighingAppl_C::OutOfAcceptanceRange(double value) {
  double mean = 0;
  if (!m_series.Statistics().GetAverage(mean)) return IsZeroValue(value);
  return checkStatisticIsOutOfRange(value, mean, static_cast<float>(AcceptanceRange() / 100.0),
                                    MainDecimals(SeriesRange()));
}

void APP_CheckWeighingAppl_C::onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  // BeginSample decides whether this weight may be taken at all; on false nothing has been
  // stamped, stored or published here.
  if (!BeginSample(weight)) return;
  StampSample();
  const double value = MainValue(weight);
  const bool series = IsSeriesOn();
  // The range is evaluated only in a series with both statistics and acceptance range on, so a
  // single weighing passes false. When HoldSample returns true, the sample is neither saved nor
  // published by this call.
  if (HoldSample(weight, series && StatisticsOn() && AcceptanceRangeOn() && OutOfAcceptanceRange(value))) return;
  if (series) {
    SaveOneSampleResult(weight, *m_currentSample);
    PublishSeriesSample();
  } else {
    // Copied before FinishSingle, which advances the next IDs: the publication must carry the IDs
    // of this weighing, not those of the following one.
    m_publishIds = m_nextIds;
    FinishSingle(weight);
  }
}

void APP_CheckWeighingAppl_C::FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) {
  AutoIncreaseId();
  resetInputPromptValue();
  Event(kEventSamplingEnd);
  // State 4 first: a publish that no channel takes ends at once in PublishFinish.
  SetState(APP_ApplicationState_E_SinglePublishing);
  PublishOneSample(weight, PUB_TYPE_CHECK_SAMPLE, m_result.taskTimes, Now());
}

// Publishes a given weight along the same path as a finished single capture, but without
// BeginSample, a stamp or an acceptance check.
void APP_CheckWeighingAppl_C::PrintingWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  m_publishIds = m_nextIds;
  FinishSingle(weight);
}

void APP_CheckWeighingAppl_C::AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) {
  if (!IsSeriesOn() || !StatisticsOn()) return;
  const double value = MainValue(sample.weight);
  const bool noSamples = m_series.Statistics().GetSamplesCount() == 0;
  // Zero is left out by default. Once the statistic holds a sample and the acceptance range is on,
  // the next line replaces this decision entirely, so the distance from the average alone counts
  // from then on.
  bool take = !IsZeroValue(value);
  if (AcceptanceRangeOn() && !noSamples) take = !OutOfAcceptanceRange(value);
  if (take) {
    (void)m_series.Include(sample);
  } else {
    Series::Exclude(sample);
  }
}

// Returns to the waiting state that fits the mode. An automatic series with statistics waits for
// the pan to be unloaded first; without statistics, or outside a series, automatic mode waits for
// the next load.
void APP_CheckWeighingAppl_C::CancelPrompt() {
  if (IsSeriesOn()) {
    if (m_autoCapture) {
      SetState(StatisticsOn() ? APP_ApplicationState_E_AutoWaitUnload : APP_ApplicationState_E_AutoWaitLoad);
    } else {
      SetState(APP_ApplicationState_E_SeriesReady);
    }
  } else {
    SetState(m_autoCapture ? APP_ApplicationState_E_AutoWaitLoad : APP_ApplicationState_E_Ready);
  }
  // Closes the sampling event sent when the capture began, after the new state is set.
  Event(kEventSamplingEnd);
}

// --- series control ---------------------------------------------------------------------------------

void APP_CheckWeighingAppl_C::PauseSeries() {
  BackupSeries(true);
  SetState(APP_ApplicationState_E_Paused);
  // Automatic tare is off during a pause whatever the setting says; ResumeSeries passes the
  // setting to ResumeArmed.
  UpdateAutomaticTareState(false);
}

void APP_CheckWeighingAppl_C::ResumeSeries() {
  // Resuming applies to a paused series only, and one that is already full is stopped instead of
  // armed again.
  if (m_state != APP_ApplicationState_E_Paused) return;
  if (StopWhenFull()) return;
  if (!HasGeneralSetting()) {
    NoSettings(__LINE__, "On_ResumeSample");
    return;
  }
  ResumeArmed(AutoTareOn());
}

void APP_CheckWeighingAppl_C::DeleteLastSample() {
  Entry entry(*this);
  if (!IsSeriesOn() || !m_series.DeleteLast(StatisticsOn())) return;
  // The result's count must follow the series before the backup and the notification below.
  m_result.sampleCount = m_series.Count();
  BackupSeries(true);
  // Deleting from a full series makes room again, so it leaves the full state. Other states are
  // kept and only notified.
  if (m_state == APP_ApplicationState_E_SeriesFull && !m_series.Full()) {
    // One notification per delete: in automatic mode the series is ready and armed at
    // once, the screen never sees the ready state in between.
    APP_ApplicationState_E next = APP_ApplicationState_E_SeriesReady;
    if (IsAutomaticMode()) {
      const auto stable = LastStable();
      ArmAutomatic(stable);
      // With statistics on and a load still on the pan, that load must come off before the next
      // sample; with an empty pan the wait for a load starts directly.
      next = StatisticsOn() && !isZero(stable) ? APP_ApplicationState_E_AutoWaitUnload
                                               : APP_ApplicationState_E_AutoWaitLoad;
    }
    SetState(next);
    return;
  }
  NotifierAppStateChanged();
}

// --- results ------------------------------------------------------------------------------------

bool APP_CheckWeighingAppl_C::getStatisticMinMaxValue(char* lower, char* upper) {
  // Both buffers must hold 30 bytes, terminator included. On false they are left untouched, so the
  // caller must not read them.
  Entry entry(*this);
  if (!IsSeriesOn() || !StatisticsOn()) return false;
  std::string low;
  std::string high;
  APP_WeightAcceptanceLimits(m_series.Statistics(), AcceptanceRange(), m_mainUnit, SeriesRange(), low, high);
  // At most 29 characters each.
  std::snprintf(lower, 30, "%s", low.c_str());
  std::snprintf(upper, 30, "%s", high.c_str());
  return true;
}

void APP_CheckWeighingAppl_C::PrintResults() {
  auto record = std::make_unique<PUB_FormatUnion>();
  std::shared_ptr<std::vector<ADP_ApplicationSamples_ST>> copy;
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    // The channels format later on their threads: they get a copy of the series kept
    // alive with the request, never the live list.
    copy = m_series.SharedCopy();
    auto& r = record->applicationResult;
    r.resultNumber = m_series.Count();
    // Points into the copy, not into m_series, so it is valid only as long as the copy lives; an
    // empty series gives null.
    r.samples = copy->empty() ? nullptr : copy->data();
    for (int i = 0; i < 3; ++i) {
      const auto& task = m_storedIds.entries[i];
      auto& item = r.series.entries[i];
      // A skipped entry is not marked present. Activity, type and label come from the stored IDs,
      // while the value comes from the next IDs or from the series' time stamp of the same index.
      if (!IsSeriesOn() || task.active == 0 || task.type != 0) continue;
      item.present = 1;
      Put(item.description, task.label);
      if (task.timeStampDefault != 0) {
        Put(item.value, FormatTimeStamp(m_result.taskTimes[i]));
      } else {
        // The next sample's value: a task ID changed since the last sample belongs to
        // the series as it is completed.
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "publish value = %s",
                                     m_nextIds.entries[i].value);
        Put(item.value, std::string(m_nextIds.entries[i].value));
      }
    }
    BALApplicationResult texts{};
    FillStatisticsTexts(texts);
    CopyStatisticsTexts(texts, r);
  }
  // The Entry above has ended with its block, so publishing runs outside it; a new one is made
  // afterwards to read the next IDs for the log.
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_CHECK_RESULT, *record, copy);
  Entry entry(*this);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "PrintResults end, publish value = %s",
                               m_nextIds.entries[0].value);
}

// --- weights ---------------------------------------------------------------------------------

void APP_CheckWeighingAppl_C::UpdateTargetToleranceTrack(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  // The tolerance display stays on when the threshold is off or no target is set up.
  bool on = true;
  const APP_TargetTolerancesData_ST* tt = m_targetToleranceSetting;
  if (ThresholdOn() && tt != nullptr) {
    const double w = NetGrams(weight);
    const double target = tt->targetWeight;
    const double threshold = Threshold() * target / 100.0;
    if (target > 0) {
      // On from the threshold or from the band's negative point, whichever is reached first. A
      // target of 200 with a threshold of 40 gives 40 * 200 / 100 = 80, so the display starts at
      // 80 unless the negative point lies lower.
      on = UTL_CompGE(w, threshold) || UTL_CompGE(w, m_points.negative);
    } else {
      // Mirrored for negative targets: -200 with 40 gives -80, and the display is on at -80 and
      // below, or at or below the positive point. A zero target also comes here, with a threshold
      // of 0.
      on = UTL_CompLE(w, threshold) || UTL_CompLE(w, m_points.positive);
    }
  }
  // Set before the base updates the track, so that the base finds the current value.
  m_weighingInfo.toleranceDisplay = on ? 1 : 0;
  APP_UserApplBase_C::UpdateTargetToleranceTrack(weight);
}

void APP_CheckWeighingAppl_C::On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    if (m_state != APP_ApplicationState_E_TargetCapture) {
      if (!PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight)) {
        // Arms the beep. The first stable weight afterwards disarms it, so one settling gives at
        // most one beep however many stable weights follow. Target capture leaves the flag alone.
        m_feedbackUnstable = true;
      } else if (m_feedbackUnstable) {
        m_feedbackUnstable = false;
        // This weight's place against the band; the weight path that follows sets the same.
        UpdateTargetToleranceTrack(weight);
        const uint32_t tolerance = m_weighingInfo.toleranceData1;
        if (tolerance == 1 || tolerance == 2) {
          Log(__LINE__, Utilities::SYS_DEBUG_INFO, "do workflow beep of check weighing!");
          (void)SYS_PeripheralMngr_C::Instance()->beepOnFeedback();
        }
      }
    }
  }
  // Remembered so that observers are notified only when the base call really changes the automatic
  // tare state.
  const ADP_AutoTareState_E before = GetAutoTareState();
  APP_UserApplBase_C::On_WaitingAutoTare(weight, waiting);
  if (GetAutoTareState() != before) {
    Entry entry(*this);
    if (!HaveBeenDestructed()) NotifierAppStateChanged();
  }
}

// --- procedures ---------------------------------------------------------------------------------------

void APP_CheckWeighingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  ProcedureStart(type, "On_BalanceProcedureStart", "On_BalanceProcedureStart");
}

void APP_CheckWeighingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  // Its refusal is logged under the start's name and a start is not logged.
  ProcedureStart(type, "On_BalanceProcedureStart", nullptr);
}

void APP_CheckWeighingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                 SYS_BalanceProcedureState_E) {
  Entry entry(*this);
  // The procedure's end status is not used on this path, unlike in On_BalanceProcedureFinish.
  ProcedureByCommandFinish(type);
}

void APP_CheckWeighingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                        SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ProcedureFinish(type, status);
}

// --- settings changes -------------------------------------------------------------------------------------

void APP_CheckWeighingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    AppContextualDataUpdated();
    if (HasGeneralSetting()) UTL_DataOwner_C::Instance()->ResetRecallValue();
    const bool series = IsSeriesOn();
    // Single operation: the state is set even without settings, but everything after it needs
    // them.
    if (!series) {
      if (IsAutomaticMode()) {
        ArmAutomatic(LastStable());
        SetState(APP_ApplicationState_E_AutoWaitLoad);
      } else {
        m_autoCapture = false;
        SetState(APP_ApplicationState_E_Ready);
      }
      if (!HasGeneralSetting()) {
        NoSettings(__LINE__, "On_NVDataChange");
        return;
      }
      UpdateAutomaticTareState(AutoTareOn());
      // m_seriesOnSeen remembers that series operation was on at an earlier change, so a new
      // export file is requested once on switching over and not at every later setting change.
      if (m_seriesOnSeen) {
        UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
        m_seriesOnSeen = false;
      }
      ActiveWeighingOption();
      BuildTargetToleranceBasePoints();
      return;
    }
    // Only the automatic flag is dropped here; a series is not armed by a setting change.
    if (!IsAutomaticMode()) m_autoCapture = false;
    if (!m_seriesOnSeen) {
      InitIdentificationsData();
      SetState(APP_ApplicationState_E_Ready);
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
      // Automatic tare stays off after switching to series operation until On_Start turns it on
      // according to the setting.
      UpdateAutomaticTareState(false);
      m_seriesOnSeen = true;
    }
    // A running or paused series is left alone.
    if (m_state == APP_ApplicationState_E_Ready) {
      // The weighing option is activated before the base points are built, the same order as in
      // single operation.
      ActiveWeighingOption();
      BuildTargetToleranceBasePoints();
    }
    return;
  }
  ReportsOrIdsChanged(id, kReports, kIdentifications, "USER_PARAM_CHECKWEIGHING_ID_DATA changed");
}

void APP_CheckWeighingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  // A paused series keeps the profile it was saved with.
  if (id == kProfiles && IsSeriesOn() && m_state == APP_ApplicationState_E_Paused && HasGeneralSetting() &&
      index == SettingByte(kProfileIndex))
    return;
  // Changes to other profiles, or to the active one outside a pause, take the base's normal way.
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

void APP_CheckWeighingAppl_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) {
  Entry entry(*this);
  const bool before = IsTargetCapture();
  APP_UserApplBase_C::EnterTargetCaptureMode(unit, index);
  // A refused unit leaves the application where it was.
  if (!IsTargetCapture()) return;
  // Assigned directly, so the call below is the one notification. Entering again while already
  // capturing keeps the state but still notifies, as the unit or index may differ.
  if (!before) m_state = APP_ApplicationState_E_TargetCapture;
  NotifierAppStateChanged();
}

}  // namespace BalanceBusiness
