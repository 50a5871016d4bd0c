/*
 * Turns live weights into one weighing-information record, seals it with a checksum and hands it
 * to the user interface. The callbacks work inside an Entry, which holds the application's lock
 * and puts off user-data deliveries and deferred calls until the outermost Entry ends. Init loads
 * the limits and leveling flags before Resume subscribes, so the first weight finds them ready.
 * Suspending keeps a copy of the stored records, and resuming replays those that differ. The other
 * functions answer whether the balance is level, at zero or free to process a weight, and pass
 * operation events to the balance procedures.
 */
#include "balance/applications/applicationbase/APP_UserApplBase.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_AppProcessingNotifier.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "util/UTL_Olgorithm.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/applicationbase/APP_UserApplBase";
constexpr uint16_t kLevelingRestriction = 60123;
// An array item: On_NVArrayDataChange accepts entries 0 to 2 and reloads only when the selected
// one changes.
constexpr uint16_t kWeighingProfiles = 60032;
constexpr uint32_t kEventLevelingOff = 68;
constexpr uint32_t kEventNoTestWeight = 610;

PlatformCore::WP_WeightMngr_C* Weights() { return PlatformCore::WP_WeightMngr_C::Instance(); }

// The net value in grams with its platform status.
Utilities::WP_WEIGHT_tRoundedWeight NetInGrams(const Utilities::WP_WEIGHT_tWeight& weight) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  Weights()->ConvertToUnit(&weight, &rounded, 0, 1);
  return rounded;
}

// A field of 15 characters, not terminated when full.
void Field15(char (&field)[15], const char* text) {
  // Clearing first keeps the tail of a longer earlier text out of the field: "12.5" leaves four
  // characters and eleven zeros. A null text just empties it.
  std::memset(field, 0, sizeof field);
  if (text != nullptr) std::memcpy(field, text, std::min(std::strlen(text), sizeof field));
}
}  // namespace

// Only the outermost Entry gets m_changes. When WeightUpdatePath calls UpdateWeightInfo the depth
// runs 1, 2, 1, 0, and changes and deferred calls wait for the 0.
APP_UserApplBase_C::Entry::Entry(APP_UserApplBase_C& application) : m_application(application) {
  m_application.m_lock.lock();
  if (++m_application.m_depth == 1) m_changes.emplace();
}

APP_UserApplBase_C::Entry::~Entry() {
  // Moved to a local because a deferred call may destroy the application; after the unlock nothing
  // here touches m_application again. Changes are delivered first, so their observers hear them
  // before such a call runs.
  std::vector<std::function<void()>> calls;
  if (--m_application.m_depth == 0) calls.swap(m_application.m_deferred);
  m_application.m_lock.unlock();
  if (m_changes) m_changes->Deliver();
  for (auto& call : calls) call();
}

void APP_UserApplBase_C::Defer(std::function<void()> call) {
  // Only inside an Entry, so the lock is held: runs when the outermost one ends.
  m_deferred.push_back(std::move(call));
}

APP_UserApplBase_C::APP_UserApplBase_C() { m_deferred.reserve(2); }

APP_UserApplBase_C::~APP_UserApplBase_C() {
  // Set before anything else: an entry point that gets the lock from now on returns at its own
  // check instead of using fields that are being cleared.
  m_bHaveBeenDestructed.store(true);
  SYS_BalanceProcedureMngr_C::Instance()->StopBalanceProcedureObserver(this);
  // The manager releases an application before it goes; this covers any other owner.
  SYS_WeightMngr_C::Instance()->Unsubscribe(this);
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(static_cast<SYS_NVDataObserver_I*>(this));
  // Taken only after unsubscribing, which can wait for a delivery that itself needs m_lock;
  // locking earlier could leave both waiting for each other.
  std::lock_guard<std::recursive_mutex> lock(m_lock);
  m_generalSetting = nullptr;
  m_weighingInfo = APP_WeighingInfo_ST{};
  m_signalPlant = PlatformCore::WP_SignalPlantData_ST{};
}

// --- suspension and life cycle -------------------------------------------------------

void APP_UserApplBase_C::Resume() {
  // A mutex apart from m_lock, because subscribing may wait for a delivery that needs m_lock. It
  // also keeps Resume and Suspend from overlapping, so m_heardAtSuspend is not rebuilt while it is
  // being compared.
  std::lock_guard<std::mutex> lock(m_suspendMutex);
  UTL_Suspendable_C::Resume();
}

void APP_UserApplBase_C::Suspend() {
  std::lock_guard<std::mutex> lock(m_suspendMutex);
  UTL_Suspendable_C::Suspend();
}

// An id of 0 means the application type has no such item and is left out, so the list holds two to
// four ids. The tolerance flag is filled by the lookup but not used here.
std::vector<uint16_t> APP_UserApplBase_C::HeardRecords() const {
  bool withTargetTolerance = false;
  std::vector<uint16_t> ids{ContextualSettingItem(GetApplicationType(), withTargetTolerance), kLevelingRestriction};
  if (const uint16_t identifications = IdentificationItem(GetApplicationType()); identifications != 0)
    ids.push_back(identifications);
  if (const uint16_t reports = ReportsItem(GetApplicationType()); reports != 0) ids.push_back(reports);
  return ids;
}

// Returns the whole buffer rather than length bytes, as On_Resume only compares two such copies
// for equality. The buffer is value-initialised, so bytes the read does not fill cannot differ by
// chance. A failed read gives an empty vector, which differs from any filled one, so a record that
// becomes readable counts as changed.
std::vector<uint8_t> APP_UserApplBase_C::StoredRecord(uint16_t id) {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *record, length)) return {};
  return {record->bytes, record->bytes + sizeof record->bytes};
}

void APP_UserApplBase_C::On_Resume() {
  SYS_WeightMngr_C::Instance()->Subscribe(this);
  SYS_MemStorageMngr_C::Instance()->Subscribe(static_cast<SYS_NVDataObserver_I*>(this));
  {
    Entry entry(*this);
    // This return leaves the whole function: during a target capture neither the reload nor the
    // replay of changes below takes place.
    if (m_bHaveBeenDestructed.load() || m_targetCapture.load()) return;
    AppContextualDataUpdated();
    AppReportsDataUpdated();
    ActiveWeighingOption();
    BuildTargetToleranceBasePoints();
  }
  // The changes it did not hear, as it would have heard them; an unchanged record leaves
  // what was built from it as it was shown (a time-stamped sample ID, say). The store is
  // read without the lock: a writer delivering a change may be waiting for it.
  for (const auto& [id, before] : m_heardAtSuspend)
    if (StoredRecord(id) != before) On_NVDataChange(id);
}

void APP_UserApplBase_C::On_Suspend() {
  // Before the store's changes stop coming: one written meanwhile is heard, and heard
  // once more on resume.
  m_heardAtSuspend.clear();
  // Only the state at both ends counts: a record that goes from A to B and back to A while
  // suspended compares equal and is not replayed.
  for (const uint16_t id : HeardRecords()) m_heardAtSuspend.emplace_back(id, StoredRecord(id));
  // Both wait for a delivery in progress, which may be waiting for this lock: unlocked.
  SYS_WeightMngr_C::Instance()->Unsubscribe(this);
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(static_cast<SYS_NVDataObserver_I*>(this));
  (void)PlatformCore::WP_BalanceMngr_C::Instance()->SetAutomaticTareIsEnable(false);
  SYS_ELevelingMngr_C::Instance()->UpdateAutomaticTare(false);
}

void APP_UserApplBase_C::Init(APP_StartMode_E mode) {
  {
    Entry entry(*this);
    if (m_bHaveBeenDestructed.load()) return;
    m_startMode.store(mode);
    // With false the flags are only loaded: starting with the restriction off raises no
    // leveling-off event.
    ReadLevelingRestriction(false);
    // Each limit is stored only after a successful read; otherwise the member keeps its value,
    // initially 220 and -220.
    double limit = 0;
    if (ADP_WeighingParameter_I::GetWtRangeUpperLimit(limit, 0)) m_capacity.store(limit);
    if (ADP_WeighingParameter_I::GetWtRangeLowerLimit(limit, 0)) m_lowerLimit.store(limit);
    PlatformCore::WP_WeighingMngr_C::Instance()->GetSignalPlantData(m_signalPlant);
  }
  // Outside the Entry because it subscribes, which must not happen under m_lock. Weights may
  // arrive from here on, so everything they rely on is set above.
  Resume();
  Entry entry(*this);
  if (m_generalSetting != nullptr) UTL_DataOwner_C::Instance()->ResetRecallValue();
}

// --- weights ---------------------------------------------------------------------------

void APP_UserApplBase_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) { WeightUpdatePath(weight); }

void APP_UserApplBase_C::On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) { WeightUpdatePath(weight); }

void APP_UserApplBase_C::On_WeightOutsideOfRange() {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load()) return;
  (void)SYS_WeightMngr_C::Instance()->StopRangeChecking(this);
}

void APP_UserApplBase_C::WeightUpdatePath(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load()) return;
  auto* store = UTL_DataOwner_C::Instance();
  // A target capture needs weights away from the work screen as well, but a popup stops both.
  if (!store->IsInWorkScreen() && !m_targetCapture.load()) return;
  if (store->IsPopupScreenShow()) return;
  UpdateWeightInfo(weight);
  // Sent even when UpdateWeightInfo stopped early; after a blocking leveling hardware error the
  // record then carries checksum 0.
  Notify(m_weighingInfo);
  if (m_generalSetting != nullptr && m_settings.bytes[141] != 0) HandleRecallWeight(m_weighingInfo, weight);
}

// While waiting, the record is refreshed whatever screen is shown, and the beeper does not depend
// on the screen either. Automatic zero and the tare state need the work screen without a popup.
void APP_UserApplBase_C::On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load()) return;
  if (waiting) {
    UpdateWeightInfo(weight);
    Notify(m_weighingInfo);
  }
  const bool stable = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight);
  // One beep per settling: unstable, unstable, stable, stable beeps once, at the third weight.
  // With the beeper off m_wasUnstable keeps its last value.
  if (m_stableBeeper.load()) {
    if (!stable) {
      m_wasUnstable = true;
    } else if (m_wasUnstable) {
      (void)SYS_PeripheralMngr_C::Instance()->beepOnStability();
      m_wasUnstable = false;
    }
  }
  auto* store = UTL_DataOwner_C::Instance();
  if (!store->IsInWorkScreen() || store->IsPopupScreenShow()) return;
  if (stable) ExecuteAutomaticZero(weight);
  ADP_AutoTareState_E state = ADP_AUTO_TARE_OFF;
  if (waiting) {
    state = ADP_AUTO_TARE_WAITING;
    // Compared in grams, whatever unit is displayed. If GetD(3) is 0.01, a net of 0.004 asks for
    // the container and a net of 0.02 stays at waiting; so does a net that is not available.
    const auto net = NetInGrams(weight);
    if (PlatformCore::WP_WeightMngr_C::IsAvailable(net.status))
      state =
          std::fabs(net.value) < ADP_SystemParameter_I::GetD(3) ? ADP_AUTO_TARE_PLACE_CONTAINER : ADP_AUTO_TARE_WAITING;
  }
  // This runs for each weight, so only a change of state is announced. Leaving the function above,
  // away from the work screen, keeps the last state.
  if (state != m_autoTareState.load()) {
    m_autoTareState.store(state);
    BalanceInterface::IMP_AppProcessingNotifier_C::Instance()->On_AutoTareStateChanged(state);
  }
}

void APP_UserApplBase_C::Notify(const APP_WeighingInfo_ST& info) {
  BalanceInterface::IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(info);
}

void APP_UserApplBase_C::UpdateWeightInfo(const Utilities::WP_WEIGHT_tWeight& weight) {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load()) return;
  if (m_generalSetting == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_generalSetting is null, function: %s",
                                 "UpdateWeightInfo");
    return;
  }
  const uint32_t hardware = CheckLevelingHardwareErrorState();
  // Checked before the leveling result is used, so a bad seal is logged even when the update ends
  // just below.
  const bool sealed = VerifyWeightValueChecksum(weight);
  if (hardware == 3) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "App check crc invalid weight. leveling status: %d, weight value status: %d(%d)",
                                 static_cast<int>(hardware), static_cast<int>(weight.status), sealed ? 1 : 0);
    // The values of the last processed weight stay in the record; the zero checksum alone marks it
    // as invalid.
    m_weighingInfo.checksum = 0;
    return;
  }
  APP_WeighingInfo_ST& info = m_weighingInfo;
  info.weightStatus = weight.status;
  Utilities::WP_WEIGHT_tRoundedWeight main{};
  Weights()->ConvertToActualUnit(&weight, &main, 1, 1);
  char text[16] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&main, text, sizeof text, false);
  // The buffer has room for 15 characters and a terminator, the field for 15 characters only. A
  // full field has no terminator, so its readers must stop at the field width.
  Field15(info.mainValue, text);
  Field15(info.mainUnit, PlatformCore::WP_WeighingUnit_I::GetUnitText(main.unit));
  info.mainDecimals = static_cast<uint32_t>(main.decimalPlaces);
  // The screens show the unstable icon and keep the last stable record by this flag.
  info.displayFlag = PlatformCore::WP_WeightMngr_C::IsAvailable(main.status) && main.stable != 0 ? 1 : 0;
  // Both flags come from the same weightKind, so at most one of them is 1.
  info.tared = main.weightKind == 2 ? 1 : 0;
  info.presetTare = main.weightKind == 3 ? 1 : 0;
  info.weighingRange = main.range;
  // secondUnitShown is read from the record and not set here. When it is 0 both texts are emptied,
  // so no earlier second value lingers.
  if (info.secondUnitShown != 0) {
    Utilities::WP_WEIGHT_tRoundedWeight second{};
    Weights()->ConvertToActualUnit(&weight, &second, 3, 1);
    (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&second, text, sizeof text, false);
    Field15(info.secondValue, text);
    Field15(info.secondUnit, PlatformCore::WP_WeighingUnit_I::GetUnitText(second.unit));
    info.secondDecimals = static_cast<uint32_t>(second.decimalPlaces);
  } else {
    Field15(info.secondValue, nullptr);
    Field15(info.secondUnit, nullptr);
  }
  info.platformValue1 = weight.rawValue;
  info.platformValue2 = weight.temperature;
  Utilities::WP_WEIGHT_tWeight anchored{};
  // The indicator follows the anchored weight, the tolerance track the weight as it came in. Both
  // run before the checksum is calculated, so whatever they write to the record is covered by it.
  GetWeightValueBasedOnAnchor(weight, anchored);
  UpdateWeighIndicatorTrack(anchored);
  UpdateTargetToleranceTrack(weight);
  // A weight that failed its own check is passed on as invalid, never sealed.
  if (sealed) {
    info.checksum = CalculateWeightInfoChecksum(info);
  } else {
    info.checksum = 0;
  }
}

bool APP_UserApplBase_C::VerifyWeightValueChecksum(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (Utilities::WP_WEIGHT_VerifySeal(weight)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "Weight value crc wrong");
  return false;
}

bool APP_UserApplBase_C::IsTakeableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!VerifyWeightValueChecksum(weight)) return false;
  // Accepts status 1 to 6 and refuses 0 and anything from 7 up. This is wider than
  // isCanProcessWeightUpdate, which refuses 1 to 4: a weight that has to pass both can only have
  // status 5 or 6.
  if (weight.status != 0 && weight.status < 7) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "no valid weight (status %u), not taken",
                               static_cast<unsigned>(weight.status));
  return false;
}

// The checksum field counts as 0, so a reader can repeat the calculation on a delivered record and
// compare. Any field changed afterwards calls for a new checksum.
uint32_t APP_UserApplBase_C::CalculateWeightInfoChecksum(const APP_WeighingInfo_ST& info) {
  APP_WeighingInfo_ST image = info;
  image.checksum = 0;
  unsigned char bytes[sizeof image];
  std::memcpy(bytes, &image, sizeof bytes);
  return SecurityCore::UTL_Olgorithm_I::CalculateDataChecksum(bytes, sizeof bytes);
}

APP_WeighingInfo_ST APP_UserApplBase_C::getWeighingInfo(uint16_t& multiplier) {
  Entry entry(*this);
  uint16_t step = 0;
  // Offset 122 is CFG_Tolerance_Profile_ST::kReadability. It is copied bytewise, since the profile
  // is a plain byte array without 16-bit alignment.
  std::memcpy(&step, m_profile.bytes + 122, sizeof step);
  multiplier = step;
  return m_weighingInfo;
}

bool APP_UserApplBase_C::getCurrentWeightData(Utilities::WP_WEIGHT_tWeight& weight) {
  std::tuple<std::array<unsigned char, 80>, unsigned char> reply{};
  // No Entry here: the call waits for the module's answer, and holding m_lock meanwhile would hold
  // up the weight callbacks.
  if (!PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().GetCurrentWeightData(reply).Success()) return false;
  // The byte after the 80-byte array gives the record's length. A failed call or another length
  // returns false with weight untouched.
  if (std::get<1>(reply) != Utilities::WP_WEIGHT_kMainRecordSize) return false;
  unsigned char record[Utilities::WP_WEIGHT_kMainRecordSize];
  std::memcpy(record, std::get<0>(reply).data(), sizeof record);
  weight = Utilities::WP_WEIGHT_FromMainRecord(record);
  // The module's CRC covers the raw record, so it is checked on those bytes, not on the decoded
  // weight. On a mismatch the caller gets false but also the decoded values, with checksum 0. A
  // good record receives the seal that VerifyWeightValueChecksum tests later.
  if (!Utilities::WP_WEIGHT_CheckModuleCrc(record)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Weight data stream crc wrong: 0x%08XX",
                                 Utilities::WP_WEIGHT_ModuleCrc(record));
    weight.checksum = 0;
    return false;
  }
  Utilities::WP_WEIGHT_Seal(weight);
  return true;
}

// --- events and user data -----------------------------------------------------------------

void APP_UserApplBase_C::ExecuteProcessingEvent(APP_OperationEvent_E event) {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load()) return;
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  switch (static_cast<uint32_t>(event)) {
    case APP_OperationEvent_E_Cancel:
      procedures->DoCancel();
      break;
    case APP_OperationEvent_E_StartInternalAdjustment:
      // Destroys this application: after the lock is released.
      Defer([] {
        APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_INTERNAL_ADJUSTMENT, APP_START_QUICK_1);
      });
      break;
    case APP_OperationEvent_E_StartExternalAdjustment: {
      std::vector<APP_TestSupportTestWeightData_ST> list;
      // The list serves only to learn whether a usable weight exists; without one no switch is
      // deferred and the user interface gets an event instead.
      if (getAdjustmentTestWeights(list)) {
        Defer([] {
          APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_QUICK_1);
        });
      } else {
        BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kEventNoTestWeight);
      }
      break;
    }
    case APP_OperationEvent_E_Tare:
      (void)procedures->ExecuteTareProcess(this, true);
      break;
    case APP_OperationEvent_E_Zero:
      (void)procedures->ExecuteZeroProcess(this, true);
      break;
    case APP_OperationEvent_E_InoperableTare:
      procedures->ExecuteInoperableTareProcess(true);
      break;
    case APP_OperationEvent_E_InoperableZero:
      procedures->ExecuteInoperableZeroProcess(true);
      break;
    default:
      break;
  }
}

void APP_UserApplBase_C::On_NVDataChange(uint16_t id) {
  Entry entry(*this);
  // On_Resume passes in every changed id, those of settings, identifications and reports included;
  // this base version reacts to the leveling restriction alone.
  if (m_bHaveBeenDestructed.load() || id != kLevelingRestriction) return;
  ReadLevelingRestriction(true);
}

void APP_UserApplBase_C::On_NVArrayDataChange(uint16_t id, uint16_t index) {
  Entry entry(*this);
  if (m_bHaveBeenDestructed.load() || id != kWeighingProfiles || m_generalSetting == nullptr) return;
  const uint8_t selected = m_settings.bytes[0];
  // The range is checked before the comparison, so an invalid index is logged even though it could
  // be skipped. With profile 1 selected, index 1 reloads, index 2 is ignored and index 3 is
  // logged.
  if (index > 2) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "weighing profile index %d is invalid, the active profile stays", index);
    return;
  }
  if (index != selected) return;
  // The same order as in On_Resume: first the weighing profile, then the base points.
  ActiveSelectedWeighingOption(index);
  BuildTargetToleranceBasePoints();
}

void APP_UserApplBase_C::ReadLevelingRestriction(bool raiseWhenOff) {
  // Starts zeroed and the read's result is ignored, so an item that fills nothing in counts as
  // restriction off.
  BALTypes value{};
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kLevelingRestriction, value, length);
  const bool on = value.bytes[0] != 0;
  const bool warnOnly = value.bytes[1] != 0;
  m_levelRestriction.store(on);
  m_levelBlock.store(on && !warnOnly);
  // From the first two bytes: 1 and 0 block and send option 2, 1 and 1 only warn and send 1, and a
  // first byte of 0 sends 0 whatever the second holds.
  const uint16_t option = !on ? 0 : (warnOnly ? 1 : 2);
  SYS_CallRecorder::Record("SetLevelingOption", option);
  PlatformCore::RPCSetup::Instance()->GetWeighingVukoProxy().SetLevelingOption(option);
  if (raiseWhenOff && !on) BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kEventLevelingOff);
}

// --- levelling, zero tests and the weight gate ------------------------------------------------

uint32_t APP_UserApplBase_C::CheckLevelingState() {
  if (SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 1) return APP_LevelingStatus_Level;
  return m_levelBlock.load() ? APP_LevelingStatus_Fail : APP_LevelingStatus_NotLevel;
}

// Returns 0 for working hardware. For an error it returns 1 without a restriction, 2 when the
// restriction only warns and 3 when it blocks; 3 makes UpdateWeightInfo withhold the new weight.
uint32_t APP_UserApplBase_C::CheckLevelingHardwareErrorState() {
  if (SYS_ELevelingMngr_C::Instance()->GetLevelingHardwareStatus()) return 0;
  if (!m_levelRestriction.load()) return 1;
  return m_levelBlock.load() ? 3 : 2;
}

// The limit itself is excluded: a net of exactly GetD(3) is not zero. The status of the converted
// weight is not looked at, so a caller that cares must check it, as On_WaitingAutoTare does.
bool APP_UserApplBase_C::isZero(const Utilities::WP_WEIGHT_tWeight& weight) {
  return std::fabs(NetInGrams(weight).value) < ADP_SystemParameter_I::GetD(3);
}

bool APP_UserApplBase_C::isZero(const double& value, Utilities::WP_UNIT_tUnit unit) {
  const double grams = PlatformCore::WP_WeightMngr_C::ConvertGramWeightFromUnitValue(value, unit);
  return std::fabs(grams) < ADP_SystemParameter_I::GetD(3);
}

// Wider than isZero, and here the limit is included: a net of exactly nine times GetD(3) still
// counts as zero.
bool APP_UserApplBase_C::isZeroWith9D(const Utilities::WP_WEIGHT_tWeight& weight) {
  return std::fabs(NetInGrams(weight).value) <= 9 * ADP_SystemParameter_I::GetD(3);
}

// Applies to approved balances only. With a base resolution of 0.01 the limit is -0.2: a gross of
// -0.25 gives true, -0.15 gives false.
bool APP_UserApplBase_C::isApproveUnder20D(double gross) {
  if (!ADP_SystemParameter_I::IsApproved()) return false;
  return gross <= -20.0 * PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
}

// Procedure types 2 to 6 count as running. If the load cell state cannot be read, the answer is
// that no procedure runs.
bool APP_UserApplBase_C::isInBalanceProcedure() {
  SYS_LoadCellState_ST state{};
  if (!SYS_BalanceProcedureMngr_C::Instance()->GetCurrentLoadCellState(state)) return false;
  return state.procedureType >= 2 && state.procedureType <= 6;
}

// fetch_add returns the count before the increment, so refusals 1, 26, 51 and so on are logged.
// All conditions share the counter, so a rare one may go unlogged among frequent ones.
void APP_UserApplBase_C::LogRefusal(const char* condition) {
  // Every 25th refusal is logged, with the condition that failed.
  if (m_refusals.fetch_add(1, std::memory_order_relaxed) % 25 == 0)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "isCanProcessWeightUpdate: %s", condition);
}

// The gate a weight passes before an application acts on it; the first failing condition decides.
// It takes no Entry itself.
bool APP_UserApplBase_C::isCanProcessWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (m_bHaveBeenDestructed.load()) {
    LogRefusal("m_bHaveBeenDestructed");
    return false;
  }
  if (CheckLevelingState() == APP_LevelingStatus_Fail) {
    LogRefusal("levelResult == APP_LevelingStatus_Fail");
    return false;
  }
  auto* store = UTL_DataOwner_C::Instance();
  // This refusal is not logged and does not advance the counter in LogRefusal.
  if (!store->IsInWorkScreen() || store->IsPopupScreenShow()) return false;
  const uint32_t status = weight.status;
  if (status >= 1 && status <= 4) {
    LogRefusal("bWeightOutOfRange");
    return false;
  }
  if (isApproveUnder20D(weight.grossWeight)) {
    LogRefusal("isApproveUnder20D(weight.gross.value)");
    return false;
  }
  if (isInBalanceProcedure()) {
    LogRefusal("APP_UserApplBase_C::isInBalanceProcedure()");
    return false;
  }
  if (!APP_ApplicationManager_C::Instance()->isRoutineTestNoDue()) {
    LogRefusal("!APP_ApplicationManager_C::Instance()->isRoutineTestNoDue()");
    return false;
  }
  return true;
}

// Both managers must hold the same value, so change them together. On_Suspend switches the same
// pair off directly, without recording the call.
void APP_UserApplBase_C::UpdateAutomaticTareState(bool on) {
  SYS_CallRecorder::Record("UpdateAutomaticTareState", on ? 1 : 0);
  (void)PlatformCore::WP_BalanceMngr_C::Instance()->SetAutomaticTareIsEnable(on);
  SYS_ELevelingMngr_C::Instance()->UpdateAutomaticTare(on);
}

}  // namespace BalanceBusiness
