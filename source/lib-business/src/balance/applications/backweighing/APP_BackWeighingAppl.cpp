/*
 * Runs back weighing as a state machine: a sample is optionally tared, weighed, weighed again
 * after treatment, and the difference of the two weights is computed, published and, in a series,
 * added to statistics. Operator events enter through ExecuteProcessingEvent, weights through
 * WeightCallback, and outcomes of tare, zero and stability procedures through
 * On_BalanceProcedureFinish; each moves m_appState according to the state it finds. Work on
 * m_appState, m_currentResult and m_series runs under an Entry, while slow or outward calls are
 * handed to Defer and run after the lock is released. The process record and the paused sample are
 * kept in non-volatile memory, from which Init rebuilds a paused measurement.
 */
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/backweighing/APP_BackWeighingAppl";
constexpr uint16_t kSettings = 61111;
constexpr uint16_t kIdentifications = 61306;
constexpr uint16_t kReports = 61609;
constexpr uint16_t kProfiles = 60032;
constexpr uint16_t kPublishSettings = 60240;
constexpr uint16_t kLevelingOption = 60123;
// This id serves both ReadProcessRecord/WriteProcessRecord and the series store below, so changing
// it moves both.
constexpr uint16_t kProcessRecord = 51406;
constexpr uint16_t kPausedSample = 51530;
constexpr APP_SeriesStore_ST kSeriesStore{kProcessRecord, 51506, 18};
// Settings positions.
constexpr size_t kProfileIndex = 0;
// These offsets also imply a width: the container flag and the unit mask are read as single bytes,
// the percent decimals and the difference value as words.
constexpr size_t kContainer = 152;
constexpr size_t kUnitMask = 153;
constexpr size_t kPercentDecimals = 156;
constexpr size_t kDifferenceValue = 160;
// Balance events.
constexpr uint32_t kEventExcluded = 109;
constexpr uint32_t kEventFull = 123;
constexpr uint32_t kEventUnder20d = 124;
constexpr uint32_t kEventCapture = 130;
constexpr uint32_t kEventCaptureEnd = 131;
// Capture modes.
constexpr uint32_t kModeImmediate = 1;
constexpr uint32_t kModeAuto = 2;
constexpr uint32_t kModeAutoWithZero = 3;
// Procedure kinds.
constexpr uint32_t kTare = 2;
constexpr uint32_t kZero = 3;
constexpr uint32_t kWaitStable = 6;
// The module's time to apply a restored tare before weights are judged again.
constexpr std::chrono::milliseconds kTareSettle{100};

using State = APP_BackWeighingState_E;
using APP_WeightValues::Active;
using APP_WeightValues::Grams;
using APP_WeightValues::GrossGrams;
using APP_WeightValues::LastStable;
using APP_WeightValues::LastWeight;
using APP_WeightValues::NetGrams;
using APP_WeightValues::Now;
using APP_WeightValues::UnitText;
using APP_WeightValues::ValueText;

// Mode 2 is treated as a preset tare throughout this code; mode 1 is a tare without the preset
// mark.
bool HasTare(const Utilities::WP_WEIGHT_tWeight& weight) { return weight.tareMode == 1 || weight.tareMode == 2; }
// Both fields must be zero: a record with status 0 but a non-zero checksum still counts as a
// weight.
bool NoWeight(const Utilities::WP_WEIGHT_tWeight& weight) { return weight.status == 0 && weight.checksum == 0; }

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  // Clearing the whole field first removes remnants of a longer earlier text and supplies the
  // terminator. Text that does not fit is cut: a 10-character text in an 8-byte field keeps its
  // first 7 characters.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A value that cannot be read comes back as 0. PublishResultsOn then reports off, and
// getSingleResultState takes a level option of 0 as no demand on levelling.
uint8_t UserByte(uint16_t id, size_t offset) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, length)) return 0;
  return value->bytes[offset];
}

// Both ends are included. Callers pass bare numbers that stand for positions in the state
// enumeration, so inserting or reordering enumerators silently changes which operations are
// allowed.
bool InRange(uint32_t state, uint32_t low, uint32_t high) { return state >= low && state <= high; }
}  // namespace

APP_BackWeighingAppl_C::APP_BackWeighingAppl_C()
    : m_currentResult(std::make_unique<ADP_BackWeighingSamples_ST>()), m_series(kSeriesStore, SeriesValueOf{}, kSrc) {
  // A zeroed sample means nothing has been measured: the done and valid flags in it are tested
  // against 0 everywhere below.
  std::memset(static_cast<void*>(m_currentResult.get()), 0, sizeof *m_currentResult);
}

APP_BackWeighingAppl_C::~APP_BackWeighingAppl_C() { PUB_PublishManage_C::Instance()->CancelPublish(); }

// --- settings ------------------------------------------------------------------------------

bool APP_BackWeighingAppl_C::ContainerOn() const { return HasGeneralSetting() && SettingByte(kContainer) != 0; }

// The unit text is taken from the final weight of the current sample, so this must be called after
// that weight has been stored. The range argument decides how many decimals the difference gets.
APP_BackWeighingDiffSettings_ST APP_BackWeighingAppl_C::DiffSettings(uint16_t range) {
  APP_BackWeighingDiffSettings_ST s;
  s.differenceValue = SettingWord(kDifferenceValue);
  s.unitMask = SettingByte(kUnitMask);
  s.percentDecimals = static_cast<int32_t>(SettingWord(kPercentDecimals));
  s.range = range;
  s.weightDecimals = getDpByUnitRngSel(m_mainUnit, range);
  s.unitText = UnitText(Active(m_currentResult->finalWeight.weight, 1));
  return s;
}

bool APP_BackWeighingAppl_C::PublishResultsOn() {
  return BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() &&
         UserByte(kPublishSettings, 2) != 0;
}

double APP_BackWeighingAppl_C::ToAppUnit(double grams) const {
  // Starting from the gram value keeps the returned number defined even if the conversion leaves
  // it untouched.
  double value = grams;
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(grams, value, m_mainUnit);
  return value;
}

// One scale interval in the unit of the application. CaptureWeight compares rounded values with
// this one, whereas processWeightState compares gram weights with the unconverted interval; mixing
// the two would shift the limits in any unit other than gram.
double APP_BackWeighingAppl_C::DInAppUnit() const { return ToAppUnit(ADP_SystemParameter_I::GetD(3)); }

// The weighing parameters hold no container threshold yet: any gross load above zero
// counts as a placed container.
double APP_BackWeighingAppl_C::ContainerThreshold() const { return 0.0; }

// --- state ---------------------------------------------------------------------------------

APP_BackWeighingState_E APP_BackWeighingAppl_C::GetState() {
  // Entry guards the shared members. PrintOneSample and DeleteLastSample take one again while
  // their caller already holds it, so entries have to be nestable.
  Entry entry(*this);
  return m_appState;
}

APP_BackWeighingStateData_ST APP_BackWeighingAppl_C::GetStateData() {
  Entry entry(*this);
  return m_appInformation;
}

ADP_BackWeighingSamples_ST APP_BackWeighingAppl_C::GetCurrentResult() {
  Entry entry(*this);
  return *m_currentResult;
}

bool APP_BackWeighingAppl_C::getSingleSampleResult(BALSingleSampleResult& result) {
  Entry entry(*this);
  // The sample is handed over as raw bytes, so the receiver has to interpret them with the same
  // structure layout.
  std::memcpy(result.bytes, m_currentResult.get(), sizeof *m_currentResult);
  return true;
}

std::vector<ADP_BackWeighingSamples_ST> APP_BackWeighingAppl_C::GetSeries() {
  Entry entry(*this);
  return m_series.List();
}

// The state is stored before the notification so that listeners receive the new one. Setting the
// same state again still notifies, and callers use this to push changed data.
void APP_BackWeighingAppl_C::SetState(State state) {
  m_appState = state;
  Notify();
}

void APP_BackWeighingAppl_C::Notify() {
  APP_BackWeighingStateData_ST& info = m_appInformation;
  info.state = m_appState;
  info.sampleCount = m_SampleCount;
  info.nextIds = m_nextIds;
  // A difference is shown once it is valid and the application is not idle; otherwise the text is
  // "---". The copy length is that of the target field, so the source field must not become
  // shorter than it.
  if (m_appState != APP_BACKWEIGHING_IDLE && m_currentResult->differenceValid != 0) {
    std::memcpy(info.differenceText, m_currentResult->differenceValueText, sizeof info.differenceText);
  } else {
    Put(info.differenceText, "---");
  }
  SYS_CallRecorder::Record("On_BackWeighingStateChanged", m_appState);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_BackWeighingStateChanged(info);
}

void APP_BackWeighingAppl_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

bool APP_BackWeighingAppl_C::IsProcessing() {
  Entry entry(*this);
  // Completed, series-ready and series-full count as processing too; idle and the two paused
  // states do not.
  return m_appState != APP_BACKWEIGHING_IDLE && m_appState != APP_BACKWEIGHING_PAUSED &&
         m_appState != APP_BACKWEIGHING_SERIES_PAUSED;
}

bool APP_BackWeighingAppl_C::IsPaused() {
  Entry entry(*this);
  return m_appState == APP_BACKWEIGHING_PAUSED;
}

bool APP_BackWeighingAppl_C::canEditSampleIDInContextualSetting() {
  Entry entry(*this);
  return m_appState == APP_BACKWEIGHING_IDLE;
}

bool APP_BackWeighingAppl_C::canEditTaskIDInContextualSetting() {
  Entry entry(*this);
  // Task ids can also be changed between two samples of a series, while the sample id above is
  // open to change in the idle state alone.
  return m_appState == APP_BACKWEIGHING_IDLE || m_appState == APP_BACKWEIGHING_SERIES_PAUSED ||
         m_appState == APP_BACKWEIGHING_SERIES_READY;
}

uint32_t APP_BackWeighingAppl_C::getApplicationResultCounter() {
  Entry entry(*this);
  return m_SampleCount;
}

// --- persistent records --------------------------------------------------------------------

void APP_BackWeighingAppl_C::WriteProcessRecord(bool valid, uint32_t state) {
  // The record is a snapshot of the members at the moment of the call, so count, ids and times
  // must be up to date beforehand. Zeroing it first gives padding and unset fields a fixed value
  // in storage.
  auto record = std::make_unique<APP_BackWeighingProcessRecord_ST>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->valid = valid ? 1 : 0;
  record->count = m_SampleCount;
  record->ids = m_nextIds;
  std::memcpy(record->times, m_seriesTimes, sizeof record->times);
  record->state = state;
  record->lastWeight = m_lastWeight;
  record->profile = m_profile;
  auto bytes = std::make_unique<BALTypes>();
  std::memcpy(bytes->bytes, record.get(), sizeof *record);
  // The storage manager reports success as 1. A failed write is logged and the measurement goes
  // on, so callers do not learn of it.
  if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kProcessRecord, bytes.get(), false) != 1)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "process record not written");
}

// On failure the caller's record is left unchanged. Success means that bytes were read, not that
// they make sense: Init and ResumeAfterTare also run the record check, and ActiveWeighingOption
// looks at the valid flag.
bool APP_BackWeighingAppl_C::ReadProcessRecord(APP_BackWeighingProcessRecord_ST& record) {
  auto bytes = std::make_unique<BALTypes>();
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kProcessRecord, bytes.get()) != 1) return false;
  std::memcpy(static_cast<void*>(&record), bytes->bytes, sizeof record);
  return true;
}

// Stores the half-finished sample apart from the process record, which holds no weights of it
// apart from the last value. A pause needs both, since Init combines them.
void APP_BackWeighingAppl_C::WritePausedSample() {
  const auto result = PlatformCore::DEV_NVMemoryStorage_I::WriteNVUserData(kPausedSample, m_currentResult.get(),
                                                                           sizeof *m_currentResult);
  if (result != PlatformCore::NVMEM_OK)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Write BACKWEIGHING_SINGLE_SAMPLE_DATA fail,ret = %d", static_cast<int>(result));
}

// Resets the sample and its two display texts. The tare flags, ids, sample count and last weight
// are left alone, so callers that end a measurement clear the tare flags themselves.
void APP_BackWeighingAppl_C::ClearCurrent() {
  std::memset(static_cast<void*>(m_currentResult.get()), 0, sizeof *m_currentResult);
  Put(m_appInformation.initialStr, "");
  Put(m_appInformation.finalStr, "");
}

// Sets the tare flags from the weight the balance delivered last, for cases where no stored sample
// says whether a tare is in force.
void APP_BackWeighingAppl_C::TareFollowsLastWeight() {
  const auto last = LastWeight();
  m_appInformation.tared = HasTare(last) ? 1 : 0;
  m_appInformation.presetTare = last.tareMode == 2 ? 1 : 0;
}

// --- life cycle -------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::Init(APP_StartMode_E mode) {
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  InitIdentificationsData();
  // Remembered because On_NVDataChange compares it with the setting later to see whether the
  // series has been switched on or off.
  m_seriesAtInit = IsSeriesOn();
  auto record = std::make_unique<APP_BackWeighingProcessRecord_ST>();
  // The order matters: the content check looks at the record only after it has been read
  // successfully.
  const bool valid = ReadProcessRecord(*record) && APP_BackWeighingCheckProcessRecord(*record);
  ClearCurrent();
  if (!valid) {
    // Without a usable record the application starts idle and empty, yet a tare that is already
    // active on the balance is still taken over.
    TareFollowsLastWeight();
    m_SampleCount = 0;
    m_series.Clear();
    SetState(APP_BACKWEIGHING_IDLE);
    return;
  }
  auto restoreContext = [this, &record] {
    // Labels and flags from the settings, values from the record.
    for (int i = 0; i < 4; ++i) {
      std::memcpy(m_nextIds.entries[i].value, record->ids.entries[i].value, sizeof record->ids.entries[i].value);
      // Stored bytes need not contain a terminator, and the value is used as a C string later.
      m_nextIds.entries[i].value[800] = '\0';
    }
    std::memcpy(m_seriesTimes, record->times, sizeof m_seriesTimes);
    ActiveStoredWeighingOption(record->profile);
  };
  if (m_seriesAtInit) {
    // The stored count is capped at the series capacity before it is used to read samples back.
    m_SampleCount = std::min<uint16_t>(record->count, kMaxSamples);
    (void)m_series.Restore(m_SampleCount, StatisticsOn(), true);
    // A series that stood between two samples has no half-finished sample to load, so it ends here
    // in the series pause. Any other recorded state falls through to the paused-sample path.
    if (record->state == APP_BACKWEIGHING_SERIES_READY) {
      restoreContext();
      m_appInformation.substate = APP_BACKWEIGHING_SERIES_READY;
      SetState(APP_BACKWEIGHING_SERIES_PAUSED);
      return;
    }
  }
  // The recorded state is kept as the substate while the application itself shows paused;
  // ResumeAfterTare decides from it where to continue.
  m_appInformation.substate = record->state;
  m_lastWeight = record->lastWeight;
  restoreContext();
  const auto result = PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(kPausedSample, m_currentResult.get(),
                                                                          sizeof *m_currentResult);
  if (result != PlatformCore::NVMEM_OK) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Read BACKWEIGHING_SINGLE_SAMPLE_DATA fail,ret = %d", static_cast<int>(result));
    // The bytes from a failed read are discarded so that no half-filled sample is resumed; both
    // display texts are then set to "999".
    ClearCurrent();
    Put(m_appInformation.initialStr, "999");
    Put(m_appInformation.finalStr, "999");
  } else {
    // Must come before any text of the restored sample is used, since the bytes were read back
    // from storage as they are.
    APP_BackWeighingTerminateTexts(*m_currentResult);
    if (m_currentResult->initialWeight.done != 0) {
      const auto rounded = Active(m_currentResult->initialWeight.weight, 1);
      Put(m_appInformation.initialStr, ValueText(rounded));
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                   "m_currentResult.initialWeight.isValid, initialweight = %f", rounded.value);
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_appInformation.initialStr = %s",
                                   m_appInformation.initialStr);
    }
    if (m_currentResult->finalWeight.done != 0) {
      const auto rounded = Active(m_currentResult->finalWeight.weight, 1);
      Put(m_appInformation.finalStr, ValueText(rounded));
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                   "m_currentResult.finalWeight.isValid, finalweight = %f", rounded.value);
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_appInformation.finalStr = %s",
                                   m_appInformation.finalStr);
    }
  }
  SetState(APP_BACKWEIGHING_PAUSED);
}

void APP_BackWeighingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  APP_UserApplBase_C::ActiveWeighingOption();
  // While a measurement is under way, the weighing option saved with its record replaces the one
  // the base class has just activated, so both weights of a sample are taken under the same
  // option.
  if (m_appState == APP_BACKWEIGHING_IDLE) return;
  auto record = std::make_unique<APP_BackWeighingProcessRecord_ST>();
  if (ReadProcessRecord(*record) && record->valid != 0) ActiveStoredWeighingOption(record->profile);
}

void APP_BackWeighingAppl_C::ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    // The inner block ends the Entry before the base class performs the zero.
    Entry entry(*this);
    // Automatic zero is held back from the limit up to state 19. With the container option on the
    // limit is 6, so state 7 is refused; without it the limit is 10 and state 7 passes on to the
    // base class.
    const uint32_t limit = ContainerOn() ? 6 : 10;
    if (m_appState >= limit && m_appState < 20) return;
  }
  APP_UserApplBase_C::ExecuteAutomaticZero(weight);
}

// --- events ---------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "ExecuteProcessingEvent event = %d",
                               static_cast<int>(event));
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  // Both values are taken before the switch because the handlers called below change the members.
  const uint32_t state = m_appState;
  const uint32_t saved = m_appInformation.substate;
  switch (static_cast<uint32_t>(event)) {
    case 2:
      On_Cancel();
      break;
    case 5:
      DeleteLastSample();
      break;
    case 7:
      // Acknowledging a result has an effect once the sample is completed or excluded; elsewhere
      // the event is ignored.
      if (state == APP_BACKWEIGHING_COMPLETED || state == APP_BACKWEIGHING_EXCLUDED) finishMeasurement();
      break;
    case 9:
      // Handled by doing nothing, which keeps the event from reaching the base class in the
      // default branch.
      break;
    case 13:
      On_Start();
      break;
    case 14:
    case 27:
      On_Confirm();
      break;
    case 16:
      if (procedures->ExecuteWaitingForStability(this)) SetState(APP_BACKWEIGHING_WAIT_STABLE);
      break;
    case 23: {
      // A tare is refused in states 10 to 20, where a first weight would otherwise be compared
      // with a second one under another tare. For a paused application the state it was paused in
      // decides: paused from state 7 allows the tare, paused from state 12 does not.
      const bool allowed = !InRange(state, 10, 20) || (state == APP_BACKWEIGHING_PAUSED && !InRange(saved, 10, 20));
      // Taring is entered for states 4 to 9. Elsewhere an accepted tare leaves the state as it is
      // at this point, and On_BalanceProcedureStart and On_BalanceProcedureFinish take care of it.
      if (allowed && procedures->ExecuteTareProcess(this, true) && InRange(state, 4, 9))
        SetState(APP_BACKWEIGHING_TARING);
      break;
    }
    case 24: {
      bool allowed = false;
      // With neither container nor tare, zeroing is blocked from state 10 on. With either of them
      // it is blocked from state 6 already, because a zero also drops the tare flag: state 7 may
      // be zeroed in the first case but not in the second.
      if (!ContainerOn() && m_appInformation.tared == 0) {
        allowed = !InRange(state, 10, 20) || (state == APP_BACKWEIGHING_PAUSED && !InRange(saved, 11, 20));
      } else {
        allowed = !InRange(state, 6, 20) || (state == APP_BACKWEIGHING_PAUSED && !InRange(saved, 6, 20));
      }
      if (allowed) (void)procedures->ExecuteZeroProcess(this, true);
      break;
    }
    case 33:
      // Publishing is deferred so that it starts without the lock; PrintResults then takes its own
      // Entry to copy the data.
      if (IsSeriesOn() && PublishResultsOn()) Defer([this] { PrintResults(); });
      break;
    case 34:
      On_StopSample();
      break;
    case 35:
      On_PauseSample();
      break;
    case 36:
      On_ResumeSample();
      break;
    case 37:
      // The ids are put into the sample here because On_Start skips that when it stops at the
      // prompt. startOneSample checks by itself whether the state allows a start.
      m_currentResult->ids = m_nextIds;
      startOneSample();
      break;
    case 38:
      On_DeleteLastValue();
      break;
    case 41: {
      const auto last = LastWeight();
      auto* store = UTL_DataOwner_C::Instance();
      // This event performs the next step that fits the current state: start, confirm, resume or
      // publish. It is dropped when levelling fails, when the last weight has a status of 1 to 4,
      // outside the work screen and while a popup is open.
      if (CheckLevelingState() == APP_LevelingStatus_Fail || (last.status >= 1 && last.status <= 4) ||
          !store->IsInWorkScreen() || store->IsPopupScreenShow())
        break;
      switch (state) {
        case APP_BACKWEIGHING_IDLE:
        case APP_BACKWEIGHING_SERIES_READY:
          On_Start();
          break;
        case APP_BACKWEIGHING_CONTAINER_ON:
        case APP_BACKWEIGHING_SAMPLE_ON:
        case APP_BACKWEIGHING_TREATED_ON:
          On_Confirm();
          break;
        case APP_BACKWEIGHING_PAUSED:
        case APP_BACKWEIGHING_SERIES_PAUSED:
          On_ResumeSample();
          break;
        case APP_BACKWEIGHING_BOTH_TAKEN:
          if (IsSeriesOn() && PublishResultsOn()) Defer([this] { PrintResults(); });
          break;
        default:
          break;
      }
      break;
    }
    case 43:
      // Between samples the event ends the whole series; during a sample it completes that sample
      // early.
      if (state == APP_BACKWEIGHING_SERIES_READY || state == APP_BACKWEIGHING_SERIES_FULL) {
        EndSeries();
      } else if (InRange(state, 3, 16)) {
        // Only a sample still being measured is completed: a completed one is stored
        // already and must not enter the series twice.
        if (IsSeriesOn()) {
          // A sample that has no valid difference yet still enters the series, but oneSampleFinish
          // marks it as excluded and gives it the text "---".
          oneSampleFinish();
        } else {
          finishSingleSample();
        }
        SetState(APP_BACKWEIGHING_COMPLETED);
        if (!IsSeriesOn()) PublishFinalIfEnabled();
      }
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

void APP_BackWeighingAppl_C::On_Start() {
  if (CheckLevelingState() == APP_LevelingStatus_Fail) return;
  const bool series = IsSeriesOn();
  if (series) {
    if (m_appState != APP_BACKWEIGHING_IDLE && m_appState != APP_BACKWEIGHING_SERIES_READY) return;
    // Counters, statistics and task times are reset when a series begins from idle. From
    // series-ready the next sample continues the existing series.
    if (m_appState == APP_BACKWEIGHING_IDLE) {
      m_SampleCount = 0;
      m_series.Clear();
      m_result = BALApplicationResult{};
      const auto now = Now();
      for (auto& t : m_seriesTimes) t = now;
      WriteProcessRecord(true, APP_BACKWEIGHING_SERIES_READY);
    }
  } else {
    if (m_appState != APP_BACKWEIGHING_IDLE) return;
    m_SampleCount = 0;
  }
  ClearCurrent();
  // With a prompt open, the sample starts later through setPromptInfo or event 37, and the ids are
  // copied there.
  if (checkIsNeedPrompt(m_SampleCount)) {
    SetState(APP_BACKWEIGHING_PROMPT);
  } else {
    m_currentResult->ids = m_nextIds;
    startOneSample();
  }
  // The record names the series-ready state although a sample has just begun. If the device
  // restarts now, Init returns to the point between two samples with the series intact; a pause
  // replaces this with the exact state.
  if (series) WriteProcessRecord(true, APP_BACKWEIGHING_SERIES_READY);
}

// Copies the tare into the current sample as text, number and full weight record. The preset flag
// comes from m_appInformation, so callers must set that flag first. On_ResumeSample later restores
// the tare on the balance from what is stored here.
void APP_BackWeighingAppl_C::RecordTare(const Utilities::WP_WEIGHT_tWeight& weight) {
  ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  const auto tare = Active(weight, 0);
  Put(cur.tareText, ValueText(tare) + " " + UnitText(tare));
  cur.tareValue = tare.value;
  cur.tareValid = 1;
  cur.tarePreset = m_appInformation.presetTare;
  cur.tareWeight = weight;
}

void APP_BackWeighingAppl_C::startOneSample() {
  // Any other state makes the call a silent no-op, which is why the event handler and
  // setPromptInfo can call it without checking.
  if (m_appState != APP_BACKWEIGHING_IDLE && m_appState != APP_BACKWEIGHING_PROMPT &&
      !(m_appState == APP_BACKWEIGHING_SERIES_READY && IsSeriesOn()))
    return;
  const auto stable = LastStable();
  // The net weight lying on the pan now becomes the reference, and later weights count as changed
  // relative to it.
  m_reference = NetGrams(stable);
  // An active tare is taken as the container already being dealt with, so the container states are
  // skipped. With the container option on and no tare, the gross load decides: 0 g asks for a
  // container, 25 g goes to container-on.
  if (m_appInformation.tared != 0) {
    RecordTare(stable);
  } else if (ContainerOn()) {
    SetState(GrossGrams(stable) > ContainerThreshold() ? APP_BACKWEIGHING_CONTAINER_ON
                                                       : APP_BACKWEIGHING_PLACE_CONTAINER);
    return;
  }
  SetState(UTL_CompGT(NetGrams(stable), 0.0) ? APP_BACKWEIGHING_SAMPLE_ON : APP_BACKWEIGHING_PLACE_SAMPLE);
}

void APP_BackWeighingAppl_C::On_Confirm() {
  switch (m_appState) {
    case APP_BACKWEIGHING_CONTAINER_ON:
      // The load is checked again at the moment of confirmation because the container may have
      // been lifted since the state was entered.
      if (GrossGrams(LastStable()) <= ContainerThreshold()) {
        SetState(APP_BACKWEIGHING_PLACE_CONTAINER);
      } else if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteTareProcess(this, false)) {
        SetState(APP_BACKWEIGHING_TARING);
      }
      break;
    case APP_BACKWEIGHING_INITIAL_DELETED:
    case APP_BACKWEIGHING_PLACE_SAMPLE:
    case APP_BACKWEIGHING_SAMPLE_ON:
      // The second argument marks the capture as requested by the operator.
      // On_BalanceProcedureFinish then accepts a near-zero weight that it would reject for an
      // automatic capture.
      StartCapture(true, true);
      break;
    case APP_BACKWEIGHING_FINAL_DELETED:
    case APP_BACKWEIGHING_PLACE_TREATED:
    case APP_BACKWEIGHING_TREATED_ON:
      StartCapture(false, true);
      break;
    case APP_BACKWEIGHING_BOTH_TAKEN:
      CompleteSample();
      break;
    default:
      break;
  }
}

void APP_BackWeighingAppl_C::StartCapture(bool initial, bool manual) {
  // In immediate mode the latest weight is taken at once, stable or not, and no procedure runs.
  // Both capture events are still sent, so listeners see a matching begin and end.
  if (CaptureMode() == kModeImmediate) {
    Event(kEventCapture);
    CaptureWeight(LastWeight(), initial);
    Event(kEventCaptureEnd);
    return;
  }
  // The capture state is entered after the stability wait has been accepted; a refused request
  // leaves the state unchanged and can be repeated. The capture itself follows in
  // On_BalanceProcedureFinish.
  if (!SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) return;
  m_manualCapture = manual;
  Event(kEventCapture);
  SetState(initial ? APP_BACKWEIGHING_CAPTURE_INITIAL : APP_BACKWEIGHING_CAPTURE_FINAL);
}

// --- weights ---------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::WeightCallback(const Utilities::WP_WEIGHT_tWeight& weight, bool stable) {
  Entry entry(*this);
  // Weights are dropped while a tare is being cleared or restored. They could still carry the old
  // tare and would set the tare flags or start a capture wrongly.
  if (HaveBeenDestructed() || m_clearingTare.load()) return;
  if (!isCanProcessWeightUpdate(weight)) return;
  processWeightState(weight, stable);
}

void APP_BackWeighingAppl_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  // The weight is judged by this state machine first and then passed to the base class, even when
  // it was dropped here.
  WeightCallback(weight, true);
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_BackWeighingAppl_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  WeightCallback(weight, false);
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

void APP_BackWeighingAppl_C::processWeightState(const Utilities::WP_WEIGHT_tWeight& weight, bool stable) {
  const double d = ADP_SystemParameter_I::GetD(3);
  const double net = NetGrams(weight);
  const double gross = GrossGrams(weight);
  const uint32_t mode = CaptureMode();
  const bool automatic = IsAutomaticMode();
  auto& info = m_appInformation;
  // The tare flags follow the balance outside states 10 to 20. Within them they stay fixed, so a
  // tare change cannot alter a sample that already has its first weight.
  if (!InRange(m_appState, 10, 20)) {
    const bool wasTared = info.tared != 0;
    if (HasTare(weight)) {
      if (!wasTared) {
        info.tared = 1;
        info.presetTare = weight.tareMode == 2 ? 1 : 0;
        // A tare that appears while a container is awaited, for example one set outside this flow,
        // replaces the container step. The flow moves on to placing the sample, with the present
        // net weight as reference.
        if (m_appState == APP_BACKWEIGHING_CONTAINER_ON || m_appState == APP_BACKWEIGHING_PLACE_CONTAINER) {
          m_reference = net;
          SetState(APP_BACKWEIGHING_PLACE_SAMPLE);
        }
      }
      // A preset tare of at least one interval is copied into the sample with each such weight, so
      // a changed preset value is followed. The flag is set first because RecordTare reads it.
      if (weight.tareMode == 2 && UTL_CompGE(ToAppUnit(Grams(weight, 0)), DInAppUnit())) {
        info.presetTare = 1;
        RecordTare(weight);
        m_currentResult->tarePreset = 1;
      }
    } else {
      info.tared = 0;
      info.presetTare = 0;
    }
  }
  // Evaluated where a state calls it, with the value m_reference has at that moment. It tells a
  // new load from the one already judged.
  auto changed = [this, &weight] { return UTL_Weight_C::HandleWeightChanged(weight, m_reference); };
  // In automatic mode a capture needs at least ten intervals. With d = 0.001 g, a new load of
  // 0.005 g moves from place-sample to sample-on, while 0.010 g starts the capture. With
  // kModeAutoWithZero the 0.005 g load already starts it.
  const bool wide = mode == kModeAuto && UTL_CompGE(net, 10 * d);
  switch (m_appState) {
    case APP_BACKWEIGHING_CONTAINER_ON:
      // Removal of the container is believed from a stable weight; a moving reading below one
      // interval may just be a disturbance.
      if (stable && UTL_CompLT(gross, d)) SetState(APP_BACKWEIGHING_PLACE_CONTAINER);
      break;
    case APP_BACKWEIGHING_PLACE_CONTAINER:
      // The container is tared without confirmation as soon as a load appears. If the tare is
      // refused the state stays, and the next weight tries again.
      if (UTL_CompGT(gross, ContainerThreshold()) &&
          SYS_BalanceProcedureMngr_C::Instance()->ExecuteTareProcess(this, false))
        SetState(APP_BACKWEIGHING_TARING);
      break;
    case APP_BACKWEIGHING_INITIAL_DELETED:
      if (automatic) {
        // After a deletion in automatic mode the pan must first drop below ten intervals.
        // Otherwise the load still lying there could be captured again straight away.
        if (UTL_CompLT(net, 10 * d)) {
          m_reference = net;
          SetState(APP_BACKWEIGHING_PLACE_SAMPLE);
        }
      } else if (changed()) {
        SetState(UTL_CompGE(net, d) ? APP_BACKWEIGHING_SAMPLE_ON : APP_BACKWEIGHING_PLACE_SAMPLE);
      }
      break;
    case APP_BACKWEIGHING_PLACE_SAMPLE:
      if (changed() && UTL_CompGE(net, d)) {
        if (wide || mode == kModeAutoWithZero) {
          StartCapture(true, false);
        } else {
          SetState(APP_BACKWEIGHING_SAMPLE_ON);
        }
      }
      break;
    case APP_BACKWEIGHING_SAMPLE_ON:
      if (UTL_CompLT(net, d)) {
        // With the reference at 0, the next load is compared with an empty pan.
        m_reference = 0;
        SetState(APP_BACKWEIGHING_PLACE_SAMPLE);
      } else if (changed() && (wide || mode == kModeAutoWithZero)) {
        StartCapture(true, false);
      }
      break;
    case APP_BACKWEIGHING_INITIAL_TAKEN:
    case APP_BACKWEIGHING_FINAL_DELETED:
      if (automatic) {
        // The same unloading rule separates the two weighings: the first load has to go below ten
        // intervals before the treated sample is awaited, so it is not taken as its own second
        // weight.
        if (UTL_CompLT(net, 10 * d)) SetState(APP_BACKWEIGHING_PLACE_TREATED);
      } else if (changed()) {
        SetState(UTL_CompGE(net, 0.0) ? APP_BACKWEIGHING_TREATED_ON : APP_BACKWEIGHING_PLACE_TREATED);
      }
      break;
    case APP_BACKWEIGHING_PLACE_TREATED:
      if (changed()) {
        // A negative net weight keeps the state, because the treated sample may weigh as little as
        // zero but not less.
        if (UTL_CompLT(net, 0.0)) break;
        if (wide || mode == kModeAutoWithZero) {
          StartCapture(false, false);
        } else {
          SetState(APP_BACKWEIGHING_TREATED_ON);
        }
      } else if (UTL_CompGE(net, 0.0)) {
        SetState(APP_BACKWEIGHING_TREATED_ON);
      }
      break;
    case APP_BACKWEIGHING_TREATED_ON:
      if (UTL_CompLT(net, 0.0)) {
        m_lastWeight = 0;
        SetState(APP_BACKWEIGHING_PLACE_TREATED);
      } else if (changed() && (wide || mode == kModeAutoWithZero)) {
        StartCapture(false, false);
      }
      break;
    default:
      break;
  }
}

uint32_t APP_BackWeighingAppl_C::getSingleResultState(const ADP_BackWeighingStep_ST& step) {
  auto* manager = APP_ApplicationManager_C::Instance();
  // The result is 0 when the conditions are met and 1 otherwise. A failed last adjustment gives 1
  // at once, unless no adjustment strategy is set.
  if (!manager->isLastAdjustmentSuccess() && !manager->isAdjustmentStrategyNone()) return 1;
  const bool level = step.levelState == APP_LevelingStatus_Level || step.levelOption == 0;
  const bool tests = manager->isRoutineTestAllPass() && manager->isRoutineTestNoDue();
  // With the minimum weight check active, the step must also carry 1, the value CaptureWeight
  // assigns to a sufficient weight; 0 and 2 both lead to result 1.
  if (m_minWeightOn) return level && tests && step.brevoltState == 1 ? 0 : 1;
  return level && tests ? 0 : 1;
}

void APP_BackWeighingAppl_C::CaptureWeight(const Utilities::WP_WEIGHT_tWeight& weight, bool initial) {
  const bool automatic = IsAutomaticMode();
  // The state to return to when the weight is refused. Automatic mode waits for a new load, while
  // manual mode keeps the load and lets the operator confirm again.
  const State retry = initial ? (automatic ? APP_BACKWEIGHING_PLACE_SAMPLE : APP_BACKWEIGHING_SAMPLE_ON)
                              : (automatic ? APP_BACKWEIGHING_PLACE_TREATED : APP_BACKWEIGHING_TREATED_ON);
  // A record that fails its own check or holds no weight is never taken.
  if (!IsTakeableWeight(weight)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "weight refused, weight record check failed");
    SetState(retry);
    return;
  }
  if (isApproveUnder20D(GrossGrams(weight))) {
    Event(kEventUnder20d);
    // Taking the refused load as reference keeps the automatic mode from capturing the same load
    // again; it has to change first.
    if (automatic) m_reference = NetGrams(weight);
    SetState(retry);
    return;
  }
  ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  ADP_BackWeighingStep_ST step{};
  step.clock = Now();
  step.weight = weight;
  step.levelState = static_cast<int32_t>(CheckLevelingState());
  step.levelOption = UserByte(kLevelingOption, 0);
  // 0 means the minimum weight was not checked, 1 that it was met, and 2 that the weight has
  // status 6.
  step.brevoltState = !m_minWeightOn ? 0 : (weight.status == 6 ? 2 : 1);
  const auto rounded = Active(weight, 1);
  // The first weight needs at least one interval in the displayed unit, while the second below may
  // be zero. With an interval of 0.001 g, 0.000 g is refused as a first weight and accepted as a
  // second.
  if (initial && UTL_CompLT(rounded.value, DInAppUnit())) {
    SetState(APP_BACKWEIGHING_PLACE_SAMPLE);
    return;
  }
  if (!initial && UTL_CompLT(rounded.value, 0.0)) {
    SetState(APP_BACKWEIGHING_PLACE_TREATED);
    return;
  }
  const std::string value = ValueText(rounded);
  // The stored text starts with "D " for an unstable weight, followed by "* " for a preset tare:
  // an unstable 12.345 g with a preset tare reads "D * 12.345 g".
  std::string text = ADP_WeighingParameter_I::IsWeightStable(weight) ? "" : "D ";
  if (cur.tareValid != 0 && cur.tarePreset != 0) text += "* ";
  text += value + " " + UnitText(rounded);
  // A text over 30 characters is not stored cut: the field stays empty and the numeric value is
  // still kept.
  if (text.size() > 30) {
    Utilities::SYS_DEBUG_Message(
        kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "fun: %s, line: %d, string is too long, iLen: %d",
        initial ? "saveInitialSample" : "saveFinalSample", __LINE__, static_cast<int>(text.size()));
  } else {
    Put(step.text, text);
  }
  step.value = rounded.value;
  step.resultState = static_cast<int32_t>(getSingleResultState(step));
  step.done = 1;
  // A new first weight invalidates what was based on the old one, so the second weight and the
  // differences are reset with it.
  if (initial) {
    cur.initialWeight = step;
    cur.finalWeight = ADP_BackWeighingStep_ST{};
    cur.resultState = step.resultState;
    APP_BackWeighingClearDifferences(cur);
    Put(m_appInformation.initialStr, value);
  } else {
    cur.finalWeight = step;
    m_lastWeight = rounded.value;
    Put(m_appInformation.finalStr, value);
  }
  // The captured load becomes the reference, so the next state does not treat it as a newly placed
  // sample.
  m_reference = NetGrams(weight);
  m_publishIds = m_nextIds;
  cur.ids = m_nextIds;
  // Reads the step, the ids and the result state from the current sample, so it has to follow
  // their assignment above.
  PrintOneSample(!initial);
  if (initial) {
    SetState(APP_BACKWEIGHING_INITIAL_TAKEN);
    return;
  }
  // The difference is computed before the state change, because the notification sent by SetState
  // copies the difference text.
  saveSampleResult();
  SetState(APP_BACKWEIGHING_BOTH_TAKEN);
}

void APP_BackWeighingAppl_C::saveSampleResult() {
  ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  // The two weights can lie in different ranges; one common range is chosen here, since it sets
  // the decimals of their difference.
  const uint16_t range = getMaxMinRange(cur.initialWeight.weight.netRange, cur.finalWeight.weight.netRange);
  APP_BackWeighingComputeDifferences(cur, DiffSettings(range));
}

// --- statistics ---------------------------------------------------------------------------------

int32_t APP_BackWeighingAppl_C::getCalculateUnitDp() {
  // Range 1 applies unless an included sample with a valid difference used range 0. Among samples
  // with ranges 1, 1 and 0, the last one switches the decimals to range 0, provided it is not
  // excluded.
  uint16_t range = 1;
  for (const auto& s : m_series.List())
    if (s.excluded == 0 && s.differenceValid != 0 && s.differenceRange == 0) range = 0;
  return getDpByUnitRngSel(m_mainUnit, range);
}

bool APP_BackWeighingAppl_C::addDifferenceToStatistic(ADP_BackWeighingSamples_ST& sample) {
  const UTL_SampleResult_C& statistics = m_series.Statistics();
  // Without a usable mean, a difference of zero is the one reason for leaving a sample out. Once
  // the acceptance range is on and a mean exists, the range check below replaces this test.
  bool take = !UTL_CompEQ(sample.difference, 0.0);
  double mean = 0;
  if (AcceptanceRangeOn() && statistics.GetSamplesCount() > 0 && statistics.GetAverage(mean)) {
    // The range is set in percent and passed as a fraction: 5 becomes 0.05 around the current
    // mean. The first sample has no mean to be measured against, so the range cannot reject it.
    take = !checkStatisticIsOutOfRange(sample.difference, mean, static_cast<float>(AcceptanceRange() / 100.0),
                                       getCalculateUnitDp());
  }
  if (!take) {
    // The sample is marked by reference, so the flag is later stored with it and CompleteSample
    // can see it.
    Series::Exclude(sample);
    return false;
  }
  return m_series.Include(sample);
}

// --- completing a sample ------------------------------------------------------------------------

void APP_BackWeighingAppl_C::CompleteSample() {
  const bool series = IsSeriesOn();
  if (series) {
    oneSampleFinish();
  } else {
    finishSingleSample();
  }
  const ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  // This has to follow oneSampleFinish, which decides on exclusion. The excluded state is shown
  // when the acceptance range was in use; a sample left out with the range off ends as completed.
  if (series && cur.differenceValid != 0 && cur.excluded != 0 && StatisticsOn() && AcceptanceRangeOn()) {
    SetState(APP_BACKWEIGHING_EXCLUDED);
    Event(kEventExcluded);
    return;
  }
  SetState(APP_BACKWEIGHING_COMPLETED);
  // A single result is published here. In a series the results are published on request through
  // PrintResults.
  if (!series) PublishFinalIfEnabled();
}

void APP_BackWeighingAppl_C::PublishFinalIfEnabled() {
  if (PublishResultsOn()) PrintingWeight(false);
}

void APP_BackWeighingAppl_C::oneSampleFinish() {
  ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  // Inclusion is decided before the append below, so that the stored copy carries the right
  // excluded flag.
  if (cur.differenceValid != 0 && StatisticsOn()) {
    (void)addDifferenceToStatistic(cur);
  } else {
    Series::Exclude(cur);
  }
  // The count is raised first, and the append then uses count minus one as position: the first
  // sample makes the count 1 and goes to index 0.
  ++m_SampleCount;
  cur.ids = m_nextIds;
  if (!setCurrentDefaultSample(cur.designation)) std::memset(cur.designation, 0, sizeof cur.designation);
  if (cur.differenceValid != 0) {
    std::memcpy(cur.differenceText, cur.differenceValueText, sizeof cur.differenceText);
  } else {
    Put(cur.differenceText, "---");
  }
  // The element first, then the record that counts it.
  (void)m_series.Append(cur, static_cast<uint16_t>(m_SampleCount - 1));
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "m_resultList.push_back m_SampleCount = %d, diffstrs = %s",
                               static_cast<int>(m_SampleCount), cur.differenceText);
  // The id advances after the sample has been stored, so the sample keeps its own id and the
  // record written below already holds the next one.
  AutoIncreaseId();
  resetInputPromptValue();
  WriteProcessRecord(true, APP_BACKWEIGHING_SERIES_READY);
}

void APP_BackWeighingAppl_C::finishSingleSample() {
  // The ids are saved for publishing before the automatic increase; otherwise the printed result
  // would carry the id of the next sample.
  m_publishIds = m_nextIds;
  m_currentResult->ids = m_nextIds;
  AutoIncreaseId();
  resetInputPromptValue();
  const uint16_t count = m_SampleCount;
  // The invalid record is written with a count of 0. The member gets its value back afterwards
  // because notifications still report it.
  m_SampleCount = 0;
  WriteProcessRecord(false, 0);
  m_SampleCount = count;
}

void APP_BackWeighingAppl_C::finishMeasurement() {
  State next = APP_BACKWEIGHING_IDLE;
  if (IsSeriesOn()) {
    // A series continues until the sample count reaches kMaxSamples; then it is marked full and
    // listeners are told.
    next = m_SampleCount < kMaxSamples ? APP_BACKWEIGHING_SERIES_READY : APP_BACKWEIGHING_SERIES_FULL;
    if (next == APP_BACKWEIGHING_SERIES_FULL) Event(kEventFull);
    WriteProcessRecord(true, next);
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "Finish flow without series!");
    // Without a series the measurement is over, so later results go to a new export file and the
    // selected weighing option is activated again.
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
  }
  m_appInformation.tared = 0;
  m_appInformation.presetTare = 0;
  ClearCurrent();
  // Set before the lock is released, so no weight with the old tare gets through before the
  // deferred call has run. ClearTareUnlocked resets it.
  m_clearingTare.store(true);
  Defer([this] { ClearTareUnlocked(); });
  SetState(next);
}

// --- deleting -----------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::On_DeleteLastValue() {
  ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  const bool automatic = IsAutomaticMode();
  // Each call takes back one step, newest first: the second weight, then the first weight, then
  // the tare.
  if (cur.finalWeight.done != 0) {
    m_lastWeight = cur.finalWeight.value;
    cur.finalWeight = ADP_BackWeighingStep_ST{};
    // With the second weight gone, the result state falls back to that of the first one.
    cur.resultState = cur.initialWeight.resultState;
    APP_BackWeighingClearDifferences(cur);
    Put(m_appInformation.finalStr, "");
    // Automatic mode enters a deleted state in which the pan must be unloaded before a new
    // capture; manual mode lets the operator confirm the load again at once.
    SetState(automatic ? APP_BACKWEIGHING_FINAL_DELETED : APP_BACKWEIGHING_TREATED_ON);
    return;
  }
  if (cur.initialWeight.done != 0) {
    m_lastWeight = cur.initialWeight.value;
    cur.initialWeight = ADP_BackWeighingStep_ST{};
    cur.finalWeight = ADP_BackWeighingStep_ST{};
    APP_BackWeighingClearDifferences(cur);
    Put(m_appInformation.initialStr, "");
    SetState(automatic ? APP_BACKWEIGHING_INITIAL_DELETED : APP_BACKWEIGHING_SAMPLE_ON);
    return;
  }
  const auto last = LastWeight();
  if (NoWeight(last)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "weight is null, function: %s",
                                 "On_DeleteLastValue");
    return;
  }
  if (!HasTare(last)) return;
  // Weights are held off from now until the module has answered.
  m_clearingTare.store(true);
  Defer([this] { ClearTareUnlocked(); });
  cur.tareValid = 0;
  if (ContainerOn()) {
    SetState(APP_BACKWEIGHING_CONTAINER_ON);
  } else {
    Notify();
  }
}

void APP_BackWeighingAppl_C::DeleteLastSample() {
  Entry entry(*this);
  removeLastSeriesSample();
}

void APP_BackWeighingAppl_C::removeLastSeriesSample() {
  if (!IsSeriesOn() || m_SampleCount == 0) return;
  // The last sample is taken out of the statistics if it was counted there, meaning it was not
  // excluded and had a valid difference. Otherwise it is removed from the list alone.
  if (StatisticsOn() && !m_series.Empty() && m_series.List().back().excluded == 0 &&
      m_series.List().back().differenceValid != 0) {
    (void)m_series.DeleteLast(true);
  } else {
    (void)m_series.DeleteLast(false);
  }
  // The stored count follows the removal, so that Init restores the shorter series.
  --m_SampleCount;
  WriteProcessRecord(true, APP_BACKWEIGHING_SERIES_READY);
  // A full series gets room again by this deletion and returns to ready; in other states listeners
  // are just told the new count.
  if (m_appState == APP_BACKWEIGHING_SERIES_FULL && m_SampleCount < kMaxSamples) {
    SetState(APP_BACKWEIGHING_SERIES_READY);
  } else {
    Notify();
  }
}

// --- cancel, stop, pause, continue --------------------------------------------------------------------

void APP_BackWeighingAppl_C::On_Cancel() {
  switch (m_appState) {
    case APP_BACKWEIGHING_WAIT_STABLE:
    case APP_BACKWEIGHING_TARING:
    case APP_BACKWEIGHING_CAPTURE_INITIAL:
    case APP_BACKWEIGHING_CAPTURE_FINAL:
    case APP_BACKWEIGHING_PROCEDURE:
      // In these states a procedure is running, and cancelling it leaves the state unchanged here.
      // On_BalanceProcedureFinish deals with a capture or tare that did not end as done.
      SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
      return;
    default:
      break;
  }
  if (IsSeriesOn() && m_SampleCount > 0) {
    SetState(APP_BACKWEIGHING_SERIES_READY);
    return;
  }
  SetState(APP_BACKWEIGHING_IDLE);
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
}

void APP_BackWeighingAppl_C::EndSeries() {
  m_SampleCount = 0;
  m_result = BALApplicationResult{};
  m_series.Clear();
  // The record is marked invalid before the samples are erased. If power fails in between, Init
  // finds no valid record and clears the series instead of restoring samples that are partly gone.
  // The count is already 0 at this point.
  WriteProcessRecord(false, 0);
  m_series.ErasePartition();
  InitIdentificationsData();
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
  m_appInformation.tared = 0;
  m_appInformation.presetTare = 0;
  ClearCurrent();
  m_clearingTare.store(true);
  Defer([this] { ClearTareUnlocked(); });
  SetState(APP_BACKWEIGHING_IDLE);
}

void APP_BackWeighingAppl_C::On_StopSample() {
  // Stopping between samples ends the series; stopping during a sample discards that sample alone,
  // as long as the series already holds one.
  if (m_appState == APP_BACKWEIGHING_SERIES_READY || m_appState == APP_BACKWEIGHING_SERIES_FULL) {
    EndSeries();
    return;
  }
  State next = APP_BACKWEIGHING_IDLE;
  if (IsSeriesOn() && m_SampleCount > 0) {
    resetInputPromptValue();
    next = APP_BACKWEIGHING_SERIES_READY;
    WriteProcessRecord(true, next);
  } else {
    // A series stopped before its first finished sample starts over with fresh identifications; a
    // single measurement resets just the prompted values.
    if (IsSeriesOn()) {
      InitIdentificationsData();
    } else {
      resetInputPromptValue();
    }
    WriteProcessRecord(false, 0);
    ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
  }
  m_appInformation.tared = 0;
  m_appInformation.presetTare = 0;
  ClearCurrent();
  m_clearingTare.store(true);
  Defer([this] { ClearTareUnlocked(); });
  SetState(next);
}

void APP_BackWeighingAppl_C::On_PauseSample() {
  switch (m_appState) {
    case APP_BACKWEIGHING_IDLE:
    case APP_BACKWEIGHING_COMPLETED:
    case APP_BACKWEIGHING_PAUSED:
    case APP_BACKWEIGHING_SERIES_PAUSED:
      return;
    case APP_BACKWEIGHING_SERIES_READY:
    case APP_BACKWEIGHING_SERIES_FULL:
      // A full series is also recorded as ready; On_ResumeSample finds out from the count that it
      // is full.
      WriteProcessRecord(true, APP_BACKWEIGHING_SERIES_READY);
      m_appInformation.substate = APP_BACKWEIGHING_SERIES_READY;
      SetState(APP_BACKWEIGHING_SERIES_PAUSED);
      return;
    default: {
      // Paused while a zero or tare runs: the measurement resumes where it was.
      const State resume = m_appState == APP_BACKWEIGHING_PROCEDURE ? m_savedState : m_appState;
      // Both records are written before the state changes, so a restart during the pause finds the
      // state to return to and the sample measured so far.
      WriteProcessRecord(true, resume);
      WritePausedSample();
      m_appInformation.substate = resume;
      SetState(APP_BACKWEIGHING_PAUSED);
      return;
    }
  }
}

void APP_BackWeighingAppl_C::On_ResumeSample() {
  if (m_appState == APP_BACKWEIGHING_SERIES_PAUSED) {
    // The count decides here, because the stored substate does not tell a full series from a ready
    // one.
    if (m_SampleCount >= kMaxSamples) {
      SetState(APP_BACKWEIGHING_SERIES_FULL);
      Event(kEventFull);
      return;
    }
    TareFollowsLastWeight();
    SetState(APP_BACKWEIGHING_SERIES_READY);
    return;
  }
  if (m_appState != APP_BACKWEIGHING_PAUSED) return;
  const ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  // The sample and not the balance is the source of the tare, since the balance may have lost or
  // changed it during the pause. The values are copied into the deferred call, which runs after
  // the lock is released.
  const bool hasTare = cur.tareValid != 0;
  const bool preset = hasTare && cur.tarePreset != 0;
  const double tare = cur.tareWeight.tareWeight;
  m_appInformation.tared = hasTare ? 1 : 0;
  m_appInformation.presetTare = preset ? 1 : 0;
  // The module is told without the lock; no weight is judged until it has the tare.
  m_clearingTare.store(true);
  Defer([this, hasTare, preset, tare] {
    auto& module = PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy();
    if (hasTare && preset) {
      SYS_CallRecorder::Record("SetPresetTareValue 1 " + std::to_string(tare));
      (void)PlatformCore::WP_BalanceMngr_C::Instance()->SetPresetTareValue(true, tare);
    } else if (hasTare) {
      SYS_CallRecorder::Record("SetTareValue " + std::to_string(tare));
      module.SetTareValue(tare);
    } else {
      SYS_CallRecorder::Record("ClearTare");
      bool replied = false;
      // If the acknowledged call fails or is answered negatively, the clear is sent once more
      // without waiting for a reply.
      if (!module.ClearTareAndWaitReply(replied).Success() || !replied) module.ClearTare();
    }
    std::this_thread::sleep_for(kTareSettle);
    // Weights are admitted again once the settling time is over. The application is still paused
    // at this point, and ResumeAfterTare moves it on under a new Entry.
    m_clearingTare.store(false);
    Entry entry(*this);
    ResumeAfterTare();
  });
}

void APP_BackWeighingAppl_C::ResumeAfterTare() {
  // Something else may have moved the application on meanwhile.
  if (HaveBeenDestructed() || m_appState != APP_BACKWEIGHING_PAUSED) return;
  auto record = std::make_unique<APP_BackWeighingProcessRecord_ST>();
  // The substate kept in memory is the fallback when the stored record cannot be read or fails its
  // check.
  uint32_t state = m_appInformation.substate;
  if (ReadProcessRecord(*record) && APP_BackWeighingCheckProcessRecord(*record)) {
    state = record->state;
    m_lastWeight = record->lastWeight;
  }
  const auto last = LastWeight();
  const double net = NetGrams(last);
  m_reference = net;
  // Assigned without a notification because the branches below still choose the final state.
  // startOneSample also depends on it, as it accepts the prompt state but not the paused one.
  m_appState = static_cast<State>(state);
  switch (state) {
    case APP_BACKWEIGHING_PROMPT:
      startOneSample();
      return;
    case APP_BACKWEIGHING_CONTAINER_ON:
    case APP_BACKWEIGHING_PLACE_CONTAINER:
    case APP_BACKWEIGHING_TARING:
      // If a tare is in force again, the container step counts as done and the sample is next. An
      // interrupted taring without a tare goes back to placing the container.
      if (m_appInformation.tared != 0) {
        RecordTare(last);
        SetState(UTL_CompGT(net, 0.0) ? APP_BACKWEIGHING_SAMPLE_ON : APP_BACKWEIGHING_PLACE_SAMPLE);
      } else {
        SetState(state == APP_BACKWEIGHING_TARING ? APP_BACKWEIGHING_PLACE_CONTAINER : static_cast<State>(state));
      }
      return;
    case APP_BACKWEIGHING_CAPTURE_INITIAL:
      // The stability wait that belonged to the capture no longer runs, so the sample has to be
      // placed and captured anew.
      SetState(APP_BACKWEIGHING_PLACE_SAMPLE);
      return;
    case APP_BACKWEIGHING_CAPTURE_FINAL:
      SetState(APP_BACKWEIGHING_PLACE_TREATED);
      return;
    default:
      SetState(static_cast<State>(state));
      return;
  }
}

// Waits for the answer of the weighing module, so it is meant to run through Defer and not under
// the lock. Its last step admits weights again, which also holds when the clear failed.
void APP_BackWeighingAppl_C::ClearTareUnlocked() {
  auto& module = PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy();
  SYS_CallRecorder::Record("ClearTare");
  bool replied = false;
  if (!module.ClearTareAndWaitReply(replied).Success() || !replied) module.ClearTare();
  m_clearingTare.store(false);
}

void APP_BackWeighingAppl_C::HandleScheduleDue() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  switch (m_appState) {
    case APP_BACKWEIGHING_IDLE:
    case APP_BACKWEIGHING_PAUSED:
    case APP_BACKWEIGHING_SERIES_PAUSED:
      return;
    case APP_BACKWEIGHING_COMPLETED:
      // A completed result is closed first. A series then stands at ready or full and can be
      // paused, while a single measurement is idle and needs no pause.
      finishMeasurement();
      if (IsSeriesOn()) On_PauseSample();
      return;
    case APP_BACKWEIGHING_PROCEDURE:
      SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
      // The state from before the procedure is restored directly, so that On_PauseSample records
      // the measurement and not the cancelled procedure.
      m_appState = m_savedState;
      if (m_appState == APP_BACKWEIGHING_IDLE) {
        Notify();
      } else {
        On_PauseSample();
      }
      return;
    default:
      On_PauseSample();
      return;
  }
}

// --- procedures ---------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (type == kZero) {
    // A second start must not overwrite m_savedState, which would then hold the procedure state
    // itself and leave no way back.
    if (m_appState == APP_BACKWEIGHING_PROCEDURE) return;
    m_savedState = m_appState;
    SetState(APP_BACKWEIGHING_PROCEDURE);
  } else if (type == kTare) {
    // In states 3 to 17 the measurement handles a tare by its own states, so the procedure state
    // is not laid over it.
    if (InRange(m_appState, 3, 17) || m_appState == APP_BACKWEIGHING_PROCEDURE) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                   "On_BalanceProcedureStart,m_appState == %d", static_cast<int>(m_appState));
      return;
    }
    m_savedState = m_appState;
    SetState(APP_BACKWEIGHING_PROCEDURE);
  }
}

void APP_BackWeighingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  On_BalanceProcedureStart(type);
}

void APP_BackWeighingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                SYS_BalanceProcedureState_E) {
  Entry entry(*this);
  // Whatever the outcome of a commanded procedure, the state from before it returns; the tare
  // flags are left to the next weight.
  if ((type == kTare || type == kZero) && m_appState == APP_BACKWEIGHING_PROCEDURE) SetState(m_savedState);
}

void APP_BackWeighingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                       SYS_BalanceProcedureState_E status) {
  APP_UserApplBase_C::On_BalanceProcedureFinish(type, status);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  const bool ok = status == SYS_PROCEDURE_STATE_DONE;
  const bool automatic = IsAutomaticMode();
  if (type == kWaitStable) {
    if (m_appState == APP_BACKWEIGHING_WAIT_STABLE) {
      SetState(ok ? APP_BACKWEIGHING_IDLE : APP_BACKWEIGHING_TARGET_CAPTURE);
      return;
    }
    // A stability result that belongs to no capture is ignored, for example after the sample has
    // been stopped.
    if (m_appState != APP_BACKWEIGHING_CAPTURE_INITIAL && m_appState != APP_BACKWEIGHING_CAPTURE_FINAL) return;
    const bool initial = m_appState == APP_BACKWEIGHING_CAPTURE_INITIAL;
    Event(kEventCaptureEnd);
    if (!ok) {
      if (automatic) {
        const auto last = LastWeight();
        if (NoWeight(last)) {
          Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "weight is null, function: %s",
                                       "On_BalanceProcedureFinish");
          return;
        }
        // The load that failed to settle becomes the reference, so automatic mode waits for a
        // change instead of starting the same capture again.
        m_reference = NetGrams(last);
        SetState(initial ? APP_BACKWEIGHING_PLACE_SAMPLE : APP_BACKWEIGHING_PLACE_TREATED);
      } else {
        SetState(initial ? APP_BACKWEIGHING_SAMPLE_ON : APP_BACKWEIGHING_TREATED_ON);
      }
      return;
    }
    const auto stable = LastStable();
    // Automatic without zero: an empty pan is no weight unless the operator asked.
    if (CaptureMode() == kModeAuto && isZeroWith9D(stable) && !m_manualCapture) {
      m_reference = NetGrams(stable);
      SetState(initial ? APP_BACKWEIGHING_PLACE_SAMPLE : APP_BACKWEIGHING_PLACE_TREATED);
      return;
    }
    CaptureWeight(stable, initial);
    return;
  }
  if (type == kTare) {
    if (m_appState == APP_BACKWEIGHING_PROCEDURE) {
      if (ok) m_appInformation.tared = 1;
      SetState(m_savedState);
      return;
    }
    if (m_appState != APP_BACKWEIGHING_TARING) return;
    const auto stable = LastStable();
    ADP_BackWeighingSamples_ST& cur = *m_currentResult;
    if (!ok) {
      // The tare procedure failed, but a weight seen meanwhile has set the tare flag. That tare is
      // used, and the flow goes on to the sample.
      if (m_appInformation.tared != 0) {
        RecordTare(stable);
        SetState(UTL_CompGT(NetGrams(stable), 0.0) ? APP_BACKWEIGHING_SAMPLE_ON : APP_BACKWEIGHING_PLACE_SAMPLE);
      } else {
        SetState(APP_BACKWEIGHING_CONTAINER_ON);
      }
      return;
    }
    if (HasTare(stable)) {
      // A tare below the base resolution amounts to an empty pan, so the container is asked for
      // again.
      if (UTL_CompGE(Grams(stable, 0), PlatformCore::WP_WeighingUnit_I::GetBaseResolution())) {
        m_appInformation.tared = 1;
        m_appInformation.presetTare = stable.tareMode == 2 ? 1 : 0;
        RecordTare(stable);
        // Right after taring the net weight is taken as zero, and a sample put on the pan is
        // measured against that.
        m_reference = 0;
        SetState(APP_BACKWEIGHING_PLACE_SAMPLE);
      } else {
        SetState(APP_BACKWEIGHING_PLACE_CONTAINER);
      }
      return;
    }
    // The procedure ended well but left no tare, so the one in the sample is invalidated and the
    // pan load decides where the flow goes on.
    cur.tareValid = 0;
    m_appInformation.tared = 0;
    if (ContainerOn()) {
      SetState(UTL_CompLT(GrossGrams(stable), ADP_SystemParameter_I::GetD(3)) ? APP_BACKWEIGHING_PLACE_CONTAINER
                                                                              : APP_BACKWEIGHING_CONTAINER_ON);
    } else {
      SetState(UTL_CompGT(NetGrams(stable), 0.0) ? APP_BACKWEIGHING_SAMPLE_ON : APP_BACKWEIGHING_PLACE_SAMPLE);
    }
    return;
  }
  if (type == kZero && m_appState == APP_BACKWEIGHING_PROCEDURE) {
    // Zeroing removes the tare, so the flag is dropped before the earlier state returns and is
    // notified.
    m_appInformation.tared = 0;
    SetState(m_savedState);
  }
}

// --- publishing ---------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::PrintOneSample(bool finalStep) {
  Entry entry(*this);
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "PrintOneSample");
    return;
  }
  const ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  const ADP_BackWeighingStep_ST& step = finalStep ? cur.finalWeight : cur.initialWeight;
  // The record is shared so that the deferred call keeps it alive after this method has returned.
  auto record = std::make_shared<PUB_FormatUnion>();
  auto& r = record->singleSample;
  r.weight = step.weight;
  PUB_PutIdentifications(r.identifications, cur.ids);
  r.timeStamp = step.clock;
  if (IsSeriesOn()) FillPublishedTaskIds(r.series, cur.ids, m_seriesTimes);
  r.levelState = static_cast<uint32_t>(step.levelState);
  r.minimumWeightState = static_cast<uint32_t>(step.brevoltState);
  r.resultState = static_cast<uint32_t>(cur.resultState);
  // Channels format on their threads: the request is handed on after the lock.
  Defer([record] { PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_TRANSFER_SAMPLE, *record); });
}

void APP_BackWeighingAppl_C::PrintingWeight(bool intermediate) {
  Entry entry(*this);
  const ADP_BackWeighingSamples_ST& cur = *m_currentResult;
  auto record = std::make_shared<PUB_FormatUnion>();
  auto& r = record->backWeighingResult;
  r.intermediate = intermediate ? 1 : 0;
  r.value = static_cast<uint32_t>(cur.resultState);
  PUB_PutIdentifications(r.identifications, cur.ids);
  // Task ids are filled in for intermediate prints of a series; for others that part keeps its
  // initial content.
  if (IsSeriesOn() && intermediate) FillPublishedTaskIds(r.series, m_publishIds, m_seriesTimes);
  r.timeStamp = Now();
  PUB_PutRecordPart(r.initialStep, cur.initialWeight);
  PUB_PutRecordPart(r.finalStep, cur.finalWeight);
  r.stepFlag = cur.tareValid;
  r.block = cur.tareWeight;
  r.blockValue = cur.tareValue;
  Put(r.blockText, cur.tareText);
  r.blockByte = cur.tarePreset;
  r.differencePresent = cur.differenceValid;
  r.differenceValue = cur.difference;
  // Each text is copied when its valid flag is set; otherwise the field keeps what the new record
  // started with, and the flag tells the reader to ignore it.
  if (cur.differenceValid != 0) Put(r.difference, cur.differenceValueText);
  r.differencePercentValid = cur.percent.valid;
  if (cur.percent.valid != 0) Put(r.differencePercent, cur.percent.text);
  r.absolutePercentValid = cur.absolutePercent.valid;
  if (cur.absolutePercent.valid != 0) Put(r.absolutePercent, cur.absolutePercent.text);
  r.atroAMValid = cur.atroMoisture.valid;
  if (cur.atroMoisture.valid != 0) Put(r.atroAM, cur.atroMoisture.text);
  r.atroADValid = cur.atroDry.valid;
  if (cur.atroDry.valid != 0) Put(r.atroAD, cur.atroDry.text);
  Defer([record] { PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_BACK_WEIGHING_SAMPLE, *record); });
}

void APP_BackWeighingAppl_C::PrintInterMediate() {
  Entry entry(*this);
  // The ids are refreshed before printing because they may have been edited since the last weight
  // was captured.
  m_publishIds = m_nextIds;
  m_currentResult->ids = m_nextIds;
  PrintingWeight(true);
}

void APP_BackWeighingAppl_C::PrintResults() {
  Entry entry(*this);
  if (!IsSeriesOn()) {
    PrintingWeight(false);
    return;
  }
  auto copy = m_series.SharedCopy();
  auto record = std::make_shared<PUB_FormatUnion>();
  auto& r = record->applicationResult;
  r.resultNumber = m_SampleCount;
  // This is a bare pointer into the copied list, so the copy is captured and passed along with the
  // record. Without it the samples could be freed before the channels have formatted them.
  r.samples = copy->empty() ? nullptr : copy->data();
  FillPublishedTaskIds(r.series, m_publishIds, m_seriesTimes);
  BALApplicationResult texts{};
  FillStatisticsTexts(texts);
  APP_PutStatisticsTexts(texts, r);
  Defer([record, copy] {
    PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_BACK_WEIGHING_RESULT, *record, copy);
  });
}

// --- results ------------------------------------------------------------------------------------

void APP_BackWeighingAppl_C::FillStatisticsTexts(BALApplicationResult& r) {
  // With no samples or with statistics off, an empty statistics object is used, so texts from an
  // earlier result do not remain in the record.
  if (m_SampleCount == 0 || !StatisticsOn()) {
    APP_DifferenceStatisticsTexts(UTL_SampleResult_C{}, 0, m_mainUnit, r);
    return;
  }
  APP_DifferenceStatisticsTexts(m_series.Statistics(), getCalculateUnitDp(), m_mainUnit, r);
}

bool APP_BackWeighingAppl_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  m_result.sampleCount = m_SampleCount;
  // samples is of the counting applications' records; back weighing's own ones go in
  // sampleList, a snapshot the record keeps alive.
  m_result.samples = nullptr;
  std::memcpy(m_result.taskTimes, m_seriesTimes, sizeof m_result.taskTimes);
  FillStatisticsTexts(m_result);
  result = m_result;
  // The list is attached to the returned copy and not to m_result, so the member does not hold on
  // to a snapshot. With 5 samples counted and 4 readable, the returned count becomes 4.
  result.sampleList = m_series.HoldSnapshot(result.held);
  // A stored sample that could not be read back is counted but not listed: readers walk
  // the list by the count.
  result.sampleCount = std::min<uint16_t>(result.sampleCount, m_series.Count());
  return true;
}

bool APP_BackWeighingAppl_C::getStatisticMinMaxValue(char* lower, char* upper) {
  Entry entry(*this);
  // When this returns false, neither text buffer has been written, so the caller must not read
  // them.
  if (!IsSeriesOn() || !StatisticsOn()) return false;
  APP_DifferenceAcceptanceWindow(m_series.Statistics(), AcceptanceRange(), m_mainUnit, lower, upper);
  return true;
}

// --- settings changes -----------------------------------------------------------------------------

void APP_BackWeighingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    // A change of settings is ignored while a series is under way, so its samples are measured
    // under the same conditions.
    if (m_seriesAtInit && m_appState != APP_BACKWEIGHING_IDLE) return;
    // Taken before the settings are reloaded, since IsSeriesOn answers from the new ones
    // afterwards.
    const bool before = m_seriesAtInit;
    AppContextualDataUpdated();
    ActiveWeighingOption();
    const bool now = IsSeriesOn();
    if (now && !before) {
      InitIdentificationsData();
      SetState(APP_BACKWEIGHING_IDLE);
    }
    if (now != before) UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    m_seriesAtInit = now;
    return;
  }
  if (id == kReports) {
    AppReportsDataUpdated();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    return;
  }
  if (id == kIdentifications) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                                 "USER_PARAM_BACKWEIGHING_ID_DATA changed");
    const auto before = m_storedIds.entries[3];
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    auto stored = std::make_unique<APP_AppIdentificationsData_ST>();
    std::memset(static_cast<void*>(stored.get()), 0, sizeof *stored);
    if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kIdentifications, *value, length))
      std::memcpy(static_cast<void*>(stored.get()), value->bytes, sizeof *stored);
    const auto& after = stored->entries[3];
    // Entry 3 is the sample id. If it was and stays active, is set by default to a time stamp, and
    // its start value equals m_initialSampleId, the running id is left alone. In any other case
    // the identifications are built anew.
    if (before.active != 0 && after.active != 0 && after.timeStampDefault != 0 &&
        std::strncmp(m_initialSampleId, after.value, 800) == 0) {
      // The sample counter continues: only the tasks change.
      for (int i = 0; i < 3; ++i) {
        m_nextIds.entries[i] = stored->entries[i];
        m_nextIds.entries[i].label[100] = '\0';
        m_nextIds.entries[i].value[800] = '\0';
      }
      m_storedIds = *stored;
      for (auto& e : m_storedIds.entries) {
        e.label[100] = '\0';
        e.value[800] = '\0';
      }
    } else {
      InitIdentificationsData();
    }
    Notify();
    return;
  }
  APP_UserApplBase_C::On_NVDataChange(id);
}

void APP_BackWeighingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  // While paused, a changed weighing profile is not passed on, so the interrupted measurement
  // keeps the option it was started with.
  if (id == kProfiles && (m_appState == APP_BACKWEIGHING_PAUSED || m_appState == APP_BACKWEIGHING_SERIES_PAUSED))
    return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

void APP_BackWeighingAppl_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) {
  Entry entry(*this);
  const bool before = IsTargetCapture();
  APP_UserApplBase_C::EnterTargetCaptureMode(unit, index);
  // A refused unit leaves the application where it was.
  if (!before && IsTargetCapture()) SetState(APP_BACKWEIGHING_TARGET_CAPTURE);
}

void APP_BackWeighingAppl_C::ExitTargetCaptureMode() {
  Entry entry(*this);
  APP_UserApplBase_C::ExitTargetCaptureMode();
  SetState(APP_BACKWEIGHING_IDLE);
}

void APP_BackWeighingAppl_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setIdentificationsInfo(data);
  Notify();
}

void APP_BackWeighingAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setPromptInfo(data);
  // A single result is published with the ids just entered. In a series the publish ids stay those
  // of the last captured sample.
  if (!IsSeriesOn()) m_publishIds = m_nextIds;
  m_currentResult->ids = m_nextIds;
  startOneSample();
}

}  // namespace BalanceBusiness
