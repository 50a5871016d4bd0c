#include "zent-network/NetworkManager.h"

#include <sdbus-c++/sdbus-c++.h>

#include <utility>

#include "NmManagerProxy.h"

namespace qz::zent::network {

namespace {

// Runs a converted operation: a bus error becomes OperationFailedException.
template <typename F>
auto Converted(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

void Activate(libs::NmManagerProxy& manager, const std::string& id) {
  manager.ActivateConnection(sdbus::ObjectPath("/"), sdbus::ObjectPath(id), sdbus::ObjectPath("/"));
}

}  // namespace

NetworkManager::NetworkManager() {
  m_connection = sdbus::createSystemBusConnection();
  if (!m_connection) throw OperationFailedException("create sdbus connection to service failed!");
  try {
    m_manager = std::make_unique<libs::NmManagerProxy>(*m_connection);
    // Not the connection's own loop thread: its error on a lost bus would end the program.
    m_loop = std::thread([connection = m_connection.get()] {
      try {
        connection->enterEventLoop();
      } catch (const std::exception&) {
        // The bus is gone; every call from now on fails as an OperationFailedException.
      }
    });
  } catch (const sdbus::Error& error) {
    m_manager.reset();
    m_connection.reset();
    throw OperationFailedException(error.what());
  }
}

NetworkManager::~NetworkManager() {
  m_manager->StopWorker();
  try {
    m_connection->leaveEventLoop();
  } catch (const sdbus::Error&) {
    // The loop is gone with the connection below in any case.
  }
  if (m_loop.joinable()) m_loop.join();
  m_manager.reset();
  m_connection.reset();
}

std::string NetworkManager::GetNmVersion() {
  return Converted([&] { return m_manager->Version(); });
}

std::vector<NetworkAdapter> NetworkManager::GetAdapters() {
  return Converted([&] { return m_manager->GetAdapters(); });
}

void NetworkManager::EnableAdapter(const std::string& id) {
  Converted([&] { Activate(*m_manager, id); });
}

void NetworkManager::DisableAdapter(const std::string& id) {
  Converted([&] { m_manager->DisableAdapter(id); });
}

bool NetworkManager::IsLinkUp(const std::string& id) { return m_manager->IsLinkUp(id); }

Ipv4Settings NetworkManager::GetIpv4Settings(const std::string& id) { return m_manager->GetIpv4Settings(id); }

void NetworkManager::SetIpv4Settings(const std::string& id, const Ipv4Settings& settings) {
  Converted([&] {
    m_manager->SetIpv4Settings(id, settings);
    Activate(*m_manager, id);
  });
}

Ipv4Status NetworkManager::GetIpv4Status(const std::string& id) { return m_manager->GetIpv4Status(id); }

std::vector<std::string> NetworkManager::GetAvailableConnections(const std::string& id) {
  return Converted([&] { return m_manager->GetAvailableConnections(id); });
}

std::vector<std::string> NetworkManager::GetAllConnections() {
  return Converted([&] { return m_manager->GetAllConnections(); });
}

void NetworkManager::SaveHostname(const std::string& name) {
  Converted([&] { m_manager->SaveHostname(name); });
}

void NetworkManager::RequestScan(const std::string& id) { m_manager->RequestScan(id); }

int64_t NetworkManager::LastScan(const std::string& id) { return m_manager->LastScan(id); }

std::vector<AccessPoint> NetworkManager::GetAllAccessPoints(const std::string& id) {
  return m_manager->GetAllAccessPoints(id);
}

void NetworkManager::RegisterNotification(LinkStatusNotification* handler) { m_manager->RegisterNotification(handler); }

void NetworkManager::RegisterNotification(IpStatusNotification* handler) { m_manager->RegisterNotification(handler); }

}  // namespace qz::zent::network
