#pragma once

#include <exception>
#include <string>

namespace qz::zent::firmware_update {

// "[qz.zent.firmware-update." + type name + "] " + message
class Exception : public std::exception {
 public:
  Exception(const std::string& typeName, const std::string& message);
  ~Exception() override;
  const char* what() const noexcept override;

 private:
  std::string m_text;
};

// Any D-Bus failure, or a reply RAUC should not have given.
class FirmwareUpdateException : public Exception {
 public:
  explicit FirmwareUpdateException(const std::string& message);
};

// A bundle path that cannot be used.
class InvalidArgumentException : public Exception {
 public:
  explicit InvalidArgumentException(const std::string& message);
};

}  // namespace qz::zent::firmware_update
