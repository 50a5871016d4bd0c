#pragma once
// The UDP port on which PC software discovers the balance. The discovery thread of
// the PC RPC service calls HandleReceiveData in a loop; the service opens and closes
// the port from its own threads and its discovery node answers from others. The
// answer goes to the sender of the last datagram; before the first one arrives the
// port sends nothing.

#include <netinet/in.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "qz-rpc/srv/RPCPortObservers.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/port/Port.h"

namespace PlatformCore {

class DEV_SocketUDPServer_C;

class RPCDiscoverPort : public ovet::lib::qzrpc::port::PortI {
 public:
  static constexpr uint16_t kDefaultPort = 12019;
  static constexpr unsigned kReceiveSize = 200;

  // Created on first use, never destroyed.
  static RPCDiscoverPort* Instance();
  RPCDiscoverPort(const RPCDiscoverPort&) = delete;
  RPCDiscoverPort& operator=(const RPCDiscoverPort&) = delete;

  // Takes effect at the next Open that creates a socket.
  void SetProperties(uint16_t port);
  // One datagram to the last sender; true (nothing is sent before a sender is known).
  [[nodiscard]] bool SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) override;
  // A new socket unless the current one is open; false (FAIL log) when it cannot be
  // bound, the port staying closed.
  [[nodiscard]] bool Open() override;
  // Forgets both observers and closes the socket (the object stays); a receive in
  // progress, or a wait for the port to open, ends first, at once.
  void Close() override;
  [[nodiscard]] bool IsOpen() override;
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
  // The bound UDP port while open (the system's choice for port 0), else 0.
  [[nodiscard]] uint16_t LocalPort() const;
  // "a.b.c.d:port" of the last sender, empty before the first datagram.
  [[nodiscard]] std::string GetPeerAddress() const override;

  // Receives one datagram (waits up to 1 s, also while the port is closed, unless
  // Close ends the wait) and delivers its packet on the calling thread.
  void HandleReceiveData();

 private:
  RPCDiscoverPort() = default;
  [[nodiscard]] std::shared_ptr<DEV_SocketUDPServer_C> Socket() const;

  mutable std::mutex m_mutex;        // socket, port number and sender
  std::mutex m_receiveMutex;         // held across a receive; Close waits for it (up to 1 s)
  std::condition_variable m_opened;  // also told of every Close
  unsigned m_closes{0};
  // Shared with a receive in progress, so that Open may replace it meanwhile.
  std::shared_ptr<DEV_SocketUDPServer_C> m_socket;
  uint16_t m_portNumber{kDefaultPort};
  sockaddr_in m_sender{};
  bool m_hasSender{false};
  RPCPortObservers m_observers;
  ovet::lib::qzrpc::data::DataFactory m_factory;  // discovery thread only
};

}  // namespace PlatformCore
