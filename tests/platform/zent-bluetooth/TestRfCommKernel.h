#pragma once
// The RFCOMM kernel as the service's tests play it: a binding table, a connect that
// succeeds only for an allow-list, and device files that are pseudo-terminals: a
// binding opens a pty and links the sandbox's "dev/rfcommN" to its slave. Release, or
// a scripted hang-up, closes the master and removes the link. A device may require a
// PIN: its connect then pairs first, asking for the PIN as BlueZ asks the agent, and a
// wrong or refused answer refuses the connect.

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "RfCommKernel.h"

namespace TestSupport {

// BlueZ's PIN request for a device of the adapter, as pairing on a connect sends it to
// the registered agent, through the mock's org.bluez.Mock.Agent (bluez5_agent.py): the
// answer, or the error as sdbus::Error. It has a connection of its own to the system
// bus, so any one thread may call it.
std::function<std::string(const std::string& address)> MockAgentPinRequest(const std::string& adapter);

class TestRfCommKernel : public qz::zent::bluetooth::services::IRfCommKernel {
 public:
  TestRfCommKernel();
  ~TestRfCommKernel() override;

  void Allow(const std::string& address);
  // How long a connect to this address takes before it succeeds or fails.
  void SetConnectDelay(std::chrono::milliseconds delay);
  // Runs during every connect with the address, as the kernel's pairing would.
  void SetConnectHook(std::function<void(const std::string& address)> hook);
  // Every connect to the address pairs first: the PIN request's answer must be this PIN,
  // otherwise the connect fails with EACCES, as an authentication failure does.
  void RequirePin(const std::string& address, std::string pin);
  // How a connect asks for the PIN (BluezMock::PinRequest): the answer, or an exception
  // when the agent refused.
  void SetPinRequest(std::function<std::string(const std::string& address)> request);
  struct PinAnswer {
    std::string address;
    std::string answer;  // "" when the request was refused
    bool paired;
  };
  // The PIN requests of the connects so far, in order.
  std::vector<PinAnswer> PinAnswers();
  // The master side of device file N, or -1.
  int Master(int number);
  // The peer hangs up: the master closes and the link goes, as the kernel's
  // release-on-hang-up does.
  bool HangUp(const std::string& address);
  size_t BindingCount();

  int OpenSocket() override;
  void CloseSocket(int socket) override;
  bool ConnectChannel(int socket, const bdaddr_t& address, uint8_t channel) override;
  bool CreateDevice(int socket, const rfcomm_dev_req& request) override;
  bool ReleaseDevice(int socket, const rfcomm_dev_req& request) override;
  bool ListDevices(int socket, std::vector<rfcomm_dev_info>& devices) override;
  bool GetDeviceInfo(int socket, rfcomm_dev_info& info) override;
  bool DeviceFileExists(int number) override;

 private:
  struct Binding {
    bdaddr_t address;
    int master;
    std::string link;
  };
  void Unbind(std::map<int, Binding>::iterator binding);

  std::mutex m_mutex;
  std::set<std::string> m_allowed;
  std::chrono::milliseconds m_delay{0};
  std::function<void(const std::string&)> m_hook;
  std::map<std::string, std::string> m_pins;  // address -> PIN the device requires
  std::function<std::string(const std::string&)> m_pinRequest;
  std::vector<PinAnswer> m_pinAnswers;
  int m_nextSocket{1000};
  std::map<int, bdaddr_t> m_connected;
  std::map<int, Binding> m_bindings;
};

}  // namespace TestSupport

#include <sdbus-c++/sdbus-c++.h>

#include <memory>

#include "RfCommServer.h"

namespace TestSupport {

// zent-bluetooth-service in the test process on the test bus, over a test kernel.
class RfCommServiceOnBus {
 public:
  explicit RfCommServiceOnBus(qz::zent::bluetooth::services::IRfCommKernel& kernel);
  ~RfCommServiceOnBus();

 private:
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<qz::zent::bluetooth::services::RfCommServer> m_server;
};

}  // namespace TestSupport
