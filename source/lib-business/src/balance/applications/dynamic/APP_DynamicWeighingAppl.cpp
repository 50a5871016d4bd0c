/*
 * Averages the net weight over a timed countdown and runs the states around that measurement, for
 * single results or a stored series. Keys, weight updates, timer ticks, balance procedures and
 * host SM commands enter through their own methods, take the lock with an Entry and move the state
 * through SetStatus, which also notifies. While measuring, weight updates add to m_calculated and
 * a one-second tick counts down; MeasurementEnded then builds the sealed result and either stores
 * it, asks for a prompt or waits for a confirmation. A waiting moment around the result holds back
 * keys and weights and times the publication. Publications and host replies are handed to Defer,
 * so they run after the lock is released.
 */
#include "balance/applications/dynamic/APP_DynamicWeighingAppl.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_TimerPool.h"
#include "balance/applications/applicationbase/APP_WeightStatistics.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "command/CMD_CommandMngr.h"
#include "common/UTL_Math.h"
#include "common/UTL_Type.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/dynamic/APP_DynamicWeighingAppl";
// User data ids. On_NVDataChange has a branch for each of them except kProfiles, which names an
// array and is tested in On_NVArrayDataChange.
constexpr uint16_t kSettings = 61107;
constexpr uint16_t kIdentifications = 61305;
constexpr uint16_t kReports = 61606;
constexpr uint16_t kProfiles = 60032;
constexpr uint16_t kPublishSettings = 60240;
// Settings positions.
constexpr size_t kProfileIndex = offsetof(APP_GeneralSetting_ST, weighingProfileIndex);
constexpr size_t kInfoUnit = offsetof(APP_GeneralSetting_ST, secondaryUnit);
constexpr size_t kAutoZeroOn = offsetof(APP_GeneralSetting_ST, automaticZeroOn);
constexpr size_t kAutoZeroText = offsetof(APP_GeneralSetting_ST, automaticZeroValue);
constexpr size_t kAutoZeroTextWidth = sizeof(APP_GeneralSetting_ST::automaticZeroValue);
constexpr size_t kAutoZeroUnit = offsetof(APP_GeneralSetting_ST, automaticZeroUnit);
// The duration takes two bytes. StoredDuration joins them low byte first, while the SM4 methods
// copy them as a uint16_t, which agrees on a little-endian processor.
constexpr size_t kDuration = offsetof(APP_DynamicWeighingData_ST, measureDuration);
constexpr size_t kStartMode = offsetof(APP_DynamicWeighingData_ST, startMode);
// A literal position, unlike its neighbours: it does not follow when the settings structure
// changes.
constexpr size_t kSampleTare = 160;
// Balance events.
constexpr uint32_t kEventOutOfRange = 109;
constexpr uint32_t kEventFull = 123;
constexpr uint32_t kEventUnder20d = 124;
constexpr uint32_t kEventNoResult = 131;
constexpr uint32_t kEventOverload = 655;
constexpr uint32_t kEventUnderload = 656;

constexpr uint32_t kStartModeAutomatic = 1;
// Applied twice: MeasurementDuration raises a smaller stored value to it, and DoCommandSM4_Set
// refuses one.
constexpr uint16_t kShortestDuration = 3;
// Limits what the host may set. A longer duration already in the settings is still used as it
// stands.
constexpr uint16_t kLongestHostDuration = 120;
// Counted in calls of On_WaitingAutoTare, not in a unit of time.
constexpr uint16_t kWaitingMoment = 8;
constexpr unsigned kTickMs = 1000;
constexpr unsigned kAutoStartDelayMs = 3000;
// A load counts for the host modes and the automatic start only above this (grams).
constexpr double kStartLoad = 5.0;
// Kept as the balance has always had them: the placement factor is the single-precision
// 0.3 (0.30000001192092896 as a double) and the decrease factor the double below, so
// that after a 10 g result 3.0 g is not placed while 3.1 g is.
constexpr double kPlacedFactor = static_cast<double>(0.3f);
constexpr double kDecreaseFactor = 0.8999999985098839;

using State = APP_DynamicWeighingState_E;
using APP_WeightValues::GrossGrams;
using APP_WeightValues::LastWeight;
using APP_WeightValues::NetGrams;
using APP_WeightValues::Now;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

bool IsZeroGrams(double grams) { return std::fabs(grams) < ADP_SystemParameter_I::GetD(3); }

// Status 1 and 2 mean underload, 3 and 4 overload, 5 and 6 a usable weight, where 6 marks one
// below the minimum weight. A status outside 1 to 6 belongs to none of these groups, so it passes
// GateWeight but is not summed.
bool OutOfRangeStatus(uint32_t status) { return status >= 1 && status <= 4; }
bool OverloadStatus(uint32_t status) { return status == 3 || status == 4; }
bool UnderloadStatus(uint32_t status) { return status == 1 || status == 2; }
bool ValidStatus(uint32_t status) { return status == 5 || status == 6; }

// Cuts a long text so that the last byte stays a terminator: a 31-byte field takes at most 30
// characters.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A field that is not terminated when full.
template <size_t N>
void PutFull(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

// Gives an empty text for a unit the platform does not know, so callers can append the result
// without a test.
std::string UnitText(uint32_t unit) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return {};
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? text : "";
}

// One part of the record (0 tare, 1 net, 2 gross) in a business unit, without the unit.
std::string ValueText(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit, uint32_t part) {
  // Starts zeroed because the result of the conversion is not looked at; the formatting below then
  // has defined data in either case.
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, part);
  char text[32] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, text, sizeof text, false);
  const std::string value = text;
  // The formatted number can carry padding in front. A text of nothing but spaces becomes empty.
  const size_t first = value.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : value.substr(first);
}

bool HasTare(const Utilities::WP_WEIGHT_tWeight& weight) { return weight.tareMode == 1 || weight.tareMode == 2; }

// Runs from a deferred call, so it takes copies of everything it needs and touches no member of
// the application.
void SendReply(int channel, char status, const std::string& text) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  if (text.empty()) {
    core->ReplyCommandStatusWithEOL(channel, "SM", status);
  } else {
    core->ReplyCommandStatusSpaceStringWithEOL(channel, "SM", status, text.c_str());
  }
}
}  // namespace

// SeriesValueOf keeps the address of this object, so the object must not move while the series
// uses it.
APP_DynamicWeighingAppl_C::APP_DynamicWeighingAppl_C()
    : m_currentSample(std::make_unique<ADP_ApplicationSamples_ST>()),
      m_series(kSeriesStore, SeriesValueOf{this}, kSrc) {}

// The timer goes first, so that no tick arrives while the members are being destroyed. After
// Release the pointer is already null and null is handed to the pool.
APP_DynamicWeighingAppl_C::~APP_DynamicWeighingAppl_C() {
  ReturnTimer();
  PUB_PublishManage_C::Instance()->CancelPublish();
}

void APP_DynamicWeighingAppl_C::Release() {
  ReturnTimer();
  APP_UserApplBase_C::Release();
}

void APP_DynamicWeighingAppl_C::ReturnTimer() {
  PlatformCore::SYS_Timer_C* timer = nullptr;
  {
    Entry entry(*this);
    // Stays set for the rest of the object's life: Init then acquires no new timer and On_Timer
    // ignores ticks.
    m_released = true;
    // Taken out under the lock, so a tick that gets the lock afterwards no longer finds its timer
    // in m_pTimer and returns.
    timer = std::exchange(m_pTimer, nullptr);
  }
  // Without the lock: a tick under way may be waiting for it.
  APP_TimerPool_C::Instance().Return(timer);
}

APP_SeriesValue_ST APP_DynamicWeighingAppl_C::SeriesValueOf::operator()(const ADP_ApplicationSamples_ST& sample) const {
  // Series values are in the main unit, not in grams, so the statistics depend on the unit in
  // force when this is called.
  const double value = app->MainValue(sample.weight);
  return {value, sample.weight.netRange, value};
}

// --- settings ------------------------------------------------------------------------------

uint16_t APP_DynamicWeighingAppl_C::StoredDuration() const {
  if (!HasGeneralSetting()) return 0;
  // Bytes 0x2C and 0x01 give 0x012C, which is 300.
  return static_cast<uint16_t>(SettingByte(kDuration) | (SettingByte(kDuration + 1) << 8));
}
uint16_t APP_DynamicWeighingAppl_C::MeasurementDuration() const {
  // A stored 2, or the 0 returned without settings, becomes 3. There is no upper limit here.
  return std::max(StoredDuration(), kShortestDuration);
}
uint32_t APP_DynamicWeighingAppl_C::StartModeSetting() const {
  return HasGeneralSetting() ? SettingWord(kStartMode) : 0;
}
bool APP_DynamicWeighingAppl_C::SampleTareOn() const { return HasGeneralSetting() && SettingByte(kSampleTare) != 0; }

// Keeps a copy of the one byte, so that SetStatus need not read the store at each result. Init
// loads it and On_NVDataChange renews it.
void APP_DynamicWeighingAppl_C::ReadAutomaticPublication() {
  auto publish = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kPublishSettings, *publish, length);
  m_autoPublication = publish->bytes[2] != 0;
}

void APP_DynamicWeighingAppl_C::LoadMeasurementSettings() {
  // SetStatus calls this on each state change. Without the test it would replace the automatic
  // start that StartHostMode sets for the running command.
  if (m_hostMode != kHostNone) return;
  m_countdownCounter = MeasurementDuration();
  m_startMode = StartModeSetting();
}

// Threshold in grams from the setting's number and unit. A text that does not parse or an unknown
// unit gives 0, and AutoZeroDue then asks for a gross weight of 0 or less.
double APP_DynamicWeighingAppl_C::AutoZeroThreshold() const {
  char text[kAutoZeroTextWidth + 1] = {};
  // The stored text may fill its field without a terminator; the local array is one byte longer
  // and zeroed.
  for (size_t i = 0; i < kAutoZeroTextWidth; ++i) text[i] = static_cast<char>(SettingByte(kAutoZeroText + i));
  double value = 0;
  uint32_t platform = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(text, "d", &value) != 0 ||
      !ADP_WeighingParameter_I::ToPlatformUnit(SettingWord(kAutoZeroUnit), platform))
    return 0;
  return PlatformCore::WP_WeightMngr_C::ConvertGramWeightFromUnitValue(value, platform);
}

// --- state ---------------------------------------------------------------------------------

APP_DynamicWeighingState_E APP_DynamicWeighingAppl_C::GetState() {
  Entry entry(*this);
  return m_appState;
}

APP_DynamicStateData_ST APP_DynamicWeighingAppl_C::GetStateData() {
  Entry entry(*this);
  return m_stateData;
}

Dynamic_CalculatedWeight APP_DynamicWeighingAppl_C::GetCalculatedWeight() {
  Entry entry(*this);
  return m_calculated;
}

Utilities::WP_WEIGHT_tWeight APP_DynamicWeighingAppl_C::GetResultWeight() {
  Entry entry(*this);
  return m_resultWeight;
}

std::vector<ADP_ApplicationSamples_ST> APP_DynamicWeighingAppl_C::GetSeries() {
  Entry entry(*this);
  return m_series.List();
}

bool APP_DynamicWeighingAppl_C::isSMCommandActivite() {
  Entry entry(*this);
  return m_hostMode != kHostNone;
}

bool APP_DynamicWeighingAppl_C::IsProcessing() {
  Entry entry(*this);
  // Ready and Paused are the two idle states. SeriesReady counts as processing although it too
  // waits for a start.
  if (m_appState != APP_DynamicWeighingState_E_Ready && m_appState != APP_DynamicWeighingState_E_Paused) return true;
  return IsTargetCapture() || UTL_DataOwner_C::Instance()->IsPopupScreenShow();
}

bool APP_DynamicWeighingAppl_C::IsPaused() {
  Entry entry(*this);
  return m_appState == APP_DynamicWeighingState_E_Paused;
}

bool APP_DynamicWeighingAppl_C::canEditSampleIDInContextualSetting() {
  Entry entry(*this);
  return m_appState == APP_DynamicWeighingState_E_Ready;
}

bool APP_DynamicWeighingAppl_C::canEditTaskIDInContextualSetting() {
  Entry entry(*this);
  return m_appState == APP_DynamicWeighingState_E_Ready || m_appState == APP_DynamicWeighingState_E_Paused ||
         m_appState == APP_DynamicWeighingState_E_SeriesReady;
}

uint32_t APP_DynamicWeighingAppl_C::getApplicationResultCounter() {
  Entry entry(*this);
  return m_series.Count();
}

void APP_DynamicWeighingAppl_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

// Does nothing before Init has acquired a timer or after it was returned. DoCommandSM1 tests the
// pointer itself, because its measurement could not end without ticks.
void APP_DynamicWeighingAppl_C::StartTimer(unsigned ms, bool repeat) {
  if (m_pTimer != nullptr) m_pTimer->Start(ms, repeat);
}

void APP_DynamicWeighingAppl_C::StopTimer() {
  if (m_pTimer != nullptr) m_pTimer->Stop();
}

// Moves to a state and carries out what belongs to entering it: settings, counters, the state to
// resume, events and the notification. It may also be called with the present state, as
// StartHostMode and On_NVDataChange do; the parts guarded by changed are then left out, but
// counters are still reset and the notification is still sent. The caller must hold the lock, and
// a timer needed in the new state is started after this call.
void APP_DynamicWeighingAppl_C::SetStatus(State state, bool stopTimer) {
  if (stopTimer) StopTimer();
  const State old = m_appState;
  const bool changed = state != old;
  // Puts the countdown back to the full duration, so each new state is notified with a fresh
  // value.
  if (changed) LoadMeasurementSettings();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Dynamic status change: %d <-%d!",
                               static_cast<int>(state), static_cast<int>(old));
  const bool result = state == APP_DynamicWeighingState_E_Result;
  // Entering or leaving the result starts a moment of 8 in which keys other than event 42 and
  // weight updates are ignored.
  if (result != (old == APP_DynamicWeighingState_E_Result)) m_waitingMoment.store(kWaitingMoment);
  m_appState = state;
  const bool series = IsSeriesOn();
  switch (state) {
    case APP_DynamicWeighingState_E_Ready:
    case APP_DynamicWeighingState_E_SeriesReady:
      m_resumeState = state;
      // Zero makes HandleWaiting pass over four weights before the fifth can start anything.
      m_settleCounter = 0;
      break;
    case APP_DynamicWeighingState_E_StartRequested:
      // The first weight after the request uses this up and the second one starts the measurement.
      m_preStartCounter = 1;
      m_settleCounter = 5;
      break;
    case APP_DynamicWeighingState_E_Measuring:
      // A measurement begun out of a pause ends the pause: when it breaks off, the series is ready
      // again.
      if (m_resumeState == APP_DynamicWeighingState_E_Paused) m_resumeState = APP_DynamicWeighingState_E_SeriesReady;
      break;
    case APP_DynamicWeighingState_E_Result:
      if (changed) {
        // Adds 8 to the 8 stored above, 16 in all, and marks the publication that is made when the
        // moment runs out. In a series this happens even without automatic publication.
        if (m_autoPublication || series) {
          m_waitingMoment.fetch_add(kWaitingMoment);
          m_deferredPublication.store(true);
        } else {
          m_deferredPublication.store(false);
        }
      }
      m_settleCounter = 0;
      m_resumeState = APP_DynamicWeighingState_E_Result;
      break;
    case APP_DynamicWeighingState_E_Paused:
      m_settleCounter = 0;
      // Guarded by the change, because a repeated call would turn a resume state of SeriesReady
      // into Paused.
      if (changed)
        m_resumeState = m_resumeState == APP_DynamicWeighingState_E_Ready ? APP_DynamicWeighingState_E_SeriesReady
                                                                          : APP_DynamicWeighingState_E_Paused;
      break;
    case APP_DynamicWeighingState_E_Procedure:
      // Chooses where ProcedureFinished returns to: a pause stays a pause, a series with samples
      // goes on, anything else is Ready.
      if (changed) {
        if (old == APP_DynamicWeighingState_E_Paused) {
          m_resumeState = APP_DynamicWeighingState_E_Paused;
        } else {
          m_resumeState =
              series && !m_series.Empty() ? APP_DynamicWeighingState_E_SeriesReady : APP_DynamicWeighingState_E_Ready;
        }
      }
      break;
    case APP_DynamicWeighingState_E_OutOfRange:
      Event(kEventOutOfRange);
      break;
    case APP_DynamicWeighingState_E_SeriesFull:
      Event(kEventFull);
      if (old == APP_DynamicWeighingState_E_Paused) m_resumeState = APP_DynamicWeighingState_E_SeriesReady;
      break;
    default:
      break;
  }
  // Records whether the sample was on the pan when the state began. HandleWeightUpdate needs this
  // to tell a sample taken away from one that was not there.
  m_samplePlaced = SamplePlaced(LastWeight());
  // A ready state with the full number of samples turns into SeriesFull, whichever caller asked
  // for it. The switch has run by then, so m_resumeState keeps the ready state.
  if ((m_appState == APP_DynamicWeighingState_E_Ready || m_appState == APP_DynamicWeighingState_E_SeriesReady) &&
      m_series.Count() > kMaxSamples - 1)
    m_appState = APP_DynamicWeighingState_E_SeriesFull;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Dynamic status set -> %d(%d)! sample placed: %d", static_cast<int>(m_appState),
                               static_cast<int>(old), m_samplePlaced ? 1 : 0);
  NotifierAppStateChanged();
}

void APP_DynamicWeighingAppl_C::NotifierAppStateChanged() {
  APP_DynamicStateData_ST& data = m_stateData;
  // Rebuilt from empty, so that the texts of an earlier result are not sent with another state.
  // GetStateData returns this same record between notifications.
  data = APP_DynamicStateData_ST{};
  data.state = m_appState;
  if (m_appState == APP_DynamicWeighingState_E_Result) {
    PutFull(data.mainText, ValueText(m_resultWeight, m_mainUnit, 1) + " " + UnitText(m_mainUnit));
    if (m_infoWeight) {
      const uint32_t info = SettingWord(kInfoUnit);
      PutFull(data.infoText, ValueText(m_resultWeight, info, 1) + " " + UnitText(info));
    }
  }
  data.tare = m_calculated.tare;
  data.countdown = m_countdownCounter;
  // Reported as 0 while sample tare is off, even if m_samplePlaced is set.
  data.samplePlaced = SampleTareOn() && m_samplePlaced ? 1 : 0;
  data.sampleCount = m_series.Count();
  // When a result is shown, m_nextIds already belongs to the next sample because oneSampleFinish
  // has advanced it. The finished sample's identifications come from its own record.
  data.ids = m_appState == APP_DynamicWeighingState_E_Result ? m_currentSample->ids : m_nextIds;
  data.resumeState = m_resumeState;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "NotifierAppStateChanged m_countdownCounter = %d, calculated weight value = %f, "
                               "m_SampleCount = %d, m_appState = %d",
                               static_cast<int>(m_countdownCounter), m_calculated.value,
                               static_cast<int>(m_series.Count()), static_cast<int>(m_appState));
  SYS_CallRecorder::Record("On_DynamicStateChanged", m_appState);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_DynamicStateChanged(data);
}

// --- placement tests -----------------------------------------------------------------------------

bool APP_DynamicWeighingAppl_C::SamplePlaced(const Utilities::WP_WEIGHT_tWeight& weight) const {
  // Underload and overload are decided by the status before any weight value is used.
  const uint32_t status = weight.status;
  if (UnderloadStatus(status)) return false;
  if (OverloadStatus(status)) return true;
  const double net = NetGrams(weight);
  // Without an earlier result there is nothing to compare with, so any net weight other than
  // exactly 0 counts as placed.
  if (IsZeroGrams(m_calculated.value)) return net != 0;
  // Not the tolerant comparison: the factor decides at the boundary.
  return net >= kPlacedFactor * m_calculated.value;
}

// With a reference of 10 g, 8.9 g counts as decreased and 9.5 g does not. A reference near zero
// gives false.
bool APP_DynamicWeighingAppl_C::SampleDecreased(double net, double reference) {
  if (IsZeroGrams(reference) || net >= reference) return false;
  return net <= kDecreaseFactor * reference;
}

// The states in which a tare, a zero or an automatic tare may begin. A running measurement, a
// prompt, a result and a procedure are not among them.
bool APP_DynamicWeighingAppl_C::Waiting() const {
  switch (m_appState) {
    case APP_DynamicWeighingState_E_Ready:
    case APP_DynamicWeighingState_E_AutoStartDelay:
    case APP_DynamicWeighingState_E_Paused:
    case APP_DynamicWeighingState_E_SeriesReady:
    case APP_DynamicWeighingState_E_SeriesFull:
      return true;
    default:
      return false;
  }
}

// True when the last result was above the threshold and the pan is now at or below it. With a
// threshold of 1 g and a result of 50 g, a gross weight of 0.4 g is due. Gross is used, so a tared
// container left on the pan is not zeroed away.
bool APP_DynamicWeighingAppl_C::AutoZeroDue(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!HasGeneralSetting() || SettingByte(kAutoZeroOn) == 0 || isInBalanceProcedure()) return false;
  const double threshold = AutoZeroThreshold();
  return m_calculated.value > threshold && GrossGrams(weight) <= threshold;
}

// --- life cycle -------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::Init(APP_StartMode_E mode) {
  // The base class is initialised before the lock is taken and before its settings are read below.
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (m_pTimer == nullptr && !m_released) m_pTimer = APP_TimerPool_C::Instance().Acquire(this);
  // The series setting as last acted on; On_NVDataChange compares with it to notice that series
  // were switched on or off.
  m_seriesAtStart = IsSeriesOn();
  ReadAutomaticPublication();
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "Init");
    return;
  }
  UpdateAutomaticTareState(AutoTareOn());
  APP_SeriesRecord_ST record{};
  if (IsSeriesOn() && m_series.ReadRecord(record) && record.active) {
    // Fresh identifications first, then the stored values on top of them.
    InitIdentificationsData();
    RestoreIdentificationValues(record.ids);
    std::memcpy(m_taskTimes, record.times, sizeof m_taskTimes);
    m_result = BALApplicationResult{};
    (void)m_series.Restore(record.count, StatisticsOn());
    // Taken from the list after Restore, not from the record, so that it states the samples really
    // loaded.
    m_result.sampleCount = m_series.Count();
    LoadMeasurementSettings();
    ActiveStoredWeighingOption(record.profile);
    // A restored series waits in Paused until it is resumed. If no sample came back there is
    // nothing to continue and the state is Ready.
    SetStatus(m_series.Empty() ? APP_DynamicWeighingState_E_Ready : APP_DynamicWeighingState_E_Paused, true);
    return;
  }
  m_series.Clear();
  m_result = BALApplicationResult{};
  LoadMeasurementSettings();
  InitIdentificationsData();
  SetStatus(APP_DynamicWeighingState_E_Ready, true);
}

void APP_DynamicWeighingAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  APP_UserApplBase_C::ActiveWeighingOption();
  UpdateAutomaticTareState(AutoTareOn());
  // The comparison relies on Ready being ordered before the states of a series under way. Such a
  // series keeps the profile saved in its record instead of the one the base class has just
  // activated.
  if (IsSeriesOn() && m_appState > APP_DynamicWeighingState_E_Ready) {
    APP_SeriesRecord_ST record{};
    if (m_series.ReadRecord(record) && record.active) ActiveStoredWeighingOption(record.profile);
  }
}

// An empty series is written as inactive, so the next Init starts afresh instead of restoring
// nothing.
void APP_DynamicWeighingAppl_C::BackupSeries() {
  const bool active = IsSeriesOn() && !m_series.Empty();
  (void)m_series.WriteRecord(active, m_nextIds, m_taskTimes, m_profile);
}

// The times stay zero until SaveDynamicSampleResult saves the first sample of the series.
void APP_DynamicWeighingAppl_C::NewSeries() {
  m_series.Clear();
  m_result = BALApplicationResult{};
  for (auto& t : m_taskTimes) t = Utilities::SYS_Clock_ST{};
}

void APP_DynamicWeighingAppl_C::ClearCurrentSample() {
  std::memset(static_cast<void*>(m_currentSample.get()), 0, sizeof *m_currentSample);
}

// Also drops a publication still waiting: PrintingWeight reads m_calculated when it runs, and that
// belongs to the new measurement from here on.
void APP_DynamicWeighingAppl_C::ResetMeasurement() {
  m_calculated = Dynamic_CalculatedWeight{};
  m_lastAdded = Utilities::WP_WEIGHT_tWeight{};
  m_deferredPublication.store(false);
}

// The order matters. The countdown is set explicitly because settings are not loaded during a host
// command, the sums are cleared before SetStatus notifies them, and the timer starts last because
// SetStatus stops it.
void APP_DynamicWeighingAppl_C::StartMeasuring() {
  m_countdownCounter = MeasurementDuration();
  ResetMeasurement();
  SetStatus(APP_DynamicWeighingState_E_Measuring, true);
  StartTimer(kTickMs, true);
}

void APP_DynamicWeighingAppl_C::On_Suspend() {
  APP_UserApplBase_C::On_Suspend();
  Entry entry(*this);
  // Relies on the order of the state values: what lies from StartRequested to Measuring is broken
  // off, while other states survive the suspension.
  if (m_appState < APP_DynamicWeighingState_E_StartRequested || m_appState > APP_DynamicWeighingState_E_Measuring)
    return;
  // The host gets its refusal before the state changes, so it is not left waiting for a result.
  if (m_hostMode != kHostNone) FinishSMCommand(1);
  SetStatus(
      IsSeriesOn() && !m_series.Empty() ? APP_DynamicWeighingState_E_SeriesReady : APP_DynamicWeighingState_E_Ready,
      true);
}

void APP_DynamicWeighingAppl_C::HandleScheduleDue() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A due schedule closes a shown result just as event 7 does; in other states it changes nothing.
  if (m_appState == APP_DynamicWeighingState_E_Result) On_Finish(7);
}

// --- events ---------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  const auto code = static_cast<uint32_t>(event);
  // During the waiting moment event 42 alone gets through, because it is the one that ends the
  // moment early.
  if (code != 42 && m_waitingMoment.load() != 0) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Dynameic key event=%d.",
                               static_cast<int>(code));
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  auto* store = UTL_DataOwner_C::Instance();
  // Taken once before the switch; the tare and zero branch uses it to refuse a procedure while a
  // measurement is running.
  const bool idle = Waiting();
  switch (code) {
    case APP_OperationEvent_E_Cancel:
      // While a target is being captured, cancel belongs to that procedure and must not end the
      // series or a host command.
      if (IsTargetCapture()) {
        procedures->DoCancel();
      } else {
        On_Cancel(1);
      }
      break;
    case 3:
      procedures->DoCancel();
      break;
    case 5:
      if (IsSeriesOn() && !m_series.Empty()) DeleteLastSample();
      break;
    case 7:
      On_Finish(7);
      break;
    case 9:
      break;
    case 13:
      On_Start();
      break;
    case 16:
      (void)procedures->ExecuteWaitingForStability(this);
      NotifierAppStateChanged();
      break;
    case APP_OperationEvent_E_Tare:
    case APP_OperationEvent_E_Zero:
      if (m_appState == APP_DynamicWeighingState_E_Result) {
        // The result is closed first. On_Finish notes the requested tare or zero in
        // m_pendingStart, and a later weight update carries it out.
        On_Finish(code);
      } else if (idle && !store->IsPopupScreenShow()) {
        if (code == APP_OperationEvent_E_Tare) {
          (void)procedures->ExecuteTareProcess(this, true);
        } else {
          (void)procedures->ExecuteZeroProcess(this, true);
        }
      }
      break;
    case 27:
      On_Confirm();
      break;
    case 33: {
      // Read from the store at the time of the key, not from m_autoPublication.
      auto publish = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)store->GetUserData(kPublishSettings, *publish, length);
      if (IsSeriesOn() && BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() &&
          publish->bytes[2] != 0)
        PrintResults();
      break;
    }
    case 34:
    case 43:
      On_FinishSeries();
      break;
    case 35:
      On_Pause();
      break;
    case 36:
      On_ResumeSample();
      break;
    case 37:
      // The prompt was left: the result is kept with the identifications as they are.
      if (m_appState != APP_DynamicWeighingState_E_Prompt) break;
      StoreAndComplete();
      SetStatus(APP_DynamicWeighingState_E_Result, true);
      break;
    case 41:
      On_OneKey();
      break;
    case 42:
      ClearWaitingMoment();
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

// One key that means start, finish or resume, depending on the state. It is ignored when the
// weight is out of range, outside the work screen and under a popup.
void APP_DynamicWeighingAppl_C::On_OneKey() {
  const auto last = LastWeight();
  // The levelling check is skipped when the last measurement was level throughout.
  if (m_calculated.level == 0 && CheckLevelingState() == APP_LevelingStatus_Fail) return;
  if (OutOfRangeStatus(last.status)) return;
  auto* store = UTL_DataOwner_C::Instance();
  if (!store->IsInWorkScreen() || store->IsPopupScreenShow()) return;
  switch (m_appState) {
    case APP_DynamicWeighingState_E_Ready:
    case APP_DynamicWeighingState_E_SeriesReady:
      On_Start();
      break;
    case APP_DynamicWeighingState_E_Result:
      On_Finish(41);
      break;
    case APP_DynamicWeighingState_E_Paused:
      if (IsSeriesOn()) On_ResumeSample();
      break;
    default:
      break;
  }
}

// Prepares the sample, and in Ready a new series, and then only requests the start: the
// measurement begins with the second weight update after it, in HandleWeightUpdate.
void APP_DynamicWeighingAppl_C::On_Start() {
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Dynameic key-start.");
  if (CheckLevelingState() == APP_LevelingStatus_Fail) return;
  if (m_appState == APP_DynamicWeighingState_E_StartRequested) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Dynamic ignore multiple start!!!");
    return;
  }
  // An operator's start takes over from a host command, which is answered with I.
  if (m_hostMode != kHostNone) FinishSMCommand(1);
  if (IsSeriesOn()) {
    if (m_appState == APP_DynamicWeighingState_E_Ready || m_appState == APP_DynamicWeighingState_E_SeriesReady) {
      ClearCurrentSample();
      // Ready means a new series, so the list is emptied and the record written as inactive. From
      // SeriesReady the series goes on with its samples.
      if (m_appState == APP_DynamicWeighingState_E_Ready) {
        NewSeries();
        BackupSeries();
      }
    } else if (m_appState == APP_DynamicWeighingState_E_AutoStartDelay) {
      // HandleWaiting has already begun a new series where one was due, so only the sample is
      // cleared here.
      ClearCurrentSample();
    } else {
      return;
    }
  } else if (m_appState != APP_DynamicWeighingState_E_Ready &&
             m_appState != APP_DynamicWeighingState_E_AutoStartDelay) {
    return;
  }
  SetStatus(APP_DynamicWeighingState_E_StartRequested, true);
}

void APP_DynamicWeighingAppl_C::On_ResumeSample() {
  if (m_appState != APP_DynamicWeighingState_E_Paused && m_appState != APP_DynamicWeighingState_E_AutoStartDelay)
    return;
  if (!IsSeriesOn()) {
    SetStatus(APP_DynamicWeighingState_E_Ready, true);
    return;
  }
  // Each way out is chosen from the number of samples: a full series goes to SeriesFull, one with
  // samples to SeriesReady.
  if (m_series.Count() > kMaxSamples - 1) {
    SetStatus(APP_DynamicWeighingState_E_SeriesFull, true);
  } else if (!m_series.Empty()) {
    SetStatus(APP_DynamicWeighingState_E_SeriesReady, true);
  } else {
    State next = m_resumeState;
    // Without this the resume would lead from Paused back to Paused, and an empty series could not
    // leave the pause.
    if (next == APP_DynamicWeighingState_E_Paused && m_appState == APP_DynamicWeighingState_E_Paused)
      next = APP_DynamicWeighingState_E_Ready;
    SetStatus(next, true);
  }
}

// Accepts a series sample that was reported as out of range. It is stored like any other, but
// oneSampleFinish repeats the range check and leaves it out of the statistics.
void APP_DynamicWeighingAppl_C::On_Confirm() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Dynameic key-confirm(calculated result weight: %f).", m_calculated.value);
  // Values 3 and 4 were chosen from the weight at the time, so they are worked out again. Values 1
  // and 2 were asked for by the operator and stay.
  if (m_pendingStart == 3 || m_pendingStart == 4) m_pendingStart = getNextStartPrepareProcedure();
  if (!IsSeriesOn()) {
    SetStatus(APP_DynamicWeighingState_E_Ready, true);
    return;
  }
  if (m_appState != APP_DynamicWeighingState_E_OutOfRange) return;
  if (checkIsNeedPrompt(m_series.Count())) {
    SetStatus(APP_DynamicWeighingState_E_Prompt, true);
    return;
  }
  StoreAndComplete();
  SetStatus(APP_DynamicWeighingState_E_Result, true);
}

// Returns 3 for a zero, 4 for a tare or 0 for neither, with the zero taking precedence. Take a 10
// g result, sample tare on and no zero due: 2 g left on the pan gives 4, because the sample counts
// as removed, and 5 g gives 0.
uint8_t APP_DynamicWeighingAppl_C::getNextStartPrepareProcedure() {
  const auto last = LastWeight();
  if (AutoZeroDue(last) && PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&last)) return 3;
  if (isInBalanceProcedure()) return 0;
  if (SampleTareOn() && !SamplePlaced(last)) return 4;
  return 0;
}

void APP_DynamicWeighingAppl_C::On_Finish(uint32_t event) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Dynameic key-finish(result weight: %f).",
                               m_calculated.value);
  if (m_appState != APP_DynamicWeighingState_E_Result) return;
  // 1 and 2 stand for the zero and the tare the operator pressed. Like 3 and 4 they are carried
  // out once by isShowWeightDelayCompleted.
  if (event == APP_OperationEvent_E_Zero) {
    m_pendingStart = 1;
  } else if (event == APP_OperationEvent_E_Tare) {
    m_pendingStart = 2;
  } else {
    m_pendingStart = getNextStartPrepareProcedure();
  }
  if (!IsSeriesOn()) {
    SetStatus(APP_DynamicWeighingState_E_Ready, true);
  } else if (m_series.Count() < kMaxSamples) {
    SetStatus(APP_DynamicWeighingState_E_SeriesReady, true);
  } else {
    SetStatus(APP_DynamicWeighingState_E_SeriesFull, true);
  }
}

// The reply code goes to a waiting host: 1 is answered with I, 2 with a plus and 3 with a minus
// sign, while 0 sends nothing.
void APP_DynamicWeighingAppl_C::On_Cancel(int replyCode) {
  // Stops the procedure and nothing else; the state changes when ProcedureFinished is called.
  if (m_appState == APP_DynamicWeighingState_E_Procedure) {
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
    return;
  }
  // A prompt is left by setPromptInfo or by event 37, both of which store the measured sample.
  // Cancelling here would lose it.
  if (m_appState == APP_DynamicWeighingState_E_Prompt) return;
  if (m_hostMode != kHostNone && replyCode != 0) FinishSMCommand(replyCode);
  if (IsSeriesOn()) {
    BackupSeries();
    // m_resumeState was set when the interrupted step began, so a cancelled measurement returns to
    // the state that came before it.
    SetStatus(m_resumeState, true);
  } else {
    BackupSeries();  // no series: the record goes inactive
    SetStatus(APP_DynamicWeighingState_E_Ready, true);
  }
}

void APP_DynamicWeighingAppl_C::On_FinishSeries() {
  if (m_hostMode != kHostNone) FinishSMCommand(1);
  NewSeries();
  (void)m_series.WriteRecord(false, m_nextIds, m_taskTimes, m_profile);
  // Erased after the record was written as inactive. An interruption between the two steps leaves
  // unused samples, not an active record whose samples are gone.
  m_series.ErasePartition();
  InitIdentificationsData();
  SetStatus(APP_DynamicWeighingState_E_Ready, true);
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  // A restored series may have run with the profile from its record; the one selected in the
  // settings applies again.
  if (HasGeneralSetting()) ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
}

void APP_DynamicWeighingAppl_C::On_Pause() {
  if (m_hostMode != kHostNone) FinishSMCommand(1);
  // Written before the pause, so that after a restart Init can bring the series back in Paused.
  BackupSeries();
  SetStatus(APP_DynamicWeighingState_E_Paused, true);
}

// Takes the lock again although ExecuteProcessingEvent already holds it, so Entry has to allow
// nesting.
void APP_DynamicWeighingAppl_C::DeleteLastSample() {
  Entry entry(*this);
  if (!IsSeriesOn() || !m_series.DeleteLast(StatisticsOn())) return;
  m_result.sampleCount = m_series.Count();
  BackupSeries();
  // A deletion makes room again, so a full series returns to SeriesReady. In other states the
  // state stays and the new count is notified.
  if (m_appState == APP_DynamicWeighingState_E_SeriesFull && m_series.Count() <= kMaxSamples - 1) {
    SetStatus(APP_DynamicWeighingState_E_SeriesReady, true);
    return;
  }
  NotifierAppStateChanged();
}

// --- weights ---------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    // The block ends this Entry before the base class is called, so the base handler does not run
    // inside it.
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    if (GateWeight(weight)) HandleWeightUpdate(weight, true);
  }
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_DynamicWeighingAppl_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  {
    Entry entry(*this);
    if (HaveBeenDestructed()) return;
    if (GateWeight(weight)) HandleWeightUpdate(weight, false);
  }
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

// Decides whether a weight may be used at all. A failed levelling, an underload or an overload
// refuses it and also cancels a start or measurement under way.
bool APP_DynamicWeighingAppl_C::GateWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  const bool running =
      m_appState >= APP_DynamicWeighingState_E_StartRequested && m_appState <= APP_DynamicWeighingState_E_Measuring;
  if (CheckLevelingState() == APP_LevelingStatus_Fail) {
    if (running) On_Cancel(1);
    return false;
  }
  const uint32_t status = weight.status;
  if (OverloadStatus(status) || UnderloadStatus(status)) {
    if (running) {
      const bool over = OverloadStatus(status);
      // Asked before On_Cancel, which ends the host command and leaves Measuring. The operator
      // gets an event here, a host gets the plus or minus sign instead.
      if (m_appState == APP_DynamicWeighingState_E_Measuring && m_hostMode == kHostNone)
        Event(over ? kEventOverload : kEventUnderload);
      On_Cancel(over ? 2 : 3);
    }
    return false;
  }
  return true;
}

// First carries out a pending zero or tare, then counts weights until the fifth in a row may be
// acted on. A value of 5, left by a procedure that did not finish, is outside the range and starts
// nothing.
bool APP_DynamicWeighingAppl_C::isShowWeightDelayCompleted() {
  if (m_pendingStart >= 1 && m_pendingStart <= 4) {
    const bool zero = m_pendingStart == 1 || m_pendingStart == 3;
    // Cleared before the procedure is called, so that the request runs once even if the call leads
    // back into the application.
    m_pendingStart = 0;
    auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
    if (zero) {
      (void)procedures->ExecuteZeroProcess(this, false);
    } else {
      (void)procedures->ExecuteTareProcess(this, false);
    }
    return false;
  }
  // Stops at the highest value instead of wrapping to 0, which would impose the delay again.
  if (m_settleCounter < UINT16_MAX) ++m_settleCounter;
  return m_settleCounter > 4;
}

// Looks for a load that should start a measurement, for the host modes first and then for the
// automatic start. Nothing happens during a balance procedure or while an automatic tare is under
// way.
void APP_DynamicWeighingAppl_C::HandleWaiting(const Utilities::WP_WEIGHT_tWeight& weight, bool stable) {
  if (isInBalanceProcedure() || GetAutoTareState() != ADP_AUTO_TARE_OFF) return;
  const double net = NetGrams(weight);
  if (!isShowWeightDelayCompleted()) {
    // During the delay the reference follows the weight, so later changes are measured from the
    // last weight passed over.
    m_lastNet = net;
    return;
  }
  const bool loaded = Utilities::UTL_CompGT(net, kStartLoad);
  // SM2 and the first round of SM3 start with any load above 5 g, including one that was already
  // on the pan.
  if ((m_hostMode == kHostSM2 || m_hostMode == kHostSM3) && loaded) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "Dynameic SM2/3 start countdown(weight: %f)", net);
    StartMeasuring();
    return;
  }
  // Later rounds of SM3 also need a weight that differs from the reference. With 20 g as
  // reference, an unchanged 20 g waits and 25 g starts.
  if (m_hostMode == kHostSM3Next && loaded && !Utilities::UTL_CompEQ(net, m_lastNet)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Dynameic SM3 start countdown(weight: %f)",
                                 net);
    StartMeasuring();
    return;
  }
  if (m_hostMode != kHostNone || m_startMode != kStartModeAutomatic) return;
  // A copy, so that m_lastNet changes here only when the start test passes and the load is above 5
  // g.
  double reference = m_lastNet;
  if (UTL_Weight_C::HandleDynamicWeightForApp(net, reference) && loaded) {
    m_lastNet = reference;
    const bool series = IsSeriesOn();
    if (series && m_series.Count() > kMaxSamples - 1) {
      SetStatus(APP_DynamicWeighingState_E_SeriesFull, true);
      m_settleCounter = 3;
      return;
    }
    if (series) {
      ClearCurrentSample();
      // In Ready the old series is dropped; in SeriesReady the new sample joins it.
      if (m_appState == APP_DynamicWeighingState_E_Ready) NewSeries();
    }
    // A load does not start a measurement out of a pause. It only ends the pause, and the weights
    // that follow decide about the start.
    if (m_appState == APP_DynamicWeighingState_E_Paused) {
      SetStatus(series && !m_series.Empty() ? APP_DynamicWeighingState_E_SeriesReady : APP_DynamicWeighingState_E_Ready,
                true);
      // Set after SetStatus, which clears the counter. From 3 the second following weight passes
      // the delay, not the fifth.
      m_settleCounter = 3;
      return;
    }
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "Dynameic auto-start delay 3 seconds(weight: %f)", net);
    SetStatus(APP_DynamicWeighingState_E_AutoStartDelay, true);
    // Started after SetStatus, which stops the timer. It fires once, and On_Timer then tests the
    // load again.
    StartTimer(kAutoStartDelayMs, false);
    return;
  }
  // Setting 3 makes the next weight count as part of the delay, so it becomes the new reference.
  // This follows a sample taken off, such as 10 g falling to 8 g, and a stable weight that has
  // drifted.
  if (SampleDecreased(net, m_lastNet) || (stable && !Utilities::UTL_CompEQ(net, m_lastNet))) m_settleCounter = 3;
}

void APP_DynamicWeighingAppl_C::HandleWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight, bool stable) {
  auto* store = UTL_DataOwner_C::Instance();
  if (!store->IsInWorkScreen() || IsTargetCapture() ||
      (store->IsPopupScreenShow() && m_appState != APP_DynamicWeighingState_E_Result)) {
    // Away from the work screen, while a target is captured or under a popup, the count starts
    // over, so a start needs five fresh weights afterwards. A shown result is let through the
    // popup test and makes its own below.
    m_settleCounter = 0;
    return;
  }
  if (m_waitingMoment.load() != 0) return;
  switch (m_appState) {
    case APP_DynamicWeighingState_E_Ready:
    case APP_DynamicWeighingState_E_Paused:
    case APP_DynamicWeighingState_E_SeriesReady:
      HandleWaiting(weight, stable);
      break;
    case APP_DynamicWeighingState_E_StartRequested:
      if (m_preStartCounter > 0) {
        --m_preStartCounter;
      } else {
        StartMeasuring();
      }
      break;
    case APP_DynamicWeighingState_E_Measuring:
      // A weight whose own seal fails never enters a measurement.
      if (!ValidStatus(weight.status) || !Utilities::WP_WEIGHT_VerifySeal(weight)) break;
      // Weights are summed here and divided later: 10.1, 9.9 and 10.0 g give a total of 30.0 and a
      // count of 3.
      m_calculated.total += weight.netWeight;
      ++m_calculated.count;
      // One weight in range 0 sets the range of the whole result to 0; later weights do not set it
      // back.
      if (weight.netRange == 0) m_calculated.range = 0;
      // The last valid weight supplies the tare and the other fields that are not averaged.
      m_lastAdded = weight;
      break;
    case APP_DynamicWeighingState_E_Result:
      // A stable weight that is due for an automatic zero is left to that zero instead of being
      // tared.
      if (!SampleTareOn() || isInBalanceProcedure() || (stable && AutoZeroDue(weight)) || store->IsPopupScreenShow())
        break;
      // Reacts to the change from placed to removed: after a 10 g result a fall to 2 g closes the
      // result and requests a tare. If the sample was already gone when the result appeared,
      // nothing is triggered.
      if (m_samplePlaced && !SamplePlaced(weight)) On_Finish(APP_OperationEvent_E_Tare);
      break;
    default:
      break;
  }
}

void APP_DynamicWeighingAppl_C::On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) {
  Entry entry(*this);
  if (HaveBeenDestructed() || IsTargetCapture()) return;
  // Must come before the test for waiting states. A result is not one of them, and its publication
  // would otherwise not be counted down.
  AutoReduceWaitingMoment();
  if (!Waiting() || UTL_DataOwner_C::Instance()->IsPopupScreenShow()) return;
  const ADP_AutoTareState_E before = GetAutoTareState();
  APP_UserApplBase_C::On_WaitingAutoTare(weight, waiting);
  // Notified on a change of the automatic tare state, not with each weight.
  if (GetAutoTareState() != before) NotifierAppStateChanged();
}

void APP_DynamicWeighingAppl_C::ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  // Keeps the zero point from shifting in the middle of a measurement.
  if (!Waiting() || UTL_DataOwner_C::Instance()->IsPopupScreenShow()) return;
  APP_UserApplBase_C::ExecuteAutomaticZero(weight);
}

// --- the timer -------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  Entry entry(*this);
  // A tick that waited for the lock while the timer was returned ends here.
  if (HaveBeenDestructed() || m_released || timer == nullptr || timer != m_pTimer) return;
  auto* store = UTL_DataOwner_C::Instance();
  if (m_appState == APP_DynamicWeighingState_E_AutoStartDelay) {
    if (CheckLevelingState() == APP_LevelingStatus_Fail || !store->IsInWorkScreen()) {
      On_Cancel(1);
      return;
    }
    // The load has to be above 5 g still when the delay ends; exactly 5 g cancels the start.
    if (Utilities::UTL_CompLE(NetGrams(LastWeight()), kStartLoad)) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Do not auto start for weight less than 5.00 g");
      On_Cancel(1);
      return;
    }
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Dynameic auto-start delay 3 seconds finish");
    StartMeasuring();
    return;
  }
  if (m_appState != APP_DynamicWeighingState_E_Measuring) return;
  // The countdown stands still in these cases. HandleWeightUpdate adds no weights under the same
  // conditions, so the measured time and the sum stay in step.
  if (!store->IsInWorkScreen() || IsTargetCapture() || store->IsPopupScreenShow()) return;
  // Called before the countdown goes down, because it recognises the first tick by the full
  // counter.
  UpdateDynamicCalculatedWeightLevelState();
  const uint16_t before = m_countdownCounter;
  if (m_countdownCounter > 0) --m_countdownCounter;
  // With 3 seconds the first two ticks notify 2 and 1. The third does not, as MeasurementEnded
  // notifies the state it chooses.
  if (before > 1) NotifierAppStateChanged();
  if (m_countdownCounter == 0) MeasurementEnded();
}

// The first tick records whether the balance is level. Later ticks can only take that away, so a
// single tick out of level marks the whole measurement.
void APP_DynamicWeighingAppl_C::UpdateDynamicCalculatedWeightLevelState() {
  const bool level = SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 1;
  if (m_countdownCounter == MeasurementDuration()) {
    m_calculated.level = level ? 1 : 0;
  } else if (m_calculated.level != 0) {
    m_calculated.level = level ? 1 : 0;
  }
}

// Works out the result and decides its fate in a fixed order: no valid weight, host reply, load
// too small, out of range, prompt, stored. The first two refusals return to m_resumeState and
// store nothing.
void APP_DynamicWeighingAppl_C::MeasurementEnded() {
  if (m_calculated.count == 0) {
    // Not one valid weight came: no result at all, rather than a valid-looking 0 g.
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "measurement without a valid weight, no result");
    Event(kEventNoResult);
    if (m_hostMode != kHostNone) FinishSMCommand(1);
    SetStatus(m_resumeState, true);
    return;
  }
  CalculateDynamicCalculatedWeight();
  CalculatedWeightToWeightStructure();
  // Needs the average calculated above. The host gets its value before the checks below, so it is
  // answered even when the sample is then not stored.
  if (m_hostMode != kHostNone) FinishSMCommand(0);
  // The check gets net plus tare, that is the gross weight, so a light sample in a tared container
  // is judged with its container.
  if (isApproveUnder20D(m_calculated.value + m_calculated.tare)) {
    Event(kEventUnder20d);
    SetStatus(m_resumeState, true);
    return;
  }
  ClearCurrentSample();
  m_currentSample->ids = m_nextIds;
  // The sample stays unsaved in this state until On_Confirm accepts it or On_Cancel drops it.
  if (IsSeriesOn() && isDynamicSampleOutOfRange()) {
    SetStatus(APP_DynamicWeighingState_E_OutOfRange, true);
    return;
  }
  if (checkIsNeedPrompt(m_series.Count())) {
    SetStatus(APP_DynamicWeighingState_E_Prompt, true);
    return;
  }
  StoreAndComplete();
  SetStatus(APP_DynamicWeighingState_E_Result, true);
}

// --- the result ---------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::CalculateDynamicCalculatedWeight() {
  Dynamic_CalculatedWeight& c = m_calculated;
  // A total of 30.0 from 3 weights gives 10.0.
  c.value = c.count != 0 ? c.total / static_cast<double>(c.count) : c.total;
  c.tare = m_lastAdded.tareWeight;
}

// Starts from the last valid weight and replaces what the average changes. The status is judged by
// the average too: with a minimum of 1 g, a last weight of 0.9 g with status 6 and an average of
// 1.1 g give status 5.
void APP_DynamicWeighingAppl_C::CalculatedWeightToWeightStructure() {
  Utilities::WP_WEIGHT_tWeight& record = m_resultWeight;
  record = m_lastAdded;
  record.netWeight = m_calculated.value;
  record.tareWeight = m_calculated.tare;
  record.grossWeight = m_calculated.value + m_calculated.tare;
  record.grossRange = m_calculated.range;
  record.netRange = m_calculated.range;
  const uint32_t status = record.status;
  if (m_minWeightOn && m_calculated.value < m_minWeightGrams) {
    record.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(6);
  } else if (m_minWeightOn && status == 6) {
    record.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  } else if (OutOfRangeStatus(status)) {
    record.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  }
  record.statusAlt = record.status;
  // Net, tare, gross and status changed: the record is sealed again.
  Utilities::WP_WEIGHT_Seal(record);
}

double APP_DynamicWeighingAppl_C::MainValue(const Utilities::WP_WEIGHT_tWeight& weight) {
  return ConvertToMainUnit(weight, weight.netWeight);
}

uint16_t APP_DynamicWeighingAppl_C::SeriesRange() const {
  // A single counted sample in range 0 decides for the whole series; samples left out of the
  // statistics have no say.
  for (const auto& sample : m_series.List())
    if (sample.excluded == 0 && sample.weight.netRange == 0) return 0;
  return 1;
}

bool APP_DynamicWeighingAppl_C::isDynamicSampleOutOfRange() {
  if (!IsSeriesOn() || !StatisticsOn() || !AcceptanceRangeOn()) return false;
  const double value = MainValue(m_resultWeight);
  double mean = 0;
  // Without a mean there is no range to test against, so only a zero result is reported.
  if (m_series.Empty() || !m_series.Statistics().GetAverage(mean)) return isZero(m_resultWeight);
  // The setting is a percentage: 5 is passed on as 0.05.
  return checkStatisticIsOutOfRange(value, mean, static_cast<float>(AcceptanceRange() / 100.0),
                                    getDpByUnitRngSel(m_mainUnit, SeriesRange()));
}

uint32_t APP_DynamicWeighingAppl_C::getDynamicResultState() {
  return WeighingResultState(m_resultWeight, m_calculated.level != 0);
}

void APP_DynamicWeighingAppl_C::SaveDynamicSampleResult() {
  ADP_ApplicationSamples_ST& sample = *m_currentSample;
  const Utilities::SYS_Clock_ST now = Now();
  // The first sample gives the series its times, and all of them start out equal.
  if (IsSeriesOn() && m_series.Empty())
    for (auto& t : m_taskTimes) t = now;
  const Utilities::WP_WEIGHT_tWeight& weight = m_resultWeight;
  sample.weight = weight;
  sample.resultState = static_cast<int32_t>(getDynamicResultState());
  const std::string unit = UnitText(m_mainUnit);
  Put(sample.grossText, "* " + ValueText(weight, m_mainUnit, 2) + " " + unit);
  if (HasTare(weight)) {
    sample.tarePresent = 1;
    sample.grossPresent = 1;
    Put(sample.netText, "* " + ValueText(weight, m_mainUnit, 1) + " " + unit);
    Put(sample.tareText, ValueText(weight, m_mainUnit, 0) + " " + unit);
  } else {
    // The net and tare texts are not written without a tare. oneSampleFinish then shows the gross
    // text, which equals the net weight.
    sample.tarePresent = 0;
    sample.grossPresent = 0;
  }
  if (m_infoWeight) {
    const uint32_t info = SettingWord(kInfoUnit);
    Put(sample.infoText, "* " + ValueText(weight, info, 1) + " " + UnitText(info));
    sample.infoPresent = 1;
  }
  sample.netValue = MainValue(weight);
  sample.clock = now;
  sample.levelRestriction = IsLevelingRestricted() ? 1 : 0;
  // The level found during the measurement counts, not the one at the time of saving.
  sample.levelState = m_calculated.level != 0 ? static_cast<int32_t>(APP_LevelingStatus_Level)
                                              : static_cast<int32_t>(IsLevelingBlocked() ? APP_LevelingStatus_Fail
                                                                                         : APP_LevelingStatus_NotLevel);
  // 0 when no minimum weight is checked, 1 when it is reached and 2 when the result lies below it.
  sample.brevoltState = !m_minWeightOn ? 0 : (weight.status == 6 ? 2 : 1);
  sample.toleranceState = APP_TOLERANCE_OFF;
}

// Puts the saved sample into the series and prepares the next one. Without a series only the last
// three steps run.
void APP_DynamicWeighingAppl_C::oneSampleFinish() {
  ADP_ApplicationSamples_ST& sample = *m_currentSample;
  if (IsSeriesOn()) {
    // Each sample starts as excluded, and Include below is skipped for a zero or an out-of-range
    // weight. With statistics off it stays excluded.
    sample.excluded = 1;
    if (StatisticsOn()) {
      double mean = 0;
      // The mean is read before this sample is included, so the sample is compared with the
      // earlier ones and not with itself.
      const bool present = m_series.Statistics().GetAverage(mean);
      const bool zero = isZero(sample.weight);
      const bool outside =
          AcceptanceRangeOn() && present &&
          checkStatisticIsOutOfRange(MainValue(sample.weight), mean, static_cast<float>(AcceptanceRange() / 100.0),
                                     getDpByUnitRngSel(m_mainUnit, SeriesRange()));
      if (!zero && !outside) (void)m_series.Include(sample);
    }
    sample.ids = m_nextIds;
    if (!setCurrentDefaultSample(sample.designation)) sample.designation[0] = '\0';
    // Copies as many bytes as displayText has, so the net and gross fields must be at least that
    // long.
    std::memcpy(sample.displayText, sample.tarePresent != 0 ? sample.netText : sample.grossText,
                sizeof sample.displayText);
    // The result's element first, then the record that counts it.
    if (m_series.Append(sample)) {
      m_result.sampleCount = m_series.Count();
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                   "m_resultList.push_back m_SampleCount = %d, weight = %s",
                                   static_cast<int>(m_series.Count()), sample.displayText);
    }
  }
  // The identifications advance after the sample has taken its own, and the record is written
  // last. A restored series therefore continues with the next identification.
  AutoIncreaseId();
  resetInputPromptValue();
  BackupSeries();
}

void APP_DynamicWeighingAppl_C::StoreAndComplete() {
  // Kept before oneSampleFinish advances m_nextIds, because the publication follows later and must
  // carry this sample's identifications.
  m_publishIds = m_nextIds;
  SaveDynamicSampleResult();
  oneSampleFinish();
}

void APP_DynamicWeighingAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  if (m_waitingMoment.load() != 0) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Dynamic setPromptInfo()");
  APP_UserApplBase_C::setPromptInfo(data);
  // Outside the prompt the entered values apply to the next sample, and nothing is stored.
  if (m_appState != APP_DynamicWeighingState_E_Prompt) {
    NotifierAppStateChanged();
    return;
  }
  // Copied again, since MeasurementEnded took the identifications before the prompt was answered.
  m_currentSample->ids = m_nextIds;
  StoreAndComplete();
  SetStatus(APP_DynamicWeighingState_E_Result, true);
}

void APP_DynamicWeighingAppl_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setIdentificationsInfo(data);
  NotifierAppStateChanged();
}

void APP_DynamicWeighingAppl_C::EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) {
  Entry entry(*this);
  APP_UserApplBase_C::EnterTargetCaptureMode(unit, index);
  NotifierAppStateChanged();
}

void APP_DynamicWeighingAppl_C::ExitTargetCaptureMode() {
  Entry entry(*this);
  APP_UserApplBase_C::ExitTargetCaptureMode();
  NotifierAppStateChanged();
}

// --- publication ---------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::AutoReduceWaitingMoment() {
  uint16_t left = m_waitingMoment.load();
  // The counter is atomic and may be changed at the same time. A failed exchange reloads left, so
  // the loop tries again with the current value and does not count below 0.
  while (left != 0 && !m_waitingMoment.compare_exchange_weak(left, static_cast<uint16_t>(left - 1))) {
  }
  // After the exchange left holds the value before the step, so 1 means the moment has just ended.
  // Taking the flag with exchange lets a single caller publish.
  if (left == 1 && m_deferredPublication.exchange(false)) PrintingWeight(true);
}

// Ends the moment at once and brings the publication forward instead of dropping it.
void APP_DynamicWeighingAppl_C::ClearWaitingMoment() {
  if (m_waitingMoment.exchange(0) == 0) return;
  if (m_deferredPublication.exchange(false)) PrintingWeight(true);
}

void APP_DynamicWeighingAppl_C::PrintingWeight(bool deferred) {
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "PrintingWeight");
    return;
  }
  const bool series = IsSeriesOn();
  // Asked again here, because automatic publication may have been switched off since the result. A
  // direct request and a series sample go out regardless.
  if (!series && deferred && !m_autoPublication) return;
  // Shared, so the record outlives this method until the deferred call has used it.
  auto record = std::make_shared<PUB_FormatUnion>();
  PUB_SingleSample_ST& s = record->singleSample;
  s.weight = m_resultWeight;
  static_assert(sizeof s.identifications == sizeof m_publishIds);
  // The two types are copied byte by byte; the assertion above stops the build if their sizes
  // drift apart.
  std::memcpy(&s.identifications, &m_publishIds, sizeof m_publishIds);
  if (series) FillSeriesIdentifications(s.series, m_taskTimes);
  s.levelState = m_calculated.level != 0 ? static_cast<uint32_t>(APP_LevelingStatus_Level) : CheckLevelingState();
  s.resultState = getDynamicResultState();
  s.timeStamp = Now();
  s.minimumWeightState = !m_minWeightOn ? 0 : (m_resultWeight.status == 6 ? 2 : 1);
  s.toleranceState = APP_TOLERANCE_OFF;
  const PUB_PublishType_E type = series ? PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE : PUB_TYPE_DYNAMIC_SAMPLE;
  // Publishing may call back into the application: after the lock is released.
  Defer([record, type] { PUB_PublishManage_C::Instance()->PublishFormatResultData(type, *record); });
}

void APP_DynamicWeighingAppl_C::PrintResults() {
  Entry entry(*this);
  if (!IsSeriesOn()) {
    PrintingWeight(false);
    return;
  }
  PrintSeriesResult();
}

void APP_DynamicWeighingAppl_C::PrintSeriesResult() {
  auto record = std::make_shared<PUB_FormatUnion>();
  // The channels format later on their threads: a copy of the series travels with the
  // request, never the live list.
  std::shared_ptr<std::vector<ADP_ApplicationSamples_ST>> copy = m_series.SharedCopy();
  auto& r = record->applicationResult;
  r.resultNumber = m_series.Count();
  // Points into the copy, so the deferred call has to hold the copy as well as the record. An
  // empty series gives a null pointer.
  r.samples = copy->empty() ? nullptr : copy->data();
  FillSeriesIdentifications(r.series, m_taskTimes);
  // Filled in the one structure that FillStatisticsTexts accepts and then copied over to the
  // published record.
  BALApplicationResult texts{};
  FillStatisticsTexts(texts);
  CopyStatisticsTexts(texts, r);
  Defer([record, copy] {
    PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_DYNAMIC_RESULT, *record, copy);
  });
}

void APP_DynamicWeighingAppl_C::FillStatisticsTexts(BALApplicationResult& r) {
  if (m_series.Empty() || !StatisticsOn()) {
    // An empty sample result goes through the same formatting, so the fields are filled in this
    // case too.
    APP_FillWeightStatisticsTexts(UTL_SampleResult_C{}, m_mainUnit, 1, r);
    return;
  }
  APP_FillWeightStatisticsTexts(m_series.Statistics(), m_mainUnit, SeriesRange(), r);
}

bool APP_DynamicWeighingAppl_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  // Count, samples, times and texts are renewed under one Entry, so they describe the same moment
  // of the series.
  m_result.sampleCount = m_series.Count();
  m_result.samples = m_series.HoldSnapshot(m_result.held);
  std::memcpy(m_result.taskTimes, m_taskTimes, sizeof m_result.taskTimes);
  FillStatisticsTexts(m_result);
  result = m_result;
  return true;
}

bool APP_DynamicWeighingAppl_C::getStatisticMinMaxValue(char* lower, char* upper) {
  Entry entry(*this);
  if (!IsSeriesOn() || !StatisticsOn()) return false;
  std::string low;
  std::string high;
  APP_WeightAcceptanceLimits(m_series.Statistics(), AcceptanceRange(), m_mainUnit, SeriesRange(), low, high);
  // Writes up to 30 bytes with the terminator, so both buffers need that size. When false is
  // returned above they are left untouched.
  std::snprintf(lower, 30, "%s", low.c_str());
  std::snprintf(upper, 30, "%s", high.c_str());
  return true;
}

// --- procedures ---------------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::ProcedureStarted(Utilities::WP_STATE_tBalOperatingState type) {
  if (type != 2 && type != 3) return;
  if (!Waiting()) return;
  // A popup keeps the state as it is, except during the automatic start delay: that state has to
  // be left, and SetStatus then stops its timer.
  if (m_appState != APP_DynamicWeighingState_E_AutoStartDelay && UTL_DataOwner_C::Instance()->IsPopupScreenShow())
    return;
  SetStatus(APP_DynamicWeighingState_E_Procedure, true);
}

void APP_DynamicWeighingAppl_C::ProcedureFinished(Utilities::WP_STATE_tBalOperatingState type,
                                                  SYS_BalanceProcedureState_E status) {
  if ((type != 2 && type != 3) || m_appState != APP_DynamicWeighingState_E_Procedure) return;
  // 5 marks a procedure that did not complete. It lies outside 1 to 4, so the failed zero or tare
  // is not repeated with each weight.
  m_pendingStart = status == SYS_PROCEDURE_STATE_DONE ? 0 : 5;
  SetStatus(IsSeriesOn() ? m_resumeState : APP_DynamicWeighingState_E_Ready, true);
}

void APP_DynamicWeighingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ProcedureStarted(type);
}

void APP_DynamicWeighingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ProcedureStarted(type);
}

void APP_DynamicWeighingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                          SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // The base class handles the end of the procedure first; the state changes afterwards.
  APP_UserApplBase_C::On_BalanceProcedureFinish(type, status);
  ProcedureFinished(type, status);
}

void APP_DynamicWeighingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                   SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A tare or zero the host asked for ends the procedure state as the operator's does.
  ProcedureFinished(type, status);
}

// --- settings changes -------------------------------------------------------------------------------------

void APP_DynamicWeighingAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    // A series under way keeps the settings it began with. They are taken over when a change
    // arrives in Ready.
    if (m_seriesAtStart && m_appState != APP_DynamicWeighingState_E_Ready) return;
    AppContextualDataUpdated();
    ActiveWeighingOption();
    LoadMeasurementSettings();
    const bool series = IsSeriesOn();
    if (!series) {
      // Series were switched off: the stored one is closed and its samples are erased before
      // single weighing begins.
      if (m_seriesAtStart) {
        UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
        On_FinishSeries();
      }
      SetStatus(APP_DynamicWeighingState_E_Ready, true);
    } else {
      // Series were switched on: the record is made inactive and old samples are erased, so that
      // nothing from an earlier series is continued.
      if (!m_seriesAtStart) {
        NewSeries();
        (void)m_series.WriteRecord(false, m_nextIds, m_taskTimes, m_profile);
        m_series.ErasePartition();
        InitIdentificationsData();
        UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
      }
      // Keeps the state and a running timer; the call serves to reset counters and to notify.
      SetStatus(m_appState, false);
    }
    // Updated after both comparisons above, which need the earlier value.
    m_seriesAtStart = series;
    if (!HasGeneralSetting()) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                   "On_NVDataChange");
      return;
    }
    UpdateAutomaticTareState(AutoTareOn());
    return;
  }
  if (id == kReports) {
    AppReportsDataUpdated();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    return;
  }
  if (id == kPublishSettings) {
    ReadAutomaticPublication();
    return;
  }
  if (id == kIdentifications) {
    ReloadIdentifications(kIdentifications);
    NotifierAppStateChanged();
    return;
  }
  APP_UserApplBase_C::On_NVDataChange(id);
}

void APP_DynamicWeighingAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  // A paused series keeps the profile it was running with, even if the stored profile is edited
  // meanwhile.
  if (id == kProfiles && m_appState == APP_DynamicWeighingState_E_Paused) return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

// --- host commands ------------------------------------------------------------------------------------

bool APP_DynamicWeighingAppl_C::DoCommandSM0(uint32_t& state) {
  Entry entry(*this);
  // False tells the caller that there was no host command to cancel.
  if (m_hostMode == kHostNone) return false;
  switch (m_hostMode) {
    case kHostSM1:
      state = 1;
      break;
    case kHostSM2:
      state = 2;
      break;
    case kHostSM3:
    // Both phases of SM3 are reported as 3, since the host knows a single command.
    case kHostSM3Next:
      state = 3;
      break;
    default:
      state = 4;
      break;
  }
  // Cleared directly instead of through FinishSMCommand, so no reply goes to the cancelled
  // command's channel from here.
  m_hostMode = kHostNone;
  m_replyChannel = -1;
  SetStatus(m_resumeState, true);
  return true;
}

bool APP_DynamicWeighingAppl_C::DoCommandSM1(int connection) {
  Entry entry(*this);
  if (m_hostMode != kHostNone || GetAutoTareState() != ADP_AUTO_TARE_OFF) return false;
  if (m_appState != APP_DynamicWeighingState_E_Ready && m_appState != APP_DynamicWeighingState_E_Paused &&
      m_appState != APP_DynamicWeighingState_E_SeriesReady)
    return false;
  if (!UTL_DataOwner_C::Instance()->IsInWorkScreen() || IsTargetCapture()) {
    m_settleCounter = 0;
    return false;
  }
  // Tested before the host mode is set, so a refusal leaves no half-started command behind.
  if (m_pTimer == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pTimer is null, function: %s",
                                 "DoCommandSM1");
    return false;
  }
  m_replyChannel = connection;
  // Set before StartMeasuring, so that the state change inside it does not load the stored
  // settings.
  m_hostMode = kHostSM1;
  StartMeasuring();
  return true;
}

// Shared by SM2 and SM3. It records the command and waits; HandleWaiting starts the measurement
// when a load above 5 g arrives. One host command can be active at a time.
bool APP_DynamicWeighingAppl_C::StartHostMode(int mode, int connection) {
  if (m_hostMode != kHostNone) return false;
  if (m_appState != APP_DynamicWeighingState_E_Ready && m_appState != APP_DynamicWeighingState_E_Paused &&
      m_appState != APP_DynamicWeighingState_E_SeriesReady)
    return false;
  if (!UTL_DataOwner_C::Instance()->IsInWorkScreen() || IsTargetCapture()) {
    m_settleCounter = 0;
    return false;
  }
  m_replyChannel = connection;
  m_hostMode = mode;
  m_startMode = kStartModeAutomatic;
  ResetMeasurement();
  // The state stays the same, but the settle counter is cleared, so five weights must come before
  // a load counts.
  SetStatus(m_appState, true);
  return true;
}

bool APP_DynamicWeighingAppl_C::DoCommandSM2(int connection) {
  Entry entry(*this);
  return StartHostMode(kHostSM2, connection);
}

bool APP_DynamicWeighingAppl_C::DoCommandSM3(int connection) {
  Entry entry(*this);
  return StartHostMode(kHostSM3, connection);
}

bool APP_DynamicWeighingAppl_C::DoCommandSM4_Get(uint16_t& value) {
  // From the store, not the loaded copy: a duration just set is read back before the
  // settings change reaches the application.
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // A read that fails without any data falls back to the loaded settings, or to 0 if there are
  // none.
  if (UTL_DataOwner_C::Instance()->GetUserData(kSettings, *settings, length) != 1 && length == 0) {
    Entry entry(*this);
    value = StoredDuration();
    return true;
  }
  std::memcpy(&value, settings->bytes + kDuration, sizeof value);
  return true;
}

bool APP_DynamicWeighingAppl_C::DoCommandSM4_Set(uint16_t value) {
  Entry entry(*this);
  // Accepts 3 to 120, and in Ready only, so a duration cannot change within a series.
  if (value < kShortestDuration || value > kLongestHostDuration || m_appState != APP_DynamicWeighingState_E_Ready)
    return false;
  if (!UTL_DataOwner_C::Instance()->IsInWorkScreen() || IsTargetCapture()) {
    m_settleCounter = 0;
    return false;
  }
  auto settings = std::make_unique<BALTypes>();
  uint32_t length = 0;
  auto* store = UTL_DataOwner_C::Instance();
  // Never written over settings that could not be read.
  if (store->GetUserData(kSettings, *settings, length) != 1 && length == 0) return false;
  // The two bytes are replaced in the record just read, so the other settings are written back as
  // they were.
  std::memcpy(settings->bytes + kDuration, &value, sizeof value);
  return store->SetUserData(kSettings, settings.get()) == 1;
}

// Ends or continues the host command and sends its reply. Code 0 reports the weight, and any other
// code ends the command, SM3 included.
void APP_DynamicWeighingAppl_C::FinishSMCommand(int replyCode) {
  const int mode = m_hostMode;
  switch (mode) {
    case kHostSM1:
    case kHostSM2:
      m_hostMode = kHostNone;
      break;
    case kHostSM3:
      // SM3 goes on after a result, but the next measurement needs a changed load. The channel is
      // kept for the further replies.
      m_hostMode = kHostSM3Next;
      break;
    case kHostSM3Next:
      break;
    default:
      m_hostMode = kHostNone;
      m_replyChannel = -1;
      return;
  }
  if (replyCode != 0) m_hostMode = kHostNone;
  // Copied before it is cleared below, as the reply still needs it. A negative channel means there
  // is nobody to answer.
  const int channel = m_replyChannel;
  if (m_hostMode == kHostNone) m_replyChannel = -1;
  if (channel < 0) return;
  char status = 'I';
  std::string text;
  if (replyCode == 0) {
    status = '*';
    uint32_t platform = 0;
    char value[32] = {};
    if (ADP_WeighingParameter_I::ToPlatformUnit(m_mainUnit, platform))
      (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(m_calculated.value, value, platform, 16, false);
    std::string number = value;
    const size_t first = number.find_first_not_of(' ');
    number = first == std::string::npos ? std::string() : number.substr(first);
    char line[64] = {};
    // The number is set right-aligned in 10 places and the unit left-aligned in 4. For 12.345 and
    // g this gives four spaces, the number, a space, g and three more spaces, 15 characters in
    // all.
    std::snprintf(line, sizeof line, "%10s %-4s", number.c_str(), UnitText(m_mainUnit).c_str());
    text = line;
  } else if (replyCode == 2) {
    status = '+';
  } else if (replyCode == 3) {
    status = '-';
  }
  // The reply goes out without the application's lock: the channel may take its own.
  Defer([channel, status, text] { SendReply(channel, status, text); });
}

}  // namespace BalanceBusiness
