#include "zent-bluetooth/RfComm.h"

#include <utility>

#include "zent-bluetooth-proxy.h"
#include "zent-bluetooth/Exception.h"

namespace qz::zent::bluetooth {
namespace {

constexpr const char* kServiceName = "com.qz.zent.bluetooth";
constexpr const char* kObjectPath = "/com/qz/zent/bluetooth";
constexpr const char* kNoService = "failed to connect the dbus-service";

}  // namespace

// Opens a system-bus connection of its own, so links of different devices share none.
class RfComm::Impl final : public sdbus::ProxyInterfaces<com::qz::zent::bluetooth_proxy> {
 public:
  Impl() : ProxyInterfaces(kServiceName, kObjectPath) { registerProxy(); }
  ~Impl() { unregisterProxy(); }
};

RfComm::RfComm(std::string address) : m_address(std::move(address)), m_impl(std::make_unique<Impl>()) {}
RfComm::~RfComm() = default;

void RfComm::Connect() {
  try {
    m_impl->Connect(m_address);
  } catch (const sdbus::Error& error) {
    if (std::string(error.what()).find("rfcomm") != std::string::npos)
      throw ConnectingException("could not connect to device");
    throw OperationFailedException(kNoService);
  }
}

void RfComm::Disconnect() {
  try {
    m_impl->Disconnect(m_address);
  } catch (const sdbus::Error&) {
    throw OperationFailedException(kNoService);
  }
}

bool RfComm::IsConnected() const {
  try {
    return m_impl->IsConnected(m_address);
  } catch (const sdbus::Error&) {
    throw OperationFailedException(kNoService);
  }
}

std::string RfComm::GetSerialPortName() const {
  try {
    return m_impl->GetSerialPortName(m_address);
  } catch (const sdbus::Error&) {
    throw OperationFailedException(kNoService);
  }
}

}  // namespace qz::zent::bluetooth
