#pragma once
// The service-tool (Pive) connection state, as far as the commands ask it: whether the
// tool is connected, its status (1 connected), the host channel it came on, whether a
// connection request is pending and the token of the request. The connection
// manager's timers and events come with the tool's own connection command.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace BalanceBusiness {

class MAN_PIVEConnection_C {
 public:
  static MAN_PIVEConnection_C* Instance();
  bool GetPive3Connection() const { return m_connected.load(); }
  void SetPive3Connection(bool connected) { m_connected.store(connected); }
  uint32_t GetPive3Status() const { return m_status.load(); }
  void SetPive3Status(uint32_t status) { m_status.store(status); }
  // The connection id the tool speaks on; -1 for none.
  int GetPive3Channel() const { return m_channel.load(); }
  void SetPive3Channel(int connection) { m_channel.store(connection); }
  bool GetPive3Request() const { return m_request.load(); }
  void SetPive3Request(bool pending) { m_request.store(pending); }
  std::string GetPive3Token() const;
  void SetPive3Token(const std::string& token);

 private:
  MAN_PIVEConnection_C() = default;
  std::atomic<bool> m_connected{false};
  std::atomic<uint32_t> m_status{0};
  std::atomic<int> m_channel{-1};
  std::atomic<bool> m_request{false};
  mutable std::mutex m_mutex;
  std::string m_token;
};

}  // namespace BalanceBusiness
