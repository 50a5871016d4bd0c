/*
 * Logs the user out after an idle period and turns host commands away while the balance is blocked
 * or logged out. Init subscribes to host lines, weights and stored settings; these and key presses
 * feed m_watch, which a one-second timer counts down. When the watch fires, On_Timer either logs
 * out or applies a pending block. UpdateAutoLogoutMode is the one place that arms the watch and
 * the timer, so login, settings changes and re-enabling all go through it.
 */
#include "balance/system/standby/SYS_LogoutMode.h"

#include <cstring>
#include <memory>

#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_CommandMngr.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/standby/SYS_LogoutMode";
std::mutex g_instanceMutex;
SYS_LogoutMode_C* g_instance = nullptr;

// Logout needs no entry here, because EnterLogout stops the timer itself.
bool Excluded(uint32_t state) {
  return state == SYS_STATE_STANDBY || state == SYS_STATE_ERROR || state == SYS_STATE_BLOCK;
}

// Gives 0 when the read fails, so an unreadable switch counts as off. The index is not checked
// against len; it must lie inside the buffer.
uint8_t Byte(uint16_t id, size_t at) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, len)) return 0;
  return value->bytes[at];
}
}  // namespace

SYS_LogoutMode_C* SYS_LogoutMode_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = new SYS_LogoutMode_C();
  return g_instance;
}

SYS_LogoutMode_C* SYS_LogoutMode_C::Existing() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  return g_instance;
}

// The destructor runs with g_instanceMutex held, so nothing it calls may come back to Instance or
// Existing on this thread. Pointers fetched earlier dangle afterwards.
void SYS_LogoutMode_C::Uninit() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  delete g_instance;
  g_instance = nullptr;
}

SYS_LogoutMode_C::SYS_LogoutMode_C() : m_watch(&Excluded) {}

SYS_LogoutMode_C::~SYS_LogoutMode_C() {
  if (m_subscribed.exchange(false)) {
    SYS_KVELCommandMngr_C::Instance()->Unsubscribe(this);
    SYS_WeightMngr_C::Instance()->Unsubscribe(this);
    SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  }
  // Stopped after unsubscribing, because a settings callback could start it again through
  // UpdateAutoLogoutMode.
  m_timer.Stop();
}

void SYS_LogoutMode_C::Init() {
  // A repeated Init does not subscribe twice but still rereads the settings.
  if (!m_subscribed.exchange(true)) {
    SYS_KVELCommandMngr_C::Instance()->Subscribe(this);
    SYS_WeightMngr_C::Instance()->Subscribe(this);
    SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  }
  UpdateAutoLogoutMode();
}

void SYS_LogoutMode_C::On_NVDataChange(uint16_t id) {
  if (id == kBalanceSettings || id == kAutoLogout) UpdateAutoLogoutMode();
}

void SYS_LogoutMode_C::UpdateAutoLogoutMode() {
  if (Byte(kBalanceSettings, 13) == 0 || Byte(kAutoLogout, 0) == 0) {
    m_watch.SetEnabled(false);
    m_timer.Stop();
    return;
  }
  // With nobody logged in nothing is armed; EnterLogin calls this method again after LogIn.
  if (SYS_CurrentUser_C::GetCurrentUserName().empty()) return;
  m_watch.SetEnabled(true);
  // The minutes must be set before Reload, which computes the counter from them: 5 gives 300 ticks
  // of one second.
  m_watch.SetMinutes(Byte(kAutoLogout, 1));
  m_watch.Reload();
  m_timer.Start(1000, true);
}

void SYS_LogoutMode_C::EnableAutoLogout() {
  if (Byte(kAutoLogout, 0) != 0) UpdateAutoLogoutMode();
}

void SYS_LogoutMode_C::DisableAutoLogout() {
  m_watch.SetEnabled(false);
  m_timer.Stop();
}

void SYS_LogoutMode_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  // The timer is compared first, so a foreign timer does not use up a tick.
  if (timer != &m_timer || !m_watch.Tick()) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Auto logout: m_isKeyInterAction %d",
                               m_watch.GetKeyInteraction() ? 1 : 0);
  const uint32_t reason = SYS_System_C::GetBlockBalanceReason();
  if (reason != 0) {
    // Reloaded first, so that the still running timer counts from the full time again instead of
    // firing on the next tick.
    m_watch.Reload();
    SYS_System_C::Instance()->BlockBalance(reason);
  } else {
    EnterLogout(true);
  }
}

void SYS_LogoutMode_C::EnterLogout(bool automatic) {
  std::lock_guard<std::mutex> lock(m_logoutMutex);
  const int mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "EnterLogout,opMode:%d,isAuto:%d,m_isAutoLogoutEnabled:%d", mode, automatic ? 1 : 0,
                               m_watch.IsEnabled() ? 1 : 0);
  if (mode == 0 && automatic) {
    // Catches a tick that was already on its way when DisableAutoLogout cleared the flag. The
    // print below comes before LogOut, while the user is still logged in.
    if (!m_watch.IsEnabled()) return;
    if (SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application()) (void)application->PrintInterMediate();
  }
  m_timer.Stop();
  if (SYS_StateMachine_C::Instance()->GetSystemState() != SYS_STATE_LOGOUT) SYS_System_C::Instance()->LogOut();
  SYS_TrovanelleNetMngr_C::Instance()->HandleUserInformationChanged(true, "---");
}

void SYS_LogoutMode_C::EnterLogin(const std::string& name) {
  const std::string current = SYS_CurrentUser_C::GetCurrentUserName();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "EnterLogout,currentUserName:%s",
                               current.c_str());
  if (!current.empty())
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Current user name is not empty %s.",
                                 current.c_str());
  // LogIn has to precede UpdateAutoLogoutMode, which arms nothing while the current user name is
  // empty. A user still logged in is only warned about.
  SYS_System_C::Instance()->LogIn(name);
  SYS_TrovanelleNetMngr_C::Instance()->HandleUserInformationChanged(true, name);
  UpdateAutoLogoutMode();
}

bool SYS_LogoutMode_C::On_BeforeKVELCommand(int connection, const char* line) {
  const uint32_t state = SYS_StateMachine_C::Instance()->GetSystemState();
  if (state == SYS_STATE_BLOCK || state == SYS_STATE_LOGOUT) {
    // Refused lines return before CommandActivity, so they do not extend the countdown.
    SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(connection, "EL");
    return true;
  }
  if (SYS_InactivityWatch_C::IsActivity(connection, line)) m_watch.CommandActivity();
  return false;
}

}  // namespace BalanceBusiness
