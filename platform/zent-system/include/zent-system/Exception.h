#pragma once

#include <exception>
#include <string>

namespace qz::zent::system {

// Base of the exceptions of libzent-system; holds its whole text.
class Exception : public std::exception {
 public:
  explicit Exception(std::string text);
  ~Exception() override;
  const char* what() const noexcept override;

 private:
  std::string m_text;
};

// A refused restart or any D-Bus failure.
// what() is "[qz.zent.system.OperationFailedException] " + message.
class OperationFailedException : public Exception {
 public:
  explicit OperationFailedException(const std::string& message);
};

}  // namespace qz::zent::system
