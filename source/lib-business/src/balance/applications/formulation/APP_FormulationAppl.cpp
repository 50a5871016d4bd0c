/*
 * Weighs a formulation on one pan without unloading: a component is the gross weight G less the
 * components S and the tares Ta taken since the last zero, while N, the net total, runs on over
 * the whole formulation. Operator events move the state machine; a capture takes the weight at
 * once or waits for stability, fills m_current, and may stop for a prompt. oneSampleFinish alone
 * commits an entry: sums, stored entry, list, then the record that counts it. Init rebuilds a
 * stored formulation from these and leaves it paused. Work that may wait for another thread is
 * deferred until the lock is released.
 */
#include "balance/applications/formulation/APP_FormulationAppl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/formulation/APP_FormulationAppl";
constexpr uint16_t kSettings = 61108;
constexpr uint16_t kIdentifications = 61304;
constexpr uint16_t kReports = 61607;
constexpr uint16_t kProfiles = 60032;
constexpr uint16_t kPublishSettings = 60240;
// One record per formulation with the flag that one is open, the entry count, the sums since the
// last zero and the weighing profile. Init goes by its flag, so entries without an open record are
// ignored.
constexpr uint16_t kRecordId = 51404;
// Array of entries in the order they were taken, components and tares mixed. An entry's position
// is the count of components and tares before it.
constexpr uint16_t kEntriesId = 51504;
constexpr uint32_t kPartition = 16;
// Settings positions.
constexpr size_t kProfileIndex = 0;
// Profile positions of the smallest net weight.
constexpr size_t kMinWeightText = 4;
// The text may fill all 20 bytes up to the unit at position 24 with no terminator, which is why
// SmallestNetState copies it into a buffer one byte longer.
constexpr size_t kMinWeightTextWidth = 20;
constexpr size_t kMinWeightUnit = 24;
// Balance events.
constexpr uint32_t kEventFull = 123;
constexpr uint32_t kEventUnder20d = 124;
constexpr uint32_t kEventTaresFull = 125;
constexpr uint32_t kEventCapture = 130;
constexpr uint32_t kEventCaptureEnd = 131;
// Procedure kinds.
constexpr uint32_t kTare = 2;
constexpr uint32_t kZero = 3;
constexpr uint32_t kWaitStable = 6;
// Weight status of a net below the smallest net weight, and of one above it.
constexpr uint32_t kBelowMinimum = 6;
constexpr uint32_t kAfterBelowMinimum = 5;

using Stored = ADP_FormulationStoredSample_ST;
using Record = ADP_FormulationRecord_ST;
// Entries go to storage and come back as raw bytes, so this layout is the storage format. Moving a
// field or changing a size makes entries that are already stored unreadable in their old meaning.
static_assert(sizeof(Stored) == 4712);
static_assert(offsetof(Stored, kind) == 96 && offsetof(Stored, number) == 100 && offsetof(Stored, ids) == 102 &&
              offsetof(Stored, sampleId) == 3726 && offsetof(Stored, displayText) == 4527 &&
              offsetof(Stored, resultState) == 4560 && offsetof(Stored, clock) == 4564 &&
              offsetof(Stored, containerTare) == 4572 && offsetof(Stored, net) == 4576 &&
              offsetof(Stored, netText) == 4584 && offsetof(Stored, tarePresent) == 4615 &&
              offsetof(Stored, tare) == 4616 && offsetof(Stored, tareText) == 4624 &&
              offsetof(Stored, grossPresent) == 4655 && offsetof(Stored, gross) == 4656 &&
              offsetof(Stored, grossText) == 4664 && offsetof(Stored, levelState) == 4696 &&
              offsetof(Stored, levelHardwareState) == 4700 && offsetof(Stored, smallestNetState) == 4704);
// WriteRecord and Init copy the record through a BALTypes buffer, so it has to fit into one.
// ActiveWeighingOption also reads the profile straight from its offset.
static_assert(sizeof(Record) == 4000 && sizeof(Record) <= sizeof(BALTypes));
static_assert(offsetof(Record, entries) == 2 && offsetof(Record, ids) == 4 && offsetof(Record, clocks) == 3628 &&
              offsetof(Record, sampleSum) == 3656 && offsetof(Record, tareSum) == 3664 &&
              offsetof(Record, profile) == 3672 && offsetof(Record, containerTare) == 3960 &&
              offsetof(Record, containerTareText) == 3968);

using State = APP_FormulationState_E;
using Kind = APP_FormulationSampleType_E;
using APP_WeightValues::Active;
using APP_WeightValues::LastStable;
using APP_WeightValues::LastWeight;
using APP_WeightValues::Now;


void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

// A value in a unit divided by its factor gives grams: with a factor of 1000 for mg, 2500 mg /
// 1000 = 2.5 g. A factor that is not above zero becomes 1.0, so callers can divide without a
// check.
double UnitFactor(Utilities::WP_UNIT_tUnit unit) {
  const double factor = PlatformCore::WP_WeighingUnit_I::GetUnitFactor(unit);
  return factor > 0 ? factor : 1.0;
}

const char* UnitText(Utilities::WP_UNIT_tUnit unit) {
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(unit);
  return text != nullptr ? text : "";
}

bool HasTare(const Utilities::WP_WEIGHT_tWeight& weight) { return weight.tareMode == 1 || weight.tareMode == 2; }

// Fills the rest of the field with zeros and copies at most N - 1 characters, so the text is
// terminated even when it is cut. A null text gives an empty field.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  if (text != nullptr) std::memcpy(field, text, strnlen(text, N - 1));
}

// "%s %s" (or "%s%s %s" with the instability mark) of a value, with the decimal places.
template <size_t N>
void FormatValue(char (&field)[N], double value, int decimals, Utilities::WP_UNIT_tUnit unit, const char* prefix) {
  std::memset(field, 0, N);
  // The limit is half of the last digit shown: with 2 decimals it is 0.005, so -0.004 is set to 0
  // and prints as "0.00", while -0.006 stays and prints as "-0.01".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0.00"
  (void)std::snprintf(field, N, "%s%.*f %s", prefix, std::max(decimals, 0), value, UnitText(unit));
}

// A failed read gives 0, so the caller sees it as a setting that is switched off. The offset is
// not checked against the length read.
uint8_t UserByte(uint16_t id, size_t offset) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, length)) return 0;
  return value->bytes[offset];
}

// Asks the module to clear its tare and waits for its answer; without one the tare is
// cleared without waiting. Runs without the application's lock.
void ClearModuleTare() {
  auto& module = PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy();
  bool cleared = false;
  (void)module.ClearTareAndWaitReply(cleared);
  // Stays false when no answer came as well as when the module did not confirm; both lead to the
  // clear that does not wait.
  if (!cleared) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "ClearTareAndWaitReply without reply, ClearTare");
    module.ClearTare();
  }
}

// A component's own value, without the container. It has to be the same amount that
// oneSampleFinish added, because DeleteLastSample subtracts it and Init adds it up again. Not
// meant for tare entries; callers sort these out first.
double EntryNet(const ADP_FormulationSamples_ST& entry) { return entry.kind == 0 ? entry.net : entry.gross; }
}  // namespace

// The entry buffer lives as long as the object and is reused for capturing, for tares and for
// reading stored entries back. It is zeroed as a whole because it is written to storage byte by
// byte.
APP_FormulationAppl_C::APP_FormulationAppl_C() : m_current(std::make_unique<Stored>()) {
  std::memset(static_cast<void*>(m_current.get()), 0, sizeof *m_current);
  m_entries.reserve(64);
}

APP_FormulationAppl_C::~APP_FormulationAppl_C() { PUB_PublishManage_C::Instance()->CancelPublish(); }

// --- state -------------------------------------------------------------------------------------

APP_FormulationState_E APP_FormulationAppl_C::GetState() {
  Entry entry(*this);
  return m_state;
}

APP_FormulationAppl_C::Sums APP_FormulationAppl_C::GetSums() {
  Entry entry(*this);
  return m_sums;
}

std::vector<ADP_FormulationSamples_ST> APP_FormulationAppl_C::GetEntries() {
  Entry entry(*this);
  return m_entries;
}

// Takes the lock although SetState usually calls it with the lock already held, so the lock must
// allow nested entry by the same thread.
APP_FormulationStateData_ST APP_FormulationAppl_C::GetStateData() {
  Entry entry(*this);
  APP_FormulationStateData_ST data{};
  data.state = m_state;
  data.sampleCount = m_sums.components;
  data.ids = m_nextIds;
  FormatTotal(m_state == APP_FormulationState_E_Idle ? 0.0 : m_sums.netTotal, data.netTotalText);
  std::memcpy(data.fillUpText, m_fillUpText, sizeof data.fillUpText);
  // SmallestNetState answers 0 for no check, 1 for not below and 2 for below; only 2 is reported
  // as 1 here.
  data.fillUpBelowSmallestNet = m_fillUpSmallestNet == 2 ? 1 : 0;
  return data;
}

// Changes and reports the state in one step. Code that assigns m_state directly either has more to
// change before the report or, as in Capture, passes through the state without showing it.
void APP_FormulationAppl_C::SetState(State state) {
  m_state = state;
  NotifierAppStateChanged();
}

void APP_FormulationAppl_C::NotifierAppStateChanged() {
  const APP_FormulationStateData_ST data = GetStateData();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_RECD,
                               "NotifierAppStateChanged m_SampleCount = %d, m_appState = %d",
                               static_cast<int>(data.sampleCount), static_cast<int>(data.state));
  SYS_CallRecorder::Record("On_FormulationStateChanged", m_state);
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_FormulationStateChanged(data);
}

void APP_FormulationAppl_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

// A tare or zero under way counts as processing even when it was started from idle or paused,
// because the state is then Procedure.
bool APP_FormulationAppl_C::IsProcessing() {
  Entry entry(*this);
  return m_state != APP_FormulationState_E_Idle && m_state != APP_FormulationState_E_Paused;
}

bool APP_FormulationAppl_C::IsPaused() {
  Entry entry(*this);
  return m_state == APP_FormulationState_E_Paused;
}

bool APP_FormulationAppl_C::canEditSampleIDInContextualSetting() {
  Entry entry(*this);
  return m_state == APP_FormulationState_E_Idle;
}

// Task identifications belong to the whole formulation and may change between components, but not
// while one is being captured, filled up or prompted for.
bool APP_FormulationAppl_C::canEditTaskIDInContextualSetting() {
  Entry entry(*this);
  return m_state == APP_FormulationState_E_Idle || m_state == APP_FormulationState_E_Ready ||
         m_state == APP_FormulationState_E_Paused;
}

uint32_t APP_FormulationAppl_C::getApplicationResultCounter() {
  Entry entry(*this);
  return m_sums.components;
}

// Without the general setting the caller gets false and a cleared result, never values left from
// an earlier call.
bool APP_FormulationAppl_C::getApplicationResult(BALApplicationResult& result) {
  Entry entry(*this);
  result = BALApplicationResult{};
  if (!HasGeneralSetting()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "getApplicationResult");
    return false;
  }
  result.sampleCount = m_sums.components;
  result.tareCount = m_sums.tares;
  std::memcpy(result.taskTimes, m_clocks, sizeof result.taskTimes);
  FormatTotal(m_sums.netTotal, result.sum);
  FormatTotal(m_sums.tareTotal, result.tareTotal);
  // The gross total is derived from the two running totals, so it covers what was weighed before a
  // zero too; the pan's present gross weight would not.
  FormatTotal(m_sums.netTotal + m_sums.tareTotal, result.grossTotal);
  // A copy the reader keeps alive for as long as it holds the record.
  if (!m_entries.empty()) {
    auto copy = std::make_shared<const std::vector<ADP_FormulationSamples_ST>>(m_entries);
    result.sampleList = copy->data();
    result.held = std::move(copy);
  }
  return true;
}

// --- values -------------------------------------------------------------------------------------

double APP_FormulationAppl_C::FillUpValue(const Utilities::WP_WEIGHT_tWeight& weight, double& factor) const {
  // Returns G - S - Ta in the unit of the active gross weight and hands back that unit's factor.
  // With G = 180, S = 100 and Ta = 50 the value is 30. S and Ta carry no unit of their own, so the
  // difference has a meaning only while they were summed in that same unit.
  const auto gross = Active(weight, 2);
  factor = UnitFactor(gross.unit);
  return gross.value - m_sums.sampleSum - m_sums.tareSum;
}

// Below 1 d in grams; a value a rounding step short of 1 d is not zero.
bool APP_FormulationAppl_C::IsZeroValue(double value, double factor) const {
  const double d = ADP_SystemParameter_I::GetD(3);
  // With d = 0.01 g the limit is 0.00999999 g: a difference of 0.01 that floating point left at
  // 0.0099999999 still counts as a load, while 0.005 counts as zero. The sign does not matter.
  return std::fabs(value / factor) < d * (1.0 - 1e-6);
}

// Gives 0 when the check is off, 1 when the value reaches the minimum and 2 when it is below. A
// minimum of 20 mg is 20 / 1000 = 0.02 g, so 15 mg (0.015 g) gives 2 and exactly 20 mg gives 1.
// The amount is compared without its sign. Callers that run with every weight pass logWrong as
// false to keep a wrong setting from filling the log.
uint32_t APP_FormulationAppl_C::SmallestNetState(double value, double factor, bool logWrong) const {
  if (!m_minWeightOn) return 0;
  char text[kMinWeightTextWidth + 1] = {};
  std::memcpy(text, m_profile.bytes + kMinWeightText, kMinWeightTextWidth);
  char* end = nullptr;
  double minimum = std::strtod(text, &end);
  if (end == text || !std::isfinite(minimum)) {
    if (logWrong) Log(__LINE__, Utilities::SYS_DEBUG_WARN, "smallest net weight is wrong!");
    // With a minimum of 0 no value can be below it, so a text that is not a number ends in state 1
    // rather than in a refusal.
    minimum = 0;
  }
  uint32_t unit = 0;
  std::memcpy(&unit, m_profile.bytes + kMinWeightUnit, sizeof unit);
  uint32_t platform = 0;
  // When the profile's unit has no platform counterpart, the number is taken as grams.
  double minimumGrams = minimum;
  if (ADP_WeighingParameter_I::ToPlatformUnit(unit, platform))
    minimumGrams = minimum / UnitFactor(static_cast<Utilities::WP_UNIT_tUnit>(platform));
  return std::fabs(value / factor) < minimumGrams ? 2 : 1;
}

// Writes the total in the main unit without converting it, so the value must already be in that
// unit. The text stays empty when the main unit has no platform counterpart.
void APP_FormulationAppl_C::FormatTotal(double value, char (&text)[31]) const {
  std::memset(text, 0, sizeof text);
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(m_mainUnit, platform)) return;
  // A single entry weighed in range 0 switches the decimals of the whole total to those of range
  // 0. With no entries range 1 applies.
  uint16_t range = 1;
  for (const auto& e : m_entries)
    if (e.weight.netRange == 0) range = 0;
  const int32_t decimals = getDpByUnitRngSel(m_mainUnit, range);
  FormatValue(text, value, decimals, static_cast<Utilities::WP_UNIT_tUnit>(platform), "");
}

// All three texts are made under one lock, so they belong to the same moment and gross is the sum
// of the net and tare shown.
void APP_FormulationAppl_C::GetTotalTexts(char (&net)[31], char (&tare)[31], char (&gross)[31]) {
  Entry entry(*this);
  FormatTotal(m_sums.netTotal, net);
  FormatTotal(m_sums.tareTotal, tare);
  FormatTotal(m_sums.netTotal + m_sums.tareTotal, gross);
}

// Turns a stored entry into the form kept in the list. Fresh entries and those read back by Init
// both pass through here, so the list looks the same after a restart.
ADP_FormulationSamples_ST APP_FormulationAppl_C::View(const Stored& s) {
  ADP_FormulationSamples_ST v;
  std::memset(static_cast<void*>(&v), 0, sizeof v);
  v.weight = s.weight;
  v.kind = s.kind;
  v.number = s.number;
  v.fillUpNet = s.kind == APP_FormulationSampleType_E_FillUp ? 1 : 0;
  v.net = s.net;
  v.tare = s.tare;
  // This copy and the text copies below are sized by the stored field, so the view's fields must
  // not be shorter than the stored ones.
  std::memcpy(v.tareText, s.tareText, sizeof s.tareText);
  v.gross = s.gross;
  v.ids = s.ids;
  v.resultState = s.resultState;
  v.clock = s.clock;
  v.levelState = s.levelState;
  v.smallestNetState = s.smallestNetState;
  // In a stored entry containerTare is a flag, set for a net component only; the weight of the
  // container is in tare.
  v.netValid = s.containerTare;
  v.tareValid = s.tarePresent;
  v.grossValid = s.grossPresent;
  v.brevoltState = s.smallestNetState;
  std::memcpy(v.grossText, s.grossText, sizeof s.grossText);
  std::memcpy(v.sampleId, s.sampleId, sizeof s.sampleId);
  std::memcpy(v.displayText, s.displayText, sizeof s.displayText);
  std::memcpy(v.netText, s.netText, sizeof s.netText);
  // 2 and 3: the levelling restriction was on (3 blocking).
  v.levelControl = s.levelHardwareState >= 2 ? 1 : 0;
  return v;
}

// --- life cycle --------------------------------------------------------------------------------

void APP_FormulationAppl_C::WriteRecord(bool stored) {
  // Net total, tare total and the two counts are not stored, because Init adds them up from the
  // entries. S and Ta must be stored: a zero clears them while the entries stay, so they cannot be
  // derived. A failed write is logged and the formulation goes on in memory.
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  Record r{};
  r.stored = stored ? 1 : 0;
  r.entries = static_cast<uint16_t>(m_entries.size());
  r.ids = m_nextIds;
  std::memcpy(r.clocks, m_clocks, sizeof r.clocks);
  r.sampleSum = m_sums.sampleSum;
  r.tareSum = m_sums.tareSum;
  r.profile = m_profile;
  r.containerTare = m_sums.containerTare;
  std::memcpy(r.containerTareText, m_containerTareText, sizeof r.containerTareText);
  std::memcpy(record->bytes, &r, sizeof r);
  if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kRecordId, record.get(), false) != 1)
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "formulation record not written");
}

void APP_FormulationAppl_C::Init(APP_StartMode_E mode) {
  // The base runs before this class takes the lock; everything below then sees the base's settings
  // already loaded.
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  InitIdentificationsData();
  m_entries.clear();
  m_sums = Sums{};
  m_lastWasTare = false;
  std::memset(m_containerTareText, 0, sizeof m_containerTareText);
  std::memset(m_fillUpText, 0, sizeof m_fillUpText);
  auto buffer = std::make_unique<BALTypes>();
  auto r = std::make_unique<Record>();
  const bool read = SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kRecordId, buffer.get()) == 1;
  if (read) std::memcpy(static_cast<void*>(r.get()), buffer->bytes, sizeof *r);
  if (read && r->stored != 0) {
    RestoreIdentificationValues(r->ids);
    std::memcpy(m_clocks, r->clocks, sizeof m_clocks);
    m_sums.sampleSum = r->sampleSum;
    m_sums.tareSum = r->tareSum;
    // The stored count is capped at the most entries a formulation can hold, so a damaged count
    // cannot make the loop read further.
    const uint16_t count = std::min<uint16_t>(r->entries, kMaxComponents + kMaxTares);
    for (uint16_t i = 0; i < count; ++i) {
      // Reading stops at the first entry that fails, which keeps the list without gaps. If entry 3
      // of 5 fails by index, entries 0 to 2 stay and the next one taken is written to index 3. S
      // and Ta keep the values of the record.
      if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kEntriesId, m_current.get(), i, 1) != 1) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "stored entry %d not readable, the formulation keeps %d", static_cast<int>(i),
                                     static_cast<int>(i));
        break;
      }
      m_entries.push_back(View(*m_current));
      const auto& e = m_entries.back();
      if (e.kind == APP_FormulationSampleType_E_Tare) {
        ++m_sums.tares;
        m_sums.tareTotal += e.tare;
      } else {
        ++m_sums.components;
        m_sums.netTotal += EntryNet(e);
      }
    }
    // The container tare and the flag for consecutive tares only have a meaning next to an entry,
    // so they stay cleared when none was read.
    if (!m_entries.empty()) {
      m_sums.containerTare = r->containerTare;
      std::memcpy(m_containerTareText, r->containerTareText, sizeof m_containerTareText);
      // The stored text is not trusted to end within its field.
      m_containerTareText[sizeof m_containerTareText - 1] = '\0';
      m_lastWasTare = m_entries.back().kind == APP_FormulationSampleType_E_Tare;
    }
    // The formulation continues with the weighing profile it was recorded with, even if another
    // one has been selected since.
    ActiveStoredWeighingOption(r->profile);
    // A stored formulation does not continue by itself; the operator resumes it, whatever state it
    // was in when it was interrupted.
    m_state = APP_FormulationState_E_Paused;
  } else {
    m_state = APP_FormulationState_E_Idle;
  }
  NotifierAppStateChanged();
}

// Starts only from idle and with levelling not failed; in other cases it changes nothing and
// returns false.
bool APP_FormulationAppl_C::On_Start() {
  if (CheckLevelingState() == APP_LevelingStatus_Fail || m_state != APP_FormulationState_E_Idle) return false;
  m_sums = Sums{};
  m_entries.clear();
  m_lastWasTare = false;
  m_reference = 0;
  std::memset(m_containerTareText, 0, sizeof m_containerTareText);
  std::memset(m_fillUpText, 0, sizeof m_fillUpText);
  // The clocks stay empty until the first component is collected, which sets all of them to the
  // same time.
  for (auto& c : m_clocks) c = Utilities::SYS_Clock_ST{};
  // A two-way call to the module: it waits for the RPC thread, so never under the lock.
  Defer(ClearModuleTare);
  SetState(APP_FormulationState_E_Ready);
  // Written even though there are no entries yet, so a power cut right after the start brings back
  // an open, paused formulation.
  WriteRecord(true);
  return true;
}

void APP_FormulationAppl_C::On_Pause() {
  WriteRecord(true);
  SetState(APP_FormulationState_E_Paused);
}

// False means that no component can be added. A formulation that already holds the maximum goes to
// the full state instead of ready.
bool APP_FormulationAppl_C::On_ResumeSample() {
  if (m_state != APP_FormulationState_E_Paused) return false;
  if (m_sums.components >= kMaxComponents) {
    SetState(APP_FormulationState_E_Full);
    Event(kEventFull);
    return false;
  }
  m_reference = 0;
  SetState(APP_FormulationState_E_Ready);
  // Full tares do not hold up the resume, since components can still be taken; the operator is
  // only told.
  if (m_sums.tares > kMaxTares - 1) Event(kEventTaresFull);
  return true;
}

void APP_FormulationAppl_C::On_FinishSeries() {
  m_sums = Sums{};
  m_entries.clear();
  m_lastWasTare = false;
  m_reference = 0;
  std::memset(m_containerTareText, 0, sizeof m_containerTareText);
  std::memset(m_fillUpText, 0, sizeof m_fillUpText);
  for (auto& c : m_clocks) c = Utilities::SYS_Clock_ST{};
  // The open flag is cleared before the entries are erased. A power cut between the two leaves
  // entries that no record counts, and Init then starts idle.
  WriteRecord(false);
  if (PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(kPartition) != PlatformCore::NVMEM_OK)
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "formulation entries not erased");
  InitIdentificationsData();
  m_state = APP_FormulationState_E_Idle;
  Defer(ClearModuleTare);
  NotifierAppStateChanged();
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  // Back to the profile selected in the settings, because the one kept with the formulation may
  // have been active until now.
  if (HasGeneralSetting()) ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
}

void APP_FormulationAppl_C::HandleScheduleDue() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (m_state == APP_FormulationState_E_Idle || m_state == APP_FormulationState_E_Paused) return;
  if (m_state == APP_FormulationState_E_Procedure) {
    // The earlier state is restored before the cancel goes out. When the procedure's end arrives,
    // the state is no longer Procedure and On_BalanceProcedureFinish leaves the formulation alone.
    m_state = m_savedState;
    // The procedure's end may wait for its own thread: after the lock is released.
    Defer([] { SYS_BalanceProcedureMngr_C::Instance()->DoCancel(); });
    if (m_state == APP_FormulationState_E_Idle) {
      NotifierAppStateChanged();
      return;
    }
  }
  // A capture that still waits for stability is dropped by this: its end finds the paused state
  // and is ignored.
  On_Pause();
}

// --- events ---------------------------------------------------------------------------------------

void APP_FormulationAppl_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  // The same four states in which On_BalanceProcedureStart accepts a tare or zero. The two lists
  // have to agree, or a procedure would run without its result being taken.
  const auto procedureAllowed = [this] {
    return m_state == APP_FormulationState_E_Idle || m_state == APP_FormulationState_E_Ready ||
           m_state == APP_FormulationState_E_Paused || m_state == APP_FormulationState_E_Full;
  };
  switch (static_cast<uint32_t>(event)) {
    case 2:
      if (m_state == APP_FormulationState_E_Capturing || m_state == APP_FormulationState_E_FillUpCapturing ||
          m_state == APP_FormulationState_E_Procedure) {
        // Only the cancel is sent; the state changes when the procedure reports its end. It is
        // deferred because that end needs the lock held here.
        Defer([] { SYS_BalanceProcedureMngr_C::Instance()->DoCancel(); });
      } else {
        // A component waiting at the prompt is given up without further work, since the sums
        // change only in oneSampleFinish. Ready is the target when a component exists or a fill-up
        // was open, otherwise idle.
        const bool ready = m_sums.components > 0 || m_state == APP_FormulationState_E_FillUpEmpty ||
                           m_state == APP_FormulationState_E_FillUpLoaded;
        SetState(ready ? APP_FormulationState_E_Ready : APP_FormulationState_E_Idle);
      }
      break;
    case 5:
      DeleteLastSample();
      break;
    case 6:
      if (m_state == APP_FormulationState_E_Ready) On_FillUp();
      break;
    case 9:
      break;
    case 13:
      (void)On_Start();
      break;
    case 14:
    case 27:
      if (m_state == APP_FormulationState_E_FillUpLoaded) On_ConfirmFillUp();
      break;
    case 23:
      // Checked before the tare starts, so that the pan is not tared without room for the entry.
      if (m_sums.tares >= kMaxTares) {
        Event(kEventTaresFull);
      } else if (procedureAllowed()) {
        (void)procedures->ExecuteTareProcess(this, true);
      }
      break;
    case 24:
      if (procedureAllowed()) (void)procedures->ExecuteZeroProcess(this, true);
      break;
    case 32:
      if (m_state == APP_FormulationState_E_Ready) On_AddSample();
      break;
    case 33:
      // Byte 2 of the publishing settings asks for the result, as for every application.
      if (BalanceInterface::IMP_SettingAccess_C::Instance()->isMultiWeighingPublishEnable() &&
          UserByte(kPublishSettings, 2) != 0)
        Defer([this] { PrintResults(); });
      break;
    case 34:
    case 43:
      On_FinishSeries();
      break;
    case 35:
      On_Pause();
      break;
    case 36:
      (void)On_ResumeSample();
      break;
    case 37:
      SetState(APP_FormulationState_E_Ready);
      break;
    // One key for the next sensible step: start from idle, add from ready, resume from paused,
    // confirm a loaded fill-up. In other states it does nothing. It is ignored when levelling has
    // failed, with a weight status from 1 to 4, outside the work screen or under a popup.
    case 41: {
      const auto last = LastWeight();
      auto* store = UTL_DataOwner_C::Instance();
      if (CheckLevelingState() == APP_LevelingStatus_Fail || (last.status >= 1 && last.status <= 4) ||
          !store->IsInWorkScreen() || store->IsPopupScreenShow())
        break;
      if (m_state == APP_FormulationState_E_Idle) {
        (void)On_Start();
      } else if (m_state == APP_FormulationState_E_Ready) {
        On_AddSample();
      } else if (m_state == APP_FormulationState_E_Paused) {
        (void)On_ResumeSample();
      } else if (m_state == APP_FormulationState_E_FillUpLoaded) {
        On_ConfirmFillUp();
      }
      break;
    }
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

// --- taking components ------------------------------------------------------------------------------

void APP_FormulationAppl_C::Capture(State waitState) {
  // The capture event is matched by an end event on each way out: here when the wait cannot start,
  // in onSamplingCollect after the weight was judged, or when the wait ends without a stable
  // weight.
  Event(kEventCapture);
  if (CaptureMode() != 0) {
    // Has to be set before the collection, which tells a fill-up from an ordinary component by
    // this state alone. It is not reported.
    m_state = waitState;  // the capture's own state while the weight is taken at once
    onSamplingCollect(LastWeight());
    return;
  }
  if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) {
    SetState(waitState);
  } else {
    // The state has not changed yet, so there is nothing to restore.
    Event(kEventCaptureEnd);
  }
}

void APP_FormulationAppl_C::On_AddSample() {
  if (CheckLevelingState() == APP_LevelingStatus_Fail) return;
  if (m_sums.components >= kMaxComponents) {
    SetState(APP_FormulationState_E_Full);
    Event(kEventFull);
    return;
  }
  Capture(APP_FormulationState_E_Capturing);
}

// Opens the fill-up with the amount lying on the pan beyond S and Ta. With G = 150, S = 100 and Ta
// = 50 it is 0 and the fill-up opens empty; with G = 162 it is 12 and can be confirmed.
void APP_FormulationAppl_C::On_FillUp() {
  double factor = 1;
  const double value = FillUpValue(LastWeight(), factor);
  const auto gross = Active(LastWeight(), 2);
  FormatValue(m_fillUpText, value, gross.decimalPlaces, gross.unit, "");
  m_fillUpSmallestNet = SmallestNetState(value, factor);
  SetState(IsZeroValue(value, factor) ? APP_FormulationState_E_FillUpEmpty : APP_FormulationState_E_FillUpLoaded);
}

void APP_FormulationAppl_C::On_ConfirmFillUp() { Capture(APP_FormulationState_E_FillUpCapturing); }

// Reached at once from Capture or later from the end of the stability wait. A refused weight
// returns to the state the capture came from, with sums and entries unchanged.
void APP_FormulationAppl_C::onSamplingCollect(const Utilities::WP_WEIGHT_tWeight& weight) {
  const bool fillUp = m_state == APP_FormulationState_E_FillUpCapturing;
  const State back = fillUp ? APP_FormulationState_E_FillUpLoaded : APP_FormulationState_E_Ready;
  // A record that fails its own check or holds no weight is never recorded as a component.
  if (!IsTakeableWeight(weight)) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "component refused, weight record check failed");
    Event(kEventCaptureEnd);
    SetState(back);
    return;
  }
  double factor = 1;
  // Judged again with the weight actually captured, because the load may have been removed since
  // the operator confirmed. Only a fill-up is refused for being zero.
  if (fillUp && IsZeroValue(FillUpValue(weight, factor), factor)) {
    Event(kEventCaptureEnd);
    SetState(APP_FormulationState_E_FillUpEmpty);
    return;
  }
  // Also true again after the only component was deleted, so the task times then follow the new
  // first component.
  if (m_sums.components == 0) {
    const auto now = Now();
    for (auto& c : m_clocks) c = now;
  }
  saveSampleResult(weight, fillUp ? APP_FormulationSampleType_E_FillUp : APP_FormulationSampleType_E_Gross);
  // The sums have not been touched yet, so the component is dropped by going back to ready;
  // m_current is overwritten by the next capture.
  if (isApproveUnder20D(weight.grossWeight)) {
    Event(kEventCaptureEnd);
    Event(kEventUnder20d);
    SetState(APP_FormulationState_E_Ready);
    return;
  }
  m_reference = Active(weight, 1).value;
  // The finished weighing waits in m_current while the operator answers. setPromptInfo completes
  // it, and until then it is neither counted nor stored.
  if (checkIsNeedPrompt(m_sums.components)) {
    SetState(APP_FormulationState_E_Prompt);
    Event(kEventCaptureEnd);
    return;
  }
  m_publishIds = m_nextIds;
  FinishComponent();
  Event(kEventCaptureEnd);
}

// Fills m_current from the weight but leaves all sums alone. With G = 180, S = 100, Ta = 50 and a
// container of 50 the component is 30, stored as net 30, tare 50 and gross 80. Without a container
// tare the 30 is stored as gross.
void APP_FormulationAppl_C::saveSampleResult(const Utilities::WP_WEIGHT_tWeight& weight, Kind kind) {
  Stored& s = *m_current;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.weight = weight;
  s.ids = m_nextIds;
  const auto gross = Active(weight, 2);
  const double factor = UnitFactor(gross.unit);
  const double c = gross.value - m_sums.sampleSum - m_sums.tareSum;
  // Marks a value taken without waiting for stability.
  const char* unstable = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight) ? "" : "D ";
  char text[31] = {};
  FormatValue(text, c, gross.decimalPlaces, gross.unit, unstable);
  // A fill-up keeps its kind even when a container tare exists, so its value is stored as gross.
  // Other components become net or gross by the container tare, whichever of the two the caller
  // passed.
  if (kind != APP_FormulationSampleType_E_FillUp)
    kind = m_sums.containerTare == 0 ? APP_FormulationSampleType_E_Gross : APP_FormulationSampleType_E_Net;
  s.kind = kind;
  s.grossPresent = 1;
  if (kind == APP_FormulationSampleType_E_Net) {
    s.containerTare = 1;
    s.net = c;
    std::memcpy(s.netText, text, sizeof s.netText);
    s.tarePresent = 1;
    s.tare = m_sums.containerTare;
    std::memcpy(s.tareText, m_containerTareText, sizeof s.tareText);
    s.gross = c + m_sums.containerTare;
    FormatValue(s.grossText, s.gross, gross.decimalPlaces, gross.unit, unstable);
  } else {
    s.gross = c;
    std::memcpy(s.grossText, text, sizeof s.grossText);
  }
  s.clock = Now();
  s.levelState = static_cast<int32_t>(CheckLevelingState());
  s.levelHardwareState = static_cast<uint8_t>(CheckLevelingHardwareErrorState());
  s.smallestNetState = static_cast<int32_t>(SmallestNetState(c, factor));
  // Done before the result state is worked out, since that is derived from this status.
  if (s.smallestNetState == 2) s.weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(kBelowMinimum);
  s.resultState = static_cast<int32_t>(getWeighingResultState(s.weight));
}

// The one place where an entry becomes part of the formulation, for components, fill-ups and tares
// alike. Numbers count from 1 separately for components and tares, so a tare between two
// components does not change the second one's number 2.
void APP_FormulationAppl_C::oneSampleFinish() {
  Stored& s = *m_current;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "oneSampleFinish type = %d",
                               static_cast<int>(s.kind));
  const bool tare = s.kind == APP_FormulationSampleType_E_Tare;
  if (tare) {
    m_sums.tareSum += s.tare;
    m_sums.tareTotal += s.tare;
    ++m_sums.tares;
    s.number = m_sums.tares;
  } else {
    const double value = s.kind == APP_FormulationSampleType_E_Net ? s.net : s.gross;
    m_sums.netTotal += value;
    m_sums.sampleSum += value;
    ++m_sums.components;
    s.number = m_sums.components;
  }
  m_lastWasTare = tare;
  // Taken again because a prompt may have changed the identifications since the weight was
  // captured.
  s.ids = m_nextIds;
  if (!setCurrentDefaultSample(s.sampleId)) s.sampleId[0] = '\0';
  const char* display = tare ? s.tareText : s.kind == APP_FormulationSampleType_E_Net ? s.netText : s.grossText;
  std::memcpy(s.displayText, display, sizeof s.displayText);
  // The counts already include this entry: after two components and one tare the index is 2. After
  // a deletion the same index comes up again and the old entry is overwritten.
  const int index = static_cast<int>(m_sums.components) + m_sums.tares - 1;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "backupOneResult index = %d", index);
  // The entry goes to storage before the record that counts it. A power cut in between leaves one
  // uncounted entry, which the next one overwrites; the other order would count an entry that does
  // not exist.
  if (SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kEntriesId, &s, static_cast<uint16_t>(index), 1, sizeof s,
                                                        false) != 1)
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "formulation entry not written");
  m_entries.push_back(View(s));
  // The running ID and the prompt answers belong to components, so a tare does not use them up.
  if (!tare) {
    AutoIncreaseId();
    resetInputPromptValue();
  }
  WriteRecord(true);
}

// Commits before publishing, because the commit fills in the number and sample ID. Reaching the
// maximum closes the formulation for further components right away, not at the next attempt.
void APP_FormulationAppl_C::FinishComponent() {
  oneSampleFinish();
  PublishComponent();
  std::memset(m_fillUpText, 0, sizeof m_fillUpText);
  if (m_sums.components >= kMaxComponents) {
    SetState(APP_FormulationState_E_Full);
    Event(kEventFull);
    return;
  }
  SetState(APP_FormulationState_E_Ready);
}

void APP_FormulationAppl_C::PublishComponent() {
  const Stored& s = *m_current;
  Utilities::WP_WEIGHT_tWeight weight = s.weight;
  const auto gross = Active(weight, 2);
  // Has to be checked before the net weight is replaced. Only a copy whose seal was good is sealed
  // again, so a record that failed its check does not become valid here.
  const bool sealed = Utilities::WP_WEIGHT_VerifySeal(weight);
  // The component's own value, in grams.
  weight.netWeight = (s.kind == APP_FormulationSampleType_E_Net ? s.net : s.gross) / UnitFactor(gross.unit);
  if (sealed) Utilities::WP_WEIGHT_Seal(weight);
  PublishOneSample(weight, PUB_TYPE_FORMULATION_COMPONENT, m_clocks, s.clock);
}

void APP_FormulationAppl_C::setPromptInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setPromptInfo(data);
  // Outside the prompt the new values are only stored by the base and reported; there is no
  // component waiting to be finished.
  if (m_state != APP_FormulationState_E_Prompt) {
    NotifierAppStateChanged();
    return;
  }
  m_current->ids = m_nextIds;
  m_publishIds = m_nextIds;
  FinishComponent();
}

void APP_FormulationAppl_C::setIdentificationsInfo(APP_AppIdentificationsData_ST& data) {
  Entry entry(*this);
  APP_UserApplBase_C::setIdentificationsInfo(data);
  NotifierAppStateChanged();
}

// Removes the last entry if it is a component; a tare cannot be removed and so also protects the
// components before it. The amount leaves S and shows up again as the one being weighed: with G =
// 180, Ta = 50 and S = 130 nothing is open, and after deleting 30 the display gives 180 - 100 - 50
// = 30.
void APP_FormulationAppl_C::DeleteLastSample() {
  Entry entry(*this);
  if (m_entries.empty() || m_entries.back().kind == APP_FormulationSampleType_E_Tare) return;
  const double value = EntryNet(m_entries.back());
  m_entries.pop_back();
  --m_sums.components;
  m_sums.netTotal -= value;
  m_sums.sampleSum -= value;
  m_reference = 0;
  m_lastWasTare = !m_entries.empty() && m_entries.back().kind == APP_FormulationSampleType_E_Tare;
  // The stored entry itself is left in place; the lower count in the record is what removes it.
  WriteRecord(true);
  if (m_state == APP_FormulationState_E_Full && m_sums.components < kMaxComponents)
    m_state = APP_FormulationState_E_Ready;
  NotifierAppStateChanged();
}

void APP_FormulationAppl_C::PrintResults() {
  auto record = std::make_unique<PUB_FormatUnion>();
  std::shared_ptr<std::vector<ADP_FormulationSamples_ST>> copy;
  {
    Entry entry(*this);
    if (!HasGeneralSetting()) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                   "PrintResults");
      return;
    }
    // The channels format later on their threads: a copy of the list travels along.
    copy = std::make_shared<std::vector<ADP_FormulationSamples_ST>>(m_entries);
    auto& r = record->formulationResult;
    // This count holds the tares, while componentCount is the length of the whole list, tares
    // included, and therefore the bound for reading components.
    r.resultCount = m_sums.tares;
    r.componentCount = static_cast<uint16_t>(copy->size());
    r.components = copy->empty() ? nullptr : copy->data();
    for (int i = 0; i < 3; ++i) {
      const auto& task = m_storedIds.entries[i];
      auto& item = r.series.entries[i];
      // Only active task identifications of type 0 are printed; the others leave their item empty
      // at its position.
      if (task.active == 0 || task.type != 0) continue;
      item.present = 1;
      Put(item.description, task.label);
      if (task.timeStampDefault != 0) {
        Put(item.value, FormatTimeStamp(m_clocks[i]).c_str());
      } else {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "publish value = %s",
                                     m_nextIds.entries[i].value);
        Put(item.value, m_nextIds.entries[i].value);
      }
    }
    char net[31];
    char tare[31];
    char gross[31];
    FormatTotal(m_sums.netTotal, net);
    FormatTotal(m_sums.tareTotal, tare);
    FormatTotal(m_sums.netTotal + m_sums.tareTotal, gross);
    Put(r.netTotal, net);
    Put(r.tareTotal, tare);
    Put(r.grossTotal, gross);
    r.totalTare = m_sums.tareTotal;
  }
  // Runs after the lock is released. The record holds a bare pointer into the list, so the list is
  // handed over with it to stay alive until the channels are done.
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_FORMULATION_RESULT, *record, copy);
}

// --- weights ------------------------------------------------------------------------------------------

void APP_FormulationAppl_C::RefreshFillUp(const Utilities::WP_WEIGHT_tWeight& weight) {
  double factor = 1;
  const double value = FillUpValue(weight, factor);
  const auto gross = Active(weight, 2);
  FormatValue(m_fillUpText, value, gross.decimalPlaces, gross.unit, "");
  // Runs with every weight, hence without the log entry for a wrong minimum.
  m_fillUpSmallestNet = SmallestNetState(value, factor, false);
}

void APP_FormulationAppl_C::HandleWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  double factor = 1;
  switch (m_state) {
    case APP_FormulationState_E_FillUpEmpty:
      // An empty fill-up stays quiet until the weight differs from the reference, which saves a
      // report for every unchanged weight. A loaded one is refreshed and reported each time.
      if (!UTL_Weight_C::HandleWeightChanged(weight, m_reference)) break;
      RefreshFillUp(weight);
      if (!IsZeroValue(FillUpValue(weight, factor), factor)) {
        SetState(APP_FormulationState_E_FillUpLoaded);
      } else {
        NotifierAppStateChanged();
      }
      break;
    case APP_FormulationState_E_FillUpLoaded:
      RefreshFillUp(weight);
      // Taking the load off again leads back to the empty state, where confirming has no effect.
      if (IsZeroValue(FillUpValue(weight, factor), factor)) {
        SetState(APP_FormulationState_E_FillUpEmpty);
      } else {
        NotifierAppStateChanged();
      }
      break;
    default:
      break;
  }
}

void APP_FormulationAppl_C::WeightPath(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // The text follows the load while the fill-up waits for stability, even for weights that
  // isCanProcessWeightUpdate would hold back. HandleWeight does nothing in this state, so no
  // weight is handled twice.
  if (m_state == APP_FormulationState_E_FillUpCapturing) {
    RefreshFillUp(weight);
    NotifierAppStateChanged();
  }
  if (isCanProcessWeightUpdate(weight)) HandleWeight(weight);
}

void APP_FormulationAppl_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  WeightPath(weight);
  // Called after WeightPath has given up the lock, not from inside it.
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_FormulationAppl_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  WeightPath(weight);
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

// The component being weighed (G - S - Ta), or the running total (G + N - S - Ta) while
// filling up, goes through the base's builder, which seals the record; a weight that
// failed its own check stays unsealed and so gives an invalid record.
void APP_FormulationAppl_C::UpdateWeightInfo(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (m_state == APP_FormulationState_E_Idle || m_state == APP_FormulationState_E_Paused) {
    APP_UserApplBase_C::UpdateWeightInfo(weight);
    return;
  }
  const bool sealed = Utilities::WP_WEIGHT_VerifySeal(weight);
  Utilities::WP_WEIGHT_tWeight shown = weight;
  double factor = 1;
  // With G = 180, S = 100, Ta = 50 and N = 100 the component shown is 30 and the fill-up shows
  // 130. After a zero S is 0 but N stays 100, so 20 on the pan shows as 120. The range test below
  // relies on the fill-up states having consecutive values.
  double value = FillUpValue(weight, factor);
  if (m_state >= APP_FormulationState_E_FillUpEmpty && m_state <= APP_FormulationState_E_FillUpCapturing)
    value += m_sums.netTotal;
  // Weight records hold grams, while the sums are in the active unit.
  shown.netWeight = value / factor;
  shown.tareWeight = m_sums.tareSum / factor;
  shown.tareMode = m_sums.tareSum != 0 ? 1 : 0;
  // The smallest net weight judges the value shown, not the module's net: below it 6, and
  // the module's own 6 becomes 5 when the value shown is above it. Every other status
  // (outside the range, say) stays the module's.
  if (m_minWeightOn) {
    if (SmallestNetState(value, factor, false) == 2) {
      shown.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(kBelowMinimum);
    } else if (shown.status == kBelowMinimum) {
      shown.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(kAfterBelowMinimum);
    }
  }
  if (sealed) {
    Utilities::WP_WEIGHT_Seal(shown);
  } else {
    shown.checksum = 0;
  }
  APP_UserApplBase_C::UpdateWeightInfo(shown);
}

// --- procedures -----------------------------------------------------------------------------------------

void APP_FormulationAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  // The wait for stability is left out on purpose: it belongs to a capture, which sets its own
  // state.
  if (HaveBeenDestructed() || (type != kTare && type != kZero)) return;
  if (m_state == APP_FormulationState_E_Idle || m_state == APP_FormulationState_E_Ready ||
      m_state == APP_FormulationState_E_Paused || m_state == APP_FormulationState_E_Full) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "On_BalanceProcedureStart,procedureType = %d", static_cast<int>(type));
    // Kept for the return after the procedure, and it also decides later whether the tare or zero
    // is taken into the sums.
    m_savedState = m_state;
    SetState(APP_FormulationState_E_Procedure);
    return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "On_BalanceProcedureStart,m_appState == %d",
                               static_cast<int>(m_state));
}

void APP_FormulationAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  On_BalanceProcedureStart(type);
}

void APP_FormulationAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                               SYS_BalanceProcedureState_E) {
  // Only brings the state back, whatever the outcome was. Sums and entries are changed in
  // On_BalanceProcedureFinish alone.
  Entry entry(*this);
  if ((type == kTare || type == kZero) && m_state == APP_FormulationState_E_Procedure) SetState(m_savedState);
}

// S, Ta, C, the reference and the tare flag after a zero; the record follows so that
// a power cut does not bring the old sums back.
void APP_FormulationAppl_C::ClearSinceZero() {
  // N, the tare total, the counts and the entries stay, so the formulation continues on the
  // emptied pan. Only what is compared with the gross weight starts again from 0.
  m_sums.sampleSum = 0;
  m_sums.tareSum = 0;
  m_sums.containerTare = 0;
  std::memset(m_containerTareText, 0, sizeof m_containerTareText);
  m_reference = 0;
  m_lastWasTare = false;
  // From idle there is no open formulation, and writing would mark one as stored.
  if (m_savedState != APP_FormulationState_E_Idle) WriteRecord(true);
}

void APP_FormulationAppl_C::OnTareDone() {
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "SYS_BalanceProcedureState_E_Ok == status");
  const auto stable = LastStable();
  if (!VerifyWeightValueChecksum(stable)) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "tare refused, weight record check failed");
    return;
  }
  const auto gross = Active(stable, 2);
  const double factor = UnitFactor(gross.unit);
  const double g = gross.value;
  // No tare in the module and nothing on the pan means the procedure ended as a zero, so it is
  // handled like one and no tare entry is made.
  if (!HasTare(stable) && IsZeroValue(g, factor)) {
    ClearSinceZero();
    return;
  }
  // Only the part added since the last entry is new tare. A container of 50 gives 50; after a
  // component of 100, a second container of 20 makes G = 170 and the tare 170 - 100 - 50 = 20.
  const double t = g - m_sums.sampleSum - m_sums.tareSum;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "rndTareWgt.value = %f", g);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_NewSampleSum = %f", m_sums.sampleSum);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_NewTareSum = %f", m_sums.tareSum);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "tareValue = %f", t);
  // Nothing was added since the last entry, so a repeated tare leaves no entry of zero.
  if (IsZeroValue(t, factor)) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "isWeightZero(tareValue)");
    return;
  }
  // The stored tares end at 999, whichever way the tare came.
  if (m_sums.tares >= kMaxTares) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "tare not recorded, the tares are full");
    return;
  }
  Stored& s = *m_current;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.weight = stable;
  s.kind = APP_FormulationSampleType_E_Tare;
  s.ids = m_nextIds;
  s.tarePresent = 1;
  s.tare = t;
  FormatValue(s.tareText, t, gross.decimalPlaces, gross.unit, "");
  s.clock = Now();
  s.levelState = static_cast<int32_t>(CheckLevelingState());
  s.levelHardwareState = static_cast<uint8_t>(CheckLevelingHardwareErrorState());
  s.resultState = static_cast<int32_t>(getWeighingResultState(stable));
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "m_lastAppState = %d",
                               static_cast<int>(m_savedState));
  // Tares that follow each other directly form one container: 50 and then 5 give 55. After a
  // component a new container begins, so a tare of 20 replaces the 55. The flag must be read here,
  // before oneSampleFinish sets it for this tare.
  m_sums.containerTare = m_lastWasTare ? m_sums.containerTare + t : t;
  FormatValue(m_containerTareText, m_sums.containerTare, gross.decimalPlaces, gross.unit, "");
  oneSampleFinish();
}

void APP_FormulationAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                      SYS_BalanceProcedureState_E status) {
  APP_UserApplBase_C::On_BalanceProcedureFinish(type, status);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  const bool done = status == SYS_PROCEDURE_STATE_DONE;
  if (type == kWaitStable) {
    // The formulation may have been paused while the wait was running; its weight is then not
    // taken.
    if (m_state != APP_FormulationState_E_Capturing && m_state != APP_FormulationState_E_FillUpCapturing) return;
    if (done) {
      onSamplingCollect(LastStable());
      return;
    }
    Event(kEventCaptureEnd);
    SetState(m_state == APP_FormulationState_E_Capturing ? APP_FormulationState_E_Ready
                                                         : APP_FormulationState_E_FillUpLoaded);
    return;
  }
  // Ends of procedures that were not accepted at their start, or that HandleScheduleDue has
  // already cancelled, stop here.
  if (m_state != APP_FormulationState_E_Procedure) return;
  if (type == kTare) {
    // In idle and paused the tare is left to the base and gets no entry, since no formulation is
    // being weighed.
    if (m_savedState == APP_FormulationState_E_Idle || m_savedState == APP_FormulationState_E_Paused) {
      SetState(m_savedState);
      return;
    }
    if (done) OnTareDone();
    // Also sent right after the last tare that fitted, so the operator learns of the limit before
    // trying again.
    if (m_sums.tares >= kMaxTares) Event(kEventTaresFull);
    SetState(m_savedState);
    return;
  }
  if (type == kZero) {
    // A zero while paused leaves S and Ta as they are. From idle they are cleared in memory only.
    if (done && m_savedState != APP_FormulationState_E_Paused) ClearSinceZero();
    SetState(m_savedState);
  }
}

// --- settings changes -------------------------------------------------------------------------------------

void APP_FormulationAppl_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == kSettings) {
    // An open formulation keeps its settings. Once it is finished, On_FinishSeries activates the
    // selected profile.
    if (m_state != APP_FormulationState_E_Idle) return;
    AppContextualDataUpdated();
    ActiveWeighingOption();
    NotifierAppStateChanged();
    return;
  }
  if (id == kReports) {
    AppReportsDataUpdated();
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    return;
  }
  if (id == kIdentifications) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "USER_PARAM_FORMULATION_ID_DATA changed");
    ReloadIdentifications(kIdentifications);
    NotifierAppStateChanged();
    return;
  }
  APP_UserApplBase_C::On_NVDataChange(id);
}

void APP_FormulationAppl_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  if (HaveBeenDestructed() || id != kProfiles || !HasGeneralSetting()) return;
  // The paused formulation keeps its stored copy of the profile, so editing the selected profile
  // does not reach it.
  if (m_state == APP_FormulationState_E_Paused && index == SettingByte(kProfileIndex)) return;
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
}

void APP_FormulationAppl_C::ActiveWeighingOption() {
  Entry entry(*this);
  APP_UserApplBase_C::ActiveWeighingOption();
  // The base has just activated the selected profile. For an open formulation the profile from its
  // record is put over it, so all its components are judged by the same limits.
  if (m_state == APP_FormulationState_E_Idle) return;
  auto buffer = std::make_unique<BALTypes>();
  // The first byte belongs to the open flag; a record that is closed or cannot be read leaves the
  // selected profile active.
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kRecordId, buffer.get()) != 1 || buffer->bytes[0] == 0) return;
  CFG_Tolerance_Profile_ST profile{};
  std::memcpy(profile.bytes, buffer->bytes + offsetof(Record, profile), sizeof profile.bytes);
  ActiveStoredWeighingOption(profile);
}

}  // namespace BalanceBusiness
