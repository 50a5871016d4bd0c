/*
 * Runs an adjustment with an external weight as a state machine driven by weight readings, a timer
 * and the procedure manager's reports. A start checks the weight status, the level and the weight
 * to be used, then waits for unloading or goes to ready; the next usable reading asks the
 * procedure manager for the calibration. The reported end is rated against a limit, or turned into
 * a cancel, and the result is then published, stored in the history and told to the host that
 * asked. Starts by host command take their weight from the host's record and send replies, while
 * other starts take it from the settings. Methods open an Entry on the object, and work that must
 * not run under its lock is handed to Defer.
 */
#include "balance/applications/adjustments/APP_ExternalAdjustment.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/adjustments/APP_AdjustmentPublish.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/applications/applicationbase/APP_TimerPool.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "common/UTL_Math.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/adjustments/APP_ExternalAdjustment";
constexpr uint16_t kSettingsItem = 61117;
constexpr uint16_t kReportSettings = 61612;
constexpr uint16_t kPublishSettings = 60240;
constexpr uint16_t kSwitchOnTime = 40007;
// Position in the settings of the index of the chosen test weight. An index of
// APP_TestWeightView::kCount or more selects no entry.
constexpr size_t kSelectedWeight = 152;
constexpr uint32_t kEventTestWeightDue = 110;
constexpr uint32_t kEventPassed = 120;
constexpr uint32_t kEventFailed = 119;
constexpr uint32_t kOperatingStateZero = 2;
constexpr uint32_t kOperatingStateTare = 3;
constexpr uint32_t kOperatingStateAdjustment = 4;
constexpr uint32_t kMethodExternal = 2;
// On_Cancel turns these reasons into a result. The same reason can give another result during the
// unload wait than after it.
constexpr uint32_t kCancelUnloadTimeout = 4;
constexpr uint32_t kCancelNotLevel = 6;
constexpr uint32_t kCancelOther = 7;
// The weighing range (339: decimal places, lower and upper limit as floats) and the
// external-weight range (324: its lower and upper limit in grams).
constexpr ADP_Record::Field kPreloadCapacity{339, 8};
constexpr ADP_Record::Field kExternalRangeLower{324, 0};
constexpr ADP_Record::Field kExternalRangeUpper{324, 4};
// In seconds; StartUnloadTimer multiplies it by 1000.
constexpr ADP_Record::Field kUnloadWaitingTime{955, 0};
// In tenths of a percent: a stored 25 is a limit of 2.5 %.
constexpr ADP_Record::Field kCreationLimit{956, 0};

// What sendReply has to tell the host. kDone ends in A, kStarted in B, kNotDoneE in E with a
// digit, and kNotDone reaches the default branch, which gives I.
enum Reply : uint32_t { kDone = 1, kStarted = 2, kWeightRequest = 3, kNotDoneE = 4, kNotDone = 7 };

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

void RaiseEvent(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(event));
}

// Clears the field first, so that a short text such as --- leaves nothing of a longer earlier one
// behind it; the result is later copied byte by byte into the history. Text that is too long is
// cut: a 31-byte field keeps 30 characters.
template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// These two command words get the longer replies: B 1 at the start, E 0 or E 1 on failure, and
// three weights on success.
bool TwoWayWord(const std::string& word) { return word == "XD7" || word == "XD8"; }

// Adding 0.0 turns a negative zero into a plain zero, so it prints without a minus sign. Only an
// exact zero is helped by this, which is why the deviation is rounded before it gets here.
std::string Fixed(double value, uint32_t decimals) {
  char text[48] = {};
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value + 0.0);
  return text;
}

// A unit that cannot be mapped, or has no text, gives an empty string and never null, so callers
// can append the result to a std::string directly.
const char* UnitText(uint32_t business) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(business, platform)) return "";
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(static_cast<Utilities::WP_UNIT_tUnit>(platform));
  return text != nullptr ? text : "";
}
}  // namespace

// Takes the timer and registers for procedure states for the object's whole life. m_registered
// remembers whether the registration has to be taken back, and is cleared by Release so that the
// destructor does not do it again.
APP_ExternalAdjustment_C::APP_ExternalAdjustment_C() : m_result(std::make_unique<ADP_ExternalAdjustmentResult_ST>()) {
  *m_result = ADP_ExternalAdjustmentResult_ST{};
  // Failed is the standing verdict until a run proves otherwise; On_Start and PrepareFromSettings
  // set it again for the same reason.
  m_result->result = APP_ADJUSTMENT_FAILED;
  m_unloadTimer = APP_TimerPool_C::Instance().Acquire(this);
  m_registered = BalanceInterface::IMP_SystemStateNotifier_C::Instance()->SetBalanceProcedureStateObserver(this);
}

APP_ExternalAdjustment_C::~APP_ExternalAdjustment_C() {
  // An owner other than the manager may skip Release: never leave the registration behind.
  if (m_registered)
    (void)BalanceInterface::IMP_SystemStateNotifier_C::Instance()->ClearBalanceProcedureStateObserver(this);
  ReturnUnloadTimer();
}

void APP_ExternalAdjustment_C::Release() {
  // The next procedure's state change must not reach a replaced object. Removing
  // waits for a notification under way, which takes this lock: unlocked.
  if (std::exchange(m_registered, false))
    (void)BalanceInterface::IMP_SystemStateNotifier_C::Instance()->ClearBalanceProcedureStateObserver(this);
  ReturnUnloadTimer();
  APP_UserApplBase_C::Release();
}

// Sets m_released and takes the timer out of the member in one locked step, so a weight or timeout
// that comes later finds the flag and returns at once. After Release, the destructor's call finds
// the member already null.
void APP_ExternalAdjustment_C::ReturnUnloadTimer() {
  PlatformCore::SYS_Timer_C* timer = nullptr;
  {
    Entry entry(*this);
    m_released = true;
    timer = std::exchange(m_unloadTimer, nullptr);
  }
  // Outside the Entry block on purpose: On_Timer takes the same Entry, so handing the timer back
  // does not hold up a timeout that is just arriving.
  APP_TimerPool_C::Instance().Return(timer);
}

// --- start --------------------------------------------------------------------------------

void APP_ExternalAdjustment_C::Init(APP_StartMode_E mode) {
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // Quick and automatic starts begin by themselves, provided the catalogue offers a test weight;
  // without one the application stays as it is. A host start is only prepared here and begins with
  // a later start event.
  if (mode == APP_START_QUICK_1 || mode == APP_START_AUTOMATIC) {
    std::vector<APP_TestSupportTestWeightData_ST> list;
    if (getAdjustmentTestWeights(list) && !list.empty()) {
      // The catalogue may have stored another selection: the run takes that weight.
      AppContextualDataUpdated();
      (void)On_Start();
    }
  } else if (mode == APP_START_HOST_COMMAND) {
    PrepareFromSettings();  // the weight then comes from the host's record
  }
}

void APP_ExternalAdjustment_C::setCommandId(int connection, const std::string& command) {
  Entry entry(*this);
  m_connection = connection;
  // Keeps the first word only: XD7 100 gives XD7. Without a blank, find returns npos and the whole
  // command is kept. Replies begin with this word and its value decides their form.
  m_word = command.substr(0, command.find(' '));
}

void APP_ExternalAdjustment_C::setCmdLastApplication(APP_ApplicationType_E type) {
  Entry entry(*this);
  // For a host start this takes the place of the manager's last active application when the way
  // back is chosen.
  m_cmdLast = type;
}

// Reads the host's record: a text of at most kHostWeightText bytes, followed by the unit. It fails
// only when the read does not return 1 and also gives no length; text and unit are then left
// untouched.
bool APP_ExternalAdjustment_C::ReadHostWeight(std::string& text, uint32_t& unit) const {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserData(HostWeightItem(), *record, length) != 1 && length == 0) return false;
  const auto* stored = reinterpret_cast<const char*>(record->bytes);
  // The text has no terminator when it fills its field, so the search for its end is bounded.
  text.assign(stored, strnlen(stored, kHostWeightText));
  std::memcpy(&unit, record->bytes + kHostWeightText, sizeof unit);
  return true;
}

// Hides the base class method of the same name and adds the range check to it. grams is 0 after a
// false return, also when the text was readable but out of range.
bool APP_ExternalAdjustment_C::TestWeightInGrams(const char* text, size_t width, uint32_t unit, bool checkRange,
                                                 double& grams) {
  grams = 0;
  double inGrams = 0;
  if (!APP_UserApplBase_C::TestWeightInGrams(text, width, unit, inGrams)) return false;
  // Both limits belong to the range: with 50 g and 200 g, weights of 50 g and 200 g pass and 49 g
  // does not. Without a valid range record a weight that needs the check is refused.
  if (checkRange) {
    if (!ADP_Record::IsValid(kExternalRangeLower)) return false;
    const double lower = ADP_Record::Read<float>(kExternalRangeLower);
    const double upper = ADP_Record::Read<float>(kExternalRangeUpper);
    if (!Utilities::UTL_CompGE(inGrams, lower) || !Utilities::UTL_CompLE(inGrams, upper)) return false;
  }
  grams = inGrams;
  return true;
}

// Rates a raw host record, in the layout ReadHostWeight reads, without touching the application's
// state. The range check is always on.
bool APP_ExternalAdjustment_C::HostTestWeight(const uint8_t* record, double& grams) {
  uint32_t unit = 0;
  std::memcpy(&unit, record + kHostWeightText, sizeof unit);
  return TestWeightInGrams(reinterpret_cast<const char*>(record), kHostWeightText, unit, true, grams);
}

// For a host start the record is read afresh at each call, so a change after the start is noticed.
// Otherwise the text and unit that PrepareFromSettings took are used, and checkRange has no
// effect.
bool APP_ExternalAdjustment_C::CurrentWeight(double& grams, bool checkRange) const {
  if (HostStart()) {
    std::string text;
    uint32_t unit = 0;
    if (!ReadHostWeight(text, unit)) return false;
    return TestWeightInGrams(text.c_str(), text.size(), unit, checkRange, grams);
  }
  return TestWeightInGrams(m_weightText.c_str(), m_weightText.size(), m_weightUnit, false, grams);
}

// Returns true once the run waits for unloading or is ready. The calibration is not asked for
// here: the next reading does that in Step. A refused start tells the host and leaves through
// ReturnOrIdle, before the previous result is cleared.
bool APP_ExternalAdjustment_C::On_Start() {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return false;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "On_Start");
  doSetUserName();
  // A new run may need its own way back, so a note of an earlier one must not block it.
  m_returnPosted = false;
  const Utilities::WP_WEIGHT_tWeight weight = SYS_WeightMngr_C::Instance()->GetLastWeight();
  if (weight.status != 5 && weight.status != 6) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "isApproveUnder20D");
    if (HostStart()) sendReply(kNotDone);
    ReturnOrIdle();
    return false;
  }
  // Drops the reason of an earlier run. If nothing sets another, On_Cancel reports a cancel by the
  // user after the unload wait.
  m_cancelReason = 3;
  const uint32_t level = CheckLevelingState();
  if (level == APP_LevelingStatus_Fail) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "levelResult == APP_LevelingStatus_Fail");
    if (HostStart()) sendReply(kNotDone);
    ReturnOrIdle();
    return false;
  }
  // The host's weight is checked before anything reaches the module.
  if (HostStart()) {
    double grams = 0;
    std::string text;
    uint32_t unit = 0;
    if (!ReadHostWeight(text, unit) || !CurrentWeight(grams, true)) {
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "%s", "the host test weight is not usable");
      sendReply(kNotDone);
      ReturnOrIdle();
      return false;
    }
    m_weightText = text;
    m_weightUnit = unit;
    m_weightGrams = grams;
  } else if (!CurrentWeight(m_weightGrams, false)) {
    // A start from the settings goes on without a usable weight; Step reads the weight again in
    // the ready state and cancels there.
    m_weightGrams = 0;
  }
  SetText(m_result->correction, "");
  m_deviationValid = false;
  m_outOfRangeTimeout = false;
  m_cancelled = false;
  m_result->result = APP_ADJUSTMENT_FAILED;
  m_result->balanceAdjusted = 0;
  (void)SYS_ClockSource_C::GetActualClock(m_result->dateTime);
  // A level state that is neither failed nor level lets the run go on, and the result then records
  // that the balance was not level.
  m_result->levelOk = level == APP_LevelingStatus_Level ? 1 : 0;
  m_result->cellTemperature = weight.temperature;
  m_cancelByUser = false;
  // The result keeps its own copy of the first kStoredTestWeights entries, so later edits of the
  // catalogue do not change what this run reports.
  auto entries = std::make_unique<BALArrayTypes[]>(APP_TestWeightView::kCount);
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(APP_TestWeightView::kItem, entries.get(), length, 0,
                                                       APP_TestWeightView::kCount) == 1) {
    static_assert(sizeof(CFG_Test_Weight_ST) == BALArrayTypes::kSize);
    for (size_t i = 0; i < kStoredTestWeights; ++i)
      std::memcpy(&m_result->testWeights[i], entries[i].bytes, sizeof m_result->testWeights[i]);
  }
  // Checks whether there is room for even the smallest external weight. With a capacity of 220 g
  // and a lower limit of 50 g, a gross weight above 170 g must come off first. If either parameter
  // is not valid the wait is skipped.
  if (ADP_Record::IsValid(kPreloadCapacity) && ADP_Record::IsValid(kExternalRangeLower)) {
    const double capacity = ADP_Record::Read<float>(kPreloadCapacity);
    const double lower = ADP_Record::Read<float>(kExternalRangeLower);
    Log(__LINE__, Utilities::SYS_DEBUG_INFO,
        "external proload on start XP0339 = %f, XP0324 = %f, weight.gross.value = %f", capacity, lower,
        weight.grossWeight);
    if (Utilities::UTL_CompGT(weight.grossWeight, capacity - lower)) {
      StartUnloadTimer(ADP_Record::Read<uint16_t>(kUnloadWaitingTime));
      SetState(APP_ExternalAdjustmentState_E_WaitForUnload);
      if (HostStart()) {
        sendReply(kStarted);
        sendReply(kWeightRequest, WeightRequestText(m_weightGrams), 0);
      }
      return true;
    }
  }
  SetState(APP_ExternalAdjustmentState_E_Ready);
  if (HostStart()) sendReply(kStarted);
  return true;
}

std::string APP_ExternalAdjustment_C::WeightRequestText(double grams) const {
  char text[32] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, text, static_cast<Utilities::WP_UNIT_tUnit>(0),
                                                             sizeof text - 1, false);
  // The converter may pad on the left, and the text goes between quotation marks in the reply, so
  // leading blanks are cut. A text of blanks only becomes empty.
  std::string shown(text);
  const size_t first = shown.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : shown.substr(first);
}

// --- events -------------------------------------------------------------------------------

void APP_ExternalAdjustment_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "ExecuteProcessingEvent event = %d", static_cast<int>(event));
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (static_cast<uint32_t>(event)) {
    case 2:
      if (m_state == APP_ExternalAdjustmentState_E_Calibrating || m_state == APP_ExternalAdjustmentState_E_ZeroOrTare ||
          m_state == 10) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "external adjustment APP_OperationEvent_E_Cancel1");
        // Set before the cancel is passed on, because the procedure's end arrives later in
        // On_BalanceProcedureFinish, and On_Cancel reads the flag there to tell a user's cancel
        // from another one.
        m_cancelByUser = true;
        if (procedures->IsProcedureInProgress()) {
          APP_UserApplBase_C::ExecuteProcessingEvent(event);  // the procedure's end cancels here
        } else {
          // No procedure is in progress that could report an end, so the cancel is completed here.
          procedures->StopBalanceProcedureObserver(this);
          (void)On_Cancel();
        }
      } else {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "external adjustment APP_OperationEvent_E_Cancel2");
        m_cancelByUser = true;
        (void)On_Cancel();
      }
      break;
    case 7:
      On_Finish();
      break;
    case 13:
      // This event, which sendStartReq posts, starts a run from idle only; event 25 does not look
      // at the state.
      if (m_state == APP_ExternalAdjustmentState_E_Idle) (void)On_Start();
      break;
    case 25:
      (void)On_Start();
      break;
    case 23:
      // Zeroing and taring are taken up only while idle, and the state changes only if the
      // procedure manager accepted the request. On_BalanceProcedureFinish brings it back to idle.
      // The next case follows the same rule.
      if (m_state == APP_ExternalAdjustmentState_E_Idle && procedures->ExecuteTareProcess(this, true))
        SetState(APP_ExternalAdjustmentState_E_ZeroOrTare);
      break;
    case 24:
      if (m_state == APP_ExternalAdjustmentState_E_Idle && procedures->ExecuteZeroProcess(this, true))
        SetState(APP_ExternalAdjustmentState_E_ZeroOrTare);
      break;
    // These events end here and are deliberately not passed to the base class.
    case 9:
    case 26:
    case 27:
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

// Posts the start to the message queue instead of calling On_Start. The event, 13, is in the low
// 16 bits and the application type above them: a type of 5 would give 327680 + 13 = 327693.
void APP_ExternalAdjustment_C::sendStartReq() {
  (void)SYS_BalanceExecute_C::Instance()->PushMessgeQueue(
      SYS_BalanceExecute_C::kKeyEvent, 13u | (static_cast<uint32_t>(APP_TYPE_EXTERNAL_ADJUSTMENT) << 16));
}

bool APP_ExternalAdjustment_C::IsProcessing() {
  Entry entry(*this);
  // Relies on the order of the state numbers: a state numbered above idle counts as processing, so
  // the number given to a new state matters.
  return m_state > APP_ExternalAdjustmentState_E_Idle;
}

void APP_ExternalAdjustment_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A zeroing or taring asked for by a command is shown as a state of its own, but never displaces
  // a run.
  if ((type == kOperatingStateZero || type == kOperatingStateTare) && m_state == APP_ExternalAdjustmentState_E_Idle)
    SetState(APP_ExternalAdjustmentState_E_ZeroOrTare);
}

void APP_ExternalAdjustment_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                  SYS_BalanceProcedureState_E /*status*/) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // The status is ignored: however the zeroing or taring ended, the application is idle again.
  if ((type == kOperatingStateZero || type == kOperatingStateTare) &&
      m_state == APP_ExternalAdjustmentState_E_ZeroOrTare)
    SetState(APP_ExternalAdjustmentState_E_Idle);
}

// --- stepping -----------------------------------------------------------------------------

void APP_ExternalAdjustment_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  APP_UserApplBase_C::On_StableWeight(weight);
  Step(weight);
}

void APP_ExternalAdjustment_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  APP_UserApplBase_C::On_WeightUpdate(weight);
  Step(weight);
}

// Moves the run on by at most one state per reading. Stable weights and plain updates both come
// here, so a step must not count on the weight being stable.
void APP_ExternalAdjustment_C::Step(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return;
  if (weight.status == 0 || weight.status == 7) return;
  // An open popup holds the steps back, but not the unload timer, which can still end the wait.
  if (UTL_DataOwner_C::Instance()->IsPopupScreenShow()) return;
  // A due test weight ends the step before any state is handled. A host start brings its own
  // weight, so the catalogue's dates do not matter to it.
  if (!HostStart() && checkTestWeighthasDue()) return;
  switch (m_state) {
    case APP_ExternalAdjustmentState_E_WaitForUnload:
      if (CheckLevelingState() == APP_LevelingStatus_Fail) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "levelResult == APP_LevelingStatus_Fail");
        m_cancelReason = kCancelNotLevel;
        m_cancelByUser = false;
        (void)On_Cancel();
      } else if (ADP_Record::IsValid(kPreloadCapacity) && ADP_Record::IsValid(kExternalRangeLower) &&
                 !Utilities::UTL_CompGT(weight.grossWeight,
                                        ADP_Record::Read<float>(kPreloadCapacity) -
                                            static_cast<double>(ADP_Record::Read<float>(kExternalRangeLower)))) {
        // The load is now at or below the limit that On_Start applied. Only the next reading,
        // handled in the ready state, asks for the calibration.
        StopUnloadTimer();
        SetState(APP_ExternalAdjustmentState_E_Ready);
      }
      break;
    case APP_ExternalAdjustmentState_E_Ready: {
      double grams = 0;
      const bool usable = CurrentWeight(grams, HostStart());
      if (usable) {
        m_weightGrams = grams;
        // Set before the deferred request runs, so that a reading arriving in between finds no
        // ready state and cannot ask for a second calibration. StartCalibration also checks for
        // this state.
        SetState(APP_ExternalAdjustmentState_E_Calibrating);
        // The procedure manager tells its states under its own lock and they take this
        // application's: the calibration is asked for once this lock is released.
        Defer([this, grams] { StartCalibration(grams); });
      } else if (!HostStart()) {
        m_cancelReason = kCancelUnloadTimeout;
        (void)On_Cancel();
      } else {
        // The host's record changed since the start: nothing reaches the module.
        sendReply(kNotDone);
        SetState(APP_ExternalAdjustmentState_E_Idle);
      }
      break;
    }
    case APP_ExternalAdjustmentState_E_ReturnToPrevious:
      // A reading that arrives here shows that the change of application has not happened yet, so
      // the way back is posted again.
      m_returnPosted = false;
      ReturnOrIdle();
      break;
    default:
      break;
  }
}

void APP_ExternalAdjustment_C::StartCalibration(double grams) {
  if (ExecuteCalibration(grams)) return;
  Entry entry(*this);
  // The request ran without the lock, so the run may have been released, cancelled or finished
  // meanwhile. Only a run still waiting for its calibration is put back.
  if (HaveBeenDestructed() || m_released || m_state != APP_ExternalAdjustmentState_E_Calibrating) return;
  // Refused by the procedure manager: back to ready, where a host start asks again at the
  // next weight and any other start ends.
  SetState(APP_ExternalAdjustmentState_E_Ready);
  if (!HostStart()) {
    m_cancelReason = kCancelUnloadTimeout;
    (void)On_Cancel();
  }
}

bool APP_ExternalAdjustment_C::ExecuteCalibration(double grams) {
  return SYS_BalanceProcedureMngr_C::Instance()->ExecuteCalibrationProcess(kMethodExternal, grams, this, true);
}

bool APP_ExternalAdjustment_C::checkTestWeighthasDue() {
  // Before and during a calibration a due weight matters; in the other states the check is left
  // out.
  if (m_state != APP_ExternalAdjustmentState_E_WaitForUnload && m_state != APP_ExternalAdjustmentState_E_Ready &&
      m_state != APP_ExternalAdjustmentState_E_Calibrating)
    return false;
  const uint8_t index = APP_ApplicationManager_C::Instance()->checkTestWeightIsDue(m_result->testWeight);
  // An index outside the list means that no weight is due.
  if (index >= APP_TestWeightView::kCount) return false;
  On_TestWeightsDue(index);
  return true;
}

void APP_ExternalAdjustment_C::On_TestWeightsDue(uint8_t index) {
  Entry entry(*this);
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "On_TestWeightsDue");
  if (m_state == APP_ExternalAdjustmentState_E_Finished) return;
  const APP_TestWeightView selected(static_cast<const void*>(&m_result->testWeight));
  const uint8_t chosen = SettingByte(kSelectedWeight);
  // Only the chosen entry, or a member of the chosen combination, stops the run. With a mask of 5,
  // entries 0 and 2 belong to it and a due entry 1 is ignored. The mask is asked for indexes below
  // 16 only, which also keeps the shift in range.
  if (index != chosen && (selected.IsSingle() || index >= 16 || (selected.MemberMask() & (1u << index)) == 0)) return;
  m_dueIndex = index;
  if (m_state != 9 && m_state != 10) {
    // Idle comes before the cancel, so that the procedure's end no longer finds the calibrating
    // state and cannot give this run a second result.
    SetState(APP_ExternalAdjustmentState_E_Idle);
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
    m_result->result = APP_ADJUSTMENT_CANCELLED_BY_USER;
    m_finishReason = 1;
    setHistoryInfo();
  }
  RaiseEvent(kEventTestWeightDue);
  NotifierAppStateChanged();
}

// Gives the name and calibration date of the entry that On_TestWeightsDue noted. It returns false,
// with both outputs untouched, if none was noted, or if the entry is no longer in use or is a
// combination.
bool APP_ExternalAdjustment_C::getDueTextWeightInfo(char* name, Utilities::SYS_Date_ST* date) {
  Entry entry(*this);
  if (m_dueIndex >= APP_TestWeightView::kCount || name == nullptr || date == nullptr) return false;
  auto value = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(APP_TestWeightView::kItem, value.get(), length, m_dueIndex, 1) !=
      1)
    return false;
  const APP_TestWeightView weight(*value);
  if (!weight.InUse() || !weight.IsSingle()) return false;
  // Copies the full field width, so the caller's buffer must hold 89 bytes however short the name
  // is.
  std::memcpy(name, value->bytes + 4, 89);
  *date = weight.CalibrationDate();
  return true;
}

// --- load-cell states ---------------------------------------------------------------------

void APP_ExternalAdjustment_C::On_LoadcellStateChanged(const SYS_LoadCellState_ST& state) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released || !HostStart()) return;
  const int32_t kind = state.progressStep;
  if (kind == 7 || kind == 8) Log(__LINE__, Utilities::SYS_DEBUG_INFO, "state.m_extLoadState(%d)", kind);
  // Other command words get no weight request from load-cell changes.
  if (m_word != "TST2" && m_word != "C1" && m_word != "C2") return;
  const int32_t request = state.weighingRequestState;
  const int32_t weightState = state.weightState;
  // The first two combinations ask for the weight in grams as the balance formats it; the third
  // repeats the host's own text and unit.
  if ((kind == 8 && request == 2 && weightState == 2) || (kind == 7 && request == 3 && weightState == 4)) {
    sendReply(kWeightRequest, WeightRequestText(m_weightGrams), 0);
  } else if (kind == 11 && request == 1 && weightState == 2) {
    sendReply(kWeightRequest, m_weightText, m_weightUnit);
  }
}

// --- end of the procedure -----------------------------------------------------------------

uint32_t APP_ExternalAdjustment_C::getCreationDecimalLen(double value) {
  return APP_ApplicationManager_C::Instance()->getCreationDecimalLen(value);
}

void APP_ExternalAdjustment_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                         SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released) return;
  // Type 0 cancels whatever the run was doing; On_Cancel itself turns down states in which there
  // is nothing to cancel.
  if (type == 0) {
    (void)On_Cancel();
    return;
  }
  if (m_state == APP_ExternalAdjustmentState_E_ZeroOrTare) {
    if (type == kOperatingStateZero || type == kOperatingStateTare || type == kOperatingStateAdjustment)
      SetState(APP_ExternalAdjustmentState_E_Idle);
    return;
  }
  if (m_state == 10 && type == kOperatingStateAdjustment) {
    (void)On_Cancel();
    return;
  }
  // An end that belongs to no running calibration, such as one arriving after a due weight set the
  // state to idle, is dropped here.
  if (m_state != APP_ExternalAdjustmentState_E_Calibrating || type != kOperatingStateAdjustment) return;
  // The module's data of this end, not the platform's now: a word that followed may have
  // replaced them before this call came.
  const SYS_ProcedureEndData_ST end = SYS_BalanceProcedureMngr_C::EndData();
  switch (status) {
    case SYS_PROCEDURE_STATE_DONE: {
      // The factor becomes a deviation in percent: 1.0002 gives 0.02 %.
      const double raw = (end.verificationFactor - 1.0) * 100.0;
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "APP_AdjustmentState_E_WaitForAdjustmentFinish creation = %f", raw);
      const uint32_t decimals = getCreationDecimalLen(raw);
      // The same number of decimals serves rounding and text, so the value compared with the limit
      // is the value shown. Adding 0.0 removes a negative zero.
      m_deviation = Utilities::UTL_RoundDouble(static_cast<int32_t>(decimals), raw) + 0.0;
      SetText(m_result->correction, Fixed(m_deviation, decimals) + " %");
      const bool limitKnown = ADP_Record::IsValid(kCreationLimit);
      const double limit = ADP_Record::Read<uint16_t>(kCreationLimit) / 10.0;
      // A deviation equal to the limit still passes, and the sign does not count: with 2.0 %, both
      // 2.0 and -2.0 pass and -2.1 fails. If no limit is known, the adjustment passes.
      if (limitKnown && Utilities::UTL_CompGT(std::fabs(m_deviation), limit)) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
            "APP_AdjustmentState_E_WaitForAdjustmentFinish absCreationValue > tolerance");
        m_result->result = APP_ADJUSTMENT_FAILED;
        // Makes FinishTestProcess replace the deviation just written with --- and record the
        // balance as not adjusted.
        m_deviationValid = false;
      } else {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
            "APP_AdjustmentState_E_WaitForAdjustmentFinish absCreationValue <= tolerance");
        m_result->result = APP_ADJUSTMENT_PASSED;
        m_deviationValid = true;
      }
      FinishTestProcess(0);
      return;
    }
    case SYS_PROCEDURE_STATE_CANCELLED:
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
          "APP_AdjustmentState_E_WaitForAdjustmentFinish SYS_BalanceProcedureState_E_Cancel == status");
      // With this reason On_Cancel lets m_cancelByUser decide between a cancel by the user and
      // another cause.
      m_cancelReason = kCancelOther;
      (void)On_Cancel();
      return;
    case SYS_PROCEDURE_STATE_ERROR:
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
          "APP_AdjustmentState_E_WaitForAdjustmentFinish SYS_BalanceProcedureState_E_Error == status");
      m_result->result = APP_ADJUSTMENT_FAILED;
      m_deviationValid = false;
      FinishTestProcess(0);
      return;
    case SYS_PROCEDURE_STATE_NOT_COMPLETED: {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
          "APP_AdjustmentState_E_WaitForAdjustmentFinish SYS_BalanceProcedureState_E_Timeout == status");
      const int32_t request = end.weighingRequestState;
      if (request == 3) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
            "APP_AdjustmentState_E_WaitForAdjustmentFinish Utilities::WP_STATE_BAL_WREQU_IN_RANGE");
        m_cancelReason = kCancelOther;
        (void)On_Cancel();
      } else if (request == 2) {
        Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s",
            "APP_AdjustmentState_E_WaitForAdjustmentFinish Utilities::WP_STATE_BAL_WREQU_OUT_RANGE");
        SetText(m_result->correction, "---");
        m_result->result = APP_ADJUSTMENT_FAILED;
        m_deviationValid = false;
        // Gives XD7 and XD8 the reply E 0 instead of the E 1 of other failures.
        m_outOfRangeTimeout = true;
        FinishTestProcess(0);
      }
      return;
    }
    default:
      m_cancelReason = kCancelOther;
      (void)On_Cancel();
      return;
  }
}

// --- finish and cancel --------------------------------------------------------------------

void APP_ExternalAdjustment_C::FinishTestProcess(uint32_t reason) {
  Entry entry(*this);
  m_finishReason = reason;
  if (!m_deviationValid) SetText(m_result->correction, "---");
  m_result->balanceAdjusted = m_deviationValid ? 1 : 0;
  if (HostStart()) {
    // Printing and storing read m_result and the start mode, so both must come before the lines
    // below that clear the result and set the mode to normal.
    if (PublishWanted()) PrintResults();
    setHistoryInfo();
    if (m_result->result != APP_ADJUSTMENT_FAILED) {
      sendReply(kDone);
    } else if (m_outOfRangeTimeout) {
      sendReply(TwoWayWord(m_word) ? kNotDoneE : kNotDone, "0");
    } else {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "Do external adjustment fail!");
      sendReply(TwoWayWord(m_word) ? kNotDoneE : kNotDone, "1");
    }
    // The command interrupted another application, so control goes back to it. Otherwise this
    // application stays on and is prepared for normal use.
    if (m_cmdLast != APP_TYPE_EXTERNAL_ADJUSTMENT && m_cmdLast != APP_TYPE_NONE) {
      ReturnOrIdle();
      return;
    }
    SetState(APP_ExternalAdjustmentState_E_Idle);
    // Must precede PrepareFromSettings, which would otherwise read the host's weight again instead
    // of the one chosen in the settings.
    m_startMode.store(APP_START_NORMAL);
    PrepareFromSettings();
    return;
  }
  // The result stays readable in this state until the finish event clears it, unlike after a host
  // start.
  SetState(APP_ExternalAdjustmentState_E_Finished);
  if (reason == 0 && PublishWanted()) PrintResults();
  setHistoryInfo();
  UpdateRetryRecord();
}

void APP_ExternalAdjustment_C::UpdateRetryRecord() {
  auto* reminders = SYS_ReminderScheduler_C::Instance();
  // The stored record is read first, so that the fields not set here keep their values when it is
  // written back.
  CFG_AdjustmentRetry_ST retry{};
  (void)reminders->GetAdjustmentRetryInfo(retry);
  retry.word = 1;
  retry.flags[0] = 5;
  const bool passed =
      m_result->result == APP_ADJUSTMENT_PASSED || m_result->result == APP_ADJUSTMENT_PASSED_WITH_WARNING;
  retry.flags[1] = passed ? 0 : 1;
  reminders->SetAdjustmentRetryInfo(retry);
  RaiseEvent(passed ? kEventPassed : kEventFailed);
}

// Returns true if this application stays on, idle and prepared again. It returns false if there
// was nothing to cancel or if control goes back to another application.
bool APP_ExternalAdjustment_C::On_Cancel() {
  Entry entry(*this);
  if (m_state < APP_ExternalAdjustmentState_E_WaitForUnload || m_state > 10) return false;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "On_Cancel");
  // Noted now, because both the result and the host's reply depend on where the run was when it
  // was cancelled.
  const bool inUnload = m_state == APP_ExternalAdjustmentState_E_WaitForUnload;
  int32_t result = APP_ADJUSTMENT_CANCELLED_BY_USER;
  if (inUnload) {
    // In the unload wait the user's cancel comes first, then a lost level; what remains, such as
    // the timeout, counts as not started.
    result = m_cancelByUser                      ? APP_ADJUSTMENT_CANCELLED_BY_USER
             : m_cancelReason == kCancelNotLevel ? APP_ADJUSTMENT_CANCELLED_OTHER
                                                 : APP_ADJUSTMENT_NOT_STARTED;
  } else if (m_cancelReason == kCancelOther) {
    result = m_cancelByUser ? APP_ADJUSTMENT_CANCELLED_BY_USER : APP_ADJUSTMENT_CANCELLED_OTHER;
  } else if (m_cancelReason == 5) {
    result = APP_ADJUSTMENT_MODULE_ABORT;
  }
  StopUnloadTimer();
  m_result->result = result;
  SetText(m_result->correction, "---");
  if (PublishWanted()) PrintResults();
  if (HostStart()) {
    if (TwoWayWord(m_word)) {
      // For XD7 and XD8 this leaves E 1 for one case only: a result of cancelled by the user
      // outside the unload wait.
      const bool zero = inUnload || result == APP_ADJUSTMENT_MODULE_ABORT || result == APP_ADJUSTMENT_CANCELLED_OTHER;
      sendReply(kNotDoneE, zero ? "0" : "1");
    } else {
      sendReply(kNotDone);
    }
  }
  m_cancelled = true;
  if (m_state != APP_ExternalAdjustmentState_E_Idle && m_state != 9) setHistoryInfo();
  // Decided while HostStart still holds, since the start mode is set to normal below. If the
  // previous application was itself one of the two adjustments, there is nothing to go back to.
  const APP_ApplicationType_E previous =
      HostStart() ? m_cmdLast : APP_ApplicationManager_C::Instance()->GetLastActiveApplication();
  if (previous != APP_TYPE_NONE && previous != APP_TYPE_INTERNAL_ADJUSTMENT &&
      previous != APP_TYPE_EXTERNAL_ADJUSTMENT) {
    ReturnOrIdle();
    return false;
  }
  SetState(APP_ExternalAdjustmentState_E_Idle);
  m_startMode.store(APP_START_NORMAL);
  PrepareFromSettings();
  return true;
}

// Leaves the result screen. PrepareFromSettings clears the result, so whatever needs it must have
// read it before.
void APP_ExternalAdjustment_C::On_Finish() {
  Entry entry(*this);
  SetState(APP_ExternalAdjustmentState_E_Idle);
  m_startMode.store(APP_START_NORMAL);
  PrepareFromSettings();
}

void APP_ExternalAdjustment_C::ReturnOrIdle() {
  const bool host = HostStart();
  // A host start returns to the application noted with the command, any other start to the one the
  // manager remembers. With none, or with this application itself, it just becomes idle.
  const APP_ApplicationType_E previous =
      host ? m_cmdLast : APP_ApplicationManager_C::Instance()->GetLastActiveApplication();
  if (previous == APP_TYPE_NONE || previous == APP_TYPE_EXTERNAL_ADJUSTMENT) {
    SetState(APP_ExternalAdjustmentState_E_Idle);
    return;
  }
  SetState(APP_ExternalAdjustmentState_E_ReturnToPrevious);
  // One request is enough while the first is still on its way.
  if (m_returnPosted) return;
  // Activating another application destroys this one: the message thread does it once
  // the entry that asked has returned.
  const bool posted =
      host ? SYS_BalanceExecute_C::Instance()->PushMessgeQueue(SYS_BalanceExecute_C::kActivateApplication,
                                                               static_cast<uint32_t>(previous) << 16)
           : SYS_BalanceExecute_C::Instance()->PushMessgeQueue(SYS_BalanceExecute_C::kRestoreApplication, 0);
  // After a failed post the flag stays false and the state is kept, so the next reading in Step
  // tries again.
  m_returnPosted = posted;
  if (!posted) Log(__LINE__, Utilities::SYS_DEBUG_WARN, "%s", "the way back could not be posted");
}

// --- the unload timer ----------------------------------------------------------------------

void APP_ExternalAdjustment_C::StartUnloadTimer(unsigned seconds) {
  // Without a timer the unload wait has no time limit; unloading, a lost level or a cancel can
  // still end it. A value of 30 starts the timer with 30000.
  if (m_unloadTimer != nullptr) m_unloadTimer->Start(seconds * 1000u, false);
}

void APP_ExternalAdjustment_C::StopUnloadTimer() {
  if (m_unloadTimer != nullptr) m_unloadTimer->Stop();
}

void APP_ExternalAdjustment_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  Entry entry(*this);
  // A timeout that was already on its way when the load came off finds another state here and is
  // dropped.
  if (HaveBeenDestructed() || m_released || timer != m_unloadTimer ||
      m_state != APP_ExternalAdjustmentState_E_WaitForUnload)
    return;
  m_cancelReason = kCancelUnloadTimeout;
  // On_Cancel looks at this flag first, so a leftover from an earlier cancel would hide the
  // timeout.
  m_cancelByUser = false;
  (void)On_Cancel();
}

// --- replies --------------------------------------------------------------------------------

void APP_ExternalAdjustment_C::sendReply(uint32_t status, const std::string& text, uint32_t unit) {
  // Without a connection or a command word nothing is sent, so callers need not check for a host
  // themselves.
  if (m_connection < 0 || m_word.empty()) return;
  std::string reply = m_word;
  switch (status) {
    case kStarted:
      reply += TwoWayWord(m_word) ? " B 1" : " B";
      break;
    case kWeightRequest:
      reply += " \"" + text + " " + UnitText(unit) + "\"";
      break;
    case kDone: {
      // Weight fields with the gram decimals, the deviation with its own.
      const int32_t gramDecimals = getWeightDp(m_weightGrams, static_cast<Utilities::WP_UNIT_tUnit>(0));
      const uint32_t decimals = getCreationDecimalLen(m_deviation);
      const double value = Utilities::UTL_RoundDouble(gramDecimals, m_weightGrams);
      // TST2 gets only the deviation in grams: 0.02 % of 100 g is 0.02 g.
      if (m_word == "TST2") {
        reply += " A \"" + Fixed(m_deviation / 100.0 * value, decimals) + " g\"";
      } else if (TwoWayWord(m_word)) {
        // Target weight, weight with the deviation applied, and difference. For 100 g and 0.02 %,
        // with four gram decimals and three for the deviation, these are 100.0000 g, 100.0200 g
        // and 0.020 g.
        reply += " A \"" + Fixed(value, static_cast<uint32_t>(gramDecimals)) + " g\" \"" +
                 Fixed((1.0 + m_deviation / 100.0) * value, static_cast<uint32_t>(gramDecimals)) + " g\" \"" +
                 Fixed(m_deviation / 100.0 * value, decimals) + " g\"";
      } else {
        reply += " A";
      }
      break;
    }
    case kNotDoneE:
      // Any text other than 1, an empty one included, gives E 0.
      reply += text == "1" ? " E 1" : " E 0";
      break;
    default:
      reply += " I";
      break;
  }
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "sendReply %s", reply.c_str());
  (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(m_connection, reply);
}

// --- notification, user name, history ------------------------------------------------------

void APP_ExternalAdjustment_C::SetState(uint32_t state) {
  // State changes go through here so that the user interface hears of them. Setting the same state
  // again notifies again.
  m_state = state;
  NotifierAppStateChanged();
}

void APP_ExternalAdjustment_C::NotifierAppStateChanged() {
  Log(__LINE__, Utilities::SYS_DEBUG_RECD, "NotifierAppStateChanged m_appState = %d, lastAppState = %d",
      static_cast<int>(m_state), static_cast<int>(m_lastNotified));
  m_lastNotified = m_state;
  APP_AdjustmentStateData_ST data{};
  data.state = m_state;
  data.valid = 1;
  BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_ExternalAdjustmentStateChanged(data);
}

void APP_ExternalAdjustment_C::doSetUserName() { SetText(m_result->userName, SYS_System_C::GetCurrentUserName()); }

void APP_ExternalAdjustment_C::setHistoryInfo() {
  // In operating mode 1 no history entry is made.
  if (SYS_CurrentUser_C::GetOperatingMode() == 1) return;
  // Holds a copy of the result, because the deferred store runs when PrepareFromSettings may
  // already have cleared m_result. The shared pointer keeps the record alive until then.
  auto record = std::make_shared<CFG_AdjustmentHistory_ST>();
  record->category = 1;
  record->kind = kMethodExternal;
  (void)SYS_ClockSource_C::GetActualClock(record->clock);
  Utilities::SYS_Clock_ST switchOn{};
  // If the read fails, the record keeps its default switch-on time and is stored all the same.
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(kSwitchOnTime, &switchOn, sizeof switchOn, nullptr) == 0)
    record->switchOn = switchOn;
  SetText(record->userName, SYS_System_C::GetCurrentUserName());
  // The two values lie one after the other at the start of the profile's bytes.
  std::memcpy(&record->value1, m_profile.bytes, sizeof record->value1);
  std::memcpy(&record->value2, m_profile.bytes + sizeof record->value1, sizeof record->value2);
  static_assert(sizeof(ADP_ExternalAdjustmentResult_ST) <= sizeof record->result);
  std::memcpy(record->result, m_result.get(), sizeof *m_result);
  // Storing waits for the store's observers: after the lock is released.
  Defer([record] { (void)UTL_HistoryMngr_C::Instance()->StoreAdjustmentHistory(*record); });
}

// --- publishing ---------------------------------------------------------------------------

bool APP_ExternalAdjustment_C::PublishOffered() {
  auto* settings = BalanceInterface::IMP_SettingAccess_C::Instance();
  return settings->isTestAdjustmentResultPublishEnable() && settings->IsPublishIconShowInScreen();
}

bool APP_ExternalAdjustment_C::PublishWanted() {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // Byte 3 of the publish settings switches the publishing of this result; if the item cannot be
  // read, nothing is published.
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kPublishSettings, *value, length) || value->bytes[3] == 0)
    return false;
  return PublishOffered();
}

void APP_ExternalAdjustment_C::PrintResults() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  auto data = std::make_unique<APP_AdjustmentPublishData_ST>();
  // Marks the record as external. limitsShown and the as-found and as-left fields keep their
  // defaults, so the published record shows neither limits nor tests.
  data->kind = 2;
  data->levelOk = m_result->levelOk;
  data->creationValid = m_result->balanceAdjusted;
  // Reads the current start mode, so a host run must be printed before its mode is set to normal.
  data->startMode = APP_InternalAdjustment_C::AdapterAdjustmentStartMode(GetStartMode());
  std::memcpy(data->userName, m_result->userName, sizeof data->userName);
  data->status = APP_InternalAdjustment_C::AdapterAdjustmentState(m_result->result);
  data->startTime = m_result->dateTime;
  data->temperature = m_result->cellTemperature;
  std::memcpy(data->deviation, m_result->correction, sizeof data->deviation);
  static_assert(sizeof data->testWeight == sizeof m_result->testWeight);
  std::memcpy(data->testWeight, &m_result->testWeight, sizeof data->testWeight);
  APP_PublishAdjustmentResult(34, *data);
}

// --- settings -----------------------------------------------------------------------------

void APP_ExternalAdjustment_C::PrepareFromSettings() {
  *m_result = ADP_ExternalAdjustmentResult_ST{};
  // Clears what the last run left, then takes the weight for the next one. With no settings, or an
  // index outside the list, the weight text stays empty.
  m_result->result = APP_ADJUSTMENT_FAILED;
  m_deviationValid = false;
  doSetUserName();
  m_weightText.clear();
  m_weightUnit = 0;
  if (HostStart()) {
    // The weight comes from the host's record; the entry copy stays clear.
    (void)ReadHostWeight(m_weightText, m_weightUnit);
  } else if (HasGeneralSetting() && SettingByte(kSelectedWeight) < APP_TestWeightView::kCount) {
    auto value = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(APP_TestWeightView::kItem, value.get(), length,
                                                         SettingByte(kSelectedWeight), 1) == 1) {
      // The whole entry is kept with the result: the printout and the check for due weights both
      // read it from there.
      std::memcpy(&m_result->testWeight, value->bytes, sizeof m_result->testWeight);
      const APP_TestWeightView weight(*value);
      // A weight known only by its nominal value adjusts with that value; the result's
      // printout then shows the nominal value and no actual one.
      m_weightText = weight.Actual().empty() ? weight.Nominal() : weight.Actual();
      m_weightUnit = weight.NominalUnit();
    }
  }
  // Ends in idle in every case, so this must not run in the middle of an adjustment; the callers
  // that react to changed data check the state first.
  SetState(APP_ExternalAdjustmentState_E_Idle);
}

void APP_ExternalAdjustment_C::AppContextualDataUpdated() {
  Entry entry(*this);
  APP_UserApplBase_C::AppContextualDataUpdated();
  // A change of settings during a run is not taken over, since it would clear the result being
  // built.
  if (HaveBeenDestructed() || m_state != APP_ExternalAdjustmentState_E_Idle) return;
  PrepareFromSettings();
}

void APP_ExternalAdjustment_C::On_NVDataChange(uint16_t id) {
  APP_UserApplBase_C::On_NVDataChange(id);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // Only an idle application takes over new settings, while the report settings below are
  // refreshed in any state.
  if (id == kSettingsItem && m_state == APP_ExternalAdjustmentState_E_Idle) {
    AppContextualDataUpdated();
    ActiveWeighingOption();
  } else if (id == kReportSettings) {
    AppReportsDataUpdated();
  }
}

void APP_ExternalAdjustment_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // Any changed entry of the list refreshes the copy, without asking whether it is the chosen one.
  if (id == APP_TestWeightView::kItem && m_state == APP_ExternalAdjustmentState_E_Idle) PrepareFromSettings();
}

// --- read-outs ----------------------------------------------------------------------------

uint32_t APP_ExternalAdjustment_C::GetState() {
  Entry entry(*this);
  return m_state;
}

ADP_ExternalAdjustmentResult_ST APP_ExternalAdjustment_C::GetResult() {
  Entry entry(*this);
  // Hands out a copy made under the Entry, so the caller's record does not change with the next
  // run.
  return *m_result;
}

uint32_t APP_ExternalAdjustment_C::GetFinishReason() {
  Entry entry(*this);
  // 0 after a run that ended through FinishTestProcess, 1 after one stopped by a due test weight;
  // a plain cancel leaves the earlier value.
  return m_finishReason;
}

}  // namespace BalanceBusiness
