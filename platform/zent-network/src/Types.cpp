#include "zent-network/Types.h"

#include <utility>

#include "zent-network/Exception.h"

namespace qz::zent::network {

NetworkAdapter::NetworkAdapter(std::string id_, std::string interfaceName_, std::string hwAddress_, NmDeviceType type_)
    : id(std::move(id_)), interfaceName(std::move(interfaceName_)), hwAddress(std::move(hwAddress_)), type(type_) {}

AccessPoint::AccessPoint(const char* path_, std::vector<uint8_t> ssid_, std::string hwAddress_, uint32_t frequency_)
    : path(path_ ? path_ : ""), ssid(std::move(ssid_)), hwAddress(std::move(hwAddress_)), frequency(frequency_) {}

OperationFailedException::OperationFailedException(const std::string& message)
    : m_text("qz.zent.network.OperationFailedException " + message) {}

OperationFailedException::~OperationFailedException() = default;

const char* OperationFailedException::what() const noexcept { return m_text.c_str(); }

}  // namespace qz::zent::network
