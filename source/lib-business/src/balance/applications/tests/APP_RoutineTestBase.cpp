/*
 * Runs a routine weighing test as a state machine that a concrete test completes through its
 * overrides. Weight readings, the ends of balance procedures and operation events arrive on
 * separate paths, and what they do depends on m_state. A point goes through CheckPan and Zeroing,
 * with a container also through WaitContainer and Taring, then through WaitTestWeight and
 * WaitStable to Measure and PointDone. Reload fills m_options while the test is Ready; On_Start
 * then copies the test weights and works out m_weights, which the later steps judge against.
 * FinishTestProcess or On_Cancel closes the run, stores it and posts its publication if wanted.
 * Calls that may wait on others go through Defer, to run without the application's lock.
 */
#include "balance/applications/tests/APP_RoutineTestBase.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/applications/tests/APP_RoutineTestRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/tests/APP_RoutineTestBase";
// The stored item PublishIfWanted reads; its byte at kPublishTestResults must be non-zero for a
// result to be published.
constexpr uint16_t kPublishSettings = 60240;
constexpr size_t kPublishTestResults = 4;
constexpr size_t kProfileIndex = 0;
constexpr size_t kInfoUnit = 100;
// Also the stride of m_entries: the copy for slot 0 starts at byte 0, the one for slot 1 at
// kEntrySize.
constexpr size_t kEntrySize = sizeof(CFG_Test_Weight_ST);
// Numbers for RaiseEvent: container plus test weight above the capacity, a load that does not fit
// the test weight, and a test weight that has fallen due.
constexpr uint32_t kEventCapacity = 108;
constexpr uint32_t kEventWrongWeight = 109;
constexpr uint32_t kEventWeightDue = 110;
// Procedure types as the procedure manager reports them. On_BalanceProcedureFinish pairs the zero,
// tare and waiting types with a state; Step looks for the adjustment type.
constexpr uint32_t kTare = 2;
constexpr uint32_t kZero = 3;
constexpr uint32_t kAdjustment = 4;
constexpr uint32_t kWaiting = 6;
// XP0370: the signal may not be below the first and the gross not above the second for
// the pan to count as empty (floats, grams).
constexpr ADP_Record::Field kPanEmptyLower{370, 0};
constexpr ADP_Record::Field kPanEmptyUpper{370, 4};

// The line is a parameter because __LINE__ written in here would give this function's line, not
// the caller's.
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

bool EQ(double a, double b) { return Utilities::UTL_CompEQ(a, b); }
bool LT(double a, double b) { return Utilities::UTL_CompLT(a, b); }
bool LE(double a, double b) { return Utilities::UTL_CompLE(a, b); }
bool GE(double a, double b) { return Utilities::UTL_CompGE(a, b); }
bool GT(double a, double b) { return Utilities::UTL_CompGT(a, b); }

// An item the store gives from its defaults on the first read counts as read.
bool ReadItem(uint16_t id, BALTypes& value) {
  // Starts at 0, so a length above 0 after the call shows that data was delivered even when the
  // return value is not 1.
  uint32_t length = 0;
  return UTL_DataOwner_C::Instance()->GetUserData(id, value, length) == 1 || length > 0;
}

// The entry is cleared first: after an index beyond the catalogue or a failed read the caller gets
// false and zero bytes, not those of an earlier weight.
bool ReadCatalogueEntry(uint8_t index, uint8_t* entry) {
  std::memset(entry, 0, kEntrySize);
  if (index >= APP_TestWeightView::kCount) return false;
  auto element = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(APP_TestWeightView::kItem, element.get(), length, index, 1) != 1)
    return false;
  std::memcpy(entry, element->bytes, kEntrySize);
  return true;
}

// Copies a text that may fill its field without a closing zero. At most width characters are read
// and the target ends in at least one zero: with size 89 and width 88, up to 88 characters and the
// zero. The size must be at least 1, as size - 1 is unsigned.
void CopyText(char* to, size_t size, const char* from, size_t width) {
  std::memset(to, 0, size);
  std::memcpy(to, from, std::min(strnlen(from, width), size - 1));
}

// False for a number from 32 up, which never reaches ToPlatformUnit, and for one without a
// platform unit. The callers then leave their text empty.
bool PlatformUnit(uint32_t unit, uint32_t& platform) {
  return unit < 32 && ADP_WeighingParameter_I::ToPlatformUnit(unit, platform);
}

// Published result codes: 2 passed, 3 with warning, 1 failed, 4 cancelled.
uint32_t PublishedResult(int32_t result) {
  switch (result) {
    case APP_RoutineTestResult_E_Passed:
      return 2;
    case APP_RoutineTestResult_E_Warning:
      return 3;
    case APP_RoutineTestResult_E_Cancelled:
      return 4;
    // Failed and any value not listed share this code, so an unexpected result is not published as
    // passed.
    default:
      return 1;
  }
}
}  // namespace

// There is room for two catalogue entries, one for each test point slot. make_unique clears them;
// the result bytes are cleared explicitly.
APP_RoutineTestBase_C::APP_RoutineTestBase_C(APP_ApplicationType_E type)
    : m_kind(APP_RoutineTestKindOf(type)),
      m_result(std::make_unique<APP_RoutineTestResult_U>()),
      m_entries(std::make_unique<uint8_t[]>(2 * kEntrySize)) {
  std::memset(m_result->bytes, 0, sizeof m_result->bytes);
}

// Defined where the type m_result holds is complete, which unique_ptr needs in order to delete it.
APP_RoutineTestBase_C::~APP_RoutineTestBase_C() = default;

// --- weights ------------------------------------------------------------------------------

void APP_RoutineTestBase_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  // The test takes its step before the base class sees the reading. Step's Entry has ended by
  // then, so the base call does not run under it.
  Step(weight);
  APP_UserApplBase_C::On_StableWeight(weight);
}

void APP_RoutineTestBase_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  Step(weight);
  APP_UserApplBase_C::On_WeightUpdate(weight);
}

// Drops readings while a popup is shown or an adjustment is running. A dropped reading is not
// kept; the test goes on with the next one.
void APP_RoutineTestBase_C::Step(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed() || UTL_DataOwner_C::Instance()->IsPopupScreenShow()) return;
  SYS_LoadCellState_ST cell{};
  if (SYS_BalanceProcedureMngr_C::Instance()->GetCurrentLoadCellState(cell) && cell.procedureType == kAdjustment)
    return;
  HandleWeightState(weight);
}

// Moves the test on by one reading. The checks that hold for several states come first, then the
// step of the current state. It takes an Entry while Step still has one, so entries on the same
// thread must be able to nest.
void APP_RoutineTestBase_C::HandleWeightState(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  const uint32_t status = weight.status;
  // Readings with these statuses are dropped before the level and due checks, so they change
  // nothing.
  if (status == 0 || status == 7) return;
  // A failed level check holds the test where it is. PointMeasured is exempt, so that taking the
  // weight off is still noticed.
  if (m_state != APP_RoutineTestState_E_PointMeasured && CheckLevelingState() == APP_LevelingStatus_Fail) return;
  // Looked at only in the waiting states. DueHandling may cancel the run, so this reading must not
  // go on to the switch below.
  if (IsBusyState(m_state)) {
    const uint8_t due = checkTestWeighthasDue();
    if (due != APP_TestWeightView::kNone) {
      DueHandling(due);
      return;
    }
  }
  const double t = CurrentWeight().weight;
  const double gross = weight.grossWeight;
  const double net = weight.netWeight;
  // Net leaves a tared container out of the comparison; tests that place on gross compare the
  // whole load.
  const double placed = PlacesOnGross() ? gross : net;
  switch (m_state) {
    case APP_RoutineTestState_E_CheckPan:
    case APP_RoutineTestState_E_PanNotEmpty: {
      // Without a valid record both limits stay 0: the pan then counts as empty with a signal of
      // at least 0 and a gross of at most 0.
      double lower = 0;
      double upper = 0;
      if (ADP_Record::IsValid(kPanEmptyLower)) {
        lower = ADP_Record::Read<float>(kPanEmptyLower);
        upper = ADP_Record::Read<float>(kPanEmptyUpper);
      }
      // The test weight must also still fit on top of what lies on the pan. With a capacity of
      // 220, a test weight of 218 and a gross of 3, the sum of 221 is refused even if 3 is within
      // the upper limit.
      if (LE(gross + t, GetCapacity()) && GE(weight.rawValue, lower) && LE(gross, upper)) {
        // Zeroing takes this load out of later gross readings though it still lies on the load
        // cell. The capacity checks for the container add it back.
        Current().zeroValue = gross;
        StartZero();
      } else if (m_state != APP_RoutineTestState_E_PanNotEmpty) {
        if (m_kind.type == APP_TYPE_SENSITIVITY_TEST)
          Log(__LINE__, Utilities::SYS_DEBUG_INFO, "unload pan XP0370.lowerLimit = %f, weight.signalWgt = %f", lower,
              weight.rawValue);
        // Reached once per loaded pan: further readings with the load still on leave the state
        // alone and write no more log lines.
        SetState(APP_RoutineTestState_E_PanNotEmpty);
      }
      break;
    }
    case APP_RoutineTestState_E_WaitContainer:
      WaitForContainer(weight);
      break;
    case APP_RoutineTestState_E_OverCapacity:
      // The container has to come off before another is accepted. The countdown is cleared so that
      // the next reading can already count as a container, without the pause that follows zeroing.
      if (LT(std::fabs(gross), ADP_SystemParameter_I::GetD(3))) {
        m_countdown = 0;
        SetState(APP_RoutineTestState_E_WaitContainer);
      }
      break;
    case APP_RoutineTestState_E_WaitTestWeight:
      if (status == 3 || status == 4) {
        // A weight set down swings past the range before it settles: only a settled
        // reading there is another weight.
        if (weight.stable == 0) break;
        // OutOfTestWeightRange compares later loads with this value to see that the wrong weight
        // was taken off.
        Current().measuredWeight = net;
        SetState(APP_RoutineTestState_E_OutOfTestWeightRange);
        RaiseEvent(kEventWrongWeight);
      } else if (CurrentWeight().single && GE(placed, 0.7 * t)) {
        StartWaiting();
      }
      break;
    case APP_RoutineTestState_E_StabilityFailed:
      // The load must first drop below 70 %. Going back at once would let the weight still on the
      // pan start the next attempt with the next reading.
      if (LT(placed, 0.7 * t)) {
        ShowNominal();
        SetState(APP_RoutineTestState_E_WaitTestWeight);
      }
      break;
    case APP_RoutineTestState_E_OutOfTestWeightRange: {
      const double kept = Current().measuredWeight;
      // A wrong load of 50 g counts as removed below 15 g. With a kept value of 0 there is nothing
      // to compare, so the test returns at once.
      if (EQ(kept, 0) || LT(placed, 0.3 * kept)) {
        ShowNominal();
        SetState(APP_RoutineTestState_E_WaitTestWeight);
      }
      break;
    }
    case APP_RoutineTestState_E_PointMeasured: {
      // Where the test does not follow the removal of the weight, the point is closed by
      // On_Confirm.
      if (!RemovalByWeight()) break;
      const double value = m_options.tareContainer && !PlacesOnGross() ? net : gross;
      // After 100 g the point is closed below 30 g. The false tells PointDone that the load was
      // removed, not confirmed by the user.
      if (LT(value, 0.3 * MeasuredForRemoval())) PointDone(false, gross);
      break;
    }
    default:
      break;
  }
}

void APP_RoutineTestBase_C::WaitForContainer(const Utilities::WP_WEIGHT_tWeight& weight) {
  // Uses up the pause set after zeroing: with a countdown of 2, two readings are skipped and the
  // third is the first to be judged.
  if (m_countdown > 0) {
    --m_countdown;
    return;
  }
  const double gross = weight.grossWeight;
  // Below this threshold the pan counts as still empty. The absolute value makes the test the same
  // as the one that leaves OverCapacity.
  if (!GE(std::fabs(gross), ADP_SystemParameter_I::GetD(3))) return;
  // Adds up the load zeroed away, the container and the test weight to come. With a capacity of
  // 220, 5 + 120 + 100 = 225 is refused before any tare is started.
  if (GT(Current().zeroValue + gross + CurrentWeight().weight, GetCapacity())) {
    SetState(APP_RoutineTestState_E_OverCapacity);
    RaiseEvent(kEventCapacity);
    return;
  }
  // A first value from this reading; TareFinished replaces it with the tare that was really taken.
  Current().tareValue = gross;
  StartTare();
}

// The states that wait for a load to be put on, changed or removed. Running procedures,
// PointMeasured, Ready and the end states are left out, so HandleWeightState does no due check in
// them.
bool APP_RoutineTestBase_C::IsBusyState(uint32_t state) {
  switch (state) {
    case APP_RoutineTestState_E_CheckPan:
    case APP_RoutineTestState_E_PanNotEmpty:
    case APP_RoutineTestState_E_WaitContainer:
    case APP_RoutineTestState_E_WaitTestWeight:
    case APP_RoutineTestState_E_StabilityFailed:
    case APP_RoutineTestState_E_OverCapacity:
    case APP_RoutineTestState_E_OutOfTestWeightRange:
      return true;
    default:
      return false;
  }
}

// --- procedures ---------------------------------------------------------------------------

void APP_RoutineTestBase_C::StartZero() {
  // If the procedure is refused the state stays as it was, and the next reading on an empty pan
  // tries again. The new state is what On_BalanceProcedureFinish matches the end against.
  if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteZeroProcess(this, true)) SetState(APP_RoutineTestState_E_Zeroing);
}

void APP_RoutineTestBase_C::StartTare() {
  if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteTareProcess(this, true)) SetState(APP_RoutineTestState_E_Taring);
}

void APP_RoutineTestBase_C::StartWaiting() {
  // A refusal leaves the state unchanged and returns nothing. On_Confirm therefore reads m_state
  // afterwards to learn whether the wait began.
  if (SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this))
    SetState(APP_RoutineTestState_E_WaitStable);
}

// Takes the end of a procedure and chooses the next step. The level is checked before the status,
// so on a failed level check even a completed procedure is repeated.
void APP_RoutineTestBase_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                      SYS_BalanceProcedureState_E status) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "On_BalanceProcedureFinish type:%d, status:%d, state:%d",
      static_cast<int>(type), static_cast<int>(status), static_cast<int>(m_state));
  // A tare or zero made outside a run: whatever its type and status, the test is simply Ready
  // again.
  if (m_state == APP_RoutineTestState_E_KeyProcedure) {
    SetState(APP_RoutineTestState_E_Ready);
    return;
  }
  // The end must fit the state that is waiting for it. One that comes in after the test has moved
  // on or was cancelled is ignored.
  const bool ours = (type == kZero && m_state == APP_RoutineTestState_E_Zeroing) ||
                    (type == kTare && m_state == APP_RoutineTestState_E_Taring) ||
                    (type == kWaiting && m_state == APP_RoutineTestState_E_WaitStable);
  if (!ours) return;
  const uint32_t level = CheckLevelingState();
  if (level == APP_LevelingStatus_Fail) {
    ProcedureEndStepsBack(type);
    return;
  }
  // Remembered for the run without stopping it; On_Start and Reload set it back.
  if (level == APP_LevelingStatus_NotLevel) m_levelNormal = false;
  // Second half of a cancel by event 2 during a procedure: the procedure ends as cancelled first,
  // and only that ends the test.
  if (status == SYS_PROCEDURE_STATE_CANCELLED) {
    (void)On_Cancel();
    return;
  }
  const bool done = status == SYS_PROCEDURE_STATE_DONE;
  switch (type) {
    case kZero:
      // What follows a failed zero is left to the concrete test.
      if (!done) {
        ZeroFailed();
      } else if (m_options.tareContainer) {
        // Lets two readings pass before WaitForContainer looks for a container.
        m_countdown = 2;
        SetState(APP_RoutineTestState_E_WaitContainer);
      } else {
        ShowNominal();
        SetState(APP_RoutineTestState_E_WaitTestWeight);
      }
      break;
    case kTare:
      TareFinished(status);
      break;
    default:
      if (done) {
        Measure();
      } else {
        // The nominal value is shown again and the user has to lighten the load before another
        // attempt starts.
        ShowNominal();
        SetState(APP_RoutineTestState_E_StabilityFailed);
      }
      break;
  }
}

// Returns to the state from which the procedure can be started again: a fitting reading restarts
// zero, tare and a single weight's measurement, while other weights need another On_Confirm.
void APP_RoutineTestBase_C::ProcedureEndStepsBack(Utilities::WP_STATE_tBalOperatingState type) {
  if (type == kZero) {
    SetState(APP_RoutineTestState_E_PanNotEmpty);
  } else if (type == kTare) {
    SetState(APP_RoutineTestState_E_WaitContainer);
  } else {
    SetState(APP_RoutineTestState_E_WaitTestWeight);
  }
}

// Accepts a tare only after it was carried out, amounts to something and leaves room for the test
// weight. Otherwise the test waits for a container again, or for its removal.
void APP_RoutineTestBase_C::TareFinished(SYS_BalanceProcedureState_E status) {
  if (status != SYS_PROCEDURE_STATE_DONE) {
    SetState(APP_RoutineTestState_E_WaitContainer);
    return;
  }
  const double tare = SYS_WeightMngr_C::Instance()->GetLastStableWeight().tareWeight;
  // A tare smaller than the base resolution means that no container was really tared.
  if (LT(tare, PlatformCore::WP_WeighingUnit_I::GetBaseResolution())) {
    SetState(APP_RoutineTestState_E_WaitContainer);
    return;
  }
  // The same sum as in WaitForContainer, now with the tare taken, since the load may have changed
  // between that reading and the end of the procedure.
  if (GT(Current().zeroValue + tare + CurrentWeight().weight, GetCapacity())) {
    SetState(APP_RoutineTestState_E_OverCapacity);
    RaiseEvent(kEventCapacity);
    // The container was refused, so its tare must not stay in effect for the next one.
    ClearTareLater();
    return;
  }
  Current().tareValue = tare;
  ShowNominal();
  SetState(APP_RoutineTestState_E_WaitTestWeight);
}

void APP_RoutineTestBase_C::ClearTareLater() {
  // A two-way call to the module: not with the application's lock held.
  Defer([] {
    auto& module = PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy();
    bool replied = false;
    // If the call fails or the module does not confirm, a clear without waiting is sent as a
    // second attempt. The deferred function captures nothing, so it does not rely on this object
    // still existing.
    if (!module.ClearTareAndWaitReply(replied).Success() || !replied) module.ClearTare();
  });
}

void APP_RoutineTestBase_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // A tare or zero started elsewhere takes the test out of Ready, so that event 13 and the tare
  // and zero events 23 and 24 are not acted on and no reload happens until it ends.
  if ((type == kTare || type == kZero) && m_state == APP_RoutineTestState_E_Ready)
    SetState(APP_RoutineTestState_E_KeyProcedure);
}

void APP_RoutineTestBase_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                               SYS_BalanceProcedureState_E /*status*/) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  // The status does not matter: after a failed or cancelled procedure the test is Ready as well.
  if ((type == kTare || type == kZero) && m_state == APP_RoutineTestState_E_KeyProcedure)
    SetState(APP_RoutineTestState_E_Ready);
}

// --- events -------------------------------------------------------------------------------

void APP_RoutineTestBase_C::Init(APP_StartMode_E mode) {
  // The base class is initialised before the Entry is taken; InitForMode runs last, on an
  // application that is fully set up.
  APP_UserApplBase_C::Init(mode);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  SetStableBeeperFlag(true);
  InitForMode(mode);
}

void APP_RoutineTestBase_C::InitForMode(APP_StartMode_E mode) {
  // In any other mode the test stays as loaded and waits for a start event.
  if (mode == APP_START_AUTOMATIC || mode == APP_START_AUTOMATIC_SCHEDULE) AutomaticStart();
}

// Starts without a user. If a point has no test weight yet, it looks for ones that would fit and
// loads the test again when there are any, then calls On_Start in either case. On_Start refuses
// while a used point still lacks a valid weight.
void APP_RoutineTestBase_C::AutomaticStart() {
  bool offered = false;
  for (uint8_t slot = 0; slot < UsedSlots(); ++slot) {
    const CFG_TestPoint_Param_ST& param = m_options.points[slot];
    // This point already has its test weight.
    if (param.testWeightIndex < APP_TestWeightView::kNone) continue;
    // The field may be filled to its last byte; the extra byte guarantees the closing zero.
    char nominal[sizeof param.nominal + 1] = {};
    std::memcpy(nominal, param.nominal, sizeof param.nominal);
    std::vector<APP_TestSupportTestWeightData_ST> list;
    (void)getSupportTestWeights(nominal, param.nominalUnit, static_cast<uint32_t>(param.weightClass), list, slot + 1);
    offered = offered || !list.empty();
  }
  if (offered) {
    // AppContextualDataUpdated reloads only in Ready. The state is set directly, since Reload ends
    // with a notification anyway.
    m_state = APP_RoutineTestState_E_Ready;
    AppContextualDataUpdated();
  }
  (void)On_Start();
}

// Translates operation events into the steps of the test. Numbers not listed go to the base class.
void APP_RoutineTestBase_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "ExecuteProcessingEvent event = %d", static_cast<int>(event));
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (static_cast<uint32_t>(event)) {
    case 2:
      switch (m_state) {
        case APP_RoutineTestState_E_Ready:
        case APP_RoutineTestState_E_Zeroing:
        case APP_RoutineTestState_E_Taring:
        case APP_RoutineTestState_E_WaitStable:
        case APP_RoutineTestState_E_KeyProcedure:
          // Cancels the running procedure; its cancelled end then cancels the test.
          APP_UserApplBase_C::ExecuteProcessingEvent(event);
          break;
        default:
          (void)On_Cancel();
          break;
      }
      break;
    case 7:
      (void)On_Finish();
      break;
    // Taken here without effect, so that the base class does not act on them.
    case 9:
    case 26:
      break;
    case 13:
      // StartEvent is the hook through which a concrete test decides what a start means. In any
      // state but Ready the event is ignored.
      if (m_state == APP_RoutineTestState_E_Ready) StartEvent();
      break;
    case 25:
      (void)On_Start();
      break;
    case 23:
      // Taring by key is possible only between runs. KeyProcedure is entered if the manager
      // accepts, and On_BalanceProcedureFinish leads back to Ready.
      if (m_state == APP_RoutineTestState_E_Ready && procedures->ExecuteTareProcess(this, true))
        SetState(APP_RoutineTestState_E_KeyProcedure);
      break;
    case 24:
      if (m_state == APP_RoutineTestState_E_Ready && procedures->ExecuteZeroProcess(this, true))
        SetState(APP_RoutineTestState_E_KeyProcedure);
      break;
    case 27:
      (void)On_Confirm();
      break;
    default:
      APP_UserApplBase_C::ExecuteProcessingEvent(event);
      break;
  }
}

bool APP_RoutineTestBase_C::IsProcessing() {
  Entry entry(*this);
  // Depends on the order of the enumeration: a state numbered above Ready counts as processing, so
  // the place given to a new state decides what is reported here.
  return m_state > APP_RoutineTestState_E_Ready;
}

// --- start --------------------------------------------------------------------------------

bool APP_RoutineTestBase_C::On_Start() {
  // Checks the weight and the level before anything is written, so a refusal there keeps the
  // earlier result. A refusal because of the test weight comes after the record was cleared; the
  // state is then not moved to CheckPan.
  Entry entry(*this);
  if (HaveBeenDestructed()) return false;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "On_Start");
  doSetUserName();
  const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastWeight();
  const uint32_t status = last.status;
  if (status != 5 && status != 6) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "no start without a valid weight, status %d", static_cast<int>(status));
    return false;
  }
  const uint32_t level = CheckLevelingState();
  // A balance that is not level refuses the start only under the level restriction. Otherwise the
  // run begins and the record notes that the level was not right.
  if (level != APP_LevelingStatus_Level && IsLevelingRestricted()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "(levelResult != APP_LevelingStatus_Normal) && (m_isLevelOn)");
    return false;
  }
  // A run starts from the loaded test, not from what an earlier run left in the record.
  *m_common.result = APP_RoutineTestResult_E_Failed;
  *m_common.end = Utilities::SYS_Clock_ST{};
  ClearRun();
  (void)SYS_ClockSource_C::GetActualClock(*m_common.start);
  *m_common.levelRestriction = IsLevelingRestricted() ? 1 : 0;
  // Must come before SetTestActualNominalWeight, which takes its entries from this copy and not
  // from the store.
  for (uint8_t i = 0; i < APP_TestWeightView::kCount; ++i)
    (void)ReadCatalogueEntry(i, reinterpret_cast<uint8_t*>(&m_common.testWeights[i]));
  if (!SetTestActualNominalWeight()) return false;
  *m_common.temperature = last.temperature;
  *m_common.levelOk = level == APP_LevelingStatus_Level ? 1 : 0;
  // Points count from 1, slots from 0.
  m_point = 1;
  m_levelNormal = true;
  // Otherwise getDueTextWeightInfo would still name the weight that stopped an earlier run.
  m_dueIndex = APP_TestWeightView::kNone;
  ShowPoint();
  SetState(APP_RoutineTestState_E_CheckPan);
  Started();
  return true;
}

// Resets what was measured at the point but keeps its settings and its tareUsed flag, so a new run
// needs no reload.
void APP_RoutineTestBase_C::ClearPoint(ADP_TestPoint_Result_ST& point) {
  const CFG_TestPoint_Param_ST param = point.param;
  const uint8_t tareUsed = point.tareUsed;
  point = ADP_TestPoint_Result_ST{};
  point.param = param;
  point.tareUsed = tareUsed;
}

// Prepares each used slot for the run: takes over its catalogue entry, refuses one that is due,
// and works out weight and limits into m_weights. The first slot that fails ends the check and
// with it the start.
bool APP_RoutineTestBase_C::SetTestActualNominalWeight() {
  for (uint8_t slot = 0; slot < UsedSlots(); ++slot) {
    const uint8_t index = m_options.points[slot].testWeightIndex;
    // An index beyond the catalogue becomes a null pointer and is refused together with an entry
    // not in use.
    const uint8_t* entry =
        index < APP_TestWeightView::kCount ? reinterpret_cast<const uint8_t*>(&m_common.testWeights[index]) : nullptr;
    if (entry == nullptr || !APP_TestWeightView(static_cast<const void*>(entry)).InUse()) {
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "test point %d has no valid test weight (index %d)", slot + 1, index);
      return false;
    }
    // Must precede the due check: DueHandling looks in these copies to see whether the weight
    // concerns this test.
    std::memcpy(m_entries.get() + slot * kEntrySize, entry, kEntrySize);
    const uint8_t due =
        APP_ApplicationManager_C::Instance()->checkTestWeightIsDue(*reinterpret_cast<const CFG_Test_Weight_ST*>(entry));
    if (due != APP_TestWeightView::kNone) {
      DueHandling(due);
      return false;
    }
    // Gives null if the weight fits the point, otherwise the reason as a text for the log.
    const char* wrong =
        APP_RoutineTestWeightOf(m_options.points[slot], APP_TestWeightView(static_cast<const void*>(entry)),
                                APP_PlatformUnitFactor, m_weights[slot]);
    if (wrong != nullptr) {
      Log(__LINE__, Utilities::SYS_DEBUG_WARN, "test weight %d of test point %d is not valid: %s", index, slot + 1,
          wrong);
      return false;
    }
  }
  return true;
}

// --- loading ------------------------------------------------------------------------------

void APP_RoutineTestBase_C::AppContextualDataUpdated() {
  // New settings are loaded in Ready only, so a run keeps the settings it began with.
  Entry entry(*this);
  APP_UserApplBase_C::AppContextualDataUpdated();
  if (HaveBeenDestructed() || !HasGeneralSetting()) return;
  if (m_state == APP_RoutineTestState_E_Ready) Reload();
}

// Builds the test anew from the general setting and wipes the last result with it. The options
// come before the entries and LoadTest, since both depend on them.
void APP_RoutineTestBase_C::Reload() {
  auto settings = std::make_unique<BALTypes>();
  GetGeneralSettingData(*settings);
  std::memset(m_result->bytes, 0, sizeof m_result->bytes);
  m_stateData = APP_RoutineTestStateData_ST{};
  m_options = APP_ReadRoutineTestOptions(m_kind, settings->bytes);
  *m_common.result = APP_RoutineTestResult_E_Failed;
  // Start kind in the record: 2 for a scheduled start, 3 for one from the host, 1 for any other, a
  // plain automatic start included.
  const APP_StartMode_E mode = GetStartMode();
  *m_common.startKind = mode == APP_START_AUTOMATIC_SCHEDULE ? 2 : mode == APP_START_HOST_COMMAND ? 3 : 1;
  m_levelNormal = true;
  doSetUserName();
  m_stateData.point1 = m_options.points[0];
  // Both slots are handled even if one is used, so that no entry from earlier settings is left
  // behind.
  for (uint8_t slot = 0; slot < 2; ++slot) ReadEntry(slot);
  m_point = 1;
  LoadTest();
  ShowPoint();
  SetState(APP_RoutineTestState_E_Ready);
}

// Fills the slot's copy from the catalogue. An unused slot or a failed read leaves zeros.
void APP_RoutineTestBase_C::ReadEntry(uint8_t slot) {
  uint8_t* entry = m_entries.get() + slot * kEntrySize;
  const bool used = slot < UsedSlots();
  if (!used || !ReadCatalogueEntry(m_options.points[slot].testWeightIndex, entry)) std::memset(entry, 0, kEntrySize);
}

void APP_RoutineTestBase_C::doSetUserName() {
  const std::string name = SYS_System_C::GetCurrentUserName();
  CopyText(m_common.userName, 89, name.c_str(), 88);
}

void APP_RoutineTestBase_C::On_NVDataChange(uint16_t id) {
  APP_UserApplBase_C::On_NVDataChange(id);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  if (id == m_kind.settingsItem) {
    if (m_state == APP_RoutineTestState_E_Ready) {
      AppContextualDataUpdated();
      ActiveWeighingOption();
      return;
    }
    // A running test only follows a new choice of test weight.
    auto settings = std::make_unique<BALTypes>();
    // If the item cannot be read, the run goes on with the weights it has.
    if (!ReadItem(id, *settings)) return;
    const APP_RoutineTestOptions_ST changed = APP_ReadRoutineTestOptions(m_kind, settings->bytes);
    for (uint8_t slot = 0; slot < UsedSlots(); ++slot) {
      const uint8_t index = changed.points[slot].testWeightIndex;
      // Only a changed and valid index is taken over; a choice that was removed leaves the running
      // test with its old weight. The other options stay as they were at the start.
      if (index == m_options.points[slot].testWeightIndex || index >= APP_TestWeightView::kCount) continue;
      m_options.points[slot].testWeightIndex = index;
      ReadEntry(slot);
    }
  } else if (id == m_kind.reportItem) {
    AppReportsDataUpdated();
  }
}

// A changed catalogue entry matters here only in Ready and only if a used slot refers to it.
void APP_RoutineTestBase_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  APP_UserApplBase_C::On_NVArrayDataChange(id, index);
  Entry entry(*this);
  if (HaveBeenDestructed() || id != APP_TestWeightView::kItem || m_state != APP_RoutineTestState_E_Ready) return;
  for (uint8_t slot = 0; slot < UsedSlots(); ++slot) {
    if (m_options.points[slot].testWeightIndex != index) continue;
    // One reload reads both slots, so the search can stop at the first match.
    AppContextualDataUpdated();
    return;
  }
}

void APP_RoutineTestBase_C::ActiveWeighingOption() {
  Entry entry(*this);
  // Switched off even when there is no general setting and the method returns early.
  m_autoZeroArmed = false;
  m_minWeightOn = false;
  if (!HasGeneralSetting()) return;
  // The display follows the unit of the current point's nominal weight, so the reading can be
  // compared with the text shown for it.
  m_mainUnit = CurrentParam().nominalUnit;
  (void)ActivateUnit(1, m_mainUnit, "ActiveWeighingOption");
  (void)ActivateUnit(3, SettingWord(kInfoUnit), "ActiveWeighingOption");
  ActiveSelectedWeighingOption(SettingByte(kProfileIndex));
}

// --- confirm, cancel and the end ------------------------------------------------------------

bool APP_RoutineTestBase_C::On_Confirm() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return false;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "On_Confirm, m_appState:%d", static_cast<int>(m_state));
  // A single weight is recognised by its reading in HandleWeightState and needs no confirmation.
  if (CurrentWeight().single) return false;
  switch (m_state) {
    case APP_RoutineTestState_E_WaitTestWeight:
    case APP_RoutineTestState_E_OutOfTestWeightRange: {
      const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastWeight();
      const uint32_t status = last.status;
      const double placed = PlacesOnGross() ? last.grossWeight : last.netWeight;
      // Judged on the last reading, without waiting for a new one. For a 100 g weight 65 g is
      // refused and 70 g accepted. As OutOfTestWeightRange is accepted too, the user can correct
      // the load and confirm again without clearing the pan.
      if (status == 3 || status == 4 || LT(placed, 0.7 * CurrentWeight().weight)) {
        Current().measuredWeight = last.netWeight;
        SetState(APP_RoutineTestState_E_OutOfTestWeightRange);
        RaiseEvent(kEventWrongWeight);
        return false;
      }
      StartWaiting();
      return m_state == APP_RoutineTestState_E_WaitStable;
    }
    case APP_RoutineTestState_E_PointMeasured:
      PointDone(true, SYS_WeightMngr_C::Instance()->GetLastStableWeight().grossWeight);
      return true;
    default:
      return false;
  }
}

bool APP_RoutineTestBase_C::On_Cancel() {
  // Returns false if there is nothing to cancel. Otherwise the run either finishes with a verdict
  // or is stored as cancelled, and the test ends Ready or Blocked.
  Entry entry(*this);
  if (m_kind.type == APP_TYPE_ECCENTRICITY_TEST) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "On_Cancel,m_appState:%d", static_cast<int>(m_state));
  } else {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "On_Cancel, state:%d", static_cast<int>(m_state));
  }
  // A finished or blocked test is over already: a second cancel would store it twice.
  if (m_state == APP_RoutineTestState_E_Ready || m_state == APP_RoutineTestState_E_Finished ||
      m_state == APP_RoutineTestState_E_Blocked)
    return false;
  // The concrete test decides whether enough was measured for a verdict. If so, the run is
  // finished early, with its effect on reminders and retries, and not recorded as cancelled.
  if (CancelEndsTest()) {
    FinishTestProcess(APP_RoutineTestFinishReason_E_Early);
    return true;
  }
  (void)SYS_ClockSource_C::GetActualClock(*m_common.end);
  *m_common.result = APP_RoutineTestResult_E_Cancelled;
  // Runs before StoreHistory, so that what the concrete test changes in its result is part of the
  // stored copy.
  CancelledBeforeMeasuring();
  StoreHistory();
  // Starts at zero, so if GetRetryInfo fills nothing in, the balance is not blocked below.
  CFG_TestRetry_ST retry{};
  (void)SYS_ReminderScheduler_C::Instance()->GetRetryInfo(m_kind.routineType, retry);
  const bool userManagement = SYS_System_C::isUserManagementActived();
  if (m_kind.type == APP_TYPE_SENSITIVITY_TEST) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "On_Cancel, _isUserManagementActive:%d ", userManagement ? 1 : 0);
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "On_Cancel, needRetry:%d, isBlockEnabled:%d ", retry.retryNeeded,
        retry.blocking);
    Log(__LINE__, Utilities::SYS_DEBUG_INFO,
        "On_Cancel, m_contextualSetting.sensitivityTestData.blockInfo.isBlockEnabled:%d ", m_options.blockOnFailure);
  }
  // A cancel does not replace a retry that is still owed: after a failed test with blocking, the
  // balance is blocked again. All four conditions must hold; the retry data itself is left
  // unchanged.
  if (retry.retryNeeded != 0 && retry.blocking != 0 && m_options.blockOnFailure != 0 && userManagement) {
    (void)SYS_System_C::SaveBlockBalanceReason(m_kind.blockReason);
    SetState(APP_RoutineTestState_E_Blocked);
  } else {
    SetState(APP_RoutineTestState_E_Ready);
  }
  PublishIfWanted();
  AfterCommonCancel();
  return true;
}

void APP_RoutineTestBase_C::FinishTestProcess(APP_RoutineTestFinishReason_E reason) {
  Entry entry(*this);
  // Has to come first: the retry data, the events, the history and the publication all follow from
  // the result it sets.
  SetCurrentTestResult(reason);
  // Set directly; the notification follows further down, when the retry data and the block reason
  // are already stored for those who ask.
  m_state = APP_RoutineTestState_E_Finished;
  auto* reminders = SYS_ReminderScheduler_C::Instance();
  CFG_TestRetry_ST retry{};
  (void)reminders->GetRetryInfo(m_kind.routineType, retry);
  // Compared by number, so the order of the enumeration decides which results count as a failure.
  if (*m_common.result >= APP_RoutineTestResult_E_Failed) {
    retry.retryNeeded = 1;
    uint32_t pending = 0;
    if (m_options.blockOnFailure != 0 && SYS_System_C::isUserManagementActived()) {
      retry.blocking = 1;
      // The first failure only begins the counting, later ones use up a retry: with 2 left, three
      // failures in a row give 2, 1 and 0. It does not go below 0.
      if (retry.countingBegun == 0) {
        retry.countingBegun = 1;
      } else if (retry.retriesLeft > 0) {
        --retry.retriesLeft;
      }
      pending = m_kind.blockReason;
    } else {
      // Without blocking there is no count to keep: one retry stays open and the counting is
      // reset.
      retry.retriesLeft = 1;
      retry.blocking = 0;
      retry.countingBegun = 0;
    }
    reminders->SetRetryInfo(m_kind.routineType, retry);
    (void)SYS_System_C::SaveBlockBalanceReason(pending);
    RaiseEvent(m_kind.failedEvent);
  } else {
    // A passed test settles the retry that was owed and fills the number of retries up again from
    // the settings.
    retry = CFG_TestRetry_ST{0, m_options.retries, m_options.blockOnFailure, 0};
    reminders->SetRetryInfo(m_kind.routineType, retry);
    reminders->RoutineTestDone(m_kind.routineType);
    // Lifts the block only if this kind of test caused it; a block for another reason stays.
    if (SYS_System_C::GetBlockBalanceReason() == m_kind.blockReason) (void)SYS_System_C::SaveBlockBalanceReason(0);
    RaiseEvent(m_kind.passedEvent);
  }
  NotifierAppStateChanged();
  StoreHistory();
  PublishIfWanted();
  AfterFinish();
}

void APP_RoutineTestBase_C::StoreHistory() {
  // Shared, because the deferred function keeps it beyond this call. It is a full copy, so a later
  // reload of the test cannot change what is stored.
  auto record = std::make_shared<CFG_RoutineTestHistory_ST>();  // value-initialised: all zero
  record->testType = m_kind.routineType;
  (void)SYS_ClockSource_C::GetActualClock(record->clock);
  const double temperature = *m_common.temperature;
  // Copied byte by byte to a given offset, which makes no demand on the alignment of that place.
  std::memcpy(reinterpret_cast<uint8_t*>(record.get()) + kRoutineTestHistoryTemperature, &temperature,
              sizeof temperature);
  // Carries the unit number of the first point's nominal weight as a double, not the verdict.
  record->result = static_cast<double>(m_options.points[0].nominalUnit);
  const std::string user = SYS_System_C::GetCurrentUserName();
  CopyText(record->userName, sizeof record->userName, user.c_str(), 88);
  // Takes as many bytes as the history record has room for; the result union must be at least that
  // large.
  std::memcpy(record->test, m_result->bytes, sizeof record->test);
  // Storing waits for the store's observers, and one of them may be waiting for this
  // application's lock: after the lock is released.
  Defer([record] { (void)UTL_HistoryMngr_C::Instance()->StoreRoutineTestHistory(*record); });
}

// Both the setting that enables publishing and the one that shows its icon must be on.
bool APP_RoutineTestBase_C::PublishOffered() {
  auto* settings = BalanceInterface::IMP_SettingAccess_C::Instance();
  return settings->isTestAdjustmentResultPublishEnable() && settings->IsPublishIconShowInScreen();
}

// Only posts a request with the kind of test; nothing is formatted at this point. An unreadable
// setting counts as switched off.
void APP_RoutineTestBase_C::PublishIfWanted() {
  auto value = std::make_unique<BALTypes>();
  if (!ReadItem(kPublishSettings, *value) || value->bytes[kPublishTestResults] == 0 || !PublishOffered()) return;
  // A request that cannot be posted is logged and not repeated. The result is already handed over
  // for storing by then.
  if (!SYS_BalanceExecute_C::Instance()->PushMessgeQueue(SYS_BalanceExecute_C::kPublishResult, m_kind.type))
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "%s", "the result publication could not be posted");
}

// Takes its values from the result record at the time of the call, so it has to run before a
// reload or a new start clears them.
void APP_RoutineTestBase_C::PrintResults() {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  auto record = std::make_unique<PUB_FormatUnion>();  // zero bytes, 7000 of them
  PUB_RoutineTestResultData_ST& r = record->routineTestResult;
  r.from = *m_common.start;
  r.to = *m_common.end;
  r.result = PublishedResult(*m_common.result);
  r.temperature = *m_common.temperature;
  r.level = *m_common.levelOk;
  CopyText(r.user, sizeof r.user, m_common.userName, 88);
  // The common part is filled above; the concrete test adds its own values last.
  FillPublished(r);
  PUB_PublishManage_C::Instance()->PublishFormatResultData(PUB_TYPE_ROUTINE_TEST_RESULT, *record);
}

// --- test weights falling due -------------------------------------------------------------

uint8_t APP_RoutineTestBase_C::checkTestWeighthasDue() {
  // Returns the first weight found due among the used slots, or kNone. It works on the copies in
  // m_entries, not on the catalogue itself.
  Entry entry(*this);
  auto* manager = APP_ApplicationManager_C::Instance();
  for (uint8_t slot = 0; slot < UsedSlots(); ++slot) {
    if (m_options.points[slot].testWeightIndex >= APP_TestWeightView::kCount) continue;
    const auto* weight = reinterpret_cast<const CFG_Test_Weight_ST*>(m_entries.get() + slot * kEntrySize);
    const uint8_t due = manager->checkTestWeightIsDue(*weight);
    if (due != APP_TestWeightView::kNone) return due;
  }
  return APP_TestWeightView::kNone;
}

void APP_RoutineTestBase_C::On_TestWeightsDue(uint8_t index) {
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  DueHandling(index);
}

// Stops the run if a weight that has fallen due is still needed. An unknown index, a finished test
// or a weight this test does not use changes nothing.
void APP_RoutineTestBase_C::DueHandling(uint8_t index) {
  if (m_state == APP_RoutineTestState_E_Finished || index >= APP_TestWeightView::kCount) return;
  bool concerned = false;
  for (uint8_t slot = 0; slot < UsedSlots(); ++slot) {
    const uint8_t chosen = m_options.points[slot].testWeightIndex;
    if (chosen >= APP_TestWeightView::kCount) continue;
    const APP_TestWeightView weight(static_cast<const void*>(m_entries.get() + slot * kEntrySize));
    // The weight may be the chosen entry or a member of a combined one. The mask has one bit per
    // catalogue index: a mask of 10 (binary 1010) contains the weights 1 and 3.
    const bool uses = chosen == index || (!weight.IsSingle() && (weight.MemberMask() & (1u << index)) != 0);
    // A slot already measured no longer needs its weight, so the run may go on.
    if (uses && !SlotMeasured(slot)) concerned = true;
  }
  if (!concerned) return;
  // Set before the event goes out, so that a receiver asking getDueTextWeightInfo gets this
  // weight.
  m_dueIndex = index;
  RaiseEvent(kEventWeightDue);
  (void)On_Cancel();
}

// Reads the weight afresh from the catalogue, since a due member of a combined entry is in neither
// slot copy. Returns false without a due weight, for an entry no longer in use and for a combined
// one.
bool APP_RoutineTestBase_C::getDueTextWeightInfo(char* text, Utilities::SYS_Date_ST* date) {
  Entry entry(*this);
  if (text == nullptr || date == nullptr || m_dueIndex >= APP_TestWeightView::kCount) return false;
  auto bytes = std::make_unique<uint8_t[]>(kEntrySize);
  if (!ReadCatalogueEntry(m_dueIndex, bytes.get())) return false;
  const APP_TestWeightView weight(static_cast<const void*>(bytes.get()));
  if (!weight.InUse() || !weight.IsSingle()) return false;
  // The whole name field is copied and no closing zero is added; the caller's buffer must be at
  // least as long as the field.
  std::memcpy(text, bytes.get() + offsetof(CFG_Test_Weight_ST, weightName), sizeof(CFG_Test_Weight_ST::weightName));
  *date = weight.CalibrationDate();
  return true;
}

// --- what the tests use ---------------------------------------------------------------------

void APP_RoutineTestBase_C::RaiseEvent(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(event));
}

// The notification hands out m_stateData as it is, so texts and point must be brought up to date
// before the state is set, as On_Start does with ShowPoint.
void APP_RoutineTestBase_C::SetState(uint32_t state) {
  m_state = state;
  NotifierAppStateChanged();
}

void APP_RoutineTestBase_C::NotifierAppStateChanged() {
  // Brought up to date even if no notification follows, so that GetStateData gives the current
  // values.
  m_stateData.state = m_state;
  m_stateData.point = m_point;
  m_stateData.points = NumberOfPoints();
  // A repeated state is not reported again: PanNotEmpty twice in a row goes out once. Ready is let
  // through because a reload changes the data behind it, OutOfTestWeightRange because every
  // further wrong load is worth a message.
  if (m_state == m_lastNotified && m_state != APP_RoutineTestState_E_Ready &&
      m_state != APP_RoutineTestState_E_OutOfTestWeightRange)
    return;
  Log(__LINE__, Utilities::SYS_DEBUG_RECD, "NotifierAppStateChanged appState:%d, point:%d, lastAppState:%d",
      static_cast<int>(m_state), static_cast<int>(m_point), static_cast<int>(m_lastNotified));
  // Noted before the call, so a state change made from within the notification is compared with
  // this state.
  m_lastNotified = m_state;
  auto* notifier = BalanceInterface::IMP_AppProcessingNotifier_C::Instance();
  switch (m_kind.type) {
    case APP_TYPE_REPEATABILITY_TEST:
      notifier->On_RepeatabilityTestStateChanged(m_stateData);
      break;
    case APP_TYPE_ECCENTRICITY_TEST:
      notifier->On_EccentricityTestStateChanged(m_stateData);
      break;
    default:
      notifier->On_SensitivityTestStateChanged(m_stateData);
      break;
  }
}

// Writes zero in the format of the point's unit. The text is cleared first and stays empty for a
// unit without a platform counterpart.
void APP_RoutineTestBase_C::ShowZero() {
  std::memset(m_stateData.weightText, 0, sizeof m_stateData.weightText);
  uint32_t platform = 0;
  if (!PlatformUnit(CurrentParam().nominalUnit, platform)) return;
  char text[32] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(0.0, text, platform, sizeof text, false);
  CopyText(m_stateData.weightText, sizeof m_stateData.weightText, text, sizeof text);
}

// Shows the nominal weight as it is written in the settings, without converting or rounding it.
void APP_RoutineTestBase_C::ShowNominal() {
  const CFG_TestPoint_Param_ST& param = CurrentParam();
  CopyText(m_stateData.weightText, sizeof m_stateData.weightText, param.nominal, sizeof param.nominal);
}

// Starts a point with a zero reading and its unit. ShowNominal later replaces only the number, so
// the unit text stays valid for the whole point.
void APP_RoutineTestBase_C::ShowPoint() {
  ShowZero();
  std::memset(m_stateData.unitText, 0, sizeof m_stateData.unitText);
  uint32_t platform = 0;
  if (!PlatformUnit(CurrentParam().nominalUnit, platform)) return;
  const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  if (unit != nullptr) CopyText(m_stateData.unitText, sizeof m_stateData.unitText, unit, sizeof m_stateData.unitText);
}

// Gives the rounded value of the conversion, not the raw netWeight. The last argument selects the
// net weight; GrossGrams passes 2 for the gross.
double APP_RoutineTestBase_C::NetGrams(const Utilities::WP_WEIGHT_tWeight& weight) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, 0, 1);
  return rounded.value;
}

double APP_RoutineTestBase_C::GrossGrams(const Utilities::WP_WEIGHT_tWeight& weight) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, 0, 2);
  return rounded.value;
}

// Writes a difference with its sign and unit. The text stays empty if the unit is unknown or the
// result is too long.
void APP_RoutineTestBase_C::FormatDeviation(double difference, uint32_t unit, char* text, size_t size,
                                            const char* function) {
  std::memset(text, 0, size);
  uint32_t platform = 0;
  if (!PlatformUnit(unit, platform)) return;
  // The range comes from the test weight and not from the small difference, so the digits suit the
  // range in which the weighing was made.
  const uint16_t range = getWeightRange(CurrentWeight().weight, 0);
  char number[32] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(std::fabs(difference), number, platform,
                                                                      sizeof number, range);
  const char* unitText = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  char formatted[64] = {};
  // The number is formatted without its sign, which is put in front here: -0.0012 g can appear as
  // "- 0.0012 g", a positive value without a sign.
  const int length = std::snprintf(formatted, sizeof formatted, LT(difference, 0) ? "- %s %s" : "%s %s", number,
                                   unitText != nullptr ? unitText : "");
  // snprintf returns the length the full text would have, or a negative value on an error. Up to
  // 19 characters are accepted.
  if (length < 0 || length > 19) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "fun: %s, line: %d, string is too long, iLen: %d", function, __LINE__,
        length);
    return;
  }
  CopyText(text, size, formatted, sizeof formatted);
}

int32_t APP_RoutineTestBase_C::Judge(const APP_RoutineTestWeight_ST& weight, double deviation) {
  if (GT(deviation, weight.control)) return APP_RoutineTestResult_E_Failed;
  if (weight.warningOn && GT(deviation, weight.warning)) return APP_RoutineTestResult_E_Warning;
  return APP_RoutineTestResult_E_Passed;
}

// Refuses a reading outside 70 to 130 % of the test weight: for 100 g, 70 and 130 are accepted, 65
// and 131 are not. On true the state has already changed and the event is out, so the caller must
// not record the point.
bool APP_RoutineTestBase_C::OutOfRange(double grams) {
  const double t = CurrentWeight().weight;
  if (!GT(grams, 1.3 * t) && !LT(grams, 0.7 * t)) return false;
  Current().measuredWeight = grams;
  SetState(APP_RoutineTestState_E_OutOfTestWeightRange);
  RaiseEvent(kEventWrongWeight);
  return true;
}

// --- read-outs ----------------------------------------------------------------------------

uint32_t APP_RoutineTestBase_C::GetState() {
  Entry entry(*this);
  return m_state;
}

uint8_t APP_RoutineTestBase_C::GetCurrentPoint() {
  Entry entry(*this);
  return m_point;
}

APP_RoutineTestStateData_ST APP_RoutineTestBase_C::GetStateData() {
  // The copy is made under the Entry, so state, point and texts belong together.
  Entry entry(*this);
  return m_stateData;
}

void APP_RoutineTestBase_C::CopyResult(uint8_t* bytes) {
  Entry entry(*this);
  // Copies the whole result union; the caller's buffer must have room for all of its bytes.
  std::memcpy(bytes, m_result->bytes, sizeof m_result->bytes);
}

}  // namespace BalanceBusiness
