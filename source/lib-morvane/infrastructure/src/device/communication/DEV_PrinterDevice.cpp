#include "device/communication/DEV_PrinterDevice.h"

#include "common/UTL_Text.h"
#include "device/communication/DEV_PowerLine.h"
#include "device/peripheral/linux/DEV_GPIODriverLinux.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_PrinterDevice_C";
constexpr uint32_t kConvertArea = 128;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
}  // namespace

DEV_PrinterDevice_C::DEV_PrinterDevice_C(const std::string& devicePath) : DEV_UARTDevice_C(devicePath) {}

DEV_PrinterDevice_C::~DEV_PrinterDevice_C() { DEV_ReleasePowerLine(kSrc, m_gpio, GetDeviceNodeName()); }

bool DEV_PrinterDevice_C::Init() {
  const bool ok = DEV_UARTDevice_C::Init();
  m_gpio = DEV_OpenPowerLine(kSrc);
  return ok;
}

bool DEV_PrinterDevice_C::OpenDevice() {
  (void)DEV_UARTDevice_C::OpenDevice();
  return true;
}

bool DEV_PrinterDevice_C::CloseDevice() { return DEV_UARTDevice_C::CloseDevice(); }

bool DEV_PrinterDevice_C::SetPowerPin(bool on) {
  if (!DEV_SetPowerLine(kSrc, m_gpio, on)) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "set power gpio!");
  return true;
}

bool DEV_PrinterDevice_C::setPrinterType(DEV_PrinterType_E type) {
  m_type.store(type);
  return true;
}

bool DEV_PrinterDevice_C::getPrinterType(DEV_PrinterType_E& type) {
  const uint32_t stored = m_type.load();
  if (stored > DEV_PRINTER_TYPE_RX30) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Get printer type error");
    return false;
  }
  type = static_cast<DEV_PrinterType_E>(stored);
  return true;
}

bool DEV_PrinterDevice_C::getCharacterSet(DEV_PrinterCharSet_E& set) {
  set = static_cast<DEV_PrinterCharSet_E>(m_charSet.load());
  return true;
}

bool DEV_PrinterDevice_C::setCharacterSet(DEV_PrinterCharSet_E wanted) {
  const uint32_t type = m_type.load();
  if (type == DEV_PRINTER_TYPE_RX20 || type == DEV_PRINTER_TYPE_RX30) {
    if (wanted != DEV_PRINTER_CHARSET_UTF8)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "This printer supports only the UTF-8 character set");
    m_charSet.store(DEV_PRINTER_CHARSET_UTF8);
  } else if (type == DEV_PRINTER_TYPE_RX10) {
    if (wanted != DEV_PRINTER_CHARSET_ANSI)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "This printer supports only the ANSI character set");
    m_charSet.store(DEV_PRINTER_CHARSET_ANSI);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknown Printer");
    return false;
  }
  return updateCharacterSet();
}

bool DEV_PrinterDevice_C::updateCharacterSet() {
  const char selection[] = {0x1B, 0x43, 0x53, m_charSet.load() == DEV_PRINTER_CHARSET_ANSI ? '3' : '6', 0x0D, 0x0A};
  (void)DEV_UARTDevice_C::SendData(std::string(selection, sizeof selection));
  return true;
}

bool DEV_PrinterDevice_C::SendData(const std::string& text) {
  if (m_charSet.load() != DEV_PRINTER_CHARSET_ANSI || m_cjk.load()) return DEV_UARTDevice_C::SendData(text);
  // A text with a zero byte would be cut short by the C-string conversion.
  char converted[kConvertArea] = {};
  if (text.find('\0') != std::string::npos ||
      Utilities::UTL_UNICODE_ConvertUTF8StringToEightbitString(
          converted, text.c_str(), kConvertArea, Utilities::UTL_UNICODE_DefaultConversionTable_QZ_Latin_1) != 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Converter character set error");
    return false;
  }
  return DEV_UARTDevice_C::SendData(std::string(converted));
}

}  // namespace PlatformCore
