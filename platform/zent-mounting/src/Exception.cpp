/*
 * Builds the exceptions of the mounting family, each pairing a type code with a message and a
 * prefixed text for what(). The derived classes only fix the type and its name.
 */
#include "zent-mounting/Exception.h"

#include <utility>

namespace qz::zent::mounting {

// The text is made from m_message because the parameter has been moved from by then, so m_message
// must be declared before m_text. A failed operation reads "[qz.zent.mounting.OperationFailed] "
// and then the message.
Exception::Exception(Type type, const std::string& typeName, std::string message)
    : m_type(type), m_message(std::move(message)), m_text("[qz.zent.mounting." + typeName + "] " + m_message) {}

Exception::~Exception() = default;

// The pointer is valid only as long as this exception object and its text live.
const char* Exception::what() const noexcept { return m_text.c_str(); }

OperationFailedException::OperationFailedException(std::string message)
    : Exception(Type::OperationFailed, "OperationFailed", std::move(message)) {}
OperationFailedException::~OperationFailedException() = default;

InvalidArgumentException::InvalidArgumentException(std::string message)
    : Exception(Type::InvalidArgument, "InvalidArgument", std::move(message)) {}
InvalidArgumentException::~InvalidArgumentException() = default;

PermissionDeniedException::PermissionDeniedException()
    : Exception(Type::PermissionDenied, "PermissionDenied", "See mounting configuration") {}
PermissionDeniedException::~PermissionDeniedException() = default;

PathResolvingException::PathResolvingException(std::string message)
    : Exception(Type::PathResolving, "PathResolving", std::move(message)) {}
PathResolvingException::~PathResolvingException() = default;

}  // namespace qz::zent::mounting
