#pragma once

#include <exception>
#include <string>

namespace qz::zent::network_time {

// Base of the exceptions of libzent-network-time; holds its whole text.
class Exception : public std::exception {
 public:
  explicit Exception(std::string text);
  ~Exception() override;
  const char* what() const noexcept override;

 private:
  std::string m_text;
};

// "[qz.zent.network-time.InvalidArgument] " + name + " value: " + value
class InvalidArgument : public Exception {
 public:
  InvalidArgument(const std::string& name, const std::string& value);
  ~InvalidArgument() override;
};

// "[qz.zent.network-time.OperationFailedException] " + text
class OperationFailedException : public Exception {
 public:
  explicit OperationFailedException(const std::string& text);
  ~OperationFailedException() override;
};

// "[qz.zent.network-time.ServiceCommunicationFailedException] " + text
class ServiceCommunicationFailedException : public Exception {
 public:
  explicit ServiceCommunicationFailedException(const std::string& text);
  ~ServiceCommunicationFailedException() override;
};

}  // namespace qz::zent::network_time
