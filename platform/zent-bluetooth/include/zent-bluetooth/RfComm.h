#pragma once
// The RFCOMM serial link of one device address, bound by zent-bluetooth-service.

#include <memory>
#include <string>

namespace qz::zent::bluetooth {

class RfComm {
 public:
  explicit RfComm(std::string address);
  virtual ~RfComm();
  RfComm(const RfComm&) = delete;
  RfComm& operator=(const RfComm&) = delete;

  void Connect();
  void Disconnect();
  bool IsConnected() const;
  // "/dev/rfcommN" as the service names it.
  std::string GetSerialPortName() const;

 private:
  class Impl;

  std::string m_address;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace qz::zent::bluetooth
