#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/balanceprocedures/SYS_BalanceProcedure";
constexpr uint16_t kProfiles = 60032;
constexpr size_t kProfileSize = 288;
constexpr size_t kProfileInUse = 1;
constexpr size_t kProfileNextCalibration = 258;
constexpr size_t kProfileCalibrationOn = 287;
constexpr unsigned kServiceDateShift = 86430;

PlatformCore::WP_BalanceMngr_C* Platform() { return PlatformCore::WP_BalanceMngr_C::Instance(); }

void Info(int line, const char* format, int value) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, format, value);
}

bool OneOf(int32_t value, std::initializer_list<int32_t> values) {
  for (const int32_t v : values)
    if (v == value) return true;
  return false;
}
}  // namespace

SYS_BalanceProcedure_C::SYS_BalanceProcedure_C(SYS_BalanceProcedureMngr_C& manager) : m_manager(manager) {
  m_state.definitionUnit = PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit();
  const int32_t decimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  std::snprintf(m_state.requestedWeight, sizeof m_state.requestedWeight, "%.*f", decimals < 0 ? 0 : decimals, 0.0);
}

void SYS_BalanceProcedure_C::Leave() {
  if (!m_subscribed) return;
  Platform()->Unsubscribe(this);
  m_subscribed = false;
}

// The owner leaves first; by the time this runs the derived parts are gone already.
SYS_BalanceProcedure_C::~SYS_BalanceProcedure_C() { Leave(); }

// A finished procedure stays subscribed until it is deleted: its callbacks see that it
// is finished and do nothing, and the finish (under the mutex) never waits for them.
void SYS_BalanceProcedure_C::Cleanup() {}

void SYS_BalanceProcedure_C::InitializeObserver() {
  if (!m_subscribed) {
    Platform()->Subscribe(this);
    m_subscribed = true;
  }
}

void SYS_BalanceProcedure_C::SetBalanceProcedureType(Utilities::WP_STATE_tBalOperatingState state,
                                                     Utilities::WP_STATE_tBalAdjustMethod method) {
  m_state.procedureType = state;
  m_state.adjustMethod = method;
}

void SYS_BalanceProcedure_C::Start() {
  m_status = SYS_PROCEDURE_STATE_NONE;
  m_finished = false;
  InitializeObserver();
  m_lastSent = m_state;
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_BalanceOperatingStateChanged(m_state);
}

void SYS_BalanceProcedure_C::FinishBalanceProcedure() {
  if (m_finished) return;
  Cleanup();
  m_finished = true;
  if (m_status == SYS_PROCEDURE_STATE_NONE) m_status = SYS_PROCEDURE_STATE_FAILED;
  m_manager.BalanceProcedure_Finished(this);
}

void SYS_BalanceProcedure_C::SendState() {
  m_lastSent = m_state;
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_BalanceProcedureStateChanged(m_state);
}

void SYS_BalanceProcedure_C::SendStateIfChanged() {
  if (!(m_state == m_lastSent)) SendState();
}

void SYS_BalanceProcedure_C::NotifyBalanceProcedureEvent(uint32_t event) {
  if (m_manager.IsByKey() && m_state.procedureType != 5) {
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnLoadCellEvent(
        m_state.procedureType, static_cast<BalanceBusiness::SYS_ProcedureEvent_E>(event));
  }
}

void SYS_BalanceProcedure_C::UpdateRequestedWeight() {
  const int32_t decimals = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  std::snprintf(m_state.requestedWeight, sizeof m_state.requestedWeight, "%.*f", decimals < 0 ? 0 : decimals,
                Platform()->GetBalanceRequestWeight());
}

void SYS_BalanceProcedure_C::End(SYS_BalanceProcedureState_E status, uint32_t event, int32_t progress, bool notify) {
  m_status = status;
  m_event = event;
  m_state.progressStep = progress;
  SendState();
  if (notify) NotifyBalanceProcedureEvent(event);
  FinishBalanceProcedure();
}

// Zero, tare, initial zero

void SYS_BalanceProcedureDoZeroTare_C::Cancel() { (void)Platform()->DoWeighing(); }

void SYS_BalanceProcedureDoZeroTare_C::On_BalanceAdjustmentProcessingStateChanged(int32_t step) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  const int32_t type = m_state.procedureType;
  switch (step) {
    case 1:
      if (type == 2) UTL_DataOwner_C::Instance()->ResetRecallValue();
      End(SYS_PROCEDURE_STATE_DONE, 0, 1, false);
      return;
    case 3:
      End(SYS_PROCEDURE_STATE_CANCELLED, 0, 3, false);
      return;
    case 2: {
      auto* platform = Platform();
      const uint32_t code = platform->GetBalanceAbortCode();
      m_state.abortCode = code;
      m_state.weighingRequestState = platform->GetBalanceWeighingRequestState();
      m_state.weightState = platform->GetBalanceWeightState();
      const bool rawNegative = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight().rawValue < 0;
      switch (code) {
        case 1: {
          uint32_t event = 0;
          if (m_state.weighingRequestState != 2) {
            event = (type == 2 && rawNegative) ? 6 : 5;
          } else {
            const bool second = type == 5 ? rawNegative : m_state.weightState == 1;
            event = second ? 2 : 1;
          }
          End(SYS_PROCEDURE_STATE_NOT_COMPLETED, event, 2, true);
          return;
        }
        case 2:
          End(SYS_PROCEDURE_STATE_ABOVE_RANGE, 3, 2, true);
          return;
        case 3:
          End(SYS_PROCEDURE_STATE_BELOW_RANGE, 4, 2, true);
          return;
        case 4:
          End(SYS_PROCEDURE_STATE_ERROR, 8, 2, false);
          return;
        default:
          End(SYS_PROCEDURE_STATE_FAILED, 0, 2, false);
          return;
      }
    }
    default:
      if (step == 0 || (step >= 4 && step <= 17)) m_state.progressStep = step;
      return;
  }
}

void SYS_BalanceProcedureDoZeroTare_C::On_BalanceWeightStateChanged(int32_t state) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  m_state.weightState = state;
  UpdateRequestedWeight();
  SendStateIfChanged();
}

void SYS_BalanceProcedureDoZeroTare_C::On_BalanceWeightRequestStateChanged(int32_t state) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  m_state.weighingRequestState = state;
  UpdateRequestedWeight();
  SendStateIfChanged();
}

// Adjustment

void SYS_BalanceProcedureDoJustification_C::FinishBalanceProcedure() {
  if (m_finished) return;
  SYS_PeripheralMngr_C::Instance()->StopOscillatingLight();
  SYS_BalanceProcedure_C::FinishBalanceProcedure();
}

void SYS_BalanceProcedureDoJustification_C::Cancel() { (void)Platform()->DoWeighing(); }

void SYS_BalanceProcedureDoJustification_C::On_BalanceJustificationModeChanged(int32_t method) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  Info(__LINE__, "~~~!!!!!On_BalanceJustificationModeChanged %d.", method);
  SetBalanceProcedureType(4, method);
  if (method == 44) SYS_PeripheralMngr_C::Instance()->ShowOscillatingLight();
  SendState();
}

void SYS_BalanceProcedureDoJustification_C::On_BalanceWeightStateChanged(int32_t state) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  m_state.weightState = state;
  UpdateRequestedWeight();
  SendStateIfChanged();
}

void SYS_BalanceProcedureDoJustification_C::On_BalanceWeightRequestStateChanged(int32_t state) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  m_state.weighingRequestState = state;
  UpdateRequestedWeight();
  SendStateIfChanged();
}

void SYS_BalanceProcedureDoJustification_C::On_BalanceAdjustmentProcessingStateChanged(int32_t step) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  const int32_t method = m_state.adjustMethod;
  if (step == 0 || (step >= 4 && step <= 17)) {
    m_state.progressStep = step;
    const bool asks = (step == 11 && OneOf(method, {0, 1, 2, 30, 33, 34, 35, 44, 46, 47, 48, 51, 56, 58})) ||
                      (step == 12 && OneOf(method, {33, 34, 35, 51})) || ((step == 13 || step == 14) && method == 35);
    if (asks) UpdateRequestedWeight();
    return;
  }
  SYS_BalanceProcedureState_E status = SYS_PROCEDURE_STATE_FAILED;
  uint32_t event = 0;
  if (step == 1) {
    status = SYS_PROCEDURE_STATE_DONE;
    event = 10;
  } else if (step == 3) {
    status = SYS_PROCEDURE_STATE_CANCELLED;
    event = 7;
  } else if (step == 2) {
    auto* platform = Platform();
    const uint32_t code = platform->GetBalanceAbortCode();
    m_state.abortCode = code;
    m_state.weighingRequestState = platform->GetBalanceWeighingRequestState();
    m_state.weightState = platform->GetBalanceWeightState();
    switch (code) {
      case 1:
        status = SYS_PROCEDURE_STATE_NOT_COMPLETED;
        event = m_state.weighingRequestState != 2 ? 5 : m_state.weightState != 1 ? 1 : 2;
        break;
      case 2:
        status = SYS_PROCEDURE_STATE_NOT_COMPLETED;
        event = 1;
        break;
      case 3:
        status = SYS_PROCEDURE_STATE_NOT_COMPLETED;
        event = 2;
        break;
      case 4:
        status = SYS_PROCEDURE_STATE_ERROR;
        event = platform->GetErrorState() == 16 ? (m_state.weightState == 1 ? 2 : 1) : 8;
        break;
      default:
        break;
    }
  } else {
    return;  // not a step of the module
  }
  m_status = status;
  m_event = event;
  m_state.progressStep = step;
  SendState();
  if (event != 0) NotifyBalanceProcedureEvent(event);
  if (!m_manager.HasObserver()) StoreServiceAdjustment();
  FinishBalanceProcedure();
}

void SYS_BalanceProcedureDoJustification_C::StoreServiceAdjustment() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                               "Procedure observer is null, should be service adjustment.");
  auto* times = PlatformCore::SYS_TimeManager_C::Instance();
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);
  const unsigned seconds = times->ClockToSeconds(&now);
  Utilities::SYS_Clock_ST shifted{};
  times->SecondsToClock(seconds > kServiceDateShift ? seconds - kServiceDateShift : 0, shifted);

  auto* store = UTL_DataOwner_C::Instance();
  for (uint16_t index = 0; index < 3; ++index) {
    BALArrayTypes entry{};
    uint32_t length = 0;
    if (store->GetUserDataByOffset(kProfiles, &entry, length, index, 1) != 1) continue;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&entry);
    static_assert(sizeof(BALArrayTypes) >= kProfileSize);
    if (bytes[kProfileInUse] == 0 || bytes[kProfileCalibrationOn] == 0) continue;
    std::memcpy(bytes + kProfileNextCalibration, &shifted.date, sizeof shifted.date);
    (void)store->UpdateArrayUserData(kProfiles, index, &entry);
  }

  const int32_t method = m_state.adjustMethod;
  Info(__LINE__, "adjustMethod = %d", method);
  const uint32_t result = m_status == SYS_PROCEDURE_STATE_DONE ? 0 : m_status == SYS_PROCEDURE_STATE_CANCELLED ? 3 : 2;
  UTL_ServiceAdjustment_ST adjustment{};
  adjustment.method = method;
  adjustment.result = result;
  adjustment.clock = now;
  Utilities::SYS_Clock_ST switchOn{};
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(40007, &switchOn, sizeof switchOn, nullptr) == 0)
    adjustment.switchOn = switchOn;
  adjustment.levelOk = SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 1;
  adjustment.cellTemperature = SYS_WeightMngr_C::Instance()->GetLastWeight().temperature;
  adjustment.referenceWeight = Platform()->GetBalanceInternalWeight();
  adjustment.verificationFactor = Platform()->GetVerificationFactor();
  auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
  UTL_MakeServiceAdjustmentRecord(adjustment, *record);
  (void)UTL_HistoryMngr_C::Instance()->StoreAdjustmentHistory(*record);
  if (method == 2 || method == 44) SYS_InternalAdjustmentTrigger_C::Instance()->autoTriggerDone(result);
}

// Waiting for stability

void SYS_BalanceProcedureDoWFS_C::Start() {
  SYS_BalanceProcedure_C::Start();
  m_manager.SetWaitingForStability(this);
  const bool startup = SYS_StateMachine_C::Instance()->GetSystemState() == SYS_STATE_STARTUP;
  // An approved balance starting up waits as long as it takes.
  if (startup && ADP_SystemParameter_I::IsApproved()) return;
  m_manager.StartWaitingTimer(Platform()->GetWeigtRequestTimeout());
}

void SYS_BalanceProcedureDoWFS_C::Cleanup() {
  m_manager.SetWaitingForStability(nullptr);
  m_manager.StopWaitingTimer();
  SYS_BalanceProcedure_C::Cleanup();
}

void SYS_BalanceProcedureDoWFS_C::Outcome(SYS_BalanceProcedureState_E status, uint32_t event, int32_t progress) {
  m_status = status;
  m_event = event;
  m_state.progressStep = progress;
  m_state.weightValue = SYS_WeightMngr_C::Instance()->GetLastWeight().netWeight;
  SendState();
  NotifyBalanceProcedureEvent(event);
  (void)Platform()->StopWaitingForStability();
  FinishBalanceProcedure();
}

void SYS_BalanceProcedureDoWFS_C::On_StableWeight(const Utilities::WP_WEIGHT_tWeight&) {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  Outcome(SYS_PROCEDURE_STATE_DONE, 10, 1);
}

void SYS_BalanceProcedureDoWFS_C::On_Timer() {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  Outcome(SYS_PROCEDURE_STATE_NOT_COMPLETED, 5, 2);
}

void SYS_BalanceProcedureDoWFS_C::On_NonCriticalErrorFinished() { On_Timer(); }

void SYS_BalanceProcedureDoWFS_C::Cancel() {
  SYS_BalanceProcedureMngr_C::Section section(m_manager);
  if (!m_manager.IsCurrent(this) || m_finished) return;
  if (SYS_StateMachine_C::Instance()->GetSystemState() == SYS_STATE_STARTUP) return;
  Outcome(SYS_PROCEDURE_STATE_CANCELLED, 7, 3);
}

}  // namespace BalanceBusiness
