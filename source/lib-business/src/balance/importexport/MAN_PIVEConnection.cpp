#include "balance/importexport/MAN_PIVEConnection.h"

#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_System.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "command/CMD_AccessRight.h"

namespace BalanceBusiness {

MAN_PIVEConnection_C* MAN_PIVEConnection_C::Instance() {
  static MAN_PIVEConnection_C instance;
  return &instance;
}

bool MAN_PIVEConnection_C::SetPive3Connection(bool connected) {
  m_connected.store(connected);
  m_status.store(connected ? 1 : 0);
  if (!connected) {
    m_channel.store(-1);
    m_request.store(false);
  }
  SecurityCore::CMD_SetPiveConnected(connected);
  return true;
}

uint32_t MAN_PIVEConnection_C::CheckPive3ConnectionAvailable() {
  const uint32_t reason = SYS_System_C::Instance()->checkEnterPive3Avaliable();
  if (reason >= 2) {
    BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_BlockPiveNotify(static_cast<SYS_BlockReason_E>(reason));
  }
  return reason;
}

void MAN_PIVEConnection_C::SetCurrentRandomToken(const Token& token) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_token = token;
  m_hasToken = true;
}

bool MAN_PIVEConnection_C::GetCurrentRandomToken(Token& token) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_hasToken) token = m_token;
  return m_hasToken;
}

bool MAN_PIVEConnection_C::TakeCurrentRandomToken(Token& token) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const bool had = m_hasToken;
  if (had) token = m_token;
  m_token.fill(0);
  m_hasToken = false;
  return had;
}

}  // namespace BalanceBusiness
