#include "zent-system/Exception.h"

#include <utility>

namespace qz::zent::system {

Exception::Exception(std::string text) : m_text(std::move(text)) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept { return m_text.c_str(); }

OperationFailedException::OperationFailedException(const std::string& message)
    : Exception(std::string("[qz.zent.system.") + "OperationFailedException" + "] " + message) {}

}  // namespace qz::zent::system
