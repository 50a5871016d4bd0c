#include "vuko-system/OperationFailedException.h"

namespace qz::vuko::system {

OperationFailedException::OperationFailedException(const std::string& message)
    : std::runtime_error("[qz.vuko.system.OperationFailedException] OperationFailed: " + message), m_message(message) {}

}  // namespace qz::vuko::system
