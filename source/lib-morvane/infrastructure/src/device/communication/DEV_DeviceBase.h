#pragma once
// The base of every host channel device. It holds the node name, the connection
// state, the reply line end and the receive queue that turns the bytes a device
// reads into command lines (the host line format of COR_CommandQueue_C).
//
// The polling thread alone reads and parses; the queue's own lock lets any thread
// take lines. Init (which creates the queue) runs before the device is shared.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace PlatformCore {

class COR_CommandQueue_C;

enum QZ_DEVICE_EOL_E : int32_t {
  QZ_DEVICE_EOL_NONE = 0,
  QZ_DEVICE_EOL_CR = 1,
  QZ_DEVICE_EOL_LF = 2,
  QZ_DEVICE_EOL_CRLF = 3,
  QZ_DEVICE_EOL_TAB = 4,
};

enum DEV_DeviceState_E : int32_t {
  DEV_STATE_CONNECT_FAILED = 0,
  DEV_STATE_NOT_CONNECTED = 1,
  DEV_STATE_CONNECTED = 3,
};

class DEV_DeviceBase_C {
 public:
  explicit DEV_DeviceBase_C(std::string deviceNodeName);
  virtual ~DEV_DeviceBase_C();
  DEV_DeviceBase_C(const DEV_DeviceBase_C&) = delete;
  DEV_DeviceBase_C& operator=(const DEV_DeviceBase_C&) = delete;

  virtual bool Init() = 0;
  virtual bool OpenDevice() = 0;
  virtual bool CloseDevice() = 0;
  virtual bool DestoryDevice();
  virtual int GetCurrentState();
  virtual bool SetDeviceParam(const void* parameters) = 0;
  virtual bool setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal, unsigned writePerByte) = 0;
  // Press events of this read (0 or 1).
  virtual int GetAvailableFootSwitchCommandData();
  // Complete lines waiting after this read.
  virtual int GetAvailableCommandData();
  virtual bool SendRawData(const char* data, int length);
  virtual bool SendData(const std::string& text) = 0;
  // The oldest line, at most size - 1 characters; true only when it fitted whole.
  virtual bool GetCommand(char* buffer, int size);
  virtual std::string GetDeviceNodeName() const;
  virtual bool ConnectDevice();
  virtual bool FlushAllBuffer();
  virtual bool FlushWriteBuffer();
  virtual bool FlushReadBuffer();
  // Creates the queue (capacity slots, marks at 1/4 and 3/4) unless there is one.
  virtual bool InitializeRxQueue(unsigned short capacity);
  // Reads what has arrived, at most size bytes, without waiting; the count read.
  virtual int ReceiveData(char* buffer, unsigned size) = 0;
  virtual void parseFootSwitchCommandData();
  virtual void parserCommandData();
  // A descriptor that turns readable when input (or a waiting peer) arrives, or -1.
  // The polling thread waits on it between cycles; read without the device's lock,
  // so it may already be stale, which costs at most one early wake-up.
  virtual int GetPollDescriptor() const;

  // The bytes the last line or foot-switch read took: a read that completed no line has
  // still made progress while it took any. The polling thread's alone.
  int GetLastReadSize() const { return m_lastReadSize; }

  QZ_DEVICE_EOL_E GetLineEnd() const { return m_lineEnd.load(); }
  void SetLineEnd(QZ_DEVICE_EOL_E lineEnd) { m_lineEnd.store(lineEnd); }

  std::atomic<bool> m_bHaveBeenDestructed{false};
  // An event descriptor told of every change of the connection state (the polling
  // thread sleeps on it), -1 for none. Not owned.
  void SetStateWakeDescriptor(int fd) { m_stateWakeFd.store(fd); }

 protected:
  void SetState(int state);
  COR_CommandQueue_C* Queue() const { return m_queue.get(); }

  // The Bluetooth printer learns its node only once its port is bound.
  void SetDeviceNodeName(const std::string& name);

 private:
  mutable std::mutex m_nodeNameMutex;
  std::string m_deviceNodeName;
  static constexpr unsigned kReadSize = 200;

  int m_lastReadSize{0};
  std::atomic<int> m_state{DEV_STATE_NOT_CONNECTED};
  std::atomic<int> m_stateWakeFd{-1};
  std::unique_ptr<COR_CommandQueue_C> m_queue;
  std::atomic<QZ_DEVICE_EOL_E> m_lineEnd{QZ_DEVICE_EOL_CRLF};
};

}  // namespace PlatformCore
