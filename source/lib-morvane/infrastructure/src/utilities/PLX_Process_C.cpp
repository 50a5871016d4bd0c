/*
 * Brings the platform up and down and follows the link to the weighing module. Init starts the
 * services, installs the link's targets and runs a thread that waits for the module before it
 * starts the business layer. The link's calls form a chain: HandleRPCRegister asks for a
 * timestamp, SynchronizeTimestampDone starts the authentication, AuthenticationDone goes on to the
 * parameters, and SynchronizeWeighingParameterDone starts the weight stream. Two events carry this
 * progress to the waiting thread, and atomic flags tell a first connection from a reconnection.
 * Uninit ends by deleting the object, so nothing may use it afterwards.
 */
#include "utilities/PLX_Process_C.h"

#include <array>
#include <cstring>
#include <tuple>

#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "command/CMD_FootSwitchCommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "device/usb/DEV_USBGadgetDevice.h"
#include "device/usb/DEV_USBMonitor.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "time/SYS_ModuleClock_C.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingMngr_C.h"

namespace PlatformCore {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/utilities/PLX_Process_C";
constexpr unsigned kSubRegistered = 0;
constexpr unsigned kSubParameterTimeout = 1;
constexpr unsigned kSubRegistrationLost = 3;

std::mutex g_instanceMutex;
std::atomic<PLX_Process_C*> g_instance{nullptr};

weighingvuko::Proxy& ModuleProxy() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }

void PostLinkException(unsigned subCode) {
  (void)SYS_Exception_C::Instance()->PostException(PLX_Process_C::kLinkException, subCode);
}

}  // namespace

PLX_Process_C* PLX_Process_C::Instance() {
  // The common case takes no lock: the acquire here pairs with the release store below, so a
  // thread that sees the pointer also sees the finished object. The second load, under the lock,
  // keeps two first callers from making two objects.
  PLX_Process_C* process = g_instance.load(std::memory_order_acquire);
  if (process != nullptr) return process;
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  process = g_instance.load(std::memory_order_relaxed);
  if (process == nullptr) {
    process = new PLX_Process_C();
    g_instance.store(process, std::memory_order_release);
  }
  return process;
}

void PLX_Process_C::Release() {
  PLX_Process_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // The delete comes after the lock is released, because the destructor stops the start-up
    // thread, and that thread could be waiting for this lock in Instance.
    doomed = g_instance.exchange(nullptr);
  }
  delete doomed;
}

PLX_Process_C::PLX_Process_C() : runnable("noname") {}

PLX_Process_C::~PLX_Process_C() {
  // The start-up thread uses this object and the business layer: it goes first.
  StopStartupThread();
  InstallTargets(false);
}

void PLX_Process_C::InstallTargets(bool install) {
  if (install) {
    RPC_Targets::SetProcess(this);
    RPC_Targets::SetWeighing(WP_WeighingMngr_C::Instance());
    RPC_Targets::SetDataParameter(&WP_DataParameterMngr_C::Instance()->GetRPCTarget());
    RPC_Targets::SetBalanceState(PLX_BalanceStateMngr_C::Instance());
    RPC_Targets::SetClock(&SYS_ModuleClock_C::Instance());
    DEV_LoadCellDevice_C::Instance()->SetNodeControl(&RPCSetup::Instance()->GetNodeControl());
    return;
  }
  // Only a target that is still this object's own is cleared, so one that someone else has
  // installed since stays. The weighing, parameter and balance-state targets are left as they are.
  if (&RPC_Targets::Process() == this) RPC_Targets::SetProcess(nullptr);
  if (&RPC_Targets::Clock() == &SYS_ModuleClock_C::Instance()) RPC_Targets::SetClock(nullptr);
}

void PLX_Process_C::SetWaitTimes(unsigned timestampMs, unsigned parameterMs) {
  // Each wait reads its time when it begins, so a change does not affect a wait already running.
  m_timestampWaitMs.store(timestampMs);
  m_parameterWaitMs.store(parameterMs);
}

bool PLX_Process_C::Init(PLX_BusinessLayerInit_I* business) {
  m_business.store(business);
  m_stopping.store(false);
  // The events have to exist before the link starts, since its callbacks set them and the start-up
  // thread waits on them.
  if (!m_syncWeighingParam) m_syncWeighingParam = std::make_unique<COR_Event_C>("SyncWeighingParam", true, false);
  if (!m_syncTimestamp) m_syncTimestamp = std::make_unique<COR_Event_C>("SyncTimestamp", true, false);

  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "---Morvane initalization process is started!---");
  (void)SYS_TimerScheduler_C::Instance()->Init();
  (void)SYS_Exception_C::Instance()->Init();
  (void)DEV_NVMemoryStorage_I::Init();
  DEV_USBGadgetDevice_C::Instance()->Init();
  (void)device::DEV_USBMonitor_C::Instance()->Start();
  SecurityCore::CMD_CommandMngr_C::Instance()->Init();
  CMD_CommonCommandMngr_C::Instance()->Init();
  CMD_PMCommandMngr_C::Instance()->Init();
  CMD_DazudorezCommandMngr_C::Instance()->Init();
  CMD_FootSwitchCommandMngr_C::Instance()->Init();
  DEV_CommDeviceMngr_C::Instance()->Init();
  // The module's reports must find their receivers before the node can register.
  InstallTargets(true);
  (void)DEV_LoadCellDevice_C::Instance()->Init();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "---Morvane initalization process is ended!---");

  if (business != nullptr) business->On_BusinessLayer_Init();

  // Started after On_BusinessLayer_Init has returned, so the start-up callback cannot overtake it.
  // A repeated Init keeps the thread it has.
  if (!m_thread) {
    m_thread = std::make_unique<COR_Thread_C>();
    ThreadAttributes_ST attributes;
    attributes.priority = THREAD_PRIORITY_3;
    attributes.loopInterval = 20;
    if (!m_thread->Start(this, attributes)) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Start task error");
  }
  return true;
}

int PLX_Process_C::run(void*) {
  if (m_stopping.load()) return 1;
  // 0 asks for another round, which is how a retry happens; 1 ends the thread's loop. A stop has
  // to be told apart here, as the wait also returns early for it.
  if (!WaitingForSynchronizeParameterFromWeighingModuleDone()) return m_stopping.load() ? 1 : 0;
  // A shut-down that ended the wait must not start the business layer it is releasing.
  if (m_stopping.load()) return 1;
  if (auto* business = m_business.load()) business->On_BusinessLayer_Startup();
  return 1;
}

// One round of the start-up wait: first for the timestamp, whose timeout is ignored, then for the
// parameters. True means the waiting is over, be it by success, by a stop or because the retries
// are used up; false asks run for another round.
bool PLX_Process_C::WaitingForSynchronizeParameterFromWeighingModuleDone() {
  (void)m_syncTimestamp->Wait(m_timestampWaitMs.load());
  if (m_stopping.load()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Waiting for synchronize weighing param from weighing module!");
  if (m_syncWeighingParam->Wait(m_parameterWaitMs.load()) == 0) {
    if (m_stopping.load()) return true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "synchronize weighing param with weighing module sucessfully!");
    return true;
  }
  if (m_stopping.load()) return true;
  // fetch_add gives the count before this failure, so there are kParameterWaitRetries retries and
  // one wait more than that. A new registration sets the count back to 0.
  const int before = m_attempts.fetch_add(1);
  if (before < kParameterWaitRetries) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Try synchronize weighing param with weighing module again(%d)!",
                      before + 1);
    // Both flags go back so that the chain runs in full again. With m_authenticated still set,
    // SynchronizeTimestampDone would take the answer for a regular one and neither set the event
    // nor authenticate; with m_parametersSynchronised set, AuthenticationDone would skip the
    // parameters.
    m_parametersSynchronised.store(false);
    m_authenticated.store(false);
    (void)m_syncWeighingParam->Reset();
    ModuleProxy().StartSynchronizeTimestamp();
    return false;
  }
  // The retries are used up: weighing is initialised all the same and the exception is posted. The
  // true below lets run start the business layer without the module's parameters.
  WP_WeighingMngr_C::Instance()->Init();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                    "Waiting for synchronize weighing param with weighing module has timeout!");
  PostLinkException(kSubParameterTimeout);
  return true;
}

void PLX_Process_C::HandleRPCRegister(tState state, tStateType type) {
  // A registration, first or repeated, starts the chain again from the timestamp.
  // m_parametersSynchronised outlives a lost link, and by it AuthenticationDone later knows a
  // reconnection.
  if (state == 1) {
    m_registered.store(true);
    m_attempts.store(0);
    PostLinkException(kSubRegistered);
    if (m_parametersSynchronised.load())
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "RPC has reconnected with weighing module!");
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Start to synchronize timestamp from weighing module!");
    ModuleProxy().StartSynchronizeTimestamp();
    return;
  }
  const bool wasRegistered = m_registered.load();
  // No weight of the module's is current until it is registered again.
  if (wasRegistered) WP_WeighingMngr_C::Instance()->HandleWeightLost();
  // Types 2 and 3 on a registered link are logged as passing interruptions. Anything else,
  // including a failure before the first registration, also posts the exception for a lost
  // registration.
  if (state == 0 && type == 2 && wasRegistered) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "RPC has disconnected with weighing module, try to reconnect!");
  } else if (state == 0 && type == 3 && wasRegistered) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "RPC has stoped with weighing module, waiting for reconnection!");
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "RPC has disconnected with weighing module, failed to reconnect!");
    PostLinkException(kSubRegistrationLost);
  }
  m_registered.store(false);
  // Cleared so that the first timestamp after a reconnection leads to a new authentication.
  m_authenticated.store(false);
}

void PLX_Process_C::SynchronizeTimestampDone() {
  // Timestamps also arrive regularly while the link is up; once authenticated they need no further
  // step.
  if (m_authenticated.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Regularly synchronize timestamp from weighing module is done!");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Register synchronize timestamp from weighing module is done!");
  if (m_syncTimestamp) (void)m_syncTimestamp->Set();
  StartAuthentication();
}

void PLX_Process_C::StartAuthentication(bool restart) {
  char data[kAuthenticationBlock + 1] = {};
  uint32_t length = kAuthenticationBlock;
  // Without authentication data the request is still sent, with length 0 and a block of zeros. The
  // limit on the next line keeps the copy within data.
  if (!WP_DataParameterMngr_C::GetAuthenticationData(data, length)) length = 0;
  if (length > kAuthenticationBlock) length = kAuthenticationBlock;
  std::array<unsigned char, 130> block{};
  std::memcpy(block.data(), data, length);
  // The whole fixed-size block goes out each time; the length byte tells how much of it counts.
  ModuleProxy().StartAuthenticationEx(std::make_tuple(block, static_cast<unsigned char>(length), restart));
  // The key is a secret: nothing of it stays on the stack.
  volatile char* wipe = data;
  for (size_t i = 0; i < sizeof data; ++i) wipe[i] = 0;
}

void PLX_Process_C::AuthenticationDone(bool ok) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Authentication from weighing module is done!");
  if (!ok) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Authentication failed!");
  m_authenticated.store(true);
  // On a reconnection the parameters are already there, so the weight stream restarts at once and
  // the module is asked for recovery. Otherwise they are loaded first, and
  // SynchronizeWeighingParameterDone starts the stream.
  if (m_parametersSynchronised.load()) {
    ModuleProxy().StartMainWeightStream(WP_WeighingMngr_C::kStreamPeriodMs);
    ModuleProxy().DoWeighingRecovery();
    return;
  }
  WP_DataParameterMngr_C::Instance()->Init();
}

void PLX_Process_C::SynchronizeWeighingParameterDone() {
  m_parametersSynchronised.store(true);
  // This reads the operating mode from the parameters, so it has to wait until they are
  // synchronised; it also releases callers waiting in GetOperatingMode.
  PLX_BalanceStateMngr_C::Instance()->Init();
  WP_WeighingMngr_C::Instance()->Init();
  (void)WP_DataParameterMngr_C::RestoreWeighingParameters();
  ModuleProxy().StartMainWeightStream(WP_WeighingMngr_C::kStreamPeriodMs);
  // Set last, so the business layer starts only after the managers are initialised and the stream
  // has been requested.
  if (m_syncWeighingParam) (void)m_syncWeighingParam->Set();
}

// Ends the parameter wait without the module's report. m_parametersSynchronised stays as it is, so
// a later authentication still loads the parameters if they were never synchronised.
void PLX_Process_C::InitializeWeighing() {
  WP_DataParameterMngr_C::Instance()->Init();
  WP_WeighingMngr_C::Instance()->Init();
  if (m_syncWeighingParam) (void)m_syncWeighingParam->Set();
}

void PLX_Process_C::EnableQZRPC() {
  auto* link = DEV_LoadCellDevice_C::Instance();
  (void)link->openDevice(DEV_LoadCellDevice_C::kDevicePath);
  (void)link->StartQZRPC();
}

void PLX_Process_C::DisableQZRPC() {
  auto* link = DEV_LoadCellDevice_C::Instance();
  (void)link->StopQZRPC();
  (void)link->closeDevice();
}

void PLX_Process_C::ConfigFuncByProductType() { (void)DEV_LoadCellDevice_C::Instance()->Init(); }

void PLX_Process_C::StopStartupThread() {
  // The flag goes first: a thread woken by the events below would otherwise take them for the
  // module's answer and start the business layer. Both events are set because the thread may be in
  // either wait.
  m_stopping.store(true);
  if (m_syncTimestamp) (void)m_syncTimestamp->Set();
  if (m_syncWeighingParam) (void)m_syncWeighingParam->Set();
  if (m_thread) (void)m_thread->Stop();
}

void PLX_Process_C::Uninit() {
  // Join the start-up thread before anything it may still call is released.
  StopStartupThread();
  // The node the link's Init made goes while the targets it reports to are installed. A
  // node left behind, stopped by DisableQZRPC, would be found by the next Init and never
  // started again: a platform started anew would wait for a registration that never comes.
  RPCSetup::Instance()->Uninit();
  InstallTargets(false);
  // The peripheral threads use sysfs and the log, not the business layer; they end
  // before anything is released.
  device::DEV_BuzzerDriver_I::Shutdown();
  device::DEV_LedDriver_I::Shutdown();
  // Its observers belong to the business layer, which goes below.
  device::DEV_USBMonitor_C::Instance()->Stop();

  // No weight reply may be on its way to a channel that is being deleted.
  CMD_CommonCommandMngr_C::Instance()->StopWeightReplies();
  // The devices go before the command managers, the reverse of their order in Init.
  if (DEV_CommDeviceMngr_C* devices = DEV_CommDeviceMngr_C::Instance()) delete devices;
  CMD_FootSwitchCommandMngr_C::Instance()->Release();
  CMD_DazudorezCommandMngr_C::Instance()->Release();
  CMD_PMCommandMngr_C::Instance()->Release();
  CMD_CommonCommandMngr_C::Instance()->Release();
  // The command core lives for the whole program; only what was installed into it goes.
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  // The handlers are taken out of the core so that it keeps no pointer to a manager released
  // above.
  core->InstallUserCommandHandler(nullptr);
  core->InstallCommonCommandHandler(nullptr);
  DEV_USBGadgetDevice_C::Destroy();

  // Storage, exceptions and timers end in the reverse of the order in which Init started them.
  DEV_NVMemoryStorage_I::Uninit();
  SYS_Exception_C::Uninit();
  SYS_TimerScheduler_C::Uninit();

  if (auto* business = m_business.load()) business->On_BusinessLayer_Uninit();
  // This deletes the object itself, so no member may be touched after it. The destructor calls
  // StopStartupThread and InstallTargets once more.
  Release();
}

}  // namespace PlatformCore
