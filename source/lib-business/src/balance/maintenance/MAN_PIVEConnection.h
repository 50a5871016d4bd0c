#pragma once
// Stand-in for the service-tool connection tracker: it only keeps whether the tool is
// connected. The tracker's own events and application switches come with it.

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
