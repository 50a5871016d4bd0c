/*
 * Runs basic weighing in two forms: single samples that are published one by one, and a series
 * whose samples also feed statistics. A capture starts in startCapture, called for a key or from
 * On_Timer in continuous mode. The weight then reaches onSamplingCollected, at once in the
 * immediate and continuous modes or later when a wait for stability was started. From there a
 * sample is finished directly or held, and a sample held in the prompt state is completed by
 * setPromptInfo. The state, the series and the timer flag are shared by several threads, so the
 * entry points that use them take an Entry first. Init has to run before continuous mode can work,
 * because it creates the timer.
 */
#include "balance/applications/weighing/APP_WeighingAppl.h"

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
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/weighing/APP_WeighingAppl";
// These ids also stand in ApplicationForms::kBasicWeighing for the import and export side (61102,
// 61300, 61600), so a change has to be made in both places.
constexpr uint16_t kSettings = 61102;
constexpr uint16_t kIdentifications = 61300;
constexpr uint16_t kReports = 61600;
constexpr uint16_t kProfiles = 60032;
// The series record, the backed-up samples and their partition.
constexpr APP_SeriesStore_ST kSeriesStore{51400, 51500, 12};
// Settings positions.
constexpr size_t kInterval = offsetof(APP_BasicWeighingData_ST, publishInterval);
// This offset and kMainUnit are taken from APP_GeneralSetting_ST but applied to the bytes of the
// whole settings record, while kInterval is taken from APP_BasicWeighingData_ST. That works only
// as long as the general settings stand at the very start of the record.
constexpr size_t kProfileIndex = offsetof(APP_GeneralSetting_ST, weighingProfileIndex);
constexpr size_t kMainUnit = offsetof(APP_GeneralSetting_ST, mainUnit);
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}
}  // namespace

APP_WeighingAppl_C::APP_WeighingAppl_C() : APP_SeriesApplBase_C(kSeriesStore, kSrc) {}

// The value is converted to the main unit before its weighing range is looked up, so range and
// value always belong to the same unit.
APP_SeriesValue_ST APP_WeighingAppl_C::SeriesValue(const ADP_ApplicationSamples_ST& sample) {
  const double value = MainValue(sample.weight);
  return {value, getWeightRange(value, m_mainUnit), value};
}

void APP_WeighingAppl_C::LogSampleAppended(const ADP_ApplicationSamples_ST& sample) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "m_resultList.push_back m_SampleCount = %d, weight = %s",
                               static_cast<int>(m_series.Count()), sample.displayText);
}

APP_WeighingAppl_C::~APP_WeighingAppl_C() {
  // A firing timer finishes before the object goes: Stop waits for no callback, so the
  // observer is taken away first and On_Timer checks the destructed flag.
  if (m_timer) {
    m_timer->SetTimerObserver(nullptr);
    m_timer->Stop();
  }
  PUB_PublishManage_C::Instance()->CancelPublish();
}

// --- settings ------------------------------------------------------------------------------

uint16_t APP_WeighingAppl_C::Interval() const {
  // Built from two single bytes, the low one first: 44 and 1 give 44 + 256 = 300. The callers
  // raise a result of 0 to 1 before they start the timer.
  return static_cast<uint16_t>(SettingByte(kInterval) | (SettingByte(kInterval + 1) << 8));
}
bool APP_WeighingAppl_C::SingleCaptureWhenArmed() const { return true; }
// The mode alone only says what is configured. The flag adds that StartByKey has really started
// the timer, so a balance set to continuous mode but not yet started counts as not running.
bool APP_WeighingAppl_C::ContinuousRunning() const { return CaptureMode() == kModeContinuous && m_timerRunning; }

// --- state ---------------------------------------------------------------------------------

bool APP_WeighingAppl_C::GetStatistics(uint16_t& count, double& mean, double& maximum) {
  Entry entry(*this);
  const UTL_SampleResult_C& statistics = m_series.Statistics();
  count = statistics.GetSamplesCount();
  // Zeroed first because the result of GetMaximum is ignored: a maximum it does not fill in is
  // reported as 0. The count and the maximum are written even when the method returns false, so a
  // caller has to look at the result before using the mean.
  APP_AppStatisticWeight_ST max{};
  (void)statistics.GetMaximum(max);
  maximum = max.weight;
  return statistics.GetAverage(mean);
}

void APP_WeighingAppl_C::NotifierAppStateChanged() {
  const APP_ApplicationStateData_ST data = StateRecord();
  // Basic weighing logs its state at the recording level, in words of its own.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_RECD, "basic weighing state %d, samples %d",
                               static_cast<int>(m_state), static_cast<int>(m_series.Count()));
  SYS_CallRecorder::Record("On_BasicWeighingStateChanged", m_state);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_BasicWeighingStateChanged(data);
}

// --- life cycle -------------------------------------------------------------------------------

void APP_WeighingAppl_C::Init(APP_StartMode_E mode) {
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // Created once and kept over a repeated Init. On_Timer compares the pointer it is given with
  // this one, so a replaced timer would have its ticks ignored.
  if (!m_timer) m_timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
  m_timerRunning = false;
  // Remembered so that On_NVDataChange can tell a changed interval from any other settings change;
  // 0 stands for missing settings.
  m_intervalSeen = HasGeneralSetting() ? Interval() : 0;
  // Basic weighing says nothing without settings and arms only without a series.
  (void)StartUpSeries({false, false});
}

// --- events ---------------------------------------------------------------------------------

void APP_WeighingAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // The continuous mode ends.
  if (static_cast<uint32_t>(event) == 7) {
    // The cancelling is handed to Defer instead of being called here, where the application's lock
    // is held. The lambda captures nothing and so does not depend on this object.
    Defer([] { PUB_PublishManage_C::Instance()->CancelPublish(); });
    if (m_timer) m_timer->Stop();
    // Cleared before SetState, so that code reached from the state change already sees
    // ContinuousRunning() as false.
    m_timerRunning = false;
    SetState(APP_ApplicationState_E_Ready);
    return;
  }
  APP_SeriesApplBase_C::ExecuteProcessingEvent(event);
}

void APP_WeighingAppl_C::StartByKey() {
  if (CaptureMode() == kModeContinuous && m_timer) {
    // An interval of 0 is raised to 1, which gives 1000 and never a timer without a period. The
    // largest setting, 65535, gives 65,535,000 and still fits the unsigned type.
    m_timer->Start(static_cast<unsigned>(std::max<uint16_t>(Interval(), 1)) * 1000U, true);
    m_timerRunning = true;
    // On_Timer takes a sample only in this state, so without it the running timer would have no
    // effect.
    SetState(APP_ApplicationState_E_ContinuousWait);
  }
  (void)StartSeries();
}

void APP_WeighingAppl_C::startCapture(bool byKey) {
  Entry entry(*this);
  if (!MayStartSingleCapture(byKey)) return;
  m_byKey = byKey;
  // Raised for every mode before the paths part. The paths that finish a sample, and CancelPrompt,
  // raise kEventSamplingEnd as its counterpart.
  Event(kEventSampling);
  switch (CaptureMode()) {
    case kModeImmediate:
      SetState(APP_ApplicationState_E_SingleSampling);
      // The last weight is used as it is, without a wait for stability. onSamplingCollected takes
      // an Entry again while this method still holds one, and a call from On_Timer adds a third,
      // so the lock has to stay re-entrant.
      onSamplingCollected(LastWeight());
      break;
    case kModeContinuous:
      BalanceInterface::IMP_BalanceAccess_C::Instance()->SetInteractionDone();
      SetState(APP_ApplicationState_E_SingleSampling);
      onSamplingCollected(LastWeight());
      break;
    default:
      // This only starts the wait; the weight arrives later through onSamplingCollected. The
      // sampling state is set after the start succeeded but still under the lock, so a result from
      // the procedure's thread cannot get in before it. A refused start abandons the capture
      // instead.
      if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) {
        SetState(APP_ApplicationState_E_SingleSampling);
      } else {
        AbandonCapture();
      }
      break;
  }
}

// --- taking a sample ---------------------------------------------------------------------------

bool APP_WeighingAppl_C::IsZeroValue(const Utilities::WP_WEIGHT_tWeight& weight) {
  // Zero is judged after conversion to the main unit, so the same load can count as zero in a
  // coarse unit and not in a finer one.
  return isZero(MainValue(weight), m_mainUnit);
}

bool APP_WeighingAppl_C::OutOfAcceptanceRange(const Utilities::WP_WEIGHT_tWeight& weight) {
  // Without a series, statistics or the acceptance range there is nothing to compare with, and
  // every weight is accepted.
  if (!IsSeriesOn() || !StatisticsOn() || !AcceptanceRangeOn()) return false;
  double mean = 0;
  // Before the first included sample there is no mean, so the limits cannot be worked out. Only a
  // zero weight is then refused; any other may become the first value of the statistics.
  if (!m_series.Statistics().GetAverage(mean)) return IsZeroValue(weight);
  // The setting is in percent; the check takes the fraction the limits shown use.
  const double r = UTL_RoundDouble(2, AcceptanceRange() / 100.0);
  return checkStatisticIsOutOfRange(MainValue(weight), mean, static_cast<float>(r), MainDecimals(SeriesRange()));
}

void APP_WeighingAppl_C::onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (!BeginSample(weight)) return;
  StampSample();
  // Read once before HoldSample, so that the choice between the series and the single path below
  // does not depend on what HoldSample changes.
  const bool series = IsSeriesOn();
  // The range check is an argument and so is complete before HoldSample runs. When the sample is
  // held, nothing is published here; for a sample waiting in the prompt state, setPromptInfo does
  // the publishing later.
  if (HoldSample(weight, OutOfAcceptanceRange(weight))) return;
  // Copied before FinishSingle calls AutoIncreaseId, so that the sample goes out with its own ids
  // and not with those of the next one. setPromptInfo keeps the same order.
  m_publishIds = m_nextIds;
  if (series) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "oneSampleFinish");
    // Saving comes before publishing, so a sample that is sent out has already been through the
    // series' own bookkeeping. oneSampleFinish follows last, when both are done.
    SaveOneSampleResult(weight, *m_currentSample);
    PublishOneSample(weight, PUB_TYPE_TRANSFER_SAMPLE, m_result.taskTimes, m_sampleTime);
    oneSampleFinish();
    Event(kEventSamplingEnd);
  } else {
    FinishSingle(weight);
  }
}

void APP_WeighingAppl_C::FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) {
  AutoIncreaseId();
  resetInputPromptValue();
  Event(kEventSamplingEnd);
  // The state is set before the publish starts, so that whatever the publish triggers finds a
  // publishing state. Continuous mode has its own state only while its timer runs; a single
  // capture without the timer is treated like any other.
  SetState(CaptureMode() == kModeContinuous && m_timerRunning ? APP_ApplicationState_E_ContinuousPublishing
                                                              : APP_ApplicationState_E_SinglePublishing);
  // A single sample carries the time of publishing, whereas a series sample carries m_sampleTime.
  // For a sample that waited for a prompt this is the moment the prompt was answered.
  PublishOneSample(weight, PUB_TYPE_BASIC_SAMPLE, m_result.taskTimes, Now());
}

void APP_WeighingAppl_C::AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) {
  if (!IsSeriesOn() || !StatisticsOn()) return;
  const bool noSamples = m_series.Statistics().GetSamplesCount() == 0;
  const bool zero = IsZeroValue(sample.weight);
  // With the range on, a zero is refused only as the first value; later it is judged against the
  // mean like any other weight. With the range off, every zero stays out of the statistics. For
  // example, a first sample of 0 is excluded either way, while a 0 after several included samples
  // is left to the range check when that is on.
  if (AcceptanceRangeOn()) {
    if (OutOfAcceptanceRange(sample.weight) || (zero && noSamples)) {
      Series::Exclude(sample);
      return;
    }
  } else if (zero) {
    Series::Exclude(sample);
    return;
  }
  (void)m_series.Include(sample);
}

void APP_WeighingAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setPromptInfo(data);
  // In the prompt state a sample is waiting for these entries and is now finished on the same two
  // paths as in onSamplingCollected. In any other state the new entries only lead to a state
  // notification.
  if (m_state == APP_ApplicationState_E_Prompt) {
    m_publishIds = m_nextIds;
    if (IsSeriesOn()) {
      Event(kEventSamplingEnd);
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "oneSampleFinish");
      PublishOneSample(m_currentSample->weight, PUB_TYPE_TRANSFER_SAMPLE, m_result.taskTimes, m_sampleTime);
      oneSampleFinish();
      Event(kEventSamplingEnd);
    } else {
      // Outside a series the weight comes from m_keptWeight, not from m_currentSample as in the
      // series branch.
      FinishSingle(m_keptWeight);
    }
    return;
  }
  NotifierAppStateChanged();
}

// Gives up the waiting sample and goes back to the state from which the next one can be taken. In
// an automatic series this depends on the statistics: with them the load has to come off first,
// without them the next load is awaited. The end event follows the state change and closes the
// sampling although no sample came of it.
void APP_WeighingAppl_C::CancelPrompt() {
  if (IsSeriesOn()) {
    if (IsAutomaticMode()) {
      SetState(StatisticsOn() ? APP_ApplicationState_E_AutoWaitUnload : APP_ApplicationState_E_AutoWaitLoad);
    } else {
      SetState(APP_ApplicationState_E_SeriesReady);
    }
  } else if (IsAutomaticMode()) {
    SetState(APP_ApplicationState_E_AutoWaitLoad);
  } else if (CaptureMode() == kModeContinuous && m_timerRunning) {
    SetState(APP_ApplicationState_E_ContinuousWait);
  } else {
    SetState(APP_ApplicationState_E_Ready);
  }
  Event(kEventSamplingEnd);
}

// --- series control ---------------------------------------------------------------------------------

void APP_WeighingAppl_C::ResumeSeries() {
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "ResumeSeries");
    return;
  }
  // A full series is stopped here and must not be armed again, so the check stands before
  // ResumeArmed.
  if (StopWhenFull()) return;
  ResumeArmed(AutoTareOn());
}

// --- results ------------------------------------------------------------------------------------

bool APP_WeighingAppl_C::getStatisticMinMaxValue(char* min, char* max) {
  Entry entry(*this);
  // On false neither buffer is written, so the caller must not read them.
  if (!IsSeriesOn() || !StatisticsOn()) return false;
  std::string low;
  std::string high;
  APP_WeightAcceptanceLimits(m_series.Statistics(), AcceptanceRange(), m_mainUnit, SeriesRange(), low, high);
  // The caller's buffers hold 31 bytes.
  std::snprintf(min, 31, "%s", low.c_str());
  // The size includes the terminating zero, so a longer text is cut to 30 characters.
  std::snprintf(max, 31, "%s", high.c_str());
  return true;
}

void APP_WeighingAppl_C::PrintResults() { PrintSeriesResult(PUB_TYPE_BASIC_RESULT); }

void APP_WeighingAppl_C::FillResultIds(PUB_SeriesIdentifications_ST& series) {
  // Without a series the record is left as the caller passed it.
  if (IsSeriesOn()) FillSeriesIdentifications(series, m_result.taskTimes);
}

// --- weights and the timer ---------------------------------------------------------------------------

void APP_WeighingAppl_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  Entry entry(*this);
  // A tick that comes while a sample is being taken or published finds another state and is
  // dropped, not queued, so samples never pile up when publishing takes longer than the interval.
  if (HaveBeenDestructed() || timer != m_timer.get() || m_state != APP_ApplicationState_E_ContinuousWait) return;
  const auto last = LastWeight();
  // All conditions are checked anew on each tick. A tick that fails one takes no sample and
  // changes no state, so the application simply goes on waiting.
  if (isCanProcessWeightUpdate(last) && GetAutoTareState() == ADP_AUTO_TARE_OFF &&
      BalanceInterface::IMP_SettingAccess_C::Instance()->isSingleWeighingPublishEnable() &&
      BalanceInterface::IMP_SettingAccess_C::Instance()->IsCommunicationActive() &&
      SYS_StateMachine_C::Instance()->GetSystemState() == 2)
    startCapture(false);
}

// --- procedures ---------------------------------------------------------------------------------------

void APP_WeighingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  ProcedureStart(type, "On_BalanceProcedureStart", "On_BalanceProcedureStart");
}

void APP_WeighingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  ProcedureStart(type, "On_BalanceProcedureByCommandStart", "On_BalanceProcedureByCommandStart");
}

void APP_WeighingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                            SYS_BalanceProcedureState_E) {
  Entry entry(*this);
  ProcedureByCommandFinish(type);
}

void APP_WeighingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                   SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ProcedureFinish(type, status);
}

// --- settings changes -------------------------------------------------------------------------------------

void APP_WeighingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    // CaptureMode still answers from the settings loaded earlier; after AppContextualDataUpdated
    // it answers from the new ones. The old mode therefore has to be read before that call. The
    // series switch and the interval are compared with the values remembered at the previous
    // change.
    const uint32_t modeBefore = CaptureMode();
    const bool seriesBefore = m_seriesOnSeen;
    const uint16_t intervalBefore = m_intervalSeen;
    AppContextualDataUpdated();
    UTL_DataOwner_C::Instance()->ResetRecallValue();
    const uint32_t mode = CaptureMode();
    const bool series = IsSeriesOn();
    m_seriesOnSeen = series;
    m_intervalSeen = Interval();
    if (!IsAutomaticMode()) m_autoCapture = false;
    if (modeBefore == kModeContinuous && mode != kModeContinuous && m_timerRunning) {
      // No null check is needed: the flag becomes true only in StartByKey, which requires the
      // timer, and the timer is not released before the object goes.
      m_timer->Stop();
      m_timerRunning = false;
      SetState(APP_ApplicationState_E_Ready);
    }
    // Three cases follow. Without a series the application returns to the waiting state of its
    // mode. A series that was just switched on starts at Ready with fresh identifications and
    // automatic tare off. A series that was on before and still is keeps its state.
    if (!series) {
      if (IsAutomaticMode()) {
        ArmAutomatic(LastStable());
        SetState(APP_ApplicationState_E_AutoWaitLoad);
      } else if (mode == kModeContinuous && m_timerRunning) {
        SetState(APP_ApplicationState_E_ContinuousWait);
      } else {
        SetState(APP_ApplicationState_E_Ready);
      }
      UpdateAutomaticTareState(AutoTareOn());
      // A new export file is asked for when the series switch changes in either direction, so that
      // single samples and series results do not share one.
      if (seriesBefore) UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    } else if (!seriesBefore) {
      InitIdentificationsData();
      SetState(APP_ApplicationState_E_Ready);
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
      UpdateAutomaticTareState(false);
    }
    // Unit, profile and tolerances are not touched while a series is on and has left Ready, since
    // its samples so far were taken under the old ones. A series still at Ready, or no series at
    // all, takes the new settings at once.
    if (!(series && m_state != APP_ApplicationState_E_Ready)) {
      // Started again only for a changed interval, for example 10 to 30, which gives 30000. Any
      // other settings change leaves the running period alone.
      if (m_timerRunning && m_intervalSeen != intervalBefore)
        m_timer->Start(static_cast<unsigned>(std::max<uint16_t>(m_intervalSeen, 1)) * 1000U, true);
      ActiveWeighingOption();
      BuildTargetToleranceBasePoints();
    }
    return;
  }
  ReportsOrIdsChanged(id, kReports, kIdentifications, "USER_PARAM_BASIC_WEIGHING_ID_DATA changed");
}

void APP_WeighingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  // A paused series ignores changes to the profile it is using; changes to other profiles, or in
  // other states, go on to the base class.
  if (id == kProfiles && m_state == APP_ApplicationState_E_Paused && HasGeneralSetting() &&
      index == SettingByte(kProfileIndex))
    return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

void APP_WeighingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  // Cleared at the first call whether or not the balance is approved, so the forced start values
  // are applied at most once per object and later choices by the user stay.
  if (m_firstOption) {
    m_firstOption = false;
    if (ADP_SystemParameter_I::IsApproved()) {
      ActiveApprovalWeighingOption();
      return;
    }
  }
  APP_UserApplBase_C::ActiveWeighingOption();
  KeepStoredProfile();
}

// Brings an approved balance to fixed start values: no interrupted series, step 1 in the first
// profile, that profile selected and the module's default unit. It calls the base class's
// ActiveWeighingOption directly; its own override is not entered again.
void APP_WeighingAppl_C::ActiveApprovalWeighingOption() {
  if (!HasGeneralSetting()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_generalSetting should not be nullptr!");
    return;
  }
  if (IsSeriesOn()) {
    APP_SeriesRecord_ST record{};
    if (m_series.ReadRecord(record) && record.active) {
      m_series.Clear();
      // Stored right after clearing, so that the record in memory storage no longer describes the
      // interrupted series.
      BackupSeries(false);
    }
  }
  auto* store = UTL_DataOwner_C::Instance();
  BALArrayTypes element{};
  uint32_t length = 0;
  // Only element 0 is read and corrected, because the selection below is forced to that same
  // profile. The step is a 16-bit value at byte 122 of the element, so a change to the profile
  // layout has to be followed here.
  if (store->GetUserDataByOffset(kProfiles, &element, length, 0, 1) == 1) {
    uint16_t step = 0;
    std::memcpy(&step, element.bytes + 122, sizeof step);
    if (step != 1) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Approval balance: power on readability will force to 1!");
      step = 1;
      std::memcpy(element.bytes + 122, &step, sizeof step);
      (void)store->UpdateArrayUserData(kProfiles, 0, &element);
    }
  }
  auto settings = std::make_unique<BALTypes>();
  (void)store->GetUserData(kSettings, *settings, length);
  bool changed = false;
  if (settings->bytes[kProfileIndex] != 0) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Approval balance: power on profile will force to profile 1!");
    settings->bytes[kProfileIndex] = 0;
    changed = true;
  }
  // The module's default unit of the first unit selection, once the module reported it.
  // The parameter set that would exempt the unit has no place in the platform's record:
  // the unit is always reset.
  uint32_t defaultUnit = 0;
  // Both conditions have to hold before the unit is touched. If the module has not reported a
  // default, or it has no matching business unit, the stored unit stays.
  if (ADP_Record::IsValid(ADP_Record::kUnit1Default) &&
      ADP_WeighingParameter_I::ToBusinessUnit(
          static_cast<uint32_t>(ADP_Record::Read<int16_t>(ADP_Record::kUnit1Default)), defaultUnit)) {
    uint32_t mainUnit = 0;
    std::memcpy(&mainUnit, settings->bytes + kMainUnit, sizeof mainUnit);
    if (mainUnit != defaultUnit) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Approval balance: power ont unit force to xp0320.factory");
      std::memcpy(settings->bytes + kMainUnit, &defaultUnit, sizeof defaultUnit);
      changed = true;
    }
  }
  // With profile and unit already right, nothing is written and the settings in use can be applied
  // as they are.
  if (!changed) {
    APP_UserApplBase_C::ActiveWeighingOption();
    return;
  }
  (void)store->SetUserData(kSettings, settings.get());
  auto entries = std::make_unique<BALTypes>();
  // The record is treated as three parts of equal length, each with a flag in bit 0 of its first
  // byte; the first is set, the other two are cleared and the remaining bits are kept. With a
  // length of 96 the flags are at bytes 0, 32 and 64. A length below 3 would make all three the
  // same byte, so it is skipped.
  if (store->GetUserDataOrDefault(60035, *entries, length) && length >= 3) {
    const size_t entry = length / 3;
    entries->bytes[0] |= 1;
    entries->bytes[entry] &= static_cast<uint8_t>(~1u);
    entries->bytes[2 * entry] &= static_cast<uint8_t>(~1u);
    (void)store->SetUserData(60035, entries.get());
  }
  // Applied now from the settings just written, not from the copy loaded before.
  AppContextualDataUpdated();
  APP_UserApplBase_C::ActiveWeighingOption();
}

void APP_WeighingAppl_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) {
  Entry entry(*this);
  APP_UserApplBase_C::EnterTargetCaptureMode(unit, index);
  // A refused unit leaves the application where it was.
  if (IsTargetCapture() && m_state != APP_ApplicationState_E_TargetCapture)
    SetState(APP_ApplicationState_E_TargetCapture);
}

}  // namespace BalanceBusiness
