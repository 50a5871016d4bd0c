/*
 * Adds up the net values of a run's samples and keeps the total, its text, the stored record and
 * the reported state in step. Events start, pause, resume and finish a run, while weights go
 * through HandleWeight, which moves the automatic states on and asks for samples. A collected
 * sample reaches onSamplingCollected and is counted in FinishSample, at once or, when an input is
 * due, after setPromptInfo. Samples change first, then the total, its text and the record. Init
 * reads that record back and brings an unfinished run up as paused. Entry points call each other
 * with the lock held, so Entry must allow nesting.
 */
#include "balance/applications/totaling/APP_TotalingAppl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/totaling/APP_TotalingAppl";
constexpr uint16_t kSettings = 61103;
constexpr uint16_t kIdentifications = 61307;
constexpr uint16_t kReports = 61602;
// An array of profiles, not a single record: On_NVArrayDataChange compares the changed index with
// the one selected in the settings.
constexpr uint16_t kProfiles = 60032;
constexpr uint16_t kPublishSettings = 60240;
// The series record 51407: the total and the profile lie behind the task times.
static_assert(APP_TotalingAppl_C::kSeriesStore.totalAt == 3656 && APP_TotalingAppl_C::kSeriesStore.profileAt == 3664);
// The three task times must end at or before the total, or writing one would overwrite the other
// in the stored record.
static_assert(APP_SeriesRecord_ST::kTimes + 3 * sizeof(Utilities::SYS_Clock_ST) <=
              APP_TotalingAppl_C::kSeriesStore.totalAt);
// The total is a double of 8 bytes at 3656, so the profile starts right behind it at 3664. Moving
// one offset means moving the other.
static_assert(APP_TotalingAppl_C::kSeriesStore.totalAt + sizeof(double) == APP_TotalingAppl_C::kSeriesStore.profileAt);
// The whole profile has to fit into the record buffer, which is a BALTypes.
static_assert(APP_TotalingAppl_C::kSeriesStore.profileAt + sizeof(CFG_Tolerance_Profile_ST) <= sizeof(BALTypes));
// Settings positions.
constexpr size_t kProfileIndex = 0;
// One less than the 31 bytes of m_totalText, which leaves room for the terminating zero.
constexpr size_t kTextMax = 30;

// Fills the rest of the field with zeros and copies at most N - 1 characters, so the result is
// terminated and a longer text is cut without notice. An 8-byte field keeps 7 characters.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Ten display steps of the weight's range, in grams.
double TenD(const Utilities::WP_WEIGHT_tWeight& weight) { return 10 * ADP_SystemParameter_I::GetD(weight.netRange); }
// Compares the amount without its sign: with a display step of 0.01 g the limit is 0.1 g, and both
// 0.1 g and -0.1 g reach it. The unload check in HandleWeight compares signed instead.
bool AtLeastTenD(const Utilities::WP_WEIGHT_tWeight& weight) {
  return std::fabs(APP_SeriesApplBase_C::NetGrams(weight)) >= TenD(weight);
}

// Asks the module to clear its tare and waits for its answer; without one the tare is
// cleared without waiting. Runs on the caller's thread without the application's lock.
void ClearModuleTare() {
  auto& module = PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy();
  bool cleared = false;
  (void)module.ClearTareAndWaitReply(cleared);  // only the flag counts: false without a reply
  // No confirmation came within the waiting call, so the request is sent once more without waiting
  // and the end of the run is not held up further.
  if (!cleared) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                                 "ClearTareAndWaitReply without reply, ClearTare");
    module.ClearTare();
  }
}
}  // namespace

APP_TotalingAppl_C::APP_TotalingAppl_C() : APP_SeriesApplBase_C(kSeriesStore, kSrc) {}

APP_TotalingAppl_C::~APP_TotalingAppl_C() { PUB_PublishManage_C::Instance()->CancelPublish(); }

// --- state ---------------------------------------------------------------------------------

double APP_TotalingAppl_C::GetTotal() {
  Entry entry(*this);
  return m_total;
}

// Copies all values under one lock, so the count, the total and its text belong together. The copy
// can then be used without the lock.
APP_TotalingStateData_ST APP_TotalingAppl_C::GetStateData() {
  Entry entry(*this);
  APP_TotalingStateData_ST data{};
  data.state = m_state;
  data.sampleCount = m_series.Count();
  data.total = m_total;
  data.nextIds = m_nextIds;
  std::memcpy(data.totalText, m_totalText, sizeof data.totalText);
  return data;
}

// Log and listener get the same snapshot, so call this after the total, its text and the state
// have all been set; a call in between would report a mixed picture.
void APP_TotalingAppl_C::NotifierAppStateChanged() {
  const APP_TotalingStateData_ST data = GetStateData();
  Utilities::SYS_DEBUG_Message(
      kSrc, __LINE__, Utilities::SYS_DEBUG_RECD,
      "NotifierAppStateChanged m_sampleResult.count = %d, m_appState = %d, sumWeight: %f, strSumWeight: %s",
      static_cast<int>(data.sampleCount), static_cast<int>(data.state), data.total, data.totalText);
  SYS_CallRecorder::Record("On_TotalingStateChanged", m_state);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_TotalingStateChanged(data);
}

bool APP_TotalingAppl_C::IsProcessing() {
  Entry entry(*this);
  if (m_state == APP_ApplicationState_E_Ready || m_state == APP_ApplicationState_E_Paused) return false;
  // Without the general settings the run counts as not processing, even when the state says that
  // it is going on.
  if (!HasGeneralSetting()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_generalSetting should not be nullptr!");
    return false;
  }
  return true;
}

bool APP_TotalingAppl_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  // Starts from an empty result so that nothing of an earlier one remains. An empty series is a
  // valid answer too: the count is 0 and the function still returns true.
  result = BALApplicationResult{};
  result.sampleCount = m_series.Count();
  result.samples = m_series.HoldSnapshot(result.held);
  // The sum is handed over as the formatted text with its unit. It is empty when
  // FormatTotalWeightString could not build one.
  std::memcpy(result.sum, m_totalText, sizeof result.sum);
  std::memcpy(result.taskTimes, m_taskTimes, sizeof result.taskTimes);
  return true;
}

// --- life cycle -------------------------------------------------------------------------------

void APP_TotalingAppl_C::Init(APP_StartMode_E mode) {
  // The base is set up before the lock is taken; the restoring below then runs as one step under
  // it.
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  InitIdentificationsData();
  m_autoCapture = false;
  APP_SeriesRecord_ST record{};
  const bool read = m_series.ReadRecord(record);
  m_series.Clear();
  // Only a record marked active belongs to an unfinished run. FinishRun writes an inactive one,
  // and the start then goes to ready with a total of 0.
  if (read && record.active) {
    RestoreIdentificationValues(record.ids);
    std::memcpy(m_taskTimes, record.times, sizeof m_taskTimes);
    // A restored run does not go on by itself: it stays paused until event 36 or 41 resumes it,
    // since the pan may have changed in the meantime.
    m_state = APP_ApplicationState_E_Paused;
    // If the record counts 12 samples and 12 come back, its total is used as it is. If 11 come
    // back, the total is added up anew from those 11, so that total and list agree.
    const uint16_t restored = m_series.Restore(record.count, false);
    m_total = record.total;
    if (restored != record.count) {
      // Fewer samples came back than were counted: the total is theirs.
      m_total = 0;
      for (const auto& sample : m_series.List()) m_total += sample.netValue;
    }
    FormatTotalWeightString();
    UpdateAutomaticTareState(false);
    ActiveStoredWeighingOption(record.profile);
    NotifierAppStateChanged();
    return;
  }
  m_total = 0;
  FormatTotalWeightString();
  m_state = APP_ApplicationState_E_Ready;
  NotifierAppStateChanged();
  UpdateAutomaticTareState(false);
  // Armed without a reference until the run starts.
  m_autoCapture = IsAutomaticMode();
}

// An inactive record is written with a total of 0. The active flag is what Init later goes by, so
// each change of a running series has to pass true here.
void APP_TotalingAppl_C::BackupSeries(bool active) {
  (void)m_series.WriteRecord(active, m_nextIds, m_taskTimes, m_profile, active ? m_total : 0);
}

// --- events ---------------------------------------------------------------------------------

void APP_TotalingAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (static_cast<uint32_t>(event)) {
    case APP_OperationEvent_E_Cancel:
      // Cancel acts on a wait for stability or a running procedure; in other states it does
      // nothing. Event 3 is the one that drops a sampling.
      if (m_state == APP_ApplicationState_E_WaitStable || m_state == APP_ApplicationState_E_BalanceProcedure)
        procedures->DoCancel();
      break;
    case 3:
      CancelSampling();
      break;
    case 5:
      if (!m_series.Empty()) DeleteLastSample();
      break;
    case 13:
      StartRun();
      break;
    case 16:
      // The state changes only when the wait was really started; a refused request leaves the run
      // in its present state.
      if (procedures->ExecuteWaitingForStability(this)) SetState(APP_ApplicationState_E_WaitStable);
      break;
    case APP_OperationEvent_E_Tare:
    case APP_OperationEvent_E_Zero:
      RequestTareOrZero(event);
      break;
    case 32:
      On_AddSample(true);
      break;
    case 33: {
      // The series result goes out when byte 2 of the publish settings asks for it.
      auto publish = std::make_unique<BALTypes>();
      // Event 33 needs both the general switch for series publishing and the setting's own byte;
      // otherwise the request ends without output.
      uint32_t length = 0;
      (void)UTL_DataOwner_C::Instance()->GetUserData(kPublishSettings, *publish, length);
      if (BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() && publish->bytes[2] != 0)
        PrintResults();
      break;
    }
    case 34:
    case 43:
      FinishRun();
      break;
    case 35:
      if (m_state != APP_ApplicationState_E_Paused) PauseSeries();
      break;
    case 36:
      if (m_state == APP_ApplicationState_E_Paused) ResumeSeries();
      break;
    case 37:
      CancelPrompt();
      break;
    case 41: {
      // Event 41 does the next sensible step for the state: start from ready, take a sample in a
      // running series, resume from paused. It is ignored with failed leveling, a last weight of
      // status 1 to 4, outside the work screen or under a popup.
      const auto last = LastWeight();
      auto* store = UTL_DataOwner_C::Instance();
      if (CheckLevelingState() == APP_LevelingStatus_Fail || (last.status >= 1 && last.status <= 4) ||
          !store->IsInWorkScreen() || store->IsPopupScreenShow())
        break;
      if (m_state == APP_ApplicationState_E_Ready) {
        StartRun();
      } else if (m_state == APP_ApplicationState_E_SeriesReady || m_state == APP_ApplicationState_E_AutoWaitLoad) {
        On_AddSample(true);
      } else if (m_state == APP_ApplicationState_E_Paused) {
        ResumeSeries();
      }
      break;
    }
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

void APP_TotalingAppl_C::StartRun() {
  // Checked before anything is cleared, so a failed leveling leaves the previous state and data as
  // they were.
  if (CheckLevelingState() == APP_LevelingStatus_Fail) return;
  EnterSeriesStart();
  m_series.Clear();
  m_total = 0;
  for (auto& t : m_taskTimes) t = Utilities::SYS_Clock_ST{};
  FormatTotalWeightString();
  UpdateAutomaticTareState(AutoTareOn());
  // The record is written before the first sample, with a count of 0. A power cut right after the
  // start therefore brings back an empty, paused run instead of ready.
  BackupSeries(true);
  NotifierAppStateChanged();
}

// --- taking a sample ---------------------------------------------------------------------------

void APP_TotalingAppl_C::onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  // A run only ever samples in the series.
  if (!BeginSample(weight)) return;
  // Kept as a member because a prompted sample is published later, in setPromptInfo, and must
  // carry the time of weighing, not the time of the input.
  m_sampleTime = Now();
  // The first sample stamps all three task times. If its prompt is cancelled the series is still
  // empty, so the next sample stamps them again.
  if (m_series.Empty())
    for (auto& t : m_taskTimes) t = m_sampleTime;
  // The sample is held in m_currentSample and is neither published nor counted yet. setPromptInfo
  // completes it and CancelPrompt leaves it out of the total.
  if (checkIsNeedPrompt(m_series.Count())) {
    SetState(APP_ApplicationState_E_Prompt);
    SaveSampleWithoutTarget(weight, *m_currentSample, "saveSampleResult");
    return;
  }
  // Taken before FinishSample, where the ids move on for the next sample. PrintResults also uses
  // this copy, so the series result shows the ids of the last published sample.
  m_publishIds = m_nextIds;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "oneSampleFinish");
  SaveSampleWithoutTarget(weight, *m_currentSample, "saveSampleResult");
  PublishOneSample(weight, PUB_TYPE_TRANSFER_SAMPLE, m_taskTimes, m_sampleTime);
  FinishSample();
  Event(kEventSamplingEnd);
}

void APP_TotalingAppl_C::FinishSample() {
  ADP_ApplicationSamples_ST& sample = *m_currentSample;
  // The ids are stored in the sample before AutoIncreaseId runs below; after it they would be
  // those of the next sample.
  sample.ids = m_nextIds;
  if (!setCurrentDefaultSample(sample.designation)) sample.designation[0] = '\0';
  // Shows the net text when a tare is present and the gross text otherwise. The total uses the net
  // value in both cases.
  std::memcpy(sample.displayText, sample.tarePresent != 0 ? sample.netText : sample.grossText,
              sizeof sample.displayText);
  // The sample first, then the record that counts it.
  if (!m_series.Append(sample)) return;
  // Reached only after a successful append, so a sample that could not be stored does not enter
  // the total.
  m_total += sample.netValue;
  FormatTotalWeightString();
  AutoIncreaseId();
  resetInputPromptValue();
  // Written after the total and the ids have changed, so a restored run continues with the next
  // ids and a total that includes this sample.
  BackupSeries(true);
  // A series that has become full stops here and must not go on to wait for the unload.
  if (StopWhenFull()) return;
  // A run always waits for the unload after a sample.
  SetState(APP_ApplicationState_E_AutoWaitUnload);
}

void APP_TotalingAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setPromptInfo(data);
  // Outside the prompt state the input is just stored and reported. Going on would count
  // m_currentSample without a new weighing.
  if (m_state != APP_ApplicationState_E_Prompt) {
    NotifierAppStateChanged();
    return;
  }
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "oneSampleFinish");
  // Same order as for a sample without a prompt: copy the ids, publish, then count. The ids now
  // include what was entered.
  m_publishIds = m_nextIds;
  PublishOneSample(m_currentSample->weight, PUB_TYPE_TRANSFER_SAMPLE, m_taskTimes, m_sampleTime);
  FinishSample();
  Event(kEventSamplingEnd);
}

void APP_TotalingAppl_C::CancelPrompt() {
  // The sample is not appended, so the total, the count and the ids stay as they are. The load
  // still has to come off before the next one.
  SetState(APP_ApplicationState_E_AutoWaitUnload);
  Event(kEventSamplingEnd);
}

void APP_TotalingAppl_C::onSamplingTimeout() {
  Entry entry(*this);
  Event(kEventSamplingEnd);
  SetState(APP_ApplicationState_E_SeriesReady);
}

// --- the run ---------------------------------------------------------------------------------

void APP_TotalingAppl_C::ResumeSeries() {
  // A run restored or paused with a full series cannot take more samples, so it is stopped again
  // instead of resumed.
  if (StopWhenFull()) return;
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "ResumeRun");
    return;
  }
  UpdateAutomaticTareState(AutoTareOn());
  // A resumed run waits for a load, whatever is on the pan.
  if (IsAutomaticMode()) {
    // The last stable weight becomes the reference. What already lies on the pan is thus not a new
    // load; a change from it is.
    ArmAutomatic(LastStable());
    m_state = APP_ApplicationState_E_AutoWaitLoad;
  } else {
    m_state = APP_ApplicationState_E_SeriesReady;
  }
  NotifierAppStateChanged();
}

void APP_TotalingAppl_C::FinishRun() {
  m_series.Clear();
  m_total = 0;
  for (auto& t : m_taskTimes) t = Utilities::SYS_Clock_ST{};
  // The record is marked inactive before the samples are erased. If power fails in between, Init
  // finds no active run and does not try to restore from a half-erased store.
  BackupSeries(false);
  m_series.ErasePartition();
  InitIdentificationsData();
  m_state = APP_ApplicationState_E_Ready;
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  // A two-way call to the module: it waits for the RPC thread, so never under the lock.
  Defer(ClearModuleTare);
  UpdateAutomaticTareState(false);
  // A restored run may have used the profile from its record; back in ready the one selected in
  // the settings applies again.
  if (HasGeneralSetting()) ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
  // Formatted after the profile has been activated, so the text of the zero total follows the
  // settings now in force.
  FormatTotalWeightString();
  NotifierAppStateChanged();
}

void APP_TotalingAppl_C::DeleteLastSample() {
  Entry entry(*this);
  if (m_series.Empty()) return;
  // Read before the deletion, since the list no longer holds the sample afterwards.
  const double removed = m_series.List().back().netValue;
  (void)m_series.DeleteLast(false);
  m_total -= removed;
  // Doubles do not cancel exactly: 0.1 + 0.2 - 0.2 - 0.1 leaves about 2.8e-17, which is not 0.
  if (m_series.Empty()) m_total = 0;  // no rounding residue without samples
  FormatTotalWeightString();
  BackupSeries(true);
  // A full series has room again, so the run goes on: the automatic mode waits for a load from the
  // last stable weight, the manual one is ready at once. In other states the deletion changes no
  // state.
  if (m_state == APP_ApplicationState_E_SeriesFull && !m_series.Full()) {
    if (IsAutomaticMode()) {
      ArmAutomatic(LastStable());
      m_state = APP_ApplicationState_E_AutoWaitLoad;
    } else {
      m_state = APP_ApplicationState_E_SeriesReady;
    }
  }
  NotifierAppStateChanged();
}

void APP_TotalingAppl_C::HandleScheduleDue() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (m_state == APP_ApplicationState_E_Ready || m_state == APP_ApplicationState_E_Paused) return;
  if (m_state == APP_ApplicationState_E_BalanceProcedure) {
    // Put back first, so that the checks below and PauseSeries work on the state of the run and
    // not on that of the procedure.
    m_state = m_savedState;
    // The procedure's end may wait for its own thread: after the lock is released.
    Defer([] { SYS_BalanceProcedureMngr_C::Instance()->DoCancel(); });
    // The procedure ran outside an active run, so there is nothing to pause and only the change of
    // state is reported.
    if (m_state == APP_ApplicationState_E_Ready || m_state == APP_ApplicationState_E_Paused) {
      NotifierAppStateChanged();
      return;
    }
  }
  PauseSeries();
}

void APP_TotalingAppl_C::FormatTotalWeightString() {
  // Cleared first, so a missing setting or a text that is too long leaves an empty total text and
  // not an outdated one.
  std::memset(m_totalText, 0, sizeof m_totalText);
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "FormatTotalWeightString");
    return;
  }
  // One sample weighed in range 0 is enough to give the total that range's decimals. An empty
  // series uses range 1.
  uint16_t range = 1;
  for (const auto& sample : m_series.List())
    if (sample.weight.netRange == 0) range = 0;
  const int32_t decimals = getDpByUnitRngSel(m_mainUnit, range);
  uint32_t platform = 0;
  const char* unit = ADP_WeighingParameter_I::ToPlatformUnit(m_mainUnit, platform)
                         ? PlatformCore::WP_WeighingUnit_I::GetUnitText(platform)
                         : nullptr;
  // The largest double has 309 digits before the point, so the number is not cut here and the
  // length check below sees its real size.
  char number[400] = {};
  // A negative count is raised to 0, because printf takes a negative precision as none given and
  // would print six decimals. With 2 decimals and the unit g, 1234.5 becomes "1234.50 g".
  std::snprintf(number, sizeof number, "%.*f", decimals < 0 ? 0 : static_cast<int>(decimals), m_total);
  const std::string text = std::string(number) + " " + (unit != nullptr ? unit : "");
  // A text that is too long is dropped, not shortened, since a cut number would look like a valid
  // but wrong total.
  if (text.size() > kTextMax) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "fun: %s, line: %d, string is too long, iLen: %d", "FormatTotalWeightString", __LINE__,
                                 static_cast<int>(text.size()));
    return;
  }
  Put(m_totalText, text);
}

void APP_TotalingAppl_C::PrintResults() {
  auto record = std::make_unique<PUB_FormatUnion>();
  std::shared_ptr<std::vector<ADP_ApplicationSamples_ST>> copy;
  {
    // The lock covers the filling of the record and ends before publishing, so other threads are
    // not held up by the publisher.
    Entry entry(*this);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "PrintResults start, publish value = %s",
                                 m_publishIds.entries[0].value);
    // The channels format later on their threads: a copy of the series travels with
    // the request, never the live list.
    copy = m_series.SharedCopy();
    auto& r = record->totalingResult;
    r.sampleCount = m_series.Count();
    // Points into the copy, so the copy has to be passed along with the record below; without it
    // the pointer would outlive its data.
    r.samples = copy->empty() ? nullptr : copy->data();
    r.total = m_total;
    std::memcpy(r.totalText, m_totalText, sizeof r.totalText);
    for (int i = 0; i < 3; ++i) {
      const auto& task = m_storedIds.entries[i];
      auto& item = r.series.entries[i];
      // Takes over tasks that are active and of type 0; an entry that is skipped is not marked
      // present.
      if (task.active == 0 || task.type != 0) continue;
      item.present = 1;
      Put(item.description, task.label);
      // A task with a time stamp as its default shows the run's own task time, which is that of
      // the first sample. Other tasks show the value published with the last sample.
      Put(item.value,
          task.timeStampDefault != 0 ? FormatTimeStamp(m_taskTimes[i]) : std::string(m_publishIds.entries[i].value));
    }
  }
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_TOTALING_RESULT, *record, copy);
  Entry entry(*this);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "PrintResults end, publish value = %s",
                               m_publishIds.entries[0].value);
}

// --- weights -----------------------------------------------------------------------------------

void APP_TotalingAppl_C::HandleWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  switch (m_state) {
    case APP_ApplicationState_E_AutoWaitLoad:
      // This weight just makes the run ready. The sample is asked for by a later weight that
      // arrives in the ready state.
      if (UTL_Weight_C::HandleWeightChanged(weight, m_autoReference)) SetState(APP_ApplicationState_E_SeriesReady);
      break;
    case APP_ApplicationState_E_AutoWaitUnload:
      if (m_autoCapture) {
        // The load is off: the next change from here is the next sample. Signed: a tared
        // container lifted off (a large negative net) counts as unloaded too.
        if (NetGrams(weight) < TenD(weight)) {
          // The rest on the pan becomes the new reference, so a small residue is not taken for the
          // next load.
          m_autoReference = NetGrams(weight);
          SetState(APP_ApplicationState_E_SeriesReady);
        }
      } else if (UTL_Weight_C::HandleWeightChanged(weight, m_autoReference)) {
        SetState(APP_ApplicationState_E_SeriesReady);
      }
      break;
    case APP_ApplicationState_E_SeriesReady:
      if (!m_autoCapture || !UTL_Weight_C::HandleWeightChanged(weight, m_autoReference)) break;
      // Of the two automatic modes, the one with zero samples after any detected change, the plain
      // one only from ten display steps on. A smaller change leaves the run ready and waiting.
      if (CaptureMode() == kModeAutoWithZero || (CaptureMode() == kModeAuto && AtLeastTenD(weight)))
        On_AddSample(false);
      break;
    default:
      break;
  }
}

// Stable weights and plain updates share HandleWeight. The inner block releases the lock before
// the base handles the weight.
void APP_TotalingAppl_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    if (isCanProcessWeightUpdate(weight)) HandleWeight(weight);
  }
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_TotalingAppl_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    if (isCanProcessWeightUpdate(weight)) HandleWeight(weight);
  }
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

// --- procedures ---------------------------------------------------------------------------------------

void APP_TotalingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  ProcedureStart(type, "On_BalanceProcedureStart", "On_BalanceProcedureStart");
}

void APP_TotalingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  ProcedureStart(type, "On_BalanceProcedureByCommandStart", "On_BalanceProcedureByCommandStart");
}

// The outcome is not used: the shared flow gets the type alone, unlike in
// On_BalanceProcedureFinish.
void APP_TotalingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                            SYS_BalanceProcedureState_E) {
  Entry entry(*this);
  ProcedureByCommandFinish(type);
}

void APP_TotalingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                   SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ProcedureFinish(type, status);
}

// --- settings changes -------------------------------------------------------------------------------------

void APP_TotalingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    // A running or paused run keeps the settings it started with.
    if (m_state != APP_ApplicationState_E_Ready) return;
    // The new settings are loaded first, then the profile, then the text that depends on it. The
    // capture flag comes from the new mode and must not be set before the settings are loaded.
    AppContextualDataUpdated();
    ActiveWeighingOption();
    FormatTotalWeightString();
    m_autoCapture = IsAutomaticMode();
    NotifierAppStateChanged();
    return;
  }
  ReportsOrIdsChanged(id, kReports, kIdentifications, "USER_PARAM_TOTALING_ID_DATA changed");
}

void APP_TotalingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  if (HaveBeenDestructed() || id != kProfiles || !HasGeneralSetting()) return;
  // Changes to profiles that are not selected have no effect. A paused run keeps its profile; in
  // the other states the change applies at once.
  if (index != SettingByte(kProfileIndex) || m_state == APP_ApplicationState_E_Paused) return;
  ActiveSelectedWeighingOption(index);
  FormatTotalWeightString();
  NotifierAppStateChanged();
}

void APP_TotalingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  APP_UserApplBase_C::ActiveWeighingOption();
  // The base has just activated the selected profile, which is right for ready. A run replaces it
  // with the profile in its record, if an active record can be read.
  if (m_state == APP_ApplicationState_E_Ready) return;
  APP_SeriesRecord_ST record{};
  if (m_series.ReadRecord(record) && record.active) ActiveStoredWeighingOption(record.profile);
}

void APP_TotalingAppl_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) {
  Entry entry(*this);
  APP_UserApplBase_C::EnterTargetCaptureMode(unit, index);
  // A refused unit leaves the application where it was.
  if (IsTargetCapture() && m_state != APP_ApplicationState_E_TargetCapture)
    SetState(APP_ApplicationState_E_TargetCapture);
}

}  // namespace BalanceBusiness
