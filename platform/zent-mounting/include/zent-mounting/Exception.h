#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace qz::zent::mounting {

// Base of every failure of the mounting interface. what() is
// "[qz.zent.mounting." + type name + "] " + message.
class Exception : public std::exception {
 public:
  // The numbers are the codes of the error record on the bus.
  enum class Type : uint32_t { OperationFailed = 0, InvalidArgument = 1, PermissionDenied = 2, PathResolving = 3 };

  Exception(Type type, const std::string& typeName, std::string message);
  ~Exception() override;
  const char* what() const noexcept override;

  Type GetType() const noexcept { return m_type; }
  const std::string& GetMessage() const noexcept { return m_message; }

 private:
  Type m_type;
  std::string m_message;
  std::string m_text;
};

class OperationFailedException : public Exception {
 public:
  explicit OperationFailedException(std::string message);
  ~OperationFailedException() override;
};

class InvalidArgumentException : public Exception {
 public:
  explicit InvalidArgumentException(std::string message);
  ~InvalidArgumentException() override;
};

// Message always "See mounting configuration".
class PermissionDeniedException : public Exception {
 public:
  PermissionDeniedException();
  ~PermissionDeniedException() override;
};

class PathResolvingException : public Exception {
 public:
  explicit PathResolvingException(std::string message);
  ~PathResolvingException() override;
};

}  // namespace qz::zent::mounting
