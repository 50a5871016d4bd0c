/*
 * Binds a D-Bus proxy's registration to its lifetime: the constructor registers on the connection
 * that the first base has just opened, the destructor unregisters while it still exists.
 */
#include "Proxy.h"

#include <utility>

#include "zent-mounting/Exception.h"

namespace qz::zent::mounting {

SystemBusConnectionHolder::SystemBusConnectionHolder() : m_connection(sdbus::createSystemBusConnection()) {
  m_connection->setMethodCallTimeout(kCallTimeout);
}

SystemBusConnectionHolder::~SystemBusConnectionHolder() = default;

Proxy::Proxy(std::string destination, std::string objectPath)
    : ProxyInterfaces(*m_connection, std::move(destination), std::move(objectPath)) {
  try {
    registerProxy();
  } catch (const sdbus::Error& error) {
    // This throws out of the constructor, so ~Proxy does not run and unregisters nothing.
    ThrowBindingError(error);
  }
}

Proxy::~Proxy() {
  try {
    unregisterProxy();
  } catch (const sdbus::Error&) {
    // Nothing is left to do with a proxy that is going away.
  }
}

void ThrowBindingError(const sdbus::Error& error) { throw OperationFailedException(error.what()); }

}  // namespace qz::zent::mounting
