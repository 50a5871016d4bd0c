#pragma once
// A serial terminal (RS232, USB serial, the gadget's virtual port, Bluetooth serial
// ports) opened raw and non-blocking. Writes have a time limit that grows with the
// amount of data; ReadData waits for an answer within its own limit. The node name
// is a device path such as "/dev/ttymxc2", opened inside the sandbox root.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "device/communication/DEV_DeviceBase.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {

enum DEV_UART_tBaudrate : uint32_t {
  DEV_UART_BAUD_600 = 2,
  DEV_UART_BAUD_1200 = 3,
  DEV_UART_BAUD_2400 = 4,
  DEV_UART_BAUD_4800 = 5,
  DEV_UART_BAUD_9600 = 6,
  DEV_UART_BAUD_19200 = 7,
  DEV_UART_BAUD_38400 = 8,
  DEV_UART_BAUD_57600 = 9,
  DEV_UART_BAUD_115200 = 10,
};
enum DEV_UART_tDatabit : uint32_t { DEV_UART_DATABIT_7 = 0, DEV_UART_DATABIT_8 = 1 };
enum DEV_UART_tParity : uint32_t { DEV_UART_PARITY_NONE = 0, DEV_UART_PARITY_EVEN = 1, DEV_UART_PARITY_ODD = 2 };
enum DEV_UART_tStopbit : uint32_t { DEV_UART_STOPBIT_1 = 0, DEV_UART_STOPBIT_2 = 1 };
enum DEV_UART_tHandshake : uint32_t {
  DEV_UART_HANDSHAKE_NONE = 0,
  DEV_UART_HANDSHAKE_XONXOFF = 1,
  DEV_UART_HANDSHAKE_RTSCTS = 2,
};

struct DEV_UART_tTransmissionParam {
  uint32_t baudRate{DEV_UART_BAUD_9600};
  uint32_t dataBit{DEV_UART_DATABIT_8};
  uint32_t parity{DEV_UART_PARITY_NONE};
  uint32_t stopBit{DEV_UART_STOPBIT_1};
  uint32_t handShake{DEV_UART_HANDSHAKE_NONE};
};
static_assert(sizeof(DEV_UART_tTransmissionParam) == 20);

class DEV_UARTDevice_C : public DEV_DeviceBase_C {
 public:
  explicit DEV_UARTDevice_C(const std::string& devicePath);
  ~DEV_UARTDevice_C() override;

  bool Init() override;
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool DestoryDevice() override;
  // parameters points at a DEV_UART_tTransmissionParam.
  bool SetDeviceParam(const void* parameters) override;
  // Whole lines on (after SetDeviceParam) or off: the terminal driver gathers the bytes
  // of a line and wakes a reader once the line has ended with LF, not on every chunk the
  // port hands over. Every editing and signal character is off and nothing is echoed or
  // translated, so the bytes still pass as they came; a read returns at most one line
  // (or the first part of a long one). False without an open port or when the port
  // refuses.
  bool SetLineInput(bool on);
  bool setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal, unsigned writePerByte) override;
  bool SendRawData(const char* data, int length) override;
  bool SendData(const std::string& text) override;
  bool ConnectDevice() override;
  bool FlushAllBuffer() override;
  bool FlushWriteBuffer() override;
  bool FlushReadBuffer() override;
  int ReceiveData(char* buffer, unsigned size) override;
  int GetPollDescriptor() const override;

  void WriteData(const char* text);
  // Waits for count bytes; buffer holds count + 1 (a NUL follows). True when all
  // came, or some came before the time limit. Takes no lock: the caller owns the port.
  bool ReadData(void* buffer, unsigned count, unsigned& received);
  int GetControlModeStatus();
  // Waits up to timeoutMs for input on the port or for wakeFd (when not -1) to become
  // readable; takes no lock. kInput when the port has bytes, kWoken for wakeFd,
  // kHangUp when the far side is gone (bytes may still wait; it stays so, so the
  // caller must not poll again at once), kTimeout otherwise or without open port.
  enum class Wait { kInput, kWoken, kTimeout, kHangUp };
  [[nodiscard]] Wait WaitForInput(int timeoutMs, int wakeFd = -1);
  // As WaitForInput, for a port with whole lines on, and for one thread: kInput once a
  // line has ended since the last call. Unlike poll it does not look at the port when
  // nothing came, which would wait for the terminal driver's own work still finishing
  // the line just read; a hang-up, once seen, is reported on every call.
  [[nodiscard]] Wait WaitForLine(int timeoutMs, int wakeFd);
  bool IsLineInput() const { return m_lineInput.load(); }

 private:
  enum class Flush { kRead, kWrite, kAll };
  bool TimedWrite(const char* data, size_t length);
  bool DrainAndFlush(Flush which);

  // Atomic: ReadData and GetControlModeStatus read them without the mutex.
  std::atomic<int> m_serial_port{-1};
  std::atomic<bool> m_lineInput{false};
  // WaitForLine's set: the port (edge-triggered) and the wake-up descriptor it watches.
  int m_epoll{-1};
  int m_epollPort{-1};
  unsigned m_epollOpening{0};
  std::atomic<unsigned> m_openings{0};  // counts the ports opened and closed
  int m_epollWake{-1};
  bool m_hungUp{false};
  std::atomic<unsigned> m_readTotalTimeout{100};
  std::atomic<unsigned> m_readPerByteTimeout{10};
  std::atomic<unsigned> m_writeTotalTimeout{100};
  std::atomic<unsigned> m_writePerByteTimeout{10};
  DEV_UART_tTransmissionParam m_params{};
  std::mutex m_mutex;  // opening, parameters, polled reads, writes and flushes
  Utilities::SYS_DEBUG_Throttle_C m_openErrors;
};

}  // namespace PlatformCore
