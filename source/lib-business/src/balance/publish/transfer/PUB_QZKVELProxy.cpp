#include "balance/publish/transfer/PUB_QZKVELProxy.h"

#include <cstring>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/transfer/PUB_QZKVELForamtter.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;
using F = PUB_QZKVELForamtter_C;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/transfer/PUB_QZKVELProxy";
constexpr uint16_t kTransferSettings = 60241;
constexpr uint16_t kLevelingRestrictions = 60123;
constexpr uint16_t kHostServices = 50110;
constexpr uint32_t kHostCommandService = 2;
constexpr unsigned kTransferException = 15;
constexpr unsigned kHostChannelSub = 2;
constexpr double kApprovedFloor = -20;  // base resolutions

class DeviceManagerLink final : public PUB_HostLink_I {
 public:
  bool SendDataAndEOL(int connection, const std::string& text) override {
    return PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(connection, text);
  }
  bool SendRawData(int connection, const std::string& bytes) override {
    return PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendRawData(connection, bytes.data(),
                                                                       static_cast<int>(bytes.size()));
  }
  void FlushWriteBuffer(int connection) override {
    PlatformCore::DEV_CommDeviceMngr_C::Instance()->FlushWriteBuffer(connection);
  }
};

DeviceManagerLink g_deviceManagerLink;

// The command set of the host command service: 0 own, 1 Dazudorez 22, 2 Dazudorez 16;
// -1 when the settings cannot be read.
int32_t HostCommandSet() {
  auto value = std::make_unique<BALTypes>();
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kHostServices, value.get()) != 1) return -1;
  int32_t set = 0;
  std::memcpy(&set, value->bytes + 8, sizeof set);
  return set;
}

}  // namespace

PUB_QZKVELProxy_C::PUB_QZKVELProxy_C(PUB_HostLink_I* link, PUB_PublishQueue_C::Done done)
    : m_link(link != nullptr ? link : &g_deviceManagerLink),
      m_queue(
          "QZ KVEL proxy", PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND,
          [this](const PUB_PublishQueue_C::Entry& entry) { Write(entry); },
          [this] { return GetState() == PUB_ProxyState_E_Connected && GetConnectionId() != -1; }, std::move(done)) {}

PUB_QZKVELProxy_C::~PUB_QZKVELProxy_C() { Release(); }

void PUB_QZKVELProxy_C::Init() {
  PUB_BaseProxy_C::Init();
  {
    std::lock_guard<std::mutex> lock(m_timerMutex);
    if (!m_timer) m_timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
  }
  {
    std::lock_guard<std::mutex> lock(m_tickMutex);
    m_released = false;
    if (!m_observing)
      m_observing = BalanceInterface::IMP_SystemStateNotifier_C::Instance()->SetSystemStatesObserver(this);
  }
  UpdateLevelingOption();
  (void)Settings();
  SetProxyPublish(5);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "Init QZ-KVEL Proxy isPublishEnable:%d", m_enabled.load() ? 1 : 0);
}

void PUB_QZKVELProxy_C::Release() {
  {
    std::lock_guard<std::mutex> lock(m_timerMutex);
    if (m_timer) m_timer->Stop();
  }
  bool observing = false;
  {
    // Once this is set no tick writes any more.
    std::lock_guard<std::mutex> lock(m_tickMutex);
    m_released = true;
    observing = m_observing;
    m_observing = false;
  }
  if (observing) (void)BalanceInterface::IMP_SystemStateNotifier_C::Instance()->ClearSystemStatesObserver(this);
  m_queue.Stop();
}

PUB_TransferSettings_ST PUB_QZKVELProxy_C::Settings() {
  PUB_TransferSettings_ST settings;
  (void)PUB_TransferSettings_ST::Read(settings);
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_settings = settings;
  }
  m_enabled.store(settings.transferOn && settings.service == BAL_TRANSFER_HOST_COMMAND);
  return settings;
}

void PUB_QZKVELProxy_C::On_NVDataChange(uint16_t id) {
  if (id == kTransferSettings) UpdateBehavior();
  if (id == kLevelingRestrictions) UpdateLevelingOption();
}

void PUB_QZKVELProxy_C::UpdateLevelingOption() {
  auto value = std::make_unique<BALTypes>();
  const bool read = SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kLevelingRestrictions, value.get()) == 1;
  m_levelingCheck.store(read && value->bytes[0] != 0 && value->bytes[1] == 0);
}

void PUB_QZKVELProxy_C::UpdateBehavior() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "PUB_QZKVELProxy_C::UpdateBehavior");
  doEnableProxyTimer(true);
}

void PUB_QZKVELProxy_C::On_SystemStateChanges(const SYS_SystemState_E& state) {
  m_systemState.store(state);
  // Delivered on the thread that changes the state, which the store may be waiting
  // for: the settings copy of the last read decides.
  Evaluate(true, false);
}

void PUB_QZKVELProxy_C::doEnableProxyTimer(bool enable) { Evaluate(enable, true); }

void PUB_QZKVELProxy_C::Evaluate(bool enable, bool read) {
  PUB_TransferSettings_ST settings;
  if (read) {
    settings = Settings();
  } else {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    settings = m_settings;
  }
  const bool enabled = m_enabled.load();
  bool running = enabled && settings.continuousStarted;
  const PUB_ProxyState_E state = GetState();
  if (state != PUB_ProxyState_E_Connected || m_systemState.load() != SYS_STATE_WORKING ||
      MAN_PIVEConnection_C::Instance()->GetPive3Status() == 1)
    running = false;
  const int mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  if (mode == 1 || mode == 2) running = false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "PUB_QZKVELProxy_C::doEnableProxyTimer, %d, %d, %d, %d",
                    running ? 1 : 0, enabled ? 1 : 0, enable ? 1 : 0, static_cast<int>(state));
  // A rate of 0 would be a timer of 0 ms, a line per scheduler tick: no output instead.
  if (running && settings.updatesPerSecond == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "continuous output rate 0: no continuous output");
    running = false;
  }
  enum class Pause { kLeave, kOn, kOff } pause = Pause::kLeave;
  {
    std::lock_guard<std::mutex> lock(m_timerMutex);
    if (!m_timer) return;
    if (enable && running) {
      const unsigned period = 1000u / settings.updatesPerSecond;
      if (!m_timer->IsRunning() || m_timer->GetTimerInterval() != period) m_timer->Start(period, true);
      pause = Pause::kOn;
    } else if (m_timer->IsRunning()) {
      m_timer->Stop();
      pause = Pause::kOff;
    }
  }
  // The adjustment trigger is called with no lock of this proxy held.
  if (pause != Pause::kLeave) SYS_PendingCalls::setPauseTrigger(pause == Pause::kOn);
}

bool PUB_QZKVELProxy_C::IsSent(PUB_PublishType_E type) {
  switch (static_cast<uint32_t>(type)) {
    case 21:
    case 22:
    case 23:
    case 24:
    case 26:
    case 27:
    case 28:
    case 30:
      return true;
    default:
      return false;
  }
}

bool PUB_QZKVELProxy_C::Accept(PUB_PublishType_E type) {
  if (!m_enabled.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZKVEL publish disable");
    return false;
  }
  if (!CheckPublishType(type)) return false;
  SYS_DevicePort_I* devices = SYS_BusinessPorts::Device();
  if (devices == nullptr || !devices->findServiceSetting(kHostCommandService)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "There is no QZKVEL service setting");
    return false;
  }
  return IsSent(type);
}

bool PUB_QZKVELProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  if (!Accept(type)) return false;
  if (!m_queue.Push(type, record, std::move(owner))) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "publish data in queue");
  return true;
}

bool PUB_QZKVELProxy_C::PublishContinuous(PUB_PublishType_E type, const PUB_FormatUnion& record) {
  if (!Accept(type)) return false;
  if (GetConnectionId() == -1) return false;
  PUB_PUBLISHQUEUE_ST item{};
  item.type = type;
  item.record = record;
  Write(PUB_PublishQueue_C::Entry{item, {}});
  return true;
}

void PUB_QZKVELProxy_C::Write(const PUB_PublishQueue_C::Entry& entry) {
  switch (static_cast<uint32_t>(entry.item.type)) {
    case 21:
      SendWeight(entry.item.record.normalWeight);
      break;
    case 26:
    case 27:
      SendWeight(entry.item.record.singleSample, true);
      break;
    default:
      SendWeight(entry.item.record.singleSample, false);
      break;
  }
}

bool PUB_QZKVELProxy_C::InternalAdjustmentRunning() {
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
  return BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind) &&
         kind == BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT;
}

std::string PUB_QZKVELProxy_C::ContinuousLine(const Utilities::WP_WEIGHT_tWeight& weight, bool ready) const {
  int32_t format = 0;
  {
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(m_settingsMutex));
    format = m_settings.continuousFormat;
  }
  std::string line;
  if (format == 1) {
    F::ConvertWeightToFormatOneString(weight, ready, line);
  } else if (format == 2) {
    F::ConvertWeightToFormatTwoString(weight, ready, line);
  } else {
    F::ConvertWeightToQZKVELString(weight, ready, line, false);
  }
  return line;
}

void PUB_QZKVELProxy_C::SendWeight(const PUB_SingleSample_ST& sample, bool marker) {
  bool ready = !m_levelingCheck.load() || sample.levelState == 2;
  if (InternalAdjustmentRunning()) ready = false;
  int32_t outputMode = 0;
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    outputMode = m_settings.outputMode;
  }
  if (outputMode == 1) {
    Send(ContinuousLine(sample.weight, ready), false);
    return;
  }
  std::string line;
  switch (HostCommandSet()) {
    case 0:
      F::ConvertSingleWeightToQZString(sample.weight, ready, line, marker);
      Send(line, false);
      return;
    case 1:
      // The records carry their own line end: written as they are.
      F::ConvertWeightToSART22String(sample.weight, line);
      Send(line, true);
      return;
    case 2:
      F::ConvertWeightToSART16String(sample.weight, line);
      Send(line, true);
      return;
    default:
      Send(line, false);
      return;
  }
}

void PUB_QZKVELProxy_C::SendWeight(const PUB_NormalWeightData_ST& value) {
  bool ready = m_levelingCheck.load() ? value.level != 0 : true;
  if (InternalAdjustmentRunning()) ready = false;
  Send(ContinuousLine(value.weight, ready), false);
}

void PUB_QZKVELProxy_C::Send(const std::string& line, bool raw) {
  const int connection = GetConnectionId();
  bool sent = false;
  {
    std::lock_guard<std::mutex> lock(m_sendMutex);
    sent = raw ? m_link->SendRawData(connection, line) : m_link->SendDataAndEOL(connection, line);
  }
  const bool logged = !IsContinuousRunning();
  if (logged) {
    SYS_DEBUG_Message(kSrc, __LINE__, sent ? SYS_DEBUG_INFO : SYS_DEBUG_WARN,
                      sent ? "Publish QZKVEL send data = %s" : "Publish QZKVEL send data = %s Fail!", line.c_str());
  }
}

bool PUB_QZKVELProxy_C::SendData(const std::string& line) {
  const int connection = GetConnectionId();
  std::lock_guard<std::mutex> lock(m_sendMutex);
  return m_link->SendDataAndEOL(connection, line);
}

void PUB_QZKVELProxy_C::SendI4AfterStartup() {
  std::string serial;
  (void)ADP_BalanceInfo_I::GetSerialNumber(serial);
  if (BalanceInterface::IMP_MaintenanceUpdate_C::Instance()->IsSubModulesUpgrading()) return;
  Send(" I4 A \"" + serial + "\"", false);
}

bool PUB_QZKVELProxy_C::IsBelowApprovedFloor(const Utilities::WP_WEIGHT_tWeight& weight) {
  if (!ADP_SystemParameter_I::IsApproved()) return false;
  // The base resolution is a step of the definition unit.
  const double base = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  const double value = PlatformCore::WP_WeightMngr_C::ConvertGramWeightToUnitValue(
      weight.grossWeight, PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit());
  return value <= kApprovedFloor * base + base * 1e-6;
}

void PUB_QZKVELProxy_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  std::lock_guard<std::mutex> lock(m_tickMutex);
  if (m_released || timer != m_timer.get()) return;
  PUB_FormatUnion record{};
  record.normalWeight.level = static_cast<uint8_t>(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus());
  record.normalWeight.weight = PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight();
  if (IsBelowApprovedFloor(record.normalWeight.weight)) return;
  (void)PublishContinuous(static_cast<PUB_PublishType_E>(21), record);
}

void PUB_QZKVELProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD,
                    "PUB_QZKVELProxy_C::On_ProxyCreated Finish connectionHandle:%d, connectionType:%d", id,
                    static_cast<int>(type));
}

void PUB_QZKVELProxy_C::On_ProxyConnected() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "PUB_QZKVELProxy_C::On_ProxyConnected");
  const bool announce = BalanceInterface::IMP_SettingAccess_C::Instance()->IsPublishIconShowInScreen();
  // The lines of an earlier connection go before the worker may write them.
  if (announce) (void)m_queue.Clear();
  SetState(PUB_ProxyState_E_Connected);
  m_systemState.store(SYS_StateMachine_C::Instance()->GetSystemState());
  UpdateLevelingOption();
  UpdateBehavior();
  if (announce) {
    m_link->FlushWriteBuffer(GetConnectionId());
    (void)m_queue.Clear();
    SendI4AfterStartup();
  }
  (void)m_queue.Start();
  m_queue.Wake();
}

void PUB_QZKVELProxy_C::On_ProxyDestroyed() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "PUB_QZKVELProxy_C::On_ProxyDestroyed");
  SetState(PUB_ProxyState_E_Initialised);
  SetConnection(-1, GetConnectionType());
  m_queue.Wake();
  UpdateBehavior();
}

PlatformCore::QZ_Publish_ErrorCode_E PUB_QZKVELProxy_C::GetErrorCode() {
  const bool empty = m_queue.Size() == 0;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "PUB_QZKVELProxy_C::GetErrorCode, %d, %d, %d",
                    m_enabled.load() ? 1 : 0, empty ? 1 : 0, static_cast<int>(GetState()));
  if (!m_enabled.load()) return PlatformCore::QZ_PUBLISH_ERROR_NONE;
  bool continuous = false;
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    continuous = m_settings.continuousStarted;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "PUB_QZKVELProxy_C::GetErrorCode, isContinuousMode:%d",
                    continuous ? 1 : 0);
  if ((!empty || continuous) && GetState() != PUB_ProxyState_E_Connected)
    return PlatformCore::QZ_PUBLISH_ERROR_HOST_CHANNEL;
  return PlatformCore::QZ_PUBLISH_ERROR_NONE;
}

bool PUB_QZKVELProxy_C::CleanErrorCode() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "start clean error");
  if (m_queue.Clear() > 0)
    (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kTransferException, kHostChannelSub);
  return true;
}

}  // namespace BalanceBusiness
