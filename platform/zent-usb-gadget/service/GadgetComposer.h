#pragma once

#include <memory>
#include <optional>
#include <string>

#include "IUsbGadget.h"
#include "zent-usb-gadget/Settings.h"

namespace qz::zent::usb_gadget::services {

// Builds or removes the gadget named after one controller; lives for one call.
// Failures throw OperationFailedException (or NoGadgetFoundException from Remove).
// Going away it removes a gadget it created but did not activate, then releases the
// library state.
class GadgetComposer {
 public:
  static constexpr const char* kConfigfsPath = "/sys/kernel/config";

  GadgetComposer(std::string gadgetName, std::shared_ptr<IUsbGadget> usbGadget);
  ~GadgetComposer();
  GadgetComposer(const GadgetComposer&) = delete;
  GadgetComposer& operator=(const GadgetComposer&) = delete;

  void CreateGadget(const Settings& settings);
  void AddCdc();
  void AddHid();
  void Activate();
  void Remove();

 private:
  StateHandle State();

  std::string m_gadgetName;
  std::optional<StateHandle> m_state;
  FunctionHandle m_acm{nullptr};
  FunctionHandle m_hid{nullptr};
  bool m_activated{false};
  std::shared_ptr<IUsbGadget> m_usbGadget;
};

}  // namespace qz::zent::usb_gadget::services
