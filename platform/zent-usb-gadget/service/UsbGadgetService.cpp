#include "UsbGadgetService.h"

#include <utility>

#include "GadgetComposer.h"
#include "UdcName.h"

namespace qz::zent::usb_gadget::services {
namespace {

template <typename Body>
Serializer::ErrorStruct answer(Body&& body) {
  Serializer::Error error = Serializer::SerializeNoException();
  try {
    body();
  } catch (const NoGadgetFoundException& e) {
    error = Serializer::Serialize(e);
  } catch (const OperationFailedException& e) {
    error = Serializer::Serialize(e);
  }
  return Serializer::ToWire(error);
}

// The name becomes a configfs directory: checked before the library sees it.
void requireValidName(const std::string& udcName) {
  if (!IsValidUdcName(udcName)) throw OperationFailedException("Unable to create gadget");
}

}  // namespace

UsbGadgetService::UsbGadgetService(sdbus::IConnection& connection, std::string objectPath, UsbGadgetFactory factory)
    : AdaptorInterfaces(connection, std::move(objectPath)), m_factory(std::move(factory)) {
  registerAdaptor();
}

UsbGadgetService::~UsbGadgetService() { unregisterAdaptor(); }

Serializer::ErrorStruct UsbGadgetService::ActivateGadget(const std::string& udc_name,
                                                         const Serializer::SettingsStruct& settings) {
  return answer([&] {
    requireValidName(udc_name);
    GadgetComposer composer(udc_name, m_factory());
    const Settings record = Serializer::Deserialize(settings);
    composer.CreateGadget(record);
    composer.AddCdc();
    if (record.hidComponents.size() == 1) composer.AddHid();
    composer.Activate();
  });
}

Serializer::ErrorStruct UsbGadgetService::ActivateGadgetForced(const std::string& udc_name,
                                                               const Serializer::SettingsStruct& settings) {
  const auto refused = answer([&] { requireValidName(udc_name); });
  if (std::get<0>(refused) != 0) return refused;
  {
    GadgetComposer composer(udc_name, m_factory());
    try {
      composer.Remove();
    } catch (const Exception&) {
      // Nothing there to replace, or it could not go: the activation says which.
    }
  }
  return ActivateGadget(udc_name, settings);
}

Serializer::ErrorStruct UsbGadgetService::DeactivateGadget(const std::string& udc_name) {
  return answer([&] {
    requireValidName(udc_name);
    GadgetComposer composer(udc_name, m_factory());
    composer.Remove();
  });
}

}  // namespace qz::zent::usb_gadget::services
