#pragma once

#include <stdexcept>
#include <string>

namespace qz::vuko::system {

// The one exception of libvuko-system: a refused call or any D-Bus failure.
// what() is "[qz.vuko.system.OperationFailedException] OperationFailed: " + message.
class OperationFailedException : public std::runtime_error {
 public:
  explicit OperationFailedException(const std::string& message);

  const std::string& message() const noexcept { return m_message; }

 private:
  std::string m_message;
};

}  // namespace qz::vuko::system
