/*
 * Receives datagrams on a thread of its own and passes the parsed packets to the data observer.
 * Each datagram's sender is stored before its packet is delivered, so SendData and GetPeerAddress,
 * called from inside OnDataReceive, refer to that sender. One mutex guards the sender and another
 * the observer, and the receive thread does not hold both at once. UdpSocket also works alone, as
 * the plain peer a test sends from.
 */
#pragma once
// A datagram port on loopback for the tests: an ephemeral UDP port, a receive thread
// that blocks in poll() with a wake pipe, replies to the last sender, and the
// sender's address named while its packet is delivered.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "NodeTestSupport.h"

namespace qzrpc_test {

inline sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A socket bound to an ephemeral loopback port.
class UdpSocket {
 public:
  UdpSocket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    EXPECT_GE(fd_, 0);
    // Port 0 asks the system to pick a free one; getsockname then reads back which it was.
    sockaddr_in address = Loopback(0);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    EXPECT_EQ(::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
  }
  ~UdpSocket() { ::close(fd_); }
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  int Fd() const { return fd_; }
  std::uint16_t Port() const { return port_; }
  void SendTo(std::uint16_t port, const Bytes& bytes) const {
    const sockaddr_in address = Loopback(port);
    EXPECT_EQ(::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address),
              static_cast<ssize_t>(bytes.size()));
  }
  // One datagram, or nothing within the timeout.
  std::optional<Bytes> Receive(std::chrono::milliseconds timeout = kWait) const {
    // A timeout and a failed poll both give an empty optional. An empty datagram gives an empty
    // Bytes instead, so the two can be told apart.
    pollfd wait{fd_, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
    std::array<std::byte, 512> buffer{};
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (n < 0) return std::nullopt;
    return Bytes(buffer.begin(), buffer.begin() + n);
  }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

class UdpPort : public ovet::lib::qzrpc::port::PortI {
 public:
  UdpPort() {
    EXPECT_EQ(::pipe2(wake_, O_CLOEXEC), 0);
    thread_ = std::thread([this] { Receive(); });
  }
  // The byte in the pipe ends the endless poll. The pipe is closed after the join because the
  // thread still polls it until then, and the socket closes later still, as a member.
  ~UdpPort() override {
    const char stop = 1;
    EXPECT_EQ(::write(wake_[1], &stop, 1), 1);
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
  }

  std::uint16_t Port() const { return socket_.Port(); }

  bool SendData(DataPtr packet) override {
    const Bytes bytes = data::DataFactory().CreateBytesFromData(*packet);
    std::lock_guard<std::mutex> lock(senderMutex_);
    // Until a first datagram has arrived there is nobody to reply to, so the packet is dropped and
    // the answer is still true.
    if (lastSender_.sin_port == 0 || bytes.empty()) return true;
    (void)::sendto(socket_.Fd(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&lastSender_),
                   sizeof lastSender_);
    return true;
  }
  bool Open() override { return true; }
  void Close() override {
    // Waits for a delivery under way, so it must not be called from inside OnDataReceive.
    std::lock_guard<std::mutex> lock(deliveryMutex_);
    observer_ = nullptr;
  }
  bool IsOpen() override { return true; }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI&) override {}
  ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override { return nullptr; }
  void SetDataObserver(data::DataObserverI& observer) override {
    std::lock_guard<std::mutex> lock(deliveryMutex_);
    observer_ = &observer;
  }
  data::DataObserverI* GetDataObserver() override {
    std::lock_guard<std::mutex> lock(deliveryMutex_);
    return observer_;
  }
  std::string GetPeerAddress() const override {
    std::lock_guard<std::mutex> lock(senderMutex_);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &lastSender_.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(lastSender_.sin_port));
  }

 private:
  void Receive() {
    for (;;) {
      pollfd waits[2] = {{socket_.Fd(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (::poll(waits, 2, -1) < 0) continue;
      // Looked at before the socket, so a stop wins over datagrams still waiting.
      if (waits[1].revents != 0) return;
      // Bytes of a datagram beyond the first 200 are cut off by recvfrom.
      std::array<std::byte, 200> buffer{};
      sockaddr_in from{};
      socklen_t length = sizeof from;
      const ssize_t n =
          ::recvfrom(socket_.Fd(), buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
      // An empty datagram or a failed read leaves the last sender unchanged.
      if (n <= 0) continue;
      {
        std::lock_guard<std::mutex> lock(senderMutex_);
        // Stored even if the bytes then parse to kNull. The lock ends before delivery because a
        // reply from the observer takes the same mutex in SendData.
        lastSender_ = from;
      }
      DataPtr packet = data::DataFactory().CreateDataFromBytes(Bytes(buffer.begin(), buffer.begin() + n));
      if (packet->GetType() == data::DataI::kNull) continue;
      std::lock_guard<std::mutex> lock(deliveryMutex_);
      if (observer_ != nullptr) observer_->OnDataReceive(std::move(packet));
    }
  }

  UdpSocket socket_;
  int wake_[2] = {-1, -1};
  mutable std::mutex senderMutex_;
  sockaddr_in lastSender_{};
  std::mutex deliveryMutex_;
  data::DataObserverI* observer_ = nullptr;
  std::thread thread_;
};

}  // namespace qzrpc_test
