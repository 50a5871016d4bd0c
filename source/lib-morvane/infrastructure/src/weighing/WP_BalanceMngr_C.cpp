#include "weighing/WP_BalanceMngr_C.h"

#include <cctype>
#include <mutex>

#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "utilities/PLX_SubmoduleBase.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_BalanceMngr_C";
std::mutex g_instanceMutex;
WP_BalanceMngr_C* g_instance = nullptr;
constexpr int kCallFailed = 3;

weighingvuko::Proxy& Module() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }

// The module's answer to a zero or tare start: 1-4 as they are; a value it does not
// define is a refusal, never an acceptance.
int KnownResult(const ovet::lib::qzrpc::RequestResult& call, OperateResult reply) {
  if (!call.Success()) return kCallFailed;
  const int value = reply;
  return (value >= 1 && value <= 4) ? value : 0;
}

int32_t LftFromSelection(uint16_t selection) {
  switch (selection) {
    case 1:
      return 2;
    case 2:
      return 5;
    case 3:
      return 8;
    case 4:
      return 11;
    case 5:
      return 14;
    case 6:
      return 17;
    default:
      return 0;
  }
}

const uint16_t* ParameterPlace(uint16_t ident, uint16_t index) {
  void* place = nullptr;
  uint32_t size = 0;
  const bool found = index == 0xFFFF ? WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)
                                     : WP_DataParameterMngr_C::Get1DArrayParamInfo(ident, index, &place, size);
  return found && size == sizeof(uint16_t) ? static_cast<const uint16_t*>(place) : nullptr;
}

uint16_t ReadThrough(const uint16_t* place) {
  if (place == nullptr) return 0;
  uint16_t value = 0;
  WP_DataParameterMngr_C::CopyOut(place, &value, sizeof value);
  return value;
}

bool Printable(const std::string& text) {
  for (const char c : text)
    if (!std::isgraph(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

WP_BalanceMngr_C* WP_BalanceMngr_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new WP_BalanceMngr_C();
  return g_instance;
}

void WP_BalanceMngr_C::Destroy() {
  WP_BalanceMngr_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    doomed = g_instance;
  }
  delete doomed;
}

WP_BalanceMngr_C::~WP_BalanceMngr_C() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == this) g_instance = nullptr;
}

void WP_BalanceMngr_C::Init() {
  InitializeTypeDefinitions();
  const auto mode = PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  if (mode != Utilities::WP_OPERATING_USER && mode != Utilities::WP_OPERATING_FURTHER) return;
  const auto selection = WP_DataParameterMngr_C::Read<uint16_t>(335);
  if (selection != 0 && WP_DataParameterMngr_C::Read<uint8_t>(610) == 1) {
    m_fields[1].store(LftFromSelection(selection));
  }
}

void WP_BalanceMngr_C::InitializeTypeDefinitions() {
  Utilities::WP_BALANCE_tTDParams td{};
  td.weightRequestTimeout =
      WP_DataParameterMngr_C::IsParameterValid(41067) ? ParameterPlace(41067, 0xFFFF) : ParameterPlace(340, 0);
  td.stepControlTimeout = ParameterPlace(340, 1);
  SetBalenceTDParams(&td);
}

uint16_t WP_BalanceMngr_C::GetWeigtRequestTimeout() const {
  return ReadThrough(GetBalenceTDParams().weightRequestTimeout);
}

uint16_t WP_BalanceMngr_C::GetStepControlTimeout() const {
  return ReadThrough(GetBalenceTDParams().stepControlTimeout);
}

Utilities::WP_BALANCE_tTDParams WP_BalanceMngr_C::GetBalenceTDParams() const {
  std::lock_guard<std::mutex> lock(m_tdMutex);
  return m_td;
}

void WP_BalanceMngr_C::SetBalenceTDParams(const Utilities::WP_BALANCE_tTDParams* params) {
  if (params == nullptr) return;
  std::lock_guard<std::mutex> lock(m_tdMutex);
  m_td = *params;
}

void WP_BalanceMngr_C::BalanceWeighingRequestChanged(Utilities::WP_STATE_tBalWRequState state, double load) {
  m_fields[5].store(state);
  m_load.store(load);
}

void WP_BalanceMngr_C::BalanceStateHandler(uint16_t word) {
  const int32_t kind = word >> 8;
  const uint16_t value = word & 0xFF;
  m_lastEvent.store(kind);
  m_lastValue.store(value);
  if (kind <= 6) m_fields[kind].store(value);
  Trigger(nullptr);
}

void WP_BalanceMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                             const Utilities::UTL_ObserverPropsBase_C*, const void*) {
  if (observer == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "observer == nullptr, function: %s",
                                 "HandleObserverTrigger");
    return;
  }
  const int32_t kind = m_lastEvent.load();
  if (kind > 7) {
    Utilities::SYS_DEBUG_Message(
        kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
        "m_newStateEvent > WP_STATE_EVENT_BAL_STATE_CHANGED, m_newStateEvent: %d, function: %s", kind,
        "HandleObserverTrigger");
    return;
  }
  auto* target = dynamic_cast<WP_BalanceStateObserver_I*>(observer);
  if (target == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "HandleObserverTrigger");
    return;
  }
  if (kind > 6) return;
  const int32_t value = m_fields[kind].load();
  switch (kind) {
    case 0:
      target->On_SystemOperatingModeChanged(value);
      break;
    case 1:
      target->On_LFTModeChanged(value);
      break;
    case 2:
      target->On_BalanceOperatingStateChanged(value);
      break;
    case 3:
      target->On_BalanceJustificationModeChanged(value);
      break;
    case 4:
      target->On_BalanceAdjustmentProcessingStateChanged(value);
      break;
    case 5:
      target->On_BalanceWeightRequestStateChanged(value);
      break;
    case 6:
      target->On_BalanceWeightStateChanged(value);
      break;
    default:
      break;
  }
}

int WP_BalanceMngr_C::DoWeighing() {
  Module().Clear();
  return 0;
}

int WP_BalanceMngr_C::DoInitZero() {
  OperateResult reply{};
  const auto call = Module().StartInitZero(reply);
  return call.Success() ? static_cast<int>(reply) : kCallFailed;
}

int WP_BalanceMngr_C::DoZero() {
  OperateResult reply{};
  const auto call = Module().StartZero(reply);
  return KnownResult(call, reply);
}

int WP_BalanceMngr_C::DoTare() {
  OperateResult reply{};
  const auto call = Module().StartTare(reply);
  return KnownResult(call, reply);
}

int WP_BalanceMngr_C::DoZeroImmediate(Utilities::WP_STATE_tBalAbortCode& code) {
  code = 0;
  Module().ZeroImmediately();
  return 0;
}

int WP_BalanceMngr_C::DoAdjustment(Utilities::WP_STATE_tBalAdjustMethod method, double weight) {
  Module().StartAdjustment({static_cast<balAdjustMethod>(method), weight});
  return 0;
}

int WP_BalanceMngr_C::DoInternalAdjustment(double value1, double value2, intAdjustProcess process) {
  OperateResult reply{};
  const auto call = Module().StartInternalAdjustment({value1, value2, process}, reply);
  return call.Success() ? static_cast<int>(reply) : kCallFailed;
}

int WP_BalanceMngr_C::DoWaitingForStability() {
  if (m_fields[2].load() > 1) return 2;
  Module().StartWaitingForStability();
  return 0;
}

int WP_BalanceMngr_C::StopWaitingForStability() {
  Module().StopWaitingForStability();
  return 0;
}

int WP_BalanceMngr_C::SetAutomaticTareIsEnable(bool enable) {
  Module().SetAutomaticTareIsEnable(enable);
  return 0;
}

int WP_BalanceMngr_C::SetLevelingCommand(uint16_t command) {
  Module().SetLevelingCommand(command);
  return 0;
}

int WP_BalanceMngr_C::SetPresetTareValue(bool flag, double value) {
  Module().SetPresetTareValue({flag, value});
  return 0;
}

int WP_BalanceMngr_C::ChangeStateInfo(ChangeStateType type, unsigned char value) {
  // The module may pause its weights in standby: the watch on their silence pauses
  // before the module hears of it, and starts again once it has.
  constexpr unsigned kStandbyType = 1, kEnter = 1, kLeave = 2;
  const bool standby = static_cast<unsigned>(type) == kStandbyType;
  if (standby && value == kEnter) WP_WeighingMngr_C::Instance()->SetStandby(true);
  Module().ChangeStateInfo({type, value});
  if (standby && value == kLeave) WP_WeighingMngr_C::Instance()->SetStandby(false);
  return 0;
}

bool WP_BalanceMngr_C::ExecuteXA0006WriteCmd(bool a, bool b, bool c, bool d) {
  return Module().SetXA0006Value({a, b, c, d}).Success();
}

bool WP_BalanceMngr_C::GetWeighingModuleCommandValue(const uint16_t& id, uint16_t& value) {
  unsigned short reply = 0;
  const bool ok = Module().GetCommandValue(id, reply).Success();
  value = ok ? reply : 0;
  return ok;
}

bool WP_BalanceMngr_C::GetSolvaneParamValue(uint16_t id, uint32_t& value) {
  unsigned int reply = 0;
  const bool ok = Module().GetSolvaneParamValue(id, reply).Success();
  value = ok ? reply : 0;
  return ok;
}

bool WP_BalanceMngr_C::GetSolvaneParamFloatValue(uint16_t id, double& value) {
  double reply = 0;
  const bool ok = Module().GetSolvaneParamFloatValue(id, reply).Success();
  value = ok ? reply : 0;
  return ok;
}

void WP_BalanceMngr_C::SetSolvaneParamValue(uint16_t id, uint32_t value) { Module().SetSolvaneParamValue({id, value}); }

bool WP_BalanceMngr_C::GetSignalProcessingInputValues(const uint16_t& id, std::vector<double>& values) {
  std::tuple<unsigned char, std::array<double, 8>> reply{};
  if (!Module().GetSignalProcessingInputValues(id, reply).Success()) return false;
  const auto& [count, inputs] = reply;
  if (count == 0) return false;
  const size_t taken = count < inputs.size() ? count : inputs.size();
  values.insert(values.end(), inputs.begin(), inputs.begin() + static_cast<std::ptrdiff_t>(taken));
  return true;
}

std::string WP_BalanceMngr_C::GetLoadCellSWVersion() {
  std::string version;
  if (!Module().GetLoadCellSWVersion(version).Success()) version.clear();
  return version;
}

unsigned char WP_BalanceMngr_C::GetLevelingSWVersion() {
  unsigned char version = 0;
  return Module().GetLevelingSWVersion(version).Success() ? version : 0;
}

bool WP_BalanceMngr_C::GetLevelingBoardTagInfo(unsigned char tag, std::string& name, std::string& value) {
  name.clear();
  value.clear();
  std::tuple<std::string, std::string> reply;
  if (!Module().GetLevelingProductionInfo(tag, reply).Success()) return false;
  name = std::move(std::get<0>(reply));
  value = std::move(std::get<1>(reply));
  if (name == "none" || value == "none") return false;
  if (!Printable(value)) value = tag == 2 ? "999999" : tag == 3 ? "999" : "99";
  return true;
}

bool WP_BalanceMngr_C::GetLevelingProductionInfo(std::string& text) {
  text.clear();
  // A module that never answers "none" must not keep us asking for ever.
  std::string name, value;
  for (unsigned tag = 0; tag < kLevelingMaxTags && text.size() < kLevelingTextMax; ++tag) {
    if (!GetLevelingBoardTagInfo(static_cast<unsigned char>(tag), name, value)) break;
    text += name;
    text += " 1 \"";
    text += value;
    text += "\" ";
  }
  if (text.size() > kLevelingTextMax) text.resize(kLevelingTextMax);
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return true;
}

namespace {
std::shared_ptr<utilities::PLX_SubModuleBase> CoolingModule() {
  auto cooling =
      std::make_shared<utilities::PLX_SubModuleBase>(std::string("/dev/ttymxc5"), std::string("gpiochip1"), 15u);
  (void)cooling->Init();
  return cooling;
}
}  // namespace

bool WP_BalanceMngr_C::GetCoolingSWVersion(std::string& version) {
  // The cooling driver talks on the same port: one exchange at a time.
  std::lock_guard<std::mutex> port(device::DEV_CoolingPortMutex());
  const bool ok = CoolingModule()->GetCoolingModuleSWVersion(version);
  if (!ok)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Failed to get the version of cooling module!");
  return ok;
}

bool WP_BalanceMngr_C::GetCoolingProcudtionInformation(std::string& information) {
  std::lock_guard<std::mutex> port(device::DEV_CoolingPortMutex());
  const bool ok = CoolingModule()->GetCoolingModuleProcudtionInformation(information);
  if (!ok)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Failed to get the production information of cooling module!");
  return ok;
}

}  // namespace PlatformCore
