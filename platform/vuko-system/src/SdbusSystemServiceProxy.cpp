#include "SdbusSystemServiceProxy.h"

namespace qz::vuko::system::detail {

SystemBusConnectionHolder::SystemBusConnectionHolder() : m_connection(sdbus::createSystemBusConnection()) {
  m_connection->setMethodCallTimeout(kCallTimeout);
}

SystemBusConnectionHolder::~SystemBusConnectionHolder() = default;

SdbusSystemServiceProxy::SdbusSystemServiceProxy()
    : ProxyInterfaces(*m_connection, "com.qz.vuko.system", "/com/qz/vuko/system") {
  registerProxy();
}

SdbusSystemServiceProxy::~SdbusSystemServiceProxy() { unregisterProxy(); }

}  // namespace qz::vuko::system::detail
