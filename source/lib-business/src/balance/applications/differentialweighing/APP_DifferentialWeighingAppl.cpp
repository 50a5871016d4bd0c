/*
 * Runs a series in which a sample is weighed first and then weighed back one to three times, with
 * the differences collected in a statistic. Two state machines cooperate: m_appState for the
 * series and a state within each sample. Operation events and weights meet in RunHandler, which
 * passes them to the current sample while the series runs and to the series state otherwise.
 * Samples and a series record are written to user data as work proceeds, and Init rebuilds the
 * list, the current sample and the statistic from them. Methods taking Entry may call each other,
 * so that lock has to be re-entrant on one thread; publishing is deferred until after it.
 */
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "balance/applications/applicationbase/APP_TimerPool.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingDefs.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
using namespace APP_DifferentialWeighingDefs;
using APP_WeightValues::GrossGrams;
using APP_WeightValues::NetGrams;
using APP_WeightValues::PutText;

APP_DifferentialWeighingAppl_C::APP_DifferentialWeighingAppl_C() {
  // Capacity for the largest series is taken once. Current() and Find() hand out pointers into
  // this vector and addSamples appends to it, so growth within kDifferentialMaxSamples must not
  // move the elements.
  m_samples.reserve(kDifferentialMaxSamples);
  // A cursor equal to the list size means that there is no current sample; Current() then gives
  // nullptr. ClearData uses the same convention.
  m_cursor = m_samples.size();
  PutText(m_appStateInfo.initialStr, kNone);
  PutText(m_appStateInfo.diffStr, kNone);
  PutText(m_appStateInfo.finalStr, kNone);
  m_spillTimer = APP_TimerPool_C::Instance().Acquire(this);
}

APP_DifferentialWeighingAppl_C::~APP_DifferentialWeighingAppl_C() {
  ReturnSpillTimer();
  PUB_PublishManage_C::Instance()->CancelPublish();
}

void APP_DifferentialWeighingAppl_C::Release() {
  ReturnSpillTimer();
  APP_UserApplBase_C::Release();
}

// Runs from Release and again from the destructor. The exchange takes the pointer out under the
// lock, so other methods see no timer from then on and the pool is handed a given timer just once;
// a second run has only nullptr to pass on.
void APP_DifferentialWeighingAppl_C::ReturnSpillTimer() {
  PlatformCore::SYS_Timer_C* timer = nullptr;
  {
    Entry entry(*this);
    m_released = true;
    m_spillSample = 0;
    timer = std::exchange(m_spillTimer, nullptr);
  }
  // Without the lock: an expiry under way may be waiting for it.
  APP_TimerPool_C::Instance().Return(timer);
}

// --- settings --------------------------------------------------------------------------------

// The settings screen allows 1 to 200 samples and 1 to 3 back-weighings; another
// stored value is taken as the nearest of these.
uint16_t APP_DifferentialWeighingAppl_C::SamplesSetting() const {
  const uint16_t samples = HasGeneralSetting() ? SettingByte(kSamples) : 1;
  return std::clamp<uint16_t>(samples, 1, kDifferentialMaxSamples);
}
uint8_t APP_DifferentialWeighingAppl_C::BackWeighingsSetting() const {
  const uint8_t rounds = HasGeneralSetting() ? SettingByte(kBackWeighings) : 1;
  return std::clamp<uint8_t>(rounds, 1, kDifferentialMaxRounds);
}
uint32_t APP_DifferentialWeighingAppl_C::Sequence() const {
  return HasGeneralSetting() ? SettingWord(kSequence) : kSampleBySample;
}
bool APP_DifferentialWeighingAppl_C::ContainerOn() const { return HasGeneralSetting() && SettingByte(kContainer) != 0; }
bool APP_DifferentialWeighingAppl_C::SpillOn() const { return HasGeneralSetting() && SettingByte(kSpill) != 0; }

// The two weighings may have been made in different weighing ranges, so decimals and range are
// derived from both of them, while the unit text comes from the final weighing alone.
APP_DifferentialDiffSettings_ST APP_DifferentialWeighingAppl_C::DiffSettings(const ADP_DifferentialFinal_ST& final,
                                                                             const ADP_BackWeighingStep_ST& initial) {
  APP_DifferentialDiffSettings_ST s;
  s.differenceValue =
      SettingByte(kDifferenceValue) != 0 ? APP_DIFFERENTIAL_DIFF_SIGNED : APP_DIFFERENTIAL_DIFF_UNSIGNED;
  s.unitMask = SettingByte(kUnitMask);
  s.percentDecimals = static_cast<int32_t>(SettingWord(kDecimals));
  s.weightDecimals = getMaxMinRangeDp(initial.weight.netRange, final.step.weight.netRange);
  s.range = getMaxMinRange(initial.weight.netRange, final.step.weight.netRange);
  s.unitText = APP_WeightValues::UnitText(APP_WeightValues::Active(final.step.weight, 1));
  return s;
}

// Both switches have to be on: the general one for multi-weighing publishing and byte 2 of the
// publish settings. HandleApplicationState asks this before a finished series is printed on
// request.
bool APP_DifferentialWeighingAppl_C::PublishResultsOn() {
  return BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() &&
         APP_WeightValues::UserByte(kPublishSettings, 2) != 0;
}

// --- weights ---------------------------------------------------------------------------------

double APP_DifferentialWeighingAppl_C::D() const { return ADP_SystemParameter_I::GetD(3); }

double APP_DifferentialWeighingAppl_C::DInAppUnit() const {
  // Starts as D() because the outcome of the conversion is ignored: if the conversion leaves the
  // value untouched, the result is D() unconverted.
  double value = D();
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(D(), value, m_mainUnit);
  return value;
}

// The weighing parameters hold no container threshold yet: any gross load above zero
// counts as a placed container (as in back weighing).
double APP_DifferentialWeighingAppl_C::ContainerThreshold() const { return 0.0; }

// Zero means less than one D() from zero on either side. With D() = 0.001, a net of -0.0004 counts
// as zero and a net of 0.002 does not.
bool APP_DifferentialWeighingAppl_C::IsZero(const Weight& weight) const {
  return UTL_CompLT(std::fabs(NetGrams(weight)), D());
}

// Compares gross values, so a tare alone does not look like a change of load. RunHandler moves
// m_reference to each weight it has handled; the comparison is therefore with the previous weight,
// and a slow drift of less than D() per weight is not noticed.
bool APP_DifferentialWeighingAppl_C::Changed(const Weight& weight) const {
  return UTL_CompGE(std::fabs(GrossGrams(weight) - m_reference), D());
}

// Two ways to count as removed: a net below one D(), negative values included, or a net below ten
// D() that has just changed. With D() = 0.001, a net of 0.008 right after the load dropped is
// removed, the same 0.008 standing still is not, and 0.02 is not in either case. The second rule
// accepts a small residue on the pan.
bool APP_DifferentialWeighingAppl_C::Removed(const Weight& weight) const {
  const double net = NetGrams(weight);
  return UTL_CompLT(net, D()) || (Changed(weight) && UTL_CompLT(net, 10 * D()));
}

// --- the list --------------------------------------------------------------------------------

ADP_DifferentialWeighingSample_ST* APP_DifferentialWeighingAppl_C::Current() {
  // The pointer leads into m_samples and is good only until the list is cleared or rebuilt.
  // Callers have to allow for nullptr, and ask again after calling anything that may change the
  // cursor.
  return m_cursor < m_samples.size() ? &m_samples[m_cursor] : nullptr;
}

ADP_DifferentialWeighingSample_ST* APP_DifferentialWeighingAppl_C::Find(uint16_t number) {
  for (auto& sample : m_samples)
    if (sample.number == number) return &sample;
  return nullptr;
}

// Both limits are included. An empty list gives true, so a caller that means "all finished" has to
// be sure that there are samples.
bool APP_DifferentialWeighingAppl_C::AllInStates(int32_t low, int32_t high) const {
  return std::all_of(m_samples.begin(), m_samples.end(),
                     [&](const ADP_DifferentialWeighingSample_ST& s) { return s.state >= low && s.state <= high; });
}

// Sample numbers start at 1 and the array records at 0, so sample 7 is record 6. A number outside
// the array is dropped silently. A failed write is only logged: the sample in memory stays valid,
// but a restart would not find this state.
void APP_DifferentialWeighingAppl_C::StoreSample(const ADP_DifferentialWeighingSample_ST& sample) {
  if (sample.number == 0 || sample.number > kDifferentialMaxSamples) return;
  if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kElements, &sample, static_cast<uint16_t>(sample.number - 1), 1,
                                                        sizeof sample, false) != 1)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "sample %d not written",
                                 static_cast<int>(sample.number));
}

bool APP_DifferentialWeighingAppl_C::WriteBackup(const char* function) {
  // During a procedure outside a sample the series is what the saved state says.
  const uint32_t state = m_appState == APP_DIFFERENTIAL_PROCEDURE ? m_savedAppState : m_appState;
  // Idle is the one state whose series is marked as not stored. Callers that need another answer
  // than the state gives, such as a start made while still idle, use the overload with the
  // explicit flag.
  return WriteBackup(state != APP_DIFFERENTIAL_IDLE, function);
}

bool APP_DifferentialWeighingAppl_C::WriteBackup(bool stored, const char* function) {
  const uint32_t state = m_appState == APP_DIFFERENTIAL_PROCEDURE ? m_savedAppState : m_appState;
  auto record = std::make_unique<APP_DifferentialBackupRecord_ST>();
  // The record is cleared as raw memory, padding included, and copied into a cleared BALTypes, so
  // the bytes written are fully determined even beyond the end of the record.
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->stored = stored ? 1 : 0;
  record->count = static_cast<uint16_t>(m_samples.size());
  // Only two values are written: 2 for a finished series, paused or not, and 1 for any other. Init
  // casts the number straight to the application state, so 1 and 2 must stay the values of the
  // states in which a series is to come back. Whether it was running or paused at the time is not
  // kept.
  record->state = state == APP_DIFFERENTIAL_FINISHED || state == APP_DIFFERENTIAL_PAUSED_FINISHED ? 2 : 1;
  record->current = m_currentNumber;
  record->ids = m_nextIds;
  std::memcpy(record->times, m_seriesTimes, sizeof record->times);
  record->profile = m_profile;
  record->notification = m_notification;
  auto bytes = std::make_unique<BALTypes>();
  std::memset(bytes->bytes, 0, sizeof bytes->bytes);
  std::memcpy(bytes->bytes, record.get(), sizeof *record);
  if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kBackup, bytes.get(), false) != 1) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Write USER_PARAM_DIFFERENTIAL_BACKUP_DATA failed, function: %s", function);
    return false;
  }
  return true;
}

void APP_DifferentialWeighingAppl_C::NewSample(ADP_DifferentialWeighingSample_ST& sample, uint16_t number) {
  // The sample takes its identifications from m_nextIds as they stand, so the caller must have
  // advanced the counted identification beforehand, as RebuildList does. If no default sample ID
  // can be set, the field is blanked entirely rather than keeping old characters.
  APP_DifferentialClearSample(sample, number, BackWeighingsSetting(), ContainerOn());
  sample.ids = m_nextIds;
  if (!setCurrentDefaultSample(sample.sampleId)) std::memset(sample.sampleId, 0, sizeof sample.sampleId);
}

void APP_DifferentialWeighingAppl_C::SetPromptValues(const ADP_DifferentialWeighingSample_ST& sample) {
  ChangeNextSampleIdData(sample.ids);
}

// Replaces the list by as many unstarted samples as the setting asks for and makes sample 1 the
// current one. Nothing is written to storage here; callers store what they need afterwards. The
// previous number becomes 0, which no sample has.
void APP_DifferentialWeighingAppl_C::RebuildList() {
  m_samples.clear();
  InitIdentificationsData();
  const uint16_t count = SamplesSetting();
  for (uint16_t number = 1; number <= count; ++number) {
    // The counted sample identification goes on from sample to sample.
    if (number > 1) AutoIncreaseId();
    m_samples.emplace_back();
    NewSample(m_samples.back(), number);
  }
  m_cursor = 0;
  m_currentNumber = 1;
  m_previousNumber = 0;
  // The loop leaves m_nextIds at the values of the last sample. The first sample is the one to be
  // weighed next, so its values are put back.
  SetPromptValues(m_samples.front());
  m_appStateInfo = APP_DifferentialStateData_ST{};
  PutText(m_appStateInfo.initialStr, kNone);
  PutText(m_appStateInfo.diffStr, kNone);
  PutText(m_appStateInfo.finalStr, kNone);
  // Remembers the stored records this list was built from. HearUndeliveredChanges compares against
  // them, so skipping this would make the next start take the list for outdated.
  NoteListRecords();
}

void APP_DifferentialWeighingAppl_C::NoteListRecords() {
  m_listSettings = StoredRecord(kSettings);
  m_listIdentifications = StoredRecord(kIdentifications);
}

void APP_DifferentialWeighingAppl_C::HearUndeliveredChanges() {
  // The settings' handler builds the list again, with the identifications.
  if (StoredRecord(kSettings) != m_listSettings) {
    On_NVDataChange(kSettings);
  } else if (StoredRecord(kIdentifications) != m_listIdentifications) {
    On_NVDataChange(kIdentifications);
  }
}

// Empties everything that belongs to a series but leaves m_appState to the caller. Afterwards
// there is no current sample until RebuildList or Init fills the list again.
void APP_DifferentialWeighingAppl_C::ClearData(bool keepStopEvent) {
  m_resultStatistic.RemoveAllSamples();
  m_appStateInfo = APP_DifferentialStateData_ST{};
  PutText(m_appStateInfo.initialStr, kNone);
  PutText(m_appStateInfo.diffStr, kNone);
  PutText(m_appStateInfo.finalStr, kNone);
  m_samples.clear();
  m_uncompleted.clear();
  m_cursor = m_samples.size();
  m_currentNumber = 1;
  m_previousNumber = 0;
  m_notification = ADP_DIFFERENTIAL_NOTIFY_NONE;
  m_waitValue = 0;
  m_navigated = false;
  m_settingPresetTare = false;
  m_presetTareAtStart = false;
  StopSpillTimer();
  // On_StopSample keeps its stop event through the clearing. WeightCallback drops weights as long
  // as kStop is the last event, so none is handled while the series is being taken down.
  if (!keepStopEvent || m_lastEvent != kStop) m_lastEvent = 0;
  InitIdentificationsData();
}

// --- the state record -----------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::RefreshTexts(const ADP_DifferentialWeighingSample_ST& sample) {
  auto& info = m_appStateInfo;
  PutText(info.initialStr, StepWeightText(sample.initial));
  // Chooses the back-weighing to show, which is the last one completed. While the second is in
  // progress, up to and including FINAL_CAPTURED_2, the first difference stays visible; from
  // REMOVE_2 on it is the second. From CHECK_RESULT on, the sample's own round decides. A round of
  // 0 means that there is none to show.
  int round = 0;
  if (sample.state >= APP_DIFF_SAMPLE_REMOVE_1 && sample.state <= APP_DIFF_SAMPLE_FINAL_CAPTURED_2) {
    round = 1;
  } else if (sample.state >= APP_DIFF_SAMPLE_REMOVE_2 && sample.state <= APP_DIFF_SAMPLE_FINAL_CAPTURED_3) {
    round = 2;
  } else if (sample.state == APP_DIFF_SAMPLE_REMOVE_3) {
    round = 3;
  } else if (sample.state >= APP_DIFF_SAMPLE_CHECK_RESULT && sample.state != APP_DIFF_SAMPLE_PROCEDURE) {
    round = sample.round;
  }
  if (round < 1 || round > kDifferentialMaxRounds || sample.finals[round - 1].step.done == 0) {
    // No completed back-weighing: both texts fall back to kNone, so values from a sample shown
    // earlier cannot remain.
    info.differenceRound = 0;
    PutText(info.diffStr, kNone);
    PutText(info.finalStr, kNone);
    return;
  }
  const ADP_DifferentialFinal_ST& final = sample.finals[round - 1];
  info.differenceRound = static_cast<uint8_t>(round);
  // The final weight can be there before its difference has been computed; until then the
  // difference shows kNone.
  PutText(info.diffStr, final.differenceComputed != 0 ? final.difference : kNone);
  PutText(info.finalStr, StepWeightText(final.step));
}

void APP_DifferentialWeighingAppl_C::NotifierAppStateChanged() {
  APP_DifferentialStateData_ST& info = m_appStateInfo;
  // The member record is filled in and sent, and GetStateData returns the same record. A change to
  // m_appState or to a sample therefore reaches its readers only with the next notification.
  info.state = m_appState;
  const ADP_DifferentialWeighingSample_ST* sample = Current();
  if (sample != nullptr) {
    info.sampleState = sample->state;
    info.sampleNumber = sample->number;
    info.round = sample->round;
    info.presetTare = sample->presetTare;
    info.backWeighings = sample->finalCount;
    info.ids = sample->ids;
    info.stepCompleted = sample->stepCompleted;
    info.spillCorrection = sample->spillCorrection;
  } else {
    // With no current sample, only the state, the number and the spill correction are replaced;
    // the other fields keep what the last notification put there.
    info.sampleState = 0;
    info.sampleNumber = 1;
    info.spillCorrection = 2;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "app state = %d, sample state = %d, function: NotifierAppStateChanged",
                               static_cast<int>(info.state), static_cast<int>(info.sampleState));
  SYS_CallRecorder::Record("On_DifferentialWeighingStateChanged", info.state, info.sampleState);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_DifferentialWeighingStateChanged(info);
}

void APP_DifferentialWeighingAppl_C::SetState(APP_DifferentialWeighingState_E state) {
  m_appState = state;
  NotifierAppStateChanged();
}

void APP_DifferentialWeighingAppl_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

APP_DifferentialWeighingState_E APP_DifferentialWeighingAppl_C::GetState() {
  Entry entry(*this);
  return m_appState;
}

APP_DifferentialStateData_ST APP_DifferentialWeighingAppl_C::GetStateData() {
  Entry entry(*this);
  return m_appStateInfo;
}

std::vector<ADP_DifferentialWeighingSample_ST> APP_DifferentialWeighingAppl_C::GetSamples() {
  Entry entry(*this);
  return m_samples;
}

uint16_t APP_DifferentialWeighingAppl_C::GetStatisticCount() {
  Entry entry(*this);
  return m_resultStatistic.GetSamplesCount();
}

bool APP_DifferentialWeighingAppl_C::IsSpillTimerRunning() {
  Entry entry(*this);
  return m_spillTimer != nullptr && m_spillTimer->IsRunning();
}

const PlatformCore::SYS_Timer_C* APP_DifferentialWeighingAppl_C::SpillTimer() {
  Entry entry(*this);
  return m_spillTimer;
}

bool APP_DifferentialWeighingAppl_C::IsProcessing() {
  Entry entry(*this);
  // Relies on the numeric order of the enum: idle and the two paused states must not lie above
  // APP_DIFFERENTIAL_PAUSED_FINISHED. A new state has to be inserted with this comparison in mind.
  return m_appState > APP_DIFFERENTIAL_PAUSED_FINISHED;
}

bool APP_DifferentialWeighingAppl_C::IsPaused() {
  Entry entry(*this);
  return m_appState == APP_DIFFERENTIAL_PAUSED || m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED;
}

bool APP_DifferentialWeighingAppl_C::canEditSampleIDInContextualSetting() { return canEditTaskIDInContextualSetting(); }

bool APP_DifferentialWeighingAppl_C::canEditTaskIDInContextualSetting() {
  Entry entry(*this);
  return m_appState == APP_DIFFERENTIAL_IDLE;
}

// --- life cycle -------------------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::Init(APP_StartMode_E mode) {
  // The base is initialised before the lock is taken here. What follows either continues the
  // stored series or prepares a new one, and both ways end with a notification.
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ClearData(false);
  m_appState = APP_DIFFERENTIAL_IDLE;
  auto record = std::make_unique<APP_DifferentialBackupRecord_ST>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  {
    auto bytes = std::make_unique<BALTypes>();
    // If the read fails, the record stays all zero and is judged by APP_DifferentialCheckBackup
    // like a stored one.
    if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kBackup, bytes.get()) == 1)
      std::memcpy(static_cast<void*>(record.get()), bytes->bytes, sizeof *record);
  }
  if (!APP_DifferentialCheckBackup(*record)) {
    RebuildList();
    // Only the first sample is written. The others are stored when they become current, and a
    // restart creates afresh those it cannot read, so they need no record in advance.
    StoreSample(m_samples.front());
    NotifierAppStateChanged();
    return;
  }
  m_appState = static_cast<APP_DifferentialWeighingState_E>(record->state);
  m_notification = record->notification;
  // Has to come before the loop: NewSample copies m_nextIds into every sample that must be created
  // afresh.
  RestoreIdentificationValues(record->ids);
  m_resultStatistic.RemoveAllSamples();
  // The series record counts what was written; "Samples" only stands in for a count
  // that cannot be one.
  const uint16_t count = record->count >= 1 ? record->count : SamplesSetting();
  auto sample = std::make_unique<ADP_DifferentialWeighingSample_ST>();
  for (uint16_t index = 0; index < count; ++index) {
    std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
    const auto number = static_cast<uint16_t>(index + 1);
    const bool read = SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kElements, sample.get(), index, 1) == 1;
    if (!read || !APP_DifferentialCheckSample(*sample, number)) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "stored sample %d is created afresh",
                                   static_cast<int>(number));
      NewSample(*sample, number);
    }
    m_samples.push_back(*sample);
    // The statistic itself is not stored. It is rebuilt from the difference kept in each sample
    // that has a completed back-weighing and was not excluded, so the earlier acceptance decisions
    // hold and are not made again.
    if (StatisticsOn() && sample->progress > 1 && sample->excluded == 0)
      (void)m_resultStatistic.AddSample({sample->statisticDifference, sample->statisticRange},
                                        sample->statisticDifference);
  }
  NoteListRecords();
  std::memcpy(m_seriesTimes, record->times, sizeof m_seriesTimes);
  ActiveStoredWeighingOption(record->profile);
  // The samples outrank the series record: if all of them are finished, the series comes back as
  // finished, even when power went before the record could say so.
  if (AllInStates(APP_DIFF_SAMPLE_FINISHED, APP_DIFF_SAMPLE_FINISHED)) m_appState = APP_DIFFERENTIAL_PAUSED_FINISHED;
  ADP_DifferentialWeighingSample_ST* current = Find(record->current);
  if (current == nullptr) {
    // A series record that names no sample of its series cannot be continued.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "stored current sample %d is not in the series, a new series is prepared",
                                 static_cast<int>(record->current));
    m_appState = APP_DIFFERENTIAL_IDLE;
    RebuildList();
    (void)WriteBackup(false, "Init");
    StoreSample(m_samples.front());
    NotifierAppStateChanged();
    return;
  }
  m_cursor = static_cast<size_t>(current - m_samples.data());
  m_currentNumber = current->number;
  RefreshTexts(*current);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "m_appStateInfo.currentSampleState.initialStr = %s", m_appStateInfo.initialStr);
  // Only writes the completed back-weighings to the log. Progress is one ahead of the completed
  // rounds, so a progress of 3 logs rounds 1 and 2.
  for (int round = 1; round <= current->finalCount && round < current->progress; ++round) {
    const ADP_DifferentialFinal_ST& final = current->finals[round - 1];
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "m_appStateInfo.currentSampleState.fdWeightStr[%d].finalStr = %s", round - 1,
                                 StepWeightText(final.step).c_str());
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "m_appStateInfo.currentSampleState.fdWeightStr[%d].diffStr = %s", round - 1,
                                 final.difference);
  }
  StoreSample(*current);
  NotifierAppStateChanged();
}

void APP_DifferentialWeighingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  // The base activates the option currently selected; if a stored series is under way, its own
  // profile is then put on top. The order matters, as the last activation is the one that holds.
  APP_UserApplBase_C::ActiveWeighingOption();
  if (m_appState == APP_DIFFERENTIAL_IDLE) return;
  // A running series keeps the profile it started with.
  auto bytes = std::make_unique<BALTypes>();
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kBackup, bytes.get()) != 1) return;
  auto record = std::make_unique<APP_DifferentialBackupRecord_ST>();
  std::memcpy(static_cast<void*>(record.get()), bytes->bytes, sizeof *record);
  if (record->stored != 0) ActiveStoredWeighingOption(record->profile);
}

void APP_DifferentialWeighingAppl_C::ExecuteAutomaticZero(const Weight& weight) {
  {
    Entry entry(*this);
    const ADP_DifferentialWeighingSample_ST* sample = Current();
    if (sample == nullptr) return;
    // Once the sample is past this state, automatic zeroing is held back, so the zero point is not
    // shifted between weighings that are subtracted from each other. Outside a running series the
    // base may zero freely. The lock is released before the base is called.
    const int32_t limit = ContainerOn() ? APP_DIFF_SAMPLE_CONTAINER_ON : APP_DIFF_SAMPLE_ON;
    if (m_appState == APP_DIFFERENTIAL_RUNNING && sample->state > limit) return;
  }
  APP_UserApplBase_C::ExecuteAutomaticZero(weight);
}

// --- events ----------------------------------------------------------------------------------------

bool APP_DifferentialWeighingAppl_C::ConsumeEvent(uint32_t a, uint32_t b) {
  // Tests for either of two events and clears the one found, so that it causes a single action.
  // Callers interested in one event pass it twice.
  if (m_lastEvent != a && m_lastEvent != b) return false;
  m_lastEvent = 0;
  return true;
}

void APP_DifferentialWeighingAppl_C::RunHandler(const Weight& weight) {
  // A handler can start something that delivers a weight on the same thread before it returns.
  // WeightCallback sees a depth above 0 and drops that weight, which keeps the state handling from
  // running inside itself.
  ++m_handlerDepth;
  if (m_appState == APP_DIFFERENTIAL_RUNNING && Current() != nullptr) {
    HandleSampleState(weight);
  } else {
    HandleApplicationState(weight);
  }
  --m_handlerDepth;
  // Set after the handler, so that during handling Changed() still compares with the weight before
  // this one.
  m_reference = GrossGrams(weight);
  // An accept applies to the weight it came with, never to a later one.
  if (m_lastEvent == kAccept || m_lastEvent == kConfirm || m_lastEvent == kAcceptStable) m_lastEvent = 0;
}

void APP_DifferentialWeighingAppl_C::HandleApplicationState(const Weight& /*weight*/) {
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (m_appState) {
    case APP_DIFFERENTIAL_IDLE:
      if (ConsumeEvent(kTare, kTare)) {
        (void)procedures->ExecuteTareProcess(this, true);
      } else if (ConsumeEvent(kZero, kZero)) {
        (void)procedures->ExecuteZeroProcess(this, true);
      } else if (ConsumeEvent(kAccept, kAccept)) {
        (void)startByIndex(1, false);
      }
      return;
    case APP_DIFFERENTIAL_PAUSED:
      if (!ConsumeEvent(kContinue, kAccept)) return;
      // The tare may have been changed while the series was paused. A sample with weighings left
      // gets its own back before the series runs again; setTare also holds weights until the tare
      // has taken effect. A finished sample needs none.
      if (const auto* sample = Current(); sample != nullptr && sample->state < APP_DIFF_SAMPLE_FINISHED)
        RestoreTare(*sample);
      SetState(APP_DIFFERENTIAL_RUNNING);
      return;
    case APP_DIFFERENTIAL_PAUSED_FINISHED:
      if (ConsumeEvent(kContinue, kAccept)) SetState(APP_DIFFERENTIAL_FINISHED);
      return;
    case APP_DIFFERENTIAL_FINISHED:
      // The finish event closes the series and prepares a new one. Complete or accept leaves the
      // series in place and only publishes it; with publishing switched off the event is used up
      // without effect.
      if (ConsumeEvent(kFinish, kFinish)) {
        On_StopSample();
      } else if (ConsumeEvent(kComplete, kAccept) && PublishResultsOn()) {
        PrintResults();
      }
      return;
    default:
      return;
  }
}

void APP_DifferentialWeighingAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "ExecuteProcessingEvent event = %d",
                               static_cast<int>(event));
  // Handlers do not get the event as an argument but find it here and take it through
  // ConsumeEvent. That is why it is set before the switch and cleared at the latest after it.
  m_lastEvent = static_cast<uint32_t>(event);
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  ADP_DifferentialWeighingSample_ST* sample = Current();
  const bool running = m_appState == APP_DIFFERENTIAL_RUNNING && sample != nullptr;
  switch (static_cast<uint32_t>(event)) {
    case kCancel:
      procedures->DoCancel();
      break;
    case kStart:
      (void)startByIndex(1, false);
      break;
    case kWaitStable:
      m_lastEvent = 0;
      (void)procedures->ExecuteWaitingForStability(this);
      NotifierAppStateChanged();
      break;
    case kTare:
      m_lastEvent = 0;
      if (!running) {
        // A running sample can be tared only up to the state in which it lies on the pan. The
        // change to TARING is made only if the procedure was accepted and a container is used;
        // without a container the tare runs but the sample keeps its state.
        APP_UserApplBase_C::ExecuteProcessingEvent(event);
      } else if (sample->state <= APP_DIFF_SAMPLE_ON && procedures->ExecuteTareProcess(this, true) && ContainerOn() &&
                 (sample->state == APP_DIFF_SAMPLE_PLACE_CONTAINER || sample->state == APP_DIFF_SAMPLE_CONTAINER_ON)) {
        ChangeState(*sample, APP_DIFF_SAMPLE_TARING, LastStable());
      }
      break;
    case kZero: {
      m_lastEvent = 0;
      if (!running) {
        APP_UserApplBase_C::ExecuteProcessingEvent(event);
        break;
      }
      const int32_t limit = ContainerOn() ? APP_DIFF_SAMPLE_CONTAINER_ON : APP_DIFF_SAMPLE_CAPTURE_INITIAL;
      // Zeroing ends as soon as the sample has a container tare, whatever its state. Without one
      // it is possible up to the container being on, or, when no container is used, up to the
      // capture of the initial weight.
      if (sample->containerTare == 0 && sample->state <= limit) (void)procedures->ExecuteZeroProcess(this, true);
      break;
    }
    case kConfirm:
    case kAccept:
      // Confirm and accept work with the latest weight, stable or not, whereas the events below
      // use the last stable one.
      RunHandler(LastWeight());
      break;
    case kComplete:
    case kFinish:
    case kAcceptStable:
      RunHandler(LastStable());
      break;
    case kStop:
      On_StopSample();
      break;
    case kPause:
      (void)On_PauseSample();
      break;
    case kContinue:
      On_ResumeSample();
      break;
    case kStartSample:
      // Only a sample that has not begun: a later one would lose its weighings.
      if (running && sample->state <= APP_DIFF_SAMPLE_PROMPT) On_StartSample();
      break;
    case kDeleteLastValue:
      (void)On_DeleteLastValue();
      NotifierAppStateChanged();
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
  // An event acts on the weight it came with; only a stop that could not be written
  // keeps holding the weights back.
  if (m_lastEvent == static_cast<uint32_t>(event) && m_lastEvent != kStop) m_lastEvent = 0;
}

// --- starting, stopping, pausing ---------------------------------------------------------------------

bool APP_DifferentialWeighingAppl_C::startByIndex(uint16_t number, bool navigate) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return false;
  // The start comes straight from the screen, the settings saved there just before it
  // through the business thread: the series takes what the page shows.
  if (m_appState == APP_DIFFERENTIAL_IDLE) HearUndeliveredChanges();
  ADP_DifferentialWeighingSample_ST* sample = Find(number);
  if (sample == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "Cannot find sample index: %d. func: startByIndex", static_cast<int>(number));
    return false;
  }
  // Leaving idle begins a new series: an empty statistic and the same start time in all time
  // fields. From any other state this call merely changes the current sample, and both are kept.
  if (m_appState == APP_DIFFERENTIAL_IDLE) {
    m_resultStatistic.RemoveAllSamples();
    const auto now = APP_WeightValues::Now();
    for (auto& time : m_seriesTimes) time = now;
  }
  const bool paused = m_appState == APP_DIFFERENTIAL_PAUSED || m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED;
  m_navigated = paused ? false : navigate;
  // A spill timer belongs to one sample. Moving to a different sample stops it, while starting the
  // same one again lets it run on.
  if (m_spillSample != 0 && m_spillSample != number) StopSpillTimer();
  m_previousNumber = m_currentNumber;
  m_currentNumber = number;
  m_cursor = static_cast<size_t>(sample - m_samples.data());
  // The sample is written before the series record that names it as current, so a power cut
  // between the two leaves no record pointing to an unwritten sample. The flag is passed as true
  // because m_appState may still be idle here.
  StoreSample(*sample);
  (void)WriteBackup(true, "startByIndex");
  SetPromptValues(*sample);
  if (sample->state == APP_DIFF_SAMPLE_NOT_STARTED) {
    ClearTare();
    m_navigated = false;
    m_appState = APP_DIFFERENTIAL_RUNNING;
    RefreshTexts(*sample);
    if (checkIsNeedPrompt(static_cast<uint16_t>(number - 1))) {
      ChangeState(*sample, APP_DIFF_SAMPLE_PROMPT, LastWeight());
    } else {
      On_StartSample();
    }
  } else {
    // A sample that was already begun continues on its own tare, which must be in place before a
    // weight is handled.
    RestoreTare(*sample);
    RefreshTexts(*sample);
    // The pan may have been loaded or cleared while another sample was current, so a sample in its
    // container steps is set by what lies on the pan now. A tare that was under way is not
    // resumed.
    if (ContainerOn() && sample->state >= APP_DIFF_SAMPLE_PLACE_CONTAINER && sample->state <= APP_DIFF_SAMPLE_TARING)
      sample->state = UTL_CompGT(GrossGrams(LastWeight()), ContainerThreshold()) ? APP_DIFF_SAMPLE_CONTAINER_ON
                                                                                 : APP_DIFF_SAMPLE_PLACE_CONTAINER;
    // The round follows from the state: up to REMOVE_1 it is 1, up to REMOVE_2 it is 2, up to
    // REMOVE_3 it is 3. It is capped by the number of back-weighings planned, so a sample with
    // finalCount 1 never gets round 2 here. Later states keep their round.
    if (sample->state <= APP_DIFF_SAMPLE_REMOVE_1) {
      sample->round = 1;
    } else if (sample->state <= APP_DIFF_SAMPLE_REMOVE_2) {
      sample->round = std::min<uint8_t>(2, sample->finalCount);
    } else if (sample->state <= APP_DIFF_SAMPLE_REMOVE_3) {
      sample->round = std::min<uint8_t>(3, sample->finalCount);
    }
    if (m_previousNumber != number || navigate) sample->stepCompleted = 0;
    m_appState = APP_DIFFERENTIAL_RUNNING;
    // With a tare still being set, the last weight does not carry it yet. The handler then first
    // runs from WeightCallback, with the first weight that does.
    if (!m_settingPresetTare) RunHandler(LastWeight());
  }
  NotifierAppStateChanged();
  // Current() is asked again because the handler may have moved on. If the sample is beyond the
  // prompt, its state has changed since the first backup, and the series record is written once
  // more.
  if (const auto* current = Current(); current != nullptr && current->state > APP_DIFF_SAMPLE_PROMPT)
    (void)WriteBackup("startByIndex");
  return true;
}

void APP_DifferentialWeighingAppl_C::On_StopSample() {
  if (PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(kPartition) != PlatformCore::NVMEM_OK)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "stored samples not erased");
  // The tare, the data and the profile of the old series go first, and then the list is built for
  // the next one. m_appState still holds the old state during these steps, which is why the record
  // is written with an explicit "not stored".
  ClearTare();
  ClearData(true);
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
  RebuildList();
  // Idle is entered only once the record says that no series is stored; otherwise the next start
  // would bring back the series just ended. If the write fails, the state stays as it is and no
  // notification goes out.
  if (!WriteBackup(false, "On_StopSample")) return;
  m_appState = APP_DIFFERENTIAL_IDLE;
  NotifierAppStateChanged();
  m_lastEvent = 0;
}

bool APP_DifferentialWeighingAppl_C::On_PauseSample() {
  ADP_DifferentialWeighingSample_ST* sample = Current();
  const bool running = m_appState == APP_DIFFERENTIAL_RUNNING && sample != nullptr;
  if (!running && m_appState != APP_DIFFERENTIAL_FINISHED) {
    // Writing the record "not stored" here would lose a paused series at the next start.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "nothing to pause in state %d",
                                 static_cast<int>(m_appState));
    return false;
  }
  if (sample != nullptr) {
    // Paused during a zero or tare: the sample goes on from where it was.
    if (sample->state == APP_DIFF_SAMPLE_PROCEDURE) sample->state = m_savedSampleState;
    StoreSample(*sample);
  }
  // The state changes only after the record has been written. A false return means that the series
  // goes on unpaused.
  if (!WriteBackup(true, "On_PauseSample")) return false;
  SetState(m_appState == APP_DIFFERENTIAL_FINISHED ? APP_DIFFERENTIAL_PAUSED_FINISHED : APP_DIFFERENTIAL_PAUSED);
  return true;
}

void APP_DifferentialWeighingAppl_C::On_ResumeSample() {
  const Weight last = LastWeight();
  // The present load becomes the reference, so whatever was put on or taken off during the pause
  // does not count as a change. The continue event itself is still in m_lastEvent and is consumed
  // by the paused branch of HandleApplicationState.
  m_reference = GrossGrams(last);
  RunHandler(last);
}

void APP_DifferentialWeighingAppl_C::RestoreTare(const ADP_DifferentialWeighingSample_ST& sample) {
  if (sample.containerTare != 0 || sample.presetTare != 0) {
    setTare(sample);
  } else {
    ClearTare();
  }
}

void APP_DifferentialWeighingAppl_C::setTare(const ADP_DifferentialWeighingSample_ST& sample) {
  // Both kinds of tare are kept in the same field, but they are set in different ways: a preset
  // tare through the balance manager, a weighed one through the weighing proxy.
  const double tare = sample.containerTareWeight.tareWeight;
  if (sample.presetTare != 0) {
    SYS_CallRecorder::Record("SetPresetTareValue 1 " + std::to_string(tare));
    (void)PlatformCore::WP_BalanceMngr_C::Instance()->SetPresetTareValue(true, tare);
  } else {
    SYS_CallRecorder::Record("SetTareValue " + std::to_string(tare));
    PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().SetTareValue(tare);
  }
  // Weights are held back until the module's weights carry the tare.
  m_settingPresetTare = true;
  m_appStateInfo.containerTare = 1;
}

void APP_DifferentialWeighingAppl_C::ClearTare() {
  SYS_CallRecorder::Record("ClearTare");
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().ClearTare();
  m_appStateInfo.containerTare = 0;
  // Also ends the wait begun by setTare; otherwise WeightCallback would go on waiting for a tared
  // weight that never comes.
  m_settingPresetTare = false;
}

// --- weights -----------------------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::WeightCallback(const Weight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed() || !isCanProcessWeightUpdate(weight)) return;
  if (m_settingPresetTare) {
    const bool tared = weight.tareMode == 1 || weight.tareMode == 2;
    // The new tare is in effect once net plus tare gives gross. With a tare of 20 g and a gross of
    // 25 g, a net of 5 g passes, while a net of 25 g is still from before the tare and is dropped.
    if (!tared || !UTL_CompEQ(weight.netWeight + weight.tareWeight, weight.grossWeight)) return;
    m_settingPresetTare = false;
    m_presetTareAtStart = true;
  }
  if (m_lastEvent == kStop) return;
  if (m_handlerDepth == 0) RunHandler(weight);
}

void APP_DifferentialWeighingAppl_C::On_StableWeight(const Weight& weight) {
  // The application handles the weight first and has released its lock by the time the base
  // receives the same weight. The base gets it even when WeightCallback dropped it.
  WeightCallback(weight);
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_DifferentialWeighingAppl_C::On_WeightUpdate(const Weight& weight) {
  WeightCallback(weight);
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

// --- statistic ---------------------------------------------------------------------------------------

int32_t APP_DifferentialWeighingAppl_C::getCalculateUnitDp() const {
  // The first sample included in the statistic determines the decimals for the whole series, so
  // that all statistic values are shown alike. If none is included, range 0 is used.
  uint16_t range = 0;
  for (const auto& s : m_samples) {
    if (s.progress > 1 && s.excluded == 0) {
      range = s.statisticRange;
      break;
    }
  }
  return getDpByUnitRngSel(m_mainUnit, range);
}

// Decides whether a difference counts and notes the decision in the sample. A difference of zero
// is left out, and so is one outside the acceptance range around the present mean. The first value
// has no mean to be compared with and is taken. With the statistic switched off the sample is not
// touched.
void APP_DifferentialWeighingAppl_C::AddSampleToStatistic(ADP_DifferentialWeighingSample_ST& sample, double difference,
                                                          uint16_t range) {
  if (!StatisticsOn()) return;
  const uint16_t count = m_resultStatistic.GetSamplesCount();
  bool take = !UTL_CompEQ(difference, 0.0);
  double mean = 0;
  // The setting is a percentage and the check wants a fraction: 10 becomes 0.1.
  if (AcceptanceRangeOn() && count > 0 && m_resultStatistic.GetAverage(mean))
    take = !checkStatisticIsOutOfRange(difference, mean, static_cast<float>(AcceptanceRange() / 100.0),
                                       getCalculateUnitDp());
  // The sample's statistic values are written only when the value was really added. A value that
  // the statistic refuses is marked as excluded just like one out of range, so the flag always
  // matches the content.
  if (take && m_resultStatistic.AddSample({difference, range}, difference)) {
    sample.statisticDifference = difference;
    sample.statisticRange = range;
    sample.excluded = 0;
    return;
  }
  sample.excluded = 1;
}

void APP_DifferentialWeighingAppl_C::DeleteSampleFromStatistic(ADP_DifferentialWeighingSample_ST& sample) {
  // Only a value that went into the statistic may be taken out. The flag set further down makes a
  // second call for the same sample return here.
  if (!StatisticsOn() || sample.excluded != 0 || sample.progress <= 1) return;
  const double value = sample.statisticDifference;
  APP_AppStatisticWeight_ST max{};
  APP_AppStatisticWeight_ST min{};
  (void)m_resultStatistic.GetMaximum(max);
  (void)m_resultStatistic.GetMinimum(min);
  m_resultStatistic.RemoveGivingSample(value);
  // The sample's own value is out: it no longer counts as included.
  sample.excluded = 1;
  bool found = false;
  APP_AppStatisticWeight_ST newMax{};
  APP_AppStatisticWeight_ST newMin{};
  for (const auto& s : m_samples) {
    if (&s == &sample || s.excluded != 0 || s.progress <= 1) continue;
    const APP_AppStatisticWeight_ST item{s.statisticDifference, s.statisticRange};
    if (!found || item.weight > newMax.weight) newMax = item;
    if (!found || item.weight < newMin.weight) newMin = item;
    found = true;
  }
  // An extreme is replaced only if the removed value held it. From 1.0, 2.0 and 5.0, taking out
  // 5.0 makes 2.0 the new maximum and leaves the minimum at 1.0. If no included sample remains,
  // neither is set.
  if (found && UTL_CompEQ(value, max.weight)) m_resultStatistic.SetMaximum(newMax);
  if (found && UTL_CompEQ(value, min.weight)) m_resultStatistic.SetMinimum(newMin);
}

// --- results -----------------------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::FillResult(BALApplicationResult& result) {
  result = BALApplicationResult{};
  result.sampleCount = static_cast<uint16_t>(m_samples.size());
  result.finishedCount = static_cast<uint16_t>(
      std::count_if(m_samples.begin(), m_samples.end(),
                    [](const ADP_DifferentialWeighingSample_ST& s) { return s.state == APP_DIFF_SAMPLE_FINISHED; }));
  result.applicationState = m_appState;
  result.currentSample = m_currentNumber;
  if (StatisticsOn()) APP_DifferenceStatisticsTexts(m_resultStatistic, getCalculateUnitDp(), m_mainUnit, result);
  std::memcpy(result.taskTimes, m_seriesTimes, sizeof result.taskTimes);
}

bool APP_DifferentialWeighingAppl_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  FillResult(result);
  // A snapshot the reader holds: the screens keep it while they page and step through it.
  auto snapshot = std::make_shared<const std::vector<ADP_DifferentialWeighingSample_ST>>(m_samples);
  // The pointer is taken before the snapshot is moved into the result. Moving the shared pointer
  // does not move the vector, so the pointer stays good for as long as the reader keeps `held`.
  result.sampleList = snapshot->empty() ? nullptr : snapshot->data();
  result.held = std::move(snapshot);
  return true;
}

bool APP_DifferentialWeighingAppl_C::getUncompleteResult(BALApplicationResult& result) {
  Entry entry(*this);
  FillResult(result);
  // This list is a member, not a snapshot: the pointer in the result is valid only until the next
  // call or until the series is cleared. getSearchResult searches the same list for page 1, so it
  // finds what the last call here collected.
  m_uncompleted.clear();
  for (const auto& s : m_samples) {
    if (s.state == APP_DIFF_SAMPLE_FINISHED) continue;
    APP_DifferentialUncompleted_ST entry{};
    entry.number = s.number;
    PutText(entry.sampleId, std::string(s.sampleId, ::strnlen(s.sampleId, sizeof s.sampleId)));
    entry.backWeighings = s.finalCount;
    entry.progress = APP_DifferentialProgressShown(s);
    m_uncompleted.push_back(entry);
  }
  // Replaces the number counted by FillResult: in this result the field gives the number of
  // entries in the list, which are the unfinished samples.
  result.finishedCount = static_cast<uint16_t>(m_uncompleted.size());
  result.sampleList = m_uncompleted.empty() ? nullptr : m_uncompleted.data();
  return true;
}

ADP_DifferentialWeighingSample_ST APP_DifferentialWeighingAppl_C::GetCurrentSample() {
  Entry entry(*this);
  ADP_DifferentialWeighingSample_ST copy{};
  if (const auto* sample = Current(); sample != nullptr) copy = *sample;
  return copy;
}

bool APP_DifferentialWeighingAppl_C::getSingleSampleResult(BALSingleSampleResult& result) {
  Entry entry(*this);
  if (const auto* sample = Current(); sample != nullptr) {
    // The sample is copied whole to the start of the bytes. Without a current sample the same
    // stretch is zeroed, so the reader never sees an old one; what lies behind it is not touched.
    std::memcpy(result.bytes, sample, sizeof *sample);
  } else {
    std::memset(result.bytes, 0, sizeof(ADP_DifferentialWeighingSample_ST));
  }
  return true;
}

bool APP_DifferentialWeighingAppl_C::getStatisticMinMaxValue(char* lower, char* upper) {
  Entry entry(*this);
  if (!StatisticsOn()) return false;
  APP_DifferenceAcceptanceWindow(m_resultStatistic, AcceptanceRange(), m_mainUnit, lower, upper);
  return true;
}

uint16_t APP_DifferentialWeighingAppl_C::getAddBackWeighingsSampleCount() {
  Entry entry(*this);
  if (m_appState == APP_DIFFERENTIAL_IDLE) return 0;
  // Counts samples extended beyond the setting. With a setting of 1 and samples planned for 1, 2
  // and 3 back-weighings, the result is 2.
  const uint8_t setting = BackWeighingsSetting();
  return static_cast<uint16_t>(
      std::count_if(m_samples.begin(), m_samples.end(), [setting](const auto& s) { return s.finalCount > setting; }));
}

// --- publishing --------------------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::PrintOneSample(const ADP_DifferentialWeighingSample_ST& sample,
                                                    const ADP_BackWeighingStep_ST& step) {
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "PrintOneSample");
    return;
  }
  // Everything needed is copied into a shared record while the lock is held. The deferred request
  // works on this copy alone and is not affected if the sample changes meanwhile.
  auto record = std::make_shared<PUB_FormatUnion>();
  auto& r = record->singleSample;
  r.weight = step.weight;
  PUB_PutIdentifications(r.identifications, sample.ids);
  r.timeStamp = sample.changed;
  FillPublishedTaskIds(r.series, sample.ids, m_seriesTimes);
  r.levelState = static_cast<uint32_t>(step.levelState);
  r.minimumWeightState = static_cast<uint32_t>(step.brevoltState);
  r.resultState = static_cast<uint32_t>(sample.resultState);
  // Channels format on their threads: the request is handed on after the lock.
  Defer([record] { PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_TRANSFER_SAMPLE, *record); });
}

void APP_DifferentialWeighingAppl_C::PrintResults() {
  Entry entry(*this);
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "PrintResults");
    return;
  }
  // The record only points to its samples, so they are copied as well, and the copy is passed
  // along with the request. It has to outlive the publishing, which may run on while the series is
  // already changed or cleared.
  auto copy = std::make_shared<std::vector<ADP_DifferentialWeighingSample_ST>>(m_samples);
  auto record = std::make_shared<PUB_FormatUnion>();
  auto& r = record->applicationResult;
  r.resultNumber = static_cast<uint16_t>(copy->size());
  r.samples = copy->empty() ? nullptr : copy->data();
  FillPublishedTaskIds(r.series, m_nextIds, m_seriesTimes);
  if (StatisticsOn()) {
    BALApplicationResult texts{};
    APP_DifferenceStatisticsTexts(m_resultStatistic, getCalculateUnitDp(), m_mainUnit, texts);
    APP_PutStatisticsTexts(texts, r);
  }
  Defer([record, copy] {
    PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_DIFFERENTIAL_RESULT, *record, copy);
  });
}

// --- adding, resetting and searching samples ------------------------------------------------------

bool APP_DifferentialWeighingAppl_C::addSamples(uint8_t total) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return false;
  // The argument is the new total, not the number to add: with 5 samples in the series, 8 adds
  // numbers 6, 7 and 8. A total of 0 adds nothing and is not refused; it only sets m_waitValue.
  if (total == 0) {
    m_waitValue = 2;
    return true;
  }
  const auto count = static_cast<uint16_t>(m_samples.size());
  // Fewer samples than the series holds would leave the tail out at the next start.
  if (total <= count || total > kDifferentialMaxSamples) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "addSamples: %d samples refused, the series holds %d", static_cast<int>(total),
                                 static_cast<int>(count));
    return false;
  }
  const bool finished = m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED || m_appState == APP_DIFFERENTIAL_FINISHED;
  m_notification = ADP_DIFFERENTIAL_NOTIFY_NONE;
  SetSettingByte(kSamples, total);
  m_waitValue = 0;
  const auto& stored = m_storedIds.entries;
  // True when the fourth identification is in use and counts up from sample to sample. Added
  // samples then have to continue the count instead of repeating the stored value.
  const bool counted = stored[3].active != 0 && stored[3].timeStampDefault != 0;
  for (uint16_t number = count + 1; number <= total; ++number) {
    m_samples.emplace_back();
    ADP_DifferentialWeighingSample_ST& sample = m_samples.back();
    APP_DifferentialClearSample(sample, number, BackWeighingsSetting(), ContainerOn());
    // PrepareNextSeriesIds has already advanced m_nextIds, so the first added sample takes the
    // values as they are. Advancing them again would skip one count; the samples after it go on
    // from there.
    if (number == count + 1 && finished) {
      // Prepared for a following series when the last one finished.
      sample.ids = m_nextIds;
    } else {
      sample.ids = m_storedIds;
      if (counted) {
        // In an unfinished series m_nextIds may belong to a sample in the middle. The count is
        // therefore picked up from the last sample of the list before it is advanced.
        if (number == count + 1 && count > 0)
          std::memcpy(m_nextIds.entries[3].value, m_samples[count - 1].ids.entries[3].value,
                      sizeof m_nextIds.entries[3].value);
        AutoIncreaseId();
        std::memcpy(sample.ids.entries[3].value, m_nextIds.entries[3].value, sizeof sample.ids.entries[3].value);
      }
    }
    APP_WeightValues::TerminateIds(sample.ids);
    // The sample ID shown is the fourth identification if that is active. Otherwise it is the
    // first of the other three that is active and has a type, and if there is none it stays empty.
    // setIdsInfoByIndex follows the same rule.
    const char* text = "";
    if (stored[3].active != 0) {
      text = sample.ids.entries[3].value;
    } else {
      for (int i = 0; i < 3; ++i) {
        if (stored[i].active != 0 && stored[i].type != 0) {
          text = sample.ids.entries[i].value;
          break;
        }
      }
    }
    PutText(sample.sampleId, text);
    StoreSample(sample);
  }
  m_appState = APP_DIFFERENTIAL_RUNNING;
  (void)WriteBackup("addSamples");
  StartNextSample();
  return true;
}

bool APP_DifferentialWeighingAppl_C::addBackWeighings(uint16_t number) {
  Entry entry(*this);
  ADP_DifferentialWeighingSample_ST* sample = Find(number);
  // Only a finished sample can be extended, and only up to the maximum number of rounds. Its
  // earlier weighings are kept: one with a single back-weighing gets finalCount 2 and waits for
  // the treated sample of round 2.
  if (sample == nullptr || sample->state != APP_DIFF_SAMPLE_FINISHED || sample->finalCount >= kDifferentialMaxRounds) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "addBackWeighings: sample %d takes no further back-weighing",
                                 static_cast<int>(number));
    return false;
  }
  ++sample->finalCount;
  sample->round = sample->finalCount;
  sample->state = sample->finalCount == 2 ? APP_DIFF_SAMPLE_PLACE_TREATED_2 : APP_DIFF_SAMPLE_PLACE_TREATED_3;
  StoreSample(*sample);
  // In a finished series the extended sample becomes the current one, as nothing else is left to
  // weigh. In a running or paused series the current sample is kept and this one waits its turn.
  // If the series stays paused, the tare is restored when it is continued.
  if (m_appState == APP_DIFFERENTIAL_FINISHED || m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED) {
    m_previousNumber = m_currentNumber;
    m_currentNumber = number;
    m_cursor = static_cast<size_t>(sample - m_samples.data());
    if (m_appState == APP_DIFFERENTIAL_FINISHED) {
      m_appState = APP_DIFFERENTIAL_RUNNING;
      // Its next weighing is on its own tare again.
      RestoreTare(*sample);
    } else {
      m_appState = APP_DIFFERENTIAL_PAUSED;
    }
    RefreshTexts(*sample);
  }
  (void)WriteBackup("addBackWeighings");
  NotifierAppStateChanged();
  return true;
}

bool APP_DifferentialWeighingAppl_C::resetSamples(std::list<uint16_t> numbers) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return false;
  const Weight stable = LastStable();
  const ADP_DifferentialWeighingSample_ST* current = Current();
  bool currentReset = false;
  ADP_DifferentialWeighingSample_ST* first = nullptr;
  for (const uint16_t number : numbers) {
    ADP_DifferentialWeighingSample_ST* sample = Find(number);
    if (sample == nullptr) continue;
    if (first == nullptr) first = sample;
    if (sample == current) {
      ClearTare();
      currentReset = true;
    }
    // Must come before the sample is cleared: removing its value needs the stored difference, the
    // progress and the excluded flag.
    DeleteSampleFromStatistic(*sample);
    // A reset discards the weighings but not the identity of the sample, so its identifications
    // and sample ID are carried over the clearing.
    auto ids = std::make_unique<APP_AppIdentificationsData_ST>(sample->ids);
    char sampleId[sizeof sample->sampleId];
    std::memcpy(sampleId, sample->sampleId, sizeof sampleId);
    APP_DifferentialClearSample(*sample, number, BackWeighingsSetting(), ContainerOn());
    sample->ids = *ids;
    std::memcpy(sample->sampleId, sampleId, sizeof sampleId);
    if (ContainerOn()) {
      sample->state = UTL_CompGT(GrossGrams(stable), ContainerThreshold()) ? APP_DIFF_SAMPLE_CONTAINER_ON
                                                                           : APP_DIFF_SAMPLE_PLACE_CONTAINER;
    } else {
      // Without a container the load now on the pan decides where the sample starts again. In
      // automatic mode ten D() are needed to count as placed, otherwise one: with D() = 0.001, a
      // net of 0.005 is placed only outside automatic mode.
      const double placed = (CaptureMode() == kModeAuto ? 10 : 1) * D();
      sample->state = UTL_CompGE(NetGrams(stable), placed) ? APP_DIFF_SAMPLE_ON : APP_DIFF_SAMPLE_PLACE;
    }
    StoreSample(*sample);
  }
  // None of the numbers exists in the series: nothing has been changed up to here, and nothing is
  // written or reported.
  if (first == nullptr) return false;
  m_waitValue = 0;
  m_notification = ADP_DIFFERENTIAL_NOTIFY_NONE;
  bool madeCurrent = false;
  const uint32_t before = m_appState;
  // A finished series has work again. The first sample found in the given order, not the one with
  // the lowest number, becomes the current one, and a paused series stays paused.
  if (before == APP_DIFFERENTIAL_PAUSED_FINISHED || before == APP_DIFFERENTIAL_FINISHED) {
    m_previousNumber = m_currentNumber;
    m_currentNumber = first->number;
    m_cursor = static_cast<size_t>(first - m_samples.data());
    m_appState = before == APP_DIFFERENTIAL_FINISHED ? APP_DIFFERENTIAL_RUNNING : APP_DIFFERENTIAL_PAUSED;
    madeCurrent = true;
  }
  if (madeCurrent || before == APP_DIFFERENTIAL_PAUSED) {
    if (ADP_DifferentialWeighingSample_ST* sample = Current(); sample != nullptr) {
      sample->changed = APP_WeightValues::Now();
      StoreSample(*sample);
      RefreshTexts(*sample);
    }
  }
  (void)WriteBackup("resetSamples");
  NotifierAppStateChanged();
  const bool paused = m_appState == APP_DIFFERENTIAL_PAUSED || m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED;
  // Starting the sample again applies its tare state and handles the present weight. This is left
  // out while paused, because startByIndex would set the series running.
  if ((currentReset || madeCurrent) && !paused) (void)startByIndex(m_currentNumber, false);
  return true;
}

bool APP_DifferentialWeighingAppl_C::getSearchResult(int32_t page, bool searchIds, const std::string& key,
                                                     BALSearchResult& result) {
  Entry entry(*this);
  result = BALSearchResult{};
  // Whether a sample of that number and sample ID matches: by number, by ID, or both.
  auto match = [&](uint16_t number, const char* id, size_t size, bool& byNumber, bool& byId) {
    const std::string text(id, ::strnlen(id, size));
    // Numbers match by substring: the key 1 finds samples 1, 10 and 21. An empty key matches no
    // number; in an ID search it finds just the samples without an ID.
    byNumber = !key.empty() && std::to_string(number).find(key) != std::string::npos;
    byId = searchIds && (key.empty() ? text.empty() : text.find(key) != std::string::npos);
    if (byNumber) ++result.byNumber;
    if (byId) ++result.byId;
    // A sample matching by both number and ID raises both counters but adds only one to the total,
    // so the total can be less than their sum.
    if (byNumber || byId) ++result.total;
    return byNumber || byId;
  };
  bool byNumber = false;
  bool byId = false;
  // Page 1 searches the unfinished samples collected by the last getUncompleteResult and returns a
  // pointer into a member, valid until the next such search. Any other page searches the whole
  // series and returns a list that the result itself keeps alive.
  if (page == 1) {
    m_searchUncompleted.clear();
    for (const auto& e : m_uncompleted)
      if (match(e.number, e.sampleId, sizeof e.sampleId, byNumber, byId)) m_searchUncompleted.push_back(e);
    result.count = static_cast<uint32_t>(m_searchUncompleted.size());
    result.list = m_searchUncompleted.empty() ? nullptr : m_searchUncompleted.data();
  } else {
    auto found = std::make_shared<std::vector<ADP_DifferentialWeighingSample_ST>>();
    for (const auto& s : m_samples)
      if (match(s.number, s.sampleId, sizeof s.sampleId, byNumber, byId)) found->push_back(s);
    result.count = static_cast<uint32_t>(found->size());
    result.list = found->empty() ? nullptr : found->data();
    result.held = std::move(found);
  }
  result.applicationState = m_appState;
  return true;
}

// --- identifications ---------------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::PrepareNextSeriesIds() {
  if (m_samples.empty()) return;
  const auto& stored = m_storedIds.entries;
  auto& next = m_nextIds.entries;
  // A counted identification goes on from the last sample of the series, so the next series does
  // not begin with a number already used. Otherwise the stored value is taken again.
  if (stored[3].active != 0 && stored[3].timeStampDefault != 0) {
    std::memcpy(next[3].value, m_samples.back().ids.entries[3].value, sizeof next[3].value);
    next[3].value[sizeof next[3].value - 1] = '\0';
    AutoIncreaseId();
  } else {
    next[3] = stored[3];
  }
  for (int i = 0; i < 3; ++i)
    if (stored[i].active != 0 && stored[i].type != 0) next[i] = stored[i];
  (void)WriteBackup("saveCurSampleData");
}

void APP_DifferentialWeighingAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setPromptInfo(data);
  ADP_DifferentialWeighingSample_ST* sample = Current();
  // Prompt values are taken into a sample only while it is waiting for them. Then they complete
  // the prompt, and the sample starts at once.
  if (sample == nullptr || sample->state != APP_DIFF_SAMPLE_PROMPT) return;
  sample->ids = m_nextIds;
  On_StartSample();
  (void)WriteBackup("setPromptInfo");
}

void APP_DifferentialWeighingAppl_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setIdentificationsInfo(data);
  // When the series is finished, the new values are meant for whatever comes next. They are saved
  // in the series record, and the finished sample keeps the identifications it was weighed with.
  if (m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED || m_appState == APP_DIFFERENTIAL_FINISHED) {
    (void)WriteBackup("setIdentificationsInfo");
    return;
  }
  if (ADP_DifferentialWeighingSample_ST* sample = Current(); sample != nullptr) {
    sample->ids = m_nextIds;
    if (!setCurrentDefaultSample(sample->sampleId)) std::memset(sample->sampleId, 0, sizeof sample->sampleId);
    StoreSample(*sample);
  }
  (void)WriteBackup("setIdentificationsInfo");
  NotifierAppStateChanged();
}

bool APP_DifferentialWeighingAppl_C::setIdsInfoByIndex(const APP_AppIdentificationsData_ST& data, uint16_t number) {
  Entry entry(*this);
  ADP_DifferentialWeighingSample_ST* sample = Find(number);
  if (sample == nullptr || sample->state == APP_DIFF_SAMPLE_FINISHED) return false;
  sample->ids = data;
  // The data comes from the caller as fixed arrays; the last byte of each is forced to zero so
  // that reading them as text stops inside the array.
  for (auto& e : sample->ids.entries) {
    e.label[sizeof e.label - 1] = '\0';
    e.value[sizeof e.value - 1] = '\0';
  }
  const auto& ids = sample->ids.entries;
  const char* text = "";
  if (ids[3].active != 0) {
    text = ids[3].value;
  } else {
    for (int i = 0; i < 3; ++i) {
      if (ids[i].active != 0 && ids[i].type != 0) {
        text = ids[i].value;
        break;
      }
    }
  }
  PutText(sample->sampleId, text);
  StoreSample(*sample);
  // Only the current sample shares its values with m_nextIds and the state record. A change to
  // another sample ends with its own record being stored.
  if (sample == Current()) {
    ChangeNextSampleIdData(sample->ids);
    (void)WriteBackup("setIdsInfoByIndex");
    NotifierAppStateChanged();
  }
  return true;
}

// --- settings changes --------------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  switch (id) {
    case kSettings:
      if (m_appState != APP_DIFFERENTIAL_IDLE) return;
      // The settings held in memory are renewed first, because the weighing option and the list
      // are both built from them.
      AppContextualDataUpdated();
      ActiveWeighingOption();
      RebuildList();
      NotifierAppStateChanged();
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
      return;
    case kReports:
      AppReportsDataUpdated();
      UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
      return;
    case kIdentifications:
      if (m_appState != APP_DIFFERENTIAL_IDLE) return;
      RebuildList();
      NotifierAppStateChanged();
      return;
    case kPresetTare:
      // A newly entered preset tare cancels the preset tare mark of the current sample, so
      // RestoreTare no longer puts the earlier value back as a preset tare.
      if (ADP_DifferentialWeighingSample_ST* sample = Current(); sample != nullptr) sample->presetTare = 0;
      return;
    default:
      APP_UserApplBase_C::On_NVDataChange(id);
      return;
  }
}

void APP_DifferentialWeighingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  // A paused series keeps the profile it was started with, so changes to stored profiles are not
  // passed on to the base in the meantime.
  if (id == kProfiles && (m_appState == APP_DIFFERENTIAL_PAUSED || m_appState == APP_DIFFERENTIAL_PAUSED_FINISHED))
    return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

}  // namespace BalanceBusiness
