#pragma once
// The host command channel over Ethernet: listens on a port and serves one client
// at a time; further clients wait in the backlog until it leaves. Receives never
// wait, and a client that stops reading cannot block a sender for long.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "device/communication/DEV_DeviceBase.h"

namespace PlatformCore {

class DEV_SocketTCPServer_C : public DEV_DeviceBase_C {
 public:
  // Port 0 lets the system choose; GetPort tells which after Init.
  DEV_SocketTCPServer_C(const std::string& name, unsigned short port);
  // Listening on 127.0.0.1 only when loopbackOnly is set.
  DEV_SocketTCPServer_C(const std::string& name, unsigned short port, bool loopbackOnly);
  // Listening on one IPv4 address; an empty one listens on every address of the device.
  DEV_SocketTCPServer_C(const std::string& name, unsigned short port, std::string bindAddress);
  // A literal address would otherwise pick the loopbackOnly form.
  DEV_SocketTCPServer_C(const std::string& name, unsigned short port, const char* bindAddress);
  ~DEV_SocketTCPServer_C() override;

  // Creates, binds and listens; true when the port is listening.
  bool Init() override;
  // True only while there is a listening socket, so a taken port is reported.
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool DestoryDevice() override;
  // Takes a waiting client when none is connected; true while one is.
  bool ConnectDevice() override;
  bool SendData(const std::string& text) override;
  bool SendRawData(const char* data, int length) override;
  int ReceiveData(char* buffer, unsigned size) override;
  int GetPollDescriptor() const override;
  bool FlushAllBuffer() override;
  bool SetDeviceParam(const void* parameters) override;
  bool setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal, unsigned writePerByte) override;
  // The listening port; the system's choice after Init when 0 was given.
  [[nodiscard]] unsigned short GetPort() const { return m_port.load(); }
  // "a.b.c.d:port" of the connected client; empty while none is.
  [[nodiscard]] std::string GetPeerAddress() const;

 private:
  bool SendToClient(const char* data, size_t length);
  void DropClient();
  void SetPeer(std::string peer);

  std::atomic<int> m_listenSocket{-1};
  std::atomic<int> m_clientSocket{-1};
  std::atomic<unsigned short> m_port{0};
  const std::string m_bindAddress;
  std::mutex m_mutex;
  mutable std::mutex m_peerMutex;  // m_peer only
  std::string m_peer;
};

}  // namespace PlatformCore
