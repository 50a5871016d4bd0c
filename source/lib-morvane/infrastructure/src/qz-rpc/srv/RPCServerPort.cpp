#include "qz-rpc/srv/RPCServerPort.h"

namespace PlatformCore {

RPCServerPort* RPCServerPort::Instance() {
  static RPCServerPort port;
  return &port;
}

void RPCServerPort::SetProperties(int connectionId) { m_connection.store(connectionId); }

bool RPCServerPort::IsOpen() { return m_connection.load() != -1; }

bool RPCServerPort::IsConnectionOwner(int id) {
  const int connection = m_connection.load();
  return connection != -1 && connection == id;
}

void RPCServerPort::HandleReceiveData(const std::string& line) { (void)line; }

}  // namespace PlatformCore
