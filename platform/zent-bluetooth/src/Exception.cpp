#include "zent-bluetooth/Exception.h"

#include <array>
#include <utility>

namespace qz::zent::bluetooth {

Exception::Exception(const std::string& typeName, const std::string& message)
    : m_text("[qz.zent.bluetooth." + typeName + "] " + message) {}
Exception::~Exception() = default;
const char* Exception::what() const noexcept { return m_text.c_str(); }

OperationFailedException::OperationFailedException(const std::string& message)
    : Exception("OperationFailedException", message) {}
OperationFailedException::~OperationFailedException() = default;

InvalidArgumentException::InvalidArgumentException(const std::string& message)
    : Exception("InvalidArgumentException", message) {}
InvalidArgumentException::~InvalidArgumentException() = default;

PairingException::PairingException(const std::string& message) : Exception("ExceptionPairing", message) {}
PairingException::PairingException(const std::string& subType, const std::string& message)
    : Exception("ExceptionPairing." + subType, message) {}
PairingException::~PairingException() = default;

AlreadyExistException::AlreadyExistException() : PairingException("ExceptionAlreadyExist", "already exists") {}
AlreadyExistException::~AlreadyExistException() = default;

AuthenticationException::AuthenticationException()
    : PairingException("ExceptionAuthentication", "authentication error") {}
AuthenticationException::~AuthenticationException() = default;

CommFailedException::CommFailedException() : PairingException("ExceptionCommFailed", "communication error") {}
CommFailedException::~CommFailedException() = default;

ConnectingException::ConnectingException(const std::string& message) : Exception("ExceptionConnecting", message) {}
ConnectingException::~ConnectingException() = default;

RequestRejectedException::RequestRejectedException(const std::string& message)
    : Exception("RequestRejectedException", message) {}
RequestRejectedException::~RequestRejectedException() = default;

void PairingExceptionHelper::FindAndThrow(const std::string& errorText) {
  enum class Kind { AlreadyExists, Authentication, CommFailed };
  static constexpr std::array<std::pair<const char*, Kind>, 6> kTable{{
      {"org.bluez.Error.AlreadyExists", Kind::AlreadyExists},
      {"org.bluez.Error.AuthenticationCanceled", Kind::Authentication},
      {"org.bluez.Error.AuthenticationFailed", Kind::Authentication},
      {"org.bluez.Error.AuthenticationRejected", Kind::Authentication},
      {"org.bluez.Error.AuthenticationTimeout", Kind::Authentication},
      {"org.bluez.Error.ConnectionAttemptFailed", Kind::CommFailed},
  }};
  for (const auto& [name, kind] : kTable) {
    if (errorText.find(name) == std::string::npos) continue;
    switch (kind) {
      case Kind::AlreadyExists:
        throw AlreadyExistException();
      case Kind::Authentication:
        throw AuthenticationException();
      case Kind::CommFailed:
        throw CommFailedException();
    }
  }
  throw PairingException(errorText);
}

}  // namespace qz::zent::bluetooth
