#pragma once
// The printer sender as the printouts see it: only the type of the connected printer.
// Until the printer channel exists this holder keeps the type; the printer worker
// (and tests) set it. Read on every printout thread, so it is atomic.

#include <atomic>

#include "device/communication/DEV_PrinterDevice.h"

namespace BalanceBusiness {

class PUB_PrinterSend_C {
 public:
  static PUB_PrinterSend_C* Instance();

  PlatformCore::DEV_PrinterType_E GetPrinterType() const { return m_printerType.load(); }
  void SetPrinterType(PlatformCore::DEV_PrinterType_E type) { m_printerType.store(type); }

 private:
  PUB_PrinterSend_C() = default;
  std::atomic<PlatformCore::DEV_PrinterType_E> m_printerType{PlatformCore::DEV_PRINTER_TYPE_NONE};
};

}  // namespace BalanceBusiness
