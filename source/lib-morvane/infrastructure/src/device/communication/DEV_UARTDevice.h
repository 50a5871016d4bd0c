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

 private:
  enum class Flush { kRead, kWrite, kAll };
  bool TimedWrite(const char* data, size_t length);
  bool DrainAndFlush(Flush which);

  // Atomic: ReadData and GetControlModeStatus read them without the mutex.
  std::atomic<int> m_serial_port{-1};
  std::atomic<unsigned> m_readTotalTimeout{100};
  std::atomic<unsigned> m_readPerByteTimeout{10};
  std::atomic<unsigned> m_writeTotalTimeout{100};
  std::atomic<unsigned> m_writePerByteTimeout{10};
  DEV_UART_tTransmissionParam m_params{};
  std::mutex m_mutex;  // opening, parameters, polled reads, writes and flushes
  Utilities::SYS_DEBUG_Throttle_C m_openErrors;
};

}  // namespace PlatformCore
