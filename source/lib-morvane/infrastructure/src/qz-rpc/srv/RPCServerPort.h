#pragma once
// The RPC port over one host connection of the communication device manager: PC
// software speaks QZ-RPC on it. The device manager's thread hands it the "RPC" lines
// of the owning connection and receives them synchronously; the PC RPC service sets,
// opens and closes it from its own threads, and its node sends from others.

#include <atomic>
#include <memory>
#include <string>

#include "qz-rpc/srv/RPCPortObservers.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/port/Port.h"

namespace PlatformCore {

class RPCServerPort : public ovet::lib::qzrpc::port::PortI {
 public:
  // Created on first use, never destroyed.
  static RPCServerPort* Instance();
  RPCServerPort(const RPCServerPort&) = delete;
  RPCServerPort& operator=(const RPCServerPort&) = delete;

  void SetProperties(int connectionId) { m_connection.store(connectionId); }
  // Sends the "RPC " line on the connection while open; true also when closed.
  [[nodiscard]] bool SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) override;
  [[nodiscard]] bool Open() override;
  // Forgets the connection and both observers.
  void Close() override;
  [[nodiscard]] bool IsOpen() override { return m_connection.load() != -1; }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI& observer) override {
    m_observers.SetPortObserver(&observer);
  }
  [[nodiscard]] ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override {
    return m_observers.GetPortObserver();
  }
  void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI& observer) override {
    m_observers.SetDataObserver(&observer);
  }
  [[nodiscard]] ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override {
    return m_observers.GetDataObserver();
  }

  // True when the port is open and bound to that connection.
  [[nodiscard]] bool IsConnectionOwner(int id) {
    const int connection = m_connection.load();
    return connection != -1 && connection == id;
  }
  // One line of the owning connection, starting with "RPC"; bad lines are dropped.
  void HandleReceiveData(const std::string& line);
  // The connection's lines are read by the device manager's thread: while a command
  // holds it (a slow storage write), the PC's heartbeats wait unread.
  [[nodiscard]] bool IsReceiveHeld() const override;

 private:
  RPCServerPort() = default;

  std::atomic<int> m_connection{-1};
  RPCPortObservers m_observers;
  ovet::lib::qzrpc::data::DataFactory m_factory;  // the receiving thread only
};

}  // namespace PlatformCore
