#include "NmServiceAdaptor.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace qz::zent::network::services {

void TraceLine(const char* format, const char* argument) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "%d.%03d: ", static_cast<int>(now.tv_sec), static_cast<int>(now.tv_nsec / 1000000));
  std::fprintf(stderr, "\033[%dm", 35);
  std::fprintf(stderr, format, argument);
  std::fprintf(stderr, "\033[0m");
  std::fflush(stderr);
}

NmSettingsProxy::NmSettingsProxy()
    : ProxyInterfaces("org.freedesktop.NetworkManager", "/org/freedesktop/NetworkManager/Settings") {
  registerProxy();
}

NmSettingsProxy::~NmSettingsProxy() { unregisterProxy(); }

void NmSettingsProxy::onNewConnection(const sdbus::ObjectPath&) {
  TraceLine("==== %s\n",
            "virtual void qz::zent::network::services::NmSettingsProxy::onNewConnection(const sdbus::ObjectPath&)");
}

void NmSettingsProxy::onConnectionRemoved(const sdbus::ObjectPath&) {
  TraceLine("==== %s\n",
            "virtual void qz::zent::network::services::NmSettingsProxy::onConnectionRemoved(const "
            "sdbus::ObjectPath&)");
}

NmServiceAdaptor::NmServiceAdaptor(sdbus::IConnection& connection, std::string objectPath)
    : AdaptorInterfaces(connection, std::move(objectPath)) {
  registerAdaptor();
}

NmServiceAdaptor::~NmServiceAdaptor() { unregisterAdaptor(); }

void NmServiceAdaptor::SaveHostname(const std::string& hostname) {
  TraceLine("Received hostname: %s\n", hostname.c_str());
  m_settings.SaveHostname(hostname);
}

}  // namespace qz::zent::network::services
