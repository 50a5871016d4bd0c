// zent-usb-gadget-service on the configfs model, called through the client library on
// the test bus; the real program against a sandbox without configfs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "ConfigfsModel.h"
#include "DbusTestBus.h"
#include "SandboxRoot.h"
#include "UdcName.h"
#include "UsbGadgetService.h"
#include "system/SYS_Path.h"
#include "zent-usb-gadget/Serializer.h"
#include "zent-usb-gadget/UsbGadget.h"

using namespace std::chrono_literals;
using qz::zent::usb_gadget::Serializer;
using qz::zent::usb_gadget::Settings;
using qz::zent::usb_gadget::UsbGadget;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using TestSupport::ConfigfsModel;

namespace {

// The keyboard test expects the service to give the HID function exactly these bytes. It also
// checks the length, 63, on its own, so a byte lost from this table shows up even if the service
// lost the same one.
const std::vector<uint8_t> kDescriptor = {0x05, 0x01, 0x09, 0x06, 0xa1, 0x01, 0x05, 0x07, 0x19, 0xe0, 0x29, 0xe7, 0x15,
                                          0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08,
                                          0x81, 0x03, 0x95, 0x05, 0x75, 0x01, 0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91,
                                          0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x03, 0x95, 0x06, 0x75, 0x08, 0x15, 0x00,
                                          0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xc0};

// One CDC component is present in each result, and hid decides between zero and one HID component.
// Tests that build two gadgets in a row pass different serials, so the snapshot tells which of
// them survived.
Settings settings(bool hid, std::string serial = "B123456789") {
  Settings s;
  s.cdcComponents.resize(1);
  s.hidComponents.resize(hid ? 1 : 0);
  s.vendorId = 0x1234;
  s.productId = 0x2110;
  s.serialNumber = std::move(serial);
  s.vendorName = "Maker";
  s.productName = "Product";
  return s;
}

// The form the service object's own methods take, for tests that call it directly and look at the
// raw reply instead of the client's exception text.
Serializer::SettingsStruct wire(bool hid) { return Serializer::Serialize(settings(hid)); }

// Runs the service inside the test process, with the model in place of configfs, so a test can
// call through the bus and then look at the resulting state directly. Members are destroyed in
// reverse order: service, connection, model and bus last.
class UsbGadgetServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_connection = sdbus::createSystemBusConnection("com.qz.zent.usb_gadget");
    m_service = std::make_unique<qz::zent::usb_gadget::services::UsbGadgetService>(
        *m_connection, "/com/qz/zent/usb_gadget", m_model->factory());
    // Started last, once the service object is set up on the connection. The loop runs on a thread
    // of its own, which lets the test thread block in a client call while the service answers it.
    m_connection->enterEventLoopAsync();
  }
  void TearDown() override {
    // The order matters: stopping the loop first means no call can arrive while the service is
    // being destroyed, and the service goes before the connection it was built on.
    m_connection->leaveEventLoop();
    m_service.reset();
    m_connection.reset();
  }

  // The service's reply to a call through the client: "" for success, else the text.
  template <typename Call>
  std::string through(const std::string& udc, Call&& call) {
    // The client is constructed inside the try as well, so a failure to set it up also comes back
    // as text and not as an exception that ends the test.
    try {
      UsbGadget gadget(udc);
      call(gadget);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  TestSupport::DbusTestBus m_bus;
  // Knows a single controller, so a gadget for another name can be created but not bound. The test
  // keeps its own share of the model and can still read it after the service has worked on it.
  std::shared_ptr<ConfigfsModel> m_model = std::make_shared<ConfigfsModel>(std::vector<std::string>{"ci_hdrc.0"});
  std::unique_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<qz::zent::usb_gadget::services::UsbGadgetService> m_service;
};

// What the client's exception text starts with when the service reports a failed operation. The
// trailing space belongs to it, so a message can be appended directly; one side must be a
// std::string, as two character pointers do not add.
constexpr const char* kFailed = "[qz.zent.usb-gadget.OperationFailedException] ";

}  // namespace

TEST_F(UsbGadgetServiceTest, CdcHidBuildsTheKeyboardGadgetBoundToItsController) {
  // Capturing works because the service writes to this process's stdout. The client call has
  // returned before the capture ends, so what was printed ahead of the reply is included.
  testing::internal::CaptureStdout();
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(true)); }), "");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "CreateGadget\nname: ci_hdrc.0\nsettings: \nmanufacturer: Maker\nproduct-name: Product\n"
            "serial number: B123456789\n");
  // The expected path goes through root_path, as the service must open configfs below the test's
  // root and not the machine's real one.
  EXPECT_EQ(m_model->lastInitPath(), Utilities::root_path("/sys/kernel/config"));

  const auto snap = m_model->snapshot();
  ASSERT_EQ(snap.gadgets.size(), 1u);
  const auto& g = snap.gadgets[0];
  EXPECT_EQ(g.name, "ci_hdrc.0");
  // The gadget takes its name from the controller, and udc repeats it only once the gadget is
  // bound; an empty udc would mean it was built but never enabled.
  EXPECT_EQ(g.udc, "ci_hdrc.0");
  EXPECT_EQ(g.attrs.bcdUSB, 0x0200);
  EXPECT_EQ(g.attrs.bDeviceClass, 0);
  EXPECT_EQ(g.attrs.bDeviceSubClass, 0);
  EXPECT_EQ(g.attrs.bDeviceProtocol, 0);
  EXPECT_EQ(g.attrs.bMaxPacketSize0, 64);
  EXPECT_EQ(g.attrs.idVendor, 0x1234);
  EXPECT_EQ(g.attrs.idProduct, 0x2110);
  EXPECT_EQ(g.attrs.bcdDevice, 0x0001);
  EXPECT_EQ(g.strings.manufacturer, "Maker");
  EXPECT_EQ(g.strings.product, "Product");
  EXPECT_EQ(g.strings.serial, "B123456789");
  ASSERT_EQ(g.functions.size(), 2u);
  // Functions are keyed as type, dot, instance. The size is asserted beforehand, and at() throws
  // on a missing key, so a wrong name fails the test here.
  const auto& hid = g.functions.at("hid.usb1").hid;
  EXPECT_EQ(hid.protocol, 1u);
  EXPECT_EQ(hid.subclass, 0u);
  EXPECT_EQ(hid.reportLength, 8u);
  EXPECT_EQ(hid.reportDescriptor, kDescriptor);
  EXPECT_EQ(hid.reportDescriptor.size(), 63u);
  EXPECT_EQ(g.functions.count("acm.usb0"), 1u);
  ASSERT_EQ(g.configs.size(), 1u);
  // Each pair is a link name in configuration 1 and the function it points to. The link names
  // differ from the function names, and ElementsAre fixes the order too.
  EXPECT_THAT(g.configs.at(1).links, ElementsAre(Pair("acm.GS0", "acm.usb0"), Pair("hid.hid0", "hid.usb1")));
}

TEST_F(UsbGadgetServiceTest, CdcAloneHasOnlyTheAcmFunction) {
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(false)); }), "");
  const auto snap = m_model->snapshot();
  ASSERT_EQ(snap.gadgets.size(), 1u);
  EXPECT_EQ(snap.gadgets[0].functions.size(), 1u);
  EXPECT_THAT(snap.gadgets[0].configs.at(1).links, ElementsAre(Pair("acm.GS0", "acm.usb0")));
}

TEST_F(UsbGadgetServiceTest, ASecondActivateFailsAndKeepsTheOldGadgetForcedRebuildsIt) {
  // An assertion and not an expectation: without a first gadget the second Activate would succeed
  // and the rest would prove nothing.
  ASSERT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(true, "OLD")); }), "");
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(true, "NEW")); }),
            std::string(kFailed) + "Unable to create gadget");
  auto snap = m_model->snapshot();
  ASSERT_EQ(snap.gadgets.size(), 1u);
  // The old serial shows that the refused call neither replaced nor removed the gadget, and the
  // udc below that it stayed bound.
  EXPECT_EQ(snap.gadgets[0].strings.serial, "OLD");
  EXPECT_EQ(snap.gadgets[0].udc, "ci_hdrc.0");

  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.ActivateForce(settings(true, "NEW")); }), "");
  snap = m_model->snapshot();
  ASSERT_EQ(snap.gadgets.size(), 1u);
  EXPECT_EQ(snap.gadgets[0].strings.serial, "NEW");
  EXPECT_EQ(snap.gadgets[0].udc, "ci_hdrc.0");
}

TEST_F(UsbGadgetServiceTest, ForcedWithNoGadgetJustActivates) {
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.ActivateForce(settings(true)); }), "");
  EXPECT_EQ(m_model->snapshot().gadgets.size(), 1u);
}

TEST_F(UsbGadgetServiceTest, AnUnknownControllerLeavesNothingBehind) {
  // The model does not list this controller, so the build gets as far as activation and fails
  // there. The gadget made up to that point has to be taken down again.
  EXPECT_EQ(through("musb-hdrc.1", [](UsbGadget& g) { g.Activate(settings(true)); }),
            std::string(kFailed) + "Unable to activate configuration");
  EXPECT_THAT(m_model->snapshot().gadgets, IsEmpty());
}

TEST_F(UsbGadgetServiceTest, EachFailingStepRemovesTheHalfBuiltGadget) {
  // Each operation is paired with the text expected when it fails. The settings ask for both
  // functions, yet the first two function messages name ACM, because ACM comes before HID.
  const std::pair<ConfigfsModel::Op, const char*> cases[] = {
      {ConfigfsModel::Op::CreateFunction, "Unable to create ACM function"},
      {ConfigfsModel::Op::CreateConfig, "Unable to create configuration"},
      {ConfigfsModel::Op::AddConfigFunction, "Unable to add ACM configuration"},
      {ConfigfsModel::Op::EnableGadget, "Unable to activate configuration"},
  };
  for (const auto& [op, message] : cases) {
    SCOPED_TRACE(message);
    m_model->fail(op);
    EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(true)); }), std::string(kFailed) + message);
    // Cleared before the next round, otherwise an earlier step would go on failing and hide the
    // one under test. The model is shared by the rounds, so a gadget left over would also make the
    // next Activate fail with "Unable to create gadget".
    m_model->fail(op, false);
    EXPECT_THAT(m_model->snapshot().gadgets, IsEmpty());
  }
}

TEST_F(UsbGadgetServiceTest, DeactivateRemovesOrReportsNoGadget) {
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Deactivate(); }),
            "[qz.zent.usb-gadget.NoGadgetFoundException] Gadget not found");
  ASSERT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(true)); }), "");
  // A gadget exists now, but for another controller: the lookup goes by name and must not take
  // whichever gadget is there.
  EXPECT_EQ(through("other.udc", [](UsbGadget& g) { g.Deactivate(); }),
            "[qz.zent.usb-gadget.NoGadgetFoundException] Gadget not found");
  // A failed disable must leave the gadget findable. The retry after the fault is cleared
  // succeeds, where a lost gadget would give "Gadget not found".
  m_model->fail(ConfigfsModel::Op::DisableGadget);
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Deactivate(); }),
            std::string(kFailed) + "Unable to disable gadget");
  m_model->fail(ConfigfsModel::Op::DisableGadget, false);
  EXPECT_EQ(through("ci_hdrc.0", [](UsbGadget& g) { g.Deactivate(); }), "");
  EXPECT_THAT(m_model->snapshot().gadgets, IsEmpty());
}

TEST_F(UsbGadgetServiceTest, DeactivateCodesOnTheWire) {
  // Code 2 with an empty message, straight from the service object.
  const auto none = m_service->DeactivateGadget("ci_hdrc.0");
  // The reply is a code and a text. As the text is empty here, the "Gadget not found" that callers
  // of the client see is added on the client's side from code 2.
  EXPECT_EQ(std::get<0>(none), 2);
  EXPECT_EQ(std::get<1>(none), "");
  (void)m_service->ActivateGadget("ci_hdrc.0", wire(true));
  const auto done = m_service->DeactivateGadget("ci_hdrc.0");
  EXPECT_EQ(std::get<0>(done), 0);
  EXPECT_EQ(std::get<1>(done), "");
}

TEST_F(UsbGadgetServiceTest, WithoutConfigfsTheMessagePointsToTheKernelConfiguration) {
  m_model->setMounted(false);
  EXPECT_EQ(
      through("ci_hdrc.0", [](UsbGadget& g) { g.Activate(settings(true)); }),
      std::string(kFailed) + "Unable to initialize gadget. To verify kernel configuration, see Zent documentation.");
}

TEST_F(UsbGadgetServiceTest, BadControllerNamesAreRefusedBeforeAnyLibraryCall) {
  // Covers names that would leave or denote a directory, the empty name, and control characters,
  // both newline and DEL (0x7f).
  for (const std::string& name : std::vector<std::string>{"../x", "..", "", ".", "a/b", "ci\nhdrc", "a\x7f"}) {
    SCOPED_TRACE(name);
    for (int method = 0; method < 3; ++method) {
      Serializer::ErrorStruct reply;
      if (method == 0) reply = m_service->ActivateGadget(name, wire(true));
      if (method == 1) reply = m_service->ActivateGadgetForced(name, wire(true));
      if (method == 2) reply = m_service->DeactivateGadget(name);
      // All three methods answer alike, so even a refused Deactivate says "Unable to create
      // gadget".
      EXPECT_EQ(std::get<0>(reply), 1);
      EXPECT_EQ(std::get<1>(reply), "Unable to create gadget");
    }
  }
  // The empty call record is the real point: a name that reached the library and was refused there
  // would give the same reply but leave a call behind.
  EXPECT_THAT(m_model->calls(), IsEmpty());
  EXPECT_THAT(m_model->snapshot().gadgets, IsEmpty());
}

TEST(UsbGadgetUdcName, PlainNamesPassOthersNot) {
  using qz::zent::usb_gadget::services::IsValidUdcName;
  EXPECT_TRUE(IsValidUdcName("ci_hdrc.0"));
  EXPECT_TRUE(IsValidUdcName("dummy_udc.0"));
  // Only one or two dots have a special meaning as a directory entry; three make an ordinary name.
  EXPECT_TRUE(IsValidUdcName("..."));
  EXPECT_FALSE(IsValidUdcName(""));
  EXPECT_FALSE(IsValidUdcName("."));
  EXPECT_FALSE(IsValidUdcName(".."));
  EXPECT_FALSE(IsValidUdcName("/abs"));
  EXPECT_FALSE(IsValidUdcName("x\t"));
}

TEST(UsbGadgetServiceProgram, PrintsItsStartLineAndReportsMissingConfigfs) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus;
  // Here the service is a separate process, so its output and state are read through the handle
  // that the bus returns.
  auto& service = bus.startService(ZENT_USB_GADGET_SERVICE, "com.qz.zent.usb_gadget");
  std::string text;
  try {
    UsbGadget gadget("ci_hdrc.0");
    gadget.ActivateForce(settings(true));
  } catch (const std::exception& e) {
    text = e.what();
  }
  EXPECT_EQ(text, std::string(kFailed) +
                      "Unable to initialize gadget. To verify kernel configuration, see Zent documentation.");
  EXPECT_THAT(service.outputText(), testing::StartsWith("starting dbus service \"com.qz.zent.usb_gadget\" ...\n"));
  // A failed request must not end the service; it has to stay up for later calls.
  EXPECT_TRUE(service.running());
}

TEST(UsbGadgetServiceProgram, ASecondInstanceCannotOwnTheNameAndTheFirstKeepsServing) {
  TestSupport::SandboxRoot root;
  TestSupport::DbusTestBus bus;
  auto& first = bus.startService(ZENT_USB_GADGET_MODEL_SERVICE, "com.qz.zent.usb_gadget");
  // Started as a plain program, since waiting for it to own the name, which the first instance
  // holds, could not succeed.
  auto& second = bus.startProgram(ZENT_USB_GADGET_MODEL_SERVICE);
  const auto status = second.waitForExit(30s);
  ASSERT_TRUE(status.has_value());
  // Both a non-zero exit code and death by a signal are accepted; only a normal exit with 0 is
  // wrong.
  EXPECT_FALSE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(first.running());
  // Stays as it is if Deactivate returns without throwing, so that case cannot pass for the
  // expected answer.
  std::string text = "not called";
  try {
    UsbGadget gadget("ci_hdrc.0");
    gadget.Deactivate();
  } catch (const std::exception& e) {
    text = e.what();
  }
  EXPECT_EQ(text, "[qz.zent.usb-gadget.NoGadgetFoundException] Gadget not found");
}

TEST(UsbGadgetPolicy, DeniesAStrangerAndTheServiceIsNotCalled) {
  const uid_t stranger = 65534;
  TestSupport::DbusTestBusOptions options;
  if (::getuid() != 0) options.programUser = stranger;  // the test itself is the stranger
  TestSupport::DbusTestBus bus(options);
  auto model = std::make_shared<ConfigfsModel>();
  auto connection = sdbus::createSystemBusConnection("com.qz.zent.usb_gadget");
  auto service = std::make_unique<qz::zent::usb_gadget::services::UsbGadgetService>(
      *connection, "/com/qz/zent/usb_gadget", model->factory());
  connection->enterEventLoopAsync();
  std::string text;
  // Only root can start a program as another user, so the probe makes the call in that case.
  // Otherwise this process calls, and the options above set the bus up accordingly.
  if (::getuid() == 0) {
    auto& probe = bus.startProgram(USB_GADGET_PROBE, {"ci_hdrc.0"}, stranger);
    const auto status = probe.waitForExit(30s);
    ASSERT_TRUE(status.has_value());
    text = probe.outputText();
  } else {
    try {
      UsbGadget gadget("ci_hdrc.0");
      gadget.Deactivate();
    } catch (const std::exception& e) {
      text = e.what();
    }
  }
  // Same order as in the fixture's TearDown, and done before the checks, so the loop thread no
  // longer runs when the model is read.
  connection->leaveEventLoop();
  service.reset();
  connection.reset();
  EXPECT_THAT(text, testing::StartsWith(std::string(kFailed) + "[org.freedesktop.DBus.Error.AccessDenied] "));
  // The bus itself turned the call away: had it reached the service, the model could have recorded
  // library calls.
  EXPECT_THAT(model->calls(), IsEmpty());
}
