#include "RfCommServer.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <utility>

namespace qz::zent::bluetooth::services {
namespace {

constexpr uint8_t kChannel = 1;
constexpr uint32_t kCreateFlags = (1u << RFCOMM_REUSE_DLC) | (1u << RFCOMM_RELEASE_ONHUP);
constexpr uint32_t kReleaseFlags = 1u << RFCOMM_HANGUP_NOW;
constexpr uint16_t kConnectedState = 1;
constexpr int kPortCount = 256;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseAddress(const std::string& text, bdaddr_t& address) {
  if (text.size() != 17) return false;
  for (size_t i = 0; i < 17; ++i) {
    if (i % 3 == 2 ? text[i] != ':' : HexDigit(text[i]) < 0) return false;
  }
  // Checked above, so str2ba reads exactly these six bytes.
  return str2ba(text.c_str(), &address) == 0;
}

RfComm::RfComm(IRfCommKernel& kernel, std::string address)
    : m_kernel(kernel), m_control(kernel.OpenSocket()), m_address(std::move(address)) {
  std::cout << "try to find existing port for: " << m_address << std::endl;
  m_valid = ParseAddress(m_address, m_bdaddr);
  if (!m_valid) return;
  m_port = FindExistingPort();
  if (m_port) std::cout << "found an existing id: " << static_cast<int>(*m_port) << std::endl;
}

RfComm::~RfComm() { m_kernel.CloseSocket(m_control); }

std::optional<uint8_t> RfComm::FindExistingPort() {
  const int query = m_kernel.OpenSocket();
  std::vector<rfcomm_dev_info> devices;
  if (!m_kernel.ListDevices(query, devices)) {
    std::perror(errno == ENOMEM ? "Can't allocate memory" : "Can't get device list");
    m_kernel.CloseSocket(query);
    return std::nullopt;
  }
  m_kernel.CloseSocket(query);
  std::optional<uint8_t> found;
  // The last binding the kernel lists wins.
  for (const auto& device : devices) {
    if (bacmp(&device.dst, &m_bdaddr) == 0) found = static_cast<uint8_t>(device.id);
  }
  return found;
}

int RfComm::FindNextFreePort() {
  std::cout << "try to find next free id..." << std::endl;
  for (int n = 0; n < kPortCount; ++n) {
    if (!m_kernel.DeviceFileExists(n)) {
      std::cout << "next free id is: " << n << std::endl;
      return n;
    }
  }
  std::cout << "no free id" << std::endl;
  return -1;
}

int RfComm::Connect() {
  if (!m_valid) {
    std::cerr << "failed to connect to the device: " << m_address << std::endl;
    return -1;
  }
  const int link = m_kernel.OpenSocket();
  if (link < 0 || !m_kernel.ConnectChannel(link, m_bdaddr, kChannel)) {
    std::cerr << "failed to connect to the device: " << m_address << std::endl;
    m_kernel.CloseSocket(link);
    return -1;
  }
  const int number = FindNextFreePort();
  if (number < 0) {
    std::cerr << "invalid port id" << std::endl;
    m_kernel.CloseSocket(link);
    return -1;
  }
  rfcomm_dev_req request{};
  request.dev_id = static_cast<int16_t>(number);
  request.flags = kCreateFlags;
  request.src = bdaddr_t{};  // any local adapter
  bacpy(&request.dst, &m_bdaddr);
  request.channel = kChannel;
  if (!m_kernel.CreateDevice(link, request)) {
    std::cerr << "failed to create the device: " << m_address << std::endl;
    m_kernel.CloseSocket(link);
    return -1;
  }
  m_kernel.CloseSocket(link);
  return 0;
}

void RfComm::Disconnect() {
  if (!m_port) return;
  rfcomm_dev_req request{};
  request.dev_id = *m_port;
  request.flags = kReleaseFlags;
  m_kernel.ReleaseDevice(m_control, request);
}

bool RfComm::IsConnected() {
  if (!m_port) return false;
  rfcomm_dev_info info{};
  info.id = *m_port;
  if (!m_kernel.GetDeviceInfo(m_control, info)) {
    std::cout << "failed to get the device info from: " << m_address << std::endl;
    return false;
  }
  return info.state == kConnectedState;
}

std::string RfComm::GetSerialPortName() const {
  if (!m_port) return {};
  return "/dev/rfcomm" + std::to_string(*m_port);
}

RfCommServer::RfCommServer(sdbus::IConnection& connection, std::string objectPath, IRfCommKernel& kernel)
    : AdaptorInterfaces(connection, std::move(objectPath)), m_kernel(kernel) {
  registerAdaptor();
}

RfCommServer::~RfCommServer() { unregisterAdaptor(); }

void RfCommServer::Connect(const std::string& device) {
  if (RfComm(m_kernel, device).Connect() < 0)
    throw sdbus::Error("org.freedesktop.DBus.Error.Failed", "rfcomm - failed to connect bt device");
}

void RfCommServer::Disconnect(const std::string& device) { RfComm(m_kernel, device).Disconnect(); }

bool RfCommServer::IsConnected(const std::string& device) { return RfComm(m_kernel, device).IsConnected(); }

std::string RfCommServer::GetSerialPortName(const std::string& device) {
  return RfComm(m_kernel, device).GetSerialPortName();
}

}  // namespace qz::zent::bluetooth::services
