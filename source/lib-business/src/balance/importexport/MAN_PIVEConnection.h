#pragma once
// The service-tool (Pive) connection state, as far as the service commands ask it:
// whether the tool is connected. The connection manager's timers and channel come
// with the tool's own connection command.

#include <atomic>

namespace BalanceBusiness {

class MAN_PIVEConnection_C {
 public:
  static MAN_PIVEConnection_C* Instance();
  bool GetPive3Connection() const { return m_connected.load(); }
  void SetPive3Connection(bool connected) { m_connected.store(connected); }

 private:
  MAN_PIVEConnection_C() = default;
  std::atomic<bool> m_connected{false};
};

}  // namespace BalanceBusiness
