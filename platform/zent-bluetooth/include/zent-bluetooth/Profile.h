#pragma once
// Profiles of a remote device; the serial port profile is the only one known.

#include <memory>
#include <string>

#include "zent-bluetooth/RfComm.h"

namespace qz::zent::bluetooth {

class IProfile {
 public:
  virtual ~IProfile();
  virtual std::string GetUuid() const = 0;
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual bool IsConnected() = 0;
  virtual std::string GetSystemName() = 0;
};

class SppProfile : public IProfile {
 public:
  static constexpr const char* kUuid = "00001101-0000-1000-8000-00805F9B34FB";

  explicit SppProfile(std::string address);
  ~SppProfile() override;

  std::string GetUuid() const override;
  void Connect() override;
  void Disconnect() override;
  bool IsConnected() override;
  std::string GetSystemName() override;

 private:
  RfComm m_link;
};

class ProfileFactory {
 public:
  // The UUID is compared without regard to case; an unknown one gives an empty pointer.
  static std::shared_ptr<IProfile> CreateProfile(const std::string& uuid, std::string address);
  static bool IsSerialPortUuid(const std::string& uuid);
};

}  // namespace qz::zent::bluetooth
