#include "zent-firmware-update/Exception.h"

namespace qz::zent::firmware_update {

Exception::Exception(const std::string& typeName, const std::string& message)
    : m_text("[qz.zent.firmware-update." + typeName + "] " + message) {}
Exception::~Exception() = default;
const char* Exception::what() const noexcept { return m_text.c_str(); }

FirmwareUpdateException::FirmwareUpdateException(const std::string& message)
    : Exception("FirmwareUpdateException", message) {}

InvalidArgumentException::InvalidArgumentException(const std::string& message)
    : Exception("InvalidArgumentException", message) {}

}  // namespace qz::zent::firmware_update
