#include "zent-usb-gadget/Exception.h"

#include <utility>

namespace qz::zent::usb_gadget {

Exception::Exception(const std::string& typeName, std::string message)
    : m_message(std::move(message)), m_text("[qz.zent.usb-gadget." + typeName + "] " + m_message) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept { return m_text.c_str(); }

NoGadgetFoundException::NoGadgetFoundException() : Exception("NoGadgetFoundException", "Gadget not found") {}

OperationFailedException::OperationFailedException(std::string message)
    : Exception("OperationFailedException", std::move(message)) {}

}  // namespace qz::zent::usb_gadget
