/*
 * Determines the density of a body by weighing it in air and then in an auxiliary liquid. Key
 * events, weight updates and procedure results drive one state machine held in m_state: tare, body
 * in air, body in liquid, result. The determination under way lives in m_current;
 * onSamplingCollect computes it once both weighings are stored and sends it on to the out-of-range
 * question, the identification prompt or the finish. A single determination is published on its
 * own, while one of a series is added to m_series and backed up, so that Init can resume the
 * series as paused.
 */
#include "balance/applications/density/APP_DensityAppl.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/density/APP_DensityAppl";
// Ids of stored data. On_NVDataChange and On_NVArrayDataChange tell by the first, second, third
// and fourth which settings have changed; the last is read before a result is published.
constexpr uint16_t kSettings = 61109;
constexpr uint16_t kIdentifications = 61303;
constexpr uint16_t kReports = 61608;
constexpr uint16_t kProfiles = 60032;
constexpr uint16_t kPublishSettings = 60240;
// The series record, the backed-up determinations and their partition.
constexpr APP_SeriesStore_ST kSeriesStore{51403, 51503, 15};
// Settings positions.
constexpr size_t kProfileIndex = 0;
// Byte positions in the settings record. They depend on each other: the type takes 4 bytes from
// 160, so the name starts at 164, and its 92 bytes end just before the water temperature at 256.
constexpr size_t kDecimals = 156;
constexpr size_t kLiquidType = 160;
constexpr size_t kLiquidName = 164;
constexpr size_t kLiquidNameSize = 92;
constexpr size_t kWaterTemperature = 256;
constexpr size_t kLiquidTemperature = 272;
constexpr size_t kLiquidDensity = 280;
// The one liquid type that uses the entered name, temperature and density. Any other value is
// treated as water.
constexpr uint32_t kOtherLiquid = 2;
// Balance events.
constexpr uint32_t kEventOutOfRange = 109;
constexpr uint32_t kEventFull = 123;
constexpr uint32_t kEventUnder20d = 124;
// Sent before a wait for stability starts. Its counterpart below follows when the start fails or
// when the wait finishes.
constexpr uint32_t kEventSampling = 130;
constexpr uint32_t kEventSamplingEnd = 131;
// Procedure types.
constexpr Utilities::WP_STATE_tBalOperatingState kTare = static_cast<Utilities::WP_STATE_tBalOperatingState>(2);
constexpr Utilities::WP_STATE_tBalOperatingState kZero = static_cast<Utilities::WP_STATE_tBalOperatingState>(3);
constexpr Utilities::WP_STATE_tBalOperatingState kStability = static_cast<Utilities::WP_STATE_tBalOperatingState>(6);
constexpr const char* kDensityUnit = "g/cm3";
constexpr size_t kTextMax = 30;

using State = APP_DensityState_E;
using APP_WeightValues::LastStable;
using APP_WeightValues::LastWeight;
using APP_WeightValues::Now;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

std::string WithUnit(double value, int32_t decimals) { return APP_FixedText(value, decimals) + " " + kDensityUnit; }

// Clears the whole field before copying, so nothing of a longer earlier text remains and the last
// byte stays zero. A text longer than N - 1 bytes is cut without a message; PutChecked is the
// variant that reports it.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A text into a field of at most 30 characters, or a FAIL line and no text.
template <size_t N>
void PutChecked(char (&field)[N], const std::string& text, const char* function, int line) {
  // Both limits apply. A text of 30 characters passes only into a field of at least 31 bytes,
  // because the terminating zero needs one.
  if (text.size() > kTextMax || text.size() >= N) {
    Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL,
                                 "fun: %s, line: %d, string is too long, iLen: %d", function, line,
                                 static_cast<int>(text.size()));
    std::memset(field, 0, N);
    return;
  }
  Put(field, text);
}

}  // namespace

// The record is zeroed because GetCurrentResult and getSingleSampleResult may copy it before the
// first determination has been started.
APP_DensityAppl_C::APP_DensityAppl_C()
    : m_current(std::make_unique<ADP_DensitySamples_ST>()), m_series(kSeriesStore, SeriesValueOf{}, kSrc) {
  std::memset(static_cast<void*>(m_current.get()), 0, sizeof *m_current);
}

APP_DensityAppl_C::~APP_DensityAppl_C() { PUB_PublishManage_C::Instance()->CancelPublish(); }

// The statistics run over densityValue, which WriteResult has already rounded to the set decimals,
// so the mean is that of the densities as they are shown.
APP_SeriesValue_ST APP_DensityAppl_C::SeriesValueOf::operator()(const ADP_DensitySamples_ST& sample) const {
  return {sample.densityValue, 0, sample.densityValue};
}

// --- settings ------------------------------------------------------------------------------

int32_t APP_DensityAppl_C::DensityDecimals() const { return HasGeneralSetting() ? DecimalsOf(Settings()) : 4; }

// Copied out with memcpy because a position in a byte array need not be aligned for an int32_t.
// Values 0 to 8 pass; 9 or -1, for example, gives 4.
int32_t APP_DensityAppl_C::DecimalsOf(const BALTypes& settings) {
  int32_t decimals = 0;
  std::memcpy(&decimals, settings.bytes + kDecimals, sizeof decimals);
  // An imported value out of reason would make texts that fit no field.
  return decimals < 0 || decimals > 8 ? 4 : decimals;
}

// Without a general setting, entered is false and the liquid is water whatever the type field
// holds.
APP_DensityAppl_C::Liquid_ST APP_DensityAppl_C::LiquidOf(const BALTypes& settings, bool entered) {
  const auto real = [&settings](size_t offset) {
    double value = 0;
    std::memcpy(&value, settings.bytes + offset, sizeof value);
    return value;
  };
  uint32_t type = 0;
  std::memcpy(&type, settings.bytes + kLiquidType, sizeof type);
  Liquid_ST liquid;
  if (entered && type == kOtherLiquid) {
    liquid.density = real(kLiquidDensity);
    liquid.temperature = real(kLiquidTemperature);
    // One byte less than the buffer is copied, so the name is terminated even when the stored 92
    // bytes are full.
    char name[kLiquidNameSize] = {};
    std::memcpy(name, settings.bytes + kLiquidName, sizeof name - 1);
    liquid.name = name;
  } else {
    // The stored water density is not read: the table gives it for the temperature.
    liquid.temperature = real(kWaterTemperature);
    liquid.density = UTL_Utilities_C::getWaterDensityValue(liquid.temperature);
    liquid.name = kWaterName;
  }
  return liquid;
}

// --- state ---------------------------------------------------------------------------------

APP_DensityState_E APP_DensityAppl_C::GetState() {
  Entry entry(*this);
  return m_state;
}

// The list is returned by value and made under the lock, so the caller can walk through it while
// weighing goes on.
std::vector<ADP_DensitySamples_ST> APP_DensityAppl_C::GetSeries() {
  Entry entry(*this);
  return m_series.List();
}

ADP_DensitySamples_ST APP_DensityAppl_C::GetCurrentResult() {
  Entry entry(*this);
  return *m_current;
}

// Copies the raw bytes of the current determination, so result.bytes must hold at least one
// ADP_DensitySamples_ST and that type must stay free of pointers to owned memory.
bool APP_DensityAppl_C::getSingleSampleResult(BALSingleSampleResult& result) {
  Entry entry(*this);
  std::memcpy(result.bytes, m_current.get(), sizeof *m_current);
  return true;
}

// The usual way to change the state, as it also notifies. StartTare and StartCapture assign
// m_state directly because they hold the notification back until the procedure has accepted the
// start.
void APP_DensityAppl_C::SetState(State state) {
  m_state = state;
  NotifierAppStateChanged();
}

// The notification also carries the sample count and the identifications, which is why it is sent
// after a deletion or a new identification even though the state stays the same.
void APP_DensityAppl_C::NotifierAppStateChanged() {
  auto data = std::make_unique<APP_DensityStateData_ST>();
  data->state = m_state;
  data->sampleCount = m_series.Count();
  data->ids = m_nextIds;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "NotifierAppStateChanged m_SampleCount = %d, m_appState = %d",
                               static_cast<int>(m_series.Count()), static_cast<int>(m_state));
  SYS_CallRecorder::Record("On_DensityStateChanged", m_state);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_DensityStateChanged(*data);
}

void APP_DensityAppl_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

// SeriesReady counts as processing: a series between two determinations is still running.
bool APP_DensityAppl_C::IsProcessing() {
  Entry entry(*this);
  return m_state != APP_DensityState_E_Idle && m_state != APP_DensityState_E_Paused;
}

bool APP_DensityAppl_C::IsPaused() {
  Entry entry(*this);
  return m_state == APP_DensityState_E_Paused;
}

// Stricter than the rule for task identifications below, which also allows changes between
// determinations and while a series is paused.
bool APP_DensityAppl_C::canEditSampleIDInContextualSetting() {
  Entry entry(*this);
  return m_state == APP_DensityState_E_Idle;
}

bool APP_DensityAppl_C::canEditTaskIDInContextualSetting() {
  Entry entry(*this);
  return m_state == APP_DensityState_E_Idle || m_state == APP_DensityState_E_SeriesReady ||
         m_state == APP_DensityState_E_Paused;
}

uint32_t APP_DensityAppl_C::getApplicationResultCounter() {
  Entry entry(*this);
  return m_series.Count();
}

// --- life cycle ------------------------------------------------------------------------------

void APP_DensityAppl_C::Init(APP_StartMode_E mode) {
  // The base is initialised before the lock is taken here. The identifications and the stored
  // series that follow build on it.
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  InitIdentificationsData();
  // Remembers the series switch as last seen, so that On_NVDataChange can tell switching on or off
  // from other settings changes.
  m_seriesOnSeen = IsSeriesOn();
  APP_SeriesRecord_ST record{};
  // Only a record marked active resumes a series, and it comes back as paused, so the user decides
  // when to go on. In every other case the application starts empty and idle.
  if (m_seriesOnSeen && m_series.ReadRecord(record) && record.active) {
    // Labels and switches from the settings (61303), values from the backup.
    RestoreIdentificationValues(record.ids);
    std::memcpy(m_result.taskTimes, record.times, sizeof m_result.taskTimes);
    m_state = APP_DensityState_E_Paused;
    NotifierAppStateChanged();
    m_result.sampleCount = m_series.Restore(record.count, StatisticsOn());
    ActiveStoredWeighingOption(record.profile);
    return;
  }
  m_series.Clear();
  m_result = BALApplicationResult{};
  SetState(APP_DensityState_E_Idle);
}

// The active flag decides what Init does after a restart: true resumes the series as paused, false
// starts idle. Identifications, task times and the profile are stored with it and come back from
// there.
void APP_DensityAppl_C::BackupSeries(bool active) {
  (void)m_series.WriteRecord(active, m_nextIds, m_result.taskTimes, m_profile);
}

// The base activates the selected profile first, then the one from the series record replaces it.
// On_NVDataChange calls this with the lock already held, so Entry must allow the same thread to
// take it again.
void APP_DensityAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  APP_UserApplBase_C::ActiveWeighingOption();
  // A running or paused series keeps the profile it was saved with.
  if (IsSeriesOn() && m_state != APP_DensityState_E_Idle) {
    APP_SeriesRecord_ST record{};
    if (m_series.ReadRecord(record) && record.active) ActiveStoredWeighingOption(record.profile);
  }
}

// --- events ----------------------------------------------------------------------------------

void APP_DensityAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (static_cast<uint32_t>(event)) {
    case APP_OperationEvent_E_Cancel:
      On_Cancel();
      break;
    case 5:
      if (IsSeriesOn() && !m_series.Empty()) DeleteLastSample();
      break;
    case 7:
      On_Finish();
      break;
    // Swallowed on purpose of the flow here: without this case the event would reach the base
    // through the default branch.
    case 9:
      break;
    case 13:
      (void)On_Start();
      break;
    case 14:
    case 27:
      On_Confirm();
      break;
    case APP_OperationEvent_E_Tare:
    case APP_OperationEvent_E_Zero:
      // During the application's own tare or wait for stability, the keys are ignored so that a
      // second procedure is not requested. In other states the procedure starts, and
      // On_BalanceProcedureStart keeps the current state to return to.
      if (m_state == APP_DensityState_E_Taring || m_state == APP_DensityState_E_CaptureInAir ||
          m_state == APP_DensityState_E_CaptureInLiquid)
        break;
      if (event == APP_OperationEvent_E_Tare) {
        (void)procedures->ExecuteTareProcess(this, true);
      } else {
        (void)procedures->ExecuteZeroProcess(this, true);
      }
      break;
    case 33:
      On_Complete();
      break;
    case 34:
    case 43:
      On_FinishSeries();
      break;
    case 35:
      On_Pause();
      break;
    case 36:
      On_Continue();
      break;
    case 37:
      On_CancelPrompt();
      break;
    case 41:
      OnCaptureKey();
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

// One key that means start, continue or confirm, depending on the state. It does nothing while
// levelling has failed, while the last weight has a status from 1 to 4, outside the work screen or
// under a popup.
void APP_DensityAppl_C::OnCaptureKey() {
  const auto last = LastWeight();
  auto* store = UTL_DataOwner_C::Instance();
  if (CheckLevelingState() == APP_LevelingStatus_Fail || (last.status >= 1 && last.status <= 4) ||
      !store->IsInWorkScreen() || store->IsPopupScreenShow())
    return;
  // OutOfRange and Prompt are not served by this key; they wait for the confirm event or for the
  // answer to the prompt.
  switch (m_state) {
    case APP_DensityState_E_Idle:
    case APP_DensityState_E_SeriesReady:
      (void)On_Start();
      break;
    case APP_DensityState_E_Paused:
      if (IsSeriesOn()) On_Continue();
      break;
    case APP_DensityState_E_Preparation:
    case APP_DensityState_E_WaitForConfirmInAir:
    case APP_DensityState_E_WaitForConfirmInLiquid:
      On_Confirm();
      break;
    default:
      break;
  }
}

// Begins one determination. From Idle a series starts empty; from SeriesReady the samples so far
// are kept and the next one is begun. False means nothing was changed.
bool APP_DensityAppl_C::On_Start() {
  if (CheckLevelingState() == APP_LevelingStatus_Fail) return false;
  if (IsSeriesOn()) {
    if (m_state != APP_DensityState_E_Idle && m_state != APP_DensityState_E_SeriesReady) return false;
    if (m_state == APP_DensityState_E_Idle) {
      m_series.Clear();
      m_result = BALApplicationResult{};
      // Written before the first sample exists, so a power cut during the first determination
      // still brings the series back as paused.
      BackupSeries(true);
    }
  } else if (m_state != APP_DensityState_E_Idle) {
    return false;
  }
  // Nothing of the previous determination may remain, since the two weighings fill this record at
  // different times. The reference goes back to 0 so that any load counts as a change.
  std::memset(static_cast<void*>(m_current.get()), 0, sizeof *m_current);
  m_reference = 0;
  SetState(APP_DensityState_E_Preparation);
  return true;
}

void APP_DensityAppl_C::On_Confirm() {
  switch (m_state) {
    case APP_DensityState_E_Preparation:
      StartTare();
      break;
    case APP_DensityState_E_WaitForConfirmInAir:
      StartCapture(true);
      break;
    case APP_DensityState_E_WaitForConfirmInLiquid:
      StartCapture(false);
      break;
    case APP_DensityState_E_OutOfRange:
      // Confirming takes a determination that lies outside the acceptance range. If
      // identifications have to be entered, the prompt comes first, and its answer or its
      // cancellation stores the sample.
      if (checkIsNeedPrompt(m_series.Count())) {
        SetState(APP_DensityState_E_Prompt);
        break;
      }
      // Only a series reaches OutOfRange, see onSamplingCollect, so the path of a single
      // determination is not needed here.
      oneSampleFinish();
      SetState(APP_DensityState_E_Result);
      break;
    default:
      break;
  }
}

void APP_DensityAppl_C::StartTare() {
  // The state first: the procedure may report its start before the call returns.
  m_state = APP_DensityState_E_Taring;
  if (!SYS_BalanceProcedureMngr_C::Instance()->ExecuteTareProcess(this, true)) {
    // Set back without a notification, because Taring itself has not been announced yet.
    m_state = APP_DensityState_E_Preparation;
    return;
  }
  // The procedure may already have finished inside the call and moved the state on. Announcing
  // Taring then would repeat a later state, so the check comes first.
  if (m_state == APP_DensityState_E_Taring) NotifierAppStateChanged();
}

void APP_DensityAppl_C::StartCapture(bool inAir) {
  const State capturing = inAir ? APP_DensityState_E_CaptureInAir : APP_DensityState_E_CaptureInLiquid;
  const State waiting = inAir ? APP_DensityState_E_WaitForConfirmInAir : APP_DensityState_E_WaitForConfirmInLiquid;
  // Any capture mode but 0 takes the last weight at once, without events or a procedure. Mode 0
  // waits for stability, and On_BalanceProcedureFinish then stores the stable weight.
  if (CaptureMode() != 0) {
    if (inAir) {
      saveSampleInAir(LastWeight());
    } else {
      saveSampleInLiquid(LastWeight());
    }
    return;
  }
  Event(kEventSampling);
  // Set before the call because On_BalanceProcedureStart and On_BalanceProcedureFinish recognise
  // the application's own wait by this state.
  m_state = capturing;
  if (!SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) {
    Event(kEventSamplingEnd);
    // Goes back to the confirm state only if nothing has changed the state during the failed call.
    if (m_state == capturing) SetState(waiting);
    return;
  }
  if (m_state == capturing) NotifierAppStateChanged();
}

void APP_DensityAppl_C::On_Finish() {
  if (m_state != APP_DensityState_E_Result) return;
  // A series holds 999 determinations. After the 998th this leads to SeriesReady and one more is
  // possible; after the 999th it leads to StorageFull.
  if (IsSeriesOn() && m_series.Count() > 998) {
    SetState(APP_DensityState_E_StorageFull);
    Event(kEventFull);
    return;
  }
  SetState(IsSeriesOn() ? APP_DensityState_E_SeriesReady : APP_DensityState_E_Idle);
}

void APP_DensityAppl_C::On_Cancel() {
  // The state is left alone here. The end of the cancelled procedure arrives in
  // On_BalanceProcedureFinish, which chooses the state to return to.
  if (m_state == APP_DensityState_E_Taring || m_state == APP_DensityState_E_CaptureInAir ||
      m_state == APP_DensityState_E_CaptureInLiquid || m_state == APP_DensityState_E_BalanceProcedure) {
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
    return;
  }
  // Cancelling gives up only the determination under way; the stored samples stay. A series
  // without samples is ended altogether by the lines below.
  if (IsSeriesOn() && !m_series.Empty()) {
    SetState(APP_DensityState_E_SeriesReady);
    return;
  }
  m_series.Clear();
  BackupSeries(false);
  SetState(APP_DensityState_E_Idle);
}

// A determination under way is not part of the backup. On_Continue leads to SeriesReady, from
// where On_Start begins with an empty record, so the body has to be weighed again.
void APP_DensityAppl_C::On_Pause() {
  BackupSeries(true);
  SetState(APP_DensityState_E_Paused);
}

void APP_DensityAppl_C::On_Continue() {
  if (m_state != APP_DensityState_E_Paused) return;
  if (m_series.Full()) {
    SetState(APP_DensityState_E_StorageFull);
    Event(kEventFull);
    return;
  }
  SetState(APP_DensityState_E_SeriesReady);
}

// Ends the series and drops its results, statistics and backup.
void APP_DensityAppl_C::On_FinishSeries() {
  m_result = BALApplicationResult{};
  m_series.Clear();
  // The record is marked inactive before the samples are erased. After a power cut between the two
  // steps, Init finds no active series and does not look for samples that are gone.
  BackupSeries(false);
  m_series.ErasePartition();
  InitIdentificationsData();
  SetState(APP_DensityState_E_Idle);
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  // The series may have run with the profile stored in its record; from here on the one selected
  // in the settings applies again.
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
}

void APP_DensityAppl_C::On_Complete() {
  auto publish = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kPublishSettings, *publish, length);
  // Prints only a series, and only when publishing is enabled both in general and in byte 2 of the
  // publish settings. This runs under the lock, so the printing is handed to Defer.
  if (IsSeriesOn() && BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() &&
      publish->bytes[2] != 0)
    Defer([this] { PrintResults(); });
}

void APP_DensityAppl_C::DeleteLastSample() {
  Entry entry(*this);
  if (!IsSeriesOn() || !m_series.DeleteLast(StatisticsOn())) return;
  m_result.sampleCount = m_series.Count();
  // Rewrites the record at once, so that its count does not include the deleted sample after a
  // restart.
  BackupSeries(true);
  // Removing the 999th sample leaves 998 and so makes room for another. SetState notifies by
  // itself, which is why the plain notification below is skipped.
  if (m_state == APP_DensityState_E_StorageFull && m_series.Count() <= 998) {
    SetState(APP_DensityState_E_SeriesReady);
    return;
  }
  NotifierAppStateChanged();
}

// --- weights ---------------------------------------------------------------------------------

double APP_DensityAppl_C::NetInActiveUnit(const Utilities::WP_WEIGHT_tWeight& weight) const {
  // Zeroed first because the result of the conversion is not checked: if nothing is written, the
  // value is 0.
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  uint32_t unit = 0;
  (void)ActiveBusinessUnit(unit);
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, 1);
  return rounded.value;
}

// Follows the load so that the user is asked to confirm only when a body is really there. It moves
// back and forth between waiting and confirming; the weighing itself is taken by StartCapture.
void APP_DensityAppl_C::StepWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!isCanProcessWeightUpdate(weight)) return;
  // The reference stays where the last weighing put it: the tests only compare.
  double reference = m_reference;
  switch (m_state) {
    case APP_DensityState_E_WaitForSampleInAir:
      // The reference is 0 in this state, set by On_Start or by a refused zero weight, so the load
      // must differ from an empty pan.
      if (!isZero(weight) && UTL_Weight_C::HandleWeightChanged(weight, reference))
        SetState(APP_DensityState_E_WaitForConfirmInAir);
      break;
    case APP_DensityState_E_WaitForConfirmInAir:
      if (isZero(weight)) SetState(APP_DensityState_E_WaitForSampleInAir);
      break;
    case APP_DensityState_E_WaitForSampleInLiquid:
      // Buoyancy makes the body lighter in the liquid, so the weight must have changed from the
      // one in air and also lie below it. With 10 g in air, 9 g moves on and 10 g does not.
      if (UTL_Weight_C::HandleWeightChanged(weight, reference) &&
          Utilities::UTL_CompLT(NetInActiveUnit(weight), m_current->inAir.grams)) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                     "APP_DensityState_E_WaitForConfirmInLiquid, m_previousStableWeight = %f",
                                     m_reference);
        SetState(APP_DensityState_E_WaitForConfirmInLiquid);
      }
      break;
    case APP_DensityState_E_WaitForConfirmInLiquid:
      // The confirmation is withdrawn as soon as the weight is no longer below the one in air, for
      // example when the body is lifted out and weighed in air again.
      if (!Utilities::UTL_CompLT(NetInActiveUnit(weight), m_current->inAir.grams))
        SetState(APP_DensityState_E_WaitForSampleInLiquid);
      break;
    default:
      break;
  }
}

void APP_DensityAppl_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    // The inner block ends the lock before the base gets the weight. On_WeightUpdate below does
    // the same, so both stable and other weights move the state.
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    StepWeight(weight);
  }
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_DensityAppl_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    StepWeight(weight);
  }
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

// --- weighing and computing ----------------------------------------------------------------------

bool APP_DensityAppl_C::Refused(const Utilities::WP_WEIGHT_tWeight& weight, State refused) {
  // A record that fails its own check or holds no weight is never taken as a weighing.
  if (!IsTakeableWeight(weight)) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "weighing refused, weight record check failed");
    SetState(refused);
    return true;
  }
  // Judged by the gross weight, so a tared container counts towards the load. The state passed in
  // is the confirm state of the same step, which lets the user try again.
  if (isApproveUnder20D(weight.grossWeight)) {
    Event(kEventUnder20d);
    SetState(refused);
    return true;
  }
  return false;
}

// Fills one of the two weighings of the determination. Values and texts are frozen here, so a
// later change of unit does not alter a stored step.
void APP_DensityAppl_C::SaveStep(const Utilities::WP_WEIGHT_tWeight& weight, ADP_DensityStep_ST& step) {
  // The base's sample record gives the texts in the active unit.
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
  SaveSampleWithoutTarget(weight, *sample, __func__);
  std::memset(static_cast<void*>(&step), 0, sizeof step);
  step.weight = weight;
  // The field takes the value in the active unit. Both steps are filled this way, which lets the
  // comparison and the ratio in the density formula work without a conversion.
  step.grams = NetInActiveUnit(weight);
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  uint32_t unit = 0;
  (void)ActiveBusinessUnit(unit);
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, 1);
  char number[32] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, number, sizeof number, false);
  uint32_t platform = 0;
  // A unit without a platform counterpart gives no text; the empty string below then stands in,
  // because a null pointer must not be added to a std::string.
  const char* unitText = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)
                             ? PlatformCore::WP_WeighingUnit_I::GetUnitText(platform)
                             : nullptr;
  PutChecked(step.text, std::string(number) + " " + (unitText != nullptr ? unitText : ""), __func__, __LINE__);
  step.tarePresent = sample->tarePresent;
  step.tareTextPresent = sample->tarePresent;
  // Without a tare both texts stay empty from the clearing above. The copies take the size of the
  // target field, so the source fields must be at least as large.
  if (sample->tarePresent != 0) {
    std::memcpy(step.netText, sample->netText, sizeof step.netText);
    std::memcpy(step.tareText, sample->tareText, sizeof step.tareText);
  }
  std::memcpy(step.grossText, sample->grossText, sizeof step.grossText);
  step.clock = sample->clock;
  step.levelState = sample->levelState;
  step.levelHardware = static_cast<uint8_t>(CheckLevelingHardwareErrorState());
  step.brevoltState = sample->brevoltState;
}

void APP_DensityAppl_C::saveSampleInAir(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (Refused(weight, APP_DensityState_E_WaitForConfirmInAir)) return;
  // A zero weight, or one below it, is no body to weigh.
  if (isZero(weight) || Utilities::UTL_CompLE(NetInActiveUnit(weight), 0)) {
    // Back to waiting for a body, with the reference at 0 again so that the next load is seen as a
    // change.
    m_reference = 0;
    SetState(APP_DensityState_E_WaitForSampleInAir);
    return;
  }
  SaveStep(weight, m_current->inAir);
  // The liquid step is recognised by its difference from this weight, so it has to be set before
  // the state that compares with it. It is in the main unit, unlike the value in the step.
  m_reference = ConvertToMainUnit(weight, weight.netWeight);
  SetState(APP_DensityState_E_WaitForSampleInLiquid);
}

void APP_DensityAppl_C::saveSampleInLiquid(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (Refused(weight, APP_DensityState_E_WaitForConfirmInLiquid)) return;
  SaveStep(weight, m_current->inLiquid);
  onSamplingCollect();
}

// Runs once both weighings are stored. It computes the result and picks the next state: back to
// the liquid step, out of range, prompt or result.
void APP_DensityAppl_C::onSamplingCollect() {
  const double a = m_current->inAir.grams;
  const double b = m_current->inLiquid.grams;
  // The formulas divide by a - b, so equal weights would divide by zero and a heavier reading in
  // liquid would give a negative density. The weighing in air is kept and only the liquid step is
  // repeated.
  if (Utilities::UTL_CompLE(a, b)) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "weight in liquid not below the weight in air");
    SetState(APP_DensityState_E_WaitForSampleInLiquid);
    return;
  }
  const bool series = IsSeriesOn();
  // Only the first determination of a series sets the task times; later ones find the series no
  // longer empty.
  if (series && m_series.Empty()) {
    const auto now = Now();
    m_result.taskTimes[0] = now;
    m_result.taskTimes[1] = now;
  }
  if (!saveSampleResult()) {
    SetState(APP_DensityState_E_WaitForSampleInLiquid);
    return;
  }
  // The test needs a mean, hence at least one sample in the statistics. Nothing is stored yet:
  // confirming takes the determination into the series, cancelling drops it.
  if (series && StatisticsOn() && AcceptanceRangeOn() && m_series.Statistics().GetSamplesCount() > 0 &&
      OutOfAcceptanceRange(m_current->densityValue)) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "out of range");
    SetState(APP_DensityState_E_OutOfRange);
    Event(kEventOutOfRange);
    return;
  }
  // The result waits in m_current while identifications are entered; setPromptInfo or
  // On_CancelPrompt stores it afterwards.
  if (checkIsNeedPrompt(m_series.Count())) {
    SetState(APP_DensityState_E_Prompt);
    return;
  }
  if (series) {
    oneSampleFinish();
  } else {
    FinishSingle();
  }
  SetState(APP_DensityState_E_Result);
}

// The range is a percentage around the running mean: a setting of 5 is passed on as 0.05. Without
// a mean nothing is out of range.
bool APP_DensityAppl_C::OutOfAcceptanceRange(double density) {
  double mean = 0;
  if (!m_series.Statistics().GetAverage(mean)) return false;
  return checkStatisticIsOutOfRange(density, mean, static_cast<float>(AcceptanceRange() / 100.0), DensityDecimals());
}

// Rates the determination as a whole: 1 as soon as one condition fails for either weighing,
// otherwise 0.
uint32_t APP_DensityAppl_C::getDensityResultState() {
  if (!HasGeneralSetting()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "not real appplication, m_generalSetting is nullptr");
    return 1;
  }
  const auto& air = m_current->inAir;
  const auto& liquid = m_current->inLiquid;
  if (air.brevoltState == 2 || liquid.brevoltState == 2) return 1;
  // The level states count only while the levelling hardware reports no error.
  if (CheckLevelingHardwareErrorState() == 0 &&
      (air.levelState != APP_LevelingStatus_Level || liquid.levelState != APP_LevelingStatus_Level))
    return 1;
  // Adjustment, levelling restriction and routine tests as the base rates a weighing.
  return getWeighingResultState(air.weight) != 0 || getWeighingResultState(liquid.weight) != 0 ? 1 : 0;
}

// Completes m_current with texts, identifications, rating and time. When WriteResult refuses,
// these last three are left as they were and the caller repeats the liquid step.
bool APP_DensityAppl_C::saveSampleResult() {
  ADP_DensitySamples_ST& r = *m_current;
  const Liquid_ST liquid = LiquidOf(Settings(), HasGeneralSetting());
  uint32_t platform = 0;
  double factor = 1;
  if (ADP_WeighingParameter_I::ToPlatformUnit(m_mainUnit, platform)) {
    factor = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(platform);
    // The volume is divided by this factor, so zero, negative or non-finite values are replaced by
    // 1.
    if (!std::isfinite(factor) || factor <= 0) factor = 1;
  }
  if (!WriteResult(r, liquid, DensityDecimals(), factor)) return false;
  r.ids = m_nextIds;
  r.resultState = static_cast<int32_t>(getDensityResultState());
  r.clock = Now();
  return true;
}

bool APP_DensityAppl_C::WriteResult(ADP_DensitySamples_ST& r, const Liquid_ST& liquid, int32_t decimals,
                                    double unitFactor) {
  // An imported setting can hold anything: a liquid no denser than air gives no density.
  if (!std::isfinite(liquid.density) || !Utilities::UTL_CompGT(liquid.density, kAirDensity)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "auxiliary liquid density %f not above the air density, no result", liquid.density);
    return false;
  }
  const double a = r.inAir.grams;
  const double b = r.inLiquid.grams;
  // Archimedes' principle with air buoyancy taken into account. With 10 in air, 9 in the liquid, a
  // liquid of 0.9982 and 0.0012 for air, this is 10 / 1 * 0.997 + 0.0012 = 9.9712. The weight unit
  // cancels out. Text and statistics both use the rounded value.
  r.densityValue = Utilities::UTL_RoundDouble(decimals, a / (a - b) * (liquid.density - kAirDensity) + kAirDensity);
  Put(r.density, APP_FixedText(r.densityValue, decimals) + " " + kDensityUnit);
  Put(r.densityCopy, r.density);
  // Unlike the density, the volume depends on the weight unit, so the difference is divided by
  // unitFactor. The limit checked above keeps the divisor greater than zero.
  const double volume = 0.99985 * (a - b) / (liquid.density - kAirDensity) / unitFactor;
  Put(r.volume, APP_FixedText(volume, 5) + " cm3");
  Put(r.liquidName, liquid.name);
  const std::string number = APP_FixedText(liquid.temperature, 1);
  // The suffix takes 5 bytes in UTF-8: two spaces, two for the degree sign and one for the C.
  // Cutting could split the degree sign, so a text that does not fit is left out entirely.
  if (number.size() + 5 >= sizeof r.temperature) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "fun: %s, line: %d, string is too long, iLen: %d", "saveSampleResult", __LINE__,
                                 static_cast<int>(number.size() + 5));
    std::memset(r.temperature, 0, sizeof r.temperature);
  } else {
    Put(r.temperature, number + "  \u00b0C");
  }
  Put(r.liquidDensity, APP_FixedText(liquid.density, 5) + " g/cm3");
  return true;
}

void APP_DensityAppl_C::FinishSingle() {
  // Kept before AutoIncreaseId moves the identifications on. Publishing is deferred and would
  // otherwise print those of the next determination.
  m_publishIds = m_nextIds;
  AutoIncreaseId();
  resetInputPromptValue();
  auto publish = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kPublishSettings, *publish, length);
  if (BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() && publish->bytes[2] != 0)
    Defer([this] { PublishCurrent(); });
}

// Decides whether a determination counts in the statistics. An excluded one still becomes part of
// the series, so the sample count can be higher than the statistics count.
void APP_DensityAppl_C::AddSampleToStatistic(ADP_DensitySamples_ST& sample) {
  if (!IsSeriesOn() || !StatisticsOn()) return;
  const double density = sample.densityValue;
  bool take = density != 0.0;
  // The first sample has no mean to be compared with, so only a density of 0 keeps it out.
  if (AcceptanceRangeOn() && m_series.Statistics().GetSamplesCount() > 0) take = !OutOfAcceptanceRange(density);
  if (take) {
    (void)m_series.Include(sample);
  } else {
    Series::Exclude(sample);
  }
}

// Stores the determination in m_current as the next sample of the series. The caller sets the
// state afterwards.
void APP_DensityAppl_C::oneSampleFinish() {
  ADP_DensitySamples_ST& sample = *m_current;
  // Must come before the sample is appended, because the choice between Include and Exclude acts
  // on the sample that is then stored.
  AddSampleToStatistic(sample);
  sample.ids = m_nextIds;
  if (!setCurrentDefaultSample(sample.sampleId)) sample.sampleId[0] = '\0';
  // The determination first, then the count that includes it.
  (void)m_series.Append(sample);
  m_result.sampleCount = m_series.Count();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "m_resultList.push_back m_SampleCount = %d, density = %s",
                               static_cast<int>(m_series.Count()), sample.density);
  // Only now, after the sample has its own copy of the identifications. The record written below
  // then holds those of the next sample, which a resumed series continues with.
  AutoIncreaseId();
  resetInputPromptValue();
  BackupSeries(true);
}

void APP_DensityAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setPromptInfo(data);
  // Identifications can also arrive outside the prompt; then there is no waiting determination and
  // only the new values are announced.
  if (m_state != APP_DensityState_E_Prompt) {
    NotifierAppStateChanged();
    return;
  }
  // Copied again because saveSampleResult took the identifications before the user entered the new
  // ones.
  m_current->ids = m_nextIds;
  if (IsSeriesOn()) {
    oneSampleFinish();
  } else {
    FinishSingle();
  }
  SetState(APP_DensityState_E_Result);
}

// Cancelling the prompt does not discard the determination: it is stored or published with the
// identifications as they stand.
void APP_DensityAppl_C::On_CancelPrompt() {
  if (m_state != APP_DensityState_E_Prompt) return;
  m_current->ids = m_nextIds;
  if (IsSeriesOn()) {
    oneSampleFinish();
  } else {
    FinishSingle();
  }
  SetState(APP_DensityState_E_Result);
}

void APP_DensityAppl_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setIdentificationsInfo(data);
  NotifierAppStateChanged();
}

// --- procedures --------------------------------------------------------------------------------

void APP_DensityAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  // The application's own tare and waits have their own states, and On_BalanceProcedureFinish
  // needs to find them unchanged.
  if (m_state == APP_DensityState_E_Taring || m_state == APP_DensityState_E_CaptureInAir ||
      m_state == APP_DensityState_E_CaptureInLiquid) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "On_BalanceProcedureStart,m_appState == %d",
                                 static_cast<int>(m_state));
    return;
  }
  // A second start must not overwrite m_savedState. It would then hold BalanceProcedure itself,
  // and the finish would return to that state for good.
  if ((type != kTare && type != kZero) || m_state == APP_DensityState_E_BalanceProcedure) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "On_BalanceProcedureStart,procedureType = %d",
                               static_cast<int>(type));
  m_savedState = m_state;
  SetState(APP_DensityState_E_BalanceProcedure);
}

// A tare or zero started by command interrupts the sequence in the same way as one started by key.
void APP_DensityAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  On_BalanceProcedureStart(type);
}

void APP_DensityAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                           SYS_BalanceProcedureState_E) {
  Entry entry(*this);
  // The status is not looked at: after success or failure the sequence goes on where it was
  // interrupted.
  if ((type == kTare || type == kZero) && m_state == APP_DensityState_E_BalanceProcedure) SetState(m_savedState);
}

void APP_DensityAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                  SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  APP_UserApplBase_C::On_BalanceProcedureFinish(type, status);
  const bool done = status == SYS_PROCEDURE_STATE_DONE;
  if (type == kStability) {
    // The end of a wait that does not belong to a capture here is ignored, which also covers a
    // state changed in the meantime.
    if (m_state != APP_DensityState_E_CaptureInAir && m_state != APP_DensityState_E_CaptureInLiquid) return;
    Event(kEventSamplingEnd);
    // Read before anything changes the state, because the step to store or to repeat depends on
    // it.
    const bool inAir = m_state == APP_DensityState_E_CaptureInAir;
    if (!done) {
      SetState(inAir ? APP_DensityState_E_WaitForConfirmInAir : APP_DensityState_E_WaitForConfirmInLiquid);
    } else if (inAir) {
      saveSampleInAir(LastStable());
    } else {
      saveSampleInLiquid(LastStable());
    }
    return;
  }
  if (type != kTare && type != kZero) return;
  // The application's own tare: success goes on to the body in air, failure or cancelling back to
  // the preparation, from where it can be confirmed again.
  if (m_state == APP_DensityState_E_Taring && type == kTare) {
    SetState(done ? APP_DensityState_E_WaitForSampleInAir : APP_DensityState_E_Preparation);
    return;
  }
  if (m_state == APP_DensityState_E_BalanceProcedure) SetState(m_savedState);
}

// --- settings changes ------------------------------------------------------------------------------

void APP_DensityAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    // A running series keeps the settings it started with.
    if (m_seriesOnSeen && m_state != APP_DensityState_E_Idle) return;
    AppContextualDataUpdated();
    ActiveWeighingOption();
    const bool series = IsSeriesOn();
    // Switching the series on starts it with fresh identifications in Idle. Switching in either
    // direction also asks for a new export file.
    if (series && !m_seriesOnSeen) {
      InitIdentificationsData();
      SetState(APP_DensityState_E_Idle);
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    } else if (!series && m_seriesOnSeen) {
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    }
    // Updated last, since the comparison above needs the previous value.
    m_seriesOnSeen = series;
    return;
  }
  if (id == kReports) {
    AppReportsDataUpdated();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    return;
  }
  if (id == kIdentifications) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "USER_PARAM_DENSITY_ID_DATA changed");
    ReloadIdentifications(kIdentifications);
    NotifierAppStateChanged();
    return;
  }
  APP_UserApplBase_C::On_NVDataChange(id);
}

void APP_DensityAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  // A paused series keeps the profile it was saved with.
  if (id == kProfiles && m_state == APP_DensityState_E_Paused) return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

// --- results ---------------------------------------------------------------------------------------

void APP_DensityAppl_C::FillStatisticsTexts(BALApplicationResult& r) {
  // Every density text in the set decimals, not in those of a weighing range.
  const APP_StatisticsFormat_ST format{kDensityUnit, DensityDecimals(), nullptr};
  // The formatter is called with empty statistics instead of being skipped, because r may still
  // hold texts of an earlier call: getApplicationResult passes the same m_result each time.
  if (m_series.Empty() || !StatisticsOn()) {
    APP_FillStatisticsTexts(UTL_SampleResult_C{}, format, r);
    return;
  }
  APP_FillStatisticsTexts(m_series.Statistics(), format, r);
}

bool APP_DensityAppl_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  m_result.sampleCount = m_series.Count();
  // samples is of the counting applications' records; density's own ones go in
  // sampleList, a snapshot the record keeps alive.
  m_result.samples = nullptr;
  FillStatisticsTexts(m_result);
  result = m_result;
  // Set in the caller's record and not in m_result, so the snapshot is held by the receiver and
  // the application does not keep it alive.
  result.sampleList = m_series.HoldSnapshot(result.held);
  return true;
}

// Gives the limits of the acceptance range as texts. Each buffer must hold 30 bytes. For a single
// determination it returns false and leaves both buffers untouched.
bool APP_DensityAppl_C::getStatisticMinMaxValue(char* lower, char* upper) {
  Entry entry(*this);
  if (!IsSeriesOn()) return false;
  std::string low = "---";
  std::string high = "---";
  double mean = 0;
  if (StatisticsOn() && m_series.Statistics().GetAverage(mean)) {
    // With a range of 5, a mean of 2 and 4 decimals, f is 0.05 and the texts are 1.90000 g/cm3 and
    // 2.10000 g/cm3, one decimal more than the densities have.
    const double f = Utilities::UTL_RoundDouble(2, AcceptanceRange() / 100.0);
    const int32_t dp = DensityDecimals() + 1;
    low = WithUnit((1 - f) * mean, dp);
    high = WithUnit((1 + f) * mean, dp);
  }
  // At most 29 characters each.
  std::snprintf(lower, 30, "%s", low.c_str());
  std::snprintf(upper, 30, "%s", high.c_str());
  // Also true while there is no mean yet; the caller then gets the dashes.
  return StatisticsOn();
}

// Publishes the determination in m_current. The lock is held only while the record is filled and
// is released before the publisher is called.
void APP_DensityAppl_C::PublishCurrent() {
  auto record = std::make_unique<PUB_FormatUnion>();
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    PUB_DensityResultData_ST& d = record->densityResult;
    // The identifications are copied as raw bytes between two types, so the build stops if their
    // sizes drift apart.
    static_assert(sizeof d.identifications == sizeof m_publishIds);
    std::memcpy(&d.identifications, &m_publishIds, sizeof m_publishIds);
    d.timeStamp = Now();
    d.resultState = static_cast<uint32_t>(m_current->resultState);
    PUB_PutRecordPart(d.inAir, m_current->inAir);
    PUB_PutRecordPart(d.inLiquid, m_current->inLiquid);
    Put(d.volume, m_current->volume);
    Put(d.density, m_current->density);
  }
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_DENSITY_SAMPLE, *record);
}

void APP_DensityAppl_C::PrintResults() {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    // Without a series there is only the last determination, which is published again with the
    // identifications kept by FinishSingle.
    if (!IsSeriesOn()) {
      Defer([this] { PublishCurrent(); });
      return;
    }
  }
  auto record = std::make_unique<PUB_FormatUnion>();
  std::shared_ptr<std::vector<ADP_DensitySamples_ST>> copy;
  {
    Entry entry(*this);
    // Checked a second time because the lock was released in between and the application may have
    // ended meanwhile.
    if (HaveBeenDestructed()) return;
    // The channels format later on their threads: they get a copy of the series kept
    // alive with the request, never the live list.
    copy = m_series.SharedCopy();
    auto& r = record->applicationResult;
    r.resultNumber = m_series.Count();
    // Points into the copy, so it is valid only as long as the copy lives. An empty series gives
    // null.
    r.samples = copy->empty() ? nullptr : copy->data();
    for (int i = 0; i < 3; ++i) {
      const auto& task = m_storedIds.entries[i];
      auto& item = r.series.entries[i];
      // Only active entries of type 0 are printed; the others stay marked as not present.
      if (task.active == 0 || task.type != 0) continue;
      item.present = 1;
      Put(item.description, task.label);
      // A time stamp entry shows the time kept for the series, any other the text entered for it.
      if (task.timeStampDefault != 0) {
        Put(item.value, FormatTimeStamp(m_result.taskTimes[i]));
      } else {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "publish value = %s",
                                     m_nextIds.entries[i].value);
        Put(item.value, std::string(m_nextIds.entries[i].value));
      }
    }
    BALApplicationResult texts{};
    FillStatisticsTexts(texts);
    // Without statistics these fields keep the values the record was created with.
    if (texts.statisticsPresent != 0) {
      r.sampleCount = texts.statisticsCount;
      Put(r.statistics.average, texts.mean);
      Put(r.statistics.sum, texts.sum);
      Put(r.statistics.minimum, texts.minimum);
      Put(r.statistics.maximum, texts.maximum);
      Put(r.statistics.range, texts.range);
      Put(r.statistics.deviation, texts.deviation);
      Put(r.statistics.relativeDeviation, texts.relativeDeviation);
    }
  }
  // The copy goes along with the record because the record holds only a bare pointer to the
  // samples.
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_DENSITY_RESULT, *record, copy);
}

}  // namespace BalanceBusiness
