#pragma once
// A strip printer on a serial port, powered through the shared power line. Models
// that print only Windows ANSI get their texts converted from UTF-8 to Latin-1.

#include <atomic>
#include <cstdint>
#include <memory>

#include "device/communication/DEV_UARTDevice.h"

namespace PlatformCore {
namespace device {
class DEV_GPIODriver_I;
}

enum DEV_PrinterType_E : uint32_t {
  DEV_PRINTER_TYPE_NONE = 0,
  DEV_PRINTER_TYPE_RX10 = 1,
  DEV_PRINTER_TYPE_RX20 = 2,
  DEV_PRINTER_TYPE_RX30 = 3,
};

enum DEV_PrinterCharSet_E : uint32_t {
  DEV_PRINTER_CHARSET_NONE = 0,
  DEV_PRINTER_CHARSET_ANSI = 1,
  DEV_PRINTER_CHARSET_UTF8 = 2,
};

class DEV_PrinterDevice_C : public DEV_UARTDevice_C {
 public:
  explicit DEV_PrinterDevice_C(const std::string& devicePath);
  ~DEV_PrinterDevice_C() override;

  bool Init() override;
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool SendData(const std::string& text) override;

  virtual bool setPrinterType(DEV_PrinterType_E type);
  // True when a selection was sent; false for an unknown printer type.
  virtual bool setCharacterSet(DEV_PrinterCharSet_E wanted);
  bool getPrinterType(DEV_PrinterType_E& type);
  bool getCharacterSet(DEV_PrinterCharSet_E& set);
  // Set while a rasterised picture is sent: its bytes are never converted.
  void SetCJKLanguage(bool on) { m_cjk.store(on); }
  bool SetPowerPin(bool on);
  bool updateCharacterSet();

 private:
  std::atomic<bool> m_cjk{false};
  std::atomic<uint32_t> m_type{DEV_PRINTER_TYPE_NONE};
  std::atomic<uint32_t> m_charSet{DEV_PRINTER_CHARSET_NONE};
  std::shared_ptr<device::DEV_GPIODriver_I> m_gpio;
};

}  // namespace PlatformCore
