#pragma once
// zent-bluetooth-service's object: binds a device's RFCOMM link to "/dev/rfcommN".

#include <sdbus-c++/sdbus-c++.h>

#include <optional>
#include <string>

#include "RfCommKernel.h"
#include "zent-bluetooth-adaptor.h"

namespace qz::zent::bluetooth::services {

// "00:11:22:33:44:55": six two-digit hexadecimal bytes separated by colons.
bool ParseAddress(const std::string& text, bdaddr_t& address);

// The port object of one call for one address. An address with no binding, or one that
// is no address, has no port number.
class RfComm {
 public:
  RfComm(IRfCommKernel& kernel, std::string address);
  virtual ~RfComm();
  RfComm(const RfComm&) = delete;
  RfComm& operator=(const RfComm&) = delete;

  // 0 on success, -1 after a line on standard error.
  int Connect();
  void Disconnect();
  bool IsConnected();
  std::string GetSerialPortName() const;

 private:
  std::optional<uint8_t> FindExistingPort();
  int FindNextFreePort();

  IRfCommKernel& m_kernel;
  int m_control;
  std::string m_address;
  bool m_valid{false};
  bdaddr_t m_bdaddr{};
  std::optional<uint8_t> m_port;
};

class RfCommServer final : public sdbus::AdaptorInterfaces<com::qz::zent::bluetooth_adaptor> {
 public:
  RfCommServer(sdbus::IConnection& connection, std::string objectPath, IRfCommKernel& kernel);
  ~RfCommServer();

 private:
  void Connect(const std::string& device) override;
  void Disconnect(const std::string& device) override;
  bool IsConnected(const std::string& device) override;
  std::string GetSerialPortName(const std::string& device) override;

  IRfCommKernel& m_kernel;
};

}  // namespace qz::zent::bluetooth::services
