/*
 * Tells whether publishing currently depends on a printer or on the USB storage, and holds the one
 * shared instance of the device screens' data. The answer is worked out anew on each call from the
 * publishing record and, for a printer, from the business layer's device list; nothing is cached.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDataHandler.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_DeviceDataHandler.cpp";
constexpr unsigned short kPublishingItem = 60240;
constexpr size_t kPrintoutOn = 0;
constexpr size_t kExportFileOn = 1;
constexpr size_t kExportStorage = 8;  // 32 bits; 0 is the USB storage

}  // namespace

// Created on first use and never deleted, so no destructor runs at program exit while other
// objects might still use it.
SCR_DeviceDataHandler_C* SCR_DeviceDataHandler_C::Instance() {
  static SCR_DeviceDataHandler_C* instance = new SCR_DeviceDataHandler_C();
  return instance;
}

bool SCR_DeviceDataHandler_C::deviceIsInUsed(BalanceBusiness::CFG_DeviceType_E type) const {
  if (type != BalanceBusiness::CFG_DEVICE_PRINTER && type != BalanceBusiness::CFG_DEVICE_USB_STORAGE) return false;
  auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance();
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  auto* settings = provider->GetSettingAccessIface();
  // An unreadable record counts as publishing off.
  if (settings == nullptr || settings->GetUserSettingData(kPublishingItem, *record) == 0)
    std::memset(record->bytes, 0, sizeof record->bytes);
  if (type == BalanceBusiness::CFG_DEVICE_USB_STORAGE) {
    int32_t storage = 0;
    // Copied out because the record is a plain byte array; reading it through an int32_t pointer
    // would break the aliasing rules.
    std::memcpy(&storage, record->bytes + kExportStorage, sizeof storage);
    return record->bytes[kExportFileOn] != 0 && storage == 0;
  }
  // Printout switched off settles the answer without asking for the device list.
  if (record->bytes[kPrintoutOn] == 0) return false;
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> devices;
  auto* access = provider->GetDeviceAccessIface();
  // A failed read is only logged; the loop then runs over whatever the list holds, and an empty
  // list means not in use.
  if (access == nullptr || !access->getDeviceSettingsList(devices))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "###Get device type error!");
  for (const auto& device : devices)
    if (device.deviceType == BalanceBusiness::CFG_DEVICE_PRINTER) return true;
  return false;
}

}  // namespace HMI
