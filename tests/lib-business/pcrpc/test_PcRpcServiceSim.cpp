// The PC RPC service end to end, against the weighing-module simulator: the device
// manager opens the PC-software service on the loopback network, the project's PC peer
// discovers the balance, connects, registers and reads every procedure; a basic
// weighing sample published with the PC as transfer target arrives as numbered blocks
// that join to the channel's result document; logout and login reach the PC; a PC that
// stops its heartbeat is let go, the service is set up again and a new PC connects.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonObject>
#include <chrono>
#include <cstring>
#include <pugixml.hpp>
#include <string>

#include "AppSimFixture.h"
#include "PcPeerProcess.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/publish/transfer/PUB_TrovanelleProxy.h"
#include "balance/qz-rpc-server/RPC_Discover.h"
#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/qz-rpc-server/RPC_ServiceLink.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovider_server.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/system/standby/SYS_LogoutMode.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "device/usb/DEV_USBMonitor.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "qz-rpc/srv/RPCServerPort.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;

// Binding with the port left at zero lets the kernel choose an unused one, and getsockname reads
// the choice back. The socket is closed before returning, so that the service can bind the same
// number itself.
uint16_t FreeTcpPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  (void)::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // The length goes in as the room available and comes back as the size written, so it has to be
  // set before the call.
  socklen_t length = sizeof address;
  (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  // The kernel reports the port in network byte order; the settings bytes and the JSON commands
  // below use it in host order.
  return ntohs(address.sin_port);
}

// The bytes of a user-data item, changed in place and written back through the store.
void Edit(uint16_t id, const std::function<void(uint8_t*)>& change) {
  // The whole item is read first, so the bytes that the change leaves alone go back with their
  // stored values.
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  change(value->bytes);
  // A failed write is a fatal failure, but it leaves only this function; the caller runs on.
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
}

// Brings the device manager, the PC service and the publish channels up for each test and takes
// them down again. The helpers send JSON commands to a separate peer process that plays the PC,
// while the test itself drives the balance in this process.
class PcServiceSim : public AppTest::AppSimFixture {
 protected:
  void SetUp() override {
    AppSimFixture::SetUp();
    // A fatal failure in the base set-up returns only from the base, so it is checked here before
    // anything is written to storage.
    if (HasFatalFailure()) return;
    // The same serial number is expected later in the balance information and in the header of the
    // result document.
    char serial[13] = "0012345678";
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
    // Bits 0, 1 and 11 give 1 + 2 + 2048 = 2051.
    XP0322 selectable{(1u << 0) | (1u << 1) | (1u << 11), 0};
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
    // The test reads this 321 back over the PC connection as the total operating hours.
    SimCall("set_counter", "\"ident\": 11018, \"value\": 321");
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));

    // The port has to be chosen before the settings are edited, because the lambda below copies it
    // into them. Connected() later compares it with the port that the balance announces.
    tcpPort = FreeTcpPort();
    // The PC-software service alone, on the network; the PC as transfer target.
    Edit(50110, [&](uint8_t* b) {
      b[0] = 0;    // no KVEL service
      b[36] = 0;   // no file share
      b[604] = 0;  // no service-tool service
      b[612] = 0;  // no keyboard output
      b[572] = 1;
      // The port fills bytes 574 and 575, and the network value follows directly in bytes 576 to
      // 579. Copying with memcpy needs no alignment of the byte array.
      std::memcpy(b + 574, &tcpPort, 2);
      const int32_t network = CFG_INTERFACE_NETWORK;
      std::memcpy(b + 576, &network, 4);
    });
    Edit(60241, [](uint8_t* b) {
      b[0] = 1;
      const int32_t pc = 2;
      std::memcpy(b + 8, &pc, 4);
    });
    // Work already queued runs here, before the publish channels and the device manager are built
    // on the changed settings.
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());

    // The publish channels: the capturing printer and the PC-software channel.
    PUB_PublishManage_C::Instance()->Release();
    // The factory is set between Release and Init, so that the channels are made anew through it.
    // The printer case hands out the fixture's one shared capture object, the PC case a new proxy
    // for each request, and other types get null.
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return capture;
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT) return std::make_shared<PUB_TrovanelleProxy_C>();
          return nullptr;
        });
    PUB_PublishManage_C::Instance()->Init();

    // This has to come before StartUp. The port really bound is read later with GetBoundUdpPort.
    RPCDiscover::SetUdpPort(0);  // the system picks it: tests run side by side
    RPC_ServiceLink::Install();
    SYS_TrovanelleNetMngr_C::Instance()->Init();
    SYS_NetworkOperation::Set(nullptr);  // the sandbox's network: up on its own thread
    SYS_DeviceManager_C::Instance()->Init();
    SYS_DeviceManager_C::Instance()->StartUp();
    // The server comes up in the background after StartUp has returned, so its state is polled.
    // Without the wait, a test could look for a service that does not listen yet.
    ASSERT_TRUE(BusinessTest::Eventually([] { return RPCServer::Instance()->IsRunning(); }))
        << "the PC-software service never started the server";
  }
  void TearDown() override {
    // The peer process goes first, so no PC is still calling while the service behind it is taken
    // down.
    peer.reset();
    RPC_ServiceLink::Shutdown();
    // A service reset still queued runs before the device manager goes.
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    // The test registers the PC for results in a shared instance; taking that back keeps the
    // setting from reaching the next test.
    SYS_TrovanelleNetMngr_C::Instance()->UpdateRegisterToSendResult(false);
    SYS_TrovanelleNetMngr_C::Instance()->Uninit();
    SYS_DeviceManager_C::DestroyInstance();
    SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    SYS_ConnectionMngr_C::DestroyInstance();
    PlatformCore::device::DEV_USBMonitor_C::Instance()->Release();
    // The discovery port is static and outlives the fixture, so the regular one is put back.
    RPCDiscover::SetUdpPort(RPCDiscover::kUdpPort);
    AppSimFixture::TearDown();
  }
  // Sends one JSON command and returns the peer's reply. A failed command shows only in that
  // reply, so callers check it with PcPeerProcess::Ok.
  QJsonObject Peer(const std::string& json) { return peer->Command(json); }
  // Discovers, connects and registers the peer as node 20, heartbeating every 300 ms.
  void Connected() {
    // Zero means that discovery has not bound its socket yet, and the peer needs the real port to
    // ask on.
    ASSERT_TRUE(BusinessTest::Eventually([] { return RPCDiscover::Instance()->GetBoundUdpPort() != 0; }));
    const auto found =
        Peer(R"({"cmd": "discover", "port": )" + std::to_string(RPCDiscover::Instance()->GetBoundUdpPort()) + "}");
    ASSERT_TRUE(PcPeerProcess::Ok(found)) << found.value("error").toString().toStdString();
    std::string balanceId;
    (void)ADP_BalanceInfo_I::GetBalanceId(balanceId);
    const auto announcement = found.value("announcement").toObject();
    EXPECT_EQ(announcement.value("name").toString().toStdString(), balanceId);
    // Ties the announcement to the port written in SetUp, which is the one the peer connects to
    // next.
    ASSERT_EQ(announcement.value("port").toInt(), tcpPort);
    ASSERT_TRUE(PcPeerProcess::Ok(Peer(R"({"cmd": "connect", "port": )" + std::to_string(tcpPort) + "}")));
    const auto registered = Peer(R"({"cmd": "register", "node": 20})");
    ASSERT_TRUE(PcPeerProcess::Ok(registered)) << registered.value("error").toString().toStdString();
    ASSERT_TRUE(PcPeerProcess::Ok(Peer(R"({"cmd": "heartbeat", "ms": 300})")));
    // The peer has its reply by now, but the server's own registration state is polled as well,
    // since the tests rely on it.
    ASSERT_TRUE(BusinessTest::Eventually([] { return RPCServer::Instance()->IsRPCNodeRegisted(); }));
  }
  // The value is pasted in as raw JSON, so "true" arrives as a boolean and the default as null.
  // After a failed call the expectation is recorded and the object returned is empty, so its
  // fields read as false, 0 or an empty string.
  QJsonObject Call(const std::string& proc, const std::string& value = "null") {
    const auto reply = Peer(R"({"cmd": "call", "proc": ")" + proc + R"(", "value": )" + value + "}");
    EXPECT_TRUE(PcPeerProcess::Ok(reply)) << proc << ": " << reply.value("error").toString().toStdString();
    return reply.value("result").toObject().value("value").toObject();
  }
  // The next event of the kind after the mark.
  QJsonObject Wait(const std::string& kind, int after, int seconds = 20) {
    // Events that arrived between the mark and this call count too, which is why a mark is taken
    // before the action that causes the event. If none comes in time, a failure is recorded and an
    // empty object returned.
    const auto reply = Peer(R"({"cmd": "wait", "kind": ")" + kind + R"(", "after": )" + std::to_string(after) +
                            R"(, "timeout": )" + std::to_string(seconds) + "}");
    EXPECT_TRUE(PcPeerProcess::Ok(reply)) << kind << ": " << reply.value("error").toString().toStdString();
    return reply.value("event").toObject();
  }
  int Mark() { return Peer(R"({"cmd": "mark"})").value("mark").toInt(); }
  // The connection of the PC-software service's channel, -1 while there is none.
  static int Channel() {
    // The connection id changes when the service is set up again, so comparing two results of this
    // function shows a reset.
    for (const auto& service : SYS_DeviceManager_C::Instance()->ServiceList())
      if (service.serviceType == CFG_SERVICE_TROVANELLE) return service.connectionId;
    return -1;
  }

  uint16_t tcpPort{0};
  // Held by pointer so that a test can replace the PC with a new process halfway through.
  std::unique_ptr<PcPeerProcess> peer = std::make_unique<PcPeerProcess>();
};

TEST_F(PcServiceSim, APcReadsTheBalanceGetsAResultAndTheUserAndIsLetGoWhenItFallsSilent) {
  // The assertions inside Connected() leave only that function; this wrapper ends the test when
  // one of them fails.
  ASSERT_NO_FATAL_FAILURE(Connected());

  // Every procedure that reads, with the sandbox's values.
  const auto values = Peer(R"({"cmd": "call_all"})");
  ASSERT_TRUE(PcPeerProcess::Ok(values)) << values.value("error").toString().toStdString();
  const auto results = values.value("results").toObject();
  // A procedure missing from the results reads as an empty object, whose fields come out as 0,
  // false or an empty string.
  const auto value = [&](const char* proc) { return results.value(proc).toObject().value("value").toObject(); };
  const auto info = value("GetBalanceInformation");
  EXPECT_EQ(info.value("serialNumber").toString(), "0012345678");
  EXPECT_EQ(info.value("softwareVersion").toString(), "1.2.1");
  std::string balanceId;
  (void)ADP_BalanceInfo_I::GetBalanceId(balanceId);
  EXPECT_EQ(info.value("balanceId").toString().toStdString(), balanceId);
  EXPECT_EQ(info.value("protocolInfo").toObject().value("version").toInt(), 257);
  // Asks the provider directly in this process, so the values that came over the wire are compared
  // with what it serves and not with fixed texts.
  const auto served = balanceinformationprovider::Server().GetBalanceInformation();
  EXPECT_EQ(info.value("resolution").toString().toStdString(), served.resolution);
  EXPECT_EQ(info.value("maxLoad").toString().toStdString(), served.maxLoad);
  const auto applications = value("GetApplications").value("applications").toArray();
  ASSERT_EQ(applications.size(), 15);
  EXPECT_EQ(applications[0].toInt(), 0);
  EXPECT_EQ(applications[1].toInt(), 1);
  EXPECT_EQ(applications[2].toInt(), 2);
  EXPECT_EQ(applications[3].toInt(), 255);
  EXPECT_EQ(value("GetCurrentApplication").value("application").toInt(), 0);
  EXPECT_EQ(value("GetBalanceUsageInformation").value("totalOperatingHours").toInt(), 321) << "from the module";
  const auto user = value("GetBalanceUserInformation");
  EXPECT_FALSE(user.value("userManagementActive").toBool());
  EXPECT_EQ(user.value("userName").toString(), "---");
  const auto adjustment = value("GetBalanceLastAdjustmentInformation");
  EXPECT_EQ(adjustment.value("lastAdjustmentStatus").toInt(), 0) << "no adjustment in the history";
  EXPECT_EQ(adjustment.value("lastAdjustmentDateTime").toObject().value("date").toObject().value("year").toInt(), 2020);
  unsigned short interval = 0;
  (void)ADP_SystemParameter_I::GetServiceInterval(interval);
  EXPECT_EQ(value("GetServiceInterval").value("value").toInt(), interval);
  EXPECT_EQ(value("GetServiceStatus").value("status").toInt(), 0) << "no due date stored";
  EXPECT_EQ(value("GetISOLogs").value("first").toInt(), 0);
  // The clock is checked: a thirteenth month is refused.
  const std::string thirteenth =
      R"({"date": {"day": 1, "month": 13, "year": 2025}, "time": {"hour": 0, "minute": 0, "second": 0, )"
      R"("hundredth": 0}})";
  // The refusal is a normal reply carrying false; an error reply would fail the check inside
  // Call().
  EXPECT_FALSE(Call("SetDateTime", thirteenth).value("value").toBool());

  // Registered for results: a published basic-weighing sample arrives in blocks.
  int mark = Mark();
  EXPECT_TRUE(Call("RegisterSendResult", "true").value("value").toBool());
  EXPECT_TRUE(Wait("BalanceUserChanged", mark).value("userName").toString() == "---") << "registering sends the user";
  ASSERT_TRUE(Activate(APP_TYPE_WEIGHING));
  Load(100);
  // A new mark after loading, so that only a result published from here on is accepted.
  mark = Mark();
  Current()->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(41));
  const auto result = Wait("Result", mark, 40);
  ASSERT_FALSE(result.isEmpty()) << "no result document came";
  EXPECT_TRUE(result.value("complete").toBool());
  EXPECT_EQ(result.value("application").toInt(), 0);
  const auto sizes = result.value("sizes").toArray();
  // With at least two blocks the loop below checks at least one full one. Every block but the last
  // must hold exactly 180: a document of 400 would come as 180, 180 and 40.
  ASSERT_GE(sizes.size(), 2) << "a document of several blocks";
  for (int k = 0; k + 1 < sizes.size(); ++k) EXPECT_EQ(sizes[k].toInt(), 180) << k;
  EXPECT_LE(sizes[sizes.size() - 1].toInt(), 180);
  const std::string document = result.value("text").toString().toStdString();
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(document.c_str())) << document;
  const auto root = xml.child("WeighingProtocol");
  EXPECT_STREQ(root.child("Header").child("Balance").child_value("SerialNumber"), "0012345678");
  const auto weighing = root.child("Task").child("Results").child("ResultItem").child("Weighing");
  // The load of 100 has to show as a net weight between 99.98 and 100.02.
  EXPECT_NEAR(std::stod(weighing.child_value("NetWeight")), 100.0, 0.02) << document;

  // Logout and login.
  mark = Mark();
  SYS_LogoutMode_C::Instance()->EnterLogout(false);
  const auto out = Wait("BalanceUserChanged", mark);
  // The name is "---" as it was before, but user management now reads as active, which tells a
  // logout from a balance without users.
  EXPECT_TRUE(out.value("userManagementActive").toBool());
  EXPECT_EQ(out.value("userName").toString(), "---");
  mark = Mark();
  SYS_LogoutMode_C::Instance()->EnterLogin("Anna");
  const auto in = Wait("BalanceUserChanged", mark);
  EXPECT_TRUE(in.value("userManagementActive").toBool());
  EXPECT_EQ(in.value("userName").toString(), "Anna");

  // Silence: the PC is let go, the service is set up again, a new PC connects.
  const int before = Channel();
  ASSERT_GE(before, 0);
  mark = Mark();
  // An interval of 0 stops the heartbeat but leaves the connection open, so the close awaited next
  // comes from the balance.
  ASSERT_TRUE(PcPeerProcess::Ok(Peer(R"({"cmd": "heartbeat", "ms": 0})")));
  EXPECT_FALSE(Wait("closed", mark, 30).isEmpty()) << "the reset closed the PC's connection";
  // The PC sees its connection close before the service is back. The wait ends only when a
  // different channel exists, the server port owns it, the server runs and discovery is bound,
  // which is what Connected() needs.
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    const int now = Channel();
    return now >= 0 && now != before && PlatformCore::RPCServerPort::Instance()->IsConnectionOwner(now) &&
           RPCServer::Instance()->IsRunning() && RPCDiscover::Instance()->GetBoundUdpPort() != 0;
  })) << "the service was not set up again on a new channel";
  EXPECT_FALSE(RPCServer::Instance()->IsRPCNodeRegisted());
  // The new peer is started before the old one is destroyed. Connected() then reads the discovery
  // port afresh, while the TCP port must still be the configured one.
  peer = std::make_unique<PcPeerProcess>();
  ASSERT_NO_FATAL_FAILURE(Connected());
  EXPECT_EQ(Call("GetCurrentApplication").value("application").toInt(), 0);
}

}  // namespace
}  // namespace PcRpcTest
