// The wire format of "com.qz.zent.usb_gadget" and the client's handling of the
// replies, against a stand-in service that answers what the test sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "DbusTestBus.h"
#include "zent-usb-gadget-adaptor.h"
#include "zent-usb-gadget/Serializer.h"
#include "zent-usb-gadget/UsbGadget.h"

using qz::zent::usb_gadget::NoGadgetFoundException;
using qz::zent::usb_gadget::OperationFailedException;
using qz::zent::usb_gadget::Serializer;
using qz::zent::usb_gadget::Settings;
using qz::zent::usb_gadget::UsbGadget;
using ::testing::StartsWith;

namespace {

constexpr const char* kNotSupported =
    "[qz.zent.usb-gadget.OperationFailedException] Gadget components are not supported";

// Only the number of components matters to these tests, so they are default-constructed. The other
// fields hold distinct values, so a swapped pair would show.
Settings settingsWith(size_t cdc, size_t hid) {
  Settings s;
  s.cdcComponents.resize(cdc);
  s.hidComponents.resize(hid);
  s.vendorId = 0x1234;
  s.productId = 0x2110;
  s.serialNumber = "SN1";
  s.vendorName = "Maker";
  s.productName = "Product";
  return s;
}

// Answers every call with the reply the test set and keeps what it was sent.
class FixedReplyService final : public sdbus::AdaptorInterfaces<com::qz::zent::usb_gadget_adaptor> {
 public:
  // Registers once the members exist, and the destructor unregisters before they go, so a call
  // never meets a half-built object.
  FixedReplyService(sdbus::IConnection& connection) : AdaptorInterfaces(connection, "/com/qz/zent/usb_gadget") {
    registerAdaptor();
  }
  ~FixedReplyService() { unregisterAdaptor(); }

  // The reply stays in force for all later calls until it is set again. Without it the service
  // answers code 0, which is success.
  void reply(int32_t code, std::string message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reply = Serializer::ErrorStruct(code, std::move(message));
  }
  int calls() const { return m_calls.load(); }
  Serializer::SettingsStruct lastSettings() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
  }
  std::string lastMethod() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_method;
  }

 private:
  // The lock makes the recorded method, settings and reply belong to one call. The UDC name is not
  // kept. DeactivateGadget passes no settings, so those of the last activation remain.
  Serializer::ErrorStruct answer(const char* method, const std::string&, const Serializer::SettingsStruct* settings) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_calls;
    m_method = method;
    if (settings != nullptr) m_settings = *settings;
    return m_reply;
  }
  Serializer::ErrorStruct ActivateGadget(const std::string& udc, const Serializer::SettingsStruct& s) override {
    return answer("ActivateGadget", udc, &s);
  }
  Serializer::ErrorStruct ActivateGadgetForced(const std::string& udc, const Serializer::SettingsStruct& s) override {
    return answer("ActivateGadgetForced", udc, &s);
  }
  Serializer::ErrorStruct DeactivateGadget(const std::string& udc) override {
    return answer("DeactivateGadget", udc, nullptr);
  }

  std::mutex m_mutex;
  std::atomic<int> m_calls{0};
  Serializer::ErrorStruct m_reply{0, ""};
  Serializer::SettingsStruct m_settings;
  std::string m_method;
};

class UsbGadgetClient : public ::testing::Test {
 protected:
  // The service is registered before the loop starts, so the first call of a test already finds
  // it.
  void SetUp() override {
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.usb_gadget");
    m_service = std::make_unique<FixedReplyService>(*m_connection);
    m_connection->enterEventLoopAsync();
  }
  void TearDown() override {
    m_connection->leaveEventLoop();
    m_service.reset();
    m_connection.reset();
  }

  // An empty result means success. The client is constructed inside the try block, so an exception
  // from its constructor is returned as text as well.
  template <typename Call>
  std::string failureOf(Call&& call) {
    try {
      UsbGadget gadget("ci_hdrc.0");
      call(gadget);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  TestSupport::DbusTestBus m_bus;
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<FixedReplyService> m_service;
};

}  // namespace

TEST(UsbGadgetSerializer, ComponentsGiveTheirText) {
  // Field 5, the last of the wire struct, carries the component set as text, not as a list.
  EXPECT_EQ(std::get<5>(Serializer::Serialize(settingsWith(1, 0))), "cdc");
  EXPECT_EQ(std::get<5>(Serializer::Serialize(settingsWith(1, 1))), "cdc+hid");
}

TEST(UsbGadgetSerializer, UnsupportedComponentSetsThrow) {
  // Just one CDC with zero or one HID is supported. The pairs try nothing at all, HID without CDC,
  // two CDC, and two HID.
  const std::pair<size_t, size_t> cases[] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {1, 2}};
  for (const auto& [cdc, hid] : cases) {
    SCOPED_TRACE(testing::Message() << cdc << " CDC, " << hid << " HID");
    try {
      (void)Serializer::Serialize(settingsWith(cdc, hid));
      ADD_FAILURE() << "no exception";
    } catch (const OperationFailedException& e) {
      EXPECT_STREQ(e.what(), kNotSupported);
    }
  }
}

TEST(UsbGadgetSerializer, SettingsKeepTheirFieldOrderBothWays) {
  const auto wire = Serializer::Serialize(settingsWith(1, 1));
  // The two numbers and three strings are told apart on the wire by position alone, so exchanging
  // two of the same type would still compile and these checks would catch it.
  EXPECT_EQ(std::get<0>(wire), 0x1234);
  EXPECT_EQ(std::get<1>(wire), 0x2110);
  EXPECT_EQ(std::get<2>(wire), "SN1");
  EXPECT_EQ(std::get<3>(wire), "Maker");
  EXPECT_EQ(std::get<4>(wire), "Product");
  const Settings back = Serializer::Deserialize(wire);
  EXPECT_EQ(back.vendorId, 0x1234);
  EXPECT_EQ(back.productId, 0x2110);
  EXPECT_EQ(back.serialNumber, "SN1");
  EXPECT_EQ(back.vendorName, "Maker");
  EXPECT_EQ(back.productName, "Product");
  // The wire text "cdc+hid" becomes one component of each kind again.
  EXPECT_EQ(back.cdcComponents.size(), 1u);
  EXPECT_EQ(back.hidComponents.size(), 1u);
  const Settings cdcOnly = Serializer::Deserialize(Serializer::SettingsStruct(1, 2, "", "", "", "cdc"));
  EXPECT_EQ(cdcOnly.cdcComponents.size(), 1u);
  EXPECT_TRUE(cdcOnly.hidComponents.empty());
  // The text must match exactly: a different case, a trailing space or a repeated part is refused,
  // and so is HID alone.
  for (const char* text : {"", "hid", "cdc+cdc", "CDC", "cdc+hid "}) {
    EXPECT_THROW((void)Serializer::Deserialize(Serializer::SettingsStruct(1, 2, "", "", "", text)),
                 OperationFailedException)
        << text;
  }
}

TEST(UsbGadgetSerializer, ErrorCodesBothWays) {
  EXPECT_EQ(Serializer::SerializeNoException().code, 0u);
  EXPECT_EQ(Serializer::Serialize(NoGadgetFoundException()).code, 2u);
  // Code 2 says everything by itself, so no message travels with it.
  EXPECT_EQ(Serializer::Serialize(NoGadgetFoundException()).message, "");
  const auto failed = Serializer::Serialize(OperationFailedException("Unable to create gadget"));
  EXPECT_EQ(failed.code, 1u);
  EXPECT_EQ(failed.message, "Unable to create gadget");
  // Code 0 means success whatever the message says.
  EXPECT_NO_THROW(Serializer::Deserialize({0, "ignored"}));
  EXPECT_THROW(Serializer::Deserialize({2, ""}), NoGadgetFoundException);
  // A negative wire code reads as a large unsigned one: the internal-error text.
  const auto negative = Serializer::FromWire(Serializer::ErrorStruct(-1, "x"));
  try {
    // As a 32-bit unsigned number, -1 is 4294967295, which is none of the known codes. The text
    // "x" sent with it is replaced.
    Serializer::Deserialize(negative);
    ADD_FAILURE();
  } catch (const OperationFailedException& e) {
    // Here message() gives the bare text, without the type tag that what() puts in front.
    EXPECT_EQ(e.message(), "General error (internal)");
  }
}

TEST_F(UsbGadgetClient, SendsTheComponentTextAndSucceedsOnCodeZeroWithAMessage) {
  m_service->reply(0, "something the client ignores");
  // The forced and the plain activation are separate bus methods with the same arguments, so the
  // recorded name is what shows which one was sent.
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.ActivateForce(settingsWith(1, 1)); }), "");
  EXPECT_EQ(m_service->lastMethod(), "ActivateGadgetForced");
  EXPECT_EQ(std::get<5>(m_service->lastSettings()), "cdc+hid");
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.Activate(settingsWith(1, 0)); }), "");
  EXPECT_EQ(m_service->lastMethod(), "ActivateGadget");
  EXPECT_EQ(std::get<5>(m_service->lastSettings()), "cdc");
}

TEST_F(UsbGadgetClient, UnsupportedComponentsThrowBeforeAnythingIsSent) {
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.Activate(settingsWith(0, 1)); }), kNotSupported);
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.ActivateForce(settingsWith(1, 2)); }), kNotSupported);
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.Activate(settingsWith(2, 0)); }), kNotSupported);
  // The component check happens on the client side while the settings are serialized, so the
  // service must not have seen a call.
  EXPECT_EQ(m_service->calls(), 0);
}

TEST_F(UsbGadgetClient, ReplyCodesBecomeTheTypedExceptions) {
  m_service->reply(2, "");
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.Deactivate(); }),
            "[qz.zent.usb-gadget.NoGadgetFoundException] Gadget not found");
  // An unknown code such as 7 gives the fixed internal-error text and drops the service's own
  // message. Code 1 below passes its message through.
  m_service->reply(7, "whatever");
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.Deactivate(); }),
            "[qz.zent.usb-gadget.OperationFailedException] General error (internal)");
  m_service->reply(1, "Unable to create gadget");
  EXPECT_EQ(failureOf([](UsbGadget& g) { g.Activate(settingsWith(1, 1)); }),
            "[qz.zent.usb-gadget.OperationFailedException] Unable to create gadget");
  // All three failures came from replies, not from a check in the client.
  EXPECT_EQ(m_service->calls(), 3);
}

TEST(UsbGadgetClientWithoutService, ThrowsTheBusErrorAsOperationFailed) {
  TestSupport::DbusTestBus bus;
  try {
    UsbGadget gadget("ci_hdrc.0");
    // Uses a supported component set, so the call gets past serialization and the error is the
    // bus's own, raised because nobody owns the name.
    gadget.ActivateForce(settingsWith(1, 1));
    ADD_FAILURE();
  } catch (const OperationFailedException& e) {
    EXPECT_THAT(e.what(), StartsWith("[qz.zent.usb-gadget.OperationFailedException] "
                                     "[org.freedesktop.DBus.Error.ServiceUnknown] "));
  }
}
