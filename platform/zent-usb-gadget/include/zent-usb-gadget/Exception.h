#pragma once

#include <exception>
#include <string>

namespace qz::zent::usb_gadget {

// Base of the exceptions of libzent-usb-gadget. what() is
// "[qz.zent.usb-gadget.<type>] <message>"; message() is the message alone.
class Exception : public std::exception {
 public:
  Exception(const std::string& typeName, std::string message);
  ~Exception() override;
  const char* what() const noexcept override;
  const std::string& message() const noexcept { return m_message; }

 private:
  std::string m_message;
  std::string m_text;
};

// The service found no gadget for the controller (code 2).
class NoGadgetFoundException : public Exception {
 public:
  NoGadgetFoundException();
};

// Any other failure: the service's message, a D-Bus error or a refused settings record.
class OperationFailedException : public Exception {
 public:
  explicit OperationFailedException(std::string message);
};

}  // namespace qz::zent::usb_gadget
