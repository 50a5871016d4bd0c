// The setting access's publish-channel queries answer what the publish manager knows of
// the configured printer, stick, share and services, and the wired adapter's state comes
// from the network operation.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "BusinessFixture.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using PlatformCore::QZ_DEVICE_LogicalType_E;

class PublishChannelQueries : public BusinessFixture {
 protected:
  void TearDown() override {
    SYS_NetworkOperation::Set(nullptr);
    SYS_DeviceManager_C::DestroyInstance();
    BusinessFixture::TearDown();
  }
  static void Configure(bool printer, bool stick, bool share, bool kvel, bool dropToCursor, bool trovanelle) {
    auto value = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(60025, *value, length);
    std::memset(value->bytes + 8, 0, 4 * sizeof(CFG_DeviceInfo_ST));
    const auto entry = [&](size_t slot, CFG_DeviceType_E type, CFG_DeviceInterfaceType_E connection) {
      CFG_DeviceInfo_ST info{};
      info.active = 1;
      info.deviceType = type;
      info.interfaceType = connection;
      std::memcpy(value->bytes + 8 + slot * sizeof info, &info, sizeof info);
    };
    if (printer) entry(0, CFG_DEVICE_PRINTER, CFG_INTERFACE_USB);
    if (stick) entry(1, CFG_DEVICE_USB_STORAGE, CFG_INTERFACE_USB);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60025, value.get()), 1);
    (void)UTL_DataOwner_C::Instance()->GetUserData(50110, *value, length);
    CFG_VoshServices_All_ST services;
    std::memcpy(static_cast<void*>(&services), value->bytes, sizeof services);
    services.fileShareOn = share;
    services.kvelOn = kvel;
    services.kvelInterface = CFG_INTERFACE_USB;
    services.dropToCursorOn = dropToCursor;
    services.trovanelleOn = trovanelle;
    services.trovanelleInterface = CFG_INTERFACE_USB;
    std::memcpy(value->bytes, &services, sizeof services);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(50110, value.get()), 1);
    (void)SYS_DeviceManager_C::Instance()->updateDeviceSettings();
    (void)SYS_DeviceManager_C::Instance()->updateServiceSettings();
  }
  BalanceInterface::UI_SettingAccess_I* m_access{BalanceInterface::IMP_SettingAccess_C::Instance()};
};

TEST_F(PublishChannelQueries, TheExistQueriesFollowWhatIsConfigured) {
  struct Case {
    const char* name;
    bool printer, stick, share, kvel, dropToCursor, trovanelle;
  };
  const Case cases[] = {
      {"nothing", false, false, false, false, false, false},
      {"printer and stick", true, true, false, false, false, false},
      {"share and command service", false, false, true, true, false, false},
      {"drop to cursor and PC software", false, false, false, false, true, true},
  };
  auto* manager = PUB_PublishManage_C::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.printer, c.stick, c.share, c.kvel, c.dropToCursor, c.trovanelle);
    EXPECT_EQ(m_access->isPublishPrinterExist(), c.printer);
    EXPECT_EQ(m_access->isPublishStorageExist(BAL_EXPORT_STORAGE_USB), c.stick);
    EXPECT_EQ(m_access->isPublishStorageExist(BAL_EXPORT_STORAGE_FILE_SHARE), c.share);
    EXPECT_EQ(m_access->isPublishServiceExist(BAL_TRANSFER_HOST_COMMAND), c.kvel);
    EXPECT_EQ(m_access->isPublishServiceExist(BAL_TRANSFER_DROP_TO_CURSOR), c.dropToCursor);
    EXPECT_EQ(m_access->isPublishServiceExist(BAL_TRANSFER_PC_SOFTWARE), c.trovanelle);
    EXPECT_EQ(m_access->isPublishChannelExist(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER), c.printer);
    EXPECT_EQ(m_access->isPublishChannelExist(PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE), c.share);
    EXPECT_EQ(m_access->isPublishChannelExist(PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE),
              manager->isExist(PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE));
  }
}

TEST_F(PublishChannelQueries, NoChannelIsAvailableBeforeItIsUp) {
  Configure(true, true, true, true, true, true);
  EXPECT_FALSE(m_access->isPublishPrinterAvailable());
  EXPECT_FALSE(m_access->isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER));
  EXPECT_FALSE(m_access->isPublishStorageAvailable(BAL_EXPORT_STORAGE_USB));
  EXPECT_FALSE(m_access->isPublishStorageAvailable(BAL_EXPORT_STORAGE_FILE_SHARE));
  EXPECT_FALSE(m_access->isPublishServiceAvailable(BAL_TRANSFER_HOST_COMMAND));
}

TEST_F(PublishChannelQueries, TheWiredAdapterStateComesFromTheNetworkOperation) {
  auto* interfaces = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingInterfaces();
  ASSERT_NE(interfaces, nullptr);
  SYS_SandboxNetworkOperation_C sandbox;
  SYS_NetworkOperation::Set(&sandbox);
  PlatformCore::device::NetworkAdapterIPConfigurations read;
  EXPECT_FALSE(interfaces->GetIP4Configuration(read));  // nothing configured yet
  PlatformCore::device::NetworkAdapterIPConfigurations config;
  config.ethernetEnabled = true;
  config.ipAddress = "192.168.2.150";
  config.netMask = "255.255.255.0";
  config.defaultGateway = "192.168.2.1";
  ASSERT_TRUE(interfaces->SaveIP4Configuration(config));
  ASSERT_TRUE(interfaces->GetIP4Configuration(read));
  EXPECT_EQ(read.ipAddress, "192.168.2.150");
  EXPECT_EQ(read.netMask, "255.255.255.0");
  EXPECT_EQ(read.defaultGateway, "192.168.2.1");
  SYS_NetworkOperation::Set(nullptr);
}

}  // namespace
}  // namespace BusinessTest
