#pragma once
// Stand-in for the second-display host command, which the device objects stop: it
// keeps the name and the operation the business layer calls and is replaced by the
// real one when the host command lands. The printers and the PC software link are the
// real ones; their headers come in here for the device objects.

#include <atomic>

#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "device/communication/DEV_BluetoothPrinterDevice.h"
#include "device/communication/DEV_NetworkPrinterDevice.h"
#include "device/communication/DEV_PrinterObservers.h"

namespace BalanceBusiness {

// The second-display host command; the stand-in counts the stops and records the
// starts of the balance procedures' hook.
class CMD_XD11_process_C {
 public:
  static CMD_XD11_process_C* Instance();
  void StopProcess() { ++m_stops; }
  void SetConnection(int connection);
  void Start();
  void StartTimer();
  int Stops() const { return m_stops.load(); }

 private:
  std::atomic<int> m_stops{0};
};

}  // namespace BalanceBusiness
