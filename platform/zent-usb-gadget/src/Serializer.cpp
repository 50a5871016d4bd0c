#include "zent-usb-gadget/Serializer.h"

namespace qz::zent::usb_gadget {
namespace {
constexpr const char* kNotSupported = "Gadget components are not supported";
constexpr const char* kCdc = "cdc";
constexpr const char* kCdcHid = "cdc+hid";
}  // namespace

Serializer::Error Serializer::SerializeNoException() { return {kNoError, ""}; }

Serializer::Error Serializer::Serialize(const NoGadgetFoundException&) { return {kNoGadgetFound, ""}; }

Serializer::Error Serializer::Serialize(const OperationFailedException& e) { return {kOperationFailed, e.message()}; }

void Serializer::Deserialize(const Error& error) {
  switch (error.code) {
    case kNoError:
      return;
    case kOperationFailed:
      throw OperationFailedException(error.message);
    case kNoGadgetFound:
      throw NoGadgetFoundException();
    default:
      throw OperationFailedException("General error (internal)");
  }
}

Serializer::SettingsStruct Serializer::Serialize(const Settings& settings) {
  const auto cdc = settings.cdcComponents.size();
  const auto hid = settings.hidComponents.size();
  if (cdc != 1 || hid > 1) throw OperationFailedException(kNotSupported);
  return SettingsStruct(settings.vendorId, settings.productId, settings.serialNumber, settings.vendorName,
                        settings.productName, std::string(hid == 1 ? kCdcHid : kCdc));
}

Settings Serializer::Deserialize(const SettingsStruct& wire) {
  Settings settings;
  const std::string& components = std::get<5>(wire);
  if (components == kCdc) {
    settings.cdcComponents.emplace_back();
  } else if (components == kCdcHid) {
    settings.cdcComponents.emplace_back();
    settings.hidComponents.emplace_back();
  } else {
    throw OperationFailedException(kNotSupported);
  }
  settings.vendorId = std::get<0>(wire);
  settings.productId = std::get<1>(wire);
  settings.serialNumber = std::get<2>(wire);
  settings.vendorName = std::get<3>(wire);
  settings.productName = std::get<4>(wire);
  return settings;
}

Serializer::ErrorStruct Serializer::ToWire(const Error& error) {
  return ErrorStruct(static_cast<int32_t>(error.code), error.message);
}

Serializer::Error Serializer::FromWire(const ErrorStruct& error) {
  return {static_cast<uint32_t>(std::get<0>(error)), std::get<1>(error)};
}

}  // namespace qz::zent::usb_gadget
