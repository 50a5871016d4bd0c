/*
 * Keeps the state of one service tool connection and carries each change out to access rights,
 * applications, events and rest modes. A request opens a time window; SetPive3Connection(true)
 * succeeds only while that window or the idle time of an open connection is running. State changes
 * under the mutex, and the outside calls follow after it is released, guided by local flags that
 * record what changed. When the idle time expires, On_Timer posts a job that returns through
 * RunJob and DisconnectIdle to the ordinary disconnect. All outside effects except the security
 * calls and the command subscription go through a replaceable environment object.
 */
#include "balance/maintenance/MAN_PIVEConnection.h"

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/applications/service/APP_ServiceAppl.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "command/CMD_AccessRight.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/maintenance/MAN_PIVEConnection";
constexpr uint32_t kEventServiceModeConnected = 135;
constexpr uint32_t kEventDisconnected = 136;
// The rights of the working state (with and without immediate zero and tare).
constexpr uint16_t kRightsApproved = 0x341;
// Differs from the approved mask in one bit only: 0x3C1 is 0x341 plus 0x80.
constexpr uint16_t kRightsOpen = 0x3C1;
}  // namespace

// ---- the default environment: the real parts

uint32_t MAN_PIVEConnection_C::Environment_I::OperatingMode() {
  return static_cast<uint32_t>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

bool MAN_PIVEConnection_C::Environment_I::IsApproved() { return ADP_SystemParameter_I::IsApproved(); }

uint32_t MAN_PIVEConnection_C::Environment_I::CheckEnterAvailable() {
  return SYS_System_C::Instance()->checkEnterPive3Avaliable();
}

void MAN_PIVEConnection_C::Environment_I::NotifyBlocked(uint32_t reason) {
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_BlockPiveNotify(static_cast<SYS_BlockReason_E>(reason));
}

void MAN_PIVEConnection_C::Environment_I::RaiseEvent(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

void MAN_PIVEConnection_C::Environment_I::ActivateServiceToolApplication() {
  APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_SERVICE_TOOL_USER_MODE, APP_START_QUICK_1);
}

void MAN_PIVEConnection_C::Environment_I::ReturnToLastApplication() {
  APP_ApplicationManager_C::Instance()->LoadLastActiveApplication();
}

// Does nothing unless the service application is the current one. The type is compared before the
// cast, so the failure message appears only when the type and the class disagree.
void MAN_PIVEConnection_C::Environment_I::RestartServiceApplicationIdleTimer() {
  const auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  if (!application || application->GetApplicationType() != APP_TYPE_SERVICE) return;
  if (auto* service = dynamic_cast<APP_ServiceAppl_C*>(application.get())) {
    service->RestartServiceIdleTimer();
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "On_BeforeKVELCommand");
  }
}

void MAN_PIVEConnection_C::Environment_I::DisableRestModes() {
  (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->DisableEnterSoftwareAndBackUp();  // always true
}

void MAN_PIVEConnection_C::Environment_I::EnableRestModes() {
  (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->EnableLeaveSoftwareAndBackUp();  // always true
}

void MAN_PIVEConnection_C::Environment_I::EnableProxyTimers(bool enable) {
  PUB_PublishManage_C::Instance()->doEnableAllProxyTimer(enable);
}

void MAN_PIVEConnection_C::Environment_I::DisableToolChannels() {
  SYS_DeviceManager_C::Instance()->DisablePiveConnectionChannel();
}

// Job numbers are translated into the queue's own message types; anything other than the idle
// time-out is sent as the channel job.
bool MAN_PIVEConnection_C::Environment_I::Post(uint32_t job, uint32_t param) {
  const uint32_t type =
      job == kJobIdleTimeOut ? SYS_BalanceExecute_C::kServiceToolIdle : SYS_BalanceExecute_C::kServiceToolChannelIdle;
  return SYS_BalanceExecute_C::Instance()->PushMessgeQueue(type, param);
}

// ---- the connection

MAN_PIVEConnection_C* MAN_PIVEConnection_C::Instance() {
  static MAN_PIVEConnection_C instance;
  return &instance;
}

// The first call of Instance therefore also subscribes the object to the host commands.
MAN_PIVEConnection_C::MAN_PIVEConnection_C() { Init(); }

MAN_PIVEConnection_C::~MAN_PIVEConnection_C() { Release(); }

void MAN_PIVEConnection_C::Init() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Makes a repeated Init harmless. The flag is set under the lock and Subscribe is called
    // outside it, so the command manager's locks are never taken inside m_mutex.
    if (m_subscribed) return;
    m_subscribed = true;
  }
  SYS_KVELCommandMngr_C::Instance()->Subscribe(this);
}

void MAN_PIVEConnection_C::Release() {
  bool subscribed = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Remembers whether there is anything to unsubscribe: the destructor calls Release again after
    // an explicit one, and that second call must not unsubscribe twice.
    subscribed = m_subscribed;
    m_subscribed = false;
    m_connectionTimer.Stop();
    m_channelIdleTimer.Stop();
    m_channelIdleStarted = false;
    m_status = kDisconnected;
    m_channel = -1;
    ClearTokenLocked();
  }
  // Waits for a before-hook under way on the device manager thread: without our mutex.
  if (subscribed) SYS_KVELCommandMngr_C::Instance()->Unsubscribe(this);
}

// The object must outlive its use here, because Env hands out a plain reference to it.
void MAN_PIVEConnection_C::SetEnvironment(Environment_I* environment) { m_environment.store(environment); }

MAN_PIVEConnection_C::Environment_I& MAN_PIVEConnection_C::Env() {
  Environment_I* installed = m_environment.load();
  return installed ? *installed : m_defaultEnvironment;
}

// An open connection answers 0 without asking the system. Reason 1 is returned to the caller but
// not shown; 2 and above are both shown and returned.
uint32_t MAN_PIVEConnection_C::CheckPive3ConnectionAvailable() {
  if (GetPive3Connection()) return 0;
  const uint32_t reason = Env().CheckEnterAvailable();
  if (reason >= 2) Env().NotifyBlocked(reason);
  return reason;
}

uint32_t MAN_PIVEConnection_C::GetPive3Status() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_status;
}

void MAN_PIVEConnection_C::SetPive3Status(uint32_t status) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_status = status;
}

// Opens the window in which SetPive3Connection(true) is accepted. Called during an open
// connection, it puts the status back to pending and withdraws the connected mark and the rights,
// so the tool has to connect again.
void MAN_PIVEConnection_C::SetPive3ConnectionRequest() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectionTimer.Start(kRequestTimeMs, false);
    m_status = kPending;
  }
  SecurityCore::CMD_SetPiveConnected(false);
  (void)resetCommandAccessRight();  // always true
}

// Both directions change the state under the lock first and act afterwards. Connecting depends on
// the running timer, disconnecting on the connected status, so disconnecting does not withdraw a
// pending request.
bool MAN_PIVEConnection_C::SetPive3Connection(bool connected) {
  auto& env = Env();
  if (connected) {
    bool changed = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Only a pending request or an open connection runs the timer: a late answer finds it stopped.
      if (m_connectionTimer.IsRunning()) {
        // The same timer now measures the idle time instead of the request time.
        m_connectionTimer.Start(kIdleTimeMs, false);
        m_status = kConnected;
        // Connecting again over an open connection counts too, so an idle job posted before it no
        // longer matches.
        ++m_generation;
        // Only paused: m_channelIdleStarted stays set, and the disconnect starts the hour again.
        m_channelIdleTimer.Stop();
        changed = true;
      }
    }
    // A connection that was not made switches nothing off: nothing would switch it back.
    if (!changed) return false;
    // Modes 1 and 2 raise an event and mode 0 switches the application. Any other value does
    // neither, but the connection still takes effect.
    const uint32_t mode = env.OperatingMode();
    if (mode == 1 || mode == 2) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                        "Service tool connected in operating mode %u: balance event %u.", static_cast<unsigned>(mode),
                        static_cast<unsigned>(kEventServiceModeConnected));
      env.RaiseEvent(kEventServiceModeConnected);
    } else if (mode == 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Service tool connected: application %d.",
                        static_cast<int>(APP_TYPE_SERVICE_TOOL_USER_MODE));
      env.ActivateServiceToolApplication();
    }
    SecurityCore::CMD_SetPiveConnected(true);
    env.DisableRestModes();
    env.EnableProxyTimers(false);
    return true;
  }

  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // When two threads disconnect at once, only the first finds kConnected; the second skips the
    // event and the application switch.
    if (m_status == kConnected) {
      m_connectionTimer.Stop();
      ClearTokenLocked();
      m_channel = -1;
      m_status = kDisconnected;
      // The hour runs from the disconnect, not from the original start, and only if
      // StartPIVEChannelIdelTimer was called and has not run out since.
      if (m_channelIdleStarted) m_channelIdleTimer.Start(kChannelIdleTimeMs, false);
      changed = true;
    }
  }
  if (changed) {
    SecurityCore::CMD_SetPiveConnected(false);
    SecurityCore::CMD_SetPiveChannel(-1);
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Service tool disconnected: balance event %u.",
                      static_cast<unsigned>(kEventDisconnected));
    env.RaiseEvent(kEventDisconnected);
    // Counterpart of the switch made on connecting, which also happens in mode 0 only. The mode is
    // read afresh here, not remembered from the connect.
    if (env.OperatingMode() == 0) env.ReturnToLastApplication();
    (void)resetCommandAccessRight();  // always true
    env.EnableRestModes();
  }
  // Runs even when nothing was connected, unlike the steps above, so a disconnect call leaves the
  // proxy timers enabled in either case.
  env.EnableProxyTimers(true);
  return changed;
}

// A timer that is not running is left alone, so an expired idle time is not revived while its
// disconnect is on the way.
void MAN_PIVEConnection_C::RestartPive3IdleTimer() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_status == kConnected && m_connectionTimer.IsRunning()) m_connectionTimer.Start(kIdleTimeMs, false);
}

// The number is kept twice, here and in the command security, so both must be set together.
// Setting it does not change the connection status.
void MAN_PIVEConnection_C::SetPive3Channel(int connection) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_channel = connection;
  }
  SecurityCore::CMD_SetPiveChannel(connection);
}

int MAN_PIVEConnection_C::GetPive3Channel() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_channel;
}

void MAN_PIVEConnection_C::SetCurrentRandomToken(const Token& token) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_token = token;
  m_hasToken = true;
}

// Leaves the caller's token unchanged when none is stored, and keeps the stored one for further
// calls.
bool MAN_PIVEConnection_C::GetCurrentRandomToken(Token& token) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_hasToken) token = m_token;
  return m_hasToken;
}

// Copying and wiping happen under one lock, so two threads cannot both receive the same token.
bool MAN_PIVEConnection_C::TakeCurrentRandomToken(Token& token) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const bool had = m_hasToken;
  if (had) token = m_token;
  ClearTokenLocked();
  return had;
}

void MAN_PIVEConnection_C::ClearTokenLocked() {
  // Through a volatile pointer, so the wipe is kept.
  volatile uint8_t* bytes = m_token.data();
  // Wipes the stored bytes only; copies already handed out remain with their callers.
  for (size_t i = 0; i < m_token.size(); ++i) bytes[i] = 0;
  m_hasToken = false;
}

void MAN_PIVEConnection_C::StartPIVEChannelIdelTimer() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The flag outlasts a connection, which stops the timer, and tells the disconnect to start it
  // again.
  m_channelIdleStarted = true;
  m_channelIdleTimer.Start(kChannelIdleTimeMs, false);
}

// Only mode 0 resets the rights first and then chooses the mask by approval. The other modes
// enable the open mask without a reset and whatever the approval.
bool MAN_PIVEConnection_C::resetCommandAccessRight() {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Reset KVEL access right.");
  auto& env = Env();
  if (env.OperatingMode() == 0) {
    SecurityCore::CMD_Reset_AccessRight();
    SecurityCore::CMD_EnableAccessRight(env.IsApproved() ? kRightsApproved : kRightsOpen);
  } else {
    SecurityCore::CMD_EnableAccessRight(kRightsOpen);
  }
  return true;
}

// Serves both timers. An expired request is closed right here, as it only touches state and
// rights. An expired connection is posted instead, since its disconnect may switch the
// application.
void MAN_PIVEConnection_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  if (timer == &m_connectionTimer) {
    bool requestExpired = false;
    bool idleExpired = false;
    uint32_t generation = 0;
    {
      // The decision is made under the lock and carried out after it, because the calls below may
      // take other locks or m_mutex itself.
      std::lock_guard<std::mutex> lock(m_mutex);
      // Started again after this expiry was taken: it counts afresh.
      if (m_connectionTimer.IsRunning()) return;
      if (m_status == kPending) {
        m_channel = -1;
        m_status = kDisconnected;
        ClearTokenLocked();
        requestExpired = true;
      } else if (m_status == kConnected) {
        idleExpired = true;
        // Taken together with the status, so the job names exactly the connection that expired.
        generation = m_generation;
      }
    }
    if (requestExpired) {
      SecurityCore::CMD_SetPiveConnected(false);
      SecurityCore::CMD_SetPiveChannel(-1);
      (void)resetCommandAccessRight();  // always true
    }
    if (idleExpired) Schedule(kJobIdleTimeOut, generation);
    return;
  }
  if (timer == &m_channelIdleTimer) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // An expiry during a connection is dropped with the flag still set, so the disconnect starts
      // a new hour.
      if (m_channelIdleTimer.IsRunning() || !m_channelIdleStarted || m_status == kConnected) return;
      // One removal per start: nothing more is scheduled until StartPIVEChannelIdelTimer is called
      // again.
      m_channelIdleStarted = false;
    }
    Schedule(kJobChannelIdle, 0);
  }
}

bool MAN_PIVEConnection_C::On_BeforeKVELCommand(int connection, const char* /*line*/) {
  // The channel number alone outlives the tool's session: a later client on the same
  // channel must not keep the idle end away.
  const bool toolsSession = SecurityCore::CMD_PiveConnected(connection);
  bool toolCommand = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Commands from other channels do not count as tool activity, and neither do those that arrive
    // while a request is still pending.
    if (m_status == kConnected && connection == m_channel && toolsSession) {
      if (m_connectionTimer.IsRunning()) m_connectionTimer.Start(kIdleTimeMs, false);
      toolCommand = true;
    }
  }
  if (toolCommand) Env().RestartServiceApplicationIdleTimer();
  return false;
}

// If the queue does not take the job, it runs on the calling thread, so an expired connection is
// not left open. Must be called without m_mutex, which DisconnectIdle takes itself.
void MAN_PIVEConnection_C::Schedule(uint32_t job, uint32_t param) {
  if (Env().Post(job, param)) return;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "service tool job %u not posted, run here",
                    static_cast<unsigned>(job));
  RunJob(job, param);
}

// param is the connection's generation for the idle job and is unused for the channel job. Unknown
// job numbers are ignored.
void MAN_PIVEConnection_C::RunJob(uint32_t job, uint32_t param) {
  if (job == kJobIdleTimeOut) {
    DisconnectIdle(param);
  } else if (job == kJobChannelIdle) {
    Env().DisableToolChannels();
  }
}

// Suppose connection 4 expires and its job is posted with 4. If the tool has left and connected
// again by the time it runs, m_generation is 5 and the job does nothing. The lock is released
// before SetPive3Connection, which takes it again and checks the status once more.
void MAN_PIVEConnection_C::DisconnectIdle(uint32_t generation) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A command restarted the idle time, or the tool left and came back, since the post.
    if (m_status != kConnected || m_generation != generation || m_connectionTimer.IsRunning()) return;
  }
  (void)SetPive3Connection(false);  // false when another thread disconnected first
}

}  // namespace BalanceBusiness
