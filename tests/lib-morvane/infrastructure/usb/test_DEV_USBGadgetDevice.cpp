// The USB gadget device against zent-usb-gadget-service on the configfs model, on the
// test bus, with the serial number in the sandbox's non-volatile storage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <cstring>
#include <memory>

#include "ConfigfsModel.h"
#include "DatabaseFixture.h"
#include "DbusTestBus.h"
#include "UsbGadgetService.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "device/usb/DEV_USBGadgetDevice.h"
#include "device/usb/DEV_USBVendor.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

using PlatformCore::DEV_USBGadgetDevice_C;
using ::testing::HasSubstr;

namespace {

// Runs the gadget device against a service object in this process. SetUp does not start that
// service: a test calls startService() itself, which leaves room for a test without it.
class GadgetDeviceTest : public DatabaseTest::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ASSERT_TRUE(startStorage());
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
  }
  void TearDown() override {
    stopService();
    // The device is a singleton, so it is destroyed here to give the next test a new one. The
    // operating mode is process-wide as well and is put back to USER, since a test may have
    // changed it.
    DEV_USBGadgetDevice_C::Destroy();
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
    DatabaseFixture::TearDown();
  }

  void startService() {
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.usb_gadget");
    m_service = std::make_unique<qz::zent::usb_gadget::services::UsbGadgetService>(
        *m_connection, "/com/qz/zent/usb_gadget", m_model->factory());
    m_connection->enterEventLoopAsync();
  }
  void stopService() {
    // Lets TearDown run after a test that did not start the service.
    if (!m_connection) return;
    m_connection->leaveEventLoop();
    m_service.reset();
    m_connection.reset();
  }
  void writeSerial(const char* serial) {
    char value[13] = {};
    // At most 12 characters are copied into 13 zeroed bytes, so a 12-character serial still ends
    // in a null.
    std::strncpy(value, serial, 12);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, value, 0, "s12"), 0);
  }
  std::string builtSerial() {
    const auto snap = m_model->snapshot();
    const auto* g = snap.find("ci_hdrc.0");
    return g == nullptr ? "<none>" : g->strings.serial;
  }

  TestSupport::DbusTestBus m_bus;
  std::shared_ptr<TestSupport::ConfigfsModel> m_model = std::make_shared<TestSupport::ConfigfsModel>();
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<qz::zent::usb_gadget::services::UsbGadgetService> m_service;
};

}  // namespace

TEST_F(GadgetDeviceTest, ANormalStartShowsItem304AndTheFixedIdentity) {
  writeSerial("B123456789");
  startService();
  testing::internal::CaptureStdout();
  // Init both creates and activates the gadget; the udc entry checked below shows that it is bound
  // to the controller.
  EXPECT_TRUE(DEV_USBGadgetDevice_C::Instance()->Init());
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_THAT(log, HasSubstr("Initialize USB gadget device"));
  EXPECT_THAT(log, HasSubstr("Activate USB gadget device"));
  const auto snap = m_model->snapshot();
  const auto* g = snap.find("ci_hdrc.0");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->udc, "ci_hdrc.0");
  EXPECT_EQ(g->attrs.idProduct, 0x2110);
  EXPECT_EQ(g->attrs.idVendor, PlatformCore::DEV_USB_VENDOR_ID);
  EXPECT_EQ(g->strings.product, "Rezezivo Ravizor Uzuru");
  EXPECT_EQ(g->strings.manufacturer, "QUORBEL PRALDE");
  EXPECT_EQ(g->strings.serial, "B123456789");
  EXPECT_EQ(g->functions.size(), 2u);
}

TEST_F(GadgetDeviceTest, OtherOperatingModesAndAnEmptyItemShowTheFallback) {
  startService();
  writeSerial("");
  EXPECT_TRUE(DEV_USBGadgetDevice_C::Instance()->OpenDevice());
  EXPECT_EQ(builtSerial(), "A000000000");

  // The item is filled again, so from here the fallback can come from the operating mode alone.
  writeSerial("B123456789");
  for (auto mode :
       {Utilities::WP_OPERATING_PRODUCTION, Utilities::WP_OPERATING_SERVICE, Utilities::WP_OPERATING_FURTHER}) {
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(mode);
    EXPECT_TRUE(DEV_USBGadgetDevice_C::Instance()->OpenDevice());
    EXPECT_EQ(builtSerial(), "A000000000") << mode;
  }
  // A restart replaces the gadget with the current serial number.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);
  EXPECT_TRUE(DEV_USBGadgetDevice_C::Instance()->OpenDevice());
  EXPECT_EQ(builtSerial(), "B123456789");
}

TEST_F(GadgetDeviceTest, ATwelveCharacterSerialIsKeptWhole) {
  // Twelve characters fill the stored field completely, so none may be given up for a terminator.
  // No service is started, as SerialNumber() does without it.
  writeSerial("ABCDEFGHIJKL");
  EXPECT_EQ(DEV_USBGadgetDevice_C::SerialNumber(), "ABCDEFGHIJKL");
}

TEST_F(GadgetDeviceTest, WithoutTheServiceTheExceptionIsLoggedAndFalseReturned) {
  testing::internal::CaptureStdout();
  // Nobody owns the service name on the bus, so the call ends in ServiceUnknown; Init turns the
  // exception into a log line and false, and activation is not reached.
  EXPECT_FALSE(DEV_USBGadgetDevice_C::Instance()->Init());
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_THAT(log, HasSubstr("---exception=[qz.zent.usb-gadget.OperationFailedException] "
                             "[org.freedesktop.DBus.Error.ServiceUnknown]"));
  EXPECT_THAT(log, ::testing::Not(HasSubstr("Activate USB gadget device")));
}

TEST_F(GadgetDeviceTest, CloseLeavesTheGadgetActive) {
  startService();
  ASSERT_TRUE(DEV_USBGadgetDevice_C::Instance()->OpenDevice());
  EXPECT_TRUE(DEV_USBGadgetDevice_C::Instance()->CloseDevice());
  // The gadget is still bound to its controller: closing returns true without taking it off.
  EXPECT_EQ(m_model->snapshot().find("ci_hdrc.0")->udc, "ci_hdrc.0");
}
