#pragma once
// The failures of libzent-bluetooth. what() is "[qz.zent.bluetooth." + type name + "] " + message.

#include <exception>
#include <string>

namespace qz::zent::bluetooth {

class Exception : public std::exception {
 public:
  Exception(const std::string& typeName, const std::string& message);
  ~Exception() override;
  const char* what() const noexcept override;

 private:
  std::string m_text;
};

class OperationFailedException : public Exception {
 public:
  explicit OperationFailedException(const std::string& message);
  ~OperationFailedException() override;
};

class InvalidArgumentException : public Exception {
 public:
  explicit InvalidArgumentException(const std::string& message);
  ~InvalidArgumentException() override;
};

class PairingException : public Exception {
 public:
  explicit PairingException(const std::string& message);
  ~PairingException() override;

 protected:
  PairingException(const std::string& subType, const std::string& message);
};

class AlreadyExistException : public PairingException {
 public:
  AlreadyExistException();
  ~AlreadyExistException() override;
};

class AuthenticationException : public PairingException {
 public:
  AuthenticationException();
  ~AuthenticationException() override;
};

class CommFailedException : public PairingException {
 public:
  CommFailedException();
  ~CommFailedException() override;
};

class ConnectingException : public Exception {
 public:
  explicit ConnectingException(const std::string& message);
  ~ConnectingException() override;
};

// Thrown by an authorization manager to refuse a pairing request; the agent answers
// BlueZ with "org.bluez.Error.Rejected", so the main program needs no D-Bus header.
class RequestRejectedException : public Exception {
 public:
  explicit RequestRejectedException(const std::string& message);
  ~RequestRejectedException() override;
};

// Turns the full text of a failed "Pair" into the matching exception.
class PairingExceptionHelper {
 public:
  [[noreturn]] static void FindAndThrow(const std::string& errorText);
};

}  // namespace qz::zent::bluetooth
