// Texts that BlueZ hands the Bluetooth library: device object paths, service UUIDs and
// the error texts of a failed pairing. Nothing may crash, an address taken from a path
// holds no '_', and a pairing error always ends as a PairingException.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "QuietLog.h"
#include "zent-bluetooth/Device.h"
#include "zent-bluetooth/Exception.h"
#include "zent-bluetooth/Profile.h"

namespace bt = qz::zent::bluetooth;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  // A path without "dev_" is reported on standard output.
  std::cout.setstate(std::ios::failbit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const std::string address = bt::BluezDeviceInfo::GetAddressFromObjectPath(text);
  const size_t at = text.rfind("dev_");
  if (at == std::string::npos) {
    if (!address.empty()) std::abort();
  } else if (address.size() != text.size() - at - 4 || address.find('_') != std::string::npos) {
    std::abort();
  }

  if (bt::ProfileFactory::IsSerialPortUuid(text) && text.size() != 36) std::abort();

  try {
    bt::PairingExceptionHelper::FindAndThrow(text);
  } catch (const bt::AlreadyExistException&) {
    if (text.find("org.bluez.Error.AlreadyExists") == std::string::npos) std::abort();
  } catch (const bt::AuthenticationException&) {
    if (text.find("org.bluez.Error.Authentication") == std::string::npos) std::abort();
  } catch (const bt::CommFailedException&) {
    if (text.find("org.bluez.Error.ConnectionAttemptFailed") == std::string::npos) std::abort();
  } catch (const bt::PairingException& e) {
    // what() is a C string: it ends at the first NUL of the text.
    if (std::string(e.what()) != "[qz.zent.bluetooth.ExceptionPairing] " + text.substr(0, text.find('\0')))
      std::abort();
  }
  return 0;
}
