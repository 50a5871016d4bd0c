#pragma once

#include <chrono>
#include <memory>

#include "vuko-system-proxy.h"

namespace qz::vuko::system::detail {

// The same bound as the D-Bus default, written down so that no configuration of the
// D-Bus library can turn a stuck service into a caller that waits for ever.
inline constexpr std::chrono::seconds kCallTimeout{25};

// Owns the proxy's connection; as the first base it exists before the proxy and
// goes after it.
class SystemBusConnectionHolder {
 protected:
  SystemBusConnectionHolder();
  ~SystemBusConnectionHolder();

  std::unique_ptr<sdbus::IConnection> m_connection;
};

// Proxy of "com.qz.vuko.system" at "/com/qz/vuko/system" on a system-bus connection
// of its own. Calls are synchronous; no event loop runs on the connection. Throws
// sdbus::Error.
class SdbusSystemServiceProxy final : private SystemBusConnectionHolder,
                                      public sdbus::ProxyInterfaces<com::qz::vuko::system_proxy> {
 public:
  SdbusSystemServiceProxy();
  ~SdbusSystemServiceProxy();
  SdbusSystemServiceProxy(const SdbusSystemServiceProxy&) = delete;
  SdbusSystemServiceProxy& operator=(const SdbusSystemServiceProxy&) = delete;
};

}  // namespace qz::vuko::system::detail
