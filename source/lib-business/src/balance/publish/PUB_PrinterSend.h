#pragma once
// The printer sender as the printouts see it: the type of the connected printer, and
// the character conversion each printer model needs. Until the printer channel exists
// this holder keeps the type; the printer worker (and tests) set it. Read on every
// printout thread, so it is atomic.

#include <atomic>
#include <string>

#include "device/communication/DEV_PrinterDevice.h"

namespace BalanceBusiness {

class PUB_PrinterSend_C {
 public:
  static PUB_PrinterSend_C* Instance();

  PlatformCore::DEV_PrinterType_E GetPrinterType() const { return m_printerType.load(); }
  void SetPrinterType(PlatformCore::DEV_PrinterType_E type) { m_printerType.store(type); }

  // A text line converted for the printer model, in UTF-8. Control characters (C0 and
  // DEL) never reach a printer as text. Type 1 prints Latin-1 only: its special
  // characters, every character beyond Latin-1 and each invalid UTF-8 byte become "*".
  // Type 3 has its own codes for the euro sign and the subscripts e to x.
  static void specialCharacterConv(PlatformCore::DEV_PrinterType_E type, const std::string& line, std::string& result);

 private:
  PUB_PrinterSend_C() = default;
  std::atomic<PlatformCore::DEV_PrinterType_E> m_printerType{PlatformCore::DEV_PRINTER_TYPE_NONE};
};

}  // namespace BalanceBusiness
