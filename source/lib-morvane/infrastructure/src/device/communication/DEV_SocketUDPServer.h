#pragma once
// A datagram socket bound to a port, used through ReceiveDataFrom and SendDataTo
// by the one thread that owns it (the RPC discovery port); not read as lines.

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "device/communication/DEV_DeviceBase.h"

namespace PlatformCore {

class DEV_SocketUDPServer_C : public DEV_DeviceBase_C {
 public:
  DEV_SocketUDPServer_C(const std::string& name, unsigned short port);
  ~DEV_SocketUDPServer_C() override;

  // Creates and binds the socket; true when it is bound.
  bool Init() override;
  bool OpenDevice() override;
  bool ConnectDevice() override;
  bool CloseDevice() override;
  bool DestoryDevice() override;
  bool SendData(const std::string& text) override;
  bool SendRawData(const char* data, int length) override;
  bool SetDeviceParam(const void* parameters) override;
  bool setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal, unsigned writePerByte) override;
  bool FlushAllBuffer() override;
  int ReceiveData(char* buffer, unsigned size) override;

  // One datagram, cut to length bytes; waits at most 1 s. The count, 0 on none.
  unsigned ReceiveDataFrom(char* buffer, unsigned length, sockaddr_in& from);
  bool SendDataTo(const char* data, unsigned length, const sockaddr_in& to);
  // Ends a receive under way at once (it returns 0); the socket stays until closed.
  void Interrupt();
  // The bound port (the system's choice when 0 was given); 0 while not bound.
  [[nodiscard]] unsigned short LocalPort() const;

 private:
  std::atomic<int> m_socket{-1};
  unsigned short m_port{0};
  std::mutex m_mutex;  // Init only
};

}  // namespace PlatformCore
