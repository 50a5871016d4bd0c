#include "balance/importexport/MAN_PIVEConnection.h"

namespace BalanceBusiness {

MAN_PIVEConnection_C* MAN_PIVEConnection_C::Instance() {
  static MAN_PIVEConnection_C instance;
  return &instance;
}

std::string MAN_PIVEConnection_C::GetPive3Token() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_token;
}

void MAN_PIVEConnection_C::SetPive3Token(const std::string& token) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_token = token;
}

}  // namespace BalanceBusiness
