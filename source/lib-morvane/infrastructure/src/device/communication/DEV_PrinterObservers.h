#pragma once
// The observers of the network and Bluetooth printers: told true when the printer
// has become reachable.

#include <functional>
#include <utility>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"

namespace PlatformCore::device {

class DEV_NetworkPrinterObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  virtual void OnNetWorkPrinterStatusChanged(bool connected) = 0;
};

class DEV_BluetoothPrinterObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  virtual void OnBluetoothPrinterStatusChanged(bool connected) = 0;
};

// A printer's observer list. A member rather than a base: the list's Init and Release
// would clash with the channel's own.
class DEV_PrinterObserverList_C : public Utilities::UTL_ObserverManager_C {
 public:
  using Handler =
      std::function<void(Utilities::UTL_ObserverBase_C*, const Utilities::UTL_ObserverPropsBase_C*, const void*)>;
  explicit DEV_PrinterObserverList_C(Handler handler) : m_handler(std::move(handler)) {}
  void Init() override {}
  void Release() override {}
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override {
    m_handler(observer, properties, data);
  }

 private:
  Handler m_handler;
};

}  // namespace PlatformCore::device
