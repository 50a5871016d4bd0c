#include "device/usb/DEV_USBGadgetDevice.h"

#include <cstring>
#include <exception>

#include "device/storage/DEV_NVMemoryStorage.h"
#include "device/usb/DEV_USBVendor.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "zent-usb-gadget/UsbGadget.h"

namespace PlatformCore {
namespace {
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/usb/DEV_USBGadgetDevice";

constexpr uint16_t kSerialItem = 304;

struct FixedTexts {
  std::string productName{"Rezezivo Ravizor Uzuru"};
  std::string makerName{"QUORBEL PRALDE"};
  std::string controllerName{"ci_hdrc.0"};
};

// Built once, on the first OpenDevice.
const FixedTexts& fixedTexts() {
  static const FixedTexts texts;
  return texts;
}
}  // namespace

DEV_USBGadgetDevice_C* DEV_USBGadgetDevice_C::m_pInstance = nullptr;
std::mutex DEV_USBGadgetDevice_C::m_mutex_Singleton;

// Always under the lock: an unlocked first read of the pointer would be a data race.
DEV_USBGadgetDevice_C* DEV_USBGadgetDevice_C::Instance() {
  std::lock_guard<std::mutex> lock(m_mutex_Singleton);
  if (m_pInstance == nullptr) m_pInstance = new DEV_USBGadgetDevice_C();
  return m_pInstance;
}

void DEV_USBGadgetDevice_C::Destroy() {
  DEV_USBGadgetDevice_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_mutex_Singleton);
    doomed = m_pInstance;
  }
  delete doomed;
}

DEV_USBGadgetDevice_C::~DEV_USBGadgetDevice_C() {
  std::lock_guard<std::mutex> lock(m_mutex_Singleton);
  if (m_pInstance == this) m_pInstance = nullptr;
}

bool DEV_USBGadgetDevice_C::Init() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Initialize USB gadget device");
  return OpenDevice();
}

std::string DEV_USBGadgetDevice_C::SerialNumber() {
  if (PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) != Utilities::WP_OPERATING_USER) {
    return kFallbackSerial;
  }
  char buffer[20] = {};
  const auto result = DEV_NVMemoryStorage_I::ReadNVSystemData(kSerialItem, buffer, 0, "s12");
  buffer[sizeof(buffer) - 1] = '\0';
  if (result != NVMEM_OK || buffer[0] == '\0') return kFallbackSerial;
  return std::string(buffer, strnlen(buffer, sizeof(buffer)));
}

bool DEV_USBGadgetDevice_C::OpenDevice() {
  const FixedTexts& texts = fixedTexts();
  qz::zent::usb_gadget::Settings settings;
  settings.vendorId = DEV_USB_VENDOR_ID;
  settings.productId = kProductId;
  settings.serialNumber = SerialNumber();
  settings.vendorName = texts.makerName;
  settings.productName = texts.productName;
  settings.cdcComponents.emplace_back();
  settings.hidComponents.emplace_back();
  try {
    qz::zent::usb_gadget::UsbGadget gadget(texts.controllerName);
    gadget.ActivateForce(settings);
  } catch (const std::exception& e) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "---exception=%s", e.what());
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Activate USB gadget device");
  return true;
}

bool DEV_USBGadgetDevice_C::CloseDevice() { return true; }

namespace device {

DEV_USBMonitor_C* DEV_USBMonitor_C::Instance() {
  static DEV_USBMonitor_C* const instance = new DEV_USBMonitor_C();
  return instance;
}

}  // namespace device
}  // namespace PlatformCore
