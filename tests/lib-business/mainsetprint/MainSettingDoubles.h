/*
 * Feeds the settings printout fixed answers through four doubles that override selected methods of
 * the access classes. PrintDoubles keeps one of each; Install plugs them into the interface
 * provider and the network operation slot, and Remove puts null there again. The overrides read
 * their public fields at the moment of the call, so a test may change a field after Install.
 * Settings that live in the store go another way: PutItem builds a raw item, Put and PutText place
 * values in it by byte offset, and the data owner caches it.
 */
#pragma once
// Stand-ins for what the settings printout asks of the balance beyond the store: the
// offered menus, the clock, the configured channels, the device list and the wired
// adapter's state. Everything else goes to the real access interfaces.

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_DeviceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace BusinessTest {

class PrintSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool sleepVisible{true};
  unsigned short decimals{3};
  bool storageExists{true};
  bool serviceExists{true};
  std::vector<AppType> applications;
  bool GetSystemDateTime(BalanceInterface::SystemDateTime_ST& now) override {
    (void)IMP_SettingAccess_C::GetSystemDateTime(now);
    now.clock = {{17, 12, 2026}, {9, 5, 0, 0}};
    return true;
  }
  bool isAutomaticSleepVisible() override { return sleepVisible; }
  unsigned short GetBalanceDecimalPlaces() override { return decimals; }
  bool isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E) override { return storageExists; }
  bool isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E) override { return serviceExists; }
  bool GetSelectableApplications(std::vector<AppType>& out) override {
    out = applications;
    return true;
  }
};

class PrintBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  bool shutOffMenu{true};
  bool GetAutoShutOffIsEnabled() override { return shutOffMenu; }
};

class PrintDevices final : public BalanceInterface::IMP_DeviceAccess_C {
 public:
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> list;
  std::map<int32_t, bool> available;  // by connection
  bool bluetoothConnected{false};
  std::vector<Device> bluetoothDevices;
  bool getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& out) override {
    out = list;
    return true;
  }
  // The last matching entry wins. Without a match info keeps what the caller passed in, and the
  // result is still true.
  bool getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) override {
    for (const auto& entry : list)
      if (entry.deviceType == type) info = entry;
    return true;
  }
  // operator[] adds a missing connection as false, so a connection that no test has set counts as
  // unavailable.
  bool isInterfaceAvailable(const Interface& connection) override { return available[connection]; }
  bool isBluetoothConnected() override { return bluetoothConnected; }
  // The connection is ignored: the Bluetooth list is the answer for whichever interface is asked,
  // and services come back empty.
  bool getDevicesServiceList(const Interface&, std::vector<Device>& devices, std::vector<Service>& services) override {
    devices = bluetoothDevices;
    services.clear();
    return true;
  }
};

class PrintNetwork final : public BalanceBusiness::SYS_NetworkOperation_I {
 public:
  PlatformCore::device::NetworkAdapterIPConfigurations state;
  void Init(PlatformCore::device::DEV_NetworkObserver_I*,
            const PlatformCore::device::NetworkAdapterIPConfigurations&) override {}
  // Reports success without touching state, so a later GetIP4Configuration still gives what the
  // test put there.
  bool SetIP4Configuration(const PlatformCore::device::NetworkAdapterIPConfigurations&) override { return true; }
  bool GetIP4Configuration(PlatformCore::device::NetworkAdapterIPConfigurations& out) override {
    out = state;
    return true;
  }
};

// Never destroyed: the provider may hand them out to the end.
struct PrintDoubles {
  static PrintDoubles& Shared() {
    static PrintDoubles* const doubles = new PrintDoubles;
    return *doubles;
  }
  PrintSettings* settings{new PrintSettings};
  PrintBalance* balance{new PrintBalance};
  PrintDevices* devices{new PrintDevices};
  PrintNetwork* network{new PrintNetwork};
  void Install() {
    using Provider = BalanceInterface::UI_InterfaceProvider_C;
    Provider::SetSettingAccessForTest(settings);
    Provider::SetBalanceAccessForTest(balance);
    Provider::SetDeviceAccessForTest(devices);
    BalanceBusiness::SYS_NetworkOperation::Set(network);
  }
  static void Remove() {
    using Provider = BalanceInterface::UI_InterfaceProvider_C;
    Provider::SetSettingAccessForTest(nullptr);
    Provider::SetBalanceAccessForTest(nullptr);
    Provider::SetDeviceAccessForTest(nullptr);
    BalanceBusiness::SYS_NetworkOperation::Set(nullptr);
  }
};

// Writes an item into the store's cache, starting from zeros.
template <typename Fill>
void PutItem(uint16_t id, Fill fill) {
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  // Bytes that fill does not write must read as 0; PutText also relies on this for its end of
  // text.
  std::memset(value->bytes, 0, sizeof value->bytes);
  fill(value->bytes);
  BalanceBusiness::UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), BalanceBusiness::BALTypes::kSize);
}

// T decides how many bytes are written, so callers name it: Put<uint16_t> writes two, Put<int32_t>
// four. Copying also works at offsets that are not aligned for T.
template <typename T>
void Put(uint8_t* bytes, size_t at, T value) {
  std::memcpy(bytes + at, &value, sizeof value);
}
// Copies no terminator. Over a longer text that is already there, the old tail would remain.
inline void PutText(uint8_t* bytes, size_t at, const char* text) { std::memcpy(bytes + at, text, std::strlen(text)); }

}  // namespace BusinessTest
