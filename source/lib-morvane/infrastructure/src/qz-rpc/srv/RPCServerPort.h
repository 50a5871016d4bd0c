#pragma once
// The RPC port over one host connection of the communication device manager: PC
// software speaks QZ-RPC on it. The device manager's thread hands it the "RPC" lines
// of the owning connection; the PC RPC service opens and closes it from its own threads.

#include <atomic>
#include <string>

namespace PlatformCore {

class RPCServerPort {
 public:
  static RPCServerPort* Instance();

  RPCServerPort(const RPCServerPort&) = delete;
  RPCServerPort& operator=(const RPCServerPort&) = delete;

  void SetProperties(int connectionId);
  [[nodiscard]] bool IsOpen();
  // True when the port is open and bound to that connection.
  [[nodiscard]] bool IsConnectionOwner(int id);
  // One line of the owning connection, starting with "RPC".
  void HandleReceiveData(const std::string& line);

 private:
  RPCServerPort() = default;

  std::atomic<int> m_connection{-1};
};

}  // namespace PlatformCore
