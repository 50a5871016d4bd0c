#include "zent-usb-gadget/UsbGadget.h"

#include <utility>

#include "UsbGadgetProxy.h"
#include "zent-usb-gadget/Serializer.h"

namespace qz::zent::usb_gadget {
namespace {

// Bus errors become OperationFailedException; the reply's own exceptions pass unchanged.
template <typename Call>
void callService(Call&& call) {
  Serializer::ErrorStruct reply;
  try {
    reply = call();
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
  Serializer::Deserialize(Serializer::FromWire(reply));
}

}  // namespace

UsbGadget::UsbGadget(std::string udcName)
    : m_udcName(std::move(udcName)), m_proxy(std::make_unique<UsbGadgetProxy>()) {}

UsbGadget::~UsbGadget() = default;

void UsbGadget::Activate(const Settings& settings) {
  const auto wire = Serializer::Serialize(settings);
  callService([&] { return m_proxy->ActivateGadget(m_udcName, wire); });
}

void UsbGadget::ActivateForce(const Settings& settings) {
  const auto wire = Serializer::Serialize(settings);
  callService([&] { return m_proxy->ActivateGadgetForced(m_udcName, wire); });
}

void UsbGadget::Deactivate() {
  callService([&] { return m_proxy->DeactivateGadget(m_udcName); });
}

}  // namespace qz::zent::usb_gadget
