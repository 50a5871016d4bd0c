#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "zent-mounting-proxy.h"

namespace qz::zent::mounting {

// The same bound as the D-Bus default, written down so that no configuration of the
// D-Bus library can make the caller wait for ever.
inline constexpr std::chrono::seconds kCallTimeout{25};

// Owns the proxy's connection; as the first base it exists before the proxy and goes
// after it.
class SystemBusConnectionHolder {
 protected:
  SystemBusConnectionHolder();
  ~SystemBusConnectionHolder();

  std::unique_ptr<sdbus::IConnection> m_connection;
};

// Proxy of "com.qz.zent.mounting" on a system-bus connection of its own. Opening the
// connection throws sdbus::Error; a failed registration throws OperationFailedException.
class Proxy final : private SystemBusConnectionHolder, public sdbus::ProxyInterfaces<com::qz::zent::mounting_proxy> {
 public:
  Proxy(std::string destination, std::string objectPath);
  ~Proxy();
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;
};

inline constexpr const char* kBusName = "com.qz.zent.mounting";
inline constexpr const char* kObjectPath = "/com/qz/zent/mounting";

// Every binding failure reaches the caller as OperationFailedException with the
// binding's own text.
[[noreturn]] void ThrowBindingError(const sdbus::Error& error);

}  // namespace qz::zent::mounting
