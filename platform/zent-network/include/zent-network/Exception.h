#pragma once

#include <exception>
#include <string>

namespace qz::zent::network {

// The one exception of libzent-network.
// what() is "qz.zent.network.OperationFailedException " + message.
class OperationFailedException : public std::exception {
 public:
  explicit OperationFailedException(const std::string& message);
  ~OperationFailedException() override;
  const char* what() const noexcept override;

 private:
  std::string m_text;
};

}  // namespace qz::zent::network
