#pragma once
// A TCP channel that connects out to a server (the network printer's transport).
// Its own connect thread builds the connection and ends once keep-alive is set; a
// lost connection drops the device to state 1, and the next ConnectDevice starts
// the thread again.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "device/communication/DEV_DeviceBase.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {

class DEV_SocketTCPClient_C : public DEV_DeviceBase_C, public runnable {
 public:
  DEV_SocketTCPClient_C(const std::string& name, const std::string& address, unsigned short port);
  ~DEV_SocketTCPClient_C() override;

  bool Init() override;
  bool OpenDevice() override;
  // Starts the connect thread; false always: the connection shows as state 3.
  bool ConnectDevice() override;
  bool StartConnect();
  bool CloseDevice() override;
  bool DestoryDevice() override;
  bool SendData(const std::string& text) override;
  int ReceiveData(char* buffer, unsigned size) override;
  int GetPollDescriptor() const override;
  bool SetDeviceParam(const void* parameters) override;
  bool setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal, unsigned writePerByte) override;
  bool FlushAllBuffer() override;

  virtual int SetKeepAlive(int socket, int idleSeconds, int probeCount, int intervalSeconds);
  int run(void* argument) override;

 private:
  void DropConnection();  // with the mutex held
  void ResetLine();
  bool IsEstablished(int socket) const;

  COR_Thread_C m_thread;
  std::atomic<int> m_socket{-1};
  std::string m_address;
  unsigned short m_port{0};
  std::mutex m_mutex;
};

}  // namespace PlatformCore
