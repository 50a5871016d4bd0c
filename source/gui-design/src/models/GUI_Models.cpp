/*
 * Connects the business layer's notifications to the user interface through six models. Each
 * subscribes itself in Initialize. A typical callback copies its record into the model under
 * m_mutex, releases the mutex and pushes a code, which the model manager posts as an event to the
 * GUI manager; the screens then fetch the data through the getters. The event carries no data, so
 * a reader gets the latest record and not necessarily the one that caused the event. Forget
 * returns a model to an untold state without touching its subscription.
 */
#include "models/GUI_Models.h"

#include <QMetaObject>
#include <cstring>

#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_HandOver.h"
#include "models/GUI_ModelManager.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/models/GUI_Models.cpp";

// The provider must already have its interface when a model initializes, since the pointer is
// dereferenced here directly.
BalanceInterface::UI_Subscriptions_I& Subscriptions() {
  return *BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSubscriptionsIface();
}

// Takes an int because some codes are computed from an event number. PushMessage posts a code as
// an event type, except for a few that it turns into key presses.
void Push(int code) { GUI_ModelManager_C::Instance()->PushMessage(static_cast<UpdateMessage_E>(code)); }

// The caller hands in its own __LINE__, so the log points to the caller and not to this helper.
// The text goes through "%s", so a percent sign in it is not read as a format.
void Info(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, "%s", text);
}

}  // namespace

// Weighing model ------------------------------------------------------------------

void GUI_WeighingModel_C::Initialize() {
  Info(__LINE__, "--Weighing model initialize.");
  {
    // Clearing comes before subscribing, so a first record that arrives at once is not wiped. The
    // block also releases the mutex before the subscription, as a callback made from inside that
    // call would need it.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memset(static_cast<void*>(&m_current), 0, sizeof m_current);  // all bytes, as the checksum sees them
    m_hasCurrent = false;
    std::memset(static_cast<void*>(&m_lastStable), 0, sizeof m_lastStable);
  }
  (void)Subscriptions().SubscribeForWeightUpdates(*this);
}

// Has to run before the model is deleted, so that the business layer holds no subscription to a
// destroyed object.
void GUI_WeighingModel_C::Uninitialize() { (void)Subscriptions().UnsubscribeForWeightUpdates(*this); }

// m_sequence keeps counting on purpose of MarkInvalid: if record 7 was read before Forget, the
// next record is number 8, and a late mark for 7 cannot hit it.
void GUI_WeighingModel_C::Forget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hasCurrent = false;
  m_currentInvalid = false;
  m_current = {};
  m_lastStable = {};
}

// Every weight: the record is copied as its byte image, which its checksum covers.
void GUI_WeighingModel_C::On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST& info) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(&m_current, &info, sizeof m_current);
    // Flips the lowest checksum bit in the stored copy only, so that a reader's checksum test
    // fails. The caller's record and the last stable one keep the original checksum.
    if (m_corruptChecksum.load()) m_current.checksum ^= 1u;
    m_hasCurrent = true;
    // The number identifies this record for MarkInvalid. The mark is cleared with it, because it
    // belonged to the record just overwritten.
    ++m_sequence;
    m_currentInvalid = false;
    // Records with a zero displayFlag leave the last stable weight alone, so it survives while the
    // load is moving.
    if (info.displayFlag != 0) std::memcpy(&m_lastStable, &info, sizeof m_lastStable);
  }
  // Pushed after the mutex is released: PushMessage takes a mutex of its own, and holding both
  // would tie their order together for the other callers.
  Push(UpdateMessage_E_Weight);
}

namespace {
// Status written into the copy handed out when the current record has been marked invalid.
constexpr uint32_t kStatusInvalid = 8;
}  // namespace

BalanceBusiness::APP_WeighingInfo_ST GUI_WeighingModel_C::GetCurrentWeight() {
  // Needs no initial value, as the overload called next overwrites the whole record even when it
  // returns false.
  BalanceBusiness::APP_WeighingInfo_ST copy;
  (void)GetCurrentWeight(copy);  // zeros before the first record
  return copy;
}

// Returns false until a first record has arrived, but fills the output either way. The invalid
// status is put into the caller's copy only; the stored bytes stay as received.
bool GUI_WeighingModel_C::GetCurrentWeight(BalanceBusiness::APP_WeighingInfo_ST& record) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::memcpy(&record, &m_current, sizeof record);
  if (m_currentInvalid) record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(kStatusInvalid);
  return m_hasCurrent;
}

// Unlike the overload above, this leaves the status as received and reports the mark separately,
// so the bytes still are those the checksum covers. The sequence is read under the same lock as
// the record and is what the caller passes to MarkInvalid.
bool GUI_WeighingModel_C::GetCurrentWeight(BalanceBusiness::APP_WeighingInfo_ST& record, ReadInfo& read) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::memcpy(&record, &m_current, sizeof record);
  read.sequence = m_sequence;
  read.invalid = m_currentInvalid;
  return m_hasCurrent;
}

// A reader checks its copy without holding the lock, so a newer record may arrive meanwhile. If it
// read number 41 and 42 is now stored, the numbers differ and the newer record stays unmarked.
void GUI_WeighingModel_C::MarkInvalid(uint64_t sequence) {
  // Runs before the mutex is taken, so the hook may itself deliver or read a record without a
  // deadlock.
  if (m_markHook) m_markHook();
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_sequence == sequence) m_currentInvalid = true;
}

// Zeros until a record with a nonzero displayFlag has arrived. MarkInvalid has no effect on this
// copy.
BalanceBusiness::APP_WeighingInfo_ST GUI_WeighingModel_C::GetLastStableWeight() {
  BalanceBusiness::APP_WeighingInfo_ST copy;
  std::lock_guard<std::mutex> lock(m_mutex);
  std::memcpy(&copy, &m_lastStable, sizeof copy);
  return copy;
}

// System state model ----------------------------------------------------------------

void GUI_SystemStateModel_C::Initialize() {
  Info(__LINE__, "System state initialize.");
  (void)Subscriptions().SubscribeForSystemStates(*this);
}

void GUI_SystemStateModel_C::Uninitialize() { (void)Subscriptions().UnsubscribeForSystemStates(*this); }

// State 0 matches no case in On_SystemStateChanges, so it stands for no state reported yet.
void GUI_SystemStateModel_C::Forget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_userMessage.clear();
  m_state.store(0);
}

void GUI_SystemStateModel_C::On_UserMessage(const char* message) {
  // The text is prepared before the lock and only moved in under it, which keeps the locked part
  // short. The model then owns its string and does not depend on the caller's buffer.
  std::string kept = GUI_KeepUserMessage(message);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userMessage = std::move(kept);
  }
  Push(UpdateMessage_E_UserMessage);
}

// If the clearing overtakes a message event still in the queue, the handler of that earlier event
// reads an empty text, since the event itself carries none.
void GUI_SystemStateModel_C::On_ClearUserMessage() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userMessage.clear();
  }
  Push(UpdateMessage_E_ClearUserMessage);
}

QString GUI_SystemStateModel_C::getCurrentUserMessage() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The stored bytes are read as UTF-8.
  return QString::fromStdString(m_userMessage);
}

void GUI_SystemStateModel_C::On_SystemStateChanges(const BalanceBusiness::SYS_SystemState_E& state) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "System state changed=%d",
                               static_cast<int>(state));
  // Stored before the switch, so the states that post nothing are recorded too, and before the
  // push, so a handler of the event finds the new state. State 3 is stored and posted as standby;
  // state 2 is only stored and logged.
  m_state.store(state);
  int code = 0;
  switch (state) {
    case 3:
      code = UpdateMessage_E_StandbyState;
      break;
    case 5:
      code = UpdateMessage_E_ErrorState;
      break;
    case 6:
      code = UpdateMessage_E_BlockState;
      break;
    case 7:
      code = UpdateMessage_E_LogoutState;
      break;
    case 8:
      code = UpdateMessage_E_EulaState;
      break;
    default:
      return;  // 1, 2 and 4 are not told
  }
  Push(code);
}

void GUI_SystemStateModel_C::On_ExitSleepModeMsg() { Push(UpdateMessage_E_ExitSleepMode); }

void GUI_SystemStateModel_C::On_BlockModeChangeNotify(BalanceBusiness::SYS_BlockReason_E reason) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Block mode change reason =%d",
                               static_cast<int>(reason));
  // Reasons 3 and 5 share one code, so the receiver cannot tell them apart from the event. Other
  // reasons are logged but not posted.
  if (reason == 2) Push(UpdateMessage_E_BlockModeReason2);
  if (reason == 3 || reason == 5) Push(UpdateMessage_E_BlockModeReason35);
}

// Same grouping of reasons as On_BlockModeChangeNotify, with separate codes and no log entry.
void GUI_SystemStateModel_C::On_BlockPiveNotify(BalanceBusiness::SYS_BlockReason_E reason) {
  if (reason == 2) Push(UpdateMessage_E_BlockPiveReason2);
  if (reason == 3 || reason == 5) Push(UpdateMessage_E_BlockPiveReason35);
}

// Load-cell state model -------------------------------------------------------------

GUI_LoadCellStateModel_C::GUI_LoadCellStateModel_C() {
  // The getters hand out these records even before the first report, so the field is given a value
  // here.
  m_loadCell.definitionUnit = 25;  // the field after the text
  m_operating.definitionUnit = 25;
}

void GUI_LoadCellStateModel_C::Initialize() {
  Info(__LINE__, "--Local cell state initialize.");
  (void)Subscriptions().SubscribeForLoadCellStates(*this);
}

void GUI_LoadCellStateModel_C::Uninitialize() { (void)Subscriptions().UnsubscribeForLoadCellStates(*this); }

// Flags and records are reset under one lock, so a reader cannot see a cleared record that is
// still flagged as received.
void GUI_LoadCellStateModel_C::Forget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hasLoadCell = false;
  m_hasOperating = false;
  m_loadCell = {};
  m_operating = {};
}

// Load-cell and operating states have the same type but separate records, flags and codes; a
// report of one does not overwrite the other. Record and flag change under the same lock.
void GUI_LoadCellStateModel_C::On_LoadcellStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loadCell = state;
    m_hasLoadCell = true;
  }
  Push(UpdateMessage_E_LoadCellState);
}

void GUI_LoadCellStateModel_C::On_BalanceOperatingStateChanged(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_operating = state;
    m_hasOperating = true;
  }
  Push(UpdateMessage_E_OperatingState);
}

// Gives no sign whether anything has been reported yet; the overload returning bool does.
BalanceBusiness::SYS_LoadCellState_ST GUI_LoadCellStateModel_C::Get_CurrentLoadCellStateData() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_loadCell;
}

BalanceBusiness::SYS_LoadCellState_ST GUI_LoadCellStateModel_C::Get_CurrentOperatingStateData() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_operating;
}

// The output is written even when the result is false, so the caller has to test the result before
// relying on the record.
bool GUI_LoadCellStateModel_C::Get_CurrentLoadCellStateData(BalanceBusiness::SYS_LoadCellState_ST& state) {
  std::lock_guard<std::mutex> lock(m_mutex);
  state = m_loadCell;
  return m_hasLoadCell;
}

bool GUI_LoadCellStateModel_C::Get_CurrentOperatingStateData(BalanceBusiness::SYS_LoadCellState_ST& state) {
  std::lock_guard<std::mutex> lock(m_mutex);
  state = m_operating;
  return m_hasOperating;
}

// Balance event model ---------------------------------------------------------------

void GUI_BalanceEventModel_C::Initialize() {
  Info(__LINE__, "--Balance event model initialize.");
  (void)Subscriptions().SubscribeForBalanceEvent(*this);
}

void GUI_BalanceEventModel_C::Uninitialize() { (void)Subscriptions().UnsubscribeForBalanceEvent(*this); }

void GUI_BalanceEventModel_C::On_BalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // Nothing is stored, because the event number travels in the code itself: event 3 arrives as the
  // base plus 3, and the receiver subtracts the base to get it back.
  Push(UpdateMessage_E_BalanceEventBase + static_cast<int>(event));
}

void GUI_BalanceEventModel_C::On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E event) {
  // The sum can reach the codes that PushMessage treats as front keys: event 50 gives 1050 and is
  // delivered as a key press instead of a plain event.
  Push(1000 + static_cast<int>(event));
}

// Application state model -----------------------------------------------------------

void GUI_AppStateModel_C::Initialize() {
  Info(__LINE__, "--App state model initialize.");
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // On_ServiceTest decides by this record whether a test is in progress, so it is emptied before
    // the first request can arrive.
    m_serviceTest = {};
  }
  (void)Subscriptions().SubscribeForAppStates(*this);
}

void GUI_AppStateModel_C::Uninitialize() { (void)Subscriptions().UnsubscribeForAppStates(*this); }

// Clears the slots without pushing a code, so the screens are not told. A slot added to this class
// needs a line here as well, or its record from the previous run would still be returned by its
// getter.
void GUI_AppStateModel_C::Forget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_routineTest = {};
  m_internalAdjustment = {};
  m_triggerInternalAdjustment = {};
  m_externalAdjustment = {};
  m_serviceTest = {};
  m_nextSampleId = {};
  m_sampleIdPrompt = {};
  m_basicWeighing = {};
  m_pieceCounting = {};
  m_checkWeighing = {};
  m_density = {};
  m_formulation = {};
  m_dynamic = {};
  m_backWeighing = {};
  m_totaling = {};
  m_differential = {};
  m_autoTare = {};
}

// Common path of the state callbacks. The slot keeps only the newest record: after two quick
// reports the GUI handles two events and may read the second record both times. The mutex is
// released before the push.
template <class Record>
void GUI_AppStateModel_C::Store(Record& slot, const Record& data, int code) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    slot = data;
  }
  Push(code);
}

// Copies the whole record under the lock, so a reader never gets half of an update. Before the
// first report it returns the slot's initial content, with no flag to say so.
template <class Record>
void GUI_AppStateModel_C::Load(const Record& slot, Record& data) {
  std::lock_guard<std::mutex> lock(m_mutex);
  data = slot;
}

// The three routine tests share one slot.
void GUI_AppStateModel_C::On_SensitivityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  // Only the code tells which of the three tests reported; the slot itself does not record which
  // callback filled it.
  Store(m_routineTest, data, UpdateMessage_E_SensitivityTest);
}
void GUI_AppStateModel_C::On_RepeatabilityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  Store(m_routineTest, data, UpdateMessage_E_RepeatabilityTest);
}
void GUI_AppStateModel_C::On_EccentricityTestStateChanged(const BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  Store(m_routineTest, data, UpdateMessage_E_EccentricityTest);
}
void GUI_AppStateModel_C::On_InternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  Store(m_internalAdjustment, data, UpdateMessage_E_InternalAdjustment);
}
void GUI_AppStateModel_C::On_TriggerInternalAdjustmentStateChanged(
    const BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  // Kept apart from the record of On_InternalAdjustmentStateChanged, so that the two adjustment
  // reports do not overwrite each other.
  Store(m_triggerInternalAdjustment, data, UpdateMessage_E_TriggerInternalAdjustment);
}
void GUI_AppStateModel_C::On_ExternalAdjustmentStateChanged(const BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  Store(m_externalAdjustment, data, UpdateMessage_E_ExternalAdjustment);
}
void GUI_AppStateModel_C::On_BasicWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) {
  Store(m_basicWeighing, data, UpdateMessage_E_BasicWeighing);
}
void GUI_AppStateModel_C::On_PieceCountingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) {
  Store(m_pieceCounting, data, UpdateMessage_E_PieceCounting);
}
void GUI_AppStateModel_C::On_CheckWeighingStateChanged(const BalanceBusiness::APP_ApplicationStateData_ST& data) {
  Store(m_checkWeighing, data, UpdateMessage_E_CheckWeighing);
}
void GUI_AppStateModel_C::On_DensityStateChanged(const BalanceBusiness::APP_DensityStateData_ST& data) {
  Store(m_density, data, UpdateMessage_E_Density);
}
void GUI_AppStateModel_C::On_FormulationStateChanged(const BalanceBusiness::APP_FormulationStateData_ST& data) {
  Store(m_formulation, data, UpdateMessage_E_Formulation);
}
void GUI_AppStateModel_C::On_DynamicStateChanged(const BalanceBusiness::APP_DynamicStateData_ST& data) {
  Store(m_dynamic, data, UpdateMessage_E_Dynamic);
}
void GUI_AppStateModel_C::On_BackWeighingStateChanged(const BalanceBusiness::APP_BackWeighingStateData_ST& data) {
  Store(m_backWeighing, data, UpdateMessage_E_BackWeighing);
}
void GUI_AppStateModel_C::On_TotalingStateChanged(const BalanceBusiness::APP_TotalingStateData_ST& data) {
  Store(m_totaling, data, UpdateMessage_E_Totaling);
}
void GUI_AppStateModel_C::On_DifferentialWeighingStateChanged(
    const BalanceBusiness::APP_DifferentialStateData_ST& data) {
  Store(m_differential, data, UpdateMessage_E_DifferentialWeighing);
}
void GUI_AppStateModel_C::On_NextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& data) {
  Store(m_nextSampleId, data, UpdateMessage_E_NextSampleId);
}
void GUI_AppStateModel_C::On_SampleIdNeedPrompt(const BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data) {
  Store(m_sampleIdPrompt, data, UpdateMessage_E_SampleIdNeedPrompt);
}

// Does the same as Store, with a log entry between the unlocking and the push.
void GUI_AppStateModel_C::On_AutoTareStateChanged(Utilities::ADP_AutoTareState_E state) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_autoTare = state;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "On_AutoTareStateChanged: auto tare state %d",
                               static_cast<int>(state));
  Push(UpdateMessage_E_AutoTare);
}

// A request (state 1) while another is requested or running (1 or 3) is refused at
// once (state 2); the host gets that reply and the screen hears nothing.
void GUI_AppStateModel_C::On_ServiceTest(const BalanceBusiness::ServiceTest_ST& test) {
  // Only state 1 is a request; a record in another state is dropped without a reply.
  if (test.state != 1) return;
  bool busy = false;
  {
    // Test and assignment share one lock, so of two requests arriving together just one is
    // accepted: the first stores state 1, and the second finds it and is refused.
    std::lock_guard<std::mutex> lock(m_mutex);
    busy = m_serviceTest.state == 1 || m_serviceTest.state == 3;
    if (!busy) m_serviceTest = test;
  }
  if (busy) {
    // The refusal is a copy of the request with only the state changed, so its other fields return
    // to the host as they came. The record of the test in progress is untouched. The reply is sent
    // outside the lock, as it leaves this class.
    BalanceBusiness::ServiceTest_ST refused = test;
    refused.state = 2;
    BalanceInterface::IMP_BalanceAccess_C::Instance()->OnServiceTestStateChanged(refused);
    return;
  }
  Push(UpdateMessage_E_ServiceTest);
}

void GUI_AppStateModel_C::On_ServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) {
  uint32_t previous = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The old state is taken under the same lock that replaces it, so the comparison below is
    // between two successive records.
    previous = m_serviceTest.state;
    m_serviceTest = test;
  }
  // The screen is told of state 7 only, while the host hears of each change of state: going from 1
  // to 3 is reported, a second record with state 3 is not. Once a state other than 1 or 3 is
  // stored, On_ServiceTest accepts a new request.
  if (test.state == 7) Push(UpdateMessage_E_ServiceTest);
  if (test.state != previous) BalanceInterface::IMP_BalanceAccess_C::Instance()->OnServiceTestStateChanged(test);
}

// Posts the same code as the clearing of a user message. The records in the slots stay as they
// are.
void GUI_AppStateModel_C::On_ClearAppState() { Push(UpdateMessage_E_ClearUserMessage); }

// This getter and the next two read the same slot, so each returns the routine test reported last,
// whichever it was. The caller has to go by the event it received.
void GUI_AppStateModel_C::getCurrentRepeatStateData(BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  Load(m_routineTest, data);
}
void GUI_AppStateModel_C::getCurrentEccentricityStateData(BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  Load(m_routineTest, data);
}
void GUI_AppStateModel_C::getCurrentSensitivityStateData(BalanceBusiness::APP_RoutineTestStateData_ST& data) {
  Load(m_routineTest, data);
}
void GUI_AppStateModel_C::getInternalAdjustmentStateData(BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  Load(m_internalAdjustment, data);
}
void GUI_AppStateModel_C::getTriggerInternalAdjustmentStateData(BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  Load(m_triggerInternalAdjustment, data);
}
void GUI_AppStateModel_C::getExternalAdjustmentStateData(BalanceBusiness::APP_AdjustmentStateData_ST& data) {
  Load(m_externalAdjustment, data);
}
void GUI_AppStateModel_C::getServiceTestStateData(BalanceBusiness::ServiceTest_ST& data) { Load(m_serviceTest, data); }
// Returned as a plain number, by value; the other getters of this model fill a record of the
// caller.
uint32_t GUI_AppStateModel_C::getAutoTareState() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_autoTare;
}
void GUI_AppStateModel_C::getNextSampleIdData(BalanceBusiness::APP_AppIdentificationsData_ST& data) {
  Load(m_nextSampleId, data);
}
void GUI_AppStateModel_C::getSampleIdNeedPromptData(BalanceBusiness::APP_AppSampleIdNeedPrompt_ST& data) {
  Load(m_sampleIdPrompt, data);
}
void GUI_AppStateModel_C::getBasicWeighingProcessInfoData(BalanceBusiness::APP_ApplicationStateData_ST& data) {
  Load(m_basicWeighing, data);
}
void GUI_AppStateModel_C::getPieceCountingProcessInfoData(BalanceBusiness::APP_ApplicationStateData_ST& data) {
  Load(m_pieceCounting, data);
}
void GUI_AppStateModel_C::getCheckWeightingProcessInfoData(BalanceBusiness::APP_ApplicationStateData_ST& data) {
  Load(m_checkWeighing, data);
}
void GUI_AppStateModel_C::getDensityProcessInfoData(BalanceBusiness::APP_DensityStateData_ST& data) {
  Load(m_density, data);
}
void GUI_AppStateModel_C::getFormulationProcessInfoData(BalanceBusiness::APP_FormulationStateData_ST& data) {
  Load(m_formulation, data);
}
void GUI_AppStateModel_C::getDynamicProcessInfoData(BalanceBusiness::APP_DynamicStateData_ST& data) {
  Load(m_dynamic, data);
}
void GUI_AppStateModel_C::getBackWeighingProcessInfoData(BalanceBusiness::APP_BackWeighingStateData_ST& data) {
  Load(m_backWeighing, data);
}
void GUI_AppStateModel_C::getTotalingProcessInfoData(BalanceBusiness::APP_TotalingStateData_ST& data) {
  Load(m_totaling, data);
}
void GUI_AppStateModel_C::getDifferentialWeighingProcessInfoData(BalanceBusiness::APP_DifferentialStateData_ST& data) {
  Load(m_differential, data);
}

// Application switch model ----------------------------------------------------------

void GUI_AppSwitchModel_C::Initialize() {
  Info(__LINE__, "--App switch model initialize.");
  // The data objects belong to the GUI thread, where the queued writes run: made here
  // when nothing made them before.
  m_workScreen = SCR_WorkScreenDataHandler_C::Instance();
  // Both pointers must be set before the subscription, because On_ApplicationSwitched hands them
  // to the GUI thread without a check.
  m_activityArea = SCR_ActivityAreaDataHandler_C::Instance();
  (void)Subscriptions().SubscribeForAppSwitch(*this);
}

void GUI_AppSwitchModel_C::Uninitialize() { (void)Subscriptions().UnsubscribeForAppSwitch(*this); }

// The member is atomic, so no lock is needed. The two data objects keep what was last written to
// them.
void GUI_AppSwitchModel_C::Forget() { m_application.store(BalanceBusiness::APP_TYPE_NONE); }

// Sorts an application id into four classes, with 3 for whatever the lists leave out: 12 gives 0,
// 40 gives 1, 30 gives 2, and 5 or 20 give 3. Class 0 also decides whether the activity area is
// told the id.
int GUI_AppSwitchModel_C::ClassOf(uint32_t app) {
  if (app <= 4 || app == 7 || (app >= 9 && app <= 13) || (app >= 17 && app <= 19) || app == 26) return 0;
  if (app >= 29 && app <= 31) return 2;
  if (app == 40 || app == 41) return 1;
  return 3;
}

// The data objects are written on their own (the GUI) thread, then the code is posted:
// the GUI thread's queue runs the writes before it delivers the 1105.
void GUI_AppSwitchModel_C::On_ApplicationSwitched(BalanceBusiness::APP_ApplicationType_E application) {
  // Set at once on the calling thread, so it may already name the new application while the data
  // objects still show the previous one.
  m_application.store(application);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "new application switched, index is %d",
                               static_cast<int>(application));
  const int id = static_cast<int>(application);
  const int kind = ClassOf(application);
  // Everything is captured by value, since the writes may run after this call has returned. The
  // model itself is not captured.
  GUI_RunOnGuiThread([workScreen = m_workScreen, activityArea = m_activityArea, kind, id] {
    // The setters are found by name at run time: renaming one, or changing its argument type,
    // still compiles, but the call then fails and the value is not written.
    QMetaObject::invokeMethod(workScreen, "set_activityAppClassType", Qt::DirectConnection, Q_ARG(int, kind));
    // For other classes the activity area keeps its last id: after a switch from 12 to 40 it still
    // holds 12, while the work screen gets 40.
    if (kind == 0)
      QMetaObject::invokeMethod(activityArea, "set_currentApplicationId", Qt::DirectConnection, Q_ARG(int, id));
    // Written last, so whatever reacts to the new id already finds the matching class and activity
    // area.
    QMetaObject::invokeMethod(workScreen, "set_activityAppIdType", Qt::DirectConnection, Q_ARG(int, id));
  });
  Push(UpdateMessage_E_ApplicationSwitched);
}

}  // namespace HMI
