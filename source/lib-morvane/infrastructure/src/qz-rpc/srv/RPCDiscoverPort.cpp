#include "qz-rpc/srv/RPCDiscoverPort.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>

#include "device/communication/DEV_SocketUDPServer.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/qz-rpc/srv/RPCDiscoverPort";
constexpr auto kClosedWait = std::chrono::seconds(1);  // as long as the socket's own receive wait
using namespace Utilities;
}  // namespace

RPCDiscoverPort* RPCDiscoverPort::Instance() {
  static RPCDiscoverPort* const port = new RPCDiscoverPort();
  return port;
}

void RPCDiscoverPort::SetProperties(uint16_t port) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_portNumber = port;
}

std::shared_ptr<DEV_SocketUDPServer_C> RPCDiscoverPort::Socket() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_socket;
}

bool RPCDiscoverPort::IsOpen() {
  const auto socket = Socket();
  return socket && socket->GetCurrentState() == DEV_STATE_CONNECTED;
}

bool RPCDiscoverPort::Open() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_socket && m_socket->GetCurrentState() == DEV_STATE_CONNECTED) return true;
  auto socket = std::make_shared<DEV_SocketUDPServer_C>("QTVDiscoveryServer", m_portNumber);
  if (!socket->Init() || !socket->OpenDevice()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Create DEV_SocketUDPServer_C fail.");
    return false;
  }
  m_socket = std::move(socket);
  lock.unlock();
  m_opened.notify_all();
  return true;
}

uint16_t RPCDiscoverPort::LocalPort() const {
  const auto socket = Socket();
  return socket && socket->GetCurrentState() == DEV_STATE_CONNECTED ? socket->LocalPort() : 0;
}

void RPCDiscoverPort::Close() {
  m_observers.Clear();
  std::shared_ptr<DEV_SocketUDPServer_C> socket;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_closes;
    socket = m_socket;
  }
  m_opened.notify_all();
  if (!socket) return;
  socket->Interrupt();
  // Not under a receive: its descriptor could be reused while the receive waits.
  std::lock_guard<std::mutex> receiving(m_receiveMutex);
  (void)socket->CloseDevice();
}

bool RPCDiscoverPort::SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) {
  if (!data) return true;
  const auto bytes = ovet::lib::qzrpc::data::DataFactory().CreateBytesFromData(*data);
  sockaddr_in to{};
  std::shared_ptr<DEV_SocketUDPServer_C> socket;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hasSender) return true;
    to = m_sender;
    socket = m_socket;
  }
  if (socket && !bytes.empty())
    (void)socket->SendDataTo(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()), to);
  return true;
}

std::string RPCDiscoverPort::GetPeerAddress() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_hasSender) return {};
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &m_sender.sin_addr, text, sizeof text);
  return std::string(text) + ":" + std::to_string(ntohs(m_sender.sin_port));
}

void RPCDiscoverPort::HandleReceiveData() {
  std::shared_ptr<DEV_SocketUDPServer_C> socket;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto open = [this] { return m_socket && m_socket->GetCurrentState() == DEV_STATE_CONNECTED; };
    // A closed port gives the calling loop a pause instead of an empty return.
    const unsigned closes = m_closes;
    if (!open() && !m_opened.wait_for(lock, kClosedWait, [&] { return open() || m_closes != closes; })) return;
    if (!open()) return;
    socket = m_socket;
  }
  char buffer[kReceiveSize] = {};
  sockaddr_in from{};
  unsigned received = 0;
  {
    std::lock_guard<std::mutex> receiving(m_receiveMutex);
    if (socket->GetCurrentState() == DEV_STATE_CONNECTED)
      received = socket->ReceiveDataFrom(buffer, sizeof(buffer), from);
  }
  if (received == 0) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sender = from;
    m_hasSender = true;
  }
  char address[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &from.sin_addr, address, sizeof address);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTV UDP socket recv from: [%s:%d]", address,
                    static_cast<int>(ntohs(from.sin_port)));
  ovet::lib::qzrpc::data::Bytes bytes(received);
  std::memcpy(bytes.data(), buffer, received);
  auto packet = m_factory.CreateDataFromBytes(bytes);
  if (!packet || packet->IsNull()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ_RPC SRV: CreateDataFromBytes failed !!!");
    return;
  }
  (void)m_observers.DeliverReceived(std::move(packet), std::string(buffer, received));
}

}  // namespace PlatformCore
