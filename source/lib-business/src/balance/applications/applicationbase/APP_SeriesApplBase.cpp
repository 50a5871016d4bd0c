/*
 * Runs the state machine of a weighing series: starting, sampling, prompting, pausing, stopping,
 * and restoring it after a restart. A key event or a weight change leads to On_AddSample, which
 * announces the sample and lets TakeSample use the last weight at once or wait for stability;
 * ProcedureFinish then hands the stable weight to onSamplingCollected. PublishSeriesSample sends a
 * finished sample out, and oneSampleFinish stores it, backs the series up and picks the next
 * state. Public entry points take an Entry, which holds the object's lock, and work that must run
 * without that lock goes through Defer.
 */
#include "balance/applications/applicationbase/APP_SeriesApplBase.h"

#include <cstddef>
#include <cstring>

#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {

using State = APP_ApplicationState_E;

namespace {
// Offset of the profile byte in the settings, read by StopSeries to go back to the profile
// selected there.
constexpr size_t kProfileIndex = offsetof(APP_GeneralSetting_ST, weighingProfileIndex);
// Totaling's settings keep the capture mode and the automatic tare at the same places.
static_assert(offsetof(APP_GeneralSetting_ST, captureMode) == 112 &&
              offsetof(APP_GeneralSetting_ST, automaticTareOn) == 140);
constexpr uint16_t kPublishSettings = 60240;
}  // namespace

APP_SeriesApplBase_C::APP_SeriesApplBase_C(APP_SeriesStore_ST store, const char* source)
    : m_source(source),
      m_currentSample(std::make_unique<ADP_ApplicationSamples_ST>()),
      m_series(store, SeriesValueOf{this}, source) {}

APP_SeriesApplBase_C::~APP_SeriesApplBase_C() {
  // The automatic capture lives in this class: no weight reaches it once the
  // application's own part is gone (the manager has unsubscribed already).
  SYS_WeightMngr_C::Instance()->Unsubscribe(this);
}

double APP_SeriesApplBase_C::NetGrams(const Utilities::WP_WEIGHT_tWeight& weight) {
  return APP_WeightValues::NetGrams(weight);
}
Utilities::WP_WEIGHT_tWeight APP_SeriesApplBase_C::LastWeight() { return APP_WeightValues::LastWeight(); }
Utilities::WP_WEIGHT_tWeight APP_SeriesApplBase_C::LastStable() { return APP_WeightValues::LastStable(); }
Utilities::SYS_Clock_ST APP_SeriesApplBase_C::Now() { return APP_WeightValues::Now(); }

// The text goes through "%s", so a percent sign in it is not taken as a format. The line is the
// caller's, since __LINE__ here would point at this helper.
void APP_SeriesApplBase_C::Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) const {
  Utilities::SYS_DEBUG_Message(m_source, line, level, "%s", text);
}

// --- settings ------------------------------------------------------------------------------

bool APP_SeriesApplBase_C::StatisticsOn() const { return APP_UserApplBase_C::StatisticsOn(); }

// --- state -----------------------------------------------------------------------------------

APP_ApplicationState_E APP_SeriesApplBase_C::GetState() {
  Entry entry(*this);
  return m_state;
}

std::vector<ADP_ApplicationSamples_ST> APP_SeriesApplBase_C::GetSeries() {
  Entry entry(*this);
  // The returned vector is completed before entry is destroyed, so the caller gets its own list,
  // taken under the lock.
  return m_series.List();
}

// Changes the state and notifies at once. Methods that change several things together, such as
// StartSeries, StopSeries and ResumeArmed, write m_state directly and notify once at the end, so
// that listeners do not see a half-changed series.
void APP_SeriesApplBase_C::SetState(State state) {
  m_state = state;
  NotifierAppStateChanged();
}

APP_ApplicationStateData_ST APP_SeriesApplBase_C::StateRecord() const {
  APP_ApplicationStateData_ST data{};
  data.state = m_state;
  data.sampleCount = m_series.Count();
  data.nextIds = m_nextIds;
  return data;
}

APP_ApplicationStateData_ST APP_SeriesApplBase_C::LoggedStateRecord() const {
  Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "NotifierAppStateChanged m_SampleCount = %d, m_appState = %d",
                               static_cast<int>(m_series.Count()), static_cast<int>(m_state));
  return StateRecord();
}

void APP_SeriesApplBase_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

bool APP_SeriesApplBase_C::IsProcessing() {
  Entry entry(*this);
  if (m_state == APP_ApplicationState_E_Ready || m_state == APP_ApplicationState_E_Paused) return false;
  if (!HasGeneralSetting()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_generalSetting should not be nullptr!");
    return false;
  }
  // Waiting for a load counts as processing only within a series: AutoWaitLoad gives true with the
  // series on and false with it off, while any other state that gets this far gives true.
  return IsSeriesOn() || m_state != APP_ApplicationState_E_AutoWaitLoad;
}

bool APP_SeriesApplBase_C::IsPaused() {
  Entry entry(*this);
  return m_state == APP_ApplicationState_E_Paused;
}

bool APP_SeriesApplBase_C::canEditSampleIDInContextualSetting() {
  Entry entry(*this);
  // Narrower than the rule for task ids below, which also allows SeriesReady and Paused.
  return m_state == APP_ApplicationState_E_Ready || m_state == APP_ApplicationState_E_AutoWaitLoad;
}

bool APP_SeriesApplBase_C::canEditTaskIDInContextualSetting() {
  Entry entry(*this);
  return m_state == APP_ApplicationState_E_Ready || m_state == APP_ApplicationState_E_SeriesReady ||
         m_state == APP_ApplicationState_E_Paused || m_state == APP_ApplicationState_E_AutoWaitLoad;
}

uint32_t APP_SeriesApplBase_C::getApplicationResultCounter() {
  Entry entry(*this);
  return m_series.Count();
}

bool APP_SeriesApplBase_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  // Count, samples and texts are refreshed on every request, because sampling itself updates only
  // the count. With no samples the call still returns true, with a count of 0 and the texts of an
  // empty statistic.
  m_result.sampleCount = m_series.Count();
  m_result.samples = m_series.HoldSnapshot(m_result.held);
  FillStatisticsTexts(m_result);
  result = m_result;
  return true;
}

// Ends a sampling without a sample. BeginSample also comes here when the weight record is refused,
// so the end event closes the announced capture in both cases.
void APP_SeriesApplBase_C::onSamplingTimeout() {
  Entry entry(*this);
  Event(kEventSamplingEnd);
  SetState(IsSeriesOn() ? APP_ApplicationState_E_SeriesReady : APP_ApplicationState_E_Ready);
}

void APP_SeriesApplBase_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setIdentificationsInfo(data);
  NotifierAppStateChanged();
}

void APP_SeriesApplBase_C::ExitTargetCaptureMode() {
  Entry entry(*this);
  APP_UserApplBase_C::ExitTargetCaptureMode();
  SetState(APP_ApplicationState_E_Ready);
}

// Gives 0 as soon as one included sample has net range 0, otherwise 1, also for an empty series.
// Net ranges 1, 0, 1 give 0, but with the middle sample excluded they give 1.
uint16_t APP_SeriesApplBase_C::SeriesRange() const {
  for (const auto& sample : m_series.List())
    if (sample.excluded == 0 && sample.weight.netRange == 0) return 0;
  return 1;
}

int32_t APP_SeriesApplBase_C::MainDecimals(uint16_t range) { return getDpByUnitRngSel(m_mainUnit, range); }

double APP_SeriesApplBase_C::MainValue(const Utilities::WP_WEIGHT_tWeight& weight) {
  return ConvertToMainUnit(weight, weight.netWeight);
}

void APP_SeriesApplBase_C::FillStatisticsTexts(BALApplicationResult& r) {
  // The texts are written from an empty statistic instead of being skipped, so that values of an
  // earlier series do not stay in r.
  if (m_series.Empty() || !StatisticsOn()) {
    APP_FillWeightStatisticsTexts(UTL_SampleResult_C{}, m_mainUnit, 1, r);
    return;
  }
  APP_FillWeightStatisticsTexts(m_series.Statistics(), m_mainUnit, SeriesRange(), r);
}

// The active flag decides whether a restart brings the series back: RestoreBackedUpSeries ignores
// a record without it. The result of the write is dropped, so a failed backup does not stop the
// weighing. Ids, times and profile are written as they stand now, so callers update them first.
void APP_SeriesApplBase_C::BackupSeries(bool active) {
  (void)m_series.WriteRecord(active, m_nextIds, m_result.taskTimes, m_profile);
}

bool APP_SeriesApplBase_C::RestoreBackedUpSeries() {
  APP_SeriesRecord_ST record{};
  // m_seriesOnSeen must already be set from the settings, as StartUpSeries does; with the series
  // off the record is not even read.
  if (!m_seriesOnSeen || !m_series.ReadRecord(record) || !record.active) return false;
  RestoreIdentificationValues(record.ids);
  std::memcpy(m_result.taskTimes, record.times, sizeof m_result.taskTimes);
  // An interrupted series comes back paused, so no weight is captured until the series is resumed.
  // The state is written directly because the count has to be in place before the notification.
  m_state = APP_ApplicationState_E_Paused;
  m_result.sampleCount = m_series.Restore(record.count, StatisticsOn());
  NotifierAppStateChanged();
  UpdateAutomaticTareState(false);
  ActiveStoredWeighingOption(record.profile);
  return true;
}

// Returns true when a stored series was restored and false for every other outcome, including a
// normal start in Ready.
bool APP_SeriesApplBase_C::StartUpSeries(StartUp how) {
  InitIdentificationsData();
  m_autoCapture = false;
  m_seriesOnSeen = IsSeriesOn();
  // Labels and switches from the settings, values from the backup.
  if (RestoreBackedUpSeries()) return true;
  m_state = APP_ApplicationState_E_Ready;
  m_series.Clear();
  m_result = BALApplicationResult{};
  NotifierAppStateChanged();
  if (!HasGeneralSetting() && how.reportNoSettings) {
    Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "m_generalSetting is null, function: %s", "Init");
    return false;
  }
  // Automatic tare starts here only with the series off; with it on, StartSeries switches it on.
  UpdateAutomaticTareState(!IsSeriesOn() && AutoTareOn());
  if (!IsAutomaticMode()) return false;
  if (!IsSeriesOn()) {
    // The last stable weight becomes the reference, so a load already on the pan is what later
    // changes are compared with.
    ArmAutomatic(LastStable());
    SetState(APP_ApplicationState_E_AutoWaitLoad);
  } else if (how.armWithSeries) {
    // Only the flag is set. The state stays Ready, which AutomaticCapture ignores, so no sample is
    // taken before the series starts.
    m_autoCapture = true;
  }
  return false;
}

// Collects ids, samples and texts under the lock, then publishes after its own Entry has ended.
void APP_SeriesApplBase_C::PrintSeriesResult(PUB_PublishType_E type) {
  auto record = std::make_unique<PUB_FormatUnion>();
  std::shared_ptr<std::vector<ADP_ApplicationSamples_ST>> copy;
  {
    Entry entry(*this);
    Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "PrintResults start, publish value = %s", m_publishIds.entries[0].value);
    // The channels format later on their threads: they get a copy of the series kept
    // alive with the request, never the live list.
    copy = m_series.SharedCopy();
    auto& r = record->applicationResult;
    r.resultNumber = m_series.Count();
    // data() of an empty vector need not be null, so an empty series is given an explicit null
    // pointer.
    r.samples = copy->empty() ? nullptr : copy->data();
    FillResultIds(r.series);
    BALApplicationResult texts{};
    FillStatisticsTexts(texts);
    CopyStatisticsTexts(texts, r);
  }
  PUB_PublishManage_C::Instance()->PublishFormatResultData(type, *record, copy);
  // The lock is taken again because m_publishIds is read once more for the log line.
  Entry entry(*this);
  Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_INFO, "PrintResults end, publish value = %s",
                               m_publishIds.entries[0].value);
}

// --- the capture flow --------------------------------------------------------------------------

void APP_SeriesApplBase_C::ArmAutomatic(const Utilities::WP_WEIGHT_tWeight& reference) {
  m_autoCapture = true;
  // The reference is kept as net grams. AutomaticCapture hands it to the weight-change check, and
  // BeginSample moves it to the weight just collected.
  m_autoReference = NetGrams(reference);
}

// Sets the starting state without notifying; StartSeries notifies once the old results are cleared
// too.
void APP_SeriesApplBase_C::EnterSeriesStart() {
  if (IsAutomaticMode()) {
    ArmAutomatic(LastStable());
    m_state = APP_ApplicationState_E_AutoWaitLoad;
  } else {
    m_autoCapture = false;
    m_state = APP_ApplicationState_E_SeriesReady;
  }
}

bool APP_SeriesApplBase_C::StartSeries() {
  if (!IsSeriesOn() || CheckLevelingState() == APP_LevelingStatus_Fail) return false;
  EnterSeriesStart();
  // Cleared before the backup below, which writes the task times; otherwise the new record would
  // carry those of the previous series.
  m_result = BALApplicationResult{};
  m_series.Clear();
  UpdateAutomaticTareState(AutoTareOn());
  // An active record is written while the series is still empty, so a restart before the first
  // sample brings back a paused series with 0 samples.
  BackupSeries(true);
  NotifierAppStateChanged();
  return true;
}

// Used on both sides of a sample: On_AddSample refuses one when the series is already full, and
// oneSampleFinish ends the series after the last one that fits.
bool APP_SeriesApplBase_C::StopWhenFull() {
  if (!m_series.Full()) return false;
  SetState(APP_ApplicationState_E_SeriesFull);
  Event(kEventFull);
  return true;
}

void APP_SeriesApplBase_C::TakeSample(APP_ApplicationState_E sampling) {
  switch (CaptureMode()) {
    case kModeImmediate:
      // The state has to change first, because BeginSample accepts a weight only in one of the two
      // sampling states.
      SetState(sampling);
      onSamplingCollected(LastWeight());
      break;
    case kModeContinuous:
      // The timer takes the samples of this mode: the capture just announced ends.
      AbandonCapture();
      break;
    default:
      // The sampling state is entered only when the wait was accepted. Its result arrives in
      // ProcedureFinish as type 6, which needs that state to pass the weight on.
      if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) {
        SetState(sampling);
      } else {
        AbandonCapture();
      }
      break;
  }
}

// Sends the end event that answers the kEventSampling already sent, and leaves the state as it
// was.
void APP_SeriesApplBase_C::AbandonCapture() {
  Log(__LINE__, Utilities::SYS_DEBUG_WARN, "capture announced but not taken");
  Event(kEventSamplingEnd);
}

void APP_SeriesApplBase_C::RefuseCapture(bool byKey, const char* why) {
  // Automatic attempts are dropped silently, since they can recur with each weight update; a key
  // press gets a log line and an end event.
  if (!byKey) return;
  Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_WARN, "capture refused: %s", why);
  Event(kEventSamplingEnd);
}

// A null refusal means that the caller has no objection; then levelling is checked as the last
// condition. An objection from the caller skips that check and is the reason logged.
bool APP_SeriesApplBase_C::MayCapture(bool byKey, const char* refusal) {
  if (refusal == nullptr && CheckLevelingState() == APP_LevelingStatus_Fail) refusal = "out of level";
  if (refusal == nullptr) return true;
  RefuseCapture(byKey, refusal);
  return false;
}

bool APP_SeriesApplBase_C::MayStartSingleCapture(bool byKey) {
  return MayCapture(byKey, IsSeriesOn() ? "the series on" : nullptr);
}

bool APP_SeriesApplBase_C::MayAddSample(bool byKey) {
  // A sample under way answers with its own end.
  if (m_state == APP_ApplicationState_E_SeriesSampling) return false;
  return MayCapture(byKey, m_state == APP_ApplicationState_E_Prompt ? "a prompt open" : nullptr);
}

void APP_SeriesApplBase_C::On_AddSample(bool byKey) {
  if (!MayAddSample(byKey)) return;
  // Checked before the sampling event, so a full series does not announce a sample that will not
  // come.
  if (StopWhenFull()) return;
  std::memset(static_cast<void*>(m_currentSample.get()), 0, sizeof *m_currentSample);
  // Remembered for ProcedureFinish, which skips an empty pan in an automatic capture but not after
  // a key press.
  m_byKey = byKey;
  Event(kEventSampling);
  TakeSample(APP_ApplicationState_E_SeriesSampling);
}

// True means that the caller may go on with this weight. On false after a failed weight check or
// the 20d check, the end event has been sent and the next state set, so the caller has nothing
// left to close.
bool APP_SeriesApplBase_C::BeginSample(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (HaveBeenDestructed()) return false;
  if (m_state != APP_ApplicationState_E_SingleSampling && m_state != APP_ApplicationState_E_SeriesSampling)
    return false;
  // A record that fails its own check or holds no weight is never taken as a sample.
  if (!IsTakeableWeight(weight)) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "sample refused, weight record check failed");
    onSamplingTimeout();
    return false;
  }
  // Set before the 20d check, so a load refused there also becomes the reference and has to change
  // before the next automatic capture.
  m_autoReference = NetGrams(weight);
  // Approved balances only (the check itself asks).
  if (!isApproveUnder20D(weight.grossWeight)) return true;
  Event(kEventSamplingEnd);
  Event(kEventUnder20d);
  // Returns to the waiting state the capture came from. A refused series sample goes to
  // AutoWaitLoad when armed and to SeriesReady otherwise; outside a series a running continuous
  // timer comes first, then the armed state, then Ready.
  if (m_state == APP_ApplicationState_E_SeriesSampling) {
    SetState(m_autoCapture ? APP_ApplicationState_E_AutoWaitLoad : APP_ApplicationState_E_SeriesReady);
  } else if (ContinuousTimerRunning()) {
    SetState(APP_ApplicationState_E_ContinuousWait);
  } else {
    SetState(m_autoCapture ? APP_ApplicationState_E_AutoWaitLoad : APP_ApplicationState_E_Ready);
  }
  return false;
}

void APP_SeriesApplBase_C::StampSample() {
  m_sampleTime = Now();
  // The first sample of a series sets every task time. This has to run before oneSampleFinish
  // appends the sample, because after that the series is no longer empty.
  if (IsSeriesOn() && m_series.Empty())
    for (auto& t : m_result.taskTimes) t = m_sampleTime;
}

// True means that the sample waits for the operator and must not be finished yet; false lets the
// caller go on.
bool APP_SeriesApplBase_C::HoldSample(const Utilities::WP_WEIGHT_tWeight& weight, bool outOfRange) {
  if (outOfRange) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "out of range");
    // Stored now, because ConfirmOutOfRange gets no weight and later publishes what
    // m_currentSample holds.
    SaveOneSampleResult(weight, *m_currentSample);
    SetState(APP_ApplicationState_E_OutOfRange);
    Event(kEventOutOfRange);
    return true;
  }
  if (!checkIsNeedPrompt(m_series.Count())) return false;
  if (IsSeriesOn()) {
    SaveOneSampleResult(weight, *m_currentSample);
  } else {
    // A single weighing has no sample to store, so the weight itself is kept until setPromptInfo
    // hands it to FinishSingle.
    m_keptWeight = weight;
  }
  SetState(APP_ApplicationState_E_Prompt);
  return true;
}

void APP_SeriesApplBase_C::oneSampleFinish() {
  ADP_ApplicationSamples_ST& sample = *m_currentSample;
  AddSampleToStatistic(sample);
  // Copied before AutoIncreaseId, so the sample keeps the ids it was taken with while m_nextIds
  // moves on to the next one.
  sample.ids = m_nextIds;
  if (!setCurrentDefaultSample(sample.designation)) sample.designation[0] = '\0';
  // Copies as many bytes as displayText has, so netText and grossText must not be smaller than it.
  // The net text is used when a tare is present, otherwise the gross text.
  std::memcpy(sample.displayText, sample.tarePresent != 0 ? sample.netText : sample.grossText,
              sizeof sample.displayText);
  // The sample first, then the count that includes it.
  (void)m_series.Append(sample);
  m_result.sampleCount = m_series.Count();
  LogSampleAppended(sample);
  AutoIncreaseId();
  resetInputPromptValue();
  // After the append and the id step, so a restored series continues with the next ids and not
  // with those of the stored sample.
  BackupSeries(true);
  if (StopWhenFull()) return;
  AfterSeriesStep();
}

// Chooses the wait after a sample. With statistics on and 50 g still stable on the pan, an armed
// series waits for unloading; with a zero pan, or with statistics off, it waits for the next load.
// Without automatic capture both branches end in SeriesReady.
void APP_SeriesApplBase_C::AfterSeriesStep() {
  if (StatisticsOn() && IsSeriesOn() && !isZero(LastStable())) {
    SetState(m_autoCapture ? APP_ApplicationState_E_AutoWaitUnload : APP_ApplicationState_E_SeriesReady);
  } else {
    SetState(m_autoCapture ? APP_ApplicationState_E_AutoWaitLoad : APP_ApplicationState_E_SeriesReady);
  }
}

// Both automatic waits pass through the same check against m_autoReference. Unloading therefore
// also starts a capture here; in the kModeAuto mode ProcedureFinish recognises the empty pan and
// returns to AutoWaitLoad without a sample.
void APP_SeriesApplBase_C::AutomaticCapture(const Utilities::WP_WEIGHT_tWeight& weight) {
  if ((m_state != APP_ApplicationState_E_AutoWaitLoad && m_state != APP_ApplicationState_E_AutoWaitUnload) ||
      !isCanProcessWeightUpdate(weight) || !UTL_Weight_C::HandleDynamicWeightForApp(weight, m_autoReference))
    return;
  if (IsSeriesOn()) {
    if (m_autoCapture) {
      On_AddSample(false);
    } else {
      SetState(APP_ApplicationState_E_SeriesReady);
    }
  } else if (isAutomaticPublishEnable(weight)) {
    startCapture(false);
  }
}

void APP_SeriesApplBase_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    // This Entry ends before the base handler is called. Once the object counts as destructed, the
    // base handler is skipped as well.
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    AutomaticCapture(weight);
  }
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_SeriesApplBase_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    AutomaticCapture(weight);
  }
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

void APP_SeriesApplBase_C::ResumeArmed(bool autoTare) {
  // The result for non-automatic modes, replaced below when automatic capture is armed.
  m_state = APP_ApplicationState_E_SeriesReady;
  UpdateAutomaticTareState(autoTare);
  if (IsAutomaticMode()) {
    // Read once, so the reference and the choice between loading and unloading rest on the same
    // weight.
    const auto stable = LastStable();
    ArmAutomatic(stable);
    m_state = StatisticsOn() && IsSeriesOn() && !isZero(stable) ? APP_ApplicationState_E_AutoWaitUnload
                                                                : APP_ApplicationState_E_AutoWaitLoad;
  }
  NotifierAppStateChanged();
}

void APP_SeriesApplBase_C::PublishSeriesSample() {
  // The ids are frozen for publishing, because oneSampleFinish advances m_nextIds before it
  // returns.
  m_publishIds = m_nextIds;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "oneSampleFinish");
  PublishOneSample(m_currentSample->weight, PUB_TYPE_TRANSFER_SAMPLE, m_result.taskTimes, m_sampleTime);
  oneSampleFinish();
  Event(kEventSamplingEnd);
}

void APP_SeriesApplBase_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  // The base handles the entered data first; m_nextIds is copied for publishing only after that.
  APP_UserApplBase_C::setPromptInfo(data);
  if (m_state == APP_ApplicationState_E_Prompt) {
    // A prompt was holding a sample or a single weight. The two branches finish it and change the
    // state themselves, so the plain notification below is skipped.
    if (IsSeriesOn()) {
      PublishSeriesSample();
    } else {
      m_publishIds = m_nextIds;
      FinishSingle(m_keptWeight);
    }
    return;
  }
  NotifierAppStateChanged();
}

// Leaves the sampling state before DoCancel, so a stability result that still arrives finds no
// sampling under way and ProcedureFinish ignores it. DoCancel runs in every state, also when
// nothing was being sampled.
void APP_SeriesApplBase_C::CancelSampling() {
  if (m_state == APP_ApplicationState_E_SeriesSampling || m_state == APP_ApplicationState_E_SingleSampling) {
    const bool series = m_state == APP_ApplicationState_E_SeriesSampling;
    Event(kEventSamplingEnd);
    SYS_KeyControlMngr_C::GetInstance()->On_FunctionProcess(2, 3, 5);
    if (m_autoCapture) {
      // Uses the last weight and not the last stable one, since the cancelled wait may have had no
      // stable weight yet. The present load then has to change before the next automatic capture.
      ArmAutomatic(LastWeight());
      SetState(CancelledAutomaticState());
    } else {
      SetState(series ? APP_ApplicationState_E_SeriesReady : APP_ApplicationState_E_Ready);
    }
  }
  SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
}

void APP_SeriesApplBase_C::PublishFinish() {
  Entry entry(*this);
  // The end of a publication matters only while one is shown; after any other state change it must
  // not overwrite the new state.
  if (m_state != APP_ApplicationState_E_SinglePublishing && m_state != APP_ApplicationState_E_ContinuousPublishing)
    return;
  if (m_autoCapture) {
    SetState(APP_ApplicationState_E_AutoWaitLoad);
  } else if (ContinuousRunning()) {
    SetState(APP_ApplicationState_E_ContinuousWait);
  } else {
    SetState(APP_ApplicationState_E_Ready);
  }
}

void APP_SeriesApplBase_C::HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight) {
  if (m_state == APP_ApplicationState_E_SinglePublishing || m_state == APP_ApplicationState_E_ContinuousPublishing)
    return;
  APP_UserApplBase_C::HandleRecallWeight(info, weight);
}

void APP_SeriesApplBase_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // The series keys come first, and the base sees only events that SeriesKeyEvent does not claim
  // by returning true.
  if (!SeriesKeyEvent(event)) APP_UserApplBase_C::ExecuteProcessingEvent(event);
}

bool APP_SeriesApplBase_C::SeriesKeyEvent(APP_OperationEvent_E event) {
  // Switched as a plain number, because several of the events handled here have no enumerator.
  switch (static_cast<uint32_t>(event)) {
    case APP_OperationEvent_E_Cancel:
      CancelByKey();
      return true;
    case 3:
      CancelSampling();
      return true;
    case 5:
      if (IsSeriesOn() && !m_series.Empty()) DeleteLastSample();
      return true;
    // Claimed without any action, so that the base does not handle it either.
    case 9:
      return true;
    case 13:
      StartByKey();
      return true;
    case 16:
      // ProcedureFinish ends this wait: success goes to Ready, anything else to TargetCapture.
      if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this))
        SetState(APP_ApplicationState_E_WaitStable);
      return true;
    case APP_OperationEvent_E_Tare:
    case APP_OperationEvent_E_Zero:
      RequestTareOrZero(event);
      return true;
    case 27:
      ConfirmOutOfRange();
      return true;
    case 32:
      On_AddSample(true);
      return true;
    case 33:
      // An application that publishes its result at once runs PrintResults here; for others it is
      // deferred until the lock is released.
      PublishResultIfAsked(!PublishesResultAtOnce());
      return true;
    case 34:
    case 43:
      StopSeries();
      return true;
    case 35:
      PauseSeries();
      return true;
    case 36:
      if (m_state == APP_ApplicationState_E_Paused) ResumeSeries();
      return true;
    case 37:
      CancelPrompt();
      return true;
    case 41:
      CaptureKey();
      return true;
    default:
      return false;
  }
}

// The caller passes the two setting ids of its own application. Any other id goes to the base, so
// one call covers the whole change notification.
void APP_SeriesApplBase_C::ReportsOrIdsChanged(uint16_t id, uint16_t reports, uint16_t identifications,
                                               const char* idsChanged) {
  if (id == reports) {
    AppReportsDataUpdated();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    return;
  }
  if (id == identifications) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, idsChanged);
    ReloadIdentifications(identifications);
    NotifierAppStateChanged();
    return;
  }
  APP_UserApplBase_C::On_NVDataChange(id);
}

void APP_SeriesApplBase_C::CaptureKey() {
  // A status from 1 to 4 blocks the key: 2 is ignored, while 0 or 5 goes on to the screen checks.
  const auto last = LastWeight();
  auto* store = UTL_DataOwner_C::Instance();
  if (CheckLevelingState() == APP_LevelingStatus_Fail || (last.status >= 1 && last.status <= 4) ||
      !store->IsInWorkScreen() || store->IsPopupScreenShow())
    return;
  // One key has several meanings. With the series off it takes a single weight; with it on, the
  // key starts the series in Ready, adds a sample in SeriesReady or AutoWaitLoad, and resumes in
  // Paused. In the remaining states, such as SeriesFull, it does nothing.
  if (!IsSeriesOn()) {
    if (m_state == APP_ApplicationState_E_Ready ||
        (SingleCaptureWhenArmed() && m_state == APP_ApplicationState_E_AutoWaitLoad))
      startCapture(true);
  } else if (m_state == APP_ApplicationState_E_Ready) {
    StartByKey();
  } else if (m_state == APP_ApplicationState_E_SeriesReady || m_state == APP_ApplicationState_E_AutoWaitLoad) {
    On_AddSample(true);
  } else if (m_state == APP_ApplicationState_E_Paused) {
    ResumeSeries();
  }
}

void APP_SeriesApplBase_C::CancelByKey() {
  if (m_state == APP_ApplicationState_E_WaitStable || m_state == APP_ApplicationState_E_BalanceProcedure) {
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
  } else if (m_state == APP_ApplicationState_E_SinglePublishing ||
             m_state == APP_ApplicationState_E_ContinuousPublishing) {
    // Cancelling ends in PublishFinish: after the lock is released.
    Defer([] { PUB_PublishManage_C::Instance()->CancelPublish(); });
  } else if (m_state == APP_ApplicationState_E_OutOfRange) {
    // The held sample was never appended, so it is dropped by moving on; the next On_AddSample
    // clears its record.
    resetInputPromptValue();
    SetState(m_autoCapture ? APP_ApplicationState_E_AutoWaitLoad : APP_ApplicationState_E_SeriesReady);
  }
}

void APP_SeriesApplBase_C::ConfirmOutOfRange() {
  if (m_state != APP_ApplicationState_E_OutOfRange) return;
  // HoldSample returns for an out-of-range weight before it checks for a prompt, so that check is
  // made here, after the operator's confirmation.
  if (checkIsNeedPrompt(m_series.Count())) {
    SetState(APP_ApplicationState_E_Prompt);
    return;
  }
  PublishSeriesSample();
}

void APP_SeriesApplBase_C::RequestTareOrZero(APP_OperationEvent_E event) {
  // Tare and zero are refused while a weight is being taken or published, or while another
  // procedure runs. Otherwise the procedure is only requested here; ProcedureStart changes the
  // state.
  if (m_state == APP_ApplicationState_E_SingleSampling || m_state == APP_ApplicationState_E_SinglePublishing ||
      m_state == APP_ApplicationState_E_SeriesSampling || m_state == APP_ApplicationState_E_ContinuousPublishing ||
      m_state == APP_ApplicationState_E_BalanceProcedure) {
    Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_INFO, "event %d refused in state %d",
                                 static_cast<int>(event), static_cast<int>(m_state));
    return;
  }
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  if (event == APP_OperationEvent_E_Tare) {
    (void)procedures->ExecuteTareProcess(this, true);
  } else {
    (void)procedures->ExecuteZeroProcess(this, true);
  }
}

void APP_SeriesApplBase_C::PublishResultIfAsked(bool deferred) {
  // Byte 2 of the publish settings asks for the series result.
  auto publish = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kPublishSettings, *publish, length);
  // All three must hold: the series on, publishing of series enabled, and the request byte set.
  if (!IsSeriesOn() || !BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() ||
      publish->bytes[2] == 0)
    return;
  if (deferred) {
    Defer([this] { PrintResults(); });
  } else {
    PrintResults();
  }
}

void APP_SeriesApplBase_C::KeepStoredProfile() {
  // In Ready no series is open, so the profile chosen in the settings stays active. Otherwise the
  // profile stored with the series is activated again, which keeps its samples under one profile.
  if (!IsSeriesOn() || m_state == APP_ApplicationState_E_Ready) return;
  APP_SeriesRecord_ST record{};
  if (m_series.ReadRecord(record) && record.active) ActiveStoredWeighingOption(record.profile);
}

// --- series control --------------------------------------------------------------------------

void APP_SeriesApplBase_C::PauseSeries() {
  BackupSeries(true);
  UpdateAutomaticTareState(false);
  SetState(APP_ApplicationState_E_Paused);
}

void APP_SeriesApplBase_C::StopSeries() {
  m_result = BALApplicationResult{};
  m_series.Clear();
  // The record is marked inactive before the partition is erased, so an interruption between the
  // two steps does not bring the stopped series back.
  BackupSeries(false);
  m_series.ErasePartition();
  InitIdentificationsData();
  m_state = APP_ApplicationState_E_Ready;
  NotifierAppStateChanged();
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  UpdateAutomaticTareState(false);
  // A restored series may have activated its stored profile, so the one selected in the settings
  // is activated again.
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
}

void APP_SeriesApplBase_C::DeleteLastSample() {
  // ExecuteProcessingEvent already holds an Entry when it comes here, so Entry has to allow
  // nesting on the same thread.
  Entry entry(*this);
  if (!IsSeriesOn() || !m_series.DeleteLast(StatisticsOn())) return;
  m_result.sampleCount = m_series.Count();
  BackupSeries(true);
  // Deleting from a full series makes room, so sampling is opened again and, in automatic mode,
  // armed with the current stable weight. In other states the deletion leaves the state alone.
  if (m_state == APP_ApplicationState_E_SeriesFull && !m_series.Full()) {
    m_state = APP_ApplicationState_E_SeriesReady;
    if (IsAutomaticMode()) {
      const auto stable = LastStable();
      ArmAutomatic(stable);
      m_state = StatisticsOn() && !isZero(stable) ? APP_ApplicationState_E_AutoWaitUnload
                                                  : APP_ApplicationState_E_AutoWaitLoad;
    }
  }
  NotifierAppStateChanged();
}

// --- procedures ------------------------------------------------------------------------------

void APP_SeriesApplBase_C::ProcedureStart(Utilities::WP_STATE_tBalOperatingState type, const char* refusedIn,
                                          const char* startedIn) {
  // Refusing a second start protects m_savedState. If a procedure begins in SeriesReady and
  // another start were accepted, BalanceProcedure would be saved and the finish would return to it
  // instead of to SeriesReady.
  if (m_state == APP_ApplicationState_E_SingleSampling || m_state == APP_ApplicationState_E_SeriesSampling ||
      m_state == APP_ApplicationState_E_BalanceProcedure) {
    Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "%s,m_appState == APP_ApplicationState_E_BalanceProcedure", refusedIn);
    return;
  }
  if (type != 2 && type != 3) return;
  if (startedIn != nullptr)
    Utilities::SYS_DEBUG_Message(m_source, __LINE__, Utilities::SYS_DEBUG_INFO, "%s,procedureType = %d", startedIn,
                                 static_cast<int>(type));
  m_savedState = m_state;
  SetState(APP_ApplicationState_E_BalanceProcedure);
}

// Restores the state like ProcedureFinish does for these types, but without calling
// ReferenceAfterProcedure.
void APP_SeriesApplBase_C::ProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type) {
  if ((type == 2 || type == 3) && m_state == APP_ApplicationState_E_BalanceProcedure) SetState(m_savedState);
}

void APP_SeriesApplBase_C::ProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                           SYS_BalanceProcedureState_E status) {
  if (type == 2 || type == 3) {
    // A finish without an accepted start is ignored, because m_savedState would then be out of
    // date.
    if (m_state != APP_ApplicationState_E_BalanceProcedure) return;
    SetState(m_savedState);
    ReferenceAfterProcedure();
    return;
  }
  // Type 6 is the end of a wait for stability, started by TakeSample or by event 16.
  if (type != 6) return;
  const bool ok = status == SYS_PROCEDURE_STATE_DONE;
  if (m_state == APP_ApplicationState_E_WaitStable) {
    SetState(ok ? APP_ApplicationState_E_Ready : APP_ApplicationState_E_TargetCapture);
    return;
  }
  if (m_state != APP_ApplicationState_E_SingleSampling && m_state != APP_ApplicationState_E_SeriesSampling) return;
  if (ok && CheckLevelingState() != APP_LevelingStatus_Fail) {
    const auto stable = LastStable();
    // An automatic capture that ends on an empty pan is an unloading, not a sample. After 50 g is
    // removed, the stable weight near zero becomes the new reference and the state returns to
    // AutoWaitLoad. A capture by key skips this branch and passes the weight on.
    if (m_autoCapture && CaptureMode() == kModeAuto && EmptyPan(stable) && !m_byKey) {
      Event(kEventSamplingEnd);
      m_autoReference = NetGrams(stable);
      SetState(APP_ApplicationState_E_AutoWaitLoad);
      return;
    }
    onSamplingCollected(stable);
    return;
  }
  // Reached with ok only when the weight became stable but the balance is out of level; the base
  // is then told of the finish before the sample is cancelled. A failed wait goes straight to the
  // cancel.
  if (ok) APP_UserApplBase_C::On_BalanceProcedureFinish(type, status);
  CancelSampling();
}

}  // namespace BalanceBusiness
