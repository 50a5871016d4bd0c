#pragma once
// The service-tool (Pive) connection state, as far as the commands ask it: whether the
// tool is connected, its status (1 connected), the host channel it came on, whether a
// connection request is pending and the random token of the last challenge. The
// connection manager's supervision timers and events are not here.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace BalanceBusiness {

class MAN_PIVEConnection_C {
 public:
  using Token = std::array<uint8_t, 16>;

  static MAN_PIVEConnection_C* Instance();
  bool GetPive3Connection() const { return m_connected.load(); }
  // Also tells the command core, which then opens the service groups in user mode.
  // Ending the connection forgets its channel and any pending request.
  bool SetPive3Connection(bool connected);
  uint32_t GetPive3Status() const { return m_status.load(); }
  void SetPive3Status(uint32_t status) { m_status.store(status); }
  // The connection id the tool speaks on; -1 for none.
  int GetPive3Channel() const { return m_channel.load(); }
  void SetPive3Channel(int connection) { m_channel.store(connection); }
  bool GetPive3Request() const { return m_request.load(); }
  void SetPive3Request(bool pending) { m_request.store(pending); }
  void SetPive3ConnectionRequest() { m_request.store(true); }
  // 0, or why the tool may not connect now (1 standby, 2 user without the general
  // settings right, 3 a process is ongoing, 5 not on the work screen or a pop-up open).
  // Reasons from 2 on are shown on the balance.
  uint32_t CheckPive3ConnectionAvailable();

  void SetCurrentRandomToken(const Token& token);
  // False when no token is stored.
  bool GetCurrentRandomToken(Token& token) const;
  // Hands the token out once: an answer can be compared only against a fresh challenge.
  bool TakeCurrentRandomToken(Token& token);

 private:
  MAN_PIVEConnection_C() = default;
  std::atomic<bool> m_connected{false};
  std::atomic<uint32_t> m_status{0};
  std::atomic<int> m_channel{-1};
  std::atomic<bool> m_request{false};
  mutable std::mutex m_mutex;
  Token m_token{};
  bool m_hasToken{false};
};

}  // namespace BalanceBusiness
